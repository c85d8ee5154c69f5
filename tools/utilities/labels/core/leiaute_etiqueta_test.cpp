/*
 * Exercises the label layout reader and the data builder against a real three-column sample,
 * GONDOLA3.fr3, read afresh from the test data folder. The first tests parse it, or a copy with
 * small text edits, and check the elements by their fixed index, so the order in which the reader
 * emits them is part of what is tested. The later tests feed edited or hand-written XML that must
 * raise EImpressoraErro with a message that names the cause. No test writes to disk; each edit is
 * made on bytes in memory.
 */
#include "tools/utilities/labels/core/leiaute_etiqueta.h"

#include "tools/utilities/labels/core/erro_impressao.h"

#include <gtest/gtest.h>

#include <QFile>

#include "bo_caminhos.h"

namespace tools::labels {
namespace {

using platform::report::BarcodeType;
using platform::report::ElementKind;

// A failed open is reported but does not stop the test: readAll() then gives an empty array, and
// the parse that follows fails as well.
QByteArray Amostra() {
    QFile f(bo_caminhos::LABELS_TESTDATA() + QStringLiteral("/GONDOLA3.fr3"));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
}

// Follows one layout from XML to definition to data. The reader repeats the column's objects once
// per column under the prefixes C0_, C1_ and C2_, so one dataset row carries three labels side by
// side.
TEST(LeiauteEtiqueta, LeOSubconjuntoDeUmaEtiquetaDeTresColunas) {
    const TLeiauteEtiqueta l = LerLeiauteEtiqueta(Amostra(), QStringLiteral("GONDOLA3"));
    EXPECT_EQ(l.Colunas, 3);
    EXPECT_DOUBLE_EQ(l.Definicao.page.width, 210);
    EXPECT_DOUBLE_EQ(l.Definicao.page.marginLeft, 5);
    ASSERT_EQ(l.Definicao.masters.size(), 1u);
    const auto& banda = l.Definicao.masters[0].detail;
    EXPECT_NEAR(banda.height, 40, 0.01);
    // Six objects, the value's bottom frame as a line: seven elements per column.
    ASSERT_EQ(banda.elements.size(), 21u);
    // Elements come column by column, seven at a time: index 2 is the description in the first
    // column and index 9 (7 + 2) is the same object in the second.
    const auto& descricao = banda.elements[2];
    EXPECT_EQ(descricao.kind, ElementKind::Text);
    EXPECT_EQ(descricao.text, QStringLiteral("[DBEtiqueta.\"C0_Descricao\"]"));
    EXPECT_TRUE(descricao.style.bold);
    EXPECT_NEAR(descricao.style.pointSize, 9.75, 1e-9);
    // The sample writes this format as %2.2n, the text that a refusal case below swaps for %s; the
    // reader has to translate it for the report library.
    EXPECT_EQ(banda.elements[3].displayFormat, QStringLiteral(",0.00"));
    EXPECT_EQ(banda.elements[1].text, QStringLiteral("[BDEmpresa_EMP_NOMEFANTASIA]"));
    const auto& barras = banda.elements[6];
    EXPECT_EQ(barras.kind, ElementKind::Barcode);
    EXPECT_EQ(barras.barcodeType, BarcodeType::Ean13);
    // The barcode reads a separate _EAN13 field, so the plain Codigo stays available with its own
    // value. CamposEAN13 records which fields need that second form.
    EXPECT_EQ(barras.text, QStringLiteral("[DBEtiqueta.\"C0_Codigo_EAN13\"]"));
    EXPECT_EQ(l.CamposEAN13, QStringList{"Codigo"});
    // The second column: 67 mm to the right, printed only when it holds a label.
    const auto& descricao2 = banda.elements[9];
    EXPECT_EQ(descricao2.text, QStringLiteral("[DBEtiqueta.\"C1_Descricao\"]"));
    EXPECT_NEAR(descricao2.rect.left() - descricao.rect.left(), 67, 0.01);
    // The first column has no condition because a row exists only when it holds at least one
    // label; later columns may be empty in the last row.
    EXPECT_FALSE(descricao.printWhen);
    EXPECT_TRUE(descricao2.printWhen);

    // Four labels over three columns make two rows: 1, 2 and 3 in row 0, then 4 alone in row 1.
    // Each label here gives just its first two fields, so the builder must accept rows shorter
    // than the field list.
    const platform::report::ReportData dados =
        DadosLeiauteEtiqueta(l, {{1, "A"}, {2, "B"}, {3, "C"}, {4, "D"}},
                             {{QStringLiteral("EMP_NOMEFANTASIA"), QStringLiteral("LOJA")}});
    const auto dataset = dados.datasets.value(QStringLiteral("DBETIQUETA"));
    ASSERT_TRUE(dataset);
    ASSERT_EQ(dataset->RowCount(), 2);
    EXPECT_EQ(dataset->Value(1, QStringLiteral("C0_Descricao")).toString(), QStringLiteral("D"));
    // A null C1_Presente marks a column with no label.
    EXPECT_TRUE(dataset->Value(1, QStringLiteral("C1_Presente")).isNull());
    EXPECT_EQ(dados.variables.value(QStringLiteral("BDEmpresa_EMP_NOMEFANTASIA")),
              QStringLiteral("LOJA"));
    // Label 3 pads to 000000000003; its last digit has weight 3, giving 9, so the check digit is
    // 1.
    EXPECT_EQ(dataset->Value(0, QStringLiteral("C2_Codigo_EAN13")).toString(),
              QStringLiteral("0000000000031"));
    EXPECT_TRUE(dataset->Value(1, QStringLiteral("C2_Codigo_EAN13")).isNull());
}

// For 1234 the padded digits weigh 1x1 + 2x3 + 3x1 + 4x3 = 22, and 8 brings that to 30. Twelve
// digits gain only the check digit, while thirteen digits and text pass unchanged.
TEST(LeiauteEtiqueta, CodigoEAN13EDigitosSobAsBarras) {
    EXPECT_EQ(TextoEAN13(1234), QStringLiteral("0000000012348"));
    EXPECT_EQ(TextoEAN13(QStringLiteral("789123456789")), QStringLiteral("7891234567895"));
    EXPECT_EQ(TextoEAN13(QStringLiteral("7891000010017")), QStringLiteral("7891000010017"));
    EXPECT_EQ(TextoEAN13(QStringLiteral("ABC")), QStringLiteral("ABC"));
    // Without ShowText="False" the digits go under the bars, in the bottom of the rectangle.
    QByteArray xml = Amostra();
    xml.replace(" ShowText=\"False\"", "");
    const TLeiauteEtiqueta l = LerLeiauteEtiqueta(xml, QStringLiteral("GONDOLA3"));
    const auto& elementos = l.Definicao.masters[0].detail.elements;
    // The digits add one text per column, so 8 x 3 = 24 elements instead of 21.
    ASSERT_EQ(elementos.size(), 24u);
    // A hidden object is left out; a text that grows with its content stretches.
    QByteArray oculto = Amostra();
    oculto.replace("<TfrxLineView Name=\"Line1\"",
                   "<TfrxLineView Name=\"Line1\" Visible=\"False\"");
    oculto.replace("Font.Style=\"1\" ParentFont=\"False\" Text=\"[DBEtiqueta.&#34;Descricao",
                   "Font.Style=\"1\" StretchMode=\"smActualHeight\" ParentFont=\"False\" "
                   "Text=\"[DBEtiqueta.&#34;Descricao");
    // Starts again from the untouched sample, so there are no digit texts: seven elements less the
    // hidden line, times three, is 18. The stretch check also proves that the second text edit
    // matched.
    const TLeiauteEtiqueta semLinha = LerLeiauteEtiqueta(oculto, QStringLiteral("GONDOLA3"));
    EXPECT_EQ(semLinha.Definicao.masters[0].detail.elements.size(), 18u);
    EXPECT_TRUE(semLinha.Definicao.masters[0].detail.elements[2].stretch);
    const auto& barras = elementos[6];
    const auto& digitos = elementos[7];
    EXPECT_EQ(digitos.kind, ElementKind::Text);
    EXPECT_EQ(digitos.text, barras.text);
    // The file measures in pixels at 96 per inch: 141.73237 x 25.4 / 96 is about 37.5 mm. The
    // digits keep the bottom edge of the original rectangle and the bars are shortened to end
    // where the digits begin.
    EXPECT_NEAR(digitos.rect.bottom(), 141.73237 * 25.4 / 96, 1e-6);
    EXPECT_NEAR(barras.rect.bottom(), digitos.rect.top(), 1e-9);
}

// One edit of the sample: the text to find, its replacement, and a UTF-8 fragment that the error
// message must contain.
struct CasoRecusa {
    const char* de;
    const char* para;
    const char* esperado;
};

// What the subset does not hold refuses the whole layout, naming it.
TEST(LeiauteEtiqueta, RecusaOQueNaoLe) {
    const CasoRecusa casos[] = {
        {"<TfrxLineView Name=\"Line1\"", "<TfrxPictureView Name=\"Picture1\"",
         "Picture1 (TfrxPictureView)"},
        {"<TfrxMasterData ", "<TfrxPageHeader Name=\"Cabecalho\" Height=\"10\"/><TfrxMasterData ",
         "Cabecalho (TfrxPageHeader)"},
        {"&#34;Descricao&#34;]", "&#34;Custo&#34;]", "[DBEtiqueta.\"Custo\"]"},
        {"R$ [DBEtiqueta", "[Date] [DBEtiqueta", "MemoValor (TfrxMemoView): [Date]"},
        {"bcCodeEAN13", "bcCodeQR", "BarType=bcCodeQR"},
        {"<TfrxShapeView Name=\"Shape1\"", "<TfrxShapeView Name=\"Shape1\" Shape=\"skEllipse\"",
         "Shape=skEllipse"},
        {"DataSetName=\"DBEtiqueta\" RowCount", "DataSetName=\"Outro\" RowCount", "DataSet=Outro"},
        {"%2.2n", "%s", "DisplayFormat.FormatStr=%s"},
        {"HAlign=\"haRight\"", "HAlign=\"haBlock\"", "HAlign=haBlock"},
        {"HAlign=\"haRight\"", "StretchMode=\"smMaxHeight\"", "StretchMode=smMaxHeight"},
    };
    const QByteArray amostra = Amostra();
    for (const auto& c : casos) {
        QByteArray xml = amostra;
        // Stops the test when the sample no longer holds the text; otherwise the replacement would
        // do nothing and the unmodified layout would be parsed.
        ASSERT_TRUE(xml.contains(c.de)) << c.de;
        xml.replace(c.de, c.para);
        try {
            LerLeiauteEtiqueta(xml, QStringLiteral("GONDOLA3"));
            ADD_FAILURE() << "accepted " << c.para;
        } catch (const EImpressoraErro& e) {
            EXPECT_TRUE(e.Mensagem().contains(QString::fromUtf8(c.esperado)))
                << e.Mensagem().toStdString();
            EXPECT_TRUE(e.Mensagem().contains(QStringLiteral("GONDOLA3")));
        }
    }
}

// Covers, in order, an unquoted attribute, a document type declaration, a page without a master
// band and a foreign root element.
TEST(LeiauteEtiqueta, ArquivoRuimNomeiaALinha) {
    const struct {
        QByteArray xml;
        const char* esperado;
    } casos[] = {
        {"<?xml version=\"1.0\"?>\n<TfrxReport>\n<TfrxReportPage Name=x>\n</TfrxReport>\n",
         "linha 3"},
        {"<?xml version=\"1.0\"?>\n<!DOCTYPE r [<!ENTITY e \"x\">]>\n<TfrxReport/>\n",
         "tipo de documento"},
        {"<?xml version=\"1.0\"?>\n<TfrxReport><TfrxReportPage/></TfrxReport>\n", "dados mestre"},
        {"<?xml version=\"1.0\"?>\n<Outro/>\n", "não é um leiaute"},
    };
    for (const auto& c : casos) {
        try {
            LerLeiauteEtiqueta(c.xml, QStringLiteral("RUIM"));
            ADD_FAILURE() << "accepted " << c.xml.constData();
        } catch (const EImpressoraErro& e) {
            EXPECT_TRUE(e.Mensagem().contains(QString::fromUtf8(c.esperado)))
                << e.Mensagem().toStdString();
        }
    }
    // Five MB exceeds the reader's limit of 4 MB.
    EXPECT_THROW(LerLeiauteEtiqueta(QByteArray(5 * 1024 * 1024, ' '), QStringLiteral("GRANDE")),
                 EImpressoraErro);
}

}  // namespace
}  // namespace tools::labels
