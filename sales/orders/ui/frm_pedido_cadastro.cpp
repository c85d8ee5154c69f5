/*
 * Ties the widgets of one order's tab to a draft, FRascunho, which holds the header, the items and
 * the lookup lists. Abrir loads the draft and fills the widgets from it, so it must run before the
 * tab is used. The item grid and the customer selector work directly on the draft's tables, while
 * the seller, third party and note stay in their widgets until LerCabecalho copies them over,
 * which reading, saving and reloading the sellers do first. Item changes go to the draft, then the
 * grid and the total are refreshed.
 */
#include "sales/orders/ui/frm_pedido_cadastro.h"

#include "framework/login/ui/frm_login.h"
#include "framework/messages/core/mensagem_control.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "framework/session/store/usuario.h"
#include "platform/db/write_transaction.h"
#include "platform/ui/grade_dados.h"
#include "products/product/ui/fra_seletor_produto.h"
#include "registrations/customers/ui/frm_cliente_busca.h"
#include "sales/orders/store/pedido_firedac.h"
#include "sales/orders/ui/frm_pedido_editor_item.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace sales {

using platform::base::Currency;

namespace {

// Both hooks belong to the process, not to one tab: setting one changes every order tab, and an
// empty function brings the default behaviour back.
std::function<void(int)> gExibicaoLimite;
std::function<bool()> gConfirmacaoSupervisor;

}  // namespace

void TfrmPedidoCadastro::DefinirExibicaoLimite(std::function<void(int)> Exibir) {
    gExibicaoLimite = std::move(Exibir);
}

void TfrmPedidoCadastro::DefinirConfirmacaoSupervisor(std::function<bool()> Confirmar) {
    gConfirmacaoSupervisor = std::move(Confirmar);
}

// Builds the widgets and connections only; no order is loaded here. The grid receives a reference
// to FRascunho.Itens, which stays valid because the draft is a member of the tab.
TfrmPedidoCadastro::TfrmPedidoCadastro(QWidget* parent, const QString& Definicao)
    : TfrmDocumentoVendaCadastro(parent, QStringLiteral("frmPedidoCadastro")),
      FRascunho(Definicao) {
    auto* dados = new QGroupBox(QStringLiteral("Dados do pedido"), tbsDados);
    auto* fl = new QFormLayout(dados);
    // LinhaCliente also fills btCredito, so it has to run before the click connection further down
    // uses that pointer.
    fl->addRow(QStringLiteral("Cliente :"), LinhaCliente(dados, &btCredito));
    lbCadastro = AdicionarLinha<QLabel>(fl, QStringLiteral("Cadastro :"), "lbCadastro", dados);
    cbVendedor = AdicionarLinha<QComboBox>(fl, QStringLiteral("Vendedor :"), "cbVendedor", dados);
    cbTerceiro = AdicionarLinha<QComboBox>(fl, QStringLiteral("Terceiro:"), "cbTerceiro", dados);
    edObservacao = Criar<QPlainTextEdit>("edObservacao", dados);
    edObservacao->setMaximumHeight(60);
    AdicionarLinha(fl, QString::fromUtf8("Observação :"), edObservacao);
    Raiz()->addWidget(dados);

    auto* itens = new QGroupBox(QStringLiteral("Itens do pedido"), tbsDados);
    grdItens = Criar<platform::ui::TGradeDados>("grdItens", FRascunho.Itens, itens);
    btIncluirProduto =
        Criar<QPushButton>("btIncluirProduto", QStringLiteral("Incluir produto"), itens);
    btCancelarItem = Criar<QPushButton>("btCancelarItem", QStringLiteral("Cancelar item"), itens);
    GradeEBotoes(itens, grdItens, 160, {btIncluirProduto, btCancelarItem});

    auto* totais = new QGroupBox(QStringLiteral("Totais"), tbsDados);
    auto* tl = new QFormLayout(totais);
    lbValorTotal =
        AdicionarLinha<QLabel>(tl, QStringLiteral("Valor total :"), "lbValorTotal", totais);
    Raiz()->addWidget(totais);
    // The base hides these groups while the item editor occupies the tab and shows them again
    // afterwards, so a new group must be added here too.
    FGrupos = {dados, itens, totais};

    LimitarObservacao(edObservacao, kLimiteObservacaoPedido, false);
    connect(btCredito, &QToolButton::clicked, this, [this] { CreditoClick(); });
    connect(btCancelarItem, &QPushButton::clicked, this, [this] { CancelarItemClick(); });
    connect(btIncluirProduto, &QPushButton::clicked, this, [this] { IncluirProdutoClick(); });
    connect(grdItens, &platform::ui::TGradeDados::duploClique, this,
            [this] { EditarItem(FRascunho.Itens.RecNo()); });
    ConfigurarAcoes([this] { SalvarRascunho(); }, [this] { close(); });
}

// The draft is opened first because everything after it reads the header and lists it loads. The
// code of the logged-in user and the current time are passed for the case of a new order.
void TfrmPedidoCadastro::Abrir(int Codigo) {
    FRascunho.Abrir(Codigo, framework::UsuarioSessao().Codigo(), QDateTime::currentDateTime());
    SeletorCliente->Configurar(&FRascunho.Cabecalho, QStringLiteral("ID_CLIENTE"),
                               &CarregarListaClientesPedido, {});
    const QVariant cadastro = FRascunho.Cabecalho.Value("DT_CADASTRO");
    lbCadastro->setText(cadastro.toDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm")));
    PreencherVendedores();
    PreencherCombo(cbTerceiro, FRascunho.Terceiros, "USU_IDUSUARIO", "USU_NOME",
                   FRascunho.Cabecalho.Value("ID_TERCEIRO"));
    edObservacao->setPlainText(FRascunho.Cabecalho.Value("OBSERVACAO").toString());
    grdItens->DefinirColunas(
        {{QStringLiteral("ID_PRODUTO"), QString::fromUtf8("Código"), 70},
         {QStringLiteral("calc_Descricao"), QStringLiteral("Item"), 220},
         {QStringLiteral("DESCRICAO_COMPLEMENTAR"), QStringLiteral("Complemento"), 160},
         {QStringLiteral("ID_UNIDADE"), QStringLiteral("Unid."), 50},
         {QStringLiteral("QT_PEDIDA"), QStringLiteral("Quantidade"), 90},
         {QStringLiteral("VL_UNITARIO"), QString::fromUtf8("Vlr.Unitário"), 90},
         {QStringLiteral("VL_DESCONTO"), QStringLiteral("Vlr.Desconto"), 90},
         {QStringLiteral("calc_VlrTotal"), QStringLiteral("Total"), 90},
         {QStringLiteral("CANCELADO"), QStringLiteral("Cancelado"), 70}});
    // The original's number is above zero only for an order that already exists, which tells
    // editing from inserting in the title.
    DefinirTitulo(QStringLiteral("Pedido"), FRascunho.Original().Codigo > 0);
    AtualizarTotal();
}

void TfrmPedidoCadastro::PreencherVendedores() {
    PreencherCombo(cbVendedor, FRascunho.Vendedores, "USU_IDUSUARIO", "USU_APELIDO",
                   FRascunho.Cabecalho.Value("ID_USUARIO"));
}

void TfrmPedidoCadastro::RecarregarVendedores() {
    // The seller chosen on screen is kept.
    LerCabecalho();
    // The order of the three steps matters: the header receives the current choice, the list is
    // replaced, and the refilled combo selects from the header again. Without the first step an
    // unsaved choice would fall back to the seller last held by the draft.
    FRascunho.RecarregarVendedores();
    PreencherVendedores();
}

void TfrmPedidoCadastro::RecarregarProdutos() {
    FRascunho.RecarregarProdutos();
}

bool TfrmPedidoCadastro::ProdutosDesatualizados() const {
    return FRascunho.ProdutosDesatualizados();
}

// Must be called after each change to the items. It also disables the cancel button while there
// are no rows; a total of 9 is shown as "9,00".
void TfrmPedidoCadastro::AtualizarTotal() {
    lbValorTotal->setText(FRascunho.Total().ToString(2, QLatin1Char(',')));
    btCancelarItem->setEnabled(FRascunho.Itens.RecordCount() > 0);
}

void TfrmPedidoCadastro::LerCabecalho() {
    // SetValue writes to the current row, so the table is first placed on the header's row.
    FRascunho.Cabecalho.First();
    FRascunho.Cabecalho.SetValue("ID_USUARIO", cbVendedor->currentData());
    FRascunho.Cabecalho.SetValue("ID_TERCEIRO", cbTerceiro->currentData());
    FRascunho.Cabecalho.SetValue("OBSERVACAO", edObservacao->toPlainText());
}

TDadosPedido TfrmPedidoCadastro::Ler() {
    LerCabecalho();
    return FRascunho.Ler();
}

void TfrmPedidoCadastro::CreditoClick() {
    // With no customer chosen the empty value converts to 0, and that is the code passed on.
    ExibirLimite(FRascunho.Cabecalho.Value("ID_CLIENTE").toInt(), gExibicaoLimite);
}

void TfrmPedidoCadastro::CancelarItemClick() {
    const int linha = FRascunho.Itens.RecNo();
    if (linha < 0 || FRascunho.Itens.IsEmpty())
        return;
    // Read before the toggle, since the item's present state decides whether the question is about
    // cancelling or reactivating.
    const bool cancelado = FRascunho.ItemDaLinha(linha).Cancelado;
    if (framework::TMensagemControl::ShowConfirmacaoComTitulo(
            QStringLiteral("Item do pedido"),
            cancelado ? QStringLiteral("Reativar o item selecionado?")
                      : QStringLiteral("Cancelar o item selecionado?"),
            1) != framework::mrYes)
        return;
    // Cancelling keeps the row and flips its state, so the same action can undo it.
    FRascunho.AlternarCancelamento(linha);
    grdItens->Recarregar();
    AtualizarTotal();
}

void TfrmPedidoCadastro::IncluirProdutoClick() {
    AbrirEditorItem(NovoItemPedido());
}

void TfrmPedidoCadastro::EditarItem(int Linha) {
    // The row comes from the grid's current record and may be negative when there is none.
    if (Linha < 0 || Linha >= FRascunho.Itens.RecordCount())
        return;
    const TItemPedido item = FRascunho.ItemDaLinha(Linha);
    if (!item.Cancelado)
        AbrirEditorItem(item);
}

void TfrmPedidoCadastro::AbrirEditorItem(const TItemPedido& Item) {
    // The draft changes only when the editor confirms; closing it without saving leaves items and
    // total alone.
    AbrirEditorNoLugar(FRascunho.Definicao(), Item, &FRascunho.Produtos,
                       [this](const TItemPedido& i) {
                           FRascunho.ConfirmarItem(i);
                           grdItens->Recarregar();
                           AtualizarTotal();
                       });
}

bool TfrmPedidoCadastro::SalvarRascunho() {
    // Either the tab or the draft can block saving, and both are asked before anything is read or
    // written.
    if (!SalvarHabilitado() || !FRascunho.SalvarHabilitado())
        return false;
    LerCabecalho();
    // The widgets were copied just above, so validation sees what is on screen. A non-empty answer
    // lists what is missing and stops before the database is touched.
    const QString faltando = ValidarPedido(FRascunho.Ler());
    if (!faltando.isEmpty()) {
        AvisarValidacao(kConfiraDadosPedido + faltando);
        return false;
    }
    try {
        // The draft calls this back when the customer is restricted; a refusal makes the save
        // return false with nothing stored.
        return FRascunho.Salvar([] {
            return LiberarClienteRestrito(kMsgClienteRestricao, gConfirmacaoSupervisor, false);
        });
    } catch (const EGravacaoPedidoIndeterminada& e) {
        // The order may or may not have been stored, so the base marks the tab and further saves
        // are turned away, which avoids storing it twice.
        return FalhaIndeterminada(e.Mensagem());
    }
}

}  // namespace sales
