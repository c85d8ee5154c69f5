/*
 * Runs the identification rules through a table of cases, each comparing the whole message, and
 * then checks separately that extra required fields join the same list.
 */
#include "framework/cadastro/core/identificacao_cadastro.h"

#include <gtest/gtest.h>

namespace framework {
namespace {

// The texts are UTF-8 and are converted inside the test. An empty esperado means the record is
// accepted.
struct Caso {
    const char* codigo;
    const char* descricao;
    bool manual;
    int limite;
    const char* esperado;
};

class ValidarIdentificacaoTest : public ::testing::TestWithParam<Caso> {};

TEST_P(ValidarIdentificacaoTest, GivesTheRulesMessage) {
    const Caso& c = GetParam();
    TIdentificacaoCadastro d{QString::fromUtf8(c.codigo), QString::fromUtf8(c.descricao)};
    EXPECT_EQ(ValidarIdentificacao(d, c.manual, c.limite), QString::fromUtf8(c.esperado));
}

const QString k50 = QString(50, 'X');

// The first two rows differ only in manual, which decides whether the code is required. "ABCD" is
// refused when typed, while the longer "ABCDEFG" passes as a generated code. The last two
// descriptions lie on either side of the limit of 50.
INSTANTIATE_TEST_SUITE_P(
    Casos, ValidarIdentificacaoTest,
    ::testing::Values(
        Caso{"", "", false, 50, "Preencha os campos obrigatórios:\r\n• Descrição"},
        Caso{"", "", true, 50, "Preencha os campos obrigatórios:\r\n• Código\r\n• Descrição"},
        Caso{"  ", "   ", true, 50, "Preencha os campos obrigatórios:\r\n• Código\r\n• Descrição"},
        Caso{"ABCD", "X", true, 50, "Informe um código com até três caracteres."},
        Caso{"ABC", "X", true, 50, ""}, Caso{"ABCDEFG", "X", false, 50, ""},
        Caso{"", "XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX", false, 50, ""},
        Caso{"", "XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX", false, 50,
             "A descrição deve ter até 50 caracteres."}));

// "Seção" is marked as filled, so only "Departamento" follows the description.
TEST(ValidarIdentificacaoExtrasTest, AllMissingFieldsAreReportedTogether) {
    TIdentificacaoCadastro d{"", ""};
    EXPECT_EQ(
        ValidarIdentificacaoCadastro(d, false, 10,
                                     {TCampoObrigatorio::Criar("Departamento", false),
                                      TCampoObrigatorio::Criar("Seção", true)}),
        QString::fromUtf8("Preencha os campos obrigatórios:\r\n• Descrição\r\n• Departamento"));
}

}  // namespace
}  // namespace framework
