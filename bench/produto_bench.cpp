// Product benchmarks in a fresh embedded database: saving a new product with 500 barcodes and
// 500 grade rows through the editing session (validation, write, row-by-row read-back,
// commit) beside the bare inserts of the same rows in one transaction; 10,000 stock movements
// in one transaction through MovimentarEstoqueProduto beside the bare movement inserts; and
// the valued movement of a product with 100,000 movement rows beside a plain read of the
// same rows.
#include "products/product/store/historico_produto.h"
#include "products/product/store/sessao_produto.h"
#include "products/stock/store/movimento_estoque.h"

#include "bench/medicao_banco.h"
#include "platform/db/connection.h"
#include "platform/db/memory_table.h"
#include "platform/db/query.h"
#include "platform/fxutil/gtin.h"

#include <benchmark/benchmark.h>
#include <QCoreApplication>

namespace {

using platform::base::Currency;
using platform::db::Connection;
using platform::db::Query;
using products::TDetalheProduto;

// Counts barcodes and grade rows separately, so one product form carries 1,000 detail rows.
constexpr int kLinhasFicha = 500;
constexpr int kMovimentos = 10000;
constexpr int kLinhasValorizado = 100000;
const QString kDefinicao = QStringLiteral("ProdutoBench");

// A valid EAN-13 for a number.
QString Ean(qint64 n) {
    // Pads the number to nine digits behind 789, which makes 12, and the check digit completes 13:
    // n = 1 gives 7890000000017. Numbers above 999,999,999 would make the code too long.
    const QString base = QStringLiteral("789%1").arg(n, 9, 10, QChar('0'));
    return base + QString::number(platform::fxutil::CalcularDigitoGTIN(base));
}

// One database shared by all the benchmarks here. The constructor seeds the lookup rows a product
// refers to and the product with 100,000 movements; NovoProduto and proximoEan then supply new
// products and barcodes as the benchmarks need them.
struct BancoBench : bench::BancoNovo {
    // Never goes back, because products saved in earlier iterations stay in the database: each
    // barcode is used once across both the session benchmark and its baseline.
    qint64 proximoEan = 1;
    // Code of the product that owns the 100,000 movements, known once the constructor has inserted
    // it.
    int valorizado = 0;
    BancoBench() : BancoNovo(QStringLiteral("produtos.fdb"), kDefinicao) {
        Connection c(params);
        c.ExecSQL(
            "update or insert into TBEMPRESA (EMP_IDEMPRESA, EMP_RAZAOSOCIAL, "
            "EMP_REGIMETRIBUTARIO, EMP_ALIQPIS, EMP_ALIQCOFINS, EMP_CUSTOFIXO) values (1, "
            "'BENCH', 'N', 1.65, 7.6, 20) matching (EMP_IDEMPRESA)");
        c.ExecSQL(
            "update or insert into TBDEPARTAMENTO (DEP_IDDEPARTAMENTO, DEP_DESCRICAO) values (1, "
            "'D')");
        c.ExecSQL(
            "update or insert into TBSECAO (SEC_IDDEPARTAMENTO, SEC_IDSECAO, SEC_DESCRICAO) values "
            "(1, 1, 'S')");
        c.ExecSQL(
            "update or insert into TBCFOP (CFOP_IDCFOP, CFOP_DESCRESUMIDA, CFOP_TIPO) values "
            "(1102, "
            "'COMPRA', 'E') matching (CFOP_IDCFOP)");
        // Inserted before the purchase, sale and movement rows, which all carry its code.
        valorizado = NovoProduto(c, "VALORIZADO");
        // Gives the valued product one uncancelled purchase at 10 and one finished sale at 20.
        c.ExecSQL("insert into TBNFENTRADA (NFE_IDNFENTRADA, NFE_CANCELADO) values (1, 'N')");
        c.ExecSQL(
            "insert into TBNFENTRADAITEM (NFEI_IDNFENTRADA, NFEI_IDNFENTRADAITEM, NFEI_IDPRODUTO, "
            "NFEI_IDCFOP, NFEI_QUANTIDADE, NFEI_VLRUNITARIO) values (1, 1, :P, 1102, 1, 10)",
            {valorizado});
        c.ExecSQL("insert into TBVENDA (VEN_IDVENDA, VEN_SITUACAO) values (1, 'F')");
        c.ExecSQL(
            "insert into TBVENDAITEM (VENI_IDVENDA, VENI_ITEM, VENI_IDPRODUTO, "
            "VENI_QUANTIDADE, VENI_VLRVENDA, VENI_CANCELADO) values (1, 1, :P, 1, 20, 'N')",
            {valorizado});
        // One transaction and one prepared statement carry all 100,000 rows, so the text is parsed
        // once and there is a single commit.
        c.StartTransaction();
        Query q(c);
        q.SetSQL(
            "insert into TBESTOQUE (EST_IDPRODUTO, EST_IDTIPOMOVIMENTO, EST_DATA, "
            "EST_QUANTIDADE, EST_TIPO) values (:P, :T, :D, :Q, :TP)");
        q.Prepare();
        const QDate inicio(2025, 1, 1);
        for (int i = 0; i < kLinhasValorizado; ++i) {
            // Every third row, starting with row 0, is an exit: 33,334 exits and 66,666 entries.
            // The type number and the E or S letter both follow this flag, so they always agree.
            const bool entrada = i % 3 != 0;
            // Puts 300 movements on each day: row 299 is still 1 January 2025 and row 99,999 falls
            // on 30 November. The valued query's period must go on covering these dates.
            q.SetParamValues({valorizado, entrada ? 1 : 2, inicio.addDays(i / 300), 1 + i % 5,
                              entrada ? "E" : "S"});
            q.ExecSQL();
        }
        c.Commit();
        c.Close();
    }
    // Draws the code from the generator first, since the insert needs it and the caller gets it
    // back. The insert belongs to the transaction the caller has open on the connection, but
    // generator values are not undone by a rollback.
    int NovoProduto(Connection& c, const QString& descricao) {
        const int codigo =
            c.ExecScalar("select gen_id(GEN_PRODNORMAL_ID, 1) from RDB$DATABASE").toInt();
        c.ExecSQL(
            "insert into TBPRODUTO (PROD_IDPRODUTO, PROD_DESCRICAO, PROD_IDDEPARTAMENTO, "
            "PROD_IDSECAO, PROD_IDMARCA, PROD_CODNCM) values (:C, :D, 1, 1, 1, "
            "'1006.30.21')",
            {codigo, descricao});
        return codigo;
    }
};

// The first caller pays for the whole seeding. The benchmarks call it before their loops, so that
// cost is never timed.
BancoBench& Banco() {
    static BancoBench banco;
    return banco;
}

void BM_SalvarProdutoCom500CodigosE500Grades(benchmark::State& state) {
    BancoBench& b = Banco();
    // One session serves all iterations; Abrir(0) starts a new product in it each time.
    products::TSessaoProdutoFireDAC sessao(kDefinicao);
    for (auto _ : state) {
        state.PauseTiming();
        sessao.Abrir(0);
        sessao.DefinirValor("PROD_DESCRICAO", "PRODUTO BENCH");
        for (const char* c : {"PROD_IDDEPARTAMENTO", "PROD_IDSECAO", "PROD_IDMARCA"})
            sessao.DefinirValor(c, 1);
        sessao.DefinirValor("PROD_CODNCM", "1006.30.21");
        // Adds one barcode and one grade row per turn. NovaLinha returns the row that the
        // following calls fill, so r must be taken again before moving to the other detail.
        for (int i = 0; i < kLinhasFicha; ++i) {
            int r = sessao.NovaLinha(TDetalheProduto::dpCodigoBarras);
            sessao.DefinirValorDetalhe(TDetalheProduto::dpCodigoBarras, r, "EAN_CODEAN",
                                       Ean(b.proximoEan++));
            r = sessao.NovaLinha(TDetalheProduto::dpGrade);
            // Quotient and remainder give 50 colours of 10 sizes, with no pair repeated: i = 37 is
            // COR 3 with T7.
            sessao.DefinirValorDetalhe(TDetalheProduto::dpGrade, r, "COR",
                                       QStringLiteral("COR %1").arg(i / 10));
            sessao.DefinirValorDetalhe(TDetalheProduto::dpGrade, r, "TAMANHO",
                                       QStringLiteral("T%1").arg(i % 10));
        }
        // Filling the form is excluded; only Gravar is measured.
        state.ResumeTiming();
        QString msg;
        if (sessao.Gravar(msg) != framework::TConfirmacaoCadastro::ccConfirmada) {
            // Marks the run as failed but does not leave the loop, hence the break.
            state.SkipWithError(msg.toStdString().c_str());
            break;
        }
    }
    // Counts the 1,000 detail rows per iteration and not the product row; the baseline counts the
    // same way, so the two rates compare directly.
    state.SetItemsProcessed(state.iterations() * 2 * kLinhasFicha);
}
// Rates use wall time, so waiting for the disk counts as well as processor time.
BENCHMARK(BM_SalvarProdutoCom500CodigosE500Grades)->Unit(benchmark::kMillisecond)->UseRealTime();

// Baseline: the same rows inserted through two prepared statements in one transaction.
void BM_BaseInserirProdutoCom500CodigosE500Grades(benchmark::State& state) {
    BancoBench& b = Banco();
    Connection c(b.params);
    for (auto _ : state) {
        // Start and commit lie inside the timing, as the session's own commit does in Gravar.
        c.StartTransaction();
        const int codigo = b.NovoProduto(c, "BASE");
        Query ean(c), grade(c);
        ean.SetSQL(
            "insert into TBEAN (EAN_CODEAN, EAN_IDPRODUTO, EAN_IDUNIDADE, "
            "EAN_MULTIPLICADOR) values (:E, :P, 'UN', 1)");
        grade.SetSQL("insert into TB_PRODUTO_GRADE (ID_PRODUTO, COR, TAMANHO) values (:P, :C, :T)");
        for (int i = 0; i < kLinhasFicha; ++i) {
            // Values are matched by position, so they follow the order of the markers in the SQL:
            // code, then product.
            ean.SetParamValues({Ean(b.proximoEan++), codigo});
            ean.ExecSQL();
            grade.SetParamValues(
                {codigo, QStringLiteral("COR %1").arg(i / 10), QStringLiteral("T%1").arg(i % 10)});
            grade.ExecSQL();
        }
        c.Commit();
    }
    c.Close();
    state.SetItemsProcessed(state.iterations() * 2 * kLinhasFicha);
}
BENCHMARK(BM_BaseInserirProdutoCom500CodigosE500Grades)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// 10,000 movements over 100 products, alternating entries and exits, one transaction, as an
// invoice's closing moves its items.
void BM_MovimentarEstoque10000(benchmark::State& state) {
    BancoBench& b = Banco();
    Connection c(b.params);
    // The 100 products are created before the loop and reused, so their movements accumulate from
    // one iteration to the next.
    QVector<int> produtos;
    for (int i = 0; i < 100; ++i)
        produtos.append(b.NovoProduto(c, QStringLiteral("MOVIDO %1").arg(i)));
    for (auto _ : state) {
        c.StartTransaction();
        // Created inside the open transaction on the same connection, so all 10,000 movements are
        // committed together below.
        products::TMovimentoEstoqueProduto movimento(c);
        for (int i = 0; i < kMovimentos; ++i)
            movimento.Movimentar(produtos[i % 100], i % 2 ? 2 : 1, 1 + i % 3, "BENCH", "T1", {});
        c.Commit();
    }
    c.Close();
    state.SetItemsProcessed(state.iterations() * kMovimentos);
}
BENCHMARK(BM_MovimentarEstoque10000)->Unit(benchmark::kMillisecond)->UseRealTime();

// Baseline: the movement rows alone through one prepared statement (the trigger still adds
// them to the totals).
void BM_BaseInserirMovimentos10000(benchmark::State& state) {
    BancoBench& b = Banco();
    Connection c(b.params);
    QVector<int> produtos;
    for (int i = 0; i < 100; ++i)
        produtos.append(b.NovoProduto(c, QStringLiteral("BASE MOVIDO %1").arg(i)));
    for (auto _ : state) {
        c.StartTransaction();
        Query q(c);
        // Date and time come from the server, which leaves four parameters to bind per row.
        q.SetSQL(
            "insert into TBESTOQUE (EST_IDPRODUTO, EST_IDTIPOMOVIMENTO, EST_DATA, "
            "EST_QUANTIDADE, EST_TIPO, EST_USUARIO, EST_DTLANCAMENTO, EST_TERMINAL) values "
            "(:P, :T, current_date, :Q, :TP, 'BENCH', current_timestamp, 'T1')");
        q.Prepare();
        for (int i = 0; i < kMovimentos; ++i) {
            // Repeats the product, type and quantity of the Movimentar call with the same i: i = 7
            // is product 7, type 2, quantity 2, here with its letter S.
            q.SetParamValues({produtos[i % 100], i % 2 ? 2 : 1, 1 + i % 3, i % 2 ? "S" : "E"});
            q.ExecSQL();
        }
        c.Commit();
    }
    c.Close();
    state.SetItemsProcessed(state.iterations() * kMovimentos);
}
BENCHMARK(BM_BaseInserirMovimentos10000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_MovimentoValorizado100000(benchmark::State& state) {
    BancoBench& b = Banco();
    Connection c(b.params);
    for (auto _ : state) {
        platform::db::MemoryTable t;
        // The period runs past the last seeded day, so every movement of the product falls within
        // it.
        products::ConsultarHistoricoProduto(c, t, 3, b.valorizado, "C", QDate(2025, 1, 1),
                                            QDate(2026, 12, 31));
        // The result holds one row more than there are movements. Any other count stops the
        // benchmark, so a time for incomplete work is not reported.
        if (t.RecordCount() != kLinhasValorizado + 1) {
            state.SkipWithError("unexpected row count");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * kLinhasValorizado);
}
BENCHMARK(BM_MovimentoValorizado100000)->Unit(benchmark::kMillisecond)->UseRealTime();

// Baseline: the same 100,000 movement rows read into a memory table by a plain select.
void BM_BaseLerMovimentos100000(benchmark::State& state) {
    BancoBench& b = Banco();
    Connection c(b.params);
    for (auto _ : state) {
        Query q(c);
        // 300 movements share each date, so the second sort key is what fixes their order within a
        // day.
        q.Open(
            "select EST_DATA, EST_TIPO, EST_QUANTIDADE from TBESTOQUE where EST_IDPRODUTO = :P "
            "order by EST_DATA, EST_IDESTOQUE",
            {b.valorizado});
        platform::db::MemoryTable t;
        // Pulls all the rows into memory inside the timing; opening the query alone would not show
        // the cost of fetching them.
        t.CopyFrom(q);
        q.Close();
        // The next iteration has to connect again, so each timing after the first includes a new
        // connection.
        c.Close();
    }
    state.SetItemsProcessed(state.iterations() * kLinhasValorizado);
}
BENCHMARK(BM_BaseLerMovimentos100000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
