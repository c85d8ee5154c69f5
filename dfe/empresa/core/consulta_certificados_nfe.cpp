/*
 * Lists the certificates of a store and loads a single one by serial number, turning both into
 * plain TCertificadoNFe values. Both paths work on a facade owned by the caller and change its
 * settings, which stay changed afterwards. A CNPJ is kept as read and is punctuated separately for
 * display.
 */
#include "dfe/empresa/core/consulta_certificados_nfe.h"

#include "dfe/security/core/dados_certificado.h"
#include "dfe/security/core/dfe_ssl.h"
#include "platform/fxutil/texto.h"

namespace dfe {

namespace {

// The type by where the certificate was found (the store marks "A1: file" or "A3: token").
QString Tipo(const dfe::TDadosCertificado& d) {
    // Either the declared type or the prefix of the origin is enough, and A1 is tested first, so
    // it wins if the two disagree.
    if (d.Tipo == dfe::TSSLTipoCertificado::tpcA1 || d.Origem.startsWith(QStringLiteral("A1")))
        return QStringLiteral("A1");
    if (d.Tipo == dfe::TSSLTipoCertificado::tpcA3 || d.Origem.startsWith(QStringLiteral("A3")))
        return QStringLiteral("A3");
    return QStringLiteral("Desconhecido");
}

TCertificadoNFe Certificado(const dfe::TDadosCertificado& d) {
    TCertificadoNFe c;
    c.NumeroSerie = d.NumeroSerie.trimmed();
    c.Vencimento = d.DataVenc;
    c.RazaoSocial = d.RazaoSocial.trimmed();
    c.CNPJ = d.CNPJ.trimmed();
    c.Certificadora = d.Certificadora.trimmed();
    c.Tipo = Tipo(d);
    return c;
}

}  // namespace

std::vector<TCertificadoNFe> TConsultaCertificadosNFeFx::Listar() {
    // The back-end is chosen before the store is read, because the reading goes through it.
    FSSL.SetSSLCryptLib(dfe::TSSLCryptLib::cryWinCrypt);
    FSSL.SSLType = dfe::TSSLType::LT_TLSv1_2;
    FSSL.LerCertificadosStore();
    std::vector<TCertificadoNFe> r;
    const dfe::TListaCertificados& lista = FSSL.ListaCertificados();
    for (int i = 0; i < lista.Count(); ++i) {
        const dfe::TDadosCertificado& d = *lista.Objects(i);
        // Certificates without a CNPJ are left out of the list.
        if (d.CNPJ.trimmed().isEmpty())
            continue;
        r.push_back(Certificado(d));
    }
    return r;
}

std::optional<TCertificadoNFe> CarregarCertificadoNFe(dfe::TDFeSSL& ssl, const QString& serie) {
    try {
        ssl.SetSSLCryptLib(dfe::TSSLCryptLib::cryWinCrypt);
        // The earlier certificate is unloaded before the serial number changes, so the load that
        // follows starts without it.
        ssl.DescarregarCertificado();
        ssl.SetNumeroSerie(serie.trimmed());
        ssl.CarregarCertificado();
        return Certificado(ssl.DadosCertificado());
    } catch (const std::exception&) {
        // A failure in any of the steps ends here as an empty result; the earlier certificate is
        // not loaded again.
        return std::nullopt;
    }
}

QString FormatarCNPJCertificado(const QString& cnpj) {
    QString d = platform::fxutil::SomenteNumeros(cnpj);
    if (d.isEmpty())
        return QString();
    // Restores leading zeros: 1234567000195 becomes 01234567000195 and is shown as
    // 01.234.567/0001-95. An empty text returned earlier, so it does not turn into a row of zeros.
    d = d.rightJustified(14, QLatin1Char('0'));
    return QStringLiteral("%1.%2.%3/%4-%5")
        .arg(d.mid(0, 2), d.mid(2, 3), d.mid(5, 3), d.mid(8, 4), d.mid(12, 2));
}

}  // namespace dfe
