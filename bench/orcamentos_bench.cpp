// Quote benchmarks in a fresh embedded database: a 500-item quote's total, the spread of its
// discount and the regeneration of its instalments (each over the whole quote, as the editor
// runs them after a change), saving that quote after a change of its discount (its own
// connection and transaction: the locked header, the stored items and instalments read once
// and compared, 500 discounts and the instalments written), and the list of 100,000 quotes
// read through SP_ORCAMENTO and shown in the framework's grid (offscreen).
#include "sales/quotes/store/gravacao_orcamento_firedac.h"
#include "sales/quotes/store/operacoes_orcamento_firedac.h"
#include "sales/quotes/store/orcamento_firedac.h"

#include "bench/medicao_banco.h"
#include "platform/db/connection.h"
#include "platform/ui/grade_dados.h"

#include <benchmark/benchmark.h>
#include <QApplication>

namespace {

using platform::base::Currency;
using platform::db::Connection;

const QString kDefinicao = QStringLiteral("OrcamentosBench");
constexpr int kItens = 500;
constexpr int kOrcamentosLista = 100000;

Currency M(const char* t) {
    return *Currency::Parse(QString::fromLatin1(t));
}

struct BancoBench : bench::BancoNovo {
    BancoBench() : BancoNovo(QStringLiteral("orcamentos.fdb"), kDefinicao) {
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
        c.StartTransaction();
        for (int p = 1; p <= kItens; ++p)
            c.ExecSQL(
                "insert into TBPRODUTO (PROD_IDPRODUTO, PROD_DESCRICAO, PROD_VLRUNITARIO, "
                "PROD_QTENTRADAS) values (?, ?, 10, 1000000)",
                {p, QStringLiteral("PRODUTO %1").arg(p)});
        c.Commit();
    }
};

BancoBench& Banco() {
    static BancoBench banco;
    return banco;
}

sales::TRascunhoOrcamento OrcamentoGrande() {
    sales::TRascunhoOrcamento o = sales::NovoOrcamento(1, QDate(2026, 4, 1));
    o.Cliente = 1;
    for (int n = 0; n < kItens; ++n) {
        sales::TItemOrcamento i = sales::NovoItemOrcamento();
        i.Produto = n + 1;
        i.Quantidade = M("3");
        i.Preco = M("10.3333");
        o.Itens.append(i);
    }
    return o;
}

sales::TPlanoParcelamentoOrcamento Plano() {
    sales::TPlanoParcelamentoOrcamento p;
    p.Parcelas = 12;
    p.Intervalo = 30;
    p.Juros = M("1.2345");
    return p;
}

void BM_TotalOrcamento500(benchmark::State& state) {
    sales::TRascunhoOrcamento o = OrcamentoGrande();
    int n = 0;
    for (auto _ : state) {
        o.Itens[n++ % kItens].Quantidade += M("1");
        benchmark::DoNotOptimize(o.Total());
    }
}
BENCHMARK(BM_TotalOrcamento500)->Unit(benchmark::kMillisecond);

void BM_DistribuirDescontoOrcamento500(benchmark::State& state) {
    sales::TRascunhoOrcamento o = OrcamentoGrande();
    int n = 0;
    for (auto _ : state) {
        sales::DistribuirDescontoOrcamento(o.Itens, sales::ArredondarValorOrcamento,
                                           M("123.45") + Currency::FromInt(n++ % 100));
        benchmark::DoNotOptimize(o.Itens[0].Desconto);
    }
}
BENCHMARK(BM_DistribuirDescontoOrcamento500)->Unit(benchmark::kMillisecond);

void BM_RegenerarParcelasOrcamento500(benchmark::State& state) {
    sales::TRascunhoOrcamento o = OrcamentoGrande();
    for (auto _ : state) {
        o.Parcelas = sales::CalcularParcelasOrcamento(Plano(), QDate(2026, 4, 1), o.Total());
        benchmark::DoNotOptimize(o.Parcelas);
    }
}
BENCHMARK(BM_RegenerarParcelasOrcamento500)->Unit(benchmark::kMillisecond);

void BM_GravarOrcamento500AposAlterarDesconto(benchmark::State& state) {
    Banco();
    auto repositorio = sales::CriarRepositorioOrcamento(kDefinicao);
    sales::TRascunhoOrcamento novo = OrcamentoGrande();
    novo.Parcelas = sales::CalcularParcelasOrcamento(Plano(), novo.Cadastro, novo.Total());
    const int codigo = sales::GravarOrcamento(*repositorio, {}, novo);
    sales::TRascunhoOrcamento original = sales::CarregarOrcamento(codigo, kDefinicao);
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        sales::TRascunhoOrcamento editado = original;
        sales::DistribuirDescontoOrcamento(editado.Itens, sales::ArredondarValorOrcamento,
                                           Currency::FromInt(10 + n++ % 50));
        editado.Parcelas =
            sales::CalcularParcelasOrcamento(Plano(), editado.Cadastro, editado.Total());
        state.ResumeTiming();
        sales::GravarOrcamento(*repositorio, original, editado);
        state.PauseTiming();
        original = editado;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_GravarOrcamento500AposAlterarDesconto)->Unit(benchmark::kMillisecond);

// 100,000 quotes of one item each, made once.
void CriarLista() {
    Banco();
    static bool criados = false;
    if (!criados) {
        Connection c(Banco().params);
        c.StartTransaction();
        for (int o = 1; o <= kOrcamentosLista; ++o) {
            c.ExecSQL(
                "insert into TBORCAMENTO (ORC_IDORCAMENTO, ORC_IDCLIENTE, ORC_IDUSUARIO, "
                "ORC_DTCADASTRO, ORC_DTVALIDADE, ORC_TPDESCONTO, ORC_VLRDESCONTO) values "
                "(?, 1, 1, '2026-04-01', '2026-04-30', 'P', 0)",
                {1000 + o});
            c.ExecSQL(
                "insert into TBORCAMENTOITEM (ORCI_IDORCAMENTO, ORCI_IDITEM, ORCI_IDPRODUTO, "
                "ORCI_QUANTIDADE, ORCI_VLRUNITARIO, ORCI_VLRDESCONTO) values (?, 1, 1, 2, "
                "10, 1)",
                {1000 + o});
        }
        c.Commit();
        criados = true;
    }
}

// The 100,000 quotes of one customer as `carregar` reads them, shown in the framework's
// grid with the list's main columns.
template <typename Carregar>
void MedirNaGrade(benchmark::State& state, Carregar carregar) {
    CriarLista();
    sales::TFiltrosManutencaoOrcamento f;
    f.Cliente = 1;
    platform::db::MemoryTable lista;
    platform::ui::TGradeDados grade(lista);
    grade.DefinirColunas({{"ORC_IDORCAMENTO", "Código", 70},
                          {"SITUACAO", "Situação", 85},
                          {"ORC_VLRTOTAL", "Total", 90},
                          {"ORC_CLINOME", "Cliente", 260}});
    grade.resize(1200, 600);
    grade.show();
    for (auto _ : state) {
        carregar(lista, f);
        grade.Recarregar();
        QApplication::processEvents();
        benchmark::DoNotOptimize(lista.RecordCount());
    }
}

// The complete list at once, the baseline of the window's first batch below.
void BM_Lista100MilOrcamentosNaGrade(benchmark::State& state) {
    MedirNaGrade(state,
                 [](platform::db::MemoryTable& lista, const sales::TFiltrosManutencaoOrcamento& f) {
                     sales::ListarOrcamentos(lista, f, kDefinicao);
                 });
}
BENCHMARK(BM_Lista100MilOrcamentosNaGrade)->Unit(benchmark::kMillisecond)->Iterations(3);

// What the list window shows first: the first batch of the same 100,000 quotes in the grid;
// the rest follows as the user scrolls.
void BM_Lista100MilOrcamentosPrimeiroLote(benchmark::State& state) {
    MedirNaGrade(
        state, [](platform::db::MemoryTable& lista, const sales::TFiltrosManutencaoOrcamento& f) {
            int marco = 0;
            sales::CarregarLoteOrcamentos(lista, f, sales::kLoteListaOrcamentos, marco, kDefinicao);
        });
}
BENCHMARK(BM_Lista100MilOrcamentosPrimeiroLote)->Unit(benchmark::kMillisecond)->Iterations(3);

// The list's query alone (SP_ORCAMENTO into the memory table), for the share of the grid.
void BM_Lista100MilOrcamentosConsulta(benchmark::State& state) {
    CriarLista();
    sales::TFiltrosManutencaoOrcamento f;
    f.Cliente = 1;
    platform::db::MemoryTable lista;
    for (auto _ : state) {
        sales::ListarOrcamentos(lista, f, kDefinicao);
        benchmark::DoNotOptimize(lista.RecordCount());
    }
}
BENCHMARK(BM_Lista100MilOrcamentosConsulta)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
