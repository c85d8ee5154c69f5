/*
 * Resets the response objects between service calls. Every override runs the base Clear first and
 * then resets what its own service adds, including base fields that need another starting value or
 * that the base leaves alone. Query and cancellation records are replaced by new objects, which
 * also serves as their first allocation where a constructor calls Clear.
 */
#include "nfse/library/component/core/respostas_nfse.h"

namespace nfse::library {

// Errors, warnings and summaries are emptied along with the fields, so entries from an earlier
// call cannot be taken for this one's.
void TNFSeWebserviceResponse::Clear() {
    Situacao.clear();
    DescSituacao.clear();
    NumeroLote.clear();
    NumeroNota.clear();
    SerieNota.clear();
    idNota.clear();
    idRps.clear();
    Link.clear();
    Protocolo.clear();
    NumeroRps.clear();
    SerieRps.clear();
    idEvento.clear();
    HtmlRetorno.clear();
    EnvelopeEnvio.clear();
    EnvelopeRetorno.clear();
    ArquivoEnvio.clear();
    ArquivoRetorno.clear();
    Sucesso = false;
    SucessoCanc = false;
    Data = 0;
    DataCanc = 0;
    tpEvento = TtpEvento::teCancelamento;
    nSeqEvento = 0;
    erros_.Clear();
    alertas_.Clear();
    resumos_.Clear();
}

void TNFSeEmiteResponse::Clear() {
    TNFSeWebserviceResponse::Clear();
    MaxRps = 0;
    MinRps = 0;
    // After a Clear the mode is asynchronous batch, while a newly built object starts as
    // automatic.
    ModoEnvio = TmodoEnvio::meLoteAssincrono;
    // The base leaves this field alone, so services that return a check code clear it themselves.
    CodigoVerificacao.clear();
    NomeArq.clear();
}

void TNFSeConsultaSituacaoResponse::Clear() {
    TNFSeWebserviceResponse::Clear();
    // Must follow the base call, which sets teCancelamento; no event is the starting point for
    // this query.
    tpEvento = TtpEvento::teNenhum;
}

void TNFSeConsultaLoteRpsResponse::Clear() {
    TNFSeWebserviceResponse::Clear();
    CodigoVerificacao.clear();
}

// The query record exists from the start too, so that it can be filled before a Clear.
TNFSeConsultaNFSeporRpsResponse::TNFSeConsultaNFSeporRpsResponse()
    : cancelamento_(std::make_unique<TNFSeCancelamento>()),
      infConsultaNFSe_(std::make_unique<TInfConsultaNFSe>()) {}

// Both records are new objects afterwards, so fill the query after this call and take its
// reference again.
void TNFSeConsultaNFSeporRpsResponse::Clear() {
    TNFSeWebserviceResponse::Clear();
    NumeroRps.clear();
    SerieRps.clear();
    TipoRps.clear();
    CodigoVerificacao.clear();
    CNPJCPFTomador.clear();
    NumNotaSubstituidora.clear();
    ChaveAcessoNacional.clear();
    cancelamento_ = std::make_unique<TNFSeCancelamento>();
    infConsultaNFSe_ = std::make_unique<TInfConsultaNFSe>();
}

void TNFSeConsultaNFSeResponse::Clear() {
    TNFSeWebserviceResponse::Clear();
    Metodo = TMetodo::tmConsultarNFSe;
    infConsultaNFSe_ = std::make_unique<TInfConsultaNFSe>();
}

void TNFSeConsultaLinkNFSeResponse::Clear() {
    TNFSeWebserviceResponse::Clear();
    Metodo = TMetodo::tmConsultarLinkNFSe;
    infConsultaLinkNFSe_ = std::make_unique<TInfConsultaLinkNFSe>();
}

void TNFSeCancelaNFSeResponse::Clear() {
    TNFSeWebserviceResponse::Clear();
    // The request goes with the answer: data placed in InfCancelamento before a Clear is lost.
    infCancelamento_ = std::make_unique<TInfCancelamento>();
    retCancelamento_ = std::make_unique<TRetCancelamento>();
}

void TNFSeGerarTokenResponse::Clear() {
    TNFSeWebserviceResponse::Clear();
    Token.clear();
    DataExpiracao = 0;
}

void TNFSeEnviarEventoResponse::Clear() {
    TNFSeWebserviceResponse::Clear();
    Token.clear();
    DataExpiracao = 0;
}

void TNFSeConsultarEventoResponse::Clear() {
    TNFSeWebserviceResponse::Clear();
    ChaveNFSe.clear();
    // Replaces the base's teCancelamento, so a query does not start out naming a cancellation.
    tpEvento = TtpEvento::teNenhum;
    nSeqEvento = 0;
}

void TNFSeConsultarDFeResponse::Clear() {
    TNFSeWebserviceResponse::Clear();
    // Starts at -1, which leaves 0 usable as a real value.
    NSU = -1;
    ChaveNFSe.clear();
    Cnpj.clear();
}

void TNFSeConsultarParamResponse::Clear() {
    TNFSeWebserviceResponse::Clear();
    tpParamMunic = TParamMunic::pmConvenio;
    CodigoMunicipio = 0;
    CodigoServico.clear();
    Competencia = 0;
    NumeroBeneficio.clear();
    Parametros.clear();
}

void TNFSeConsultarSeqRpsResponse::Clear() {
    TNFSeWebserviceResponse::Clear();
    CodCid.clear();
    IMPrestador.clear();
    CPFCNPJRemetente.clear();
    NroUltimoRps = 0;
}

void TNFSeObterDANFSEResponse::Clear() {
    TNFSeWebserviceResponse::Clear();
    Metodo = TMetodo::tmObterDANFSE;
    ChaveNFSe.clear();
}

}  // namespace nfse::library
