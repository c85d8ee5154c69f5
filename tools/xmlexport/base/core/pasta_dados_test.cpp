/*
 * Exercises the exporter's private data folder, the cancellation-event store built on it and the
 * atomic text write beneath both, against a real file system. The fixture points
 * MRL_EXPORTADOR_DADOS at a folder inside a temporary directory, so each test starts with an empty
 * store that the code under test has to create. Results are checked from outside, through stat
 * modes, folder listings and raw bytes, and not just by reading back through the same functions.
 * One test changes limits of the whole process and puts them back before it checks anything.
 */
#include "tools/xmlexport/base/core/pasta_dados.h"

#include "tools/xmlexport/base/core/erro_exportador.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>

namespace {

using namespace tools::xmlexport;

// Well-formed key with the issuer in positions 7 to 20 (12345678000195); the tests derive their
// malformed keys from this shape.
const QString kChave = QStringLiteral("35250112345678000195650010000000011000000019");

// Permission bits alone: the mask 0777 drops the file type, so a folder compares equal to 0700.
// When stat fails the expectation is recorded and the zeroed struct gives 0.
unsigned Modo(const QString& caminho) {
    struct stat st {};
    EXPECT_EQ(::stat(QFile::encodeName(caminho).constData(), &st), 0) << caminho.toStdString();
    return st.st_mode & 0777;
}

// Raw bytes, so that the byte order mark and the encoding stay visible to the comparison. A file
// that cannot be opened reads as empty.
QByteArray Conteudo(const QString& caminho) {
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class PastaDadosTeste : public ::testing::Test {
protected:
    // The base folder is named here but not created, which leaves its creation and its mode to
    // PastaDados.
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        base_ = dir_.filePath(QStringLiteral("dados"));
        qputenv("MRL_EXPORTADOR_DADOS", base_.toUtf8());
    }
    // The environment belongs to the whole process, so a value left behind would reach later
    // tests.
    void TearDown() override { qunsetenv("MRL_EXPORTADOR_DADOS"); }
    QStringList Temporarios(const QString& pasta) {
        return QDir(pasta).entryList({QStringLiteral("*.tmp")}, QDir::Files | QDir::Hidden);
    }
    QTemporaryDir dir_;
    QString base_;
};

TEST_F(PastaDadosTeste, ComESemAVariavel) {
    const QString eventos = PastaDados(QStringLiteral("Eventos"));
    EXPECT_EQ(eventos, QDir(base_).filePath(QStringLiteral("Eventos")));
    EXPECT_TRUE(QFileInfo(eventos).isDir());
    EXPECT_EQ(Modo(eventos), 0700u);
    EXPECT_EQ(Modo(base_), 0700u);

    // Second half: without the variable the base must come from the user's data folder, which
    // XDG_DATA_HOME redirects into the temporary directory.
    qunsetenv("MRL_EXPORTADOR_DADOS");
    const QByteArray xdgAnterior = qgetenv("XDG_DATA_HOME");
    const QString xdg = dir_.filePath(QStringLiteral("local/share"));
    qputenv("XDG_DATA_HOME", xdg.toUtf8());
    const QString inut = PastaDados(QStringLiteral("Inutilizacoes"));
    // A null value means the variable was not set before, so it is removed again instead of being
    // left behind as an empty one.
    if (xdgAnterior.isNull()) {
        qunsetenv("XDG_DATA_HOME");
    } else {
        qputenv("XDG_DATA_HOME", xdgAnterior);
    }
    EXPECT_EQ(inut, xdg + QStringLiteral("/Morlan/xmlexport/Dados/Inutilizacoes"));
    EXPECT_TRUE(QFileInfo(inut).isDir());
    // An intermediate folder is checked as well as the last one, because every folder created on
    // the way has to be owner-only.
    EXPECT_EQ(Modo(xdg + QStringLiteral("/Morlan")), 0700u);
    EXPECT_EQ(Modo(inut), 0700u);

    for (const char* tipo : {"", "..", "a/b", "."}) {
        EXPECT_THROW(PastaDados(QString::fromLatin1(tipo)), EExportadorXML) << tipo;
    }
}

TEST_F(PastaDadosTeste, EventoGravadoDuasVezesSubstituiEAmbientesSeparados) {
    EXPECT_EQ(LerEventoXML(kChave, 0), QString());
    GravarEventoXML(kChave, QStringLiteral("<procEventoNFe>um</procEventoNFe>"), 0);
    // The second write for the same key and environment replaces the first; its "ç" also shows the
    // encoding, as the bytes C3 A7.
    GravarEventoXML(kChave, QStringLiteral("<procEventoNFe>dois ç</procEventoNFe>"), 0);
    GravarEventoXML(kChave, QStringLiteral("<procEventoNFe>homologacao</procEventoNFe>"), 1);
    GravarEventoXML(kChave, QString(), 1);  // stores nothing

    const QString pasta = PastaDados(QStringLiteral("Eventos"));
    // Hidden entries are listed too, so the exact match proves that no temporary file remains and
    // that the empty text added no third file.
    EXPECT_EQ(QDir(pasta).entryList(QDir::Files | QDir::Hidden),
              QStringList({QStringLiteral("0-") + kChave + ".xml",
                           QStringLiteral("1-") + kChave + ".xml"}));
    EXPECT_EQ(Conteudo(QDir(pasta).filePath(QStringLiteral("0-") + kChave + ".xml")),
              QByteArray("\xEF\xBB\xBF<procEventoNFe>dois \xC3\xA7</procEventoNFe>"));
    EXPECT_EQ(Modo(QDir(pasta).filePath(QStringLiteral("0-") + kChave + ".xml")), 0600u);
    // Reading returns the text without the byte order mark that the file carries.
    EXPECT_EQ(LerEventoXML(kChave, 0), QStringLiteral("<procEventoNFe>dois ç</procEventoNFe>"));
    EXPECT_EQ(LerEventoXML(kChave, 1),
              QStringLiteral("<procEventoNFe>homologacao</procEventoNFe>"));

    // Keys from outside never leave the folder.
    for (const QString& chave : {QStringLiteral("../../../etc/passwd"), kChave.left(43),
                                 QStringLiteral("3525011234567800019565001000000001100000001A")}) {
        // The two directions differ on a malformed key: writing raises, while reading answers as
        // if nothing were stored. The last key fails because letters are allowed in positions 7 to
        // 20 and it ends in one.
        EXPECT_THROW(GravarEventoXML(chave, QStringLiteral("<x/>"), 0), EExportadorXML);
        EXPECT_EQ(LerEventoXML(chave, 0), QString());
    }
    EXPECT_THROW(GravarEventoXML(kChave, QStringLiteral("<x/>"), 2), EExportadorXML);
    // Letters in the issuer's CNPJ are an access key since 2026.
    const QString alfanumerica = QStringLiteral("352501AB345678CD0195650010000000011000000019");
    GravarEventoXML(alfanumerica, QStringLiteral("<x/>"), 0);
    EXPECT_EQ(LerEventoXML(alfanumerica, 0), QStringLiteral("<x/>"));
}

TEST_F(PastaDadosTeste, FalhaAntesDaTrocaMantemOArquivoAnterior) {
    const QString pasta = dir_.filePath(QStringLiteral("atomico"));
    const QString alvo = QDir(pasta).filePath(QStringLiteral("123.xml"));
    // The folder "atomico" does not exist yet, so this write also relies on missing parents being
    // created.
    GravarArquivoAtomico(alvo, QStringLiteral("antigo"));
    EXPECT_TRUE(Temporarios(pasta).isEmpty());

    // The write of the temporary file fails: files may not grow beyond 1 KiB.
    rlimit anterior{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &anterior), 0);
    // The default action of SIGXFSZ ends the process; with the signal ignored, the oversized write
    // returns an error that the code can report.
    const auto sinalAnterior = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limite = anterior;
    // Lowering the soft limit alone lets an unprivileged process raise it again afterwards.
    limite.rlim_cur = 1024;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limite), 0);
    bool falhou = false;
    QString mensagem;
    try {
        GravarArquivoAtomico(alvo, QString(64 * 1024, QLatin1Char('n')));
    } catch (const EExportadorXML& e) {
        falhou = true;
        mensagem = e.Mensagem();
    }
    ::setrlimit(RLIMIT_FSIZE, &anterior);
    // Limit and signal handler are both restored before the first expectation, since they would
    // affect any file the test program writes.
    std::signal(SIGXFSZ, sinalAnterior);
    EXPECT_TRUE(falhou);
    EXPECT_TRUE(mensagem.startsWith(QStringLiteral("Falha ao gravar ") + alvo + ": "))
        << mensagem.toStdString();
    // The literal is split because a hex escape takes every hex digit that follows: "\xBFa" would
    // be read as one escape.
    EXPECT_EQ(Conteudo(alvo), QByteArray("\xEF\xBB\xBF"
                                         "antigo"));
    EXPECT_TRUE(Temporarios(pasta).isEmpty()) << Temporarios(pasta).join(' ').toStdString();

    // A target that cannot be replaced (a folder in its place): the folder stays, no temporary.
    const QString pastaNoLugar = QDir(pasta).filePath(QStringLiteral("pasta.xml"));
    ASSERT_TRUE(QDir().mkpath(pastaNoLugar + QStringLiteral("/dentro")));
    EXPECT_THROW(GravarArquivoAtomico(pastaNoLugar, QStringLiteral("novo")), EExportadorXML);
    EXPECT_TRUE(QFileInfo(pastaNoLugar).isDir());
    EXPECT_TRUE(Temporarios(pasta).isEmpty());

    // After both failures the same target can still be replaced normally.
    GravarArquivoAtomico(alvo, QStringLiteral("novo"));
    EXPECT_EQ(Conteudo(alvo), QByteArray("\xEF\xBB\xBF"
                                         "novo"));
}

}  // namespace
