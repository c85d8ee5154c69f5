/*
 * Takes one saved GS1 label from its key to paper or to a preview tab. The dialog holds the key
 * and the chosen model, and both of its buttons end in Executar, which validates, reads the label
 * through FConsulta and hands the data to one of two replaceable outputs. The preview class
 * supplies the default for both: Imprimir lays the pages out and prints them without a tab, while
 * Exibir opens a tab that builds its report from the values stored by Configurar. The key has to
 * be set before the user confirms, and Configurar has to run before CriarRelatorio.
 */
#include "products/gs1/ui/frm_etiquetas_gs1_impressao.h"

#include "framework/messages/core/mensagem_control.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "framework/session/store/usuario.h"
#include "framework/startup/core/config_ini.h"
#include "platform/db/write_transaction.h"
#include "platform/report/report_engine.h"
#include "platform/report/ui/report_printing.h"
#include "products/gs1/store/inclusao_etiqueta_gs1.h"

#include <QApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>

namespace products {

using namespace mensagens_impressao_gs1;
using M = TModeloImpressaoGS1;

namespace {

// Runs parallel to TextosModelosGS1: the combo position indexes both, so position 1 is "WALMART (
// SISB )" there and miSISB here. Reorder or extend the two together, or a label prints in another
// model than the one shown.
const M kModelos[] = {M::miSIF,       M::miSISB,         M::miCiaBrasileira, M::miRastreabilidade,
                      M::miCarrefour, M::miPersonalizada};

}  // namespace

// These texts are also what the configuration stores, so rewording one makes a previously saved
// choice unknown.
const QStringList& TextosModelosGS1() {
    static const QStringList textos{
        QStringLiteral("GPA ( SIF )"),    QStringLiteral("WALMART ( SISB )"),
        QStringLiteral("CIA BRASILEIRA"), QStringLiteral("GS1 Rastreabilidade"),
        QStringLiteral("GS1 Carrefour"),  QStringLiteral("Personalizada")};
    return textos;
}

TfrmEtiquetasGS1Impressao::TfrmEtiquetasGS1Impressao(QWidget* parent)
    : framework::TfrmBasicaBranco(parent) {
    setObjectName(QStringLiteral("frmEtiquetasGS1Impressao"));
    setWindowTitle(QString::fromUtf8("Impressão de etiqueta GS1"));
    lbDescTela->setText(QString::fromUtf8("Impressão de etiqueta GS1"));
    auto* campos = new QFormLayout(pnCorpo);
    cbModelo = new QComboBox(pnCorpo);
    cbModelo->setObjectName(QStringLiteral("cbModelo"));
    cbModelo->addItems(TextosModelosGS1());
    campos->addRow(QStringLiteral("Modelo"), cbModelo);
    lbSISB = new QLabel(QString::fromUtf8("Número do registro SISB"), pnCorpo);
    edSISB = new QLineEdit(pnCorpo);
    edSISB->setObjectName(QStringLiteral("edSISB"));
    edSISB->setMaxLength(30);
    campos->addRow(lbSISB, edSISB);
    btVisualizar = new QPushButton(QStringLiteral("Visualizar"), pnBotoes);
    btVisualizar->setObjectName(QStringLiteral("btVisualizar"));
    btVisualizar->setToolTip(QStringLiteral("Visualizar (F10)"));
    btVisualizar->setAutoDefault(false);
    if (auto* barra = qobject_cast<QBoxLayout*>(pnBotoes->layout()))
        barra->insertWidget(0, btVisualizar);
    btConfirma->setText(QStringLiteral("Imprimir"));
    btConfirma->setToolTip(QStringLiteral("Imprimir (F12)"));

    // A saved text that is not in the list gives index -1, which leaves the combo without a
    // choice. This runs before the signal is connected, so restoring the model does not write it
    // back to the configuration.
    cbModelo->setCurrentIndex(
        TextosModelosGS1().indexOf(framework::ConfigINI().EtiquetasGS1().Modelo()));
    const bool sisb = cbModelo->currentIndex() == 1;
    lbSISB->setVisible(sisb);
    edSISB->setVisible(sisb);
    connect(cbModelo, &QComboBox::currentIndexChanged, this, [this] { SelecionarModelo(); });
    connect(btVisualizar, &QPushButton::clicked, this, [this] { VisualizarClick(); });

    FConsulta = std::make_shared<TConsultaImpressaoGS1FireDAC>(framework::kDefinicaoConexao);
    FImprimir = &TfrmPreviaImpressaoGS1::Imprimir;
    FVisualizar = [](const TDadosImpressaoGS1& d, M m, const QString& impressora) {
        TfrmPreviaImpressaoGS1::Exibir(d, m, impressora);
    };
}

// The key is set before exec, which blocks until the dialog closes; the unique_ptr then destroys
// it.
void TfrmEtiquetasGS1Impressao::ImprimirEtiqueta(int AExtensao, int ASerialCaixa) {
    auto dialogo = std::make_unique<TfrmEtiquetasGS1Impressao>(QApplication::activeWindow());
    dialogo->DefinirChave({AExtensao, ASerialCaixa});
    dialogo->exec();
}

// Executar dereferences the query without a check, so it must not be null.
void TfrmEtiquetasGS1Impressao::DefinirConsulta(std::shared_ptr<IConsultaImpressaoGS1> Consulta) {
    FConsulta = std::move(Consulta);
}

void TfrmEtiquetasGS1Impressao::DefinirSaidas(TSaida Imprimir, TSaida Visualizar) {
    FImprimir = std::move(Imprimir);
    FVisualizar = std::move(Visualizar);
}

std::optional<M> TfrmEtiquetasGS1Impressao::ModeloSelecionado() const {
    const int i = cbModelo->currentIndex();
    // An empty combo selection is -1 and yields no model, which makes Executar return without a
    // message.
    if (i < 0 || i >= int(std::size(kModelos)))
        return std::nullopt;
    return kModelos[i];
}

void TfrmEtiquetasGS1Impressao::SelecionarModelo() {
    // Stores the text rather than the position, matching the lookup by text in the constructor.
    framework::ConfigINI().EtiquetasGS1().SetModelo(cbModelo->currentText());
    const bool sisb = cbModelo->currentIndex() == 1;
    lbSISB->setVisible(sisb);
    edSISB->setVisible(sisb);
}

// Printing and preview share this path and differ only in the output called at the end. Errors are
// thrown even for the missing SISB number, so that one handler shows them all and leaves the
// dialog open for another try.
void TfrmEtiquetasGS1Impressao::Executar(bool Visualizar) {
    const auto modelo = ModeloSelecionado();
    if (!modelo)
        return;
    try {
        // Text left in the hidden field from an earlier choice is dropped for the other models; a
        // number of blanks only counts as missing.
        const QString sisb = *modelo == M::miSISB ? edSISB->text().trimmed() : QString();
        if (*modelo == M::miSISB && sisb.isEmpty()) {
            edSISB->setFocus();
            throw framework::EArgumentException(kInformeSISB);
        }
        TDadosImpressaoGS1 dados = ConsultarImpressaoEtiquetaGS1(*FConsulta, FChave, *modelo);
        dados.RegistroSISB = sisb;
        const QString impressora = framework::ConfigINI().Impressoras().GS1();
        (Visualizar ? FVisualizar : FImprimir)(dados, *modelo, impressora);
    } catch (const framework::EAbort&) {
        // An abort keeps the dialog open too, but without a warning.
        return;
    } catch (const std::exception& e) {
        framework::TMensagemControl::ShowAviso(kTitulo, platform::db::ErrorText(e));
        return;
    }
    // Reached only when the chosen output returned without throwing.
    FFecharOK = true;
    FecharCom(QDialog::Accepted);
}

void TfrmEtiquetasGS1Impressao::btConfirmaClick() {
    Executar(false);
}

void TfrmEtiquetasGS1Impressao::VisualizarClick() {
    // F10 calls this directly, so the button's state has to be checked here as well.
    if (btVisualizar->isEnabled() && btVisualizar->isVisible())
        Executar(true);
}

bool TfrmEtiquetasGS1Impressao::FormKeyDown(QKeyEvent& tecla) {
    if (tecla.key() == Qt::Key_F10 && tecla.modifiers() == Qt::NoModifier) {
        VisualizarClick();
        return true;
    }
    return framework::TfrmBasicaBranco::FormKeyDown(tecla);
}

TfrmPreviaImpressaoGS1::TfrmPreviaImpressaoGS1(QWidget* parent)
    : framework::TfrmBasicaRelatorioAba(parent) {
    setObjectName(QStringLiteral("frmPreviaImpressaoGS1"));
    setWindowTitle(QStringLiteral("Etiqueta GS1"));
}

TfrmPreviaImpressaoGS1* TfrmPreviaImpressaoGS1::Exibir(const TDadosImpressaoGS1& Dados, M Modelo,
                                                       const QString& Impressora) {
    // The lambda captures copies, so the tab's setup does not depend on the caller's data still
    // existing.
    return framework::TfrmBasicaRelatorioAba::AbrirPeloMenu<TfrmPreviaImpressaoGS1>(
        QApplication::activeWindow(), framework::UsuarioSessao(), QStringLiteral("btnControleLote"),
        [Dados, Modelo, Impressora](TfrmPreviaImpressaoGS1& aba) {
            aba.Configurar(Dados, Modelo, Impressora);
        });
}

// Errors from loading the model leave with their own text because Carregar runs outside the try.
// Within it, an EInvalidOpException passes unchanged and any other standard exception becomes
// kNaoPreparou.
platform::report::PreparedReport TfrmPreviaImpressaoGS1::Preparar(const TDadosImpressaoGS1& Dados,
                                                                  M Modelo) {
    TdmModelosImpressaoGS1 dm;
    const framework::TRelatorioPtr r = dm.Carregar(Dados, Modelo);
    try {
        platform::report::PreparedReport preparado =
            platform::report::PrepareReport(r->Definicao, r->Dados);
        // A layout without pages raises no error by itself, so it is turned into one here instead
        // of sending an empty job.
        if (preparado.PageCount() < 1)
            throw framework::EInvalidOpException(kNaoPreparou);
        return preparado;
    } catch (const framework::EInvalidOpException&) {
        throw;
    } catch (const std::exception&) {
        throw framework::EInvalidOpException(kNaoPreparou);
    }
}

void TfrmPreviaImpressaoGS1::Imprimir(const TDadosImpressaoGS1& Dados, M Modelo,
                                      const QString& Impressora) {
    // Laying out comes first, so a label that fails never reaches the print dialog or a printer.
    const platform::report::PreparedReport preparado = Preparar(Dados, Modelo);
    const QString nome = Impressora.trimmed();
    // A name of blanks only counts as no name, since it was trimmed above.
    if (nome.isEmpty()) {
        platform::report::PrintReportWithDialog(preparado, QApplication::activeWindow());
        return;
    }
    QPrinter impressora(QPrinter::HighResolution);
    impressora.setPrinterName(nome);
    platform::report::PrintReport(preparado, impressora);
}

void TfrmPreviaImpressaoGS1::Configurar(const TDadosImpressaoGS1& Dados, M Modelo,
                                        const QString& Impressora) {
    FDados = Dados;
    FModelo = Modelo;
    FImpressora = Impressora;
}

framework::TRelatorioPtr TfrmPreviaImpressaoGS1::CriarRelatorio() {
    // Uses the report module owned by the tab, unlike Preparar, whose module lives only for the
    // call.
    return FRelatorios.CarregarParaImpressora(FDados, FModelo, FImpressora);
}

}  // namespace products
