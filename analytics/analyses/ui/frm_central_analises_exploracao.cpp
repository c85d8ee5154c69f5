/*
 * Builds the window that runs one analysis, or a panel of several blocks, and shows what came
 * back. Configurar installs a view without reading anything; AtualizarClick then turns the edited
 * dates and filter values into a list of blocks and hands it to a reading thread. A 100 ms timer
 * polls that thread through RelogioTimer, which moves the results to the screen and deletes the
 * thread. A non-null FLeitura marks a read in progress, and it keeps the view from being replaced
 * and a second read from starting. FVisao is the view as configured, while FVisaoExecutada is the
 * one behind the result in FDados, so the two may differ in their filter values and period.
 */
#include "analytics/analyses/ui/frm_central_analises_exploracao.h"

#include <QAbstractItemDelegate>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QStyledItemDelegate>
#include <QVBoxLayout>
#include <cmath>

#include "analytics/analyses/core/catalogo_analise.h"
#include "analytics/analyses/core/erros_analise.h"
#include "analytics/analyses/core/painel_analise.h"
#include "analytics/analyses/core/textos_exploracao_analise.h"
#include "analytics/analyses/core/validacao_analise.h"
#include "analytics/analyses/ui/layout_pessoal_grades.h"
#include "framework/messages/core/mensagem_control.h"
#include "platform/ui/editor_data.h"

namespace analytics {
namespace {

const QString kTitulo = QStringLiteral("Central de Análises");

QString U(const char* t) {
    return QString::fromUtf8(t);
}

// "short|long": the short part is the tooltip, the long one the status line's text.
void Dica(QAction* a, const QString& dica) {
    a->setToolTip(dica.section(u'|', 0, 0));
    // Section 1 runs from the first bar to the end, so further bars stay in the long text. A hint
    // without a bar leaves the status text empty.
    a->setStatusTip(dica.section(u'|', 1));
}

void Dica(QWidget* w, const QString& dica) {
    w->setToolTip(dica.section(u'|', 0, 0));
    w->setStatusTip(dica.section(u'|', 1));
}

// The value of a parameter holds at most 255 characters.
class TDelegateValorParametro : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        // The base class picks the editor by the type of the cell's data. Text gets a line edit,
        // which is limited here; another kind of editor passes through unchanged. The limit
        // matches the cut to 255 made in PreencherParametros.
        QWidget* w = QStyledItemDelegate::createEditor(parent, option, index);
        if (auto* e = qobject_cast<QLineEdit*>(w)) {
            e->setMaxLength(255);
        }
        return w;
    }
};

QDate Data(TDateTime d) {
    return platform::base::TDateTimeToDate(d);
}

}  // namespace

TfrmCentralAnalisesExploracao::TfrmCentralAnalisesExploracao(
    QWidget* parent, std::shared_ptr<IConsultaAnalise> Consulta, TFontePermissoesAnalise Permissoes)
    : TfrmBasico(parent), FConsulta(std::move(Consulta)), FFontePermissoes(std::move(Permissoes)) {
    setObjectName(QStringLiteral("TfrmCentralAnalisesExploracao"));
    setWindowTitle(U("Explorar análise"));
    setAttribute(Qt::WA_DeleteOnClose);
    QFont fonte = font();
    // The earlier family stays second in the list, so Qt falls back to it where the first one is
    // not installed.
    fonte.setFamilies({QStringLiteral("Segoe UI"), fonte.family()});
    setFont(fonte);
    // Qt holds back the resize event of a hidden widget until it is shown. By then MontarTela has
    // created the header that resizeEvent measures.
    resize(1000, 650);
    MontarTela();
    Relogio = new QTimer(this);
    Relogio->setObjectName(QStringLiteral("Relogio"));
    Relogio->setInterval(100);
    connect(Relogio, &QTimer::timeout, this, &TfrmCentralAnalisesExploracao::RelogioTimer);
    hide();
    AtualizarAcoes();
}

// A QThread must not be destroyed while it runs. The interruption is only a request that the
// thread has to notice, so wait() blocks here until it has really ended, and closing the window
// during a read can take that long.
TfrmCentralAnalisesExploracao::~TfrmCentralAnalisesExploracao() {
    Relogio->stop();
    if (FLeitura) {
        FLeitura->requestInterruption();
        FLeitura->wait();
        delete FLeitura;
        FLeitura = nullptr;
    }
}

int TfrmCentralAnalisesExploracao::Dpi() const {
    return logicalDpiY() > 0 ? logicalDpiY() : 96;
}

// Sizes in this window are written for 96 DPI and converted here, rounding halves away from zero.
// At 144 DPI 24 becomes 36; at 120 DPI 54 gives 67.5 and becomes 68.
int TfrmCentralAnalisesExploracao::Escalar(int Pixels) const {
    return static_cast<int>(std::lround(Pixels * Dpi() / 96.0));
}

void TfrmCentralAnalisesExploracao::MontarTela() {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    // Creates BarraAnalise, which the next line puts in the layout, as well as the actions, so it
    // has to come first. MontarParametros stands in the same relation to pnParametros further
    // down.
    MontarBarra();
    layout->addWidget(BarraAnalise);

    Cabecalho = new QFrame(this);
    Cabecalho->setObjectName(QStringLiteral("Cabecalho"));
    auto* cab = new QVBoxLayout(Cabecalho);
    cab->setContentsMargins(4, 4, 4, 4);
    cab->setSpacing(2);
    lbTitulo = new QLabel(U("Análise"), Cabecalho);
    lbTitulo->setObjectName(QStringLiteral("lbTitulo"));
    QFont titulo = lbTitulo->font();
    titulo.setBold(true);
    // A Qt font is sized either in points or in pixels, and the unused measure reads -1. Scaling
    // whichever is set keeps the title 1.3 times as large in both cases: 10 points become 13, 20
    // pixels become 26.
    if (titulo.pointSizeF() > 0) {
        titulo.setPointSizeF(titulo.pointSizeF() * 1.3);
    } else if (titulo.pixelSize() > 0) {
        titulo.setPixelSize(static_cast<int>(std::lround(titulo.pixelSize() * 1.3)));
    }
    lbTitulo->setFont(titulo);
    lbContexto = new QLabel(U("Definição e referência dos dados"), Cabecalho);
    lbContexto->setObjectName(QStringLiteral("lbContexto"));
    lbContexto->setWordWrap(true);
    lbContexto->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    cab->addWidget(lbTitulo);
    cab->addWidget(lbContexto, 1);
    layout->addWidget(Cabecalho);

    pnPeriodo = new QFrame(this);
    pnPeriodo->setObjectName(QStringLiteral("pnPeriodo"));
    auto* per = new QHBoxLayout(pnPeriodo);
    per->setContentsMargins(4, 0, 4, 0);
    lbPeriodo = new QLabel(U("Período:"), pnPeriodo);
    const auto data = [this](const char* nome) {
        auto* e = new platform::ui::TEditorData(pnPeriodo);
        e->setObjectName(QString::fromLatin1(nome));
        e->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        e->setCalendarPopup(true);
        // Today is only a starting value; Configurar replaces both dates with the period worked
        // out for the view.
        e->setDate(QDate::currentDate());
        return e;
    };
    edInicio = data("edInicio");
    lbAte = new QLabel(QStringLiteral("a"), pnPeriodo);
    edFim = data("edFim");
    lbPeriodo->setBuddy(edInicio);
    per->addWidget(lbPeriodo);
    per->addWidget(edInicio);
    per->addWidget(lbAte);
    per->addWidget(edFim);
    per->addStretch(1);
    layout->addWidget(pnPeriodo);

    MontarParametros();
    layout->addWidget(pnParametros);

    pgResultado = new QTabWidget(this);
    pgResultado->setObjectName(QStringLiteral("pgResultado"));
    const auto aba = [this](const char* nome, const char* texto) {
        auto* w = new QWidget(pgResultado);
        w->setObjectName(QString::fromLatin1(nome));
        auto* l = new QVBoxLayout(w);
        l->setContentsMargins(2, 2, 2, 2);
        pgResultado->addTab(w, U(texto));
        return w;
    };
    tabTabela = aba("tabTabela", "Tabela");
    tabBarras = aba("tabBarras", "Barras");
    tabDinamica = aba("tabDinamica", "Tabela dinâmica");
    tabPainel = aba("tabPainel", "Painel");
    tabDetalhe = aba("tabDetalhe", "Documentos do recorte");
    viewTabela = new TGradeResultadoAnalise(tabTabela, 27);
    viewTabela->setObjectName(QStringLiteral("viewTabela"));
    tabTabela->layout()->addWidget(viewTabela);
    connect(viewTabela, &QAbstractItemView::doubleClicked, this,
            &TfrmCentralAnalisesExploracao::DetalharClick);

    auto* pnMedida = new QWidget(tabBarras);
    pnMedida->setObjectName(QStringLiteral("pnMedidaGrafico"));
    auto* med = new QHBoxLayout(pnMedida);
    med->setContentsMargins(0, 0, 0, 0);
    auto* lbMedida = new QLabel(U("Medida do gráfico"), pnMedida);
    cbMedidaGrafico = new QComboBox(pnMedida);
    cbMedidaGrafico->setObjectName(QStringLiteral("cbMedidaGrafico"));
    cbMedidaGrafico->setMinimumContentsLength(30);
    lbMedida->setBuddy(cbMedidaGrafico);
    med->addWidget(lbMedida);
    med->addWidget(cbMedidaGrafico);
    med->addStretch(1);
    tabBarras->layout()->addWidget(pnMedida);
    Grafico = new TGraficoBarrasAnalise(tabBarras);
    Grafico->setObjectName(QStringLiteral("Grafico"));
    tabBarras->layout()->addWidget(Grafico);
    // This signal also fires when code fills or clears the list. MostrarResultado holds the redraw
    // back with FAplicandoLayout, and LimparApresentacao blocks the signal altogether.
    connect(cbMedidaGrafico, &QComboBox::currentIndexChanged, this, [this] { DesenharGrafico(); });

    Pivot = new TPivotAnalise(tabDinamica);
    Pivot->setObjectName(QStringLiteral("Pivot"));
    tabDinamica->layout()->addWidget(Pivot);

    RolagemPainel = new TPainelBlocosAnalise(tabPainel);
    RolagemPainel->setObjectName(QStringLiteral("RolagemPainel"));
    RolagemPainel->AoAmpliar = [this](int i) { AmpliarBlocoClick(i); };
    tabPainel->layout()->addWidget(RolagemPainel);

    viewDetalhe = new TGradeResultadoAnalise(tabDetalhe, 7);
    viewDetalhe->setObjectName(QStringLiteral("viewDetalhe"));
    tabDetalhe->layout()->addWidget(viewDetalhe);
    // The connection belongs to the grid's present selection model. Calling setModel on a Qt view
    // installs a new selection model, after which this connection would have to be made again.
    connect(viewDetalhe->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this] { AtualizarAcoes(); });
    // Hiding the tab keeps its page and grid alive. RelogioTimer shows it when a page of documents
    // arrives, and Configurar hides it again for a new view.
    pgResultado->setTabVisible(pgResultado->indexOf(tabDetalhe), false);
    pgResultado->setCurrentWidget(tabTabela);
    // Connected after the tabs are added and the first one is chosen, so the changes made while
    // building do not run AtualizarAcoes.
    connect(pgResultado, &QTabWidget::currentChanged, this, [this] { AtualizarAcoes(); });
    layout->addWidget(pgResultado, 1);

    lbTotal = new QLabel(QStringLiteral("Total do recorte"), this);
    lbTotal->setObjectName(QStringLiteral("lbTotal"));
    lbTotal->setWordWrap(true);
    lbTotal->setFixedHeight(Escalar(54));
    layout->addWidget(lbTotal);
    lbEstado = new QLabel(QStringLiteral("Aguardando consulta"), this);
    lbEstado->setObjectName(QStringLiteral("lbEstado"));
    lbEstado->setWordWrap(true);
    lbEstado->setToolTip(lbEstado->text());
    lbEstado->setFixedHeight(Escalar(38));
    layout->addWidget(lbEstado);
}

void TfrmCentralAnalisesExploracao::MontarBarra() {
    BarraAnalise = new TBarraAcoesAnalise(this);
    BarraAnalise->setObjectName(QStringLiteral("DockAcoes"));
    BarraAnalise->setWindowTitle(U("Análise"));
    // Creates an action owned by the window and wires it to a slot. The object name is plain
    // Latin-1, while the text and hint are decoded as UTF-8 because they carry accents.
    const auto acao = [this](const char* nome, const char* texto, const char* dica,
                             void (TfrmCentralAnalisesExploracao::*handler)()) {
        auto* a = new QAction(U(texto), this);
        a->setObjectName(QString::fromLatin1(nome));
        // With no hint, Qt uses the action's own text as its tooltip. That is the case for the
        // preview, Excel and CSV actions.
        if (dica != nullptr) {
            Dica(a, U(dica));
        }
        if (handler != nullptr) {
            connect(a, &QAction::triggered, this, handler);
        }
        return a;
    };
    using F = TfrmCentralAnalisesExploracao;
    AcaoFechar = acao("AcaoFechar", "Fechar",
                      "Fechar|Fecha a consulta atual e retorna à tela anterior.", &F::FecharClick);
    AcaoVoltar = acao("AcaoVoltar", "Voltar ao painel",
                      "Voltar ao painel|Retorna ao painel da análise atual.", &F::VoltarClick);
    AcaoAtualizar = acao("AcaoAtualizar", "Atualizar análise",
                         "Atualizar análise|Consulta novamente os dados com os critérios atuais.",
                         &F::AtualizarClick);
    AcaoCancelar = acao("AcaoCancelar", "Cancelar consulta",
                        "Cancelar consulta|Interrompe a consulta em andamento.", &F::CancelarClick);
    AcaoFiltros = acao("AcaoFiltros", "Parâmetros da análise",
                       "Parâmetros da análise|Abre os parâmetros de seleção dos dados da análise.",
                       &F::FiltrosClick);
    AcaoDetalhar =
        acao("AcaoDetalhar", "Detalhar linha selecionada",
             "Detalhar linha selecionada|Exibe os registros que compõem a linha selecionada.",
             &F::DetalharClick);
    AcaoOrigem =
        acao("AcaoOrigem", "Consultar origem selecionada",
             "Consultar origem selecionada|Abre a consulta do documento que originou o registro.",
             &F::OrigemClick);
    AcaoAnterior = acao("AcaoAnterior", "Página anterior do detalhe",
                        "Página anterior do detalhe|Exibe a página anterior dos resultados.",
                        &F::AnteriorClick);
    AcaoProxima =
        acao("AcaoProxima", "Próxima página do detalhe",
             "Próxima página do detalhe|Exibe a página seguinte dos resultados.", &F::ProximaClick);
    MenuLayout = new QMenu(U("Layout pessoal"), this);
    MenuLayout->setObjectName(QStringLiteral("MenuLayout"));
    MenuLayout->menuAction()->setObjectName(QStringLiteral("MenuLayoutAcao"));
    Dica(MenuLayout->menuAction(),
         U("Layout pessoal|Mostra as opções para salvar ou restaurar a disposição das colunas."));
    AcaoSalvarLayout = acao(
        "AcaoSalvarLayout", "Salvar layout pessoal",
        "Salvar layout pessoal|Grava a disposição e as larguras das colunas para o usuário atual.",
        &F::SalvarLayoutClick);
    AcaoRestaurarLayout =
        acao("AcaoRestaurarLayout", "Restaurar layout padrão",
             "Restaurar layout padrão|Restaura a disposição original das colunas da análise.",
             &F::RestaurarLayoutClick);
    MenuLayout->addAction(AcaoSalvarLayout);
    MenuLayout->addAction(AcaoRestaurarLayout);
    AcaoPrevia = acao("AcaoPrevia", "Prévia, impressão e PDF", nullptr, &F::PreviaClick);
    AcaoExcel = acao("AcaoExcel", "Exportar Excel", nullptr, &F::ExcelClick);
    AcaoCSV = acao("AcaoCSV", "Exportar CSV", nullptr, &F::CSVClick);

    // The order here is the order on the bar, and each inner list is a group. The separator goes
    // before every group but the first, so six groups get five separators.
    const QVector<QVector<QAction*>> grupos = {
        {AcaoFechar, AcaoVoltar},
        {AcaoAtualizar, AcaoCancelar},
        {AcaoFiltros},
        {AcaoDetalhar, AcaoOrigem, AcaoAnterior, AcaoProxima},
        {MenuLayout->menuAction()},
        {AcaoPrevia, AcaoExcel, AcaoCSV}};
    for (int g = 0; g < grupos.size(); ++g) {
        if (g > 0) {
            BarraAnalise->AdicionarSeparador();
        }
        for (QAction* a : grupos.at(g)) {
            BarraAnalise->Adicionar(a);
            // The window holds the action as well as the bar. Qt looks at a widget's own actions
            // when it matches shortcuts.
            addAction(a);
        }
    }
}

void TfrmCentralAnalisesExploracao::MontarParametros() {
    pnParametros = new QFrame(this);
    pnParametros->setObjectName(QStringLiteral("pnParametros"));
    pnParametros->setFrameShape(QFrame::StyledPanel);
    auto* l = new QVBoxLayout(pnParametros);
    l->setContentsMargins(4, 4, 4, 4);
    gridParametros = new QTableWidget(0, 2, pnParametros);
    gridParametros->setObjectName(QStringLiteral("gridParametros"));
    gridParametros->setHorizontalHeaderLabels({U("Parâmetro"), U("Valor informado")});
    gridParametros->verticalHeader()->hide();
    gridParametros->verticalHeader()->setDefaultSectionSize(Escalar(24));
    gridParametros->horizontalHeader()->setStretchLastSection(true);
    gridParametros->setColumnWidth(0, Escalar(260));
    // A view does not take ownership of its delegate, so the grid is passed as parent to have it
    // deleted along with the grid.
    gridParametros->setItemDelegateForColumn(1, new TDelegateValorParametro(gridParametros));
    // The triggers apply to the whole grid. What keeps the name column read-only is the flag that
    // PreencherParametros removes from its items.
    gridParametros->setEditTriggers(QAbstractItemView::AllEditTriggers);
    l->addWidget(gridParametros, 1);
    auto* botoes = new QHBoxLayout();
    botoes->addStretch(1);
    const auto botao = [this, botoes](const char* nome, const char* texto, const char* dica,
                                      void (TfrmCentralAnalisesExploracao::*handler)()) {
        auto* b = new QPushButton(U(texto), pnParametros);
        b->setObjectName(QString::fromLatin1(nome));
        // Inside a dialog Qt would make these buttons react to Enter, which the user also presses
        // to finish typing a value.
        b->setAutoDefault(false);
        Dica(b, U(dica));
        connect(b, &QPushButton::clicked, this, handler);
        botoes->addWidget(b);
        return b;
    };
    using F = TfrmCentralAnalisesExploracao;
    btLimparParametros =
        botao("btLimparParametros", "Limpar",
              "Limpar parâmetros|Restaura os valores iniciais dos parâmetros da análise.",
              &F::LimparParametrosClick);
    btCancelarParametros = botao("btCancelarParametros", "Cancelar",
                                 "Cancelar|Fecha o painel sem aplicar os novos parâmetros.",
                                 &F::CancelarParametrosClick);
    btAplicarParametros = botao("btAplicarParametros", "Aplicar",
                                "Aplicar|Atualiza a análise com os parâmetros informados.",
                                &F::AplicarParametrosClick);
    l->addLayout(botoes);
    pnParametros->hide();
}

void TfrmCentralAnalisesExploracao::resizeEvent(QResizeEvent* evento) {
    TfrmBasico::resizeEvent(evento);
    AjustarCabecalho();
}

// Fits the header's height to the context text as it wraps at the current width. The result
// depends on both, so this has to run again after a resize and after each change of lbContexto.
void TfrmCentralAnalisesExploracao::AjustarCabecalho() {
    const QMargins m = Cabecalho->layout()->contentsMargins();
    // The width left for text is what remains after the margins and a small reserve. It is kept at
    // 1 or more because a very narrow window could make it zero or negative.
    const int largura =
        std::max(1, Cabecalho->contentsRect().width() - m.left() - m.right() - Escalar(8));
    const QFontMetrics fm(lbContexto->font());
    // The rectangle is far taller than a text needs, so only the width shapes the wrapping and the
    // returned height is that of the wrapped lines.
    const int texto =
        fm.boundingRect(QRect(0, 0, largura, 100000), Qt::TextWordWrap, lbContexto->text())
            .height();
    const int linha = fm.boundingRect(QStringLiteral("Ag")).height();
    // An empty context still gets the height of one line. With a title of 24 pixels and 48 pixels
    // of wrapped text at 96 DPI, the header becomes 24 + 48 + 10 = 82.
    Cabecalho->setFixedHeight(lbTitulo->sizeHint().height() + std::max(texto, linha) + Escalar(10));
}

// Altura is given for 96 DPI. The label does not grow with its text, so the tooltip repeats the
// whole message for the case where it does not fit.
void TfrmCentralAnalisesExploracao::DefinirEstado(const QString& Texto, int Altura) {
    lbEstado->setText(Texto);
    lbEstado->setToolTip(Texto);
    lbEstado->setFixedHeight(Escalar(Altura));
}

bool TfrmCentralAnalisesExploracao::Painel() const {
    return EhPainelAnalise(FVisao.Definicao);
}

// Number of grouping fields in the view that produced the result: two row fields and one column
// field give 3. It reads the executed view and not FVisao, so it agrees with FDados, and it is 0
// before a first result.
int TfrmCentralAnalisesExploracao::GruposExecutados() const {
    return static_cast<int>(FVisaoExecutada.Definicao.Linhas.size() +
                            FVisaoExecutada.Definicao.Colunas.size());
}

void TfrmCentralAnalisesExploracao::LimparApresentacao() {
    PreencherTabelaAnalise(*viewTabela, TResultadoAnalise(), Dpi());
    PreencherTabelaAnalise(*viewDetalhe, TResultadoAnalise(), Dpi());
    Grafico->Limpar();
    {
        // Without the blocker, clear() would report an index change and call DesenharGrafico while
        // the rest is still being emptied.
        const QSignalBlocker b(cbMedidaGrafico);
        cbMedidaGrafico->clear();
    }
    FCodigosMedidasGrafico.clear();
    Pivot->Limpar();
    RolagemPainel->Preparar(TDefinicaoAnalise(), {});
    FBlocos.clear();
    lbTotal->setText(QStringLiteral("Total do recorte"));
}

void TfrmCentralAnalisesExploracao::Configurar(const TVisaoAnalise& Visao,
                                               const TPermissoesAnalise& Permissoes,
                                               const QString& Conexao,
                                               std::shared_ptr<IAcessoVisoesAnalise> Repositorio) {
    // The running read was started for the present view. If the view changed now, RelogioTimer
    // would show the old view's result under the new one.
    if (FLeitura) {
        throw EOperacaoAnalise(U("Aguarde o término da consulta antes de trocar a visão."));
    }
    // What can fail is worked out first, so that a failure leaves the window as it was.
    const TConjuntoAnalise conjunto = ConjuntoAnalise(Visao.Definicao.Conjunto);
    const QDate hoje = QDate::currentDate();
    // The first of the current month is the anchor for the whole previous month. On any day in
    // March, mes is 1 March, so the range runs from 1 February to the day before 1 March, whether
    // that is the 28th or the 29th.
    const QDate mes(hoje.year(), hoje.month(), 1);
    const TPeriodoAnalise anterior{platform::base::DateToTDateTime(mes.addMonths(-1)),
                                   platform::base::DateToTDateTime(mes.addDays(-1))};
    const TPeriodoAnalise periodo =
        PeriodoEfetivoAnalise(Visao.Definicao, anterior, platform::base::DateToTDateTime(hoje));
    QString nota;
    const TLayoutPessoalAnalise layout = CarregarLayoutPessoal(Repositorio.get(), Visao, nota);

    // The old result has to go before the new view is filled in. PreencherParametros prefers
    // FVisaoExecutada while its Conjunto is set and would list the former view's filters, and
    // MostrarResultado would take the former columns in FDados as a layout worth keeping.
    FDados = TResultadoAnalise();
    FDetalhe = TPaginaDetalheAnalise();
    FVisaoExecutada = TVisaoAnalise();
    LimparApresentacao();
    FVisao = Visao;
    FPermissoes = Permissoes;
    // The pointer may be moved only now, because loading the layout above still needed it.
    FRepositorio = std::move(Repositorio);
    FConexao = Conexao;
    FLayoutPessoal = layout;
    FNotaLayout = nota;

    setWindowTitle(Visao.Nome);
    lbTitulo->setText(Visao.Nome);
    const bool painel = EhPainelAnalise(Visao.Definicao);
    // This data set is read without a period chosen by the user, so the date fields are hidden,
    // and AtualizarClick skips the period check for it.
    pnPeriodo->setVisible(conjunto.Codigo != QLatin1String("ESTOQUE"));
    if (painel) {
        lbPeriodo->setText(U("Período global:"));
    } else if (conjunto.Codigo == QLatin1String("FINANCEIRO")) {
        lbPeriodo->setText(QStringLiteral("Vencimento:"));
    } else {
        lbPeriodo->setText(U("Emissão:"));
    }
    lbContexto->setText(conjunto.Referencia);
    AjustarCabecalho();
    edInicio->setDate(Data(periodo.Inicio));
    edFim->setDate(Data(periodo.Fim));
    PreencherParametros();

    // A panel and a single view use separate tabs: a panel shows only its blocks, a single view
    // the table, bars and pivot. The detail tab starts hidden for both.
    for (QWidget* aba : {tabTabela, tabBarras, tabDinamica}) {
        pgResultado->setTabVisible(pgResultado->indexOf(aba), !painel);
    }
    pgResultado->setTabVisible(pgResultado->indexOf(tabPainel), painel);
    pgResultado->setTabVisible(pgResultado->indexOf(tabDetalhe), false);
    if (painel) {
        pgResultado->setCurrentWidget(tabPainel);
        lbTotal->setText(U("Cada bloco apresenta o total do seu próprio recorte."));
        lbTotal->setFixedHeight(Escalar(26));
        RolagemPainel->AjustarPainel();
    } else {
        AtivarApresentacao(Visao.Definicao.Apresentacao);
        lbTotal->setFixedHeight(Escalar(54));
    }
    DefinirEstado(U("Informe os critérios e use Atualizar para executar."), 38);
    AtualizarAcoes();
}

void TfrmCentralAnalisesExploracao::AtivarApresentacao(TApresentacaoAnalise Apresentacao) {
    switch (Apresentacao) {
        case TApresentacaoAnalise::aaBarras:
            pgResultado->setCurrentWidget(tabBarras);
            break;
        case TApresentacaoAnalise::aaDinamica:
            pgResultado->setCurrentWidget(tabDinamica);
            break;
        // The table serves as the fallback, both for its own value and for any value without a tab
        // of its own here.
        default:
            pgResultado->setCurrentWidget(tabTabela);
            break;
    }
}

// Rebuilds the grid with one row per filter, in the order of the view's filters. AtualizarClick
// pairs row i with filter i, so rows must not be sorted, skipped or added.
void TfrmCentralAnalisesExploracao::PreencherParametros() {
    gridParametros->setRowCount(0);
    pnParametros->hide();
    // After a run the grid returns to the values that produced the result on screen; before one,
    // to those of the configured view.
    const TVisaoAnalise& fonte =
        FVisaoExecutada.Definicao.Conjunto.isEmpty() ? FVisao : FVisaoExecutada;
    TConjuntoAnalise conjunto;
    try {
        conjunto = ConjuntoAnalise(FVisao.Definicao.Conjunto);
    } catch (const platform::base::EErro&) {
        // An unknown data set only costs the readable names. The empty set has no fields, so each
        // row falls back to the field's code.
        conjunto = TConjuntoAnalise();
    }
    for (const TFiltroAnalise& f : fonte.Definicao.Filtros) {
        const int r = gridParametros->rowCount();
        gridParametros->insertRow(r);
        const QString nome = ConjuntoPossuiCampo(conjunto, f.Campo)
                                 ? CampoDoConjunto(conjunto, f.Campo).Nome
                                 : f.Campo;
        auto* itemNome = new QTableWidgetItem(nome.left(90));
        itemNome->setFlags(itemNome->flags() & ~Qt::ItemIsEditable);
        gridParametros->setItem(r, 0, itemNome);
        gridParametros->setItem(r, 1, new QTableWidgetItem(f.Valor.left(255)));
    }
    const int registros = gridParametros->rowCount();
    // Room for up to six rows of 24 plus 68 for the heading, buttons and margins. Three filters
    // give 3 * 24 + 68 = 140; six or more give 212, and the grid scrolls.
    pnParametros->setFixedHeight(Escalar(std::min(registros, 6) * 24 + 68));
    pnParametros->setVisible(registros > 0);
}

void TfrmCentralAnalisesExploracao::FiltrosClick() {
    if (AcaoFiltros->isEnabled()) {
        // isHidden() looks at the panel's own flag. isVisible() would also be false whenever the
        // window itself is not shown, and the toggle would then always open the panel.
        pnParametros->setVisible(pnParametros->isHidden());
    }
}

void TfrmCentralAnalisesExploracao::AplicarParametrosClick() {
    AtualizarClick();
    // A null FLeitura after AtualizarClick means the criteria were refused. The panel then stays
    // open with the typed values, so that they can be corrected.
    if (FLeitura) {
        pnParametros->hide();
    }
}

void TfrmCentralAnalisesExploracao::CancelarParametrosClick() {
    PreencherParametros();
    // The dates go back to those of the result on screen. Without a result there is nothing to
    // return to, and they stay as typed.
    if (!FDados.Colunas.isEmpty()) {
        edInicio->setDate(Data(FDados.Periodo.Inicio));
        edFim->setDate(Data(FDados.Periodo.Fim));
    }
    // PreencherParametros shows the panel again when the view has filters, so it has to be hidden
    // after that call.
    pnParametros->hide();
    AtualizarAcoes();
}

void TfrmCentralAnalisesExploracao::LimparParametrosClick() {
    for (int r = 0; r < gridParametros->rowCount(); ++r) {
        gridParametros->item(r, 1)->setText(QString());
    }
}

// Validates the criteria and starts the read. The checks that can refuse them come before FLeitura
// is created, so a refusal ends in the warning below with no read started and the earlier result
// still in place.
void TfrmCentralAnalisesExploracao::AtualizarClick() {
    if (FLeitura) {
        return;
    }
    try {
        if (pgResultado->currentWidget() == tabDetalhe) {
            pgResultado->setCurrentWidget(tabTabela);
        }
        // A value being typed counts.
        if (QWidget* editor = gridParametros->indexWidget(gridParametros->currentIndex())) {
            // commitData and closeEditor are protected slots of the view, so they are called by
            // name. The direct connection makes the text reach the cell before the loop below
            // reads it.
            QMetaObject::invokeMethod(gridParametros, "commitData", Qt::DirectConnection,
                                      Q_ARG(QWidget*, editor));
            QMetaObject::invokeMethod(
                gridParametros, "closeEditor", Qt::DirectConnection, Q_ARG(QWidget*, editor),
                Q_ARG(QAbstractItemDelegate::EndEditHint, QAbstractItemDelegate::NoHint));
        }
        // Works on a copy, so typed values never change the configured view. The copy becomes
        // FVisaoExecutada only if the read succeeds.
        TVisaoAnalise v = FVisao;
        for (int i = 0; i < v.Definicao.Filtros.size() && i < gridParametros->rowCount(); ++i) {
            v.Definicao.Filtros[i].Valor = gridParametros->item(i, 1)->text();
        }
        // The dates on screen are now the period, whatever rule the view used to work it out.
        v.Definicao.ModoPeriodo = TModoPeriodoAnalise::mpFixo;
        v.Definicao.Periodo = {platform::base::DateToTDateTime(edInicio->date()),
                               platform::base::DateToTDateTime(edFim->date())};
        if (v.Definicao.Conjunto != QLatin1String("ESTOQUE")) {
            ValidarPeriodoAnalise(v.Definicao.Periodo);
        }
        // A single view travels as a list of one block, so the thread is started in the same way
        // for it and for a panel.
        QVector<TVisaoAnalise> blocos = {v};
        if (EhPainelAnalise(v.Definicao)) {
            // The filters of the panel itself are checked before they reach its blocks. The
            // messages are joined, so the user sees them all in one warning.
            const QStringList m = ValidarFiltrosAnalise(ConjuntoAnalise(QStringLiteral("PAINEL")),
                                                        v.Definicao.Filtros, true);
            if (!m.isEmpty()) {
                throw EArgumentoAnalise(m.join(QStringLiteral("\r\n")));
            }
            blocos =
                PrepararBlocosPainelAnalise(FRepositorio.get(), v.Definicao, v.Definicao.Periodo);
            // Kept only after the blocks could be prepared, so a panel that fails here does not
            // replace the last good one.
            FPainel = v;
            FPainelConfigurado = true;
            RolagemPainel->Preparar(v.Definicao, blocos);
        }
        FBlocos = blocos;
        FLeitura = new TLeituraAnalisesThread(FConexao, FConsulta, v.Definicao.Periodo, FBlocos,
                                              FPermissoes);
        DefinirEstado(QStringLiteral("Consultando dados..."), 38);
        Relogio->start();
        AtualizarAcoes();
        FLeitura->start();
        // A negative position means there is none to restore. It is kept here, because
        // RelogioTimer applies it once more when all blocks have been filled in.
        if (EhPainelAnalise(v.Definicao) && FPosicaoPainel >= 0) {
            RolagemPainel->RestaurarPosicao(FPosicaoPainel);
        }
    } catch (const platform::base::EErro& e) {
        framework::TMensagemControl::ShowAviso(kTitulo, e.Mensagem());
    }
}

void TfrmCentralAnalisesExploracao::CancelarClick() {
    if (!FLeitura) {
        return;
    }
    // Only asks the thread to stop. FLeitura stays set, and the window counts as reading, until
    // RelogioTimer finds the thread finished.
    FLeitura->requestInterruption();
    DefinirEstado(U("Cancelamento solicitado. Aguarde o encerramento da leitura."), 38);
}

// Continues after the blocks already on screen: with 2 shown and Ate at 5, it hands over blocks 2,
// 3 and 4. While the thread runs, Ate must not exceed Concluidos(); once it has finished, the full
// number may be passed.
void TfrmCentralAnalisesExploracao::MostrarBlocosConcluidos(int Ate) {
    // Only the blocks below Concluidos are complete; the thread no longer touches them. The
    // containers are only read here (never copied), so the thread's writes to later elements
    // do not detach them.
    const QVector<TResultadoAnalise>& dados = FLeitura->Dados;
    const QStringList& erros = FLeitura->Erros;
    for (int a = RolagemPainel->Exibidos(); a < Ate && a < RolagemPainel->Quantidade(); ++a) {
        RolagemPainel->MostrarBloco(a, erros.at(a), dados.at(a));
    }
}

void TfrmCentralAnalisesExploracao::RelogioTimer() {
    if (!FLeitura) {
        return;
    }
    // A detail read brings one page of documents and no blocks, so it is handled apart even if the
    // configured view is a panel.
    const bool detalhe = FLeitura->SomenteDetalhe;
    const bool painel = !detalhe && Painel();
    // Runs on each tick, before the check for the end, so that finished blocks appear while later
    // ones are still being read.
    if (painel) {
        MostrarBlocosConcluidos(FLeitura->Concluidos());
        DefinirEstado(U("%1 de %2 blocos concluídos. Cada bloco mantém seu próprio estado.")
                          .arg(RolagemPainel->Exibidos())
                          .arg(RolagemPainel->Quantidade()),
                      38);
    }
    if (!FLeitura->isFinished()) {
        return;
    }
    Relogio->stop();
    // isFinished() can turn true just before the system thread has gone. wait() covers that gap,
    // since the object is deleted below.
    FLeitura->wait();
    // value(0) gives an empty text if the list is empty. For a panel this text is not used,
    // because each block shows its own error.
    const QString erro = FLeitura->Erros.value(0);
    if (detalhe) {
        // On failure only the status line changes; the page shown before, if there was one, stays.
        if (!erro.isEmpty()) {
            DefinirEstado(erro, 38);
        } else {
            FDetalhe = FLeitura->Pagina;
            PreencherTabelaAnalise(*viewDetalhe, FDetalhe.Dados, Dpi());
            pgResultado->setTabVisible(pgResultado->indexOf(tabDetalhe), true);
            pgResultado->setCurrentWidget(tabDetalhe);
            if (!FDetalhe.Dados.Linhas.isEmpty()) {
                viewDetalhe->setCurrentIndex(viewDetalhe->model()->index(0, 0));
            }
            lbContexto->setText(FDetalhe.Dados.Contexto);
            AjustarCabecalho();
            lbTotal->setText(TotalPaginaDetalheAnalise(FDetalhe));
            DefinirEstado(EstadoPaginaDetalheAnalise(FDetalhe), 38);
        }
    } else if (painel) {
        // Picks up the blocks that finished since the last tick, and also those the thread never
        // reached, for instance after a cancellation.
        MostrarBlocosConcluidos(RolagemPainel->Quantidade());
        DefinirEstado(U("Painel consultado. Confira a referência e o estado de cada bloco."), 38);
        if (FPosicaoPainel >= 0) {
            RolagemPainel->RestaurarPosicao(FPosicaoPainel);
            // Used up here, so the next ordinary refresh does not jump back to an old scroll
            // position.
            FPosicaoPainel = -1;
        }
    } else if (!erro.isEmpty()) {
        // FDados and FVisaoExecutada are left alone, so the previous result stays on screen and
        // still matches its criteria.
        DefinirEstado(ErroAtualizacaoAnalise(erro), 38);
    } else {
        // Has to be set before MostrarResultado, which counts the grouping fields from it. The
        // result is copied out as well, since the thread that holds it is deleted below.
        FVisaoExecutada = FBlocos.value(0);
        const TResultadoAnalise resultado = FLeitura->Dados.value(0);
        MostrarResultado(resultado);
    }
    delete FLeitura;
    FLeitura = nullptr;
    AtualizarAcoes();
    // A close that had to wait for the read is carried out now. It stays the last step because
    // closing may destroy the window, and no member may be used after that.
    if (FFecharDepois) {
        framework::FecharJanelaOuAba(this);
    }
}

TLayoutPessoalAnalise TfrmCentralAnalisesExploracao::CapturarLayout() const {
    // The detail and panel tabs are not presentations of their own. While one of them is current,
    // the presentation already stored is kept; the chart measure falls back to the stored one when
    // none is selected.
    TApresentacaoAnalise apresentacao = FLayoutPessoal.Apresentacao;
    if (pgResultado->currentWidget() == tabTabela) {
        apresentacao = TApresentacaoAnalise::aaTabela;
    } else if (pgResultado->currentWidget() == tabBarras) {
        apresentacao = TApresentacaoAnalise::aaBarras;
    } else if (pgResultado->currentWidget() == tabDinamica) {
        apresentacao = TApresentacaoAnalise::aaDinamica;
    }
    const int i = cbMedidaGrafico->currentIndex();
    const QString medida = i >= 0 && i < FCodigosMedidasGrafico.size()
                               ? FCodigosMedidasGrafico.at(i)
                               : FLayoutPessoal.MedidaGrafico;
    return CapturarLayoutPessoal(FVisao.Definicao.Conjunto, medida, apresentacao, Dpi(),
                                 FDados.Colunas, *Pivot, *viewTabela);
}

void TfrmCentralAnalisesExploracao::MostrarResultado(const TResultadoAnalise& Resultado) {
    // Saves the arrangement the user made on the old result before it is replaced, since
    // CapturarLayout reads FDados and the grids. The first result has nothing to capture, so the
    // loaded layout applies, and during a restore the old arrangement must not be taken over.
    if (!FDados.Colunas.isEmpty() && !FRestaurandoLayout) {
        FLayoutPessoal = CapturarLayout();
    }
    FDados = Resultado;
    lbContexto->setText(Resultado.Contexto);
    AjustarCabecalho();
    PreencherTabelaAnalise(*viewTabela, Resultado, Dpi());
    // The pivot gets the number of grouping columns and how many of them are rows. Two row fields
    // and one column field pass 3 and 2.
    Pivot->Carregar(Resultado, GruposExecutados(),
                    static_cast<int>(FVisao.Definicao.Linhas.size()));
    // Clearing, filling and selecting would each redraw the chart, partly with codes that do not
    // match the list yet. The flag turns those calls into nothing, and one redraw follows below.
    FAplicandoLayout = true;
    cbMedidaGrafico->clear();
    const TMedidasGraficoAnalise medidas =
        MedidasGraficoAnalise(Resultado, FLayoutPessoal.MedidaGrafico);
    FCodigosMedidasGrafico = medidas.Codigos;
    cbMedidaGrafico->addItems(medidas.Nomes);
    cbMedidaGrafico->setCurrentIndex(medidas.Selecionada);
    FAplicandoLayout = false;
    // An empty Conjunto means that there is no personal layout, and the result keeps its default
    // arrangement.
    if (!FLayoutPessoal.Conjunto.isEmpty()) {
        if (!AplicarLayoutPessoal(FLayoutPessoal, *viewTabela, *Pivot, Dpi(), Resultado.Colunas)) {
            FNotaLayout = U("Campos indisponíveis no layout pessoal foram omitidos.");
        }
        AtivarApresentacao(FLayoutPessoal.Apresentacao);
    }
    // Drawn after the layout has been applied, because the chart also takes the pivot's current
    // arrangement.
    DesenharGrafico();
    lbTotal->setText(TotalResultadoAnalise(Resultado));
    if (FNotaLayout.isEmpty()) {
        DefinirEstado(EstadoResultadoAnalise(Resultado), 38);
    } else {
        // The note shares the label with the status, so the height rises from 38 to 70 to make
        // room for it.
        DefinirEstado(EstadoResultadoAnalise(Resultado) + u' ' + FNotaLayout, 70);
    }
}

void TfrmCentralAnalisesExploracao::DesenharGrafico() {
    if (FAplicandoLayout) {
        return;
    }
    const int i = cbMedidaGrafico->currentIndex();
    // An emptied list has index -1. The upper bound guards against a code list shorter than the
    // names, as index i must mean the same measure in both.
    if (i < 0 || i >= FCodigosMedidasGrafico.size()) {
        Grafico->Limpar();
        return;
    }
    Grafico->Mostrar(MontarGraficoAnalise(FDados, GruposExecutados(), FCodigosMedidasGrafico.at(i),
                                          Pivot->Dinamica()));
}

}  // namespace analytics
