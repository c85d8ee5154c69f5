/*
 * Holds the consignment rules that need no database: defaults for new records, totals, and the
 * checks made before a save. GravarCondicional is the way in for saving: it validates, compares
 * the dates, and only then calls the repository, so a rejected draft never reaches storage.
 */
#include "sales/consignments/core/condicional.h"

#include "framework/messages/core/tipos_mensagem.h"

namespace sales {

using platform::base::Currency;
namespace msg = mensagens_condicional;

TRascunhoCondicional NovoCondicional(int Vendedor, const QDateTime& Agora) {
    TRascunhoCondicional r;
    r.Vendedor = Vendedor;
    r.Cadastro = Agora;
    r.Validade = Agora.addDays(7);
    return r;
}

TItemCondicional NovoItemCondicional() {
    TItemCondicional i;
    i.Unidade = QStringLiteral("UN");
    i.Quantidade = Currency::FromInt(1);
    i.TipoDesconto = QStringLiteral("V");
    return i;
}

Currency TotalItemCondicional(const TItemCondicional& Item) {
    // The product is rounded once (ties to even); the discount has four decimals already.
    return Item.Preco * Item.Quantidade - Item.Desconto;
}

Currency TotalCondicional(const TRascunhoCondicional& Rascunho) {
    Currency total;
    // Items are skipped whole when returned: kept items of 25 and 5 beside a returned one of 1000
    // give 30.
    for (const TItemCondicional& i : Rascunho.Itens)
        if (!i.Devolvido)
            total += TotalItemCondicional(i);
    return total;
}

QString ValidarCondicional(const TRascunhoCondicional& Rascunho) {
    const QString nl = QStringLiteral("\r\n");
    QString r;
    if (Rascunho.Cliente < 1)
        r += nl + QStringLiteral("Cliente");
    if (Rascunho.Vendedor < 1)
        r += nl + QStringLiteral("Vendedor");
    if (!Rascunho.Cadastro.isValid())
        r += nl + QStringLiteral("Data de cadastro");
    if (!Rascunho.Validade.isValid())
        r += nl + QStringLiteral("Validade");
    if (Rascunho.Itens.isEmpty())
        r += nl + QStringLiteral("Itens da Condicional");
    return r;
}

int GravarCondicional(IRepositorioCondicional& Repositorio, const TRascunhoCondicional& Original,
                      const TRascunhoCondicional& Rascunho, int Usuario) {
    // Missing data is reported first, so the date comparison below runs only on two valid dates.
    const QString faltando = ValidarCondicional(Rascunho);
    if (!faltando.isEmpty())
        throw framework::EArgumentException(msg::kPreencha + faltando);
    // Only a strictly later entry is refused; a return-by date equal to the entry passes.
    if (Rascunho.Cadastro > Rascunho.Validade)
        throw framework::EArgumentException(msg::kDatas);
    return Repositorio.Gravar(Original, Rascunho, Usuario);
}

}  // namespace sales
