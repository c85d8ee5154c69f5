/*
 * Reports which mandatory fields of a company's configuration row are blank, and hands the row's
 * certificate to a component's settings or to a certificate facade. Every password passes through
 * the same UTF-8 conversion, so both destinations receive identical bytes.
 */
#include "dfe/empresa/core/configuracao_empresa.h"

#include "dfe/config/core/configuracoes.h"
#include "dfe/security/core/dfe_ssl.h"

namespace dfe {

namespace {

QByteArray Senha(const QString& senha) {
    return senha.toUtf8();
}

}  // namespace

QString CamposObrigatoriosNFe(const TConfiguracaoNFe& c, const QString& paginaGeral,
                              const QString& paginaEmail) {
    // The values and pages are references to the arguments, so the table must not outlive the
    // call. The array order is the order of the report.
    const struct {
        const QString& valor;
        QString titulo;
        const QString& pagina;
    } itens[] = {
        {c.CertificadoNumero, QStringLiteral("Número do certificado"), paginaGeral},
        {c.Email, QStringLiteral("Email"), paginaEmail},
        {c.OrientacaoDANFE, QStringLiteral("Orientação do DANFE"), paginaGeral},
        {c.TipoAmbiente, QStringLiteral("Tipo de ambiente"), paginaGeral},
        {c.UFDestino, QStringLiteral("UF"), paginaGeral},
    };
    QString faltam;
    for (const auto& i : itens) {
        // A field holding only spaces counts as empty.
        if (!i.valor.trimmed().isEmpty())
            continue;
        // The line break comes first, so the result can be appended straight to a heading; an
        // empty result means that nothing is missing.
        faltam += QStringLiteral("\r\n") + i.titulo;
        if (!i.pagina.isEmpty())
            faltam += QStringLiteral(", na página \"%1\"").arg(i.pagina);
    }
    return faltam;
}

QByteArray SenhaCertificado(const TConfiguracaoNFe& c) {
    return Senha(c.CertificadoSenha);
}

void AplicarCertificado(const TConfiguracaoNFe& c, TCertificadosConf& certificados) {
    AplicarCertificado(c.CertificadoNumero, c.CertificadoSenha, certificados);
}

void AplicarCertificado(const QString& numeroSerie, const QString& senha,
                        TCertificadosConf& certificados) {
    // The serial number is trimmed but the password is not, since spaces may belong to it.
    certificados.SetNumeroSerie(numeroSerie.trimmed());
    certificados.SetSenha(Senha(senha));
}

void AplicarSenhaCertificado(const TConfiguracaoNFe& c, TDFeSSL& ssl) {
    // The serial number already set in the facade stays untouched.
    ssl.SetSenha(SenhaCertificado(c));
}

}  // namespace dfe
