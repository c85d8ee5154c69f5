/*
 * Builds the page layouts of a printed service order and fills the data they show. The layout
 * functions assemble their title, header, detail and summary bands from shared helpers that place
 * elements across a 190 mm width and answer or set the heights they take. Bands refer to datasets
 * and fields only by text, so the bracketed names, the field lists below and the rows appended in
 * Carregar must agree. Carregar chooses the definition first, then puts five datasets and the
 * NomeArquivo variable into the same report object.
 */
#include "serviceorders/general/ui/relatorios_impressao_os_geral.h"

#include "framework/messages/core/tipos_mensagem.h"

#include <QImage>

namespace serviceorders {

using platform::report::DataBand;
using platform::report::Element;
using platform::report::HAlign;
using platform::report::ReportDefinition;
using platform::report::TextStyle;
namespace m = mensagens_impressao_os_geral;

namespace {

// Carregar appends the company row by position, so a field inserted or moved here needs the same
// change in its AppendRow call.
const QStringList kCamposEmpresa{"EMP_RAZAOSOCIAL", "EMP_NOMEFANTASIA", "EMP_ENDERECO",
                                 "EMP_NUMERO",      "EMP_COMPLEMENTO",  "EMP_BAIRRO",
                                 "EMP_CIDADE",      "EMP_UF",           "EMP_FONE"};
// The head's twenty fields, then the order number as printed and the sums of the summaries.
const QStringList kCamposCabecalho{
    "ID_OSGERAL",      "ID_CLIENTE",     "CLI_RAZAOSOCIAL", "CLI_CNPJCPF",  "CLI_ENDERECO",
    "CLI_ENDNUMERO",   "CLI_ENDBAIRRO",  "CLI_ENDCIDADE",   "CLI_ENDCEP",   "APRAZO_DESCRI",
    "SITUACAO_DESCR",  "OBSERVACAO",     "TECNICONOME",     "DT_ENTRADA",   "DT_ENTREGA",
    "TEL_RESIDENCIAL", "TEL_CELULAR",    "TEL_COMERCIAL",   "VL_TTITEM",    "VL_TTSERVICO",
    "NUMERO_OS",       "VL_TOTAL_GERAL", "VL_SUBTOTAL",     "VL_TTDESCONTO"};
// Used by both DBOSGeralItem and DBOSGeralServico, with the values in the order that Linha answers
// them.
const QStringList kCamposItem{"TIPO",        "ID_PRODUTO", "PROD_DESCRICAO", "QUANTIDADE",
                              "VL_UNITARIO", "VL_TOTAL",   "VL_DESCONTO",    "USU_APELIDO"};
// DT_ENTREGA comes before DT_GARANTIA and DT_REVISAO here, while the band prints it after them;
// the row in Carregar follows this list, not the printed order.
const QStringList kCamposObjeto{"DESCRICAO",  "MODELO",      "NU_SERIE",  "PROBLEMA",
                                "DT_ENTREGA", "DT_GARANTIA", "DT_REVISAO"};

// Linhas also applies this format to the quantity, so a quantity of 2 prints with two decimals
// like the money columns.
const QString kMoeda = QStringLiteral(",0.00");
const QString kData = QStringLiteral("dd/mm/yyyy");
// Printable width in millimetres. Right-aligned positions are worked out from it, and every layout
// shares it, the half sheet included, since that page is also 210 wide.
constexpr double kLargura = 190;

// Base of the text helpers: x, y, width and height are relative to the band that receives the
// element. The caller can still chain Format, Align or Stretch on the result.
Element Texto(double x, double y, double w, double h, const QString& t, double pontos = 8,
              bool negrito = false) {
    TextStyle s;
    s.pointSize = pontos;
    s.bold = negrito;
    return Element::Text(x, y, w, h, t, s);
}

// Bold caption 4.5 high. Captions go through fromUtf8 because many carry accents, unlike the
// expressions handled by Campo.
Element Rotulo(double x, double y, double w, const char* t) {
    return Texto(x, y, w, 4.5, QString::fromUtf8(t), 8, true);
}

// The expression in brackets is resolved when the report runs, and it may mix fields with fixed
// text, as the customer code and name do. Without a format the element keeps its default display.
Element Campo(double x, double y, double w, const char* campo, const QString& formato = {}) {
    Element e = Texto(x, y, w, 4.5, QString::fromLatin1(campo));
    if (!formato.isEmpty())
        e.Format(formato);
    return e;
}

// The title's print moment, at its right.
void Momento(platform::report::Band& b) {
    // Both lines start at 150 (190 - 40), so title text placed on the left has to end there.
    b.Add(Texto(kLargura - 40, 0, 40, 4, QStringLiteral("[Date]"), 7)
              .Format(QStringLiteral("dd/mm/yy"))
              .Align(HAlign::Right));
    b.Add(Texto(kLargura - 40, 4, 40, 4, QStringLiteral("[Time]"), 7)
              .Format(QStringLiteral("hh:mm"))
              .Align(HAlign::Right));
}

// Selects the optional rows and spacings in Cliente and Resumo. The values stand for relInteira,
// relMeia and relAgrupada.
enum class TTipoLayout { Inteira, Meia, Agrupada };

// The order number and the customer block; the half sheet and the grouped sheet add their own
// lines. Answers the height used.
double Cliente(platform::report::Band& b, TTipoLayout tipo) {
    // NUMERO_OS is the zero-padded text built in Carregar, not the plain ID_OSGERAL.
    b.Add(Texto(0, 0, kLargura, 6, QString::fromUtf8("ORDEM DE SERVIÇO N.: [DBOSGeral.NUMERO_OS]"),
                11, true)
              .Align(HAlign::Center));
    b.Add(Element::Line(0, 6.5, kLargura, 6.5, 0.3));
    b.Add(Rotulo(0, 7, 60, "DADOS DO CLIENTE"));
    // Every printed row moves y down by this step, so rows added under a condition push the
    // closing line and the answered height along with them. Four rows are common to all layouts:
    // 11.5, 15.5, 19.5 and 23.5, leaving y at 27.5.
    const double passo = 4;
    double y = 11.5;
    b.Add(Rotulo(0, y, 22, "Cliente :"));
    b.Add(Campo(22, y, 120, "[DBOSGeral.ID_CLIENTE] - [DBOSGeral.CLI_RAZAOSOCIAL]"));
    b.Add(Rotulo(145, y, 15, "Entrada:"));
    b.Add(Campo(160, y, 30, "[DBOSGeral.DT_ENTRADA]", kData));
    y += passo;
    b.Add(Rotulo(0, y, 22, "Endereço :"));
    b.Add(Campo(22, y, 110, "[DBOSGeral.CLI_ENDERECO]"));
    // The full sheet leaves this part of the row empty; the other two layouts show the house
    // number here.
    if (tipo != TTipoLayout::Inteira) {
        b.Add(Rotulo(135, y, 20, "Número :"));
        b.Add(Campo(155, y, 35, "[DBOSGeral.CLI_ENDNUMERO]"));
    }
    y += passo;
    b.Add(Rotulo(0, y, 22, "Bairro :"));
    b.Add(Campo(22, y, 70, "[DBOSGeral.CLI_ENDBAIRRO]"));
    b.Add(Rotulo(95, y, 25, "Cidade / UF :"));
    b.Add(Campo(120, y, 70, "[DBOSGeral.CLI_ENDCIDADE]"));
    y += passo;
    b.Add(Rotulo(0, y, 22, "CNPJ / CPF :"));
    b.Add(Campo(22, y, 60, "[DBOSGeral.CLI_CNPJCPF]"));
    b.Add(Rotulo(95, y, 12, "CEP :"));
    b.Add(Campo(107, y, 30, "[DBOSGeral.CLI_ENDCEP]"));
    y += passo;
    // The half sheet adds one row and the grouped sheet two, while the full sheet adds none.
    if (tipo == TTipoLayout::Meia) {
        b.Add(Rotulo(0, y, 22, "Situação :"));
        b.Add(Campo(22, y, 30, "[DBOSGeral.SITUACAO_DESCR]"));
        b.Add(Rotulo(55, y, 18, "Entrega :"));
        b.Add(Campo(73, y, 25, "[DBOSGeral.DT_ENTREGA]", kData));
        b.Add(Rotulo(100, y, 22, "Pagamento :"));
        b.Add(Campo(122, y, 30, "[DBOSGeral.APRAZO_DESCRI]"));
        y += passo;
    } else if (tipo == TTipoLayout::Agrupada) {
        b.Add(Rotulo(0, y, 22, "Situação:"));
        b.Add(Campo(22, y, 30, "[DBOSGeral.SITUACAO_DESCR]"));
        b.Add(Rotulo(55, y, 20, "Pagamento:"));
        b.Add(Campo(75, y, 25, "[DBOSGeral.APRAZO_DESCRI]"));
        b.Add(Rotulo(102, y, 16, "Técnico:"));
        b.Add(Campo(118, y, 72, "[DBOSGeral.TECNICONOME]"));
        y += passo;
        b.Add(Rotulo(0, y, 22, "Telefone :"));
        b.Add(Campo(22, y, 40, "[DBOSGeral.TEL_RESIDENCIAL]"));
        b.Add(Rotulo(65, y, 18, "Celular :"));
        b.Add(Campo(83, y, 40, "[DBOSGeral.TEL_CELULAR]"));
        b.Add(Rotulo(125, y, 22, "Comercial :"));
        b.Add(Campo(147, y, 43, "[DBOSGeral.TEL_COMERCIAL]"));
        y += passo;
    }
    b.Add(Element::Line(0, y + 0.5, kLargura, y + 0.5, 0.3));
    // Comes to 28.5 for the full sheet, 32.5 for the half sheet and 36.5 for the grouped one.
    // Callers use it as the page header height, so nothing may be drawn lower without raising it.
    return y + 1;
}

// Band with one detail per object. With cabecalho set it prints its own "OBJETOS" heading; the
// layouts that pass false put that heading at the foot of the page header instead.
DataBand Objetos(bool cabecalho, const char* rotuloDescricao) {
    DataBand d;
    d.dataset = QStringLiteral("DBOSGeralObjetos");
    if (cabecalho) {
        d.header.height = 5;
        d.header.Add(Rotulo(0, 0, 60, "OBJETOS"));
    }
    // Three rows of 4.5. The fields are named without a dataset because the band is bound to
    // DBOSGeralObjetos, whereas title, page header and summary bands qualify theirs.
    d.detail.height = 13.5;
    d.detail.Add(Rotulo(0, 0, 20, rotuloDescricao));
    d.detail.Add(Campo(20, 0, 75, "[DESCRICAO]"));
    d.detail.Add(Rotulo(97, 0, 15, "Modelo"));
    d.detail.Add(Campo(112, 0, 35, "[MODELO]"));
    d.detail.Add(Rotulo(150, 0, 12, "Série"));
    d.detail.Add(Campo(162, 0, 28, "[NU_SERIE]"));
    d.detail.Add(Rotulo(0, 4.5, 18, "Garantia"));
    d.detail.Add(Campo(18, 4.5, 25, "[DT_GARANTIA]", kData));
    d.detail.Add(Rotulo(50, 4.5, 18, "Revisão"));
    d.detail.Add(Campo(68, 4.5, 25, "[DT_REVISAO]", kData));
    d.detail.Add(Rotulo(100, 4.5, 18, "Entrega"));
    d.detail.Add(Campo(118, 4.5, 25, "[DT_ENTREGA]", kData));
    d.detail.Add(Rotulo(0, 9, 20, "Problema"));
    // The problem text may be long, so it stretches; it sits in the last row, where its growth
    // covers no other field.
    d.detail.Add(Texto(20, 9, 170, 4.5, QStringLiteral("[PROBLEMA]")).Stretch());
    return d;
}

// One column of an item table. Linhas uses the same x and w for the heading and the value, which
// keeps them lined up; moeda applies kMoeda to the value.
struct Coluna {
    double x, w;
    const char* titulo;
    const char* campo;
    HAlign alinhamento;
    bool moeda;
};

// Builds an item table over the given dataset. The flags tecnico and desconto add their columns,
// and soma adds a footer with the sum of VL_TOTAL. The dataset must carry the fields of
// kCamposItem.
DataBand Linhas(const QString& dataset, const char* titulo, bool tecnico, bool desconto,
                bool soma) {
    std::vector<Coluna> colunas{{0, 12, "Item", "TIPO", HAlign::Left, false},
                                {12, 16, "Código", "ID_PRODUTO", HAlign::Left, false},
                                {28, tecnico ? 62.0 : 92.0, "Descrição do Produto / Serviço",
                                 "PROD_DESCRICAO", HAlign::Left, false}};
    // Right edge of the description column: 28 + 62 = 90 with the technician, 28 + 92 = 120
    // without. Changing one of these widths means changing this start too.
    double x = tecnico ? 90 : 120;
    if (tecnico) {
        colunas.push_back({x, 22, "Técnico", "USU_APELIDO", HAlign::Left, false});
        x += 22;
    }
    if (desconto) {
        colunas.push_back({x, 20, "Valor Desconto", "VL_DESCONTO", HAlign::Right, true});
        x += 20;
    }
    // The three numeric columns split what is left up to 190. Without optional columns that is
    // (190 - 120) / 3, about 23.3 each; with technician and discount x reaches 132 and each gets
    // about 19.3; with the technician alone x is 112 and each gets 26.
    const double resto = (kLargura - x) / 3;
    colunas.push_back({x, resto, "Quantidade", "QUANTIDADE", HAlign::Right, true});
    colunas.push_back({x + resto, resto, "Valor Unitário", "VL_UNITARIO", HAlign::Right, true});
    colunas.push_back({x + 2 * resto, resto, "Valor Total", "VL_TOTAL", HAlign::Right, true});
    DataBand d;
    d.dataset = dataset;
    // Repeats the table title and column headings when the rows run on to another page.
    d.repeatHeader = true;
    d.header.height = 10;
    d.header.Add(Rotulo(0, 0, kLargura, titulo));
    d.detail.height = 4.5;
    for (const Coluna& c : colunas) {
        d.header.Add(Rotulo(c.x, 5, c.w, c.titulo).Align(c.alinhamento));
        // Created with empty text only for its position and style; the bracketed field name is set
        // on the next line.
        Element e = Campo(c.x, 0, c.w, "");
        e.text = QStringLiteral("[%1]").arg(QLatin1String(c.campo));
        e.Align(c.alinhamento);
        if (c.moeda)
            e.Format(kMoeda);
        d.detail.Add(e);
    }
    if (soma) {
        platform::report::Aggregate a;
        // The footer refers to the aggregate by this name, so both strings have to stay equal.
        a.name = QStringLiteral("SOMA_TOTAL");
        a.field = QStringLiteral("VL_TOTAL");
        d.aggregates.push_back(a);
        d.footer.height = 5;
        d.footer.Add(Texto(kLargura - 30, 0.5, 30, 4.5, QStringLiteral("[SOMA_TOTAL]"), 8, true)
                         .Format(kMoeda)
                         .Align(HAlign::Right));
    }
    return d;
}

// Totals, observations, the authorisation and the signatures.
void Resumo(ReportDefinition& r, TTipoLayout tipo) {
    auto& b = r.summary;
    const bool meia = tipo == TTipoLayout::Meia;
    b.Add(Element::Line(0, 0.5, kLargura, 0.5, 0.3));
    // y is the running position of the whole summary; the band height at the end is derived from
    // it.
    double y = 1.5;
    // Captures y by reference and moves it 4.5 per call, so the order of the calls is the printed
    // order. Three totals take y from 1.5 to 15.
    const auto total = [&](const char* rotulo, const char* campo) {
        b.Add(Texto(110, y, 50, 4.5, QString::fromUtf8(rotulo), 8, true));
        b.Add(Campo(160, y, 30, campo, kMoeda).Align(HAlign::Right));
        y += 4.5;
    };
    if (tipo == TTipoLayout::Agrupada) {
        // VL_SUBTOTAL and VL_TTDESCONTO are summed from the items in Carregar, while
        // VL_TOTAL_GERAL adds the two totals of the order's head.
        total("SUB TOTAL................:", "[DBOSGeral.VL_SUBTOTAL]");
        total("DESCONTO.................:", "[DBOSGeral.VL_TTDESCONTO]");
        total("VALOR TOTAL..............:", "[DBOSGeral.VL_TOTAL_GERAL]");
    } else {
        b.Add(Rotulo(0, 1.5, 60, "Resumo da O.S."));
        total("Venda de mercadorias.....:", "[DBOSGeral.VL_TTITEM]");
        total("Serviços prestados.......:", "[DBOSGeral.VL_TTSERVICO]");
        total(tipo == TTipoLayout::Meia ? "VALOR TOTAL..............:" : "VALOR TOTAL.........:",
              "[DBOSGeral.VL_TOTAL_GERAL]");
    }
    if (meia) {
        // The half sheet keeps the observations beside the totals.
        b.Add(Rotulo(0, 6, 26, "Observações :"));
        // Ends at 108, just short of the totals that begin at 110, so growing text runs down
        // beside them and not across them.
        b.Add(Texto(26, 6, 82, 4.5, QStringLiteral("[DBOSGeral.OBSERVACAO]")).Stretch());
        y += 0.5;
    } else {
        y += 1;
        b.Add(Rotulo(0, y, 30, "Observações :"));
        b.Add(Texto(30, y, 160, 4.5, QStringLiteral("[DBOSGeral.OBSERVACAO]")).Stretch());
        // Leaves room for one line of observations before the authorisation; the element itself
        // may stretch.
        y += 6;
    }
    b.Add(
        Texto(0, y, kLargura, 4.5,
              QString::fromUtf8("Autorizo a execução dos serviços e peças discriminados acima.")));
    // Space for signing above the lines. The half sheet goes from 15.5 to 24.5, the other layouts
    // from 22 to 36.
    y += meia ? 9 : 14;
    b.Add(Element::Line(5, y, 85, y, 0.2));
    b.Add(Element::Line(105, y, 185, y, 0.2));
    b.Add(Texto(5, y + 0.5, 80, 4.5, QStringLiteral("[DBOSGeral.CLI_RAZAOSOCIAL]"))
              .Align(HAlign::Center));
    b.Add(Texto(105, y + 0.5, 80, 4.5, QStringLiteral("[DBEmpresa.EMP_RAZAOSOCIAL]"))
              .Align(HAlign::Center));
    if (meia)
        b.Add(Texto(0, y + 5, kLargura, 4, QStringLiteral("[NomeArquivo]"), 7));
    // Has to cover the last text drawn: 33.5 on the half sheet, whose file name ends at that
    // point, and 42 on the others, whose signature names end at 41.
    b.height = y + (meia ? 9 : 6);
}

// Only the grouped layout asks for the file name here; the half sheet prints it at the end of its
// summary.
void Rodape(ReportDefinition& r, bool nomeArquivo) {
    r.pageFooter.height = 6;
    r.pageFooter.Add(Element::Line(0, 0.5, kLargura, 0.5, 0.2));
    r.pageFooter.Add(Texto(0, 1, 60, 4, QString::fromUtf8("Página [Page#] de [TotalPages#]"), 7));
    if (nomeArquivo)
        r.pageFooter.Add(
            Texto(60, 1, 130, 4, QStringLiteral("[NomeArquivo]"), 7).Align(HAlign::Right));
}

// Currency is not a type QVariant can be built from directly, so it is wrapped whole. The value
// stays a Currency in the dataset and is not turned into a double.
QVariant V(Currency c) {
    return QVariant::fromValue(c);
}

// Must follow the order of kCamposItem, because AppendRow matches values to fields by position.
QVariantList Linha(const TItemImpressaoOSGeral& i) {
    return {i.Tipo,        i.Produto,  i.Descricao,   V(i.Quantidade),
            V(i.Unitario), V(i.Total), V(i.Desconto), i.Responsavel};
}

}  // namespace

// Full sheet on the default page. Products and services share the single table over DBOSGeralItem,
// without technician, discount or footer sum.
ReportDefinition TdmRelatoriosImpressaoOSGeral::relInteira() {
    ReportDefinition r;
    r.name = QStringLiteral("relInteira");
    r.title.height = 13;
    r.title.Add(Texto(0, 0, 150, 7, QStringLiteral("[DBEmpresa.EMP_RAZAOSOCIAL]"), 14, true));
    r.title.Add(Texto(0, 7.5, 150, 4.5,
                      QStringLiteral("[DBEmpresa.EMP_ENDERECO], [DBEmpresa.EMP_NUMERO] "
                                     "[DBEmpresa.EMP_COMPLEMENTO]")));
    Momento(r.title);
    // The 5 extra units hold the "OBJETOS" heading: Cliente answers 28.5, the header becomes 33.5
    // high and the heading is placed at 28.5. The height must be assigned before the heading reads
    // it.
    r.pageHeader.height = Cliente(r.pageHeader, TTipoLayout::Inteira) + 5;
    r.pageHeader.Add(Rotulo(0, r.pageHeader.height - 5, 60, "OBJETOS"));
    r.masters.push_back(Objetos(false, "Objeto"));
    r.masters.push_back(Linhas(QStringLiteral("DBOSGeralItem"), "PRODUTOS OU SERVIÇOS EXECUTADOS",
                               false, false, false));
    Resumo(r, TTipoLayout::Inteira);
    Rodape(r, false);
    return r;
}

// Half sheet. It shows the trade name where the other layouts show the registered name, and prints
// the company phone in its address line.
ReportDefinition TdmRelatoriosImpressaoOSGeral::relMeia() {
    ReportDefinition r;
    r.name = QStringLiteral("relMeia");
    r.page.width = 210;
    r.page.height = 148;
    // Only the top and bottom margins are reduced; the side margins keep their defaults so that
    // the 190 wide rows still fit.
    r.page.marginTop = 5;
    r.page.marginBottom = 5;
    r.title.height = 11;
    r.title.Add(Texto(0, 0, 150, 6, QStringLiteral("[DBEmpresa.EMP_NOMEFANTASIA]"), 12, true));
    r.title.Add(Texto(0, 6, 150, 4.5,
                      QStringLiteral("[DBEmpresa.EMP_ENDERECO], [DBEmpresa.EMP_NUMERO] "
                                     "[DBEmpresa.EMP_COMPLEMENTO]  [DBEmpresa.EMP_FONE]")));
    Momento(r.title);
    r.pageHeader.height = Cliente(r.pageHeader, TTipoLayout::Meia);
    r.masters.push_back(Objetos(true, "Descrição"));
    r.masters.push_back(Linhas(QStringLiteral("DBOSGeralItem"), "PRODUTOS OU SERVIÇOS EXECUTADOS",
                               false, false, false));
    Resumo(r, TTipoLayout::Meia);
    Rodape(r, false);
    return r;
}

// Grouped sheet. Products and services get separate tables, each with the technician and its own
// sum; only the product table has a discount column.
ReportDefinition TdmRelatoriosImpressaoOSGeral::relAgrupada(const QByteArray& Logomarca) {
    ReportDefinition r;
    r.name = QStringLiteral("relAgrupada");
    r.title.height = 18;
    double x = 0;
    if (!Logomarca.isEmpty()) {
        // Bytes that cannot be decoded give a null image. The title is then laid out as if there
        // were no logo, with x still 0.
        const QImage logo = QImage::fromData(Logomarca);
        if (!logo.isNull()) {
            r.title.Add(Element::Picture(0, 0, 30, 17, logo));
            x = 32;
        }
    }
    // The width shrinks by the same x that shifts the text, so the right edge stays at 140 with or
    // without a logo and clear of the print moment at 150.
    r.title.Add(Texto(x, 0, 140 - x, 6, QStringLiteral("[DBEmpresa.EMP_RAZAOSOCIAL]"), 12, true));
    r.title.Add(Texto(x, 6.5, 140 - x, 4.5,
                      QStringLiteral("[DBEmpresa.EMP_ENDERECO], [DBEmpresa.EMP_NUMERO]")));
    r.title.Add(Texto(x, 11, 140 - x, 4.5,
                      QStringLiteral("[DBEmpresa.EMP_BAIRRO], [DBEmpresa.EMP_CIDADE] - "
                                     "[DBEmpresa.EMP_UF]   [DBEmpresa.EMP_FONE]")));
    Momento(r.title);
    r.pageHeader.height = Cliente(r.pageHeader, TTipoLayout::Agrupada) + 5;
    r.pageHeader.Add(Rotulo(0, r.pageHeader.height - 5, 60, "OBJETOS"));
    r.masters.push_back(Objetos(false, "Descrição"));
    r.masters.push_back(
        Linhas(QStringLiteral("DBOSGeralItem"), "PRODUTOS UTILIZADOS", true, true, true));
    r.masters.push_back(
        Linhas(QStringLiteral("DBOSGeralServico"), "SERVIÇOS PRESTADOS", true, false, true));
    Resumo(r, TTipoLayout::Agrupada);
    Rodape(r, true);
    return r;
}

// The data is read only during the call, and the report answered owns its definition and datasets.
// The format is checked first, so an unsupported one raises before any dataset is built.
framework::TRelatorioPtr TdmRelatoriosImpressaoOSGeral::Carregar(const TDadosImpressaoOSGeral& d,
                                                                 TFormatoImpressaoOSGeral Formato) {
    auto relatorio = std::make_shared<framework::TRelatorio>();
    // Passed on for the company phone only; the grouped layout is the one that turns it off. The
    // customer's phones are formatted without this argument.
    bool prefixoFone = true;
    switch (Formato) {
        case TFormatoImpressaoOSGeral::foGeralInteira:
            relatorio->Definicao = relInteira();
            break;
        case TFormatoImpressaoOSGeral::foGeralMeia:
            relatorio->Definicao = relMeia();
            break;
        case TFormatoImpressaoOSGeral::foGeralAgrupada:
            relatorio->Definicao = relAgrupada(d.Empresa.Logomarca);
            prefixoFone = false;
            break;
        default:
            throw framework::EArgumentOutOfRangeException(m::kFormatoInvalido);
    }
    const TEmpresaImpressaoOSGeral& e = d.Empresa;
    auto empresa = std::make_shared<platform::report::ReportDataset>(QStringLiteral("DBEmpresa"),
                                                                     kCamposEmpresa);
    empresa->AppendRow({e.RazaoSocial, e.NomeFantasia, e.Endereco, e.Numero, e.Complemento,
                        e.Bairro, e.Cidade, e.UnidadeFederativa,
                        FormatarTelefoneOSGeral(e.Telefone, prefixoFone)});

    // Collected over the lines for the grouped summary. A product of 2 x 10.00 with a discount of
    // 1.00 and a service with a total of 30.00 give a bruto of 50.00 and descontos of 1.00.
    Currency bruto, descontos;
    auto itens = std::make_shared<platform::report::ReportDataset>(QStringLiteral("DBOSGeralItem"),
                                                                   kCamposItem);
    auto servicos = std::make_shared<platform::report::ReportDataset>(
        QStringLiteral("DBOSGeralServico"), kCamposItem);
    for (const TItemImpressaoOSGeral& i : d.Produtos) {
        itens->AppendRow(Linha(i));
        bruto += i.Quantidade * i.Unitario;
        descontos += i.Desconto;
    }
    for (const TItemImpressaoOSGeral& i : d.Servicos) {
        // The grouped layout has a second table for DBOSGeralServico, so adding services to the
        // items as well would print them twice. The other layouts have no band over that dataset
        // and need them here.
        if (Formato != TFormatoImpressaoOSGeral::foGeralAgrupada)
            itens->AppendRow(Linha(i));
        servicos->AppendRow(Linha(i));
        // A service enters with its ready Total, and its discount is not added to descontos; only
        // products are multiplied out.
        bruto += i.Total;
    }
    auto objetos = std::make_shared<platform::report::ReportDataset>(
        QStringLiteral("DBOSGeralObjetos"), kCamposObjeto);
    for (const TObjetoImpressaoOSGeral& o : d.Objetos)
        objetos->AppendRow(
            {o.Descricao, o.Modelo, o.Serie, o.Problema, o.Entrega, o.Garantia, o.Revisao});

    const TCabecalhoImpressaoOSGeral& c = d.Cabecalho;
    // Padded to six digits and then split after the third: order 1234 becomes "001234" and prints
    // as "001.234".
    const QString numero = QStringLiteral("%1").arg(c.Codigo, 6, 10, QChar('0'));
    auto cabecalho = std::make_shared<platform::report::ReportDataset>(QStringLiteral("DBOSGeral"),
                                                                       kCamposCabecalho);
    // One row, in the exact order of kCamposCabecalho. The last four values are computed here and
    // are not read from the head as they stand.
    cabecalho->AppendRow({c.Codigo,
                          c.CodigoCliente,
                          c.Cliente,
                          FormatarDocumentoOSGeral(c.Documento),
                          c.Endereco,
                          c.Numero,
                          c.Bairro,
                          c.Cidade,
                          FormatarCEPOSGeral(c.CEP),
                          c.Pagamento,
                          c.Situacao,
                          c.Observacao,
                          c.Tecnico,
                          c.Entrada,
                          c.Entrega,
                          FormatarTelefoneOSGeral(c.TelefoneResidencial),
                          FormatarTelefoneOSGeral(c.TelefoneCelular),
                          FormatarTelefoneOSGeral(c.TelefoneComercial),
                          V(c.TotalProdutos),
                          V(c.TotalServicos),
                          numero.left(3) + QChar('.') + numero.mid(3),
                          V(c.TotalProdutos + c.TotalServicos),
                          V(bruto),
                          V(descontos)});
    relatorio->Dados.Add(empresa);
    relatorio->Dados.Add(cabecalho);
    relatorio->Dados.Add(itens);
    relatorio->Dados.Add(servicos);
    relatorio->Dados.Add(objetos);
    // Printed through [NomeArquivo] in the half and grouped layouts. It uses the plain order
    // number, without the padding or the dot.
    relatorio->Dados.variables.insert(QStringLiteral("NomeArquivo"),
                                      QString::fromUtf8("Ordem de serviço %1").arg(c.Codigo));
    return relatorio;
}

}  // namespace serviceorders
