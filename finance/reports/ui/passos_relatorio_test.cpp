// The steps the title reports share: Esc on a filter list for each report's way of clearing
// it, the format's layout (and the message for one the report lacks) and the row columns the
// payable and the receivable lists print alike.
#include "finance/reports/ui/passos_relatorio.h"
#include "finance/reports/ui/leiaute_listas.h"

#include "platform/report/testing/test_app.h"

#include <gtest/gtest.h>
#include <QComboBox>
#include <QKeyEvent>

namespace finance::leiaute {
namespace {

// The filter's answer to the key, seen from outside.
struct TFiltroVisto : TLimparComEsc {
    using TLimparComEsc::eventFilter;
    using TLimparComEsc::TLimparComEsc;
};

TEST(PassosRelatorioTest, EscClearsTheListAsEachReportDoes) {
    platform::report::testing::EnsureApplication();
    struct Caso {
        int Vazio;
        bool SoPreenchida;
        int Inicial;
        int Depois;
        bool Consumida;
    } casos[] = {
        {-1, true, 1, -1, true},    // the title lists: back to no item
        {-1, true, -1, -1, false},  // already empty: the key goes on
        {0, false, 2, 0, true},     // the bank slips' customer: back to the empty first item
        {0, false, 0, 0, true},
    };
    for (const Caso& c : casos) {
        QComboBox lista;
        lista.addItems({QString(), QStringLiteral("A"), QStringLiteral("B")});
        lista.setCurrentIndex(c.Inicial);
        TFiltroVisto filtro(&lista, c.Vazio, c.SoPreenchida);
        QKeyEvent tecla(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        EXPECT_EQ(filtro.eventFilter(&lista, &tecla), c.Consumida) << c.Vazio << c.Inicial;
        EXPECT_EQ(lista.currentIndex(), c.Depois) << c.Vazio << c.Inicial;
    }
}

ReportDefinition Primeiro() {
    ReportDefinition r;
    r.name = QStringLiteral("Primeiro");
    return r;
}

ReportDefinition Segundo() {
    ReportDefinition r;
    r.name = QStringLiteral("Segundo");
    return r;
}

TEST(PassosRelatorioTest, EachFormatHasItsLayoutAndAnyOtherIsRefused) {
    EXPECT_EQ(LeiauteDoFormato(1, {&Primeiro, &Segundo}).name, QStringLiteral("Segundo"));
    for (int formato : {-1, 2, 3}) {
        try {
            LeiauteDoFormato(formato, {&Primeiro, &Segundo});
            ADD_FAILURE() << formato;
        } catch (const framework::EArgumentOutOfRangeException& e) {
            EXPECT_EQ(e.Mensagem(), QString::fromUtf8("Formato de relatório inválido."));
        }
    }
}

struct Linha {
    QDate Emissao, Vencimento;
    QString Natureza, Historico, Documento, TipoDocumento;
    int Parcela = 0, BancoEmissao = 0, BancoPagamento = 0;
    platform::base::Currency ValorOriginal;
};

TEST(PassosRelatorioTest, TheSharedRowColumnsLeaveMissingDatesAndBanksNull) {
    Linha l;
    l.Emissao = QDate(2026, 3, 1);
    l.Natureza = QStringLiteral("ALUGUEL");
    l.Documento = QStringLiteral("NF 10");
    l.Parcela = 2;
    l.BancoPagamento = 7;
    const QVector<QVariant> v = ColunasTitulo(l, QDate(), QVariant());
    ASSERT_EQ(v.size(), 12);
    EXPECT_EQ(v[0].toDate(), QDate(2026, 3, 1));
    EXPECT_TRUE(v[1].isNull());
    EXPECT_TRUE(v[2].isNull());
    EXPECT_EQ(v[4].toString(), QStringLiteral("ALUGUEL"));
    EXPECT_TRUE(v[9].isNull()) << "no bank of issue";
    EXPECT_EQ(v[10].toInt(), 7);
    EXPECT_EQ(TextoParcelas(2, 10), QStringLiteral("02/10"));
    EXPECT_EQ(TextoDocumentoParcela(l.Documento, l.Parcela),
              QStringLiteral("DOCUMENTO: NF 10  Parcela: 2"));
}

}  // namespace
}  // namespace finance::leiaute
