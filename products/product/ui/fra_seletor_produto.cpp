/*
 * Connects product fields to the product search and the product window in two ways: a selector
 * that fills in the virtual methods of its base class, and a strip of buttons that acts on the
 * current row of an item table. Both search through a static hook when one is set and through the
 * pick list otherwise; the strip has a second hook for opening the window. Configurar gives the
 * strip its tables, callbacks and rights, and the host then reports row changes through
 * ItemAlterado. A chosen code passes through a catalogue refresh and a lookup before it reaches
 * the host's callback.
 */
#include "products/product/ui/fra_seletor_produto.h"

#include "framework/forms/ui/frm_basica_manutencao.h"
#include "framework/messages/core/mensagem_control.h"
#include "framework/shell/ui/frm_principal_abas.h"
#include "platform/db/memory_table.h"
#include "products/product/core/versao_cadastro_produtos.h"
#include "products/product/ui/frm_produto_manutencao.h"
#include "products/search/ui/frm_produto_busca.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QToolButton>

namespace products {

namespace {

// Built on first use and returned by reference, so the setter assigns through it. The one function
// serves all selectors in the process.
std::function<int()>& PesquisaSeletor() {
    static std::function<int()> p;
    return p;
}

// Separate from PesquisaSeletor because the strip also passes the owner widget and the search
// type; replacing one hook leaves the other as it was.
TfraAcoesProdutoGrade::TPesquisa& PesquisaAcoes() {
    static TfraAcoesProdutoGrade::TPesquisa p;
    return p;
}

TfraAcoesProdutoGrade::TAbrirProduto& AberturaAcoes() {
    static TfraAcoesProdutoGrade::TAbrirProduto a;
    return a;
}

}  // namespace

TfraSeletorProduto::TfraSeletorProduto(QWidget* parent) : framework::TfraSeletorCadastro(parent) {
    setObjectName(QStringLiteral("fraSeletorProduto"));
    btBuscar->setToolTip(QStringLiteral("Buscar produto"));
    btBuscar->setStatusTip(QStringLiteral("Abre a pesquisa de produto para preencher este campo."));
    btEditar->setToolTip(QStringLiteral("Editar produto"));
    btEditar->setStatusTip(QString::fromUtf8("Abre a ficha de produto vinculada a este campo."));
    btAdicionar->setToolTip(QStringLiteral("Adicionar produto"));
    btAdicionar->setStatusTip(QStringLiteral("Abre um novo cadastro de produto para este campo."));
    DefinirCamposLista(QStringLiteral("PROD_IDPRODUTO"), QStringLiteral("PROD_DESCRICAO"));
}

// An empty function brings the pick list back, since BuscarRegistro tests the hook before calling
// it.
void TfraSeletorProduto::DefinirPesquisa(std::function<int()> Pesquisa) {
    PesquisaSeletor() = std::move(Pesquisa);
}

QString TfraSeletorProduto::MenuCadastro() const {
    return kMenuProdutos;
}

std::uint64_t TfraSeletorProduto::VersaoLista() const {
    return VersaoCadastroProdutos();
}

int TfraSeletorProduto::BuscarRegistro() {
    if (PesquisaSeletor())
        return PesquisaSeletor()();
    return TfrmProdutoBusca::ProcurarProduto();
}

void TfraSeletorProduto::AbrirCadastro(QWidget* Janela, int Codigo) {
    TfrmProdutoManutencao::AbrirPeloSeletor(Janela, Codigo);
}

TfraAcoesProdutoGrade::TfraAcoesProdutoGrade(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("fraAcoesProdutoGrade"));
    auto* h = new QHBoxLayout(this);
    h->setContentsMargins(0, 0, 0, 0);
    const auto botao = [this, h](const char* nome, const QString& texto, const QString& dica) {
        auto* b = new QToolButton(this);
        b->setObjectName(QString::fromLatin1(nome));
        b->setText(texto);
        // "Short|Long" hints: the tooltip and the status text.
        b->setToolTip(dica.section(QLatin1Char('|'), 0, 0));
        // Takes everything after the first bar; a hint without a bar would become the tooltip and
        // leave the status text empty.
        b->setStatusTip(dica.section(QLatin1Char('|'), 1));
        // Editing and adding depend on rights that are known only after Configurar. Search is
        // enabled again below because BuscarClick makes its own checks.
        b->setEnabled(false);
        h->addWidget(b);
        return b;
    };
    btBuscar = botao("btBuscar", QStringLiteral("..."),
                     QStringLiteral("Buscar produto|Abre a pesquisa para selecionar produto."));
    btEditar = botao("btEditar", QStringLiteral("E"),
                     QString::fromUtf8("Editar produto|Abre os dados de produto para alteração."));
    btAdicionar =
        botao("btAdicionar", QStringLiteral("+"),
              QString::fromUtf8("Incluir produto|Inicia a inclusão de produto na tela atual."));
    btBuscar->setEnabled(true);
    connect(btBuscar, &QToolButton::clicked, this, [this] { BuscarClick(); });
    connect(btEditar, &QToolButton::clicked, this, [this] { EditarClick(); });
    connect(btAdicionar, &QToolButton::clicked, this, [this] { AdicionarClick(); });
}

void TfraAcoesProdutoGrade::DefinirPesquisa(TPesquisa Pesquisa) {
    PesquisaAcoes() = std::move(Pesquisa);
}

void TfraAcoesProdutoGrade::DefinirAbertura(TAbrirProduto Abrir) {
    AberturaAcoes() = std::move(Abrir);
}

void TfraAcoesProdutoGrade::Configurar(platform::db::MemoryTable* Itens,
                                       platform::db::MemoryTable* Catalogo,
                                       TAtualizarCatalogosProduto AtualizarCatalogos,
                                       TSelecionarProdutoGrade Selecionar, TTipoProdutoBusca Tipo) {
    // The tables are held as plain pointers and not owned, so they must outlive this frame or be
    // replaced by another Configurar.
    FCatalogo = Catalogo;
    FTipo = Tipo;
    FAtualizarCatalogos = std::move(AtualizarCatalogos);
    FSelecionar = std::move(Selecionar);
    framework::TPermissoesCadastroSimples p;
    bool exportar = false;
    // Rights are read once, here; a later change takes effect only when Configurar runs again. The
    // contents of p count only when acesso is true.
    const bool acesso = framework::PermissoesMenuUsuario(kMenuProdutos, p, exportar);
    FPodeEditar = acesso && p.Contem(framework::TAcaoCadastroSimples::csEditar);
    btAdicionar->setEnabled(acesso && p.Contem(framework::TAcaoCadastroSimples::csIncluir));
    FonteItem = Itens;
    // Comes last because it reads both FPodeEditar and FonteItem.
    ItemAlterado();
}

int TfraAcoesProdutoGrade::CodigoProdutoItem() const {
    // 0 stands for "no product": no table, a closed or empty one, or no current row. A value that
    // is not a number, such as an empty field, also ends as 0 through ok.
    if (!FonteItem || !FonteItem->Active() || FonteItem->IsEmpty() || FonteItem->RecNo() < 0)
        return 0;
    bool ok = false;
    const int codigo = FonteItem->Value(QStringLiteral("ID_PRODUTO")).toInt(&ok);
    return ok ? codigo : 0;
}

void TfraAcoesProdutoGrade::ItemAlterado() {
    btEditar->setEnabled(FPodeEditar && CodigoProdutoItem() > 0);
}

QWidget* TfraAcoesProdutoGrade::JanelaPrincipalAplicacao() const {
    return framework::JanelaPrincipal();
}

void TfraAcoesProdutoGrade::EditarClick() {
    const int codigo = CodigoProdutoItem();
    // Repeats the button's condition because the method is public and can be called without a
    // click.
    if (!FPodeEditar || codigo <= 0)
        return;
    // The hook is called even when there is no main window and then receives null; the real
    // opening below is skipped in that case.
    if (AberturaAcoes()) {
        AberturaAcoes()(JanelaPrincipalAplicacao(), codigo);
        return;
    }
    if (QWidget* janela = JanelaPrincipalAplicacao())
        TfrmProdutoManutencao::AbrirPeloSeletor(janela, codigo);
}

void TfraAcoesProdutoGrade::AdicionarClick() {
    // The button's state is the only record of the right to add. isEnabled is also false while a
    // parent widget is disabled, which blocks adding as well.
    if (!btAdicionar->isEnabled())
        return;
    if (AberturaAcoes()) {
        // Code 0 asks for a new product.
        AberturaAcoes()(JanelaPrincipalAplicacao(), 0);
        return;
    }
    if (QWidget* janela = JanelaPrincipalAplicacao())
        TfrmProdutoManutencao::AbrirPeloSeletor(janela, 0);
}

void TfraAcoesProdutoGrade::BuscarClick() {
    // Only an item dataset that exists and is open can take a product (the memory tables
    // here are always modifiable).
    if (!FonteItem || !FonteItem->Active() || !FSelecionar || !FAtualizarCatalogos)
        return;
    // Starting at 0 means a search that leaves it untouched counts as cancelled.
    int codigo = 0;
    if (PesquisaAcoes())
        codigo = PesquisaAcoes()(this, FTipo);
    else
        TfrmProdutoBusca::Selecionar(this, FTipo, {}, codigo);
    // Choosing the product the row already holds ends here, without a refresh or a callback.
    if (codigo <= 0 || codigo == CodigoProdutoItem())
        return;
    // Must come before the lookup: a product registered after the catalogue was loaded would
    // otherwise not be found. If it is still missing, the user is warned and the row stays as it
    // was.
    FAtualizarCatalogos(this);
    if (!FCatalogo || !FCatalogo->Locate({QStringLiteral("PROD_IDPRODUTO")}, {codigo})) {
        framework::TMensagemControl::ShowAviso(QStringLiteral("Produto"), kProdutoIndisponivelItem);
        return;
    }
    // The item in browse state is put in edit; an empty one gets a new row first.
    if (FonteItem->IsEmpty())
        FonteItem->Append();
    // By now a row exists and Locate has placed the catalogue on the product, so the callback can
    // read its fields without another search.
    FSelecionar(codigo);
}

}  // namespace products
