// The card-control list's query on a real database: an NSU alone (the other conditions
// ignored, over 30 characters no rows), situation, card type, card, the period over each date
// with the whole end day, and the inverted period refused only without an NSU.
#include "finance/cards/store/filtro_controle_cartao.h"

#include "finance/banks/testing/banco_financeiro_teste.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "framework/startup/store/dtm_conn.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace finance {
namespace {

// Four entries on two cards, chosen so that each filter selects a different mix of codes. Their
// dates sit on or near the limits of March 2026.
class FiltroControleCartaoTest : public ::testing::Test {
protected:
    void SetUp() override {
        banco = std::make_unique<teste::BancoFinanceiro>(testsupport::BancoTeste::Modo::Embarcado,
                                                         framework::kDefinicaoConexao);
        banco->Exec(
            "insert into TBCARTAO (CRT_IDCARTAO, CRT_DESCRICAO, CRT_TIPO) values (3, 'VISA "
            "CREDITO', 'C')");
        banco->Exec(
            "insert into TBCARTAO (CRT_IDCARTAO, CRT_DESCRICAO, CRT_TIPO) values (4, 'ELO "
            "DEBITO', 'D')");
        // code, situation, card, NSU, transaction, due, liquidation
        Linha(1, "A", 3, "111", "2026-03-01", "2026-03-31", nullptr);
        // Transacted just before March but due on its first day and liquidated on the second, so
        // the three date columns give different answers for the same period.
        Linha(2, "L", 4, "222", "2026-02-27", "2026-03-01", "2026-03-02");
        // Due on 2026-04-01, the first day after the period, which has to stay out of the March
        // search by due date.
        Linha(3, "C", 3, "333", "2026-03-10", "2026-04-01", nullptr);
        // Shares NSU 111 with entry 1 but has another card and dates outside March, so a search by
        // that NSU shows whether the other conditions are really dropped.
        Linha(4, "A", 4, "111", "2026-01-05", "2026-02-05", nullptr);
    }
    // Inserts directly in the table, with the code chosen by the test. A null liquidacao leaves
    // that date null; the hour, the installments and the value are the same for each row.
    void Linha(int codigo, const char* situacao, int cartao, const char* nsu, const char* transacao,
               const char* vencimento, const char* liquidacao) {
        banco->Exec(
            "insert into TBCARTAOCONTROLE (CTC_IDCARTAOCONTROLE, CTC_SITUACAO, CTC_IDCARTAO, "
            "CTC_NSU, CTC_AUTORIZACAO, CTC_PARCNUMERO, CTC_PARCQUANTIDADE, CTC_DTTRANSACAO, "
            "CTC_HRTRANSACAO, CTC_DTVENCIMENTO, CTC_DTLIQUIDACAO, CTC_VALOR, CTC_ECFNUMERO, "
            "CTC_ECFCUPOM) values (?, ?, ?, ?, 'AUT', 1, 1, ?, '23:59:00', ?, ?, 10, 0, 0)",
            {codigo, QString::fromLatin1(situacao), cartao, QString::fromLatin1(nsu),
             QDate::fromString(QString::fromLatin1(transacao), Qt::ISODate),
             QDate::fromString(QString::fromLatin1(vencimento), Qt::ISODate),
             liquidacao ? QVariant(QDate::fromString(QString::fromLatin1(liquidacao), Qt::ISODate))
                        : QVariant()});
    }
    // The query has no order by, so the codes are sorted here to make the comparison independent
    // of the order of the rows.
    QList<int> Codigos(const TFiltroControleCartao& f) {
        platform::db::MemoryTable t;
        ConsultarControleCartao(t, f);
        QList<int> codigos;
        for (t.First(); !t.Eof(); t.Next())
            codigos << t.Value("CTC_IDCARTAOCONTROLE").toInt();
        std::sort(codigos.begin(), codigos.end());
        return codigos;
    }
    std::unique_ptr<teste::BancoFinanceiro> banco;
};

// Runs one search per condition, then a combined one, then the two NSU rules.
TEST_F(FiltroControleCartaoTest, EachConditionAndTheNsuAlone) {
    using D = TDataFiltroControleCartao;
    const QDate mar1(2026, 3, 1), mar31(2026, 3, 31);
    struct Caso {
        const char* nome;
        TFiltroControleCartao filtro;
        QList<int> codigos;
    };
    // Entry 1 is due on 2026-03-31 and has to appear, proving that the last day counts. Entries
    // without a liquidation date drop out of that period, as a comparison with null is not true.
    // In the override case the other fields would match no entry, yet " 111 " is trimmed and finds
    // 1 and 4.
    const QVector<Caso> casos = {
        {"everything", {}, {1, 2, 3, 4}},
        {"issued in March", {D::dfTransacao, mar1, mar31, {}, {}, {}, {}}, {1, 3}},
        {"due in March, the last day included",
         {D::dfVencimento, mar1, mar31, {}, {}, {}, {}},
         {1, 2}},
        {"liquidated in March", {D::dfLiquidacao, mar1, mar31, {}, {}, {}, {}}, {2}},
        {"open", {D::dfTransacao, {}, {}, "A", {}, {}, {}}, {1, 4}},
        {"debit", {D::dfTransacao, {}, {}, {}, "D", {}, {}}, {2, 4}},
        {"one card", {D::dfTransacao, {}, {}, {}, {}, "VISA CREDITO", {}}, {1, 3}},
        {"open credit issued in March", {D::dfTransacao, mar1, mar31, "A", "C", {}, {}}, {1}},
        {"the NSU overrides everything else",
         {D::dfTransacao, mar1, mar31, "L", "C", "ELO DEBITO", " 111 "},
         {1, 4}},
        {"an NSU over 30 characters", {D::dfTransacao, {}, {}, {}, {}, {}, QString(31, '1')}, {}},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(Codigos(c.filtro), c.codigos) << c.nome;
}

// Checks the same inverted dates with and without an NSU, and the equal dates between the two.
TEST_F(FiltroControleCartaoTest, AnInvertedPeriodIsRefusedOnlyWithoutAnNsu) {
    TFiltroControleCartao f;
    f.Inicio = QDate(2026, 3, 2);
    f.Fim = QDate(2026, 3, 1);
    try {
        Codigos(f);
        ADD_FAILURE() << "an inverted period was accepted";
    } catch (const framework::EArgumentException& e) {
        EXPECT_EQ(e.Mensagem(), kMsgPeriodoInvertidoCartao);
    }
    // Equal dates are not inverted: the search then runs from March 2 to before March 3.
    f.Fim = f.Inicio;
    EXPECT_NO_THROW(Codigos(f)) << "one day";
    // The period is inverted again, but the NSU now replaces it, so entry 3 is found and nothing
    // is thrown.
    f.Fim = QDate(2026, 3, 1);
    f.NSU = QStringLiteral("333");
    EXPECT_EQ(Codigos(f), QList<int>{3});
    // VISA CREDITO was inserted first and has the lower code, so this order can come only from the
    // description.
    EXPECT_EQ(ListarDescricoesCartoes(), (QStringList{"ELO DEBITO", "VISA CREDITO"}));
}

}  // namespace
}  // namespace finance
