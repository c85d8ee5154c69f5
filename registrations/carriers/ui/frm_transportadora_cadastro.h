#pragma once

#include "registrations/carriers/core/transportadora_gravacao.h"
#include "registrations/carriers/store/sessao_transportadora.h"
#include "registrations/suppliers/ui/frm_cadastro_endereco_aba.h"

#include <QString>

class QLineEdit;
class QPushButton;
class QTableWidget;

namespace registrations {

// "Cadastro de Transportadora": the carrier edit tab embedded in the carrier list, with the
// carrier's vehicles. Its editors write straight into the session's rows; Abrir loads it for
// the carrier (0: a new one) on the session, which the tab then owns, the postal-code button
// enabled only with a lookup ("A transportadora selecionada não está mais disponível." when
// the carrier is gone).
class TfrmTransportadoraCadastro : public TfrmCadastroEnderecoSessao<TTransportadoraSessaoFireDAC> {
    Q_OBJECT
public:
    QLineEdit* edtFone = nullptr;
    QTableWidget* grdVeiculos = nullptr;
    QPushButton* btnExcluirCarro = nullptr;

    explicit TfrmTransportadoraCadastro(QWidget* parent = nullptr);

protected:
    void CarregarCatalogos() override;
    TDesfecho GravarRegistro(const QString& RazaoSocial) override;
};

inline const QString kTituloTransportadoras = QStringLiteral("Transportadoras");
inline const QString kSemInternetTransportadora = QString::fromUtf8(
    "Computador não está conectado a internet, não é possivel efetuar a consulta.");

}  // namespace registrations
