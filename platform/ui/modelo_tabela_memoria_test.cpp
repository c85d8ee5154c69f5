/*
 * Exercises the table model through its public calls: pattern matching, display text, filters,
 * incremental search, the CSV and XLSX exports and the grid that moves the table's cursor. Two
 * parameterised suites cover the free functions, while the fixture tests share one four-row table
 * that is built anew for each test. The expected values rest on the order of the rows added in
 * SetUp: codes 1, 2, 12 and 3 at table positions 0 to 3.
 */
#include "platform/ui/modelo_tabela_memoria.h"

#include "platform/ui/exportacao_grade.h"
#include "platform/ui/grade_dados.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

namespace platform::ui {
namespace {

using platform::db::FieldType;
using platform::db::MemoryField;
using platform::db::MemoryTable;

struct CasoCuringa {
    const char* texto;
    const char* padrao;
    bool corresponde;
};

class CuringaTest : public ::testing::TestWithParam<CasoCuringa> {};

TEST_P(CuringaTest, MatchesLikeTheFilterRow) {
    const CasoCuringa c = GetParam();
    // The cases hold accented UTF-8 literals, so both sides must be decoded as UTF-8 for "açã" to
    // match "AÇÃO".
    EXPECT_EQ(CorrespondeCuringa(QString::fromUtf8(c.texto), QString::fromUtf8(c.padrao)),
              c.corresponde)
        << c.texto << " / " << c.padrao;
}

// Patterns are anchored at the start only: "cado" fails on "ATACADO" while "*cado" passes. In
// "a?c" the "?" takes the "T" and the "c" then meets an "A", so it fails. A "*" may also stand for
// no characters, as in "a**b" against "AB".
INSTANTIATE_TEST_SUITE_P(
    Padroes, CuringaTest,
    ::testing::Values(CasoCuringa{"ATACADO", "", true}, CasoCuringa{"ATACADO", "ata", true},
                      CasoCuringa{"ATACADO", "cado", false}, CasoCuringa{"ATACADO", "*cado", true},
                      CasoCuringa{"ATACADO", "a?a*o", true}, CasoCuringa{"ATACADO", "a?c", false},
                      CasoCuringa{"AÇÃO", "açã", true}, CasoCuringa{"A", "??", false},
                      CasoCuringa{"AB", "a**b", true}, CasoCuringa{"", "*", true},
                      CasoCuringa{"0007", "00?7", true}));

class ModeloTest : public ::testing::Test {
protected:
    void SetUp() override {
        MemoryField codigo;
        codigo.name = "CODIGO";
        codigo.type = FieldType::Integer;
        // Pads the codes to four digits; the filters match this shown text, so patterns such as
        // "000?" depend on it.
        codigo.displayFormat = "0000";
        tabela.AddField(codigo);
        MemoryField descricao;
        descricao.name = "DESCRICAO";
        tabela.AddField(descricao);
        tabela.Open();
        tabela.Append({1, "VAREJO"});
        // The semicolon here and the quotes in the next row make the CSV test go through field
        // quoting.
        tabela.Append({2, "ATACADO; SUL"});
        tabela.Append({12, "Atacado \"norte\""});
        // The null description shows as empty text, which the filter and search tests rely on not
        // matching.
        tabela.Append({3, QVariant()});
        modelo = std::make_unique<TModeloTabelaMemoria>(tabela);
        modelo->DefinirColunas({{"CODIGO", "Código", 90}, {"DESCRICAO", "Descrição", 460}});
    }
    // The shown codes in display order, so one comparison checks both which rows pass and how they
    // are ordered.
    QStringList Codigos() const {
        QStringList r;
        for (int i = 0; i < modelo->rowCount(); ++i)
            r << modelo->Texto(i, 0);
        return r;
    }
    // Declared before the model, which keeps a pointer to it, so that the model is destroyed
    // first.
    MemoryTable tabela;
    std::unique_ptr<TModeloTabelaMemoria> modelo;
};

// Exact decimals (money, quantities) as the database gives them: the column's format, or
// the decimals the value has.
struct CasoDecimal {
    const char* valor;
    const char* formato;
    const char* texto;
};

class TextoDecimalTest : public ::testing::TestWithParam<CasoDecimal> {};

TEST_P(TextoDecimalTest, FollowsTheColumnFormat) {
    const CasoDecimal c = GetParam();
    const auto v = platform::base::Currency::Parse(QString::fromLatin1(c.valor));
    // Stops the case here if the text does not parse, since the optional is dereferenced next.
    ASSERT_TRUE(v.has_value());
    EXPECT_EQ(TextoExibicao(QVariant::fromValue(*v), QString::fromLatin1(c.formato)),
              QString::fromLatin1(c.texto));
}

// Rounding comes before grouping: "999,999" at two decimals becomes 1000.00 and then "1.000,00". A
// format without "#,##0" leaves thousands ungrouped, and "12,5" with no decimals gives "13". An
// empty format keeps the value's own decimals.
INSTANTIATE_TEST_SUITE_P(Casos, TextoDecimalTest,
                         ::testing::Values(CasoDecimal{"1234567,5", "#,##0.00", "1.234.567,50"},
                                           CasoDecimal{"-1234,5", "#,##0.00", "-1.234,50"},
                                           CasoDecimal{"999,999", "#,##0.00", "1.000,00"},
                                           CasoDecimal{"0", "#,##0.00", "0,00"},
                                           CasoDecimal{"1234,5678", "0.000", "1234,568"},
                                           CasoDecimal{"12,5", "0", "13"},
                                           CasoDecimal{"10", "", "10"},
                                           CasoDecimal{"1,5", "", "1,5"},
                                           CasoDecimal{"-2,125", "", "-2,125"}));

TEST_F(ModeloTest, ShowsFormattedValuesAndFiltersEveryColumnTogether) {
    EXPECT_EQ(modelo->rowCount(), 4);
    EXPECT_EQ(modelo->data(modelo->index(0, 0)).toString(), "0001");
    EXPECT_EQ(modelo->headerData(1, Qt::Horizontal).toString(), QString::fromUtf8("Descrição"));
    EXPECT_EQ(modelo->data(modelo->index(3, 1)).toString(), "");

    modelo->DefinirFiltro(1, "ata*");
    EXPECT_EQ(Codigos(), (QStringList{"0002", "0012"}));
    // Both codes left by the first filter end in 2, so adding this one removes nothing.
    modelo->DefinirFiltro(0, "*2");
    EXPECT_EQ(Codigos(), (QStringList{"0002", "0012"}));
    // Alone this would pass 0001, 0002 and 0003; together with "ata*" only 0002 is left, at table
    // position 1.
    modelo->DefinirFiltro(0, "000?");
    EXPECT_EQ(Codigos(), (QStringList{"0002"}));
    EXPECT_EQ(modelo->PosicaoTabela(0), 1);
    EXPECT_EQ(modelo->LinhaDaPosicao(0), -1);

    // A change of the table's own filter shows once the model reloads.
    modelo->LimparFiltros();
    tabela.SetFilter([](const platform::db::MemoryRow& r) { return r.Value("CODIGO") != 2; });
    tabela.SetFiltered(true);
    modelo->Recarregar();
    EXPECT_EQ(Codigos(), (QStringList{"0001", "0012", "0003"}));
}

TEST_F(ModeloTest, IncrementalSearchFindsTheNextPrefixWrapping) {
    EXPECT_EQ(modelo->LocalizarIncremental(1, "ata", 0), 1);
    // The starting row is itself a candidate: from 2 the search answers 2. From 3, the null
    // description, it wraps past "VAREJO" to row 1.
    EXPECT_EQ(modelo->LocalizarIncremental(1, "ata", 2), 2);
    EXPECT_EQ(modelo->LocalizarIncremental(1, "ata", 3), 1);
    EXPECT_EQ(modelo->LocalizarIncremental(1, "x", 0), -1);
}

TEST_F(ModeloTest, CsvExportHasTheHeaderAndTheShownRows) {
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath("grupos.csv");
    // Drops just the row with the null description, whose text has no "a".
    modelo->DefinirFiltro(1, "*a*");
    QList<int> progresso;
    ExportarCsv(*modelo, arquivo, [&](int p) { progresso << p; });
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Only the fields holding a separator or a quote are quoted, with inner quotes doubled.
    EXPECT_EQ(QString::fromUtf8(f.readAll()),
              QString::fromUtf8("Código;Descrição\r\n"
                                "0001;VAREJO\r\n"
                                "0002;\"ATACADO; SUL\"\r\n"
                                "0012;\"Atacado \"\"norte\"\"\"\r\n"));
    ASSERT_FALSE(progresso.isEmpty());
    EXPECT_EQ(progresso.last(), 100);
}

TEST_F(ModeloTest, XlsxExportWritesAWorkbookAndFailsOnABadPath) {
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath("grupos.xlsx");
    ExportarXlsx(*modelo, arquivo);
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.read(2) == "PK");  // a zip container
    // The folder "nao/existe" was never created, so neither export can open its file.
    EXPECT_THROW(ExportarXlsx(*modelo, pasta.filePath("nao/existe/x.xlsx")), std::runtime_error);
    EXPECT_THROW(ExportarCsv(*modelo, pasta.filePath("nao/existe/x.csv")), std::runtime_error);
}

TEST_F(ModeloTest, GridFilterBoxesAndTypingMoveTheTableCursor) {
    TGradeDados grade(tabela);
    grade.DefinirColunas({{"CODIGO", "Código", 90}, {"DESCRICAO", "Descrição", 460}});
    grade.Recarregar();
    // The current cell's column is the one that typing searches.
    grade.Visao()->setCurrentIndex(grade.Modelo()->index(0, 1));
    QTest::keyClicks(grade.Visao(), "at");
    EXPECT_EQ(grade.Visao()->BuscaIncremental(), "at");
    EXPECT_EQ(tabela.Value("CODIGO").toInt(), 2);
    // Typing adds to the earlier "at": the prefix 'atacado "' no longer fits "ATACADO; SUL", so
    // the cursor moves on to code 12.
    QTest::keyClicks(grade.Visao(), "acado \"");
    EXPECT_EQ(tabela.Value("CODIGO").toInt(), 12);

    grade.CaixaFiltro(1)->setText("var*");
    EXPECT_EQ(grade.Modelo()->rowCount(), 1);
    // The cursor was on code 12, now filtered out; after the reload it stands on the one row left,
    // code 1.
    grade.Recarregar();
    EXPECT_EQ(tabela.Value("CODIGO").toInt(), 1);
}

}  // namespace
}  // namespace platform::ui
