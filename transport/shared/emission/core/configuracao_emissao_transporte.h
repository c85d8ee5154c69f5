#pragma once

// What the CT-e and MDF-e emission modules set alike on their component's configuration.

#include <QString>

namespace dfe {
class TArquivosConf;
class TCertificadosConf;
class TGeralConf;
class TWebServicesConf;
}  // namespace dfe

namespace transport {

// The documents saved, in folders per issuer (CNPJ), model and month; the temporary folder and
// the schemas'.
void ArquivosPorEmissorEMes(dfe::TArquivosConf& Arquivos, const QString& Temporarios,
                            const QString& Esquemas);

// Where the certificate is looked for (the A1 folder, the PKCS#11 token's module) and the
// folder of the trusted authorities; an empty one keeps the component's own.
void LocaisDoCertificado(dfe::TCertificadosConf& Certificados, const QString& Pasta,
                         const QString& ModuloPKCS11, const QString& Confianca);

// The store back-end: OpenSSL finds the certificate by its serial in the A1 folder or on the
// token, OpenSSL speaks HTTP, libxml2 signs; TLS 1.2.
void BibliotecasDaEmissao(dfe::TGeralConf& Geral, dfe::TWebServicesConf& WebServices);

}  // namespace transport
