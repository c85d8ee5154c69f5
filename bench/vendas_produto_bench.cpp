// "Vendas por Produto" over the sales year of the sales benchmarks (1,000,000 coupon items,
// embedded engine): the synthetic statement over the whole year, goal under 10 s, and the
// analytic one over one month, goal under 5 s, each read into the report's records as the tab
// reads it; beside each, in the same run, the same statement through isql-fb on the same
// database.
#include "analytics/reports/store/consulta_vendas_produto_firedac.h"
#include "bench/ano_vendas_bench.h"
#include "bench/medicao_banco.h"
#include "platform/db/connection.h"
#include "platform/db/database_admin.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>

namespace {

using bench::Mediana;
using bench::Ms;

const QString kDefinicao = QStringLiteral("VendasProdutoBench");

// The statement with the period written in, for isql-fb.
QString ComValores(const analytics::TFiltroVendasProduto& f) {
    QString sql = analytics::SQLVendasProduto(f);
    sql.replace(QStringLiteral(":FimExclusivo"),
                QStringLiteral("date '%1'")
                    .arg(f.Periodo.Fim.addDays(1).toString(QStringLiteral("yyyy-MM-dd"))));
    sql.replace(
        QStringLiteral(":Inicio"),
        QStringLiteral("date '%1'").arg(f.Periodo.Inicio.toString(QStringLiteral("yyyy-MM-dd"))));
    return sql + QStringLiteral(";\n");
}

void Medir(const char* nome, const analytics::TFiltroVendasProduto& f, const QString& banco,
           double meta) {
    std::vector<double> tempos;
    qsizetype linhas = 0;
    for (int rodada = 0; rodada < 3; ++rodada) {
        QElapsedTimer t;
        t.start();
        analytics::TConsultaVendasProdutoFireDAC consulta(kDefinicao);
        analytics::TDadosVendasProduto dados;
        consulta.Consultar(f, dados);
        tempos.push_back(Ms(t));
        linhas = f.Analitico ? dados.Analiticos.size() : dados.Sinteticos.size();
    }
    platform::db::ClearConnectionPool();
    const double isql = bench::Isql(banco, ComValores(f));
    std::printf("%s (%lld linhas): %.0f ms (mediana de 3; meta %.0f ms); isql-fb %.0f ms\n", nome,
                static_cast<long long>(linhas), Mediana(tempos), meta, isql * 1000);
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    bench::BancoNovo banco(QStringLiteral("vendas_produto.fdb"), kDefinicao);
    {
        platform::db::Connection c(banco.params);
        c.ExecSQL(
            "update or insert into TBEMPRESA (EMP_IDEMPRESA, EMP_RAZAOSOCIAL) values (1, "
            "'MERCADO BENCH') matching (EMP_IDEMPRESA)");
        QElapsedTimer carga;
        carga.start();
        bench::CarregarAnoVendas(c);
        std::printf("carga: %.1f s\n", double(carga.nsecsElapsed()) / 1e9);
    }
    analytics::TFiltroVendasProduto ano;
    ano.Periodo = {QDate(2025, 1, 1), QDate(2025, 12, 31)};
    ano.Analitico = false;
    Medir("sintetico do ano", ano, banco.params.database, 10000);
    analytics::TFiltroVendasProduto mes;
    mes.Periodo = {QDate(2025, 3, 1), QDate(2025, 3, 31)};
    mes.Analitico = true;
    Medir("analitico de um mes", mes, banco.params.database, 5000);
    return 0;
}
