/*
 * Exercises the figures of the tax-reform layouts on sample notes that each test alters before
 * reading them back. The first test covers the missing note and the number formats, the second the
 * issuer's regime with the item code, the third the item tables, and the last the block conditions
 * and totals. Expected rates and texts are written out by hand, while two totals are compared with
 * the note's own fields.
 */
#include "dfe/nfe/danfe/core/fx_nfe_danfe_rtc.h"

#include <gtest/gtest.h>

#include <functional>

#include "dfe/nfe/conversions/core/nfe_exception.h"
#include "dfe/nfe/core/testing/notas_exemplo.h"
#include "dfe/nfe/model/core/nfe.h"

namespace dfe::nfe {
namespace {

// Builds a Currency from a literal so the cases can be written as plain numbers.
Currency C(double v) {
    return Currency::FromDoubleBankers(v);
}

// Returns a newly filled note by value, so a change made for one case cannot leak into the next.
TNFe Nota() {
    TNFe n;
    testing::PreencherNFe(n);
    return n;
}

TEST(FxNFeDANFeRTC, RefusesAMissingNoteAndFormatsValuesAndRates) {
    try {
        TFxNFeDANFeRTC semNota(nullptr);
        // Reached only when the constructor accepts null; without it the test would pass with no
        // exception raised.
        FAIL() << "no exception";
    } catch (const EFxNFeException& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), "NFe não informada");
    }
    // The rates show both ends of the mask: two decimals are kept even for 12 or 0, and up to four
    // appear when needed, as in 0,1234% and 7,125%.
    const std::vector<std::pair<double, QString>> aliquotas = {{12, "12,00%"},
                                                               {0.1234, "0,1234%"},
                                                               {1234.5, "1.234,50%"},
                                                               {0, "0,00%"},
                                                               {7.125, "7,125%"}};
    // Texts are compared as std::string so that a failure prints them readably.
    for (const auto& [v, esperado] : aliquotas) {
        EXPECT_EQ(TFxNFeDANFeRTC::FormatarAliquota(v).toStdString(), esperado.toStdString());
    }
    EXPECT_EQ(TFxNFeDANFeRTC::FormatarValor(1234.5).toStdString(), "1.234,50");
    EXPECT_EQ(TFxNFeDANFeRTC::FormatarValor(0).toStdString(), "0,00");
}

TEST(FxNFeDANFeRTC, RegimeTextsAndItemCodes) {
    struct Caso {
        TCRT crt;
        TCSTIcms cst;
        TCSOSNIcms csosn;
        QString regime, codigo;
    };
    // The regime decides between CST and CSOSN, and the two rows with CST 61 and CST 15 prove the
    // exception: they print the CST under regimes that otherwise print the CSOSN. MEI appears
    // twice, once on each side of that rule.
    const Caso casos[] = {
        {TCRT::crtSimplesNacional, TCSTIcms::cst00, TCSOSNIcms::csosn102, "1 - SIMPLES NACIONAL",
         "0102"},
        {TCRT::crtSimplesExcessoReceita, TCSTIcms::cst20, TCSOSNIcms::csosn102,
         "2 - SIMPLES NACIONAL - EXCESSO DE SUBLIMITE DE RECEITA BRUTA", "020"},
        {TCRT::crtRegimeNormal, TCSTIcms::cst00, TCSOSNIcms::csosnVazio, "3 - REGIME NORMAL",
         "000"},
        {TCRT::crtMEI, TCSTIcms::cst61, TCSOSNIcms::csosn102, "4 - SIMPLES NACIONAL - MEI", "061"},
        {TCRT::crtMEI, TCSTIcms::cst00, TCSOSNIcms::csosn102, "4 - SIMPLES NACIONAL - MEI", "0102"},
        {TCRT::crtSimplesNacional, TCSTIcms::cst15, TCSOSNIcms::csosn500, "1 - SIMPLES NACIONAL",
         "015"},
    };
    for (const Caso& c : casos) {
        TNFe n = Nota();
        n.Emit.CRT = c.crt;
        auto& icms = n.Det.Items(0).Imposto.ICMS;
        // The origin is fixed to national so that the expected codes all begin with 0; only the
        // part after it varies between rows.
        icms.orig = TOrigemMercadoria::oeNacional;
        icms.CST = c.cst;
        icms.CSOSN = c.csosn;
        const TFxNFeDANFeRTC rtc(&n);
        EXPECT_EQ(rtc.Emitente().CRT.toStdString(), c.regime.toStdString());
        // The assessment regime stays empty whatever the regime code, so the layouts must cope
        // with a blank text there.
        EXPECT_TRUE(rtc.Emitente().TipoRegimeApuracao.isEmpty());
        EXPECT_EQ(rtc.Item(0).CST.toStdString(), c.codigo.toStdString());
    }
}

TEST(FxNFeDANFeRTC, ItemTablesWithEffectiveRates) {
    TNFe n = Nota();
    auto& imp = n.Det.Items(0).Imposto;
    // Amounts differ between most taxes, so a column filled from the wrong group shows up as a
    // wrong number and not only as a wrong label.
    imp.ICMS.vBC = C(100);
    imp.ICMS.pICMS = C(18);
    imp.ICMS.vICMS = C(18);
    imp.IPI.vBC = C(100);
    imp.IPI.pIPI = C(10);
    imp.IPI.vIPI = C(10);
    imp.ISel.vBCIS = C(50);
    imp.ISel.pIS = C(2);
    imp.ISel.vIS = C(1);
    auto& g = imp.IBSCBS.gIBSCBS;
    g.vBC = C(90);
    g.gCBS.pCBS = C(0.9);
    g.gCBS.vCBS = C(0.81);
    g.gIBSUF.pIBSUF = C(0.1);
    g.gIBSUF.vIBSUF = C(0.09);
    // The municipal group receives no reduction fields, which makes its nominal 0.05 the expected
    // rate.
    g.gIBSMun.pIBSMun = C(0.05);
    g.gIBSMun.vIBSMun = C(0.045);
    // CBS: a reduction gives the effective rate even when that is zero; IBS UF: an effective
    // rate alone; IBS MUN: an empty group keeps the nominal rate.
    g.gCBS.gRed.pRedAliq = C(60);
    g.gCBS.gRed.pAliqEfet = Currency();
    // No reduction percentage is set here, so this row proves that a positive effective rate is
    // enough: 0.04 replaces the nominal 0.1.
    g.gIBSUF.gRed.pAliqEfet = C(0.04);
    imp.IBSCBS.cClassTrib = "000001";
    const TFxNFeDANFeRTC rtc(&n);
    const TFxNFeDANFeRTCItem it = rtc.Item(0);
    const std::vector<std::pair<QString, double>> bases = {
        {"ICMS", 100}, {"IBS / CBS", 90}, {"IS", 50}, {"IPI", 100}};
    // The order is part of the contract, since elements 0 and 1 form the first printed row, 2 and
    // 3 the second, 4 and 5 the third. CBS expects 0 although its nominal rate is 0.9.
    const std::vector<std::pair<QString, double>> aliquotas = {
        {"ICMS", 18}, {"CBS", 0}, {"IBS UF", 0.04}, {"IPI", 10}, {"IBS MUN", 0.05}, {"IS", 2}};
    const std::vector<std::pair<QString, double>> valores = {
        {"ICMS", 18}, {"CBS", 0.81}, {"IBS UF", 0.09}, {"IPI", 10}, {"IBS MUN", 0.045}, {"IS", 1}};
    for (size_t i = 0; i < bases.size(); ++i) {
        EXPECT_EQ(it.Bases[i].Rotulo, bases[i].first);
        EXPECT_DOUBLE_EQ(it.Bases[i].Valor, bases[i].second) << i;
    }
    // Rates and values have six entries each, so one loop checks both and also that their labels
    // agree position by position.
    for (size_t i = 0; i < aliquotas.size(); ++i) {
        EXPECT_EQ(it.Aliquotas[i].Rotulo, aliquotas[i].first);
        EXPECT_DOUBLE_EQ(it.Aliquotas[i].Valor, aliquotas[i].second) << i;
        EXPECT_EQ(it.Valores[i].Rotulo, valores[i].first);
        EXPECT_DOUBLE_EQ(it.Valores[i].Valor, valores[i].second) << i;
    }
    EXPECT_EQ(it.cClassTrib, "000001");
    EXPECT_EQ(it.CFOP, n.Det.Items(0).Prod.CFOP);
    // Classification: both, one, neither.
    const struct {
        QString ncm, classe, esperado;
    } classes[] = {{"61091000", "000001", "[NCM 61091000] [cClassTrib 000001]"},
                   {"61091000", "", "[NCM 61091000]"},
                   {"", "000001", "[cClassTrib 000001]"},
                   {"", "", ""}};
    // The same note is changed between rows. The last row has neither code and must give an empty
    // text, and the third must not start with a space.
    for (const auto& c : classes) {
        n.Det.Items(0).Prod.NCM = c.ncm;
        n.Det.Items(0).Imposto.IBSCBS.cClassTrib = c.classe;
        EXPECT_EQ(TFxNFeDANFeRTC(&n).ClassificacaoItem(0).toStdString(), c.esperado.toStdString());
    }
}

TEST(FxNFeDANFeRTC, TotalsAndDisplayConditions) {
    // The seven flags are positional in each row: FCP/DIFAL, monophasic ICMS, monophasic IBS/CBS,
    // ISSQN, invoice, transport and QR code.
    struct Caso {
        const char* nome;
        std::function<void(TNFe&)> ajustar;
        bool fcpDifal, monoICMS, monoIBS, issqn, fatura, transporte, qr;
    };
    // Clears each source that the flags depend on, so a row turns on only what its own adjustment
    // sets. A new display condition needs its source cleared here too, or the sample data could
    // switch it on in each row.
    const auto limpa = [](TNFe& n) {
        n.Total.ICMSTot.vFCP = n.Total.ICMSTot.vFCPST = n.Total.ICMSTot.vICMSUFDest =
            n.Total.ICMSTot.vFCPUFDest = Currency();
        n.Total.ICMSTot.qBCMono = n.Total.ICMSTot.vICMSMono = n.Total.ICMSTot.qBCMonoReten =
            n.Total.ICMSTot.vICMSMonoReten = Currency();
        n.Total.IBSCBSTot.gMono = TgMono{};
        n.Total.ISSQNtot.vServ = n.Total.ISSQNtot.vBC = n.Total.ISSQNtot.vISS = Currency();
        n.Cobr.Dup.Clear();
        n.Transp.Transporta = TTransporta{};
        n.Transp.veicTransp.placa.clear();
        n.Transp.Vol.Clear();
        // Spaces rather than an empty text, so that the base case also proves that a blank QR code
        // stays hidden.
        n.infNFeSupl.qrCode = "   ";
    };
    // Apart from the base case, each row sets a single source and expects a single flag, which
    // also catches a flag that reacts to another block's data.
    const std::vector<Caso> casos = {
        {"nothing", {}, false, false, false, false, false, false, false},
        {"FCP ST", [](TNFe& n) { n.Total.ICMSTot.vFCPST = C(1); }, true, false, false, false, false,
         false, false},
        {"DIFAL", [](TNFe& n) { n.Total.ICMSTot.vICMSUFDest = C(2); }, true, false, false, false,
         false, false, false},
        {"ICMS monophasic", [](TNFe& n) { n.Total.ICMSTot.qBCMonoReten = C(3); }, false, true,
         false, false, false, false, false},
        {"IBS monophasic", [](TNFe& n) { n.Total.IBSCBSTot.gMono.vCBSMonoReten = C(4); }, false,
         false, true, false, false, false, false},
        {"ISSQN", [](TNFe& n) { n.Total.ISSQNtot.vISS = C(5); }, false, false, false, true, false,
         false, false},
        {"instalment", [](TNFe& n) { n.Cobr.Dup.Add().nDup = "001"; }, false, false, false, false,
         true, false, false},
        {"only volumes", [](TNFe& n) { n.Transp.Vol.Add().qVol = 1; }, false, false, false, false,
         false, true, false},
        {"plate", [](TNFe& n) { n.Transp.veicTransp.placa = "ABC1D23"; }, false, false, false,
         false, false, true, false},
        {"QR code", [](TNFe& n) { n.infNFeSupl.qrCode = " https://qr?p=1 "; }, false, false, false,
         false, false, false, true},
    };
    for (const Caso& c : casos) {
        TNFe n = Nota();
        limpa(n);
        // The base case carries an empty function, and calling that would throw
        // std::bad_function_call.
        if (c.ajustar)
            c.ajustar(n);
        const TFxNFeDANFeRTC rtc(&n);
        EXPECT_EQ(rtc.TotalICMSIPI().ExibeFCPDifal, c.fcpDifal) << c.nome;
        EXPECT_EQ(rtc.TotalICMSIPI().ExibeMonofasico, c.monoICMS) << c.nome;
        EXPECT_EQ(rtc.TotalIBSCBSIS().ExibeMonofasico, c.monoIBS) << c.nome;
        EXPECT_EQ(rtc.ISSQN().Exibe, c.issqn) << c.nome;
        EXPECT_EQ(rtc.ExibeFatura(), c.fatura) << c.nome;
        EXPECT_EQ(rtc.ExibeTransporte(), c.transporte) << c.nome;
        EXPECT_EQ(rtc.ExibeQRCode(), c.qr) << c.nome;
    }
    // The totals as the note carries them.
    TNFe n = Nota();
    // CBS, the two shares of IBS and IS live in four separate groups of the note; distinct amounts
    // show that none is taken from another's place.
    n.Total.IBSCBSTot.gCBS.vCBS = C(7.5);
    n.Total.IBSCBSTot.gIBS.gIBSUFTot.vIBSUF = C(0.8);
    n.Total.IBSCBSTot.gIBS.gIBSMunTot.vIBSMun = C(0.2);
    n.Total.ISTot.vIS = C(3);
    n.infNFeSupl.qrCode = " https://qr?p=1 ";
    const TFxNFeDANFeRTC rtc(&n);
    EXPECT_DOUBLE_EQ(rtc.TotalIBSCBSIS().vCBS, 7.5);
    EXPECT_DOUBLE_EQ(rtc.TotalIBSCBSIS().vIBSUF, 0.8);
    EXPECT_DOUBLE_EQ(rtc.TotalIBSCBSIS().vIBSMun, 0.2);
    EXPECT_DOUBLE_EQ(rtc.TotalIBSCBSIS().vIS, 3);
    // Compared with the note's own field, so the test does not depend on the amounts in the sample
    // data.
    EXPECT_DOUBLE_EQ(rtc.TotalNota().vNF, n.Total.ICMSTot.vNF.ToDouble());
    EXPECT_DOUBLE_EQ(rtc.TotalICMSIPI().vICMS, n.Total.ICMSTot.vICMS.ToDouble());
    // The stored text has a space at each end, and the query must return it without them.
    EXPECT_EQ(rtc.QRCode(), "https://qr?p=1");
    EXPECT_EQ(rtc.QuantidadeItens(), n.Det.Count());
}

}  // namespace
}  // namespace dfe::nfe
