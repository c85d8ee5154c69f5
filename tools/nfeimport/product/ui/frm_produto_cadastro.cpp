/*
 * Builds the product registration dialog and wires its controls to the row of a registration
 * object. The constructor creates the pages, loads the lists and then shows the row; from there
 * on, handlers write user changes straight into the registration, either directly or through the
 * rules object when a field has consequences. The flag exibindo_ is shared by the handlers and
 * makes them ignore signals raised while the screen is being filled. Controls are kept in maps by
 * column, caption or detail type so that other methods can find them. The two static functions run
 * the dialog from start to finish and return the resulting product.
 */
#include "tools/nfeimport/product/ui/frm_produto_cadastro.h"
#include "tools/nfeimport/product/ui/frm_produto_cadastro_apoio.h"

#include "framework/messages/core/mensagem_control.h"
#include "platform/base/currency.h"
#include "platform/base/erro.h"
#include "platform/db/connection.h"
#include "platform/db/errors.h"
#include "platform/db/query.h"
#include "platform/os/launcher.h"
#include "tools/nfeimport/dialogs/store/cadastros_rapidos.h"
#include "tools/nfeimport/dialogs/ui/buscas_fiscais.h"
#include "tools/nfeimport/dialogs/ui/frm_cadastros_rapidos.h"
#include "tools/nfeimport/product/store/cadastro_produto_importacao.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace tools::nfeimport {

using framework::TMensagemControl;
using platform::base::Currency;
using products::TDetalheProduto;
namespace t = textos_produto_cadastro;
using namespace apoio_tela_produto;

namespace {

// The flags of the first page: caption and column.
const struct {
    // UTF-8 text, because several captions have accents; it has to be read with fromUtf8.
    const char* rotulo;
    // Also the key of the check box in Marcas, so it must stay unique in this table.
    const char* campo;
} kMarcas[] = {{"CADASTRO ATIVO", "PROD_ATIVO"},
               {"Produção própria", "PROD_IPPT"},
               {"Consumo Interno", "PROD_CONSUMO"},
               {"Adquirido de Terceiros", "PROD_TERCEIROS"},
               {"Utilizar 3 decimais", "PROD_UTILIZA3DECIMAIS"},
               {"Produto de balança", "PROD_BALANCA"},
               {"Permitir venda fracionada", "PROD_PESADO"},
               {"Controlado por número de série", "PROD_UTILIZA_NUMSERIE"},
               {"Favorito", "PROD_FAVORITO"},
               {"Imprime na cozinha", "PROD_IMPRIMECOZINHA"},
               {"Imprime na copa", "PROD_IMPRIMECOPA"},
               {"Permite montagem de KIT", "PROD_PERMITE_KIT"},
               {"Desmembravel", "PROD_DESMEMBRAVEL"},
               {"Membro", "PROD_MEMBRO"},
               {"Gera Comissão", "PROD_COMISSAO"}};

// The pricing figures, in the order shown.
const char* const kFiguras[] = {"Sugestão de Venda",
                                "Custo Operacional",
                                "Venda sem Lucro (PMZ)",
                                "Custo Total",
                                "PIS",
                                "COFINS",
                                "Margem Real",
                                "Custo mais impostos",
                                "ICMS"};

}  // namespace

// Order matters here: Montar creates the controls that CarregarListas and Exibir work on. The
// registration is kept by reference and has to outlive the dialog, while the dialog opens a
// connection of its own from the same definition.
TfrmProdutoCadastro::TfrmProdutoCadastro(TCadastroProdutoImportacao& cadastro,
                                         const QString& definicao, QWidget* parent)
    : TfrmBasicaCadastro(t::kTitulo, parent, false, false),
      cadastro_(cadastro),
      regras_(cadastro),
      definicao_(definicao),
      conexao_(std::make_unique<platform::db::Connection>(definicao)) {
    setObjectName(QStringLiteral("frmProdutoCadastro"));
    // Held as a replaceable callable, so a caller can put something else in place of the system's
    // own way of opening an address.
    AbrirEndereco = [](const QString& endereco) { return platform::os::OpenAddress(endereco); };
    resize(1000, 680);
    Montar();
    CarregarListas();
    Exibir();
}

// Defined here, where Connection is a complete type, as the unique_ptr needs in order to delete
// it.
TfrmProdutoCadastro::~TfrmProdutoCadastro() = default;

// Runs the dialog for a new product made from an invoice line. The result is the registration's
// Retorno when accepted and a default TProduto when the dialog is dismissed, so the caller must
// tell the two apart.
TProduto TfrmProdutoCadastro::CadastrarProduto(const QString& definicao, const TProduto& linha,
                                               const QString& enderecoBusca, QWidget* parent) {
    TCadastroProdutoImportacao cadastro(definicao);
    cadastro.PrepararCadastro(linha);
    // Declared after cadastro, so it is destroyed first and its reference never dangles.
    TfrmProdutoCadastro tela(cadastro, definicao, parent);
    tela.DefinirEnderecoBusca(enderecoBusca);
    return tela.exec() == QDialog::Accepted ? cadastro.Retorno() : TProduto{};
}

// Works like CadastrarProduto, but loads the existing product idProduto before the screen is
// built, because the constructor already shows the row.
TProduto TfrmProdutoCadastro::AlterarProduto(const QString& definicao, int idProduto,
                                             const TProduto& linha, const QString& enderecoBusca,
                                             QWidget* parent) {
    TCadastroProdutoImportacao cadastro(definicao);
    cadastro.PrepararAlteracao(idProduto, linha);
    TfrmProdutoCadastro tela(cadastro, definicao, parent);
    tela.DefinirEnderecoBusca(enderecoBusca);
    return tela.exec() == QDialog::Accepted ? cadastro.Retorno() : TProduto{};
}

// The button belongs to the pricing page, so this can run only after Montar. A template without
// "%s" has no place for the description and leaves the button off.
void TfrmProdutoCadastro::DefinirEnderecoBusca(const QString& modelo) {
    enderecoBusca_ = modelo;
    btBuscaInternet->setEnabled(modelo.contains(QLatin1String("%s")));
}

// Both pages are built even when the company does not use pricing; the second tab is merely
// hidden. Its controls therefore exist in either case, and code such as DefinirEnderecoBusca can
// use them without a null test.
void TfrmProdutoCadastro::Montar() {
    auto* layout = new QVBoxLayout(pgDados);
    layout->setContentsMargins(0, 0, 0, 0);
    pcPrincipal = new QTabWidget(pgDados);
    pcPrincipal->setObjectName(QStringLiteral("pcPrincipal"));
    tsDados = MontarDados();
    tsPrecificacao = MontarPrecificacao();
    pcPrincipal->addTab(tsDados, t::kDadosProduto);
    pcPrincipal->addTab(tsPrecificacao, t::kPrecificacao);
    // Index 1 is the pricing page and depends on the order of the two addTab calls above.
    pcPrincipal->setTabVisible(1, cadastro_.Empresa().Precifica);
    layout->addWidget(pcPrincipal);
}

// Builds the first page: product data and flags at the top left, sale values at the top right, and
// the inner tabs below. Controls that other methods need are members; the rest are locals that
// live on through their Qt parent and their binding.
QWidget* TfrmProdutoCadastro::MontarDados() {
    auto* pagina = new QWidget;
    auto* layout = new QVBoxLayout(pagina);
    auto* topo = new QHBoxLayout;
    auto* dados = new QGroupBox(QStringLiteral(" Dados produto "), pagina);
    auto* grid = new QGridLayout(dados);
    const auto botao = [&](const char* dica) {
        auto* b = new QPushButton(QStringLiteral("+"), dados);
        b->setToolTip(QString::fromUtf8(dica));
        // Push buttons in a dialog are auto-default, so Enter in a text field would otherwise
        // press one of them.
        b->setAutoDefault(false);
        b->setFixedWidth(28);
        return b;
    };
    cbDepartamento = new QComboBox(dados);
    btNovoDepartamento = botao("Clique para cadastrar um novo departamento");
    cbSecao = new QComboBox(dados);
    btNovaSecao = botao("Clique para cadastrar uma nova seção");
    edDescricao = new QLineEdit(dados);
    edDescricao->setObjectName(QStringLiteral("edDescricao"));
    // Limits typing to 100 characters, before Descricao trims and checks the text.
    edDescricao->setMaxLength(100);
    cbMarca = new QComboBox(dados);
    btNovaMarca = botao("Clique para cadastrar uma nova marca");
    grid->addWidget(new QLabel(QStringLiteral("Departamento *")), 0, 0);
    grid->addWidget(cbDepartamento, 0, 1);
    grid->addWidget(btNovoDepartamento, 0, 2);
    grid->addWidget(new QLabel(QStringLiteral("Seção *")), 0, 3);
    grid->addWidget(cbSecao, 0, 4);
    grid->addWidget(btNovaSecao, 0, 5);
    grid->addWidget(new QLabel(QStringLiteral("Descriçao *")), 1, 0);
    grid->addWidget(edDescricao, 1, 1, 1, 5);
    grid->addWidget(new QLabel(QStringLiteral("Marca do Produto *")), 2, 0);
    grid->addWidget(cbMarca, 2, 1);
    grid->addWidget(btNovaMarca, 2, 2);
    auto* marcas = new QGridLayout;
    int i = 0;
    for (const auto& m : kMarcas) {
        auto* c = new QCheckBox(QString::fromUtf8(m.rotulo), dados);
        // A copy for this pass of the loop, captured by value below, because the handler runs long
        // after the loop has ended.
        const QString campo = QString::fromLatin1(m.campo);
        Marcas.insert(campo, c);
        // Five flags to a row: "Permitir venda fracionada" has index 6 and lands in row 1, column
        // 1.
        marcas->addWidget(c, i / 5, i % 5);
        ++i;
        connect(c, &QCheckBox::toggled, this, [this, campo](bool marcado) {
            // Setting a box from code also emits toggled. Without this guard, showing the row
            // would run Balanca and wipe the shelf life and scale text being shown.
            if (exibindo_)
                return;
            // The rules refuse by throwing, so they run inside Recusar and not bare in the signal
            // handler.
            Recusar([&] {
                // These two columns go through rules: PROD_IPPT stores P or T instead of S or N,
                // and PROD_BALANCA resets the fields that depend on it. The other flags are a
                // plain S or N.
                if (campo == QLatin1String("PROD_IPPT"))
                    regras_.ProducaoPropria(marcado);
                else if (campo == QLatin1String("PROD_BALANCA"))
                    regras_.Balanca(marcado);
                else
                    cadastro_.DefinirValor(campo,
                                           marcado ? QStringLiteral("S") : QStringLiteral("N"));
            });
        });
    }
    // Both boxes start disabled, so the user sees the two flags but cannot toggle them.
    Marcas.value(QStringLiteral("PROD_IPPT"))->setEnabled(false);
    Marcas.value(QStringLiteral("PROD_DESMEMBRAVEL"))->setEnabled(false);
    grid->addLayout(marcas, 3, 0, 1, 6);
    topo->addWidget(dados, 3);

    auto* venda = new QGroupBox(QStringLiteral("Venda"), pagina);
    auto* fv = new QFormLayout(venda);
    cbUnidade = new QComboBox(venda);
    auto* edEstMin = new QLineEdit(venda);
    auto* edEstMax = new QLineEdit(venda);
    lbEstoqueAtual = new QLabel(venda);
    lbCustoMedio = new QLabel(venda);
    // The purchase value, sale value and margin are also edited on the pricing page, with separate
    // fields bound to the same columns.
    edVlrCompra = new QLineEdit(venda);
    edVlrVenda = new QLineEdit(venda);
    lbValorComImposto = new QLabel(venda);
    edMargem = new QLineEdit(venda);
    lbVlrCompra = new QLabel(t::kValorCompra, venda);
    fv->addRow(QStringLiteral("Unidade * "), cbUnidade);
    fv->addRow(QStringLiteral("Est. Min."), edEstMin);
    fv->addRow(QString::fromUtf8("Ext. Máx."), edEstMax);
    fv->addRow(QStringLiteral("Estoque atual"), lbEstoqueAtual);
    fv->addRow(QString::fromUtf8("Custo médio"), lbCustoMedio);
    fv->addRow(lbVlrCompra, edVlrCompra);
    fv->addRow(QStringLiteral("Valor Venda *"), edVlrVenda);
    fv->addRow(QStringLiteral("Valor com imposto"), lbValorComImposto);
    fv->addRow(QStringLiteral("Margem %"), edMargem);
    topo->addWidget(venda, 1);
    layout->addLayout(topo);

    pcDados = new QTabWidget(pagina);
    pcDados->setObjectName(QStringLiteral("pcDados"));
    // Adds an inner tab and files it in Paginas under its title. The caption is thus also the
    // lookup key, and changing one changes the other.
    const auto pagina2 = [this](const QString& titulo, QWidget* w) {
        Paginas.insert(titulo, w);
        pcDados->addTab(w, titulo);
    };
    pagina2(QStringLiteral("ICMS"), MontarICMS());
    // The column list and the title list run in parallel: position n of one names position n of
    // the other.
    pagina2(QStringLiteral("Códigos de barras"),
            MontarGrade(TDetalheProduto::dpCodigoBarras,
                        {"EAN_CODEAN", "EAN_IDUNIDADE", "EAN_MULTIPLICADOR"},
                        {"Código de barras", "Unidade", "Multiplicador"},
                        "Clique no grid e pressione seta abaixo para inserir um novo EAN",
                        "Remover código"));
    pagina2(QStringLiteral("Grade"),
            MontarGrade(TDetalheProduto::dpGrade, {"COR", "TAMANHO", "calcEstoqueAtual"},
                        {"Cor", "Tamanho", "Quantidade Estoque"},
                        "Clique no grid e pressione seta abaixo para inserir um novo conjunto de "
                        "cor e tamanho",
                        "Remover"));
    pagina2(QStringLiteral("Códigos de fornecedor"),
            MontarGrade(TDetalheProduto::dpCodigoFornecedor, {"PRCF_CODIGO", "PRCF_IDFORNECEDOR"},
                        {"Código", "Fornecedor"},
                        "Clique no grid e pressione seta abaixo para inserir um novo Código",
                        "Remover código"));
    pagina2(QStringLiteral("Códigos de Referência"),
            MontarGrade(TDetalheProduto::dpReferencia, {"REFERENCIA"}, {"Referência"},
                        "Clique no grid e pressione seta abaixo para inserir um novo Código",
                        "Remover código"));
    // The combo member is passed by reference and filled in by the call, so cbCfgIPI can be used
    // only after this line; the same goes for PIS and COFINS.
    pagina2(QStringLiteral("IPI"), MontarConfiguracao(QStringLiteral("Configuração do IPI *"),
                                                      QStringLiteral("PROD_CFG_IPI"), cbCfgIPI));
    pagina2(QStringLiteral("PIS"), MontarConfiguracao(QStringLiteral("Configuração do PIS *"),
                                                      QStringLiteral("PROD_CFG_PIS"), cbCfgPIS));
    pagina2(QStringLiteral("Cofins"),
            MontarConfiguracao(QStringLiteral("Configuração do COFINS *"),
                               QStringLiteral("PROD_CFG_COFINS"), cbCfgCOFINS));
    auto* auxiliares = new QWidget;
    auto* fa = new QFormLayout(auxiliares);
    auto* edCodAux = new QLineEdit(auxiliares);
    auto* edLocal = new QLineEdit(auxiliares);
    fa->addRow(QStringLiteral("Código auxiliar"), edCodAux);
    fa->addRow(QStringLiteral("Localização"), edLocal);
    Ligar(edCodAux, QStringLiteral("PROD_CODORIGINAL"));
    Ligar(edLocal, QStringLiteral("PROD_LOCALIZACAO"));
    pagina2(QStringLiteral("Auxiliares"), auxiliares);
    auto* obs = new QPlainTextEdit;
    // Memo boxes are listed in memos_ with their column and get their own textChanged handler,
    // instead of going through Ligar like the line edits.
    memos_.insert(obs, QStringLiteral("PROD_OBSERVACAO"));
    connect(obs, &QPlainTextEdit::textChanged, this, [this, obs] {
        // Filling the box from code emits textChanged as well, hence the guard. The row receives
        // at most the first 300 characters.
        if (!exibindo_)
            cadastro_.DefinirValor(QStringLiteral("PROD_OBSERVACAO"), obs->toPlainText().left(300));
    });
    pagina2(QStringLiteral("Observações"), obs);
    auto* outras = new QWidget;
    auto* fo = new QFormLayout(outras);
    auto* edPesoLiq = new QLineEdit(outras);
    auto* edPesoBruto = new QLineEdit(outras);
    cbRegular = new QComboBox(outras);
    // The one-letter item data, not the caption, stands for the choice in PROD_REGULAR_DISTRESSED.
    cbRegular->addItem(QStringLiteral("Regular"), QStringLiteral("R"));
    cbRegular->addItem(QStringLiteral("Distressed"), QStringLiteral("D"));
    auto* lbCadastro = new QLabel(outras);
    auto* lbAlteracao = new QLabel(outras);
    // The two dates are plain labels, so they are registered in datas_ with their columns and have
    // no handler writing back.
    datas_.insert(lbCadastro, QStringLiteral("PROD_DTCADASTRO"));
    datas_.insert(lbAlteracao, QStringLiteral("PROD_DTALTERA"));
    fo->addRow(QStringLiteral("Data de cadastro"), lbCadastro);
    fo->addRow(QStringLiteral("Data última alteração"), lbAlteracao);
    fo->addRow(QStringLiteral("Peso Líquido"), edPesoLiq);
    fo->addRow(QStringLiteral("Peso Bruto"), edPesoBruto);
    fo->addRow(QStringLiteral("Regular/Distressed"), cbRegular);
    pagina2(QStringLiteral("Outras informações"), outras);
    // The recipe grid mixes stored columns with looked-up and calculated ones. The empty hint
    // means no tooltip.
    pagina2(
        QStringLiteral("Receita para Produção"),
        MontarGrade(
            TDetalheProduto::dpReceita,
            {"ID_PRODUTO", "QUANTIDADE", "lookupUnidade", "lookupValorCompra", "calculatedTotal"},
            {"Produto", "Quant.", "Unid.", "Vlr. Compra", "Vlr. Total"}, "", "Remover"));
    // Both texts are empty here, so this grid has neither a tooltip nor a remove button.
    pagina2(QStringLiteral("Receita para Desmembramento"),
            MontarGrade(TDetalheProduto::dpDesmembramento,
                        {"ID_PRODUTO", "QUANTIDADE", "lookupUnidade", "lookupValorCompra",
                         "calculatedTotal"},
                        {"Produto", "Quant.", "Unid.", "Vlr. Compra", "Vlr. Total"}, "", ""));
    pagina2(QStringLiteral("Kit de Produtos"),
            MontarGrade(TDetalheProduto::dpKit, {"ID_PRODUTO_KIT", "QUANTIDADE"},
                        {"Produto", "Quant."}, "", "Remover"));
    auto* balanca = new QWidget;
    auto* fb = new QFormLayout(balanca);
    auto* edValidade = new QLineEdit(balanca);
    auto* mmReceita = new QPlainTextEdit(balanca);
    // Balanca clears this column and the shelf life next to it, so both controls are out of date
    // after that flag is toggled until the row is shown again.
    memos_.insert(mmReceita, QStringLiteral("PROD_RECEITA"));
    fb->addRow(QStringLiteral("Validade"), edValidade);
    fb->addRow(QStringLiteral("Receita"), mmReceita);
    connect(mmReceita, &QPlainTextEdit::textChanged, this, [this, mmReceita] {
        if (!exibindo_)
            cadastro_.DefinirValor(QStringLiteral("PROD_RECEITA"),
                                   mmReceita->toPlainText().left(300));
    });
    pagina2(QStringLiteral("Balança"), balanca);
    layout->addWidget(pcDados, 1);

    // The bindings come last, once the controls exist. Controls made inside MontarICMS,
    // MontarConfiguracao and MontarPrecificacao are bound there.
    Ligar(cbDepartamento, QStringLiteral("PROD_IDDEPARTAMENTO"));
    Ligar(cbSecao, QStringLiteral("PROD_IDSECAO"));
    Ligar(cbMarca, QStringLiteral("PROD_IDMARCA"));
    Ligar(cbUnidade, QStringLiteral("PROD_IDUNIDADE"));
    Ligar(cbRegular, QStringLiteral("PROD_REGULAR_DISTRESSED"));
    Ligar(edEstMin, QStringLiteral("PROD_ESTMINIMO"), 2);
    Ligar(edEstMax, QStringLiteral("PROD_ESTMAXIMO"), 2);
    Ligar(edVlrCompra, QStringLiteral("PROD_VLRCOMPRA"), 2);
    Ligar(edVlrVenda, QStringLiteral("PROD_VLRUNITARIO"), 2);
    Ligar(edMargem, QStringLiteral("PROD_VLRMARGEM"), 2);
    Ligar(edPesoLiq, QStringLiteral("PROD_PESOLIQUIDO"), 3);
    Ligar(edPesoBruto, QStringLiteral("PROD_PESOBRUTO"), 3);
    Ligar(edValidade, QStringLiteral("PROD_VALIDADE"), 0);
    // Sections are loaded again when the user picks another department. While the row is being
    // shown the guard skips this reload.
    connect(cbDepartamento, &QComboBox::currentIndexChanged, this, [this] {
        if (!exibindo_)
            CarregarSecoes();
    });
    connect(edDescricao, &QLineEdit::editingFinished, this, [this] {
        // editingFinished comes on Enter and again when the focus leaves, even with the text
        // unchanged. Testing isModified avoids a database search each time, and text set from code
        // does not count as modified.
        if (exibindo_ || !edDescricao->isModified())
            return;
        // Reset before the rule runs, so a second editingFinished for the same text, such as one
        // from a focus change during the rule, does not start the check again.
        edDescricao->setModified(false);
        Recusar([&] { regras_.Descricao(edDescricao->text()); });
    });
    connect(btNovoDepartamento, &QPushButton::clicked, this, [this] { NovoDepartamento(); });
    connect(btNovaSecao, &QPushButton::clicked, this, [this] { NovaSecao(); });
    connect(btNovaMarca, &QPushButton::clicked, this, [this] { NovaMarca(); });
    return pagina;
}

// Builds the tax page. Fields that merely hold a value are bound with Ligar, while the situation,
// rate, item type, service type, NCM and CEST get their own handlers, because a change there
// touches other columns or needs its text converted.
QWidget* TfrmProdutoCadastro::MontarICMS() {
    auto* w = new QWidget;
    auto* g = new QGridLayout(w);
    cbOrigem = new QComboBox(w);
    cbSituacao = new QComboBox(w);
    cbCST = new QComboBox(w);
    cbAliquota = new QComboBox(w);
    // The list offers common rates, but another one may be typed, so the handler below reads the
    // text and not the selected index.
    cbAliquota->setEditable(true);
    for (const char* a : {"0", "7", "12", "18", "25", "30"})
        cbAliquota->addItem(QString::fromLatin1(a));
    edBaseICMS = new QLineEdit(w);
    edTipoServico = new QLineEdit(w);
    btTipoServico = new QPushButton(QStringLiteral("..."), w);
    edNCM = new QLineEdit(w);
    // The mask puts in the points itself, so 61091000 appears as 61.09.10.0.0.
    edNCM->setInputMask(QStringLiteral("99.99.99.9.9;_"));
    edNCM->setObjectName(QStringLiteral("edNCM"));
    btNCM = new QPushButton(QStringLiteral("..."), w);
    cbTipoItem = new QComboBox(w);
    cbCSOSN = new QComboBox(w);
    cbCFOP = new QComboBox(w);
    edCEST = new QLineEdit(w);
    edCEST->setInputMask(QStringLiteral("99.999.99;_"));
    btCEST = new QPushButton(QStringLiteral("..."), w);
    cbCFOPDevolucao = new QComboBox(w);
    for (auto* b : {btTipoServico, btNCM, btCEST})
        b->setAutoDefault(false);
    // The form as a table: label, field and an optional search button, in display order. The
    // fields must already have been created, since their pointers are copied here.
    const struct {
        const char* rotulo;
        QWidget* campo;
        QWidget* botao;
    } linhas[] = {{"Origem *", cbOrigem, nullptr},
                  {"Situação tributária *", cbSituacao, nullptr},
                  {"CST *", cbCST, nullptr},
                  {"Alíquota *", cbAliquota, nullptr},
                  {"Base Cálculo*", edBaseICMS, nullptr},
                  {"Tipo de serviço", edTipoServico, btTipoServico},
                  {"NCM *", edNCM, btNCM},
                  {"Tipo de item *", cbTipoItem, nullptr},
                  {"CSOSN", cbCSOSN, nullptr},
                  {"CFOP Saída *", cbCFOP, nullptr},
                  {"CEST", edCEST, btCEST},
                  {"CFOP Devolução", cbCFOPDevolucao, nullptr}};
    int i = 0;
    for (const auto& l : linhas) {
        // Two entries share a grid row and take three columns apiece. "Tipo de serviço", with
        // index 5, gets row 2 with its label in column 3, field in 4 and button in 5.
        const int coluna = (i % 2) * 3;
        g->addWidget(new QLabel(QString::fromUtf8(l.rotulo), w), i / 2, coluna);
        g->addWidget(l.campo, i / 2, coluna + 1);
        if (l.botao)
            g->addWidget(l.botao, i / 2, coluna + 2);
        ++i;
    }
    Ligar(cbOrigem, QStringLiteral("PROD_IDCSTA"));
    Ligar(cbCST, QStringLiteral("PROD_IDCSTB"));
    Ligar(cbCSOSN, QStringLiteral("PROD_CSOSN"));
    Ligar(cbCFOP, QStringLiteral("PROD_CFOP"));
    Ligar(cbCFOPDevolucao, QStringLiteral("PROD_CFOP_DEVOLUCAO"));
    Ligar(edBaseICMS, QStringLiteral("PROD_BASEICMS"), 2);
    connect(cbSituacao, &QComboBox::currentIndexChanged, this, [this] {
        if (exibindo_)
            return;
        // The new situation goes into the row first, since the call after it is given no situation
        // of its own.
        cadastro_.DefinirValor(QStringLiteral("PROD_IDSITTRIBUTARIA"), cbSituacao->currentData());
        AplicarSituacao(true);
    });
    // Besides being bound to their columns, the two CFOP lists apply the tax situation again when
    // the user changes them.
    for (QComboBox* cfop : {cbCFOP, cbCFOPDevolucao})
        connect(cfop, &QComboBox::currentIndexChanged, this, [this] {
            if (!exibindo_)
                AplicarSituacao(true);
        });
    // Connected to the inner line edit, so the rate is taken when editing ends and not at each
    // keystroke.
    connect(cbAliquota->lineEdit(), &QLineEdit::editingFinished, this, [this] {
        if (exibindo_)
            return;
        const QVariant v = LerNumero(cbAliquota->currentText());
        // The one rate typed fills both PROD_ICMS and PROD_ICME, the same pair that
        // SituacaoTributaria sets to zero, so the two stay equal.
        cadastro_.DefinirValor(QStringLiteral("PROD_ICMS"), v);
        cadastro_.DefinirValor(QStringLiteral("PROD_ICME"), v);
        Exibir();
    });
    connect(cbTipoItem, &QComboBox::currentIndexChanged, this, [this] {
        if (exibindo_)
            return;
        // Type "09" rewrites the situation column, so the row is shown again first and the
        // situation is applied afterwards, which brings in the CST and NCM of a service.
        regras_.TipoItem(cbTipoItem->currentData().toString());
        Exibir();
        AplicarSituacao(true);
    });
    connect(edTipoServico, &QLineEdit::editingFinished, this, [this] {
        // TipoServico throws for an unregistered code, so it goes through Recusar; the previous
        // code then stays in the row.
        if (!exibindo_)
            Recusar([&] { regras_.TipoServico(edTipoServico->text()); });
    });
    // The mask's points are kept, as the NCM search returns its codes.
    connect(edNCM, &QLineEdit::editingFinished, this, [this] {
        if (exibindo_)
            return;
        const QString ncm = edNCM->text().trimmed();
        // Masked text keeps its points even with no digit typed, so they are removed for the empty
        // test. The value stored still has them, as in 61.09.10.0.0.
        Valor(QStringLiteral("PROD_CODNCM"),
              QString(ncm).remove(QLatin1Char('.')).trimmed().isEmpty() ? QString() : ncm);
    });
    connect(edCEST, &QLineEdit::editingFinished, this, [this] {
        if (exibindo_)
            return;
        // Unlike the NCM, the CEST is stored without points: 28.038.00 becomes 2803800. No digits
        // at all give null, not an empty string.
        const QString cest = edCEST->text().remove(QLatin1Char('.')).trimmed();
        Valor(QStringLiteral("PROD_CEST"), cest.isEmpty() ? QVariant() : QVariant(cest));
    });
    connect(btTipoServico, &QPushButton::clicked, this, [this] { BuscarTipoServico(); });
    connect(btNCM, &QPushButton::clicked, this, [this] { BuscarNCM(); });
    connect(btCEST, &QPushButton::clicked, this, [this] { BuscarCEST(); });
    return w;
}

// Builds one tab for IPI, PIS or COFINS: a combo for the configuration, with labels below for its
// details. The combo parameter is a reference to the caller's member, which is how the new control
// gets back to the dialog.
QWidget* TfrmProdutoCadastro::MontarConfiguracao(const QString& rotulo, const QString& campo,
                                                 QComboBox*& combo) {
    auto* w = new QWidget;
    auto* f = new QFormLayout(w);
    combo = new QComboBox(w);
    f->addRow(rotulo, combo);
    for (const char* r : {"CST", "Alíquota", "Base de cálculo", "Natureza da Receita"}) {
        // The nature of the revenue is left out for IPI, so that page has three detail labels and
        // the other two have four. Code that looks the label up must allow for its absence.
        if (campo == QLatin1String("PROD_CFG_IPI") && QLatin1String(r) == "Natureza da Receita")
            continue;
        auto* valor = new QLabel(w);
        // The key joins column and caption, for example "PROD_CFG_PIS_CST", since the same
        // captions repeat on all three tabs.
        Configuracoes.insert(campo + QStringLiteral("_") + QString::fromUtf8(r), valor);
        f->addRow(QString::fromUtf8(r), valor);
    }
    Ligar(combo, campo);
    return w;
}

// Builds the pricing page from tables: discounts and additions on the left, and on the right the
// product's values, the calculated figures and the web search button.
QWidget* TfrmProdutoCadastro::MontarPrecificacao() {
    auto* pagina = new QWidget;
    auto* layout = new QHBoxLayout(pagina);
    // The letter is both caption and item data, so what the user sees is also the item's value.
    const auto tipo = [](QWidget* pai) {
        auto* c = new QComboBox(pai);
        c->addItem(QStringLiteral("P"), QStringLiteral("P"));
        c->addItem(QStringLiteral("V"), QStringLiteral("V"));
        return c;
    };
    // The first number is an index into grupos and formas below, 0 for discounts and 1 for
    // additions. A null last entry means the value has no type column, so no combo is made for it.
    const struct {
        int grupo;
        const char* rotulo;
        const char* valor;
        const char* tipo;
    } campos[] = {{0, "Desconto", "PROD_VLRDESCONTO", "PROD_TPDESCONTO"},
                  {0, "Bonificação", "PROD_VLRBONIFICACAO", "PROD_TPBONIFICACAO"},
                  {1, "Despesas", "PROD_VLRDESPESA", "PROD_TPDESPESA"},
                  {1, "Encargos", "PROD_VLRENCARGO", "PROD_TPENCARGO"},
                  {1, "Frete", "PROD_VLRFRETE", "PROD_TPFRETE"},
                  {1, "IPI", "PROD_VLRIPI", "PROD_TPIPI"},
                  {1, "DIFAL", "PROD_VLDIFAL", nullptr},
                  {1, "FCP + FCP ST", "PROD_VLFCP", nullptr},
                  {1, "ICMS ST", "PROD_VLICMSST", nullptr}};
    QGroupBox* grupos[] = {new QGroupBox(QStringLiteral(" Descontos "), pagina),
                           new QGroupBox(QString::fromUtf8(" Acréscimos "), pagina)};
    QFormLayout* formas[] = {new QFormLayout(grupos[0]), new QFormLayout(grupos[1])};
    for (const auto& c : campos) {
        // Made without a parent; addRow hands the layout over to the form, which then owns it.
        auto* linha = new QHBoxLayout;
        auto* valor = new QLineEdit(grupos[c.grupo]);
        Ligar(valor, QString::fromLatin1(c.valor), 4);
        linha->addWidget(valor);
        if (c.tipo) {
            // Inside this block t is the combo and hides the namespace alias t used for the texts
            // elsewhere.
            QComboBox* t = tipo(grupos[c.grupo]);
            Ligar(t, QString::fromLatin1(c.tipo));
            linha->addWidget(t);
        }
        formas[c.grupo]->addRow(QString::fromUtf8(c.rotulo), linha);
    }
    auto* esquerda = new QVBoxLayout;
    esquerda->addWidget(grupos[0]);
    esquerda->addWidget(grupos[1]);
    layout->addLayout(esquerda);
    auto* produto = new QGroupBox(QStringLiteral(" Dados do produto "), pagina);
    auto* fp = new QFormLayout(produto);
    // The same three columns as on the first page, in a second set of fields, so a change made on
    // one page has to be shown on the other as well.
    const struct {
        const char* rotulo;
        const char* campo;
    } valores[] = {{"Valor Venda *", "PROD_VLRUNITARIO"},
                   {"Valor Compra *", "PROD_VLRCOMPRA"},
                   {"Margem *", "PROD_VLRMARGEM"}};
    for (const auto& v : valores) {
        auto* e = new QLineEdit(produto);
        Ligar(e, QString::fromLatin1(v.campo), 2);
        fp->addRow(QString::fromUtf8(v.rotulo), e);
    }
    for (const char* f : kFiguras) {
        auto* l = new QLabel(produto);
        // The labels start empty and are found again by caption, so code that fills a figure must
        // use exactly the text in kFiguras.
        Figuras.insert(QString::fromUtf8(f), l);
        fp->addRow(QString::fromUtf8(f), l);
    }
    btBuscaInternet = new QPushButton(QStringLiteral("Buscar produto na Internet"), produto);
    btBuscaInternet->setAutoDefault(false);
    // Off until DefinirEnderecoBusca receives a template with "%s".
    btBuscaInternet->setEnabled(false);
    fp->addRow(btBuscaInternet);
    connect(btBuscaInternet, &QPushButton::clicked, this, [this] { BuscarNaInternet(); });
    layout->addWidget(produto);
    return pagina;
}

// Builds the grid for one kind of detail row and files it under its type. It starts with no rows.
// The column names in campos must match titulos in number and order, since a changed cell is
// traced back to its column by position. An empty remover text gives a grid without a remove
// button.
QWidget* TfrmProdutoCadastro::MontarGrade(TDetalheProduto tipo, const QStringList& campos,
                                          const QStringList& titulos, const QString& dica,
                                          const QString& remover) {
    auto* w = new QWidget;
    auto* l = new QVBoxLayout(w);
    auto* g = new QTableWidget(0, int(campos.size()), w);
    g->setHorizontalHeaderLabels(titulos);
    g->horizontalHeader()->setStretchLastSection(true);
    g->setToolTip(dica);
    // Stored on the widget so that code holding just the table can tell its columns and detail
    // type.
    g->setProperty("campos", campos);
    g->setProperty("tipo", int(tipo));
    // Sends the grid's events through the dialog first. The hint shown to the user promises a new
    // row on the down arrow, which a plain QTableWidget does not do.
    g->installEventFilter(this);
    Grades.insert(int(tipo), g);
    l->addWidget(g, 1);
    // A grid with no button has no entry in Remover, so a lookup there by type can come back
    // empty.
    if (!remover.isEmpty()) {
        auto* b = new QPushButton(remover, w);
        b->setAutoDefault(false);
        Remover.insert(int(tipo), b);
        l->addWidget(b, 0, Qt::AlignRight);
        connect(b, &QPushButton::clicked, this, [this, tipo] { RemoverLinha(tipo); });
    }
    connect(g, &QTableWidget::cellChanged, this, [this, tipo, g, campos](int linha, int coluna) {
        // cellChanged also fires when cells are filled from code, and without the guard loading
        // the grid would write its own values back.
        if (exibindo_)
            return;
        // When the change is not taken, the grid is loaded again, so the cell goes back to what
        // the registration holds instead of keeping the refused text.
        if (!AlterarCelula(tipo, linha, campos.at(coluna), g->item(linha, coluna)->text()))
            CarregarGrade(tipo);
    });
    return w;
}

}  // namespace tools::nfeimport
