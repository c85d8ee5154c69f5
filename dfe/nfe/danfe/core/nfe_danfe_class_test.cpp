/*
 * Checks the texts and numbers that TFxNFeDANFEClass builds for a printed note by comparing them
 * with exact expected strings, separators and accents included. Each test fills a small TNFe in
 * memory, sets options on a DANFE object and calls one of its const Manter methods; no report is
 * rendered. Item details are checked through ManterXProd, which joins the product name with the
 * blocks the options allow, while percentages, references, contingency and additional data are
 * called directly. Options persist on the object between calls, so in tests that reuse one
 * instance the order of the assignments matters.
 */
#include "dfe/nfe/danfe/core/nfe_danfe_class.h"

#include <gtest/gtest.h>

#include <functional>

#include "dfe/nfe/model/core/nfe.h"
#include "platform/report/testing/test_app.h"

namespace dfe::nfe {
namespace {

// Builds the smallest note the item texts need: one item named ITEM worth 200. That 200 is the
// base of the tax percentages expected below, so changing it changes those cases.
TNFe NotaUmItem(double versao = 4.0) {
    TNFe n;
    n.infNFe.Versao = versao;
    auto& item = n.Det.Add();
    item.Prod.xProd = "ITEM";
    item.Prod.vProd = Currency::FromInt(200);
    return n;
}

// One row of the item table. The callback receives both the note and the DANFE, since a case
// usually depends on data and options together.
struct CasoItem {
    const char* nome;
    std::function<void(TNFe&, TFxNFeDANFEClass&)> montar;
    QString esperado;  // ManterXProd of item 0
};

// Covers the blocks appended to the product name. The detail groups end with a separator after
// their last field, whereas the additional information and approximate tax texts do not, which is
// why only some expected strings end in " - ".
TEST(NFeDANFEClass, ItemDetailGroups) {
    const std::vector<CasoItem> casos = {
        {"additional information with separator off",
         [](TNFe& n, TFxNFeDANFEClass& d) {
             // With this option off, parts are joined by " - " instead of CR LF. The outer blanks
             // of infAdProd are trimmed and its pipe becomes the same separator, so " a|b " gives
             // "a - b".
             d.QuebraLinhaEmDetalhamentos = false;
             n.Det.Items(0).infAdProd = " a|b ";
         },
         "ITEM - a - b"},
        {"vehicle without chassis prints nothing",
         [](TNFe& n, TFxNFeDANFEClass&) {
             // The chassis decides whether the vehicle block exists at all: colour, serial number
             // and model year are filled here, yet nothing is printed without it.
             auto& v = n.Det.Items(0).Prod.veicProd;
             v.xCor = "AZUL";
             v.nSerie = "S1";
             v.anoMod = 2026;
         },
         "ITEM"},
        {"vehicle with the default members",
         [](TNFe& n, TFxNFeDANFEClass& d) {
             d.QuebraLinhaEmDetalhamentos = false;
             auto& v = n.Det.Items(0).Prod.veicProd;
             v.chassi = "9BWZZZ377VT004251";
             v.xCor = "AZUL";
             // The colour code is filled but absent from the expected text, because the member set
             // a new object starts with leaves dv_cCor out. The fuel code "2" is padded and
             // described as "02-GASOLINA".
             v.cCor = "01";
             v.nSerie = "S1";
             v.tpComb = "2";
             v.nMotor = "M1";
             v.anoMod = 2026;
             v.anoFab = 2025;
         },
         "ITEM - CHASSI: 9BWZZZ377VT004251 - NOME DA COR: AZUL - NÚMERO DE SÉRIE: S1 - "
         "COMBUSTÍVEL: 02-GASOLINA - NÚMERO DO MOTOR: M1 - ANO DO MODELO: 2026 - "
         "ANO DE FABRICAÇÃO: 2025 - "},
        {"vehicle description members",
         [](TNFe& n, TFxNFeDANFEClass& d) {
             d.QuebraLinhaEmDetalhamentos = false;
             // Assigning the set replaces the default members, so the chassis is no longer
             // printed. It must still be filled below, since an empty one suppresses the whole
             // block.
             d.DetVeiculos = {TDetVeiculo::dv_tpOp, TDetVeiculo::dv_VIN, TDetVeiculo::dv_tpRest};
             auto& v = n.Det.Items(0).Prod.veicProd;
             v.chassi = "C";
             v.tpOP = TTipoOperacao::toVendaDireta;
             v.VIN = "R";
             // Zero is a meaningful restriction code here and prints as "0-NÃO HÁ"; it is not
             // treated as an empty field.
             v.tpRest = 0;
         },
         "ITEM - TIPO DA OPERAÇÃO: 3-VENDA DIRETA - VIN (CHASSI): R-REMARCADO - "
         "RESTRIÇÃO: 0-NÃO HÁ - "},
        {"medicine of a 4.00 note: registration and price only",
         [](TNFe& n, TFxNFeDANFEClass& d) {
             d.QuebraLinhaEmDetalhamentos = false;
             auto& m = n.Det.Items(0).Prod.med.Add();
             m.cProdANVISA = "1234567890123";
             // Lot, quantity and manufacturing date are filled to show that a 4.00 note ignores
             // them in the medicine block; only the registration and the price come out.
             m.nLote = "L1";
             m.qLote = Currency::FromInt(3);
             m.dFab = 46000;
             m.vPMC = Currency::FromInt(1250);
         },
         "ITEM - Registro ANVISA 1234567890123 - PMC: R$1.250,00 - "},
        {"medicine of a 3.10 note",
         [](TNFe& n, TFxNFeDANFEClass& d) {
             // Overrides the 4.0 set by NotaUmItem, because the layout version selects which
             // medicine fields are printed.
             n.infNFe.Versao = 3.10;
             d.QuebraLinhaEmDetalhamentos = false;
             d.DetMedicamentos.Excluir(TDetMedicamento::dm_dVal);
             auto& m = n.Det.Items(0).Prod.med.Add();
             m.nLote = "L1";
             m.qLote = Currency::FromInt(3);
             // Dates are TDateTime day numbers counted from 30/12/1899, so 46027 is 05/01/2026.
             // The expiry date below is filled as well, but its member was excluded from the set.
             m.dFab = 46027;
             m.dVal = 46400;
         },
         "ITEM - LOTE: L1 - QTD: 3,000 - FAB: 05/01/2026 - "},
        {"traceability",
         [](TNFe& n, TFxNFeDANFEClass& d) {
             // The line-break option keeps its default here, so every field ends in CR LF. The
             // quantity is filled but excluded from DetRastros, which removes it without affecting
             // its neighbours.
             auto& r = n.Det.Items(0).Prod.rastro.Add();
             r.nLote = "L9";
             r.qLote = Currency::FromInt(1);
             r.dVal = 46027;
             r.cAgreg = "AG";
             d.DetRastros.Excluir(TDetRastro::dr_qLote);
         },
         "ITEM\r\nLOTE: L9\r\nVAL: 05/01/2026\r\nC.AGREGAÇÃO: AG\r\n"},
        {"traceability off",
         [](TNFe& n, TFxNFeDANFEClass& d) {
             n.Det.Items(0).Prod.rastro.Add().nLote = "L9";
             // An empty set switches the group off even though the item has a lot and the specific
             // details remain enabled.
             d.DetRastros = {};
         },
         "ITEM"},
        {"arm",
         [](TNFe& n, TFxNFeDANFEClass& d) {
             d.QuebraLinhaEmDetalhamentos = false;
             auto& a = n.Det.Items(0).Prod.arma.Add();
             a.tpArma = TTipoArma::taUsoRestrito;
             a.nSerie = "A1";
             a.nCano = "C1";
             a.descr = "PISTOLA";
         },
         "ITEM - TIPO DE ARMA: 1-USO RESTRITO - No. SÉRIE ARMA: A1 - No. SÉRIE CANO: C1 - "
         "DESCRIÇÃO ARMA: PISTOLA - "},
        {"fuel with CIDE and pump meter",
         [](TNFe& n, TFxNFeDANFEClass& d) {
             d.QuebraLinhaEmDetalhamentos = false;
             auto& c = n.Det.Items(0).Prod.comb;
             c.cProdANP = 320102001;
             c.UFcons = "SP";
             // Decimal places depend on the field: this quantity, the CIDE base and the rate print
             // with four, the CIDE value with two and the pump meter readings with three.
             c.qTemp = Currency::FromDoubleBankers(10.5);
             c.CIDE.qBCProd = Currency::FromInt(100);
             c.CIDE.vAliqProd = Currency::FromDoubleBankers(0.1);
             c.CIDE.vCIDE = Currency::FromInt(10);
             // The meter readings have no member in TDetCombustivel; they are printed after the
             // selected fuel fields when the item carries them.
             c.encerrante.nBico = 2;
             c.encerrante.nTanque = 1;
             c.encerrante.vEncIni = Currency::FromInt(1000);
             c.encerrante.vEncFin = Currency::FromDoubleBankers(1010.5);
         },
         "ITEM - CÓD. PRODUTO ANP: 320102001 - QTD. FATURADA TEMP. AMBIENTE: 10,5000 - "
         "UF DE CONSUMO: SP - BASE DE CÁLCULO CIDE: 100,0000 - ALÍQUOTA CIDE: 0,1000 - "
         "VALOR CIDE: 10,00 - ENCERRANTE - BICO: 2 - TANQUE: 1 - NO INÍCIO: 1.000,000 - "
         "NO FINAL: 1.010,500 - "},
        {"special details off",
         [](TNFe& n, TFxNFeDANFEClass& d) {
             // This switch overrides the member sets: the product code is filled, but no fuel text
             // appears.
             d.ImprimeDetalhamentoEspecifico = false;
             n.Det.Items(0).Prod.comb.cProdANP = 1;
         },
         "ITEM"},
        {"approximate taxes of the products value",
         [](TNFe& n, TFxNFeDANFEClass& d) {
             d.ExibeTotalTributosItem = true;
             d.QuebraLinhaEmDetalhamentos = false;
             // The default base is the product value: 30 / 200 gives 15,00%.
             n.Det.Items(0).Imposto.vTotTrib = Currency::FromInt(30);
         },
         "ITEM - Val Aprox Tributos: 30,00 (15,00%)"},
        {"approximate taxes of the note value",
         [](TNFe& n, TFxNFeDANFEClass& d) {
             d.ExibeTotalTributosItem = true;
             // The base becomes the item's share of the note total, here 200 + 50 freight + 50 IPI
             // = 300, so 30 / 300 gives 10,00%.
             d.SetTributosPercentual(TPercentualTributos::ptValorNF);
             d.QuebraLinhaEmDetalhamentos = false;
             auto& i = n.Det.Items(0);
             i.Imposto.vTotTrib = Currency::FromInt(30);
             i.Prod.vFrete = Currency::FromInt(50);
             i.Imposto.IPI.vIPI = Currency::FromInt(50);
         },
         "ITEM - Val Aprox Tributos: 30,00 (10,00%)"},
        {"approximate taxes without base",
         [](TNFe& n, TFxNFeDANFEClass& d) {
             d.ExibeTotalTributosItem = true;
             // With a zero base no percentage can be computed, so the amount is printed without
             // the parentheses instead of showing 0,00%.
             n.Det.Items(0).Prod.vProd = Currency();
             n.Det.Items(0).Imposto.vTotTrib = Currency::FromInt(30);
         },
         "ITEM\r\nVal Aprox Tributos: 30,00"},
    };
    // Every row gets a new note and a new DANFE, so options changed by one case cannot leak into
    // the next. The row name identifies a failure.
    for (const CasoItem& c : casos) {
        TNFe n = NotaUmItem();
        TFxNFeDANFEClass d;
        c.montar(n, d);
        EXPECT_EQ(d.ManterXProd(n, 0), c.esperado) << c.nome;
    }
}

// Uses one DANFE throughout, so each block depends on the options left by the previous one.
TEST(NFeDANFEClass, DiscountPercentagesAndOptions) {
    TFxNFeDANFEClass d;
    EXPECT_DOUBLE_EQ(d.ManterVDesc(Currency::FromInt(10), 50, 2), 10);
    // From here the result is a percentage of quantity times unit value. The base is 50 * 2 = 100,
    // so discounts of 10 and 5 become 10 and 5 percent.
    d.ImprimeDescPorPercentual = true;
    EXPECT_DOUBLE_EQ(d.ManterVDesc(Currency::FromInt(10), 50, 2), 10);
    EXPECT_DOUBLE_EQ(d.ManterVDesc(Currency::FromInt(5), 50, 2), 5);
    // A zero unit value makes the base zero; the result is 0 rather than a division by zero.
    EXPECT_DOUBLE_EQ(d.ManterVDesc(Currency::FromInt(10), 0, 2), 0);
    EXPECT_DOUBLE_EQ(d.ManterVDesc(Currency(), 50, 2), 0);
    d.ImprimeDescPorPercentual = false;
    EXPECT_DOUBLE_EQ(d.ManterVDesc(Currency::FromInt(5), 50, 2), 5);

    // Only idaiComValor looks at the value: 0 hides the column and 0.01 shows it. The other two
    // modes decide regardless of the amount.
    struct Coluna {
        TImprimeDescAcrescItem modo;
        double valor;
        bool mostra;
    };
    const Coluna colunas[] = {
        {TImprimeDescAcrescItem::idaiSempre, 0, true},
        {TImprimeDescAcrescItem::idaiNunca, 5, false},
        {TImprimeDescAcrescItem::idaiComValor, 0, false},
        {TImprimeDescAcrescItem::idaiComValor, 0.01, true},
    };
    for (const Coluna& c : colunas) {
        d.ImprimeDescAcrescItem = c.modo;
        EXPECT_EQ(d.ManterColunaDesconto(c.valor), c.mostra);
    }

    // The base is still the product value, so the note total of 300 is ignored: 30 / 200 = 15. A
    // zero base yields 0.
    EXPECT_DOUBLE_EQ(d.ManterVTribPerc(30, 200, 300), 15);
    EXPECT_DOUBLE_EQ(d.ManterVTribPerc(30, 0, 300), 0);
    d.SetTributosPercentualPersonalizado(12);  // not kept outside ptPersonalizado
    EXPECT_DOUBLE_EQ(d.TributosPercentualPersonalizado(), 0);
    d.SetTributosPercentual(TPercentualTributos::ptValorNF);
    EXPECT_DOUBLE_EQ(d.ManterVTribPerc(30, 200, 300), 10);
    EXPECT_DOUBLE_EQ(d.ManterVTribPerc(30, 200, 0), 0);
    // The base must be selected before the percentage, because the setter drops the value under
    // any other base. Once set, 12 is returned whatever the amounts are.
    d.SetTributosPercentual(TPercentualTributos::ptPersonalizado);
    d.SetTributosPercentualPersonalizado(12);
    EXPECT_DOUBLE_EQ(d.ManterVTribPerc(30, 200, 300), 12);
    // Leaving ptPersonalizado clears the stored percentage, so returning to it later requires
    // setting the value again.
    d.SetTributosPercentual(TPercentualTributos::ptValorProdutos);
    EXPECT_DOUBLE_EQ(d.TributosPercentualPersonalizado(), 0);

    // The number is padded to nine digits and grouped in threes.
    EXPECT_EQ(d.NumeroDocumentoImpresso(1234), "000.001.234");
    d.FormatarNumeroDocumento = false;
    EXPECT_EQ(d.NumeroDocumentoImpresso(1234), "1234");
}

TEST(NFeDANFEClass, ReferencedDocumentsAndContingency) {
    // The three keys differ only in the document model, digits 21 and 22: 55 for NF-e, 65 for
    // NFC-e and 57 for CT-e. Both k1 and k2 go into refNFe, so the model in the key selects the
    // "NFe" or "NFCe" label.
    const QString k1 = "35260112345678000190550010000012341000012345";
    const QString k2 = "35260112345678000190650010000012341000012345";
    const QString k3 = "35260112345678000190570010000012341000012345";
    TNFe n = NotaUmItem();
    n.Ide.NFref.Add().refNFe = k1;
    n.Ide.NFref.Add().refCTe = k3;
    // Repeats the first key after a CT-e. The label is printed only for the first reference of its
    // kind, so this one shows just the key, and the duplicate is kept.
    n.Ide.NFref.Add().refNFe = k1;
    TFxNFeDANFEClass d;
    d.QuebraLinhaEmDetalhamentos = false;
    const QString g1 = "3526 0112 3456 7800 0190 5500 1000 0012 3410 0001 2345";
    const QString g3 = "3526 0112 3456 7800 0190 5700 1000 0012 3410 0001 2345";
    EXPECT_EQ(d.ManterDocreferenciados(n),
              "NFe Ref.:(" + g1 + "), CTe Ref.:(" + g3 + "), (" + g1 + ") - ");
    TNFe m = NotaUmItem();
    m.Ide.NFref.Add().refNFe = k2;
    auto& ecf = m.Ide.NFref.Add().RefECF;
    ecf.modelo = TECFModRef::ECFModRef2D;
    ecf.nECF = "001";
    ecf.nCOO = "000123";
    auto& nf = m.Ide.NFref.Add().RefNF;
    nf.CNPJ = "12345678000190";
    nf.serie = 1;
    nf.nNF = 55;
    nf.modelo = 1;
    // The eleven digits of CNPJCPF get the CPF mask, while the fourteen digits of the invoice
    // above get the CNPJ mask. State code 35 is printed as SP.
    auto& nfp = m.Ide.NFref.Add().RefNFP;
    nfp.nNF = 7;
    nfp.serie = 2;
    nfp.modelo = "04";
    nfp.CNPJCPF = "12345678909";
    nfp.IE = "ISENTO";
    nfp.cUF = 35;
    EXPECT_EQ(d.ManterDocreferenciados(m),
              "NFCe Ref.:(3526 0112 3456 7800 0190 6500 1000 0012 3410 0001 2345), "
              "ECF Ref.:(modelo: 2D ECF: 001 COO: 000123), "
              "NF Ref.:(série: 1 número: 55 emit: 12.345.678/0001-90 modelo: 1), "
              "NFP Ref.:(série: 2 número: 7 modelo: 04 emit: 123.456.789-09 IE: ISENTO UF: SP) - ");
    d.ExibeDadosDocReferenciados = false;
    EXPECT_EQ(d.ManterDocreferenciados(m), "");

    struct Caso {
        TFxTipoEmissao tipo;
        TDateTime inicio;
        QString justificativa;
        QString esperado;
    };
    // The pipes are still raw at this level; ManterInformacoesDadosAdicionais later turns them
    // into CR LF.
    const QString tecnico = "DANFE EM CONTINGÊNCIA, IMPRESSO EM DECORRÊNCIA DE PROBLEMAS TÉCNICOS|";
    const QString dpec =
        "DANFE IMPRESSO EM CONTINGÊNCIA - DPEC REGULARMENTE RECEBIDA PELA RECEITA FEDERAL DO "
        "BRASIL|";
    // Normal emission gives no text, and only DPEC adds the start time and reason. Missing values
    // print as a single blank after the label's own space. The .5 in 46027.5 is half a day, hence
    // 12:00:00.
    const Caso casos[] = {
        {TFxTipoEmissao::teNormal, 0, "", ""},
        {TFxTipoEmissao::teSVCAN, 0, "", tecnico},
        {TFxTipoEmissao::teFSDA, 0, "", tecnico},
        {TFxTipoEmissao::teDPEC, 0, "", dpec + "DATA/HORA INÍCIO:  |MOTIVO CONTINGÊNCIA:  |"},
        {TFxTipoEmissao::teDPEC, 46027.5, "FALHA",
         dpec + "DATA/HORA INÍCIO: 05/01/2026 12:00:00|MOTIVO CONTINGÊNCIA: FALHA|"},
    };
    for (const Caso& c : casos) {
        TNFe x = NotaUmItem();
        x.Ide.tpEmis = c.tipo;
        x.Ide.dhCont = c.inicio;
        x.Ide.xJust = c.justificativa;
        EXPECT_EQ(d.ManterContingencia(x), c.esperado);
    }
}

// Fixes the order of the blocks as well as their content, so moving a block in
// ManterInformacoesDadosAdicionais changes the expected text.
TEST(NFeDANFEClass, AdditionalDataInOrderWithLineBreaks) {
    TNFe n = NotaUmItem();
    n.Ide.tpEmis = TFxTipoEmissao::teContingencia;
    n.procNFe.cStat = "100";
    n.procNFe.nProt = "P1";
    n.procNFe.dhRecbto = QDateTime(QDate(2026, 1, 5), QTime(8, 0, 0));
    n.Dest.ISUF = "SUF1";
    auto& p = n.pag.Add();
    p.tPag = TTipoPagamento::fpDinheiro;
    p.vPag = Currency::FromInt(150);
    auto& q = n.pag.Add();
    // For fpOutro the free description in xPag is printed in place of a fixed payment name.
    q.tPag = TTipoPagamento::fpOutro;
    q.xPag = "Permuta";
    q.vPag = Currency::FromInt(50);
    n.InfAdic.infAdFisco = "FISCO";
    n.InfAdic.infCpl = "LINHA1|LINHA2";
    TFxNFeDANFEClass d;
    d.QuebraLinhaEmDetalhamentos = false;
    // Payments enter the additional data only in this mode; the default is eipNunca.
    d.ExibeCampoDePagamento = TInformacoesDePagamento::eipAdicionais;
    // Compared as UTF-8 std::string, which lets the test framework show a mismatch as readable
    // text. The pipe inside infCpl must arrive as CR LF.
    EXPECT_EQ(d.ManterInformacoesDadosAdicionais(n).toStdString(),
              "PROTOCOLO DE AUTORIZAÇÃO DE USO: P1 05/01/2026 08:00:00\r\n"
              "INSCRIÇÃO SUFRAMA: SUF1\r\n"
              "Pagamento(s): (Dinheiro R$150,00, Permuta R$50,00) - "
              "FISCO\r\nLINHA1\r\nLINHA2"
              "DANFE EM CONTINGÊNCIA, IMPRESSO EM DECORRÊNCIA DE PROBLEMAS TÉCNICOS\r\n");
    d.ExibeDadosInscricaoSuframa = false;
    // In eipQuadro mode ManterPagamentos returns nothing, although the note still has two
    // payments.
    d.ExibeCampoDePagamento = TInformacoesDePagamento::eipQuadro;
    EXPECT_EQ(d.ManterSuframa(n), "");
    EXPECT_EQ(d.ManterPagamentos(n), "");
}

}  // namespace
}  // namespace dfe::nfe
