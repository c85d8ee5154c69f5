/*
 * Drives the export window and its validation report as a user would, setting fields and clicking
 * buttons, and checks the dialogs shown, the file left on disk and the state of the controls. One
 * test database serves the whole suite, while each test gets its own message displayer, data
 * object and temporary folder. The displayer records the dialogs and takes prepared answers, so a
 * run started by click() is over before the next line of the test. The window's hooks stand in for
 * the save dialog, today's date and the per-row callback. The report test needs no database, as it
 * works from a plain list of messages.
 */
#include "tools/fiscalfiles/fiscalexport/ui/frm_principal_integracao.h"

#include "framework/messages/core/mensagem_control.h"
#include "framework/testing/exibidor_teste.h"
#include "platform/db/connection.h"
#include "platform/ui/editor_data.h"
#include "testsupport/banco_teste.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextEdit>

namespace tools::fiscalexport {
namespace {

using framework::TModalResult;

// A company, an entry and an outgoing note of 2026-05; the outgoing note of June does not fit
// the file (its number has eight digits), so a June run fails in the exit notes.
class JanelaIntegracao : public ::testing::Test {
protected:
    // The rows are inserted once for the suite and the tests only read them, so a test must not
    // change them or the later ones would see other data.
    static void SetUpTestSuite() {
        banco_ = new testsupport::BancoTeste();
        platform::db::Connection c(banco_->Params());
        // The company, supplier and customer come before the notes, which refer to them by the ids
        // 10 and 20.
        const char* const comandos[] = {
            "insert into TBEMPRESA (EMP_IDEMPRESA, EMP_RAZAOSOCIAL, EMP_CNPJCPF, EMP_INSCESTRG) "
            "values (1, 'Mercado Bom Preço Ltda', '11222333000181', '110042490114')",
            "insert into TBFORNECEDOR (FOR_IDFORNECEDOR, FOR_RAZAOSOCIAL, FOR_CNPJCPF, FOR_ENDUF) "
            "values (10, 'Atacado Sul', '45997418000153', 'SP')",
            "insert into TBCLIENTE (CLI_IDCLIENTE, CLI_RAZAOSOCIAL, CLI_CNPJCPF, CLI_ENDUF) "
            "values (20, 'Cliente RJ', '33000167000101', 'RJ')",
            "insert into TBNFENTRADA (NFE_IDNFENTRADA, NFE_IDFORNECEDOR, NFE_SITUACAO, "
            "NFE_IDTIPODOCUMENTO, NFE_DTEMISSAO, NFE_DTENTRADA, NFE_NUMERO, NFE_SERIE) values "
            "(1, 10, 'F', '55', '2026-05-02', '2026-05-03', 10, '1')",
            "insert into TBNFSAIDA (NFS_IDNFSAIDA, NFS_SERIE, NFS_SITUACAO, NFS_IDCLIENTE, "
            "NFS_DTEMISSAO) values (15, 1, 'E', 20, '2026-05-20 10:00:00')",
            "insert into TBNFSAIDA (NFS_IDNFSAIDA, NFS_SERIE, NFS_SITUACAO, NFS_IDCLIENTE, "
            "NFS_DTEMISSAO) values (12345678, 1, 'E', 20, '2026-06-05 10:00:00')",
        };
        // The statements hold accented text, so they go through fromUtf8 to reach the database
        // intact.
        for (const char* sql : comandos) {
            c.ExecSQL(QString::fromUtf8(sql));
        }
    }
    static void TearDownTestSuite() {
        delete banco_;
        banco_ = nullptr;
    }
    // A new displayer for each test starts with an empty dialog list, so the counts of one test do
    // not depend on another.
    void SetUp() override {
        exibidor_ = std::make_shared<framework::TExibidorTeste>();
        framework::TMensagemControl::DefinirExibidor(exibidor_);
        bd_ = std::make_unique<TBD>(banco_->Params());
    }
    // The displayer is installed globally; taking it out keeps later tests from reporting into
    // this one's.
    void TearDown() override { framework::TMensagemControl::DefinirExibidor(nullptr); }

    // The window with a period, a file of the test folder and the given options.
    std::unique_ptr<TfrmPrincipal> Janela(const QDate& inicio, const QDate& fim,
                                          const QString& nome = QStringLiteral("MRL.TXT")) {
        // The file field is read-only for the user, so the name arrives by way of the
        // "Procurar..." handler with the save dialog replaced.
        auto janela = std::make_unique<TfrmPrincipal>(*bd_);
        janela->edtDataInicial->DefinirData(inicio);
        janela->edtDataFinal->DefinirData(fim);
        // The name is captured by value because the window keeps this function after Janela has
        // returned.
        janela->EscolherArquivo = [this, nome](const QString&) { return pasta_.filePath(nome); };
        janela->show();
        janela->edtArquivoPropertiesButtonClick();
        return janela;
    }

    // A file that cannot be opened gives the same empty result as an empty file, so the tests of
    // absence use QFile::exists instead.
    static QByteArray Conteudo(const QString& caminho) {
        QFile f(caminho);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    static testsupport::BancoTeste* banco_;
    // The folder belongs to the fixture object, which is created anew for each test, so a MRL.TXT
    // written by one test cannot raise the overwrite question in another.
    QTemporaryDir pasta_;
    std::shared_ptr<framework::TExibidorTeste> exibidor_;
    std::unique_ptr<TBD> bd_;
};

testsupport::BancoTeste* JanelaIntegracao::banco_ = nullptr;

// Hoje is replaced only after the constructor has run, and the period is expected to follow the
// system's date; the replaced date shows up in the proposed file name alone.
TEST_F(JanelaIntegracao, AbreComOMesCorrenteETodasAsOpcoes) {
    TfrmPrincipal janela(*bd_);
    QString proposto;
    janela.Hoje = [] { return QDate(2026, 1, 31); };
    janela.EscolherArquivo = [&](const QString& nome) {
        proposto = nome;
        // An empty path is what the hook returns for a cancelled dialog.
        return QString();
    };
    janela.show();
    const QDate hoje = QDate::currentDate();
    EXPECT_EQ(janela.windowTitle(), QString::fromUtf8("Integração Fiscal"));
    EXPECT_EQ(janela.lbDescTela->text(),
              QString::fromUtf8("Geração de arquivo de Movimentação Fiscal"));
    EXPECT_EQ(janela.btConfirma->text(), QStringLiteral("Confirmar [F12]"));
    EXPECT_EQ(janela.btCancela->text(), QStringLiteral("Fechar"));
    // The captions are whole.
    for (QPushButton* b : {janela.btConfirma, janela.btCancela})
        EXPECT_GE(b->width(), b->sizeHint().width()) << b->text().toStdString();
    // The default period is the whole current month: opened in February 2026, it would run from
    // the 1st to the 28th.
    EXPECT_EQ(janela.edtDataInicial->Data(), QDate(hoje.year(), hoje.month(), 1));
    EXPECT_EQ(janela.edtDataFinal->Data(), QDate(hoje.year(), hoje.month(), hoje.daysInMonth()));
    EXPECT_TRUE(janela.edtArquivo->text().isEmpty());
    EXPECT_TRUE(janela.edtArquivo->isReadOnly());
    EXPECT_FALSE(janela.ckDebug->isChecked());
    EXPECT_EQ(janela.ckDebug->text(), QString::fromUtf8("Incluir separadores no arquivo (não "
                                                        "utilizar na geração final do arquivo)"));
    for (QCheckBox* c : {janela.ckEntradas, janela.ckSaidas, janela.ckECF, janela.ckCTE}) {
        EXPECT_TRUE(c->isChecked()) << c->text().toStdString();
    }
    // This is the count the general bar must reach; the test of a successful run expects the value
    // 7 at its end.
    EXPECT_EQ(janela.pgbGeral->maximum(), 7);
    // The proposed name is today's; a cancelled dialog leaves the field as it was.
    janela.edtArquivoPropertiesButtonClick();
    EXPECT_EQ(proposto, QStringLiteral("MRL_20260131.TXT"));
    EXPECT_TRUE(janela.edtArquivo->text().isEmpty());
    // The texts fit the window.
    for (QWidget* w : janela.findChildren<QWidget*>()) {
        if (auto* c = qobject_cast<QCheckBox*>(w)) {
            EXPECT_GE(c->width(), c->sizeHint().width()) << c->text().toStdString();
        }
    }
    EXPECT_LE(janela.width(), 1366);
    EXPECT_LE(janela.height(), 768);
}

// Each case builds a new window, so neither the focus nor the field values carry over from the
// case before.
TEST_F(JanelaIntegracao, AsVerificacoesNaOrdemComOFoco) {
    const struct {
        QDate inicio, fim;
        bool arquivo;
        bool opcoes;
        const char* campo;
        const char* texto;
    } casos[] = {
        {{}, QDate(2026, 5, 31), true, true, "edtDataInicial", "Data Inicial não informada."},
        {{}, {}, false, false, "edtDataInicial", "Data Inicial não informada."},
        {QDate(2026, 5, 1), {}, true, true, "edtDataFinal", "Data Final não informada."},
        {QDate(2026, 5, 2), QDate(2026, 5, 1), true, true, "edtDataInicial",
         "Data Final deve ser maior ou igual a Data Inicial informada."},
        {QDate(2026, 5, 1), QDate(2026, 5, 31), false, true, "edtArquivo",
         "Nome do arquivo não informado."},
        {QDate(2026, 5, 1), QDate(2026, 5, 31), true, false, "ckEntradas",
         "Ao menos uma opção de geração deve ser informada."},
    };
    // The second case has every choice wrong and still expects the start date message alone, which
    // proves that the checks stop at the first failure. With the dates reversed, the focus goes to
    // the start date although the message opens with the end date.
    for (const auto& caso : casos) {
        exibidor_->Dialogos.clear();
        auto janela = std::make_unique<TfrmPrincipal>(*bd_);
        janela->show();
        janela->edtDataInicial->DefinirData(caso.inicio);
        janela->edtDataFinal->DefinirData(caso.fim);
        // X.TXT does not exist in the folder, so a filled name cannot bring up the overwrite
        // question and disturb the dialog count.
        janela->edtArquivo->setText(caso.arquivo ? pasta_.filePath(QStringLiteral("X.TXT"))
                                                 : QString());
        for (QCheckBox* c : {janela->ckEntradas, janela->ckSaidas, janela->ckECF, janela->ckCTE}) {
            c->setChecked(caso.opcoes);
        }
        janela->btConfirma->click();
        ASSERT_EQ(exibidor_->Dialogos.size(), 1) << caso.texto;
        EXPECT_EQ(exibidor_->Dialogos[0].Mensagem,
                  QStringLiteral("Ocorreu o seguinte erro.\r") + QString::fromUtf8(caso.texto));
        ASSERT_NE(janela->focusWidget(), nullptr) << caso.texto;
        // The focus is compared by object name, so the controls must carry the names of their
        // members; renaming one in the window breaks this table.
        EXPECT_EQ(janela->focusWidget()->objectName(), QString::fromLatin1(caso.campo))
            << caso.texto;
        EXPECT_FALSE(QFile::exists(pasta_.filePath(QStringLiteral("X.TXT"))));
        EXPECT_TRUE(janela->isVisible());
    }
}

TEST_F(JanelaIntegracao, ArquivoExistenteSoEhSubstituidoComSim) {
    const QString caminho = pasta_.filePath(QStringLiteral("MRL.TXT"));
    {
        QFile f(caminho);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("anterior\r\n");
    }
    auto janela = Janela(QDate(2026, 5, 1), QDate(2026, 5, 31));
    // The answer has to be prepared before the click, because the dialog opens and closes inside
    // click().
    exibidor_->ResponderDialogo(framework::mrNo);
    janela->btConfirma->click();
    ASSERT_EQ(exibidor_->Dialogos.size(), 1);
    const auto& pergunta = exibidor_->Dialogos[0];
    EXPECT_EQ(pergunta.Titulo, QStringLiteral("Arquivo."));
    EXPECT_EQ(pergunta.Mensagem,
              QString::fromUtf8("Já existe uma arquivo com o mesmo nome \"MRL.TXT\", deseja "
                                "substituí-lo?"));
    EXPECT_NE(pergunta.BotaoDefault, 0);  // "no" preselected
    EXPECT_EQ(Conteudo(caminho), QByteArray("anterior\r\n"));
    EXPECT_EQ(janela->focusWidget(), janela->edtArquivo);
    EXPECT_TRUE(janela->isVisible());

    // Clearing the list makes the index 0 the question of the second try and 1 its success
    // message.
    exibidor_->Dialogos.clear();
    // Two answers are prepared in the order of the dialogs: yes to the overwrite question, then OK
    // to the success message.
    exibidor_->ResponderDialogo(framework::mrYes);
    exibidor_->ResponderDialogo(framework::mrOk);
    janela->btConfirma->click();
    ASSERT_EQ(exibidor_->Dialogos.size(), 2);
    EXPECT_EQ(exibidor_->Dialogos[1].Titulo, QString::fromUtf8("Geração."));
    EXPECT_EQ(exibidor_->Dialogos[1].Mensagem,
              QStringLiteral("Arquivo \"%1\" gerado com sucesso!").arg(caminho));
    const QByteArray novo = Conteudo(caminho);
    // The comparison stops before the "ç" of "Preço", so it does not depend on the encoding of the
    // file.
    EXPECT_TRUE(novo.startsWith("EMPMercado Bom Pre"));
    EXPECT_TRUE(novo.contains("\r\nNFMNFE0000001"));
    // The outgoing note 15 appears with its number filled to seven digits, which is why the eight
    // digits of 12345678 cannot fit.
    EXPECT_TRUE(novo.contains("\r\nNFMNFS0000015"));
    // After success the window closes, which ends the program.
    EXPECT_FALSE(janela->isVisible());
    // The closed window can still be read, since the unique_ptr and not the closing decides when
    // it is destroyed.
    EXPECT_EQ(janela->pgbGeral->value(), 7);
}

// The June period selects only the note 12345678, so the run passes the opening stages and then
// fails on that row.
TEST_F(JanelaIntegracao, FalhaMostraOErroEDeixaAJanelaPronta) {
    auto janela = Janela(QDate(2026, 6, 1), QDate(2026, 6, 30));
    janela->btConfirma->click();
    ASSERT_EQ(exibidor_->Dialogos.size(), 1);
    const QString texto = exibidor_->Dialogos[0].Mensagem;
    EXPECT_EQ(exibidor_->Dialogos[0].Tipo, framework::TTipoMensagem::tmErro);
    // Only the beginning and the end of the message are compared; the text of the underlying error
    // between them is left open. The note number is shown there with nine digits, 012345678.
    EXPECT_TRUE(texto.startsWith(QString::fromUtf8(
        "Ocorreu o seguinte erro: \rOcorreu um erro:\rNota Fiscal Saída data: 05/06/2026 "
        "número: 012345678\r\r")))
        << texto.toStdString();
    EXPECT_TRUE(texto.endsWith(QString::fromUtf8("\r\rInforme ao suporte técnico.")))
        << texto.toStdString();
    EXPECT_FALSE(QFile::exists(pasta_.filePath(QStringLiteral("MRL.TXT"))));
    EXPECT_TRUE(janela->isVisible());
    EXPECT_TRUE(janela->btConfirma->isEnabled());
    EXPECT_TRUE(janela->edtDataInicial->isEnabled());
    // Another try with another period starts again from an empty file.
    exibidor_->Dialogos.clear();
    // The same window is used again with its file name unchanged, to show that a failed run leaves
    // nothing behind that hinders the next one.
    janela->edtDataInicial->DefinirData(QDate(2026, 5, 1));
    janela->edtDataFinal->DefinirData(QDate(2026, 5, 31));
    janela->btConfirma->click();
    ASSERT_EQ(exibidor_->Dialogos.size(), 1);
    EXPECT_EQ(exibidor_->Dialogos[0].Titulo, QString::fromUtf8("Geração."));
    const QByteArray arquivo = Conteudo(pasta_.filePath(QStringLiteral("MRL.TXT")));
    EXPECT_TRUE(arquivo.startsWith("EMP"));
    // The number of the failing June note must not appear, so no text of the first run has reached
    // the new file.
    EXPECT_FALSE(arquivo.contains("12345678"));
}

TEST_F(JanelaIntegracao, FecharDuranteAGeracaoParaSemArquivo) {
    auto janela = Janela(QDate(2026, 5, 1), QDate(2026, 5, 31));
    bool desabilitado = false;
    janela->AoProcessarLinha = [&] {
        // The flag is set again at each row, so the final check sees the state at the last row
        // processed.
        desabilitado = !janela->btConfirma->isEnabled() && !janela->edtDataInicial->isEnabled() &&
                       !janela->edtArquivo->isEnabled();
        // The hook runs inside the click on confirm, so this second click is nested in the run. It
        // also proves that "Fechar" stays enabled, as click() does nothing on a disabled button.
        if (janela->Executando()) {
            janela->btCancela->click();
        }
    };
    janela->btConfirma->click();
    EXPECT_TRUE(desabilitado);
    // Stopping on request is neither a success nor a failure, so no dialog of either kind may
    // appear.
    EXPECT_TRUE(exibidor_->Dialogos.isEmpty());
    EXPECT_FALSE(QFile::exists(pasta_.filePath(QStringLiteral("MRL.TXT"))));
    EXPECT_FALSE(janela->isVisible());
}

TEST(ValidacaoIntegracao, MostraAListaComOAviso) {
    TfrmValidacaoErro janela({QStringLiteral("Primeira pendência"), QStringLiteral("Segunda")});
    janela.show();
    EXPECT_EQ(janela.lbDescTela->text(), QString::fromUtf8("Validação de Registros"));
    EXPECT_EQ(janela.btConfirma->text(), QStringLiteral("Imprimir [F12]"));
    EXPECT_EQ(janela.btCancela->text(), QStringLiteral("Fechar"));
    EXPECT_GE(janela.btConfirma->width(), janela.btConfirma->sizeHint().width());
    EXPECT_TRUE(janela.lblAviso->text().startsWith(
        QString::fromUtf8("Ocorreram erros de validação na geração do arquivo")));
    // The messages keep their order, one to a line.
    EXPECT_EQ(janela.memDisplay->toPlainText(), QStringLiteral("Primeira pendência\nSegunda"));
    EXPECT_TRUE(janela.memDisplay->isReadOnly());
}

}  // namespace
}  // namespace tools::fiscalexport
