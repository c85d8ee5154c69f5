// Sales order benchmarks in a fresh embedded database: the total of a 500-item order after one
// item changes (the editor's recomputation over the whole order), saving that order after the
// change (its own connection and transaction: the locked header, the stored items read once
// and compared, 500 items and their grade lines written), and 50 open orders of 10 items each
// exported into one outgoing note (50 procedure runs, 49 merges, the totals and the 50 order
// rows), each export on orders made fresh outside the timing.
#include "sales/orders/store/gravacao_pedido_firedac.h"
#include "sales/orders/store/operacoes_pedido_firedac.h"
#include "sales/orders/store/pedido_firedac.h"

#include "bench/medicao_banco.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"

#include <benchmark/benchmark.h>
#include <QCoreApplication>

namespace {

using platform::base::Currency;
using platform::db::Connection;

const QString kDefinicao = QStringLiteral("PedidosBench");
// Serves both as the number of products seeded and as the size of the large order. PedidoGrande
// gives item n product n + 1, so each item's product exists only while the two stay equal.
constexpr int kItens = 500;

// The parse result is dereferenced without a test, so the text must be a valid amount; it is meant
// for literals such as "10.3333".
Currency M(const char* t) {
    return *Currency::Parse(QString::fromLatin1(t));
}

// Seeds, in the constructor, the company, tax rule, client, seller and products that the orders
// and the exported note refer to. Everything is keyed by fixed numbers: the benchmarks use company
// 1, client 1 and products 1 to 500.
struct BancoBench : bench::BancoNovo {
    BancoBench() : BancoNovo(QStringLiteral("pedidos.fdb"), kDefinicao) {
        Connection c(params);
        // Update or insert works whether or not the new database already holds company 1; the
        // plain inserts below need their rows to be absent.
        c.ExecSQL(
            "update or insert into TBEMPRESA (EMP_IDEMPRESA, EMP_RAZAOSOCIAL, EMP_NFSERIE, "
            "EMP_VENDESEMESTOQUE) values (1, 'LOJA', '1', 'S') matching (EMP_IDEMPRESA)");
        c.ExecSQL(
            "insert into TB_RTC_REGRA (CCLASSTRIB, DESCRICAO, DT_INI_VIGENCIA) values "
            "('000001', 'REGRA', '2020-01-01')");
        c.ExecSQL(
            "insert into TBCLIENTE (CLI_IDCLIENTE, CLI_RAZAOSOCIAL, CLI_SITUACAO) values "
            "(1, 'CLIENTE', 'L')");
        c.ExecSQL("insert into TBUSUARIO (USU_IDUSUARIO, USU_APELIDO) values (1, 'VENDEDOR')");
        // The products' default PIS and COFINS configurations, which the note's lines need.
        c.ExecSQL(
            "update or insert into TB_CONFIG_PIS (ID, DESCRICAO, CST) values (1, 'PIS', '49') "
            "matching (ID)");
        c.ExecSQL(
            "update or insert into TB_CONFIG_COFINS (ID, DESCRICAO, CST) values (1, 'COFINS', "
            "'49') matching (ID)");
        // Puts the 500 product inserts under one commit.
        c.StartTransaction();
        for (int p = 1; p <= kItens; ++p)
            c.ExecSQL(
                "insert into TBPRODUTO (PROD_IDPRODUTO, PROD_DESCRICAO, PROD_VLRUNITARIO, "
                "PROD_QTENTRADAS, CCLASSTRIB) values (?, ?, 10, 1000000, '000001')",
                {p, QStringLiteral("PRODUTO %1").arg(p)});
        c.Commit();
    }
};

// Built on the first call and then shared, so a run filtered to the total benchmark creates no
// database. Orders saved by one benchmark stay stored while the next one runs.
BancoBench& Banco() {
    static BancoBench banco;
    return banco;
}

sales::TDadosPedido PedidoGrande() {
    sales::TDadosPedido p = sales::NovoPedido(1, QDateTime(QDate(2026, 4, 1), QTime(9, 0)));
    p.Cliente = 1;
    for (int n = 0; n < kItens; ++n) {
        sales::TItemPedido i = sales::NovoItemPedido();
        // Gives the items distinct negative codes, -1 to -500.
        i.Codigo = -(n + 1);
        i.Produto = n + 1;
        i.Quantidade = M("3");
        i.ValorUnitario = M("10.3333");
        i.TipoDesconto = "P";
        i.TaxaDesconto = M("2.5");
        // Set last because the discount is worked out from the item itself: quantity, price,
        // discount type and rate must already be in place.
        i.Desconto = sales::DescontoItemPedido(i);
        p.Itens.append(i);
    }
    return p;
}

void BM_TotalPedido500AposAlterarItem(benchmark::State& state) {
    sales::TDadosPedido p = PedidoGrande();
    int n = 0;
    for (auto _ : state) {
        // Walks through the items in turn and wraps: iteration 0 raises item 0 from 3 to 4,
        // iteration 500 comes back to it and makes it 5.
        sales::TItemPedido& i = p.Itens[n++ % kItens];
        i.Quantidade += M("1");
        // The stored discount belongs to the old quantity, so it is refreshed before the order is
        // totalled.
        i.Desconto = sales::DescontoItemPedido(i);
        // Keeps the optimizer from dropping a total that nothing else reads.
        benchmark::DoNotOptimize(sales::TotalPedido(p));
    }
}
BENCHMARK(BM_TotalPedido500AposAlterarItem)->Unit(benchmark::kMillisecond);

void BM_GravarPedido500AposAlterarItem(benchmark::State& state) {
    // Comes before the repository, which receives only the definition name and not the database
    // itself.
    Banco();
    auto repositorio = sales::CriarRepositorioPedido(kDefinicao);
    sales::TDadosPedido novo = PedidoGrande();
    // A new order with the same registration date stands as the "before" state, so this untimed
    // first save stores the whole order and returns its code.
    const int codigo = sales::GravarPedido(*repositorio, sales::NovoPedido(1, novo.Cadastro), novo);
    // Read back so that the edits start from the order as stored, not from the one built in
    // memory.
    sales::TDadosPedido original = sales::CarregarPedido(codigo, kDefinicao);
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Edits a copy, because the save needs both the state before and the state after. Copying
        // and editing stay off the clock.
        sales::TDadosPedido editado = original;
        editado.Itens[n++ % kItens].Quantidade += M("1");
        state.ResumeTiming();
        sales::GravarPedido(*repositorio, original, editado);
        state.PauseTiming();
        // The state just saved becomes the next "before". Without this, iteration 1 would start
        // again from the loaded order and item 0's change would be missing from both states,
        // though it is already stored.
        original = editado;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_GravarPedido500AposAlterarItem)->Unit(benchmark::kMillisecond);

void BM_Exportar50PedidosDe10ItensNumaNota(benchmark::State& state) {
    Banco();
    auto repositorio = sales::CriarRepositorioPedido(kDefinicao);
    for (auto _ : state) {
        state.PauseTiming();
        // Made anew in each iteration, so no order is exported twice.
        QList<int> pedidos;
        for (int p = 0; p < 50; ++p) {
            sales::TDadosPedido pedido = PedidoGrande();
            // Takes ten consecutive items: order 0 gets items 0 to 9, order 49 gets items 490 to
            // 499. The 50 orders together use each of the 500 products once.
            pedido.Itens = pedido.Itens.mid(p * 10 % kItens, 10);
            pedidos << sales::GravarPedido(*repositorio, sales::NovoPedido(1, pedido.Cadastro),
                                           pedido);
        }
        state.ResumeTiming();
        benchmark::DoNotOptimize(sales::ExportarPedidosNotaFiscal(pedidos, kDefinicao));
    }
}
BENCHMARK(BM_Exportar50PedidosDe10ItensNumaNota)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // Takes the library's own flags, such as a benchmark filter, out of the arguments before the
    // run.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
