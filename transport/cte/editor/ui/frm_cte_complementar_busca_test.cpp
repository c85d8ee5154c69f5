// The reference search on a fresh database: only authorised CT-e of the period, by number in
// every series or by key typed with blanks, the option for substitution CT-e, the refusals of
// the search text and the period, a row without key, and a cancelled dialog.
#include "transport/cte/editor/ui/frm_cte_complementar_busca.h"

#include "platform/ui/editor_data.h"
#include "platform/ui/grade_dados.h"
#include "transport/cte/editor/ui/testing/janela_cte_teste.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace transport {
namespace {

// kChave1 and kChave2 go to the same number, 1234, in two series; kChaveAntiga goes to the row of
// a year ago and kChaveSubstituta to the one with finalidade 3.
const QString kChave1 = QStringLiteral("35270112345678000195570010000012341000012345");
const QString kChave2 = QStringLiteral("35270112345678000195570020000012341000012346");
const QString kChaveAntiga = QStringLiteral("35260112345678000195570010000000501000000501");
const QString kChaveSubstituta = QStringLiteral("35270112345678000195570010000000601000000606");

// Seeds eight CT-e so that each filter rule has a row it must keep and one it must drop, and turns
// the listed rows into comparable text.
class BuscaCTeTest : public teste::JanelaCTeTeste {
protected:
    void SetUp() override {
        JanelaCTeTeste::SetUp();
        // Inserts one CT-e with a fixed value of 1234.5. An empty key is stored as NULL, not as an
        // empty string.
        const auto cte = [&](int numero, int serie, const char* status, const QString& chave,
                             const QString& emissao, int finalidade) {
            banco.Exec(
                "insert into TB_CTE (ID_CTE, ID_CTE_SERIE, ID_STATUS, DT_HORA_EMISSAO, AUT_CHAVE, "
                "ID_FINALIDADE_EMISSAO, VL_TOTAL_PRETACAO_SERVICO) values (?, ?, ?, ?, ?, ?, "
                "1234.5)",
                {numero, serie, QString::fromLatin1(status), emissao,
                 chave.isEmpty() ? QVariant() : QVariant(chave), finalidade});
        };
        // Dated today, so the rows fall in the dialog's default month on whatever day the test
        // runs.
        const QString hoje = QDate::currentDate().toString(Qt::ISODate) + " 09:00:00";
        cte(1234, 1, "E", kChave1, hoje, 0);
        cte(1234, 2, "E", kChave2, hoje, 0);
        // This row and the next repeat number 1234 with status C and A; a search by that number
        // must not return them.
        cte(1234, 3, "C", QStringLiteral("35270112345678000195570030000012341000012347"), hoje, 0);
        cte(1234, 4, "A", QString(), hoje, 0);
        // Outside the default month, so it appears only once the start date is moved back.
        cte(50, 1, "E", kChaveAntiga, QDate::currentDate().addYears(-1).toString(Qt::ISODate), 0);
        // The only row with finalidade 3, hence the only one the substitution option lists; the
        // next row, with 2, shows that other non-zero values are left out.
        cte(60, 1, "E", kChaveSubstituta, hoje, 3);
        cte(61, 1, "E", QStringLiteral("35270112345678000195570010000000611000000611"), hoje, 2);
        // Listed like any other row of status E, but refused on confirming because it has no key.
        cte(77, 1, "E", QString(), hoje, 0);
    }
    // Gives each row as number/series. Sorting as text makes the comparison independent of the
    // query's order and puts 1234/1 before 60/1.
    static QStringList Linhas(TfrmCTeComplementarBusca& j) {
        QStringList l;
        for (int r = 0; r < j.Dados.RecordCount(); ++r)
            l << QStringLiteral("%1/%2")
                     .arg(j.Dados.ValueAt(r, 0).toInt())
                     .arg(j.Dados.ValueAt(r, 1).toInt());
        l.sort();
        return l;
    }
};

TEST_F(BuscaCTeTest, FindsAuthorisedCTeByNumberOrKeyWithinThePeriod) {
    TfrmCTeComplementarBusca j(false, std::make_unique<TConsultaBuscaCTeFireDAC>());
    j.show();
    QApplication::processEvents();
    // On show it lists the month's authorised CT-e without reporting, the focus in the box.
    EXPECT_EQ(Linhas(j), (QStringList{"1234/1", "1234/2", "60/1", "61/1", "77/1"}));
    EXPECT_TRUE(janelas_->Dialogos.isEmpty());
    EXPECT_EQ(j.focusWidget(), j.edBusca);
    EXPECT_EQ(j.edInicio->Data(),
              QDate(QDate::currentDate().year(), QDate::currentDate().month(), 1));
    // If the day after the end date is a 1st, the end is the last day of its month, whatever the
    // month's length.
    EXPECT_EQ(j.edFim->Data().addDays(1).day(), 1);

    // Real key events are sent so that Return takes the path through FormKeyDown instead of
    // calling the search directly.
    QTest::keyClicks(j.edBusca, "1234");
    QTest::keyClick(j.edBusca, Qt::Key_Return);
    EXPECT_EQ(Linhas(j), (QStringList{"1234/1", "1234/2"}));
    EXPECT_EQ(j.UltimoFiltro().Numero, 1234);

    // The key is typed in groups of four; the filter must receive it without the blanks, equal to
    // kChave1.
    j.edBusca->setText(QStringLiteral("3527 0112 3456 7800 0195 5700 1000 0012 3410 0001 2345"));
    j.btBuscarClick();
    EXPECT_EQ(Linhas(j), QStringList{"1234/1"});
    EXPECT_EQ(j.UltimoFiltro().Chave, kChave1);
    EXPECT_EQ(j.Dados.ValueAt(0, 3).toString(), kChave1);

    // A key still searches within the period only, and the empty result is reported.
    j.edBusca->setText(kChaveAntiga);
    j.btBuscarClick();
    EXPECT_EQ(j.Dados.RecordCount(), 0);
    EXPECT_EQ(Ultimo(), mensagens_busca_cte::kNenhumDocumento);
    EXPECT_EQ(janelas_->Dialogos.last().Titulo, "Procurar documento");

    // Ten digits are too many for a number and too few for a key, so the text is refused and the
    // focus returns to the box.
    j.edBusca->setText(QStringLiteral("1234567890"));
    EXPECT_FALSE(j.Buscar(true));
    EXPECT_EQ(Ultimo(), QString::fromUtf8("Informe o número ou a chave de acesso completa de 44 "
                                          "dígitos."));
    EXPECT_EQ(j.focusWidget(), j.edBusca);

    j.edBusca->clear();
    // Forty days ahead is past the end of any current month, so the start date falls after the end
    // date.
    j.edInicio->DefinirData(QDate::currentDate().addDays(40));
    EXPECT_FALSE(j.Buscar(true));
    EXPECT_EQ(Ultimo(), QString::fromUtf8("Informe um período válido."));
    j.edInicio->Limpar();
    EXPECT_FALSE(j.Buscar(true));
    EXPECT_EQ(Ultimo(), QString::fromUtf8("Informe um período válido."));

    // "Limpar busca" empties the box and lists the period again.
    j.edInicio->DefinirData(QDate::currentDate().addYears(-2));
    j.edBusca->setText("50");
    j.btLimparBuscaClick();
    EXPECT_EQ(j.edBusca->text(), "");
    // Six rows are the five of this month plus 50/1, now inside the period. Had the text 50 still
    // been applied, only one would remain.
    EXPECT_EQ(j.Dados.RecordCount(), 6);
}

TEST_F(BuscaCTeTest, OnlySubstitutionCTeWithTheOptionAndTheChoiceComesBack) {
    // The callback stands in for exec(): it drives the window and returns its result. The null
    // query makes the function create its default one.
    const TinfCTE escolhido = TfrmCTeComplementarBusca::BuscarCTeParaComplementar(
        true, nullptr, [&](TfrmCTeComplementarBusca& j) {
            j.show();
            QApplication::processEvents();
            EXPECT_EQ(Linhas(j), QStringList{"60/1"});
            j.gridDados->Visao()->setCurrentIndex(j.gridDados->Visao()->model()->index(0, 0));
            j.btConfirma->click();
            return j.result();
        });
    EXPECT_EQ(escolhido.chCte, kChaveSubstituta);
    // Only the date is compared, since the dialog returns the start of the day and not the 09:00
    // that was stored.
    EXPECT_EQ(escolhido.dtEmi.date(), QDate::currentDate());
}

TEST_F(BuscaCTeTest, ARowWithoutKeyIsRefusedAndCancellingGivesNothing) {
    const TinfCTE nada = TfrmCTeComplementarBusca::BuscarCTeParaComplementar(
        false, nullptr, [&](TfrmCTeComplementarBusca& j) {
            j.show();
            QApplication::processEvents();
            j.edBusca->setText("77");
            j.btBuscarClick();
            EXPECT_EQ(Linhas(j), QStringList{"77/1"});
            j.btConfirma->click();
            EXPECT_EQ(Ultimo(),
                      QString::fromUtf8("O CT-e selecionado não possui chave de acesso."));
            EXPECT_EQ(janelas_->Dialogos.last().Titulo, "Procurar CT-e");
            // The refusal must leave the dialog open, so that another row can be chosen or the
            // search cancelled.
            EXPECT_TRUE(j.isVisible());
            j.btCancela->click();
            return j.result();
        });
    // Neither the refused row nor the cancelled dialog may leave anything in the returned record.
    EXPECT_TRUE(nada.chCte.isEmpty());
    EXPECT_FALSE(nada.dtEmi.isValid());
}

}  // namespace
}  // namespace transport
