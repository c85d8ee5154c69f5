#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

namespace framework {

// The program's file version (major, minor, release, build). Linux executables carry no
// version resource; a build may give one with the compile definition
// BO_VERSAO_ARQUIVO="a.b.c.d".
struct TVersaoArquivo {
    int Principal = 0;
    int Secundaria = 0;
    int Revisao = 0;
    int Compilacao = 0;
};

std::optional<TVersaoArquivo> VersaoArquivoPrograma();

// The executable's last-modified moment as "YYYY.MM.DD.zzz"; empty when unreadable.
QString DataExecutavel();
QString VersaoAplicativo();  // the same text
// The text of a moment in that form ("2024.05.31.125").
QString TextoVersaoData(const QDateTime& momento);

// The folder of the running executable, and "LOG" below it, with a trailing '/'.
QString PastaPrograma();
QString PastaLog();

// "[ %20s ]": the file version "%d.%d.%d.%d" when there is one, else the date version,
// right-aligned in 20 characters.
QString PrefixoLog();
QString PrefixoLogPara(const std::optional<TVersaoArquivo>& versao, const QString& versaoData);

QString NomeTerminal();     // NomeComputador
QString EnderecoIPLocal();  // IPLocal: the first IPv4 address of a network interface

}  // namespace framework
