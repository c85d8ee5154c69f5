// Hostile inputs at the note list and the distribution reader: each is refused, named, before
// it costs time or memory (a note inside 10,000 nested elements, a DOCTYPE, a 50 MB name,
// invalid UTF-8 in a note, a docZip past its cap or of invalid Base64 or UTF-8, an answer of 50
// documents of 15 MB).

#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>
#include <functional>

#include "dfe/dfe/core/fx_dfe.h"
#include "dfe/nfe/core/fx_nfe.h"
#include "dfe/nfe/core/notas_fiscais.h"
#include "dfe/security/core/testing/nfe_exemplo.h"
#include "dfe/webservice/core/dist_dfe.h"
#include "dfe/xml/core/xml_document.h"
#include "platform/net/decompression.h"

namespace dfe::nfe {
namespace {

QString Recusa(const std::function<void()>& f) {
    try {
        f();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
    return QStringLiteral("(aceito)");
}

QString Carregar(const QString& xml) {
    TFxNFe nfe;
    return Recusa([&] { nfe.NotasFiscais().LoadFromString(xml); });
}

TEST(EntradaHostil, NoteInsideTenThousandNestedElements) {
    QString xml;
    for (int i = 0; i < 10000; ++i)
        xml += "<a>";
    xml += dfe::testing::NFeExemplo();
    for (int i = 0; i < 10000; ++i)
        xml += "</a>";
    const QString msg = Carregar(xml);
    EXPECT_TRUE(
        msg.startsWith("XML da NF-e recusado: Documento XML recusado: os elementos "
                       "aninhados passam da profundidade que a leitura admite (linha 1: "))
        << msg.toStdString();
    EXPECT_FALSE(msg.contains("tamanho")) << msg.toStdString();
}

TEST(EntradaHostil, DoctypeIsRefusedWithTheLayersMessage) {
    const QString msg = Carregar("<!DOCTYPE NFe [<!ENTITY e \"x\">]>" + dfe::testing::NFeExemplo());
    EXPECT_EQ(msg, "XML da NF-e recusado: " + QString::fromUtf8(kMensagemDTDRecusado));
}

// A 50 MB name or attribute is refused before the parse, naming the element (and the
// attribute), from a text, a file and a stream alike: the bytes before they are decoded.
TEST(EntradaHostil, FiftyMegabyteTextsAndAttributesAreRefusedNamingTheElement) {
    const QString longo(50 * 1024 * 1024, 'A');
    QString atributo = dfe::testing::NFeExemplo();
    atributo.insert(atributo.indexOf("<infNFe ") + 8, "x=\"" + longo + "\" ");
    const struct {
        const char* nome;
        QString xml;
        const char* recusa;
    } casos[] = {
        {"name",
         dfe::testing::NFeExemplo().replace("<xNome>EMPRESA TESTE LTDA</xNome>",
                                            "<xNome>" + longo + "</xNome>"),
         "Texto de <NFe/infNFe/emit/xNome> com 52428800 caracteres; o leiaute admite no máximo "
         "60"},
        {"attribute", atributo,
         "Atributo x de <NFe/infNFe> com 52428800 caracteres; o leiaute admite no máximo 5000"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const QString recusa = QString::fromUtf8(c.recusa);
        EXPECT_EQ(Carregar(c.xml), recusa);
        QTemporaryDir pasta;
        QFile f(pasta.filePath("nota.xml"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.xml.toUtf8());
        f.close();
        TFxNFe nfe;
        EXPECT_EQ(Recusa([&] { nfe.NotasFiscais().LoadFromFile(f.fileName()); }), recusa);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(Recusa([&] { nfe.NotasFiscais().LoadFromStream(f); }), recusa);
        EXPECT_EQ(nfe.NotasFiscais().Count(), 0);
    }
}

TEST(EntradaHostil, NameOverItsSchemaMaximumIsRefused) {
    const QString xml = dfe::testing::NFeExemplo().replace(
        "<xNome>EMPRESA TESTE LTDA</xNome>", "<xNome>" + QString(61, 'A') + "</xNome>");
    EXPECT_EQ(Carregar(xml),
              "Texto de <NFe/infNFe/emit/xNome> com 61 caracteres; o leiaute admite no máximo 60");
    // At the maximum it reads.
    TFxNFe nfe;
    EXPECT_TRUE(nfe.NotasFiscais().LoadFromString(dfe::testing::NFeExemplo().replace(
        "<xNome>EMPRESA TESTE LTDA</xNome>", "<xNome>" + QString(60, QChar(0xC7)) + "</xNome>")));
}

TEST(EntradaHostil, InvalidUtf8InANoteFileIsRefusedNamingTheElement) {
    QByteArray bytes = dfe::testing::NFeExemplo().toUtf8();
    bytes.replace("<xNome>EMPRESA TESTE LTDA</xNome>", "<xNome>EMPRESA \xC3\x28 LTDA</xNome>");
    QTemporaryDir dir;
    const QString arquivo = dir.filePath("nota.xml");
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    f.close();
    TFxNFe nfe;
    const QString msg = Recusa([&] { nfe.NotasFiscais().LoadFromFile(arquivo); });
    EXPECT_TRUE(msg.startsWith("Texto UTF-8 inválido no elemento <xNome> (byte "))
        << msg.toStdString();
    EXPECT_EQ(nfe.NotasFiscais().Count(), 0);
}

QString Resposta(const std::vector<QByteArray>& documentos) {
    QString lote;
    int nsu = 0;
    for (const QByteArray& d : documentos)
        lote += QStringLiteral("<docZip NSU=\"%1\" schema=\"resNFe_v1.01.xsd\">")
                    .arg(++nsu, 15, 10, QLatin1Char('0')) +
                QString::fromLatin1(platform::net::CompactarGZip(d).toBase64()) + "</docZip>";
    return "<retDistDFeInt xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"1.01\">"
           "<tpAmb>2</tpAmb><verAplic>1</verAplic><cStat>138</cStat><xMotivo>ok</xMotivo>"
           "<dhResp>2025-01-15T10:00:00-03:00</dhResp><ultNSU>000000000000050</ultNSU>"
           "<maxNSU>000000000000050</maxNSU><loteDistDFeInt>" +
           lote + "</loteDistDFeInt></retDistDFeInt>";
}

QByteArray Resumo(const QByteArray& nome, const QByteArray& recheio = QByteArray()) {
    return "<resNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"1.01\"><chNFe>"
           "35250111222333000181550010000000011123456780</chNFe><CNPJ>11222333000181</CNPJ>"
           "<xNome>" +
           nome + "</xNome>" + recheio + "</resNFe>";
}

// A document refused on its own (past the 16 MB cap, invalid Base64, invalid UTF-8) is kept
// as refused with its NSU and the reason; the documents around it are read and the answer's
// last NSU stands, so that the next query asks past it.
TEST(EntradaHostil, ADocZipRefusedOnItsOwnIsRecordedAndTheAnswerGoesOn) {
    const QByteArray mega = "<!--" + QByteArray(1024 * 1024, 'x') + "-->";
    QByteArray vinte;
    for (int i = 0; i < 20; ++i)
        vinte += mega;
    const QString base64Invalido = QStringLiteral(
        "<docZip NSU=\"000000000000002\" schema=\"resNFe_v1.01.xsd\">H4sI@@@@</docZip>");
    struct Caso {
        const char* nome;
        QString resposta;
        QString recusa;
    } casos[] = {
        {"20 MB", Resposta({Resumo("A", mega), Resumo("B", vinte), Resumo("C", mega)}),
         QStringLiteral("Falha ao descompactar o documento do NSU 000000000000002: O conteúdo "
                        "descompactado excede o limite de 16777216 bytes.")},
        {"Base64", Resposta({Resumo("A", mega), Resumo("C", mega)}),
         QStringLiteral("Conteúdo Base64 inválido no documento do NSU 000000000000002")},
        {"UTF-8", Resposta({Resumo("A", mega), Resumo("EMPRESA \xE9 B"), Resumo("C", mega)}),
         QStringLiteral("Documento do NSU 000000000000002 recusado: Texto UTF-8 inválido no "
                        "elemento <xNome> (byte 167 do arquivo)")},
    };
    // The Base64 case: the middle document replaced, the third renumbered.
    casos[1].resposta.replace("000000000000002", "000000000000003");
    casos[1].resposta.replace("<docZip NSU=\"000000000000003\"",
                              base64Invalido + "<docZip NSU=\"000000000000003\"");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TFxDFe componente;
        TRetDistDFeInt r(&componente, QStringLiteral("NFe"));
        r.XmlRetorno = c.resposta;
        ASSERT_TRUE(r.LerXml());
        ASSERT_EQ(r.docZip.Count(), 3);
        EXPECT_EQ(r.docZip[0].resDFe.xNome, "A");
        EXPECT_TRUE(r.docZip[0].Recusa.isEmpty());
        EXPECT_EQ(r.docZip[1].NSU, "000000000000002");
        EXPECT_EQ(r.docZip[1].Recusa, c.recusa);
        EXPECT_TRUE(r.docZip[1].XML.isEmpty());
        EXPECT_EQ(r.docZip[2].resDFe.xNome, "C");
        EXPECT_EQ(r.docZip[2].NSU, "000000000000003");
        EXPECT_TRUE(r.docZip[2].Recusa.isEmpty());
        EXPECT_EQ(r.ultNSU, "000000000000050");
        EXPECT_TRUE(r.Interrompida.isEmpty());
    }
}

TEST(EntradaHostil, FiftyDocZipsOfFifteenMegabytesPassTheAnswersTotal) {
    // 15 MB each, in comments of 1 MB (each document alone is under the 16 MB cap).
    QByteArray recheio;
    for (int i = 0; i < 15; ++i)
        recheio += "<!--" + QByteArray(1024 * 1024 - 7, 'x') + "-->";
    const QByteArray doc = Resumo("EMPRESA", recheio);
    ASSERT_LT(doc.size(), 16 * 1024 * 1024);
    TFxDFe componente;
    TRetDistDFeInt r(&componente, QStringLiteral("NFe"));
    r.XmlRetorno = Resposta(std::vector<QByteArray>(50, doc));
    // The answer stops before the fifth document, which would pass the total: the four read
    // stand, and the last NSU goes back to the fourth so that the next query brings the rest
    // instead of the same refused batch.
    ASSERT_TRUE(r.LerXml());
    EXPECT_EQ(r.docZip.Count(), 4);
    EXPECT_EQ(r.ultNSU, "000000000000004");
    EXPECT_EQ(r.Interrompida,
              "Resposta da distribuição interrompida no NSU 000000000000005: os documentos "
              "descompactados passariam de 64 MB; a próxima consulta continua do NSU "
              "000000000000004");
    // Four of them fit.
    TRetDistDFeInt quatro(&componente, QStringLiteral("NFe"));
    quatro.XmlRetorno = Resposta(std::vector<QByteArray>(4, doc));
    EXPECT_TRUE(quatro.LerXml());
    EXPECT_EQ(quatro.docZip.Count(), 4);
}

}  // namespace
}  // namespace dfe::nfe
