// The Qt application of analytics_tests (offscreen), for every test that shows a window.
#include "testsupport/qt/ambiente_qt.h"

namespace {

const auto* const kAmbiente =
    ::testing::AddGlobalTestEnvironment(new testsupport::AmbienteQt("analytics_tests"));

}  // namespace
