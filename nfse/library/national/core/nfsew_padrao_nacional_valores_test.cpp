/*
 * Exercises the valores element of a national DPS, from service value, deductions and base
 * adjustments to municipal, federal and approximate taxes, and finally signs and validates a whole
 * document. The fixture holds one note; a test changes its fields through v and asks again for the
 * element as text. Steps within a test build on what earlier ones left set, so their order matters
 * and a field no longer wanted is reset by hand. Alerts gathered during generation also carry over
 * between steps, which the tests of the item limits have to take into account.
 */
#include <gtest/gtest.h>

#include "nfse/library/national/core/testing/escritor_nacional_teste.h"

namespace nfse::library {
namespace {

using platform::base::Currency;
using teste::EscritorNacional;
using teste::Valor;

TDateTime Dia(int d) {
    return platform::base::DateTimeToTDateTime(QDate(2026, 1, d), QTime());
}

// The valores element of a run.
struct ValoresNacional : EscritorNacional {
    std::string Valores() { return Elemento("valores"); }
    bool Tem(const std::string& trecho) { return Contem(Valores(), trecho); }
    // Refers into the inherited nfse, which is constructed before this initializer runs, so a
    // change made through v needs no copying back before the next call of Valores.
    TValores& v = nfse.Servico.Valores;
};

TEST_F(ValoresNacional, ServiceValueAndDiscounts) {
    // Compares the whole element, not a fragment, so an additional tag for an unset discount,
    // deduction or federal tax fails here. With the fixture's defaults only the service value, two
    // municipal codes and three zero totals remain.
    EXPECT_EQ(Valores(),
              "<valores><vServPrest><vServ>100.00</vServ></vServPrest><trib><tribMun><tribISSQN>1"
              "</tribISSQN><tpRetISSQN>1</tpRetISSQN></tribMun><totTrib><vTotTrib><vTotTribFed>"
              "0.00</vTotTribFed><vTotTribEst>0.00</vTotTribEst><vTotTribMun>0.00</vTotTribMun>"
              "</vTotTrib></totTrib></trib></valores>");
    v.ValorRecebido = Valor(90);
    v.DescontoCondicionado = Valor(2.5);
    Tem("<vServPrest><vReceb>90.00</vReceb><vServ>100.00</vServ></vServPrest><vDescCondIncond>"
        "<vDescCond>2.50</vDescCond></vDescCondIncond><trib>");
}

TEST_F(ValoresNacional, DeductionsWithoutTheTechnicalNote) {
    // Percentage 10 and amount 50 are both filled, and the fragment has just pDR with 10.00. The
    // amount takes its place as vDR in the next fragment, after the percentage is reset.
    v.AliquotaDeducoes = Valor(10);
    v.ValorDeducoes = Valor(50);
    Tem("</vServPrest><vDedRed><pDR>10.00</pDR></vDedRed><trib>");
    v.AliquotaDeducoes = Currency();
    Tem("<vDedRed><vDR>50.00</vDR></vDedRed>");
    v.ValorDeducoes = Currency();

    // One way to identify a deducted document: preparar fills the identifying fields, and escolha
    // is the text between the opening docDedRed tag and tpDedRed.
    struct Caso {
        std::function<void(TDocDeducaoCollectionItem&)> preparar;
        std::string escolha;
    };
    // The first case fills both keys, yet its text has only the 50-digit chNFSe; the 44-digit
    // chNFe has the next case to itself.
    const Caso casos[] = {
        {[](TDocDeducaoCollectionItem& d) {
             d.chNFSe = QString(50, QLatin1Char('1'));
             d.chNFe = QString(44, QLatin1Char('2'));
         },
         "<chNFSe>" + std::string(50, '1') + "</chNFSe>"},
        {[](TDocDeducaoCollectionItem& d) { d.chNFe = QString(44, QLatin1Char('2')); },
         "<chNFe>" + std::string(44, '2') + "</chNFe>"},
        {[](TDocDeducaoCollectionItem& d) {
             d.NFSeMun.cMunNFSeMun = QStringLiteral("3550308");
             d.NFSeMun.nNFSeMun = QStringLiteral("000000000000123");
             d.NFSeMun.cVerifNFSeMun = QStringLiteral("ABC");
         },
         "<NFSeMun><cMunNFSeMun>3550308</cMunNFSeMun><nNFSeMun>000000000000123</nNFSeMun>"
         "<cVerifNFSeMun>ABC</cVerifNFSeMun></NFSeMun>"},
        {[](TDocDeducaoCollectionItem& d) {
             d.NFNFS.nNFS = QStringLiteral("1234567");
             d.NFNFS.modNFS = QStringLiteral("123456789012345");
             d.NFNFS.serieNFS = QStringLiteral("A");
         },
         "<NFNFS><nNFS>1234567</nNFS><modNFS>123456789012345</modNFS><serieNFS>A</serieNFS>"
         "</NFNFS>"},
        {[](TDocDeducaoCollectionItem& d) { d.nDocFisc = QStringLiteral("DF1"); },
         "<nDocFisc>DF1</nDocFisc>"},
        {[](TDocDeducaoCollectionItem& d) { d.nDoc = QStringLiteral("D1"); }, "<nDoc>D1</nDoc>"},
        {[](TDocDeducaoCollectionItem&) {}, ""},  // no choice at all: the schema refuses it
    };
    for (const Caso& c : casos) {
        // Starting with an empty list keeps the identifying fields of one case out of the next and
        // leaves exactly one document.
        v.DocDeducao.Clear();
        auto& d = v.DocDeducao.New();
        c.preparar(d);
        d.tpDedRed = TtpDedRed::drOutrasDeducoes;
        d.xDescOutDed = QStringLiteral("Outra");
        d.dtEmiDoc = Dia(10);
        d.vDedutivelRedutivel = Valor(30);
        d.vDeducaoReducao = Valor(20);
        d.fornec.Identificacao.CpfCnpj = QStringLiteral("12345678000195");  // no name: no fornec
        Tem("<vDedRed><documentos><docDedRed>" + c.escolha +
            "<tpDedRed>99</tpDedRed><xDescOutDed>Outra</xDescOutDed><dtEmiDoc>2026-01-10"
            "</dtEmiDoc><vDedutivelRedutivel>30.00</vDedutivelRedutivel><vDeducaoReducao>20.00"
            "</vDeducaoReducao></docDedRed></documentos></vDedRed>");
    }
    // This is the item of the last case, which set no identifying field. Its supplier has had a
    // CNPJ all along; name and address are what is added for the fornec block.
    auto& d = v.DocDeducao[0];
    d.fornec.RazaoSocial = QStringLiteral("Fornecedor");
    teste::EnderecoNacional(d.fornec.Endereco, "3550308", "01001000", "Rua F", "1", "Se");
    Tem("</vDeducaoReducao><fornec><CNPJ>12345678000195</CNPJ><xNome>Fornecedor</xNome><end>"
        "<endNac><cMun>3550308</cMun><CEP>01001000</CEP></endNac><xLgr>Rua F</xLgr><nro>1</nro>"
        "<xBairro>Se</xBairro></end></fornec></docDedRed>");

    // Earlier generations may have left alerts, while the comparison below wants exactly one entry
    // about the maximum.
    w.ListaDeAlertas().clear();
    // One item is already in the list and i runs from 1 to 1000, which makes 1001, one above the
    // limit. The count below shows that the excess is reported but still written.
    for (int i = 1; i < 1001; ++i)
        v.DocDeducao.New().nDoc = QString::number(i);
    const std::string x = Valores();
    EXPECT_EQ(QString::fromStdString(x).count(QStringLiteral("<docDedRed>")), 1001);
    EXPECT_EQ(w.ListaDeAlertas().filter(QStringLiteral("Máximo")),
              QStringList{"#1|docDedRed|Número de ocorrências maior que o máximo permitido - "
                          "Máximo 1000"});
}

TEST_F(ValoresNacional, BaseAdjustmentsUnderTheTechnicalNote) {
    provedor.ConfigWebServices().Homologacao().VersaoNT = QStringLiteral("009.1.01");
    v.AliquotaDeducoes = Valor(10);  // no vDedRed under the note
    // Amount 100 and percentage 5 are both set, but the first fragment has the amount only. The
    // percentage stays filled, so resetting the amount is enough for the second fragment.
    v.vAjusteBCISSQN = Valor(100);
    v.pAjusteBCISSQN = Valor(5);
    Tem("</vServPrest><vAjusteBC><vAjusteBCISSQN>100.00</vAjusteBCISSQN></vAjusteBC><trib>");
    v.vAjusteBCISSQN = Currency();
    Tem("<vAjusteBC><pAjusteBCISSQN>5.00</pAjusteBCISSQN></vAjusteBC>");
    v.pAjusteBCISSQN = Currency();
    v.vAjusteBCIBSCBSComExt = Valor(-3);
    Tem("</vServPrest><vAjusteBC><vAjusteBCIBSCBSComExt>-3.00</vAjusteBCIBSCBSComExt>"
        "</vAjusteBC><trib>");
    v.vAjusteBCIBSCBSComExt = Currency();

    // This reference is used again after two more New() calls, so the collection must not move its
    // items when it grows.
    auto& a = v.docAjusteBC.New();
    a.xTpAjusteBC = QStringLiteral("Ajuste");
    a.vTotDoc = Valor(40);
    a.vAjusteAplic = Valor(10);
    a.dtEmiDoc = Dia(5);
    a.dFeNacional.tipoChaveDFe = TtipoChaveDFe::tcNFe;
    a.dFeNacional.ChaveDFe = QString(44, QLatin1Char('4'));
    // Filled beside dFeNacional, although the fragment for this item has only the dFeNacional
    // block; the text here is the one that must not appear.
    a.docFiscalOutro.nDocFiscal = QStringLiteral("nao este");
    auto& b = v.docAjusteBC.New();
    b.vTotDoc = Valor(1);
    b.vAjusteAplic = Valor(1);
    b.dtCompDoc = Dia(6);
    b.docFiscalOutro.cMunDocFiscal = 3550308;
    b.docFiscalOutro.nDocFiscal = QStringLiteral("NF9");
    b.docFiscalOutro.xDocFiscal = QStringLiteral("Nota");
    // A CNPJ without a name comes with a fornec block in this fragment, unlike the deduction
    // documents, where a supplier without a name has none.
    b.fornec.Identificacao.CpfCnpj = QStringLiteral("12345678000195");
    auto& c = v.docAjusteBC.New();
    c.vTotDoc = Valor(2);
    c.vAjusteAplic = Valor(2);
    c.docOutro.nDoc = QStringLiteral("R1");
    c.docOutro.xDoc = QStringLiteral("Recibo");
    const std::string tp = tpAjusteBCToStr(a.tpAjusteBC).toStdString();
    Tem("<vAjusteBC><documentos><docAjusteBC><tpAjusteBC>" + tp +
        "</tpAjusteBC><xTpAjusteBC>Ajuste</xTpAjusteBC><vTotDoc>40.00</vTotDoc><vAjusteAplic>"
        "10.00</vAjusteAplic><dtEmiDoc>2026-01-05</dtEmiDoc><dFeNacional><tipoChaveDFe>2"
        "</tipoChaveDFe><chaveDFe>" +
        std::string(44, '4') + "</chaveDFe></dFeNacional></docAjusteBC><docAjusteBC><tpAjusteBC>" +
        tp +
        "</tpAjusteBC><vTotDoc>1.00</vTotDoc><vAjusteAplic>1.00</vAjusteAplic><dtCompDoc>"
        "2026-01-06</dtCompDoc><docFiscalOutro><cMunDocFiscal>3550308</cMunDocFiscal>"
        "<nDocFiscal>NF9</nDocFiscal><xDocFiscal>Nota</xDocFiscal></docFiscalOutro><fornec>"
        "<CNPJ>12345678000195</CNPJ></fornec></docAjusteBC><docAjusteBC><tpAjusteBC>" +
        tp +
        "</tpAjusteBC><vTotDoc>2.00</vTotDoc><vAjusteAplic>2.00</vAjusteAplic><docOutro><nDoc>R1"
        "</nDoc><xDoc>Recibo</xDoc></docOutro></docAjusteBC></documentos></vAjusteBC>");
    EXPECT_TRUE(w.ListaDeAlertas().isEmpty()) << w.ListaDeAlertas().join('\n').toStdString();

    // Three items exist and i runs from 3 to 1000, adding 998 for a total of 1001. The alert list
    // was expected to be empty just before, so it needs no clearing here.
    for (int i = 3; i < 1001; ++i)
        v.docAjusteBC.New().docOutro.nDoc = QString::number(i);
    Valores();
    EXPECT_EQ(w.ListaDeAlertas().filter(QStringLiteral("Máximo")),
              QStringList{"#1|docAjusteBC|Número de ocorrências maior que o máximo permitido - "
                          "Máximo 1000"});
}

TEST_F(ValoresNacional, MunicipalTaxWithImmunitySuspensionAndBenefit) {
    TtribMun& t = v.tribMun;
    // The immunity type is filled while tribISSQN still has its default, and the fragment has no
    // tpImunidade. It belongs to the next fragment, after tribISSQN becomes tiImunidade.
    t.tpImunidade = TtpImunidade::timTemplos;
    Tem("<tribMun><tribISSQN>1</tribISSQN><tpRetISSQN>1</tpRetISSQN></tribMun>");
    t.tribISSQN = TtribISSQN::tiImunidade;
    t.cPaisResult = 1058;
    t.tpSusp = TtpSusp::tsDecisaoJudicial;
    t.nProcesso = QString(30, QLatin1Char('7'));
    t.nBM = QStringLiteral("12345678901234");
    t.pRedBCBM = Valor(10);
    t.tpRetISSQN = TtpRetISSQN::trRetidoPeloTomador;
    t.pAliq = Valor(2);
    Tem("<tribMun><tribISSQN>2</tribISSQN><cPaisResult>BR</cPaisResult><tpImunidade>" +
        tpImunidadeToStr(t.tpImunidade).toStdString() + "</tpImunidade><exigSusp><tpSusp>" +
        tpSuspToStr(t.tpSusp).toStdString() + "</tpSusp><nProcesso>" + std::string(30, '7') +
        "</nProcesso></exigSusp><BM><nBM>12345678901234</nBM><pRedBCBM>10.00</pRedBCBM></BM>"
        "<tpRetISSQN>2</tpRetISSQN><pAliq>2.00</pAliq></tribMun>");
    // pRedBCBM keeps its 10, yet the fragment has only vRedBCBM: the amount goes before the
    // percentage, the reverse of the deduction fields.
    t.vRedBCBM = Valor(5);
    Tem("<BM><nBM>12345678901234</nBM><vRedBCBM>5.00</vRedBCBM></BM>");
}

TEST_F(ValoresNacional, FederalTaxesAndPisCofins) {
    TtribFed& f = v.tribFed;
    f.vRetIRRF = Valor(1.5);
    Tem("</tribMun><tribFed><vRetIRRF>1.50</vRetIRRF></tribFed><totTrib>");
    f.CST = TCST::cst01;
    f.vBCPisCofins = Valor(100);
    f.pAliqPis = Valor(0.65);
    f.pAliqCofins = Valor(3);
    f.vPis = Valor(0.65);
    f.tpRetPisCofins = TtpRetPisCofins::trpcRetido;
    Tem("<tribFed><piscofins><CST>01</CST><vBCPisCofins>100.00</vBCPisCofins><pAliqPis>0.65"
        "</pAliqPis><pAliqCofins>3.00</pAliqCofins><vPis>0.65</vPis><tpRetPisCofins>1"
        "</tpRetPisCofins></piscofins><vRetIRRF>1.50</vRetIRRF></tribFed>");
    // Base, rates and vPis are still set from the previous step, but the fragment for CST 08 goes
    // from the code straight to tpRetPisCofins.
    f.CST = TCST::cst08;
    Tem("<tribFed><piscofins><CST>08</CST><tpRetPisCofins>1</tpRetPisCofins></piscofins>");
    // For a MEI the whole tribFed block is absent, even though the CST and the withheld IRRF are
    // still filled.
    nfse.OptanteSN = TOptanteSN::osnOptanteMEI;
    EXPECT_EQ(Valores().find("<tribFed>"), std::string::npos);
}

TEST_F(ValoresNacional, ApproximateTaxesByTheSimplesOption) {
    TtotTrib& t = v.totTrib;
    struct Caso {
        TOptanteSN optante;
        TindTotTrib ind;
        double pSN, pFed;
        std::string esperado;
    };
    const std::string zeros =
        "<vTotTrib><vTotTribFed>0.00</vTotTribFed><vTotTribEst>0.00</vTotTribEst><vTotTribMun>"
        "0.00</vTotTribMun></vTotTrib>";
    const std::string perc =
        "<pTotTrib><pTotTribFed>4.00</pTotTribFed><pTotTribEst>0.00</pTotTribEst><pTotTribMun>"
        "0.00</pTotTribMun></pTotTrib>";
    // The option decides which inputs count. For osnNaoOptante pSN 3 is ignored, and pFed 4
    // switches from zero amounts to percentages. For osnOptanteMEI the indicator rules: indNao
    // gives indTotTrib even beside both percentages. For osnOptanteMEEPP a nonzero pSN wins, and
    // with pSN 0 the percentages are used.
    const Caso casos[] = {
        {TOptanteSN::osnNaoOptante, TindTotTrib::indNao, 3, 0, zeros},
        {TOptanteSN::osnNaoOptante, TindTotTrib::indNao, 0, 4, perc},
        {TOptanteSN::osnOptanteMEI, TindTotTrib::indNao, 3, 4, "<indTotTrib>0</indTotTrib>"},
        {TOptanteSN::osnOptanteMEI, TindTotTrib::indSim, 3, 0, zeros},
        {TOptanteSN::osnOptanteMEEPP, TindTotTrib::indNao, 3, 4, "<pTotTribSN>3.00</pTotTribSN>"},
        {TOptanteSN::osnOptanteMEEPP, TindTotTrib::indNao, 0, 4, perc},
    };
    for (const Caso& c : casos) {
        nfse.OptanteSN = c.optante;
        t.indTotTrib = c.ind;
        t.pTotTribSN = Valor(c.pSN);
        t.pTotTribFed = Valor(c.pFed);
        Tem("<totTrib>" + c.esperado + "</totTrib>");
    }
}

// Fills most groups at once, so that signing and validation see them together and in sequence,
// which a comparison of single fragments cannot show.
TEST_F(ValoresNacional, AWholeDpsWithItsValuesValidatesSigned) {
    v.ValorRecebido = Valor(100);
    v.DescontoIncondicionado = Valor(1);
    v.DescontoCondicionado = Valor(2);
    auto& d = v.DocDeducao.New();
    d.chNFe = QString(44, QLatin1Char('2'));
    d.tpDedRed = TtpDedRed::drMateriais;
    d.dtEmiDoc = Dia(10);
    d.vDedutivelRedutivel = Valor(30);
    d.vDeducaoReducao = Valor(20);
    d.fornec.Identificacao.Nif = QStringLiteral("X9");
    d.fornec.RazaoSocial = QStringLiteral("Fornecedor");
    teste::EnderecoExterior(d.fornec.Endereco, 1058, "1000", "Porto", "PO", "Av X", "1", "Foz");
    v.tribMun.tribISSQN = TtribISSQN::tiImunidade;
    v.tribMun.tpImunidade = TtpImunidade::timTemplos;
    v.tribMun.cPaisResult = 1058;
    v.tribMun.tpSusp = TtpSusp::tsDecisaoJudicial;
    v.tribMun.nProcesso = QString(30, QLatin1Char('7'));
    v.tribMun.nBM = QStringLiteral("12345678901234");
    v.tribMun.vRedBCBM = Valor(5);
    v.tribMun.pAliq = Valor(2);
    v.tribFed.CST = TCST::cst01;
    v.tribFed.vBCPisCofins = Valor(100);
    v.tribFed.pAliqPis = Valor(0.65);
    v.tribFed.pAliqCofins = Valor(3);
    v.tribFed.vPis = Valor(0.65);
    v.tribFed.vCofins = Valor(3);
    v.tribFed.tpRetPisCofins = TtpRetPisCofins::trpcRetido;
    v.tribFed.vRetCP = Valor(1);
    v.tribFed.vRetIRRF = Valor(1.5);
    v.tribFed.vRetCSLL = Valor(1);
    v.totTrib.pTotTribFed = Valor(4);
    EXPECT_EQ(teste::AssinarEValidar(Gerar()).toStdString(), "");
    EXPECT_TRUE(w.ListaDeAlertas().isEmpty()) << w.ListaDeAlertas().join('\n').toStdString();

    // The second variant replaces the document list by a flat deduction of 10 and moves to
    // osnOptanteMEEPP with pTotTribSN 6. pTotTribFed stays at 4, the combination in which the
    // table above expects pTotTribSN alone.
    v.DocDeducao.Clear();
    v.ValorDeducoes = Valor(10);
    nfse.OptanteSN = TOptanteSN::osnOptanteMEEPP;
    v.totTrib.pTotTribSN = Valor(6);
    EXPECT_EQ(teste::AssinarEValidar(Gerar()).toStdString(), "");
}

}  // namespace
}  // namespace nfse::library
