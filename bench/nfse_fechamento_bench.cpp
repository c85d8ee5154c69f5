// The NFS-e closing report of 5,000 authorised notes of ten lines each, from the query to the
// PDF, beside the bare query read to its end in the same run (plain timings, median of the
// rounds given as the first argument, default 3). Goal: under 5 s.
#include "bench/medicao_banco.h"
#include "framework/startup/store/dtm_conn.h"
#include "nfse/telas/ui/frm_rel_fechamento_nfse.h"
#include "platform/db/database_admin.h"
#include "platform/report/report_engine.h"
#include "platform/report/report_painter.h"

#include <QApplication>
#include <QDate>
#include <cstdio>

namespace {

// Seeds a fresh Firebird database with one month of notes, then times two paths over the same rows
// in each round. The first runs the report's query object, loads the result into the report model,
// lays out the pages and writes a PDF; the second only fetches a hand-written select. Both have to
// cover the same month for the figures to be comparable, so their row counts are checked against
// each other. The medians are printed at the end and the database is dropped.
constexpr int kNotas = 5000;
constexpr int kLinhas = 10;

// The two placeholders take the start and the exclusive end of the issue date. A blank taker name
// falls back to the customer's registered name: note 7 is stored with '' and so reads as 'CLIENTE
// 8'.
const char* const kConsultaNua =
    "select R.ID_NFSE, R.ID_RPS, R.DTHR_EMISSAO, R.DTHR_CANCELAMENTO, "
    "coalesce(nullif(trim(R.NFSE_TOMADOR_NOME), ''), C.CLI_RAZAOSOCIAL), (select "
    "sum(I.VALOR_SERVICO) from TB_RPS_ITENS I where I.ID_RPS = R.ID_RPS), R.VLR_ISS, "
    "R.VLR_LIQUIDO from TB_RPS R left join TBCLIENTE C on C.CLI_IDCLIENTE = R.ID_CLIENTE where "
    "R.ID_NFSE > 0 and R.DTHR_EMISSAO >= ? and R.DTHR_EMISSAO < ? order by R.DTHR_EMISSAO, "
    "R.ID_NFSE, R.ID_RPS";

}  // namespace

int main(int argc, char** argv) {
    // Qt picks its platform plugin while QApplication is built, so this has to come first; the run
    // then needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // An argument that is not a number gives 0 from atoi and is raised to one round.
    const int rodadas = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    bench::BancoNovo banco(QStringLiteral("nfse.fdb"), framework::kDefinicaoConexao);
    const QDate inicio(2027, 5, 1);
    {
        platform::db::Connection c(banco.params);
        c.ExecSQL(
            "update or insert into TBEMPRESA (EMP_IDEMPRESA, EMP_RAZAOSOCIAL) values (1, "
            "'EMPRESA DE SERVICOS LTDA') matching (EMP_IDEMPRESA)");
        // Issue dates stay within May: the day offset is at most 29 and the minutes at most 1439,
        // so none passes 30 May 23:59. Note 1441, for example, falls on 2 May at 00:01. The lines
        // of a note sum to 10 x 100 = 1000, which agrees with 20 of ISS plus 980 net.
        bench::Executar(
            c, QStringLiteral(
                   "execute block as declare i integer = 1; declare j integer; begin "
                   "while (i <= 200) do begin insert into TBCLIENTE (CLI_IDCLIENTE, "
                   "CLI_RAZAOSOCIAL) values (:i, 'CLIENTE ' || :i); i = i + 1; end "
                   "i = 1; while (i <= %1) do begin "
                   "insert into TB_RPS (ID_RPS, ID_NFSE, ID_CLIENTE, DTHR_EMISSAO, "
                   "DTHR_CANCELAMENTO, NFSE_TOMADOR_NOME, VLR_ISS, VLR_LIQUIDO) values (:i, :i, "
                   "mod(:i, 200) + 1, dateadd(mod(:i, 30) * 1440 + mod(:i, 1440) minute to "
                   "timestamp '2027-05-01 00:00'), iif(mod(:i, 50) = 0, current_timestamp, "
                   "null), iif(mod(:i, 7) = 0, '', 'TOMADOR DE SERVICOS ' || :i), 20, 980); "
                   "j = 1; while (j <= %2) do begin insert into TB_RPS_ITENS (ID_RPS, "
                   "ID_RPS_ITENS, ID_PRODUTO, VALOR_SERVICO) values (:i, :j, 1, 100); "
                   "j = j + 1; end i = i + 1; end end")
                   .arg(kNotas)
                   .arg(kLinhas));
    }
    const nfse::TPeriodoFechamentoNFSe periodo{
        platform::base::DateTimeToTDateTime(inicio, QTime(0, 0)),
        platform::base::DateTimeToTDateTime(QDate(2027, 5, 31), QTime(0, 0))};
    std::vector<double> relatorio, nua;
    int paginas = 0, notas = 0;
    QElapsedTimer t;
    for (int r = 0; r < rodadas; ++r) {
        t.restart();
        nfse::TConsultaFechamentoNFSeFireDAC consulta(framework::kDefinicaoConexao);
        const nfse::TDadosFechamentoNFSe dados = nfse::ConsultarFechamento(consulta, periodo);
        nfse::TdmFechamentoNFSe modelo;
        const framework::TRelatorioPtr rel =
            modelo.Carregar(dados, QStringLiteral("Emissão de 01/05/2027 a 31/05/2027"));
        const platform::report::PreparedReport preparado =
            platform::report::PrepareReport(rel->Definicao, rel->Dados);
        platform::report::ExportPdf(preparado,
                                    banco.pasta.filePath(QStringLiteral("fechamento.pdf")));
        // The clock is read once the PDF is written; the two counts below fall outside it and keep
        // the last round's values.
        relatorio.push_back(bench::Ms(t));
        paginas = preparado.PageCount();
        notas = dados.Notas.size();

        t.restart();
        platform::db::Connection c(banco.params);
        platform::db::Query q(c);
        // The upper bound is exclusive, so 1 June takes in the whole of 31 May.
        q.Open(QString::fromLatin1(kConsultaNua), {inicio, QDate(2027, 6, 1)});
        int linhas = 0;
        for (; !q.Eof(); q.Next())
            ++linhas;
        q.Close();
        nua.push_back(bench::Ms(t));
        // A difference would mean the two timings cover different rows; it is reported but leaves
        // the exit code at 0.
        if (linhas != notas)
            std::fprintf(stderr, "the bare query read %d notes, the report %d\n", linhas, notas);
    }
    std::printf(
        "closing report of %d NFS-e of %d lines, query to PDF (%d pages): %.1f ms (goal "
        "< 5000)\n",
        notas, kLinhas, paginas, bench::Mediana(relatorio));
    std::printf("the bare query read to its end: %.1f ms\n", bench::Mediana(nua));
    std::printf("peak resident memory: %ld MB\n", bench::PicoMB());
    // Firebird refuses to drop a database that other connections still hold, so the pooled ones
    // are closed first.
    platform::db::ClearConnectionPool();
    platform::db::DropDatabase(banco.params);
    return 0;
}
