// Stock counts (embedded engine): 100,000 collector lines read against 100,000 products with
// 300,000 barcodes and consolidated (maps loaded once; goal under 2 s), beside the bare reading
// and splitting of the same lines; a count of 20,000 items saved (goal under 5 s), beside the
// bare insert of the same rows through one prepared statement; and that count written to the
// inventory file (goal under 0.5 s), beside writing the same bytes with QFile.
#include "bench/medicao_banco.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "products/inventory/core/arquivo_inventario.h"
#include "products/inventory/core/importacao_coletor.h"
#include "products/inventory/store/consultas_inventario.h"
#include "products/inventory/store/localizador_coletor.h"
#include "products/inventory/store/repositorio_inventario.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

namespace {

using bench::Ms;

}  // namespace

// The stages run in sequence and feed each other: the products filled here are what the collector
// lines, the saved count and the inventory file refer to, and the key returned by the save is used
// by the stages after it.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QString definicao = QStringLiteral("InventarioBench");
    bench::BancoNovo banco(QStringLiteral("inventario.fdb"), definicao);
    const platform::db::ConnectionParams& params = banco.params;
    platform::db::Connection c(params);
    c.StartTransaction();
    for (int bloco = 0; bloco < 50; ++bloco)
        c.ExecSQL(
            "execute block (DE integer = ?, ATE integer = ?) as\r\n"
            "declare variable I integer;\r\n"
            "begin\r\n"
            "  I = DE;\r\n"
            "  while (I <= ATE) do begin\r\n"
            "    insert into TBPRODUTO (PROD_IDPRODUTO, PROD_DESCRICAO, PROD_CODNCM) values "
            "(10000 + :I, 'PRODUTO ' || :I, '1006.30.21');\r\n"
            "    insert into TBEAN (EAN_CODEAN, EAN_IDPRODUTO) values ('7891' || lpad(:I, 9, '0'), "
            "10000 + :I);\r\n"
            "    insert into TBEAN (EAN_CODEAN, EAN_IDPRODUTO) values ('7892' || lpad(:I, 9, '0'), "
            "10000 + :I);\r\n"
            "    insert into TBEAN (EAN_CODEAN, EAN_IDPRODUTO) values ('7893' || lpad(:I, 9, '0'), "
            "10000 + :I);\r\n"
            "    I = I + 1;\r\n"
            "  end\r\n"
            "end",
            {bloco * 2000 + 1, bloco * 2000 + 2000});
    // The later stages read through connections of their own, which see the rows only once they
    // are committed.
    c.Commit();

    // 100,000 lines in four files: barcodes, internal codes and a few unknown codes.
    QTemporaryDir coletor;
    for (int f = 0; f < 4; ++f) {
        QByteArray texto;
        for (int i = 1; i <= 25000; ++i) {
            const int n = f * 25000 + i;
            // Tested before the multiples of 3, so 150 is an unknown code: 2,000 such lines in
            // all.
            if (n % 50 == 0)
                texto += "DESCONHECIDO" + QByteArray::number(n) + ";1\r\n";
            else if (n % 3 == 0)
                texto += QByteArray::number(10000 + n) + ";2,5\r\n";
            else
                texto += "789" + QByteArray::number(1 + n % 3) +
                         QByteArray::number(n).rightJustified(9, '0') + ";1.5\r\n";
        }
        QFile arq(coletor.filePath(QStringLiteral("COLETOR%1.TXT").arg(f)));
        arq.open(QIODevice::WriteOnly);
        arq.write(texto);
    }

    // One stopwatch serves all the stages: each result is taken with Ms before the next restart,
    // and the printing and preparation in between are not counted.
    QElapsedTimer t;
    t.start();
    int linhas = 0;
    for (int f = 0; f < 4; ++f) {
        QFile arq(coletor.filePath(QStringLiteral("COLETOR%1.TXT").arg(f)));
        arq.open(QIODevice::ReadOnly);
        for (const QString& l : products::LerLinhasTexto(arq.readAll()))
            linhas += int(products::DividirLinhaColetor(l).size() == 2);
    }
    const double pisoLeitura = Ms(t);

    // The two code maps alone, and the bare fetch of the same rows.
    t.restart();
    {
        // The connection is made and released inside the timed part, here and in the bare fetch
        // below, so both figures carry that cost.
        platform::db::Connection mapas(params);
        products::TLocalizadorProdutoColetor localizador;
        localizador.Carregar(mapas);
    }
    const double carga = Ms(t);
    t.restart();
    int lidos = 0;
    {
        platform::db::Connection mapas(params);
        platform::db::Query q(mapas);
        q.Open("select EAN_CODEAN, EAN_IDPRODUTO from TBEAN");
        // Adds 1 for each row with a key above zero, so the loop really reads a column; the filled
        // rows give 300,000 barcodes and 100,000 products.
        for (; !q.Eof(); q.Next())
            lidos += q.Fields(1).AsInteger() > 0;
        q.Close();
        q.Open("select PROD_IDPRODUTO from TBPRODUTO");
        for (; !q.Eof(); q.Next())
            lidos += q.Fields(0).AsInteger() > 0;
    }
    const double pisoCarga = Ms(t);

    // Restarted before the controller is built, so its construction counts together with the
    // import.
    t.restart();
    products::TControleImportacaoInventario controle(definicao);
    controle.ImportarArquivos(true, coletor.path(), QDate(2025, 12, 31));
    const double leitura = Ms(t);
    const auto& resumo = controle.Leitura().Resumo();
    std::printf(
        "leitura do coletor (100.000 linhas, 100.000 produtos, 300.000 codigos de barras): "
        "%.0f ms (%d preparadas, %d pendentes, %d produtos)\n",
        leitura, resumo.FPreparadas, resumo.FPendentes, int(controle.Leitura().Contagens().size()));
    std::printf("piso, so ler e dividir as mesmas linhas: %.0f ms (%d linhas)\n", pisoLeitura,
                linhas);
    std::printf("so os mapas de codigos (400.000 linhas): %.0f ms\n", carga);
    std::printf("piso, so buscar as mesmas %d linhas: %.0f ms\n", lidos, pisoCarga);

    products::TRascunhoInventario r;
    r.Descricao = QStringLiteral("BALANCO");
    r.DataInventario = r.DataImpressao = QDate(2025, 12, 31);
    // Uses products 10001 to 30000, all within the filled range, with quantities cycling from 1 to
    // 7: item 6 gets 7 and item 7 gets 1.
    for (int i = 1; i <= 20000; ++i) {
        products::TItemInventario item;
        item.Produto = 10000 + i;
        item.Unidade = QStringLiteral("UN");
        item.Tributacao = QStringLiteral("T");
        item.Quantidade = 1 + i % 7;
        item.ICMS = platform::base::Currency::FromInt(18);
        item.ValorUnitario = platform::base::Currency::FromInt(3);
        r.Itens.append(item);
    }
    t.restart();
    products::TRepositorioInventario repositorio(definicao);
    // The key returned here identifies the count for the bare insert and for the loading of the
    // file's products.
    const int codigo = repositorio.Gravar({}, r);
    const double gravacao = Ms(t);

    t.restart();
    // The bare insert adds the same items under the same count, so it has to be undone: without
    // the rollback the count would be loaded below with its items doubled. Starting the
    // transaction, preparing and rolling back are all part of the figure.
    c.StartTransaction();
    {
        platform::db::Query q(c);
        q.SetSQL(
            "insert into TBINVENTARIOITEM (INVI_IDINVENTARIO, INVI_IDPRODUTO, INVI_IDUNIDADE, "
            "INVI_IDSITTRIBUTARIA, INVI_QUANTIDADE, INVI_VLRICMS, INVI_VLRUNITARIO) values "
            "(:C, :P, 'UN', 'T', :Q, 18, 3)");
        q.Prepare();
        for (const auto& item : r.Itens) {
            // Only the count, the product and the quantity vary; the unit, the tax code, 18 and 3
            // are literals in the statement, equal to those given to every item above.
            q.SetParamValues({codigo, item.Produto, item.Quantidade});
            q.ExecSQL();
        }
    }
    c.Rollback();
    const double pisoGravacao = Ms(t);
    std::printf("inventario de 20.000 itens gravado: %.0f ms\n", gravacao);
    std::printf("piso, os mesmos itens num insert preparado: %.0f ms\n", pisoGravacao);

    products::TInventario arquivo;
    products::CarregarProdutosInventario(definicao, codigo, arquivo.Produtos());
    // Restarted after the products are loaded, so only the writing of the file is measured.
    t.restart();
    arquivo.GerarArquivo(banco.pasta.filePath("INV.TXT"));
    const double geracao = Ms(t);
    QFile gerado(banco.pasta.filePath("INV.TXT"));
    gerado.open(QIODevice::ReadOnly);
    // The generated file is read back so that the comparison writes exactly the same bytes.
    const QByteArray bytes = gerado.readAll();
    t.restart();
    QFile copia(banco.pasta.filePath("COPIA.TXT"));
    copia.open(QIODevice::WriteOnly);
    copia.write(bytes);
    // Closed before the time is taken, so that bytes still in QFile's buffer are written within
    // the measurement.
    copia.close();
    const double pisoArquivo = Ms(t);
    std::printf("arquivo de inventario de %d linhas: %.1f ms\n", int(arquivo.Produtos().size()),
                geracao);
    std::printf("piso, gravar os mesmos %d bytes: %.1f ms\n", int(bytes.size()), pisoArquivo);
    return 0;
}
