/*
 * Builds the GS1 label layouts in code and fills them with the data of one label. Three shared
 * builders, Grande, Media and Alta, draw two models each, with flags or just a name for the
 * differences. Carregar adapts the data to the model, picks the layout and adds a one-row dataset
 * and the variable TARA_TOTAL. Layout and data meet only through names inside square brackets, so
 * a renamed dataset, field or variable has to change on both sides. CarregarParaImpressora does
 * the same and also keeps the printer's name.
 */
#include "products/gs1/ui/modelos_impressao_gs1.h"

#include "framework/messages/core/tipos_mensagem.h"
#include "platform/report/report_dataset.h"

namespace products {

using platform::base::Currency;
using platform::report::BarcodeType;
using platform::report::Element;
using platform::report::HAlign;
using platform::report::ReportDefinition;

namespace {

// The field names in the order of the values in Carregar's AppendRow. Names and values are paired
// by position, 35 of each, so a new field has to go into the same place in both lists; otherwise
// the values after it land under the wrong names.
const QStringList kCampos{"COD_BARRA_1",
                          "COD_BARRA_2",
                          "COD_BARRA_3",
                          "COD_BARRA_1_LEGIVEL",
                          "COD_BARRA_2_LEGIVEL",
                          "COD_BARRA_3_LEGIVEL",
                          "SSCC",
                          "SIF",
                          "RAZAO_SOCIAL",
                          "PRODUTO_DESCRICAO",
                          "GTIN",
                          "LOTE",
                          "AI_00",
                          "AI_01",
                          "AI_11",
                          "AI_15",
                          "AI_30",
                          "AI_310N",
                          "AI_330N",
                          "AI_703S",
                          "COD_DATAMATRIX",
                          "CARREFOUR_CODBAR_1",
                          "CARREFOUR_CODBAR_2",
                          "CARREFOUR_CODBAR_3",
                          "CARREFOUR_CODBAR_1_LEG",
                          "CARREFOUR_CODBAR_2_LEG",
                          "CARREFOUR_CODBAR_3_LEG",
                          "PESO_LIQUIDO",
                          "PESO_BRUTO",
                          "TARA_EMBALAGEM",
                          "TARA_CAIXA",
                          "QT_UND_EMBALAGEM",
                          "DT_FABRICACAO",
                          "DT_VALIDADE",
                          "REGISTRO_SISB"};

// Masks for the weights and dates: 12.345 prints as 12,345 and 19 January 2027 as 19/01/2027.
const QString kPeso = QStringLiteral(",0.000");
const QString kData = QStringLiteral("dd/mm/yyyy");

// Turns "LOTE" into "[DBEtiquetaGS1.LOTE]", which the report replaces with the row's value. The
// name is not checked here, so it has to match an entry of kCampos.
QString C(const char* campo) {
    return QStringLiteral("[DBEtiquetaGS1.%1]").arg(QLatin1String(campo));
}

Element Texto(double x, double y, double w, double h, const QString& t, double tamanho = 9,
              bool negrito = false) {
    return Element::Text(x, y, w, h, t).Size(tamanho).Bold(negrito);
}

// A caption and its value on one line.
void Linha(platform::report::Band& b, double x, double y, double wRotulo, double wValor,
           const QString& rotulo, const QString& valor, const QString& formato = {},
           double tamanho = 9) {
    // The value starts where the caption ends, so a wider caption moves it to the right. In
    // Grande's middle column, 48 + 22 + 24 ends at 94, just before the next column at 96; widening
    // one part means narrowing the other.
    b.Add(Texto(x, y, wRotulo, 4.5, rotulo, tamanho, true));
    Element e = Texto(x + wRotulo, y, wValor, 4.5, valor, tamanho);
    // Weights and dates pass a mask. The other values, such as GTIN, batch and count, print as
    // they come.
    if (!formato.isEmpty())
        e.Format(formato);
    b.Add(e);
}

// A GS1-128 bar with its readable line below it.
void Barra(platform::report::Band& b, double x, double y, double w, double altura,
           const QString& dados, const QString& legivel, const QString& nome) {
    // What is encoded and what is printed are separate arguments, since the readable text may
    // differ from the bar's data. Bar and text together take altura + 4.5 mm: a bar of 14 at 32.5
    // ends at 51, so the next one can start at 52.
    b.Add(Element::Barcode(x, y, w, altura, BarcodeType::Gs1_128, dados).Named(nome));
    b.Add(Texto(x, y + altura + 0.5, w, 4, legivel, 8).Align(HAlign::Center));
}

// The frame shared by all layouts: the right and bottom margins are fixed at 3 mm, the other two
// come from the caller. Its single master band is bound to the label dataset, so one row gives one
// label.
ReportDefinition Pagina(const QString& nome, double largura, double altura, double esquerda,
                        double topo) {
    ReportDefinition r;
    r.name = nome;
    r.page.width = largura;
    r.page.height = altura;
    r.page.marginLeft = esquerda;
    r.page.marginRight = 3;
    r.page.marginTop = topo;
    r.page.marginBottom = 3;
    // The builders write straight into masters[0].detail, so the band has to exist before the
    // definition is returned.
    r.masters.resize(1);
    r.masters[0].dataset = QStringLiteral("DBEtiquetaGS1");
    return r;
}

// SIF and SISB: 150 x 100 mm; the bars are the element strings the layout joins (item and
// weights with the count, dates with the processor, the SSCC), each with the same text below.
ReportDefinition Grande(const QString& nome, bool sisb) {
    ReportDefinition r = Pagina(nome, 150, 100, 8, 3);
    auto& b = r.masters[0].detail;
    // The detail fills the page between the margins: 100 - 3 - 3 = 94. Across, 150 - 8 - 3 leaves
    // the 139 used by the full-width texts.
    b.height = 94;
    b.Add(Texto(0, 0, 139, 5, C("RAZAO_SOCIAL"), 10, true));
    b.Add(Texto(0, 5.5, 139, 5, C("PRODUTO_DESCRICAO"), 10, true));
    // The two models share this position: SISB prints its registration here, SIF the inspection
    // number.
    if (sisb)
        Linha(b, 0, 11.5, 16, 30, QStringLiteral("SISB.:"), C("REGISTRO_SISB"));
    else
        Linha(b, 0, 11.5, 16, 30, QStringLiteral("S.I.F.:"), C("SIF"));
    Linha(b, 48, 11.5, 14, 44, QStringLiteral("SSCC:"), C("SSCC"));
    Linha(b, 0, 16.5, 16, 30, QStringLiteral("GTIN:"), C("GTIN"));
    Linha(b, 48, 16.5, 22, 24, QString::fromUtf8("Fabricação:"), C("DT_FABRICACAO"), kData);
    Linha(b, 96, 16.5, 18, 25, QStringLiteral("Validade :"), C("DT_VALIDADE"), kData);
    Linha(b, 0, 21.5, 16, 30, QStringLiteral("Lote:"), C("LOTE"));
    // SISB shows the count where SIF shows the total tare. On a SIF label the count appears only
    // inside the first bar, through AI_30.
    if (sisb)
        Linha(b, 48, 21.5, 22, 24, QStringLiteral("Quantidade:"), C("QT_UND_EMBALAGEM"));
    else
        Linha(b, 48, 21.5, 22, 24, QStringLiteral("Tara Total:"), QStringLiteral("[TARA_TOTAL]"));
    Linha(b, 96, 21.5, 22, 21, QStringLiteral("Peso Bruto:"), C("PESO_BRUTO"), kPeso);
    Linha(b, 0, 26.5, 24, 22, QString::fromUtf8("Peso Líquido:"), C("PESO_LIQUIDO"), kPeso);
    Linha(b, 48, 26.5, 22, 24, QStringLiteral("Tara Caixa:"), C("TARA_CAIXA"), kPeso);
    Linha(b, 96, 26.5, 25, 18, QStringLiteral("Tara Embalag.:"), C("TARA_EMBALAGEM"), kPeso);
    // Joined, this gives for example (01)07891234567895(3103)012345(3303)013000(30)12. The count
    // has a variable length in GS1; placed last, it needs no separator after it.
    const QString barra1 = C("AI_01") + C("AI_310N") + C("AI_330N") + C("AI_30");
    // These dates and the processor number carry no batch, unlike COD_BARRA_2 in the other
    // layouts; here the batch is printed only as text. AI_703S stands last because its length
    // varies.
    const QString barra2 = C("AI_15") + C("AI_11") + C("AI_703S");
    Barra(b, 5, 32.5, 129, 14, barra1, barra1, QStringLiteral("Barras1"));
    Barra(b, 5, 52, 129, 14, barra2, barra2, QStringLiteral("Barras2"));
    Barra(b, 5, 71.5, 129, 14, C("AI_00"), C("AI_00"), QStringLiteral("Barras3"));
    return r;
}

// Personalizada and CiaBrasileira: 107 x 90 mm, the three bars of the procedure.
ReportDefinition Media(const QString& nome) {
    ReportDefinition r = Pagina(nome, 107, 90, 3, 6);
    auto& b = r.masters[0].detail;
    // 90 - 6 - 3 = 81, and the width between the margins is 107 - 3 - 3 = 101.
    b.height = 81;
    b.Add(Texto(0, 0, 101, 4.5, C("RAZAO_SOCIAL"), 9, true));
    b.Add(Texto(0, 4.5, 101, 4.5, C("PRODUTO_DESCRICAO"), 9, true));
    Linha(b, 0, 9, 12, 20, QStringLiteral("S.I.F.:"), C("SIF"), {}, 8);
    Linha(b, 33, 9, 11, 57, QStringLiteral("SSCC:"), C("SSCC"), {}, 8);
    Linha(b, 0, 13, 12, 29, QStringLiteral("GTIN:"), C("GTIN"), {}, 8);
    Linha(b, 42, 13, 18, 17, QString::fromUtf8("Fabricação:"), C("DT_FABRICACAO"), kData, 8);
    Linha(b, 0, 17, 15, 26, QStringLiteral("Validade :"), C("DT_VALIDADE"), kData, 8);
    Linha(b, 42, 17, 18, 17, QStringLiteral("Peso Bruto:"), C("PESO_BRUTO"), kPeso, 8);
    Linha(b, 0, 21, 15, 26, QString::fromUtf8("Peso Líq.:"), C("PESO_LIQUIDO"), kPeso, 8);
    Linha(b, 42, 21, 18, 17, QStringLiteral("Lote:"), C("LOTE"), {}, 8);
    Linha(b, 78, 21, 12, 11, QStringLiteral("Quant.:"), C("QT_UND_EMBALAGEM"), {}, 8);
    Linha(b, 0, 25, 18, 23, QStringLiteral("Tara Caixa:"), C("TARA_CAIXA"), kPeso, 8);
    Linha(b, 42, 25, 18, 17, QStringLiteral("Tara Emb.:"), C("TARA_EMBALAGEM"), kPeso, 8);
    // The bars come ready-made, each with a readable field of its own. They start 17 mm apart and
    // need 12 + 4.5 = 16.5 each; the last one ends at 80.5 in a detail of 81, so there is no room
    // to make them taller.
    Barra(b, 2, 30, 97, 12, C("COD_BARRA_1"), C("COD_BARRA_1_LEGIVEL"), QStringLiteral("Barras1"));
    Barra(b, 2, 47, 97, 12, C("COD_BARRA_2"), C("COD_BARRA_2_LEGIVEL"), QStringLiteral("Barras2"));
    Barra(b, 2, 64, 97, 12, C("COD_BARRA_3"), C("COD_BARRA_3_LEGIVEL"), QStringLiteral("Barras3"));
    return r;
}

// Rastreabilidade and Carrefour: 100 x 230 mm, the figures large, the bars at the bottom.
ReportDefinition Alta(const QString& nome, bool carrefour, bool gs1) {
    ReportDefinition r = Pagina(nome, 100, 230, 3, 6);
    auto& b = r.masters[0].detail;
    // 230 - 6 - 3 = 221, with 100 - 3 - 3 = 94 across.
    b.height = 221;
    b.Add(Texto(0, 0, 94, 5, C("RAZAO_SOCIAL"), 10, true));
    b.Add(Texto(0, 6, 94, 10, C("PRODUTO_DESCRICAO"), 11, true).Stretch());
    b.Add(Texto(0, 18, 30, 4, QStringLiteral("GTIN"), 8, true));
    b.Add(Texto(0, 22, 45, 5, C("GTIN"), 10));
    b.Add(Texto(48, 18, 46, 4, QString::fromUtf8("Peso Líquido"), 8, true));
    // The mask acts on the field inside the text and leaves the unit alone: 12.345 prints as
    // "12,345 KG".
    b.Add(Texto(48, 22, 46, 8, C("PESO_LIQUIDO") + QStringLiteral(" KG"), 18, true).Format(kPeso));
    b.Add(Texto(0, 31, 45, 4, QStringLiteral("Data de Validade"), 8, true));
    b.Add(Texto(0, 35, 45, 5, C("DT_VALIDADE"), 10).Format(kData));
    b.Add(Texto(48, 31, 46, 4, QStringLiteral("Quantidade"), 8, true));
    b.Add(Texto(48, 35, 46, 8, C("QT_UND_EMBALAGEM"), 18, true));
    b.Add(Texto(0, 44, 45, 4, QStringLiteral("Lote"), 8, true));
    b.Add(Texto(0, 48, 45, 5, C("LOTE"), 10));
    b.Add(Texto(48, 44, 46, 4, QString::fromUtf8("Fabricação"), 8, true));
    b.Add(Texto(48, 48, 46, 5, C("DT_FABRICACAO"), 10).Format(kData));
    b.Add(Texto(0, 55, 45, 4, QStringLiteral("Peso Bruto"), 8, true));
    b.Add(Texto(0, 59, 45, 5, C("PESO_BRUTO") + QStringLiteral(" KG"), 10).Format(kPeso));
    b.Add(Texto(48, 55, 46, 4, QString::fromUtf8("N° Registro Processador ( S.I.F. )"), 7, true));
    b.Add(Texto(48, 59, 46, 5, C("SIF"), 10));
    b.Add(Texto(0, 66, 94, 4, QString::fromUtf8("SSCC - Código de Série da Unidade Logística"), 8,
                true));
    b.Add(Texto(0, 70, 94, 5, C("SSCC"), 10));
    Linha(b, 0, 77, 18, 22, QStringLiteral("Tara Caixa:"), C("TARA_CAIXA"), kPeso, 8);
    Linha(b, 48, 77, 17, 29, QStringLiteral("Tara Emb.:"), C("TARA_EMBALAGEM"), kPeso, 8);
    b.Add(Texto(0, 83, 30, 8, QStringLiteral("Tara Total :"), 12, true));
    // No mask here: Carregar supplies TARA_TOTAL as finished text, already with three decimals and
    // a comma.
    b.Add(Texto(30, 83, 64, 8, QStringLiteral("[TARA_TOTAL] KG"), 14, true));
    // Top of the code area. Carrefour starts its bars here, while Rastreabilidade first places the
    // DataMatrix and moves the bars down by its 40 mm plus a gap of 4, to 139.
    double y = 95;
    if (!carrefour) {
        // A square symbol of pixel size 3 with a quiet zone of 4 modules, centred.
        b.Add(Element::Barcode(27, y, 40, 40,
                               gs1 ? BarcodeType::Gs1DataMatrix : BarcodeType::DataMatrix,
                               C("COD_DATAMATRIX"))
                  .Named(QStringLiteral("Barcode2D2")));
        y += 44;
    }
    // One row per bar: the first column is for Rastreabilidade, the second for Carrefour. These
    // are the readable fields, and the loop uses each for both the bar and its text, so it has to
    // hold a string that can be encoded.
    const char* legiveis[3][2] = {{"COD_BARRA_1_LEGIVEL", "CARREFOUR_CODBAR_1_LEG"},
                                  {"COD_BARRA_2_LEGIVEL", "CARREFOUR_CODBAR_2_LEG"},
                                  {"COD_BARRA_3_LEGIVEL", "CARREFOUR_CODBAR_3_LEG"}};
    // The step follows the bar height. Carrefour's bars of 20 start at 95, 135 and 175; the
    // others, of 16, start at 139, 166 and 193, and the last text ends at 213.5, inside the 221.
    const double passo = carrefour ? 40 : 27;
    for (int i = 0; i < 3; ++i) {
        const QString campo = C(legiveis[i][carrefour ? 1 : 0]);
        Barra(b, 2, y + i * passo, 90, carrefour ? 20 : 16, campo, campo,
              QStringLiteral("Barras%1").arg(i + 1));
        // Carrefour prints the string twice. The first text ends 24.5 mm below the top of the bar
        // (20 + 0.5 + 4), so the second, at 26, stays clear of it.
        if (carrefour)
            b.Add(Texto(2, y + i * passo + 26, 90, 4, campo, 8).Align(HAlign::Center));
    }
    return r;
}

// A missing date goes into the row as a null value instead of an invalid QDate.
QVariant Data(const QDate& d) {
    return d.isValid() ? QVariant(d) : QVariant();
}

}  // namespace

ReportDefinition TdmModelosImpressaoGS1::SIF() {
    return Grande(QStringLiteral("SIF"), false);
}
ReportDefinition TdmModelosImpressaoGS1::SISB() {
    return Grande(QStringLiteral("SISB"), true);
}
ReportDefinition TdmModelosImpressaoGS1::Personalizada() {
    return Media(QStringLiteral("Personalizada"));
}
// Only the report's name differs from Personalizada, so a change in Media alters both labels.
ReportDefinition TdmModelosImpressaoGS1::CiaBrasileira() {
    return Media(QStringLiteral("CiaBrasileira"));
}
ReportDefinition TdmModelosImpressaoGS1::Rastreabilidade(bool Gs1) {
    return Alta(QStringLiteral("Rastreabilidade"), false, Gs1);
}
// The last flag has no effect here, because Alta draws no DataMatrix for Carrefour.
ReportDefinition TdmModelosImpressaoGS1::Carrefour() {
    return Alta(QStringLiteral("Carrefour"), true, false);
}

framework::TRelatorioPtr TdmModelosImpressaoGS1::Carregar(const TDadosImpressaoGS1& Dados,
                                                          TModeloImpressaoGS1 Modelo) {
    // Everything below reads this adapted copy. Taking a value from Dados instead would skip the
    // model's adjustments.
    const TDadosImpressaoGS1 d = DadosParaModeloGS1(Dados, Modelo);
    auto relatorio = std::make_shared<framework::TRelatorio>();
    switch (Modelo) {
        case TModeloImpressaoGS1::miSIF:
            relatorio->Definicao = SIF();
            break;
        case TModeloImpressaoGS1::miSISB:
            relatorio->Definicao = SISB();
            break;
        case TModeloImpressaoGS1::miPersonalizada:
            relatorio->Definicao = Personalizada();
            break;
        case TModeloImpressaoGS1::miCiaBrasileira:
            relatorio->Definicao = CiaBrasileira();
            break;
        case TModeloImpressaoGS1::miRastreabilidade:
            // An opening parenthesis shows that the content is written as element strings:
            // "(01)07891234567895(10)41" selects the GS1 type, while content that starts with a
            // separator character selects the plain one.
            relatorio->Definicao = Rastreabilidade(d.DataMatrix.startsWith(QLatin1Char('(')));
            break;
        case TModeloImpressaoGS1::miCarrefour:
            relatorio->Definicao = Carrefour();
            break;
        // An enum can still hold a number outside its list through a cast. Such a value stops
        // here, so a report without a layout is not returned.
        default:
            throw framework::EArgumentOutOfRangeException(kMsgModeloGS1Invalido);
    }
    auto etiqueta =
        std::make_shared<platform::report::ReportDataset>(QStringLiteral("DBEtiquetaGS1"), kCampos);
    // The order has to follow kCampos exactly. Take care with neighbours of the same type:
    // TaraEmbalagem comes before TaraCaixa, and swapping them would still compile and print.
    // Currency is not a type QVariant knows by itself, hence fromValue.
    etiqueta->AppendRow({d.Barras1,
                         d.Barras2,
                         d.Barras3,
                         d.Legivel1,
                         d.Legivel2,
                         d.Legivel3,
                         d.SSCC,
                         d.SIF,
                         d.Empresa,
                         d.Produto,
                         d.GTIN,
                         d.Lote,
                         d.AI00,
                         d.AI01,
                         d.AI11,
                         d.AI15,
                         d.AI30,
                         d.AI310N,
                         d.AI330N,
                         d.AI703S,
                         d.DataMatrix,
                         d.CarrefourBarras1,
                         d.CarrefourBarras2,
                         d.CarrefourBarras3,
                         d.CarrefourLegivel1,
                         d.CarrefourLegivel2,
                         d.CarrefourLegivel3,
                         QVariant::fromValue(d.PesoLiquido),
                         QVariant::fromValue(d.PesoBruto),
                         QVariant::fromValue(d.TaraEmbalagem),
                         QVariant::fromValue(d.TaraCaixa),
                         d.Quantidade,
                         Data(d.Fabricacao),
                         Data(d.Validade),
                         d.RegistroSISB});
    relatorio->Dados.Add(etiqueta);
    // The sum is made in Currency and becomes a double only for printing: 0.5 + 0.155 gives
    // "0.655". QString::number writes a point whatever the locale, so it is replaced with the
    // comma used by the other weights.
    const Currency taraTotal = d.TaraCaixa + d.TaraEmbalagem;
    relatorio->Dados.variables.insert(
        QStringLiteral("TARA_TOTAL"),
        QString::number(taraTotal.ToDouble(), 'f', 3).replace(QLatin1Char('.'), QLatin1Char(',')));
    return relatorio;
}

framework::TRelatorioPtr TdmModelosImpressaoGS1::CarregarParaImpressora(
    const TDadosImpressaoGS1& Dados, TModeloImpressaoGS1 Modelo, const QString& Impressora) {
    // Loading comes first: if the model is refused, the exception leaves the printer name of the
    // previous call in place.
    auto relatorio = Carregar(Dados, Modelo);
    FImpressora = Impressora.trimmed();
    return relatorio;
}

}  // namespace products
