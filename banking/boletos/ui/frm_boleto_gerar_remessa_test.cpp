/*
 * Drives the remittance window the way a user does, by clicking its buttons, and then checks the
 * captured dialogs, the tab captions, the grids, the database rows and the files on disk. The path
 * under test is search, select, send to the selection, switch to the selection tab, register,
 * generate the file and print the slips; a step works on what the one before it left. One database
 * serves a whole suite, while the window, the data module and the folder are new for each test.
 * Registries that override the commit step simulate lost commits and stopped programs, and a last
 * fixture cuts a real server connection.
 */
#include "banking/boletos/ui/frm_boleto_gerar_remessa.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <memory>

#include "banking/bancobrasil/core/fx_banco_brasil.h"
#include "banking/boleto/core/fx_banco.h"
#include "banking/boleto/core/fx_boleto.h"
#include "banking/boleto_dm/core/salvar_remessa.h"
#include "banking/boleto_dm/ui/boleto_dm.h"
#include "banking/boletofc/ui/fx_boleto_fc_impressao.h"
#include "banking/boletos/store/remessas_boleto_firedac.h"
#include "banking/boletos/testing/apoio_boletos_teste.h"
#include "banking/boletos/ui/painel_pesquisa_boleto.h"
#include "banking/bradesco/core/fx_banco_bradesco.h"
#include "banking/sicredi/core/fx_banco_sicredi.h"
#include "framework/session/store/usuario.h"
#include "framework/testing/servico_teste.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/write_transaction.h"
#include "platform/report/testing/test_app.h"
#include "platform/ui/combo_colunas.h"
#include "platform/ui/editor_data.h"
#include "platform/ui/grade_dados.h"
#include "testsupport/banco_teste.h"
#include "testsupport/relay_tcp.h"

namespace banking {
namespace {

using platform::base::Currency;

// A registry whose commits fail: the outcome of every write is unknown.
class RemessasSemConfirmacao : public TRemessasBoletoFireDAC {
public:
    using TRemessasBoletoFireDAC::TRemessasBoletoFireDAC;

protected:
    // The base is not called, so nothing is committed through this step. The error surfaces where
    // the caller can no longer tell whether its write took effect, which is what drives the window
    // into its indeterminate state.
    void Confirmar(platform::db::WriteTransaction&) override {
        throw platform::base::EErro(QStringLiteral("conexão perdida"));
    }
};

// A registry that registers, then stops (as a killed program does) right before or right after
// the commit of a generation, its file written under the temporary name.
class RemessasQueParam : public TRemessasBoletoFireDAC {
public:
    // The base gets no connection definition and so uses the default one, which SetUpTestSuite
    // points at the suite's database.
    explicit RemessasQueParam(bool DepoisDoCommit) : depois_(DepoisDoCommit) {}

protected:
    // Tells the two writes apart by counting commits: the first is the registration, the second
    // the file generation. With depois_ false, call 1 commits and call 2 throws without
    // committing; with depois_ true, call 2 commits and then throws. Another commit made through
    // this registry before the generation would shift the count and stop the wrong step.
    void Confirmar(platform::db::WriteTransaction& t) override {
        if (++confirmacoes_ == 1 || depois_) {
            TRemessasBoletoFireDAC::Confirmar(t);
        }
        // Comes after the base commit, so in the depois_ case the database already holds the
        // generation when the caller sees the failure.
        if (confirmacoes_ > 1) {
            throw platform::base::EErro(QStringLiteral("parou"));
        }
    }

private:
    bool depois_;
    // Counts over the registry's whole life, so a window that has to be stopped at its generation
    // needs a new registry.
    int confirmacoes_ = 0;
};

// Customers 3 (a CPF) and 4 (an alphanumeric CNPJ) and their open receivables registered
// today: 101 of 100 with 30 already paid, 102 of 250; 103 registered 40 days ago.
class GerarRemessaJanela : public framework::ServicoMensagensTest {
protected:
    // The customers and receivables are written once here and the tests leave them alone. Dates
    // are relative to today because the window opens with a period that starts and ends today.
    static void SetUpTestSuite() {
        RegistrarLayoutBradesco();
        RegistrarLayoutBancoBrasil();
        RegistrarLayoutSicredi();
        banco_ = std::make_unique<testsupport::BancoTeste>();
        // Registers the database under the program's default connection name, so a window opened
        // without a registry of its own reaches the same data as the tests' direct SQL.
        testsupport::RegistrarDefinicao(framework::kDefinicaoConexao, banco_->Params());
        const QDate hoje = QDate::currentDate();
        Executar(QStringLiteral(
            "insert into TBEMPRESA (EMP_IDEMPRESA, EMP_RAZAOSOCIAL, EMP_CNPJCPF, EMP_CIDADE, "
            "EMP_UF, EMP_CEP) values (1, 'Mercearia Sao Joao Ltda', '11222333000181', 'Osasco', "
            "'SP', '06010000')"));
        // The document number is stored with its punctuation so that a test can prove the
        // selection holds the bare digits, 12345678909.
        Executar(
            QStringLiteral("insert into TBCLIENTE (CLI_IDCLIENTE, CLI_RAZAOSOCIAL, "
                           "CLI_CNPJCPF, CLI_ENDERECO, CLI_ENDCIDADE, CLI_ENDUF, CLI_ENDCEP) "
                           "values (3, 'Ana Tecidos', '123.456.789-09', 'Rua Um', 'Osasco', "
                           "'SP', '06010000')"));
        Executar(
            QStringLiteral("insert into TBCLIENTE (CLI_IDCLIENTE, CLI_RAZAOSOCIAL, "
                           "CLI_CNPJCPF, CLI_ENDERECO, CLI_ENDCIDADE, CLI_ENDUF, CLI_ENDCEP) "
                           "values (4, 'Bazar Alfa Ltda', '12.ABC.345/01DE-35', 'Av Dois', "
                           "'Barueri', 'SP', '06400000')"));
        Titulo(101, 3, 100, 30, QDateTime(hoje, QTime(8, 0)), hoje.addDays(10));
        Titulo(102, 4, 250, 0, QDateTime(hoje, QTime(9, 0)), hoje.addDays(20));
        // Falls outside the today-to-today period, so the default search finds two titles and not
        // three. Tests still use it as an existing title for remittances they write by SQL.
        Titulo(103, 3, 40, 0, QDateTime(hoje.addDays(-40), QTime(9, 0)), hoje.addDays(5));
    }
    static void TearDownTestSuite() { banco_.reset(); }
    // The window and the slip printing need a QApplication, so without one the test is skipped
    // before anything is built.
    void SetUp() override {
        if (!QApplication::instance()) {
            GTEST_SKIP() << "needs the QApplication of the window tests";
        }
        ServicoMensagensTest::SetUp();
        // Tests count on the first registration being number 1 and on titles 101 and 102 not being
        // marked as sent, so what the previous test registered has to go. The titles are deleted
        // before the remittances they refer to.
        Executar(QStringLiteral("delete from TBBOLETO_REMESSA_TITULOS"));
        Executar(QStringLiteral("delete from TBBOLETO_REMESSA"));
        Executar(QStringLiteral("delete from TB_CONFIG_BOLETO"));
        // A default configuration for most tests. Its row has a fixed ID, so a test that wants
        // another one deletes this row before calling Configurar again.
        Configurar(QStringLiteral("cobBradesco"), QStringLiteral("09"), QString());
        pdf_ = dir_.filePath(QStringLiteral("boletos.pdf"));
        teste::ImprimirBoletosEm(pdf_);
        boleto_ = std::make_unique<TBoleto>();
        teste::PrepararBoletoSemJanelas(*boleto_, dir_.path());
    }
    void TearDown() override {
        // The window goes first because it keeps a plain pointer to the data module and does not
        // own it.
        janela_.reset();
        boleto_.reset();
        // The printer factory is not owned by this fixture's members, so destroying them would not
        // undo it.
        DefinirCriarImpressoraBoleto(nullptr);
        ServicoMensagensTest::TearDown();
    }
    // Without a registry the window creates its default one. The new window is fully built before
    // the assignment destroys the old one, so a test that reopens the tab resets janela_ first;
    // otherwise both would exist while the opening recovery runs.
    void Abrir(std::unique_ptr<TRemessasBoletoFireDAC> repositorio = {}) {
        janela_ = std::make_unique<TfrmBoletoGerarRemessa>(nullptr, std::move(repositorio),
                                                           boleto_.get());
        // Records the number instead of opening the preview window, so a test can check which
        // remittance the report was asked for.
        janela_->AbrirRelatorio = [this](qint64 n) { relatorios_ << n; };
        janela_->resize(1366, 768);
    }

    static void Executar(const QString& sql, const QVariantList& valores = {}) {
        teste::ExecutarNoBanco(banco_->Params(), sql, valores);
    }
    // Opens its own connection for each read, so it sees committed data and not what the window's
    // registry may still hold in an open transaction.
    static QVariant Valor(const QString& sql) {
        platform::db::Connection c(banco_->Params());
        c.Open();
        return c.ExecScalar(sql);
    }
    // Inserts row 1, so the table must be empty. The bound values follow the column order, bank,
    // agreement, portfolio, folder, which differs from the parameter order: swapping convenio and
    // carteira in the list would still run but configure the wrong fields. The remittance folder
    // lies inside the test's temporary folder.
    void Configurar(const QString& banco, const QString& carteira, const QString& convenio) {
        Executar(QStringLiteral(
                     "insert into TB_CONFIG_BOLETO (ID, ID_BANCO, AGENCIA, AGENCIA_DIGITO, CONTA, "
                     "CONTA_DIGITO, CODIGO_CEDENTE, CONVENIO, CARTEIRA, ESPECIE, INSTRUCAO1, "
                     "INSTRUCAO2, MENSAGEM, PERCENTUAL_JUROS, PERCENTUAL_MULTA, DIR_ARQ_REMESSA, "
                     "LAYOUT_CNAB) values (1, ?, '0165', '02', '54321', '0', '12345', ?, ?, 'DM', "
                     "'06', '1', 'Obrigado', 2, 1, ?, 0)"),
                 {banco, convenio, carteira, dir_.filePath(QStringLiteral("remessas"))});
    }
    // Stores the full value and the paid amount side by side and leaves the subtraction to the
    // code under test: for 101 that is 100 and 30, from which the window must show 70. The issue
    // date is the day of the registration.
    static void Titulo(int codigo, int cliente, int valor, int amortizado,
                       const QDateTime& cadastro, const QDate& vencimento) {
        Executar(QStringLiteral("insert into TBCONTAR (REC_IDRECEBER, REC_IDCLIENTE, "
                                "REC_SITUACAO, REC_NUMDOCUMENTO, REC_DTCADASTRO, REC_DTEMISSAO, "
                                "REC_DTVENCIMENTO, REC_VALOR, REC_VALOR_AMORTIZADO) values (?, ?, "
                                "'A', ?, ?, ?, ?, ?, ?)"),
                 {codigo, cliente, QStringLiteral("NF %1").arg(codigo), cadastro, cadastro.date(),
                  vencimento, QVariant::fromValue(Currency::FromInt(valor)),
                  QVariant::fromValue(Currency::FromInt(amortizado))});
    }
    // Gives an empty text when no dialog was shown, so a failed expectation prints a difference
    // instead of reading past an empty list. Reading does not remove the dialog: a test that must
    // prove a new one appeared clears the list first.
    QString UltimaMensagem() const {
        return janelas_->Dialogos.isEmpty() ? QString() : janelas_->Dialogos.last().Mensagem;
    }
    QString UltimoTitulo() const {
        return janelas_->Dialogos.isEmpty() ? QString() : janelas_->Dialogos.last().Titulo;
    }
    // Selects the rows of the available titles with these codes.
    void Selecionar(const QList<qint64>& codigos) {
        // Works by dataset positions, which the grid then turns into selected rows. A code that
        // the last search did not find is passed over without an error, so the search must have
        // run with a period that includes it.
        platform::db::MemoryTable& d = janela_->Repositorio().Disponiveis();
        QVector<int> posicoes;
        for (int i = 0; i < d.RecordCount(); ++i) {
            if (codigos.contains(
                    d.ValueAt(i, d.FieldIndex(QStringLiteral("REC_IDRECEBER"))).toLongLong())) {
                posicoes << i;
            }
        }
        // Rows selected earlier would otherwise remain and be sent along with the wanted ones.
        janela_->gridTitulos->Visao()->clearSelection();
        janela_->gridTitulos->SelecionarPosicoes(posicoes);
    }
    // Registers 101 and 102 as a remittance through the buttons; its number.
    qint64 RegistrarDois() {
        // The order matters: the titles must be found before they can be selected, and pressing
        // "Gerar Remessa" on another tab merely switches to the selection tab. The result is the
        // remittance selected afterwards, so a failed registration in an empty registry gives 0;
        // callers compare it with 1.
        janela_->btProcuraClick();
        Selecionar({101, 102});
        janela_->btEnviarSelecionados->click();
        janela_->pgPaginas->setCurrentWidget(janela_->tsSelecionados);
        janela_->btGerarRemessa->click();
        return janela_->RemessaSelecionada();
    }
    // The tab caption carries the number of picked titles, so this checks the count as the user
    // sees it.
    QString TextoSelecionados() const {
        return janela_->pgPaginas->tabText(janela_->pgPaginas->indexOf(janela_->tsSelecionados));
    }

    // Static, so the tests of a suite share one database. BoletosRemessaTest inherits the suite
    // hooks as well: it fills a new database after the previous suite's teardown has released the
    // old one.
    inline static std::unique_ptr<testsupport::BancoTeste> banco_;
    // Declared before the data module and the window, so the folder is removed after both are
    // gone.
    QTemporaryDir dir_;
    QString pdf_;
    std::unique_ptr<TBoleto> boleto_;
    std::unique_ptr<TfrmBoletoGerarRemessa> janela_;
    QList<qint64> relatorios_;
};

TEST_F(GerarRemessaJanela, OpensOnTodayWithTheTitlesTabAndEveryActionOff) {
    Abrir();
    TPainelPesquisaBoleto* p = janela_->pnPesquisa;
    EXPECT_EQ(janela_->windowTitle(), QStringLiteral("Boleto - Gerar Remessa"));
    EXPECT_EQ(p->cbTipoData->currentIndex(), 0);
    EXPECT_EQ(p->edInicio->Data(), QDate::currentDate());
    EXPECT_EQ(p->edFim->Data(), QDate::currentDate());
    EXPECT_EQ(janela_->btCancela->text(), QStringLiteral("Fechar"));
    // The window has not been shown yet, so isVisible would be false for every child. isVisibleTo
    // answers whether the button would appear once its window does.
    EXPECT_FALSE(janela_->btConfirma->isVisibleTo(janela_.get()));
    const QList<QPushButton*> botoes{janela_->btRemessaImprimir,    janela_->btRemessaGerar,
                                     janela_->btBoletoImprimir,     janela_->btSelecionarTudo,
                                     janela_->btEnviarSelecionados, janela_->btGerarRemessa};
    QStringList textos;
    for (QPushButton* b : botoes) {
        EXPECT_FALSE(b->isEnabled()) << b->text().toStdString();
        // Joins caption and tooltip so that one list comparison covers both texts of the six
        // buttons and their order.
        textos << b->text() + QLatin1Char('|') + b->toolTip();
    }
    EXPECT_EQ(textos, (QStringList{"Relatório|Imprimir relatório", "Gerar Arquivo|Gerar arquivo",
                                   "Boletos|Imprimir boletos", "Selecionar tudo|Marcar tudo",
                                   "Enviar para Selcionados|Enviar selecionados",
                                   "Gerar Remessa|Gerar remessa"}));
    EXPECT_EQ(janela_->btGerarRemessa->statusTip(),
              QString::fromUtf8("Cria uma remessa com os títulos selecionados."));
    EXPECT_EQ(TextoSelecionados(), QStringLiteral("Selecionados (0)"));

    // Leaves another tab in front before the first show, so the later check proves that showing
    // the window brings the titles tab back.
    janela_->pgPaginas->setCurrentWidget(janela_->tsRemessas);
    janela_->show();
    // Keyboard focus depends on an active window, and the events posted by showing it must be
    // processed before the focus is read.
    QApplication::setActiveWindow(janela_.get());
    QCoreApplication::processEvents();
    EXPECT_EQ(janela_->pgPaginas->currentWidget(), janela_->tsTitulos);
    EXPECT_EQ(janela_->focusWidget(), p->cbTipoData);
    // Maps each button's corner into window coordinates and requires its whole rectangle to fit in
    // the size set by Abrir, so a button pushed past the edge by the layout is caught.
    const QRect tela(QPoint(0, 0), janela_->size());
    for (QPushButton* b : {janela_->btCancela, janela_->btSelecionarTudo,
                           janela_->btEnviarSelecionados, janela_->btGerarRemessa}) {
        EXPECT_TRUE(tela.contains(QRect(b->mapTo(janela_.get(), QPoint(0, 0)), b->size())))
            << b->text().toStdString();
    }
}

TEST_F(GerarRemessaJanela, SearchesWithItsCaptionAndRefusesAnEndBeforeTheStart) {
    Abrir();
    janela_->show();
    QApplication::setActiveWindow(janela_.get());
    const QDate hoje = QDate::currentDate();
    const QString dia = hoje.toString(QStringLiteral("dd/MM/yyyy"));
    janela_->pnPesquisa->btProcura->click();
    EXPECT_TRUE(janelas_->Dialogos.isEmpty()) << UltimaMensagem().toStdString();
    EXPECT_EQ(janela_->Repositorio().Disponiveis().RecordCount(), 2);
    // Both marks are %1 and one arg call replaces them together, since the period starts and ends
    // on the same day.
    EXPECT_EQ(janela_->pgPaginas->tabText(0),
              QStringLiteral("Período, Data de Cadastro entre %1 e %1").arg(dia));
    EXPECT_TRUE(janela_->btSelecionarTudo->isEnabled());
    EXPECT_TRUE(janela_->btEnviarSelecionados->isEnabled());
    // The open balance under "Valor R$": 100 less 30 paid.
    platform::ui::TModeloTabelaMemoria* m = janela_->gridTitulos->Modelo();
    EXPECT_EQ(m->data(m->index(0, 3)).toString(), QStringLiteral("70,00"));
    // Not sent: an inactive box.
    EXPECT_FALSE(m->flags(m->index(0, 4)) & Qt::ItemIsEnabled);

    platform::ui::TComboColunas* c = janela_->pnPesquisa->cbCliente;
    // Narrows the same period to one customer: of the two titles found before, 102 alone belongs
    // to this one. The caption must then name the customer as well.
    c->setCurrentIndex(c->findText(QStringLiteral("Bazar Alfa Ltda")));
    janela_->pnPesquisa->btProcura->click();
    EXPECT_EQ(janela_->Repositorio().Disponiveis().RecordCount(), 1);
    EXPECT_EQ(janela_->pgPaginas->tabText(0),
              QStringLiteral("Período, Data de Cadastro entre %1 e %1 Cliente \"Bazar Alfa Ltda\"")
                  .arg(dia));

    // The start stays at today while the end moves to yesterday. Focus is put on the end field
    // first, so finding it on the start field afterwards proves that the refusal moved it.
    janela_->pnPesquisa->edFim->DefinirData(hoje.addDays(-1));
    janela_->pnPesquisa->edFim->setFocus();
    janela_->pnPesquisa->btProcura->click();
    EXPECT_EQ(UltimaMensagem(),
              QString::fromUtf8("Data inicial deve ser menor ou igual à data final."));
    EXPECT_EQ(janela_->focusWidget(), janela_->pnPesquisa->edInicio);
}

TEST_F(GerarRemessaJanela, PicksTitlesOnceWithTheirOpenBalance) {
    Abrir();
    janela_->btProcuraClick();
    // Makes sure nothing is selected whatever the search left behind; with a selected row the
    // click would send it instead of asking for one.
    janela_->gridTitulos->Visao()->clearSelection();
    janela_->btEnviarSelecionados->click();
    EXPECT_EQ(UltimaMensagem(), QStringLiteral("Favor selecionar pelo menos 1 Registro!"));
    // The selection table may not be open before the first title is picked, so an inactive table
    // counts as empty and IsEmpty is asked of an active one alone.
    EXPECT_FALSE(janela_->cdsContaR().Active() && !janela_->cdsContaR().IsEmpty());

    janela_->btSelecionarTudo->click();
    EXPECT_EQ(janela_->gridTitulos->QuantidadeSelecionada(), 2);
    janela_->btEnviarSelecionados->click();
    EXPECT_EQ(UltimaMensagem(), QStringLiteral("Selecionado(s) 2 Registro(s)."));
    EXPECT_EQ(UltimoTitulo(), QStringLiteral("Registros"));
    EXPECT_EQ(TextoSelecionados(), QStringLiteral("Selecionados (2)"));
    EXPECT_EQ(janela_->gridSelecionados->TextoRodape(0), QStringLiteral("2"));
    // The footer sums the open balances, 70 + 250 = 320; with the full values it would read
    // 350,00.
    EXPECT_EQ(janela_->gridSelecionados->TextoRodape(3), QStringLiteral("320,00"));
    EXPECT_TRUE(janela_->btGerarRemessa->isEnabled());
    platform::db::MemoryTable& s = janela_->cdsContaR();
    // Locate moves the table to the record that the following Value calls read, hence the
    // assertion: without a match they would describe another title.
    ASSERT_TRUE(s.Locate({QStringLiteral("REC_IDRECEBER")}, {101}));
    EXPECT_EQ(s.Value(QStringLiteral("REC_VALOR")).value<Currency>(), Currency::FromInt(70));
    EXPECT_EQ(s.Value(QStringLiteral("CLI_CNPJCPF")).toString(), QStringLiteral("12345678909"));

    // The same title again: said and skipped, nothing else shown.
    janelas_->Dialogos.clear();
    // The dialog list was just cleared, so a size of exactly 1 shows that the duplicate warning is
    // not followed by a "0 selected" message.
    Selecionar({101});
    janela_->btEnviarSelecionados->click();
    ASSERT_EQ(janelas_->Dialogos.size(), 1);
    EXPECT_EQ(UltimaMensagem(), QStringLiteral("Título:101 já foi Selecionado!"));
    EXPECT_EQ(UltimoTitulo(), QStringLiteral("Já enviado"));
    EXPECT_EQ(janelas_->Dialogos.last().Tipo, framework::TTipoMensagem::tmAviso);
    EXPECT_EQ(TextoSelecionados(), QStringLiteral("Selecionados (2)"));
}

TEST_F(GerarRemessaJanela, RegistersAfterALookAtTheSelectionAndShowsTheNewRemittance) {
    Abrir();
    janela_->btProcuraClick();
    janela_->btSelecionarTudo->click();
    janela_->btEnviarSelecionados->click();
    // Pressed on the titles tab: only the selection tab.
    janela_->pgPaginas->setCurrentWidget(janela_->tsTitulos);
    janela_->btGerarRemessa->click();
    EXPECT_EQ(janela_->pgPaginas->currentWidget(), janela_->tsSelecionados);
    EXPECT_EQ(UltimaMensagem(),
              QString::fromUtf8("Favor conferir os títulos a serem enviados na remessa."));
    EXPECT_EQ(UltimoTitulo(), QString::fromUtf8("Atenção"));
    // The first press must not have registered anything; it merely brought the selection into
    // view.
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from TBBOLETO_REMESSA")).toInt(), 0);

    janela_->btGerarRemessa->click();
    EXPECT_EQ(UltimaMensagem(), QStringLiteral("Remessa gerada com sucesso!"));
    EXPECT_EQ(janela_->pgPaginas->currentWidget(), janela_->tsRemessas);
    EXPECT_EQ(janela_->RemessaSelecionada(), 1);
    EXPECT_EQ(TextoSelecionados(), QStringLiteral("Selecionados (0)"));
    EXPECT_FALSE(janela_->btGerarRemessa->isEnabled());
    EXPECT_FALSE(janela_->btSelecionarTudo->isEnabled());
    // A registered remittance can be checked and have its file generated at once, while its slips
    // wait until the file exists.
    EXPECT_TRUE(janela_->btRemessaImprimir->isEnabled());
    EXPECT_TRUE(janela_->btRemessaGerar->isEnabled());
    EXPECT_FALSE(janela_->btBoletoImprimir->isEnabled());
    // The remittance keeps the open balance as the title's value, 70 and not the original 100.
    EXPECT_EQ(Valor(QStringLiteral("select VALOR from TBBOLETO_REMESSA_TITULOS where ID_TITULO = "
                                   "101"))
                  .value<Currency>(),
              Currency::FromInt(70));
    janela_->btRemessaImprimir->click();
    EXPECT_EQ(relatorios_, QList<qint64>{1});

    // A title sent in a remittance cannot be picked again.
    janela_->btProcuraClick();
    platform::ui::TModeloTabelaMemoria* m = janela_->gridTitulos->Modelo();
    EXPECT_EQ(m->data(m->index(0, 4), Qt::CheckStateRole).toInt(), Qt::Checked);
    // A sent title is still listed by the search, now with its box checked, so the refusal has to
    // come when it is picked.
    Selecionar({102});
    janela_->btEnviarSelecionados->click();
    EXPECT_EQ(UltimaMensagem(), QStringLiteral("Título:102 já foi enviado em outra Remessa!"));
    EXPECT_EQ(UltimoTitulo(), QStringLiteral("Já Processado!"));
    EXPECT_EQ(TextoSelecionados(), QStringLiteral("Selecionados (0)"));
}

TEST_F(GerarRemessaJanela, AFailedRegistrationKeepsTheSelection) {
    Abrir();
    janela_->btProcuraClick();
    janela_->btSelecionarTudo->click();
    janela_->btEnviarSelecionados->click();
    // Removed after the titles were picked, so it is the registration itself that fails. The
    // outcome is known here, nothing was registered, and so the button stays enabled for another
    // try, unlike after an indeterminate commit.
    Executar(QStringLiteral("delete from TB_CONFIG_BOLETO"));
    janela_->pgPaginas->setCurrentWidget(janela_->tsSelecionados);
    janela_->btGerarRemessa->click();
    EXPECT_EQ(UltimaMensagem(), QStringLiteral("Configure o boleto antes de registrar a remessa."));
    EXPECT_EQ(TextoSelecionados(), QStringLiteral("Selecionados (2)"));
    EXPECT_TRUE(janela_->btGerarRemessa->isEnabled());
    EXPECT_EQ(janela_->RemessaSelecionada(), 0);
}

TEST_F(GerarRemessaJanela, TheFileIsGeneratedOnceAndItsRemittanceTurnsGreen) {
    Abrir();
    ASSERT_EQ(RegistrarDois(), 1);
    janela_->btRemessaGerar->click();
    const QString arquivo =
        Valor(QStringLiteral("select LOCAL_ARQUIVO from TBBOLETO_REMESSA")).toString();
    // A blank name means that the generation failed; the last dialog then says why.
    ASSERT_FALSE(arquivo.isEmpty()) << UltimaMensagem().toStdString();
    EXPECT_EQ(UltimaMensagem(), QStringLiteral("Arquivo de remessa gerado com sucesso.\r\n") +
                                    arquivo +
                                    QStringLiteral("\r\nEnvie o arquivo acima para o banco."));
    EXPECT_EQ(UltimoTitulo(), QStringLiteral("Remessa"));
    EXPECT_FALSE(janela_->btRemessaGerar->isEnabled());
    EXPECT_TRUE(janela_->btBoletoImprimir->isEnabled());
    EXPECT_TRUE(janela_->btRemessaImprimir->isEnabled());
    platform::ui::TModeloTabelaMemoria* m = janela_->gridRemessas->Modelo();
    EXPECT_EQ(m->data(m->index(0, 0), Qt::ForegroundRole).value<QColor>(), QColor(0, 0x80, 0));
    EXPECT_EQ(m->Texto(0, 3), QStringLiteral("2"));
    EXPECT_EQ(m->Texto(0, 4), QStringLiteral("320,00"));
    EXPECT_EQ(m->Texto(0, 5), QStringLiteral("Bradesco"));
    // The detail records carry the open balances.
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray conteudo = f.readAll();
    // Amounts are written in cents, padded with zeros to 13 digits: 70,00 becomes 7000 and then
    // 0000000007000, and 250,00 becomes 0000000025000.
    EXPECT_TRUE(conteudo.contains("0000000007000")) << conteudo.toStdString();
    EXPECT_TRUE(conteudo.contains("0000000025000"));
    // The registry refuses a second generation even when asked directly.
    try {
        // Calls the method directly because the button is already disabled. Called this way the
        // error reaches the caller instead of being shown in a dialog.
        janela_->GerarArquivoSelecionado();
        ADD_FAILURE() << "generated twice";
    } catch (const std::exception& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QStringLiteral("já foi gerado")))
            << e.what();
    }
}

// A generation stopped before its commit leaves no file once the screen opens again, and the
// remittance is generated then; one stopped after it gets its file written at the opening. Either
// way the folder ends with one file, under the name the remittance holds.
TEST_F(GerarRemessaJanela, TheNextOpeningPutsAStoppedGenerationRight) {
    const QString remessas = dir_.filePath(QStringLiteral("remessas"));
    // Reads the folder again on each call, and includes hidden files so that a leftover under a
    // hidden temporary name is counted too.
    const auto arquivos = [&] { return QDir(remessas).entryList(QDir::Files | QDir::Hidden); };
    for (const bool depois : {false, true}) {
        SCOPED_TRACE(depois ? "after the commit" : "before the commit");
        // SetUp runs once for both rounds, so the second round clears the rows and the folder
        // itself to get remittance 1 and an empty folder again.
        Executar(QStringLiteral("delete from TBBOLETO_REMESSA_TITULOS"));
        Executar(QStringLiteral("delete from TBBOLETO_REMESSA"));
        QDir(remessas).removeRecursively();
        Abrir(std::make_unique<RemessasQueParam>(depois));
        ASSERT_EQ(RegistrarDois(), 1);
        janela_->btRemessaGerar->click();
        // Both rounds stop at the same visible state, a single file under a temporary name; what
        // differs is whether the database already holds the final name.
        ASSERT_EQ(arquivos().size(), 1);
        EXPECT_TRUE(NomeTemporarioRemessa(arquivos().value(0)))
            << arquivos().value(0).toStdString();
        // Drops the window and its stopping registry, as the end of the program would, before a
        // normal one opens and runs the recovery.
        janela_.reset();

        Abrir();
        const QString local =
            Valor(QStringLiteral("select LOCAL_ARQUIVO from TBBOLETO_REMESSA")).toString();
        if (depois) {
            ASSERT_FALSE(local.isEmpty());
        } else {
            // Nothing was committed, so the leftover file belongs to no generation: the opening
            // removes it and the remittance can be generated normally.
            EXPECT_TRUE(local.trimmed().isEmpty());
            EXPECT_TRUE(arquivos().isEmpty());
            janela_->pgPaginas->setCurrentWidget(janela_->tsRemessas);
            janela_->btRemessaGerar->click();
        }
        const QString gerado =
            Valor(QStringLiteral("select LOCAL_ARQUIVO from TBBOLETO_REMESSA")).toString();
        // Compares the complete folder listing, so a leftover temporary file fails here just as a
        // wrong final name does.
        EXPECT_EQ(arquivos(), QStringList{QFileInfo(gerado).fileName()});
        QFile f(gerado);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray conteudo = f.readAll();
        // The file written by the recovery must hold the titles' amounts too, not merely exist
        // under the right name.
        EXPECT_TRUE(conteudo.contains("0000000007000")) << conteudo.toStdString();
        EXPECT_TRUE(conteudo.contains("0000000025000"));
        // Closes the window before the next round deletes the rows it is showing.
        janela_.reset();
    }
}

TEST_F(GerarRemessaJanela, ANumberBeyondTheComponentsRangeIsRefused) {
    // 2147483648 is one more than the largest signed 32-bit number, 2147483647. The database and
    // the window hold it in 64 bits, but the component that writes the file cannot take it;
    // converted blindly it would become another number.
    Executar(
        QStringLiteral("insert into TBBOLETO_REMESSA (ID_BOLETO_REMESSA, DATA, ID_BANCO, "
                       "CARTEIRA, ESPECIE) values (2147483648, current_timestamp, "
                       "'cobBradesco', '09', 'DM')"));
    Executar(
        QStringLiteral("insert into TBBOLETO_REMESSA_TITULOS (ID_BOLETO_REMESSA, ID_TITULO, "
                       "DT_VENCIMENTO, VALOR, CLI_RAZAOSOCIAL) values (2147483648, 103, "
                       "current_date, 40, 'Ana Tecidos')"));
    Abrir();
    ASSERT_EQ(janela_->RemessaSelecionada(), 2147483648LL);
    EXPECT_TRUE(janela_->btRemessaGerar->isEnabled());
    janela_->btRemessaGerar->click();
    EXPECT_EQ(UltimaMensagem(),
              QString::fromUtf8("Selecione uma remessa com número válido para o Fx."));
    // The refusal comes before the registry records a file, so the remittance keeps its null name.
    EXPECT_TRUE(Valor(QStringLiteral("select LOCAL_ARQUIVO from TBBOLETO_REMESSA")).isNull());
}

TEST_F(GerarRemessaJanela, AnIndeterminateOutcomeDisablesItsActionUntilTheTabIsReopened) {
    Abrir(std::make_unique<RemessasSemConfirmacao>());
    janela_->btProcuraClick();
    janela_->btSelecionarTudo->click();
    janela_->btEnviarSelecionados->click();
    janela_->pgPaginas->setCurrentWidget(janela_->tsSelecionados);
    janela_->btGerarRemessa->click();
    EXPECT_TRUE(
        UltimaMensagem().startsWith(QStringLiteral("Confira a remessa 1 antes de "
                                                   "registrar novamente.")))
        << UltimaMensagem().toStdString();
    // The selection still holds two titles, which would normally enable the button; the window's
    // indeterminate state overrides that.
    EXPECT_FALSE(janela_->btGerarRemessa->isEnabled());
    EXPECT_EQ(TextoSelecionados(), QStringLiteral("Selecionados (2)"));
    try {
        // The same state also guards the method, so a caller that bypasses the button cannot
        // register the titles a second time.
        janela_->RegistrarSelecionados(1, QStringLiteral("ANA"));
        ADD_FAILURE() << "registered again";
    } catch (const platform::base::EErro& e) {
        EXPECT_EQ(e.Mensagem(),
                  QString::fromUtf8("Confira a remessa gravada antes de registrar novamente."));
    }

    // A remittance registered elsewhere: its file's commit is lost as well.
    Executar(
        QStringLiteral("insert into TBBOLETO_REMESSA (ID_BOLETO_REMESSA, DATA, ID_BANCO, "
                       "CARTEIRA, ESPECIE) values (9, current_timestamp, 'cobBradesco', "
                       "'09', 'DM')"));
    // Written by SQL because this registry cannot commit one itself. The title is 103, which the
    // attempt above did not touch.
    Executar(
        QStringLiteral("insert into TBBOLETO_REMESSA_TITULOS (ID_BOLETO_REMESSA, ID_TITULO, "
                       "DT_VENCIMENTO, VALOR, CLI_RAZAOSOCIAL, CLI_CNPJCPF) values (9, 103, "
                       "current_date, 40, 'Ana Tecidos', '12345678909')"));
    // The indeterminate state lives in the window, so a new one is needed to reach the file
    // generation with its button enabled.
    janela_.reset();
    Abrir(std::make_unique<RemessasSemConfirmacao>());
    ASSERT_TRUE(
        janela_->Repositorio().Remessas().Locate({QStringLiteral("ID_BOLETO_REMESSA")}, {9}));
    // Locate moves the dataset; reloading the grid makes its selected row follow, and the buttons
    // with it.
    janela_->gridRemessas->Recarregar();
    ASSERT_EQ(janela_->RemessaSelecionada(), 9);
    ASSERT_TRUE(janela_->btRemessaGerar->isEnabled());
    janela_->btRemessaGerar->click();
    EXPECT_TRUE(UltimaMensagem().startsWith(QStringLiteral("Confira a remessa 9 e o arquivo")))
        << UltimaMensagem().toStdString();
    EXPECT_FALSE(janela_->btRemessaGerar->isEnabled());
    try {
        janela_->GerarArquivoSelecionado();
        ADD_FAILURE() << "generated again";
    } catch (const platform::base::EErro& e) {
        EXPECT_EQ(e.Mensagem(),
                  QString::fromUtf8("Confira o arquivo da remessa antes de gerar novamente."));
    }
    // Reopened, the tab offers it again.
    janela_.reset();
    Abrir();
    ASSERT_TRUE(
        janela_->Repositorio().Remessas().Locate({QStringLiteral("ID_BOLETO_REMESSA")}, {9}));
    janela_->gridRemessas->Recarregar();
    // The expected state is read from the database: generation is offered exactly while the
    // remittance has no file name. The check therefore holds whichever way the earlier attempt and
    // the recovery at this opening ended.
    EXPECT_EQ(janela_->btRemessaGerar->isEnabled(),
              Valor(QStringLiteral("select LOCAL_ARQUIVO from TBBOLETO_REMESSA where "
                                   "ID_BOLETO_REMESSA = 9"))
                  .toString()
                  .trimmed()
                  .isEmpty());
}

// The slips of a generated remittance print the title its file registered.
struct CasoBoletos {
    // The three texts go through Configurar into the bank, portfolio and agreement columns of the
    // configuration row.
    const char* banco;
    const char* carteira;
    const char* convenio;
    bool viradaDeAno;  // registered on 31 December, printed later
};

class BoletosRemessaTest : public GerarRemessaJanela,
                           public ::testing::WithParamInterface<CasoBoletos> {};

TEST_P(BoletosRemessaTest, TheSlipsBarcodeIsTheFilesTitle) {
    const CasoBoletos c = GetParam();
    Executar(QStringLiteral("delete from TB_CONFIG_BOLETO"));
    Configurar(QString::fromLatin1(c.banco), QString::fromLatin1(c.carteira),
               QString::fromLatin1(c.convenio));
    Abrir();
    const qint64 numero = RegistrarDois();
    ASSERT_EQ(numero, 1) << UltimaMensagem().toStdString();
    if (c.viradaDeAno) {
        // Moves the registration back across the year's end. The window has already loaded the old
        // date, so it is reopened to read the new one before generating.
        Executar(QStringLiteral("update TBBOLETO_REMESSA set DATA = '2025-12-31 23:50:00'"));
        janela_.reset();
        Abrir();
    }
    janela_->btRemessaGerar->click();
    ASSERT_TRUE(janela_->btBoletoImprimir->isEnabled()) << UltimaMensagem().toStdString();
    // What the layout built for the file's titles.
    TFxBoleto& fx = boleto_->fxBoleto();
    ASSERT_EQ(fx.ListadeBoletos.Count(), 2);
    QStringList linhas;
    // Collected before printing because the slips go through this same data module. Comparing the
    // typed line, which is built from the barcode, ties the printed slip to the title in the file.
    for (const auto& t : fx.ListadeBoletos) {
        linhas << fx.Banco().MontarLinhaDigitavel(fx.Banco().MontarCodigoBarras(*t), *t);
    }
    janelas_->Dialogos.clear();
    janela_->btBoletoImprimir->click();
    EXPECT_TRUE(janelas_->Dialogos.isEmpty()) << UltimaMensagem().toStdString();
    // One page for each of the two titles.
    ASSERT_EQ(platform::report::testing::PdfPageCount(pdf_), 2);
    const QString texto = platform::report::testing::PdfText(pdf_);
    for (const QString& l : linhas) {
        EXPECT_TRUE(texto.contains(l)) << l.toStdString() << "\n" << texto.toStdString();
    }
    EXPECT_TRUE(texto.contains(QString::fromUtf8("Espécie Doc."))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("R$")));
    // 2 % of 70 a month.
    EXPECT_TRUE(texto.contains(QString::fromUtf8("R$ 1,40 por mês"))) << texto.toStdString();
    if (c.viradaDeAno) {
        // The slip must show the registration date kept with the remittance, not the day it is
        // printed.
        EXPECT_TRUE(texto.contains(QStringLiteral("31/12/2025"))) << texto.toStdString();
    }
}

// Two layouts, of which the second also crosses the year's end.
INSTANTIATE_TEST_SUITE_P(Bancos, BoletosRemessaTest,
                         ::testing::Values(CasoBoletos{"cobBancoDoBrasil", "17", "1234567", false},
                                           CasoBoletos{"cobSicred", "1", "", true}));

// A registration whose commit is lost on the wire (the server behind a TCP relay that cuts the
// link at the commit): its outcome unknown, "Gerar Remessa" stays off.
class RemessasComRelay : public TRemessasBoletoFireDAC {
public:
    // Takes a connection definition so that its traffic passes through the relay. The relay is
    // held by reference and has to outlive the registry.
    RemessasComRelay(const QString& definicao, testsupport::RelayTcp& relay)
        : TRemessasBoletoFireDAC(definicao), relay_(relay) {}

protected:
    // Arms the relay just before the commit, so connecting, searching and inserting pass untouched
    // and the link is cut during the commit itself. Armed earlier, the failure would come before
    // the commit, where the outcome is not in doubt.
    void Confirmar(platform::db::WriteTransaction& t) override {
        relay_.Armar();
        TRemessasBoletoFireDAC::Confirmar(t);
    }

private:
    testsupport::RelayTcp& relay_;
};

// Does not share the other fixture's database, because the relay needs one reached over TCP.
class GerarRemessaServidor : public framework::ServicoMensagensTest {};

TEST_F(GerarRemessaServidor, ALostCommitThroughTheRelayDisablesRegistering) {
    if (!testsupport::BancoTeste::ServidorDisponivel()) {
        GTEST_SKIP() << "needs the Firebird server (BO_TEST_FB_*) to cut a TCP link";
    }
    if (!QApplication::instance()) {
        GTEST_SKIP() << "needs the QApplication of the window tests";
    }
    // Built inside the test after the skip checks, so nothing is created where no server is
    // available.
    testsupport::BancoTeste banco(testsupport::BancoTeste::Modo::Servidor);
    {
        platform::db::Connection c(banco.Params());
        c.Open();
        // Written straight to the server on a connection that is closed before the relay comes
        // into play.
        c.ExecSQL(
            QStringLiteral("insert into TB_CONFIG_BOLETO (ID, ID_BANCO, CARTEIRA, "
                           "LAYOUT_CNAB) values (1, 'cobBradesco', '09', 0)"));
        c.ExecSQL(
            QStringLiteral("insert into TBCLIENTE (CLI_IDCLIENTE, CLI_RAZAOSOCIAL) values "
                           "(3, 'Ana Tecidos')"));
        // Registered now, so the window's default period of today finds it.
        c.ExecSQL(
            QStringLiteral("insert into TBCONTAR (REC_IDRECEBER, REC_IDCLIENTE, "
                           "REC_SITUACAO, REC_DTCADASTRO, REC_DTVENCIMENTO, REC_VALOR) "
                           "values (101, 3, 'A', current_timestamp, current_date, 10)"));
    }
    testsupport::RelayTcp relay(banco.Params().port);
    platform::db::ConnectionParams via = banco.Params();
    // Changes the port alone in a copy of the parameters; banco's own still lead directly to the
    // server.
    via.port = relay.Porta();
    testsupport::RegistrarDefinicao(QStringLiteral("GerarRemessaRelay"), via);
    // Declared after the relay, so it is destroyed first and its registry never outlives the link
    // it uses. It gets no data module because the test stops at the registration.
    TfrmBoletoGerarRemessa janela(
        nullptr, std::make_unique<RemessasComRelay>(QStringLiteral("GerarRemessaRelay"), relay));
    janela.btProcuraClick();
    janela.btSelecionarTudo->click();
    janela.btEnviarSelecionados->click();
    janela.pgPaginas->setCurrentWidget(janela.tsSelecionados);
    janela.btGerarRemessa->click();
    // Asserts first because reading the last dialog of an empty list is not allowed.
    ASSERT_FALSE(janelas_->Dialogos.isEmpty());
    EXPECT_TRUE(janelas_->Dialogos.last().Mensagem.startsWith(
        QStringLiteral("Confira a remessa 1 antes de registrar novamente.")))
        << janelas_->Dialogos.last().Mensagem.toStdString();
    // Confirms that the link was really cut, so the message above comes from a lost commit and not
    // from some other failure.
    EXPECT_TRUE(relay.Cortou());
    EXPECT_FALSE(janela.btGerarRemessa->isEnabled());
}

}  // namespace
}  // namespace banking
