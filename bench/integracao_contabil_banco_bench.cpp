// fiscalexport's whole run on an embedded Firebird database: one month of N notes (default
// 100,000: half entries, half outgoing notes) with 10 items each, N/2 Z reductions with one
// coupon of 4 items each, their people and 200 products; every stage of the
// accounting-integration file read through the program's data module and written to disk.
// Prints the wall time of each stage, the statements issued, the lines written and the peak
// resident memory, beside the bare reading of the same rows (one flat select per table,
// fetched and discarded) in the same run. Filling the database is not timed.
// usage: integracao_contabil_banco_bench [notes]
#include <sys/resource.h>

#include "bench/medicao_banco.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "testsupport/banco_teste.h"
#include "tools/fiscalfiles/fiscalexport/store/bd_integracao.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>

using namespace tools::fiscalexport;
using bench::Executar;
using bench::PicoMB;
using bench::Relogio;
using bench::Segundos;

namespace {

// Rows are written in dependency order: company, supplier 10, customer 20 and products 1 to 200
// come first because the notes and coupons below refer to those ids. With 100,000 notes there are
// 50,000 entries, 50,000 outgoing notes and 50,000 reductions.
void Preencher(platform::db::Connection& c, int notas) {
    const int metade = notas / 2;
    const int reducoes = notas / 2;
    c.ExecSQL(QStringLiteral(
        "insert into TBEMPRESA (EMP_IDEMPRESA, EMP_RAZAOSOCIAL, EMP_CNPJCPF, EMP_INSCESTRG) "
        "values (1, 'Mercado Bom Preco Ltda', '11222333000181', '110042490114')"));
    c.ExecSQL(QStringLiteral(
        "insert into TBFORNECEDOR (FOR_IDFORNECEDOR, FOR_RAZAOSOCIAL, FOR_CNPJCPF, FOR_ENDUF, "
        "FOR_ENDCIDADE) values (10, 'Atacado Sul', '45997418000153', 'SP', 'Campinas')"));
    c.ExecSQL(QStringLiteral(
        "insert into TBCLIENTE (CLI_IDCLIENTE, CLI_RAZAOSOCIAL, CLI_CNPJCPF, CLI_ENDUF, "
        "CLI_ENDCIDADE) values (20, 'Cliente RJ', '33000167000101', 'RJ', 'Rio de Janeiro')"));
    // An execute block sends one statement and loops inside the engine, which avoids a client call
    // for every row. The 200 here must agree with the mod(..., 200) + 1 used for the items, which
    // gives product ids 1 to 200.
    Executar(
        c,
        QStringLiteral(
            "execute block as declare i integer = 1; begin while (i <= 200) do begin "
            "insert into TBPRODUTO (PROD_IDPRODUTO, PROD_DESCRICAO, PROD_CODNCM, PROD_IDUNIDADE, "
            "PROD_ICMS, PROD_IDSITTRIBUTARIA) values (:i, 'Produto ' || :i, '1006.30.21', 'UN', "
            "18, "
            "'T'); i = i + 1; end end"));
    // mod(n, 28) adds 0 to 27 days, so the dates stay within March 1 to 28. The items of note 1
    // use products 12 to 21 and those of note 20 use 2 to 11, so 20 notes in a row touch all 200
    // products. Odd items get CFOP 1403 and even ones 1102, and ten items of 100 add up to the
    // note's 1000.
    Executar(c,
             QStringLiteral(
                 "execute block as declare n integer = 1; declare i integer; declare d date; "
                 "begin while (n <= %1) do begin d = dateadd(mod(n, 28) day to date "
                 "'2026-03-01'); "
                 "insert into TBNFENTRADA (NFE_IDNFENTRADA, NFE_IDFORNECEDOR, NFE_SITUACAO, "
                 "NFE_IDTIPODOCUMENTO, NFE_DTEMISSAO, NFE_DTENTRADA, NFE_NUMERO, NFE_SERIE, "
                 "NFE_VLRPRODUTO, NFE_VLRNOTAFISCAL) values (:n, 10, 'F', '55', :d, :d, :n, "
                 "'1', 1000, 1000); i = 1; while (i <= 10) do begin "
                 "insert into TBNFENTRADAITEM (NFEI_IDNFENTRADA, NFEI_IDNFENTRADAITEM, "
                 "NFEI_IDPRODUTO, NFEI_IDCFOP, NFEI_IDCSTA, NFEI_IDCSTB, NFEI_QUANTIDADE, "
                 "NFEI_VLRALIQUOTA, NFEI_VLRTOTAL, NFEI_ICMS_VBC, NFEI_ICMS_VICMS) values (:n, :i, "
                 "mod(:n * 10 + :i, 200) + 1, iif(mod(:i, 2) = 0, 1102, 1403), 0, '00', 2.5, "
                 "18, 100, 100, 18); i = i + 1; end n = n + 1; end end")
                 .arg(metade));
    // The same spread of days and products as the entries, but with a timestamp and with the
    // series as part of what ties an item to its note: both inserts must use 1. Odd items get CFOP
    // 6102 and even ones 5102.
    Executar(c,
             QStringLiteral(
                 "execute block as declare n integer = 1; declare i integer; declare d timestamp; "
                 "begin while (n <= %1) do begin d = dateadd(mod(n, 28) day to timestamp "
                 "'2026-03-01 10:00:00'); "
                 "insert into TBNFSAIDA (NFS_IDNFSAIDA, NFS_SERIE, NFS_SITUACAO, NFS_IDCLIENTE, "
                 "NFS_DTEMISSAO, NFS_VLRPRODUTO, NFS_VLRNOTAFISCAL) values (:n, 1, 'E', 20, :d, "
                 "1000, 1000); i = 1; while (i <= 10) do begin "
                 "insert into TBNFSAIDAITEM (NFSI_IDNFSAIDA, NFSI_SERIE, NFSI_IDNFSAIDAITEM, "
                 "NFSI_IDPRODUTO, NFSI_QUANTIDADE, NFSI_VLRTOTAL, NFSI_IDCFOP, NFSI_IDCSTA, "
                 "NFSI_IDCSTB, NFSI_VLRALIQUOTA, NFSI_BASEICMS, NFSI_VLRBASEICMS, NFSI_VLRICMS) "
                 "values (:n, 1, :i, mod(:n * 10 + :i, 200) + 1, 2.5, 100, "
                 "iif(mod(:i, 2) = 0, 5102, 6102), 0, '00', 18, 100, 100, 18); i = i + 1; end "
                 "n = n + 1; end end")
                 .arg(metade));
    // N/2 reductions: printers 1..k, one reduction a day for 28 days, one coupon each.
    Executar(c,
             QStringLiteral(
                 "execute block as declare n integer = 1; declare i integer; declare d timestamp; "
                 "declare ecf integer; begin while (n <= %1) do begin ecf = (n - 1) / 28 + 1; "
                 "d = dateadd(mod(n - 1, 28) day to timestamp '2026-03-01 08:00:00'); "
                 "insert into TBREDUCAOZ (RDZ_IDREDUCAO, RDZ_DTEMISSAO, RDZ_NUMSERIE, "
                 "RDZ_NUMSEQUENCIA, RDZ_CONTREDUCAO, RDZ_CONTREINICIO, RDZ_COOINICIAL, "
                 "RDZ_COOFINAL, RDZ_GTINICIAL, RDZ_GTFINAL, RDZ_VLRVENDABRUTA) values (:n, "
                 "dateadd(14 hour to :d), 'BE' || :ecf, :ecf, :n, 1, :n, :n, 0, 400, 400); "
                 "insert into TBCUPOMFISCAL (CUF_IDCPFISCAL, CUF_ECF, CUF_COOCUPOM, "
                 "CUF_DTEMISSAO) values (:n, :ecf, :n, :d); i = 1; while (i <= 4) do begin "
                 "insert into TBCUPOMFISCALITEM (CFI_IDCPFISCAL, CFI_IDITEM, CFI_IDPRODUTO, "
                 "CFOP, CFI_SITTRIBUTARIA, CFI_QUANTIDADE, CFI_VLRUNITARIO, CFI_VLRTOTAL) values "
                 "(:n, :i, mod(:n + :i, 200) + 1, 5102, iif(:i = 4, 'F', '1800'), 1, 100, 100); "
                 "i = i + 1; end n = n + 1; end end")
                 .arg(reducoes));
}

// The bare reading of the same rows: every row of each table of the period, fetched and
// discarded.
double LeituraCrua(platform::db::Connection& c) {
    // The clock covers opening the queries as well as fetching, on a connection that is already in
    // use.
    const auto inicio = Relogio::now();
    const char* const consultas[] = {
        "select * from TBREDUCAOZ",        "select * from TBCUPOMFISCAL",
        "select * from TBCUPOMFISCALITEM", "select * from TBNFENTRADA",
        "select * from TBNFENTRADAITEM",   "select * from TBNFSAIDA",
        "select * from TBNFSAIDAITEM",
    };
    for (const char* sql : consultas) {
        // A fresh query for each table, closed before the next one is opened.
        platform::db::Query q(c);
        q.Open(QString::fromLatin1(sql));
        // Taken once per query, since the columns do not change from row to row.
        const int campos = q.FieldCount();
        for (; !q.Eof(); q.Next()) {
            // Asking for each value makes the floor pay for reading the columns too, and not just
            // for stepping through the rows.
            for (int f = 0; f < campos; ++f) {
                (void)q.Fields(f).Value();
            }
        }
        q.Close();
    }
    return Segundos(inicio);
}

}  // namespace

// Fills the database, times the bare reading, then runs the export with a callback that reports
// each stage. The bare reading comes first, on the connection that filled the tables.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // atoi turns text that is not a number into 0, and the loops of Preencher then insert no notes
    // or reductions.
    const int notas = argc > 1 ? std::atoi(argv[1]) : 100000;
    // Declared before everything that uses its parameters, so it is destroyed last.
    testsupport::BancoTeste banco;
    {
        // This connection is gone before the timed run, which works through bd instead.
        platform::db::Connection c(banco.Params());
        const auto inicio = Relogio::now();
        Preencher(c, notas);
        // The counts are worked out from N and not queried: 100,000 notes give 1,000,000 items,
        // 50,000 reductions and 50,000 * 4 = 200,000 coupon items.
        std::printf(
            "fixture: %d notes, %d items, %d reductions, %d coupon items (%.1f s, not "
            "timed)\n",
            notas, notas * 10, notas / 2, notas * 2, Segundos(inicio));
        std::printf("bare reading of the same tables: %.2f s\n", LeituraCrua(c));
    }
    // The folder and the exported file vanish when main returns, so the file size has to be read
    // before that.
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath(QStringLiteral("MRL.TXT"));
    TBD bd(banco.Params());
    // Built on the origins bd hands out, so bd must be declared first.
    TArquivoIntegracaoContabil arquivo(bd.Origens());
    // Indexed by the stage number passed to the callback; slot 0 is blank and 1 to 7 have labels.
    // A new stage needs its label here, or the index runs past the end.
    const char* const etapas[] = {"",      "EMP",          "Z reductions", "entry notes",
                                  "exits", "people (CAD)", "products",     "CT-e, trailer"};
    // marco moves forward at every stage, while inicio keeps the starting instant for the total.
    auto marco = Relogio::now();
    const auto inicio = marco;
    // Each figure is the time since the previous call, so the first one also includes whatever the
    // run does before its first stage. The callback holds references to marco and etapas, which
    // must live until the run ends.
    arquivo.AoConcluirEtapa = [&](int etapa) {
        std::printf("  %-14s %6.2f s\n", etapas[etapa], Segundos(marco));
        marco = Relogio::now();
    };
    TOpcoesIntegracao o;
    // All of March, which contains every date Preencher writes.
    o.Inicio = QDate(2026, 3, 1);
    o.Fim = QDate(2026, 3, 31);
    // Switches on all four optional parts so that every stage runs; Preencher itself writes no
    // CT-e rows.
    o.ECF = o.Entradas = o.Saidas = o.CTe = true;
    GerarArquivoIntegracao(bd, arquivo, o, caminho);
    // Taken right after the run, so adding up the counters and reading the file size stay out of
    // the total.
    const double total = Segundos(inicio);
    // The counters are filled while the file is generated, so they mean something only after
    // GerarArquivoIntegracao has returned.
    const int linhas = arquivo.FRZMCount + arquivo.FRZDCount + arquivo.FRZICount +
                       arquivo.FNFMCount + arquivo.FNFDCount + arquivo.FNFICount +
                       arquivo.FCADCount + arquivo.FPRDCount + arquivo.FCTECount +
                       arquivo.FCTICount + 2;
    // The size comes from the file on disk, divided by 1024 * 1024. The goal is printed for
    // comparison only and does not affect the exit code.
    std::printf(
        "whole run: %.2f s (goal 30 s), %d lines, %.1f MB file, %lld statements "
        "executed, peak RSS %ld MB\n",
        total, linhas, QFileInfo(caminho).size() / 1048576.0,
        static_cast<long long>(bd.Execucoes()), PicoMB());
    return 0;
}
