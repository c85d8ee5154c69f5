#pragma once

#include <QString>
#include <span>

#include "banking/boleto/core/fx_tipo_ocorrencia.h"
#include "banking/cnab/core/tabela_codigos.h"

namespace banking {

// The reason texts of the CNAB 400 occurrences that HSBC and Banco do Nordeste share (one
// table per occurrence kind, the codes each bank lists): the bank's wording where it is
// carried here, "NN - Motivo NN" for a code listed without it, and "NN - Outros Motivos" for a
// code the kind's table does not list or a kind without a table.
QString MotivoCnab400Padrao(TFxTipoOcorrencia tipo, int codigo);
// The reasons of a refused change of other data and the fee reasons of that table, which the
// Bradesco layout words alike in part.
std::span<const CodigoTexto> MotivosAlteracaoRejeitadaCnab400();
std::span<const CodigoTexto> MotivosTarifasCnab400();

}  // namespace banking
