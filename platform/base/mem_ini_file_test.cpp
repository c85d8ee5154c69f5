/*
 * Holds the in-memory INI reader to the answers of the file-based one, by asking both the same
 * questions about one awkward text. Fixed expectations stand beside the comparisons, so that a
 * mistake shared by both readers would still show. The remaining tests cover replacing and
 * clearing the content, and the loader's choice between text, file name and refusal.
 */
#include "platform/base/mem_ini_file.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "platform/base/ini_file.h"

namespace platform::base {
namespace {

// Almost every line is an edge case: a key before any section, blanks around a name and value, a
// key and a section repeated in another case, a hexadecimal number, a non-number, a line without
// "=", an empty section, text after the bracket and a second "=" in a value.
const char* const kTexto =
    "; comment\r\n"
    "orphan=before any section\r\n"
    "[Geral]\r\n"
    "  Nome = Sao Paulo  \r\n"
    "nome=second key of the same name\r\n"
    "Numero=0x10\r\n"
    "Ativo=1\r\n"
    "Errado=abc\r\n"
    "linha sem igual\r\n"
    "[geral]\r\n"
    "Extra=from the repeated block\r\n"
    "[Vazia]\r\n"
    "[Outra] trailing\r\n"
    "Chave=a=b\r\n";

// Every answer of the text in memory equals the answer of the same text read as a file.
TEST(MemIniFileTest, AnswersAsTheIniFileDoes) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString caminho = dir.filePath("t.ini");
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(kTexto);
    // Closing flushes the buffered text to disk; the reader created next could otherwise find the
    // file empty.
    f.close();
    const TIniFile arquivo(caminho);
    // The constructor takes lines, so the text is split here; the final CRLF leaves one empty line
    // at the end, which must do no harm.
    const TMemIniFile mem(QString::fromLatin1(kTexto).split(QStringLiteral("\r\n")));

    EXPECT_EQ(mem.ReadSections(), arquivo.ReadSections());
    EXPECT_EQ(mem.ReadSections(), (QStringList{"Geral", "Vazia", "Outra"}));
    // "GERAL" tests the comparison without case, "Vazia" a section without keys and "Nada" one
    // that does not exist.
    for (const char* sc : {"Geral", "GERAL", "Vazia", "Outra", "Nada"}) {
        const QString s = QString::fromLatin1(sc);
        SCOPED_TRACE(sc);
        EXPECT_EQ(mem.SectionExists(s), arquivo.SectionExists(s));
        EXPECT_EQ(mem.ReadSection(s), arquivo.ReadSection(s));
        for (const char* kc : {"nome", "Numero", "Ativo", "Errado", "Extra", "Chave", "orphan"}) {
            const QString k = QString::fromLatin1(kc);
            SCOPED_TRACE(kc);
            EXPECT_EQ(mem.ValueExists(s, k), arquivo.ValueExists(s, k));
            EXPECT_EQ(mem.ReadString(s, k, "def"), arquivo.ReadString(s, k, "def"));
            // The default -7 stands for no value in the text, so a fallback cannot be mistaken for
            // a number that was read.
            EXPECT_EQ(mem.ReadInteger(s, k, -7), arquivo.ReadInteger(s, k, -7));
            EXPECT_EQ(mem.ReadBool(s, k, true), arquivo.ReadBool(s, k, true));
        }
    }
    EXPECT_EQ(mem.ReadString("geral", "NOME", ""), "Sao Paulo");
    EXPECT_FALSE(mem.ValueExists("Geral", "Extra"));  // the first block of a name wins
    EXPECT_EQ(mem.ReadInteger("Geral", "Numero", 0), 16);
    // Only the first "=" separates the key from its value.
    EXPECT_EQ(mem.ReadString("Outra", "Chave", ""), "a=b");
    // ReadSections lists this section, yet it does not count as existing because it has no key.
    EXPECT_FALSE(mem.SectionExists("Vazia"));
}

TEST(MemIniFileTest, SetStringsReplacesTheContent) {
    TMemIniFile mem(QStringList{"[A]", "x=1"});
    mem.SetStrings(QStringList{"[B]", "y=2"});
    EXPECT_FALSE(mem.SectionExists("A"));
    EXPECT_EQ(mem.ReadInteger("B", "y", 0), 2);
    mem.Clear();
    EXPECT_TRUE(mem.ReadSections().isEmpty());
}

TEST(MemIniFileTest, LoaderTakesTextOrAFileName) {
    // One text mixes LF and CRLF on purpose: with a carriage return left on the line, "k" would
    // not read as plain "v" unless trimmed.
    const TMemIniFile texto = CarregarIni(QStringLiteral("[S]\nk=v\r\nj=w"));
    EXPECT_EQ(texto.ReadString("S", "k", ""), "v");
    EXPECT_EQ(texto.ReadString("S", "j", ""), "w");

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString caminho = dir.filePath("nota.ini");
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The byte E3 followed by "o" is not valid UTF-8, which forces the loader onto its
    // Windows-1252 path.
    f.write("[Nota]\r\nCidade=S\xe3o Paulo\r\n");  // Windows-1252
    f.close();
    EXPECT_EQ(CarregarIni(caminho).ReadString("Nota", "Cidade", ""), QStringLiteral("São Paulo"));

    struct Caso {
        QString entrada;
        QString mensagem;
    };
    // One character over the limit of 254 that the loader accepts for a name.
    const QString longo(255, QLatin1Char('a'));
    const Caso casos[] = {
        {QString(), "String INI informada não é válida."},
        {"   ", "String INI informada não é válida."},
        {"<NFSe>x</NFSe>", "String INI informada não é válida."},
        {"{\"a\": 1}", "String INI informada não é válida."},
        {longo, "String INI informada não é válida."},
        {dir.filePath("falta.ini"), "Arquivo: " + dir.filePath("falta.ini") + " não encontrado."},
        {dir.path(), "Arquivo: " + dir.path() + " não encontrado."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.entrada.toStdString());
        try {
            CarregarIni(c.entrada);
            // Reached only when the call returns normally; without it an input wrongly accepted
            // would pass unnoticed.
            ADD_FAILURE() << "no exception";
        } catch (const IniTextoInvalido& e) {
            EXPECT_EQ(e.Mensagem(), c.mensagem);
        }
    }
}

}  // namespace
}  // namespace platform::base
