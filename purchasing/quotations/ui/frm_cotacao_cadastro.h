#pragma once

#include "framework/forms/ui/frm_basica_cadastro_aba.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/db/memory_table.h"
#include "purchasing/quotations/core/rascunho_cotacao.h"
#include "purchasing/quotations/ui/frm_aba_com_editor.h"

#include <QPointer>

class QDoubleSpinBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;
class QWidget;

namespace platform::ui {
class TEditorData;
class TGradeDados;
}  // namespace platform::ui
namespace products {
class TfraSeletorProduto;
}
namespace registrations {
class TLookupCodigo;
}

namespace purchasing {

// "Item da cotação": one product of a quotation (picked among the active products with the
// products' selector, by description in the list or by code or barcode typed; its unit taken
// when it is chosen), the unit, the quantity, the package and the remark.
class TfrmCotacaoCadastroItem : public framework::TfrmBasicaCadastroAba {
    Q_OBJECT
public:
    explicit TfrmCotacaoCadastroItem(QWidget* parent = nullptr,
                                     const QString& Definicao = framework::kDefinicaoConexao);
    void Abrir(const TItemRascunhoCotacao& Item, const platform::db::MemoryTable& Produtos,
               const platform::db::MemoryTable& Unidades);
    // The item as typed; EArgumentException "Confira produto, unidade, quantidade e
    // embalagem." when one of them is missing.
    TItemRascunhoCotacao Ler() const;
    // A product chosen in the picker: a known code other than the current one becomes the
    // item's product, with its unit.
    void ProdutoEscolhido();
    // A code or barcode typed in the picker: the active product it names becomes the item's;
    // an unknown text leaves the product as it was, with a note in the message line.
    void ProdutoDigitado();
    void AtualizarAoAtivarAba() override;

    products::TfraSeletorProduto* SeletorProduto = nullptr;
    registrations::TLookupCodigo* ID_UNIDADE = nullptr;
    QDoubleSpinBox* QT_PEDIDA = nullptr;
    QDoubleSpinBox* QT_EMBALAGEM = nullptr;
    QLineEdit* OBSERVACAO = nullptr;
    platform::db::MemoryTable Produtos;
    // The item's product (ID_PRODUTO), the selector's bound field.
    platform::db::MemoryTable DadosItem;

private:
    void ExibirProduto();
    QString FDefinicao;
    int FProdutoOriginal = 0;
    int FProduto = 0;
    bool FAtualizando = false;
};

// "Cotação": the header (date, description, remarks) and the products of one quotation,
// each product edited in the embedded item tab; "Importar itens" adds the products under
// their minimum stock.
class TfrmCotacaoCadastro : public TfrmAbaComEditor {
    Q_OBJECT
public:
    explicit TfrmCotacaoCadastro(QWidget* parent = nullptr,
                                 const QString& Definicao = framework::kDefinicaoConexao);
    // A new quotation dated today (Codigo below 1) or the stored one.
    void Abrir(int Codigo);
    // Saves; true when stored (CodigoGravado holds the code).
    bool SalvarRascunho();
    int CodigoGravado() const { return FCodigoGravado; }
    const TRascunhoCotacao& Rascunho() const { return FRascunho; }
    const TRascunhoCotacao& Original() const { return FOriginal; }
    void AtualizarAoAtivarAba() override;

    void btItemNovoClick();
    void btItemAlterarClick();
    void btItemDeleteClick();
    void btItemImportarClick();
    TfrmCotacaoCadastroItem* EditorItem() const {
        return static_cast<TfrmCotacaoCadastroItem*>(FEditor.data());
    }
    // The item tab's save: refused with "O produto já está na cotação." for a product of
    // another item, else the item added or replaced.
    void ConfirmarItem();
    void FecharEditorItem();

    platform::ui::TEditorData* DT_CADASTRO = nullptr;
    QLineEdit* DESCRICAO = nullptr;
    QPlainTextEdit* OBSERVACAO = nullptr;
    platform::ui::TGradeDados* gridItens = nullptr;
    QPushButton* btItemNovo = nullptr;
    QPushButton* btItemAlterar = nullptr;
    QPushButton* btItemDelete = nullptr;
    QPushButton* btItemImportar = nullptr;
    QWidget* pnEditorItem = nullptr;
    platform::db::MemoryTable Produtos, Unidades;
    // The grid's rows: one per item of the draft, in the draft's order.
    platform::db::MemoryTable Itens;

private:
    void AtualizarItens();
    int ItemAtual() const;
    void AbrirEditorItem(int Indice);
    void LerCabecalho();
    QString FDefinicao;
    TRascunhoCotacao FOriginal;
    TRascunhoCotacao FRascunho;
    int FIndiceEdicao = -1;
    int FCodigoGravado = 0;
};

namespace mensagens_cadastro_cotacao {
inline const QString kConfiraItem =
    QStringLiteral("Confira produto, unidade, quantidade e embalagem.");
inline const QString kProdutoNaCotacao = QString::fromUtf8("O produto já está na cotação.");
inline const QString kRemoverItem =
    QString::fromUtf8("Deseja realmente remover o item selecionado da cotação?");
inline const QString kImportar =
    QString::fromUtf8("Deseja importar os produtos abaixo do estoque mínimo?");
inline const QString kSemItensMinimo =
    QString::fromUtf8("Não existem itens abaixo do estoque mínimo.");
inline const QString kAtualizarProdutos =
    QString::fromUtf8("Não foi possível atualizar a lista de produtos. ");
}  // namespace mensagens_cadastro_cotacao

}  // namespace purchasing
