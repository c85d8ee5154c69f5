#pragma once

#include "products/documents/ui/frm_documento_estoque_manutencao.h"
#include "products/documents/ui/frm_documento_itens_cadastro.h"
#include "products/production/core/ordem_producao.h"
#include "products/production/store/consultas_producao.h"
#include "products/search/store/busca_produto.h"

#include "platform/ui/combo_colunas.h"
#include "platform/ui/editor_data.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <functional>
#include <memory>

namespace products {

// "Ordem de produção": the header of one order and its components. A component is typed by
// code or text (several matches open the pick list), picked with "Buscar insumo" or imported
// from the product's recipe for the order quantity.
class TfrmProducaoCadastro : public TfrmDocumentoItensCadastro {
    Q_OBJECT
public:
    explicit TfrmProducaoCadastro(QWidget* parent = nullptr);

    platform::ui::TEditorData* edCadastro = nullptr;
    platform::ui::TEditorData* edFabricacao = nullptr;
    platform::ui::TComboColunas* cbProduto = nullptr;
    QLineEdit* edQuantidade = nullptr;
    QTableWidget* grdInsumos = nullptr;
    QPushButton* btBuscarInsumo = nullptr;

    // Loads the products and the order (0: a new one registered today); raises when it
    // cannot be read.
    void Abrir(int Codigo);
    // The order as shown, its components in grid order.
    TOrdemProducao Ler() const;

    void ImportarReceitaClick() override;
    void BuscarInsumoClick();
    // A new component row (quantity 1) made current.
    void AdicionarItem() override;
    // The validation of a text typed in the component cell of the row: false (the cell back
    // to its product) when no available component matches.
    bool InsumoDigitado(int Linha, const QString& Texto);
    // A component chosen in the cell's drop-down: taken as it is.
    void InsumoEscolhido(int Linha, int Codigo);
    // The quantity editor left: warns when an order with components changes its quantity.
    void QuantidadeValidada();
    // Fills a drop-down with the available components, one column per caption of the cell's
    // list ("Produto", "Unidade", "Custo R$", "Permite Fração", "Produção").
    void PreencherInsumos(platform::ui::TComboColunas& Combo) const;
    // The component of an item row (0 without one).
    int InsumoDaLinha(int Linha) const;

    // The product pick list of a kind, restricted to the codes when given (tests answer it):
    // false when cancelled.
    std::function<bool(TTipoProdutoBusca, const QVector<int>&, int&)> EscolherProduto;

protected:
    void ExibirItens(const QVector<TItemDocumento>& Itens) override;

private:
    const TProdutoProducao* Insumo(int Codigo) const;
    // A row of the component cells with the quantity; its number.
    int InserirLinha(platform::base::Currency Quantidade);
    void DefinirInsumo(int Linha, int Codigo);
    bool Escolher(TTipoProdutoBusca Tipo, const QVector<int>& Codigos, int& Codigo);

    QVector<TProdutoProducao> FProdutos;
    QVector<TProdutoProducao> FInsumos;
    qint64 FQuantidade = 1;  // the quantity last validated
    TOrdemProducao FCarregada;
};

// "Produção": the production orders with their edit tab, processing, return, deletion and
// printing.
class TfrmProducaoManutencao : public TfrmDocumentoEstoqueManutencao {
    Q_OBJECT
public:
    explicit TfrmProducaoManutencao(QWidget* parent = nullptr);

    // Closes an open order or returns a closed one, once confirmed.
    void ProcessarClick(bool Retornar);
    QAction* btnProcessar = nullptr;
    QAction* btnRetornar = nullptr;
    QAction* btnImprimir = nullptr;

    bool OrdemAberta() const { return DocumentoAberto(); }
    TfrmProducaoCadastro* Cadastro() const {
        return static_cast<TfrmProducaoCadastro*>(CadastroAberto());
    }

    // Where orders are written (tests lose the commit's answer there).
    static void DefinirRepositorio(std::function<std::unique_ptr<IRepositorioProducao>()> Criar);

protected:
    void AtualizarComandos(const TEstadoComandos& Estado) override;
    void AbrirCadastro(int Codigo) override;
    void ExcluirDocumento(int Codigo) override;

private:
    static std::unique_ptr<IRepositorioProducao> Repositorio();
};

// The production screens of the main menu.
void RegistrarTelasProducao(framework::TRegistroComandos& Comandos);

namespace mensagens_telas_producao {
inline const QString kTitulo = QString::fromUtf8("Produção");
inline const QString kTituloOrdem = QString::fromUtf8("Ordem de produção");
inline const QString kInformeQuantidade = QString::fromUtf8("Informe a quantidade a produzir.");
inline const QString kSubstituir =
    QString::fromUtf8("Substituir todos os insumos da ordem pelos itens da receita?");
inline const QString kSemInsumos = QString::fromUtf8("Nenhum insumo disponível para a ordem.");
inline const QString kInsumoIndisponivel =
    QString::fromUtf8("O insumo selecionado não está mais disponível.");
inline const QString kInsumoNaoEncontrado =
    QString::fromUtf8("Insumo não encontrado ou indisponível.");
inline const QString kQuantidadeAlterada =
    QString::fromUtf8("A quantidade foi alterada. Confira os insumos da ordem.");
}  // namespace mensagens_telas_producao

}  // namespace products
