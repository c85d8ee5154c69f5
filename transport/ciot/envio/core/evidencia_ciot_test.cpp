/*
 * Exercises the evidence store on real files in a temporary folder, with the key file outside the
 * evidence folder so that listings show evidence alone. The tests write through the store, then
 * check the text read back and the folder's contents, because a refused write must add no file.
 * Some alter the file or its permissions directly between two calls, using POSIX stat and chmod.
 */
#include "transport/ciot/envio/core/evidencia_ciot.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <sys/stat.h>

namespace transport {
namespace {

class EvidenciaCIOTTest : public ::testing::Test {
protected:
    QString Pasta() const { return raiz.path() + "/CIOT/Evidencias"; }
    QString Chave(const QString& nome = "chave") const { return raiz.path() + "/" + nome; }
    // Hidden files are included so that a leftover temporary file would show up whatever its name.
    QStringList Arquivos() const {
        return QDir(Pasta()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }
    QTemporaryDir raiz;
};

TEST_F(EvidenciaCIOTTest, GuardaELeTextoAcentuadoComReferenciaEmMaiusculas) {
    TEvidenciaCIOTWindows store(Pasta(), Chave());
    // Mixes characters of two, three and four UTF-8 bytes with a CRLF, so a loss in encoding or a
    // changed line end would show.
    const QString texto = QStringLiteral("Declaração {\"peso\": 1.5}\r\n€ 😀");
    const QString ref = store.Guardar(texto);
    EXPECT_TRUE(QRegularExpression(
                    QRegularExpression::anchoredPattern(
                        "\\{[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\\}"))
                    .match(ref)
                    .hasMatch())
        << ref.toStdString();
    EXPECT_EQ(Arquivos(), QStringList{ref + ".bin"});
    EXPECT_EQ(store.Ler(ref), texto);
    // The file name has upper-case digits, so this works on a case-sensitive file system only
    // because Ler normalises the reference.
    EXPECT_EQ(store.Ler(ref.toLower()), texto);
    // Sealed: the file holds none of the text, and only its owner may read it.
    QFile arquivo(Pasta() + "/" + ref + ".bin");
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    EXPECT_FALSE(arquivo.readAll().contains("peso"));
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(arquivo.fileName()).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    ASSERT_EQ(::stat(QFile::encodeName(Chave()).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    // A second store of the same user reads it back.
    EXPECT_EQ(TEvidenciaCIOTWindows(Pasta(), Chave()).Ler(ref), texto);
}

TEST_F(EvidenciaCIOTTest, ReciboUmaVezSoELidoPorLerEPorLerRecibo) {
    TEvidenciaCIOTWindows store(Pasta(), Chave());
    const QString dados = store.Guardar("envelope");
    QString referencia;
    EXPECT_EQ(store.LerRecibo(dados.toLower(), referencia), QString());
    EXPECT_EQ(referencia, dados + "-retorno");

    const QString recibo = store.GuardarRecibo(dados, "recibo 1");
    EXPECT_EQ(recibo, dados + "-retorno");
    EXPECT_EQ(store.Ler(recibo), "recibo 1");
    EXPECT_EQ(store.Ler(recibo.toLower()), "recibo 1");
    referencia.clear();
    EXPECT_EQ(store.LerRecibo(dados, referencia), "recibo 1");
    EXPECT_EQ(referencia, recibo);

    // The second receipt fails at the rename, keeps the first and leaves no temporary file.
    EXPECT_THROW(store.GuardarRecibo(dados.toLower(), "recibo 2"), EEvidenciaCIOT);
    EXPECT_EQ(store.Ler(recibo), "recibo 1");
    // The receipt sorts first because '-' (0x2D) comes before '.' (0x2E).
    EXPECT_EQ(Arquivos(), QStringList({recibo + ".bin", dados + ".bin"}));
}

TEST_F(EvidenciaCIOTTest, ReferenciasMalFormadasSaoRecusadas) {
    TEvidenciaCIOTWindows store(Pasta(), Chave());
    const QString ref = store.Guardar("x");
    // Among these are a missing closing brace, a missing opening one at the right length of 38, a
    // path prefix, a suffix in the wrong case and a trailing newline, which a plain "$" anchor
    // would let through.
    for (const QString& ruim :
         {ref.left(37), ref + "0", ref.mid(1) + "}", "../" + ref, ref + "-retornO", ref + "-recibo",
          QString("{12345678-1234-1234-1234-12345678901G}"), QString(), ref + "\n"}) {
        SCOPED_TRACE(ruim.toStdString());
        EXPECT_THROW(store.Ler(ruim), EEvidenciaCIOT);
        EXPECT_THROW(store.GuardarRecibo(ruim, "r"), EEvidenciaCIOT);
        QString r;
        EXPECT_THROW(store.LerRecibo(ruim, r), EEvidenciaCIOT);
    }
    EXPECT_EQ(Arquivos(), QStringList{ref + ".bin"});
    EXPECT_EQ(NormalizarReferenciaEvidenciaCIOT("{abcdef01-2345-6789-abcd-ef0123456789}-retorno"),
              "{ABCDEF01-2345-6789-ABCD-EF0123456789}-retorno");
}

TEST_F(EvidenciaCIOTTest, OutraChaveOuArquivoAlteradoNaoAbrem) {
    TEvidenciaCIOTWindows store(Pasta(), Chave());
    const QString ref = store.Guardar("segredo do envio");
    // The second key file does not exist yet: reading creates it with new random bytes, and the
    // tag check then fails.
    EXPECT_THROW(TEvidenciaCIOTWindows(Pasta(), Chave("outra")).Ler(ref), EEvidenciaCIOT);

    QFile arquivo(Pasta() + "/" + ref + ".bin");
    ASSERT_TRUE(arquivo.open(QIODevice::ReadWrite));
    QByteArray bytes = arquivo.readAll();
    // The 16-character text gives a blob of 45 bytes, so the flipped bit is in byte 22, inside the
    // ciphertext (bytes 13 to 28).
    bytes[bytes.size() / 2] = static_cast<char>(bytes[bytes.size() / 2] ^ 0x01);
    arquivo.seek(0);
    arquivo.write(bytes);
    arquivo.close();
    EXPECT_THROW(store.Ler(ref), EEvidenciaCIOT);
    // A well-formed reference without a file fails at opening the file, not at the pattern.
    EXPECT_THROW(store.Ler("{00000000-0000-0000-0000-000000000000}"), EEvidenciaCIOT);
}

TEST_F(EvidenciaCIOTTest, ChaveQueOutrosLeemERecusada) {
    TEvidenciaCIOTWindows store(Pasta(), Chave());
    const QString ref = store.Guardar("x");
    ASSERT_EQ(::chmod(QFile::encodeName(Chave()).constData(), 0644), 0);
    EXPECT_THROW(store.Ler(ref), EEvidenciaCIOT);
    EXPECT_THROW(store.Guardar("y"), EEvidenciaCIOT);
    // The refused Guardar stopped at the key, before writing anything.
    EXPECT_EQ(Arquivos(), QStringList{ref + ".bin"});
}

TEST_F(EvidenciaCIOTTest, PastaPadraoDoUsuario) {
    qputenv("XDG_DATA_HOME", QFile::encodeName(raiz.path() + "/dados"));
    const TEvidenciaCIOTWindows store;
    // The folder is resolved in the constructor, so the variable can be removed before the check.
    qunsetenv("XDG_DATA_HOME");
    EXPECT_EQ(store.Diretorio(), raiz.path() + "/dados/backoffice/CIOT/Evidencias");
}

}  // namespace
}  // namespace transport
