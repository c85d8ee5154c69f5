#include "dfe/xml/core/texto_recebido.h"

#include <gtest/gtest.h>
#include <libxml/tree.h>

#include <cstring>

#include "dfe/xml/core/xml_document.h"

namespace dfe {
namespace {

// A layout of two maxima; any other element admits 20 characters.
int Maximo(const char* elemento) {
    if (std::strcmp(elemento, "xNome") == 0)
        return 5;
    if (std::strcmp(elemento, "xObs") == 0)
        return 8;
    return 0;
}
constexpr int kGeral = 20;

// The check of the parsed tree, as the readers run it after the parse.
std::optional<QString> DaArvore(const QString& xml) {
    QString erro;
    xmlDocPtr doc = ParseXmlSeguro(xml.toUtf8(), erro);
    EXPECT_NE(doc, nullptr) << erro.toStdString();
    if (!doc)
        return QStringLiteral("(não lido)");
    auto r = ErroTamanho(xmlDocGetRootElement(doc), Maximo, kGeral);
    xmlFreeDoc(doc);
    return r;
}

// The pass over the text gives the tree's answer in the same words, from the UTF-16 text and
// from its UTF-8 bytes alike, before anything is parsed.
TEST(TextoRecebido, ThePassOverTheTextRefusesAsTheTreeCheckDoes) {
    struct Caso {
        const char* nome;
        QString xml;
        const char* recusa;  // null: the text fits
    };
    const Caso casos[] = {
        {"at the maximum", "<a><b><xNome>ABCDE</xNome></b></a>", nullptr},
        {"one past it", "<a><b><xNome>ABCDEF</xNome></b></a>",
         "Texto de <a/b/xNome> com 6 caracteres; o leiaute admite no máximo 5"},
        {"accented characters counted once", "<a><xNome>ÇÃÉÍÕ</xNome></a>", nullptr},
        {"a character outside the basic plane counted once",
         "<a><xNome>" + QString::fromUtf8("\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600") +
             "</xNome></a>",
         nullptr},
        {"a reference is one character", "<a><xNome>&amp;&lt;&#65;&#x42;&gt;</xNome></a>", nullptr},
        {"references past the maximum", "<a><xNome>&amp;&amp;&amp;&amp;&amp;&amp;</xNome></a>",
         "Texto de <a/xNome> com 6 caracteres; o leiaute admite no máximo 5"},
        {"the prefix is not part of the name",
         "<p:a xmlns:p=\"urn:x\"><p:xNome>ABCDEFG</p:xNome></p:a>",
         "Texto de <a/xNome> com 7 caracteres; o leiaute admite no máximo 5"},
        {"another element takes the general maximum", "<a><c>" + QString(21, 'x') + "</c></a>",
         "Texto de <a/c> com 21 caracteres; o leiaute admite no máximo 20"},
        {"a comment splits the text", "<a><xNome>ABC<!-- > --></xNome><xNome>DEF</xNome></a>",
         nullptr},
        {"a CDATA section is a text of its own", "<a><xObs>ABCD<![CDATA[<&>ABCDEFGHI]]></xObs></a>",
         "Texto de <a/xObs> com 12 caracteres; o leiaute admite no máximo 8"},
        {"a closed element leaves its parent's maximum",
         "<a><xNome><c/>ABCDE</xNome><c>" + QString(19, 'y') + "</c></a>", nullptr},
        {"a quoted '>' does not end the tag", "<a><xNome v=\"x>y\" w='/>'>ABCDEFGH</xNome></a>",
         "Texto de <a/xNome> com 8 caracteres; o leiaute admite no máximo 5"},
        {"the declaration and instructions are not text",
         "<?xml version=\"1.0\"?><a><?pi " + QString(50, 'z') + "?><xNome>AB</xNome></a>", nullptr},
        {"a signature's contents are left to its own maximum",
         "<a><Signature><X509Certificate>" + QString(5000, 'M') +
             "</X509Certificate></Signature><xNome>ABC</xNome></a>",
         nullptr},
        {"after the signature the layout's maxima again",
         "<a><Signature><X>1</X></Signature><d>" + QString(21, 'q') + "</d></a>",
         "Texto de <a/d> com 21 caracteres; o leiaute admite no máximo 20"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        const auto arvore = DaArvore(caso.xml);
        if (caso.recusa)
            EXPECT_EQ(arvore.value_or(QString()), QString::fromUtf8(caso.recusa));
        else
            EXPECT_FALSE(arvore.has_value()) << arvore->toStdString();
        EXPECT_EQ(ErroTamanhoNoTexto(QStringView(caso.xml), Maximo, kGeral), arvore);
        const QByteArray bytes = caso.xml.toUtf8();
        EXPECT_EQ(ErroTamanhoNoTexto(QByteArrayView(bytes), Maximo, kGeral), arvore);
    }
}

// What the pass cannot follow ends it without a refusal of its own: the parser refuses that.
// A signature's text beyond any certificate's size is refused, which the tree check leaves.
TEST(TextoRecebido, ThePassLeavesMalformedTextToTheParser) {
    for (const QString& xml :
         {QStringLiteral("<!DOCTYPE a [<!ENTITY e \"x\">]><a><xNome>ABCDEFGH</xNome></a>"),
          QStringLiteral("<a><xNome v=\"ABCDEFGH</xNome></a>"), QStringLiteral("<a><!-- ABCDEFGH"),
          QStringLiteral("< a>ABCDEFGHIJKLMNOPQRSTUVWXYZ</a>"),
          QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ<a/>")})
        EXPECT_FALSE(ErroTamanhoNoTexto(QStringView(xml), Maximo, kGeral).has_value())
            << xml.toStdString();
    QString fundo;
    for (int i = 0; i < 2000; ++i)
        fundo += "<a>";
    fundo += QString(100, 'x');
    EXPECT_FALSE(ErroTamanhoNoTexto(QStringView(fundo), Maximo, kGeral).has_value());

    const QString assinatura = "<a><Signature><X509Certificate>" +
                               QString(kMaiorTextoAssinatura + 1, 'M') +
                               "</X509Certificate></Signature></a>";
    EXPECT_EQ(ErroTamanhoNoTexto(QStringView(assinatura), Maximo, kGeral),
              QStringLiteral("Texto de <a/Signature/X509Certificate> com %1 caracteres; o leiaute "
                             "admite no máximo %2")
                  .arg(kMaiorTextoAssinatura + 1)
                  .arg(kMaiorTextoAssinatura));
}

}  // namespace
}  // namespace dfe
