/*
 * Checks the layouts by their printed result: each of the six models is exported to PDF and read
 * back by outside programs. Imprimir takes a label through Carregar, PrepareReport and ExportPdf,
 * then collects the text, page size, GS1-128 bars and DataMatrix in an Impressa for the tests to
 * compare. pdftotext, pdfinfo, pdftoppm, zbarimg and dmtxread must therefore be installed where
 * the tests run. A last test covers the unknown model and the printer name.
 */
#include "products/gs1/ui/modelos_impressao_gs1.h"

#include "framework/messages/core/tipos_mensagem.h"
#include "platform/report/report_engine.h"
#include "platform/report/report_painter.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace products {
namespace {

using platform::base::Currency;
using M = TModeloImpressaoGS1;

// Runs a program to its end and returns its standard output. waitForFinished also returns false
// when the program could not start, so a missing tool is reported by name here, before the
// comparisons fail on empty text. The limit is 120000 ms, two minutes.
QString Rodar(const QString& programa, const QStringList& argumentos) {
    QProcess p;
    p.start(programa, argumentos);
    EXPECT_TRUE(p.waitForFinished(120000)) << programa.toStdString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// A label as the procedures give it for a 13-digit GTIN.
TDadosImpressaoGS1 Etiqueta() {
    // Character 29 is the group separator, which marks the end of a variable-length item in the
    // DataMatrix content.
    const QChar gs(29);
    TDadosImpressaoGS1 d;
    d.AI00 = QStringLiteral("(00)078912340000000019");
    d.AI01 = QStringLiteral("(01)07891234567895");
    d.AI11 = QStringLiteral("(11)261220");
    d.AI15 = QStringLiteral("(15)270119");
    d.AI30 = QStringLiteral("(30)12");
    d.AI310N = QStringLiteral("(3103)012345");
    d.AI330N = QStringLiteral("(3303)013000");
    d.AI703S = QStringLiteral("(7030)0761234");
    d.Barras1 = d.AI01 + d.AI310N + d.AI330N + d.AI30;
    d.Barras2 = d.AI11 + d.AI15 + QStringLiteral("(10)41") + d.AI703S;
    d.Barras3 = d.AI00;
    // The readable text has the GTIN with 13 digits, while AI01 has it with a leading zero. The
    // printed codes are expected to carry 14 digits in every model.
    d.Legivel1 = QStringLiteral("(01)7891234567895(3103)012345(3303)013000(30)12");
    d.Legivel2 = d.Barras2;
    d.Legivel3 = d.Barras3;
    d.SSCC = QStringLiteral("078912340000000019");
    d.SIF = QStringLiteral("1234");
    d.Empresa = QStringLiteral("FRIGORIFICO MODELO LTDA");
    d.Produto = QStringLiteral("COSTELA BOVINA CONGELADA");
    d.GTIN = QStringLiteral("7891234567895");
    d.Lote = QStringLiteral("41");
    // Here too the GTIN follows 01 with only 13 digits, and separators stand at the start and
    // after the batch.
    d.DataMatrix = gs + QStringLiteral("0178912345678953103012345") + QStringLiteral("10") +
                   QStringLiteral("41") + gs + QStringLiteral("3012");
    d.CarrefourBarras1 = QStringLiteral("(01)07891234567895(3103)012345(30)12");
    d.CarrefourLegivel1 = QStringLiteral("(01)7891234567895(3103)012345(30)12");
    d.CarrefourLegivel2 = d.Barras2;
    d.CarrefourLegivel3 = d.AI00;
    // Raw values count ten-thousandths: 123450 is 12.345. The tares, 5000 and 1550, are 0.5 and
    // 0.155, which add up to the 0,655 expected on the labels.
    d.PesoLiquido = Currency::FromRaw(123450);
    d.PesoBruto = Currency::FromRaw(130000);
    d.TaraCaixa = Currency::FromRaw(5000);
    d.TaraEmbalagem = Currency::FromRaw(1550);
    d.Quantidade = 12;
    d.Fabricacao = QDate(2026, 12, 20);
    d.Validade = QDate(2027, 1, 19);
    d.RegistroSISB = QStringLiteral("SISB-778");
    return d;
}

struct Impressa {
    QString texto;
    // Width and height in whole millimetres, such as "150 x 100".
    QString paginas;
    QStringList barras;  // GS1-128 read back, separators as "|"
    QString dataMatrix;
};

Impressa Imprimir(const TDadosImpressaoGS1& d, M modelo) {
    TdmModelosImpressaoGS1 dm;
    const auto r = dm.Carregar(d, modelo);
    const auto preparado = platform::report::PrepareReport(r->Definicao, r->Dados);
    // The directory is removed with this object, so it has to live until the last program has read
    // its file.
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("etiqueta.pdf"));
    platform::report::ExportPdf(preparado, pdf);
    Impressa i;
    i.texto =
        Rodar(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    const QString info = Rodar(QStringLiteral("pdfinfo"), {pdf});
    const auto m =
        QRegularExpression(QStringLiteral("Page size:\\s+([0-9.]+) x ([0-9.]+)")).match(info);
    // pdfinfo reports points, 72 to the inch: about 425.2 / 72 * 25.4 gives 150. Rounding absorbs
    // the small difference left by the conversion.
    i.paginas = QStringLiteral("%1 x %2")
                    .arg(qRound(m.captured(1).toDouble() / 72 * 25.4))
                    .arg(qRound(m.captured(2).toDouble() / 72 * 25.4));
    // The readers need an image, so the page is drawn at 300 dpi. With -singlefile the name gets
    // no page number, and the result is exactly p.png.
    Rodar(QStringLiteral("pdftoppm"),
          {QStringLiteral("-r"), QStringLiteral("300"), QStringLiteral("-gray"),
           QStringLiteral("-png"), QStringLiteral("-singlefile"), pdf,
           dir.filePath(QStringLiteral("p"))});
    const QString png = dir.filePath(QStringLiteral("p.png"));
    // All symbologies are switched off and only Code 128 back on, so other kinds of code on the
    // page add no lines. --raw leaves out the type prefix, which makes each line the bare content
    // of one bar.
    const QString zbar =
        Rodar(QStringLiteral("zbarimg"),
              {QStringLiteral("-q"), QStringLiteral("--raw"), QStringLiteral("-Sdisable"),
               QStringLiteral("-Scode128.enable"), png});
    for (QString linha : zbar.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        linha.replace(QChar(29), QLatin1Char('|'));
        i.barras << linha;
    }
    // The order in which the scanner finds the bars does not matter; the expected list is sorted
    // in the same way before comparing.
    i.barras.sort();
    // Only this model carries a DataMatrix. -N1 stops at the first symbol found, and --gs1=124
    // shows FNC1 as character 124, the same "|" used for the bars.
    if (modelo == M::miRastreabilidade) {
        i.dataMatrix = Rodar(QStringLiteral("dmtxread"),
                             {QStringLiteral("-N1"), QStringLiteral("--gs1=124"), png});
    }
    return i;
}

TEST(ModelosImpressaoGS1Test, EachModelPrintsItsPageTextsAndBarCodes) {
    // What the scanner reads: the element strings with FNC1 after the variable ones.
    const QString bar1 = QStringLiteral("0107891234567895310301234533030130003012");
    const QString bar2 = QStringLiteral("11261220152701191041|70300761234");
    const QString bar3 = QStringLiteral("00078912340000000019");
    struct Caso {
        M modelo;
        const char* pagina;
        QStringList textos;
        QStringList barras;
    };
    // The texts are samples for each model, not the whole label. SIF and SISB expect a second bar
    // that starts with 15 and has no batch, since Grande joins that bar itself; Carrefour's first
    // bar leaves out the gross weight.
    const Caso casos[] = {
        {M::miSIF,
         "150 x 100",
         {"S.I.F.:", "1234", "Tara Total:", "0,655", "Peso Líquido:", "12,345",
          "Tara Embalag.:", "0,155", "Validade :", "19/01/2027", "GTIN:", "7891234567895"},
         {"152701191126122070300761234", bar1, bar3}},
        {M::miSISB,
         "150 x 100",
         {"SISB.:", "SISB-778", "Quantidade:", "12"},
         {"152701191126122070300761234", bar1, bar3}},
        {M::miPersonalizada,
         "107 x 90",
         {"Peso Líq.:", "Quant.:", "Tara Emb.:", "0,155", "Tara Caixa:", "0,500"},
         {bar1, bar2, bar3}},
        {M::miCiaBrasileira,
         "107 x 90",
         {"S.I.F.:", "SSCC:", "078912340000000019"},
         {bar1, bar2, bar3}},
        {M::miRastreabilidade,
         "100 x 230",
         {"Peso Líquido", "12,345 KG", "Tara Total :", "0,655 KG", "07891234567895",
          "SSCC - Código de Série da Unidade Logística", "N° Registro Processador ( S.I.F. )"},
         {bar1, bar2, bar3}},
        {M::miCarrefour,
         "100 x 230",
         {"(01)07891234567895(3103)012345(30)12", "Data de Validade", "19/01/2027"},
         {"010789123456789531030123453012", bar2, bar3}},
    };
    for (const auto& c : casos) {
        const Impressa i = Imprimir(Etiqueta(), c.modelo);
        EXPECT_EQ(i.paginas.toStdString(), c.pagina) << int(c.modelo);
        EXPECT_TRUE(i.texto.contains(QLatin1String("FRIGORIFICO MODELO LTDA"))) << int(c.modelo);
        EXPECT_TRUE(i.texto.contains(QLatin1String("COSTELA BOVINA CONGELADA")));
        for (const QString& t : c.textos)
            EXPECT_TRUE(i.texto.contains(t)) << int(c.modelo) << " " << t.toStdString() << "\n"
                                             << i.texto.toStdString();
        // The case is const, so a copy is sorted.
        QStringList esperadas = c.barras;
        esperadas.sort();
        EXPECT_EQ(i.barras.join(" ").toStdString(), esperadas.join(" ").toStdString())
            << int(c.modelo);
        if (c.modelo == M::miRastreabilidade) {
            // The leading FNC1 marks the symbol as GS1. The GTIN now has its 14 digits, and the
            // separator after batch 41 keeps 3012 from being read as part of it.
            EXPECT_EQ(i.dataMatrix.toStdString(), "|010789123456789531030123451041|3012");
        }
    }
}

TEST(ModelosImpressaoGS1Test, TheDataMatrixInParenthesesAndAnUnknownModel) {
    TDadosImpressaoGS1 d = Etiqueta();
    // The parenthesis at the start makes Carregar choose the GS1 type. The symbol must read back
    // in the same form as the other one: FNC1 first and no parentheses. The batch stands last, so
    // no separator follows.
    d.DataMatrix = QStringLiteral("(01)07891234567895(10)41");
    const Impressa i = Imprimir(d, M::miRastreabilidade);
    EXPECT_EQ(i.dataMatrix.toStdString(), "|01078912345678951041");
    TdmModelosImpressaoGS1 dm;
    // 9 matches none of the cases in Carregar and reaches its default branch.
    EXPECT_THROW(dm.Carregar(d, static_cast<M>(9)), framework::EArgumentOutOfRangeException);
    // Only the outer blanks are removed; the one inside the name belongs to it and has to stay.
    dm.CarregarParaImpressora(d, M::miSIF, QStringLiteral("  Zebra GK420  "));
    EXPECT_EQ(dm.Impressora(), "Zebra GK420");
}

}  // namespace
}  // namespace products
