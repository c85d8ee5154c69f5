/*
 * Supplies the version texts, folders and machine facts of the running program. The date version
 * comes from the executable's modification time, and VersaoAplicativo returns that same text. The
 * log prefix prefers the file version given at build time and falls back to the date version when
 * there is none.
 */
#include "framework/startup/core/app_info.h"

#include <QFileInfo>
#include <QStringList>

#include "platform/os/host_info.h"
#include "platform/os/program_info.h"

namespace framework {

std::optional<TVersaoArquivo> VersaoArquivoPrograma() {
#ifdef BO_VERSAO_ARQUIVO
    // Only four whole numbers, none negative, make a version: "1.2.3" and "1.2.x.4" both give
    // nullopt.
    const QStringList partes = QStringLiteral(BO_VERSAO_ARQUIVO).split(QLatin1Char('.'));
    if (partes.size() == 4) {
        int numeros[4];
        for (int i = 0; i < 4; ++i) {
            bool ok = false;
            numeros[i] = partes[i].toInt(&ok);
            if (!ok || numeros[i] < 0) {
                return std::nullopt;
            }
        }
        return TVersaoArquivo{numeros[0], numeros[1], numeros[2], numeros[3]};
    }
#endif
    return std::nullopt;
}

QString TextoVersaoData(const QDateTime& momento) {
    if (!momento.isValid()) {
        return {};
    }
    // The last group is the milliseconds, so the hour, minute and second do not appear in the
    // text.
    return momento.toString(QStringLiteral("yyyy.MM.dd.zzz"));
}

QString DataExecutavel() {
    const QString exe = platform::os::ExecutablePath();
    if (exe.isEmpty()) {
        return {};
    }
    const QFileInfo info(exe);
    return info.exists() ? TextoVersaoData(info.lastModified()) : QString();
}

QString VersaoAplicativo() {
    return DataExecutavel();
}

QString PastaPrograma() {
    return platform::os::ProgramFolder();
}

QString PastaLog() {
    // No separator is added, so this relies on PastaPrograma ending in '/'.
    return PastaPrograma() + QStringLiteral("LOG/");
}

QString PrefixoLogPara(const std::optional<TVersaoArquivo>& versao, const QString& versaoData) {
    const QString texto = versao ? QStringLiteral("%1.%2.%3.%4")
                                       .arg(versao->Principal)
                                       .arg(versao->Secundaria)
                                       .arg(versao->Revisao)
                                       .arg(versao->Compilacao)
                                 : versaoData;
    // The width pads but does not cut: "2024.05.31.125" has 14 characters and gets six blanks in
    // front, while a text over 20 lengthens the prefix.
    return QStringLiteral("[ %1 ]").arg(texto, 20);
}

// The initialisation of a local static is thread-safe in C++, so threads that log for the first
// time together share one result.
QString PrefixoLog() {
    // The executable does not change while it runs: the prefix is worked out once.
    static const QString prefixo = PrefixoLogPara(VersaoArquivoPrograma(), DataExecutavel());
    return prefixo;
}

QString NomeTerminal() {
    return platform::os::ComputerName();
}

QString EnderecoIPLocal() {
    return platform::os::FirstIPv4Address();
}

}  // namespace framework
