/*
 * Pins down the grid, the column layouts, the column letters and the decimal reader through their
 * public functions, with no workbook file involved. The decimal and letter tests run tables of
 * cases and print the failing input, while the grid test builds on one sheet step by step, so its
 * later expectations depend on the rows added before.
 */
#include "registrations/migration/core/planilha_migracao.h"

#include <gtest/gtest.h>

namespace registrations {
namespace {

using platform::base::Currency;

TEST(PlanilhaMigracao, LinhasCelulasEPrimeiraLinhaDeDados) {
    TPlanilhaMigracao p;
    EXPECT_EQ(p.GetQuantidade(), 0);
    EXPECT_EQ(p.PrimeiraLinhaDados(), 1);
    // Lower case and surrounding spaces still count as the marker, so data is expected from index
    // 3 even though the grid ends at index 2.
    p.AdicionarLinha({" instrucoes ", "texto"});
    p.AdicionarLinha();
    p.AdicionarLinha({"A", "  B  "});
    EXPECT_EQ(p.GetQuantidade(), 3);
    EXPECT_EQ(p.PrimeiraLinhaDados(), 3);
    EXPECT_TRUE(p.GetLinha(1).isEmpty());
    EXPECT_THROW(p.GetLinha(3), std::out_of_range);
    EXPECT_THROW(p.GetLinha(-1), std::out_of_range);
    EXPECT_EQ(ValorCelula(p.GetLinha(2), 1), "B");
    EXPECT_EQ(ValorCelula(p.GetLinha(2), 2), "");
    EXPECT_EQ(ValorCelula(p.GetLinha(2), -1), "");
    EXPECT_TRUE(LinhaVazia(p.GetLinha(1)));
    EXPECT_TRUE(LinhaVazia({" ", "\t"}));
    EXPECT_FALSE(LinhaVazia({" ", "x"}));

    // A first row whose first cell is empty, or another word, has its header in row 1.
    TPlanilhaMigracao outra;
    // The marker counts in the first cell only, not in the second.
    outra.AdicionarLinha({"", "INSTRUCOES"});
    EXPECT_EQ(outra.PrimeiraLinhaDados(), 1);
    outra.Limpar();
    // A first row without cells must be handled before its first cell is looked at.
    outra.AdicionarLinha();
    EXPECT_EQ(outra.PrimeiraLinhaDados(), 1);

    // Rows 3 and 4 are created empty on the way to row 5, whose first three cells are filled with
    // empty text and stay unmarked.
    p.DefinirCelula(5, 3, "1234.5", true);
    EXPECT_EQ(p.GetQuantidade(), 6);
    EXPECT_EQ(p.GetLinha(5), QStringList({"", "", "", "1234.5"}));
    EXPECT_TRUE(p.CelulaNumerica(5, 3));
    EXPECT_FALSE(p.CelulaNumerica(5, 2));
    // Writing text over a number cell must drop its mark, or the text would be read in the file's
    // notation.
    p.DefinirCelula(5, 3, "x", false);
    EXPECT_FALSE(p.CelulaNumerica(5, 3));
}

TEST(PlanilhaMigracao, LayoutsDasColunas) {
    const QStringList clientes = ColunasModeloMigracao(TMigracaoTipo::mtClientes).split(';');
    const QStringList fornecedores =
        ColunasModeloMigracao(TMigracaoTipo::mtFornecedores).split(';');
    const QStringList produtos = ColunasModeloMigracao(TMigracaoTipo::mtProdutos).split(';');
    // The sizes are asserted first so that the at() calls below stay in range. The positions
    // checked include ones the row rules use as plain numbers, such as 4, 16 and 17.
    ASSERT_EQ(clientes.size(), 20);
    ASSERT_EQ(fornecedores.size(), 18);
    ASSERT_EQ(produtos.size(), 19);
    EXPECT_EQ(clientes.at(4), "CPF_CNPJ");
    EXPECT_EQ(clientes.at(6), "INDICADOR_IE");
    EXPECT_EQ(clientes.at(16), "LIMITE_CREDITO");
    EXPECT_EQ(clientes.at(18), "ATIVO");
    EXPECT_EQ(fornecedores.at(2), "RAZAO_SOCIAL");
    EXPECT_EQ(fornecedores.at(16), "PRAZO_PAGAMENTO");
    EXPECT_EQ(produtos.at(13), "NCM");
    EXPECT_EQ(produtos.at(16), "ALIQUOTA_ICMS");
    EXPECT_EQ(produtos.at(17), "ATIVO");
    // The header is built from adjacent literals, where a stray space would become part of a
    // column name.
    EXPECT_FALSE(ColunasModeloMigracao(TMigracaoTipo::mtProdutos).contains(' '));
    EXPECT_EQ(LegendaMigracao(TMigracaoTipo::mtFornecedores), "Fornecedores");
    EXPECT_TRUE(InstrucoesModeloMigracao(TMigracaoTipo::mtProdutos)
                    .endsWith(QString::fromUtf8("se a opção de estoque estiver marcada.")));
}

TEST(PlanilhaMigracao, LetrasDaColuna) {
    // 16384 is the last column of an .xlsx sheet: the remainders 3, 5 and 23 give D, F and X from
    // right to left.
    const std::pair<int, const char*> casos[] = {{-1, "A"},  {0, "A"},      {1, "A"},
                                                 {26, "Z"},  {27, "AA"},    {52, "AZ"},
                                                 {53, "BA"}, {16384, "XFD"}};
    for (const auto& [n, letras] : casos)
        EXPECT_EQ(LetrasColuna(n), letras) << n;
}

TEST(PlanilhaMigracao, DecimalEmCelulaDeTextoEDeNumero) {
    struct Caso {
        const char* texto;
        bool numerica;
        bool aceito;
        std::int64_t bruto;  // value * 10000
    };
    const Caso casos[] = {
        {"1.234,56", false, true, 12345600},
        {"1,234.56", false, true, 12345600},
        {"12,5", false, true, 125000},
        {"12.5", false, true, 125000},
        {"0.250", false, true, 2500},
        {" 7 ", false, true, 70000},
        {"-1", false, true, -10000},
        {"0,00005", false, true, 0},  // half to even at the fifth decimal
        {"1.234.567", false, false, 0},
        {"", false, false, 0},
        {"abc", false, false, 0},
        {"1,2,3", false, false, 0},  // every "," becomes a point: two points do not parse
        // A lone thousands group in a text cell is refused: it would silently divide by 1000.
        {"1.234", false, false, 0},
        {"12.345", false, false, 0},
        {"-1.234", false, false, 0},
        {"1.2345", false, true, 12345},
        // Number cells carry the file's notation: a point is always the decimal separator.
        {"1.234", true, true, 12340},
        {"1234.5", true, true, 12345000},
        {"1.5E-2", true, true, 150},
        {"1,5", true, false, 0},
        {"1.234.5", true, false, 0},
    };
    for (const Caso& c : casos) {
        // Starting from 99 shows that a refused text resets the value to zero instead of leaving
        // it alone.
        Currency v = Currency::FromInt(99);
        const bool ok = LerDecimalPlanilha(QString::fromUtf8(c.texto), v, c.numerica);
        EXPECT_EQ(ok, c.aceito) << c.texto << " numerica=" << c.numerica;
        if (ok)
            EXPECT_EQ(v.Raw(), c.bruto) << c.texto;
        else
            EXPECT_EQ(v.Raw(), 0) << c.texto;
    }
}

}  // namespace
}  // namespace registrations
