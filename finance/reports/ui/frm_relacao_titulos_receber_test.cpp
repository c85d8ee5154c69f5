// The receivables list report from fixtures on a real database: the filter checks, the amounts
// of open (interest on the balance, discount while its date holds), settled and cancelled
// titles, "Por Cliente" ignoring the other filters, one phone query per customer, the end day
// included; the totals received per day (a settled title without a receipt date, an amortised
// one); the layouts and the reversals report printed (pdftotext); the screen's format rules.
#include "finance/reports/ui/frm_relacao_titulos_receber.h"

#include "finance/banks/testing/banco_financeiro_teste.h"
#include "finance/receivables/core/calculos_titulo.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "platform/report/report_engine.h"
#include "platform/report/report_painter.h"
#include "platform/report/testing/test_app.h"
#include "platform/report/xlsx_export.h"
#include "platform/ui/editor_data.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace finance {
namespace {

using platform::base::Currency;

// Amounts are written as text with a dot for decimals. The result of Parse is dereferenced
// directly, so pass only literals that are valid amounts.
Currency M(const char* t) {
    return *Currency::Parse(QString::fromLatin1(t));
}

// Lays the report out, prints it to a PDF and reads the text back, so the assertions see what a
// printed page shows. The temporary folder is deleted on return, after PdfText has read the file.
QString Texto(const framework::TRelatorioPtr& r) {
    const platform::report::PreparedReport p =
        platform::report::PrepareReport(r->Definicao, r->Dados);
    QTemporaryDir pasta;
    const QString pdf = pasta.filePath("relatorio.pdf");
    platform::report::ExportPdf(p, pdf);
    return platform::report::testing::PdfText(pdf);
}

// The sheet columns ("D") of the numeric cells of the report's spreadsheet, by their value
// as written ("410").
QMultiMap<QString, QString> ColunasDosNumeros(const framework::TRelatorioPtr& r) {
    QTemporaryDir pasta;
    const QString xlsx = pasta.filePath("relatorio.xlsx");
    platform::report::ExportXlsx(platform::report::PrepareReport(r->Definicao, r->Dados), xlsx);
    // An .xlsx file is a zip archive; "unzip -p" writes the one sheet to standard output, so the
    // machine running the tests needs the unzip tool.
    const QString folha = platform::report::testing::RunTool(
        QStringLiteral("unzip"), {QStringLiteral("-p"), xlsx, "xl/worksheets/sheet1.xml"});
    // Captures the column letters, the remaining attributes and the value: <c r="D12"
    // s="3"><v>410</v> gives "D", ' s="3"' and "410".
    static const QRegularExpression celula(
        QStringLiteral(R"(<c r="([A-Z]+)\d+"([^>]*)><v>([^<]*)</v>)"));
    QMultiMap<QString, QString> colunas;
    for (auto it = celula.globalMatch(folha); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        // A cell with a t attribute is not a plain number; for shared text, <v> holds an index
        // into the string table. Without this check an index such as 70 could pass for an amount.
        if (!m.captured(2).contains(QStringLiteral("t=\"")))
            colunas.insert(m.captured(3), m.captured(1));
    }
    // Keyed by value, so values("410") lists the column of each numeric cell showing 410.
    // Comparing it with a one-element list also proves that the number occurs once.
    return colunas;
}

// Checks presence only, not order or position. EXPECT rather than ASSERT lets one run report each
// missing text, and fromUtf8 keeps the accented Portuguese literals intact.
void Contem(const QString& texto, std::initializer_list<const char*> esperados) {
    for (const char* e : esperados)
        EXPECT_TRUE(texto.contains(QString::fromUtf8(e))) << e << "\n" << qPrintable(texto);
}

// Gives each test its own database with six titles (40 to 45) of two customers, under a clock
// fixed at 31 March 2026. The expected amounts in the tests are derived from these rows, so a
// changed fixture value changes the sums too.
class RelacaoTitulosReceberTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Skipping here leaves banco null and the test body unrun. TearDown still runs, which is
        // why it must not touch the database.
        if (!QApplication::instance())
            GTEST_SKIP() << "needs the QApplication of the window tests";
        // Interest days and the validity of discounts depend on today. With the 31st fixed, a
        // title due on the 28th is three days late whenever the tests run.
        DefinirRelogioTitulos([] { return QDate(2026, 3, 31); });
        banco = std::make_unique<teste::BancoFinanceiro>();
        banco->Exec(
            "update or insert into TBEMPRESA (EMP_IDEMPRESA, EMP_RAZAOSOCIAL) values (1, "
            "'MERCADO EXEMPLO LTDA') matching (EMP_IDEMPRESA)");
        // The names sort against the codes (3 is BETA, 4 is ALFA), so an order by name can be told
        // from an order by code. The documents end in the code: customer 3 has 12345678903, which
        // the screen test types as its search key.
        for (int c : {3, 4})
            banco->Exec(
                "insert into TBCLIENTE (CLI_IDCLIENTE, CLI_RAZAOSOCIAL, CLI_CNPJCPF, CLI_TPPESSOA, "
                "CLI_INDIE, CLI_ENDUF, CLI_ESTCIVIL, CLI_SITUACAO, CLI_PRODUTORRURAL, "
                "CLI_FILIAR_CLUBE_TIRO, CLI_SINCRONIZADO, CLI_ENDCIDADE) values (?, ?, ?, 'F', "
                "'9', 'SP', 'S', 'A', 'N', 'N', 'S', ?)",
                {c, c == 3 ? QStringLiteral("BETA") : QStringLiteral("ALFA"),
                 QStringLiteral("1234567890%1").arg(c),
                 c == 3 ? QStringLiteral("SANTOS") : QStringLiteral("SAO PAULO")});
        banco->Exec(
            "update or insert into TBTIPOFONE (TPF_IDTIPOFONE, TPF_DESCRICAO) values ('C', "
            "'CELULAR') matching (TPF_IDTIPOFONE)");
        // Both phones belong to customer 3. Customer 4 stays without one to cover the empty phone
        // list.
        for (const char* fone : {"13999990000", "1333330000"})
            banco->Exec(
                "insert into TBCLIFONE (CLIF_IDCLIENTE, CLIF_FONE, CLIF_TIPO) values (3, ?, 'C')",
                {QString::fromLatin1(fone)});
        // Titulo() writes nature 31 as a constant, so this row has to carry that code.
        banco->Exec(
            "insert into TBNATLANCAMENTO (NTL_IDNATLANCAMENTO, NTL_DESCRICAO, NTL_TIPO, "
            "NTL_TIPO_DESPESA) values (31, 'VENDAS', 'C', 'V')");
        // 40 open, due on the 28th, 1% a day, 20 amortised, discount date past; 41 open, due
        // today with 5.00 of discount until today; 42 settled (5.00 interest, 2.00 discount,
        // 10.00 remaining), received on the 30th; 43 cancelled; 44 of customer 4, reversed,
        // registered at 23:00 of the 31st; 45 settled without a receipt date.
        Titulo(40, 3, "A", "100", "20", "P", "1", "0", "2026-03-28", "2026-03-01", "0");
        Titulo(41, 3, "A", "50", "0", "V", "0", "5", "2026-03-31", "2026-03-31", "0");
        Titulo(42, 3, "L", "100", "0", "V", "5", "2", "2026-03-20", {}, "10", "2026-03-30");
        Titulo(43, 3, "C", "70", "0", "V", "5", "0", "2026-03-10", {}, "0");
        Titulo(44, 4, "A", "30", "0", "V", "0", "0", "2026-04-10", {}, "0");
        // The last {} is a null pointer, stored as a null receipt date, while the "L" still gives
        // the title a settlement date. That makes it 45.00 (60 - 15) settled on the 30th with no
        // day of receipt.
        Titulo(45, 4, "L", "60", "15", "V", "0", "0", "2026-03-20", {}, "0", {});
        // Titulo() registers titles on 1 March at 09:00 and leaves the reversal date out, so title
        // 44 gets both values afterwards.
        banco->Exec(
            "update TBCONTAR set REC_DTESTORNO = '2026-03-31 10:00', REC_DTCADASTRO = "
            "'2026-03-31 23:00' where REC_IDRECEBER = 44");
    }
    // The clock is set outside the fixture and would otherwise stay fixed for tests that run later
    // in the same process.
    void TearDown() override { DefinirRelogioTitulos({}); }
    // Inserts one title of nature 31, instalment 1 of 2, issued on 1 March. Amounts are text for
    // M(), and a null validadeDesconto or recebimento becomes a database null. The values bind by
    // position, so a new column needs its placeholder and its value at the same place in both
    // lists.
    void Titulo(int codigo, int cliente, const char* situacao, const char* valor,
                const char* amortizado, const char* juro, const char* taxa, const char* desconto,
                const char* vencimento, const char* validadeDesconto, const char* restante,
                const char* recebimento = nullptr) {
        // The settlement date follows from the situation: "L" gives 30 March at 15:00, others give
        // null. The receipt date is a separate argument so that the two can differ.
        const bool liquidado = situacao[0] == 'L';
        banco->Exec(
            "insert into TBCONTAR (REC_IDRECEBER, REC_IDCLIENTE, REC_IDNATLANCAMENTO, "
            "REC_SITUACAO, REC_HISTORICO, REC_NUMDOCUMENTO, REC_DTEMISSAO, REC_DTVENCIMENTO, "
            "REC_VALOR, REC_VALOR_AMORTIZADO, REC_TPJURO, REC_TPTAXAJURO, REC_VLRJURO, "
            "REC_TPDESCONTO, REC_VLRDESCONTO, REC_DTVENCDESCONTO, REC_VALOR_RESTANTE, "
            "REC_DTCADASTRO, REC_PARCNUMERO, REC_PARCQUANTIDADE, REC_DTQUITACAO, "
            "REC_DTRECEBIMENTO) values (?, ?, 31, ?, 'VENDA', ?, '2026-03-01', ?, ?, ?, ?, 'D', "
            "?, 'V', ?, ?, ?, '2026-03-01 09:00', 1, 2, ?, ?)",
            {codigo, cliente, QString::fromLatin1(situacao), QStringLiteral("DUP-%1").arg(codigo),
             QString::fromLatin1(vencimento), QVariant::fromValue(M(valor)),
             QVariant::fromValue(M(amortizado)), QString::fromLatin1(juro),
             QVariant::fromValue(M(taxa)), QVariant::fromValue(M(desconto)),
             validadeDesconto ? QVariant(QString::fromLatin1(validadeDesconto)) : QVariant(),
             QVariant::fromValue(M(restante)),
             liquidado ? QVariant(QDateTime(QDate(2026, 3, 30), QTime(15, 0))) : QVariant(),
             recebimento ? QVariant(QString::fromLatin1(recebimento)) : QVariant()});
    }
    // Goes through ConsultarRelacaoTitulosReceber rather than straight to the query object, so
    // filter errors reach the test as exceptions.
    TDadosRelacaoTitulosReceber Consultar(const TFiltrosRelacaoTitulosReceber& f) {
        TConsultaRelacaoTitulosReceberFireDAC c(banco->Definicao());
        return ConsultarRelacaoTitulosReceber(c, f);
    }
    // Keeps the order of the result, so comparing with a list checks the sorting as well as the
    // selection.
    static QList<qint64> Codigos(const TDadosRelacaoTitulosReceber& d) {
        QList<qint64> r;
        for (const auto& l : d.Titulos)
            r << l.Codigo;
        return r;
    }
    std::unique_ptr<teste::BancoFinanceiro> banco;
};

TEST_F(RelacaoTitulosReceberTest, FilterChecksAndTheAmountsOfEachSituation) {
    using S = TSituacaoRelacaoTitulosReceber;
    // An empty Erro marks a case that must succeed; otherwise it is the exact message expected.
    struct Caso {
        const char* Nome;
        QDate Inicio, Fim;
        bool Estornos;
        QString Erro;
    };
    const QDate d1(2026, 3, 1), d31(2026, 3, 31);
    for (const Caso& c : {Caso{"start only", d1, {}, false, kMsgInformeDatasPeriodoPagar},
                          Caso{"start after end", d31, d1, false, kMsgDataInicialAnteriorPagar},
                          Caso{"no filter", {}, {}, false, kMsgInformeUmFiltroPagar},
                          Caso{"reversals only", {}, {}, true, {}}}) {
        SCOPED_TRACE(c.Nome);
        TFiltrosRelacaoTitulosReceber f;
        f.Inicio = c.Inicio;
        f.Fim = c.Fim;
        f.SomenteEstornos = c.Estornos;
        // Both paths are checked. A case that should fail but returns is caught by the isEmpty
        // test, and one that should succeed but throws is caught because its message differs from
        // the empty Erro.
        try {
            EXPECT_EQ(Codigos(Consultar(f)), (QList<qint64>{44}));
            EXPECT_TRUE(c.Erro.isEmpty());
        } catch (const framework::EArgumentException& e) {
            EXPECT_EQ(e.Mensagem(), c.Erro);
        }
    }
    TFiltrosRelacaoTitulosReceber f;
    f.Ordem = TOrdemRelacaoTitulosReceber::orCodigo;
    // Overdue includes a title due today: 41 comes back with 40. Title 44 is due in April, and the
    // others are settled or cancelled.
    f.Situacao = S::srVencidas;
    TDadosRelacaoTitulosReceber d = Consultar(f);
    ASSERT_EQ(Codigos(d), (QList<qint64>{40, 41}));
    // Three days on the balance of 80.00 at 1% a day; the discount date past.
    EXPECT_EQ(d.Titulos[0].Juros, M("2.4241"));
    EXPECT_EQ(d.Titulos[0].Desconto, Currency());
    // Interest compounds daily: 80 x 1.01^3 = 82.42408, so 2.4241 at four decimals, where simple
    // interest would give 2.40. The total starts from the balance of 80, not from the 100 of the
    // title.
    EXPECT_EQ(d.Titulos[0].ValorTotal, M("82.4241"));
    // Due today: no interest; the discount while its date is today.
    EXPECT_EQ(d.Titulos[1].Juros, Currency());
    EXPECT_EQ(d.Titulos[1].Desconto, M("5"));
    EXPECT_EQ(d.Titulos[1].ValorTotal, M("45"));

    f = {};
    f.Ordem = TOrdemRelacaoTitulosReceber::orCodigo;
    f.Cliente = 3;
    d = Consultar(f);
    ASSERT_EQ(Codigos(d), (QList<qint64>{40, 41, 42, 43}));
    // The 5.00 stored on the settled title is taken as it is, although the title was due on the
    // 20th.
    EXPECT_EQ(d.Titulos[2].Juros, M("5"));
    EXPECT_EQ(d.Titulos[2].ValorTotal, M("93")) << "100 - 10 remaining + 5 - 2";
    // Title 43 is stored with 70.00 and 5.00 of interest; cancellation brings both results to
    // zero.
    EXPECT_EQ(d.Titulos[3].ValorTotal, Currency()) << "cancelled";
    EXPECT_EQ(d.Titulos[3].Juros, Currency());

    // The end day whole: registered at 23:00 of the 31st.
    f = {};
    f.Inicio = QDate(2026, 3, 31);
    f.Fim = QDate(2026, 3, 31);
    // The other titles keep their registration of 1 March, so a period of just the 31st leaves 44
    // alone.
    EXPECT_EQ(Codigos(Consultar(f)), (QList<qint64>{44}));
    f.Cidade = QStringLiteral(" SANTOS ");
    // The block throws by itself when the list is empty, so the check accepts either an empty
    // result or a query that raises the same exception. Any title returned makes it fail.
    EXPECT_THROW(
        {
            const auto vazio = Consultar(f);
            if (vazio.Titulos.isEmpty())
                throw framework::EInvalidOpException(QStringLiteral("empty"));
        },
        framework::EInvalidOpException)
        << "44 is of SAO PAULO";
}

TEST_F(RelacaoTitulosReceberTest, PerCustomerIgnoresTheOtherFiltersAndPhonesAreReadOnce) {
    TFiltrosRelacaoTitulosReceber f;
    f.Formato = TFormatoRelacaoTitulosReceber::frPorCliente;
    f.Ordem = TOrdemRelacaoTitulosReceber::orCodigo;
    f.Situacao = TSituacaoRelacaoTitulosReceber::srAbertas;
    // Nature 99, bank 99 and this city match no fixture row, so a filter that was still applied
    // would empty the result.
    f.Natureza = 99;
    f.BancoEmissao = 99;
    f.Cidade = QStringLiteral("NENHUMA");
    f.IncluirTelefones = true;
    TConsultaRelacaoTitulosReceberFireDAC consulta(banco->Definicao());
    TDadosRelacaoTitulosReceber d = ConsultarRelacaoTitulosReceber(consulta, f);
    ASSERT_EQ(d.Titulos.size(), 3) << "open titles, whatever the nature, bank or city";
    // The order asked for is by code, which would put 44 last; this format sorts by customer name
    // instead.
    EXPECT_EQ(d.Titulos[0].Codigo, 44) << "ALFA before BETA";
    EXPECT_EQ(consulta.ConsultasTelefone(), 0) << "no phones per customer";

    f = {};
    f.Ordem = TOrdemRelacaoTitulosReceber::orCodigo;
    f.Situacao = TSituacaoRelacaoTitulosReceber::srTodas;
    f.Inicio = QDate(2026, 3, 1);
    f.Fim = QDate(2026, 3, 31);
    f.IncluirTelefones = true;
    d = ConsultarRelacaoTitulosReceber(consulta, f);
    ASSERT_EQ(d.Titulos.size(), 6);
    // The counter accumulates over the life of the query object and was still 0 above, so both
    // queries belong to this run: six titles, two customers. Customer 4 is counted although it has
    // no phones.
    EXPECT_EQ(consulta.ConsultasTelefone(), 2) << "one per customer";
    EXPECT_EQ(d.Titulos[0].Telefones.size(), 2);
    EXPECT_EQ(d.Titulos[0].Telefones[0].Tipo, "CELULAR");
    EXPECT_TRUE(d.Titulos[4].Telefones.isEmpty()) << "customer 4 has none";

    // The layouts, the phones under their titles.
    const TdmRelatoriosRelacaoTitulos dm;
    // The same loaded data feeds each layout below. The 410,00 adds the original amounts, 100 + 50
    // + 100 + 70 + 30 + 60, with the cancelled title included.
    Contem(Texto(dm.Carregar(d, TFormatoRelacaoTitulosReceber::frSintetico, "Todas")),
           {"MERCADO EXEMPLO LTDA", "Todas", "00003 BETA", "Tipo Telefone", "Telefone",
            "13999990000", "CELULAR", "Valor Total :", "410,00", "Relação de títulos a receber"});
    Contem(Texto(dm.Carregar(d, TFormatoRelacaoTitulosReceber::frAnalitico, "Todas")),
           {"RELATÓRIO DE CONTAS A RECEBER", "VENDAS", "Valor Total - VENDAS:", "Restante R$",
            "Banco pag.", "Telefone: CELULAR 13999990000", "01/02", "DUP-42", "10,00"});
    // Totals per customer: ALFA has 30 + 60 = 90, BETA has 100 + 50 + 100 + 70 = 320.
    Contem(Texto(dm.Carregar(d, TFormatoRelacaoTitulosReceber::frPorCliente, "Todas")),
           {"00004 ALFA", "DOCUMENTO: DUP-44", "Parcela: 1", "90,00", "320,00", "410,00"});
    Contem(Texto(dm.CarregarEstornos(d, "Cadastro entre 01/03/2026 e 31/03/2026")),
           {"RELATÓRIO DE ESTORNOS DO CONTAS A RECEBER", "Tipo Docum.", "N.Docum.", "Desconto R$",
            "Estorno.", "31/03/26", "Estornos de contas a receber"});
    // A value outside the formats with a layout must be refused rather than fall back to one of
    // them.
    EXPECT_THROW(dm.Carregar(d, TFormatoRelacaoTitulosReceber(5), "x"),
                 framework::EArgumentOutOfRangeException);

    // The spreadsheet: amounts are numbers and each total stands under the amounts it sums
    // ("Valor R$" is the fourth column of both layouts), the customers' totals too.
    QMultiMap<QString, QString> c =
        ColunasDosNumeros(dm.Carregar(d, TFormatoRelacaoTitulosReceber::frSintetico, "Todas"));
    // Only title 43 is worth 70, so this number identifies a single detail row.
    EXPECT_EQ(c.values("70"), QStringList{"D"}) << "the title's amount";
    EXPECT_EQ(c.values("410"), QStringList{"D"}) << "the report's total";
    c = ColunasDosNumeros(dm.Carregar(d, TFormatoRelacaoTitulosReceber::frPorCliente, "Todas"));
    EXPECT_EQ(c.values("70"), QStringList{"D"});
    EXPECT_EQ(c.values("320"), QStringList{"D"}) << "BETA's total";
    EXPECT_EQ(c.values("90"), QStringList{"D"}) << "ALFA's total";
    EXPECT_EQ(c.values("410"), QStringList{"D"});
}

TEST_F(RelacaoTitulosReceberTest, TotalsPerDayAndTheScreens) {
    // Another title settled on the 30th with 30 amortised before: 70 came in that day.
    Titulo(46, 4, "L", "100", "30", "V", "0", "0", "2026-03-20", {}, "0", "2026-03-30");
    TConsultaTotaisRecebidosPorDiaFireDAC consulta(banco->Definicao());
    // A missing start date is rejected; both ends of the period are required here.
    EXPECT_THROW(ConsultarTotaisRecebidosPorDia(consulta, {}, QDate(2026, 3, 31)),
                 framework::EArgumentException);
    // The period selects by settlement while the rows are grouped by receipt. That is how title
    // 45, settled at 15:00 on the 30th, gets in without a receipt date and forms a row of its own.
    const TDadosTotaisRecebidosPorDia d =
        ConsultarTotaisRecebidosPorDia(consulta, QDate(2026, 3, 30), QDate(2026, 3, 30));
    ASSERT_EQ(d.Dias.size(), 2);
    // Without a receipt date first (nulls first), then the 30th: 93 + 70.
    EXPECT_FALSE(d.Dias[0].TemDataRecebimento);
    EXPECT_EQ(d.Dias[0].Valor, M("45"));
    EXPECT_EQ(d.Dias[1].DataRecebimento, QDate(2026, 3, 30));
    // Title 42 gives 100 - 10 + 5 - 2 = 93 and title 46 gives 100 - 30 = 70. With the 45 of the
    // undated row, the printed total is 208.
    EXPECT_EQ(d.Dias[1].Valor, M("163"));
    Contem(Texto(TdmRelatorioTotaisPorDia().Carregar(d, QDate(2026, 3, 30), QDate(2026, 3, 30))),
           {"CONTAS RECEBIDAS TOTAIS POR DIA", "DATA RECEBIMENTO", "VALOR TOTAL DO DIA R$",
            "30/03/2026", "163,00", "TOTAL R$:", "208,00", "Quitação de 30/03/2026 a 30/03/2026",
            "Contas recebidas por dia"});

    TfrmRelacaoTitulosReceber aba;
    aba.DefinirConexao(banco->Definicao());
    EXPECT_EQ(aba.windowTitle(), "Contas a Receber");
    // Changing the index fires the combo's signal, so the format rules run as they would for a
    // user. This format fixes situation and date type and locks the filters that do not apply.
    aba.Formato->setCurrentIndex(3);
    EXPECT_EQ(aba.Situacao->currentText(), "Liquidadas");
    EXPECT_EQ(aba.TipoData->currentText(), "Recebimento");
    EXPECT_FALSE(aba.Situacao->isEnabled());
    EXPECT_FALSE(aba.ChaveParte->isEnabled());
    EXPECT_FALSE(aba.Natureza->isEnabled());
    // Leaving the previous format must undo its forced values and unlock the customer key. The
    // order is locked here instead.
    aba.Formato->setCurrentIndex(2);
    EXPECT_EQ(aba.Situacao->currentText(), "Todas");
    EXPECT_EQ(aba.TipoData->currentText(), "Cadastro");
    EXPECT_TRUE(aba.ChaveParte->isEnabled());
    EXPECT_FALSE(aba.Ordem->isEnabled());
    aba.Formato->setCurrentIndex(0);
    aba.ChaveParte->setText("99999");
    // The customer key is resolved when the preview is generated, not while typing, so the error
    // appears only at this call.
    EXPECT_THROW(aba.GerarPrevia(), framework::EArgumentException) << "Cliente não cadastrado.";
    aba.ChaveParte->setText("12345678903");
    aba.Inicio->DefinirData(QDate(2026, 3, 1));
    aba.Fim->DefinirData(QDate(2026, 3, 31));
    aba.GerarPrevia();
    // ASSERT stops the test here, since Texto() dereferences the model.
    ASSERT_TRUE(aba.Modelo());
    // The heading is built from the filters in use: situation, date type with its period, and the
    // customer's name found through the document number.
    Contem(Texto(aba.Modelo()),
           {"Todas · Cadastro entre 01/03/2026 e 31/03/2026 · Cliente BETA", "00003 BETA"});

    TfrmRelContaReceberEstornos estornos;
    // This screen receives a ready query object instead of a connection definition, and needs it
    // before the first preview.
    estornos.DefinirConsulta(
        std::make_shared<TConsultaRelacaoTitulosReceberFireDAC>(banco->Definicao()));
    estornos.edDataIni->DefinirData(QDate(2026, 3, 1));
    estornos.edDataFim->DefinirData(QDate(2026, 3, 31));
    estornos.GerarPrevia();
    ASSERT_TRUE(estornos.Modelo());
    Contem(Texto(estornos.Modelo()), {"Cadastro entre 01/03/2026 e 31/03/2026", "DUP-44"});
    // No title was registered in this period. An empty result must raise the message instead of
    // showing a blank report.
    estornos.edDataIni->DefinirData(QDate(2025, 1, 1));
    estornos.edDataFim->DefinirData(QDate(2025, 1, 1));
    try {
        estornos.GerarPrevia();
        // Reached only if no exception came. The try block is used instead of EXPECT_THROW because
        // the message is compared too.
        ADD_FAILURE() << "no reversal";
    } catch (const framework::EInvalidOpException& e) {
        EXPECT_EQ(e.Mensagem(), kMsgNenhumEstornoReceber);
    }
}

}  // namespace
}  // namespace finance
