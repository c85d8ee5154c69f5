/*
 * Spreads a maintenance list's commands over as many toolbar rows as the window's width needs. One
 * distributor per list, created on first use and owned by it, watches the window and the rows: a
 * resize or show lays out at once, while changes to actions are gathered into one later pass. Each
 * pass joins a block's actions in order, cuts them into groups at the separators, fills rows by
 * width and moves only the actions whose row changed. Rows no longer needed are hidden, not
 * deleted.
 */
#include "framework/forms/ui/barra_comandos_lista.h"

#include "framework/forms/ui/frm_basica_manutencao.h"

#include <QAction>
#include <QBoxLayout>
#include <QEvent>
#include <QHash>
#include <QLayout>
#include <QPointer>
#include <QSet>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <vector>

namespace framework {

namespace {

// Room kept free on each row, so that a row the arithmetic fills exactly is never one pixel
// short of the bar's own layout.
constexpr int kFolga = 8;

// The rows of a list's bar: each block (the base's bar; the list's second row) with the
// continuation rows its groups needed, in their order on the screen.
class TDistribuidorBarra : public QObject {
public:
    // Being a child of the list, the distributor can be found again by its object name and is
    // destroyed together with the window.
    explicit TDistribuidorBarra(TfrmBasicaManutencao& Lista) : QObject(&Lista), FLista(Lista) {
        setObjectName(QStringLiteral("DistribuidorBarraFerramenta"));
        FLista.installEventFilter(this);
        AcrescentarBloco(FLista.BarraFerramenta);
    }

    // Index 1 exists only after CriarSegundaLinha, which returns the row it made before, so there
    // are at most two blocks.
    QToolBar* SegundaLinha() const { return FBlocos.size() > 1 ? FBlocos[1].first() : nullptr; }
    QToolBar* CriarSegundaLinha() {
        if (QToolBar* existente = SegundaLinha())
            return existente;
        QToolBar* barra = NovaLinha(QStringLiteral("BarraComandosAba"), FBlocos.back().last());
        AcrescentarBloco(barra);
        return barra;
    }
    // Continuation rows hidden at the moment are included; rows already destroyed are skipped.
    QList<QToolBar*> Linhas() const {
        QList<QToolBar*> linhas;
        for (const QList<QPointer<QToolBar>>& bloco : FBlocos)
            for (QToolBar* b : bloco)
                if (b)
                    linhas << b;
        return linhas;
    }

    void Distribuir() {
        // A hidden list is left alone, since its Show event brings the layout later. The flag
        // stops a pass from starting inside another, because moving actions and showing rows raise
        // events of their own.
        if (FDistribuindo || !FLista.isVisible())
            return;
        FDistribuindo = true;
        for (QList<QPointer<QToolBar>>& bloco : FBlocos)
            DistribuirBloco(bloco);
        FDistribuindo = false;
    }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        switch (evento->type()) {
            case QEvent::Resize:
            case QEvent::Show:
                if (objeto == &FLista)
                    Distribuir();
                break;
            case QEvent::ActionAdded:
            case QEvent::ActionRemoved:
            case QEvent::ActionChanged:
                // Action events matter only on the rows, and those caused by the layout itself are
                // ignored. FAgendado lets a burst of changes, such as ten actions added together,
                // end in one layout when control returns to the event loop.
                if (objeto != &FLista && !FDistribuindo && !FAgendado) {
                    FAgendado = true;
                    QTimer::singleShot(0, this, [this] {
                        FAgendado = false;
                        Distribuir();
                    });
                }
                break;
            default:
                break;
        }
        return QObject::eventFilter(objeto, evento);
    }

private:
    void AcrescentarBloco(QToolBar* Primeira) {
        Primeira->installEventFilter(this);
        FBlocos.push_back({Primeira});
    }

    // A row in the bar's style, placed right under Depois.
    QToolBar* NovaLinha(const QString& Nome, QToolBar* Depois) {
        QToolBar* primeira = FLista.BarraFerramenta;
        auto* barra = new QToolBar(&FLista);
        barra->setObjectName(Nome);
        barra->setToolButtonStyle(primeira->toolButtonStyle());
        barra->setIconSize(primeira->iconSize());
        // A row made while the commands are disabled starts disabled too.
        barra->setEnabled(primeira->isEnabled());
        if (auto* raiz = qobject_cast<QBoxLayout*>(FLista.layout()))
            raiz->insertWidget(raiz->indexOf(Depois) + 1, barra);
        barra->installEventFilter(this);
        return barra;
    }

    // A separator hidden by this class still counts, so that each pass measures it as if shown and
    // can bring it back when it no longer opens a row.
    bool Conta(QAction* Acao) const {
        return Acao->isVisible() || FSeparadoresOcultos.contains(Acao);
    }

    // A result of 0 means that the action takes no place; a shown widget gives at least 1, because
    // the callers use w > 0 to count items.
    int Largura(QAction* Acao, const QHash<QAction*, QToolBar*>& Dono) const {
        if (!Conta(Acao))
            return 0;
        QToolBar* barra = Dono.value(Acao);
        QWidget* w = barra ? barra->widgetForAction(Acao) : nullptr;
        return w ? qMax(1, w->sizeHint().width()) : 0;
    }

    void DistribuirBloco(QList<QPointer<QToolBar>>& Bloco) {
        Bloco.removeAll(nullptr);
        if (Bloco.isEmpty())
            return;
        QToolBar* primeira = Bloco.first();
        QHash<QAction*, QToolBar*> dono;
        QList<QAction*> sequencia;
        // Reading the rows in order restores the full sequence whatever the earlier breaks were,
        // and dono remembers which bar holds the widget to measure.
        for (QToolBar* b : Bloco)
            for (QAction* a : b->actions()) {
                dono.insert(a, b);
                sequencia << a;
            }
        const QLayout* layout = primeira->layout();
        const QMargins m = layout ? layout->contentsMargins() : QMargins();
        const int espaco = layout ? qMax(0, layout->spacing()) : 0;
        // With a width of 800 and side margins of 2, 800 - 2 - 2 - 8 leaves 788.
        const int util = FLista.width() - m.left() - m.right() - kFolga;

        // The groups, each from its separator on.
        QList<QList<QAction*>> grupos;
        // A B | C D becomes [A B] and [| C D]: the separator travels with the group it opens.
        for (QAction* a : sequencia) {
            if (grupos.isEmpty() || a->isSeparator())
                grupos.append(QList<QAction*>());
            grupos.last() << a;
        }
        std::vector<QList<QAction*>> linhas(1);
        int usado = 0;
        int itens = 0;
        const auto novaLinha = [&] {
            linhas.emplace_back();
            usado = 0;
            itens = 0;
        };
        const auto acrescentar = [&](QAction* a) {
            // A separator that would open a row is left out of view.
            if (a->isSeparator() && itens == 0)
                return linhas.back().append(a);
            linhas.back().append(a);
            if (const int w = Largura(a, dono); w > 0) {
                usado += (itens > 0 ? espaco : 0) + w;
                ++itens;
            }
        };
        // With inicio the group is measured as the start of a row, without its separator.
        const auto larguraGrupo = [&](const QList<QAction*>& g, bool inicio) {
            int total = 0;
            int n = 0;
            for (QAction* a : g) {
                if (inicio && a->isSeparator())
                    continue;
                if (const int w = Largura(a, dono); w > 0) {
                    total += (n > 0 ? espaco : 0) + w;
                    ++n;
                }
            }
            return total;
        };
        for (const QList<QAction*>& g : grupos) {
            const int sozinho = larguraGrupo(g, true);
            // Take util 300, spacing 4 and 180 already used. A group of a separator of 6 and
            // commands of 50 and 60 needs 6 + 4 + 50 + 4 + 60 = 124, so junto is 308 and does not
            // fit; sozinho is 114, so the group moves whole to a new row.
            const int junto = itens == 0 ? sozinho : usado + espaco + larguraGrupo(g, false);
            if (junto <= util) {
                for (QAction* a : g)
                    acrescentar(a);
            } else if (sozinho <= util) {
                novaLinha();
                for (QAction* a : g)
                    acrescentar(a);
            } else {
                // A group wider than a row breaks between its commands.
                for (QAction* a : g) {
                    const int w = Largura(a, dono);
                    // The test on itens lets a command wider than the row stay on a row still
                    // empty. With util 200, spacing 4 and three commands of 90, the second ends at
                    // 184 and the third would reach 278, so it opens a new row.
                    if (itens > 0 && w > 0 && usado + espaco + w > util)
                        novaLinha();
                    acrescentar(a);
                }
            }
        }
        while (linhas.size() > 1 && linhas.back().isEmpty())
            linhas.pop_back();

        // Rows are added here and never removed, so those hidden by a wider layout serve again
        // when the window narrows.
        while (Bloco.size() < qsizetype(linhas.size()))
            Bloco.append(NovaLinha(QStringLiteral("BarraFerramentaContinuacao"), Bloco.last()));

        // Out of the rows that no longer hold them first (a widget of the bar is released
        // before another row asks for it), the button's pop-up mode kept.
        QHash<QAction*, QToolButton::ToolButtonPopupMode> modos;
        for (qsizetype r = 0; r < Bloco.size(); ++r) {
            const QList<QAction*> alvo =
                r < qsizetype(linhas.size()) ? linhas[size_t(r)] : QList<QAction*>();
            for (QAction* a : Bloco[r]->actions()) {
                if (alvo.contains(a))
                    continue;
                // The mode belongs to the button, not to the action, and the next bar makes its
                // own button, so it is saved before the action leaves.
                if (auto* botao = qobject_cast<QToolButton*>(Bloco[r]->widgetForAction(a)))
                    modos.insert(a, botao->popupMode());
                Bloco[r]->removeAction(a);
            }
        }
        for (qsizetype r = 0; r < qsizetype(linhas.size()); ++r) {
            QToolBar* barra = Bloco[r];
            const QList<QAction*>& alvo = linhas[size_t(r)];
            for (qsizetype i = 0; i < alvo.size(); ++i) {
                QAction* a = alvo[i];
                if (barra->actions().contains(a))
                    continue;
                // The action goes before the nearest later one already in the bar: for a target A
                // B C with A and C present, B is inserted before C. A null antes appends it.
                QAction* antes = nullptr;
                for (qsizetype j = i + 1; j < alvo.size() && !antes; ++j)
                    if (barra->actions().contains(alvo[j]))
                        antes = alvo[j];
                barra->insertAction(antes, a);
                if (auto* botao = qobject_cast<QToolButton*>(barra->widgetForAction(a));
                    botao && modos.contains(a))
                    botao->setPopupMode(modos.value(a));
            }
        }
        // The separators that open a row are hidden; the others are shown again.
        for (qsizetype r = 0; r < qsizetype(linhas.size()); ++r)
            for (qsizetype i = 0; i < linhas[size_t(r)].size(); ++i) {
                QAction* a = linhas[size_t(r)][i];
                if (!a->isSeparator())
                    continue;
                if (i == 0 && r > 0) {
                    // A separator already hidden by other code is not recorded, so the branch
                    // below does not show it against that code's wish.
                    if (a->isVisible()) {
                        FSeparadoresOcultos.insert(a);
                        a->setVisible(false);
                    }
                } else if (FSeparadoresOcultos.remove(a)) {
                    a->setVisible(true);
                }
            }
        // Starting at 1 leaves the visibility of the block's first row as it was set elsewhere.
        for (qsizetype r = 1; r < Bloco.size(); ++r)
            if (Bloco[r]->objectName() == QLatin1String("BarraFerramentaContinuacao"))
                Bloco[r]->setVisible(r < qsizetype(linhas.size()));
    }

    TfrmBasicaManutencao& FLista;
    // One list of rows per block; a QPointer turns null when its row is destroyed, and
    // DistribuirBloco then drops it.
    QList<QList<QPointer<QToolBar>>> FBlocos;
    QSet<QAction*> FSeparadoresOcultos;
    bool FDistribuindo = false;
    bool FAgendado = false;
};

// The class has no Q_OBJECT, so the search rests on the object name; looking at direct children
// only keeps out the distributor of a list nested in this one.
TDistribuidorBarra& Distribuidor(TfrmBasicaManutencao& Lista) {
    auto* d = Lista.findChild<TDistribuidorBarra*>(QStringLiteral("DistribuidorBarraFerramenta"),
                                                   Qt::FindDirectChildrenOnly);
    return d ? *d : *new TDistribuidorBarra(Lista);
}

const TDistribuidorBarra* DistribuidorExistente(const TfrmBasicaManutencao& Lista) {
    return Lista.findChild<TDistribuidorBarra*>(QStringLiteral("DistribuidorBarraFerramenta"),
                                                Qt::FindDirectChildrenOnly);
}

}  // namespace

// The first call also installs the event filters, after which resizes are handled without further
// calls.
void DistribuirBarraFerramenta(TfrmBasicaManutencao& Lista) {
    Distribuidor(Lista).Distribuir();
}

QToolBar* SegundaBarraFerramenta(TfrmBasicaManutencao& Lista) {
    return Distribuidor(Lista).CriarSegundaLinha();
}

QToolBar* SegundaBarraFerramentaExistente(const TfrmBasicaManutencao& Lista) {
    const TDistribuidorBarra* d = DistribuidorExistente(Lista);
    return d ? d->SegundaLinha() : nullptr;
}

QList<QToolBar*> LinhasBarraFerramenta(const TfrmBasicaManutencao& Lista) {
    const TDistribuidorBarra* d = DistribuidorExistente(Lista);
    // Without a distributor nothing has been split, so the base's bar is the single row.
    return d ? d->Linhas() : QList<QToolBar*>{Lista.BarraFerramenta};
}

// The actions come in row order, including the separators hidden at the start of a row.
QList<QAction*> AcoesBarraFerramenta(const TfrmBasicaManutencao& Lista) {
    QList<QAction*> acoes;
    for (QToolBar* b : LinhasBarraFerramenta(Lista))
        acoes << b->actions();
    return acoes;
}

// Hidden continuation rows are set too, so they match the others when they reappear.
void HabilitarBarraFerramenta(TfrmBasicaManutencao& Lista, bool Habilitada) {
    for (QToolBar* b : LinhasBarraFerramenta(Lista))
        b->setEnabled(Habilitada);
}

}  // namespace framework
