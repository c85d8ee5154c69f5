#pragma once

#include <QChar>
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <functional>

class QComboBox;
class QKeyEvent;
class QWidget;

namespace platform::ui {

// The keyboard behaviour of a form, applied to every key that reaches a widget of the form
// (the form itself or any control inside it), before the control sees it:
// - Enter or Return without Ctrl moves the focus to the next control, as Tab does; on a push
//   button it clicks the button instead; a control carrying kPropriedadeEnterProprio (a search
//   box, whose Enter runs the search) gets it as it is;
// - a typed character goes through the converter (upper case, for instance) unless the
//   control carries the property kPropriedadeSemConversao;
// - a typed character that the refusal accepts is discarded;
// - letters typed on a list (a combo box that takes no text) choose the item that starts with
//   them, without regard to accents or case ("SAO PAULO" finds "São Paulo").
// The form's own preview of a key runs before all of that and may consume it.
class TFiltroTeclasFormulario : public QObject {
    Q_OBJECT
public:
    // A control with this dynamic property set to true keeps the characters as typed
    // (password fields).
    static constexpr const char* kPropriedadeSemConversao = "teclasSemConversao";
    // A control with this dynamic property set to true receives Enter itself.
    static constexpr const char* kPropriedadeEnterProprio = "teclasEnterProprio";

    using TConverter = std::function<QChar(QChar)>;
    using TRecusar = std::function<bool(QChar)>;
    using TPrevisualizar = std::function<bool(QKeyEvent&)>;

    // Watches the keys of the form; the filter belongs to the form.
    explicit TFiltroTeclasFormulario(QWidget* formulario);
    ~TFiltroTeclasFormulario() override;

    void DefinirConversao(TConverter converter) { converter_ = std::move(converter); }
    void DefinirRecusa(TRecusar recusar) { recusar_ = std::move(recusar); }
    // True from the preview consumes the key.
    void DefinirPrevisualizacao(TPrevisualizar previsualizar) {
        previsualizar_ = std::move(previsualizar);
    }
    void DefinirConversaoAtiva(bool ativa) { conversaoAtiva_ = ativa; }
    bool ConversaoAtiva() const { return conversaoAtiva_; }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    bool PertenceAoFormulario(QObject* objeto) const;
    void ProcurarNaLista(QComboBox* combo, QChar c);

    QPointer<QWidget> formulario_;
    TConverter converter_;
    TRecusar recusar_;
    TPrevisualizar previsualizar_;
    bool conversaoAtiva_ = true;
    bool reenviando_ = false;
    QString busca_;
    QPointer<QComboBox> comboBusca_;
    QElapsedTimer ultimaTecla_;
};

// Puts the focus on the first control of the container, in tab order, that takes the focus
// from the keyboard, is visible and enabled, and is not a read-only editor; a field (editor,
// list, check box) is preferred to a push button. True when one was found.
bool FocarPrimeiroEditavel(QWidget* container);

// Whether a control is a read-only text editor (line, plain or rich text, spin box).
bool EditorSomenteLeitura(const QWidget* controle);

}  // namespace platform::ui
