/*
 * Links a memory table's current row to the title calculations: the row is read into a title, its
 * interest, discounts and total are worked out, and the results go back into the same row.
 */
#include "finance/receivables/store/linha_titulo_receber.h"

#include "finance/receivables/core/calculos_titulo.h"
#include "finance/receivables/store/titulos_receber.h"
#include "platform/base/currency.h"
#include "platform/db/memory_table.h"

namespace finance {

using platform::base::Currency;

TTituloReceber LerTituloReceber(const platform::db::MemoryTable& T) {
    return LerTituloReceber([&T](const QString& Nome) {
        const int i = T.FieldIndex(Nome);
        // An absent column or no current row reads as null, so a table holding only some of the
        // columns can still be read.
        return i < 0 || T.RecNo() < 0 ? QVariant() : T.ValueAt(T.RecNo(), i);
    });
}

void CalcularCamposTituloReceber(platform::db::MemoryTable& Tabela) {
    const TCamposCalculadosTitulo c = CalcularCamposTituloReceber(LerTituloReceber(Tabela));
    const auto valor = [](const std::optional<Currency>& v) {
        return v ? QVariant::fromValue(*v) : QVariant();
    };
    Tabela.SetValue(QStringLiteral("calc_VlrJuros"), valor(c.Juros));
    Tabela.SetValue(QStringLiteral("calc_VlrDescontos"), valor(c.Descontos));
    Tabela.SetValue(QStringLiteral("calc_VlrTotal"), valor(c.Total));
}

}  // namespace finance
