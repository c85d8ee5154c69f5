/*
 * Checks the print component's defaults, its rules for paths and names, the limits on its settings
 * and the text its number formatting gives. The path and formatting tests run from tables: each
 * row holds a setter lambda and the expected text, and is applied to a component built for that
 * row alone, so rows can be added or reordered freely. The row's name is streamed into the failure
 * message, as the loop would otherwise not show which case broke.
 */
#include "dfe/report/core/fx_dfe_report.h"

#include <gtest/gtest.h>

#include <functional>

#include "dfe/config/core/configuracoes.h"

namespace dfe {
namespace {

TEST(FxDFeReport, FreshComponentHasTheDefaults) {
    TFxDFeReport r;
    EXPECT_EQ(r.PathPDF(), PastaPrograma() + "pdf/");
    EXPECT_DOUBLE_EQ(r.MargemSuperior, 8);
    EXPECT_DOUBLE_EQ(r.MargemInferior, 8);
    EXPECT_DOUBLE_EQ(r.MargemEsquerda, 6);
    EXPECT_DOUBLE_EQ(r.MargemDireita, 5.1);
    EXPECT_EQ(r.NumCopias(), 1);
    EXPECT_TRUE(r.MostraPreview);
    EXPECT_FALSE(r.MostraSetup);
    EXPECT_TRUE(r.MostraStatus);
    EXPECT_EQ(r.NovaEscala, 96);
    EXPECT_FALSE(r.Sistema.isEmpty());
    EXPECT_TRUE(r.ArquivoPDF.isEmpty());
    EXPECT_EQ(r.CasasDecimais().qCom(), 2);
    // The mask and the decimal count are separate members, so both defaults are checked: 2
    // decimals and the matching ",0.00".
    EXPECT_EQ(r.CasasDecimais().MaskqCom, ",0.00");
    EXPECT_TRUE(r.ExpandeLogoMarcaConfig().Esticar);
    EXPECT_FALSE(r.ExpandeLogoMarcaConfig().Dimensionar);
}

// Each case writes folders and names in order and reads the folder and the name back.
struct CasoCaminho {
    const char* nome;
    std::function<void(TFxDFeReport&)> escrever;
    QString pasta;
    QString documento;
};

TEST(FxDFeReport, PathAndNameRules) {
    // Expected folder for the rows that never set one: a name alone must leave the default folder
    // in place.
    const QString programa = PastaPrograma() + "pdf/";
    // The last path element decides the split: with a dot it is taken as a file name, so
    // "/my.docs" gives the folder "/" and the name "my.docs". Without a dot the whole text is a
    // folder, trimmed and closed with a slash, as in "  /docs  " to "/docs/".
    const std::vector<CasoCaminho> casos = {
        {"file name splits", [](TFxDFeReport& r) { r.SetPathPDF("/docs/nota.pdf"); }, "/docs/",
         "nota.pdf"},
        {"folder gets its slash", [](TFxDFeReport& r) { r.SetPathPDF("  /docs  "); }, "/docs/", ""},
        {"dotted last element is a file", [](TFxDFeReport& r) { r.SetPathPDF("/my.docs"); }, "/",
         "my.docs"},
        {"empty path keeps the folder",
         [](TFxDFeReport& r) {
             // A folder other than the default comes first, so that keeping it can be told apart
             // from falling back to the default.
             r.SetPathPDF("/a/");
             r.SetPathPDF("");
         },
         "/a/", ""},
        {"empty name keeps the name",
         [](TFxDFeReport& r) {
             // The blank second name counts as empty and must not erase "x", which reads back with
             // the extension added, as "x.pdf".
             r.SetNomeDocumento("x");
             r.SetNomeDocumento("   ");
         },
         programa, "x.pdf"},
        {"name with folder", [](TFxDFeReport& r) { r.SetNomeDocumento("/out/danfe"); }, "/out/",
         "danfe.pdf"},
        {"name keeps its extension", [](TFxDFeReport& r) { r.SetNomeDocumento(" a.txt "); },
         programa, "a.txt"},
        {"file name without folder", [](TFxDFeReport& r) { r.SetPathPDF("nota.pdf"); }, programa,
         "nota.pdf"},
    };
    for (const CasoCaminho& c : casos) {
        TFxDFeReport r;
        c.escrever(r);
        EXPECT_EQ(r.PathPDF(), c.pasta) << c.nome;
        EXPECT_EQ(r.NomeDocumento(), c.documento) << c.nome;
    }
}

TEST(FxDFeReport, CopiesMarginsAndClamps) {
    TFxDFeReport r;
    r.SetNumCopias(3);
    // A negative count is ignored, so the 3 stays, while 0 below is a real value that is stored.
    r.SetNumCopias(-1);
    EXPECT_EQ(r.NumCopias(), 3);
    r.SetNumCopias(0);
    EXPECT_EQ(r.NumCopias(), 0);
    // Margins are plain fields without limits, so a negative value is kept as written.
    r.MargemDireita = -2;
    EXPECT_DOUBLE_EQ(r.MargemDireita, -2);

    // Pairs a setter with its getter through member pointers, so that one loop can check
    // properties with different limits. The rows show 0 to 4 for qCom and Aliquota and 0 to 10 for
    // vUnCom; 12 becomes 10, and 10 itself passes unchanged.
    struct Clamp {
        void (TCasasDecimais::*set)(int);
        int (TCasasDecimais::*get)() const;
        int valor, esperado;
    };
    const Clamp clamps[] = {
        {&TCasasDecimais::SetqCom, &TCasasDecimais::qCom, 7, 4},
        {&TCasasDecimais::SetqCom, &TCasasDecimais::qCom, -1, 0},
        {&TCasasDecimais::SetvUnCom, &TCasasDecimais::vUnCom, 12, 10},
        {&TCasasDecimais::SetvUnCom, &TCasasDecimais::vUnCom, 10, 10},
        {&TCasasDecimais::SetAliquota, &TCasasDecimais::Aliquota, -3, 0},
        {&TCasasDecimais::SetAliquota, &TCasasDecimais::Aliquota, 5, 4},
    };
    for (const Clamp& c : clamps) {
        TCasasDecimais casas;
        (casas.*c.set)(c.valor);
        EXPECT_EQ((casas.*c.get)(), c.esperado) << c.valor;
    }
}

TEST(FxDFeReport, NumberFormats) {
    // With no decimals the mask is a bare "0", without the leading comma that asks for thousands
    // separators.
    EXPECT_EQ(MascaraCasasDecimais(0), "0");
    EXPECT_EQ(MascaraCasasDecimais(2), ",0.00");
    EXPECT_EQ(MascaraCasasDecimais(3), ",0.000");
    // In the mask the comma stands for thousands and the dot for decimals, but the result uses
    // Brazilian separators: 1234.5 through ",0.00" gives "1.234,50".
    EXPECT_EQ(FormatarPorMascara(",0.00", 1234.5), "1.234,50");
    EXPECT_EQ(FormatarPorMascara(",0.000", 1234.5), "1.234,500");
    EXPECT_EQ(FormatarPorMascara("", 1234.5), "1.234,50");

    struct Caso {
        const char* nome;
        std::function<void(TFxDFeReport&)> ajustar;
        std::function<QString(const TFxDFeReport&)> formatar;
        QString esperado;
    };
    // Rows that keep the defaults still need a callable, because calling an empty std::function
    // throws.
    const auto nada = [](TFxDFeReport&) {};
    // The second argument of FormatarQuantidade matters only for whole numbers: 3 gives "3" or
    // "3,00", while 1234.5 is masked even with false. The rate of 17.5 with zero decimals expects
    // "18", so the value is rounded and not cut.
    const std::vector<Caso> casos = {
        {"integer without forced decimals", nada,
         [](const TFxDFeReport& r) { return r.FormatarQuantidade(3, false); }, "3"},
        {"integer with forced decimals", nada,
         [](const TFxDFeReport& r) { return r.FormatarQuantidade(3, true); }, "3,00"},
        {"fraction is always masked", nada,
         [](const TFxDFeReport& r) { return r.FormatarQuantidade(1234.5, false); }, "1.234,50"},
        {"three unit decimals", [](TFxDFeReport& r) { r.CasasDecimais().SetvUnCom(3); },
         [](const TFxDFeReport& r) { return r.FormatarValorUnitario(0.125); }, "0,125"},
        {"zero rate decimals", [](TFxDFeReport& r) { r.CasasDecimais().SetAliquota(0); },
         [](const TFxDFeReport& r) { return r.FormatarAliquota(17.5); }, "18"},
        {"masks as given",
         [](TFxDFeReport& r) {
             // In mask mode the mask text rules and the decimal count is not consulted: SetqCom(0)
             // comes last, yet 1234.5 still shows its decimal. The "#" places are optional, hence
             // "1.234,5" and not "1.234,500".
             r.CasasDecimais().Formato = TDetFormato::tdetMascara;
             r.CasasDecimais().MaskqCom = "#,##0.###";
             r.CasasDecimais().SetqCom(0);
         },
         [](const TFxDFeReport& r) { return r.FormatarQuantidade(1234.5); }, "1.234,5"},
        {"empty mask is two decimals",
         [](TFxDFeReport& r) {
             r.CasasDecimais().Formato = TDetFormato::tdetMascara;
             r.CasasDecimais().MaskAliquota = "";
         },
         [](const TFxDFeReport& r) { return r.FormatarAliquota(7); }, "7,00"},
    };
    for (const Caso& c : casos) {
        TFxDFeReport r;
        c.ajustar(r);
        EXPECT_EQ(c.formatar(r), c.esperado) << c.nome;
    }
}

}  // namespace
}  // namespace dfe
