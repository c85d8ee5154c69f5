/*
 * Tests the IBS/CBS group of the national DPS by filling an invoice, writing it and comparing the
 * XML text and the alerts with literal values. The first three tests share a fixture that switches
 * a technical note on, and they change fields step by step, so their statements depend on their
 * order. The last two run without a note on the plain writer fixture, and there the whole DPS is
 * signed and validated. GoogleTest builds a new fixture for each test, so nothing carries over
 * between them.
 */
#include <gtest/gtest.h>

#include "nfse/library/national/core/testing/escritor_nacional_teste.h"

namespace nfse::library {
namespace {

using platform::base::Currency;
using teste::EscritorNacional;
using teste::Valor;

// The IBSCBS element of a run under a technical note.
struct IbsCbsNacional : EscritorNacional {
    // The note is set for Homologacao, the configuration that the writer reads when the
    // environment is not production. CST 000 matters too: a filled CST is what makes the writer
    // open the group when no property or goods are present.
    IbsCbsNacional() {
        provedor.ConfigWebServices().Homologacao().VersaoNT = QStringLiteral("009.1.01");
        g.cIndOp = QStringLiteral("100301");
        g.valores.trib.gIBSCBS.CST = TCSTIBSCBS::cst000;
        g.valores.trib.gIBSCBS.cClassTrib = QStringLiteral("000001");
    }
    // The tests alter fields between calls and rely on the DPS being written anew here, so the
    // text and the alert list reflect the latest run.
    std::string Grupo() { return Elemento("IBSCBS"); }
    bool Tem(const std::string& trecho) { return Contem(Grupo(), trecho); }
    // A reference into the invoice of the base fixture, not a copy, so changes through g reach the
    // writer. It is bound before the constructor body runs, which lets the constructor use it
    // although it is declared below.
    TIBSCBSDPS& g = nfse.IBSCBS;
};

TEST_F(IbsCbsNacional, IndicatorsAndTheClassification) {
    // The smallest group under a note. tpOper and tpEnteGov are absent because they are unset, and
    // gIBSCBS is empty because CST 000 asks for the element without content.
    EXPECT_EQ(Grupo(),
              "<IBSCBS><indFinal>1</indFinal><cIndOp>100301</cIndOp><valores><trib><CST>000</CST>"
              "<cClassTrib>000001</cClassTrib><gIBSCBS></gIBSCBS></trib></valores></IBSCBS>");
    g.indFinal = TindFinal::ifNao;
    g.tpOper = TtpOperGovNFSe::togFornecimento;
    g.tpEnteGov = dfe::TtpEnteGov::tcgConsorcioPublico;
    g.gRefNFSe.New().refNFSe = QString(50, QLatin1Char('1'));
    // The referenced invoice sits between tpOper and tpEnteGov, and its key has 50 characters.
    Tem("<IBSCBS><indFinal>0</indFinal><cIndOp>100301</cIndOp><tpOper>1</tpOper><gRefNFSe>"
        "<refNFSe>" +
        std::string(50, '1') + "</refNFSe></gRefNFSe><tpEnteGov>5</tpEnteGov><valores>");
    // The consortium is still written as 5; the alert is the one trace of the problem. Comparing
    // the whole list also shows that the other fields raised nothing.
    EXPECT_EQ(w.ListaDeAlertas(), QStringList{"#1|tpEnteGov|Conteúdo inválido [5]"});

    // The CST decides the empty gIBSCBS; any credit, regular taxation or deferral fills it.
    g.valores.trib.gIBSCBS.CST = TCSTIBSCBS::cst410;
    // CST 410 is not among those that call for an empty gIBSCBS, so the class code is the last
    // child of trib.
    Tem("<trib><CST>410</CST><cClassTrib>000001</cClassTrib></trib>");
    // A regular CST opens gIBSCBS, yet without its class code the regular group is left out, so
    // the element stays empty.
    g.valores.trib.gIBSCBS.gTribRegular.CSTReg = TCSTIBSCBS::cst000;  // no class code
    Tem("<cClassTrib>000001</cClassTrib><gIBSCBS></gIBSCBS></trib>");
    g.valores.trib.gIBSCBS.gTribRegular.cClassTribReg = QStringLiteral("000001");
    g.valores.trib.gIBSCBS.cCredPres = TcCredPres::cp01;
    g.valores.trib.gIBSCBS.gDif.pDifUF = Valor(10);
    // One deferral percentage brings the other two along as 0.00.
    Tem("<gIBSCBS><cCredPres>01</cCredPres><gTribRegular><CSTReg>000</CSTReg><cClassTribReg>"
        "000001</cClassTribReg></gTribRegular><gDif><pDifUF>10.00</pDifUF><pDifMun>0.00"
        "</pDifMun><pDifCBS>0.00</pDifCBS></gDif></gIBSCBS>");

    // Without a note the base's form.
    provedor.ConfigWebServices().Homologacao().VersaoNT.clear();
    // An empty VersaoNT means no note, so the same data takes the older shape: finNFSe appears
    // inside the group, and the CST and class code move into gIBSCBS.
    Tem("<IBSCBS><finNFSe>0</finNFSe><indFinal>0</indFinal>");
    Tem("<valores><trib><gIBSCBS><CST>410</CST><cClassTrib>000001</cClassTrib>");
}

// Moves from the base's property form to the note's form, then past the list limits, and at last
// back to a property with nothing but a city.
TEST_F(IbsCbsNacional, PropertyWithLeaseUnitsAndAdjustments) {
    TDadosimovel& im = g.imovel;
    im.cCIB = QStringLiteral("12345678");  // no city: the base's form
    Tem("<imovel><cCIB>12345678</cCIB></imovel>");
    // From here on the note's form applies. The property's own cCIB is still set but has no place
    // in that form, so it is missing from the text expected below.
    im.cMun = 3550308;
    im.gLocacao.pCopropriedade = Valor(50);
    im.gLocacao.vTotOper = Valor(1000);
    im.gLocacao.dVencOrig = platform::base::DateTimeToTDateTime(QDate(2026, 2, 10), QTime());
    auto& a = im.gUnidImob.New();
    a.inscImobFisc = QStringLiteral("9");
    a.cCIB = QStringLiteral("87654321");
    auto& aj = a.gAjusteBCLocImoveis.New();
    aj.tpAjusteBCLocImoveis = TtpAjusteBCLocImoveis::tabl99;
    aj.xTpAjusteBCLocImoveis = QStringLiteral("Outro");
    aj.vAjusteBCLocImoveis = Valor(5);
    // The second unit has no cCIB, so it is located by its address, while the first one shows the
    // code and no address.
    auto& b = im.gUnidImob.New();
    b.ender.CEP = QStringLiteral("01001000");
    b.ender.xLgr = QStringLiteral("Rua U");
    b.ender.nro = QStringLiteral("2");
    EXPECT_EQ(Grupo().find("<tpEnteGov>"), std::string::npos);  // none for tcgNenhum
    EXPECT_EQ(Grupo().find("<tpOper>"), std::string::npos);     // none for togNenhum
    Tem("</cIndOp><imovel><cMun>3550308</cMun><gLocacao><pCopropriedade>50.00</pCopropriedade>"
        "<vTotOper>1000.00</vTotOper><dVencOrig>2026-02-10</dVencOrig></gLocacao><gUnidImob>"
        "<inscImobFisc>9</inscImobFisc><cCIB>87654321</cCIB><gAjusteBCLocImoveis>"
        "<tpAjusteBCLocImoveis>99</tpAjusteBCLocImoveis><xTpAjusteBCLocImoveis>Outro"
        "</xTpAjusteBCLocImoveis><vAjusteBCLocImoveis>5.00</vAjusteBCLocImoveis>"
        "</gAjusteBCLocImoveis></gUnidImob><gUnidImob><end><CEP>01001000</CEP><xLgr>Rua U"
        "</xLgr><nro>2</nro></end></gUnidImob></imovel><valores>");
    EXPECT_TRUE(w.ListaDeAlertas().isEmpty()) << w.ListaDeAlertas().join('\n').toStdString();

    // Two units exist already and 98 more make 100, one above the limit of 99.
    for (int i = 2; i < 100; ++i)
        im.gUnidImob.New().cCIB = QStringLiteral("11111111");
    // One adjustment exists already and 1000 more make 1001, one above the limit. The reference a
    // is used after 98 further New() calls, so the list must keep its items in place as it grows.
    for (int i = 1; i < 1001; ++i)
        a.gAjusteBCLocImoveis.New().vAjusteBCLocImoveis = Valor(1);
    // A single run supplies both counts and the alerts; every item is present although both limits
    // are exceeded.
    const QString x = QString::fromStdString(Grupo());
    EXPECT_EQ(x.count(QStringLiteral("<gUnidImob>")), 100);
    EXPECT_EQ(x.count(QStringLiteral("<gAjusteBCLocImoveis>")), 1001);
    // The filter keeps the limit alerts and ignores what the half-filled items may raise. The
    // adjustments come first because a unit is finished before the units are counted.
    EXPECT_EQ(w.ListaDeAlertas().filter(QStringLiteral("Máximo")),
              (QStringList{"#1|gAjusteBCLocImoveis|Número de ocorrências maior que o máximo "
                           "permitido - Máximo 1000",
                           "#1|gUnidImob|Número de ocorrências maior que o máximo permitido - "
                           "Máximo 99"}));
    // The references to the units and to the adjustment end here and must not be used again. An
    // empty lease has no positive share or total, so gLocacao disappears as well.
    im.gUnidImob.Clear();
    im.gLocacao = TgLocacao();
    w.ListaDeAlertas().clear();
    Tem("<imovel><cMun>3550308</cMun></imovel>");
}

TEST_F(IbsCbsNacional, MovableGoodsAndCondominiums) {
    auto& b = g.bensMoveis.New();
    b.cNCMBemMovel = QStringLiteral("87032100");
    b.xNCMBemMovel = QStringLiteral("Carro");
    b.qtdNCMBemMovel = 2;
    Tem("</cIndOp><bensMoveis><cNCMBemMovel>87032100</cNCMBemMovel><xNCMBemMovel>Carro"
        "</xNCMBemMovel><qtdNCMBemMovel>2</qtdNCMBemMovel></bensMoveis><valores>");
    // One item plus 1000 more makes 1001, so the limit of 1000 is passed by exactly one.
    for (int i = 1; i < 1001; ++i)
        g.bensMoveis.New().qtdNCMBemMovel = 1;
    EXPECT_EQ(QString::fromStdString(Grupo()).count(QStringLiteral("<bensMoveis>")), 1001);
    EXPECT_EQ(w.ListaDeAlertas().filter(QStringLiteral("Máximo")),
              QStringList{"#1|bensMoveis|Número de ocorrências maior que o máximo permitido - "
                          "Máximo 1000"});
    g.bensMoveis.Clear();

    Tcondominios& c = g.condominios;
    c.dVencOrig = platform::base::DateTimeToTDateTime(QDate(2026, 3, 5), QTime());
    // The discount is filled before there is a charge, to show that a discount alone does not open
    // the group.
    auto& d = c.gDesconto.New();
    d.tpDesconto = QStringLiteral("1");
    d.vDesconto = Valor(3);
    d.xTpDesconto = QStringLiteral("Pontualidade");
    EXPECT_EQ(Grupo().find("<condominios>"), std::string::npos);  // no charge: none
    auto& cob = c.gCobranca.New();
    cob.tpCobranca = QStringLiteral("01");
    cob.vCobranca = Valor(500);
    auto& det = cob.gDetCobranca.New();
    det.tpDetCobranca = QStringLiteral("001");
    det.xTpDetCobranca = QStringLiteral("Agua");
    det.vDetCobranca = Valor(50);
    // The common part stops right after tpDesconto, the point from which the two notes put the
    // discount's amount and text in a different order.
    const std::string cobranca =
        "<condominios><dVencOrig>2026-03-05</dVencOrig><gCobranca><tpCobranca>01</tpCobranca>"
        "<vCobranca>500.00</vCobranca><gDetCobranca><tpDetCobranca>001</tpDetCobranca>"
        "<xTpDetCobranca>Agua</xTpDetCobranca><vDetCobranca>50.00</vDetCobranca></gDetCobranca>"
        "</gCobranca><gDesconto><tpDesconto>1</tpDesconto>";
    Tem(cobranca +
        "<vDesconto>3.00</vDesconto><xTpDesconto>Pontualidade</xTpDesconto>"
        "</gDesconto></condominios><valores>");
    // Nothing but the note changes here, so the swapped order of xTpDesconto and vDesconto comes
    // from the version alone.
    provedor.ConfigWebServices().Homologacao().VersaoNT = QStringLiteral("009.1.02");
    Tem(cobranca +
        "<xTpDesconto>Pontualidade</xTpDesconto><vDesconto>3.00</vDesconto>"
        "</gDesconto></condominios>");
    EXPECT_TRUE(w.ListaDeAlertas().isEmpty()) << w.ListaDeAlertas().join('\n').toStdString();

    // Each list ends one above its limit: 21 charges, 21 details in the first charge and 11
    // discounts. The added charges get a single detail, so the detail alert is raised once.
    for (int i = 1; i < 21; ++i)
        c.gCobranca.New().gDetCobranca.New();
    for (int i = 1; i < 21; ++i)
        cob.gDetCobranca.New();
    for (int i = 1; i < 11; ++i)
        c.gDesconto.New();
    // Called for its alerts; the text is not needed.
    Grupo();
    // The order follows the writing: the details are counted inside the first charge, the charges
    // after the last one, the discounts at the end.
    EXPECT_EQ(w.ListaDeAlertas().filter(QStringLiteral("Máximo")),
              (QStringList{"#1|gDetCobranca|Número de ocorrências maior que o máximo permitido - "
                           "Máximo 20",
                           "#1|gCobranca|Número de ocorrências maior que o máximo permitido - "
                           "Máximo 20",
                           "#1|gDesconto|Número de ocorrências maior que o máximo permitido - "
                           "Máximo 10"}));
}

// Every group of the form without a note, filled, written by the writer alone.
TEST_F(EscritorNacional, ACompleteDpsWithoutTechnicalNoteValidatesSigned) {
    // The note is left unset on purpose. This invoice has a deduction and a reimbursement
    // document, and under note 009 the writer would refuse both.
    TNFSe& n = nfse;
    n.tpEmit = TtpEmit::teTomador;
    n.DataEmissaoRps = n.DataEmissao;
    n.cMotivoEmisTI = TcMotivoEmisTI::meImportacao;
    n.subst.chSubstda = QString(50, QLatin1Char('3'));
    n.subst.cMotivo = TcMotivo::cmOutros;
    // The reason has 21 characters, inside the range of 15 to 255 that the writer sets for
    // xMotivo.
    n.subst.xMotivo = QStringLiteral("Substituicao por erro");
    n.Prestador.IdentificacaoPrestador.InscricaoMunicipal = QStringLiteral("123");
    n.Prestador.Contato.Telefone = QStringLiteral("1133334444");
    n.Prestador.Contato.Email = QStringLiteral("p@x.com.br");
    n.OptanteSN = TOptanteSN::osnOptanteMEEPP;
    n.RegimeApuracaoSN = TRegimeApuracaoSN::raFederaisSN;
    n.RegimeEspecialTributacao = TnfseRegimeEspecialTributacao::retNotarioRegistrador;
    n.Tomador.RazaoSocial = QStringLiteral("Tomador");
    n.Tomador.IdentificacaoTomador.CpfCnpj = QStringLiteral("12345678909");
    teste::EnderecoNacional(n.Tomador.Endereco, "4106902", "80010000", "Rua T", "5", "Batel");
    n.Intermediario.RazaoSocial = QStringLiteral("Intermediario");
    n.Intermediario.Identificacao.Nif = QStringLiteral("X1");
    n.Servico.CodigoTributacaoMunicipio = QStringLiteral("001");
    n.Servico.CodigoNBS = QStringLiteral("123456789");
    n.Servico.comExt.tpMoeda = 220;
    n.Servico.comExt.vServMoeda = Valor(20);
    // A work code is enough for the writer to see a construction work; no address is given.
    n.ConstrucaoCivil.CodigoObra = QStringLiteral("OB1");
    n.Servico.Evento.xNome = QStringLiteral("Feira");
    n.Servico.Evento.dtIni = n.Competencia;
    n.Servico.Evento.dtFim = n.Competencia;
    n.Servico.Evento.idAtvEvt = QStringLiteral("EV1");
    n.Servico.infoCompl.xInfComp = QStringLiteral("Obs");
    TValores& v = n.Servico.Valores;
    v.DescontoIncondicionado = Valor(1);
    v.ValorDeducoes = Valor(10);
    v.tribMun.pAliq = Valor(2);
    v.tribFed.CST = TCST::cst08;
    v.tribFed.tpRetPisCofins = TtpRetPisCofins::trpcNaoRetido;  // the model's "0" is newer
    v.tribFed.vRetIRRF = Valor(1);
    v.totTrib.pTotTribSN = Valor(6);
    TIBSCBSDPS& g = n.IBSCBS;
    g.cIndOp = QStringLiteral("100301");
    // Without a note the recipient is written inside IBSCBS, not beside the taker.
    g.dest.CNPJCPF = QStringLiteral("11222333000181");
    g.dest.xNome = QStringLiteral("Destinatario");
    g.imovel.cCIB = QStringLiteral("12345678");
    auto& doc = g.valores.gReeRepRes.documentos.New();
    doc.docOutro.nDoc = QStringLiteral("1");
    doc.docOutro.xDoc = QStringLiteral("Recibo");
    doc.dtEmiDoc = n.Competencia;
    doc.dtCompDoc = n.Competencia;
    doc.vlrReeRepRes = Valor(5);
    g.valores.trib.gIBSCBS.CST = TCSTIBSCBS::cst000;
    g.valores.trib.gIBSCBS.cClassTrib = QStringLiteral("000001");
    g.valores.trib.gIBSCBS.gDif.pDifCBS = Valor(10);
    const QString x = Gerar();
    // Looks for one tag per optional group, so a group that is silently left out is named in the
    // failure, even if the DPS would still validate without it.
    for (const char* grupo : {"<subst>", "<toma>", "<interm>", "<comExt>", "<obra>", "<atvEvento>",
                              "<infoCompl>", "<vDescCondIncond>", "<vDedRed>", "<tribFed>",
                              "<dest>", "<imovel>", "<gReeRepRes>", "<gDif>"})
        EXPECT_TRUE(x.contains(QString::fromUtf8(grupo))) << grupo;
    // An empty result means the signed DPS passed; comparing the text, not a flag, puts the
    // validation message into the test output.
    EXPECT_EQ(teste::AssinarEValidar(x).toStdString(), "");
    EXPECT_TRUE(w.ListaDeAlertas().isEmpty()) << w.ListaDeAlertas().join('\n').toStdString();
}

// Phones kept as typed in their masks (company, customer, supplier) reach the DPS as digits
// only, as the schema's fone takes them, in every party that carries one.
TEST_F(EscritorNacional, MaskedPhonesAreWrittenAsDigitsAndTheDpsValidates) {
    // Gives five parties a phone in five different masks, so each one can be recognised by its
    // digits in the result.
    TNFSe& n = nfse;
    const QString mascarado = QStringLiteral("(11) 3333-4444");
    n.tpEmit = TtpEmit::teTomador;
    n.Prestador.Contato.Telefone = mascarado;
    n.Tomador.RazaoSocial = QStringLiteral("Tomador");
    n.Tomador.IdentificacaoTomador.CpfCnpj = QStringLiteral("12345678909");
    n.Tomador.Contato.Telefone = QStringLiteral("(041) 9.8765-4321");
    n.Intermediario.RazaoSocial = QStringLiteral("Intermediario");
    n.Intermediario.Identificacao.Nif = QStringLiteral("X1");
    n.Intermediario.Contato.Telefone = QStringLiteral("+55 41 3030-4040");
    // The supplier's phone is reachable only through a deduction document, which is why one is
    // filled here with its required data.
    auto& d = n.Servico.Valores.DocDeducao.New();
    d.nDoc = QStringLiteral("D1");
    d.tpDedRed = TtpDedRed::drOutrasDeducoes;
    d.xDescOutDed = QStringLiteral("Outra");
    d.dtEmiDoc = n.Competencia;
    d.vDedutivelRedutivel = Valor(30);
    d.vDeducaoReducao = Valor(20);
    d.fornec.Identificacao.CpfCnpj = QStringLiteral("12345678000195");
    d.fornec.RazaoSocial = QStringLiteral("Fornecedor");
    d.fornec.Contato.Telefone = QStringLiteral("(0xx11) 5555.6666");
    TIBSCBSDPS& g = n.IBSCBS;
    g.cIndOp = QStringLiteral("100301");
    g.dest.CNPJCPF = QStringLiteral("11222333000181");
    g.dest.xNome = QStringLiteral("Destinatario");
    g.dest.fone = QStringLiteral("(21) 2222-1111");
    g.valores.trib.gIBSCBS.CST = TCSTIBSCBS::cst000;
    g.valores.trib.gIBSCBS.cClassTrib = QStringLiteral("000001");
    const QString x = Gerar();
    QStringList fones;
    // Collects the content of each fone element in document order. "<fone>" has 6 characters, so
    // the text starts at i + 6 and runs up to the next "<"; the search resumes at i + 1 and ends
    // when indexOf returns -1.
    for (qsizetype i = x.indexOf(QStringLiteral("<fone>")); i >= 0;
         i = x.indexOf(QStringLiteral("<fone>"), i + 1))
        fones << x.mid(i + 6, x.indexOf(QLatin1Char('<'), i + 6) - i - 6);
    // Provider, taker, intermediary, supplier, recipient. Prefixes are kept and only non-digits
    // go: "+55 41 3030-4040" becomes 554130304040, and the letters of "(0xx11)" drop out to leave
    // 011. The recipient is last because IBSCBS closes infDPS.
    EXPECT_EQ(fones.join(QLatin1Char('|')).toStdString(),
              "1133334444|041987654321|554130304040|01155556666|2122221111");
    EXPECT_EQ(teste::AssinarEValidar(x).toStdString(), "");
    EXPECT_TRUE(w.ListaDeAlertas().isEmpty()) << w.ListaDeAlertas().join('\n').toStdString();
}

}  // namespace
}  // namespace nfse::library
