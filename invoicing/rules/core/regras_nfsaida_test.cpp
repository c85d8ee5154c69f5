/*
 * Exercises the note rules with literal arguments, without a database. Single expectations cover
 * the lot, stock, cash and MG return rules, while tables of cases drive the future delivery
 * messages and the CSOSN/CFOP pairs. The tables stream the CFOP into a failure, so that the broken
 * row can be told from the others.
 */
#include "invoicing/rules/core/regras_nfsaida.h"

#include <gtest/gtest.h>

namespace invoicing {
namespace {

TEST(RegrasNFSaida, LotAwaitingItsAnswer) {
    EXPECT_FALSE(LoteAguardaConferencia("  ", 0, false));
    EXPECT_TRUE(LoteAguardaConferencia("12", 0, false));
    EXPECT_TRUE(LoteAguardaConferencia("12", 204, true)) << "duplicity is not a rejection";
    EXPECT_TRUE(LoteAguardaConferencia("12", 539, true));
    // A lot waits on every status that is not a final rejection, so 100 gives true just as 204
    // does.
    EXPECT_TRUE(LoteAguardaConferencia("12", 100, true));
    EXPECT_FALSE(LoteAguardaConferencia("12", 225, true)) << "a final rejection";
    EXPECT_FALSE(StatusRejeicaoSefaz(204));
    EXPECT_TRUE(StatusRejeicaoSefaz(225));
    // The parentheses around the braced value keep the macro from splitting it at its comma. The
    // defaulted comparison needs both series and number to match.
    EXPECT_EQ(TIdentidadeNFSaida::Criar(2, 30), (TIdentidadeNFSaida{2, 30}));
}

TEST(RegrasNFSaida, FutureDeliveryMessagesInOrder) {
    const bool cobra = true;
    struct Caso {
        const char* tipo;
        const char* finalidade;
        std::vector<int> cfops;
        bool cobranca;
        int referencias;
        const char* mensagem;
    };
    // Rows that break two rules fix the order of the checks: 6117 with a charge and two references
    // must give the reference message, not the one about charging. The first row shows that an
    // entry return with an ordinary CFOP is left alone, even with a charge.
    const Caso casos[] = {
        {"E", "D", {5102}, cobra, 0, ""},
        {"E",
         "N",
         {5922},
         false,
         0,
         "Faturamento e remessa de entrega futura exigem nota de saida com finalidade Normal."},
        {"S",
         "C",
         {5116},
         false,
         1,
         "Faturamento e remessa de entrega futura exigem nota de saida com finalidade Normal."},
        {"S",
         "N",
         {5922, 5116},
         false,
         1,
         "Separe os itens de simples faturamento e de remessa para entrega futura em notas "
         "proprias."},
        {"S",
         "N",
         {6922, 5102},
         false,
         0,
         "Separe os itens de simples faturamento e de remessa para entrega futura em notas "
         "proprias."},
        {"S",
         "N",
         {5117},
         false,
         0,
         "A remessa para entrega futura exige a referencia a uma NF-e de simples faturamento."},
        {"S",
         "N",
         {6117},
         cobra,
         2,
         "A remessa para entrega futura exige a referencia a uma NF-e de simples faturamento."},
        {"S",
         "N",
         {6116},
         cobra,
         1,
         "A remessa de entrega futura não gera nova cobrança. Desmarque Inserir no Caixa e "
         "Pagamento a prazo e remova parcelas e pagamentos."},
        {"S", "N", {6116, 5116}, false, 1, ""},
        {"S", "N", {5922}, cobra, 0, ""},
    };
    // The expected text is decoded as UTF-8 because one message has accented letters. Each row
    // needs at least one CFOP, since front() on an empty vector is undefined.
    for (const Caso& c : casos)
        EXPECT_EQ(ValidarEntregaFutura(c.tipo, c.finalidade, c.cfops, c.cobranca, c.referencias),
                  QString::fromUtf8(c.mensagem))
            << c.cfops.front();
    // Stock moves only when the flag is set and the CFOP does more than bill; each false case
    // below fails one of the two conditions.
    EXPECT_TRUE(CFOPMovimentaEstoqueFechamento(5102, true));
    EXPECT_FALSE(CFOPMovimentaEstoqueFechamento(5922, true));
    EXPECT_FALSE(CFOPMovimentaEstoqueFechamento(5102, false));
}

TEST(RegrasNFSaida, CashEntryTypesAndTheMGConsumerReturn) {
    EXPECT_EQ(TipoLancamentoCaixaNFSaida("S", "N", false), "C");
    EXPECT_EQ(TipoLancamentoCaixaNFSaida("S", "N", true), "D");
    EXPECT_EQ(TipoLancamentoCaixaNFSaida("E", "D", false), "D");
    EXPECT_EQ(TipoLancamentoCaixaNFSaida("E", "D", true), "C");
    // Purpose "D" alone does not turn the entry into a debit; the type must be "E" as well.
    EXPECT_EQ(TipoLancamentoCaixaNFSaida("S", "D", false), "C") << "a supplier return";
    EXPECT_TRUE(DevolucaoConsumidorMG("MG", "E", "D", 65));
    // This case changes only the model and the next only the state, so each condition is seen to
    // count by itself.
    EXPECT_FALSE(DevolucaoConsumidorMG("MG", "E", "D", 55));
    EXPECT_FALSE(DevolucaoConsumidorMG("SP", "E", "D", 65));
}

TEST(RegrasNFSaida, MicroEntrepreneurPairs) {
    struct Caso {
        int csosn, cfop;
        bool permitido;
    };
    // CSOSN 300 takes even 7101, while 900 refuses 5102 but takes 5202 from its list. 101 and 500
    // are refused whatever the CFOP.
    const Caso casos[] = {
        {102, 5102, true}, {102, 6102, true},  {102, 5405, false}, {300, 7101, true},
        {400, 5102, true}, {900, 5102, false}, {900, 5202, true},  {900, 6933, true},
        {900, 1202, true}, {101, 5102, false}, {500, 5405, false},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(CFOPPermitidoMEI(c.csosn, c.cfop), c.permitido) << c.csosn << "/" << c.cfop;
    for (const int csosn : {102, 300, 400, 900})
        EXPECT_TRUE(CSOSNPermitidoMEI(csosn));
    for (const int csosn : {101, 103, 201, 500})
        EXPECT_FALSE(CSOSNPermitidoMEI(csosn));
}

}  // namespace
}  // namespace invoicing
