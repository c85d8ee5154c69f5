#pragma once

#include "registrations/carriers/core/transportadora_gravacao.h"
#include "registrations/suppliers/ui/frm_cadastro_endereco_aba.h"

#include <QString>
#include <memory>

class QLineEdit;
class QPushButton;
class QTableWidget;

namespace registrations {

class TTransportadoraSessaoFireDAC;

// "Cadastro de Transportadora": the carrier edit tab embedded in the carrier list, with the
// carrier's vehicles. Its editors write straight into the session's rows.
class TfrmTransportadoraCadastro : public TfrmCadastroEnderecoAba {
    Q_OBJECT
public:
    explicit TfrmTransportadoraCadastro(QWidget* parent = nullptr);

    // Loads the tab for the carrier (0: a new one) on the session, which the tab then owns;
    // the postal-code button is enabled only with a lookup. "A transportadora selecionada não
    // está mais disponível." when the carrier is gone.
    void Abrir(std::unique_ptr<TTransportadoraSessaoFireDAC> Sessao, int Codigo,
               std::unique_ptr<IConsultaCEPTransportadora> ConsultaCEP,
               std::unique_ptr<platform::net::CepService> ServicoCEP = {});
    // Saves through the session: true when the save was confirmed (Codigo: the code).
    bool Salvar();
    TTransportadoraSessaoFireDAC& Sessao() const;

    void btnExcluirCarroClick();
    int AdicionarVeiculo();

    QLineEdit* edtFone = nullptr;
    QTableWidget* grdVeiculos = nullptr;
    QPushButton* btnExcluirCarro = nullptr;

protected:
    void CarregarCatalogos() override;
    platform::db::CachedTable& Detalhes() override;
};

inline const QString kTituloTransportadoras = QStringLiteral("Transportadoras");
inline const QString kSemInternetTransportadora = QString::fromUtf8(
    "Computador não está conectado a internet, não é possivel efetuar a consulta.");

}  // namespace registrations
