/*
 * Builds the report of returned sales items from the filter tab to the data the report engine
 * prints. The tab turns its dates and lookups into a filter, the validation function checks the
 * period and runs the query, and the model copies the result into two named datasets and a few
 * text variables beside the layout. Layout and data meet only by name: a dataset, column or
 * variable renamed on one side must be renamed on the other. Bad dates and empty results travel as
 * exceptions, so no report object is made for them.
 */
#include "sales/consignments/ui/frm_rel_produto_devolucoes.h"

#include "framework/messages/core/tipos_mensagem.h"
#include "platform/report/display_format.h"
#include "platform/ui/editor_data.h"

#include <QComboBox>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace sales {

using platform::base::Currency;
using platform::report::Element;
using platform::report::HAlign;
using platform::report::TextStyle;

namespace {

// The order must match the values appended to the company row in Carregar, and the names are the
// ones the title texts refer to.
const QStringList kCamposEmpresa{"EMP_RAZAOSOCIAL", "EMP_ENDERECO", "EMP_NUMERO",
                                 "EMP_COMPLEMENTO"};
// Thirteen columns in the same order as the values appended for each item in Carregar. The two
// calc_ columns have no source field of their own; they are joined there from the columns before
// them.
const QStringList kCamposItens{
    "TIPO",         "DATA_EMISSAO", "CFOP",          "PRODUTO",   "PRODUTO_DESCRICAO",
    "QUANTIDADE",   "VALOR_COMPRA", "VL_TOTAL_ITEM", "DOCUMENTO", "CLIENTE",
    "CLIENTE_NOME", "calc_CLIENTE", "calc_DOCUMENTO"};

// Gives -1, the value for "no filter", when the blank first row or no row at all is current, since
// neither carries data.
int Valor(const QComboBox* c) {
    const QVariant v = c->currentData();
    return v.isNull() || !v.isValid() ? -1 : v.toInt();
}

}  // namespace

// The dates are checked before the query, so a bad period never reaches the database. An error
// thrown by the query itself passes through unchanged.
TDadosRelacaoDevolucoes ValidarPeriodoDevolucoes(IConsultaRelacaoDevolucoes& Consulta,
                                                 const TFiltroRelacaoDevolucoes& Filtro) {
    if (!Filtro.Inicio.isValid() || !Filtro.Fim.isValid())
        throw framework::EArgumentException(kMsgInformeDatasDevolucoes);
    // Only the dates are compared, not the times, so a period that starts and ends on the same day
    // is accepted.
    if (Filtro.Inicio.date() > Filtro.Fim.date())
        throw framework::EArgumentException(kMsgOrdemDatasDevolucoes);
    TDadosRelacaoDevolucoes d;
    Consulta.Consultar(Filtro, d);
    // An empty result is an error here, so callers can count on at least one item.
    if (d.Itens.isEmpty())
        throw framework::ERelatorio(kMsgSemDevolucoes);
    return d;
}

// Each name is trimmed before it is cut: " VENDEDOR COMPRIDO " becomes "VENDEDOR C", ten
// characters counted from the V. A name that is empty or only spaces adds nothing, not even its
// label.
QString TituloRelacaoDevolucoes(const QString& Inicio, const QString& Fim, const QString& Produto,
                                const QString& Cliente, const QString& Vendedor) {
    QString t = QString::fromUtf8("Entre %1 até %2").arg(Inicio, Fim);
    // Both values go into a single arg call, so a "%1" inside a customer or product name is
    // printed as it is and not replaced.
    const auto parte = [&](const char* rotulo, const QString& texto, int limite) {
        if (!texto.trimmed().isEmpty())
            t += QStringLiteral(", %1=\"%2\"")
                     .arg(QLatin1String(rotulo), texto.trimmed().left(limite));
    };
    parte("Produto", Produto, 20);
    parte("Cliente", Cliente, 30);
    parte("Vendedor", Vendedor, 10);
    return t;
}

// Positions and sizes share one unit, the page's, and every x is relative to the margin. Texts in
// brackets are filled in when the report is prepared, from the datasets and variables that
// Carregar supplies; date, time and page numbers are not among those.
platform::report::ReportDefinition TdmModeloRelacaoDevolucoes::Relatorio() {
    platform::report::ReportDefinition r;
    r.name = QStringLiteral("rpDevolucoes");
    r.page.width = 297;
    r.page.height = 210;
    r.page.marginLeft = r.page.marginRight = r.page.marginTop = r.page.marginBottom = 10;
    // Usable width: 297 less the two margins of 10. Right-aligned boxes and full-width lines are
    // measured from it.
    const double w = 277;
    TextStyle normal;
    normal.pointSize = 8;
    TextStyle negrito = normal;
    negrito.bold = true;
    TextStyle titulo = negrito;
    titulo.pointSize = 11;
    r.title.height = 28;
    r.title.Add(Element::Text(0, 0, 200, 6, QStringLiteral("[DBEmpresa.EMP_RAZAOSOCIAL]"), titulo));
    r.title.Add(Element::Text(
        0, 6, 200, 5,
        QStringLiteral(
            "[DBEmpresa.EMP_ENDERECO] [DBEmpresa.EMP_NUMERO] [DBEmpresa.EMP_COMPLEMENTO]"),
        normal));
    r.title.Add(Element::Text(w - 40, 0, 40, 5, QStringLiteral("[Date]"), normal)
                    .Format(QStringLiteral("dd/mm/yy"))
                    .Align(HAlign::Right));
    r.title.Add(Element::Text(w - 40, 5, 40, 5, QStringLiteral("[Time]"), normal)
                    .Format(QStringLiteral("hh:mm"))
                    .Align(HAlign::Right));
    r.title.Add(Element::Text(
        0, 13, w, 6, QString::fromUtf8("RELATÓRIO ANALITICO DE DEVOLUÇÃO DE VENDAS POR PERIODO"),
        negrito));
    r.title.Add(Element::Text(0, 19, w, 5, QStringLiteral("[Titulo]"), normal));
    r.title.Add(Element::Line(0, 26, w, 26, 0.4));

    platform::report::DataBand linhas;
    // Must equal the name given to the item dataset in Carregar, or the band has no rows to print.
    linhas.dataset = QStringLiteral("DBDevolucoes");
    linhas.repeatHeader = true;
    linhas.header.height = 6;
    linhas.detail.height = 4.5;
    struct Coluna {
        double x, w;
        const char* titulo;
        const char* campo;
        HAlign alinhamento;
        const char* formato;
    };
    // The columns touch: each x is the previous x plus its width (0+16=16, 16+70=86) and the last
    // one ends at 255+22=277, the usable width. Widening one means moving those after it and
    // taking the space from another.
    const Coluna colunas[] = {
        {0, 16, "Código", "[PRODUTO]", HAlign::Left, ""},
        {16, 70, "Descrição do Produto", "[PRODUTO_DESCRICAO]", HAlign::Left, ""},
        {86, 26, "Documento", "[calc_DOCUMENTO]", HAlign::Left, ""},
        {112, 12, "CFOP", "[CFOP]", HAlign::Left, ""},
        {124, 70, "Cliente", "[calc_CLIENTE]", HAlign::Left, ""},
        {194, 20, "Data", "[DATA_EMISSAO]", HAlign::Left, "dd/mm/yyyy"},
        {214, 20, "Quantidade", "[QUANTIDADE]", HAlign::Right, "#,0.00"},
        {234, 21, "VL Unitário", "[VALOR_COMPRA]", HAlign::Right, "#,0.00"},
        {255, 22, "VL Total", "[VL_TOTAL_ITEM]", HAlign::Right, "#,0.00"},
    };
    for (const Coluna& c : colunas) {
        // Heading and value share x, width and alignment, so a numeric heading sits over its
        // right-aligned figures.
        linhas.header.Add(Element::Text(c.x, 0, c.w, 5, QString::fromUtf8(c.titulo), negrito)
                              .Align(c.alinhamento));
        Element e = Element::Text(c.x, 0, c.w, 4.5, QString::fromUtf8(c.campo), normal);
        e.Align(c.alinhamento);
        // An empty format marks a text column, which is printed as it comes.
        if (*c.formato)
            e.Format(QString::fromLatin1(c.formato));
        linhas.detail.Add(e);
    }
    // The band is moved into the report, so anything added to it must come before this line.
    r.masters.push_back(std::move(linhas));
    r.summary.height = 8;
    r.summary.Add(Element::Line(0, 0.5, w, 0.5, 0.3));
    // Both sums arrive as text already formatted in Carregar, so these elements set no format of
    // their own.
    r.summary.Add(Element::Text(234, 1.5, 21, 5, QStringLiteral("[SomaQuantidade]"), negrito)
                      .Align(HAlign::Right));
    r.summary.Add(Element::Text(255, 1.5, 22, 5, QStringLiteral("[SomaTotal]"), negrito)
                      .Align(HAlign::Right));
    r.pageFooter.height = 7;
    r.pageFooter.Add(Element::Line(0, 0, w, 0, 0.2));
    r.pageFooter.Add(Element::Text(0, 1, 120, 5, QStringLiteral("[NomeArquivo]"), normal));
    r.pageFooter.Add(Element::Text(w - 90, 1, 90, 5,
                                   QString::fromUtf8("Página [Page#] de [TotalPages#]"), normal)
                         .Align(HAlign::Right));
    return r;
}

// Makes a new report on every call, with its own definition and datasets, so one result does not
// change another. The company becomes a single row and each item one row, while the two sums are
// gathered in the same pass over the items.
framework::TRelatorioPtr TdmModeloRelacaoDevolucoes::Carregar(const TDadosRelacaoDevolucoes& d,
                                                              const QString& Titulo) {
    auto empresa = std::make_shared<platform::report::ReportDataset>(QStringLiteral("DBEmpresa"),
                                                                     kCamposEmpresa);
    empresa->AppendRow({d.RazaoSocial, d.Endereco, d.Numero, d.Complemento});
    auto itens = std::make_shared<platform::report::ReportDataset>(QStringLiteral("DBDevolucoes"),
                                                                   kCamposItens);
    Currency quantidade, total;
    for (const TItemRelacaoDevolucoes& i : d.Itens) {
        // An item without a valid date gets a null value in its place. The customer text joins
        // code and name, "5-MARIA..."; with a null code only the dash and the name remain. The
        // document text joins type and number, as in "NF-e 1".
        itens->AppendRow({i.Tipo, i.Emissao.isValid() ? QVariant(i.Emissao.date()) : QVariant(),
                          i.CFOP, i.Produto, i.ProdutoDescricao, QVariant::fromValue(i.Quantidade),
                          QVariant::fromValue(i.ValorCompra), QVariant::fromValue(i.Total),
                          i.Documento, i.Cliente, i.ClienteNome,
                          QStringLiteral("%1-%2").arg(
                              i.Cliente.isNull() ? QString() : i.Cliente.toString(), i.ClienteNome),
                          QStringLiteral("%1 %2").arg(i.Tipo).arg(i.Documento)});
        quantidade += i.Quantidade;
        // Two items of 2 at 12,50 add 25 each and print 50,00, with a quantity sum of 4,00.
        total += i.Quantidade * i.ValorCompra;
    }
    // Separators are fixed as Brazilian here, so the sums do not depend on the machine's regional
    // settings.
    const platform::base::TFormatSettings fs = platform::base::TFormatSettings::Brazilian();
    auto relatorio = std::make_shared<framework::TRelatorio>();
    relatorio->Definicao = Relatorio();
    relatorio->Dados.Add(empresa);
    relatorio->Dados.Add(itens);
    // These keys are the bracketed names used in the layout's title, summary and footer.
    relatorio->Dados.variables.insert(QStringLiteral("Titulo"), Titulo);
    relatorio->Dados.variables.insert(QStringLiteral("NomeArquivo"),
                                      QStringLiteral("RelacaoDevolucoesVenda"));
    relatorio->Dados.variables.insert(
        QStringLiteral("SomaQuantidade"),
        platform::report::FormatFloat(QStringLiteral("#,0.00"), quantidade, fs));
    relatorio->Dados.variables.insert(
        QStringLiteral("SomaTotal"),
        platform::report::FormatFloat(QStringLiteral("#,0.00"), total, fs));
    return relatorio;
}

// The lookups are read from the database once, while the tab is built, so a customer, product or
// seller registered later appears only in a newly opened tab.
TfrmRelProdutoDevolucoes::TfrmRelProdutoDevolucoes(QWidget* parent, const QString& Definicao)
    : framework::TfrmBasicaRelatorioAba(parent) {
    setObjectName(QStringLiteral("frmRelProdutoDevolucoes"));
    setWindowTitle(QString::fromUtf8("Devoluções de Venda"));
    FConsulta = std::make_shared<TConsultaRelacaoDevolucoesFireDAC>(Definicao);
    auto* l = qobject_cast<QVBoxLayout*>(CamposFiltros->layout());
    // Uses the vertical layout the base form already gave the filter area, and makes one only when
    // there is none.
    if (!l)
        l = new QVBoxLayout(CamposFiltros);
    // Read once, so both default dates come from the same month even if midnight passes during
    // construction.
    const QDate hoje = QDate::currentDate();
    const auto data = [&](const char* rotulo, const char* nome, const QDate& valor) {
        l->addWidget(new QLabel(QString::fromUtf8(rotulo), CamposFiltros));
        auto* e = new platform::ui::TEditorData(valor, CamposFiltros);
        e->setObjectName(QLatin1String(nome));
        e->setCalendarPopup(true);
        e->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        l->addWidget(e);
        return e;
    };
    // In February 2026 the defaults would be 01/02/2026 to 28/02/2026.
    edDataInicial = data("Data inicial", "edDataInicial", QDate(hoje.year(), hoje.month(), 1));
    edDataFinal =
        data("Data final", "edDataFinal", QDate(hoje.year(), hoje.month(), hoje.daysInMonth()));
    const auto lookup = [&](const char* rotulo, const char* nome, int tipo) {
        l->addWidget(new QLabel(QString::fromUtf8(rotulo), CamposFiltros));
        auto* c = new QComboBox(CamposFiltros);
        c->setObjectName(QLatin1String(nome));
        // Row 0 is blank and carries no data. Valor, the Esc handling and the title all rely on it
        // being first to mean "no filter".
        c->addItem(QString(), QVariant());
        for (const TOpcaoFiltroRelatorio& o : ListarOpcoesFiltroRelatorio(Definicao, tipo))
            c->addItem(o.Descricao, o.Codigo);
        // Without this the combo's key presses would not pass through eventFilter below, and Esc
        // would not clear it.
        c->installEventFilter(this);
        l->addWidget(c);
        return c;
    };
    cbCliente = lookup("Cliente", "cbCliente", 4);
    cbProduto = lookup("Produto", "cbProduto", 5);
    cbVendedor = lookup("Vendedor", "cbVendedor", 6);
}

// Esc on a watched combo goes back to the blank row and the key is consumed, so it does not go on
// to the combo's own handling. Everything else is left to the base form.
bool TfrmRelProdutoDevolucoes::eventFilter(QObject* objeto, QEvent* evento) {
    auto* combo = qobject_cast<QComboBox*>(objeto);
    if (combo && evento->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(evento)->key() == Qt::Key_Escape) {
        combo->setCurrentIndex(0);
        return true;
    }
    return framework::TfrmBasicaRelatorioAba::eventFilter(objeto, evento);
}

// An invalid date leaves its field unset, which the validation then reports as missing. Both
// limits are the start of their day, so taking in the whole final day is left to the query.
TFiltroRelacaoDevolucoes TfrmRelProdutoDevolucoes::Filtro() const {
    TFiltroRelacaoDevolucoes f;
    if (edDataInicial->date().isValid())
        f.Inicio = edDataInicial->date().startOfDay();
    if (edDataFinal->date().isValid())
        f.Fim = edDataFinal->date().startOfDay();
    f.Cliente = Valor(cbCliente);
    f.Produto = Valor(cbProduto);
    f.Vendedor = Valor(cbVendedor);
    return f;
}

// Validation comes first and may throw, in which case nothing is loaded.
framework::TRelatorioPtr TfrmRelProdutoDevolucoes::CriarRelatorio() {
    const TDadosRelacaoDevolucoes dados = ValidarPeriodoDevolucoes(*FConsulta, Filtro());
    const auto texto = [](const QComboBox* c) {
        // Row 0 and "nothing selected" (-1) both give an empty text, which keeps that filter out
        // of the title.
        return c->currentIndex() > 0 ? c->currentText() : QString();
    };
    return FModelo.Carregar(
        dados, TituloRelacaoDevolucoes(edDataInicial->text(), edDataFinal->text(), texto(cbProduto),
                                       texto(cbCliente), texto(cbVendedor)));
}

}  // namespace sales
