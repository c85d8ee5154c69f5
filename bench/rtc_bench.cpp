// IBS/CBS preview benchmark (plain wall-clock timing, bench/README.md): 1,000 rules (500
// classifications with two starts each) in a fresh embedded database; one note's 500 items
// previewed through SP_NFE_RTC_ITEM_PREVIA on one prepared statement, beside the same 500 calls
// of the rule in force alone (PR_RTC_REGRA_VIGENTE) as the floor.
#include "bench/medicao_banco.h"
#include "platform/db/connection.h"
#include "platform/db/database_admin.h"
#include "platform/db/query.h"

#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    bench::BancoNovo banco(QStringLiteral("rtc.fdb"));
    // A reference into `banco`, which therefore has to outlive every use of the parameters.
    const platform::db::ConnectionParams& params = banco.params;
    platform::db::Connection c(params);
    {
        // All 1,000 inserts share one transaction and one query object; only the parameter values
        // change between executions.
        c.StartTransaction();
        platform::db::Query q(c);
        q.SetSQL(
            "insert into TB_RTC_REGRA (CCLASSTRIB, DESCRICAO, DT_INI_VIGENCIA, CST_IBSCBS, "
            "ALIQ_IBSUF, ALIQ_IBSMUN, ALIQ_CBS, P_RED_IBSUF, P_RED_CBS) values (:C, 'REGRA', "
            ":I, '000', :U, 0, :B, 10, 10)");
        for (int i = 0; i < 500; ++i)
            for (int ano : {2026, 2027}) {
                // The codes run from 100000 to 103493 in steps of 7. Both timed loops repeat this
                // formula, so every lookup asks for a class that exists.
                q.ParamByName("C").SetAsString(QStringLiteral("%1").arg(100000 + i * 7));
                q.ParamByName("I").SetAsDate(QDate(ano, 1, 1));
                // The rates differ between the two starts, so the CBS total printed at the end
                // depends on which rule was picked.
                q.ParamByName("U").SetValue(ano == 2026 ? 0.1 : 17.7);
                q.ParamByName("B").SetValue(ano == 2026 ? 0.9 : 8.8);
                q.ExecSQL();
            }
        c.Commit();
    }
    // Both starts of every class lie before this date, so each call has to choose between two
    // rules.
    const QDate data(2027, 6, 15);
    // The second run repeats the same calls on the same connection, which shows the cost once the
    // first has gone through them.
    for (const char* rodada : {"first run", "second run"}) {
        c.StartTransaction();
        platform::db::Query previa(c);
        previa.SetSQL(
            "SELECT * FROM SP_NFE_RTC_ITEM_PREVIA(:CLASSE,:DATA,:QTD,:UNITARIO,:TOTAL,:DESCONTO,"
            ":FRETE,:SEGURO,:DESPESA,:II,:PIS,:COFINS,:ICMS,:DEST,:FCP,:ANP,:MONO)");
        QElapsedTimer t;
        t.start();
        double soma = 0;
        for (int i = 0; i < 500; ++i) {
            previa.ParamByName("CLASSE").SetAsString(QStringLiteral("%1").arg(100000 + i * 7));
            previa.ParamByName("DATA").SetAsDate(data);
            // Everything is set to zero first; TOTAL and ICMS are then overwritten, so those lines
            // must stay below this loop.
            for (const char* n : {"QTD", "UNITARIO", "TOTAL", "DESCONTO", "FRETE", "SEGURO",
                                  "DESPESA", "II", "PIS", "COFINS", "ICMS", "DEST", "FCP"})
                previa.ParamByName(n).SetValue(0);
            previa.ParamByName("TOTAL").SetValue(100.0 + i);
            previa.ParamByName("ICMS").SetValue(18.0);
            // Leaves the parameter without a value, which is not the same as the zero given to the
            // others.
            previa.ParamByName("ANP").Clear();
            previa.ParamByName("MONO").SetAsInteger(0);
            previa.Open();
            soma += previa.FieldByName("VL_CBS").AsCurrency().ToDouble();
            // Closed before the next item's parameters are set on the same query.
            previa.Close();
        }
        const double msPrevia = t.nsecsElapsed() / 1e6;

        platform::db::Query regra(c);
        regra.SetSQL("select * from PR_RTC_REGRA_VIGENTE(:CLASSE, :DATA)");
        // The floor: the same classes and date, but only the rule lookup, with no field read.
        t.restart();
        for (int i = 0; i < 500; ++i) {
            regra.ParamByName("CLASSE").SetAsString(QStringLiteral("%1").arg(100000 + i * 7));
            regra.ParamByName("DATA").SetAsDate(data);
            regra.Open();
            regra.Close();
        }
        const double msRegra = t.nsecsElapsed() / 1e6;
        c.Commit();
        std::printf(
            "%-11s 500 previews %7.1f ms (goal < 200 ms; rule in force alone %.1f ms; "
            "CBS total %.2f)\n",
            rodada, msPrevia, msRegra, soma);
    }
    c.Close();
    // Runs after the connection is closed and before `banco` is destroyed at the end of main, so
    // no pooled connection outlasts the database holder.
    platform::db::ClearConnectionPool();
    return 0;
}
