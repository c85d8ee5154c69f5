#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <deque>
#include <functional>

#include "framework/messages/core/exibidor_mensagens.h"

namespace framework {

// Windows of the message service for tests and headless runs: records every call and
// answers from a script. Dialogs answer with the next scripted result, else with their
// default button; an answer 1 of a dialog offering "Nao mostrar novamente" stores the
// scripted state of the box. Inputs try the scripted values in turn through the same
// validation the input window runs (errors are recorded in ErrosEntrada) and cancel when
// the script runs out.
class TExibidorTeste : public IExibidorMensagens {
public:
    struct TTentativa {
        bool Cancelar = false;
        QString Valor;
        int Indice = -1;
    };

    void ResponderDialogo(TModalResult resultado, bool naoMostrarNovamente = false);
    void DigitarEntrada(const QString& valor, int indice = -1);
    void CancelarEntrada();

    // When set, answers every dialog instead of the script (it may run the pedido's actions).
    std::function<TModalResult(const TPedidoDialogo&)> AoExibirDialogo;

    // What was asked.
    QList<TPedidoDialogo> Dialogos;
    QList<TModalResult> Respostas;
    QList<TPedidoEntrada> Entradas;
    QStringList ErrosEntrada;
    QList<TEstadoEspera> EsperasExibidas;  // every display of the wait window
    int DestruicoesEspera = 0;
    bool EsperaVisivel = false;
    QList<TPedidoNotificacao> Notificacoes;
    int FechamentosNotificacoes = 0;
    QStringList Copias;
    QString Rotina;
    QPointer<QObject> Dono;

    TModalResult ExibirDialogo(const TPedidoDialogo& pedido) override;
    TRespostaEntrada ExibirEntrada(const TPedidoEntrada& pedido) override;
    void ExibirEspera(const TEstadoEspera& estado) override;
    void DestruirEspera() override;
    void Notificar(const TPedidoNotificacao& pedido) override;
    void FecharNotificacoes() override;
    void CopiarTexto(const QString& texto) override;
    QObject* FormularioDono() override { return Dono.data(); }
    QString RotinaAtiva() override { return Rotina; }

private:
    struct TResposta {
        TModalResult Resultado = 0;
        bool NaoMostrar = false;
    };
    std::deque<TResposta> respostas_;
    std::deque<TTentativa> tentativas_;
};

}  // namespace framework
