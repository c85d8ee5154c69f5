// The rules of the RPS edit tab on a real session: pages, columns and groups by code and data,
// the own debits by CST, each step of the IBS/CBS preview, the service lines and the recipient
// and foreign-taker commands.
#include "nfse/editor/store/regras_cadastro_rps.h"

#include "nfse/rps/core/testing/valores_rps_teste.h"
#include "nfse/rps/store/testing/banco_rps_teste.h"
#include "testsupport/banco_teste.h"

#include <gtest/gtest.h>

#include <QDate>

namespace nfse {
namespace {

namespace msg = mensagens_cadastro_rps;
using platform::db::CachedTable;
using Conj = TConjuntoRPS;
using teste::M;

// Wraps the money value in a QVariant, the form in which the session's cells are read back with
// value<Currency>().
QVariant V(const char* texto) {
    return QVariant::fromValue(M(texto));
}
platform::base::TDateTime Dia(int ano, int mes, int dia) {
    return platform::base::DateTimeToTDateTime(QDate(ano, mes, dia), QTime(10, 0));
}

class RegrasCadastroRPS : public ::testing::Test {
protected:
    // The definition has to be registered before Abrir, which is called on a session that knows
    // the database only by that name. The two services differ in price and classification, so a
    // result tells which one it came from.
    RegrasCadastroRPS() {
        testsupport::RegistrarDefinicao(QStringLiteral("RegrasRPS"), banco_.Params());
        banco_.Exec(
            "insert into TBPRODUTO (PROD_IDPRODUTO, PROD_DESCRICAO, PROD_VLRUNITARIO, "
            "PROD_TIPOITEM, CCLASSTRIB) values (1, 'CONSULTORIA', 150, '09', '200001')");
        banco_.Exec(
            "insert into TBPRODUTO (PROD_IDPRODUTO, PROD_DESCRICAO, PROD_VLRUNITARIO, "
            "PROD_TIPOITEM, CCLASSTRIB) values (2, 'SUPORTE', 80, '09', '410001')");
        // The competence lies in 2025, where the preview answers that the reform does not apply.
        // The rate of 2 is what makes the ISS 4.00 on 200.00 in TheServiceLines.
        sessao_.Abrir(0, 1, Dia(2025, 8, 1), M("2"));
    }
    CachedTable& Mestre() { return sessao_.Mestre(); }
    CachedTable& Itens() { return sessao_.Conjunto(Conj::Itens); }

    // Declared before the session so that it is destroyed after it.
    teste::BancoRPS banco_;
    TSessaoRPSFireDAC sessao_{QStringLiteral("RegrasRPS")};
};

TEST(VisibilidadeRPS, TheServiceCodeShowsItsPages) {
    struct Caso {
        const char* codigo;
        TVisibilidadeServicoRPS esperado;
    };
    // The flags follow the order of the struct: leased goods, event, condominium, real-estate
    // page, real-estate controls. The padded " 171002 " covers the trimming, and "990501" against
    // "990301" covers the page with and without its controls.
    const Caso casos[] = {
        {"010101", {false, false, false, false, false}},
        {"990401", {true, false, false, false, false}},
        {"121301", {false, true, false, false, false}},
        {" 171002 ", {false, true, false, false, false}},
        {"990501", {false, false, true, true, false}},
        {"990301", {false, false, false, true, true}},
        {"990305", {false, false, false, true, true}},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(VisibilidadeServicoRPS(QString::fromLatin1(c.codigo)), c.esperado) << c.codigo;
}

TEST(VisibilidadeRPS, TheDocumentColumnsFollowDetailsAndOrigin) {
    // Origin 1 would drop the document number in the detailed list; the short list keeps it.
    EXPECT_EQ(ColunasDocumentosAjusteVisiveis(false, 1),
              (QStringList{"Tipo de ajuste", "Origem", QString::fromUtf8("Número do documento"),
                           "Chave do DF-e", "Total do documento", "Valor aplicado"}));
    const QStringList nacional = ColunasDocumentosAjusteVisiveis(true, 1);
    EXPECT_FALSE(nacional.contains(QString::fromUtf8("Número do documento")));
    EXPECT_FALSE(nacional.contains(QString::fromUtf8("Descrição do documento")));
    EXPECT_TRUE(nacional.contains(QStringLiteral("Chave do DF-e")));
    EXPECT_FALSE(nacional.contains(QString::fromUtf8("Município emissor")));
    // Origin 2 is the mirror of origin 1: key columns gone, number and issuing municipality
    // present.
    const QStringList fora = ColunasDocumentosAjusteVisiveis(true, 2);
    EXPECT_FALSE(fora.contains(QStringLiteral("Tipo de chave")));
    EXPECT_TRUE(fora.contains(QString::fromUtf8("Município emissor")));
    EXPECT_TRUE(fora.contains(QString::fromUtf8("Número do documento")));
    // Origin 3 loses the key columns like 2, and the municipality as well.
    EXPECT_FALSE(
        ColunasDocumentosAjusteVisiveis(true, 3).contains(QString::fromUtf8("Município emissor")));
    // Sixteen captions less the issuing municipality.
    EXPECT_EQ(ColunasDocumentosAjusteVisiveis(true, 0).size(), 15);
    EXPECT_EQ(TextoBotaoDetalhesAjuste(true), QStringLiteral("Resumir"));
    EXPECT_EQ(TextoBotaoDetalhesAjuste(false), QStringLiteral("Detalhes"));
}

TEST_F(RegrasCadastroRPS, TheDataShowsTheForeignAndDocumentPages) {
    struct Caso {
        const char* coluna;
        QVariant valor;
        TVisibilidadePaginasRPS esperado;
    };
    // Each case fills a single column. The pairs mark the border between empty and filled: "0"
    // against a name for the taker, blanks against "1" for text, and zero against 5 for money.
    const Caso casos[] = {
        {"NFSE_COMEX_EXPORTACAO", QStringLiteral("N"), {false, false, false}},
        {"NFSE_COMEX_EXPORTACAO", QStringLiteral("S"), {true, true, false}},
        {"NFSE_TOM_EXT_PAIS", QStringLiteral("0"), {false, false, false}},
        {"NFSE_TOM_EXT_NOME", QStringLiteral(" ACME "), {true, false, false}},
        {"NFSE_COMEX_MODO", QStringLiteral("  "), {false, false, false}},
        {"NFSE_COMEX_MODO", QStringLiteral("1"), {false, true, false}},
        {"NFSE_COMEX_VL_FATURA", V("0"), {false, false, false}},
        {"NFSE_COMEX_VL_FATURA", V("5"), {false, true, false}},
    };
    for (const Caso& c : casos) {
        // A fresh session for each case, since a column filled by an earlier one would keep its
        // page visible.
        TSessaoRPSFireDAC s(QStringLiteral("RegrasRPS"));
        s.Abrir(0, 1, Dia(2025, 8, 1), {});
        s.Mestre().SetValue(0, QLatin1String(c.coluna), c.valor);
        EXPECT_EQ(VisibilidadePaginasRPS(s, false), c.esperado)
            << c.coluna << " " << c.valor.toString().toStdString();
    }
    // The caller's request is enough with no document in the RPS; after that, one row is enough
    // without the request.
    EXPECT_TRUE(VisibilidadePaginasRPS(sessao_, true).DocumentosAjuste);
    sessao_.NovaLinha(Conj::DocumentosAjuste);
    EXPECT_TRUE(VisibilidadePaginasRPS(sessao_, false).DocumentosAjuste);
}

TEST_F(RegrasCadastroRPS, TheOwnDebitsFollowTheCST) {
    // 1000 at 0.65% is 6.50 and at 3.005% is 30.05.
    Mestre().SetValue(0, "NFSE_BASE_PISCOFINS", V("1000"));
    Mestre().SetValue(0, "NFSE_ALIQ_PIS", V("0.65"));
    Mestre().SetValue(0, "NFSE_ALIQ_COFINS", V("3.005"));
    Mestre().SetValue(0, "NFSE_CST_PISCOFINS", QStringLiteral("01"));
    // An empty previous CST means nothing was computed before, so there is nothing to zero.
    EXPECT_EQ(AplicarDebitosProprios(sessao_, {}), QStringLiteral("01"));
    EXPECT_TRUE(DebitosPropriosCalculados(QStringLiteral(" 01 ")));
    EXPECT_EQ(Mestre().Value(0, "NFSE_PIS_PROPRIO").value<Currency>(), M("6.5"));
    EXPECT_EQ(Mestre().Value(0, "NFSE_COFINS_PROPRIO").value<Currency>(), M("30.05"));
    // "07": both zeroed and left to the user.
    Mestre().SetValue(0, "NFSE_CST_PISCOFINS", QStringLiteral("07"));
    EXPECT_EQ(AplicarDebitosProprios(sessao_, QStringLiteral("01")), QStringLiteral("07"));
    EXPECT_FALSE(DebitosPropriosCalculados(QStringLiteral("07")));
    EXPECT_EQ(Mestre().Value(0, "NFSE_PIS_PROPRIO").value<Currency>(), Currency());
    EXPECT_EQ(Mestre().Value(0, "NFSE_COFINS_PROPRIO").value<Currency>(), Currency());
    // A debit typed under "07" must survive the rule running again with the CST unchanged.
    Mestre().SetValue(0, "NFSE_PIS_PROPRIO", V("1"));
    AplicarDebitosProprios(sessao_, QStringLiteral("07"));
    EXPECT_EQ(Mestre().Value(0, "NFSE_PIS_PROPRIO").value<Currency>(), M("1"));
    // "02": computed again from base and rates.
    Mestre().SetValue(0, "NFSE_CST_PISCOFINS", QStringLiteral("02"));
    // Coming from "07" nothing is zeroed first, yet the typed 1.00 gives way to the computed 6.50.
    AplicarDebitosProprios(sessao_, QStringLiteral("07"));
    EXPECT_EQ(Mestre().Value(0, "NFSE_PIS_PROPRIO").value<Currency>(), M("6.5"));
}

// Follows the checks of PreviaRTC by changing one condition at a time on the same session; each
// step relies on what the earlier ones left.
TEST_F(RegrasCadastroRPS, ThePreviewLabelForEachStep) {
    // The competence is set, but there is no service line yet.
    EXPECT_EQ(PreviaRTC(sessao_, false), msg::kAguardandoDados);
    const int linha = sessao_.NovaLinha(Conj::Itens);
    EXPECT_EQ(PreviaRTC(sessao_, true), msg::kLinhaEmDigitacao);
    EscolherServicoRPS(sessao_, linha, 1);
    // All data is present, so the calculation runs and gives its own answer for a 2025 competence.
    EXPECT_EQ(PreviaRTC(sessao_, false), mensagens_sessao_rps::kRTCNaoAplicavel);
    // Now the line exists and the competence is the part missing.
    Mestre().SetValue(0, "DTHR_COMPETENCIA", QVariant());
    EXPECT_EQ(PreviaRTC(sessao_, false), msg::kAguardandoDados);

    // 2026 with a separate recipient: its check first; then the calculation's error.
    Mestre().SetValue(0, "DTHR_COMPETENCIA", QDateTime(QDate(2026, 3, 1), QTime()));
    Mestre().SetValue(0, "NFSE_IND_DEST", QStringLiteral("1"));
    const QString destinatario = PreviaRTC(sessao_, false);
    EXPECT_TRUE(destinatario.contains(QStringLiteral("destinatario")))
        << destinatario.toStdString();
    // The text comes from the recipient check and not from a caught exception, so it carries no
    // prefix.
    EXPECT_FALSE(destinatario.startsWith(msg::kAguardandoCorrecao));
    // "0" skips the recipient check and lets the calculation be reached, where the classification
    // without a rule raises the error.
    Mestre().SetValue(0, "NFSE_IND_DEST", QStringLiteral("0"));
    Mestre().SetValue(0, "NFSE_CCLASSTRIB", QStringLiteral("999999"));
    EXPECT_EQ(PreviaRTC(sessao_, false),
              msg::kAguardandoCorrecao +
                  QStringLiteral("Regra RTC vigente ou classificacao compativel ausente para "
                                 "999999."));

    // The authorised label wins even with a line being typed, which on its own would give another
    // text.
    Mestre().SetValue(0, "ID_NFSE", 5);
    EXPECT_EQ(PreviaRTC(sessao_, true), msg::kAutorizada);
}

TEST_F(RegrasCadastroRPS, TheServiceLines) {
    // A chosen service replaces a typed value; the totals follow.
    const int a = sessao_.NovaLinha(Conj::Itens);
    EXPECT_EQ(ConferirLinhaParaNovaRPS(sessao_, a), msg::kSelecioneServico);
    // A value without a service still asks for the service, as that check comes first.
    Itens().SetValue(a, "VALOR_SERVICO", V("999"));
    EXPECT_EQ(ConferirLinhaParaNovaRPS(sessao_, a), msg::kSelecioneServico);
    // The list price of 150 takes the place of the typed 999.
    EscolherServicoRPS(sessao_, a, 1);
    EXPECT_EQ(Itens().Value(a, "VALOR_SERVICO").value<Currency>(), M("150"));
    EXPECT_EQ(ConferirLinhaParaNovaRPS(sessao_, a), QString());
    EXPECT_EQ(ConferirLinhaParaNovaRPS(sessao_, -1), QString());
    // Only the first posted line gives the classification.
    AposGravarLinhaRPS(sessao_, a);
    EXPECT_EQ(Mestre().Value(0, "NFSE_CCLASSTRIB").toString(), QStringLiteral("200001"));
    const int b = sessao_.NovaLinha(Conj::Itens);
    // Written straight into the column instead of through EscolherServicoRPS, so no price is
    // filled in and the value is what the line lacks.
    Itens().SetValue(b, "ID_PRODUTO", 2);
    EXPECT_EQ(ConferirLinhaParaNovaRPS(sessao_, b), msg::kInformeValor);
    // Service 2 carries "410001", but the master already has the classification of service 1 and
    // keeps it.
    AposGravarLinhaRPS(sessao_, b);
    EXPECT_EQ(Mestre().Value(0, "NFSE_CCLASSTRIB").toString(), QStringLiteral("200001"));
    // With line a at 150 the services add up to 200: 2% gives 4.00 of ISS, and the net value stays
    // at 200 because this ISS is not deducted.
    Itens().SetValue(b, "VALOR_SERVICO", V("50"));
    RecalcularTotaisRPS(sessao_);
    EXPECT_EQ(Mestre().Value(0, "VLR_ISS").value<Currency>(), M("4"));
    EXPECT_EQ(Mestre().Value(0, "VLR_LIQUIDO").value<Currency>(), M("200"));

    // A page switch while a line is typed.
    EXPECT_EQ(TrocaPaginaRPS(sessao_, -1), TTrocaPaginaRPS::tpSemLinha);
    // Line b has both service and value by now.
    EXPECT_EQ(TrocaPaginaRPS(sessao_, b), TTrocaPaginaRPS::tpGravar);
    // A line just appended has neither, so it may be dropped; the value alone, set next, is enough
    // to keep it.
    const int c = sessao_.NovaLinha(Conj::Itens);
    EXPECT_EQ(TrocaPaginaRPS(sessao_, c), TTrocaPaginaRPS::tpDescartar);
    Itens().SetValue(c, "VALOR_SERVICO", V("1"));
    EXPECT_EQ(TrocaPaginaRPS(sessao_, c), TTrocaPaginaRPS::tpManter);
}

TEST_F(RegrasCadastroRPS, TheRecipientsCityAndAForeignTakerReused) {
    PreencherMunicipioDestinatarioRPS(sessao_, 4106902);
    EXPECT_EQ(Mestre().Value(0, "DEST_CIDADE").toString(), QStringLiteral("Curitiba"));
    EXPECT_EQ(Mestre().Value(0, "DEST_UF").toString(), QStringLiteral("PR"));
    // The indicator was never filled in, and empty reads as "0".
    EXPECT_EQ(IndicadorDestinatarioRTC(sessao_), QStringLiteral("0"));

    // Created after the session was opened, so the foreign-takers list must still find it.
    const int anterior = banco_.NovoRPSTomadorExterior();
    ReutilizarTomadorExteriorRPS(sessao_, anterior);
    QStringList copiados;
    for (const char* c :
         {"NFSE_TOM_EXT_PAIS", "NFSE_TOM_EXT_NIF", "NFSE_TOM_EXT_NOME", "NFSE_TOM_EXT_POSTAL",
          "NFSE_TOM_EXT_CIDADE", "NFSE_TOM_EXT_REGIAO", "NFSE_TOM_EXT_LOGRADOURO",
          "NFSE_TOM_EXT_NUMERO", "NFSE_TOM_EXT_COMPLEMENTO", "NFSE_TOM_EXT_BAIRRO"})
        copiados << Mestre().Value(0, QLatin1String(c)).toString();
    // All ten columns joined in order, so one skipped or swapped shows up in the text.
    EXPECT_EQ(copiados.join('|'), QStringLiteral("249|NIF1|ACME INC|10001|NEW YORK|NY|5TH AVE|1|"
                                                 "APT 2|MANHATTAN"));
    // The copied data alone shows the page; the export flag was not set.
    EXPECT_TRUE(VisibilidadePaginasRPS(sessao_, false).TomadorExterior);
}

}  // namespace
}  // namespace nfse
