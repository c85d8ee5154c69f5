/*
 * Stands in for the message windows by recording each request and answering at once, without
 * waiting for a user. Dialogs and inputs draw on two separate queues, filled beforehand and
 * consumed from the front, so answers must be scripted in the order the code under test will ask.
 * Wait window, notifications and copies are only recorded.
 */
#include "framework/testing/exibidor_teste.h"

#include <exception>

namespace framework {

void TExibidorTeste::ResponderDialogo(TModalResult resultado, bool naoMostrarNovamente) {
    respostas_.push_back({resultado, naoMostrarNovamente});
}

void TExibidorTeste::DigitarEntrada(const QString& valor, int indice) {
    tentativas_.push_back({false, valor, indice});
}

void TExibidorTeste::CancelarEntrada() {
    // Ends just one input; attempts queued after it remain for the next.
    tentativas_.push_back({true, {}, -1});
}

TModalResult TExibidorTeste::ExibirDialogo(const TPedidoDialogo& pedido) {
    Dialogos.append(pedido);
    TModalResult resultado = 0;
    bool naoMostrar = false;
    // The callback takes precedence and leaves the scripted answers in the queue.
    if (AoExibirDialogo) {
        resultado = AoExibirDialogo(pedido);
    } else if (!respostas_.empty()) {
        resultado = respostas_.front().Resultado;
        naoMostrar = respostas_.front().NaoMostrar;
        respostas_.pop_front();
    } else {
        resultado = ResultadoPadrao(pedido);
    }
    // Only mrOk stores the preference, and it stores false unless a scripted answer said
    // otherwise.
    if (resultado == mrOk && pedido.AoPreferencia) {
        pedido.AoPreferencia(naoMostrar);
    }
    // Added after answering: if the callback opens a second dialog, Dialogos lists the outer one
    // first but Respostas the inner one.
    Respostas.append(resultado);
    return resultado;
}

TRespostaEntrada TExibidorTeste::ExibirEntrada(const TPedidoEntrada& pedido) {
    Entradas.append(pedido);
    // With "abc" and "12" queued and a validator that takes only numbers, "abc" leaves an error
    // and "12" is returned with mrOk.
    while (!tentativas_.empty()) {
        const TTentativa t = tentativas_.front();
        tentativas_.pop_front();
        if (t.Cancelar) {
            return {mrCancel, {}, -1};
        }
        QString erro;
        bool valido = false;
        try {
            valido = pedido.Configuracao.ValidarValor(t.Valor, t.Indice, erro);
        } catch (const std::exception& e) {
            // A validator that throws counts as a refusal, and its text is recorded like any other
            // error.
            erro = QString::fromUtf8(e.what());
        }
        if (valido) {
            return {mrOk, t.Valor, t.Indice};
        }
        ErrosEntrada.append(erro);
    }
    return {mrCancel, {}, -1};
}

void TExibidorTeste::ExibirEspera(const TEstadoEspera& estado) {
    EsperasExibidas.append(estado);
    EsperaVisivel = true;
}

void TExibidorTeste::DestruirEspera() {
    ++DestruicoesEspera;
    EsperaVisivel = false;
}

void TExibidorTeste::Notificar(const TPedidoNotificacao& pedido) {
    Notificacoes.append(pedido);
}

void TExibidorTeste::FecharNotificacoes() {
    ++FechamentosNotificacoes;
}

void TExibidorTeste::CopiarTexto(const QString& texto) {
    Copias.append(texto);
}

}  // namespace framework
