// shortcutcfg's windows over a real database: the bar as the shortcuts look, the editor's
// checks, the picture, removal and the colour texts.
#include "tools/utilities/shortcuts/ui/frm_principal_atalhos.h"

#include "framework/messages/core/mensagem_control.h"
#include "framework/testing/exibidor_teste.h"
#include "platform/db/connection.h"
#include "platform/ui/combo_colunas.h"
#include "platform/ui/cores.h"
#include "testsupport/banco_teste.h"
#include "tools/utilities/shortcuts/store/bd_atalhos.h"
#include "tools/utilities/shortcuts/ui/botao_atalho.h"
#include "tools/utilities/shortcuts/ui/fra_barra_atalhos.h"
#include "tools/utilities/shortcuts/ui/frm_configurar_botao.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

namespace tools::shortcuts {
namespace {

// Drives the windows without a person. Messages go to a TExibidorTeste, which records each dialog
// and gives the answers prepared for it, and the tests replace the window's AbrirEditor with a
// function that works the editor's controls and returns its result. The database and its three
// products last for the suite; the shortcuts, the recorder and the temporary folder are new for
// each test.
class JanelaAtalhos : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        banco_ = new testsupport::BancoTeste();
        platform::db::Connection c(banco_->Params());
        for (const auto& [id, descricao] :
             {std::pair{1, "CAFE TORRADO"}, std::pair{2, "ARROZ"}, std::pair{3, "FEIJAO"}}) {
            c.ExecSQL(QStringLiteral("insert into TBPRODUTO (PROD_IDPRODUTO, PROD_DESCRICAO, "
                                     "PROD_VLRUNITARIO, PROD_ATIVO) values (?, ?, 2, 'S')"),
                      {id, QString::fromUtf8(descricao)});
        }
    }
    static void TearDownTestSuite() {
        delete banco_;
        banco_ = nullptr;
    }
    void SetUp() override {
        exibidor_ = std::make_shared<framework::TExibidorTeste>();
        // Installed before a window exists, because building the bar can already show a message.
        framework::TMensagemControl::DefinirExibidor(exibidor_);
        bd_ = std::make_unique<TBDAtalhos>(banco_->Params());
        bd_->Conexao().ExecSQL(QStringLiteral("delete from TB_PRODUTO_ATALHO"));
        ASSERT_TRUE(pasta_.isValid());
    }
    // The recorder is set through a static call and would otherwise outlive its test.
    void TearDown() override { framework::TMensagemControl::DefinirExibidor(nullptr); }

    // The bar is filled from the table as it stands here, so shortcuts a test stores before this
    // call already have their buttons.
    std::unique_ptr<TfrmPrincipal> Janela() {
        auto janela = std::make_unique<TfrmPrincipal>(*bd_);
        janela->resize(1366, 768);
        janela->show();
        return janela;
    }
    // The editor translates the product number into a position in its list, as the two need not
    // agree.
    static void Escolher(TfrmConfigurarBotao& editor, int produto) {
        editor.cbxProduto->setCurrentIndex(editor.IndiceProduto(produto));
    }
    // Stores straight through TBDAtalhos, without the editor's checks, so a test can also plant a
    // colour text that cannot be read. A window already open shows the new row only after its bar
    // is rebuilt.
    qint64 Gravar(int produto, const QString& padrao = QStringLiteral("%descricao%"),
                  const QString& cor = QStringLiteral("clBtnFace")) {
        TAtalho a;
        a.IdProduto = produto;
        a.DescricaoBotao = padrao;
        a.BotaoCor = cor;
        bd_->Gravar(a);
        return a.IdFavorito;
    }
    // An empty text stands for no dialog yet, since last() must not be called on an empty list; a
    // comparison with an expected message then simply fails.
    QString Ultima() const {
        return exibidor_->Dialogos.isEmpty() ? QString() : exibidor_->Dialogos.last().Mensagem;
    }
    // Counts in the table and not on the bar, so shortcuts without a product would be counted too.
    int Linhas() {
        return bd_->Conexao()
            .ExecScalar(QStringLiteral("select count(*) from TB_PRODUTO_ATALHO"))
            .toInt();
    }
    // Writes a 16 x 16 red picture into the test's folder and returns its path. The format serves
    // both as file extension and as encoder, so "PNG" gives img.PNG.
    QString Imagem(const char* formato) {
        QImage img(16, 16, QImage::Format_RGB32);
        img.fill(Qt::red);
        const QString arquivo = pasta_.filePath(QStringLiteral("img.") + formato);
        EXPECT_TRUE(img.save(arquivo, formato));
        return arquivo;
    }

    static testsupport::BancoTeste* banco_;
    std::shared_ptr<framework::TExibidorTeste> exibidor_;
    std::unique_ptr<TBDAtalhos> bd_;
    QTemporaryDir pasta_;
};

testsupport::BancoTeste* JanelaAtalhos::banco_ = nullptr;

// A new shortcut without changes: the product's description on a flat 128 x 55 button of the
// system button face, 10-point Tahoma in black; the first shortcut is number 1.
TEST_F(JanelaAtalhos, NovoAtalhoSemAlteracoes) {
    auto janela = Janela();
    EXPECT_EQ(janela->windowTitle(), QStringLiteral("Configurar atalhos de produtos"));
    EXPECT_EQ(janela->lbDescTela->text(), QStringLiteral("Configurar botão de atalho"));
    EXPECT_EQ(janela->frameBarraAtalhos->CountBotoes(), 0);
    // Counts the calls, because the expectations inside the function below would be skipped
    // unnoticed if the editor did not open.
    int aberturas = 0;
    janela->AbrirEditor = [&](TfrmConfigurarBotao& editor) {
        ++aberturas;
        EXPECT_EQ(editor.windowTitle(), QStringLiteral("Configuração de botão"));
        // A new shortcut can be confirmed from the start, unlike a stored one, which must first be
        // changed; there is nothing to remove yet.
        EXPECT_TRUE(editor.btConfirma->isEnabled());
        EXPECT_FALSE(editor.btnAtalhoRemover->isEnabled());
        EXPECT_EQ(editor.edtDescricaoBotao->text(), QStringLiteral("%descricao%"));
        EXPECT_EQ(editor.spnFonteTamanho->value(), 10);
        EXPECT_EQ(editor.spnFonteTamanho->minimum(), 6);
        EXPECT_EQ(editor.spnFonteTamanho->maximum(), 48);
        editor.show();
        Escolher(editor, 1);
        // The example button already shows the pattern filled in: %descricao% becomes the
        // description of product 1.
        EXPECT_EQ(editor.btnExemplo->text(), QStringLiteral("CAFE TORRADO"));
        editor.btConfirma->click();
        EXPECT_FALSE(editor.isVisible());
        return editor.result();
    };
    janela->btnAtalhoAdicionar->click();
    EXPECT_EQ(aberturas, 1);
    EXPECT_TRUE(exibidor_->Dialogos.isEmpty()) << Ultima().toStdString();
    ASSERT_EQ(janela->frameBarraAtalhos->CountBotoes(), 1);
    auto* botao = qobject_cast<QPushButton*>(janela->frameBarraAtalhos->Botoes().first());
    ASSERT_NE(botao, nullptr);
    EXPECT_EQ(botao->text(), QStringLiteral("CAFE TORRADO"));
    EXPECT_EQ(botao->size(), QSize(128, 55));
    EXPECT_TRUE(botao->isFlat());
    EXPECT_EQ(botao->focusPolicy(), Qt::NoFocus);
    // The stored default is the name clBtnFace, so the expected value also goes through CorWindows
    // instead of being a fixed RGB colour.
    EXPECT_EQ(botao->palette().color(QPalette::Button), platform::ui::CorWindows(0xFF00000F));
    EXPECT_EQ(botao->palette().color(QPalette::ButtonText), QColor(Qt::black));
    EXPECT_EQ(botao->font().family(), QStringLiteral("Tahoma"));
    EXPECT_EQ(botao->font().pointSize(), 10);
    EXPECT_TRUE(janela->frameBarraAtalhos->AtalhoJaExiste(1));
    EXPECT_FALSE(janela->frameBarraAtalhos->AtalhoJaExiste(2));
    EXPECT_EQ(bd_->PrimeiroAtalhoDoProduto(1)->IdFavorito, 1);

    // The blue header band; "Cancelar" (or Esc) closes the program's window.
    EXPECT_EQ(janela->pnTop->palette().color(QPalette::Window), QColor(0, 128, 255));
    EXPECT_EQ(janela->lbDescTela->palette().color(QPalette::WindowText), QColor(Qt::white));
    EXPECT_LT(janela->btnAtalhoAdicionar->x(), janela->btnFecharAplicativo->x());
    janela->btnFecharAplicativo->click();
    EXPECT_FALSE(janela->isVisible());
}

// Patterns typed in the editor (raised to upper case as typed) and stored in lower case.
TEST_F(JanelaAtalhos, PadroesDeLegenda) {
    auto janela = Janela();
    janela->AbrirEditor = [&](TfrmConfigurarBotao& editor) {
        editor.show();
        Escolher(editor, 2);
        // The field starts with the default pattern, which would otherwise stay in front of the
        // typed text.
        editor.edtDescricaoBotao->clear();
        editor.edtDescricaoBotao->setFocus();
        // Keys are sent one by one, so the text goes through the field's handling of typed input,
        // which raises it to upper case.
        QTest::keyClicks(editor.edtDescricaoBotao, QStringLiteral("%codigo% - %descricao%"));
        EXPECT_EQ(editor.edtDescricaoBotao->text(), QStringLiteral("%CODIGO% - %DESCRICAO%"));
        // The markers work in upper case as well: %CODIGO% gives 2 and %DESCRICAO% gives ARROZ.
        EXPECT_EQ(editor.btnExemplo->text(), QStringLiteral("2 - ARROZ"));
        editor.btConfirma->click();
        return editor.result();
    };
    janela->btnAtalhoAdicionar->click();
    // The blanks at both ends and the small letters are deliberate input: the button is expected
    // to read PROMO FEIJAO, trimmed and in upper case.
    Gravar(3, QStringLiteral(" promo %descricao% "));
    // Returns at once with the result of an editor that was not confirmed, so the second click
    // stores nothing.
    janela->AbrirEditor = [](TfrmConfigurarBotao& editor) { return editor.result(); };
    janela->btnAtalhoAdicionar->click();  // rebuilds the bar
    QStringList legendas;
    for (QAbstractButton* b : janela->frameBarraAtalhos->Botoes()) {
        legendas << b->text();
    }
    // Sorted because the bar follows the database's order, which is not fixed.
    legendas.sort();
    EXPECT_EQ(legendas, QStringList({QStringLiteral("2 - ARROZ"), QStringLiteral("PROMO FEIJAO")}));
}

// The two refusals with their focus (the row stays as typed); a file that is not a picture
// is refused; a picture only, without a caption, is accepted and stored as the file's bytes.
TEST_F(JanelaAtalhos, RecusasEImagem) {
    auto janela = Janela();
    const QString png = Imagem("PNG");
    const QString texto = pasta_.filePath(QStringLiteral("nao-e-imagem.png"));
    {
        // The inner block closes the file, so its text is on disk before the editor reads it.
        QFile f(texto);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The name ends in .png but the content is plain text, so the refusal has to come from the
        // content.
        f.write("isto nao e uma imagem");
    }
    janela->AbrirEditor = [&](TfrmConfigurarBotao& editor) {
        editor.show();
        // Neither a product nor a change has been entered, and the product is the first thing
        // asked for.
        editor.btConfirma->click();
        EXPECT_EQ(Ultima(), QStringLiteral("Informe a mercadoria antes de continuar!"));
        EXPECT_EQ(editor.focusWidget(), editor.cbxProduto);
        EXPECT_TRUE(editor.isVisible());

        Escolher(editor, 1);
        editor.edtDescricaoBotao->setFocus();
        editor.edtDescricaoBotao->selectAll();
        // With the caption emptied and no picture chosen, the product check passes and the second
        // refusal is reached.
        QTest::keyClick(editor.edtDescricaoBotao, Qt::Key_Delete);
        // Focus is moved away first; otherwise finding it in the caption field afterwards would
        // not show that the refusal put it there.
        editor.btConfirma->setFocus();
        editor.btConfirma->click();
        EXPECT_EQ(Ultima(), QStringLiteral("O botão não possui imagem nem descrição, por favor "
                                           "informe ao menos um dos dois!"));
        EXPECT_EQ(editor.focusWidget(), editor.edtDescricaoBotao);
        EXPECT_TRUE(editor.isVisible());
        EXPECT_EQ(Linhas(), 0);

        // Takes the place of choosing a file: the button's click receives this path.
        editor.EscolherImagem = [&] { return texto; };
        editor.btnImagemBuscar->click();
        EXPECT_TRUE(Ultima().contains(texto)) << Ultima().toStdString();
        // The refused file must leave no trace, neither in the shortcut being edited nor in the
        // preview.
        EXPECT_TRUE(editor.Atalho().Img.isEmpty());
        EXPECT_TRUE(editor.imgImagem->pixmap().isNull());

        editor.EscolherImagem = [&] { return png; };
        editor.btnImagemBuscar->click();
        EXPECT_FALSE(editor.imgImagem->pixmap().isNull());
        EXPECT_FALSE(editor.btnExemplo->icon().isNull());
        // The last message alone cannot show that the next confirm is silent, because an older one
        // would still be there; the count can.
        const int mensagens = static_cast<int>(exibidor_->Dialogos.size());
        editor.btConfirma->click();
        EXPECT_EQ(exibidor_->Dialogos.size(), mensagens) << Ultima().toStdString();
        return editor.result();
    };
    janela->btnAtalhoAdicionar->click();
    ASSERT_EQ(janela->frameBarraAtalhos->CountBotoes(), 1);
    // Taken after the add, whose rebuild made this button; it is clicked further down and must
    // still belong to the bar by then.
    QAbstractButton* botao = janela->frameBarraAtalhos->Botoes().first();
    EXPECT_TRUE(botao->text().isEmpty());
    EXPECT_FALSE(botao->icon().isNull());
    QFile f(png);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Equality with the file's bytes shows that the picture is stored as read and not encoded
    // again.
    EXPECT_EQ(bd_->PrimeiroAtalhoDoProduto(1)->Img, f.readAll());

    // "X" clears the picture: without a caption the row is refused again, and a cancel keeps
    // the stored picture.
    janela->AbrirEditor = [&](TfrmConfigurarBotao& editor) {
        editor.show();
        EXPECT_FALSE(editor.btConfirma->isEnabled());  // nothing changed yet
        EXPECT_TRUE(editor.btnAtalhoRemover->isEnabled());
        // Clears the picture only in the editor's copy of the shortcut; the table would change on
        // a successful confirm.
        editor.btnImagemLimpar->click();
        EXPECT_TRUE(editor.btConfirma->isEnabled());
        EXPECT_TRUE(editor.imgImagem->pixmap().isNull());
        editor.btConfirma->click();
        EXPECT_EQ(Ultima(), QStringLiteral("O botão não possui imagem nem descrição, por favor "
                                           "informe ao menos um dos dois!"));
        EXPECT_TRUE(editor.isVisible());
        editor.btCancela->click();
        EXPECT_FALSE(editor.isVisible());
        return editor.result();
    };
    botao->click();
    EXPECT_FALSE(bd_->PrimeiroAtalhoDoProduto(1)->Img.isEmpty());
}

// Removal asks first; "no" keeps the row and the window, "yes" deletes it.
TEST_F(JanelaAtalhos, RemocaoComResposta) {
    // Stored before the window is built, so its button is there to be clicked.
    Gravar(2);
    auto janela = Janela();
    ASSERT_EQ(janela->frameBarraAtalhos->CountBotoes(), 1);
    janela->AbrirEditor = [&](TfrmConfigurarBotao& editor) {
        editor.show();
        // The answer is prepared before the click, because the question is asked and answered
        // while the click is still running.
        exibidor_->ResponderDialogo(framework::mrNo);
        editor.btnAtalhoRemover->click();
        EXPECT_EQ(Ultima(),
                  QStringLiteral("Deseja realmente remover o atalho atual da lista de atalhos ?"));
        EXPECT_EQ(exibidor_->Dialogos.last().Titulo, QStringLiteral("Remover atalho"));
        EXPECT_TRUE(editor.isVisible());
        // Asked of the table itself, since the bar is not rebuilt while the editor is open.
        EXPECT_EQ(Linhas(), 1);
        exibidor_->ResponderDialogo(framework::mrYes);
        editor.btnAtalhoRemover->click();
        EXPECT_FALSE(editor.isVisible());
        return editor.result();
    };
    janela->frameBarraAtalhos->Botoes().first()->click();
    EXPECT_EQ(Linhas(), 0);
    EXPECT_EQ(janela->frameBarraAtalhos->CountBotoes(), 0);
}

// Two shortcuts of one product both open the first; a shortcut of a deleted product is not
// on the bar.
TEST_F(JanelaAtalhos, MesmoProdutoEProdutoExcluido) {
    const qint64 primeiro = Gravar(1, QStringLiteral("A"));
    Gravar(1, QStringLiteral("B"));
    // No product has this number, so three shortcuts are stored but only two buttons appear.
    Gravar(424242);
    auto janela = Janela();
    ASSERT_EQ(janela->frameBarraAtalhos->CountBotoes(), 2);
    QList<qint64> abertos;
    janela->AbrirEditor = [&](TfrmConfigurarBotao& editor) {
        // Records which shortcut the editor was given; rejecting it afterwards leaves the table as
        // it was.
        abertos << editor.Atalho().IdFavorito;
        return static_cast<int>(QDialog::Rejected);
    };
    for (int i = 0; i < 2; ++i) {  // every click rebuilds the bar
        // The list is fetched again on each pass, since the buttons of the previous pass were
        // replaced by the rebuild.
        janela->frameBarraAtalhos->Botoes().at(i)->click();
        QApplication::processEvents();
    }
    // The second button belongs to the shortcut captioned B, yet a click carries only the product
    // number and so leads to the product's first shortcut.
    EXPECT_EQ(abertos, QList<qint64>({primeiro, primeiro}));
}

// A colour text that is neither a name nor a number is named with its shortcut; the bar is
// built whole all the same.
TEST_F(JanelaAtalhos, CorInvalidaNomeada) {
    // Colours keep red in the low byte: $0000FF is pure red, and 65280 below is 00FF00 in
    // hexadecimal, pure green.
    Gravar(1, QStringLiteral("%descricao%"), QStringLiteral("$0000FF"));
    const qint64 ruim = Gravar(2, QStringLiteral("%descricao%"), QStringLiteral("azulado"));
    Gravar(3, QStringLiteral("%descricao%"), QStringLiteral("65280"));
    Gravar(1, QStringLiteral("sem cor"), QString(""));  // "Cor não selecionada"
    auto janela = Janela();
    EXPECT_EQ(janela->frameBarraAtalhos->CountBotoes(), 4);
    // Four buttons but one dialog: only azulado is reported, and only after the bar is complete.
    ASSERT_EQ(exibidor_->Dialogos.size(), 1);
    EXPECT_EQ(Ultima(), QStringLiteral("O atalho %1 (mercadoria 2) tem a cor \"azulado\", que "
                                       "não é um nome nem um número de cor.")
                            .arg(ruim));
    for (QAbstractButton* b : janela->frameBarraAtalhos->Botoes()) {
        const int produto = b->property("Tag").toInt();
        // Two buttons carry product 1, so the caption, shown in upper case, tells them apart.
        const bool semCor = b->text() == QStringLiteral("SEM COR");
        // Product 2 falls through to the last case: its text could not be read, so the button
        // keeps the colour the application's palette gives it.
        const QColor esperada = semCor         ? QApplication::palette(b).color(QPalette::Button)
                                : produto == 1 ? QColor(255, 0, 0)
                                : produto == 3 ? QColor(0, 255, 0)
                                               : QApplication::palette(b).color(QPalette::Button);
        EXPECT_EQ(b->palette().color(QPalette::Button), esperada) << produto;
    }
}

// A store the database refuses shows its error and keeps the editor with what was typed.
TEST_F(JanelaAtalhos, FalhaAoGravarMantemOEditor) {
    // The editor allows sizes up to 48, so 45 passes its own checks and is refused only by this
    // constraint.
    bd_->Conexao().ExecSQL(
        QStringLiteral("alter table TB_PRODUTO_ATALHO add constraint CK_TESTE_TAMANHO check "
                       "(FONTE_TAMANHO < 40)"));
    auto janela = Janela();
    janela->AbrirEditor = [&](TfrmConfigurarBotao& editor) {
        editor.show();
        Escolher(editor, 3);
        editor.spnFonteTamanho->setValue(45);
        editor.btConfirma->click();
        EXPECT_EQ(exibidor_->Dialogos.size(), 1);
        // Finding the constraint's name in the message shows that the database's own error reaches
        // the user.
        EXPECT_TRUE(Ultima().contains(QStringLiteral("CK_TESTE_TAMANHO")))
            << Ultima().toStdString();
        EXPECT_TRUE(editor.isVisible());
        EXPECT_EQ(editor.spnFonteTamanho->value(), 45);
        // The number is set only after a commit, so it is still 0 and the next confirm inserts
        // again instead of updating a row that does not exist.
        EXPECT_EQ(editor.Atalho().IdFavorito, 0);
        editor.spnFonteTamanho->setValue(12);
        editor.btConfirma->click();
        EXPECT_FALSE(editor.isVisible());
        return editor.result();
    };
    janela->btnAtalhoAdicionar->click();
    // The database is shared by the suite, so a constraint left behind would also bind the tests
    // that follow.
    bd_->Conexao().ExecSQL(
        QStringLiteral("alter table TB_PRODUTO_ATALHO drop constraint CK_TESTE_TAMANHO"));
    EXPECT_EQ(Linhas(), 1);
    // The refused attempt used up no number: the table was still empty, so the second one took 1.
    EXPECT_EQ(bd_->PrimeiroAtalhoDoProduto(3)->IdFavorito, 1);
    EXPECT_EQ(bd_->PrimeiroAtalhoDoProduto(3)->FonteTamanho, 12);
}

// Keyboard first: Enter moves to the next field, F12 confirms, Esc cancels.
TEST_F(JanelaAtalhos, TecladoDoEditor) {
    auto janela = Janela();
    janela->AbrirEditor = [&](TfrmConfigurarBotao& editor) {
        editor.show();
        // Keyboard focus belongs to the active window, so the editor is activated before keys are
        // sent.
        editor.activateWindow();
        Escolher(editor, 2);
        editor.edtDescricaoBotao->setFocus();
        // Enter in a dialog can press its default button; here it has to move on from the caption
        // to the colour without closing the editor.
        QTest::keyClick(editor.edtDescricaoBotao, Qt::Key_Return);
        EXPECT_EQ(editor.focusWidget(), editor.cbxBotaoCor);
        // Sent to the editor itself and not to a field, so confirming does not depend on where the
        // focus is.
        QTest::keyClick(&editor, Qt::Key_F12);
        EXPECT_FALSE(editor.isVisible());
        return editor.result();
    };
    janela->btnAtalhoAdicionar->click();
    EXPECT_EQ(Linhas(), 1);
    janela->AbrirEditor = [&](TfrmConfigurarBotao& editor) {
        editor.show();
        editor.activateWindow();
        // A change that must be lost: after Esc the row still has size 10, the default it was
        // stored with.
        editor.spnFonteTamanho->setValue(20);
        QTest::keyClick(&editor, Qt::Key_Escape);
        EXPECT_FALSE(editor.isVisible());
        return editor.result();
    };
    janela->frameBarraAtalhos->Botoes().first()->click();
    EXPECT_EQ(bd_->PrimeiroAtalhoDoProduto(2)->FonteTamanho, 10);
}

// The bar without its database names the missing connection.
TEST_F(JanelaAtalhos, BarraSemConexao) {
    // Stands alone and is not given a TBDAtalhos through SetBD, so Atualizar finds a null pointer
    // and throws before reading anything.
    TframeBarraAtalhosProdutos barra;
    try {
        barra.Atualizar();
        FAIL() << "built without a connection";
    } catch (const platform::base::EErro& e) {
        EXPECT_EQ(e.Mensagem(), QStringLiteral("Nenhum conexão ao banco de dados foi informada!"));
    }
}

}  // namespace
}  // namespace tools::shortcuts
