/*
 * Holds the results of the service calls in one class per service, on top of a base with the
 * fields, message lists and HTTP trace they share. Derived classes add their own fields and, where
 * a service takes a structured request, own that request record too. The usual path is Clear, then
 * filling the request, then the call, then reading Sucesso, Erros and the fields. TWebServices
 * keeps one object for each service, so a result stays readable until the same object is used
 * again.
 */
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>

#include "nfse/library/component/core/requisicoes_nfse.h"
#include "nfse/library/model/core/enumerados_nfse.h"
#include "nfse/library/model/core/nfse.h"
#include "nfse/library/model/core/nfse_colecao.h"

// One response object per NFS-e service: what was sent and received, the authority's answer in
// fields, its errors and warnings (data, never exceptions) and the summaries of the documents
// a query returned. The component clears the object and copies the call's arguments into it;
// the provider fills it. Objects a Clear replaces must not be held across calls.

namespace nfse::library {

// One message, used for errors and warnings alike; the list that holds it tells which of the two
// it is.
struct TNFSeEventoCollectionItem {
    QString Codigo;
    QString Descricao;
    QString Correcao;
};
using TNFSeEventoCollection = TNFSeColecao<TNFSeEventoCollectionItem>;

// One document of a query that can return several. Its fields repeat many names of the response
// itself, but here they describe a single document and not the call.
struct TNFSeResumoCollectionItem {
    QString NumeroNota;
    QString CodigoVerificacao;
    QString NumeroRps;
    QString SerieRps;
    QString Situacao;
    QString DescSituacao;
    QString Link;
    QString LinkVerificacao;
    QString Protocolo;
    QString SerieNota;
    TDateTime Data = 0;
    // Starts at 0 here, unlike the NSU of the DF-e query response, which starts at -1.
    int NSU = 0;
    QString ChaveDFe;
    QString TipoDoc;
    QString TipoEvento;
    QString idNota;
    QString idRps;
    QString NomeArq;
    int nSeqEvento = 0;
    QString idEvento;
    TtpEvento tpEvento = TtpEvento::teCancelamento;
    QString XmlRetorno;
};
using TNFSeResumoCollection = TNFSeColecao<TNFSeResumoCollectionItem>;

// A note listed in the cancellation answer, identified by its number, code and the provider's
// municipal registration.
struct TNotasCanceladasCollectionItem {
    QString NumeroNota;
    QString CodigoVerficacao;
    QString InscricaoMunicipalPrestador;
};
using TNotasCanceladasCollection = TNFSeColecao<TNotasCanceladasCollectionItem>;

// The authority's answer to a cancellation. It has no Clear of its own: the owning response
// replaces the whole object.
class TRetCancelamento {
public:
    QString NumeroLote;
    QString Situacao;
    TDateTime DataHora = 0;
    QString MsgCanc;
    // Text, not a flag; the boolean results are Sucesso and SucessoCanc in the response.
    QString Sucesso;
    QString Link;
    QString NumeroNota;
    // Gives access to the record held by value, so the reference lives as long as this object.
    TPedidoCancelamento& Pedido() { return pedido_; }
    TNotasCanceladasCollection& NotasCanceladas() { return notasCanceladas_; }

private:
    TPedidoCancelamento pedido_;
    TNotasCanceladasCollection notasCanceladas_;
};

struct TNFSeCancelamento {
    TDateTime DataHora = 0;
    QString Motivo;
    // Needs both a date and a reason that is not blank. A DataHora of 45000 with the reason "  "
    // is not a cancellation, and neither is a reason with DataHora at 0.
    bool Cancelada() const { return DataHora > 0 && !Motivo.trimmed().isEmpty(); }
};

// A work record of the provider's message building.
struct TNFSeParamsResponse {
    QString Xml, TagEnvio, Prefixo, Prefixo2, NameSpace, NameSpace2, IdAttr, Versao, Serie, Motivo,
        CodigoVerificacao;
    // Assigns a new default object, so fields added later are reset without a change here.
    void Clear() { *this = TNFSeParamsResponse(); }
};

// The common part of every response. Copying is disabled, so code passes these objects by
// reference and the caller sees what was filled in.
class TNFSeWebserviceResponse {
public:
    TNFSeWebserviceResponse() = default;
    // Virtual, so that deleting a derived response through a base pointer also releases the
    // records it owns.
    virtual ~TNFSeWebserviceResponse() = default;
    TNFSeWebserviceResponse(const TNFSeWebserviceResponse&) = delete;
    TNFSeWebserviceResponse& operator=(const TNFSeWebserviceResponse&) = delete;

    // Empties the answer, the lists and the message texts; leaves LinkVerificacao, Status,
    // CodigoVerificacao, NumNotaSubstituidora, PathNome and the HTTP trace.
    virtual void Clear();

    QString Situacao;
    QString DescSituacao;
    QString NumeroLote;
    // False until a call sets it, so an answer that was never processed does not read as a
    // success.
    bool Sucesso = false;
    QString NumeroNota;
    QString SerieNota;
    TDateTime Data = 0;
    TDateTime DataCanc = 0;
    bool SucessoCanc = false;
    QString idNota;
    QString idRps;
    QString Link;
    // Survives the base Clear, unlike Link just above.
    QString LinkVerificacao;
    int Status = 0;
    QString Protocolo;
    QString NumeroRps;
    QString SerieRps;
    QString CodigoVerificacao;
    QString idEvento;
    // The initial value is a real event type, not a sign that an event took place; some derived
    // classes switch to teNenhum in their Clear.
    TtpEvento tpEvento = TtpEvento::teCancelamento;
    int nSeqEvento = 0;
    QString NumNotaSubstituidora;
    QString PathNome;
    // The lists come in two forms: the changeable one is for filling them, the const one for code
    // that holds a const response.
    TNFSeEventoCollection& Alertas() { return alertas_; }
    TNFSeEventoCollection& Erros() { return erros_; }
    TNFSeResumoCollection& Resumos() { return resumos_; }
    const TNFSeEventoCollection& Alertas() const { return alertas_; }
    const TNFSeEventoCollection& Erros() const { return erros_; }
    const TNFSeResumoCollection& Resumos() const { return resumos_; }
    QString EnvelopeEnvio;
    QString EnvelopeRetorno;
    QString ArquivoEnvio;
    QString ArquivoRetorno;
    // A second name for ArquivoEnvio, not a second copy: setting either one changes what both
    // return. XmlRetorno and ArquivoRetorno are paired in the same way.
    const QString& XmlEnvio() const { return ArquivoEnvio; }
    void SetXmlEnvio(const QString& v) { ArquivoEnvio = v; }
    const QString& XmlRetorno() const { return ArquivoRetorno; }
    void SetXmlRetorno(const QString& v) { ArquivoRetorno = v; }
    QString HtmlRetorno;
    // From here to RespTime the fields trace the HTTP exchange. Clear leaves them alone, so after
    // a Clear they may still describe an earlier exchange.
    QString ReqUrl;
    QString ReqMethod;
    QString ReqHeaders;
    QString ReqContentType;
    // 64 bits wide, like its response counterpart, so a large body does not overflow the length.
    qint64 ReqContentLength = 0;
    QByteArray ReqContent;
    QString RespHeaders;
    int RespStatusCode = 0;
    qint64 RespContentLength = 0;
    QByteArray RespContent;
    int RespTime = 0;

private:
    TNFSeEventoCollection alertas_;
    TNFSeEventoCollection erros_;
    TNFSeResumoCollection resumos_;
};

// Used by two services, Gerar and Emite, each with its own object in TWebServices.
class TNFSeEmiteResponse : public TNFSeWebserviceResponse {
public:
    // ChaveNotaNacional keeps its value.
    void Clear() override;
    int MaxRps = 0;
    int MinRps = 0;
    // Holds until the first Clear, which sets meLoteAssincrono; set the mode after clearing.
    TmodoEnvio ModoEnvio = TmodoEnvio::meAutomatico;
    QString ChaveNotaNacional;
    QString NomeArq;
};

class TNFSeConsultaSituacaoResponse : public TNFSeWebserviceResponse {
public:
    // Differs from the base in one value: tpEvento becomes teNenhum.
    void Clear() override;
};

class TNFSeConsultaLoteRpsResponse : public TNFSeWebserviceResponse {
public:
    // The qualified name makes plain that this class's own version runs. During construction a
    // virtual call would not reach a further derived class anyway.
    TNFSeConsultaLoteRpsResponse() { TNFSeConsultaLoteRpsResponse::Clear(); }
    void Clear() override;
};

class TNFSeConsultaNFSeporRpsResponse : public TNFSeWebserviceResponse {
public:
    // Allocates both records directly, without calling Clear, so the accessors below are valid
    // from the start.
    TNFSeConsultaNFSeporRpsResponse();
    void Clear() override;
    QString TipoRps;
    // Starts with no date and no reason, so Cancelada() is false until an answer fills in both.
    TNFSeCancelamento& Cancelamento() { return *cancelamento_; }
    QString CNPJCPFTomador;
    // The reference is valid until the next Clear, which destroys the record behind it.
    TInfConsultaNFSe& InfConsultaNFSe() { return *infConsultaNFSe_; }
    QString ChaveAcessoNacional;

private:
    std::unique_ptr<TNFSeCancelamento> cancelamento_;
    std::unique_ptr<TInfConsultaNFSe> infConsultaNFSe_;
};

class TNFSeConsultaNFSeResponse : public TNFSeWebserviceResponse {
public:
    // Clear also allocates the query record. Without this call the pointer would be null and
    // InfConsultaNFSe() would dereference it.
    TNFSeConsultaNFSeResponse() { TNFSeConsultaNFSeResponse::Clear(); }
    void Clear() override;
    // Tells which query method the call stands for. Clear puts the default back, so another method
    // must be set after it.
    TMetodo Metodo = TMetodo::tmConsultarNFSe;
    TInfConsultaNFSe& InfConsultaNFSe() { return *infConsultaNFSe_; }

private:
    std::unique_ptr<TInfConsultaNFSe> infConsultaNFSe_;
};

class TNFSeConsultaLinkNFSeResponse : public TNFSeWebserviceResponse {
public:
    // The link query record is created here through Clear, before InfConsultaLinkNFSe() can be
    // called.
    TNFSeConsultaLinkNFSeResponse() { TNFSeConsultaLinkNFSeResponse::Clear(); }
    void Clear() override;
    TMetodo Metodo = TMetodo::tmConsultarLinkNFSe;
    TInfConsultaLinkNFSe& InfConsultaLinkNFSe() { return *infConsultaLinkNFSe_; }

private:
    std::unique_ptr<TInfConsultaLinkNFSe> infConsultaLinkNFSe_;
};

// Keeps the request and the authority's answer apart: InfCancelamento holds what is asked,
// RetCancelamento what came back.
class TNFSeCancelaNFSeResponse : public TNFSeWebserviceResponse {
public:
    // Creates both records through Clear, so neither accessor meets a null pointer.
    TNFSeCancelaNFSeResponse() { TNFSeCancelaNFSeResponse::Clear(); }
    void Clear() override;
    TInfCancelamento& InfCancelamento() { return *infCancelamento_; }
    TRetCancelamento& RetCancelamento() { return *retCancelamento_; }

private:
    std::unique_ptr<TInfCancelamento> infCancelamento_;
    std::unique_ptr<TRetCancelamento> retCancelamento_;
};

// A substitution is a cancellation plus a new note, so it reuses the request and answer records of
// the base, which the base constructor creates.
class TNFSeSubstituiNFSeResponse : public TNFSeCancelaNFSeResponse {
public:
    QString TipoRps;
    QString PedCanc;
    QString NumNotaSubstituida;
};

class TNFSeGerarTokenResponse : public TNFSeWebserviceResponse {
public:
    void Clear() override;
    QString Token;
    // Zero means that no expiry is known, which is also the state after a Clear.
    TDateTime DataExpiracao = 0;
};

class TNFSeEnviarEventoResponse : public TNFSeWebserviceResponse {
public:
    // InfEvento keeps its content.
    void Clear() override;
    QString Token;
    TDateTime DataExpiracao = 0;
    // The event is a member held by value, so this reference stays valid across Clear, unlike
    // those of the records kept by pointer.
    TInfEvento& InfEvento() { return infEvento_; }

private:
    TInfEvento infEvento_;
};

class TNFSeConsultarEventoResponse : public TNFSeWebserviceResponse {
public:
    // Sets tpEvento to teNenhum; before the first Clear it still has the base's teCancelamento.
    void Clear() override;
    QString ChaveNFSe;
};

class TNFSeConsultarDFeResponse : public TNFSeWebserviceResponse {
public:
    void Clear() override;
    // The same -1 that Clear restores, so a new object and a cleared one agree.
    int NSU = -1;
    QString ChaveNFSe;
    QString Cnpj;
};

class TNFSeConsultarParamResponse : public TNFSeWebserviceResponse {
public:
    void Clear() override;
    // Selects which municipal parameter is asked for; the agreement is the default, also after a
    // Clear.
    TParamMunic tpParamMunic = TParamMunic::pmConvenio;
    int CodigoMunicipio = 0;
    QString CodigoServico;
    TDateTime Competencia = 0;
    QString NumeroBeneficio;
    // A list, because one parameter query can yield several lines; Clear empties it with the rest.
    QStringList Parametros;
};

class TNFSeConsultarSeqRpsResponse : public TNFSeWebserviceResponse {
public:
    void Clear() override;
    QString CodCid;
    QString IMPrestador;
    QString CPFCNPJRemetente;
    // A number, not text like the other RPS numbers here; 0 until an answer fills it in.
    int NroUltimoRps = 0;
};

class TNFSeObterDANFSEResponse : public TNFSeWebserviceResponse {
public:
    // Calls Clear for uniformity with the classes above; this one owns no record that needs
    // allocating.
    TNFSeObterDANFSEResponse() { TNFSeObterDANFSEResponse::Clear(); }
    void Clear() override;
    TMetodo Metodo = TMetodo::tmObterDANFSE;
    QString ChaveNFSe;
};

// The component's response objects, one per service, owned for the component's life.
class TWebServices {
public:
    // Gerar and Emite have the same type but are separate objects, so clearing or filling one
    // leaves the other's result intact.
    TNFSeEmiteResponse& Gerar() { return gerar_; }
    TNFSeEmiteResponse& Emite() { return emite_; }
    TNFSeConsultaSituacaoResponse& ConsultaSituacao() { return consultaSituacao_; }
    TNFSeConsultaLoteRpsResponse& ConsultaLoteRps() { return consultaLoteRps_; }
    TNFSeConsultaNFSeporRpsResponse& ConsultaNFSeporRps() { return consultaNFSeporRps_; }
    TNFSeConsultaNFSeResponse& ConsultaNFSe() { return consultaNFSe_; }
    TNFSeConsultaLinkNFSeResponse& ConsultaLinkNFSe() { return consultaLinkNFSe_; }
    TNFSeCancelaNFSeResponse& CancelaNFSe() { return cancelaNFSe_; }
    // Separate from CancelaNFSe, so the cancellation data of a substitution must be put into this
    // object, not that one.
    TNFSeSubstituiNFSeResponse& SubstituiNFSe() { return substituiNFSe_; }
    TNFSeGerarTokenResponse& GerarToken() { return gerarToken_; }
    TNFSeEnviarEventoResponse& EnviarEvento() { return enviarEvento_; }
    TNFSeConsultarEventoResponse& ConsultarEvento() { return consultarEvento_; }
    TNFSeConsultarDFeResponse& ConsultarDFe() { return consultarDFe_; }
    TNFSeConsultarParamResponse& ConsultarParam() { return consultarParam_; }
    TNFSeConsultarSeqRpsResponse& ConsultarSeqRps() { return consultarSeqRps_; }
    TNFSeObterDANFSEResponse& ObterDANFSE() { return obterDANFSE_; }

private:
    // Held by value: the objects are built with this class and their addresses do not change. As
    // responses cannot be copied, neither can this class.
    TNFSeEmiteResponse gerar_;
    TNFSeEmiteResponse emite_;
    TNFSeConsultaSituacaoResponse consultaSituacao_;
    TNFSeConsultaLoteRpsResponse consultaLoteRps_;
    TNFSeConsultaNFSeporRpsResponse consultaNFSeporRps_;
    TNFSeConsultaNFSeResponse consultaNFSe_;
    TNFSeConsultaLinkNFSeResponse consultaLinkNFSe_;
    TNFSeCancelaNFSeResponse cancelaNFSe_;
    TNFSeSubstituiNFSeResponse substituiNFSe_;
    TNFSeGerarTokenResponse gerarToken_;
    TNFSeEnviarEventoResponse enviarEvento_;
    TNFSeConsultarEventoResponse consultarEvento_;
    TNFSeConsultarDFeResponse consultarDFe_;
    TNFSeConsultarParamResponse consultarParam_;
    TNFSeConsultarSeqRpsResponse consultarSeqRps_;
    TNFSeObterDANFSEResponse obterDANFSE_;
};

}  // namespace nfse::library
