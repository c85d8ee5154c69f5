/*
 * Saves settings through the real registration flow and a test database, to check the validator
 * and the repository together. The parameterized suite runs one insertion per case and compares
 * the outcome, the message and the rows stored. A separate test shows that PIS and COFINS write to
 * different tables although they share all the code. Expected messages tell which stage refused a
 * record: the validator, or the repository's lookup inside the write.
 */
#include "tax/tabelapiscofins/store/repositorio_tabela_pis_cofins.h"

#include "testsupport/banco_teste.h"

#include <gtest/gtest.h>

namespace tax {
namespace {

using platform::db::Connection;
using A = framework::TAcaoCadastroSimples;
using R = framework::TConfirmacaoCadastro;
using T = TTributoPisCofins;

// One insertion: nome serves as the test's name and as the description saved, so it must be unique
// among the cases and valid as a GoogleTest name (letters and digits).
struct CasoNatureza {
    const char* nome;
    T tributo;
    QString cst;
    int natureza;
    QString esperado;  // empty: confirmed
};

// The whole text is compared, so it includes the framework's heading, the CR LF and the bullet
// before the field name.
const QString kFaltaNatureza =
    QString::fromUtf8("Preencha os campos obrigatórios:\r\n• Natureza da receita");

class NaturezaReceitaTest : public ::testing::TestWithParam<CasoNatureza> {
protected:
    // One database serves the whole suite, which spares a new one per case. Rows of earlier cases
    // stay in it, so each case counts only the rows with its own description.
    static void SetUpTestSuite() {
        banco = new testsupport::BancoTeste;
        Connection c(banco->Params());
        // No official table ships; two natures as fixtures, with their CST lists.
        c.ExecSQL(
            "insert into TB_NATUREZA_RECEITA_PIS_COFINS (ID_NATUREZA, TABELA, CODIGO, "
            "DESCRICAO, CST) values (1, '4.3.13', '101', 'Natureza de 04 e 06', '04,06')");
        // Its CSTs, 70 and 71, are outside those that use a nature. It can therefore never be
        // saved with a setting: the validator refuses it for CST 70, the repository for CST 07.
        c.ExecSQL(
            "insert into TB_NATUREZA_RECEITA_PIS_COFINS (ID_NATUREZA, TABELA, CODIGO, "
            "DESCRICAO, CST) values (2, '4.3.16', '201', 'Natureza de 70 e 71', '70,71')");
    }
    static void TearDownTestSuite() {
        delete banco;
        banco = nullptr;
    }
    static testsupport::BancoTeste* banco;
};
testsupport::BancoTeste* NaturezaReceitaTest::banco = nullptr;

TEST_P(NaturezaReceitaTest, TheNatureGoesWithTheCSTsThatUseItAndOnlyWithItsOwn) {
    const CasoNatureza& c = GetParam();
    Connection conexao(banco->Params());
    auto repo = std::make_shared<TRepositorioTabelaPisCofinsRegistro>(conexao, c.tributo);
    framework::TFluxoComRegrasCadastro<TRegistroTabelaPisCofins> fluxo(
        repo, framework::TPermissoesCadastroSimples::Todas(), ValidarTabelaPisCofins,
        IdentificarTabelaPisCofins);
    ASSERT_TRUE(fluxo.Iniciar(A::csIncluir, {}));
    TRegistroTabelaPisCofins d = NovoRegistroTabelaPisCofins();
    d.Descricao = QString::fromLatin1(c.nome);
    // Replaces the default "07", so each case tests exactly the CST it names, the empty one
    // included.
    d.Observacao = c.cst;
    d.NaturezaReceita = c.natureza;
    QString msg;
    const R r = fluxo.Salvar(d, msg);
    const QString tabela = c.tributo == T::tpcPis ? "TB_CONFIG_PIS" : "TB_CONFIG_COFINS";
    // Counted in the case's own table, so a row written to the other tax's table would fail the
    // confirmed cases.
    const int gravados = conexao
                             .ExecScalar("select count(*) from " + tabela + " where DESCRICAO = ?",
                                         {QString::fromLatin1(c.nome)})
                             .toInt();
    if (c.esperado.isEmpty()) {
        EXPECT_EQ(r, R::ccConfirmada) << msg.toStdString();
        EXPECT_EQ(gravados, 1);
        // Finding the row by d.Codigo relies on Salvar having put the new key into the record
        // passed to it.
        const QVariant natureza =
            conexao.ExecScalar("select ID_NATUREZA from " + tabela + " where ID = ?", {d.Codigo});
        // Both directions are checked: nature 0 must arrive as NULL and a chosen nature must not.
        EXPECT_EQ(natureza.isNull(), c.natureza == 0) << "no nature is NULL";
    } else {
        EXPECT_EQ(r, R::ccRejeitada);
        EXPECT_EQ(msg, c.esperado);
        // A refusal, even one raised inside the write, must leave no row behind.
        EXPECT_EQ(gravados, 0);
    }
}

// The cases follow the order of the checks. "04" with 0 stops at the required fields, "123" at the
// length and "01" with 1 at the rule against a needless nature. "05" with 1 and "07" with 99 pass
// the validator and fail only at the repository's lookup. "70" with 2 is refused although nature 2
// lists 70, because CSTUsaNaturezaReceita does not include that code.
INSTANTIATE_TEST_SUITE_P(
    Casos, NaturezaReceitaTest,
    ::testing::Values(
        CasoNatureza{"Pis01SemNatureza", T::tpcPis, "01", 0, {}},
        CasoNatureza{"Pis01ComNatureza", T::tpcPis, "01", 1, mensagens_tabelas::kCSTSemNatureza},
        CasoNatureza{"Cofins04SemNatureza", T::tpcCofins, "04", 0, kFaltaNatureza},
        CasoNatureza{"Cofins04DaLista", T::tpcCofins, "04", 1, {}},
        CasoNatureza{"Pis06DaLista", T::tpcPis, "06", 1, {}},
        CasoNatureza{"Pis05ForaDaLista", T::tpcPis, "05", 1,
                     mensagens_tabelas::kNaturezaDeOutroCST},
        // "07" is no part of "70,71": the list matches whole codes only.
        CasoNatureza{"Cofins07DeOutroCST", T::tpcCofins, "07", 2,
                     mensagens_tabelas::kNaturezaDeOutroCST},
        CasoNatureza{"Pis07Inexistente", T::tpcPis, "07", 99,
                     mensagens_tabelas::kNaturezaDeOutroCST},
        CasoNatureza{"Pis70ComNatureza", T::tpcPis, "70", 2, mensagens_tabelas::kCSTSemNatureza},
        CasoNatureza{"CofinsSemCST", T::tpcCofins, "", 0,
                     QString::fromUtf8("Preencha os campos obrigatórios:\r\n• CST")},
        CasoNatureza{"PisCSTLongo", T::tpcPis, "123", 0, mensagens_tabelas::kCSTLongo}),
    [](const auto& info) { return std::string(info.param.nome); });

// Uses its own database, so the settings tables hold just the one row saved for each tax and can
// be read without a filter.
TEST(TabelaPisCofinsTest, EachTaxWritesItsOwnTableAndListsItsOwnCSTs) {
    testsupport::BancoTeste banco;
    Connection conexao(banco.Params());
    for (T tributo : {T::tpcPis, T::tpcCofins}) {
        auto repo = std::make_shared<TRepositorioTabelaPisCofinsRegistro>(conexao, tributo);
        framework::TFluxoComRegrasCadastro<TRegistroTabelaPisCofins> fluxo(
            repo, framework::TPermissoesCadastroSimples::Todas(), ValidarTabelaPisCofins,
            IdentificarTabelaPisCofins);
        ASSERT_TRUE(fluxo.Iniciar(A::csIncluir, {}));
        TRegistroTabelaPisCofins d = NovoRegistroTabelaPisCofins();
        d.Descricao = "Tributado";
        // CST 01 needs no nature of revenue, so the record is complete without any fixture.
        d.Observacao = "01";
        QString msg;
        ASSERT_EQ(fluxo.Salvar(d, msg), R::ccConfirmada) << msg.toStdString();
        EXPECT_EQ(repo->Titulo(), tributo == T::tpcPis ? "Tabelas de PIS" : "Tabelas de COFINS");
    }
    EXPECT_EQ(NovoRegistroTabelaPisCofins().Observacao, "07");
    EXPECT_EQ(conexao.ExecScalar("select CST from TB_CONFIG_PIS").toString(), "01");
    EXPECT_EQ(conexao.ExecScalar("select CST from TB_CONFIG_COFINS").toString(), "01");
    // The test inserts no CST types; the rows counted come with the new database, the same number
    // for both taxes.
    for (const char* tabela : {"TB_TIPO_PIS", "TB_TIPO_COFINS"})
        EXPECT_EQ(conexao.ExecScalar(QString("select count(*) from %1").arg(tabela)).toInt(), 33)
            << tabela;
}

}  // namespace
}  // namespace tax
