#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <functional>
#include <memory>

namespace testsupport {

// The Qt application of a test executable that shows windows: created before the first test
// under the offscreen platform (unless QT_QPA_PLATFORM names another) and destroyed after the
// last. An executable registers it once, in one test file of its own:
//   const auto* const kAmbiente =
//       ::testing::AddGlobalTestEnvironment(new testsupport::AmbienteQt("x_tests"));
// Criar makes an application of another class (one that installs the message windows, say).
class AmbienteQt : public ::testing::Environment {
public:
    using TCriar = std::function<std::unique_ptr<QApplication>(int& argc, char** argv)>;

    explicit AmbienteQt(const char* nome, TCriar criar = {});
    void SetUp() override;
    void TearDown() override;

private:
    char nome_[64] = {};
    char* argv_[2] = {nome_, nullptr};
    int argc_ = 1;
    TCriar criar_;
    std::unique_ptr<QApplication> app_;
};

}  // namespace testsupport
