/*
 * Finds the state a postal code belongs to and checks it against a given state. The code is
 * reduced to eight digits, its first five are looked up in a fixed range table, and the validation
 * turns a mismatch into a message, where empty text means accepted.
 */
#include "platform/fxutil/cep_uf.h"

#include <array>

#include "platform/fxutil/ibge_uf.h"
#include "platform/fxutil/texto.h"

namespace platform::fxutil {

namespace {

// Both ends are inclusive. A state whose codes are interrupted by another's has two rows, as AM,
// DF and GO do; the ranges do not overlap, so their order does not affect the result.
struct Faixa {
    const char* uf;
    int inicio;  // first five digits, inclusive
    int fim;
};

// Postal-code ranges by state, as the Correios publish them (faixas de CEP por UF).
constexpr std::array<Faixa, 30> kFaixas = {{
    {"SP", 1000, 19999},  {"RJ", 20000, 28999}, {"ES", 29000, 29999}, {"MG", 30000, 39999},
    {"BA", 40000, 48999}, {"SE", 49000, 49999}, {"PE", 50000, 56999}, {"AL", 57000, 57999},
    {"PB", 58000, 58999}, {"RN", 59000, 59999}, {"CE", 60000, 63999}, {"PI", 64000, 64999},
    {"MA", 65000, 65999}, {"PA", 66000, 68899}, {"AP", 68900, 68999}, {"AM", 69000, 69299},
    {"RR", 69300, 69399}, {"AM", 69400, 69899}, {"AC", 69900, 69999}, {"DF", 70000, 72799},
    {"GO", 72800, 72999}, {"DF", 73000, 73699}, {"GO", 73700, 76799}, {"RO", 76800, 76999},
    {"TO", 77000, 77999}, {"MT", 78000, 78899}, {"MS", 79000, 79999}, {"PR", 80000, 87999},
    {"SC", 88000, 89999}, {"RS", 90000, 99999},
}};

// Returns the eight digits, or an empty string for anything else: "01000-000" becomes "01000000".
QString Digitos(const QString& cep) {
    QString t = cep.trimmed();
    t.remove(QChar('-'));
    t.remove(QChar('.'));
    return t.size() == 8 && ApenasDigitos(t) ? t : QString();
}

}  // namespace

QString UFDoCEP(const QString& cep) {
    QString d = Digitos(cep);
    if (d.isEmpty()) {
        return {};
    }
    // The leading zero disappears here, so "01000" is compared as 1000, the start of SP.
    int prefixo = d.left(5).toInt();
    for (const auto& f : kFaixas) {
        if (prefixo >= f.inicio && prefixo <= f.fim) {
            return QLatin1String(f.uf);
        }
    }
    return {};
}

QString ValidarCEPUF(const QString& cep, const QString& uf) {
    QString sigla = uf.trimmed();
    // Accepted before the other checks, so with "EX" even an empty postal code passes.
    if (sigla == QLatin1String("EX")) {
        return {};
    }
    if (!UFValida(sigla)) {
        return QStringLiteral("UF inválida: \"%1\".").arg(sigla);
    }
    // Checked before the lookup, because UFDoCEP also returns empty for a malformed code and the
    // two cases need different messages.
    if (Digitos(cep).isEmpty()) {
        return QStringLiteral("CEP deve ter 8 dígitos.");
    }
    if (UFDoCEP(cep) != sigla) {
        return QStringLiteral("CEP não pertence à UF %1.").arg(sigla);
    }
    return {};
}

bool CEPPertenceUF(const QString& cep, const QString& uf) {
    return ValidarCEPUF(cep, uf).isEmpty();
}

}  // namespace platform::fxutil
