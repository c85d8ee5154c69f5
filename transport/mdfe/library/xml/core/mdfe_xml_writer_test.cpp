/*
 * Checks the MDF-e writer from the outside: the access key, the root element and envelope, the
 * signature, the QR code, decimals, alerts, validation-only runs and the file name. A test edits
 * the fixture's model, calls Gerar(), then inspects the returned text, the alert list and the
 * fields the run wrote back into the model. The writer refers to that same model, so an edit takes
 * effect at the next Gerar() without building a new writer. Changes also carry over between runs
 * of one test, which is why the table-driven loops set their inputs again in each case, while
 * every test starts from a freshly filled manifest.
 */
#include "transport/mdfe/library/xml/core/mdfe_xml_writer.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <functional>

#include "dfe/util/core/dfe_util.h"
#include "transport/mdfe/library/xml/core/testing/mdfe_escrita_teste.h"
#include "transport/mdfe/library/xml/core/testing/mdfe_xml_exemplo.h"

namespace transport::mdfe {
namespace {

// The modulo-11 digit of the first 43 characters, worked out here on its own.
int DigitoModulo11(const QString& chave43) {
    int soma = 0;
    int peso = 2;
    for (qsizetype i = chave43.size() - 1; i >= 0; --i) {
        // The value is the character code minus that of '0', so a letter of an alphanumeric CNPJ
        // counts too: 'A' is 65 - 48 = 17.
        soma += (chave43[i].toLatin1() - '0') * peso;
        // Weights run 2 to 9 from the right and then start again at 2.
        peso = peso == 9 ? 2 : peso + 1;
    }
    const int resto = soma % 11;
    // Remainders 0 and 1 would give 11 and 10, which do not fit one digit, so both become 0. For
    // the first key of the table below the sum is 447, the remainder 7 and the digit 4.
    return resto < 2 ? 0 : 11 - resto;
}

class EscritorMDFe : public teste::EscritaManifesto {
protected:
    bool TemAlerta(const QString& trecho) const {
        for (const QString& a : escritor_.ListaDeAlertas())
            if (a.contains(trecho))
                return true;
        return false;
    }
};

TEST_F(EscritorMDFe, ADrawnCodeIsKeptSoASecondRunGivesTheSameKey) {
    // Zero asks the writer to draw a code; the fixture's own 123 would be kept.
    mdfe_.Ide().cMDF = 0;
    Gerar();
    const int codigo = mdfe_.Ide().cMDF;
    const QString id = mdfe_.infMDFe().Id;
    EXPECT_NE(codigo, 0);
    // The drawn code must differ from the manifest number and pass the shared code check for 8
    // digits.
    EXPECT_NE(codigo, mdfe_.Ide().nMDF);
    EXPECT_TRUE(dfe::util::ValidarCodigoDFe(codigo, mdfe_.Ide().nMDF, 8));
    // "MDFe" plus 44 key characters. This is an ASSERT because the slice below relies on the
    // length.
    ASSERT_EQ(id.size(), 48);
    // The code starts at 39: 4 for the prefix, then 2 + 4 + 14 + 2 + 3 + 9 + 1 = 35 key characters
    // before it.
    EXPECT_EQ(id.mid(39, 8).toInt(), codigo);

    // The model now holds a non-zero code, so this run reuses it. If the first run had not written
    // it back, a new code would change the key.
    const QString segunda = Gerar();
    EXPECT_EQ(mdfe_.infMDFe().Id, id);
    EXPECT_EQ(mdfe_.Ide().cMDF, codigo);
    EXPECT_TRUE(segunda.contains(QStringLiteral("<infMDFe Id=\"") + id + QStringLiteral("\"")));
}

TEST_F(EscritorMDFe, TheKeyCarriesTheGivenCodeAndItsCheckDigit) {
    struct Caso {
        const char* documento;
        int codigo;
        const char* esperado43;
    };
    const Caso casos[] = {
        // cUF YYMM CNPJ model series number tpEmis code
        {"11222333000181", 123, "3526031122233300018158001000004567100000123"},
        // An excluded code given by the caller is kept: only 0 draws one.
        {"11222333000181", 12345678, "3526031122233300018158001000004567112345678"},
        // The alphanumeric CNPJ keeps its letters.
        {"12ABC34501DE35", 123, "35260312ABC34501DE3558001000004567100000123"},
        // A CPF is left-padded to 14.
        {"12345678909", 7, "3526030001234567890958001000004567100000007"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.documento);
        mdfe_.Emit().CNPJCPF = QString::fromLatin1(c.documento);
        mdfe_.Ide().cMDF = c.codigo;
        const QString xml = Gerar();
        // Drops the "MDFe" prefix, leaving the bare key.
        const QString chave = mdfe_.infMDFe().Id.mid(4);
        ASSERT_EQ(chave.size(), 44);
        EXPECT_EQ(mdfe_.infMDFe().Id.left(4), QStringLiteral("MDFe"));
        EXPECT_EQ(chave.left(43), QString::fromLatin1(c.esperado43));
        // The code takes 8 places with leading zeros: 123 becomes 00000123, both here and in cMDF.
        EXPECT_EQ(chave.mid(35, 8), QStringLiteral("%1").arg(c.codigo, 8, 10, QLatin1Char('0')));
        EXPECT_EQ(QString(chave[43]).toInt(), DigitoModulo11(chave.left(43)));
        // The digit is written back to the model as well as placed in the key.
        EXPECT_EQ(mdfe_.Ide().cDV, DigitoModulo11(chave.left(43)));
        EXPECT_EQ(mdfe_.Ide().cMDF, c.codigo);
        EXPECT_TRUE(
            xml.contains(QStringLiteral("<cMDF>%1</cMDF>").arg(c.codigo, 8, 10, QLatin1Char('0'))));
        EXPECT_EQ(escritor_.ObterNomeArquivo(), chave + QStringLiteral("-MDFe.xml"));
    }
}

TEST_F(EscritorMDFe, TheRootIsMDFeOrMdfeProcWithTheProtocol) {
    QString xml = Gerar();
    EXPECT_TRUE(xml.startsWith(
        QStringLiteral("<MDFe xmlns=\"http://www.portalfiscal.inf.br/mdfe\"><infMDFe Id=\"MDFe")));
    EXPECT_TRUE(xml.contains(QStringLiteral("\" versao=\"3.00\"><ide>")));
    // The fixture sets no QR code text, signature or protocol, so none of these groups may appear.
    EXPECT_FALSE(xml.contains(QStringLiteral("infMDFeSupl")));
    EXPECT_FALSE(xml.contains(QStringLiteral("Signature")));
    EXPECT_FALSE(xml.contains(QStringLiteral("protMDFe")));

    // Amazonas: the receipt carries the state's offset.
    mdfe_.Ide().cUF = 13;
    // Filling the protocol is what turns the root into mdfeProc; no option is involved.
    dfe::TProcDFe& p = mdfe_.procMDFe();
    p.tpAmb = dfe::TFxTipoAmbiente::taHomologacao;
    p.verAplic = QStringLiteral("AM_1.0");
    // Written to chMDFe as given.
    p.chDFe = QStringLiteral("13260311222333000181580010000045671000001230");
    p.dhRecbto = QDateTime(QDate(2026, 3, 2), QTime(11, 0, 5));
    p.nProt = QStringLiteral("913260000012345");
    p.digVal = QStringLiteral("abc=");
    p.cStat = QStringLiteral("100");
    p.xMotivo = QStringLiteral("Autorizado o uso do MDF-e");
    xml = Gerar();
    EXPECT_TRUE(xml.startsWith(
        QStringLiteral("<mdfeProc xmlns=\"http://www.portalfiscal.inf.br/mdfe\" versao=\"3.00\">"
                       "<MDFe xmlns=\"http://www.portalfiscal.inf.br/mdfe\"><infMDFe Id=\"MDFe13")))
        << xml.toStdString();
    EXPECT_TRUE(xml.endsWith(QStringLiteral(
        "</MDFe><protMDFe versao=\"3.00\"><infProt><tpAmb>2</tpAmb><verAplic>AM_1.0</verAplic>"
        "<chMDFe>13260311222333000181580010000045671000001230</chMDFe>"
        "<dhRecbto>2026-03-02T11:00:05-04:00</dhRecbto><nProt>913260000012345</nProt>"
        "<digVal>abc=</digVal><cStat>100</cStat>"
        "<xMotivo>Autorizado o uso do MDF-e</xMotivo></infProt></protMDFe></mdfeProc>")))
        << xml.toStdString();
    // Only the offset follows the state: the clock time stays 10:30 as in the fixture.
    EXPECT_TRUE(xml.contains(QStringLiteral("<dhEmi>2026-03-02T10:30:00-04:00</dhEmi>")));
}

// "Signed" needs all three values: with two, taSomenteSeAssinada writes nothing. For
// taSomenteParaNaoAssinada the digest alone is already enough to withhold the group.
TEST_F(EscritorMDFe, TheSignatureRuleDecidesWhetherASignatureIsWritten) {
    struct Caso {
        TFxTagAssinatura regra;
        int valores;  // how many of digest, signature value, certificate are set
        bool escreve;
    };
    const Caso casos[] = {
        {TFxTagAssinatura::taNunca, 3, false},
        {TFxTagAssinatura::taSempre, 0, true},
        {TFxTagAssinatura::taSempre, 3, true},
        {TFxTagAssinatura::taSomenteSeAssinada, 3, true},
        {TFxTagAssinatura::taSomenteSeAssinada, 2, false},
        {TFxTagAssinatura::taSomenteSeAssinada, 0, false},
        {TFxTagAssinatura::taSomenteParaNaoAssinada, 0, true},
        {TFxTagAssinatura::taSomenteParaNaoAssinada, 1, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(static_cast<int>(c.regra) * 10 + c.valores);
        dfe::TSignature& s = mdfe_.signature();
        // A run that writes the group leaves its URI in the model; without this reset the
        // empty-URI check of a later case would fail.
        s = dfe::TSignature();
        // Values are added cumulatively, so 2 means digest and signature value without
        // certificate.
        s.DigestValue = c.valores > 0 ? QStringLiteral("ZGlnZXN0") : QString();
        s.SignatureValue = c.valores > 1 ? QStringLiteral("YXNzaW5hdHVyYQ==") : QString();
        s.X509Certificate = c.valores > 2 ? QStringLiteral("Y2VydGlmaWNhZG8=") : QString();
        escritor_.Opcoes().GerarTagAssinatura = c.regra;
        const QString xml = Gerar();
        EXPECT_EQ(xml.contains(QStringLiteral("<Signature xmlns=\"http://www.w3.org/2000/09/"
                                              "xmldsig#\">")),
                  c.escreve);
        if (c.escreve) {
            // The reference points at the Id worked out in the same run.
            EXPECT_EQ(s.URI, QStringLiteral("#") + mdfe_.infMDFe().Id);
            EXPECT_TRUE(xml.contains(QStringLiteral("URI=\"#") + mdfe_.infMDFe().Id));
            EXPECT_TRUE(xml.endsWith(QStringLiteral("</Signature></MDFe>")))
                << xml.right(300).toStdString();
        } else {
            EXPECT_TRUE(s.URI.isEmpty());
        }
    }
}

TEST_F(EscritorMDFe, TheQrCodeTextGoesUnescapedInACdataSectionOnlyWhenSet) {
    const QString qr = QStringLiteral(
        "https://dfe-portal.svrs.rs.gov.br/mdfe/qrCode?chMDFe=352603112223330001815800100000456710"
        "00001230&tpAmb=2");
    mdfe_.infMDFeSupl().qrCodMDFe = qr;
    // All three values are set so that the default rule writes the signature, which lets the check
    // below fix the order infMDFe, infMDFeSupl, Signature.
    mdfe_.signature().DigestValue = QStringLiteral("ZA==");
    mdfe_.signature().SignatureValue = QStringLiteral("cw==");
    mdfe_.signature().X509Certificate = QStringLiteral("Yw==");
    const QString xml = Gerar();
    // The ampersand before tpAmb must come out raw, not as an entity.
    EXPECT_TRUE(xml.contains(QStringLiteral("</infMDFe><infMDFeSupl><qrCodMDFe><![CDATA[") + qr +
                             QStringLiteral("]]></qrCodMDFe></infMDFeSupl><Signature")))
        << xml.toStdString();
    EXPECT_TRUE(escritor_.ListaDeAlertas().isEmpty())
        << escritor_.ListaDeAlertas().join('\n').toStdString();

    mdfe_.infMDFeSupl().qrCodMDFe.clear();
    EXPECT_FALSE(Gerar().contains(QStringLiteral("infMDFeSupl")));
}

TEST_F(EscritorMDFe, DecimalsKeepTwoPlacesUnlessSuppressed) {
    // One payment serves all cases; only its contract value changes.
    TinfPagCollectionItem& pag = mdfe_.rodo().infANTT().infPag().New();
    pag.CNPJCPF = QStringLiteral("11222333000181");
    pag.infBanc().PIX = QStringLiteral("pagamentos@teste.com.br");
    struct Caso {
        qint64 bruto;  // four places
        bool suprimir;
        const char* texto;
    };
    // Raw values count ten-thousandths: 12345000 is 1234.50, and 40 is 0.0040, still written as
    // 0.00. Suppression drops the decimals only when both are zero, so 1234.50 keeps them.
    const Caso casos[] = {
        {12345000, false, "<vContrato>1234.50</vContrato>"},
        {12340000, false, "<vContrato>1234.00</vContrato>"},
        {12340000, true, "<vContrato>1234</vContrato>"},
        {12345000, true, "<vContrato>1234.50</vContrato>"},
        {40, false, "<vContrato>0.00</vContrato>"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        pag.vContrato = Currency::FromRaw(c.bruto);
        escritor_.Opcoes().SuprimirDecimais = c.suprimir;
        EXPECT_TRUE(Gerar().contains(QString::fromLatin1(c.texto)));
    }
}

TEST_F(EscritorMDFe, ARequiredEmptyTextIsWrittenEmptyAndAnOptionalOneIsLeftOut) {
    mdfe_.Emit().xNome.clear();
    mdfe_.Emit().xFant.clear();
    const QString xml = Gerar();
    EXPECT_TRUE(xml.contains(QStringLiteral("<xNome></xNome>")));
    EXPECT_FALSE(xml.contains(QStringLiteral("xFant")));
    // Exactly one alert also proves that the empty xFant raised none. The ASSERT stops the test
    // before first() is called on an empty list.
    ASSERT_EQ(escritor_.ListaDeAlertas().size(), 1)
        << escritor_.ListaDeAlertas().join('\n').toStdString();
    EXPECT_EQ(escritor_.ListaDeAlertas().first(),
              QStringLiteral("TAG:%TAGNIVEL% ID:#22/xNome(Razão social ou Nome) - Nenhum valor "
                             "informado."));

    // Only the problems of the current run are listed.
    mdfe_.Emit().xNome = QStringLiteral("TRANSPORTES TESTE LTDA");
    Gerar();
    EXPECT_TRUE(escritor_.ListaDeAlertas().isEmpty());
}

TEST_F(EscritorMDFe, OnlyValidatingChecksEverythingAndWritesNoLeafElement) {
    mdfe_.Emit().xNome.clear();
    // Group elements are still built as empty shells, while leaves such as cUF are checked but not
    // added.
    escritor_.Opcoes().SomenteValidar = true;
    const QString xml = Gerar();
    EXPECT_TRUE(xml.contains(QStringLiteral(
        "<ide><infMunCarrega></infMunCarrega></ide><emit><enderEmit></enderEmit></emit>")))
        << xml.toStdString();
    EXPECT_FALSE(xml.contains(QStringLiteral("<cUF>")));
    ASSERT_EQ(escritor_.ListaDeAlertas().size(), 1);
    // The missing name is reported just as in a writing run.
    EXPECT_TRUE(escritor_.ListaDeAlertas().first().contains(QStringLiteral("ID:#22/xNome")));
    // The key is still worked out and written back.
    EXPECT_EQ(mdfe_.infMDFe().Id.size(), 48);
}

TEST_F(EscritorMDFe, TheFileNameIsTheKeyOfTheIdAndMDFeXml) {
    // The Id is set by hand to show that the name needs no prior run.
    mdfe_.infMDFe().Id = QStringLiteral("MDFe35260311222333000181580010000045671000001230");
    EXPECT_EQ(escritor_.ObterNomeArquivo(),
              QStringLiteral("35260311222333000181580010000045671000001230-MDFe.xml"));
    Gerar();
    // The run replaces the Id with the key it works out, and the name follows it.
    EXPECT_EQ(escritor_.ObterNomeArquivo(),
              mdfe_.infMDFe().Id.mid(4) + QStringLiteral("-MDFe.xml"));
    // The suffix "-MDFe.xml" has 9 characters.
    EXPECT_EQ(escritor_.ObterNomeArquivo().size(), 44 + 9);
}

}  // namespace
}  // namespace transport::mdfe
