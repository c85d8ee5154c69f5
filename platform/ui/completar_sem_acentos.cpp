#include "platform/ui/completar_sem_acentos.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QElapsedTimer>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSortFilterProxyModel>
#include <QTimer>

#include "platform/fxutil/chave_sem_acentos.h"

namespace platform::ui {

namespace {

// Whether the entry's text answers the folded key of the search.
bool Atende(const QString& item, const QString& chave, TBuscaNome busca) {
    const QString dobrado = platform::fxutil::ChaveSemAcentos(item);
    return busca == TBuscaNome::Contem ? dobrado.contains(chave) : dobrado.startsWith(chave);
}

// The printable text of a key press without Ctrl or Alt (empty for anything else).
QString TextoDigitado(QEvent* evento) {
    if (evento->type() != QEvent::KeyPress) {
        return {};
    }
    auto* tecla = static_cast<QKeyEvent*>(evento);
    const QString digitado = tecla->text();
    if (digitado.isEmpty() || !digitado.at(0).isPrint() ||
        (tecla->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        return {};
    }
    return digitado;
}

// Takes each printable key of the list's editor: the editor handles it first, then a text
// typed at its end is completed from the list.
class TCompletadorSemAcentos : public QObject {
public:
    TCompletadorSemAcentos(QComboBox& lista, QLineEdit& editor)
        : QObject(&lista), FLista(lista), FEditor(editor) {}

    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (objeto != &FEditor || TextoDigitado(evento).isEmpty()) {
            return false;
        }
        FEditor.event(evento);
        Completar();
        return true;
    }

private:
    void Completar() {
        const QString texto = FEditor.text();
        if (texto.isEmpty() || FEditor.cursorPosition() != texto.size() ||
            FEditor.hasSelectedText()) {
            return;
        }
        const QString chave = platform::fxutil::ChaveSemAcentos(texto);
        for (int i = 0; i < FLista.count(); ++i) {
            const QString item = FLista.itemText(i);
            if (item.size() >= texto.size() && Atende(item, chave, TBuscaNome::Inicio)) {
                FEditor.setText(item);
                // The rest of the entry selected, the cursor after what was typed.
                FEditor.setSelection(static_cast<int>(item.size()),
                                     static_cast<int>(texto.size() - item.size()));
                return;
            }
        }
    }

    QComboBox& FLista;
    QLineEdit& FEditor;
};

// Takes the printable keys of a list that cannot be edited: the keys typed within the
// application's keyboard interval make one search text.
class TBuscaSemAcentos : public QObject {
public:
    TBuscaSemAcentos(QComboBox& lista, TBuscaNome busca)
        : QObject(&lista), FLista(lista), FBuscaNome(busca) {}

    bool eventFilter(QObject* objeto, QEvent* evento) override {
        const QString digitado = TextoDigitado(evento);
        if (objeto != &FLista || digitado.isEmpty() || FLista.isEditable()) {
            return false;
        }
        if (!FRelogio.isValid() || FRelogio.elapsed() > QApplication::keyboardInputInterval()) {
            FBusca.clear();
        }
        FRelogio.start();
        FBusca += platform::fxutil::ChaveSemAcentos(digitado);
        for (int i = 0; i < FLista.count(); ++i) {
            if (!FLista.itemText(i).isEmpty() && Atende(FLista.itemText(i), FBusca, FBuscaNome)) {
                if (i != FLista.currentIndex()) {
                    FLista.setCurrentIndex(i);
                    emit FLista.activated(i);
                }
                break;
            }
        }
        return true;
    }

private:
    QComboBox& FLista;
    const TBuscaNome FBuscaNome;
    QString FBusca;
    QElapsedTimer FRelogio;
};

// The entries of the list that contain the text typed, in the list's order.
class TEntradasQueContem : public QSortFilterProxyModel {
public:
    explicit TEntradasQueContem(QComboBox& lista)
        : QSortFilterProxyModel(&lista), FColuna(lista.modelColumn()) {
        setSourceModel(lista.model());
    }

    void Filtrar(const QString& texto) {
        FChave = platform::fxutil::ChaveSemAcentos(texto);
        invalidateFilter();
    }

protected:
    bool filterAcceptsRow(int linha, const QModelIndex& pai) const override {
        const QString item = sourceModel()->index(linha, FColuna, pai).data().toString();
        return !item.isEmpty() && Atende(item, FChave, TBuscaNome::Contem);
    }

private:
    const int FColuna;
    QString FChave;
};

// The entry chosen in the list under the editor becomes the list's own, reported once as the
// user's choice: the Enter that chose it also reaches the list, which reports an entry whose
// text is the one typed itself, while a click does not; so the report waits for the event to
// end, and a row the list reported within the same event is not reported again.
class TEscolhaQueContem : public QObject {
public:
    TEscolhaQueContem(QComboBox& lista, QCompleter& completador, TEntradasQueContem& entradas)
        : QObject(&lista), FLista(lista), FCompletador(completador), FEntradas(entradas) {
        connect(&lista, &QComboBox::activated, this, [this](int linha) {
            FReportada = linha;
            QTimer::singleShot(0, this, [this] { FReportada = -1; });
        });
    }

    void Escolher(const QModelIndex& indice) {
        const auto* mostradas =
            qobject_cast<const QAbstractProxyModel*>(FCompletador.completionModel());
        const QModelIndex linha =
            FEntradas.mapToSource(mostradas ? mostradas->mapToSource(indice) : indice);
        if (!linha.isValid())
            return;
        const int escolhida = linha.row();
        FLista.setCurrentIndex(escolhida);
        if (FReportada == escolhida)
            return;
        QTimer::singleShot(0, this, [this, escolhida] {
            if (FReportada != escolhida && FLista.currentIndex() == escolhida)
                emit FLista.activated(escolhida);
        });
    }

private:
    QComboBox& FLista;
    QCompleter& FCompletador;
    TEntradasQueContem& FEntradas;
    int FReportada = -1;  // the row the list reported in the event being handled
};

// The list under the editor of the entries containing the text typed: the completer shows
// every row of the filter, which each edit narrows, with none highlighted until the user moves
// to one.
void MostrarEntradasQueContem(QComboBox& lista, QLineEdit& editor) {
    lista.setCompleter(nullptr);
    auto* entradas = new TEntradasQueContem(lista);
    auto* completador = new QCompleter(entradas, &lista);
    completador->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
    completador->setCompletionColumn(lista.modelColumn());
    completador->setMaxVisibleItems(lista.maxVisibleItems());
    completador->setWidget(&lista);
    QObject::connect(&editor, &QLineEdit::textEdited, completador,
                     [entradas, completador](const QString& texto) {
                         entradas->Filtrar(texto);
                         if (texto.isEmpty() || entradas->rowCount() == 0) {
                             completador->popup()->hide();
                             return;
                         }
                         completador->complete();
                         completador->popup()->setCurrentIndex(QModelIndex());
                     });
    auto* escolha = new TEscolhaQueContem(lista, *completador, *entradas);
    QObject::connect(completador, qOverload<const QModelIndex&>(&QCompleter::activated), escolha,
                     &TEscolhaQueContem::Escolher);
}

}  // namespace

void CompletarSemAcentos(QComboBox& lista, TBuscaNome busca) {
    QLineEdit* editor = lista.lineEdit();
    if (!editor) {
        lista.installEventFilter(new TBuscaSemAcentos(lista, busca));
        return;
    }
    if (busca == TBuscaNome::Contem) {
        MostrarEntradasQueContem(lista, *editor);
        return;
    }
    lista.setCompleter(nullptr);
    editor->installEventFilter(new TCompletadorSemAcentos(lista, *editor));
}

}  // namespace platform::ui
