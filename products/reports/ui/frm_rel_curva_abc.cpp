/*
 * Lays out the ABC curve report, fills it with rows and offers the tab where its filters are
 * chosen. CriarRelatorio reads the fields into a filter, hands it with the query to
 * ValidarPeriodoCurvaABC and passes the resulting data to Carregar, which joins it to the layout
 * from Relatorio. The layout finds its values by name, so the dataset and column names in
 * Relatorio and Carregar must stay equal.
 */
#include "products/reports/ui/frm_rel_curva_abc.h"

#include "platform/ui/editor_data.h"
#include "products/reports/store/consulta_curva_abc.h"
#include "products/reports/ui/layout_relatorios_produto.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace products {

using platform::report::AggregateKind;
using platform::report::Element;
using platform::report::HAlign;
using platform::report::TextStyle;
using relatorios::Rotulo;

// The columns share a width of 190: 112 for the product, 20 for the percentage, 30 for the value
// and 28 for the quantity. In the rows the first 112 are split into 6, 14, 25 and 67 for curve,
// code, reference and description, so a change to one width moves its neighbours and the headings.
// The title stays empty here because it depends on the filter.
platform::report::ReportDefinition TdmRelatoriosCurvaABC::Relatorio() {
    platform::report::ReportDefinition r =
        relatorios::RelatorioBase(QStringLiteral("relCurvaABC"), QString());
    TextStyle normal;
    normal.pointSize = 8;
    // Copied after the size is set, so the bold style has 8 points too.
    TextStyle negrito = normal;
    negrito.bold = true;
    r.pageHeader.height = 6;
    r.pageHeader.Add(Element::Text(0, 0.5, 112, 5, QStringLiteral("PRODUTO"), negrito));
    r.pageHeader.Add(
        Element::Text(112, 0.5, 20, 5, QStringLiteral("%"), negrito).Align(HAlign::Right));
    r.pageHeader.Add(Element::Text(132, 0.5, 30, 5, QStringLiteral("VALOR ACUM."), negrito)
                         .Align(HAlign::Right));
    r.pageHeader.Add(
        Element::Text(162, 0.5, 28, 5, QStringLiteral("QTD. ACUM."), negrito).Align(HAlign::Right));
    r.pageHeader.Add(Element::Line(0, 5.8, 190, 5.8, 0.3));

    platform::report::DataBand linhas;
    linhas.dataset = QStringLiteral("DBCurvaABC");
    linhas.detail.height = 4.5;
    linhas.detail.Add(relatorios::FundoLinhaPar(190, 4.5));
    linhas.detail.Add(Element::Text(0, 0, 6, 4.5, QStringLiteral("[ABC_CURVA]"), negrito));
    // Pads the code with zeros to six digits: 42 prints as 000042.
    linhas.detail.Add(Element::Text(6, 0, 14, 4.5, QStringLiteral("[ABC_IDPRODUTO]"), normal)
                          .Format(QStringLiteral("000000")));
    linhas.detail.Add(Element::Text(20, 0, 25, 4.5, QStringLiteral("[ABC_REFERENCIA]"), normal));
    linhas.detail.Add(Element::Text(45, 0, 67, 4.5, QStringLiteral("[ABC_PRODDESCRICAO]"), normal));
    linhas.detail.Add(Element::Text(112, 0, 20, 4.5, QStringLiteral("[ABC_PARTICIPACAO]"), normal)
                          .Format(QStringLiteral(",0.00"))
                          .Align(HAlign::Right));
    linhas.detail.Add(Element::Text(132, 0, 30, 4.5, QStringLiteral("[ABC_ACUVALOR]"), normal)
                          .Format(QStringLiteral(",0.00"))
                          .Align(HAlign::Right));
    linhas.detail.Add(Element::Text(162, 0, 28, 4.5, QStringLiteral("[ABC_ACUQUANTIDADE]"), normal)
                          .Align(HAlign::Right));
    // The band is moved into the report, so it must be complete by this line.
    r.masters.push_back(std::move(linhas));
    // The names given here are the ones the summary prints in brackets. The sum runs over the
    // ABC_ACUVALOR column, which Carregar fills from the Valor of each item.
    r.aggregates = {
        {QStringLiteral("VendaAcumulada"), AggregateKind::Sum, QStringLiteral("ABC_ACUVALOR"), {}},
        {QStringLiteral("ItensMix"), AggregateKind::Count, QStringLiteral("ABC_IDPRODUTO"), {}}};
    // Leaves room for the last line of the summary, which starts at 12 and is 5 high.
    r.summary.height = 18;
    r.summary.Add(Element::Line(0, 1, 190, 1, 0.3));
    r.summary.Add(Element::Text(0, 2, 60, 5, QStringLiteral("RESUMO"), negrito));
    r.summary.Add(Element::Text(0, 7, 50, 5, QStringLiteral("Venda Acumulada :"), negrito));
    r.summary.Add(Element::Text(50, 7, 40, 5, QStringLiteral("[VendaAcumulada]"), normal)
                      .Format(QStringLiteral(",0.00"))
                      .Align(HAlign::Right));
    r.summary.Add(Element::Text(0, 12, 50, 5, QStringLiteral("Total de Itens no MIX :"), negrito));
    r.summary.Add(
        Element::Text(50, 12, 40, 5, QStringLiteral("[ItensMix]"), normal).Align(HAlign::Right));
    return r;
}

framework::TRelatorioPtr TdmRelatoriosCurvaABC::Carregar(const TDadosCurvaABC& d,
                                                         const TFiltroCurvaABC& Filtro) const {
    // This order also rules the values added below. Quantity comes before value here, the reverse
    // of the printed page, which does no harm because the layout goes by name.
    auto itens = relatorios::DatasetLinhas(
        QStringLiteral("DBCurvaABC"),
        {"ABC_CURVA", "ABC_IDPRODUTO", "ABC_REFERENCIA", "ABC_PRODDESCRICAO", "ABC_ACUQUANTIDADE",
         "ABC_ACUVALOR", "ABC_PARTICIPACAO"});
    // An empty reference is stored as null rather than as an empty text.
    for (const TItemCurvaABC& i : d.Itens)
        relatorios::AdicionarLinha(
            *itens,
            {i.Curva, i.Codigo, i.Referencia.isEmpty() ? QVariant() : QVariant(i.Referencia),
             i.Descricao, QVariant::fromValue(i.Quantidade), QVariant::fromValue(i.Valor),
             QVariant::fromValue(i.Participacao)});
    auto r = relatorios::NovoRelatorio(Relatorio(), TituloCurvaABC(Filtro),
                                       QStringLiteral("RelCurvaABC"));
    r->Dados.Add(relatorios::DatasetEmpresa(d.RazaoSocial, d.Endereco, d.Numero, d.Complemento))
        .Add(itens);
    return r;
}

// Starts with the database query, which DefinirConsulta can replace before a report is created.
TfrmRelCurvaABC::TfrmRelCurvaABC(QWidget* parent)
    : framework::TfrmBasicaRelatorioAba(parent),
      FConsulta(std::make_unique<TConsultaCurvaABCFireDAC>()) {
    setObjectName(QStringLiteral("frmRelCurvaABC"));
    setWindowTitle(QStringLiteral("Curva ABC"));
    auto* l = new QVBoxLayout(CamposFiltros);
    l->setContentsMargins(0, 0, 0, 0);
    auto* periodo = new QGroupBox(QString::fromUtf8("Período"), CamposFiltros);
    auto* p = new QHBoxLayout(periodo);
    rbMesAno = new QRadioButton(QString::fromUtf8("Mês e ano"), periodo);
    rbData = new QRadioButton(QStringLiteral("Data"), periodo);
    // Set before the signal is connected, so the handler doesn't run while the fields it shows and
    // hides are still missing.
    rbMesAno->setChecked(true);
    p->addWidget(rbMesAno);
    p->addWidget(rbData);
    l->addWidget(periodo);

    const QLocale brasil(QLocale::Portuguese, QLocale::Brazil);
    const QDate hoje = QDate::currentDate();
    // The month fields sit in a container of their own, so that AlterarModo can hide them with one
    // call; the dates below do the same.
    FMeses = new QWidget(CamposFiltros);
    auto* m = new QVBoxLayout(FMeses);
    m->setContentsMargins(0, 0, 0, 0);
    cbMesInicio = new QComboBox(FMeses);
    cbMesFim = new QComboBox(FMeses);
    edAnoInicio = new QSpinBox(FMeses);
    edAnoFim = new QSpinBox(FMeses);
    for (QComboBox* c : {cbMesInicio, cbMesFim}) {
        // January gets index 0, hence the month minus one here and the index plus one in Filtro.
        for (int mes = 1; mes <= 12; ++mes)
            c->addItem(brasil.monthName(mes, QLocale::LongFormat));
        c->setCurrentIndex(hoje.month() - 1);
    }
    // The range must come before the value: a QSpinBox goes from 0 to 99 by default and would cut
    // a year down to 99.
    for (QSpinBox* s : {edAnoInicio, edAnoFim})
        s->setRange(1, 9999);
    // Together with the current month in both lists, this suggests the same month of last year up
    // to now: in May 2024, May 2023 to May 2024.
    edAnoInicio->setValue(hoje.year() - 1);
    edAnoFim->setValue(hoje.year());
    const auto linha = [&](const QString& texto, QComboBox* mes, QSpinBox* ano) {
        auto* r = new QLabel(texto, FMeses);
        r->setBuddy(mes);
        m->addWidget(r);
        auto* h = new QHBoxLayout;
        h->addWidget(mes, 1);
        h->addWidget(ano);
        m->addLayout(h);
    };
    linha(QString::fromUtf8("Início"), cbMesInicio, edAnoInicio);
    linha(QStringLiteral("Fim"), cbMesFim, edAnoFim);
    l->addWidget(FMeses);

    FDatas = new QWidget(CamposFiltros);
    auto* d = new QVBoxLayout(FDatas);
    d->setContentsMargins(0, 0, 0, 0);
    edDataInicio = new platform::ui::TEditorData(FDatas);
    edDataFim = new platform::ui::TEditorData(FDatas);
    // The date mode suggests the whole current month; daysInMonth gives the right last day in
    // February as well.
    edDataInicio->DefinirData(QDate(hoje.year(), hoje.month(), 1));
    edDataFim->DefinirData(QDate(hoje.year(), hoje.month(), hoje.daysInMonth()));
    Rotulo(FDatas, d, QString::fromUtf8("Início"), edDataInicio);
    Rotulo(FDatas, d, QStringLiteral("Fim"), edDataFim);
    l->addWidget(FDatas);

    cbClassificar = new QComboBox(CamposFiltros);
    // The order matters, because Filtro takes index 1 as quantity and any other index as value.
    cbClassificar->addItems({QStringLiteral("Valor"), QStringLiteral("Quantidade")});
    Rotulo(CamposFiltros, l, QStringLiteral("Classificar por"), cbClassificar);
    // The two buttons share a parent and exclude each other, so this one changes state on every
    // switch in either direction and a single connection is enough.
    connect(rbMesAno, &QRadioButton::toggled, this, [this] { AlterarModo(); });
    // The initial choice was made before the connection, so the visible fields are set once by
    // hand.
    AlterarModo();
}

TfrmRelCurvaABC::~TfrmRelCurvaABC() = default;

// Takes ownership and destroys the previous query. It must not be null, since CriarRelatorio
// dereferences it without a test.
void TfrmRelCurvaABC::DefinirConsulta(std::unique_ptr<IConsultaCurvaABC> Consulta) {
    FConsulta = std::move(Consulta);
}

// Only the visibility changes, so each mode keeps what was typed when the user switches back and
// forth.
void TfrmRelCurvaABC::AlterarModo() {
    const bool meses = rbMesAno->isChecked();
    FMeses->setVisible(meses);
    FDatas->setVisible(!meses);
}

// Reads only the fields of the chosen mode; whatever the hidden ones hold is ignored.
TFiltroCurvaABC TfrmRelCurvaABC::Filtro() const {
    TFiltroCurvaABC f;
    if (rbData->isChecked()) {
        f.Inicio = edDataInicio->Data();
        f.Fim = edDataFim->Data();
    } else {
        // The last argument tells the two ends apart: false for the start of the period, true for
        // its end.
        f.Inicio = DataDoMes(edAnoInicio->value(), cbMesInicio->currentIndex() + 1, false);
        f.Fim = DataDoMes(edAnoFim->value(), cbMesFim->currentIndex() + 1, true);
    }
    f.Classificacao = cbClassificar->currentIndex() == 1 ? TClassificacaoCurvaABC::abcPorQuantidade
                                                         : TClassificacaoCurvaABC::abcPorValor;
    return f;
}

framework::TRelatorioPtr TfrmRelCurvaABC::CriarRelatorio() {
    // Read once, so that the rows and the title come from the same filter.
    const TFiltroCurvaABC f = Filtro();
    return FRelatorio.Carregar(ValidarPeriodoCurvaABC(*FConsulta, f), f);
}

}  // namespace products
