// The national layout's INI form of an NFS-e or a DPS: named sections whose keys mirror the
// document. Every section is optional and, when present, each of its keys overwrites its field
// (an absent key giving its default); texts are taken as they stand.

#include "nfse/library/config/core/provedor_nfse.h"
#include "nfse/library/model/core/nfse.h"
#include "nfse/library/national/core/nfser_padrao_nacional.h"
#include "nfse/library/national/core/nfser_padrao_nacional_ini_campos.h"

namespace nfse::library {

using platform::base::TMemIniFile;

namespace {

using namespace ini_nacional;

// The address keys every party and place shares (the municipality code and country apart).
const TCamposIni<TEndereco> kEnderecoLocal = {
    CampoTexto("CEP", &TEndereco::CEP),       CampoTexto("xMunicipio", &TEndereco::xMunicipio),
    CampoTexto("UF", &TEndereco::UF),         CampoTexto("Logradouro", &TEndereco::Endereco),
    CampoTexto("Numero", &TEndereco::Numero), CampoTexto("Complemento", &TEndereco::Complemento),
    CampoTexto("Bairro", &TEndereco::Bairro)};

// Shared by the issuer and, through LerIniParte, by the other parties and the suppliers.
const TCamposIni<TContato> kContato = {CampoTexto("Telefone", &TContato::Telefone),
                                       CampoTexto("Email", &TContato::Email)};

// CNPJCPF is not in the list because its fallback differs between sections; LerIniParte reads it
// with the default its caller gives.
const TCamposIni<TIdentificacao> kIdentificacaoParte = {
    CampoTexto("InscricaoMunicipal", &TIdentificacao::InscricaoMunicipal),
    CampoTexto("NIF", &TIdentificacao::Nif),
    CampoEnum("cNaoNIF", &TIdentificacao::cNaoNIF, StrToNaoNIF, "0"),
    CampoTexto("CAEPF", &TIdentificacao::CAEPF)};

// The representative's keys and the copies kept in NFSe and Servico are added by
// LerIniIdentificacaoNFSe. nNFSe and nDFSe are texts, so leading zeros survive, while cLocIncid
// and cStat become integers.
const TCamposIni<TinfNFSe> kIdentificacaoNFSe = {
    CampoTexto("Id", &TinfNFSe::ID),
    CampoTexto("xLocEmi", &TinfNFSe::xLocEmi),
    CampoTexto("xLocPrestacao", &TinfNFSe::xLocPrestacao),
    CampoTexto("nNFSe", &TinfNFSe::nNFSe),
    CampoInteiro("cLocIncid", &TinfNFSe::cLocIncid),
    CampoTexto("xLocIncid", &TinfNFSe::xLocIncid),
    CampoTexto("xTribNac", &TinfNFSe::xTribNac),
    CampoTexto("xTribMun", &TinfNFSe::xTribMun),
    CampoTexto("xNBS", &TinfNFSe::xNBS),
    CampoTexto("verAplic", &TinfNFSe::verAplic),
    CampoEnum("ambGer", &TinfNFSe::ambGer, StrToambGer),
    CampoTexto("verCalcIBSCBS", &TinfNFSe::verCalcIBSCBS),
    CampoEnum("tpEmis", &TinfNFSe::tpEmis, StrTotpEmis),
    CampoEnum("procEmi", &TinfNFSe::procEmi, StrToprocEmi),
    CampoInteiro("cStat", &TinfNFSe::cStat),
    CampoDataHora("dhProc", &TinfNFSe::dhProc),
    CampoTexto("nDFSe", &TinfNFSe::nDFSe)};

// tpBM and xOutInf belong to the same section but are left to LerIniValoresNFSe: the first is
// taken just when not blank and goes to two places, the second is a field of NFSe itself.
const TCamposIni<TValoresNfse> kValoresNFSe = {
    CampoDecimal("vCalcDR", &TValoresNfse::vCalcDR),
    CampoDecimal("vCalcBM", &TValoresNfse::vCalcBM),
    CampoDecimal("vBC", &TValoresNfse::BaseCalculo),
    CampoDecimal("pAliqAplic", &TValoresNfse::Aliquota),
    CampoDecimal("vISSQN", &TValoresNfse::ValorIss),
    CampoDecimal("vTotalRet", &TValoresNfse::vTotalRet),
    CampoDecimal("vLiq", &TValoresNfse::ValorLiquidoNfse)};

// The DPS's values that the note's own fill while still zero.
const struct {
    // Pairs of member pointers, one into the service's values and one into the note's, so that one
    // loop serves the six fields. The note's ValorIss appears twice, as the source of ValorIss and
    // of ValorIssRetido.
    Currency TValores::*dps;
    Currency TValoresNfse::*nota;
} kValoresDaNota[] = {{&TValores::BaseCalculo, &TValoresNfse::BaseCalculo},
                      {&TValores::Aliquota, &TValoresNfse::Aliquota},
                      {&TValores::ValorIss, &TValoresNfse::ValorIss},
                      {&TValores::ValorIssRetido, &TValoresNfse::ValorIss},
                      {&TValores::RetencoesFederais, &TValoresNfse::vTotalRet},
                      {&TValores::ValorLiquidoNfse, &TValoresNfse::ValorLiquidoNfse}};

// Groups nested in the service, such as foreign trade, lease and event, have sections and lists of
// their own.
const TCamposIni<TDadosServico> kServico = {
    CampoTexto("CodigoMunicipio", &TDadosServico::CodigoMunicipio),
    CampoInteiro("CodigoPais", &TDadosServico::CodigoPais),
    CampoTexto("ItemListaServico", &TDadosServico::ItemListaServico),
    CampoTexto("CodigoTributacaoMunicipio", &TDadosServico::CodigoTributacaoMunicipio),
    CampoTexto("Discriminacao", &TDadosServico::Discriminacao),
    CampoTexto("CodigoNBS", &TDadosServico::CodigoNBS),
    CampoTexto("CodigoInterContr", &TDadosServico::CodigoInterContr)};

// The last argument of CampoEnum is the code converted when the key is missing, so a section
// without these keys still sets the enums that have one. Numbers such as nDI and nRE are texts,
// which keeps their leading zeros.
const TCamposIni<TComExterior> kComercioExterior = {
    CampoEnum("mdPrestacao", &TComExterior::mdPrestacao, StrTomdPrestacao, "0"),
    CampoEnum("vincPrest", &TComExterior::vincPrest, StrTovincPrest, "0"),
    CampoInteiro("tpMoeda", &TComExterior::tpMoeda),
    CampoDecimal("vServMoeda", &TComExterior::vServMoeda),
    CampoEnum("mecAFComexP", &TComExterior::mecAFComexP, StrTomecAFComexP, "00"),
    CampoEnum("mecAFComexT", &TComExterior::mecAFComexT, StrTomecAFComexT, "00"),
    CampoEnum("movTempBens", &TComExterior::movTempBens, StrToMovTempBens, "00"),
    CampoTexto("nDI", &TComExterior::nDI),
    CampoTexto("nRE", &TComExterior::nRE),
    CampoInteiro("mdic", &TComExterior::mdic),
    CampoTexto("nFatura", &TComExterior::nFatura),
    CampoDecimal("vFatura", &TComExterior::vFatura),
    CampoTexto("nDUIMP", &TComExterior::nDUIMP),
    CampoTexto("nDUE", &TComExterior::nDUE),
    CampoTexto("nContCambio", &TComExterior::nContCambio)};

// A section that has just extensao or nPostes still sets categ and objeto, both converted from
// "1".
const TCamposIni<TLocacao> kLocacao = {CampoEnum("categ", &TLocacao::categ, StrTocateg, "1"),
                                       CampoEnum("objeto", &TLocacao::objeto, StrToobjeto, "1"),
                                       CampoTexto("extensao", &TLocacao::extensao),
                                       CampoInteiro("nPostes", &TLocacao::nPostes)};

// The work's address is apart: LerIniConstrucaoCivil reads it from the same section, city code
// included.
const TCamposIni<TDadosConstrucaoCivil> kConstrucaoCivil = {
    CampoTexto("CodigoObra", &TDadosConstrucaoCivil::CodigoObra),
    CampoTexto("inscImobFisc", &TDadosConstrucaoCivil::inscImobFisc),
    CampoTexto("Cib", &TDadosConstrucaoCivil::Cib)};

// The event's municipality is cMun, an integer of the event itself, so its address is read without
// a city code.
const TCamposIni<TEvento> kEvento = {
    CampoTexto("xNome", &TEvento::xNome), CampoData("dtIni", &TEvento::dtIni, true),
    CampoData("dtFim", &TEvento::dtFim, true), CampoTexto("idAtvEvt", &TEvento::idAtvEvt),
    CampoInteiro("cMun", &TEvento::cMun)};

// The two enums default to different codes, "00" for categVeic and "1" for rodagem.
const TCamposIni<TExplRod> kRodoviaria = {
    CampoEnum("categVeic", &TExplRod::categVeic, StrTocategVeic, "00"),
    CampoInteiro("nEixos", &TExplRod::nEixos),
    CampoEnum("rodagem", &TExplRod::rodagem, StrTorodagem, "1"),
    CampoTexto("sentido", &TExplRod::sentido),
    CampoTexto("placa", &TExplRod::placa),
    CampoTexto("codAcessoPed", &TExplRod::codAcessoPed),
    CampoTexto("codContrato", &TExplRod::codContrato)};

// The order items are not here: they come from numbered gItemPed sections, which LerInigItemPed
// adds to the same infoCompl.
const TCamposIni<TinfoCompl> kInformacoesComplementares = {
    CampoTexto("idDocTec", &TinfoCompl::idDocTec), CampoTexto("docRef", &TinfoCompl::docRef),
    CampoTexto("xPed", &TinfoCompl::xPed), CampoTexto("xInfComp", &TinfoCompl::xInfComp)};

// Tax base, rate, ISS, retentions and net value have no key here. They reach TValores from the
// ValoresNFSe section or from CalcularValoresDerivadosIni, so reading this section after the
// note's values does not undo them.
const TCamposIni<TValores> kValores = {
    CampoDecimal("ValorRecebido", &TValores::ValorRecebido),
    CampoDecimal("ValorServicos", &TValores::ValorServicos),
    CampoDecimal("DescontoIncondicionado", &TValores::DescontoIncondicionado),
    CampoDecimal("DescontoCondicionado", &TValores::DescontoCondicionado),
    CampoDecimal("AliquotaDeducoes", &TValores::AliquotaDeducoes),
    CampoDecimal("ValorDeducoes", &TValores::ValorDeducoes),
    CampoDecimal("pAjusteBCISSQN", &TValores::pAjusteBCISSQN),
    CampoDecimal("vAjusteBCISSQN", &TValores::vAjusteBCISSQN),
    CampoDecimal("vAjusteBCIBSCBSComExt", &TValores::vAjusteBCIBSCBSComExt)};

// A deduction document up to its kind, which the provider converts.
const TCamposIni<TDocDeducaoCollectionItem> kDocumentoDeducao = {
    CampoTexto("chNFSe", &TDocDeducaoCollectionItem::chNFSe),
    CampoTexto("chNFe", &TDocDeducaoCollectionItem::chNFe),
    CampoTexto("nDocFisc", &TDocDeducaoCollectionItem::nDocFisc),
    CampoTexto("nDoc", &TDocDeducaoCollectionItem::nDoc)};

// What follows the kind: a kind the provider refuses leaves these unread.
const TCamposIni<TDocDeducaoCollectionItem> kDocumentoDeducaoValores = {
    CampoTexto("xDescOutDed", &TDocDeducaoCollectionItem::xDescOutDed),
    CampoData("dtEmiDoc", &TDocDeducaoCollectionItem::dtEmiDoc, true),
    CampoDecimal("vDedutivelRedutivel", &TDocDeducaoCollectionItem::vDedutivelRedutivel),
    CampoDecimal("vDeducaoReducao", &TDocDeducaoCollectionItem::vDeducaoReducao)};

// This group and the next have no section of their own: their keys stand in the section of the
// deduction document.
const TCamposIni<TNFSeMun> kNFSeMunicipal = {CampoTexto("cMunNFSeMun", &TNFSeMun::cMunNFSeMun),
                                             CampoTexto("nNFSeMun", &TNFSeMun::nNFSeMun),
                                             CampoTexto("cVerifNFSeMun", &TNFSeMun::cVerifNFSeMun)};

const TCamposIni<TNFNFS> kNFNFS = {CampoTexto("nNFS", &TNFNFS::nNFS),
                                   CampoTexto("modNFS", &TNFNFS::modNFS),
                                   CampoTexto("serieNFS", &TNFNFS::serieNFS)};

// An adjustment document without its reference and supplier, which LerIniDocAjusteBC reads after
// these keys.
const TCamposIni<TdocAjusteBCCollectionItem> kDocAjusteBC = {
    CampoEnum("tpAjusteBC", &TdocAjusteBCCollectionItem::tpAjusteBC, StrTotpAjusteBC),
    CampoTexto("xTpAjusteBC", &TdocAjusteBCCollectionItem::xTpAjusteBC),
    CampoDecimal("vTotDoc", &TdocAjusteBCCollectionItem::vTotDoc),
    CampoDecimal("vAjusteAplic", &TdocAjusteBCCollectionItem::vAjusteAplic),
    CampoData("dtEmiDoc", &TdocAjusteBCCollectionItem::dtEmiDoc),
    CampoData("dtCompDoc", &TdocAjusteBCCollectionItem::dtCompDoc)};

// tpBM has no key here: LerIniValoresNFSe has set it by the time this list is read. A row for it
// would overwrite that value, with a default if the key were missing.
const TCamposIni<TtribMun> kTribMun = {
    CampoEnum("tribISSQN", &TtribMun::tribISSQN, StrTotribISSQN, "1"),
    CampoInteiro("cPaisResult", &TtribMun::cPaisResult),
    CampoTexto("nBM", &TtribMun::nBM),
    CampoDecimal("vRedBCBM", &TtribMun::vRedBCBM),
    CampoDecimal("pRedBCBM", &TtribMun::pRedBCBM),
    CampoEnum("tpSusp", &TtribMun::tpSusp, StrTotpSusp),
    CampoTexto("nProcesso", &TtribMun::nProcesso),
    CampoEnum("tpImunidade", &TtribMun::tpImunidade, StrTotpImunidade),
    CampoDecimal("pAliq", &TtribMun::pAliq),
    CampoEnum("tpRetISSQN", &TtribMun::tpRetISSQN, StrTotpRetISSQN)};

// RetencoesPisCofinsCsll goes by tpRetPisCofins, so this section must be read before
// CalcularValoresDerivadosIni.
const TCamposIni<TtribFed> kTribFederal = {
    CampoEnum("CST", &TtribFed::CST, StrToCST),
    CampoDecimal("vBCPisCofins", &TtribFed::vBCPisCofins),
    CampoDecimal("pAliqPis", &TtribFed::pAliqPis),
    CampoDecimal("pAliqCofins", &TtribFed::pAliqCofins),
    CampoDecimal("vPis", &TtribFed::vPis),
    CampoDecimal("vCofins", &TtribFed::vCofins),
    CampoEnum("tpRetPisCofins", &TtribFed::tpRetPisCofins, StrTotpRetPisCofins),
    CampoDecimal("vRetCP", &TtribFed::vRetCP),
    CampoDecimal("vRetIRRF", &TtribFed::vRetIRRF),
    CampoDecimal("vRetCSLL", &TtribFed::vRetCSLL)};

// Totals come as amounts (v) and as percentages (p); both are taken from the file and neither is
// worked out from the other.
const TCamposIni<TtotTrib> kTotTrib = {
    CampoEnum("indTotTrib", &TtotTrib::indTotTrib, StrToindTotTrib, "1"),
    CampoDecimal("pTotTribSN", &TtotTrib::pTotTribSN),
    CampoDecimal("vTotTribFed", &TtotTrib::vTotTribFed),
    CampoDecimal("vTotTribEst", &TtotTrib::vTotTribEst),
    CampoDecimal("vTotTribMun", &TtotTrib::vTotTribMun),
    CampoDecimal("pTotTribFed", &TtotTrib::pTotTribFed),
    CampoDecimal("pTotTribEst", &TtotTrib::pTotTribEst),
    CampoDecimal("pTotTribMun", &TtotTrib::pTotTribMun)};

// A section read whole into one field group when it is present.
template <class C>
void LerSecao(const TLeituraIni& L, const char* secao, C& destino, const TCamposIni<C>& campos) {
    const QString s = QString::fromUtf8(secao);
    // The test protects destino: LerCampos on an absent section would write the default of each
    // key over what is there.
    if (L.Existe(s))
        LerCampos(L, s, destino, campos);
}

// A date-time key: only a non-empty value is used, one that is not a date giving 0.
void DataHoraSePreenchida(const TLeituraIni& L, const QString& s, const char* chave,
                          TDateTime& destino) {
    // The text is read first because DataHora gives 0 for a bad date, and an absent key could not
    // be told from it. So an absent key leaves destino alone, while "abc" sets it to 0.
    const QString texto = L.Texto(s, chave);
    if (!texto.isEmpty())
        destino = L.DataHora(s, chave);
}

// The address of a work or of an event, in its section's own keys (the work's also with the
// city code).
void EnderecoDaSecao(const TLeituraIni& L, const QString& s, TEndereco& e, bool comCodigo) {
    // Reads from the same section as the caller's own list, so s must already be known to exist.
    LerCampos(L, s, e, kEnderecoLocal);
    if (comCodigo)
        e.CodigoMunicipio = L.Texto(s, "CodigoMunicipio");
}

}  // namespace

bool TNFSeR_PadraoNacional::LerIni() {
    const TMemIniFile ini = platform::base::CarregarIni(Arquivo());
    const TLeituraIni L(ini);
    const QString tipo = L.Texto(QStringLiteral("IdentificacaoNFSe"), "TipoXML");
    // Has to come before the sections, since LerIniIdentificacaoRps reads finNFSe depending on
    // FpVersaoNT.
    DefinirVersaoNT();
    // The comparison respects case: "NFSe", an empty value or a missing section leads to the DPS
    // reading.
    if (tipo == QLatin1String("NFSE"))
        LerIniNfse(L);
    else
        LerIniRps(L);
    return true;
}

// Order decides who wins. The issuer is copied into the provider first, and a Prestador section
// read in LerIniDPS then overwrites it, the reverse of the XML form; a field without a key there,
// such as NomeFantasia, keeps the issuer's. The derived amounts come last, when services,
// discounts and the retention kind are known.
void TNFSeR_PadraoNacional::LerIniNfse(const TLeituraIni& L) {
    tpXML = TtpXML::txmlNFSe;
    NFSe->tpXML = TtpXML::txmlNFSe;
    LerIniIdentificacaoNFSe(L);
    LerIniEmitente(L);
    LerIniValoresNFSe(L);
    LerIniDPS(L);
    LerIniTributosDPS(L);
    LerIniIBSCBSNFSe(L.Ini(), NFSe->infNFSe.IBSCBS);
    CalcularValoresDerivadosIni();
}

// The amounts of a DPS stay as read: CalcularValoresDerivadosIni is run for a note alone.
void TNFSeR_PadraoNacional::LerIniRps(const TLeituraIni& L) {
    tpXML = TtpXML::txmlRPS;
    NFSe->tpXML = TtpXML::txmlRPS;
    LerIniDPS(L);
    // A DPS's own note values come after its values.
    LerIniValoresNFSe(L);
    LerIniTributosDPS(L);
}

// Stops at the values and leaves deductions and taxes to LerIniTributosDPS, so that LerIniRps can
// read ValoresNFSe between the two.
void TNFSeR_PadraoNacional::LerIniDPS(const TLeituraIni& L) {
    LerIniIdentificacaoRps(L);
    LerIniNFSeSubstituicao(L);
    LerIniPrestador(L);
    LerIniTomador(L);
    LerIniIntermediario(L);
    LerIniServico(L);
    LerIniComercioExterior(L);
    LerIniLocacaoSubLocacao(L);
    LerIniConstrucaoCivil(L);
    LerIniEvento(L);
    LerIniRodoviaria(L);
    LerIniInformacoesComplementares(L);
    LerInigItemPed(L);
    LerIniValores(L);
}

// These sections write below Servico.Valores, apart from the last call, which fills NFSe->IBSCBS.
void TNFSeR_PadraoNacional::LerIniTributosDPS(const TLeituraIni& L) {
    LerIniDocumentosDeducoes(L);
    LerIniDocAjusteBC(L);
    LerInitribMun(L);
    LerInitribFederal(L);
    LerInitotTrib(L);
    LerIniIBSCBSDPS(L.Ini(), NFSe->IBSCBS);
}

void TNFSeR_PadraoNacional::LerIniIdentificacaoNFSe(const TLeituraIni& L) {
    const QString s = QStringLiteral("IdentificacaoNFSe");
    if (!L.Existe(s))
        return;
    TinfNFSe& I = NFSe->infNFSe;
    LerCampos(L, s, I, kIdentificacaoNFSe);
    I.emitRepres.indRepres = L.Texto(s, "indRepres");
    I.emitRepres.CNPJ = L.Texto(s, "CNPJRepres");
    I.emitRepres.CPF = L.Texto(s, "CPFRepres");

    // The XML form makes these copies in LerXmlinfNFSe and CalcularValoresDerivados; here they are
    // made at once. The Id goes into CodigoVerificacao as it stands, without passing through
    // ExtrairIdentificador.
    NFSe->Servico.MunicipioIncidencia = I.cLocIncid;
    NFSe->Servico.xMunicipioIncidencia = I.xLocIncid;
    NFSe->Numero = I.nNFSe;
    NFSe->CodigoVerificacao = I.ID;
}

void TNFSeR_PadraoNacional::LerIniEmitente(const TLeituraIni& L) {
    const QString s = QStringLiteral("Emitente");
    if (!L.Existe(s))
        return;
    TDadosPessoa& E = NFSe->infNFSe.emit_;
    // CNPJCPF is the main key; CNPJ is used when that one is absent.
    E.Identificacao.CpfCnpj = L.Texto(s, "CNPJCPF", L.Texto(s, "CNPJ"));
    E.Identificacao.InscricaoMunicipal = L.Texto(s, "InscricaoMunicipal");
    E.RazaoSocial = L.Texto(s, "RazaoSocial");
    E.NomeFantasia = L.Texto(s, "NomeFantasia");
    // The list also writes xMunicipio, so the lookup below must follow it to have the last word.
    LerCampos(L, s, E.Endereco, kEnderecoLocal);
    E.Endereco.CodigoMunicipio = L.Texto(s, "CodigoMunicipio");
    // The issuer's municipality name comes from its code, not from a key.
    QString uf, nome;
    ObterNomeMunicipioUF(CodigoMunicipio(E.Endereco.CodigoMunicipio), uf, nome);
    E.Endereco.xMunicipio = nome;
    LerCampos(L, s, E.Contato, kContato);
    // Done before LerIniPrestador runs, so that a file without a Prestador section still has a
    // provider.
    CopiarEmitenteParaPrestador();
}

// Called before the DPS groups for a note and after them for a DPS. The copy into the service's
// values fills zeros in both cases, so amounts already there stay.
void TNFSeR_PadraoNacional::LerIniValoresNFSe(const TLeituraIni& L) {
    const QString s = QStringLiteral("ValoresNFSe");
    if (!L.Existe(s))
        return;
    TValoresNfse& W = NFSe->infNFSe.valores;
    auto& V = NFSe->Servico.Valores;
    LerCampos(L, s, W, kValoresNFSe);
    const QString tpBM = L.Texto(s, "tpBM");
    // A blank tpBM leaves both fields alone. Otherwise the text is kept in infNFSe.valores and its
    // converted form in tribMun.
    if (!tpBM.trimmed().isEmpty()) {
        W.tpBM = tpBM;
        bool ok = false;
        V.tribMun.tpBM = StrTotpBM(ok, tpBM);
    }
    // Assigned even when the key is absent, so earlier text is replaced. TrocarQuebra is not
    // applied here.
    NFSe->OutrasInformacoes = L.Texto(s, "xOutInf");

    const Currency zero;
    // The dot binds before .*, so V.*par.dps is the field of V that the row points to. Where the
    // service's values are zero, vBC 1000.00 and vISSQN 50.00 give BaseCalculo 1000.00 and both
    // ValorIss and ValorIssRetido 50.00; a BaseCalculo of 800.00 already there would stay.
    for (const auto& par : kValoresDaNota) {
        if (V.*par.dps == zero)
            V.*par.dps = W.*par.nota;
    }
}

void TNFSeR_PadraoNacional::LerIniIdentificacaoRps(const TLeituraIni& L) {
    const QString s = QStringLiteral("IdentificacaoRps");
    if (!L.Existe(s))
        return;
    bool ok = false;
    // A missing number or series becomes "0" and is not left empty.
    NFSe->IdentificacaoRps.Numero = L.Texto(s, "Numero", QStringLiteral("0"));
    NFSe->IdentificacaoRps.Serie = L.Texto(s, "Serie", QStringLiteral("0"));
    // DataEmissao takes precedence and DataEmissaoRPS is the fallback when it is empty. One value
    // sets both dates of NFSe; with neither key both keep what they had.
    const char* emissao = L.Texto(s, "DataEmissao").isEmpty() ? "DataEmissaoRPS" : "DataEmissao";
    if (!L.Texto(s, emissao).isEmpty()) {
        NFSe->DataEmissao = L.DataHora(s, emissao);
        NFSe->DataEmissaoRps = NFSe->DataEmissao;
    }
    DataHoraSePreenchida(L, s, "Competencia", NFSe->Competencia);
    NFSe->verAplic = L.Texto(s, "verAplic", QStringLiteral("FxNFSeX-1.00"));
    NFSe->tpEmit = StrTotpEmit(ok, L.Texto(s, "tpEmit", QStringLiteral("1")));
    NFSe->cLocEmi = L.Texto(s, "cLocEmi");
    NFSe->cMotivoEmisTI = StrTocMotivoEmisTI(L.Texto(s, "cMotivoEmisTI"));
    NFSe->chNFSeRej = L.Texto(s, "chNFSeRej");
    // With ntPNNenhuma finNFSe keeps its value; otherwise a missing key is converted from "0".
    if (FpVersaoNT != TVersaoNTPadraoNacional::ntPNNenhuma)
        NFSe->IBSCBS.finNFSe = StrTofinNFSe(L.Texto(s, "finNFSe", QStringLiteral("0")));
}

// Sets the three fields of subst and no more: the replaced number and the text added to
// OutrasInformacoes belong to the XML form.
void TNFSeR_PadraoNacional::LerIniNFSeSubstituicao(const TLeituraIni& L) {
    const QString s = QStringLiteral("NFSeSubstituicao");
    if (!L.Existe(s))
        return;
    bool ok = false;
    NFSe->subst.chSubstda = L.Texto(s, "chSubstda");
    NFSe->subst.cMotivo = StrTocMotivo(ok, L.Texto(s, "cMotivo"));
    NFSe->subst.xMotivo = L.Texto(s, "xMotivo");
}

// The caller must have checked that section s exists, because absent keys write their defaults
// over the references. Unlike in LerXmlParte, the NIF is read even when there is a CNPJ or CPF.
void TNFSeR_PadraoNacional::LerIniParte(const TLeituraIni& L, const QString& s,
                                        const QString& padraoCpfCnpj, TIdentificacao& Id,
                                        QString& RazaoSocial, TEndereco& E, TContato& C,
                                        bool comMunicipioPais) {
    Id.CpfCnpj = L.Texto(s, "CNPJCPF", padraoCpfCnpj);
    LerCampos(L, s, Id, kIdentificacaoParte);
    RazaoSocial = L.Texto(s, "RazaoSocial");
    // The suppliers of deduction documents pass false, and their municipality code and country
    // then keep their values.
    if (comMunicipioPais) {
        E.CodigoMunicipio = L.Texto(s, "CodigoMunicipio");
        E.CodigoPais = L.Inteiro(s, "CodigoPais");
    }
    LerCampos(L, s, E, kEnderecoLocal);
    LerCampos(L, s, C, kContato);
}

void TNFSeR_PadraoNacional::LerIniPrestador(const TLeituraIni& L) {
    const QString s = QStringLiteral("Prestador");
    if (!L.Existe(s))
        return;
    TDadosPrestador& P = NFSe->Prestador;
    // The CNPJ key is the default for an absent CNPJCPF, as with the issuer.
    LerIniParte(L, s, L.Texto(s, "CNPJ"), P.IdentificacaoPrestador, P.RazaoSocial, P.Endereco,
                P.Contato, true);
    bool ok = false;
    // A missing opSimpNac is converted from "2", while a missing RegimeApuracaoSN below leaves its
    // field alone.
    NFSe->OptanteSN = StrToOptanteSN(ok, L.Texto(s, "opSimpNac", QStringLiteral("2")));
    const QString apuracao = L.Texto(s, "RegimeApuracaoSN");
    if (!apuracao.isEmpty())
        NFSe->RegimeApuracaoSN = StrToRegimeApuracaoSN(ok, apuracao);
    // Looks for RegimeEspTrib, then Regime, then falls to "0". The provider does the conversion,
    // so without an owner the field keeps its value.
    const QString regime = L.Texto(s, "RegimeEspTrib", L.Texto(s, "Regime", QStringLiteral("0")));
    if (Owner())
        NFSe->RegimeEspecialTributacao = Owner()->StrToRegimeEspecialTributacao(ok, regime);
}

void TNFSeR_PadraoNacional::LerIniTomador(const TLeituraIni& L) {
    const QString s = QStringLiteral("Tomador");
    if (!L.Existe(s))
        return;
    TDadosTomador& T = NFSe->Tomador;
    // The empty default means that an absent CNPJCPF clears the taker's number; a CNPJ key is not
    // looked for.
    LerIniParte(L, s, QString(), T.IdentificacaoTomador, T.RazaoSocial, T.Endereco, T.Contato,
                true);
}

void TNFSeR_PadraoNacional::LerIniIntermediario(const TLeituraIni& L) {
    const QString s = QStringLiteral("Intermediario");
    if (!L.Existe(s))
        return;
    TDadosIntermediario& I = NFSe->Intermediario;
    // Same rule as for the taker: no fallback key, municipality and country read.
    LerIniParte(L, s, QString(), I.Identificacao, I.RazaoSocial, I.Endereco, I.Contato, true);
}

void TNFSeR_PadraoNacional::LerIniServico(const TLeituraIni& L) {
    // Here and in the other single-call readers, LerSecao tests for the section, so an absent one
    // changes nothing.
    LerSecao(L, "Servico", NFSe->Servico, kServico);
}

void TNFSeR_PadraoNacional::LerIniComercioExterior(const TLeituraIni& L) {
    LerSecao(L, "ComercioExterior", NFSe->Servico.comExt, kComercioExterior);
}

void TNFSeR_PadraoNacional::LerIniLocacaoSubLocacao(const TLeituraIni& L) {
    LerSecao(L, "LocacaoSubLocacao", NFSe->Servico.Locacao, kLocacao);
}

void TNFSeR_PadraoNacional::LerIniConstrucaoCivil(const TLeituraIni& L) {
    const QString s = QStringLiteral("ConstrucaoCivil");
    if (!L.Existe(s))
        return;
    TDadosConstrucaoCivil& X = NFSe->ConstrucaoCivil;
    LerCampos(L, s, X, kConstrucaoCivil);
    // The flag adds CodigoMunicipio to the address, as kConstrucaoCivil has no key for the city.
    EnderecoDaSecao(L, s, X.Endereco, true);
}

void TNFSeR_PadraoNacional::LerIniEvento(const TLeituraIni& L) {
    const QString s = QStringLiteral("Evento");
    if (!L.Existe(s))
        return;
    TEvento& X = NFSe->Servico.Evento;
    LerCampos(L, s, X, kEvento);
    // No city code is asked for here, since kEvento has read it as cMun.
    EnderecoDaSecao(L, s, X.Endereco, false);
}

void TNFSeR_PadraoNacional::LerIniRodoviaria(const TLeituraIni& L) {
    LerSecao(L, "Rodoviaria", NFSe->Servico.ExplRod, kRodoviaria);
}

void TNFSeR_PadraoNacional::LerIniInformacoesComplementares(const TLeituraIni& L) {
    LerSecao(L, "InformacoesComplementares", NFSe->Servico.infoCompl, kInformacoesComplementares);
}

void TNFSeR_PadraoNacional::LerInigItemPed(const TLeituraIni& L) {
    // Sections are numbered from 1 and the first gap ends the list: with 1, 2 and 4 present, two
    // items are added and 4 is not read. The width given to MaiorNumero must be the one given to
    // SecaoNumerada.
    for (int i = 1; i <= MaiorNumero(2); ++i) {
        const QString s = SecaoNumerada(QStringLiteral("gItemPed"), i, 2);
        if (!L.Existe(s))
            break;
        NFSe->Servico.infoCompl.gItemPed.New().xItemPed = L.Texto(s, "xItemPed");
    }
}

void TNFSeR_PadraoNacional::LerIniValores(const TLeituraIni& L) {
    LerSecao(L, "Valores", NFSe->Servico.Valores, kValores);
}

void TNFSeR_PadraoNacional::LerIniDocumentosDeducoes(const TLeituraIni& L) {
    TDocDeducaoCollection& lista = NFSe->Servico.Valores.DocDeducao;
    // Numbered like the gItemPed sections, with width 3; a gap ends the list here too.
    for (int i = 1; i <= MaiorNumero(3); ++i) {
        const QString s = SecaoNumerada(QStringLiteral("DocumentosDeducoes"), i, 3);
        if (!L.Existe(s))
            break;
        TDocDeducaoCollectionItem& D = lista.New();
        LerCampos(L, s, D, kDocumentoDeducao);
        bool ok = false;
        // A missing kind is converted from "1". Without an owner to convert it, tpDedRed keeps the
        // value of a new item.
        if (Owner())
            D.tpDedRed = Owner()->StrTotpDedRed(ok, L.Texto(s, "tpDedRed", QStringLiteral("1")));
        LerCampos(L, s, D, kDocumentoDeducaoValores);
        LerCampos(L, s, D.NFSeMun, kNFSeMunicipal);
        LerCampos(L, s, D.NFNFS, kNFNFS);

        // The supplier carries the number of its document. Its absence does not end the loop,
        // because the break tests the document's own section.
        const QString f = SecaoNumerada(QStringLiteral("DocumentosDeducoesFornecedor"), i, 3);
        if (L.Existe(f))
            LerIniParte(L, f, QString(), D.fornec.Identificacao, D.fornec.RazaoSocial,
                        D.fornec.Endereco, D.fornec.Contato, false);
    }
}

void TNFSeR_PadraoNacional::LerIniDocAjusteBC(const TLeituraIni& L) {
    TdocAjusteBCCollection& lista = NFSe->Servico.Valores.docAjusteBC;
    for (int i = 1; i <= MaiorNumero(3); ++i) {
        const QString s = SecaoNumerada(QStringLiteral("docAjusteBC"), i, 3);
        if (!L.Existe(s))
            break;
        TdocAjusteBCCollectionItem& D = lista.New();
        LerCampos(L, s, D, kDocAjusteBC);
        // The item's three reference groups are filled from the document's own section s.
        LerIniDocumentoReferido(L, s, QStringLiteral("1"), D.dFeNacional, D.docFiscalOutro,
                                D.docOutro);

        const QString f = SecaoNumerada(QStringLiteral("docAjusteBCFornec"), i, 3);
        // Here the supplier's municipality code and country are read, unlike in the deduction
        // documents.
        if (L.Existe(f))
            LerIniParte(L, f, QString(), D.fornec.Identificacao, D.fornec.RazaoSocial,
                        D.fornec.Endereco, D.fornec.Contato, true);
    }
}

void TNFSeR_PadraoNacional::LerInitribMun(const TLeituraIni& L) {
    LerSecao(L, "tribMun", NFSe->Servico.Valores.tribMun, kTribMun);
}

void TNFSeR_PadraoNacional::LerInitribFederal(const TLeituraIni& L) {
    LerSecao(L, "tribFederal", NFSe->Servico.Valores.tribFed, kTribFederal);
}

void TNFSeR_PadraoNacional::LerInitotTrib(const TLeituraIni& L) {
    LerSecao(L, "totTrib", NFSe->Servico.Valores.totTrib, kTotTrib);
}

void TNFSeR_PadraoNacional::CalcularValoresDerivadosIni() {
    TValores& V = NFSe->Servico.Valores;
    const Currency zero;
    // The three must be zero together; one amount from the file keeps the whole block from
    // running. With services 1000.00, deductions 100.00 and an unconditional discount of 50.00 the
    // base becomes 850.00.
    if (V.BaseCalculo == zero && V.ValorLiquidoNfse == zero && V.ValorTotalNotaFiscal == zero) {
        V.BaseCalculo = V.ValorServicos - V.ValorDeducoes - V.DescontoIncondicionado;
        // Replaces a vTotalRet copied earlier from the note. The net below uses this result, so
        // the two steps keep their order.
        V.RetencoesFederais = V.ValorInss + V.ValorIr + RetencoesPisCofinsCsll(V);
        // Services 1000.00 less federal retentions 61.50 and an unconditional discount of 50.00
        // give 888.50; deductions reduce the base but not the net.
        V.ValorLiquidoNfse = V.ValorServicos - V.RetencoesFederais - V.OutrasRetencoes -
                             V.ValorIssRetido - V.DescontoIncondicionado - V.DescontoCondicionado;
    }
    // Runs whether or not the block did, and after the net, which uses the earlier value: 111.50
    // less 50.00 of retained ISS leaves 61.50.
    V.RetencoesFederais = V.RetencoesFederais - V.ValorIssRetido;
    // Retentions do not enter the total, just the discounts: 1000.00 less 50.00 gives 950.00.
    if (V.ValorTotalNotaFiscal == zero)
        V.ValorTotalNotaFiscal =
            V.ValorServicos - V.DescontoCondicionado - V.DescontoIncondicionado;
}

}  // namespace nfse::library
