/*
 * Prints one order, or previews it in a tab, in one of three formats. Both ways read the order
 * through ConsultarImpressaoPedido and have TdmRelatoriosPedido turn it into a report; the dialog
 * then prepares and prints it itself, while the preview tab returns it from CriarRelatorio to its
 * base class. The dialog takes its first format from the configuration and writes each new choice
 * back. The order code has to be set before either path runs, since it starts at 0. Query,
 * printing and preview are replaceable members, filled with defaults in the constructors.
 */
#include "sales/orders/ui/imprimir_pedido.h"

#include "framework/messages/core/mensagem_control.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "framework/session/store/usuario.h"
#include "framework/startup/core/config_ini.h"
#include "platform/db/write_transaction.h"
#include "platform/report/report_engine.h"
#include "platform/report/ui/report_printing.h"

#include <QApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QKeyEvent>
#include <QPushButton>

namespace sales {

namespace {

// The position in this list is the format: FormatoSelecionado casts the combo index straight to
// TFormatoImpressaoPedido, and the constructor selects by the same numbers, so the order must
// follow the enum.
const QStringList kFormatos{QStringLiteral("Folha inteira"), QStringLiteral("Meia folha"),
                            QStringLiteral("Bobina")};

}  // namespace

TfrmPedidoImpressao::TfrmPedidoImpressao(QWidget* parent)
    : framework::TfrmBasicaCadastroAba(parent) {
    setObjectName(QStringLiteral("frmPedidoImpressao"));
    DefinirTitulo(QString::fromUtf8("Impressão do Pedido"), false);
    auto* campos = new QFormLayout(tbsDados);
    cbFormato = new QComboBox(tbsDados);
    cbFormato->setObjectName(QStringLiteral("cbFormato"));
    cbFormato->addItems(kFormatos);
    campos->addRow(QString::fromUtf8("Formato de impressão"), cbFormato);
    btVisualizar = new QPushButton(QStringLiteral("Visualizar"), tbsDados);
    btVisualizar->setObjectName(QStringLiteral("btVisualizar"));
    btVisualizar->setToolTip(QStringLiteral("F10"));
    campos->addRow(QString(), btVisualizar);
    btConfirma->setText(QStringLiteral("Imprimir"));

    // Showing the stored format must not write it back: the index is set before the signal is
    // connected, and the flag makes SelecionarFormato return at once in the meantime.
    FCarregandoFormato = true;
    framework::TConfigINIPedido& ini = framework::ConfigINI().Pedido();
    // If both keys are on, the roll wins over the half sheet; with both off the full sheet is
    // selected.
    cbFormato->setCurrentIndex(ini.EmitirEmBobina() ? 2 : ini.MeiaFolha() ? 1 : 0);
    FCarregandoFormato = false;
    connect(cbFormato, &QComboBox::currentIndexChanged, this, [this] { SelecionarFormato(); });
    connect(btVisualizar, &QPushButton::clicked, this, [this] { VisualizarClick(); });

    FConsulta = std::make_shared<TConsultaImpressaoPedidoFireDAC>(framework::kDefinicaoConexao);
    FImprimir = [this](const platform::report::PreparedReport& r) {
        platform::report::PrintReportWithDialog(r, this);
    };
    // Captures nothing from the dialog, which has already been closed when this runs.
    FVisualizar = [](int codigo, TFormatoImpressaoPedido formato) {
        TfrmPreviaImpressaoPedido::Exibir(codigo, formato);
    };
    ConfigurarAcoes([this] { ImprimirPedido(); }, [this] { close(); });
}

TFormatoImpressaoPedido TfrmPedidoImpressao::FormatoSelecionado() const {
    // A combo without a selection has index -1, which qMax turns into 0, the full sheet.
    return static_cast<TFormatoImpressaoPedido>(qMax(0, cbFormato->currentIndex()));
}

void TfrmPedidoImpressao::SelecionarFormato() {
    if (FCarregandoFormato || cbFormato->currentIndex() < 0)
        return;
    framework::TConfigINIPedido& ini = framework::ConfigINI().Pedido();
    // Both keys are written on each change, so at most one is on; the full sheet is stored as both
    // off.
    ini.SetMeiaFolha(FormatoSelecionado() == TFormatoImpressaoPedido::foMeiaFolha);
    ini.SetEmitirEmBobina(FormatoSelecionado() == TFormatoImpressaoPedido::foBobina);
}

void TfrmPedidoImpressao::DefinirConsulta(std::shared_ptr<IConsultaImpressaoPedido> Consulta) {
    FConsulta = std::move(Consulta);
}

void TfrmPedidoImpressao::DefinirImpressao(
    std::function<void(const platform::report::PreparedReport&)> Imprimir) {
    FImprimir = std::move(Imprimir);
}

void TfrmPedidoImpressao::DefinirVisualizacao(
    std::function<void(int, TFormatoImpressaoPedido)> Visualizar) {
    FVisualizar = std::move(Visualizar);
}

// The form is disabled while it works, so a second print cannot be started from it. Errors derived
// from std::exception end in the handlers below, which lets the last line enable the form again.
void TfrmPedidoImpressao::ImprimirPedido() {
    setEnabled(false);
    try {
        const TDadosImpressaoPedido dados = ConsultarImpressaoPedido(*FConsulta, FCodigo);
        TdmRelatoriosPedido dm;
        const framework::TRelatorioPtr r = dm.Carregar(dados, FormatoSelecionado());
        const platform::report::PreparedReport preparado =
            platform::report::PrepareReport(r->Definicao, r->Dados);
        // A report without pages is raised as an error, so it reaches the user through the same
        // warning as a failed query.
        if (preparado.PageCount() < 1)
            throw framework::EInvalidOpException(kMsgNaoPreparouPedido);
        FImprimir(preparado);
    } catch (const framework::EAbort&) {
    } catch (const std::exception& e) {
        framework::TMensagemControl::ShowAviso(kTituloImpressaoPedido, platform::db::ErrorText(e));
    }
    setEnabled(true);
}

void TfrmPedidoImpressao::VisualizarClick() {
    if (!btVisualizar->isEnabled())
        return;
    // Code and format are read before close(), so the preview gets what was chosen whatever
    // closing does to the form. Closing comes first because Exibir takes the active window as its
    // main window, which could otherwise be this dialog.
    const int codigo = FCodigo;
    const TFormatoImpressaoPedido formato = FormatoSelecionado();
    close();
    FVisualizar(codigo, formato);
}

bool TfrmPedidoImpressao::FormKeyDown(QKeyEvent& tecla) {
    if (tecla.key() == Qt::Key_F10 && tecla.modifiers() == Qt::NoModifier) {
        if (btVisualizar->isEnabled())
            VisualizarClick();
        // A plain F10 counts as handled even with the button disabled, so it does not go on to the
        // base class; F10 with a modifier does.
        return true;
    }
    return framework::TfrmBasicaCadastroAba::FormKeyDown(tecla);
}

TfrmPreviaImpressaoPedido::TfrmPreviaImpressaoPedido(QWidget* parent)
    : framework::TfrmBasicaRelatorioAba(parent) {
    setObjectName(QStringLiteral("frmPreviaImpressaoPedido"));
    setWindowTitle(QStringLiteral("Pedido"));
    FConsulta = std::make_shared<TConsultaImpressaoPedidoFireDAC>(framework::kDefinicaoConexao);
}

TfrmPreviaImpressaoPedido* TfrmPreviaImpressaoPedido::Exibir(int Codigo,
                                                             TFormatoImpressaoPedido Formato) {
    QWidget* principal = QApplication::activeWindow();
    // The callback gives the new tab its order and format; without it FCodigo would stay 0, a code
    // the query rejects.
    return framework::TfrmBasicaRelatorioAba::AbrirPeloMenu<TfrmPreviaImpressaoPedido>(
        principal, framework::UsuarioSessao(), QStringLiteral("btnPedido"),
        [Codigo, Formato](TfrmPreviaImpressaoPedido& aba) { aba.Configurar(Codigo, Formato); });
}

void TfrmPreviaImpressaoPedido::Configurar(int Codigo, TFormatoImpressaoPedido Formato) {
    FCodigo = Codigo;
    FFormato = Formato;
}

void TfrmPreviaImpressaoPedido::DefinirConsulta(
    std::shared_ptr<IConsultaImpressaoPedido> Consulta) {
    FConsulta = std::move(Consulta);
}

framework::TRelatorioPtr TfrmPreviaImpressaoPedido::CriarRelatorio() {
    // Errors are not caught here, unlike in ImprimirPedido; they pass to the code that asked for
    // the report.
    return FRelatorio.Carregar(ConsultarImpressaoPedido(*FConsulta, FCodigo), FFormato);
}

}  // namespace sales
