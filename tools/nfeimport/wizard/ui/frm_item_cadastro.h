#pragma once

#include "framework/forms/ui/frm_basico.h"
#include "tools/nfeimport/datamodule/core/registros_importacao.h"
#include "tools/nfeimport/wizard/core/regras_item_cadastro.h"

#include <QDateTime>
#include <QHash>
#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;

namespace tools::nfeimport {

class TModeloProdutosItem;
class TdtmConexao;
class TItensNotaImportacao;

// "Item importado da Nota de Entrada": one item of the working set at a time, with a
// navigator. The user ties the item to a product (from the list, the product search, or a
// product registered or edited from the item); the dialog rebuilds the item's grade and keeps
// its unit values, PIS and COFINS in step. "Salvar" and "Terminar" close once the grade sums
// to the bought quantity.
class TfrmItemCadastro : public framework::TfrmBasico {
    Q_OBJECT
public:
    TfrmItemCadastro(TdtmConexao& dtm, TItensNotaImportacao& itens, QWidget* parent = nullptr);
    ~TfrmItemCadastro() override;

    QDateTime DtEntrada;
    int IdFornecedor = 0;
    // The product search and the product screen, replaceable by the tests' own.
    std::function<void(TProduto&)> ProcurarProduto;
    std::function<TProduto(const TProduto&)> CadastrarProduto;
    std::function<TProduto(int, const TProduto&)> AlterarProduto;

    // Shows the current item again (after the navigator or a change of its row).
    void Exibir();
    void ExibirGrade(bool reconstruir);
    void Procurar();
    void Alterar();
    void Cadastrar();
    void Salvar();
    // The item read into the prefilled product record.
    TItemMercadoria ItemAtual() const;

    QTabWidget* pcItem = nullptr;
    QWidget *tsMercadoria = nullptr, *tsGrade = nullptr, *tsArmas = nullptr;
    QComboBox *cbProduto = nullptr, *cbUnidade = nullptr, *cbCFOP = nullptr, *cbCstA = nullptr,
              *cbCstB = nullptr, *cbCSOSN = nullptr, *cbSituacao = nullptr, *cbPisCst = nullptr,
              *cbCofinsCst = nullptr;
    QHash<QString, QLineEdit*> Campos;  // the edits by field of the item row
    QHash<QString, QLabel*> Valores;    // the read-only figures by field
    QLabel *lbNumero = nullptr, *lbCodigo = nullptr, *lbDescricaoNota = nullptr,
           *lbTotalGrade = nullptr;
    QTableWidget *gdGrade = nullptr, *gdArmas = nullptr;
    QPushButton *btProcurar = nullptr, *btAlterar = nullptr, *btCadastrar = nullptr,
                *btPrimeiro = nullptr, *btAnterior = nullptr, *btProximo = nullptr,
                *btUltimo = nullptr, *btSalvar = nullptr, *btTerminar = nullptr;

protected:
    void showEvent(QShowEvent* evento) override;
    bool FormKeyDown(QKeyEvent& tecla) override;

private:
    void Montar();
    void Editar();
    void Postar();
    void Campo(const QString& campo, const QVariant& valor);
    void AtualizarEstado();
    void CalcularImposto(const char* prefixo);
    void RecalcularValores();
    void AtualizarQtGrade();
    void ProdutoEscolhido(const TProduto& produto, bool cadastrado);
    void CarregarProdutos();
    void Navegar(int para);

    TdtmConexao& dtm_;
    TItensNotaImportacao& itens_;
    TModeloProdutosItem* produtos_ = nullptr;
    bool exibindo_ = false;
};

}  // namespace tools::nfeimport
