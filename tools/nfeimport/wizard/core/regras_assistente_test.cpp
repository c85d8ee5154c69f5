// The import wizard's rules without the window: pages and buttons, the checks of pages 1 and
// 3, the due dates, the supplier page's texts, the status panel and the question before the
// import.
#include "tools/nfeimport/wizard/core/regras_assistente.h"

#include <gtest/gtest.h>

namespace tools::nfeimport {
namespace {

using P = TPaginaAssistente;
namespace t = textos_assistente;

// Each row holds one page with its caption, buttons and both possible next pages. The last two
// columns differ only for Produtos, the one page where installments change the path.
TEST(RegrasAssistenteTest, PagesAndButtons) {
    const struct {
        P pagina;
        const char* legenda;
        bool voltar;
        const char* avancar;
        P comDuplicatas, semDuplicatas;
    } casos[] = {
        {P::Arquivo, "Arquivo XML", false, "Avançar", P::Fornecedor, P::Fornecedor},
        {P::Fornecedor, "Fornecedor", true, "Avançar", P::Produtos, P::Produtos},
        {P::Produtos, "Produtos", false, "Avançar", P::Duplicatas, P::Conferencia},
        {P::Duplicatas, "Duplicatas", false, "Avançar", P::Conferencia, P::Conferencia},
        {P::Conferencia, "Conferência", false, "Importar", P::Conferencia, P::Conferencia},
    };
    for (const auto& c : casos) {
        // Adds the page's caption to a failure message, since the same expectations run for every
        // row.
        SCOPED_TRACE(c.legenda);
        // The table holds plain UTF-8 bytes, so accented captions such as "Conferência" must be
        // decoded before comparing.
        EXPECT_EQ(LegendaPagina(c.pagina), QString::fromUtf8(c.legenda));
        EXPECT_EQ(VoltarHabilitado(c.pagina), c.voltar);
        EXPECT_EQ(LegendaAvancar(c.pagina), QString::fromUtf8(c.avancar));
        EXPECT_EQ(ProximaPagina(c.pagina, true), c.comDuplicatas);
        EXPECT_EQ(ProximaPagina(c.pagina, false), c.semDuplicatas);
    }
}

// Each failing row breaks a single rule and satisfies the others, so its message can come from
// that check alone.
TEST(RegrasAssistenteTest, TheFilePageChecksInOrder) {
    // The rows derive their entry dates from this one: 19 December fails, 20 December passes and
    // 23 December gets past the date check to reach the blank nature.
    const QDate emissao(2026, 12, 20);
    const struct {
        const char* nome;
        bool nota;
        QDate entrada;
        const char* natureza;
        QString mensagem;  // empty: passes
    } casos[] = {
        {"no note", false, emissao, "COMPRA", t::kSemNota},
        {"no entry date", true, QDate(), "COMPRA", t::kSemDataEntrada},
        {"one day before", true, emissao.addDays(-1), "COMPRA", t::kEntradaAntesEmissao},
        {"same day", true, emissao, "COMPRA", QString()},
        {"blank nature", true, emissao.addDays(3), "  ", t::kSemNatureza},
    };
    for (const auto& c : casos) {
        const auto falha =
            ValidarPaginaArquivo(c.nota, c.entrada, emissao, QString::fromLatin1(c.natureza));
        // A page that passes returns no failure, which is turned into an empty text to match the
        // empty message of the passing row.
        EXPECT_EQ(falha ? falha->Mensagem : QString(), c.mensagem) << c.nome;
    }
}

TEST(RegrasAssistenteTest, TheProductsPageStopsAtTheFirstList) {
    const QString a = QStringLiteral("001 - A<br>");
    // The same text fills all four lists, so only the prefix tells which check answered. The
    // following calls empty the earlier lists to bring out the next message.
    EXPECT_EQ(ValidarPaginaProdutos(a, a, a, a, false), t::kNaoCadastrados + a);
    EXPECT_EQ(ValidarPaginaProdutos({}, a, a, a, false), t::kSemGrade + a);
    // Switch 2 lets grade quantities pass.
    EXPECT_EQ(ValidarPaginaProdutos({}, a, {}, {}, true), QString());
    // With the grade ignored, its filled list is passed over and the CSOSN list answers, which
    // shows that the switch skips one check and not the rest.
    EXPECT_EQ(ValidarPaginaProdutos({}, a, a, {}, true), t::kSemCSOSN + a);
    EXPECT_EQ(ValidarPaginaProdutos({}, {}, {}, a, false), t::kCFOPInvalido + a);
    EXPECT_TRUE(ValidarPaginaProdutos({}, {}, {}, {}, false).isEmpty());
    const QDate emissao(2026, 12, 20);
    // The boundary of the due date: one day before the issue is refused, the day itself is
    // accepted.
    EXPECT_FALSE(VencimentoValido(emissao.addDays(-1), emissao));
    EXPECT_TRUE(VencimentoValido(emissao, emissao));
}

TEST(RegrasAssistenteTest, SupplierAndStatusTexts) {
    // 7 stands for any registered supplier and 0 for one without a code; the panel checks below
    // use the same pair.
    EXPECT_EQ(PerguntaFornecedor(7), t::kAtualizarFornecedor);
    EXPECT_EQ(PerguntaFornecedor(0), t::kNovoFornecedor);
    EXPECT_EQ(PainelFornecedor(7).Cor, TCorPainel::Azul);
    EXPECT_EQ(PainelFornecedor(0).Texto, t::kPainelNovo);
    EXPECT_EQ(PainelFornecedor(0).Cor, TCorPainel::Verde);

    const struct {
        int status;
        const char* texto;
        TCorPainel cor;
    } casos[] = {{100, "AUTORIZADA", TCorPainel::Azul},
                 {101, "CANCELADA", TCorPainel::Vermelho},
                 {110, "DENEGADA", TCorPainel::Vermelho},
                 {204, "Não foi possível efetuar a consulta: Status 204 - Duplicidade",
                  TCorPainel::Vermelho}};
    for (const auto& c : casos) {
        // Every status gets the same reason, but it appears only in the text expected for 204,
        // because the named statuses leave it out.
        const TPainel p = PainelSituacao({c.status, QStringLiteral("Duplicidade")});
        EXPECT_EQ(p.Texto, QString::fromUtf8(c.texto)) << c.status;
        EXPECT_EQ(p.Cor, c.cor) << c.status;
    }
}

TEST(RegrasAssistenteTest, AVoidNoteIsNamedInTheImportQuestion) {
    // Starts as true so that the first call proves the function clears it even when there was no
    // query.
    bool padraoNao = true;
    EXPECT_EQ(PerguntaImportacao(std::nullopt, padraoNao), t::kPerguntaImportar);
    EXPECT_FALSE(padraoNao);
    // Holds every code that SituacaoAnulada recognises, plus 100, 204 and 217, which must keep the
    // plain question.
    const struct {
        int status;
        const char* situacao;  // empty: the plain question
    } casos[] = {{100, ""},         {101, "CANCELADA"}, {151, "CANCELADA"}, {155, "CANCELADA"},
                 {110, "DENEGADA"}, {301, "DENEGADA"},  {302, "DENEGADA"},  {303, "DENEGADA"},
                 {204, ""},         {217, ""}};
    for (const auto& c : casos) {
        const QString p =
            PerguntaImportacao(TSituacaoConsultada{c.status, QStringLiteral("Motivo")}, padraoNao);
        // Tests the first character: an empty expected name marks a row that should get the plain
        // question.
        if (*c.situacao) {
            // The sentence is spelled out instead of taken from the constant, so a change of
            // wording or a swapped placeholder is noticed.
            EXPECT_EQ(p, QString::fromUtf8("A SEFAZ informou que esta nota fiscal eletrônica está "
                                           "%1 (Status %2 - Motivo). Deseja realmente efetuar o "
                                           "lançamento da nota fiscal eletrônica?")
                             .arg(QString::fromLatin1(c.situacao))
                             .arg(c.status));
            EXPECT_TRUE(padraoNao) << c.status;
        } else {
            EXPECT_EQ(p, t::kPerguntaImportar) << c.status;
            // The row for 204 follows the one for 303, which left the flag true, so this also
            // checks that the flag is cleared between calls.
            EXPECT_FALSE(padraoNao) << c.status;
        }
    }
}

}  // namespace
}  // namespace tools::nfeimport
