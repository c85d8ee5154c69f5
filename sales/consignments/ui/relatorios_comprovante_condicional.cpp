/*
 * Builds the printed receipt of a consignment: three page layouts whose text elements name dataset
 * columns in square brackets, and the data that fills them. Carregar picks the layout for the
 * format asked, turns the company, the header and the items into one dataset each, publishes them
 * on the report and, for the promissory note, adds the note's wording as variables. Layouts and
 * data meet only through those names, so a column or variable renamed on one side must be renamed
 * on the other. The two A4 forms share one sheet, which the note extends downwards; the roll has a
 * layout of its own.
 */
#include "sales/consignments/ui/relatorios_comprovante_condicional.h"

#include "framework/common/core/basico.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "platform/fxutil/extenso.h"
#include "platform/report/display_format.h"
#include "sales/documents/ui/blocos_documento_venda.h"

#include <QRegularExpression>

namespace sales {

using platform::base::Currency;
using namespace blocos_documento;

namespace {

// Matched by position with the values Carregar hands to DatasetEmpresa, so a name added or moved
// here needs the same change in that list.
const QStringList kCamposEmpresa{"EMP_RAZAOSOCIAL", "EMP_CNPJCPF", "EMP_ENDERECO", "EMP_NUMERO",
                                 "EMP_BAIRRO",      "EMP_CIDADE",  "EMP_UF",       "EMP_FONE"};
// Carregar appends one row of 24 values in exactly this order. The last five names, from
// RotuloDocumento on, hold values worked out while loading: the document's label and text, and the
// sums over the item rows.
const QStringList kCamposCabecalho{
    "ID_CONDICIONAL",     "ID_CLIENTE",       "ID_USUARIO",        "CLIENTE_RAZAOSOCIAL",
    "CLIENTE_CNPJCPF",    "CLIENTE_ENDERECO", "CLIENTE_ENDNUMERO", "CLIENTE_ENDBAIRRO",
    "CLIENTE_ENDCIDADE",  "CLIENTE_ENDUF",    "TELEFONE",          "USUARIO_APELIDO",
    "OBSERVACOES",        "DT_CADASTRO",      "DT_FECHAMENTO",     "DT_VALIDADE",
    "QUANT_DEVOLVIDO",    "QUANT_EFETIVADO",  "VALOR_TOTAL",       "RotuloDocumento",
    "DocumentoFormatado", "SOMA_PRODUTO",     "SOMA_DESCONTO",     "SOMA_TOTAL"};
// Same order as the row built for each item in Carregar. The two names about returning get fixed
// values there, because the rows hold kept items.
const QStringList kCamposItem{
    "ID_CONDICIONAL_ITEM", "ID_PRODUTO",  "PRODUTO_DESCRICAO", "calc_QUANTIDADE", "calc_VLUNITARIO",
    "calc_VLPRODUTO",      "VL_DESCONTO", "calc_VLTOTAL",      "DEVOLVIDO",       "calc_DEVOLVIDO"};

// Shared by the sums of the sheet and of the roll so that both print alike; the amount at the head
// of the promissory note uses a mask of its own, without grouping.
const QString kDinheiro = QStringLiteral("#,0.00");

// Wraps the name in brackets, so "DBCondicional.DT_VALIDADE" becomes
// "[DBCondicional.DT_VALIDADE]", the form in which the layouts refer to data. The name goes
// through QLatin1String, so keep it plain ASCII.
Element Campo(double x, double y, double w, double h, const char* campo, double pontos = 8) {
    return Texto(x, y, w, h, QStringLiteral("[%1]").arg(QLatin1String(campo)), pontos);
}

// The title of the A4 sheets: the document's name, the company, the numbers and dates, the
// seller and the customer.
void TituloFolha(ReportDefinition& r, double w) {
    // Set before anything is placed, because the closing line at the end of this function is drawn
    // at height - 1, here 59.
    r.title.height = 60;
    blocos_documento::CabecalhoEmpresa(r.title, w,
                                       QStringLiteral("DOCUMENTO AUXILIAR DE VENDA - CONDICIONAL"));
    r.title.Add(Texto(0, 22, 20, 5, QString::fromUtf8("NÚMERO:"), 8, true));
    r.title.Add(
        Campo(20, 22, 18, 5, "DBCondicional.ID_CONDICIONAL").Format(QStringLiteral("0000000")));
    r.title.Add(Texto(40, 22, 20, 5, QStringLiteral("CADASTRO:"), 8, true));
    // In these masks mm is the month and nn the minutes.
    r.title.Add(Campo(60, 22, 32, 5, "DBCondicional.DT_CADASTRO")
                    .Format(QStringLiteral("dd/mm/yyyy hh:nn")));
    r.title.Add(Texto(93, 22, 27, 5, QString::fromUtf8("DEVOLVER ATÉ:"), 8, true));
    r.title.Add(
        Campo(120, 22, 20, 5, "DBCondicional.DT_VALIDADE").Format(QStringLiteral("dd/mm/yyyy")));
    r.title.Add(Texto(142, 22, 26, 5, QStringLiteral("FECHAMENTO:"), 8, true));
    r.title.Add(
        Campo(168, 22, 22, 5, "DBCondicional.DT_FECHAMENTO").Format(QStringLiteral("dd/mm/yyyy")));
    r.title.Add(Texto(0, 27, 22, 5, QStringLiteral("OPERADOR:"), 8, true));
    r.title.Add(Campo(22, 27, 60, 5, "DBCondicional.USUARIO_APELIDO"));
    // The names are matched by position: seller, customer, address parts, then the document's
    // label and text. They are all plain strings, so two swapped names would still compile and
    // print the wrong column.
    blocos_documento::BlocoCliente(
        r.title, 32,
        {"DBCondicional.ID_USUARIO", "DBCondicional.USUARIO_APELIDO", 100,
         "DBCondicional.ID_CLIENTE", "DBCondicional.CLIENTE_RAZAOSOCIAL",
         "DBCondicional.CLIENTE_ENDERECO", "DBCondicional.CLIENTE_ENDNUMERO",
         "DBCondicional.CLIENTE_ENDBAIRRO", "DBCondicional.CLIENTE_ENDCIDADE",
         "DBCondicional.CLIENTE_ENDUF", "DBCondicional.RotuloDocumento",
         "DBCondicional.DocumentoFormatado"});
    r.title.Add(Element::Line(0, r.title.height - 1, w, r.title.height - 1, 0.3));
}

// The columns span the 190 mm of the sheet: each starts where the one before ends, except for a
// gap of 2 between the total (146 + 24 = 170) and "Devolvido" (172 + 18 = 190). Widening one
// column means moving those to its right.
platform::report::DataBand ItensFolha() {
    return blocos_documento::Itens(
        QStringLiteral("DBCondicionalItem"),
        {{0, 12, "Item", "[ID_CONDICIONAL_ITEM]", HAlign::Left, "000"},
         {12, 16, "Código", "[ID_PRODUTO]", HAlign::Left, "000000"},
         {28, 72, "Descrição do Produto", "[PRODUTO_DESCRICAO]", HAlign::Left, ""},
         {100, 22, "Quantidade", "[calc_QUANTIDADE]", HAlign::Right, ",0.000"},
         {122, 24, "Valor Unitário", "[calc_VLUNITARIO]", HAlign::Right, ",0.00"},
         {146, 24, "Valor Total", "[calc_VLTOTAL]", HAlign::Right, ",0.00"},
         {172, 18, "Devolvido", "[calc_DEVOLVIDO]", HAlign::Center, ""}},
        {8, 5, 4.5, 4.5});
}

// "Resumo:" with the sums of the kept items and the quantities, then the customer's
// signature; printed also when every item came back.
void ResumoFolha(ReportDefinition& r, double w) {
    // Promissoria reads this height to know where its note begins, so it must cover everything
    // placed below.
    r.summary.height = 46;
    r.summary.Add(Element::Line(0, 0.5, w, 0.5, 0.3));
    r.summary.Add(Texto(0, 1.5, 30, 5, QStringLiteral("Resumo:"), 8, true));
    const char* somas[][2] = {{"Valor produtos :", "SOMA_PRODUTO"},
                              {"Desconto :", "SOMA_DESCONTO"},
                              {"Total :", "SOMA_TOTAL"}};
    // The rows are 5 mm apart, at 1.5, 6.5 and 11.5, and level with the quantities on the left
    // only roughly. The bound 3 must follow the number of rows in the table.
    for (int n = 0; n < 3; ++n) {
        r.summary.Add(Texto(110, 1.5 + n * 5, 40, 5, QString::fromUtf8(somas[n][0]), 8, true)
                          .Align(HAlign::Right));
        // The column name replaces %1, so the last row becomes "[DBCondicional.SOMA_TOTAL]", a sum
        // Carregar made from the item rows.
        r.summary.Add(Texto(150, 1.5 + n * 5, 40, 5,
                            QStringLiteral("[DBCondicional.%1]").arg(QLatin1String(somas[n][1])))
                          .Format(kDinheiro)
                          .Align(HAlign::Right));
    }
    // Both quantities come from the header record and are not counted from the item rows, which
    // hold nothing of what was returned.
    r.summary.Add(Texto(0, 7, 35, 5, QStringLiteral("Quant. Devolvidos:"), 8, true));
    r.summary.Add(Campo(35, 7, 25, 5, "DBCondicional.QUANT_DEVOLVIDO")
                      .Format(QStringLiteral(",0.000"))
                      .Align(HAlign::Right));
    r.summary.Add(Texto(0, 12, 35, 5, QStringLiteral("Quant. Efetivados:"), 8, true));
    r.summary.Add(Campo(35, 12, 25, 5, "DBCondicional.QUANT_EFETIVADO")
                      .Format(QStringLiteral(",0.000"))
                      .Align(HAlign::Right));
    // The signature line runs from 50 to 140, so its middle is at 95, the same as that of the name
    // centred below over the width of 190.
    r.summary.Add(Element::Line(50, 32, 140, 32, 0.2));
    r.summary.Add(Texto(0, 33, w, 5,
                        QStringLiteral("[DBCondicional.CLIENTE_RAZAOSOCIAL] CPF/CNPJ: "
                                       "[DBCondicional.DocumentoFormatado]"))
                      .Align(HAlign::Center));
}

void RodapeFolha(ReportDefinition& r, double w) {
    blocos_documento::RodapePagina(
        r.pageFooter, w, QString::fromUtf8("É VEDADA A AUTENTICAÇÃO DESTE DOCUMENTO     "));
}

// The sheet common to Folha and Promissoria, which differ up to here only in the name. The width
// of 190 is that of A4, 210 mm, less the two side margins of 10; change the margins and the width
// together, and the item columns with them.
ReportDefinition Sheet(const QString& nome) {
    ReportDefinition r;
    r.name = nome;
    r.page.marginLeft = r.page.marginRight = r.page.marginTop = r.page.marginBottom = 10;
    const double w = 190;
    TituloFolha(r, w);
    r.masters.push_back(ItensFolha());
    ResumoFolha(r, w);
    RodapeFolha(r, w);
    return r;
}

// Keeps the amount in the variant as a Currency instead of turning it into a floating-point
// number, so no cents are lost on the way to the dataset.
QVariant V(Currency c) {
    return QVariant::fromValue(c);
}

// An invalid date goes into the dataset as an empty variant, so the column holds no value rather
// than an invalid QDateTime. Carregar uses it for all three dates of the header.
QVariant Momento(const QDateTime& d) {
    return d.isValid() ? QVariant(d) : QVariant();
}

}  // namespace

// Only the length decides, so pass the document as stored and not the punctuated text:
// "123.456.789-01" also has 14 characters and would be labelled as a CNPJ. An empty document gets
// the CPF label.
QString RotuloDocumentoCondicional(const QString& Documento) {
    return Documento.size() == 14 ? QStringLiteral("CNPJ :") : QStringLiteral("CPF :");
}

QString DocumentoFormatadoCondicional(const QString& Documento) {
    if (Documento.size() == 11 || Documento.size() == 14)
        return framework::FormatarDocumentoCadastro(Documento);
    return Documento;
}

// Copies the text piece by piece: what lies before each currency word is taken over as it is, then
// the word with its first letter raised. For "um real e dez centavos" the result is "um Real e dez
// Centavos".
QString ValorExtensoCondicional(Currency Valor) {
    QString t = platform::fxutil::ValorPorExtenso(Valor);
    // The word boundaries leave longer words that merely contain one of these alone, and they make
    // "centavos" match as a whole instead of stopping at "centavo". Being static, the pattern is
    // built once.
    static const QRegularExpression palavras(QStringLiteral("\\b(real|reais|centavo|centavos)\\b"));
    QString r;
    int inicio = 0;
    for (auto it = palavras.globalMatch(t); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        QString p = m.captured(1);
        p[0] = p[0].toUpper();
        r += t.mid(inicio, m.capturedStart() - inicio) + p;
        inicio = m.capturedEnd();
    }
    // Adds what follows the last currency word; when none was found, inicio is still 0 and the
    // text returns unchanged.
    return r + t.mid(inicio);
}

ReportDefinition TdmRelatoriosComprovanteCondicional::Folha() {
    return Sheet(QStringLiteral("Folha"));
}

// Takes the common sheet and lengthens its summary, so the note follows the signature on the same
// report. All positions are relative to y, the old height of 46, so changes to the summary of the
// sheet move the whole note along.
ReportDefinition TdmRelatoriosComprovanteCondicional::Promissoria() {
    ReportDefinition r = Sheet(QStringLiteral("Promissoria"));
    const double y = r.summary.height;
    // The summary grows from 46 to 132. The frame starts at y + 8 and is 76 high, so it ends at y
    // + 84, which leaves 2 mm below it.
    r.summary.height += 86;
    r.summary.Add(Texto(0, y + 2, 190, 4,
                        QStringLiteral("-------------------------------- x x x "
                                       "--------------------------------"),
                        8)
                      .Align(HAlign::Center));
    r.summary.Add(Element::Rect(0, y + 8, 190, 76, 0.4).Named(QStringLiteral("Promissoria")));
    r.summary.Add(Texto(5, y + 10, 80, 6, QString::fromUtf8("NOTA PROMISSÓRIA"), 12, true));
    r.summary.Add(Texto(95, y + 10, 28, 6, QStringLiteral("VENCIMENTO:"), 9, true));
    r.summary.Add(Campo(123, y + 10, 25, 6, "DBCondicional.DT_VALIDADE", 9)
                      .Format(QStringLiteral("dd/mm/yyyy")));
    r.summary.Add(Texto(150, y + 10, 10, 6, QStringLiteral("R$ "), 9, true));
    // The note is for VALOR_TOTAL, the amount of the header record, while the summary above prints
    // SOMA_TOTAL, added up from the item rows. The amount in words is made from the same header
    // value.
    r.summary.Add(Campo(160, y + 10, 28, 6, "DBCondicional.VALOR_TOTAL", 9)
                      .Format(QStringLiteral("0.00"))
                      .Align(HAlign::Right));
    // Carregar inserts this variable for the Promissoria format only; the name must be the same in
    // both places.
    r.summary.Add(Texto(5, y + 18, 180, 16, QStringLiteral("[TextoPromissoria]"), 9).Stretch());
    r.summary.Add(Texto(5, y + 36, 40, 5, QStringLiteral("Emitente/Devedor:"), 8, true));
    r.summary.Add(Texto(45, y + 36, 140, 5,
                        QStringLiteral("[DBCondicional.CLIENTE_RAZAOSOCIAL]  "
                                       "[DBCondicional.RotuloDocumento] "
                                       "[DBCondicional.DocumentoFormatado]")));
    r.summary.Add(Texto(45, y + 41, 140, 5,
                        QStringLiteral("[DBCondicional.CLIENTE_ENDERECO], "
                                       "[DBCondicional.CLIENTE_ENDNUMERO] - "
                                       "[DBCondicional.CLIENTE_ENDBAIRRO]")));
    r.summary.Add(Texto(45, y + 46, 140, 5,
                        QStringLiteral("[DBCondicional.CLIENTE_ENDCIDADE] / "
                                       "[DBCondicional.CLIENTE_ENDUF]")));
    r.summary.Add(Texto(5, y + 53, 40, 5, QStringLiteral("Local de Pagamento:"), 8, true));
    r.summary.Add(Texto(45, y + 53, 140, 5, QStringLiteral("[DBEmpresa.EMP_RAZAOSOCIAL]")));
    r.summary.Add(Texto(45, y + 58, 140, 5,
                        QStringLiteral("[DBEmpresa.EMP_ENDERECO], [DBEmpresa.EMP_NUMERO] - "
                                       "[DBEmpresa.EMP_BAIRRO] - [DBEmpresa.EMP_CIDADE]/"
                                       "[DBEmpresa.EMP_UF]")));
    r.summary.Add(Element::Line(60, y + 74, 150, y + 74, 0.2));
    r.summary.Add(
        Campo(5, y + 75, 180, 5, "DBCondicional.CLIENTE_RAZAOSOCIAL").Align(HAlign::Center));
    return r;
}

// The roll does not use the A4 helpers: positions, widths and the smaller type of 7 points are set
// here. The width w must stay equal to the end of the last item column.
ReportDefinition TdmRelatoriosComprovanteCondicional::Bobina() {
    ReportDefinition r = PaginaBobina(QStringLiteral("Bobina"), 75, 297, 66);
    const double w = 69;
    r.title.Add(Texto(0, 0, w, 4, QStringLiteral("CONDICIONAL"), 9, true).Align(HAlign::Center));
    r.title.Add(Texto(0, 4, w, 4, QString::fromUtf8("NÃO É DOCUMENTO FISCAL"), 7, true)
                    .Align(HAlign::Center));
    // The company block starts at 9 and the row with the number at 30, so its lines must fit into
    // the 21 mm between.
    blocos_documento::EmpresaBobina(
        r.title, 9, w,
        {QStringLiteral("[DBEmpresa.EMP_ENDERECO], [DBEmpresa.EMP_NUMERO]"),
         QStringLiteral("[DBEmpresa.EMP_BAIRRO] [DBEmpresa.EMP_CIDADE]/[DBEmpresa.EMP_UF]")});
    r.title.Add(Texto(0, 30, 6, 4, QStringLiteral("N:"), 7, true));
    r.title.Add(
        Campo(6, 30, 14, 4, "DBCondicional.ID_CONDICIONAL", 7).Format(QStringLiteral("0000000")));
    r.title.Add(Texto(21, 30, 12, 4, QStringLiteral("VALID:"), 7, true));
    r.title.Add(
        Campo(33, 30, 17, 4, "DBCondicional.DT_VALIDADE", 7).Format(QStringLiteral("dd/mm/yyyy")));
    r.title.Add(Texto(0, 34, 16, 4, QString::fromUtf8("EMISSÃO:"), 7, true));
    r.title.Add(
        Campo(16, 34, 18, 4, "DBCondicional.DT_CADASTRO", 7).Format(QStringLiteral("dd/mm/yyyy")));
    r.title.Add(Texto(0, 38, 16, 4, QStringLiteral("VENDEDOR:"), 7, true));
    r.title.Add(Campo(16, 38, 6, 4, "DBCondicional.ID_USUARIO", 7).Format(QStringLiteral("000")));
    r.title.Add(Campo(23, 38, 46, 4, "DBCondicional.USUARIO_APELIDO", 7));
    ClienteBobina(
        r.title, w,
        {"DBCondicional.CLIENTE_RAZAOSOCIAL",
         QStringLiteral("END: [DBCondicional.CLIENTE_ENDERECO] "
                        "[DBCondicional.CLIENTE_ENDNUMERO]"),
         QStringLiteral("[DBCondicional.CLIENTE_ENDBAIRRO] [DBCondicional.CLIENTE_ENDCIDADE] "
                        "/ [DBCondicional.CLIENTE_ENDUF]"),
         9, 40, "DBCondicional.TELEFONE", 60});

    // The five columns follow each other without gaps: 10 + 25 + 10 + 12 + 12 = 69, the full
    // width.
    r.masters.push_back(
        blocos_documento::Itens(QStringLiteral("DBCondicionalItem"),
                                {{0, 10, "CÓD.", "[ID_PRODUTO]", HAlign::Left, "000000"},
                                 {10, 25, "DESCRIÇÃO", "[PRODUTO_DESCRICAO]", HAlign::Left, ""},
                                 {35, 10, "QUANT.", "[calc_QUANTIDADE]", HAlign::Right, ",0.000"},
                                 {45, 12, "VL UNIT.", "[calc_VLUNITARIO]", HAlign::Right, ",0.00"},
                                 {57, 12, "VL TOTAL", "[calc_VLTOTAL]", HAlign::Right, ",0.00"}},
                                {6, 4.5, 4, 4}));

    r.summary.height = 52;
    r.summary.Add(Element::Line(0, 0.5, w, 0.5, 0.2));
    r.summary.Add(Texto(0, 1, w, 4, QString::fromUtf8("OBSERVAÇÕES:"), 7, true));
    r.summary.Add(Campo(0, 5, w, 8, "DBCondicional.OBSERVACOES", 7).Stretch());
    r.summary.Add(Texto(0, 14, w, 4, QStringLiteral("RESUMO:"), 7, true));
    // "VALOR TOTAL:" is the sum of the product values, whereas the item column "VL TOTAL" adds up
    // to "TOTAL LIQ :".
    const char* somas[][2] = {{"VALOR TOTAL:", "SOMA_PRODUTO"},
                              {"DESCONTO :", "SOMA_DESCONTO"},
                              {"TOTAL LIQ :", "SOMA_TOTAL"}};
    for (int n = 0; n < 3; ++n) {
        r.summary.Add(Texto(20, 18 + n * 4, 25, 4, QString::fromUtf8(somas[n][0]), 7, true));
        r.summary.Add(Texto(45, 18 + n * 4, 24, 4,
                            QStringLiteral("[DBCondicional.%1]").arg(QLatin1String(somas[n][1])), 7)
                          .Format(kDinheiro)
                          .Align(HAlign::Right));
    }
    // From 5 to 64 the middle is 34.5, half the width of 69, so the line sits centred over the
    // customer's name.
    r.summary.Add(Element::Line(5, 40, 64, 40, 0.2));
    r.summary.Add(Campo(0, 41, w, 4, "DBCondicional.CLIENTE_RAZAOSOCIAL", 7).Align(HAlign::Center));
    r.summary.Add(
        Texto(0, 45, w, 4, QStringLiteral("CPF/CNPJ: [DBCondicional.DocumentoFormatado]"), 7)
            .Align(HAlign::Center));
    return r;
}

framework::TRelatorioPtr TdmRelatoriosComprovanteCondicional::Carregar(
    const TDadosComprovanteCondicional& d, TFormatoComprovanteCondicional Formato) {
    // The format is resolved first, before any dataset is built. Each entry pairs a format's
    // number with the static function that builds its layout, so a new format needs an entry here.
    auto relatorio = blocos_documento::NovoRelatorio(
        int(Formato), {{int(TFormatoComprovanteCondicional::fcFolha), Folha},
                       {int(TFormatoComprovanteCondicional::fcBobina), Bobina},
                       {int(TFormatoComprovanteCondicional::fcPromissoria), Promissoria}});
    const TEmpresaComprovanteCondicional& e = d.Empresa;
    auto empresa =
        DatasetEmpresa(kCamposEmpresa, {e.Nome, e.Documento, e.Endereco, e.Numero, e.Bairro,
                                        e.Cidade, e.UnidadeFederativa, e.Telefone});
    auto itens = std::make_shared<platform::report::ReportDataset>(
        QStringLiteral("DBCondicionalItem"), kCamposItem);
    // Added up in the same loop that fills the rows, so the printed sums agree with the printed
    // items.
    Currency produtos, descontos, total;
    for (const TItemComprovanteCondicional& i : d.Itens) {
        itens->AppendRow({i.Codigo, i.Produto, i.Descricao, V(i.Quantidade), V(i.Unitario),
                          V(i.ValorProduto), V(i.Desconto), V(i.Total), QStringLiteral("N"),
                          QString::fromUtf8("Não")});
        produtos += i.ValorProduto;
        descontos += i.Desconto;
        total += i.Total;
    }
    const TCabecalhoComprovanteCondicional& c = d.Cabecalho;
    auto cabecalho = std::make_shared<platform::report::ReportDataset>(
        QStringLiteral("DBCondicional"), kCamposCabecalho);
    // The header row carries both the document as stored and this punctuated text; the label is
    // worked out from the stored one.
    const QString documento = DocumentoFormatadoCondicional(c.DocumentoCliente);
    cabecalho->AppendRow({c.Codigo,
                          c.CodigoCliente,
                          c.CodigoUsuario,
                          c.Cliente,
                          c.DocumentoCliente,
                          c.Endereco,
                          c.Numero,
                          c.Bairro,
                          c.Cidade,
                          c.UnidadeFederativa,
                          c.Telefone,
                          c.Usuario,
                          c.Observacoes,
                          Momento(c.Cadastro),
                          Momento(c.Fechamento),
                          Momento(c.Validade),
                          V(c.QuantidadeDevolvida),
                          V(c.QuantidadeEfetivada),
                          V(c.ValorTotal),
                          RotuloDocumentoCondicional(c.DocumentoCliente),
                          documento,
                          V(produtos),
                          V(descontos),
                          V(total)});
    Publicar(*relatorio, {empresa, cabecalho, itens},
             QStringLiteral("Condicional %1").arg(c.Codigo));
    // The wording is prepared just for the note, as the other two layouts do not refer to it.
    if (Formato == TFormatoComprovanteCondicional::fcPromissoria) {
        const QString extenso = ValorExtensoCondicional(c.ValorTotal);
        relatorio->Dados.variables.insert(QStringLiteral("ValorExtenso"), extenso);
        const platform::base::TFormatSettings fs = platform::base::TFormatSettings::Brazilian();
        // All five values go in with a single arg call, which replaces the markers in one pass;
        // chained calls would also replace a "%3" that happened to stand in the company's name. In
        // the Qt date pattern the month is MM, unlike in the report masks. With the Brazilian
        // settings 1234.5 reads "1.234,50".
        relatorio->Dados.variables.insert(
            QStringLiteral("TextoPromissoria"),
            platform::report::LiteralText(
                QString::fromUtf8("No dia %1, pagarei por esta única via de NOTA PROMISSÓRIA a "
                                  "%2, CNPJ: %3 ou à sua ordem, a quantia de R$ %4, (%5) em "
                                  "moeda corrente deste país.")
                    .arg(c.Cadastro.isValid() ? c.Cadastro.toString(QStringLiteral("dd/MM/yyyy"))
                                              : QString(),
                         e.Nome, framework::FormatarDocumentoCadastro(e.Documento),
                         platform::report::FormatFloat(QStringLiteral(",#0.00"), c.ValorTotal, fs),
                         extenso)));
    }
    return relatorio;
}

framework::TRelatorioPtr CarregarComprovanteCondicional(
    TdmRelatoriosComprovanteCondicional& Relatorios, int Codigo,
    TFormatoComprovanteCondicional Formato, const QString& Definicao) {
    // The query object lives only for this call. The consignment is read before Carregar starts,
    // so an unknown format is noticed only after the read.
    TConsultaComprovanteCondicionalFireDAC consulta(Definicao);
    return Relatorios.Carregar(ConsultarComprovanteCondicional(consulta, Codigo), Formato);
}

}  // namespace sales
