// The order and consignment lists over 100,000 documents of five items each, in a fresh
// embedded database: every document read by the lists' queries (VW_PEDIDO, VW_CONDICIONAL with
// their totals from one grouped read of the items) into the memory table and shown in the
// framework's grid offscreen, the query alone, and one keystroke in the grid's filter row (the
// customer column) over the 100,000 rows.
#include "sales/consignments/store/manutencao_condicional_firedac.h"
#include "sales/orders/store/lista_pedidos_firedac.h"

#include "bench/medicao_banco.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/ui/grade_dados.h"
#include "platform/ui/modelo_tabela_memoria.h"

#include <benchmark/benchmark.h>
#include <QApplication>

namespace {

using platform::db::Connection;

const QString kDefinicao = QStringLiteral("ListasPedidosBench");
constexpr int kDocumentos = 100000;

struct BancoBench : bench::BancoNovo {
    BancoBench() : BancoNovo(QStringLiteral("listas.fdb"), kDefinicao) {
        Connection c(params);
        c.ExecSQL(
            "update or insert into TBEMPRESA (EMP_IDEMPRESA, EMP_RAZAOSOCIAL) values (1, "
            "'LOJA') matching (EMP_IDEMPRESA)");
        c.ExecSQL(
            "insert into TBUSUARIO (USU_IDUSUARIO, USU_APELIDO, USU_NOME) values (1, "
            "'VENDEDOR', 'VENDEDOR')");
        // 200 customers, 5 products, then the documents and their items in the database.
        c.ExecSQL(
            "execute block as declare n integer = 1; begin while (n <= 200) do begin "
            "insert into TBCLIENTE (CLI_IDCLIENTE, CLI_RAZAOSOCIAL, CLI_SITUACAO, CLI_CNPJCPF) "
            "values (:n, 'CLIENTE ' || :n, 'L', '529982247' || lpad(mod(:n, 100), 2, '0')); "
            "n = n + 1; end end");
        c.ExecSQL(
            "execute block as declare n integer = 1; begin while (n <= 5) do begin "
            "insert into TBPRODUTO (PROD_IDPRODUTO, PROD_DESCRICAO, PROD_VLRUNITARIO, "
            "PROD_QTENTRADAS) values (:n, 'PRODUTO ' || :n, 10, 1000000); n = n + 1; end end");
        c.ExecSQL(QStringLiteral(
                      "execute block as declare n integer = 1; declare i integer; begin "
                      "while (n <= %1) do begin "
                      "insert into TB_PEDIDO (ID_PEDIDO, SITUACAO, ID_CLIENTE, ID_USUARIO, "
                      "DT_CADASTRO) values (:n, 'A', mod(:n, 200) + 1, 1, "
                      "dateadd(-mod(:n, 365) day to timestamp '2026-04-01 10:00:00')); "
                      "insert into TB_CONDICIONAL (ID_CONDICIONAL, SITUACAO, ID_CLIENTE, "
                      "ID_USUARIO, DT_CADASTRO) values (:n, 'A', mod(:n, 200) + 1, 1, "
                      "dateadd(-mod(:n, 365) day to timestamp '2026-04-01 10:00:00')); "
                      "i = 1; while (i <= 5) do begin "
                      "insert into TB_PEDIDOITEM (ID_PEDIDO, ID_PEDIDOITEM, ID_PRODUTO, "
                      "ID_UNIDADE, QT_PEDIDA, VL_UNITARIO, VL_DESCONTO) values (:n, :i, :i, "
                      "'UN', 2, 10, 0); "
                      "insert into TB_CONDICIONAL_ITEM (ID_CONDICIONAL, ID_CONDICIONAL_ITEM, "
                      "ID_PRODUTO, QUANTIDADE, VALOR_UNITARIO, VALOR_DESCONTO, DEVOLVIDO) values "
                      "(:n, :i, :i, 2, 10, 0, 'N'); "
                      "i = i + 1; end n = n + 1; end end")
                      .arg(kDocumentos));
    }
};

BancoBench& Banco() {
    static BancoBench banco;
    return banco;
}

sales::TFiltrosManutencaoPedido TodosPedidos() {
    sales::TFiltrosManutencaoPedido f;
    f.Situacao = sales::TSituacaoFiltroPedido::sfpTodos;
    return f;
}

sales::TFiltrosManutencaoCondicional TodasCondicionais() {
    sales::TFiltrosManutencaoCondicional f;
    f.Situacao = sales::TSituacaoFiltroCondicional::sfcTodas;
    return f;
}

const QVector<platform::ui::TColunaGrade> kColunasPedido = {
    {"ID_PEDIDO", "Nº do pedido", 85},
    {"SITUACAO", "Situação", 85},
    {"USUARIO_APELIDO", "Vendedor", 110},
    {"VL_PEDIDO", "Valor do pedido", 100, platform::ui::TResumoColuna::rcSoma},
    {"CLIENTE_RAZAOSOCIAL", "Cliente", 240},
    {"CLIENTE_CNPJCPF", "CPF/CNPJ", 130},
    {"DT_CADASTRO", "Data do cadastro", 100}};

const QVector<platform::ui::TColunaGrade> kColunasCondicional = {
    {"ID_CONDICIONAL", "Nú.Condicional", 90},
    {"CLIENTE_RAZAOSOCIAL", "Cliente", 240},
    {"CLIENTE_CNPJCPF", "CNPJ ou CPF", 130},
    {"VALOR_TOTAL", "Valor Total R$", 100, platform::ui::TResumoColuna::rcSoma},
    {"SITUACAO_DESCRICAO", "Situação", 95},
    {"DT_CADASTRO", "Data Cadastro", 95}};

void BM_Lista100MilPedidosNaGrade(benchmark::State& state) {
    Banco();
    platform::db::MemoryTable lista;
    platform::ui::TGradeDados grade(lista);
    grade.DefinirColunas(kColunasPedido);
    grade.resize(1200, 600);
    grade.show();
    for (auto _ : state) {
        sales::ConsultarListaPedidos(lista, TodosPedidos(), kDefinicao);
        grade.Recarregar();
        QApplication::processEvents();
        benchmark::DoNotOptimize(lista.RecordCount());
    }
}
BENCHMARK(BM_Lista100MilPedidosNaGrade)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_Lista100MilPedidosConsulta(benchmark::State& state) {
    Banco();
    platform::db::MemoryTable lista;
    for (auto _ : state) {
        sales::ConsultarListaPedidos(lista, TodosPedidos(), kDefinicao);
        benchmark::DoNotOptimize(lista.RecordCount());
    }
}
BENCHMARK(BM_Lista100MilPedidosConsulta)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_Lista100MilCondicionaisNaGrade(benchmark::State& state) {
    Banco();
    platform::db::MemoryTable lista;
    platform::ui::TGradeDados grade(lista);
    grade.DefinirColunas(kColunasCondicional);
    grade.resize(1200, 600);
    grade.show();
    for (auto _ : state) {
        sales::ConsultarCondicionais(lista, TodasCondicionais(), kDefinicao);
        grade.Recarregar();
        QApplication::processEvents();
        benchmark::DoNotOptimize(lista.RecordCount());
    }
}
BENCHMARK(BM_Lista100MilCondicionaisNaGrade)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_Lista100MilCondicionaisConsulta(benchmark::State& state) {
    Banco();
    platform::db::MemoryTable lista;
    for (auto _ : state) {
        sales::ConsultarCondicionais(lista, TodasCondicionais(), kDefinicao);
        benchmark::DoNotOptimize(lista.RecordCount());
    }
}
BENCHMARK(BM_Lista100MilCondicionaisConsulta)->Unit(benchmark::kMillisecond)->Iterations(3);

// What the list windows show first: the first batch of the same 100,000 documents in the grid,
// read in key order; the rest follows in the background (the complete lists above are the
// baseline).
void BM_PrimeiroLote100MilPedidosNaGrade(benchmark::State& state) {
    Banco();
    platform::db::MemoryTable lista;
    platform::ui::TGradeDados grade(lista);
    grade.DefinirColunas(kColunasPedido);
    grade.resize(1200, 600);
    grade.show();
    for (auto _ : state) {
        int marco = 0;
        sales::CarregarLotePedidos(lista, TodosPedidos(), sales::kLoteListaPedidos, marco,
                                   kDefinicao);
        grade.Recarregar();
        QApplication::processEvents();
        benchmark::DoNotOptimize(lista.RecordCount());
    }
}
BENCHMARK(BM_PrimeiroLote100MilPedidosNaGrade)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_PrimeiroLote100MilCondicionaisNaGrade(benchmark::State& state) {
    Banco();
    platform::db::MemoryTable lista;
    platform::ui::TGradeDados grade(lista);
    grade.DefinirColunas(kColunasCondicional);
    grade.resize(1200, 600);
    grade.show();
    for (auto _ : state) {
        int marco = 0;
        sales::CarregarLoteCondicionais(lista, TodasCondicionais(), sales::kLoteListaCondicionais,
                                        marco, kDefinicao);
        grade.Recarregar();
        QApplication::processEvents();
        benchmark::DoNotOptimize(lista.RecordCount());
    }
}
BENCHMARK(BM_PrimeiroLote100MilCondicionaisNaGrade)->Unit(benchmark::kMillisecond)->Iterations(3);

// A following batch from the middle of the list (order 50,000 on): one turn of the background
// chain's database read, without the append into the window's list.
void BM_LoteSeguinte100MilPedidos(benchmark::State& state) {
    Banco();
    platform::db::MemoryTable lote;
    for (auto _ : state) {
        int marco = kDocumentos / 2;
        sales::CarregarLotePedidos(lote, TodosPedidos(), sales::kLoteListaPedidos, marco,
                                   kDefinicao);
        benchmark::DoNotOptimize(lote.RecordCount());
    }
}
BENCHMARK(BM_LoteSeguinte100MilPedidos)->Unit(benchmark::kMillisecond)->Iterations(5);

// The baseline in the same run: the lists' former statement, every column of the view with
// its per-row sum of the items, the complete list and a first batch, beside the lists' reads
// above (the rows without the sum and one grouped read of their items' totals).
void LerVistaSomaPorLinha(benchmark::State& state, const char* vista, const char* chave,
                          int Limite) {
    Banco();
    for (auto _ : state) {
        auto c = framework::CriarConexaoFireDAC(kDefinicao);
        platform::db::MemoryTable t;
        platform::db::Query q(*c);
        QString sql = QStringLiteral("select * from %1 order by %2").arg(vista, chave);
        if (Limite > 0)
            sql += QStringLiteral(" rows %1").arg(Limite);
        q.Open(sql);
        t.CopyFrom(q);
        q.Close();
        benchmark::DoNotOptimize(t.RecordCount());
    }
}

void BM_BaseLista100MilPedidosSomaPorLinha(benchmark::State& state) {
    LerVistaSomaPorLinha(state, "VW_PEDIDO", "ID_PEDIDO", 0);
}
BENCHMARK(BM_BaseLista100MilPedidosSomaPorLinha)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_BasePrimeiroLotePedidosSomaPorLinha(benchmark::State& state) {
    LerVistaSomaPorLinha(state, "VW_PEDIDO", "ID_PEDIDO", sales::kLoteListaPedidos);
}
BENCHMARK(BM_BasePrimeiroLotePedidosSomaPorLinha)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_BaseLista100MilCondicionaisSomaPorLinha(benchmark::State& state) {
    LerVistaSomaPorLinha(state, "VW_CONDICIONAL", "ID_CONDICIONAL", 0);
}
BENCHMARK(BM_BaseLista100MilCondicionaisSomaPorLinha)->Unit(benchmark::kMillisecond)->Iterations(3);

// The list's first batch alone (the query share of the first batch above).
void BM_PrimeiroLotePedidosConsulta(benchmark::State& state) {
    Banco();
    platform::db::MemoryTable lote;
    for (auto _ : state) {
        int marco = 0;
        sales::CarregarLotePedidos(lote, TodosPedidos(), sales::kLoteListaPedidos, marco,
                                   kDefinicao);
        benchmark::DoNotOptimize(lote.RecordCount());
    }
}
BENCHMARK(BM_PrimeiroLotePedidosConsulta)->Unit(benchmark::kMillisecond)->Iterations(5);

// One keystroke in the customer column of the filter row: "CLIENTE 1" grows to "CLIENTE 12"
// and back, each refiltering the 100,000 rows.
void BM_TeclaFiltro100MilPedidos(benchmark::State& state) {
    Banco();
    platform::db::MemoryTable lista;
    platform::ui::TGradeDados grade(lista);
    grade.DefinirColunas(kColunasPedido);
    grade.resize(1200, 600);
    grade.show();
    sales::ConsultarListaPedidos(lista, TodosPedidos(), kDefinicao);
    grade.Recarregar();
    grade.Modelo()->DefinirFiltro(4, QStringLiteral("CLIENTE 1"));
    QApplication::processEvents();
    bool longo = false;
    for (auto _ : state) {
        longo = !longo;
        grade.Modelo()->DefinirFiltro(
            4, longo ? QStringLiteral("CLIENTE 12") : QStringLiteral("CLIENTE 1"));
        QApplication::processEvents();
        benchmark::DoNotOptimize(grade.Modelo()->QuantidadeRegistros());
    }
}
BENCHMARK(BM_TeclaFiltro100MilPedidos)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
