/*
 * Builds the commission report for service orders and the tab that asks for its filters. The
 * controls become a filter, the query fills the data, and Carregar turns that data into a dataset
 * attached to one of two layouts, by item or totalled. FTotalPorTecnico goes to the query, picks
 * the layout and tells two tabs of the same class apart, so it has to be set before a report is
 * created. Layouts and data meet through plain strings: the dataset name and the bracketed column
 * names must agree on both sides.
 */
#include "serviceorders/reports/ui/frm_comissao_os_itens.h"

#include "framework/forms/ui/relatorio_padrao.h"
#include "framework/users/store/operadores_comissao.h"
#include "platform/ui/editor_data.h"
#include "serviceorders/reports/store/consulta_comissao_os_firedac.h"

#include <QComboBox>
#include <QLabel>
#include <QVBoxLayout>

namespace serviceorders {

using platform::report::DataBand;
using platform::report::Element;
using platform::report::HAlign;
using platform::report::ReportDefinition;

namespace {

// The column table in relItens writes the same mask as a literal; change both together, or columns
// and their totals will be formatted differently.
const QString kMoeda = QStringLiteral(",0.00");

Element Texto(double x, double y, double w, double h, const QString& t, double pontos = 7,
              bool negrito = false) {
    platform::report::TextStyle s;
    s.pointSize = pontos;
    s.bold = negrito;
    return Element::Text(x, y, w, h, t, s);
}

// The name is what a band prints in brackets, as in [GRUPO_BASE], and the field is the dataset
// column it reads. The rest of Aggregate stays at its defaults.
platform::report::Aggregate Soma(const char* nome, const char* campo) {
    platform::report::Aggregate a;
    a.name = QString::fromLatin1(nome);
    a.field = QString::fromLatin1(campo);
    return a;
}

}  // namespace

ReportDefinition TdmRelatorioComissaoOSItens::relItens() {
    ReportDefinition r = framework::RelatorioPadrao(
        QStringLiteral("relItens"), QString::fromUtf8("RELATORIO DE COMISSÃO POR ITEM"), true);
    struct Coluna {
        double x, w;
        const char *titulo, *campo, *formato;
        HAlign a;
    };
    // Each x is the previous x plus its width, from 0 up to 257 + 20 = 277, the right end of the
    // rules drawn below. Widening a column means shifting those to its right, and also the totals,
    // which repeat 237 and 257 by hand. Titles go through fromUtf8 because some carry accents; the
    // field names are plain ASCII.
    const Coluna cs[] = {
        {0, 50, "Nome", "[NOME]", "", HAlign::Left},
        {50, 15, "OS", "[OS]", "", HAlign::Left},
        {65, 20, "DT Fech", "[DT_FECHAMENTO]", "dd.mm.yyyy", HAlign::Left},
        {85, 65, "Descrição do Produto/Serviço", "[PRODUTO_DESCRICAO]", "", HAlign::Left},
        {150, 40, "Objeto", "[OBJETO]", "", HAlign::Left},
        {190, 47, "Cliente", "[CLIENTE]", "", HAlign::Left},
        {237, 20, "Valor Base", "[VL_TOTAL]", ",0.00", HAlign::Right},
        {257, 20, "Comissão", "[VL_COMISSAO]", ",0.00", HAlign::Right}};
    r.pageHeader.height = 6;
    DataBand d;
    d.dataset = QStringLiteral("DBComissaoGeralItem");
    d.detail.height = 4.5;
    for (const Coluna& c : cs) {
        // Heading and detail cell take position, width and alignment from the same entry, so they
        // line up.
        r.pageHeader.Add(Texto(c.x, 0.5, c.w, 5, QString::fromUtf8(c.titulo), 7, true).Align(c.a));
        Element e = Texto(c.x, 0, c.w, 4.5, QString::fromLatin1(c.campo));
        e.Align(c.a);
        // An empty mask leaves the element without a format, as for the text columns.
        if (*c.formato)
            e.Format(QString::fromLatin1(c.formato));
        d.detail.Add(e);
    }
    // One group per technician name, with its own two aggregates; the GRUPO_ names keep them apart
    // from the TOTAL_ ones of the whole report used in the summary.
    platform::report::Group g;
    g.field = QStringLiteral("NOME");
    g.aggregates = {Soma("GRUPO_BASE", "VL_TOTAL"), Soma("GRUPO_COMISSAO", "VL_COMISSAO")};
    g.footer.height = 6;
    g.footer.Add(Element::Line(200, 0.3, 277, 0.3, 0.1));
    g.footer.Add(Texto(237, 0.8, 20, 4.5, QStringLiteral("[GRUPO_BASE]"), 7, true)
                     .Format(kMoeda)
                     .Align(HAlign::Right));
    g.footer.Add(Texto(257, 0.8, 20, 4.5, QStringLiteral("[GRUPO_COMISSAO]"), 7, true)
                     .Format(kMoeda)
                     .Align(HAlign::Right));
    // g is moved into d here, and d into the report on the next line, so anything added to either
    // afterwards would not reach the report.
    d.groups.push_back(std::move(g));
    r.masters.push_back(std::move(d));
    r.aggregates = {Soma("TOTAL_BASE", "VL_TOTAL"), Soma("TOTAL_COMISSAO", "VL_COMISSAO")};
    r.summary.height = 7;
    r.summary.Add(Element::Line(0, 0.5, 277, 0.5, 0.2));
    r.summary.Add(Texto(190, 1.5, 47, 5, QStringLiteral("TOTAL GERAL R$"), 8, true));
    r.summary.Add(Texto(237, 1.5, 20, 5, QStringLiteral("[TOTAL_BASE]"), 8, true)
                      .Format(kMoeda)
                      .Align(HAlign::Right));
    r.summary.Add(Texto(257, 1.5, 20, 5, QStringLiteral("[TOTAL_COMISSAO]"), 8, true)
                      .Format(kMoeda)
                      .Align(HAlign::Right));
    return r;
}

// Prints one line per dataset row and has no group, so it does no adding up by name itself; the
// rows must arrive already totalled per technician. Its columns end at 160 + 30 = 190, the width
// of the summary rule.
ReportDefinition TdmRelatorioComissaoOSItens::relTotal() {
    ReportDefinition r = framework::RelatorioPadrao(
        QStringLiteral("relTotal"), QString::fromUtf8("RELATÓRIO DE COMISSÃO TOTAL"));
    r.pageHeader.height = 6;
    r.pageHeader.Add(Texto(0, 0.5, 120, 5, QStringLiteral("Nome do Colaborador"), 7, true));
    r.pageHeader.Add(
        Texto(130, 0.5, 30, 5, QStringLiteral("Valor Base"), 7, true).Align(HAlign::Right));
    r.pageHeader.Add(
        Texto(160, 0.5, 30, 5, QString::fromUtf8("Comissão"), 7, true).Align(HAlign::Right));
    DataBand d;
    d.dataset = QStringLiteral("DBComissaoGeralItem");
    d.detail.height = 4.5;
    d.detail.Add(Texto(0, 0, 120, 4.5, QStringLiteral("[NOME]")));
    d.detail.Add(
        Texto(130, 0, 30, 4.5, QStringLiteral("[VL_TOTAL]")).Format(kMoeda).Align(HAlign::Right));
    d.detail.Add(Texto(160, 0, 30, 4.5, QStringLiteral("[VL_COMISSAO]"))
                     .Format(kMoeda)
                     .Align(HAlign::Right));
    r.masters.push_back(std::move(d));
    r.aggregates = {Soma("TOTAL_BASE", "VL_TOTAL"), Soma("TOTAL_COMISSAO", "VL_COMISSAO")};
    r.summary.height = 7;
    r.summary.Add(Element::Line(0, 0.5, 190, 0.5, 0.2));
    r.summary.Add(Texto(130, 1.5, 30, 5, QStringLiteral("[TOTAL_BASE]"), 8, true)
                      .Format(kMoeda)
                      .Align(HAlign::Right));
    r.summary.Add(Texto(160, 1.5, 30, 5, QStringLiteral("[TOTAL_COMISSAO]"), 8, true)
                      .Format(kMoeda)
                      .Align(HAlign::Right));
    return r;
}

framework::TRelatorioPtr TdmRelatorioComissaoOSItens::Carregar(const TDadosComissaoOS& D,
                                                               const QString& Titulo,
                                                               bool TotalPorTecnico) {
    // Both layouts look the dataset up by this name. The column list also fixes the order of the
    // values in AppendRow below: Ordem goes to OS, Base to VL_TOTAL and Comissao to VL_COMISSAO.
    auto itens = std::make_shared<platform::report::ReportDataset>(
        QStringLiteral("DBComissaoGeralItem"),
        QStringList{"NOME", "OS", "DT_FECHAMENTO", "CLIENTE", "OBJETO", "PRODUTO_DESCRICAO",
                    "VL_TOTAL", "VL_COMISSAO"});
    // Null and values already of type Currency pass unchanged; other values are converted by way
    // of double, so the amount columns hold one type.
    const auto moeda = [](const QVariant& v) {
        if (v.isNull() || v.metaType() == QMetaType::fromType<platform::base::Currency>())
            return v;
        return QVariant::fromValue(platform::base::Currency::FromDoubleBankers(v.toDouble()));
    };
    // Rows keep the order of D.Itens. The closing time is cut off to leave the date, and a null
    // closing stays null instead of becoming an invalid date.
    for (const TItemComissaoOS& i : D.Itens)
        itens->AppendRow(
            {i.Nome, i.Ordem,
             i.Fechamento.isNull() ? QVariant() : QVariant(i.Fechamento.toDateTime().date()),
             i.Cliente, i.Objeto, i.Produto, moeda(i.Base), moeda(i.Comissao)});
    // Layout and report name follow the same flag, and must match the kind of rows D was queried
    // with.
    framework::TRelatorioPtr r =
        framework::NovoRelatorio(TotalPorTecnico ? relTotal() : relItens(), Titulo,
                                 TotalPorTecnico ? QStringLiteral("ComissaoOsGeralTotal")
                                                 : QStringLiteral("ComissaoOsGeralItens"));
    r->Dados.Add(framework::DatasetEmpresa(D.Empresa.RazaoSocial, D.Empresa.Endereco,
                                           D.Empresa.Numero, D.Empresa.Complemento));
    r->Dados.Add(itens);
    return r;
}

TfrmComissaoOSItens::TfrmComissaoOSItens(QWidget* parent, const QString& Definicao)
    : framework::TfrmBasicaRelatorioAba(parent), FDefinicao(Definicao) {
    setObjectName(QStringLiteral("frmComissaoOSItens"));
    setWindowTitle(QString::fromUtf8("Comissão de OS por Item"));
    auto* l = new QVBoxLayout(CamposFiltros);
    l->setContentsMargins(0, 0, 0, 0);
    // Adds the label and then its editor to the layout, so the order of these calls is the order
    // on screen. The buddy ties the label to its editor for keyboard focus.
    const auto rotulo = [&](const QString& texto, QWidget* editor) {
        auto* r = new QLabel(texto, CamposFiltros);
        r->setBuddy(editor);
        l->addWidget(r);
        l->addWidget(editor);
    };
    edDataIni = new platform::ui::TEditorData(CamposFiltros);
    edDataIni->setObjectName(QStringLiteral("edDataIni"));
    edDataFim = new platform::ui::TEditorData(CamposFiltros);
    edDataFim->setObjectName(QStringLiteral("edDataFim"));
    const QDate h = QDate::currentDate();
    edDataIni->DefinirData(QDate(h.year(), h.month(), 1));
    // Going one month on and one day back finds the last day whatever the month's length: from 1
    // February 2028 to 1 March, then 29 February.
    edDataFim->DefinirData(QDate(h.year(), h.month(), 1).addMonths(1).addDays(-1));
    rotulo(QStringLiteral("Data inicial"), edDataIni);
    rotulo(QStringLiteral("Data final"), edDataFim);
    edtTipoRelatorio = new QComboBox(CamposFiltros);
    edtTipoRelatorio->setObjectName(QStringLiteral("edtTipoRelatorio"));
    // The position of an entry is cast to TIncidenciaComissaoOS in Filtro, so the order here must
    // follow that enumeration.
    edtTipoRelatorio->addItems({QString::fromUtf8("Produtos e serviços"),
                                QStringLiteral("Produtos"), QString::fromUtf8("Serviços")});
    rotulo(QString::fromUtf8("Incidência"), edtTipoRelatorio);
    cbTecnico = new QComboBox(CamposFiltros);
    cbTecnico->setObjectName(QStringLiteral("cbTecnico"));
    // The blank first entry carries 0, which Filtro passes on as Tecnico when no technician is
    // chosen.
    cbTecnico->addItem(QString(), 0);
    // The technicians are the commission earners of the sales reports, outside agents excluded.
    for (const framework::TOperadorComissao& o :
         framework::ListarOperadoresComissao(FDefinicao, false))
        cbTecnico->addItem(o.Nome, o.Codigo);
    rotulo(QString::fromUtf8("Técnico"), cbTecnico);
    l->addStretch();
}

// The constructor has already set the title of the report by item, so just the total variant
// replaces it.
void TfrmComissaoOSItens::DefinirTotalPorTecnico(bool Valor) {
    FTotalPorTecnico = Valor;
    if (Valor)
        setWindowTitle(QString::fromUtf8("Comissão total de ordem de serviço"));
}

// One class serves both reports, so the class alone can't identify an open tab. The first lambda
// puts the variant on a tab, the second accepts a widget only if it is such a tab with the same
// variant. Both capture the flag by value and so don't depend on this call's parameter still
// existing.
TfrmComissaoOSItens* TfrmComissaoOSItens::AbrirComissao(QWidget* Dono,
                                                        const framework::TUsuario& Usuario,
                                                        bool TotalPorTecnico) {
    return framework::TfrmBasicaRelatorioAba::AbrirPeloMenu<TfrmComissaoOSItens>(
        Dono, Usuario, QStringLiteral("btnOrdemServicos"),
        [TotalPorTecnico](TfrmComissaoOSItens& aba) {
            aba.DefinirTotalPorTecnico(TotalPorTecnico);
        },
        [TotalPorTecnico](QWidget* w) {
            auto* aba = qobject_cast<TfrmComissaoOSItens*>(w);
            // qobject_cast gives null for a widget of another class, hence the test before the
            // flag is read.
            return aba && aba->TotalPorTecnico() == TotalPorTecnico;
        });
}

TfrmComissaoOSItens* TfrmComissaoOSItens::AbrirTotal(QWidget* Dono,
                                                     const framework::TUsuario& Usuario) {
    return AbrirComissao(Dono, Usuario, true);
}

TFiltroComissaoOS TfrmComissaoOSItens::Filtro() const {
    TFiltroComissaoOS f;
    // An invalid date becomes 0 instead of being converted.
    f.Inicio = edDataIni->Data().isValid() ? platform::base::DateToTDateTime(edDataIni->Data()) : 0;
    f.Fim = edDataFim->Data().isValid() ? platform::base::DateToTDateTime(edDataFim->Data()) : 0;
    // A combo box with nothing selected reports index -1, which max turns into 0, the first entry.
    f.Incidencia =
        static_cast<TIncidenciaComissaoOS>(std::max(0, edtTipoRelatorio->currentIndex()));
    f.Tecnico = cbTecnico->currentData().toInt();
    f.TotalPorTecnico = FTotalPorTecnico;
    return f;
}

// Uses the dates as displayed in the editors, not the converted values of the filter.
QString TfrmComissaoOSItens::Titulo() const {
    return TituloComissaoOS(edDataIni->text(), edDataFim->text(), Filtro().Incidencia);
}

// Queries anew at each call, so the report reflects the controls at that moment. If
// ExecutarConsulta throws, Carregar is not reached and no report is built.
framework::TRelatorioPtr TfrmComissaoOSItens::CriarRelatorio() {
    const TFiltroComissaoOS f = Filtro();
    TConsultaComissaoOSFireDAC consulta(FDefinicao);
    TDadosComissaoOS dados;
    ExecutarConsulta(consulta, f, dados);
    return FRelatorio.Carregar(dados, Titulo(), FTotalPorTecnico);
}

}  // namespace serviceorders
