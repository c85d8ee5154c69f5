/*
 * Builds the report of products that have open orders and the tab that shows it. CriarRelatorio
 * runs the query in FConsulta into a plain data struct, refuses an empty result, and passes the
 * rest to Carregar. Carregar copies the struct into two named datasets and two variables and joins
 * them with the layout from Relatorio. Layout and data meet by text alone: the dataset, field and
 * variable names in the bracketed expressions have to match those registered in Carregar, so a
 * rename must be made on both sides.
 */
#include "sales/orders/ui/frm_rel_pedido_estoque_produto.h"

namespace sales {

using platform::report::Element;
using platform::report::HAlign;
using platform::report::TextStyle;

namespace {

// Column names for the single DBEmpresa row; Carregar appends its values by position, so both
// lists must keep the same order.
const QStringList kCamposEmpresa{"EMP_RAZAOSOCIAL", "EMP_ENDERECO", "EMP_NUMERO",
                                 "EMP_COMPLEMENTO"};
// Same positional rule for the product rows: a field added or moved here needs the same change in
// the AppendRow call of Carregar, and in the column table if it is printed.
const QStringList kCamposDados{"ID_PRODUTO",           "PRODUTO_DESCRICAO", "VL_UNITARIO",
                               "MARCA_DESCRICAO",      "QT_ESTOQUE_ATUAL",  "QT_PEDIDA",
                               "QT_ESTOQUE_DISPONIVEL"};

}  // namespace

platform::report::ReportDefinition TdmRelatorioPedidoEstoque::Relatorio() {
    platform::report::ReportDefinition r;
    r.name = QStringLiteral("relPedidosEstoque");
    TextStyle negrito;
    negrito.bold = true;
    negrito.pointSize = 11;
    TextStyle normal;
    normal.pointSize = 8;
    // Copied after the size is set, so headings are bold at 8 points, like the rows under them.
    TextStyle cabecalho = normal;
    cabecalho.bold = true;

    r.title.height = 24;
    r.title.Add(
        Element::Text(0, 0, 140, 6, QStringLiteral("[DBEmpresa.EMP_RAZAOSOCIAL]"), negrito));
    r.title.Add(Element::Text(
        0, 6, 140, 5,
        QStringLiteral(
            "[DBEmpresa.EMP_ENDERECO] [DBEmpresa.EMP_NUMERO] [DBEmpresa.EMP_COMPLEMENTO]"),
        normal));
    r.title.Add(Element::Text(150, 0, 40, 5, QStringLiteral("[Date]"), normal)
                    .Format(QStringLiteral("dd/mm/yy"))
                    .Align(HAlign::Right));
    r.title.Add(Element::Text(150, 5, 40, 5, QStringLiteral("[Time]"), normal)
                    .Format(QStringLiteral("hh:mm"))
                    .Align(HAlign::Right));
    r.title.Add(Element::Text(0, 13, 190, 6, QStringLiteral("[Titulo]"), cabecalho));
    r.title.Add(Element::Line(0, 22, 190, 22, 0.4));

    platform::report::DataBand linhas;
    linhas.dataset = QStringLiteral("DBProdutoPedidoAberto");
    linhas.repeatHeader = true;
    linhas.header.height = 6;
    struct Coluna {
        double x, w;
        const char* titulo;
        const char* campo;
        HAlign alinhamento;
        const char* formato;
    };
    // Each entry gives a column its heading and its cell at the same x and width. The columns
    // leave a gap of 1 and end at the width of the rules: 15 + 66 = 81 with the next at 82, and
    // the last at 172 + 18 = 190. Widening one means shifting those to its right.
    const Coluna colunas[] = {
        {0, 14, "Código", "ID_PRODUTO", HAlign::Left, ""},
        {15, 66, "Descrição do Produto", "PRODUTO_DESCRICAO", HAlign::Left, ""},
        {82, 30, "Marca", "MARCA_DESCRICAO", HAlign::Left, ""},
        {113, 18, "Vlr. Unitário", "VL_UNITARIO", HAlign::Right, ",0.00"},
        {132, 19, "Estoque", "QT_ESTOQUE_ATUAL", HAlign::Right, ",0.0000"},
        {152, 19, "Pedidos", "QT_PEDIDA", HAlign::Right, ",0.0000"},
        {172, 18, "Disponível", "QT_ESTOQUE_DISPONIVEL", HAlign::Right, ",0.0000"},
    };
    linhas.detail.height = 5;
    for (const Coluna& c : colunas) {
        linhas.header.Add(Element::Text(c.x, 0, c.w, 5, QString::fromUtf8(c.titulo), cabecalho)
                              .Align(c.alinhamento));
        // The field name is wrapped in brackets without a dataset prefix, such as [QT_PEDIDA], as
        // the band is already tied to DBProdutoPedidoAberto; the title expressions name DBEmpresa
        // themselves.
        Element e = Element::Text(c.x, 0, c.w, 5,
                                  QStringLiteral("[%1]").arg(QLatin1String(c.campo)), normal);
        e.Align(c.alinhamento);
        // Text columns carry an empty format and keep the default of Element; numeric ones get
        // theirs, so 30.5 under ",0.00" prints as 30,50.
        if (*c.formato)
            e.Format(QString::fromLatin1(c.formato));
        linhas.detail.Add(e);
    }
    r.masters.push_back(std::move(linhas));

    r.pageFooter.height = 6;
    r.pageFooter.Add(Element::Line(0, 0, 190, 0, 0.2));
    r.pageFooter.Add(Element::Text(0, 1, 90, 5, QStringLiteral("[NomeArquivo]"), normal));
    r.pageFooter.Add(
        Element::Text(100, 1, 90, 5, QString::fromUtf8("Página [Page#] de [TotalPages#]"), normal)
            .Align(HAlign::Right));
    return r;
}

framework::TRelatorioPtr TdmRelatorioPedidoEstoque::Carregar(
    const TDadosRelatorioPedidoEstoque& d) {
    auto empresa = std::make_shared<platform::report::ReportDataset>(QStringLiteral("DBEmpresa"),
                                                                     kCamposEmpresa);
    empresa->AppendRow({d.RazaoSocial, d.Endereco, d.Numero, d.Complemento});
    auto dados = std::make_shared<platform::report::ReportDataset>(
        QStringLiteral("DBProdutoPedidoAberto"), kCamposDados);
    // Values follow the order of kCamposDados. Price and quantities go in as typed values, not
    // text, leaving their formatting to the layout.
    for (const TLinhaPedidoEstoque& l : d.Linhas)
        dados->AppendRow({l.Codigo, l.Descricao, QVariant::fromValue(l.ValorUnitario), l.Marca,
                          QVariant::fromValue(l.Estoque), QVariant::fromValue(l.QuantidadePedida),
                          QVariant::fromValue(l.Disponivel)});
    auto relatorio = std::make_shared<framework::TRelatorio>();
    relatorio->Definicao = Relatorio();
    relatorio->Dados.Add(empresa);
    relatorio->Dados.Add(dados);
    relatorio->Dados.variables.insert(
        QStringLiteral("Titulo"), QString::fromUtf8("Relatório de Produtos com Pedidos em Aberto"));
    relatorio->Dados.variables.insert(QStringLiteral("NomeArquivo"),
                                      QStringLiteral("RelPedidoEstoqueDisponivel"));
    return relatorio;
}

TfrmRelPedidoEstoqueProduto::TfrmRelPedidoEstoqueProduto(QWidget* parent)
    : framework::TfrmBasicaRelatorioAba(parent) {
    setObjectName(QStringLiteral("frmRelPedidoEstoqueProduto"));
    setWindowTitle(QStringLiteral("Estoque de Produtos com Pedidos em Aberto"));
    FConsulta =
        std::make_shared<TConsultaRelatorioPedidoEstoqueFireDAC>(framework::kDefinicaoConexao);
}

// Has to be called before the report is generated, and with a non-null query, as CriarRelatorio
// dereferences it without a check.
void TfrmRelPedidoEstoqueProduto::DefinirConsulta(
    std::shared_ptr<IConsultaRelatorioPedidoEstoque> Consulta) {
    FConsulta = std::move(Consulta);
}

framework::TRelatorioPtr TfrmRelPedidoEstoqueProduto::CriarRelatorio() {
    TDadosRelatorioPedidoEstoque dados;
    FConsulta->Consultar(dados);
    // Without open orders nothing is printed, not even the heading.
    if (dados.Linhas.isEmpty())
        throw framework::ERelatorio(kMsgSemPedidosAbertos);
    return FRelatorio.Carregar(dados);
}

}  // namespace sales
