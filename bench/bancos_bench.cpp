// Bank movement benchmarks over 1,000,000 stored movements in a fresh embedded database (one
// account holding 200,000 of them, about 550 a day): the shared insert of an already
// reconciled movement (key as the highest plus one read from the descending index, write,
// commit), the movement editor's writer (its own connection and transaction), the statement
// of one month of the large account through PR_BANCO_EXTRATO, and, as the baseline of the key,
// the highest key read without the index (a scan of the table at every insert).
#include "finance/banks/store/extrato_bancario.h"
#include "finance/banks/store/movimentos_bancarios.h"

#include "bench/medicao_banco.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/write_transaction.h"

#include <benchmark/benchmark.h>
#include <QCoreApplication>

namespace {

using platform::base::Currency;
using platform::db::Connection;
using platform::db::Query;

constexpr int kMovimentos = 1000000;
constexpr int kContaGrande = 1;
constexpr int kMovimentosContaGrande = 200000;
const QString kDefinicao = QStringLiteral("BancosBench");
const QDate kInicio(2025, 1, 1);

struct BancoBench : bench::BancoNovo {
    BancoBench() : BancoNovo(QStringLiteral("bancos.fdb"), kDefinicao) {
        Connection c(params);
        c.ExecSQL("insert into TBBANCO values (1, 'BANCO', 'BANCO')");
        for (int conta = 1; conta <= 5; ++conta)
            c.ExecSQL(
                "insert into TB_BANCO_CONTA (ID_BANCO_CONTA, ID_BANCO, TIPO, AGENCIA, "
                "NUMERO) values (?, 1, 'C', '0001', ?)",
                {conta, QString::number(conta)});
        c.StartTransaction();
        Query q(c);
        q.SetSQL(
            "insert into TB_BANCO_MOVIMENTO (ID_BANCO_MOVIMENTO, ID_CONTA, DT_LANCAMENTO, "
            "DT_VENCIMENTO, ID_OPERACAO, TP_OPERACAO, DOCUMENTO, HISTORICO, VALOR, SITUACAO) "
            "values (:ID, :CONTA, :DATA, :DATA, :OP, :TIPO, :DOC, 'MOVIMENTO DE CARGA', :VALOR, "
            "'A')");
        q.Prepare();
        for (int i = 1; i <= kMovimentos; ++i) {
            // Every fifth movement belongs to the large account; the others to accounts 2-5.
            const bool grande = i % 5 == 0;
            const int conta = grande ? kContaGrande : 2 + i % 4;
            const int dia = grande ? (i / 5) / 550 : (i % 730);
            q.ParamByName("ID").SetValue(i);
            q.ParamByName("CONTA").SetValue(conta);
            q.ParamByName("DATA").SetValue(kInicio.addDays(dia));
            q.ParamByName("OP").SetValue(i % 2 ? QStringLiteral("DEP") : QStringLiteral("CHQ"));
            q.ParamByName("TIPO").SetValue(i % 2 ? QStringLiteral("C") : QStringLiteral("D"));
            q.ParamByName("DOC").SetValue(QString::number(i));
            q.ParamByName("VALOR").SetValue(QVariant::fromValue(Currency::FromInt(1 + i % 500)));
            q.ExecSQL();
            if (i % 100000 == 0) {
                c.Commit();
                c.StartTransaction();
            }
        }
        c.Commit();
        c.Close();
    }
};

BancoBench& Banco() {
    static BancoBench banco;
    return banco;
}

// The shared insert as its callers run it: inside their open transaction (committed at the
// end of the run).
void BM_InserirMovimentoConciliado(benchmark::State& state) {
    Connection c(Banco().params);
    platform::db::WriteTransaction t(c);
    t.Start();
    Query q(c);
    for (auto _ : state)
        finance::InserirMovimentoBancarioConciliado(q, 3, 1, QStringLiteral("BAIXA DE TITULO"),
                                                    QStringLiteral("123"), QStringLiteral("C"),
                                                    Currency::FromInt(10), 1);
    t.Commit();
}
BENCHMARK(BM_InserirMovimentoConciliado)->Unit(benchmark::kMillisecond);

// The same with a transaction and a commit of its own per movement.
void BM_InserirMovimentoConciliadoComCommit(benchmark::State& state) {
    Connection c(Banco().params);
    for (auto _ : state) {
        platform::db::WriteTransaction t(c);
        t.Start();
        Query q(c);
        finance::InserirMovimentoBancarioConciliado(q, 3, 1, QStringLiteral("BAIXA DE TITULO"),
                                                    QStringLiteral("123"), QStringLiteral("C"),
                                                    Currency::FromInt(10), 1);
        t.Commit();
    }
}
BENCHMARK(BM_InserirMovimentoConciliadoComCommit)->Unit(benchmark::kMillisecond);

void BM_GravarMovimentoBancario(benchmark::State& state) {
    finance::TMovimentoBancario m = finance::CriarMovimentoBancario(1, QDate(2026, 1, 10));
    m.Conta = 4;
    m.Historico = QStringLiteral("TARIFA");
    m.Valor = Currency::FromInt(5);
    Banco();
    for (auto _ : state)
        benchmark::DoNotOptimize(finance::GravarMovimentoBancario(kDefinicao, m, 1));
}
BENCHMARK(BM_GravarMovimentoBancario)->Unit(benchmark::kMillisecond);

void BM_ExtratoMesContaGrande(benchmark::State& state) {
    Banco();
    finance::TConsultaExtratoBancarioFireDAC consulta(kDefinicao);
    // A month late in the account's life: the balance carried in sums ~180,000 movements.
    const finance::TFiltroExtratoBancario filtro{kContaGrande, QDate(2025, 11, 1),
                                                 QDate(2025, 11, 30)};
    std::size_t linhas = 0;
    for (auto _ : state) {
        const finance::TDadosExtratoBancario d = consulta.Consultar(filtro);
        linhas = d.Itens.size();
    }
    state.counters["linhas"] = double(linhas);
}
BENCHMARK(BM_ExtratoMesContaGrande)->Unit(benchmark::kMillisecond);

// Baseline: the highest key without the descending index (the natural scan).
void BM_ChaveSemIndice(benchmark::State& state) {
    Connection c(Banco().params);
    for (auto _ : state)
        benchmark::DoNotOptimize(
            c.ExecScalar("select coalesce(max(ID_BANCO_MOVIMENTO + 0), 0) + 1 from "
                         "TB_BANCO_MOVIMENTO"));
}
BENCHMARK(BM_ChaveSemIndice)->Unit(benchmark::kMillisecond);

void BM_ChaveComIndice(benchmark::State& state) {
    Connection c(Banco().params);
    for (auto _ : state)
        benchmark::DoNotOptimize(c.ExecScalar(
            "select coalesce(max(ID_BANCO_MOVIMENTO), 0) + 1 from TB_BANCO_MOVIMENTO"));
}
BENCHMARK(BM_ChaveComIndice)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
