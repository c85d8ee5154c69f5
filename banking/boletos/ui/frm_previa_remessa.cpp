/*
 * Builds and previews the check report of one remittance. Relatorio lays out the page with
 * placeholders, and Carregar fills the datasets and the variable those placeholders name, so names
 * must agree between the two. The tab holds the remittance's code and a replaceable query;
 * CriarRelatorio checks the code, runs the query, checks the answer and hands the data to
 * Carregar. The code therefore has to be set before the report is generated, which Exibir does in
 * the callback it passes when opening the tab.
 */
#include "banking/boletos/ui/frm_previa_remessa.h"

#include "framework/messages/core/tipos_mensagem.h"
#include "framework/session/store/usuario.h"
#include "framework/shell/ui/frm_principal_abas.h"

namespace banking {

namespace {

using platform::report::DataBand;
using platform::report::Element;
using platform::report::HAlign;
using platform::report::ReportDataset;
using platform::report::TextStyle;

// Built by assignment so that each call site states just the size and, where wanted, bold; the
// other fields of the style keep their defaults.
TextStyle Estilo(double pontos, bool negrito = false) {
    TextStyle s;
    s.pointSize = pontos;
    s.bold = negrito;
    return s;
}

// The amounts as "%2.2f" prints them: two decimals, no thousands separator.
const QString kValor = QStringLiteral("0.00");

}  // namespace

// The layout depends on no data, so it can be built without a remittance. Positions are relative
// to the band that holds them, and the elements end at 190 on a page 210 wide, which leaves 20 for
// the side margins.
platform::report::ReportDefinition TdmRelatorioRemessa::Relatorio() {
    platform::report::ReportDefinition r;
    r.name = QString::fromUtf8("Conferência da remessa");
    r.page.width = 210;
    r.page.height = 297;
    r.title.height = 24;
    r.title.Add(Element::Text(0, 0, 150, 6, QStringLiteral("[DBEmpresa.EMP_RAZAOSOCIAL]"),
                              Estilo(12, true)));
    r.title.Add(Element::Text(0, 6, 150, 5,
                              QStringLiteral("[DBEmpresa.EMP_ENDERECO] [DBEmpresa.EMP_NUMERO] "
                                             "[DBEmpresa.EMP_COMPLEMENTO]"),
                              Estilo(9)));
    r.title.Add(Element::Text(150, 0, 40, 5, QStringLiteral("[Date]"), Estilo(9))
                    .Format(QStringLiteral("dd/mm/yy"))
                    .Align(HAlign::Right));
    r.title.Add(Element::Text(150, 5, 40, 5, QStringLiteral("[Time]"), Estilo(9))
                    .Format(QStringLiteral("hh:mm"))
                    .Align(HAlign::Right));
    // The rule lies below both company lines, the second of which ends at 6 + 5 = 11; the centred
    // heading then runs from 14 to 21, inside the band's height of 24.
    r.title.Add(Element::Line(0, 12, 190, 12, 0.4));
    r.title.Add(Element::Text(0, 14, 190, 7, QStringLiteral("REMESSA DE BOLETOS"), Estilo(12, true))
                    .Align(HAlign::Center));

    r.pageHeader.height = 13;
    r.pageHeader.Add(Element::Text(0, 0, 190, 6, QStringLiteral("REMESSA"), Estilo(10, true)));
    // The x and w of each column are repeated by hand in the detail band below, so moving a column
    // means changing both places. Right-aligned amounts need a gap before left-aligned text:
    // "Valor Total" ends at 130 + 30 = 160 and "Banco" starts at 162.
    const struct {
        double x, w;
        const char* titulo;
        bool direita;
    } colunas[] = {{0, 25, "Número", false},       {25, 35, "Data Emissão ", false},
                   {60, 45, "Operador", false},    {105, 25, "Quantidade", true},
                   {130, 30, "Valor Total", true}, {162, 28, "Banco", false}};
    for (const auto& c : colunas) {
        Element e = Element::Text(c.x, 7, c.w, 5, QString::fromUtf8(c.titulo), Estilo(9, true));
        r.pageHeader.Add(c.direita ? e.Align(HAlign::Right) : e);
    }
    r.pageHeader.Add(Element::Line(0, 12.5, 190, 12.5, 0.2));

    DataBand remessa;
    // This must be the exact name Carregar gives the dataset; the bracketed fields of the band are
    // columns of it.
    remessa.dataset = QStringLiteral("DBBoletoRemessa");
    remessa.detail.height = 6;
    remessa.detail.Add(
        Element::Text(0, 0, 25, 5, QStringLiteral("[ID_BOLETO_REMESSA]"), Estilo(9)));
    remessa.detail.Add(Element::Text(25, 0, 35, 5, QStringLiteral("[DATA]"), Estilo(9))
                           .Format(QStringLiteral("dd/mm/yyyy hh:nn")));
    remessa.detail.Add(
        Element::Text(60, 0, 45, 5, QStringLiteral("[OPERADOR_APELIDO]"), Estilo(9)));
    remessa.detail.Add(Element::Text(105, 0, 25, 5, QStringLiteral("[QT_TITULOS]"), Estilo(9))
                           .Align(HAlign::Right));
    remessa.detail.Add(Element::Text(130, 0, 30, 5, QStringLiteral("[TOTAL]"), Estilo(9))
                           .Format(kValor)
                           .Align(HAlign::Right));
    remessa.detail.Add(Element::Text(162, 0, 28, 5, QStringLiteral("[ID_BANCO]"), Estilo(9)));
    // The band is moved into the definition, so it must be complete here; elements added to the
    // local afterwards would not reach the report.
    r.masters.push_back(std::move(remessa));

    // The titles are a second master band beside the remittance, not a detail linked to it by a
    // key. That is enough because Carregar loads exactly one remittance row and just its own
    // titles.
    DataBand titulos;
    titulos.dataset = QStringLiteral("DBBoletoRemessaTitulos");
    // Carregar accepts a remittance without titles, so the band is asked for even when its dataset
    // has no rows.
    titulos.printIfEmpty = true;
    titulos.repeatHeader = true;
    titulos.header.height = 13;
    titulos.header.Add(Element::Text(0, 1, 190, 6, QString::fromUtf8("TÍTULOS"), Estilo(10, true)));
    titulos.header.Add(
        Element::Text(0, 7, 30, 5, QStringLiteral("Identificador"), Estilo(9, true)));
    titulos.header.Add(
        Element::Text(30, 7, 40, 5, QStringLiteral("Valor Documento R$"), Estilo(9, true))
            .Align(HAlign::Right));
    titulos.header.Add(
        Element::Text(75, 7, 35, 5, QStringLiteral("Data de Vencimento"), Estilo(9, true)));
    titulos.header.Add(
        Element::Text(112, 7, 78, 5, QString::fromUtf8("Cliente/Razão Social"), Estilo(9, true)));
    titulos.header.Add(Element::Line(0, 12.5, 190, 12.5, 0.2));
    titulos.detail.height = 5;
    titulos.detail.Add(Element::Text(0, 0, 30, 5, QStringLiteral("[ID_TITULO]"), Estilo(9)));
    titulos.detail.Add(Element::Text(30, 0, 40, 5, QStringLiteral("[VALOR]"), Estilo(9))
                           .Format(kValor)
                           .Align(HAlign::Right));
    titulos.detail.Add(Element::Text(75, 0, 35, 5, QStringLiteral("[DT_VENCIMENTO]"), Estilo(9))
                           .Format(QStringLiteral("dd/mm/yyyy")));
    titulos.detail.Add(
        Element::Text(112, 0, 78, 5, QStringLiteral("[CLI_RAZAOSOCIAL]"), Estilo(9)));
    r.masters.push_back(std::move(titulos));

    r.pageFooter.height = 6;
    r.pageFooter.Add(Element::Line(0, 0, 190, 0, 0.2));
    r.pageFooter.Add(Element::Text(
        0, 1, 100, 5, QString::fromUtf8("Página [Page#] de [TotalPages#]"), Estilo(7)));
    // This is a report variable set in Carregar, not a dataset column.
    r.pageFooter.Add(Element::Text(100, 1, 90, 5, QStringLiteral("[NomeArquivo]"), Estilo(7))
                         .Align(HAlign::Right));
    return r;
}

// Turns the query's answer into one company row, one remittance row and one row per title, in the
// order the query gave them. It does no checking: an unknown remittance has to be refused before,
// as CriarRelatorio does.
framework::TRelatorioPtr TdmRelatorioRemessa::Carregar(const TDadosRelatorioRemessa& d) const {
    auto empresa = std::make_shared<ReportDataset>(
        QStringLiteral("DBEmpresa"),
        QStringList{"EMP_RAZAOSOCIAL", "EMP_ENDERECO", "EMP_NUMERO", "EMP_COMPLEMENTO"});
    empresa->AppendRow({d.Empresa, d.Endereco, d.Numero, d.Complemento});
    auto remessa =
        std::make_shared<ReportDataset>(QStringLiteral("DBBoletoRemessa"),
                                        QStringList{"ID_BOLETO_REMESSA", "DATA", "OPERADOR_APELIDO",
                                                    "ID_BANCO", "QT_TITULOS", "TOTAL"});
    // Values go by position and must follow the column list above, where the bank comes fourth
    // although it is printed last. The quantity is counted from the list, so three titles give 3
    // and none gives 0, while the total is taken as the query delivered it.
    remessa->AppendRow({d.Codigo, d.Data, d.Operador, d.Banco, int(d.Titulos.size()),
                        QVariant::fromValue(d.Total)});
    auto titulos = std::make_shared<ReportDataset>(
        QStringLiteral("DBBoletoRemessaTitulos"),
        QStringList{"ID_TITULO", "DT_VENCIMENTO", "VALOR", "CLI_RAZAOSOCIAL"});
    for (const TTituloRelatorioRemessa& t : d.Titulos) {
        // A title without a valid due date gets an empty variant, so the dataset holds no value
        // instead of an invalid date.
        titulos->AppendRow({t.Codigo, t.Vencimento.isValid() ? QVariant(t.Vencimento) : QVariant(),
                            QVariant::fromValue(t.Valor), t.Cliente});
    }
    auto relatorio = std::make_shared<framework::TRelatorio>();
    relatorio->Definicao = Relatorio();
    relatorio->Dados.Add(empresa).Add(remessa).Add(titulos);
    relatorio->Dados.variables.insert(QStringLiteral("NomeArquivo"),
                                      QString::fromUtf8("Conferência da remessa"));
    return relatorio;
}

// The tab starts with the query on the program's connection, so it works without DefinirConsulta;
// the code starts at 0, which CriarRelatorio refuses.
TfrmPreviaRemessa::TfrmPreviaRemessa(QWidget* parent)
    : framework::TfrmBasicaRelatorioAba(parent),
      FConsulta(std::make_unique<TConsultaRelatorioRemessaFireDAC>()) {
    setObjectName(QStringLiteral("frmPreviaRemessa"));
    setWindowTitle(QString::fromUtf8("Conferência da remessa"));
}

// Takes ownership and destroys the former query. The new one must not be null, since
// CriarRelatorio calls it without a test.
void TfrmPreviaRemessa::DefinirConsulta(std::unique_ptr<IConsultaRelatorioRemessa> Consulta) {
    FConsulta = std::move(Consulta);
}

// Zero and negative codes are refused before the query runs. An answer whose Codigo is 0 means the
// remittance was not found, and raises a different message so the user can tell the two cases
// apart.
framework::TRelatorioPtr TfrmPreviaRemessa::CriarRelatorio() {
    if (FCodigo <= 0) {
        throw framework::EArgumentException(kMsgSelecioneRemessaVisualizar);
    }
    const TDadosRelatorioRemessa dados = FConsulta->Consultar(FCodigo);
    if (dados.Codigo == 0) {
        throw framework::EInvalidOpException(kMsgRemessaNaoEncontradaVisualizar);
    }
    return FRelatorio.Carregar(dados);
}

// The tab's constructor takes no code, so the code is given to the new tab through the callback;
// it is captured by value and does not depend on this call's parameter staying alive.
TfrmPreviaRemessa* TfrmPreviaRemessa::Exibir(qint64 Codigo) {
    return AbrirPeloMenu<TfrmPreviaRemessa>(
        framework::JanelaPrincipal(), framework::UsuarioSessao(), QStringLiteral("btnFinReceber"),
        [Codigo](TfrmPreviaRemessa& aba) { aba.DefinirCodigo(Codigo); });
}

}  // namespace banking
