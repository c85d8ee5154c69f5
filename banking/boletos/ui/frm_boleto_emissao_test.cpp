/*
 * Drives the slip tab against a real test database and reads the results back from its table, its
 * widgets, the recorded messages and the printed PDF. The database and its rows are made once for
 * the suite and shared, while each test gets its own window, temporary folder and PDF path.
 * Because of that sharing, a test that changes a row has to put it back. Errors are checked by
 * clicking the buttons, since the message appears only on that path; searches mostly call the
 * method directly.
 */
#include "banking/boletos/ui/frm_boleto_emissao.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QPrinter>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <memory>

#include "banking/boleto_dm/ui/boleto_dm.h"
#include "banking/boletofc/ui/fx_boleto_fc_impressao.h"
#include "banking/boletos/testing/apoio_boletos_teste.h"
#include "banking/boletos/ui/painel_pesquisa_boleto.h"
#include "banking/testing/boleto_fc_teste.h"
#include "framework/testing/servico_teste.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/report/testing/test_app.h"
#include "platform/ui/combo_colunas.h"
#include "platform/ui/editor_data.h"
#include "platform/ui/grade_dados.h"
#include "testsupport/banco_teste.h"

namespace banking {
namespace {

using platform::base::Currency;

// One character longer than the 30 that the list and the slip keep, so a missing cut shows up.
const QString kNomeLongo = QStringLiteral("Distribuidora de Tecidos Aurora");  // 31

// Three customers and their receivables: 10 registered today late in the evening, 11
// registered 40 days ago, 12 of another customer due in a week, 13 settled. The value the tab
// charges is the face value plus 10 (a stand-in for the day's updated total).
class BoletoEmissaoJanela : public framework::ServicoMensagensTest {
protected:
    // The window takes no connection as an argument, so the test database is registered under the
    // definition name the framework uses.
    static void SetUpTestSuite() {
        banco_ = std::make_unique<testsupport::BancoTeste>();
        testsupport::RegistrarDefinicao(framework::kDefinicaoConexao, banco_->Params());
        const QDate hoje = QDate::currentDate();
        Executar(QStringLiteral(
            "insert into TBEMPRESA (EMP_IDEMPRESA, EMP_RAZAOSOCIAL, EMP_CNPJCPF, EMP_CIDADE, "
            "EMP_UF) values (1, 'Mercearia Sao Joao Ltda', '11222333000181', 'Osasco', 'SP')"));
        // The row must have ID 1: TheConfigurationsErrorReachesTheUser changes just this number
        // and the configuration then counts as not saved.
        Executar(QStringLiteral(
            "insert into TB_CONFIG_BOLETO (ID, ID_BANCO, AGENCIA, AGENCIA_DIGITO, CONTA, "
            "CONTA_DIGITO, CARTEIRA, PERCENTUAL_JUROS, PERCENTUAL_MULTA, LAYOUT_CNAB) "
            "values (1, 'cobBancoInter', '1234', '5', '98765', '0', '109', 0, 0, 0)"));
        Cliente(3, kNomeLongo, "11222333000181");
        Cliente(4, QStringLiteral("Bazar do Centro"), "12345678909");
        Cliente(5, QStringLiteral("Casa das Linhas"), "98765432100");
        // Ten minutes before midnight, so a filter that compared the end date as midnight at its
        // start would lose this title.
        Titulo(10, 3, "100", QDateTime(hoje, QTime(23, 50)), hoje.addDays(10));
        // Registered 40 days back, outside the default 30-day period, so it appears only when the
        // period is dropped.
        Titulo(11, 3, "200", QDateTime(hoje.addDays(-40), QTime(8, 0)), hoje.addDays(3));
        Titulo(12, 4, "300", QDateTime(hoje.addDays(-2), QTime(9, 0)), hoje.addDays(7));
        // Its registration date lies within the default period and its due date within the one
        // searched later, so the situation "L" alone has to keep it out.
        Titulo(13, 5, "400", QDateTime(hoje.addDays(-1), QTime(9, 0)), hoje.addDays(7), "L");
    }
    // Released here, at the end of the suite, rather than during the destruction of static
    // objects.
    static void TearDownTestSuite() { banco_.reset(); }
    void SetUp() override {
        if (!QApplication::instance()) {
            GTEST_SKIP() << "needs the QApplication of the window tests";
        }
        ServicoMensagensTest::SetUp();
        pdf_ = dir_.filePath(QStringLiteral("boletos.pdf"));
        teste::ImprimirBoletosEm(pdf_);
        // Stands for the caller's calculation: a face value of 100 is listed as 110 and one of 300
        // as 310, which tells the updated amount from the stored one.
        janela_ = std::make_unique<TfrmBoletoEmissao>([](const platform::db::Query& q) {
            return q.FieldByName(QStringLiteral("REC_VALOR")).AsCurrency() + Currency::FromInt(10);
        });
        // The preview creates its TBoleto inside btVisualizarClick, so this hook is the test's way
        // to reach it before it is configured.
        janela_->PrepararBoleto = [this](TBoleto& b) {
            teste::PrepararBoletoSemJanelas(b, dir_.path());
        };
        // A fixed size makes the check that the buttons lie within the window repeatable.
        janela_->resize(1366, 768);
    }
    void TearDown() override {
        // The window goes first, while the message service of the base fixture is still in place.
        janela_.reset();
        DefinirCriarImpressoraBoleto(nullptr);
        ServicoMensagensTest::TearDown();
    }

    static void Executar(const QString& sql, const QVariantList& valores = {}) {
        teste::ExecutarNoBanco(banco_->Params(), sql, valores);
    }
    static void Cliente(int codigo, const QString& nome, const char* documento) {
        Executar(QStringLiteral("insert into TBCLIENTE (CLI_IDCLIENTE, CLI_RAZAOSOCIAL, "
                                "CLI_CNPJCPF, CLI_ENDERECO, CLI_ENDCIDADE, CLI_ENDUF, CLI_ENDCEP) "
                                "values (?, ?, ?, 'Rua Um', 'Osasco', 'SP', '06010000')"),
                 {codigo, nome, QString::fromLatin1(documento)});
    }
    // The registration moment also supplies the issue date. The value must be text that
    // Currency::Parse accepts, because its result is dereferenced at once; the situation defaults
    // to "A", an open title.
    static void Titulo(int codigo, int cliente, const char* valor, const QDateTime& cadastro,
                       const QDate& vencimento, const char* situacao = "A") {
        Executar(QStringLiteral("insert into TBCONTAR (REC_IDRECEBER, REC_IDCLIENTE, "
                                "REC_SITUACAO, REC_NUMDOCUMENTO, REC_DTCADASTRO, REC_DTEMISSAO, "
                                "REC_DTVENCIMENTO, REC_VALOR) values (?, ?, ?, ?, ?, ?, ?, ?)"),
                 {codigo, cliente, QString::fromLatin1(situacao),
                  QStringLiteral("NF %1").arg(codigo), cadastro, cadastro.date(), vencimento,
                  QVariant::fromValue(*Currency::Parse(QString::fromLatin1(valor)))});
    }
    // Reads by position, which gives the codes in table order and leaves the current record where
    // it was.
    QList<qint64> Codigos() {
        QList<qint64> r;
        platform::db::MemoryTable& t = janela_->DBTitulos();
        for (int i = 0; i < t.RecordCount(); ++i) {
            r << t.ValueAt(i, t.FieldIndex(QStringLiteral("REC_IDRECEBER"))).toLongLong();
        }
        return r;
    }
    // Looks the customer up by the code kept under Qt::UserRole, since the list is ordered by name
    // and positions say nothing about codes. Code 0 finds the blank entry and so removes the
    // customer filter.
    void EscolherCliente(int codigo) {
        platform::ui::TComboColunas* c = janela_->pnPesquisa->cbCliente;
        for (int i = 0; i < c->count(); ++i) {
            if (c->model()->index(i, 0).data(Qt::UserRole).toInt() == codigo) {
                c->setCurrentIndex(i);
                return;
            }
        }
        ADD_FAILURE() << "no customer " << codigo;
    }
    // Ticks (or unticks) the row of the code as a click on its box does.
    void Marcar(qint64 codigo, bool marcado) {
        platform::ui::TModeloTabelaMemoria* m = janela_->gridTitulos->Modelo();
        for (int linha = 0; linha < m->rowCount(); ++linha) {
            // Column 1 shows the title code and column 0 holds the tick box, as the window defines
            // its columns.
            if (m->Texto(linha, 1) == QString::number(codigo)) {
                ASSERT_TRUE(m->setData(m->index(linha, 0), marcado ? Qt::Checked : Qt::Unchecked,
                                       Qt::CheckStateRole));
                return;
            }
        }
        ADD_FAILURE() << "no row " << codigo;
    }
    // Gives an empty text when no dialog was shown, so a missing message fails the comparison
    // instead of reading past the list.
    QString UltimaMensagem() const {
        return janelas_->Dialogos.isEmpty() ? QString() : janelas_->Dialogos.last().Mensagem;
    }

    inline static std::unique_ptr<testsupport::BancoTeste> banco_;
    teste_fc::BancoSlipRegistrado leiaute_;
    QTemporaryDir dir_;
    QString pdf_;
    std::unique_ptr<TfrmBoletoEmissao> janela_;
};

TEST_F(BoletoEmissaoJanela, OpensOnTheLastThirtyDaysWithTheButtonsInViewAndDisabled) {
    const QDate hoje = QDate::currentDate();
    TPainelPesquisaBoleto* p = janela_->pnPesquisa;
    EXPECT_EQ(janela_->windowTitle(), QString::fromUtf8("Emissão de Boletos"));
    EXPECT_EQ(p->cbTipoData->currentText(), QStringLiteral("Data de Cadastro"));
    EXPECT_EQ((QStringList{p->cbTipoData->itemText(0), p->cbTipoData->itemText(1),
                           p->cbTipoData->itemText(2)}),
              (QStringList{"Data de Cadastro", "Data de Emissao", "Data de Vencimento"}));
    EXPECT_EQ(p->edFim->Data(), hoje);
    // Both ends count: from 29 days ago up to and including today makes 30 days.
    EXPECT_EQ(p->edInicio->Data(), hoje.addDays(-29));
    EXPECT_EQ(janela_->pgTitulos->tabText(0), QStringLiteral("Cadastros..."));
    EXPECT_FALSE(janela_->btConfirma->isVisibleTo(janela_.get()));
    EXPECT_EQ(janela_->btCancela->text(), QStringLiteral("Fechar"));
    EXPECT_EQ(janela_->btCancela->toolTip(), QStringLiteral("Fechar (Esc)"));
    EXPECT_FALSE(janela_->btMarcaTudo->isEnabled());
    EXPECT_FALSE(janela_->btVisualizar->isEnabled());
    // The hint text is split at the "|": the part before it becomes the tooltip and the part after
    // it the status tip.
    EXPECT_EQ(janela_->btVisualizar->toolTip(), QStringLiteral("Visualizar boletos"));
    EXPECT_EQ(janela_->btVisualizar->statusTip(),
              QString::fromUtf8("Abre a prévia dos boletos selecionados."));
    EXPECT_EQ(p->btProcura->toolTip(), QStringLiteral("Consultar"));
    // The customers by name after the blank entry, the name shown.
    ASSERT_EQ(p->cbCliente->count(), 4);
    // By name the order is Bazar, Casa, Distribuidora, although the codes run 3, 4, 5. Customer 5
    // is listed too, though its only title is settled.
    EXPECT_EQ(p->cbCliente->itemText(1), QStringLiteral("Bazar do Centro"));
    EXPECT_EQ(p->cbCliente->itemText(3), kNomeLongo);

    janela_->show();
    QApplication::setActiveWindow(janela_.get());
    // Lets the show and activation events be delivered before the focus is looked at.
    QCoreApplication::processEvents();
    EXPECT_EQ(janela_->focusWidget(), p->cbCliente);
    // The keyboard walks the search in its order.
    QWidget* w = p->cbCliente;
    QStringList ordem;
    for (int i = 0; i < 5; ++i) {
        ordem << w->objectName();
        // Steps on past widgets the Tab key would not stop at: those without tab focus, hidden or
        // disabled ones, and Qt's internal children.
        do {
            w = w->nextInFocusChain();
        } while (!(w->focusPolicy() & Qt::TabFocus) || !w->isVisible() || !w->isEnabled() ||
                 w->objectName().startsWith(QLatin1String("qt_")));  // an editor's own parts
    }
    EXPECT_EQ(ordem, (QStringList{"cbCliente", "cbTipoData", "edInicio", "edFim", "btProcura"}));
    const QRect tela(QPoint(0, 0), janela_->size());
    for (QPushButton* b : {janela_->btCancela, janela_->btMarcaTudo, janela_->btVisualizar}) {
        // The button's rectangle is mapped to window coordinates first, since its own position is
        // relative to its parent panel.
        EXPECT_TRUE(tela.contains(QRect(b->mapTo(janela_.get(), QPoint(0, 0)), b->size())))
            << b->text().toStdString();
    }
}

TEST_F(BoletoEmissaoJanela, SearchesTheOpenTitlesByPeriodAndCustomerWithItsCaption) {
    const QDate hoje = QDate::currentDate();
    const QString periodo =
        QStringLiteral("%1 a %2").arg(hoje.addDays(-29).toString(QStringLiteral("dd/MM/yyyy")),
                                      hoje.toString(QStringLiteral("dd/MM/yyyy")));
    // The registration period takes the whole end day (10 at 23:50 today).
    janela_->btProcuraClick();
    // Title 11 is too old for the period and 13 is settled, which leaves 10 and 12.
    EXPECT_EQ(Codigos(), (QList<qint64>{10, 12}));
    EXPECT_EQ(janela_->pgTitulos->tabText(0),
              QStringLiteral("Títulos em aberto | Data de Cadastro de ") + periodo);
    EXPECT_TRUE(janela_->btMarcaTudo->isEnabled());
    EXPECT_TRUE(janela_->btVisualizar->isEnabled());

    EscolherCliente(3);
    janela_->btProcuraClick();
    // Title 11 belongs to the same customer but stays out because the period still applies.
    EXPECT_EQ(Codigos(), (QList<qint64>{10}));
    EXPECT_EQ(janela_->pgTitulos->tabText(0), QStringLiteral("Títulos em aberto | Data de "
                                                             "Cadastro de ") +
                                                  periodo + QStringLiteral(" | ") + kNomeLongo);

    // An empty end date drops the period whatever the start.
    janela_->pnPesquisa->edFim->Limpar();
    janela_->btProcuraClick();
    // With the end date gone, the 40-day-old title 11 joins 10, and the caption loses its period
    // part while keeping the customer.
    EXPECT_EQ(Codigos(), (QList<qint64>{10, 11}));
    EXPECT_EQ(janela_->pgTitulos->tabText(0), QStringLiteral("Títulos em aberto | ") + kNomeLongo);

    // The due-date kind by its position.
    EscolherCliente(0);
    janela_->pnPesquisa->cbTipoData->setCurrentIndex(2);
    janela_->pnPesquisa->edInicio->DefinirData(hoje.addDays(7));
    janela_->pnPesquisa->edFim->DefinirData(hoje.addDays(10));
    janela_->btProcuraClick();
    // The due dates are 7 days ahead for title 12 and 10 days ahead for title 10, exactly the two
    // ends of the period, so both ends are included. Title 11, due in 3 days, falls outside.
    EXPECT_EQ(Codigos(), (QList<qint64>{10, 12}));

    // No rows: the buttons go off again.
    janela_->pnPesquisa->edInicio->DefinirData(hoje.addDays(100));
    janela_->pnPesquisa->edFim->DefinirData(hoje.addDays(101));
    janela_->btProcuraClick();
    EXPECT_TRUE(Codigos().isEmpty());
    EXPECT_FALSE(janela_->btMarcaTudo->isEnabled());
    EXPECT_FALSE(janela_->btVisualizar->isEnabled());
}

TEST_F(BoletoEmissaoJanela, AnEndBeforeTheStartIsRefusedWithTheFocusOnTheStart) {
    janela_->show();
    QApplication::setActiveWindow(janela_.get());
    // The start stands at 29 days ago, so an end 30 days ago is earlier by a single day.
    janela_->pnPesquisa->edFim->DefinirData(QDate::currentDate().addDays(-30));
    // The focus is put on the end date first, so that finding it on the start later proves the
    // search moved it.
    janela_->pnPesquisa->edFim->setFocus();
    // A real click is needed: calling btProcuraClick directly would throw instead of showing the
    // message.
    janela_->pnPesquisa->btProcura->click();
    EXPECT_EQ(UltimaMensagem(),
              QString::fromUtf8("A data inicial deve ser menor ou igual à data final."));
    EXPECT_EQ(janela_->focusWidget(), janela_->pnPesquisa->edInicio);
    // The search is refused before the table is loaded; a closed table and an open empty one are
    // both accepted.
    EXPECT_FALSE(janela_->DBTitulos().Active() && !janela_->DBTitulos().IsEmpty());
}

TEST_F(BoletoEmissaoJanela, PreviewsTheTickedSlipsForTheUpdatedValueWithTheNameCut) {
    janela_->btProcuraClick();
    ASSERT_EQ(Codigos(), (QList<qint64>{10, 12}));
    platform::db::MemoryTable& t = janela_->DBTitulos();
    // Locate makes the row of title 10 the current record, which the Value calls below then read.
    ASSERT_TRUE(t.Locate({QStringLiteral("REC_IDRECEBER")}, {10}));
    EXPECT_EQ(t.Value(QStringLiteral("REC_CLIRAZAOSOCIAL")).toString(), kNomeLongo.left(30));
    EXPECT_EQ(t.Value(QStringLiteral("REC_CLICNPJCPF")).toString(), "11222333000181");
    // The receivable was inserted with the document number "NF 10"; the list carries "10".
    EXPECT_EQ(t.Value(QStringLiteral("REC_NUMDOCUMENTO")).toString(), "10");
    EXPECT_EQ(t.Value(QStringLiteral("REC_EMITE_BOLETO")).toString(), "N");
    // The stored 100 plus the 10 added by the function given to the window.
    EXPECT_EQ(t.Value(QStringLiteral("REC_VALOR")).value<Currency>(), Currency::FromInt(110));

    // Nothing ticked.
    janela_->btVisualizar->click();
    EXPECT_EQ(UltimaMensagem(),
              QString::fromUtf8("Selecione os títulos para visualizar os boletos."));
    // The refusal comes before the preview, so no file has been printed.
    EXPECT_FALSE(QFileInfo::exists(pdf_));

    // Everything, then one unticked: the other one's slip only.
    janela_->btMarcaTudo->click();
    // Asks the grid's model rather than the table, on the second row, so it covers the display as
    // well as the stored "S".
    EXPECT_EQ(janela_->gridTitulos->Modelo()
                  ->data(janela_->gridTitulos->Modelo()->index(1, 0), Qt::CheckStateRole)
                  .toInt(),
              Qt::Checked);
    Marcar(12, false);
    // The earlier refusal is cleared away, so that an empty list means this click raised no
    // message.
    janelas_->Dialogos.clear();
    janela_->btVisualizar->click();
    EXPECT_TRUE(janelas_->Dialogos.isEmpty()) << UltimaMensagem().toStdString();
    // One slip prints one page, so the page count tells how many titles were taken.
    ASSERT_EQ(platform::report::testing::PdfPageCount(pdf_), 1);
    QString texto = platform::report::testing::PdfText(pdf_);
    EXPECT_TRUE(texto.contains(kNomeLongo.left(30))) << texto.toStdString();
    EXPECT_FALSE(texto.contains(kNomeLongo)) << "the name is cut to 30";
    EXPECT_TRUE(texto.contains(QStringLiteral("110,00"))) << texto.toStdString();
    EXPECT_FALSE(texto.contains(QStringLiteral("Bazar do Centro")));

    // Both ticked: two slips in list order.
    QFile::remove(pdf_);
    Marcar(12, true);
    janela_->btVisualizar->click();
    ASSERT_EQ(platform::report::testing::PdfPageCount(pdf_), 2);
    texto = platform::report::testing::PdfText(pdf_);
    // Title 10 comes before 12 in the list, so its customer must come first in the printed text.
    EXPECT_LT(texto.indexOf(kNomeLongo.left(30)), texto.indexOf(QStringLiteral("Bazar do Centro")));
    EXPECT_TRUE(texto.contains(QStringLiteral("310,00"))) << texto.toStdString();
}

TEST_F(BoletoEmissaoJanela, TheConfigurationsErrorReachesTheUser) {
    janela_->btProcuraClick();
    janela_->btMarcaTudo->click();
    // Changed after the search and the ticking, so that the preview is the step that meets the
    // absent configuration.
    Executar(QStringLiteral("update TB_CONFIG_BOLETO set ID = 2"));
    janela_->btVisualizar->click();
    // Put back before anything is checked, because the other tests use the same database.
    Executar(QStringLiteral("update TB_CONFIG_BOLETO set ID = 1"));
    EXPECT_EQ(UltimaMensagem(),
              QString::fromUtf8("Confira o cadastro da empresa e a configuração de boleto. A "
                                "configuração de boleto ainda não foi salva em \"Configuração do "
                                "Boleto\"."));
    EXPECT_FALSE(QFileInfo::exists(pdf_));
}

}  // namespace
}  // namespace banking
