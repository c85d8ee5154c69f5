/*
 * Checks the rules of the code-and-description registries and of states, cities, posting natures,
 * movement types and sections, without a database. Rules with many variations run as parameterised
 * suites, where a table row holds the input, the expected message and sometimes the code left
 * after the call; the others are plain tests. A rule takes its record by reference and may rewrite
 * it, so the suites work on a copy of the row. Empty text stands for acceptance throughout.
 */
#include "registrations/registries/core/cidade.h"
#include "registrations/registries/core/identificacoes.h"
#include "registrations/registries/core/natureza_lancamento.h"
#include "registrations/registries/core/profissao.h"
#include "registrations/registries/core/secao.h"
#include "registrations/registries/core/uf.h"

#include "framework/cadastro/store/repositorio_identificacao_cadastro.h"

#include <gtest/gtest.h>

#include <functional>

namespace registrations {
namespace {

using framework::TAcaoCadastroSimples;
using framework::TIdentificacaoCadastro;
using platform::base::Currency;
using A = TAcaoCadastroSimples;

// Gives the framework's required-fields text for these labels. The order matters because the
// result is compared as one string.
QString Faltam(std::initializer_list<const char*> rotulos) {
    QString s = QString::fromUtf8("Preencha os campos obrigatórios:");
    for (const char* r : rotulos)
        s += QString::fromUtf8("\r\n• ") + QString::fromUtf8(r);
    return s;
}

// Shared by registries whose descriptions differ in length, from 20 for units to 200 for posting
// natures.
QString Limite(int n) {
    return QString::fromUtf8("A descrição deve ter até %1 caracteres.").arg(n);
}

struct CasoIdentificacao {
    const char* nome;
    // Holds any function with this signature, which lets one table mix the framework's
    // ValidarMarca with the validators of this namespace.
    std::function<QString(TIdentificacaoCadastro&)> validar;
    QString codigo;
    QString descricao;
    QString esperado;
    QString codigoFinal;  // the code after the rule (when accepted)
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the type's namespace. It
// makes a failing row show its name instead of the raw bytes of the struct.
void PrintTo(const CasoIdentificacao& c, std::ostream* os) {
    *os << c.nome;
}

// Adds nothing of its own; it ties the parameter type to the suite name used by TEST_P and the
// instantiation.
class IdentificacaoRegraTest : public ::testing::TestWithParam<CasoIdentificacao> {};

TEST_P(IdentificacaoRegraTest, GivesTheMessageOrNormalises) {
    const auto& c = GetParam();
    // The parameter is const, while the validator needs a record it can change.
    TIdentificacaoCadastro d{c.codigo, c.descricao};
    EXPECT_EQ(c.validar(d), c.esperado);
    // The resulting code is promised only on success, so refused rows leave their last column
    // empty.
    if (c.esperado.isEmpty()) {
        EXPECT_EQ(d.Codigo, c.codigoFinal);
    }
}

// The longest accepted description and the first refused one for the registries limited to 50.
const QString k50(50, 'A'), k51(51, 'A');
const QString kCodigoPais = QString::fromUtf8("Informe um código numérico maior que zero.");

// A country code is normalised, "0076" becoming "76", while a unit code such as "KGS" is kept as
// typed. For countries, zero and letters give the numeric message inside the required-fields list;
// a unit code of four characters gets a message of its own. The last argument names each test from
// the row, so the names must be unique and use only characters GoogleTest accepts.
INSTANTIATE_TEST_SUITE_P(
    Membros, IdentificacaoRegraTest,
    ::testing::Values(
        CasoIdentificacao{"Marca50", framework::ValidarMarca, "", k50, "", ""},
        CasoIdentificacao{"Marca51", framework::ValidarMarca, "", k51, Limite(50), ""},
        CasoIdentificacao{"MarcaVazia", framework::ValidarMarca, "", "  ", Faltam({"Descrição"}),
                          ""},
        CasoIdentificacao{"Departamento51", ValidarDepartamento, "", k51, Limite(50), ""},
        CasoIdentificacao{"Mecanico50", ValidarDescricao50, "", k50, "", ""},
        CasoIdentificacao{"Combustivel51", ValidarDescricao50, "", k51, Limite(50), ""},
        CasoIdentificacao{"UnidadeVazia", ValidarUnidade, "", "", Faltam({"Código", "Descrição"}),
                          ""},
        CasoIdentificacao{"UnidadeCodigo3", ValidarUnidade, "KGS", QString(20, 'Q'), "", "KGS"},
        CasoIdentificacao{"UnidadeCodigo4", ValidarUnidade, "KGSS", "Quilo",
                          QString::fromUtf8("Informe um código com até três caracteres."), ""},
        CasoIdentificacao{"UnidadeDescricao21", ValidarUnidade, "UN", QString(21, 'Q'), Limite(20),
                          ""},
        CasoIdentificacao{"Pais0076", ValidarPais, "0076", "ARGENTINA", "", "76"},
        CasoIdentificacao{"PaisZero", ValidarPais, "0", "X",
                          Faltam({"Informe um código numérico "
                                  "maior que zero."}),
                          ""},
        CasoIdentificacao{"PaisTexto", ValidarPais, "abc", "X",
                          Faltam({"Informe um código numérico maior que zero."}), ""},
        CasoIdentificacao{"Pais60", ValidarPais, "1058", QString(60, 'B'), "", "1058"},
        CasoIdentificacao{"Pais61", ValidarPais, "1058", QString(61, 'B'), Limite(60), ""},
        CasoIdentificacao{"PaisSemDescricao", ValidarPais, "1058", "", Faltam({"Descrição"}), ""}),
    [](const auto& i) { return std::string(i.param.nome); });

// This rule takes only the record and does not change it, so it is tested apart from the table.
// Two blanks count as an empty description.
TEST(ProfissaoRegraTest, RequiresTheDescriptionUpToFifty) {
    EXPECT_EQ(ValidarProfissao({"", "  "}), Faltam({"Informe a descrição."}));
    EXPECT_EQ(ValidarProfissao({"", QString(50, 'P')}), "");
    EXPECT_EQ(ValidarProfissao({"", QString(51, 'P')}), Limite(50));
}

struct CasoUF {
    const char* nome;
    A acao;
    // The original is needed because the rule compares the edited record with it, both for the
    // fixed fields and for the rates.
    TRegistroUF original;
    TRegistroUF dados;
    QString esperado;
};
void PrintTo(const CasoUF& c, std::ostream* os) {
    *os << c.nome;
}

// Builds a state from plain literals so that rows stay short. The rates come in the order
// interstate ICMS, internal ICMS, FCP, and pass through Currency, the type the record holds. The
// name has a valid default, so only rows about the name need to give one.
TRegistroUF UF(const char* sigla, int ibge, double icme, double icms, double fcp,
               const char* nome = "SAO PAULO") {
    return {QString::fromLatin1(sigla),
            QString::fromUtf8(nome),
            {ibge, Currency::FromDoubleBankers(icme), Currency::FromDoubleBankers(icms),
             Currency::FromDoubleBankers(fcp)}};
}

class UFRegraTest : public ::testing::TestWithParam<CasoUF> {};

TEST_P(UFRegraTest, FollowsTheRatesAndFixedFields) {
    const auto& c = GetParam();
    TRegistroUF d = c.dados;
    EXPECT_EQ(PrepararUF(c.acao, c.original, d), c.esperado);
}

// These texts are compared whole, so changing the wording in the rule means changing it here as
// well.
const QString kSoAlteracao = QString::fromUtf8("O cadastro de UF permite somente alterações.");
const QString kFixos = QString::fromUtf8("A sigla e o código IBGE da UF não podem ser alterados.");
const QString kICME = QString::fromUtf8("Informe um percentual válido para o ICMS interestadual.");
const QString kICMS = QString::fromUtf8("Informe um percentual válido para o ICMS interno.");
const QString kFCP = QString::fromUtf8("Informe um percentual válido para o FCP, limitado a 2%.");

// Only edits are allowed, and the abbreviation and IBGE code must match the original. A stored
// interstate rate of 0 is accepted while unchanged, but changing 12 to 0 is refused. The FCP has
// no such allowance: a stored 2.5 is refused even if untouched, and 2 passes where 2.01 does not.
// For the other rates 0.01 and 100 are accepted and 100.01 is refused.
INSTANTIATE_TEST_SUITE_P(
    Casos, UFRegraTest,
    ::testing::Values(
        CasoUF{"Inclusao", A::csIncluir, {}, UF("SP", 35, 12, 18, 2), kSoAlteracao},
        CasoUF{"Exclusao", A::csExcluir, UF("SP", 35, 12, 18, 2), UF("SP", 35, 12, 18, 2),
               kSoAlteracao},
        CasoUF{"SiglaAlterada", A::csEditar, UF("SP", 35, 12, 18, 2), UF("SX", 35, 12, 18, 2),
               kFixos},
        CasoUF{"IBGEAlterado", A::csEditar, UF("SP", 35, 12, 18, 2), UF("SP", 36, 12, 18, 2),
               kFixos},
        CasoUF{"FCPGuardado250", A::csEditar, UF("SP", 35, 12, 18, 2.5), UF("SP", 35, 12, 18, 2.5),
               kFCP},
        CasoUF{"FCP2", A::csEditar, UF("SP", 35, 12, 18, 2.5), UF("SP", 35, 12, 18, 2), ""},
        CasoUF{"FCP201", A::csEditar, UF("SP", 35, 12, 18, 1), UF("SP", 35, 12, 18, 2.01), kFCP},
        CasoUF{"ZeroGuardadoSemMudanca", A::csEditar, UF("SP", 35, 0, 18, 2),
               UF("SP", 35, 0, 18, 2), ""},
        CasoUF{"ZeroDigitado", A::csEditar, UF("SP", 35, 12, 18, 2), UF("SP", 35, 0, 18, 2), kICME},
        CasoUF{"MenorAceito", A::csEditar, UF("SP", 35, 12, 18, 2), UF("SP", 35, 0.01, 18, 0.01),
               ""},
        CasoUF{"Cem", A::csEditar, UF("SP", 35, 12, 18, 2), UF("SP", 35, 100, 100, 2), ""},
        CasoUF{"AcimaDeCem", A::csEditar, UF("SP", 35, 12, 18, 2), UF("SP", 35, 12, 100.01, 2),
               kICMS},
        CasoUF{"Nome30", A::csEditar, UF("SP", 35, 12, 18, 2),
               UF("SP", 35, 12, 18, 2, "ABCDEFGHIJABCDEFGHIJABCDEFGHIJ"), ""},
        CasoUF{"Nome31", A::csEditar, UF("SP", 35, 12, 18, 2),
               UF("SP", 35, 12, 18, 2, "ABCDEFGHIJABCDEFGHIJABCDEFGHIJK"), Limite(30)},
        CasoUF{"NomeVazio", A::csEditar, UF("SP", 35, 12, 18, 2), UF("SP", 35, 12, 18, 2, ""),
               Faltam({"Descrição"})}),
    [](const auto& i) { return std::string(i.param.nome); });

// No original or action is stored, since the suite runs each row as an insertion.
struct CasoCidade {
    const char* nome;
    TRegistroCidade dados;
    QString esperado;
    QString codigoFinal;
};
void PrintTo(const CasoCidade& c, std::ostream* os) {
    *os << c.nome;
}

class CidadeRegraTest : public ::testing::TestWithParam<CasoCidade> {};

TEST_P(CidadeRegraTest, ChecksTheCodeAndRequiredFields) {
    const auto& c = GetParam();
    TRegistroCidade d = c.dados;
    EXPECT_EQ(PrepararCidade(A::csIncluir, {}, d), c.esperado);
    // On success the code has lost its leading zeros, so it is compared with the normalised text,
    // not with the input.
    if (c.esperado.isEmpty()) {
        EXPECT_EQ(d.Codigo, c.codigoFinal);
    }
}

// For cities this sentence is the entire message, whereas the country rule wraps the same words in
// the required-fields list.
const QString kNumerico = QString::fromUtf8("Informe um código numérico maior que zero.");

// The code limit applies to the number: 9999999 is accepted and 10000000 is not. Zero, a negative
// number and letters share one message, but an empty code is listed as a missing field with the
// others. A single letter for the state also counts as missing. The integer between name and state
// may be 0.
INSTANTIATE_TEST_SUITE_P(
    Casos, CidadeRegraTest,
    ::testing::Values(
        CasoCidade{"ZeroAEsquerda", {"0350950", "AMERICANA", 0, "SP"}, "", "350950"},
        CasoCidade{"SeteDigitos", {"9999999", "X", 1058, "SP"}, "", "9999999"},
        CasoCidade{"OitoDigitos",
                   {"10000000", "X", 0, "SP"},
                   QString::fromUtf8("Informe um código IBGE de até sete dígitos."),
                   ""},
        CasoCidade{"Zero", {"0", "X", 0, "SP"}, kNumerico, ""},
        CasoCidade{"Negativo", {"-1", "X", 0, "SP"}, kNumerico, ""},
        CasoCidade{"Letras", {"abc", "X", 0, "SP"}, kNumerico, ""},
        CasoCidade{"TudoVazio", {"", " ", 0, ""}, Faltam({"Descrição", "Código IBGE", "UF"}), ""},
        CasoCidade{"UmaLetra", {"3509502", "X", 0, "S"}, Faltam({"UF"}), ""},
        CasoCidade{"Nome50", {"1", QString(50, 'C'), 0, "SP"}, "", "1"},
        CasoCidade{"Nome51", {"1", QString(51, 'C'), 0, "SP"}, Limite(50), ""}),
    [](const auto& i) { return std::string(i.param.nome); });

// A plain TEST can share this name because the parameterised suite is registered with the prefix
// "Casos/". The record would fail on its code, name and state if the rule ran.
TEST(CidadeRegraTest, ADeleteRunsNoRule) {
    TRegistroCidade d{"abc", "", 0, ""};
    EXPECT_EQ(PrepararCidade(A::csExcluir, d, d), "");
}

TEST(NaturezaRegraTest, TheClassificationMustMatchTheKind) {
    const QString kPar =
        QString::fromUtf8("A classificação deve corresponder ao tipo de lançamento.");
    // The three accepted pairs come first. The rest covers a crossed pair in each direction, both
    // fields empty, lower-case letters and a kind without its classification; all of them get the
    // same message.
    const struct {
        const char* tipo;
        const char* classe;
        QString esperado;
    } casos[] = {{"D", "F", ""},   {"D", "V", ""}, {"C", "R", ""},   {"C", "F", kPar},
                 {"D", "R", kPar}, {"", "", kPar}, {"d", "f", kPar}, {"C", "", kPar}};
    for (const auto& c : casos) {
        TDadosNatLancamento d{"", "ALUGUEL", c.tipo, c.classe};
        EXPECT_EQ(PrepararNatLancamento(A::csIncluir, {}, d), c.esperado)
            << c.tipo << "/" << c.classe;
    }
    // 200 characters pass and 201 do not, with a valid pair so that only the length can decide.
    TDadosNatLancamento d200{"", QString(200, 'N'), "D", "F"};
    EXPECT_EQ(PrepararNatLancamento(A::csEditar, {}, d200), "");
    TDadosNatLancamento d201{"", QString(201, 'N'), "D", "F"};
    EXPECT_EQ(PrepararNatLancamento(A::csEditar, {}, d201), Limite(200));
    // Description and pair are both invalid here, yet a delete must go through.
    TDadosNatLancamento vazia{"9", "", "", ""};
    EXPECT_EQ(PrepararNatLancamento(A::csExcluir, vazia, vazia), "");
    const TDadosNatLancamento nova = NovaNatLancamento();
    EXPECT_EQ(nova.Observacao, "D");
    EXPECT_EQ(nova.Classificacao, "F");
}

TEST(TipoMovimentoRegraTest, TheKindIsRequired) {
    // Runs through each accepted kind; the empty one below must produce the required-field
    // message.
    for (const char* t : {"E", "S", "A"}) {
        TDadosTipoMovimento d{"", "AJUSTE", t};
        EXPECT_EQ(PrepararTipoMovimento(A::csIncluir, {}, d), "") << t;
    }
    TDadosTipoMovimento semTipo{"", "AJUSTE", ""};
    EXPECT_EQ(PrepararTipoMovimento(A::csIncluir, {}, semTipo),
              Faltam({"Selecione o tipo de movimento."}));
    TDadosTipoMovimento longo{"", QString(51, 'T'), "E"};
    EXPECT_EQ(PrepararTipoMovimento(A::csIncluir, {}, longo), Limite(50));
    // The default must itself be an accepted kind, so that a new record needs only a description.
    EXPECT_EQ(NovoTipoMovimento().Observacao, "E");
}

TEST(SecaoRegraTest, DepartmentRequiredAndFixedMessageUpTo250) {
    // A department of 0 means none was chosen and is listed after the description.
    TRegistroSecao semNada{"", "", "", 0};
    EXPECT_EQ(PrepararSecao(A::csIncluir, {}, semNada), Faltam({"Descrição", "Departamento"}));
    // The message is optional, but its length is limited: empty and 250 characters pass, 251 are
    // refused.
    TRegistroSecao ok{"", "FRIOS", QString(250, 'M'), 3};
    EXPECT_EQ(PrepararSecao(A::csIncluir, {}, ok), "");
    TRegistroSecao vazia{"", "FRIOS", "", 3};
    EXPECT_EQ(PrepararSecao(A::csIncluir, {}, vazia), "");
    TRegistroSecao longa{"", "FRIOS", QString(251, 'M'), 3};
    EXPECT_EQ(PrepararSecao(A::csIncluir, {}, longa),
              QString::fromUtf8("A mensagem deve ter até 250 caracteres."));
    // The department is compared with the record as it was read: going from 3 to 4 is refused
    // although 4 would be valid in a new section.
    const TRegistroSecao lida{"7", "FRIOS", "", 3};
    TRegistroSecao mudou{"7", "FRIOS", "", 4};
    EXPECT_EQ(PrepararSecao(A::csEditar, lida, mudou),
              QString::fromUtf8("O departamento da seção não pode ser alterado."));
    TRegistroSecao longaDemais{"7", QString(51, 'S'), "", 3};
    EXPECT_EQ(PrepararSecao(A::csExcluir, longaDemais, longaDemais), "") << "a delete runs no rule";
    // The department given to NovaSecao is preset in the new record.
    EXPECT_EQ(NovaSecao(5).CodigoPai, 5);
}

}  // namespace
}  // namespace registrations
