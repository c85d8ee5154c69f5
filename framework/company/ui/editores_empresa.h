#pragma once

namespace framework {

class TRegistroEditoresConfiguracao;

// Makes the company and accountant editors available to the settings centre.
void RegistrarEditoresEmpresa(TRegistroEditoresConfiguracao& registro);

}  // namespace framework
