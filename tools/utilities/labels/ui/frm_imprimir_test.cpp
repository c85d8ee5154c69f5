// The print dialog over a label list: its captions, required fields, the two modes and their
// lists, the settings it keeps, and a print from the main window to a FIFO port.
#include "tools/utilities/labels/ui/frm_imprimir.h"

#include "framework/messages/core/mensagem_control.h"
#include "framework/startup/core/config_ini.h"
#include "framework/testing/exibidor_teste.h"
#include "platform/base/text_encoding.h"
#include "platform/db/connection.h"
#include "testsupport/banco_teste.h"
#include "testsupport/janela_modal.h"
#include "tools/utilities/labels/core/modelo_etiqueta.h"
#include "tools/utilities/labels/ui/frm_principal_etiqueta.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

#include "bo_caminhos.h"

namespace tools::labels {
namespace {

using platform::base::Currency;

// Sorting makes the comparisons independent of the order in which the box lists its entries. The
// box keeps its own order and selection.
QStringList Itens(const QComboBox* caixa) {
    QStringList r;
    for (int i = 0; i < caixa->count(); ++i) {
        r << caixa->itemText(i);
    }
    r.sort();
    return r;
}

// Each test gets its own folder, FIFO, settings and label list, and shares one database with the
// rest of the suite. The dialogs are locals of the tests, so they go away before the list and the
// settings they refer to.
class DialogoImprimir : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        banco_ = new testsupport::BancoTeste();
        platform::db::Connection c(banco_->Params());
        // With "matching" on the key, a company 1 that is already there is updated, so the insert
        // cannot fail on a duplicate key.
        c.ExecSQL(QStringLiteral(
            "update or insert into TBEMPRESA (EMP_IDEMPRESA, EMP_NOMEFANTASIA, EMP_CNPJCPF) "
            "values (1, 'LOJA', '12345678000195') matching (EMP_IDEMPRESA)"));
    }
    static void TearDownTestSuite() {
        delete banco_;
        banco_ = nullptr;
    }
    void SetUp() override {
        // Message boxes go to this recorder, which keeps each text for the checks and gives the
        // answers queued by a test, so nobody has to click a box.
        exibidor_ = std::make_shared<framework::TExibidorTeste>();
        framework::TMensagemControl::DefinirExibidor(exibidor_);
        ASSERT_TRUE(pasta_.isValid());
        const QDir d(pasta_.path());
        ASSERT_TRUE(d.mkpath("dev") && d.mkpath("Etiquetas"));
        modelos_ = d.filePath("Etiquetas");
        fifo_ = d.filePath("dev/lp0");
        ASSERT_EQ(::mkfifo(QFile::encodeName(fifo_).constData(), 0600), 0);
        // O_RDWR keeps a reading end open, so a program that opens the FIFO for writing does not
        // wait for a reader. O_NONBLOCK lets Recebido find the FIFO empty without hanging.
        leitor_ = ::open(QFile::encodeName(fifo_).constData(), O_RDWR | O_NONBLOCK);
        ASSERT_GE(leitor_, 0);
        QFile zebra(d.filePath("Etiquetas/ZEBRA.txt"));
        ASSERT_TRUE(zebra.open(QIODevice::WriteOnly));
        // Only the second line, with its fields filled in, is expected at the port. The leading 3
        // belongs to the model file and is not printed.
        zebra.write("3\r\n^XA[CODIGO_BARRA] [DESCRICAO1] [VALOR]^XZ\r\n");
        zebra.close();
        // The same report under two names is enough, since the tests look at the names listed and
        // the path handed to the printing, not at the content.
        ASSERT_TRUE(QFile::copy(bo_caminhos::LABELS_TESTDATA() + "/GONDOLA3.fr3",
                                d.filePath("Etiquetas/GONDOLA3.fr3")));
        ASSERT_TRUE(QFile::copy(bo_caminhos::LABELS_TESTDATA() + "/GONDOLA3.fr3",
                                d.filePath("Etiquetas/PEQUENA.fr3")));
        config_ = std::make_unique<framework::TConfigINI>(d.filePath("config.ini"));
        bd_ = std::make_unique<TBD>(banco_->Params());
        // The raw currency value counts ten-thousandths: 189000 is 18,90, the price expected on
        // the printed label.
        bd_->AdicionarEtiqueta({1234,
                                QStringLiteral("CAFE PILAO"),
                                QStringLiteral("PC"),
                                Currency::FromRaw(189000),
                                {},
                                {}});
        // Row 0 asks for four labels. The report test counts these four and the FIFO test gets
        // them as two printed lines.
        bd_->DefinirQuantidade(0, 4);
    }
    void TearDown() override {
        ::close(leitor_);
        // The message display is shared by the whole program, so it must not keep this test's
        // recorder for the next one.
        framework::TMensagemControl::DefinirExibidor(nullptr);
    }

    // The dialog on the test's folders: the FIFO as the only port, two system printers, and
    // the report engine's printing recorded.
    void Preparar(TfrmImprimir& d) {
        d.PastaModelos = modelos_;
        d.CriarImpressora = [this] {
            TDispositivosImpressora disp;
            disp.PastaDispositivos = pasta_.filePath("dev");
            // No serial ports, and a device folder holding just the FIFO, keep the ports of the
            // machine running the test out of the list.
            disp.PortasSeriais = [] { return QStringList(); };
            disp.ServidorImpressao = QStringLiteral("127.0.0.1:1");
            return std::make_shared<TImpressora>(disp);
        };
        d.ImpressorasSistema = [] { return QStringList{"Laser A", "Laser B"}; };
        d.ImprimirRelatorio = [this](const QString& leiaute, const QString& impressora) {
            // The row count is read at the moment of the call, so it shows what the report would
            // find: one product with quantity 4 gives 4 rows, one for each label.
            relatorios_ << QStringList{leiaute, impressora,
                                       QString::number(bd_->tmpEtiqueta().RecordCount())};
        };
    }
    std::unique_ptr<TfrmImprimir> Dialogo() {
        auto d =
            std::make_unique<TfrmImprimir>(*bd_, *config_, [this](bool c) { congelamentos_ << c; });
        // The replacements must be in place before the window is shown, because the lists the
        // tests read right after opening are built from them.
        Preparar(*d);
        d->resize(1366, 768);
        d->show();
        // Without an active window the focus checks on the boxes would not be dependable.
        QApplication::setActiveWindow(d.get());
        return d;
    }
    // Takes out whatever has reached the FIFO. The loop ends when read reports nothing more, and
    // the bytes are consumed, so a second call returns just what was printed in between.
    QByteArray Recebido() {
        QByteArray r;
        char buf[4096];
        ssize_t n;
        while ((n = ::read(leitor_, buf, sizeof buf)) > 0) {
            r.append(buf, n);
        }
        return r;
    }
    QString UltimaMensagem() const {
        // Calling last() on an empty list is not allowed, so with no message shown the result is
        // an empty string.
        return exibidor_->Dialogos.isEmpty() ? QString() : exibidor_->Dialogos.last().Mensagem;
    }

    static testsupport::BancoTeste* banco_;
    std::shared_ptr<framework::TExibidorTeste> exibidor_;
    // Declared before config_, so the settings object is destroyed while its folder still exists.
    QTemporaryDir pasta_;
    QString modelos_;
    QString fifo_;
    int leitor_ = -1;
    std::unique_ptr<framework::TConfigINI> config_;
    std::unique_ptr<TBD> bd_;
    // The values given to the freeze callback, in the order of the calls.
    QList<bool> congelamentos_;
    // One entry for each report printed: layout path, printer name, number of rows.
    QList<QStringList> relatorios_;
};

testsupport::BancoTeste* DialogoImprimir::banco_ = nullptr;

TEST_F(DialogoImprimir, LegendasEObrigatorios) {
    auto d = Dialogo();
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Imprimir"));
    EXPECT_EQ(d->lbDescTela->text(), QStringLiteral("Imprimir etiquetas"));
    EXPECT_EQ(d->btConfirma->text(), QStringLiteral("Imprimir [F12]"));
    EXPECT_EQ(d->ckTipoEmpressora->text(), QStringLiteral("Impressora Jato de tinta ou laser"));
    QStringList rotulos;
    for (const QLabel* l : d->findChildren<QLabel*>()) {
        rotulos << l->text();
    }
    EXPECT_TRUE(rotulos.contains(QStringLiteral("Impressora *")));
    EXPECT_TRUE(rotulos.contains(QStringLiteral("Modelo de Etiqueta *")));
    // Raw mode from the empty settings: the ports and the ".txt" models, nothing chosen.
    EXPECT_FALSE(d->ckTipoEmpressora->isChecked());
    EXPECT_EQ(Itens(d->cbxImpressora), QStringList{fifo_});
    EXPECT_EQ(Itens(d->cbxModeloEtiqueta), QStringList{"ZEBRA"});
    EXPECT_EQ(d->cbxImpressora->currentIndex(), -1);

    // The required fields are checked one at a time, printer first. Each refusal leaves the dialog
    // open with the focus on the box to be filled.
    d->btConfirma->click();
    EXPECT_EQ(UltimaMensagem(), kMensagemInformeImpressora);
    EXPECT_EQ(d->focusWidget(), d->cbxImpressora);
    // Entry 0 is the FIFO. With a printer chosen, the second click gets past the first check and
    // stops at the model.
    d->cbxImpressora->setCurrentIndex(0);
    d->btConfirma->click();
    EXPECT_EQ(UltimaMensagem(), kMensagemInformeModelo);
    EXPECT_EQ(d->focusWidget(), d->cbxModeloEtiqueta);
    EXPECT_TRUE(d->isVisible());
    EXPECT_TRUE(Recebido().isEmpty());
}

// A click on the mode empties the model and lists both boxes of the other mode; a stored
// name missing from its list leaves the box empty.
TEST_F(DialogoImprimir, TrocaDeModoRecarregaAsListas) {
    // The settings are written before the dialog opens, since it takes its first choices from
    // them.
    config_->Etiqueta().SetModelo(QStringLiteral("ZEBRA"));
    config_->Etiqueta().SetImpressora(QStringLiteral("/dev/nao-listada"));
    auto d = Dialogo();
    EXPECT_EQ(d->cbxModeloEtiqueta->currentText(), QStringLiteral("ZEBRA"));
    EXPECT_EQ(d->cbxImpressora->currentIndex(), -1);
    d->ckTipoEmpressora->click();
    EXPECT_EQ(d->cbxModeloEtiqueta->currentIndex(), -1);
    EXPECT_EQ(Itens(d->cbxModeloEtiqueta), (QStringList{"GONDOLA3", "PEQUENA"}));
    EXPECT_EQ(Itens(d->cbxImpressora), (QStringList{"Laser A", "Laser B"}));
    // Going back must replace both lists: a reload that merely appended would leave the report
    // models and system printers beside the raw ones.
    d->ckTipoEmpressora->click();
    EXPECT_EQ(Itens(d->cbxModeloEtiqueta), QStringList{"ZEBRA"});
    EXPECT_EQ(Itens(d->cbxImpressora), QStringList{fifo_});
}

TEST_F(DialogoImprimir, CancelarGuardaImpressoraModeloEModo) {
    {
        auto d = Dialogo();
        // The mode comes first, because changing it empties the model and reloads both lists,
        // which would undo choices made earlier.
        d->ckTipoEmpressora->click();
        d->cbxImpressora->setCurrentText(QStringLiteral("Laser B"));
        d->cbxModeloEtiqueta->setCurrentText(QStringLiteral("PEQUENA"));
        d->btCancela->click();
        EXPECT_EQ(d->result(), QDialog::Rejected);
    }
    // Cancelling stores the three choices as well, although the dialog ends as rejected.
    EXPECT_EQ(config_->Etiqueta().Impressora(), QStringLiteral("Laser B"));
    EXPECT_EQ(config_->Etiqueta().Modelo(), QStringLiteral("PEQUENA"));
    EXPECT_TRUE(config_->Etiqueta().ImpressoraNormal());
    auto d = Dialogo();
    EXPECT_TRUE(d->ckTipoEmpressora->isChecked());
    EXPECT_EQ(d->cbxImpressora->currentText(), QStringLiteral("Laser B"));
    EXPECT_EQ(d->cbxModeloEtiqueta->currentText(), QStringLiteral("PEQUENA"));
}

TEST_F(DialogoImprimir, ModoRelatorio) {
    config_->Etiqueta().SetImpressoraNormal(true);
    config_->Etiqueta().SetImpressora(QStringLiteral("Laser A"));
    config_->Etiqueta().SetModelo(QStringLiteral("PEQUENA"));
    auto d = Dialogo();
    // The model listed but its file gone.
    ASSERT_TRUE(QFile::remove(QDir(modelos_).filePath("PEQUENA.fr3")));
    // The file went away after the list was filled, so this reaches the check made at printing
    // time, not the one that builds the list.
    d->btConfirma->click();
    EXPECT_EQ(UltimaMensagem(), kMensagemLeiauteNaoEncontrado);
    EXPECT_TRUE(relatorios_.isEmpty());
    EXPECT_TRUE(d->isVisible());
    d->cbxModeloEtiqueta->setCurrentText(QStringLiteral("GONDOLA3"));
    d->btConfirma->click();
    ASSERT_EQ(relatorios_.size(), 1);
    EXPECT_EQ(relatorios_[0],
              (QStringList{QDir(modelos_).filePath("GONDOLA3.fr3"), "Laser A", "4"}));
    EXPECT_EQ(d->result(), QDialog::Accepted);
    // Just one freeze and one release: the refused attempt did not freeze the list, and the
    // successful one released it again.
    EXPECT_EQ(congelamentos_, (QList<bool>{true, false}));
}

// From the main window: the list printed to the FIFO port, the dialog ends with OK and the
// list asks to be emptied.
TEST_F(DialogoImprimir, DaListaAtePortaEPerguntaSeLimpa) {
    config_->Etiqueta().SetImpressora(fifo_);
    config_->Etiqueta().SetModelo(QStringLiteral("ZEBRA"));
    TfrmPrincipal janela(*bd_, *config_);
    janela.resize(1366, 768);
    janela.show();
    janela.AbrirImpressao = [&] {
        TfrmImprimir d(*bd_, *config_, {}, &janela);
        Preparar(d);
        // The action is registered before exec, which does not return until the dialog is closed.
        testsupport::QuandoModal<TfrmImprimir>([](TfrmImprimir& aberto) {
            EXPECT_EQ(aberto.cbxImpressora->currentIndex(), 0);
            aberto.btConfirma->click();
        });
        return d.exec() == QDialog::Accepted;
    };
    // The answer is queued first, because the question appears while the click below is still
    // being handled.
    exibidor_->ResponderDialogo(framework::mrYes);
    janela.btnImprimir->click();
    // Code 1234 is filled up to six digits. Of the four spaces before the price one comes from the
    // model and the others are padding. The four labels come out as two such lines.
    const QByteArray linha =
        platform::base::EncodeWindows1252(QStringLiteral("^XA001234 CAFE PILAO    18,90^XZ\r\n"));
    EXPECT_EQ(Recebido(), linha + linha);
    // The single message is the question about clearing, so the print itself reported nothing.
    ASSERT_EQ(exibidor_->Dialogos.size(), 1) << UltimaMensagem().toStdString();
    EXPECT_EQ(UltimaMensagem(), QStringLiteral("Deseja limpar todas as etiquetas adicionadas?"));
    EXPECT_EQ(janela.Modelo()->rowCount(), 0);
}

}  // namespace
}  // namespace tools::labels
