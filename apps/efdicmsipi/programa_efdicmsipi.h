#pragma once
// efdicmsipi's run: the single-instance guard, the connection from config.ini beside the program,
// then the window. The shipped program runs it as it is; the test build of the first-day journey
// hands over the window before it shows.

#include <functional>

namespace tools::efdicmsipi {
class TfrmPrincipal;
}

namespace efdicmsipi {

int ExecutarEfdIcmsIpi(int argc, char** argv,
                       const std::function<void(tools::efdicmsipi::TfrmPrincipal&)>& preparar = {});

}  // namespace efdicmsipi
