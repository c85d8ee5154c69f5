// One QApplication for every window test of the tax executable (offscreen unless the
// environment names a platform).
#include <gtest/gtest.h>
#include <QApplication>

namespace {

class TAmbienteQt : public ::testing::Environment {
public:
    void SetUp() override {
        if (QApplication::instance())
            return;
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char nome[] = "tax_tests";
        static char* argv[] = {nome, nullptr};
        app_ = new QApplication(argc, argv);
    }
    void TearDown() override {
        delete app_;
        app_ = nullptr;
    }

private:
    QApplication* app_ = nullptr;
};

const auto* const kAmbiente = ::testing::AddGlobalTestEnvironment(new TAmbienteQt);

}  // namespace
