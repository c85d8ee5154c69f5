// The frame of the CT-e writer: key and Id, roots and wrappers, the QR-code supplement, the
// signature slot, the protocol, the tax-reform switches and the file name.

#include <gtest/gtest.h>

#include <QRegularExpression>

#include "dfe/util/core/dfe_util.h"
#include "transport/cte/library/xml/core/cte_xml_writer.h"
#include "transport/cte/library/xml/core/testing/cte_protocolo_teste.h"
#include "transport/testing/cte_exemplo.h"

namespace transport::cte {
namespace {

using G = TGerargIBSCBSEgTribSN;
using A = TFxTagAssinatura;

// Google Test builds a new fixture for each test, so fuso_ exists before the test body starts and
// is released after it. The expected offsets depend on process-wide time-zone settings, which is
// why the tests here share this fixture.
class QuadroCTe : public ::testing::Test {
protected:
    // Runs the writer and returns the whole document as text. The writer stays with the caller,
    // who can then check its alerts, key and switches for that same run.
    QString Escrever(TCTeXmlWriter& w) {
        w.GerarXml();
        return QString::fromUtf8(w.Document().Xml());
    }
    teste::FusoHorarioPCN fuso_;
};

// Pins the defaults before any run, then shows when the shared options are copied: at the run, not
// when they are set.
TEST_F(QuadroCTe, OptionsAsTheWriterStarts) {
    TCTe c;
    TCTeXmlWriter w(c);
    const TCTeXmlWriterOptions& o = w.Opcoes();
    EXPECT_FALSE(o.AjustarTagNro);
    EXPECT_TRUE(o.GerarTagIPIparaNaoTributado);
    EXPECT_FALSE(o.NormatizarMunicipios);
    EXPECT_EQ(o.GerarTagAssinatura, A::taSomenteSeAssinada);
    EXPECT_TRUE(o.PathArquivoMunicipios.isEmpty());
    EXPECT_FALSE(o.ValidarInscricoes);
    EXPECT_FALSE(o.ValidarListaServicos);
    EXPECT_EQ(o.GerargIBSCBSEgTribSN, G::fggSomentegIBSCBS);
    EXPECT_EQ(w.IdCSRT, 0);
    EXPECT_TRUE(w.CSRT.isEmpty());
    // The shared options reach the field writer at the run: the alert format among them.
    teste::PreencherCTe(c);
    // An emptied mandatory field is a simple way to provoke an alert whose id, tag and message are
    // known.
    c.ide().natOp.clear();
    w.Opcoes().FormatoAlerta = "%ID%/%TAG%: %MSG%";
    Escrever(w);
    EXPECT_TRUE(w.ListaDeAlertas().contains("#008/natOp: Nenhum valor informado"));
}

// Covers the write-back of the drawn code: the first run draws it, and the second has to find it
// in the model and arrive at the same key.
TEST_F(QuadroCTe, ZeroCodeIsDrawnOnceAndKept) {
    TCTe c;
    teste::PreencherCTe(c);
    c.ide().cCT = 0;
    TCTeXmlWriter w(c);
    Escrever(w);
    const QString chave = w.ChaveCTe;
    // An ASSERT, because the checks below cut the key at fixed positions and mean nothing for
    // another length.
    ASSERT_EQ(chave.size(), 44);
    EXPECT_TRUE(dfe::util::ValidarChaveAcesso(chave));
    EXPECT_NE(c.ide().cCT, 0);
    // The code starts at position 35, after 2 digits of state, 4 of year and month, 14 of CNPJ, 2
    // of model, 3 of series, 9 of number and 1 of emission type. It is padded to eight digits, so
    // 42 would read 00000042.
    EXPECT_EQ(chave.mid(35, 8), QString::number(c.ide().cCT).rightJustified(8, '0'));
    EXPECT_EQ(QString::number(c.ide().cDV), chave.right(1));
    EXPECT_EQ(c.infCTe().Id, "CTe" + chave);
    // The model now holds a code other than 0, so nothing is drawn again.
    const QString xml = Escrever(w);
    EXPECT_EQ(w.ChaveCTe, chave);
    EXPECT_TRUE(xml.contains(QStringLiteral("<cCT>%1</cCT>").arg(chave.mid(35, 8))));
    EXPECT_TRUE(xml.contains("<cDV>" + chave.right(1) + "</cDV>"));
}

// The key comes from the ide and issuer fields alone. Neither the Id nor the check digit found in
// the model has a say in it.
TEST_F(QuadroCTe, AnIdHeldIsReplacedByTheComputedKey) {
    TCTe c;
    teste::PreencherCTe(c);
    c.infCTe().Id = "CTe35260311222333000181570010000099991999999990";
    // A wrong digit on purpose: the run has to replace it with 2, the last digit of the computed
    // key.
    c.ide().cDV = 7;
    TCTeXmlWriter w(c);
    Escrever(w);
    EXPECT_EQ(c.infCTe().Id, "CTe35260311222333000181570010000012341123456782");
    EXPECT_EQ(c.ide().cDV, 2);
    // A code other than 0 is left as the caller set it.
    EXPECT_EQ(c.ide().cCT, 12345678);
    // An alphanumeric CNPJ keeps its letters in the key.
    c.Emit().CNPJ = "12.ABC.345/01DE-35";
    // The punctuation is dropped, and the 14 characters that remain sit at position 6, after the
    // state and the year and month.
    Escrever(w);
    EXPECT_EQ(w.ChaveCTe.mid(6, 14), "12ABC34501DE35");
}

// Checks how the model number and tpCTe together choose the root, and that only the GTVe and CTeOS
// roots carry a version of their own.
TEST_F(QuadroCTe, RootsByModelWithTheirVersionAttributes) {
    struct Caso {
        int mod;
        TTipoCTe tipo;
        const char* raiz;
        TModeloCTe modelo;
    };
    // Model 57 appears with three types, because the type alone separates CTe from CTeSimp. The
    // row with 99 covers the fallback for unknown numbers.
    const Caso casos[] = {
        {57, TTipoCTe::tcNormal, "<CTe xmlns=\"http://www.portalfiscal.inf.br/cte\"><infCte ",
         TModeloCTe::moCTe},
        {57, TTipoCTe::tcCTeSimp, "<CTeSimp xmlns=\"http://www.portalfiscal.inf.br/cte\"><infCte ",
         TModeloCTe::moCTeSimp},
        {57, TTipoCTe::tcSubstCTeSimpl,
         "<CTeSimp xmlns=\"http://www.portalfiscal.inf.br/cte\"><infCte ", TModeloCTe::moCTeSimp},
        {64, TTipoCTe::tcGTVe,
         "<GTVe xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"4.00\"><infCte ",
         TModeloCTe::moGTVe},
        {67, TTipoCTe::tcNormal,
         "<CTeOS xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"4.00\"><infCte ",
         TModeloCTe::moCTeOS},
        {99, TTipoCTe::tcNormal, "<CTe xmlns=\"http://www.portalfiscal.inf.br/cte\"><infCte ",
         TModeloCTe::moCTe},
    };
    for (const Caso& k : casos) {
        TCTe c;
        teste::PreencherCTe(c);
        c.ide().modelo = k.mod;
        c.ide().tpCTe = k.tipo;
        TCTeXmlWriter w(c);
        // The same starting value for all rows, so that the value found after the run can only
        // come from the recomputation.
        w.ModeloDF = TModeloCTe::moCTe;
        const QString xml = Escrever(w);
        EXPECT_TRUE(xml.startsWith(QString::fromUtf8(k.raiz))) << xml.left(120).toStdString();
        EXPECT_EQ(w.ModeloDF, k.modelo) << k.mod;
        // The tax-reform model is the one the caller set, taken before the recomputation.
        EXPECT_EQ(w.ModelosDFe, dfe::TModelosDFe::mdfCTe);
        // With <ide> right behind it, this matches the version of infCte and not the one some
        // roots carry.
        EXPECT_TRUE(xml.contains("versao=\"4.00\"><ide>"));
    }
    TCTe os;
    teste::PreencherCTeOS(os);
    TCTeXmlWriter w(os);
    // Set by hand, since the tax-reform model follows this field and not the model number in the
    // document.
    w.ModeloDF = TModeloCTe::moCTeOS;
    Escrever(w);
    EXPECT_EQ(w.ModelosDFe, dfe::TModelosDFe::mdfCTeOS);
}

// The text of the version and the layout are separate matters: 3.5 is printed unchanged while the
// groups follow the 2.00 rules.
TEST_F(QuadroCTe, AnUnknownVersionIsWrittenAsGivenAndBehavesAs200) {
    TCTe c;
    teste::PreencherCTe(c);
    c.infCTe().versao = 3.5;
    TCTeXmlWriter w(c);
    const QString xml = Escrever(w);
    EXPECT_EQ(w.VersaoDF, TVersaoCTe::ve200);
    EXPECT_TRUE(xml.contains("versao=\"3.50\"><ide>"));
    EXPECT_TRUE(xml.contains("<forPag>0</forPag>"));
    // No UTC offset here, unlike the version 4.00 output for the same sample date.
    EXPECT_TRUE(xml.contains("<dhEmi>2026-03-02T10:30:00</dhEmi>"));
    EXPECT_TRUE(xml.contains("<toma03>") || xml.contains("<toma4>"));
    EXPECT_FALSE(xml.contains("<indIEToma>"));
}

// For the four document kinds, checks the wrapper's name and namespace at the start, and at the
// end that the protocol follows the closed document inside the wrapper.
TEST_F(QuadroCTe, AuthorisedDocumentsAreWrapped) {
    struct Caso {
        void (*preencher)(TCTe&);
        const char* abre;
        const char* fecha;
        const char* proc;
    };
    const Caso casos[] = {
        {teste::PreencherCTe,
         "<cteProc xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"4.00\"><CTe "
         "xmlns=\"http://www.portalfiscal.inf.br/cte\"><infCte ",
         "</CTe><protCTe versao=\"4.00\">", "cteProc"},
        {teste::PreencherCTeOS,
         "<cteOSProc xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"4.00\"><CTeOS "
         "xmlns=\"http://www.portalfiscal.inf.br/cte\" "
         "versao=\"4.00\"><infCte ",
         "</CTeOS><protCTe versao=\"4.00\">", "cteOSProc"},
        {teste::PreencherGTVe,
         "<GTVeProc xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"4.00\"><GTVe "
         "xmlns=\"http://www.portalfiscal.inf.br/cte\" "
         "versao=\"4.00\"><infCte ",
         "</GTVe><protCTe versao=\"4.00\">", "GTVeProc"},
        {teste::PreencherCTeSimp,
         "<cteSimpProc xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"4.00\"><CTeSimp "
         "xmlns=\"http://www.portalfiscal.inf.br/cte\"><infCte ",
         "</CTeSimp><protCTe versao=\"4.00\">", "cteSimpProc"},
    };
    for (const Caso& k : casos) {
        TCTe c;
        k.preencher(c);
        // An issuer in Amazonas: the receipt time carries that state's offset.
        c.ide().cUF = 13;
        // Code 13 above makes the expected receipt time end in -04:00, where the sample's usual
        // state 35 would give -03:00.
        teste::Protocolar(c, dfe::TFxTipoAmbiente::taHomologacao, "SVRS-1",
                          "13260311222333000181570010000012341123456780", "113260000012345", "AbCd",
                          "0100");
        TCTeXmlWriter w(c);
        const QString xml = Escrever(w);
        EXPECT_TRUE(xml.startsWith(QString::fromUtf8(k.abre))) << xml.left(160).toStdString();
        // Trimmed so that white space after the last tag does not matter; the comparison is
        // otherwise exact up to the end of the text.
        EXPECT_TRUE(xml.trimmed().endsWith(
            QString::fromUtf8(k.fecha) +
            "<infProt><tpAmb>2</tpAmb><verAplic>SVRS-1</verAplic><chCTe>"
            "13260311222333000181570010000012341123456780</chCTe><dhRecbto>"
            "2026-03-02T10:31:05-04:00</dhRecbto><nProt>113260000012345</nProt><digVal>AbCd"
            "</digVal><cStat>100</cStat><xMotivo>Autorizado o uso do CT-e</xMotivo></infProt>"
            "</protCTe></" +
            k.proc + ">"))
            << xml.right(400).toStdString();
    }
    // The counterpart: without a protocol number neither the wrapper nor the protocol element may
    // appear.
    TCTe c;
    teste::PreencherCTe(c);
    TCTeXmlWriter w(c);
    const QString xml = Escrever(w);
    EXPECT_FALSE(xml.contains("cteProc"));
    EXPECT_FALSE(xml.contains("protCTe"));
}

// Accepted sizes run from 38 to 988 characters. Both limits are tested from inside and outside,
// and the text is written in full even when its size raises an alert.
TEST_F(QuadroCTe, QrCodeSupplementAndItsSize) {
    struct Caso {
        int tamanho;
        const char* alerta;
    };
    const Caso casos[] = {{37, "Tamanho menor que o mínimo permitido"},
                          {38, nullptr},
                          {988, nullptr},
                          {989, "Tamanho maior que o máximo permitido"}};
    for (const Caso& k : casos) {
        TCTe c;
        teste::PreencherCTe(c);
        // The fixed ending has 8 characters, so the total is exactly tamanho: for 37, 29 times x
        // plus 8. Its & and < would have to be escaped in plain text, which shows that the CDATA
        // section keeps them as they are.
        c.infCTeSupl().qrCodCTe = QString(k.tamanho - 8, 'x') + "&tp=1<2>";
        TCTeXmlWriter w(c);
        w.Opcoes().FormatoAlerta = "%ID%|%TAG%|%DESCRICAO%|%MSG%";
        const QString xml = Escrever(w);
        EXPECT_TRUE(xml.contains("</infCte><infCTeSupl><qrCodCTe><![CDATA[" +
                                 c.infCTeSupl().qrCodCTe + "]]></qrCodCTe></infCTeSupl></CTe>"))
            << k.tamanho;
        bool achou = false;
        for (const QString& a : w.ListaDeAlertas())
            achou = achou || a.startsWith("ZX02|qrCodCTe|Texto com o QR-Code impresso no DACTE|");
        // Holds in both directions: sizes outside the limits raise an alert for this tag, sizes
        // inside raise none.
        EXPECT_EQ(achou, k.alerta != nullptr) << k.tamanho;
        if (k.alerta) {
            bool mensagem = false;
            for (const QString& a : w.ListaDeAlertas())
                mensagem = mensagem || a.contains(QString::fromUtf8(k.alerta));
            EXPECT_TRUE(mensagem) << k.tamanho;
        }
    }
}

// Crosses the signature option with signed and unsigned models, and checks that the model's URI
// changes only when the slot is written.
TEST_F(QuadroCTe, SignatureSlotRules) {
    struct Caso {
        A opcao;
        bool assinada;
        bool escreve;
    };
    const Caso casos[] = {
        {A::taSempre, false, true},
        {A::taSempre, true, true},
        {A::taNunca, true, false},
        {A::taSomenteSeAssinada, false, false},
        {A::taSomenteSeAssinada, true, true},
        {A::taSomenteParaNaoAssinada, false, true},
        {A::taSomenteParaNaoAssinada, true, false},
    };
    for (const Caso& k : casos) {
        TCTe c;
        teste::PreencherCTe(c);
        // Filling these three values is what makes the model count as signed; left empty, it
        // counts as unsigned.
        if (k.assinada) {
            c.signature().DigestValue = "ZGlnZXN0";
            c.signature().SignatureValue = "YXNzaW5hdHVyYQ==";
            c.signature().X509Certificate = "Y2VydA==";
        }
        TCTeXmlWriter w(c);
        w.Opcoes().GerarTagAssinatura = k.opcao;
        const QString xml = Escrever(w);
        EXPECT_EQ(xml.contains("</infCte><Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\">"),
                  k.escreve)
            << static_cast<int>(k.opcao) << k.assinada;
        // A fresh model has no URI, so an empty one after the run shows that the writer left the
        // signature alone.
        EXPECT_EQ(c.signature().URI.isEmpty(), !k.escreve);
        if (k.escreve) {
            EXPECT_EQ(c.signature().URI, "#CTe35260311222333000181570010000012341123456782");
            EXPECT_TRUE(xml.contains(
                "<Reference URI=\"#CTe35260311222333000181570010000012341123456782\">"));
            // A slot written for an unsigned model has its elements in place but empty.
            EXPECT_TRUE(xml.contains(k.assinada ? "<DigestValue>ZGlnZXN0</DigestValue>"
                                                : "<DigestValue></DigestValue>"));
        }
    }
}

// Each row gives an option, the issuer's two regime fields, the three switches expected and
// whether the obsolete-option notice is due.
TEST_F(QuadroCTe, TaxReformSwitches) {
    struct Caso {
        G opcao;
        TCRT crt;
        dfe::TtpRegimeIBSCBS regime;
        bool ibscbs, ibsSN, cbsSN, obsoleta;
    };
    using R = dfe::TtpRegimeIBSCBS;
    // The first three options ignore the regime, so one row each is enough. The fggPelasRegrasNT
    // rows vary one regime field at a time: crtRegimeNormal turns on IBSCBS alone with trNenhum,
    // all three for the CRT1 pending regime, and drops IBS again for the CRT2 one.
    const Caso casos[] = {
        {G::fggNunca, TCRT::crtRegimeNormal, R::trNenhum, false, false, false, true},
        {G::fggSempre, TCRT::crtRegimeNormal, R::trNenhum, true, true, true, true},
        {G::fggSomentegIBSCBS, TCRT::crtSimplesNacional, R::trNenhum, true, false, false, false},
        {G::fggPelasRegrasNT, TCRT::crtSimplesNacional, R::trNenhum, false, true, true, false},
        {G::fggPelasRegrasNT, TCRT::crtSimplesExcessoReceita, R::trNenhum, true, false, true,
         false},
        {G::fggPelasRegrasNT, TCRT::crtRegimeNormal, R::trNenhum, true, false, false, false},
        {G::fggPelasRegrasNT, TCRT::crtRegimeNormal, R::trNormalPendenteCRT1SemRegimeRegular, true,
         true, true, false},
        {G::fggPelasRegrasNT, TCRT::crtRegimeNormal, R::trNormalPendenteCRT2SemRegimeRegular, true,
         false, true, false},
        {G::fggPelasRegrasNT, TCRT::crtSimplesNacional, R::trSNRegimeRegular, true, false, false,
         false},
    };
    const QString linha = QStringLiteral(
        "GerargIBSCBSEgTribSN: os valores fggNunca e fggSempre estão obsoletos. Use "
        "fggPelasRegrasNT ou fggSomentegIBSCBS");
    for (const Caso& k : casos) {
        TCTe c;
        teste::PreencherCTe(c);
        c.Emit().CRT = k.crt;
        c.Emit().tpRegimeIBSCBS = k.regime;
        TCTeXmlWriter w(c);
        w.Opcoes().GerargIBSCBSEgTribSN = k.opcao;
        Escrever(w);
        // The row number for failure messages. The subtraction works only because k is a reference
        // into casos; with a copy the pointers would belong to different objects.
        const int i = static_cast<int>(&k - casos);
        EXPECT_EQ(w.GerargIBSCBS, k.ibscbs) << i;
        EXPECT_EQ(w.GerargIBSSN, k.ibsSN) << i;
        EXPECT_EQ(w.GerargCBSSN, k.cbsSN) << i;
        EXPECT_EQ(w.NrOcorrgIBSTot, 1);
        EXPECT_EQ(w.NrOcorrgCBSTot, 1);
        EXPECT_EQ(w.ListaDeAlertas().contains(linha), k.obsoleta) << i;
        if (k.obsoleta) {
            // First in the list because it is added right after the clearing, before the key and
            // the groups can raise anything.
            EXPECT_EQ(w.ListaDeAlertas().first(), linha);
        }
        // A second run does not repeat it.
        Escrever(w);
        // Counted rather than searched for, since a list that was not cleared would hold the line
        // twice.
        EXPECT_EQ(w.ListaDeAlertas().count(linha), k.obsoleta ? 1 : 0);
    }
}

// The clock time stays at 10:30 for every state; only the offset behind it changes, so the value
// is labelled and not converted.
TEST_F(QuadroCTe, DateTimesCarryTheStatesOffset) {
    struct Caso {
        int cUF;
        const char* offset;
    };
    // The national environment codes 90 and 91 count as the Federal District.
    for (const Caso& k : {Caso{35, "-03:00"}, Caso{13, "-04:00"}, Caso{12, "-05:00"},
                          Caso{90, "-03:00"}, Caso{91, "-03:00"}}) {
        TCTe c;
        teste::PreencherCTe(c);
        c.ide().cUF = k.cUF;
        TCTeXmlWriter w(c);
        EXPECT_TRUE(Escrever(w).contains(
            QStringLiteral("<dhEmi>2026-03-02T10:30:00%1</dhEmi>").arg(QLatin1String(k.offset))))
            << k.cUF;
    }
}

// The name is built from the Id the model holds at the moment of the call, so it needs no run, but
// a run changes it by replacing the Id.
TEST_F(QuadroCTe, FileName) {
    TCTe c;
    TCTeXmlWriter w(c);
    // With no Id only the suffix is left.
    EXPECT_EQ(w.ObterNomeArquivo(), "-cte.xml");
    teste::PreencherCTe(c);
    Escrever(w);
    EXPECT_EQ(w.ObterNomeArquivo(), "35260311222333000181570010000012341123456782-cte.xml");
    // An Id that did not come from a run cannot lead the name out of its folder.
    c.infCTe().Id = "CTe35/../../etc/passwd";
    // The slashes, dots and small letters are dropped, leaving the two digits.
    EXPECT_EQ(w.ObterNomeArquivo(), "35-cte.xml");
}

}  // namespace
}  // namespace transport::cte
