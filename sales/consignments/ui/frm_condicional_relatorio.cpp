/*
 * Builds the two printed reports on open consignments and the tabs that show them: one by
 * customer, for a single customer or for all, and one by product beside its stock. In both tabs
 * CriarRelatorio runs the query into a plain data structure and passes it to Carregar, which joins
 * a layout with the datasets and variables it prints. Layout and data meet only through names in
 * square brackets, so a dataset, field or variable renamed on one side must be renamed on the
 * other. Rows are matched to their field lists by position.
 */
#include "sales/consignments/ui/frm_condicional_relatorio.h"

#include "framework/session/store/usuario.h"
#include "platform/report/display_format.h"
#include "sales/consignments/ui/relatorios_comprovante_condicional.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QVBoxLayout>

namespace sales {

using platform::base::Currency;
using platform::report::Element;
using platform::report::HAlign;
using platform::report::ReportDefinition;
using platform::report::TextStyle;

namespace {

// The order is a contract with the AppendRow of the company row in Carregar: the fourth value
// there is the document and lands in EMP_CNPJCPF.
const QStringList kCamposEmpresa{"EMP_RAZAOSOCIAL", "EMP_ENDERECO", "EMP_NUMERO", "EMP_CNPJCPF",
                                 "EMP_BAIRRO",      "EMP_CIDADE",   "EMP_UF",     "EMP_FONE"};
// Carregar fills these fields by position and adds calc_Cliente as the last one. A field inserted
// here needs its value at the same place in the row, or all later columns shift.
const QStringList kCamposDados{"ID_CONDICIONAL",    "ID_CLIENTE",        "CLIENTE_RAZAOSOCIAL",
                               "CLIENTE_CNPJCPF",   "CLIENTE_ENDERECO",  "CLIENTE_ENDNUMERO",
                               "CLIENTE_ENDBAIRRO", "CLIENTE_ENDCIDADE", "CLIENTE_ENDUF",
                               "TELEFONE",          "DT_CADASTRO",       "DT_VALIDADE",
                               "VALOR_TOTAL",       "RotuloDocumento",   "DocumentoFormatado"};
// The backslashes make the separators literal, and the parts after the semicolons are mask
// options, not printed text. Fourteen digits such as 12345678000190 come out as
// 12.345.678/0001-90.
const QString kMascaraCNPJ = QStringLiteral("99\\.999\\.999\\/9999\\-99;0;_");
const QString kMascaraFone = platform::report::kMascaraFoneImpressao;

// Shortens the layouts below: position and size come first, then the text, in 8-point regular type
// unless told otherwise. The element is returned by value so that Align, Mask or Format can be
// chained to it.
Element Texto(double x, double y, double w, double h, const QString& t, double pontos = 8,
              bool negrito = false) {
    TextStyle s;
    s.pointSize = pontos;
    s.bold = negrito;
    return Element::Text(x, y, w, h, t, s);
}

// One layout serves both reports. The general one has a short title and a customer column in each
// row; the individual one prints the customer once in the title and needs no such column. Code,
// dates, total and footer are shared, so a change to them reaches both.
ReportDefinition PorCliente(bool geral) {
    ReportDefinition r;
    r.name = geral ? QStringLiteral("RelatorioGeral") : QStringLiteral("RelatorioIndividual");
    const double w = 190;
    // The height has to hold the lowest element: the rule at 21 in the general report, and the one
    // at 49 below the customer block in the individual one.
    r.title.height = geral ? 24 : 52;
    r.title.Add(Texto(0, 0, w, 5, QStringLiteral("CONDICIONAL"), 11, true).Align(HAlign::Center));
    r.title.Add(Texto(0, 5, w, 5,
                      QString::fromUtf8("RELAÇÃO DE CONDICIONAIS EM ABERTO POR CLIENTE"), 9, true)
                    .Align(HAlign::Center));
    r.title.Add(
        Texto(0, 11, 130, 5, QStringLiteral("[DBEmpresa.EMP_RAZAOSOCIAL]   -   CNPJ: "), 9, true));
    // A mask applies to the whole element, so the number stands in an element of its own beside
    // its label.
    r.title.Add(Texto(130, 11, 60, 5, QStringLiteral("[DBEmpresa.EMP_CNPJCPF]"), 9, true)
                    .Mask(kMascaraCNPJ));
    r.title.Add(Texto(0, 16, 150, 4,
                      QStringLiteral("[DBEmpresa.EMP_ENDERECO], [DBEmpresa.EMP_NUMERO]  -  "
                                     "[DBEmpresa.EMP_BAIRRO]  -  [DBEmpresa.EMP_CIDADE]/"
                                     "[DBEmpresa.EMP_UF]  -  Fone: ")));
    r.title.Add(Texto(150, 16, 40, 4, QStringLiteral("[DBEmpresa.EMP_FONE]")).Mask(kMascaraFone));
    r.title.Add(Element::Line(0, 21, w, 21, 0.3));
    if (!geral) {
        const char* rotulos[] = {"CLIENTE :", "ENDEREÇO :", "BAIRRO :", "CIDADE :", "TELEFONE :"};
        // The labels sit at 22, 27, 32, 37 and 42, and the values added below repeat these heights
        // by hand, so moving a label means moving its value too.
        for (int n = 0; n < 5; ++n)
            r.title.Add(Texto(0, 22 + n * 5, 25, 5, QString::fromUtf8(rotulos[n]), 8, true));
        // The customer block reads from the same dataset as the rows, since each row carries the
        // full customer data. Customer 5 prints as 000005.
        r.title.Add(Texto(25, 22, 14, 5, QStringLiteral("[DBCondicionalRelatorio.ID_CLIENTE]"))
                        .Format(QStringLiteral("000000")));
        r.title.Add(
            Texto(40, 22, 150, 5, QStringLiteral("[DBCondicionalRelatorio.CLIENTE_RAZAOSOCIAL]")));
        r.title.Add(Texto(25, 27, 165, 5,
                          QStringLiteral("[DBCondicionalRelatorio.CLIENTE_ENDERECO], "
                                         "[DBCondicionalRelatorio.CLIENTE_ENDNUMERO]")));
        r.title.Add(
            Texto(25, 32, 165, 5, QStringLiteral("[DBCondicionalRelatorio.CLIENTE_ENDBAIRRO]")));
        r.title.Add(Texto(25, 37, 165, 5,
                          QStringLiteral("[DBCondicionalRelatorio.CLIENTE_ENDCIDADE] / "
                                         "[DBCondicionalRelatorio.CLIENTE_ENDUF]")));
        r.title.Add(Texto(25, 42, 60, 5, QStringLiteral("[DBCondicionalRelatorio.TELEFONE]"))
                        .Mask(kMascaraFone));
        // Label and number are worked out in Carregar from the customer's document, so the label
        // can follow the kind of document and the number needs no mask here.
        r.title.Add(Texto(100, 42, 20, 5,
                          QStringLiteral("[DBCondicionalRelatorio.RotuloDocumento]"), 8, true));
        r.title.Add(
            Texto(120, 42, 70, 5, QStringLiteral("[DBCondicionalRelatorio.DocumentoFormatado]")));
        r.title.Add(Element::Line(0, 49, w, 49, 0.3));
    }
    platform::report::DataBand linhas;
    // This must equal the name Carregar gives the dataset. Fields inside the band are then written
    // without the dataset prefix that the title needs.
    linhas.dataset = QStringLiteral("DBCondicionalRelatorio");
    linhas.repeatHeader = true;
    linhas.header.height = 6;
    linhas.detail.height = 4.5;
    // Moves the code, date and validity columns right to make room for the customer column. The
    // total column stays at 150 in both reports, where the grand total of the summary lines up
    // under it.
    const double x0 = geral ? 80 : 0;
    if (geral) {
        linhas.header.Add(Texto(0, 0, 80, 5, QStringLiteral("Cliente"), 8, true));
        linhas.detail.Add(Texto(0, 0, 80, 4.5, QStringLiteral("[calc_Cliente]")));
    }
    linhas.header.Add(Texto(x0, 0, 20, 5, QString::fromUtf8("Código"), 8, true));
    linhas.header.Add(Texto(x0 + 20, 0, 40, 5, QString::fromUtf8("Data Emissão"), 8, true));
    linhas.header.Add(Texto(x0 + 60, 0, 22, 5, QStringLiteral("Validade"), 8, true));
    linhas.header.Add(
        Texto(150, 0, 40, 5, QStringLiteral("Total Condicional R$"), 8, true).Align(HAlign::Right));
    linhas.detail.Add(Texto(x0, 0, 20, 4.5, QStringLiteral("[ID_CONDICIONAL]")));
    // Minutes are written nn, because mm already stands for the month.
    linhas.detail.Add(Texto(x0 + 20, 0, 40, 4.5, QStringLiteral("[DT_CADASTRO]"))
                          .Format(QStringLiteral("dd/mm/yyyy hh:nn:ss")));
    linhas.detail.Add(Texto(x0 + 60, 0, 22, 4.5, QStringLiteral("[DT_VALIDADE]"))
                          .Format(QStringLiteral("dd/mm/yyyy")));
    linhas.detail.Add(Texto(150, 0, 40, 4.5, QStringLiteral("[VALOR_TOTAL]"))
                          .Format(QStringLiteral("#,0.00"))
                          .Align(HAlign::Right));
    // The band is moved into the report, so linhas must not be used after this point.
    r.masters.push_back(std::move(linhas));
    r.summary.height = 7;
    r.summary.Add(Element::Line(0, 0.5, w, 0.5, 0.3));
    r.summary.Add(
        Texto(110, 1.5, 40, 5, QStringLiteral("Total Geral R$:"), 8, true).Align(HAlign::Right));
    // TotalGeral arrives as text already formatted by Carregar, so unlike the row totals it takes
    // no number format.
    r.summary.Add(
        Texto(150, 1.5, 40, 5, QStringLiteral("[TotalGeral]"), 8, true).Align(HAlign::Right));
    r.pageFooter.height = 7;
    r.pageFooter.Add(Element::Line(0, 0, w, 0, 0.2));
    r.pageFooter.Add(Texto(0, 1, 100, 5, QStringLiteral("[NomeArquivo]"), 7));
    r.pageFooter.Add(Texto(100, 1, 90, 5, QString::fromUtf8("Página [Page#] de [TotalPages#]"), 7)
                         .Align(HAlign::Right));
    return r;
}

}  // namespace

ReportDefinition TdmRelatoriosCondicionalPorCliente::RelatorioIndividual() {
    return PorCliente(false);
}

ReportDefinition TdmRelatoriosCondicionalPorCliente::RelatorioGeral() {
    return PorCliente(true);
}

// Turns the query result into a printable report: one company row, one row per consignment with
// its derived texts, and the sum of the totals. Geral must be the choice the query was made with,
// since it decides the layout and the file name but does not filter the rows.
framework::TRelatorioPtr TdmRelatoriosCondicionalPorCliente::Carregar(
    const TDadosCondicionalPorCliente& c, bool Geral) {
    auto empresa = std::make_shared<platform::report::ReportDataset>(QStringLiteral("DBEmpresa"),
                                                                     kCamposEmpresa);
    empresa->AppendRow({c.RazaoSocial, c.Endereco, c.Numero, c.Documento, c.Bairro, c.Cidade,
                        c.UnidadeFederativa, c.Telefone});
    QStringList campos = kCamposDados;
    // Added to a copy, so the shared constant stays as it is. It comes last, as does its value in
    // each row.
    campos << QStringLiteral("calc_Cliente");
    auto dados = std::make_shared<platform::report::ReportDataset>(
        QStringLiteral("DBCondicionalRelatorio"), campos);
    Currency total;
    for (const TLinhaCondicionalPorCliente& l : c.Linhas) {
        // The total is wrapped with fromValue because Currency is not a type QVariant takes
        // directly. The last value joins the customer's code, padded to six digits, and the name:
        // customer 5 called CLIENTE CINCO gives "000005 - CLIENTE CINCO".
        dados->AppendRow(
            {l.Codigo, l.Cliente, l.Nome, l.Documento, l.Endereco, l.Numero, l.Bairro, l.Cidade,
             l.UnidadeFederativa, l.Telefone, l.Cadastro, l.Validade, QVariant::fromValue(l.Total),
             RotuloDocumentoCondicional(l.Documento), DocumentoFormatadoCondicional(l.Documento),
             QStringLiteral("%1 - %2").arg(l.Cliente, 6, 10, QLatin1Char('0')).arg(l.Nome)});
        // The sum is kept here in Currency rather than left to the layout, so consignments of
        // 30.00 and 45.50 give 75.50 with no floating-point rounding.
        total += l.Total;
    }
    auto relatorio = std::make_shared<framework::TRelatorio>();
    relatorio->Definicao = Geral ? RelatorioGeral() : RelatorioIndividual();
    relatorio->Dados.Add(empresa);
    relatorio->Dados.Add(dados);
    relatorio->Dados.variables.insert(QStringLiteral("Titulo"),
                                      QString::fromUtf8("Conferência de Condicionais"));
    // This name is also printed at the left of each page footer.
    relatorio->Dados.variables.insert(QStringLiteral("NomeArquivo"),
                                      Geral ? QStringLiteral("CondicionalRelatorioGeral")
                                            : QStringLiteral("CondicionalRelatorio"));
    // The comma and the point in the pattern only mark grouping and decimals; the Brazilian
    // settings supply the actual signs, so 1234.5 becomes 1.234,50.
    relatorio->Dados.variables.insert(
        QStringLiteral("TotalGeral"),
        platform::report::FormatFloat(QStringLiteral("#,0.00"), total,
                                      platform::base::TFormatSettings::Brazilian()));
    return relatorio;
}

// Adds the filter fields to the area supplied by the base tab. The query object has to exist
// before the customer box is filled, because the options come from it.
TfrmCondicionalRelatorio::TfrmCondicionalRelatorio(QWidget* parent, const QString& Definicao)
    : framework::TfrmBasicaRelatorioAba(parent) {
    setObjectName(QStringLiteral("frmCondicionalRelatorio"));
    setWindowTitle(QString::fromUtf8("Conferência de Condicionais"));
    FConsulta = std::make_shared<TConsultaCondicionalPorClienteFireDAC>(Definicao);
    // The cast gives null when the area has no vertical layout yet, and one is then created on it.
    auto* l = qobject_cast<QVBoxLayout*>(CamposFiltros->layout());
    if (!l)
        l = new QVBoxLayout(CamposFiltros);
    ckGeral = new QCheckBox(QString::fromUtf8("Relatório geral"), CamposFiltros);
    ckGeral->setObjectName(QStringLiteral("ckGeral"));
    l->addWidget(ckGeral);
    l->addWidget(new QLabel(QStringLiteral("Cliente"), CamposFiltros));
    cbCliente = new QComboBox(CamposFiltros);
    cbCliente->setObjectName(QStringLiteral("cbCliente"));
    // The customers are read once, when the tab is built, and the box is not refilled by the
    // methods below.
    FClientes = FConsulta->ConsultarOpcoes();
    // The code travels as the item's data. Criterios and DefinirClienteOrigem work with that data,
    // so the wording of the label can change freely.
    for (const TOpcaoCondicionalPorCliente& o : FClientes)
        cbCliente->addItem(QStringLiteral("%1 (%2)").arg(o.Nome).arg(o.Codigo), o.Codigo);
    // Adding the first item to an empty box selects it, so the selection is cleared to make the
    // user choose a customer.
    cbCliente->setCurrentIndex(-1);
    l->addWidget(cbCliente);
    // Ticking the general report only disables the box. The chosen customer stays selected and is
    // there again when the tick is removed.
    connect(ckGeral, &QCheckBox::toggled, this,
            [this](bool marcado) { cbCliente->setEnabled(!marcado); });
}

// The first function prepares the tab with the customer; the second tells whether a tab already
// open belongs to the same one. It compares the customer the tab was opened for, so picking
// another in the box does not change which tab matches.
TfrmCondicionalRelatorio* TfrmCondicionalRelatorio::AbrirConferencia(
    QWidget* Owner, const framework::TUsuario& Usuario, int Cliente) {
    return framework::TfrmBasicaRelatorioAba::AbrirPeloMenu<TfrmCondicionalRelatorio>(
        Owner, Usuario, QStringLiteral("btnMovCondicional"),
        [Cliente](TfrmCondicionalRelatorio& aba) { aba.DefinirClienteOrigem(Cliente); },
        [Cliente](QWidget* aberta) {
            auto* aba = qobject_cast<TfrmCondicionalRelatorio*>(aberta);
            return aba && aba->ClienteOrigem() == Cliente;
        });
}

// The code is kept even when the customer is not among the options. In that case findData returns
// -1 and the box is left with nothing selected.
void TfrmCondicionalRelatorio::DefinirClienteOrigem(int Cliente) {
    FClienteOrigem = Cliente;
    cbCliente->setCurrentIndex(cbCliente->findData(Cliente));
}

// Customer 0 means none chosen. Both values are passed on as they stand, so with the general
// report ticked a customer picked earlier is still sent along.
TCriteriosCondicionalPorCliente TfrmCondicionalRelatorio::Criterios() const {
    TCriteriosCondicionalPorCliente c;
    c.Geral = ckGeral->isChecked();
    c.Cliente = cbCliente->currentIndex() < 0 ? 0 : cbCliente->currentData().toInt();
    return c;
}

// An empty result ends in an ERelatorio with the message for no open consignments, before any
// layout is built, so Carregar is never called from here without rows.
framework::TRelatorioPtr TfrmCondicionalRelatorio::CriarRelatorio() {
    const TCriteriosCondicionalPorCliente c = Criterios();
    const TDadosCondicionalPorCliente d = ConsultarCondicionaisPorCliente(*FConsulta, c);
    if (d.Linhas.isEmpty())
        throw framework::ERelatorio(kMsgNenhumCondicionalAberto);
    return FRelatorios.Carregar(d, c.Geral);
}

// The columns of 20, 110, 30 and 30 fill the width of 190 used by the rules, so widening one means
// narrowing another.
ReportDefinition TdmRelatorioCondicionalAberto::Relatorio() {
    ReportDefinition r;
    r.name = QStringLiteral("relCondicionais");
    r.title.height = 24;
    r.title.Add(Texto(0, 0, 140, 6, QStringLiteral("[DBEmpresa.EMP_RAZAOSOCIAL]"), 11, true));
    r.title.Add(Texto(0, 6, 140, 5,
                      QStringLiteral("[DBEmpresa.EMP_ENDERECO] [DBEmpresa.EMP_NUMERO] "
                                     "[DBEmpresa.EMP_COMPLEMENTO]")));
    // Carregar sets no variable for the date or the time, so both come from the report engine
    // itself.
    r.title.Add(Texto(150, 0, 40, 5, QStringLiteral("[Date]"))
                    .Format(QStringLiteral("dd/mm/yy"))
                    .Align(HAlign::Right));
    r.title.Add(Texto(150, 5, 40, 5, QStringLiteral("[Time]"))
                    .Format(QStringLiteral("hh:mm"))
                    .Align(HAlign::Right));
    r.title.Add(Texto(0, 13, 190, 6, QStringLiteral("Condicionais em aberto"), 10, true));
    r.title.Add(Element::Line(0, 22, 190, 22, 0.4));
    platform::report::DataBand linhas;
    linhas.dataset = QStringLiteral("DbCondicionalAberto");
    linhas.repeatHeader = true;
    linhas.header.height = 6;
    linhas.detail.height = 4.5;
    linhas.header.Add(Texto(0, 0, 20, 5, QStringLiteral("ID Produto"), 8, true));
    linhas.header.Add(Texto(20, 0, 110, 5, QStringLiteral("Nome Produto"), 8, true));
    linhas.header.Add(
        Texto(130, 0, 30, 5, QStringLiteral("Qtde Estoque"), 8, true).Align(HAlign::Right));
    linhas.header.Add(
        Texto(160, 0, 30, 5, QStringLiteral("Qtde Condicional"), 8, true).Align(HAlign::Right));
    linhas.detail.Add(Texto(0, 0, 20, 4.5, QStringLiteral("[PROD_IDPRODUTO]")));
    linhas.detail.Add(Texto(20, 0, 110, 4.5, QStringLiteral("[PROD_DESCRICAO]")));
    linhas.detail.Add(Texto(130, 0, 30, 4.5, QStringLiteral("[ESTOQUE]"))
                          .Format(QStringLiteral(",0.000"))
                          .Align(HAlign::Right));
    // The field is spelled this way in the dataset's field list in Carregar too. The two must stay
    // identical, or the column finds no value.
    linhas.detail.Add(Texto(160, 0, 30, 4.5, QStringLiteral("[QTDE_CONDICONAL]"))
                          .Format(QStringLiteral(",0.000"))
                          .Align(HAlign::Right));
    r.masters.push_back(std::move(linhas));
    r.pageFooter.height = 7;
    r.pageFooter.Add(Element::Line(0, 0, 190, 0, 0.2));
    r.pageFooter.Add(Texto(0, 1, 100, 5, QStringLiteral("[NomeArquivo]"), 7));
    r.pageFooter.Add(Texto(100, 1, 90, 5, QString::fromUtf8("Página [Page#] de [TotalPages#]"), 7)
                         .Align(HAlign::Right));
    return r;
}

// Works like its counterpart for the customer report, but with no derived fields and no grand
// total: the layout has no summary, as quantities of different products do not add up to a useful
// figure.
framework::TRelatorioPtr TdmRelatorioCondicionalAberto::Carregar(
    const TDadosRelatorioCondicionalAberto& d) {
    auto empresa = std::make_shared<platform::report::ReportDataset>(
        QStringLiteral("DBEmpresa"),
        QStringList{"EMP_RAZAOSOCIAL", "EMP_ENDERECO", "EMP_NUMERO", "EMP_COMPLEMENTO"});
    empresa->AppendRow({d.RazaoSocial, d.Endereco, d.Numero, d.Complemento});
    auto linhas = std::make_shared<platform::report::ReportDataset>(
        QStringLiteral("DbCondicionalAberto"),
        QStringList{"PROD_IDPRODUTO", "PROD_DESCRICAO", "ESTOQUE", "QTDE_CONDICONAL"});
    // The values follow the four field names above by position, and both quantities are wrapped
    // for QVariant like the totals of the customer report.
    for (const TLinhaCondicionalAberto& l : d.Linhas)
        linhas->AppendRow({l.CodigoProduto, l.DescricaoProduto, QVariant::fromValue(l.Estoque),
                           QVariant::fromValue(l.QuantidadeCondicional)});
    auto relatorio = std::make_shared<framework::TRelatorio>();
    relatorio->Definicao = Relatorio();
    relatorio->Dados.Add(empresa);
    relatorio->Dados.Add(linhas);
    relatorio->Dados.variables.insert(QStringLiteral("Titulo"),
                                      QStringLiteral("Condicionais em aberto"));
    relatorio->Dados.variables.insert(QStringLiteral("NomeArquivo"),
                                      QStringLiteral("RelCondicionalAberto"));
    return relatorio;
}

// This report has no filters, so the tab only needs its query object.
TfrmRelCondicionalAberto::TfrmRelCondicionalAberto(QWidget* parent, const QString& Definicao)
    : framework::TfrmBasicaRelatorioAba(parent) {
    setObjectName(QStringLiteral("frmRelCondicionalAberto"));
    setWindowTitle(QStringLiteral("Condicionais em aberto"));
    FConsulta = std::make_shared<TConsultaRelatorioCondicionalAbertoFireDAC>(Definicao);
}

// Consultar fills the structure passed to it, and the result goes on without a check for rows.
// With no open consignments the report is still built, with its title and an empty product list.
framework::TRelatorioPtr TfrmRelCondicionalAberto::CriarRelatorio() {
    TDadosRelatorioCondicionalAberto d;
    FConsulta->Consultar(d);
    return FRelatorio.Carregar(d);
}

}  // namespace sales
