#include <gtest/gtest.h>

#include <stdexcept>

#include "dfe/xml/core/mensagens_xml.h"
#include "dfe/xml/core/xml_document.h"

namespace dfe::mensagens {
namespace {

// An answer is read only when it has a root element; what has none fails without calling the
// reader, and a reader that raises fails the reading.
TEST(LerResposta, OnlyATextWithARootIsRead) {
    struct Caso {
        const char* texto;
        bool lido;
        const char* raiz;
    };
    const Caso casos[] = {
        {"", false, ""},
        {"   ", false, ""},
        {"<?xml version=\"1.0\" encoding=\"UTF-8\"?>", false, ""},
        {"<!-- so um comentario -->", false, ""},
        {"<retConsSitCTe", false, ""},
        {"<retConsSitCTe versao=\"4.00\"><cStat>100</cStat></retConsSitCTe>", true,
         "retConsSitCTe"},
        {"<?xml version=\"1.0\"?><a:b xmlns:a=\"urn:x\"/>", true, "b"},
    };
    for (const Caso& c : casos) {
        QString lida;
        int chamadas = 0;
        const bool ok = LerResposta(QString::fromUtf8(c.texto), [&](const TFxXmlNode& raiz) {
            ++chamadas;
            lida = raiz.LocalName();
        });
        EXPECT_EQ(ok, c.lido) << c.texto;
        EXPECT_EQ(chamadas, c.lido ? 1 : 0) << c.texto;
        EXPECT_EQ(lida, QString::fromUtf8(c.raiz)) << c.texto;
    }
    EXPECT_FALSE(LerResposta(QStringLiteral("<a/>"),
                             [](const TFxXmlNode&) { throw std::runtime_error("falha"); }));
}

}  // namespace
}  // namespace dfe::mensagens
