/*
 * Holds the test process's one QApplication together with the argc and argv that it refers to for
 * its whole life.
 */
#include "testsupport/qt/ambiente_qt.h"

#include <cstring>

namespace testsupport {

AmbienteQt::AmbienteQt(const char* nome, TCriar criar) : criar_(std::move(criar)) {
    // Copies at most 63 characters, so the zeroed last byte still ends the string.
    std::strncpy(nome_, nome, sizeof nome_ - 1);
}

void AmbienteQt::SetUp() {
    if (QApplication::instance()) {
        return;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    app_ = criar_ ? criar_(argc_, argv_) : std::make_unique<QApplication>(argc_, argv_);
}

void AmbienteQt::TearDown() {
    app_.reset();
}

}  // namespace testsupport
