/*
 * Builds the printable layouts of an order and fills the data they print. Folha and
 * RelatorioBobina place text elements whose bracketed references, such as [DBPedido.SOMA_TOTAL],
 * name a dataset and a field. Carregar picks the builder for the requested format, turns the print
 * data into the datasets DBEmpresa, DBPedido and DBPedidoItem, and hands report and datasets to
 * Publicar. The link between the two halves is by name alone, so renaming a dataset or field here
 * means changing each layout that mentions it.
 */
#include "sales/orders/ui/relatorios_pedido.h"

#include "framework/messages/core/tipos_mensagem.h"
#include "sales/documents/ui/blocos_documento_venda.h"

namespace sales {

using platform::base::Currency;
using namespace blocos_documento;

namespace {

// Values are matched to these names by position: Carregar lists the company values in this same
// order, with the address complement and the trade name after the phone. A name inserted in the
// middle shifts the values behind it unless the list there changes too.
const QStringList kCamposEmpresa{"EMP_RAZAOSOCIAL", "EMP_ENDERECO",    "EMP_NUMERO",  "EMP_BAIRRO",
                                 "EMP_CIDADE",      "EMP_UF",          "EMP_CNPJCPF", "EMP_FONE",
                                 "EMP_COMPLEMENTO", "EMP_NOMEFANTASIA"};
// The order matches the AppendRow call in Carregar value by value. The last five columns are
// worked out while loading: the document label and text come from the customer's document, the
// three sums from the items.
const QStringList kCamposPedido{"ID_PEDIDO",         "ID_CLIENTE",        "ID_USUARIO",
                                "CUPOM_COOCUPOM",    "DT_CADASTRO",       "CLIENTE_RAZAOSOCIAL",
                                "CLIENTE_CNPJCPF",   "CLIENTE_ENDERECO",  "CLIENTE_ENDNUMERO",
                                "CLIENTE_ENDBAIRRO", "CLIENTE_ENDCIDADE", "CLIENTE_ENDUF",
                                "CLIENTE_ENDCEP",    "TELEFONE",          "USUARIO_APELIDO",
                                "OBSERVACAO",        "DOCUMENTO_ROTULO",  "DOCUMENTO_TEXTO",
                                "SOMA_PRODUTO",      "SOMA_DESCONTO",     "SOMA_TOTAL"};
// Same positional rule as the lists above. VL_DESCONTO is filled for each row, but neither item
// table has a column for it; the discount is printed as the sum in the summary.
const QStringList kCamposItem{"ID_PRODUTO", "PRODUTO_DESCRICAO", "QT_PEDIDA",  "VL_DESCONTO",
                              "VL_PRODUTO", "VL_TOTAL",          "VL_UNITARIO"};

}  // namespace

// One body draws both sheet sizes, so a change here shows in both. The half page sets only the
// page height and leaves the width alone, which lets the same horizontal positions serve the two.
ReportDefinition TdmRelatoriosPedido::Folha(bool meia) {
    ReportDefinition r;
    r.name = meia ? QStringLiteral("RelatorioMeia") : QStringLiteral("RelatorioInteiro");
    if (meia)
        r.page.height = 148;
    // The right edge shared by the bands: the last item column ends at 165 + 25 = 190 and the sums
    // at 160 + 30 = 190.
    const double w = 190;
    // The full sheet is 5 taller to hold the postcode row, which runs from 47 to 52.
    r.title.height = meia ? 56 : 61;
    blocos_documento::CabecalhoEmpresa(
        r.title, w, QStringLiteral("DOCUMENTO AUXILIAR DE VENDA - PEDIDO"),
        QStringLiteral("[DBEmpresa.EMP_ENDERECO], [DBEmpresa.EMP_NUMERO] "
                       "[DBEmpresa.EMP_COMPLEMENTO]  -  [DBEmpresa.EMP_BAIRRO]  -  "
                       "[DBEmpresa.EMP_CIDADE]/[DBEmpresa.EMP_UF]  -  Fone: "));
    NumerosDocumento(r.title, "DBPedido.ID_PEDIDO", "DBPedido.CUPOM_COOCUPOM");
    r.title.Add(Texto(140, 22, 14, 5, QStringLiteral("DATA:"), 8, true));
    r.title.Add(Texto(154, 22, 36, 5, QStringLiteral("[DBPedido.DT_CADASTRO]"))
                    .Format(QStringLiteral("dd/mm/yyyy")));
    // These entries go in by position and as bare field names, without the brackets that the text
    // elements need.
    blocos_documento::BlocoCliente(
        r.title, 27,
        {"DBPedido.ID_USUARIO", "DBPedido.USUARIO_APELIDO", 80, "DBPedido.ID_CLIENTE",
         "DBPedido.CLIENTE_RAZAOSOCIAL", "DBPedido.CLIENTE_ENDERECO", "DBPedido.CLIENTE_ENDNUMERO",
         "DBPedido.CLIENTE_ENDBAIRRO", "DBPedido.CLIENTE_ENDCIDADE", "DBPedido.CLIENTE_ENDUF",
         "DBPedido.DOCUMENTO_ROTULO", "DBPedido.DOCUMENTO_TEXTO"});
    if (!meia) {
        r.title.Add(Texto(95, 47, 20, 5, QStringLiteral("CEP :"), 8, true));
        // The doubled backslash is C++ escaping; the mask itself receives a single one in front of
        // the hyphen.
        r.title.Add(Texto(115, 47, 40, 5, QStringLiteral("[DBPedido.CLIENTE_ENDCEP]"))
                        .Mask(QStringLiteral("99999\\-999;0;_")));
    }
    // Drawn relative to the band height, at 60 on the full sheet and 55 on the half page, so it
    // follows when the title height changes.
    r.title.Add(Element::Line(0, r.title.height - 1, w, r.title.height - 1, 0.3));

    // The column references carry no dataset prefix because the table is bound to DBPedidoItem by
    // its first argument. Each column starts 1 after the end of the one before: 0 + 16 = 16, then
    // 17; 17 + 95 = 112, then 113.
    r.masters.push_back(blocos_documento::Itens(
        QStringLiteral("DBPedidoItem"),
        {{0, 16, "Código", "[ID_PRODUTO]", HAlign::Left, "000000"},
         {17, 95, "Descrição do Produto", "[PRODUTO_DESCRICAO]", HAlign::Left, ""},
         {113, 25, "Valor Total", "[VL_TOTAL]", HAlign::Right, ",0.00"},
         {139, 25, "Valor Unitário", "[VL_UNITARIO]", HAlign::Right, ",0.00"},
         {165, 25, "Quantidade", "[QT_PEDIDA]", HAlign::Right, ""}},
        {8, 5, 5, 4.5}));

    r.summary.height = 22;
    r.summary.Add(Element::Line(0, 0.5, w, 0.5, 0.3));
    const char* somas[][2] = {{"Valor produtos :", "SOMA_PRODUTO"},
                              {"Desconto :", "SOMA_DESCONTO"},
                              {"Total :", "SOMA_TOTAL"}};
    // The rows start at 1.5, 6.5 and 11.5, so the last ends at 16.5, inside the band height of 22.
    // A fourth row would end at 21.5.
    for (int n = 0; n < 3; ++n) {
        r.summary.Add(Texto(130, 1.5 + n * 5, 30, 5, QString::fromUtf8(somas[n][0]), 8, true)
                          .Align(HAlign::Right));
        r.summary.Add(Texto(160, 1.5 + n * 5, 30, 5,
                            QStringLiteral("[DBPedido.%1]").arg(QLatin1String(somas[n][1])))
                          .Format(QStringLiteral(",0.00"))
                          .Align(HAlign::Right));
    }
    r.summary.Add(Texto(0, 1.5, 12, 5, QStringLiteral("OBS:"), 8, true));
    // The note box ends at 12 + 115 = 127, short of the sum labels at 130, so a long note that
    // stretches downwards stays clear of the sums.
    r.summary.Add(Texto(12, 1.5, 115, 15, QStringLiteral("[DBPedido.OBSERVACAO]")).Stretch());

    blocos_documento::RodapePagina(r.pageFooter, w,
                                   QString::fromUtf8("É VEDADA A AUTENTICAÇÃO DESTE DOCUMENTO"));
    return r;
}

namespace {

// Keeps the cell a Currency instead of converting it to double or text, so the amounts reach the
// report without binary rounding.
QVariant V(Currency c) {
    return QVariant::fromValue(c);
}

}  // namespace

// Decided by length alone, so an empty document also gets the CPF label. Punctuation counts
// towards the length: the value must arrive as bare digits, since a CPF written with dots and
// hyphen has 3 + 1 + 3 + 1 + 3 + 1 + 2 = 14 characters too.
QString RotuloDocumentoPedido(const QString& d) {
    return d.size() == 14 ? QStringLiteral("CNPJ :") : QStringLiteral("CPF :");
}

// Draws the roll layout over the same datasets as the sheets. The usable width of 69.5 is 6 less
// than the roll, and both the item columns (58 + 11.5) and the sums (45 + 24.5) end exactly there.
ReportDefinition TdmRelatoriosPedido::RelatorioBobina() {
    ReportDefinition r = PaginaBobina(QStringLiteral("RelatorioBobina"), 75.5, 0, 64);
    const double w = 69.5;
    r.title.Add(Texto(0, 0, w, 5, QStringLiteral("PEDIDO"), 10, true).Align(HAlign::Center));
    r.title.Add(Texto(0, 5, w, 4, QString::fromUtf8("NÃO É DOCUMENTO FISCAL"), 8, true)
                    .Align(HAlign::Center));
    blocos_documento::EmpresaBobina(
        r.title, 10, w,
        {QStringLiteral("[DBEmpresa.EMP_ENDERECO] [DBEmpresa.EMP_NUMERO] "
                        "[DBEmpresa.EMP_COMPLEMENTO]"),
         QStringLiteral("[DBEmpresa.EMP_BAIRRO]  -  [DBEmpresa.EMP_CIDADE]/[DBEmpresa.EMP_UF]")});
    // From here the title is a grid of rows 4 high, at 31, 35 and 39. The number and the date
    // share the first row, so widening one box means moving its neighbours.
    r.title.Add(Texto(0, 31, 18, 4, QString::fromUtf8("Nº DOC : "), 7, true));
    r.title.Add(Texto(18, 31, 14, 4, QStringLiteral("[DBPedido.ID_PEDIDO]"), 7)
                    .Format(QStringLiteral("000000")));
    r.title.Add(Texto(33, 31, 12, 4, QStringLiteral("  DATA: "), 7, true));
    r.title.Add(Texto(45, 31, 24, 4, QStringLiteral("[DBPedido.DT_CADASTRO]"), 7)
                    .Format(QStringLiteral("dd/mm/yyyy")));
    r.title.Add(Texto(0, 35, 18, 4, QStringLiteral("DOC FISC: "), 7, true));
    r.title.Add(Texto(18, 35, 14, 4, QStringLiteral("[DBPedido.CUPOM_COOCUPOM]"), 7)
                    .Format(QStringLiteral("000000")));
    r.title.Add(Texto(0, 39, 12, 4, QStringLiteral("VEND:  "), 7, true));
    // The code is padded to three digits, so seller 7 prints as 007; the name follows in its own
    // box, which brings the separating hyphen in its text.
    r.title.Add(Texto(12, 39, 7, 4, QStringLiteral("[DBPedido.ID_USUARIO]"), 7)
                    .Format(QStringLiteral("000")));
    r.title.Add(Texto(19, 39, 50, 4, QStringLiteral(" - [DBPedido.USUARIO_APELIDO]"), 7));
    // The customer name and the phone are bare field names here, while the address lines are
    // finished text with bracketed references.
    ClienteBobina(r.title, w,
                  {"DBPedido.CLIENTE_RAZAOSOCIAL",
                   QStringLiteral("END: [DBPedido.CLIENTE_ENDERECO], [DBPedido.CLIENTE_ENDNUMERO]"),
                   QStringLiteral("[DBPedido.CLIENTE_ENDBAIRRO], [DBPedido.CLIENTE_ENDCIDADE] / "
                                  "[DBPedido.CLIENTE_ENDUF]"),
                   10, 50, "DBPedido.TELEFONE", 63});

    // These columns touch without gaps (0 + 11, 11 + 22 = 33, 33 + 13 = 46, 46 + 12 = 58), so one
    // can grow only at the cost of another. The quantity is printed with two decimals here, while
    // the sheets give it no format.
    r.masters.push_back(
        blocos_documento::Itens(QStringLiteral("DBPedidoItem"),
                                {{0, 11, "COD.", "[ID_PRODUTO]", HAlign::Left, "000000"},
                                 {11, 22, "DESCRIÇÃO", "[PRODUTO_DESCRICAO]", HAlign::Left, ""},
                                 {33, 13, "VL TOTAL", "[VL_TOTAL]", HAlign::Right, ",0.00"},
                                 {46, 12, "VL UNIT.", "[VL_UNITARIO]", HAlign::Right, ",0.00"},
                                 {58, 11.5, "QUANT.", "[QT_PEDIDA]", HAlign::Right, ",0.00"}},
                                {6, 4, 4, 4, false}));

    r.summary.height = 30;
    r.summary.Add(Element::Line(0, 0.5, w, 0.5, 0.2));
    // The row labelled VALOR TOTAL prints SOMA_PRODUTO, the field the sheets call "Valor
    // produtos"; SOMA_TOTAL is in the third row.
    const char* somas[][2] = {{"VALOR TOTAL :", "SOMA_PRODUTO"},
                              {"DESCONTO :", "SOMA_DESCONTO"},
                              {"TOTAL :", "SOMA_TOTAL"}};
    // Rows at 1, 5 and 9 end at 13, just above the notes heading at 14.
    for (int n = 0; n < 3; ++n) {
        r.summary.Add(Texto(20, 1 + n * 4, 25, 4, QString::fromUtf8(somas[n][0]), 7, true)
                          .Align(HAlign::Right));
        r.summary.Add(Texto(45, 1 + n * 4, 24.5, 4,
                            QStringLiteral("[DBPedido.%1]").arg(QLatin1String(somas[n][1])), 7)
                          .Format(QStringLiteral(",0.00"))
                          .Align(HAlign::Right));
    }
    r.summary.Add(Texto(0, 14, w, 4, QString::fromUtf8("OBSERVAÇÕES"), 7, true));
    r.summary.Add(Texto(0, 18, w, 10, QStringLiteral("[DBPedido.OBSERVACAO]"), 7).Stretch());
    return r;
}

// The layout is chosen before any dataset is built. The builders are passed as functions, not
// called here, and a new format needs its own entry in this list.
framework::TRelatorioPtr TdmRelatoriosPedido::Carregar(const TDadosImpressaoPedido& d,
                                                       TFormatoImpressaoPedido Formato) {
    auto relatorio = blocos_documento::NovoRelatorio(
        int(Formato), {{int(TFormatoImpressaoPedido::foInteiro), RelatorioInteiro},
                       {int(TFormatoImpressaoPedido::foMeiaFolha), RelatorioMeia},
                       {int(TFormatoImpressaoPedido::foBobina), RelatorioBobina}});
    const TEmpresaImpressaoPedido& e = d.Empresa;
    auto empresa = DatasetEmpresa(kCamposEmpresa, {e.RazaoSocial, e.Endereco, e.Numero, e.Bairro,
                                                   e.Cidade, e.UnidadeFederativa, e.Documento,
                                                   e.Telefone, e.Complemento, e.NomeFantasia});
    // The sums start at zero and take in every item passed, so an order without items prints zeros
    // and any filtering has to happen before this call. Discounts of 1.00 and 0.50 give a
    // SOMA_DESCONTO of 1.50.
    Currency produtos, descontos, total;
    auto itens = std::make_shared<platform::report::ReportDataset>(QStringLiteral("DBPedidoItem"),
                                                                   kCamposItem);
    for (const TItemImpressaoPedido& i : d.Itens) {
        itens->AppendRow({i.Produto, i.Descricao, V(i.Quantidade), V(i.Desconto), V(i.ValorProduto),
                          V(i.Total), V(i.Unitario)});
        produtos += i.ValorProduto;
        descontos += i.Desconto;
        total += i.Total;
    }
    const TCabecalhoImpressaoPedido& c = d.Cabecalho;
    auto pedido = std::make_shared<platform::report::ReportDataset>(QStringLiteral("DBPedido"),
                                                                    kCamposPedido);
    // A single row, appended after the item loop because it carries the finished sums.
    pedido->AppendRow({c.Codigo,
                       c.CodigoCliente,
                       c.CodigoUsuario,
                       c.Cupom,
                       c.Cadastro,
                       c.Cliente,
                       c.Documento,
                       c.Endereco,
                       c.Numero,
                       c.Bairro,
                       c.Cidade,
                       c.UnidadeFederativa,
                       c.CEP,
                       c.Telefone,
                       c.Usuario,
                       c.Observacao,
                       RotuloDocumentoPedido(c.Documento),
                       TextoDocumentoPedido(c.Documento),
                       V(produtos),
                       V(descontos),
                       V(total)});
    Publicar(*relatorio, {empresa, pedido, itens}, QStringLiteral("Pedido %1").arg(c.Codigo),
             QStringLiteral("Pedido"));
    return relatorio;
}

}  // namespace sales
