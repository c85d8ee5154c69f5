/*
 * Fills a scrolling area with one button per row that TBDAtalhos returns and hands clicks on as
 * product numbers. Atualizar drives it: it empties the layout, reads the rows, dresses each button
 * through AplicarConfiguracoesBotao and collects the colour texts that could not be read for one
 * message at the end. SetBD must come before Atualizar, which throws without it. AtalhoJaExiste
 * looks at the product number kept in each button's Tag property, not at the database, so its
 * answer is as old as the last rebuild.
 */
#include "tools/utilities/shortcuts/ui/fra_barra_atalhos.h"

#include "framework/messages/core/mensagem_control.h"
#include "platform/base/erro.h"
#include "platform/ui/cores.h"
#include "tools/utilities/shortcuts/core/cor_texto.h"
#include "tools/utilities/shortcuts/core/legenda_atalho.h"
#include "tools/utilities/shortcuts/store/bd_atalhos.h"
#include "tools/utilities/shortcuts/ui/botao_atalho.h"
#include "tools/utilities/shortcuts/ui/fluxo_layout.h"

#include <QApplication>
#include <QPixmap>
#include <QScrollArea>
#include <QVBoxLayout>

namespace tools::shortcuts {

namespace {

constexpr int kLarguraBotao = 128;
constexpr int kAlturaBotao = 55;

// A colour text as a colour; an invalid QColor keeps the control's own (clDefault, clNone,
// or no colour chosen). False when the text is neither a name nor a number.
bool Cor(const QString& texto, QColor& cor) {
    if (texto.trimmed().isEmpty()) {
        cor = QColor();
        return true;
    }
    const std::optional<std::uint32_t> valor = CorDeTexto(texto);
    if (!valor) {
        cor = QColor();
        return false;
    }
    cor =
        *valor == kCorPadrao || *valor == kCorNenhuma ? QColor() : platform::ui::CorWindows(*valor);
    return true;
}

}  // namespace

TframeBarraAtalhosProdutos::TframeBarraAtalhosProdutos(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frameBarraAtalhosProdutos"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* rolagem = new QScrollArea(this);
    rolagem->setWidgetResizable(true);
    rolagem->setFrameShape(QFrame::NoFrame);
    // The content takes the width of the view, so buttons that do not fit go to a new row and
    // scrolling is only vertical.
    rolagem->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    flwBotoesAtalho = new QWidget(rolagem);
    flwBotoesAtalho->setObjectName(QStringLiteral("flwBotoesAtalho"));
    FFluxo = new TFluxoLayout(flwBotoesAtalho);
    FFluxo->setContentsMargins(1, 1, 1, 1);
    FFluxo->setSpacing(2);  // the buttons' margins of one pixel each
    rolagem->setWidget(flwBotoesAtalho);
    layout->addWidget(rolagem);
}

QList<QAbstractButton*> TframeBarraAtalhosProdutos::Botoes() const {
    QList<QAbstractButton*> botoes;
    for (int i = 0; i < FFluxo->count(); ++i) {
        if (auto* b = qobject_cast<QAbstractButton*>(FFluxo->itemAt(i)->widget())) {
            botoes.append(b);
        }
    }
    return botoes;
}

void TframeBarraAtalhosProdutos::Limpar() {
    for (int i = FFluxo->count() - 1; i >= 0; --i) {
        QLayoutItem* item = FFluxo->takeAt(i);
        // Later: the bar is rebuilt from within a button's own click.
        if (QWidget* botao = item->widget()) {
            // Deletion waits for the event loop, so the old button is hidden now; otherwise it
            // could still show beside the new ones.
            botao->hide();
            botao->deleteLater();
        }
        // takeAt hands the item over to the caller; deleting it leaves its widget alone.
        delete item;
    }
    FCountBotoes = 0;
}

void TframeBarraAtalhosProdutos::Atualizar() {
    // Cleared first, so that a bar without a connection is already empty when the error is thrown.
    Limpar();
    if (FBD == nullptr) {
        throw platform::base::EErro(
            QStringLiteral("Nenhum conexão ao banco de dados foi informada!"));
    }
    QStringList falhas;
    for (const TBotaoAtalho& linha : FBD->BotoesBarra()) {
        auto* botao = new TBotaoAtalhoProduto(flwBotoesAtalho);
        botao->setProperty("Tag", linha.IdProduto);
        botao->setFixedSize(kLarguraBotao, kAlturaBotao);
        botao->setFocusPolicy(Qt::NoFocus);
        const QStringList ruins = AplicarConfiguracoesBotao(
            botao, QString::number(linha.IdProduto), linha.DescricaoProduto, linha.BotaoCor,
            linha.FonteNome, linha.FonteTamanho, linha.FonteCor, linha.Img, linha.DescricaoBotao);
        for (const QString& cor : ruins) {
            // The colour text is filled in last, so a marker such as %2 inside it is not taken for
            // one of the message's own.
            falhas << QStringLiteral(
                          "O atalho %1 (mercadoria %2) tem a cor \"%3\", que não é "
                          "um nome nem um número de cor.")
                          .arg(linha.IdFavorito)
                          .arg(linha.IdProduto)
                          .arg(cor);
        }
        // Copied for the click handler, because linha is gone once the loop moves on.
        const int produto = linha.IdProduto;
        connect(botao, &QPushButton::clicked, this, [this, produto] {
            if (FOnClickButton) {
                FOnClickButton(produto);
            }
        });
        FFluxo->addWidget(botao);
        // A child created under a parent that is already visible starts hidden.
        botao->show();
        ++FCountBotoes;
    }
    if (!falhas.isEmpty()) {
        framework::TMensagemControl::ShowErro(falhas.join(QLatin1Char('\n')));
    }
}

bool TframeBarraAtalhosProdutos::AtalhoJaExiste(int IdProduto) const {
    for (QAbstractButton* b : Botoes()) {
        if (b->property("Tag").toInt() == IdProduto) {
            return true;
        }
    }
    return false;
}

QStringList TframeBarraAtalhosProdutos::AplicarConfiguracoesBotao(
    QAbstractButton* ABotao, const QString& AProdutoCodigo, const QString& AProdutoDescricao,
    const QString& ACor, const QString& AFontName, int AFontSize, const QString& AFontColor,
    const QByteArray& AImagem, const QString& ADescricaoPersonalizada) {
    QStringList ruins;
    // Starts from the application's palette and not from the button's own, so dressing a button
    // again does not keep the colours of the previous call.
    QPalette paleta = QApplication::palette(ABotao);
    QColor cor;
    if (!Cor(ACor, cor)) {
        ruins << ACor;
    }
    if (cor.isValid()) {
        paleta.setColor(QPalette::Button, cor);
    }
    // Cor sets its result on every path, so the background colour left in the variable cannot
    // become the text colour.
    if (!Cor(AFontColor, cor)) {
        ruins << AFontColor;
    }
    if (cor.isValid()) {
        paleta.setColor(QPalette::ButtonText, cor);
    }
    ABotao->setPalette(paleta);
    // A font that is not installed falls back to the nearest one.
    QFont fonte(AFontName);
    // setPointSize accepts only sizes above 0; for others the font keeps its default size.
    if (AFontSize > 0) {
        fonte.setPointSize(AFontSize);
    }
    ABotao->setFont(fonte);
    if (auto* botao = qobject_cast<QPushButton*>(ABotao)) {
        botao->setFlat(true);
    }
    ABotao->setText(LegendaAtalho(ADescricaoPersonalizada, AProdutoCodigo, AProdutoDescricao));
    QPixmap glifo;
    // Bytes that do not load as a picture count as none, and the icon of an earlier call is then
    // removed.
    if (!AImagem.isEmpty() && glifo.loadFromData(AImagem)) {
        ABotao->setIcon(QIcon(glifo));
        // The limit is 120 x 49 and applies to each side alone: 16 x 16 stays as it is, 200 x 30
        // becomes 120 x 30.
        ABotao->setIconSize(glifo.size().boundedTo(QSize(kLarguraBotao - 8, kAlturaBotao - 6)));
    } else {
        ABotao->setIcon(QIcon());
    }
    return ruins;
}

}  // namespace tools::shortcuts
