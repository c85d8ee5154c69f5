#pragma once

#include <QString>

namespace tools::xmlexport {

// The exporter's own store outside the database: base folder MRL_EXPORTADOR_DADOS when set
// and not empty, else "Morlan/xmlexport/Dados" under the user's local data folder, plus the
// kind ("Eventos", "Inutilizacoes") as a subfolder. Missing folders are created owner-only
// (0700): they hold the company's fiscal XML. A kind that is not a plain folder name, or a
// folder that cannot be created, raises EExportadorXML.
QString PastaDados(const QString& tipo);

// Creates the folder and every missing parent owner-only (0700); existing ones stay as they
// are. Raises EExportadorXML with the system's reason.
void CriarPastaPrivada(const QString& pasta);

// Writes the text (UTF-8 with byte order mark) as a whole or not at all: a temporary file
// beside the target (path + "{GUID}.tmp"), flushed to disk, renamed over the target, the
// folder flushed; the temporary file is removed in every case. A failure raises
// EExportadorXML with the system's reason and leaves the previous file untouched.
void GravarArquivoAtomico(const QString& caminho, const QString& texto);

// The cancellation-event XML of a key in the Eventos folder, as "<environment>-<key>.xml"
// (0 production, 1 homologation). An empty text stores nothing; a key that is not an access
// key or an environment other than 0 and 1 is refused with EExportadorXML.
void GravarEventoXML(const QString& chave, const QString& xml, int ambiente);
// The stored event XML; empty when there is none (or the key is no access key).
QString LerEventoXML(const QString& chave, int ambiente);

// True for the shape of an access key: 44 characters, positions 7 to 20 (the issuer's CNPJ)
// digits or upper-case letters, all others digits. No check digit is computed.
bool FormatoChaveAcesso(const QString& chave);

}  // namespace tools::xmlexport
