#pragma once
// efdcontrib's run: the single-instance guard, the connection from config.ini beside the program,
// then the window. The shipped program runs it as it is; the test build of the first-day journey
// hands over the window before it shows.

#include <functional>

namespace tools::efdcontrib {
class TfrmPrincipal;
}

namespace efdcontrib {

int ExecutarEfdContrib(int argc, char** argv,
                       const std::function<void(tools::efdcontrib::TfrmPrincipal&)>& preparar = {});

}  // namespace efdcontrib
