/*
 * Shows the modal About window with the company, the installation data and the logo. MostrarSobre
 * is the entry point: it reads all data first, then creates the window, fills it and runs it until
 * closed. The constructor places the child widgets on a design grid of 780 x 524 units scaled by
 * DPI, while paintEvent draws bands, dividers and icons on the same grid scaled from the window's
 * width, so a moved row has to be changed in both. The company names are labels copied by double
 * click through the event filter; the other values are read-only fields whose text can be
 * selected.
 */
#include "framework/startpage/ui/frm_sobre.h"

#include "framework/common/store/empresa.h"
#include "framework/messages/core/mensagem_control.h"
#include "framework/startpage/core/formatos_exibicao.h"
#include "framework/startup/core/app_info.h"
#include "framework/startup/store/controle.h"

#include <QApplication>
#include <QClipboard>
#include <QDate>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>
#include <QPushButton>
#include <QStyle>

#include <exception>
#include <memory>

namespace framework {

namespace {

const QString kCorTexto = QStringLiteral("#103456");
const QString kCorDestaque = QStringLiteral("#005C9F");
const QString kCorRotulo = QStringLiteral("#4D6680");
// Added to the tooltips of the two names and never to their text, so it does not reach the
// clipboard.
const QString kSufixoCopiar = QStringLiteral(" (duplo clique para copiar)");

// The size is in pixels and is used as given, so callers pass a value already scaled for the DPI.
QFont Fonte(const QString& familia, int pixels, bool seminegrito) {
    QFont f(familia);
    f.setPixelSize(pixels);
    if (seminegrito) {
        f.setWeight(QFont::DemiBold);
    }
    return f;
}

// Sets both roles because labels draw with WindowText and input fields with Text. It starts from
// the widget's own palette, so other colours, such as the window's white background, are kept.
void Cor(QWidget* w, const QString& cor) {
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, QColor(cor));
    p.setColor(QPalette::Text, QColor(cor));
    w->setPalette(p);
}

// Splits "short|long" at the first bar: "Fechar|Fechar a janela Sobre o sistema." gives the
// tooltip "Fechar" and the rest as status tip. Without a bar the status tip is empty.
void DefinirDica(QWidget* w, const QString& dica) {
    w->setProperty("Hint", dica);
    w->setToolTip(dica.section(QLatin1Char('|'), 0, 0));
    w->setStatusTip(dica.section(QLatin1Char('|'), 1));
}

}  // namespace

QString TextoDireitos(int ano) {
    return QStringLiteral(
               "© %1 Morlan. Todos os direitos reservados. Este programa é protegido "
               "pelas leis de direitos autorais e seu uso depende de licença.")
        .arg(ano);
}

// Formats the document and the database version here, so the window shows its strings as received.
// Nothing is caught: an exception from a reader passes to the caller, and MostrarSobre turns it
// into a notice.
TDadosSobre LerDadosSobre() {
    const TIdentificacaoEmpresa empresa = LerIdentificacaoEmpresa();
    TDadosSobre d;
    d.Razao = empresa.RazaoSocial;
    d.Fantasia = empresa.NomeFantasia;
    d.Documento = FormatarDocumentoEmpresa(empresa.CNPJCPF);
    d.Versao = VersaoAplicativo();
    d.Banco = FormatarVersaoBanco(VersaoBanco());
    d.Computador = NomeTerminal();
    d.IP = EnderecoIPLocal();
    return d;
}

TfrmSobre_new::TfrmSobre_new(QWidget* parent) : TfrmBasico(parent) {
    setObjectName(QStringLiteral("frmSobre_new"));
    setWindowTitle(QStringLiteral("Sobre o sistema"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setModal(true);
    SetTudoMaisculo(false);

    // 1.0 at 96 DPI, and also when no DPI is reported. At 120 DPI the factor is 1.25 and the
    // window becomes 975 x 655.
    const double dpi = logicalDpiX() > 0 ? logicalDpiX() / 96.0 : 1.0;
    auto S = [dpi](int v) { return qRound(v * dpi); };
    setFixedSize(S(780), S(524));
    setAutoFillBackground(true);
    QPalette fundo = palette();
    fundo.setColor(QPalette::Window, Qt::white);
    setPalette(fundo);
    setFont(Fonte(QStringLiteral("Segoe UI"), S(13), false));
    Cor(this, kCorTexto);

    // Takes the position in design units but a font that is already scaled. adjustSize comes after
    // the font is set, since the label's size depends on it.
    auto rotulo = [&](const QString& nome, const QString& texto, int x, int y, const QFont& f,
                      const QString& cor) {
        auto* l = new QLabel(texto, this);
        l->setObjectName(nome);
        l->setFont(f);
        Cor(l, cor);
        l->move(S(x), S(y));
        l->adjustSize();
        return l;
    };
    // A fixed box of 239 x 40 units in which long names wrap. QLabel has no double-click signal,
    // so the window filters the label's events instead.
    auto valor = [&](const QString& nome, int x, int y) {
        auto* l = new QLabel(this);
        l->setObjectName(nome);
        l->setFont(Fonte(QStringLiteral("Segoe UI"), S(13), true));
        Cor(l, kCorTexto);
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        l->setGeometry(S(x), S(y), S(239), S(40));
        l->installEventFilter(this);
        return l;
    };
    // A line edit is used so the value can be selected and copied; ClickFocus keeps it out of the
    // Tab order.
    auto campo = [&](const QString& nome, int x, int y, int largura) {
        auto* e = new QLineEdit(this);
        e->setObjectName(nome);
        e->setReadOnly(true);
        e->setFrame(false);
        e->setFont(Fonte(QStringLiteral("Consolas"), S(14), false));
        e->setStyleSheet(QStringLiteral("QLineEdit { background: white; color: %1; border: none; }")
                             .arg(kCorTexto));
        e->setGeometry(S(x), S(y), S(largura), S(24));
        e->setFocusPolicy(Qt::ClickFocus);
        return e;
    };
    const QFont linha = Fonte(QStringLiteral("Segoe UI"), S(13), false);
    const QFont cabecalho = Fonte(QStringLiteral("Segoe UI"), S(16), true);

    imgMarca = new QLabel(this);
    imgMarca->setObjectName(QStringLiteral("imgMarca"));
    imgMarca->setGeometry(S(28), S(16), S(190), S(54));
    imgMarca->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    lblTitulo = rotulo(QStringLiteral("lblTitulo"), QStringLiteral("Davudezoz Ovodivire"), 32, 74,
                       Fonte(QStringLiteral("Segoe UI"), S(24), true), kCorTexto);
    lblEmpresa = rotulo(QStringLiteral("lblEmpresa"), QStringLiteral("Empresa"), 58, 142, cabecalho,
                        kCorDestaque);
    lblInstalacao = rotulo(QStringLiteral("lblInstalacao"), QStringLiteral("Instalação"), 466, 142,
                           cabecalho, kCorDestaque);

    lblRazao = rotulo(QStringLiteral("lblRazao"), QStringLiteral("Razão social"), 32, 180, linha,
                      kCorRotulo);
    valorRazao = valor(QStringLiteral("valorRazao"), 159, 180);
    lblFantasia = rotulo(QStringLiteral("lblFantasia"), QStringLiteral("Nome fantasia"), 32, 229,
                         linha, kCorRotulo);
    valorFantasia = valor(QStringLiteral("valorFantasia"), 159, 229);
    lblDocumento = rotulo(QStringLiteral("lblDocumento"), QStringLiteral("CNPJ / CPF"), 32, 278,
                          linha, kCorRotulo);
    // Fields start 3 units above their label, here 275 against 278 and 209 against 212 for the
    // version. Keep that offset when moving a row.
    edDocumento = campo(QStringLiteral("edDocumento"), 156, 275, 226);

    lblVersao =
        rotulo(QStringLiteral("lblVersao"), QStringLiteral("Versão"), 440, 212, linha, kCorRotulo);
    edVersao = campo(QStringLiteral("edVersao"), 562, 209, 174);
    lblBanco = rotulo(QStringLiteral("lblBanco"), QStringLiteral("Banco de dados"), 440, 244, linha,
                      kCorRotulo);
    edBanco = campo(QStringLiteral("edBanco"), 562, 241, 174);
    lblComputador = rotulo(QStringLiteral("lblComputador"), QStringLiteral("Computador"), 440, 276,
                           linha, kCorRotulo);
    edComputador = campo(QStringLiteral("edComputador"), 562, 273, 174);
    lblIP =
        rotulo(QStringLiteral("lblIP"), QStringLiteral("IP local"), 440, 308, linha, kCorRotulo);
    edIP = campo(QStringLiteral("edIP"), 562, 305, 174);

    lblDireitos = new QLabel(this);
    lblDireitos->setObjectName(QStringLiteral("lblDireitos"));
    lblDireitos->setFont(Fonte(QStringLiteral("Segoe UI"), S(12), false));
    Cor(lblDireitos, kCorRotulo);
    lblDireitos->setWordWrap(true);
    lblDireitos->setGeometry(S(32), S(410), S(716), S(42));

    btnFechar = new QPushButton(QStringLiteral("Fechar"), this);
    btnFechar->setObjectName(QStringLiteral("btnFechar"));
    btnFechar->setGeometry(S(648), S(472), S(100), S(36));
    btnFechar->setFlat(true);
    // Without this Qt could make the button the dialog's default and Enter would press it.
    btnFechar->setAutoDefault(false);
    btnFechar->setStyleSheet(
        QStringLiteral("QPushButton { background: #E7EFF7; color: #123754; border: none; }"
                       "QPushButton:hover { background: #D9E6F3; }"
                       "QPushButton:pressed { background: #C9DCED; }"
                       "QPushButton:disabled { background: #E5E9EE; color: #586575; }"));
    DefinirDica(btnFechar, QStringLiteral("Fechar|Fechar a janela Sobre o sistema."));
    // The result code has no effect here, as MostrarSobre ignores what exec() returns.
    connect(btnFechar, &QPushButton::clicked, this, [this] { FecharCom(QDialog::Rejected); });
    DefinirBotaoCancelar(btnFechar);

    // Runs last because it writes to lblDireitos, which must exist by then.
    FormCreate();
}

TfrmSobre_new::~TfrmSobre_new() = default;

void TfrmSobre_new::FormCreate() {
    // The window closes by its button, Esc or the title bar without any question.
    FFecharOK = true;
    lblDireitos->setText(TextoDireitos(QDate::currentDate().year()));
}

// The tooltips repeat the whole text, which keeps a value readable when it does not fit its box.
void TfrmSobre_new::ExibirEmpresa(const QString& Razao, const QString& Fantasia,
                                  const QString& Documento) {
    valorRazao->setText(Razao);
    valorRazao->setToolTip(Razao + kSufixoCopiar);
    valorFantasia->setText(Fantasia);
    valorFantasia->setToolTip(Fantasia + kSufixoCopiar);
    edDocumento->setText(Documento);
    edDocumento->setToolTip(Documento);
    // Setting text leaves the cursor at the end; moving it to 0 makes a long value show its
    // beginning.
    edDocumento->setCursorPosition(0);
}

void TfrmSobre_new::ExibirInstalacao(const QString& Versao, const QString& Banco,
                                     const QString& Computador, const QString& IP) {
    // Pairs each field with its text so that all four get the same treatment; a new installation
    // value needs one more entry here.
    const std::pair<QLineEdit*, QString> campos[] = {
        {edVersao, Versao}, {edBanco, Banco}, {edComputador, Computador}, {edIP, IP}};
    for (const auto& [campo, texto] : campos) {
        campo->setText(texto);
        campo->setToolTip(texto);
        campo->setCursorPosition(0);
    }
}

void TfrmSobre_new::ExibirLogomarca(const QPixmap& logo) {
    // A null pixmap is a valid argument and leaves the logo area blank.
    if (logo.isNull()) {
        imgMarca->clear();
        return;
    }
    // Fits the logo into the label's box without distortion, enlarging small ones too: at 96 DPI
    // the box is 190 x 54, so a 40 x 20 logo grows by 2.7 to 108 x 54.
    imgMarca->setPixmap(
        logo.scaled(imgMarca->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

// Copies the label's text as it stands; a null sender leaves the clipboard untouched.
void TfrmSobre_new::CopiarNome(QLabel* Sender) {
    if (Sender) {
        QApplication::clipboard()->setText(Sender->text());
    }
}

// Converts design units to pixels from the current width, so 780 units are always the full width.
// At a width of 975, 122 units give (118950 + 390) / 780 = 153. The product is 64-bit so it cannot
// overflow.
int TfrmSobre_new::Escalar(int unidades) const {
    // Rounded multiply-divide, halves away from zero.
    const qint64 produto = qint64(unidades) * width();
    // 390 is half the divisor. Integer division drops the fraction towards zero, so a negative
    // product needs the half subtracted to round the same way.
    return int(produto >= 0 ? (produto + 390) / 780 : (produto - 390) / 780);
}

// Draws from back to front: the base class first, then bands, stripe, footer, dividers and icons.
// Child widgets paint themselves afterwards, on top of all this.
void TfrmSobre_new::paintEvent(QPaintEvent* evento) {
    TfrmBasico::paintEvent(evento);
    QPainter p(this);
    // No outline, otherwise the polygons below would get a border in the pen's colour.
    p.setPen(Qt::NoPen);
    const int direita = width();
    const int base = height();
    auto E = [this](int u) { return Escalar(u); };

    // Bands at the top right, each over the previous one.
    const struct {
        // Left edge of the band at the top (a) and at 122 units down (b); each band slants 61
        // units and runs on to the right border. Later ones cover earlier ones, so the order
        // matters: what stays visible at the top is 28, 26 and 52 units of the first three.
        int a, b;
        const char* cor;
    } faixas[] = {
        {652, 591, "#E5F3FF"}, {680, 619, "#B8E1FF"}, {706, 645, "#0066AE"}, {758, 697, "#004887"}};
    for (const auto& f : faixas) {
        p.setBrush(QColor(QLatin1String(f.cor)));
        p.drawPolygon(QPolygon({QPoint(E(f.a), 0), QPoint(direita, 0), QPoint(direita, E(122)),
                                QPoint(E(f.b), E(122))}));
    }
    // The slanted stripe.
    p.setBrush(QColor(QStringLiteral("#FA353E")));
    // Constant width of 18 units, moving 28 to the left over a height of 56, which keeps it
    // parallel to the bands (61 over 122).
    p.drawPolygon(QPolygon(
        {QPoint(E(616), 0), QPoint(E(634), 0), QPoint(E(606), E(56)), QPoint(E(588), E(56))}));
    // The footer.
    p.fillRect(QRect(QPoint(0, E(456)), QPoint(direita, base)), QColor(QStringLiteral("#F6F9FC")));
    // Divider lines one unit thick.
    const QColor linha(QStringLiteral("#DCE6EF"));
    // At least one pixel, so the lines do not vanish when the scaled unit rounds to 0.
    const int espessura = std::max(1, E(1));
    // Mixed units: x1 and x2 are pixels, already scaled by the caller, while y is in design units
    // and is scaled here.
    auto horizontal = [&](int x1, int x2, int y) {
        p.fillRect(QRect(x1, E(y), x2 - x1, espessura), linha);
    };
    horizontal(0, direita, 122);
    horizontal(0, direita, 455);
    // Vertical divider between the company column and the installation column.
    p.fillRect(QRect(E(408), E(142), espessura, E(328) - E(142)), linha);
    // Each line lies 8 units above a label of the right column: 204 for the version at 212, up to
    // 300 for the IP at 308. The two lines of the left column follow the same rule.
    for (int y : {204, 236, 268, 300}) {
        horizontal(E(440), E(748), y);
    }
    horizontal(E(32), E(382), 229 - 8);
    horizontal(E(32), E(382), 278 - 8);
    // The icons beside the two headings.
    const int lado = E(16);
    // The icons start 26 units left of their headings (32 against 58, 440 against 466), which
    // leaves a gap of 10 after the 16-unit square.
    style()->standardIcon(QStyle::SP_DirHomeIcon).paint(&p, QRect(E(32), E(145), lado, lado));
    style()->standardIcon(QStyle::SP_ComputerIcon).paint(&p, QRect(E(440), E(145), lado, lado));
}

bool TfrmSobre_new::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::MouseButtonDblClick &&
        (objeto == valorRazao || objeto == valorFantasia)) {
        // The cast relies on the comparison above, since both possible objects are QLabels.
        // Returning true ends the event here; all others go to the base class.
        CopiarNome(static_cast<QLabel*>(objeto));
        return true;
    }
    return TfrmBasico::eventFilter(objeto, evento);
}

void MostrarSobre(QWidget* parent, const QPixmap& logo) {
    TDadosSobre dados;
    try {
        // Read before any window exists, so a failure shows a notice and returns instead of
        // opening a half-filled window.
        dados = LerDadosSobre();
    } catch (const std::exception& e) {
        TMensagemControl::ShowAviso(QStringLiteral("Sobre o sistema"), QString::fromUtf8(e.what()));
        return;
    }
    // The pointer destroys the window when this function ends, even though it has a parent;
    // otherwise each opening would leave one more hidden child behind.
    auto janela = std::make_unique<TfrmSobre_new>(parent);
    janela->ExibirLogomarca(logo);
    janela->ExibirEmpresa(dados.Razao, dados.Fantasia, dados.Documento);
    janela->ExibirInstalacao(dados.Versao, dados.Banco, dados.Computador, dados.IP);
    // Blocks until the window is closed, so it has to be filled beforehand.
    janela->exec();
}

}  // namespace framework
