/*
 * Validates CPF and CNPJ numbers by recomputing their two check digits with one shared modulo 11
 * routine. Both validators go through emptiness, length, characters, repetition and finally the
 * digits, and return at the first failure, so later steps can index the text without further
 * checks. They do not strip punctuation; SomenteAlfanumericos does that for formatted input.
 */
#include "dfe/dfe/core/validador_documento.h"

namespace dfe {

namespace {

// Weights fall from firstWeight to 2, then restart at lastWeightReset. A character counts as its
// code minus that of '0', so 'A' is worth 17. For the CPF base 111444777 with weights 10 to 2 the
// sum is 162, the remainder 8 and the digit 3.
int DigitoModulo11(const QString& base, int firstWeight, int lastWeightReset) {
    int sum = 0;
    int weight = firstWeight;
    for (const QChar c : base) {
        sum += (c.unicode() - '0') * weight;
        --weight;
        if (weight < 2)
            weight = lastWeightReset;
    }
    const int r = sum % 11;
    // Remainders 0 and 1 would give 11 and 10, which are not single digits, so both become 0.
    return r < 2 ? 0 : 11 - r;
}

// True for an empty text too; the callers have already checked the length.
bool TodosIguais(const QString& s) {
    for (const QChar c : s) {
        if (c != s[0])
            return false;
    }
    return true;
}

}  // namespace

QString SomenteAlfanumericos(const QString& text) {
    QString out;
    for (const QChar c : text) {
        // The ranges are ASCII only, so accented letters are dropped rather than converted.
        if ((c >= QLatin1Char('0') && c <= QLatin1Char('9')) ||
            (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
            (c >= QLatin1Char('a') && c <= QLatin1Char('z')))
            out += c.toUpper();
    }
    return out;
}

QString ValidarCNPJ(const QString& cnpj) {
    if (cnpj.isEmpty())
        return QStringLiteral("CNPJ não informado");
    if (cnpj.size() != 14)
        return QStringLiteral("CNPJ deve ter 14 caracteres");
    for (int i = 0; i < 14; ++i) {
        const QChar c = cnpj[i];
        const bool digit = c >= QLatin1Char('0') && c <= QLatin1Char('9');
        const bool letter = c >= QLatin1Char('A') && c <= QLatin1Char('Z');
        // Letters are accepted in the first twelve positions only; the two check digits must be
        // numeric, and lower case is refused.
        if (!(digit || (letter && i < 12)))
            return QStringLiteral("CNPJ inválido");
    }
    // Needed because the arithmetic alone accepts some repeated numbers: fourteen zeros sum to 0
    // and give check digits 0 and 0.
    if (TodosIguais(cnpj))
        return QStringLiteral("CNPJ inválido");
    const int d1 = DigitoModulo11(cnpj.left(12), 5, 9);
    // The second digit covers the computed first one, not the typed one. Thirteen characters need
    // a start weight of 6 for the last to weigh 2.
    const int d2 = DigitoModulo11(cnpj.left(12) + QChar('0' + d1), 6, 9);
    if (cnpj[12].unicode() - '0' != d1 || cnpj[13].unicode() - '0' != d2)
        return QStringLiteral("CNPJ inválido");
    return QString();
}

QString ValidarCPF(const QString& cpf) {
    if (cpf.isEmpty())
        return QStringLiteral("CPF não informado");
    if (cpf.size() != 11)
        return QStringLiteral("CPF deve ter 11 dígitos");
    for (const QChar c : cpf) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return QStringLiteral("CPF inválido");
    }
    if (TodosIguais(cpf))
        return QStringLiteral("CPF inválido");
    const int d1 = DigitoModulo11(cpf.left(9), 10, 10);
    // Ten characters from weight 11 end exactly at 2, so the restart weight never enters a CPF's
    // sum.
    const int d2 = DigitoModulo11(cpf.left(9) + QChar('0' + d1), 11, 11);
    if (cpf[9].unicode() - '0' != d1 || cpf[10].unicode() - '0' != d2)
        return QStringLiteral("CPF inválido");
    return QString();
}

}  // namespace dfe
