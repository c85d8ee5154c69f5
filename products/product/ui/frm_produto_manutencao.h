#pragma once

#include "framework/forms/ui/frm_basica_manutencao.h"
#include "products/product/core/fluxo_gravacao_produto.h"
#include "products/product/ui/frm_produto_cadastro_aba.h"
#include "products/product/ui/frm_produto_mix_excel.h"
#include "products/search/store/busca_produto.h"

#include <QPointer>
#include <functional>
#include <memory>

class QAction;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableWidget;

namespace platform::db {
class Connection;
}

namespace products {

class TSessaoProdutoFireDAC;

inline constexpr int kLoteListaProdutos = 1500;
// The batches loaded in the background after the first: smaller, so that a keystroke waits
// little for the turn of the event loop that loads one.
inline constexpr int kLoteFundoListaProdutos = 300;
inline const QString kTituloProdutos = QStringLiteral("Produtos");
inline const QString kPeriodoInvalidoHistorico =
    QString::fromUtf8("Informe um período válido para consultar o histórico.");

// "Manutenção de Produtos": the product list, searched on the server in batches of 1,500
// rows, with the product registration tab embedded, activation changes, the history tabs of
// the selected product and the product utilities.
class TfrmProdutoManutencao : public framework::TfrmBasicaManutencao {
    Q_OBJECT
public:
    explicit TfrmProdutoManutencao(QWidget* parent = nullptr);
    ~TfrmProdutoManutencao() override;

    void Abrir(framework::TPermissoesCadastroSimples Permissoes, bool PodeExportar) override;
    static TfrmProdutoManutencao* AbrirPeloMenu(QWidget* AOwner);
    // Opens the registration tab of the code (0: a new product) in a product list (a new one
    // or an open one without a tab or an undetermined change); needs the right on
    // "btnCadProduto" with insert (code 0) or edit. The list, or null when nothing opened.
    static TfrmProdutoManutencao* AbrirPeloSeletor(QWidget* Janela, int Codigo);

    // The editing sessions of the tab and of activation changes (tests replace them).
    using TFabricaSessao = std::function<std::shared_ptr<TSessaoProdutoFireDAC>()>;
    static void DefinirFabricaSessao(TFabricaSessao Fabrica);

    void ConfigurarFiltrosDaLista();
    // Loads the list for the criteria keeping the code (relocating it when asked, loading the
    // complete slice when it lies beyond the first batch).
    void CarregarLista(int Codigo, const TCriteriosListaProduto& Criterios, bool Relocalizar,
                       bool RecorteCompleto);
    void Recarregar(int Codigo);
    void AtualizarClick();
    bool CarregarProximoLoteProdutos();
    void AbrirFicha(int Codigo, int CodigoOrigem);
    void SalvarFicha();
    void CancelarFicha();
    void AlterarAtivo(bool Ativo);
    void AtualizarAcoes();
    // Embeds the product mix workbook screen as the registration tab.
    void AbrirMixExcel();
    int CodigoSelecionado() const;
    bool AcaoLivre() const;

    // The history tabs (1-6: stock, purchases, sales, movement, serial numbers, grade).
    void ConsultarHistorico(int Aba);

    TfrmProdutoCadastroAba* Editor() const { return FEditor; }
    TfrmProdutoMixExcel* MixExcel() const { return FMixExcel; }
    TFluxoGravacaoProduto* Fluxo() const { return FFluxo.get(); }
    bool DesativacaoIndeterminada() const { return FDesativacaoIndeterminada; }
    const TMarcoListaProduto& Marco() const { return FMarcoLista; }
    const TCriteriosListaProduto& Criterios() const { return FCriteriosLista; }
    QString Estado() const;
    platform::db::Connection& Conexao() const { return *FConexao; }

    QAction* menClonarProduto = nullptr;
    QAction* menSituacaoProduto = nullptr;
    QAction* prod_AtualizaMargem = nullptr;
    QAction* prod_AtualizaPreco = nullptr;
    QAction* prod_Estoque = nullptr;
    QAction* btnImagemProduto = nullptr;
    QAction* BtnConfigCBenef = nullptr;
    QAction* menProdutosSemValidarGTIN = nullptr;
    QAction* btnBalancaNutricional = nullptr;
    QAction* btnTecladoBalanca = nullptr;
    QAction* btnConfigurarAtalhos = nullptr;
    QAction* btnSincronizarTudo = nullptr;
    QAction* btnMixEcel = nullptr;

    QTabWidget* pgProdutos = nullptr;
    // The history tabs: grids over these tables.
    platform::db::MemoryTable Historico[6];
    QDateEdit* edInicio[4] = {};
    QDateEdit* edFim[4] = {};
    QPushButton* btFiltrar[4] = {};
    QLabel* lbDescricaoHistorico[4] = {};
    QLabel* lbEntradas = nullptr;
    QLabel* lbSaidas = nullptr;
    QLabel* lbEstoqueAtual = nullptr;
    QRadioButton* rbMediaCompra = nullptr;
    QRadioButton* rbMediaVenda = nullptr;
    QLineEdit* edCustoMedio = nullptr;
    QLineEdit* edVendaMedio = nullptr;
    QTableWidget* grdPivoGrade = nullptr;

private:
    std::shared_ptr<TSessaoProdutoFireDAC> NovaSessao() const;
    void AplicarFormatos();
    // The money columns' text of a row (the purchase and sale values with the row's decimals).
    QString TextoCampoLista(int Posicao, int Campo, const QVariant& Valor) const;
    void ConsultarPorFiltros(const QString& Texto, const QStringList& Valores);
    void MontarHistorico();

    std::unique_ptr<platform::db::Connection> FConexao;
    QPointer<TfrmProdutoCadastroAba> FEditor;
    QPointer<TfrmProdutoMixExcel> FMixExcel;
    std::shared_ptr<TSessaoProdutoFireDAC> FSessao;
    std::unique_ptr<TFluxoGravacaoProduto> FFluxo;
    bool FDesativacaoIndeterminada = false;
    struct TCamposValor {
        int Compra = -1;
        int Unitario = -1;
        int TresDecimais = -1;
        int ComImpostos = -1;
        int Aliquota = -1;
    } FCamposValor;
    TCriteriosListaProduto FCriteriosLista;
    TMarcoListaProduto FMarcoLista;
    quint64 FCargaLista = 0;  // loads of the list so far (a later one ends an earlier's wait)
};

// The grade pivot of the history: colours as rows, sizes as columns, three values per cell.
struct TPivoGradeProduto {
    QStringList Cores;
    QStringList Tamanhos;
    // [cor][tamanho] -> entries, exits, stock (absent: no variation)
    QHash<QString, QHash<QString, std::array<double, 3>>> Valores;
};
TPivoGradeProduto MontarPivoGradeProduto(const platform::db::MemoryTable& Grade);

}  // namespace products
