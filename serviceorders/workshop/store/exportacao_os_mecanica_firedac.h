#pragma once

#include "platform/base/erro.h"

#include <QString>

namespace serviceorders {

// The commit of a workshop order's export was sent and its answer was lost.
class EExportacaoOSIndeterminada : public platform::base::EErro {
public:
    using EErro::EErro;
};

// A workshop order into an open outgoing note of origin "OSOFICINA"; closed ("F"), no closing
// date.
void ExportarOSMecanica(const QString& Definicao, int Numero);

}  // namespace serviceorders
