// The choosers' reads on a real database: serial numbers still in stock from uncancelled
// purchases, and free firearms matched as typed.
#include "invoicing/notes/store/series_item_nfsaida.h"

#include <gtest/gtest.h>

#include "framework/messages/core/tipos_mensagem.h"
#include "invoicing/notes/testing/banco_notas_teste.h"

namespace invoicing {
namespace {

// The tests share one database, filled once for the suite. They only read from it, so the order in
// which they run does not change their results.
class SeriesItemNFSaida : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        banco_ = std::make_unique<teste::BancoNotas>();
        auto& b = *banco_;
        b.Exec("insert into TBPRODUTO (PROD_IDPRODUTO, PROD_DESCRICAO) values (1, 'TV')");
        b.Exec("insert into TBPRODUTO (PROD_IDPRODUTO, PROD_DESCRICAO) values (2, 'PISTOLA')");
        b.Exec(
            "insert into TBNFENTRADA (NFE_IDNFENTRADA, NFE_NUMERO, NFE_DTEMISSAO, "
            "NFE_CANCELADO) values (10, 555, '2026-02-10', 'N')");
        b.Exec(
            "insert into TBNFENTRADA (NFE_IDNFENTRADA, NFE_NUMERO, NFE_DTEMISSAO, "
            "NFE_CANCELADO) values (11, 556, '2026-02-11', 'S')");
        // In stock (B, A), sold, from a cancelled purchase, of another product.
        const char* series[] = {"(1, 'B', 10, null)", "(1, 'A', 10, null)", "(1, 'C', 10, 77)",
                                "(1, 'D', 11, null)", "(2, 'E', 10, null)"};
        for (const char* s : series)
            b.Exec(QStringLiteral("insert into TBPRODUTO_NUMSERIE (ID_PRODUTO, NUMERO_SERIE, "
                                  "ID_NFCOMPRA, ID_NFVENDA) values ") +
                   QString::fromLatin1(s));
        // Free (12, 123, 512 with a null note, 120 with 0), bound to a note, of another product.
        const char* armas[] = {"(1, '12', 2, '1', null)",  "(2, '123', 2, '0', null)",
                               "(3, '512', 2, '1', null)", "(4, '120', 2, '0', 0)",
                               "(5, '1200', 2, '0', 9)",   "(6, '12', 1, '0', null)"};
        // Each text starts with a parenthesis that a + 1 skips, because the insert already opened
        // its value list with the purchase number 10. "(1, '12', 2, '1', null)" thus ends up as
        // "(10, 1, '12', 2, '1', null)".
        for (const char* a : armas)
            b.Exec(QStringLiteral("insert into TBPRODUTO_NUMSERIE_ARMA (NFEI_IDNFENTRADA, "
                                  "NFEI_IDNFENTRADAITEM, NSERIE, ID_PRODUTO, TPARMA, "
                                  "NFS_IDNFSAIDA) values (10, ") +
                   QString::fromLatin1(a + 1));
    }
    // Releases the shared database after the last test, instead of leaving it to the destruction
    // of static objects.
    static void TearDownTestSuite() { banco_.reset(); }
    inline static std::unique_ptr<teste::BancoNotas> banco_;
};

// Of the five rows, C has sale 77, D belongs to cancelled purchase 11 and E to product 2, which
// leaves A and B. They were inserted as B, A, so the expected order proves the sort. Product 3 has
// no rows and gives an empty list, not an error.
TEST_F(SeriesItemNFSaida, OnlyUnsoldNumbersOfUncancelledPurchases) {
    TConsultaNumerosSerieFireDAC consulta(banco_->Definicao());
    const auto lista = consulta.ListarDisponiveis(1);
    ASSERT_EQ(lista.size(), 2u);
    EXPECT_EQ(lista[0].NumeroSerie, "A");
    EXPECT_EQ(lista[1].NumeroSerie, "B");
    EXPECT_EQ(lista[0].NumeroNota, 555);
    EXPECT_EQ(lista[0].Emissao.date(), QDate(2026, 2, 10));
    EXPECT_TRUE(consulta.ListarDisponiveis(3).empty());
}

TEST_F(SeriesItemNFSaida, OnlyFreeFirearmsMatchedAsTyped) {
    TConsultaSerieArmamentoFireDAC consulta(banco_->Definicao());
    const auto series = [&](const QString& termo) {
        QStringList l;
        for (const auto& s : consulta.Buscar(2, termo))
            l << s.NumeroSerie + QLatin1Char(':') + QString::number(s.Tipo);
        // The query sets no order, so the texts are sorted here. The sort compares characters, and
        // digits come before the colon, which puts "120:0" and "123:0" ahead of "12:1".
        l.sort();
        return l.join(QLatin1Char(' '));
    };
    EXPECT_EQ(series(""), "120:0 123:0 12:1 512:1");
    // The trailing wildcard drops 512. Firearm 1200 would match too, but it is bound to note 9.
    EXPECT_EQ(series("12%"), "120:0 123:0 12:1");
    // The spaces are trimmed and no wildcard is added, so only the exact number 12 is found.
    EXPECT_EQ(series(" 12 "), "12:1");
    // The underscore stands for exactly one character, so 2 must come second: 512 has a 1 there.
    EXPECT_EQ(series("_2%"), "120:0 123:0 12:1");
    try {
        consulta.Buscar(0, QString());
        ADD_FAILURE();
    } catch (const framework::EArgumentOutOfRangeException& e) {
        EXPECT_EQ(e.Mensagem(),
                  QString::fromUtf8("Informe o produto para consultar os números de série."));
    }
}

}  // namespace
}  // namespace invoicing
