#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <memory>
#include <mutex>

namespace dfe {

// The authorities that the certificate of a document received from outside must chain to: the
// ICP-Brasil bundle shipped in the program folder (a file is taken only while its SHA-256 is
// the one its "certificados.csv" lists, so that an edited copy adds no authority) and every
// certificate of a folder the user may add (PEM or DER, .pem, .crt or .cer). The folders are
// read once, at the first check after they change.
class TConfiancaCertificados {
public:
    TConfiancaCertificados();
    ~TConfiancaCertificados();
    TConfiancaCertificados(const TConfiancaCertificados&) = delete;
    TConfiancaCertificados& operator=(const TConfiancaCertificados&) = delete;

    // "ICP-Brasil" in the program's folder.
    static QString PastaICPBrasilPadrao();
    QString PastaICPBrasil() const;
    void SetPastaICPBrasil(const QString& pasta);
    QString PastaAdicional() const;
    void SetPastaAdicional(const QString& pasta);

    // Certificates taken from the folders, and the files passed over with the reason of each.
    int Quantidade() const;
    QStringList Recusados() const;

    // Whether the signing certificate (DER) is one the issuer could have signed with: its
    // ICP-Brasil holder document is the issuer's (a CNPJ by its 8-digit root, as the tax
    // authority compares it; a CPF whole), it was valid at the document's time (now when not
    // given) and it chains to a trusted authority at that time. False with the failed check
    // named in motivo.
    bool Verificar(const QByteArray& der, const QString& documentoEmissor, const QDateTime& momento,
                   QString& motivo) const;

private:
    struct Dados;
    void CarregarSeNecessario() const;
    mutable std::mutex m_;
    std::unique_ptr<Dados> d_;
};

}  // namespace dfe
