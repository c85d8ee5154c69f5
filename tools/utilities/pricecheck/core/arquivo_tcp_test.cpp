// The terminal file's line, separator and settings checks; the skin file.
#include "tools/utilities/pricecheck/core/arquivo_tcp.h"

#include "platform/base/format_settings.h"
#include "tools/utilities/pricecheck/core/pacote_skin.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace tools::pricecheck {
namespace {

using platform::base::Currency;

// Blanks and control characters go from the ends only: "\t\r\n|\x01" is used as "|", while a value
// made of nothing else becomes empty, which the settings check then refuses.
TEST(ArquivoTCP, SeparadorSemBrancosNemControlesNasPontas) {
    const struct {
        QString configurado;
        QString usado;
    } casos[] = {
        {QStringLiteral(";"), QStringLiteral(";")},
        {QStringLiteral("  ;|  "), QStringLiteral(";|")},
        {QStringLiteral("\t\r\n|\x01"), QStringLiteral("|")},
        {QStringLiteral("; ;"), QStringLiteral("; ;")},  // blanks inside stay
        {QStringLiteral("   "), QString()},
        {QStringLiteral("\t\x1f"), QString()},
    };
    for (const auto& caso : casos) {
        EXPECT_EQ(SeparadorTCP(caso.configurado), caso.usado) << caso.configurado.toStdString();
    }
}

// The raw amounts count ten-thousandths: 12345000 is 1234.5 and prints as 1.234,50, and 50 is
// 0.005 and rounds up to 0,01. The default Currency prints as 0,00, which is also how a product
// without a price is written.
TEST(ArquivoTCP, LinhaComPrecoBrasileiroEQuebrasViramBranco) {
    // LinhaTCP reads the shared format settings, so the test sets the Brazilian marks itself and
    // does not depend on the machine or on an earlier test.
    const auto anteriores = platform::base::FormatSettings();
    platform::base::FormatSettings() = platform::base::TFormatSettings::Brazilian();
    const struct {
        QString codigo;
        QString descricao;
        Currency preco;
        QString linha;
    } casos[] = {
        {QStringLiteral("000001"), QStringLiteral("CAFE"), Currency::FromRaw(12345000),
         QStringLiteral("000001;|CAFE;|1.234,50;|\r\n")},
        {QStringLiteral("17"), QStringLiteral("A\r\nB\rC\nD"), Currency(),
         QStringLiteral("17;|A  B C D;|0,00;|\r\n")},
        {QStringLiteral("7891"), QStringLiteral("X;|Y"), Currency::FromRaw(12345678990),
         QStringLiteral("7891;|X;|Y;|1.234.567,90;|\r\n")},  // the separator inside stays
        {QStringLiteral("2"), QString(), Currency::FromRaw(50), QStringLiteral("2;|;|0,01;|\r\n")},
    };
    // The separator is given already trimmed, as LinhaTCP puts it in unchanged. An empty
    // description still keeps its place between two separators.
    for (const auto& caso : casos) {
        EXPECT_EQ(LinhaTCP(caso.codigo, caso.descricao, caso.preco, QStringLiteral(";|")),
                  caso.linha);
    }
    // The EXPECT checks above do not leave the test, so this restoring line is reached even when a
    // case fails.
    platform::base::FormatSettings() = anteriores;
}

// Rows with several bad values show which check comes first: with all four empty the model is
// reported, and with a good folder and no name or separator, the name. The last row passes with a
// model outside the window's list, because the check only asks that the model is not blank.
TEST(ArquivoTCP, ConfiguracaoVerificadaNaOrdem) {
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    // The real temporary folder lets the folder check pass; the row with blanks around it shows
    // that the path is trimmed before it is looked up.
    const QString p = pasta.path();
    const QString fim = QStringLiteral("\rverifique as configurações do aplicativo.");
    const QString modelo = QStringLiteral("Modelo do terminal de consulta não configurado!") + fim;
    const QString diretorio =
        QStringLiteral("Diretório de geração do arquivo informado não existe!") + fim;
    const QString nome = QStringLiteral("Nome do arquivo a ser gerado não informado!") + fim;
    const QString separador =
        QStringLiteral("Separador dos campos do arquivo não informado,") + fim;
    const struct {
        QString modelo, caminho, nome, separador, texto;
    } casos[] = {
        {"", "", "", "", modelo},
        {"  ", p, "tcp.txt", ";", modelo},
        {"Gertec", "", "", "", diretorio},
        {"Gertec", p + "/nao-existe", "tcp.txt", ";", diretorio},
        {"Gertec", " " + p + " ", "", "", nome},
        {"Itronic", p, "   ", ";", nome},
        {"Itronic", p, "tcp.txt", "   ", separador},
        {"Itronic", p, "tcp.txt", "", separador},
        {"Gertec", p, "../tcp.txt", ";", "Nome do arquivo a ser gerado inválido!" + fim},
        {"Gertec", p, "a\\tcp.txt", ";", "Nome do arquivo a ser gerado inválido!" + fim},
        {"Gertec", p, " tcp.txt ", " ; ", ""},
        {"Qualquer", p, "tcp.txt", ";", ""},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(VerificarConfiguracaoTCP(c.modelo, c.caminho, c.nome, c.separador), c.texto)
            << c.modelo.toStdString() << "|" << c.caminho.toStdString() << "|"
            << c.nome.toStdString() << "|" << c.separador.toStdString();
    }
}

// Gives each test its own temporary folder, removed with the fixture, and a helper that writes a
// skin file there.
class PacoteSkin : public ::testing::Test {
protected:
    // Every call writes the same path, so a second call in one test replaces the first file's
    // content. The QFile closes on return, and the bytes are on disk before a TPacoteSkin reads
    // them.
    QString Arquivo(const QByteArray& conteudo) {
        const QString caminho = pasta_.filePath(QStringLiteral("skin.skinres"));
        QFile f(caminho);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(conteudo);
        return caminho;
    }
    QTemporaryDir pasta_;
};

// The style sheet is built from the keys in file order, one rule a line. The key ends at the
// equals sign, so "QPushButton:hover" keeps its colon as part of the selector.
TEST_F(PacoteSkin, NomeSemCaixaEDesconhecidoDaAzul) {
    const QString arquivo = Arquivo(
        "; skins\n[Azul]\nQDialog=background-color: blue\nQPushButton:hover=color: white\n"
        "[Verde]\nQDialog=background-color: green\n");
    const TPacoteSkin pacote(arquivo);
    EXPECT_EQ(pacote.Nomes(), QStringList({QStringLiteral("Azul"), QStringLiteral("Verde")}));
    EXPECT_EQ(pacote.Escolher(QStringLiteral("vERDE")), QStringLiteral("Verde"));
    EXPECT_EQ(pacote.Escolher(QStringLiteral("Roxo")), QStringLiteral("Azul"));
    EXPECT_EQ(pacote.Escolher(QString()), QStringLiteral("Azul"));
    EXPECT_EQ(pacote.FolhaDeEstilo(QStringLiteral("verde")),
              QStringLiteral("QDialog { background-color: green }\n"));
    EXPECT_EQ(pacote.FolhaDeEstilo(QStringLiteral("Roxo")),
              QStringLiteral("QDialog { background-color: blue }\n"
                             "QPushButton:hover { color: white }\n"));
}

TEST_F(PacoteSkin, ArquivoIlegivelNomeiaOCaminhoESemAzulFalha) {
    const QString ausente = pasta_.filePath(QStringLiteral("nao-ha.skinres"));
    // The missing file and the folder fail the test for a plain file; the text without sections is
    // readable but yields no names. All three end in the same error, whose message is the bare
    // path.
    const QStringList ilegiveis = {ausente, pasta_.path(), Arquivo("texto sem secoes\n")};
    for (const QString& caminho : ilegiveis) {
        try {
            TPacoteSkin(caminho).FolhaDeEstilo(QStringLiteral("Azul"));
            ADD_FAILURE() << caminho.toStdString();
        } catch (const ESkinCarregamento& e) {
            EXPECT_EQ(e.Mensagem(), caminho);
        }
    }
    // A file without "Azul": an unknown name cannot fall back.
    const QString semAzul = Arquivo("[Verde]\nQDialog=background-color: green\n");
    // The default skin is needed only as a fallback, so a file without it still serves the names
    // it has.
    EXPECT_NO_THROW(TPacoteSkin(semAzul).FolhaDeEstilo(QStringLiteral("Verde")));
    try {
        TPacoteSkin(semAzul).FolhaDeEstilo(QStringLiteral("Roxo"));
        ADD_FAILURE();
    } catch (const ESkinCarregamento& e) {
        // The message names the fallback that was looked for and not the requested "Roxo", since
        // Escolher had already replaced the name.
        EXPECT_EQ(e.Mensagem(),
                  QStringLiteral("Não foi possível carregar o skin \"Azul\" do arquivo %1.")
                      .arg(semAzul));
    }
}

}  // namespace
}  // namespace tools::pricecheck
