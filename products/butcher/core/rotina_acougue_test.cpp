/*
 * Checks the routine's arithmetic and its validation without a database. The first test takes unit
 * cost, cut weight and loss; the second takes the list of pending items and then the guarded save
 * built on it. That save runs against a counting stub, so a refused save can be told from one that
 * reached the repository.
 */
#include "products/butcher/core/rotina_acougue.h"

#include "framework/messages/core/tipos_mensagem.h"

#include <gtest/gtest.h>

namespace products {
namespace {

using platform::base::Currency;
using namespace mensagens_rotina;

// The text must parse as an amount with a decimal comma, since the result is dereferenced at once.
Currency C(const char* texto) {
    return *Currency::Parse(QString::fromLatin1(texto));
}

TEST(RotinaAcougueTest, TheUnitCostRoundsByTheStandardAndTheLossIsWhatTheCutsLeave) {
    // Ties go to the even digit: 1 / 8 = 0,125 gives 0,12, while 1,35 / 10 = 0,135 gives 0,14. A
    // weight of zero gives a cost of zero instead of a division.
    const struct {
        const char* custo;
        const char* peso;
        const char* unitario;
    } casos[] = {{"1000", "300", "3,33"}, {"1", "8", "0,12"},  {"1,35", "10", "0,14"},
                 {"50", "1", "50"},       {"50", "20", "2,5"}, {"0", "10", "0"},
                 {"10", "0", "0"}};
    for (const auto& c : casos)
        EXPECT_EQ(CustoUnitarioRotina(C(c.custo), C(c.peso)), C(c.unitario))
            << c.custo << " / " << c.peso;
    TRotinaAcougue r = NovaRotinaAcougue(QDateTime(QDate(2025, 5, 2), QTime(0, 0)));
    EXPECT_EQ(r.PesoTotal, Currency::FromInt(1));
    EXPECT_EQ(r.CustoTotal, Currency());
    r.PesoTotal = Currency::FromInt(100);
    r.Cortes = {{2, Currency::FromInt(60)}, {3, Currency::FromInt(35)}};
    EXPECT_EQ(PesoCortes(r), Currency::FromInt(95));
    EXPECT_EQ(PerdaRotina(r), Currency::FromInt(5));
}

TEST(RotinaAcougueTest, MissingItemsFirstThenTheRulesAndTheRightBeforeAll) {
    const QDateTime cadastro(QDate(2025, 5, 2), QTime(0, 0));
    TRotinaAcougue vazia;
    vazia.PesoTotal = Currency();
    // One blank cut yields two messages, and items are numbered from 1.
    vazia.Cortes = {{0, Currency()}};
    EXPECT_EQ(PendenciasRotinaAcougue(vazia),
              "\nProduto a desmembrar\nData de cadastro\nPeso total\nItem 1: produto\nItem 1: "
              "quantidade");
    vazia.Cortes.clear();
    EXPECT_TRUE(PendenciasRotinaAcougue(vazia).endsWith("\nItens do desmembramento"));

    TRotinaAcougue r = NovaRotinaAcougue(cadastro);
    r.Produto = 9;
    r.PesoTotal = Currency::FromInt(100);
    // Three rules break at once: the cuts weigh 101 of 100, the second cut is product 9 itself,
    // and the execution lies a day before the registration.
    r.Cortes = {{2, Currency::FromInt(60)}, {9, Currency::FromInt(41)}};
    r.Execucao = cadastro.addDays(-1);
    EXPECT_EQ(PendenciasRotinaAcougue(r),
              "\n" + kExecucaoAntes + "\n" + kPesoMaior + "\n" + kMembroDesmembrado.arg(2));
    r.Execucao = QDateTime(cadastro.date(), QTime(7, 0));
    // Cuts that add up to exactly the total weight pass, with a loss of zero.
    r.Cortes = {{2, Currency::FromInt(60)}, {3, Currency::FromInt(40)}};
    EXPECT_TRUE(PendenciasRotinaAcougue(r).isEmpty());

    struct TRepositorioContado : IRepositorioRotinaAcougue {
        int Gravar(const TRotinaAcougue&, const TRotinaAcougue&) override { return ++vezes; }
        int vezes = 0;
    } repositorio;
    // An empty string means the save went through; an exception of another type escapes and fails
    // the test.
    const auto falha = [&](const TRotinaAcougue& rotina, bool direito) {
        try {
            GravarRotinaAcougue(repositorio, {}, rotina, direito);
        } catch (const framework::EArgumentException& e) {
            return e.Mensagem();
        }
        return QString();
    };
    // The routine is invalid as well, so this shows that the right is tested before the contents.
    EXPECT_EQ(falha(vazia, false), kSemPermissao);
    EXPECT_EQ(falha(vazia, true), kConfira + PendenciasRotinaAcougue(vazia));
    EXPECT_EQ(repositorio.vezes, 0);
    EXPECT_EQ(falha(r, true), QString());
    EXPECT_EQ(repositorio.vezes, 1);
}

}  // namespace
}  // namespace products
