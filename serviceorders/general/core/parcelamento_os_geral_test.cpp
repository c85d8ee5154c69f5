// Installments of a general order from a plan, and the editor's tab rules.
#include "serviceorders/general/core/parcelamento_os_geral.h"

#include "framework/messages/core/tipos_mensagem.h"
#include "serviceorders/general/core/abas_ficha_os_geral.h"

#include <gtest/gtest.h>

namespace serviceorders {
namespace {

// An amount from its decimal text; the result is dereferenced unchecked, so the text must be one
// that Currency::Parse accepts.
Currency M(const char* t) {
    return *Currency::Parse(QString::fromLatin1(t));
}

// One expected installment, with the date in ISO form and the amount as text for M.
struct ParcelaEsperada {
    const char* vencimento;
    const char* valor;
    bool aVista;
};

// A plan, the day it starts from and the total, with the installments expected; nome labels the
// case in a failure.
struct CasoParcelamento {
    const char* nome;
    TCondicaoParcelamentoOSGeral condicao;
    const char* hoje;
    const char* total;
    std::vector<ParcelaEsperada> parcelas;
};

// Each row runs one plan through GerarParcelasOSGeral. In the Sunday case 03-06 plus 30 days is
// Sunday 04-05, moved to 04-06, and the next date counts from there to 05-06; counting from 04-05
// would give 05-05. For 50.01 in 2 the share rounds up to 25.01, so the difference is -0.01 and
// the first installment drops to 25.
TEST(ParcelamentoOSGeralTest, SharesDifferenceDueDatesAndSundays) {
    const CasoParcelamento casos[] = {
        {"difference in the first",
         {3, 30, false, "S"},
         "2026-04-06",
         "100",
         {{"2026-05-06", "33.34", false},
          {"2026-06-05", "33.33", false},
          {"2026-07-06", "33.33", false}}},  // 07-05 is a Sunday
        {"difference in the last",
         {3, 30, false, "N"},
         "2026-04-06",
         "100",
         {{"2026-05-06", "33.33", false},
          {"2026-06-05", "33.33", false},
          {"2026-07-06", "33.34", false}}},
        {"a Sunday shift carries over",
         {3, 30, false, "N"},
         "2026-03-06",
         "90",
         {{"2026-04-06", "30", false}, {"2026-05-06", "30", false}, {"2026-06-05", "30", false}}},
        {"first on the spot due today",
         {2, 30, true, "S"},
         "2026-04-06",
         "50.01",
         {{"2026-04-06", "25", true}, {"2026-05-06", "25.01", false}}},
        {"on the spot on a Sunday moves too",
         {1, 30, true, "S"},
         "2026-04-05",
         "10",
         {{"2026-04-06", "10", true}}},
        {"a half cent rounds away from zero",
         {2, 10, false, "N"},
         "2026-04-06",
         "0.05",
         {{"2026-04-16", "0.03", false}, {"2026-04-27", "0.02", false}}},  // 04-26 Sunday
        {"any other flag puts the difference nowhere",
         {3, 30, false, "X"},
         "2026-04-06",
         "100",
         {{"2026-05-06", "33.33", false},
          {"2026-06-05", "33.33", false},
          {"2026-07-06", "33.33", false}}},
        {"a total of 0 gives shares of 0",
         {2, 30, false, "S"},
         "2026-04-06",
         "0",
         {{"2026-05-06", "0", false}, {"2026-06-05", "0", false}}},
    };
    for (const CasoParcelamento& c : casos) {
        SCOPED_TRACE(c.nome);
        const QList<TParcelaOSGeral> p = GerarParcelasOSGeral(
            c.condicao, QDate::fromString(QString::fromLatin1(c.hoje), Qt::ISODate), M(c.total));
        // Stops the test on a different length, since the loop below indexes both lists with the
        // same i.
        ASSERT_EQ(p.size(), qsizetype(c.parcelas.size()));
        for (int i = 0; i < p.size(); ++i) {
            EXPECT_EQ(p[i].Vencimento.toString(Qt::ISODate).toStdString(), c.parcelas[i].vencimento)
                << i;
            // Compared as Currency, so that the written form of the expected amount does not
            // matter.
            EXPECT_EQ(p[i].Valor, M(c.parcelas[i].valor)) << i;
            EXPECT_EQ(p[i].AVista, c.parcelas[i].aVista) << i;
        }
    }
}

TEST(ParcelamentoOSGeralTest, APlanWithoutInstallmentsIsRefused) {
    // 0 is the nearest refused count and -1 stands for the negative ones; reaching ADD_FAILURE
    // means that nothing was thrown.
    for (int quantidade : {0, -1}) {
        try {
            GerarParcelasOSGeral({quantidade, 30, false, "S"}, QDate(2026, 4, 6), M("100"));
            ADD_FAILURE() << quantidade;
        } catch (const framework::EArgumentException& e) {
            EXPECT_EQ(
                e.Mensagem(),
                QString::fromUtf8("O tipo de parcelamento precisa ter ao menos uma parcela."));
        }
    }
}

// The detail tabs need both a customer and a technician, while the payment tabs follow the "S"
// flag alone: customer 0 with technician 3 and "S" still opens them. An empty flag counts as not
// "S".
TEST(AbasFichaOSGeralTest, HeadDecidesTheTabs) {
    const struct {
        int cliente, tecnico;
        const char* aPrazo;
        bool detalhes, pagamentos;
    } casos[] = {
        {0, 0, "N", false, false}, {5, 0, "N", false, false}, {0, 3, "S", false, true},
        {5, 3, "N", true, false},  {5, 3, "S", true, true},   {5, 3, "", true, false},
    };
    for (const auto& c : casos) {
        const TAbasFichaOSGeral a =
            AbasFichaOSGeral(c.cliente, c.tecnico, QString::fromLatin1(c.aPrazo));
        SCOPED_TRACE(testing::Message() << c.cliente << '/' << c.tecnico << '/' << c.aPrazo);
        EXPECT_EQ(a.Objetos, c.detalhes);
        EXPECT_EQ(a.Itens, c.detalhes);
        EXPECT_EQ(a.Servicos, c.detalhes);
        EXPECT_EQ(a.Deslocamento, c.detalhes);
        EXPECT_EQ(a.Cobranca, c.pagamentos);
        EXPECT_EQ(a.Cartao, c.pagamentos);
        EXPECT_EQ(a.Cheque, c.pagamentos);
    }
    // One cent is already enough to enable them, 0 is not.
    EXPECT_FALSE(DuplicatasHabilitadas(M("0")));
    EXPECT_TRUE(DuplicatasHabilitadas(M("0.01")));
}

}  // namespace
}  // namespace serviceorders
