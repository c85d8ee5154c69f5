#pragma once

#include <QString>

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

// What those layouts answer from the groups: the kind of a return code (other occurrences for a
// code neither group has); the code of a kind, two digits ("02" for a kind without one); the text
// of a kind ("Outras Ocorrências" for other occurrences, none for a kind without a code, never
// the text of another occurrence).
TFxTipoOcorrencia TipoOcorrenciaBradesco(TFxLayoutRemessa formato, int codigo);
QString CodigoOcorrenciaBradesco(TFxLayoutRemessa formato, TFxTipoOcorrencia tipo);
QString DescricaoOcorrenciaBradesco(TFxLayoutRemessa formato, TFxTipoOcorrencia tipo);

}  // namespace banking
