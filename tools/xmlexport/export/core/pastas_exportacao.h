#pragma once

#include <QString>
#include <QStringList>
#include <QUuid>

namespace tools::xmlexport {

// The folder tree of one export run under the user's temporary folder, named by the run's
// GUID in its braced form: the root "MRL_DIR_<guid>" with the six sub-folders of the
// archive, the denied NFC-e folder beside NFCE (created by the manifest when one is written)
// and the temporary ZIP "MRL_<guid>.zip". The root holds the company's fiscal XML in a shared
// folder, so it is created for its owner only (0700). Failures raise EExportadorXML with the
// system's error.
class TPastasExportacao {
public:
    // `temporaria` is the user's temporary folder (PastaTemporaria).
    TPastasExportacao(const QString& temporaria, const QUuid& guid);

    const QString& Raiz() const { return raiz_; }
    const QString& NFS() const { return nfs_; }
    const QString& NFCe() const { return nfce_; }
    const QString& NFCeCanceladas() const { return nfceCanceladas_; }
    const QString& NFEntrada() const { return nfEntrada_; }
    const QString& NFCeInutilizacoes() const { return nfceInutilizacoes_; }
    const QString& NFeCanceladas() const { return nfeCanceladas_; }
    const QString& NFCeDenegadas() const { return nfceDenegadas_; }
    const QString& ZipTemporario() const { return zipTemporario_; }

    // The six sub-folders, in the order above.
    QStringList SubPastas() const;

    // Before the writers: an existing sub-folder is emptied and removed (a file that cannot
    // be deleted, or a folder inside it, stops the run); then the root (owner only; an
    // existing one must be a real folder of this user) and the six sub-folders are created.
    void Preparar() const;

    // After publishing: the temporary ZIP deleted, every sub-folder (the denied one when
    // present) emptied and removed, then the root.
    void Limpar() const;

private:
    QString raiz_, nfs_, nfce_, nfceCanceladas_, nfEntrada_, nfceInutilizacoes_, nfeCanceladas_,
        nfceDenegadas_, zipTemporario_;
};

}  // namespace tools::xmlexport
