/*
 * Converts numeric column values to Currency and writes them as two-decimal text into companion
 * columns of an in-memory list. The missing companion columns are added first, then each record is
 * filled in.
 */
#include "tax/tipotributacao/store/valores_lista.h"

namespace tax {

platform::base::Currency MoedaDe(const QVariant& Valor) {
    using platform::base::Currency;
    if (Valor.isNull() || !Valor.isValid())
        return Currency();
    if (Valor.metaType() == QMetaType::fromType<Currency>())
        return Valor.value<Currency>();
    // Rounds instead of truncating, so a double just under its decimal value keeps its last raw
    // unit.
    return Currency::FromRaw(qRound64(Valor.toDouble() * Currency::kScale));
}

void AdicionarTextosPercentuais(platform::db::MemoryTable& Lista, const QStringList& Campos) {
    for (const QString& campo : Campos) {
        if (Lista.FieldIndex(campo + "_TEXTO") < 0) {
            platform::db::MemoryField f;
            f.name = campo + "_TEXTO";
            Lista.AddField(f);
        }
    }
    for (int i = 0; i < Lista.RecordCount(); ++i) {
        Lista.MoveTo(i);
        for (const QString& campo : Campos) {
            const QVariant v = Lista.Value(campo);
            // NULL stays NULL here, because MoedaDe would turn it into a zero.
            Lista.SetValue(campo + "_TEXTO", v.isNull() ? QVariant() : MoedaDe(v).ToString(2));
        }
    }
    Lista.First();
}

}  // namespace tax
