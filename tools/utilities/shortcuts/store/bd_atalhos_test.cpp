// The shortcuts in a real database: numbering, changes, the bar's rows and two workstations
// adding at once.
#include "tools/utilities/shortcuts/store/bd_atalhos.h"

#include "platform/db/query.h"
#include "testsupport/banco_teste.h"

#include <gtest/gtest.h>

#include <QSet>
#include <thread>

namespace tools::shortcuts {
namespace {

// One database serves the whole suite and keeps its products, while every test gets its own
// TBDAtalhos over an emptied shortcut table. A new number is the highest plus one, so numbering
// starts again at 1 in each test and the expectations can name exact numbers.
class BDAtalhos : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        banco_ = new testsupport::BancoTeste();
        platform::db::Connection c(banco_->Params());
        // Only products 1 and 2 are active; product 3 is there to show that Produtos() leaves
        // inactive ones out. The first entry spells out std::tuple so that the list's type can be
        // deduced, and the others convert to it.
        for (const auto& [id, descricao, ativo] :
             {std::tuple{1, "CAFE", "S"}, {2, "ARROZ", "S"}, {3, "INATIVO", "N"}}) {
            c.ExecSQL(QStringLiteral("insert into TBPRODUTO (PROD_IDPRODUTO, PROD_DESCRICAO, "
                                     "PROD_VLRUNITARIO, PROD_ATIVO) values (?, ?, 1.5, ?)"),
                      {id, QString::fromUtf8(descricao), QString::fromUtf8(ativo)});
        }
    }
    static void TearDownTestSuite() {
        delete banco_;
        banco_ = nullptr;
    }
    void SetUp() override {
        bd_ = std::make_unique<TBDAtalhos>(banco_->Params());
        bd_->Conexao().ExecSQL(QStringLiteral("delete from TB_PRODUTO_ATALHO"));
    }

    static testsupport::BancoTeste* banco_;
    std::unique_ptr<TBDAtalhos> bd_;
};

testsupport::BancoTeste* BDAtalhos::banco_ = nullptr;

// The first shortcut of an empty table is number 1, the next 2; a change keeps the number;
// the picture's bytes come back unchanged; a removed one is gone.
TEST_F(BDAtalhos, NumeraGravaAlteraERemove) {
    TAtalho a;
    a.IdProduto = 1;
    // The length is given because the fifth byte is zero: built from the text alone the array
    // would end after 4 bytes, and the test would not show that a zero survives the database.
    a.Img = QByteArray("\x89PNG\0\x01\x02", 7);
    bd_->Gravar(a);
    EXPECT_EQ(a.IdFavorito, 1);
    TAtalho b;
    b.IdProduto = 2;
    bd_->Gravar(b);
    EXPECT_EQ(b.IdFavorito, 2);

    const std::optional<TAtalho> lido = bd_->PrimeiroAtalhoDoProduto(1);
    ASSERT_TRUE(lido);
    EXPECT_EQ(lido->IdFavorito, 1);
    EXPECT_EQ(lido->DescricaoBotao, QStringLiteral("%descricao%"));
    EXPECT_EQ(lido->BotaoCor, QStringLiteral("clBtnFace"));
    EXPECT_EQ(lido->FonteNome, QStringLiteral("Tahoma"));
    EXPECT_EQ(lido->FonteTamanho, 10);
    EXPECT_EQ(lido->FonteCor, QStringLiteral("clBlack"));
    EXPECT_EQ(lido->Img, a.Img);
    // Shortcut 2 was stored with an empty Img, which must reach the table as null and not as a
    // zero-length value.
    EXPECT_TRUE(bd_->Conexao()
                    .ExecScalar(QStringLiteral("select IMG from TB_PRODUTO_ATALHO where "
                                               "ID_FAVORITO = 2"))
                    .isNull());

    // The copy carries IdFavorito 1, so Gravar updates that row instead of inserting a third one.
    TAtalho alterado = *lido;
    alterado.DescricaoBotao = QStringLiteral("%CODIGO%");
    alterado.BotaoCor = QStringLiteral("$00FF00");
    alterado.Img.clear();
    bd_->Gravar(alterado);
    EXPECT_EQ(alterado.IdFavorito, 1);
    const std::optional<TAtalho> relido = bd_->PrimeiroAtalhoDoProduto(1);
    ASSERT_TRUE(relido);
    EXPECT_EQ(relido->DescricaoBotao, QStringLiteral("%CODIGO%"));
    EXPECT_EQ(relido->BotaoCor, QStringLiteral("$00FF00"));
    EXPECT_TRUE(relido->Img.isEmpty());

    bd_->Remover(1);
    EXPECT_FALSE(bd_->PrimeiroAtalhoDoProduto(1));
    EXPECT_EQ(bd_->BotoesBarra().size(), 1);
}

// The bar leaves out a shortcut whose product no longer exists; two shortcuts of one product
// both lead to the first.
TEST_F(BDAtalhos, BarraEPrimeiroDoProduto) {
    // The shortcuts become 1 to 4 in this order. Number 4 points to product 99, which was not
    // inserted, so the bar shows three; product 2 owns numbers 1 and 3, and its first is 1.
    for (const int produto : {2, 1, 2, 99}) {
        TAtalho a;
        a.IdProduto = produto;
        bd_->Gravar(a);
    }
    QList<int> produtos;
    for (const TBotaoAtalho& b : bd_->BotoesBarra()) {
        produtos << b.IdProduto;
        EXPECT_EQ(b.DescricaoProduto,
                  b.IdProduto == 1 ? QStringLiteral("CAFE") : QStringLiteral("ARROZ"));
    }
    // The bar promises no order, so the numbers are sorted before they are compared.
    std::sort(produtos.begin(), produtos.end());
    EXPECT_EQ(produtos, QList<int>({1, 2, 2}));
    EXPECT_EQ(bd_->PrimeiroAtalhoDoProduto(2)->IdFavorito, 1);

    QStringList descricoes;
    for (const TProdutoAtalho& p : bd_->Produtos()) {
        descricoes << p.Descricao;
    }
    EXPECT_EQ(descricoes, QStringList({QStringLiteral("ARROZ"), QStringLiteral("CAFE")}));
}

// Two workstations adding at once: every shortcut gets a number of its own and none fails.
TEST_F(BDAtalhos, DuasConexoesAdicionandoJuntasTomamNumerosDiferentes) {
    constexpr int kPorConexao = 25;
    // A second connection, so that each thread works through its own.
    TBDAtalhos outra(banco_->Params());
    QList<qint64> numeros[2];
    QString falhas[2];
    // Each thread writes only to its own slot of numeros and falhas, so those need no lock. The
    // error is caught inside the thread, since an exception leaving a thread's function ends the
    // program.
    auto adicionar = [&](TBDAtalhos& bd, int lado) {
        try {
            for (int i = 0; i < kPorConexao; ++i) {
                TAtalho a;
                a.IdProduto = 1 + lado;
                bd.Gravar(a);
                numeros[lado] << a.IdFavorito;
            }
        } catch (const platform::base::EErro& e) {
            falhas[lado] = e.Mensagem();
        }
    };
    std::thread primeira(adicionar, std::ref(*bd_), 0);
    std::thread segunda(adicionar, std::ref(outra), 1);
    // Both threads must have ended before their results are read.
    primeira.join();
    segunda.join();
    EXPECT_TRUE(falhas[0].isEmpty()) << falhas[0].toStdString();
    EXPECT_TRUE(falhas[1].isEmpty()) << falhas[1].toStdString();
    QSet<qint64> todos;
    for (const auto& lado : numeros) {
        for (const qint64 n : lado) {
            todos.insert(n);
        }
    }
    EXPECT_EQ(todos.size(), 2 * kPorConexao);
    // The table began empty, so 50 distinct numbers with a highest of 50 mean 1 to 50 without a
    // gap.
    EXPECT_EQ(bd_->Conexao()
                  .ExecScalar(QStringLiteral("select count(distinct ID_FAVORITO) || '/' || "
                                             "max(ID_FAVORITO) from TB_PRODUTO_ATALHO"))
                  .toString(),
              QStringLiteral("50/50"));
}

// A database that cannot be opened gives the start's text with the error.
TEST_F(BDAtalhos, FalhaNaConexao) {
    platform::db::ConnectionParams p = banco_->Params();
    p.database += QStringLiteral(".nao-ha");
    try {
        TBDAtalhos bd(p);
        FAIL() << "opened";
    } catch (const EConexaoAtalhos& e) {
        EXPECT_TRUE(e.Mensagem().startsWith(kMensagemFalhaConexaoAtalhos));
        // Being longer than the fixed text shows that the cause follows it.
        EXPECT_GT(e.Mensagem().size(), kMensagemFalhaConexaoAtalhos.size());
    }
}

}  // namespace
}  // namespace tools::shortcuts
