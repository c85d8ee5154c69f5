#pragma once

#include "framework/forms/ui/frm_basica_cadastro_aba.h"
#include "platform/db/memory_table.h"
#include "products/product/store/ficha_produto.h"
#include "products/product/store/sessao_produto.h"

#include <QHash>
#include <QVector>
#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSlider;
class QTableWidget;
class QTabWidget;

namespace products {

// The pickers of the fiscal fields (NCM, CEST, service type, IBS/CBS classification) and the
// brand register the tab opens; each answers false (or an empty text) when nothing was chosen.
// A hook left empty uses the standard picker (tests script them).
struct TSeletoresFichaProduto {
    std::function<QString()> BuscarNCM;
    std::function<bool(QWidget*, QString&)> SelecionarCEST;
    std::function<bool(QWidget*, int&)> SelecionarTipoServico;
    std::function<bool(QWidget*, QString&)> SelecionarClassificacao;
    // Opens the brand register on the brand (0: a new one).
    std::function<void(QWidget*, int)> AbrirMarca;
    // The pick list of components (kit: own products; recipe: produced by others).
    std::function<bool(QWidget*, bool Terceiros, int&)> SelecionarComponente;
};
void DefinirSeletoresFichaProduto(TSeletoresFichaProduto Seletores);
const TSeletoresFichaProduto& SeletoresFichaProduto();

// "Cadastro de Produto": the edit tab of one product over its editing session (held, not
// owned: the product list keeps it with the save flow). Its editors write into the session's
// master and detail rows and apply the record's field rules as the user types.
class TfrmProdutoCadastroAba : public framework::TfrmBasicaCadastroAba {
    Q_OBJECT
public:
    explicit TfrmProdutoCadastroAba(QWidget* parent = nullptr);
    ~TfrmProdutoCadastroAba() override;

    // Prepares the tab for the product (0: new), as a clone of CodigoOrigem when >= 1.
    void Abrir(TSessaoProdutoFireDAC& Sessao, int Codigo, int CodigoOrigem);
    void AtualizarAoAtivarAba() override;

    TSessaoProdutoFireDAC& Sessao() const { return *FSessao; }
    TRegrasFichaProduto& Regras() const { return *FRegras; }
    QString Titulo() const { return FTitulo; }
    bool Preparando() const { return FPreparando; }

    // The editor bound to a column of the master (null when none).
    QWidget* Editor(const QString& Coluna) const { return FEditores.value(Coluna); }
    // Sets a master column as the user would (the editor shows it and the column's rules run).
    void Digitar(const QString& Coluna, const QVariant& Valor);
    // Shows the session's values again in every editor, grid and page.
    void CarregarEditores();

    // Grid handlers (the row is a grid row).
    void EntrarGrade(TDetalheProduto Tipo);
    bool AlterarCelula(TDetalheProduto Tipo, int Linha, const QString& Campo,
                       const QVariant& Valor);
    void RemoverLinha(TDetalheProduto Tipo);
    void ConsultarGTIN();
    void EscolherComponente(TDetalheProduto Tipo);
    void BuscarNaInternet();
    QString EnderecoBuscaInternet() const;

    QTableWidget* Grade(TDetalheProduto Tipo) const { return FGrades.value(int(Tipo)); }
    int LinhaSessao(TDetalheProduto Tipo, int LinhaGrade) const;

    QTabWidget* pgProduto = nullptr;
    QTabWidget* pgGeral = nullptr;
    QTabWidget* pgReceitas = nullptr;
    QWidget* tsGeral = nullptr;
    QWidget* tsReceitas = nullptr;
    QWidget* tsReceitaProducao = nullptr;
    QWidget* tsDesmembramento = nullptr;
    QWidget* tsKit = nullptr;
    QWidget* tsBalanca = nullptr;
    QLabel* lbValorCompra = nullptr;
    QLabel* lbEstoqueAtual = nullptr;
    QLabel* lbCustoMedio = nullptr;
    QPushButton* btMarcaBuscar = nullptr;
    QPushButton* btMarcaEditar = nullptr;
    QPushButton* btMarcaAdicionar = nullptr;
    QPushButton* btNCM = nullptr;
    QPushButton* btCEST = nullptr;
    QPushButton* btTipoServico = nullptr;
    QPushButton* btClassificacao = nullptr;
    QPushButton* btConsultarGTIN = nullptr;
    QPushButton* btBuscarInternet = nullptr;
    QPushButton* btBuscarKit = nullptr;
    QPushButton* btBuscarInsumo = nullptr;
    QLabel* lbTotalReceita = nullptr;
    QLabel* lbTotalKit = nullptr;
    QLabel* lbTotalDesmembramento = nullptr;
    QWidget* tsImagem = nullptr;
    QLabel* lbImagem = nullptr;
    QSlider* slZoom = nullptr;

    // The product's picture (empty: none); a picture Qt cannot read is refused with a message.
    QByteArray Imagem() const;
    void DefinirImagem(const QByteArray& Bytes);
    // The read-only figures of the price page, by their captions' order.
    QLineEdit* Resultado(int Indice) const;

    // The lookup lists, in the order they are loaded.
    platform::db::MemoryTable Seletores[kQuantidadeSeletoresProduto];
    QVector<TFonteSeletorProduto> Fontes();
    platform::db::MemoryTable& Seletor(const QString& Nome);

protected:
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;

private:
    enum class TTipo { Texto, Moeda, Inteiro, Caixa, Lista, Memo };
    struct TVinculo {
        TTipo Tipo = TTipo::Texto;
        QString Marcado, Desmarcado;
        QString Seletor, Chave, Exibicao;
        int Decimais = 2;
    };
    QLineEdit* Texto(QWidget* Pai, const QString& Coluna, TTipo Tipo = TTipo::Texto,
                     int Decimais = 2);
    QCheckBox* Caixa(QWidget* Pai, const QString& Coluna, const QString& Rotulo,
                     const QString& Marcado = QStringLiteral("S"),
                     const QString& Desmarcado = QStringLiteral("N"));
    QComboBox* Lista(QWidget* Pai, const QString& Coluna, const QString& Seletor,
                     const QString& Chave, const QString& Exibicao, bool Editavel = false);
    QPlainTextEdit* Memo(QWidget* Pai, const QString& Coluna);
    QTableWidget* CriarGrade(QWidget* Pai, TDetalheProduto Tipo,
                             const QVector<QPair<QString, QString>>& Colunas);
    void Montar();
    void CarregarEditor(const QString& Coluna);
    void CarregarLista(QComboBox* Combo, const TVinculo& v);
    void CarregarGrade(TDetalheProduto Tipo);
    void EditorAlterado(const QString& Coluna);
    void Alterado(const QString& Coluna, const QVariant& Anterior);
    QVariant ValorEditor(const QString& Coluna) const;
    void AplicarEstado();
    void AplicarTributacao();
    void HabilitarTributacao(const TEstadoTributacao& Estado);
    void AtualizarMarca();
    void AtualizarReceita();
    void AtualizarConfiguracoes();
    void AtualizarPrecificacao();
    QString TextoCalculado(TDetalheProduto Tipo, int Linha, const QString& Campo,
                           const TComponenteProduto& Componente);
    Currency TotalComponentes(TDetalheProduto Tipo);
    void CarregarImagemDeArquivo();
    void MostrarImagem();
    void IndisponivelFiscal(const QString& Tela);

    TSessaoProdutoFireDAC* FSessao = nullptr;
    std::unique_ptr<TRegrasFichaProduto> FRegras;
    bool FPreparando = false;
    int FDepartamentoFiltrado = -1;
    double FEstoqueAtual = 0;
    QString FTitulo;
    QHash<QString, QWidget*> FEditores;
    QHash<QString, TVinculo> FVinculos;
    QHash<int, QTableWidget*> FGrades;
    QHash<int, QVector<QPair<QString, QString>>> FColunasGrade;
    QHash<int, QVector<int>> FLinhasGrade;  // grid row -> session row
    bool FCarregandoGrade = false;
    // The situation the tax editors were last enabled for.
    QVariant FSituacaoAplicada;
    QHash<QString, QString> FAliases;  // second editor of a column -> the column
    struct TConfiguracaoFiscal {
        QString Coluna, Seletor;
        QLineEdit* CST = nullptr;
        QLineEdit* Aliquota = nullptr;
        QLineEdit* Base = nullptr;
        QLineEdit* Natureza = nullptr;
        QLabel* SemTabela = nullptr;  // shown while the list is empty
    };
    QVector<TConfiguracaoFiscal> FConfiguracoes;
    QHash<QLineEdit*, Currency TResultadoFormacaoPreco::*> FResultados;
};

inline const QString kTituloCadastroProduto = QStringLiteral("Cadastro de Produto");
inline const QString kLegendaSemImagem = QStringLiteral("< Imagem da mercadoria >");
inline const QString kImagemInvalida =
    QStringLiteral("O arquivo escolhido não é uma imagem que o sistema consiga ler.");

}  // namespace products
