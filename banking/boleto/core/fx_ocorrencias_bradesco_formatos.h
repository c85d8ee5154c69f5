#pragma once

#include "banking/boleto/core/fx_tipo_ocorrencia.h"
#include "banking/boleto/core/fx_tipos.h"

namespace banking {

// One return occurrence of the Bradesco-form CNAB tables: its code, kind and text.
struct OcorrenciaBradesco {
    int codigo;
    TFxTipoOcorrencia tipo;
    const char* texto;
};

// The return occurrences that the cooperatives on Bradesco's form (Cresol, Sisprime) read: a
// group of each format (CNAB 240, CNAB 400) searched before the group both share. The row of a
// code, or of a kind (its first code); nullptr when neither group has it.
const OcorrenciaBradesco* OcorrenciaBradescoPorCodigo(TFxLayoutRemessa formato, int codigo);
const OcorrenciaBradesco* OcorrenciaBradescoPorTipo(TFxLayoutRemessa formato,
                                                    TFxTipoOcorrencia tipo);

}  // namespace banking
