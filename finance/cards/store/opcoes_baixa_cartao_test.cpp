// The liquidation's natures and accounts on a real database: only credit natures with a
// description, by description; the stored positions preselect the nature and account; a nature
// added before the chosen one moves the preselection; a position outside a list selects none.
#include "finance/cards/store/opcoes_baixa_cartao.h"

#include "finance/banks/testing/banco_financeiro_teste.h"
#include "framework/startup/store/dtm_conn.h"

#include <gtest/gtest.h>

namespace finance {
namespace {

class OpcoesBaixaCartaoTest : public ::testing::Test {
protected:
    void SetUp() override {
        banco = std::make_unique<teste::BancoFinanceiro>(testsupport::BancoTeste::Modo::Embarcado,
                                                         framework::kDefinicaoConexao);
        banco->Banco(1, "BANCO UM");
        banco->Conta(2, 1);
        banco->Conta(5, 1);
        Natureza(7, "CARTOES", "C");
        Natureza(8, "VENDAS", "C");
        Natureza(9, "ALUGUEL", "D");
        Natureza(10, "   ", "C");
    }
    void Natureza(int codigo, const char* descricao, const char* tipo) {
        banco->Exec(
            "insert into TBNATLANCAMENTO (NTL_IDNATLANCAMENTO, NTL_DESCRICAO, NTL_TIPO, "
            "NTL_TIPO_DESPESA) values (?, ?, ?, 'R')",
            {codigo, QString::fromLatin1(descricao), QString::fromLatin1(tipo)});
    }
    std::unique_ptr<teste::BancoFinanceiro> banco;
};

TEST_F(OpcoesBaixaCartaoTest, StoredPositionsPreselectAndMoveWithTheList) {
    TNaturezasContasCartao d;
    PrepararNaturezasContas(d, 2, 1);
    // The seeded "NATUREZA PADRAO" is a credit nature too.
    ASSERT_EQ(d.Itens.size(), 3) << "credit natures with a description";
    EXPECT_EQ(d.Itens[0].Descricao, "CARTOES");
    EXPECT_EQ(d.Itens[2].Codigo, 8);
    EXPECT_EQ(d.Natureza, 2);
    EXPECT_EQ(d.Conta, 1);
    ASSERT_TRUE(d.Contas.MoveTo(d.Conta));
    EXPECT_EQ(d.Contas.Value("ID_BANCO_CONTA").toInt(), 5) << "accounts in key order";

    Natureza(11, "BOLETOS", "C");
    PrepararNaturezasContas(d, 2, 1);
    EXPECT_EQ(d.Itens[d.Natureza].Descricao, "NATUREZA PADRAO")
        << "the position names another nature";

    struct Caso {
        int natureza, conta, esperadaNatureza, esperadaConta;
    };
    for (const Caso& c : {Caso{5, 0, -1, 0}, Caso{-1, 2, -1, -1}, Caso{0, -1, 0, -1}}) {
        PrepararNaturezasContas(d, c.natureza, c.conta);
        EXPECT_EQ(d.Natureza, c.esperadaNatureza) << c.natureza;
        EXPECT_EQ(d.Conta, c.esperadaConta) << c.conta;
    }
}

}  // namespace
}  // namespace finance
