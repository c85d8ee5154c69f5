#pragma once

#include "framework/forms/ui/fra_seletor_cadastro.h"
#include "framework/forms/ui/frm_basica_busca.h"
#include "registrations/customers/ui/fra_seletor_registro.h"

#include <functional>
#include <memory>

class QLineEdit;
class QPushButton;

namespace platform::db {
class Connection;
}

namespace registrations {

// "Procurar por Fornecedor": the modal supplier search (a code, part of the legal name, or
// the document typed with or without its mask), asking the database on each search.
class TfrmFornecedorBusca : public framework::TfrmBasicaBusca {
    Q_OBJECT
public:
    explicit TfrmFornecedorBusca(QWidget* parent = nullptr);
    ~TfrmFornecedorBusca() override;

    // Shows the search over a new connection on DefinicaoConexao: true with the chosen
    // supplier's code; false with 0 when the user cancelled or the list could not be loaded
    // ("Não foi possível carregar os fornecedores: " and the error).
    static bool Selecionar(QWidget* Proprietario, const QString& DefinicaoConexao, int& Codigo);

    // Binds the dialog to a new connection on the definition.
    void Conectar(const QString& DefinicaoConexao);
    // Lists the suppliers of the term (every one for an empty term); errors propagate.
    void Filtrar(const QString& Termo);
    void BuscarClick();
    void LimparBuscaClick();
    int Codigo() const { return FCodigo; }

    QLineEdit* edtTermoProcura = nullptr;
    QPushButton* btnBuscar = nullptr;
    QPushButton* btnLimparBusca = nullptr;

protected:
    void btConfirmaClick() override;
    bool FormKeyDown(QKeyEvent& tecla) override;
    void showEvent(QShowEvent* evento) override;

private:
    std::unique_ptr<platform::db::Connection> FConexao;
    int FCodigo = 0;
};

// The supplier selector of the purchase and payable forms: the suppliers by legal name with
// their documents, searching with the supplier search and opening the supplier register.
class TfraSeletorFornecedor : public TfraSeletorRegistro<TfraSeletorFornecedor> {
    Q_OBJECT
public:
    explicit TfraSeletorFornecedor(QWidget* parent = nullptr);

    // Binds the frame to the field and loads its own list of suppliers.
    void ConfigurarFornecedor(platform::db::MemoryTable* Fonte, const QString& Campo,
                              framework::TNotificacao SelecaoAlterada = {});
};

}  // namespace registrations
