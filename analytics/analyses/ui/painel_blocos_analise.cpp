/*
 * Shows a panel's blocks in a scroll area whose eight frames are built once and reused from run to
 * run. Preparar empties the frames and titles those the run needs; MostrarBloco then fills one
 * frame as its block finishes and keeps the result for later reading. Frame, view and result at
 * the same index belong to the same block. AjustarPainel places the frames in one or two columns
 * from the viewport width, after a preparation and after a resize.
 */
#include "analytics/analyses/ui/painel_blocos_analise.h"

#include <QScrollBar>
#include <QVBoxLayout>

#include "analytics/analyses/core/painel_analise.h"

namespace analytics {

TPainelBlocosAnalise::TPainelBlocosAnalise(QWidget* parent)
    : QScrollArea(parent), FGrade(new QWidget), FLayout(new QGridLayout(FGrade)) {
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    FLayout->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < kBlocos; ++i) {
        TBlocoPainelTela& b = FTela.at(static_cast<size_t>(i));
        b.Painel = new QFrame(FGrade);
        b.Painel->setFrameShape(QFrame::StyledPanel);
        b.Painel->setObjectName(QStringLiteral("Bloco%1").arg(i));
        auto* v = new QVBoxLayout(b.Painel);
        b.Titulo = new QLabel(QStringLiteral("Visão %1").arg(i + 1), b.Painel);
        QFont negrito = b.Titulo->font();
        negrito.setBold(true);
        b.Titulo->setFont(negrito);
        b.Contexto = new QLabel(QStringLiteral("Referência e estado"), b.Painel);
        b.Contexto->setWordWrap(true);
        b.Tabela = new TGradeResultadoAnalise(b.Painel);
        b.Ampliar = new QPushButton(QStringLiteral("Ampliar visão"), b.Painel);
        b.Ampliar->setEnabled(false);
        v->addWidget(b.Titulo);
        v->addWidget(b.Contexto);
        v->addWidget(b.Tabela, 1);
        v->addWidget(b.Ampliar, 0, Qt::AlignLeft);
        // The button's index is captured by value, and AoAmpliar is looked up at the click, so it
        // may be assigned after construction. While it is empty, a click does nothing.
        connect(b.Ampliar, &QPushButton::clicked, this, [this, i] {
            if (AoAmpliar) {
                AoAmpliar(i);
            }
        });
        b.Painel->hide();
        // A first two-column placement, for example block 5 at row 2, column 1; AjustarPainel
        // places the frames again.
        FLayout->addWidget(b.Painel, i / 2, i % 2);
    }
    setWidget(FGrade);
}

// Falls back to 96, the density at which the layout scale is 1.
int TPainelBlocosAnalise::Dpi() const {
    return logicalDpiX() > 0 ? logicalDpiX() : 96;
}

void TPainelBlocosAnalise::Preparar(const TDefinicaoAnalise& Painel,
                                    const QVector<TVisaoAnalise>& Blocos) {
    FPainel = Painel;
    // Blocks past the eighth are dropped, so an index below FBlocos.size() is also valid in FTela.
    FBlocos = Blocos.mid(0, kBlocos);
    FExibidos = 0;
    // One empty result per block, so Resultado(a) can be read before block a has finished.
    FResultados = QVector<TResultadoAnalise>(FBlocos.size());
    for (int i = 0; i < kBlocos; ++i) {
        const TBlocoPainelTela& b = FTela.at(static_cast<size_t>(i));
        const bool existe = i < FBlocos.size();
        b.Painel->setVisible(existe);
        PreencherTabelaAnalise(*b.Tabela, TResultadoAnalise(), Dpi());
        b.Ampliar->setEnabled(false);
        if (existe) {
            b.Titulo->setText(FBlocos.at(i).Nome);
            b.Contexto->setText(QStringLiteral("Aguardando consulta..."));
            b.Contexto->setToolTip(b.Contexto->text());
        }
    }
    AjustarPainel();
}

// An error empties the table and the kept result, and a result with columns replaces both. With
// neither, table and result stay as they were and only the context line changes.
void TPainelBlocosAnalise::MostrarBloco(int a, const QString& Erro,
                                        const TResultadoAnalise& Resultado) {
    if (a < 0 || a >= FBlocos.size()) {
        return;
    }
    const TBlocoPainelTela& b = FTela.at(static_cast<size_t>(a));
    if (!Erro.isEmpty()) {
        FResultados[a] = TResultadoAnalise();
        PreencherTabelaAnalise(*b.Tabela, FResultados.at(a), Dpi());
    } else if (!Resultado.Colunas.isEmpty()) {
        FResultados[a] = Resultado;
        PreencherTabelaAnalise(*b.Tabela, Resultado, Dpi());
    }
    const QString texto = ContextoBlocoPainelAnalise(
        Erro, Resultado, NotaFiltrosGlobaisAnalise(FPainel, FBlocos.at(a).Definicao.Conjunto));
    b.Contexto->setText(texto);
    b.Contexto->setToolTip(texto);
    // The highest index shown plus one, not a tally: showing block 0 again after block 2 leaves it
    // at 3.
    FExibidos = std::max(FExibidos, a + 1);
}

void TPainelBlocosAnalise::AjustarPainel() {
    // The size changes below can bring a new resizeEvent, which calls this method again; the flag
    // stops that nested call.
    if (FAjustando) {
        return;
    }
    FAjustando = true;
    int visiveis = 0;
    for (const TBlocoPainelTela& b : FTela) {
        // isHidden() looks at the frame's own mark. isVisible() would be false for all frames
        // until the window itself is shown, and the count would be 0.
        if (!b.Painel->isHidden()) {
            ++visiveis;
        }
    }
    const TArranjoPainelAnalise arranjo =
        AjustarPainelAnalise(viewport()->width(), visiveis, Dpi() / 96.0);
    FColunas = arranjo.Colunas;
    FGrade->setUpdatesEnabled(false);
    for (int i = 0; i < kBlocos; ++i) {
        QFrame* p = FTela.at(static_cast<size_t>(i)).Painel;
        FLayout->removeWidget(p);
        FLayout->addWidget(p, i / arranjo.Colunas, i % arranjo.Colunas);
    }
    // With one column the second gets stretch 0, so the empty column takes no share of the width.
    FLayout->setColumnStretch(0, 1);
    FLayout->setColumnStretch(1, arranjo.Colunas == 2 ? 1 : 0);
    for (int r = 0; r < kBlocos; ++r) {
        // Rows left over from a taller arrangement go back to 0; otherwise they would keep their
        // old minimum height.
        const int altura = r < arranjo.Linhas ? arranjo.AlturaLinha : 0;
        FLayout->setRowMinimumHeight(r, altura);
    }
    for (const TBlocoPainelTela& b : FTela) {
        b.Painel->setFixedHeight(arranjo.AlturaLinha);
    }
    FGrade->setFixedHeight(arranjo.Altura);
    FGrade->setUpdatesEnabled(true);
    FAjustando = false;
}

int TPainelBlocosAnalise::Posicao() const {
    return verticalScrollBar()->value();
}

void TPainelBlocosAnalise::RestaurarPosicao(int Posicao) {
    // The scroll bar limits the value to its current range, so restore only after the grid has its
    // final height.
    verticalScrollBar()->setValue(Posicao);
}

void TPainelBlocosAnalise::resizeEvent(QResizeEvent* event) {
    // The base class goes first, so that the viewport width read by AjustarPainel is the new one.
    QScrollArea::resizeEvent(event);
    AjustarPainel();
}

}  // namespace analytics
