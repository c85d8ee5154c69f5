// The cash flow over 12 months with 200,000 movements spread over its five sources (40,000
// each of bank movements, received cheques, receivables, card receivables and payables; three
// in four open), plain timings, median of five rounds: the window (the money available now and
// the days with their running balance, from query to the filled table) and the report (query,
// its tables and every page prepared by the report engine); beside the bare count of the rows
// of the five sources in the period, read in the same run.
#include "finance/cash/ui/frm_caixa_fluxo.h"
#include "finance/receivables/store/consulta_titulos.h"

#include "bench/medicao_banco.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/db/connection.h"
#include "platform/db/memory_table.h"
#include "platform/report/report_engine.h"

#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

using bench::Mediana;
using bench::Ms;

// Every round times the floor, the window and the report once, so the three medians come from the
// same five rounds.
constexpr int kRodadas = 5;

// 40,000 rows: I from 1, spread over the 365 days from tomorrow.
const char* const kSerie =
    "with recursive N (I) as (select 0 from RDB$DATABASE union all select I + 1 from N where I "
    "< 99), T (I) as (select 1 + A.I * 400 + B.I * 4 + C.I from N A cross join N B cross join N "
    "C where C.I < 4) ";

}  // namespace

// Returns 1 when the row count is wrong and 0 otherwise; database errors leave as exceptions and
// are reported by main.
int Rodar() {
    bench::BancoNovo banco(QStringLiteral("fluxo.fdb"), framework::kDefinicaoConexao);
    // A reference into banco, so banco has to outlive every connection opened with it.
    const platform::db::ConnectionParams& params = banco.params;
    {
        // The filling connection ends with this block, before any timing starts; the rounds below
        // take their own.
        platform::db::Connection c(params);
        c.ExecSQL("insert into TBBANCO (BAN_IDBANCO, BAN_APELIDO) values (1, 'BANCO')");
        // Accounts 1 to 4 are the ones the movements point to with 1 + mod(I, 4).
        for (int conta = 1; conta <= 4; ++conta)
            c.ExecSQL(
                "insert into TB_BANCO_CONTA (ID_BANCO_CONTA, ID_BANCO, TIPO, AGENCIA, "
                "NUMERO) values (?, 1, 'C', '0001', ?)",
                {conta, QString::number(conta)});
        // The series goes between the insert's columns and its select.
        const auto serie = [&c](const QString& sql) {
            // The +2 skips the closing parenthesis and the blank, so the cut falls right before
            // "select". The insert must therefore contain ") select " exactly, with its first
            // occurrence after the column list.
            const int i = sql.indexOf(QStringLiteral(") select ")) + 2;
            c.ExecSQL(sql.left(i) + QString::fromLatin1(kSerie) + sql.mid(i));
        };
        // Row 5, for example, goes to account 2, falls due 6 days from today and is a 'DEB' of 15
        // with type 'D', still 'A'. Multiples of 4 get situation 'C' and also account 1, so that
        // account holds no open movement.
        serie(
            "insert into TB_BANCO_MOVIMENTO (ID_BANCO_MOVIMENTO, ID_CONTA, DT_LANCAMENTO, "
            "DT_VENCIMENTO, ID_OPERACAO, TP_OPERACAO, VALOR, SITUACAO) select I, 1 + mod(I, "
            "4), current_date, current_date + 1 + mod(I, 365), iif(mod(I, 3) = 0, 'DEP', "
            "iif(mod(I, 3) = 1, 'CHQ', 'DEB')), iif(mod(I, 3) = 0, 'C', 'D'), 10 + mod(I, "
            "500), iif(mod(I, 4) = 0, 'C', 'A') from T");
        // Here and in the next three inserts the situation is 'L' for multiples of 4 and 'A' for
        // the rest: 10,000 against 30,000 rows per source.
        serie(
            "insert into TBCHEQUERECEB (CHR_IDCHEQUEREC, CHR_IDCLIENTE, CHR_SITUACAO, "
            "CHR_DTVENCIMENTO, CHR_VALOR, CHR_NUMCHEQUE) select I, 1, iif(mod(I, 4) = 0, "
            "'L', 'A'), current_date + 1 + mod(I, 365), 20 + mod(I, 300), I from T");
        serie(
            "insert into TBCONTAR (REC_IDRECEBER, REC_IDCLIENTE, REC_SITUACAO, "
            "REC_DTVENCIMENTO, REC_VALOR) select I, 1, iif(mod(I, 4) = 0, 'L', 'A'), "
            "current_date + 1 + mod(I, 365), 30 + mod(I, 700) from T");
        serie(
            "insert into TBCARTAOCONTROLE (CTC_IDCARTAOCONTROLE, CTC_SITUACAO, "
            "CTC_DTVENCIMENTO, CTC_VALOR) select I, iif(mod(I, 4) = 0, 'L', 'A'), "
            "current_date + 1 + mod(I, 365), 15 + mod(I, 200) from T");
        serie(
            "insert into TBCONTAP (PAG_IDPAGAR, PAG_IDFORNECEDOR, PAG_SITUACAO, "
            "PAG_DTVENCIMENTO, PAG_VALOR) select I, 1, iif(mod(I, 4) = 0, 'L', 'A'), "
            "current_date + 1 + mod(I, 365), 25 + mod(I, 800) from T");
        // The statistics a working database keeps current.
        for (const char* indice : {"IDX_TBCHEQUERECEB_SIT_VENC", "IDX_TBCONTAR_SITUACAO_VENC",
                                   "IDX_TBCONTAP_SITUACAO_VENC", "IDX_TBCARTAOCONTROLE_SIT_VENC",
                                   "IDX_TB_BANCO_MOV_SIT_VENC"})
            c.ExecSQL(QStringLiteral("set statistics index %1").arg(QLatin1String(indice)));
    }
    // The period has to match the due dates written above: mod(I, 365) gives 0 to 364, so they run
    // from tomorrow to 365 days from today, and both ends are included. If the date changes after
    // the filling, the first day drops out and the row count check stops the run.
    const QDate inicio = QDate::currentDate().addDays(1);
    const QDate fim = inicio.addDays(364);
    std::vector<double> base, janela, relatorio;
    int dias = 0, paginas = 0;
    for (int r = 0; r < kRodadas; ++r) {
        QElapsedTimer t;
        t.start();
        {
            // Taking a connection is part of the floor's time.
            platform::db::Connection c(params);
            const QVariantList p{inicio, fim};
            qlonglong n = 0;
            for (const char* sql :
                 {"select count(*) from TB_BANCO_MOVIMENTO where DT_VENCIMENTO between ? and ?",
                  "select count(*) from TBCHEQUERECEB where CHR_DTVENCIMENTO between ? and ?",
                  "select count(*) from TBCONTAR where REC_DTVENCIMENTO between ? and ?",
                  "select count(*) from TBCARTAOCONTROLE where CTC_DTVENCIMENTO between ? and ?",
                  "select count(*) from TBCONTAP where PAG_DTVENCIMENTO between ? and ?"})
                n += c.ExecScalar(QString::fromLatin1(sql), p).toLongLong();
            // Five sources of 40,000 rows each. Any other total means the period and the data do
            // not match, and the timings would describe a different load.
            if (n != 200000) {
                std::fprintf(stderr, "the period holds %lld rows\n", n);
                return 1;
            }
        }
        base.push_back(Ms(t));

        // The window's time covers both loads and the sum between them, in this order because the
        // cash flow needs the opening balance.
        t.restart();
        platform::db::MemoryTable contas, fluxo;
        finance::CarregarContasDisponiveis(contas, false);
        // The sum of the SALDO column over the accounts, from which the running balance starts.
        platform::base::Currency abertura;
        for (int i = 0; i < contas.RecordCount(); ++i)
            abertura += finance::VariantParaMoeda(contas.ValueAt(i, contas.FieldIndex("SALDO")));
        finance::CarregarFluxoCaixa(fluxo, inicio, fim, abertura);
        janela.push_back(Ms(t));
        // Read after the clock; each round overwrites it, so the last round's value is printed.
        dias = fluxo.RecordCount();

        t.restart();
        finance::TConsultaRelatorioFluxoFireDAC consulta;
        const finance::TDadosRelatorioFluxo d = finance::ConsultarFluxoCaixa(consulta, inicio, fim);
        // The report gets a fixed 100 under CAIXA instead of the balance computed for the window,
        // so its figures do not depend on that step.
        const auto r2 = finance::TdmRelatorioFluxoCaixa().Carregar(
            d, {{QStringLiteral("CAIXA"), platform::base::Currency::FromInt(100)}});
        // Preparing lays out every page, which is why the page count is known without printing
        // anything.
        const auto preparado = platform::report::PrepareReport(r2->Definicao, r2->Dados);
        relatorio.push_back(Ms(t));
        paginas = preparado.PageCount();
    }
    std::printf(
        "cash flow window, 12 months of 200,000 movements (%d days):    %8.1f ms (goal < "
        "2000)\n",
        dias, Mediana(janela));
    std::printf(
        "cash flow report, the same period, every page prepared (%d): %8.1f ms (goal < "
        "2000)\n",
        paginas, Mediana(relatorio));
    std::printf("floor: the bare count of the five sources' rows in the period:  %8.1f ms\n",
                Mediana(base));
    // The goals are only printed; a slow run still returns 0.
    return 0;
}

int main(int argc, char** argv) {
    // Must be set before QApplication is built, because Qt picks its platform plugin there; this
    // lets the benchmark run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Unbuffered, so each result appears at once and is not lost if the process dies later.
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    QApplication app(argc, argv);
    // The database folder is removed on a failure too.
    try {
        return Rodar();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}
