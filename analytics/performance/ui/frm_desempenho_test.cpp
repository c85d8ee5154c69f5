// The sales performance windows and the sales indicators tab offscreen on a real database:
// the product window's curve, its product's days and hours and a day's hours; the sales
// window's months drilled into days and hours; the indicators' footers, refresh and period
// checks.
#include "analytics/performance/testing/vendas_desempenho_teste.h"
#include "analytics/performance/ui/filtro_meses_desempenho.h"
#include "analytics/performance/ui/frm_desempenho_produto.h"
#include "analytics/performance/ui/frm_desempenho_venda.h"
#include "analytics/performance/ui/frm_indicadores_vendas.h"
#include "analytics/performance/ui/grafico_desempenho.h"
#include "framework/messages/core/mensagem_control.h"
#include "framework/session/store/usuario.h"
#include "framework/testing/banco_sessao_teste.h"
#include "framework/testing/exibidor_teste.h"
#include "platform/ui/editor_data.h"
#include "platform/ui/grade_dados.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QBarSet>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

namespace analytics {
namespace {

// Shares one database among the tests of a suite and gives each test its own recorder of dialogs.
// The windows under test only read the sales, so the order of the tests does not matter.
class JanelasDesempenhoTest : public ::testing::Test {
protected:
    // Runs once per suite. The writer of sales needs the parameters of the database, so the
    // database comes first, and the sales must be in place before a window opens.
    static void SetUpTestSuite() {
        banco = std::make_unique<framework::teste::BancoSessao>();
        vendas = std::make_unique<teste::TVendasTeste>(banco->Params());
        dados = teste::GravarVendasDesempenho(*vendas);
    }
    // Reverse order of creation: the writer was built on the database's parameters and goes before
    // it.
    static void TearDownTestSuite() {
        vendas.reset();
        banco.reset();
    }
    // A new recorder for each test starts with an empty list of dialogs, so a message of one test
    // cannot satisfy or fail another.
    void SetUp() override {
        exibidor = std::make_shared<framework::TExibidorTeste>();
        framework::TMensagemControl::DefinirExibidor(exibidor);
    }
    void TearDown() override {
        framework::EncerrarUsuarioSessao();
        framework::TMensagemControl::DefinirExibidor(nullptr);
    }

    // Takes months from 1 to 12, as they are read in the tests, and converts them to list indexes.
    static void Meses(TFiltroMesesDesempenho* f, int mesIni, int anoIni, int mesFim, int anoFim) {
        f->cbxMesInicial->setCurrentIndex(mesIni - 1);
        f->edtAnoInicial->setValue(anoIni);
        f->cbxMesFinal->setCurrentIndex(mesFim - 1);
        f->edtAnoFinal->setValue(anoFim);
    }
    static QStringList Pontos(const TGraficoDesempenho* g) {
        QStringList r;
        for (const TValorGrafico& v : g->Valores())
            r << v.Rotulo + QLatin1Char('=') + QString::number(v.Valor, 'f', 2);
        return r;
    }
    // The window is activated explicitly because QApplication::focusWidget() gives a widget only
    // while the application has an active window; without it the focus checks would fail.
    template <class F>
    static void Mostrar(F& f) {
        f.resize(1366, 768);
        f.show();
        QApplication::setActiveWindow(&f);
        f.activateWindow();
    }
    // The texts of the dialogs shown (the failure dialog's details included).
    QStringList Falhas() const {
        // Collects the message of each dialog and, for structured ones, the details too, so a
        // failed check can print all that was shown.
        QStringList r;
        for (const auto& d : exibidor->Dialogos) {
            r << d.Mensagem;
            if (d.Estruturada)
                r << d.Estruturada->Detalhes;
        }
        return r;
    }
    // Whether the program's handler of unhandled exceptions showed the text.
    bool TratadoComo(const QString& texto) const {
        // Stricter than FalhouCom: the code must be the one of the exception handler and the
        // details must equal the text, so a plain message box with the same words does not count.
        for (const auto& d : exibidor->Dialogos)
            if (d.Estruturada && d.Estruturada->Codigo == QLatin1String("SISTEMA.EXCECAO") &&
                d.Estruturada->Detalhes == texto)
                return true;
        return false;
    }
    // A partial match in a message or its details, for checks that care about the rule named and
    // not about which dialog showed it.
    bool FalhouCom(const QString& texto) const {
        for (const QString& f : Falhas())
            if (f.contains(texto))
                return true;
        return false;
    }

    inline static std::unique_ptr<framework::teste::BancoSessao> banco;
    inline static std::unique_ptr<teste::TVendasTeste> vendas;
    inline static teste::TVendasDesempenho dados;
    std::shared_ptr<framework::TExibidorTeste> exibidor;
};

TEST_F(JanelasDesempenhoTest, ProductWindowRanksAndFollowsTheSelectedProduct) {
    TfrmDesempenhoProduto w;
    Mostrar(w);
    // Keyboard first: the start month, then Enter through the range to "Aplicar".
    EXPECT_EQ(QApplication::focusWidget(), w.Filtro->cbxMesInicial);
    // Return must move the focus on as Tab would, from the start month to the start year.
    QTest::keyClick(w.Filtro->cbxMesInicial, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), w.Filtro->edtAnoInicial);
    const QDate hoje = QDate::currentDate();
    EXPECT_EQ(w.Filtro->cbxMesInicial->currentIndex(), hoje.month() - 1);
    EXPECT_EQ(w.Filtro->edtAnoInicial->value(), hoje.year() - 1);
    EXPECT_EQ(w.Filtro->edtAnoFinal->value(), hoje.year());
    EXPECT_TRUE(w.rbValorAcumulado->isChecked());
    // No period was applied yet, so these are the short titles set by the call at the end of the
    // constructor.
    EXPECT_EQ(w.cvVendasPeriodoQuantidade->Titulo(), QString::fromUtf8("Vendas diárias"));
    EXPECT_EQ(w.cvVendaHoraGeral->Titulo(), QStringLiteral("Vendas por hora"));
    EXPECT_EQ(w.cvVendasDiaQuantidade->Titulo(), QStringLiteral("Vendas do dia"));

    Meses(w.Filtro, 2, 2024, 3, 2024);
    w.Filtro->btnAplicar->click();
    EXPECT_TRUE(exibidor->Dialogos.isEmpty()) << Falhas().join('\n').toStdString();
    EXPECT_EQ(w.DataInicial(), QDateTime(QDate(2024, 2, 1), QTime(0, 0)));
    // The stored end is the last millisecond of 31 March, so the whole day belongs to the period.
    EXPECT_EQ(w.DataFinal(), QDateTime(QDate(2024, 3, 31), QTime(23, 59, 59, 999)));
    auto* modelo = w.DBGrid->Modelo();
    ASSERT_EQ(modelo->rowCount(), 2);
    EXPECT_EQ(modelo->Texto(0, 2), QStringLiteral("CAFE 500G")) << "by value";
    EXPECT_EQ(modelo->Texto(0, 4), QStringLiteral("30,00"));
    // Coffee has 30,00 of 38,00 in all, and 30 / 38 is 78,95%.
    EXPECT_EQ(modelo->Texto(0, 5), QStringLiteral("78,95%"));
    EXPECT_EQ(w.cvVendasPeriodoQuantidade->Titulo(),
              QString::fromUtf8("Vendas diárias período de 01/02/2024 à 31/03/2024\nCAFE 500G"));
    EXPECT_EQ(w.cvVendaHoraGeral->Titulo(),
              QString::fromUtf8("Vendas por hora período de 01/02/2024 à 31/03/2024\nCAFE 500G"));
    EXPECT_EQ(Pontos(w.cvVendasPeriodoQuantidade), QStringList({"07/03/2024=3.00"}));
    EXPECT_EQ(Pontos(w.cvVendaHoraGeral), QStringList({"=2.00", "15=1.00"}))
        << "the coupons' pieces in one group without an hour";
    EXPECT_TRUE(w.cvVendasDiaQuantidade->Vazio());

    // Moving to the next product retitles and refills its charts.
    w.DBGrid->Visao()->setFocus();
    // A real key press, so the path from the grid's row signal to the charts is tested and not
    // just the method behind it.
    QTest::keyClick(w.DBGrid->Visao(), Qt::Key_Down);
    EXPECT_EQ(w.qryCurvaABC.Value("ABC_IDPRODUTO").toInt(), dados.Acucar);
    EXPECT_TRUE(w.cvVendasPeriodoQuantidade->Titulo().endsWith(QStringLiteral("\nACUCAR 1KG")));
    EXPECT_TRUE(w.cvVendaHoraGeral->Titulo().endsWith(QStringLiteral("\nACUCAR 1KG")));
    EXPECT_EQ(Pontos(w.cvVendasPeriodoQuantidade),
              QStringList({"10/02/2024=3.00", "20/03/2024=5.00"}));
    // Both sugar documents are coupons, 3 and 5 pieces, so all 8 fall in the group without an
    // hour.
    EXPECT_EQ(Pontos(w.cvVendaHoraGeral), QStringList({"=8.00"}));

    // A click on a day column fills that day's hours.
    ASSERT_NE(w.cvVendasPeriodoQuantidade->Colunas(), nullptr);
    // The signal of the bar set stands in for a mouse click. Index 1 is the second column,
    // 20/03/2024, whose coupon has 5 pieces.
    emit w.cvVendasPeriodoQuantidade->Colunas()->clicked(1);
    EXPECT_EQ(w.cvVendasDiaQuantidade->Titulo(),
              QStringLiteral("Venda para o dia: 20/03/2024\nACUCAR 1KG"));
    EXPECT_EQ(Pontos(w.cvVendasDiaQuantidade), QStringList({"=5.00"}));
    // Another row empties the day's chart again.
    QTest::keyClick(w.DBGrid->Visao(), Qt::Key_Up);
    // The day chart had the sugar's hours; leaving them under coffee would mix two products.
    EXPECT_TRUE(w.cvVendasDiaQuantidade->Vazio());
    EXPECT_EQ(w.cvVendasDiaQuantidade->Titulo(), QStringLiteral("Vendas do dia"));

    // "Quantidade vendida" ranks by quantity; the share then refers to quantity.
    w.rbQuantidadeVendida->setChecked(true);
    w.Filtro->btnAplicar->click();
    ASSERT_EQ(modelo->rowCount(), 2);
    EXPECT_EQ(modelo->Texto(0, 2), QStringLiteral("ACUCAR 1KG"));
    // Sugar has 8 of the 11 pieces, and 8 / 11 is 72,73%.
    EXPECT_EQ(modelo->Texto(0, 5), QStringLiteral("72,73%"));

    // A range without sales (an end before the start too) leaves everything empty, the focus
    // on the start year and the message to the program's handler.
    for (const auto& faixa :
         {std::array<int, 4>{1, 2030, 12, 2030}, std::array<int, 4>{6, 2024, 2, 2024}}) {
        // Emptied on each pass, or the message of the first range would satisfy the check of the
        // second.
        exibidor->Dialogos.clear();
        // The focus is moved away first; otherwise finding it on the start year afterwards would
        // prove little.
        w.Filtro->btnFechar->setFocus();
        Meses(w.Filtro, faixa[0], faixa[1], faixa[2], faixa[3]);
        w.Filtro->btnAplicar->click();
        EXPECT_TRUE(TratadoComo(QString::fromUtf8("Nenhum item encontrado no período informado.")))
            << Falhas().join('\n').toStdString();
        EXPECT_EQ(QApplication::focusWidget(), w.Filtro->edtAnoInicial);
        EXPECT_EQ(modelo->rowCount(), 0);
        EXPECT_TRUE(w.cvVendasPeriodoQuantidade->Vazio());
        EXPECT_TRUE(w.cvVendaHoraGeral->Vazio());
        // The titles lose their period too, so an empty chart does not claim a range.
        EXPECT_EQ(w.cvVendasPeriodoQuantidade->Titulo(), QString::fromUtf8("Vendas diárias"));
    }
}

TEST_F(JanelasDesempenhoTest, SalesWindowDrillsFromMonthsIntoDaysAndHours) {
    TfrmDesempenhoVenda w;
    Mostrar(w);
    EXPECT_EQ(QApplication::focusWidget(), w.Filtro->cbxMesInicial);
    // Before anything is applied only the hourly chart of 2000 to 2013.
    EXPECT_EQ(Pontos(w.cvAcumuladoDiarioGlobal), QStringList({"14=7.00"}));
    // The other three wait for the filter or for a click, so they must start empty.
    EXPECT_TRUE(w.cvAcumuladoPeriodo->Vazio());
    EXPECT_TRUE(w.cvAcumuladoMensal->Vazio());
    EXPECT_TRUE(w.cvAcumuladoDiario->Vazio());

    Meses(w.Filtro, 1, 2024, 12, 2024);
    w.Filtro->btnAplicar->click();
    EXPECT_TRUE(exibidor->Dialogos.isEmpty()) << Falhas().join('\n').toStdString();
    // All of 2024 has sales in two months: 3,00 in February and 10,00 + 20,00 + 5,00 in March.
    // Months without sales give no column.
    EXPECT_EQ(Pontos(w.cvAcumuladoPeriodo), QStringList({"2024/02=3.00", "2024/03=35.00"}));
    EXPECT_EQ(w.cvAcumuladoPeriodo->Titulo(),
              QString::fromUtf8("Acumulado de Vendas por mês\nPeríodo: 01/01/2024 à 31/12/2024"));
    EXPECT_EQ(w.cvAcumuladoDiarioGlobal->Titulo(),
              QString::fromUtf8("Acumulado de Vendas por hora\nPeríodo: 01/01/2024 à 31/12/2024"));
    // Applying the filter moves this chart from its starting range to the applied one: the 14h
    // column of 2005 is gone, and 9h adds 10,00 and 5,00 of two different days.
    EXPECT_EQ(Pontos(w.cvAcumuladoDiarioGlobal), QStringList({"9=15.00", "10=3.00", "15=20.00"}));
    EXPECT_TRUE(w.cvAcumuladoMensal->Vazio());
    EXPECT_EQ(w.cvAcumuladoMensal->Titulo(), QStringLiteral("Acumulado de vendas por dia"));

    // March 2024 drills into 1 to 31 March; the day's hours wait for a day.
    ASSERT_NE(w.cvAcumuladoPeriodo->Colunas(), nullptr);
    // Index 1 is the second column, March, since the months come in ascending order.
    emit w.cvAcumuladoPeriodo->Colunas()->clicked(1);
    EXPECT_EQ(w.cvAcumuladoMensal->Titulo(),
              QString::fromUtf8("Acumulado de Vendas por dia: março de 2024"));
    EXPECT_EQ(Pontos(w.cvAcumuladoMensal), QStringList({"07/03/2024=30.00", "20/03/2024=5.00"}));
    EXPECT_TRUE(w.cvAcumuladoDiario->Vazio());
    ASSERT_NE(w.cvAcumuladoMensal->Colunas(), nullptr);
    // Index 0 is 07/03/2024, the first day with sales and not the first of the month. Its 30,00
    // splits into the coupon at 9h and the sale at 15h.
    emit w.cvAcumuladoMensal->Colunas()->clicked(0);
    EXPECT_EQ(w.cvAcumuladoDiario->Titulo(),
              QStringLiteral("Acumulado de Vendas por hora: 07/03/2024"));
    EXPECT_EQ(Pontos(w.cvAcumuladoDiario), QStringList({"9=10.00", "15=20.00"}));
    // Another month empties the day's hours again.
    emit w.cvAcumuladoPeriodo->Colunas()->clicked(0);
    // February has a single coupon, on the 10th; the hours of 7 March must not stay beside it.
    EXPECT_EQ(Pontos(w.cvAcumuladoMensal), QStringList({"10/02/2024=3.00"}));
    EXPECT_TRUE(w.cvAcumuladoDiario->Vazio());

    w.Filtro->btnFechar->setFocus();
    Meses(w.Filtro, 1, 2030, 1, 2030);
    w.Filtro->btnAplicar->click();
    EXPECT_TRUE(TratadoComo(QString::fromUtf8("Nenhum item encontrado no período informado.")));
    EXPECT_EQ(QApplication::focusWidget(), w.Filtro->edtAnoInicial);
    EXPECT_TRUE(w.cvAcumuladoPeriodo->Vazio());
    // The hourly chart follows the applied range even when that is empty and does not return to
    // the one of 2000 to 2013.
    EXPECT_TRUE(w.cvAcumuladoDiarioGlobal->Vazio());
    EXPECT_EQ(w.cvAcumuladoPeriodo->Titulo(), QString::fromUtf8("Acumulado de vendas por mês"));
}

// Inherits the suite setup as well: GoogleTest runs it again for this suite, so these tests get a
// database of their own with the same sales.
class IndicadoresVendasTest : public JanelasDesempenhoTest {
protected:
    // Opens the tab through the framework's own entry point with default permissions. The caller
    // takes ownership of the returned window.
    static TfrmIndicadoresVendasManutencao* Abrir() {
        framework::TPermissoesCadastroSimples p;
        return framework::TfrmBasicaManutencao::AbrirJanela<TfrmIndicadoresVendasManutencao>(
            nullptr, p, true);
    }
    // Both dates are set before the click, so the period is judged as a pair. Null dates are
    // allowed, to test the refusal.
    static void Periodo(TfrmIndicadoresVendasManutencao* aba, const QDate& ini, const QDate& fim) {
        aba->edDataIni->DefinirData(ini);
        aba->edDataFim->DefinirData(fim);
        aba->btAplicarFiltros->click();
    }
    static void Buscar(TfrmIndicadoresVendasManutencao* aba, const QString& texto) {
        aba->edBusca->setText(texto);
        aba->btBusca->click();
    }
};

TEST_F(IndicadoresVendasTest, FootersRefreshAndPeriodChecks) {
    std::unique_ptr<TfrmIndicadoresVendasManutencao> aba(Abrir());
    // The unique_ptr owns the tab; if closing it also deleted it, the object would be destroyed
    // twice.
    aba->setAttribute(Qt::WA_DeleteOnClose, false);
    // Lets pending events run before the first checks, which expect the tab to have read its list
    // on being shown.
    QApplication::processEvents();
    const QDate hoje = QDate::currentDate();
    EXPECT_EQ(aba->Inicio(), hoje);
    EXPECT_EQ(aba->Fim(), hoje);
    EXPECT_TRUE(aba->Lista.Active()) << "read on show";
    auto* grade = aba->gridDados;
    // Without documents there is nothing to divide by, and the footer must show 0 and not an
    // error.
    EXPECT_EQ(grade->TextoRodape(7), QStringLiteral("0")) << "no sales";

    Periodo(aba.get(), QDate(2025, 3, 1), QDate(2025, 3, 7));
    EXPECT_TRUE(exibidor->Dialogos.isEmpty()) << Falhas().join('\n').toStdString();
    ASSERT_EQ(grade->Modelo()->rowCount(), 3);
    // Every seller: 11 documents, 27 pieces, 101,50.
    EXPECT_EQ(grade->TextoRodape(4), QStringLiteral("11"));
    EXPECT_EQ(grade->TextoRodape(5), QStringLiteral("27"));
    EXPECT_EQ(grade->TextoRodape(6), QStringLiteral("101,50"));
    // 27 pieces / 11 documents = 2,45, computed from the totals. Averaging the three sellers'
    // ratios would give 2,12, so this column differs from the next two.
    EXPECT_EQ(grade->TextoRodape(7), QStringLiteral("2,45"));
    // The averages of the sellers' ratios.
    EXPECT_EQ(grade->TextoRodape(8), QStringLiteral("6,62"));
    // (28,8333 + 10 + 2,5) / 3 = 13,78; the column before is (12,3571 + 5 + 2,5) / 3 = 6,62.
    EXPECT_EQ(grade->TextoRodape(9), QStringLiteral("13,78"));

    Buscar(aba.get(), QStringLiteral("ANA"));
    ASSERT_EQ(grade->Modelo()->rowCount(), 1);
    // The footer follows the rows left by the search: 20 / 7 = 2,86, not the 2,45 of the full
    // list.
    EXPECT_EQ(grade->TextoRodape(7), QStringLiteral("2,86")) << "7 sales, 20 pieces";
    EXPECT_EQ(grade->Modelo()->Texto(0, 6), QStringLiteral("86,50"));
    Buscar(aba.get(), QStringLiteral("BRUNO"));
    ASSERT_EQ(grade->Modelo()->rowCount(), 1);
    EXPECT_EQ(grade->TextoRodape(7), QStringLiteral("2,5")) << "2 sales, 5 pieces";
    // With one row the average and the sum are equal: Bruno's 10,00 in a single hour.
    EXPECT_EQ(grade->TextoRodape(10), QStringLiteral("10,00\n10,00")) << "average and sum";
    // An empty search brings the three sellers back, which the row counts below rely on.
    Buscar(aba.get(), QString());

    // "Atualizar" runs the period applied last, not the dates typed since.
    aba->edDataIni->DefinirData(QDate(2025, 1, 1));
    // The dates are typed but not applied. January 2025 has no sales, so a refresh that used them
    // would leave 0 rows and not 3.
    aba->edDataFim->DefinirData(QDate(2025, 1, 31));
    aba->cad_Atualizar->trigger();
    EXPECT_EQ(grade->Modelo()->rowCount(), 3);
    EXPECT_EQ(aba->Inicio(), QDate(2025, 3, 1));
    EXPECT_EQ(aba->Fim(), QDate(2025, 3, 7));

    // Refused periods keep the list; the message names the rule.
    const QString regra = QString::fromUtf8("Informe as duas datas em ordem crescente.");
    // Both dates missing, the start one day after the end, and only the start missing.
    const struct {
        QDate ini, fim;
    } recusados[] = {
        {QDate(), QDate()}, {QDate(2025, 3, 8), QDate(2025, 3, 7)}, {QDate(), QDate(2025, 3, 7)}};
    for (const auto& r : recusados) {
        exibidor->Dialogos.clear();
        // The refusal must come before anything is replaced: the rows and the applied start are
        // still those of March.
        Periodo(aba.get(), r.ini, r.fim);
        EXPECT_TRUE(FalhouCom(regra)) << r.ini.toString().toStdString();
        EXPECT_EQ(grade->Modelo()->rowCount(), 3);
        EXPECT_EQ(aba->Inicio(), QDate(2025, 3, 1));
    }
    // Called directly, the method throws instead of showing a dialog. This is also the case with
    // only the end missing.
    EXPECT_THROW(aba->ConsultarPeriodo(QDate(2025, 3, 7), QDate()), framework::EArgumentException);

    // Clearing the filters puts today in both dates.
    aba->edDataIni->DefinirData(QDate(2025, 3, 1));
    // Dates other than today are put in first, so the check cannot pass on values that were
    // already there.
    aba->edDataFim->DefinirData(QDate(2025, 3, 7));
    aba->btLimparFiltros->click();
    EXPECT_EQ(aba->edDataIni->Data(), hoje);
    EXPECT_EQ(aba->edDataFim->Data(), hoje);

    // A period without sales.
    Periodo(aba.get(), QDate(2025, 1, 1), QDate(2025, 1, 31));
    // An accepted period without sales empties the list, unlike a refused one, which keeps it.
    EXPECT_EQ(grade->Modelo()->rowCount(), 0);
    EXPECT_EQ(grade->TextoRodape(7), QStringLiteral("0"));
}
}  // namespace
}  // namespace analytics
