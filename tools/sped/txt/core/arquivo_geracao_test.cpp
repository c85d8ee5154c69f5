/*
 * Runs ArquivoGeracao together with the real line writer in a temporary folder, and checks both
 * the bytes left behind and the list of files there. The writer gets its path from NomeTemporario,
 * so Iniciar has to come before SetNomeArquivo. The cases cover completion, a write that fails
 * midway, abandonment, a generation with no lines and a missing folder.
 */
#include "tools/sped/txt/core/arquivo_geracao.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include "tools/sped/testing/impressao_qt.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>

#include "tools/sped/txt/core/fx_txt_class.h"

namespace tools::sped {
namespace {

// The marker text keeps a missing file apart from an empty one, which would otherwise both read as
// no bytes.
QByteArray Ler(const QString& caminho) {
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<ausente>");
}

void Gravar(const QString& caminho, const QByteArray& bytes) {
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Limits the size of the files this process may write, so that a write past the limit
// fails as on a full disk; restores the limit on destruction.
class LimiteTamanhoArquivo {
public:
    explicit LimiteTamanhoArquivo(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &anterior_);
        // Going past the limit raises SIGXFSZ, which ends the process by default; once it is
        // ignored, the write just returns an error.
        anteriorSinal_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit novo = anterior_;
        // Only the soft limit is lowered, so the destructor may raise it again without special
        // rights.
        novo.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &novo);
    }
    ~LimiteTamanhoArquivo() {
        setrlimit(RLIMIT_FSIZE, &anterior_);
        std::signal(SIGXFSZ, anteriorSinal_);
    }

private:
    rlimit anterior_{};
    void (*anteriorSinal_)(int) = nullptr;
};

class ArquivoGeracaoTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        w.SetDelimitador(QStringLiteral("|"));
        w.SetTrimString(true);
        // Ten lines of 10 bytes make chunks of 100 bytes, the figure the failure case is built on.
        w.SetLinhasBuffer(10);
    }
    QStringList Entradas() const {
        // Hidden and system files are listed too, so that a leftover temporary file cannot go
        // unnoticed.
        return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
    }
    // Writes `linhas` lines of 10 bytes each through the writer.
    void EscreverLinhas(int linhas) {
        for (int i = 0; i < linhas; ++i) {
            // "|C100|0" has 7 characters; the closing delimiter and CR LF bring the line to 10
            // bytes.
            w.Add(QStringLiteral("|C100|%1").arg(i % 10));
        }
        w.WriteBuffer();
    }
    QTemporaryDir dir;
    TFxTXTClass w;
};

TEST_F(ArquivoGeracaoTest, ConcluidoSubstituiOArquivoAntigo) {
    QString final = dir.filePath(QStringLiteral("SPED.txt"));
    Gravar(final, "antigo\r\n");
    {
        ArquivoGeracao arquivo;
        arquivo.Iniciar(dir.path(), QStringLiteral("SPED.txt"));
        EXPECT_EQ(arquivo.NomeFinal(), final);
        EXPECT_NE(arquivo.NomeTemporario(), final);
        // Being in the same folder lets the final rename stay within one file system.
        EXPECT_EQ(QFileInfo(arquivo.NomeTemporario()).absolutePath(),
                  QDir(dir.path()).absolutePath());
        w.SetNomeArquivo(arquivo.NomeTemporario());
        EscreverLinhas(25);
        EXPECT_EQ(Ler(final), QByteArray("antigo\r\n"));  // untouched until completion
        arquivo.Concluir();
        EXPECT_FALSE(arquivo.Aberto());
    }
    // Read after the object is destroyed: its destructor must not remove a completed file.
    QByteArray bytes = Ler(final);
    EXPECT_EQ(bytes.count("\r\n"), 25);
    EXPECT_TRUE(bytes.startsWith("|C100|0|\r\n"));
    EXPECT_EQ(Entradas(), QStringList{QStringLiteral("SPED.txt")});
}

TEST_F(ArquivoGeracaoTest, FalhaDeGravacaoNoMeioNaoDeixaArquivo) {
    QString final = dir.filePath(QStringLiteral("SPED.txt"));
    Gravar(final, "antigo\r\n");
    ArquivoGeracao arquivo;
    arquivo.Iniciar(dir.path(), QStringLiteral("SPED.txt"));
    w.SetNomeArquivo(arquivo.NomeTemporario());
    bool falhou = false;
    {
        // Room for the first chunk of 10 lines (100 bytes) and a little more.
        LimiteTamanhoArquivo limite(150);
        try {
            // The first chunk ends at byte 100, under the limit of 150; the second would end at
            // 200 and fails.
            EscreverLinhas(25);
        } catch (const EFxTXTClassErro&) {
            falhou = true;
        }
    }
    ASSERT_TRUE(falhou);
    EXPECT_EQ(w.Conteudo().size(), 10);                    // the chunk that failed stays in memory
    EXPECT_EQ(Ler(arquivo.NomeTemporario()).size(), 100);  // the failed chunk left no part
    arquivo.Descartar();
    EXPECT_EQ(Ler(final), QByteArray("antigo\r\n"));
    EXPECT_EQ(Entradas(), QStringList{QStringLiteral("SPED.txt")});
}

TEST_F(ArquivoGeracaoTest, CanceladoOuDestruidoSemConcluir) {
    {
        ArquivoGeracao arquivo;
        arquivo.Iniciar(dir.path(), QStringLiteral("novo.txt"));
        w.SetNomeArquivo(arquivo.NomeTemporario());
        // One full chunk and two lines more, so the destructor has a file with content to remove.
        EscreverLinhas(12);
    }
    EXPECT_TRUE(Entradas().isEmpty());

    ArquivoGeracao arquivo;
    arquivo.Iniciar(dir.path(), QStringLiteral("novo.txt"));
    QString primeiro = arquivo.NomeTemporario();
    arquivo.Iniciar(dir.path(), QStringLiteral("novo.txt"));  // a second start drops the first
    EXPECT_FALSE(QFile::exists(primeiro));
    arquivo.Descartar();
    // A repeated call must do nothing, as no generation is open any more.
    arquivo.Descartar();
    EXPECT_TRUE(Entradas().isEmpty());
}

TEST_F(ArquivoGeracaoTest, ConcluidoSemLinhasDeixaArquivoVazio) {
    ArquivoGeracao arquivo;
    arquivo.Iniciar(dir.path(), QStringLiteral("vazio.txt"));
    w.SetNomeArquivo(arquivo.NomeTemporario());
    w.Reset();  // as the component does: the temporary file is deleted
    // Concluir has to create the file again before it can rename it.
    arquivo.Concluir();
    EXPECT_EQ(Ler(dir.filePath(QStringLiteral("vazio.txt"))), QByteArray());
}

TEST_F(ArquivoGeracaoTest, PastaInexistente) {
    ArquivoGeracao arquivo;
    EXPECT_THROW(
        arquivo.Iniciar(dir.filePath(QStringLiteral("nao/existe")), QStringLiteral("x.txt")),
        EFxTXTClassErro);
    // The exception comes before either name is stored, so the object stays closed.
    EXPECT_FALSE(arquivo.Aberto());
}

}  // namespace
}  // namespace tools::sped
