/*
 * Tells from the collection's remittance setting whether a bank layout uses CNAB 240.
 */
#include "banking/boleto/core/fx_banco_ocorrencias_por_formato.h"

#include "banking/boleto/core/fx_boleto.h"

namespace banking {

bool LayoutRemessa240(const TFxBancoClass& banco) {
    return banco.FxBoleto().LayoutRemessa == c240;
}

}  // namespace banking
