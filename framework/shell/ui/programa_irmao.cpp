/*
 * Finds a program in a given folder by its Windows name and starts it there. The folder listing
 * and the name match are separate steps, so one listing can serve several lookups;
 * IniciarProgramaIrmao chains both and launches the result.
 */
#include "framework/shell/ui/programa_irmao.h"

#include "platform/os/launcher.h"

#include <QDir>
#include <QFileInfo>

namespace framework {

QFileInfoList ProgramasDaPasta(const QString& pasta) {
    // QDir takes an empty path as the current directory, so this stops a search in the wrong
    // place.
    if (pasta.isEmpty()) {
        return {};
    }
    return QDir(pasta).entryInfoList(QDir::Files | QDir::Executable, QDir::Name);
}

QString LocalizarProgramaIrmao(const QFileInfoList& programas, const QString& arquivo) {
    const QString nome = QFileInfo(arquivo).fileName();
    // A path such as "../x" has the file name "x", differs from it and is refused.
    if (nome.isEmpty() || nome != arquivo) {
        return {};  // a bare file name only: nothing may point outside the folder
    }
    QString semExtensao = nome;
    // "SCALELOAD.EXE" becomes "SCALELOAD", which matches a file "scaleload" when case is ignored.
    if (semExtensao.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive)) {
        semExtensao.chop(4);
    }
    QString achado;
    for (const QFileInfo& info : programas) {
        const QString candidato = info.fileName();
        // The Linux name (without ".exe") is preferred over a copy of the Windows name.
        if (candidato.compare(semExtensao, Qt::CaseInsensitive) == 0) {
            return info.absoluteFilePath();
        }
        // The first match with the extension is kept, but the loop goes on, since the preferred
        // name may still follow.
        if (achado.isEmpty() && candidato.compare(nome, Qt::CaseInsensitive) == 0) {
            achado = info.absoluteFilePath();
        }
    }
    return achado;
}

QString LocalizarProgramaIrmao(const QString& pasta, const QString& arquivo) {
    return LocalizarProgramaIrmao(ProgramasDaPasta(pasta), arquivo);
}

bool IniciarProgramaIrmao(const QString& pasta, const QString& arquivo,
                          const QStringList& argumentos) {
    const QString programa = LocalizarProgramaIrmao(pasta, arquivo);
    if (programa.isEmpty()) {
        return false;
    }
    platform::os::LaunchPlan plano;
    plano.program = programa;
    plano.arguments = argumentos;
    plano.workingFolder = QFileInfo(programa).absolutePath();
    return platform::os::Launch(plano);
}

}  // namespace framework
