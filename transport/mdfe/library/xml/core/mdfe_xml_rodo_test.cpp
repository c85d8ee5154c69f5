// The modal wrapper and the road group: hand-written golden fragments of both layouts, the
// edge cases of the group, and the official schemas of layout 3.00a.

#include <gtest/gtest.h>

#include "dfe/xml/core/xml_base.h"
#include "dfe/xml/core/xml_document.h"
#include "transport/mdfe/library/xml/core/mdfe_xml_writer.h"
#include "transport/mdfe/library/xml/core/testing/mdfe_escrita_teste.h"
#include "transport/mdfe/library/xml/core/testing/mdfe_esquema.h"
#include "transport/mdfe/library/xml/core/testing/mdfe_xml_exemplo.h"

namespace transport::mdfe {
namespace {

using teste::Compactar;
using teste::LerTestdata;
using teste::Momento;
using teste::PreencherManifesto;
using teste::Trecho;
using teste::ValePedagio;

Currency Reais(qint64 centavos) {
    // The raw value of Currency counts ten-thousandths, so cents are multiplied by 100: 15050
    // cents become 1505000 raw, which is 150.50.
    return Currency::FromRaw(centavos * 100);
}

Tprop& Proprietario(Tprop& p, const char* doc, const char* rntrc, const char* nome, const char* ie,
                    const char* uf, TtpProp tipo) {
    // All the fields Gerar_prop reads are set in one go. The documents may carry punctuation, so
    // that the tests also exercise the reduction to digits.
    p.CNPJCPF = QString::fromLatin1(doc);
    p.RNTRC = QString::fromLatin1(rntrc);
    p.xNome = QString::fromLatin1(nome);
    p.IE = QString::fromLatin1(ie);
    p.UF = QString::fromLatin1(uf);
    p.tpProp = tipo;
    return p;
}

void Reboque(Trodo& r, const char* placa, int tara, int capKG, TTipoCarroceria car) {
    // New adds the item to the collection and returns it, so the fields are set in place. Only the
    // fields a trailer must have are filled; owner and UF are left for the caller.
    TveicReboqueCollectionItem& v = r.veicReboque().New();
    v.placa = QString::fromLatin1(placa);
    v.tara = tara;
    v.capKG = capKG;
    v.tpCar = car;
}

// The first toll device of both golden fragments: paid by its supplier, purchase 1001, by TAG.
void ValeTAG(TvalePed& vale) {
    // The 14-character payer makes the writer choose CNPJPg in both layouts, so the same device
    // serves both fragments.
    TdispCollectionItem& d = ValePedagio(vale, "11222333000181", Reais(15050));
    d.nCompra = QStringLiteral("1001");
    d.tpValePed = TtpValePed::tvpTAG;
}

// The road data of the 3.00 golden fragment; `reboques` trailers (the fourth is one too many).
void PreencherRodo(TMDFe& m, int reboques) {
    Trodo& r = m.rodo();
    TinfANTT& a = r.infANTT();
    // Punctuated on purpose: the output must show the eight digits "12345678".
    a.RNTRC = QStringLiteral("12.345.678");
    TinfCIOTCollectionItem& ciot = a.infCIOT().New();
    ciot.CIOT = QStringLiteral("123456789012");
    ciot.CNPJCPF = QStringLiteral("11.222.333/0001-81");

    TvalePed& vp = a.valePed();
    ValeTAG(vp);
    // An 11-digit payer, which the 3.00 layout writes as CPFPg, and next to it a device with no
    // payer. With the TAG device they cover the cases of the payer's document.
    ValePedagio(vp, "12345678909", Reais(2000));
    ValePedagio(vp, nullptr, Reais(1025));
    vp.categCombVeic = TcategCombVeic::tcVeicCom2Eixos;

    // The three contractors cover the branches of the writer: a complete contract, a foreign id
    // that must prevail over the CNPJ, with a contract number but no value and so no infContrato,
    // and a party with nothing but a CPF.
    TinfContratanteCollectionItem& c1 = a.infContratante().New();
    c1.xNome = QStringLiteral("CONTRATANTE UM LTDA");
    c1.CNPJCPF = QStringLiteral("11222333000181");
    c1.infContrato().NroContrato = QStringLiteral("CT-1");
    c1.infContrato().vContratoGlobal = Reais(500000);
    TinfContratanteCollectionItem& c2 = a.infContratante().New();
    c2.xNome = QStringLiteral("FOREIGN CO");
    c2.CNPJCPF = QStringLiteral("11222333000181");
    c2.idEstrangeiro = QStringLiteral("EX123456");
    c2.infContrato().NroContrato = QStringLiteral("CT-2");
    a.infContratante().New().CNPJCPF = QStringLiteral("12345678909");

    // The cash payment. It carries two components, the second with a description, and the optional
    // advance fields.
    TinfPagCollectionItem& p1 = a.infPag().New();
    p1.xNome = QStringLiteral("PAGADOR UM LTDA");
    p1.CNPJCPF = QStringLiteral("11222333000181");
    TCompCollectionItem& frete = p1.Comp().New();
    frete.tpComp = TComp::tcFrete;
    frete.vComp = Reais(100000);
    TCompCollectionItem& outros = p1.Comp().New();
    outros.tpComp = TComp::tcOutros;
    outros.vComp = Reais(5000);
    outros.xComp = QStringLiteral("Carga e descarga");
    p1.vContrato = Reais(105000);
    p1.indAltoDesemp = TIndicador::tiSim;
    p1.indPag = TIndPag::ipVista;
    p1.vAdiant = Reais(20000);
    p1.indAntecipaAdiant = TIndicador::tiSim;
    TInfPrazoCollectionItem& ignorada = p1.infPrazo().New();  // cash: never written
    ignorada.nParcela = 1;
    ignorada.dVenc = Momento(2026, 4, 1, 0, 0, 0);
    ignorada.vParcela = Reais(100);
    p1.tpAntecip = TtpAntecip::taPermiteAntecipar;
    // PIX and bank data are both filled to show that only the PIX is written.
    p1.infBanc().PIX = QStringLiteral("pix@teste.com.br");
    p1.infBanc().codBanco = QStringLiteral("001");
    p1.infBanc().codAgencia = QStringLiteral("1234");

    // The payment in terms, identified by CPF and paid through bank and branch, which is the last
    // choice in Gerar_infBanc.
    TinfPagCollectionItem& p2 =
        teste::PagamentoAPrazo(a.infPag(), TComp::tcValePedagio, Reais(30000));
    p2.CNPJCPF = QStringLiteral("12345678909");
    p2.infBanc().codBanco = QStringLiteral("341");
    p2.infBanc().codAgencia = QStringLiteral("0001");

    // A payee with a foreign id and no name, paid through the institution's CNPJ. With it the
    // three payments go through the three branches of Gerar_infBanc.
    TinfPagCollectionItem& p3 = a.infPag().New();
    p3.idEstrangeiro = QStringLiteral("EX999");
    TCompCollectionItem& imposto = p3.Comp().New();
    imposto.tpComp = TComp::tcImpostos;
    imposto.vComp = Reais(1000);
    p3.vContrato = Reais(1000);
    p3.infBanc().CNPJIPEF = QStringLiteral("11222333000181");

    // Only optional tractor data is added here; mandatory fields such as the plate and the tare
    // have to be in the manifest already.
    TveicTracao& v = r.veicTracao();
    v.cInt = QStringLiteral("V01");
    v.RENAVAM = QStringLiteral("12345678901");
    v.capM3 = 60;
    // RNTRC and state registration are punctuated and must come out as digits. The registration
    // also has to agree with SP when inscriptions are validated.
    Proprietario(v.prop(), "11222333000181", "87.654.321", "PROPRIETARIO LTDA", "110.042.490.114",
                 "SP", TtpProp::tpOutros);
    TcondutorCollectionItem& c = v.condutor().New();
    c.xNome = QStringLiteral("MARIA SOUZA");
    c.CPF = QStringLiteral("98765432100");

    const struct {
        const char* placa;
        int tara, capKG;
        TTipoCarroceria car;
    } trailers[] = {{"DEF4G56", 5000, 30000, TTipoCarroceria::tcAberta},
                    {"GHI7J89", 5000, 30000, TTipoCarroceria::tcAberta},
                    {"JKL1M23", 4000, 25000, TTipoCarroceria::tcGraneleira},
                    {"MNO4P56", 4000, 25000, TTipoCarroceria::tcSider}};
    // `reboques` must be from 2 to 4: the table has four rows, and the first two trailers are
    // changed below by index.
    for (int i = 0; i < reboques; ++i)
        Reboque(r, trailers[i].placa, trailers[i].tara, trailers[i].capKG, trailers[i].car);
    TveicReboqueCollectionItem& primeiro = r.veicReboque().Items(0);
    // The exempt owner covers the branch that writes "ISENTO" as it stands, without reducing it to
    // digits.
    Proprietario(primeiro.prop(), "12345678909", "11223344", "JOAO TAC", "ISENTO", "MG",
                 TtpProp::tpTACAgregado);
    primeiro.UF = QStringLiteral("MG");
    // The second trailer's owner has only a state registration and a state: no prop.
    r.veicReboque().Items(1).prop().IE = QStringLiteral("123");
    r.veicReboque().Items(1).prop().UF = QStringLiteral("MG");

    // The port code and the two seals close the group, after the trailers.
    r.codAgPorto = QStringLiteral("AGP123");
    r.lacRodo().New().nLacre = QStringLiteral("L001");
    r.lacRodo().New().nLacre = QStringLiteral("L002");
}

// The alert is compared whole, so the %TAGNIVEL% marker is part of the expected text and stays
// unreplaced in the list.
const QString kMaximoReboques = QStringLiteral(
    "TAG:%TAGNIVEL% ID:#15/veicReboque() - Número de ocorrências maior que o máximo permitido - "
    "Máximo 3.");

class GrupoRodoviario : public teste::EscritaManifesto {
protected:
    // Each call generates the document again, so a test can change mdfe_ between two calls and
    // compare the results.
    QString Rodo() { return Trecho(Gerar(), QStringLiteral("rodo")); }
};

TEST_F(GrupoRodoviario, Layout300IsTheGoldenFragment) {
    // The fourth trailer goes beyond the maximum on purpose, so the fragment and the alert are
    // checked in the same run.
    PreencherRodo(mdfe_, 4);
    const QString xml = Gerar();
    // The fragment starts at rodo, so the wrapper and its version attribute need this separate
    // check.
    EXPECT_TRUE(xml.contains(QStringLiteral("<infModal versaoModal=\"3.00\"><rodo>")));
    EXPECT_EQ(
        Trecho(xml, QStringLiteral("rodo")).toStdString(),
        Compactar(QString::fromUtf8(LerTestdata(QStringLiteral("rodo_300.xml")))).toStdString());
    // Equality with a list of one item also proves that nothing else in the data raises an alert.
    EXPECT_EQ(escritor_.ListaDeAlertas(), QStringList{kMaximoReboques});
}

TEST_F(GrupoRodoviario, Layout100IsTheGoldenFragment) {
    // Must be set before Gerar, since GerarXml reads the version from the model on each run and
    // any value other than 3.0 selects the 1.00 layout.
    mdfe_.infMDFe().versao = 1.0;
    Trodo& r = mdfe_.rodo();
    r.RNTRC = QStringLiteral("12.345.678");
    r.CIOT = QStringLiteral("123456789012");
    Reboque(r, "DEF4G56", 5000, 30000, TTipoCarroceria::tcAberta);
    ValeTAG(r.valePed());
    ValePedagio(r.valePed(), nullptr, {});  // 1.00 has no CPFPg and an optional CNPJPg
    // Data of the other layout: 1.00 takes its RNTRC from rodo, so "99999999" must not appear in
    // the output. The seal below is likewise written only in 3.00.
    r.infANTT().RNTRC = QStringLiteral("99999999");
    r.codAgPorto = QStringLiteral("AGP123");
    r.lacRodo().New().nLacre = QStringLiteral("L001");

    const QString xml = Gerar();
    EXPECT_TRUE(xml.contains(QStringLiteral("<infModal versaoModal=\"1.00\"><rodo>")));
    EXPECT_EQ(
        Trecho(xml, QStringLiteral("rodo")).toStdString(),
        Compactar(QString::fromUtf8(LerTestdata(QStringLiteral("rodo_100.xml")))).toStdString());
    EXPECT_TRUE(escritor_.ListaDeAlertas().isEmpty())
        << escritor_.ListaDeAlertas().join('\n').toStdString();
}

TEST_F(GrupoRodoviario, TheAnttGroupIsWrittenOnlyWithData) {
    // With no ANTT data the tractor must be the first child of rodo, with no empty infANTT before
    // it.
    const QString vazio = Rodo();
    EXPECT_TRUE(vazio.startsWith(QStringLiteral("<rodo><veicTracao>")));
    EXPECT_FALSE(vazio.contains(QStringLiteral("lacRodo")));

    // A category without devices: the voucher holds the category alone (the schema refuses it).
    mdfe_.rodo().infANTT().RNTRC = QStringLiteral("12345678");
    // The RNTRC set above is what opens infANTT; the category alone would not open it.
    mdfe_.rodo().infANTT().valePed().categCombVeic = TcategCombVeic::tcVeicCom2Eixos;
    EXPECT_TRUE(Rodo().startsWith(QStringLiteral(
        "<rodo><infANTT><RNTRC>12345678</RNTRC><valePed><categCombVeic>02</categCombVeic>"
        "</valePed></infANTT><veicTracao>")));
}

TEST_F(GrupoRodoviario, BadVehicleDataBecomesAlerts) {
    // Each piece of bad data here is aimed at one check of the writer. "XX" and "ZZ" have the
    // right size, so only the list of states can refuse them.
    TveicTracao& v = mdfe_.rodo().veicTracao();
    v.UF = QStringLiteral("XX");
    // A one-letter name is below the minimum but too short to be measured: no alert.
    Proprietario(v.prop(), "11222333000181", "1234567", "P", "110.042.490.115", "ZZ",
                 TtpProp::tpOutros);
    // Eleven drivers, one more than the maximum of 10; their data is otherwise acceptable, so they
    // add a single alert.
    for (int i = 0; i < 11; ++i) {
        TcondutorCollectionItem& c = v.condutor().New();
        c.xNome = QStringLiteral("MOTORISTA");
        c.CPF = QStringLiteral("12345678909");
    }
    // The state registration is compared with its UF only when this option is on; without it the
    // second expected alert would be absent.
    escritor_.Opcoes().ValidarInscricoes = true;
    Gerar();
    // The order is the order of writing: the owner's fields first, then the drivers, and last the
    // licensing UF that closes the tractor group.
    const QStringList esperados = {
        QStringLiteral("ID:#13/RNTRC(Registro Nacional de Transportadores Rodoviários de Carga) - "
                       "Tamanho menor que o mínimo permitido [1234567]."),
        QStringLiteral("ID:#15/IE(Inscrição Estadual) - Conteúdo inválido."),
        QStringLiteral("ID:#16/UF(Sigla da UF) - Conteúdo inválido."),
        QStringLiteral("ID:#18/condutor() - Número de ocorrências maior que o máximo permitido - "
                       "Máximo 10."),
        QStringLiteral("ID:#23/UF(Sigla da UF) - Conteúdo inválido."),
    };
    const QStringList& alertas = escritor_.ListaDeAlertas();
    // The sizes must match before the loop, which indexes both lists; the alerts are printed to
    // show which one is extra or absent.
    ASSERT_EQ(alertas.size(), esperados.size()) << alertas.join('\n').toStdString();
    // Only the end of each alert is compared, because its beginning is the part that says where
    // the tag is.
    for (int i = 0; i < esperados.size(); ++i)
        EXPECT_TRUE(alertas[i].endsWith(esperados[i])) << alertas[i].toStdString();
}

// ---- official schemas ----

class GrupoRodoviarioEsquema : public GrupoRodoviario {
protected:
    static QString Esquema(const char* arquivo) { return teste::EsquemaMDFe::Arquivo(arquivo); }
    ::testing::AssertionResult Valida(const QString& xml, const char* arquivo) {
        return esquema_.Valida(xml, arquivo);
    }
    // The modal schema is applied to rodo as a document of its own, while the manifest schema is
    // applied to the whole MDFe.
    static QString RodoSozinho(const QString& xml) {
        return teste::EsquemaMDFe::Sozinho(xml, QStringLiteral("rodo"));
    }

    // Must stay declared before ssl_: members are initialized in this order, and ssl_ is a
    // reference obtained from this object.
    teste::EsquemaMDFe esquema_;
    dfe::TDFeSSL& ssl_ = esquema_.Ssl();
};

TEST_F(GrupoRodoviarioEsquema, ASignedRoadManifestIsValid) {
    // Three trailers, the most that are allowed, so the manifest must give no alert.
    PreencherRodo(mdfe_, 3);
    // The fields from here to the responsible technician's data bring in groups outside rodo, so
    // the manifest schema is exercised on much more than the road data.
    mdfe_.Ide().tpTransp = TTransportadorMDFe::ttETC;
    mdfe_.Ide().infPercurso().New().UFPer = QStringLiteral("PR");
    mdfe_.Ide().dhIniViagem = Momento(2026, 3, 3, 6, 0, 0);
    mdfe_.Ide().indCanalVerde = TIndicador::tiSim;
    mdfe_.Emit().xFant = QStringLiteral("TESTE CARGAS");
    mdfe_.Emit().enderEmit().fone = QStringLiteral("(11) 3333-4444");
    mdfe_.Emit().enderEmit().email = QStringLiteral("fiscal@teste.com.br");
    teste::PreencherDocumentos(mdfe_);
    teste::PreencherFechamento(mdfe_);
    escritor_.IdCSRT = 1;
    escritor_.CSRT = QStringLiteral("G8063VRTNDMO886SFNK5LDUDEI24XJ22YIPO");
    QString xml = Gerar();
    // Stops the test on any alert, since signing and validating a document already known to be bad
    // would only hide the cause.
    ASSERT_TRUE(escritor_.ListaDeAlertas().isEmpty())
        << escritor_.ListaDeAlertas().join('\n').toStdString();
    QString erro;
    // The manifest schema requires the signature. This refusal shows that the validator does
    // reject, which gives meaning to the acceptance that follows.
    EXPECT_FALSE(ssl_.Validar(xml, Esquema("mdfe_v3.00.xsd"), erro)) << "unsigned";
    const QString assinado = ssl_.Assinar(xml, QStringLiteral("MDFe"), QStringLiteral("infMDFe"));
    EXPECT_TRUE(Valida(assinado, "mdfe_v3.00.xsd"));
    EXPECT_TRUE(Valida(RodoSozinho(xml), "mdfeModalRodoviario_v3.00.xsd"));

    // As the manifest entry drives it: the signature's values and the QR-code text go back into
    // the model and a second run writes the same key, the supplement and the signature block.
    dfe::TFxXmlDocument lido;
    lido.LoadFromXml(assinado);
    // The signature has the XML-DSig namespace and not that of the manifest, hence the search that
    // disregards namespaces.
    dfe::LerSignature(lido.Root()->Childrens().FindAnyNs(QStringLiteral("Signature")),
                      mdfe_.signature());
    // The second run depends on these values; if the reading failed, the later checks would fail
    // for a misleading reason.
    ASSERT_FALSE(mdfe_.signature().SignatureValue.isEmpty());
    // mid(4) drops the "MDFe" prefix of the Id and leaves the bare access key for the query.
    mdfe_.infMDFeSupl().qrCodMDFe =
        QStringLiteral("https://dfe-portal.svrs.rs.gov.br/mdfe/qrCode?chMDFe=") +
        mdfe_.infMDFe().Id.mid(4) + QStringLiteral("&tpAmb=2");
    const QString id = mdfe_.infMDFe().Id;
    const QString segunda = Gerar();
    // The signature refers to the Id, so a key that changed between the two runs would break the
    // reference.
    EXPECT_EQ(mdfe_.infMDFe().Id, id);
    EXPECT_TRUE(segunda.contains(QStringLiteral("</infMDFe><infMDFeSupl><qrCodMDFe><![CDATA[")));
    EXPECT_TRUE(Valida(segunda, "mdfe_v3.00.xsd"));
    // The signature block is rebuilt from the stored values, not signed again. It verifies only if
    // the second run writes an infMDFe with the same content as the one signed.
    EXPECT_TRUE(ssl_.VerificarAssinatura(segunda, erro, QStringLiteral("infMDFe")))
        << erro.toStdString();
}

TEST_F(GrupoRodoviarioEsquema, TheSchemaRefusesWhatOnlyAnAlertReports) {
    // A fourth trailer.
    PreencherRodo(mdfe_, 4);
    QString erro;
    // Gerar runs inside this expectation, and the alert list read next belongs to that same run.
    // Together they show that the extra trailer is written and reported, but not removed.
    EXPECT_FALSE(
        ssl_.Validar(RodoSozinho(Gerar()), Esquema("mdfeModalRodoviario_v3.00.xsd"), erro));
    EXPECT_EQ(escritor_.ListaDeAlertas(), QStringList{kMaximoReboques});

    // A voucher with the category only.
    TMDFe outro;
    // A second manifest with its own writer keeps the trailers and the alerts of the first case
    // out of this one.
    PreencherManifesto(outro);
    outro.rodo().infANTT().RNTRC = QStringLiteral("12345678");
    // With the RNTRC to open infANTT, the voucher is written with the category and no disp.
    outro.rodo().infANTT().valePed().categCombVeic = TcategCombVeic::tcVeicCom2Eixos;
    TMDFeXmlWriter escritor(outro);
    escritor.GerarXml();
    const QString so = RodoSozinho(QString::fromUtf8(escritor.Document().Xml()));
    EXPECT_FALSE(ssl_.Validar(so, Esquema("mdfeModalRodoviario_v3.00.xsd"), erro))
        << so.toStdString();

    // The same group with a device is accepted: the refusal is the category alone.
    ValePedagio(outro.rodo().infANTT().valePed(), nullptr, Reais(1000));
    // The writer works on the same model, so a new run picks up the added device, and GerarXml
    // clears the previous document first.
    escritor.GerarXml();
    EXPECT_TRUE(Valida(RodoSozinho(QString::fromUtf8(escritor.Document().Xml())),
                       "mdfeModalRodoviario_v3.00.xsd"));
}

}  // namespace
}  // namespace transport::mdfe
