#pragma once

namespace framework {

class TRegistroComandos;
struct TServicosPrincipal;

// Makes the users' screens available to the main window: the list "TfrmUsuarioManutencao"
// for the menu and the first administrator's registration of the initial-user check.
void RegistrarUsuarios(TRegistroComandos& Comandos, TServicosPrincipal& Servicos);

}  // namespace framework
