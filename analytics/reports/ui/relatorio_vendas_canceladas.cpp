/*
 * Defines the cancelled sales report and loads it with the rows of the query. Modelo describes the
 * caption, detail and summary bands; Carregar joins that layout to the company data and to a
 * dataset whose columns bear the names used in the layout's brackets. The title comes separately
 * from TituloVendasCanceladas, so the caller builds it from the same criteria it queried with.
 */
#include "analytics/reports/ui/relatorio_vendas_canceladas.h"

#include "analytics/reports/ui/elementos_relatorio.h"
#include "framework/forms/ui/relatorio_padrao.h"

namespace analytics {

using elementos::Legenda;
using elementos::Texto;
using platform::report::Aggregate;
using platform::report::AggregateKind;
using platform::report::DataBand;
using platform::report::Element;
using platform::report::HAlign;

namespace {

// The detail band, the sum and the dataset find each other by this name, so all three take it from
// here.
const QString kDados = QStringLiteral("DBCupomsCancelados");

}  // namespace

// Both dates appear even when they are equal: "Emissão entre 07/03/2025 e 07/03/2025".
QString TituloVendasCanceladas(const TCriteriosVendasCanceladas& Criterios) {
    return QString::fromUtf8("Emissão entre %1 e %2")
        .arg(Criterios.Inicio.toString(QStringLiteral("dd/MM/yyyy")),
             Criterios.Fim.toString(QStringLiteral("dd/MM/yyyy")));
}

platform::report::ReportDefinition TdmRelatorioVendasCanceladas::Modelo() {
    auto r =
        framework::RelatorioPadrao(QStringLiteral("Modelo"), QStringLiteral("VENDAS CANCELADAS"));
    DataBand linhas;
    linhas.dataset = kDados;
    linhas.repeatHeader = true;
    auto& h = linhas.header;
    h.height = 10;
    h.Add(Legenda(0, 0, 190, QStringLiteral("Detalhes")));
    // Captions and detail fields use the same left edges and widths, 22 + 28 + 90 + 22 + 28 = 190,
    // so a change to one row has to be made in the other.
    h.Add(Legenda(0, 5, 22, QString::fromUtf8("Emissão")));
    h.Add(Legenda(22, 5, 28, QStringLiteral("No.Cupom")));
    h.Add(Legenda(50, 5, 90, QString::fromUtf8("Descrição do Produto")));
    h.Add(Legenda(140, 5, 22, QStringLiteral("Quantidade")).Align(HAlign::Right));
    h.Add(Legenda(162, 5, 28, QStringLiteral("Valor Total")).Align(HAlign::Right));
    h.Add(Element::Line(0, 9.7, 190, 9.7, 0.3));
    auto& d = linhas.detail;
    d.height = 4.5;
    d.Add(Texto(0, 0, 22, QStringLiteral("[CUF_DTEMISSAO]")).Format(QStringLiteral("dd/mm/yyyy")));
    // Two fields in one text, which prints the source before the number, as in "CP 4321" for a
    // coupon.
    d.Add(Texto(22, 0, 28, QStringLiteral("[TIPO] [CUF_COOCUPOM]")));
    d.Add(Texto(50, 0, 90, QStringLiteral("[PROD_DESCRICAO]")));
    // Has no number format, unlike the total beside it, so a quantity of 0.5 is not forced to two
    // decimals.
    d.Add(Texto(140, 0, 22, QStringLiteral("[CFI_QUANTIDADE]")).Align(HAlign::Right));
    d.Add(Texto(162, 0, 28, QStringLiteral("[CFI_VLRTOTAL]"))
              .Format(QStringLiteral(",0.00"))
              .Align(HAlign::Right));
    r.masters.push_back(linhas);
    // Declared on the report and not on a group, giving a single sum for the summary: rows of
    // 30.00, 15.00 and 7.50 print 52,50.
    r.aggregates = {Aggregate{QStringLiteral("TotalCancelado"), AggregateKind::Sum,
                              QStringLiteral("CFI_VLRTOTAL"), kDados}};
    r.summary.height = 6;
    r.summary.Add(Element::Line(0, 0.5, 190, 0.5, 0.3));
    r.summary.Add(Texto(162, 1, 28, QStringLiteral("[TotalCancelado]"), true)
                      .Format(QStringLiteral(",0.00"))
                      .Align(HAlign::Right));
    return r;
}

framework::TRelatorioPtr TdmRelatorioVendasCanceladas::Carregar(
    const TDadosRelatorioVendasCanceladas& Dados, const QString& Titulo) const {
    auto r = framework::NovoRelatorio(Modelo(), Titulo, QStringLiteral("RelVendasCanceladas"));
    r->Dados.Add(framework::DatasetEmpresa(Dados.RazaoSocial, Dados.Endereco, Dados.Numero,
                                           Dados.Complemento));
    // The column names pair by position with the values in AppendRow. CFI_IDPRODUTO is carried in
    // the data although no element of the layout prints it.
    auto dados = std::make_shared<platform::report::ReportDataset>(
        kDados, QStringList{"TIPO", "CUF_COOCUPOM", "CUF_DTEMISSAO", "CFI_IDPRODUTO",
                            "CFI_QUANTIDADE", "CFI_VLRTOTAL", "PROD_DESCRICAO"});
    for (const TLinhaRelatorioVendasCanceladas& l : Dados.Linhas)
        dados->AppendRow({l.Tipo, l.Cupom, l.Emissao, l.Produto, QVariant::fromValue(l.Quantidade),
                          QVariant::fromValue(l.ValorTotal), l.Descricao});
    r->Dados.Add(dados);
    return r;
}

}  // namespace analytics
