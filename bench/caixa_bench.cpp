// The cash book over 1,000,000 entries, plain timings, median of five rounds: the list
// "Caixa" opened on its default 30 days holding 100,000 of them (window built, rows loaded
// through the repository and the grid shown), and the accounting cash book of a month of
// 20,000 entries (the month, the balance of the 400,000 before it, the running figures and
// every page prepared by the report engine); beside the bare reads of the same rows in the
// same run.
#include "finance/cashbook/ui/frm_caixa_manutencao.h"
#include "finance/reports/ui/frm_rel_caixa.h"

#include "bench/medicao_banco.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/report/report_engine.h"
#include "platform/ui/grade_dados.h"
#include "platform/ui/modelo_tabela_memoria.h"

#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

using bench::Mediana;
using bench::Ms;

constexpr int kRodadas = 5;

// Reads every row of the statement; answers how many came back.
int Ler(platform::db::Connection& c, const QString& sql, const QVariantList& p) {
    platform::db::Query q(c);
    q.SetSQL(sql);
    q.SetParamValues(p);
    q.Open();
    int n = 0;
    for (; !q.Eof(); q.Next())
        ++n;
    q.Close();
    return n;
}

}  // namespace

int Rodar() {
    bench::BancoNovo banco(QStringLiteral("caixa.fdb"), framework::kDefinicaoConexao);
    const platform::db::ConnectionParams& params = banco.params;
    const QDate hoje = QDate::currentDate();
    // 45 months of 20,000 entries each, ending two months before this one, then 100,000
    // entries in the last 30 days; one debit in three.
    const QDate base = QDate(hoje.year(), hoje.month(), 1).addMonths(-46);
    const QDate mes = base.addMonths(20);
    {
        platform::db::Connection c(params);
        c.ExecSQL(
            "insert into TBCAIXA (CXA_IDCAIXA, CXA_TIPO, CXA_IDNATLANCAMENTO, CXA_DTEMISSAO, "
            "CXA_DTCADASTRO, CXA_VALOR, CXA_HISTORICO, CXA_ORIGEM_MODULO) "
            "with recursive N (I) as (select 0 from RDB$DATABASE union all select I + 1 from N "
            "where I < 99), T (I) as (select 1 + A.I * 10000 + B.I * 100 + C.I from N A cross "
            "join N B cross join N C) "
            "select I, iif(mod(I, 3) = 0, 'D', 'C'), 1, "
            "iif(I <= 900000, dateadd(((I - 1) / 20000) month to cast(? as date)) + mod(I, 28), "
            "current_date - mod(I, 30)), current_timestamp, 1 + mod(I, 500), "
            "'LANCAMENTO ' || I, 'MANUAL' from T",
            {base});
        c.ExecSQL("set statistics index IDX_TBCAIXA_DTEMISSAO");
        c.ExecSQL("set generator GEN_TBCAIXA_ID to 1000000");
    }
    std::vector<double> lista, leituraLista, contabil, leituraContabil;
    int linhas = 0, paginas = 0, doMes = 0;
    for (int r = 0; r < kRodadas; ++r) {
        QElapsedTimer t;
        t.start();
        {
            platform::db::Connection c(params);
            linhas = Ler(c,
                         "select cast(CXA_IDCAIXA as varchar(20)) as CODIGO, CXA_HISTORICO as "
                         "DESCRICAO, CXA_IDCAIXA, CXA_TIPO, CXA_NATDESCRICAO, CXA_DTEMISSAO, "
                         "CXA_DTCADASTRO, CXA_VALOR from VWCAIXA where CXA_DTEMISSAO between ? "
                         "and ? order by CXA_DTEMISSAO, CXA_IDCAIXA",
                         {hoje.addDays(-29), hoje});
        }
        leituraLista.push_back(Ms(t));

        t.restart();
        {
            std::unique_ptr<finance::TfrmCaixaManutencao> j(
                finance::TfrmCaixaManutencao::AbrirJanela<finance::TfrmCaixaManutencao>(
                    nullptr, framework::TPermissoesCadastroSimples::Todas(), true));
            j->setAttribute(Qt::WA_DeleteOnClose, false);
            j->resize(1366, 768);
            QApplication::processEvents();
            if (j->gridDados->Modelo()->rowCount() != 100000) {
                std::fprintf(stderr, "the list shows %d rows\n",
                             j->gridDados->Modelo()->rowCount());
                return 1;
            }
        }
        lista.push_back(Ms(t));

        t.restart();
        {
            platform::db::Connection c(params);
            doMes = Ler(c,
                        "select CXA_NATDESCRICAO, CXA_DTEMISSAO, CXA_DTVENCIMENTO, CXA_ORIGEM, "
                        "CXA_VALOR, CXA_HISTORICO from VWCAIXA where CXA_DTEMISSAO between ? and "
                        "? order by CXA_DTEMISSAO",
                        {mes, mes.addDays(mes.daysInMonth() - 1)});
            c.ExecScalar("select sum(CXA_VALOR) from VWCAIXA where CXA_DTEMISSAO < ?", {mes});
        }
        leituraContabil.push_back(Ms(t));

        t.restart();
        finance::TConsultaRelatorioCaixaFireDAC consulta;
        finance::TDadosRelatorioCaixa d;
        finance::ConsultarRelatorioCaixaContabil(consulta, mes.year(), mes.month(), d);
        const auto rel = finance::TdmRelatoriosCaixa().Carregar(
            d, finance::TdmRelatoriosCaixa::TModelo::relCaixaContabil, QStringLiteral("Mês"),
            QStringLiteral("RelCaixaContabil"));
        const auto preparado = platform::report::PrepareReport(rel->Definicao, rel->Dados);
        contabil.push_back(Ms(t));
        paginas = preparado.PageCount();
    }
    std::printf(
        "cash list \"Caixa\", 30 days of %d entries among 1,000,000, shown:  %8.1f ms "
        "(goal < 1000)\n",
        linhas, Mediana(lista));
    std::printf("floor: the bare read of those rows from VWCAIXA:                  %8.1f ms\n",
                Mediana(leituraLista));
    std::printf(
        "accounting cash book, a month of %d entries, %d pages prepared: %8.1f ms "
        "(goal < 2000)\n",
        doMes, paginas, Mediana(contabil));
    std::printf("floor: the bare read of the month and the sum before it:          %8.1f ms\n",
                Mediana(leituraContabil));
    return 0;
}

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    QApplication app(argc, argv);
    // The database folder is removed on a failure too.
    try {
        return Rodar();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}
