// The dashboard's reader on a real database: parameters from the filter, the snapshot that is
// never written, charts, detail pages, the full detail's row limit and the worker's cancel.
#include "analytics/dashboard/store/leitura_central.h"
#include "analytics/dashboard/core/indicadores_central.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "framework/testing/banco_suite_teste.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "testsupport/banco_teste.h"

#include <gtest/gtest.h>

#include <QThread>

#include <atomic>

namespace analytics {
namespace {

// The name under which the test database's parameters are registered; the readers in these tests
// connect through it.
const QString kDefinicao = QStringLiteral("LeituraCentralTeste");

// Owns the test database and publishes its parameters under kDefinicao. The member is constructed
// before the constructor's body runs, so Params() is ready when registered.
class BancoCentral {
public:
    BancoCentral() { testsupport::RegistrarDefinicao(kDefinicao, banco.Params()); }
    testsupport::BancoTeste banco;
};

class LeituraCentralTest : public framework::teste::TesteComBanco<BancoCentral> {
protected:
    // March 2025, which the expected figures rest on: 31 days, first day 1 March, exclusive end 1
    // April.
    static TFiltroCentral Filtro() {
        TFiltroCentral f;
        f.Periodo = {QDate(2025, 3, 1), QDate(2025, 3, 31)};
        return f;
    }
    // Returns the message of the EErro thrown by f, or an empty text when nothing is thrown, so a
    // missing refusal shows up as a mismatch. Other exception types pass through and fail the
    // test.
    template <class F>
    static QString Recusa(F&& f) {
        try {
            f();
        } catch (const platform::base::EErro& e) {
            return e.Mensagem();
        }
        return {};
    }
};

// Rows 1 to N (N at most 1024), key and twice the key.
QString Numeros(int n) {
    // The marker sits between the common table and the select, as Detalhe needs. The 1024 ceiling
    // is Firebird's depth limit for recursive queries. VALOR over N rows adds up to N * (N + 1).
    return QStringLiteral(
               "with recursive N (I) as (select 1 from RDB$DATABASE union all select I + 1 from "
               "N where I < %1) /* RESULTADO */ select I as CHAVE, cast(I * 2 as numeric(18, 4)) "
               "as VALOR, cast('L' || I as varchar(10)) as ROTULO from N")
        .arg(n);
}

TEST_F(LeituraCentralTest, ParametersComeFromTheFilterAndAnUnknownOneIsRefused) {
    TFiltroCentral f = Filtro();
    // A negative code must arrive with its sign: -2 plus the 1000 granted for origin CP gives the
    // 998 expected below.
    f.Vendedor = -2;
    // Beyond 32 bits on purpose, so a narrowed binding would not give 9000000 after the division
    // by 1000.
    f.Documento = 9000000000LL;
    f.Origem = QStringLiteral("CP");
    // Zero is replaced by DiasInatividadeCentral, and 60 is what the statement must receive.
    f.DiasInatividade = 0;
    TLeituraCentral leitura(kDefinicao, f);
    // Dia 0: a typed null date.
    EXPECT_EQ(leitura.Medida(
                  QStringLiteral("select iif(cast(:Dia as date) is null, 1, 0) from RDB$DATABASE")),
              Currency::FromInt(1));
    // Changes the reader's own copy, not f, and the next statement picks it up. The names :inicio
    // and :DIA also show that case does not matter; 1 to 7 March is 6 days.
    leitura.Filtro().Dia = QDate(2025, 3, 7);
    EXPECT_EQ(leitura.Medida(QStringLiteral(
                  "select datediff(day from cast(:inicio as date) to cast(:DIA as date)) from "
                  "RDB$DATABASE")),
              Currency::FromInt(6));
    // 31 days from 1 March to 1 April, plus 31 for the length of the period, plus 60 of
    // inactivity: 122.
    EXPECT_EQ(leitura.Medida(QStringLiteral(
                  "select datediff(day from cast(:Inicio as date) to cast(:FimExclusivo as date)) "
                  "+ cast(:Dias as integer) + cast(:Inatividade as integer) from RDB$DATABASE")),
              Currency::FromInt(31 + 31 + 60));
    EXPECT_EQ(leitura.Medida(QStringLiteral(
                  "select cast(:Vendedor as integer) + iif(cast(:Origem as varchar(2)) = 'CP', "
                  "1000, 0) from RDB$DATABASE")),
              Currency::FromInt(998));
    EXPECT_EQ(leitura.Medida(
                  QStringLiteral("select cast(:Documento as bigint) / 1000 from RDB$DATABASE")),
              Currency::FromInt(9000000));
    // Referencia is bound from the program's clock while current_date is the database's, so zero
    // means both agree on the day.
    EXPECT_EQ(leitura.Medida(QStringLiteral(
                  "select datediff(day from cast(:Referencia as date) to current_date) from "
                  "RDB$DATABASE")),
              Currency());
    // The message quotes the name as written in the SQL, not the upper-case form used for
    // matching.
    EXPECT_EQ(Recusa([&] { leitura.Medida(QStringLiteral("select :Outro from RDB$DATABASE")); }),
              QString::fromUtf8("Parâmetro não definido na consulta da Central: Outro."));
}

TEST_F(LeituraCentralTest, TheSnapshotIsReadOnlyAndSeesNothingWrittenAfterItStarted) {
    TLeituraCentral leitura(kDefinicao, Filtro());
    const QString contar =
        QStringLiteral("select count(*) from TBFINALIZADORA where FIN_IDFINALIZADORA = 77");
    // The count before the insert, to be compared with the same statement on the same reader
    // afterwards.
    EXPECT_EQ(leitura.Medida(contar), Currency());
    {
        // A second connection writes the row and is closed at the end of the block, so the
        // reader's unchanged count comes from its snapshot and not from a pending insert.
        platform::db::Connection outra(banco_->banco.Params());
        outra.ExecSQL(QStringLiteral(
            "insert into TBFINALIZADORA (FIN_IDFINALIZADORA, FIN_DESCRICAO) values (77, 'PIX')"));
    }
    EXPECT_EQ(leitura.Medida(contar), Currency());
    // Goes straight to the query object, so the refusal comes from the transaction being read-only
    // and not from a check in the reader.
    leitura.Consulta().SetSQL(QStringLiteral(
        "insert into TBFINALIZADORA (FIN_IDFINALIZADORA, FIN_DESCRICAO) values (78, 'TED')"));
    EXPECT_ANY_THROW(leitura.Consulta().ExecSQL());
    // A new reader starts a later snapshot and finds row 77, which proves that the insert did take
    // effect.
    EXPECT_EQ(TLeituraCentral(kDefinicao, Filtro()).Medida(contar), Currency::FromInt(1));
}

TEST_F(LeituraCentralTest, AChartWithADateKeyIsLabelledByDayAndMonth) {
    TLeituraCentral leitura(kDefinicao, Filtro());
    // Label and key are both dates here: 1 March plus 6 gives key 2025-03-07 and label 07/03.
    const TGraficoCentral g = leitura.Grafico(
        QStringLiteral("select cast(:Inicio as date) + 6, cast(:Inicio as date) + 6, 12.5, 10 from "
                       "RDB$DATABASE union all select cast(:Inicio as date) + 7, cast(:Inicio as "
                       "date) + 7, 3, 4 from RDB$DATABASE"),
        QStringLiteral("Vendas por dia"), false, true);
    EXPECT_EQ(g.Titulo, QStringLiteral("Vendas por dia"));
    EXPECT_TRUE(g.Comparar);
    ASSERT_EQ(g.Pontos.size(), 2);
    EXPECT_EQ(g.Pontos[0].Chave, QStringLiteral("2025-03-07"));
    EXPECT_EQ(g.Pontos[0].Rotulo, QStringLiteral("07/03"));
    EXPECT_EQ(g.Pontos[0].Valor, *Currency::Parse(QStringLiteral("12,5")));
    EXPECT_EQ(g.Pontos[0].Anterior, Currency::FromInt(10));
    EXPECT_EQ(g.Pontos[1].Chave, QStringLiteral("2025-03-08"));
    // Other keys as they are, the label from the first column.
    const TGraficoCentral origens = leitura.Grafico(
        QStringLiteral("select 'Balcao', 'CP', 3 from RDB$DATABASE"), {}, true, false);
    // This statement has just three columns, so it also proves that the fourth is not read without
    // comparison; Anterior stays zero.
    ASSERT_EQ(origens.Pontos.size(), 1);
    EXPECT_EQ(origens.Pontos[0].Chave, QStringLiteral("CP"));
    EXPECT_EQ(origens.Pontos[0].Rotulo, QStringLiteral("Balcao"));
    EXPECT_EQ(origens.Pontos[0].Anterior, Currency());
}

TEST_F(LeituraCentralTest, DetailPagesCountAndSumTheWholeResult) {
    TFiltroCentral f = Filtro();
    f.Deslocamento = 400;
    TLeituraCentral leitura(kDefinicao, f);
    using F = TFormatoMedidaCentral;
    // Formats are given in column order: CHAVE, VALOR, ROTULO. The total column is named as its
    // alias appears in the database, in upper case.
    const TDetalheCentral d =
        leitura.Detalhe(Numeros(1000), QStringLiteral("Documentos"), QStringLiteral("VALOR"),
                        {F::fmInteiro, F::fmMoeda, F::fmTexto});
    EXPECT_EQ(d.TotalLinhas, 1000);
    EXPECT_TRUE(d.TemTotal);
    // Twice the sum of 1 to 1000, that is 1001000: the total covers the whole result and not just
    // the 200 rows of the page.
    EXPECT_EQ(d.TotalValor, Currency::FromInt(1000 * 1001));
    ASSERT_EQ(d.Linhas.size(), 200);
    // Skipping 400 rows puts key 401 first and key 600 last.
    EXPECT_EQ(d.Linhas.front().Chave, QStringLiteral("401"));
    EXPECT_EQ(d.Linhas.back().Chave, QStringLiteral("600"));
    ASSERT_EQ(d.Colunas.size(), 3);
    EXPECT_EQ(d.Colunas[1].Titulo, QStringLiteral("VALOR"));
    EXPECT_EQ(d.Colunas[1].Formato, F::fmMoeda);
    const TCelulaCentral& valor = d.Linhas.front().Celulas[1];
    // Key 401 doubled.
    EXPECT_EQ(valor.Numero, Currency::FromInt(802));
    EXPECT_TRUE(valor.Texto.isEmpty());  // a number keeps no text
    EXPECT_EQ(d.Linhas.front().Celulas[2].Texto, QStringLiteral("L401"));

    // A date column keeps its day number; a null cell says so.
    leitura.Filtro().Deslocamento = 0;
    // The marker may open the SQL, leaving no common tables before it. The empty total column name
    // turns the sum off, so TemTotal is false.
    const TDetalheCentral datas = leitura.Detalhe(
        QStringLiteral("/* RESULTADO */ select 1 as K, timestamp '2025-03-07 12:00' as DATA, "
                       "cast(null as integer) as NADA from RDB$DATABASE"),
        {}, {}, {F::fmInteiro, F::fmData, F::fmInteiro});
    ASSERT_EQ(datas.Linhas.size(), 1);
    EXPECT_FALSE(datas.TemTotal);
    EXPECT_EQ(FormatarMedidaCentral(F::fmData, datas.Linhas[0].Celulas[1].Numero),
              QStringLiteral("07/03/2025"));
    // 45723 days after 30/12/1899, with noon as the half; the date format above shows the day
    // alone.
    EXPECT_EQ(datas.Linhas[0].Celulas[1].Numero, *Currency::Parse(QStringLiteral("45723,5")));
    EXPECT_TRUE(datas.Linhas[0].Celulas[2].Nulo);

    // Text that is not SQL is enough here, because the marker is looked for before anything is
    // sent to the database.
    EXPECT_EQ(
        Recusa([&] { leitura.Detalhe(QStringLiteral("isto nem e SQL"), {}, {}, {F::fmInteiro}); }),
        QStringLiteral("Marcador do resultado ausente no detalhamento."));
    // Three columns against two formats.
    EXPECT_EQ(Recusa([&] {
                  leitura.Detalhe(Numeros(3), {}, {}, {F::fmInteiro, F::fmMoeda});
              }),
              QString::fromUtf8("As colunas do detalhamento da Central não correspondem aos "
                                "formatos."));
}

TEST_F(LeituraCentralTest, AFullDetailStopsAtTheSpreadsheetLimit) {
    // 0 to N - 1 from two lists of 1024 numbers.
    const auto linhas = [](int n) {
        // Recursion alone cannot pass 1024 levels, so two lists are crossed: A.I * 1024 + B.I
        // gives each number from 0 to 1048575 once, enough to reach one row past the limit.
        return QStringLiteral(
                   "with recursive N (I) as (select 0 from RDB$DATABASE union all select I + 1 "
                   "from N where I < 1023), M (K) as (select A.I * 1024 + B.I from N A cross join "
                   "N B) /* RESULTADO */ select K from M where K < %1")
            .arg(n);
    };
    TFiltroCentral f = Filtro();
    f.DetalheCompleto = true;
    TLeituraCentral leitura(kDefinicao, f);
    const QVector<TFormatoMedidaCentral> formatos{TFormatoMedidaCentral::fmInteiro};
    // One row too many: the count alone refuses it.
    EXPECT_EQ(Recusa([&] { leitura.Detalhe(linhas(1048501), {}, {}, formatos); }),
              QStringLiteral("O resultado ultrapassa o limite de linhas do Excel. Reduza o "
                             "período ou aplique filtros."));
    // Exactly at the limit, with every row read; keys start at 0, so the last is 1048499.
    const TDetalheCentral d = leitura.Detalhe(linhas(1048500), {}, {}, formatos);
    EXPECT_EQ(d.TotalLinhas, 1048500);
    ASSERT_EQ(d.Linhas.size(), 1048500);
    EXPECT_EQ(d.Linhas.back().Celulas[0].Numero, Currency::FromInt(1048499));
}

TEST_F(LeituraCentralTest, AWorkerAskedToStopReadsNothingMore) {
    QString erro;
    bool abortou = false;
    // The reader has to be built inside the worker, since its constructor takes the current thread
    // as the one to watch for a stop request.
    QThread* t = QThread::create([&] {
        try {
            TLeituraCentral leitura(kDefinicao, Filtro());
            leitura.Medida(QStringLiteral("select 1 from RDB$DATABASE"));
            // The worker asks itself to stop, which places the request exactly between the two
            // statements: the first must succeed and the second must abort.
            QThread::currentThread()->requestInterruption();
            leitura.Medida(QStringLiteral("select 1 from RDB$DATABASE"));
        } catch (const framework::EAbort&) {
            abortou = true;
        } catch (const std::exception& e) {
            // Kept for the failure message, as an exception must not leave the thread's function.
            erro = QString::fromUtf8(e.what());
        }
    });
    t->start();
    ASSERT_TRUE(t->wait(30000));
    delete t;
    EXPECT_TRUE(abortou) << erro.toStdString();
}

// A stop request while a long statement runs cancels it on the connection: the read ends with
// the silent abort long before the statement (or its 30-second time-out) would.
TEST_F(LeituraCentralTest, AStopRequestCancelsTheRunningStatementAtOnce) {
    QString erro;
    bool abortou = false;
    // Written by the worker and polled by the test's thread, hence atomic. It is set after the
    // reader is built, so connecting does not eat into the wait before the request.
    std::atomic<bool> iniciou{false};
    QThread* t = QThread::create([&] {
        try {
            TLeituraCentral leitura(kDefinicao, Filtro());
            iniciou = true;
            // Three lists of 1000 crossed make a billion rows to count, so the statement is still
            // running when the request arrives.
            leitura.Medida(QStringLiteral(
                "with recursive N (I) as (select 1 from RDB$DATABASE union all select I + 1 "
                "from N where I < 1000) select count(*) from N A cross join N B cross join N C"));
        } catch (const framework::EAbort&) {
            abortou = true;
        } catch (const std::exception& e) {
            erro = QString::fromUtf8(e.what());
        }
    });
    t->start();
    while (!iniciou)
        QThread::msleep(5);
    // Gives the worker time to get from the flag into the running statement; otherwise the check
    // before opening could end the read without a cancel.
    QThread::msleep(300);
    t->requestInterruption();
    // Without the cancel the statement would run on to its 30-second time-out.
    const bool aTempo = t->wait(20000);
    // A QThread must have finished before it is deleted, so a late worker is waited for without
    // limit and the lateness is reported afterwards.
    if (!aTempo)
        t->wait();
    delete t;
    EXPECT_TRUE(aTempo);
    EXPECT_TRUE(abortou) << erro.toStdString();
}

}  // namespace
}  // namespace analytics
