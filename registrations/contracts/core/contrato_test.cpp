/*
 * Checks the contract rules on plain values, with no database. A table of cases runs
 * ValidarContrato against one stored record, and a second test covers the defaults, the deletion
 * path, the description and the comparison. Cases differ from the valid one in as little as
 * possible, so that the message expected comes from one known rule.
 */
#include "registrations/contracts/core/contrato.h"

#include <gtest/gtest.h>

namespace registrations {
namespace {

using A = framework::TAcaoCadastroSimples;

// Midnight on day d of March 2026, so Dia(2) is one day after Dia(1).
QDateTime Dia(int d) {
    return QDateTime(QDate(2026, 3, d), QTime(0, 0));
}

TEST(ContratoTest, RulesInTheirOrder) {
    // The stored record matters just through its registration date, Dia(1): Dia(3) is refused when
    // editing, yet accepted for a new contract.
    const TDadosContrato armazenado{7, Dia(1), Dia(2), Dia(20)};
    struct Caso {
        const char* nome;
        QString ativo;
        TDadosContrato dados;
        bool editando;
        QString mensagem;
    };
    const Caso casos[] = {
        {"valid", "S", {7, Dia(1), Dia(2), Dia(20)}, true, {}},
        {"open-ended", "N", {7, Dia(1), Dia(2), {}}, true, {}},
        {"end on the start day", "S", {7, Dia(1), Dia(2), Dia(2)}, true, {}},
        {"no customer and no flag",
         " ",
         {0, Dia(1), Dia(2), {}},
         false,
         QString::fromUtf8("Preencha os campos obrigatórios:\r\n• Cliente\r\n• Ativo")},
        {"no dates",
         "S",
         {7, {}, {}, {}},
         false,
         QString::fromUtf8(
             "Preencha os campos obrigatórios:\r\n• Data de cadastro\r\n• Data inicial")},
        {"registration date changed",
         "S",
         {7, Dia(3), Dia(2), {}},
         true,
         kCadastroContratoPreservado},
        {"registration date of a new one", "S", {7, Dia(3), Dia(2), {}}, false, {}},
        {"end before start", "S", {7, Dia(1), Dia(10), Dia(9)}, true, kFimAntesDoInicio},
        {"flag other than S or N", "X", {7, Dia(1), Dia(2), {}}, true, kInformeContratoAtivo},
        {"flag in lower case", "s", {7, Dia(1), Dia(2), {}}, true, kInformeContratoAtivo},
    };
    // The case name is appended to a failure, since the loop would otherwise not show which row
    // broke.
    for (const Caso& k : casos)
        EXPECT_EQ(ValidarContrato(k.ativo, k.dados, armazenado, k.editando), k.mensagem) << k.nome;
}

TEST(ContratoTest, NewContractDeletionDescriptionAndEquality) {
    const TRegistroContrato novo = NovoContrato(QDate(2026, 3, 5));
    EXPECT_EQ(novo.Descricao, "S");
    EXPECT_EQ(novo.Contrato.Cadastro, Dia(5));
    EXPECT_EQ(novo.Contrato.Inicio, Dia(5));
    EXPECT_FALSE(novo.Contrato.Fim.isValid());
    EXPECT_EQ(novo.Contrato.Cliente, 0);
    EXPECT_FALSE(ContratoIdentificado(novo));
    // The customer is still 0, so inclusion names the missing field, while the same record passes
    // for a deletion, where no rule is applied.
    TRegistroContrato sem = novo;
    EXPECT_TRUE(PrepararContrato(A::csIncluir, novo, sem).contains("Cliente"));
    EXPECT_TRUE(PrepararContrato(A::csExcluir, novo, sem).isEmpty());

    TRegistroContrato c = novo;
    c.Codigo = "12";
    EXPECT_TRUE(ContratoIdentificado(c));
    EXPECT_EQ(DescreverContrato(c, "MARIA DA SILVA"), "contrato 12 - MARIA DA SILVA");

    TRegistroContrato d = c;
    EXPECT_TRUE(ContratosIguais(c, d));
    // Each function changes a single field, so a field dropped from ContratosIguais makes one
    // round fail. The end date goes from unset to set, which covers the comparison of a valid
    // moment with an invalid one.
    for (const auto& mudar : std::vector<std::function<void(TRegistroContrato&)>>{
             [](auto& r) { r.Observacao = "X"; }, [](auto& r) { r.Descricao = "N"; },
             [](auto& r) { r.Valor = platform::base::Currency::FromInt(1); },
             [](auto& r) { r.Contrato.Cliente = 9; }, [](auto& r) { r.Contrato.Fim = Dia(9); },
             [](auto& r) { r.Contrato.Cadastro = Dia(9); },
             [](auto& r) { r.Contrato.Inicio = Dia(9); }}) {
        TRegistroContrato e = c;
        mudar(e);
        // Both directions are compared because the result must not depend on which side holds the
        // change.
        EXPECT_FALSE(ContratosIguais(c, e));
        EXPECT_FALSE(ContratosIguais(e, c));
    }
}

}  // namespace
}  // namespace registrations
