/*
 * Builds a quote's printed document in three formats: full sheet, half page and receipt roll. Two
 * steps meet by name. The layout functions place elements whose bracketed expressions name a
 * dataset and field, and Carregar picks the layout for the requested format and fills the datasets
 * those expressions read. Sums, the document label and the roll's combined code are computed while
 * filling, so the layouts merely print them. A field renamed on one side must be renamed on the
 * other.
 */
#include "sales/quotes/ui/relatorios_orcamento.h"

#include "framework/messages/core/tipos_mensagem.h"
#include "sales/documents/ui/blocos_documento_venda.h"

namespace sales {

using platform::base::Currency;
using namespace blocos_documento;

namespace {

// Order matters: Carregar passes the company's values by position, from RazaoSocial to Telefone.
// The roll's address line reads these fields under the dataset name DBEmpresa.
const QStringList kCamposEmpresa{"EMP_RAZAOSOCIAL", "EMP_ENDERECO", "EMP_NUMERO",  "EMP_BAIRRO",
                                 "EMP_CIDADE",      "EMP_UF",       "EMP_CNPJCPF", "EMP_FONE"};
// The 22 names match the 22 values of the single row appended in Carregar, one by one. A new field
// needs its value at the same position there. The last five are not quote columns but results
// computed while loading: label and text of the document, then the three sums.
const QStringList kCamposOrcamento{
    "ORC_IDORCAMENTO",  "ORC_IDCLIENTE",    "ORC_IDUSUARIO",   "ORC_NUMCUPOM",
    "ORC_CLIENDBAIRRO", "ORC_CLIENDCIDADE", "ORC_CLIENDERECO", "ORC_CLIENDNUMERO",
    "ORC_CLIENDUF",     "ORC_CLINOME",      "ORC_CPFCNPJ",     "ORC_OBSERVACAO",
    "ORC_PARCELAMENTO", "ORC_USUNOME",      "ORC_DTCADASTRO",  "ORC_DTVALIDADE",
    "ORC_VLRDESCONTO",  "DOCUMENTO_ROTULO", "DOCUMENTO_TEXTO", "SOMA_PRODUTO",
    "SOMA_TOTAL",       "SOMA_PARCELAS"};
// Same order as the values appended per item, in which the unit price comes last, after the total.
// Carregar adds calc_Codigo behind these, so a field appended here must have its value placed
// before the combined code.
const QStringList kCamposItem{"ORCI_IDITEM",     "ORCI_IDPRODUTO",   "ORCI_PRODDESCRICAO",
                              "ORCI_QUANTIDADE", "ORCI_VLRDESCONTO", "ORCI_VLRPRODUTO",
                              "ORCI_VLRTOTAL",   "ORCI_VLRUNITARIO"};
const QStringList kCamposParcela{"ORCP_DTVENCIMENTO", "ORCP_VALOR"};

using Coluna = blocos_documento::TColuna;

// Ties the item table to its dataset for both the sheets and the roll. The first height handed on
// is half a unit more than the row's: 4.5 gives 5 and 4.5, 4 gives 4.5 and 4.
platform::report::DataBand Itens(const std::vector<Coluna>& colunas, double pontos, double altura) {
    return blocos_documento::Itens(QStringLiteral("qryOrcamentoItem"), colunas,
                                   {pontos, altura + 0.5, altura, altura});
}

// The totals below the items: products, the quote's discount and the total.
void Totais(platform::report::DataBand& itens, double x, double w, double pontos, bool bobina) {
    // Pairs of label and quote field, printed from top to bottom. Total is the sum of the items'
    // own totals as loaded; it is not worked out here from the two rows above it.
    const char* somas[][2] = {{bobina ? "Sub-Total :" : "Valor produtos :", "SOMA_PRODUTO"},
                              {"Desconto :", "ORC_VLRDESCONTO"},
                              {"Total :", "SOMA_TOTAL"}};
    // Three rows starting at 1.5 must fit into the footer: with h = 5 they end at 16.5 of 17, with
    // h = 4 at 13.5 of 14. A fourth row needs a larger factor in the height as well as a longer
    // loop.
    const double h = bobina ? 4 : 5;
    itens.footer.height = 3 * h + 2;
    itens.footer.Add(Element::Line(0, 0.5, x + w, 0.5, 0.3));
    for (int n = 0; n < 3; ++n) {
        itens.footer.Add(
            Texto(x, 1.5 + n * h, w / 2, h, QString::fromUtf8(somas[n][0]), pontos, true)
                .Align(HAlign::Right));
        // The amount takes the right half of the block, so its right edge is x + w. Callers choose
        // the two to end at the last item column: 110 + 80 = 190 on the sheets, 20 + 49 = 69 on
        // the roll.
        itens.footer.Add(Texto(x + w / 2, 1.5 + n * h, w / 2, h,
                               QStringLiteral("[qryOrcamento.%1]").arg(QLatin1String(somas[n][1])),
                               pontos)
                             .Format(QStringLiteral(",0.00"))
                             .Align(HAlign::Right));
    }
}

// The instalments on a page of their own: the plan, due dates and values, their sum.
platform::report::DataBand Parcelas(double w, double pontos) {
    platform::report::DataBand p;
    p.dataset = QStringLiteral("qryOrcamentoParcela");
    // The page break belongs to the header, which keeps the plan's name, the column titles and the
    // rows together on the new page.
    p.header.startNewPage = true;
    p.header.height = 11;
    p.header.Add(Texto(0, 0, 30, 5, QStringLiteral("PARCELAMENTO:"), pontos, true));
    p.header.Add(
        Texto(30, 0, w - 30, 5, QStringLiteral("[qryOrcamento.ORC_PARCELAMENTO]"), pontos));
    p.header.Add(Texto(0, 6, 30, 5, QStringLiteral("Vencimento:"), pontos, true));
    p.header.Add(
        Texto(30, 6, 30, 5, QStringLiteral("Valor Parcela:"), pontos, true).Align(HAlign::Right));
    p.detail.height = 4.5;
    // The instalment fields carry no dataset prefix because they belong to the band's own dataset;
    // the plan and the sum come from the quote and are written with theirs.
    p.detail.Add(Texto(0, 0, 30, 4.5, QStringLiteral("[ORCP_DTVENCIMENTO]"), pontos)
                     .Format(QStringLiteral("dd/mm/yyyy")));
    p.detail.Add(Texto(30, 0, 30, 4.5, QStringLiteral("[ORCP_VALOR]"), pontos)
                     .Format(QStringLiteral(",0.00"))
                     .Align(HAlign::Right));
    p.footer.height = 6;
    p.footer.Add(Texto(0, 1, 30, 5, QStringLiteral("Total Parcelado:"), pontos, true));
    // The sum is read ready-made from the quote's row, so it is right only if Carregar has added
    // up the instalments before appending that row.
    p.footer.Add(Texto(30, 1, 30, 5, QStringLiteral("[qryOrcamento.SOMA_PARCELAS]"), pontos)
                     .Format(QStringLiteral(",0.00"))
                     .Align(HAlign::Right));
    return p;
}

// The A4 and half-page layouts: the same title; the half page has no discount column.
ReportDefinition Folha(bool meia) {
    ReportDefinition r;
    r.name = meia ? QStringLiteral("RelatorioMeia") : QStringLiteral("RelatorioInteiro");
    // Height alone is changed; the width of 190 and the element positions in the title serve both
    // sheets.
    if (meia)
        r.page.height = 148;
    const double w = 190;
    r.title.height = 62;
    blocos_documento::CabecalhoEmpresa(
        r.title, w, QString::fromUtf8("DOCUMENTO AUXILIAR DE VENDA - ORÇAMENTO"));
    NumerosDocumento(r.title, "qryOrcamento.ORC_IDORCAMENTO", "qryOrcamento.ORC_NUMCUPOM");
    r.title.Add(Texto(140, 22, 20, 5, QStringLiteral("VALIDADE :"), 8, true));
    r.title.Add(Texto(160, 22, 30, 5, QStringLiteral("[qryOrcamento.ORC_DTVALIDADE]"))
                    .Format(QStringLiteral("dd/mm/yyyy")));
    blocos_documento::BlocoCliente(
        r.title, 27,
        {"qryOrcamento.ORC_IDUSUARIO", "qryOrcamento.ORC_USUNOME", 100,
         "qryOrcamento.ORC_IDCLIENTE", "qryOrcamento.ORC_CLINOME", "qryOrcamento.ORC_CLIENDERECO",
         "qryOrcamento.ORC_CLIENDNUMERO", "qryOrcamento.ORC_CLIENDBAIRRO",
         "qryOrcamento.ORC_CLIENDCIDADE", "qryOrcamento.ORC_CLIENDUF",
         "qryOrcamento.DOCUMENTO_ROTULO", "qryOrcamento.DOCUMENTO_TEXTO"});
    r.title.Add(Texto(0, 52, 32, 5, QString::fromUtf8("OBSERVAÇÕES :"), 8, true));
    r.title.Add(Texto(32, 52, 158, 5, QStringLiteral("[qryOrcamento.ORC_OBSERVACAO]")).Stretch());
    // Placed relative to the title's height, so the rule stays at the bottom edge if that height
    // changes: 62 puts it at 61.
    r.title.Add(Element::Line(0, r.title.height - 1, w, r.title.height - 1, 0.3));

    // Each entry gives left edge, width, heading, expression, alignment and format. Columns leave
    // one unit between them and the last ends at 167 + 23 = 190, the sheet's width.
    std::vector<Coluna> colunas = {
        {0, 16, "Código", "[ORCI_IDPRODUTO]", HAlign::Left, "000000"},
        {17, 78, "Descrição do Produto", "[ORCI_PRODDESCRICAO]", HAlign::Left, ""},
        {96, 22, "Quantidade", "[ORCI_QUANTIDADE]", HAlign::Right, ",0.000"},
        {119, 23, "Valor Unitário", "[ORCI_VLRUNITARIO]", HAlign::Right, ",0.00"},
        {143, 23, "Valor Desconto", "[ORCI_VLRDESCONTO]", HAlign::Right, ",0.00"},
        {167, 23, "Valor Total", "[ORCI_VLRTOTAL]", HAlign::Right, ",0.00"},
    };
    // Index 4 is the discount column, so reordering or inserting columns before it means changing
    // this number. The others keep their positions, which leaves the space from 142 to 167 empty.
    // It has to happen before the band is built from the list.
    if (meia)
        colunas.erase(colunas.begin() + 4);
    platform::report::DataBand itens = Itens(colunas, 8, 4.5);
    // The totals go into the footer of this band and must be added before it is moved into the
    // report.
    Totais(itens, 110, 80, 8, false);
    r.masters.push_back(std::move(itens));
    r.masters.push_back(Parcelas(w, 8));

    blocos_documento::RodapePagina(r.pageFooter, w,
                                   QString::fromUtf8("É VEDADA A AUTENTICAÇÃO DESTE DOCUMENTO"));
    return r;
}

// Wraps an amount or quantity so that it can stand in a dataset row beside numbers, texts and
// dates, still as a Currency and not as text; the layouts' format masks do the rounding for
// display.
QVariant V(Currency c) {
    return QVariant::fromValue(c);
}

}  // namespace

// Length alone decides, so the document must come as bare digits: 11 for a CPF, 14 for a CNPJ. A
// CPF with its dots and dash would also have 14 characters and be labelled CNPJ.
QString RotuloDocumentoOrcamento(const QString& d, TFormatoImpressaoOrcamento Formato) {
    if (d.size() == 11)
        return QStringLiteral("CPF :");
    if (d.size() == 14)
        return QStringLiteral("CNPJ :");
    // Any other length, an empty document included, gets the neutral label on the full sheet and
    // the CPF label on the half page and the roll.
    return Formato == TFormatoImpressaoOrcamento::foInteiro ? QStringLiteral("DOCUMENTO :")
                                                            : QStringLiteral("CPF :");
}

ReportDefinition TdmRelatoriosOrcamento::RelatorioInteiro() {
    return Folha(false);
}

ReportDefinition TdmRelatoriosOrcamento::RelatorioMeia() {
    return Folha(true);
}

// The roll shares the item, totals and instalment bands with the sheets but has its own title,
// placed row by row at fixed heights. Moving one row means moving those below it and the closing
// rule at 71.
ReportDefinition TdmRelatoriosOrcamento::RelatorioBobina() {
    ReportDefinition r = PaginaBobina(QStringLiteral("RelatorioBobina"), 75, 297, 72);
    const double w = 69;
    const char* titulo[] = {"DOCUMENTO AUXILIAR DE VENDA", "ORÇAMENTO", "NÃO É DOCUMENTO FISCAL",
                            "NÃO É VÁLIDO COMO GARANTIA", "DE MERCADORIA"};
    // Five centred lines, 4 units apart, end at 20, just above the company block at 21. The first
    // two are larger; the loop bound must follow the number of texts.
    for (int n = 0; n < 5; ++n)
        r.title.Add(Texto(0, n * 4, w, 4, QString::fromUtf8(titulo[n]), n < 2 ? 9 : 7, true)
                        .Align(HAlign::Center));
    blocos_documento::EmpresaBobina(
        r.title, 21, w,
        {QStringLiteral("[DBEmpresa.EMP_ENDERECO] [DBEmpresa.EMP_NUMERO] "
                        "[DBEmpresa.EMP_BAIRRO] [DBEmpresa.EMP_CIDADE]/[DBEmpresa.EMP_UF]")});
    r.title.Add(Texto(0, 38, 26, 4, QString::fromUtf8("Nº ORÇAMENTO :"), 7, true));
    r.title.Add(Texto(26, 38, 12, 4, QStringLiteral("[qryOrcamento.ORC_IDORCAMENTO]"), 7));
    r.title.Add(Texto(38, 38, 21, 4, QString::fromUtf8("Nº DOC FISCAL:"), 7, true));
    r.title.Add(Texto(59, 38, 10, 4, QStringLiteral("[qryOrcamento.ORC_NUMCUPOM]"), 7)
                    .Format(QStringLiteral("000000")));
    r.title.Add(Texto(0, 42, 16, 4, QString::fromUtf8("EMISSÃO :"), 7, true));
    r.title.Add(Texto(16, 42, 18, 4, QStringLiteral("[qryOrcamento.ORC_DTCADASTRO]"), 7)
                    .Format(QStringLiteral("dd/mm/yyyy")));
    r.title.Add(Texto(35, 42, 17, 4, QStringLiteral("VALIDADE :"), 7, true));
    r.title.Add(Texto(52, 42, 17, 4, QStringLiteral("[qryOrcamento.ORC_DTVALIDADE]"), 7)
                    .Format(QStringLiteral("dd/mm/yyyy")));
    r.title.Add(Texto(0, 46, 15, 4, QStringLiteral("CLIENTE :"), 7, true));
    r.title.Add(Texto(15, 46, 54, 4,
                      QStringLiteral("[qryOrcamento.ORC_IDCLIENTE] - [qryOrcamento.ORC_CLINOME]"),
                      7));
    // The label is a field and not fixed text, since it depends on the customer's document.
    r.title.Add(Texto(0, 50, 18, 4, QStringLiteral("[qryOrcamento.DOCUMENTO_ROTULO]"), 7, true));
    r.title.Add(Texto(18, 50, 51, 4, QStringLiteral("[qryOrcamento.DOCUMENTO_TEXTO]"), 7));
    r.title.Add(Texto(0, 54, w, 4,
                      QStringLiteral("END: [qryOrcamento.ORC_CLIENDERECO], "
                                     "[qryOrcamento.ORC_CLIENDNUMERO]"),
                      7));
    r.title.Add(Texto(0, 58, w, 4, QStringLiteral("[qryOrcamento.ORC_CLIENDBAIRRO]"), 7));
    r.title.Add(Texto(0, 62, 15, 4, QStringLiteral("CIDADE :"), 7, true));
    r.title.Add(
        Texto(15, 62, 54, 4,
              QStringLiteral("[qryOrcamento.ORC_CLIENDCIDADE] / [qryOrcamento.ORC_CLIENDUF]"), 7));
    r.title.Add(Texto(0, 66, 18, 4, QStringLiteral("VENDEDOR :"), 7, true));
    r.title.Add(Texto(18, 66, 51, 4, QStringLiteral("[qryOrcamento.ORC_USUNOME]"), 7));
    r.title.Add(Element::Line(0, 71, w, 71, 0.2));

    // Columns touch without gaps and end at 59 + 10 = 69, the usable width. The first column's
    // expression is a placeholder: its detail element is replaced right after, by index, so the
    // code column has to stay first.
    platform::report::DataBand itens =
        Itens({{0, 15, "Código", "[ORCI_IDITEM] [ORCI_IDPRODUTO]", HAlign::Left, ""},
               {15, 18, "Descrição do Produto", "[ORCI_PRODDESCRICAO]", HAlign::Left, ""},
               {33, 9, "Quantidad", "[ORCI_QUANTIDADE]", HAlign::Right, ",0.000"},
               {42, 9, "Vl Unitário", "[ORCI_VLRUNITARIO]", HAlign::Right, ",0.00"},
               {51, 8, "Vl Descont", "[ORCI_VLRDESCONTO]", HAlign::Right, ",0.00"},
               {59, 10, "Valor Total", "[ORCI_VLRTOTAL]", HAlign::Right, ",0.00"}},
              5, 4);
    // The code column: the item number in three digits, a blank, the product in six.
    itens.detail.elements[0] = Texto(0, 0, 15, 4, QStringLiteral("[calc_Codigo]"), 5);
    Totais(itens, 20, 49, 7, true);
    r.masters.push_back(std::move(itens));
    r.masters.push_back(Parcelas(w, 7));

    // Here the remarks follow the items and instalments instead of standing in the title as on the
    // sheets. The remarks text may stretch beyond its 8 units.
    r.summary.height = 18;
    r.summary.Add(Texto(0, 1, w, 4, QString::fromUtf8("OBSERVAÇÕES :"), 7, true));
    r.summary.Add(Texto(0, 5, w, 8, QStringLiteral("[qryOrcamento.ORC_OBSERVACAO]"), 7).Stretch());
    r.summary.Add(
        Texto(0, 13, w, 4, QString::fromUtf8("É VEDADA A AUTENTICAÇÃO DESTE DOCUMENTO"), 6)
            .Align(HAlign::Center));
    return r;
}

// Fills the datasets in a fixed order: items and instalments first, because the quote's row
// carries their sums. The same data is loaded for each format, even where a layout leaves a field
// out.
framework::TRelatorioPtr TdmRelatoriosOrcamento::Carregar(const TDadosImpressaoOrcamento& d,
                                                          TFormatoImpressaoOrcamento Formato) {
    // The layouts are handed over as functions keyed by the format's number, so a new format needs
    // an entry here besides its layout function.
    auto relatorio = blocos_documento::NovoRelatorio(
        int(Formato), {{int(TFormatoImpressaoOrcamento::foInteiro), RelatorioInteiro},
                       {int(TFormatoImpressaoOrcamento::foMeiaFolha), RelatorioMeia},
                       {int(TFormatoImpressaoOrcamento::foBobina), RelatorioBobina}});
    const TEmpresaImpressaoOrcamento& e = d.Empresa;
    auto empresa =
        DatasetEmpresa(kCamposEmpresa, {e.RazaoSocial, e.Endereco, e.Numero, e.Bairro, e.Cidade,
                                        e.UnidadeFederativa, e.Documento, e.Telefone});
    // The combined code is added to a copy, leaving the shared list of item fields as it is.
    QStringList camposItem = kCamposItem;
    camposItem << QStringLiteral("calc_Codigo");
    auto itens = std::make_shared<platform::report::ReportDataset>(
        QStringLiteral("qryOrcamentoItem"), camposItem);
    Currency produtos, total, parcelas;
    for (const TItemImpressaoOrcamento& i : d.Itens) {
        // The last value joins two numbers padded to different widths: item 3 of product 42 gives
        // "003 000042". The widths are minimums, so a product number of seven digits is printed
        // whole and not cut.
        itens->AppendRow({i.Codigo, i.Produto, i.Descricao, V(i.Quantidade), V(i.Desconto),
                          V(i.ValorProduto), V(i.Total), V(i.Unitario),
                          QStringLiteral("%1 %2")
                              .arg(i.Codigo, 3, 10, QLatin1Char('0'))
                              .arg(i.Produto, 6, 10, QLatin1Char('0'))});
        // Products and totals are summed separately, as the footer shows them on different rows.
        produtos += i.ValorProduto;
        total += i.Total;
    }
    auto lista = std::make_shared<platform::report::ReportDataset>(
        QStringLiteral("qryOrcamentoParcela"), kCamposParcela);
    for (const TParcelaImpressaoOrcamento& p : d.Parcelas) {
        lista->AppendRow({p.Vencimento, V(p.Valor)});
        parcelas += p.Valor;
    }
    const TCabecalhoImpressaoOrcamento& c = d.Cabecalho;
    auto orcamento = std::make_shared<platform::report::ReportDataset>(
        QStringLiteral("qryOrcamento"), kCamposOrcamento);
    // One row holds the whole heading, with values in the order of kCamposOrcamento. The label
    // depends on the format as well as on the document, so the row cannot be reused for another
    // format.
    orcamento->AppendRow({c.Codigo,
                          c.CodigoCliente,
                          c.CodigoUsuario,
                          c.Cupom,
                          c.Bairro,
                          c.Cidade,
                          c.Endereco,
                          c.Numero,
                          c.UnidadeFederativa,
                          c.Cliente,
                          c.Documento,
                          c.Observacao,
                          c.Parcelamento,
                          c.Usuario,
                          c.Cadastro,
                          c.Validade,
                          V(c.Desconto),
                          RotuloDocumentoOrcamento(c.Documento, Formato),
                          TextoDocumentoOrcamento(c.Documento),
                          V(produtos),
                          V(total),
                          V(parcelas)});
    // Hands the four datasets to the report along with a title that carries the quote's number,
    // such as "Orçamento 15" for quote 15.
    Publicar(*relatorio, {empresa, orcamento, itens, lista},
             QString::fromUtf8("Orçamento %1").arg(c.Codigo), QString::fromUtf8("Orçamento"));
    return relatorio;
}

}  // namespace sales
