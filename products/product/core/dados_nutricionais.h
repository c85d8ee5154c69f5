#pragma once

#include "platform/base/currency.h"

#include <QString>
#include <QVariant>
#include <array>

namespace products {

// The fields of a product's nutrition table, in the order of their columns.
enum class TCampoNutricional {
    ntPorcao,
    ntUnidadePorcao,
    ntParteInteira,
    ntParteDecimal,
    ntMedidaCaseira,
    ntEnergia,
    ntCarboidrato,
    ntProteina,
    ntGorduraTotal,
    ntGorduraSaturada,
    ntGorduraTrans,
    ntFibra,
    ntSodio,
    ntObservacao,
};
inline constexpr int kCamposNutricionais = 14;

enum class TTipoCampoNutricional { tcInteiro, tcValor, tcTexto };

// The column of TB_PRODUTO_NUTRICIONAL and the type a field is written with.
const char* ColunaNutricional(TCampoNutricional Campo);
TTipoCampoNutricional TipoCampoNutricional(TCampoNutricional Campo);

// One value per field (a null variant: no value). Values are kept in their field's type:
// int, Currency or QString.
using TDadosNutricionais = std::array<QVariant, kCamposNutricionais>;

struct TRegistroNutricional {
    bool Existe = false;
    TDadosNutricionais Dados;
};

// The thirteen numbers at 0 and the observation null.
TRegistroNutricional RegistroNutricionalVazio();

// The value converted to its field's type (null stays null; an unreadable number is null).
QVariant NormalizarValorNutricional(TCampoNutricional Campo, const QVariant& Valor);
// Both null, or equal in the field's type.
bool ValoresNutricionaisIguais(TCampoNutricional Campo, const QVariant& A, const QVariant& B);

// The daily values of a 2,000 kcal diet, on exact decimals (a null value counts as 0).
struct TValoresDiarios {
    platform::base::Currency EnergiaKJ;
    platform::base::Currency Energia;
    platform::base::Currency Carboidrato;
    platform::base::Currency Proteina;
    platform::base::Currency GorduraTotal;
    platform::base::Currency GorduraSaturada;
    platform::base::Currency Fibra;
    platform::base::Currency Sodio;
};
TValoresDiarios CalcularValoresDiarios(const TDadosNutricionais& Dados);

}  // namespace products
