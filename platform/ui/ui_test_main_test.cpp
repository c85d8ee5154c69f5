// Test environment of the widget layer: the tests' shared Qt application.
#include <gtest/gtest.h>

#include "testsupport/qt/ambiente_qt.h"

namespace {

const auto* const kAmbiente =
    ::testing::AddGlobalTestEnvironment(new testsupport::AmbienteQt("platform_ui_tests"));

}  // namespace
