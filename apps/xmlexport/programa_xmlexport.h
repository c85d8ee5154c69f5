#pragma once

#include <functional>

namespace tools::xmlexport {
class TfrmPrincipal;
}

namespace xmlexport {

// Runs the exporter: the application, the settings and formats, the message service's
// windows, the road's passes and the main window with the export run's side. Preparar, when
// given, adjusts the window once it is shown (the test-only process program); the shipped
// program passes none. The process's exit code.
int ExecutarXmlexport(int argc, char** argv,
                      const std::function<void(tools::xmlexport::TfrmPrincipal&)>& Preparar = {});

}  // namespace xmlexport
