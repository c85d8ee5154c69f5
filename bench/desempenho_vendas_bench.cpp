// The sales performance window's month chart and global hourly chart over the whole sales year
// of the sales benchmarks (1,000,000 coupon items, embedded engine), goal under 10 s each, and
// the sales indicators by seller of one month, goal under 3 s, each read as the window or the
// tab reads it; beside each, in the same run, the same statement through isql-fb on the same
// database.
#include "analytics/performance/store/consulta_indicadores_venda.h"
#include "analytics/performance/store/consultas_desempenho.h"
#include "bench/ano_vendas_bench.h"
#include "bench/medicao_banco.h"
#include "platform/db/connection.h"
#include "platform/db/database_admin.h"
#include "platform/db/memory_table.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <functional>

namespace {

using bench::Mediana;
using bench::Ms;

QString Data(const QDate& d) {
    return QStringLiteral("date '%1'").arg(d.toString(QStringLiteral("yyyy-MM-dd")));
}

// The statement with its parameters written in, for isql-fb.
QString ComValores(QString sql, const QStringList& nomes, const QDate& inicio, const QDate& fim) {
    sql.replace(nomes.at(0), Data(inicio));
    sql.replace(nomes.at(1), Data(fim));
    return sql + QStringLiteral(";\n");
}

void Medir(const char* nome, const std::function<int()>& leitura, const QString& banco,
           const QString& sql, double meta) {
    std::vector<double> tempos;
    int linhas = 0;
    for (int rodada = 0; rodada < 3; ++rodada) {
        QElapsedTimer t;
        t.start();
        linhas = leitura();
        tempos.push_back(Ms(t));
    }
    platform::db::ClearConnectionPool();
    const double isql = bench::Isql(banco, sql);
    std::printf("%s (%d linhas): %.0f ms (mediana de 3; meta %.0f ms); isql-fb %.0f ms\n", nome,
                linhas, Mediana(tempos), meta, isql * 1000);
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    bench::BancoNovo banco(QStringLiteral("desempenho_vendas.fdb"));
    {
        platform::db::Connection c(banco.params);
        QElapsedTimer carga;
        carga.start();
        bench::CarregarAnoVendas(c);
        std::printf("carga: %.1f s\n", double(carga.nsecsElapsed()) / 1e9);
    }
    const QDate inicio(2025, 1, 1);
    const QDate fim(2025, 12, 31);
    Medir(
        "vendas por mes do ano",
        [&] {
            platform::db::Connection c(banco.params);
            analytics::TConsultasDesempenhoVenda q(c);
            return int(q.VendaPeriodo(inicio, fim).size());
        },
        banco.params.database,
        ComValores(analytics::SQLVendaPeriodo(), {":DT_INICIAL", ":DT_FINAL"}, inicio, fim), 10000);
    Medir(
        "vendas por hora do ano",
        [&] {
            platform::db::Connection c(banco.params);
            analytics::TConsultasDesempenhoVenda q(c);
            return int(q.VendaDiariaGlobal(inicio, fim).size());
        },
        banco.params.database,
        ComValores(analytics::SQLVendaDiariaGlobal(), {":dt_inicial", ":dt_final"}, inicio, fim),
        10000);
    const QDate marco(2025, 3, 1);
    const QDate fimMarco(2025, 3, 31);
    Medir(
        "indicadores de um mes",
        [&] {
            platform::db::Connection c(banco.params);
            platform::db::MemoryTable t;
            analytics::CarregarIndicadoresVenda(c, marco, fimMarco, t);
            return t.RecordCount();
        },
        banco.params.database,
        ComValores(analytics::SQLIndicadoresVenda(), {":DT_INICIAL", ":DT_FINAL"}, marco, fimMarco),
        3000);
    return 0;
}
