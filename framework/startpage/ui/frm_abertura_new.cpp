/*
 * Extends the basic welcome page into a scrolling one with a banner, up to twelve shortcut cards
 * and two lists of installation data. Hidden widgets hold the data: a list keeps the shortcuts and
 * the current choice, labels keep the company's identification and a text box keeps the system
 * lines; the visible cards and lists are refilled from them. Each change in the shortcuts or in
 * the size of the scroll area leads to scrPaginaResize, which repeats the layout until the
 * viewport settles. A clicked card selects its row in the hidden list and then runs OnAtalho.
 */
#include "framework/startpage/ui/frm_abertura_new.h"

#include "framework/startpage/core/formatos_exibicao.h"
#include "framework/startpage/core/pagina_abertura.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace framework {

namespace {

// Does not own the page: the QPointer goes null by itself when the page is destroyed, and a page
// built later takes its place.
QPointer<TFrmAbertura_new> gPagina;

// Delphi's hint "short|long": the tool tip shows the first part, the status bar the second;
// the whole text stays in the property "Hint".
void DefinirDica(QWidget* w, const QString& dica) {
    w->setProperty("Hint", dica);
    w->setToolTip(dica.section(QLatin1Char('|'), 0, 0));
    // A hint without "|" gives an empty status text here, while the tool tip gets the whole of it;
    // lblEmpresa and lblFantasia normally use that form.
    w->setStatusTip(dica.section(QLatin1Char('|'), 1));
}

QLabel* Rotulo(const QString& nome, const QString& texto, QWidget* pai) {
    auto* l = new QLabel(texto, pai);
    l->setObjectName(nome);
    return l;
}

// A read-only table: it takes neither selection nor focus, the name column fits its text and the
// value column gets the rest of the width.
QTreeWidget* ListaInformacoes(const QString& nome, QWidget* pai) {
    auto* lista = new QTreeWidget(pai);
    lista->setObjectName(nome);
    lista->setColumnCount(2);
    lista->setHeaderHidden(true);
    lista->setRootIsDecorated(false);
    lista->setSelectionMode(QAbstractItemView::NoSelection);
    lista->setFocusPolicy(Qt::NoFocus);
    lista->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    lista->header()->setStretchLastSection(true);
    return lista;
}

// Page margins at 96 DPI: 20 above, between the three panels and below (80 in all), 24 on the
// sides.
constexpr int kMargemVertical = 20;
constexpr int kMargemLateral = 24;

}  // namespace

// Null while no page exists, so callers must test the result.
TFrmAbertura_new* PaginaAberturaAtual() {
    return gPagina.data();
}

TFrmAbertura_new::TFrmAbertura_new(QWidget* parent) : TFrmAbertura(parent) {
    setObjectName(QStringLiteral("FrmAbertura_new"));
    // The inherited widgets are hidden rather than removed: the base class still writes to them,
    // and its ImgChatSuporteClick serves btnSuporte here.
    imgLogomarca->hide();
    PnlChatSuporte->hide();
    // The base constructor has just set this to true; PermitirFechamento is what changes it later.
    FFecharOK = false;

    scrPagina = new QScrollArea(this);
    scrPagina->setObjectName(QStringLiteral("scrPagina"));
    scrPagina->setFrameShape(QFrame::NoFrame);
    // The page's size is set by hand in Dispor; a resizable widget would have its size taken over
    // by the scroll area.
    scrPagina->setWidgetResizable(false);
    scrPagina->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    layout()->addWidget(scrPagina);
    // The cast holds because the base constructor installs a QVBoxLayout as this window's layout.
    static_cast<QVBoxLayout*>(layout())->setStretchFactor(scrPagina, 1);

    // Created without a parent; setWidget further down hands its ownership to the scroll area.
    pnlPagina = new QWidget;
    pnlPagina->setObjectName(QStringLiteral("pnlPagina"));
    auto* pagina = new QVBoxLayout(pnlPagina);
    // Keeps the layout from imposing its own minimum size on the page, which would compete with
    // the size Dispor calculates.
    pagina->setSizeConstraint(QLayout::SetNoConstraint);

    // Banner: greeting and company on the left, the background image on the right.
    pnlBanner = new QFrame(pnlPagina);
    pnlBanner->setObjectName(QStringLiteral("pnlBanner"));
    auto* banner = new QHBoxLayout(pnlBanner);
    // The image reaches the banner's right edge; the texts keep a left margin only.
    banner->setContentsMargins(24, 0, 0, 0);
    banner->setSpacing(0);
    auto* textos = new QVBoxLayout;
    shpDestaque = new QFrame(pnlBanner);
    shpDestaque->setObjectName(QStringLiteral("shpDestaque"));
    shpDestaque->setFrameShape(QFrame::HLine);
    lblInformacoes =
        Rotulo(QStringLiteral("lblInformacoes"), QStringLiteral("Bem-vindo"), pnlBanner);
    lblEmpresa = Rotulo(QStringLiteral("lblEmpresa"), {}, pnlBanner);
    QFont titulo = lblInformacoes->font();
    titulo.setPointSizeF(titulo.pointSizeF() * 1.6);
    titulo.setBold(true);
    lblInformacoes->setFont(titulo);
    textos->addStretch(1);
    textos->addWidget(lblInformacoes);
    textos->addWidget(shpDestaque);
    textos->addWidget(lblEmpresa);
    textos->addStretch(1);
    banner->addLayout(textos);
    banner->addStretch(1);
    imgFundoBanner = new QLabel(pnlBanner);
    imgFundoBanner->setObjectName(QStringLiteral("imgFundoBanner"));
    imgFundoBanner->setScaledContents(true);
    banner->addWidget(imgFundoBanner);
    pagina->addWidget(pnlBanner);

    // Shortcuts: title, help, the grid of 12 cards and the hidden list behind them.
    pnlAtalhos = new QFrame(pnlPagina);
    pnlAtalhos->setObjectName(QStringLiteral("pnlAtalhos"));
    auto* atalhos = new QVBoxLayout(pnlAtalhos);
    lblAtalhos = Rotulo(QStringLiteral("lblAtalhos"), QStringLiteral("Mais acessados"), pnlAtalhos);
    lblAtalhosAjuda = Rotulo(QStringLiteral("lblAtalhosAjuda"), AjudaAtalhos(0), pnlAtalhos);
    QFont tituloPainel = lblAtalhos->font();
    tituloPainel.setBold(true);
    lblAtalhos->setFont(tituloPainel);
    atalhos->addWidget(lblAtalhos);
    atalhos->addWidget(lblAtalhosAjuda);
    grdAtalhos = new QWidget(pnlAtalhos);
    grdAtalhos->setObjectName(QStringLiteral("grdAtalhos"));
    grdAtalhosLayout = new QGridLayout(grdAtalhos);
    grdAtalhosLayout->setContentsMargins(0, 0, 0, 0);
    // All the cards are created once and reused. Card i always shows row i of lstAtalhos; the
    // five-column placement made here lasts only until OrganizarAtalhos places them again.
    for (int i = 0; i < kMaximoAtalhos; ++i) {
        pnlCartao[i] = new QFrame(grdAtalhos);
        pnlCartao[i]->setObjectName(QStringLiteral("pnlCartao%1").arg(i));
        pnlCartao[i]->setFrameShape(QFrame::StyledPanel);
        auto* cartao = new QVBoxLayout(pnlCartao[i]);
        cartao->setContentsMargins(0, 0, 0, 0);
        btnAtalho[i] = new QToolButton(pnlCartao[i]);
        btnAtalho[i]->setObjectName(QStringLiteral("btnAtalho%1").arg(i));
        btnAtalho[i]->setText(QStringLiteral("Atalho"));
        btnAtalho[i]->setProperty("Tag", i);
        btnAtalho[i]->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        btnAtalho[i]->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        btnAtalho[i]->setAutoRaise(true);
        cartao->addWidget(btnAtalho[i]);
        // The index is captured by value, so each button reports its own row.
        connect(btnAtalho[i], &QToolButton::clicked, this, [this, i] { btnAtalhoClick(i); });
        pnlCartao[i]->hide();
        grdAtalhosLayout->addWidget(pnlCartao[i], i / 5, i % 5);
    }
    atalhos->addWidget(grdAtalhos, 1);
    lstAtalhos = new QListWidget(pnlAtalhos);
    lstAtalhos->setObjectName(QStringLiteral("lstAtalhos"));
    // Never shown, but it is the store of the shortcuts: caption as text, item name under
    // Qt::UserRole, and the current row as the chosen one.
    lstAtalhos->hide();
    connect(lstAtalhos, &QListWidget::itemClicked, this, [this] { lstAtalhosClick(); });
    pagina->addWidget(pnlAtalhos);

    // Installation data: the two lists side by side and the help panel.
    pnlInformacoes = new QFrame(pnlPagina);
    pnlInformacoes->setObjectName(QStringLiteral("pnlInformacoes"));
    auto* informacoes = new QHBoxLayout(pnlInformacoes);
    auto* colunaDados = new QVBoxLayout;
    lblTituloInformacoes = Rotulo(QStringLiteral("lblTituloInformacoes"),
                                  QStringLiteral("Informações do sistema"), pnlInformacoes);
    lblTituloInformacoes->setFont(tituloPainel);
    lblAjudaInformacoes =
        Rotulo(QStringLiteral("lblAjudaInformacoes"),
               QStringLiteral("Dados da instalação e do ambiente em uso."), pnlInformacoes);
    lblFantasia =
        Rotulo(QStringLiteral("lblFantasia"), QStringLiteral("Nome fantasia"), pnlInformacoes);
    lblCNPJ = Rotulo(QStringLiteral("lblCNPJ"), QStringLiteral("CNPJ"), pnlInformacoes);
    lblUsuario = Rotulo(QStringLiteral("lblUsuario"), QStringLiteral("Usuário"), pnlInformacoes);
    // Hidden because they only hold values: AtualizarInformacoes reads the name and the document
    // back from their texts.
    for (QLabel* valor : {lblFantasia, lblCNPJ, lblUsuario}) {
        valor->hide();
    }
    colunaDados->addWidget(lblTituloInformacoes);
    colunaDados->addWidget(lblAjudaInformacoes);
    grdInformacoes = new QWidget(pnlInformacoes);
    grdInformacoes->setObjectName(QStringLiteral("grdInformacoes"));
    auto* listas = new QHBoxLayout(grdInformacoes);
    listas->setContentsMargins(0, 0, 0, 0);
    lstInformacoes = ListaInformacoes(QStringLiteral("lstInformacoes"), grdInformacoes);
    lstInformacoes2 = ListaInformacoes(QStringLiteral("lstInformacoes2"), grdInformacoes);
    listas->addWidget(lstInformacoes, 1);
    listas->addWidget(lstInformacoes2, 1);
    colunaDados->addWidget(grdInformacoes, 1);
    informacoes->addLayout(colunaDados, 1);
    pnlAjuda = new QFrame(pnlInformacoes);
    pnlAjuda->setObjectName(QStringLiteral("pnlAjuda"));
    pnlAjuda->setFrameShape(QFrame::StyledPanel);
    auto* ajuda = new QVBoxLayout(pnlAjuda);
    btnSuporte = new QPushButton(QStringLiteral("Precisa de ajuda?") + QLatin1Char('\n') +
                                     QStringLiteral("Atendimento online"),
                                 pnlAjuda);
    btnSuporte->setObjectName(QStringLiteral("btnSuporte"));
    btnSuporte->setFlat(true);
    btnSuporte->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    DefinirDica(btnSuporte,
                QStringLiteral("Atendimento online|Abre o canal de atendimento do suporte."));
    connect(btnSuporte, &QPushButton::clicked, this, [this] { ImgChatSuporteClick(); });
    ajuda->addWidget(btnSuporte);
    informacoes->addWidget(pnlAjuda);
    memInformacoes = new QPlainTextEdit(pnlInformacoes);
    memInformacoes->setObjectName(QStringLiteral("memInformacoes"));
    memInformacoes->hide();
    pagina->addWidget(pnlInformacoes);
    pagina->addStretch(1);

    scrPagina->setWidget(pnlPagina);
    // A scroll bar that appears or goes changes the viewport without resizing the scroll box, so
    // both are watched.
    scrPagina->viewport()->installEventFilter(this);
    scrPagina->installEventFilter(this);

    // Registered only once the widgets exist, so whoever obtains the page through
    // PaginaAberturaAtual finds it complete.
    gPagina = this;
    AtualizarBotoesAtalhos();
}

TFrmAbertura_new::~TFrmAbertura_new() {
    OnAtalho = nullptr;
    // If a newer page has registered meanwhile, destroying this one must not erase that entry.
    // Clearing it here also hides the page before its base classes are torn down.
    if (gPagina == this) {
        gPagina = nullptr;
    }
}

double TFrmAbertura_new::Escala() const {
    const int dpi = logicalDpiX();
    // A screen of 120 DPI gives 1.25; a reported zero counts as 96 DPI, because OrganizarAtalhos
    // divides by this value.
    return dpi > 0 ? dpi / 96.0 : 1.0;
}

void TFrmAbertura_new::PermitirFechamento(bool permitir) {
    FPermitirFechamento = permitir;
    FFecharOK = permitir;
}

void TFrmAbertura_new::DefinirAtalhos(const QList<TAtalhoAbertura>& atalhos) {
    lstAtalhos->setUpdatesEnabled(false);
    // Clearing also drops the current row, so ItemSelecionado returns an empty string until a row
    // is selected again.
    lstAtalhos->clear();
    for (const TAtalhoAbertura& atalho : atalhos) {
        // There are only twelve cards; entries beyond them are ignored.
        if (lstAtalhos->count() >= kMaximoAtalhos) {
            break;
        }
        // Giving the list as parent appends the item and passes its ownership to the list.
        auto* linha = new QListWidgetItem(atalho.first, lstAtalhos);
        linha->setData(Qt::UserRole, atalho.second);
    }
    lstAtalhos->setUpdatesEnabled(true);
    // The icons belonged to the previous rows. Callers must therefore use DefinirIconeAtalho after
    // this method, not before it.
    for (QToolButton* botao : btnAtalho) {
        botao->setIcon({});
    }
    AtualizarBotoesAtalhos();
    lblAtalhosAjuda->setText(AjudaAtalhos(lstAtalhos->count()));
}

void TFrmAbertura_new::DefinirIconeAtalho(int linha, const QIcon& icone) {
    // Rows outside the filled range are ignored; as DefinirAtalhos stores at most twelve, a row
    // that passes is also a valid index into btnAtalho.
    if (linha >= 0 && linha < lstAtalhos->count()) {
        btnAtalho[linha]->setIcon(icone);
    }
}

QString TFrmAbertura_new::ItemSelecionado() const {
    const QListWidgetItem* linha = lstAtalhos->currentItem();
    return linha ? linha->data(Qt::UserRole).toString() : QString();
}

int TFrmAbertura_new::QuantidadeAtalhos() const {
    return lstAtalhos->count();
}

void TFrmAbertura_new::DefinirIdentificacao(const QString& razaoSocial, const QString& fantasia,
                                            const QString& documento, const QString& apelido) {
    lblEmpresa->setText(razaoSocial);
    DefinirDica(lblEmpresa, razaoSocial);
    lblFantasia->setText(fantasia);
    DefinirDica(lblFantasia, fantasia);
    // Stored already punctuated, because the label's text goes unchanged into the "CNPJ" pair of
    // the lists.
    lblCNPJ->setText(FormatarDocumentoEmpresa(documento));
    lblUsuario->setText(apelido);
    lblInformacoes->setText(QStringLiteral("Bem-vindo, ") + apelido);
    // This method and DefinirInformacoesSistema each rebuild both lists from the stored values, so
    // they can be called in either order.
    AtualizarInformacoes();
}

void TFrmAbertura_new::DefinirInformacoesSistema(const QStringList& linhas) {
    // The line break used to join must match the one AtualizarInformacoes splits by.
    memInformacoes->setPlainText(linhas.join(QLatin1Char('\n')));
    AtualizarInformacoes();
}

void TFrmAbertura_new::AtualizarBotoesAtalhos() {
    const int n = lstAtalhos->count();
    for (int i = 0; i < kMaximoAtalhos; ++i) {
        const bool visivel = i < n;
        pnlCartao[i]->setVisible(visivel);
        if (visivel) {
            const QString legenda = lstAtalhos->item(i)->text();
            btnAtalho[i]->setText(legenda);
            // For "Vendas" the tool tip is "Vendas" and the status bar reads "Abre o atalho para
            // Vendas."
            DefinirDica(btnAtalho[i], legenda + QStringLiteral("|Abre o atalho para ") + legenda +
                                          QLatin1Char('.'));
        }
    }
    // Called directly because a different number of cards changes the panel's height without any
    // resize event from the scroll area.
    scrPaginaResize();
    update();
}

void TFrmAbertura_new::OrganizarAtalhos() {
    const double escala = Escala();
    // The rule counts 200 pixels a column at 96 DPI.
    const int largura96 = qRound(pnlAtalhos->width() / escala);
    // The namespace is required: this method has the same name and hides the free function.
    const TLayoutAtalhos l = framework::OrganizarAtalhos(largura96, lstAtalhos->count());
    // Every card leaves the grid before any is placed, so none keeps a cell from the previous
    // number of columns.
    for (int i = 0; i < kMaximoAtalhos; ++i) {
        grdAtalhosLayout->removeWidget(pnlCartao[i]);
    }
    for (int i = 0; i < kMaximoAtalhos; ++i) {
        grdAtalhosLayout->addWidget(pnlCartao[i], i / l.Colunas, i % l.Colunas);
    }
    // Covers the five columns the rule can return, not just those in use: a grid layout remembers
    // old stretch factors, and going from four columns to two would otherwise leave empty ones
    // sharing the width.
    for (int c = 0; c < 5; ++c) {
        grdAtalhosLayout->setColumnStretch(c, c < l.Colunas ? 1 : 0);
        grdAtalhosLayout->setColumnMinimumWidth(c, 0);
    }
    for (int r = 0; r < 6; ++r) {
        grdAtalhosLayout->setRowStretch(r, r < l.Linhas ? 1 : 0);
        grdAtalhosLayout->setRowMinimumHeight(r, 0);
    }
    pnlAtalhos->setProperty("Colunas", l.Colunas);
    pnlAtalhos->setProperty("Linhas", l.Linhas);
    pnlAtalhos->setFixedHeight(qRound(l.AlturaPainel * escala));
}

void TFrmAbertura_new::scrPaginaResize() {
    // Resizing the page may show or hide the scroll bar, which resizes the scroll box again:
    // lay out until its size holds (a few rounds at most) instead of recursing.
    if (FDispondo) {
        return;
    }
    FDispondo = true;
    for (int rodada = 0; rodada < 3; ++rodada) {
        // The viewport is compared, not the scroll box, since it is the part that a scroll bar
        // narrows.
        const QSize antes = scrPagina->viewport()->size();
        Dispor();
        if (scrPagina->viewport()->size() == antes) {
            break;
        }
    }
    FDispondo = false;
}

void TFrmAbertura_new::Dispor() {
    const double escala = Escala();
    // Converts a measure given at 96 DPI into pixels of the current screen; the limits below pass
    // through it too.
    auto S = [escala](int v) { return qRound(v * escala); };
    const QSize cliente = scrPagina->viewport()->size();

    auto* pagina = static_cast<QVBoxLayout*>(pnlPagina->layout());
    pagina->setContentsMargins(S(kMargemLateral), S(kMargemVertical), S(kMargemLateral),
                               S(kMargemVertical));
    pagina->setSpacing(S(kMargemVertical));
    // A viewport narrower than the two margins would otherwise give a negative width.
    const int largura = std::max(0, cliente.width() - 2 * S(kMargemLateral));

    // 1. Compact mode below 620.
    const bool compacto = cliente.height() < S(620);
    const int alturaBanner = S(compacto ? 88 : 116);
    const int alturaInformacoes = S(compacto ? 150 : 200);
    pnlBanner->setFixedSize(largura, alturaBanner);
    pnlInformacoes->setFixedSize(largura, alturaInformacoes);

    // 2. The banner image: 3 × the banner height, at most a third of the banner, none below 650.
    int larguraImagem = 0;
    if (largura >= S(650)) {
        // With a banner 116 high at 96 DPI, a width of 900 gives min(348, 300) = 300, and a width
        // of 1200 gives min(348, 400) = 348.
        larguraImagem = std::min(alturaBanner * 3, largura / 3);
    }
    imgFundoBanner->setFixedSize(larguraImagem, alturaBanner);
    imgFundoBanner->setVisible(larguraImagem > 0);

    // 3. The greeting and the company take what the image leaves.
    pnlBanner->layout()->setContentsMargins(S(kMargemLateral), 0, 0, 0);
    const int esquerda = S(kMargemLateral);
    const int larguraTexto = std::max(0, largura - larguraImagem - esquerda);
    lblInformacoes->setFixedWidth(larguraTexto);
    lblEmpresa->setFixedWidth(larguraTexto);
    shpDestaque->setFixedWidth(std::min(larguraTexto, S(64)));

    // 4. The shortcut grid.
    pnlAtalhos->setFixedWidth(largura);
    // Its place matters: it reads the panel width just set to choose the columns, and it fixes the
    // panel height that the page height below adds up.
    OrganizarAtalhos();

    // 5. The page height.
    const int altura = std::max({S(80) + alturaBanner + pnlAtalhos->height() + alturaInformacoes,
                                 pnlPagina->minimumHeight(), cliente.height()});
    // Two rows of cards at 96 DPI need 80 + 116 + 202 + 200 = 598, so a viewport 700 high is
    // simply filled. One 500 high uses the compact sizes, needs 80 + 88 + 202 + 150 = 520 and
    // scrolls.
    pnlPagina->resize(cliente.width(), altura);

    // 6. The help panel: a third of the content, 250 to 440.
    pnlAjuda->setFixedWidth(std::clamp(largura / 3, S(250), S(440)));
    // Applies the new sizes at once instead of waiting for the event loop.
    pnlPagina->layout()->activate();
}

void TFrmAbertura_new::AtualizarInformacoes() {
    // Before any system lines are set the text is empty and splits into one empty line; having no
    // colon, it is dropped, and only the two company pairs remain.
    const QStringList linhas = memInformacoes->toPlainText().split(QLatin1Char('\n'));
    const TInformacoesDivididas partes =
        DividirInformacoes(linhas, lblFantasia->text(), lblCNPJ->text());
    auto preencher = [](QTreeWidget* lista, const QList<TParInformacao>& pares) {
        lista->setUpdatesEnabled(false);
        lista->clear();
        for (const TParInformacao& par : pares) {
            // The item adds itself to the tree given as parent, which owns it until the next
            // clear().
            new QTreeWidgetItem(lista, {par.first, par.second});
        }
        lista->setUpdatesEnabled(true);
    };
    preencher(lstInformacoes, partes.Primeira);
    preencher(lstInformacoes2, partes.Segunda);
}

void TFrmAbertura_new::btnAtalhoClick(int tag) {
    if (tag >= 0 && tag < lstAtalhos->count()) {
        // The row must be current before the call below, which acts on the current item.
        lstAtalhos->setCurrentRow(tag);
    }
    lstAtalhosClick();
}

void TFrmAbertura_new::lstAtalhosClick() {
    // The callback receives no argument; ItemSelecionado tells which shortcut was chosen.
    if (OnAtalho && lstAtalhos->currentItem()) {
        OnAtalho();
    }
}

void TFrmAbertura_new::closeEvent(QCloseEvent* evento) {
    // A refusal ignores the event and the page stays open. Otherwise the base class goes on with
    // the close, after which Qt::WA_DeleteOnClose frees the page once the event is accepted.
    if (!FormCloseQuery()) {
        evento->ignore();
        return;
    }
    TFrmAbertura::closeEvent(evento);
}

bool TFrmAbertura_new::eventFilter(QObject* objeto, QEvent* evento) {
    // The null test comes first because the base constructor already filters ImgChatSuporte, so
    // events can arrive before scrPagina exists.
    if (scrPagina && (objeto == scrPagina->viewport() || objeto == scrPagina) &&
        evento->type() == QEvent::Resize) {
        // The event is not consumed: it goes on to the base class, and the scroll area still does
        // its own resizing.
        scrPaginaResize();
    }
    return TFrmAbertura::eventFilter(objeto, evento);
}

}  // namespace framework
