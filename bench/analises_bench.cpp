// The analysis centre over the dashboard benchmark's year (1,000,000 coupon items, embedded
// engine): a sales analysis of the year by seller and month (goal under 10 s) and by seller,
// month and department with its six partial groupings (goal under 20 s), each run as the
// exploration window runs it; the time from a cancel to the end of a running analysis (goal
// under 1 s); and, in the same run, the full-grouping statement of the first analysis through
// isql-fb on the same file (the cut into the working table, then the grouping); a drill-down page
// of the year's sales cut (one document a row) at offsets 0, 10,000 and 100,000 (goal under 3 s
// each) beside the same page statement through isql-fb, the middle of three rounds of each.
#include "analytics/analyses/core/definicao_analise.h"
#include "analytics/analyses/store/consulta_analise_firedac.h"
#include "analytics/analyses/store/consulta_detalhe_analise_firedac.h"
#include "analytics/analyses/store/plano_sql_analise.h"
#include "bench/ano_vendas_bench.h"
#include "bench/medicao_banco.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "platform/db/connection.h"
#include "platform/db/database_admin.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <atomic>
#include <cstdio>
#include <thread>

namespace {

using bench::Ms;
using platform::base::DateToTDateTime;

const QString kDefinicao = QStringLiteral("AnalisesBench");

analytics::TDefinicaoAnalise Vendas(const QStringList& linhas, const QStringList& colunas) {
    analytics::TDefinicaoAnalise d = analytics::DefinicaoPadraoAnalise(QStringLiteral("VENDAS"));
    d.Linhas = linhas;
    d.Colunas = colunas;
    d.Medidas = {QStringLiteral("VALOR"), QStringLiteral("OPERACOES"), QStringLiteral("TICKET")};
    d.ModoPeriodo = analytics::TModoPeriodoAnalise::mpFixo;
    d.Periodo = {DateToTDateTime(QDate(2025, 1, 1)), DateToTDateTime(QDate(2025, 12, 31))};
    d.Limite = 5000;
    return d;
}

// The statement with the run's values written in, for isql-fb.
QString ComValores(QString sql) {
    const std::pair<const char*, const char*> valores[] = {
        {"FimExclusivo", "timestamp '2026-01-01 00:00:00'"},
        {"Inicio", "timestamp '2025-01-01 00:00:00'"},
        {"Referencia", "current_date"},
        {"Vendedor", "-1"},
        {"Departamento", "-1"},
        {"Marca", "-1"},
        {"GrupoCliente", "-1"},
        {"Produto", "-1"},
        {"Cliente", "-1"},
        {"Documento", "0"},
        {"Serie", "0"},
        {"Origem", "''"},
        {"Dia", "null"},
    };
    for (const auto& [nome, valor] : valores) {
        sql.replace(QRegularExpression(QStringLiteral(":%1\\b").arg(QString::fromLatin1(nome))),
                    QString::fromLatin1(valor));
    }
    return sql;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    bench::BancoNovo banco(QStringLiteral("analises.fdb"), kDefinicao);
    {
        platform::db::Connection c(banco.params);
        QElapsedTimer carga;
        carga.start();
        bench::CarregarAnoVendas(c);
        std::printf("carga: %.1f s\n", double(carga.nsecsElapsed()) / 1e9);
    }
    analytics::TConsultaAnaliseFireDAC consulta(kDefinicao);
    const analytics::TDefinicaoAnalise vendedorMes =
        Vendas({QStringLiteral("VENDEDOR")}, {QStringLiteral("MES")});
    const analytics::TDefinicaoAnalise tres = Vendas(
        {QStringLiteral("VENDEDOR"), QStringLiteral("MES"), QStringLiteral("DEPARTAMENTO")}, {});
    const struct {
        const char* nome;
        const analytics::TDefinicaoAnalise* d;
        int meta;
    } casos[] = {{"vendedor e mes", &vendedorMes, 10000},
                 {"vendedor, mes e departamento (seis subtotais)", &tres, 20000}};
    for (const auto& c : casos) {
        QElapsedTimer t;
        t.start();
        analytics::TResultadoAnalise r;
        consulta.Executar(*c.d, c.d->Periodo, r, [] { return false; });
        std::printf(
            "analise de vendas do ano por %s: %.0f ms (%d grupos, %d subtotais; meta %d "
            "ms)\n",
            c.nome, Ms(t), int(r.GruposAntesDoRanking), int(r.Subtotais.size()), c.meta);
    }

    // A cancel one second into the three-field run.
    {
        std::atomic<bool> cancelado{false};
        QElapsedTimer t;
        std::atomic<qint64> sinal{-1};
        bool abortou = false;
        t.start();
        std::thread botao([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(1000));
            sinal = t.elapsed();
            cancelado = true;
        });
        try {
            analytics::TResultadoAnalise r;
            consulta.Executar(tres, tres.Periodo, r, [&] { return cancelado.load(); });
        } catch (const framework::EAbort&) {
            abortou = true;
        }
        const qint64 fim = t.elapsed();
        botao.join();
        if (sinal < 0 || !abortou) {
            std::printf("cancelamento: a analise terminou em %lld ms, antes do sinal\n",
                        static_cast<long long>(fim));
        } else {
            std::printf("cancelamento: do sinal ao fim da analise %lld ms (meta 1000 ms)\n",
                        static_cast<long long>(fim - sinal));
        }
    }

    // The full grouping of the first analysis through isql-fb on the same file: the cut read
    // into the working table, then the grouping of it.
    platform::db::ClearConnectionPool();
    const analytics::TPlanoSQLAnalise plano = analytics::MontarPlanoSQLAnalise(vendedorMes);
    const double isql =
        bench::Isql(banco.params.database, QStringLiteral("set names ISO8859_1;\n") +
                                               ComValores(plano.Carga) + QStringLiteral(";\n") +
                                               ComValores(plano.Linhas) + QStringLiteral(";\n"));
    std::printf(
        "agrupamento completo de vendedor e mes pelo isql-fb (carga do recorte e agrupamento): "
        "%.0f ms\n",
        isql * 1000);

    // Drill-down pages of the year's cut (every sale of the year is one document), each offset
    // in three rounds of the page and the same statement through isql-fb taken in turns, so
    // that both meet the same load of the machine; the middle round of each is shown.
    analytics::TDefinicaoAnalise porOrigem = Vendas({QStringLiteral("ORIGEM")}, {});
    analytics::TConsultaDetalheAnaliseFireDAC detalhe(kDefinicao);
    const QString texto = analytics::SQLDetalheAnalise(porOrigem, true);
    for (int deslocamento : {0, 10000, 100000}) {
        std::vector<double> nossos;
        std::vector<double> pelos;
        int documentos = 0;
        for (int rodada = 0; rodada < 3; ++rodada) {
            QElapsedTimer t;
            t.start();
            analytics::TPaginaDetalheAnalise pagina;
            detalhe.Executar(
                porOrigem, porOrigem.Periodo, pagina, [] { return false; }, true, deslocamento);
            nossos.push_back(Ms(t));
            documentos = int(pagina.TotalRegistros);
            platform::db::ClearConnectionPool();
            // The block without its input list, the values written into its body.
            pelos.push_back(
                1000 * bench::Isql(banco.params.database,
                                   QStringLiteral("set names ISO8859_1;\nset term ^ ;\n") +
                                       ComValores(analytics::SQLPaginaDetalheAnalise(
                                           porOrigem.Conjunto, texto, deslocamento, QString())) +
                                       QStringLiteral("^\nset term ; ^\n")));
        }
        std::printf(
            "pagina do detalhe na posicao %d de %d documentos: %.0f ms (mediana de 3; meta 3000 "
            "ms); a mesma pagina pelo isql-fb %.0f ms\n",
            deslocamento, documentos, bench::Mediana(nossos), bench::Mediana(pelos));
    }
    return 0;
}
