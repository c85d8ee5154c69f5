// Test environment of the framework tests: one application object of the programs' class
// under the offscreen platform (unless the environment chose another).
#include "framework/messages/ui/exibidor_qt.h"
#include "testsupport/qt/ambiente_qt.h"

namespace {

const auto* const kAmbiente = ::testing::AddGlobalTestEnvironment(
    new testsupport::AmbienteQt("framework_tests", [](int& argc, char** argv) {
        return std::make_unique<framework::TAplicacaoMensagens>(argc, argv);
    }));

}  // namespace
