// pricecheck's runs through its windows over a database of products with and without
// barcodes.
#include "tools/utilities/pricecheck/ui/frm_principal_tcp.h"

#include "framework/messages/core/mensagem_control.h"
#include "framework/startup/core/config_ini.h"
#include "framework/testing/exibidor_teste.h"
#include "platform/base/format_settings.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "testsupport/banco_teste.h"
#include "tools/utilities/pricecheck/ui/frm_config_tcp.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace tools::pricecheck {
namespace {

// The marker for a missing file differs from an empty result, so a test can tell a file of no
// bytes from no file at all.
QByteArray Ler(const QString& caminho) {
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<sem arquivo>");
}

// A failed ASSERT leaves only this helper and not the test that called it.
void Gravar(const QString& caminho, const QByteArray& bytes) {
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// Active products 1 (two barcodes), 2 (none, a line break and accents in its description)
// and 1234567 (one barcode, more than six digits); product 3 is inactive.
class JanelaTCP : public ::testing::Test {
protected:
    // Runs once for the whole suite: the tests share the database and its products, so one that
    // changes rows has to put them back.
    static void SetUpTestSuite() {
        banco_ = new testsupport::BancoTeste();
        // The suite's own connection, used to prepare rows; the windows work through the separate
        // one that each TBD opens.
        conexao_ = new platform::db::Connection(banco_->Params());
        const struct {
            int id;
            const char* descricao;
            const char* preco;
            const char* ativo;
        } produtos[] = {
            {1, "CAFE TORRADO", "1234.5", "S"},
            {2, "AÇÚCAR\r\nREFINADO", "3.999", "S"},
            {1234567, "LEITE", "0", "S"},
            {3, "INATIVO", "9", "N"},
        };
        for (const auto& p : produtos) {
            platform::db::Query q(*conexao_);
            q.SetSQL(QStringLiteral(
                "insert into TBPRODUTO (PROD_IDPRODUTO, PROD_DESCRICAO, PROD_VLRUNITARIO, "
                "PROD_ATIVO) values (:ID, :DESCRICAO, :PRECO, :ATIVO)"));
            q.ParamByName(QStringLiteral("ID")).SetAsInteger(p.id);
            q.ParamByName(QStringLiteral("DESCRICAO")).SetAsString(QString::fromUtf8(p.descricao));
            // The prices are written with a decimal point and must be parseable, as the result is
            // dereferenced unchecked. "3.999" is there for the rounding to two places in the file.
            q.ParamByName(QStringLiteral("PRECO"))
                .SetAsCurrency(*platform::base::Currency::Parse(QString::fromUtf8(p.preco)));
            q.ParamByName(QStringLiteral("ATIVO")).SetAsString(QString::fromUtf8(p.ativo));
            q.ExecSQL();
        }
        // "0789" shows that a barcode keeps its leading zero, and "999" belongs to the inactive
        // product, so it must not appear in the file.
        const char* const eans[] = {
            "insert into TBEAN (EAN_CODEAN, EAN_IDPRODUTO) values ('7891000100103', 1)",
            "insert into TBEAN (EAN_CODEAN, EAN_IDPRODUTO) values ('17', 1234567)",
            "insert into TBEAN (EAN_CODEAN, EAN_IDPRODUTO) values ('0789', 1)",
            "insert into TBEAN (EAN_CODEAN, EAN_IDPRODUTO) values ('999', 3)",
        };
        for (const char* sql : eans) {
            conexao_->ExecSQL(QString::fromUtf8(sql));
        }
    }
    static void TearDownTestSuite() {
        // The connection goes before the database it is connected to.
        delete conexao_;
        conexao_ = nullptr;
        delete banco_;
        banco_ = nullptr;
    }

    // Every test starts with the Brazilian marks, a display that records the dialogs, a fresh INI
    // file, valid settings and a newly opened TBD.
    void SetUp() override {
        anteriores_ = platform::base::FormatSettings();
        platform::base::FormatSettings() = platform::base::TFormatSettings::Brazilian();
        exibidor_ = std::make_shared<framework::TExibidorTeste>();
        // Must be in place before a window shows a message; the tests then read the recorded
        // dialogs and no real one waits for a click.
        framework::TMensagemControl::DefinirExibidor(exibidor_);
        ASSERT_TRUE(pasta_.isValid());
        config_ =
            std::make_unique<framework::TConfigINI>(pasta_.filePath(QStringLiteral("config.ini")));
        // The output has a folder of its own, apart from config.ini, so that listing it shows
        // exactly what a generation left behind.
        saida_ = pasta_.filePath(QStringLiteral("tcp"));
        ASSERT_TRUE(QDir().mkpath(saida_));
        arquivo_ = QDir(saida_).filePath(QStringLiteral("PRODUTOS.TXT"));
        Configurar(QStringLiteral("Gertec"), saida_, QStringLiteral("PRODUTOS.TXT"),
                   QStringLiteral(";|"));
        bd_ = std::make_unique<TBD>(banco_->Params());
    }
    // Undoes the two changes that outlive the fixture: the message display and the shared format
    // settings.
    void TearDown() override {
        framework::TMensagemControl::DefinirExibidor(nullptr);
        platform::base::FormatSettings() = anteriores_;
    }

    // Stores the values directly, past the settings window and its checks, so that a test can also
    // set values the window would refuse.
    void Configurar(const QString& modelo, const QString& caminho, const QString& nome,
                    const QString& separador) {
        auto& tcp = config_->TCP();
        tcp.SetModelo(modelo);
        tcp.SetCaminho(caminho);
        tcp.SetNomeArquivo(nome);
        tcp.SetSeparador(separador);
    }

    // The window keeps references to bd_ and config_; the tests hold it in a local variable, so it
    // is gone before the fixture's members. It is shown because the tests look at visibility and
    // send it keys.
    std::unique_ptr<TfrmPrincipal> Janela() {
        auto janela = std::make_unique<TfrmPrincipal>(*bd_, *config_);
        janela->resize(1366, 768);
        janela->show();
        return janela;
    }

    // With no dialog recorded this is an empty text, so a comparison fails cleanly where last() on
    // an empty list would not be valid.
    QString Ultima() const {
        return exibidor_->Dialogos.isEmpty() ? QString() : exibidor_->Dialogos.last().Mensagem;
    }
    void EsperarSucesso() {
        ASSERT_FALSE(exibidor_->Dialogos.isEmpty());
        EXPECT_EQ(Ultima(), QStringLiteral("Geração do arquivo terminada com sucesso!"));
        EXPECT_EQ(exibidor_->Dialogos.last().Titulo, QStringLiteral("Terminado."));
    }

    static testsupport::BancoTeste* banco_;
    static platform::db::Connection* conexao_;
    std::shared_ptr<framework::TExibidorTeste> exibidor_;
    QTemporaryDir pasta_;
    QString saida_;
    QString arquivo_;
    std::unique_ptr<framework::TConfigINI> config_;
    std::unique_ptr<TBD> bd_;
    platform::base::TFormatSettings anteriores_;
};

testsupport::BancoTeste* JanelaTCP::banco_ = nullptr;
platform::db::Connection* JanelaTCP::conexao_ = nullptr;

// Every line, the last too, ends with the separator and CR LF; the codes of the view in its
// order (barcodes and codes of at least six digits); Windows-1252; "Itronic" writes the same.
TEST_F(JanelaTCP, ArquivoNoFormatoDoTerminal) {
    // The literal is split after \xDA because the C and A that follow are hexadecimal digits and
    // would be read into the escape. The codes sort as text, so "1234567" comes before "17". The
    // line break in product 2 gives two blanks, and its 3.999 rounds to 4,00.
    const QByteArray esperado =
        "000001;|CAFE TORRADO;|1.234,50;|\r\n"
        "000002;|A\xC7\xDA"
        "CAR  REFINADO;|4,00;|\r\n"
        "0789;|CAFE TORRADO;|1.234,50;|\r\n"
        "1234567;|LEITE;|0,00;|\r\n"
        "17;|LEITE;|0,00;|\r\n"
        "7891000100103;|CAFE TORRADO;|1.234,50;|\r\n";
    for (const QString& modelo : {QStringLiteral("Gertec"), QStringLiteral("Itronic")}) {
        // Without this the second model could pass on the file that the first one left.
        QFile::remove(arquivo_);
        config_->TCP().SetModelo(modelo);
        auto janela = Janela();
        // click() returns only after the whole run and its message, so the results can be checked
        // on the next line.
        janela->btConfirma->click();
        EsperarSucesso();
        EXPECT_EQ(Ler(arquivo_), esperado) << modelo.toStdString();
        // Six rows: two active products with barcodes give 3 and 2 lines, and the one without
        // gives 1. The last row is painted even when the run is shorter than the repaint interval.
        EXPECT_EQ(janela->gbAndamento->title(), QStringLiteral("Gerando registro 6 de 6"));
        EXPECT_EQ(janela->pgbTotal->value(), 6);
        EXPECT_EQ(janela->pgbTotal->maximum(), 6);
        EXPECT_TRUE(janela->btConfirma->isEnabled());
        EXPECT_TRUE(janela->btnConfigurar->isEnabled());
        EXPECT_TRUE(janela->isVisible());
    }
    // Also shows that no temporary file stays beside the target.
    EXPECT_EQ(QDir(saida_).entryList(QDir::Files), QStringList({QStringLiteral("PRODUTOS.TXT")}));
}

TEST_F(JanelaTCP, ConfiguracaoInvalidaNaoGravaNada) {
    const QString fim = QStringLiteral("\rverifique as configurações do aplicativo.");
    // Each of the first three cases has faults in the later settings too, so the expected text
    // also proves the order of the checks.
    const struct {
        QString modelo, caminho, nome, separador, texto;
    } casos[] = {
        {"", saida_ + "/nao-ha", "", "", "Modelo do terminal de consulta não configurado!" + fim},
        {"Gertec", saida_ + "/nao-ha", "", "",
         "Diretório de geração do arquivo informado não existe!" + fim},
        {"Gertec", saida_, "", "", "Nome do arquivo a ser gerado não informado!" + fim},
        {"Gertec", saida_, "PRODUTOS.TXT", "   ",
         "Separador dos campos do arquivo não informado," + fim},
    };
    for (const auto& c : casos) {
        Configurar(c.modelo, c.caminho, c.nome, c.separador);
        auto janela = Janela();
        janela->btConfirma->click();
        EXPECT_EQ(Ultima(), c.texto);
        EXPECT_EQ(exibidor_->Dialogos.last().Tipo, framework::TTipoMensagem::tmErro);
        // An invalid setting returns before the buttons are locked.
        EXPECT_TRUE(janela->btConfirma->isEnabled());
    }
    EXPECT_TRUE(QDir(saida_).entryList(QDir::Files).isEmpty());
}

// A cancel during the run: nothing written, the older file kept, the window closed.
TEST_F(JanelaTCP, CancelarNoMeioMantemOArquivoAnterior) {
    Gravar(arquivo_, "ANTIGO\r\n");
    auto janela = Janela();
    int vistos = 0;
    exibidor_->AoExibirDialogo = [&](const framework::TPedidoDialogo&) { return framework::mrOk; };
    // The click is seen by the window's event processing at the first row.
    QMetaObject::invokeMethod(
        janela->btCancela, [&] { ++vistos, janela->btCancela->click(); }, Qt::QueuedConnection);
    janela->btConfirma->click();
    // The queued click must have run before click() returned, that is, within the run itself.
    EXPECT_EQ(vistos, 1);
    EXPECT_EQ(Ultima(), QStringLiteral("Cancelado pelo usuário!"));
    EXPECT_EQ(exibidor_->Dialogos.last().Titulo, QStringLiteral("Cancelado."));
    EXPECT_EQ(Ler(arquivo_), QByteArray("ANTIGO\r\n"));
    EXPECT_EQ(QDir(saida_).entryList(QDir::Files), QStringList({QStringLiteral("PRODUTOS.TXT")}));
    // The cancel closes the window although the generation is still on the stack at that moment;
    // the message follows when the run unwinds.
    EXPECT_FALSE(janela->isVisible());
    EXPECT_EQ(janela->result(), QDialog::Rejected);
    // Row 1 was painted before its events were taken, and no later row reached the bar.
    EXPECT_EQ(janela->pgbTotal->value(), 1);
}

// An empty view gives an empty file and the success message; a file that cannot be
// replaced is an error, never a success.
TEST_F(JanelaTCP, VisaoVaziaEArquivoQueNaoSeSubstitui) {
    Gravar(arquivo_, "ANTIGO\r\n");
    // Leaves the view without rows, so the progress callback is not called at all and the content
    // stays empty.
    conexao_->ExecSQL(
        QStringLiteral("update TBPRODUTO set PROD_ATIVO = 'N' where PROD_ATIVO = 'S'"));
    auto janela = Janela();
    janela->btConfirma->click();
    // Restored right after the run and before the checks, since the other tests share these rows.
    // Product 3 is left out because it has to stay inactive.
    conexao_->ExecSQL(
        QStringLiteral("update TBPRODUTO set PROD_ATIVO = 'S' where PROD_IDPRODUTO <> 3"));
    EsperarSucesso();
    EXPECT_EQ(Ler(arquivo_), QByteArray());

    // A folder that bears the file's name and is not empty cannot be replaced by a file. The name
    // still passes the settings check, which does not look at what exists under it, so the failure
    // comes from the writing step.
    ASSERT_TRUE(QDir(saida_).mkdir(QStringLiteral("PASTA.TXT")));
    ASSERT_TRUE(
        QFile(QDir(saida_).filePath(QStringLiteral("PASTA.TXT/x"))).open(QIODevice::WriteOnly));
    config_->TCP().SetNomeArquivo(QStringLiteral("PASTA.TXT"));
    janela->btConfirma->click();
    // Only the start is compared, as the rest is the system's own error text.
    EXPECT_TRUE(Ultima().startsWith(QStringLiteral("Não foi possível gravar o arquivo %1: ")
                                        .arg(QDir(saida_).filePath(QStringLiteral("PASTA.TXT")))))
        << Ultima().toStdString();
    EXPECT_EQ(exibidor_->Dialogos.last().Tipo, framework::TTipoMensagem::tmErro);
    EXPECT_TRUE(QFileInfo(QDir(saida_).filePath(QStringLiteral("PASTA.TXT"))).isDir());
    EXPECT_EQ(QDir(saida_).entryList(QDir::Files), QStringList({QStringLiteral("PRODUTOS.TXT")}));
    // The error path unlocks the buttons as well, so the user can correct the settings and try
    // again.
    EXPECT_TRUE(janela->btConfirma->isEnabled());
    EXPECT_TRUE(janela->btnConfigurar->isEnabled());
}

// F12 makes the file; Esc stops a run and closes the window.
TEST_F(JanelaTCP, TeclasF12EEsc) {
    auto janela = Janela();
    janela->activateWindow();
    // The key runs the whole generation before keyClick returns, as the button's click does.
    QTest::keyClick(janela.get(), Qt::Key_F12);
    EsperarSucesso();
    EXPECT_TRUE(Ler(arquivo_).startsWith("000001;|CAFE TORRADO;|1.234,50;|\r\n"));

    Gravar(arquivo_, "ANTIGO\r\n");
    // Posted before F12 because that call returns only when the run is over; the Escape waits in
    // the queue until Progresso takes the events.
    QMetaObject::invokeMethod(
        janela.get(), [&] { QTest::keyClick(janela.get(), Qt::Key_Escape); }, Qt::QueuedConnection);
    QTest::keyClick(janela.get(), Qt::Key_F12);
    EXPECT_EQ(Ultima(), QStringLiteral("Cancelado pelo usuário!"));
    EXPECT_EQ(Ler(arquivo_), QByteArray("ANTIGO\r\n"));
    EXPECT_FALSE(janela->isVisible());
}

TEST_F(JanelaTCP, LegendasEBotoes) {
    auto janela = Janela();
    EXPECT_EQ(janela->windowTitle(), QStringLiteral("Morlan TCP"));
    EXPECT_EQ(janela->lbDescTela->text(),
              QStringLiteral("Gerador de arquivo para Consulta de Produtos"));
    EXPECT_EQ(janela->gbAndamento->title(), QStringLiteral(" Andamento "));
    EXPECT_EQ(janela->btConfirma->text(), QStringLiteral("Gerar arquivo [f12]"));
    EXPECT_EQ(janela->btCancela->text(), QStringLiteral("Cancelar [Esc]"));
    EXPECT_EQ(janela->btnConfigurar->text(), QStringLiteral("Configurar"));
    // Both positions are mapped to the window, so they compare correctly whatever parent each
    // button has.
    EXPECT_LT(janela->btnConfigurar->mapTo(janela.get(), QPoint()).x(),
              janela->btConfirma->mapTo(janela.get(), QPoint()).x());
    int aberturas = 0;
    // Replaced because the real function opens a modal window and would hold the test until
    // someone closed it.
    janela->AbrirConfiguracao = [&] { ++aberturas; };
    janela->btnConfigurar->click();
    EXPECT_EQ(aberturas, 1);
}

// The settings window: the stored values, the three checks with their focus, and the
// question before storing.
TEST_F(JanelaTCP, JanelaDeConfiguracao) {
    // The stored values differ from those entered later, so the checks can tell an unchanged
    // setting from a saved one.
    Configurar(QStringLiteral("Itronic"), saida_, QStringLiteral("TCP.TXT"), QStringLiteral("#"));
    TfrmConfig janela(config_->TCP());
    janela.resize(1366, 768);
    janela.show();
    EXPECT_EQ(janela.lbDescTela->text(), QStringLiteral("Configurar gerador de arquivo"));
    EXPECT_EQ(janela.cbxModelo->currentText(), QStringLiteral("Itronic"));
    EXPECT_EQ(janela.edtNomeArquivo->text(), QStringLiteral("TCP.TXT"));
    EXPECT_EQ(janela.edtSeparador->text(), QStringLiteral("#"));
    EXPECT_EQ(janela.edtCaminhoArquivo->text(), saida_);
    EXPECT_TRUE(janela.edtCaminhoArquivo->isReadOnly());
    EXPECT_EQ(janela.edtNomeArquivo->maxLength(), 50);
    EXPECT_EQ(janela.edtSeparador->maxLength(), 50);

    // The second row has a blank name and no folder and expects the name's message, which shows
    // the order of the checks. The last row leaves the first model and "NOVO.TXT" in the fields,
    // and the saving part below relies on them.
    const struct {
        int modelo;
        QString nome;
        QString pasta;
        QString texto;
        QWidget* foco;
    } casos[] = {
        {-1, "TCP.TXT", saida_, "Informe o modelo do terminal de consulta utilizado.",
         janela.cbxModelo},
        {0, "  ", "", "Informe o nome do arquivo a ser gerado.", janela.edtNomeArquivo},
        {0, "NOVO.TXT", "", "Informe o diretório onde o arquivo será gerado.",
         janela.edtCaminhoArquivo},
    };
    for (const auto& c : casos) {
        janela.cbxModelo->setCurrentIndex(c.modelo);
        janela.edtNomeArquivo->setText(c.nome);
        janela.edtCaminhoArquivo->setText(c.pasta);
        // The focus starts on the button, so finding it on the field proves that the handler moved
        // it.
        janela.btConfirma->setFocus();
        janela.btConfirma->click();
        EXPECT_EQ(Ultima(), c.texto);
        EXPECT_EQ(janela.focusWidget(), c.foco) << c.texto.toStdString();
        EXPECT_TRUE(janela.isVisible());
    }
    // The refused confirmations stored nothing.
    EXPECT_EQ(config_->TCP().NomeArquivo(), QStringLiteral("TCP.TXT"));

    // This folder is never created: the window accepts the path as chosen, and its existence is
    // checked only at a generation.
    const QString outra = pasta_.filePath(QStringLiteral("outra"));
    janela.EscolherPasta = [&] { return outra; };
    janela.btnProcurar->click();
    EXPECT_EQ(janela.edtCaminhoArquivo->text(), outra);
    janela.EscolherPasta = [] { return QString(); };
    janela.btnProcurar->click();
    EXPECT_EQ(janela.edtCaminhoArquivo->text(), outra);  // cancelled: unchanged
    janela.edtSeparador->setText(QStringLiteral(" ;| "));

    // A No keeps the window open and the old model stored, although another one is selected.
    exibidor_->ResponderDialogo(framework::mrNo);
    janela.btConfirma->click();
    EXPECT_EQ(Ultima(), QStringLiteral("Deseja realmente gravar as configurações?"));
    EXPECT_EQ(exibidor_->Dialogos.last().Titulo, QStringLiteral("Salvar"));
    EXPECT_TRUE(janela.isVisible());
    EXPECT_EQ(config_->TCP().Modelo(), QStringLiteral("Itronic"));

    exibidor_->ResponderDialogo(framework::mrYes);
    janela.btConfirma->click();
    EXPECT_FALSE(janela.isVisible());
    EXPECT_EQ(janela.result(), QDialog::Accepted);
    // The model and the name come from the last row of the cases above, the folder from the
    // replaced EscolherPasta.
    EXPECT_EQ(config_->TCP().Modelo(), QStringLiteral("Gertec"));
    EXPECT_EQ(config_->TCP().NomeArquivo(), QStringLiteral("NOVO.TXT"));
    EXPECT_EQ(config_->TCP().Caminho(), outra);
    EXPECT_EQ(config_->TCP().Separador(), QStringLiteral(";|"));  // the INI keeps no blanks
}

}  // namespace
}  // namespace tools::pricecheck
