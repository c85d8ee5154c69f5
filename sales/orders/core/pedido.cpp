/*
 * Creates order records, works out their totals and discounts in decimal arithmetic, and checks an
 * order before it is saved. The functions keep no state and work only on the records passed in.
 * TotalItemPedido subtracts the stored Desconto and ignores the typed rate, so after a change of
 * rate, type, quantity or price the caller must first store the result of DescontoItemPedido in
 * the item. GravarPedido hands an order to the repository only when ValidarPedido finds nothing
 * missing.
 */
#include "sales/orders/core/pedido.h"

#include "framework/messages/core/tipos_mensagem.h"

#include <stdexcept>

namespace sales {

using platform::base::Currency;

TDadosPedido NovoPedido(int Vendedor, const QDateTime& Cadastro) {
    TDadosPedido p;
    p.Vendedor = Vendedor;
    p.Cadastro = Cadastro;
    return p;
}

TItemPedido NovoItemPedido() {
    TItemPedido i;
    i.Quantidade = Currency::FromInt(1);
    i.Unidade = QStringLiteral("UN ");
    i.TipoDesconto = QStringLiteral("V");
    return i;
}

Currency TotalItemPedido(const TItemPedido& Item) {
    // The product is exact to four decimals after its one half-to-even rounding; the discount
    // already has four decimals, so the difference needs no second rounding.
    return Item.ValorUnitario * Item.Quantidade - Item.Desconto;
}

Currency TotalPedido(const TDadosPedido& Pedido) {
    Currency total;
    for (const TItemPedido& i : Pedido.Itens)
        if (!i.Cancelado)
            total += TotalItemPedido(i);
    return total;
}

Currency DescontoPercentualItem(Currency Quantidade, Currency ValorUnitario, Currency Taxa) {
    // Each raw value counts ten-thousandths: the exact product has twelve decimals, and the
    // percentage (/100) in hundredths is that product over 10^12, cut toward zero.
    __int128 produto = 0;
    // For 3 x 3.33 at 10 the raw values 30000, 33300 and 100000 multiply to 99900000000000.
    // Dividing by 10^12 cuts that to 99 hundredths, and times 100 it becomes raw 9900, or 0.99.
    if (__builtin_mul_overflow(static_cast<__int128>(Quantidade.Raw()),
                               static_cast<__int128>(ValorUnitario.Raw()), &produto) ||
        __builtin_mul_overflow(produto, static_cast<__int128>(Taxa.Raw()), &produto))
        throw std::overflow_error("Currency: discount out of range");
    const __int128 centavos = produto / static_cast<__int128>(1000000000000LL);
    const __int128 raw = centavos * 100;
    // The range is checked before the cast, which would otherwise silently drop the upper bits.
    if (raw > INT64_MAX || raw < INT64_MIN)
        throw std::overflow_error("Currency: discount out of range");
    return Currency::FromRaw(static_cast<qint64>(raw));
}

Currency DescontoItemPedido(const TItemPedido& Item) {
    // A "V" rate is the discount of the whole item and is not multiplied by the quantity. Every
    // other type, an empty one included, is taken as a percentage.
    if (Item.TipoDesconto == QLatin1String("V"))
        return Item.TaxaDesconto;
    return DescontoPercentualItem(Item.Quantidade, Item.ValorUnitario, Item.TaxaDesconto);
}

QString ValidarPedido(const TDadosPedido& Pedido) {
    const QString nl = QStringLiteral("\r\n");
    QString r;
    if (Pedido.Cliente < 1)
        r += nl + QStringLiteral("Cliente");
    if (Pedido.Vendedor < 1)
        r += nl + QStringLiteral("Vendedor");
    if (!Pedido.Cadastro.isValid())
        r += nl + QStringLiteral("Data de cadastro");
    if (Pedido.Itens.isEmpty())
        r += nl + QStringLiteral("Itens do pedido");
    // Cancelled items are checked like the rest. The number shown is the position in the list
    // counted from 1, not the item's Codigo.
    for (int n = 0; n < Pedido.Itens.size(); ++n) {
        const TItemPedido& i = Pedido.Itens[n];
        if (i.Produto < 1)
            r += nl + QStringLiteral("Item %1: produto").arg(n + 1);
        if (i.Unidade.trimmed().isEmpty())
            r += nl + QStringLiteral("Item %1: unidade").arg(n + 1);
        if (i.Quantidade <= Currency())
            r += nl + QStringLiteral("Item %1: quantidade").arg(n + 1);
    }
    return r;
}

int GravarPedido(IRepositorioPedido& Repositorio, const TDadosPedido& Original,
                 const TDadosPedido& Pedido) {
    const QString faltando = ValidarPedido(Pedido);
    if (!faltando.isEmpty())
        throw framework::EArgumentException(kConfiraDadosPedido + faltando);
    return Repositorio.Gravar(Original, Pedido);
}

}  // namespace sales
