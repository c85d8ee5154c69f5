// The note check report on a real database (pdftotext): the filter messages, entries, exits
// and both from SP_NF_CONFERENCIA, the document range, the analytic and synthetic layouts
// with their sums; and the fiscal entries procedure PR_LANCAMENTOS_ENTRADAS for a cash and a
// credit entry of one day.
#include "purchasing/entries/ui/frm_rel_nf_conferencia.h"

#include "framework/messages/core/tipos_mensagem.h"
#include "platform/db/query.h"
#include "platform/report/report_engine.h"
#include "platform/report/report_painter.h"
#include "platform/report/testing/test_app.h"
#include "platform/ui/editor_data.h"
#include "purchasing/entries/testing/banco_compras_teste.h"

#include <gtest/gtest.h>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>

namespace purchasing {
namespace {

// The parse result is dereferenced unchecked, so pass only literals that are valid amounts.
platform::base::Currency D(const char* v) {
    return *platform::base::Currency::Parse(QString::fromLatin1(v));
}

// Takes the whole way to paper: prepares the report, exports it to PDF and reads the text back, so
// a column whose expression finds no field would show here. The temporary folder goes away on
// return, after the text has been read.
QString Texto(const framework::TRelatorioPtr& r) {
    const platform::report::PreparedReport p =
        platform::report::PrepareReport(r->Definicao, r->Dados);
    QTemporaryDir pasta;
    const QString pdf = pasta.filePath("relatorio.pdf");
    platform::report::ExportPdf(p, pdf);
    return platform::report::testing::PdfText(pdf);
}

// Uses EXPECT, so one run lists every missing piece, each with the full text. It proves presence
// only, not position or how often a text occurs.
void Contem(const QString& texto, std::initializer_list<const char*> esperados) {
    for (const char* e : esperados)
        EXPECT_TRUE(texto.contains(QString::fromUtf8(e))) << e << "\n" << qPrintable(texto);
}

// Two entries of March 2nd (entry 1: two CFOPs, 100 taxed at 18 % and 30 exempt; entry 2:
// 50 with ST, no ICMS base), one cancelled entry, one emitted exit of March 5th (200 with a
// base reduced to 150) and one exit still open.
class ConferenciaNFTest : public ::testing::Test {
protected:
    // Runs before each test. The amounts are chosen so that the sums can be told apart, and the
    // rows that must stay out carry data that would change the results if they got in.
    void SetUp() override {
        b.Exec(
            "update or insert into TBEMPRESA (EMP_IDEMPRESA, EMP_RAZAOSOCIAL, EMP_ENDERECO, "
            "EMP_NUMERO, EMP_COMPLEMENTO) values (1, 'MERCADO EXEMPLO LTDA', 'RUA DAS FLORES', "
            "'120', 'SALA 2') matching (EMP_IDEMPRESA)");
        b.Fornecedor(1, QStringLiteral("DISTRIBUIDORA ALFA"));
        b.Produto(10, QStringLiteral("ARROZ"));
        // The total of 130 is the sum of its items, 100 and 30. Ids 1 and 2 come back from the
        // query as documents 10 and 20.
        b.Nota(1, "55", 1, "N", "130");
        b.Item(1, 1, 10, "10", "10", "100", 1102);
        b.Item(1, 2, 10, "3", "10", "30", 1403);
        // 18 % of 100 gives the 18 of tax. Only item 1 is taxed; item 2 gets its 30 as exempt
        // below, so each CFOP of the note shows a different treatment.
        b.Exec(
            "update TBNFENTRADAITEM set NFEI_ICMS_VBC = 100, NFEI_ICMS_VICMS = 18, "
            "NFEI_VLRALIQUOTA = 18 where NFEI_IDNFENTRADA = 1 and NFEI_IDNFENTRADAITEM = 1");
        b.Exec(
            "update TBNFENTRADAITEM set NFEI_VLRISENTASNTRIBUTADA = 30 where NFEI_IDNFENTRADA = 1 "
            "and NFEI_IDNFENTRADAITEM = 2");
        // 55 is 50 of goods plus the 5 of ST set below. The "S" where entry 1 has "N" comes back
        // as A_PRAZO in the fiscal entries test.
        b.Nota(2, "55", 1, "S", "55");
        b.Item(2, 1, 10, "5", "10", "50", 1403);
        b.Exec(
            "update TBNFENTRADAITEM set NFEI_VLRBASEICMSST = 60, NFEI_VLRICMSST = 5 where "
            "NFEI_IDNFENTRADA = 2");
        // 999 occurs nowhere else, so finding it in a report means that the cancelled entry got
        // in.
        b.Nota(3, "55", 1, "N", "999");
        b.Item(3, 1, 10, "1", "999", "999", 1102);
        b.Exec("update TBNFENTRADA set NFE_CANCELADO = 'S' where NFE_IDNFENTRADA = 3");
        b.Exec(
            "insert into TBCLIENTE (CLI_IDCLIENTE, CLI_RAZAOSOCIAL) values (7, 'CLIENTE "
            "BETA')");
        // The two exits differ only in number and situation: 500 has "E" and is listed, 501 has
        // "A" and must not appear. The time of 18:30 checks that an exit is found by its day.
        for (int nota : {500, 501}) {
            b.Exec(
                "insert into TBNFSAIDA (NFS_IDNFSAIDA, NFS_SERIE, NFS_SITUACAO, NFS_IDCLIENTE, "
                "NFS_DTEMISSAO) values (?, 1, ?, 7, '2027-03-05 18:30:00')",
                {nota, nota == 500 ? "E" : "A"});
            // 75 % of 200 gives the base of 150, and 18 % of that the 27 of tax. The remaining 50
            // is what the report shows as the reduction.
            b.Exec(
                "insert into TBNFSAIDAITEM (NFSI_IDNFSAIDA, NFSI_SERIE, NFSI_IDNFSAIDAITEM, "
                "NFSI_IDCFOP, NFSI_IDCSTB, NFSI_VLRTOTAL, NFSI_BASEICMS, NFSI_VLRBASEICMS, "
                "NFSI_VLRICMS) values (?, 1, 1, 5102, '20', 200, 75, 150, 27)",
                {nota});
        }
    }
    // Goes through the tab's own preview, as a user would, and then takes the model it left.
    // Modelo has to be read after GerarPrevia.
    framework::TRelatorioPtr Gerar(TfrmRelNFConferencia& aba) {
        aba.GerarPrevia();
        return aba.Modelo();
    }
    teste::BancoCompras b;
};

// Covers each refusal with its exact message, calling the query without the tab.
TEST_F(ConferenciaNFTest, FilterChecksComeBeforeTheQuery) {
    TConsultaConferenciaNFFireDAC consulta(b.Definicao());
    const QDate d1(2027, 3, 1), d31(2027, 3, 31);
    struct Caso {
        TFiltroConferenciaNF filtro;
        const char* erro;
    };
    // The first four cases break a rule of the filter: a missing start, a missing end, reversed
    // dates, a reversed range. The last two are valid but match nothing: no note in April, and no
    // entry between 200 and 300.
    for (const Caso& c :
         {Caso{{{}, d31, "A", 0, 0}, "Informe as datas inicial e final."},
          Caso{{d1, {}, "A", 0, 0}, "Informe as datas inicial e final."},
          Caso{{d31, d1, "A", 0, 0}, "A data final deve ser igual ou posterior à inicial."},
          Caso{{d1, d31, "A", 10, 5}, "O documento final deve ser igual ou posterior ao inicial."},
          Caso{{QDate(2027, 4, 1), QDate(2027, 4, 30), "A", 0, 0},
               "Nenhuma nota fiscal encontrada para os filtros informados."},
          Caso{{d1, d31, "E", 200, 300},
               "Nenhuma nota fiscal encontrada para os filtros informados."}}) {
        SCOPED_TRACE(c.erro);
        try {
            // The call has to throw; reaching the next line is the failure. Any exception other
            // than EErro is not caught here and fails the test too.
            ConsultarConferenciaNF(consulta, c.filtro);
            ADD_FAILURE() << "accepted";
        } catch (const platform::base::EErro& e) {
            EXPECT_EQ(e.Mensagem(), QString::fromUtf8(c.erro));
        }
    }
}

// First compares which rows come back and in what order, then the amounts of each row. The second
// part addresses rows by index and so relies on the order proved in the first.
TEST_F(ConferenciaNFTest, RowsPerNoteAndCFOPForEntriesExitsAndBoth) {
    TConsultaConferenciaNFFireDAC consulta(b.Definicao());
    const QDate d1(2027, 3, 1), d31(2027, 3, 31);
    struct Caso {
        const char* tipo;
        int inicial, final;
        QStringList linhas;  // type, number, CFOP
    };
    // The range follows the ids given to Nota, not the printed numbers: 2 to 500 leaves out
    // document 10, whose id is 1, and 1 to 1 returns it. An exit has 500 for both. Entries come
    // before exits, and a note with two CFOPs gives two rows.
    for (const Caso& c :
         {Caso{"E", 0, 0, {"E 10 1102", "E 10 1403", "E 20 1403"}}, Caso{"S", 0, 0, {"S 500 5102"}},
          Caso{"A", 0, 0, {"E 10 1102", "E 10 1403", "E 20 1403", "S 500 5102"}},
          Caso{"A", 2, 500, {"E 20 1403", "S 500 5102"}},
          Caso{"E", 1, 1, {"E 10 1102", "E 10 1403"}}}) {
        SCOPED_TRACE(c.tipo);
        const TDadosConferenciaNF d =
            ConsultarConferenciaNF(consulta, {d1, d31, c.tipo, c.inicial, c.final});
        QStringList linhas;
        for (const TItemConferenciaNF& i : d.Itens)
            linhas << QStringLiteral("%1 %2 %3").arg(i.TipoDocumento).arg(i.Numero).arg(i.CFOP);
        // Comparing whole lists also proves that cancelled entry 3 and open exit 501 are missing.
        EXPECT_EQ(linhas, c.linhas);
        EXPECT_EQ(d.RazaoSocial, "MERCADO EXEMPLO LTDA");
    }
    const TDadosConferenciaNF d = ConsultarConferenciaNF(consulta, {d1, d31, "A", 0, 0});
    // The amounts travel as QVariant holding Currency; taking them out as Currency compares exact
    // decimals, not rounded text.
    const auto dinheiro = [](const QVariant& v) { return v.value<platform::base::Currency>(); };
    // Entry 1, CFOP 1102: taxed; CFOP 1403: exempt. Entry 2: ST in the total, "other" as it
    // has no base. The exit: the base reduction leaves 50 out.
    EXPECT_EQ(dinheiro(d.Itens[0].Total), D("100"));
    EXPECT_EQ(dinheiro(d.Itens[0].ICMS), D("18"));
    EXPECT_EQ(dinheiro(d.Itens[1].Isentas), D("30"));
    EXPECT_EQ(dinheiro(d.Itens[1].Outras), D("0"));
    // The total includes the ST, 50 + 5 = 55, while "other" below holds only the 50 of goods.
    EXPECT_EQ(dinheiro(d.Itens[2].Total), D("55"));
    EXPECT_EQ(dinheiro(d.Itens[2].ICMSST), D("5"));
    EXPECT_EQ(dinheiro(d.Itens[2].Outras), D("50"));
    EXPECT_EQ(d.Itens[3].RazaoSocial, "CLIENTE BETA");
    // For an exit DataEntrada carries the emission date; toDate drops a time of day if there is
    // one.
    EXPECT_EQ(d.Itens[3].DataEntrada.toDate(), QDate(2027, 3, 5));
    EXPECT_EQ(dinheiro(d.Itens[3].BaseReduzida), D("50"));
}

// Prints both layouts from one tab, changing only its editors between runs, so it also shows that
// a second preview takes the new filter.
TEST_F(ConferenciaNFTest, AnalyticAndSyntheticLayoutsWithTheirSums) {
    TfrmRelNFConferencia aba;
    aba.DefinirConsulta(std::make_shared<TConsultaConferenciaNFFireDAC>(b.Definicao()));
    // The defaults have to be checked before the dates are replaced below. Only the day is
    // compared, as the month depends on when the test runs.
    EXPECT_EQ(aba.edDataInicial->Data().day(), 1) << "the current month";
    EXPECT_TRUE(aba.rbSintetico->isChecked());
    EXPECT_TRUE(aba.rbEntradasSaidas->isChecked());
    EXPECT_EQ(aba.edDocumentoInicial->minimum(), 0);
    // The fixture lies in March 2027, outside the current month that the tab proposes by default.
    aba.edDataInicial->DefinirData(QDate(2027, 3, 1));
    aba.edDataFinal->DefinirData(QDate(2027, 3, 31));
    const QString sintetico = Texto(Gerar(aba));
    // The sums cover both entries and the exit: ICMS 18 + 27 = 45, base 100 + 150 = 250, total 100
    // + 30 + 55 + 200 = 385. The numbers appear padded to nine digits.
    Contem(sintetico, {"MERCADO EXEMPLO LTDA",
                       "RUA DAS FLORES, 120 SALA 2",
                       "Conferência de Notas Fiscais Sintético - Período de \"01/03/2027\" a "
                       "\"31/03/2027\"",
                       "Número",
                       "CFOP",
                       "Data",
                       "Razão Social",
                       "Base ICMS",
                       "Valor Total",
                       "000000010",
                       "000000500",
                       "02/03/2027",
                       "05/03/2027",
                       "DISTRIBUIDORA ALFA",
                       "CLIENTE BETA",
                       "TOTA PARA O PERÍODO :",
                       "45,00",
                       "250,00",
                       "385,00",
                       "NotaFiscalConferencia",
                       "Página 1 de 1"});
    // This heading exists only in the analytic layout, so its absence tells the two apart.
    EXPECT_FALSE(sintetico.contains("Isentas"));
    aba.rbAnalitico->setChecked(true);
    // Without the exit the sums shrink to the entries: total 100 + 30 + 55 = 185, ICMS 18 on a
    // base of 100, and ST 5 on a base of 60.
    aba.rbEntradas->setChecked(true);
    const QString analitico = Texto(Gerar(aba));
    Contem(analitico, {"Conferência de Notas Fiscais Analítico", "Base ST", "ICMS ST", "Isentas",
                       "Outras", "B.Reduzida", "TOTA PARA O PERÍODO :", "18,00", "100,00", "185,00",
                       "60,00", "5,00", "30,00", "50,00"});
    EXPECT_FALSE(analitico.contains("CLIENTE BETA")) << "entries only";
    EXPECT_FALSE(analitico.contains("999,00")) << "the cancelled entry";
    // The same rule as in the filter test, now through the editors: the error has to leave
    // GerarPrevia with its message intact.
    aba.edDocumentoInicial->setValue(10);
    aba.edDocumentoFinal->setValue(5);
    try {
        aba.GerarPrevia();
        ADD_FAILURE() << "range 10 to 5 accepted";
    } catch (const platform::base::EErro& e) {
        EXPECT_EQ(e.Mensagem(),
                  QString::fromUtf8("O documento final deve ser igual ou posterior ao inicial."));
    }
}

// Reads the fiscal procedure directly, without the tab, to check one line per note, CFOP and rate.
TEST_F(ConferenciaNFTest, FiscalEntriesOfClosedEntriesByDayNoteCFOPAndRate) {
    // All three entries are closed first, then entry 3 loses its cancellation and is reopened.
    // That leaves its open situation as the only reason for it to be missing.
    b.Exec("update TBNFENTRADA set NFE_SITUACAO = 'F' where NFE_IDNFENTRADA in (1, 2, 3)");
    b.Exec("update TBNFENTRADA set NFE_CANCELADO = 'N' where NFE_IDNFENTRADA = 3");
    b.Exec("update TBNFENTRADA set NFE_SITUACAO = 'A' where NFE_IDNFENTRADA = 3");
    platform::db::Connection c(b.Params());
    platform::db::Query q(c);
    // The explicit order makes the comparison with a fixed list possible.
    q.Open(
        QStringLiteral("select ID_NF, DT_REFERENCIA, A_PRAZO, NUMERO, CFOP, ALIQUOTA, "
                       "VL_CONTABIL, VL_ICMS_BC, VL_ICMS_IMPOSTO, VL_ISENTAS, VL_ST, VL_OUTRAS "
                       "from PR_LANCAMENTOS_ENTRADAS('2027-03-02', '2027-03-02', 'N') order "
                       "by ID_NF, CFOP"));
    QStringList linhas;
    for (; !q.Eof(); q.Next()) {
        QStringList l;
        // Each row becomes one line of text: amounts with two decimals, the rest trimmed so that
        // padding from the database does not matter.
        for (int i = 0; i < q.FieldCount(); ++i) {
            const QVariant v = q.Fields(i).Value();
            l << (v.metaType() == QMetaType::fromType<platform::base::Currency>()
                      ? v.value<platform::base::Currency>().ToString(2)
                      : v.toString().trimmed());
        }
        linhas << l.join(QLatin1Char(' '));
    }
    q.Close();
    // Read in the order of the select: after the CFOP come rate, accounting value, base, tax,
    // exempt, ST and other. The last line splits its 55 into 5 of ST and 50 of other.
    EXPECT_EQ(linhas, (QStringList{"1 2027-03-02 N 10 1102 18,00 100,00 100,00 18,00 0,00 0,00 "
                                   "0,00",
                                   "1 2027-03-02 N 10 1403 0,00 30,00 0,00 0,00 30,00 0,00 0,00",
                                   "2 2027-03-02 S 20 1403 0,00 55,00 0,00 0,00 0,00 5,00 50,00"}))
        << "the open entry 3 is left out";
    // Both closed entries are of the 2nd, so a period from the 3rd must be empty; the exit of the
    // 5th does not count as an entry.
    EXPECT_EQ(c.ExecScalar(QStringLiteral("select count(*) from PR_LANCAMENTOS_ENTRADAS("
                                          "'2027-03-03', '2027-03-31', 'N')"))
                  .toInt(),
              0);
}

}  // namespace
}  // namespace purchasing
