#include "platform/ui/teclas_formulario.h"

#include "platform/fxutil/texto.h"
#include "platform/ui/dica_campo.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabBar>
#include <QTextEdit>
#include <QWidget>

namespace platform::ui {

TFiltroTeclasFormulario::TFiltroTeclasFormulario(QWidget* formulario)
    : QObject(formulario), formulario_(formulario) {
    // Keys go to the focused control first; an application filter sees them before it does.
    qApp->installEventFilter(this);
}

TFiltroTeclasFormulario::~TFiltroTeclasFormulario() {
    if (qApp) {
        qApp->removeEventFilter(this);
    }
}

bool TFiltroTeclasFormulario::PertenceAoFormulario(QObject* objeto) const {
    auto* w = qobject_cast<QWidget*>(objeto);
    return w && formulario_ && (w == formulario_ || formulario_->isAncestorOf(w));
}

bool TFiltroTeclasFormulario::eventFilter(QObject* objeto, QEvent* evento) {
    if (reenviando_ || evento->type() != QEvent::KeyPress || !PertenceAoFormulario(objeto)) {
        return false;
    }
    auto* tecla = static_cast<QKeyEvent*>(evento);
    auto* controle = static_cast<QWidget*>(objeto);
    if (previsualizar_ && previsualizar_(*tecla)) {
        return true;
    }
    const bool enter = tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter;
    if (enter) {
        if (tecla->modifiers() & Qt::ControlModifier ||
            controle->property(kPropriedadeEnterProprio).toBool()) {
            return false;
        }
        if (auto* botao = qobject_cast<QAbstractButton*>(controle)) {
            if (botao->isEnabled()) {
                botao->click();
            }
            return true;
        }
        // An open drop-down list takes Enter for its choice.
        if (auto* combo = qobject_cast<QComboBox*>(controle);
            combo && combo->view() && combo->view()->isVisible()) {
            return false;
        }
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        reenviando_ = true;
        QApplication::sendEvent(controle, &tab);
        reenviando_ = false;
        return true;
    }
    const QString texto = tecla->text();
    if (texto.size() != 1 || !texto.front().isPrint()) {
        return false;
    }
    QChar c = texto.front();
    if (recusar_ && recusar_(c)) {
        AvisarRecusa(controle, QStringLiteral("O caractere %1 não é aceito.").arg(c));
        return true;
    }
    if (auto* combo = qobject_cast<QComboBox*>(controle);
        combo && !combo->isEditable() &&
        !(tecla->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) &&
        !(c == QLatin1Char(' ') && (busca_.isEmpty() || comboBusca_ != combo))) {
        ProcurarNaLista(combo, c);
        return true;
    }
    if (!conversaoAtiva_ || !converter_ || controle->property(kPropriedadeSemConversao).toBool()) {
        return false;
    }
    const QChar convertido = converter_(c);
    if (convertido == c) {
        return false;
    }
    if (convertido.isNull()) {
        return true;
    }
    QKeyEvent novo(QEvent::KeyPress, tecla->key(), tecla->modifiers(), QString(convertido),
                   tecla->isAutoRepeat(), tecla->count());
    reenviando_ = true;
    QApplication::sendEvent(controle, &novo);
    reenviando_ = false;
    return true;
}

namespace {

QString Comparavel(const QString& texto) {
    return platform::fxutil::RemoverAcentos(texto).toCaseFolded();
}

}  // namespace

void TFiltroTeclasFormulario::ProcurarNaLista(QComboBox* combo, QChar c) {
    // Letters typed in quick succession add up to one search, as in any list; a pause starts
    // a new one.
    if (comboBusca_ != combo || !ultimaTecla_.isValid() ||
        ultimaTecla_.elapsed() > QApplication::keyboardInputInterval())
        busca_.clear();
    comboBusca_ = combo;
    ultimaTecla_.restart();
    busca_ += c;
    const int total = combo->count();
    const int atual = combo->currentIndex();
    if (total == 0)
        return;
    const auto procurar = [&](const QString& prefixo, int desde) {
        const QString p = Comparavel(prefixo);
        for (int k = 0; k < total; ++k) {
            const int i = (qMax(desde, 0) + k) % total;
            if (Comparavel(combo->itemText(i)).startsWith(p))
                return i;
        }
        return -1;
    };
    // One letter, or the same letter again and again, goes on to the next item that starts
    // with it; more letters narrow the search from the item shown.
    const bool mesmaLetra = busca_.count(busca_.front()) == busca_.size();
    const int achado =
        mesmaLetra ? procurar(QString(busca_.front()), atual + 1) : procurar(busca_, atual);
    if (achado >= 0 && achado != atual) {
        combo->setCurrentIndex(achado);
        emit combo->activated(achado);
    }
}

bool EditorSomenteLeitura(const QWidget* controle) {
    if (auto* e = qobject_cast<const QLineEdit*>(controle)) {
        return e->isReadOnly();
    }
    if (auto* e = qobject_cast<const QPlainTextEdit*>(controle)) {
        return e->isReadOnly();
    }
    if (auto* e = qobject_cast<const QTextEdit*>(controle)) {
        return e->isReadOnly();
    }
    if (auto* e = qobject_cast<const QAbstractSpinBox*>(controle)) {
        return e->isReadOnly();
    }
    return false;
}

namespace {

// A control that takes text or a choice: not a push or tool button, not a bare container
// such as a scroll area or a tab bar.
bool Campo(QWidget* w) {
    if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) {
        return true;
    }
    return !qobject_cast<QAbstractButton*>(w) && !qobject_cast<QTabBar*>(w) &&
           (!qobject_cast<QScrollArea*>(w));
}

}  // namespace

bool FocarPrimeiroEditavel(QWidget* container) {
    if (!container) {
        return false;
    }
    auto focavel = [container](QWidget* w) {
        return w != container && container->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) &&
               w->isEnabled() && w->isVisibleTo(container->window()) && !EditorSomenteLeitura(w) &&
               !w->focusProxy();
    };
    // The focus chain holds every focusable widget of the window in tab order. A field that
    // takes text or a choice comes first; the buttons of a dialog (often created before its
    // fields) only when the window has no such field.
    for (bool campos : {true, false}) {
        QWidget* w = container->nextInFocusChain();
        QWidget* const inicio = w;
        while (w) {
            if (focavel(w) && (!campos || Campo(w))) {
                w->setFocus(Qt::TabFocusReason);
                return true;
            }
            w = w->nextInFocusChain();
            if (w == inicio || w == container) {
                break;
            }
        }
    }
    return false;
}

}  // namespace platform::ui
