#include "dfe/security/core/certificado_empresa.h"

#include "dfe/security/core/dfe_ssl.h"

#include <gtest/gtest.h>

namespace dfe {
namespace {

// The company's documents load the certificate through one call: with none configured the user
// reads that the company has none and where to choose it, then the component's own text.
TEST(CertificadoEmpresa, AMissingCertificateIsToldInTheSystemsWordsFirst) {
    TDFeSSL ssl;
    ssl.SetSSLCryptLib(TSSLCryptLib::cryOpenSSL);
    try {
        CarregarCertificadoDaEmpresa(ssl);
        FAIL();
    } catch (const EFxDFeException& e) {
        EXPECT_EQ(e.Mensagem(),
                  QString::fromUtf8(
                      "Nenhum certificado digital da empresa está configurado. Escolha o "
                      "certificado em \"Central de Configurações\" > \"Nota Fiscal Eletrônica\", "
                      "campo \"Número do certificado\" da página \"Geral\".\r\n\r\nDetalhe: "
                      "DadosPFX, ArquivoPFX, URLPFX ou NumeroSerie não especificados !"));
    }
    // Another failure of the load keeps its own text.
    ssl.SetArquivoPFX("/nao/existe.pfx");
    try {
        CarregarCertificadoDaEmpresa(ssl);
        FAIL();
    } catch (const EFxDFeException& e) {
        EXPECT_FALSE(e.Mensagem().startsWith(QStringLiteral("Nenhum certificado")));
    }
}

}  // namespace
}  // namespace dfe
