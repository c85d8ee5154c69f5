#pragma once

#include "sales/orders/store/rascunho_pedido.h"
#include "sales/orders/ui/frm_documento_venda_cadastro.h"

class QPushButton;

namespace platform::ui {
class TGradeDados;
}
namespace sales {

// "Pedido": the register tab of a sales order: the customer selector, the date of entry
// (read-only), the seller, the third party, the note (250 characters) and the credit button;
// the item grid (read-only) with "Incluir produto" and "Cancelar item"; "Valor total :".
// Salvar validates, asks a supervisor for a restricted customer and saves through the order
// repository; after an indeterminate outcome "Salvar" stays disabled.
class TfrmPedidoCadastro : public TfrmDocumentoVendaCadastro {
    Q_OBJECT
public:
    explicit TfrmPedidoCadastro(QWidget* parent = nullptr,
                                const QString& Definicao = framework::kDefinicaoConexao);

    // Prepares the tab for the order (0 or less: a new order of the logged-in user, now).
    void Abrir(int Codigo);
    // The save; true when stored (CodigoGravado then holds the number).
    bool SalvarRascunho();
    int CodigoGravado() const { return FRascunho.CodigoGravado(); }
    TDadosPedido Ler();
    TRascunhoPedido& Rascunho() { return FRascunho; }
    // Asks "Cancelar o item selecionado?" (or "Reativar ...") and toggles the current item.
    void CancelarItemClick();
    void CreditoClick();
    // Opens the item editor in the tab's place on a new item, or on the row's item when it is
    // not cancelled; at most one at a time.
    void IncluirProdutoClick();
    void EditarItem(int Linha);
    void AtualizarTotal();

    // What the credit button opens (the customer's credit limit window by default) and how a
    // supervisor is asked (the login's supervisor confirmation by default); tests replace them.
    static void DefinirExibicaoLimite(std::function<void(int Cliente)> Exibir);
    static void DefinirConfirmacaoSupervisor(std::function<bool()> Confirmar);

    QComboBox* cbTerceiro = nullptr;
    QPlainTextEdit* edObservacao = nullptr;
    QToolButton* btCredito = nullptr;
    platform::ui::TGradeDados* grdItens = nullptr;
    QPushButton* btIncluirProduto = nullptr;
    QPushButton* btCancelarItem = nullptr;

private:
    void RecarregarVendedores() override;
    void RecarregarProdutos() override;
    bool ProdutosDesatualizados() const override;
    void LerCabecalho();
    void PreencherVendedores();
    void AbrirEditorItem(const TItemPedido& Item);
    TRascunhoPedido FRascunho;
};

inline const QString kDicaCredito =
    QString::fromUtf8("Consultar crédito|Exibe o limite de crédito do cliente selecionado.");
inline const QString kMsgClienteRestricao =
    QString::fromUtf8("O cliente está com restrição. É necessária a autorização de um supervisor.");

}  // namespace sales
