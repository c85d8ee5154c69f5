/*
 * Lays out and loads the report of the titles compensated by a return file, grouped by status with
 * a subtotal each and a grand total at the end. Relatorio describes the bands, groups and sums
 * without any data. Carregar refuses an empty list, fills the company and title datasets, sets the
 * two text variables and joins them to the layout. Dataset, column and variable names are the only
 * link between the two methods, so a renamed one must change in both.
 */
#include "banking/boletos/ui/relatorio_titulos_compensados.h"

#include "framework/messages/core/tipos_mensagem.h"

namespace banking {

using platform::report::AggregateKind;
using platform::report::Element;
using platform::report::HAlign;
using platform::report::ReportDataset;
using platform::report::TextStyle;

namespace {

// The leading comma asks for thousands grouping, with two decimals always shown.
const QString kFormatoValor = QStringLiteral(",0.00");

}  // namespace

platform::report::ReportDefinition TdmRelatorioTitulosCompensados::Relatorio() {
    platform::report::ReportDefinition r;
    r.name = QString::fromUtf8("Títulos compensados");
    // Each style starts as a copy of the one before, so the large one is bold too and a change to
    // the first carries over to the others.
    TextStyle normal;
    normal.pointSize = 9;
    TextStyle negrito = normal;
    negrito.bold = true;
    TextStyle grande = negrito;
    grande.pointSize = 12;

    r.title.height = 34;
    r.title.Add(Element::Text(0, 0, 150, 6, QStringLiteral("[DBEmpresa.EMP_RAZAOSOCIAL]"), grande));
    r.title.Add(Element::Text(0, 6, 150, 5,
                              QStringLiteral("[DBEmpresa.EMP_ENDERECO], [DBEmpresa.EMP_NUMERO] "
                                             "[DBEmpresa.EMP_COMPLEMENTO]"),
                              normal));
    r.title.Add(Element::Text(150, 0, 40, 5, QStringLiteral("[Date]"), normal)
                    .Format(QStringLiteral("dd/mm/yy"))
                    .Align(HAlign::Right));
    r.title.Add(Element::Text(150, 5, 40, 5, QStringLiteral("[Time]"), normal)
                    .Format(QStringLiteral("hh:mm"))
                    .Align(HAlign::Right));
    r.title.Add(Element::Line(0, 12, 190, 12, 0.4));
    r.title.Add(Element::Text(0, 14, 190, 6, QStringLiteral("[Titulo]"), negrito));
    r.title.Add(Element::Text(0, 22, 190, 7,
                              QString::fromUtf8("RELATÓRIO TITULOS A RECEBER COMPENSADOS"), grande)
                    .Align(HAlign::Center));

    // The headings share their x and width with the detail cells further down, and the two must
    // move together. "Status" has no detail cell under it, because its value is printed once in
    // the group header.
    r.pageHeader.height = 7;
    r.pageHeader.Add(Element::Text(0, 0, 38, 5, QStringLiteral("Status"), negrito));
    r.pageHeader.Add(Element::Text(40, 0, 40, 5, QString::fromUtf8("Nosso Número"), negrito));
    r.pageHeader.Add(Element::Text(82, 0, 24, 5, QString::fromUtf8("Data Crédito"), negrito));
    r.pageHeader.Add(Element::Text(106, 0, 32, 5, QString::fromUtf8("Valor Crédito R$"), negrito)
                         .Align(HAlign::Right));
    r.pageHeader.Add(Element::Text(140, 0, 50, 5, QStringLiteral("Cliente"), negrito));
    r.pageHeader.Add(Element::Line(0, 6, 190, 6, 0.2));

    platform::report::DataBand titulos;
    titulos.dataset = QStringLiteral("DBTitulosComp");
    platform::report::Group status;
    // A new group belongs to a new value of this column. Neither this definition nor Carregar
    // sorts the rows, which reach the group in the order the caller gave them.
    status.field = QStringLiteral("Status");
    status.header.height = 6;
    status.header.Add(Element::Text(0, 0, 100, 5, QStringLiteral("[Status]"), negrito));
    status.footer.height = 7;
    // The rule spans 106 to 138, exactly the amount column, so it reads as the line above a sum.
    status.footer.Add(Element::Line(106, 0.5, 138, 0.5, 0.2));
    status.footer.Add(
        Element::Text(60, 1, 46, 5, QStringLiteral("SubTotal R$ "), negrito).Align(HAlign::Right));
    status.footer.Add(Element::Text(106, 1, 32, 5, QStringLiteral("[SubTotalStatus]"), negrito)
                          .Format(kFormatoValor)
                          .Align(HAlign::Right));
    // The name is what the footer's placeholder refers to. Two rows of one status with 100.00 and
    // 50.50 give a subtotal of 150.50.
    status.aggregates = {{QStringLiteral("SubTotalStatus"),
                          AggregateKind::Sum,
                          QStringLiteral("ValorRecebido"),
                          {}}};
    titulos.groups.push_back(std::move(status));
    titulos.detail.height = 5;
    // Elements are placed by their coordinates, not by the order they are added: the credit date
    // at 82 is printed to the right of the number at 40.
    titulos.detail.Add(Element::Text(82, 0, 24, 5, QStringLiteral("[DataCredito]"), normal)
                           .Format(QStringLiteral("dd/mm/yyyy")));
    titulos.detail.Add(Element::Text(40, 0, 40, 5, QStringLiteral("[NossoNumero]"), normal));
    titulos.detail.Add(Element::Text(106, 0, 32, 5, QStringLiteral("[ValorRecebido]"), normal)
                           .Format(kFormatoValor)
                           .Align(HAlign::Right));
    titulos.detail.Add(Element::Text(140, 0, 50, 5, QStringLiteral("[clienteNome]"), normal));
    r.masters.push_back(std::move(titulos));

    // Declared on the report and not on the group, so the sum runs over the rows of all statuses;
    // it is printed in the summary, in the same column as the subtotals.
    r.aggregates = {
        {QStringLiteral("TotalTitulos"), AggregateKind::Sum, QStringLiteral("ValorRecebido"), {}}};
    r.summary.height = 9;
    r.summary.Add(Element::Line(0, 1, 190, 1, 0.2));
    r.summary.Add(
        Element::Text(60, 2, 46, 6, QStringLiteral("Total R$"), negrito).Align(HAlign::Right));
    r.summary.Add(Element::Text(106, 2, 32, 6, QStringLiteral("[TotalTitulos]"), negrito)
                      .Format(kFormatoValor)
                      .Align(HAlign::Right));

    r.pageFooter.height = 6;
    r.pageFooter.Add(Element::Line(0, 0, 190, 0, 0.2));
    r.pageFooter.Add(Element::Text(0, 1, 100, 5, QStringLiteral("[NomeArquivo]"), normal));
    r.pageFooter.Add(
        Element::Text(100, 1, 90, 5, QString::fromUtf8("Página [Page#] de [TotalPages#]"), normal)
            .Align(HAlign::Right));
    return r;
}

// The company's data comes as plain texts, so this method needs no connection; the rows are copied
// into the dataset in the order given.
framework::TRelatorioPtr TdmRelatorioTitulosCompensados::Carregar(
    const QString& Arquivo, const QString& RazaoSocial, const QString& Endereco,
    const QString& Numero, const QString& Complemento,
    const QVector<TTituloCompensado>& Linhas) const {
    // Checked before anything is built, so an empty list raises the message instead of producing a
    // report with no titles.
    if (Linhas.isEmpty()) {
        throw framework::EArgumentException(kMsgSemTitulosParaImpressao);
    }
    auto empresa = std::make_shared<ReportDataset>(
        QStringLiteral("DBEmpresa"),
        QStringList{"EMP_RAZAOSOCIAL", "EMP_ENDERECO", "EMP_NUMERO", "EMP_COMPLEMENTO"});
    empresa->AppendRow({RazaoSocial, Endereco, Numero, Complemento});
    auto titulos = std::make_shared<ReportDataset>(
        QStringLiteral("DBTitulosComp"),
        QStringList{"Status", "NossoNumero", "DataCredito", "ValorRecebido", "clienteNome"});
    for (const TTituloCompensado& l : Linhas) {
        // The credit date is a day number in which 0 stands for no date. Without this test a
        // missing date would be printed as 30/12/1899, the day zero of TDateTime; the empty
        // variant leaves the cell without a value.
        const QVariant data = l.DataCredito > 0
                                  ? QVariant(platform::base::TDateTimeToDate(l.DataCredito))
                                  : QVariant();
        // The values go by position and must follow the column list above, not the order of the
        // columns on paper.
        titulos->AppendRow(
            {l.Status, l.NossoNumero, data, QVariant::fromValue(l.ValorRecebido), l.Cliente});
    }
    auto relatorio = std::make_shared<framework::TRelatorio>();
    relatorio->Definicao = Relatorio();
    relatorio->Dados.Add(empresa).Add(titulos);
    // The file name appears only here, in the line under the company; the variable below is a
    // fixed report name for the page footer.
    relatorio->Dados.variables.insert(QStringLiteral("Titulo"),
                                      QStringLiteral("Detalhes do arquivo: ") + Arquivo);
    relatorio->Dados.variables.insert(QStringLiteral("NomeArquivo"),
                                      QString::fromUtf8("Títulos compensados"));
    return relatorio;
}

}  // namespace banking
