/*
 * Resets the certificate record and derives its readable fields from the subject and issuer names
 * by plain text search for "CN=", clearing the derived fields first so that a name without it
 * leaves no old values.
 */
#include "dfe/security/core/dados_certificado.h"

#include "dfe/base/core/validador_documento.h"

namespace dfe {

void TDadosCertificado::Clear() {
    ThumbPrint.clear();
    CNPJ.clear();
    DataVenc = QDateTime();
    NumeroSerie.clear();
    RazaoSocial.clear();
    Tipo = TSSLTipoCertificado::tpcDesconhecido;
    DERBase64.clear();
    DataInicioValidade = QDateTime();
    Certificadora.clear();
    Origem.clear();
    issuerName_.clear();
    subjectName_.clear();
}

void TDadosCertificado::SetSubjectName(const QString& name) {
    subjectName_ = name;
    RazaoSocial.clear();
    CNPJ.clear();
    const int cn = name.indexOf(QLatin1String("CN="));
    if (cn < 0)
        return;
    const QString after = name.mid(cn + 3);
    const int colon = after.indexOf(QLatin1Char(':'));
    if (colon >= 0) {
        RazaoSocial = after.left(colon);
        // The CNPJ field takes a valid CPF as well. "CN=EMPRESA TESTE LTDA:11222333000181" gives
        // the name before the colon and the 14 characters after it.
        const QString doc = SomenteAlfanumericos(after.mid(colon + 1, 14));
        if (ValidarCNPJ(doc).isEmpty() || ValidarCPF(doc).isEmpty())
            CNPJ = doc;
    } else {
        const int comma = after.indexOf(QLatin1Char(','));
        RazaoSocial = comma >= 0 ? after.left(comma) : after;
    }
}

void TDadosCertificado::SetIssuerName(const QString& name) {
    issuerName_ = name;
    Certificadora.clear();
    Origem.clear();
    const int cn = name.indexOf(QLatin1String("CN="));
    if (cn < 0)
        return;
    const QString after = name.mid(cn + 3);
    // "CN=AC TESTE RFB G5, O=X" gives "AC TESTE"; without "RFB" the name ends at the comma.
    int end = after.indexOf(QLatin1String("RFB"));
    if (end < 0)
        end = after.indexOf(QLatin1Char(','));
    Certificadora = (end >= 0 ? after.left(end) : after).trimmed();
}

}  // namespace dfe
