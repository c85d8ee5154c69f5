/*
 * Checks the anchor removal at three levels: on bare text, through schema validation by the
 * facade, and on the copying function itself. The files are written to temporary folders that
 * vanish with the test, and the copy must leave them as they were.
 */
#include "dfe/security/core/esquema_sem_ancoras.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "dfe/security/core/dfe_ssl.h"

namespace dfe {
namespace {

// Creates the missing folders first, as QFile does not. A failed ASSERT leaves just this helper,
// so the calling test goes on.
void Escrever(const QString& arquivo, const QByteArray& texto) {
    QDir().mkpath(QFileInfo(arquivo).absolutePath());
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(texto);
}

// The cases cover both anchors dropped, a caret inside a character class, an escaped dollar sign,
// and anchors in documentation text outside any pattern value.
TEST(EsquemaSemAncoras, PatternValuesLoseTheirAnchorsOnly) {
    const struct {
        QString entrada, saida;
        bool alterado;
    } casos[] = {
        {R"(<xs:pattern value="^0{0,4}\d{1,5}$"/>)", R"(<xs:pattern value="0{0,4}\d{1,5}"/>)",
         true},
        {R"(<pattern value='[^a]+'/>)", R"(<pattern value='[^a]+'/>)", false},
        {R"(<xs:pattern value="[0-9]\$"/>)", R"(<xs:pattern value="[0-9]\$"/>)", false},
        {R"(<xs:pattern value="[0-9]{14}"/><xs:documentation>^x$</xs:documentation>)",
         R"(<xs:pattern value="[0-9]{14}"/><xs:documentation>^x$</xs:documentation>)", false},
    };
    for (const auto& caso : casos) {
        // Starts with the opposite of the expected answer, so a call that never sets the flag
        // fails the test.
        bool alterado = !caso.alterado;
        EXPECT_EQ(PadroesSemAncoras(caso.entrada, &alterado), caso.saida);
        EXPECT_EQ(alterado, caso.alterado);
    }
}

// A schema whose series type, in an included file, carries the published anchored pattern.
TEST(EsquemaSemAncoras, AnchoredPatternsInIncludedFilesValidate) {
    QTemporaryDir dir;
    const QString principal = dir.filePath("xsd/serie.xsd");
    // The main schema has no pattern of its own, so the need for a copy can come only from the
    // included file.
    Escrever(principal,
             "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\">"
             "<xs:include schemaLocation=\"tipos.xsd\"/>"
             "<xs:element name=\"serie\" type=\"TSSerieDPS\"/></xs:schema>");
    Escrever(dir.filePath("xsd/tipos.xsd"),
             "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\">"
             "<xs:simpleType name=\"TSSerieDPS\"><xs:restriction base=\"xs:string\">"
             "<xs:maxLength value=\"5\"/><xs:pattern value=\"^0{0,4}\\d{1,5}$\"/>"
             "</xs:restriction></xs:simpleType></xs:schema>");
    // Keeps the bytes of the included file before validation, for the comparison at the end.
    const QByteArray tiposPublicados = [&] {
        QFile f(dir.filePath("xsd/tipos.xsd"));
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();

    TDFeSSL ssl;
    ssl.SetSSLXmlSignLib(TSSLXmlSignLib::xsLibXml2);
    // With the anchors gone, "00001" matches as four zeros and one digit, and "900" as no zero and
    // three digits.
    for (const char* valor : {"1", "00001", "900"}) {
        QString erro;
        ssl.Validar(QString("<serie>%1</serie>").arg(valor), principal, erro);
        EXPECT_TRUE(erro.isEmpty()) << valor << ": " << erro.toStdString();
    }
    QString erro;
    // "A1" fits the maximum length of 5, so the pattern is what refuses it; dropping the anchors
    // must not loosen the match.
    ssl.Validar("<serie>A1</serie>", principal, erro);
    EXPECT_FALSE(erro.isEmpty());
    EXPECT_TRUE(erro.contains("serie")) << erro.toStdString();

    // The published files stay as they were.
    QFile f(dir.filePath("xsd/tipos.xsd"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), tiposPublicados);

    // An include that leaves the schema's folder is not copied.
    QTemporaryDir destino;
    // Seen from its own folder, the include is "../xsd/tipos.xsd", outside the tree, so the copy
    // is refused although that file holds an anchored pattern.
    Escrever(dir.filePath("fora/a.xsd"),
             "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\">"
             "<xs:include schemaLocation=\"../xsd/tipos.xsd\"/></xs:schema>");
    QString copia;
    EXPECT_FALSE(CopiarEsquemaSemAncoras(dir.filePath("fora/a.xsd"), destino.path(), copia));
    EXPECT_TRUE(CopiarEsquemaSemAncoras(principal, destino.path(), copia));
    // Paths are kept relative to the schema's own folder, so "xsd" does not reappear below the
    // destination.
    EXPECT_EQ(copia, QDir(destino.path()).absoluteFilePath("serie.xsd"));
}

}  // namespace
}  // namespace dfe
