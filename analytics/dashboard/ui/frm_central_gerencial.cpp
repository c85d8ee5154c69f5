/*
 * Runs a dashboard window whose sections are read on a worker thread and then shown or exported to
 * a spreadsheet. AbrirPeloMenu checks permissions, has Configurar fill the tabs and starts the
 * first read; a read passes through IniciarLeitura, IniciarThread and LeituraTerminada. FFiltros
 * keeps one filter per section, while FLeitura and FExportando mark the window as busy, a state
 * AtualizarAcoes turns into enabled and visible controls. A close requested while busy is noted in
 * FFecharSolicitado and carried out when the work has ended.
 */
#include "analytics/dashboard/ui/frm_central_gerencial.h"

#include "analytics/dashboard/core/indicadores_central.h"
#include "analytics/dashboard/core/resumo_central.h"
#include "analytics/dashboard/store/consulta_central_firedac.h"
#include "analytics/dashboard/ui/barra_acoes_central.h"
#include "analytics/dashboard/ui/exportacao_central_xlsx.h"
#include "analytics/dashboard/ui/grafico_central.h"
#include "analytics/dashboard/ui/leitura_central_thread.h"
#include "analytics/dashboard/ui/modelo_detalhe_central.h"
#include "framework/common/core/basico.h"
#include "framework/forms/ui/frm_basica_manutencao.h"
#include "framework/messages/core/mensagem_control.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "framework/session/store/usuario.h"
#include "framework/shell/ui/janelas.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/ui/editor_data.h"
#include "platform/ui/fontes.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenu>
#include <QScrollArea>
#include <QTabBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace analytics {

namespace {

const QString kTituloCentral = QStringLiteral("Central Gerencial");

// A hint "caption|text": the caption as the tool tip, the text for the status line.
void Dica(QAction* a, const QString& dica) {
    a->setToolTip(dica.section(QLatin1Char('|'), 0, 0));
    // Takes everything after the first bar, further bars included: "Atualizar|Consulta novamente"
    // gives the status text "Consulta novamente". A hint without a bar gives an empty status text.
    a->setStatusTip(dica.section(QLatin1Char('|'), 1));
}
void Dica(QWidget* w, const QString& dica) {
    w->setToolTip(dica.section(QLatin1Char('|'), 0, 0));
    w->setStatusTip(dica.section(QLatin1Char('|'), 1));
}

// Sales leaves the switch and shares the final return, so a value outside the enumeration is also
// named "Vendas".
QString NomeModalidade(TModalidadeCentral m) {
    switch (m) {
        case TModalidadeCentral::mcDevolucoes:
            return QString::fromUtf8("Devoluções");
        case TModalidadeCentral::mcCancelamentos:
            return QStringLiteral("Cancelamentos");
        case TModalidadeCentral::mcVendas:
            break;
    }
    return QStringLiteral("Vendas");
}

// The bases of the section tabs, in section order.
constexpr int kBasesSecoes[5] = {75, 95, 82, 104, 133};

}  // namespace

// Base is the file name of an embedded image: 75 looks for :/central/imagens/75.png. A missing
// image gives a null icon rather than an icon that refers to an absent file.
QIcon IconeCentral(int Base) {
    const QString arquivo = QStringLiteral(":/central/imagens/%1.png").arg(Base);
    return QFile::exists(arquivo) ? QIcon(arquivo) : QIcon();
}

// Builds the widgets from top to bottom, but no section yet: the tabs, the query and the
// permissions arrive later through Configurar. Each creation method has to run before its widget
// is added to the layout, because it is what creates that widget.
TfrmCentralGerencial::TfrmCentralGerencial(QWidget* parent) : TfrmBasico(parent), FDono(parent) {
    setObjectName(QStringLiteral("TfrmCentralGerencial"));
    setWindowTitle(kTituloCentral);
    SetTudoMaisculo(false);
    // The tab may close at any time but during a read or an export (closeEvent).
    FFecharOK = true;
    const QDate hoje = QDate::currentDate();
    for (TFiltroCentral& f : FFiltros)
        f = TFiltroCentral{};

    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(0, 0, 0, 0);
    raiz->setSpacing(0);
    CriarBarra();
    raiz->addWidget(Barras);

    Cabecalho = new QFrame(this);
    Cabecalho->setObjectName(QStringLiteral("Cabecalho"));
    auto* cab = new QHBoxLayout(Cabecalho);
    cab->setContentsMargins(12, 6, 12, 6);
    Titulo = new QLabel(kTituloCentral, Cabecalho);
    Titulo->setObjectName(QStringLiteral("Titulo"));
    Titulo->setFont(platform::ui::FontePixels(QStringLiteral("Segoe UI"), 22, true));
    cab->addWidget(Titulo);
    raiz->addWidget(Cabecalho);

    Filtros = new QFrame(this);
    Filtros->setObjectName(QStringLiteral("Filtros"));
    CriarFiltros(Filtros);
    raiz->addWidget(Filtros);

    SecoesAbas = new QTabBar(this);
    SecoesAbas->setObjectName(QStringLiteral("Secoes"));
    SecoesAbas->setExpanding(false);
    SecoesAbas->setIconSize(QSize(16, 16));
    raiz->addWidget(SecoesAbas);
    connect(SecoesAbas, &QTabBar::currentChanged, this, &TfrmCentralGerencial::SecaoChange);

    CriarConteudo();
    // The stretch of 1 gives the scrolling content the height left over by the bar, heading,
    // filters, tabs and footer.
    raiz->addWidget(Rolagem, 1);

    Rodape = new QFrame(this);
    Rodape->setObjectName(QStringLiteral("Rodape"));
    auto* rod = new QHBoxLayout(Rodape);
    rod->setContentsMargins(12, 4, 12, 4);
    Estado = new QLabel(QStringLiteral("Aguardando consulta."), Rodape);
    Estado->setObjectName(QStringLiteral("Estado"));
    rod->addWidget(Estado, 1);
    raiz->addWidget(Rodape);

    SalvarArquivo = new QFileDialog(this);
    SalvarArquivo->setObjectName(QStringLiteral("SalvarArquivo"));
    SalvarArquivo->setOption(QFileDialog::DontUseNativeDialog);
    SalvarArquivo->setAcceptMode(QFileDialog::AcceptSave);
    SalvarArquivo->setFileMode(QFileDialog::AnyFile);

    // The initial period runs from the first day of the current month to today: opened on the
    // 17th, it covers days 1 to 17.
    Inicio->DefinirData(QDate(hoje.year(), hoje.month(), 1));
    Fim->DefinirData(hoje);
    // AtualizarAcoes returns at once until this is set, since it touches widgets from every
    // creation step. It must therefore stay after the last of them and before the call below.
    FConstruido = true;
    AtualizarAcoes();
    AjustarConteudo();
}

// Blocks until the worker has ended, so no read can outlive the form that started it.
TfrmCentralGerencial::~TfrmCentralGerencial() {
    EncerrarLeitura();
}

// Stops a running read without handling its result. FLeitura is cleared first, so a finished call
// that was already queued, which disconnecting does not withdraw, stops at the first test in
// LeituraTerminada. The interruption is only a request; wait() is what guarantees that the thread
// has ended before it is deleted.
void TfrmCentralGerencial::EncerrarLeitura() {
    if (!FLeitura)
        return;
    TLeituraCentralThread* t = FLeitura;
    FLeitura = nullptr;
    disconnect(t, nullptr, this, nullptr);
    t->requestInterruption();
    t->wait();
    delete t;
}

// Creates the actions and menus of the bar, in display order. Plain actions call a method of the
// form directly, while menu entries are told apart by a tag. Enabled state, visibility and the
// changing captions are left to AtualizarAcoes.
void TfrmCentralGerencial::CriarBarra() {
    Barras = new TBarraAcoesCentral(QString::fromUtf8("Ações"), this);
    Barras->setObjectName(QStringLiteral("Barras"));
    const auto acao = [this](const char* nome, const QString& legenda, const QString& dica,
                             void (TfrmCentralGerencial::*metodo)()) {
        auto* a = new QAction(legenda, this);
        a->setObjectName(QString::fromLatin1(nome));
        // The caption becomes the first part of the hint, so the tool tip repeats the button text
        // and the status line gets the explanation.
        Dica(a, legenda + QLatin1Char('|') + dica);
        connect(a, &QAction::triggered, this, metodo);
        return a;
    };
    const auto menu = [this](const char* nome, const QString& legenda) {
        return Barras->AdicionarMenu(QString::fromLatin1(nome), legenda);
    };
    // An entry has no slot of its own: the triggered signal of the menu delivers the chosen
    // action, and the handler reads the tag from its data.
    const auto item = [this](QToolButton* b, const char* nome, const QString& legenda, int tag) {
        auto* a = b->menu()->addAction(legenda);
        a->setObjectName(QString::fromLatin1(nome));
        a->setData(tag);
        return a;
    };

    AcaoSair = acao("AcaoSair", QStringLiteral("Fechar"),
                    QString::fromUtf8("Fecha a Central Gerencial e retorna à tela anterior."),
                    &TfrmCentralGerencial::SairClick);
    Barras->AdicionarAcao(AcaoSair);
    Barras->AdicionarSeparador();

    AcaoMovimentos = menu("AcaoMovimentos", QStringLiteral("Analisar: Vendas"));
    AcaoVendas = item(AcaoMovimentos, "AcaoVendas", QStringLiteral("Vendas"), 0);
    AcaoDevolucoes = item(AcaoMovimentos, "AcaoDevolucoes", QString::fromUtf8("Devoluções"), 1);
    AcaoCancelamentos =
        item(AcaoMovimentos, "AcaoCancelamentos", QStringLiteral("Cancelamentos"), 2);
    connect(AcaoMovimentos->menu(), &QMenu::triggered, this,
            [this](QAction* a) { ModalidadeClick(a->data().toInt()); });

    AcaoRelatoriosProdutos =
        menu("AcaoRelatoriosProdutos", QString::fromUtf8("Relatórios de produtos"));
    Dica(AcaoRelatoriosProdutos,
         QString::fromUtf8("Relatórios de produtos|Mostra as opções de consulta de estoque, "
                           "compras e vencimentos."));
    AcaoABC = item(AcaoRelatoriosProdutos, "AcaoABC",
                   QString::fromUtf8("Curva ABC existente (por posição)"), 0);
    AcaoSugestao = item(AcaoRelatoriosProdutos, "AcaoSugestao",
                        QString::fromUtf8("Sugestão de compra existente"), 1);
    AcaoVencimentos = item(AcaoRelatoriosProdutos, "AcaoVencimentos",
                           QStringLiteral("Vencimentos dos próximos 30 dias"), 2);
    AcaoVencimentos->setText(QString::fromUtf8("Vencimentos dos próximos 30 dias"));
    connect(AcaoRelatoriosProdutos->menu(), &QMenu::triggered, this,
            &TfrmCentralGerencial::RelatorioProdutoClick);

    AcaoRanking = menu("AcaoRanking", QStringLiteral("Ranking: valor"));
    AcaoRankingValor =
        item(AcaoRanking, "AcaoRankingValor", QStringLiteral("Por valor vendido"), 0);
    AcaoRankingQuantidade = item(AcaoRanking, "AcaoRankingQuantidade",
                                 QStringLiteral("Por quantidade (conferir unidade)"), 1);
    connect(AcaoRanking->menu(), &QMenu::triggered, this,
            [this](QAction* a) { RankingClick(a->data().toInt()); });

    AcaoInatividade = menu("AcaoInatividade", QStringLiteral("Inatividade: 60 dias"));
    // Here the tag is the number of days itself, not a position as in the menus above, and it
    // reaches InatividadeClick unchanged.
    AcaoInatividade30 = item(AcaoInatividade, "AcaoInatividade30", QStringLiteral("30 dias"), 30);
    AcaoInatividade60 = item(AcaoInatividade, "AcaoInatividade60", QStringLiteral("60 dias"), 60);
    AcaoInatividade90 = item(AcaoInatividade, "AcaoInatividade90", QStringLiteral("90 dias"), 90);
    connect(AcaoInatividade->menu(), &QMenu::triggered, this,
            [this](QAction* a) { InatividadeClick(a->data().toInt()); });
    Barras->AdicionarSeparador();

    AcaoAtualizar = acao("AcaoAtualizar", QStringLiteral("Atualizar"),
                         QStringLiteral("Consulta novamente os dados com os critérios atuais."),
                         &TfrmCentralGerencial::AtualizarClick);
    Dica(AcaoAtualizar,
         QString::fromUtf8("Atualizar|Consulta novamente os dados com os critérios atuais."));
    AcaoLimpar = acao("AcaoLimpar", QStringLiteral("Limpar recorte"),
                      QString::fromUtf8("Remove o recorte da análise e volta à visão geral."),
                      &TfrmCentralGerencial::LimparClick);
    Barras->AdicionarAcao(AcaoAtualizar);
    Barras->AdicionarAcao(AcaoLimpar);
    Barras->AdicionarSeparador();
    AcaoAnterior = acao("AcaoAnterior", QString::fromUtf8("Página anterior"),
                        QString::fromUtf8("Exibe a página anterior dos resultados."),
                        &TfrmCentralGerencial::AnteriorClick);
    AcaoProxima = acao("AcaoProxima", QString::fromUtf8("Próxima página"),
                       QString::fromUtf8("Exibe a página seguinte dos resultados."),
                       &TfrmCentralGerencial::ProximaClick);
    Barras->AdicionarAcao(AcaoAnterior);
    Barras->AdicionarAcao(AcaoProxima);
    Barras->AdicionarSeparador();
    AcaoCadastro = acao("AcaoCadastro", QStringLiteral("Abrir cadastro"), QString(),
                        &TfrmCentralGerencial::CadastroClick);
    // A second action for the same command, so that AtualizarAcoes can show or hide the bar button
    // without touching the menu entry.
    AcaoSugestaoBarra = new QAction(AcaoSugestao->text(), this);
    AcaoSugestaoBarra->setObjectName(QStringLiteral("AcaoSugestaoBarra"));
    Dica(AcaoSugestaoBarra,
         AcaoSugestao->text() + QString::fromUtf8("|Abre a sugestão de compra de produtos."));
    Dica(AcaoSugestao,
         AcaoSugestao->text() + QString::fromUtf8("|Abre a sugestão de compra de produtos."));
    connect(AcaoSugestaoBarra, &QAction::triggered, this,
            [this] { RelatorioProdutoClick(AcaoSugestao); });
    AcaoAbrir = acao("AcaoAbrir", QStringLiteral("Abrir registro"), QString(),
                     &TfrmCentralGerencial::AbrirClick);
    Barras->AdicionarAcao(AcaoCadastro);
    Barras->AdicionarAcao(AcaoSugestaoBarra);
    Barras->AdicionarAcao(AcaoAbrir);
    Barras->AdicionarSeparador();
    AcaoExcel = acao("AcaoExcel", QStringLiteral("Excel completo"),
                     QStringLiteral("Exporta todos os registros da consulta para uma planilha."),
                     &TfrmCentralGerencial::ExcelClick);
    AcaoPDF = acao("AcaoPDF", QStringLiteral("Resumo PDF"),
                   QString::fromUtf8("Gera um arquivo PDF com o resumo da análise."),
                   &TfrmCentralGerencial::PDFClick);
    Barras->AdicionarAcao(AcaoExcel);
    Barras->AdicionarAcao(AcaoPDF);
}

// Creates the period editors, the comparison box and three generic filter boxes. All of them
// report to FiltroAlterado, which only records the change: no read starts until the user asks for
// one.
void TfrmCentralGerencial::CriarFiltros(QWidget* Pai) {
    RotuloInicio = new QLabel(QString::fromUtf8("Período:"), Pai);
    RotuloInicio->setObjectName(QStringLiteral("RotuloInicio"));
    Inicio = new platform::ui::TEditorData(Pai);
    Inicio->setObjectName(QStringLiteral("Inicio"));
    RotuloFim = new QLabel(QStringLiteral("a"), Pai);
    RotuloFim->setObjectName(QStringLiteral("RotuloFim"));
    Fim = new platform::ui::TEditorData(Pai);
    Fim->setObjectName(QStringLiteral("Fim"));
    Comparar = new QCheckBox(QString::fromUtf8("Comparar com período anterior equivalente"), Pai);
    Comparar->setObjectName(QStringLiteral("Comparar"));
    connect(Inicio, &QDateEdit::dateChanged, this, &TfrmCentralGerencial::FiltroAlterado);
    connect(Fim, &QDateEdit::dateChanged, this, &TfrmCentralGerencial::FiltroAlterado);
    connect(Comparar, &QCheckBox::toggled, this, &TfrmCentralGerencial::FiltroAlterado);
    for (int n = 0; n < 3; ++n) {
        RotuloFiltro[n] = new QLabel(Pai);
        RotuloFiltro[n]->setObjectName(QStringLiteral("RotuloFiltro%1").arg(n));
        Filtro[n] = new QComboBox(Pai);
        Filtro[n]->setObjectName(QStringLiteral("Filtro%1").arg(n));
        // FiltroAlterado uses this number to find the matching entry in FDados.Seletores, because
        // what a box filters depends on the page loaded, not on the box.
        Filtro[n]->setProperty("tag", n);
        // The boxes start hidden and without options, as no page has been loaded to say which
        // filters exist.
        RotuloFiltro[n]->hide();
        Filtro[n]->hide();
        connect(Filtro[n], &QComboBox::currentIndexChanged, this,
                &TfrmCentralGerencial::FiltroAlterado);
    }
    AvisoFiltros = new QLabel(
        QString::fromUtf8("Filtros alterados. Clique em Atualizar (setas verdes) para aplicar. Os "
                          "resultados abaixo ainda são da consulta anterior."),
        Pai);
    AvisoFiltros->setObjectName(QStringLiteral("AvisoFiltros"));
    AvisoFiltros->setWordWrap(true);
    AvisoFiltros->setStyleSheet(
        QStringLiteral("background: rgb(255,245,230); color: rgb(125,105,40);"));
    AvisoFiltros->hide();
}

// Opens the window from the menu and starts its first read. Returns null, without creating a
// window, when the user may consult no section or when PodeAbrirNovaAbaFocando refuses a new tab.
// An exception after the window exists destroys it and is passed on to the caller.
TfrmCentralGerencial* TfrmCentralGerencial::AbrirPeloMenu(QWidget* Dono,
                                                          const framework::TUsuario& Usuario) {
    const TPermissoesCentral permissoes = PermissoesCentralGerencial(
        [&Usuario](const QString& Menu) { return Usuario.Permissao(Menu); });
    if (permissoes.Consultar.isEmpty()) {
        framework::TMensagemControl::ShowAviso(
            kTituloCentral, QString::fromUtf8("Você não tem acesso aos relatórios e cadastros "
                                              "necessários para consultar a Central."));
        return nullptr;
    }
    if (!framework::PodeAbrirNovaAbaFocando(staticMetaObject))
        return nullptr;
    // Called before the window is created, so an exception raised here leaves nothing to release.
    framework::VerificarLimiteAbas();
    auto* janela = new TfrmCentralGerencial(Dono);
    try {
        janela->Configurar(std::make_shared<TConsultaCentralFireDAC>(framework::kDefinicaoConexao),
                           permissoes);
        if (framework::TfrmPrincipalAbas* principal = framework::JanelaPrincipal()) {
            principal->AdicionarAba(janela);
        } else {
            // Without a main window to hold a tab the form stands alone, and this attribute makes
            // it free itself when closed.
            janela->setAttribute(Qt::WA_DeleteOnClose);
            janela->show();
        }
        // The first read has to be started here, since Configurar selects the first tab with
        // signals blocked. It also has to follow Configurar, which supplies the query that the
        // worker uses.
        janela->AtualizarClick();
    } catch (...) {
        // Once wrapped in an MDI subwindow, the form is a child of it, so deleting the subwindow
        // destroys both and leaves no empty frame behind. Otherwise the form is deleted directly.
        if (auto* aba = qobject_cast<QMdiSubWindow*>(janela->parentWidget()))
            delete aba;
        else
            delete janela;
        throw;
    }
    return janela;
}

// Sets the query and permissions and rebuilds the tabs from the sections the user may consult. It
// can be called again, because the old tabs and FSecoes are emptied first.
void TfrmCentralGerencial::Configurar(std::shared_ptr<IConsultaCentral> Consulta,
                                      const TPermissoesCentral& Permissoes) {
    FConsulta = std::move(Consulta);
    FPermissoes = Permissoes;
    {
        // Adding the first tab or removing the current one emits currentChanged, which would reach
        // SecaoChange and start a read while the tabs are still being built.
        const QSignalBlocker bloqueio(SecoesAbas);
        while (SecoesAbas->count() > 0)
            SecoesAbas->removeTab(0);
        FSecoes.clear();
        for (int s = 0; s < 5; ++s) {
            const auto secao = TSecaoCentral(s);
            if (!SecaoPermitida(FPermissoes.Consultar, secao))
                continue;
            // FSecoes runs parallel to the tabs and turns a tab position into a section. If only
            // sections 0 and 3 are allowed, it holds {0, 3} and tab 1 stands for section 3. Both
            // lists must change together.
            FSecoes.append(secao);
            const int indice = SecoesAbas->addTab(NomeSecaoCentral(secao));
            // Indexed by section, not by tab position, so a section keeps its icon when earlier
            // ones are left out.
            SecoesAbas->setTabIcon(indice, IconeCentral(kBasesSecoes[s]));
        }
        if (SecoesAbas->count() > 0)
            SecoesAbas->setCurrentIndex(0);
    }
    AtualizarAcoes();
}

// Busy covers two phases: the thread is reading, or its result is being written to a spreadsheet.
// The second needs its own flag because LeituraTerminada clears FLeitura before the export starts.
bool TfrmCentralGerencial::EmLeitura() const {
    return FLeitura != nullptr || FExportando;
}

// Raises when no tab is selected, as with an empty bar, whose index is -1. Callers that must not
// raise test SecaoDisponivel first.
TSecaoCentral TfrmCentralGerencial::SecaoAtual() const {
    const int i = SecoesAbas->currentIndex();
    if (i < 0 || i >= FSecoes.size())
        throw EOperacaoCentral(QString::fromUtf8("Nenhuma seção disponível."));
    return FSecoes[i];
}

// Gives the interface image index for a tab position, going through FSecoes to reach the section's
// base, or -1 for a position outside the list.
int TfrmCentralGerencial::SecoesImagem(int Indice) const {
    if (Indice < 0 || Indice >= FSecoes.size())
        return -1;
    return framework::IndiceImagemInterface(kBasesSecoes[int(FSecoes[Indice])]);
}

// Reads again from the first page. The offset is reset because changed filters can return fewer
// rows than the page last shown had skipped.
void TfrmCentralGerencial::AtualizarClick() {
    if (EmLeitura() || !SecaoDisponivel())
        return;
    FFiltros[int(SecaoAtual())].Deslocamento = 0;
    IniciarLeitura();
}

// Reads the newly selected section with its own stored filter, offset included, so returning to a
// section brings back the page it was on. Only the period and the comparison come from the shared
// controls.
void TfrmCentralGerencial::SecaoChange(int) {
    FTemDados = false;
    IniciarLeitura();
}

void TfrmCentralGerencial::IniciarLeitura() {
    try {
        const TSecaoCentral secao = SecaoAtual();
        // Works on a copy, which is stored only after the period has been validated; an invalid
        // period leaves the section's filter as it was.
        TFiltroCentral f = FFiltros[int(secao)];
        f.Periodo = {Inicio->Data(), Fim->Data()};
        // Comparison applies only to the overview and to the sales section while it analyses
        // sales. For returns, cancellations and other sections it is stored as false even if the
        // hidden box is still checked.
        f.Comparar =
            Comparar->isChecked() &&
            (secao == TSecaoCentral::scVisaoGeral ||
             (secao == TSecaoCentral::scVendas && f.Modalidade == TModalidadeCentral::mcVendas));
        ValidarPeriodoCentral(f.Periodo);
        FFiltros[int(secao)] = f;
        Estado->setText(
            QString::fromUtf8("Consultando... Você pode continuar trabalhando nas "
                              "outras abas do Zidedurev."));
        FTemDados = false;
        IniciarThread(f, secao);
    } catch (const platform::base::EErro& e) {
        framework::TMensagemControl::ShowAviso(kTituloCentral, e.Mensagem());
        AtualizarAcoes();
    }
}

// Creates the worker with its filter, section, query and permissions. FLeitura owns the thread
// from here until LeituraTerminada or EncerrarLeitura takes it over, and being set before
// AtualizarAcoes it makes the controls show the busy state. The signal is connected before start()
// so that even a very short read is noticed.
void TfrmCentralGerencial::IniciarThread(const TFiltroCentral& Filtro, TSecaoCentral Secao) {
    auto* leitura = new TLeituraCentralThread(FConsulta, Filtro, Secao, FPermissoes);
    FLeitura = leitura;
    // finished is emitted on the worker; the queued call runs LeituraTerminada on this thread.
    connect(leitura, &QThread::finished, this, &TfrmCentralGerencial::LeituraTerminada,
            Qt::QueuedConnection);
    FModelo->DefinirComDados(false);
    AtualizarAcoes();
    leitura->start();
}

// Receives the end of a read on the form's thread and picks one of four outcomes: close the
// window, report a failure, export, or show the page.
void TfrmCentralGerencial::LeituraTerminada() {
    // Ignores a queued call that arrives after its thread was given up, or while a different one
    // is still running.
    if (!FLeitura || !FLeitura->isFinished())
        return;
    std::unique_ptr<TLeituraCentralThread> leitura(FLeitura);
    // Cleared before any outcome is handled, so EmLeitura no longer counts this read and
    // closeEvent can accept the close requested below.
    FLeitura = nullptr;
    // The finished signal is emitted just before the thread really ends, so the wait is needed
    // before unique_ptr deletes it.
    leitura->wait();
    if (FFecharSolicitado) {
        framework::FecharJanelaOuAba(this);
        return;
    }
    if (leitura->Falhou()) {
        // The pending export is dropped along with the failed read; a path left here would turn
        // the next ordinary read into an export.
        FArquivoExportacao.clear();
        Estado->setText(
            QString::fromUtf8("Falha na atualização. Os dados visíveis não foram atualizados."));
        // The controls are brought up to date before the message, so they are already right while
        // it is on screen.
        AtualizarAcoes();
        framework::TMensagemControl::ShowErro(leitura->Erro());
    } else if (!FArquivoExportacao.isEmpty()) {
        ExportarPendente(*leitura);
        // The user may have asked to close during the export, whose progress callback processes
        // events. The close is carried out here, after ExportarPendente has cleared FExportando.
        if (FFecharSolicitado) {
            framework::FecharJanelaOuAba(this);
            return;
        }
    } else {
        PreencherPagina(leitura->Resultado());
    }
    AtualizarAcoes();
}

// Writes the page just read to FArquivoExportacao, then shows its beginning. It runs on the form's
// thread, with FExportando keeping the window busy, because the progress callback lets user events
// in and another read or a close must not cut across the export. Errors are reported here and do
// not reach the caller.
void TfrmCentralGerencial::ExportarPendente(TLeituraCentralThread& Leitura) {
    FExportando = true;
    AtualizarAcoes();
    // Taken over from the thread: the complete page is never copied.
    TPaginaCentral pagina = Leitura.TomarResultado();
    // Uses the filter of the section the thread read, so the criteria written in the file belong
    // to its data.
    TFiltroCentral& filtro = FFiltros[int(Leitura.Secao())];
    try {
        const QString criterios = DescreverFiltrosCentral(pagina, filtro);
        ExportarCentralXLSX(FArquivoExportacao, pagina, criterios, [this](int Percentual) {
            Estado->setText(QStringLiteral("Exportando Excel completo: %1%...").arg(Percentual));
            // Keeps the window responsive during the export and lets a close request arrive; the
            // test that follows turns that request into an exception that unwinds the export.
            QCoreApplication::processEvents();
            if (FFecharSolicitado)
                throw framework::EAbort();
        });
        // The page shown keeps only its first 200 rows.
        if (pagina.Detalhe.Linhas.size() > 200) {
            pagina.Detalhe.Linhas.resize(200);
            // Resizing alone can keep the capacity of the complete page, so the unused memory is
            // given back.
            pagina.Detalhe.Linhas.squeeze();
        }
        // The rows kept are the first ones, so the offset must say so. With 450 rows in total,
        // AtualizarAcoes then finds 0 + 200 < 450 and offers the next page.
        filtro.Deslocamento = 0;
        FExportando = false;
        PreencherPagina(pagina);
        Estado->setText(Estado->text() + QString::fromUtf8(" • Excel completo exportado."));
    } catch (const framework::EAbort&) {
        Estado->setText(QString::fromUtf8("Exportação interrompida."));
    } catch (const platform::base::EErro& e) {
        // Path and flag are cleared before the message, so events handled while it is open find
        // the window idle and a close is not merely noted.
        FArquivoExportacao.clear();
        FExportando = false;
        framework::TMensagemControl::ShowErro(e.Mensagem());
    } catch (const std::exception& e) {
        FArquivoExportacao.clear();
        FExportando = false;
        framework::TMensagemControl::ShowErro(QString::fromUtf8(e.what()));
    }
    // Also reached after a success or an interruption. With the path empty, the next read shows
    // its page instead of exporting again.
    FArquivoExportacao.clear();
    FExportando = false;
}

// Records a change made by the user in a filter, date or the comparison box and marks the results
// as outdated. Changes made while FPreenchendo is set or during a read are ignored. Dates and
// comparison are not stored here, as IniciarLeitura takes them from the controls.
void TfrmCentralGerencial::FiltroAlterado() {
    if (FPreenchendo || EmLeitura() || !SecaoDisponivel())
        return;
    // Only the filter boxes pass this cast; for the date editors and the check box it gives null
    // and the storing step is skipped.
    if (auto* combo = qobject_cast<QComboBox*>(sender())) {
        const int n = combo->property("tag").toInt();
        const int i = combo->currentIndex();
        if (n >= 0 && n < FDados.Seletores.size() && i >= 0 &&
            i < FDados.Seletores[n].Opcoes.size()) {
            // The position in the box is also the position in the selector's options: choosing
            // item 2 of box 1 takes Seletores[1].Opcoes[2].Codigo. The selector's Campo then
            // decides which filter field receives it.
            const TSeletorCentral& s = FDados.Seletores[n];
            const QString codigo = s.Opcoes[i].Codigo;
            TFiltroCentral& f = FFiltros[int(SecaoAtual())];
            switch (s.Campo) {
                case TCampoFiltroCentral::cfVendedor:
                    // The numeric fields use toInt, which turns "12" into 12 and text that is not
                    // a number into 0; origin and recorte keep the code as text.
                    f.Vendedor = codigo.toInt();
                    break;
                case TCampoFiltroCentral::cfDepartamento:
                    f.Departamento = codigo.toInt();
                    break;
                case TCampoFiltroCentral::cfMarca:
                    f.Marca = codigo.toInt();
                    break;
                case TCampoFiltroCentral::cfGrupoCliente:
                    f.GrupoCliente = codigo.toInt();
                    break;
                case TCampoFiltroCentral::cfOrigem:
                    f.Origem = codigo;
                    break;
                case TCampoFiltroCentral::cfRecorte:
                    f.Recorte = codigo;
                    break;
            }
        }
    }
    // Without valid data, AtualizarAcoes disables paging, export, charts and record actions until
    // a new read succeeds, so none of them can act on results that no longer match the filters.
    FTemDados = false;
    FModelo->DefinirComDados(false);
    FFiltrosPendentes = true;
    Estado->setText(QStringLiteral("Filtros alterados. Clique em Atualizar para aplicar."));
    AtualizarAcoes();
}

// Requires the permission to export the section and, inside sales, also the one for the kind of
// movement chosen. A user may thus export sales and still be refused returns or cancellations.
bool TfrmCentralGerencial::PodeExportarSecaoAtual() const {
    if (!SecaoDisponivel())
        return false;
    const TSecaoCentral secao = SecaoAtual();
    if (!PodeExportarSecao(FPermissoes, secao))
        return false;
    if (secao == TSecaoCentral::scVendas) {
        switch (FFiltros[int(secao)].Modalidade) {
            case TModalidadeCentral::mcDevolucoes:
                return FPermissoes.ExportarDevolucoes;
            case TModalidadeCentral::mcCancelamentos:
                return FPermissoes.ExportarCancelamentos;
            case TModalidadeCentral::mcVendas:
                break;
        }
    }
    return true;
}

// Derives the state of the controls from the current section, filters, permissions and data, and
// so has to be called after any of these change. The conditions build on each other: pronto means
// idle with a section available, and comDados adds that the results are valid.
void TfrmCentralGerencial::AtualizarAcoes() {
    if (!FConstruido)
        return;
    const bool lendo = EmLeitura();
    const bool pronto = !lendo && SecaoDisponivel();
    const bool comDados = pronto && FTemDados;
    const bool temSecao = SecaoDisponivel() && SecoesAbas->currentIndex() >= 0 &&
                          SecoesAbas->currentIndex() < FSecoes.size();
    // SecaoAtual would raise without a selected tab. The overview stands in only to give a valid
    // filter index; the section flags below also test temSecao and stay false.
    const TSecaoCentral secao = temSecao ? SecaoAtual() : TSecaoCentral::scVisaoGeral;
    const TFiltroCentral& filtro = FFiltros[int(secao)];
    const bool financeiro = temSecao && secao == TSecaoCentral::scFinanceiro;
    const bool produtos = temSecao && secao == TSecaoCentral::scProdutos;
    const bool clientes = temSecao && secao == TSecaoCentral::scClientes;
    const bool historico =
        temSecao && (secao == TSecaoCentral::scVisaoGeral || produtos || clientes);
    const TFiltroCentral& vendas = FFiltros[int(TSecaoCentral::scVendas)];
    const int linhas = int(FDados.Detalhe.Linhas.size());

    AcaoAtualizar->setEnabled(pronto);
    AcaoLimpar->setEnabled(pronto);
    for (QComboBox* c : Filtro)
        c->setEnabled(pronto);
    PainelAlertas->setEnabled(pronto);
    PainelAcoesProdutos->setEnabled(pronto);
    AvisoFiltros->setVisible(FFiltrosPendentes && !lendo);
    // The tabs are locked while busy because SecaoChange does not test EmLeitura itself: a switch
    // would start a second thread and overwrite the pointer to the first.
    SecoesAbas->setEnabled(!lendo);
    Inicio->setEnabled(pronto && !financeiro);
    Fim->setEnabled(pronto && !financeiro);
    Inicio->setVisible(!financeiro);
    Fim->setVisible(!financeiro);
    RotuloFim->setVisible(!financeiro);
    Comparar->setEnabled(pronto);
    Comparar->setVisible(temSecao && (secao == TSecaoCentral::scVisaoGeral ||
                                      (secao == TSecaoCentral::scVendas &&
                                       filtro.Modalidade == TModalidadeCentral::mcVendas)));
    // The financial section shows a position as of today instead of a period, so the label carries
    // the date and both editors are hidden.
    RotuloInicio->setText(financeiro
                              ? QStringLiteral("Posição atual em ") +
                                    QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"))
                              : QString::fromUtf8("Período:"));
    AcaoAnterior->setEnabled(comDados && filtro.Deslocamento > 0);
    // Another page exists while rows remain after the current one. At offset 200 with 200 rows of
    // 450, 400 < 450 enables it; at offset 400 with the last 50 rows, 450 < 450 does not.
    AcaoProxima->setEnabled(comDados && filtro.Deslocamento + linhas < FDados.Detalhe.TotalLinhas);
    const bool exportar = comDados && PodeExportarSecaoAtual();
    AcaoExcel->setEnabled(exportar);
    AcaoPDF->setEnabled(exportar);
    AcaoAbrir->setEnabled(comDados && linhas > 0);
    AcaoAbrir->setText(historico ? QString::fromUtf8("Histórico de vendas")
                                 : QStringLiteral("Abrir registro"));
    AcaoAbrir->setIcon(IconeCentral(historico ? 71 : 88));
    // The hint contains the caption, so it is rebuilt whenever the text can change; the same holds
    // for the menus further down.
    Dica(AcaoAbrir,
         AcaoAbrir->text() + QString::fromUtf8("|Consulte os dados da linha selecionada."));
    AcaoCadastro->setEnabled(comDados && linhas > 0 && historico);
    Dica(AcaoCadastro, clientes ? QString::fromUtf8("Abrir cadastro de cliente|Abre a ficha de "
                                                    "cliente do registro selecionado.")
                                : QString::fromUtf8("Abrir cadastro de produto|Abre a ficha de "
                                                    "produto do registro selecionado."));
    GraficoPrincipal->setEnabled(comDados);
    GraficoComplementar->setEnabled(comDados);
    AcaoSugestaoBarra->setVisible(produtos);
    AcaoSugestaoBarra->setEnabled(produtos);
    AcaoRanking->setEnabled(produtos && pronto);
    // Read from the products filter, not from the current section's, so the caption stays correct
    // on every tab. The sales caption below works the same way.
    AcaoRanking->setText(FFiltros[int(TSecaoCentral::scProdutos)].RankingProduto ==
                                 TRankingProdutoCentral::rpQuantidade
                             ? QStringLiteral("Ranking: quantidade")
                             : QStringLiteral("Ranking: valor"));
    Dica(AcaoRanking, AcaoRanking->text() +
                          QString::fromUtf8("|Escolha o critério de ordenação dos resultados."));
    AcaoInatividade->setEnabled((produtos || clientes) && pronto);
    // A stored 0 means that no number of days was chosen and is shown as 60.
    AcaoInatividade->setText(QStringLiteral("Inatividade: %1 dias")
                                 .arg(filtro.DiasInatividade == 0 ? 60 : filtro.DiasInatividade));
    Dica(AcaoInatividade,
         AcaoInatividade->text() +
             QString::fromUtf8("|Escolha o período sem compras usado na análise."));
    AcaoRelatoriosProdutos->setEnabled(produtos && pronto);
    AcaoMovimentos->setEnabled(pronto &&
                               SecaoPermitida(FPermissoes.Consultar, TSecaoCentral::scVendas));
    AcaoMovimentos->setText(QStringLiteral("Analisar: ") + NomeModalidade(vendas.Modalidade));
    Dica(AcaoMovimentos,
         AcaoMovimentos->text() +
             QString::fromUtf8("|Escolha entre vendas, devoluções e cancelamentos."));
    AcaoDevolucoes->setEnabled(FPermissoes.ConsultarDevolucoes);
    AcaoCancelamentos->setEnabled(FPermissoes.ConsultarCancelamentos);
    // Comes after the last change of text, state or visibility, so the bar synchronises with the
    // final values.
    Barras->Sincronizar();
    AjustarConteudo();
}

// Refuses to close while busy and leaves the close to LeituraTerminada. A read is asked to
// interrupt itself; during an export FLeitura is null, and the flag alone makes the progress
// callback abort.
void TfrmCentralGerencial::closeEvent(QCloseEvent* evento) {
    if (EmLeitura()) {
        FFecharSolicitado = true;
        if (FLeitura)
            FLeitura->requestInterruption();
        Estado->setText(
            QStringLiteral("Aguardando o encerramento da leitura para fechar a Central..."));
        evento->ignore();
        return;
    }
    TfrmBasico::closeEvent(evento);
}

// Plain Esc is consumed here and does not reach TfrmBasico. Esc with a modifier and other keys
// keep the inherited handling.
void TfrmCentralGerencial::keyPressEvent(QKeyEvent* evento) {
    if (evento->key() == Qt::Key_Escape && evento->modifiers() == Qt::NoModifier) {
        evento->accept();
        return;
    }
    TfrmBasico::keyPressEvent(evento);
}

void TfrmCentralGerencial::SairClick() {
    framework::FecharJanelaOuAba(this);
}

}  // namespace analytics
