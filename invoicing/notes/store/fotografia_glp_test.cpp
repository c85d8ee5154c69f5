// The monophasic LPG snapshot on a real database: written once per line at the save, from the
// rule in force on the date of issue, with the taxable unit and quantity of the line.
#include "invoicing/notes/store/fotografia_glp.h"

#include <gtest/gtest.h>

#include <functional>

#include "invoicing/notes/store/rascunho_nfsaida.h"
#include "invoicing/notes/store/repositorio_nfsaida.h"
#include "invoicing/notes/testing/banco_notas_teste.h"
#include "platform/db/memory_table.h"
#include "platform/db/query.h"

namespace invoicing {
namespace {

using platform::db::MemoryTable;

// The parse result is dereferenced directly, so pass only literals that parse, written with a
// decimal point.
Currency C(const char* v) {
    return *Currency::Parse(QString::fromLatin1(v));
}

// One database serves the whole suite, and SetUp puts the note and the LPG rule back before each
// test. Rules changed or added by one test are therefore gone in the next.
class FotografiaGLP : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        banco_ = std::make_unique<teste::BancoNotas>();
        // Inserted once for the suite, because SetUp does not delete products.
        banco_->Exec(
            "insert into TBPRODUTO (PROD_IDPRODUTO, PROD_DESCRICAO, PROD_IDUNIDADE) "
            "values (31, 'GAS P13', 'UN')");
    }
    static void TearDownTestSuite() { banco_.reset(); }
    // The LPG rule of 2026 (IBS 0.1% + 0%, CBS 0.9%, taxable unit KG) and note 10 of 2 March
    // 2026 with one LPG line: 2 cylinders of 13 KG for 200.00.
    void SetUp() override {
        auto& b = *banco_;
        b.Exec("delete from TBNFSAIDA");
        b.Exec("delete from TB_RTC_REGRA");
        b.Exec(
            "insert into TB_RTC_REGRA (CCLASSTRIB, DESCRICAO, DT_INI_VIGENCIA, CST_IBSCBS, "
            "ALIQ_IBSUF, ALIQ_IBSMUN, ALIQ_CBS, IND_MONOFASICO) values ('620001', 'GLP', "
            "'2026-01-01', '620', 0.1, 0, 0.9, 'S')");
        // Class and start date must equal those of the rule above, since the calculation joins on
        // both. The ad rem amounts are left out, which gives the null that the first test shows as
        // "-".
        b.Exec(
            "insert into TB_RTC_MONO_REGRA (CCLASSTRIB, DT_INI_VIGENCIA, COD_ANP, "
            "UNIDADE_TRIBUTAVEL) values ('620001', '2026-01-01', 210203001, 'KG')");
        // Series 1 and number 10 are the key every draft in these tests opens. The issue time of
        // 09:00 plays no part, as the calculation uses the date only.
        b.Exec(
            "insert into TBNFSAIDA (NFS_SERIE, NFS_IDNFSAIDA, NFS_SITUACAO, NFS_TIPO, "
            "NFS_FINALIDADE, NFS_IDTIPODOCUMENTO, NFS_DTEMISSAO, NFS_NFE_CNF, "
            "NFS_GERA_FINANCEIRO) values (1, 10, 'A', 'S', 'N', '55', '2026-03-02 09:00:00', 1, "
            "'N')");
    }
    // A new LPG line 1 saved with the note through the editor's save.
    static QString GravarLinha(const char* unidadeTributavel, const char* fator) {
        const QString def = banco_->Definicao();
        // Both drafts load the same stored note. Only `atual` is changed, while `original` keeps
        // the state from before the edit, and the save receives the two.
        TRascunhoNFSaidaFireDAC original(1, 10, def), atual(1, 10, def);
        // Leaves a new row open for the values below. Note 10 has no lines yet, so the row gets
        // number 1.
        atual.IniciarItem(5656);
        const auto v = [&](const char* campo, const QVariant& valor) {
            atual.FItens.SetValue(QString::fromLatin1(campo), valor);
        };
        v("NFSI_IDPRODUTO", 31);
        v("NFSI_IDUNIDADE", "UN");
        v("NFSI_QUANTIDADE", QVariant::fromValue(C("2")));
        v("NFSI_VLRUNITARIO", QVariant::fromValue(C("100")));
        v("NFSI_VLRTOTAL", QVariant::fromValue(C("200")));
        v("NFSI_COMB_CODANP", 210203001);
        v("CCLASSTRIB", "620001");
        v("NFSI_TRIB_UNID", QString::fromLatin1(unidadeTributavel));
        v("NFSI_TRIB_QT", QVariant::fromValue(C(fator)));
        atual.FItens.Post();
        // Gives the refusal's message, or an empty string when the save succeeds.
        return teste::Erro([&] { TRepositorioGravacaoNFSaida(original, atual, def).Gravar(); });
    }
    static QVariant Valor(const char* sql) { return banco_->Scalar(QString::fromLatin1(sql)); }
    inline static std::unique_ptr<teste::BancoNotas> banco_;
};

TEST_F(FotografiaGLP, TheSaveWritesOneSnapshotPerLineAndKeepsIt) {
    ASSERT_EQ(GravarLinha("KG", "13"), QString());
    // The columns are joined into one text so that a single comparison covers the whole row. The
    // tax follows from the base: 200 at 0.1% is 0.20 of IBS and 200 at 0.9% is 1.80 of CBS.
    EXPECT_EQ(Valor("select ANO || '|' || BASE || '|' || QUANTIDADE || '|' || UNIDADE || '|' || "
                    "ALIQ_UF || '|' || ALIQ_MUN || '|' || ALIQ_CBS || '|' || coalesce(ADREM_IBS, "
                    "'-') || '|' || VALOR_IBS || '|' || VALOR_CBS from TBNF_RTC_MONO_PRO")
                  .toString(),
              "2026|200.0000|26.0000|KG|0.1000|0.0000|0.9000|-|0.2000|1.8000")
        << "13 KG x 2 cylinders, the rule's rates, no ad rem amount in 2026";
    // Saved again after the rule changed: the line keeps its first snapshot.
    banco_->Exec("update TB_RTC_REGRA set ALIQ_CBS = 5");
    const QString def = banco_->Definicao();
    // Loaded afresh, so the drafts now contain the line stored by the first save.
    TRascunhoNFSaidaFireDAC original(1, 10, def), atual(1, 10, def);
    ASSERT_TRUE(atual.FItens.First());
    atual.FItens.Edit();
    atual.FItens.SetValue("NFSI_OBSERVACAO", "OUTRA");
    atual.FItens.Post();
    EXPECT_EQ(teste::Erro([&] { TRepositorioGravacaoNFSaida(original, atual, def).Gravar(); }),
              QString());
    // At the new rate of 5% a recalculation would give 10.0000, so 1.8000 shows the first snapshot
    // was kept and the count shows no second one was added.
    EXPECT_EQ(Valor("select count(*) || '|' || max(VALOR_CBS) from TBNF_RTC_MONO_PRO").toString(),
              "1|1.8000");
}

// With an empty taxable unit the calculation falls back to the commercial unit "UN", which is not
// the rule's "KG".
TEST_F(FotografiaGLP, AnotherUnitThanTheRuleRefusesTheSave) {
    EXPECT_EQ(
        GravarLinha("", "0"),
        QString::fromUtf8("Unidade tributável do GLP (UN) difere da configurada na regra (KG)."));
    EXPECT_EQ(Valor("select count(*) from TBNFSAIDAITEM").toInt(), 0) << "nothing was stored";
}

// Runs the preview on a row held in memory, one case after another, without saving a line.
TEST_F(FotografiaGLP, TheRuleInForceAndTheLinesUnit) {
    platform::db::Connection c(banco_->Params());
    // A line as the item editor holds it.
    MemoryTable linha;
    {
        platform::db::Query q(c);
        // The false condition returns no rows but all the columns, so the memory table gets the
        // fields of the real one.
        q.Open("select * from TBNFSAIDAITEM where 1 = 0");
        linha.CopyFrom(q);
    }
    // Returns "unit|quantity" on success and the refusal's text otherwise, so each case needs one
    // expected string. The base is not part of the result.
    const auto prever = [&](const char* unidade, const char* trib, const char* fator,
                            const QDate& data, const char* regra) {
        // Repeated for every case; otherwise a rule altered by one case, such as a null unit,
        // would still apply to the next.
        SetUp();
        if (*regra)
            banco_->Exec(QString::fromLatin1(regra));
        linha.Close();
        linha.Open();
        // The row is never posted: the preview reads the values while the row is still being
        // entered.
        linha.Append();
        linha.SetValue("NFSI_IDUNIDADE", QString::fromLatin1(unidade));
        linha.SetValue("NFSI_TRIB_UNID", QString::fromLatin1(trib));
        linha.SetValue("NFSI_TRIB_QT", QVariant::fromValue(C(fator)));
        linha.SetValue("NFSI_QUANTIDADE", QVariant::fromValue(C("2")));
        linha.SetValue("NFSI_VLRTOTAL", QVariant::fromValue(C("200")));
        QString u;
        TMonoProprioGLP d;
        const QString erro = teste::Erro([&] { PreverFotografiaGLP(c, linha, u, d, data); });
        return erro.isEmpty() ? u + "|" + d.Quantidade.ToString() : erro;
    };
    const QDate dia(2026, 3, 2);
    struct Caso {
        const char* nome;
        const char* unidade;
        const char* trib;
        const char* fator;
        QDate data;
        const char* regra;
        QString esperado;
    };
    // The rule that ended on 1 March is refused on 2 March because its last day is inclusive. In
    // the "kg" case the factor 0 leaves 2,00 instead of multiplying it to zero, and the line's
    // lower case survives.
    const Caso casos[] = {
        {"13 x 2 gives 26", "UN", "KG", "13", dia, "", "KG|26,00"},
        {"no factor: the quantity", "kg", "", "0", dia, "", "kg|2,00"},
        {"KG against UN", "UN", "", "0", dia, "",
         QString::fromUtf8("Unidade tributável do GLP (UN) difere da configurada na regra (KG).")},
        {"a rule that ended yesterday", "UN", "KG", "13", dia,
         "update TB_RTC_REGRA set DT_FIM_VIGENCIA = '2026-03-01'",
         QString::fromUtf8(
             "Configure a regra monofásica vigente do GLP e a unidade para o código ANP.")},
        {"a rule without the taxable unit", "UN", "KG", "13", dia,
         "update TB_RTC_MONO_REGRA set UNIDADE_TRIBUTAVEL = null",
         QString::fromUtf8(
             "Configure a regra monofásica vigente do GLP e a unidade para o código ANP.")},
        {"the CBS rate pending", "UN", "KG", "13", dia,
         "update TB_RTC_REGRA set CBS_PENDENTE = 'S'",
         QString::fromUtf8("A alíquota da CBS está pendente na regra monofásica do GLP.")},
        {"no date of issue", "UN", "KG", "13", QDate(), "",
         QString::fromUtf8("Informe a data de emissão para calcular o GLP.")},
    };
    for (const Caso& k : casos)
        EXPECT_EQ(prever(k.unidade, k.trib, k.fator, k.data, k.regra), k.esperado) << k.nome;
}

// An LPG line taxed earlier (620006): a new line stores its withheld tax; a later change
// replaces it only when the user confirmed the withholding.
TEST_F(FotografiaGLP, TheWithheldTaxIsStoredOnceAndReplacedOnlyWhenConfirmed) {
    // Classification 620006 is outside the filter of the own-tax snapshot, so this test concerns
    // only the withheld tax table.
    banco_->Exec(
        "insert into TB_RTC_REGRA (CCLASSTRIB, DESCRICAO, DT_INI_VIGENCIA, CST_IBSCBS, "
        "IND_MONOFASICO) values ('620006', 'GLP RETIDO', '2026-01-01', '620', 'S')");
    const QString def = banco_->Definicao();
    // Opens new drafts on each call, so a confirmation registered in one save does not carry over
    // to the next.
    const auto gravar = [&](const std::function<void(TRascunhoNFSaidaFireDAC&)>& mudar) {
        TRascunhoNFSaidaFireDAC original(1, 10, def), atual(1, 10, def);
        mudar(atual);
        return teste::Erro([&] { TRepositorioGravacaoNFSaida(original, atual, def).Gravar(); });
    };
    // Expects the row to be open already, by IniciarItem or Edit, and closes it with Post.
    const auto retido = [](TRascunhoNFSaidaFireDAC& r, const char* ibs, const char* cbs) {
        r.FItens.SetValue("RTC_MONO_IBS_RET", QVariant::fromValue(C(ibs)));
        r.FItens.SetValue("RTC_MONO_CBS_RET", QVariant::fromValue(C(cbs)));
        r.FItens.Post();
    };
    ASSERT_EQ(gravar([&](TRascunhoNFSaidaFireDAC& r) {
                  r.IniciarItem(5656);
                  r.FItens.SetValue("NFSI_IDPRODUTO", 31);
                  r.FItens.SetValue("NFSI_IDUNIDADE", "UN");
                  r.FItens.SetValue("NFSI_COMB_CODANP", 210203001);
                  r.FItens.SetValue("CCLASSTRIB", "620006");
                  retido(r, "1.5", "2.5");
              }),
              QString());
    // Reads without a filter, which works because the test stores a single line.
    const auto guardado = [] {
        return Valor("select VL_IBS_RET || '/' || VL_CBS_RET from TBNF_RTC_MONO_RET").toString();
    };
    EXPECT_EQ(guardado(), "1.5000/2.5000");
    ASSERT_EQ(gravar([&](TRascunhoNFSaidaFireDAC& r) {
                  r.FItens.First();
                  r.FItens.Edit();
                  retido(r, "3", "4");
              }),
              QString());
    EXPECT_EQ(guardado(), "1.5000/2.5000") << "an unconfirmed change keeps the stored row";
    // The line itself did take the new value, so the kept 1.5 above does not come from a lost
    // edit.
    EXPECT_EQ(Valor("select RTC_MONO_IBS_RET from TBNFSAIDAITEM").value<Currency>(), C("3"));
    ASSERT_EQ(gravar([&](TRascunhoNFSaidaFireDAC& r) {
                  r.RegistrarConfirmacaoRetencao(1, true);
                  r.FItens.First();
                  r.FItens.Edit();
                  retido(r, "5", "6");
              }),
              QString());
    EXPECT_EQ(guardado(), "5.0000/6.0000");
}

}  // namespace
}  // namespace invoicing
