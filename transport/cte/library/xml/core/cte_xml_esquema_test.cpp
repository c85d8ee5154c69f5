// The groups the CT-e writer makes (identification, complement, parties, the frame), completed
// with hand-written value, tax and content groups into a 4.00 document of each model, signed
// with a test certificate and validated against the official package with the IBS/CBS groups
// (CTe-PL400-RTC): the schema is the gate. The signatures verify with the core's verifier.

#include <gtest/gtest.h>

#include "bo_caminhos.h"

#include "dfe/security/core/dfe_ssl.h"
#include "dfe/security/core/testing/certificados_teste.h"
#include "transport/cte/library/xml/core/cte_xml_writer.h"
#include "transport/testing/cte_exemplo.h"

namespace transport::cte {
namespace {

dfe::testing::FabricaCertificados& Fabrica() {
    static dfe::testing::FabricaCertificados f;
    return f;
}

// The groups the writer does not make yet, as the layout wants them after the parties.
const char* const kCorpoCTe =
    "<vPrest><vTPrest>1500.00</vTPrest><vRec>1500.00</vRec><Comp><xNome>FRETE PESO</xNome>"
    "<vComp>1500.00</vComp></Comp></vPrest>"
    "<imp><ICMS><ICMS00><CST>00</CST><vBC>1500.00</vBC><pICMS>12.00</pICMS><vICMS>180.00</vICMS>"
    "</ICMS00></ICMS></imp>"
    "<infCTeNorm><infCarga><vCarga>10000.00</vCarga><proPred>ELETRONICOS</proPred><infQ><cUnid>01"
    "</cUnid><tpMed>PESO BRUTO</tpMed><qCarga>120.0000</qCarga></infQ></infCarga><infDoc><infNFe>"
    "<chave>35260211222333000181550010000000011123456780</chave></infNFe></infDoc>"
    "<infModal versaoModal=\"4.00\"><rodo><RNTRC>12345678</RNTRC></rodo></infModal>"
    "</infCTeNorm>";
const char* const kCorpoCTeOS =
    "<vPrest><vTPrest>800.00</vTPrest><vRec>800.00</vRec></vPrest>"
    "<imp><ICMS><ICMS00><CST>00</CST><vBC>800.00</vBC><pICMS>12.00</pICMS><vICMS>96.00</vICMS>"
    "</ICMS00></ICMS></imp>"
    "<infCTeNorm><infServico><xDescServ>TRANSPORTE DE PASSAGEIROS</xDescServ></infServico>"
    "</infCTeNorm>";
const char* const kCorpoGTVe =
    "<detGTV><infEspecie><tpEspecie>1</tpEspecie><vEspecie>50000.00</vEspecie><tpNumerario>1"
    "</tpNumerario></infEspecie><qCarga>1.0000</qCarga><infVeiculo><placa>ABC1D23</placa><UF>SP"
    "</UF></infVeiculo></detGTV>";
const char* const kCorpoCTeSimp =
    "<infCarga><vCarga>3000.00</vCarga><proPred>MOVEIS</proPred><infQ><cUnid>01</cUnid><tpMed>"
    "01</tpMed><qCarga>80.0000</qCarga></infQ></infCarga>"
    "<det nItem=\"1\"><cMunIni>3550308</cMunIni><xMunIni>SAO PAULO</xMunIni><cMunFim>4106902"
    "</cMunFim><xMunFim>CURITIBA</xMunFim><vPrest>300.00</vPrest><vRec>300.00</vRec><infNFe>"
    "<chNFe>35260211222333000181550010000000011123456780</chNFe></infNFe></det>"
    "<infModal versaoModal=\"4.00\"><rodo><RNTRC>12345678</RNTRC></rodo></infModal>"
    "<imp><ICMS><ICMS00><CST>00</CST><vBC>300.00</vBC><pICMS>12.00</pICMS><vICMS>36.00</vICMS>"
    "</ICMS00></ICMS></imp>"
    "<total><vTPrest>300.00</vTPrest><vTRec>300.00</vTRec></total>";

struct Modelo {
    const char* nome;
    void (*preencher)(TCTe&);
    const char* corpo;
    const char* raiz;
    const char* esquema;
    const char* esquemaProc;
};

const Modelo kModelos[] = {
    {"CT-e", teste::PreencherCTe, kCorpoCTe, "CTe", "cte_v4.00.xsd", "procCTe_v4.00.xsd"},
    {"CT-e OS", teste::PreencherCTeOS, kCorpoCTeOS, "CTeOS", "cteOS_v4.00.xsd",
     "procCTeOS_v4.00.xsd"},
    {"GTV-e", teste::PreencherGTVe, kCorpoGTVe, "GTVe", "GTVe_v4.00.xsd", "procGTVe_v4.00.xsd"},
    {"CT-e simplificado", teste::PreencherCTeSimp, kCorpoCTeSimp, "CTeSimp", "cteSimp_v4.00.xsd",
     "procCTeSimp_v4.00.xsd"},
};

void Autorizar(TCTe& c) {
    dfe::TProcDFe& p = c.procCTe();
    p.tpAmb = c.ide().tpAmb;
    p.verAplic = "SP-CTe-2026";
    p.chDFe = "35260311222333000181570010000012341123456782";
    p.dhRecbto = QDateTime(QDate(2026, 3, 2), QTime(10, 31, 5));
    p.nProt = "135260000012345";
    p.digVal = "vFL68WETQ+mvj1aJAMDx+oVi928=";
    p.cStat = "100";
    p.xMotivo = "Autorizado o uso do CT-e";
}

class EsquemaCTe : public ::testing::Test {
protected:
    void SetUp() override {
        ssl_.SetSSLCryptLib(dfe::TSSLCryptLib::cryOpenSSL);
        ssl_.SetSSLXmlSignLib(dfe::TSSLXmlSignLib::xsLibXml2);
        static const QByteArray pfx = Fabrica().Gerar({}, "1234").pfx;
        ssl_.SetDadosPFX(pfx);
        ssl_.SetSenha("1234");
    }

    // The writer's text with the missing groups put before the CT-e OS's advance payment (which
    // its layout holds last) or the end of infCte, signed and checked; the refusal comes back
    // as the failure message.
    ::testing::AssertionResult Valida(const Modelo& m, TCTeXmlWriter& w, bool processado) {
        w.GerarXml();
        QString xml = QString::fromUtf8(w.Document().Xml());
        int pos = xml.indexOf("<tpPagAnt>", xml.indexOf("</ide>"));
        if (pos < 0)
            pos = xml.indexOf("</infCte>");
        xml.insert(pos, QString::fromUtf8(m.corpo));
        const QString assinado =
            ssl_.Assinar(xml, QString::fromLatin1(m.raiz), QStringLiteral("infCte"));
        const QString esquema = bo_caminhos::DFE_SCHEMAS_DIR() + "/CTe-PL400-RTC/" +
                                QString::fromLatin1(processado ? m.esquemaProc : m.esquema);
        QString erro;
        if (!ssl_.Validar(assinado, esquema, erro))
            return ::testing::AssertionFailure() << m.nome << ": " << erro.toStdString() << "\n"
                                                 << assinado.toStdString();
        if (!ssl_.VerificarAssinatura(assinado, erro, QStringLiteral("infCte")))
            return ::testing::AssertionFailure() << m.nome << " signature: " << erro.toStdString();
        return ::testing::AssertionSuccess();
    }

    dfe::TDFeSSL ssl_;
    teste::FusoHorarioEstado fuso_;
};

TEST_F(EsquemaCTe, EachModelValidatesBareAndWrapped) {
    for (const Modelo& m : kModelos) {
        for (const bool processado : {false, true}) {
            TCTe c;
            m.preencher(c);
            if (processado)
                Autorizar(c);
            TCTeXmlWriter w(c);
            EXPECT_TRUE(Valida(m, w, processado));
        }
    }
}

TEST_F(EsquemaCTe, TheQrCodeSupplementValidates) {
    for (const Modelo& m : kModelos) {
        TCTe c;
        m.preencher(c);
        TCTeXmlWriter w(c);
        w.GerarXml();
        c.infCTeSupl().qrCodCTe =
            "https://homologacao.nfe.fazenda.sp.gov.br/CTeConsulta/qrCode?"
            "chCTe=" +
            w.ChaveCTe + "&tpAmb=1";
        EXPECT_TRUE(Valida(m, w, false));
    }
}

TEST_F(EsquemaCTe, VariantsOfTheGroupsValidate) {
    const Modelo& cte = kModelos[0];
    // The taker among the parties, contingency, homologation and a CPF issuer.
    {
        TCTe c;
        teste::PreencherCTe(c);
        c.ide().toma4() = TToma4();
        c.ide().toma03().Toma = TTomador::tmRecebedor;
        c.ide().tpEmis = dfe::TFxTipoEmissao::teFSDA;
        c.ide().dhCont = teste::Momento(2026, 3, 2, 9, 0);
        c.ide().xJust = "FALHA DE COMUNICACAO COM A SEFAZ";
        c.ide().tpAmb = dfe::TFxTipoAmbiente::taHomologacao;
        c.Emit().CNPJ = "12345678909";
        c.Emit().IE = "ISENTO";
        c.Emit().IEST = "222222222222";
        TCTeXmlWriter w(c);
        w.Opcoes().AjustarTagNro = true;
        EXPECT_TRUE(Valida(cte, w, false));
    }
    // Every delivery choice.
    for (const auto tipo : {TTipoDataPeriodo::tdSemData, TTipoDataPeriodo::tdAteData,
                            TTipoDataPeriodo::tdNoPeriodo}) {
        TCTe c;
        teste::PreencherCTe(c);
        TEntrega& e = c.Compl().Entrega();
        e.TipoData = tipo;
        e.semData().tpPer = tipo;
        e.comData().tpPer = tipo;
        e.noPeriodo().tpPer = tipo;
        e.comData().dProg = teste::Momento(2026, 3, 5, 0, 0);
        e.noPeriodo().dIni = teste::Momento(2026, 3, 4, 0, 0);
        e.noPeriodo().dFim = teste::Momento(2026, 3, 6, 0, 0);
        e.TipoHora = tipo == TTipoDataPeriodo::tdSemData ? TTipoHorarioIntervalo::thSemHorario
                                                         : TTipoHorarioIntervalo::thAteHorario;
        e.semHora().tpHor = e.TipoHora;
        e.comHora().tpHor = e.TipoHora;
        e.comHora().hProg = teste::Momento(1899, 12, 30, 14, 5, 9);
        TCTeXmlWriter w(c);
        EXPECT_TRUE(Valida(cte, w, false)) << static_cast<int>(tipo);
    }
    // The GTV-e's taker of its own, with municipalities completed from the table.
    {
        TCTe c;
        teste::PreencherGTVe(c);
        TToma4& t = c.ide().toma4();
        t.toma = TTomador::tmOutros;
        t.CNPJCPF = "46377222000129";
        t.IE = "ISENTO";
        t.xNome = "TOMADOR DA GTVE";
        teste::Endereco(t.enderToma(), "RUA A", "1", 0, "Curitiba", "PR", 80020310);
        c.dest().enderDest().xMun.clear();
        TCTeXmlWriter w(c);
        w.Opcoes().NormatizarMunicipios = true;
        EXPECT_TRUE(Valida(kModelos[2], w, false));
    }
    // A CT-e OS with a route.
    {
        TCTe c;
        teste::PreencherCTeOS(c);
        TIde& i = c.ide();
        i.cMunIni = 3550308;
        i.xMunIni = "SAO PAULO";
        i.UFIni = "SP";
        i.cMunFim = 5208707;
        i.xMunFim = "GOIANIA";
        i.UFFim = "GO";
        i.gCompraGov().tpEnteGov = dfe::TtpEnteGov::tcgEstados;
        i.gCompraGov().pRedutor = *platform::base::Currency::Parse("5");
        i.gCompraGov().tpOperGov = dfe::TtpOperGov::togFornecimento;
        TCTeXmlWriter w(c);
        EXPECT_TRUE(Valida(kModelos[1], w, false));
    }
}

// Fields later than the package are written when filled, and the package refuses them: the
// gate really checks.
TEST_F(EsquemaCTe, FieldsLaterThanThePackageAreRefused) {
    TCTe c;
    teste::PreencherCTe(c);
    c.ide().gMultaJuros().chCTeRef = "35260311222333000181570010000000991123456786";
    TCTeXmlWriter w(c);
    EXPECT_FALSE(Valida(kModelos[0], w, false));
    TCTe d;
    teste::PreencherCTe(d);
    d.Emit().tpRegimeIBSCBS = dfe::TtpRegimeIBSCBS::trSNRegimeRegular;
    TCTeXmlWriter v(d);
    EXPECT_FALSE(Valida(kModelos[0], v, false));
}

}  // namespace
}  // namespace transport::cte
