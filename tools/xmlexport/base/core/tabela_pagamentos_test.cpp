/*
 * Checks the payment table's layout and the summary computed from it, both in total and per day.
 * Short literal rows become a real payment table through Tabela, ResumirPagamentos fills a
 * summary, and Linhas copies that into plain structs, so a whole result is compared in one step,
 * row order included. The last test reuses one summary table across calls to show that nothing of
 * its earlier layout or rows survives.
 */
#include "tools/xmlexport/base/core/tabela_pagamentos.h"

#include "platform/base/currency.h"

#include <gtest/gtest.h>
#include <QDateTime>

namespace {

using platform::base::Currency;
using platform::db::MemoryTable;
using namespace tools::xmlexport;

// The parse result is dereferenced unchecked, so the text has to be a valid amount; it is meant
// for the literals in this file.
Currency Moeda(const char* texto) {
    return *Currency::Parse(QString::fromLatin1(texto));
}

struct Pagamento {
    const char* dhEmi;
    int tPag;
    const char* xPag;
    const char* vPag;
    const char* vTroco;
};

// Model 65 and series 1 are fixed and the note number counts up from 1, as the summary reads none
// of the three. The description is decoded as UTF-8 because some of them carry accents.
std::unique_ptr<MemoryTable> Tabela(std::initializer_list<Pagamento> pagamentos) {
    auto t = CriarTabelaPagamentos();
    int nNF = 1;
    for (const auto& p : pagamentos) {
        t->Append({65, 1, nNF++, QDateTime::fromString(QString::fromLatin1(p.dhEmi), Qt::ISODate),
                   p.tPag, QString::fromUtf8(p.xPag), QVariant::fromValue(Moeda(p.vPag)),
                   QVariant::fromValue(Moeda(p.vTroco))});
    }
    return t;
}

struct LinhaResumo {
    QDate data;
    int tPag;
    QString xPag;
    Currency valor;
    // Compares all four members, which lets two vectors be checked with a single EXPECT_EQ.
    bool operator==(const LinhaResumo&) const = default;
};

// Also checks the cursor: record 0 when there are rows, -1 when there are none. Without porDia the
// date column does not exist, so its index is not used and the date stays invalid.
QVector<LinhaResumo> Linhas(const MemoryTable& resumo, bool porDia) {
    QVector<LinhaResumo> r;
    // Positioned on the first row.
    EXPECT_EQ(resumo.RecNo(), resumo.IsEmpty() ? -1 : 0);
    const int cData = resumo.FieldIndex(QStringLiteral("DHEMI"));
    const int cTipo = resumo.FieldIndex(QStringLiteral("TPAG"));
    const int cDescricao = resumo.FieldIndex(QStringLiteral("XPAG"));
    const int cValor = resumo.FieldIndex(QStringLiteral("VALOR_PAGAMENTO"));
    for (int i = 0; i < resumo.RecordCount(); ++i) {
        r.append({porDia ? resumo.ValueAt(i, cData).toDate() : QDate(),
                  resumo.ValueAt(i, cTipo).toInt(), resumo.ValueAt(i, cDescricao).toString(),
                  resumo.ValueAt(i, cValor).value<Currency>()});
    }
    return r;
}

TEST(TabelaPagamentos, CamposDaTabela) {
    auto t = CriarTabelaPagamentos();
    EXPECT_TRUE(t->Active());
    EXPECT_TRUE(t->IsEmpty());
    const char* const nomes[] = {"MOD", "SERIE", "NNF", "DHEMI", "TPAG", "XPAG", "VPAG", "VTROCO"};
    // Asserted and not merely expected, because the loop below indexes eight fields.
    ASSERT_EQ(t->FieldCount(), 8);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(t->FieldDef(i).name, QString::fromLatin1(nomes[i]));
    }
    EXPECT_EQ(t->FieldDef(5).size, 50);
}

// Payments of two days merge into one cash row: 50.00 - 7.50 + 10.0001 = 52.5001, which also shows
// that four decimals are kept. The three card descriptions differ in accent or case and stay
// apart; sharing TPAG 3, they are expected in the order they were first met.
TEST(TabelaPagamentos, TrocoDescontadoEDescricoesSeparadas) {
    auto pagamentos = Tabela({
        {"2025-01-10T09:00:00", 1, "Dinheiro", "50.00", "7.50"},
        {"2025-01-10T10:00:00", 3, "Cartao de Credito", "20.00", "0"},
        {"2025-01-11T11:00:00", 1, "Dinheiro", "10.0001", "0"},
        {"2025-01-11T12:00:00", 3, "Cartão de Crédito", "5.00", "0"},
        {"2025-01-11T12:00:00", 3, "Cartao de credito", "1.00", "0"},
    });
    MemoryTable resumo;
    ResumirPagamentos(*pagamentos, resumo, false);
    EXPECT_EQ(resumo.FieldCount(), 3);
    EXPECT_EQ(resumo.FieldIndex(QStringLiteral("DHEMI")), -1);
    const QVector<LinhaResumo> esperado = {
        {QDate(), 1, QStringLiteral("Dinheiro"), Moeda("52.5001")},
        {QDate(), 3, QStringLiteral("Cartao de Credito"), Moeda("20.00")},
        {QDate(), 3, QStringLiteral("Cartão de Crédito"), Moeda("5.00")},
        {QDate(), 3, QStringLiteral("Cartao de credito"), Moeda("1.00")},
    };
    EXPECT_EQ(Linhas(resumo, false), esperado);
}

// The rows arrive out of order on purpose, to prove the sorting by date and then type. Only the
// date part of DHEMI counts: on the 11th, 12.00 - 2.00 from 09:00 and 1.00 from 20:00 make 11.00,
// while the payment at 23:59:59 stays on the 10th.
TEST(TabelaPagamentos, PorDiaOrdenadoPorDataETipo) {
    auto pagamentos = Tabela({
        {"2025-01-11T08:00:00", 4, "Cartao de Debito", "30.00", "0"},
        {"2025-01-11T09:00:00", 1, "Dinheiro", "12.00", "2.00"},
        {"2025-01-10T23:59:59", 1, "Dinheiro", "50.00", "7.50"},
        {"2025-01-10T08:00:00", 17, "PIX", "15.00", "0"},
        {"2025-01-11T20:00:00", 1, "Dinheiro", "1.00", "0"},
    });
    MemoryTable resumo;
    platform::db::MemoryField outro;
    outro.name = QStringLiteral("OUTRO");
    resumo.AddField(outro);  // replaced by the summary's fields
    ResumirPagamentos(*pagamentos, resumo, true);
    EXPECT_EQ(resumo.FieldIndex(QStringLiteral("OUTRO")), -1);
    EXPECT_EQ(resumo.FieldIndex(QStringLiteral("DHEMI")), 0);
    const QVector<LinhaResumo> esperado = {
        {QDate(2025, 1, 10), 1, QStringLiteral("Dinheiro"), Moeda("42.50")},
        {QDate(2025, 1, 10), 17, QStringLiteral("PIX"), Moeda("15.00")},
        {QDate(2025, 1, 11), 1, QStringLiteral("Dinheiro"), Moeda("11.00")},
        {QDate(2025, 1, 11), 4, QStringLiteral("Cartao de Debito"), Moeda("30.00")},
    };
    EXPECT_EQ(Linhas(resumo, true), esperado);

    // Rebuilt from nothing: empty, no row.
    auto vazia = CriarTabelaPagamentos();
    // The same summary table goes from the per-day layout to the total one, so its date column has
    // to disappear and three fields remain.
    ResumirPagamentos(*vazia, resumo, false);
    EXPECT_TRUE(resumo.IsEmpty());
    EXPECT_EQ(resumo.FieldCount(), 3);
}

}  // namespace
