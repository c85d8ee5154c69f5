/*
 * Describes the nutrition fields in one table and converts, compares and evaluates their values by
 * it. A field's enum position picks its row, and the row's type steers the conversion in
 * NormalizarValorNutricional. The comparison and the daily-value calculation both pass raw
 * variants through that conversion first, so they accept values that are not yet in their field's
 * type.
 */
#include "products/product/core/dados_nutricionais.h"

namespace products {

using platform::base::Currency;

namespace {

struct TDefinicaoCampo {
    const char* Coluna;
    TTipoCampoNutricional Tipo;
};

// Indexed by int(TCampoNutricional), so rows must stay in the enum's order. A row left out still
// compiles: the last entry would get a null column name and type tcInteiro.
constexpr TDefinicaoCampo kCampos[kCamposNutricionais] = {
    {"NUTR_PORCAO", TTipoCampoNutricional::tcInteiro},
    {"NUTR_PORCAO_UN", TTipoCampoNutricional::tcInteiro},
    {"NUTR_PART_INTEIRA", TTipoCampoNutricional::tcInteiro},
    {"NUTR_PART_DECIMAL", TTipoCampoNutricional::tcInteiro},
    {"NUTR_MED_CASEIRA", TTipoCampoNutricional::tcInteiro},
    {"NUTR_VALOR_ENERGETICO", TTipoCampoNutricional::tcInteiro},
    {"NUTR_CARBOIDRATO", TTipoCampoNutricional::tcValor},
    {"NUTR_PROTEINA", TTipoCampoNutricional::tcValor},
    {"NUTR_GORDURA_TOTAL", TTipoCampoNutricional::tcValor},
    {"NUTR_GORDURA_SATURADA", TTipoCampoNutricional::tcValor},
    {"NUTR_GORDURA_TRANS", TTipoCampoNutricional::tcValor},
    {"NUTR_FIBRA", TTipoCampoNutricional::tcValor},
    {"NUTR_SODIO", TTipoCampoNutricional::tcValor},
    {"NUTR_OBS", TTipoCampoNutricional::tcTexto},
};

Currency ValorOuZero(const TDadosNutricionais& Dados, TCampoNutricional Campo) {
    // Normalizing first leaves three outcomes for a numeric field: null, Currency or int. Energy
    // is an int field, so it takes the last return.
    const QVariant v = NormalizarValorNutricional(Campo, Dados[int(Campo)]);
    if (v.isNull())
        return {};
    if (v.userType() == qMetaTypeId<Currency>())
        return v.value<Currency>();
    return Currency::FromInt(v.toLongLong());
}

// Valor × 100 ÷ Referencia, exact to four decimals.
Currency Percentual(Currency Valor, std::int64_t Referencia) {
    return Valor * std::int64_t(100) / Referencia;
}

}  // namespace

const char* ColunaNutricional(TCampoNutricional Campo) {
    return kCampos[int(Campo)].Coluna;
}

TTipoCampoNutricional TipoCampoNutricional(TCampoNutricional Campo) {
    return kCampos[int(Campo)].Tipo;
}

TRegistroNutricional RegistroNutricionalVazio() {
    TRegistroNutricional r;
    // The text field matches neither branch and keeps its default variant, which is null.
    for (int i = 0; i < kCamposNutricionais; ++i) {
        const auto campo = TCampoNutricional(i);
        if (TipoCampoNutricional(campo) == TTipoCampoNutricional::tcInteiro)
            r.Dados[i] = 0;
        else if (TipoCampoNutricional(campo) == TTipoCampoNutricional::tcValor)
            r.Dados[i] = QVariant::fromValue(Currency());
    }
    return r;
}

QVariant NormalizarValorNutricional(TCampoNutricional Campo, const QVariant& Valor) {
    if (Valor.isNull() || !Valor.isValid())
        return {};
    switch (TipoCampoNutricional(Campo)) {
        case TTipoCampoNutricional::tcInteiro: {
            // A Currency is rounded to whole units before the scale is divided out: 2.5 becomes 3,
            // where plain division would cut it to 2.
            if (Valor.userType() == qMetaTypeId<Currency>())
                return int(Valor.value<Currency>().RoundHalfAwayFromZero(0).Raw() /
                           Currency::kScale);
            bool ok = false;
            const qlonglong n = Valor.toLongLong(&ok);
            return ok ? QVariant(int(n)) : QVariant();
        }
        case TTipoCampoNutricional::tcValor: {
            if (Valor.userType() == qMetaTypeId<Currency>())
                return Valor;
            // Integers convert directly; other types go through their text, and text that Currency
            // cannot parse gives null.
            if (Valor.typeId() == QMetaType::Int || Valor.typeId() == QMetaType::LongLong)
                return QVariant::fromValue(Currency::FromInt(Valor.toLongLong()));
            const auto c = Currency::Parse(Valor.toString());
            return c ? QVariant::fromValue(*c) : QVariant();
        }
        case TTipoCampoNutricional::tcTexto:
            return Valor.toString();
    }
    return {};
}

bool ValoresNutricionaisIguais(TCampoNutricional Campo, const QVariant& A, const QVariant& B) {
    const QVariant a = NormalizarValorNutricional(Campo, A);
    const QVariant b = NormalizarValorNutricional(Campo, B);
    // Null equals only null, so an empty field and a 0 count as different. The values are compared
    // after conversion: for an integer field, int 5 and Currency 5.0000 are equal.
    if (a.isNull() || b.isNull())
        return a.isNull() && b.isNull();
    if (TipoCampoNutricional(Campo) == TTipoCampoNutricional::tcValor)
        return a.value<Currency>() == b.value<Currency>();
    return a == b;
}

TValoresDiarios CalcularValoresDiarios(const TDadosNutricionais& Dados) {
    using C = TCampoNutricional;
    TValoresDiarios r;
    const Currency energia = ValorOuZero(Dados, C::ntEnergia);
    // The factor is parsed from text to stay an exact decimal, which a double 4.2 is not. An
    // energy of 2000 gives 8400 kJ here and 100 % on the next line.
    r.EnergiaKJ = energia * *Currency::Parse(QStringLiteral("4.2"));
    r.Energia = Percentual(energia, 2000);
    r.Carboidrato = Percentual(ValorOuZero(Dados, C::ntCarboidrato), 300);
    r.Proteina = Percentual(ValorOuZero(Dados, C::ntProteina), 75);
    r.GorduraTotal = Percentual(ValorOuZero(Dados, C::ntGorduraTotal), 55);
    r.GorduraSaturada = Percentual(ValorOuZero(Dados, C::ntGorduraSaturada), 22);
    r.Fibra = Percentual(ValorOuZero(Dados, C::ntFibra), 25);
    // Each divisor is the amount that makes 100 %: a sodium value of 600 gives 600 × 100 ÷ 2400 =
    // 25.
    r.Sodio = Percentual(ValorOuZero(Dados, C::ntSodio), 2400);
    return r;
}

}  // namespace products
