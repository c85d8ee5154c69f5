// The national layout's INI form of an NFS-e or a DPS: named sections whose keys mirror the
// document. Every section is optional and, when present, each of its keys overwrites its field
// (an absent key giving its default); texts are taken as they stand.

#include <QDateTime>

#include "nfse/library/config/core/provedor_nfse.h"
#include "nfse/library/model/core/nfse.h"
#include "nfse/library/national/core/nfser_padrao_nacional.h"

namespace nfse::library {

using platform::base::TMemIniFile;

namespace {

TDateTime Agora() {
    return platform::base::DateTimeToTDateTime(QDateTime::currentDateTime());
}

// A date-time key: only a non-empty value is used, one that is not a date giving 0.
void DataHoraSePreenchida(const TLeituraIni& L, const QString& s, const char* chave,
                          TDateTime& destino) {
    const QString texto = L.Texto(s, chave);
    if (!texto.isEmpty())
        destino = L.DataHora(s, chave);
}

// The address of a work or of an event, in its section's own keys (the work's also with the
// city code).
void EnderecoDaSecao(const TLeituraIni& L, const QString& s, TEndereco& e, bool comCodigo) {
    e.CEP = L.Texto(s, "CEP");
    e.xMunicipio = L.Texto(s, "xMunicipio");
    if (comCodigo)
        e.CodigoMunicipio = L.Texto(s, "CodigoMunicipio");
    e.UF = L.Texto(s, "UF");
    e.Endereco = L.Texto(s, "Logradouro");
    e.Numero = L.Texto(s, "Numero");
    e.Complemento = L.Texto(s, "Complemento");
    e.Bairro = L.Texto(s, "Bairro");
}

}  // namespace

bool TNFSeR_PadraoNacional::LerIni() {
    const TMemIniFile ini = platform::base::CarregarIni(Arquivo());
    const TLeituraIni L(ini);
    const QString tipo = L.Texto(QStringLiteral("IdentificacaoNFSe"), "TipoXML");
    DefinirVersaoNT();
    if (tipo == QLatin1String("NFSE"))
        LerIniNfse(L);
    else
        LerIniRps(L);
    return true;
}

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

void TNFSeR_PadraoNacional::LerIniRps(const TLeituraIni& L) {
    tpXML = TtpXML::txmlRPS;
    NFSe->tpXML = TtpXML::txmlRPS;
    LerIniDPS(L);
    // A DPS's own note values come after its values.
    LerIniValoresNFSe(L);
    LerIniTributosDPS(L);
}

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
    bool ok = false;
    I.ID = L.Texto(s, "Id");
    I.xLocEmi = L.Texto(s, "xLocEmi");
    I.xLocPrestacao = L.Texto(s, "xLocPrestacao");
    I.nNFSe = L.Texto(s, "nNFSe");
    I.cLocIncid = L.Inteiro(s, "cLocIncid");
    I.xLocIncid = L.Texto(s, "xLocIncid");
    I.xTribNac = L.Texto(s, "xTribNac");
    I.xTribMun = L.Texto(s, "xTribMun");
    I.xNBS = L.Texto(s, "xNBS");
    I.verAplic = L.Texto(s, "verAplic");
    I.ambGer = StrToambGer(ok, L.Texto(s, "ambGer"));
    I.verCalcIBSCBS = L.Texto(s, "verCalcIBSCBS");
    I.emitRepres.indRepres = L.Texto(s, "indRepres");
    I.emitRepres.CNPJ = L.Texto(s, "CNPJRepres");
    I.emitRepres.CPF = L.Texto(s, "CPFRepres");
    I.tpEmis = StrTotpEmis(ok, L.Texto(s, "tpEmis"));
    I.procEmi = StrToprocEmi(ok, L.Texto(s, "procEmi"));
    I.cStat = L.Inteiro(s, "cStat");
    I.dhProc = L.DataHora(s, "dhProc");
    I.nDFSe = L.Texto(s, "nDFSe");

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
    E.Identificacao.CpfCnpj = L.Texto(s, "CNPJCPF", L.Texto(s, "CNPJ"));
    E.Identificacao.InscricaoMunicipal = L.Texto(s, "InscricaoMunicipal");
    E.RazaoSocial = L.Texto(s, "RazaoSocial");
    E.NomeFantasia = L.Texto(s, "NomeFantasia");
    E.Endereco.Endereco = L.Texto(s, "Logradouro");
    E.Endereco.Numero = L.Texto(s, "Numero");
    E.Endereco.Complemento = L.Texto(s, "Complemento");
    E.Endereco.Bairro = L.Texto(s, "Bairro");
    E.Endereco.CodigoMunicipio = L.Texto(s, "CodigoMunicipio");
    E.Endereco.CEP = L.Texto(s, "CEP");
    QString uf, nome;
    ObterNomeMunicipioUF(CodigoMunicipio(E.Endereco.CodigoMunicipio), uf, nome);
    E.Endereco.xMunicipio = nome;
    E.Endereco.UF = L.Texto(s, "UF");
    E.Contato.Telefone = L.Texto(s, "Telefone");
    E.Contato.Email = L.Texto(s, "Email");
    CopiarEmitenteParaPrestador();
}

void TNFSeR_PadraoNacional::LerIniValoresNFSe(const TLeituraIni& L) {
    const QString s = QStringLiteral("ValoresNFSe");
    if (!L.Existe(s))
        return;
    TValoresNfse& W = NFSe->infNFSe.valores;
    auto& V = NFSe->Servico.Valores;
    W.vCalcDR = L.Decimal(s, "vCalcDR");
    W.vCalcBM = L.Decimal(s, "vCalcBM");
    W.BaseCalculo = L.Decimal(s, "vBC");
    W.Aliquota = L.Decimal(s, "pAliqAplic");
    W.ValorIss = L.Decimal(s, "vISSQN");
    W.vTotalRet = L.Decimal(s, "vTotalRet");
    W.ValorLiquidoNfse = L.Decimal(s, "vLiq");
    const QString tpBM = L.Texto(s, "tpBM");
    if (!tpBM.trimmed().isEmpty()) {
        W.tpBM = tpBM;
        bool ok = false;
        V.tribMun.tpBM = StrTotpBM(ok, tpBM);
    }
    NFSe->OutrasInformacoes = L.Texto(s, "xOutInf");

    const Currency zero;
    if (V.BaseCalculo == zero)
        V.BaseCalculo = W.BaseCalculo;
    if (V.Aliquota == zero)
        V.Aliquota = W.Aliquota;
    if (V.ValorIss == zero)
        V.ValorIss = W.ValorIss;
    if (V.ValorIssRetido == zero)
        V.ValorIssRetido = W.ValorIss;
    if (V.RetencoesFederais == zero)
        V.RetencoesFederais = W.vTotalRet;
    if (V.ValorLiquidoNfse == zero)
        V.ValorLiquidoNfse = W.ValorLiquidoNfse;
}

void TNFSeR_PadraoNacional::LerIniIdentificacaoRps(const TLeituraIni& L) {
    const QString s = QStringLiteral("IdentificacaoRps");
    if (!L.Existe(s))
        return;
    bool ok = false;
    NFSe->IdentificacaoRps.Numero = L.Texto(s, "Numero", QStringLiteral("0"));
    NFSe->IdentificacaoRps.Serie = L.Texto(s, "Serie", QStringLiteral("0"));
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
    if (FpVersaoNT != TVersaoNTPadraoNacional::ntPNNenhuma)
        NFSe->IBSCBS.finNFSe = StrTofinNFSe(L.Texto(s, "finNFSe", QStringLiteral("0")));
}

void TNFSeR_PadraoNacional::LerIniNFSeSubstituicao(const TLeituraIni& L) {
    const QString s = QStringLiteral("NFSeSubstituicao");
    if (!L.Existe(s))
        return;
    bool ok = false;
    NFSe->subst.chSubstda = L.Texto(s, "chSubstda");
    NFSe->subst.cMotivo = StrTocMotivo(ok, L.Texto(s, "cMotivo"));
    NFSe->subst.xMotivo = L.Texto(s, "xMotivo");
}

void TNFSeR_PadraoNacional::LerIniParte(const TLeituraIni& L, const QString& s,
                                        const QString& padraoCpfCnpj, TIdentificacao& Id,
                                        QString& RazaoSocial, TEndereco& E, TContato& C,
                                        bool comMunicipioPais) {
    bool ok = false;
    Id.CpfCnpj = L.Texto(s, "CNPJCPF", padraoCpfCnpj);
    Id.InscricaoMunicipal = L.Texto(s, "InscricaoMunicipal");
    Id.Nif = L.Texto(s, "NIF");
    Id.cNaoNIF = StrToNaoNIF(ok, L.Texto(s, "cNaoNIF", QStringLiteral("0")));
    Id.CAEPF = L.Texto(s, "CAEPF");
    RazaoSocial = L.Texto(s, "RazaoSocial");
    if (comMunicipioPais) {
        E.CodigoMunicipio = L.Texto(s, "CodigoMunicipio");
        E.CodigoPais = L.Inteiro(s, "CodigoPais");
    }
    E.CEP = L.Texto(s, "CEP");
    E.xMunicipio = L.Texto(s, "xMunicipio");
    E.UF = L.Texto(s, "UF");
    E.Endereco = L.Texto(s, "Logradouro");
    E.Numero = L.Texto(s, "Numero");
    E.Complemento = L.Texto(s, "Complemento");
    E.Bairro = L.Texto(s, "Bairro");
    C.Telefone = L.Texto(s, "Telefone");
    C.Email = L.Texto(s, "Email");
}

void TNFSeR_PadraoNacional::LerIniPrestador(const TLeituraIni& L) {
    const QString s = QStringLiteral("Prestador");
    if (!L.Existe(s))
        return;
    TDadosPrestador& P = NFSe->Prestador;
    LerIniParte(L, s, L.Texto(s, "CNPJ"), P.IdentificacaoPrestador, P.RazaoSocial, P.Endereco,
                P.Contato, true);
    bool ok = false;
    NFSe->OptanteSN = StrToOptanteSN(ok, L.Texto(s, "opSimpNac", QStringLiteral("2")));
    const QString apuracao = L.Texto(s, "RegimeApuracaoSN");
    if (!apuracao.isEmpty())
        NFSe->RegimeApuracaoSN = StrToRegimeApuracaoSN(ok, apuracao);
    const QString regime = L.Texto(s, "RegimeEspTrib", L.Texto(s, "Regime", QStringLiteral("0")));
    if (Owner())
        NFSe->RegimeEspecialTributacao = Owner()->StrToRegimeEspecialTributacao(ok, regime);
}

void TNFSeR_PadraoNacional::LerIniTomador(const TLeituraIni& L) {
    const QString s = QStringLiteral("Tomador");
    if (!L.Existe(s))
        return;
    TDadosTomador& T = NFSe->Tomador;
    LerIniParte(L, s, QString(), T.IdentificacaoTomador, T.RazaoSocial, T.Endereco, T.Contato,
                true);
}

void TNFSeR_PadraoNacional::LerIniIntermediario(const TLeituraIni& L) {
    const QString s = QStringLiteral("Intermediario");
    if (!L.Existe(s))
        return;
    TDadosIntermediario& I = NFSe->Intermediario;
    LerIniParte(L, s, QString(), I.Identificacao, I.RazaoSocial, I.Endereco, I.Contato, true);
}

void TNFSeR_PadraoNacional::LerIniServico(const TLeituraIni& L) {
    const QString s = QStringLiteral("Servico");
    if (!L.Existe(s))
        return;
    TDadosServico& S = NFSe->Servico;
    S.CodigoMunicipio = L.Texto(s, "CodigoMunicipio");
    S.CodigoPais = L.Inteiro(s, "CodigoPais");
    S.ItemListaServico = L.Texto(s, "ItemListaServico");
    S.CodigoTributacaoMunicipio = L.Texto(s, "CodigoTributacaoMunicipio");
    S.Discriminacao = L.Texto(s, "Discriminacao");
    S.CodigoNBS = L.Texto(s, "CodigoNBS");
    S.CodigoInterContr = L.Texto(s, "CodigoInterContr");
}

void TNFSeR_PadraoNacional::LerIniComercioExterior(const TLeituraIni& L) {
    const QString s = QStringLiteral("ComercioExterior");
    if (!L.Existe(s))
        return;
    TComExterior& X = NFSe->Servico.comExt;
    bool ok = false;
    X.mdPrestacao = StrTomdPrestacao(ok, L.Texto(s, "mdPrestacao", QStringLiteral("0")));
    X.vincPrest = StrTovincPrest(ok, L.Texto(s, "vincPrest", QStringLiteral("0")));
    X.tpMoeda = L.Inteiro(s, "tpMoeda");
    X.vServMoeda = L.Decimal(s, "vServMoeda");
    X.mecAFComexP = StrTomecAFComexP(ok, L.Texto(s, "mecAFComexP", QStringLiteral("00")));
    X.mecAFComexT = StrTomecAFComexT(ok, L.Texto(s, "mecAFComexT", QStringLiteral("00")));
    X.movTempBens = StrToMovTempBens(ok, L.Texto(s, "movTempBens", QStringLiteral("00")));
    X.nDI = L.Texto(s, "nDI");
    X.nRE = L.Texto(s, "nRE");
    X.mdic = L.Inteiro(s, "mdic");
    X.nFatura = L.Texto(s, "nFatura");
    X.vFatura = L.Decimal(s, "vFatura");
    X.nDUIMP = L.Texto(s, "nDUIMP");
    X.nDUE = L.Texto(s, "nDUE");
    X.nContCambio = L.Texto(s, "nContCambio");
}

void TNFSeR_PadraoNacional::LerIniLocacaoSubLocacao(const TLeituraIni& L) {
    const QString s = QStringLiteral("LocacaoSubLocacao");
    if (!L.Existe(s))
        return;
    TLocacao& X = NFSe->Servico.Locacao;
    bool ok = false;
    X.categ = StrTocateg(ok, L.Texto(s, "categ", QStringLiteral("1")));
    X.objeto = StrToobjeto(ok, L.Texto(s, "objeto", QStringLiteral("1")));
    X.extensao = L.Texto(s, "extensao");
    X.nPostes = L.Inteiro(s, "nPostes");
}

void TNFSeR_PadraoNacional::LerIniConstrucaoCivil(const TLeituraIni& L) {
    const QString s = QStringLiteral("ConstrucaoCivil");
    if (!L.Existe(s))
        return;
    TDadosConstrucaoCivil& X = NFSe->ConstrucaoCivil;
    X.CodigoObra = L.Texto(s, "CodigoObra");
    X.inscImobFisc = L.Texto(s, "inscImobFisc");
    X.Cib = L.Texto(s, "Cib");
    EnderecoDaSecao(L, s, X.Endereco, true);
}

void TNFSeR_PadraoNacional::LerIniEvento(const TLeituraIni& L) {
    const QString s = QStringLiteral("Evento");
    if (!L.Existe(s))
        return;
    TEvento& X = NFSe->Servico.Evento;
    X.xNome = L.Texto(s, "xNome");
    X.dtIni = L.Data(s, "dtIni", Agora());
    X.dtFim = L.Data(s, "dtFim", Agora());
    X.idAtvEvt = L.Texto(s, "idAtvEvt");
    X.cMun = L.Inteiro(s, "cMun");
    EnderecoDaSecao(L, s, X.Endereco, false);
}

void TNFSeR_PadraoNacional::LerIniRodoviaria(const TLeituraIni& L) {
    const QString s = QStringLiteral("Rodoviaria");
    if (!L.Existe(s))
        return;
    TExplRod& X = NFSe->Servico.ExplRod;
    bool ok = false;
    X.categVeic = StrTocategVeic(ok, L.Texto(s, "categVeic", QStringLiteral("00")));
    X.nEixos = L.Inteiro(s, "nEixos");
    X.rodagem = StrTorodagem(ok, L.Texto(s, "rodagem", QStringLiteral("1")));
    X.sentido = L.Texto(s, "sentido");
    X.placa = L.Texto(s, "placa");
    X.codAcessoPed = L.Texto(s, "codAcessoPed");
    X.codContrato = L.Texto(s, "codContrato");
}

void TNFSeR_PadraoNacional::LerIniInformacoesComplementares(const TLeituraIni& L) {
    const QString s = QStringLiteral("InformacoesComplementares");
    if (!L.Existe(s))
        return;
    TinfoCompl& X = NFSe->Servico.infoCompl;
    X.idDocTec = L.Texto(s, "idDocTec");
    X.docRef = L.Texto(s, "docRef");
    X.xPed = L.Texto(s, "xPed");
    X.xInfComp = L.Texto(s, "xInfComp");
}

void TNFSeR_PadraoNacional::LerInigItemPed(const TLeituraIni& L) {
    for (int i = 1; i <= MaiorNumero(2); ++i) {
        const QString s = SecaoNumerada(QStringLiteral("gItemPed"), i, 2);
        if (!L.Existe(s))
            break;
        NFSe->Servico.infoCompl.gItemPed.New().xItemPed = L.Texto(s, "xItemPed");
    }
}

void TNFSeR_PadraoNacional::LerIniValores(const TLeituraIni& L) {
    const QString s = QStringLiteral("Valores");
    if (!L.Existe(s))
        return;
    TValores& V = NFSe->Servico.Valores;
    V.ValorRecebido = L.Decimal(s, "ValorRecebido");
    V.ValorServicos = L.Decimal(s, "ValorServicos");
    V.DescontoIncondicionado = L.Decimal(s, "DescontoIncondicionado");
    V.DescontoCondicionado = L.Decimal(s, "DescontoCondicionado");
    V.AliquotaDeducoes = L.Decimal(s, "AliquotaDeducoes");
    V.ValorDeducoes = L.Decimal(s, "ValorDeducoes");
    V.pAjusteBCISSQN = L.Decimal(s, "pAjusteBCISSQN");
    V.vAjusteBCISSQN = L.Decimal(s, "vAjusteBCISSQN");
    V.vAjusteBCIBSCBSComExt = L.Decimal(s, "vAjusteBCIBSCBSComExt");
}

void TNFSeR_PadraoNacional::LerIniDocumentosDeducoes(const TLeituraIni& L) {
    TDocDeducaoCollection& lista = NFSe->Servico.Valores.DocDeducao;
    for (int i = 1; i <= MaiorNumero(3); ++i) {
        const QString s = SecaoNumerada(QStringLiteral("DocumentosDeducoes"), i, 3);
        if (!L.Existe(s))
            break;
        TDocDeducaoCollectionItem& D = lista.New();
        D.chNFSe = L.Texto(s, "chNFSe");
        D.chNFe = L.Texto(s, "chNFe");
        D.nDocFisc = L.Texto(s, "nDocFisc");
        D.nDoc = L.Texto(s, "nDoc");
        bool ok = false;
        if (Owner())
            D.tpDedRed = Owner()->StrTotpDedRed(ok, L.Texto(s, "tpDedRed", QStringLiteral("1")));
        D.xDescOutDed = L.Texto(s, "xDescOutDed");
        D.dtEmiDoc = L.Data(s, "dtEmiDoc", Agora());
        D.vDedutivelRedutivel = L.Decimal(s, "vDedutivelRedutivel");
        D.vDeducaoReducao = L.Decimal(s, "vDeducaoReducao");
        D.NFSeMun.cMunNFSeMun = L.Texto(s, "cMunNFSeMun");
        D.NFSeMun.nNFSeMun = L.Texto(s, "nNFSeMun");
        D.NFSeMun.cVerifNFSeMun = L.Texto(s, "cVerifNFSeMun");
        D.NFNFS.nNFS = L.Texto(s, "nNFS");
        D.NFNFS.modNFS = L.Texto(s, "modNFS");
        D.NFNFS.serieNFS = L.Texto(s, "serieNFS");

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
        D.tpAjusteBC = StrTotpAjusteBC(L.Texto(s, "tpAjusteBC"));
        D.xTpAjusteBC = L.Texto(s, "xTpAjusteBC");
        D.vTotDoc = L.Decimal(s, "vTotDoc");
        D.vAjusteAplic = L.Decimal(s, "vAjusteAplic");
        D.dtEmiDoc = L.Data(s, "dtEmiDoc");
        D.dtCompDoc = L.Data(s, "dtCompDoc");
        D.dFeNacional.tipoChaveDFe =
            StrTotipoChaveDFe(L.Texto(s, "tipoChaveDFe", QStringLiteral("1")));
        D.dFeNacional.xtipoChaveDFe = L.Texto(s, "xTipoChaveDFe");
        D.dFeNacional.ChaveDFe = L.Texto(s, "chaveDFe");
        D.docFiscalOutro.cMunDocFiscal = L.Inteiro(s, "cMunDocFiscal");
        D.docFiscalOutro.nDocFiscal = L.Texto(s, "nDocFiscal");
        D.docFiscalOutro.xDocFiscal = L.Texto(s, "xDocFiscal");
        D.docOutro.nDoc = L.Texto(s, "nDoc");
        D.docOutro.xDoc = L.Texto(s, "xDoc");

        const QString f = SecaoNumerada(QStringLiteral("docAjusteBCFornec"), i, 3);
        if (L.Existe(f))
            LerIniParte(L, f, QString(), D.fornec.Identificacao, D.fornec.RazaoSocial,
                        D.fornec.Endereco, D.fornec.Contato, true);
    }
}

void TNFSeR_PadraoNacional::LerInitribMun(const TLeituraIni& L) {
    const QString s = QStringLiteral("tribMun");
    if (!L.Existe(s))
        return;
    TtribMun& T = NFSe->Servico.Valores.tribMun;
    bool ok = false;
    T.tribISSQN = StrTotribISSQN(ok, L.Texto(s, "tribISSQN", QStringLiteral("1")));
    T.cPaisResult = L.Inteiro(s, "cPaisResult");
    T.nBM = L.Texto(s, "nBM");
    T.vRedBCBM = L.Decimal(s, "vRedBCBM");
    T.pRedBCBM = L.Decimal(s, "pRedBCBM");
    T.tpSusp = StrTotpSusp(ok, L.Texto(s, "tpSusp"));
    T.nProcesso = L.Texto(s, "nProcesso");
    T.tpImunidade = StrTotpImunidade(ok, L.Texto(s, "tpImunidade"));
    T.pAliq = L.Decimal(s, "pAliq");
    T.tpRetISSQN = StrTotpRetISSQN(ok, L.Texto(s, "tpRetISSQN"));
}

void TNFSeR_PadraoNacional::LerInitribFederal(const TLeituraIni& L) {
    const QString s = QStringLiteral("tribFederal");
    if (!L.Existe(s))
        return;
    TtribFed& T = NFSe->Servico.Valores.tribFed;
    bool ok = false;
    T.CST = StrToCST(ok, L.Texto(s, "CST"));
    T.vBCPisCofins = L.Decimal(s, "vBCPisCofins");
    T.pAliqPis = L.Decimal(s, "pAliqPis");
    T.pAliqCofins = L.Decimal(s, "pAliqCofins");
    T.vPis = L.Decimal(s, "vPis");
    T.vCofins = L.Decimal(s, "vCofins");
    T.tpRetPisCofins = StrTotpRetPisCofins(ok, L.Texto(s, "tpRetPisCofins"));
    T.vRetCP = L.Decimal(s, "vRetCP");
    T.vRetIRRF = L.Decimal(s, "vRetIRRF");
    T.vRetCSLL = L.Decimal(s, "vRetCSLL");
}

void TNFSeR_PadraoNacional::LerInitotTrib(const TLeituraIni& L) {
    const QString s = QStringLiteral("totTrib");
    if (!L.Existe(s))
        return;
    TtotTrib& T = NFSe->Servico.Valores.totTrib;
    bool ok = false;
    T.indTotTrib = StrToindTotTrib(ok, L.Texto(s, "indTotTrib", QStringLiteral("1")));
    T.pTotTribSN = L.Decimal(s, "pTotTribSN");
    T.vTotTribFed = L.Decimal(s, "vTotTribFed");
    T.vTotTribEst = L.Decimal(s, "vTotTribEst");
    T.vTotTribMun = L.Decimal(s, "vTotTribMun");
    T.pTotTribFed = L.Decimal(s, "pTotTribFed");
    T.pTotTribEst = L.Decimal(s, "pTotTribEst");
    T.pTotTribMun = L.Decimal(s, "pTotTribMun");
}

void TNFSeR_PadraoNacional::CalcularValoresDerivadosIni() {
    TValores& V = NFSe->Servico.Valores;
    const Currency zero;
    if (V.BaseCalculo == zero && V.ValorLiquidoNfse == zero && V.ValorTotalNotaFiscal == zero) {
        V.BaseCalculo = V.ValorServicos - V.ValorDeducoes - V.DescontoIncondicionado;
        V.RetencoesFederais = V.ValorInss + V.ValorIr + RetencoesPisCofinsCsll(V);
        V.ValorLiquidoNfse = V.ValorServicos - V.RetencoesFederais - V.OutrasRetencoes -
                             V.ValorIssRetido - V.DescontoIncondicionado - V.DescontoCondicionado;
    }
    V.RetencoesFederais = V.RetencoesFederais - V.ValorIssRetido;
    if (V.ValorTotalNotaFiscal == zero)
        V.ValorTotalNotaFiscal =
            V.ValorServicos - V.DescontoCondicionado - V.DescontoIncondicionado;
}

}  // namespace nfse::library
