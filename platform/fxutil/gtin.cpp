#include "platform/fxutil/gtin.h"

#include <array>

#include "platform/fxutil/texto.h"

namespace platform::fxutil {

namespace {

struct FaixaPrefixo {
    int inicio;
    int fim;
};

// GS1 prefixes that do not identify a traded item, from the GS1 prefix table of the GS1
// General Specifications (section "GS1 Prefixes"): restricted circulation within a region or a
// company, coupons and refund receipts, demonstration codes and ranges not assigned to a GS1
// Member Organisation.
constexpr std::array<FaixaPrefixo, 10> kPrefixosInvalidos = {{
    {20, 29},    // restricted circulation within a geographic region
    {40, 49},    // restricted circulation within a company
    {50, 59},    // GS1 US coupons / reserved
    {140, 199},  // not assigned
    {200, 299},  // restricted circulation within a geographic region
    {952, 952},  // demonstrations and examples
    {980, 980},  // refund receipts
    {981, 984},  // coupons in common currency areas
    {985, 989},  // reserved for future coupon use
    {990, 999},  // coupons
}};

}  // namespace

int CalcularDigitoGTIN(const QString& semDigito) {
    if (!ApenasDigitos(semDigito)) {
        return -1;
    }
    int soma = 0;
    int peso = 3;
    for (qsizetype i = semDigito.size() - 1; i >= 0; --i) {
        soma += (semDigito[i].unicode() - '0') * peso;
        peso = peso == 3 ? 1 : 3;
    }
    return (10 - soma % 10) % 10;
}

bool ValidarGTIN(const QString& gtin) {
    QString g = gtin.trimmed();
    if (!ApenasDigitos(g) ||
        (g.size() != 8 && g.size() != 12 && g.size() != 13 && g.size() != 14)) {
        return false;
    }
    return CalcularDigitoGTIN(g.left(g.size() - 1)) == g.back().unicode() - '0';
}

bool ValidarPrefixoGTIN(const QString& gtin) {
    QString g = gtin.trimmed();
    if (!ApenasDigitos(g)) {
        return false;
    }
    if (g.size() == 8) {
        // GS1-8 prefixes 0 (velocity codes) and 2 (restricted circulation) are not for trade.
        return g[0] != QChar('0') && g[0] != QChar('2');
    }
    QString g13;
    if (g.size() == 12) {
        g13 = QChar('0') + g;
    } else if (g.size() == 13) {
        g13 = g;
    } else if (g.size() == 14) {
        g13 = g.mid(1);
    } else {
        return false;
    }
    int prefixo = g13.left(3).toInt();
    for (const auto& f : kPrefixosInvalidos) {
        if (prefixo >= f.inicio && prefixo <= f.fim) {
            return false;
        }
    }
    return true;
}

}  // namespace platform::fxutil
