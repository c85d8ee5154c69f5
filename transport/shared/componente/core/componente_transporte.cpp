/*
 * Cuts the modal group out of a document's XML, finds a schema file's path through the component,
 * and builds a QR code's URL, signed on request with the component's certificate.
 */
#include "transport/shared/componente/core/componente_transporte.h"

#include "dfe/security/core/dfe_ssl.h"

namespace transport::componente {

QString GrupoModal(const QString& xml) {
    const qsizetype inicio = xml.indexOf(QLatin1String("<infModal"));
    if (inicio < 0)
        return QString();
    const qsizetype fim = xml.indexOf(QLatin1String("</infModal>"), inicio);
    // Without a closing tag the length is -1, which takes the rest of the text; with one, the cut
    // stops just before it.
    return xml.mid(inicio, fim < 0 ? -1 : fim - inicio).trimmed();
}

QString ArquivoSchema(dfe::TFxDFe& fx, const QString& nome, double versaoServico) {
    if (nome.isEmpty())
        return QString();
    QString arquivo;
    fx.LocalizarSchema(nome, versaoServico, arquivo);
    return arquivo;
}

QString URLQRCode(dfe::TFxDFe& fx, QString pagina, const char* tagChave, const QString& chave,
                  dfe::TFxTipoAmbiente ambiente, bool assinar) {
    // The key's parameter is joined without '&', so a page with its own '?' must already end where
    // a parameter name can start.
    if (!pagina.contains(QLatin1Char('?')))
        pagina += QLatin1Char('?');
    QString texto =
        pagina + QString::fromLatin1(tagChave) + QLatin1Char('=') + chave +
        QStringLiteral("&tpAmb=") +
        (ambiente == dfe::TFxTipoAmbiente::taProducao ? QStringLiteral("1") : QStringLiteral("2"));
    if (assinar) {
        fx.SSL().CarregarCertificadoSeNecessario();
        // The hash covers the key alone, not the page or tpAmb.
        const QByteArray assinatura = fx.SSL().CalcHash(chave.toLatin1(), dfe::TSSLDgst::dgstSHA1,
                                                        dfe::TSSLHashOutput::outBase64, true);
        texto += QStringLiteral("&sign=") + QString::fromLatin1(assinatura);
    }
    return texto;
}

}  // namespace transport::componente
