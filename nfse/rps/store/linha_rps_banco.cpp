/*
 * Both adapters look the value up by column name on each call and keep no copy of it.
 */
#include "nfse/rps/store/linha_rps_banco.h"

#include "platform/db/cached_updates.h"
#include "platform/db/query.h"

namespace nfse {

QVariant TLinhaConsultaRPS::Valor(const QString& AColuna) const {
    return consulta_.FieldByName(AColuna).Value();
}

QVariant TLinhaTabelaRPS::Valor(const QString& AColuna) const {
    return tabela_.Value(linha_, AColuna);
}

}  // namespace nfse
