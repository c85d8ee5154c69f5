/*
 * Checks the product import loop against a writer that records its calls, and the row readers
 * against handwritten rows. The first test runs a table of cases over the same three products, of
 * which only the middle one exists already. The second appends rows of different kinds to one grid
 * and reads each with the reader of its kind, so the index in a read must match the order of the
 * appends.
 */
#include "registrations/migration/core/importacao_migracao.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace registrations {
namespace {

using R = framework::TConfirmacaoCadastro;

// Records the protocol; fails where told.
class PersistenciaFalsa : public IImportacaoProdutos {
public:
    // A call is recorded before it may throw, so the list also shows the one that failed.
    QStringList chamadas;
    // The default 0 matches no row here, as the products are numbered from 4.
    int falharNaLinha = 0;
    bool falharConfirmar = false;
    bool falharReverter = false;
    void Iniciar() override { chamadas << "Iniciar"; }
    void Importar(const TProdutoImportado& p, const TContextoImportacaoProduto&) override {
        chamadas << QStringLiteral("Importar %1").arg(p.Linha);
        if (p.Linha == falharNaLinha)
            throw std::runtime_error("falhou");
    }
    void Confirmar() override {
        chamadas << "Confirmar";
        if (falharConfirmar)
            throw std::runtime_error("sem resposta");
    }
    void Reverter() override {
        chamadas << "Reverter";
        if (falharReverter)
            throw std::runtime_error("link caiu");
    }
};

TEST(ImportacaoProdutosTest, TheLoopCountsAndReportsEveryOutcome) {
    QVector<TProdutoImportado> produtos(3);
    for (int i = 0; i < 3; ++i)
        produtos[i].Linha = 4 + i;
    // Of rows 4, 5 and 6 only row 5 has a code, so it alone counts as existing.
    produtos[1].Codigo = 10000;
    // In the third case row 4 is written and row 5 throws: the count of one new product goes back
    // to 0, while row 5 stays reported.
    const struct {
        const char* caso;
        bool atualizar;
        int falharNaLinha;
        bool falharConfirmar, falharReverter;
        R estado;
        int novos, atualizados, ignorados, linhaErro;
        QString mensagem;
    } casos[] = {
        {"ignored", false, 0, false, false, R::ccConfirmada, 2, 0, 1, 0, {}},
        {"updated", true, 0, false, false, R::ccConfirmada, 2, 1, 0, 0, {}},
        {"a row fails", true, 5, false, false, R::ccRejeitada, 0, 0, 0, 5, "falhou"},
        {"the commit fails", true, 0, true, false, R::ccIndeterminada, 0, 0, 0, 0,
         kImportacaoSemConfirmacao + "sem resposta"},
        {"a row and the rollback fail", true, 6, false, true, R::ccIndeterminada, 0, 0, 0, 6,
         "falhou" + kFalhaReverterImportacao + "link caiu"},
    };
    for (const auto& c : casos) {
        PersistenciaFalsa p;
        p.falharNaLinha = c.falharNaLinha;
        p.falharConfirmar = c.falharConfirmar;
        p.falharReverter = c.falharReverter;
        TContextoImportacaoProduto contexto;
        contexto.AtualizarCadastros = c.atualizar;
        TResultadoImportacaoPlanilha r;
        // A leftover count; if the import did not clear it, two new products would show as 101.
        r.Novos = 99;
        ImportarProdutosMigracao(p, produtos, contexto, r);
        EXPECT_EQ(r.Estado, c.estado) << c.caso;
        EXPECT_EQ(r.Novos, c.novos) << c.caso;
        EXPECT_EQ(r.Atualizados, c.atualizados) << c.caso;
        EXPECT_EQ(r.Ignorados, c.ignorados) << c.caso;
        EXPECT_EQ(r.LinhaErro, c.linhaErro) << c.caso;
        EXPECT_EQ(r.Mensagem, c.mensagem) << c.caso;
        // A rollback is expected in every case but the confirmed ones, also after a failed commit.
        EXPECT_EQ(p.chamadas.contains("Reverter"), c.estado != R::ccConfirmada) << c.caso;
        // Without the update option the existing product must not reach the writer; with it the
        // call is recorded even when it fails.
        EXPECT_EQ(p.chamadas.contains("Importar 5"), c.atualizar) << c.caso;
    }
}

TEST(ImportacaoProdutosTest, TheRowReadersTakeTheTemplateColumns) {
    TPlanilhaMigracao p;
    // The lower-case j, mg and n check that the reader ignores case or converts it.
    p.AdicionarLinha({"",    "j",        "RAZAO",  "FANTASIA",   "11.222.333/0001-81",
                      "IE",  "1",        "e@x",    "3133334444", "30160011",
                      "RUA", "10",       "AP 1",   "CENTRO",     "BH",
                      "mg",  "1.234,56", "VAREJO", "n",          "OBS"});
    const TDadosImportacaoCliente c = LerClientePlanilha(p, 0);
    EXPECT_EQ(c.TipoPessoa, "J");
    EXPECT_EQ(c.UF, "MG");
    EXPECT_TRUE(c.InformouLimite);
    // Raw counts ten-thousandths: 1.234,56 is 1234.56, and times 10000 that makes 12345600.
    EXPECT_EQ(c.Limite.Raw(), 12345600);
    EXPECT_FALSE(c.Ativo);
    EXPECT_EQ(c.Observacoes, "OBS");
    // Holds three cells only, so the columns past the end must read as empty.
    p.AdicionarLinha({"", "F", "SEM LIMITE"});
    const TDadosImportacaoCliente semLimite = LerClientePlanilha(p, 1);
    EXPECT_FALSE(semLimite.InformouLimite);
    EXPECT_TRUE(semLimite.Ativo) << "an empty cell is active";

    // The term column holds x, which is not a number, so InformouPrazo must stay false.
    p.AdicionarLinha(
        {"", "J", "F", "", "", "", "CONTATO", "31", "", "", "", "", "", "", "", "mg", "x", "OBS"});
    const TDadosImportacaoFornecedor f = LerFornecedorPlanilha(p, 2);
    EXPECT_EQ(f.Contato, "CONTATO");
    EXPECT_FALSE(f.InformouPrazo);
    EXPECT_EQ(f.Observacoes, "OBS");

    p.AdicionarLinha({"abc", "O", "D", "789", "kg", "DEP", "SEC", "MAR", "1,5", "2", "3", "4",
                      "LOC", "NCM", "CEST", "T", "18", "", "OBS"});
    const TProdutoImportado pr = LerProdutoPlanilha(p, 3);
    // Grid index 3 is row 4 of the sheet.
    EXPECT_EQ(pr.Linha, 4);
    EXPECT_EQ(pr.Codigo, 0) << "a code that is not a number is a new product";
    EXPECT_EQ(pr.Unidade, "KG");
    EXPECT_EQ(pr.Custo.Raw(), 15000);
    EXPECT_EQ(pr.Aliquota.Raw(), 180000);
    EXPECT_EQ(pr.Ativo, "S");
}

}  // namespace
}  // namespace registrations
