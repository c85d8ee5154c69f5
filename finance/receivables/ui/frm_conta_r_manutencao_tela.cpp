// The receivables list's layout: the filters, the grid and the commands with their events.
#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSplitter>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include "finance/receivables/core/calculos_titulo.h"
#include "finance/receivables/store/lista_titulos_receber.h"
#include "finance/receivables/ui/baixa_titulo_receber.h"
#include "finance/receivables/ui/frm_conta_r_cadastro_aba.h"
#include "finance/receivables/ui/frm_conta_r_manutencao.h"
#include "finance/receivables/ui/painel_filtro_titulos.h"
#include "finance/receivables/ui/vinculo_rascunho.h"
#include "framework/cadastro/core/busca_cadastro.h"
#include "framework/common/core/basico.h"
#include "framework/messages/core/mensagem_control.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "framework/session/store/usuario.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/base/date_time.h"
#include "platform/db/connection.h"
#include "platform/db/errors.h"
#include "platform/fxutil/formatadores.h"
#include "platform/ui/editor_data.h"
#include "platform/ui/grade_dados.h"
#include "registrations/customers/store/consulta_clientes.h"
#include "registrations/customers/ui/frm_cliente_busca.h"
#include "registrations/registries/ui/editores_registro.h"

namespace finance {

using framework::TAcaoCadastroSimples;
using framework::TConfirmacaoCadastro;
using framework::TMensagemControl;

// Builds the receivables list on top of TfrmTitulosManutencao. The braces hand the base the
// window's texts, the field names it works with, the batch size and the invalid-period message;
// the body then fills the inherited grid, adds the phones grid, the filter and the commands, and
// connects them last. The grid, toolbar, menu and cad_Excluir are used here without being created,
// so the base must have made them first. The situation and date lists given to MontarFiltro are
// read by position (3 is "Vencidas"), so their order must match MontarCondicaoTitulosReceber.
TfrmContaRManutencao::TfrmContaRManutencao(QWidget* parent)
    : TfrmTitulosManutencao(
          parent, "frmContaRManutencao",
          {QString::fromUtf8("Manutenção de Contas a Receber"), QStringLiteral("Contas a Receber"),
           QStringLiteral("Buscar por código, cliente ou documento"),
           QStringLiteral("REC_IDRECEBER"), QStringLiteral("REC_CLIRAZAOSOCIAL"),
           QStringLiteral("Cliente"), QStringLiteral("REC_NUMDOCUMENTO"),
           QStringLiteral("REC_SITUACAO"), QStringLiteral("REC_DTVENCIMENTO"), kLoteListaReceber,
           false, kMsgPeriodoInvalidoReceber}) {
    // The order of the columns is a contract with the delegate below, which finds cells by
    // position: 0 is the code, 2 the CNPJ/CPF, 18 and 19 the banks. A column inserted before one
    // of these shifts it, and the formatting then lands on the wrong data unless the numbers
    // change too.
    gridDados->DefinirColunas({{"REC_IDRECEBER", QString::fromUtf8("Código"), 70},
                               {"REC_CLIRAZAOSOCIAL", QStringLiteral("Cliente"), 220},
                               {"REC_CLICNPJCPF", QStringLiteral("CNPJ/CPF"), 130},
                               {"calc_Parcela", QStringLiteral("Parcela"), 60},
                               {"REC_VALOR", QStringLiteral("Valor R$"), 90},
                               {"calc_VlrJuros", QStringLiteral("Juros"), 80},
                               {"calc_VlrDescontos", QStringLiteral("Descontos"), 80},
                               {"REC_VALOR_RESTANTE", QStringLiteral("Restante"), 80},
                               {"calc_VlrTotal", QStringLiteral("Total"), 90},
                               {"REC_NUMDOCUMENTO", QStringLiteral("Documento"), 100},
                               {"REC_TIPODOCUMENTO", QStringLiteral("Tipo Documento"), 120},
                               {"REC_DTCADASTRO", QStringLiteral("Cadastro"), 80},
                               {"REC_DTEMISSAO", QString::fromUtf8("Emissão"), 80},
                               {"REC_DTVENCIMENTO", QStringLiteral("Vencim."), 80},
                               {"REC_DTQUITACAO", QString::fromUtf8("Quitação"), 120},
                               {"REC_DTRECEBIMENTO", QStringLiteral("Recebimento"), 80},
                               {"REC_NTLDESCRICAO", QStringLiteral("Natureza"), 150},
                               {"REC_HISTORICO", QString::fromUtf8("Histórico"), 200},
                               {"REC_IDBANCOEMISSAO", QString::fromUtf8("Banco emissão"), 100},
                               {"REC_IDBANCOPAGTO", QStringLiteral("Banco pagamento"), 100}});
    // The code as 000.000, the CPF/CNPJ punctuated, the banks (columns 18 and 19) by their
    // short name, the row's colour.
    gridDados->Visao()->setItemDelegate(new TDelegadoTitulos(
        this, *gridDados, 0, 2, [this](int p) { return CorLinha(p); },
        [this](int coluna, const QString& valor) -> std::optional<QString> {
            // Both bank columns hold the bank's number, which ApelidoBanco turns into its short
            // name: 237 shows as BRADESCO in the tests. A cell without a number reaches it as 0,
            // because toInt gives 0 for text it can't convert.
            if (coluna == 18 || coluna == 19)
                return ApelidoBanco(valor.toInt());
            // No value at all, rather than an empty string, tells the delegate that this callback
            // has no text of its own for the column.
            return std::nullopt;
        }));
    // With several rows selectable, a command meant for one title has to check the selection
    // itself: editing, settling and the individual slip each refuse two rows with a message.
    DefinirSelecaoMultipla(true);

    lbFiltroAplicado = MontarLegendaFiltro("lbFiltroAplicado");
    // The current customer's phones under the list, read-only.
    gridTelefones = new platform::ui::TGradeDados(Telefones, this);
    gridTelefones->setObjectName(QStringLiteral("gridTelefones"));
    gridTelefones->DefinirColunas({{"CLIF_FONE", QStringLiteral("Fone"), 120},
                                   {"CLIF_TIPO", QStringLiteral("Tipo"), 120},
                                   {"CLIF_RAMAL", QStringLiteral("Ramal"), 60},
                                   {"CLIF_CONTATO", QStringLiteral("Contato"), 200}});
    // The height limit leaves the rest of the window to the titles; further phones scroll inside
    // the small grid.
    gridTelefones->setMaximumHeight(110);
    if (auto* raiz = qobject_cast<QVBoxLayout*>(layout())) {
        // The phones go directly below the titles: with gridDados at index 2 they are inserted at
        // 3. If gridDados is not itself an item of this layout, indexOf gives -1 and the phones go
        // to the end instead.
        const int j = raiz->indexOf(gridDados);
        raiz->insertWidget(j < 0 ? raiz->count() : j + 1, gridTelefones);
    }
    // A double click on a phone edits the selected title, not the phone, as the phones are only
    // shown here.
    connect(gridTelefones, &platform::ui::TGradeDados::duploClique, this, [this] {
        try {
            EditarClick();
        } catch (const std::exception& e) {
            // The error is shown here because an exception must not leave a slot: Qt does not
            // support exceptions passing through its signal delivery.
            TMensagemControl::ShowErro(platform::db::ErrorText(e));
        }
    });

    // The filter of the titles at the top of the filter panel.
    cbCliente = MontarFiltro(
        {"pnFiltroReceber",
         {QStringLiteral("Todas"), QStringLiteral("Abertas"), QStringLiteral("Liquidadas"),
          QStringLiteral("Vencidas"), QStringLiteral("Canceladas")},
         {QStringLiteral("Data de Cadastro"), QStringLiteral("Data de Emissao"),
          QStringLiteral("Data de Vencimento"), QStringLiteral("Data de Pagamento")},
         QStringLiteral("De"),
         QString::fromUtf8("Até"),
         QStringLiteral("Cliente"),
         QString::fromUtf8("Número do documento"),
         "cbCliente",
         QStringLiteral("Procurar cliente"),
         15},
        &btnProcuraCliente);
    // Has to follow MontarFiltro, which receives the address of btnProcuraCliente and sets it to
    // the button it creates.
    connect(btnProcuraCliente, &QToolButton::clicked, this, [this] { btnProcuraClienteClick(); });

    // The inherited delete command is renamed because here it deletes no row: it sets the title's
    // situation to 'C', and the title stays in the table.
    cad_Excluir->setText(QString::fromUtf8("Cancelar título"));
    cad_Excluir->setToolTip(QString::fromUtf8("Cancelar título"));
    cad_Excluir->setStatusTip(
        QString::fromUtf8("Solicita o cancelamento do título a receber selecionado."));

    // Makes a command owned by the window, its text doubling as the tooltip. The object name is
    // set apart from the visible text, so the text can change without breaking a lookup by name.
    const auto acao = [this](const QString& nome, const QString& texto) {
        auto* a = new QAction(texto, this);
        a->setObjectName(nome);
        a->setToolTip(texto);
        return a;
    };
    cad_Baixar = acao(QStringLiteral("cad_Baixar"), QString::fromUtf8("Baixar títulos"));
    cad_Baixar->setShortcut(QKeySequence(Qt::Key_F9));
    // F9 answers only while the focus is in this window or one of its children, so another open
    // window may use the same key without the two becoming ambiguous.
    cad_Baixar->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    // The shortcut's context is judged by the widgets that hold the action. Without adding it to
    // the window itself, F9 would depend on the focus being in the toolbar or the menu.
    addAction(cad_Baixar);
    cad_EmitirBoleto = acao(QStringLiteral("cad_EmitirBoleto"), QStringLiteral("Emitir boleto"));
    cad_EmitirBoletoIndividual =
        acao(QStringLiteral("cad_EmitirBoletoIndividual"), QStringLiteral("Emitir Individual"));
    cad_EmitirBoletoSelecao =
        acao(QStringLiteral("cad_EmitirBoletoSelecao"), QString::fromUtf8("Emitir por Seleção"));
    cad_RelacaoBoletosEmitidos = acao(QStringLiteral("cad_RelacaoBoletosEmitidos"),
                                      QString::fromUtf8("Relação de Boletos Emitidos"));
    // Stays in the menu and connected, but is not shown; the tests check that it is hidden.
    cad_RelacaoBoletosEmitidos->setVisible(false);
    cad_GerarRemessa =
        acao(QStringLiteral("cad_GerarRemessa"), QString::fromUtf8("Emissão/Remessa"));
    cad_ProcessarRetorno =
        acao(QStringLiteral("cad_ProcessarRetorno"), QStringLiteral("Processar retorno"));
    auto* menuBoleto = new QMenu(this);
    menuBoleto->setObjectName(QStringLiteral("menuEmitirBoleto"));
    menuBoleto->addActions({cad_EmitirBoletoIndividual, cad_EmitirBoletoSelecao,
                            cad_RelacaoBoletosEmitidos, cad_GerarRemessa, cad_ProcessarRetorno});
    cad_EmitirBoleto->setMenu(menuBoleto);
    btnImprimirDuplicata =
        acao(QStringLiteral("btnImprimirDuplicata"), QStringLiteral("Imprimir duplicata"));
    btnImprimirCarne =
        acao(QStringLiteral("btnImprimirCarne"), QString::fromUtf8("Imprimir carnê"));
    // After "Marcar Tudo", in the toolbar's order.
    for (QAction* a : {cad_Baixar, cad_EmitirBoleto, btnImprimirDuplicata, btnImprimirCarne}) {
        // Toolbar and menu share the same QAction, so enabling or disabling it once changes both
        // places.
        BarraFerramenta->addAction(a);
        men_Manutencao->addAction(a);
    }
    // The toolbar creates the button when the action is added, so it can only be fetched after the
    // loop. InstantPopup opens the menu on a plain click, which is needed because cad_EmitirBoleto
    // has no handler of its own.
    if (auto* botao =
            qobject_cast<QToolButton*>(BarraFerramenta->widgetForAction(cad_EmitirBoleto)))
        botao->setPopupMode(QToolButton::InstantPopup);
    // These four act on one title and start disabled, since none is focused yet. The slips by
    // selection, the remittance and the return file are left enabled.
    for (QAction* a :
         {cad_Baixar, cad_EmitirBoletoIndividual, btnImprimirDuplicata, btnImprimirCarne})
        a->setEnabled(false);
    Ligar(cad_Baixar, &TfrmContaRManutencao::cad_BaixarClick);
    Ligar(cad_EmitirBoletoIndividual, &TfrmContaRManutencao::cad_EmitirBoletoIndividualClick);
    Ligar(cad_EmitirBoletoSelecao, &TfrmContaRManutencao::cad_EmitirBoletoSelecaoClick);
    Ligar(cad_RelacaoBoletosEmitidos, &TfrmContaRManutencao::cad_RelacaoBoletosEmitidosClick);
    Ligar(cad_GerarRemessa, &TfrmContaRManutencao::cad_GerarRemessaClick);
    Ligar(cad_ProcessarRetorno, &TfrmContaRManutencao::cad_ProcessarRetornoClick);
    Ligar(btnImprimirDuplicata, &TfrmContaRManutencao::btnImprimirDuplicataClick);
    Ligar(btnImprimirCarne, &TfrmContaRManutencao::btnImprimirCarneClick);
    // Each newly focused title recalculates which commands are allowed. It is connected at the
    // end, when all the commands that AtualizarAcoes may touch exist.
    connect(gridDados, &platform::ui::TGradeDados::registroFocado, this,
            [this] { AtualizarAcoes(); });
}

}  // namespace finance
