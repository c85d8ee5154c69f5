#pragma once

#include <QString>

class QLineEdit;
class QWidget;

namespace framework {

// The edit masks of the registration windows, stored without their literals.
inline const QString kMascaraCPF = QStringLiteral("999.999.999-99;_");
// The CNPJ's first twelve places take letters too (the alphanumeric CNPJ, in capitals).
inline const QString kMascaraCNPJ = QStringLiteral(">NN.NNN.NNN/NNNN-99;_");
inline const QString kMascaraCEP = QStringLiteral("99.999-999;_");
// "(0xx" + area code + ") " + 4 digits + "." + 4 digits.
inline const QString kMascaraFone = QStringLiteral("(\\0\\x\\x99) 9999.9999;_");

// A line editor with the mask.
QLineEdit* CriarCampoMascarado(const QString& mascara, QWidget* parent);
// What was typed into the mask's free positions, without its literals and blanks.
QString TextoSemLiterais(const QLineEdit* campo);
// Shows a stored value (without literals) in the mask.
void DefinirTextoSemLiterais(QLineEdit* campo, const QString& valor);

}  // namespace framework
