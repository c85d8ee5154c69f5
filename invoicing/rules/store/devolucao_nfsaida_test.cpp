/*
 * Checks the return rules against a session database holding a sold NF-e of three lines, two
 * earlier returns of it, a coupon and a supplier's purchase entry. The fixture builds these once
 * and the tests share them, so a test whose changes would disturb another check has to undo them.
 * Access keys are not stored but built again from model, number and issuer, which works because
 * equal arguments give an equal key. Refusals are compared by their message text, so rewording one
 * in the rules breaks these tests.
 */
#include "invoicing/rules/store/devolucao_nfsaida.h"

#include <gtest/gtest.h>

#include <functional>

#include "dfe/util/core/dfe_util.h"
#include "framework/startup/store/dtm_conn.h"
#include "framework/testing/banco_sessao_teste.h"
#include "framework/testing/banco_suite_teste.h"
#include "platform/db/connection.h"
#include "platform/db/errors.h"
#include "platform/db/transaction_options.h"

namespace invoicing {
namespace {

// Takes a literal that must parse, since the result is dereferenced without a check.
Currency M(const char* texto) {
    return *Currency::Parse(QString::fromLatin1(texto));
}

// The varying parts are the model, the number and the issuer, the three things that the rules tell
// documents apart by. The default issuer is the company of the fixture.
QString Chave(int modelo, int numero, const char* cnpj = "11222333000181") {
    return dfe::util::GerarChaveAcesso(35, QString::fromLatin1(cnpj), 1, -1, modelo, 12345678, 1,
                                       numero, QDate(2026, 3, 1));
}

// Gives the message of an EDevolucao, or an empty text when nothing was raised. Another exception,
// such as a database error, passes through and fails the test.
QString Erro(const std::function<void()>& f) {
    try {
        f();
    } catch (const EDevolucao& e) {
        return e.Mensagem();
    }
    return QString();
}

class DevolucaoNoBanco : public framework::teste::TesteComBanco<framework::teste::BancoSessao> {
protected:
    static void SetUpTestSuite() {
        TesteComBanco::SetUpTestSuite();
        auto& b = *banco_;
        // Gives company 1 the same CNPJ that Chave() uses by default, so the sold documents carry
        // the system's own issuer.
        b.Exec(
            "update or insert into TBEMPRESA (EMP_IDEMPRESA, EMP_CNPJCPF) values (1, "
            "'11222333000181') matching (EMP_IDEMPRESA)");
        b.Exec(
            "insert into TBPRODUTO (PROD_IDPRODUTO, PROD_DESCRICAO, PROD_IDUNIDADE, "
            "PROD_CODNCM, CCLASSTRIB) values (31, 'CADEIRA', 'UN', '94017900', '000001')");
        b.Exec(
            "insert into TBPRODUTO (PROD_IDPRODUTO, PROD_DESCRICAO, PROD_IDUNIDADE, "
            "PROD_CODNCM) values (32, 'MESA', 'UN', '94033000')");
        // Stored with punctuation on purpose: the supplier check has to strip it before comparing
        // it with the digits in the purchase key.
        b.Exec(
            "insert into TBCLIENTE (CLI_IDCLIENTE, CLI_RAZAOSOCIAL, CLI_CNPJCPF) values (41, "
            "'FORNECEDOR', '11.444.777/0001-61')");
        // The sold NF-e 100: line 1 of 10 chairs, line 2 of 5 chairs, line 3 of 2 tables.
        b.Exec(
            "insert into TBNFSAIDA (NFS_IDNFSAIDA, NFS_SERIE, NFS_SITUACAO, "
            "NFS_IDTIPODOCUMENTO, NFS_NFE_CHAVE, NFS_DTEMISSAO) values (100, 1, 'E', '55', :K, "
            "'2026-03-01')",
            {Chave(55, 100)});
        Linha(100, 1, 31, "10", 5102);
        Linha(100, 2, 31, "5", 5102);
        Linha(100, 3, 32, "2", 5102);
        // An earlier return 101 of 3 chairs from line 2, and one (102) without origin line.
        Devolucao(101, 'A');
        LinhaDevolucao(101, 1, 31, "3", 2);
        Devolucao(102, 'E');
        // The 0 is stored as a null origin line; the quantity has to find a line by product and
        // unit.
        LinhaDevolucao(102, 1, 31, "1", 0);
        // A coupon of 4 chairs.
        b.Exec(
            "insert into TBCUPOMFISCAL (CUF_IDCPFISCAL, CUF_CANCELADO, DFE_MODELO, DFE_CHAVE, "
            "DFE_STATUS, DFE_PROTOCOLO) values (61, 'N', 65, :K, 100, 'P')",
            {Chave(65, 61)});
        // The two discounts of 1 and 0.5 should come back as 1.5 and the surcharge of 2 as
        // expenses.
        b.Exec(
            "insert into TBCUPOMFISCALITEM (CFI_IDCPFISCAL, CFI_IDITEM, CFOP, CFI_IDPRODUTO, "
            "CFI_QUANTIDADE, CFI_VLRUNITARIO, CFI_VLRDESCONTO, CFI_VLRDESCONTO_RATEIO, "
            "CFI_VLRACRESCIMO) values (61, 1, 5102, 31, 4, 20, 1, 0.5, 2)");
        // A cancelled item, which must not appear among the lines that can be returned.
        b.Exec(
            "insert into TBCUPOMFISCALITEM (CFI_IDCPFISCAL, CFI_IDITEM, CFI_IDPRODUTO, "
            "CFI_QUANTIDADE, CFI_CANCELADO) values (61, 2, 32, 1, 'S')");
        // The supplier's purchase entry: chairs under CFOPs 1102 and 1403; tables 2 of 1102.
        b.Exec(
            "insert into TBNFENTRADA (NFE_IDNFENTRADA, NFE_SITUACAO, NFE_CANCELADO, NFE_CHAVE, "
            "NFE_XML) values (71, 'F', 'N', :K, :X)",
            {Chave(55, 71, "11444777000161"), QByteArray("<nfeProc/>")});
        // The chairs are split over two lines, 6 here and 2 in the next, so a return of 8 has to
        // draw on both.
        b.Exec(
            "insert into TBNFENTRADAITEM (NFEI_IDNFENTRADA, NFEI_IDNFENTRADAITEM, "
            "NFEI_IDPRODUTO, NFEI_IDUNIDADE, NFEI_QUANTIDADE, NFEI_IDCFOP) values (71, 1, 31, "
            "'UN', 6, 1102)");
        b.Exec(
            "insert into TBNFENTRADAITEM (NFEI_IDNFENTRADA, NFEI_IDNFENTRADAITEM, "
            "NFEI_IDPRODUTO, NFEI_IDUNIDADE, NFEI_QUANTIDADE, NFEI_IDCFOP) values (71, 2, 31, "
            "'UN', 2, 1403)");
        b.Exec(
            "insert into TBNFENTRADAITEM (NFEI_IDNFENTRADA, NFEI_IDNFENTRADAITEM, "
            "NFEI_IDPRODUTO, NFEI_IDUNIDADE, NFEI_QUANTIDADE, NFEI_IDCFOP) values (71, 3, 32, "
            "'UN', 2, 1102)");
        // Registers the CFOPs without filling a mapping column, so the default return CFOP applies
        // until a test sets a mapping.
        for (const int cfop : {1102, 1403, 1202, 5202, 5411, 5102, 6102, 2202})
            b.Exec("update or insert into TBCFOP (CFOP_IDCFOP) values (:C) matching (CFOP_IDCFOP)",
                   {cfop});
    }

    // Series 1, unit UN and price 10 are fixed; the tests vary only the product, the quantity and
    // the CFOP.
    static void Linha(int nota, int item, int produto, const char* quantidade, int cfop) {
        banco_->Exec(
            "insert into TBNFSAIDAITEM (NFSI_IDNFSAIDA, NFSI_SERIE, NFSI_IDNFSAIDAITEM, "
            "NFSI_IDPRODUTO, NFSI_IDUNIDADE, NFSI_QUANTIDADE, NFSI_VLRUNITARIO, NFSI_IDCFOP) "
            "values (:N, 1, :I, :P, 'UN', :Q, 10, :C)",
            {nota, item, produto, QString::fromLatin1(quantidade), cfop});
    }
    // Finality D, document type 55 and the reference to note 100 are what makes the note count as
    // a return of it. Its type is E, so the supplier check, which asks for type S, leaves it out.
    static void Devolucao(int nota, char situacao) {
        banco_->Exec(
            "insert into TBNFSAIDA (NFS_IDNFSAIDA, NFS_SERIE, NFS_SITUACAO, NFS_TIPO, "
            "NFS_FINALIDADE, NFS_IDTIPODOCUMENTO) values (:N, 1, :S, 'E', 'D', '55')",
            {nota, QString(QChar::fromLatin1(situacao))});
        banco_->Exec(
            "insert into TBNFSAIDA_NFEREFERENCIADA (SERIE, ID_NFSAIDA, CHAVE) values (1, "
            ":N, :K)",
            {nota, Chave(55, 100)});
    }
    static void LinhaDevolucao(int nota, int item, int produto, const char* quantidade,
                               int origem) {
        banco_->Exec(
            "insert into TBNFSAIDAITEM (NFSI_IDNFSAIDA, NFSI_SERIE, NFSI_IDNFSAIDAITEM, "
            "NFSI_IDPRODUTO, NFSI_IDUNIDADE, NFSI_QUANTIDADE, NFSI_ITEM_ORIGEM_DEV) values (:N, 1, "
            ":I, :P, 'UN', :Q, :O)",
            {nota, item, produto, QString::fromLatin1(quantidade),
             origem ? QVariant(origem) : QVariant()});
    }
};

TEST_F(DevolucaoNoBanco, OriginLinesLessTheOtherReturns) {
    platform::db::Connection c(framework::kDefinicaoConexao);
    std::vector<TItemOrigemDevolucao> itens;
    CarregarItensOrigemDevolucao(c, Chave(55, 100), 1, itens, 0);
    ASSERT_EQ(itens.size(), 3u);
    EXPECT_EQ(itens[0].JaDevolvida, M("1")) << "the return without origin line takes from 1";
    EXPECT_EQ(itens[1].JaDevolvida, M("3"));
    EXPECT_EQ(itens[0].Classificacao, "000001") << "the product's, the line has none";
    EXPECT_EQ(itens[1].CFOP, 5102);
    // The note itself does not count against its own origin.
    CarregarItensOrigemDevolucao(c, Chave(55, 100), 1, itens, 101);
    EXPECT_EQ(itens[1].JaDevolvida, Currency());

    // The same call with a key of model 65 takes the coupon branch.
    CarregarItensOrigemDevolucao(c, Chave(65, 61), 1, itens, 0);
    ASSERT_EQ(itens.size(), 1u) << "the cancelled coupon item is left out";
    EXPECT_EQ(itens[0].Desconto, M("1.5"));
    EXPECT_EQ(itens[0].Despesas, M("2"));
    EXPECT_EQ(itens[0].Descricao, "CADEIRA");

    // No document has this key, so the authorisation check refuses it before a line is read.
    EXPECT_EQ(Erro([&] { CarregarItensOrigemDevolucao(c, Chave(55, 999), 1, itens, 0); }),
              "Escolha uma NF-e ou NFC-e autorizada e emitida pelo sistema.");
    // A return naming line 3 (2 tables) with 3 makes the origin unusable.
    Devolucao(103, 'A');
    LinhaDevolucao(103, 1, 32, "3", 3);
    EXPECT_EQ(Erro([&] { CarregarItensOrigemDevolucao(c, Chave(55, 100), 1, itens, 0); }),
              "O vínculo da devolução com o item 3 da nota de origem está inconsistente. Confira "
              "as devoluções anteriores.");
    // Without this the broken link would go on refusing each later read of note 100.
    banco_->Exec("delete from TBNFSAIDA where NFS_IDNFSAIDA = 103");
}

// Two returns of one key written at once: the second save finds the origin locked at once.
TEST_F(DevolucaoNoBanco, TheOriginIsLockedForOneReturnAtATime) {
    // Two connections are needed because a transaction does not conflict with its own lock.
    auto primeira = framework::CriarConexaoTransacional();
    auto segunda = framework::CriarConexaoTransacional();
    primeira->StartTransaction(primeira->DefaultTransactionOptions());
    TravarNotaOrigem(*primeira, Chave(55, 100));
    segunda->StartTransaction(segunda->DefaultTransactionOptions());
    // The conflict comes as a database error and not as an EDevolucao, so a caller must handle the
    // two apart.
    EXPECT_THROW(TravarNotaOrigem(*segunda, Chave(55, 100)), platform::db::LockConflictError);
    segunda->Rollback();
    primeira->Rollback();
    platform::db::Connection c(framework::kDefinicaoConexao);
    // A key without a document finds no row to lock, which is the refusal and not a lock conflict.
    EXPECT_EQ(Erro([&] { TravarNotaOrigem(c, Chave(55, 998)); }),
              "A nota de origem não está mais disponível.");
}

TEST_F(DevolucaoNoBanco, ReturnCFOPFromTheMappingOrTheDefault) {
    platform::db::Connection c(framework::kDefinicaoConexao);
    // No mapping is set yet, so these are defaults: 5102 within the state gives 1202, and 6102
    // between states gives 2202.
    EXPECT_EQ(CFOPDevolucaoPorOrigem(c, false, 5102, QString(), "SP", "SP"), 1202);
    EXPECT_EQ(CFOPDevolucaoPorOrigem(c, false, 6102, QString(), "RJ", "SP"), 2202);
    // Abroad there is no default, and the answer is 0, not an error.
    EXPECT_EQ(CFOPDevolucaoPorOrigem(c, false, 5102, QString(), "EX", "SP"), 0);
    EXPECT_EQ(Erro([&] { CFOPDevolucaoPorOrigem(c, false, 5102, QString(), " ", "SP"); }),
              "Informe as UFs para selecionar o CFOP da devolucao.");
    // 5202 is an exit CFOP while an entry is asked for, so the resolution itself refuses the
    // mapping.
    banco_->Exec("update TBCFOP set CFOP_DEV_DE = 5202 where CFOP_IDCFOP = 5102");
    EXPECT_EQ(Erro([&] { CFOPDevolucaoPorOrigem(c, false, 5102, QString(), "SP", "SP"); }),
              "O de/para de CFOP da devolucao e incompativel com entrada/saida ou destino.");
    // 1949 does fit an entry within the state, so it passes the resolution and fails only because
    // the register no longer has it.
    banco_->Exec("delete from TBCFOP where CFOP_IDCFOP = 1949");
    banco_->Exec("update TBCFOP set CFOP_DEV_DE = 1949 where CFOP_IDCFOP = 5102");
    EXPECT_EQ(Erro([&] { CFOPDevolucaoPorOrigem(c, false, 5102, QString(), "SP", "SP"); }),
              "O CFOP configurado no de/para nao existe no cadastro.");
    // Put back to null because the last check of this test expects the default 1202 for the same
    // CFOP.
    banco_->Exec("update TBCFOP set CFOP_DEV_DE = null where CFOP_IDCFOP = 5102");

    // The tables come from one purchase CFOP; the chairs from two that give different returns.
    const QString compra = Chave(55, 71, "11444777000161");
    // Also covers the unit: " un" has to match the stored "UN".
    EXPECT_EQ(CFOPDevolucaoFornecedor(c, compra, 32, " un", "SP", "SP"), 5202);
    EXPECT_EQ(Erro([&] { CFOPDevolucaoFornecedor(c, compra, 31, "UN", "SP", "SP"); }),
              "O produto possui CFOPs de compra distintos. Confira o CFOP da devolucao.");
    // Without a key nothing is read and 0 comes back, even for the product that was refused just
    // above.
    EXPECT_EQ(CFOPDevolucaoFornecedor(c, QString(), 31, "UN", "SP", "SP"), 0);

    // No NCM and no mapping: the given CFOP comes back unchanged.
    EXPECT_EQ(SugerirCFOPOperacao(true, QString(), "5102", false, "SP", "SP"), "5102");
    banco_->Exec("update TBCFOP set CFOP_SAI_FE = 6102 where CFOP_IDCFOP = 5102");
    // The mapping set above applies to an exit to another state.
    EXPECT_EQ(SugerirCFOPOperacao(true, QString(), "5102", false, "RJ", "SP"), "6102");
    // The same CFOP as a return: the exit mapping to 6102 is not consulted, and the default 1202
    // comes out.
    EXPECT_EQ(SugerirCFOPOperacao(false, QString(), "5102", true, "SP", "SP"), "1202");
}

TEST_F(DevolucaoNoBanco, SupplierReturnWithinThePurchase) {
    platform::db::Connection c(framework::kDefinicaoConexao);
    // The check locks the purchase row, and the explicit transaction holds that lock over all the
    // calls; repeating it on the same connection does not conflict.
    c.StartTransaction();
    const QString compra = Chave(55, 71, "11444777000161");
    const std::vector<TLinhaDevolucaoFornecedor> oito = {{31, "UN", M("8")}};
    // Exactly the 6 and 2 chairs bought, so it must pass; an exception here would fail the test.
    // The check stores nothing, so the next call starts again from the full balance.
    ValidarDevolucaoFornecedor(c, 1, 0, 41, oito, {compra});
    // One more than was bought: 1 is left over after both purchase lines are used up.
    const std::vector<TLinhaDevolucaoFornecedor> nove = {{31, "UN", M("9")}};
    EXPECT_EQ(Erro([&] { ValidarDevolucaoFornecedor(c, 1, 0, 41, nove, {compra}); }),
              "A quantidade devolvida ao fornecedor ultrapassa o saldo da compra.");
    EXPECT_EQ(Erro([&] { ValidarDevolucaoFornecedor(c, 1, 0, 41, oito, {}); }),
              "Informe uma NF-e de compra para devolver ao fornecedor.");
    // A coupon key has the right length but model 65, so it is refused before the purchase is
    // looked up.
    EXPECT_EQ(Erro([&] { ValidarDevolucaoFornecedor(c, 1, 0, 41, oito, {Chave(65, 61)}); }),
              "A devolucao ao fornecedor exige uma chave de NF-e modelo 55.");
    // Another customer is not the purchase's issuer.
    banco_->Exec(
        "insert into TBCLIENTE (CLI_IDCLIENTE, CLI_RAZAOSOCIAL, CLI_CNPJCPF) values (42, "
        "'OUTRO', '11.222.333/0001-81')");
    // Customer 42 has the digits 11222333000181 and the purchase key holds 11444777000161, so the
    // entry is found but not accepted.
    EXPECT_EQ(Erro([&] { ValidarDevolucaoFornecedor(c, 1, 0, 42, oito, {compra}); }),
              "Escolha a NF-e de compra importada e fechada, emitida pelo fornecedor "
              "selecionado.");
    // Ends the transaction and with it the lock on the purchase row.
    c.Rollback();
}

}  // namespace
}  // namespace invoicing
