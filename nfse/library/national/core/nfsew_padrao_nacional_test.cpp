/*
 * Runs the national DPS writer over small notes and checks the XML, the identifier, the alerts and
 * the messages raised. Most tests use a fixture that supplies a provider (provedor), a filled note
 * (nfse) and a writer (w) bound to them. A test alters the note or the configuration, generates
 * again and compares a fragment of the result. State carries over between steps of the same test,
 * so the order of the changes matters. The last two tests look at whole documents, one by signing
 * and schema validation and one against stored files.
 */
#include "nfse/library/national/core/nfsew_padrao_nacional.h"

#include <gtest/gtest.h>

#include <QFile>

#include "bo_caminhos.h"
#include "nfse/library/national/core/testing/escritor_nacional_teste.h"

namespace nfse::library {
namespace {

using teste::EscritorNacional;
using teste::Mensagem;
using teste::Preencher;
using teste::ProvedorNacionalTeste;
using Escritor = teste::EscritorPN;
using platform::base::Currency;
using platform::fxutil::TimeZoneConf;
// Each row builds its own provider and writer, so neither the note version nor a document from one
// row can reach the next. The table pairs a configured note version with an XML version and
// expects either a version attribute or a refusal.
TEST_F(EscritorNacional, TheRunByTechnicalNoteVersion) {
    struct Caso {
        const char* versaoNT;
        TVersaoNFSe versao;
        const char* esperado;  // the versao attribute, or the message raised
        // True when the groups that exist only under the technical note must appear in the XML. It
        // stays false for the rows that raise, which leave the loop body before it is read.
        bool nota;
    };
    // An empty text and "0" both mean no note, so the attribute follows VersaoNFSe. Surrounding
    // blanks are ignored in " 009.1.01 ", but "9.1.1" is refused because the zeros are not filled
    // in. With 009.1.02 the attribute becomes 1.02 although the writer was set to ve101, and the
    // same note with ve100 is refused.
    const Caso casos[] = {
        {"", TVersaoNFSe::ve101, "1.01", false},
        {"0", TVersaoNFSe::ve101, "1.01", false},
        {"", TVersaoNFSe::ve100, "1.00", false},
        {" 009.1.01 ", TVersaoNFSe::ve101, "1.01", true},
        {"009.1.02", TVersaoNFSe::ve101, "1.02", true},
        {"009.1.02", TVersaoNFSe::ve100, "NT009 exige a versao XML 1.01 da DPS.", false},
        {"9.1.1", TVersaoNFSe::ve101, "VersaoNT do Padrao Nacional nao suportada: 9.1.1", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.versaoNT);
        ProvedorNacionalTeste p;
        p.ConfigWebServices().Homologacao().VersaoNT = QString::fromUtf8(c.versaoNT);
        // An unsupported text in the production settings would raise the "nao suportada" message
        // if the writer read the wrong environment, so the rows that succeed also prove which one
        // is used.
        p.ConfigWebServices().Producao().VersaoNT = QStringLiteral("lixo");  // not this one
        Escritor e(&p);
        Preparar(e);
        e.VersaoNFSe = c.versao;
        // A marker value: a refused run must leave it in place, which shows that the version check
        // comes before the identifier is assigned.
        nfse.InfID.ID = QStringLiteral("antes");
        const QString m = Mensagem([&] { e.GerarXml(); });
        // Mensagem returns "(nada)" when the call raises nothing, so any other text is a refusal
        // and is compared with the expected message.
        if (m != "(nada)") {
            EXPECT_EQ(m, c.esperado);
            EXPECT_EQ(nfse.InfID.ID, "antes");
            // A refusal also has to come before the root element is created, since a new writer
            // must still have no root here.
            EXPECT_EQ(e.Document().Root(), nullptr);
            continue;
        }
        // The version is checked both on the writer and on the root attribute, because 009.1.02
        // changes it during the run and the two must agree.
        EXPECT_EQ(e.Versao(), c.esperado);
        EXPECT_EQ(e.Document().Root()->Attributes().Item("versao")->Content(), c.esperado);
        const QString x = QString::fromUtf8(e.Document().Xml());
        EXPECT_TRUE(
            x.startsWith(QStringLiteral("<DPS xmlns=\"http://www.sped.fazenda.gov.br/nfse\"")))
            << x.toStdString();
        // The neighbouring tags are part of the search text, so this checks position as well as
        // presence: finNFSe comes right before cLocEmi, and indDest right after the provider.
        EXPECT_EQ(x.contains("<finNFSe>0</finNFSe><cLocEmi>"), c.nota) << x.toStdString();
        EXPECT_EQ(x.contains("</prest><indDest>0</indDest>"), c.nota) << x.toStdString();
    }
}

// One good run gives a reference document and identifier. Each refused run that follows on the
// same writer must leave both as they were, so the checks have to come before the old document is
// discarded.
TEST_F(EscritorNacional, TheTechnicalNoteChecksLeaveDocumentAndIdUntouched) {
    provedor.ConfigWebServices().Homologacao().VersaoNT = QStringLiteral("009.1.01");
    ASSERT_TRUE(w.GerarXml());
    const QByteArray antes = w.Document().Xml();
    const QString id = nfse.InfID.ID;
    const QString destino = QStringLiteral("NT009: informe o destinatario conforme indDest.");
    const QString deducao = QStringLiteral(
        "NT009: vDedRed e gReeRepRes nao existem no leiaute NT 009; use vAjusteBCISSQN, "
        "pAjusteBCISSQN ou docAjusteBC.");
    struct Caso {
        // Makes one change to a freshly filled note, so each message has a single cause.
        std::function<void(TNFSe&)> alterar;
        QString mensagem;
    };
    // The recipient and its indicator must agree in both directions: a name without the indicator
    // and the indicator without a recipient raise the same message. The three deduction rows show
    // that an amount, a deduction document or a gReeRepRes document is enough on its own to be
    // refused.
    const Caso casos[] = {
        {[](TNFSe& n) { n.IBSCBS.finNFSe = TfinNFSe::fnfsCredito; },
         QStringLiteral("NT009: finalidade nao suportada pelo pacote de producao restrita de "
                        "20/10/2026.")},
        {[](TNFSe& n) { n.IBSCBS.dest.xNome = QStringLiteral("Outro"); }, destino},
        {[](TNFSe& n) { n.IBSCBS.indDest = TindDest::idTomadorAdquirenteIguais; }, destino},
        {[](TNFSe& n) { n.Servico.Valores.ValorDeducoes = Currency::FromInt(5); }, deducao},
        {[](TNFSe& n) { n.Servico.Valores.DocDeducao.New(); }, deducao},
        {[](TNFSe& n) { n.IBSCBS.valores.gReeRepRes.documentos.New(); }, deducao},
    };
    for (const Caso& c : casos) {
        TNFSe n;
        Preencher(n);
        c.alterar(n);
        // The writer keeps a pointer to the note rather than a copy, so each round must point it
        // at the local n before generating.
        w.NFSe = &n;
        // Gives the new note the identifier of the good run, so that a change made by the refused
        // run would show.
        n.InfID.ID = id;
        EXPECT_EQ(Mensagem([&] { w.GerarXml(); }), c.mensagem);
        EXPECT_EQ(n.InfID.ID, id);
        EXPECT_EQ(w.Document().Xml(), antes);
    }
    // Deductions equal to those the authority computed (a note read back) pass.
    nfse.Servico.Valores.ValorDeducoes = Currency::FromInt(5);
    // The same deduction of 5 was refused in the table above. Here it passes because vCalcDR is
    // also 5.
    nfse.infNFSe.valores.vCalcDR = Currency::FromInt(5);
    // The loop left the writer pointing at a note that no longer exists, so it must return to the
    // fixture's note before the next run.
    w.NFSe = &nfse;
    EXPECT_TRUE(w.GerarXml());
}

// Checks the identifier without its "DPS" prefix: city (7), document type (1), document (14),
// series (5) and number (15), 42 characters in all. The expected texts are split at those
// boundaries.
TEST(EscritorNacionalId, GerarIDDps) {
    struct Caso {
        const char *cMun, *doc, *serie, *numero, *esperado;
    };
    // An 11-digit document gives type 1 and is padded to 14, so 12345678909 becomes
    // 00012345678909; the 14-character ones give type 2. Letters are kept and raised to capitals,
    // and blanks around the series are dropped. The last row shows that parts which are too long
    // are cut on the right: city 123456789 becomes 1234567.
    const Caso casos[] = {
        // city | type | document | series | number
        {"3550308", "12.345.678/0001-95", "1", "42",
         "3550308"
         "2"
         "12345678000195"
         "00001"
         "000000000000042"},
        {"3550308", "123.456.789-09", "900", "7",
         "3550308"
         "1"
         "00012345678909"
         "00900"
         "000000000000007"},
        {"0", "ab.345.678/0001-95", " A1 ", "1",
         "0000000"
         "2"
         "AB345678000195"
         "000A1"
         "000000000000001"},
        {"123456789", "123456789012345678", "1234567", "1234567890123456789",
         "1234567"
         "2"
         "12345678901234"
         "12345"
         "123456789012345"},
    };
    for (const Caso& c : casos) {
        const QString id = TNFSeW_PadraoNacional::GerarIDDps(c.cMun, c.doc, c.serie, c.numero);
        EXPECT_EQ(id.toStdString(), c.esperado) << c.doc;
        // The width must hold for short and overlong input alike, as the parts have no separators
        // and are told apart by position alone.
        EXPECT_EQ(id.size(), 42);
    }
}

// The full identifier is "DPS" plus the 42 characters of GerarIDDps, hence 45. The writer stores
// it in the note and also writes it as the Id attribute of infDPS.
TEST_F(EscritorNacional, IdentifierFromTheConfiguredIssuerOrTheProvider) {
    Gerar();
    EXPECT_EQ(nfse.InfID.ID, "DPS355030821234567800019500001000000000000042");
    EXPECT_EQ(nfse.InfID.ID.size(), 45);
    EXPECT_TRUE(Gerar().contains("<infDPS Id=\"DPS3550308212345678000195"));
    // The configured issuer replaces the provider's CNPJ in the identifier. Being a CPF, it also
    // turns the type digit from 2 to 1.
    w.CNPJEmitente = QStringLiteral("123.456.789-09");
    // A zero city code is written as seven zeros; it does not fall back to the provider's city.
    w.CodMunEmit = 0;
    Gerar();
    EXPECT_EQ(nfse.InfID.ID,
              "DPS"
              "0000000"
              "1"
              "00012345678909"
              "00001"
              "000000000000042");
}

TEST_F(EscritorNacional, IdentificationBlock) {
    // Comparing everything up to the provider as one text fixes the order of the elements, not
    // only their values.
    EXPECT_EQ(InfDps().left(InfDps().indexOf("<prest>")),
              "<infDPS Id=\"DPS355030821234567800019500001000000000000042\"><tpAmb>2</tpAmb>"
              "<dhEmi>2026-01-15T10:00:00-03:00</dhEmi><verAplic>BO1</verAplic>"
              "<serie>1</serie><nDPS>42</nDPS><dCompet>2026-01-15</dCompet><tpEmit>1</tpEmit>"
              "<cLocEmi>3550308</cLocEmi>");
    EXPECT_TRUE(w.ListaDeAlertas().isEmpty()) << w.ListaDeAlertas().join('\n').toStdString();

    // DataEmissaoRps first; the state's offset under the state rule (AM, -04:00).
    nfse.DataEmissaoRps =
        platform::base::DateTimeToTDateTime(QDateTime(QDate(2026, 2, 1), QTime(8, 30, 5)));
    nfse.Prestador.Endereco.UF = QStringLiteral("AM");
    TimeZoneConf tz;
    tz.setModo(TimeZoneConf::Modo::tzPCN);
    // The time zone rule is set globally and not on the writer, so it reaches w without being
    // passed to it.
    TimeZoneConf::DefinirGlobal(tz);
    nfse.cMotivoEmisTI = TcMotivoEmisTI::meImportacao;
    nfse.chNFSeRej = QString(50, QLatin1Char('3'));
    nfse.IdentificacaoRps.Serie = QStringLiteral("00900");
    const QString x = InfDps();
    EXPECT_TRUE(x.contains("<dhEmi>2026-02-01T08:30:05-04:00</dhEmi>")) << x.toStdString();
    // The element drops the leading zeros of "00900", while the identifier keeps the series padded
    // to five places.
    EXPECT_TRUE(x.contains("<serie>900</serie>"));
    // Both optional elements must follow tpEmit directly and in this order. Only the start of the
    // 50-character key is compared.
    EXPECT_TRUE(x.contains("<tpEmit>1</tpEmit><cMotivoEmisTI>1</cMotivoEmisTI><chNFSeRej>333"));
}

// Gives taker and intermediary cities that differ from the provider's, so the code written shows
// which party it was taken from.
TEST_F(EscritorNacional, IssuingCityFromTheIssuingPartyWhenEmpty) {
    nfse.Tomador.Endereco.CodigoMunicipio = QStringLiteral("4106902");
    nfse.Intermediario.Endereco.CodigoMunicipio = QStringLiteral("3304557");
    struct Caso {
        TtpEmit tp;
        const char* cLocEmi;
        const char* esperado;
    };
    // An unusable text such as "x" counts as empty and gives way to the party's city. In the last
    // row a given code, 5300108, wins over the taker's 4106902.
    const Caso casos[] = {
        {TtpEmit::tePrestador, "", "3550308"},
        {TtpEmit::teTomador, "", "4106902"},
        {TtpEmit::teIntermediario, "x", "3304557"},
        {TtpEmit::teTomador, "5300108", "5300108"},
    };
    for (const Caso& c : casos) {
        nfse.tpEmit = c.tp;
        nfse.cLocEmi = QString::fromUtf8(c.cLocEmi);
        EXPECT_TRUE(InfDps().contains(QStringLiteral("<cLocEmi>%1</cLocEmi>").arg(c.esperado)))
            << c.esperado;
    }
}

TEST_F(EscritorNacional, ReplacementSeriesAndRecipientAlerts) {
    nfse.subst.chSubstda = QString(50, QLatin1Char('9'));
    nfse.subst.cMotivo = TcMotivo::cmOutros;
    nfse.subst.xMotivo = QStringLiteral("Erro no valor do servico");
    // The replacement group must stand between the issuing city and the provider, and cmOutros is
    // written as 99.
    EXPECT_TRUE(InfDps().contains("</cLocEmi><subst><chSubstda>" + QString(50, QLatin1Char('9')) +
                                  "</chSubstda><cMotivo>99</cMotivo>"
                                  "<xMotivo>Erro no valor do servico</xMotivo></subst><prest>"));

    nfse.IdentificacaoRps.Serie = QStringLiteral("A1");
    // A series that is not a number is written as 0, but the identifier still carries it as 000A1.
    // The alert is then the one place that tells the user what was replaced.
    EXPECT_TRUE(InfDps().contains("<serie>0</serie>"));
    EXPECT_EQ(nfse.InfID.ID, "DPS3550308212345678000195000A1000000000000042");
    EXPECT_EQ(w.ListaDeAlertas(), QStringList{"#1|serie|Conteúdo inválido [A1]"});

    // Under the note a recipient name over 150 characters is named, written or not.
    provedor.ConfigWebServices().Homologacao().VersaoNT = QStringLiteral("009.1.01");
    // Returns to a valid series so that the alert about A1 does not come up again in the runs
    // below.
    nfse.IdentificacaoRps.Serie = QStringLiteral("1");
    nfse.IBSCBS.indDest = TindDest::idTomadorAdquirenteIguais;
    nfse.IBSCBS.dest.xNome = QString(151, QLatin1Char('N'));
    // Together with the indicator and the name, this makes the recipient complete enough to pass
    // the note's recipient check, so the overlong name leads to an alert and not to a refusal.
    nfse.IBSCBS.dest.CNPJCPF = QStringLiteral("12345678909");
    QString x = InfDps();
    EXPECT_TRUE(x.contains("<indDest>1</indDest><dest><CPF>12345678909</CPF><xNome>NNN"));
    EXPECT_TRUE(w.ListaDeAlertas().contains("#1|xNome|Tamanho maior que o máximo permitido"));
    Escritor semDest(&provedor);
    Preparar(semDest);
    // Has no lasting effect: the value is overwritten when GerarXml runs, so the recipient is
    // still expected in the document.
    semDest.GerarDest = false;  // Configuracao restores it on every run
    ASSERT_TRUE(semDest.GerarXml());
    x = QString::fromUtf8(semDest.Document().Xml());
    EXPECT_TRUE(x.contains("<dest>"));
}

// ---- parties ----

TEST_F(EscritorNacional, ProviderGroups) {
    // Self-issued: neither name nor address.
    EXPECT_TRUE(
        InfDps().contains("<prest><CNPJ>12345678000195</CNPJ><regTrib><opSimpNac>1"
                          "</opSimpNac><regEspTrib>0</regEspTrib></regTrib></prest>"));
    // Once somebody other than the provider issues the DPS, the provider's name, address and
    // contacts have to be written too.
    nfse.tpEmit = TtpEmit::teTomador;
    nfse.Prestador.IdentificacaoPrestador.InscricaoMunicipal = QStringLiteral("123");
    nfse.Prestador.IdentificacaoPrestador.CAEPF = QStringLiteral("12345678901234");
    nfse.Prestador.Contato.Telefone = QStringLiteral("1133334444");
    nfse.Prestador.Contato.Email = QStringLiteral("p@x.com.br");
    nfse.Prestador.Endereco.Complemento = QStringLiteral("Sala 1");
    nfse.OptanteSN = TOptanteSN::osnOptanteMEEPP;
    nfse.RegimeApuracaoSN = TRegimeApuracaoSN::raFederaisSN;
    nfse.RegimeEspecialTributacao = TnfseRegimeEspecialTributacao::retSociedadeProfissionais;
    // GerarXml runs first so that the group is built by a writer already set up for this note. If
    // that run fails, the empty text makes the comparison fail instead of going on to build the
    // group.
    EXPECT_EQ(w.GerarXml() ? w.GerarXMLPrestador()->OuterXml() : QString(),
              "<prest><CNPJ>12345678000195</CNPJ><CAEPF>12345678901234</CAEPF><IM>123</IM>"
              "<xNome>Prestadora Ltda</xNome><end><endNac><cMun>3550308</cMun><CEP>01001000</CEP>"
              "</endNac><xLgr>Rua P</xLgr><nro>10</nro><xCpl>Sala 1</xCpl><xBairro>Centro"
              "</xBairro></end><fone>1133334444</fone><email>p@x.com.br</email><regTrib>"
              "<opSimpNac>3</opSimpNac><regApTribSN>2</regApTribSN><regEspTrib>6</regEspTrib>"
              "</regTrib></prest>");
    nfse.Prestador.Endereco.CEP.clear();  // a city without CEP: no location element
    // RegimeApuracaoSN is still set from above, yet regApTribSN must vanish: it goes with
    // opSimpNac 3 and not with 2.
    nfse.OptanteSN = TOptanteSN::osnOptanteMEI;
    // The group can be rebuilt without a full run, because the writer reads the note through its
    // pointer and sees these changes at once.
    const QString semCep = w.GerarXMLPrestador()->OuterXml();
    EXPECT_TRUE(semCep.contains("<end><xLgr>Rua P</xLgr>")) << semCep.toStdString();
    EXPECT_TRUE(semCep.contains("<opSimpNac>2</opSimpNac><regEspTrib>6</regEspTrib>"));
    // The empty city is what selects endExt. The country code does not decide it: 1058 is written
    // as BR and the address still takes the foreign form.
    nfse.Prestador.Endereco.CodigoMunicipio.clear();  // abroad
    nfse.Prestador.Endereco.CodigoPais = 1058;
    nfse.Prestador.Endereco.CEP = QStringLiteral("1000-01");
    nfse.Prestador.Endereco.xMunicipio = QStringLiteral("Lisboa");
    nfse.Prestador.Endereco.UF = QStringLiteral("LX");
    EXPECT_TRUE(w.GerarXMLPrestador()->OuterXml().contains(
        "<end><endExt><cPais>BR</cPais><cEndPost>1000-01</cEndPost><xCidade>Lisboa</xCidade>"
        "<xEstProvReg>LX</xEstProvReg></endExt><xLgr>"));
    nfse.Prestador.Endereco.Endereco.clear();  // no street: no address
    EXPECT_FALSE(w.GerarXMLPrestador()->OuterXml().contains("<end>"));
}

// Covers the four ways to identify a taker: CPF, CNPJ, foreign NIF, or the reason for having no
// NIF.
TEST_F(EscritorNacional, TakersAndIntermediary) {
    nfse.Tomador.RazaoSocial = QStringLiteral("Tomador");
    struct Caso {
        std::function<void(TDadosTomador&)> preparar;
        const char* esperado;
    };
    const Caso casos[] = {
        {[](TDadosTomador& t) {
             // Nine digits stand for a CPF that lost its leading zeros, and the writer pads it to
             // eleven: 00345678909.
             t.IdentificacaoTomador.CpfCnpj = QStringLiteral("345678909");
             teste::EnderecoNacional(t.Endereco, "4106902", "80010000", "Rua T", "5", "Batel");
             t.Contato.Email = QStringLiteral("t@x.com");
         },
         "<toma><CPF>00345678909</CPF><xNome>Tomador</xNome><end><endNac><cMun>4106902</cMun>"
         "<CEP>80010000</CEP></endNac><xLgr>Rua T</xLgr><nro>5</nro><xBairro>Batel</xBairro>"
         "</end><email>t@x.com</email></toma>"},
        {[](TDadosTomador& t) {
             // Twelve digits are too many for a CPF, so the text is padded to fourteen and written
             // as a CNPJ.
             t.IdentificacaoTomador.CpfCnpj = QStringLiteral("345678000195");
             t.IdentificacaoTomador.InscricaoMunicipal = QStringLiteral("77");
         },
         "<toma><CNPJ>00345678000195</CNPJ><IM>77</IM><xNome>Tomador</xNome></toma>"},
        {[](TDadosTomador& t) {
             t.IdentificacaoTomador.Nif = QStringLiteral("PT999");
             teste::EnderecoExterior(t.Endereco, 1058, "1000", "Porto", "PO", "Av X", "1", "Foz");
         },
         "<toma><NIF>PT999</NIF><xNome>Tomador</xNome><end><endExt><cPais>BR</cPais>"
         "<cEndPost>1000</cEndPost><xCidade>Porto</xCidade><xEstProvReg>PO</xEstProvReg>"
         "</endExt><xLgr>Av X</xLgr><nro>1</nro><xBairro>Foz</xBairro></end></toma>"},
        {[](TDadosTomador& t) { t.IdentificacaoTomador.cNaoNIF = TNaoNIF::tnnNaoInformado; },
         "<toma><cNaoNIF>0</cNaoNIF><xNome>Tomador</xNome></toma>"},
    };
    for (const Caso& c : casos) {
        // Starts each row from an empty taker; otherwise a CPF or an address from an earlier row
        // would still be there.
        nfse.Tomador = TDadosTomador();
        nfse.Tomador.RazaoSocial = QStringLiteral("Tomador");
        c.preparar(nfse.Tomador);
        const QString x = InfDps();
        EXPECT_TRUE(x.contains(QString("</prest>") + c.esperado)) << x.toStdString();
    }
    EXPECT_TRUE(w.ListaDeAlertas().isEmpty()) << w.ListaDeAlertas().join('\n').toStdString();

    nfse.Intermediario.RazaoSocial = QStringLiteral("Intermediario");
    // Eleven equal digits do not form a valid CPF. The writer still writes them and reports the
    // problem as an alert.
    nfse.Intermediario.Identificacao.CpfCnpj = QStringLiteral("11111111111");
    nfse.Intermediario.Contato.Telefone = QStringLiteral("4130304040");
    EXPECT_TRUE(
        InfDps().contains("</toma><interm><CPF>11111111111</CPF><xNome>Intermediario"
                          "</xNome><fone>4130304040</fone></interm>"));
    EXPECT_EQ(w.ListaDeAlertas(), QStringList{"#1|CPF|Conteúdo inválido"});
    // The name decides whether the group exists: cNaoNIF is still set from the last row, but
    // without a name the whole taker is left out.
    nfse.Tomador.RazaoSocial.clear();
    EXPECT_FALSE(InfDps().contains("<toma>"));
}

// ---- the written DPS, signed, against the national schema ----

TEST_F(EscritorNacional, WrittenDpsValidatesSigned) {
    // Generates afresh, signs and validates; an empty text means that no error was reported. The
    // case name only labels a failure.
    const auto validar = [&](const char* caso) {
        EXPECT_EQ(teste::AssinarEValidar(Gerar()).toStdString(), "") << caso;
    };
    validar("self-issued");

    // The changes add up: each later call validates the note with all that was set before it, not
    // a new one.
    nfse.tpEmit = TtpEmit::teTomador;
    nfse.IdentificacaoRps.Serie = QStringLiteral("00001");
    nfse.subst.chSubstda = QStringLiteral("35503082123456780001950000000000000420000000001");
    nfse.subst.chSubstda += QStringLiteral("123");
    nfse.subst.xMotivo = QStringLiteral("Substituicao por erro");
    nfse.OptanteSN = TOptanteSN::osnOptanteMEEPP;
    nfse.Tomador.RazaoSocial = QStringLiteral("Tomador");
    nfse.Tomador.IdentificacaoTomador.CpfCnpj = QStringLiteral("12345678909");
    teste::EnderecoNacional(nfse.Tomador.Endereco, "4106902", "80010000", "Rua T", "5", "Batel");
    nfse.Intermediario.RazaoSocial = QStringLiteral("Intermediario");
    nfse.Intermediario.Identificacao.Nif = QStringLiteral("X1");
    teste::EnderecoExterior(nfse.Intermediario.Endereco, 1058, "1000", "Porto", "PO", "Av X", "1",
                            "Foz");
    nfse.IBSCBS.cIndOp = QStringLiteral("100301");
    nfse.IBSCBS.valores.trib.gIBSCBS.CST = TCSTIBSCBS::cst000;
    nfse.IBSCBS.valores.trib.gIBSCBS.cClassTrib = QStringLiteral("000001");
    validar("parties, replacement and IBS/CBS");
    EXPECT_TRUE(w.ListaDeAlertas().isEmpty()) << w.ListaDeAlertas().join('\n').toStdString();

    nfse.IdentificacaoRps.Serie = QStringLiteral("900");
    // The replacement, the intermediary and the IBS/CBS data stay in place, so this checks a taker
    // with nothing but a name inside an otherwise full document.
    nfse.Tomador.IdentificacaoTomador.CpfCnpj.clear();
    nfse.Tomador.Endereco = TEndereco();
    validar("taker without document or address");
}

// ---- the technical-note forms, which no published schema holds ----

TEST_F(EscritorNacional, TechnicalNoteVariantsMatchTheirGoldenFiles) {
    // Fills the groups that the note adds or changes, among them a recipient and the condominium
    // data, and compares the whole document with a stored file for each release of the note.
    nfse.Tomador.RazaoSocial = QStringLiteral("Tomador");
    nfse.Tomador.IdentificacaoTomador.CpfCnpj = QStringLiteral("12345678909");
    nfse.IBSCBS.indDest = TindDest::idTomadorAdquirenteIguais;
    nfse.IBSCBS.dest.CNPJCPF = QStringLiteral("11222333000181");
    nfse.IBSCBS.dest.xNome = QStringLiteral("Destinatario");
    nfse.IBSCBS.cIndOp = QStringLiteral("100301");
    nfse.IBSCBS.valores.trib.gIBSCBS.CST = TCSTIBSCBS::cst000;
    nfse.IBSCBS.valores.trib.gIBSCBS.cClassTrib = QStringLiteral("000001");
    // New() hands back a reference to the added item, which is then filled in place.
    Tcondominios& c = nfse.IBSCBS.condominios;
    c.dVencOrig = nfse.Competencia;
    auto& cob = c.gCobranca.New();
    cob.tpCobranca = QStringLiteral("01");
    cob.vCobranca = Currency::FromInt(500);
    auto& d = c.gDesconto.New();
    d.tpDesconto = QStringLiteral("1");
    d.vDesconto = Currency::FromInt(3);
    d.xTpDesconto = QStringLiteral("Pontualidade");
    // The same note is written under both releases, so differences between the two files come from
    // the release alone.
    for (const char* nota : {"009.1.01", "009.1.02"}) {
        provedor.ConfigWebServices().Homologacao().VersaoNT = QString::fromUtf8(nota);
        const QString nome = bo_caminhos::NFSE_NACIONAL_TESTDATA() + "/dps_nt" + nota + ".xml";
        QFile f(nome);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << nome.toStdString();
        // Both sides are trimmed, so a line break at the end of the stored file does not matter,
        // while blanks inside the document do.
        EXPECT_EQ(Gerar().trimmed().toStdString(),
                  QString::fromUtf8(f.readAll()).trimmed().toStdString())
            << nota;
    }
}

}  // namespace
}  // namespace nfse::library
