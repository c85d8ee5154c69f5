// The order and consignment lists over 100,000 documents of five items each, in a fresh
// embedded database: every document read by the lists' queries (VW_PEDIDO, VW_CONDICIONAL with
// their totals) into the memory table and shown in the framework's grid offscreen, the query
// alone, and one keystroke in the grid's filter row (the customer column) over the 100,000 rows.
#include "sales/consignments/store/manutencao_condicional_firedac.h"
#include "sales/orders/store/lista_pedidos_firedac.h"

#include "framework/startup/store/inicializador_banco.h"
#include "platform/db/connection.h"
#include "platform/db/connection_definitions.h"
#include "platform/db/query.h"
#include "platform/ui/grade_dados.h"
#include "platform/ui/modelo_tabela_memoria.h"

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QHash>
#include <QTemporaryDir>

namespace {

using platform::db::Connection;

const QString kDefinicao = QStringLiteral("ListasPedidosBench");
constexpr int kDocumentos = 100000;

struct BancoBench {
    QTemporaryDir pasta;
    platform::db::ConnectionParams params;
    BancoBench() {
        params.database = pasta.filePath("listas.fdb");
        params.user = "SYSDBA";
        framework::CriarBancoInicial(params);
        platform::db::ConnectionDefinitions::Global().Add(kDefinicao,
                                                          {{"DriverID", "FB"},
                                                           {"Server", ""},
                                                           {"Database", params.database},
                                                           {"User_Name", "SYSDBA"},
                                                           {"CharacterSet", "ISO8859_1"}});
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

// For comparison: the same rows with the totals from one grouped read of the items (the
// view's columns but its per-row sum, then the sums by order merged in memory).
void BM_Lista100MilPedidosSomaAgrupada(benchmark::State& state) {
    Banco();
    for (auto _ : state) {
        Connection c(Banco().params);
        platform::db::MemoryTable t;
        {
            platform::db::Query q(c);
            q.Open(
                "select P.ID_PEDIDO, P.SITUACAO, P.ID_CLIENTE, P.ID_USUARIO, P.USUARIO_APELIDO, "
                "P.ID_TERCEIRO, cast(0 as numeric(18, 4)) as VL_PEDIDO, P.DT_CADASTRO, "
                "P.OBSERVACAO, P.CLIENTE_RAZAOSOCIAL, P.CLIENTE_CNPJCPF, P.CLIENTE_ENDERECO, "
                "P.CLIENTE_ENDNUMERO, P.CLIENTE_ENDBAIRRO, P.CLIENTE_ENDCIDADE, P.CLIENTE_ENDUF, "
                "P.CLIENTE_ENDCEP, P.TELEFONE, P.CUPOM_ECF, P.CUPOM_COOCUPOM, P.CUPOM_DTEMISSAO, "
                "P.CANC_DATA, P.CANC_USUARIO_APELIDO, P.ID_NFSAIDASERIE, P.ID_NFSAIDA "
                "from VW_PEDIDO P order by P.ID_PEDIDO");
            t.CopyFrom(q);
        }
        QHash<int, QVariant> somas;
        {
            platform::db::Query q(c);
            q.Open(
                "select I.ID_PEDIDO, sum(cast(I.VL_UNITARIO * I.QT_PEDIDA - I.VL_DESCONTO as "
                "numeric(18, 4))) from TB_PEDIDOITEM I where I.CANCELADO = 'N' group by "
                "I.ID_PEDIDO");
            for (; !q.Eof(); q.Next())
                somas.insert(q.Fields(0).AsInteger(), q.Fields(1).Value());
        }
        for (bool ok = t.First(); ok && !t.Eof(); ok = t.Next()) {
            t.Edit();
            t.SetValue("VL_PEDIDO", somas.value(t.Value("ID_PEDIDO").toInt()));
            t.Post();
        }
        benchmark::DoNotOptimize(t.RecordCount());
    }
}
BENCHMARK(BM_Lista100MilPedidosSomaAgrupada)->Unit(benchmark::kMillisecond)->Iterations(3);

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

// The view's statement with its total from one grouped read of the items (a derived table
// grouped by order, joined to the header) instead of the per-row sum: the complete list and
// a first batch, beside the view above in the same run.
QString PedidosTotalAgrupado(int Limite) {
    QString sql = QStringLiteral(
        "select PE.ID_PEDIDO, PE.SITUACAO, PE.ID_CLIENTE, PE.ID_USUARIO, U.USU_APELIDO, "
        "PE.ID_TERCEIRO, coalesce(T.VL_PEDIDO, 0) as VL_PEDIDO, PE.DT_CADASTRO, PE.OBSERVACAO, "
        "C.CLI_RAZAOSOCIAL, C.CLI_CNPJCPF, C.CLI_ENDERECO, C.CLI_ENDNUMERO, C.CLI_ENDBAIRRO, "
        "C.CLI_ENDCIDADE, C.CLI_ENDUF, C.CLI_ENDCEP, (select first 1 F.CLIF_FONE from TBCLIFONE "
        "F where F.CLIF_IDCLIENTE = PE.ID_CLIENTE order by F.CLIF_TIPO, F.CLIF_FONE), "
        "PE.CANC_DATA, UC.USU_APELIDO, PE.ID_NFSAIDASERIE, PE.ID_NFSAIDA "
        "from TB_PEDIDO PE "
        "left join (select I.ID_PEDIDO, sum(cast(I.VL_UNITARIO * I.QT_PEDIDA - I.VL_DESCONTO as "
        "numeric(18, 4))) as VL_PEDIDO from TB_PEDIDOITEM I where I.CANCELADO = 'N' group by "
        "I.ID_PEDIDO) T on T.ID_PEDIDO = PE.ID_PEDIDO "
        "left join TBCLIENTE C on C.CLI_IDCLIENTE = PE.ID_CLIENTE "
        "left join TBUSUARIO U on U.USU_IDUSUARIO = PE.ID_USUARIO "
        "left join TBUSUARIO UC on UC.USU_IDUSUARIO = PE.CANC_USUARIO_ID "
        "order by PE.ID_PEDIDO");
    if (Limite > 0)
        sql += QStringLiteral(" rows %1").arg(Limite);
    return sql;
}

void LerPedidosTotalAgrupado(benchmark::State& state, int Limite) {
    Banco();
    for (auto _ : state) {
        Connection c(Banco().params);
        platform::db::MemoryTable t;
        platform::db::Query q(c);
        q.Open(PedidosTotalAgrupado(Limite));
        t.CopyFrom(q);
        q.Close();
        benchmark::DoNotOptimize(t.RecordCount());
    }
}

void BM_Lista100MilPedidosTotalAgrupadoConsulta(benchmark::State& state) {
    LerPedidosTotalAgrupado(state, 0);
}
BENCHMARK(BM_Lista100MilPedidosTotalAgrupadoConsulta)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_PrimeiroLotePedidosTotalAgrupadoConsulta(benchmark::State& state) {
    LerPedidosTotalAgrupado(state, sales::kLoteListaPedidos);
}
BENCHMARK(BM_PrimeiroLotePedidosTotalAgrupadoConsulta)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// The view's first batch alone (the query share of the first batch above).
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
BENCHMARK(BM_PrimeiroLotePedidosConsulta)->Unit(benchmark::kMillisecond)->Iterations(3);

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
