#pragma once

#include "framework/forms/ui/frm_basico.h"
#include "platform/db/memory_table.h"
#include "tools/nfeimport/datamodule/core/registros_importacao.h"

class QGroupBox;
class QLabel;
class QLineEdit;

namespace platform::db {
class Connection;
}
namespace platform::ui {
class TGradeDados;
}

namespace tools::nfeimport {

namespace textos_produto_busca {
inline const QString kTitulo = QStringLiteral("Procurar produto / serviço");
inline const QString kCaixa = QStringLiteral(
    "Descrição, código interno ou  código de barras da mercadoria (pressione enter para buscar)");
inline const QString kSelecionar = QStringLiteral("Selecionar");
inline const QString kVazio = QStringLiteral("<Nenhum cadastro encontrado>");
inline const QString kNenhumSelecionado =
    QStringLiteral("Nenhuma mercadoria ou serviço foi selecionado.");
}  // namespace textos_produto_busca

// The import's product search: Enter searches the typed text, "Selecionar" (or a double
// click) takes the current product, "Cancelar" (Esc) nothing; no other way closes it.
class TfrmProdutoBusca : public framework::TfrmBasicaBranco {
    Q_OBJECT
public:
    explicit TfrmProdutoBusca(platform::db::Connection& conexao, QWidget* parent = nullptr);

    // On "Selecionar" the product's key and description are set, the rest left as it was; on
    // "Cancelar" the whole record is cleared.
    static void BuscarProduto(platform::db::Connection& conexao, TProduto& produto,
                              QWidget* parent = nullptr);

    const TProduto& Retorno() const { return retorno_; }
    QLineEdit* Busca() const { return busca_; }
    platform::ui::TGradeDados* Grade() const { return grade_; }
    QLabel* Vazio() const { return vazio_; }
    QGroupBox* Caixa() const { return caixa_; }
    platform::db::MemoryTable& Produtos() { return produtos_; }

    void Pesquisar();

protected:
    bool FormKeyDown(QKeyEvent& tecla) override;
    void btConfirmaClick() override;
    void btCancelaClick() override;

private:
    void Exibir();

    platform::db::Connection& conexao_;
    platform::db::MemoryTable produtos_;
    QGroupBox* caixa_ = nullptr;
    QLineEdit* busca_ = nullptr;
    platform::ui::TGradeDados* grade_ = nullptr;
    QLabel* vazio_ = nullptr;
    TProduto retorno_;
};

}  // namespace tools::nfeimport
