#pragma once

#include <QString>

#include "platform/base/erro.h"
#include "transport/ciot/envio/core/envio_ciot.h"

// The CIOT evidence store: one file per kept text, written once and never replaced, readable
// only by the same user on the same machine. Where the Windows data-protection service is
// absent, each text's UTF-8 bytes are sealed with AES-256-GCM under a per-user key kept in an
// owner-only file (made on first use; refused when others may read it): a tampered file, or a
// file sealed under another user's key, does not open.

namespace transport {

// A reference that is no braced GUID (optionally followed by "-retorno"), a file that does not
// open, a key that is not the user's own.
class EEvidenciaCIOT : public platform::base::EErro {
public:
    using EErro::EErro;
};

class TEvidenciaCIOTWindows : public IEvidenciaCIOT {
public:
    // An empty folder is the user's data folder + "/CIOT/Evidencias"; an empty key file the
    // user's configuration folder + "/ciot-evidencias.chave".
    explicit TEvidenciaCIOTWindows(const QString& diretorio = {}, const QString& arquivoChave = {});

    QString Guardar(const QString& conteudo) override;
    QString Ler(const QString& referencia) override;
    QString GuardarRecibo(const QString& referenciaRevisao, const QString& conteudo) override;
    QString LerRecibo(const QString& referenciaRevisao, QString& referencia) override;

    const QString& Diretorio() const { return diretorio_; }

private:
    void GravarProtegido(const QString& nome, const QString& texto);
    QString LerProtegido(const QString& nome);
    QByteArray Chave();

    QString diretorio_;
    QString arquivoChave_;
};

// A new braced GUID with upper-case hexadecimal digits.
QString NovaReferenciaEvidenciaCIOT();
// The reference in upper case, suffix kept; EEvidenciaCIOT for any other text.
QString NormalizarReferenciaEvidenciaCIOT(const QString& referencia);

}  // namespace transport
