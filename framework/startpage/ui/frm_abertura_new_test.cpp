/*
 * Drives the start page as a live widget and checks what it shows and reports: cards, shortcut
 * clicks, information lists, layout sizes, closing and the support link. The main fixture builds
 * the page on request and watches it through a guarded pointer, so teardown copes with a page that
 * has already freed itself. Tests run in a fixed order: show the page, process events, fill it,
 * and process events again before reading sizes that depend on a resize. Numeric cases sit in
 * parameter tables. The chat tests change process-wide settings and restore them, and the last
 * test reads a logo from a session database through the base page.
 */
#include "framework/startpage/ui/frm_abertura_new.h"

#include "framework/testing/servico_teste.h"
#include "framework/testing/banco_sessao_teste.h"
#include "framework/startup/core/config_ini.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QGridLayout>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

namespace framework {
namespace {

// Captions and item names carry the index, so a card can be traced to its line: n = 2 gives "Menu
// 0"/"navi_btnMenu0" and "Menu 1"/"navi_btnMenu1". Zero gives an empty list.
QList<TAtalhoAbertura> Atalhos(int n) {
    QList<TAtalhoAbertura> lista;
    for (int i = 0; i < n; ++i) {
        lista.append({QStringLiteral("Menu %1").arg(i), QStringLiteral("navi_btnMenu%1").arg(i)});
    }
    return lista;
}

// Counts with isVisibleTo, which asks whether a card would show if pnlPagina were shown, so the
// result does not depend on the window being on screen. All 12 slots are read, hence each must
// hold a frame even when unused.
int CartoesVisiveis(const TFrmAbertura_new& p) {
    int n = 0;
    for (QFrame* c : p.pnlCartao) {
        n += c->isVisibleTo(p.pnlPagina) ? 1 : 0;
    }
    return n;
}

class FrmAberturaNewTest : public ServicoMensagensTest {
protected:
    void TearDown() override {
        // Null when the test built no page or the page was already destroyed, which rules out a
        // second delete. The page goes before the base fixture is torn down.
        if (pagina_) {
            pagina_->PermitirFechamento(true);
            delete pagina_.data();
        }
        ServicoMensagensTest::TearDown();
    }
    // A page shown at the size; the scroll box then fills it.
    TFrmAbertura_new& Pagina(int largura = 1100, int altura = 900) {
        // Call this once per test: the pointer does not own the page, so a second call would leave
        // the first one undeleted. Events are processed after show() so that the scroll box has
        // its real size before a test reads it.
        pagina_ = new TFrmAbertura_new;
        pagina_->resize(largura, altura);
        pagina_->show();
        QCoreApplication::processEvents();
        return *pagina_;
    }
    // Turns null by itself when the page is destroyed, whoever destroys it.
    QPointer<TFrmAbertura_new> pagina_;
};

// Shortcuts handed in, cards expected, and the expected help text in UTF-8.
struct CasoCartoes {
    int dados;
    int visiveis;
    const char* ajuda;
};

class FrmAberturaCartoesTest : public FrmAberturaNewTest,
                               public ::testing::WithParamInterface<CasoCartoes> {};

// Checks that the count, the list and the cards agree after the limit is applied: 15 shortcuts in
// give 12 in all three places.
TEST_P(FrmAberturaCartoesTest, ShowsOneCardPerShortcutUpToTwelve) {
    auto& p = Pagina();
    p.DefinirAtalhos(Atalhos(GetParam().dados));
    EXPECT_EQ(p.QuantidadeAtalhos(), GetParam().visiveis);
    EXPECT_EQ(p.lstAtalhos->count(), GetParam().visiveis);
    EXPECT_EQ(CartoesVisiveis(p), GetParam().visiveis);
    EXPECT_EQ(p.lblAtalhosAjuda->text(), QString::fromUtf8(GetParam().ajuda));
    // The list holds the data and the selection; the cards are what the user sees, so it must stay
    // hidden even when filled.
    EXPECT_TRUE(p.lstAtalhos->isHidden());
    for (int i = 0; i < GetParam().visiveis; ++i) {
        const QString legenda = QStringLiteral("Menu %1").arg(i);
        EXPECT_EQ(p.btnAtalho[i]->text(), legenda);
        // The hint has the form "short|long", and the tooltip is just the part before the bar.
        EXPECT_EQ(p.btnAtalho[i]->property("Hint").toString(),
                  legenda + "|Abre o atalho para " + legenda + ".");
        EXPECT_EQ(p.btnAtalho[i]->toolTip(), legenda);
        // The tag is the line index, the same number btnAtalhoClick receives.
        EXPECT_EQ(p.btnAtalho[i]->property("Tag").toInt(), i);
    }
}

// Zero selects the other help text; 12 and 15 sit at and above the limit and must look alike.
INSTANTIATE_TEST_SUITE_P(
    Quantidades, FrmAberturaCartoesTest,
    ::testing::Values(CasoCartoes{0, 0,
                                  "Seus atalhos aparecerão aqui conforme você usar os menus."},
                      CasoCartoes{1, 1, "Os menus mais usados por você nesta empresa."},
                      CasoCartoes{12, 12, "Os menus mais usados por você nesta empresa."},
                      CasoCartoes{15, 12, "Os menus mais usados por você nesta empresa."}));

TEST_F(FrmAberturaNewTest, ANewPageHasItsFixedTextsAndHidesTheBaseParts) {
    auto& p = Pagina();
    EXPECT_EQ(p.windowTitle(), "Bem-vindo");
    EXPECT_TRUE(p.imgLogomarca->isHidden());
    EXPECT_TRUE(p.PnlChatSuporte->isHidden());
    EXPECT_EQ(p.lblAtalhos->text(), "Mais acessados");
    EXPECT_EQ(p.lblTituloInformacoes->text(), "Informações do sistema");
    EXPECT_EQ(p.lblAjudaInformacoes->text(), "Dados da instalação e do ambiente em uso.");
    EXPECT_EQ(p.btnSuporte->text(), "Precisa de ajuda?\nAtendimento online");
    EXPECT_EQ(p.btnSuporte->property("Hint").toString(),
              "Atendimento online|Abre o canal de atendimento do suporte.");
    // A button that has not been filled keeps its placeholder caption; its card is hidden, as the
    // next check shows.
    EXPECT_EQ(p.btnAtalho[7]->text(), "Atalho");
    EXPECT_EQ(CartoesVisiveis(p), 0);
    // These labels keep the identification values without showing them; the information lists
    // display the data instead.
    for (QLabel* valor : {p.lblFantasia, p.lblCNPJ, p.lblUsuario}) {
        EXPECT_TRUE(valor->isHidden());
    }
    EXPECT_EQ(PaginaAberturaAtual(), &p);
}

// The handler takes no argument and asks ItemSelecionado(), so the page must select the line
// before it calls OnAtalho. Clicking button 1 therefore reports the second item,
// "navi_btnCadProduto".
TEST_F(FrmAberturaNewTest, AShortcutClickReportsTheItemOfItsLine) {
    auto& p = Pagina();
    p.DefinirAtalhos({{"Clientes", "navi_btnCadCliente"}, {"Produtos", "navi_btnCadProduto"}});
    QStringList chamados;
    p.OnAtalho = [&] { chamados.append(p.ItemSelecionado()); };
    QTest::mouseClick(p.btnAtalho[1], Qt::LeftButton);
    p.btnAtalho[0]->click();
    EXPECT_EQ(chamados, QStringList({"navi_btnCadProduto", "navi_btnCadCliente"}));

    // Refilling drops the selection: a tag without line raises nothing.
    p.DefinirAtalhos({{"Vendas", "navi_btnVendas"}});
    // After the refill one line is left and none is selected, so tag 5 is out of range and the two
    // earlier calls remain the total.
    EXPECT_EQ(p.ItemSelecionado(), QString());
    p.btnAtalhoClick(5);
    EXPECT_EQ(chamados.size(), 2);

    p.OnAtalho = nullptr;
    p.btnAtalhoClick(0);  // no handler: nothing happens
    // Selecting the line does not depend on a handler being set.
    EXPECT_EQ(p.ItemSelecionado(), "navi_btnVendas");
}

// Fourteen digits take the CNPJ mask, 2.3.3/4-2: 12345678000195 becomes 12.345.678/0001-95. The
// user's name appears twice, inside the greeting and alone in lblUsuario.
TEST_F(FrmAberturaNewTest, IdentificationFillsTheBannerAndTheValues) {
    auto& p = Pagina();
    p.DefinirIdentificacao("LOJA EXEMPLO LTDA", "LOJA EXEMPLO", "12345678000195", "ANA");
    EXPECT_EQ(p.lblInformacoes->text(), "Bem-vindo, ANA");
    EXPECT_EQ(p.lblEmpresa->text(), "LOJA EXEMPLO LTDA");
    EXPECT_EQ(p.lblEmpresa->property("Hint").toString(), "LOJA EXEMPLO LTDA");
    EXPECT_EQ(p.lblFantasia->text(), "LOJA EXEMPLO");
    EXPECT_EQ(p.lblFantasia->toolTip(), "LOJA EXEMPLO");
    EXPECT_EQ(p.lblCNPJ->text(), "12.345.678/0001-95");
    EXPECT_EQ(p.lblUsuario->text(), "ANA");
}

// Reads the rows in display order, column 0 as the name and column 1 as the value, so that both
// lists can be compared whole.
QList<QPair<QString, QString>> Itens(const QTreeWidget* lista) {
    QList<QPair<QString, QString>> r;
    for (int i = 0; i < lista->topLevelItemCount(); ++i) {
        r.append({lista->topLevelItem(i)->text(0), lista->topLevelItem(i)->text(1)});
    }
    return r;
}

// Five lines go in, but "sem separador" has no colon and is dropped. The four left, followed by
// the fantasy name and the document, make six pairs, split 3 and 3. Padding around names and
// values is trimmed, and an 11-digit document takes the CPF mask under the same "CNPJ" name.
TEST_F(FrmAberturaNewTest, SixInformationPairsSplitThreeAndThreeSevenFourAndThree) {
    auto& p = Pagina();
    p.DefinirIdentificacao("LOJA LTDA", "LOJA", "12345678909", "ANA");
    p.DefinirInformacoesSistema(
        {"Versão do Aplicativo: 2026.12.01.100", "Versão do Banco     : 2.5.2.1", "sem separador",
         "IP Local            : 10.0.0.5", "Nome do Computador  : CAIXA01"});
    using Par = QPair<QString, QString>;
    EXPECT_EQ(Itens(p.lstInformacoes), (QList<Par>{{"Versão do Aplicativo", "2026.12.01.100"},
                                                   {"Versão do Banco", "2.5.2.1"},
                                                   {"IP Local", "10.0.0.5"}}));
    EXPECT_EQ(Itens(p.lstInformacoes2), (QList<Par>{{"Nome do Computador", "CAIXA01"},
                                                    {"Nome fantasia", "LOJA"},
                                                    {"CNPJ", "123.456.789-09"}}));

    // Writing straight to the memo changes no list until AtualizarInformacoes runs. The new line
    // splits at its first colon, so the value keeps the second one: "3050 : tcp". With seven pairs
    // the odd one goes to the first list, and "Nome do Computador" moves there.
    p.memInformacoes->appendPlainText("Porta: 3050 : tcp");
    p.AtualizarInformacoes();
    EXPECT_EQ(p.lstInformacoes->topLevelItemCount(), 4);
    EXPECT_EQ(p.lstInformacoes2->topLevelItemCount(), 3);
    EXPECT_EQ(p.lstInformacoes->topLevelItem(3)->text(0), "Nome do Computador");
    EXPECT_EQ(Itens(p.lstInformacoes2).first(), Par("Porta", "3050 : tcp"));
}

// Layout at 96 DPI: the page's width and height, the shortcuts, and what results.
struct CasoLayout {
    int largura;
    int altura;
    int atalhos;
    // 116 normally and 88 in the compact form, which the cases show at heights 619 and 610 but not
    // at 620.
    int alturaBanner;
    int alturaInformacoes;
    // The smaller of a third of the banner and three times its height: 800 / 3 = 266 stays under
    // 348, while 1452 / 3 = 484 is cut to 348.
    int larguraImagem;  // 0: hidden
    int colunas;
    // Shortcuts divided by columns, rounded up, and at least 1: 7 in 3 columns need 3 rows, and 0
    // still keeps one row.
    int linhas;
    // A third of the content width held between 250 and 440: 552 / 3 = 184 rises to 250, 1452 / 3
    // = 484 falls to 440.
    int larguraAjuda;
};

class FrmAberturaLayoutTest : public FrmAberturaNewTest,
                              public ::testing::WithParamInterface<CasoLayout> {};

TEST_P(FrmAberturaLayoutTest, SizesFollowTheScrollBox) {
    const CasoLayout c = GetParam();
    auto& p = Pagina(c.largura, c.altura);
    // The expected numbers are plain pixels at 96 DPI, so at another scale the test stops here
    // instead of failing on each size.
    ASSERT_DOUBLE_EQ(p.Escala(), 1.0);
    p.DefinirAtalhos(Atalhos(c.atalhos));
    QCoreApplication::processEvents();
    // The content is the scroll box's width minus 24 on each side.
    ASSERT_EQ(p.scrPagina->viewport()->width(), c.largura) << "a scroll bar took room";
    EXPECT_EQ(p.pnlBanner->height(), c.alturaBanner);
    EXPECT_EQ(p.pnlInformacoes->height(), c.alturaInformacoes);
    EXPECT_EQ(p.imgFundoBanner->isHidden(), c.larguraImagem == 0);
    EXPECT_EQ(p.imgFundoBanner->minimumWidth(), c.larguraImagem);
    // The text gets what the image and the banner's left margin leave of the content width; 48 is
    // the two side margins of 24.
    EXPECT_EQ(p.lblInformacoes->minimumWidth(),
              c.largura - 48 - c.larguraImagem - p.pnlBanner->layout()->contentsMargins().left());
    EXPECT_EQ(p.lblEmpresa->minimumWidth(), p.lblInformacoes->minimumWidth());
    EXPECT_EQ(p.pnlAtalhos->property("Colunas").toInt(), c.colunas);
    EXPECT_EQ(p.pnlAtalhos->property("Linhas").toInt(), c.linhas);
    // Each row takes 72 and the rest of the panel 58, so 2 rows give 202.
    EXPECT_EQ(p.pnlAtalhos->height(), c.linhas * 72 + 58);
    EXPECT_EQ(p.pnlAjuda->width(), c.larguraAjuda);
    // The cases all fit their window, so the viewport height wins here; the closest is 520 wide,
    // where 80 + 116 + 490 + 200 = 886 stays under 900. Taller content has its own test below.
    EXPECT_EQ(p.pnlPagina->height(),
              std::max(80 + c.alturaBanner + c.linhas * 72 + 58 + c.alturaInformacoes,
                       p.scrPagina->viewport()->height()));
    for (int i = 0; i < c.atalhos && i < 12; ++i) {
        int linha = -1, coluna = -1, ls = 0, cs = 0;
        p.grdAtalhosLayout->getItemPosition(p.grdAtalhosLayout->indexOf(p.pnlCartao[i]), &linha,
                                            &coluna, &ls, &cs);
        // Cards fill row by row: card 5 in 4 columns lands in row 1, column 1.
        EXPECT_EQ(linha, i / c.colunas) << "card " << i;
        EXPECT_EQ(coluna, i % c.colunas) << "card " << i;
    }
    // Columns and rows not in use must have stretch 0, or they would take space from the visible
    // cards.
    for (int col = 0; col < 5; ++col) {
        EXPECT_EQ(p.grdAtalhosLayout->columnStretch(col), col < c.colunas ? 1 : 0);
    }
    for (int row = 0; row < 6; ++row) {
        EXPECT_EQ(p.grdAtalhosLayout->rowStretch(row), row < c.linhas ? 1 : 0);
    }
    // Visible cards share the columns in use: one width for all.
    if (c.atalhos >= c.colunas) {
        // One pixel of tolerance covers a width that does not divide evenly. With fewer cards than
        // columns the last card of the row is hidden and has no width to compare.
        EXPECT_NEAR(p.pnlCartao[0]->width(), p.pnlCartao[c.colunas - 1]->width(), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Tamanhos, FrmAberturaLayoutTest,
    ::testing::Values(
        // 800 wide: 4 columns; 5 shortcuts in 2 rows, panel 202 high; image a third of 800.
        CasoLayout{848, 900, 5, 116, 200, 266, 4, 2, 266},
        // Compact below 620 and narrow: no image, 2 columns, help panel at its 250 floor.
        CasoLayout{600, 610, 1, 88, 150, 0, 2, 1, 250},
        // Wide: image 3 × banner, 5 columns, help panel at its 440 ceiling.
        CasoLayout{1500, 900, 12, 116, 200, 348, 5, 3, 440},
        CasoLayout{1500, 619, 0, 88, 150, 264, 5, 1, 440},
        CasoLayout{1500, 620, 0, 116, 200, 348, 5, 1, 440},
        // A banner of exactly 650 shows the image, at a third of the banner.
        CasoLayout{698, 700, 7, 116, 200, 216, 3, 3, 250},
        // The banner just below 650 hides the image.
        CasoLayout{697, 900, 12, 116, 200, 0, 3, 4, 250},
        CasoLayout{520, 900, 12, 116, 200, 0, 2, 6, 250}));

TEST_F(FrmAberturaNewTest, TheTallerOfContentAndScrollBoxIsThePageHeight) {
    auto& p = Pagina(1100, 900);
    p.DefinirAtalhos(Atalhos(3));
    EXPECT_EQ(p.pnlPagina->height(), p.scrPagina->viewport()->height());
    p.resize(1100, 300);  // compact and shorter than its content
    QCoreApplication::processEvents();
    // One row of cards gives 72 + 58 = 130, so the content needs 448 against a window of 300 and
    // the page has to scroll.
    EXPECT_EQ(p.pnlPagina->height(), 80 + 88 + 130 + 150);
    EXPECT_TRUE(p.scrPagina->verticalScrollBar()->isVisible());

    // 848 wide gives 4 columns; the scroll bar's room leaves 3, and the layout follows it.
    p.resize(848, 300);
    QCoreApplication::processEvents();
    ASSERT_LT(p.scrPagina->viewport()->width(), 848);
    // Widths must come from the viewport, which shrinks when the scroll bar appears, and not from
    // the window's 848.
    EXPECT_EQ(p.pnlAtalhos->width(), p.scrPagina->viewport()->width() - 48);
    EXPECT_EQ(p.pnlAtalhos->property("Colunas").toInt(), 3);
    EXPECT_EQ(p.pnlPagina->width(), p.scrPagina->viewport()->width());
}

// Inside an MDI area a close request can come from the page, its sub window or Esc, and the page
// must refuse all three until closing is allowed.
TEST_F(FrmAberturaNewTest, ThePageClosesOnlyWhileAllowedThenFreesItself) {
    QMdiArea area;
    auto* pagina = new TFrmAbertura_new;
    // Lets the fixture watch a page it did not create; the area owns it through the sub window.
    pagina_ = pagina;
    QMdiSubWindow* aba = area.addSubWindow(pagina);
    area.resize(1000, 800);
    area.show();
    aba->show();
    QCoreApplication::processEvents();

    EXPECT_FALSE(pagina->close());
    EXPECT_FALSE(aba->close());
    QTest::keyClick(pagina, Qt::Key_Escape);
    EXPECT_TRUE(pagina->isVisible());
    EXPECT_FALSE(pagina->FormCloseQuery());

    pagina->OnAtalho = [] {};
    pagina->PermitirFechamento(true);
    EXPECT_TRUE(pagina->FormCloseQuery());
    EXPECT_TRUE(aba->close());
    // Closing posts a deferred delete, which processEvents would not necessarily run, so it is
    // delivered explicitly before the pointers are checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(pagina_.isNull());
    EXPECT_EQ(PaginaAberturaAtual(), nullptr);
}

// The chat address of the settings, with the opener replaced by one that cannot start.
class FrmAberturaChatTest : public FrmAberturaNewTest {
protected:
    void SetUp() override {
        FrmAberturaNewTest::SetUp();
        // The temporary folder starts empty, so no chat address is configured until Chat() writes
        // one.
        UsarArquivoConfigINI(pasta_.filePath("config.ini"));
        // An accepted address then ends in the "could not open" message and no browser starts
        // during the test.
        qputenv("BACKOFFICE_OPENER", pasta_.filePath("nao-existe").toUtf8());
    }
    void TearDown() override {
        // Variable and settings path belong to the whole process, so both are put back while the
        // temporary folder still exists.
        qunsetenv("BACKOFFICE_OPENER");
        UsarArquivoConfigINI(QCoreApplication::applicationDirPath() + "/config.ini");
        FrmAberturaNewTest::TearDown();
    }
    void Chat(const QString& endereco) { ConfigINI().WriteString("SUPORTE", "Chat", endereco); }
    // Text of the latest dialog recorded by the base fixture, or an empty string when none was
    // shown.
    QString UltimaMensagem() const {
        return janelas_->Dialogos.isEmpty() ? QString() : janelas_->Dialogos.last().Mensagem;
    }
    QTemporaryDir pasta_;
};

TEST_F(FrmAberturaChatTest, TheSupportButtonAndImageOpenOnlyAConfiguredWebAddress) {
    auto& p = Pagina();
    p.btnSuporte->click();
    EXPECT_EQ(UltimaMensagem(), "O endereço do atendimento online não está configurado.");

    // A scheme other than web is refused with its own message, which tells a rejected address from
    // an opener that failed.
    Chat("file:///etc/passwd");
    p.btnSuporte->click();
    EXPECT_TRUE(UltimaMensagem().startsWith("Endereço não permitido"))
        << UltimaMensagem().toStdString();

    Chat("https://chat.example.test/atendimento");
    EXPECT_EQ(TFrmAbertura::EnderecoChatSuporte(), "https://chat.example.test/atendimento");
    TFrmAbertura base;
    base.show();
    QTest::mouseClick(base.ImgChatSuporte, Qt::LeftButton);
    EXPECT_EQ(UltimaMensagem(), "Não foi possível abrir o atendimento online.");
    EXPECT_EQ(base.lblChatSuporte->text(), "Clique aqui para falar com um de nossos atendentes");
    // One dialog for each of the three clicks: not configured, not allowed, not opened.
    EXPECT_EQ(janelas_->Dialogos.size(), 3);
}

TEST(FrmAberturaLogoTest, TheBasePageShowsTheLogoStoredWithTheCompany) {
    teste::BancoSessao banco;
    QImage imagem(40, 20, QImage::Format_RGB32);
    imagem.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    imagem.save(&buffer, "PNG");
    // The company row has to exist before the page is created, since the page loads the logo
    // without a further call.
    banco.Exec(
        "insert into TBEMPRESA (EMP_IDEMPRESA, EMP_RAZAOSOCIAL, EMP_LOGOMARCA) "
        "values (1, 'LOJA LTDA', :LOGO)",
        {png});
    // On the heap because closing this page makes it delete itself.
    auto* base = new TFrmAbertura;
    QPointer<TFrmAbertura> vigia(base);
    EXPECT_EQ(base->windowTitle(), "Bem-vindo");
    EXPECT_EQ(base->imgLogomarca->pixmap().size(), QSize(40, 20));
    // Bytes that do not decode as an image return false and also clear the logo shown before.
    EXPECT_FALSE(base->DefinirLogomarca("não é imagem"));
    EXPECT_TRUE(base->imgLogomarca->pixmap().isNull());
    base->show();
    EXPECT_TRUE(base->close());  // the base page closes freely and frees itself
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(vigia.isNull());
}

}  // namespace
}  // namespace framework
