/*
 * Builds the printed list of issued CT-e and the tab where its filters are chosen. The form
 * creates its filter controls, then fills the lists through one query object; when a report is
 * requested it turns the ticked filters into a filter record and a readable title, runs the other
 * query object and hands the result to the report model. The model joins a fixed page layout with
 * two in-memory datasets and some text variables, which meet through the names in square brackets.
 * A loading flag keeps the state list from triggering municipality queries while the form fills
 * it.
 */
#include "transport/cte/telas/ui/frm_relacao_emitidos_cte.h"

#include "framework/messages/core/mensagem_control.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "platform/db/write_transaction.h"
#include "platform/report/display_format.h"
#include "platform/ui/editor_data.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace transport {

namespace msg = mensagens_relatorio_cte;
using framework::TMensagemControl;
using platform::report::Element;
using platform::report::HAlign;
using platform::report::TextStyle;

namespace {

// The order is a contract with Carregar, which appends its company row by position.
const QStringList kCamposEmpresa{"EMP_RAZAOSOCIAL", "EMP_ENDERECO", "EMP_NUMERO",
                                 "EMP_COMPLEMENTO"};
// Column order for the rows Carregar appends by position; a field added or moved here needs the
// same change there. The names are also the ones the layout puts in brackets.
const QStringList kCamposDocumentos{"ID_CTE",      "ID_CTE_SERIE", "DT_HORA_EMISSAO", "VALOR_CTE",
                                    "CTE_CHAVE",   "PLACA",        "MOTORISTA",       "QTDE",
                                    "CIDADE_NOME", "NFE_CHAVE",    "SITUACAO_DESCR"};
// Shared by the detail cells and the totals, so both show two decimals and grouped thousands.
const QString kFormatoValor = QStringLiteral("#,0.00");

// The heading is held as UTF-8 bytes and decoded with fromUtf8 when the header is built; Latin-1
// decoding would garble the accents.
struct TColuna {
    double largura;  // mm
    const char* titulo;
};

// The columns of the 277 mm between the margins.
const TColuna kColunas[] = {
    {27, "Emissão"}, {26, "Nº CT-e/Série"}, {74, "Chave CT-e"},  {44, "Município Início Prestação"},
    {18, "Placa"},   {48, "Motorista"},     {18, "Quant. Ton."}, {22, "Valor do CT-e"}};

// Left edge of a column, as the sum of the widths before it: Inicio(2) is 27 + 26 = 53 mm.
// Changing one width therefore shifts the columns to its right, in header and detail alike.
double Inicio(int coluna) {
    double x = 0;
    for (int i = 0; i < coluna; ++i)
        x += kColunas[i].largura;
    return x;
}

// A zero or negative date becomes a null value, so a missing issue date isn't converted into a
// real calendar day near the TDateTime epoch.
QVariant Data(TDateTime d) {
    return d > 0 ? QVariant(platform::base::TDateTimeToDateTime(d)) : QVariant();
}

}  // namespace

// Describes the layout alone and reads no data. Each bracketed name must match a dataset field or
// variable supplied by Carregar, or be one of the engine's own, such as Date or Page#.
platform::report::ReportDefinition TdmRelatorioEmitidosCTe::Relatorio() {
    platform::report::ReportDefinition r;
    r.name = QStringLiteral("RelacaoEmitidosCTe");
    r.page.width = 297;
    r.page.height = 210;
    r.page.marginLeft = r.page.marginRight = r.page.marginTop = r.page.marginBottom = 10;
    // Usable width: 297 less two margins of 10. The widths in kColunas add up to the same 277, so
    // the rules drawn across the page end where the last column does.
    const double largura = 277;
    TextStyle normal;
    normal.family = QStringLiteral("Arial");
    normal.pointSize = 7;
    TextStyle negrito = normal;
    negrito.bold = true;
    TextStyle empresa = negrito;
    empresa.pointSize = 10;
    TextStyle titulo = negrito;
    titulo.pointSize = 12;

    r.title.height = 30;
    r.title.Add(
        Element::Text(0, 0, 220, 5, QStringLiteral("[DBEmpresa.EMP_RAZAOSOCIAL]"), empresa));
    r.title.Add(Element::Text(0, 5, 220, 4,
                              QStringLiteral("[DBEmpresa.EMP_ENDERECO] [DBEmpresa.EMP_NUMERO] "
                                             "[DBEmpresa.EMP_COMPLEMENTO]"),
                              normal));
    // Date and time take the 57 mm right of the 220 mm company block, which together fill the 277
    // mm.
    r.title.Add(Element::Text(220, 0, 57, 4, QStringLiteral("[Date]"), normal)
                    .Align(HAlign::Right)
                    .Format(QStringLiteral("dd/mm/yy")));
    r.title.Add(Element::Text(220, 4, 57, 4, QStringLiteral("[Time]"), normal)
                    .Align(HAlign::Right)
                    .Format(QStringLiteral("hh:nn")));
    r.title.Add(
        Element::Text(0, 11, largura, 6, QString::fromUtf8("RELAÇÃO DE CT-E EMITIDOS"), titulo)
            .Align(HAlign::Center));
    // The text is the list of filters joined by CriarRelatorio, so its length varies with the
    // boxes ticked.
    r.title.Add(Element::Text(0, 18, largura, 5, QStringLiteral("[Titulo]"), negrito).Stretch());
    // Read from the document rows rather than from a variable: the description travels with each
    // row as SITUACAO_DESCR.
    r.title.Add(Element::Text(0, 24, largura, 5,
                              QString::fromUtf8("Situação: [BDCteRelatorio.SITUACAO_DESCR]"),
                              negrito));

    platform::report::DataBand linhas;
    linhas.dataset = QStringLiteral("BDCteRelatorio");
    linhas.repeatHeader = true;
    linhas.header.height = 9;
    linhas.detail.height = 8;
    // The bound is the number of entries in kColunas and must follow it. Columns 6 and 7, tonnage
    // and value, are right-aligned like their cells below.
    for (int i = 0; i < 8; ++i) {
        const TColuna& c = kColunas[i];
        const HAlign a = i >= 6 ? HAlign::Right : HAlign::Left;
        linhas.header.Add(
            Element::Text(Inicio(i), 0, c.largura, 4, QString::fromUtf8(c.titulo), negrito)
                .Align(a));
    }
    // The NF-e key has no column of its own: it shares column 2 with the CT-e key, one 4 mm line
    // lower. That is why the header and the detail band are two lines high.
    linhas.header.Add(
        Element::Text(Inicio(2), 4, kColunas[2].largura, 4, QStringLiteral("Chave NF-e"), negrito));
    linhas.header.Add(Element::Line(0, 8.5, largura, 8.5, 0.3));
    // Places a cell under its heading by column index, with y 0 for the first line of the row and
    // 4 for the second. The text goes through Latin-1, which suits the plain ASCII field names
    // passed here.
    const auto celula = [&](int coluna, double y, const char* texto) {
        return Element::Text(Inicio(coluna), y, kColunas[coluna].largura, 4,
                             QString::fromLatin1(texto), normal);
    };
    linhas.detail.Add(celula(0, 0, "[DT_HORA_EMISSAO]").Format(QStringLiteral("dd/mm/yyyy hh:nn")));
    // The number with seven digits, then "/" and the series with three.
    linhas.detail.Add(Element::Text(Inicio(1), 0, 11, 4, QStringLiteral("[ID_CTE]"), normal)
                          .Align(HAlign::Right)
                          .Format(QStringLiteral("0000000")));
    // Starts where the 11 mm number box ends and takes the remaining 15 mm of the column. With the
    // number right-aligned, CT-e 123 of series 1 reads 0000123/001 without a gap.
    linhas.detail.Add(Element::Text(Inicio(1) + 11, 0, kColunas[1].largura - 11, 4,
                                    QStringLiteral("/[ID_CTE_SERIE]"), normal)
                          .Format(QStringLiteral("000")));
    linhas.detail.Add(celula(2, 0, "[CTE_CHAVE]"));
    linhas.detail.Add(celula(2, 4, "[NFE_CHAVE]"));
    linhas.detail.Add(celula(3, 0, "[CIDADE_NOME]"));
    linhas.detail.Add(celula(4, 0, "[PLACA]"));
    linhas.detail.Add(celula(5, 0, "[MOTORISTA]"));
    linhas.detail.Add(celula(6, 0, "[QTDE]").Align(HAlign::Right).Format(kFormatoValor));
    linhas.detail.Add(celula(7, 0, "[VALOR_CTE]").Align(HAlign::Right).Format(kFormatoValor));
    r.masters.push_back(std::move(linhas));

    r.summary.height = 12;
    r.summary.Add(Element::Line(0, 1, largura, 1, 0.3));
    // Both totals arrive as finished text from Carregar, so no number format is set here.
    r.summary.Add(Element::Text(0, 2, 200, 4,
                                QString::fromUtf8("Total Prestação: [TotalPrestacao]"), negrito));
    r.summary.Add(Element::Text(0, 7, 200, 4,
                                QString::fromUtf8("Total Toneladas: [TotalToneladas]"), negrito));

    r.pageFooter.height = 7;
    r.pageFooter.Add(Element::Text(0, 2, 150, 4, QStringLiteral("[NomeArquivo]"), normal));
    r.pageFooter.Add(
        Element::Text(150, 2, 127, 4, QString::fromUtf8("Página [Page#] de [TotalPages#]"), normal)
            .Align(HAlign::Right));
    return r;
}

// Pairs the layout with its data: one company row, one row per entry in Dados.Linhas, and the
// variables the layout names. An empty Linhas still yields a report, with no document rows.
framework::TRelatorioPtr TdmRelatorioEmitidosCTe::Carregar(const TDadosRelatorioCTe& Dados,
                                                           const QString& Titulo) {
    auto empresa = std::make_shared<platform::report::ReportDataset>(QStringLiteral("DBEmpresa"),
                                                                     kCamposEmpresa);
    empresa->AppendRow({Dados.Empresa, Dados.Endereco, Dados.Numero, Dados.Complemento});
    auto documentos = std::make_shared<platform::report::ReportDataset>(
        QStringLiteral("BDCteRelatorio"), kCamposDocumentos);
    // Values follow the order of kCamposDocumentos. A line without a quantity gets a null instead
    // of 0, which keeps "not informed" apart from a real zero.
    for (const TLinhaRelatorioCTe& l : Dados.Linhas)
        documentos->AppendRow({l.Codigo, l.Serie, Data(l.Emissao), QVariant::fromValue(l.Valor),
                               l.ChaveCTe, l.Placa, l.Motorista,
                               l.TemQuantidade ? QVariant(l.Quantidade) : QVariant(), l.Municipio,
                               l.ChaveNFe, l.SituacaoDescricao});
    // Computed from the source data, not by adding up printed rows, since a CT-e must count once
    // in the totals.
    const TTotaisRelatorioCTe totais = TotalizarRelatorioCTe(Dados);
    const auto br = platform::base::TFormatSettings::Brazilian();
    auto relatorio = std::make_shared<framework::TRelatorio>();
    relatorio->Definicao = Relatorio();
    relatorio->Dados.Add(empresa);
    relatorio->Dados.Add(documentos);
    // Plain values: a title with quotes prints as typed.
    relatorio->Dados.variables.insert(QStringLiteral("Titulo"), Titulo);
    relatorio->Dados.variables.insert(QStringLiteral("NomeArquivo"), msg::kTitulo);
    // Formatted here with Brazilian separators, so 1234.5 becomes 1.234,50 whatever the machine's
    // locale.
    relatorio->Dados.variables.insert(
        QStringLiteral("TotalPrestacao"),
        platform::report::FormatFloat(kFormatoValor, totais.Prestacao, br));
    relatorio->Dados.variables.insert(
        QStringLiteral("TotalToneladas"),
        platform::report::FormatFloat(kFormatoValor, totais.Toneladas, br));
    return relatorio;
}

TfrmRelacaoEmitidosCTe::TfrmRelacaoEmitidosCTe(QWidget* parent, const QString& Definicao)
    : TfrmRelacaoEmitidosCTe(parent, std::make_shared<TConsultaRelatorioCTeFireDAC>(Definicao),
                             std::make_shared<TConsultaOpcoesRelatorioCTeFireDAC>(Definicao)) {}

// Montar must run first, because CarregarOpcoes fills the combo boxes it creates. An error while
// reading the options leaves the constructor, so no form results.
TfrmRelacaoEmitidosCTe::TfrmRelacaoEmitidosCTe(QWidget* parent,
                                               std::shared_ptr<IConsultaRelatorioCTe> Consulta,
                                               std::shared_ptr<IConsultaOpcoesRelatorioCTe> Opcoes)
    : framework::TfrmBasicaRelatorioAba(parent),
      FConsulta(std::move(Consulta)),
      FOpcoes(std::move(Opcoes)) {
    setObjectName(QStringLiteral("frmRelacaoEmitidosCTe"));
    setWindowTitle(msg::kTitulo);
    Montar();
    CarregarOpcoes();
}

void TfrmRelacaoEmitidosCTe::Montar() {
    // Reuses the panel's vertical layout when there is one. Widgets are appended to it, so the
    // order of the calls below is the order on screen.
    auto* l = qobject_cast<QVBoxLayout*>(CamposFiltros->layout());
    if (!l)
        l = new QVBoxLayout(CamposFiltros);
    const auto marca = [&](const char* nome, const char* texto) {
        auto* c = new QCheckBox(QString::fromUtf8(texto), CamposFiltros);
        c->setObjectName(QLatin1String(nome));
        l->addWidget(c);
        return c;
    };
    const auto lista = [&](const char* nome, QCheckBox* marcaFiltro) {
        auto* c = new QComboBox(CamposFiltros);
        c->setObjectName(QLatin1String(nome));
        // Long names (cities, recipients) do not widen the panel.
        c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        c->setMinimumContentsLength(16);
        l->addWidget(c);
        // The combo boxes have no label of their own; the check box text gives assistive tools a
        // name for them.
        if (marcaFiltro)
            c->setAccessibleName(marcaFiltro->text());
        return c;
    };
    const QDate hoje = QDate::currentDate();
    chkPeriodo = marca("chkPeriodo", "Filtrar por período");
    chkPeriodo->setChecked(true);
    const auto data = [&](const char* nome, const QDate& valor) {
        auto* e = new platform::ui::TEditorData(valor, CamposFiltros);
        e->setObjectName(QLatin1String(nome));
        e->setCalendarPopup(true);
        e->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        l->addWidget(e);
        return e;
    };
    edInicio = data("edInicio", QDate(hoje.year(), hoje.month(), 1));
    auto* ate = new QLabel(QString::fromUtf8("até"), CamposFiltros);
    l->addWidget(ate);
    // The last day comes from daysInMonth, so the default period spans the whole current month,
    // leap-year February included.
    edFim = data("edFim", QDate(hoje.year(), hoje.month(), hoje.daysInMonth()));
    ate->setBuddy(edFim);
    chkMunicipio = marca("chkMunicipio", "Município de início");
    cbUF = lista("cbUF", chkMunicipio);
    cbMunicipio = lista("cbMunicipio", chkMunicipio);
    chkPlaca = marca("chkPlaca", "Placa");
    cbPlaca = lista("cbPlaca", chkPlaca);
    chkProduto = marca("chkProduto", "Produto predominante");
    cbProduto = lista("cbProduto", chkProduto);
    chkDestinatario = marca("chkDestinatario", "Destinatário");
    cbDestinatario = lista("cbDestinatario", chkDestinatario);
    chkCancelados = marca("chkCancelados", "Somente cancelados");
    // Connected before CarregarOpcoes fills the list, so that filling also fires this signal;
    // FCarregando makes UFAlterada ignore it.
    connect(cbUF, &QComboBox::currentIndexChanged, this, [this](int) { UFAlterada(); });
}

// Fills the lists and preselects the company's state and municipality. The options are fetched
// before the flag or any list is touched, so a failed query changes nothing.
void TfrmRelacaoEmitidosCTe::CarregarOpcoes() {
    const TOpcoesRelatorioCTe o = FOpcoes->ConsultarOpcoes();
    FCarregando = true;
    cbUF->clear();
    // Each list opens with a blank entry meaning no choice. CriarRelatorio refuses it when the
    // matching filter is ticked.
    cbUF->addItem(QString(), QString());
    for (const TUFRelatorioCTe& uf : o.UFs)
        cbUF->addItem(uf.Sigla, uf.Sigla);
    cbPlaca->clear();
    cbPlaca->addItem(QString());
    cbPlaca->addItems(o.Placas);
    cbProduto->clear();
    cbProduto->addItem(QString());
    cbProduto->addItems(o.Produtos);
    cbDestinatario->clear();
    cbDestinatario->addItem(QString(), 0);
    for (const TOpcaoIdentificadaRelatorioCTe& d : o.Destinatarios)
        cbDestinatario->addItem(d.Descricao, d.Codigo);
    if (!o.UFEmpresa.isEmpty()) {
        // findData gives -1 when the company's state isn't among the options; the blank entry then
        // stays selected.
        const int i = cbUF->findData(o.UFEmpresa);
        if (i >= 0)
            cbUF->setCurrentIndex(i);
    }
    // Called directly because the signal is muted. The flag is cleared before the error goes on,
    // otherwise UFAlterada would keep ignoring changes.
    try {
        RecarregarMunicipios();
    } catch (...) {
        FCarregando = false;
        throw;
    }
    // Has to follow the reload, which empties the list and would drop the selection. A code of 0
    // is skipped, as it would merely find the blank entry.
    if (o.MunicipioEmpresa > 0) {
        const int i = cbMunicipio->findData(o.MunicipioEmpresa);
        if (i >= 0)
            cbMunicipio->setCurrentIndex(i);
    }
    FCarregando = false;
}

// Rebuilds the list for the state now selected. The old entries go before the query runs, so if it
// throws, no municipality of the previous state remains to be picked.
void TfrmRelacaoEmitidosCTe::RecarregarMunicipios() {
    cbMunicipio->clear();
    cbMunicipio->addItem(QString(), 0);
    for (const TOpcaoIdentificadaRelatorioCTe& m :
         FOpcoes->ConsultarMunicipios(cbUF->currentData().toString()))
        cbMunicipio->addItem(m.Descricao, m.Codigo);
}

// Runs as a slot, and Qt doesn't support exceptions passing through signal delivery, so a query
// error is shown as a notice here. The emptied list yields code 0, which CriarRelatorio rejects if
// the municipality filter is ticked.
void TfrmRelacaoEmitidosCTe::UFAlterada() {
    if (FCarregando)
        return;
    try {
        RecarregarMunicipios();
    } catch (const std::exception& e) {
        cbMunicipio->clear();
        TMensagemControl::ShowAviso(msg::kTitulo, platform::db::ErrorText(e));
    }
}

// Turns the panel into filters and a title. An unticked box leaves its field at the default,
// whatever its list shows. A ticked box without a choice throws before any query is run.
framework::TRelatorioPtr TfrmRelacaoEmitidosCTe::CriarRelatorio() {
    TFiltrosRelatorioCTe f;
    f.Situacao = chkCancelados->isChecked() ? TSituacaoRelatorioCTe::scCancelados
                                            : TSituacaoRelatorioCTe::scEmitidos;
    QStringList descricoes;
    if (chkPeriodo->isChecked()) {
        f.FiltrarPeriodo = true;
        // An invalid date leaves that end of the period at its default. Both ends are passed as
        // midnight, so Fim marks the start of the last day.
        if (edInicio->date().isValid())
            f.Inicio = platform::base::DateTimeToTDateTime(edInicio->date(), QTime(0, 0));
        if (edFim->date().isValid())
            f.Fim = platform::base::DateTimeToTDateTime(edFim->date(), QTime(0, 0));
        descricoes << QString::fromUtf8("Período %1 a %2").arg(edInicio->text(), edFim->text());
    }
    if (chkMunicipio->isChecked()) {
        f.Municipio = cbMunicipio->currentData().toInt();
        // Code 0 comes from the blank entry and also from an empty list, where currentData is
        // invalid and converts to 0.
        if (f.Municipio < 1)
            throw framework::EArgumentException(msg::kMunicipio);
        descricoes << QString::fromUtf8("Município ") + cbMunicipio->currentText();
    }
    if (chkPlaca->isChecked()) {
        // Plates and products are matched by their text, having no code; trimming makes a text of
        // spaces count as no choice.
        f.Placa = cbPlaca->currentText().trimmed();
        if (f.Placa.isEmpty())
            throw framework::EArgumentException(msg::kPlaca);
        descricoes << QStringLiteral("Placa ") + f.Placa;
    }
    if (chkProduto->isChecked()) {
        f.ProdutoPredominante = cbProduto->currentText().trimmed();
        if (f.ProdutoPredominante.isEmpty())
            throw framework::EArgumentException(msg::kProduto);
        descricoes << QStringLiteral("Produto ") + f.ProdutoPredominante;
    }
    if (chkDestinatario->isChecked()) {
        f.Destinatario = cbDestinatario->currentData().toInt();
        if (f.Destinatario < 1)
            throw framework::EArgumentException(msg::kDestinatario);
        // The code is inserted first and the name last, so a percent sign in a recipient's name
        // isn't taken for a placeholder.
        descricoes << QString::fromUtf8("Destinatário %1 - %2")
                          .arg(f.Destinatario)
                          .arg(cbDestinatario->currentText());
    }
    // The title is replaced after the query succeeds, so a rejected filter or failed query leaves
    // Titulo() with the previous one. With no filter ticked it is empty; the cancelled option adds
    // nothing to it.
    const TDadosRelatorioCTe dados = ConsultarRelatorioCTe(*FConsulta, f);
    FTitulo = descricoes.join(QStringLiteral(", "));
    return FModelo.Carregar(dados, FTitulo);
}

}  // namespace transport
