/*
 * Provides the promotion list and the tab that edits one promotion. The list opens a session for
 * each edit or deletion; the tab turns its fields and grid into a draft, saves it through that
 * session and hands the written code back, so the list can reload and stand on that row. While an
 * edit tab is open, or a deletion has an unknown outcome, the list blocks new, edit and delete. An
 * unknown deletion is released only by a successful refresh, and an unknown save leaves its tab
 * unable to save again.
 */
#include "products/promotions/ui/frm_promocao.h"

#include "platform/base/valor_digitado.h"
#include "products/promotions/ui/frm_previa_impressao_promocao.h"

#include "framework/cadastro/core/busca_cadastro.h"
#include "framework/messages/core/mensagem_control.h"
#include "framework/session/store/usuario.h"
#include "framework/shell/ui/registro_comandos.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/db/connection.h"
#include "platform/db/errors.h"
#include "platform/db/query.h"
#include "platform/db/write_transaction.h"
#include "platform/ui/editor_data.h"
#include "platform/ui/grade_dados.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace products {

using framework::TAcaoCadastroSimples;
using framework::TMensagemControl;
using platform::base::Currency;

namespace {

// One slot for the whole program, created on first use and shared by all list windows. Empty means
// that NovaSessao builds the default session.
std::function<std::unique_ptr<TPromocaoSessaoFireDAC>()>& FabricaSessao() {
    static std::function<std::unique_ptr<TPromocaoSessaoFireDAC>()> f;
    return f;
}

// Each edit and each deletion gets its own session. A factory must return a real object, since the
// callers use it without testing for null.
std::unique_ptr<TPromocaoSessaoFireDAC> NovaSessao() {
    return FabricaSessao() ? FabricaSessao()() : std::make_unique<TPromocaoSessaoFireDAC>();
}

// Writes two decimals with dots between thousands. The sign comes off first, or -123456,00 would
// turn into -.123.456,00.
QString TextoValor(Currency Valor) {
    QString texto = Valor.ToString(2);
    const bool negativo = texto.startsWith(QLatin1Char('-'));
    if (negativo)
        texto.remove(0, 1);
    // Works from the comma to the left, so an insertion never shifts a position still to come. In
    // 1234567,89 the comma is at 7: a dot goes in at 4, then at 1, giving 1.234.567,89. In 123,00
    // the start is 0 and nothing is inserted.
    for (int i = int(texto.indexOf(QLatin1Char(','))) - 3; i > 0; i -= 3)
        texto.insert(i, QLatin1Char('.'));
    return negativo ? QLatin1Char('-') + texto : texto;
}

}  // namespace

// Zero counts as singular here: 0 item, 1 item, 2 itens.
QString TextoQuantidadeItens(int Quantidade) {
    return Quantidade < 2 ? QStringLiteral("%1 item").arg(Quantidade)
                          : QStringLiteral("%1 itens").arg(Quantidade);
}

// ---- edit tab ----

TfrmPromocaoCadastro::TfrmPromocaoCadastro(QWidget* parent)
    : framework::TfrmBasicaCadastroAba(parent) {
    setObjectName(QStringLiteral("frmPromocaoCadastro"));
    setWindowTitle(QString::fromUtf8("Cadastro de Promoção"));
    auto* corpo = new QVBoxLayout(tbsDados);
    auto* f = new QFormLayout;
    edDescricao = new QLineEdit(tbsDados);
    edDescricao->setObjectName(QStringLiteral("edDescricao"));
    edDescricao->setMaxLength(100);
    edValidade = new platform::ui::TEditorData(tbsDados);
    edValidade->setObjectName(QStringLiteral("edValidade"));
    edValidade->setCalendarPopup(true);
    edValidade->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    f->addRow(QString::fromUtf8("Descriçao *"), edDescricao);
    f->addRow(QStringLiteral("Validade *"), edValidade);
    corpo->addLayout(f);
    auto* grupo =
        new QGroupBox(QString::fromUtf8(" Produtos que participam da promocão"), tbsDados);
    auto* g = new QVBoxLayout(grupo);
    auto* barra = new QHBoxLayout;
    btIncluirProduto = new QPushButton(QStringLiteral("Incluir Produto"), grupo);
    btIncluirProduto->setObjectName(QStringLiteral("btIncluirProduto"));
    btRemoverProduto = new QPushButton(QStringLiteral("Remover Produto"), grupo);
    btRemoverProduto->setObjectName(QStringLiteral("btRemoverProduto"));
    for (QPushButton* b : {btIncluirProduto, btRemoverProduto}) {
        // Keeps Enter from pressing these buttons when the form sits in a dialog.
        b->setAutoDefault(false);
        barra->addWidget(b);
    }
    barra->addStretch();
    g->addLayout(barra);
    // Columns 0 and 1 hold editing widgets and must be read through cellWidget; columns 2 and 3
    // hold plain items that follow the chosen product.
    grdProdutos = new QTableWidget(0, 4, grupo);
    grdProdutos->setObjectName(QStringLiteral("grdProdutos"));
    grdProdutos->setHorizontalHeaderLabels(
        {QStringLiteral("Produto"), QStringLiteral("Valor promocional"),
         QStringLiteral("Valor Venda"), QStringLiteral("Valor Custo")});
    grdProdutos->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    grdProdutos->verticalHeader()->hide();
    grdProdutos->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdProdutos->setSelectionMode(QAbstractItemView::SingleSelection);
    grdProdutos->setMinimumSize(680, 240);
    g->addWidget(grdProdutos);
    corpo->addWidget(grupo, 1);
    connect(btIncluirProduto, &QPushButton::clicked, this, [this] { IncluirProdutoClick(); });
    connect(btRemoverProduto, &QPushButton::clicked, this, [this] { RemoverProdutoClick(); });
}

TfrmPromocaoCadastro::~TfrmPromocaoCadastro() = default;

// Takes ownership of the session and fills the form from it. The session must be opened before any
// line is added, because the product lists come from its catalogue. A failure to open passes to
// the caller, which discards the tab.
void TfrmPromocaoCadastro::Abrir(int Codigo, int Usuario, bool Permitido,
                                 std::unique_ptr<TPromocaoSessaoFireDAC> Sessao) {
    FSessao = std::move(Sessao);
    FPermitido = Permitido;
    FSessao->Abrir(Codigo, Usuario);
    // Kept as the base for later drafts, so the fields without a widget survive the round trip
    // through the form.
    FOriginal = FSessao->LerRascunho();
    edDescricao->setText(FOriginal.Descricao);
    edValidade->setDate(FOriginal.Validade.isValid() ? FOriginal.Validade : QDate::currentDate());
    grdProdutos->setRowCount(0);
    // A line without a price shows an empty cell and not 0,00, so the two remain different when
    // the grid is read back.
    for (const TProdutoPromocao& p : FOriginal.Produtos)
        AdicionarLinha(p.Codigo, p.TemPreco ? TextoValor(p.Preco) : QString());
    if (Codigo > 0) {
        DefinirTitulo(QString::fromUtf8("Editar promoção"), true);
        lbCodigo->setText(QStringLiteral("%1").arg(Codigo, 6, 10, QChar('0')));
    } else {
        DefinirTitulo(QString::fromUtf8("Nova promoção"), false);
        lbCodigo->clear();
    }
}

// Appends a row with its own product list and price field. Product 0 leaves the list with nothing
// chosen, and so does a code the catalogue lacks, for which findData gives -1.
void TfrmPromocaoCadastro::AdicionarLinha(int Produto, const QString& Preco) {
    const int linha = grdProdutos->rowCount();
    grdProdutos->insertRow(linha);
    auto* produto = new QComboBox(grdProdutos);
    for (const TProdutoCatalogoPromocao& p : FSessao->Produtos())
        produto->addItem(
            QStringLiteral("%1 - %2").arg(p.Codigo, 6, 10, QChar('0')).arg(p.Descricao), p.Codigo);
    produto->setMaxVisibleItems(20);
    produto->setCurrentIndex(Produto > 0 ? produto->findData(Produto) : -1);
    grdProdutos->setCellWidget(linha, 0, produto);
    auto* preco = new QLineEdit(Preco, grdProdutos);
    preco->setAlignment(Qt::AlignRight);
    grdProdutos->setCellWidget(linha, 1, preco);
    // These cells must exist before ProdutoDaLinhaMudou runs, since it writes into them without
    // checking. They are read-only because they only mirror the catalogue.
    for (int c = 2; c < 4; ++c) {
        auto* item = new QTableWidgetItem;
        item->setFlags(item->flags() & ~Qt::ItemIsEditable);
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grdProdutos->setItem(linha, c, item);
    }
    // The row is looked up when the signal arrives, because its number can change: once row 0 is
    // removed, the list that was in row 1 is in row 0. A captured number would then update the
    // wrong row.
    connect(produto, &QComboBox::currentIndexChanged, this, [this, produto] {
        for (int i = 0; i < grdProdutos->rowCount(); ++i)
            if (grdProdutos->cellWidget(i, 0) == produto)
                ProdutoDaLinhaMudou(i);
    });
    // The initial choice was made before the signal was connected, so the two price columns are
    // filled by hand this once.
    ProdutoDaLinhaMudou(linha);
    grdProdutos->setCurrentCell(linha, 0);
}

// Copies the sale and purchase prices of the chosen product into the row. When no catalogue
// product matches, both texts stay empty and clear what was shown before.
void TfrmPromocaoCadastro::ProdutoDaLinhaMudou(int Linha) {
    auto* produto = qobject_cast<QComboBox*>(grdProdutos->cellWidget(Linha, 0));
    const int codigo = produto && produto->currentIndex() >= 0 ? produto->currentData().toInt() : 0;
    QString venda, custo;
    for (const TProdutoCatalogoPromocao& p : FSessao->Produtos())
        if (p.Codigo == codigo) {
            venda = TextoValor(p.ValorVenda);
            custo = TextoValor(p.ValorCompra);
        }
    grdProdutos->item(Linha, 2)->setText(venda);
    grdProdutos->item(Linha, 3)->setText(custo);
}

// Sets a row by product code instead of list position. A changed choice fires the same signal as a
// user's, which refreshes the two catalogue prices. A row that does not exist has no widgets, so
// nothing happens.
void TfrmPromocaoCadastro::DefinirLinha(int Linha, int Produto, const QString& Preco) {
    if (auto* produto = qobject_cast<QComboBox*>(grdProdutos->cellWidget(Linha, 0)))
        produto->setCurrentIndex(produto->findData(Produto));
    if (auto* preco = qobject_cast<QLineEdit*>(grdProdutos->cellWidget(Linha, 1)))
        preco->setText(Preco);
}

void TfrmPromocaoCadastro::IncluirProdutoClick() {
    // After a save of unknown outcome the lines may no longer change, and the same holds for
    // removal.
    if (!FIndeterminado)
        AdicionarLinha(0, QString());
}

void TfrmPromocaoCadastro::RemoverProdutoClick() {
    const int linha = grdProdutos->currentRow();
    // The current row is -1 when no cell is selected.
    if (FIndeterminado || linha < 0 || grdProdutos->rowCount() == 0)
        return;
    if (TMensagemControl::ShowCaixa(QStringLiteral("Remover o produto selecionado?"),
                                    QString::fromUtf8("Promoções"),
                                    framework::MB_PERGUNTA_NAO_PADRAO) != framework::mrYes)
        return;
    // Only the grid changes here; the stored item goes when the draft is saved.
    grdProdutos->removeRow(linha);
}

// Starts from the promotion as opened, so values such as the code are kept, and replaces what the
// form can edit. The products are rebuilt from nothing in grid order, which is how removed rows
// drop out.
TPromocao TfrmPromocaoCadastro::LerRascunho() const {
    TPromocao p = FOriginal;
    p.Descricao = edDescricao->text();
    p.Validade = edValidade->date();
    p.Produtos.clear();
    for (int i = 0; i < grdProdutos->rowCount(); ++i) {
        TProdutoPromocao l;
        auto* produto = qobject_cast<QComboBox*>(grdProdutos->cellWidget(i, 0));
        // A row with no product chosen is still added, with code 0, and is not silently skipped.
        l.Codigo = produto && produto->currentIndex() >= 0 ? produto->currentData().toInt() : 0;
        const QString preco =
            qobject_cast<QLineEdit*>(grdProdutos->cellWidget(i, 1))->text().trimmed();
        // The flag is set only when the text yields a value, so a typed 0 counts as a price and
        // differs from a cell that yields none.
        if (const auto v = platform::base::LerValorDigitado(preco)) {
            l.Preco = *v;
            l.TemPreco = true;
        }
        p.Produtos.append(l);
    }
    return p;
}

// Returns true only for a confirmed commit, the one case in which the list closes the tab. After
// an unknown outcome it refuses at once, since a second attempt could write the same promotion
// twice.
bool TfrmPromocaoCadastro::Salvar() {
    if (FIndeterminado)
        return false;
    TResultadoGravacaoPromocao r;
    try {
        const TPromocao rascunho = LerRascunho();
        // The session's draft is brought in line with the form first, so both hold the same
        // promotion when the save starts.
        FSessao->DefinirRascunho(rascunho);
        r = SalvarPromocao(*FSessao, rascunho, FPermitido);
    } catch (const std::exception& e) {
        // An error is shown like a refusal: the tab stays open with what was typed, and the user
        // can try again.
        AvisarValidacao(platform::db::ErrorText(e));
        return false;
    }
    switch (r.Estado) {
        case TEstadoGravacaoPromocao::gpRejeitada:
            AvisarValidacao(r.Mensagem);
            return false;
        case TEstadoGravacaoPromocao::gpIndeterminada:
            // The commit may or may not have taken effect. From here on Salvar and the line
            // buttons do nothing, so the form keeps showing what was sent.
            FIndeterminado = true;
            MarcarIndeterminado(r.Mensagem);
            TMensagemControl::ShowAviso(QString::fromUtf8("Promoções"), r.Mensagem);
            return false;
        case TEstadoGravacaoPromocao::gpConfirmada:
            // A new promotion has no code before this point; the list needs it to find the row
            // after reloading.
            FRetorno = r.Codigo;
            // A confirmed save can still carry a message. It is shown, but the result remains a
            // success.
            if (!r.Mensagem.trimmed().isEmpty())
                TMensagemControl::ShowAviso(QString::fromUtf8("Promoções"), r.Mensagem);
            return true;
    }
    return false;
}

// ---- list ----

void TfrmPromocaoManutencao::DefinirFabricaSessao(
    std::function<std::unique_ptr<TPromocaoSessaoFireDAC>()> f) {
    // Applies to the sessions created afterwards in all the list windows. An empty function brings
    // the default session back.
    FabricaSessao() = std::move(f);
}

TfrmPromocaoManutencao::TfrmPromocaoManutencao(QWidget* parent)
    : framework::TfrmBasicaManutencao(parent) {
    setObjectName(QStringLiteral("frmPromocaoManutencao"));
    setWindowTitle(kTituloPromocoes);
    // FieldIndex is negative when the column is absent, so the first test stops a negative Campo
    // from matching it. Other fields get an empty answer.
    gridDados->Modelo()->DefinirTextoCampo([this](int, int Campo, const QVariant& Valor) {
        if (Campo >= 0 && Campo == Lista.FieldIndex(QStringLiteral("PRM_QUANTITENS")))
            return TextoQuantidadeItens(Valor.toInt());
        return QString();
    });
    // These names have to match the columns of VW_PROMOCAO, which Recarregar loads with select *.
    gridDados->DefinirColunas({{"PRM_IDPROMOCAO", QString::fromUtf8("Código"), 70},
                               {"PRM_DESCRICAO", QString::fromUtf8("Descrição"), 300},
                               {"PRM_QUANTITENS", QStringLiteral("Quant.Itens"), 90},
                               {"PRM_DTCADASTRO", QStringLiteral("Cadastro"), 130},
                               {"PRM_DTVALIDADE", QString::fromUtf8("Válida até"), 90},
                               {"PRM_USUAPELIDO", QString::fromUtf8("Usuário"), 120}});
    btImprimir = new QAction(QString::fromUtf8("Imprimir promoção"), this);
    btImprimir->setObjectName(QStringLiteral("btImprimir"));
    btImprimir->setStatusTip(QString::fromUtf8("Prepara a impressão da promoção selecionada."));
    // Stays off until AtualizarAcoes finds the right to print and at least one row.
    btImprimir->setEnabled(false);
    men_Manutencao->addAction(btImprimir);
    BarraFerramenta->insertAction(cad_Atualizar, btImprimir);
    connect(btImprimir, &QAction::triggered, this, [this] { ImprimirClick(); });
    // Edit and delete depend on the focused row, so each move recalculates the actions.
    connect(gridDados, &platform::ui::TGradeDados::registroFocado, this,
            [this] { AtualizarAcoes(); });
    connect(gridDados, &platform::ui::TGradeDados::duploClique, this, [this] { EditarClick(); });
}

TfrmPromocaoManutencao::~TfrmPromocaoManutencao() {
    // The controller was built on this window, so it is released while the window is still whole
    // and not left to the base destructor, which runs after this class's members are gone.
    AdotarControleCadastro(nullptr);
}

// The connection and the search must be ready before the first load, because Recarregar uses the
// one and reapplies the other. Printing follows the export right.
void TfrmPromocaoManutencao::Abrir(framework::TPermissoesCadastroSimples Permissoes,
                                   bool PodeExportar) {
    framework::TfrmBasicaManutencao::Abrir(Permissoes, PodeExportar);
    FPodeImprimir = PodeExportar;
    FConexao = framework::CriarConexaoFireDAC(framework::kDefinicaoConexao);
    AdotarControleCadastro(
        std::make_unique<framework::TControleDaJanela<TfrmPromocaoManutencao>>(*this));
    ConfigurarExportacao(kTituloPromocoes, PodeExportar);
    framework::TCampoBusca codigo = framework::TCampoBusca::Criar(
        QStringLiteral("PRM_IDPROMOCAO"), QString::fromUtf8("Código"),
        framework::TModoBusca::bmInteiroExato, QStringLiteral("000000"), true);
    codigo.TextoDireto = true;
    framework::TCampoBusca descricao = framework::TCampoBusca::Criar(
        QStringLiteral("PRM_DESCRICAO"), QString::fromUtf8("Descrição"),
        framework::TModoBusca::bmContem, QString(), true);
    descricao.TextoDireto = true;
    ConfigurarBusca(QString::fromUtf8("Buscar por código ou descrição"), {codigo, descricao}, true,
                    false, {});
    // Loads through the refresh action and not through Recarregar directly, so a database error
    // ends up in the status line and the window still opens.
    AtualizarClick();
}

TfrmPromocaoManutencao* TfrmPromocaoManutencao::AbrirPeloMenu(QWidget* AOwner) {
    return framework::TfrmBasicaManutencao::AbrirPeloMenu<TfrmPromocaoManutencao>(AOwner,
                                                                                  kMenuPromocoes);
}

QString TfrmPromocaoManutencao::Estado() const {
    return lbStatusMensagem->text();
}

// Gives 0 when the list is closed, empty or on no row; callers treat only values from 1 up as a
// selection.
int TfrmPromocaoManutencao::CodigoSelecionado() const {
    if (!Lista.Active() || Lista.IsEmpty() || Lista.RecNo() < 0)
        return 0;
    return Lista.Value(QStringLiteral("PRM_IDPROMOCAO")).toInt();
}

// Copies the view into memory and closes the query, so browsing needs no open cursor. The query is
// opened before the list is replaced, so if opening it fails the old rows remain. Errors go to the
// caller, and a Posicionar of 0 asks for no particular row.
void TfrmPromocaoManutencao::Recarregar(int Posicionar) {
    platform::db::Query q(*FConexao);
    q.Open(QStringLiteral("select * from VW_PROMOCAO order by PRM_IDPROMOCAO desc"));
    Lista.CopyFrom(q);
    q.Close();
    // The padding affects only the display: the field keeps its number, and the search by code
    // below works on the plain integer.
    const int codigo = Lista.FieldIndex(QStringLiteral("PRM_IDPROMOCAO"));
    if (codigo >= 0)
        Lista.FieldDefRef(codigo).displayFormat = QStringLiteral("000000");
    ReaplicarBusca();
    // Comes after the search is reapplied, since that can change which rows are in view.
    if (Posicionar > 0)
        Lista.Locate({QStringLiteral("PRM_IDPROMOCAO")}, {Posicionar});
    gridDados->Recarregar();
    AtualizarAcoes();
}

// New needs only a free list, while edit and delete also need a selected row. Printing ignores an
// unknown deletion because it writes nothing, but it waits until the edit tab is closed.
void TfrmPromocaoManutencao::AtualizarAcoes() {
    const bool livre = !FCadastro && !FExclusaoIndeterminada;
    const bool linha = CodigoSelecionado() >= 1;
    AtualizarAcoesCadastro(livre, livre && linha, livre && linha);
    btImprimir->setEnabled(FPodeImprimir && Lista.Active() && !Lista.IsEmpty() && !FCadastro);
}

// Also the way out of an unknown deletion. The flag is cleared only once the reload has worked; if
// it fails, the list stays blocked and the message says that the deletion is still unconfirmed.
void TfrmPromocaoManutencao::AtualizarClick() {
    const bool indeterminada = FExclusaoIndeterminada;
    try {
        // Passing the current code keeps the same promotion selected after the reload.
        Recarregar(CodigoSelecionado());
    } catch (const std::exception& e) {
        ExibirEstado((indeterminada ? QString::fromUtf8(
                                          "A exclusão segue sem confirmação. Atualize a lista. ")
                                    : QString()) +
                     platform::db::ErrorText(e));
        return;
    }
    FExclusaoIndeterminada = false;
    ExibirEstado(indeterminada ? QString::fromUtf8("Lista atualizada. Confira o registro antes de "
                                                   "tentar excluir novamente.")
                               : QString());
    // Recarregar updated the actions while the flag was still set, so they are worked out again
    // now that it is cleared.
    AtualizarAcoes();
}

void TfrmPromocaoManutencao::NovoClick() {
    if (!FCadastro && !FExclusaoIndeterminada &&
        PermiteAcaoCadastro(TAcaoCadastroSimples::csIncluir))
        AbrirCadastro(0);
}

void TfrmPromocaoManutencao::EditarClick() {
    // A double click arrives here without passing through the action's enabled state, so all the
    // conditions are tested again.
    if (!FCadastro && !FExclusaoIndeterminada && CodigoSelecionado() >= 1 &&
        PermiteAcaoCadastro(TAcaoCadastroSimples::csEditar))
        AbrirCadastro(CodigoSelecionado());
}

// The new tab is recorded in FCadastro only after it has opened, so a promotion that cannot be
// read leaves the list free. The two functions given to MostrarCadastro handle saving and giving
// up.
void TfrmPromocaoManutencao::AbrirCadastro(int Codigo) {
    auto* cadastro = new TfrmPromocaoCadastro(this);
    // The right is settled when the tab opens and travels with it to SalvarPromocao.
    const bool permitido = Codigo == 0 ? PermiteAcaoCadastro(TAcaoCadastroSimples::csIncluir)
                                       : PermiteAcaoCadastro(TAcaoCadastroSimples::csEditar);
    try {
        cadastro->Abrir(Codigo, framework::UsuarioSessao().Codigo(), permitido, NovaSessao());
    } catch (const std::exception& e) {
        // The tab already has this window as parent and would linger until the window closed if it
        // were not deleted here.
        delete cadastro;
        ExibirEstado(platform::db::ErrorText(e));
        return;
    }
    FCadastro = cadastro;
    MostrarCadastro(
        cadastro,
        [this] {
            // A refused, failed or unknown save leaves the tab open.
            if (!FCadastro || !FCadastro->Salvar())
                return;
            // Read first, because the pointer is dropped and the tab closed right after.
            const int codigo = FCadastro->CodigoGravado();
            FCadastro = nullptr;
            EncerrarCadastro();
            try {
                Recarregar(codigo);
                ExibirEstado(QString());
            } catch (const std::exception& e) {
                // The promotion is already stored at this point, so a failed reload must say so
                // and not look like a failed save.
                ExibirEstado(QString::fromUtf8("Gravação confirmada. Atualize a lista. ") +
                             platform::db::ErrorText(e));
            }
        },
        [this] {
            // Nothing was written on this path, so the list is not read again; only its actions
            // are released.
            FCadastro = nullptr;
            EncerrarCadastro();
            AtualizarAcoes();
        });
    AtualizarAcoes();
}

void TfrmPromocaoManutencao::ImprimirClick() {
    if (!btImprimir->isEnabled() || FCadastro)
        return;
    try {
        TfrmPreviaImpressaoPromocao::Exibir(CodigoSelecionado());
    } catch (const std::exception& e) {
        ExibirEstado(platform::db::ErrorText(e));
    }
}

// Deletes the selected promotion after a confirmation. Rights and state are tested before the
// question, so the user is not asked about something that would be refused.
void TfrmPromocaoManutencao::ExcluirClick() {
    if (FCadastro || FExclusaoIndeterminada ||
        !PermiteAcaoCadastro(TAcaoCadastroSimples::csExcluir) || CodigoSelecionado() < 1)
        return;
    if (TMensagemControl::ShowCaixa(QStringLiteral("Excluir a promoção e seus produtos?"),
                                    kTituloPromocoes,
                                    framework::MB_PERGUNTA_NAO_PADRAO) != framework::mrYes)
        return;
    TResultadoGravacaoPromocao r;
    try {
        auto sessao = NovaSessao();
        // Reads the promotion now and does not rely on the list, which may be older. Later changes
        // by another session are then caught as a conflict.
        sessao->Abrir(CodigoSelecionado(), framework::UsuarioSessao().Codigo());
        r = ExcluirPromocao(*sessao, CodigoSelecionado(),
                            PermiteAcaoCadastro(TAcaoCadastroSimples::csExcluir));
    } catch (const std::exception& e) {
        TMensagemControl::ShowErro(platform::db::ErrorText(e));
        return;
    }
    if (r.Estado != TEstadoGravacaoPromocao::gpConfirmada) {
        if (r.Estado == TEstadoGravacaoPromocao::gpIndeterminada) {
            // The promotion may or may not be gone. Blocking the actions until a refresh keeps the
            // user from repeating the deletion on a row whose state is unknown.
            FExclusaoIndeterminada = true;
            ExibirEstado(QString::fromUtf8("A exclusão segue sem confirmação. Atualize a lista."));
            AtualizarAcoes();
        }
        TMensagemControl::ShowAviso(kTituloPromocoes, r.Mensagem);
        return;
    }
    if (!r.Mensagem.trimmed().isEmpty())
        TMensagemControl::ShowAviso(kTituloPromocoes,
                                    QString::fromUtf8("Exclusão confirmada. ") + r.Mensagem);
    // Once deleted, the code is no longer found, and the reload simply shows the remaining rows.
    AtualizarClick();
}

// Links the screen's registered name to AbrirPeloMenu, so opening it by command follows the same
// route as the menu. The second argument is not used.
void RegistrarTelasPromocoes(framework::TRegistroComandos& Comandos) {
    Comandos.RegistrarTelaLista(
        QStringLiteral("TfrmPromocaoManutencao"),
        [](QWidget* dono, const QString&) { TfrmPromocaoManutencao::AbrirPeloMenu(dono); });
}

}  // namespace products
