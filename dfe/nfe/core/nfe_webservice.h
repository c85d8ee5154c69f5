#pragma once

#include <QDateTime>
#include <QString>
#include <memory>

#include "dfe/base/core/ssl_types.h"
#include "dfe/nfe/conversions/core/conversao_nfe.h"
#include "dfe/nfe/conversions/core/servicos_nfe.h"
#include "dfe/nfe/events/core/env_evento.h"
#include "dfe/nfe/events/core/ret_env_evento.h"
#include "dfe/webservice/core/dfe_comum.h"
#include "dfe/webservice/core/dfe_webservice.h"

// The NF-e family's web services over the fiscal core's SOAP template: the frame every NF-e
// service derives from (the service address from the NF-e services table, no SOAP header from
// layout 4.00, the component's status during the call) and the set the component owns. The
// service status (consStatServ) is the simplest member.

namespace dfe::nfe {

class TFxNFe;
class TConfiguracoesNFe;

class TNFeWebService : public TDFeWebService {
public:
    explicit TNFeWebService(TFxNFe* owner);
    QString ClassName() const override { return QStringLiteral("TNFeWebService"); }
    void Clear() override;

    TStatusFxNFe Status() const { return PStatus; }
    TLayOut Layout() const { return PLayout; }
    // The model of an access key, else the configured one.
    TModeloDF ModeloDaChave(const QString& chave) const;

protected:
    void InicializarServico() override;
    void DefinirURL() override;
    void FinalizarServico() override;
    QString GerarVersaoDadosSoap() override;
    TFxNFe& NFe() const { return *fxNFe_; }
    TConfiguracoesNFe& ConfiguracoesNFe() const;

    TSSLType OldSSLType = TSSLType::LT_TLSv1_2;
    QString OldHeaderElement;
    TStatusFxNFe PStatus = TStatusFxNFe::stIdle;
    TLayOut PLayout = TLayOut::LayNfeStatusServico;

private:
    TFxNFe* fxNFe_;
};

class TNFeStatusServico : public TNFeWebService {
public:
    explicit TNFeStatusServico(TFxNFe* owner);
    QString ClassName() const override { return QStringLiteral("TNFeStatusServico"); }
    void Clear() override;

    QString versao;
    TFxTipoAmbiente tpAmb = TFxTipoAmbiente::taProducao;
    QString verAplic;
    int cStat = 0;
    QString xMotivo;
    int cUF = 0;
    QDateTime dhRecbto;
    int TMed = 0;
    QDateTime dhRetorno;
    QString xObs;

    // Host of the shared Rio Grande do Sul server whose clock answers an hour ahead outside
    // daylight saving; empty (the default) turns the correction off.
    QString HostAjusteHorario;

protected:
    void DefinirServicoEAction() override;
    void DefinirDadosMsg() override;
    bool TratarResposta() override;
    QString GerarMsgLog() override;
    QString GerarMsgErro(const std::exception& e) override;
};

class TNotasFiscais;
class NotaFiscal;

// Batch sending (enviNFe): synchronous answers are read at once and their protocol applied;
// asynchronous ones give a receipt.
class TNFeRecepcao : public TNFeWebService {
public:
    TNFeRecepcao(TFxNFe* owner, TNotasFiscais& notas);
    QString ClassName() const override { return QStringLiteral("TNFeRecepcao"); }
    void Clear() override;

    QString Lote() const { return lote_.trimmed(); }
    void SetLote(const QString& v) { lote_ = v; }
    QString Recibo() const { return recibo_.trimmed(); }
    bool Sincrono = false;
    bool Zipado = false;
    TVersaoDF VersaoDF = TVersaoDF::ve400;
    QString versao, verAplic, xMotivo, Protocolo;
    TFxTipoAmbiente TpAmb = TFxTipoAmbiente::taProducao;
    int cStat = 0, cUF = 0, TMed = 0;
    QDateTime dhRecbto;

protected:
    void InicializarServico() override;
    void DefinirURL() override;
    void DefinirServicoEAction() override;
    void DefinirDadosMsg() override;
    bool TratarResposta() override;
    QString GerarMsgLog() override;
    QString GerarPrefixoArquivo() override;

private:
    TNotasFiscais& notas_;
    QString lote_, recibo_;
};

// The receipt query's request and answer (consReciNFe, retConsReciNFe), shared by the polling
// query and the stand-alone one.
class TNFeConsultaReciboBase : public TNFeWebService {
public:
    TNFeConsultaReciboBase(TFxNFe* owner, TNotasFiscais& notas);

    QString Recibo;
    QString versao, verAplic, xMotivo, xMsg;
    TFxTipoAmbiente TpAmb = TFxTipoAmbiente::taProducao;
    int cStat = 0, cUF = 0, cMsg = 0;
    TVersaoDF VersaoDF = TVersaoDF::ve400;
    // The protocols of the last answer.
    const TRetConsReciDFe& NFeRetorno() const { return *retorno_; }

protected:
    // The answer's fields emptied and a fresh answer; Recibo survives.
    void LimparResposta();
    void InicializarServico() override;
    void DefinirURL() override;
    void DefinirServicoEAction() override;
    void DefinirDadosMsg() override;
    // Reads the answer into the fields; raises for an empty or unreadable one.
    void LerRetorno();
    QString LinhasLog(bool comMensagem) const;

    TNotasFiscais& notas_;
    std::unique_ptr<TRetConsReciDFe> retorno_;
};

// The receipt query that polls an accepted batch and applies the protocols to the documents.
class TNFeRetRecepcao : public TNFeConsultaReciboBase {
public:
    TNFeRetRecepcao(TFxNFe* owner, TNotasFiscais& notas);
    QString ClassName() const override { return QStringLiteral("TNFeRetRecepcao"); }
    // Also takes the previous answer's protocols back out of the matching documents.
    void Clear() override;
    // Polls while the batch is in processing (105), at most Tentativas + 1 queries; true when
    // at least one document is confirmed.
    bool Executar();

    QString Protocolo, ChaveNFe;

protected:
    bool TratarResposta() override;
    QString GerarMsgLog() override;
    QString GerarPrefixoArquivo() override;
    void FinalizarServico() override;

private:
    bool AplicarProtocolos();
};

// The stand-alone receipt query: the caller sets Recibo and runs it; true when the batch is
// processed (104). No protocol is applied; the answer's files take the time-stamp prefix.
class TNFeRecibo : public TNFeConsultaReciboBase {
public:
    TNFeRecibo(TFxNFe* owner, TNotasFiscais& notas);
    QString ClassName() const override { return QStringLiteral("TNFeRecibo"); }
    void Clear() override;

protected:
    bool TratarResposta() override;
    QString GerarMsgLog() override;
};

// Sends the component's event batch: routed by its first event, every event signed and checked
// against its own detail schema, each result matched to its event and, for a registered one,
// the processed event built and saved.
class TNFeEnvEvento : public TNFeWebService {
public:
    TNFeEnvEvento(TFxNFe* owner, TEventoNFe& evento);
    QString ClassName() const override { return QStringLiteral("TNFeEnvEvento"); }
    void Clear() override;

    std::int64_t idLote = 0;
    int cStat = 0;
    QString xMotivo;
    TFxTipoAmbiente TpAmb = TFxTipoAmbiente::taProducao;
    TRetEventoNFe& EventoRetorno() { return *retorno_; }

protected:
    void DefinirURL() override;
    void DefinirServicoEAction() override;
    void DefinirDadosMsg() override;
    bool TratarResposta() override;
    QString GerarMsgLog() override;
    QString GerarPrefixoArquivo() override;

private:
    TEventoNFe& evento_;
    std::unique_ptr<TRetEventoNFe> retorno_;
};

// The old-style cancellation result of a protocol query.
struct TRetCancNFe {
    QString versao;
    TFxTipoAmbiente tpAmb = TFxTipoAmbiente::taProducao;
    QString verAplic;
    int cStat = 0;
    QString xMotivo;
    int cUF = 0;
    QString chNFE;
    QDateTime dhRecbto;
    QString nProt;
};

// The protocol query (consSitNFe) of one key: the answer's protocol, cancellation and
// cancellation events, brought into the loaded note of that key.
class TNFeConsulta : public TNFeWebService {
public:
    TNFeConsulta(TFxNFe* owner, TNotasFiscais& notas);
    QString ClassName() const override { return QStringLiteral("TNFeConsulta"); }
    void Clear() override;

    QString NFeChave() const { return chave_; }
    // Refuses a value that is not an access key (prefix allowed): "Chave "..." inválida.".
    void SetNFeChave(const QString& valor);
    bool ExtrairEventos = false;

    QString Protocolo, XMotivo, versao, verAplic;
    QDateTime DhRecbto;
    TFxTipoAmbiente TpAmb = TFxTipoAmbiente::taProducao;
    int cStat = 0, cUF = 0;
    // The answer's authorisation protocol and its text as received.
    TProtDFeCollectionItem protNFe;
    QString XMLprotNFe;
    TRetCancNFe retCancNFe;
    // The note's events in the answer, each read whole (XML holds its text).
    TListaEvento<TRetEventoNFe> procEventoNFe;
    // The note's nfeProc with the answer's events, when there are events.
    QString RetNFeDFe;

protected:
    void DefinirURL() override;
    void DefinirServicoEAction() override;
    void DefinirDadosMsg() override;
    bool TratarResposta() override;
    QString GerarMsgLog() override;
    QString GerarUFSoap() override;
    QString GerarPrefixoArquivo() override;

private:
    void AtualizarNota(NotaFiscal& nota);
    // The answer's events text (from the first procEventoNFe to the end of the answer) and
    // the version of its first event.
    QString TextoEventos(QString& versaoEventos) const;
    // Each event of the text saved on its own in the event folder.
    void SalvarEventos(QString eventos, const QString& versaoEventos);
    TNotasFiscais& notas_;
    QString chave_;
};

// Number voiding (inutNFe), signed, with the processed voiding built and saved.
class TNFeInutilizacao : public TNFeWebService {
public:
    explicit TNFeInutilizacao(TFxNFe* owner);
    QString ClassName() const override { return QStringLiteral("TNFeInutilizacao"); }
    void Clear() override;

    QString ID, Protocolo, CNPJ;
    int Modelo = 55, Serie = 0, Ano = 0, NumeroInicial = 0, NumeroFinal = 0;
    QString Justificativa() const { return justificativa_; }
    // At least 15 characters once trimmed; a refusal stops the call even when handled.
    void SetJustificativa(const QString& valor);
    QString versao, verAplic, xMotivo;
    TFxTipoAmbiente TpAmb = TFxTipoAmbiente::taProducao;
    int cStat = 0, cUF = 0;
    QDateTime dhRecbto;
    QString XML_ProcInutNFe, NomeArquivo;

protected:
    void DefinirURL() override;
    void DefinirServicoEAction() override;
    void DefinirDadosMsg() override;
    bool TratarResposta() override;
    QString GerarMsgLog() override;
    QString GerarPrefixoArquivo() override;

private:
    QString justificativa_;
};

// Applies an authority's protocol to a document: procNFe, the nfeProc text for an authorised
// one, and its saving. Raises EFxNFeException when the digest differs.
void AplicarProtocoloNFe(TFxNFe& nfe, NotaFiscal& nota, const TProtDFeCollectionItem& prot,
                         const QString& versaoServico);

class TNFeConsultaCadastro;
class TDistribuicaoDFe;
class TNFeObterDFe;
class TAdministrarCSCNFCe;
class TNFeEnvioWebService;

// The NF-e service objects of one component, reused for every call.
class TWebServices {
public:
    explicit TWebServices(TFxNFe* owner);
    ~TWebServices();
    TWebServices(const TWebServices&) = delete;
    TWebServices& operator=(const TWebServices&) = delete;

    TFxNFe& FxNFe() const { return *owner_; }
    TNFeStatusServico& StatusServico() { return *statusServico_; }
    TNFeRecepcao& Enviar() { return *enviar_; }
    TNFeRetRecepcao& Retorno() { return *retorno_; }
    TNFeRecibo& Recibo() { return *recibo_; }
    TNFeEnvEvento& EnvEvento() { return *envEvento_; }
    TNFeConsulta& Consulta() { return *consulta_; }
    TNFeInutilizacao& Inutilizacao() { return *inutilizacao_; }
    TNFeConsultaCadastro& ConsultaCadastro() { return *consultaCadastro_; }
    TDistribuicaoDFe& DistribuicaoDFe() { return *distribuicaoDFe_; }
    TNFeObterDFe& ObterDFe() { return *obterDFe_; }
    TAdministrarCSCNFCe& AdministrarCSCNFCe() { return *administrarCSC_; }
    TNFeEnvioWebService& EnvioWebService() { return *envioWebService_; }
    void Inutiliza(const QString& cnpj, const QString& aJustificativa, int ano, int modelo,
                   int serie, int numeroInicial, int numeroFinal);

    // Sends the batch and, for an accepted asynchronous one, polls its receipt.
    bool Envia(const QString& aLote, bool aSincrono = false, bool aZipado = false);

private:
    TFxNFe* owner_;
    std::unique_ptr<TNFeStatusServico> statusServico_;
    std::unique_ptr<TNFeRecepcao> enviar_;
    std::unique_ptr<TNFeRetRecepcao> retorno_;
    std::unique_ptr<TNFeRecibo> recibo_;
    std::unique_ptr<TNFeEnvEvento> envEvento_;
    std::unique_ptr<TNFeConsulta> consulta_;
    std::unique_ptr<TNFeInutilizacao> inutilizacao_;
    std::unique_ptr<TNFeConsultaCadastro> consultaCadastro_;
    std::unique_ptr<TDistribuicaoDFe> distribuicaoDFe_;
    std::unique_ptr<TNFeObterDFe> obterDFe_;
    std::unique_ptr<TAdministrarCSCNFCe> administrarCSC_;
    std::unique_ptr<TNFeEnvioWebService> envioWebService_;
};

}  // namespace dfe::nfe
