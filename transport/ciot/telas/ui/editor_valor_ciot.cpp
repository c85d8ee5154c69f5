/*
 * A spin box whose text and value are converted by its own rules and not by the widget's locale:
 * the value is formatted with the given pattern, and typed text is normalised before parsing.
 * Validation and parsing share that normalisation, so they agree on what is a number.
 */
#include "transport/ciot/telas/ui/editor_valor_ciot.h"

#include "platform/base/format_settings.h"
#include "platform/report/display_format.h"

namespace transport {

namespace {

// The typed text as a number: "." groups thousands, "," separates the decimals.
QString TextoNumerico(const QString& texto) {
    // "1.234,5" becomes "1234,5" and then "1234.5". Points must go first, or the new decimal point
    // would be removed too.
    QString t = texto.trimmed();
    t.remove(QLatin1Char('.'));
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    return t;
}

}  // namespace

TEditorValorCIOT::TEditorValorCIOT(const QString& formato, QWidget* parent)
    : QDoubleSpinBox(parent), FFormato(formato) {
    setDecimals(4);
    setRange(0, 99999999999.0);
    setButtonSymbols(QAbstractSpinBox::NoButtons);
    setAlignment(Qt::AlignRight);
    setGroupSeparatorShown(false);
}

QString TEditorValorCIOT::textFromValue(double valor) const {
    return platform::report::FormatFloat(FFormato, valor,
                                         platform::base::TFormatSettings::Brazilian());
}

double TEditorValorCIOT::valueFromText(const QString& texto) const {
    // Text that is not a number, the empty text included, gives 0.
    return TextoNumerico(texto).toDouble();
}

QValidator::State TEditorValorCIOT::validate(QString& texto, int&) const {
    for (const QChar c : texto) {
        if (!c.isDigit() && c != QLatin1Char(',') && c != QLatin1Char('.') && c != QLatin1Char(' '))
            return QValidator::Invalid;
    }
    // Empty text is acceptable, so the field can be cleared; "1,2,3" turns into "1.2.3", which is
    // no number yet and stays intermediate.
    const QString t = TextoNumerico(texto);
    bool ok = false;
    t.toDouble(&ok);
    return ok || t.isEmpty() ? QValidator::Acceptable : QValidator::Intermediate;
}

}  // namespace transport
