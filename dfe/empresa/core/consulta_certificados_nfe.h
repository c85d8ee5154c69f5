#pragma once

#include <QDateTime>
#include <QString>
#include <optional>
#include <vector>

// The certificates this workstation offers for the NF-e (the A1 folder's PKCS#12 files and the
// PKCS#11 tokens), as the configuration window lists and shows them.

namespace dfe {

class TDFeSSL;

struct TCertificadoNFe {
    QString NumeroSerie;
    QDateTime Vencimento;
    QString RazaoSocial, CNPJ, Certificadora;
    QString Tipo;  // "A1", "A3" or "Desconhecido"
};

class IConsultaCertificadosNFe {
public:
    virtual ~IConsultaCertificadosNFe() = default;
    virtual std::vector<TCertificadoNFe> Listar() = 0;
};

// The listing through a component's certificate facade (not owned): the store back-end at
// TLS 1.2, every certificate that has a CNPJ, in the store's order.
class TConsultaCertificadosNFeFx : public IConsultaCertificadosNFe {
public:
    explicit TConsultaCertificadosNFeFx(dfe::TDFeSSL& ssl) : FSSL(ssl) {}
    std::vector<TCertificadoNFe> Listar() override;

private:
    dfe::TDFeSSL& FSSL;
};

// The certificate of that serial number loaded into the facade (the one loaded before goes
// first); nothing when it cannot be loaded.
std::optional<TCertificadoNFe> CarregarCertificadoNFe(dfe::TDFeSSL& ssl, const QString& serie);

// A CNPJ's digits left-padded with zeros to 14 and punctuated (00.000.000/0000-00).
QString FormatarCNPJCertificado(const QString& cnpj);

}  // namespace dfe
