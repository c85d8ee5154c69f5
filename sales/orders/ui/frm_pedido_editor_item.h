#pragma once

#include "framework/forms/ui/frm_basica_cadastro_aba.h"
#include "sales/orders/store/rascunho_pedido.h"

#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QTabWidget;
class QTableWidget;

namespace products {
class TfraSeletorProduto;
}

namespace sales {

// "Item do pedido": the product selector over the editor's product list (code, description
// and stock in the drop-down; a typed code is taken), "Quantidade *" (closed for a product
// with grades), "Valor unitário *" (only with the price right), the discount type and value,
// the computed discount and total, the complement; page "&2 Grade" with the quantity per grade
// and their sum, shown only for a product with grades. Salvar hands the validated item to the
// caller.
class TfrmPedidoEditorItem : public framework::TfrmBasicaCadastroAba {
    Q_OBJECT
public:
    explicit TfrmPedidoEditorItem(QWidget* parent = nullptr,
                                  const QString& Definicao = framework::kDefinicaoConexao);

    // The document it edits an item of: the title and the item rules (the order's by default).
    void DefinirDocumento(const QString& Titulo, TRegrasItemDocumento Regras);
    // RecarregarProdutos reloads the product list (the selector calls it when the product
    // register changed or after a search).
    void Abrir(const TItemPedido& Item, platform::db::MemoryTable* Produtos, bool PodeAlterarPreco,
               std::function<void()> RecarregarProdutos,
               std::function<void(const TItemPedido&)> Confirmar);
    // Validates (errors shown as the validation warning, the editor stays open) and confirms.
    bool Salvar();
    TEdicaoItemPedido& Edicao() { return FEdicao; }

    QTabWidget* pgItem = nullptr;
    products::TfraSeletorProduto* SeletorProduto = nullptr;
    QLineEdit* edQuantidade = nullptr;
    QLineEdit* edValorUnitario = nullptr;
    QLabel* lbUnidade = nullptr;
    QComboBox* cbTipoDesconto = nullptr;
    QLineEdit* edTaxaDesconto = nullptr;
    QLabel* lbDesconto = nullptr;
    QLabel* lbValorTotal = nullptr;
    QLineEdit* edComplemento = nullptr;
    QTableWidget* grdGrade = nullptr;
    QLabel* lbTotalGrade = nullptr;  // the sum of the grade quantities

private:
    void Exibir();
    void ExibirGrade();
    // The selector's choice, or a code typed in it.
    void ProdutoAlterado();
    void ProdutoDigitado();
    TEdicaoItemPedido FEdicao;
    platform::db::MemoryTable DadosItem;  // one row: the ID_PRODUTO the selector binds
    std::function<void()> FRecarregarProdutos;
    QString FTitulo = QStringLiteral("Item do pedido");
    std::function<void(const TItemPedido&)> FConfirmar;
    bool FAtualizando = false;
};

}  // namespace sales
