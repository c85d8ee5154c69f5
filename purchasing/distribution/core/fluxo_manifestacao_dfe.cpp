/*
 * Sends one manifestation event for an NF-e and moves its session from available to stored.
 * EnviarManifestacaoDFe builds the event, sends it and turns the library's answer into a result,
 * or raises EManifestacaoSemRetorno when the outcome stays open. ProcessarManifestacao takes
 * sending and storing as callbacks and relies on that exception type to block the session. The
 * answer is put in the session before it is stored, so a failed store can be repeated without a
 * new send.
 */
#include "purchasing/distribution/core/fluxo_manifestacao_dfe.h"

#include "dfe/base/core/validador_documento.h"
#include "dfe/nfe/core/fx_nfe.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "platform/base/date_time.h"

namespace purchasing {

namespace m = mensagens_manifestacao;

namespace {

// The kind's event type, by its value.
dfe::TFxTipoEvento TipoEvento(TTipoManifestacaoDFe Tipo) {
    // Indexed by the enum's value, so the order must match it: mdDesconhecimento = 2 takes the
    // third entry. A new kind needs its entry at the same position.
    static const dfe::TFxTipoEvento tipos[] = {dfe::TFxTipoEvento::teManifDestConfirmacao,
                                               dfe::TFxTipoEvento::teManifDestCiencia,
                                               dfe::TFxTipoEvento::teManifDestDesconhecimento,
                                               dfe::TFxTipoEvento::teManifDestOperNaoRealizada};
    return tipos[int(Tipo)];
}

// 573 is left out because a duplicate is stored differently from a registration.
bool Registrado(int Codigo) {
    return Codigo == 135 || Codigo == 136;
}

}  // namespace

QString LegendaManifestacao(TTipoManifestacaoDFe Tipo) {
    switch (Tipo) {
        case TTipoManifestacaoDFe::mdConfirmacao:
            return QStringLiteral("Confirmação da Operação");
        case TTipoManifestacaoDFe::mdCiencia:
            return QStringLiteral("Ciência da Operação");
        case TTipoManifestacaoDFe::mdDesconhecimento:
            return QStringLiteral("Desconhecimento da Operação");
        case TTipoManifestacaoDFe::mdOperacaoNaoRealizada:
            return QStringLiteral("Operação não Realizada");
    }
    return QString();
}

void EnviarManifestacaoDFe(dfe::nfe::TFxNFe& NFe, const QString& Chave, const QString& CNPJ,
                           const QString& Justificativa, TRetornoManifestacaoDFe& Resultado,
                           qint64 Lote, TTipoManifestacaoDFe Tipo, const QDateTime& Agora) {
    // The component may hold notes and events from earlier use; an old event would go out in this
    // batch, and only the first result is read back.
    NFe.NotasFiscais().Clear();
    NFe.EventoNFe().Evento.Clear();
    dfe::nfe::TInfEvento& ev = NFe.EventoNFe().Evento.New().InfEvento;
    ev.SetcOrgao(91);
    ev.chNFe = Chave;
    // The layout takes the CNPJ's digits (and, from 2026, the alphanumeric CNPJ's characters).
    ev.CNPJ = dfe::SomenteAlfanumericos(CNPJ);
    ev.dhEvento = platform::base::DateTimeToTDateTime(Agora);
    ev.tpEvento = TipoEvento(Tipo);
    if (Tipo == TTipoManifestacaoDFe::mdOperacaoNaoRealizada)
        ev.detEvento.xJust = Justificativa;

    dfe::nfe::TNFeEnvEvento& ws = NFe.WebServices().EnvEvento();
    // Clears the status of an earlier send, which the handler below could otherwise take for the
    // answer to this one.
    ws.Clear();
    Resultado = {};
    try {
        NFe.EnviarEvento(Lote);
    } catch (const std::exception& e) {
        // A batch answer read and refused as a whole is conclusive: a rejection below. Any
        // other failure (transport, time-out, an unreadable answer) leaves the outcome open.
        if (ws.cStat < 1 || ws.cStat == 128 || ws.EventoRetorno().retEvento.Count() > 0)
            throw EManifestacaoSemRetorno(m::kSemRetorno.arg(QString::fromUtf8(e.what())));
    }
    // Also reached after a swallowed exception: a batch refused with 215 and no results passes the
    // handler and becomes the result below.
    const auto& resultados = ws.EventoRetorno().retEvento;
    if (resultados.Count() == 0) {
        if (ws.cStat < 1 || ws.cStat == 128)
            throw EManifestacaoSemRetorno(m::kSemResultadoIndividual);
        Resultado.Codigo = ws.cStat;
        Resultado.Motivo = ws.xMotivo;
        return;
    }
    const dfe::nfe::TRetInfEvento& r = resultados.Items(0);
    // Only these codes say that the service holds the event, so only they must name the key sent.
    // A mismatch counts as an unknown outcome, which blocks the session.
    if ((Registrado(r.cStat) || r.cStat == 573) && r.chNFe.trimmed() != Chave)
        throw EManifestacaoSemRetorno(m::kChaveDiverge);
    Resultado.Codigo = r.cStat;
    Resultado.Motivo = r.xMotivo;
    if (r.dhRegEvento > 0)
        Resultado.DataHora = platform::base::TDateTimeToDateTime(r.dhRegEvento);
    Resultado.Protocolo = r.nProt;
    Resultado.XML = QString::fromUtf8(r.XML);
}

void ProcessarManifestacao(TSessaoManifestacaoDFe& Sessao, const TEnviarManifestacao& Enviar,
                           const TGravarManifestacao& Gravar) {
    using E = TEstadoManifestacaoDFe;
    if (Sessao.Estado == E::emGravada)
        return;
    if (Sessao.Estado == E::emSemRetorno)
        throw EManifestacaoSemRetorno(m::kConfiraSituacao);
    if (Sessao.Estado == E::emDisponivel) {
        TRetornoManifestacaoDFe r;
        try {
            Enviar(r);
        } catch (const EManifestacaoSemRetorno&) {
            // Set before rethrowing, so the next call stops at the check above. Other exceptions
            // pass by and leave the state available.
            Sessao.Estado = E::emSemRetorno;
            throw;
        }
        if (r.Codigo == 573) {
            // The service already holds this event: manifested by another application.
            r = {};
            r.Codigo = 9999;
            r.Motivo = m::kManifestadaFora;
        } else if (!Registrado(r.Codigo)) {
            // Raised before the session is touched, so another kind can still be sent.
            throw framework::EInvalidOpException(m::kRejeitada.arg(r.Codigo).arg(r.Motivo));
        }
        // Must come before Gravar: if that throws, the next call finds the pending state, skips
        // the send and stores this same answer.
        Sessao.Retorno = r;
        Sessao.Estado = E::emPendenteDeGravacao;
    }
    Gravar(Sessao.Retorno);
    Sessao.Estado = E::emGravada;
}

}  // namespace purchasing
