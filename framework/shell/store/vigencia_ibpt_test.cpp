/*
 * Checks the validity reading and the expiry warning against a real database. The suite set-up
 * keeps the row as the new database had it, then each test starts from an emptied table and writes
 * what it needs through GravarVigencia or plain SQL. EsperarAviso inspects the dialogs recorded by
 * the message service instead of showing them. A parameterized suite walks through the days around
 * the end of the tolerance.
 */
#include "framework/shell/store/vigencia_ibpt.h"

#include "framework/testing/banco_suite_teste.h"
#include "framework/testing/servico_teste.h"
#include "framework/testing/banco_sessao_teste.h"

#include <gtest/gtest.h>

namespace framework {
namespace {

// A fixed end date keeps the day cases independent of the clock; with 15 days added, the last
// silent day is 16 March 2026.
const QDate kFim(2026, 3, 1);

// The expiry warning on a real database; each test writes the validity row it needs.
class VigenciaIBPTTest : public teste::TesteComBanco<teste::BancoSessao, ServicoMensagensTest> {
protected:
    static void SetUpTestSuite() {
        TesteComBanco::SetUpTestSuite();
        // Must run here, after the base set-up and before the first SetUp, which deletes the row.
        inicial_ = new std::optional<TVigenciaCadastroIBPT>(LerVigenciaIBPT());
    }
    static void TearDownTestSuite() {
        delete inicial_;
        inicial_ = nullptr;
        TesteComBanco::TearDownTestSuite();
    }
    void SetUp() override {
        ServicoMensagensTest::SetUp();
        banco_->Exec("delete from TB_IBPT_TABELA");
    }
    static void GravarVigencia(const QVariant& inicio, const QVariant& fim) {
        banco_->Exec(
            "insert into TB_IBPT_TABELA (ID, VIGENCIA_INICIO, VIGENCIA_FIM, CHAVE, VERSAO, FONTE) "
            "values (1, :INICIO, :FIM, 'A1B2C3', '26.1.A', 'IBPT/empresometro.com.br')",
            {inicio, fim});
    }
    void EsperarAviso(bool aviso) {
        if (!aviso) {
            EXPECT_TRUE(janelas_->Dialogos.isEmpty());
            return;
        }
        // ASSERT leaves this helper at once when the count is wrong, so the index 0 below is not
        // read from an empty list.
        ASSERT_EQ(janelas_->Dialogos.size(), 1);
        EXPECT_EQ(janelas_->Dialogos[0].Tipo, TTipoMensagem::tmInformacao);
        EXPECT_EQ(janelas_->Dialogos[0].Titulo, QStringLiteral("Tabela IBPT"));
        EXPECT_EQ(janelas_->Dialogos[0].Mensagem,
                  QStringLiteral("Sua tabela IBPT está desatualizada. Use a opção Atualizar na "
                                 "manutenção da tabela IBPT."));
    }
    // The validity of the new database, before any test changed it.
    static std::optional<TVigenciaCadastroIBPT>* inicial_;
};

std::optional<TVigenciaCadastroIBPT>* VigenciaIBPTTest::inicial_ = nullptr;

TEST_F(VigenciaIBPTTest, NewDatabaseHasTheRowWithoutValidityAndWarns) {
    ASSERT_TRUE(inicial_->has_value());
    EXPECT_FALSE((*inicial_)->Inicio.isValid());
    EXPECT_FALSE((*inicial_)->Fim.isValid());
    EXPECT_TRUE((*inicial_)->Versao.isEmpty());
    // SetUp removed the original row; this puts back one with an ID and no dates, the state
    // checked above.
    banco_->Exec("insert into TB_IBPT_TABELA (ID) values (1)");
    VerificarAtualizacaoIBPT();
    EsperarAviso(true);
    // A second row cannot be added.
    EXPECT_ANY_THROW(banco_->Exec("insert into TB_IBPT_TABELA (ID) values (2)"));
}

TEST_F(VigenciaIBPTTest, NoRowWarns) {
    EXPECT_FALSE(LerVigenciaIBPT().has_value());
    // Without a row the day plays no part, so even the end date itself brings the warning.
    VerificarAtualizacaoIBPTEm(kFim);
    EsperarAviso(true);
}

TEST_F(VigenciaIBPTTest, ReadsEveryColumn) {
    GravarVigencia(QDate(2026, 1, 1), kFim);
    const auto v = LerVigenciaIBPT();
    ASSERT_TRUE(v.has_value());
    EXPECT_EQ(v->Inicio, QDate(2026, 1, 1));
    EXPECT_EQ(v->Fim, kFim);
    EXPECT_EQ(v->Chave, QStringLiteral("A1B2C3"));
    EXPECT_EQ(v->Versao, QStringLiteral("26.1.A"));
    EXPECT_EQ(v->Fonte, QStringLiteral("IBPT/empresometro.com.br"));
}

TEST_F(VigenciaIBPTTest, TodayAgainstTheRealClock) {
    const QDate hoje = QDate::currentDate();
    // The validity ended yesterday, well inside the 15 days, so nothing may show.
    GravarVigencia(hoje.addDays(-30), hoje.addDays(-1));
    VerificarAtualizacaoIBPT();
    EsperarAviso(false);
    // With the end 16 days ago the tolerance ran out yesterday, so today is the first day with a
    // warning.
    banco_->Exec("update TB_IBPT_TABELA set VIGENCIA_FIM = :FIM", {hoje.addDays(-16)});
    VerificarAtualizacaoIBPT();
    // Expecting exactly one dialog also confirms that the second call did not warn twice.
    EsperarAviso(true);
}

// One day to check the table on, and whether the warning must appear then.
struct CasoDia {
    QDate hoje;
    bool aviso;
};
class VigenciaIBPTDiaTest : public VigenciaIBPTTest,
                            public ::testing::WithParamInterface<CasoDia> {};

TEST_P(VigenciaIBPTDiaTest, WarnsOnlyAfterTheEndPlus360Hours) {
    GravarVigencia(QDate(2026, 1, 1), kFim);
    VerificarAtualizacaoIBPTEm(GetParam().hoje);
    EsperarAviso(GetParam().aviso);
}

// The pair 16 and 17 March pins the strict comparison. The first case lies before the start of the
// validity and still expects silence, because the start date takes no part in the check.
INSTANTIATE_TEST_SUITE_P(
    Dias, VigenciaIBPTDiaTest,
    ::testing::Values(CasoDia{QDate(2025, 12, 1), false}, CasoDia{QDate(2026, 3, 1), false},
                      CasoDia{QDate(2026, 3, 2), false}, CasoDia{QDate(2026, 3, 16), false},
                      CasoDia{QDate(2026, 3, 17), true}, CasoDia{QDate(2027, 1, 1), true}));

}  // namespace
}  // namespace framework
