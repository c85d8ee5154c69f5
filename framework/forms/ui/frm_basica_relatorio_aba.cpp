/*
 * Builds a report tab and drives one report at a time through creation, page preparation, preview,
 * printing and export. GerarPrevia is the centre: it gets a report from CriarRelatorio, has
 * PrepararRelatorio lay it out, and hands the pages to Previa only on success. Preparation runs on
 * the interface thread and processes events as it goes, so FExecutando and FFechamentoSolicitado
 * decide what a click or a close may do meanwhile. AtualizarBotoes turns that state into enabled
 * buttons, and printing and export read those buttons as their own guard, so it must run after
 * every change of state.
 */
#include "framework/forms/ui/frm_basica_relatorio_aba.h"

#include "framework/messages/core/mensagem_control.h"
#include "framework/session/store/usuario.h"
#include "framework/shell/ui/janelas.h"
#include "platform/report/report_engine.h"
#include "platform/report/report_painter.h"
#include "platform/report/ui/report_preview.h"
#include "platform/report/ui/report_printing.h"
#include "platform/report/xlsx_export.h"
#include "platform/ui/dialogo_arquivo.h"
#include "platform/ui/estilo_botao.h"
#include "platform/ui/fontes.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace framework {

namespace {

const QString kTituloRelatorio = QString::fromUtf8("Relatório");
const QString kTituloImpressao = QString::fromUtf8("Impressão");
const QString kTituloExportacao = QString::fromUtf8("Exportação");
const QString kZoomLargura = QString::fromUtf8("Ajustar à largura");
const QString kZoomPagina = QString::fromUtf8("Página inteira");

// The filter panel's usual width.
constexpr int kLarguraLateral = 218;

// Keeps the filter panel as wide as its content's minimum width, and the vertical scroll bar's
// when it shows, never narrower than the usual width: the filters are read whole without
// scrolling sideways, whatever controls the report puts in them.
class TAjusteLateral : public QObject {
public:
    // The panel must already have its layout and the area its content widget, since both are used
    // here. The panel is the parent, so it deletes this object with itself.
    TAjusteLateral(QWidget* lateral, QScrollArea* area)
        : QObject(lateral), FLateral(lateral), FArea(area) {
        // A control added, hidden or resized in the filters makes Qt send the content a
        // LayoutRequest; the scroll bar is watched for its Show and Hide, which change the room
        // left for the content.
        area->widget()->installEventFilter(this);
        area->verticalScrollBar()->installEventFilter(this);
        Ajustar();
    }
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        switch (evento->type()) {
            case QEvent::LayoutRequest:
            case QEvent::Show:
            case QEvent::Hide:
                Ajustar();
                break;
            default:
                break;
        }
        // The base answers false, so the watched widgets still receive their events.
        return QObject::eventFilter(objeto, evento);
    }

private:
    // With the constructor's side margins of 12 and no frame, content that needs 230 gives 230 +
    // 24 = 254, while content that needs 150 gives 174 and the panel stays at 218.
    void Ajustar() {
        int largura = FArea->widget()->minimumSizeHint().width() + 2 * FArea->frameWidth();
        // isVisibleTo asks whether the bar would show inside the area, so the answer holds even
        // while the panel is collapsed or the tab is not yet on screen.
        if (FArea->verticalScrollBar()->isVisibleTo(FArea)) {
            largura += FArea->verticalScrollBar()->sizeHint().width();
        }
        const QMargins margens = FLateral->layout()->contentsMargins();
        FLateral->setFixedWidth(
            std::max(kLarguraLateral, largura + margens.left() + margens.right()));
    }

    QWidget* FLateral;
    QScrollArea* FArea;
};

// Class name -> last tab number given during the run.
QHash<QString, int>& NumerosPorClasse() {
    // Numbers only go up: closing a tab does not give its number back, so no two tabs of a class
    // share one during a run.
    static QHash<QString, int> numeros;
    return numeros;
}

// ERelatorio carries its text as a QString; what() of the other exceptions is read as UTF-8.
QString TextoDoErro(const std::exception& erro) {
    if (const auto* r = dynamic_cast<const ERelatorio*>(&erro)) {
        return r->Mensagem();
    }
    return QString::fromUtf8(erro.what());
}

// Runs the action and shows any error as a warning with the title.
template <class F>
void AvisarErros(const QString& titulo, F&& acao) {
    try {
        // EAbort has its own handler ahead of the general one, so it ends the action with no
        // message. An exception that is neither EAbort nor a std::exception passes through to the
        // caller.
        acao();
    } catch (const EAbort&) {
    } catch (const std::exception& erro) {
        TMensagemControl::ShowAviso(titulo, TextoDoErro(erro));
    }
}

// The hint holds two texts split at the first bar: "Sair|Fecha a aba do relatório atual." gives
// the tooltip "Sair" and the rest as the status tip. Without a bar the status tip is empty.
QToolButton* Botao(QToolBar* barra, const QString& nome, const QString& legenda,
                   const QString& dica) {
    auto* b = new QToolButton(barra);
    b->setObjectName(nome);
    b->setText(legenda);
    b->setToolTip(dica.section(QLatin1Char('|'), 0, 0));
    b->setStatusTip(dica.section(QLatin1Char('|'), 1));
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    barra->addWidget(b);
    return b;
}

void Dica(QWidget* w, const QString& dica) {
    w->setToolTip(dica.section(QLatin1Char('|'), 0, 0));
    w->setStatusTip(dica.section(QLatin1Char('|'), 1));
}

}  // namespace

TfrmBasicaRelatorioAba::TfrmBasicaRelatorioAba(QWidget* parent) : TfrmBasico(parent) {
    setObjectName(QStringLiteral("frmBasicaRelatorioAba"));
    setWindowTitle(kTituloRelatorio);
    resize(1060, 640);
    setFont(platform::ui::FontePixels(QStringLiteral("Segoe UI"), 12));
    SetTudoMaisculo(false);
    // The tab may always close; a running generation defers it (closeEvent).
    FFecharOK = true;

    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(0, 0, 0, 0);
    raiz->setSpacing(0);

    Barra = new QToolBar(QString::fromUtf8("Prévia do relatório"), this);
    Barra->setObjectName(QStringLiteral("Barra"));
    Barra->setMovable(false);
    raiz->addWidget(Barra);
    btSair = Botao(Barra, "btSair", "Sair", "Sair|Fecha a aba do relatório atual.");
    btSair->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F4));
    Barra->addSeparator();
    btFiltros = Botao(Barra, "btFiltros", "Filtros",
                      "Filtros|Mostra ou recolhe o painel de filtros do relatório.");
    Barra->addSeparator();
    btPrimeira = Botao(Barra, "btPrimeira", "Primeira",
                       QString::fromUtf8("Primeira página|Vai para a primeira página da prévia."));
    btAnterior = Botao(Barra, "btAnterior", "Anterior",
                       QString::fromUtf8("Página anterior|Volta uma página na prévia."));
    edPagina = new QLineEdit(Barra);
    edPagina->setObjectName(QStringLiteral("edPagina"));
    edPagina->setFixedWidth(42);
    edPagina->setPlaceholderText(QString::fromUtf8("Página"));
    Dica(edPagina, QString::fromUtf8("Página|Digite o número da página e pressione Enter para ir "
                                     "até ela."));
    Barra->addWidget(edPagina);
    lbPagina = new QLabel(Barra);
    lbPagina->setObjectName(QStringLiteral("lbPagina"));
    Dica(lbPagina, QString::fromUtf8("Total de páginas|Indica quantas páginas há na prévia "
                                     "atual."));
    Barra->addWidget(lbPagina);
    btProxima = Botao(Barra, "btProxima", QString::fromUtf8("Próxima"),
                      QString::fromUtf8("Próxima página|Avança uma página na prévia."));
    btUltima = Botao(Barra, "btUltima", QString::fromUtf8("Última"),
                     QString::fromUtf8("Última página|Vai para a última página da prévia."));
    Barra->addSeparator();
    btReduzirZoom = Botao(Barra, "btReduzirZoom", "Reduzir zoom",
                          QString::fromUtf8("Reduzir zoom|Diminui a ampliação em 25 pontos "
                                            "percentuais, até o mínimo de 25%."));
    cbZoom = new QComboBox(Barra);
    cbZoom->setObjectName(QStringLiteral("cbZoom"));
    cbZoom->setEditable(true);
    // Typed percentages must not join the list, because AlterarZoom recognises the two fit modes
    // by their positions, 0 and 1. New entries belong after them.
    cbZoom->setInsertPolicy(QComboBox::NoInsert);
    cbZoom->setFixedWidth(128);
    cbZoom->addItems({kZoomLargura, kZoomPagina, "50%", "75%", "100%", "125%", "150%", "200%"});
    // Leaves the text empty, as filling the list would otherwise select its first item. While it
    // is empty, AlterarZoom changes nothing, so the first preview opens at the zoom Previa itself
    // starts with.
    cbZoom->setCurrentIndex(-1);
    Dica(cbZoom, "Zoom|Escolha um ajuste ou digite o percentual e pressione Enter.");
    Barra->addWidget(cbZoom);
    btAmpliarZoom = Botao(Barra, "btAmpliarZoom", "Ampliar zoom",
                          QString::fromUtf8("Ampliar zoom|Aumenta a ampliação em 25 pontos "
                                            "percentuais, até o máximo de 500%."));
    Barra->addSeparator();
    btMiniaturas = Botao(Barra, "btMiniaturas", "Miniaturas",
                         QString::fromUtf8("Miniaturas|Mostra ou oculta as miniaturas das "
                                           "páginas do relatório."));
    Barra->addSeparator();
    btBuscarTexto = Botao(Barra, "btBuscarTexto", "Buscar",
                          QString::fromUtf8("Buscar (Ctrl+F)|Abre a busca de texto nas páginas "
                                            "da prévia."));
    btProximoResultado =
        Botao(Barra, "btProximoResultado", QString::fromUtf8("Próximo resultado"),
              QString::fromUtf8("Próximo resultado (F3)|Localiza a próxima ocorrência ou abre a "
                                "busca se ainda não houver texto."));
    Barra->addSeparator();
    btImprimir = Botao(Barra, "btImprimir", "Imprimir",
                       QString::fromUtf8("Imprimir|Abre as opções de impressão do relatório em "
                                         "exibição."));
    btPDF = Botao(Barra, "btPDF", "PDF",
                  QString::fromUtf8("Exportar PDF|Salva a prévia do relatório em um arquivo PDF."));
    btExcel = Botao(Barra, "btExcel", "Excel",
                    QString::fromUtf8("Exportar Excel|Salva os dados do relatório em uma "
                                      "planilha do Excel (XLSX)."));

    auto* corpo = new QHBoxLayout();
    corpo->setContentsMargins(0, 0, 0, 0);
    corpo->setSpacing(0);
    raiz->addLayout(corpo, 1);

    Lateral = new QWidget(this);
    Lateral->setObjectName(QStringLiteral("Lateral"));
    Lateral->setFixedWidth(kLarguraLateral);
    Lateral->setAutoFillBackground(true);
    Lateral->setBackgroundRole(QPalette::Base);
    auto* lateral = new QVBoxLayout(Lateral);
    lateral->setContentsMargins(12, 12, 12, 0);
    CabecalhoLateral = new QLabel(QStringLiteral("Filtros"), Lateral);
    CabecalhoLateral->setObjectName(QStringLiteral("CabecalhoLateral"));
    QFont negrito = CabecalhoLateral->font();
    negrito.setBold(true);
    CabecalhoLateral->setFont(negrito);
    lateral->addWidget(CabecalhoLateral);
    ConteudoFiltros = new QScrollArea(Lateral);
    ConteudoFiltros->setObjectName(QStringLiteral("ConteudoFiltros"));
    ConteudoFiltros->setFrameShape(QFrame::NoFrame);
    // The content follows the area's width, so widening the panel also widens the filters.
    ConteudoFiltros->setWidgetResizable(true);
    auto* conteudo = new QWidget(ConteudoFiltros);
    auto* conteudoLayout = new QVBoxLayout(conteudo);
    conteudoLayout->setContentsMargins(0, 0, 0, 0);
    // No layout is set here: the descendant gives this widget its own. It sits above the button,
    // so the button moves down as filters are added.
    CamposFiltros = new QWidget(conteudo);
    CamposFiltros->setObjectName(QStringLiteral("CamposFiltros"));
    conteudoLayout->addWidget(CamposFiltros);
    btGerar = new QPushButton(QString::fromUtf8("Gerar prévia"), conteudo);
    btGerar->setObjectName(QStringLiteral("btGerar"));
    btGerar->setFixedHeight(32);
    btGerar->setDefault(true);
    Dica(btGerar, QString::fromUtf8("Gerar prévia|Gera ou atualiza o relatório com os filtros "
                                    "informados."));
    platform::ui::AplicarBotaoPlano(btGerar, {QColor(0x00, 0x5B, 0x9F), QColor(0x06, 0x4D, 0x83),
                                              QColor(0x08, 0x3C, 0x64), QColor(0xE5, 0xE9, 0xEE)});
    conteudoLayout->addWidget(btGerar);
    // Takes the spare height, which keeps the filters and the button together at the top.
    conteudoLayout->addStretch(1);
    ConteudoFiltros->setWidget(conteudo);
    lateral->addWidget(ConteudoFiltros, 1);
    // Created last because it reads the panel's layout and the area's content widget in its
    // constructor. Lateral owns it, so no pointer is kept.
    new TAjusteLateral(Lateral, ConteudoFiltros);
    corpo->addWidget(Lateral);

    auto* direita = new QVBoxLayout();
    direita->setContentsMargins(0, 0, 0, 0);
    corpo->addLayout(direita, 1);
    Previa = new platform::report::ReportPreview(this);
    Previa->setObjectName(QStringLiteral("Previa"));
    Previa->setStyleSheet(QStringLiteral("background-color: #ECE4DC;"));
    // Stays hidden until the first successful generation; PreviaComPaginas takes this visibility
    // as part of its answer.
    Previa->hide();
    direita->addWidget(Previa, 1);
    lbEstado = new QLabel(QString::fromUtf8("Clique em Gerar prévia."), this);
    lbEstado->setObjectName(QStringLiteral("lbEstado"));
    lbEstado->setAlignment(Qt::AlignCenter);
    direita->addWidget(lbEstado);

    connect(btGerar, &QPushButton::clicked, this, [this] { GerarClick(); });
    connect(btSair, &QToolButton::clicked, this, [this] { SairClick(); });
    connect(btFiltros, &QToolButton::clicked, this, [this] { AlternarFiltros(); });
    connect(btPrimeira, &QToolButton::clicked, this, [this] { PrimeiraClick(); });
    connect(btAnterior, &QToolButton::clicked, this, [this] { AnteriorClick(); });
    connect(btProxima, &QToolButton::clicked, this, [this] { ProximaClick(); });
    connect(btUltima, &QToolButton::clicked, this, [this] { UltimaClick(); });
    connect(btReduzirZoom, &QToolButton::clicked, this, [this] { ReduzirZoomClick(); });
    connect(btAmpliarZoom, &QToolButton::clicked, this, [this] { AmpliarZoomClick(); });
    // activated comes from the user's choice and not from setEditText, so AplicarZoom can rewrite
    // the text without being called again.
    connect(cbZoom, &QComboBox::activated, this, [this](int) { AlterarZoom(); });
    connect(btMiniaturas, &QToolButton::clicked, this, [this] { MiniaturasClick(); });
    connect(btBuscarTexto, &QToolButton::clicked, this, [this] { BuscarTextoClick(); });
    connect(btProximoResultado, &QToolButton::clicked, this, [this] { ProximoResultadoClick(); });
    connect(btImprimir, &QToolButton::clicked, this, [this] { ImprimirClick(); });
    connect(btPDF, &QToolButton::clicked, this, [this] { PDFClick(); });
    connect(btExcel, &QToolButton::clicked, this, [this] { ExcelClick(); });
    // Page changes that start inside the preview also refresh the page number and the navigation
    // buttons.
    connect(Previa, &platform::report::ReportPreview::PageChanged, this,
            [this](int) { AtualizarBotoes(); });

    // Needs all the widgets above to exist. With no report yet, it leaves only btSair, btFiltros
    // and btGerar enabled on the toolbar and panel.
    AtualizarBotoes();
}

TfrmBasicaRelatorioAba::~TfrmBasicaRelatorioAba() {
    // The preview goes before the form, its page signal unhooked first.
    if (Previa) {
        // Left to Qt, the preview would be deleted with the other children in the QWidget
        // destructor, after this class's members are gone. A page signal sent then would reach
        // AtualizarBotoes on a half-destroyed form.
        disconnect(Previa, nullptr, this, nullptr);
        delete Previa;
        Previa = nullptr;
    }
}

void TfrmBasicaRelatorioAba::SetPodeExportar(bool valor) {
    FPodeExportar = valor;
    AtualizarBotoes();
}

// The header only forward-declares TUsuario, so its templates reach the user's rights through this
// function, where the type is complete.
TPermissaoMenu TfrmBasicaRelatorioAba::PermissaoUsuario(const TUsuario& usuario,
                                                        const QString& menu) {
    return usuario.Permissao(menu);
}

// The part of AbrirPeloMenu that does not depend on the tab's class. Null means that no new tab
// was made, including when the user went to an open one, so cfg is never applied to an existing
// tab.
TfrmBasicaRelatorioAba* TfrmBasicaRelatorioAba::Abrir(
    QWidget* owner, const TPermissaoMenu& permissao, const QString& nomeClasse,
    const TCriarAba& criar, const std::function<void(TfrmBasicaRelatorioAba&)>& cfg,
    const std::function<bool(QWidget*)>& corresponde) {
    if (!permissao.Acessar) {
        return nullptr;
    }
    TfrmPrincipalAbas* principal = JanelaPrincipal();
    // A tab of the same report already open: the user chooses to use it or to open another.
    if (principal) {
        for (QWidget* aba : principal->Abas()) {
            // The class name is compared without regard to case. An empty corresponde accepts
            // every tab of the class.
            if (TfrmPrincipalAbas::NomeClasse(aba).compare(nomeClasse, Qt::CaseInsensitive) != 0 ||
                (corresponde && !corresponde(aba))) {
                continue;
            }
            const TModalResult escolha =
                TMensagemControl::EscolherAberturaDeAba(aba->windowTitle());
            if (escolha == mrYes) {
                principal->AtivarAba(aba);
                return nullptr;
            }
            // Any answer other than yes or no, such as dismissing the question, opens nothing.
            if (escolha != mrNo) {
                return nullptr;
            }
            // The user agreed to another tab. The loop stops here so that the question is asked
            // once, even with three matching tabs open.
            break;
        }
    }
    // Checked after the question, so that a user at the limit can still go to a tab that is
    // already open.
    if (LimiteAbasAtingido()) {
        AvisarLimiteAbas();
        return nullptr;
    }
    // The main window is preferred as parent; owner is used only when there is none.
    TfrmBasicaRelatorioAba* janela = criar(principal ? principal : owner);
    try {
        // Set before cfg runs, so cfg sees the user's right and may change it through
        // SetPodeExportar. The plain assignment does not touch the buttons, hence the refresh
        // after cfg.
        janela->FPodeExportar = permissao.GerarArquivo;
        if (cfg) {
            cfg(*janela);
        }
        janela->AtualizarBotoes();
        if (principal) {
            principal->AdicionarAba(janela);
        } else {
            // Outside the main window the tab is a window of its own and is deleted when it
            // closes.
            janela->setAttribute(Qt::WA_DeleteOnClose);
            janela->show();
        }
    } catch (...) {
        // If cfg or the showing fails, the caller never receives the pointer, so the tab is
        // deleted here before the error goes on.
        delete janela;
        throw;
    }
    return janela;
}

bool TfrmBasicaRelatorioAba::PreviaComPaginas() const {
    // isVisibleTo(this) ignores whether the tab itself is on screen, so a tab in the background
    // still counts as having a preview. isVisible would answer false there and disable its
    // buttons.
    return Previa && Previa->isVisibleTo(this) && Previa->Report() && Previa->PageCount() > 0;
}

// Derives every button from three facts: a preview with pages, a generation in progress and the
// export right. They chain: Excel follows PDF, and PDF follows printing plus the right. On page 3
// of 3, Next and Last are disabled, First and Previous are enabled, and the label reads "de 3".
void TfrmBasicaRelatorioAba::AtualizarBotoes() {
    const bool p = PreviaComPaginas();
    btGerar->setEnabled(!FExecutando);
    btImprimir->setEnabled(p && !FExecutando);
    btPDF->setEnabled(btImprimir->isEnabled() && FPodeExportar);
    btExcel->setEnabled(btPDF->isEnabled());
    const int pagina = p ? Previa->CurrentPage() : 0;
    const int total = p ? Previa->PageCount() : 0;
    // The navigation buttons do not depend on FExecutando, so the previous preview can still be
    // paged while a new one is generated.
    btAnterior->setEnabled(p && pagina > 1);
    btProxima->setEnabled(p && pagina < total);
    btPrimeira->setEnabled(btAnterior->isEnabled());
    btUltima->setEnabled(btProxima->isEnabled());
    for (QWidget* w :
         std::initializer_list<QWidget*>{cbZoom, edPagina, btReduzirZoom, btAmpliarZoom,
                                         btBuscarTexto, btProximoResultado, btMiniaturas}) {
        w->setEnabled(p && !FExecutando);
    }
    if (p) {
        edPagina->setText(QString::number(pagina));
        lbPagina->setText(QStringLiteral("de %1").arg(total));
    } else {
        // An empty page field and label tell the user that there is nothing to page through.
        edPagina->clear();
        lbPagina->clear();
    }
}

bool TfrmBasicaRelatorioAba::CancelamentoPedido() {
    // Delivers a waiting close click to closeEvent, which sets the flag read on the next line.
    // Other clicks are delivered too, which is why GerarPrevia refuses to start while FExecutando
    // is set.
    QCoreApplication::processEvents();
    return FFechamentoSolicitado;
}

// The base version always answers true. A descendant may answer false, which GerarPrevia treats as
// a failure unless the tab is being closed.
bool TfrmBasicaRelatorioAba::PrepararRelatorio(TRelatorio& relatorio) {
    platform::report::PrepareOptions opcoes;
    // The callback is handed to the report engine, and true asks it to stop. It captures this, so
    // the tab must outlive the preparation; closeEvent ensures that by refusing to close
    // meanwhile.
    opcoes.cancelled = [this] { return CancelamentoPedido(); };
    // The pages are shared and constant: the report model and the preview hold the same object,
    // with no copy.
    relatorio.Preparado = std::make_shared<const platform::report::PreparedReport>(
        platform::report::PrepareReport(relatorio.Definicao, relatorio.Dados, opcoes));
    return true;
}

void TfrmBasicaRelatorioAba::GerarPrevia() {
    // A pending close also blocks a new generation. The flag is never cleared, so once a close is
    // requested during a generation this tab generates nothing more.
    if (FExecutando || FFechamentoSolicitado) {
        return;
    }
    FExecutando = true;
    AtualizarBotoes();
    lbEstado->setText(QString::fromUtf8("Gerando relatório..."));
    lbEstado->show();
    // Paints the message at once, since CriarRelatorio may keep the thread busy before the next
    // normal paint.
    lbEstado->repaint();
    try {
        TRelatorioPtr relatorio = CriarRelatorio();
        // A close clicked while the report was being created is noticed here, before the longer
        // preparation starts.
        QCoreApplication::processEvents();
        if (!FFechamentoSolicitado) {
            if (!relatorio) {
                throw ERelatorio(
                    QString::fromUtf8("Não foi possível preparar a prévia do relatório."));
            }
            // The previous preview stays shown until the new one is ready.
            FModelo = relatorio;
            FModeloEmGeracao = relatorio.get();
            const bool preparado = PrepararRelatorio(*relatorio);
            FModeloEmGeracao = nullptr;
            if (!FFechamentoSolicitado) {
                // A report that prepares without error but has no pages counts as a failure, so an
                // empty preview never replaces a good one.
                if (preparado && relatorio->Preparado && relatorio->Preparado->PageCount() > 0) {
                    Previa->SetReport(relatorio->Preparado);
                    Previa->show();
                    // Applies the zoom shown in the combo to the new pages. It must follow
                    // SetReport, because AlterarZoom does nothing while there are no pages.
                    AlterarZoom();
                    lbEstado->hide();
                } else {
                    // Caught by the handler below, which sets the status text and then passes the
                    // error on to the caller.
                    throw ERelatorio(
                        QString::fromUtf8("Não foi possível preparar a prévia do relatório."));
                }
            }
        }
    } catch (...) {
        FModeloEmGeracao = nullptr;
        // Cleared before the close is queued: closeEvent would otherwise see a generation still
        // running and refuse again.
        FExecutando = false;
        // An error that arrives while the tab is closing is dropped, as it may be no more than the
        // effect of the cancellation.
        if (FFechamentoSolicitado) {
            // Queued, so that the close starts only after this method and its callers have
            // returned.
            QMetaObject::invokeMethod(
                this, [this] { Fechar(); }, Qt::QueuedConnection);
            return;
        }
        // SetReport is called only on success, so after a failure this still tells whether an
        // earlier preview is on screen.
        const bool anterior = PreviaComPaginas();
        lbEstado->setText(anterior ? QString::fromUtf8("Falha na nova geração. Confira a prévia.")
                                   : QString::fromUtf8("Prévia indisponível."));
        lbEstado->show();
        AtualizarBotoes();
        throw;
    }
    FModeloEmGeracao = nullptr;
    FExecutando = false;
    // A cancellation may also end without an exception, so the requested close is carried out on
    // this path too.
    if (FFechamentoSolicitado) {
        QMetaObject::invokeMethod(
            this, [this] { Fechar(); }, Qt::QueuedConnection);
    } else {
        AtualizarBotoes();
    }
}

void TfrmBasicaRelatorioAba::GerarClick() {
    AvisarErros(kTituloRelatorio, [this] { GerarPrevia(); });
}

void TfrmBasicaRelatorioAba::Fechar() {
    FecharJanelaOuAba(this);
}

void TfrmBasicaRelatorioAba::SairClick() {
    Fechar();
}

void TfrmBasicaRelatorioAba::AlternarFiltros() {
    // A report without filters keeps its panel hidden, even when this is called from code.
    if (PossuiFiltros()) {
        Lateral->setVisible(!Lateral->isVisible());
    }
}

void TfrmBasicaRelatorioAba::showEvent(QShowEvent* evento) {
    // Only the first showing gives the number and starts the automatic generation; switching back
    // to the tab later finds FInstancia set.
    if (FInstancia == 0) {
        const QString classe = TfrmPrincipalAbas::NomeClasse(this);
        // If the last number given to the class is 2, this tab gets 3; after it closes, the next
        // one still gets 4.
        FInstancia = NumerosPorClasse().value(classe, 0) + 1;
        NumerosPorClasse().insert(classe, FInstancia);
        // A tab of the main window was numbered by it already.
        if (!qobject_cast<QMdiSubWindow*>(parentWidget())) {
            setWindowTitle(QString::fromUtf8("%1 · %2").arg(windowTitle()).arg(FInstancia));
        }
        if (!PossuiFiltros()) {
            Lateral->hide();
            btFiltros->hide();
            lbEstado->setText(QString::fromUtf8("Preparando relatório..."));
            // Queued so that the tab finishes showing before the generation takes the thread.
            // GerarClick is used rather than GerarPrevia, so an error becomes a warning and does
            // not escape into Qt's event loop.
            QMetaObject::invokeMethod(
                this,
                [this] {
                    // A caller may have generated the preview between the showing and this call;
                    // it is not generated twice.
                    if (!PreviaComPaginas()) {
                        GerarClick();
                    }
                },
                Qt::QueuedConnection);
        }
    }
    TfrmBasico::showEvent(evento);
}

void TfrmBasicaRelatorioAba::closeEvent(QCloseEvent* evento) {
    if (!FExecutando) {
        TfrmBasico::closeEvent(evento);
        if (evento->isAccepted()) {
            // Qt reads this attribute after the close event returns, so setting it here is in time
            // and the tab is then deleted. A close refused by the base leaves the tab intact.
            setAttribute(Qt::WA_DeleteOnClose);
        }
        return;
    }
    // Stops the report being prepared; the end of the generation closes the tab.
    FFechamentoSolicitado = true;
    lbEstado->setText(QString::fromUtf8("Cancelando relatório..."));
    lbEstado->show();
    // The tab must stay alive while GerarPrevia is still on the call stack. Ignoring the event
    // keeps it open until that method queues Fechar.
    evento->ignore();
}

// Answers true for a key it has used. A shortcut whose button is disabled goes to the base like
// any other key.
bool TfrmBasicaRelatorioAba::FormKeyDown(QKeyEvent& tecla) {
    const bool enter = tecla.key() == Qt::Key_Return || tecla.key() == Qt::Key_Enter;
    if (enter && tecla.modifiers() == Qt::NoModifier) {
        QWidget* foco = QApplication::focusWidget();
        if (foco == edPagina) {
            PaginaKeyDown();
            return true;
        }
        // In an editable combo the focus is normally in its inner line edit, so the combo's
        // children are tested as well.
        if (foco && (foco == cbZoom || cbZoom->isAncestorOf(foco))) {
            ZoomKeyPress();
            return true;
        }
    }
    if (tecla.key() == Qt::Key_F && tecla.modifiers() == Qt::ControlModifier) {
        if (btBuscarTexto->isEnabled()) {
            BuscarTextoClick();
            return true;
        }
    }
    if (tecla.key() == Qt::Key_F3 && tecla.modifiers() == Qt::NoModifier) {
        if (btProximoResultado->isEnabled()) {
            ProximoResultadoClick();
            return true;
        }
    }
    return TfrmBasico::FormKeyDown(tecla);
}

void TfrmBasicaRelatorioAba::PrimeiraClick() {
    Previa->GoToPage(1);
    AtualizarBotoes();
}

void TfrmBasicaRelatorioAba::AnteriorClick() {
    // The page is not limited here: the method relies on btAnterior being enabled only above page
    // 1, as ProximaClick relies on btProxima below the last page.
    Previa->GoToPage(Previa->CurrentPage() - 1);
    AtualizarBotoes();
}

void TfrmBasicaRelatorioAba::ProximaClick() {
    Previa->GoToPage(Previa->CurrentPage() + 1);
    AtualizarBotoes();
}

void TfrmBasicaRelatorioAba::UltimaClick() {
    Previa->GoToPage(Previa->PageCount());
    AtualizarBotoes();
}

void TfrmBasicaRelatorioAba::PaginaKeyDown() {
    bool ok = false;
    const int pagina = edPagina->text().trimmed().toInt(&ok);
    // With 12 pages, "99" goes to 12 and "0" to 1. Text that is not a whole number moves nothing,
    // and the refresh below puts the current number back. The page count is tested first because
    // std::clamp needs its upper bound to be at least the lower one.
    if (ok && Previa->PageCount() > 0) {
        Previa->GoToPage(std::clamp(pagina, 1, Previa->PageCount()));
    }
    AtualizarBotoes();
}

void TfrmBasicaRelatorioAba::AplicarZoom(int percentual) {
    const int z = std::clamp(percentual, int(platform::report::ReportPreview::kMinZoom),
                             int(platform::report::ReportPreview::kMaxZoom));
    // The page is noted before the zoom and restored after it, so the change of scale does not
    // lose the reader's place. A value of 0 or less means there is no page to return to.
    const int pagina = Previa->CurrentPage();
    Previa->SetZoomPercent(z);
    if (pagina > 0) {
        Previa->GoToPage(pagina);
    }
    // Shows the percentage really applied: a typed value above the maximum is replaced by that
    // maximum.
    const QString texto = QStringLiteral("%1%").arg(z);
    if (cbZoom->currentText() != texto) {
        cbZoom->setEditText(texto);
    }
}

// The two fit modes are tried first, by the text of items 0 and 1. Otherwise "125 %" loses its
// sign and spaces and becomes 125, while text such as "abc" or an empty field leaves the zoom as
// it was.
void TfrmBasicaRelatorioAba::AlterarZoom() {
    if (Previa->PageCount() <= 0) {
        return;
    }
    const QString texto = cbZoom->currentText();
    if (texto.compare(cbZoom->itemText(0), Qt::CaseInsensitive) == 0) {
        Previa->SetZoomMode(platform::report::ReportPreview::ZoomMode::PageWidth);
        return;
    }
    if (texto.compare(cbZoom->itemText(1), Qt::CaseInsensitive) == 0) {
        Previa->SetZoomMode(platform::report::ReportPreview::ZoomMode::WholePage);
        return;
    }
    bool ok = false;
    const int z = QString(texto).remove(QLatin1Char('%')).trimmed().toInt(&ok);
    if (ok) {
        AplicarZoom(z);
    }
}

void TfrmBasicaRelatorioAba::ZoomKeyPress() {
    cbZoom->setEditText(cbZoom->lineEdit() ? cbZoom->lineEdit()->text() : cbZoom->currentText());
    AlterarZoom();
}

void TfrmBasicaRelatorioAba::ReduzirZoomClick() {
    // Zoom() is a factor, where 1.0 is 100%. The product is rounded because a factor such as 1.15
    // times 100 can fall just below 115, and plain truncation would give 114. From a fitted 87%
    // this goes to 62%.
    AplicarZoom(int(std::nearbyint(Previa->Zoom() * 100)) - 25);
}

void TfrmBasicaRelatorioAba::AmpliarZoomClick() {
    // AplicarZoom limits the sum, so a step that passes the maximum stops exactly on it.
    AplicarZoom(int(std::nearbyint(Previa->Zoom() * 100)) + 25);
}

void TfrmBasicaRelatorioAba::BuscarTextoClick() {
    // The dialog opens with the last search and writes the answer into the same variable; false
    // means the user gave up.
    QString texto = Previa->SearchText();
    if (!TMensagemControl::SolicitarTexto(QStringLiteral("Buscar"),
                                          QString::fromUtf8("Texto a localizar na prévia:"), texto,
                                          true)) {
        return;
    }
    // Blank text starts no search, so the previous one stays available to F3. Only the test is
    // trimmed: the search uses the text as typed, spaces included.
    if (!texto.trimmed().isEmpty()) {
        Previa->Find(texto);
        AtualizarBotoes();
    }
}

void TfrmBasicaRelatorioAba::ProximoResultadoClick() {
    if (Previa->SearchText().trimmed().isEmpty()) {
        BuscarTextoClick();
        return;
    }
    // FindNext continues from the last match. When the last search found nothing there is no match
    // to continue from, so the same text is searched again from the start of the operation.
    if (Previa->LastSearchFound()) {
        Previa->FindNext();
    } else {
        Previa->Find(Previa->SearchText());
    }
    AtualizarBotoes();
}

void TfrmBasicaRelatorioAba::MiniaturasClick() {
    Previa->SetThumbnailsVisible(!Previa->ThumbnailsVisible());
}

void TfrmBasicaRelatorioAba::ImprimirClick() {
    // The button stands for "pages shown and no generation running", which is what makes it
    // possible to dereference Report() below.
    if (!btImprimir->isEnabled()) {
        return;
    }
    AvisarErros(kTituloImpressao,
                [this] { platform::report::PrintReportWithDialog(*Previa->Report(), this); });
}

bool TfrmBasicaRelatorioAba::Imprimir(QPrinter& impressora) {
    if (!btImprimir->isEnabled()) {
        return false;
    }
    bool impresso = false;
    AvisarErros(kTituloImpressao, [&] {
        platform::report::PrintReport(*Previa->Report(), impressora);
        // Reached only if PrintReport did not throw. After an error the user sees the warning and
        // the caller gets false.
        impresso = true;
    });
    return impresso;
}

bool TfrmBasicaRelatorioAba::PodeExportarAgora() const {
    // The right is read directly as well as through the button, and Report() is tested because
    // both exports dereference it.
    return FPodeExportar && btPDF->isEnabled() && Previa->Report();
}

QString TfrmBasicaRelatorioAba::EscolherArquivo(const QString& filtro, const QString& extensao) {
    QString sugestao = windowTitle();
    // Characters that Windows forbids in file names become underscores: the caption "Vendas: A/B"
    // proposes "Vendas_ A_B.pdf".
    sugestao.replace(QRegularExpression(QStringLiteral("[\\\\/:*?\"<>|]")), QStringLiteral("_"));
    QString arquivo = platform::ui::EscolherArquivoParaSalvar(
        this, windowTitle(), sugestao + QLatin1Char('.') + extensao, filtro);
    // "lista" becomes "lista.pdf", "lista.PDF" is kept, and "lista.txt" becomes "lista.txt.pdf".
    // An empty name means the dialog was cancelled and stays empty for the caller to test.
    if (!arquivo.isEmpty() && !arquivo.endsWith(QLatin1Char('.') + extensao, Qt::CaseInsensitive)) {
        arquivo += QLatin1Char('.') + extensao;
    }
    return arquivo;
}

void TfrmBasicaRelatorioAba::PDFClick() {
    // Tested before asking for a file, so the user is not asked in vain. ExportarPDF tests again,
    // since it can be called on its own and the state may change while the dialog is open.
    if (!PodeExportarAgora()) {
        return;
    }
    const QString arquivo = EscolherArquivo(QStringLiteral("PDF (*.pdf)"), QStringLiteral("pdf"));
    if (!arquivo.isEmpty()) {
        ExportarPDF(arquivo);
    }
}

void TfrmBasicaRelatorioAba::ExcelClick() {
    if (!PodeExportarAgora()) {
        return;
    }
    const QString arquivo =
        EscolherArquivo(QStringLiteral("Excel (*.xlsx)"), QStringLiteral("xlsx"));
    if (!arquivo.isEmpty()) {
        ExportarExcel(arquivo);
    }
}

bool TfrmBasicaRelatorioAba::ExportarPDF(const QString& arquivo) {
    if (!PodeExportarAgora()) {
        return false;
    }
    bool exportado = false;
    AvisarErros(kTituloExportacao, [&] {
        // The tab's caption goes along as the title, including any number added to it on first
        // showing.
        platform::report::ExportPdf(*Previa->Report(), arquivo, windowTitle());
        exportado = true;
    });
    return exportado;
}

bool TfrmBasicaRelatorioAba::ExportarExcel(const QString& arquivo) {
    if (!PodeExportarAgora()) {
        return false;
    }
    bool exportado = false;
    AvisarErros(kTituloExportacao, [&] {
        platform::report::ExportXlsx(*Previa->Report(), arquivo);
        // Set only after the export returns, so a failure that was shown as a warning still
        // answers false.
        exportado = true;
    });
    return exportado;
}

}  // namespace framework
