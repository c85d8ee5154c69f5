// The IBS/CBS of a stored RPS on Firebird: the rule in force, the export classifications, the
// base by year, the ISS the base excludes by regime, the sixteen columns of the edited row and
// of a fresh copy; and the recipient read from the row.
#include "nfse/rps/store/rtc_rps.h"

#include "nfse/rps/core/testing/valores_rps_teste.h"
#include "nfse/rps/store/leitura_rps.h"
#include "nfse/rps/store/linha_rps_banco.h"
#include "nfse/rps/store/testing/banco_rps_teste.h"
#include "platform/base/erro.h"
#include "platform/base/excecoes.h"
#include "platform/base/recusa.h"
#include "platform/db/cached_updates.h"
#include "platform/db/connection.h"
#include "platform/db/errors.h"
#include "platform/db/query.h"

#include <gtest/gtest.h>

#include <QDate>
#include <functional>

namespace nfse {
namespace {

using teste::M;

// The fixed 15:30 gives each competence a time of day, which shows that rule periods are compared
// by date alone.
platform::base::TDateTime Dia(int ano, int mes, int dia) {
    return platform::base::DateTimeToTDateTime(QDate(ano, mes, dia), QTime(15, 30));
}

// Test data is written through banco_, while the code under test runs on conexao_, a connection of
// its own. That lets the tests check whether it is left open or closed.
class RTCDoRPS : public ::testing::Test {
protected:
    void SetUp() override {
        Classificacao("200001", "200", 60, 60);
        Classificacao("410004", "410", 0, 0);
        Classificacao("410001", "410", 0, 0);
        // Two rules in force for 200001: the later start wins; a third ended the day before.
        Regra("200001", "200", "2026-01-01", nullptr, "030101", "0.1", "60");
        // Overlaps the open-ended January rule from June on, and differs from it in rate and
        // indicator so that a result shows which one was used.
        Regra("200001", "200", "2026-06-01", nullptr, "030102", "0.2", "60");
        // No classification is inserted here for 000001, yet the lookup joins on it, so the test
        // database must already hold it with CST "000".
        Regra("000001", "000", "2026-01-01", "2026-12-31", "030101", "0.1", "0");
        // 410001 has the CST of an export and a rule in force, so its refusal as an export can
        // only come from the list of accepted codes. 410004 gets no rule, as exports do not need
        // one.
        Regra("410001", "410", "2026-01-01", nullptr, "030101", "0", "0");
    }
    // Overwrites the row when the code exists, so a test may change the CST of a classification
    // already present.
    void Classificacao(const char* c, const char* cst, int redIBS, int redCBS) {
        banco_.Exec(
            "update or insert into TB_RTC_CLASSIFICACAO (CCLASSTRIB, CST_IBSCBS, "
            "DESCRICAO, P_RED_IBS, P_RED_CBS) values (:C, :S, 'TESTE', :I, :B) matching "
            "(CCLASSTRIB)",
            {QString::fromLatin1(c), QString::fromLatin1(cst), redIBS, redCBS});
    }
    // A null end date makes the rule open-ended. The municipal IBS rate is fixed at 0 and the CBS
    // rate at 0.9, and the one reduction given applies to all three taxes. The deferral columns
    // are left out and count as zero in the results.
    void Regra(const char* c, const char* cst, const char* inicio, const char* fim,
               const char* indicador, const char* aliquotaIBS, const char* reducao) {
        banco_.Exec(
            "insert into TB_RTC_REGRA (CCLASSTRIB, DT_INI_VIGENCIA, DT_FIM_VIGENCIA, "
            "CST_IBSCBS, NFSE_CINDOP, NFSE_IND_FINAL, ALIQ_IBSUF, ALIQ_IBSMUN, ALIQ_CBS, "
            "P_RED_IBSUF, P_RED_IBSMUN, P_RED_CBS, CBS_PENDENTE) values (:C, :I, :F, :S, "
            ":O, '1', :A, 0, 0.9, :R, :R2, :R3, 'N')",
            {QString::fromLatin1(c), QString::fromLatin1(inicio),
             fim ? QVariant(QString::fromLatin1(fim)) : QVariant(), QString::fromLatin1(cst),
             QString::fromLatin1(indicador), QString::fromLatin1(aliquotaIBS),
             QString::fromLatin1(reducao), QString::fromLatin1(reducao),
             QString::fromLatin1(reducao)});
    }
    // The optional amounts run discount, ISS, PIS, COFINS here, but CalcularRTCDaNota takes
    // COFINS, PIS, discount, ISS. Both base adjustments are zero.
    TResultadoCalculoRTC Calcular(const char* classificacao, platform::base::TDateTime competencia,
                                  bool exportacao = false, const char* nacional = "010101",
                                  const char* servicos = "1000", const char* desconto = "0",
                                  const char* iss = "0", const char* pis = "0",
                                  const char* cofins = "0") {
        return CalcularRTCDaNota(conexao_, "0", QString::fromLatin1(classificacao), exportacao,
                                 QString::fromLatin1(nacional), {}, {}, M(servicos), M(cofins),
                                 M(pis), M(desconto), M(iss), competencia);
    }
    // Turns a failure into text with a prefix for its type, so a refusal ("recusa: ") is told
    // apart from a failure of the tax rules, which has no prefix. An empty text means nothing was
    // thrown.
    QString Falha(const std::function<void()>& f) {
        return teste::FalhaPorTipo(
            f, teste::TipoFalha<platform::base::ERecusa>{"recusa: %1"},
            teste::TipoFalha<platform::base::EArgumentException>{"argument: %1"},
            teste::TipoFalha<platform::db::DbError>{"db: %1"},
            teste::TipoFalha<platform::base::EErro>{"%1"});
    }

    // Must stay before conexao_, which is built from its parameters; members are destroyed in
    // reverse, so the connection also goes first.
    teste::BancoRPS banco_;
    platform::db::Connection conexao_{banco_.Params()};
};

TEST_F(RTCDoRPS, TheRuleInForceWithTheLaterStart) {
    // The spaces around the code check the trimming.
    const TResultadoCalculoRTC r = Calcular(" 200001 ", Dia(2026, 7, 1));
    EXPECT_EQ(r.Dados.AliquotaIBSUF, M("0.2"));
    EXPECT_EQ(r.Dados.IndicadorOperacao, QStringLiteral("030102"));
    EXPECT_EQ(r.Dados.ReducaoIBSUF, M("60"));
    // 1000 at 0.2% is 2, and the 60% reduction leaves 0.8. The CBS below is 1000 at 0.9%, 9,
    // reduced to 3.6.
    EXPECT_EQ(r.Dados.ValorIBSUF, M("0.8"));
    EXPECT_EQ(r.Dados.ValorCBS, M("3.6"));
    EXPECT_EQ(r.Dados.IndicadorFinal, QStringLiteral("1"));
    // Before the second rule started, the first.
    EXPECT_EQ(Calcular("200001", Dia(2026, 5, 31)).Dados.AliquotaIBSUF, M("0.1"));
    // The operation indicator follows the service: an event code gives "040101".
    EXPECT_EQ(Calcular("200001", Dia(2026, 7, 1), false, "171001").Dados.IndicadorOperacao,
              QStringLiteral("040101"));
    // The connection is left as it was: closed; and open when the caller had opened it.
    EXPECT_FALSE(conexao_.IsOpen());
    // Opened by hand this time, so the calculation must not close it.
    conexao_.Open();
    EXPECT_EQ(Calcular("200001", Dia(2026, 7, 1)).Dados.ValorCBS, M("3.6"));
    EXPECT_TRUE(conexao_.IsOpen());
    conexao_.Close();
}

TEST_F(RTCDoRPS, ARuleThatEndedTheDayBeforeIsNotFound) {
    // The last day of the period still counts, even at 15:30; the next day does not.
    EXPECT_EQ(Falha([&] { Calcular("000001", Dia(2026, 12, 31)); }), QString());
    EXPECT_EQ(Falha([&] { Calcular("000001", Dia(2027, 1, 1)); }),
              QStringLiteral(
                  "recusa: Regra RTC vigente ou classificacao compativel ausente para 000001."));
    // A code with no rule at all is refused in the same words as one whose rule has ended.
    EXPECT_EQ(Falha([&] { Calcular("200004", Dia(2026, 7, 1)); }),
              QStringLiteral(
                  "recusa: Regra RTC vigente ou classificacao compativel ausente para 200004."));
    // A rule whose CST is not the classification's is no compatible rule.
    banco_.Exec(
        "update TB_RTC_REGRA set CST_IBSCBS = '000' where CCLASSTRIB = '200001' and "
        "DT_INI_VIGENCIA = '2026-06-01'");
    // The June rule no longer joins to the classification, whose CST is "200", so the January rule
    // and its 0.1 apply again although June starts later.
    EXPECT_EQ(Calcular("200001", Dia(2026, 7, 1)).Dados.AliquotaIBSUF, M("0.1"));
}

// An export must have a code on the accepted list, a row for it in the classification table and
// CST "410" in that row. Each refusal below breaks one of these.
TEST_F(RTCDoRPS, ExportOfServicesTakesOnlyTheExportClassifications) {
    const TResultadoCalculoRTC r = Calcular("410004", Dia(2026, 3, 1), true);
    EXPECT_EQ(r.Dados.CST, QStringLiteral("410"));
    // Empty because the export lookup sets no indicator; the rates are likewise left unset, which
    // gives a CBS of 0 on a base of 1000.
    EXPECT_EQ(r.Dados.IndicadorOperacao, QString());
    EXPECT_EQ(r.Dados.ValorCBS, M("0"));
    EXPECT_EQ(r.Dados.Base, M("1000"));
    const QString recusa =
        QStringLiteral("recusa: Selecione uma classificacao RTC de exportacao de servicos.");
    EXPECT_EQ(Falha([&] { Calcular("410001", Dia(2026, 3, 1), true); }), recusa);
    EXPECT_EQ(Falha([&] { Calcular("410027", Dia(2026, 3, 1), true); }), recusa);  // no row
    // The code is on the list and now has a row, so only the CST "000" is left to cause the
    // refusal.
    Classificacao("410027", "000", 0, 0);
    EXPECT_EQ(Falha([&] { Calcular("410027", Dia(2026, 3, 1), true); }), recusa);
}

// The same amounts in three years: which exclusions apply depends on the competence, not on the
// rule, since the June 2026 rule serves all three.
TEST_F(RTCDoRPS, TheBaseByTheYearOfTheCompetence) {
    const auto base = [&](platform::base::TDateTime competencia) {
        return Calcular("200001", competencia, false, "010101", "1000", "100", "45.005", "6.5",
                        "30")
            .Dados.Base;
    };
    // 1000 - 100 - 45.005 - 6.5 - 30 = 818.495, which comes out as 818.49.
    EXPECT_EQ(base(Dia(2026, 7, 1)), M("818.49"));
    // PIS and COFINS are no longer taken off: 1000 - 100 - 45.005 = 854.995, which comes out as
    // 854.99.
    EXPECT_EQ(base(Dia(2027, 7, 1)), M("854.99"));
    // The ISS is not taken off either; only the discount remains.
    EXPECT_EQ(base(Dia(2033, 7, 1)), M("900"));
    // Discount 60 plus ISS 45 is 105, more than the services of 100. The message has no "recusa: "
    // prefix because it comes from the tax rules.
    EXPECT_EQ(
        Falha([&] { Calcular("200001", Dia(2026, 7, 1), false, "010101", "100", "60", "45"); }),
        QStringLiteral("As exclusoes excedem o valor dos servicos."));
    EXPECT_EQ(Falha([&] { Calcular("200001", Dia(2026, 7, 1), false, "010101", "100", "-1"); }),
              QStringLiteral("Valores da base RTC nao podem ser negativos."));
}

// The two ISS amounts differ, 50 and 20, so the result shows which column was used.
TEST_F(RTCDoRPS, TheISSTheBaseExcludesByRegime) {
    const int rps = banco_.NovoRPS();
    banco_.Exec(
        "update TB_RPS set VLR_ISS = 50, RETISSQN_VLIMPOSTO = 20, RETISSQN_ORIGEM = :O "
        "where ID_RPS = :ID",
        {1, rps});
    // Sets the regime of company 1 and the origin before each reading, so the cases do not depend
    // on one another.
    const auto iss = [&](const char* regime, int retido) {
        banco_.Exec(
            "update or insert into TBEMPRESA (EMP_IDEMPRESA, EMP_REGIMETRIBUTARIO) "
            "values (1, :R) matching (EMP_IDEMPRESA)",
            {QString::fromLatin1(regime)});
        banco_.Exec("update TB_RPS set RETISSQN_ORIGEM = :O where ID_RPS = :ID", {retido, rps});
        platform::db::Query q(conexao_);
        q.Open("select * from TB_RPS where ID_RPS = :ID", {rps});
        // The row is read through q, still open on the same connection, so the regime query inside
        // must leave that connection open.
        const Currency v = ValorISSParaBaseRTC(conexao_, TLinhaConsultaRPS(q));
        q.Close();
        return v;
    };
    // Regime "M" excludes nothing, even with the ISS withheld.
    EXPECT_EQ(iss("M", 1), M("0"));
    // Regime "S" excludes the withheld amount, and in the next case nothing when none is withheld.
    EXPECT_EQ(iss("S", 1), M("20"));
    EXPECT_EQ(iss("S", 0), M("0"));
    // Regimes "N" and "E" exclude the whole VLR_ISS, withheld or not.
    EXPECT_EQ(iss("N", 1), M("50"));
    EXPECT_EQ(iss("E", 0), M("50"));
}

TEST_F(RTCDoRPS, TheEditedRowGetsExactlyTheSixteenColumns) {
    const int rps = banco_.NovoRPS();
    platform::db::CachedTable t("TB_RPS", {"ID_RPS"});
    t.Load(conexao_, "select * from TB_RPS where ID_RPS = :ID", {rps});
    const TResultadoCalculoRTC r = Calcular("200001", Dia(2026, 7, 1));
    GravarDadosRTC(t, 0, r.Dados);
    // Checks both directions: a column outside the list must be unchanged, and each listed one
    // must differ from its loaded value. That includes those computed as zero, such as the
    // municipal IBS, so a new RPS must not already hold these results.
    for (const QString& coluna : t.Fields()) {
        const bool rtc = ColunasRTC().contains(coluna);
        EXPECT_EQ(!platform::db::SameStoredValue(t.OldValue(0, coluna), t.Value(0, coluna)), rtc)
            << qPrintable(coluna);
    }
    EXPECT_EQ(ColunasRTC().size(), 16);
    EXPECT_EQ(t.Value(0, "NFSE_VL_CBS").value<Currency>(), M("3.6"));
    EXPECT_EQ(t.Value(0, "NFSE_CINDOP").toString(), QStringLiteral("030102"));
    EXPECT_EQ(t.Value(0, "NFSE_VL_BC_IBSCBS").value<Currency>(), M("1000"));
    // The row is only marked as modified; the table is not saved here.
    EXPECT_EQ(t.State(0), platform::db::RowState::Modified);
}

TEST_F(RTCDoRPS, AFreshCopyIsRecalculatedInTheCallersTransaction) {
    const int copia = banco_.NovoRPS();
    // The classification has spaces around it and the recipient indicator is null, so the copy
    // also covers values that need normalizing.
    banco_.Exec(
        "update TB_RPS set DTHR_COMPETENCIA = '2026-07-01', NFSE_CCLASSTRIB = ' 200001 ', "
        "NFSE_IND_DEST = null, NFSE_COD_TRIB_NACIONAL = '010101', VLR_ISS = 45.005, "
        "VLR_DESCONTO_INCONDICIONADO = 100, NFSE_PIS_PROPRIO = 6.5, "
        "NFSE_COFINS_PROPRIO = 30, NFSE_COMEX_EXPORTACAO = 'N' where ID_RPS = :ID",
        {copia});
    banco_.Exec(
        "insert into TB_RPS_ITENS (ID_RPS, ID_RPS_ITENS, VALOR_SERVICO) values (:ID, 1, "
        "600)",
        {copia});
    banco_.Exec(
        "insert into TB_RPS_ITENS (ID_RPS, ID_RPS_ITENS, VALOR_SERVICO) values (:ID, 2, "
        "400)",
        {copia});
    // A null item must not turn the sum into null: 600 + 400 still gives 1000.
    banco_.Exec(
        "insert into TB_RPS_ITENS (ID_RPS, ID_RPS_ITENS, VALOR_SERVICO) values (:ID, 3, "
        "null)",
        {copia});
    conexao_.StartTransaction();
    RecalcularRTCDaCopia(conexao_, copia);
    // The caller's transaction must survive the recalculation, which may neither end it nor close
    // the connection; the commit below depends on that.
    ASSERT_TRUE(conexao_.InTransaction());
    conexao_.Commit();
    // The same amounts as in the test by year, now read from the row and its items: 818.495 comes
    // out as 818.49.
    EXPECT_EQ(banco_.Scalar("select NFSE_VL_BC_IBSCBS from TB_RPS where ID_RPS = :ID", {copia})
                  .value<Currency>(),
              M("818.49"));
    EXPECT_EQ(
        banco_.Scalar("select NFSE_CST_IBSCBS from TB_RPS where ID_RPS = :ID", {copia}).toString(),
        QStringLiteral("200"));
    // 818.49 at 0.9% is 7.36641, and the 60% reduction leaves 2.946564, stored as 2.95.
    EXPECT_EQ(banco_.Scalar("select NFSE_VL_CBS from TB_RPS where ID_RPS = :ID", {copia})
                  .value<Currency>(),
              M("2.95"));
}

TEST_F(RTCDoRPS, ACopyFrom2025OrWithoutItsRuleKeepsItsColumns) {
    const int copia = banco_.NovoRPS();
    // One minute before 2026, with a classification that has no rule: the copy passes only if the
    // date is checked before the rule is looked up.
    banco_.Exec(
        "update TB_RPS set DTHR_COMPETENCIA = '2025-12-31 23:59:00', NFSE_CCLASSTRIB = "
        "'999999', NFSE_VL_CBS = 7.77, NFSE_CST_IBSCBS = 'XYZ' where ID_RPS = :ID",
        {copia});
    conexao_.StartTransaction();
    EXPECT_EQ(Falha([&] { RecalcularRTCDaCopia(conexao_, copia); }), QString());
    conexao_.Rollback();
    EXPECT_EQ(banco_.Scalar("select NFSE_VL_CBS from TB_RPS where ID_RPS = :ID", {copia})
                  .value<Currency>(),
              M("7.77"));

    // The same row moved into 2026 now reaches the lookup and is refused for its classification.
    banco_.Exec("update TB_RPS set DTHR_COMPETENCIA = '2026-02-01' where ID_RPS = :ID", {copia});
    conexao_.StartTransaction();
    EXPECT_EQ(Falha([&] { RecalcularRTCDaCopia(conexao_, copia); }),
              QStringLiteral(
                  "recusa: Regra RTC vigente ou classificacao compativel ausente para 999999."));
    conexao_.Rollback();
    EXPECT_EQ(
        banco_.Scalar("select NFSE_CST_IBSCBS from TB_RPS where ID_RPS = :ID", {copia}).toString(),
        QStringLiteral("XYZ"));

    conexao_.StartTransaction();
    // No row has this ID, so the first read raises the refusal, before any calculation.
    EXPECT_EQ(Falha([&] { RecalcularRTCDaCopia(conexao_, copia + 99); }),
              QString::fromUtf8("recusa: A cópia do RPS não está disponível para calcular a RTC."));
    conexao_.Rollback();
}

// Outer spaces are removed from each text, a null complement becomes an empty text, and the
// municipality code is kept as a number. The whole structure is compared, so a field read from the
// wrong column shows up too.
TEST_F(RTCDoRPS, TheRecipientReadTrimmed) {
    const int rps = banco_.NovoRPS();
    banco_.Exec(
        "update TB_RPS set DEST_CNPJCPF = ' 11222333000181 ', DEST_NOME = ' ANA ', "
        "DEST_ENDERECO = 'RUA A ', DEST_NUMERO = ' 1', DEST_COMPLEMENTO = null, "
        "DEST_BAIRRO = 'CENTRO', DEST_CEP = '01001000', DEST_CIDADE = 'SAO PAULO', "
        "DEST_UF = 'SP', DEST_COD_MUNICIPIO = 3550308, DEST_TELEFONE = ' 11 ', "
        "DEST_EMAIL = 'a@b.com ' where ID_RPS = :ID",
        {rps});
    platform::db::Query q(conexao_);
    q.Open("select * from TB_RPS where ID_RPS = :ID", {rps});
    const TDadosDestinatarioRTC d = LerDestinatarioRTC(TLinhaConsultaRPS(q));
    EXPECT_EQ(d, (TDadosDestinatarioRTC{"11222333000181", "ANA", "RUA A", "1", "", "CENTRO",
                                        "01001000", "SAO PAULO", "SP", 3550308, "11", "a@b.com"}));
}

}  // namespace
}  // namespace nfse
