// The Qt application of nfse_tests (offscreen), for every test that shows a window.
#include "testsupport/qt/ambiente_qt.h"

namespace {

const auto* const kAmbiente =
    ::testing::AddGlobalTestEnvironment(new testsupport::AmbienteQt("nfse_tests"));

}  // namespace
