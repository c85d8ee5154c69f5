#pragma once

#include "framework/startup/store/dtm_conn.h"
#include "platform/base/currency.h"

#include <QList>
#include <QString>

namespace sales {

// One product asked for by open orders: its stock, the quantity ordered and what remains.
struct TLinhaPedidoEstoque {
    int Codigo = 0;
    QString Descricao;
    platform::base::Currency ValorUnitario;
    QString Marca;
    platform::base::Currency Estoque;
    platform::base::Currency QuantidadePedida;
    platform::base::Currency Disponivel;
};

// The company header and the lines of the report of products with open orders.
struct TDadosRelatorioPedidoEstoque {
    QString RazaoSocial, Endereco, Numero, Complemento;
    QList<TLinhaPedidoEstoque> Linhas;
};

class IConsultaRelatorioPedidoEstoque {
public:
    virtual ~IConsultaRelatorioPedidoEstoque() = default;
    virtual void Consultar(TDadosRelatorioPedidoEstoque& Dados) = 0;
};

// The company row (DbError "Empresa não encontrada para o cabeçalho do relatório." without
// it) and every row of VW_PEDIDO_EST_DISPONIVEL, on a connection of its own.
class TConsultaRelatorioPedidoEstoqueFireDAC : public IConsultaRelatorioPedidoEstoque {
public:
    explicit TConsultaRelatorioPedidoEstoqueFireDAC(
        const QString& Definicao = framework::kDefinicaoConexao);
    void Consultar(TDadosRelatorioPedidoEstoque& Dados) override;

private:
    QString definicao_;
};

}  // namespace sales
