/*
 * Keeps the running waits in a list and drives a single window from it: the newest wait is the one
 * shown, and finishing it brings back the one before. Public calls reach the shared state E() on
 * the main thread, change a list entry there and redraw only when that entry is the last.
 * Cancelling just sets a mark, which the running operation has to poll. An older kind of wait,
 * without an identifier, uses the same window; it is recognised by JanelaEspera being set while
 * the list is empty.
 */
#include "framework/messages/core/mensagem_control.h"

#include <cmath>

#include "framework/messages/core/mensagem_control_interno.h"

// The message service's waits (the operations, their progress and cancelling, the wait window)
// and its notifications.
namespace framework::mensagem_controle {

namespace {

// Gives -1 for an identifier that is unknown or already finished. Callers turn that into a silent
// no-op, so a late update or a second ConcluirEspera changes nothing.
int IndiceEspera(TIdEspera id) {
    for (qsizetype i = E().Esperas.size() - 1; i >= 0; --i) {
        if (E().Esperas[i].Id == id) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

}  // namespace

void DestruirJanelaEspera() {
    // The flag avoids a teardown without a window, and is cleared first so that a teardown that
    // throws is not attempted again.
    if (E().JanelaEspera) {
        E().JanelaEspera = false;
        Janelas().DestruirEspera();
    }
}

namespace {

void MostrarEspera(const TEstadoEspera& estado) {
    if (AplicacaoTerminando()) {
        return;
    }
    try {
        // Set before the window call: if ExibirEspera throws halfway, DestruirJanelaEspera still
        // finds the flag on and removes what was built.
        E().JanelaEspera = true;
        Janelas().ExibirEspera(estado);
    } catch (...) {
        DestruirJanelaEspera();
        throw;
    }
}

// Needs a non-empty list, because last() has no valid result otherwise; ReexibirEspera checks this
// first.
TEstadoEspera EstadoDaUltimaEspera() {
    const TMensagemControl::TEsperaOperacao& w = E().Esperas.last();
    TEstadoEspera s;
    s.Mensagem = w.Mensagem;
    s.Progresso = w.Progresso;
    s.Total = w.Total;
    s.ProgressoEtapa = w.ProgressoEtapa;
    s.TotalEtapa = w.TotalEtapa;
    s.Cancelavel = w.Cancelavel;
    s.Cancelamento = w.Cancelamento;
    s.Bloquear = w.Bloquear;
    s.Identificada = true;
    s.Dono = w.Dono;
    s.Contexto = TMensagemControl::TextoContexto();
    s.IntervaloMs = E().IntervaloProgressoMs;
    const std::uint64_t agora = TMensagemControl::AgoraMs();
    // Both times are unsigned, so a clock that went back would wrap to a huge value; it counts as
    // 0 s instead.
    const std::int64_t decorrido =
        agora >= w.Inicio ? static_cast<std::int64_t>((agora - w.Inicio) / 1000) : 0;
    QString texto;
    if (!w.Etapa.isEmpty()) {
        texto = w.Etapa + kCrLf;
    }
    texto += QStringLiteral("Decorrido %1s").arg(decorrido);
    // Assumes a steady pace: 30 s for 25 of 100 gives 30 * 75 / 25 = 90 s left. Progress 0 would
    // divide by zero, and at or past the total nothing remains to estimate.
    if (w.Progresso > 0 && w.Progresso < w.Total) {
        const double restante =
            static_cast<double>(decorrido) * (w.Total - w.Progresso) / w.Progresso;
        texto += QStringLiteral(" - restante estimado %1s").arg(std::llround(restante));
    }
    s.Estado = texto;
    // The callback holds the identifier, not w, since the list entry may be gone when the user
    // cancels; an unknown identifier is then ignored.
    const TIdEspera id = w.Id;
    s.AoCancelar = [id] { TMensagemControl::SolicitarCancelamento(id); };
    return s;
}

void ReexibirEspera() {
    // Under a modal dialog the wait stays hidden. The list still takes updates, so the next
    // redisplay has the current values.
    if (E().ProfundidadeModal > 0) {
        return;
    }
    if (E().Esperas.isEmpty()) {
        DestruirJanelaEspera();
        return;
    }
    MostrarEspera(EstadoDaUltimaEspera());
}

}  // namespace

// Never throws, so callers can use it inside a catch block without losing the original exception.
// A failed display gets one more try; after a second failure the window stays closed and the waits
// remain in the list.
void RestaurarEspera() {
    try {
        ReexibirEspera();
    } catch (...) {
        try {
            ReexibirEspera();
        } catch (...) {
        }
    }
}

namespace {

TIdEspera IniciarEsperaInterna(const QString& mensagem, int progresso, int total, bool cancelavel,
                               bool bloquear) {
    // Stays 0, which is no valid identifier, when NaPrincipal skips the work because the
    // application is terminating.
    TIdEspera id = 0;
    NaPrincipal([&] {
        if (E().Esperas.isEmpty() && E().JanelaEspera) {
            throw EInvalidOpException(QString::fromUtf8(
                "Finalize a espera legada antes de iniciar uma espera por operação."));
        }
        TMensagemControl::TEsperaOperacao w;
        // Incremented before use, so the first identifier is 1. A failed start does not give its
        // number back.
        w.Id = ++E().UltimoIdEspera;
        w.Inicio = TMensagemControl::AgoraMs();
        w.Cancelavel = cancelavel;
        w.Dono = Janelas().FormularioDono();
        w.Mensagem = mensagem;
        w.Progresso = progresso;
        w.Total = total;
        w.Bloquear = bloquear;
        E().Esperas.append(w);
        try {
            ReexibirEspera();
        } catch (...) {
            // The caller gets the exception and no identifier, so it could never finish this wait;
            // the entry is taken out and the previous wait, if there is one, shown again.
            E().Esperas.removeLast();
            RestaurarEspera();
            throw;
        }
        id = w.Id;
    });
    return id;
}

}  // namespace

}  // namespace framework::mensagem_controle

namespace framework {

using namespace mensagem_controle;

// --- notifications -------------------------------------------------------------------

void TMensagemControl::Notificar(TTipoMensagem tipo, const QString& titulo, const QString& mensagem,
                                 std::uint32_t duracaoMs, const QString& chave) {
    NaPrincipal([&] {
        if (tipo == TTipoMensagem::tmConfirmar || tipo == TTipoMensagem::tmAguardar) {
            throw EArgumentException(
                QStringLiteral("Notificacao nao admite espera ou confirmacao."));
        }
        TPedidoNotificacao pedido;
        pedido.Tipo = tipo;
        pedido.Chave = chave;
        pedido.Titulo = titulo;
        pedido.Texto = mensagem;
        pedido.DuracaoMs = duracaoMs;
        // Without an active theme the light one is sent.
        pedido.Tema = E().Tema.Ativo ? E().Tema : TTemaMensagem::Claro();
        // Shown before it is recorded, so a notification whose display throws leaves no history
        // entry.
        Janelas().Notificar(pedido);
        RegistrarHistorico(tipo, titulo + kCrLf + mensagem, 0, 0);
    });
}
void TMensagemControl::NotificarSucesso(const QString& titulo, const QString& mensagem,
                                        std::uint32_t duracaoMs) {
    Notificar(TTipoMensagem::tmSucesso, titulo, mensagem, duracaoMs);
}
void TMensagemControl::NotificarAviso(const QString& titulo, const QString& mensagem,
                                      std::uint32_t duracaoMs) {
    Notificar(TTipoMensagem::tmAviso, titulo, mensagem, duracaoMs);
}
void TMensagemControl::FecharNotificacoes() {
    NaPrincipal([] { Janelas().FecharNotificacoes(); });
}

// --- waits ---------------------------------------------------------------------------

TIdEspera TMensagemControl::IniciarEspera(const QString& mensagem, int progresso, int total,
                                          bool bloquear) {
    return IniciarEsperaInterna(mensagem, progresso, total, false, bloquear);
}
TIdEspera TMensagemControl::IniciarEsperaCancelavel(const QString& mensagem, int progresso,
                                                    int total, bool bloquear) {
    return IniciarEsperaInterna(mensagem, progresso, total, true, bloquear);
}

void TMensagemControl::AtualizarEspera(TIdEspera id, const QString& mensagem, int progresso,
                                       int total) {
    NaPrincipal([&] {
        const int i = IndiceEspera(id);
        if (i < 0) {
            return;
        }
        TEsperaOperacao& w = E().Esperas[i];
        w.Mensagem = mensagem;
        w.Progresso = progresso;
        w.Total = total;
        // An older wait only stores its new values; they appear once the newer ones finish.
        if (i == E().Esperas.size() - 1) {
            try {
                ReexibirEspera();
            } catch (...) {
                // A wait that cannot be shown is dropped, so later calls with its identifier do
                // nothing.
                E().Esperas.removeAt(i);
                RestaurarEspera();
                throw;
            }
        }
    });
}

void TMensagemControl::AtualizarEtapa(TIdEspera id, const QString& etapa, const QString& mensagem,
                                      int progresso, int total) {
    NaPrincipal([&] {
        const int i = IndiceEspera(id);
        if (i < 0) {
            return;
        }
        // Stored before AtualizarEspera, whose single redraw then already includes the step name.
        E().Esperas[i].Etapa = etapa;
        AtualizarEspera(id, mensagem, progresso, total);
    });
}

void TMensagemControl::AtualizarProgressoEtapa(TIdEspera id, const QString& etapa,
                                               const QString& mensagem, int progressoEtapa,
                                               int totalEtapa, int progressoGeral, int totalGeral) {
    // Checked outside NaPrincipal, so bad totals raise in the calling thread, even for an unknown
    // identifier.
    if (totalEtapa < 1 || totalGeral < 1) {
        throw EArgumentException(QStringLiteral("Informe os totais positivos da etapa e geral."));
    }
    NaPrincipal([&] {
        const int i = IndiceEspera(id);
        if (i < 0) {
            return;
        }
        E().Esperas[i].ProgressoEtapa = progressoEtapa;
        E().Esperas[i].TotalEtapa = totalEtapa;
        AtualizarEtapa(id, etapa, mensagem, progressoGeral, totalGeral);
    });
}

void TMensagemControl::ConcluirEspera(TIdEspera id) {
    NaPrincipal([&] {
        const int i = IndiceEspera(id);
        if (i < 0) {
            return;
        }
        // Worked out before the removal, which changes the size. Finishing an older wait leaves
        // the screen as it is.
        const bool ultima = i == E().Esperas.size() - 1;
        E().Esperas.removeAt(i);
        if (ultima) {
            RestaurarEspera();
        }
    });
}

void TMensagemControl::SolicitarCancelamento(TIdEspera id) {
    NaPrincipal([&] {
        const int i = IndiceEspera(id);
        if (i < 0 || !E().Esperas[i].Cancelavel) {
            return;
        }
        // Redrawn when on screen, so that the window receives the mark too.
        E().Esperas[i].Cancelamento = true;
        if (i == E().Esperas.size() - 1) {
            ReexibirEspera();
        }
    });
}

bool TMensagemControl::CancelamentoSolicitado(TIdEspera id) {
    bool solicitado = false;
    NaPrincipal([&] {
        const int i = IndiceEspera(id);
        solicitado = i >= 0 && E().Esperas[i].Cancelamento;
    });
    return solicitado;
}

void TMensagemControl::ShowAguardar(const QString& mensagem, int progresso, int total) {
    NaPrincipal([&] {
        // Identified waits take precedence: the older call is dropped without an error while one
        // of them is running.
        if (!E().Esperas.isEmpty()) {
            return;
        }
        TEstadoEspera s;
        s.Mensagem = mensagem;
        s.Progresso = progresso;
        s.Total = total;
        s.Bloquear = true;
        s.Contexto = TextoContexto();
        s.IntervaloMs = E().IntervaloProgressoMs;
        MostrarEspera(s);
    });
}
void TMensagemControl::ShowAguardar(const QString& mensagem, const QVariantList& parametros,
                                    int progresso, int total) {
    ShowAguardar(Formatar(mensagem, parametros), progresso, total);
}
void TMensagemControl::FecharAguardar() {
    NaPrincipal([] {
        // The window is shared, so an older-style close must not take away the wait of a running
        // operation.
        if (E().Esperas.isEmpty()) {
            DestruirJanelaEspera();
        }
    });
}
QList<TMensagemControl::TEsperaOperacao> TMensagemControl::Esperas() {
    QList<TEsperaOperacao> lista;
    // Hands out a copy, and goes round NaPrincipal, so neither the callback guard nor its
    // termination check applies here.
    ExecutarNaThreadPrincipal([&] { lista = E().Esperas; });
    return lista;
}

}  // namespace framework
