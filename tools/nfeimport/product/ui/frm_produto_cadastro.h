#pragma once

#include "products/product/store/sessao_produto.h"
#include "tools/nfeimport/datamodule/core/registros_importacao.h"
#include "tools/nfeimport/dialogs/ui/frm_basica_cadastro.h"
#include "tools/nfeimport/product/store/regras_tela_produto.h"

#include <QHash>
#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QKeyEvent;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;

namespace platform::db {
class Connection;
}

namespace tools::nfeimport {

class TCadastroProdutoImportacao;

namespace textos_produto_cadastro {
inline const QString kTitulo = QStringLiteral("Cadastro de Produto");
inline const QString kDadosProduto = QStringLiteral("&1 Dados produto");
inline const QString kPrecificacao = QStringLiteral("&2 Precificação");
inline const QString kValorCompra = QStringLiteral("Valor Compra *");
inline const QString kValorProducao = QStringLiteral("Valor Producao *");
inline const QString kRemoverItem = QStringLiteral("Deseja remover o item selecionado?");
inline const QString kRemover = QStringLiteral("Remover");
inline const QString kExcluir = QStringLiteral("Excluir");
inline const QString kExcluirEan = QStringLiteral("Deseja realmente excluir o EAN selecionado?");
inline const QString kExcluirCodigo =
    QStringLiteral("Deseja realmente excluir o Código selecionado?");
inline const QString kErroExcluir = QStringLiteral("Ocorreram erros ao excluir o registro:");
inline const QString kExcluirAssociado =
    QStringLiteral("Registro não pôde ser excluído porque já esta associado a outros registros");
}  // namespace textos_produto_cadastro

// The product screen of the import: the registration's row on two pages ("&1 Dados produto",
// and "&2 Precificação" when the company prices at the import), the field rules, pickers,
// quick registers and sub-lists. Confirmar saves through the registration; Cancelar leaves
// nothing written.
class TfrmProdutoCadastro : public TfrmBasicaCadastro {
    Q_OBJECT
public:
    TfrmProdutoCadastro(TCadastroProdutoImportacao& cadastro, const QString& definicao,
                        QWidget* parent = nullptr);
    ~TfrmProdutoCadastro() override;

    // A new product from the line; errors of its preparation come before the screen. The
    // confirmed key, description and NCM, or a cleared record.
    static TProduto CadastrarProduto(const QString& definicao, const TProduto& linha,
                                     const QString& enderecoBusca = {}, QWidget* parent = nullptr);
    static TProduto AlterarProduto(const QString& definicao, int idProduto, const TProduto& linha,
                                   const QString& enderecoBusca = {}, QWidget* parent = nullptr);

    // The web search's address with "%s" for the description (config.ini), and its opener.
    void DefinirEnderecoBusca(const QString& modelo);
    std::function<bool(const QString&)> AbrirEndereco;

    // Shows the row's values again and applies the display rules.
    void Exibir();

    QTabWidget* pcPrincipal = nullptr;
    QWidget* tsDados = nullptr;
    QWidget* tsPrecificacao = nullptr;
    QTabWidget* pcDados = nullptr;
    QComboBox *cbDepartamento = nullptr, *cbSecao = nullptr, *cbMarca = nullptr,
              *cbUnidade = nullptr, *cbOrigem = nullptr, *cbSituacao = nullptr, *cbCST = nullptr,
              *cbAliquota = nullptr, *cbTipoItem = nullptr, *cbCSOSN = nullptr, *cbCFOP = nullptr,
              *cbCFOPDevolucao = nullptr, *cbCfgIPI = nullptr, *cbCfgPIS = nullptr,
              *cbCfgCOFINS = nullptr, *cbRegular = nullptr;
    QLineEdit *edDescricao = nullptr, *edTipoServico = nullptr, *edNCM = nullptr, *edCEST = nullptr,
              *edBaseICMS = nullptr, *edVlrCompra = nullptr, *edVlrVenda = nullptr,
              *edMargem = nullptr;
    QLabel *lbVlrCompra = nullptr, *lbEstoqueAtual = nullptr, *lbCustoMedio = nullptr,
           *lbValorComImposto = nullptr;
    QPushButton *btNovoDepartamento = nullptr, *btNovaSecao = nullptr, *btNovaMarca = nullptr,
                *btTipoServico = nullptr, *btNCM = nullptr, *btCEST = nullptr,
                *btBuscaInternet = nullptr;
    QHash<QString, QCheckBox*> Marcas;      // the flags by column
    QHash<QString, QLabel*> Figuras;        // the pricing figures by caption
    QHash<QString, QWidget*> Paginas;       // the inner pages by caption
    QHash<int, QTableWidget*> Grades;       // the sub-lists by TDetalheProduto
    QHash<int, QPushButton*> Remover;       // their remove buttons
    QHash<QString, QLabel*> Configuracoes;  // the chosen IPI/PIS/COFINS setting's figures

    // The actions of the buttons and the field rules, as the controls run them.
    void NovoDepartamento();
    void NovaSecao();
    void NovaMarca();
    void BuscarTipoServico();
    void BuscarNCM();
    void BuscarCEST();
    void BuscarNaInternet();
    void RemoverLinha(products::TDetalheProduto tipo);
    bool AlterarCelula(products::TDetalheProduto tipo, int linha, const QString& campo,
                       const QString& texto);

protected:
    int Gravar() override;
    bool FormKeyDown(QKeyEvent& tecla) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void NovoRegistro() override {}
    void showEvent(QShowEvent* evento) override;
    void btConfirmaClick() override;
    void btCancelaClick() override;

private:
    void Montar();
    QWidget* MontarDados();
    QWidget* MontarPrecificacao();
    QWidget* MontarICMS();
    QWidget* MontarConfiguracao(const QString& rotulo, const QString& campo, QComboBox*& combo);
    QWidget* MontarGrade(products::TDetalheProduto tipo, const QStringList& campos,
                         const QStringList& titulos, const QString& dica, const QString& remover);
    void CarregarListas();
    void CarregarSecoes();
    void CarregarGrade(products::TDetalheProduto tipo);
    void Ligar(QLineEdit* edit, const QString& campo, int decimais = -1);
    void Ligar(QComboBox* combo, const QString& campo);
    void Valor(const QString& campo, const QVariant& valor);
    void AplicarSituacao(bool editando);
    void AtualizarFiguras();
    void Recusar(const std::function<void()>& regra);

    TCadastroProdutoImportacao& cadastro_;
    TRegrasTelaProduto regras_;
    QString definicao_;
    std::unique_ptr<platform::db::Connection> conexao_;
    QString enderecoBusca_;
    bool exibindo_ = false;
    QHash<QLineEdit*, QPair<QString, int>> edits_;
    QHash<QComboBox*, QString> combos_;
    QHash<QPlainTextEdit*, QString> memos_;
    QHash<QLabel*, QString> datas_;
    // The settings' CST, rate, base and revenue nature by table and key.
    QHash<QString, QHash<QString, QStringList>> configuracoes_;
};

}  // namespace tools::nfeimport
