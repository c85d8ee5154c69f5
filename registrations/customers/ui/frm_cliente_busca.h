#pragma once

#include "framework/forms/ui/fra_seletor_cadastro.h"
#include "framework/forms/ui/frm_basica_busca.h"
#include "platform/base/currency.h"
#include "registrations/customers/ui/fra_seletor_registro.h"

#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class QGroupBox;

namespace platform::db {
class Connection;
}

namespace registrations {

// "Procurar por Cliente": the modal customer search (code, part of a name, CPF/CNPJ as typed
// or registration); the chosen customer's code in FIDCliente and Retorno().
class TfrmClienteBusca : public framework::TfrmBasicaBusca {
    Q_OBJECT
public:
    explicit TfrmClienteBusca(QWidget* parent = nullptr);
    ~TfrmClienteBusca() override;

    // Shows the search modally; the chosen code, 0 when cancelled.
    static int Pesquisar();

    // Lists the customers of the term (all without one); false when the query failed (the
    // error was shown and the grid is empty).
    bool ExecutarBuscaClientes(const QString& Termo);
    void BuscarClick();
    void LimparBuscaClick();
    int IDCliente() const { return FIDCliente; }

    QLineEdit* edBusca = nullptr;
    QPushButton* btBuscar = nullptr;
    QPushButton* btLimparBusca = nullptr;

protected:
    void btConfirmaClick() override;
    void btCancelaClick() override;
    bool FormKeyDown(QKeyEvent& tecla) override;
    void showEvent(QShowEvent* evento) override;

private:
    std::unique_ptr<platform::db::Connection> FConexao;
    int FIDCliente = 0;
};

// The customer selector of the document editors: the generic selector on the customer list,
// searching with the customer search and opening the customer list's card.
class TfraSeletorCliente : public TfraSeletorRegistro<TfraSeletorCliente> {
    Q_OBJECT
public:
    explicit TfraSeletorCliente(QWidget* parent = nullptr);
};

// "Consulta de Limites do Cliente": a customer's credit limit, the open balance of its titles,
// the overdue part and what is left.
class TfrmClienteLimiteCreditoShow : public framework::TfrmBasicaBranco {
    Q_OBJECT
public:
    explicit TfrmClienteLimiteCreditoShow(QWidget* parent = nullptr);

    // Loads the customer's figures and shows them modally.
    static void ExibirLimite(int Cliente);
    void CarregarLimiteCredito(int Cliente);

    platform::db::MemoryTable qryLimite;
    QGroupBox* gbRazaoSocial = nullptr;
    QGroupBox* gbSaldo = nullptr;
    QGroupBox* gbUtilizado = nullptr;
    QGroupBox* gbLimite = nullptr;
    QGroupBox* gbVencido = nullptr;
    QLabel* lbRazaoSocial = nullptr;
    QLabel* lbSaldo = nullptr;
    QLabel* lbUtilizado = nullptr;
    QLabel* lbLimite = nullptr;
    QLabel* lbVencido = nullptr;

private:
    void Exibir();
};

inline const QString kCorNegativaLimite = QStringLiteral("#ff0000");
inline const QString kCorPositivaLimite = QStringLiteral("#0000ff");

}  // namespace registrations
