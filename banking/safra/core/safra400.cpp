/*
 * Builds the closing record of a Safra CNAB 400 file from totals its caller has kept, holding no
 * state.
 */
#include "banking/safra/core/safra400.h"

namespace banking::safra400 {

QString Trailer(const RegistroCnab& registro, int quantidade, platform::base::Currency total,
                int numeroRemessa, int sequencial) {
    using enum TipoCampoCnab;
    // Only the remittance number is reduced on the way: 1234 goes out as 234, and 1000 as 000.
    return registro.Montar({
        {1, 1, Fixo, "9", "tipo de registro"},
        {2, 367, Brancos},
        {369, 8, Num, quantidade, "quantidade de títulos"},
        {377, 15, Valor, total, "valor total dos títulos"},
        {392, 3, Num, NumeroRemessa3(numeroRemessa), "número da remessa"},
        {395, 6, Num, sequencial, "sequencial do registro"},
    });
}

}  // namespace banking::safra400
