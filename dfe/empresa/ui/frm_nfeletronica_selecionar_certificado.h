#pragma once

#include <QDateTime>
#include <functional>

#include "dfe/empresa/core/consulta_certificados_nfe.h"
#include "framework/forms/ui/frm_basica_busca.h"

namespace dfe {

// "Selecionar Certificado": the certificates of the listing in a grid (expiry, holder, CNPJ,
// serial number, issuer, type); confirming needs a row, and an expired certificate is refused.
class TfrmNFEletronicaSelecionarCertificado : public framework::TfrmBasicaBusca {
    Q_OBJECT
public:
    using TFiltro = std::function<bool(const TCertificadoNFe&)>;

    explicit TfrmNFEletronicaSelecionarCertificado(
        QWidget* parent = nullptr, const QDateTime& agora = QDateTime::currentDateTime());

    // Lists through the interface (rows the filter rejects are left out) and, with rows left,
    // shows the picker modally; the chosen serial number, trimmed, or empty. A listing failure
    // shows "Não foi possível consultar os certificados: ..."; a filter that leaves nothing
    // warns instead of showing the picker. `exibir` shows the window (tests drive it).
    static QString SelecionarCertificado(
        QWidget* dono, IConsultaCertificadosNFe& consulta, const TFiltro& filtro = {},
        const std::function<int(TfrmNFEletronicaSelecionarCertificado&)>& exibir = {},
        const QDateTime& agora = QDateTime::currentDateTime());

    // Fills the grid's table with the certificates the filter accepts; the first row current.
    void Carregar(const std::vector<TCertificadoNFe>& certificados, const TFiltro& filtro);
    QString NumeroSerieAtual() const;

protected:
    void btConfirmaClick() override;

private:
    QDateTime FAgora;
};

}  // namespace dfe
