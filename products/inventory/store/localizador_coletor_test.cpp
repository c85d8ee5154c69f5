/*
 * Tests the code lookup and the import controller against real databases. The embedded cases check
 * that the direct query and the loaded maps answer alike, and that pending lines hold back the
 * write until they are settled. The server case cuts the link at the commit, through a relay, and
 * checks that the controller then refuses both kinds of import; it is skipped when no server is
 * available.
 */
#include "products/inventory/store/localizador_coletor.h"

#include "framework/testing/banco_suite_teste.h"
#include "platform/db/connection.h"
#include "products/product/testing/banco_produto_teste.h"
#include "testsupport/relay_tcp.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>

namespace products {
namespace {

using Resultado = TControleImportacaoInventario::TResultado;

const QString kDefinicaoColetor = QStringLiteral("ColetorTeste");

class BancoColetor : public teste::BancoProduto {
public:
    BancoColetor() : BancoProduto(testsupport::BancoTeste::Modo::Embarcado, kDefinicaoColetor) {}
};

// A failed ASSERT leaves only this helper, and the calling test goes on. The destructor of f
// closes the file, so its bytes are written before an import reads it.
void Gravar(const QString& caminho, const QByteArray& bytes) {
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

class ColetorTest : public framework::teste::TesteComBanco<BancoColetor> {};

TEST_F(ColetorTest, CodesMatchABarcodeFirstThenAnExistingCodeAndTheMapsAgreeWithTheDatabase) {
    const int a = banco_->InserirProduto("A");
    const int b = banco_->InserirProduto("B");
    banco_->Exec(
        "insert into TBEAN (EAN_CODEAN, EAN_IDPRODUTO, EAN_MULTIPLICADOR) values "
        "('7890001', :P, 6)",
        {a});
    // A barcode that is also another product's code counts for the barcode's product.
    banco_->Exec("insert into TBEAN (EAN_CODEAN, EAN_IDPRODUTO) values (:C, :P)",
                 {QString::number(b), a});
    platform::db::Connection c(banco_->Params());
    TLocalizadorProdutoColetor mapa;
    // Loaded after the inserts, since the maps do not follow later changes.
    mapa.Carregar(c);
    struct Caso {
        QString codigo;
        int produto;
    };
    // The code of b gives a, because the barcode wins; the code of a gives a through the product
    // table, as no barcode holds it. 99999999999 is a number too large for an int, while 987654
    // fits but belongs to no product.
    for (const Caso& k : {Caso{"7890001", a}, Caso{" 7890001 ", a}, Caso{QString::number(b), a},
                          Caso{QString::number(a), a}, Caso{"", 0}, Caso{"0", 0}, Caso{"-5", 0},
                          Caso{"99999999999", 0}, Caso{"XYZ", 0}, Caso{"987654", 0}}) {
        EXPECT_EQ(mapa.Localizar(k.codigo), k.produto) << k.codigo.toStdString();
        EXPECT_EQ(LocalizarProdutoColetor(c, k.codigo), k.produto) << k.codigo.toStdString();
    }
}

TEST_F(ColetorTest, PendingCodesBlockTheWriteUntilResolvedAndABarcodeCountsAsRead) {
    const int a = banco_->InserirProduto("COM BARRAS");
    banco_->Exec(
        "insert into TBEAN (EAN_CODEAN, EAN_IDPRODUTO, EAN_MULTIPLICADOR) values "
        "('7891111', :P, 12)",
        {a});
    QTemporaryDir pasta;
    // The first line matches a barcode. 7899999 is not registered yet and QQ is neither a barcode
    // nor a number, so these two become pending, in that order.
    Gravar(pasta.filePath("C1.TXT"), "7891111;2\r\n7899999;4\r\nQQ;1\r\n");
    TControleImportacaoInventario controle(kDefinicaoColetor);
    EXPECT_EQ(controle.ImportarArquivos(true, pasta.path(), QDate(2025, 12, 31)),
              Resultado::Pendente);
    EXPECT_FALSE(controle.PodeImportar());
    // The code registered meanwhile is found when asked again; the other one is linked.
    const int novo = banco_->InserirProduto("NOVO");
    banco_->Exec("insert into TBEAN (EAN_CODEAN, EAN_IDPRODUTO) values ('7899999', :P)", {novo});
    // Index 0 is 7899999 in the first call. Once resolved it leaves the list, index 0 becomes QQ,
    // and the same call finds nothing.
    EXPECT_TRUE(controle.ConsultarNovamente(0));
    EXPECT_FALSE(controle.ConsultarNovamente(0));
    controle.Leitura().ResolverPendencia(0, a);
    EXPECT_TRUE(controle.PodeImportar());
    // The second press writes what was read before. Reading the folder again would make QQ pending
    // once more.
    ASSERT_EQ(controle.ImportarArquivos(true, pasta.path(), QDate(2025, 12, 31)),
              Resultado::Gravado);
    const int codigo = controle.CodigoGravado();
    // The 2 read by barcode and the 1 linked from QQ give 3; applying the multiplier of 12 would
    // give 25.
    EXPECT_EQ(
        banco_
            ->Scalar("select cast(INVI_QUANTIDADE as double precision) from TBINVENTARIOITEM where "
                     "INVI_IDINVENTARIO = :C and INVI_IDPRODUTO = :P",
                     {codigo, a})
            .toDouble(),
        3);
    // The 4 of 7899999 goes to the product registered after the first reading.
    EXPECT_EQ(
        banco_
            ->Scalar("select cast(INVI_QUANTIDADE as double precision) from TBINVENTARIOITEM where "
                     "INVI_IDINVENTARIO = :C and INVI_IDPRODUTO = :P",
                     {codigo, novo})
            .toDouble(),
        4);
}

TEST(ColetorServidorTest, AnUndeterminedImportBlocksImportingAgain) {
    if (!testsupport::BancoTeste::ServidorDisponivel())
        GTEST_SKIP() << "needs the Firebird server (BO_TEST_FB_*) to cut a TCP link";
    teste::BancoProduto banco(testsupport::BancoTeste::Modo::Servidor, "ColetorServidor");
    const int p = banco.InserirProduto("CORTADO");
    QTemporaryDir pasta;
    Gravar(pasta.filePath("C.TXT"), QByteArray::number(p) + ";2\r\n");
    // Each kind of import gets its own relay and controller, because the blocked state lives in
    // the controller and would spoil the second round.
    for (const bool estoque : {false, true}) {
        EXPECT_TRUE(testsupport::GravacaoForcada(banco.Params()));
        testsupport::RelayTcp relay(banco.Params().port);
        platform::db::ConnectionParams viaRelay = banco.Params();
        viaRelay.port = relay.Porta();
        // Only the controller goes through the relay; the setup above uses the server's own port.
        teste::RegistrarDefinicao("ColetorRelay", viaRelay);
        TControleImportacaoInventario controle(QStringLiteral("ColetorRelay"));
        // The hook runs after the statements of the write, so the commit is the step that meets
        // the cut link.
        controle.DefinirAntesDeConfirmar([&] { relay.Armar(); });
        const Resultado r = estoque
                                ? controle.ImportarEstoque(QDate(2025, 1, 1))
                                : controle.ImportarArquivos(true, pasta.path(), QDate(2025, 1, 1));
        EXPECT_EQ(r, Resultado::Falhou);
        EXPECT_TRUE(controle.GravacaoNaoConfirmada());
        EXPECT_FALSE(controle.PodeImportar());
        // Either kind of failed import blocks both, whichever came first.
        EXPECT_EQ(controle.ImportarArquivos(true, pasta.path(), QDate(2025, 1, 1)),
                  Resultado::Bloqueado);
        EXPECT_EQ(controle.ImportarEstoque(QDate(2025, 1, 1)), Resultado::Bloqueado);
    }
}

}  // namespace
}  // namespace products
