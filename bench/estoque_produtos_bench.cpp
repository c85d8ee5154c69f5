// The stock report of 200 pages to PDF (plain timings, median of five rounds), goal under 2 s:
// the query of 13,000 products of 10 departments and 50 sections, the report table, the
// preparation of every page of the grouped synthetic model and the PDF written; beside it the
// analytic grouped model (landscape), and the bare query of the same rows. The products'
// writing is not timed.
#include "products/reports/ui/frm_rel_estoque_produto.h"

#include "bench/medicao_banco.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/report/report_engine.h"
#include "platform/report/report_painter.h"
#include "products/reports/store/consulta_estoque_produto.h"

#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

using bench::Mediana;
using bench::Ms;

constexpr int kProdutos = 13000;
constexpr int kRodadas = 5;

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    QApplication app(argc, argv);
    bench::BancoNovo banco(QStringLiteral("estoque.fdb"), framework::kDefinicaoConexao);
    const platform::db::ConnectionParams& params = banco.params;
    platform::db::Connection c(params);
    c.ExecSQL(
        "execute block as\r\n"
        "declare variable I integer = 1;\r\n"
        "begin\r\n"
        "  while (I <= 10) do begin\r\n"
        "    update or insert into TBDEPARTAMENTO (DEP_IDDEPARTAMENTO, DEP_DESCRICAO) values "
        "(100 + :I, 'DEPARTAMENTO ' || :I) matching (DEP_IDDEPARTAMENTO);\r\n"
        "    I = I + 1;\r\n"
        "  end\r\n"
        "  I = 1;\r\n"
        "  while (I <= 50) do begin\r\n"
        "    update or insert into TBSECAO (SEC_IDDEPARTAMENTO, SEC_IDSECAO, SEC_DESCRICAO) "
        "values (100 + mod(:I, 10) + 1, 200 + :I, 'SECAO ' || :I) matching (SEC_IDDEPARTAMENTO, "
        "SEC_IDSECAO);\r\n"
        "    I = I + 1;\r\n"
        "  end\r\n"
        "  I = 1;\r\n"
        "  while (I <= " +
        QString::number(kProdutos) +
        ") do begin\r\n"
        "    insert into TBPRODUTO (PROD_IDPRODUTO, PROD_DESCRICAO, PROD_IDDEPARTAMENTO, "
        "PROD_IDSECAO, PROD_REFERENCIA, PROD_QTENTRADAS, PROD_QTSAIDAS, PROD_VLRCOMPRA, "
        "PROD_VLRUNITARIO, PROD_ULTIMACOMPRA) values (10000 + :I, 'PRODUTO DE ESTOQUE ' || :I, "
        "100 + mod(mod(:I, 50) + 1, 10) + 1, 200 + mod(:I, 50) + 1, 'REF' || :I, 10 + mod(:I, "
        "90), mod(:I, 7), 1.5 + mod(:I, 40), 3.25 + mod(:I, 60), dateadd(mod(:I, 300) day to "
        "date '2025-01-01'));\r\n"
        "    I = I + 1;\r\n"
        "  end\r\n"
        "end");

    products::TFiltrosEstoqueProduto sintetico;
    sintetico.SomenteAtivos = true;
    products::TFiltrosEstoqueProduto analitico = sintetico;
    analitico.Formato = products::TFormatoEstoque::feAnalitico;
    for (const auto& [nome, filtros] :
         {std::pair{"sintetico agrupado", sintetico}, std::pair{"analitico agrupado", analitico}}) {
        std::vector<double> total, consulta, preparo, pdf;
        int paginas = 0;
        for (int rodada = 0; rodada < kRodadas; ++rodada) {
            QElapsedTimer t;
            t.start();
            QElapsedTimer parte;
            parte.start();
            const products::TDadosEstoqueProduto d =
                products::TConsultaRelatorioEstoqueProdutoFireDAC().Consultar(filtros);
            consulta.push_back(Ms(parte));
            parte.restart();
            const auto r = products::TdmRelatoriosEstoqueProduto().Carregar(
                d, products::ModeloEstoque(filtros), QStringLiteral("Todos os produtos"));
            const auto preparado = platform::report::PrepareReport(r->Definicao, r->Dados);
            preparo.push_back(Ms(parte));
            paginas = preparado.PageCount();
            parte.restart();
            platform::report::ExportPdf(preparado, banco.pasta.filePath("estoque.pdf"));
            pdf.push_back(Ms(parte));
            total.push_back(Ms(t));
        }
        std::printf(
            "estoque %s, %d produtos, %d paginas em PDF: %.0f ms (consulta %.0f, tabelas e "
            "paginas %.0f, PDF %.0f; medianas de %d)\n",
            nome, kProdutos, paginas, Mediana(total), Mediana(consulta), Mediana(preparo),
            Mediana(pdf), kRodadas);
    }
    std::vector<double> piso;
    for (int rodada = 0; rodada < kRodadas; ++rodada) {
        QElapsedTimer t;
        t.start();
        platform::db::Query q(c);
        q.Open(
            "select PROD_IDPRODUTO, PROD_DESCRICAO, PROD_REFERENCIA, PROD_QTENTRADAS - "
            "PROD_QTSAIDAS from TBPRODUTO order by PROD_IDDEPARTAMENTO, PROD_IDSECAO, "
            "PROD_DESCRICAO");
        while (!q.Eof())
            q.Next();
        piso.push_back(Ms(t));
    }
    std::printf("piso, a mesma leitura de TBPRODUTO sem a view: %.0f ms (mediana de %d)\n",
                Mediana(piso), kRodadas);
    return 0;
}
