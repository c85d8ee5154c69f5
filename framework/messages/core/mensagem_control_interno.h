#pragma once

// What the files of the message service share: its state, the guard around the callers'
// functions, the history entry and the wait window's teardown. Internal to this folder.

#include <QMap>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

#include "framework/messages/core/execucao_principal.h"
#include "framework/messages/core/mensagem_control.h"

namespace framework::mensagem_controle {

inline const QString kCrLf = QStringLiteral("\r\n");

struct TEstadoServico {
    TTemaMensagem Tema;
    QString Operador;
    std::uint32_t IntervaloProgressoMs = 0;
    std::unique_ptr<THistoricoMensagens> Historico;
    std::unique_ptr<QMap<QString, bool>> Preferencias;
    QList<TMensagemControl::TEsperaOperacao> Esperas;
    TIdEspera UltimoIdEspera = 0;
    bool JanelaEspera = false;  // the wait window is on screen
    int ProfundidadeModal = 0;
    bool EmCallback = false;
    std::function<void(const TRegistroMensagem&)> AoRegistrarHistorico;
    std::function<QString(const QString&)> AoPrepararDiagnostico;
    std::function<QString()> AoObterCabecalhoDiagnostico;
    std::function<QString()> AoObterContexto;
    std::function<bool(const QString&)> AoConsultarPreferencia;
    std::function<void(const QString&, bool)> AoGravarPreferencia;
    std::function<std::uint64_t()> Relogio;
    std::shared_ptr<IExibidorMensagens> Exibidor;
};

TEstadoServico& E();
IExibidorMensagens& Janelas();
void VerificarCallback();

// Runs a caller-supplied function with the guard set; the guard is cleared even when it
// raises.
template <typename F>
auto ComGuarda(F&& funcao) {
    struct TLimpar {
        ~TLimpar() { E().EmCallback = false; }
    } limpar;
    E().EmCallback = true;
    return funcao();
}

// The main-thread part of an operation: guard first, nothing while terminating.
template <typename F>
void NaPrincipal(F&& funcao) {
    ExecutarNaThreadPrincipal([&] {
        VerificarCallback();
        if (AplicacaoTerminando()) {
            return;
        }
        funcao();
    });
}

void RegistrarHistorico(TTipoMensagem tipo, const QString& texto, TModalResult resposta,
                        std::uint64_t duracaoMs);

// The wait window: closed, or shown again with the last wait's state after a dialog.
void DestruirJanelaEspera();
void RestaurarEspera();

}  // namespace framework::mensagem_controle
