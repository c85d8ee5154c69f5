/*
 * Computes two check digits for a key's digits, the second by modulo 11 over key and first digit,
 * so changing the first means recomputing the second.
 */
#include "banking/cnab/core/asbace.h"

#include "banking/cnab/core/fx_boleto_erro.h"
#include "platform/fxutil/digitos_verificadores.h"
#include "platform/fxutil/texto.h"

namespace banking {

QString DigitosAsbace(const QString& digitos) {
    const QString chave = platform::fxutil::SomenteNumeros(digitos);
    int d1 = platform::fxutil::Modulo10(chave);
    // Ten first digits at most: the remainder 1 comes back at most once.
    for (int tentativa = 0; tentativa < 10; ++tentativa) {
        const QString texto = chave + QString::number(d1);
        int soma = 0;
        int peso = 2;
        // Right to left, so d1 weighs 2.
        for (auto i = texto.size(); i > 0; --i) {
            soma += (texto.at(i - 1).unicode() - '0') * peso;
            peso = peso == 7 ? 2 : peso + 1;
        }
        const int resto = soma % 11;
        if (resto == 1) {
            // Remainder 1 would need 10, two digits. Raising d1 adds 2, giving remainder 3 and
            // digit 8; wrapping 9 to 0 subtracts 18, giving 5 and 6.
            d1 = (d1 + 1) % 10;
            continue;
        }
        return QString::number(d1) + QString::number(resto == 0 ? 0 : 11 - resto);
    }
    throw EFxBoleto(QStringLiteral("Chave ASBACE sem dígitos: %1").arg(digitos));
}

}  // namespace banking
