/*
 * Drives the cash-flow tab, its drill-down by day and the printed report. Opening the tab loads
 * the balances twice: all accounts for the grid and the opening balance, the positive ones for the
 * pie chart and the report. The search button then fills the flow, and a current row in it enables
 * the report and the drill-down. The report takes over just the two dates and the positive
 * balances; it runs its own query in a preview tab and accumulates its own running balance.
 */
#include "finance/cash/ui/frm_caixa_fluxo.h"

#include "finance/receivables/store/consulta_titulos.h"
#include "framework/forms/ui/frm_basica_manutencao.h"
#include "framework/messages/core/mensagem_control.h"
#include "framework/session/store/usuario.h"
#include "framework/shell/ui/janelas.h"
#include "platform/db/errors.h"
#include "platform/report/report_definition.h"
#include "platform/ui/editor_data.h"
#include "platform/ui/grade_dados.h"

#include <QChart>
#include <QChartView>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPieSeries>
#include <QPieSlice>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>
#include <cmath>

namespace finance {

using framework::TMensagemControl;
using platform::base::Currency;
using platform::report::AggregateKind;
using platform::report::Element;
using platform::report::HAlign;
using platform::report::ReportDataset;
using platform::report::TextStyle;
using platform::ui::TColunaGrade;
using platform::ui::TResumoColuna;

namespace {

// Holds one replaceable handler for all the windows of this class. As a static inside the function
// it is created on first use, so it is ready however early DefinirAberturas is called. While it is
// empty, the built-in dialog is used.
std::function<void(QWidget*, const QDate&)>& AberturaDetalhes() {
    static std::function<void(QWidget*, const QDate&)> f;
    return f;
}

// The same arrangement for the report; while it is empty, the preview tab opens.
std::function<void(const QDate&, const QDate&, const QVector<TSaldoAberturaFluxo>&)>&
AberturaRelatorio() {
    static std::function<void(const QDate&, const QDate&, const QVector<TSaldoAberturaFluxo>&)> f;
    return f;
}

TextStyle Estilo(double pontos, bool negrito = false) {
    TextStyle s;
    s.pointSize = pontos;
    s.bold = negrito;
    return s;
}

// The sign is turned into parentheses and the digits come from the absolute amount: -200 gives
// "(200.00)", 500 gives "500.00" and zero has no parentheses.
QString Valor(Currency v) {
    // "#0.00;(#0.00)": negative amounts in parentheses.
    const QString s = (v < Currency() ? -v : v).ToString(2, QLatin1Char('.'));
    return v < Currency() ? QStringLiteral("(%1)").arg(s) : s;
}

// "##,#0.00": "." thousands and "," decimals.
QString Dinheiro(Currency v) {
    // The sign is taken off before grouping, or "-100" would become "-.100". The points go in from
    // the right, so an insertion does not shift the places still to come: "1234567,89" is split at
    // the comma, gets a point at 4 and then at 1, and becomes "1.234.567,89". Up to three digits
    // the loop does not run.
    QString s = v.ToString(2);
    const bool negativo = s.startsWith(QLatin1Char('-'));
    if (negativo)
        s.remove(0, 1);
    const int virgula = s.indexOf(QLatin1Char(','));
    QString inteiro = s.left(virgula);
    for (int i = inteiro.size() - 3; i > 0; i -= 3)
        inteiro.insert(i, QLatin1Char('.'));
    return (negativo ? QStringLiteral("-") : QString()) + inteiro + s.mid(virgula);
}

// Decides by the type held in the cell, not by the column, so one function serves all the grids
// here. It depends on the loaders storing amounts as Currency inside the variant; for dates and
// texts the hook returns an empty string.
void MoedaNaGrade(platform::ui::TGradeDados* Grade) {
    Grade->Modelo()->DefinirTextoCampo([](int, int, const QVariant& v) {
        return v.metaType() == QMetaType::fromType<Currency>() ? Dinheiro(v.value<Currency>())
                                                               : QString();
    });
}

}  // namespace

// Replaces both handlers at once and for all open tabs, since they are shared. Passing an empty
// function brings the built-in window back.
void TfrmCaixaFluxo::DefinirAberturas(
    std::function<void(QWidget*, const QDate&)> Detalhes,
    std::function<void(const QDate&, const QDate&, const QVector<TSaldoAberturaFluxo>&)>
        Relatorio) {
    AberturaDetalhes() = std::move(Detalhes);
    AberturaRelatorio() = std::move(Relatorio);
}

// Builds the controls first, then connects them, and loads the balances last, when the grid and
// the chart that show them exist.
TfrmCaixaFluxo::TfrmCaixaFluxo(QWidget* parent) : framework::TfrmBasico(parent) {
    setObjectName(QStringLiteral("frmCaixaFluxo"));
    setWindowTitle(QStringLiteral("Fluxo de Caixa"));
    SetTudoMaisculo(false);
    // A query tab: it always closes, and with it the program may end.
    FFecharOK = true;
    auto* raiz = new QVBoxLayout(this);

    auto* topo = new QSplitter(Qt::Horizontal, this);
    // The grid works on the member table itself, so each later load of qryContas has to be
    // followed by Recarregar.
    gridContas = new platform::ui::TGradeDados(qryContas, topo);
    gridContas->setObjectName(QStringLiteral("gridContas"));
    gridContas->DefinirColunas(
        {{QStringLiteral("CONTA"), QStringLiteral("Banco/Conta"), 220},
         {QStringLiteral("TIPO"), QStringLiteral("Tipo"), 120},
         {QStringLiteral("SALDO"), QStringLiteral("Saldo Atual"), 110, TResumoColuna::rcSoma}});
    // The chart takes ownership of the series and the chart view takes ownership of the chart.
    // SerieGrafico is kept as a plain pointer so that CarregarContas can refill it.
    SerieGrafico = new QPieSeries();
    auto* chart = new QChart();
    chart->addSeries(SerieGrafico);
    chart->legend()->setAlignment(Qt::AlignRight);
    chart->setMargins(QMargins(2, 2, 2, 2));
    Grafico = new QChartView(chart, topo);
    Grafico->setObjectName(QStringLiteral("Grafico"));
    Grafico->setRenderHint(QPainter::Antialiasing);
    Grafico->setMinimumHeight(160);
    Grafico->setMinimumWidth(300);
    topo->addWidget(gridContas);
    topo->addWidget(Grafico);
    topo->setStretchFactor(0, 3);
    topo->setStretchFactor(1, 2);
    topo->setChildrenCollapsible(false);
    raiz->addWidget(topo, 2);

    auto* periodo = new QWidget(this);
    auto* lp = new QHBoxLayout(periodo);
    lp->setContentsMargins(0, 0, 0, 0);
    dtInicio = new platform::ui::TEditorData(periodo);
    dtInicio->setObjectName(QStringLiteral("dtInicio"));
    dtFim = new platform::ui::TEditorData(periodo);
    dtFim->setObjectName(QStringLiteral("dtFim"));
    btProcura = new QPushButton(QStringLiteral("Mostrar Dados"), periodo);
    btProcura->setObjectName(QStringLiteral("btProcura"));
    btConfirma = new QPushButton(QString::fromUtf8("Relatório"), periodo);
    btConfirma->setObjectName(QStringLiteral("btConfirma"));
    lp->addWidget(new QLabel(QStringLiteral("Data inicial"), periodo));
    lp->addWidget(dtInicio);
    lp->addWidget(new QLabel(QStringLiteral("Data final"), periodo));
    lp->addWidget(dtFim);
    lp->addWidget(btProcura);
    lp->addStretch();
    lp->addWidget(btConfirma);
    raiz->addWidget(periodo);

    gridFluxo = new platform::ui::TGradeDados(qryFluxo, this);
    gridFluxo->setObjectName(QStringLiteral("gridFluxo"));
    // The four movement columns get a sum in the footer, but the running balance does not: adding
    // 100, 70, 150 and 310 would count the earlier days again and again.
    gridFluxo->DefinirColunas(
        {{QStringLiteral("DATA"), QStringLiteral("Data Vencimento"), 110},
         {QStringLiteral("DIA"), QStringLiteral("Dia da Semana"), 120},
         {QStringLiteral("VL_CHEQUE_RECEBER"), QStringLiteral("Cheques a Receber"), 120,
          TResumoColuna::rcSoma},
         {QStringLiteral("VL_RECEBER"), QStringLiteral("Contas a Receber"), 120,
          TResumoColuna::rcSoma},
         {QStringLiteral("VL_CHEQUE_PAGAR"), QStringLiteral("Cheques a Pagar"), 120,
          TResumoColuna::rcSoma},
         {QStringLiteral("VL_PAGAR"), QStringLiteral("Contas a pagar"), 120, TResumoColuna::rcSoma},
         {QStringLiteral("VL_DIFERENCA"), QStringLiteral("Saldo"), 110},
         {QStringLiteral("SaldoAcumulado"), QStringLiteral("Saldo Acumulado"), 120}});
    raiz->addWidget(gridFluxo, 3);

    const QDate hoje = QDate::currentDate();
    // The period starts as the whole current month. daysInMonth supplies the last day, so February
    // 2030 ends on the 28th and February 2028 on the 29th.
    dtInicio->DefinirData(QDate(hoje.year(), hoje.month(), 1));
    dtFim->DefinirData(QDate(hoje.year(), hoje.month(), hoje.daysInMonth()));
    // Stays disabled until a search has produced a row; dsFluxoDataChange decides from then on.
    btConfirma->setEnabled(false);
    // Qt does not support exceptions leaving a slot, and the handlers throw for a wrong period or
    // a failed query. This wrapper turns them into a message box and leaves the tab open.
    const auto executar = [](const std::function<void()>& f) {
        try {
            f();
        } catch (const std::exception& e) {
            TMensagemControl::ShowErro(platform::db::ErrorText(e));
        }
    };
    // executar is captured by copy because it is a local of the constructor and the connection
    // outlives it.
    connect(btProcura, &QPushButton::clicked, this,
            [=, this] { executar([this] { btProcuraClick(); }); });
    connect(btConfirma, &QPushButton::clicked, this,
            [=, this] { executar([this] { btConfirmaClick(); }); });
    connect(gridFluxo, &platform::ui::TGradeDados::duploClique, this,
            [=, this] { executar([this] { cxGridDBTableView1DblClick(); }); });
    // Connected without the wrapper, since this handler just reads the state of the table and sets
    // the button.
    connect(gridFluxo, &platform::ui::TGradeDados::registroFocado, this,
            [this] { dsFluxoDataChange(); });
    MoedaNaGrade(gridContas);
    MoedaNaGrade(gridFluxo);
    // Runs outside the wrapper, so a failed load throws out of the constructor and AbrirPeloMenu
    // adds no tab.
    CarregarContas();
}

TfrmCaixaFluxo::~TfrmCaixaFluxo() = default;

// The test for a new tab and the limit check come before the window is built, because building it
// already queries the database. A false answer from the first ends the call with nothing created.
void TfrmCaixaFluxo::AbrirPeloMenu(QWidget* Dono) {
    if (!framework::PodeAbrirNovaAbaFocando(staticMetaObject))
        return;
    framework::VerificarLimiteAbas();
    // With a main window the new form becomes one of its tabs. Without one it is shown as a window
    // of its own, and WA_DeleteOnClose then frees it, as nothing else here keeps the pointer.
    framework::TfrmPrincipalAbas* principal = framework::JanelaPrincipal();
    auto* janela = new TfrmCaixaFluxo(principal ? principal : Dono);
    if (principal) {
        principal->AdicionarAba(janela);
    } else {
        janela->setAttribute(Qt::WA_DeleteOnClose);
        janela->show();
    }
}

// Fills two tables with the same columns. The chart needs its own because a slice cannot show a
// negative balance; with 100, 500 and -200 the grid has three rows and the pie two slices.
void TfrmCaixaFluxo::CarregarContas() {
    CarregarContasDisponiveis(qryContas, false);
    CarregarContasDisponiveis(qryGrafico, true);
    gridContas->Recarregar();
    // Removes and deletes the old slices; without it a second load would append the accounts
    // again.
    SerieGrafico->clear();
    const int conta = qryGrafico.FieldIndex(QStringLiteral("CONTA"));
    const int saldo = qryGrafico.FieldIndex(QStringLiteral("SALDO"));
    for (int i = 0; i < qryGrafico.RecordCount(); ++i) {
        const Currency v = VariantParaMoeda(qryGrafico.ValueAt(i, saldo));
        QPieSlice* fatia = SerieGrafico->append(
            VariantParaTexto(qryGrafico.ValueAt(i, conta)) + QStringLiteral(" ") + Valor(v),
            v.ToDouble());
        // Hides the label beside the slice. The legend still shows it, so account and amount are
        // read there.
        fatia->setLabelVisible(false);
    }
}

// Adds up the full list, overdrawn accounts included: 100 + 500 - 200 gives 400. Without accounts
// the sum stays at zero.
Currency TfrmCaixaFluxo::SaldoAbertura() const {
    Currency soma;
    const int saldo = qryContas.FieldIndex(QStringLiteral("SALDO"));
    for (int i = 0; i < qryContas.RecordCount(); ++i)
        soma += VariantParaMoeda(qryContas.ValueAt(i, saldo));
    return soma;
}

// Takes its rows from qryGrafico, so the report lists the same accounts as the pie chart, here 100
// and 500, and starts its running balance from their sum of 600.
QVector<TSaldoAberturaFluxo> TfrmCaixaFluxo::SaldosRelatorio() const {
    QVector<TSaldoAberturaFluxo> s;
    const int conta = qryGrafico.FieldIndex(QStringLiteral("CONTA"));
    const int saldo = qryGrafico.FieldIndex(QStringLiteral("SALDO"));
    for (int i = 0; i < qryGrafico.RecordCount(); ++i)
        s.append({VariantParaTexto(qryGrafico.ValueAt(i, conta)),
                  VariantParaMoeda(qryGrafico.ValueAt(i, saldo))});
    return s;
}

// Checks the period before the opening balance is summed. The balances are those already in
// qryContas; a search does not read them again.
void TfrmCaixaFluxo::btProcuraClick() {
    ValidarPeriodoFluxoCaixa(dtInicio->Data(), dtFim->Data());
    CarregarFluxoCaixa(qryFluxo, dtInicio->Data(), dtFim->Data(), SaldoAbertura());
    gridFluxo->Recarregar();
    // Called directly as well, so the button is right even if the reload focuses no row, as with
    // an empty period.
    dsFluxoDataChange();
}

// Before the first search the table is not active, after an empty one it has no rows, and a
// negative RecNo means no current record; any of these disables the report.
void TfrmCaixaFluxo::dsFluxoDataChange() {
    btConfirma->setEnabled(qryFluxo.Active() && !qryFluxo.IsEmpty() && qryFluxo.RecNo() >= 0);
}

// Applies the same three conditions as the report button, because a double click can also reach an
// empty grid and there would be no day to read.
void TfrmCaixaFluxo::cxGridDBTableView1DblClick() {
    if (!qryFluxo.Active() || qryFluxo.IsEmpty() || qryFluxo.RecNo() < 0)
        return;
    const QDate dia = qryFluxo.Value(QStringLiteral("DATA")).toDate();
    // An installed handler takes the place of the dialog completely.
    if (AberturaDetalhes()) {
        AberturaDetalhes()(this, dia);
        return;
    }
    TfrmCaixaFluxoDetalhes detalhes(this);
    // The day has to be set before FormShow, which uses it as the query parameter. The rows are
    // loaded before exec, which then blocks until the dialog is closed.
    detalhes.FData = dia;
    detalhes.FormShow();
    detalhes.exec();
}

// The guard holds when the method is called directly and not through the button, whose click
// signal a disabled state already stops.
void TfrmCaixaFluxo::btConfirmaClick() {
    if (!btConfirma->isEnabled())
        return;
    // None of the rows on screen are handed over. The report receives the dates as the editors
    // hold them now and queries the days itself.
    const QVector<TSaldoAberturaFluxo> saldos = SaldosRelatorio();
    if (AberturaRelatorio())
        AberturaRelatorio()(dtInicio->Data(), dtFim->Data(), saldos);
    else
        TfrmPreviaFluxoCaixa::Exibir(dtInicio->Data(), dtFim->Data(), saldos);
}

// ---- The drill-down ----

TfrmCaixaFluxoDetalhes::TfrmCaixaFluxoDetalhes(QWidget* parent)
    : framework::TfrmBasicaBranco(parent) {
    setObjectName(QStringLiteral("frmCaixaFluxoDetalhes"));
    setWindowTitle(QStringLiteral("Detalhes por data"));
    lbDescTela->setText(QStringLiteral("Detalhes por data"));
    // The dialog only displays, so there is nothing to confirm; the cancel button becomes the
    // exit.
    btConfirma->hide();
    btCancela->setText(QStringLiteral("Sair"));
    auto* l = new QVBoxLayout(pnCorpo);
    auto* receber = new QGroupBox(QStringLiteral("CONTAS A RECEBER"), pnCorpo);
    auto* lr = new QVBoxLayout(receber);
    gridReceber = new platform::ui::TGradeDados(qryReceber, receber);
    gridReceber->setObjectName(QStringLiteral("gridReceber"));
    gridReceber->DefinirColunas(
        {{QStringLiteral("CLI_RAZAOSOCIAL"), QString::fromUtf8("Cliente/Razão Social"), 260},
         {QStringLiteral("REC_DTVENCIMENTO"), QStringLiteral("Data de Vencimento"), 120},
         {QStringLiteral("REC_NUMDOCUMENTO"), QString::fromUtf8("Número Documento"), 130},
         {QStringLiteral("REC_VALOR"), QStringLiteral("Valor R$"), 110, TResumoColuna::rcSoma}});
    lr->addWidget(gridReceber);
    auto* pagar = new QGroupBox(QStringLiteral("CONTAS A PAGAR"), pnCorpo);
    auto* lpg = new QVBoxLayout(pagar);
    gridPagar = new platform::ui::TGradeDados(qryPagar, pagar);
    gridPagar->setObjectName(QStringLiteral("gridPagar"));
    gridPagar->DefinirColunas(
        {{QStringLiteral("FOR_RAZAOSOCIAL"), QString::fromUtf8("Fornecedor/Razão Social"), 260},
         {QStringLiteral("PAG_DTVENCIMENTO"), QStringLiteral("Data Vencimento"), 120},
         {QStringLiteral("PAG_NUMDOCUMENTO"), QString::fromUtf8("Número Documento"), 130},
         {QStringLiteral("PAG_VALOR"), QStringLiteral("Valor R$"), 110, TResumoColuna::rcSoma}});
    lpg->addWidget(gridPagar);
    l->addWidget(receber);
    l->addWidget(pagar);
    // The amounts arrive as Currency variants and get the same grouping as in the main tab.
    MoedaNaGrade(gridReceber);
    MoedaNaGrade(gridPagar);
    resize(720, 480);
}

// Needs FData to be set. Both tables are filled before a grid is refreshed, so a failing query
// leaves both grids as they were drawn.
void TfrmCaixaFluxoDetalhes::FormShow() {
    CarregarDetalhesFluxo(qryReceber, qryPagar, FData);
    gridReceber->Recarregar();
    gridPagar->Recarregar();
}

// ---- The report ----

QImage TdmRelatorioFluxoCaixa::DesenharGrafico(const QVector<TSaldoAberturaFluxo>& Saldos) {
    // The picture goes into a slot of 190 by 62 units in the title, so it has about four pixels
    // per unit in both directions.
    QImage imagem(760, 260, QImage::Format_RGB32);
    imagem.fill(Qt::white);
    QPainter p(&imagem);
    p.setRenderHint(QPainter::Antialiasing);
    // Negative balances count as zero, both here and in the share below, so the shares add up to
    // one whenever the total is positive.
    double total = 0;
    for (const TSaldoAberturaFluxo& s : Saldos)
        total += qMax(0.0, s.Saldo.ToDouble());
    // The eight colours repeat, so a ninth account has the colour of the first.
    static const QColor cores[] = {QColor(0x1f, 0x77, 0xb4), QColor(0xff, 0x7f, 0x0e),
                                   QColor(0x2c, 0xa0, 0x2c), QColor(0xd6, 0x27, 0x28),
                                   QColor(0x94, 0x67, 0xbd), QColor(0x8c, 0x56, 0x4b),
                                   QColor(0xe3, 0x77, 0xc2), QColor(0x7f, 0x7f, 0x7f)};
    const QRectF pizza(20, 20, 220, 220);
    // QPainter measures in sixteenths of a degree, with 5760 to the circle. Starting at 90 degrees
    // puts the first slice at twelve o'clock, and negative spans run clockwise. Balances of 100
    // and 500 give spans of -960 and -4800, with the second starting at 480.
    double inicio = 90 * 16;
    QFont fonte = p.font();
    fonte.setPixelSize(16);
    p.setFont(fonte);
    for (int i = 0; i < Saldos.size(); ++i) {
        const QColor cor = cores[i % 8];
        // The test of the total avoids a division by zero when no account has a positive balance;
        // just the legend is drawn then.
        const double parte = total > 0 ? qMax(0.0, Saldos[i].Saldo.ToDouble()) / total : 0;
        const int angulo = int(std::lround(-parte * 360 * 16));
        p.setBrush(cor);
        p.setPen(Qt::white);
        // A slice without width would still leave a white outline on the pie, so it is skipped
        // while its legend row stays.
        if (angulo != 0)
            p.drawPie(pizza, int(inicio), angulo);
        // Moves on by the rounded span, not by the exact share, so the next slice starts exactly
        // where this one ended.
        inicio += angulo;
        // Legend rows are 26 pixels apart. The ninth starts at 238 and ends at 254, which is the
        // last to fit in the height of 260.
        const double y = 30 + i * 26;
        p.fillRect(QRectF(270, y, 16, 16), cor);
        p.setPen(Qt::black);
        p.drawText(QPointF(294, y + 14),
                   Saldos[i].Descricao + QStringLiteral("  ") + Valor(Saldos[i].Saldo));
    }
    return imagem;
}

// Describes only the layout; the names in brackets are resolved at print time against the datasets
// and variables that Carregar supplies. A field renamed on one side has to be renamed on the
// other.
platform::report::ReportDefinition TdmRelatorioFluxoCaixa::Relatorio(const QImage& Grafico) {
    platform::report::ReportDefinition r;
    r.name = QStringLiteral("Fluxo de caixa");
    const double largura = 190;
    r.title.height = 84;
    r.title.Add(Element::Text(0, 0, 150, 6, QStringLiteral("[DBEmpresa.EMP_RAZAOSOCIAL]"),
                              Estilo(12, true)));
    r.title.Add(Element::Text(
        0, 6, 150, 5,
        QStringLiteral(
            "[DBEmpresa.EMP_ENDERECO], [DBEmpresa.EMP_NUMERO] [DBEmpresa.EMP_COMPLEMENTO]"),
        Estilo(9)));
    r.title.Add(Element::Text(150, 0, 40, 5, QStringLiteral("[Date]"), Estilo(9))
                    .Format(QStringLiteral("dd/mm/yyyy"))
                    .Align(HAlign::Right));
    r.title.Add(Element::Text(150, 5, 40, 5, QStringLiteral("[Time]"), Estilo(9))
                    .Format(QStringLiteral("hh:mm"))
                    .Align(HAlign::Right));
    r.title.Add(Element::Line(0, 11.5, largura, 11.5, 0.4));
    r.title.Add(
        Element::Text(0, 12.5, largura, 6, QStringLiteral("FLUXO DE CAIXA"), Estilo(11, true))
            .Align(HAlign::Center));
    // Spans 20 to 82, inside the title height of 84, so a taller picture needs a taller title.
    r.title.Add(Element::Picture(0, 20, 190, 62, Grafico));

    struct Coluna {
        double x, w;
        const char* titulo;
        const char* campo;
        const char* formato;
    };
    // The columns leave a gap of one unit and end at 167 + 23 = 190, the full width. A wider
    // column has to take its space from the others.
    const Coluna colunas[] = {
        {0, 18, "Data", "[DATA]", "dd/mm/yyyy"},
        {19, 24, "Dia", "[DIA]", ""},
        {44, 24, "Cheques a Receber", "[VL_CHEQUE_RECEBER]", ",0.00"},
        {69, 24, "Contas a Receber", "[VL_RECEBER]", ",0.00"},
        {94, 24, "Cheques a Pagar", "[VL_CHEQUE_PAGAR]", ",0.00"},
        {119, 24, "Contas a Pagar", "[VL_PAGAR]", ",0.00"},
        {144, 22, "Saldo do Dia", "[VL_DIFERENCA]", ",0.00"},
        {167, 23, "Saldo Acumulado ", "[SaldoAcumulado]", ",0.00"},
    };
    platform::report::DataBand dias;
    dias.dataset = QStringLiteral("DBFluxoCaixa");
    dias.repeatHeader = true;
    dias.header.height = 13;
    dias.header.Add(Element::Text(
        0, 0, largura, 5, QString::fromUtf8("DISPONÍVEL + A REBEBER  - A PAGAR"), Estilo(9, true)));
    dias.detail.height = 5;
    dias.footer.height = 8;
    dias.footer.Add(Element::Line(0, 0.5, largura, 0.5, 0.2));
    dias.footer.Add(
        Element::Text(0, 1.5, 40, 5, QString::fromUtf8("Totalização"), Estilo(8, true)));
    int soma = 0;
    // One pass makes the heading, the detail cell and, where due, the total of a column, so the
    // three share the same position and width.
    for (const Coluna& c : colunas) {
        // The format text doubles as the mark of a money column, which decides on right alignment
        // and totals. Changing it in the table without changing it here would lose both.
        const bool valor = QLatin1String(c.formato) == QLatin1String(",0.00");
        Element h = Element::Text(c.x, 6, c.w, 6, QString::fromUtf8(c.titulo), Estilo(7, true));
        if (valor)
            h.Align(HAlign::Right);
        dias.header.Add(h);
        Element e = Element::Text(c.x, 0, c.w, 5, QString::fromLatin1(c.campo), Estilo(8));
        // The weekday has an empty format and is printed as it comes.
        if (*c.formato)
            e.Format(QString::fromLatin1(c.formato));
        if (valor)
            e.Align(HAlign::Right);
        dias.detail.Add(e);
        // The first four money columns are totalled, as Total0 to Total3. The day's balance and
        // the running balance come fifth and sixth and are left out, so this limit depends on the
        // order of the table above.
        if (valor && soma < 4) {
            QString campo = QString::fromLatin1(c.campo);
            // The aggregate takes the bare field name: "[VL_RECEBER]" becomes "VL_RECEBER". The
            // brackets come back around the aggregate's own name in the footer.
            campo.remove(QLatin1Char('[')).remove(QLatin1Char(']'));
            const QString nome = QStringLiteral("Total%1").arg(soma++);
            dias.aggregates.push_back({nome, AggregateKind::Sum, campo, {}});
            dias.footer.Add(
                Element::Text(c.x, 1.5, c.w, 5, QStringLiteral("[%1]").arg(nome), Estilo(8, true))
                    .Format(QStringLiteral(",0.00"))
                    .Align(HAlign::Right));
        }
    }
    // Drawn below the headings, which end at 12, and still inside the header height of 13.
    dias.header.Add(Element::Line(0, 12.5, largura, 12.5, 0.2));
    // The band is moved away and must not be used after this. Bands print in the order in which
    // they are added, so the days come before the accounts.
    r.masters.push_back(std::move(dias));

    platform::report::DataBand saldos;
    saldos.dataset = QStringLiteral("DBResultado");
    saldos.header.height = 13;
    saldos.header.Add(Element::Text(
        0, 2, largura, 5, QStringLiteral("RESUMO DAS CONTAS DE LANÇAMENTO"), Estilo(9, true)));
    saldos.header.Add(Element::Text(0, 7, 120, 5, QString::fromUtf8("Descrição"), Estilo(8, true)));
    saldos.header.Add(Element::Text(130, 7, 40, 5, QStringLiteral("Saldo Atual"), Estilo(8, true))
                          .Align(HAlign::Right));
    saldos.detail.height = 5;
    saldos.detail.Add(Element::Text(0, 0, 120, 5, QStringLiteral("[Descricao]"), Estilo(8)));
    saldos.detail.Add(Element::Text(130, 0, 40, 5, QStringLiteral("[Saldo]"), Estilo(8))
                          .Format(QStringLiteral(",0.00"))
                          .Align(HAlign::Right));
    // The name given here is the one that the footer prints as [Disponivel]; it totals the Saldo
    // column of the accounts band.
    saldos.aggregates.push_back(
        {QStringLiteral("Disponivel"), AggregateKind::Sum, QStringLiteral("Saldo"), {}});
    saldos.footer.height = 7;
    saldos.footer.Add(Element::Line(0, 0.5, 170, 0.5, 0.2));
    saldos.footer.Add(
        Element::Text(0, 1.5, 60, 5, QString::fromUtf8("Disponível"), Estilo(8, true)));
    saldos.footer.Add(
        Element::Text(130, 1.5, 40, 5, QStringLiteral("[Disponivel]"), Estilo(8, true))
            .Format(QStringLiteral(",0.00"))
            .Align(HAlign::Right));
    r.masters.push_back(std::move(saldos));

    r.pageFooter.height = 6;
    r.pageFooter.Add(Element::Line(0, 0, largura, 0, 0.2));
    // NomeArquivo is not a dataset field; Carregar puts it among the report's variables.
    r.pageFooter.Add(Element::Text(0, 1, 100, 5, QStringLiteral("[NomeArquivo]"), Estilo(7)));
    r.pageFooter.Add(Element::Text(largura - 90, 1, 90, 5,
                                   QString::fromUtf8("Página [Page#] de [TotalPages#]"), Estilo(7))
                         .Align(HAlign::Right));
    return r;
}

// Turns the query result and the balances into the three datasets named in the layout. The chart
// is drawn from the balances and becomes part of the definition, so a definition belongs to one
// report and is not reused.
framework::TRelatorioPtr TdmRelatorioFluxoCaixa::Carregar(
    const TDadosRelatorioFluxo& d, const QVector<TSaldoAberturaFluxo>& SaldosAbertura) const {
    auto relatorio = std::make_shared<framework::TRelatorio>();
    relatorio->Definicao = Relatorio(DesenharGrafico(SaldosAbertura));
    auto empresa = std::make_shared<ReportDataset>(
        QStringLiteral("DBEmpresa"),
        QStringList{"EMP_RAZAOSOCIAL", "EMP_ENDERECO", "EMP_NUMERO", "EMP_COMPLEMENTO"});
    empresa->AppendRow({d.Empresa, d.Endereco, d.Numero, d.Complemento});
    auto saldos = std::make_shared<ReportDataset>(QStringLiteral("DBResultado"),
                                                  QStringList{"Descricao", "Saldo"});
    // One sum runs through both loops, so the accounts must be added before the days. Balances of
    // 100 and 500 make 600, and daily differences of -300, -100 and 160 then give 300, 200 and
    // 360.
    Currency acumulado;
    for (const TSaldoAberturaFluxo& s : SaldosAbertura) {
        saldos->AppendRow({s.Descricao, QVariant::fromValue(s.Saldo)});
        acumulado += s.Saldo;
    }
    // AppendRow below gives its values by position in this list of names.
    auto dias = std::make_shared<ReportDataset>(
        QStringLiteral("DBFluxoCaixa"),
        QStringList{"DATA", "DIA", "VL_CHEQUE_RECEBER", "VL_RECEBER", "VL_CHEQUE_PAGAR", "VL_PAGAR",
                    "VL_DIFERENCA", "SaldoAcumulado"});
    for (const TDiaRelatorioFluxo& dia : d.Dias) {
        // Added before the row is appended, so a row shows the balance after its own day.
        acumulado += dia.Diferenca;
        dias->AppendRow({dia.Data, NomeDiaSemana(dia.Data), QVariant::fromValue(dia.ChequesReceber),
                         QVariant::fromValue(dia.Receber), QVariant::fromValue(dia.ChequesPagar),
                         QVariant::fromValue(dia.Pagar), QVariant::fromValue(dia.Diferenca),
                         QVariant::fromValue(acumulado)});
    }
    relatorio->Dados.Add(empresa);
    relatorio->Dados.Add(dias);
    relatorio->Dados.Add(saldos);
    relatorio->Dados.variables.insert(QStringLiteral("NomeArquivo"),
                                      QStringLiteral("Fluxo de caixa"));
    return relatorio;
}

// Starts with the database query, so the tab works without further setup; DefinirConsulta can
// replace it before the report is made.
TfrmPreviaFluxoCaixa::TfrmPreviaFluxoCaixa(QWidget* parent)
    : framework::TfrmBasicaRelatorioAba(parent) {
    setObjectName(QStringLiteral("frmPreviaFluxoCaixa"));
    setWindowTitle(QStringLiteral("Fluxo de Caixa"));
    FConsulta = std::make_shared<TConsultaRelatorioFluxoFireDAC>();
}

// The lambda captures dates and balances by value, so it does not depend on the caller's variables
// when the base class runs it on the tab.
void TfrmPreviaFluxoCaixa::Exibir(const QDate& Inicio, const QDate& Fim,
                                  const QVector<TSaldoAberturaFluxo>& Saldos) {
    framework::TfrmBasicaRelatorioAba::AbrirPeloMenu<TfrmPreviaFluxoCaixa>(
        framework::JanelaPrincipal(), framework::UsuarioSessao(), kMenuFluxoCaixa,
        [Inicio, Fim, Saldos](TfrmPreviaFluxoCaixa& aba) { aba.Configurar(Inicio, Fim, Saldos); });
}

// Only stores the values; the database is not read until CriarRelatorio runs.
void TfrmPreviaFluxoCaixa::Configurar(const QDate& Inicio, const QDate& Fim,
                                      const QVector<TSaldoAberturaFluxo>& Saldos) {
    FInicio = Inicio;
    FFim = Fim;
    FSaldos = Saldos;
}

// The source must not be null, because CriarRelatorio dereferences it without a test. The tab
// shares its ownership.
void TfrmPreviaFluxoCaixa::DefinirConsulta(std::shared_ptr<IConsultaRelatorioFluxo> Consulta) {
    FConsulta = std::move(Consulta);
}

// An invalid period or one without movements throws in the first call, so no report without days
// is built.
framework::TRelatorioPtr TfrmPreviaFluxoCaixa::CriarRelatorio() {
    const TDadosRelatorioFluxo d = ConsultarFluxoCaixa(*FConsulta, FInicio, FFim);
    return FRelatorio.Carregar(d, FSaldos);
}

}  // namespace finance
