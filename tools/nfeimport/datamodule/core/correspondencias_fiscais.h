#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

// The tax-rate helpers and display masks the wizard uses while it reads a note.
namespace tools::nfeimport {

// The interstate ICMS rate: 4 % for imported goods and goods of more than 40 % imported content
// (origins "1", "2", "3" and "8", Resolução do Senado 13/2012); 7 % from the South and
// Southeast (but Espírito Santo) to the North, Northeast, Centre-West and Espírito Santo; else
// 12 %. States compare without letter case.
int AliquotaInterestadual(const QString& origem, const QString& ufOrigem, const QString& ufDestino);

// The position of the first member equal to the text, ignoring ASCII letter case; -1 when none.
int IndiceTexto(const QString& texto, const QStringList& lista);

// Masked CPF (11 digits) or CNPJ (14); any other length unchanged.
QString FormatarCpfCnpj(const QString& digitos);
// NCM masked by its length (2, 4, 6, 7 or 8 digits); any other: eight positions, no dots.
QString FormatarNCM(const QString& digitos);
// dd.ddd.dd.
QString FormatarCEST(const QString& digitos);

// Its text; empty for null.
QString VariantParaTexto(const QVariant& valor);
// Its integer; 0 for null or a text that is not an integer.
int VariantParaInteiro(const QVariant& valor);

}  // namespace tools::nfeimport
