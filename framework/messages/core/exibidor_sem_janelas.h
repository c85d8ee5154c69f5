#pragma once

#include "framework/messages/core/exibidor_mensagens.h"

namespace framework {

// The message service's windows when a program has none installed (headless runs): every
// dialog answers with its default button, every input is cancelled and the rest shows nothing.
class TExibidorSemJanelas : public IExibidorMensagens {
public:
    TModalResult ExibirDialogo(const TPedidoDialogo& pedido) override;
    TRespostaEntrada ExibirEntrada(const TPedidoEntrada& pedido) override;
    void ExibirEspera(const TEstadoEspera&) override {}
    void DestruirEspera() override {}
    void Notificar(const TPedidoNotificacao&) override {}
    void FecharNotificacoes() override {}
    void CopiarTexto(const QString&) override {}
    QObject* FormularioDono() override { return nullptr; }
    QString RotinaAtiva() override { return {}; }
};

}  // namespace framework
