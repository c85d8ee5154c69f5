// One QApplication for every window test of the tax executable (offscreen unless the
// environment names a platform).
#include "testsupport/qt/ambiente_qt.h"

namespace {

const auto* const kAmbiente =
    ::testing::AddGlobalTestEnvironment(new testsupport::AmbienteQt("tax_tests"));

}  // namespace
