/*
 * Prints or previews one workshop order on a full or half sheet. The print tab loads the order
 * through a query object, builds the report, prepares its pages and hands them to a replaceable
 * printer function or to the printer dialog. The preview tab loads the same report through the
 * same CarregarOrdemServicoMecanica call, but keeps its query and report module as members. Both
 * start with order code 0, so the code must be set before either is used. The printer function is
 * shared by all print tabs, while the preview function belongs to a single tab.
 */
#include "serviceorders/workshop/ui/frm_ordem_servico_impressao.h"

#include "framework/messages/core/mensagem_control.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "framework/session/store/usuario.h"
#include "framework/shell/ui/frm_principal_abas.h"
#include "framework/startup/core/config_ini.h"
#include "platform/db/write_transaction.h"
#include "platform/report/report_engine.h"
#include "platform/report/ui/report_printing.h"

#include <QApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace serviceorders {

namespace msg = mensagens_impressao_os_mecanica;

namespace {

// The function is built on first use and starts empty, which ImprimirOrdemServico takes as the
// order to open the printer dialog.
TfrmOrdemServicoImpressao::TImpressora& Impressora() {
    static TfrmOrdemServicoImpressao::TImpressora f;
    return f;
}

}  // namespace

// Passing an empty function brings the printer dialog back.
void TfrmOrdemServicoImpressao::DefinirImpressora(TImpressora Imprimir) {
    Impressora() = std::move(Imprimir);
}

TfrmOrdemServicoImpressao::TfrmOrdemServicoImpressao(QWidget* parent, const QString& Definicao)
    : framework::TfrmBasicaCadastroAba(parent), FDefinicao(Definicao) {
    setObjectName(QStringLiteral("frmOrdemServicoImpressao"));
    DefinirTitulo(QString::fromUtf8("Impressão de OS Mecânica"), false);
    auto* campos = new QFormLayout(tbsDados);
    cbFormato = new QComboBox(tbsDados);
    cbFormato->setObjectName(QStringLiteral("cbFormato"));
    cbFormato->addItems({QStringLiteral("Folha inteira"), QStringLiteral("Meia folha")});
    campos->addRow(QString::fromUtf8("Formato de impressão"), cbFormato);
    btVisualizar = new QPushButton(QStringLiteral("Visualizar"), tbsDados);
    btVisualizar->setObjectName(QStringLiteral("btVisualizar"));
    btVisualizar->setToolTip(QStringLiteral("Visualizar (F10)"));
    campos->addRow(QString(), btVisualizar);
    btConfirma->setText(QStringLiteral("Imprimir"));
    btConfirma->setToolTip(QStringLiteral("Imprimir (F12)"));

    FCarregandoFormato = true;
    // A true setting selects index 1 and a false one index 0, the same mapping SelecionarFormato
    // writes back.
    cbFormato->setCurrentIndex(framework::ConfigINI().OrdemServico().MeiaFolha() ? 1 : 0);
    FCarregandoFormato = false;
    // Qt emits activated only for a choice made by the user, so moving the combo from code does
    // not write to the configuration.
    connect(cbFormato, &QComboBox::activated, this, [this](int i) { SelecionarFormato(i); });
    connect(btVisualizar, &QPushButton::clicked, this, [this] { VisualizarClick(); });
    FVisualizar = [](int codigo, TFormatoImpressaoOrdemServico formato) {
        TfrmPreviaImpressaoMecanica::Exibir(codigo, formato);
    };
    ConfigurarAcoes([this] { ImprimirOrdemServico(); }, [this] { close(); });
}

TFormatoImpressaoOrdemServico TfrmOrdemServicoImpressao::FormatoSelecionado() const {
    // The cast relies on the combo's items being in the order of the enum: index 0 is foInteiro
    // and index 1 is foMeiaFolha.
    return TFormatoImpressaoOrdemServico(cbFormato->currentIndex());
}

void TfrmOrdemServicoImpressao::SelecionarFormato(int Indice) {
    if (FCarregandoFormato || Indice < 0)
        return;
    framework::ConfigINI().OrdemServico().SetMeiaFolha(Indice == 1);
}

void TfrmOrdemServicoImpressao::DefinirVisualizacao(
    std::function<void(int, TFormatoImpressaoOrdemServico)> Visualizar) {
    FVisualizar = std::move(Visualizar);
}

void TfrmOrdemServicoImpressao::ImprimirOrdemServico() {
    // The tab is disabled so that a second print cannot be started from it meanwhile; both ways
    // out of this method must enable it again.
    setEnabled(false);
    try {
        TConsultaImpressaoOrdemServicoFireDAC consulta(FDefinicao);
        TdmRelatoriosOrdemServico relatorios;
        const framework::TRelatorioPtr r =
            CarregarOrdemServicoMecanica(relatorios, consulta, FCodigo, FormatoSelecionado());
        platform::report::PreparedReport preparado;
        // Only a ReportError is replaced by the general message. Other failures reach the outer
        // catch with their own text.
        try {
            preparado = platform::report::PrepareReport(r->Definicao, r->Dados);
        } catch (const platform::report::ReportError&) {
            throw platform::base::EErro(msg::kNaoPreparou);
        }
        if (preparado.PageCount() < 1)
            throw platform::base::EErro(msg::kNaoPreparou);
        if (Impressora())
            Impressora()(preparado);
        else
            platform::report::PrintReportWithDialog(preparado, this);
    } catch (const std::exception& e) {
        // Enabled before the warning is shown, so the tab is usable again whatever happens in the
        // dialog.
        setEnabled(true);
        framework::TMensagemControl::ShowAviso(msg::kTituloImpressao, platform::db::ErrorText(e));
        return;
    }
    setEnabled(true);
}

void TfrmOrdemServicoImpressao::VisualizarClick() {
    if (!btVisualizar->isEnabled())
        return;
    FVisualizar(FCodigo, FormatoSelecionado());
}

// Plain F10 is consumed even while the button is disabled; F10 with a modifier goes on to the base
// class.
bool TfrmOrdemServicoImpressao::FormKeyDown(QKeyEvent& tecla) {
    if (tecla.key() == Qt::Key_F10 && tecla.modifiers() == Qt::NoModifier) {
        if (btVisualizar->isEnabled())
            btVisualizar->click();
        return true;
    }
    return framework::TfrmBasicaCadastroAba::FormKeyDown(tecla);
}

TfrmPreviaImpressaoMecanica::TfrmPreviaImpressaoMecanica(QWidget* parent)
    : framework::TfrmBasicaRelatorioAba(parent),
      FConsulta(std::make_unique<TConsultaImpressaoOrdemServicoFireDAC>()) {
    setObjectName(QStringLiteral("frmPreviaImpressaoMecanica"));
    setWindowTitle(QString::fromUtf8("Ordem de Serviço Mecânica"));
}

TfrmPreviaImpressaoMecanica* TfrmPreviaImpressaoMecanica::Exibir(
    int Codigo, TFormatoImpressaoOrdemServico Formato) {
    // Without a main window the tab is opened over whichever window is active.
    QWidget* principal = framework::JanelaPrincipal();
    return framework::TfrmBasicaRelatorioAba::AbrirPeloMenu<TfrmPreviaImpressaoMecanica>(
        principal ? principal : QApplication::activeWindow(), framework::UsuarioSessao(),
        QStringLiteral("btnOrdemServico"),
        [Codigo, Formato](TfrmPreviaImpressaoMecanica& aba) { aba.Configurar(Codigo, Formato); });
}

void TfrmPreviaImpressaoMecanica::Configurar(int Codigo, TFormatoImpressaoOrdemServico Formato,
                                             const QString& Definicao) {
    FCodigo = Codigo;
    FFormato = Formato;
    // The query made by the constructor is replaced, since the connection definition is given to a
    // query when it is built.
    FConsulta = std::make_unique<TConsultaImpressaoOrdemServicoFireDAC>(Definicao);
}

framework::TRelatorioPtr TfrmPreviaImpressaoMecanica::CriarRelatorio() {
    return CarregarOrdemServicoMecanica(FRelatorios, *FConsulta, FCodigo, FFormato);
}

}  // namespace serviceorders
