#pragma once

#include <QString>
#include <QVariant>
#include <limits>
#include <utility>
#include <vector>

#include "platform/base/date_time.h"
#include "platform/base/erro.h"
#include "platform/base/exact_numeric.h"
#include "platform/db/fields_by_name.h"
#include "platform/db/query.h"
#include "tools/sped/efdicmsipi/store/dtm_conexao.h"
#include "tools/sped/txt/core/numero_opcional.h"

// The readings of the generation run: a row of a query by column name, and the conversions
// its stages share.
namespace tools::efdicmsipi::consulta {

using platform::base::Currency;
using platform::base::DateToTDateTime;
using platform::base::TDateTime;
using platform::db::Query;
using tools::sped::NumeroOpcional;

// The columns of the current row of a query. Each column is looked up by name once and then
// by its position: the large readings ask for some thirty columns of every row.
class Linha {
public:
    explicit Linha(const Query& q) : campos_(q) {}
    QString S(const char* c) const { return Campo(c).AsString(); }
    QString T(const char* c) const { return S(c).trimmed(); }
    bool Nulo(const char* c) const { return Campo(c).IsNull(); }
    Currency M(const char* c) const {
        const auto& f = Campo(c);
        return f.IsNull() ? Currency() : f.AsCurrency();
    }
    // Quantities and rates per unit: read as currency values (four decimals), kept as floats.
    double F(const char* c) const {
        const auto& f = Campo(c);
        return f.IsNull() ? 0.0 : Currency::FromDoubleBankers(f.AsFloat()).ToDouble();
    }
    NumeroOpcional V(const char* c) const {
        return Nulo(c) ? NumeroOpcional::Nulo() : NumeroOpcional(M(c));
    }
    int I(const char* c) const {
        const auto& f = Campo(c);
        switch (f.Type()) {
            case platform::db::FieldType::SmallInt:
            case platform::db::FieldType::Integer:
            case platform::db::FieldType::BigInt: {
                // As ValorParaInteiro reads the value's text: 0 when null or out of range.
                const qint64 v = f.AsLargeInt();
                return v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()
                           ? 0
                           : static_cast<int>(v);
            }
            default:
                return ValorParaInteiro(f.Value());
        }
    }
    QVariant Valor(const char* c) const { return Campo(c).Value(); }
    TDateTime D(const char* c) const {
        const auto& f = Campo(c);
        return f.IsNull() ? 0 : DateToTDateTime(f.AsDate());
    }

    // A column by name, looked up once.
    const platform::db::Field& Campo(const char* c) const { return campos_(c); }

private:
    platform::db::FieldsByName campos_;
};

// A text read as a whole number: the conversion error when it is none.
inline int Inteiro(const QString& texto) {
    bool ok = false;
    const int n = texto.trimmed().toInt(&ok);
    if (!ok) {
        throw platform::base::EErro(
            QStringLiteral("\"%1\" não é um valor inteiro válido").arg(texto));
    }
    return n;
}

// A text as a whole number, 0 when it is none.
inline int InteiroOuZero(const QString& texto) {
    bool ok = false;
    const int n = texto.trimmed().toInt(&ok);
    return ok ? n : 0;
}

// 1 for a marked flag, 0 otherwise.
inline int Flag(bool marcado) {
    return marcado ? 1 : 0;
}

}  // namespace tools::efdicmsipi::consulta
