/*
 * Checks the about window and the reading of its data. The window tests create TfrmSobre_new
 * directly and hand it literal texts, then look at its labels, fields, clipboard and closing. The
 * painting cases render its background into an image at three widths and read one pixel for each
 * design point. The last test leaves the window out: it puts a company row in a session database
 * and compares what LerDadosSobre returns.
 */
#include "framework/startpage/ui/frm_sobre.h"

#include "framework/testing/servico_teste.h"
#include "framework/testing/banco_sessao_teste.h"
#include "framework/startup/core/app_info.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDate>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace framework {
namespace {

// Adds nothing to ServicoMensagensTest; it gives the window tests their own suite name and is the
// base of FrmSobrePinturaTest, so both groups run under the same set-up.
class FrmSobreTest : public ServicoMensagensTest {};

TEST_F(FrmSobreTest, ShowsItsFixedTextsAndTheNoticeOfTheCurrentYear) {
    TfrmSobre_new w;
    // The sizes and positions below are pixels at 96 dpi. ASSERT ends the test here at another
    // density, before the geometry checks fail for a reason that has nothing to do with the
    // layout.
    ASSERT_EQ(w.logicalDpiX(), 96);
    EXPECT_EQ(w.windowTitle(), "Sobre o sistema");
    EXPECT_EQ(w.size(), QSize(780, 524));
    const std::pair<QLabel*, const char*> textos[] = {{w.lblTitulo, "Davudezoz Ovodivire"},
                                                      {w.lblInstalacao, "Instalação"},
                                                      {w.lblRazao, "Razão social"},
                                                      {w.lblFantasia, "Nome fantasia"},
                                                      {w.lblDocumento, "CNPJ / CPF"},
                                                      {w.lblVersao, "Versão"},
                                                      {w.lblBanco, "Banco de dados"},
                                                      {w.lblComputador, "Computador"},
                                                      {w.lblIP, "IP local"}};
    for (const auto& [rotulo, texto] : textos) {
        // The expected texts are UTF-8 bytes with accents, so they are decoded explicitly before
        // the comparison.
        EXPECT_EQ(rotulo->text(), QString::fromUtf8(texto));
    }
    EXPECT_EQ(w.lblRazao->pos(), QPoint(32, 180));
    EXPECT_EQ(w.edVersao->geometry(), QRect(562, 209, 174, 24));
    EXPECT_EQ(w.btnFechar->geometry(), QRect(648, 472, 100, 36));
    EXPECT_EQ(w.btnFechar->text(), "Fechar");
    EXPECT_EQ(w.btnFechar->property("Hint").toString(), "Fechar|Fechar a janela Sobre o sistema.");
    EXPECT_TRUE(w.lblDireitos->text().contains(QString::number(QDate::currentDate().year())));
    // The year must be the only part of the notice that varies: with the current year exchanged
    // for 2031, the shown text has to equal TextoDireitos(2031). text() returns a copy, so replace
    // leaves the label as it was.
    EXPECT_EQ(TextoDireitos(2031),
              w.lblDireitos->text().replace(QString::number(QDate::currentDate().year()), "2031"));
    // Read-only fields without a frame look like plain captions, yet their text can still be
    // selected.
    for (QLineEdit* e : {w.edDocumento, w.edVersao, w.edBanco, w.edComputador, w.edIP}) {
        EXPECT_TRUE(e->isReadOnly());
        EXPECT_FALSE(e->hasFrame());
    }
}

TEST_F(FrmSobreTest, ShowsWhatItIsHandedWithTheCopyHint) {
    TfrmSobre_new w;
    w.ExibirEmpresa("LOJA EXEMPLO LTDA", "", "12.345.678/0001-95");
    w.ExibirInstalacao("2026.12.01.100", "2.5.2.1", "CAIXA01", "10.0.0.5");
    EXPECT_EQ(w.valorRazao->text(), "LOJA EXEMPLO LTDA");
    EXPECT_EQ(w.valorRazao->toolTip(), "LOJA EXEMPLO LTDA (duplo clique para copiar)");
    EXPECT_EQ(w.valorFantasia->text(), "");
    // An empty name still gets the hint, so the tool tip begins with the blank that separates the
    // two.
    EXPECT_EQ(w.valorFantasia->toolTip(), " (duplo clique para copiar)");
    const std::pair<QLineEdit*, const char*> campos[] = {{w.edDocumento, "12.345.678/0001-95"},
                                                         {w.edVersao, "2026.12.01.100"},
                                                         {w.edBanco, "2.5.2.1"},
                                                         {w.edComputador, "CAIXA01"},
                                                         {w.edIP, "10.0.0.5"}};
    for (const auto& [campo, texto] : campos) {
        EXPECT_EQ(campo->text(), texto);
        EXPECT_EQ(campo->toolTip(), texto);
    }
}

TEST_F(FrmSobreTest, DoubleClickCopiesExactlyTheNameAndEscCloses) {
    TfrmSobre_new w;
    w.ExibirEmpresa("LOJA EXEMPLO LTDA", "LOJA EXEMPLO", "123.456.789-09");
    w.show();
    // "LOJA EXEMPLO" is also the start of the other name, so only an exact comparison tells the
    // two labels apart. The second double click must replace what the first one copied.
    QTest::mouseDClick(w.valorFantasia, Qt::LeftButton);
    EXPECT_EQ(QApplication::clipboard()->text(), "LOJA EXEMPLO");
    QTest::mouseDClick(w.valorRazao, Qt::LeftButton);
    EXPECT_EQ(QApplication::clipboard()->text(), "LOJA EXEMPLO LTDA");

    // The double clicks above must leave the window open; otherwise the Escape check would prove
    // nothing.
    EXPECT_TRUE(w.isVisible());
    QTest::keyClick(&w, Qt::Key_Escape);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.result(), QDialog::Rejected);

    // Escape only hid the dialog, so the same object can be shown again to try the button.
    w.show();
    w.btnFechar->click();
    EXPECT_FALSE(w.isVisible());
}

// A design point (units of the 780 grid) and the colour painted there.
struct CasoPintura {
    int x;
    int y;
    const char* cor;
};

// FrmSobreTest already brings the gtest base class, so only the parameter interface is added. The
// parameter pairs a client width with a design point.
class FrmSobrePinturaTest : public FrmSobreTest,
                            public ::testing::WithParamInterface<std::tuple<int, CasoPintura>> {};

TEST_P(FrmSobrePinturaTest, DecorationScalesWithTheClientWidth) {
    const auto [largura, c] = GetParam();
    TfrmSobre_new w;
    // The height keeps the 780 by 524 proportion: 1170 gives 786 and 1560 gives 1048. The
    // multiplication comes first because 524 / 780 is 0 in integers.
    w.setFixedSize(largura, largura * 524 / 780);
    EXPECT_EQ(w.Escalar(780), largura);
    QImage imagem(w.size(), QImage::Format_RGB32);
    // No case expects black, so a point that the window leaves unpainted fails.
    imagem.fill(Qt::black);
    // Without the DrawChildren flag the labels, fields and button stay out of the image and cannot
    // cover the point being read.
    w.render(&imagem, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    // Both coordinates are scaled by the width: at 1170 the design point (660, 4) is read at (990,
    // 6).
    const QPoint ponto(w.Escalar(c.x), w.Escalar(c.y));
    EXPECT_EQ(QColor(imagem.pixel(ponto)).name(QColor::HexRgb).toUpper().toStdString(),
              QString(c.cor).toUpper().toStdString())
        << "at " << c.x << "," << c.y << " width " << largura;
}

// Three widths by fourteen points make 42 tests. Points close to each other pin the edges of the
// drawing: (200, 250) must be white between the lines at 221 and 270.
INSTANTIATE_TEST_SUITE_P(
    Pontos, FrmSobrePinturaTest,
    ::testing::Combine(::testing::Values(780, 1170, 1560),
                       ::testing::Values(CasoPintura{660, 4, "#E5F3FF"},  // first band
                                         CasoPintura{690, 4, "#B8E1FF"},
                                         CasoPintura{715, 60, "#0066AE"},
                                         CasoPintura{775, 118, "#004887"},  // last band
                                         CasoPintura{730, 60, "#004887"},
                                         CasoPintura{611, 28, "#FA353E"},   // stripe
                                         CasoPintura{590, 100, "#FFFFFF"},  // below stripe
                                         CasoPintura{100, 500, "#F6F9FC"},  // footer
                                         CasoPintura{300, 122, "#DCE6EF"},  // top line
                                         CasoPintura{408, 200, "#DCE6EF"},  // divider
                                         CasoPintura{600, 236, "#DCE6EF"},
                                         CasoPintura{200, 221, "#DCE6EF"},  // above fantasy
                                         CasoPintura{200, 270, "#DCE6EF"},
                                         CasoPintura{200, 250, "#FFFFFF"})));

TEST(FrmSobreDadosTest, GathersTheCompanyAndTheInstallation) {
    teste::BancoSessao banco;
    // LerDadosSobre takes no argument, so the row must be in the session database before the call.
    // The document has letters on purpose: they must survive the formatting, which groups the 14
    // characters as 2, 3, 3, 4 and 2.
    banco.Exec(
        "insert into TBEMPRESA (EMP_IDEMPRESA, EMP_RAZAOSOCIAL, EMP_NOMEFANTASIA, "
        "EMP_CNPJCPF) values (1, 'LOJA EXEMPLO LTDA', 'LOJA EXEMPLO', '12ABC34501DE35')");
    const TDadosSobre d = LerDadosSobre();
    EXPECT_EQ(d.Razao, "LOJA EXEMPLO LTDA");
    EXPECT_EQ(d.Fantasia, "LOJA EXEMPLO");
    EXPECT_EQ(d.Documento, "12.ABC.345/01DE-35");
    EXPECT_EQ(d.Banco, "2.5.2.1");
    // Version, computer and address depend on the machine that runs the test, so they are compared
    // with their source functions instead of fixed texts.
    EXPECT_EQ(d.Versao, VersaoAplicativo());
    EXPECT_EQ(d.Computador, NomeTerminal());
    EXPECT_EQ(d.IP, EnderecoIPLocal());
}

}  // namespace
}  // namespace framework
