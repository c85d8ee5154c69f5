#pragma once

#include "platform/base/currency.h"
#include "platform/base/erro.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <memory>

namespace sales {

// One grade line of an item: the quantity ordered in one colour/size grade.
struct TGradeItemPedido {
    qint64 Codigo = 0;  // TB_PRODUTO_GRADE.ID_GRADE
    int Produto = 0;
    platform::base::Currency Quantidade;
};

// One item of an order. Codigo is the item number within the order; 0 or negative for an
// item not numbered yet (the repository numbers it on save).
struct TItemPedido {
    int Codigo = 0;
    int Produto = 0;
    QString Unidade;
    QString Complemento;
    QString Imposto;
    QString TipoDesconto;  // "V" value, "P" percentage
    platform::base::Currency Quantidade;
    platform::base::Currency ValorUnitario;
    platform::base::Currency Desconto;  // discount value of the whole item
    platform::base::Currency Aliquota;
    platform::base::Currency TaxaDesconto;  // as typed: a value ("V") or a percentage ("P")
    bool Cancelado = false;
    QList<TGradeItemPedido> Grade;
};

// One sales order. Codigo 0: not stored yet; Terceiro 0 or less: no third party.
struct TDadosPedido {
    int Codigo = 0;
    int Cliente = 0;
    int Vendedor = 0;
    int Terceiro = 0;
    QDateTime Cadastro;
    QString Observacao;
    QList<TItemPedido> Itens;
};

// The longest note the editor accepts.
inline constexpr int kLimiteObservacaoPedido = 250;

// A new order of the seller entered at the moment given.
TDadosPedido NovoPedido(int Vendedor, const QDateTime& Cadastro);
// A new item: quantity 1, unit "UN " (three characters), discount by value.
TItemPedido NovoItemPedido();
// Unit price x quantity - discount, exact and rounded once to four decimals, ties to even.
platform::base::Currency TotalItemPedido(const TItemPedido& Item);
// The sum of the totals of the items not cancelled.
platform::base::Currency TotalPedido(const TDadosPedido& Pedido);
// The discount value of a percentage: quantity x unit price x rate / 100, computed exactly and
// cut (not rounded) to two decimals.
platform::base::Currency DescontoPercentualItem(platform::base::Currency Quantidade,
                                                platform::base::Currency ValorUnitario,
                                                platform::base::Currency Taxa);
// The item's discount value from its type and rate: the rate itself for "V", else the cut
// percentage of the gross value.
platform::base::Currency DescontoItemPedido(const TItemPedido& Item);

// The missing data, each line preceded by CR LF; empty when the order may be saved.
QString ValidarPedido(const TDadosPedido& Pedido);

// The heading of the missing-data list.
inline const QString kConfiraDadosPedido = QString::fromUtf8("Confira os dados do pedido:");

// The commit of a save failed: whether the order was stored is unknown.
class EGravacaoPedidoIndeterminada : public platform::base::EErro {
public:
    using EErro::EErro;
};

// Stores Pedido in one transaction, checking that the database still holds Original (the
// order as loaded); answers the order number (the new one for a new order).
class IRepositorioPedido {
public:
    virtual ~IRepositorioPedido() = default;
    virtual int Gravar(const TDadosPedido& Original, const TDadosPedido& Pedido) = 0;
};

// Validates Pedido (EArgumentException with the heading and the list) and saves it.
int GravarPedido(IRepositorioPedido& Repositorio, const TDadosPedido& Original,
                 const TDadosPedido& Pedido);

}  // namespace sales
