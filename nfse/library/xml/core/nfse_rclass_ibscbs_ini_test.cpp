/*
 * Exercises the IBS/CBS readers with small INI texts and compares the resulting model field by
 * field. A full form checks the mapping of the DPS group, and other cases cover absent sections,
 * defaults, the end of numbered families, strict codes and the NFS-e group. The fixture supplies
 * one reader and one NFS-e per test, so state is shared within a test but not between tests.
 * Values set beforehand, such as "antes" or 7, serve as markers that show whether a reader touched
 * a field it should have left alone.
 */
#include <gtest/gtest.h>

#include <QDate>

#include "dfe/base/core/dfe_exception.h"
#include "nfse/library/config/testing/provedor_teste.h"
#include "nfse/library/model/core/nfse.h"
#include "nfse/library/model/core/testing/falha_teste.h"
#include "nfse/library/xml/core/nfse_rclass.h"

namespace nfse::library {
namespace {

using platform::base::Currency;
using platform::base::TMemIniFile;

// Republishes FpVersaoNT so that a test can select the technical note directly, and inherits the
// constructors so that the reader is built as its base is.
class Leitor : public TNFSeRClass {
public:
    using TNFSeRClass::FpVersaoNT;
    using TNFSeRClass::TNFSeRClass;
};

// Builds the expected amount in the model's own type, so that a decimal such as 99.9, which a
// double cannot hold exactly, is compared as Currency.
Currency Valor(double v) {
    return Currency::FromDoubleBankers(v);
}

// Each line of the literal becomes one INI line. The text is decoded as UTF-8, which the accented
// "São Paulo" further down relies on.
TMemIniFile Ini(const char* texto) {
    return TMemIniFile(QString::fromUtf8(texto).split(QLatin1Char('\n')));
}

// The reader points to the fixture's NFS-e and is built with its provider. GoogleTest creates a
// new fixture for each test, which brings the version setting and the lists back to their initial
// state.
struct SecoesIBSCBS : ::testing::Test {
    SecoesIBSCBS() { r.NFSe = &nfse; }
    // Reads the text into the fixture's NFS-e and returns the message of the expected
    // EFxException. Repeated calls write to the same model, so only the message should be checked
    // afterwards, not the contents.
    QString Erro(const char* texto) {
        return teste::MensagemDaFalha<dfe::EFxException>(
            [&] { r.LerIniIBSCBSDPS(Ini(texto), nfse.IBSCBS); });
    }
    // Declared before the reader on purpose of lifetime: members are built in this order and
    // destroyed in reverse, so the provider and the NFS-e exist as long as r does.
    teste::ProvedorTeste provedor;
    TNFSe nfse;
    Leitor r{&provedor};
};

TEST_F(SecoesIBSCBS, TheDpsGroupSectionBySection) {
    // The input mixes forms deliberately useful to the checks below: a key in capitals, empty
    // keys, text in numeric fields, amounts with comma or point, and items with missing keys. The
    // sections follow the order in which the reader visits them, but lookup is by name.
    const TMemIniFile ini = Ini(
        "[IBSCBSDPS]\nfinNFSe=1\nINDFINAL=0\ncIndOp=030101\ntpOper=2\ntpEnteGov=3\nindDest=1\n"
        "OperExterior=1\nOperUF=PR\nOperxCidade=Curitiba\nConsumoPessoal=1\nIndOpeOne=0\n"
        "IdLocalIncidencia=4\n"
        "[gRefNFSe01]\nrefNFSe=CHAVE1\n[gRefNFSe02]\nrefNFSe=\n[gRefNFSe03]\nrefNFSe=FIM\n"
        "[gRefNFSe04]\nrefNFSe=DEPOIS\n"
        "[Destinatario]\nCNPJCPF=12345678000195\nNIF=N1\ncNaoNIF=2\nRazaoSocial=Dest SA\n"
        "CodigoMunicipio=4106902\nCEP=80000000\nCodigoPais=1058\nxMunicipio=Exterior\nUF=PR\n"
        "Logradouro=Rua D\nNumero=10\nComplemento=Sala 2\nBairro=Centro\nTelefone=4133334444\n"
        "Email=d@x.com\nInscricaoEstadual=IE1\nInscricaoMunicipal=IM1\nxPais=Brasil\n"
        "TipoServico=TS\n"
        "[Imovel]\ninscImobFisc=IMOB\ncCIB=CIB1\nCEP=01000000\nLogradouro=Rua I\nNumero=5\n"
        "Complemento=Ap 1\nBairro=Se\nCodigoMunicipio=35x\ncEndPost=PC\nxCidade=Lisboa\n"
        "xEstProvReg=LX\ncPais=3514\ncMun=3550308\n"
        "[gLocacao]\npCopropriedade=12,5\nvTotOper=1.234,56\nvDescIncondTot=1\n"
        "vDescCondTot=2\ndVencOrig=10/03/2026\n"
        "[gUnidImob01]\ninscImobFisc=U1\ncCIB=C1\nCEP=1\nLogradouro=L1\nNumero=N1\n"
        "Complemento=X1\nBairro=B1\n"
        "[gAjusteBCLocImoveis01001]\ntpAjusteBCLocImoveis=01\nxTpAjusteBCLocImoveis=A\n"
        "vAjusteBCLocImoveis=10\n"
        "[gAjusteBCLocImoveis01002]\ntpAjusteBCLocImoveis=99\nvAjusteBCLocImoveis=12.5\n"
        "[gUnidImob02]\ninscImobFisc=U2\n"
        "[bensMoveis001]\ncNCMBemMovel=8703\nxNCMBemMovel=Carro\nqtdNCMBemMovel=2\n"
        "[bensMoveis002]\ncNCMBemMovel=8711\nqtdNCMBemMovel=x\n"
        "[condominios]\ndVencOrig=05/02/2026\n"
        "[gCobranca01]\ntpCobranca=01\nxTpCobranca=Taxa\nvCobranca=300\n"
        "[gDetCobranca0101]\ntpDetCobranca=A\nxTpDetCobranca=Agua\nvDetCobranca=50\n"
        "[gDetCobranca0102]\ntpDetCobranca=B\nvDetCobranca=25\n"
        "[gDesconto01]\ntpDesconto=D\nvDesconto=7\nxTpDesconto=Pontual\n"
        "[Documentos0001]\ntipoChaveDFe=2\nxTipoChaveDFe=NFe\nchaveDFe=K1\ncMunDocFiscal=3550308\n"
        "nDocFiscal=\nxDocFiscal=\nCNPJCPF=11222333000181\nNIF=\ncNaoNIF=\nxNome=Forn\n"
        "dtEmiDoc=01/02/2026\ndtCompDoc=28/02/2026\ntpReeRepRes=04\nxTpReeRepRes=Outro\n"
        "vlrReeRepRes=99,90\n"
        "[Documentos0002]\nnDoc=D2\nxDoc=Recibo\ntipoChaveDFe=9\ntpReeRepRes=99\n"
        "[gIBSCBS]\nCST=200\ncClassTrib=200001\ncCredPres=01\n"
        "[gTribRegular]\nCSTReg=000\ncClassTribReg=000001\n"
        "[gDif]\npDifUF=1,5\npDifMun=2\npDifCBS=3.25\n");
    r.LerIniIBSCBSDPS(ini, nfse.IBSCBS);
    const TIBSCBSDPS& B = nfse.IBSCBS;
    // This check depends on the fixture's initial version being the one without a technical note;
    // otherwise finNFSe=1 would not be read.
    EXPECT_EQ(B.finNFSe, TfinNFSe::fnfsCredito);
    EXPECT_EQ(B.indFinal, TindFinal::ifNao);  // the key found in capitals
    EXPECT_EQ(B.cIndOp, "030101");
    EXPECT_EQ(B.tpOper, TtpOperGovNFSe::togRecebimentoPag);
    EXPECT_EQ(B.tpEnteGov, dfe::TtpEnteGov::tcgDistritoFederal);
    EXPECT_EQ(B.indDest, TindDest::idTomadorAdquirenteIguais);
    EXPECT_EQ(B.OperExterior, dfe::TIndicador::tiSim);
    EXPECT_EQ(B.OperUF, "PR");
    EXPECT_EQ(B.OperxCidade, "Curitiba");
    EXPECT_EQ(B.ConsumoPessoal, dfe::TIndicador::tiSim);
    EXPECT_EQ(B.IndOpeOne, dfe::TIndicador::tiNao);
    // Converting back to text checks the code against the INI value without naming the enumerator;
    // cNaoNIF is checked in the same way below.
    EXPECT_EQ(IdLocalIncidenciaToStr(B.IdLocalIncidencia), "4");

    // "FIM" ends the references; an empty key is an item.
    ASSERT_EQ(B.gRefNFSe.Count(), 2);
    EXPECT_EQ(B.gRefNFSe[0].refNFSe, "CHAVE1");
    // The third section holds FIM, so the fourth, with "DEPOIS", must not appear even though it
    // exists.
    EXPECT_EQ(B.gRefNFSe[1].refNFSe, "");

    const TDadosdaPessoa& D = B.dest;
    EXPECT_EQ(D.CNPJCPF, "12345678000195");
    EXPECT_EQ(D.NIF, "N1");
    EXPECT_EQ(NaoNIFToStr(D.cNaoNIF), "2");
    EXPECT_EQ(D.xNome, "Dest SA");
    EXPECT_EQ(D.ender.endNac.cMun, 4106902);
    EXPECT_EQ(D.ender.endNac.CEP, "80000000");
    // The foreign country code is filled alongside the national municipality code, since the
    // reader does not treat them as alternatives.
    EXPECT_EQ(D.ender.endExt.cPais, 1058);
    EXPECT_EQ(D.ender.endExt.xCidade, "Exterior");
    EXPECT_EQ(D.ender.UF, "PR");
    EXPECT_EQ(D.ender.xLgr, "Rua D");
    EXPECT_EQ(D.ender.nro, "10");
    EXPECT_EQ(D.ender.xCpl, "Sala 2");
    EXPECT_EQ(D.ender.xBairro, "Centro");
    EXPECT_EQ(D.fone, "4133334444");
    EXPECT_EQ(D.email, "d@x.com");
    EXPECT_EQ(D.IE, "IE1");
    EXPECT_EQ(D.IM, "IM1");
    EXPECT_EQ(D.xPais, "Brasil");
    EXPECT_EQ(D.TipoServico, "TS");

    const TDadosimovel& I = B.imovel;
    EXPECT_EQ(I.inscImobFisc, "IMOB");
    EXPECT_EQ(I.cCIB, "CIB1");
    EXPECT_EQ(I.ender.CEP, "01000000");
    EXPECT_EQ(I.ender.xLgr, "Rua I");
    EXPECT_EQ(I.ender.nro, "5");
    EXPECT_EQ(I.ender.xCpl, "Ap 1");
    EXPECT_EQ(I.ender.xBairro, "Se");
    EXPECT_EQ(I.ender.CodigoMunicipio, 0);  // not a number
    EXPECT_EQ(I.ender.endExt.cEndPost, "PC");
    EXPECT_EQ(I.ender.endExt.xCidade, "Lisboa");
    EXPECT_EQ(I.ender.endExt.xEstProvReg, "LX");
    EXPECT_EQ(I.ender.endExt.cPais, 3514);
    // cMun is valid although CodigoMunicipio in the same section was "35x", which shows that the
    // two keys do not influence each other.
    EXPECT_EQ(I.cMun, 3550308);
    EXPECT_EQ(I.gLocacao.pCopropriedade, Valor(12.5));
    // In "1.234,56" the point groups thousands and the comma marks the decimals, giving 1234.56.
    EXPECT_EQ(I.gLocacao.vTotOper, Valor(1234.56));
    EXPECT_EQ(I.gLocacao.vDescIncondTot, Valor(1));
    EXPECT_EQ(I.gLocacao.vDescCondTot, Valor(2));
    // Dates are day first: 10/03/2026 is 10 March, not 3 October.
    EXPECT_EQ(platform::base::TDateTimeToDate(I.gLocacao.dVencOrig), QDate(2026, 3, 10));
    ASSERT_EQ(I.gUnidImob.Count(), 2);
    const TgUnidImobCollectionItem& U = I.gUnidImob[0];
    EXPECT_EQ(U.inscImobFisc, "U1");
    EXPECT_EQ(U.cCIB, "C1");
    EXPECT_EQ(U.ender.CEP, "1");
    EXPECT_EQ(U.ender.xLgr, "L1");
    EXPECT_EQ(U.ender.nro, "N1");
    EXPECT_EQ(U.ender.xCpl, "X1");
    EXPECT_EQ(U.ender.xBairro, "B1");
    // Sections 01001 and 01002 share the prefix of unit 01; 01003 does not exist, which ends the
    // inner family at two.
    ASSERT_EQ(U.gAjusteBCLocImoveis.Count(), 2);
    EXPECT_EQ(U.gAjusteBCLocImoveis[0].tpAjusteBCLocImoveis, TtpAjusteBCLocImoveis::tabl01);
    EXPECT_EQ(U.gAjusteBCLocImoveis[0].xTpAjusteBCLocImoveis, "A");
    EXPECT_EQ(U.gAjusteBCLocImoveis[0].vAjusteBCLocImoveis, Valor(10));
    EXPECT_EQ(U.gAjusteBCLocImoveis[1].tpAjusteBCLocImoveis, TtpAjusteBCLocImoveis::tabl99);
    // With no comma present, the point in "12.5" is the decimal mark, so the result is 12.5 and
    // not 125.
    EXPECT_EQ(U.gAjusteBCLocImoveis[1].vAjusteBCLocImoveis, Valor(12.5));
    EXPECT_EQ(I.gUnidImob[1].inscImobFisc, "U2");
    // The second unit looks for gAjusteBCLocImoveis02001, finds nothing and gets an empty list;
    // the adjustments of unit 01 do not leak into it.
    EXPECT_EQ(I.gUnidImob[1].gAjusteBCLocImoveis.Count(), 0);

    ASSERT_EQ(B.bensMoveis.Count(), 2);
    EXPECT_EQ(B.bensMoveis[0].cNCMBemMovel, "8703");
    EXPECT_EQ(B.bensMoveis[0].xNCMBemMovel, "Carro");
    EXPECT_EQ(B.bensMoveis[0].qtdNCMBemMovel, 2);
    // The quantity was "x": the item still counts and its number falls back to 0.
    EXPECT_EQ(B.bensMoveis[1].qtdNCMBemMovel, 0);

    const Tcondominios& C = B.condominios;
    EXPECT_EQ(platform::base::TDateTimeToDate(C.dVencOrig), QDate(2026, 2, 5));
    ASSERT_EQ(C.gCobranca.Count(), 1);
    EXPECT_EQ(C.gCobranca[0].tpCobranca, "01");
    EXPECT_EQ(C.gCobranca[0].xTpCobranca, "Taxa");
    EXPECT_EQ(C.gCobranca[0].vCobranca, Valor(300));
    // Details 0101 and 0102 both belong to charge 01, and the second is accepted without its
    // description.
    ASSERT_EQ(C.gCobranca[0].gDetCobranca.Count(), 2);
    EXPECT_EQ(C.gCobranca[0].gDetCobranca[0].xTpDetCobranca, "Agua");
    EXPECT_EQ(C.gCobranca[0].gDetCobranca[1].tpDetCobranca, "B");
    EXPECT_EQ(C.gCobranca[0].gDetCobranca[1].vDetCobranca, Valor(25));
    ASSERT_EQ(C.gDesconto.Count(), 1);
    EXPECT_EQ(C.gDesconto[0].tpDesconto, "D");
    EXPECT_EQ(C.gDesconto[0].vDesconto, Valor(7));
    EXPECT_EQ(C.gDesconto[0].xTpDesconto, "Pontual");

    const TdocumentosCollection& docs = B.valores.gReeRepRes.documentos;
    // The second document has no key, fiscal number or name, yet nDoc=D2 is enough to keep it as
    // an item.
    ASSERT_EQ(docs.Count(), 2);
    EXPECT_EQ(docs[0].dFeNacional.tipoChaveDFe, TtipoChaveDFe::tcNFe);
    EXPECT_EQ(docs[0].dFeNacional.xtipoChaveDFe, "NFe");
    EXPECT_EQ(docs[0].dFeNacional.ChaveDFe, "K1");
    EXPECT_EQ(docs[0].docFiscalOutro.cMunDocFiscal, 3550308);
    EXPECT_EQ(docs[0].fornec.CNPJCPF, "11222333000181");
    // An empty cNaoNIF gives the "Nenhum" value and does not stop the reading, unlike an empty
    // tipoChaveDFe or tpReeRepRes.
    EXPECT_EQ(docs[0].fornec.cNaoNIF, TNaoNIF::tnnNenhum);
    EXPECT_EQ(docs[0].fornec.xNome, "Forn");
    EXPECT_EQ(platform::base::TDateTimeToDate(docs[0].dtEmiDoc), QDate(2026, 2, 1));
    EXPECT_EQ(platform::base::TDateTimeToDate(docs[0].dtCompDoc), QDate(2026, 2, 28));
    EXPECT_EQ(docs[0].tpReeRepRes, TtpReeRepRes::trrr04);
    EXPECT_EQ(docs[0].xTpReeRepRes, "Outro");
    EXPECT_EQ(docs[0].vlrReeRepRes, Valor(99.9));
    EXPECT_EQ(docs[1].docOutro.nDoc, "D2");
    EXPECT_EQ(docs[1].docOutro.xDoc, "Recibo");
    EXPECT_EQ(docs[1].dFeNacional.tipoChaveDFe, TtipoChaveDFe::tcOutro);
    EXPECT_EQ(docs[1].tpReeRepRes, TtpReeRepRes::trrr99);

    const TgIBSCBS& G = B.valores.trib.gIBSCBS;
    EXPECT_EQ(G.CST, dfe::TCSTIBSCBS::cst200);
    EXPECT_EQ(G.cClassTrib, "200001");
    EXPECT_EQ(G.cCredPres, dfe::TcCredPres::cp01);
    // "000" is a real code and must not be confused with cstNenhum, the value left when nothing is
    // read.
    EXPECT_EQ(G.gTribRegular.CSTReg, dfe::TCSTIBSCBS::cst000);
    EXPECT_EQ(G.gTribRegular.cClassTribReg, "000001");
    // The three rates cover a comma, a whole number and a point, all accepted by the same decimal
    // reading.
    EXPECT_EQ(G.gDif.pDifUF, Valor(1.5));
    EXPECT_EQ(G.gDif.pDifMun, Valor(2));
    EXPECT_EQ(G.gDif.pDifCBS, Valor(3.25));
}

TEST_F(SecoesIBSCBS, GuardsAndFamilyEnds) {
    // No IBSCBSDPS: nothing read, whatever else is there.
    nfse.IBSCBS.cIndOp = QStringLiteral("antes");
    // Both sections would be valid under IBSCBSDPS, so what stays unchanged below is due to the
    // missing main section alone.
    r.LerIniIBSCBSDPS(Ini("[Destinatario]\nRazaoSocial=X\n[gIBSCBS]\nCST=200\n"), nfse.IBSCBS);
    EXPECT_EQ(nfse.IBSCBS.cIndOp, "antes");
    EXPECT_EQ(nfse.IBSCBS.dest.xNome, "");
    EXPECT_EQ(nfse.IBSCBS.valores.trib.gIBSCBS.CST, dfe::TCSTIBSCBS::cstNenhum);

    // Defaults of a bare section; the technical note keeps finNFSe; no Imovel guards its
    // families; charges and discounts without "condominios" leave its date.
    TNFSe b;
    // This value and the date below are set before the reading, and differ from what defaults or
    // an empty date would give, so an unwanted write would show.
    b.IBSCBS.finNFSe = TfinNFSe::fnfsDebito;
    b.IBSCBS.condominios.dVencOrig = 7;
    // Selecting a technical note turns off the reading of finNFSe. The setting stays in r for the
    // rest of this test.
    r.FpVersaoNT = TVersaoNTPadraoNacional::ntPN009v101;
    // The property's child sections and the condominium's child sections are given without their
    // parents. The first must be ignored and the second accepted, because the two readers guard
    // their families differently.
    r.LerIniIBSCBSDPS(Ini("[IBSCBSDPS]\ncIndOp=1\n[gRefNFSe01]\nrefNFSe=\n"
                          "[gLocacao]\nvTotOper=5\n[gUnidImob01]\ninscImobFisc=U\n"
                          "[gCobranca01]\nvCobranca=1\n[gDesconto01]\nvDesconto=2\n"
                          "[Documentos0001]\nnDoc=X\nxDoc=Y\ntipoChaveDFe=1\ntpReeRepRes=01\n"),
                      b.IBSCBS);
    EXPECT_EQ(b.IBSCBS.finNFSe, TfinNFSe::fnfsDebito);
    // From here the absent keys show their defaults: "1" for indFinal, "0" for indDest and
    // OperExterior, and empty text for tpOper and tpEnteGov.
    EXPECT_EQ(b.IBSCBS.indFinal, TindFinal::ifSim);
    EXPECT_EQ(b.IBSCBS.indDest, TindDest::idTomadorAdquirenteDestinatarioIguais);
    EXPECT_EQ(b.IBSCBS.OperExterior, dfe::TIndicador::tiNao);
    EXPECT_EQ(b.IBSCBS.tpOper, TtpOperGovNFSe::togNenhum);
    EXPECT_EQ(b.IBSCBS.tpEnteGov, dfe::TtpEnteGov::tcgNenhum);
    ASSERT_EQ(b.IBSCBS.gRefNFSe.Count(), 1);
    // The key exists but is empty, so it makes an item; the missing gRefNFSe02 then ends the
    // family.
    EXPECT_EQ(b.IBSCBS.gRefNFSe[0].refNFSe, "");
    EXPECT_EQ(b.IBSCBS.imovel.gLocacao.vTotOper, Currency());
    EXPECT_EQ(b.IBSCBS.imovel.gUnidImob.Count(), 0);
    // The charges below were read without the condominios section, while the date kept the 7 set
    // above.
    EXPECT_EQ(b.IBSCBS.condominios.dVencOrig, 7);
    EXPECT_EQ(b.IBSCBS.condominios.gCobranca.Count(), 1);
    EXPECT_EQ(b.IBSCBS.condominios.gDesconto.Count(), 1);
    ASSERT_EQ(b.IBSCBS.valores.gReeRepRes.documentos.Count(), 1);  // 0002 absent ends it
    EXPECT_EQ(b.IBSCBS.valores.gReeRepRes.documentos[0].docOutro.xDoc, "Y");
    // gTribRegular and gDif are read only under gIBSCBS.
    r.LerIniValoresIBSCBS(Ini("[gTribRegular]\nCSTReg=000\n[gDif]\npDifUF=1\n"), b.IBSCBS.valores);
    EXPECT_EQ(b.IBSCBS.valores.trib.gIBSCBS.gTribRegular.CSTReg, dfe::TCSTIBSCBS::cstNenhum);
    EXPECT_EQ(b.IBSCBS.valores.trib.gIBSCBS.gDif.pDifUF, Currency());
}

TEST_F(SecoesIBSCBS, StrictCodesEndTheReading) {
    // Pairs an INI text with the exact message expected from its conversion.
    struct Caso {
        const char* ini;
        const char* mensagem;
    };
    // Each text breaks a single rule and supplies what the reader needs to get that far: the
    // adjustment code needs Imovel and gUnidImob01 first. Messages ending in a colon and a blank
    // come from a missing key read as empty text. The document cases follow the conversion order:
    // the first lacks tipoChaveDFe, and the second supplies it so that tpReeRepRes is the one to
    // fail. Messages are compared whole, accents included.
    const Caso casos[] = {
        {"[IBSCBSDPS]\nfinNFSe=7\n", "Valor string inválido para TfinNFSe: 7"},
        {"[IBSCBSDPS]\nindFinal=2\n", "Valor string inválido para TindFinal: 2"},
        {"[IBSCBSDPS]\nindDest=5\n", "Valor string inválido para TindDest: 5"},
        {"[IBSCBSDPS]\nOperExterior=S\n", "Valor string inválido para TIndicador: S"},
        {"[IBSCBSDPS]\nIdLocalIncidencia=9\n", "Valor string inválido para TIdLocalIncidencia: 9"},
        {"[IBSCBSDPS]\ncIndOp=1\n[Imovel]\ncMun=1\n[gUnidImob01]\ncCIB=1\n"
         "[gAjusteBCLocImoveis01001]\ntpAjusteBCLocImoveis=05\n",
         "Valor string invalido para TtpAjusteBCLocImoveis: 05"},
        {"[IBSCBSDPS]\ncIndOp=1\n[Documentos0001]\nnDoc=1\ntpReeRepRes=01\n",
         "Valor string inválido para TtipoChaveDFe: "},
        {"[IBSCBSDPS]\ncIndOp=1\n[Documentos0001]\nxNome=F\ntipoChaveDFe=1\n",
         "Valor string inválido para TtpReeRepRes: "},
        {"[IBSCBSDPS]\ncIndOp=1\n[gIBSCBS]\nCST=999\n",
         "Valor string inválido para TCSTIBSCBS: 999"},
    };
    // The cases share the fixture's model, and items left by one remain for the next; that does
    // not matter because only messages are compared. Printing the INI text identifies the case
    // that failed.
    for (const Caso& c : casos)
        EXPECT_EQ(Erro(c.ini), QString::fromUtf8(c.mensagem)) << c.ini;
    // What came before the failure stays.
    TNFSe parcial;
    // The document has no tpReeRepRes, so the reading cannot get past Documentos0001. The main
    // field and the goods come earlier in the reader's order.
    EXPECT_THROW(r.LerIniIBSCBSDPS(Ini("[IBSCBSDPS]\ncIndOp=9\n[bensMoveis001]\ncNCMBemMovel=1\n"
                                       "[Documentos0001]\nnDoc=1\ntipoChaveDFe=0\n"),
                                   parcial.IBSCBS),
                 dfe::EFxException);
    EXPECT_EQ(parcial.IBSCBS.cIndOp, "9");
    // The goods item survives because there is no rollback; a caller that catches the exception
    // holds a partly filled group.
    EXPECT_EQ(parcial.IBSCBS.bensMoveis.Count(), 1);
}

TEST_F(SecoesIBSCBS, TheNfseGroup) {
    TIBSCBSNfse N;
    N.xLocalidadeIncid = QStringLiteral("antes");
    // Totals are present but IBSCBSNFSE is not, so neither they nor the marker text may change.
    r.LerIniIBSCBSNFSe(Ini("[TotCIBS]\nvTotNF=10\n[TotgCBS]\nvCBS=1\n"), N);
    EXPECT_EQ(N.xLocalidadeIncid, "antes");
    EXPECT_EQ(N.totCIBS.vTotNF, Currency());

    // The same N is reused, as the first call left it untouched. The section name is in lower case
    // to check that lookup ignores case. The rates run from 0.1 to 0.9 and the total groups from 1
    // to 23, each number used once in its run, so two swapped keys would make a check fail.
    r.LerIniIBSCBSNFSe(
        Ini("[ibscbsnfse]\ncLocalidadeIncid=3550308\nxLocalidadeIncid=São Paulo\npRedutor=2,5\n"
            "[IBSCBSValoresNFSE]\nvBC=100\nvCalcReeRepRes=\nvCalcAjusteBCIBSCBS=4\n"
            "vCalcAjusteBCLocImoveis=3\npIBSUF=0.1\npRedAliqUF=0.2\npAliqEfetUF=0.3\n"
            "pIBSMun=0.4\npRedAliqMun=0.5\npAliqEfetMun=0.6\npCBS=0.7\npRedAliqCBS=0.8\n"
            "pAliqEfetCBS=0.9\n"
            "[TotCIBS]\nvTotNF=101\n"
            "[gTribRegularNFSe]\npAliqEfeRegIBSUF=1\nvTribRegIBSUF=2\npAliqEfeRegIBSMun=3\n"
            "vTribRegIBSMun=4\npAliqEfeRegCBS=5\nvTribRegCBS=6\n"
            "[gTribCompraGov]\npIBSUF=7\nvIBSUF=8\npIBSMun=9\nvIBSMun=10\npCBS=11\nvCBS=12\n"
            "[TotgIBS]\nvIBSTot=13\npCredPresIBS=14\nvCredPresIBS=15\nvDifUF=16\nvIBSUF=17\n"
            "vDifMun=18\nvIBSMun=19\n"
            "[TotgCBS]\nvDifCBS=20\nvCBS=21\npCredPresCBS=22\nvCredPresCBS=23\n"),
        N);
    EXPECT_EQ(N.cLocalidadeIncid, 3550308);
    EXPECT_EQ(N.xLocalidadeIncid, "São Paulo");
    // The reader does not set this field, so it keeps its initial empty text.
    EXPECT_EQ(N.UFLocalidadeIncid, "");
    EXPECT_EQ(N.pRedutor, Valor(2.5));
    EXPECT_EQ(N.valores.vBC, Valor(100));
    EXPECT_EQ(N.valores.vCalcReeRepRes, Currency());  // empty stays 0
    EXPECT_EQ(N.valores.vCalcAjusteBCIBSCBS, Valor(4));
    EXPECT_EQ(N.valores.vCalcAjusteBCLocImoveis, Valor(3));
    EXPECT_EQ(N.valores.uf.pIBSUF, Valor(0.1));
    EXPECT_EQ(N.valores.uf.pRedAliqUF, Valor(0.2));
    EXPECT_EQ(N.valores.uf.pAliqEfetUF, Valor(0.3));
    EXPECT_EQ(N.valores.mun.pIBSMun, Valor(0.4));
    EXPECT_EQ(N.valores.mun.pRedAliqMun, Valor(0.5));
    EXPECT_EQ(N.valores.mun.pAliqEfetMun, Valor(0.6));
    EXPECT_EQ(N.valores.fed.pCBS, Valor(0.7));
    EXPECT_EQ(N.valores.fed.pRedAliqCBS, Valor(0.8));
    EXPECT_EQ(N.valores.fed.pAliqEfetCBS, Valor(0.9));
    const TtotCIBS& t = N.totCIBS;
    EXPECT_EQ(t.vTotNF, Valor(101));
    EXPECT_EQ(t.gTribRegular.pAliqEfeRegIBSUF, Valor(1));
    EXPECT_EQ(t.gTribRegular.vTribRegIBSUF, Valor(2));
    EXPECT_EQ(t.gTribRegular.pAliqEfeRegIBSMun, Valor(3));
    EXPECT_EQ(t.gTribRegular.vTribRegIBSMun, Valor(4));
    EXPECT_EQ(t.gTribRegular.pAliqEfeRegCBS, Valor(5));
    EXPECT_EQ(t.gTribRegular.vTribRegCBS, Valor(6));
    // pIBSUF appears in two sections: 0.1 went to the values group above and 7 belongs here, which
    // proves that the right section is consulted.
    EXPECT_EQ(t.gTribCompraGov.pIBSUF, Valor(7));
    EXPECT_EQ(t.gTribCompraGov.vIBSUF, Valor(8));
    EXPECT_EQ(t.gTribCompraGov.pIBSMun, Valor(9));
    EXPECT_EQ(t.gTribCompraGov.vIBSMun, Valor(10));
    EXPECT_EQ(t.gTribCompraGov.pCBS, Valor(11));
    EXPECT_EQ(t.gTribCompraGov.vCBS, Valor(12));
    EXPECT_EQ(t.gIBS.vIBSTot, Valor(13));
    EXPECT_EQ(t.gIBS.gIBSCredPres.pCredPresIBS, Valor(14));
    EXPECT_EQ(t.gIBS.gIBSCredPres.vCredPresIBS, Valor(15));
    EXPECT_EQ(t.gIBS.gIBSUFTot.vDifUF, Valor(16));
    // Here vIBSUF is 17, from TotgIBS, against 8 from gTribCompraGov.
    EXPECT_EQ(t.gIBS.gIBSUFTot.vIBSUF, Valor(17));
    EXPECT_EQ(t.gIBS.gIBSMunTot.vDifMun, Valor(18));
    EXPECT_EQ(t.gIBS.gIBSMunTot.vIBSMun, Valor(19));
    EXPECT_EQ(t.gCBS.vDifCBS, Valor(20));
    // vCBS likewise occurs twice: 21 here, 12 in the government purchase group.
    EXPECT_EQ(t.gCBS.vCBS, Valor(21));
    EXPECT_EQ(t.gCBS.gCBSCredPres.pCredPresCBS, Valor(22));
    EXPECT_EQ(t.gCBS.gCBSCredPres.vCredPresCBS, Valor(23));
}

TEST_F(SecoesIBSCBS, AFamilyStopsAtTheLargestNumberOfItsWidth) {
    QStringList linhas{QStringLiteral("[IBSCBSDPS]"), QStringLiteral("cIndOp=1")};
    // Numbers are padded to two digits, giving 01 to 99, and the last one comes out as 100. No FIM
    // is written, so the width alone must end the family.
    for (int i = 1; i <= 100; ++i)
        linhas << QStringLiteral("[gRefNFSe%1]").arg(i, 2, 10, QLatin1Char('0'))
               << QStringLiteral("refNFSe=R%1").arg(i);
    r.LerIniIBSCBSDPS(TMemIniFile(linhas), nfse.IBSCBS);
    ASSERT_EQ(nfse.IBSCBS.gRefNFSe.Count(), 99);  // "gRefNFSe100" is not tried
    // Index 98 is the 99th item, which confirms that the items were kept in numeric order up to
    // the limit.
    EXPECT_EQ(nfse.IBSCBS.gRefNFSe[98].refNFSe, "R99");
}

}  // namespace
}  // namespace nfse::library
