/*
 * Builds the printed workshop order in two sheet sizes and fills it with the data of one order.
 * CarregarOrdemServicoMecanica reads the order into a plain structure and hands it to Carregar,
 * which picks a layout and then fills three datasets and a set of variables. The layouts hold no
 * data: their texts are bracket expressions naming a dataset field or a variable, so a name
 * changed on one side must change on the other. Both sheets share the band builders Cabecalho,
 * Itens, Resumo and Rodape, which place their elements in millimetres from the measures they are
 * given.
 */
#include "serviceorders/workshop/ui/relatorios_ordem_servico.h"

#include "framework/messages/core/tipos_mensagem.h"
#include "serviceorders/workshop/core/formatos_impressao_os_mecanica.h"

namespace serviceorders {

namespace msg = mensagens_impressao_os_mecanica;
using platform::base::Currency;
using platform::report::Band;
using platform::report::Element;
using platform::report::HAlign;
using platform::report::ReportDefinition;
using platform::report::TextStyle;

namespace {

// Paired by position with the values that Carregar appends to DBEmpresa. A name inserted here
// needs its value at the same place there, or the later fields show their neighbour's content.
const QStringList kCamposEmpresa{"EMP_RAZAOSOCIAL", "EMP_ENDERECO",     "EMP_NUMERO",
                                 "EMP_CIDADE",      "EMP_UF",           "EMP_FONE",
                                 "EMP_COMPLEMENTO", "EMP_NOMEFANTASIA", "EMP_CELULAR",
                                 "EMP_CEP",         "EMP_EMAIL",        "EMP_LOGOMARCA"};
// In the head record's order.
const QStringList kCamposCabecalho{"ID_ORDEMSERVICO",
                                   "ID_CLIENTE",
                                   "ANO_FABRICACAO",
                                   "ANO_MODELO",
                                   "BAIRRO",
                                   "CARRO_COR",
                                   "CARRO_MARCA",
                                   "CARRO_MODELO",
                                   "CEP",
                                   "CHASSI",
                                   "CIDADE",
                                   "CNPJ_CPF",
                                   "COMBUSTIVEL",
                                   "COMPLEMENTO",
                                   "DT_ENTRADA",
                                   "DT_ENTREGA",
                                   "DT_FECHAMENTO",
                                   "ENDERECO",
                                   "END_NUMERO",
                                   "OBSERVACAO",
                                   "PLACA",
                                   "QUILOMETRAGEM",
                                   "RAZAO_SOCIAL",
                                   "REQUISICAO",
                                   "UF",
                                   "VL_TOTALOS",
                                   "VL_TTITEM",
                                   "VL_TTITEMTERCEIRO",
                                   "VL_TTSERVICO",
                                   "VL_TTSERVICOTERCEIRO"};
// The total comes before the unit price here, and the row built in Carregar follows that same
// order.
const QStringList kCamposItem{"ID_PRODUTO", "PRODUTO_DESCRICAO", "QUANTIDADE",
                              "UNIDADE",    "VL_TOTAL",          "VL_UNITARIO"};
// Used by the totals of Resumo only. The columns in Itens carry their own masks as literals, so a
// change here does not reach them.
const QString kDinheiro = QStringLiteral(",0.00");
const QString kData = QStringLiteral("dd/mm/yyyy");

// Base of the text helpers: position and size in millimetres, type size in points. The element is
// returned by value, so callers chain Align, Format or Stretch before adding it to a band.
Element Texto(double x, double y, double w, double h, const QString& t, double pontos = 8,
              bool negrito = false) {
    TextStyle s;
    s.pointSize = pontos;
    s.bold = negrito;
    return Element::Text(x, y, w, h, t, s);
}

// Bold caption. The text is decoded as UTF-8 because captions such as "Requisição :" carry
// accents. The default height is a fixed 4.5 and does not follow Medidas.
Element Rotulo(double x, double y, double w, const char* t, double h = 4.5) {
    return Texto(x, y, w, h, QString::fromUtf8(t), 8, true);
}

// Same box as Rotulo without the bold; the text is normally a bracket expression, replaced by its
// value when the report is printed.
Element Campo(double x, double y, double w, const char* t, double h = 4.5) {
    return Texto(x, y, w, h, QString::fromUtf8(t), 8);
}

// The shared measures of the two sheets.
struct Medidas {
    // 190 on both sheets: the page width of 210 less two side margins of 10.
    double largura;  // printable width
    // 4.5 on the full sheet and 4 on the half one; the builders advance by it from row to row.
    double linha;    // height of one text line
};

// The order number, the dates and the requisition, the customer and the vehicle.
void Cabecalho(Band& b, const Medidas& m) {
    const double w = m.largura, l = m.linha;
    // Running position from the top of the band. Each block draws at y and then advances it, so a
    // row added in the middle pushes down what follows and the band height at the end grows with
    // it.
    double y = 0;
    b.Add(Texto(0, y, w, l + 1.5, QString::fromUtf8("ORDEM DE SERVIÇO N.: [NUMERO_OS]"), 11, true)
              .Align(HAlign::Center));
    y += l + 2;
    // Four equal columns, used again by the vehicle grid below. With w = 190 each is 47.5 wide, so
    // "Entrada:" takes 16 and its date the remaining 31.5.
    const double q = w / 4;
    b.Add(Rotulo(0, y, 16, "Entrada:"));
    b.Add(Campo(16, y, q - 16, "[DBOSMecanica.DT_ENTRADA]").Format(kData));
    b.Add(Rotulo(q, y, 22, "Fechamento :"));
    b.Add(Campo(q + 22, y, q - 22, "[DBOSMecanica.DT_FECHAMENTO]").Format(kData));
    b.Add(Rotulo(2 * q, y, 18, "Entrega :"));
    b.Add(Campo(2 * q + 18, y, q - 18, "[DBOSMecanica.DT_ENTREGA]").Format(kData));
    b.Add(Rotulo(3 * q, y, 22, "Requisição :"));
    b.Add(Campo(3 * q + 22, y, q - 22, "[DBOSMecanica.REQUISICAO]"));
    y += l;
    // A separator takes 1 mm: the rule is drawn in the middle of it and y then moves past it.
    b.Add(Element::Line(0, y + 0.5, w, y + 0.5, 0.3));
    y += 1;
    b.Add(Rotulo(0, y, w, "DADOS DO CLIENTE"));
    y += l;
    const double meio = w / 2;
    b.Add(Rotulo(0, y, 25, "Cliente :"));
    // The code fills the 12 mm after the caption, and the name starts at 37 = 25 + 12. Widening
    // one means moving the other.
    b.Add(Campo(25, y, 12, "[DBOSMecanica.ID_CLIENTE]").Format(QStringLiteral("00000")));
    b.Add(Campo(37, y, meio - 37, "[DBOSMecanica.RAZAO_SOCIAL]"));
    b.Add(Rotulo(meio, y, 25, "CNPJ / CPF :"));
    // A variable, not a field: the dataset keeps the document as it was read, while the variable
    // holds the text formatted in Carregar. The postal code and the plate below work the same way.
    b.Add(Campo(meio + 25, y, meio - 25, "[CLIENTE_CNPJCPF]"));
    y += l;
    b.Add(Rotulo(0, y, 25, "Endereço :"));
    // Street, number and complement share one text, so they follow each other whatever their
    // lengths instead of standing in fixed columns.
    b.Add(Campo(25, y, w - 25,
                "[DBOSMecanica.ENDERECO] [DBOSMecanica.END_NUMERO] [DBOSMecanica.COMPLEMENTO]"));
    y += l;
    const double t3 = w / 3;
    b.Add(Rotulo(0, y, 25, "Bairro :"));
    b.Add(Campo(25, y, t3 - 25, "[DBOSMecanica.BAIRRO]"));
    b.Add(Rotulo(t3, y, 25, "Cidade / UF :"));
    b.Add(Campo(t3 + 25, y, t3 - 25, "[DBOSMecanica.CIDADE] / [DBOSMecanica.UF]"));
    b.Add(Rotulo(2 * t3, y, 12, "CEP :"));
    b.Add(Campo(2 * t3 + 12, y, t3 - 12, "[CLIENTE_CEP]"));
    y += l;
    b.Add(Element::Line(0, y + 0.5, w, y + 0.5, 0.3));
    y += 1;
    b.Add(Rotulo(0, y, w, "DADOS DO VEÍCULO"));
    y += l;
    // Listed in reading order, four to a row: plate, year, maker and colour above, then model,
    // chassis, odometer and fuel.
    const struct {
        const char* rotulo;
        const char* valor;
    } veiculo[] = {{"Placa :", "[PLACA_OS]"},
                   {"Ano :", "[DBOSMecanica.ANO_FABRICACAO] / [DBOSMecanica.ANO_MODELO]"},
                   {"Fabricante:", "[DBOSMecanica.CARRO_MARCA]"},
                   {"Cor :", "[DBOSMecanica.CARRO_COR]"},
                   {"Modelo :", "[DBOSMecanica.CARRO_MODELO]"},
                   {"Chassi :", "[DBOSMecanica.CHASSI]"},
                   {"Odômetro :", "[DBOSMecanica.QUILOMETRAGEM]"},
                   {"Combustível :", "[DBOSMecanica.COMBUSTIVEL]"}};
    // The remainder picks the column and the integer division the row: n = 5 (chassis) gives
    // column 1, row 1, so x = 47.5 and one line down. The count of 8 and the two lines added to y
    // afterwards must follow the table's size.
    for (int n = 0; n < 8; ++n) {
        const double x = (n % 4) * q;
        const double yy = y + (n / 4) * l;
        b.Add(Rotulo(x, yy, 22, veiculo[n].rotulo));
        b.Add(Campo(x + 22, yy, q - 22, veiculo[n].valor));
    }
    y += 2 * l;
    b.Add(Element::Line(0, y + 0.5, w, y + 0.5, 0.3));
    y += 1;
    b.Add(Texto(0, y, w, l, QString::fromUtf8("PRODUTOS OU SERVIÇOS EXECUTADOS"), 9, true)
              .Align(HAlign::Center));
    // Ten lines plus 5 mm of gaps and separators: 50 mm on the full sheet, 45 on the half one.
    b.height = y + l;
}

// Header and detail are built from one column table, so a title and its value share position,
// width and alignment.
platform::report::DataBand Itens(const Medidas& m) {
    const double w = m.largura;
    struct Coluna {
        double x, w;
        const char* titulo;
        const char* campo;
        HAlign alinhamento;
        const char* formato;
    };
    // The description takes what the fixed columns leave: with w = 190 it is 74 wide, from 28 to
    // 102, where the quantity begins. The columns to its right are measured from the right edge;
    // their offsets and the 88 must change together. The quantity ends at 124 and the unit starts
    // at 125, which keeps a right-aligned number off the left-aligned unit.
    const Coluna colunas[] = {
        {0, 10, "Item", "[Line#]", HAlign::Left, "000"},
        {10, 18, "Código", "[ID_PRODUTO]", HAlign::Left, "00000000"},
        {28, w - 28 - 88, "Descrição do Produto / Serviço", "[PRODUTO_DESCRICAO]", HAlign::Left,
         ""},
        {w - 88, 22, "Quantidade", "[QUANTIDADE]", HAlign::Right, ",0.00"},
        {w - 65, 9, "", "[UNIDADE]", HAlign::Left, ""},
        {w - 56, 28, "Valor Unitário", "[VL_UNITARIO]", HAlign::Right, ",0.00"},
        {w - 28, 28, "Valor Total", "[VL_TOTAL]", HAlign::Right, ",0.00"},
    };
    platform::report::DataBand itens;
    // Must equal the name given to the item dataset in Carregar; the column expressions name its
    // fields without a prefix.
    itens.dataset = QStringLiteral("DBOSItem");
    itens.repeatHeader = true;
    // The extra 0.5 makes room for the rule drawn at linha + 0.2 under the titles.
    itens.header.height = m.linha + 0.5;
    itens.detail.height = m.linha;
    for (const Coluna& c : colunas) {
        itens.header.Add(
            Texto(c.x, 0, c.w, m.linha, QString::fromUtf8(c.titulo), 8, true).Align(c.alinhamento));
        Element e = Texto(c.x, 0, c.w, m.linha, QString::fromUtf8(c.campo), 8);
        e.Align(c.alinhamento);
        // An empty mask marks a plain text column, here the description and the unit, whose values
        // are left unformatted.
        if (*c.formato)
            e.Format(QString::fromLatin1(c.formato));
        itens.detail.Add(e);
    }
    itens.header.Add(Element::Line(0, m.linha + 0.2, w, m.linha + 0.2, 0.2));
    return itens;
}

// The observation, the five totals, the authorisation and the two signatures.
void Resumo(Band& b, const Medidas& m, double assinatura) {
    const double w = m.largura, l = m.linha;
    b.Add(Element::Line(0, 0.5, w, 0.5, 0.3));
    b.Add(Rotulo(0, 1, 30, "Observações :"));
    // Three lines high under its caption, and allowed to grow with a longer observation. It ends
    // at 55% of the width while the totals start at 60%: 104.5 and 114 for w = 190.
    b.Add(
        Texto(0, 1 + l, w * 0.55, 3 * l, QStringLiteral("[DBOSMecanica.OBSERVACAO]"), 8).Stretch());
    const double x = w * 0.6;
    b.Add(Rotulo(x, 1, w - x, "Resumo da O.S."));
    // Caption and DBOSMecanica field. The grand total has to stay last, since the loop sets the
    // row with n == 4 in bold.
    const char* totais[][2] = {{"Venda de mercadorias.....:", "VL_TTITEM"},
                               {"Serviços prestados.......:", "VL_TTSERVICO"},
                               {"Mercadorias de terceiros.:", "VL_TTITEMTERCEIRO"},
                               {"Serviços de terceiros....:", "VL_TTSERVICOTERCEIRO"},
                               {"VALOR TOTAL..............:", "VL_TOTALOS"}};
    for (int n = 0; n < 5; ++n) {
        // Row 0 belongs to the heading "Resumo da O.S.", hence n + 1. With lines of 4.5 the first
        // total is at 5.5 and the grand total at 23.5.
        const double y = 1 + (n + 1) * l;
        TextStyle s;
        // The captions are filled with dots to 26 characters each, so their colons line up only in
        // a fixed-pitch font.
        s.family = QStringLiteral("Courier New");
        s.pointSize = 8;
        s.bold = n == 4;
        b.Add(Element::Text(x, y, 50, l, QString::fromUtf8(totais[n][0]), s));
        b.Add(Texto(x + 50, y, w - x - 50, l,
                    QStringLiteral("[DBOSMecanica.%1]").arg(QLatin1String(totais[n][1])), 8, n == 4)
                  .Format(kDinheiro)
                  .Align(HAlign::Right));
    }
    // Below the heading and the five totals, six lines in all, with 1 mm before and after: 29 on
    // the full sheet, 26 on the half one.
    double y = 1 + 6 * l + 1;
    b.Add(Texto(0, y, w, l,
                QString::fromUtf8("Autorizo a execução dos serviços e peças discriminados acima."),
                8)
              .Align(HAlign::Center));
    // The parameter is the blank height left for signing above the rules: 14 on the full sheet, 6
    // on the half one. The band then ends at 53 and 41 mm.
    y += l + assinatura;
    const double a = w / 2;
    b.Add(Element::Line(5, y, a - 5, y, 0.2));
    b.Add(Element::Line(a + 5, y, w - 5, y, 0.2));
    // The customer signs on the left and the company on the right, each name centred under its own
    // rule.
    b.Add(Campo(0, y + 0.5, a, "[DBOSMecanica.RAZAO_SOCIAL]").Align(HAlign::Center));
    b.Add(Campo(a, y + 0.5, a, "[DBEmpresa.EMP_RAZAOSOCIAL]").Align(HAlign::Center));
    b.height = y + l + 1;
}

// Page count on the left and the document's name on the right, both set 0.5 below the rule that
// closes the page.
void Rodape(Band& b, const Medidas& m) {
    b.height = m.linha + 1;
    b.Add(Element::Line(0, 0, m.largura, 0, 0.2));
    b.Add(Texto(0, 0.5, 60, m.linha, QString::fromUtf8("Página [Page#] de [TotalPages#]"), 7));
    b.Add(Texto(60, 0.5, m.largura - 60, m.linha, QStringLiteral("[NomeArquivo]"), 7)
              .Align(HAlign::Right));
}

// The print date "dd/mm/yy" and time "hh:mm", 30 mm wide.
void Momento(Band& b, double x, double y, double h) {
    b.Add(Texto(x, y, 18, h, QStringLiteral("[Date]"), 7)
              .Format(QStringLiteral("dd/mm/yy"))
              .Align(HAlign::Right));
    // In this mask style minutes are "nn", because "mm" stands for the month, as in the date
    // above.
    b.Add(Texto(x + 18, y, 12, h, QStringLiteral("[Time]"), 7)
              .Format(QStringLiteral("hh:nn"))
              .Align(HAlign::Right));
}

// Rows are lists of QVariant, which has no constructor for a custom type such as Currency;
// fromValue wraps the amount and keeps its type.
QVariant V(Currency c) {
    return QVariant::fromValue(c);
}

}  // namespace

// The company goes into the title band, while the order, customer and vehicle go into the page
// header, so they accompany the items onto further pages.
ReportDefinition TdmRelatoriosOrdemServico::RelatorioInteiro(const QImage& Logo) {
    ReportDefinition r;
    r.name = QStringLiteral("RelatorioInteiro");
    r.page.width = 210;
    r.page.height = 297;
    r.page.marginLeft = r.page.marginRight = r.page.marginTop = r.page.marginBottom = 10;
    const Medidas m{190, 4.5};
    // With a logo the text stops at 150, 5 mm short of the picture that covers 155 to 190; without
    // one it takes the full width.
    const double texto = Logo.isNull() ? 190 : 150;
    if (!Logo.isNull())
        r.title.Add(Element::Picture(155, 0, 35, 25, Logo).Named(QStringLiteral("Logomarca")));
    r.title.Add(Texto(0, 0, texto, 6, QStringLiteral("[DBEmpresa.EMP_NOMEFANTASIA]"), 12, true));
    r.title.Add(Texto(0, 6, texto, 5, QStringLiteral("[DBEmpresa.EMP_RAZAOSOCIAL]"), 9, true));
    r.title.Add(Texto(0, 11, texto, 4.5,
                      QStringLiteral("[DBEmpresa.EMP_ENDERECO] [DBEmpresa.EMP_NUMERO] "
                                     "[DBEmpresa.EMP_COMPLEMENTO] [DBEmpresa.EMP_CIDADE] - "
                                     "[DBEmpresa.EMP_UF] - CEP: [EMPRESA_CEP]")));
    r.title.Add(Texto(0, 15.5, texto, 4.5,
                      QStringLiteral("Fone: [EMPRESA_FONE]   Celular: [EMPRESA_CELULAR]")));
    // Shortened by 40 because the print date and time share this row: with a logo the e-mail ends
    // at 110 and the date starts at 120, closing at 150 with the text.
    r.title.Add(Texto(0, 20, texto - 40, 4.5, QStringLiteral("[DBEmpresa.EMP_EMAIL]")));
    Momento(r.title, texto - 30, 20, 4.5);
    r.title.height = 27;
    Cabecalho(r.pageHeader, m);
    r.masters.push_back(Itens(m));
    Resumo(r.summary, m, 14);
    Rodape(r.pageFooter, m);
    return r;
}

// Same bands as the full sheet with tighter measures and a shorter title. The fixed bands take 13
// + 45 + 41 + 5 = 104 mm of the 138 between the margins, so about 34 remain for the items of a
// one-page order; any height added to them comes out of that.
ReportDefinition TdmRelatoriosOrdemServico::RelatorioMeia(const QImage& Logo) {
    ReportDefinition r;
    r.name = QStringLiteral("RelatorioMeia");
    r.page.width = 210;
    r.page.height = 148;
    r.page.marginLeft = r.page.marginRight = 10;
    r.page.marginTop = r.page.marginBottom = 5;
    const Medidas m{190, 4};
    const double texto = Logo.isNull() ? 190 : 160;
    if (!Logo.isNull())
        r.title.Add(Element::Picture(165, 0, 25, 12, Logo).Named(QStringLiteral("Logomarca")));
    r.title.Add(Texto(0, 0, texto, 5, QStringLiteral("[DBEmpresa.EMP_RAZAOSOCIAL]"), 10, true));
    // Kept 40 mm short of the text width, since the date and time are printed on this same row.
    r.title.Add(Texto(0, 5, texto - 40, 4,
                      QStringLiteral("[DBEmpresa.EMP_ENDERECO] [DBEmpresa.EMP_NUMERO] "
                                     "[DBEmpresa.EMP_COMPLEMENTO]"),
                      7));
    Momento(r.title, texto - 30, 5, 4);
    r.title.height = 13;
    Cabecalho(r.pageHeader, m);
    r.masters.push_back(Itens(m));
    Resumo(r.summary, m, 6);
    Rodape(r.pageFooter, m);
    return r;
}

framework::TRelatorioPtr TdmRelatoriosOrdemServico::Carregar(
    const TDadosImpressaoOrdemServico& d, TFormatoImpressaoOrdemServico Formato) {
    const TEmpresaImpressaoOrdemServico& e = d.Empresa;
    // Stays null when the company has no logo or its bytes cannot be decoded as an image; either
    // way the layout draws no picture and widens the text.
    QImage logo;
    if (!e.Logomarca.isEmpty())
        logo = QImage::fromData(e.Logomarca);
    auto relatorio = std::make_shared<framework::TRelatorio>();
    switch (Formato) {
        case TFormatoImpressaoOrdemServico::foInteiro:
            relatorio->Definicao = RelatorioInteiro(logo);
            break;
        case TFormatoImpressaoOrdemServico::foMeiaFolha:
            relatorio->Definicao = RelatorioMeia(logo);
            break;
        // Reached by a value outside the two formats, for example one cast from an integer. It
        // throws before a dataset is built, so the caller gets no half-filled report.
        default:
            throw framework::EArgumentOutOfRangeException(msg::kFormatoInvalido);
    }
    auto empresa = std::make_shared<platform::report::ReportDataset>(QStringLiteral("DBEmpresa"),
                                                                     kCamposEmpresa);
    // Same order as kCamposEmpresa. An absent logo is stored as a null value; the layouts draw the
    // decoded image passed to them, not this field.
    empresa->AppendRow({e.RazaoSocial, e.Endereco, e.Numero, e.Cidade, e.UnidadeFederativa,
                        e.Telefone, e.Complemento, e.NomeFantasia, e.Celular, e.CEP, e.Email,
                        e.Logomarca.isEmpty() ? QVariant() : QVariant(e.Logomarca)});
    const TCabecalhoImpressaoOrdemServico& c = d.Cabecalho;
    auto cabecalho = std::make_shared<platform::report::ReportDataset>(
        QStringLiteral("DBOSMecanica"), kCamposCabecalho);
    // Matched to kCamposCabecalho by position alone, and the names differ on the two sides:
    // Documento goes to CNPJ_CPF, Cliente to RAZAO_SOCIAL, Mercadorias to VL_TTITEM. Add or move a
    // value in both lists at once.
    cabecalho->AppendRow({c.Codigo,
                          c.CodigoCliente,
                          c.AnoFabricacao,
                          c.AnoModelo,
                          c.Bairro,
                          c.Cor,
                          c.Marca,
                          c.Modelo,
                          c.CEP,
                          c.Chassi,
                          c.Cidade,
                          c.Documento,
                          c.Combustivel,
                          c.Complemento,
                          c.Entrada,
                          c.Entrega,
                          c.Fechamento,
                          c.Endereco,
                          c.Numero,
                          c.Observacao,
                          c.Placa,
                          c.Quilometragem,
                          c.Cliente,
                          c.Requisicao,
                          c.UnidadeFederativa,
                          V(c.Total),
                          V(c.Mercadorias),
                          V(c.MercadoriasTerceiros),
                          V(c.Servicos),
                          V(c.ServicosTerceiros)});
    auto itens =
        std::make_shared<platform::report::ReportDataset>(QStringLiteral("DBOSItem"), kCamposItem);
    // One row per line, in the order received; an order without lines leaves the dataset empty.
    for (const TItemImpressaoOrdemServico& i : d.Itens)
        itens->AppendRow(
            {i.Produto, i.Descricao, V(i.Quantidade), i.Unidade, V(i.Total), V(i.Unitario)});
    relatorio->Dados.Add(empresa);
    relatorio->Dados.Add(cabecalho);
    relatorio->Dados.Add(itens);
    auto& v = relatorio->Dados.variables;
    // Printed at the right of the footer. The code goes in as a plain number, while NUMERO_OS
    // below has its own formatting.
    v.insert(QStringLiteral("NomeArquivo"), QStringLiteral("Ordem de serviço %1").arg(c.Codigo));
    v.insert(QStringLiteral("NUMERO_OS"), NumeroImpressaoOSMecanica(c.Codigo));
    v.insert(QStringLiteral("CLIENTE_CNPJCPF"), DocumentoImpressaoOSMecanica(c.Documento));
    v.insert(QStringLiteral("CLIENTE_CEP"), CEPImpressaoOSMecanica(c.CEP));
    v.insert(QStringLiteral("PLACA_OS"), PlacaImpressaoOSMecanica(c.Placa));
    v.insert(QStringLiteral("EMPRESA_CEP"), CEPImpressaoOSMecanica(e.CEP));
    v.insert(QStringLiteral("EMPRESA_FONE"), FoneImpressaoOSMecanica(e.Telefone));
    v.insert(QStringLiteral("EMPRESA_CELULAR"), FoneImpressaoOSMecanica(e.Celular));
    return relatorio;
}

// The order is read before the format is looked at, so an invalid format still costs the query and
// then throws from Carregar.
framework::TRelatorioPtr CarregarOrdemServicoMecanica(TdmRelatoriosOrdemServico& Relatorios,
                                                      IConsultaImpressaoOrdemServico& Consulta,
                                                      int Codigo,
                                                      TFormatoImpressaoOrdemServico Formato) {
    TDadosImpressaoOrdemServico dados;
    ExecutarConsulta(Consulta, Codigo, dados);
    return Relatorios.Carregar(dados, Formato);
}

}  // namespace serviceorders
