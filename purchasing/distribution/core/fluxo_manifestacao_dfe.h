#pragma once

#include "platform/base/erro.h"

#include <QDateTime>
#include <QString>
#include <functional>

namespace dfe::nfe {
class TFxNFe;
}

// The recipient manifestation of one received NF-e: the four kinds and their events, the
// event sent through the NF-e library and its answer judged, and the session that guards
// against sending twice (an answer held until it is stored; a send without a conclusive answer
// blocks the key).

namespace purchasing {

enum class TTipoManifestacaoDFe {
    mdConfirmacao = 0,          // 210200
    mdCiencia = 1,              // 210210
    mdDesconhecimento = 2,      // 210220
    mdOperacaoNaoRealizada = 3  // 210240, with a justification
};

enum class TEstadoManifestacaoDFe {
    emDisponivel = 0,          // nothing sent yet; a send is allowed
    emPendenteDeGravacao = 1,  // answered conclusively, the answer held but not stored
    emSemRetorno = 2,          // sent without a conclusive answer; no further send
    emGravada = 3              // stored
};

struct TRetornoManifestacaoDFe {
    int Codigo = 0;  // cStat of the event result
    QString Motivo;
    QDateTime DataHora;  // dhRegEvento; invalid when absent
    QString Protocolo;
    QString XML;
};

struct TSessaoManifestacaoDFe {
    TEstadoManifestacaoDFe Estado = TEstadoManifestacaoDFe::emDisponivel;
    TRetornoManifestacaoDFe Retorno;
};

// The outcome at the service is unknown.
class EManifestacaoSemRetorno : public platform::base::EErro {
public:
    using platform::base::EErro::EErro;
};

// The caption of a kind in the tab's choice.
QString LegendaManifestacao(TTipoManifestacaoDFe Tipo);

// Sends one manifestation event of the key on the configured component (its event list
// emptied first): national environment (91), the company's CNPJ digits, the event time, the
// kind's event type and, for an operation not performed, the justification. Any failure of
// the send is EManifestacaoSemRetorno, except a batch the service read and refused as a whole
// (its status and reason become the result); an accepted, duplicate or registered-unlinked
// result must name the key sent.
void EnviarManifestacaoDFe(dfe::nfe::TFxNFe& NFe, const QString& Chave, const QString& CNPJ,
                           const QString& Justificativa, TRetornoManifestacaoDFe& Resultado,
                           qint64 Lote, TTipoManifestacaoDFe Tipo, const QDateTime& Agora);

using TEnviarManifestacao = std::function<void(TRetornoManifestacaoDFe& Resultado)>;
using TGravarManifestacao = std::function<void(const TRetornoManifestacaoDFe& Retorno)>;

// Runs the session: sends when available (135/136 accepted, 573 recorded as manifested
// elsewhere, any other code rejected with EInvalidOpException, the state left available),
// then stores the held answer; a failed store keeps the answer for a store without a new send.
void ProcessarManifestacao(TSessaoManifestacaoDFe& Sessao, const TEnviarManifestacao& Enviar,
                           const TGravarManifestacao& Gravar);

namespace mensagens_manifestacao {
inline const QString kSemRetorno =
    QStringLiteral("A manifestação ficou sem retorno conclusivo. %1");
inline const QString kSemResultadoIndividual =
    QStringLiteral("O Fx não recebeu o resultado individual do evento.");
inline const QString kChaveDiverge =
    QStringLiteral("A chave do retorno diverge da NF-e selecionada.");
inline const QString kConfiraSituacao =
    QStringLiteral("Confira a situação do documento na SEFAZ antes de tentar novamente.");
inline const QString kRejeitada = QStringLiteral("A SEFAZ rejeitou a manifestação (%1). %2");
inline const QString kManifestadaFora = QStringLiteral("nota já manifestada por outro aplicativo");
}  // namespace mensagens_manifestacao

}  // namespace purchasing
