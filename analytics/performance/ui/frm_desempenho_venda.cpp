/*
 * Four sales charts share one query object, which works on a connection the window owns. Applying
 * the filter stores the range, empties the charts and fills the per-month chart and the per-hour
 * chart of the whole range. A click on a month column then fills the per-day chart, and a click on
 * a day column the per-hour chart of that day. Each step reads the clicked point back from the
 * values of the chart it was clicked in, so those values must match what is drawn.
 */
#include "analytics/performance/ui/frm_desempenho_venda.h"

#include "analytics/performance/core/periodo_desempenho.h"
#include "analytics/performance/store/consultas_desempenho.h"
#include "analytics/performance/ui/filtro_meses_desempenho.h"
#include "analytics/performance/ui/grafico_desempenho.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/db/connection.h"

#include <QGridLayout>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace analytics {

namespace {

// Titles without a period, shown until a query supplies a fuller one. The texts hold an accent, so
// they are read with fromUtf8.
const char* const kPorMes = "Acumulado de vendas por mês";
const char* const kPorDia = "Acumulado de vendas por dia";
const char* const kPorHora = "Acumulado de vendas por hora";

}  // namespace

TfrmDesempenhoVenda::TfrmDesempenhoVenda(QWidget* parent) : framework::TfrmBasico(parent) {
    setObjectName(QStringLiteral("frmDesempenhoVenda"));
    setWindowTitle(QStringLiteral("Graficos de desempenho de vendas"));
    SetTudoMaisculo(false);
    // A query window: it always closes.
    FFecharOK = true;
    auto* raiz = new QVBoxLayout(this);
    Filtro = new TFiltroMesesDesempenho(this);
    raiz->addWidget(Filtro);
    auto* corpo = new QGridLayout();
    // Column charts are the sources of the drill-down: an area chart never emits valorClicado.
    const auto grafico = [this](const char* nome, bool colunas) {
        auto* g = new TGraficoDesempenho(
            colunas ? TGraficoDesempenho::TTipo::Colunas : TGraficoDesempenho::TTipo::Area, this);
        g->setObjectName(QString::fromLatin1(nome));
        return g;
    };
    cvAcumuladoPeriodo = grafico("cvAcumuladoPeriodo", true);
    cvAcumuladoMensal = grafico("cvAcumuladoMensal", true);
    cvAcumuladoDiario = grafico("cvAcumuladoDiario", false);
    cvAcumuladoDiarioGlobal = grafico("cvAcumuladoDiarioGlobal", false);
    // The upper row covers the whole range, the lower row the month and the day clicked.
    corpo->addWidget(cvAcumuladoPeriodo, 0, 0);
    corpo->addWidget(cvAcumuladoDiarioGlobal, 0, 1);
    corpo->addWidget(cvAcumuladoMensal, 1, 0);
    corpo->addWidget(cvAcumuladoDiario, 1, 1);
    raiz->addLayout(corpo, 1);
    cvAcumuladoPeriodo->DefinirTitulo(QString::fromUtf8(kPorMes));
    cvAcumuladoMensal->DefinirTitulo(QString::fromUtf8(kPorDia));
    cvAcumuladoDiario->DefinirTitulo(QString::fromUtf8(kPorHora));
    cvAcumuladoDiarioGlobal->DefinirTitulo(QString::fromUtf8(kPorHora));

    connect(Filtro->btnAplicar, &QPushButton::clicked, this,
            [this] { ExecutarDesempenho(this, [this] { btnAplicarClick(); }); });
    connect(Filtro->btnFechar, &QPushButton::clicked, this, [this] { btnFecharClick(); });
    connect(cvAcumuladoPeriodo, &TGraficoDesempenho::valorClicado, this, [this](int i) {
        ExecutarDesempenho(this, [this, i] { cvAcumuladoPeriodoSeries1ValueClick(i); });
    });
    connect(cvAcumuladoMensal, &TGraficoDesempenho::valorClicado, this, [this](int i) {
        ExecutarDesempenho(this, [this, i] { cvAcumuladoMensalSeries1ValueClick(i); });
    });

    // The query object is built on a reference to the connection, so the connection comes first.
    FConexao = framework::CriarConexaoTransacional(framework::kDefinicaoConexao);
    FConsultas = std::make_unique<TConsultasDesempenhoVenda>(*FConexao);
    // Only the chart is given this range: FDataInicial and FDataFinal stay invalid until
    // btnAplicarClick sets them.
    cvAcumuladoDiarioGlobal->Mostrar(
        FConsultas->VendaDiariaGlobal(QDate(2000, 1, 1), QDate(2013, 12, 31)));
}

TfrmDesempenhoVenda::~TfrmDesempenhoVenda() {
    // The queries go before the connection they refer to.
    FConsultas.reset();
    FConexao.reset();
}

// The range is stored and the charts are emptied before the query, so a range without sales leaves
// four empty charts, with DataInicial and DataFinal already holding that range.
void TfrmDesempenhoVenda::btnAplicarClick() {
    const TPeriodoDesempenho periodo = Filtro->Periodo();
    FDataInicial = periodo.DataInicial;
    FDataFinal = periodo.DataFinal;
    cvAcumuladoMensal->Limpar();
    cvAcumuladoDiario->Limpar();
    cvAcumuladoDiarioGlobal->Limpar();
    cvAcumuladoPeriodo->Limpar();
    // Limpar keeps the titles, so the period, month or day of the former query has to be taken out
    // here.
    cvAcumuladoPeriodo->DefinirTitulo(QString::fromUtf8(kPorMes));
    cvAcumuladoMensal->DefinirTitulo(QString::fromUtf8(kPorDia));
    cvAcumuladoDiario->DefinirTitulo(QString::fromUtf8(kPorHora));
    cvAcumuladoDiarioGlobal->DefinirTitulo(QString::fromUtf8(kPorHora));
    const QDate inicio = FDataInicial.date();
    const QDate fim = FDataFinal.date();
    const QVector<TValorGrafico> meses = FConsultas->VendaPeriodo(inicio, fim);
    // The focus moves before the throw, which ends the method: the per-hour query does not run for
    // an empty range.
    if (meses.isEmpty()) {
        Filtro->edtAnoInicial->setFocus();
        throw EDesempenhoVendas(kNenhumItemDesempenho);
    }
    cvAcumuladoPeriodo->Mostrar(meses);
    cvAcumuladoPeriodo->DefinirTitulo(
        TituloComPeriodo(QString::fromUtf8("Acumulado de Vendas por mês"), inicio, fim));
    cvAcumuladoDiarioGlobal->DefinirTitulo(
        TituloComPeriodo(QStringLiteral("Acumulado de Vendas por hora"), inicio, fim));
    cvAcumuladoDiarioGlobal->Mostrar(FConsultas->VendaDiariaGlobal(inicio, fim));
}

// The month is worked out from the point's label in Valores, not from the axis text, which may
// carry added blanks. A label that gives no valid month makes the click do nothing.
void TfrmDesempenhoVenda::cvAcumuladoPeriodoSeries1ValueClick(int Indice) {
    if (Indice < 0 || Indice >= cvAcumuladoPeriodo->Valores().size())
        return;
    const QDate primeiro = MesDaReferencia(cvAcumuladoPeriodo->Valores().at(Indice).Rotulo);
    if (!primeiro.isValid())
        return;
    cvAcumuladoMensal->DefinirTitulo(TituloAcumuladoDoMes(primeiro));
    // The last day is the first plus the month's length less one: 1 February 2012 plus 28 days is
    // the 29th. The whole month is queried, even where the applied range covers only part of it.
    cvAcumuladoMensal->Mostrar(
        FConsultas->VendaMes(primeiro, primeiro.addDays(primeiro.daysInMonth() - 1)));
    // The hours shown could belong to a day of the month clicked before.
    cvAcumuladoDiario->Limpar();
}

// Here the date comes from the point's Chave, not its label; a key that does not convert to a date
// ends the click.
void TfrmDesempenhoVenda::cvAcumuladoMensalSeries1ValueClick(int Indice) {
    if (Indice < 0 || Indice >= cvAcumuladoMensal->Valores().size())
        return;
    const QDate dia = cvAcumuladoMensal->Valores().at(Indice).Chave.toDate();
    if (!dia.isValid())
        return;
    cvAcumuladoDiario->DefinirTitulo(TituloAcumuladoDoDia(dia));
    cvAcumuladoDiario->Mostrar(FConsultas->VendaDia(dia));
}

void TfrmDesempenhoVenda::btnFecharClick() {
    framework::FecharJanelaOuAba(this);
}

}  // namespace analytics
