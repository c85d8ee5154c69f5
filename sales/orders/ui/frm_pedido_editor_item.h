#pragma once

#include "framework/forms/ui/frm_basica_cadastro_aba.h"
#include "sales/orders/store/rascunho_pedido.h"

#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QTabWidget;
class QTableWidget;

namespace sales {

// "Item do pedido": the product (from the editor's product list), "Quantidade *" (closed for
// a product with grades), "Valor unitário *" (only with the price right), the discount type
// and value, the computed discount and total, the complement; page "&2 Grade" with the
// quantity per grade, shown only for a product with grades. Salvar hands the validated item to
// the caller.
class TfrmPedidoEditorItem : public framework::TfrmBasicaCadastroAba {
    Q_OBJECT
public:
    explicit TfrmPedidoEditorItem(QWidget* parent = nullptr,
                                  const QString& Definicao = framework::kDefinicaoConexao);

    void Abrir(const TItemPedido& Item, const platform::db::MemoryTable* Produtos,
               bool PodeAlterarPreco, std::function<void(const TItemPedido&)> Confirmar);
    // Validates (errors shown as the validation warning, the editor stays open) and confirms.
    bool Salvar();
    TEdicaoItemPedido& Edicao() { return FEdicao; }

    QTabWidget* pgItem = nullptr;
    QComboBox* cbProduto = nullptr;
    QLineEdit* edQuantidade = nullptr;
    QLineEdit* edValorUnitario = nullptr;
    QLabel* lbUnidade = nullptr;
    QComboBox* cbTipoDesconto = nullptr;
    QLineEdit* edTaxaDesconto = nullptr;
    QLabel* lbDesconto = nullptr;
    QLabel* lbValorTotal = nullptr;
    QLineEdit* edComplemento = nullptr;
    QTableWidget* grdGrade = nullptr;

private:
    void Exibir();
    void ExibirGrade();
    TEdicaoItemPedido FEdicao;
    std::function<void(const TItemPedido&)> FConfirmar;
    bool FAtualizando = false;
};

}  // namespace sales
