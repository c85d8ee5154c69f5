/*
 * Builds the printed inventory register of one count and the tab that shows it. The tab holds a
 * count code and a date, reads that count through its query object and hands the result to the
 * data module, which joins a fixed page layout with two datasets and a few variables. Layout and
 * data meet by text alone: the dataset, field and variable names in the layout must be spelled as
 * in the loading code. Code and date have to be set before the report is built, since a code below
 * 1 is refused.
 */
#include "products/inventory/ui/frm_rel_inventario.h"

#include "framework/messages/core/tipos_mensagem.h"
#include "framework/session/store/usuario.h"
#include "framework/shell/ui/frm_principal_abas.h"
#include "products/inventory/ui/frm_inventario.h"

namespace products {

using platform::report::AggregateKind;
using platform::report::Element;
using platform::report::HAlign;
using platform::report::ReportDataset;
using platform::report::TextStyle;

// Builds the layout afresh on each call and needs no data; the bracketed names wait for what
// Carregar supplies. Header, item row and summary share one grid 190 wide, so a column's position
// has to be changed in the header and the item row together.
platform::report::ReportDefinition TdmRelatorioInventario::Relatorio() {
    platform::report::ReportDefinition r;
    r.name = QString::fromUtf8("Registro de inventário");
    TextStyle normal;
    normal.pointSize = 8;
    // Copied after the size is set, so bold text is 8 points too; grande then copies the bold and
    // raises the size to 12.
    TextStyle negrito = normal;
    negrito.bold = true;
    TextStyle grande = negrito;
    grande.pointSize = 12;
    // Leaves room for the lowest header element, the rule at 33.
    r.pageHeader.height = 34;
    r.pageHeader.Add(
        Element::Text(0, 0, 190, 7, QString::fromUtf8("REGISTRO DE INVENTÁRIO"), grande)
            .Align(HAlign::Center));
    r.pageHeader.Add(Element::Text(0, 8, 25, 5, QStringLiteral("EMPRESA"), negrito));
    r.pageHeader.Add(
        Element::Text(25, 8, 165, 5, QStringLiteral(": [DBEmpresa.EMP_RAZAOSOCIAL]"), normal));
    r.pageHeader.Add(Element::Text(0, 13, 30, 5, QStringLiteral("INSCR. ESTADUAL"), negrito));
    r.pageHeader.Add(
        Element::Text(30, 13, 60, 5, QStringLiteral(": [DBEmpresa.calc_INSCESTRG]"), normal));
    r.pageHeader.Add(Element::Text(95, 13, 15, 5, QStringLiteral("CNPJ"), negrito));
    r.pageHeader.Add(
        Element::Text(110, 13, 50, 5, QStringLiteral(": [DBEmpresa.calc_CNPJCPF]"), normal));
    r.pageHeader.Add(Element::Text(160, 13, 30, 5, QString::fromUtf8("PÁGINA: [Page#]"), negrito)
                         .Align(HAlign::Right));
    r.pageHeader.Add(Element::Text(
        0, 18, 190, 5, QStringLiteral("ESTOQUES EXISTENTES EM [DataEstoque]"), negrito));
    r.pageHeader.Add(Element::Line(0, 24, 190, 24, 0.3));
    r.pageHeader.Add(Element::Text(0, 24.5, 22, 4, QStringLiteral("CLASS."), negrito));
    r.pageHeader.Add(Element::Text(0, 28.5, 22, 4, QStringLiteral("FISCAL"), negrito));
    // Heads two item columns: the code at 23 (16 wide) and the description at 39 (79 wide), and 16
    // + 79 gives the 95 used here.
    r.pageHeader.Add(Element::Text(23, 26, 95, 5, QString::fromUtf8("DISCRIMINAÇÃO"), negrito));
    r.pageHeader.Add(Element::Text(118, 26, 10, 5, QStringLiteral("UNID."), negrito));
    r.pageHeader.Add(
        Element::Text(128, 26, 22, 5, QStringLiteral("QUANTIDADE"), negrito).Align(HAlign::Right));
    // Centred over both value columns, unit value from 150 to 170 and total from 170 to 190.
    r.pageHeader.Add(
        Element::Text(150, 24.5, 40, 4, QStringLiteral("VALORES"), negrito).Align(HAlign::Center));
    r.pageHeader.Add(Element::Text(150, 28.5, 20, 4, QString::fromUtf8("UNITÁRIO"), negrito)
                         .Align(HAlign::Right));
    r.pageHeader.Add(
        Element::Text(170, 28.5, 20, 4, QStringLiteral("TOTAL"), negrito).Align(HAlign::Right));
    r.pageHeader.Add(Element::Line(0, 33, 190, 33, 0.3));

    platform::report::DataBand linhas;
    // Must equal the name Carregar gives the items dataset, which ties this band to its rows.
    linhas.dataset = QStringLiteral("DBRelatorioInventario");
    linhas.detail.height = 4.5;
    linhas.detail.Add(Element::Text(0, 0, 22, 4.5, QStringLiteral("[PROD_CODNCM]"), normal));
    linhas.detail.Add(Element::Text(23, 0, 16, 4.5, QStringLiteral("[INVI_IDPRODUTO]"), normal)
                          .Format(QStringLiteral("00000000")));
    linhas.detail.Add(Element::Text(39, 0, 79, 4.5, QStringLiteral("[PROD_DESCRICAO]"), normal));
    linhas.detail.Add(Element::Text(118, 0, 10, 4.5, QStringLiteral("[INVI_IDUNIDADE]"), normal));
    linhas.detail.Add(Element::Text(128, 0, 22, 4.5, QStringLiteral("[INVI_QUANTIDADE]"), normal)
                          .Format(QStringLiteral(",0.000"))
                          .Align(HAlign::Right));
    linhas.detail.Add(Element::Text(150, 0, 20, 4.5, QStringLiteral("[INVI_VLRUNITARIO]"), normal)
                          .Format(QStringLiteral(",0.00"))
                          .Align(HAlign::Right));
    linhas.detail.Add(Element::Text(170, 0, 20, 4.5, QStringLiteral("[INVI_VLRTOTAL]"), normal)
                          .Format(QStringLiteral(",0.00"))
                          .Align(HAlign::Right));
    r.masters.push_back(std::move(linhas));
    // The first text of each entry is the name the summary prints in brackets. The sum adds the
    // row totals as loaded, not quantity times unit value: rows of 10.00 and 2.50 give 12.50.
    r.aggregates = {
        {QStringLiteral("SomaTotal"), AggregateKind::Sum, QStringLiteral("INVI_VLRTOTAL"), {}},
        {QStringLiteral("Linhas"), AggregateKind::Count, QStringLiteral("INVI_IDPRODUTO"), {}}};
    r.summary.height = 8;
    r.summary.Add(Element::Line(0, 1, 190, 1, 0.3));
    r.summary.Add(Element::Text(0, 2, 60, 5, QStringLiteral("[Linhas] ITENS"), negrito));
    r.summary.Add(Element::Text(100, 2, 60, 5, QStringLiteral("TOTAL GERAL :"), negrito)
                      .Align(HAlign::Right));
    r.summary.Add(Element::Text(160, 2, 30, 5, QStringLiteral("[SomaTotal]"), negrito)
                      .Format(QStringLiteral(",0.00"))
                      .Align(HAlign::Right));
    return r;
}

framework::TRelatorioPtr TdmRelatorioInventario::Carregar(const TDadosRelatorioInventario& d,
                                                          const QDate& DataImpressao) const {
    auto empresa = std::make_shared<ReportDataset>(
        QStringLiteral("DBEmpresa"),
        QStringList{"EMP_RAZAOSOCIAL", "calc_CNPJCPF", "calc_INSCESTRG"});
    // Values go in by position, so they must follow the column list just above.
    empresa->AppendRow({d.RazaoSocial, d.CNPJ, d.InscricaoEstadual});
    auto itens = std::make_shared<ReportDataset>(
        QStringLiteral("DBRelatorioInventario"),
        QStringList{"INVI_IDPRODUTO", "PROD_CODNCM", "PROD_DESCRICAO", "INVI_IDUNIDADE",
                    "INVI_QUANTIDADE", "INVI_VLRUNITARIO", "INVI_VLRTOTAL"});
    // The same positional rule holds here. A count without items leaves this dataset empty, while
    // the company row is still present.
    for (const TItemRelatorioInventario& i : d.Itens)
        itens->AppendRow({i.Produto, i.NCM, i.Descricao, i.Unidade,
                          QVariant::fromValue(i.Quantidade), QVariant::fromValue(i.Unitario),
                          i.Total});
    auto relatorio = std::make_shared<framework::TRelatorio>();
    relatorio->Definicao = Relatorio();
    relatorio->Dados.Add(empresa).Add(itens);
    // Stored as finished text, so the date's form is decided here and not in the layout. An
    // invalid date gives an empty string.
    relatorio->Dados.variables.insert(QStringLiteral("DataEstoque"),
                                      DataImpressao.toString(QStringLiteral("dd/MM/yyyy")));
    // The printed heading is written out in Relatorio, so changing this variable does not change
    // it.
    relatorio->Dados.variables.insert(QStringLiteral("Titulo"),
                                      QString::fromUtf8("REGISTRO DE INVENTÁRIO"));
    relatorio->Dados.variables.insert(QStringLiteral("NomeArquivo"),
                                      QStringLiteral("RelInventario"));
    return relatorio;
}

// Creates a default query object so that CriarRelatorio has one to call even if DefinirConsulta is
// not used.
TfrmRelInventario::TfrmRelInventario(QWidget* parent)
    : framework::TfrmBasicaRelatorioAba(parent),
      FConsulta(std::make_unique<TConsultaRelatorioInventarioFireDAC>()) {
    setObjectName(QStringLiteral("frmRelInventario"));
    setWindowTitle(QString::fromUtf8("Registro de Inventário"));
}

// Stores the values without building anything; they take effect at the next CriarRelatorio.
void TfrmRelInventario::Definir(int Codigo, const QDate& DataImpressao) {
    FCodigo = Codigo;
    FDataImpressao = DataImpressao;
}

// Takes ownership and destroys the former query object. Null must not be passed, as CriarRelatorio
// uses the object without checking it.
void TfrmRelInventario::DefinirConsulta(std::unique_ptr<IConsultaRelatorioInventario> Consulta) {
    FConsulta = std::move(Consulta);
}

framework::TRelatorioPtr TfrmRelInventario::CriarRelatorio() {
    // The code is 0 until Definir runs, so an unprepared tab stops here before any query.
    if (FCodigo < 1)
        throw framework::EArgumentException(kSelecioneInventario);
    // Reads the count again on each call. The date does not take part in the query; it is just
    // printed.
    return FRelatorio.Carregar(FConsulta->Consultar(FCodigo), FDataImpressao);
}

TfrmRelInventario* TfrmRelInventario::AbrirInventario(QWidget* Dono, const QDate& DataImpressao,
                                                      int Codigo) {
    // Both lambdas capture by value, so they do not depend on this call's arguments staying alive.
    return AbrirPeloMenu<TfrmRelInventario>(
        Dono ? Dono : framework::JanelaPrincipal(), framework::UsuarioSessao(), kMenuInventario,
        [Codigo, DataImpressao](TfrmRelInventario& aba) { aba.Definir(Codigo, DataImpressao); },
        [Codigo, DataImpressao](QWidget* w) {
            // The cast gives null for a widget of another class, which ends the test early. Count
            // 7 with two different dates does not match, so each date has its own tab.
            auto* aba = qobject_cast<TfrmRelInventario*>(w);
            return aba && aba->Codigo() == Codigo && aba->DataImpressao() == DataImpressao;
        });
}

}  // namespace products
