#pragma once

#include <functional>

namespace framework {
struct TProgramaPrincipal;
struct TServicosPrincipal;
class TRegistroComandos;
}  // namespace framework

namespace backoffice {

// Runs the back-office program: the framework's start-up (splash, login, main window, exit
// steps) with the screens of every domain folder, registered through their registration
// functions, and the session modules created after the login in this order: NF-e, bank slips,
// NFS-e. Preparar, when given, adjusts the program sequence before it runs (the test-only
// capture program); the shipped program passes none. The process's exit code.
// The main window's services and screens: the framework's own and those of every domain
// folder, as the program registers them.
void MontarTelas(framework::TServicosPrincipal& servicos, framework::TRegistroComandos& comandos);

int ExecutarBackoffice(int argc, char** argv,
                       const std::function<void(framework::TProgramaPrincipal&)>& Preparar = {});

}  // namespace backoffice
