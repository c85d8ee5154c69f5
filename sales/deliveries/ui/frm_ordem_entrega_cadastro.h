#pragma once
// The delivery-order register tabs, one for sales orders and one for consignments.

#include "framework/forms/ui/frm_basica_cadastro_aba.h"
#include "sales/deliveries/store/ordem_entrega_firedac.h"

#include <memory>

class QComboBox;
class QDateTimeEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QTableWidget;

namespace sales {

// "Dados Principais" (operator and issue read-only, planned delivery, deliverer, customer,
// the delivery and cancellation observations in upper case up to 250 characters) and
// "Documentos da ordem de entrega" (the documents with their "Entregue" box; no rows are
// added or removed). Salvar stores it; an unknown outcome disables saving for good.
class TfrmOrdemEntregaCadastro : public framework::TfrmBasicaCadastroAba {
    Q_OBJECT
public:
    TfrmOrdemEntregaCadastro(TOrigemEntrega Origem, QWidget* parent = nullptr,
                             const QString& Definicao = framework::kDefinicaoConexao);
    ~TfrmOrdemEntregaCadastro() override;

    // Codigo 0: a new delivery order for the customer's document; else the stored one.
    void Carregar(int Cliente, int Documento, qint64 Codigo);
    // Stores what the screen holds; a refusal shows "Erro ao confirmar os dados;" ... and
    // answers false.
    bool Salvar();
    TEdicaoOrdemEntrega& Edicao() { return *FEdicao; }
    bool Nova() const { return FEdicao->Nova(); }

    QLabel* lbOperador = nullptr;
    QLabel* lbEmissao = nullptr;
    QDateTimeEdit* edEntrega = nullptr;
    QComboBox* cbEntregador = nullptr;
    QComboBox* cbCliente = nullptr;
    QLineEdit* edObsEntrega = nullptr;
    QLineEdit* edObsCancelamento = nullptr;
    QGroupBox* gbDocumentos = nullptr;
    QTableWidget* grdDocumentos = nullptr;

private:
    void Exibir();
    void LerTela();

    TOrigemEntrega FOrigem;
    QString FDefinicao;
    std::unique_ptr<TEdicaoOrdemEntrega> FEdicao;
    bool FExibindo = false;
};

class TfrmOrdemEntregaPedidoCadastro : public TfrmOrdemEntregaCadastro {
    Q_OBJECT
public:
    explicit TfrmOrdemEntregaPedidoCadastro(
        QWidget* parent = nullptr, const QString& Definicao = framework::kDefinicaoConexao);
};

class TfrmOrdemEntregaCondicionalCadastro : public TfrmOrdemEntregaCadastro {
    Q_OBJECT
public:
    explicit TfrmOrdemEntregaCondicionalCadastro(
        QWidget* parent = nullptr, const QString& Definicao = framework::kDefinicaoConexao);
};

}  // namespace sales
