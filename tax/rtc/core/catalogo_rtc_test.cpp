/*
 * Tests the catalogue's validation and search, and the checks made by GravarAliquotaANP before it
 * writes. The larger tests run tables of cases: each case starts from a valid record, applies one
 * small change and compares the outcome. The rate tests use an in-memory repository that counts
 * its calls, which shows whether a refused record ever got as far as the write.
 */
#include "tax/rtc/core/catalogo_rtc.h"
#include "tax/rtc/core/aliquota_anp_rtc.h"

#include <gtest/gtest.h>

namespace tax {
namespace {

using framework::TAcaoCadastroSimples;
namespace m = mensagens_catalogo_rtc;

// The baseline passes every rule: six digits, a CST equal to the first three, a type from the list
// and reductions left at their defaults. A case that changes one field therefore fails for that
// field alone.
TClassificacaoRTC Valida() {
    TClassificacaoRTC c;
    c.Codigo = "000001";
    c.CST = "000";
    c.Descricao = "Tributacao integral";
    c.TipoAliquota = "Padrao";
    return c;
}

TEST(CatalogoRTCTest, ValidationFirstFailureWins) {
    using A = TAcaoCadastroSimples;
    TClassificacaoRTC antiga = Valida();
    antiga.TipoAliquota = "Reduzida (antiga)";
    // The change is applied to a fresh copy of the baseline, and an empty erro means the record
    // must be accepted.
    const struct {
        const char* nome;
        A acao;
        std::function<void(TClassificacaoRTC&)> mudar;
        QString erro;
    } casos[] = {
        {"valid", A::csIncluir, [](auto&) {}, {}},
        {"trimmed",
         A::csIncluir,
         [](auto& c) {
             // Both texts are trimmed before they are compared, so they become "000001" and "000"
             // and the prefix rule holds.
             c.Codigo = " 000001 ";
             c.CST = " 000";
         },
         {}},
        {"CST not the code's", A::csIncluir, [](auto& c) { c.CST = "001"; }, m::kCSTDiferente},
        {"five digits", A::csIncluir, [](auto& c) { c.Codigo = "00001"; }, m::kCodigoSeisDigitos},
        {"a letter", A::csIncluir, [](auto& c) { c.Codigo = "00000A"; }, m::kCodigoSeisDigitos},
        {"CST of two", A::csIncluir, [](auto& c) { c.CST = "00"; }, m::kCSTTresDigitos},
        {"reduction 100", A::csIncluir, [](auto& c) { c.ReducaoIBS = Currency::FromInt(100); }, {}},
        {"reduction 100.01", A::csIncluir,
         [](auto& c) { c.ReducaoCBS = *Currency::Parse("100.01"); }, m::kReducoes},
        {"negative reduction", A::csIncluir,
         [](auto& c) { c.ReducaoIBS = *Currency::Parse("-0.0001"); }, m::kReducoes},
        {"type outside the list", A::csIncluir, [](auto& c) { c.TipoAliquota = "Outra"; },
         m::kTipoForaDaLista},
        {"required together", A::csIncluir,
         [](auto& c) {
             // The blank code becomes empty after trimming, so two fields are missing and their
             // messages come joined in field order. The empty type is reported as missing, not as
             // outside the list, because required fields are checked first.
             c.Codigo = " ";
             c.TipoAliquota.clear();
         },
         QString::fromUtf8("Informe o cClassTrib.\nInforme o tipo de alíquota.")},
        {"code changed on edit", A::csEditar, [](auto& c) { c.Codigo = "000002"; },
         m::kCodigoAlterado},
        {"a delete is not checked", A::csExcluir, [](auto& c) { c.Codigo = "x"; }, {}},
    };
    for (const auto& caso : casos) {
        TClassificacaoRTC d = Valida();
        caso.mudar(d);
        // The unchanged baseline is passed as the earlier record, which is what makes the edit to
        // "000002" a change of code.
        EXPECT_EQ(ValidarClassificacaoRTC(caso.acao, Valida(), d), caso.erro) << caso.nome;
    }
    // A stored type that left the list stays valid while it is not changed.
    TClassificacaoRTC d = antiga;
    EXPECT_EQ(ValidarClassificacaoRTC(A::csEditar, antiga, d), QString());
    // Once the old type is replaced, the new one must be in the list, even on an edit.
    d.TipoAliquota = "Outra";
    EXPECT_EQ(ValidarClassificacaoRTC(A::csEditar, antiga, d), m::kTipoForaDaLista);
    // The same old type is refused on an insert, since the exception applies to edits only.
    d = antiga;
    EXPECT_EQ(ValidarClassificacaoRTC(A::csIncluir, {}, d), m::kTipoForaDaLista);
}

// Covers the three ways a text is matched: blank accepts the record, digits need the whole code or
// CST, and other text may be any part of the description. "41000" and "4100040" are one digit
// short of and one digit beyond the code, so both must fail.
TEST(CatalogoRTCTest, SearchMatchesCodeOrCSTExactlyOrADescriptionPart) {
    TClassificacaoRTC c;
    c.Codigo = "410004";
    c.CST = "410";
    c.Descricao = QString::fromUtf8("Exportação de serviços");
    const struct {
        const char* texto;
        bool aceita;
    } casos[] = {{"", true},        {"  ", true},         {"410", true},
                 {"410004", true},  {"41000", false},     {"4100040", false},
                 {"EXPORTA", true}, {"serviços", true},   {"importa", false},
                 {" 410 ", true},   {"EXPORTAÇÃO", true}, {"exportacao de servicos", true},
                 {"SERVICOS", true}};
    for (const auto& caso : casos)
        EXPECT_EQ(ClassificacaoAtendeBusca(c, QString::fromUtf8(caso.texto)), caso.aceita)
            << caso.texto;
    EXPECT_FALSE(SomenteDigitos(""));
    // A blank inside the text is enough to make it something other than digits.
    EXPECT_FALSE(SomenteDigitos("12 3"));
    EXPECT_TRUE(SomenteDigitos("0123456789"));
}

// Keeps the last record received and the number of writes, and reports success with 1 without
// touching a database.
class RepositorioANPFalso : public IRepositorioAliquotaANP {
public:
    TAliquotaRTC Carregar(const QString&, const QDate&, int) override { return {}; }
    int Gravar(const QString&, const QDate&, const TAliquotaRTC&, const TAliquotaRTC& d,
               QString&) override {
        gravado = d;
        ++chamadas;
        return 1;
    }
    TAliquotaRTC gravado;
    int chamadas = 0;
};

TEST(AliquotaANPRTCTest, TheRatesAreCheckedBeforeTheRepository) {
    TAliquotaRTC original;
    original.CodigoANP = 210203001;
    TAliquotaRTC ok = original;
    // The blanks and lower case are deliberate: the record must reach the repository with the unit
    // "KG".
    ok.Unidade = " kg ";
    ok.IBSInformado = true;
    ok.IBS = *Currency::Parse("1.2345");
    const QDate inicio(2027, 1, 1);
    // The unit cases mark the limit: six characters pass and seven are refused. A negative IBS is
    // refused because it is flagged as informed, while the negative CBS passes because the test
    // never sets its flag.
    const struct {
        const char* nome;
        QString classe;
        QDate inicio;
        std::function<void(TAliquotaRTC&)> mudar;
        int resultado;
    } casos[] = {
        {"valid", "620001", inicio, [](auto&) {}, 1},
        {"no classification", " ", inicio, [](auto&) {}, 0},
        {"no start", "620001", QDate(), [](auto&) {}, 0},
        {"code 0", "620001", inicio, [](auto& a) { a.CodigoANP = 0; }, 0},
        {"code not loaded", "620001", inicio, [](auto& a) { a.CodigoANP = 1; }, 0},
        {"empty unit", "620001", inicio, [](auto& a) { a.Unidade = "  "; }, 0},
        {"unit of seven", "620001", inicio, [](auto& a) { a.Unidade = "LITROSX"; }, 0},
        {"unit of six", "620001", inicio, [](auto& a) { a.Unidade = "litros"; }, 1},
        {"negative IBS", "620001", inicio, [](auto& a) { a.IBS = *Currency::Parse("-1"); }, 0},
        {"negative CBS not informed", "620001", inicio,
         [](auto& a) { a.CBS = *Currency::Parse("-1"); }, 1},
    };
    for (const auto& caso : casos) {
        // A new repository for each case starts the call count at zero.
        RepositorioANPFalso repositorio;
        TAliquotaRTC d = ok;
        caso.mudar(d);
        QString msg;
        EXPECT_EQ(GravarAliquotaANP(repositorio, caso.classe, original, d, caso.inicio, msg),
                  caso.resultado)
            << caso.nome;
        // The expected result doubles as the expected number of writes: an accepted record is
        // written once and returns 1, a refused one returns 0 without a call.
        EXPECT_EQ(repositorio.chamadas, caso.resultado) << caso.nome;
        // Refusals share one message whatever the cause. On acceptance the stored copy must be
        // marked Presente, which the test itself never sets, and hold the trimmed upper-case unit.
        if (caso.resultado == 0)
            EXPECT_EQ(msg, mensagens_anp_rtc::kConfira) << caso.nome;
        else
            EXPECT_TRUE(repositorio.gravado.Presente &&
                        repositorio.gravado.Unidade == d.Unidade.trimmed().toUpper())
                << caso.nome;
    }
}

}  // namespace
}  // namespace tax
