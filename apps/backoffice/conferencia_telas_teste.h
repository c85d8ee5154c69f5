#pragma once
// What is wrong with a window on a screen: parts off the visible area, buttons out of view,
// sideways scrolling, cut tabs, texts and fields (test support of the program's window tests).

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QAction>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRect>
#include <QScrollArea>
#include <QScrollBar>
#include <QStringList>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <QWidget>
#include <functional>

namespace backoffice::teste {

inline QString Nome(const QWidget* w) {
    const QString classe = QString::fromLatin1(w->metaObject()->className());
    return w->objectName().isEmpty() ? classe : classe + QLatin1Char('#') + w->objectName();
}

// A part of another control (an item view's cell editor, a spin box's or combo box's
// inner editor, a tab bar's scroll arrows, a text box's buttons): checked with its control.
inline bool ParteDeControle(const QWidget* w, const QWidget* janela) {
    for (const QWidget* p = w->parentWidget(); p && p != janela; p = p->parentWidget()) {
        if (qobject_cast<const QAbstractItemView*>(p) || qobject_cast<const QTabBar*>(p) ||
            qobject_cast<const QAbstractSpinBox*>(p) || qobject_cast<const QComboBox*>(p) ||
            qobject_cast<const QLineEdit*>(p)) {
            return true;
        }
    }
    return false;
}

// The widget lies inside a scrolled body (a scroll area's viewport), where it may be out of
// view by design.
inline bool DentroDeAreaRolavel(const QWidget* w, const QWidget* janela) {
    for (const QWidget* p = w->parentWidget(); p && p != janela; p = p->parentWidget()) {
        if (const auto* area = qobject_cast<const QAbstractScrollArea*>(p->parentWidget())) {
            if (area->viewport() == p) {
                return true;
            }
        }
    }
    return false;
}

inline QString SemAtalho(QString texto) {
    texto.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    texto.remove(QLatin1Char('&'));
    texto.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return texto;
}

// What is wrong with one window: parts off the visible area, buttons out of view, cut texts.
inline QStringList Conferir(QWidget* janela, const QRect& visivel) {
    QStringList falhas;
    const auto retangulo = [](const QWidget* w) {
        return QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
    };
    const QRect rj = retangulo(janela);
    if (!visivel.contains(rj)) {
        falhas << QStringLiteral("a janela (%1x%2 em %3,%4) sai da area visivel (%5x%6 em %7,%8)")
                      .arg(rj.width())
                      .arg(rj.height())
                      .arg(rj.x())
                      .arg(rj.y())
                      .arg(visivel.width())
                      .arg(visivel.height())
                      .arg(visivel.x())
                      .arg(visivel.y());
    }
    const QRect area = visivel.intersected(rj);
    // A bar narrower than its commands hides the last ones behind its extension button, where
    // a user may never look: every command of a bar in view is a button in view on the bar.
    for (QToolBar* barra : janela->findChildren<QToolBar*>()) {
        if (!barra->isVisible() || DentroDeAreaRolavel(barra, janela)) {
            continue;
        }
        for (QAction* a : barra->actions()) {
            if (a->isSeparator() || !a->isVisible()) {
                continue;
            }
            const QWidget* b = barra->widgetForAction(a);
            if (!b || !b->isVisible()) {
                falhas << QStringLiteral("comando na extensao da barra: %1 \"%2\"")
                              .arg(Nome(barra), SemAtalho(a->text()));
            } else if (!area.contains(retangulo(b))) {
                falhas << QStringLiteral("comando fora de vista: %1 \"%2\"")
                              .arg(Nome(barra), SemAtalho(a->text()));
            }
        }
    }
    for (QWidget* w : janela->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(janela) || w->width() <= 0 || ParteDeControle(w, janela)) {
            continue;
        }
        // The window's own state of a hidden parent page does not count.
        if (!w->isVisible()) {
            continue;
        }
        if (auto* r = qobject_cast<QScrollArea*>(w)) {
            // The body scrolls down when it must, never sideways on a screen with room.
            if (r->horizontalScrollBar()->isVisible()) {
                falhas << QStringLiteral("rolagem horizontal: %1 (%2 de %3 px)")
                              .arg(Nome(r))
                              .arg(r->viewport()->width())
                              .arg(r->widget() ? r->widget()->width() : 0);
            }
            continue;
        }
        if (auto* t = qobject_cast<QTabBar*>(w)) {
            int largura = 0;
            for (int i = 0; i < t->count(); ++i) {
                largura += t->isTabVisible(i) ? t->tabRect(i).width() : 0;
            }
            if (t->count() > 1 && largura > t->width()) {
                falhas << QStringLiteral("abas cortadas: %1 (%2 de %3 px)")
                              .arg(Nome(t))
                              .arg(t->width())
                              .arg(largura);
            }
            continue;
        }
        if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            if (!DentroDeAreaRolavel(b, janela) && !area.contains(retangulo(b))) {
                falhas << QStringLiteral("botao fora de vista: %1 \"%2\"").arg(Nome(b), b->text());
                continue;
            }
            const QString texto = SemAtalho(b->text());
            if (texto.isEmpty()) {
                continue;
            }
            int precisa = b->fontMetrics().horizontalAdvance(texto);
            if (qobject_cast<QCheckBox*>(b) || qobject_cast<QRadioButton*>(b)) {
                precisa = b->sizeHint().width() - 2;
            } else if (!b->icon().isNull()) {
                precisa += b->iconSize().width();
            }
            if (b->width() < precisa) {
                falhas << QStringLiteral("texto cortado: %1 \"%2\" (%3 de %4 px)")
                              .arg(Nome(b), texto)
                              .arg(b->width())
                              .arg(precisa);
            }
        } else if (auto* l = qobject_cast<QLabel*>(w)) {
            if (l->wordWrap() || l->text().isEmpty() || l->textFormat() == Qt::RichText ||
                Qt::mightBeRichText(l->text())) {
                continue;
            }
            const QString texto = SemAtalho(l->text());
            int precisa = 0;
            for (const QString& linha : texto.split(QLatin1Char('\n'))) {
                precisa = qMax(precisa, l->fontMetrics().horizontalAdvance(linha));
            }
            const QMargins m = l->contentsMargins();
            const int largura =
                l->width() - m.left() - m.right() - 2 * l->margin() - (l->frameWidth() * 2);
            if (largura < precisa) {
                falhas << QStringLiteral("texto cortado: %1 \"%2\" (%3 de %4 px)")
                              .arg(Nome(l), texto)
                              .arg(largura)
                              .arg(precisa);
            }
        }
        // An editor squeezed below its own height cuts whatever it holds.
        if ((qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) ||
             qobject_cast<QAbstractSpinBox*>(w)) &&
            w->height() < w->minimumSizeHint().height()) {
            falhas << QStringLiteral("campo achatado: %1 (%2 de %3 px de altura)")
                          .arg(Nome(w))
                          .arg(w->height())
                          .arg(w->minimumSizeHint().height());
        }
        if (qobject_cast<QAbstractButton*>(w) || qobject_cast<QLabel*>(w)) {
            continue;
        }
        if (auto* e = qobject_cast<QLineEdit*>(w)) {
            if (qobject_cast<QAbstractSpinBox*>(e->parentWidget()) ||
                qobject_cast<QComboBox*>(e->parentWidget()) || e->text().isEmpty() ||
                e->echoMode() != QLineEdit::Normal) {
                continue;
            }
            // A filled field shows its whole text (a default value, a date, a code).
            const int precisa = e->fontMetrics().horizontalAdvance(e->text()) + 6;
            if (e->width() < precisa && e->text().size() <= 40) {
                falhas << QStringLiteral("campo cortado: %1 \"%2\" (%3 de %4 px)")
                              .arg(Nome(e), e->text())
                              .arg(e->width())
                              .arg(precisa);
            }
        } else if (auto* s = qobject_cast<QAbstractSpinBox*>(w)) {
            if (s->width() < s->minimumSizeHint().width()) {
                falhas << QStringLiteral("campo cortado: %1 \"%2\" (%3 de %4 px)")
                              .arg(Nome(s), s->text())
                              .arg(s->width())
                              .arg(s->minimumSizeHint().width());
            }
        } else if (auto* c = qobject_cast<QComboBox*>(w)) {
            if (c->isEditable() || c->currentText().isEmpty()) {
                continue;
            }
            const int precisa = c->fontMetrics().horizontalAdvance(c->currentText()) + 24;
            if (c->width() < precisa) {
                falhas << QStringLiteral("campo cortado: %1 \"%2\" (%3 de %4 px)")
                              .arg(Nome(c), c->currentText())
                              .arg(c->width())
                              .arg(precisa);
            }
        }
    }
    return falhas;
}

// The field a label names: its buddy, or the field beside it in its form, grid or row.
inline QWidget* CampoDoRotulo(QLabel* l) {
    if (l->buddy()) {
        return l->buddy();
    }
    QWidget* pai = l->parentWidget();
    QLayout* layout = pai ? pai->layout() : nullptr;
    // The label's own layout: the parent's, or one nested in it.
    std::function<QLayout*(QLayout*)> dono = [&](QLayout* lay) -> QLayout* {
        if (!lay) {
            return nullptr;
        }
        if (lay->indexOf(l) >= 0) {
            return lay;
        }
        for (int i = 0; i < lay->count(); ++i) {
            if (QLayout* filho = lay->itemAt(i)->layout()) {
                if (QLayout* achado = dono(filho)) {
                    return achado;
                }
            }
        }
        return nullptr;
    };
    layout = dono(layout);
    if (auto* f = qobject_cast<QFormLayout*>(layout)) {
        for (int linha = 0; linha < f->rowCount(); ++linha) {
            QLayoutItem* rotulo = f->itemAt(linha, QFormLayout::LabelRole);
            QLayoutItem* campo = f->itemAt(linha, QFormLayout::FieldRole);
            if (rotulo && rotulo->widget() == l && campo) {
                return campo->widget();
            }
        }
    } else if (auto* g = qobject_cast<QGridLayout*>(layout)) {
        int linha = 0, coluna = 0, l1 = 0, c1 = 0;
        g->getItemPosition(g->indexOf(l), &linha, &coluna, &l1, &c1);
        // Beside it, or below it (a caption above its field).
        for (const auto& [dl, dc] : {std::pair{0, c1}, std::pair{l1, 0}}) {
            if (QLayoutItem* item = g->itemAtPosition(linha + dl, coluna + dc)) {
                if (item->widget()) {
                    return item->widget();
                }
            }
        }
    } else if (layout) {
        const int i = layout->indexOf(l);
        if (QLayoutItem* item = layout->itemAt(i + 1)) {
            return item->widget();
        }
    }
    return nullptr;
}

// The required fields ("... *") of a window whose list has nothing to choose from. A list the
// user types into (a look-up of products or clients, empty until some are registered) is left
// out: only fixed lists, which a new database must fill, count.
inline QStringList ListasObrigatoriasVazias(QWidget* janela) {
    QStringList falhas;
    for (QLabel* l : janela->findChildren<QLabel*>()) {
        if (!l->isVisible() || !SemAtalho(l->text()).trimmed().endsWith(QLatin1Char('*'))) {
            continue;
        }
        auto* lista = qobject_cast<QComboBox*>(CampoDoRotulo(l));
        if (lista && lista->isVisible() && lista->isEnabled() && !lista->isEditable() &&
            lista->count() == 0) {
            falhas << QStringLiteral("lista obrigatoria vazia: \"%1\" (%2)")
                          .arg(SemAtalho(l->text()).trimmed(), Nome(lista));
        }
    }
    return falhas;
}

// Shows in turn every other page the user can reach in the window's visible tab widgets,
// calling `conferir` with "-<tab widget>-<page>" for each, and puts each widget back on its
// page.
inline void PercorrerPaginas(QWidget* janela, const std::function<void(const QString&)>& conferir) {
    for (QTabWidget* t : janela->findChildren<QTabWidget*>()) {
        if (!t->isVisible() || t->tabBar()->isHidden()) {
            continue;
        }
        const int atual = t->currentIndex();
        for (int i = 0; i < t->count(); ++i) {
            if (i != atual && t->isTabEnabled(i) && t->isTabVisible(i)) {
                t->setCurrentIndex(i);
                conferir(QStringLiteral("-%1-%2").arg(t->objectName()).arg(i + 1));
            }
        }
        t->setCurrentIndex(atual);
    }
}

}  // namespace backoffice::teste
