#include "dfe/security/core/certificado_empresa.h"

#include "dfe/security/core/dfe_ssl.h"

namespace dfe {

QString TextoSemCertificado(const QString& Detalhe) {
    // Every document of the company (NF-e, CT-e, MDF-e) signs with the certificate chosen in
    // the NF-e settings.
    QString texto = QStringLiteral(
        "Nenhum certificado digital da empresa está configurado. Escolha o certificado em "
        "\"Central de Configurações\" > \"Nota Fiscal Eletrônica\", campo \"Número do "
        "certificado\" da página \"Geral\".");
    if (!Detalhe.isEmpty())
        texto += QStringLiteral("\r\n\r\nDetalhe: ") + Detalhe;
    return texto;
}

void CarregarCertificadoDaEmpresa(TDFeSSL& ssl) {
    try {
        ssl.CarregarCertificadoSeNecessario();
    } catch (const EFxDFeExceptionSemCertificado& e) {
        throw EFxDFeException(TextoSemCertificado(e.Mensagem()));
    }
}

}  // namespace dfe
