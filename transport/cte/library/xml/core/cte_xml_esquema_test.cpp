// The groups the CT-e writer makes (identification, complement, parties, the frame), completed
// with hand-written value, tax and content groups into a 4.00 document of each model, signed
// with a test certificate and validated against the official package with the IBS/CBS groups
// (CTe-PL400-RTC): the schema is the gate. The signatures verify with the core's verifier.

#include <gtest/gtest.h>

#include "bo_caminhos.h"

#include "dfe/security/core/dfe_ssl.h"
#include "dfe/security/core/testing/certificados_teste.h"
#include "transport/cte/library/xml/core/cte_xml_writer.h"
#include "transport/cte/library/xml/core/testing/cte_protocolo_teste.h"
#include "transport/testing/certificados_transporte_teste.h"
#include "transport/testing/cte_exemplo.h"

namespace transport::cte {
namespace {

// Builds a filled document of each model, writes it, signs it with a generated certificate and
// checks the result against the schema files. The table of models drives the tests: a row says how
// to fill the document and which root, schemas and modal group to expect, and the fixture's Valida
// does the writing, signing and checking. Callers set fields and writer options before Valida,
// because it generates the XML itself, and read the writer's Document only afterwards. Some tests
// pick rows by index, so the order of the first four rows matters.
struct Modelo {
    const char* nome;
    void (*preencher)(TCTe&);
    const char* raiz;
    const char* esquema;
    const char* esquemaProc;
    const char* modal;         // the infModal child, or null
    const char* esquemaModal;  // its schema
};

// Rows 0 to 3 are used by index elsewhere: CT-e, CT-e OS, GTV-e and simplified CT-e. New models
// belong after them. A row with a null modal skips the second schema check.
const Modelo kModelos[] = {
    {"CT-e", teste::PreencherCTe, "CTe", "cte_v4.00.xsd", "procCTe_v4.00.xsd", "rodo",
     "cteModalRodoviario_v4.00.xsd"},
    {"CT-e OS", teste::PreencherCTeOS, "CTeOS", "cteOS_v4.00.xsd", "procCTeOS_v4.00.xsd", "rodoOS",
     "cteModalRodoviarioOS_v4.00.xsd"},
    {"GTV-e", teste::PreencherGTVe, "GTVe", "GTVe_v4.00.xsd", "procGTVe_v4.00.xsd", nullptr,
     nullptr},
    {"CT-e simplificado", teste::PreencherCTeSimp, "CTeSimp", "cteSimp_v4.00.xsd",
     "procCTeSimp_v4.00.xsd", "rodo", "cteModalRodoviario_v4.00.xsd"},
    {"CT-e OS de valores", teste::PreencherCTeOSValores, "CTeOS", "cteOS_v4.00.xsd",
     "procCTeOS_v4.00.xsd", nullptr, nullptr},
    {"CT-e aereo", [](TCTe& c) { teste::PreencherCTeModal(c, dfe::TModal::mdAereo); }, "CTe",
     "cte_v4.00.xsd", "procCTe_v4.00.xsd", "aereo", "cteModalAereo_v4.00.xsd"},
    {"CT-e aquaviario", [](TCTe& c) { teste::PreencherCTeModal(c, dfe::TModal::mdAquaviario); },
     "CTe", "cte_v4.00.xsd", "procCTe_v4.00.xsd", "aquav", "cteModalAquaviario_v4.00.xsd"},
    {"CT-e ferroviario", [](TCTe& c) { teste::PreencherCTeModal(c, dfe::TModal::mdFerroviario); },
     "CTe", "cte_v4.00.xsd", "procCTe_v4.00.xsd", "ferrov", "cteModalFerroviario_v4.00.xsd"},
    {"CT-e dutoviario", [](TCTe& c) { teste::PreencherCTeModal(c, dfe::TModal::mdDutoviario); },
     "CTe", "cte_v4.00.xsd", "procCTe_v4.00.xsd", "duto", "cteModalDutoviario_v4.00.xsd"},
    {"CT-e multimodal", [](TCTe& c) { teste::PreencherCTeModal(c, dfe::TModal::mdMultimodal); },
     "CTe", "cte_v4.00.xsd", "procCTe_v4.00.xsd", "multimodal", "cteMultiModal_v4.00.xsd"},
};

// Gives the document a protocol, which the wrapped form needs. It takes tpAmb from the document,
// so it has to run after the filling.
void Autorizar(TCTe& c) {
    teste::Protocolar(c, c.ide().tpAmb, "SP-CTe-2026",
                      "35260311222333000181570010000012341123456782", "135260000012345",
                      "vFL68WETQ+mvj1aJAMDx+oVi928=", "100");
}

// The groups of the tax reform the older package lacks.
void SemGruposDaReforma(TCTe& c) {
    // Assigning a fresh object resets every field of the group at once, where clearing them singly
    // could leave one behind and keep the group in the XML.
    c.ide().gCompraGov() = dfe::TgCompraGovReduzido();
    c.ide().tpPagAnt = dfe::TtpPagAnt::tpaNenhum;
    c.ide().gPagAntecipado().refNFe.Clear();
    c.imp().vTotDFe = 0;
    // The pipeline's contract fields came with the same package.
    TDuto& d = c.infCTeNorm().duto();
    d.classDuto = TclassDuto::tcdNenhum;
    d.tpContratacao = TtpContratacao::tcNenhum;
    d.codPontoEntrada.clear();
    d.codPontoSaida.clear();
    d.nContrato.clear();
}

// Holds the signing setup shared by the tests. Valida returns an assertion result, so a refusal
// shows the schema's message together with the XML that caused it.
class EsquemaCTe : public ::testing::Test {
protected:
    void SetUp() override {
        ssl_.SetSSLCryptLib(dfe::TSSLCryptLib::cryOpenSSL);
        ssl_.SetSSLXmlSignLib(dfe::TSSLXmlSignLib::xsLibXml2);
        // Static, so the certificate is generated once and reused by every test, while ssl_ is new
        // for each one and has to be loaded again. The password set below must be the one given to
        // Gerar.
        static const QByteArray pfx = teste::FabricaTransporte().Gerar({}, "1234").pfx;
        ssl_.SetDadosPFX(pfx);
        ssl_.SetSenha("1234");
    }

    // The written document signed and checked against the package, its modal group against
    // the modal's schema; the refusal comes back as the failure message.
    ::testing::AssertionResult Valida(const Modelo& m, TCTeXmlWriter& w, bool processado,
                                      const char* pacote = "CTe-PL400-RTC") {
        // Writes on each call, so changes made to the TCTe after the writer was built still count.
        w.GerarXml();
        const QString xml = QString::fromUtf8(w.Document().Xml());
        const QString assinado =
            ssl_.Assinar(xml, QString::fromLatin1(m.raiz), QStringLiteral("infCte"));
        const QString pasta = bo_caminhos::DFE_SCHEMAS_DIR() + "/" + pacote + "/";
        QString erro;
        if (!ssl_.Validar(assinado,
                          pasta + QString::fromLatin1(processado ? m.esquemaProc : m.esquema),
                          erro))
            return ::testing::AssertionFailure() << m.nome << ": " << erro.toStdString() << "\n"
                                                 << assinado.toStdString();
        if (m.modal) {
            // The closing bracket is part of the search text, which keeps rodo from matching
            // rodoOS.
            const QString abre = QStringLiteral("<%1>").arg(QLatin1String(m.modal));
            const QString fecha = QStringLiteral("</%1></infModal>").arg(QLatin1String(m.modal));
            // The search starts at infModal so that an equal tag earlier in the document cannot be
            // taken. If infModal is absent, the inner search gives -1, the outer one then starts
            // at the last character and finds nothing, and the check below reports it.
            const int ini = xml.indexOf(abre, xml.indexOf("<infModal "));
            const int fim = xml.indexOf(fecha);
            if (ini < 0 || fim < 0)
                return ::testing::AssertionFailure() << m.nome << ": no " << m.modal;
            // Keeps the modal's own closing tag and drops that of infModal. For rodo the closing
            // text has 18 characters, of which 11 are the infModal end tag, so the cut falls 7
            // after fim, just past the end tag of rodo.
            QString grupo =
                xml.mid(ini, fim + fecha.size() - QStringLiteral("</infModal>").size() - ini);
            // Inside the document the group inherits its namespace from an outer element; cut out,
            // it would have none and the modal's schema would not recognise it. The opening tag of
            // rodo has 6 characters, so the insertion at position 5 lands just before its bracket.
            grupo.insert(abre.size() - 1, QStringLiteral(" xmlns=\"%1\"").arg(kCTeNamespace));
            if (!ssl_.Validar(grupo, pasta + QString::fromLatin1(m.esquemaModal), erro))
                return ::testing::AssertionFailure()
                       << m.nome << " " << m.modal << ": " << erro.toStdString() << "\n"
                       << grupo.toStdString();
        }
        if (!ssl_.VerificarAssinatura(assinado, erro, QStringLiteral("infCte")))
            return ::testing::AssertionFailure() << m.nome << " signature: " << erro.toStdString();
        return ::testing::AssertionSuccess();
    }

    dfe::TDFeSSL ssl_;
    teste::FusoHorarioPCN fuso_;
};

TEST_F(EsquemaCTe, EachModelValidatesBareAndWrapped) {
    for (const Modelo& m : kModelos) {
        for (const bool processado : {false, true}) {
            // A new document for each form, since Autorizar changes it and the bare form must be
            // written without a protocol.
            TCTe c;
            m.preencher(c);
            if (processado)
                Autorizar(c);
            TCTeXmlWriter w(c);
            w.IdCSRT = 1;
            w.CSRT = "G8063VRTNDMO886SFNK5LDUDEI24XJ22YIPO";
            EXPECT_TRUE(Valida(m, w, processado));
        }
    }
}

// Without the groups of the tax reform every model also validates against the older package
// (whose simplified CT-e wrapper has another name, so only the bare documents).
TEST_F(EsquemaCTe, WithoutTheTaxReformGroupsTheOlderPackageAccepts) {
    for (const Modelo& m : kModelos) {
        TCTe c;
        m.preencher(c);
        // Runs after the filling, which would otherwise put the groups back.
        SemGruposDaReforma(c);
        TCTeXmlWriter w(c);
        EXPECT_TRUE(Valida(m, w, false, "CTe-PL400"));
    }
}

TEST_F(EsquemaCTe, TheIbsCbsGroupOfTheTaxesValidates) {
    for (const int i : {0, 1}) {
        TCTe c;
        kModelos[i].preencher(c);
        teste::IbsCbs(c.imp().IBSCBS());
        TCTeXmlWriter w(c);
        EXPECT_TRUE(Valida(kModelos[i], w, false));
        // Reads the document that Valida has just written. The exact neighbours of the group are
        // required of the CT-e only; for the CT-e OS, index 1, the schema check alone counts.
        EXPECT_TRUE(QString::fromUtf8(w.Document().Xml())
                        .contains("</ICMS><vTotTrib>250.50</vTotTrib><IBSCBS><CST>000</CST>") ||
                    i == 1);
    }
}

TEST_F(EsquemaCTe, TheQrCodeSupplementValidates) {
    for (const Modelo& m : kModelos) {
        TCTe c;
        m.preencher(c);
        TCTeXmlWriter w(c);
        // A first writing is needed only to obtain ChaveCTe, which goes into the address below.
        // Valida then writes the document again, this time with the supplement.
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
        // Emptied so that the taker comes from toma03, which points to one of the parties instead
        // of carrying its own data.
        c.ide().toma4() = TToma4();
        c.ide().toma03().Toma = TTomador::tmRecebedor;
        c.ide().tpEmis = dfe::TFxTipoEmissao::teFSDA;
        c.ide().dhCont = teste::Momento(2026, 3, 2, 9, 0);
        c.ide().xJust = "FALHA DE COMUNICACAO COM A SEFAZ";
        c.ide().tpAmb = dfe::TFxTipoAmbiente::taHomologacao;
        // The field takes a CPF too: 11 digits here instead of the 14 of a CNPJ.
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
        // The choice is stated twice, in TipoData and in the tpPer of each alternative. All three
        // alternatives are filled, so TipoData has to select the one written.
        e.TipoData = tipo;
        e.semData().tpPer = tipo;
        e.comData().tpPer = tipo;
        e.noPeriodo().tpPer = tipo;
        e.comData().dProg = teste::Momento(2026, 3, 5, 0, 0);
        e.noPeriodo().dIni = teste::Momento(2026, 3, 4, 0, 0);
        e.noPeriodo().dFim = teste::Momento(2026, 3, 6, 0, 0);
        // Covers the hour along with the date: a delivery without a date gets no hour, and the
        // other two get one as an upper limit.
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
        // The municipality code is 0 and only the name and state are given, so the table must
        // supply the code. The line below tests the other direction, a code without its name.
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
        teste::Percurso(i, 3550308, "SAO PAULO", "SP", 5208707, "GOIANIA", "GO");
        i.gCompraGov().tpEnteGov = dfe::TtpEnteGov::tcgEstados;
        i.gCompraGov().pRedutor = *platform::base::Currency::Parse("5");
        i.gCompraGov().tpOperGov = dfe::TtpOperGov::togFornecimento;
        TCTeXmlWriter w(c);
        EXPECT_TRUE(Valida(kModelos[1], w, false));
    }
}

// The linked payments follow the taxes of the CT-e, the CT-e OS and the simplified CT-e.
TEST_F(EsquemaCTe, LinkedPaymentsValidate) {
    // Index 2, the GTV-e, is left out: the payments come after the taxes, and only these three
    // models take them.
    for (const int i : {0, 1, 3}) {
        TCTe c;
        kModelos[i].preencher(c);
        dfe::TpgtoCollectionItem& p = c.pgtoVinc().pgto.New();
        p.tpMeioPgto = "17";
        p.CNPJReceb = "11222333000181";
        p.CNPJBasePSP = "12345678";
        p.nPag = 1;
        p.idTransacao = "TX1";
        TCTeXmlWriter w(c);
        EXPECT_TRUE(Valida(kModelos[i], w, false));
        const QString xml = QString::fromUtf8(w.Document().Xml());
        // The space after pgto is deliberate, since the tag carries an attribute and would not
        // match with a closing bracket.
        EXPECT_TRUE(xml.contains("</imp><pgtoVinc><pgto ")) << kModelos[i].nome;
    }
}

// Fields later than the package are written when filled, and the package refuses them: the
// gate really checks.
TEST_F(EsquemaCTe, FieldsLaterThanThePackageAreRefused) {
    TCTe c;
    teste::PreencherCTe(c);
    // One later field per document, so that each refusal can be traced to a single cause.
    c.ide().gMultaJuros().chCTeRef = "35260311222333000181570010000000991123456786";
    TCTeXmlWriter w(c);
    EXPECT_FALSE(Valida(kModelos[0], w, false));
    // An ICMS situation no CT-e group takes leaves ICMS empty, which the schema refuses.
    TCTe e;
    teste::PreencherCTe(e);
    // The writer raises no alert for this situation, so the schema is what catches the empty
    // group.
    e.imp().ICMS().SituTrib = dfe::TCSTIcms::cst10;
    TCTeXmlWriter u(e);
    EXPECT_FALSE(Valida(kModelos[0], u, false));
    TCTe d;
    teste::PreencherCTe(d);
    d.Emit().tpRegimeIBSCBS = dfe::TtpRegimeIBSCBS::trSNRegimeRegular;
    TCTeXmlWriter v(d);
    EXPECT_FALSE(Valida(kModelos[0], v, false));
}

}  // namespace
}  // namespace transport::cte
