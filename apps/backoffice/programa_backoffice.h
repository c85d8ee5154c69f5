#pragma once

#include <functional>

namespace framework {
struct TProgramaPrincipal;
}

namespace backoffice {

// Runs the back-office program: the framework's start-up (splash, login, main window, exit
// steps) with the screens of every domain folder, registered through their registration
// functions, and the session modules created after the login in this order: NF-e, bank slips,
// NFS-e. Preparar, when given, adjusts the program sequence before it runs (the test-only
// capture program); the shipped program passes none. The process's exit code.
int ExecutarBackoffice(int argc, char** argv,
                       const std::function<void(framework::TProgramaPrincipal&)>& Preparar = {});

}  // namespace backoffice
