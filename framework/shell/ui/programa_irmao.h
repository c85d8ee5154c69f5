#pragma once

#include <QFileInfoList>
#include <QString>
#include <QStringList>

namespace framework {

// The programs that ship beside backoffice keep their Windows names in the menu
// ("SCALELOAD.EXE"); on Linux the file is "scaleload" or keeps that name. The lookup compares
// names without regard to case and takes only executable files of the folder itself.
// Empty when none is found.
QString LocalizarProgramaIrmao(const QString& pasta, const QString& arquivo);
// The same look-up over a listing taken once with ProgramasDaPasta (several programs checked
// against one folder).
QFileInfoList ProgramasDaPasta(const QString& pasta);
QString LocalizarProgramaIrmao(const QFileInfoList& programas, const QString& arquivo);

// Starts the program found in the folder, from that folder, with the arguments one by one
// (no shell), without waiting. False when it is missing or could not start.
bool IniciarProgramaIrmao(const QString& pasta, const QString& arquivo,
                          const QStringList& argumentos = {});

}  // namespace framework
