#pragma once

#include <QDate>
#include <QString>

namespace tools::xmlexport {

struct TInfoInut;

// The export archive's folders below the run's temporary folder (the ZIP's top level).
extern const char* const kPastaNFS;                // issued NF-e
extern const char* const kPastaNFCe;               // NFC-e sold
extern const char* const kPastaNFCeCanceladas;     // cancelled NFC-e and their events
extern const char* const kPastaNFCeDenegadas;      // denied NFC-e, created on demand
extern const char* const kPastaNFCeInutilizacoes;  // model-65 inutilizações
extern const char* const kPastaNFeCanceladas;      // cancelled NF-e and their events
extern const char* const kPastaNFEntrada;          // closed purchase entries

// The file names of the archive. Every part comes from the database or a stored document, so
// each is checked before it becomes a name: a key must have the access-key shape, else
// EExportadorXML "Chave invalida para nome de arquivo: <key>"; numbers are non-negative
// integers written zero-padded to at least the layout's width (longer values keep every digit).

// "<key>-procNFe.xml": issued NF-e, cancelled NF-e and purchase entries.
QString NomeArquivoNFe(const QString& chave);
// "<key>-procNFe-Cancelamento.xml": the cancellation event of a cancelled NF-e.
QString NomeArquivoCancelamentoNFe(const QString& chave);
// "ECF<eee>_NFCE<nnnnnn>_SERIE<ss>_<key>-procNFCe.xml": an NFC-e sold; the cancelled one has
// "#CANCELADA#_" in front.
QString NomeArquivoNFCe(qint64 ecf, qint64 numero, qint64 serie, const QString& chave);
QString NomeArquivoNFCeCancelada(qint64 ecf, qint64 numero, qint64 serie, const QString& chave);
// "<key>-procNFCe.xml": a denied NFC-e.
QString NomeArquivoNFCeDenegada(const QString& chave);
// "<key>-evento-<n>.xml", n from 1: the stored cancellation events of a cancelled NFC-e.
QString NomeArquivoEventoNFCe(const QString& chave, int ordem);
// "<CNPJ>-<year>-<series>-<first>-<last>-procInutNFe.xml" from the validated inutilização
// (a CNPJ of 14 digits or upper-case letters, non-negative numbers); anything else fails with
// "Inutilizacao invalida para nome de arquivo: <CNPJ>".
QString NomeArquivoInutilizacao(const TInfoInut& inut);
QString NomeArquivoInutilizacao(const QString& cnpj, int ano, int serie, int inicial, int final);

// The name the file dialog offers for the archive: the company's CNPJ + "_XML_" + the
// period's ends as YYYYMMDD joined by "_" (the dialog adds the extension "zip").
QString NomeArquivoBackupPadrao(const QString& cnpj, const QDate& inicio, const QDate& fim);

// The folder joined with a single file or folder name; a name that is empty, ".", "..", holds
// a path separator or a NUL fails with "Nome de arquivo invalido para exportacao: <name>", so
// that a name from data never leaves its folder.
QString CaminhoNaPasta(const QString& pasta, const QString& nome);

}  // namespace tools::xmlexport
