// The generic RPS INI form of the municipal layouts: each section fills the group of the
// document it names, each key the member of the same name unless noted. Keys that no member
// of the model carries are not read: "xNBS" of "Servico".

#include "nfse/library/model/core/nfse.h"
#include "nfse/library/xml/core/leitura_rps_ini.h"
#include "nfse/library/xml/core/nfse_rclass.h"

namespace nfse::library {

using platform::base::TMemIniFile;

// The address keys stand in the party's own section, not in a section of their own. Country keys
// are left to the callers that have them. With comTipoLogradouro false the street type already in
// E is kept, as for the construction site and the service.
void TLeituraRpsIni::Endereco(const QString& s, TEndereco& E, bool comTipoLogradouro) const {
    if (comTipoLogradouro)
        E.TipoLogradouro = Texto(s, "TipoLogradouro");
    // Key and member differ here: "Logradouro" fills the member named Endereco.
    E.Endereco = Texto(s, "Logradouro");
    E.Numero = Texto(s, "Numero");
    E.Complemento = Texto(s, "Complemento");
    E.Bairro = Texto(s, "Bairro");
    E.CodigoMunicipio = Texto(s, "CodigoMunicipio");
    E.xMunicipio = Texto(s, "xMunicipio");
    E.UF = Texto(s, "UF");
    E.CEP = Texto(s, "CEP");
}

namespace {

using P = IFxNFSeXProvider;

// As with the other sections, a missing one leaves the note untouched, while a present one assigns
// its plain texts and numbers without looking at what the note held before.
void LerIdentificacaoNFSe(const TLeituraRpsIni& L, TNFSe& N) {
    const QString s = QStringLiteral("IdentificacaoNFSe");
    if (!L.Existe(s))
        return;
    N.Numero = L.Texto(s, "Numero");
    N.NumeroLote = L.Texto(s, "NumeroLote");
    N.ModeloNFSe = L.Texto(s, "ModeloNFSe");
    N.refNF = L.Texto(s, "refNF");
    L.Lookup(s, "TipoEmissao", N.TipoEmissao, StrToTipoEmissao, "N");
    L.Lookup(s, "Canhoto", N.Canhoto, StrToCanhoto, "0");
    L.Lookup(s, "EmpreitadaGlobal", N.EmpreitadaGlobal, StrToEmpreitadaGlobal, "2");
    N.CodigoVerificacao = L.Texto(s, "CodigoVerificacao");
    // The key is StatusNFSe but the member is SituacaoNfse. The RPS status is a different field,
    // read from "Status" of IdentificacaoRps.
    L.Lookup(s, "StatusNFSe", N.SituacaoNfse, StrToStatusNFSe);
    // Goes to the identifier group InfID, not to a member of the note itself.
    N.InfID.ID = L.Texto(s, "ID");
    N.NfseSubstituida = L.Texto(s, "NfseSubstituida");
    N.NfseSubstituidora = L.Texto(s, "NfseSubstituidora");
    N.ValorCredito = L.Decimal(s, "ValorCredito");
    N.ChaveAcesso = L.Texto(s, "ChaveAcesso");
    N.Link = L.Texto(s, "Link");
    N.DescricaoCodigoTributacaoMunicipio = L.Texto(s, "DescricaoCodigoTributacaoMunicipio");
    N.Assinatura = L.Texto(s, "Assinatura");
    L.SimNao(s, "Transacao", N.Transacao, "1");
}

// Only a non-empty text changes the date; one that is not a date gives 0.
void DataRps(const TLeituraRpsIni& L, const QString& s, const char* chave, TDateTime& destino) {
    // The test on the text protects a date set earlier. With "Competencia" absent or blank the
    // note keeps its value, whereas a plain assignment from DataHora would overwrite it.
    if (!L.Texto(s, chave).isEmpty())
        destino = L.DataHora(s, chave);
}

// quebra is the text that stands for a line break in the INI, where a value has to fit on one
// line.
void LerIdentificacaoRps(const TLeituraRpsIni& L, TNFSe& N, const QString& quebra) {
    const QString s = QStringLiteral("IdentificacaoRps");
    if (!L.Existe(s))
        return;
    // Converters given as P members belong to the provider interface, so the meaning of these
    // codes can differ by provider; those passed to Lookup are free functions.
    L.Provedor(s, "SituacaoTrib", N.SituacaoTrib, &P::StrToSituacaoTrib, "tp");
    L.Provedor(s, "TipoTributacaoRPS", N.TipoTributacaoRPS, &P::StrToTipoTributacaoRPS);
    N.Situacao = L.Inteiro(s, "Situacao");
    L.SimNao(s, "Producao", N.Producao, "1");
    L.Provedor(s, "Status", N.StatusRps, &P::StrToStatusRPS, "1");
    N.OutrasInformacoes = L.Texto(s, "OutrasInformacoes");
    // The guard matters: QString::replace with an empty search text matches at every position and
    // would put a break between all characters. With ";" as the mark, "a;b" becomes "a", CR LF,
    // "b". InformacoesComplementares below is stored without this step.
    if (!quebra.isEmpty())
        N.OutrasInformacoes.replace(quebra, QStringLiteral("\r\n"));
    N.SeriePrestacao = L.Texto(s, "SeriePrestacao");
    N.IdentificacaoRemessa = L.Texto(s, "IdentificacaoRemessa");
    // Number and series pass "0" as the text for a missing key; the replaced RPS further down
    // passes none.
    N.IdentificacaoRps.Numero = L.Texto(s, "Numero", QStringLiteral("0"));
    N.IdentificacaoRps.Serie = L.Texto(s, "Serie", QStringLiteral("0"));
    L.Provedor(s, "Tipo", N.IdentificacaoRps.Tipo, &P::StrToTipoRPS, "1");
    // These dates go through DataRps, so a partly filled section does not erase dates the note
    // already has.
    DataRps(L, s, "DataEmissao", N.DataEmissao);
    DataRps(L, s, "Competencia", N.Competencia);
    DataRps(L, s, "DataEmissaoRps", N.DataEmissaoRps);
    DataRps(L, s, "Vencimento", N.Vencimento);
    DataRps(L, s, "DataPagamento", N.DataPagamento);
    DataRps(L, s, "dhRecebimento", N.dhRecebimento);
    DataRps(L, s, "DataFatoGerador", N.DataFatoGerador);
    // Converted only when given, which leaves the current operation nature in place for files
    // without the key.
    const QString natureza = L.Texto(s, "NaturezaOperacao");
    if (!natureza.isEmpty())
        N.NaturezaOperacao = StrToNaturezaOperacao(natureza);
    // The tax burden appears as a total and as municipal and state shares. All are taken as read;
    // nothing here adds them up or checks them against each other.
    N.PercentualCargaTributaria = L.Decimal(s, "PercentualCargaTributaria");
    N.ValorCargaTributaria = L.Decimal(s, "ValorCargaTributaria");
    N.PercentualCargaTributariaMunicipal = L.Decimal(s, "PercentualCargaTributariaMunicipal");
    N.ValorCargaTributariaMunicipal = L.Decimal(s, "ValorCargaTributariaMunicipal");
    N.PercentualCargaTributariaEstadual = L.Decimal(s, "PercentualCargaTributariaEstadual");
    N.ValorCargaTributariaEstadual = L.Decimal(s, "ValorCargaTributariaEstadual");
    L.Lookup(s, "RegRec", N.RegRec, StrToRegRec);
    L.Lookup(s, "FrmRec", N.FrmRec, StrToFrmRec);
    N.InformacoesComplementares = L.Texto(s, "InformacoesComplementares");
    N.EqptoRecibo = L.Texto(s, "EqptoRecibo");
    N.TipoRecolhimento = L.Texto(s, "TipoRecolhimento");
    N.TipoNota = L.Inteiro(s, "TipoNota");
    N.SiglaUF = L.Texto(s, "SiglaUF");
    N.EspecieDocumento = L.Inteiro(s, "EspecieDocumento");
    N.SerieTalonario = L.Inteiro(s, "SerieTalonario");
    N.FormaPagamento = L.Inteiro(s, "FormaPagamento");
    N.NumeroParcelas = L.Inteiro(s, "NumeroParcelas");
    N.id_sis_legado = L.Inteiro(s, "id_sis_legado");
    L.SimNao(s, "DeducaoMateriais", N.DeducaoMateriais);
    N.verAplic = L.Texto(s, "verAplic");
    N.chNFSeRej = L.Texto(s, "chNFSeRej");
    // Stored in the IBSCBS group although the key stands in this section. It is set before
    // LerIniIBSCBSDPS receives the same group, and a blank key leaves the purpose unchanged.
    const QString fin = L.Texto(s, "finNFSe");
    if (!fin.isEmpty())
        N.IBSCBS.finNFSe = StrTofinNFSe(fin);
}

// Describes the RPS being replaced, so its type is kept apart from that of the current RPS, even
// though both sections use the keys Numero, Serie and Tipo.
void LerRpsSubstituido(const TLeituraRpsIni& L, TNFSe& N) {
    const QString s = QStringLiteral("RpsSubstituido");
    if (!L.Existe(s))
        return;
    N.RpsSubstituido.Numero = L.Texto(s, "Numero");
    N.RpsSubstituido.Serie = L.Texto(s, "Serie");
    L.Provedor(s, "Tipo", N.RpsSubstituido.Tipo, &P::StrToTipoRPS);
}

// Fills two levels from one section: the reason, justification and code on the note, and the
// confirmation with the request it answers.
void LerNFSeCancelamento(const TLeituraRpsIni& L, TNFSe& N) {
    const QString s = QStringLiteral("NFSeCancelamento");
    if (!L.Existe(s))
        return;
    N.MotivoCancelamento = L.Texto(s, "MotivoCancelamento");
    N.JustificativaCancelamento = L.Texto(s, "JustificativaCancelamento");
    // Two keys carry a cancellation code: CodigoCancelamento goes to the note and CodCancel,
    // below, to the request inside the confirmation. Neither fills in for the other.
    N.CodigoCancelamento = L.Texto(s, "CodigoCancelamento");
    TConfirmacaoCancelamento& C = N.NfseCancelamento;
    // The key is NumeroNFSe, not Numero as in the sections that identify a document.
    C.Pedido.IdentificacaoNfse.Numero = L.Texto(s, "NumeroNFSe");
    C.Pedido.IdentificacaoNfse.Cnpj = L.Texto(s, "CNPJ");
    C.Pedido.IdentificacaoNfse.InscricaoMunicipal = L.Texto(s, "InscricaoMunicipal");
    C.Pedido.IdentificacaoNfse.CodigoMunicipio = L.Texto(s, "CodigoMunicipio");
    C.Pedido.CodigoCancelamento = L.Texto(s, "CodCancel");
    // An absent key reads as false, so a cancellation counts as successful only when the file says
    // so.
    C.Sucesso = L.Ini().ReadBool(s, QStringLiteral("Sucesso"), false);
    // Assigned directly and not through DataRps, so an earlier date is not kept when the key is
    // blank.
    C.DataHora = L.DataHora(s, "DataHora");
}

// The identification keys every party shares.
void LerIdentificacao(const TLeituraRpsIni& L, const QString& s, const char* chaveNumero,
                      TIdentificacao& Id) {
    // The document number is the one key whose name varies: "CNPJ" for the provider, "CNPJCPF" for
    // the customer and the intermediary. State registration and person type stay with the callers,
    // since the intermediary reads neither.
    Id.CpfCnpj = L.Texto(s, chaveNumero);
    Id.InscricaoMunicipal = L.Texto(s, "InscricaoMunicipal");
    Id.Nif = L.Texto(s, "NIF");
    L.Lookup(s, "cNaoNIF", Id.cNaoNIF, StrToNaoNIF);
    Id.CAEPF = L.Texto(s, "CAEPF");
}

// The tax regime options go to the note itself, and only the provider's identity, address, contact
// and company data go to Prestador.
void LerPrestador(const TLeituraRpsIni& L, TNFSe& N) {
    const QString s = QStringLiteral("Prestador");
    if (!L.Existe(s))
        return;
    TDadosPrestador& R = N.Prestador;
    L.Provedor(s, "Regime", N.RegimeEspecialTributacao, &P::StrToRegimeEspecialTributacao);
    // The names cross over: key OptanteSN fills OptanteSimplesNacional, while the member OptanteSN
    // takes its value from opSimpNac on the next line. Matching them by name would swap a yes/no
    // answer with an enumerated option.
    L.SimNao(s, "OptanteSN", N.OptanteSimplesNacional);
    L.Lookup(s, "opSimpNac", N.OptanteSN, StrToOptanteSN);
    L.SimNao(s, "OptanteMEISimei", N.OptanteMEISimei);
    N.DataOptanteSimplesNacional = L.DataHora(s, "DataOptanteSimplesNacional");
    L.SimNao(s, "IncentivadorCultural", N.IncentivadorCultural);
    L.Lookup(s, "RegimeApuracaoSN", N.RegimeApuracaoSN, StrToRegimeApuracaoSN);
    LerIdentificacao(L, s, "CNPJ", R.IdentificacaoPrestador);
    R.IdentificacaoPrestador.InscricaoEstadual = L.Texto(s, "InscricaoEstadual");
    // The person type is under TipoPessoa here but under Tipo for the customer, although both use
    // the same converter.
    L.Provedor(s, "TipoPessoa", R.IdentificacaoPrestador.Tipo, &P::StrToTipoPessoa);
    R.crc = L.Texto(s, "crc");
    R.crc_estado = L.Texto(s, "crc_estado");
    R.RazaoSocial = L.Texto(s, "RazaoSocial");
    R.NomeFantasia = L.Texto(s, "NomeFantasia");
    // Passes true, so the street type is read as well; it does the same for the customer and the
    // intermediary.
    L.Endereco(s, R.Endereco, true);
    R.Endereco.CodigoPais = L.Inteiro(s, "CodigoPais");
    R.Endereco.xPais = L.Texto(s, "xPais");
    R.Contato.DDD = L.Texto(s, "DDD");
    R.Contato.Telefone = L.Texto(s, "Telefone");
    R.Contato.Email = L.Texto(s, "Email");
    R.Contato.xSite = L.Texto(s, "xSite");
    R.Anexo = L.Texto(s, "Anexo");
    R.ValorReceitaBruta = L.Decimal(s, "ValorReceitaBruta");
    R.DataInicioAtividade = L.DataHora(s, "DataInicioAtividade");
}

// Follows the provider's pattern, with a foreign document, a reference point and a district type
// in addition.
void LerTomador(const TLeituraRpsIni& L, TNFSe& N) {
    const QString s = QStringLiteral("Tomador");
    if (!L.Existe(s))
        return;
    TDadosTomador& T = N.Tomador;
    L.Provedor(s, "Tipo", T.IdentificacaoTomador.Tipo, &P::StrToTipoPessoa);
    LerIdentificacao(L, s, "CNPJCPF", T.IdentificacaoTomador);
    T.IdentificacaoTomador.InscricaoEstadual = L.Texto(s, "InscricaoEstadual");
    T.IdentificacaoTomador.DocEstrangeiro = L.Texto(s, "DocEstrangeiro");
    T.RazaoSocial = L.Texto(s, "RazaoSocial");
    T.NomeFantasia = L.Texto(s, "NomeFantasia");
    // Lives in the address structure but is read apart, because the shared address reader does not
    // touch it.
    L.Provedor(s, "EnderecoInformado", T.Endereco.EnderecoInformado, &P::StrToSimNaoOpc);
    L.Endereco(s, T.Endereco, true);
    T.Endereco.PontoReferencia = L.Texto(s, "PontoReferencia");
    T.Endereco.TipoBairro = L.Texto(s, "TipoBairro");
    T.Endereco.CodigoPais = L.Inteiro(s, "CodigoPais");
    T.Endereco.xPais = L.Texto(s, "xPais");
    T.Contato.DDD = L.Texto(s, "DDD");
    T.Contato.TipoTelefone = L.Texto(s, "TipoTelefone");
    T.Contato.Telefone = L.Texto(s, "Telefone");
    T.Contato.Email = L.Texto(s, "Email");
    // Both flags belong to the customer and not to the note, unlike the provider's yes/no options.
    L.SimNao(s, "AtualizaTomador", T.AtualizaTomador);
    L.SimNao(s, "TomadorExterior", T.TomadorExterior);
}

// The shortest of the parties: no trade name, country or area code is read for it.
void LerIntermediario(const TLeituraRpsIni& L, TNFSe& N) {
    const QString s = QStringLiteral("Intermediario");
    if (!L.Existe(s))
        return;
    TDadosIntermediario& I = N.Intermediario;
    LerIdentificacao(L, s, "CNPJCPF", I.Identificacao);
    // Withholding is converted as a tax situation and not by SimNao, so it is a provider code and
    // not a plain yes or no.
    L.Provedor(s, "IssRetido", I.IssRetido, &P::StrToSituacaoTributaria);
    I.RazaoSocial = L.Texto(s, "RazaoSocial");
    L.Endereco(s, I.Endereco, true);
    I.Contato.Telefone = L.Texto(s, "Telefone");
    I.Contato.Email = L.Texto(s, "Email");
}

// The carrier has its own prefixed keys, address included, and therefore does not use the shared
// address reader.
void LerTransportadora(const TLeituraRpsIni& L, TNFSe& N) {
    const QString s = QStringLiteral("Transportadora");
    if (!L.Existe(s))
        return;
    TDadosTransportadora& T = N.Transportadora;
    T.xNomeTrans = L.Texto(s, "xNomeTrans");
    T.xCpfCnpjTrans = L.Texto(s, "xCpfCnpjTrans");
    T.xInscEstTrans = L.Texto(s, "xInscEstTrans");
    T.xPlacaTrans = L.Texto(s, "xPlacaTrans");
    T.xEndTrans = L.Texto(s, "xEndTrans");
    // The municipality code is a number here, while the shared address keeps it as text.
    T.cMunTrans = L.Inteiro(s, "cMunTrans");
    T.xMunTrans = L.Texto(s, "xMunTrans");
    T.xUFTrans = L.Texto(s, "xUFTrans");
    T.xPaisTrans = L.Texto(s, "xPaisTrans");
    L.Lookup(s, "vTipoFreteTrans", T.vTipoFreteTrans, StrToFrete);
}

void LerConstrucaoCivil(const TLeituraRpsIni& L, TNFSe& N) {
    const QString s = QStringLiteral("ConstrucaoCivil");
    if (!L.Existe(s))
        return;
    TDadosConstrucaoCivil& C = N.ConstrucaoCivil;
    C.CodigoObra = L.Texto(s, "CodigoObra");
    C.Art = L.Texto(s, "Art");
    C.inscImobFisc = L.Texto(s, "inscImobFisc");
    C.nCei = L.Texto(s, "nCei");
    C.nProj = L.Texto(s, "nProj");
    C.nMatri = L.Texto(s, "nMatri");
    C.nNumeroEncapsulamento = L.Texto(s, "nNumeroEncapsulamento");
    C.Cib = L.Texto(s, "Cib");
    // The key ObrasOpcao has no member of the same name; it fills infobrasopcao.
    C.infobrasopcao = L.Inteiro(s, "ObrasOpcao");
    // Reads the site address without the street type, which stays as it was.
    L.Endereco(s, C.Endereco, false);
}

void LerServico(const TLeituraRpsIni& L, TNFSe& N) {
    const QString s = QStringLiteral("Servico");
    if (!L.Existe(s))
        return;
    TDadosServico& S = N.Servico;
    // Stored as written, with no normalizing. The readers of itemized descriptions later use this
    // code for items that have none of their own.
    S.ItemListaServico = L.Texto(s, "ItemListaServico");
    S.xItemListaServico = L.Texto(s, "xItemListaServico");
    S.CodigoCnae = L.Texto(s, "CodigoCnae");
    S.CodigoServicoNacional = L.Texto(s, "CodigoServicoNacional");
    S.CodigoTributacaoMunicipio = L.Texto(s, "CodigoTributacaoMunicipio");
    S.xCodigoTributacaoMunicipio = L.Texto(s, "xCodigoTributacaoMunicipio");
    // Kept as plain text: this function neither replaces line break marks nor splits an embedded
    // list into items.
    S.Discriminacao = L.Texto(s, "Discriminacao");
    S.Descricao = L.Texto(s, "Descricao");
    // The same key is read again by the address call below, so one entry fills both the service's
    // municipality and that of its address.
    S.CodigoMunicipio = L.Texto(s, "CodigoMunicipio");
    S.CodigoPais = L.Inteiro(s, "CodigoPais");
    S.xPais = L.Texto(s, "xPais");
    L.Provedor(s, "ExigibilidadeISS", S.ExigibilidadeISS, &P::StrToExigibilidadeISS);
    S.IdentifNaoExigibilidade = L.Texto(s, "IdentifNaoExigibilidade");
    // Place of incidence is numeric, whereas the place where the service is rendered, a few lines
    // down, is text; the two are separate keys and may differ.
    S.MunicipioIncidencia = L.Inteiro(s, "MunicipioIncidencia");
    S.xMunicipioIncidencia = L.Texto(s, "xMunicipioIncidencia");
    S.NumeroProcesso = L.Texto(s, "NumeroProcesso");
    S.MunicipioPrestacaoServico = L.Texto(s, "MunicipioPrestacaoServico");
    S.UFPrestacao = L.Texto(s, "UFPrestacao");
    L.Provedor(s, "ResponsavelRetencao", S.ResponsavelRetencao, &P::StrToResponsavelRetencao);
    L.Lookup(s, "TipoLancamento", S.TipoLancamento, StrToTipoLancamento);
    L.Lookup(s, "Operacao", S.Operacao, StrToOperacao);
    L.Provedor(s, "Tributacao", S.Tributacao, &P::StrToTributacao);
    S.ValorTotalRecebido = L.Decimal(s, "ValorTotalRecebido");
    // Shares its key name with IdentificacaoRps but comes from this section and stays on the
    // service, so the two amounts can differ.
    S.ValorCargaTributaria = L.Decimal(s, "ValorCargaTributaria");
    S.PercentualCargaTributaria = L.Decimal(s, "PercentualCargaTributaria");
    S.FonteCargaTributaria = L.Texto(s, "FonteCargaTributaria");
    S.CodigoNBS = L.Texto(s, "CodigoNBS");
    S.CodigoInterContr = L.Texto(s, "CodigoInterContr");
    S.CFPS = L.Texto(s, "CFPS");
    L.Endereco(s, S.Endereco, false);
    L.Lookup(s, "LocalPrestacao", S.LocalPrestacao, StrToLocalPrestacao);
    // Absent means false, as ReadBool gets false as its default.
    S.PrestadoEmViasPublicas = L.Ini().ReadBool(s, QStringLiteral("PrestadoEmViasPublicas"), false);
    S.InfAdicional = L.Texto(s, "InfAdicional");
    S.xFormaPagamento = L.Texto(s, "xFormaPagamento");
    S.cClassTrib = L.Texto(s, "cClassTrib");
    S.INDOP = L.Texto(s, "INDOP");
    S.CodigoNCM = L.Texto(s, "CodigoNCM");
}

}  // namespace

// Needs NFSe to be set beforehand, since it is dereferenced right away. The section readers above
// skip what the file lacks, so a partial INI updates just the groups it names and leaves the rest
// of the note in place.
void TNFSeRClass::LerIniRpsGenerico(const TMemIniFile& AINIRec) {
    // One helper wraps the INI and the owner for all the section readers, so they share the same
    // way of reading values.
    const TLeituraRpsIni L(AINIRec, owner_);
    TNFSe& N = *NFSe;
    LerIdentificacaoNFSe(L, N);
    // Passes on the reader's line break mark, which the free function cannot reach by itself.
    LerIdentificacaoRps(L, N, FpQuebradeLinha);
    LerRpsSubstituido(L, N);
    LerNFSeCancelamento(L, N);
    LerPrestador(L, N);
    LerTomador(L, N);
    LerIntermediario(L, N);
    LerTransportadora(L, N);
    LerConstrucaoCivil(L, N);
    LerServico(L, N);
    // Runs after the single sections, so the service and party data are already in the note at
    // this point.
    LerIniRpsListasEValores(L, N);
    // These two take the INI itself instead of the helper. The declared group sits on the note,
    // the one of the issued document under infNFSe, so they fill separate structures.
    LerIniIBSCBSDPS(AINIRec, N.IBSCBS);
    LerIniIBSCBSNFSe(AINIRec, N.infNFSe.IBSCBS);
}

}  // namespace nfse::library
