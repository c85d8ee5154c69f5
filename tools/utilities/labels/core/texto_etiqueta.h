#pragma once

#include <QChar>
#include <QString>

namespace tools::labels {

// The text routines of labelprint's data module.

// With a character: the text without every occurrence of it; with none (QChar()): only the
// digits 0 to 9 of the text, in order.
QString FiltrarCaracteres(const QString& texto, QChar caractere = QChar());
// The text cut to its first `largura` characters, or followed by `preenchimento` up to it.
QString CompletarTexto(const QString& texto, QChar preenchimento, int largura);
// The digits of the text in "(0xx**) ****.****": ten digits fill it, fewer leave spaces in
// the last places, digits beyond the tenth are not shown.
QString FormatarTelefone(const QString& texto);
// A product code as the label list shows it: "000.000" (1234 gives "001.234").
QString TextoCodigoEtiqueta(qint64 codigo);

}  // namespace tools::labels
