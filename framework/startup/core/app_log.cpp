/*
 * Sends log lines to the process-wide writer. The four public functions differ only in level, and
 * Registrar puts the prefix in front of the text for all of them.
 */
#include "framework/startup/core/app_log.h"

#include "framework/startup/core/app_info.h"
#include "framework/startup/core/config_ini.h"
#include "platform/log/log_writer.h"

namespace framework {

namespace {

void Registrar(platform::log::Level nivel, const QString& texto) {
    platform::log::LogWriter::Global().Write(nivel, PrefixoLog() + QLatin1Char(' ') + texto);
}

}  // namespace

void RegistrarLogDepuracao(const QString& texto) {
    // Tested first, so with the setting off no line is built and the writer is not called.
    if (ConfigINI().Debug()) {
        Registrar(platform::log::Level::Debug, texto);
    }
}

void RegistrarLogInfo(const QString& texto) {
    Registrar(platform::log::Level::Info, texto);
}

void RegistrarLogAviso(const QString& texto) {
    Registrar(platform::log::Level::Warning, texto);
}

void RegistrarLogErro(const QString& texto) {
    Registrar(platform::log::Level::Error, texto);
}

}  // namespace framework
