/*
 * Drives a report tab through opening from the menu, generating, paging, zooming, searching,
 * exporting and closing, using a small sales report built in memory. The tests set the fields of
 * the report class, call the tab's handlers or send it keys, then read its widgets, its preview
 * and the dialogs and prompts recorded in janelas_. Answers to a dialog or prompt are queued
 * before the call that opens it. No event loop runs here, so queued work and deferred deletions
 * happen only where a test processes them.
 */
#include "framework/forms/ui/frm_basica_relatorio_aba.h"

#include "framework/session/store/usuario.h"
#include "framework/shell/ui/janelas.h"
#include "framework/testing/banco_sessao_teste.h"
#include "framework/testing/servico_teste.h"
#include "platform/report/testing/test_app.h"
#include "platform/report/ui/report_preview.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

namespace framework {
namespace {

using platform::report::Band;
using platform::report::Element;
using platform::report::ReportDataset;

// A sales list: title with the period, one line per customer, "Página X de Y" at the foot.
class TfrmRelVendasTeste : public TfrmBasicaRelatorioAba {
    Q_OBJECT
public:
    explicit TfrmRelVendasTeste(QWidget* parent = nullptr) : TfrmBasicaRelatorioAba(parent) {
        // The base caption: the tests expect the instance number after it, in the form "Vendas ·
        // 1".
        setWindowTitle(QStringLiteral("Vendas"));
    }

    // These fields are read at each generation, so a test may change them between two calls of
    // GerarClick on the same tab.
    QDate Inicio = QDate(2026, 1, 1);
    QDate Fim = QDate(2026, 1, 31);
    // 120 rows of height 8 make 960 units of detail, enough for the three pages or more that the
    // navigation test needs.
    int Linhas = 120;
    // Makes PrepararRelatorio return false, a failure that arrives without an exception.
    bool SemPaginas = false;
    // Counts the calls of CriarRelatorio, including those that stop at a check, because it is
    // raised before the checks.
    int Criacoes = 0;
    // Runs inside the preparation, before the pages are made; left empty it is skipped.
    std::function<void()> AoPreparar;

protected:
    TRelatorioPtr CriarRelatorio() override {
        ++Criacoes;
        // Both checks come before anything is built, and the period goes first: a bad period is
        // reported ahead of an empty result.
        VerificarPeriodo(Inicio, Fim);
        VerificarRegistros(Linhas);
        auto r = std::make_shared<TRelatorio>();
        r->Definicao.name = QStringLiteral("Vendas");
        r->Definicao.title.height = 12;
        r->Definicao.title.Add(Element::Text(0, 0, 190, 10, QStringLiteral("Vendas [Periodo]")));
        platform::report::DataBand itens;
        // Must equal the name of the dataset created below, since the band gets its rows through
        // that name.
        itens.dataset = QStringLiteral("ITENS");
        itens.detail.height = 8;
        itens.detail.Add(Element::Text(0, 0, 120, 8, QStringLiteral("[NOME]")));
        // The band is copied into the list here, so it has to be complete by this line.
        r->Definicao.masters.push_back(itens);
        r->Definicao.pageFooter.height = 8;
        r->Definicao.pageFooter.Add(
            Element::Text(0, 0, 190, 8, QString::fromUtf8("Página [Page#] de [TotalPages#]")));
        auto ds = std::make_shared<ReportDataset>(QStringLiteral("ITENS"),
                                                  QStringList{QStringLiteral("NOME")});
        // Numbers are padded to four digits, so row 75 reads "CLIENTE 0075". The searches in the
        // tests count on this: a prefix such as "CLIENTE 011" picks rows 110 to 119.
        for (int i = 1; i <= Linhas; ++i) {
            ds->AppendRow({QStringLiteral("CLIENTE %1").arg(i, 4, 10, QLatin1Char('0'))});
        }
        r->Dados.Add(ds);
        // Fills [Periodo] in the title; with the default dates it reads "01/01/2026 a 31/01/2026".
        r->Dados.variables.insert(QStringLiteral("Periodo"), Inicio.toString("dd/MM/yyyy") + " a " +
                                                                 Fim.toString("dd/MM/yyyy"));
        return r;
    }
    bool PrepararRelatorio(TRelatorio& relatorio) override {
        // The hook runs before the forced failure is looked at, so a test can use both together.
        if (AoPreparar) {
            AoPreparar();
        }
        if (SemPaginas) {
            return false;
        }
        return TfrmBasicaRelatorioAba::PrepararRelatorio(relatorio);
    }
};

// A report without filters: generated as soon as it shows.
class TfrmRelSemFiltrosTeste : public TfrmRelVendasTeste {
    Q_OBJECT
public:
    using TfrmRelVendasTeste::TfrmRelVendasTeste;

protected:
    bool PossuiFiltros() const override { return false; }
};

class RelatorioAbaTest : public ServicoMensagensTest {
protected:
    void SetUp() override {
        ServicoMensagensTest::SetUp();
        // A fatal failure in SetUp keeps the test body from running, so no test goes on without a
        // folder to write to.
        ASSERT_TRUE(pasta_.isValid());
    }
    // The windows go first and the pending deferred deletions are flushed next, so that no widget
    // is left when the base fixture takes down what it set up.
    void TearDown() override {
        principal_.reset();
        delete solta_;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ServicoMensagensTest::TearDown();
    }
    // A tab outside any main window.
    TfrmRelVendasTeste* Solta() {
        // TearDown deletes only the tab stored last, so a test should call this once.
        solta_ = new TfrmRelVendasTeste();
        // Granted by hand, because this tab is not opened from the menu and so receives no
        // permission from there.
        solta_->SetPodeExportar(true);
        solta_->show();
        return solta_;
    }
    TfrmPrincipalAbas& Principal() {
        // Created on first use, so the tests with a loose tab run without a main window.
        if (!principal_) {
            principal_ = std::make_unique<TfrmPrincipalAbas>();
            principal_->show();
        }
        return *principal_;
    }
    static TPermissaoMenu Permissao(bool exportar) {
        TPermissaoMenu p;
        // Access is granted in both cases; only the right to write files varies.
        p.Acessar = true;
        p.GerarArquivo = exportar;
        return p;
    }
    QString Caminho(const QString& nome) const { return pasta_.filePath(nome); }
    // Joins title and message of each recorded dialog, to show in the failure output what the tab
    // complained about.
    QStringList Avisos() const {
        QStringList r;
        for (const auto& d : janelas_->Dialogos) {
            r << d.Titulo + ": " + d.Mensagem;
        }
        return r;
    }

    QTemporaryDir pasta_;
    std::unique_ptr<TfrmPrincipalAbas> principal_;
    // A guarded pointer: it turns null when a test closes the tab, and the delete in TearDown then
    // does nothing instead of freeing it twice.
    QPointer<TfrmRelVendasTeste> solta_;
};

// The parameter tells whether the user may write files.
class DireitoExportacao : public RelatorioAbaTest, public ::testing::WithParamInterface<bool> {};

TEST_P(DireitoExportacao, ExportNeedsTheRightAndPrintingDoesNot) {
    const bool exportar = GetParam();
    // The main window has to exist before the tab opens, as the tab is expected among its Abas.
    Principal();
    auto* aba =
        TfrmBasicaRelatorioAba::AbrirPeloMenu<TfrmRelVendasTeste>(nullptr, Permissao(exportar));
    ASSERT_NE(aba, nullptr);
    EXPECT_EQ(principal_->Abas(), QList<QWidget*>{aba});
    EXPECT_EQ(aba->PodeExportar(), exportar);
    // Nothing but generating before a preview exists.
    EXPECT_TRUE(aba->btGerar->isEnabled());
    for (QWidget* w : std::initializer_list<QWidget*>{aba->btImprimir, aba->btPDF, aba->btExcel,
                                                      aba->btPrimeira, aba->cbZoom}) {
        EXPECT_FALSE(w->isEnabled()) << qPrintable(w->objectName());
    }
    // Without a preview the export is refused even for a user who has the right.
    EXPECT_FALSE(aba->ExportarPDF(Caminho("antes.pdf")));

    aba->GerarClick();
    ASSERT_TRUE(janelas_->Dialogos.isEmpty()) << qPrintable(Avisos().join('\n'));
    EXPECT_TRUE(aba->btImprimir->isEnabled());
    EXPECT_EQ(aba->btPDF->isEnabled(), exportar);
    EXPECT_EQ(aba->btExcel->isEnabled(), exportar);
    // The result and the file on disk must agree: a refused export returns false and also leaves
    // no file behind.
    EXPECT_EQ(aba->ExportarPDF(Caminho("vendas.pdf")), exportar);
    EXPECT_EQ(QFile::exists(Caminho("vendas.pdf")), exportar);
    EXPECT_EQ(aba->ExportarExcel(Caminho("vendas.xlsx")), exportar);
    EXPECT_EQ(QFile::exists(Caminho("vendas.xlsx")), exportar);

    // Prints to a PDF file, so the pages can be counted without a printer. This part runs for both
    // parameter values and expects success in both, as printing does not depend on the export
    // right.
    QPrinter impressora(QPrinter::HighResolution);
    impressora.setOutputFormat(QPrinter::PdfFormat);
    impressora.setOutputFileName(Caminho("impressao.pdf"));
    EXPECT_TRUE(aba->Imprimir(impressora));
    EXPECT_EQ(platform::report::testing::PdfPageCount(Caminho("impressao.pdf")),
              aba->Previa->PageCount());
}

INSTANTIATE_TEST_SUITE_P(ComESemDireito, DireitoExportacao, ::testing::Bool());

TEST_F(RelatorioAbaTest, TheRightsOfTheUserComeFromTheDatabase) {
    teste::BancoSessao banco;
    const int codigo = banco.InserirUsuario("RELATOR", "x");
    // The first flag decides whether the tab opens and the last whether it may export.
    // btnRelEstoque has the last without the first, which shows that the export right alone does
    // not open the report.
    banco.Direito(codigo, "btnRelVendas", "S", "N", "N", "N", "N");
    banco.Direito(codigo, "btnRelCompras", "S", "N", "N", "N", "S");
    banco.Direito(codigo, "btnRelEstoque", "N", "S", "S", "S", "S");
    TUsuario usuario;
    // Keeps the layout file in the folder of the test database.
    usuario.SetArquivoLayout(banco.Pasta() + "/layout.ini");
    usuario.SetCodigo(codigo);
    Principal();
    auto* vendas =
        TfrmBasicaRelatorioAba::AbrirPeloMenu<TfrmRelVendasTeste>(nullptr, usuario, "btnRelVendas");
    ASSERT_NE(vendas, nullptr);
    EXPECT_FALSE(vendas->PodeExportar());
    // An inactive right or none at all opens nothing.
    EXPECT_EQ(TfrmBasicaRelatorioAba::AbrirPeloMenu<TfrmRelVendasTeste>(nullptr, usuario,
                                                                        "btnRelEstoque"),
              nullptr);
    EXPECT_EQ(
        TfrmBasicaRelatorioAba::AbrirPeloMenu<TfrmRelVendasTeste>(nullptr, usuario, "btnRelNada"),
        nullptr);
    // The two refused openings must not leave an empty tab behind.
    EXPECT_EQ(principal_->Abas().size(), 1);
    // A second tab of the class is offered: the user opens another.
    janelas_->ResponderDialogo(mrNo);
    auto* compras = TfrmBasicaRelatorioAba::AbrirPeloMenu<TfrmRelVendasTeste>(
        nullptr, usuario, "btnRelCompras", [](TfrmRelVendasTeste& aba) { aba.Linhas = 3; });
    ASSERT_NE(compras, nullptr);
    // Same user and same class as the first tab, yet with the export right: the right belongs to
    // the menu entry used, not to the class.
    EXPECT_TRUE(compras->PodeExportar());
    EXPECT_EQ(compras->Linhas, 3);
}

TEST_F(RelatorioAbaTest, ASecondTabIsOfferedNumberedAndTheLimitHolds) {
    Principal();
    auto abrir = [] {
        return TfrmBasicaRelatorioAba::AbrirPeloMenu<TfrmRelVendasTeste>(nullptr, Permissao(true));
    };
    // Guarded, so that the test can see below when the closed tab is really destroyed.
    QPointer<TfrmRelVendasTeste> primeira = abrir();
    ASSERT_TRUE(primeira);
    const QString legenda1 = primeira->windowTitle();
    EXPECT_TRUE(legenda1.startsWith(QString::fromUtf8("Vendas · "))) << qPrintable(legenda1);

    janelas_->ResponderDialogo(mrYes);  // use the open tab
    EXPECT_EQ(abrir(), nullptr);
    // The dialog was recorded although the call gave null: choosing the open tab also returns no
    // new one to the caller.
    ASSERT_EQ(janelas_->Dialogos.size(), 1);
    EXPECT_EQ(janelas_->Dialogos[0].Mensagem,
              QString::fromUtf8("A aba “%1” já está aberta.").arg(legenda1));
    // Cancelling looks the same to the caller as using the open tab: null, and still one tab.
    janelas_->ResponderDialogo(mrCancel);
    EXPECT_EQ(abrir(), nullptr);
    EXPECT_EQ(principal_->Abas().size(), 1);

    // Closed and opened again: the number goes on.
    const int numero = primeira->Instancia();
    EXPECT_GT(numero, 0);
    // Closing only schedules the deletion; the pointer clears after the flush on the next line.
    primeira->Fechar();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(primeira);
    auto* segunda = abrir();
    ASSERT_NE(segunda, nullptr);
    // If the closed tab was number 1, this one is 2: a number is not given out again when its tab
    // closes.
    EXPECT_EQ(segunda->Instancia(), numero + 1);
    EXPECT_NE(segunda->windowTitle(), legenda1);

    // Up to twelve work tabs; the thirteenth is refused with the limit message.
    for (int i = 0; i < 11; ++i) {
        principal_->AdicionarAba(new QWidget(principal_.get()));
    }
    // Empties the record so that the indexes below count from this attempt: 0 is the offer of
    // another tab, 1 the limit message.
    janelas_->Dialogos.clear();
    janelas_->ResponderDialogo(mrNo);  // another tab of the report...
    EXPECT_EQ(abrir(), nullptr);       // ...but the limit is reached
    ASSERT_EQ(janelas_->Dialogos.size(), 2);
    EXPECT_EQ(janelas_->Dialogos[1].Titulo, "Limite de abas abertas");
    // The report reopened above plus the 11 plain widgets make 12, and the refused attempt adds
    // none.
    EXPECT_EQ(principal_->QuantidadeAbasTrabalho(), 12);
}

// One generation attempt and the message it must end with; linhas matters only when both dates are
// valid.
struct CasoPeriodo {
    QDate inicio;
    QDate fim;
    int linhas;
    QString mensagem;
};

class PeriodoRelatorio : public RelatorioAbaTest,
                         public ::testing::WithParamInterface<CasoPeriodo> {};

TEST_P(PeriodoRelatorio, ThePeriodIsCheckedWithTheSharedMessages) {
    const CasoPeriodo& caso = GetParam();
    // MensagemPeriodo knows only the dates. In the case without records the period itself is
    // valid, so it must return an empty text while the dialog below still carries
    // kMsgNenhumRegistro.
    EXPECT_EQ(MensagemPeriodo(caso.inicio, caso.fim),
              caso.mensagem == kMsgNenhumRegistro ? QString() : caso.mensagem);
    auto* aba = Solta();
    aba->Inicio = caso.inicio;
    aba->Fim = caso.fim;
    aba->Linhas = caso.linhas;
    aba->GerarClick();
    ASSERT_EQ(janelas_->Dialogos.size(), 1);
    EXPECT_EQ(janelas_->Dialogos[0].Titulo, QString::fromUtf8("Relatório"));
    EXPECT_EQ(janelas_->Dialogos[0].Mensagem, caso.mensagem);
    // There was no earlier preview to fall back on, so the preview stays hidden and printing
    // disabled, while generating remains possible for another try.
    EXPECT_EQ(aba->lbEstado->text(), QString::fromUtf8("Prévia indisponível."));
    EXPECT_FALSE(aba->Previa->isVisibleTo(aba));
    EXPECT_TRUE(aba->btGerar->isEnabled());
    EXPECT_FALSE(aba->btImprimir->isEnabled());
}

// With both dates missing the start date is the one asked for. The inverted case misses by a
// single day, 1 February to 31 January.
INSTANTIATE_TEST_SUITE_P(
    Mensagens, PeriodoRelatorio,
    ::testing::Values(CasoPeriodo{QDate(), QDate(2026, 1, 31), 10, kMsgInformeDataInicial},
                      CasoPeriodo{QDate(), QDate(), 10, kMsgInformeDataInicial},
                      CasoPeriodo{QDate(2026, 1, 1), QDate(), 10, kMsgInformeDataFinal},
                      CasoPeriodo{QDate(2026, 2, 1), QDate(2026, 1, 31), 10, kMsgPeriodoInvertido},
                      CasoPeriodo{QDate(2026, 1, 1), QDate(2026, 1, 31), 0, kMsgNenhumRegistro}));

// Equal dates are the boundary: a period is inverted only when its end comes before its start.
TEST_F(RelatorioAbaTest, ASameDayPeriodIsValid) {
    EXPECT_TRUE(MensagemPeriodo(QDate(2026, 3, 5), QDate(2026, 3, 5)).isEmpty());
    EXPECT_NO_THROW(VerificarPeriodo(QDate(2026, 3, 5), QDate(2026, 3, 5)));
}

TEST_F(RelatorioAbaTest, GeneratingShowsThePagesAndTheToolbarMovesThroughThem) {
    auto* aba = Solta();
    aba->GerarClick();
    ASSERT_TRUE(janelas_->Dialogos.isEmpty()) << qPrintable(Avisos().join('\n'));
    ASSERT_TRUE(aba->Modelo() && aba->Modelo()->Preparado);
    const int paginas = aba->Modelo()->Preparado->PageCount();
    // With at least three pages, page 2 typed below is neither the first nor the last.
    ASSERT_GE(paginas, 3);
    EXPECT_EQ(aba->Previa->PageCount(), paginas);
    EXPECT_TRUE(aba->Previa->isVisibleTo(aba));
    EXPECT_FALSE(aba->lbEstado->isVisibleTo(aba));
    EXPECT_EQ(aba->edPagina->text(), "1");
    EXPECT_EQ(aba->lbPagina->text(), QStringLiteral("de %1").arg(paginas));
    // On the first page there is nothing to go back to; the last page, checked next, mirrors this
    // for the forward button.
    EXPECT_FALSE(aba->btAnterior->isEnabled());
    EXPECT_TRUE(aba->btProxima->isEnabled());

    aba->UltimaClick();
    EXPECT_EQ(aba->edPagina->text(), QString::number(paginas));
    EXPECT_FALSE(aba->btProxima->isEnabled());
    EXPECT_TRUE(aba->btPrimeira->isEnabled());
    // The text is set and the handler called directly, in place of typing and confirming in the
    // field.
    aba->edPagina->setText("2");
    aba->PaginaKeyDown();
    EXPECT_EQ(aba->Previa->CurrentPage(), 2);
    // A number past the end goes to the last page and the field is rewritten to match it.
    aba->edPagina->setText("999");
    aba->PaginaKeyDown();
    EXPECT_EQ(aba->edPagina->text(), QString::number(paginas));
    // Text that is not a number leaves the current page where it was.
    aba->edPagina->setText("abc");
    aba->PaginaKeyDown();
    EXPECT_EQ(aba->Previa->CurrentPage(), paginas);

    // Zoom typed, clamped, or left alone when it does not parse.
    aba->cbZoom->setEditText("80 %");
    aba->ZoomKeyPress();
    EXPECT_EQ(aba->Previa->ZoomPercent(), 80);
    // 1000 is cut to the ceiling of 500, and the box is rewritten to show the zoom in use.
    aba->cbZoom->setEditText("1000");
    aba->ZoomKeyPress();
    EXPECT_EQ(aba->Previa->ZoomPercent(), 500);
    EXPECT_EQ(aba->cbZoom->currentText(), "500%");
    aba->cbZoom->setEditText("abc");
    aba->ZoomKeyPress();
    EXPECT_EQ(aba->Previa->ZoomPercent(), 500);
    // Already at the ceiling, so enlarging changes nothing; reducing then goes one step of 25
    // down, from 500 to 475.
    aba->AmpliarZoomClick();
    EXPECT_EQ(aba->Previa->ZoomPercent(), 500);
    aba->ReduzirZoomClick();
    EXPECT_EQ(aba->Previa->ZoomPercent(), 475);
    // The name of a zoom mode is accepted as typed text too, here in lower case.
    aba->cbZoom->setEditText(QString::fromUtf8("página inteira"));
    aba->ZoomKeyPress();
    EXPECT_EQ(aba->Previa->Mode(), platform::report::ReportPreview::ZoomMode::WholePage);

    // Next result without a text asks for it; then goes on to the next occurrence.
    janelas_->DigitarEntrada("CLIENTE 01");
    aba->ProximoResultadoClick();
    ASSERT_EQ(janelas_->Entradas.size(), 1);
    ASSERT_TRUE(aba->Previa->LastSearchFound());
    // Copied, because the next search replaces the last hit. Among the 120 rows the text occurs in
    // CLIENTE 0100 to 0120, so there is a second occurrence to move on to.
    const auto primeiro = aba->Previa->LastHit();
    aba->ProximoResultadoClick();
    EXPECT_EQ(janelas_->Entradas.size(), 1);
    EXPECT_TRUE(aba->Previa->LastSearchFound());
    EXPECT_NE(aba->Previa->LastHit().item, primeiro.item);
}

TEST_F(RelatorioAbaTest, ThePdfHoldsEveryPageAndItsTexts) {
    auto* aba = Solta();
    // The last row becomes CLIENTE 0075; finding the first and the last row in the text shows that
    // the rows were not cut short.
    aba->Linhas = 75;
    aba->GerarClick();
    ASSERT_TRUE(janelas_->Dialogos.isEmpty()) << qPrintable(Avisos().join('\n'));
    const int paginas = aba->Previa->PageCount();
    ASSERT_GE(paginas, 2);
    const QString pdf = Caminho("vendas.pdf");
    ASSERT_TRUE(aba->ExportarPDF(pdf));
    EXPECT_EQ(platform::report::testing::PdfPageCount(pdf), paginas);
    const QString texto = platform::report::testing::PdfText(pdf);
    EXPECT_TRUE(texto.contains("Vendas 01/01/2026 a 31/01/2026"));
    EXPECT_TRUE(texto.contains("CLIENTE 0001"));
    EXPECT_TRUE(texto.contains("CLIENTE 0075"));
    // Both markers take the same number, so with 4 pages this looks for "Página 4 de 4", the foot
    // of the last page with its total filled in.
    EXPECT_TRUE(texto.contains(QString::fromUtf8("Página %1 de %1").arg(paginas)));
    // An unwritable path is a warning, not a success.
    EXPECT_FALSE(aba->ExportarPDF(Caminho("nao/existe/vendas.pdf")));
    ASSERT_EQ(janelas_->Dialogos.size(), 1);
    EXPECT_EQ(janelas_->Dialogos[0].Titulo, QString::fromUtf8("Exportação"));
}

TEST_F(RelatorioAbaTest, ClosingDuringTheGenerationCancelsItAndClosesAfterwards) {
    auto* aba = Solta();
    // Tells later whether the tab still exists, which the plain pointer cannot.
    QPointer<TfrmRelVendasTeste> guarda = aba;
    // Many rows, so that the preparation is still running when the queued close gets its turn.
    aba->Linhas = 5000;
    QString estadoDuranteFechamento;
    aba->AoPreparar = [aba, &estadoDuranteFechamento] {
        // A second click while it runs generates nothing more.
        aba->GerarClick();
        // The close arrives among the events processed while the report prepares.
        QMetaObject::invokeMethod(
            aba,
            [aba, &estadoDuranteFechamento] {
                // The tab must survive this call: the state is read from its label on the next
                // line.
                aba->close();
                estadoDuranteFechamento = aba->lbEstado->text();
            },
            Qt::QueuedConnection);
    };
    aba->GerarClick();
    // One creation only, so the click made inside the hook was ignored.
    EXPECT_EQ(aba->Criacoes, 1);
    EXPECT_TRUE(janelas_->Dialogos.isEmpty()) << qPrintable(Avisos().join('\n'));
    EXPECT_EQ(estadoDuranteFechamento, QString::fromUtf8("Cancelando relatório..."));
    // The tab still exists when GerarClick returns; destroying it earlier would pull the object
    // away from under its own running method.
    ASSERT_TRUE(guarda);
    EXPECT_FALSE(aba->Modelo()->Preparado);  // stopped before the end
    EXPECT_FALSE(aba->Executando());
    // The postponed close runs with the pending events, and the flush after it carries out the
    // deletion.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(guarda);
}

TEST_F(RelatorioAbaTest, AFailedRegenerationKeepsThePreviousPreview) {
    auto* aba = Solta();
    aba->GerarClick();
    const int paginas = aba->Previa->PageCount();
    ASSERT_GT(paginas, 0);
    // The second generation now fails by its return value, after a first one that succeeded.
    aba->SemPaginas = true;
    aba->GerarClick();
    ASSERT_EQ(janelas_->Dialogos.size(), 1);
    EXPECT_EQ(janelas_->Dialogos[0].Titulo, QString::fromUtf8("Relatório"));
    EXPECT_EQ(janelas_->Dialogos[0].Mensagem,
              QString::fromUtf8("Não foi possível preparar a prévia do relatório."));
    EXPECT_EQ(aba->lbEstado->text(), QString::fromUtf8("Falha na nova geração. Confira a prévia."));
    // The earlier pages stay in use after the failure: shown, printable and exportable.
    EXPECT_EQ(aba->Previa->PageCount(), paginas);
    EXPECT_TRUE(aba->btImprimir->isEnabled());
    EXPECT_TRUE(aba->ExportarPDF(Caminho("anterior.pdf")));
}

TEST_F(RelatorioAbaTest, AReportWithoutFiltersGeneratesWhenItShows) {
    // Not stored in the fixture, so the test has to close this tab itself at the end.
    auto* aba = new TfrmRelSemFiltrosTeste();
    QPointer<TfrmRelSemFiltrosTeste> guarda = aba;
    aba->show();
    // Showing only schedules the generation: the state text is visible at once, and the report is
    // created when the events are processed below.
    EXPECT_EQ(aba->lbEstado->text(), QString::fromUtf8("Preparando relatório..."));
    EXPECT_FALSE(aba->Lateral->isVisibleTo(aba));
    EXPECT_FALSE(aba->btFiltros->isVisibleTo(aba));
    QCoreApplication::processEvents();
    EXPECT_EQ(aba->Criacoes, 1);
    EXPECT_GT(aba->Previa->PageCount(), 0);
    // With no filters there is no panel to bring out, so toggling leaves it hidden.
    aba->AlternarFiltros();
    EXPECT_FALSE(aba->Lateral->isVisibleTo(aba));
    // Shown again: the instance keeps its number and nothing is generated again.
    const int numero = aba->Instancia();
    aba->hide();
    aba->show();
    QCoreApplication::processEvents();
    EXPECT_EQ(aba->Criacoes, 1);
    EXPECT_EQ(aba->Instancia(), numero);
    EXPECT_TRUE(aba->windowTitle().endsWith(QString::fromUtf8(" · %1").arg(numero)));
    aba->SairClick();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(guarda);
}

// The filter panel keeps its usual width for narrow filters and widens to filters wider than
// it, also when the many filters make it scroll up and down: it never scrolls sideways.
TEST_F(RelatorioAbaTest, TheFilterPanelWidensToItsFiltersAndNeverScrollsSideways) {
    TfrmRelVendasTeste* aba = Solta();
    aba->resize(1366, 700);
    auto* campos = new QVBoxLayout(aba->CamposFiltros);
    campos->setContentsMargins(0, 0, 0, 0);
    campos->addWidget(new QLineEdit(aba->CamposFiltros));
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::processEvents();
    }
    // The width with one narrow field, kept for comparison after the wide filter is gone.
    const int usual = aba->Lateral->width();
    EXPECT_EQ(usual, 218);
    // The layout requests travel up from the filters to the panel, one posted event a step.
    const auto semRolagemLateral = [aba] {
        for (int i = 0; i < 5; ++i) {
            QCoreApplication::processEvents();
        }
        QWidget* conteudo = aba->ConteudoFiltros->widget();
        // Two views of the same rule: no sideways bar, and a viewport no narrower than the
        // content's minimum, so nothing is cut off either.
        EXPECT_FALSE(aba->ConteudoFiltros->horizontalScrollBar()->isVisible());
        EXPECT_GE(aba->ConteudoFiltros->viewport()->width(), conteudo->minimumSizeHint().width());
    };
    semRolagemLateral();

    auto* largo = new QLineEdit(aba->CamposFiltros);
    largo->setMinimumWidth(300);
    campos->addWidget(largo);
    semRolagemLateral();
    // More than 300, because the panel must hold the field's minimum width plus what surrounds it.
    EXPECT_GT(aba->Lateral->width(), 300);

    // Enough fields to need the vertical bar, which may take width from the viewport; the panel
    // has to make up for it.
    for (int i = 0; i < 60; ++i) {
        campos->addWidget(new QLineEdit(aba->CamposFiltros));
    }
    semRolagemLateral();
    EXPECT_TRUE(aba->ConteudoFiltros->verticalScrollBar()->isVisible());

    delete largo;
    for (int i = 0; i < 60; ++i) {
        // Deleting a widget also takes its item out of the layout, so the last index falls from 60
        // to 1 over the loop and the first narrow field stays.
        delete campos->itemAt(campos->count() - 1)->widget();
    }
    semRolagemLateral();
    // The panel also shrinks back; widening is not permanent.
    EXPECT_EQ(aba->Lateral->width(), usual);
}

TEST_F(RelatorioAbaTest, CtrlFSearchesAndF3GoesToTheNextResult) {
    auto* aba = Solta();
    // Before a preview the keys do nothing.
    QTest::keyClick(aba, Qt::Key_F, Qt::ControlModifier);
    // No prompt was opened, so the shortcut stopped before asking for a text.
    EXPECT_TRUE(janelas_->Entradas.isEmpty());
    aba->GerarClick();
    // Matches ten rows, CLIENTE 0110 to 0119, so F3 has a next occurrence to find.
    janelas_->DigitarEntrada("CLIENTE 011");
    QTest::keyClick(aba, Qt::Key_F, Qt::ControlModifier);
    ASSERT_EQ(janelas_->Entradas.size(), 1);
    ASSERT_TRUE(aba->Previa->LastSearchFound());
    const auto primeiro = aba->Previa->LastHit();
    QTest::keyClick(aba, Qt::Key_F3);
    // F3 repeats the text already given; a second prompt would raise this count.
    EXPECT_EQ(janelas_->Entradas.size(), 1);
    EXPECT_NE(aba->Previa->LastHit().item, primeiro.item);
}

}  // namespace
}  // namespace framework

#include "frm_basica_relatorio_aba_test.moc"
