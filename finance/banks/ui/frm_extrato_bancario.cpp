/*
 * Builds the bank statement report and the form that asks for it. The form turns the chosen
 * account and period into a filter, has the query object fill a data structure, and hands that
 * with a title to the report class, which pairs a fixed layout with two in-memory datasets. Layout
 * and data meet only through text: dataset, field and variable names in the bracketed expressions
 * must match those used when the data is loaded. A query must be set before a report is created,
 * and the constructor sets a default one.
 */
#include "finance/banks/ui/frm_extrato_bancario.h"

#include "finance/banks/ui/frm_bancos.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/db/write_transaction.h"
#include "platform/ui/editor_data.h"
#include "registrations/registries/ui/editores_registro.h"

#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>

namespace finance {

using platform::report::Band;
using platform::report::Element;
using platform::report::HAlign;
using platform::report::TextStyle;

namespace {

// Rows are appended by position, so this order must match the value list in Carregar.
const QStringList kCamposEmpresa{"EMP_RAZAOSOCIAL", "EMP_ENDERECO", "EMP_NUMERO",
                                 "EMP_COMPLEMENTO"};
// Also positional. The order differs from that of the printed columns, which find their fields by
// name.
const QStringList kCamposItens{"DOCUMENTO", "DT_VENCIMENTO", "HISTORICO", "ID_OPERACAO",
                               "SITUACAO",  "TP_OPERACAO",   "VALOR",     "VL_SALDO"};

// In Qt date formats MM is the month, while mm would mean minutes. 5 March 2024 gives
// "05/03/2024", and an invalid date gives an empty string.
QString DataTexto(const QDate& d) {
    return d.toString(QStringLiteral("dd/MM/yyyy"));
}

}  // namespace

platform::report::ReportDefinition TdmRelatorioExtratoBancario::Relatorio() {
    platform::report::ReportDefinition r;
    r.name = QString::fromUtf8("Extrato Bancário");
    TextStyle negrito;
    negrito.bold = true;
    negrito.pointSize = 11;
    TextStyle normal;
    normal.pointSize = 8;
    // Copied after the size is set, so headings are bold at size 8.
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

    platform::report::DataBand itens;
    itens.dataset = QStringLiteral("DBBancoContaMov");
    itens.repeatHeader = true;
    // Height 11 holds the band title (0 to 5) and the column headings (6 to 11).
    itens.header.height = 11;
    itens.header.Add(
        Element::Text(0, 0, 190, 5, QString::fromUtf8("Banco - Movimentação "), negrito));
    struct Coluna {
        double x, w;
        const char* titulo;
        const char* campo;
        HAlign alinhamento;
        const char* formato;
    };
    // Each x is the previous x plus its width plus a gap of 1, or 2 before the HISTORICO column: 0
    // + 18 + 1 = 19, 91 + 22 + 2 = 115. The last column ends at 176 + 14 = 190, the width of the
    // ruled lines, so widening one column means shifting those after it.
    const Coluna colunas[] = {
        {0, 18, "Vencimento", "DT_VENCIMENTO", HAlign::Left, "dd/mm/yyyy"},
        {19, 8, "Tipo", "TP_OPERACAO", HAlign::Left, ""},
        {28, 14, "Operação", "ID_OPERACAO", HAlign::Left, ""},
        {43, 24, "Documento", "DOCUMENTO", HAlign::Left, ""},
        {68, 22, "Valor R$", "VALOR", HAlign::Right, ",0.00"},
        {91, 22, "Saldo R$", "VL_SALDO", HAlign::Right, ",0.00"},
        {115, 60, "Histórico", "HISTORICO", HAlign::Left, ""},
        {176, 14, "Concilado", "SITUACAO", HAlign::Left, ""},
    };
    itens.detail.height = 5;
    // Heading and cell take position, width and alignment from the same entry, which keeps them
    // lined up.
    for (const Coluna& c : colunas) {
        itens.header.Add(Element::Text(c.x, 6, c.w, 5, QString::fromUtf8(c.titulo), cabecalho)
                             .Align(c.alinhamento));
        // Gives "[VALOR]" for the field VALOR, with no dataset prefix; the band's own dataset is
        // named above.
        Element e = Element::Text(c.x, 0, c.w, 5,
                                  QStringLiteral("[%1]").arg(QLatin1String(c.campo)), normal);
        e.Align(c.alinhamento);
        // An empty format string marks a column whose element gets no format call.
        if (*c.formato)
            e.Format(QString::fromLatin1(c.formato));
        itens.detail.Add(e);
    }
    r.masters.push_back(std::move(itens));

    r.pageFooter.height = 6;
    r.pageFooter.Add(Element::Line(0, 0, 190, 0, 0.2));
    r.pageFooter.Add(Element::Text(0, 1, 90, 5, QStringLiteral("[NomeArquivo]"), normal));
    r.pageFooter.Add(
        Element::Text(100, 1, 90, 5, QString::fromUtf8("Página [Page#] de [TotalPages#]"), normal)
            .Align(HAlign::Right));
    return r;
}

// Creates both datasets under the names the layout refers to, then attaches them and the two
// variables to a new report. A statement without movements still has its company row, with the
// item dataset left empty.
framework::TRelatorioPtr TdmRelatorioExtratoBancario::Carregar(const TDadosExtratoBancario& d,
                                                               const QString& Titulo) {
    auto empresa = std::make_shared<platform::report::ReportDataset>(QStringLiteral("DBEmpresa"),
                                                                     kCamposEmpresa);
    empresa->AppendRow({d.RazaoSocial, d.Endereco, d.Numero, d.Complemento});
    auto itens = std::make_shared<platform::report::ReportDataset>(
        QStringLiteral("DBBancoContaMov"), kCamposItens);
    // The values follow the order of kCamposItens; a swap here would print under the wrong heading
    // without a compile error.
    for (const TItemExtratoBancario& i : d.Itens)
        itens->AppendRow({i.Documento, i.Vencimento, i.Historico, i.Operacao, i.Situacao,
                          i.TipoOperacao, i.Valor, i.Saldo});
    auto relatorio = std::make_shared<framework::TRelatorio>();
    relatorio->Definicao = Relatorio();
    relatorio->Dados.Add(empresa);
    relatorio->Dados.Add(itens);
    relatorio->Dados.variables.insert(QStringLiteral("Titulo"), Titulo);
    relatorio->Dados.variables.insert(QStringLiteral("NomeArquivo"),
                                      QStringLiteral("RelBancoContaMov"));
    return relatorio;
}

TfrmBancoContaMovImpressao::TfrmBancoContaMovImpressao(QWidget* parent)
    : framework::TfrmBasicaRelatorioAba(parent) {
    setObjectName(QStringLiteral("frmBancoContaMovImpressao"));
    setWindowTitle(QString::fromUtf8("Extrato Bancário"));
    auto* campos = new QFormLayout(CamposFiltros);
    edDataIni = new platform::ui::TEditorData(CamposFiltros);
    edDataIni->setObjectName(QStringLiteral("edDataIni"));
    edDataFim = new platform::ui::TEditorData(CamposFiltros);
    edDataFim->setObjectName(QStringLiteral("edDataFim"));
    cbConta = new registrations::TLookupCodigo(CamposFiltros);
    cbConta->setObjectName(QStringLiteral("cbConta"));
    cbConta->setMinimumWidth(180);
    campos->addRow(QStringLiteral("Data inicial"), edDataIni);
    campos->addRow(QStringLiteral("Data final"), edDataFim);
    campos->addRow(QStringLiteral("Conta"), cbConta);
    // Read once, so both limits come from the same day. On 10 February 2024 the period becomes
    // 01/02/2024 to 29/02/2024.
    const QDate hoje = QDate::currentDate();
    edDataIni->DefinirData(QDate(hoje.year(), hoje.month(), 1));
    edDataFim->DefinirData(QDate(hoje.year(), hoje.month(), hoje.daysInMonth()));
    // Comes after the widgets are created because it fills cbConta straight away.
    DefinirConsulta(
        std::make_shared<TConsultaExtratoBancarioFireDAC>(framework::kDefinicaoConexao));
}

// Replaces the query and rebuilds the account list from it, dropping any earlier choice. The
// pointer must not be null, since it is used at once.
void TfrmBancoContaMovImpressao::DefinirConsulta(std::shared_ptr<IConsultaExtratoBancario> c) {
    FConsulta = std::move(c);
    cbConta->clear();
    // The blank entry comes first, so the list can stand at no account.
    cbConta->addItem(QString(), QVariant());
    try {
        for (const TContaExtratoBancario& conta : FConsulta->ListarContas())
            cbConta->addItem(conta.Descricao, conta.Codigo);
    } catch (const std::exception& e) {
        // If the accounts can't be listed, the error text goes to the form's status label and
        // construction still completes, with just the blank entry when the listing call itself
        // fails.
        lbEstado->setText(platform::db::ErrorText(e));
    }
}

// Reads the fields anew on each call, so the report follows the current filter. An exception from
// the query is not caught here and reaches the caller.
framework::TRelatorioPtr TfrmBancoContaMovImpressao::CriarRelatorio() {
    // Filled by position: account, start, end. Both dates have the same type, so swapping them
    // would still compile.
    TFiltroExtratoBancario filtro{cbConta->CodigoInteiro(), edDataIni->Data(), edDataFim->Data()};
    TDadosExtratoBancario dados;
    ConsultarExtratoBancario(*FConsulta, filtro, dados);
    // The dates come from the filter used for the query, so title and rows describe the same
    // period. Passing all three values in one arg call keeps a "%2" inside an account name from
    // being replaced.
    const QString titulo =
        QStringLiteral("Conta: %1. Período de %2 a %3.")
            .arg(cbConta->currentText(), DataTexto(filtro.Inicio), DataTexto(filtro.Fim));
    return FRelatorio.Carregar(dados, titulo);
}

}  // namespace finance
