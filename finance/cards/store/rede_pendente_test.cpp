// The link of the point of sale's pending networks on a real database: a link removes the pair
// and records its card (a pair linked before gets the new card); a pair linked meanwhile by
// another user, or never pending, is refused and nothing changes; no card chosen; a lost
// commit answer is indeterminate; the two lists in their order.
#include "finance/cards/store/rede_pendente.h"

#include "finance/banks/testing/banco_financeiro_teste.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/db/errors.h"
#include "platform/db/write_transaction.h"

#include <gtest/gtest.h>

namespace finance {
namespace {

class RedePendenteTest : public ::testing::Test {
protected:
    void SetUp() override {
        banco = std::make_unique<teste::BancoFinanceiro>(testsupport::BancoTeste::Modo::Embarcado,
                                                         framework::kDefinicaoConexao);
        banco->Exec(
            "insert into TBCARTAO (CRT_IDCARTAO, CRT_DESCRICAO, CRT_TIPO) values (3, 'VISA', "
            "'C')");
        banco->Exec(
            "insert into TBCARTAO (CRT_IDCARTAO, CRT_DESCRICAO, CRT_TIPO) values (4, 'ELO', "
            "'D')");
        Pendente("CREDITO", "STONE");
        Pendente("CREDITO", "CIELO");
        Pendente("DEBITO", "CIELO");
    }
    void Pendente(const char* meio, const char* rede) {
        banco->Exec(
            "insert into TB_PDV_CARTAO_REDE_PENDENTE (MEIO, REDE, CNPJ, MOTIVO) values (?, ?, "
            "'16501555000157', 'REDE SEM CADASTRO')",
            {QString::fromLatin1(meio), QString::fromLatin1(rede)});
    }
    int Pendentes() {
        return banco->Scalar("select count(*) from TB_PDV_CARTAO_REDE_PENDENTE").toInt();
    }
    QVariant CartaoDa(const char* meio, const char* rede) {
        return banco->Scalar(
            "select CRT_IDCARTAO from TB_PDV_CARTAO_REDE where MEIO = ? and REDE = ?",
            {QString::fromLatin1(meio), QString::fromLatin1(rede)});
    }
    std::unique_ptr<teste::BancoFinanceiro> banco;
};

TEST_F(RedePendenteTest, ALinkRemovesThePairAndRecordsItsCard) {
    platform::db::MemoryTable lista;
    CarregarRedesPendentes(lista);
    ASSERT_EQ(lista.RecordCount(), 3);
    EXPECT_EQ(lista.Value("REDE").toString(), "CIELO") << "by means, then network";
    EXPECT_EQ(lista.Value("MOTIVO").toString(), "REDE SEM CADASTRO");
    platform::db::MemoryTable cartoes;
    CarregarCartoesRede(cartoes);
    ASSERT_EQ(cartoes.RecordCount(), 2);
    EXPECT_EQ(cartoes.Value("DESCRICAO").toString(), "ELO") << "by description";
    EXPECT_EQ(cartoes.Value("CRT_IDCARTAO").toInt(), 4);

    TVinculoRedeFireDAC vinculo;
    VincularRedePendente(vinculo, "CREDITO", "  STONE ", 3);
    EXPECT_EQ(Pendentes(), 2);
    EXPECT_EQ(CartaoDa("CREDITO", "STONE").toInt(), 3);

    // Linked meanwhile by another user: this one's list still shows it.
    try {
        VincularRedePendente(vinculo, "CREDITO", "STONE", 4);
        ADD_FAILURE() << "a pair no longer pending was linked";
    } catch (const platform::db::DbError& e) {
        EXPECT_EQ(e.Mensagem(), kMsgRedeNaoPendente);
    }
    EXPECT_EQ(CartaoDa("CREDITO", "STONE").toInt(), 3) << "the first link kept";

    // The point of sale reports the pair again: the new link replaces the card.
    Pendente("CREDITO", "STONE");
    VincularRedePendente(vinculo, "CREDITO", "STONE", 4);
    EXPECT_EQ(CartaoDa("CREDITO", "STONE").toInt(), 4);
    EXPECT_EQ(Pendentes(), 2);
}

TEST_F(RedePendenteTest, NoCardOrAnUnknownCardWritesNothing) {
    TVinculoRedeFireDAC vinculo;
    try {
        VincularRedePendente(vinculo, "DEBITO", "CIELO", 0);
        ADD_FAILURE() << "linked without a card";
    } catch (const framework::EArgumentException& e) {
        EXPECT_EQ(e.Mensagem(), kMsgSelecioneCadastroRede);
    }
    EXPECT_THROW(VincularRedePendente(vinculo, "DEBITO", "CIELO", 99), std::exception)
        << "a card that does not exist";
    EXPECT_EQ(Pendentes(), 3) << "the pair still pending";
    EXPECT_TRUE(CartaoDa("DEBITO", "CIELO").isNull());
}

class VinculoRespostaPerdida : public TVinculoRedeFireDAC {
protected:
    void Confirmar(platform::db::WriteTransaction& t) override {
        TVinculoRedeFireDAC::Confirmar(t);
        throw platform::db::DbError(QStringLiteral("connection lost"));
    }
};

TEST_F(RedePendenteTest, ALostCommitAnswerIsIndeterminate) {
    VinculoRespostaPerdida perdida;
    try {
        VincularRedePendente(perdida, "DEBITO", "CIELO", 4);
        ADD_FAILURE() << "a lost commit passed as a success";
    } catch (const EVinculoRedeIndeterminado& e) {
        EXPECT_EQ(e.Mensagem(), kMsgVinculoRedeIndeterminado);
    }
}

}  // namespace
}  // namespace finance
