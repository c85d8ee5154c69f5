/*
 * Runs the consignment list: it filters by period and customer, and cancels, closes, exports,
 * prints and delivers what is selected. The constructor builds the columns, filter and commands
 * without reading data; FormCreate then fills the customers and applies the first period. Applying
 * copies the filter fields into FFiltrosAplicados, and the batches are read with that copy, so
 * editing a field changes nothing until it is applied. The commands that change a consignment ask
 * first, call a store function with FDefinicao and then reload the list, so the rows shown follow
 * the database.
 */
#include "sales/consignments/ui/frm_condicional_manutencao.h"

#include "framework/common/core/basico.h"
#include "framework/messages/core/mensagem_control.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "framework/session/store/usuario.h"
#include "platform/db/errors.h"
#include "platform/ui/editor_data.h"
#include "platform/ui/grade_dados.h"
#include "registrations/registries/ui/editores_registro.h"
#include "sales/consignments/ui/frm_condicional_cadastro.h"
#include "sales/consignments/ui/frm_condicional_impressao.h"
#include "sales/consignments/ui/frm_condicional_relatorio.h"
#include "sales/deliveries/store/ordem_entrega_firedac.h"
#include "sales/deliveries/ui/frm_ordem_entrega_config.h"
#include "sales/orders/store/pedido_firedac.h"

#include <QAction>
#include <QApplication>
#include <QGridLayout>
#include <QRadioButton>
#include <QToolBar>

namespace sales {

using framework::TAcaoCadastroSimples;
using framework::TMensagemControl;
namespace msg = mensagens_condicional;

// The situation choices are read in the filter's order.
static_assert(static_cast<int>(TSituacaoFiltroCondicional::sfcCanceladas) == 3);

namespace {

// Read from the session at each call instead of being kept, so a message names whoever is logged
// in when it appears.
QString NomeUsuario() {
    return framework::UsuarioSessao().Nome();
}

// The export question (Pergunta: %1 for the user's name); true on "Sim".
bool ConfirmarExportacao(const char* Pergunta) {
    return TMensagemControl::ShowCaixa(QString::fromUtf8(Pergunta).arg(NomeUsuario()),
                                       QString::fromUtf8("Exportação"),
                                       framework::MB_PERGUNTA_NAO_PADRAO) == framework::mrYes;
}

}  // namespace

// The base class receives what sets this document apart: its title, key field, total field, batch
// size and delivery origin. Order matters in the body: the commands are created first, since the
// menus and the row command lists take the pointers as they are at that moment. The delivery
// commands are not created here and must already exist when the base constructor ends.
TfrmCondicionalManutencao::TfrmCondicionalManutencao(QWidget* parent, const QString& Definicao)
    : TfrmDocumentoVendaManutencao(
          parent, Definicao,
          {QStringLiteral("Condicional"), QStringLiteral("ID_CONDICIONAL"),
           QStringLiteral("VALOR_TOTAL"), kLoteListaCondicionais, TOrigemEntrega::oeCondicional}) {
    setObjectName(QStringLiteral("frmCondicionalManutencao"));
    gridDados->DefinirColunas({{"ID_CONDICIONAL", QString::fromUtf8("Nú.Condicional"), 90},
                               {"CLIENTE_RAZAOSOCIAL", QStringLiteral("Cliente"), 240},
                               {"CLIENTE_CNPJCPF", QStringLiteral("CNPJ ou CPF"), 130},
                               {"TELEFONE", QStringLiteral("Telefone"), 120},
                               {"VALOR_TOTAL", QStringLiteral("Valor Total R$"), 100,
                                platform::ui::TResumoColuna::rcSoma},
                               {"SITUACAO_DESCRICAO", QString::fromUtf8("Situação"), 95},
                               {"DT_VALIDADE", QStringLiteral("Data Validade"), 95},
                               {"DT_CADASTRO", QStringLiteral("Data Cadastro"), 95},
                               {"DT_ALTERACAO", QString::fromUtf8("Data Alteração"), 95},
                               {"DT_CONCILIACAO", QString::fromUtf8("Data Conciliação"), 95},
                               {"DT_FECHAMENTO", QStringLiteral("Data Fechamento"), 95},
                               {"USUARIO_APELIDO", QString::fromUtf8("Usuário Cadastro"), 110},
                               {"USUARIO_ALTERACAO", QString::fromUtf8("Usuario Alteração"), 110},
                               {"CUPOM_COOCUPOM", QStringLiteral("Cupom Fiscal"), 80},
                               {"CUPOM_ECF", QStringLiteral("Ecf"), 50},
                               {"NFE_NUMERO", QString::fromUtf8("NF-e Número"), 85},
                               {"NFE_SERIE", QString::fromUtf8("NF-e Série"), 70},
                               {"NFE_EMISSAO", QString::fromUtf8("NF-e Emissão"), 95},
                               {"NFE_CHAVE", QStringLiteral("NF-e Chave"), 300}});
    // Gives a text of its own to the document and phone columns alone. Nulls leave first, so the
    // two formatters are not called for a customer without a document or phone.
    gridDados->Modelo()->DefinirTextoCampo([this](int, int Campo, const QVariant& v) {
        if (v.isNull())
            return QString();
        const QString nome = Lista.FieldDef(Campo).name;
        if (nome == QLatin1String("CLIENTE_CNPJCPF"))
            return framework::FormatarDocumentoCadastro(v.toString());
        if (nome == QLatin1String("TELEFONE"))
            return framework::FormatarTelefone(v.toString());
        return QString();
    });
    // Cancelled rows are red and the four situations F, N, P and V share dark green. Another
    // letter, such as A, gets an invalid QColor, which stands for no colour.
    ColorirPorSituacao([](const QString& s) {
        if (s == QLatin1String("C"))
            return QColor(Qt::red);
        if (s == QLatin1String("F") || s == QLatin1String("N") || s == QLatin1String("P") ||
            s == QLatin1String("V"))
            return QColor(Qt::darkGreen);
        return QColor();
    });

    // The customer goes in row 1 of the grid and the filter is finished in row 2, so a new filter
    // line has to take row 2 and move the closing call down.
    QGridLayout* grade = MontarFiltroPeriodo(QStringLiteral("pnFiltroCondicional"));
    cbCliente = MontarFiltroCliente(grade, 1, QStringLiteral("cbCliente"));
    ConcluirFiltro(grade, 2);

    cad_Exportar_PEDIDO =
        CriarComando("cad_Exportar_PEDIDO", QStringLiteral("Exportar para pedido"),
                     &TfrmCondicionalManutencao::cad_Exportar_PEDIDOClick,
                     QStringLiteral("Inicia um pedido a partir da condicional selecionada."));
    cad_Exportar_NF =
        CriarComando("cad_Exportar_NF", QStringLiteral("Exportar para nota fiscal"),
                     &TfrmCondicionalManutencao::cad_Exportar_NFClick,
                     QString::fromUtf8("Inicia uma nota de saída a partir da condicional."));
    btnFecharCondicional =
        CriarComando("btnFecharCondicional", QStringLiteral("Fechar condicional"),
                     &TfrmCondicionalManutencao::btnFecharCondicionalClick,
                     QStringLiteral("Inicia o fechamento da condicional selecionada."));
    // The toolbar shows the commands in the order of this list. The print commands are created
    // below and stay out of it, as they are reached through the menu.
    for (QAction* a : {cad_Exportar_PEDIDO, cad_Exportar_NF, btnFecharCondicional})
        BarraFerramenta->addAction(a);
    rpCondicional = CriarComando("rpCondicional", QStringLiteral("Condicional"),
                                 &TfrmCondicionalManutencao::rpCondicionalClick);
    rpCondicionalConferencia =
        CriarComando("rpCondicionalConferencia", QString::fromUtf8("Relatório para conferência"),
                     &TfrmCondicionalManutencao::rpCondicionalConferenciaClick);
    // Left out of the row command lists at the end, because its handler reads nothing from the
    // current row.
    rpCondicionalAberto =
        CriarComando("rpCondicionalAberto", QStringLiteral("Condicional em Aberto"),
                     &TfrmCondicionalManutencao::rpCondicionalAbertoClick, {}, true);
    btnImprimir =
        AcrescentarMenu("btnImprimir", QStringLiteral("Imprimir"),
                        QString::fromUtf8("Mostra as opções de impressão de condicionais."),
                        {rpCondicional, rpCondicionalConferencia, rpCondicionalAberto});
    btnOrdemEntrega = AcrescentarMenu(
        "btnOrdemEntrega", QStringLiteral("Ordem de Entrega"),
        QString::fromUtf8("Mostra as opções das ordens de entrega do registro selecionado."),
        {Cad_OrdemEntrega_Inserir, Cad_OrdemEntrega_Alterar, Cad_OrdemEntrega_Cancelar,
         Cad_OrdemEntrega_Imprimir, Cad_OrdemEntrega_ImprimirRelacao, Cad_OrdemEntrega_Finalizar,
         Cad_ConfigOrdem});
    // Comes last because it takes the pointers by value: a command assigned after this call would
    // be passed with the value it had before.
    DefinirComandosDaLinha({cad_Exportar_NF, cad_Exportar_PEDIDO, btnFecharCondicional},
                           {btnImprimir, rpCondicional, rpCondicionalConferencia});
}

// The customers are loaded before the combo is filled from them, and the combo is filled before
// AplicarPeriodo, which reads the chosen customer from it.
void TfrmCondicionalManutencao::FormCreate() {
    CarregarListaClientesPedido(mtClientesFiltro);
    cbCliente->Carregar(OpcoesClientes(mtClientesFiltro));
    ConfigurarListaDocumentos();
    AplicarPeriodo();
}

// The fields are read into a local first, so if reading them throws, the filter in use stays
// whole. FFiltrosAplicados must be set before the reload, because LerLote reads its batches with
// it.
void TfrmCondicionalManutencao::AplicarPeriodo() {
    TFiltrosManutencaoCondicional f;
    LerFiltrosComuns(f, cbCliente);
    FFiltrosAplicados = f;
    RecarregarNoPeriodo(f.Inicio, f.Fim);
}

// Writes the applied filter back into the fields, which drops edits that were not applied and
// makes the fields agree with the rows shown.
void TfrmCondicionalManutencao::ExibirPeriodoAplicado() {
    ExibirFiltrosComuns(FFiltrosAplicados, cbCliente);
}

// Resets the fields only; the list changes with the AplicarPeriodo at the end, which must follow
// all the resets to read the cleared values. The qualified call goes straight to the framework's
// version of the method.
void TfrmCondicionalManutencao::LimparFiltrosClick() {
    edInicio->Limpar();
    edFim->Limpar();
    cbCliente->setCurrentIndex(0);
    rbTodos->setChecked(true);
    framework::TfrmBasicaManutencao::LimparFiltrosClick();
    AplicarPeriodo();
}

// Uses the applied filter and not the fields, so later batches of a list match the first even if
// the user has typed something since. Marco goes by reference, which lets the store function
// change it for the caller.
bool TfrmCondicionalManutencao::LerLote(platform::db::MemoryTable& Lote, int Limite, int& Marco) {
    return CarregarLoteCondicionais(Lote, FFiltrosAplicados, Limite, Marco, FDefinicao);
}

// After a save, the form hands over the saved code and the receipt chooser opens for it. The
// current row is not used, since it need not be the consignment just saved.
void TfrmCondicionalManutencao::AbrirDocumento(int Codigo) {
    AbrirFicha<TfrmCondicionalCadastroAba>(Codigo,
                                           [this](int Gravado) { AbrirComprovante(Gravado); });
}

// The exclusion command of this screen cancels the consignment through the store function instead
// of deleting the row here.
void TfrmCondicionalManutencao::cad_ExcluirExecute() {
    if (!cad_Excluir->isEnabled() || CodigoAtual() < 1)
        return;
    // The cancellation works on the current row alone, so a wider selection is refused rather than
    // quietly reduced to one.
    if (gridDados->QuantidadeSelecionada() > 1) {
        TMensagemControl::ShowCaixa(
            QStringLiteral("%1, selecione somente um Registro.").arg(NomeUsuario()),
            QStringLiteral("Cancelamento"), framework::MB_ICONINFORMATION);
        return;
    }
    // The second button is the default, so pressing Enter on the question leaves the consignment
    // as it is.
    if (TMensagemControl::ShowCaixa(
            QStringLiteral("Deseja Cancelar o Registro Selecionado ?"), QStringLiteral("Cancelar"),
            framework::MB_OKCANCEL | framework::MB_DEFBUTTON2) != framework::mrOk)
        return;
    try {
        CancelarCondicional(CodigoAtual(), FDefinicao);
    } catch (const std::exception& e) {
        // Puts the context before the original text and raises it as a DbError, whatever the first
        // type was. The list is not reloaded in this case.
        throw platform::db::DbError(QStringLiteral("Ocorreu erro ao Cancelar a Condicional.\r\n") +
                                    platform::db::ErrorText(e));
    }
    AtualizarLista();
}

// Closes all the selected consignments in a single store call, unlike the cancellation, which
// takes one.
void TfrmCondicionalManutencao::btnFecharCondicionalClick() {
    if (!btnFecharCondicional->isEnabled())
        return;
    // The codes are collected before the question, so the number shown is the number sent: three
    // selected rows ask about "3 registro(s)." and those three are closed.
    const QVector<int> codigos =
        CodigosSelecionadosOu<framework::EArgumentException>(msg::kSelecioneCondicional);
    if (TMensagemControl::ShowConfirmacaoComTitulo(
            QString::fromUtf8("Confirmação para fechamento"),
            QStringLiteral("Confirma fechamento da Condicional selecionada ? \r\n\r\n%1 "
                           "registro(s).")
                .arg(codigos.size()),
            0) != framework::mrYes)
        return;
    // Qt keeps override cursors on a stack, so this call needs exactly one restore on each way
    // out. The catch restores and throws again, leaving the error to the caller; without it the
    // wait cursor would stay on after a failure.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        FecharCondicionais(codigos, FDefinicao);
    } catch (...) {
        QApplication::restoreOverrideCursor();
        throw;
    }
    QApplication::restoreOverrideCursor();
    AtualizarLista();
    TMensagemControl::ShowCaixa(QStringLiteral("Processo de Fechamento Concluido!"),
                                QStringLiteral("Aviso"), framework::MB_ICONINFORMATION);
}

// Looks at the current row only, and at the values already in the list, so its answer is as recent
// as the last reload. A missing coupon number converts to 0 and passes; a number above 0 blocks
// the export.
void TfrmCondicionalManutencao::ValidarExportacao() const {
    const QString s = Valor("SITUACAO");
    if (s == QLatin1String("F"))
        throw platform::db::DbError(msg::kExportacaoFechada);
    if (s == QLatin1String("C"))
        throw platform::db::DbError(msg::kExportacaoCancelada);
    if (Valor("CUPOM_COOCUPOM").toInt() > 0)
        throw platform::db::DbError(msg::kExportacaoCupom);
}

// Exports one or more consignments into one outgoing invoice. The selection and the situation are
// checked before the question, so the user is not asked to confirm something already known to be
// refused.
void TfrmCondicionalManutencao::cad_Exportar_NFClick() {
    if (!cad_Exportar_NF->isEnabled())
        return;
    const QVector<int> codigos = CodigosSelecionados();
    if (codigos.isEmpty())
        throw framework::EArgumentException(
            QStringLiteral("%1, selecione pelo menos um Registro.").arg(NomeUsuario()));
    ValidarExportacao();
    if (!ConfirmarExportacao("%1, deseja realmente efetuar a exportação desta condicional "
                             "para Nota Fiscal ?"))
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        // Every selected one of the first selected row's customer, from the rows shown; the
        // export checks them again under lock.
        const int campoCliente = Lista.FieldIndex(QStringLiteral("ID_CLIENTE"));
        // first() needs at least one position, which the empty check above provides. With
        // customers 5, 5 and 6 selected, the third differs from the first and the throw comes
        // before the export, so none of them is sent.
        const QVector<int> posicoes = gridDados->PosicoesSelecionadas();
        const QVariant cliente = Lista.ValueAt(posicoes.first(), campoCliente);
        for (int p : posicoes)
            if (Lista.ValueAt(p, campoCliente) != cliente)
                throw platform::db::DbError(msg::kExportacaoMesmoCliente);
        ExportarCondicionaisParaNotaFiscal(CodigoAtual(), framework::UsuarioSessao().Codigo(),
                                           codigos, FDefinicao);
        // Reloads inside the try, so the wait cursor also covers the reading of the list.
        AtualizarLista();
    } catch (const std::exception& e) {
        // The cursor is restored before the message, or the box would open under the wait cursor.
        // The error ends here as a warning, including the one about different customers thrown
        // above, and is not passed on as it is when closing.
        QApplication::restoreOverrideCursor();
        TMensagemControl::ShowAviso(QString::fromUtf8("Exportação para Nota de Saída"),
                                    platform::db::ErrorText(e));
        return;
    }
    QApplication::restoreOverrideCursor();
}

// Unlike the invoice export, this one accepts a single consignment, so a wider selection is
// refused before anything is read.
void TfrmCondicionalManutencao::cad_Exportar_PEDIDOClick() {
    if (!cad_Exportar_PEDIDO->isEnabled())
        return;
    if (gridDados->QuantidadeSelecionada() > 1)
        throw framework::EArgumentException(
            QStringLiteral("%1, selecione somente um Registro.").arg(NomeUsuario()));
    // Reloads first so that ValidarExportacao judges the situation and coupon as they are now, not
    // as they were when the list was opened. The reload can leave no current row, hence the check
    // after it.
    AtualizarLista();
    if (CodigoAtual() < 1)
        return;
    ValidarExportacao();
    if (!ConfirmarExportacao("%1, Deseja realmente efetuar a exportação desta condicional "
                             "para Pedido ?"))
        return;
    try {
        ExportarCondicionalParaPedido(CodigoAtual(), framework::UsuarioSessao().Codigo(),
                                      FDefinicao);
        // Reached only when the export succeeded; after a failure the user sees the warning over
        // the list as it was.
        AtualizarLista();
    } catch (const std::exception& e) {
        TMensagemControl::ShowAviso(QString::fromUtf8("Exportação para Pedido"),
                                    platform::db::ErrorText(e));
    }
}

// Shared by the print command and by the end of a save. The chooser is shown inside this screen
// and confirming it prints without a preview; when no chooser is created there is nothing to show.
void TfrmCondicionalManutencao::AbrirComprovante(int Codigo) {
    auto* seletor =
        CriarSeletorImpressao<TfrmCondicionalImpressao, TfrmPreviaComprovanteCondicional>(
            Codigo, Aberturas().Comprovante);
    if (!seletor)
        return;
    MostrarCadastro(
        seletor,
        [this, seletor] {
            // The code and format are copied while the chooser is still open, because
            // EncerrarCadastro ends it and it must not be read afterwards. Printing comes last, so
            // the chooser is already gone when the printer dialog appears.
            const int c = seletor->Codigo();
            const TFormatoComprovanteCondicional f = seletor->FormatoSelecionado();
            EncerrarCadastro();
            TfrmPreviaComprovanteCondicional::Imprimir(c, f);
        },
        [this] { EncerrarCadastro(); });
}

void TfrmCondicionalManutencao::rpCondicionalClick() {
    AbrirComprovante(CodigoAtual());
}

void TfrmCondicionalManutencao::rpCondicionalConferenciaClick() {
    if (CodigoAtual() < 1)
        return;
    // The report is opened for the customer of the current row, not for the single consignment. An
    // opening set in Aberturas takes the place of the real tab.
    const int cliente = Valor("ID_CLIENTE").toInt();
    if (Aberturas().Conferencia)
        Aberturas().Conferencia(cliente);
    else
        TfrmCondicionalRelatorio::AbrirConferencia(window(), framework::UsuarioSessao(), cliente);
}

// Works with an empty list too, since it reads no row. As in the checking report, an opening set
// in Aberturas replaces the tab.
void TfrmCondicionalManutencao::rpCondicionalAbertoClick() {
    if (Aberturas().Abertos)
        Aberturas().Abertos();
    else
        framework::TfrmBasicaRelatorioAba::AbrirPeloMenu<TfrmRelCondicionalAberto>(
            window(), framework::UsuarioSessao(), kMenuCondicional);
}

// Cancels or finishes the delivery order already read for the row; the flag picks the question,
// the store call and the final message together. Without an order it does nothing.
void TfrmCondicionalManutencao::AlterarSituacaoOrdem(bool Cancelar) {
    if (!OrdemEntrega().Existe())
        return;
    if (TMensagemControl::ShowCaixa(
            NomeUsuario() + (Cancelar ? QStringLiteral(", confirma o cancelamento da Entrega ?")
                                      : QStringLiteral(", confirma o fechamento da Ordem de "
                                                       "Entrega ?")),
            QString::fromUtf8("Confirmação!"),
            framework::MB_PERGUNTA_NAO_PADRAO) != framework::mrYes)
        return;
    const int usuario = framework::UsuarioSessao().Codigo();
    if (Cancelar)
        CancelarOrdemEntregaCondicional(usuario, OrdemEntrega().Codigo, FDefinicao);
    else
        FinalizarOrdemEntregaCondicional(usuario, OrdemEntrega().Codigo, FDefinicao);
    // The order is read again before the commands are updated, so they are enabled by its new
    // state. If the store call throws, neither step runs and no success message appears.
    LerOrdemEntrega();
    AtualizarAcoes();
    TMensagemControl::ShowInformacao(QStringLiteral("Ordem de Entrega"),
                                     Cancelar
                                         ? QStringLiteral("Entrega cancelada!")
                                         : QString::fromUtf8("Processo de fechamento concluído!"));
}

// A disabled QAction does not trigger, but the handler can also be called directly, so it tests
// the state itself.
void TfrmCondicionalManutencao::Cad_OrdemEntrega_CancelarClick() {
    if (Cad_OrdemEntrega_Cancelar->isEnabled())
        AlterarSituacaoOrdem(true);
}

void TfrmCondicionalManutencao::Cad_OrdemEntrega_FinalizarClick() {
    if (Cad_OrdemEntrega_Finalizar->isEnabled())
        AlterarSituacaoOrdem(false);
}

// The two openings are filled by position, the order first and the list of deliveries second, so
// they must keep the order of the fields in the struct.
TfrmDocumentoVendaManutencao::TAberturasEntrega TfrmCondicionalManutencao::AberturasEntrega()
    const {
    return {Aberturas().OrdemEntrega, Aberturas().RelacaoEntregas};
}

// Does nothing while another form is shown in this screen, so an entry in progress is not
// replaced.
void TfrmCondicionalManutencao::Cad_ConfigOrdemClick() {
    if (CadastroExibido())
        return;
    auto* aba = new TfrmCondicionalOrdemEntregaConfig(this, ImpressorasInstaladas());
    // QPointer turns null if the form is destroyed, in which case confirming skips the saving and
    // still ends the form.
    QPointer<TfrmCondicionalOrdemEntregaConfig> p(aba);
    MostrarCadastro(
        aba,
        [this, p] {
            // Saves before ending, while the form still holds the values; an exception from Salvar
            // leaves the form open.
            if (p)
                p->Salvar();
            EncerrarCadastro();
        },
        [this] { EncerrarCadastro(); });
}

}  // namespace sales
