/*
 * Checks the serv group by filling the invoice model, running the writer and comparing pieces of
 * the resulting XML text. The fixture derives from EscritorNacional, which supplies the invoice,
 * the provider settings and the writer that the tests change. Within one test those changes add up
 * from one run to the next, so the order of the steps matters, while each test starts with a new
 * fixture. Most steps compare exact text, which also pins the order of the elements and the
 * absence of unwanted ones. The last test signs and validates whole documents instead.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "bo_caminhos.h"
#include "nfse/library/national/core/testing/escritor_nacional_teste.h"

namespace nfse::library {
namespace {

using platform::base::Currency;
using teste::EscritorNacional;

// The serv element of a run.
struct ServicoNacional : EscritorNacional {
    // Generates the document again on each call, so it reflects the model and settings of that
    // moment. The 7 is the length of the closing tag: with i = 10 and f = 50 it takes 47
    // characters, up to the end of that tag. If either tag is missing, it returns a fixed text
    // that shows up in the failure message.
    std::string Serv() {
        const QString x = Gerar();
        const int i = x.indexOf(QStringLiteral("<serv>"));
        const int f = x.indexOf(QStringLiteral("</serv>"));
        return i < 0 || f < 0 ? std::string("(nenhum)") : x.mid(i, f - i + 7).toStdString();
    }
    // Sets the technical note in the Homologacao settings of the provider; it shows in the next
    // run of Serv. Passing "0" brings back the layout without a note.
    void ComNota(const char* nota) {
        provedor.ConfigWebServices().Homologacao().VersaoNT = QString::fromUtf8(nota);
    }
};

// The description moves with the technical note, so the whole serv element is compared, first
// without a note and then with each of two notes.
TEST_F(ServicoNacional, PlaceAndCodesInBothOrders) {
    nfse.Servico.CodigoTributacaoMunicipio = QStringLiteral("001");
    nfse.Servico.CodigoNBS = QStringLiteral("123456789");
    nfse.Servico.CodigoInterContr = QStringLiteral("C1");
    EXPECT_EQ(Serv(),
              "<serv><locPrest><cLocPrestacao>3550308</cLocPrestacao></locPrest><cServ>"
              "<cTribNac>010101</cTribNac><cTribMun>001</cTribMun><xDescServ>Servico</xDescServ>"
              "<cNBS>123456789</cNBS><cIntContrib>C1</cIntContrib></cServ></serv>");
    // Both notes must give the same order, with xDescServ last. The note is added to the message
    // to tell which pass failed.
    for (const char* nota : {"009.1.01", "009.1.02"}) {
        ComNota(nota);
        EXPECT_EQ(Serv(),
                  "<serv><locPrest><cLocPrestacao>3550308</cLocPrestacao></locPrest><cServ>"
                  "<cTribNac>010101</cTribNac><cTribMun>001</cTribMun><cNBS>123456789</cNBS>"
                  "<cIntContrib>C1</cIntContrib><xDescServ>Servico</xDescServ></cServ></serv>")
            << nota;
    }
    // The municipality must be cleared first, because it wins over the country.
    nfse.Servico.CodigoMunicipio.clear();
    nfse.Servico.CodigoPais = 1058;
    EXPECT_NE(Serv().find("<locPrest><cPaisPrestacao>BR</cPaisPrestacao></locPrest>"),
              std::string::npos);
}

TEST_F(ServicoNacional, LineBreaksOfTheDescriptionAndTheComplementaryText) {
    // In this literal the text is a backslash followed by the letter n, two ordinary characters
    // and not a real line break.
    provedor.ConfigGeral().QuebradeLinha = QStringLiteral("\\n");
    w.Opcoes().QuebraLinha = QStringLiteral(";");
    struct Caso {
        const char* texto;
        const char* escrito;
    };
    // The third case mixes both kinds: the marker turns into the provider's text, and the pair
    // \r\n counts as a single break, giving one marker. The marker made from the real break is not
    // replaced again.
    const Caso casos[] = {
        {"Linha 1;Linha 2", "Linha 1\\nLinha 2"},  // the marker becomes the provider's text
        {"Linha 1\nLinha 2", "Linha 1;Linha 2"},   // a real break becomes the marker
        {"A;B\r\nC", "A\\nB;C"},
    };
    for (const Caso& c : casos) {
        nfse.Servico.Discriminacao = QString::fromUtf8(c.texto);
        // The same text goes into both fields, since both pass through TextoComQuebras.
        nfse.Servico.infoCompl.xInfComp = QString::fromUtf8(c.texto);
        const std::string s = Serv();
        EXPECT_NE(s.find(std::string("<xDescServ>") + c.escrito + "</xDescServ>"),
                  std::string::npos)
            << s;
        // xInfComp follows the opening infoCompl tag directly, which also shows that empty
        // optional fields and an empty item list leave nothing behind.
        EXPECT_NE(s.find(std::string("<infoCompl><xInfComp>") + c.escrito + "</xInfComp>"),
                  std::string::npos)
            << s;
    }
}

// Fields of both layouts are filled together, so each exact comparison also proves that those of
// the other layout are left out.
TEST_F(ServicoNacional, ForeignTradeRowsByTechnicalNote) {
    TComExterior& c = nfse.Servico.comExt;
    c.mdPrestacao = TmdPrestacao::mpTransfronteirico;
    c.vincPrest = TvincPrest::vpSemVinculo;
    c.vServMoeda = Currency::FromInt(50);
    c.nFatura = QStringLiteral("F1");
    c.vFatura = Currency::FromInt(60);
    c.nDUIMP = QStringLiteral("123456789012345");
    c.nDUE = QStringLiteral("12345678901234");
    c.nDI = QStringLiteral("DI1");
    c.nRE = QStringLiteral("RE1");
    c.nContCambio = QStringLiteral("CC1");
    c.mdic = 1;
    EXPECT_EQ(Serv().find("<comExt>"), std::string::npos);  // tpMoeda 0: none

    // A one-digit code checks the padding to 005.
    c.tpMoeda = 5;
    const std::string p = "<comExt><mdPrestacao>" + mdPrestacaoToStr(c.mdPrestacao).toStdString() +
                          "</mdPrestacao><vincPrest>" + vincPrestToStr(c.vincPrest).toStdString() +
                          "</vincPrest><tpMoeda>";
    // This part is the same in both layouts. The enum texts come from the conversion functions
    // that the writer uses, so the test checks position and tags, not the codes themselves.
    const std::string m = "<mecAFComexP>" + mecAFComexPToStr(c.mecAFComexP).toStdString() +
                          "</mecAFComexP><mecAFComexT>" +
                          mecAFComexTToStr(c.mecAFComexT).toStdString() +
                          "</mecAFComexT><movTempBens>" +
                          MovTempBensToStr(c.movTempBens).toStdString() + "</movTempBens>";
    EXPECT_NE(Serv().find(p + "005</tpMoeda><vServMoeda>50.00</vServMoeda>" + m +
                          "<nDI>DI1</nDI><nRE>RE1</nRE><mdic>1</mdic></comExt>"),
              std::string::npos)
        << Serv();
    // With a note, vServMoeda, nDI and nRE give way to the invoice, nDUIMP and nDUE fields, and
    // the exchange contract comes after mdic.
    c.tpMoeda = 220;
    ComNota("009.1.01");
    EXPECT_NE(Serv().find(p + "220</tpMoeda><nFatura>F1</nFatura><vFatura>60.00</vFatura>" + m +
                          "<nDUIMP>123456789012345</nDUIMP><nDUE>12345678901234</nDUE>"
                          "<mdic>1</mdic><nContCambio>CC1</nContCambio></comExt>"),
              std::string::npos)
        << Serv();
}

TEST_F(ServicoNacional, LeaseOnlyForLayoutOneDotZero) {
    nfse.Servico.Locacao.extensao = QStringLiteral("12");
    nfse.Servico.Locacao.nPostes = 3;
    // The lease data is already filled, so only the layout version keeps the group out.
    EXPECT_EQ(Serv().find("<lsadppu>"), std::string::npos);
    w.VersaoNFSe = TVersaoNFSe::ve100;
    // The search text begins with the end of cServ, which pins the lease directly behind the
    // service codes when there is no foreign trade.
    EXPECT_NE(
        Serv().find("</cServ><lsadppu><categ>" +
                    categToStr(nfse.Servico.Locacao.categ).toStdString() + "</categ><objeto>" +
                    objetoToStr(nfse.Servico.Locacao.objeto).toStdString() +
                    "</objeto><extensao>12</extensao><nPostes>3</nPostes></lsadppu>"),
        std::string::npos)
        << Serv();
}

// Walks down the choice for the work by clearing one field at a time: code, then CIB, then
// address, domestic and foreign.
TEST_F(ServicoNacional, WorkChoicesAndAddresses) {
    TDadosConstrucaoCivil& c = nfse.ConstrucaoCivil;
    EXPECT_EQ(Serv().find("<obra>"), std::string::npos);
    c.inscImobFisc = QStringLiteral("77");
    EXPECT_EQ(Serv().find("<obra>"), std::string::npos);  // the registration alone: none
    // Both codes are filled on purpose: only cObra may appear.
    c.CodigoObra = QStringLiteral("OB1");
    c.Cib = QStringLiteral("12345678");
    EXPECT_NE(Serv().find("<obra><inscImobFisc>77</inscImobFisc><cObra>OB1</cObra></obra>"),
              std::string::npos);
    c.CodigoObra.clear();
    EXPECT_NE(Serv().find("<obra><inscImobFisc>77</inscImobFisc><cCIB>12345678</cCIB></obra>"),
              std::string::npos);
    // With both codes empty the address takes over. Country 1058 is domestic, so the CEP stands
    // directly in end.
    c.Cib.clear();
    c.Endereco.CEP = QStringLiteral("01001000");
    c.Endereco.Endereco = QStringLiteral("Rua O");
    c.Endereco.Numero = QStringLiteral("3");
    c.Endereco.Bairro = QStringLiteral("Se");
    c.Endereco.CodigoPais = 1058;
    EXPECT_NE(Serv().find("<obra><inscImobFisc>77</inscImobFisc><end><CEP>01001000</CEP>"
                          "<xLgr>Rua O</xLgr><nro>3</nro><xBairro>Se</xBairro></end></obra>"),
              std::string::npos);
    // Changing the country to another code is what makes the address foreign. The CEP field is
    // then written as cEndPost, and no country element is expected.
    c.Endereco.CodigoPais = 249;
    c.Endereco.CEP = QStringLiteral("10001");
    c.Endereco.xMunicipio = QStringLiteral("New York");
    c.Endereco.UF = QStringLiteral("NY");
    EXPECT_NE(Serv().find("<end><endExt><cEndPost>10001</cEndPost><xCidade>New York</xCidade>"
                          "<xEstProvReg>NY</xEstProvReg></endExt><xLgr>Rua O</xLgr>"),
              std::string::npos)
        << Serv();
}

TEST_F(ServicoNacional, EventByIdOrAddress) {
    TEvento& e = nfse.Servico.Evento;
    e.dtIni = platform::base::DateTimeToTDateTime(QDate(2026, 3, 1), QTime());
    e.dtFim = platform::base::DateTimeToTDateTime(QDate(2026, 3, 2), QTime());
    e.idAtvEvt = QStringLiteral("EV1");
    // Filled from the start, yet expected only after a technical note is set.
    e.cMun = 3550308;
    EXPECT_EQ(Serv().find("<atvEvento>"), std::string::npos);  // no name: none
    e.xNome = QStringLiteral("Feira");
    const std::string inicio =
        "<atvEvento><xNome>Feira</xNome><dtIni>2026-03-01</dtIni><dtFim>2026-03-02</dtFim>";
    EXPECT_NE(Serv().find(inicio + "<idAtvEvt>EV1</idAtvEvt></atvEvento>"), std::string::npos);
    // With the note, the municipality appears between the end date and the event id.
    ComNota("009.1.01");
    EXPECT_NE(Serv().find(inicio + "<cMun>3550308</cMun><idAtvEvt>EV1</idAtvEvt></atvEvento>"),
              std::string::npos);
    // Back to the layout without a note, so cMun disappears again; clearing the id then brings in
    // the address.
    ComNota("0");
    e.idAtvEvt.clear();
    e.Endereco.CEP = QStringLiteral("01001000");
    e.Endereco.Endereco = QStringLiteral("Rua E");
    e.Endereco.Numero = QStringLiteral("9");
    e.Endereco.Bairro = QStringLiteral("Luz");
    EXPECT_NE(Serv().find(inicio + "<end><CEP>01001000</CEP><xLgr>Rua E</xLgr><nro>9</nro>"
                                   "<xBairro>Luz</xBairro></end></atvEvento>"),
              std::string::npos);
    e.Endereco.UF = QStringLiteral("BA");  // a state makes it a foreign address, CEP or not
    e.Endereco.xMunicipio = QStringLiteral("Salvador");
    EXPECT_NE(Serv().find(inicio + "<end><endExt><cEndPost>01001000</cEndPost>"
                                   "<xCidade>Salvador</xCidade><xEstProvReg>BA</xEstProvReg>"
                                   "</endExt><xLgr>Rua E</xLgr>"),
              std::string::npos)
        << Serv();
}

TEST_F(ServicoNacional, ComplementaryInformationWithOneAlertOverNinetyNineItems) {
    TinfoCompl& i = nfse.Servico.infoCompl;
    i.idDocTec = QStringLiteral("DT1");
    i.docRef = QStringLiteral("REF");
    i.xPed = QStringLiteral("PED1");
    // 100 is the smallest count above the limit of 99.
    for (int k = 1; k <= 100; ++k)
        i.gItemPed.New().xItemPed = QString::number(k);
    const std::string s = Serv();
    EXPECT_NE(s.find("<infoCompl><idDocTec>DT1</idDocTec><docRef>REF</docRef><xPed>PED1</xPed>"
                     "<gItemPed><xItemPed>1</xItemPed><xItemPed>2</xItemPed>"),
              std::string::npos);
    // The hundredth item is still written, so going over the limit does not shorten the list.
    EXPECT_NE(s.find("<xItemPed>100</xItemPed></gItemPed></infoCompl>"), std::string::npos);
    // The full list is compared, which proves that there is exactly one alert and not one per
    // extra item.
    EXPECT_EQ(w.ListaDeAlertas(),
              QStringList{"#1|xItemPed|Número de ocorrências maior que o máximo permitido - "
                          "Máximo 99"});
}

TEST_F(ServicoNacional, EveryServiceGroupValidatesSigned) {
    TDadosServico& s = nfse.Servico;
    s.CodigoTributacaoMunicipio = QStringLiteral("001");
    s.CodigoNBS = QStringLiteral("123456789");
    // Holds a real line break and a semicolon, so the description is validated with both in it.
    s.Discriminacao = QStringLiteral("Linha 1\nLinha 2;fim");
    teste::PreencherGruposServico(nfse);
    // An empty result is the expected outcome of signing and validating. The alerts are checked
    // separately, since they are kept in the writer's own list.
    EXPECT_EQ(teste::AssinarEValidar(Gerar()).toStdString(), "");
    EXPECT_TRUE(w.ListaDeAlertas().isEmpty()) << w.ListaDeAlertas().join('\n').toStdString();

    // The other choices: the place by country, the work by code, the event by its id.
    s.CodigoMunicipio.clear();
    // Set together with the cleared municipality, so that the place is written as a country.
    s.CodigoPais = 1058;
    // The work code and the event id each take precedence over an address, so the second run
    // covers those branches without clearing the data filled earlier.
    nfse.ConstrucaoCivil.CodigoObra = QStringLiteral("OB1");
    s.Evento.idAtvEvt = QStringLiteral("EV1");
    EXPECT_EQ(teste::AssinarEValidar(Gerar()).toStdString(), "");
}

}  // namespace
}  // namespace nfse::library
