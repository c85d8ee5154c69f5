/*
 * Exercises the report base without a concrete layout: the text composition, the item values, the
 * operations that throw, the link with the component and the PDF folder. Most tests run tables of
 * cases that set options on a report, call one method and compare the exact text or amount.
 * NotaPequena supplies the note that the item, protocol, value and folder tests start from, so
 * changing its values changes their expectations.
 */
#include "dfe/nfe/core/danfe_report.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <functional>

#include "dfe/nfe/conversions/core/nfe_exception.h"
#include "dfe/nfe/core/fx_nfe.h"
#include "dfe/nfe/model/core/nfe.h"
#include "platform/report/testing/test_app.h"

namespace dfe::nfe {
namespace {

// A note of one item with a few free texts.
TNFe NotaPequena() {
    TNFe n;
    n.infNFe.ID = "NFe35260112345678000190550010000012341000012345";
    n.Ide.modelo = 55;
    // The folder test depends on this date: it expects "202601" in the path.
    n.Ide.dEmi = 46027;  // 05/01/2026
    n.Emit.CNPJCPF = "12345678000190";
    n.Emit.IE = "111222333444";
    auto& item = n.Det.Add();
    item.Prod.cProd = " 123 ";
    item.Prod.cEAN = "7891234567895";
    item.Prod.xProd = "PARAFUSO";
    // The amounts offset each other: the discount of 10 equals freight 5 plus insurance 2 plus
    // other 3, so the full net value is again 100. The partial cases in ItemValues are what tell
    // the parts apart.
    item.Prod.vProd = Currency::FromInt(100);
    item.Prod.vDesc = Currency::FromInt(10);
    item.Prod.vFrete = Currency::FromInt(5);
    item.Prod.vSeg = Currency::FromInt(2);
    item.Prod.vOutro = Currency::FromInt(3);
    item.Imposto.ICMS.vICMSDeson = Currency::FromInt(4);
    // Holds the default line break "|", so the description test can see it replaced by the detail
    // separator.
    item.infAdProd = "a|b";
    n.Total.ICMSTot.vDesc = Currency::FromInt(10);
    n.Total.ICMSTot.vICMSDeson = Currency::FromInt(4);
    return n;
}

TEST(DANFeReportBase, CodesNamesQuantitiesAndDocuments) {
    TFxDFeDANFeReport d;
    // One row of the table: ajustar sets the options, obter makes the call and esperado is the
    // exact text, including leading blanks and CR LF.
    struct Caso {
        const char* nome;
        std::function<void(TFxDFeDANFeReport&)> ajustar;
        std::function<QString(const TFxDFeDANFeReport&)> obter;
        QString esperado;
    };
    // Leaves the report as constructed, so rows that use it also pin the default options, such as
    // the product code being printed and the EAN not.
    const auto nada = [](TFxDFeDANFeReport&) {};
    const auto ean = [](TFxDFeDANFeReport& r) { r.ImprimeCodigoEan = true; };
    const std::vector<Caso> casos = {
        {"code", nada, [](auto& r) { return r.ManterCodigo(" 789 ", " 12 "); }, "12"},
        {"gtin", ean, [](auto& r) { return r.ManterCodigo(" 789 ", " 12 "); }, "789"},
        {"SEM GTIN", ean, [](auto& r) { return r.ManterCodigo("SEM GTIN", "12"); }, "12"},
        {"empty gtin", ean, [](auto& r) { return r.ManterCodigo("  ", "12"); }, "12"},
        {"code and description", nada, [](auto& r) { return r.ManterCodigoXProd(" 12 ", "X"); },
         "12 - X"},
        {"no code", nada, [](auto& r) { return r.ManterCodigoXProd("  ", "X"); }, "X"},
        {"description only", [](auto& r) { r.ImprimeCodigoProduto = false; },
         [](auto& r) { return r.ManterCodigoXProd("12", "X"); }, "X"},
        {"legal name", nada, [](auto& r) { return r.ManterNomeImpresso("RAZAO", "FANT"); },
         "RAZAO"},
        {"trade name", [](auto& r) { r.ImprimeNomeFantasia = true; },
         [](auto& r) { return r.ManterNomeImpresso("RAZAO", "FANT"); }, "FANT"},
        {"empty trade name", [](auto& r) { r.ImprimeNomeFantasia = true; },
         [](auto& r) { return r.ManterNomeImpresso("RAZAO", ""); }, "RAZAO"},
        {"units", nada, [](auto& r) { return r.ManterUnidades(" UN ", " KG "); }, "UN\r\nKG"},
        {"one unit", nada, [](auto& r) { return r.ManterUnidades("UN", "  "); }, "UN"},
        {"quantities", nada, [](auto& r) { return r.ManterQuantidades(3, 1.5); }, "3,00\r\n1,50"},
        {"one quantity", nada, [](auto& r) { return r.ManterQuantidades(1234.5, 0); }, "1.234,50"},
        {"unit values", nada, [](auto& r) { return r.ManterValoresUnitarios(2, 0); }, "2,00"},
        {"both unit values", nada, [](auto& r) { return r.ManterValoresUnitarios(2, 0.5); },
         "2,00\r\n0,50"},
        {"CNPJ", nada, [](auto& r) { return r.TrataDocumento("12345678000190"); },
         " CNPJ: 12.345.678/0001-90"},
        {"alphanumeric CNPJ", nada, [](auto& r) { return r.TrataDocumento("12ABC34501DE35"); },
         " CNPJ: 12.ABC.345/01DE-35"},
        {"CPF", nada, [](auto& r) { return r.TrataDocumento("12345678909"); },
         " CPF: 123.456.789-09"},
        {"other length", nada, [](auto& r) { return r.TrataDocumento("123"); }, " CPF: 123"},
        {"no document", nada, [](auto& r) { return r.TrataDocumento(""); }, ""},
        {"gross total", nada, [](auto& r) { return r.ManterVprod(1234.5, 100); }, "1.234,50"},
        {"net total", [](auto& r) { r.ImprimeTotalLiquido = true; },
         [](auto& r) { return r.ManterVprod(1234.5, 100); }, "1.134,50"},
        {"item taxes off", nada, [](auto& r) { return r.ManterdvTotTrib(12.3); }, "0,00"},
        {"item taxes on", [](auto& r) { r.ExibeTotalTributosItem = true; },
         [](auto& r) { return r.ManterdvTotTrib(12.3); }, "12,30"},
        {"regime normal CST", nada,
         [](auto& r) {
             // The normal regime ignores the CSOSN, although one is passed, and prints the CST.
             return r.ManterCst(TCRT::crtRegimeNormal, TCSOSNIcms::csosn102, TCSTIcms::cst00);
         },
         "00"},
        {"simples CSOSN", nada,
         [](auto& r) {
             // Same codes as the row before with only the regime changed, so the switch to the
             // CSOSN comes from the regime alone.
             return r.ManterCst(TCRT::crtSimplesNacional, TCSOSNIcms::csosn102, TCSTIcms::cst00);
         },
         "102"},
        {"simples with CST 61", nada,
         [](auto& r) {
             // CST 61 overrides the Simples regime; the CSOSN 102 is passed but not printed.
             return r.ManterCst(TCRT::crtSimplesNacional, TCSOSNIcms::csosn102, TCSTIcms::cst61);
         },
         "61"},
        {"separator on", nada, [](auto& r) { return r.SeparadorDetalhamentos(); }, "\r\n"},
        {"separator off", [](auto& r) { r.QuebraLinhaEmDetalhamentos = false; },
         [](auto& r) { return r.SeparadorDetalhamentos(); }, " - "},
    };
    for (const Caso& c : casos) {
        // Each case gets a new report, so an option set by one row cannot leak into the next.
        TFxDFeDANFeReport r;
        c.ajustar(r);
        EXPECT_EQ(c.obter(r), c.esperado) << c.nome;
    }
}

TEST(DANFeReportBase, ItemDescriptionAndAdditionalTexts) {
    TNFe n = NotaPequena();
    {
        TFxDFeDANFeReport r;
        r.QuebraLinhaEmDetalhamentos = false;
        // The stored "a|b" becomes "a - b" and gets one more " - " in front, which joins it to the
        // description.
        EXPECT_EQ(r.ManterXProd(n, 0), "PARAFUSO - a - b");
        // The note has a single item, so index 1 lies just past the end and must give an empty
        // text rather than fail.
        EXPECT_EQ(r.ManterXProd(n, 1), "");
        // In this mode the additional text is not part of the description, so only the product
        // name is left.
        r.ExibeInforAdicProduto = TinfAdcProd::infSeparadamente;
        EXPECT_EQ(r.ManterXProd(n, 0), "PARAFUSO");
    }
    {
        TFxDFeDANFeReport r;
        r.ImprimeXPedNItemPed = true;
        // The semicolon inside the order number should turn into a detail separator, which is CR
        // LF here because this report keeps the default.
        n.Det.Items(0).Prod.xPed = "P1;P2";
        n.Det.Items(0).Prod.nItemPed = "7";
        // Cleared so that the expected text holds only the description and the order data. The
        // change stays in the note for the rest of the test.
        n.Det.Items(0).infAdProd = "";
        // The first CR LF is the leading separator of the order text and the second replaces the
        // semicolon in "P1;P2".
        EXPECT_EQ(r.ManterXProd(n, 0), "PARAFUSO\r\nN.Pedido = P1\r\nP2  N.Item = 7");
        r.ImprimeXPedNItemPed = false;
        // The item still has order data, so the empty result comes from the option alone.
        EXPECT_EQ(r.ManterXPedNItemPed(n, 0), "");
    }
    TFxDFeDANFeReport r;
    // Fiscal observations and processes end with the line break and a blank.
    auto& o1 = n.InfAdic.obsFisco.Add();
    o1.xCampo = "C1";
    o1.xTexto = "T1";
    auto& o2 = n.InfAdic.obsFisco.Add();
    o2.xCampo = "C2";
    o2.xTexto = "T2";
    // No component is linked, so the break is the default "|". It stands between the entries and
    // again after the last one, before the blank.
    EXPECT_EQ(r.ManterObsFisco(n), "C1: T1|C2: T2| ");
    auto& p1 = n.InfAdic.procRef.Add();
    p1.nProc = "123";
    p1.indProc = TIndicadorProcesso::ipSEFAZ;
    auto& p2 = n.InfAdic.procRef.Add();
    p2.nProc = "456";
    p2.indProc = TIndicadorProcesso::ipJusticaFederal;
    EXPECT_EQ(r.ManterProcreferenciado(n),
              "PROCESSO OU ATO CONCESSÓRIO Nº: 123 - ORIGEM: SEFAZ|"
              "PROCESSO OU ATO CONCESSÓRIO Nº: 456 - ORIGEM: JUSTIÇA FEDERAL| ");
    auto& c = n.InfAdic.obsCont.Add();
    c.xCampo = "K";
    c.xTexto = "V";
    EXPECT_EQ(r.ManterInfContr(n), "K: V| ");
    // The observation stays in the note; only the option changes, so the empty result is not due
    // to an empty list.
    r.ImprimeInfContr = false;
    EXPECT_EQ(r.ManterInfContr(n), "");
    // The fiscal text loses one trailing CR LF and gets the line break before other texts.
    n.InfAdic.infAdFisco = "FISCO\r\n";
    // The CR LF is cut first, then "|" is added because the note now carries observations and
    // processes.
    EXPECT_EQ(r.ManterInfAdFisco(n), "FISCO|");
    n.InfAdic.infAdFisco = "FISCO|";
    // A text that already ends in the break does not get another one.
    EXPECT_EQ(r.ManterInfAdFisco(n), "FISCO|");
    // A new note without observations, processes or complementary text: its fiscal text has
    // nothing to be separated from and stays without a break.
    TNFe so = NotaPequena();
    so.InfAdic.infAdFisco = "FISCO";
    EXPECT_EQ(r.ManterInfAdFisco(so), "FISCO");
    so.InfAdic.infCpl = "a|b";
    // The complementary text comes back as stored; its "|" is not replaced at this stage.
    EXPECT_EQ(r.ManterInfCompl(so), "a|b");
}

TEST(DANFeReportBase, ProtocolOnlyForAuthorisedContingencyNotes) {
    TFxDFeDANFeReport r;
    struct Caso {
        TFxTipoEmissao tipo;
        QString cStat;
        bool imprime;
    };
    // The rows separate the two conditions: status 110 fails with a contingency type, while status
    // 100 fails with the normal and SVC-AN types. Statuses 100, 120 and 150 all count as
    // authorised.
    const Caso casos[] = {
        {TFxTipoEmissao::teContingencia, "100", true}, {TFxTipoEmissao::teFSDA, "150", true},
        {TFxTipoEmissao::teFSDA, "120", true},         {TFxTipoEmissao::teFSDA, "110", false},
        {TFxTipoEmissao::teNormal, "100", false},      {TFxTipoEmissao::teSVCAN, "100", false},
    };
    for (const Caso& c : casos) {
        TNFe n = NotaPequena();
        n.Ide.tpEmis = c.tipo;
        n.procNFe.cStat = c.cStat;
        n.procNFe.nProt = "135260000000001";
        // A single-digit day and month, to show that the printed date is padded with zeros.
        n.procNFe.dhRecbto = QDateTime(QDate(2026, 1, 5), QTime(10, 11, 12));
        // The expected text ends with the default break because the report has no component;
        // rejected rows expect an empty string, not a bare label.
        EXPECT_EQ(
            r.ManterProtocolo(n),
            c.imprime
                ? QString("PROTOCOLO DE AUTORIZAÇÃO DE USO: 135260000000001 05/01/2026 10:11:12|")
                : QString())
            << c.cStat;
    }
}

TEST(DANFeReportBase, ItemValues) {
    const TNFe n = NotaPequena();
    TFxDFeDANFeReport r;
    using V = TValorLiquido;
    struct Caso {
        TValorLiquidoFlag tipo;
        bool deson;
        int esperado;
    };
    // Each row traces back to the 100 of the fixture: less 10 is 90, less a further exempted 4 is
    // 86, plus 3 is 103, plus freight and insurance is 107.
    const Caso casos[] = {
        {{}, false, 100},
        {{V::TVLDesconto}, false, 90},
        {{V::TVLDesconto}, true, 86},
        {{V::TVLOutros}, false, 103},
        {{V::TVLFrete}, false, 107},  // freight and insurance together
        {{V::TVLSeguros}, false, 107},
        {{V::TVLFrete, V::TVLDesconto, V::TVLOutros, V::TVLSeguros}, false, 100},
    };
    for (const Caso& c : casos) {
        // The report is shared by all rows, so the option has to be written in every round, also
        // when it is false.
        r.ExibeICMSDesoneradoComoDesconto = c.deson;
        EXPECT_EQ(r.CalcularValorLiquidoItem(n, 0, c.tipo), Currency::FromInt(c.esperado));
    }
    r.ExibeICMSDesoneradoComoDesconto = false;
    // The overload without flags applies all four parts: 100 - 10 + 3 + 7 = 100.
    EXPECT_EQ(r.CalcularValorLiquidoItem(n, 0), Currency::FromInt(100));
    // Index 5 is outside the one-item list and gives zero instead of an error.
    EXPECT_EQ(r.CalcularValorLiquidoItem(n, 5), Currency());
    EXPECT_EQ(r.CalcularValorDescontoItem(n, 0), Currency::FromInt(10));
    EXPECT_EQ(r.CalcularValorDescontoTotal(n), Currency::FromInt(10));
    r.ExibeICMSDesoneradoComoDesconto = true;
    // 10 of discount plus 4 of exempted ICMS.
    EXPECT_EQ(r.CalcularValorDescontoItem(n, 0), Currency::FromInt(14));
    EXPECT_EQ(r.CalcularValorDescontoItem(n, -1), Currency());
    // Read from the note's totals, which the fixture fills with the same 10 and 4 as its only
    // item.
    EXPECT_EQ(r.CalcularValorDescontoTotal(n), Currency::FromInt(14));
}

TEST(DANFeReportBase, OperationsOfTheBaseAreNotImplementedAndCanceladaIsCleared) {
    TFxDFeDANFeReport r;
    // Each name is paired with a call, since the name must reappear at the start of the exception
    // message.
    const std::vector<std::pair<QString, std::function<void()>>> operacoes = {
        {"ImprimirDANFE", [&] { r.ImprimirDANFE(); }},
        {"ImprimirDANFEResumido", [&] { r.ImprimirDANFEResumido(); }},
        {"ImprimirDANFEPDF", [&] { r.ImprimirDANFEPDF(); }},
        {"ImprimirDANFEResumidoPDF", [&] { r.ImprimirDANFEResumidoPDF(); }},
        {"ImprimirEVENTO", [&] { r.ImprimirEVENTO(); }},
        {"ImprimirEVENTOPDF", [&] { r.ImprimirEVENTOPDF(); }},
        {"ImprimirINUTILIZACAO", [&] { r.ImprimirINUTILIZACAO(); }},
        {"ImprimirINUTILIZACAOPDF", [&] { r.ImprimirINUTILIZACAOPDF(); }},
        {"ImprimirCupomVerde", [&] { r.ImprimirCupomVerde("qr", "msg"); }},
    };
    for (const auto& [nome, chamar] : operacoes) {
        try {
            chamar();
            // Reached only if the call returns normally. It records the failure without leaving
            // the loop, so the remaining operations are still checked.
            ADD_FAILURE() << nome;
        } catch (const EFxNFeException& e) {
            EXPECT_EQ(e.Mensagem(), nome + " não implementado em: TFxDFeDANFeReport");
        }
    }
    // The base ImprimirDANFE throws inside the cancelled print, which exercises its failure path:
    // the exception must come through and the flag must be down afterwards.
    EXPECT_THROW(r.ImprimirDANFECancelado(), EFxNFeException);
    EXPECT_FALSE(r.Cancelada);
}

TEST(DANFeReportBase, LinkFromEitherSideAndSeparatedFolder) {
    TFxDFeDANFeReport r;
    {
        // Lives in an inner scope so that it is destroyed while the report still exists.
        TFxNFe nfe;
        r.SetFxNFe(&nfe);
        EXPECT_EQ(r.FxNFe(), &nfe);
        EXPECT_EQ(nfe.DANFE(), &r);
        r.SetFxNFe(&nfe);  // the same: nothing changes
        EXPECT_EQ(nfe.DANFE(), &r);
        TFxNFe outro;
        // Linking from the component side must also release the previous component, otherwise two
        // components would point at one report.
        outro.SetDANFE(&r);  // from the other side: the first loses it
        EXPECT_EQ(nfe.DANFE(), nullptr);
        EXPECT_EQ(r.FxNFe(), &outro);
        // Unlinking with null has to clear the component's side as well as the report's.
        r.SetFxNFe(nullptr);
        EXPECT_EQ(outro.DANFE(), nullptr);
        // Linked again just before the scope ends, so that the check after it observes the
        // destruction of a linked component.
        r.SetFxNFe(&nfe);
    }
    EXPECT_EQ(r.FxNFe(), nullptr);  // the component went away
    // A plain TFxDFe has the parameter's type but is not a TFxNFe, so it compiles and is refused
    // at run time.
    TFxDFe outraFamilia;
    try {
        r.SetFxNFe(&outraFamilia);
        FAIL();
    } catch (const EFxNFeException& e) {
        EXPECT_EQ(e.Mensagem(), "FxDANFE.NFE deve ser do tipo TFxNFe");
    }
    // With the component gone, the break falls back to the default instead of reading its
    // settings.
    EXPECT_EQ(r.CaractereQuebraDeLinha(), "|");

    QTemporaryDir dir;
    const QString base = dir.path() + "/pdf/";
    EXPECT_EQ(r.GetSeparadorPathPDF(base), base);  // no component
    // Declared after the report and therefore destroyed before it, so the link is again ended from
    // the component's side.
    TFxNFe nfe;
    r.SetFxNFe(&nfe);
    nfe.Configuracoes().WebServices().QuebradeLinha = ";";
    EXPECT_EQ(r.CaractereQuebraDeLinha(), ";");
    // A component is linked now, but its list is empty, so the path still comes back unchanged.
    EXPECT_EQ(r.GetSeparadorPathPDF(base), base);  // no notes
    auto& arq = nfe.Configuracoes().Arquivos();
    arq.SepararPorCNPJ = true;
    arq.SepararPorModelo = true;
    arq.SetSepararPorMes(true);
    // Takes the month folder from the note's emission date; with the current date the "202601"
    // expected below would depend on the day the test runs.
    arq.EmissaoPathNFe = true;
    nfe.NotasFiscais().Add().NFe() = NotaPequena();
    TNFe segunda = NotaPequena();
    // Issuer and model differ from the first note, so the resulting path shows which of the two
    // was used.
    segunda.Emit.CNPJCPF = "99888777000166";
    segunda.Ide.modelo = 65;
    nfe.NotasFiscais().Add().NFe() = segunda;
    // The index counts from 0, so 1 selects the second note.
    r.IndexImpressaoIndividual = 1;
    const QString pasta = r.GetSeparadorPathPDF(base);
    EXPECT_TRUE(pasta.contains("99888777000166")) << pasta;
    EXPECT_TRUE(pasta.contains("NFCe")) << pasta;
    EXPECT_TRUE(pasta.contains("202601")) << pasta;
    // The folder is expected to exist on disk once the path has been asked for, which is why the
    // test works inside a temporary directory.
    EXPECT_TRUE(QDir(pasta).exists()) << pasta;
    r.UsaSeparadorPathPDF = true;
    r.SetPathPDF(base);
    // Compared as a prefix, because the path may carry more after the folder; the next check
    // requires the closing slash.
    EXPECT_TRUE(r.PathPDF().startsWith(pasta)) << r.PathPDF();
    EXPECT_TRUE(r.PathPDF().endsWith('/'));
}

}  // namespace
}  // namespace dfe::nfe
