/*
 * Shows a ranked curve of products and, below it, three charts that follow the selected row.
 * Applying the filter stores the period, loads qryCurvaABC and then calls dtsCurvaABCDataChange,
 * which the grid's row signal also calls; that method fills the day and hour charts, and a click
 * on a day column fills the third through FiltrarVendasDia. FCurvaAberta tells whether there is a
 * curve to read, and FCarregando mutes the row signal while the table is replaced. Failures travel
 * as exceptions up to ExecutarDesempenho in the connections.
 */
#include "analytics/performance/ui/frm_desempenho_produto.h"

#include "analytics/performance/core/periodo_desempenho.h"
#include "analytics/performance/store/consultas_desempenho.h"
#include "analytics/performance/ui/filtro_meses_desempenho.h"
#include "analytics/performance/ui/grafico_desempenho.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/base/format_settings.h"
#include "platform/db/connection.h"
#include "platform/report/display_format.h"
#include "platform/ui/grade_dados.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QSpinBox>
#include <QSplitter>
#include <QVBoxLayout>

namespace analytics {

using platform::ui::TColunaGrade;

TfrmDesempenhoProduto::TfrmDesempenhoProduto(QWidget* parent) : framework::TfrmBasico(parent) {
    setObjectName(QStringLiteral("frmDesempenhoProduto"));
    setWindowTitle(QStringLiteral("Curva ABC de produtos"));
    SetTudoMaisculo(false);
    // A query window: it always closes.
    FFecharOK = true;
    auto* raiz = new QVBoxLayout(this);
    Filtro = new TFiltroMesesDesempenho(this);
    rgrTipo = new QGroupBox(QString::fromUtf8("Tipo de análise"), Filtro);
    rgrTipo->setObjectName(QStringLiteral("rgrTipo"));
    auto* lt = new QHBoxLayout(rgrTipo);
    lt->setContentsMargins(4, 0, 4, 0);
    rbValorAcumulado = new QRadioButton(QStringLiteral("Valor acumulado"), rgrTipo);
    rbValorAcumulado->setObjectName(QStringLiteral("rbValorAcumulado"));
    rbQuantidadeVendida = new QRadioButton(QStringLiteral("Quantidade vendida"), rgrTipo);
    rbQuantidadeVendida->setObjectName(QStringLiteral("rbQuantidadeVendida"));
    rbValorAcumulado->setChecked(true);
    lt->addWidget(rbValorAcumulado);
    lt->addWidget(rbQuantidadeVendida);
    // Before the stretch and the two buttons.
    Filtro->Linha->insertWidget(Filtro->Linha->count() - 3, rgrTipo);
    raiz->addWidget(Filtro);

    auto* corpo = new QSplitter(Qt::Vertical, this);
    DBGrid = new platform::ui::TGradeDados(qryCurvaABC, corpo);
    DBGrid->setObjectName(QStringLiteral("DBGrid"));
    DBGrid->DefinirColunas(
        {TColunaGrade{QStringLiteral("ABC_CURVA"), QString(), 30},
         TColunaGrade{QStringLiteral("ABC_IDPRODUTO"), QString::fromUtf8("Código"), 70},
         TColunaGrade{QStringLiteral("ABC_PRODDESCRICAO"), QString::fromUtf8("Descrição"), 330},
         TColunaGrade{QStringLiteral("ABC_ACUQUANTIDADE"), QStringLiteral("Quantidade"), 100},
         TColunaGrade{QStringLiteral("ABC_ACUVALOR"), QStringLiteral("Valor"), 110},
         TColunaGrade{QStringLiteral("ABC_PARTICIPACAO"), QString::fromUtf8("Participação"), 100}});
    // An empty string leaves the text to the grid: the description and the code need no mask here,
    // and only the value and the share get one. Fields are matched by name, so reordering the
    // columns does not move a mask to the wrong one.
    DBGrid->Modelo()->DefinirTextoCampo([this](int, int Campo, const QVariant& v) {
        if (v.isNull())
            return QString();
        const QString nome = qryCurvaABC.FieldDef(Campo).name;
        const auto fs = platform::base::TFormatSettings::Brazilian();
        if (nome == QLatin1String("ABC_ACUVALOR"))
            return platform::report::FormatDisplayValue(v, QStringLiteral(",#0.00"), {}, fs);
        if (nome == QLatin1String("ABC_PARTICIPACAO"))
            return platform::report::FormatDisplayValue(v, QStringLiteral(",#0.00%"), {}, fs);
        return QString();
    });
    corpo->addWidget(DBGrid);
    auto* graficos = new QSplitter(Qt::Horizontal, corpo);
    // The splitter is the parent of each chart and so owns it; the members keep plain pointers.
    const auto grafico = [graficos](const char* nome, bool colunas) {
        auto* g = new TGraficoDesempenho(
            colunas ? TGraficoDesempenho::TTipo::Colunas : TGraficoDesempenho::TTipo::Area,
            graficos);
        g->setObjectName(QString::fromLatin1(nome));
        graficos->addWidget(g);
        return g;
    };
    cvVendasPeriodoQuantidade = grafico("cvVendasPeriodoQuantidade", true);
    cvVendaHoraGeral = grafico("cvVendaHoraGeral", false);
    cvVendasDiaQuantidade = grafico("cvVendasDiaQuantidade", false);
    corpo->addWidget(graficos);
    corpo->setStretchFactor(0, 1);
    corpo->setStretchFactor(1, 1);
    corpo->setChildrenCollapsible(false);
    // The curve and the charts share the height.
    corpo->setSizes({300, 300});
    raiz->addWidget(corpo, 1);

    // The outer lambda is the slot and the inner one the command, so the exception btnAplicarClick
    // throws for an empty period ends in the handler and not in Qt.
    connect(Filtro->btnAplicar, &QPushButton::clicked, this,
            [this] { ExecutarDesempenho(this, [this] { btnAplicarClick(); }); });
    connect(Filtro->btnFechar, &QPushButton::clicked, this, [this] { btnFecharClick(); });
    // While btnAplicarClick replaces the rows, a focus signal would query for a product of a
    // half-loaded curve; the flag drops it, and btnAplicarClick makes the call itself at the end.
    connect(DBGrid, &platform::ui::TGradeDados::registroFocado, this, [this] {
        if (!FCarregando)
            ExecutarDesempenho(this, [this] { dtsCurvaABCDataChange(); });
    });
    connect(cvVendasPeriodoQuantidade, &TGraficoDesempenho::valorClicado, this,
            [this](int i) { ExecutarDesempenho(this, [this, i] { FiltrarVendasDia(i); }); });

    // The queries are built on a reference to the connection, so the connection must exist first
    // and outlive them.
    FConexao = framework::CriarConexaoTransacional(framework::kDefinicaoConexao);
    FConsultas = std::make_unique<TConsultasDesempenhoProduto>(*FConexao);
    // With no curve yet this only empties the charts and sets their starting titles, without
    // running a query.
    dtsCurvaABCDataChange();
}

// Releases the queries before the connection they use. The destructor also has to stay in this
// file, because the header only declares both types and unique_ptr needs them complete to delete
// them.
TfrmDesempenhoProduto::~TfrmDesempenhoProduto() {
    FConsultas.reset();
    FConexao.reset();
}

// False leaves both outputs untouched, so a caller must test the result before using them. The
// flag and the Active test come first, which keeps the later calls away from a closed table.
bool TfrmDesempenhoProduto::ProdutoSelecionado(int& Produto, QString& Descricao) const {
    if (!FCurvaAberta || !qryCurvaABC.Active() || qryCurvaABC.IsEmpty() || qryCurvaABC.RecNo() < 0)
        return false;
    Produto = qryCurvaABC.Value(QStringLiteral("ABC_IDPRODUTO")).toInt();
    Descricao = qryCurvaABC.Value(QStringLiteral("ABC_PRODDESCRICAO")).toString();
    return true;
}

void TfrmDesempenhoProduto::btnAplicarClick() {
    const TPeriodoDesempenho periodo = Filtro->Periodo();
    FDataInicial = periodo.DataInicial;
    FDataFinal = periodo.DataFinal;
    // Old charts go before the query runs, so a failure does not leave them standing under the new
    // period.
    cvVendasDiaQuantidade->Limpar();
    cvVendasPeriodoQuantidade->Limpar();
    cvVendaHoraGeral->Limpar();
    const QDate inicio = FDataInicial.date();
    const QDate fim = FDataFinal.date();
    {
        // The rollback object restores the flag on each way out of the block, including the two
        // throws; a flag left at true would mute the row signal for good.
        const QScopedValueRollback<bool> carregando(FCarregando, true);
        // Off until rows have arrived, so ProdutoSelecionado reports no product if the load fails
        // or finds nothing.
        FCurvaAberta = false;
        try {
            FConsultas->CurvaABC(rbValorAcumulado->isChecked(), inicio, fim, qryCurvaABC);
        } catch (...) {
            // Drops whatever the failed load left and refreshes the grid to match, then passes the
            // same exception on.
            qryCurvaABC.Close();
            DBGrid->Recarregar();
            throw;
        }
        if (qryCurvaABC.IsEmpty()) {
            qryCurvaABC.Close();
            DBGrid->Recarregar();
            // The row signal is muted here, so the titles are reset by hand. This and the focus
            // change must come before the throw, which is what carries the "nothing found" message
            // out.
            dtsCurvaABCDataChange();
            Filtro->edtAnoInicial->setFocus();
            throw EDesempenhoVendas(kNenhumItemDesempenho);
        }
        FCurvaAberta = true;
        // The cursor is put on the first row before the grid reloads, so that the charts filled
        // below belong to the top product.
        qryCurvaABC.First();
        DBGrid->Recarregar();
    }
    // Runs after the block has restored FCarregando, and stands in for the row signals ignored
    // meanwhile.
    dtsCurvaABCDataChange();
}

// The day chart is emptied for each row change, because its hours belong to a day clicked for the
// previous product. Without a selected row the other two are emptied as well and get their titles
// without a period.
void TfrmDesempenhoProduto::dtsCurvaABCDataChange() {
    cvVendasDiaQuantidade->Limpar();
    cvVendaHoraGeral->Limpar();
    cvVendasDiaQuantidade->DefinirTitulo(QStringLiteral("Vendas do dia"));
    int produto = 0;
    QString descricao;
    if (!ProdutoSelecionado(produto, descricao)) {
        cvVendasPeriodoQuantidade->Limpar();
        cvVendasPeriodoQuantidade->DefinirTitulo(QString::fromUtf8("Vendas diárias"));
        cvVendaHoraGeral->DefinirTitulo(QStringLiteral("Vendas por hora"));
        return;
    }
    const QDate inicio = FDataInicial.date();
    const QDate fim = FDataFinal.date();
    cvVendasPeriodoQuantidade->DefinirTitulo(TituloVendasDiariasProduto(inicio, fim, descricao));
    cvVendaHoraGeral->DefinirTitulo(TituloVendasHoraProduto(inicio, fim, descricao));
    // The period's days follow the selected row; then the product's hours of the range.
    cvVendasPeriodoQuantidade->Mostrar(
        FConsultas->VendaProdutoPeriodo(produto, inicio, fim.addDays(1)));
    // fim is the last day of the range, while these reads exclude their end: for a range up to
    // 31/03/2024 they get 01/04/2024. The titles above keep the real last day.
    cvVendaHoraGeral->Mostrar(FConsultas->VendaHoraGeral(produto, inicio, fim.addDays(1)));
}

// The index counts the points of the period chart, so it is checked against that chart's current
// values, and the day is taken from the point's key and not from its label.
void TfrmDesempenhoProduto::FiltrarVendasDia(int Indice) {
    int produto = 0;
    QString descricao;
    if (!ProdutoSelecionado(produto, descricao) || Indice < 0 ||
        Indice >= cvVendasPeriodoQuantidade->Valores().size())
        return;
    const QDate dia = cvVendasPeriodoQuantidade->Valores().at(Indice).Chave.toDate();
    if (!dia.isValid())
        return;
    cvVendasDiaQuantidade->DefinirTitulo(TituloVendaDoDia(dia, descricao));
    // VendaProdutoDia takes the day itself, with no extra day added as in the range reads.
    cvVendasDiaQuantidade->Mostrar(FConsultas->VendaProdutoDia(produto, dia));
}

void TfrmDesempenhoProduto::btnFecharClick() {
    framework::FecharJanelaOuAba(this);
}

}  // namespace analytics
