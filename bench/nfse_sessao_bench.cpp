// The RPS editing session on the embedded engine (plain timings, median of the rounds given as
// the first argument, default 3): GravarRascunho of a typical RPS (10 lines, 5 adjustment
// documents) and of a maximal one (1,000 documents, 99 units of 1,000 adjustments, 20 charges
// of 20 details, 10 discounts), new and after one changed line, beside the same rows inserted
// through one prepared statement per table and read back bare; AtualizarRTC; the customers
// catalogue of 100,000 customers beside the bare query. Goals: typical under 100 ms, maximal
// within three times the bare figure, AtualizarRTC under 30 ms, the catalogue under 1 s.
#include "bench/medicao_banco.h"
#include "framework/startup/store/dtm_conn.h"
#include "nfse/editor/store/sessao_rps.h"
#include "platform/db/database_admin.h"
#include "platform/db/memory_table.h"

#include <QCoreApplication>
#include <QDate>
#include <cstdio>

namespace {

using nfse::TConjuntoRPS;
using platform::base::Currency;
using platform::db::CachedTable;

// Measures the editing session against hand-written SQL on rows of the same shape. The main
// function seeds a company, a tax rule and the customers, and the rounds then depend on those
// rows. In each round Preencher fills a session to a given size, a small lambda times its save,
// and Nua writes and reads back as many rows through plain statements. One timer serves the
// session and catalogue measurements, so each restarts it just before the step it measures,
// leaving opening and filling a session out of the save figures. Money values are small integers
// wrapped as Currency variants.
QVariant V(int v) {
    return QVariant::fromValue(Currency::FromInt(v));
}

// The adjustments are counted per unit and the details per charge, so their totals are products:
// 99 units of 1,000 adjustments make 99,000 rows. The other fields are plain totals.
struct TTamanho {
    int linhas, documentos, unidades, ajustes, cobrancas, detalhes, descontos;
};

// Needs a session already opened, since it writes to row 0 of the master table. Sizes of zero skip
// their loops, so the typical RPS gets only items and adjustment documents.
void Preencher(nfse::TSessaoRPSFireDAC& s, const TTamanho& t) {
    CachedTable& m = s.Mestre();
    m.SetValue(0, QStringLiteral("ID_CLIENTE"), 1);
    m.SetValue(0, QStringLiteral("NFSE_COD_TRIB_NACIONAL"), QStringLiteral("010101"));
    m.SetValue(0, QStringLiteral("NFSE_COD_NBS"), QStringLiteral("115022000"));
    // Adds n rows to one set and writes a single amount in each, running from 1 to n. The link is
    // the number of the parent row, left at 0 for sets that have no parent here.
    const auto linhas = [&](TConjuntoRPS c, int n, const char* campo, int vinculo = 0) {
        for (int i = 0; i < n; ++i) {
            const int r = s.NovaLinha(c, vinculo);
            s.Conjunto(c).SetValue(r, QLatin1String(campo), V(i + 1));
        }
    };
    linhas(TConjuntoRPS::Itens, t.linhas, "VALOR_SERVICO");
    // A second pass is needed because the lambda above fills only one column per row, and the
    // items also need a product.
    for (int r = 0; r < s.Conjunto(TConjuntoRPS::Itens).RowCount(); ++r)
        s.Conjunto(TConjuntoRPS::Itens).SetValue(r, QStringLiteral("ID_PRODUTO"), 1);
    linhas(TConjuntoRPS::DocumentosAjuste, t.documentos, "VALOR_APLICADO");
    for (int u = 1; u <= t.unidades; ++u) {
        const int r = s.NovaLinha(TConjuntoRPS::UnidadesImobiliarias);
        s.Conjunto(TConjuntoRPS::UnidadesImobiliarias)
            .SetValue(r, QStringLiteral("CEP"), QStringLiteral("80000000"));
        // The loop counter doubles as the parent's number, which relies on the units of a new
        // session being numbered from 1 in the order they are added. The charges below do the
        // same.
        linhas(TConjuntoRPS::AjustesImobiliarios, t.ajustes, "VALOR", u);
    }
    for (int c = 1; c <= t.cobrancas; ++c) {
        const int r = s.NovaLinha(TConjuntoRPS::CobrancasCondominio);
        s.Conjunto(TConjuntoRPS::CobrancasCondominio).SetValue(r, QStringLiteral("VALOR"), V(c));
        linhas(TConjuntoRPS::DetalhesCondominio, t.detalhes, "VALOR", c);
    }
    linhas(TConjuntoRPS::DescontosCondominio, t.descontos, "VALOR");
}

// The same rows through one prepared insert per table, then read back bare.
double Nua(const platform::db::ConnectionParams& p, int id, const TTamanho& t) {
    QElapsedTimer relogio;
    // Started before the connection is opened, so the bare figure includes connecting, the
    // inserts, the read-back and the commit.
    relogio.start();
    platform::db::Connection c(p);
    c.StartTransaction();
    c.ExecSQL(QStringLiteral("insert into TB_RPS (ID_RPS, ID_CLIENTE) values (?, 1)"), {id});
    // Prepares the statement once and runs it n times, asking v for the parameters of each row.
    // With n at 0 the statement is still prepared, so the typical size also pays for the tables it
    // leaves empty.
    const auto inserir = [&](const char* sql, int n, const std::function<QVariantList(int)>& v) {
        platform::db::Query q(c);
        q.SetSQL(QString::fromLatin1(sql));
        q.Prepare();
        for (int i = 0; i < n; ++i) {
            q.SetParamValues(v(i));
            q.ExecSQL();
        }
    };
    inserir(
        "insert into TB_RPS_ITENS (ID_RPS, ID_RPS_ITENS, ID_PRODUTO, VALOR_SERVICO) values "
        "(?, ?, 1, ?)",
        t.linhas, [&](int i) {
            return QVariantList{id, i + 1, V(i + 1)};
        });
    inserir("insert into TB_RPS_DOC_AJUSTE (ID_RPS, ID_DOCUMENTO, VALOR_APLICADO) values (?, ?, ?)",
            t.documentos, [&](int i) {
                return QVariantList{id, i + 1, V(i + 1)};
            });
    inserir("insert into TB_RPS_IMOVEL (ID_RPS, ID_UNIDADE, CEP) values (?, ?, '80000000')",
            t.unidades, [&](int i) {
                return QVariantList{id, i + 1};
            });
    inserir(
        "insert into TB_RPS_IMOVEL_AJUSTE (ID_RPS, ID_UNIDADE, ID_AJUSTE, VALOR) values (?, ?, "
        "?, ?)",
        t.unidades * t.ajustes, [&](int i) {
            // Integer division spreads a flat index over the units: with 1,000 adjustments each, i
            // = 999 belongs to unit 1 and i = 1000 to unit 2. The adjustment number does not
            // restart, so that second row is number 1001. The max keeps the divisor above zero.
            return QVariantList{id, i / std::max(1, t.ajustes) + 1, i + 1, V(i)};
        });
    inserir("insert into TB_RPS_COND_COBRANCA (ID_RPS, ID_COBRANCA, VALOR) values (?, ?, ?)",
            t.cobrancas, [&](int i) {
                return QVariantList{id, i + 1, V(i)};
            });
    inserir(
        "insert into TB_RPS_COND_DETALHE (ID_RPS, ID_COBRANCA, ID_DETALHE, VALOR) values (?, "
        "?, ?, ?)",
        t.cobrancas * t.detalhes, [&](int i) {
            // Same scheme as the unit adjustments: with 20 details per charge, the last index,
            // 399, gives charge 20 and detail 400.
            return QVariantList{id, i / std::max(1, t.detalhes) + 1, i + 1, V(i)};
        });
    inserir("insert into TB_RPS_COND_DESCONTO (ID_RPS, ID_DESCONTO, VALOR) values (?, ?, ?)",
            t.descontos, [&](int i) {
                return QVariantList{id, i + 1, V(i)};
            });
    // Runs in the transaction that made the inserts, so it sees the rows before they are
    // committed. The empty loop body is enough, as the fetching is the work being timed.
    for (const char* tabela :
         {"TB_RPS", "TB_RPS_ITENS", "TB_RPS_DOC_AJUSTE", "TB_RPS_IMOVEL", "TB_RPS_IMOVEL_AJUSTE",
          "TB_RPS_COND_COBRANCA", "TB_RPS_COND_DETALHE", "TB_RPS_COND_DESCONTO"}) {
        platform::db::Query q(c);
        q.Open(QStringLiteral("select * from %1 where ID_RPS = ?").arg(QLatin1String(tabela)),
               {id});
        for (; !q.Eof(); q.Next()) {
        }
    }
    c.Commit();
    return bench::Ms(relogio);
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int rodadas = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    bench::BancoNovo banco(QStringLiteral("sessao.fdb"), framework::kDefinicaoConexao);
    {
        platform::db::Connection c(banco.params);
        c.ExecSQL(
            "update or insert into TBEMPRESA (EMP_IDEMPRESA, EMP_REGIMETRIBUTARIO) values "
            "(1, '3') matching (EMP_IDEMPRESA)");
        // The IBS/CBS rule in force for the preview's classification.
        c.ExecSQL(
            "update or insert into TB_RTC_CLASSIFICACAO (CCLASSTRIB, CST_IBSCBS, DESCRICAO, "
            "P_RED_IBS, P_RED_CBS) values ('200001', '200', 'BENCH', 60, 60) matching "
            "(CCLASSTRIB)");
        // The start date has to be on or before the reference date of the sessions, 1 August 2026,
        // and the classification code has to match the one set on the master row before
        // AtualizarRTC.
        c.ExecSQL(
            "insert into TB_RTC_REGRA (CCLASSTRIB, DT_INI_VIGENCIA, CST_IBSCBS, NFSE_CINDOP, "
            "NFSE_IND_FINAL, ALIQ_IBSUF, ALIQ_IBSMUN, ALIQ_CBS, P_RED_IBSUF, P_RED_IBSMUN, "
            "P_RED_CBS, CBS_PENDENTE) values ('200001', '2026-01-01', '200', '030101', '1', "
            "0.1, 0, 0.9, 60, 60, 60, 'N')");
        // Customer 1 is the one used by both the sessions and the bare inserts; the total is
        // checked later against the catalogue's row count.
        bench::Executar(
            c, QStringLiteral("execute block as declare i integer = 1; begin "
                              "while (i <= 100000) do begin insert into TBCLIENTE "
                              "(CLI_IDCLIENTE, CLI_RAZAOSOCIAL, CLI_ENDERECO, CLI_ENDNUMERO, "
                              "CLI_SITUACAO, CLI_ENDCIDADE, CLI_ENDUF) values (:i, 'CLIENTE ' "
                              "|| :i, 'RUA ' || :i, :i, 'L', 'CURITIBA', 'PR'); i = i + 1; "
                              "end end"));
    }
    const TTamanho tipico{10, 5, 0, 0, 0, 0, 0};
    // Comes to 100,539 rows below the master: 10 + 1,000 + 99 + 99,000 + 20 + 400 + 10.
    const TTamanho maximo{10, 1000, 99, 1000, 20, 20, 10};
    std::vector<double> tipicoNovo, maximoNovo, maximoLinha, nuaTipico, nuaMaximo, rtc, catalogo,
        catalogoNu;
    QElapsedTimer t;
    // Key for the RPS written by Nua, which commits its rows, so every call needs a new one. Two
    // are used per round: three rounds take 900000 to 900005.
    int id = 900000;
    // Times the save alone and returns the code of the saved RPS, so that it can be opened again.
    // A refused save is printed, but its time still enters the median.
    const auto gravar = [&](nfse::TSessaoRPSFireDAC& s, std::vector<double>& medida) {
        t.restart();
        const nfse::TResultadoGravacaoRPS r = s.GravarRascunho();
        medida.push_back(bench::Ms(t));
        if (r.Estado != nfse::TEstadoGravacaoRPS::rpsConfirmado)
            std::fprintf(stderr, "save refused: %s\n", r.Mensagem.toUtf8().constData());
        return r.Codigo;
    };
    for (int r = 0; r < rodadas; ++r) {
        const auto referencia = platform::base::DateTimeToTDateTime(QDate(2026, 8, 1), QTime(9, 0));
        {
            nfse::TSessaoRPSFireDAC s(framework::kDefinicaoConexao);
            // Code 0 starts a new RPS; the second session below passes the saved code instead.
            s.Abrir(0, 1, referencia, Currency::FromInt(2));
            Preencher(s, tipico);
            gravar(s, tipicoNovo);
        }
        {
            nfse::TSessaoRPSFireDAC s(framework::kDefinicaoConexao);
            s.Abrir(0, 1, referencia, Currency::FromInt(2));
            Preencher(s, maximo);
            const int codigo = gravar(s, maximoNovo);
            // The changed-line case uses a separate session loaded from the database, so the rows
            // it saves are ones it has read and not ones it has just added. Its loading is not
            // timed.
            nfse::TSessaoRPSFireDAC outra(framework::kDefinicaoConexao);
            outra.Abrir(codigo, 1, referencia, {});
            outra.Conjunto(TConjuntoRPS::Itens).SetValue(0, QStringLiteral("VALOR_SERVICO"), V(99));
            gravar(outra, maximoLinha);
        }
        nuaTipico.push_back(Nua(banco.params, id++, tipico));
        nuaMaximo.push_back(Nua(banco.params, id++, maximo));
        {
            nfse::TSessaoRPSFireDAC s(framework::kDefinicaoConexao);
            s.Abrir(0, 1, referencia, Currency::FromInt(2));
            Preencher(s, tipico);
            s.Mestre().SetValue(0, QStringLiteral("NFSE_CCLASSTRIB"), QStringLiteral("200001"));
            t.restart();
            // A failed preview is printed and the run goes on; the time up to the failure is still
            // recorded.
            try {
                s.AtualizarRTC();
            } catch (const std::exception& e) {
                std::fprintf(stderr, "preview: %s\n", e.what());
            }
            rtc.push_back(bench::Ms(t));
            t.restart();
            // The record count is taken inside the timed span and then compared with the number of
            // customers seeded.
            const int clientes = s.Catalogo(nfse::TCatalogoRPS::crTomadores, true).RecordCount();
            catalogo.push_back(bench::Ms(t));
            if (clientes != 100000)
                std::fprintf(stderr, "catalogue of %d customers\n", clientes);
        }
        t.restart();
        {
            platform::db::Connection c(banco.params);
            platform::db::Query q(c);
            q.Open(QStringLiteral(
                "select CLI_IDCLIENTE, CLI_RAZAOSOCIAL, CLI_CNPJCPF, CLI_SITUACAO, "
                "coalesce(CLI_ENDERECO, '') || ', ' || coalesce(CLI_ENDNUMERO, ''), CLI_SITUACAO "
                "from TBCLIENTE order by CLI_RAZAOSOCIAL, CLI_IDCLIENTE"));
            for (; !q.Eof(); q.Next()) {
            }
        }
        // Read after the block has closed, so the figure covers opening the connection, fetching
        // all rows and releasing both objects.
        catalogoNu.push_back(bench::Ms(t));
    }
    std::printf("typical RPS (10 lines, 5 documents), new: %.1f ms (goal < 100); bare %.1f ms\n",
                bench::Mediana(tipicoNovo), bench::Mediana(nuaTipico));
    // The sizes in this text are fixed words, not computed from maximo, so they have to be changed
    // along with it.
    std::printf(
        "maximal RPS (1,000 documents, 99,000 unit adjustments, 400 details), new: %.1f "
        "ms, one line changed: %.1f ms; bare inserts and read-back %.1f ms (goal within "
        "3x)\n",
        bench::Mediana(maximoNovo), bench::Mediana(maximoLinha), bench::Mediana(nuaMaximo));
    std::printf("AtualizarRTC: %.1f ms (goal < 30)\n", bench::Mediana(rtc));
    std::printf("customers catalogue of 100,000: %.1f ms (goal < 1000); bare query %.1f ms\n",
                bench::Mediana(catalogo), bench::Mediana(catalogoNu));
    std::printf("peak resident memory: %ld MB\n", bench::PicoMB());
    // Pooled connections would still hold the database and make the drop fail.
    platform::db::ClearConnectionPool();
    platform::db::DropDatabase(banco.params);
    // The goals are only printed beside the figures; missing one does not change the exit code.
    return 0;
}
