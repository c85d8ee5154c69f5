#pragma once
// fiscalexport's run: the launch check, the single-instance guard, the connection from
// config.ini beside the program, then the window. The shipped program runs it as it is; the
// test build of the first-day journey hands over the window before it shows.

#include <functional>

namespace tools::fiscalexport {
class TfrmPrincipal;
}

namespace fiscalexport {

int ExecutarFiscalexport(
    int argc, char** argv,
    const std::function<void(tools::fiscalexport::TfrmPrincipal&)>& preparar = {});

}  // namespace fiscalexport
