#pragma once

namespace framework {

struct TServicosPrincipal;
class TRegistroComandos;

// Gives the main window the framework's own screens: the company registration (first start,
// tab and settings-centre editor, with the CNAE search), the accountant, the users (first
// administrator and their list), the settings centre, the about window and the IBPT table
// check. Screens of other subsystems are registered by their own modules.
void MontarServicosShell(TServicosPrincipal& Servicos, TRegistroComandos& Comandos);

}  // namespace framework
