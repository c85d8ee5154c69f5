/*
 * Supplies a sample customer report and the data to fill it, the same on each run. The two
 * functions are tied together by strings alone: the dataset names, field names and variables in
 * the report's templates must match those that the data function creates. A name changed on one
 * side therefore has to change on the other.
 */
#pragma once

#include "platform/base/currency.h"
#include "platform/report/report_definition.h"

namespace platform::report::testing {

using platform::base::Currency;

// A customer list in the manner of the system's reports: company header from a dataset no
// band walks, a title typed by the user, customers grouped by group with a money total and
// a count per group and for the report, and "Página X de Y" at the bottom.
inline ReportDefinition CustomerReport() {
    ReportDefinition r;
    r.name = "Clientes";
    TextStyle bold;
    bold.bold = true;
    r.title.height = 16;
    r.title.Add(Element::Text(0, 0, 120, 6, "[DBEmpresa.\"EMP_RAZAOSOCIAL\"]", bold).Size(12));
    // Not a dataset field: the value comes from the "Titulo" variable set in CustomerData.
    r.title.Add(Element::Text(0, 6, 120, 5, "[Titulo]"));
    r.title.Add(Element::Text(150, 0, 40, 5, "[Date]").Format("dd/mm/yy").Align(HAlign::Right));
    r.title.Add(Element::Text(150, 5, 40, 5, "[Time]").Format("hh:mm").Align(HAlign::Right));
    r.pageHeader.height = 6;
    r.pageHeader.Add(Element::Text(0, 0, 15, 5, "Código", bold));
    r.pageHeader.Add(Element::Text(16, 0, 70, 5, "Nome do Cliente", bold));
    r.pageHeader.Add(Element::Text(90, 0, 35, 5, "Telefone", bold));
    r.pageHeader.Add(Element::Text(126, 0, 25, 5, "Cadastro", bold));
    r.pageHeader.Add(Element::Text(155, 0, 35, 5, "Limite", bold).Align(HAlign::Right));
    r.pageHeader.Add(Element::Line(0, 5.5, 190, 5.5));

    DataBand clientes;
    clientes.dataset = "DBCliente";
    Group grupo;
    grupo.field = "CLI_GRUPODESCRICAO";
    grupo.header.height = 6;
    grupo.header.Add(Element::Text(0, 0, 120, 5, "Grupo: [CLI_GRUPODESCRICAO]", bold));
    // The condition reads a variable, so a test can drop the group headers by setting
    // "MostrarGrupo" to anything but "S", without touching the definition.
    grupo.header.printWhen = [](const BandContext& c) { return c.Variable("MostrarGrupo") == "S"; };
    grupo.footer.height = 6;
    grupo.footer.Add(Element::Text(90, 0, 60, 5, "Clientes no grupo: [QtdGrupo]"));
    grupo.footer.Add(
        Element::Text(155, 0, 35, 5, "[TotalGrupo]").Format(",#0.00").Align(HAlign::Right));
    // The names given here are the ones the footer texts above put in brackets; a count needs no
    // field.
    grupo.aggregates = {{"TotalGrupo", AggregateKind::Sum, "CLI_VLRLIMITE", {}},
                        {"QtdGrupo", AggregateKind::Count, {}, {}}};
    // The group is copied into the band, so it has to be complete by now; the same holds for the
    // band when it joins the masters below.
    clientes.groups.push_back(grupo);
    clientes.detail.height = 5;
    clientes.detail.Add(Element::Text(0, 0, 15, 5, "[CLI_IDCLIENTE]").Format("00000"));
    clientes.detail.Add(Element::Text(16, 0, 70, 5, "[CLI_RAZAOSOCIAL]"));
    clientes.detail.Add(Element::Text(90, 0, 35, 5, "[CLI_FONE]").Mask("\\(99\\) 9999\\.9999;0;_"));
    clientes.detail.Add(Element::Text(126, 0, 25, 5, "[CLI_DTCADASTRO]").Format("dd/mm/yyyy"));
    clientes.detail.Add(
        Element::Text(155, 0, 35, 5, "[CLI_VLRLIMITE]").Format(",#0.00").Align(HAlign::Right));
    r.masters.push_back(clientes);

    r.summary.height = 8;
    r.summary.Add(Element::Text(90, 1, 60, 5, "Total geral: [QtdTotal] clientes", bold));
    r.summary.Add(
        Element::Text(155, 1, 35, 5, "[TotalGeral]", bold).Format(",#0.00").Align(HAlign::Right));
    // Sums the same field as the group total, but under names of its own, so the summary can refer
    // to the report's figures apart from the group's.
    r.aggregates = {{"TotalGeral", AggregateKind::Sum, "CLI_VLRLIMITE", {}},
                    {"QtdTotal", AggregateKind::Count, {}, {}}};

    r.pageFooter.height = 6;
    r.pageFooter.Add(Element::Text(0, 1, 60, 5, "[NomeArquivo]"));
    r.pageFooter.Add(
        Element::Text(130, 1, 60, 5, "Página [Page#] de [TotalPages#]").Align(HAlign::Right));
    return r;
}

// rows customers in groups of groupSize ("GRUPO 01", "GRUPO 02", ...); customer i has the
// limit i * 1000,50 and registered on day 1 + i % 28 of December 2026.
inline ReportData CustomerData(int rows, int groupSize) {
    ReportData data;
    auto empresa = std::make_shared<ReportDataset>("DBEmpresa",
                                                   QStringList{"EMP_RAZAOSOCIAL", "EMP_ENDERECO"});
    empresa->AppendRow({QString("MERCADO EXEMPLO LTDA"), QString("RUA DAS FLORES")});
    // The rows below give their values in the order of these field names.
    auto clientes = std::make_shared<ReportDataset>(
        "DBCliente", QStringList{"CLI_IDCLIENTE", "CLI_RAZAOSOCIAL", "CLI_FONE", "CLI_DTCADASTRO",
                                 "CLI_VLRLIMITE", "CLI_GRUPODESCRICAO"});
    for (int i = 1; i <= rows; ++i) {
        // The raw amount counts ten-thousandths: 10005000 stands for 1000.50. The LL suffix keeps
        // the product in 64 bits, as a 32-bit int would overflow from customer 215 on. With
        // groupSize 3, customers 1 to 3 fall in "GRUPO 01" and customer 4 opens "GRUPO 02", so the
        // rows of a group are adjacent; groupSize must not be zero. The day runs from 1 to 28 and
        // the phone's last two digits repeat after 100 customers.
        clientes->AppendRow(
            {i, QString("CLIENTE %1").arg(i), QString("11333344%1").arg(i % 100, 2, 10, QChar('0')),
             QDate(2026, 12, 1 + i % 28), QVariant::fromValue(Currency::FromRaw(i * 10005000LL)),
             QString("GRUPO %1").arg((i - 1) / groupSize + 1, 2, 10, QChar('0'))});
    }
    data.Add(empresa).Add(clientes);
    data.variables = {
        {"Titulo", "Relatório de Clientes"}, {"NomeArquivo", "Clientes"}, {"MostrarGrupo", "S"}};
    // A fixed moment instead of the clock, so that the data does not change between runs.
    data.printedAt = QDateTime(QDate(2026, 12, 27), QTime(14, 5, 9));
    return data;
}

}  // namespace platform::report::testing
