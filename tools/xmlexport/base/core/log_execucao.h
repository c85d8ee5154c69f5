#pragma once

#include <QString>
#include <QtGlobal>
#include <functional>

namespace tools::xmlexport {

// The execution log of the exporter: one UTF-8 file per execution, one time-stamped line per
// text line with the process id, the execution id and a marker word, secrets redacted
// (OcultarSegredos). The file is held with an exclusive lock, so that no other process writes
// into it. Lines under the bulk markers ANALISE_PROTOCOLO, ANALISE_VALORES and DECISAO reach
// the file at most once a second; every other line at once. Every function is safe from any
// thread. A file that cannot be started raises EExportadorXML with
// "Nao foi possivel gravar o log em <folder>: <reason>"; a later write that fails raises
// EExportadorXML with the file's error.

// MRL_EXPORTADOR_LOG when set and not empty, else the folder "LOG" beside the program.
QString PastaLog();

// Starts a new file with a new execution id (even when one is open) whose head line carries
// the message; returns the execution id.
QString NovaExecucaoLog(const QString& mensagem);

// The execution id and the full path of the current file; both start a file when none is
// open or when PastaLog changed.
QString IdExecucaoLog();
QString ArquivoLog();

// Appends the text under the marker, one file line per text line (an empty text gives one
// empty line).
void RegistrarLog(const QString& marcador, const QString& texto);

// The SEFAZ reply summarised for the key and the environment index (0 production,
// 1 homologation) under SEFAZ_RETORNO: cStat, xMotivo, nProt, chNFe and dhRecbto as found.
void RegistrarRetornoSefaz(const QString& chave, const QString& retorno, int ambiente);

// RegistrarLog under FIM.
void FinalizarLog(const QString& texto);

// Writes out what is buffered and closes the file; the execution goes on, and the next write
// opens the file again (re-created with a CONTINUACAO line when it was removed meanwhile).
// The same happens by itself at program end.
void FecharLog();

// How many times the buffer was handed to the file on the flush rule since the process
// started (the head of a new file and a full buffer not counted).
qint64 DescargasLog();

// The millisecond clock of the flush rule; an empty function restores the system's
// monotonic clock. For tests and measurements.
void DefinirRelogioLog(std::function<qint64()> relogio);

}  // namespace tools::xmlexport
