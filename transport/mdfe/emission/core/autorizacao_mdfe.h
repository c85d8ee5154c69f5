#pragma once

#include "transport/mdfe/emission/core/registros_emissao_mdfe.h"

#include <QString>
#include <functional>

// The authorisation of a manifest as a chain of steps over IEnvioMDFe, each failure
// sorted into "not sent or refused" (EAutorizacaoMDFe) and "the authority may have authorised
// it: query first" (EAutorizacaoIndeterminadaMDFe); the decision a situation query leads to;
// and the run of a cancellation or closing event.

namespace transport {

using TPrepararMDFe = std::function<TDocumentoAssinadoMDFe()>;
using TGravarChaveMDFe =
    std::function<void(int Numero, int Serie, const QString& Chave, const QString& XML)>;
using TTransmitirMDFe = std::function<TRetornoAutorizacaoMDFe()>;
using TRegistrarMDFe = std::function<void(int Numero, int Serie, const TRetornoMDFe& Retorno,
                                          const QString& Situacao, const QString& Chave)>;

// The four steps of sending a stored manifest.
class IEnvioMDFe {
public:
    virtual ~IEnvioMDFe() = default;
    // The document read, filled, checked and signed; nothing stored or sent yet.
    virtual TDocumentoAssinadoMDFe Preparar(int Numero, int Serie) = 0;
    // The key and signed XML stored before the manifest leaves.
    virtual void GravarChave(int Numero, int Serie, const TDocumentoAssinadoMDFe& Documento) = 0;
    virtual TRetornoAutorizacaoMDFe Transmitir() = 0;
    // The authority's protocol recorded.
    virtual void Registrar(int Numero, int Serie, const TRetornoMDFe& Retorno,
                           const QString& Situacao, const QString& Chave) = 0;
};

// The steps given as functions.
class TEnvioMDFeEmPassos : public IEnvioMDFe {
public:
    TEnvioMDFeEmPassos(TPrepararMDFe Preparar, TGravarChaveMDFe GravarChave,
                       TTransmitirMDFe Transmitir, TRegistrarMDFe Registrar);
    TDocumentoAssinadoMDFe Preparar(int Numero, int Serie) override;
    void GravarChave(int Numero, int Serie, const TDocumentoAssinadoMDFe& Documento) override;
    TRetornoAutorizacaoMDFe Transmitir() override;
    void Registrar(int Numero, int Serie, const TRetornoMDFe& Retorno, const QString& Situacao,
                   const QString& Chave) override;

private:
    TPrepararMDFe FPreparar;
    TGravarChaveMDFe FGravarChave;
    TTransmitirMDFe FTransmitir;
    TRegistrarMDFe FRegistrar;
};

// Prepare (failures go on unchanged: nothing stored or sent), store the key and signed XML
// ("O envio não foi iniciado. %s"), then ConcluirAutorizacaoMDFe.
TRetornoAutorizacaoMDFe AutorizarMDFe(int Numero, int Serie, IEnvioMDFe& Envio);
// Transmit and, for status 100 with the sent key, record situation "E".
TRetornoAutorizacaoMDFe ConcluirAutorizacaoMDFe(int Numero, int Serie, const QString& Chave,
                                                const TTransmitirMDFe& Transmitir,
                                                const TRegistrarMDFe& Registrar);

// The text of a caught exception in the system's words.
QString TextoExcecaoMDFe(const std::exception& e);

// ---- situation query ----

enum class TAcaoConsultaMDFe {
    acmSemAlteracao = 0,
    acmGravarProtocolo = 1,
    acmGravarCancelamento = 2,
    acmOferecerReenvio = 3
};

struct TRespostaConsultaMDFe {
    QString Chave;           // the key queried
    QString ChaveProtocolo;  // the key of the answer's authorisation protocol
    QString ChaveDocumento;  // the key of the document as loaded
    QString Mensagem;
    TRetornoMDFe Retorno;
    TRetornoMDFe ProtocoloAutorizacao;
    TRetornoMDFe ProtocoloDocumento;
};

struct TResultadoConsultaMDFe {
    TAcaoConsultaMDFe Acao = TAcaoConsultaMDFe::acmSemAlteracao;
    QString Situacao;
    QString Chave;
    TRetornoMDFe Retorno;
};

// The authorised XML when there is one, else the signed XML.
QString XMLConsultaMDFe(const QString& XMLAutorizado, const QString& XMLAssinado);
// The decision; platform::base::EErro "A consulta não retornou o protocolo de autorização da
// chave informada." for 100 or 132 without a usable protocol of the queried key.
TResultadoConsultaMDFe AvaliarConsultaMDFe(const TRespostaConsultaMDFe& Resposta,
                                           const QString& Situacao, const QString& ChaveGravada,
                                           const QString& XMLAssinado,
                                           const QString& XMLAutorizado);
// The caption of a recorded query result: "MDF-e cancelado", or by the situation "MDF-e
// denegado", "MDF-e encerrado", "MDF-e autorizado para uso".
QString TituloConsultaMDFe(const TResultadoConsultaMDFe& Resultado);
bool PodeOferecerReenvioMDFe(int Codigo, const QString& Situacao, const QString& ChaveGravada,
                             const QString& XMLAutorizado, const QString& XMLAssinado,
                             const QString& ChaveResposta);

// ---- cancellation and closing ----

enum class TTipoEventoMDFe { emCancelamento = 0, emEncerramento = 1 };

struct TPedidoEventoMDFe {
    int Numero = 0;
    int Serie = 0;
    TTipoEventoMDFe Tipo = TTipoEventoMDFe::emCancelamento;
    QString Chave;
    QString Protocolo;
    QString XML;
    QString Justificativa;
};

struct TRetornoEventoMDFe {
    platform::base::TDateTime DataHoraEvento = 0;
    qint64 Lote = 0;
    platform::base::TDateTime DataHoraProtocolo = 0;
    QString Protocolo;
    int Status = 0;
    QString Motivo;
    QString Observacao;
    QString XML;
};

// A rejected event or unusable input.
class EEventoFiscalMDFe : public platform::base::EErro {
public:
    using EErro::EErro;
};
// The outcome at the authority is not known.
class EEventoFiscalIndeterminadoMDFe : public EEventoFiscalMDFe {
public:
    using EEventoFiscalMDFe::EEventoFiscalMDFe;
};
// Accepted by the authority, not recorded here.
class EEventoAceitoSemGravacaoMDFe : public EEventoFiscalIndeterminadoMDFe {
public:
    using EEventoFiscalIndeterminadoMDFe::EEventoFiscalIndeterminadoMDFe;
};

using TEnviarEventoMDFe = std::function<TRetornoEventoMDFe(const TPedidoEventoMDFe&)>;
using TGravarEventoMDFe = std::function<void(int Numero, int Serie, TTipoEventoMDFe Tipo,
                                             const TRetornoEventoMDFe& Retorno)>;

// Sends; a status other than 135 is a rejection; records (any failure there is an accepted
// event not recorded, naming the protocol).
TRetornoEventoMDFe ExecutarEventoMDFe(const TPedidoEventoMDFe& Pedido,
                                      const TEnviarEventoMDFe& Enviar,
                                      const TGravarEventoMDFe& Gravar);

// The checks of the cancellation tab, in their order: the first text, empty when it may go.
QString ConferirPedidoCancelamentoMDFe(const TPedidoEventoMDFe& Pedido);
// Those of the closing tab (key, protocol, XML).
QString ConferirPedidoEncerramentoMDFe(const TPedidoEventoMDFe& Pedido);

}  // namespace transport
