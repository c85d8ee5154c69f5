/*
 * Checks the required fields of an active table and gathers the problems into one exception, which
 * also carries the name of the first failing field. Modo and each field's tag decide how strictly
 * numbers are judged.
 */
#include "framework/cadastro/store/campos_obrigatorios_dataset.h"

namespace framework {

using platform::db::FieldType;

namespace {

bool Texto(FieldType t) {
    return t == FieldType::Char || t == FieldType::VarChar || t == FieldType::TextBlob;
}

bool Numero(FieldType t) {
    return t == FieldType::SmallInt || t == FieldType::Integer || t == FieldType::BigInt ||
           t == FieldType::Numeric || t == FieldType::Float || t == FieldType::Double;
}

// Currency is a custom type that QVariant does not convert to double by itself, so it is unwrapped
// first.
double ComoNumero(const QVariant& v) {
    if (v.metaType() == QMetaType::fromType<platform::base::Currency>())
        return v.value<platform::base::Currency>().ToDouble();
    return v.toDouble();
}

}  // namespace

void ValidarCamposObrigatoriosDataset(const platform::db::MemoryTable& Dataset, int Modo) {
    if (!Dataset.Active())
        return;
    QString linhas;
    QString primeiro;
    for (int i = 0; i < Dataset.FieldCount(); ++i) {
        const auto& f = Dataset.FieldDef(i);
        if (!f.required)
            continue;
        if (Modo == 2 && (f.readOnly || f.autoIncrement))
            continue;
        const QVariant v = Dataset.Value(f.name);
        QString problema;
        // Null is refused for numbers too, even where the mode or tag waives the value check
        // below.
        if (v.isNull() || (Texto(f.type) && v.toString().trimmed().isEmpty())) {
            problema = QString::fromUtf8("preenchimento obrigatório");
        } else if (Numero(f.type) && Modo != 2 && f.tag != 1) {
            // Modo 1 refuses only zero, so -5 passes. Otherwise tag 2 accepts 0 but not -1, and
            // other fields need more than zero. Modo 2 and tag 1 skip this step.
            const double n = ComoNumero(v);
            if (Modo == 1) {
                if (n == 0)
                    problema = QString::fromUtf8("informe um valor diferente de zero");
            } else if (f.tag == 2) {
                if (n < 0)
                    problema = QString::fromUtf8("informe um valor maior ou igual a zero");
            } else if (n <= 0) {
                problema = QString::fromUtf8("informe um valor maior que zero");
            }
        }
        if (problema.isEmpty())
            continue;
        if (primeiro.isEmpty())
            primeiro = f.name;
        linhas += QString::fromUtf8("\r\n• ") + f.Label() + QString::fromUtf8(" — ") + problema;
    }
    if (!linhas.isEmpty())
        throw ECamposObrigatorios(
            QString::fromUtf8("Preencha ou corrija os campos obrigatórios:\r\n") + linhas,
            primeiro);
}

}  // namespace framework
