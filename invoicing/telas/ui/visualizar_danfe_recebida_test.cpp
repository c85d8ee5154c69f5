// The DANFE of a received note: the format tab on the list, the preview of the loaded note
// in the chosen format, cancelling printing nothing, an XML that does not load refused.
#include "invoicing/telas/ui/visualizar_danfe_recebida.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QRadioButton>

#include "dfe/nfe/core/fx_nfe.h"
#include "dfe/nfe/core/testing/notas_exemplo.h"
#include "dfe/report/core/dfe_report_fortes.h"
#include "framework/forms/ui/frm_basica_manutencao.h"
#include "invoicing/nfeconfig/store/sessao_nfe_fx.h"
#include "invoicing/telas/ui/frm_nfeletronica_abas.h"
#include "platform/report/testing/test_app.h"

namespace invoicing {
namespace {

// Keeps the previews and prints it was given.
class SaidaGravada : public dfe::TSaidaRelatorios {
public:
    // One entry per preview, the title followed by how many prepared reports the job held, so a
    // single note gives "DANFe 1".
    QStringList previas;
    int impressoes = 0;
    void Imprimir(const std::vector<const platform::report::PreparedReport*>&,
                  const dfe::TRLReport&, const dfe::TFxDFeReport&) override {
        // Only counted, because the tests expect 0: with the preview on, the DANFE has to arrive
        // at Visualizar instead.
        ++impressoes;
    }
    void Visualizar(const std::vector<const platform::report::PreparedReport*>& job,
                    const QString& titulo, const dfe::TRLPDFFilter*) override {
        previas << QStringLiteral("%1 %2").arg(titulo).arg(job.size());
    }
};

class VisualizarDANFERecebidaTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::report::testing::EnsureApplication();
        // The output in place before the test is kept so that TearDown can put it back; the one
        // installed next is a member of this fixture and dies with it.
        anterior_ = dfe::TSaidaRelatorios::Instalada();
        dfe::TSaidaRelatorios::Instalar(&saida_);
        dfe::nfe::TFxNFe gerador;
        dfe::nfe::NotaFiscal& n = gerador.NotasFiscais().Add();
        dfe::nfe::testing::PreencherNFe(n.NFe());
        // Real XML from a throwaway component, so the call under test has to load the note itself.
        xml_ = n.GerarXML().toUtf8();
        // The list is a member, not a heap object, so Qt must not delete it when it closes.
        lista_.setAttribute(Qt::WA_DeleteOnClose, false);
        lista_.resize(1366, 768);
        lista_.show();
    }
    void TearDown() override { dfe::TSaidaRelatorios::Instalar(anterior_); }
    // Null when the list shows no tab or a tab of another class, so the tests use it both to find
    // the format tab and to reach its buttons.
    TfrmNFeTipoImpressaoDFe* Formato() {
        return qobject_cast<TfrmNFeTipoImpressaoDFe*>(lista_.CadastroExibido());
    }

    SaidaGravada saida_;
    dfe::TSaidaRelatorios* anterior_ = nullptr;
    QByteArray xml_;
    framework::TfrmBasicaManutencao lista_;
};

TEST_F(VisualizarDANFERecebidaTest, TheChosenFormatIsPreviewedAndCancellingPrintsNothing) {
    auto sessao = std::make_shared<TSessaoNFeFx>();
    // Switched off here so that the recorded preview proves the call turned it on.
    sessao->FxNFeDANFeRL1.MostraPreview = false;
    VisualizarDANFERecebida(lista_, xml_, sessao, QStringLiteral("P"));
    ASSERT_NE(Formato(), nullptr);
    EXPECT_TRUE(Formato()->rbPaisagem->isChecked()) << "the configured orientation proposed";
    EXPECT_EQ(sessao->FxNFe.NotasFiscais().Count(), 1);
    // The opposite of the proposed format, so the check on TipoDANFE below can only pass with the
    // user's choice.
    Formato()->rbRetrato->setChecked(true);
    Formato()->btConfirma->click();
    EXPECT_EQ(lista_.CadastroExibido(), nullptr);
    EXPECT_EQ(saida_.previas, QStringList{"DANFe 1"}) << "printed with its preview on";
    EXPECT_EQ(saida_.impressoes, 0);
    EXPECT_EQ(sessao->FxNFeDANFeRL1.TipoDANFE(), dfe::TFxTipoImpressao::tiRetrato);

    // A second view empties the list first; cancelling the format prints nothing.
    VisualizarDANFERecebida(lista_, xml_, sessao, QString());
    // The session already holds the note of the first view; a list not emptied would count 2.
    EXPECT_EQ(sessao->FxNFe.NotasFiscais().Count(), 1);
    ASSERT_NE(Formato(), nullptr);
    // An empty orientation proposes neither format.
    EXPECT_FALSE(Formato()->rbRetrato->isChecked() || Formato()->rbPaisagem->isChecked());
    Formato()->btCancela->click();
    EXPECT_EQ(lista_.CadastroExibido(), nullptr);
    EXPECT_EQ(saida_.previas.size(), 1);
}

TEST_F(VisualizarDANFERecebidaTest, AnXMLThatDoesNotLoadIsRefusedBeforeTheTab) {
    // Empty, cut short, and well formed with a foreign root element: three ways to fail, one
    // message.
    const QByteArray ruins[] = {QByteArray(), QByteArray("<nfeProc><NFe>"),
                                QByteArray("<?xml version=\"1.0\"?><outro/>")};
    for (const QByteArray& xml : ruins) {
        auto sessao = std::make_shared<TSessaoNFeFx>();
        try {
            VisualizarDANFERecebida(lista_, xml, sessao, QStringLiteral("R"));
            // Reached only when the call did not throw.
            ADD_FAILURE() << xml.constData();
        } catch (const std::exception& e) {
            EXPECT_EQ(QString::fromUtf8(e.what()),
                      QString::fromUtf8("Não foi possível ler a nota fiscal eletrônica "
                                        "selecionada."));
        }
        EXPECT_EQ(lista_.CadastroExibido(), nullptr);
    }
    EXPECT_TRUE(saida_.previas.isEmpty());
}

}  // namespace
}  // namespace invoicing
