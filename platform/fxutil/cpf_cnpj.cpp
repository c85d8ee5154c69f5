/*
 * Validates CPF and CNPJ numbers by extracting their characters, checking the length and
 * recomputing the two trailing check digits with a shared modulo 11 routine. Each validator tests
 * for empty, then size, then content, so the error text names the first failure. The boolean forms
 * only ask whether that text is empty.
 */
#include "platform/fxutil/cpf_cnpj.h"

#include "platform/fxutil/texto.h"

namespace platform::fxutil {

namespace {

// Needed because repeated digits can satisfy the arithmetic: nine 1s sum to 54, remainder 10,
// digit 1, and the second digit is 1 as well. An empty string counts as all equal, but the
// validators return before that.
bool TodosIguais(const QString& s) {
    for (QChar c : s) {
        if (c != s[0]) {
            return false;
        }
    }
    return true;
}

// Modulo 11 over the characters with weights cycling 2..maximo from the right; remainders 0
// and 1 give 0.
int DigitoModulo11(const QString& base, int maximo) {
    int soma = 0;
    int peso = 2;
    for (qsizetype i = base.size() - 1; i >= 0; --i) {
        // A letter takes part with its code minus 48, so "A" is worth 17.
        soma += (base[i].unicode() - '0') * peso;
        peso = peso == maximo ? 2 : peso + 1;
    }
    int resto = soma % 11;
    return resto < 2 ? 0 : 11 - resto;
}

bool CaractereCNPJ(QChar c) {
    return (c >= QChar('0') && c <= QChar('9')) || (c >= QChar('A') && c <= QChar('Z'));
}

// True when the typed text holds only digits, the mask's separators and blanks (and, where
// letters are allowed, A-Z): a stray character makes the document invalid instead of being
// dropped by the extraction.
bool SomenteCaracteresDoDocumento(const QString& texto, bool letras) {
    for (QChar c : texto) {
        const char16_t u = c.unicode();
        const bool digito = u >= '0' && u <= '9';
        const bool letra = letras && u >= 'A' && u <= 'Z';
        const bool separador = u == '.' || u == '-' || u == '/' || u == ' ' || u == '\t';
        if (!digito && !letra && !separador) {
            return false;
        }
    }
    return true;
}

}  // namespace

QString CalcularDigitosCPF(const QString& base9) {
    if (base9.size() != 9 || !ApenasDigitos(base9)) {
        return {};
    }
    QString s = base9;
    // The first digit is appended before the second is computed, because the second covers it too.
    // For 529982247 the sums are 295 (remainder 9, digit 2) and 347 (remainder 6, digit 5), giving
    // "25".
    s.append(QChar('0' + DigitoModulo11(s, 11)));
    s.append(QChar('0' + DigitoModulo11(s, 11)));
    return s.right(2);
}

QString CalcularDigitosCNPJ(const QString& base12) {
    if (base12.size() != 12) {
        return {};
    }
    for (QChar c : base12) {
        if (!CaractereCNPJ(c)) {
            return {};
        }
    }
    QString s = base12;
    s.append(QChar('0' + DigitoModulo11(s, 9)));
    s.append(QChar('0' + DigitoModulo11(s, 9)));
    return s.right(2);
}

QString ValidarCPF(const QString& cpf) {
    QString d = DigitosDocumento(cpf);
    if (d.isEmpty()) {
        return QStringLiteral("CPF não informado");
    }
    if (d.size() != 11) {
        return QStringLiteral("CPF deve ter 11 dígitos");
    }
    // The stray-character test reads the typed text, not the extracted one, from which such
    // characters are already gone. ApenasDigitos then refuses letters that the extraction keeps.
    if (!SomenteCaracteresDoDocumento(cpf, false) || !ApenasDigitos(d) || TodosIguais(d) ||
        CalcularDigitosCPF(d.left(9)) != d.right(2)) {
        return QStringLiteral("CPF inválido");
    }
    return {};
}

QString ValidarCNPJ(const QString& cnpj) {
    // The letters of the alphanumeric CNPJ count in upper case, however they were typed.
    const QString texto = cnpj.toUpper();
    QString d = DigitosDocumento(texto);
    if (d.isEmpty()) {
        return QStringLiteral("CNPJ não informado");
    }
    if (d.size() != 14) {
        return QStringLiteral("CNPJ deve ter 14 caracteres");
    }
    if (!SomenteCaracteresDoDocumento(texto, true) || !ApenasDigitos(d.right(2)) ||
        TodosIguais(d) || CalcularDigitosCNPJ(d.left(12)) != d.right(2)) {
        return QStringLiteral("CNPJ inválido");
    }
    return {};
}

QString ValidarCPFouCNPJ(const QString& documento) {
    // Upper-casing first makes lower-case letters count towards the size. An empty text falls on
    // the CPF side and gets the CPF message.
    return DigitosDocumento(documento.toUpper()).size() <= 11 ? ValidarCPF(documento)
                                                              : ValidarCNPJ(documento);
}

bool CPFValido(const QString& cpf) {
    return ValidarCPF(cpf).isEmpty();
}

bool CNPJValido(const QString& cnpj) {
    return ValidarCNPJ(cnpj).isEmpty();
}

bool CPFouCNPJValido(const QString& documento) {
    return ValidarCPFouCNPJ(documento).isEmpty();
}

}  // namespace platform::fxutil
