#pragma once

#include "platform/base/erro.h"
#include "serviceorders/workshop/core/rascunho_os_mecanica.h"

namespace serviceorders {

// The commit of a workshop order's include or edit was sent and its answer was lost.
class EInclusaoOSMecanicaIndeterminada : public platform::base::EErro {
public:
    using EErro::EErro;
};

class IRepositorioInclusaoOSMecanica {
public:
    virtual ~IRepositorioInclusaoOSMecanica() = default;
    virtual int Incluir(const TRascunhoOSMecanica& Dados, bool SupervisorConfirmado) = 0;
};

class IRepositorioEdicaoOSMecanica {
public:
    virtual ~IRepositorioEdicaoOSMecanica() = default;
    virtual void Editar(const TRascunhoOSMecanica& Original, const TRascunhoOSMecanica& Dados,
                        bool SupervisorConfirmado) = 0;
};

// The insert right and the required fields (framework::EArgumentException), then the include.
int IncluirOSMecanica(IRepositorioInclusaoOSMecanica& Repositorio, const TRascunhoOSMecanica& Dados,
                      bool Permitido, bool SupervisorConfirmado);
// The edit right, an open stored order of the same number, the required fields, then the edit.
void EditarOSMecanica(IRepositorioEdicaoOSMecanica& Repositorio,
                      const TRascunhoOSMecanica& Original, const TRascunhoOSMecanica& Dados,
                      bool Permitido, bool SupervisorConfirmado);

}  // namespace serviceorders
