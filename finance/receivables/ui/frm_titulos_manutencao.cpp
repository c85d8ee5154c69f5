/*
 * Drives a list window of titles whose rows come from a query condition, read batch by batch or in
 * one go. A filter change stores the condition and reloads; the reload decides how much to read,
 * replaces the table, reapplies the quick search, looks for the wanted title and refreshes the
 * grid and the commands. The condition, its parameters and the marker of the last batch are shared
 * by these steps, so a later batch continues the query that produced the rows on screen. Derived
 * lists supply the query, the lookups and the tabs, and must build the filter panel before its
 * fields are used.
 */
#include "finance/receivables/ui/frm_titulos_manutencao.h"

#include "finance/receivables/store/consulta_titulos.h"
#include "finance/receivables/ui/painel_filtro_titulos.h"
#include "framework/cadastro/core/busca_cadastro.h"
#include "framework/common/core/basico.h"
#include "framework/forms/ui/frm_basica_cadastro_aba.h"
#include "framework/messages/core/mensagem_control.h"
#include "platform/base/date_time.h"
#include "platform/db/errors.h"
#include "platform/ui/editor_data.h"
#include "platform/ui/grade_dados.h"
#include "registrations/registries/ui/editores_registro.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace finance {

// Inside this constructor the name Lista means the parameter, which is already moved from when the
// body runs, so the caption is read from FLista. In the other methods Lista is the table of loaded
// titles.
TfrmTitulosManutencao::TfrmTitulosManutencao(QWidget* parent, const char* Nome, TLista Lista)
    : framework::TfrmBasicaManutencao(parent), FLista(std::move(Lista)) {
    setObjectName(QLatin1String(Nome));
    setWindowTitle(FLista.Titulo);
}

TfrmTitulosManutencao::~TfrmTitulosManutencao() = default;

void TfrmTitulosManutencao::Abrir(framework::TPermissoesCadastroSimples Permissoes,
                                  bool PodeExportar) {
    framework::TfrmBasicaManutencao::Abrir(Permissoes, PodeExportar);
    DefinirTituloJanela(FLista.Titulo);
    PrepararAbertura(Permissoes);
    AdotarControleCadastro(
        std::make_unique<framework::TControleDaJanela<TfrmTitulosManutencao>>(*this));
    ConfigurarExportacao(FLista.Exportacao, PodeExportar);
    // The code is matched as a whole number, so 12 finds title 12 and not 120, while the party and
    // the document match on a fragment of their text.
    ConfigurarBusca(
        FLista.DicaBusca,
        {framework::TCampoBusca::Criar(FLista.ColunaCodigo, QString::fromUtf8("Código"),
                                       framework::TModoBusca::bmInteiroExato, QString(), true),
         framework::TCampoBusca::Criar(FLista.ColunaPessoa, FLista.RotuloPessoa,
                                       framework::TModoBusca::bmContem, QString(), true),
         framework::TCampoBusca::Criar(FLista.ColunaDocumento, QStringLiteral("Documento"),
                                       framework::TModoBusca::bmContem, QString(), true)},
        true, true, {});
    CarregarListas();
    // The first callback appends the batch after the stored marker and answers whether more
    // follow; the second rereads the whole condition from the start and replaces the rows. Both
    // capture this window and use whatever condition is stored when they run.
    ConfigurarCarregamentoPorLotes(
        FLista.ColunaCodigo, [this] { return CarregarLote(false, false); },
        [this] { CarregarLote(true, true); });
    // The 30 days that end today.
    const QDate hoje = QDate::currentDate();
    const QDate inicio = platform::base::TDateTimeToDate(
        framework::InicioPeriodoPadrao(platform::base::DateToTDateTime(hoje)));
    // A failed first load must not stop the window from opening: the error text goes to the status
    // display and the commands are still updated below.
    try {
        AplicarPeriodoPadrao(inicio, hoje);
    } catch (const std::exception& e) {
        ExibirEstado(platform::db::ErrorText(e));
    }
    AtualizarAcoes();
}

QString TfrmTitulosManutencao::OrientacaoFechamento() const {
    return framework::kOrientacaoFechamentoPadrao;
}

// The focused code is taken first, because the reload replaces the table it is read from. With no
// focused row it is 0, which RecarregarTitulos treats as no title requested.
void TfrmTitulosManutencao::AtualizarClick() {
    const qint64 codigo = CodigoTituloAtual();
    CarregarListas();
    InvalidarOpcoesFiltros();
    RecarregarTitulos(codigo);
}

// Tries the filter in force first and widens it only when the title is not found there, so a title
// that already matches leaves the user's filter alone. A code of 0 or below does nothing, not even
// a reload.
void TfrmTitulosManutencao::PosicionarNoTitulo(qint64 Titulo) {
    if (Titulo > 0 && !RecarregarTitulos(Titulo)) {
        AplicarFiltroTodos();
        RecarregarTitulos(Titulo);
    }
}

// Returns 0 when there is no current row, and the callers rely on 0 meaning "no title".
qint64 TfrmTitulosManutencao::CodigoTituloAtual() const {
    if (!Lista.Active() || Lista.IsEmpty() || Lista.RecNo() < 0)
        return 0;
    return Lista.Value(FLista.ColunaCodigo).toLongLong();
}

// The order of the tests matters: a settled title stays green even when its due date has passed.
// With Cancelados false a cancelled title goes on to the date test and can turn red. An invalid
// colour, returned for a position out of range or a title not yet due, means no colour of its own.
QColor TfrmTitulosManutencao::CorTitulo(int Posicao, bool Cancelados, const QDate& Hoje) const {
    if (Posicao < 0 || Posicao >= Lista.RecordCount())
        return {};
    const QString situacao = framework::VariantParaTexto(
        Lista.ValueAt(Posicao, Lista.FieldIndex(FLista.ColunaSituacao)));
    if (situacao == QLatin1String("L"))
        return QColor(0x1B, 0x6E, 0x20);  // settled: green
    if (Cancelados && situacao == QLatin1String("C"))
        return QColor(0x80, 0x80, 0x80);  // cancelled: grey
    const QDateTime vencimento =
        VariantParaData(Lista.ValueAt(Posicao, Lista.FieldIndex(FLista.ColunaVencimento)));
    // A title due on the 10th has no colour while Hoje is the 10th and turns red when Hoje is the
    // 11th. A missing due date is not treated as overdue.
    if (vencimento.isValid() && vencimento.date() < Hoje)
        return QColor(0xC6, 0x28, 0x28);  // overdue: red, from the day after the due date
    return {};
}

// With a batch size of 200 and 450 matching titles, the first call loads 200 rows and returns
// true, the next appends 200 and returns true, and the third appends 50 and returns false. A first
// load restarts the marker at 0, and Inteira passes a limit of 0 to lift the batch size.
bool TfrmTitulosManutencao::CarregarLote(bool Primeiro, bool Inteira) {
    platform::db::MemoryTable lote;
    qint64 marco = Primeiro ? 0 : FMarcoLista;
    // The rows and the new marker go into locals, so if the query throws, the table, FMarcoLista
    // and the completeness state keep describing the previous load.
    const bool mais = LerLote(lote, FCondicao, FParametros, Inteira ? 0 : FLista.Lote, marco);
    if (Primeiro) {
        Lista = lote;
    } else {
        AcrescentarLote(lote);
    }
    FMarcoLista = marco;
    DefinirSituacaoRecorte(!mais, mais);
    return mais;
}

bool TfrmTitulosManutencao::BuscaAtiva() const {
    return BuscaTitulosAtiva(Busca());
}

void TfrmTitulosManutencao::ReaplicarBusca() {
    // A failed load leaves the batches and says why in the status bar.
    if (BuscaAtiva() && !RecorteCompleto())
        CarregarRecorteCompleto();
    framework::TfrmBasicaManutencao::ReaplicarBusca();
}

// The result tells whether the target title was located, not whether the load worked: with no
// target it is false after a successful reload, and a failed load throws instead.
bool TfrmTitulosManutencao::RecarregarTitulos(qint64 Posicionar) {
    // The target is settled before loading, since CodigoTituloAtual reads the row focused in the
    // table about to be replaced.
    const qint64 alvo = Posicionar > 0 ? Posicionar : (FLista.ManterFoco ? CodigoTituloAtual() : 0);
    const bool inteira = GradeExigeRecorteCompleto() || BuscaAtiva();
    const bool mais = CarregarLote(true, inteira);
    // A title beyond the first batch: every title, so that the list stands on it.
    if (mais && alvo > 0 && Lista.Find({FLista.ColunaCodigo}, {alvo}) < 0)
        CarregarLote(true, true);
    ReaplicarBusca();
    bool achou = false;
    if (alvo > 0)
        achou = Lista.Locate({FLista.ColunaCodigo}, {alvo});
    gridDados->Recarregar();
    AtualizarAcoes();
    return achou;
}

// The new condition has to be stored before the reload, because CarregarLote reads it from the
// fields. If the reload throws, the old pair is put back so that later batches do not follow a
// condition that failed, and the caller still receives the error.
void TfrmTitulosManutencao::AplicarCondicao(const QString& Condicao,
                                            const QVariantMap& Parametros) {
    const QString anterior = FCondicao;
    const QVariantMap parametrosAnteriores = FParametros;
    FCondicao = Condicao;
    FParametros = Parametros;
    try {
        RecarregarTitulos(0);
    } catch (...) {
        FCondicao = anterior;
        FParametros = parametrosAnteriores;
        throw;
    }
}

// Takes over the tab from the call on: if showing it throws, the tab is deleted here, so the
// caller must not touch it after an exception. FOperacao is set beforehand, so code run while the
// tab is being shown already finds it through OperacaoExibida.
void TfrmTitulosManutencao::MostrarOperacao(framework::TfrmBasicaCadastroAba* Aba,
                                            std::function<void()> Confirmar,
                                            std::function<void()> Fechar) {
    FOperacao = Aba;
    try {
        MostrarCadastro(Aba, std::move(Confirmar), std::move(Fechar));
    } catch (...) {
        FOperacao = nullptr;
        delete Aba;
        throw;
    }
    AtualizarAcoes();
}

// The tab is forgotten before it is closed, so code reached from EncerrarCadastro no longer sees
// an operation in progress. On the reload path the commands are updated by RecarregarTitulos,
// hence the separate call when no reload is wanted.
void TfrmTitulosManutencao::FecharOperacao(bool Recarregar, qint64 Titulo) {
    FOperacao = nullptr;
    EncerrarCadastro();
    if (!Recarregar) {
        AtualizarAcoes();
        return;
    }
    try {
        RecarregarTitulos(Titulo);
    } catch (const std::exception& e) {
        ExibirEstado(platform::db::ErrorText(e));
    }
}

bool TfrmTitulosManutencao::RegistroNoPeriodo(const platform::db::MemoryRow&) const {
    // The period is part of the query.
    return true;
}

// The values follow the declaration order of TPainelFiltroTitulos; swapping two of the same type,
// such as the two dates, would still compile. The result holds plain pointers to the widgets,
// which are null until MontarFiltro has run.
TPainelFiltroTitulos TfrmTitulosManutencao::PainelFiltro() const {
    return {cbSituacao, cbTipoData, edDataInicial,   edDataFinal,
            FPessoa,    cbNatureza, cbTipoDocumento, edDocumento};
}

// An invalid period stops here, before the base class applies anything, so the list keeps its
// current condition.
void TfrmTitulosManutencao::AplicarFiltrosClick() {
    if (!PainelFiltro().ConferirPeriodo(FLista.MensagemPeriodo))
        return;
    framework::TfrmBasicaManutencao::AplicarFiltrosClick();
}

void TfrmTitulosManutencao::LimparFiltrosClick() {
    framework::TfrmBasicaManutencao::LimparFiltrosClick();
    PainelFiltro().Limpar();
}

QLabel* TfrmTitulosManutencao::MontarLegendaFiltro(const char* Nome) {
    auto* legenda = new QLabel(this);
    legenda->setObjectName(QLatin1String(Nome));
    legenda->setContentsMargins(6, 2, 6, 2);
    if (auto* raiz = qobject_cast<QVBoxLayout*>(layout())) {
        // Inserting at the grid's own index pushes the grid down and leaves the label directly
        // above it. If the grid is not in this layout, indexOf gives -1 and the label goes to the
        // top.
        const int i = raiz->indexOf(gridDados);
        raiz->insertWidget(i < 0 ? 0 : i, legenda);
    }
    return legenda;
}

// Creates the panel's widgets and stores them in the members that PainelFiltro hands out. They are
// children of the filter widget, itself a child of pnFiltros, so Qt deletes them with the panel.
// The labels and fields sit on a grid of four columns, where the lookups and the document span the
// last three.
registrations::TLookupCodigo* TfrmTitulosManutencao::MontarFiltro(const TTextosFiltro& Textos,
                                                                  QToolButton** Procura) {
    auto* filtro = new QWidget(pnFiltros);
    filtro->setObjectName(QLatin1String(Textos.Nome));
    auto* g = new QGridLayout(filtro);
    g->setContentsMargins(0, 0, 0, 0);
    cbSituacao = new QComboBox(filtro);
    cbSituacao->setObjectName(QStringLiteral("cbSituacao"));
    cbSituacao->addItems(Textos.Situacoes);
    cbTipoData = new QComboBox(filtro);
    cbTipoData->setObjectName(QStringLiteral("cbTipoData"));
    cbTipoData->addItems(Textos.TiposData);
    edDataInicial = new platform::ui::TEditorData(filtro);
    edDataInicial->setObjectName(QStringLiteral("edDataInicial"));
    edDataFinal = new platform::ui::TEditorData(filtro);
    edDataFinal->setObjectName(QStringLiteral("edDataFinal"));
    auto* pessoa = new registrations::TLookupCodigo(filtro);
    pessoa->setObjectName(QLatin1String(Textos.NomePessoa));
    QToolButton* procura = nullptr;
    if (!Textos.ProcuraPessoa.isEmpty()) {
        procura = new QToolButton(filtro);
        // Skips the first two characters of the lookup's name, so "cbCliente" gives the button
        // "btnProcuraCliente".
        procura->setObjectName(QStringLiteral("btnProcura") +
                               QLatin1String(Textos.NomePessoa).mid(2));
        procura->setText(QStringLiteral("..."));
        procura->setToolTip(Textos.ProcuraPessoa);
    }
    // A caller that asks for the button gets null when the list has no search text, so it must
    // test the pointer before connecting it.
    if (Procura)
        *Procura = procura;
    FPessoa = pessoa;
    cbNatureza = new registrations::TLookupCodigo(filtro);
    cbNatureza->setObjectName(QStringLiteral("cbNatureza"));
    cbTipoDocumento = new registrations::TLookupCodigo(filtro);
    cbTipoDocumento->setObjectName(QStringLiteral("cbTipoDocumento"));
    edDocumento = new QLineEdit(filtro);
    edDocumento->setObjectName(QStringLiteral("edDocumento"));
    edDocumento->setMaxLength(Textos.LimiteDocumento);
    // The casts give the braced list one element type, which the range loop needs.
    for (QComboBox* c : {static_cast<QComboBox*>(pessoa), static_cast<QComboBox*>(cbNatureza),
                         static_cast<QComboBox*>(cbTipoDocumento)})
        c->setMinimumWidth(220);
    // The party's lookup with its search button on one row.
    QWidget* linhaPessoa = pessoa;
    // Adding the lookup to this row's layout moves it from the filter widget to the row widget as
    // its parent. The stretch of 1 gives the lookup the spare width and leaves the button at its
    // own size.
    if (procura) {
        linhaPessoa = new QWidget(filtro);
        auto* lc = new QHBoxLayout(linhaPessoa);
        lc->setContentsMargins(0, 0, 0, 0);
        lc->addWidget(pessoa, 1);
        lc->addWidget(procura);
    }
    g->addWidget(new QLabel(QString::fromUtf8("Situação"), filtro), 0, 0);
    g->addWidget(cbSituacao, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Tipo de data"), filtro), 0, 2);
    g->addWidget(cbTipoData, 0, 3);
    g->addWidget(new QLabel(Textos.Inicio, filtro), 1, 0);
    g->addWidget(edDataInicial, 1, 1);
    g->addWidget(new QLabel(Textos.Fim, filtro), 1, 2);
    g->addWidget(edDataFinal, 1, 3);
    g->addWidget(new QLabel(Textos.Pessoa, filtro), 2, 0);
    g->addWidget(linhaPessoa, 2, 1, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Natureza"), filtro), 3, 0);
    g->addWidget(cbNatureza, 3, 1, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Tipo de documento"), filtro), 4, 0);
    g->addWidget(cbTipoDocumento, 4, 1, 1, 3);
    g->addWidget(new QLabel(Textos.Documento, filtro), 5, 0);
    g->addWidget(edDocumento, 5, 1, 1, 3);
    if (auto* l = qobject_cast<QVBoxLayout*>(pnFiltros->layout()))
        l->insertWidget(0, filtro);
    return pessoa;
}

// Exceptions are caught inside the slot because Qt does not support letting them escape from a
// signal handler into the event loop. With the window as the connection's context, the command is
// disconnected when the window is destroyed, so the captured pointer is not used afterwards.
void TfrmTitulosManutencao::LigarAcao(QAction* Acao, std::function<void()> Executar) {
    connect(Acao, &QAction::triggered, this, [Executar = std::move(Executar)] {
        try {
            Executar();
        } catch (const std::exception& e) {
            framework::TMensagemControl::ShowErro(platform::db::ErrorText(e));
        }
    });
}

}  // namespace finance
