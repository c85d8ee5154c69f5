// Times of the product list over 100,000 products with three barcodes each (embedded
// engine): the list window opened until its first batch of 1,500 rows is shown; the complete
// slice reached by the batches the window loads in the background after the first, with the
// longest turn of the event loop meanwhile (the time the window does not answer); the
// complete slice reloaded at once (what a grid filter, grouping or sort asks before the
// background is done); a keystroke in the filter row of the description column over the
// complete slice; and the quick search by code, barcode and description (each a query of the
// server). The baselines: the bare first page into a memory table; the view's complete
// statement fetched bare (the engine's own delivery, nothing converted) and into a memory table
// on one attachment (what the complete list's loader replaces: the product table read in
// stretches of the list's order over several attachments at once, the view's lookups merged in
// memory).
#include "bench/medicao_banco.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/db/connection.h"
#include "platform/db/memory_table.h"
#include "platform/db/query.h"
#include "platform/ui/grade_dados.h"
#include "products/product/ui/frm_produto_manutencao.h"
#include "products/search/store/busca_produto.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

using bench::Mediana;
using bench::Ms;

constexpr int kProdutos = 100000;
constexpr int kBarrasPorProduto = 3;

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::BancoNovo banco(QStringLiteral("produtos.fdb"), framework::kDefinicaoConexao);
    const platform::db::ConnectionParams& params = banco.params;
    {
        platform::db::Connection c(params);
        c.ExecSQL("insert into TBMARCA (MAR_IDMARCA, MAR_DESCRICAO) values (1, 'MARCA')");
        c.ExecSQL(
            "update or insert into TBDEPARTAMENTO (DEP_IDDEPARTAMENTO, DEP_DESCRICAO) values (1, "
            "'GERAL')");
        c.StartTransaction();
        platform::db::Query produto(c);
        produto.SetSQL(
            "insert into TBPRODUTO (PROD_IDPRODUTO, PROD_DESCRICAO, PROD_IDDEPARTAMENTO, "
            "PROD_IDSECAO, PROD_IDMARCA, PROD_CODNCM, PROD_VLRCOMPRA, PROD_VLRUNITARIO) values "
            "(:ID, :D, 1, 1, 1, '10.06.30.2.1', 10, 20)");
        produto.Prepare();
        platform::db::Query barras(c);
        barras.SetSQL("insert into TBEAN (EAN_CODEAN, EAN_IDPRODUTO) values (:B, :ID)");
        barras.Prepare();
        for (int i = 1; i <= kProdutos; ++i) {
            produto.ParamByName("ID").SetValue(10000 + i);
            // Descriptions repeat every 997 products, so that equal descriptions page by code.
            produto.ParamByName("D").SetValue(
                QStringLiteral("PRODUTO %1 TIPO %2").arg(i % 997, 4, 10, QChar('0')).arg(i));
            produto.ExecSQL();
            for (int b = 0; b < kBarrasPorProduto; ++b) {
                barras.ParamByName("B").SetValue(
                    QStringLiteral("789%1%2").arg(b).arg(i, 9, 10, QChar('0')));
                barras.ParamByName("ID").SetValue(10000 + i);
                barras.ExecSQL();
            }
        }
        c.Commit();
        c.ExecSQL(QStringLiteral("set generator GEN_PRODNORMAL_ID to %1").arg(10000 + kProdutos));
    }

    constexpr int kRodadas = 5;
    products::TCriteriosListaProduto ativos;
    ativos.Filtros.append({QStringLiteral("PROD_ATIVO"),
                           products::TOperadorListaProduto::olpTextoExato, QStringLiteral("S")});
    std::vector<double> basePagina, baseBruta, baseVisao, carga;
    for (int r = 0; r < kRodadas; ++r) {
        platform::db::MemoryTable m;
        products::TMarcoListaProduto marco;
        {
            QElapsedTimer t;
            t.start();
            platform::db::Connection c(framework::kDefinicaoConexao);
            products::CarregarPaginaListaProdutos(c, m, ativos, products::kLoteListaProdutos,
                                                  marco);
            basePagina.push_back(Ms(t));
        }
        {
            // The engine's own delivery of the view's complete statement, nothing converted.
            const products::TComandoBusca comando = products::MontarListaProdutos(ativos, {});
            QElapsedTimer t;
            t.start();
            platform::db::Connection c(framework::kDefinicaoConexao);
            platform::db::Query q(c);
            q.SetSQL(comando.SQL);
            for (const auto& [nome, valor] : comando.Parametros)
                q.ParamByName(nome).SetValue(valor);
            int linhas = 0;
            for (q.Open(); !q.Eof(); q.Next())
                ++linhas;
            q.Close();
            baseBruta.push_back(Ms(t));
            if (linhas != kProdutos)
                return 1;
        }
        {
            // The view's complete statement on one attachment into a memory table.
            QElapsedTimer t;
            t.start();
            platform::db::Connection c(framework::kDefinicaoConexao);
            products::TMarcoListaProduto semMarco;
            products::CarregarPaginaListaProdutos(c, m, ativos, 0, semMarco);
            baseVisao.push_back(Ms(t));
            if (m.RecordCount() != kProdutos)
                return 1;
        }
        {
            QElapsedTimer t;
            t.start();
            platform::db::Connection c(framework::kDefinicaoConexao);
            products::CarregarListaProdutos(c, m, ativos);
            carga.push_back(Ms(t));
            if (m.RecordCount() != kProdutos)
                return 1;
        }
    }

    std::unique_ptr<products::TfrmProdutoManutencao> janela;
    std::vector<double> primeiro, fundo, turno, completo;
    for (int r = 0; r < kRodadas; ++r) {
        janela.reset();
        QElapsedTimer t;
        t.start();
        janela.reset(framework::TfrmBasicaManutencao::AbrirJanela<products::TfrmProdutoManutencao>(
            nullptr, framework::TPermissoesCadastroSimples::Todas(), true));
        janela->setAttribute(Qt::WA_DeleteOnClose, false);
        janela->resize(1200, 700);
        janela->show();
        QCoreApplication::processEvents();
        primeiro.push_back(Ms(t));
        if (janela->Lista.RecordCount() < products::kLoteListaProdutos) {
            std::fprintf(stderr, "first batch holds %d rows\n", janela->Lista.RecordCount());
            return 1;
        }
        // The following batches, one per turn of the event loop, until the slice is complete.
        double pior = 0;
        while (!janela->RecorteCompleto()) {
            QElapsedTimer tt;
            tt.start();
            QCoreApplication::processEvents();
            pior = std::max(pior, Ms(tt));
        }
        fundo.push_back(Ms(t));
        turno.push_back(pior);
        if (janela->Lista.RecordCount() != kProdutos) {
            std::fprintf(stderr, "background slice holds %d rows\n", janela->Lista.RecordCount());
            return 1;
        }
        QElapsedTimer t2;
        t2.start();
        janela->CarregarLista(0, janela->Criterios(), false, true);
        QCoreApplication::processEvents();
        completo.push_back(Ms(t2));
        if (janela->Lista.RecordCount() != kProdutos) {
            std::fprintf(stderr, "complete slice holds %d rows\n", janela->Lista.RecordCount());
            return 1;
        }
    }

    // A keystroke in the filter row of the description ("*TIPO 4" one key at a time).
    std::vector<double> tecla;
    if (QLineEdit* filtro = janela->gridDados->CaixaFiltro(1)) {
        filtro->setFocus();
        for (const QChar ch : QStringLiteral("*TIPO 4")) {
            QElapsedTimer t;
            t.start();
            QTest::keyClick(filtro, ch.toLatin1());
            QCoreApplication::processEvents();
            tecla.push_back(Ms(t));
        }
        filtro->clear();
        QCoreApplication::processEvents();
    }

    const auto buscar = [&](const QString& texto) {
        std::vector<double> v;
        for (int r = 0; r < kRodadas; ++r) {
            janela->edBusca->setText(texto);
            QElapsedTimer t;
            t.start();
            janela->btBusca->click();
            QCoreApplication::processEvents();
            v.push_back(Ms(t));
        }
        return v;
    };
    const std::vector<double> porCodigo = buscar(QStringLiteral("54321"));
    const int achadosCodigo = janela->Lista.RecordCount();
    const std::vector<double> porBarras = buscar(QStringLiteral("7891000054321"));
    const int achadosBarras = janela->Lista.RecordCount();
    const std::vector<double> porDescricao = buscar(QStringLiteral("TIPO 5432"));
    const int achadosDescricao = janela->Lista.RecordCount();

    std::printf("products: %d, barcodes: %d\n", kProdutos, kBarrasPorProduto * kProdutos);
    std::printf("%-56s %10s\n", "figure (median of the runs)", "ms");
    std::printf("%-56s %10.1f\n", "list opened, first batch shown (goal < 300)", Mediana(primeiro));
    std::printf("%-56s %10.1f\n", "  baseline: bare first page into a memory table",
                Mediana(basePagina));
    std::printf("%-56s %10.1f\n", "complete slice by background batches, from opening",
                Mediana(fundo));
    std::printf("%-56s %10.1f\n", "  longest turn of the event loop meanwhile", Mediana(turno));
    std::printf("%-56s %10.1f\n", "complete slice reloaded at once (goal < 1000)",
                Mediana(completo));
    std::printf("%-56s %10.1f\n", "  the complete list's loader alone, over a loaded list",
                Mediana(carga));
    std::printf("%-56s %10.1f\n", "  baseline: the view's statement, fetched bare",
                Mediana(baseBruta));
    std::printf("%-56s %10.1f\n", "  baseline: the view's statement into a memory table",
                Mediana(baseVisao));
    if (!tecla.empty()) {
        std::printf("%-56s %10.1f\n", "filter-row keystroke, median (goal < 50)", Mediana(tecla));
        std::printf("%-56s %10.1f\n", "filter-row keystroke, worst",
                    *std::max_element(tecla.begin(), tecla.end()));
    }
    std::printf("%-56s %10.1f  (%d rows)\n", "quick search by code (goal < 1000)",
                Mediana(porCodigo), achadosCodigo);
    std::printf("%-56s %10.1f  (%d rows)\n", "quick search by barcode (goal < 1000)",
                Mediana(porBarras), achadosBarras);
    std::printf("%-56s %10.1f  (%d rows)\n", "quick search by description (goal < 1000)",
                Mediana(porDescricao), achadosDescricao);
    return 0;
}
