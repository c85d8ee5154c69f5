// Consignment benchmarks in a fresh embedded database: a 500-item consignment's total after one
// item is marked returned (over the whole consignment, as the editor shows it after a return),
// and saving that consignment after the return (its own connection and transaction: the
// locked header and the stored items read once and compared, 500 returned flags written).
#include "sales/consignments/store/condicional_firedac.h"
#include "sales/consignments/store/gravacao_condicional_firedac.h"

#include "bench/medicao_banco.h"
#include "platform/db/connection.h"

#include <benchmark/benchmark.h>

namespace {

using platform::base::Currency;
using platform::db::Connection;

// Both the database setup and the store calls use this name, so the repository and the reload
// reach the database built here.
const QString kDefinicao = QStringLiteral("CondicionaisBench");
// Sizes the product table and the consignment together: item n takes product n + 1, so codes 1 to
// 500 all have a row.
constexpr int kItens = 500;

struct BancoBench : bench::BancoNovo {
    BancoBench() : BancoNovo(QStringLiteral("condicionais.fdb"), kDefinicao) {
        Connection c(params);
        c.ExecSQL(
            "update or insert into TBEMPRESA (EMP_IDEMPRESA, EMP_RAZAOSOCIAL) values (1, "
            "'LOJA') matching (EMP_IDEMPRESA)");
        c.ExecSQL(
            "insert into TBCLIENTE (CLI_IDCLIENTE, CLI_RAZAOSOCIAL, CLI_SITUACAO) values "
            "(1, 'CLIENTE', 'L')");
        c.ExecSQL(
            "insert into TBUSUARIO (USU_IDUSUARIO, USU_APELIDO, USU_NOME) values (1, "
            "'VENDEDOR', 'VENDEDOR')");
        // One transaction spans the 500 product inserts; the commit has to come before the
        // benchmark saves, because saving uses its own connection and would not see uncommitted
        // rows.
        c.StartTransaction();
        for (int p = 1; p <= kItens; ++p)
            c.ExecSQL(
                "insert into TBPRODUTO (PROD_IDPRODUTO, PROD_DESCRICAO, PROD_VLRUNITARIO, "
                "PROD_QTENTRADAS) values (?, ?, 10, 1000000)",
                {p, QStringLiteral("PRODUTO %1").arg(p)});
        c.Commit();
    }
};

// Built on the first call and reused afterwards. The total benchmark never calls it, so running
// that one alone creates no database.
BancoBench& Banco() {
    static BancoBench banco;
    return banco;
}

sales::TRascunhoCondicional CondicionalGrande() {
    sales::TRascunhoCondicional r =
        sales::NovoCondicional(1, QDateTime(QDate(2026, 4, 1), QTime(10, 0)));
    r.Cliente = 1;
    for (int n = 0; n < kItens; ++n) {
        sales::TItemCondicional i = sales::NovoItemCondicional();
        i.Produto = n + 1;
        i.Quantidade = Currency::FromInt(3);
        // Each item comes to 3 x 10.3333 = 30.9999, so the total is summed from amounts with four
        // decimals.
        i.Preco = *Currency::Parse(QStringLiteral("10.3333"));
        r.Itens.append(i);
    }
    return r;
}

void BM_TotalCondicional500AposDevolucao(benchmark::State& state) {
    sales::TRascunhoCondicional r = CondicionalGrande();
    int n = 0;
    for (auto _ : state) {
        // Walks the items in turn: passes 0 to 499 flip each flag once, and pass 500 wraps to item
        // 0 and flips it back.
        sales::TItemCondicional& i = r.Itens[n++ % kItens];
        i.Devolvido = !i.Devolvido;
        benchmark::DoNotOptimize(sales::TotalCondicional(r));
    }
}
BENCHMARK(BM_TotalCondicional500AposDevolucao)->Unit(benchmark::kMillisecond);

void BM_GravarCondicional500AposDevolucao(benchmark::State& state) {
    // Called for its effect: the database must exist before the repository is created on its
    // definition.
    Banco();
    auto repositorio = sales::CriarRepositorioCondicional(kDefinicao);
    // The empty original stands for a consignment not yet stored; the returned code is what the
    // reload needs.
    const int codigo = sales::GravarCondicional(*repositorio, {}, CondicionalGrande(), 1);
    sales::TRascunhoCondicional original = sales::CarregarCondicional(codigo, kDefinicao);
    int n = 0;
    for (auto _ : state) {
        // Copying 500 items and flipping one flag stay outside the measured time.
        state.PauseTiming();
        sales::TRascunhoCondicional editado = original;
        sales::TItemCondicional& i = editado.Itens[n++ % kItens];
        i.Devolvido = !i.Devolvido;
        state.ResumeTiming();
        sales::GravarCondicional(*repositorio, original, editado, 1);
        state.PauseTiming();
        // Saving compares the stored rows with the original, so the next pass must start from what
        // was just written.
        original = editado;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_GravarCondicional500AposDevolucao)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
