#pragma once

#include "platform/base/currency.h"

class QWidget;

namespace platform::db {
class Query;
}

namespace framework {
class TRegistroComandos;
}

namespace finance {

struct TBaixaEmbutida;
struct TBaixaTituloReceber;

// The settlement window of one receivable title of the receivables list ("RECEBER", the
// receipt offered under "btnFinReceber"), shown by Exibir and confirmed by its own Confirmar.
TBaixaEmbutida CriarBaixaReceber(QWidget* Dono, const TBaixaTituloReceber& Baixa);

// The amount due today (the updated total) of the current row of the receivables view: what
// the bank-slip emission charges.
platform::base::Currency ValorAtualizadoBoleto(const platform::db::Query& Titulo);

// Makes the finance screens available to the main menu under the class names the menu map
// holds.
void RegistrarTelasFinanceiro(framework::TRegistroComandos& Comandos);

}  // namespace finance
