#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

namespace tools::xmlexport {

// The record of every XML file an export run writes, so that the folder, the ZIP and its
// published copy can each be checked file by file. Each entry keeps the path as written, the
// byte length and the SHA-256 of the bytes written (byte order mark included); the key is the
// lower-cased absolute path, so that two documents whose files differ only in letter case are
// refused. Every failure raises EExportadorXML.
class TManifestoXML {
public:
    TManifestoXML() = default;
    TManifestoXML(const TManifestoXML&) = delete;
    TManifestoXML& operator=(const TManifestoXML&) = delete;

    int Quantidade() const { return int(FArquivos.size()); }

    // Writes the XML (UTF-8 with byte order mark, replacing a file of that name), reads it
    // back and records it.
    void Gravar(const QString& caminho, const QString& xml);
    // The export folder before compression: at least `minimo` entries, as many *.xml files in
    // the folder tree as entries, each file as written.
    void Conferir(const QString& pasta, int minimo) const;
    // The ZIP against the manifest and the files in the folder, entry by entry.
    void ConferirZIP(const QString& arquivoZip, const QString& pasta) const;
    // Checks the ZIP, copies it beside the destination, checks the copy and renames it over
    // the destination; an existing archive there is replaced only by the verified copy.
    void PublicarZIP(const QString& origem, const QString& destino, const QString& pasta) const;

private:
    struct TArquivo {
        QString chave;    // lower-cased absolute path
        QString caminho;  // absolute path as written
        qint64 tamanho;
        QByteArray sha256;
    };
    QList<TArquivo> FArquivos;  // in the order written
    QHash<QString, int> FIndice;
};

}  // namespace tools::xmlexport
