/*
 * Builds the note check report and the filter tab that asks for it. CriarRelatorio turns the
 * editors into a filter, runs it through ConsultarConferenciaNF on FConsulta and passes the rows
 * to Carregar, which joins one of two layouts to the company and note datasets. Layout and data
 * meet only by name: the bracketed expressions of the columns and sums, and the band's
 * DBNFConferencia, must match what Carregar declares. A query given to DefinirConsulta counts from
 * the next report on.
 */
#include "purchasing/entries/ui/frm_rel_nf_conferencia.h"

#include "finance/reports/ui/leiaute_relatorios.h"
#include "platform/report/report_dataset.h"
#include "platform/ui/editor_data.h"

#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace purchasing {

using namespace finance::leiaute;
using platform::report::ReportDataset;

namespace {

const QString kTotalPeriodo = QString::fromUtf8("TOTA PARA O PERÍODO :");

// Each column gives left edge, width, heading, expression and format, with a final flag on the
// amounts. The edges are running sums: 43 + 66 = 109 starts ICMS, and 257 + 20 = 277 is the width
// Analitico passes. Widening one column means moving all those to its right; the only gap is 170
// to 172, before "M".
QVector<TColuna> ColunasAnalitico() {
    return {{0, 16, QString::fromUtf8("Número"), "[NUMERO_INICIAL]", "000000000"},
            {16, 10, QStringLiteral("CFOP"), "[CFOP]", {}},
            {26, 17, QStringLiteral("Data"), "[DATA_ENTRADA]", "dd/mm/yyyy"},
            {43, 66, QString::fromUtf8("Razão Social"), "[RAZAO_SOCIAL]", {}},
            {109, 20, QStringLiteral("ICMS"), "[VALOR_ICMS]", kMoeda, true},
            {129, 20, QStringLiteral("Base ICMS"), "[VALOR_BASE_ICMS]", kMoeda, true},
            {149, 21, QStringLiteral("Valor Total"), "[VALOR_TOTAL]", kMoeda, true},
            {172, 5, QStringLiteral("M"), "[TIPO_DOCUMENTO]", {}},
            {177, 20, QStringLiteral("Base ST"), "[VALOR_BASE_ICMSST]", kMoeda, true},
            {197, 20, QStringLiteral("ICMS ST"), "[VALOR_ICMSST]", kMoeda, true},
            {217, 20, QStringLiteral("Isentas"), "[VALOR_ISENTAS]", kMoeda, true},
            {237, 20, QStringLiteral("Outras"), "[VALOR_OUTRAS]", kMoeda, true},
            {257, 20, QStringLiteral("B.Reduzida"), "[VALOR_BASEREDUZIDA]", kMoeda, true}};
}

// The same first columns in a narrower set that ends at 184 + 6 = 190, the width Sintetico passes.
// The amounts get 22 to 26 here instead of 20 or 21, for the larger font.
QVector<TColuna> ColunasSintetico() {
    return {{0, 16, QString::fromUtf8("Número"), "[NUMERO_INICIAL]", "000000000"},
            {16, 10, QStringLiteral("CFOP"), "[CFOP]", {}},
            {26, 17, QStringLiteral("Data"), "[DATA_ENTRADA]", "dd/mm/yyyy"},
            {43, 67, QString::fromUtf8("Razão Social"), "[RAZAO_SOCIAL]", {}},
            {110, 22, QStringLiteral("ICMS"), "[VALOR_ICMS]", kMoeda, true},
            {132, 24, QStringLiteral("Base ICMS"), "[VALOR_BASE_ICMS]", kMoeda, true},
            {156, 26, QStringLiteral("Valor Total"), "[VALOR_TOTAL]", kMoeda, true},
            {184, 6, QStringLiteral("M"), "[TIPO_DOCUMENTO]", {}}};
}

// Assembles what both layouts share; they differ only in columns, width, sums and font size. The
// expressions in somas are spelled exactly as in colunas, since both lists go to Totais.
ReportDefinition Leiaute(const QString& nome, const QVector<TColuna>& colunas, double largura,
                         const QStringList& somas, double fonte) {
    ReportDefinition r;
    r.name = nome;
    // A width of 277 needs A4 lying down, 297 by 210, which leaves 20 for the margins. At 190 the
    // page of a new ReportDefinition stays untouched.
    if (largura > 200) {
        r.page.width = 297;
        r.page.height = 210;
    }
    Cabecalho(r, largura, {});
    r.masters.push_back(Linhas(QStringLiteral("DBNFConferencia"), colunas, largura, fonte));
    // The same list feeds the aggregates and the totals in the summary, so a sum is added or
    // dropped in one place.
    r.aggregates = Somas(somas);
    Totais(r.summary, colunas, somas, largura, 0, kTotalPeriodo, fonte);
    Rodape(r, largura);
    return r;
}

}  // namespace

// All eight amount columns are summed. Thirteen columns share the line, hence font 7 against 8 in
// the synthetic layout.
ReportDefinition TdmRelatorioConferenciaNF::Analitico() {
    return Leiaute(QStringLiteral("relAnalitico"), ColunasAnalitico(), 277,
                   {"[VALOR_ICMS]", "[VALOR_BASE_ICMS]", "[VALOR_TOTAL]", "[VALOR_BASE_ICMSST]",
                    "[VALOR_ICMSST]", "[VALOR_ISENTAS]", "[VALOR_OUTRAS]", "[VALOR_BASEREDUZIDA]"},
                   7);
}

ReportDefinition TdmRelatorioConferenciaNF::Sintetico() {
    return Leiaute(QStringLiteral("relSintetico"), ColunasSintetico(), 190,
                   {"[VALOR_ICMS]", "[VALOR_BASE_ICMS]", "[VALOR_TOTAL]"}, 8);
}

framework::TRelatorioPtr TdmRelatorioConferenciaNF::Carregar(const TDadosConferenciaNF& d,
                                                             const QString& Titulo,
                                                             bool Analitico) const {
    auto r = std::make_shared<framework::TRelatorio>();
    // The bool parameter hides the static method of the same name, so both calls need the class
    // name in front.
    r->Definicao =
        Analitico ? TdmRelatorioConferenciaNF::Analitico() : TdmRelatorioConferenciaNF::Sintetico();
    auto empresa = std::make_shared<ReportDataset>(
        QStringLiteral("DBEmpresa"),
        QStringList{"EMP_RAZAOSOCIAL", "EMP_ENDERECO", "EMP_NUMERO", "EMP_COMPLEMENTO"});
    empresa->AppendRow({d.RazaoSocial, d.Endereco, d.Numero, d.Complemento});
    r->Dados.Add(empresa);
    // AppendRow gets its values by position, so this list and the row below must change together.
    // The order of the columns on paper is independent of it. Both layouts receive all thirteen
    // fields; the synthetic one just never refers to the last five.
    auto itens = std::make_shared<ReportDataset>(
        QStringLiteral("DBNFConferencia"),
        QStringList{"TIPO_DOCUMENTO", "DATA_ENTRADA", "NUMERO_INICIAL", "CFOP", "RAZAO_SOCIAL",
                    "VALOR_TOTAL", "VALOR_BASE_ICMS", "VALOR_ICMS", "VALOR_BASE_ICMSST",
                    "VALOR_ICMSST", "VALOR_ISENTAS", "VALOR_OUTRAS", "VALOR_BASEREDUZIDA"});
    for (const TItemConferenciaNF& i : d.Itens)
        itens->AppendRow({i.TipoDocumento, i.DataEntrada, i.Numero, i.CFOP, i.RazaoSocial, i.Total,
                          i.BaseICMS, i.ICMS, i.BaseICMSST, i.ICMSST, i.Isentas, i.Outras,
                          i.BaseReduzida});
    r->Dados.Add(itens);
    // The layout picks these up by name. The file name is also printed: the test finds
    // NotaFiscalConferencia in the text of the PDF.
    r->Dados.variables.insert(QStringLiteral("Titulo"), Titulo);
    r->Dados.variables.insert(QStringLiteral("NomeArquivo"),
                              QStringLiteral("NotaFiscalConferencia"));
    return r;
}

// Starts with the database query as default, so the tab works without DefinirConsulta. The filters
// appear in the order they are added to the layout.
TfrmRelNFConferencia::TfrmRelNFConferencia(QWidget* parent)
    : framework::TfrmBasicaRelatorioAba(parent),
      FConsulta(std::make_shared<TConsultaConferenciaNFFireDAC>()) {
    setObjectName(QStringLiteral("frmRelNFConferencia"));
    setWindowTitle(QString::fromUtf8("Conferência de Notas Fiscais"));
    auto* l = new QVBoxLayout(CamposFiltros);
    const QDate hoje = QDate::currentDate();
    const auto rotulo = [this, l](const QString& texto, QWidget* editor) {
        auto* r = new QLabel(texto, CamposFiltros);
        r->setBuddy(editor);
        l->addWidget(r);
        l->addWidget(editor);
    };
    edDataInicial = new platform::ui::TEditorData(CamposFiltros);
    edDataInicial->setObjectName(QStringLiteral("edDataInicial"));
    // Both dates come from the one reading of today, so they stay in the same month: on any day of
    // February 2027 they are the 1st and the 28th.
    edDataInicial->DefinirData(QDate(hoje.year(), hoje.month(), 1));
    edDataFinal = new platform::ui::TEditorData(CamposFiltros);
    edDataFinal->setObjectName(QStringLiteral("edDataFinal"));
    edDataFinal->DefinirData(QDate(hoje.year(), hoje.month(), hoje.daysInMonth()));
    rotulo(QStringLiteral("Data inicial"), edDataInicial);
    rotulo(QStringLiteral("Data final"), edDataFinal);
    const auto documento = [this](const char* nome) {
        auto* s = new QSpinBox(CamposFiltros);
        s->setObjectName(QLatin1String(nome));
        // A QSpinBox stops at 99 unless told otherwise. Nine digits match the 000000000 format of
        // the number column; 0 in both editors selects every document.
        s->setRange(0, 999999999);
        return s;
    };
    edDocumentoInicial = documento("edDocumentoInicial");
    edDocumentoFinal = documento("edDocumentoFinal");
    rotulo(QStringLiteral("Documento inicial"), edDocumentoInicial);
    rotulo(QStringLiteral("Documento final"), edDocumentoFinal);
    // Radio buttons exclude each other among siblings, so each choice needs its own group box as
    // parent. With a common parent, picking "Entradas" would uncheck the report type.
    auto* tipo = new QGroupBox(QString::fromUtf8("Tipo de relatório"), CamposFiltros);
    tipo->setObjectName(QStringLiteral("edtTipoRelatorio"));
    auto* lt = new QVBoxLayout(tipo);
    rbAnalitico = new QRadioButton(QString::fromUtf8("Analítico"), tipo);
    rbSintetico = new QRadioButton(QString::fromUtf8("Sintético"), tipo);
    rbSintetico->setChecked(true);
    lt->addWidget(rbAnalitico);
    lt->addWidget(rbSintetico);
    l->addWidget(tipo);
    auto* lanc = new QGroupBox(QString::fromUtf8("Tipo de lançamento"), CamposFiltros);
    lanc->setObjectName(QStringLiteral("edtTipoLancamento"));
    auto* ll = new QVBoxLayout(lanc);
    rbEntradas = new QRadioButton(QStringLiteral("Entradas"), lanc);
    rbSaidas = new QRadioButton(QString::fromUtf8("Saídas"), lanc);
    rbEntradasSaidas = new QRadioButton(QString::fromUtf8("Entradas e saídas"), lanc);
    rbEntradasSaidas->setChecked(true);
    ll->addWidget(rbEntradas);
    ll->addWidget(rbSaidas);
    ll->addWidget(rbEntradasSaidas);
    l->addWidget(lanc);
    l->addStretch(1);
    AjustarLarguraFiltros(CamposFiltros);
}

// The query must not be null, because CriarRelatorio dereferences it. The tests use this to point
// the tab at their own database.
void TfrmRelNFConferencia::DefinirConsulta(std::shared_ptr<IConsultaConferenciaNF> Consulta) {
    FConsulta = std::move(Consulta);
}

// Does not check the filter itself: ConsultarConferenciaNF throws on bad dates, a reversed range
// or an empty result, and the exception passes through to the caller.
framework::TRelatorioPtr TfrmRelNFConferencia::CriarRelatorio() {
    TFiltroConferenciaNF f;
    f.Inicio = edDataInicial->Data();
    f.Fim = edDataFinal->Data();
    // Entries and exits are tested by name; "A", for both, is what remains when neither is
    // checked.
    f.TipoLancamento = rbEntradas->isChecked() ? QStringLiteral("E")
                       : rbSaidas->isChecked() ? QStringLiteral("S")
                                               : QStringLiteral("A");
    f.DocumentoInicial = edDocumentoInicial->value();
    f.DocumentoFinal = edDocumentoFinal->value();
    const TDadosConferenciaNF d = ConsultarConferenciaNF(*FConsulta, f);
    const bool analitico = rbAnalitico->isChecked();
    // The three values go into a single arg call, which replaces the markers in one pass, so a
    // percent sign inside a value is never taken for a marker.
    const QString titulo =
        QString::fromUtf8("Conferência de Notas Fiscais %1 - Período de \"%2\" a \"%3\"")
            .arg(analitico ? QString::fromUtf8("Analítico") : QString::fromUtf8("Sintético"),
                 TextoData(f.Inicio), TextoData(f.Fim));
    return FRelatorios.Carregar(d, titulo, analitico);
}

}  // namespace purchasing
