/*
 * Exports small models to files in a temporary folder and reads the results back, so the
 * assertions see what a reader of the file would get. The XML and HTML cases share a fixture whose
 * model is filled before each test with texts that need escaping. The XLSX case builds its own
 * memory table and model, since the column formats, dates and footer total it checks come from
 * there. Two helpers unpack the workbook and turn its first sheet into a map from cell reference
 * to kind and text, which is compared with a table of expected cells.
 */
#include "platform/ui/exportacao_grade.h"

#include "platform/base/currency.h"
#include "platform/os/zip_leitura.h"
#include "platform/ui/modelo_tabela_memoria.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QFile>
#include <QMap>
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
        // The second caption holds markup characters as well, so the header path has to escape
        // just like the data path.
        modelo.setHorizontalHeaderLabels(
            {QString::fromUtf8("Código"), QStringLiteral("Nome & <apelido>")});
        Linha(QStringLiteral("0001"), QStringLiteral("A<b>\"x\"&y"));
        // The hex escape ends at the space, so the text holds U+0001 and then " Paulo". The four
        // bytes at the end are one character above U+FFFF, which QString stores as a surrogate
        // pair.
        Linha(QStringLiteral("2"), QString::fromUtf8("São\x01 Paulo \xF0\x9F\x98\x80"));
    }
    void Linha(const QString& a, const QString& b) {
        // The model takes ownership of the items, so nothing here deletes them.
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
    // This must stop the test on failure, because last() may not be called on an empty list.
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
        // A Registro opens an empty list and the Campo elements after it fill that list, so the
        // reading relies on each Campo lying inside a Registro. readElementText also moves the
        // reader past the end tag.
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
    // One header row plus the two data rows.
    EXPECT_EQ(pagina.count(QStringLiteral("<tr>")), 3);
    EXPECT_FALSE(pagina.contains(QStringLiteral("<b>")));
}

TEST_F(ExportacaoGradeTest, ABadPathRaisesAndLeavesNoFile) {
    // The folders in this path do not exist, so the file cannot be created; each call adds its own
    // extension.
    const QString arquivo = pasta.filePath("nao/existe/x");
    EXPECT_THROW(ExportarHtml(modelo, arquivo + ".html"), std::runtime_error);
    EXPECT_THROW(ExportarXml(modelo, arquivo + ".xml"), std::runtime_error);
    EXPECT_FALSE(QFile::exists(arquivo + ".xml"));
}

// A member of a ZIP archive (an XLSX workbook), read with libzip.
QByteArray MembroZip(const QString& arquivo, const char* nome) {
    platform::os::TZipLeitura zip;
    QString erro;
    // Every failure gives an empty array. The XML readers then find no element, and the test fails
    // on a missing cell.
    if (!zip.Abrir(arquivo, erro))
        return {};
    zip_stat_t st;
    if (zip_stat(zip.Zip(), nome, 0, &st) != 0)
        return {};
    zip_file_t* f = zip_fopen(zip.Zip(), nome, 0);
    if (!f)
        return {};
    // The size in zip_stat is the uncompressed one, so a single read of that length covers the
    // whole member.
    QByteArray dados(static_cast<qsizetype>(st.size), '\0');
    zip_fread(f, dados.data(), st.size);
    zip_fclose(f);
    return dados;
}

// The cells of the first sheet by reference ("B2"): whether the cell is a number and its text
// (the number as written, or the string, inline or shared).
struct TCelulaLida {
    bool Numero = false;
    QString Texto;
};
QMap<QString, TCelulaLida> CelulasLidas(const QString& arquivo) {
    QStringList compartilhadas;
    QXmlStreamReader ss(MembroZip(arquivo, "xl/sharedStrings.xml"));
    // Texts are collected in file order because a cell refers to a shared string by its index. The
    // index fits only while each shared string has a single t element.
    while (!ss.atEnd())
        if (ss.readNext() == QXmlStreamReader::StartElement && ss.name() == u"t")
            compartilhadas << ss.readElementText();
    QMap<QString, TCelulaLida> celulas;
    QXmlStreamReader x(MembroZip(arquivo, "xl/worksheets/sheet1.xml"));
    // Both keep the values of the last c element opened, since the v or t element that carries the
    // content comes after it. A cell without content gets no entry in the map.
    QString ref, tipo;
    while (!x.atEnd()) {
        x.readNext();
        if (!x.isStartElement())
            continue;
        if (x.name() == u"c") {
            ref = x.attributes().value(QStringLiteral("r")).toString();
            tipo = x.attributes().value(QStringLiteral("t")).toString();
        } else if (x.name() == u"v") {
            const QString v = x.readElementText();
            // Type "s" means that the value is an index into the shared strings. A missing type or
            // "n" marks a number, as in the file format, where number is the default.
            celulas[ref] = tipo == u"s" ? TCelulaLida{false, compartilhadas.value(v.toInt())}
                                        : TCelulaLida{tipo.isEmpty() || tipo == u"n", v};
        } else if (x.name() == u"t" && tipo == u"inlineStr") {
            celulas[ref] = {false, x.readElementText()};
        }
    }
    return celulas;
}

// The list export of a grid: an amount is a number the sheet can sum, in the grid's format; a
// CPF (a text of digits starting with 0) and a code shown with zeros stay texts; the footer's
// total stands under its own column.
TEST(ExportacaoGradeXlsx, AmountsAreNumbersDocumentsAndCodesTextsTotalsUnderTheirColumns) {
    using platform::base::Currency;
    using platform::db::FieldType;
    platform::db::MemoryTable tabela;
    const auto campo = [&](const char* nome, FieldType tipo, const char* formato = "") {
        platform::db::MemoryField f;
        f.name = QString::fromLatin1(nome);
        f.type = tipo;
        f.displayFormat = QString::fromLatin1(formato);
        tabela.AddField(f);
    };
    campo("CODIGO", FieldType::Integer, "0000");
    campo("CPF", FieldType::VarChar);
    campo("VALOR", FieldType::Numeric, "#,##0.00");
    campo("VENCIMENTO", FieldType::Date);
    tabela.Open();
    // The values follow the order in which the fields were added: code, CPF, amount, due date. The
    // amounts are parsed with a decimal comma, so "1234,5" is 1234.5.
    tabela.Append({7, QStringLiteral("01234567890"), QVariant::fromValue(*Currency::Parse("350")),
                   QDate(2027, 1, 15)});
    tabela.Append({12, QStringLiteral("98765432100"),
                   QVariant::fromValue(*Currency::Parse("1234,5")), QDate(2027, 2, 1)});
    TModeloTabelaMemoria modelo(tabela);
    modelo.DefinirColunas({{"CODIGO", QString::fromUtf8("Código"), 60},
                           {"CPF", QStringLiteral("CPF/CNPJ"), 120},
                           {"VALOR", QStringLiteral("Valor"), 90, TResumoColuna::rcSoma},
                           {"VENCIMENTO", QStringLiteral("Vencimento"), 90}});
    modelo.Recarregar();
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("lista.xlsx"));
    ExportarXlsx(modelo, arquivo);
    const QMap<QString, TCelulaLida> c = CelulasLidas(arquivo);
    // Row 1 holds the captions, rows 2 and 3 the records and row 4 the footer. Code 7 under the
    // format "0000" must arrive as the text 0007, and C4 is 350 + 1234.5 = 1584.5.
    const struct {
        const char* ref;
        bool numero;
        const char* texto;
    } esperadas[] = {
        {"A1", false, "Código"},      {"C1", false, "Valor"}, {"A2", false, "0007"},
        {"B2", false, "01234567890"}, {"C2", true, "350"},    {"B3", false, "98765432100"},
        {"C3", true, "1234.5"},       {"C4", true, "1584.5"},
    };
    for (const auto& e : esperadas) {
        SCOPED_TRACE(e.ref);
        // On a const map a missing key reads as a default cell, so presence is checked first to
        // keep the failure clear.
        ASSERT_TRUE(c.contains(QString::fromLatin1(e.ref)));
        EXPECT_EQ(c[QString::fromLatin1(e.ref)].Numero, e.numero);
        EXPECT_EQ(c[QString::fromLatin1(e.ref)].Texto, QString::fromUtf8(e.texto));
    }
    // The total row holds only the total, under "Valor".
    EXPECT_FALSE(c.contains(QStringLiteral("A4")));
    EXPECT_FALSE(c.contains(QStringLiteral("B4")));
    // The date is a date (a serial number) and the amounts keep the grid's format.
    EXPECT_TRUE(c[QStringLiteral("D2")].Numero);
    // Spreadsheet serial for 15 January 2027: 1 January of that year is 46388, and 14 days more
    // give 46402.
    EXPECT_EQ(c[QStringLiteral("D2")].Texto, QStringLiteral("46402"));
    EXPECT_TRUE(MembroZip(arquivo, "xl/styles.xml").contains("formatCode=\"#,##0.00\""));
}

}  // namespace
}  // namespace platform::ui
