#pragma once

#include <QString>
#include <span>

#include "banking/boleto/core/fx_tipo_ocorrencia.h"
#include "banking/cnab/core/tabela_codigos.h"

namespace banking {

// A bank's own wording of a reason that the shared table words otherwise.
struct MotivoProprio {
    TFxTipoOcorrencia tipo;
    int codigo;
    const char* texto;
};

// The reason texts of the CNAB 400 occurrences that BICBANCO and Uniprime take from the
// Bradesco layout (one table per occurrence kind, unaccented where the bank writes so); a bank's
// own wordings in `proprios` come first. "NN - Outros Motivos" for a code the kind's table does
// not list or a kind without a table.
// The reasons of a rejected change of other data as the Bradesco/SICOOB and Unicred RS layouts
// list them: fewer codes than the shared table, in the same words.
std::span<const CodigoTexto> MotivosAlteracaoRejeitadaResumida400();
// The reasons of a refused entry with their codes in front ("07-Agencia..."), as BOCOM BBM lists
// them; Unicred RS words part of them alike.
std::span<const CodigoTexto> MotivosRegistroRecusadoNumerados400();
// The shared reason table of an occurrence kind; empty for a kind without one.
std::span<const CodigoTexto> MotivosBradesco400(TFxTipoOcorrencia tipo);
QString MotivoBradesco400(TFxTipoOcorrencia tipo, int codigo,
                          std::span<const MotivoProprio> proprios = {});

}  // namespace banking
