#pragma once

#include "platform/base/date_time.h"
#include "platform/db/memory_table.h"

#include <QString>

namespace serviceorders {

// The date a period of the workshop list applies to.
enum class TCampoDataOSMecanica { Entrada, Cadastro, Entrega, Fechamento };

// The criterion of the workshop list. A criterion is active when its value is set: Ordem > 0,
// Cliente > 0, a Requisicao or Placa not empty, both Inicio and Fim above 0.
struct TFiltroManutencaoOSMecanica {
    int Ordem = 0;
    int Cliente = 0;
    QString Requisicao;
    QString Placa;
    TCampoDataOSMecanica CampoData = TCampoDataOSMecanica::Entrada;
    platform::base::TDateTime Inicio = 0;
    platform::base::TDateTime Fim = 0;
};

// The list of VW_OSMECANICA under the active criteria (each a fixed condition with its value
// bound): the number, the customer, the requisition exactly, the plate without "-" as the
// order stores it, the date column from the start day through the whole end day. ENDERECO
// and CARRO join their pieces with a missing piece as empty. Every row is read into Destino
// on a connection of its own.
void ConsultarManutencaoOSMecanica(const QString& Definicao,
                                   const TFiltroManutencaoOSMecanica& Filtro,
                                   platform::db::MemoryTable& Destino);

}  // namespace serviceorders
