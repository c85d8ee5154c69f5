/*
 * Reads a label layout from a report designer's XML and prepares the data it is printed with.
 * LerLeiauteEtiqueta limits the size, parses with libxml2 and passes the root to TLeitor, which
 * goes down from report to page, master band and objects, refusing with EImpressoraErro the object
 * kinds and settings its checks exclude. The band's objects are laid out once per label column,
 * and their field references are rewritten to names that belong to that column.
 * DadosLeiauteEtiqueta later builds rows under those same names, several labels to a row, so both
 * halves must change together. CamposEAN13, filled during the reading, tells it which derived
 * barcode fields to add.
 */
#include "tools/utilities/labels/core/leiaute_etiqueta.h"

#include "platform/report/report_dataset.h"
#include "tools/utilities/labels/core/erro_impressao.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <memory>

namespace tools::labels {

using namespace platform::report;

namespace {

// Comes to 4194304 bytes, counted on the raw XML before it is parsed.
constexpr qint64 kTamanhoMaximo = 4 * 1024 * 1024;
// The designer's positions and sizes are screen pixels at 96 per inch.
constexpr double kMmPorPixel = 25.4 / 96.0;
const QString kDataSet = QStringLiteral("DBEtiqueta");
const QString kEmpresa = QStringLiteral("BDEmpresa");
const QString kPresente = QStringLiteral("Presente");
const QString kSufixoEAN13 = QStringLiteral("_EAN13");
// clNone of the designer's colours.
constexpr qint64 kSemCor = 0x1FFFFFFF;

// The default stands in only for a missing attribute; one that is present but empty gives an empty
// text. xmlGetProp returns a copy, which has to be freed here.
QString Atributo(xmlNode* no, const char* nome, const QString& padrao = {}) {
    xmlChar* v = xmlGetProp(no, reinterpret_cast<const xmlChar*>(nome));
    if (!v) {
        return padrao;
    }
    QString r = QString::fromUtf8(reinterpret_cast<const char*>(v));
    xmlFree(v);
    return r;
}

// Falls back to the default both for a missing attribute and for one that is not a number. The
// decimal sign is a point, so "1,5" also gives the default.
double Numero(xmlNode* no, const char* nome, double padrao = 0) {
    bool ok = false;
    const double v = Atributo(no, nome).toDouble(&ok);
    return ok ? v : padrao;
}

QString Classe(xmlNode* no) {
    return QString::fromUtf8(reinterpret_cast<const char*>(no->name));
}

// Columns count from 0, so field X of the second column is C1_X. The layout's references and the
// dataset's columns both get their names here, which keeps them equal.
QString CampoColuna(int coluna, const QString& campo) {
    return QStringLiteral("C%1_%2").arg(coluna).arg(campo);
}

// Company data are report variables rather than a dataset, so field X becomes the single name
// BDEmpresa_X.
QString VariavelEmpresa(const QString& campo) {
    return kEmpresa + QLatin1Char('_') + campo;
}

// Red is in the lowest byte and blue in the third: 0x0000FF is red and 0xFF0000 is blue.
QColor CorDelphi(qint64 c) {
    if (c < 0) {
        return Qt::black;  // a system colour: the window text
    }
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

// Reads the layout of one file and checks every object against the subset.
class TLeitor {
public:
    TLeitor(QString nome) : FNome(std::move(nome)) {}

    // Never returns, which callers rely on: Referencia ends with it instead of a return, and
    // CodigoBarras uses it where no barcode type was set. The message names the object, its class
    // and, when given, the reason.
    [[noreturn]] void Recusar(xmlNode* no, const QString& motivo = {}) const {
        const QString objeto = Atributo(no, "Name");
        throw EImpressoraErro(
            QString::fromUtf8("O leiaute de etiqueta \"%1\" usa o objeto %2 (%3)%4, que a "
                              "impressão de etiquetas não lê.")
                .arg(FNome, objeto.isEmpty() ? QStringLiteral("sem nome") : objeto, Classe(no),
                     motivo.isEmpty() ? QString() : QStringLiteral(": ") + motivo));
    }

    // A reference "DBEtiqueta."Campo"" or "BDEmpresa."Campo"", written for column `coluna`;
    // with `ean13` a label field is read as its EAN-13 (see DadosLeiauteEtiqueta).
    QString Referencia(xmlNode* no, const QString& corpo, int coluna, bool ean13 = false) const {
        // The field may be quoted or bare: DBEtiqueta."X" fills the second group and DBEtiqueta.X
        // the third.
        static const QRegularExpression ref(
            QStringLiteral("^\\s*(\\w+)\\s*\\.\\s*(?:\"([^\"]+)\"|(\\w+))\\s*$"));
        const QRegularExpressionMatch m = ref.match(corpo);
        if (m.hasMatch()) {
            const QString dataset = m.captured(1);
            const QString campo = m.captured(2).isEmpty() ? m.captured(3) : m.captured(2);
            if (dataset.compare(kDataSet, Qt::CaseInsensitive) == 0) {
                // The match ignores case, but the spelling of the list is what goes into the
                // result, so the name equals the dataset's column however the file wrote it.
                for (const QString& c : kCamposDBEtiqueta) {
                    if (c.compare(campo, Qt::CaseInsensitive) == 0) {
                        if (!ean13) {
                            return QStringLiteral("[%1.\"%2\"]")
                                .arg(kDataSet, CampoColuna(coluna, c));
                        }
                        // The same field comes by once per column and perhaps in several barcodes;
                        // recording it twice would give the dataset two columns of one name.
                        if (!FLeiaute.CamposEAN13.contains(c)) {
                            FLeiaute.CamposEAN13 << c;
                        }
                        // For field X in column 1 the result is [DBEtiqueta."C1_X_EAN13"], a
                        // column that DadosLeiauteEtiqueta fills with the completed number.
                        return QStringLiteral("[%1.\"%2\"]")
                            .arg(kDataSet, CampoColuna(coluna, c + kSufixoEAN13));
                    }
                }
            } else if (dataset.compare(kEmpresa, Qt::CaseInsensitive) == 0) {
                for (const QString& c : kCamposBDEmpresa) {
                    if (c.compare(campo, Qt::CaseInsensitive) == 0) {
                        // The company is the same for each label, so the column number plays no
                        // part here.
                        return QStringLiteral("[%1]").arg(VariavelEmpresa(c));
                    }
                }
            }
        }
        // Reached when the reference is malformed or when its dataset or field is not a known one.
        Recusar(no, QStringLiteral("[%1]").arg(corpo));
    }

    // A text with references in brackets ("[[" a literal bracket).
    QString Modelo(xmlNode* no, const QString& texto, int coluna) const {
        QString r;
        for (qsizetype i = 0; i < texto.size();) {
            const QChar c = texto.at(i);
            if (c == QLatin1Char('[') && i + 1 < texto.size() && texto.at(i + 1) == c) {
                // Stays doubled because the result is itself a template, in which a single bracket
                // would open a reference.
                r += QStringLiteral("[[");
                i += 2;
            } else if (c == QLatin1Char('[')) {
                // Takes what lies between the brackets: in "a[bc]" the bracket is at 1 and its end
                // at 4, so two characters are read and the scan resumes at 5. A bracket that is
                // never closed refuses the object.
                const qsizetype fim = texto.indexOf(QLatin1Char(']'), i);
                if (fim < 0) {
                    Recusar(no, texto);
                }
                r += Referencia(no, texto.mid(i + 1, fim - i - 1), coluna);
                i = fim + 1;
            } else {
                r += c;
                ++i;
            }
        }
        return r;
    }

    // Converts pixels to millimetres, then shifts x only. The shift is already in millimetres: a
    // Left of 96 with a shift of 50 gives 25.4 + 50 = 75.4.
    QRectF Retangulo(xmlNode* no, double deslocamento) const {
        return QRectF(Numero(no, "Left") * kMmPorPixel + deslocamento,
                      Numero(no, "Top") * kMmPorPixel, Numero(no, "Width") * kMmPorPixel,
                      Numero(no, "Height") * kMmPorPixel);
    }

    // A missing width counts as one pixel, about 0.26 mm.
    double Pena(xmlNode* no) const { return Numero(no, "Frame.Width", 1) * kMmPorPixel; }

    // Translates the designer's display format into a picture such as "0.00". Text fields and
    // empty formats give no format, date formats pass unchanged, and another kind than these and
    // numeric is refused.
    QString Formato(xmlNode* no) const {
        const QString tipo = Atributo(no, "DisplayFormat.Kind", QStringLiteral("fkText"));
        const QString formato = Atributo(no, "DisplayFormat.FormatStr");
        if (tipo == QLatin1String("fkText") || formato.isEmpty()) {
            return {};
        }
        if (tipo == QLatin1String("fkDateTime")) {
            return formato;
        }
        if (tipo != QLatin1String("fkNumeric")) {
            Recusar(no, QStringLiteral("DisplayFormat.Kind=") + tipo);
        }
        // Without a percent sign the format is already a picture and needs no translation.
        if (!formato.contains(QLatin1Char('%'))) {
            return formato;
        }
        // Accepts an optional width, optional decimals and one of the letters n, f, m or d. The
        // width is matched but not used: "%2.2n" gives the same result as "%.2n".
        static const QRegularExpression printf(QStringLiteral("^%\\d*(?:\\.(\\d+))?([nfmd])$"));
        const QRegularExpressionMatch m = printf.match(formato);
        if (!m.hasMatch()) {
            Recusar(no, QStringLiteral("DisplayFormat.FormatStr=") + formato);
        }
        // Without a precision two decimals are assumed, so "%f" becomes "0.00", while "%.0f"
        // becomes "0".
        const int casas = m.captured(1).isEmpty() ? 2 : m.captured(1).toInt();
        const QString decimais =
            casas > 0 ? QStringLiteral(".") + QString(casas, QLatin1Char('0')) : QString();
        const QChar tipoPrintf = m.captured(2).at(0);
        // For whole numbers the precision is a count of digits: "%.3d" gives "000". Plain "%d"
        // gives "0", because the assumed two decimals must not apply to it.
        if (tipoPrintf == QLatin1Char('d')) {
            return casas > 0 && !m.captured(1).isEmpty() ? QString(casas, QLatin1Char('0'))
                                                         : QStringLiteral("0");
        }
        if (tipoPrintf == QLatin1Char('f')) {
            return QStringLiteral("0") + decimais;
        }
        if (tipoPrintf == QLatin1Char('m')) {
            // With two decimals this gives "R$ ,0.00", the pattern of the n format behind the
            // currency sign.
            return QStringLiteral("R$ ,0") + decimais;
        }
        // Only the letter n is left: "%.2n" gives ",0.00", where f would give "0.00".
        return QStringLiteral(",0") + decimais;
    }

    // Builds one text element from a memo object, and separate lines when only some of its sides
    // are framed. Settings that would change the look and have no counterpart here refuse the
    // object instead of being dropped.
    void Texto(xmlNode* no, Band& banda, int coluna, double deslocamento) const {
        const QRectF r = Retangulo(no, deslocamento);
        TextStyle estilo;
        estilo.family = Atributo(no, "Font.Name", QStringLiteral("Arial"));
        const QString tamanho = Atributo(no, "Font.Size");
        // Font.Size, in points, wins. Otherwise the height in pixels is converted with its sign
        // ignored: -13 gives 13 * 72 / 96 = 9.75 points.
        estilo.pointSize = !tamanho.isEmpty() ? tamanho.toDouble()
                                              : std::abs(Numero(no, "Font.Height", -13)) * 72 / 96;
        // A set of bits: 5 is 1 + 4, bold and underlined. A bit above these three, such as 8,
        // refuses the object.
        const int estiloFonte = int(Numero(no, "Font.Style", 0));
        estilo.bold = estiloFonte & 1;
        estilo.italic = estiloFonte & 2;
        estilo.underline = estiloFonte & 4;
        if (estiloFonte & ~7) {
            Recusar(no, QStringLiteral("Font.Style"));
        }
        estilo.color = CorDelphi(qint64(Numero(no, "Font.Color", 0)));
        const QString h = Atributo(no, "HAlign", QStringLiteral("haLeft"));
        // Justified text is refused explicitly because the mapping below would otherwise turn it
        // into left-aligned text.
        if (h == QLatin1String("haBlock")) {
            Recusar(no, QStringLiteral("HAlign=haBlock"));
        }
        estilo.hAlign = h == QLatin1String("haCenter")  ? HAlign::Center
                        : h == QLatin1String("haRight") ? HAlign::Right
                                                        : HAlign::Left;
        const QString v = Atributo(no, "VAlign", QStringLiteral("vaTop"));
        estilo.vAlign = v == QLatin1String("vaCenter")   ? VAlign::Center
                        : v == QLatin1String("vaBottom") ? VAlign::Bottom
                                                         : VAlign::Top;
        // Wrapping is on unless the file says exactly "False".
        estilo.wordWrap =
            Atributo(no, "WordWrap", QStringLiteral("True")) != QLatin1String("False");
        Element e = Element::Text(r.x(), r.y(), r.width(), r.height(),
                                  Modelo(no, Atributo(no, "Text"), coluna), estilo);
        e.name = Atributo(no, "Name");
        e.displayFormat = Formato(no);
        const QString esticar = Atributo(no, "StretchMode", QStringLiteral("smDontStretch"));
        if (esticar == QLatin1String("smActualHeight")) {
            e.Stretch();
        } else if (esticar != QLatin1String("smDontStretch")) {
            Recusar(no, QStringLiteral("StretchMode=") + esticar);
        }
        // Only upright text and the two quarter turns are accepted; 180, for instance, is refused.
        const int rotacao = int(Numero(no, "Rotation", 0));
        if (rotacao != 0 && rotacao != 90 && rotacao != 270) {
            Recusar(no, QStringLiteral("Rotation=%1").arg(rotacao));
        }
        e.rotation = rotacao;
        // The "no colour" value has to be tested before the conversion: its low three bytes are
        // all FF, so CorDelphi would make it an opaque white.
        const qint64 fundo = qint64(Numero(no, "Color", double(kSemCor)));
        if (fundo != kSemCor) {
            e.fill = CorDelphi(fundo);
        }
        // One bit for each side: 1 left, 2 right, 4 top, 8 bottom. All four make 15, drawn as the
        // element's own frame; 12 is 4 + 8, so it draws only the top and bottom lines.
        const int moldura = int(Numero(no, "Frame.Typ", 0));
        e.penWidth = Pena(no);
        if (moldura == 15) {
            e.frame = true;
        }
        // The element is moved away here, so the side lines below work from `r` and a fresh pen
        // width.
        banda.Add(std::move(e));
        // Some sides only: each side its line.
        if (moldura != 0 && moldura != 15) {
            const double p = Pena(no);
            if (moldura & 1)
                banda.Add(Element::Line(r.left(), r.top(), r.left(), r.bottom(), p));
            if (moldura & 2)
                banda.Add(Element::Line(r.right(), r.top(), r.right(), r.bottom(), p));
            if (moldura & 4)
                banda.Add(Element::Line(r.left(), r.top(), r.right(), r.top(), p));
            if (moldura & 8)
                banda.Add(Element::Line(r.left(), r.bottom(), r.right(), r.bottom(), p));
        }
    }

    // Adds the bars and, when the digits are shown, a separate text element beneath them. Three
    // symbologies are accepted, and only without rotation.
    void CodigoBarras(xmlNode* no, Band& banda, int coluna, double deslocamento) const {
        // A file that names no type means Code 39, which is not among the accepted ones, so a
        // missing BarType is refused as well.
        const QString tipo = Atributo(no, "BarType", QStringLiteral("bcCode39"));
        BarcodeType t;
        if (tipo == QLatin1String("bcCodeEAN13")) {
            t = BarcodeType::Ean13;
        } else if (tipo == QLatin1String("bcCode128")) {
            t = BarcodeType::Code128;
        } else if (tipo == QLatin1String("bcCode2_5interleaved")) {
            t = BarcodeType::Interleaved2of5;
        } else {
            Recusar(no, QStringLiteral("BarType=") + tipo);
        }
        if (Numero(no, "Rotation", 0) != 0) {
            Recusar(no, QStringLiteral("Rotation"));
        }
        // The data come from the first of three sources that is filled: Expression, then
        // DataField, then the fixed Text.
        const QString expressao = Atributo(no, "Expression").trimmed();
        // Only this symbology asks Referencia for the derived field with the check digit; the
        // others take the field as it is.
        const bool ean13 = t == BarcodeType::Ean13;
        QString dados;
        // An expression is accepted only as one reference in angle brackets, such as
        // <DBEtiqueta."X">; anything to be calculated is refused.
        if (expressao.startsWith(QLatin1Char('<')) && expressao.endsWith(QLatin1Char('>'))) {
            dados = Referencia(no, expressao.mid(1, expressao.size() - 2), coluna, ean13);
        } else if (!expressao.isEmpty()) {
            Recusar(no, QStringLiteral("Expression=") + expressao);
        } else if (!Atributo(no, "DataField").isEmpty()) {
            // Rebuilds the two attributes into the written form of a reference, so they pass the
            // same checks for dataset and field.
            dados = Referencia(no,
                               Atributo(no, "DataSetName", kDataSet) + QStringLiteral(".\"") +
                                   Atributo(no, "DataField") + QLatin1Char('"'),
                               coluna, ean13);
        } else {
            dados = Modelo(no, Atributo(no, "Text"), coluna);
        }
        QRectF r = Retangulo(no, deslocamento);
        // The digits under the bars (shown unless the file says otherwise), in the object's
        // font, take the bottom of its rectangle.
        const bool mostrarTexto = Atributo(no, "ShowText", QStringLiteral("True")) != "False";
        TextStyle estilo;
        estilo.family = Atributo(no, "Font.Name", QStringLiteral("Arial"));
        estilo.pointSize = std::abs(Numero(no, "Font.Height", -12)) * 72 / 96;
        estilo.hAlign = HAlign::Center;
        estilo.vAlign = VAlign::Bottom;
        // One line of text at 1.2 times the font size, in millimetres: the default height of 12
        // pixels is 9 points, and 9 * 25.4 / 72 * 1.2 = 3.81.
        const double alturaTexto = mostrarTexto ? estilo.pointSize * 25.4 / 72 * 1.2 : 0;
        // The bars get what the digits leave. In a rectangle lower than the text line the height
        // stops at zero instead of going negative.
        Element e = Element::Barcode(r.x(), r.y(), r.width(),
                                     std::max(0.0, r.height() - alturaTexto), t, dados);
        e.name = Atributo(no, "Name");
        banda.Add(std::move(e));
        if (mostrarTexto) {
            // Takes the same data as the bars, so the digits that can be read and the encoded ones
            // come from one source.
            Element texto = Element::Text(r.x(), r.bottom() - alturaTexto, r.width(), alturaTexto,
                                          dados, estilo);
            texto.name = Atributo(no, "Name");
            banda.Add(std::move(texto));
        }
    }

    // Chooses by the class name of the XML element. The shift is the column's distance from the
    // first one, so one object is placed anew for each column.
    void Objeto(xmlNode* no, Band& banda, int coluna, double deslocamento) const {
        // An object the designer hides is not printed.
        if (Atributo(no, "Visible") == QLatin1String("False")) {
            return;
        }
        const QString classe = Classe(no);
        if (classe == QLatin1String("TfrxMemoView")) {
            Texto(no, banda, coluna, deslocamento);
        } else if (classe == QLatin1String("TfrxBarCodeView")) {
            CodigoBarras(no, banda, coluna, deslocamento);
        } else if (classe == QLatin1String("TfrxLineView")) {
            // The line runs from the top left corner to the bottom right one: a width of zero
            // makes it vertical, a height of zero horizontal.
            const QRectF r = Retangulo(no, deslocamento);
            Element e = Element::Line(r.left(), r.top(), r.left() + r.width(), r.top() + r.height(),
                                      Pena(no));
            e.name = Atributo(no, "Name");
            banda.Add(std::move(e));
        } else if (classe == QLatin1String("TfrxShapeView")) {
            // A file that gives no Shape means a rectangle, the one shape accepted.
            if (Atributo(no, "Shape", QStringLiteral("skRectangle")) !=
                QLatin1String("skRectangle")) {
                Recusar(no, QStringLiteral("Shape=") + Atributo(no, "Shape"));
            }
            const QRectF r = Retangulo(no, deslocamento);
            const qint64 fundo = qint64(Numero(no, "Color", double(kSemCor)));
            Element e = Element::Rect(r.x(), r.y(), r.width(), r.height(), Pena(no),
                                      fundo == kSemCor ? QColor() : CorDelphi(fundo));
            e.name = Atributo(no, "Name");
            banda.Add(std::move(e));
        } else {
            Recusar(no);
        }
    }

    // Reads the single master band and repeats its objects across the columns, giving one detail
    // row that holds several labels side by side.
    void Banda(xmlNode* no, TLeiauteEtiqueta& leiaute, bool& temBanda) const {
        // The flag belongs to Ler and is shared with the page, so it covers the whole report: the
        // first band sets it and a second one is refused.
        if (temBanda) {
            Recusar(no, QStringLiteral("um segundo dados mestre"));
        }
        temBanda = true;
        // DataSetName is preferred; DataSet is read only when that attribute is missing.
        const QString dataset = Atributo(no, "DataSetName", Atributo(no, "DataSet"));
        if (dataset.compare(kDataSet, Qt::CaseInsensitive) != 0) {
            Recusar(no, QStringLiteral("DataSet=") + dataset);
        }
        // At least one column, even when the file says 0; the loop below and the stepping over
        // labels in DadosLeiauteEtiqueta depend on it.
        const int colunas = std::max(1, int(Numero(no, "Columns", 1)));
        const double largura = Numero(no, "ColumnWidth", 0) * kMmPorPixel;
        const double espaco = Numero(no, "ColumnGap", 0) * kMmPorPixel;
        DataBand dados;
        dados.dataset = kDataSet;
        dados.detail.height = Numero(no, "Height") * kMmPorPixel;
        for (int coluna = 0; coluna < colunas; ++coluna) {
            // Marks where this column's elements begin. Objects cannot simply be counted, since
            // one may add several elements, such as a text with its side lines, or none when
            // hidden.
            const size_t primeiro = dados.detail.elements.size();
            for (xmlNode* filho = no->children; filho; filho = filho->next) {
                if (filho->type == XML_ELEMENT_NODE) {
                    // Columns of 192 pixels without a gap are 50.8 mm wide, so the second starts
                    // at 50.8 mm and the third at 101.6.
                    Objeto(filho, dados.detail, coluna, coluna * (largura + espaco));
                }
            }
            // A last row of labels that does not fill every column leaves the others blank.
            if (coluna > 0) {
                // The first column needs no condition, because a row exists only if it has a label
                // there. The name is captured by value, as the function is called long after this
                // loop has ended.
                const QString presente = CampoColuna(coluna, kPresente);
                for (size_t i = primeiro; i < dados.detail.elements.size(); ++i) {
                    dados.detail.elements[i].printWhen = [presente](const BandContext& c) {
                        return !c.Field(presente).isNull();
                    };
                }
            }
        }
        leiaute.Colunas = colunas;
        leiaute.Definicao.masters.push_back(std::move(dados));
    }

    // Paper size and margins are taken as they stand, without the pixel conversion used for
    // objects; the defaults are a 210 x 297 page with margins of 10.
    void Pagina(xmlNode* no, TLeiauteEtiqueta& leiaute, bool& temBanda) const {
        PageSetup& p = leiaute.Definicao.page;
        p.width = Numero(no, "PaperWidth", 210);
        p.height = Numero(no, "PaperHeight", 297);
        const bool paisagem = Atributo(no, "Orientation") == QLatin1String("poLandscape");
        // Makes the sides agree with the orientation whichever way the file wrote them: landscape
        // with 210 x 297 becomes 297 x 210, and one already written as 297 x 210 stays.
        if (paisagem != (p.width > p.height)) {
            std::swap(p.width, p.height);
        }
        p.marginLeft = Numero(no, "LeftMargin", 10);
        p.marginRight = Numero(no, "RightMargin", 10);
        p.marginTop = Numero(no, "TopMargin", 10);
        p.marginBottom = Numero(no, "BottomMargin", 10);
        // Columns are read from the band only; a page that sets its own is refused.
        if (Numero(no, "Columns", 1) > 1) {
            Recusar(no, QStringLiteral("Columns"));
        }
        for (xmlNode* filho = no->children; filho; filho = filho->next) {
            if (filho->type != XML_ELEMENT_NODE) {
                continue;
            }
            if (Classe(filho) == QLatin1String("TfrxMasterData")) {
                Banda(filho, leiaute, temBanda);
            } else {
                // Other kinds of band or loose objects on the page would be lost in print, so they
                // refuse the layout.
                Recusar(filho);
            }
        }
    }

    TLeiauteEtiqueta Ler(xmlNode* raiz) const {
        if (!raiz || Classe(raiz) != QLatin1String("TfrxReport")) {
            throw EImpressoraErro(
                QString::fromUtf8("O arquivo \"%1\" não é um leiaute de etiqueta.").arg(FNome));
        }
        // Works on the member, not on a local, because Referencia adds to its CamposEAN13 while
        // the objects are being read. It is reset first, so nothing carries over from an earlier
        // reading.
        TLeiauteEtiqueta& leiaute = FLeiaute;
        leiaute = TLeiauteEtiqueta();
        leiaute.Definicao.name = FNome;
        bool temPagina = false;
        bool temBanda = false;
        for (xmlNode* no = raiz->children; no; no = no->next) {
            if (no->type != XML_ELEMENT_NODE) {
                continue;
            }
            const QString classe = Classe(no);
            // The lists of datasets and variables and the data page hold nothing printed.
            if (classe == QLatin1String("Datasets") || classe == QLatin1String("Variables") ||
                classe == QLatin1String("TfrxDataPage")) {
                continue;
            }
            // Just one report page is accepted; a second one or an unknown element is refused.
            if (classe != QLatin1String("TfrxReportPage") || temPagina) {
                Recusar(no);
            }
            temPagina = true;
            Pagina(no, leiaute, temBanda);
        }
        // Also catches a report without a page, since a band can only come from one.
        if (!temBanda) {
            throw EImpressoraErro(
                QString::fromUtf8("O leiaute de etiqueta \"%1\" não tem dados mestre sobre %2.")
                    .arg(FNome, kDataSet));
        }
        return leiaute;
    }

private:
    QString FNome;
    // Mutable because the reading methods are const and yet Referencia records fields here and Ler
    // resets it.
    mutable TLeiauteEtiqueta FLeiaute;
};

// Lets a unique_ptr free the document also when the reader throws halfway.
struct TLiberarDocumento {
    void operator()(xmlDoc* d) const { xmlFreeDoc(d); }
};

}  // namespace

// Completes a number of up to 12 digits: "789123" is padded to 000000789123 and gets its check
// digit 6, giving 0000007891236. Other content, such as 13 digits, letters or nothing, comes back
// only trimmed.
QString TextoEAN13(const QVariant& valor) {
    const QString texto = valor.toString().trimmed();
    static const QRegularExpression digitos(QStringLiteral("^\\d{1,12}$"));
    if (!digitos.match(texto).hasMatch()) {
        return texto;
    }
    const QString doze = texto.rightJustified(12, QLatin1Char('0'));
    return doze + QString::number(EanCheckDigit(doze));
}

TLeiauteEtiqueta LerLeiauteEtiqueta(const QByteArray& xml, const QString& nome) {
    // Tested before parsing, which also guarantees that the size fits the int libxml2 takes.
    if (xml.size() > kTamanhoMaximo) {
        throw EImpressoraErro(QString::fromUtf8("O leiaute de etiqueta \"%1\" passa de %2 MB.")
                                  .arg(nome)
                                  .arg(kTamanhoMaximo / (1024 * 1024)));
    }
    xmlParserCtxtPtr ctx = xmlNewParserCtxt();
    if (!ctx) {
        throw EImpressoraErro(QStringLiteral("Sem memória para ler o leiaute de etiqueta."));
    }
    // The parser may not fetch anything from the network and prints no messages of its own, so
    // errors have to be read from the context.
    std::unique_ptr<xmlDoc, TLiberarDocumento> doc(
        xmlCtxtReadMemory(ctx, xml.constData(), int(xml.size()), nullptr, nullptr,
                          XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING));
    if (!doc) {
        // The error belongs to the context, so its text and line are copied before the context is
        // freed.
        const xmlError* erro = xmlCtxtGetLastError(ctx);
        const QString texto =
            erro && erro->message ? QString::fromUtf8(erro->message).trimmed() : QString();
        const int linha = erro ? erro->line : 0;
        xmlFreeParserCtxt(ctx);
        throw EImpressoraErro(
            QString::fromUtf8("O leiaute de etiqueta \"%1\" não pôde ser lido (linha %2): %3")
                .arg(nome)
                .arg(linha)
                .arg(texto));
    }
    xmlFreeParserCtxt(ctx);
    // A document type can declare entities that change what the file says, so its mere presence
    // refuses the layout.
    if (doc->intSubset || doc->extSubset) {
        throw EImpressoraErro(
            QString::fromUtf8("O leiaute de etiqueta \"%1\" traz uma declaração de tipo de "
                              "documento, que não é aceita.")
                .arg(nome));
    }
    // The document lives until the reader has returned; the layout holds converted copies and no
    // pointers into the XML.
    return TLeitor(nome).Ler(xmlDocGetRootElement(doc.get()));
}

TLeiauteEtiqueta LerLeiauteEtiqueta(const QString& arquivo) {
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly)) {
        throw EImpressoraErro(QString::fromUtf8("Não foi possível abrir o arquivo \"%1\": %2")
                                  .arg(arquivo, f.errorString()));
    }
    // One byte more than the limit is enough for the size test in the other overload to fail, and
    // a huge file is never loaded whole.
    const QByteArray xml = f.read(kTamanhoMaximo + 1);
    // The layout is named after the file without its last extension: "a.b.xml" gives "a.b".
    return LerLeiauteEtiqueta(xml, QFileInfo(arquivo).completeBaseName());
}

// Builds the dataset and variables the layout refers to. The column names and the values of each
// row are produced by two separate loops, which must keep the same order: label fields, presence
// mark, EAN-13 fields, then the next column.
ReportData DadosLeiauteEtiqueta(const TLeiauteEtiqueta& leiaute,
                                const QVector<QVariantList>& etiquetas,
                                const QHash<QString, QVariant>& empresa) {
    QStringList campos;
    for (int c = 0; c < leiaute.Colunas; ++c) {
        for (const QString& f : kCamposDBEtiqueta) {
            campos << CampoColuna(c, f);
        }
        campos << CampoColuna(c, kPresente);
        for (const QString& f : leiaute.CamposEAN13) {
            campos << CampoColuna(c, f + kSufixoEAN13);
        }
    }
    // Positions are looked up once instead of per label. The names were taken from this same list
    // when the layout was read, so they are found.
    QVector<int> indicesEAN13;
    for (const QString& f : leiaute.CamposEAN13) {
        indicesEAN13 << int(kCamposDBEtiqueta.indexOf(f));
    }
    auto dataset = std::make_shared<ReportDataset>(kDataSet, campos);
    // Labels across the columns, then down.
    for (qsizetype i = 0; i < etiquetas.size(); i += leiaute.Colunas) {
        // One row for each group of labels: five labels in two columns start rows at 0, 2 and 4,
        // and in the last one 4 + 1 is past the end, so the second column is filled with nulls.
        QVector<QVariant> linha;
        linha.reserve(campos.size());
        for (int c = 0; c < leiaute.Colunas; ++c) {
            const bool existe = i + c < etiquetas.size();
            for (qsizetype f = 0; f < kCamposDBEtiqueta.size(); ++f) {
                // value() gives an empty variant when a label has fewer fields than the list,
                // where at() would be out of range.
                linha << (existe ? etiquetas.at(i + c).value(f) : QVariant());
            }
            // The presence mark is true or null, and null is what the printWhen condition from
            // Banda tests to leave a place blank.
            linha << (existe ? QVariant(true) : QVariant());
            for (int f : indicesEAN13) {
                // Derived from the label's raw field at print time, so the plain field beside it
                // keeps its original text.
                linha << (existe ? QVariant(TextoEAN13(etiquetas.at(i + c).value(f))) : QVariant());
            }
        }
        dataset->AppendRow(std::move(linha));
    }
    ReportData dados;
    dados.Add(dataset);
    for (const QString& f : kCamposBDEmpresa) {
        // Each company field gets a variable, with an empty text when `empresa` lacks it, so a
        // reference accepted in the layout has a value to find.
        dados.variables.insert(VariavelEmpresa(f), empresa.value(f).toString());
    }
    return dados;
}

}  // namespace tools::labels
