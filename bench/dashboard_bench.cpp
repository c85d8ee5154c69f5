// The management dashboard over one year (embedded engine) holding 1,000,000 coupon items
// (200,000 coupons of five items), 20,000 finished sales (a tenth billed through a note that
// refers to their coupon), 5,000 outgoing notes, 5,000 products, 2,000 customers and 10,000
// open titles: each section page of one month read as the window reads it (with comparison),
// goal under 3 s each, and the sales page of the whole year, goal under 15 s; beside them, in
// the same run, the month's totals statement through isql-fb on the same database.
#include "analytics/dashboard/core/consultar_central.h"
#include "analytics/dashboard/store/consulta_central_firedac.h"
#include "analytics/dashboard/store/consulta_produtos_clientes_central.h"
#include "analytics/dashboard/store/consulta_vendas_central.h"
#include "analytics/dashboard/store/leitura_central.h"
#include "analytics/dashboard/store/sql_vendas_central.h"
#include "bench/ano_vendas_bench.h"
#include "bench/medicao_banco.h"
#include "framework/session/core/usuario_direitos.h"
#include "platform/db/connection.h"
#include "platform/db/database_admin.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <cstdio>
#include <functional>

namespace {

using bench::Mediana;
using bench::Ms;

// The connection definition under which the new database is registered. The readers find the
// database through this name, so it must be the one given to BancoNovo.
const QString kDefinicao = QStringLiteral("CentralBench");

// The statement with the filter's values written in, for isql-fb.
QString ComValores(QString sql, const analytics::TFiltroCentral& f) {
    // Only the period comes from the filter; the other parameters are fixed values, so this suits
    // a filter such as mes that narrows by period alone. The end is turned into an exclusive
    // limit: March gives date '2025-03-01' and date '2025-04-01'.
    const std::pair<const char*, QString> valores[] = {
        {"FimExclusivo", QStringLiteral("date '%1'")
                             .arg(f.Periodo.Fim.addDays(1).toString(QStringLiteral("yyyy-MM-dd")))},
        {"Inicio",
         QStringLiteral("date '%1'").arg(f.Periodo.Inicio.toString(QStringLiteral("yyyy-MM-dd")))},
        {"Vendedor", QStringLiteral("-1")},
        {"Departamento", QStringLiteral("-1")},
        {"Marca", QStringLiteral("-1")},
        {"GrupoCliente", QStringLiteral("-1")},
        {"Produto", QStringLiteral("-1")},
        {"Cliente", QStringLiteral("-1")},
        {"Documento", QStringLiteral("0")},
        {"Serie", QStringLiteral("0")},
        {"Origem", QStringLiteral("''")},
        {"Dia", QStringLiteral("null")},
    };
    // The word boundary keeps a name from matching the start of a longer one. Every occurrence is
    // replaced, since a statement may use a parameter more than once.
    for (const auto& [nome, valor] : valores)
        sql.replace(QRegularExpression(QStringLiteral(":%1\\b").arg(QString::fromLatin1(nome))),
                    valor);
    return sql;
}

// Everything a page holds but its read times, one line per value, to compare two builds.
QString Descrever(const analytics::TPaginaCentral& p) {
    QString r;
    const auto moeda = [](analytics::Currency c) { return c.ToString(4); };
    // The first arg call fills %1 to %3 in one go; each later call fills the lowest marker left,
    // so the calls must follow the order of the markers.
    for (const analytics::TIndicadorCentral& i : p.Indicadores)
        r += QStringLiteral("card|%1|%2|%3|%4|%5\n")
                 .arg(i.Titulo, moeda(i.Valor), i.Observacao)
                 .arg(i.VariacaoDisponivel)
                 .arg(moeda(i.Variacao));
    for (const analytics::TGraficoCentral* g : {&p.Principal, &p.Complementar}) {
        r += QStringLiteral("grafico|%1|%2|%3|%4\n")
                 .arg(g->Titulo)
                 .arg(int(g->Formato))
                 .arg(g->Comparar)
                 .arg(g->Horizontal);
        for (const analytics::TPontoCentral& o : g->Pontos)
            r += QStringLiteral("ponto|%1|%2|%3|%4\n")
                     .arg(o.Chave, o.Rotulo, moeda(o.Valor), moeda(o.Anterior));
    }
    const analytics::TDetalheCentral& d = p.Detalhe;
    r += QStringLiteral("detalhe|%1|%2|%3|%4\n")
             .arg(d.Titulo)
             .arg(d.TotalLinhas)
             .arg(d.TemTotal)
             .arg(moeda(d.TotalValor));
    for (const analytics::TColunaCentral& c : d.Colunas)
        r += QStringLiteral("coluna|%1|%2\n").arg(c.Titulo).arg(int(c.Formato));
    for (const analytics::TLinhaCentral& l : d.Linhas) {
        QString linha = QStringLiteral("linha|") + l.Chave;
        // A null cell is written as a dash, which keeps it apart from a cell with empty text and a
        // zero amount.
        for (const analytics::TCelulaCentral& c : l.Celulas)
            linha += c.Nulo ? QStringLiteral("|-")
                            : QStringLiteral("|%1;%2").arg(c.Texto, moeda(c.Numero));
        r += linha + QLatin1Char('\n');
    }
    for (const analytics::TResumoMovimentoCentral& m : p.ResumosMovimentos)
        r += QStringLiteral("resumo|%1|%2|%3\n")
                 .arg(int(m.Modalidade))
                 .arg(moeda(m.Valor))
                 .arg(m.Documentos);
    for (const analytics::TAlertaCentral& a : p.Alertas)
        r += QStringLiteral("alerta|%1|%2|%3\n").arg(a.Titulo, a.Recorte).arg(a.Quantidade);
    return r + QStringLiteral("contexto|") + p.Contexto + QLatin1Char('\n');
}

}  // namespace

// Loads the year and then lets environment variables choose the run: BO_CENTRAL_BANCO and
// BO_CENTRAL_PAGINAS do their work and stop, while BO_CENTRAL_PARTES prints extra timings and goes
// on to the normal measurements. Those are the section pages of March, the sales page of the year,
// and the totals through the reader and through isql-fb.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // Unbuffered, so each figure shows as soon as it is measured, even through a pipe or if a long
    // run is interrupted.
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    bench::BancoNovo banco(QStringLiteral("central.fdb"), kDefinicao);
    {
        // This connection lives only in this block, so the load's session is over before anything
        // is copied or measured.
        platform::db::Connection c(banco.params);
        QElapsedTimer carga;
        carga.start();
        bench::CarregarAnoVendas(c);
        std::printf("carga: %.1f s\n", double(carga.nsecsElapsed()) / 1e9);
    }
    // BO_CENTRAL_BANCO=<path> keeps a copy of the loaded database there, to look at its plans.
    if (qEnvironmentVariableIsSet("BO_CENTRAL_BANCO")) {
        // Pooled connections could still hold the database open; they are released so that the
        // copy is taken from a file at rest. QFile::copy does not overwrite, so the target path
        // must be free.
        platform::db::ClearConnectionPool();
        QFile::copy(banco.params.database, qEnvironmentVariable("BO_CENTRAL_BANCO"));
        std::printf("%s\n", analytics::SQLItensVendasCentral().toUtf8().constData());
        return 0;
    }
    // The callback grants access and file export whatever menu name it is asked about, so no
    // section is left out of the measurements for lack of rights.
    const analytics::TPermissoesCentral master =
        analytics::PermissoesCentralGerencial([](const QString&) {
            framework::TPermissaoMenu p;
            p.Acessar = p.GerarArquivo = true;
            return p;
        });
    analytics::TConsultaCentralFireDAC consulta(kDefinicao);
    analytics::TFiltroCentral mes;
    // Both dates belong to the period; the exclusive end is worked out where the statement needs
    // it, as ComValores does.
    mes.Periodo = {QDate(2025, 3, 1), QDate(2025, 3, 31)};
    mes.Comparar = true;
    struct Secao {
        const char* nome;
        analytics::TSecaoCentral secao;
    };
    const Secao secoes[] = {{"visao geral", analytics::TSecaoCentral::scVisaoGeral},
                            {"vendas", analytics::TSecaoCentral::scVendas},
                            {"produtos", analytics::TSecaoCentral::scProdutos},
                            {"clientes", analytics::TSecaoCentral::scClientes},
                            {"financeiro", analytics::TSecaoCentral::scFinanceiro}};
    if (qEnvironmentVariableIsSet("BO_CENTRAL_PARTES")) {
        // Where the overview's time goes: its reader and its two complements apart.
        const auto medir = [](const char* nome, const std::function<void()>& f) {
            QElapsedTimer t;
            t.start();
            f();
            std::printf("  %s: %.0f ms\n", nome, Ms(t));
        };
        // One page receives the results of all three readers. Its contents are discarded, as only
        // the times matter here.
        analytics::TPaginaCentral p;
        medir("vendas (visao geral)",
              [&] { analytics::LerVendasCentral(kDefinicao, mes, true, p); });
        analytics::TFiltroCentral f = mes;
        // Set on a copy, so mes still asks for full pages in the measurements further down. It
        // stays on for the returns reading below as well.
        f.SomenteResumo = true;
        medir("produtos (resumo)", [&] { analytics::LerProdutosCentral(kDefinicao, f, p); });
        f.Modalidade = analytics::TModalidadeCentral::mcDevolucoes;
        medir("devolucoes (resumo)", [&] { analytics::LerMovimentosCentral(kDefinicao, f, p); });
        const auto medida = [&](const char* nome, const QString& sql) {
            // A new reader for each statement, so its construction counts in every figure. The
            // count itself is not printed.
            medir(nome, [&] { analytics::TLeituraCentral(kDefinicao, mes).Medida(sql); });
        };
        // The shared SQL text comes first and defines the sets, and the short select appended to
        // it picks which one to count. Comparing the counts shows which step costs the time.
        medida("itens",
               analytics::SQLItensVendasCentral() + QStringLiteral("select count(*) from Itens"));
        medida("movimento", analytics::SQLItensVendasCentral() +
                                QStringLiteral("select count(*) from Movimento"));
        medida("historico", analytics::SQLHistoricoVendasCentral() +
                                QStringLiteral("select count(*) from Movimento"));
        medida("so notas", analytics::SQLItensVendasCentral() +
                               QStringLiteral("select count(*) from Itens where ORIGEM = 'NF'"));
    }
    // BO_CENTRAL_PAGINAS=<file> writes every row of the pages of March under several filters
    // and cuts there and stops.
    if (qEnvironmentVariableIsSet("BO_CENTRAL_PAGINAS")) {
        QFile saida(qEnvironmentVariable("BO_CENTRAL_PAGINAS"));
        saida.open(QIODevice::WriteOnly);
        using S = analytics::TSecaoCentral;
        // Starts from March with the full detail and applies the change last, so a case can
        // override anything, the period included. mes itself is not touched.
        const auto com = [&](const std::function<void(analytics::TFiltroCentral&)>& muda) {
            analytics::TFiltroCentral f = mes;
            f.DetalheCompleto = true;
            muda(f);
            return f;
        };
        // The order of the cases is the order of the blocks in the file, and the blocks carry no
        // case name. Inserting a case in the middle shifts the later ones when comparing with an
        // earlier file.
        const std::pair<S, analytics::TFiltroCentral> casos[] = {
            {S::scVisaoGeral, com([](auto&) {})},
            {S::scVisaoGeral, com([](auto& f) { f.Vendedor = -2; })},
            {S::scVisaoGeral, com([](auto& f) { f.Origem = QStringLiteral("NF"); })},
            {S::scVisaoGeral, com([](auto& f) { f.Dia = QDate(2025, 3, 7); })},
            {S::scVendas, com([](auto&) {})},
            {S::scVendas, com([](auto& f) { f.Recorte = QStringLiteral("DESCONTOS"); })},
            {S::scVendas, com([](auto& f) { f.Cliente = 17; })},
            {S::scVendas, com([](auto& f) {
                 f.Documento = 7;
                 f.Origem = QStringLiteral("CP");
             })},
            {S::scVendas, com([](auto& f) { f.Produto = 12; })},
            {S::scProdutos, com([](auto&) {})},
            {S::scProdutos, com([](auto& f) { f.DiasInatividade = 90; })},
            {S::scProdutos, com([](auto& f) { f.Recorte = QStringLiteral("BAIXO"); })},
            {S::scProdutos, com([](auto& f) {
                 f.RankingProduto = analytics::TRankingProdutoCentral::rpQuantidade;
             })},
            {S::scProdutos, com([](auto& f) { f.Vendedor = 1003; })},
            {S::scClientes, com([](auto&) {})},
            {S::scClientes, com([](auto& f) { f.Recorte = QStringLiteral("INATIVOS"); })},
            {S::scClientes, com([](auto& f) { f.Recorte = QStringLiteral("NOVOS"); })},
            {S::scClientes, com([](auto& f) { f.Recorte = QStringLiteral("RECORRENTES"); })},
            {S::scClientes, com([](auto& f) { f.Vendedor = 1005; })},
            {S::scClientes, com([](auto& f) {
                 // This case replaces March with the whole year.
                 f.Periodo = {QDate(2025, 1, 1), QDate(2025, 12, 31)};
             })},
        };
        for (const auto& [secao, filtro] : casos) {
            // A page that fails is recorded as a line of its own and the run goes on. Each case
            // therefore still yields one block closed by the separator, and two files stay
            // aligned.
            try {
                saida.write(Descrever(analytics::ConsultarCentral(&consulta, master, secao, filtro))
                                .toUtf8());
            } catch (const std::exception& e) {
                saida.write(QByteArray("falha|") + e.what() + '\n');
            }
            saida.write("====\n");
        }
        return 0;
    }
    for (const Secao& s : secoes) {
        std::vector<double> tempos;
        int linhas = 0;
        QString falha;
        // Three rounds, one when the first is already far past the goal.
        for (int rodada = 0; rodada < 3 && falha.isEmpty(); ++rodada) {
            QElapsedTimer t;
            t.start();
            try {
                const analytics::TPaginaCentral p =
                    analytics::ConsultarCentral(&consulta, master, s.secao, mes);
                linhas = p.Detalhe.TotalLinhas;
            } catch (const std::exception& e) {
                falha = QString::fromUtf8(e.what());
            }
            // Recorded after a failure too, so tempos always holds at least one value and the
            // failure message below can print its last one.
            tempos.push_back(Ms(t));
            // A first round of 12,000 ms, for example, leaves a single time, and the line below
            // then reports a median of 1.
            if (tempos.back() > 10000)
                break;
        }
        if (!falha.isEmpty())
            std::printf("pagina %s de marco: falhou apos %.0f ms: %s\n", s.nome, tempos.back(),
                        falha.toUtf8().constData());
        else
            std::printf(
                "pagina %s de marco (com comparacao, %d linhas no detalhe): %.0f ms "
                "(mediana de %d; meta 3000 ms)\n",
                s.nome, linhas, Mediana(tempos), int(tempos.size()));
    }
    // Copied from mes, so the comparison with the previous period stays on and only the dates
    // change. The year is read once, without a median.
    analytics::TFiltroCentral ano = mes;
    ano.Periodo = {QDate(2025, 1, 1), QDate(2025, 12, 31)};
    {
        QElapsedTimer t;
        t.start();
        const analytics::TPaginaCentral p =
            analytics::ConsultarCentral(&consulta, master, analytics::TSecaoCentral::scVendas, ano);
        std::printf(
            "pagina vendas do ano (com comparacao e resumos de devolucoes e cancelamentos, "
            "%d documentos): %.0f ms (meta 15000 ms)\n",
            p.Detalhe.TotalLinhas, Ms(t));
    }
    // The sums are wrapped in coalesce because a sum over no rows is null, while the count is
    // already zero.
    const QString totais =
        analytics::SQLDocumentosVendasCentral() +
        QStringLiteral(
            "select coalesce(sum(VALOR), 0), count(*), coalesce(sum(DESCONTO), 0) from "
            "Documentos");
    // The same statement serves both periods because the reader takes the dates from the filter.
    // The time includes creating the reader.
    for (const auto& [nome, filtro] : {std::pair{"marco", mes}, std::pair{"ano", ano}}) {
        QElapsedTimer t;
        t.start();
        analytics::TLeituraCentral leitura(kDefinicao, filtro);
        leitura.Medida(totais);
        std::printf("totais de %s pelo leitor: %.0f ms\n", nome, Ms(t));
    }
    // The same month's totals through isql-fb on the same file.
    QTemporaryDir pasta;
    {
        // The block closes the file, which flushes it to disk before isql-fb opens it by name.
        QFile f(pasta.filePath(QStringLiteral("totais.sql")));
        f.open(QIODevice::WriteOnly);
        // isql-fb has no values to bind to named parameters, so they are written into the text;
        // the semicolon ends the statement in the script.
        f.write(("set names ISO8859_1;\n" + ComValores(totais, mes) + ";\n").toUtf8());
    }
    // Another process is about to open the same file, so this one first lets go of its pooled
    // connections.
    platform::db::ClearConnectionPool();
    QElapsedTimer t;
    t.start();
    QProcess isql;
    // The measured time includes starting the process and attaching to the database, which the
    // reader's figure above does not pay in the same way. The arguments go as a list, so a path
    // with spaces needs no quoting.
    isql.start(QStringLiteral("isql-fb"),
               {QStringLiteral("-q"), QStringLiteral("-user"), QStringLiteral("SYSDBA"),
                banco.params.database, QStringLiteral("-i"),
                pasta.filePath(QStringLiteral("totais.sql"))});
    // Waits without a limit; the default of 30 seconds could cut off a slow statement and report a
    // false time.
    isql.waitForFinished(-1);
    const QByteArray saida = isql.readAll();
    // Collapses the whitespace of isql-fb's column layout and keeps the last 120 characters, where
    // the totals are, so they can be checked beside the time.
    std::printf("totais de marco pelo isql-fb: %.0f ms (%s)\n", Ms(t),
                saida.simplified().right(120).constData());
    return 0;
}
