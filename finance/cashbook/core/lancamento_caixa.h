#pragma once

#include "platform/base/currency.h"

#include <QDateTime>
#include <QString>
#include <cstdint>

namespace finance {

// One entry of the cash book (a row of TBCAIXA): "C" money in, "D" money out; the value is
// positive and only the date of Emissao is stored.
struct TLancamentoCaixa {
    std::int64_t Codigo = 0;  // CXA_IDCAIXA, 0 while new
    QString Tipo;             // CXA_TIPO
    std::int32_t Natureza = 0;
    QDateTime Emissao;
    platform::base::Currency Valor;
    QString Historico;
};

// A new entry: a credit dated today.
TLancamentoCaixa CriarLancamentoCaixa();

}  // namespace finance
