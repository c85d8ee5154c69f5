// The outgoing-note list over 100,000 notes (200 customers, a stored XML on every other note,
// a correction letter on every tenth), made once in a fresh embedded database outside the
// timing: the list window opened offscreen on its default 30 days and shown, the list of every
// date and of a one-year period reloaded into it (its first batch shown), and for comparison
// every note read at once into the same grid, as a list without batches would.
#include "invoicing/notes/store/servicos_nfsaida.h"
#include "invoicing/telas/ui/frm_nfsaida_manutencao.h"

#include "framework/startup/store/dtm_conn.h"
#include "platform/db/connection.h"
#include "platform/ui/grade_dados.h"

#include "medicao_banco.h"

#include <benchmark/benchmark.h>
#include <QApplication>

namespace {

using platform::db::Connection;

constexpr int kNotas = 100000;

struct BancoBench : bench::BancoNovo {
    BancoBench() : BancoNovo(QStringLiteral("notas.fdb"), framework::kDefinicaoConexao) {
        Connection c(params);
        c.ExecSQL(
            "update or insert into TBEMPRESA (EMP_IDEMPRESA, EMP_RAZAOSOCIAL, EMP_CNPJCPF, "
            "EMP_UF) values (1, 'LOJA', '11222333000181', 'SP') matching (EMP_IDEMPRESA)");
        c.ExecSQL("insert into TB_NFELETRONICA_CFG (ID_NFELETRONICACFG) values (1)");
        bench::Executar(c,
                        "execute block as declare n integer = 1; begin while (n <= 200) do "
                        "begin insert into TBCLIENTE (CLI_IDCLIENTE, CLI_RAZAOSOCIAL, "
                        "CLI_SITUACAO, CLI_CNPJCPF) values (:n, 'CLIENTE ' || :n, 'L', "
                        "'529982247' || lpad(mod(:n, 100), 2, '0')); n = n + 1; end end");
        bench::Executar(
            c, QStringLiteral(
                   "execute block as declare n integer = 1; begin while (n <= %1) do begin "
                   "insert into TBNFSAIDA (NFS_SERIE, NFS_IDNFSAIDA, NFS_TIPO, NFS_SITUACAO, "
                   "NFS_IDCLIENTE, NFS_DTEMISSAO, NFS_VLRNOTAFISCAL, NFS_NFE_XML) values (1, :n, "
                   "'S', iif(mod(:n, 2) = 0, 'E', 'A'), mod(:n, 200) + 1, "
                   "dateadd(-mod(:n, 365) day to current_timestamp), 100, "
                   "iif(mod(:n, 2) = 0, '<nfeProc>' || lpad('', 4000, 'x') || '</nfeProc>', "
                   "null)); "
                   "if (mod(:n, 10) = 0) then insert into TB_NFELETRONICA_EVENTO (ID_NFSAIDA, "
                   "SERIE, SEQUENCIA, TIPO) values (:n, 1, 1, 'CCE'); n = n + 1; end end")
                   .arg(kNotas));
    }
};

BancoBench& Banco() {
    static BancoBench banco;
    return banco;
}

// The window opened as the menu does (rights, default period, first batch) and shown.
void BM_ListaNFSaidaAbertura30Dias(benchmark::State& state) {
    Banco();
    for (auto _ : state) {
        invoicing::TfrmNFSaidaManutencao lista;
        lista.Abrir(framework::TPermissoesCadastroSimples::Todas(), true);
        lista.resize(1366, 768);
        lista.show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(lista.Lista.RecordCount());
    }
}
BENCHMARK(BM_ListaNFSaidaAbertura30Dias)->Unit(benchmark::kMillisecond)->Iterations(5);

void Recarregar(benchmark::State& state, bool periodo) {
    Banco();
    invoicing::TfrmNFSaidaManutencao lista;
    lista.Abrir(framework::TPermissoesCadastroSimples::Todas(), true);
    lista.resize(1366, 768);
    lista.show();
    QApplication::processEvents();
    invoicing::TFiltroManutencaoNFSaida f;
    if (periodo) {
        f.Inicio = QDateTime(QDate::currentDate().addDays(-365), QTime(0, 0));
        f.Fim = QDateTime(QDate::currentDate(), QTime(0, 0));
    }
    for (auto _ : state) {
        lista.CarregarNotas(f);
        QApplication::processEvents();
        benchmark::DoNotOptimize(lista.Lista.RecordCount());
    }
}

void BM_ListaNFSaidaTodasAsDatas(benchmark::State& state) {
    Recarregar(state, false);
}
BENCHMARK(BM_ListaNFSaidaTodasAsDatas)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_ListaNFSaidaPeriodoDeUmAno(benchmark::State& state) {
    Recarregar(state, true);
}
BENCHMARK(BM_ListaNFSaidaPeriodoDeUmAno)->Unit(benchmark::kMillisecond)->Iterations(5);

// For comparison: the 100,000 notes read at once into a grid with the list's columns.
void BM_ListaNFSaidaCompletaSemLotes(benchmark::State& state) {
    Banco();
    platform::db::MemoryTable t;
    platform::ui::TGradeDados grade(t);
    grade.DefinirColunas({{"NFS_IDNFSAIDA", "Número", 80},
                          {"NFS_SERIE", "Série", 45},
                          {"NFS_DTEMISSAO", "Emissão", 85},
                          {"NFS_VLRNOTAFISCAL", "Total", 90},
                          {"CLI_RAZAOSOCIAL", "Nome / Razão Social ", 240}});
    grade.resize(1366, 600);
    grade.show();
    for (auto _ : state) {
        invoicing::CarregarNotasSaida(t, {}, framework::kDefinicaoConexao);
        grade.Recarregar();
        QApplication::processEvents();
        benchmark::DoNotOptimize(t.RecordCount());
    }
}
BENCHMARK(BM_ListaNFSaidaCompletaSemLotes)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
