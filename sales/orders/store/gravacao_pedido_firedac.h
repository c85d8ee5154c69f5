#pragma once

#include "framework/startup/store/dtm_conn.h"
#include "sales/orders/core/pedido.h"

#include <functional>
#include <memory>

namespace sales {

// The order writer: one transaction on a transactional connection of its own (read committed,
// no wait). A stored order is locked and must be open; its header is updated only where it
// still holds the loaded values, and its stored items and grade lines, read once, must equal
// the loaded ones. Items are numbered, written, their grade lines replaced, and the loaded
// items left out of the save deleted. Any failure rolls everything back; a failed commit raises
// EGravacaoPedidoIndeterminada. Holds no state between calls.
class TRepositorioPedido : public IRepositorioPedido {
public:
    explicit TRepositorioPedido(const QString& Definicao = framework::kDefinicaoConexao);
    int Gravar(const TDadosPedido& Original, const TDadosPedido& Pedido) override;

private:
    QString definicao_;
};

std::shared_ptr<IRepositorioPedido> CriarRepositorioPedido(
    const QString& Definicao = framework::kDefinicaoConexao);

// A step run right before each commit of the order writer (none by default): the tests cut the
// server link there.
void DefinirAntesDeConfirmarPedido(std::function<void()> Passo);

}  // namespace sales
