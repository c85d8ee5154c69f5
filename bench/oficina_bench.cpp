// The workshop orders at volume, beside the same SQL through isql-fb in the same run (plain
// timings, median of the rounds given as the first argument, default 3):
// - the list tab's query over 100,000 orders: the default 30 days of entries (goal < 300 ms)
//   and the whole table (goal < 2 s), read from VW_OSMECANICA into the list's memory table;
// - the listing report of a year of 50,000 of them, plain and detailed with every item type,
//   each up to its first preview page (goal < 5 s): read, loaded, laid out whole (the footer
//   prints the page count) and its first page drawn; what the tab keeps while the preview
//   shows is freed after the time is taken.
#include "bench/medicao_banco.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/db/database_admin.h"
#include "platform/report/report_engine.h"
#include "platform/report/report_painter.h"
#include "serviceorders/lists/store/consulta_manutencao_os_mecanica_firedac.h"
#include "serviceorders/reports/ui/relatorios_listagem_os_mecanica.h"

#include <QApplication>
#include <cstdio>
#include <memory>

namespace {

using namespace serviceorders;

constexpr int kOrdens = 100000;

// 100,000 orders: the first half entered in 2025, the second in 2026 (the year listed), one
// line in each of the four sections, ten mechanics, a thousand customers and the 10,000
// vehicles of their plates in the register (written there with "-").
void Preencher(platform::db::Connection& c) {
    c.ExecSQL(
        "update or insert into TBEMPRESA (EMP_IDEMPRESA, EMP_RAZAOSOCIAL) values (1, "
        "'OFICINA') matching (EMP_IDEMPRESA)");
    bench::Executar(
        c, QStringLiteral("execute block as declare i integer = 1; begin "
                          "while (i <= 1000) do begin insert into TBCLIENTE (CLI_IDCLIENTE, "
                          "CLI_RAZAOSOCIAL, CLI_SITUACAO, CLI_CNPJCPF) values (:i, 'CLIENTE ' "
                          "|| :i, 'L', '52998224725'); i = i + 1; end "
                          "i = 1; while (i <= 10) do begin insert into TB_MECANICO "
                          "(ID_MECANICO, DESCRICAO) values (:i, 'MECANICO ' || :i); i = i + 1; "
                          "end "
                          "i = 1; while (i <= 4) do begin insert into TBPRODUTO "
                          "(PROD_IDPRODUTO, PROD_DESCRICAO) values (:i, 'PRODUTO ' || :i); "
                          "i = i + 1; end "
                          "i = 0; while (i < 10000) do begin insert into TB_CARRO (PLACA, "
                          "CHASSI) values ('ABC-' || lpad(:i, 4, '0'), 'CHASSI ' || :i); "
                          "i = i + 1; end end"));
    bench::Executar(
        c, QStringLiteral(
               "execute block as declare i integer = 1; declare d timestamp; begin "
               "while (i <= %1) do begin "
               "d = dateadd(mod(i, 365) day to cast(iif(i <= %1 / 2, '2025-01-01', "
               "'2026-01-01') as timestamp)); "
               "insert into TB_ORDEMSERVICO (ID_ORDEMSERVICO, FL_SITUACAO, REQUISICAO, "
               "ID_CLIENTE, ID_MECANICO, DT_ENTRADA, DT_CADASTRO) values (:i, 'A', 'R' || :i, "
               "mod(:i, 1000) + 1, mod(:i, 10) + 1, :d, :d); "
               "insert into TB_OS_CARRO (ID_ORDEMSERVICO, PLACA, QUILOMETRAGEM) values (:i, "
               "'ABC' || lpad(mod(:i, 10000), 4, '0'), 1000); "
               "insert into TB_OSITEM values (:i, 1, 'UN', 1, 10); "
               "insert into TB_OSSERVICO values (:i, 2, 'UN', 1, 20); "
               "insert into TB_OSITEMTERCEIRO values (:i, 3, 'UN', 1, 30); "
               "insert into TB_OSSERVICOTERCEIRO values (:i, 4, 'UN', 1, 40); "
               "i = i + 1; end end")
               .arg(kOrdens));
    c.ExecSQL(
        "update TB_ORDEMSERVICO set FL_SITUACAO = 'F', DT_FECHAMENTO = DT_ENTRADA where "
        "mod(ID_ORDEMSERVICO, 3) = 0");
}

const char* const kLista =
    "select ID_ORDEMSERVICO, FL_SITUACAO, SITUACAO_DESCR, REQUISICAO, RAZAO_SOCIAL, CNPJ_CPF, "
    "trim(coalesce(ENDERECO, '') || ' ' || coalesce(END_NUMERO, '') || ' ' || "
    "coalesce(COMPLEMENTO, '')) as ENDERECO, DT_ENTRADA, DT_CADASTRO, DT_ENTREGA, "
    "DT_FECHAMENTO, PLACA, coalesce(CARRO_MARCA, '') || ' ' || coalesce(CARRO_MODELO, '') || ' "
    "' || coalesce(CARRO_COR, '') || ' ' || coalesce(cast(ANO_FABRICACAO as varchar(4)), '') "
    "|| '/' || coalesce(cast(ANO_MODELO as varchar(4)), '') as CARRO, VL_TOTALOS from "
    "VW_OSMECANICA where 1 = 1";

const char* const kOrdensAno =
    "select O.ID_ORDEMSERVICO, O.FL_SITUACAO, O.SITUACAO_DESCR, O.DT_ENTRADA, O.DT_ENTREGA, "
    "O.DT_FECHAMENTO, O.ID_CLIENTE, O.RAZAO_SOCIAL, O.CNPJ_CPF, O.ID_MECANICO, O.MECANICO_NOME, "
    "O.VL_TTITEM, O.VL_TTITEMTERCEIRO, O.VL_TTSERVICO, O.VL_TTSERVICOTERCEIRO, O.VL_TOTALOS "
    "from VW_OSMECANICA O where O.DT_ENTRADA >= '2026-01-01' and O.DT_ENTRADA < '2027-01-01' "
    "order by O.SITUACAO_DESCR, O.MECANICO_NOME, O.ID_MECANICO, O.RAZAO_SOCIAL, O.DT_ENTRADA, "
    "O.ID_ORDEMSERVICO;\n";

const char* const kItensAno =
    "select I.ID_ORDEMSERVICO, I.TIPO, I.ID_PRODUTO, I.PRODUTO_DESCRICAO, I.QUANTIDADE, "
    "I.UNIDADE, I.VL_TOTAL from TB_ORDEMSERVICO O left join VW_OSITEM I on I.ID_ORDEMSERVICO "
    "= O.ID_ORDEMSERVICO where O.DT_ENTRADA >= '2026-01-01' and O.DT_ENTRADA < '2027-01-01' and "
    "I.TIPO in ('800', '900', '801', '901') order by I.ID_ORDEMSERVICO, I.TIPO, "
    "I.PRODUTO_DESCRICAO;\n";

// The listing's statements: the lines of the ticked types (detailed listing), then the orders.
QString ScriptListagem(bool Detalhado) {
    return QStringLiteral("set names ISO8859_1;\n") +
           (Detalhado ? QString::fromLatin1(kItensAno) : QString()) +
           QString::fromLatin1(kOrdensAno);
}

// The median of the rounds of f; depois runs after each round, outside the time.
template <class F, class G>
double Medir(int rodadas, F&& f, G&& depois) {
    std::vector<double> v;
    for (int r = 0; r < rodadas; ++r) {
        platform::db::ClearConnectionPool();
        QElapsedTimer t;
        t.start();
        f();
        v.push_back(bench::Ms(t));
        depois();
    }
    return bench::Mediana(v);
}

template <class F>
double Medir(int rodadas, F&& f) {
    return Medir(rodadas, std::forward<F>(f), [] {});
}

// What the report tab holds while its preview shows the first page: the query's result, the
// loaded report, its pages and the first one drawn.
struct Previa {
    TDadosListagemOSMecanica dados;
    framework::TRelatorioPtr relatorio;
    platform::report::PreparedReport paginas;
    QImage primeira;
};

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int rodadas = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    bench::BancoNovo banco(QStringLiteral("oficina.fdb"), framework::kDefinicaoConexao);
    {
        platform::db::Connection c(banco.params);
        const auto t = bench::Relogio::now();
        Preencher(c);
        std::printf("%d orders written in %.1f s\n", kOrdens, bench::Segundos(t));
    }
    TFiltroManutencaoOSMecanica padrao;
    padrao.Fim = platform::base::DateToTDateTime(QDate(2026, 12, 31));
    padrao.Inicio = padrao.Fim - 29;
    int linhas = 0;
    const double trinta = Medir(rodadas, [&] {
        platform::db::MemoryTable t;
        ConsultarManutencaoOSMecanica(framework::kDefinicaoConexao, padrao, t);
        linhas = t.RecordCount();
    });
    std::printf("list, default 30 days of entries (%d orders): %.1f ms (goal < 300)\n", linhas,
                trinta);
    const double isqlTrinta = Medir(rodadas, [&] {
        bench::Isql(banco.params.database,
                    QStringLiteral("set names ISO8859_1;\n") + QString::fromLatin1(kLista) +
                        QStringLiteral(" and DT_ENTRADA >= '2026-12-02' and DT_ENTRADA < "
                                       "'2027-01-01';\n"));
    });
    std::printf("  the same SQL through isql-fb (process start included): %.1f ms\n", isqlTrinta);
    const double tudo = Medir(rodadas, [&] {
        platform::db::MemoryTable t;
        ConsultarManutencaoOSMecanica(framework::kDefinicaoConexao, {}, t);
        linhas = t.RecordCount();
    });
    std::printf("list, whole table (%d orders): %.1f ms (goal < 2000)\n", linhas, tudo);
    const double isqlTudo = Medir(rodadas, [&] {
        bench::Isql(banco.params.database, QStringLiteral("set names ISO8859_1;\n") +
                                               QString::fromLatin1(kLista) + QStringLiteral(";\n"));
    });
    std::printf("  the same SQL through isql-fb (process start included): %.1f ms\n", isqlTudo);

    for (const bool detalhado : {false, true}) {
        TFiltroListagemOSMecanica f;
        f.Inicio = platform::base::DateToTDateTime(QDate(2026, 1, 1));
        f.Fim = platform::base::DateToTDateTime(QDate(2026, 12, 31));
        if (detalhado)
            f.TiposItem = {TTipoItemOSMecanica::imMercadoria,
                           TTipoItemOSMecanica::imMercadoriaTerceiro,
                           TTipoItemOSMecanica::imServico, TTipoItemOSMecanica::imServicoTerceiro};
        int paginas = 0;
        int ordens = 0;
        double leitura = 0;
        double descarte = 0;
        std::unique_ptr<Previa> previa;
        const double total = Medir(
            rodadas,
            [&] {
                QElapsedTimer t;
                t.start();
                previa = std::make_unique<Previa>();
                TConsultaListagemOSMecanicaFireDAC consulta;
                ExecutarConsulta(consulta, f, previa->dados);
                leitura = bench::Ms(t);
                ordens = previa->dados.Ordens.size();
                TdmRelatoriosListagemOSMecanica dm;
                previa->relatorio = dm.Carregar(previa->dados, f.TiposItem);
                previa->paginas = platform::report::PrepareReport(previa->relatorio->Definicao,
                                                                  previa->relatorio->Dados);
                paginas = previa->paginas.PageCount();
                previa->primeira = platform::report::RenderPage(previa->paginas, 0, 96);
            },
            [&] {
                QElapsedTimer t;
                t.start();
                previa.reset();
                descarte = bench::Ms(t);
            });
        std::printf(
            "listing of a year, %s (%d orders, %d pages) up to its first page drawn: %.1f ms, "
            "of which the query %.1f ms in the last round (goal < 5000); freeing it afterwards "
            "%.1f ms\n",
            detalhado ? "detailed with every type" : "plain", ordens, paginas, total, leitura,
            descarte);
        const double isql =
            Medir(rodadas, [&] { bench::Isql(banco.params.database, ScriptListagem(detalhado)); });
        std::printf("  the same SQL through isql-fb (process start included): %.1f ms\n", isql);
    }
    std::printf("peak resident memory: %ld MB\n", bench::PicoMB());
    platform::db::ClearConnectionPool();
    platform::db::DropDatabase(banco.params);
    return 0;
}
