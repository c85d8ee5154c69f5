/*
 * Turns the chosen filter date into an SQL expression over the R alias; dfVencimento, like a value
 * outside the enum, ends at the final return.
 */
#include "banking/boletos/core/dados_remessa.h"

namespace banking {

QString ExpressaoDataFiltroRemessa(TDataFiltroRemessa TipoData) {
    switch (TipoData) {
        case TDataFiltroRemessa::dfCadastro:
            return QStringLiteral("cast(R.REC_DTCADASTRO as date)");
        case TDataFiltroRemessa::dfEmissao:
            return QStringLiteral("R.REC_DTEMISSAO");
        case TDataFiltroRemessa::dfVencimento:
            break;
    }
    return QStringLiteral("R.REC_DTVENCIMENTO");
}

}  // namespace banking
