// Customer card benchmarks over 100,000 stored customers with documents (half of them typed
// with their mask): saving a new card with a document (duplicate check under the table
// reservation, write, read-back, commit), saving an edit of an existing card's document, and,
// as the baseline, the duplicate count alone written with the separators removed by nested
// replace() calls without the expression index (a scan of the table at every save).
#include "registrations/customers/core/ficha_cliente.h"
#include "registrations/customers/store/persistencia_ficha_cliente.h"

#include "bench/medicao_banco.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/fxutil/cpf_cnpj.h"

#include <benchmark/benchmark.h>
#include <QCoreApplication>

namespace {

using platform::db::Connection;
using platform::db::Query;
using registrations::TPersistenciaFichaCliente;
using A = framework::TAcaoCadastroSimples;

constexpr int kClientes = 100000;
const QString kDefinicao = QStringLiteral("FichaClienteBench");

// A valid CPF for a number (its 9 base digits and their check digits).
QString Cpf(int n) {
    const QString base = QStringLiteral("%1").arg(n, 9, 10, QChar('0'));
    return base + platform::fxutil::CalcularDigitosCPF(base);
}

QString Mascarado(const QString& cpf) {
    return cpf.left(3) + '.' + cpf.mid(3, 3) + '.' + cpf.mid(6, 3) + '-' + cpf.mid(9);
}

struct BancoBench : bench::BancoNovo {
    int proximo = kClientes + 1000;  // base numbers of the CPFs the saves use
    BancoBench() : BancoNovo(QStringLiteral("clientes.fdb"), kDefinicao) {
        Connection c(params);
        c.StartTransaction();
        Query q(c);
        q.SetSQL(
            "insert into TBCLIENTE (CLI_IDCLIENTE, CLI_RAZAOSOCIAL, CLI_CNPJCPF, CLI_TPPESSOA, "
            "CLI_INDIE, CLI_ENDUF, CLI_ESTCIVIL, CLI_SITUACAO, CLI_PRODUTORRURAL, "
            "CLI_FILIAR_CLUBE_TIRO, CLI_SINCRONIZADO) values (:ID, :NOME, :DOC, 'F', '9', 'MG', "
            "'S', 'L', 'N', 'N', 'S')");
        q.Prepare();
        for (int i = 1; i <= kClientes; ++i) {
            const QString cpf = Cpf(i);
            q.ParamByName("ID").SetValue(i);
            q.ParamByName("NOME").SetValue(QStringLiteral("CLIENTE %1").arg(i));
            q.ParamByName("DOC").SetValue(i % 2 ? Mascarado(cpf) : cpf);
            q.ExecSQL();
        }
        c.Commit();
        c.ExecSQL(QStringLiteral("set generator GEN_TBCLIENTE_ID to %1").arg(kClientes));
        c.Close();
    }
};

BancoBench& Banco() {
    static BancoBench banco;
    return banco;
}

void BM_SalvarNovaFichaComDocumento(benchmark::State& state) {
    BancoBench& banco = Banco();
    for (auto _ : state) {
        state.PauseTiming();
        TPersistenciaFichaCliente p(kDefinicao, 1);
        p.Abrir(0, QDateTime::currentDateTime());
        p.DefinirValor("CLI_RAZAOSOCIAL", "NOVO CLIENTE");
        p.DefinirValor("CLI_CNPJCPF", Mascarado(Cpf(banco.proximo++)));
        p.AdicionarTelefone("3133334444", "R");
        registrations::TRascunhoFichaCliente dados = p.Rascunho();
        QString msg;
        state.ResumeTiming();
        if (p.Gravar(A::csIncluir, dados, dados, msg) !=
            framework::TConfirmacaoCadastro::ccConfirmada)
            state.SkipWithError(msg.toStdString().c_str());
    }
}
BENCHMARK(BM_SalvarNovaFichaComDocumento)->Unit(benchmark::kMillisecond)->Iterations(200);

void BM_SalvarEdicaoDeDocumento(benchmark::State& state) {
    BancoBench& banco = Banco();
    int codigo = 1;
    for (auto _ : state) {
        state.PauseTiming();
        TPersistenciaFichaCliente p(kDefinicao, 1);
        p.Abrir(codigo, QDateTime());
        codigo += 397;
        p.DefinirValor("CLI_CNPJCPF", Cpf(banco.proximo++));
        registrations::TRascunhoFichaCliente dados = p.Rascunho();
        QString msg;
        state.ResumeTiming();
        if (p.Gravar(A::csEditar, dados, dados, msg) !=
            framework::TConfirmacaoCadastro::ccConfirmada)
            state.SkipWithError(msg.toStdString().c_str());
    }
}
BENCHMARK(BM_SalvarEdicaoDeDocumento)->Unit(benchmark::kMillisecond)->Iterations(200);

// The open of a card (customer row and its three child queries), outside the save's figure.
void BM_AbrirFicha(benchmark::State& state) {
    Banco();
    int codigo = 1;
    TPersistenciaFichaCliente p(kDefinicao, 1);
    for (auto _ : state) {
        p.Abrir(codigo, QDateTime());
        codigo = codigo % kClientes + 7;
    }
}
BENCHMARK(BM_AbrirFicha)->Unit(benchmark::kMillisecond)->Iterations(200);

void BM_ContagemSemIndice(benchmark::State& state) {
    BancoBench& banco = Banco();
    Connection c(banco.params);
    for (auto _ : state) {
        const QVariant n = c.ExecScalar(
            "select count(*) from TBCLIENTE where CLI_IDCLIENTE <> :CODIGO and "
            "replace(replace(replace(replace(trim(CLI_CNPJCPF), '.', ''), '-', ''), '/', ''), "
            "' ', '') = :DOCUMENTO",
            {0, Cpf(banco.proximo++)});
        benchmark::DoNotOptimize(n);
    }
}
BENCHMARK(BM_ContagemSemIndice)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_ContagemComIndice(benchmark::State& state) {
    BancoBench& banco = Banco();
    Connection c(banco.params);
    const QString sql = "select count(*) from TBCLIENTE where CLI_IDCLIENTE <> :CODIGO and " +
                        registrations::ExpressaoDocumentoNormalizado("CLI_CNPJCPF") +
                        " = :DOCUMENTO";
    for (auto _ : state) {
        const QVariant n = c.ExecScalar(sql, {0, Cpf(banco.proximo++)});
        benchmark::DoNotOptimize(n);
    }
}
BENCHMARK(BM_ContagemComIndice)->Unit(benchmark::kMillisecond)->Iterations(200);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
