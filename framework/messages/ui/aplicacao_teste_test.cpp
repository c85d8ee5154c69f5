// Test environment of the framework tests: one application object of the programs' class
// under the offscreen platform (unless the environment chose another).
#include <gtest/gtest.h>

#include "framework/messages/ui/exibidor_qt.h"

namespace {

class TAmbienteAplicacao : public ::testing::Environment {
public:
    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
        }
        static int argc = 1;
        static char nome[] = "framework_tests";
        static char* argv[] = {nome, nullptr};
        app_ = new framework::TAplicacaoMensagens(argc, argv);
    }
    void TearDown() override {
        delete app_;
        app_ = nullptr;
    }

private:
    framework::TAplicacaoMensagens* app_ = nullptr;
};

const auto* const kAmbiente = ::testing::AddGlobalTestEnvironment(new TAmbienteAplicacao);

}  // namespace
