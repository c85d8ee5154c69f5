// Times of nfeimport's item dialog over 200,000 products (embedded engine): the dialog shown
// the first time (its product list filled from the data module's lookup) and the list
// refreshed after a product was registered (the lookup read again on the same row and the
// list filled again). The baseline is the bare lookup query fetched into a memory table.
#include "bench/medicao_banco.h"
#include "platform/db/memory_table.h"
#include "tools/nfeimport/datamodule/store/dtm_conexao.h"
#include "tools/nfeimport/datamodule/store/itens_nota_importacao.h"
#include "tools/nfeimport/wizard/ui/frm_item_cadastro.h"

#include <QApplication>
#include <QComboBox>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

using bench::Mediana;
using bench::Ms;
using platform::db::Query;

constexpr int kProdutos = 200000;
// Passed both to the new database and to the data module, so that the module works on the database
// filled here.
const QString kDefinicao = QStringLiteral("ItemCadastroBench");

}  // namespace

int main(int argc, char** argv) {
    // Has to be set before the application object is built, which is when Qt picks its platform
    // plugin; the dialog can then be shown without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::BancoNovo banco(QStringLiteral("itens.fdb"), kDefinicao);
    {
        platform::db::Connection c(banco.params);
        c.ExecSQL(
            QStringLiteral("update or insert into TBEMPRESA (EMP_IDEMPRESA, "
                           "EMP_RAZAOSOCIAL, EMP_REGIMETRIBUTARIO) values (1, 'EMPRESA', "
                           "'N') matching (EMP_IDEMPRESA)"));
        // A single transaction holds all the inserts, which avoids a commit per row, and it is
        // committed before the data module is created.
        c.StartTransaction();
        Query p(c);
        p.SetSQL(
            "insert into TBPRODUTO (PROD_IDPRODUTO, PROD_DESCRICAO, PROD_VLRUNITARIO) "
            "values (:P, :D, 10)");
        p.Prepare();
        for (int i = 1; i <= kProdutos; ++i) {
            p.SetParamValues({i, QStringLiteral("PRODUTO %1 DA LISTA").arg(i)});
            p.ExecSQL();
        }
        c.Commit();
    }
    QTemporaryDir pasta;
    tools::nfeimport::TAmbienteDtmConexao ambiente;
    ambiente.PastaPrograma = pasta.path();
    tools::nfeimport::TdtmConexao dtm(kDefinicao, ambiente);
    tools::nfeimport::TItensNotaImportacao itens(dtm);
    // The dialog works over this item list, so it gets one row first; Post stores the values set
    // on it.
    itens.NovaLinha();
    itens.tmpMercadoria.SetValue(QStringLiteral("numero"), 1);
    itens.tmpMercadoria.SetValue(QStringLiteral("DescricaoNota"), QStringLiteral("ITEM"));
    itens.tmpMercadoria.Post();

    constexpr int kRodadas = 5;
    std::vector<double> base, primeira, atualizacao;
    // The baseline uses the data module's own connection. The time is taken before the query and
    // the table are destroyed, so their release is not counted.
    for (int r = 0; r < kRodadas; ++r) {
        QElapsedTimer t;
        t.start();
        Query q(dtm.sqlConexaoBD());
        q.Open(
            QStringLiteral("select PROD_IDPRODUTO, PROD_DESCRICAO, PROD_VLRUNITARIO from "
                           "TBPRODUTO order by PROD_DESCRICAO"));
        platform::db::MemoryTable m;
        m.CopyFrom(q);
        base.push_back(Ms(t));
    }
    // Holds the last product key in use. It is raised before each registration, so the rounds add
    // 200001 to 200005.
    int proximo = kProdutos;
    for (int r = 0; r < kRodadas; ++r) {
        QElapsedTimer t;
        t.start();
        tools::nfeimport::TfrmItemCadastro janela(dtm, itens);
        janela.show();
        // Handles the events queued by show inside the timing, so the figure includes that work
        // and not just the call.
        QCoreApplication::processEvents();
        primeira.push_back(Ms(t));
        // A lower bound and not an equality, because the products registered in earlier rounds
        // stay in the table: the fifth round starts with 200,004.
        if (janela.cbProduto->count() < kProdutos) {
            std::fprintf(stderr, "list holds %d rows\n", janela.cbProduto->count());
            return 1;
        }
        // A product registered meanwhile, then the refresh the registration triggers.
        ++proximo;
        {
            platform::db::Connection c(banco.params);
            // A single arg fills both places, since it replaces every occurrence of the marker:
            // key 200001 gets PRODUTO REGISTRADO 200001.
            c.ExecSQL(QStringLiteral("insert into TBPRODUTO (PROD_IDPRODUTO, PROD_DESCRICAO) "
                                     "values (%1, 'PRODUTO REGISTRADO %1')")
                          .arg(proximo));
        }
        // Takes the place of the registration window: it inserts nothing and returns the key and
        // description of the row added just above, so the insert stays outside the refresh time.
        // The key is captured by value.
        janela.CadastrarProduto = [proximo](const tools::nfeimport::TProduto&) {
            tools::nfeimport::TProduto p;
            p.IdProduto = proximo;
            p.Descricao = QStringLiteral("PRODUTO REGISTRADO %1").arg(proximo);
            return p;
        };
        QElapsedTimer u;
        u.start();
        janela.Cadastrar();
        QCoreApplication::processEvents();
        atualizacao.push_back(Ms(u));
        // The new key can be the current one only if the refreshed list contains it, so this
        // confirms that the refresh took place; otherwise the program ends with code 1 and no
        // figures.
        if (janela.cbProduto->currentData().toInt() != proximo) {
            std::fprintf(stderr, "the registered product is not chosen\n");
            return 1;
        }
        janela.close();
    }
    std::printf("products: %d\n", kProdutos);
    std::printf("%-56s %10s\n", "figure (median of the runs)", "ms");
    std::printf("%-56s %10.1f\n", "item dialog shown the first time (goal < 1000)",
                Mediana(primeira));
    std::printf("%-56s %10.1f\n", "list refreshed after a registration (goal < 1000)",
                Mediana(atualizacao));
    std::printf("%-56s %10.1f\n", "  baseline: bare lookup query into a memory table",
                Mediana(base));
    return 0;
}
