/*
 * Exercises the required-fields check through in-memory tables. A parameterized test puts one
 * integer field through combinations of mode, tag and value, and a second test covers blank texts,
 * nulls and a table that was never filled. Expected messages are compared whole, so a change to
 * the wording, the line breaks or the field order of the validator breaks these tests.
 */
#include "framework/cadastro/store/campos_obrigatorios_dataset.h"

#include <gtest/gtest.h>

namespace framework {
namespace {

using platform::db::FieldType;
using platform::db::MemoryField;
using platform::db::MemoryTable;

struct Caso {
    int modo;
    int tag;
    int valor;
    const char* problema;  // empty: passes
};

class CamposObrigatoriosDatasetTest : public ::testing::TestWithParam<Caso> {};

TEST_P(CamposObrigatoriosDatasetTest, TheNumericRuleFollowsTheModeAndTheTag) {
    MemoryTable t;
    MemoryField qtd{"QTD",          FieldType::Integer, 0, true, false, false,
                    GetParam().tag, "Quantidade",       {}};
    t.AddField(qtd);
    t.Append({GetParam().valor});
    // The literals hold accented text in UTF-8, so they are decoded explicitly before being
    // compared or tested for emptiness.
    const QString problema = QString::fromUtf8(GetParam().problema);
    if (problema.isEmpty()) {
        EXPECT_NO_THROW(ValidarCamposObrigatoriosDataset(t, GetParam().modo));
        return;
    }
    try {
        ValidarCamposObrigatoriosDataset(t, GetParam().modo);
        // FAIL returns from the test without throwing, so the handler below sees just what the
        // validator raised.
        FAIL() << "expected a refusal";
    } catch (const ECamposObrigatorios& e) {
        EXPECT_EQ(e.Mensagem(), QString::fromUtf8("Preencha ou corrija os campos obrigatórios:"
                                                  "\r\n\r\n• Quantidade — ") +
                                    problema);
        EXPECT_EQ(e.PrimeiroCampo(), "QTD");
    }
}

// Zero is the deciding value: mode 0 with tag 0 refuses it, while tag 1, tag 2 or mode 2 let it
// pass. Tag 2 still refuses -1, and mode 1 refuses zero but accepts -3.
INSTANTIATE_TEST_SUITE_P(Casos, CamposObrigatoriosDatasetTest,
                         ::testing::Values(Caso{0, 0, 0, "informe um valor maior que zero"},
                                           Caso{2, 0, 0, ""}, Caso{0, 1, 0, ""}, Caso{0, 2, 0, ""},
                                           Caso{0, 2, -1, "informe um valor maior ou igual a zero"},
                                           Caso{1, 0, 0, "informe um valor diferente de zero"},
                                           Caso{1, 0, -3, ""}));

// Three spaces count as missing just like a null, and the problems come in field order. OBS is
// null too but is not listed, because its definition does not require it.
TEST(CamposObrigatoriosDatasetTextos, BlankTextsAndNullsAreMissingAndAllAreListed) {
    MemoryTable t;
    t.AddField({"NOME", FieldType::VarChar, 20, true, false, false, 0, "Nome", {}});
    t.AddField({"CODIGO", FieldType::Integer, 0, true, true, true, 0, "Código", {}});
    t.AddField({"OBS", FieldType::VarChar, 20, false, false, false, 0, {}, {}});
    t.Append({"   ", QVariant(), QVariant()});
    try {
        ValidarCamposObrigatoriosDataset(t, 0);
        FAIL() << "expected a refusal";
    } catch (const ECamposObrigatorios& e) {
        EXPECT_EQ(e.Mensagem(), QString::fromUtf8("Preencha ou corrija os campos obrigatórios:\r\n"
                                                  "\r\n• Nome — preenchimento obrigatório"
                                                  "\r\n• Código — preenchimento obrigatório"));
    }
    t.SetValue("NOME", "Ana");
    EXPECT_NO_THROW(ValidarCamposObrigatoriosDataset(t, 2)) << "mode 2 skips auto-generated fields";
    MemoryTable fechada;
    EXPECT_NO_THROW(ValidarCamposObrigatoriosDataset(fechada, 0));
}

}  // namespace
}  // namespace framework
