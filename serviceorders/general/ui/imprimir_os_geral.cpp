/*
 * Prints a general service order, or previews it in a tab, in one of three formats. The dialog and
 * the tab follow the same path: ExecutarConsulta fills a TDadosImpressaoOSGeral for the order's
 * code, and TdmRelatoriosImpressaoOSGeral turns it into a report in the chosen format. The dialog
 * then prepares the pages and hands them to its print function, while the tab returns the report
 * to its base class. FCodigo has to be set before either one reads the order.
 */
#include "serviceorders/general/ui/imprimir_os_geral.h"

#include "framework/messages/core/mensagem_control.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "framework/session/store/usuario.h"
#include "framework/startup/core/config_ini.h"
#include "platform/db/write_transaction.h"
#include "platform/report/report_engine.h"
#include "platform/report/ui/report_printing.h"
#include "serviceorders/general/store/consulta_impressao_os_geral_firedac.h"

#include <QApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace serviceorders {

namespace m = mensagens_impressao_os_geral;

namespace {

// The order of these texts is fixed by the code: the index is cast to TFormatoImpressaoOSGeral,
// and positions 1 and 2 are tested when the choice is read from and saved to the settings.
const QStringList kFormatos{QStringLiteral("Folha inteira"), QStringLiteral("Meia folha"),
                            QString::fromUtf8("Folha inteira com produtos e serviços agrupados")};

}  // namespace

TfrmOSGeralImpressao::TfrmOSGeralImpressao(QWidget* parent)
    : framework::TfrmBasicaCadastroAba(parent) {
    setObjectName(QStringLiteral("frmOSGeralImpressao"));
    DefinirTitulo(QString::fromUtf8("Impressão de OS Geral"), false);
    auto* campos = new QFormLayout(tbsDados);
    lbFormato = new QLabel(QString::fromUtf8("Formato de impressão"), tbsDados);
    cbFormato = new QComboBox(tbsDados);
    cbFormato->setObjectName(QStringLiteral("cbFormato"));
    cbFormato->addItems(kFormatos);
    campos->addRow(lbFormato, cbFormato);
    btVisualizar = new QPushButton(QStringLiteral("Visualizar"), tbsDados);
    btVisualizar->setObjectName(QStringLiteral("btVisualizar"));
    btVisualizar->setToolTip(QStringLiteral("Visualizar (F10)"));
    campos->addRow(QString(), btVisualizar);
    btConfirma->setText(QStringLiteral("Imprimir"));
    btConfirma->setToolTip(QStringLiteral("Imprimir (F12)"));

    FCarregandoFormato = true;
    try {
        framework::TConfigINI& ini = framework::ConfigINI();
        // Grouping wins when both settings are on: AgruparProdServ and MeiaFolha both true select
        // index 2, not 1.
        cbFormato->setCurrentIndex(ini.OSGeral().AgruparProdServ()  ? 2
                                   : ini.OrdemServico().MeiaFolha() ? 1
                                                                    : 0);
    } catch (...) {
        FCarregandoFormato = false;
        throw;
    }
    FCarregandoFormato = false;
    // Connected after the saved format was loaded, so opening the dialog does not write the
    // settings back.
    connect(cbFormato, &QComboBox::currentIndexChanged, this, [this] { SelecionarFormato(); });
    // FVisualizar is looked up at the click, so an action set later through DefinirVisualizacao
    // takes effect; an empty one makes the button do nothing.
    connect(btVisualizar, &QPushButton::clicked, this, [this] {
        if (FVisualizar)
            FVisualizar();
    });

    FConsulta = std::make_shared<TConsultaImpressaoOSGeralFireDAC>(framework::kDefinicaoConexao);
    FImprimir = [this](const platform::report::PreparedReport& r) {
        platform::report::PrintReportWithDialog(r, this);
    };
    FVisualizar = [this] {
        // Code and format are copied before close(), so nothing after it depends on the dialog.
        // Closing also comes before Exibir asks for the active window.
        const int codigo = FCodigo;
        const TFormatoImpressaoOSGeral formato = FormatoSelecionado();
        close();
        TfrmPreviaImpressaoGeral::Exibir(codigo, formato);
    };
    ConfigurarAcoes([this] { ImprimirOrdemServico(); }, [this] { close(); });
}

TFormatoImpressaoOSGeral TfrmOSGeralImpressao::FormatoSelecionado() const {
    // With nothing selected the index is -1, and qMax turns it into the first format.
    return static_cast<TFormatoImpressaoOSGeral>(qMax(0, cbFormato->currentIndex()));
}

void TfrmOSGeralImpressao::SelecionarFormato() {
    if (FCarregandoFormato || cbFormato->currentIndex() < 0)
        return;
    framework::TConfigINI& ini = framework::ConfigINI();
    // Both settings are written at each choice so that at most one stays on: index 2 saves true
    // and false, index 1 false and true, index 0 false twice.
    ini.OSGeral().SetAgruparProdServ(cbFormato->currentIndex() == 2);
    ini.OrdemServico().SetMeiaFolha(cbFormato->currentIndex() == 1);
}

// Replaces the default query. ImprimirOrdemServico dereferences the pointer without a test, so it
// must not be null.
void TfrmOSGeralImpressao::DefinirConsulta(std::shared_ptr<IConsultaImpressaoOSGeral> Consulta) {
    FConsulta = std::move(Consulta);
}

void TfrmOSGeralImpressao::DefinirImpressao(
    std::function<void(const platform::report::PreparedReport&)> Imprimir) {
    FImprimir = std::move(Imprimir);
}

void TfrmOSGeralImpressao::DefinirVisualizacao(std::function<void()> Visualizar) {
    FVisualizar = std::move(Visualizar);
}

void TfrmOSGeralImpressao::ImprimirOrdemServico() {
    // The dialog is disabled while the order is read and printed, which stops a second print from
    // starting meanwhile. The handlers below let execution reach the line that enables it again.
    setEnabled(false);
    // An EAbort ends the printing silently, while other standard exceptions become a warning.
    try {
        TDadosImpressaoOSGeral dados;
        ExecutarConsulta(*FConsulta, FCodigo, dados);
        TdmRelatoriosImpressaoOSGeral dm;
        const framework::TRelatorioPtr r = dm.Carregar(dados, FormatoSelecionado());
        const platform::report::PreparedReport preparado =
            platform::report::PrepareReport(r->Definicao, r->Dados);
        // A report without pages is raised as an error so that it reaches the same warning instead
        // of the print function.
        if (preparado.PageCount() < 1)
            throw framework::EInvalidOpException(m::kNaoPreparou);
        FImprimir(preparado);
    } catch (const framework::EAbort&) {
    } catch (const std::exception& e) {
        framework::TMensagemControl::ShowAviso(m::kTituloImpressao, platform::db::ErrorText(e));
    }
    setEnabled(true);
}

bool TfrmOSGeralImpressao::FormKeyDown(QKeyEvent& tecla) {
    // F10 clicks the button, so key and mouse share one path. The key is consumed even while the
    // button is disabled; with a modifier it goes to the base class.
    if (tecla.key() == Qt::Key_F10 && tecla.modifiers() == Qt::NoModifier) {
        if (btVisualizar->isEnabled())
            btVisualizar->click();
        return true;
    }
    return framework::TfrmBasicaCadastroAba::FormKeyDown(tecla);
}

TfrmPreviaImpressaoGeral::TfrmPreviaImpressaoGeral(QWidget* parent)
    : framework::TfrmBasicaRelatorioAba(parent) {
    setObjectName(QStringLiteral("frmPreviaImpressaoGeral"));
    setWindowTitle(QString::fromUtf8("Ordem de Serviço Geral"));
    FConsulta = std::make_shared<TConsultaImpressaoOSGeralFireDAC>(framework::kDefinicaoConexao);
}

TfrmPreviaImpressaoGeral* TfrmPreviaImpressaoGeral::Exibir(int Codigo,
                                                           TFormatoImpressaoOSGeral Formato) {
    QWidget* principal = QApplication::activeWindow();
    // The callback hands code and format to the tab, which needs both before CriarRelatorio runs.
    return framework::TfrmBasicaRelatorioAba::AbrirPeloMenu<TfrmPreviaImpressaoGeral>(
        principal, framework::UsuarioSessao(), kMenuOrdemServicosGeral,
        [Codigo, Formato](TfrmPreviaImpressaoGeral& aba) { aba.Configurar(Codigo, Formato); });
}

// Without this call the tab would ask for order 0 in the full-sheet format, the defaults of its
// fields.
void TfrmPreviaImpressaoGeral::Configurar(int Codigo, TFormatoImpressaoOSGeral Formato) {
    FCodigo = Codigo;
    FFormato = Formato;
}

void TfrmPreviaImpressaoGeral::DefinirConsulta(
    std::shared_ptr<IConsultaImpressaoOSGeral> Consulta) {
    FConsulta = std::move(Consulta);
}

// The order is queried anew at each call. Exceptions are not caught here and pass to the caller.
framework::TRelatorioPtr TfrmPreviaImpressaoGeral::CriarRelatorio() {
    TDadosImpressaoOSGeral dados;
    ExecutarConsulta(*FConsulta, FCodigo, dados);
    return FRelatorios.Carregar(dados, FFormato);
}

}  // namespace serviceorders
