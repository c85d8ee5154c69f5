/*
 * Checks that the title comparison notices a change in each compared field and ignores the
 * registration date. A fully known title is built twice, one copy is changed in a single way, and
 * the pair is compared in both directions. A second test calls the four group comparisons directly
 * to show which group owns a changed field.
 */
#include "finance/receivables/core/titulo_receber.h"

#include <gtest/gtest.h>

#include <functional>

namespace finance {
namespace {

using platform::base::Currency;

TTituloReceber Base() {
    TTituloReceber t;
    // The code needs more than 32 bits. The case that changes it to 0x200000007 keeps the lower 32
    // bits at 7, so a comparison cut to 32 bits would wrongly find the titles equal.
    t.Codigo = 0x100000007LL;
    t.Cliente = 12;
    t.Natureza = 3;
    t.TipoDocumento = 2;
    t.Parcela = 1;
    t.Parcelas = 3;
    t.BancoEmissao = 748;
    t.BancoPagamento = 0;
    t.Situacao = QStringLiteral("A");
    // A null text, on purpose: one case replaces it with an empty, non-null one, and QString's
    // comparison treats the two as equal.
    t.Documento = QString();
    t.Historico = QStringLiteral("VENDA 1/3");
    t.TipoJuro = QStringLiteral("P");
    t.TaxaJuro = QStringLiteral("M");
    t.TipoDesconto = QStringLiteral("V");
    t.Emissao = QDateTime(QDate(2026, 3, 2), QTime(0, 0));
    t.Vencimento = QDateTime(QDate(2026, 4, 2), QTime(0, 0));
    t.VencimentoDesconto = QDateTime(QDate(2026, 3, 30), QTime(0, 0));
    t.Cadastro = QDateTime(QDate(2026, 3, 2), QTime(9, 15, 30));
    // Raw units are ten-thousandths, so this is 123.45; the case with 1234501 differs by the
    // smallest step money can hold.
    t.Valor = Currency::FromRaw(1234500);
    t.Juro = Currency::FromRaw(20000);
    t.Desconto = Currency::FromRaw(50000);
    return t;
}

TEST(TituloReceberTest, EveryFieldButTheRegistrationDateCountsExactlyAndSymmetrically) {
    struct Caso {
        const char* nome;
        std::function<void(TTituloReceber&)> mudar;
        bool iguais;
    };
    // The same day as the base issue date, one millisecond after midnight, so comparing calendar
    // days alone would miss it.
    const QDateTime hora = QDateTime(QDate(2026, 3, 2), QTime(0, 0, 0, 1));
    // The receipt and settlement dates are null in the base title, so setting them tests null
    // against a value; clearing the discount deadline tests the opposite way round.
    const Caso casos[] = {
        {"nothing", [](TTituloReceber&) {}, true},
        {"only Cadastro", [](TTituloReceber& t) { t.Cadastro = t.Cadastro.addDays(-40); }, true},
        {"Cadastro null", [](TTituloReceber& t) { t.Cadastro = QDateTime(); }, true},
        {"Situacao A/C", [](TTituloReceber& t) { t.Situacao = QStringLiteral("C"); }, false},
        {"Codigo upper 32 bits", [](TTituloReceber& t) { t.Codigo = 0x200000007LL; }, false},
        {"Cliente", [](TTituloReceber& t) { t.Cliente = 13; }, false},
        {"Natureza", [](TTituloReceber& t) { t.Natureza = 4; }, false},
        {"TipoDocumento", [](TTituloReceber& t) { t.TipoDocumento = 0; }, false},
        {"Historico case", [](TTituloReceber& t) { t.Historico = QStringLiteral("Venda 1/3"); },
         false},
        {"Historico trailing blank",
         [](TTituloReceber& t) { t.Historico = QStringLiteral("VENDA 1/3 "); }, false},
        {"Documento empty against empty",
         [](TTituloReceber& t) { t.Documento = QStringLiteral(""); }, true},
        {"Documento", [](TTituloReceber& t) { t.Documento = QStringLiteral("0001"); }, false},
        {"Emissao time of day", [hora](TTituloReceber& t) { t.Emissao = hora; }, false},
        {"Vencimento", [](TTituloReceber& t) { t.Vencimento = t.Vencimento.addDays(1); }, false},
        {"Recebimento set", [](TTituloReceber& t) { t.Recebimento = t.Vencimento; }, false},
        {"Quitacao set", [](TTituloReceber& t) { t.Quitacao = t.Vencimento; }, false},
        {"Valor one ten-thousandth",
         [](TTituloReceber& t) { t.Valor = Currency::FromRaw(1234501); }, false},
        {"Restante", [](TTituloReceber& t) { t.Restante = Currency::FromRaw(1); }, false},
        {"Amortizado", [](TTituloReceber& t) { t.Amortizado = Currency::FromInt(10); }, false},
        {"TipoJuro", [](TTituloReceber& t) { t.TipoJuro = QStringLiteral("V"); }, false},
        {"TaxaJuro", [](TTituloReceber& t) { t.TaxaJuro = QStringLiteral("D"); }, false},
        {"Juro", [](TTituloReceber& t) { t.Juro = Currency(); }, false},
        {"TipoDesconto", [](TTituloReceber& t) { t.TipoDesconto = QString(); }, false},
        {"Desconto", [](TTituloReceber& t) { t.Desconto = Currency::FromRaw(50001); }, false},
        {"VencimentoDesconto null", [](TTituloReceber& t) { t.VencimentoDesconto = QDateTime(); },
         false},
        {"Parcela", [](TTituloReceber& t) { t.Parcela = 2; }, false},
        {"Parcelas", [](TTituloReceber& t) { t.Parcelas = 4; }, false},
        {"BancoEmissao", [](TTituloReceber& t) { t.BancoEmissao = 0; }, false},
        {"BancoPagamento", [](TTituloReceber& t) { t.BancoPagamento = 748; }, false},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        // Both titles are built anew for each case, so the change under test is their only
        // difference.
        const TTituloReceber a = Base();
        TTituloReceber b = Base();
        k.mudar(b);
        // The expected answer must hold with the arguments swapped as well, which guards the null
        // handling of dates on either side.
        EXPECT_EQ(TituloReceberSemAlteracaoFinanceira(a, b), k.iguais);
        EXPECT_EQ(TituloReceberSemAlteracaoFinanceira(b, a), k.iguais) << "swapped";
    }
}

TEST(TituloReceberTest, EachGroupJudgesOnlyItsOwnFields) {
    // One field is changed at a time, and the copy is rebuilt before the next change, so a failing
    // group can be blamed on that field alone.
    const TTituloReceber a = Base();
    TTituloReceber b = Base();
    b.Vencimento = b.Vencimento.addDays(1);
    EXPECT_TRUE(TituloReceberDadosGeraisIguais(a, b));
    EXPECT_FALSE(TituloReceberDatasIguais(a, b));
    EXPECT_TRUE(TituloReceberValoresIguais(a, b));
    EXPECT_TRUE(TituloReceberParcelaBancosIguais(a, b));
    b = Base();
    // Despite being a date, the discount deadline must leave the dates group equal and change only
    // the values group.
    b.VencimentoDesconto = b.VencimentoDesconto.addDays(1);
    EXPECT_TRUE(TituloReceberDatasIguais(a, b)) << "the discount deadline is a value rule";
    EXPECT_FALSE(TituloReceberValoresIguais(a, b));
    b = Base();
    // The bank fields belong to the instalment group, so the values group must stay equal.
    b.BancoPagamento = 1;
    EXPECT_TRUE(TituloReceberValoresIguais(a, b));
    EXPECT_FALSE(TituloReceberParcelaBancosIguais(a, b));
}

}  // namespace
}  // namespace finance
