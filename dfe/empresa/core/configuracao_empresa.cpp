#include "dfe/empresa/core/configuracao_empresa.h"

#include "dfe/config/core/configuracoes.h"
#include "dfe/security/core/dfe_ssl.h"

namespace dfe {

namespace {

QByteArray Senha(const QString& senha) {
    return senha.toUtf8();
}

}  // namespace

QByteArray SenhaCertificado(const TConfiguracaoNFe& c) {
    return Senha(c.CertificadoSenha);
}

void AplicarCertificado(const TConfiguracaoNFe& c, TCertificadosConf& certificados) {
    AplicarCertificado(c.CertificadoNumero, c.CertificadoSenha, certificados);
}

void AplicarCertificado(const QString& numeroSerie, const QString& senha,
                        TCertificadosConf& certificados) {
    certificados.SetNumeroSerie(numeroSerie.trimmed());
    certificados.SetSenha(Senha(senha));
}

void AplicarSenhaCertificado(const TConfiguracaoNFe& c, TDFeSSL& ssl) {
    ssl.SetSenha(SenhaCertificado(c));
}

}  // namespace dfe
