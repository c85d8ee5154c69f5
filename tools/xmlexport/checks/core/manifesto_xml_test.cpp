/*
 * Runs the manifest against real folders and real ZIP archives inside a temporary directory. The
 * fixture records three files through Gravar, so each test begins with folder and manifest in
 * agreement and then breaks one thing at a time. Archives are made directly with libzip from the
 * folder's content, with one entry swapped or added to provoke a given refusal. Failures are
 * compared by their message, because several checks raise the same exception type and only the
 * text tells which one stopped the call.
 */
#include "tools/xmlexport/checks/core/manifesto_xml.h"

#include "testsupport/processo_filho.h"
#include "tools/xmlexport/base/core/erro_exportador.h"

#include <gtest/gtest.h>
#include <zip.h>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <functional>

namespace {

using namespace tools::xmlexport;

// Stated here again and not taken from the code under test, so a change of the mark there makes
// the byte comparison fail.
const char kBom[] = "\xEF\xBB\xBF";

// Returns the message of the expected exception, or a marker text when nothing was thrown, so a
// missing failure shows up as a plain difference. Exceptions of other types pass through and fail
// the test.
QString Erro(const std::function<void()>& f) {
    try {
        f();
    } catch (const EExportadorXML& e) {
        return e.Mensagem();
    }
    return QStringLiteral("(sem erro)");
}

// A file that cannot be opened gives the same empty result as an empty file, so the tests compare
// it with content that is not empty.
QByteArray Conteudo(const QString& caminho) {
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Creates the parent folders as well. The ASSERT needs a void function and leaves only this
// helper, not the calling test.
void Escrever(const QString& caminho, const QByteArray& dados) {
    QDir().mkpath(QFileInfo(caminho).absolutePath());
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(dados);
}

// A deflated ZIP of the entries (name with "/" separators, bytes), as the export compresses
// its folder.
void CriarZip(const QString& arquivo, const QList<QPair<QString, QByteArray>>& entradas) {
    // The tests reuse one path for several archives; removing the old file lets ZIP_EXCL confirm
    // that each starts empty.
    QFile::remove(arquivo);
    int erro = 0;
    zip_t* z = zip_open(QFile::encodeName(arquivo).constData(), ZIP_CREATE | ZIP_EXCL, &erro);
    ASSERT_NE(z, nullptr);
    for (const auto& [nome, dados] : entradas) {
        // libzip reads the source only at zip_close, so it gets its own copy of the bytes; the
        // last argument of zip_source_buffer, 1, hands that copy over to be freed by the library.
        void* copia = malloc(size_t(dados.size()));
        memcpy(copia, dados.constData(), size_t(dados.size()));
        zip_source_t* fonte = zip_source_buffer(z, copia, zip_uint64_t(dados.size()), 1);
        const zip_int64_t i = zip_file_add(z, nome.toUtf8().constData(), fonte, ZIP_FL_ENC_UTF_8);
        ASSERT_GE(i, 0);
        zip_set_file_compression(z, zip_uint64_t(i), ZIP_CM_DEFLATE, 0);
    }
    // The entries are compressed and the file is written here, so the archive does not exist
    // before this call succeeds.
    ASSERT_EQ(zip_close(z), 0);
}

// The folder's files as ZIP entries.
QList<QPair<QString, QByteArray>> EntradasDaPasta(const QString& pasta) {
    QList<QPair<QString, QByteArray>> r;
    QDirIterator it(pasta, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString caminho = it.next();
        // The name is relative to the folder and uses "/", which is the form ConferirZIP derives
        // from the recorded paths.
        r.append({QDir(pasta).relativeFilePath(caminho), Conteudo(caminho)});
    }
    return r;
}

class Manifesto : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        pasta_ = dir_.filePath(QStringLiteral("exportacao"));
        // The names mix letter cases, nested folders and the "#" sign, since the manifest compares
        // in lower case while the disk and the ZIP keep the original form.
        arquivos_ = {
            QStringLiteral("NFCE/202501/35250111222333000181650010000000011123456782-nfce.xml"),
            QStringLiteral("NFCE/202501/#CANCELADA#_3525011122233300018165001000000002"
                           "1123456781-nfce.xml"),
            QStringLiteral("NFe/Saida/NFe35250111222333000181550010000000011123456789.xml")};
        for (int i = 0; i < arquivos_.size(); ++i) {
            manifesto_.Gravar(QDir(pasta_).filePath(arquivos_[i]), Xml(i));
        }
    }
    // The number makes each document different, and the accented word makes its UTF-8 length
    // exceed its character count, so a size taken in characters would not match.
    static QString Xml(int i) {
        return QStringLiteral(
                   "<nfeProc xmlns=\"http://www.portalfiscal.inf.br/nfe\" "
                   "versao=\"4.00\"><n>%1 ção</n></nfeProc>")
            .arg(i);
    }
    QString Caminho(int i) const { return QDir(pasta_).filePath(arquivos_[i]); }
    QTemporaryDir dir_;
    QString pasta_;
    QStringList arquivos_;
    TManifestoXML manifesto_;
};

TEST_F(Manifesto, GravaConfereEPastasComMaiusculas) {
    EXPECT_EQ(manifesto_.Quantidade(), 3);
    EXPECT_EQ(Conteudo(Caminho(1)), QByteArray(kBom) + Xml(1).toUtf8());
    EXPECT_NO_THROW(manifesto_.Conferir(pasta_, 3));
    EXPECT_EQ(Erro([&] { manifesto_.Conferir(pasta_, 4); }),
              QStringLiteral(
                  "Quantidade de XMLs gerados menor que a quantidade de registros selecionados."));

    // Two records that would write the same file, whatever the letter case.
    const QString outraCaixa = QDir(pasta_).filePath(arquivos_[0].toUpper());
    EXPECT_EQ(Erro([&] { manifesto_.Gravar(outraCaixa, Xml(9)); }),
              QStringLiteral("Dois registros gerariam o mesmo arquivo XML: ") +
                  QDir::cleanPath(outraCaixa));
    // The refusal has to come before the write; otherwise a second file would now exist under the
    // upper-case name.
    EXPECT_FALSE(QFile::exists(outraCaixa));
    const QString novo = QDir(pasta_).filePath(QStringLiteral("x.xml"));
    EXPECT_EQ(Erro([&] { manifesto_.Gravar(novo, QStringLiteral(" \r\n")); }),
              QStringLiteral("XML vazio: ") + novo);
    // The text comes from the XML parser, so the test asks only that some error was raised.
    EXPECT_NE(Erro([&] { manifesto_.Gravar(novo, QStringLiteral("<a><b></a>")); }),
              QStringLiteral("(sem erro)"));
    // None of the three refusals may leave an entry or a file behind; the count and the full check
    // of the folder confirm both.
    EXPECT_EQ(manifesto_.Quantidade(), 3);
    EXPECT_NO_THROW(manifesto_.Conferir(pasta_, 3));
}

TEST_F(Manifesto, ArquivoAvulsoOuAlteradoNaPasta) {
    // The upper-case extension and the extra folder level show that the search ignores case and
    // goes down the tree.
    Escrever(QDir(pasta_).filePath(QStringLiteral("NFCE/202501/sub/avulso.XML")), "<a/>");
    EXPECT_EQ(Erro([&] { manifesto_.Conferir(pasta_, 3); }),
              QStringLiteral("Manifesto diverge dos XMLs encontrados na pasta de exportacao."));
    QFile::remove(QDir(pasta_).filePath(QStringLiteral("NFCE/202501/sub/avulso.XML")));
    // Other files (PDF summaries) do not count.
    Escrever(QDir(pasta_).filePath(QStringLiteral("resumo.pdf")), "%PDF");
    EXPECT_NO_THROW(manifesto_.Conferir(pasta_, 3));

    // One character changed, same size.
    QByteArray dados = Conteudo(Caminho(1));
    // The count and the size stay the same, so only the hash can reveal the change.
    dados.replace("1 ", "7 ");
    Escrever(Caminho(1), dados);
    EXPECT_EQ(Erro([&] { manifesto_.Conferir(pasta_, 3); }),
              QStringLiteral("XML ausente ou alterado antes da compactacao: ") +
                  QDir::cleanPath(Caminho(1)).toLower());
    // One file removed and one added keep the total at 3, so the count passes and the missing path
    // has to be noticed.
    QFile::remove(Caminho(1));
    Escrever(QDir(pasta_).filePath(QStringLiteral("outro.xml")), "<a/>");
    EXPECT_EQ(Erro([&] { manifesto_.Conferir(pasta_, 3); }),
              QStringLiteral("XML ausente ou alterado antes da compactacao: ") +
                  QDir::cleanPath(Caminho(1)).toLower());
}

TEST_F(Manifesto, ConfereZipEntradaPorEntrada) {
    const QString zip = dir_.filePath(QStringLiteral("exportacao.zip"));
    const auto entradas = EntradasDaPasta(pasta_);
    CriarZip(zip, entradas);
    EXPECT_NO_THROW(manifesto_.ConferirZIP(zip, pasta_));
    // The folder may be given with or without a closing slash.
    EXPECT_NO_THROW(manifesto_.ConferirZIP(zip, pasta_ + QLatin1Char('/')));

    auto nomeMinusculo = [&](int i) { return arquivos_[i].toLower(); };
    // Returns a copy of the entries in which file i has another name or other bytes. The total
    // stays at 3, so the check gets past the count and reaches that entry.
    auto comTroca = [&](int i, const QString& nome, const QByteArray& dados) {
        auto r = entradas;
        for (auto& e : r) {
            if (e.first == arquivos_[i]) {
                e = {nome, dados};
            }
        }
        return r;
    };
    auto extra = entradas;
    extra.append({QStringLiteral("extra.xml"), QByteArray("<a/>")});
    CriarZip(zip, extra);
    EXPECT_EQ(Erro([&] { manifesto_.ConferirZIP(zip, pasta_); }),
              QStringLiteral("Quantidade de entradas do ZIP diverge do manifesto."));

    // Three bytes shorter than the recorded file, so the stated size already differs.
    CriarZip(zip, comTroca(1, arquivos_[1], Xml(1).toUtf8()));  // without the byte order mark
    EXPECT_EQ(Erro([&] { manifesto_.ConferirZIP(zip, pasta_); }),
              QStringLiteral("Tamanho divergente no ZIP: ") + nomeMinusculo(1));

    QByteArray alterado = Conteudo(Caminho(2));
    // The same length with another digit passes the size checks and fails only when the bytes are
    // compared.
    alterado.replace("2 ", "8 ");
    CriarZip(zip, comTroca(2, arquivos_[2], alterado));
    EXPECT_EQ(Erro([&] { manifesto_.ConferirZIP(zip, pasta_); }),
              QStringLiteral("Conteudo divergente no ZIP: ") + nomeMinusculo(2));

    CriarZip(zip, comTroca(0, QStringLiteral("NFCE/outro.xml"), Conteudo(Caminho(0))));
    EXPECT_EQ(Erro([&] { manifesto_.ConferirZIP(zip, pasta_); }),
              QStringLiteral("XML ausente no ZIP: ") + nomeMinusculo(0));

    // Backslashes are not separators inside a ZIP.
    CriarZip(zip, comTroca(0, QString(arquivos_[0]).replace('/', '\\'), Conteudo(Caminho(0))));
    // Only the manifest's side has its backslashes turned into "/"; the entry's name is taken as
    // stored, so the two do not meet.
    EXPECT_EQ(Erro([&] { manifesto_.ConferirZIP(zip, pasta_); }),
              QStringLiteral("XML ausente no ZIP: ") + nomeMinusculo(0));
}

TEST_F(Manifesto, PublicaSomenteCopiaConferida) {
    const QString zip = dir_.filePath(QStringLiteral("temporario.zip"));
    CriarZip(zip, EntradasDaPasta(pasta_));
    const QString destinoPasta = dir_.filePath(QStringLiteral("contador"));
    ASSERT_TRUE(QDir().mkpath(destinoPasta));
    const QString destino = QDir(destinoPasta).filePath(QStringLiteral("XML_012025.zip"));
    Escrever(destino, "arquivo anterior");

    // A source that does not match the folder: the old archive stays.
    const QString ruim = dir_.filePath(QStringLiteral("ruim.zip"));
    // One entry against three recorded files fails the first check of PublicarZIP, before any copy
    // is made.
    CriarZip(ruim, {{QStringLiteral("outro.xml"), QByteArray("<a/>")}});
    EXPECT_EQ(Erro([&] { manifesto_.PublicarZIP(ruim, destino, pasta_); }),
              QStringLiteral("Quantidade de entradas do ZIP diverge do manifesto."));
    EXPECT_EQ(Conteudo(destino), QByteArray("arquivo anterior"));

    manifesto_.PublicarZIP(zip, destino, pasta_);
    EXPECT_EQ(Conteudo(destino), Conteudo(zip));
    // The published archive is the only file left, hidden ones included, so the temporary copy is
    // gone after the rename.
    EXPECT_EQ(QDir(destinoPasta).entryList(QDir::Files | QDir::Hidden),
              QStringList({QStringLiteral("XML_012025.zip")}));

    // An outside reader lists exactly the manifest's entries.
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    ASSERT_FALSE(python.isEmpty());
    QProcess leitor;
    testsupport::SemArquivosHerdados(leitor);
    leitor.start(python,
                 {QStringLiteral("-m"), QStringLiteral("zipfile"), QStringLiteral("-l"), destino});
    ASSERT_TRUE(leitor.waitForFinished(30000));
    ASSERT_EQ(leitor.exitCode(), 0) << leitor.readAllStandardError().toStdString();
    QStringList listados;
    const QStringList linhas = QString::fromUtf8(leitor.readAllStandardOutput())
                                   .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (int i = 1; i < linhas.size(); ++i) {  // the first line is the heading
        // Each line of the listing begins with the file name, followed by spaces and the other
        // columns. Cutting at the first space works because none of the exported names contains
        // one.
        listados << linhas[i].section(QLatin1Char(' '), 0, 0);
    }
    // Both lists are sorted because the entries follow the order in which the folder was walked,
    // which is not fixed.
    listados.sort();
    QStringList esperados = arquivos_;
    esperados.sort();
    EXPECT_EQ(listados, esperados);

    // A destination that cannot be replaced: a folder in its place.
    const QString ocupado = QDir(destinoPasta).filePath(QStringLiteral("ocupado.zip"));
    // A file cannot be renamed over a folder. The source and the copy both pass their checks, so
    // the call gets as far as the rename and fails there.
    Escrever(ocupado + QStringLiteral("/dentro.txt"), "x");
    const QString erro = Erro([&] { manifesto_.PublicarZIP(zip, ocupado, pasta_); });
    EXPECT_TRUE(
        erro.startsWith(QStringLiteral("Falha ao publicar ZIP; destino anterior preservado: ")))
        << erro.toStdString();
    EXPECT_TRUE(QFileInfo(ocupado).isDir());
    EXPECT_EQ(Conteudo(ocupado + QStringLiteral("/dentro.txt")), QByteArray("x"));
    // The failed rename must not leave the temporary copy behind. The folder "ocupado.zip" is
    // absent from this list because only files are asked for.
    EXPECT_EQ(QDir(destinoPasta).entryList(QDir::Files | QDir::Hidden),
              QStringList({QStringLiteral("XML_012025.zip")}));
}

}  // namespace
