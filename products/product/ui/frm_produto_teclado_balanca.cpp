/*
 * Builds the window that binds scale products to the quick keys and keeps it in step with the
 * database. Recarregar reads the products into FProdutos, MontarTeclado derives FTeclas and the
 * button faces from them, and the lookup is refilled from the same list. Clicking a key stores it
 * in FTeclaAtual and opens the panel, whose Assinalar acts on that key. Binding, clearing and
 * generating write through the store functions first and reload only on success, so a failed write
 * shows an error and leaves the screen as it was.
 */
#include "products/product/ui/frm_produto_teclado_balanca.h"

#include "framework/messages/core/mensagem_control.h"
#include "platform/db/errors.h"
#include "platform/db/query.h"
#include "platform/db/write_transaction.h"
#include "products/product/store/teclado_balanca.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QCompleter>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace products {

using framework::TMensagemControl;
using namespace mensagens_teclado_balanca;

TfrmProdutoTecladoBalanca::TfrmProdutoTecladoBalanca(QWidget* parent, const QString& Definicao)
    : framework::TfrmBasicaBranco(parent), FDefinicao(Definicao) {
    setObjectName(QStringLiteral("frmProdutoTecladoBalanca"));
    setWindowTitle(kTitulo);
    lbDescTela->setText(kTitulo);
    btConfirma->hide();
    btCancela->setText(QStringLiteral("Fechar"));
    auto* corpo = new QVBoxLayout(pnCorpo);
    auto* teclado = new QWidget(pnCorpo);
    auto* grade = new QGridLayout(teclado);
    grade->setSpacing(2);
    btgTeclado = new QButtonGroup(this);
    for (int k = 1; k <= kTeclasBalanca; ++k) {
        auto* b = new QPushButton(teclado);
        b->setObjectName(QStringLiteral("btTecla%1").arg(k, 2, 10, QLatin1Char('0')));
        b->setFixedSize(77, 55);
        // Qt makes push buttons inside a dialog auto-default, so Enter typed in the lookup could
        // press one of them.
        b->setAutoDefault(false);
        // The key number is the button's id, so idClicked hands it straight to ClicarTecla.
        // FBotoes holds the same button at index k - 1.
        btgTeclado->addButton(b, k);
        // Eight keys to a row: key 12 goes to row 11 / 8 = 1, column 11 % 8 = 3, both counted from
        // zero.
        grade->addWidget(b, (k - 1) / 8, (k - 1) % 8);
        FBotoes.append(b);
    }
    connect(btgTeclado, &QButtonGroup::idClicked, this, [this](int k) { ClicarTecla(k); });
    corpo->addWidget(teclado);

    pnlConfigurarTecla = new QGroupBox(QStringLiteral("Configurar tecla da balança"), pnCorpo);
    pnlConfigurarTecla->setObjectName(QStringLiteral("pnlConfigurarTecla"));
    auto* vp = new QVBoxLayout(pnlConfigurarTecla);
    vp->addWidget(
        new QLabel(QStringLiteral("Informe o produto que deseja assinalar a tecla rápida")));
    auto* hp = new QHBoxLayout;
    edtProduto = new QComboBox(pnlConfigurarTecla);
    edtProduto->setObjectName(QStringLiteral("edtProduto"));
    edtProduto->setEditable(true);
    // Typed text must not become a new entry, since such an entry would carry no product code.
    edtProduto->setInsertPolicy(QComboBox::NoInsert);
    edtProduto->completer()->setCaseSensitivity(Qt::CaseInsensitive);
    // Matches anywhere in the entry, so typing "minas" finds "0042 - QUEIJO MINAS" although each
    // entry starts with the code.
    edtProduto->completer()->setFilterMode(Qt::MatchContains);
    edtProduto->setMinimumContentsLength(40);
    // The key press can arrive at the combo box or at its inner line edit, so eventFilter watches
    // both.
    edtProduto->installEventFilter(this);
    edtProduto->lineEdit()->installEventFilter(this);
    hp->addWidget(edtProduto, 1);
    btAssinalar = new QPushButton(QStringLiteral("Assinalar"), pnlConfigurarTecla);
    btAssinalar->setObjectName(QStringLiteral("btAssinalar"));
    btCancelarTecla = new QPushButton(QStringLiteral("Cancelar"), pnlConfigurarTecla);
    btCancelarTecla->setObjectName(QStringLiteral("btCancelarTecla"));
    for (QPushButton* b : {btAssinalar, btCancelarTecla}) {
        b->setAutoDefault(false);
        hp->addWidget(b);
    }
    vp->addLayout(hp);
    vp->addWidget(new QLabel(
        QStringLiteral("ou pressione delete dentro do campo para remover  o produto da tecla")));
    pnlConfigurarTecla->hide();
    corpo->addWidget(pnlConfigurarTecla);

    auto* acoes = new QHBoxLayout;
    btLimparTeclado = new QPushButton(QStringLiteral("Limpar teclado"), pnCorpo);
    btLimparTeclado->setObjectName(QStringLiteral("btLimparTeclado"));
    btGerarTeclado = new QPushButton(QStringLiteral("Gerar teclado"), pnCorpo);
    btGerarTeclado->setObjectName(QStringLiteral("btGerarTeclado"));
    for (QPushButton* b : {btLimparTeclado, btGerarTeclado}) {
        b->setAutoDefault(false);
        acoes->addWidget(b);
    }
    acoes->addStretch();
    corpo->addLayout(acoes);

    connect(btAssinalar, &QPushButton::clicked, this, [this] { Assinalar(); });
    // Cancelling writes nothing and only hides the panel; FTeclaAtual keeps the key until another
    // one is clicked.
    connect(btCancelarTecla, &QPushButton::clicked, pnlConfigurarTecla, &QWidget::hide);
    connect(btLimparTeclado, &QPushButton::clicked, this, [this] { LimparTeclado(); });
    connect(btGerarTeclado, &QPushButton::clicked, this, [this] { GerarTeclado(); });
    // Must come last, because it fills the buttons and the lookup created above. If the read
    // fails, the window still opens, with FTeclas empty.
    Recarregar();
}

TfrmProdutoTecladoBalanca::~TfrmProdutoTecladoBalanca() = default;

// Key 1 is at index 0; a number outside the keyboard gives nullptr.
QPushButton* TfrmProdutoTecladoBalanca::Botao(int Tecla) const {
    return FBotoes.value(Tecla - 1, nullptr);
}

bool TfrmProdutoTecladoBalanca::Recarregar() {
    try {
        framework::TConsultaComConexao consulta = ConsultarProdutosBalanca(FDefinicao);
        // Rows are gathered in a local list and FProdutos is replaced only after the whole read,
        // so an exception halfway leaves the products, keys and lookup unchanged.
        QVector<TProdutoBalanca> produtos;
        while (!consulta->Eof()) {
            produtos.append({consulta->Fields(0).AsInteger(),
                             consulta->Fields(1).AsString().trimmed(),
                             consulta->Fields(2).AsInteger()});
            consulta->Next();
        }
        consulta->Close();
        FProdutos = produtos;
    } catch (const std::exception& e) {
        TMensagemControl::ShowErro(platform::db::ErrorText(e));
        return false;
    }
    MontarTeclado();
    // The lookup lists every scale product (code and description), showing the description.
    const int escolhido = ProdutoEscolhido();
    // The choice was read above because clear() drops it. The blocker keeps the box from
    // announcing index changes during the refill.
    const QSignalBlocker bloqueio(edtProduto);
    edtProduto->clear();
    // Entry 0 stands for no product: empty text and code 0. The Delete key and the fallback below
    // both rely on it being first.
    edtProduto->addItem(QString(), 0);
    for (const TProdutoBalanca& p : FProdutos)
        edtProduto->addItem(
            QStringLiteral("%1 - %2").arg(p.Codigo, 4, 10, QLatin1Char('0')).arg(p.Descricao),
            p.Codigo);
    // findData gives -1 when the earlier choice is no longer listed, which becomes 0, the empty
    // entry.
    edtProduto->setCurrentIndex(qMax(0, edtProduto->findData(escolhido)));
    return true;
}

void TfrmProdutoTecladoBalanca::MontarTeclado() {
    // Holds back repainting while all the buttons change; it must be turned on again at the end.
    setUpdatesEnabled(false);
    FTeclas.clear();
    for (int k = 1; k <= kTeclasBalanca; ++k) {
        TProduto t;
        t.Tecla = k;
        t.Item = k - 1;
        // A product whose key is 0 matches no button and appears only in the lookup. If two
        // products carry the same key, the first one read is shown.
        for (const TProdutoBalanca& p : FProdutos) {
            if (p.Tecla == k) {
                t.Codigo = p.Codigo;
                t.Descricao = p.Descricao;
                break;
            }
        }
        FTeclas.append(t);
        QPushButton* b = FBotoes[k - 1];
        const QString numero = QStringLiteral("%1").arg(k, 2, 10, QLatin1Char('0'));
        b->setText(numero + QLatin1Char('\n') + t.Descricao);
        b->setToolTip(
            t.Codigo > 0
                ? QStringLiteral("Tecla: %1\rProduto: %2 - %3")
                      .arg(numero)
                      .arg(t.Codigo, 4, 10, QLatin1Char('0'))
                      .arg(t.Descricao)
                : QStringLiteral("Tecla: %1\rNenhum produto assinalado a esta tecla").arg(numero));
    }
    setUpdatesEnabled(true);
}

int TfrmProdutoTecladoBalanca::ProdutoEscolhido() const {
    const int i = edtProduto->currentIndex();
    // Erasing the text does not move the current index, so blank text has to be tested separately
    // to count as no product.
    if (i < 0 || edtProduto->currentText().trimmed().isEmpty())
        return 0;
    return edtProduto->itemData(i).toInt();
}

void TfrmProdutoTecladoBalanca::ClicarTecla(int Tecla) {
    if (Tecla < 1 || Tecla > kTeclasBalanca)
        return;
    // Assinalar takes no argument and works on the key remembered here.
    FTeclaAtual = Tecla;
    pnlConfigurarTecla->show();
    edtProduto->setFocus();
}

void TfrmProdutoTecladoBalanca::Assinalar() {
    // Zero until a key has been clicked.
    if (FTeclaAtual < 1)
        return;
    const int produto = ProdutoEscolhido();
    // Writes only when the choice differs from the current binding: a free key with an empty
    // lookup compares 0 with 0 and just closes the panel. Choosing 0 for a bound key frees it.
    // value() gives an entry with code 0 when FTeclas is empty.
    if (produto != FTeclas.value(FTeclaAtual - 1).Codigo) {
        try {
            DefinirTeclaBalanca(FTeclaAtual, produto, FDefinicao);
        } catch (const std::exception& e) {
            // The key stays as it was; the panel stays open.
            TMensagemControl::ShowErro(platform::db::ErrorText(e));
            return;
        }
        // One binding can change two buttons: moving a product from key 3 to key 12 also empties
        // key 3, so everything is read again.
        Recarregar();
    }
    pnlConfigurarTecla->hide();
}

void TfrmProdutoTecladoBalanca::LimparTeclado() {
    // Any answer but mrYes leaves the keyboard untouched.
    if (TMensagemControl::ShowCaixa(kPerguntaLimpar, kTituloPergunta,
                                    framework::MB_PERGUNTA_NAO_PADRAO) != framework::mrYes)
        return;
    try {
        LimparTeclasBalanca(FDefinicao);
    } catch (const std::exception& e) {
        TMensagemControl::ShowErro(platform::db::ErrorText(e));
        return;
    }
    Recarregar();
}

void TfrmProdutoTecladoBalanca::GerarTeclado() {
    if (TMensagemControl::ShowCaixa(kPerguntaGerar, kTituloPergunta,
                                    framework::MB_PERGUNTA_NAO_PADRAO) != framework::mrYes)
        return;
    try {
        NumerarTeclasBalanca(FDefinicao);
    } catch (const std::exception& e) {
        TMensagemControl::ShowErro(platform::db::ErrorText(e));
        return;
    }
    Recarregar();
}

bool TfrmProdutoTecladoBalanca::eventFilter(QObject* Objeto, QEvent* Evento) {
    // Delete in the lookup clears it (Assinalar then frees the key).
    if ((Objeto == edtProduto || Objeto == edtProduto->lineEdit()) &&
        Evento->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(Evento)->key() == Qt::Key_Delete) {
        // Selects the empty entry. The database changes only when Assinalar is pressed.
        edtProduto->setCurrentIndex(0);
        // Consumes the key, so Delete clears the whole field instead of erasing a single
        // character.
        return true;
    }
    return framework::TfrmBasicaBranco::eventFilter(Objeto, Evento);
}

}  // namespace products
