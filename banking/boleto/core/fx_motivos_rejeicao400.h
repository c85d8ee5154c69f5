#pragma once

#include <QString>

#include "banking/boleto/core/fx_tipo_ocorrencia.h"

namespace banking {

// The rejection reasons of the CNAB 400 returns of Banco Original and Banco Industrial do
// Brasil, which publish the same lists: for a refused write-off, instruction or entry, the
// reason's text ("05 - ..."), looked up by number or by its letters; a code without a text
// gives "NN - Outros motivos" with the whole code. Any other kind has no reason texts.
QString MotivoRejeicao400(TFxTipoOcorrencia tipo, const QString& codigo);

}  // namespace banking
