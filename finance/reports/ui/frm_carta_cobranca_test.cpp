// The collection letters on a real database: the models' texts, a generation that stores one
// letter whose PDF (read back with pdftotext) holds the model's text and the overdue lines,
// "No" writing nothing, a lost commit answer disabling "Gerar", the list of the last 30 days
// with its whole end day, the cancellation (and one cancelled elsewhere) and the stored PDF
// shown from an owner-only temporary file that is removed afterwards.
#include "finance/reports/ui/frm_carta_cobranca.h"

#include "finance/receivables/core/calculos_titulo.h"
#include "framework/messages/core/mensagem_control.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "framework/session/store/usuario.h"
#include "framework/testing/banco_sessao_teste.h"
#include "framework/testing/exibidor_teste.h"
#include "platform/db/write_transaction.h"
#include "platform/report/testing/test_app.h"
#include "platform/ui/editor_data.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>

namespace finance {
namespace {

using framework::TPermissoesCadastroSimples;
using platform::base::Currency;

// Takes only well-formed amounts such as "100" or "2": the parse result is dereferenced without a
// check.
Currency M(const char* t) {
    return *Currency::Parse(QString::fromLatin1(t));
}

// PdfText takes a path, so the bytes go through a file in a temporary directory. That directory is
// removed on return, which is why the text is extracted before leaving.
QString TextoPDF(const QByteArray& pdf) {
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath("carta.pdf");
    QFile f(arquivo);
    f.open(QIODevice::WriteOnly);
    f.write(pdf);
    // Closing flushes QFile's buffer; PdfText opens the path by itself and could otherwise read a
    // truncated PDF.
    f.close();
    return platform::report::testing::PdfText(arquivo);
}

// Fixes the wording line by line. value(n) counts from 0 and gives an empty string past the end,
// so a model that lost a line fails here as a text difference and does not crash the run.
TEST(ModelosCartaTest, TheTextsOfTheThreeModelsAndNoFourth) {
    EXPECT_EQ(SaudacaoCarta(1).value(2),
              QString::fromUtf8("Na presente data, detectamos em nosso sistema a falta de "
                                "pagamento de uma(s) de suas"));
    EXPECT_EQ(FechamentoCarta(1).size(), 9);
    EXPECT_EQ(FechamentoCarta(1).last(), QStringLiteral("Atenciosamente,"));
    EXPECT_EQ(FechamentoCarta(2).value(1),
              QString::fromUtf8("prazo máximo de 05 dias, evitando assim que seu nome seja "
                                "prejudicado junto ao SPC"));
    // The double blanks of "Carta 3" stand as they are.
    EXPECT_EQ(FechamentoCarta(3).value(1),
              QString::fromUtf8("máximo de 05 dias, sendo que, caso o pagamento não seja feito "
                                "no prazo indicado, a cobrança  "));
    EXPECT_EQ(FechamentoCarta(3).value(3),
              QString::fromUtf8("Neste caso, incidirão além de comissão de permanência e  "
                                "multa,  os  honorários  advocatícios "));
    EXPECT_EQ(SaudacaoCarta(3).value(2),
              QString::fromUtf8("É possível que nosso 1º e 2º aviso não tenham chegado em suas "
                                "mãos, nos quais informamos que"));
    // The two numbers just outside the valid range 1 to 3.
    for (int modelo : {0, 4}) {
        try {
            TdmModelosCarta::Modelo(modelo);
            // Reached only when Modelo returns without throwing; the streamed number tells which
            // of the two was accepted.
            ADD_FAILURE() << modelo;
        } catch (const framework::EArgumentOutOfRangeException& e) {
            EXPECT_EQ(e.Mensagem(), QString::fromUtf8("Tipo de carta inválido."));
        }
    }
}

// The commit goes out and its answer is lost: the letter may be stored.
class GravacaoRespostaPerdida : public TGravacaoCartaFireDAC {
protected:
    // The real commit runs first, so the row is stored, and only then does the caller see an
    // error. Throwing before the commit would imitate an ordinary failure, and the test that
    // counts one stored letter at the end would no longer hold.
    void Confirmar(platform::db::WriteTransaction& t) override {
        TGravacaoCartaFireDAC::Confirmar(t);
        throw platform::db::DbError(QStringLiteral("connection lost"));
    }
};

// Gives each test a fresh database with two customers and four titles, a logged-in user and a
// recording double for the dialogs. The tests drive either the editor or the list window and then
// check the tables directly.
class CartasJanelaTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A skip leaves SetUp at once, so banco stays null; TearDown relies on that to know there
        // is nothing to undo.
        if (!QApplication::instance())
            GTEST_SKIP() << "needs the QApplication of the window tests";
        banco = std::make_unique<framework::teste::BancoSessao>();
        exibidor = std::make_shared<framework::TExibidorTeste>();
        // Dialogs go to the double: a test queues its answer with ResponderDialogo before the
        // action and reads title and text from Dialogos after it.
        framework::TMensagemControl::DefinirExibidor(exibidor);
        // Set for the whole process, so TearDown has to unset it.
        qputenv("BACKOFFICE_CHAVE_SENHAS", framework::teste::kChaveTeste.toUtf8());
        usuario = banco->InserirUsuario("COBRADOR", "x", "U");
        framework::CriarUsuarioSessao();
        // Window layouts are kept inside the temporary directory, away from the layout file of
        // whoever runs the tests.
        framework::UsuarioSessao().SetArquivoLayout(pasta.filePath("layout.ini"));
        // The session needs the id returned by InserirUsuario, so the user is inserted before it
        // starts.
        framework::IniciarUsuarioSessao(usuario);
        // "update or insert ... matching" works whether or not company 1 already exists. The
        // letter test looks for these values in the PDF, for example the postal code 89201000
        // printed as 89.201-000.
        banco->Exec(
            "update or insert into TBEMPRESA (EMP_IDEMPRESA, EMP_RAZAOSOCIAL, EMP_ENDERECO, "
            "EMP_NUMERO, EMP_BAIRRO, EMP_CIDADE, EMP_UF, EMP_CEP, EMP_FONE) values (1, 'MERCADO "
            "EXEMPLO LTDA', 'RUA DAS FLORES', '100', 'CENTRO', 'JOINVILLE', 'SC', '89201000', "
            "'4733334444') matching (EMP_IDEMPRESA)");
        // The two customers differ only in code and name, so what tells them apart in the tests is
        // their titles. The remark is stored in lower case while the editor is expected to show
        // BOM PAGADOR.
        for (int c : {7, 8})
            banco->Exec(
                "insert into TBCLIENTE (CLI_IDCLIENTE, CLI_RAZAOSOCIAL, CLI_CNPJCPF, "
                "CLI_TPPESSOA, CLI_INDIE, CLI_ENDUF, CLI_ESTCIVIL, CLI_SITUACAO, "
                "CLI_PRODUTORRURAL, CLI_FILIAR_CLUBE_TIRO, CLI_SINCRONIZADO, CLI_ENDERECO, "
                "CLI_ENDNUMERO, CLI_ENDBAIRRO, CLI_ENDCIDADE, CLI_ENDCEP, CLI_OBSERVACAO) values "
                "(?, ?, '11222333000181', 'J', '9', 'SC', 'S', 'A', 'N', 'N', 'S', 'RUA B', '5', "
                "'AMERICA', 'JOINVILLE', '89204100', 'bom pagador')",
                {c, QStringLiteral("CLIENTE %1").arg(c)});
        // All due dates are counted from one reading of today, so title 1 is 10 days late on
        // whatever day the tests run.
        const QDate hoje = QDate::currentDate();
        // Customer 7: title 1 overdue 10 days with 2% a day, 2 due today, 3 settled overdue;
        // customer 8 has only a settled title.
        Titulo(1, 7, "100", hoje.addDays(-10), "A", "2");
        // The border case: due today means zero days late, so this title must stay out of the
        // overdue list although it is open.
        Titulo(2, 7, "50", hoje, "A", "2");
        // Overdue by date but settled; it shows up in the letter if the situation is left out of
        // the selection.
        Titulo(3, 7, "80", hoje.addDays(-20), "L", "0");
        Titulo(4, 8, "10", hoje.addDays(-20), "L", "0");
    }
    // Undoes what SetUp and the tests changed outside the fixture, since the hooks, the dialog
    // double and the environment variable outlive a single test.
    void TearDown() override {
        if (!banco)
            return;
        // The window goes first, while the session and the database it was opened with still
        // exist.
        janela.reset();
        // The hooks are shared by the whole program and the tests install lambdas that hold
        // references to their local variables. Left in place, they would be called by a later test
        // after those variables are gone.
        TFrmCartaCobrancaCadastro::DefinirGravacao({});
        TFrmCartaCobrancaCadastro::DefinirPrevia({});
        DefinirVisualizadorCartas({});
        // An error on ending the session is swallowed so that the dialog double and the
        // environment variable are still restored.
        try {
            framework::EncerrarUsuarioSessao();
        } catch (...) {
        }
        framework::TMensagemControl::DefinirExibidor(nullptr);
        qunsetenv("BACKOFFICE_CHAVE_SENHAS");
    }
    // Inserts one title issued 30 days before its due date: one due 10 days ago was issued 40 days
    // ago. The tests use "A" for an open title and "L" for a settled one; juro is the percentage
    // charged per day of delay.
    void Titulo(int codigo, int cliente, const char* valor, const QDate& vencimento,
                const char* situacao, const char* juro) {
        banco->Exec(
            "insert into TBCONTAR (REC_IDRECEBER, REC_IDCLIENTE, REC_SITUACAO, REC_NUMDOCUMENTO, "
            "REC_DTEMISSAO, REC_DTVENCIMENTO, REC_VALOR, REC_TPJURO, REC_TPTAXAJURO, "
            "REC_VLRJURO, REC_TPDESCONTO, REC_VLRDESCONTO, REC_DTCADASTRO, REC_PARCNUMERO, "
            "REC_PARCQUANTIDADE, REC_VALOR_AMORTIZADO, REC_VALOR_RESTANTE) values (?, ?, ?, ?, "
            "?, ?, ?, 'P', 'D', ?, 'V', 0, ?, 1, 1, 0, 0)",
            {codigo, cliente, QString::fromLatin1(situacao), QStringLiteral("DOC-%1").arg(codigo),
             vencimento.addDays(-30), vencimento, QVariant::fromValue(M(valor)),
             QVariant::fromValue(M(juro)), QDateTime(vencimento.addDays(-30), QTime(9, 0))});
    }
    // A letter stored directly: issued at the moment, cancelled when asked.
    qint64 Carta(int cliente, const QDateTime& emissao, bool cancelada = false) {
        TGravacaoCartaFireDAC g;
        // The bytes only need to be recognisable, since the viewing step compares them one to one
        // and never renders them.
        const qint64 c =
            GravarCartaCobranca(g, cliente, usuario, QByteArray("%PDF-1.4 teste"), emissao, 2);
        // Cancels through the same function as the window, so the row ends up with the columns a
        // real cancellation leaves.
        if (cancelada)
            CancelarCartaCobranca(usuario, c);
        return c;
    }
    // Reads the first value of a query as an integer, so it serves for counts and also for single
    // columns such as TIPO_CARTA. A null value reads as 0.
    int Linhas(const char* sql) { return banco->Scalar(QString::fromLatin1(sql)).toInt(); }
    // Opens the list with every right granted; call it after storing the letters that the first
    // query should find.
    void AbrirLista() {
        janela.reset(TFrmCartaCobrancaManutencao::AbrirJanela<TFrmCartaCobrancaManutencao>(
            nullptr, TPermissoesCadastroSimples::Todas(), true));
        // The unique_ptr owns the window. With deletion on close left on, Qt would delete it too
        // and the pointer would free it a second time.
        janela->setAttribute(Qt::WA_DeleteOnClose, false);
        janela->resize(1366, 768);
        // Lets the pending show and resize events run before the tests read the state of the
        // widgets.
        QCoreApplication::processEvents();
    }
    // Returns the ids in the order of the rows, so the comparisons check the order as well. The
    // expected lists follow the order of storing, not of issue: the letter of 40 days ago comes
    // second.
    QList<qint64> Cartas() const {
        QList<qint64> r;
        for (int i = 0; i < janela->Lista.RecordCount(); ++i)
            r << janela->Lista.ValueAt(i, janela->Lista.FieldIndex("ID_COBRANCA")).toLongLong();
        return r;
    }
    // Members are destroyed in reverse order of declaration: the window before the database, and
    // this directory last, after everything that may still write to it.
    QTemporaryDir pasta;
    int usuario = 0;
    std::unique_ptr<framework::teste::BancoSessao> banco;
    std::shared_ptr<framework::TExibidorTeste> exibidor;
    std::unique_ptr<TFrmCartaCobrancaManutencao> janela;
};

// Follows one letter through the editor: what it loads, a refused and an accepted confirmation,
// the stored row, the text of the stored PDF and the viewing of it.
TEST_F(CartasJanelaTest, AGenerationStoresOneLetterWithTheModelAndTheOverdueLines) {
    int previas = 0;
    std::shared_ptr<const platform::report::PreparedReport> paginas;
    // Stands in for the preview window. It counts the calls and keeps the pages, so the test can
    // check that the preview appears after "Yes" only.
    TFrmCartaCobrancaCadastro::DefinirPrevia(
        [&](int modelo, std::shared_ptr<const platform::report::PreparedReport> p) {
            ++previas;
            EXPECT_EQ(modelo, 1);
            paginas = std::move(p);
        });
    TFrmCartaCobrancaCadastro editor;
    editor.Iniciar();
    // Customer 8 has only a settled title and must not be offered. The checks below read the
    // customer selected here, so the test stops if the count is wrong.
    ASSERT_EQ(editor.cbxCliente->count(), 1) << "only customers with an open title";
    EXPECT_EQ(editor.cbxCliente->currentText(), "CLIENTE 7");
    EXPECT_EQ(editor.edObservacao->text(), "BOM PAGADOR");
    EXPECT_EQ(editor.pgCliente->tabText(0), "Contas a Receber Vencidos [ 1 ]")
        << "due today is not overdue; settled titles are not open";
    EXPECT_EQ(editor.qryCliReceber.Value("calcDIAS").toInt(), 10);
    // Interest of 2% a day over 10 days must raise the total above the principal; the exact amount
    // is not fixed here.
    EXPECT_GT(editor.qryCliReceber.Value("calc_VlrTotal").value<Currency>(), M("100"));
    EXPECT_TRUE(editor.btnCarta1->isEnabled());
    // Unchecking has to recalculate the rows already loaded: the same current row now reads 100
    // without a new call to Iniciar.
    editor.chkCartaComJuros->setChecked(false);
    EXPECT_EQ(editor.qryCliReceber.Value("calc_VlrTotal").value<Currency>(), M("100"))
        << "the principal without interest";

    // The answer is queued before the call because GerarCartaCobranca asks its question while it
    // runs.
    exibidor->ResponderDialogo(framework::mrNo);
    editor.GerarCartaCobranca(1);
    EXPECT_EQ(exibidor->Dialogos.last().Titulo, "Carta 1");
    EXPECT_EQ(exibidor->Dialogos.last().Mensagem,
              QString::fromUtf8("COBRADOR, confirma a geração da \"Carta 1\" para CLIENTE 7?"));
    EXPECT_EQ(Linhas("select count(*) from TB_COBRANCA"), 0) << "No writes nothing";
    EXPECT_EQ(previas, 0);

    exibidor->ResponderDialogo(framework::mrYes);
    editor.GerarCartaCobranca(1);
    // The queries below read "the" letter without a filter, which is only meaningful with exactly
    // one row, so the test stops here otherwise.
    ASSERT_EQ(Linhas("select count(*) from TB_COBRANCA"), 1);
    EXPECT_TRUE(editor.RegistrosIncluidos());
    EXPECT_EQ(previas, 1);
    ASSERT_TRUE(paginas);
    EXPECT_EQ(paginas->PageCount(), 1);
    EXPECT_EQ(editor.qryHistorico.RecordCount(), 1);
    EXPECT_EQ(editor.qryHistorico.Value("CARTA_TIPO").toString(), "CARTA 1");
    const qint64 carta = banco->Scalar("select ID_COBRANCA from TB_COBRANCA").toLongLong();
    EXPECT_EQ(Linhas("select TIPO_CARTA from TB_COBRANCA"), 1);
    // The text comes from the PDF stored in the database and not from the preview pages, so it
    // proves what was saved.
    const QString texto = TextoPDF(ExtrairPDFCarta(carta));
    const QDate vencimento = QDate::currentDate().addDays(-10);
    // Each piece is searched on its own, since the spacing and line breaks between pieces depend
    // on how pdftotext lays out the page. The customer's postal code is expected as stored,
    // 89204100, while the company's is masked.
    for (const QString& esperado :
         {QStringLiteral("CLIENTE 7"), QStringLiteral("RUA B, 5"), QStringLiteral("AMERICA"),
          QStringLiteral("JOINVILLE-SC - 89204100"),
          QStringLiteral("JOINVILLE, ") + QDate::currentDate().toString("dd/MM/yyyy"),
          QStringLiteral("Prezado Cliente,"),
          QString::fromUtf8("Na presente data, detectamos em nosso sistema a falta de pagamento "
                            "de uma(s) de suas"),
          QString::fromUtf8("prestações."), QStringLiteral("Vencida(s) desde:"),
          QStringLiteral("No valor de:"), QStringLiteral("Dias de Atraso:"),
          vencimento.toString("dd/MM/yyyy"), QStringLiteral("100,00"),
          QStringLiteral("Atenciosamente,"), QStringLiteral("MERCADO EXEMPLO LTDA"),
          QStringLiteral("RUA DAS FLORES, 100"), QStringLiteral("JOINVILLE - SC - 89.201-000")})
        EXPECT_TRUE(texto.contains(esperado)) << esperado << "\n" << texto;
    // That is the due date of settled title 3. No other date in customer 7's titles falls on that
    // day, so finding it could only mean that the settled title was printed.
    EXPECT_FALSE(texto.contains(QDate::currentDate().addDays(-20).toString("dd/MM/yyyy")))
        << "a settled title is not overdue";

    // The viewer shows the stored PDF from a temporary file removed afterwards.
    QString visto;
    bool existia = false;
    QByteArray conteudo;
    // The callback runs while the temporary file exists, so everything that needs the file is read
    // inside it and the results are kept in the variables above.
    VisualizarCartaCobranca(carta, [&](const QString& arquivo) {
        visto = arquivo;
        QFile f(arquivo);
        existia = f.exists();
        // Keeps just the read bits of group and others; the result must be empty.
        EXPECT_EQ(f.permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup),
                  QFileDevice::Permissions())
            << "owner only";
        f.open(QIODevice::ReadOnly);
        conteudo = f.readAll();
        TfrmPDFViewer viewer;
        EXPECT_TRUE(viewer.Carregar(arquivo));
        EXPECT_EQ(viewer.Paginas(), 1);
    });
    EXPECT_TRUE(existia);
    EXPECT_TRUE(conteudo.startsWith("%PDF"));
    EXPECT_FALSE(QFile::exists(visto)) << "removed after viewing";
}

// Saves through the double whose commit succeeds but reports an error, and checks that the editor
// then refuses to generate again, since a retry could store the same letter twice.
TEST_F(CartasJanelaTest, ALostCommitAnswerDisablesGenerating) {
    TFrmCartaCobrancaCadastro::DefinirGravacao(
        [] { return std::make_unique<GravacaoRespostaPerdida>(); });
    int previas = 0;
    TFrmCartaCobrancaCadastro::DefinirPrevia(
        [&](int, std::shared_ptr<const platform::report::PreparedReport>) { ++previas; });
    TFrmCartaCobrancaCadastro editor;
    editor.Iniciar();
    exibidor->ResponderDialogo(framework::mrYes);
    editor.GerarCartaCobranca(3);
    EXPECT_TRUE(editor.GravacaoIndeterminada());
    EXPECT_EQ(exibidor->Dialogos.last().Titulo, kTituloCartaCobranca);
    // Only the start of the message is compared; whatever follows it is left open.
    EXPECT_TRUE(exibidor->Dialogos.last().Mensagem.startsWith(
        QString::fromUtf8("Não foi possível confirmar a gravação da carta. Confira o histórico "
                          "antes de gerar outra via.")));
    EXPECT_EQ(previas, 0) << "no preview";
    // All three must be off, not just the model tried: any of them would store a further letter.
    for (QPushButton* b : {editor.btnCarta1, editor.btnCarta2, editor.btnCarta3})
        EXPECT_FALSE(b->isEnabled());
    // A direct call bypasses the disabled buttons. It uses another model than the first attempt
    // and queues no answer, so an unchanged number of dialogs shows that the method itself holds
    // the lock.
    const int dialogos = exibidor->Dialogos.size();
    editor.GerarCartaCobranca(1);
    EXPECT_EQ(exibidor->Dialogos.size(), dialogos) << "nothing more is asked";
    // One row proves both halves: the commit had really gone through, and the second call stored
    // nothing.
    EXPECT_EQ(Linhas("select count(*) from TB_COBRANCA"), 1) << "the list then shows it";
}

// Four letters cover the filters: one late today, one 40 days old, one cancelled and one plain
// active letter. The test then changes their state through the window, so the later steps depend
// on the earlier ones.
TEST_F(CartasJanelaTest, TheListOfTheLast30DaysTheCancellationAndTheFilterChecks) {
    const QDate hoje = QDate::currentDate();
    // Half a minute before midnight: an end date compared as midnight at the start of the day
    // would lose this letter.
    const qint64 hojeTarde = Carta(7, QDateTime(hoje, QTime(23, 59, 30)));
    // Outside the default 30 days but inside the 60 days set further down.
    const qint64 antiga = Carta(7, QDateTime(hoje.addDays(-40), QTime(10, 0)));
    const qint64 cancelada = Carta(8, QDateTime(hoje.addDays(-1), QTime(10, 0)), true);
    const qint64 outra = Carta(8, QDateTime(hoje.addDays(-2), QTime(10, 0)));
    AbrirLista();
    EXPECT_EQ(janela->windowTitle(), QString::fromUtf8("Cartas de Cobrança"));
    EXPECT_EQ(Cartas(), (QList<qint64>{hojeTarde, outra}))
        << "the active letters of the last 30 days, the end day whole";
    // The period counts today, so 30 days begin 29 days back.
    EXPECT_EQ(janela->edDe->Data(), hoje.addDays(-29));
    EXPECT_EQ(janela->cbSituacao->currentText(), "Ativas");

    // The first entry lifts the restriction on the situation; with the longer period all four
    // letters appear.
    janela->cbSituacao->setCurrentIndex(0);
    janela->edDe->DefinirData(hoje.addDays(-60));
    janela->AplicarFiltrosCartas();
    EXPECT_EQ(Cartas(), (QList<qint64>{hojeTarde, antiga, cancelada, outra}));
    janela->cbSituacao->setCurrentIndex(2);
    janela->AplicarFiltrosCartas();
    EXPECT_EQ(Cartas(), (QList<qint64>{cancelada}));
    janela->cbSituacao->setCurrentIndex(0);
    // Looks up the customer by its code and not by its position in the box.
    janela->cbCliente->setCurrentIndex(janela->cbCliente->findData(7));
    janela->AplicarFiltrosCartas();
    EXPECT_EQ(Cartas(), (QList<qint64>{hojeTarde, antiga}));
    // A start of tomorrow lies after the end date. The filter must refuse it and leave the rows of
    // the previous query in the list.
    janela->edDe->DefinirData(hoje.addDays(1));
    try {
        janela->AplicarFiltrosCartas();
        ADD_FAILURE() << "an inverted period passed";
    } catch (const framework::EArgumentException& e) {
        EXPECT_EQ(e.Mensagem(),
                  QString::fromUtf8("A data inicial deve ser anterior ou igual à data final."));
    }
    EXPECT_EQ(Cartas(), (QList<qint64>{hojeTarde, antiga})) << "the list as it was";

    // Cancellation: asked, then written; a letter cancelled elsewhere is refused.
    janela->LimparFiltrosCartas();
    // The customer filter has just been cleared. The next steps need the two letters of customer
    // 8, which that filter was hiding, and the cancelled one also needs this wider situation.
    janela->cbSituacao->setCurrentIndex(0);
    janela->edDe->DefinirData(hoje.addDays(-60));
    janela->AplicarFiltrosCartas();
    // Locate makes the row current, and AtualizarAcoes then sets the actions for it; the checks on
    // the actions depend on both calls in this order.
    ASSERT_TRUE(janela->Lista.Locate({"ID_COBRANCA"}, {cancelada}));
    janela->AtualizarAcoes();
    EXPECT_FALSE(janela->cad_Cancelar->isEnabled()) << "only an active letter";
    EXPECT_EQ(CorCartaCobranca(janela->Lista, janela->Lista.RecNo()), QColor(Qt::gray));
    // An invalid QColor means that the row gets no colour of its own.
    EXPECT_FALSE(
        CorCartaCobranca(janela->Lista, janela->Lista.Find({"ID_COBRANCA"}, {outra})).isValid());
    // The current row is still the cancelled letter: it can no longer be cancelled but can still
    // be viewed.
    EXPECT_TRUE(janela->cad_Visualizar->isEnabled());
    ASSERT_TRUE(janela->Lista.Locate({"ID_COBRANCA"}, {outra}));
    janela->AtualizarAcoes();
    ASSERT_TRUE(janela->cad_Cancelar->isEnabled());
    // Declining the question must leave CANC at 0; the same click is then repeated with an
    // acceptance.
    exibidor->ResponderDialogo(framework::mrCancel);
    janela->CancelarClick();
    EXPECT_EQ(exibidor->Dialogos.last().Titulo, "Cancelar carta");
    EXPECT_EQ(exibidor->Dialogos.last().Mensagem, "Deseja cancelar a carta selecionada?");
    EXPECT_EQ(banco->Scalar("select CANC from TB_COBRANCA where ID_COBRANCA = ?", {outra}).toInt(),
              0);
    exibidor->ResponderDialogo(framework::mrOk);
    janela->CancelarClick();
    EXPECT_EQ(banco->Scalar("select CANC from TB_COBRANCA where ID_COBRANCA = ?", {outra}).toInt(),
              1);
    // The cancellation also records who made it, here the user of the session.
    EXPECT_EQ(banco->Scalar("select CANC_USUARIO from TB_COBRANCA where ID_COBRANCA = ?", {outra})
                  .toInt(),
              usuario);
    // The actions are updated while the letter is still active and only then is it cancelled
    // behind the window's back. The window therefore works with an outdated row, and the refusal
    // has to come from the check made on cancelling.
    ASSERT_TRUE(janela->Lista.Locate({"ID_COBRANCA"}, {hojeTarde}));
    janela->AtualizarAcoes();
    CancelarCartaCobranca(usuario, hojeTarde);  // by another user meanwhile
    exibidor->ResponderDialogo(framework::mrOk);
    janela->cad_Cancelar->trigger();
    EXPECT_EQ(exibidor->Dialogos.last().Mensagem,
              QString::fromUtf8(
                  "A carta selecionada não está ativa. Atualize a lista e confira a situação."));

    // Viewing the current letter.
    QByteArray visto;
    // The file is read inside the callback because it is temporary. The lambda refers to a local
    // variable, and TearDown takes it out again.
    DefinirVisualizadorCartas([&](const QString& arquivo) {
        QFile f(arquivo);
        f.open(QIODevice::ReadOnly);
        visto = f.readAll();
    });
    janela->Cad_VisualizarClick();
    // The letter cancelled just above is still current; its bytes must come back exactly as Carta
    // stored them.
    EXPECT_EQ(visto, QByteArray("%PDF-1.4 teste"));

    // The editor embedded for the current row's customer, "Fechar" instead of save.
    janela->EditarClick();
    // The checks below go through this pointer, so the test stops if no editor was opened.
    ASSERT_TRUE(janela->Editor());
    EXPECT_FALSE(janela->Editor()->btConfirma->isVisible());
    EXPECT_EQ(janela->Editor()->btCancela->text(), "Fechar");
    // The current row is still today's letter, which belongs to customer 7.
    EXPECT_EQ(janela->Editor()->cbxCliente->currentText(), "CLIENTE 7");
    EXPECT_FALSE(janela->cad_Cancelar->isEnabled()) << "one editor at a time";
}

}  // namespace
}  // namespace finance
