/*
 * Drives the GS1 print dialog through its public controls and checks what it asks, saves, prints
 * and previews. A fixed query supplies the label data, and two lambdas collect the print and
 * preview calls in lists instead of reaching a printer. Preparar has to give each dialog its key,
 * query and outputs before the test clicks anything. The chosen model and the printer name go
 * through config.ini, which the fixture places in a temporary directory.
 */
#include "products/gs1/ui/frm_etiquetas_gs1_impressao.h"

#include "framework/messages/core/tipos_mensagem.h"
#include "framework/startup/core/config_ini.h"
#include "framework/testing/servico_teste.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

namespace products {
namespace {

using namespace mensagens_impressao_gs1;
using M = TModeloImpressaoGS1;

// Answers each key with the same dados and notes the box serial, so a test can tell whether the
// dialog queried at all and for which label.
class ConsultaFixa : public IConsultaImpressaoGS1 {
public:
    TDadosImpressaoGS1 dados;
    TDadosImpressaoGS1 Consultar(const TChaveEtiquetaGS1& chave, bool) override {
        chaves << chave.SerialCaixa;
        return dados;
    }
    QList<int> chaves;
};

class EtiquetaImpressaoJanelaTest : public framework::ServicoMensagensTest {
protected:
    void SetUp() override {
        framework::ServicoMensagensTest::SetUp();
        // The directory belongs to the fixture, which gtest creates anew for each test, so a model
        // saved by one test is not found by the next.
        framework::UsarArquivoConfigINI(dir_.filePath(QStringLiteral("config.ini")));
        consulta_ = std::make_shared<ConsultaFixa>();
        consulta_->dados.Barras1 = QStringLiteral("(01)07891234567895");
        consulta_->dados.Barras2 = QStringLiteral("(10)1");
        consulta_->dados.Barras3 = QStringLiteral("(00)078912340000000019");
    }
    void Preparar(TfrmEtiquetasGS1Impressao& d) {
        d.DefinirChave({0, 42});
        d.DefinirConsulta(consulta_);
        d.DefinirSaidas(
            [this](const TDadosImpressaoGS1& dados, M m, const QString& impressora) {
                impressos_ << std::make_tuple(dados.RegistroSISB, m, impressora);
            },
            [this](const TDadosImpressaoGS1& dados, M m, const QString&) {
                // A preview has no use for the printer name; the empty string only lets both lists
                // share one tuple type.
                visualizados_ << std::make_tuple(dados.RegistroSISB, m, QString());
            });
    }
    QTemporaryDir dir_;
    std::shared_ptr<ConsultaFixa> consulta_;
    QList<std::tuple<QString, M, QString>> impressos_, visualizados_;
};

TEST_F(EtiquetaImpressaoJanelaTest, TheModelIsRememberedAndSisbNeedsItsNumber) {
    framework::ConfigINI().Impressoras().SetGS1(QStringLiteral("ZEBRA"));
    TfrmEtiquetasGS1Impressao d;
    Preparar(d);
    EXPECT_EQ(d.cbModelo->currentText(), "GPA ( SIF )");
    EXPECT_TRUE(d.edSISB->isHidden());
    EXPECT_EQ(d.btConfirma->toolTip(), "Imprimir (F12)");

    // Choosing a model saves it at once, before anything is printed.
    d.cbModelo->setCurrentIndex(1);
    EXPECT_EQ(framework::ConfigINI().EtiquetasGS1().Modelo(), "WALMART ( SISB )");
    EXPECT_FALSE(d.edSISB->isHidden());
    // Three blanks count as no number: the click must be refused before the query runs, which the
    // empty chaves proves.
    d.edSISB->setText(QStringLiteral("   "));
    d.btConfirma->click();
    ASSERT_FALSE(janelas_->Dialogos.isEmpty());
    EXPECT_EQ(janelas_->Dialogos.last().Mensagem, kInformeSISB);
    EXPECT_EQ(janelas_->Dialogos.last().Titulo, kTitulo);
    EXPECT_TRUE(impressos_.isEmpty());
    EXPECT_TRUE(consulta_->chaves.isEmpty()) << "nothing read before the number";
    EXPECT_NE(d.result(), QDialog::Accepted);

    // The blanks around the number are dropped, so " 778 " reaches the print call as "778".
    d.edSISB->setText(QStringLiteral(" 778 "));
    d.btConfirma->click();
    ASSERT_EQ(impressos_.size(), 1);
    EXPECT_EQ(impressos_[0],
              std::make_tuple(QStringLiteral("778"), M::miSISB, QStringLiteral("ZEBRA")));
    EXPECT_EQ(consulta_->chaves, QList<int>{42});
    EXPECT_EQ(d.result(), QDialog::Accepted);

    // Reopened: the last model, and another model leaves the SISB number out.
    TfrmEtiquetasGS1Impressao outro;
    Preparar(outro);
    EXPECT_EQ(outro.cbModelo->currentText(), "WALMART ( SISB )");
    outro.edSISB->setText(QStringLiteral("778"));
    // Index 5 is miPersonalizada, as the preview below shows. The 778 typed while SISB was
    // selected must not reach its data.
    outro.cbModelo->setCurrentIndex(5);
    EXPECT_TRUE(outro.edSISB->isHidden());
    outro.show();
    QKeyEvent f10(QEvent::KeyPress, Qt::Key_F10, Qt::NoModifier);
    // The key goes to the combo box because a focused control gets it first. sendEvent returns
    // after handling, so the preview can be checked right away.
    QCoreApplication::sendEvent(outro.cbModelo, &f10);
    ASSERT_EQ(visualizados_.size(), 1);
    EXPECT_EQ(visualizados_[0], std::make_tuple(QString(), M::miPersonalizada, QString()));
}

TEST_F(EtiquetaImpressaoJanelaTest, ALabelThatCannotPrintIsAWarningAndTheDialogStays) {
    consulta_->dados.Barras3.clear();
    TfrmEtiquetasGS1Impressao d;
    Preparar(d);
    d.btConfirma->click();
    ASSERT_FALSE(janelas_->Dialogos.isEmpty());
    EXPECT_EQ(janelas_->Dialogos.last().Mensagem, mensagens_gs1::kConfiraBarras3);
    EXPECT_TRUE(impressos_.isEmpty());
    EXPECT_NE(d.result(), QDialog::Accepted);
    // Data the layout cannot encode are not printed.
    TDadosImpressaoGS1 ruim = consulta_->dados;
    // The SIF layout builds its first bar from AI01, not from Barras1, so the bad value has to be
    // here. GS1 gives item (01) 14 digits and this one has 3.
    ruim.AI01 = QStringLiteral("(01)123");
    try {
        TfrmPreviaImpressaoGS1::Preparar(ruim, M::miSIF);
        ADD_FAILURE();
    } catch (const framework::EInvalidOpException& e) {
        EXPECT_EQ(e.Mensagem(), kNaoPreparou);
    }
}

}  // namespace
}  // namespace products
