/*
 * These tests run the preview and the snapshot readers against a test database that is seeded once
 * for the suite. The same item gives a base of 999 when its stored snapshot is reused and 1000
 * when the procedure computes it, so the base alone shows which path ran. Item() builds an input
 * that matches the stored line, and the tests change one field at a time to push it off the
 * snapshot. The later tests cover reuse of one connection, the editor row and the monophasic
 * tables.
 */
#include "invoicing/rules/store/previa_rtc_item.h"

#include <gtest/gtest.h>

#include <functional>

#include "framework/testing/banco_sessao_teste.h"
#include "framework/testing/banco_suite_teste.h"
#include "invoicing/rules/store/leitura_rtc_nfsaida.h"
#include "platform/db/connection.h"
#include "platform/db/errors.h"
#include "platform/db/memory_table.h"
#include "platform/db/query.h"

namespace invoicing {
namespace {

// Amounts are written as text so that decimals such as 0.99 do not pass through a double. The
// result of Parse is dereferenced unchecked, so the text must be a valid amount.
Currency M(const char* texto) {
    return *Currency::Parse(QString::fromLatin1(texto));
}

// The same day as the issue date of note 7 below, which the snapshot comparison depends on.
const QDate kEmissao(2026, 3, 10);

class PreviaRTCItem : public framework::teste::TesteComBanco<framework::teste::BancoSessao> {
protected:
    static void SetUpTestSuite() {
        // The base setup comes first because banco_ is used straight after it.
        TesteComBanco::SetUpTestSuite();
        // Rules for both codes are cleared so that 000001 ends up with just the rule inserted next
        // and 999999 with none, which the missing-rule test needs.
        banco_->Exec("delete from TB_RTC_REGRA where CCLASSTRIB in ('000001', '999999')");
        // The rates are percentages: on a base of 1000 they give 1000 x 0.1% = 1 of state IBS and
        // 1000 x 0.9% = 9 of CBS.
        banco_->Exec(
            "insert into TB_RTC_REGRA (CCLASSTRIB, DESCRICAO, DT_INI_VIGENCIA, CST_IBSCBS, "
            "ALIQ_IBSUF, ALIQ_IBSMUN, ALIQ_CBS) values ('000001', 'REGRA', '2026-01-01', '000', "
            "0.1, 0, 0.9)");
        // Note 7 of series 1 issued on the emission day, its line 1 with a stored snapshot
        // whose amounts differ from what the rule gives (so that reuse shows).
        banco_->Exec(
            "insert into TBNFSAIDA (NFS_IDNFSAIDA, NFS_SERIE, NFS_DTEMISSAO) values (7, '1', "
            "'2026-03-10 15:30')");
        // P_RED_IBSUF is 0 rather than null, and that is what marks the line as having a snapshot.
        banco_->Exec(
            "insert into TBNFSAIDAITEM (NFSI_IDNFSAIDA, NFSI_SERIE, NFSI_IDNFSAIDAITEM, "
            "NFSI_IDPRODUTO, NFSI_QUANTIDADE, NFSI_VLRUNITARIO, NFSI_VLRTOTAL, CCLASSTRIB, "
            "VL_BC_IBSCBS, ALIQ_IBSUF, VL_IBSUF, ALIQ_IBSMUN, VL_IBSMUN, ALIQ_CBS, VL_CBS, "
            "P_RED_IBSUF) values (7, '1', 1, 5, 2, 500, 1000, '000001', 999, 0.1, 0.99, 0, 0, "
            "0.9, 8.99, 0)");
    }

    static TItemPreviaRTC Item() {
        TItemPreviaRTC i;
        i.NFSI_SERIE = 1;
        i.NFSI_IDNFSAIDA = 7;
        i.NFSI_IDNFSAIDAITEM = 1;
        i.NFSI_IDPRODUTO = 5;
        i.CCLASSTRIB = "000001";
        i.NFSI_QUANTIDADE = M("2");
        i.NFSI_VLRUNITARIO = M("500");
        i.NFSI_VLRTOTAL = M("1000");
        i.NFSI_COMB_CODANP = std::optional<qint64>();
        return i;
    }

    // Returns the message of the DbError that f raises, or an empty string if it raises nothing.
    // Exceptions of other types pass through and fail the test.
    static QString Erro(const std::function<void()>& f) {
        try {
            f();
        } catch (const platform::db::DbError& e) {
            return e.Mensagem();
        }
        return QString();
    }
};

TEST_F(PreviaRTCItem, StoredSnapshotReusedOnTheSameDayOnly) {
    TValoresRTCItem v;
    CalcularPreviaRTCItem(Item(), v, kEmissao);
    EXPECT_EQ(v.Base, M("999"));
    EXPECT_EQ(v.VlIbsUf, M("0.99"));
    EXPECT_EQ(v.VlCbs, M("8.99"));
    EXPECT_EQ(v.AliqCbs, M("0.9"));

    // Another day, a changed value, a line not yet stored: computed by the procedure.
    CalcularPreviaRTCItem(Item(), v, kEmissao.addDays(1));
    // The item is unchanged, but the day no longer matches the note's, so the rule is applied to
    // 1000 and gives 1 and 9 instead of the stored 0.99 and 8.99.
    EXPECT_EQ(v.Base, M("1000"));
    EXPECT_EQ(v.VlIbsUf, M("1"));
    EXPECT_EQ(v.VlCbs, M("9"));
    TItemPreviaRTC frete = Item();
    frete.NFSI_FRETE = M("10");
    CalcularPreviaRTCItem(frete, v, kEmissao);
    // The freight enters the base: 1000 + 10 = 1010.
    EXPECT_EQ(v.Base, M("1010"));
    TItemPreviaRTC anp = Item();
    // The stored code is null, so an item with a code differs from it. The base returns to 1000
    // because this copy has no freight.
    anp.NFSI_COMB_CODANP = std::optional<qint64>(210203001);
    CalcularPreviaRTCItem(anp, v, kEmissao);
    EXPECT_EQ(v.Base, M("1000"));
    TItemPreviaRTC novo = Item();
    // With note number 0, Calcular does not look for a snapshot at all.
    novo.NFSI_IDNFSAIDA = 0;
    CalcularPreviaRTCItem(novo, v, kEmissao);
    EXPECT_EQ(v.Base, M("1000"));
}

TEST_F(PreviaRTCItem, MessagesOfTheMissingDateClassificationAndRule) {
    TValoresRTCItem v;
    // The date is checked before everything else, so an item with a matching snapshot still gets
    // this error.
    EXPECT_EQ(Erro([&] { CalcularPreviaRTCItem(Item(), v, QDate()); }),
              "Informe a data de emissão antes de calcular a RTC.");
    TItemPreviaRTC semClasse = Item();
    // Without a stored note the snapshot is skipped and the classification check is reached; the
    // two spaces count as empty.
    semClasse.NFSI_IDNFSAIDA = 0;
    semClasse.CCLASSTRIB = "  ";
    EXPECT_EQ(Erro([&] { CalcularPreviaRTCItem(semClasse, v, kEmissao); }),
              "O item do produto 5 está sem classificação tributária (cClassTrib).\n\nEm "
              "Cadastros > Produtos > Produtos, edite o produto. Na aba ICMS, preencha Class. "
              "Tributária com o código aplicável e salve. Depois, confira e atualize o mesmo "
              "campo na aba Reforma Tributária do item da nota.");
    TItemPreviaRTC semRegra = Item();
    // The item still points to the stored note, but its code differs from the stored 000001. The
    // snapshot is refused and the procedure then finds no rule for 999999.
    semRegra.CCLASSTRIB = "999999";
    EXPECT_EQ(Erro([&] { CalcularPreviaRTCItem(semRegra, v, kEmissao); }),
              "Não há regra vigente para o cClassTrib 999999 na data de emissão 10/03/2026.\n\n"
              "Em Cadastros > Fiscal > Nota Fiscal > Regras da Reforma Tributária, localize a "
              "classificação e cadastre a regra aplicável ou corrija sua vigência. O período deve "
              "incluir a data de emissão. Salve a regra e tente novamente.");
}

// The note totals run one preview per line on one connection; the statements are prepared
// once and keep working after an error.
TEST_F(PreviaRTCItem, OneConnectionForManyLines) {
    // Declared before previa so that it is destroyed after it; the preview's destructor still uses
    // the connection.
    platform::db::Connection conexao(framework::kDefinicaoConexao);
    TPreviaRTCItem previa(conexao);
    TValoresRTCItem v;
    TItemPreviaRTC semRegra = Item();
    semRegra.CCLASSTRIB = "999999";
    // The failure comes first on purpose: the loop below then runs the same prepared statement
    // again after its error.
    EXPECT_THROW(previa.Calcular(semRegra, v, kEmissao), platform::db::DbError);
    for (int i = 1; i <= 3; ++i) {
        TItemPreviaRTC item = Item();
        item.NFSI_IDNFSAIDA = 0;
        // Quantity and unit price stay at 2 and 500 while the total goes 100, 200, 300. The base
        // follows the total, and a parameter left over from the previous pass would show up here.
        item.NFSI_VLRTOTAL = Currency::FromInt(100 * i);
        previa.Calcular(item, v, kEmissao);
        EXPECT_EQ(v.Base, Currency::FromInt(100 * i));
    }
    // The snapshot query was first used by the item without a rule, where it did not match. Here
    // it runs again on the same object and finds the stored 999.
    previa.Calcular(Item(), v, kEmissao);
    EXPECT_EQ(v.Base, M("999"));
}

// The editor's item row: its stored line is recognised through its series, note and line; the
// values go back into the row's seven IBS/CBS fields.
TEST_F(PreviaRTCItem, TheItemRowReadAndWrittenBack) {
    using platform::db::FieldType;
    platform::db::MemoryTable t;
    // Freight, insurance and several other amounts are left out on purpose, to show that the
    // reader copes with columns the table does not have.
    const std::pair<const char*, FieldType> campos[] = {
        {"NFSI_SERIE", FieldType::Integer},         {"NFSI_IDNFSAIDA", FieldType::Integer},
        {"NFSI_IDNFSAIDAITEM", FieldType::Integer}, {"NFSI_IDPRODUTO", FieldType::Integer},
        {"CCLASSTRIB", FieldType::VarChar},         {"NFSI_QUANTIDADE", FieldType::Numeric},
        {"NFSI_VLRUNITARIO", FieldType::Numeric},   {"NFSI_VLRTOTAL", FieldType::Numeric},
        {"NFSI_COMB_CODANP", FieldType::BigInt},    {"VL_BC_IBSCBS", FieldType::Numeric},
        {"ALIQ_IBSUF", FieldType::Numeric},         {"VL_IBSUF", FieldType::Numeric},
        {"ALIQ_IBSMUN", FieldType::Numeric},        {"VL_IBSMUN", FieldType::Numeric},
        {"ALIQ_CBS", FieldType::Numeric},           {"VL_CBS", FieldType::Numeric},
    };
    for (const auto& [nome, tipo] : campos) {
        platform::db::MemoryField f;
        f.name = QString::fromLatin1(nome);
        f.type = tipo;
        t.AddField(f);
    }
    t.Open();
    // Nine values for the first nine columns, ending with a null fuel code. The seven IBS/CBS
    // columns get no value until GravarValoresRTCNoItem fills them.
    t.Append({1, 7, 1, 5, "000001", QVariant::fromValue(M("2")), QVariant::fromValue(M("500")),
              QVariant::fromValue(M("1000")), QVariant()});
    const TItemPreviaRTC lido = LerItemPreviaRTC(t);
    EXPECT_EQ(lido.NFSI_SERIE, 1);
    ASSERT_TRUE(lido.NFSI_COMB_CODANP.has_value()) << "the row has the fuel field";
    EXPECT_FALSE(lido.NFSI_COMB_CODANP->has_value());
    EXPECT_FALSE(lido.NFSI_FRETE != Currency()) << "a column the row lacks reads 0";

    platform::db::Connection conexao(framework::kDefinicaoConexao);
    TValoresRTCItem v;
    CalcularPreviaRTCItem(conexao, t, v, kEmissao);
    EXPECT_EQ(v.Base, M("999")) << "the stored snapshot";
    // A null series is read as -1, which FotografiaVigente refuses although the note and line
    // numbers are still set.
    t.SetValue("NFSI_SERIE", QVariant());
    CalcularPreviaRTCItem(conexao, t, v, kEmissao);
    EXPECT_EQ(v.Base, M("1000")) << "no series: computed";
    GravarValoresRTCNoItem(t, v);
    EXPECT_EQ(t.Value("VL_BC_IBSCBS").value<Currency>(), M("1000"));
    EXPECT_EQ(t.Value("VL_CBS").value<Currency>(), M("9"));
    EXPECT_EQ(t.Value("ALIQ_IBSUF").value<Currency>(), M("0.1"));
}

// The monophasic snapshots and the lines the emission reads.
TEST_F(PreviaRTCItem, MonophasicSnapshotsOfALine) {
    // The nulls are in ALIQ_CBS and ADREM_IBS, so IBS has only percentage rates and CBS only a
    // rate per unit: 1000 x 0.1% = 1 and 13 x 0.5 = 6.5. The spaces around KG exercise the
    // trimming.
    banco_->Exec(
        "insert into TBNF_RTC_MONO_PRO (SERIE, NOTA, ITEM, ANO, BASE, QUANTIDADE, UNIDADE, "
        "ALIQ_UF, ALIQ_MUN, ALIQ_CBS, ADREM_IBS, ADREM_CBS, VALOR_IBS, VALOR_CBS) values (1, 7, 1, "
        "2027, 1000, 13, ' KG ', 0.1, 0, null, null, 0.5, 1, 6.5)");
    banco_->Exec(
        "insert into TBNF_RTC_MONO_RET (SERIE, NOTA, ITEM, VL_IBS_RET, VL_CBS_RET) "
        "values (1, 7, 1, 0.3, 0.7)");
    platform::db::Connection c(framework::kDefinicaoConexao);
    const TFotografiaMonoProprioGLP f = LerFotografiaMonoProprio(c, 1, 7, 1);
    EXPECT_TRUE(f.Informada);
    EXPECT_EQ(f.Unidade, "KG");
    EXPECT_EQ(f.Dados.Ano, 2027);
    EXPECT_EQ(f.Dados.Quantidade, M("13"));
    EXPECT_TRUE(f.Dados.AliqUFInformada && f.Dados.AliqMunInformada && f.Dados.AdRemCBSInformado);
    EXPECT_FALSE(f.Dados.AliqCBSInformada || f.Dados.AdRemIBSInformado);
    EXPECT_EQ(f.ValorCBS, M("6.5"));
    EXPECT_FALSE(LerFotografiaMonoProprio(c, 1, 7, 2).Informada);
    const TMonoRetidoNF r = LerMonoRetidoNF(c, 1, 7, 1);
    EXPECT_TRUE(r.Informado);
    EXPECT_EQ(r.ValorCBS, M("0.7"));
    EXPECT_FALSE(LerMonoRetidoNF(c, 2, 7, 1).Informado);
    // Product 5 is the one on the stored line, and without this row the inner join would return
    // nothing. Its code differs from the line's 000001, which proves that the cursor reports the
    // product's classification.
    banco_->Exec(
        "insert into TBPRODUTO (PROD_IDPRODUTO, PROD_DESCRICAO, CCLASSTRIB) values (5, "
        "'GLP', '620001')");
    auto itens = AbrirItensRTC(c, 1, 7);
    ASSERT_FALSE(itens->Eof());
    EXPECT_EQ(itens->FieldByName("CCLASSTRIB").AsString(), "620001");
    // The note has a single line, so the cursor ends after one step.
    itens->Next();
    EXPECT_TRUE(itens->Eof());
}

}  // namespace
}  // namespace invoicing
