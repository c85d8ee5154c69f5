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

std::function<void(int)>& ExibicaoLimite() {
    static std::function<void(int)> exibir;
    return exibir;
}

std::function<bool()>& ConfirmacaoSupervisor() {
    static std::function<bool()> confirmar;
    return confirmar;
}

void PreencherCombo(QComboBox* c, platform::db::MemoryTable& t, const char* chave,
                    const char* texto, const QVariant& atual) {
    c->clear();
    c->addItem(QString(), QVariant());
    for (bool ok = t.First(); ok && !t.Eof(); ok = t.Next())
        c->addItem(t.Value(QLatin1String(texto)).toString(), t.Value(QLatin1String(chave)));
    const int n = atual.isNull() ? 0 : c->findData(atual.toInt());
    c->setCurrentIndex(n < 0 ? 0 : n);
}

}  // namespace

void TfrmPedidoCadastro::DefinirExibicaoLimite(std::function<void(int)> Exibir) {
    ExibicaoLimite() = std::move(Exibir);
}

void TfrmPedidoCadastro::DefinirConfirmacaoSupervisor(std::function<bool()> Confirmar) {
    ConfirmacaoSupervisor() = std::move(Confirmar);
}

TfrmPedidoCadastro::TfrmPedidoCadastro(QWidget* parent, const QString& Definicao)
    : framework::TfrmBasicaCadastroAba(parent), FRascunho(Definicao) {
    setObjectName(QStringLiteral("frmPedidoCadastro"));
    SetTudoMaisculo(false);
    auto* raiz = new QVBoxLayout(tbsDados);

    auto* dados = new QGroupBox(QStringLiteral("Dados do pedido"), tbsDados);
    auto* fl = new QFormLayout(dados);
    auto* linhaCliente = new QHBoxLayout;
    SeletorCliente = new registrations::TfraSeletorCliente(dados);
    SeletorCliente->setObjectName(QStringLiteral("SeletorCliente"));
    btCredito = new QToolButton(dados);
    btCredito->setObjectName(QStringLiteral("btCredito"));
    btCredito->setText(QStringLiteral("Crédito"));
    btCredito->setToolTip(kDicaCredito.section(QLatin1Char('|'), 0, 0));
    btCredito->setStatusTip(kDicaCredito.section(QLatin1Char('|'), 1));
    linhaCliente->addWidget(SeletorCliente, 1);
    linhaCliente->addWidget(btCredito);
    fl->addRow(QStringLiteral("Cliente :"), linhaCliente);
    lbCadastro = new QLabel(dados);
    lbCadastro->setObjectName(QStringLiteral("lbCadastro"));
    fl->addRow(QStringLiteral("Cadastro :"), lbCadastro);
    cbVendedor = new QComboBox(dados);
    cbVendedor->setObjectName(QStringLiteral("cbVendedor"));
    fl->addRow(QStringLiteral("Vendedor :"), cbVendedor);
    cbTerceiro = new QComboBox(dados);
    cbTerceiro->setObjectName(QStringLiteral("cbTerceiro"));
    fl->addRow(QStringLiteral("Terceiro:"), cbTerceiro);
    edObservacao = new QPlainTextEdit(dados);
    edObservacao->setObjectName(QStringLiteral("edObservacao"));
    edObservacao->setMaximumHeight(60);
    fl->addRow(QString::fromUtf8("Observação :"), edObservacao);
    raiz->addWidget(dados);

    auto* itens = new QGroupBox(QStringLiteral("Itens do pedido"), tbsDados);
    auto* il = new QVBoxLayout(itens);
    grdItens = new platform::ui::TGradeDados(FRascunho.Itens, itens);
    grdItens->setObjectName(QStringLiteral("grdItens"));
    grdItens->setMinimumHeight(160);
    il->addWidget(grdItens);
    auto* botoes = new QHBoxLayout;
    btIncluirProduto = new QPushButton(QStringLiteral("Incluir produto"), itens);
    btIncluirProduto->setObjectName(QStringLiteral("btIncluirProduto"));
    btCancelarItem = new QPushButton(QStringLiteral("Cancelar item"), itens);
    btCancelarItem->setObjectName(QStringLiteral("btCancelarItem"));
    botoes->addWidget(btIncluirProduto);
    botoes->addWidget(btCancelarItem);
    botoes->addStretch();
    il->addLayout(botoes);
    raiz->addWidget(itens, 1);

    auto* totais = new QGroupBox(QStringLiteral("Totais"), tbsDados);
    auto* tl = new QFormLayout(totais);
    lbValorTotal = new QLabel(totais);
    lbValorTotal->setObjectName(QStringLiteral("lbValorTotal"));
    tl->addRow(QStringLiteral("Valor total :"), lbValorTotal);
    raiz->addWidget(totais);
    FGrupos = {dados, itens, totais};

    edObservacao->connect(edObservacao, &QPlainTextEdit::textChanged, this, [this] {
        const QString t = edObservacao->toPlainText();
        if (t.size() > kLimiteObservacaoPedido) {
            edObservacao->setPlainText(t.left(kLimiteObservacaoPedido));
            edObservacao->moveCursor(QTextCursor::End);
        }
    });
    connect(btCredito, &QToolButton::clicked, this, [this] { CreditoClick(); });
    connect(btCancelarItem, &QPushButton::clicked, this, [this] { CancelarItemClick(); });
    connect(btIncluirProduto, &QPushButton::clicked, this, [this] { IncluirProdutoClick(); });
    connect(grdItens, &platform::ui::TGradeDados::duploClique, this,
            [this] { EditarItem(FRascunho.Itens.RecNo()); });
    ConfigurarAcoes([this] { SalvarRascunho(); }, [this] { close(); });
}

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
    DefinirTitulo(QStringLiteral("Pedido"), FRascunho.Original().Codigo > 0);
    AtualizarTotal();
}

void TfrmPedidoCadastro::PreencherVendedores() {
    PreencherCombo(cbVendedor, FRascunho.Vendedores, "USU_IDUSUARIO", "USU_APELIDO",
                   FRascunho.Cabecalho.Value("ID_USUARIO"));
}

void TfrmPedidoCadastro::AtualizarAoAtivarAba() {
    try {
        // The seller chosen on screen is kept.
        LerCabecalho();
        FRascunho.RecarregarVendedores();
        PreencherVendedores();
    } catch (const std::exception& e) {
        ExibirMensagem(QString::fromUtf8("Não foi possível atualizar a lista de vendedores. ") +
                       platform::db::ErrorText(e));
    }
    try {
        SeletorCliente->AtualizarLista();
    } catch (const std::exception& e) {
        ExibirMensagem(QString::fromUtf8("Não foi possível atualizar a lista de clientes. ") +
                       platform::db::ErrorText(e));
    }
    try {
        if (FEditorItem)
            FEditorItem->SeletorProduto->AtualizarLista();
        else if (FRascunho.ProdutosDesatualizados())
            FRascunho.RecarregarProdutos();
    } catch (const std::exception& e) {
        ExibirMensagem(QString::fromUtf8("Não foi possível atualizar a lista de produtos. ") +
                       platform::db::ErrorText(e));
    }
}

framework::TfrmBasicaCadastroAba* TfrmPedidoCadastro::EditorAtivo() {
    if (FEditorItem)
        return FEditorItem;
    return this;
}

void TfrmPedidoCadastro::AtualizarTotal() {
    lbValorTotal->setText(FRascunho.Total().ToString(2, QLatin1Char(',')));
    btCancelarItem->setEnabled(FRascunho.Itens.RecordCount() > 0);
}

void TfrmPedidoCadastro::LerCabecalho() {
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
    const int cliente = FRascunho.Cabecalho.Value("ID_CLIENTE").toInt();
    if (cliente < 1)
        return;
    if (ExibicaoLimite())
        ExibicaoLimite()(cliente);
    else
        registrations::TfrmClienteLimiteCreditoShow::ExibirLimite(cliente);
}

void TfrmPedidoCadastro::CancelarItemClick() {
    const int linha = FRascunho.Itens.RecNo();
    if (linha < 0 || FRascunho.Itens.IsEmpty())
        return;
    const bool cancelado = FRascunho.ItemDaLinha(linha).Cancelado;
    if (framework::TMensagemControl::ShowConfirmacaoComTitulo(
            QStringLiteral("Item do pedido"),
            cancelado ? QStringLiteral("Reativar o item selecionado?")
                      : QStringLiteral("Cancelar o item selecionado?"),
            1) != framework::mrYes)
        return;
    FRascunho.AlternarCancelamento(linha);
    grdItens->Recarregar();
    AtualizarTotal();
}

void TfrmPedidoCadastro::IncluirProdutoClick() {
    AbrirEditorItem(NovoItemPedido());
}

void TfrmPedidoCadastro::EditarItem(int Linha) {
    if (Linha < 0 || Linha >= FRascunho.Itens.RecordCount())
        return;
    const TItemPedido item = FRascunho.ItemDaLinha(Linha);
    if (!item.Cancelado)
        AbrirEditorItem(item);
}

void TfrmPedidoCadastro::AbrirEditorItem(const TItemPedido& Item) {
    if (FEditorItem)
        return;
    const framework::TUsuario& u = framework::UsuarioSessao();
    FEditorItem = new TfrmPedidoEditorItem(tbsDados, FRascunho.Definicao());
    FEditorItem->setAttribute(Qt::WA_DeleteOnClose, false);
    FEditorItem->setWindowFlags(Qt::Widget);
    FEditorItem->Abrir(
        Item, &FRascunho.Produtos, u.Master() || u.AlteraPrecoVenda(),
        [this] { FRascunho.RecarregarProdutos(); },
        [this](const TItemPedido& i) {
            FRascunho.ConfirmarItem(i);
            grdItens->Recarregar();
            AtualizarTotal();
            QMetaObject::invokeMethod(
                this, [this] { FecharEditorItem(); }, Qt::QueuedConnection);
        });
    FEditorItem->ConfigurarAcoes([this] { FEditorItem->Salvar(); }, [this] { FecharEditorItem(); });
    for (QWidget* g : FGrupos)
        g->hide();
    pnBotton->hide();
    tbsDados->layout()->addWidget(FEditorItem);
    FEditorItem->show();
    FEditorItem->FocarCampos();
}

void TfrmPedidoCadastro::FecharEditorItem() {
    if (!FEditorItem)
        return;
    FEditorItem->hide();
    FEditorItem->deleteLater();
    FEditorItem = nullptr;
    for (QWidget* g : FGrupos)
        g->show();
    pnBotton->show();
    FocarCampos();
}

bool TfrmPedidoCadastro::SalvarRascunho() {
    if (!SalvarHabilitado() || !FRascunho.SalvarHabilitado())
        return false;
    LerCabecalho();
    const QString faltando = ValidarPedido(FRascunho.Ler());
    if (!faltando.isEmpty()) {
        AvisarValidacao(kConfiraDadosPedido + faltando);
        return false;
    }
    try {
        return FRascunho.Salvar([] {
            framework::TMensagemControl::ShowAviso(QStringLiteral("Supervisor"),
                                                   kMsgClienteRestricao);
            return ConfirmacaoSupervisor() ? ConfirmacaoSupervisor()()
                                           : framework::TfrmLogin::ConfirmarSupervisor(false);
        });
    } catch (const EGravacaoPedidoIndeterminada& e) {
        MarcarIndeterminado(e.Mensagem());
        framework::TMensagemControl::ShowErro(e.Mensagem());
        return false;
    }
}

}  // namespace sales
