/*
 * Lists sales orders by filter and runs the commands on them: edit, cancel, close, print, export,
 * import from service orders, and the delivery order actions. Filter controls don't act on the
 * list directly; AplicarPeriodo copies them into FFiltrosAplicados, and LerLote reads batches from
 * that copy. Commands follow one pattern: check that the action is enabled, work out which orders
 * are meant, ask, call the store function, then reload the list. Dialogs that Aberturas() supplies
 * take the place of the built-in ones. Most handlers let exceptions go to their caller; those that
 * show a waiting message catch them so that it gets closed.
 */
#include "sales/orders/ui/frm_pedido_manutencao.h"

#include "framework/common/core/basico.h"
#include "framework/messages/core/mensagem_control.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "framework/session/store/usuario.h"
#include "platform/db/errors.h"
#include "platform/db/query.h"
#include "platform/ui/editor_data.h"
#include "platform/ui/grade_dados.h"
#include "products/search/ui/frm_produto_busca.h"
#include "registrations/registries/ui/editores_registro.h"
#include "sales/deliveries/store/ordem_entrega_firedac.h"
#include "sales/deliveries/ui/frm_ordem_entrega_config.h"
#include "sales/orders/store/operacoes_pedido_firedac.h"
#include "sales/orders/store/pedido_firedac.h"
#include "sales/orders/ui/frm_pedido_cadastro.h"
#include "sales/orders/ui/frm_pedido_gerar_os.h"
#include "sales/orders/ui/imprimir_pedido.h"

#include <QAction>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QToolBar>

namespace sales {

using framework::TAcaoCadastroSimples;
using framework::TMensagemControl;

// The situation choices are read in the filter's order.
static_assert(static_cast<int>(TSituacaoFiltroPedido::sfpCancelados) == 3);

namespace {

// Esc on a lookup clears it.
class TLimparComEsc : public QObject {
public:
    using QObject::QObject;

protected:
    // Index 0 is the lookup's empty choice. Returning true stops the key here, so Esc clears the
    // lookup without also acting on the form; for other keys and objects the normal handling goes
    // on.
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) {
            if (auto* c = qobject_cast<QComboBox*>(o)) {
                c->setCurrentIndex(0);
                return true;
            }
        }
        return QObject::eventFilter(o, e);
    }
};

}  // namespace

TfrmPedidoManutencao::TfrmPedidoManutencao(QWidget* parent, const QString& Definicao)
    : TfrmDocumentoVendaManutencao(
          parent, Definicao,
          {QStringLiteral("Pedidos"), QStringLiteral("ID_PEDIDO"), QStringLiteral("VL_PEDIDO"),
           kLoteListaPedidos, TOrigemEntrega::oePedido}) {
    setObjectName(QStringLiteral("frmPedidoManutencao"));
    gridDados->DefinirColunas(
        {{"ID_PEDIDO", QString::fromUtf8("Nº do pedido"), 85},
         {"SITUACAO", QString::fromUtf8("Situação"), 85},
         {"USUARIO_APELIDO", QStringLiteral("Vendedor"), 110},
         {"VL_PEDIDO", QStringLiteral("Valor do pedido"), 100, platform::ui::TResumoColuna::rcSoma},
         {"CLIENTE_RAZAOSOCIAL", QStringLiteral("Cliente"), 240},
         {"CLIENTE_CNPJCPF", QStringLiteral("CPF/CNPJ"), 130},
         {"CUPOM_ECF", QStringLiteral("ECF"), 50},
         {"CUPOM_COOCUPOM", QStringLiteral("COO do cupom"), 85},
         {"CUPOM_DTEMISSAO", QString::fromUtf8("Emissão do cupom"), 100},
         {"DT_CADASTRO", QStringLiteral("Data do cadastro"), 100},
         {"CANC_DATA", QStringLiteral("Canc. Data"), 95},
         {"CANC_USUARIO_APELIDO", QStringLiteral("Canc. Operador "), 110}});
    // Cells hold the stored values and only their text is changed here. The status is trimmed
    // before comparison, so "F " also reads as Fechado, and an unknown status shows a single
    // space. The field is found by name, so the order of the columns in the query doesn't matter.
    gridDados->Modelo()->DefinirTextoCampo([this](int, int Campo, const QVariant& v) {
        const QString nome = Lista.FieldDef(Campo).name;
        if (nome == QLatin1String("SITUACAO")) {
            const QString s = v.toString().trimmed();
            return s == QLatin1String("A")   ? QStringLiteral("Aberto")
                   : s == QLatin1String("F") ? QStringLiteral("Fechado")
                   : s == QLatin1String("C") ? QStringLiteral("Cancelado")
                   : s == QLatin1String("N") ? QStringLiteral("Nota Fiscal")
                   : s == QLatin1String("V") ? QStringLiteral("Venda")
                                             : QStringLiteral(" ");
        }
        if (nome == QLatin1String("CLIENTE_CNPJCPF"))
            return v.isNull() ? QStringLiteral(" ")
                              : framework::FormatarDocumentoCadastro(v.toString());
        return QString();
    });
    // Closed orders are green, cancelled ones red, and those turned into an invoice or a sale navy
    // blue. Other states, open included, return an invalid QColor, meaning no colour of their own.
    ColorirPorSituacao([](const QString& s) {
        if (s == QLatin1String("F"))
            return QColor(Qt::darkGreen);
        if (s == QLatin1String("C"))
            return QColor(Qt::red);
        if (s == QLatin1String("N") || s == QLatin1String("V"))
            return QColor(0, 0, 0x80);
        return QColor();
    });

    QGridLayout* grade = MontarFiltroPeriodo(QStringLiteral("pnFiltroPedido"));
    QWidget* filtro = grade->parentWidget();
    // One filter object serves both lookups, because eventFilter works on whichever combo received
    // the key. The form is its parent and deletes it.
    auto* esc = new TLimparComEsc(this);
    cbxClienteID = MontarFiltroCliente(grade, 1, QStringLiteral("cbxClienteID"));
    cbxClienteID->installEventFilter(esc);
    cbxProdutoID = new registrations::TLookupCodigo(filtro);
    cbxProdutoID->setObjectName(QStringLiteral("cbxProdutoID"));
    cbxProdutoID->setMinimumWidth(320);
    cbxProdutoID->installEventFilter(esc);
    btProdutoBusca = new QPushButton(QStringLiteral("Buscar produto"), filtro);
    btProdutoBusca->setObjectName(QStringLiteral("btProdutoBusca"));
    grade->addWidget(new QLabel(QStringLiteral("Selecione o Produto:"), filtro), 2, 0);
    grade->addWidget(cbxProdutoID, 2, 1, 1, 2);
    grade->addWidget(btProdutoBusca, 2, 3);
    ConcluirFiltro(grade, 3);
    // clicked is used rather than toggled because setChecked doesn't emit it. LimparFiltrosClick
    // can therefore select rbTodos without SituacaoClick filling the dates again.
    for (QRadioButton* r : {rbTodos, rbAbertos, rbFechados, rbCancelados})
        connect(r, &QRadioButton::clicked, this, [this] { SituacaoClick(); });
    // qOverload names the int version of the signal, which is needed where QComboBox declares more
    // than one currentIndexChanged.
    connect(cbxProdutoID, qOverload<int>(&QComboBox::currentIndexChanged), this,
            [this] { ProdutoAlterado(); });
    connect(btProdutoBusca, &QPushButton::clicked, this, [this] { btProdutoBuscaClick(); });

    cad_Exportar_NF = CriarComando("cad_Exportar_NF", QStringLiteral("Exportar para nota fiscal"),
                                   &TfrmPedidoManutencao::cad_Exportar_NFClick);
    cad_Exportar_Venda = CriarComando("cad_Exportar_Venda", QStringLiteral("Exportar para venda"),
                                      &TfrmPedidoManutencao::cad_Exportar_VendaClick);
    btnFecharPedido = CriarComando("btnFecharPedido", QStringLiteral("Fechar pedido"),
                                   &TfrmPedidoManutencao::btnFecharPedidoClick);
    btnImprimir = CriarComando("btnImprimir", QStringLiteral("Imprimir"),
                               &TfrmPedidoManutencao::btnImprimirClick);
    btnImprimir->setShortcut(QKeySequence(QStringLiteral("Ctrl+P")));
    btnImportarOS = CriarComando("btnImportarOS", QStringLiteral("Importar O.S."),
                                 &TfrmPedidoManutencao::btnImportarOSClick, {}, true);
    for (QAction* a :
         {cad_Exportar_NF, cad_Exportar_Venda, btnFecharPedido, btnImprimir, btnImportarOS})
        BarraFerramenta->addAction(a);
    DefinirComandosDaLinha({cad_Exportar_NF, cad_Exportar_Venda, btnFecharPedido}, {btnImprimir});
    btnOrdemEntrega = AcrescentarMenu(
        "btnOrdemEntrega", QStringLiteral("Ordem de Entrega"), {},
        {Cad_OrdemEntrega_Inserir, Cad_OrdemEntrega_Alterar, Cad_OrdemEntrega_Finalizar,
         Cad_OrdemEntrega_Cancelar, Cad_OrdemEntrega_Imprimir, Cad_OrdemEntrega_ImprimirRelacao,
         Cad_ConfigOrdem});
}

// The lookups must be filled before AplicarPeriodo runs, since it reads their selected codes for
// the first load.
void TfrmPedidoManutencao::FormCreate() {
    CarregarListaClientesPedido(ClientesFiltro);
    {
        auto conexao = framework::CriarConexaoFireDAC(FDefinicao);
        platform::db::Query q(*conexao);
        // Inactive products are left out, so they can't be picked in this filter.
        q.Open(
            QStringLiteral("select PROD_IDPRODUTO, PROD_DESCRICAO from VW_PRODUTO_BUSCA "
                           "where PROD_ATIVO = 'S' order by PROD_DESCRICAO"));
        // The rows are copied to memory, so the lookup is filled after the query and connection
        // are closed.
        ProdutosFiltro.CopyFrom(q);
        q.Close();
        conexao->Close();
    }
    cbxClienteID->Carregar(OpcoesClientes(ClientesFiltro));
    auto produtos = TabelaOpcoes();
    // Column 0 is the code and column 1 the description. Product 10 named PARAFUSO becomes the
    // entry "PARAFUSO - 10" with 10 as its value, so typing in the list starts from the
    // description.
    for (int n = 0; n < ProdutosFiltro.RecordCount(); ++n)
        produtos.Append(
            {ProdutosFiltro.ValueAt(n, 0),
             QStringLiteral("%1 - %2").arg(ProdutosFiltro.ValueAt(n, 1).toString().trimmed(),
                                           ProdutosFiltro.ValueAt(n, 0).toString())});
    cbxProdutoID->Carregar(produtos);
    ConfigurarListaDocumentos();
    // "Abertos" is chosen by the design; its clearing of the dates runs only when clicked.
    AplicarPeriodo();
}

// FFiltrosAplicados has to be set before the reload, because LerLote reads it and not the
// controls. Later batches then use the same filters as the first, even if the user has changed the
// controls meanwhile.
void TfrmPedidoManutencao::AplicarPeriodo() {
    TFiltrosManutencaoPedido f;
    LerFiltrosComuns(f, cbxClienteID);
    f.Produto = cbxProdutoID->CodigoInteiro();
    FFiltrosAplicados = f;
    RecarregarNoPeriodo(f.Inicio, f.Fim);
}

// The reverse of AplicarPeriodo: puts the filters in force back into the controls, dropping edits
// that were not applied. Product 0 means no product filter and selects the empty entry through a
// null value.
void TfrmPedidoManutencao::ExibirPeriodoAplicado() {
    ExibirFiltrosComuns(FFiltrosAplicados, cbxClienteID);
    cbxProdutoID->Selecionar(FFiltrosAplicados.Produto > 0 ? QVariant(FFiltrosAplicados.Produto)
                                                           : QVariant());
}

// Open orders are listed without a period, so both dates are cleared. For the other situations the
// default period is set only when the start date has no digits: a field showing just separators
// counts as empty, while "01/03/2026" is kept.
void TfrmPedidoManutencao::SituacaoClick() {
    if (rbAbertos->isChecked()) {
        edInicio->Limpar();
        edFim->Limpar();
        return;
    }
    if (framework::ExtrairDigitos(edInicio->text()).isEmpty())
        DefinirPeriodoPadrao();
}

// A chosen product locks the customer, date and situation filters; clearing it unlocks them. The
// controls keep their values while disabled.
void TfrmPedidoManutencao::ProdutoAlterado() {
    const bool livre = cbxProdutoID->CodigoInteiro() < 1;
    for (QWidget* w : std::initializer_list<QWidget*>{cbxClienteID, edInicio, edFim, rbTodos,
                                                      rbAbertos, rbFechados, rbCancelados})
        w->setEnabled(livre);
}

void TfrmPedidoManutencao::btProdutoBuscaClick() {
    // The opening supplied by Aberturas() wins over the search dialog. A result below 1 means
    // nothing was chosen and leaves the current filter alone.
    const int produto = Aberturas().ProcurarProduto ? Aberturas().ProcurarProduto()
                                                    : products::TfrmProdutoBusca::ProcurarProduto();
    if (produto > 0)
        cbxProdutoID->Selecionar(produto);
}

void TfrmPedidoManutencao::LimparFiltrosClick() {
    // Clearing the product first fires ProdutoAlterado, which enables the other filters again if a
    // product had locked them.
    cbxProdutoID->setCurrentIndex(0);
    cbxClienteID->setCurrentIndex(0);
    edInicio->Limpar();
    edFim->Limpar();
    // Done from code, so SituacaoClick doesn't run and the dates just cleared stay empty.
    rbTodos->setChecked(true);
    // The base version comes last so that it works on controls that are already cleared.
    framework::TfrmBasicaManutencao::LimparFiltrosClick();
}

// An open order form blocks closing this window; otherwise the base class decides.
bool TfrmPedidoManutencao::PodeFechar() const {
    return !FichaAberta() && framework::TfrmBasicaManutencao::PodeFechar();
}

// Marco is passed by reference, so CarregarLotePedidos can keep the position between batches. The
// filters come from the applied copy, not from the controls.
bool TfrmPedidoManutencao::LerLote(platform::db::MemoryTable& Lote, int Limite, int& Marco) {
    return CarregarLotePedidos(Lote, FFiltrosAplicados, Limite, Marco, FDefinicao);
}

void TfrmPedidoManutencao::AtualizarComandos(const TEstadoComandos& e) {
    btnImportarOS->setEnabled(e.Lista);
}

// The second argument receives the code of the saved order and opens the print selector for it.
void TfrmPedidoManutencao::AbrirDocumento(int Codigo) {
    AbrirFicha<TfrmPedidoCadastro>(Codigo, [this](int Gravado) { AbrirImpressao(Gravado); });
}

// The delete command cancels the order through CancelarPedido instead of removing it, recording
// the session user. One order at a time is accepted, and a multiple selection is refused before
// the question.
void TfrmPedidoManutencao::cad_ExcluirExecute() {
    if (!cad_Excluir->isEnabled() || CodigoAtual() < 1)
        return;
    if (gridDados->QuantidadeSelecionada() > 1) {
        TMensagemControl::ShowInformacao(QStringLiteral("Cancelamento"),
                                         QStringLiteral("Selecione somente um registro."));
        return;
    }
    // MB_DEFBUTTON2 makes the second button, Cancel, the default, so pressing Enter by reflex
    // doesn't cancel the order.
    if (TMensagemControl::ShowCaixa(
            QStringLiteral("Deseja cancelar o registro selecionado?"), QStringLiteral("Cancelar"),
            framework::MB_OKCANCEL | framework::MB_DEFBUTTON2) != framework::mrOk)
        return;
    CancelarPedido(CodigoAtual(), framework::UsuarioSessao().Codigo(), FDefinicao);
    AtualizarLista();
}

void TfrmPedidoManutencao::cad_Exportar_NFClick() {
    if (!cad_Exportar_NF->isEnabled() || CodigoAtual() < 1)
        return;
    // Several selected orders go together into one invoice. With no selection the current row is
    // used, so the list handed to the export always has at least one code.
    QList<int> pedidos = PedidosSelecionados();
    if (pedidos.isEmpty())
        pedidos << CodigoAtual();
    // The wording follows the final list: three selected orders ask about exporting 3 orders to a
    // single invoice, one order gets the singular question.
    const QString pergunta =
        pedidos.size() > 1
            ? QString::fromUtf8(
                  "Deseja exportar os %1 pedidos selecionados para uma única nota fiscal?")
                  .arg(pedidos.size())
            : QString::fromUtf8("Deseja exportar o pedido para nota fiscal de saída?");
    if (TMensagemControl::ShowConfirmacaoComTitulo(QString::fromUtf8("Exportação"), pergunta,
                                                   framework::MB_DEFBUTTON2) != framework::mrYes)
        return;
    ExportarPedidosNotaFiscal(pedidos, FDefinicao);
    AtualizarLista();
}

void TfrmPedidoManutencao::cad_Exportar_VendaClick() {
    if (!cad_Exportar_Venda->isEnabled() || CodigoAtual() < 1)
        return;
    // Unlike the invoice export, a sale is made from one order, so a larger selection is refused.
    if (gridDados->QuantidadeSelecionada() > 1) {
        TMensagemControl::ShowInformacao(QString::fromUtf8("Exportação"),
                                         QStringLiteral("Selecione somente um registro."));
        return;
    }
    if (TMensagemControl::ShowConfirmacaoComTitulo(
            QString::fromUtf8("Exportação"), QStringLiteral("Deseja exportar o pedido para venda?"),
            framework::MB_DEFBUTTON2) != framework::mrYes)
        return;
    ExportarPedidoVenda(CodigoAtual(), FDefinicao);
    AtualizarLista();
}

void TfrmPedidoManutencao::btnFecharPedidoClick() {
    if (!btnFecharPedido->isEnabled())
        return;
    // Read outside the try below, so an exception raised here leaves before the question and the
    // waiting message appear.
    const QList<int> pedidos =
        CodigosSelecionadosOu<platform::db::DbError>(mensagens_operacoes_pedido::kSelecionePedido);
    if (TMensagemControl::ShowConfirmacaoComTitulo(
            QStringLiteral("Fechamento"),
            QStringLiteral("Confirma o fechamento de %1 pedido(s)?").arg(pedidos.size()),
            0) != framework::mrYes)
        return;
    // From here on both ways out must call FecharAguardar, or the waiting message would stay on
    // screen.
    TMensagemControl::ShowAguardar(QStringLiteral("Aguarde, fechando pedidos..."));
    try {
        FecharPedidos(pedidos, FDefinicao);
        AtualizarLista();
    } catch (const std::exception& e) {
        // The waiting message is closed before the error box opens, so it doesn't remain over or
        // behind a box that waits for the user.
        TMensagemControl::FecharAguardar();
        TMensagemControl::ShowErro(QStringLiteral("Erro ao fechar pedidos.\r\n") +
                                   platform::db::ErrorText(e));
        return;
    }
    TMensagemControl::FecharAguardar();
    TMensagemControl::ShowInformacao(QStringLiteral("Fechamento"),
                                     QString::fromUtf8("Fechamento concluído."));
}

void TfrmPedidoManutencao::AbrirImpressao(int Codigo) {
    // The type of dialog comes from CriarSeletorImpressao; a null result means there is nothing
    // for this form to show.
    auto* dialogo = CriarSeletorImpressao<TfrmPedidoImpressao, TfrmPreviaImpressaoPedido>(
        Codigo, Aberturas().Impressao);
    if (!dialogo)
        return;
    // The callback may run after the dialog has been destroyed. QPointer turns null in that case,
    // where a plain pointer would dangle.
    QPointer<TfrmPedidoImpressao> p(dialogo);
    MostrarCadastro(
        dialogo,
        [p] {
            if (p)
                p->ImprimirPedido();
        },
        [this] { EncerrarCadastro(); });
}

void TfrmPedidoManutencao::btnImprimirClick() {
    AbrirImpressao(CodigoAtual());
}

// The list is reloaded only when an order was made; leaving the dialog without accepting changes
// nothing, so a reload would be wasted.
void TfrmPedidoManutencao::btnImportarOSClick() {
    bool ok = false;
    if (Aberturas().ImportarOS) {
        ok = Aberturas().ImportarOS();
    } else {
        TfrmPedidoGerarOS dialogo(this, FDefinicao, framework::UsuarioSessao().Codigo());
        ok = dialogo.exec() == QDialog::Accepted;
    }
    if (ok)
        AtualizarLista();
}

// Finishes or cancels the current delivery order in two calls to the same store function: the
// first with true just checks, the second with false writes. Checking first means the user isn't
// asked to confirm something that would be refused. The texts come from the caller, so both
// actions share this path.
void TfrmPedidoManutencao::AlterarSituacaoOrdem(bool Finalizar, const QString& Pergunta,
                                                const QString& Erro, const QString& Sucesso,
                                                const QString& Espera) {
    if (!OrdemEntrega().Existe())
        return;
    // Code and user are copied before the question, so the check and the write refer to the same
    // order even if the current row changes in between.
    const qint64 codigo = OrdemEntrega().Codigo;
    const int usuario = framework::UsuarioSessao().Codigo();
    const int acao = Finalizar ? kAcaoFinalizarOrdem : kAcaoCancelarOrdem;
    // The checks first, without a change; a refusal goes to the message service.
    AlterarSituacaoOrdemEntrega(FDefinicao, usuario, acao, true, codigo);
    // The question starts with the session user's name and a comma, which is why the callers pass
    // texts beginning in lower case. For a user named ANA it reads "ANA, confirma o
    // fechamento...".
    if (TMensagemControl::ShowConfirmacaoComTitulo(
            QString::fromUtf8("Confirmação!"),
            framework::UsuarioSessao().Nome() + QStringLiteral(", ") + Pergunta,
            framework::MB_DEFBUTTON2) != framework::mrYes)
        return;
    TMensagemControl::ShowAguardar(Espera);
    int resultado = 0;
    // This try covers just the write. On failure the waiting message is closed before the warning,
    // and the list and commands stay as they were.
    try {
        resultado = AlterarSituacaoOrdemEntrega(FDefinicao, usuario, acao, false, codigo);
    } catch (const std::exception& e) {
        TMensagemControl::FecharAguardar();
        TMensagemControl::ShowAviso(QStringLiteral("Atenção!"),
                                    Erro + QStringLiteral("\r\n") + platform::db::ErrorText(e));
        return;
    }
    // The callbacks divide the outcomes: a write that couldn't be confirmed, the refresh, the
    // success message, and a failure while refreshing. Those that capture Sucesso by reference
    // must run before this method returns, since it belongs to the caller.
    ConcluirAlteracaoSituacaoOrdem(
        resultado,
        [this] {
            // With the outcome unknown, both commands are switched off so that the operation isn't
            // repeated before the user has checked the order.
            Cad_OrdemEntrega_Cancelar->setEnabled(false);
            Cad_OrdemEntrega_Finalizar->setEnabled(false);
            TMensagemControl::ShowAviso(
                QStringLiteral("Ordem de entrega"),
                QString::fromUtf8("Não foi possível confirmar a gravação. Confira a situação "
                                  "da ordem antes de repetir a operação."));
        },
        [this, resultado] {
            // The order is read again before the actions are updated, because their state depends
            // on it. For result 2 both commands are disabled afterwards; done earlier,
            // AtualizarAcoes could enable them again.
            LerOrdemEntrega();
            AtualizarAcoes();
            if (resultado == 2) {
                Cad_OrdemEntrega_Cancelar->setEnabled(false);
                Cad_OrdemEntrega_Finalizar->setEnabled(false);
            }
        },
        [&Sucesso] {
            TMensagemControl::ShowInformacao(QStringLiteral("Ordem de entrega"), Sucesso);
        },
        [&Sucesso](bool Feita, const QString& Texto) {
            // Feita separates two cases: the change was made but the list couldn't be refreshed,
            // or the order's situation couldn't be checked at all. In the first, the success text
            // is still shown ahead of the problem.
            TMensagemControl::ShowAviso(
                QStringLiteral("Ordem de entrega"),
                Feita ? Sucesso + QString::fromUtf8(" Não foi possível atualizar a lista. ") + Texto
                      : QString::fromUtf8("Não foi possível conferir a situação da ordem. "
                                          "Atualize a lista. ") +
                            Texto);
        });
    TMensagemControl::FecharAguardar();
}

// The enabled test covers calls that don't come from the menu, since disabling a QAction doesn't
// stop its handler from being called directly.
void TfrmPedidoManutencao::Cad_OrdemEntrega_FinalizarClick() {
    if (!Cad_OrdemEntrega_Finalizar->isEnabled())
        return;
    AlterarSituacaoOrdem(true, QStringLiteral("confirma o fechamento da Ordem de Entrega ?"),
                         QStringLiteral("Ocorreu erro no processo de fechamento!"),
                         QString::fromUtf8("Processo de Fechamento Concluído!"),
                         QStringLiteral("Aguarde, fechando Ordem..."));
}

// Passing false selects kAcaoCancelarOrdem; the check, question and write are the same as for
// finishing.
void TfrmPedidoManutencao::Cad_OrdemEntrega_CancelarClick() {
    if (!Cad_OrdemEntrega_Cancelar->isEnabled())
        return;
    AlterarSituacaoOrdem(false, QStringLiteral("confirma o cancelamento da Entrega ?"),
                         QStringLiteral("Ocorreu erro no processo de cancelamento!"),
                         QStringLiteral("Entrega cancelada!"),
                         QStringLiteral("Aguarde, processando..."));
}

// The result is filled by position, so the delivery order opening must come before the one for the
// delivery list.
TfrmDocumentoVendaManutencao::TAberturasEntrega TfrmPedidoManutencao::AberturasEntrega() const {
    return {Aberturas().OrdemEntrega, Aberturas().RelacaoEntregas};
}

void TfrmPedidoManutencao::Cad_ConfigOrdemClick() {
    TfrmPedidoOrdemEntregaConfig::ShowConfig(this);
}

}  // namespace sales
