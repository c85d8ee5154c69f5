#pragma once

class QProcess;

namespace testsupport {

// A child that a test starts keeps none of the test's open files past its exec. An X server
// or program left running by a killed test would otherwise hold the embedded engine's lock
// file of the test and stop every later embedded database on the machine.
void SemArquivosHerdados(QProcess& processo);

}  // namespace testsupport
