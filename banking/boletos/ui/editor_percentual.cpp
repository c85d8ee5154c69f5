/*
 * A line edit for percentages that keeps its value apart from the text on screen. When editing
 * ends the text is parsed: a readable one replaces the value, an unreadable one gives way to the
 * last value, and either way the text is written again from the value.
 */
#include "banking/boletos/ui/editor_percentual.h"

#include "platform/base/currency.h"
#include "platform/base/format_settings.h"
#include "platform/report/display_format.h"

namespace banking {

using platform::base::Currency;

TEditorPercentual::TEditorPercentual(QWidget* parent) : QLineEdit(parent) {
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    connect(this, &QLineEdit::editingFinished, this, [this] { Concluir(); });
}

QString TEditorPercentual::Formatar(const QVariant& valor) {
    if (valor.isNull() || !valor.isValid()) {
        return {};
    }
    // A number that is not a Currency goes through double and is rounded to one.
    const Currency c = valor.metaType() == QMetaType::fromType<Currency>()
                           ? valor.value<Currency>()
                           : Currency::FromDoubleBankers(valor.toDouble());
    return platform::report::FormatFloat(QStringLiteral(",0.00 %;(,0.00) %"), c,
                                         platform::base::TFormatSettings::Brazilian());
}

bool TEditorPercentual::Ler(const QString& texto, QVariant& valor) {
    QString t = texto;
    t.remove(QLatin1Char('%'));
    t = t.trimmed();
    if (t.isEmpty()) {
        valor = QVariant();
        return true;
    }
    bool negativo = false;
    if (t.startsWith(QLatin1Char('(')) && t.endsWith(QLatin1Char(')'))) {
        negativo = true;
        // "(1,50) %" has lost its percent sign by now; the inner "1,50" is read as raw 15000 and
        // negated to -15000.
        t = t.mid(1, t.size() - 2).trimmed();
    }
    const std::optional<Currency> lido = Currency::Parse(t);
    if (!lido) {
        return false;
    }
    valor = QVariant::fromValue(negativo ? Currency::FromRaw(-lido->Raw()) : *lido);
    return true;
}

// Emits no signal, so filling a form from its row does not count as a user's edit.
void TEditorPercentual::DefinirValor(const QVariant& valor) {
    FValor = valor.isValid() && !valor.isNull() ? valor : QVariant();
    setText(Formatar(FValor));
}

void TEditorPercentual::Concluir() {
    QVariant lido;
    if (!Ler(text(), lido)) {
        // Not a number: the last value stands.
        setText(Formatar(FValor));
        return;
    }
    // Going to or from empty is a change; amounts are compared only when both sides hold one.
    const bool mudou = lido.isNull() != FValor.isNull() ||
                       (!lido.isNull() && lido.value<Currency>() != FValor.value<Currency>());
    FValor = lido;
    setText(Formatar(FValor));
    if (mudou) {
        emit ValorEditado(FValor);
    }
}

}  // namespace banking
