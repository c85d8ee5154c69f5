#include "platform/ui/exportacao_grade.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <stdexcept>

namespace platform::ui {
namespace {

// Two columns; texts with markup characters, a control character and a non-Latin-1 one.
class ExportacaoGradeTest : public ::testing::Test {
protected:
    void SetUp() override {
        modelo.setColumnCount(2);
        modelo.setHorizontalHeaderLabels(
            {QString::fromUtf8("Código"), QStringLiteral("Nome & <apelido>")});
        Linha(QStringLiteral("0001"), QStringLiteral("A<b>\"x\"&y"));
        Linha(QStringLiteral("2"), QString::fromUtf8("São\x01 Paulo \xF0\x9F\x98\x80"));
    }
    void Linha(const QString& a, const QString& b) {
        modelo.appendRow({new QStandardItem(a), new QStandardItem(b)});
    }
    QString Ler(const QString& arquivo) {
        QFile f(arquivo);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return QString::fromUtf8(f.readAll());
    }

    QStandardItemModel modelo;
    QTemporaryDir pasta;
};

TEST_F(ExportacaoGradeTest, XmlReadsBackTheCaptionsAndTexts) {
    const QString arquivo = pasta.filePath("lista.xml");
    QList<int> progresso;
    ExportarXml(modelo, arquivo, [&](int p) { progresso << p; });
    ASSERT_FALSE(progresso.isEmpty());
    EXPECT_EQ(progresso.last(), 100);

    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&f);
    QStringList colunas;
    QList<QStringList> registros;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("Coluna"))
            colunas << xml.readElementText();
        else if (xml.name() == QLatin1String("Registro"))
            registros.append(QStringList());
        else if (xml.name() == QLatin1String("Campo"))
            registros.last() << xml.readElementText();
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_EQ(colunas, (QStringList{QString::fromUtf8("Código"), "Nome & <apelido>"}));
    ASSERT_EQ(registros.size(), 2);
    EXPECT_EQ(registros[0], (QStringList{"0001", "A<b>\"x\"&y"}));
    // The control character is dropped; the rest, beyond Latin-1 too, is kept.
    EXPECT_EQ(registros[1][1], QString::fromUtf8("São Paulo \xF0\x9F\x98\x80"));
}

TEST_F(ExportacaoGradeTest, HtmlEscapesTheTexts) {
    const QString arquivo = pasta.filePath("lista.html");
    ExportarHtml(modelo, arquivo);
    const QString pagina = Ler(arquivo);
    EXPECT_TRUE(pagina.contains(QStringLiteral("<meta charset=\"utf-8\">")));
    EXPECT_TRUE(pagina.contains(QStringLiteral("<th>Nome &amp; &lt;apelido&gt;</th>")));
    EXPECT_TRUE(
        pagina.contains(QStringLiteral("<td>0001</td><td>A&lt;b&gt;&quot;x&quot;&amp;y</td>")));
    EXPECT_TRUE(pagina.contains(QString::fromUtf8("<td>São Paulo \xF0\x9F\x98\x80</td>")));
    EXPECT_EQ(pagina.count(QStringLiteral("<tr>")), 3);
    EXPECT_FALSE(pagina.contains(QStringLiteral("<b>")));
}

TEST_F(ExportacaoGradeTest, ABadPathRaisesAndLeavesNoFile) {
    const QString arquivo = pasta.filePath("nao/existe/x");
    EXPECT_THROW(ExportarHtml(modelo, arquivo + ".html"), std::runtime_error);
    EXPECT_THROW(ExportarXml(modelo, arquivo + ".xml"), std::runtime_error);
    EXPECT_FALSE(QFile::exists(arquivo + ".xml"));
}

}  // namespace
}  // namespace platform::ui
