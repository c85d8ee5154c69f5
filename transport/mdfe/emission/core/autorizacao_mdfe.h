#pragma once

#include "transport/mdfe/emission/core/registros_emissao_mdfe.h"

#include <QString>
#include <functional>

// The authorisation of a manifest as a chain of steps handed in by the caller, each failure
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

// Prepare (failures go on unchanged: nothing stored or sent), store the key and signed XML
// ("O envio não foi iniciado. %s"), then ConcluirAutorizacaoMDFe.
TRetornoAutorizacaoMDFe AutorizarMDFe(int Numero, int Serie, const TPrepararMDFe& Preparar,
                                      const TGravarChaveMDFe& GravarChave,
                                      const TTransmitirMDFe& Transmitir,
                                      const TRegistrarMDFe& Registrar);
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

namespace mensagens_autorizacao_mdfe {
inline const QString kEnvioNaoIniciado = QString::fromUtf8("O envio não foi iniciado. %1");
inline const QString kConsulteAChave =
    QString::fromUtf8("Consulte a chave %1 antes de tentar enviar novamente. %2");
inline const QString kSemSituacao = QString::fromUtf8(
    "A SEFAZ não retornou a situação do manifesto. Consulte a chave %1 antes de tentar enviar "
    "novamente.");
inline const QString kRetornoEnvio = QString::fromUtf8("Retorno do envio do MDF-e: %1 - %2");
inline const QString kChaveDifere = QString::fromUtf8(
    "A chave do retorno difere da chave enviada. Consulte a situação da chave %1.");
inline const QString kAutorizouSemGravar = QString::fromUtf8(
    "A SEFAZ autorizou o MDF-e. Confira o protocolo %1 e consulte a chave %2 antes de tentar "
    "novamente. %3");
inline const QString kChaveJaGravada = QString::fromUtf8(
    "O MDF-e já tem uma chave gravada ou deixou de estar em aberto. Consulte a situação antes de "
    "enviar.");
inline const QString kNaoConfirmada = QString::fromUtf8(
    "Não foi possível confirmar a gravação. Consulte a situação do MDF-e antes de repetir a "
    "operação.");
inline const QString kNaoLocalizado =
    QString::fromUtf8("O MDF-e não foi localizado pelo número e série.");
inline const QString kDadosMudaram =
    QString::fromUtf8("Os dados do MDF-e mudaram. Atualize a lista e consulte novamente.");
inline const QString kConfiraProtocolo =
    QString::fromUtf8("Confira o protocolo %1 e consulte a chave %2. %3");
inline const QString kSemProtocolo =
    QString::fromUtf8("A consulta não retornou o protocolo de autorização da chave informada.");
inline const QString kXMLConsulta =
    QString::fromUtf8("Não foi possível carregar o XML do MDF-e para consulta.");
inline const QString kEventoRejeitado =
    QString::fromUtf8("O evento do MDF-e foi rejeitado.\r\nCódigo: %1\r\nMotivo: %2");
inline const QString kEventoAceitoSemGravar = QString::fromUtf8(
    "O evento foi aceito pela SEFAZ. Confira o protocolo %1 e a situação do MDF-e antes de "
    "tentar novamente. %2");
inline const QString kXMLEvento = QString::fromUtf8("Não foi possível carregar o XML do MDF-e.");
inline const QString kSemMunicipioDescarga =
    QString::fromUtf8("O XML do MDF-e não contém município de descarregamento.");
inline const QString kEventoIndeterminado = QString::fromUtf8(
    "Não foi possível confirmar o retorno do evento do MDF-e. Consulte a situação antes de "
    "tentar novamente.\r\nLote: %1\r\nAmbiente: %2\r\nÓrgão: %3\r\nStatus: %4\r\nMotivo: %5");
inline const QString kNaoAutorizadoLocal = QString::fromUtf8(
    "O MDF-e não está mais autorizado na base local. Confira a situação do documento.");
inline const QString kEventoNaoConfirmado =
    QString::fromUtf8("A gravação do evento do MDF-e não foi confirmada.");
inline const QString kInformeJustificativa =
    QString::fromUtf8("Informe a justificativa do cancelamento.");
inline const QString kChaveInvalida = QString::fromUtf8("Chave de acesso da MDF-e inválida.");
inline const QString kProtocoloInvalido = QString::fromUtf8(
    "Número do protocolo inválido, o número do protocolo deve ter 15 caracteres.");
inline const QString kXMLNaoInformado = QString::fromUtf8("XML da MDF-e não informado.");
inline const QString kJustificativaCurta =
    QString::fromUtf8("A justificativa deve possuir no mínimo 15 caracteres.");
}  // namespace mensagens_autorizacao_mdfe

}  // namespace transport
