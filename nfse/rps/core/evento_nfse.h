#pragma once
// The event an event service belongs to (national codes starting with "1213" or "1710"): its
// name, dates, municipalities and where it takes place (the municipal identifier of the event or
// a full address in Brazil or abroad). Mandatory for "1710", checked for "1213" once any field
// is filled.

#include "nfse/rps/core/rascunho_rps.h"

#include <QString>

namespace nfse {

// The message of the first failure; empty when valid. Never raises.
QString ValidarEventoNFSe(const QString& ACodigoTributacaoNacional,
                          const TDadosEventoNFSe& AEvento);
// Any field filled: a trimmed text not empty, a date or a municipality not zero.
bool EventoInformado(const TDadosEventoNFSe& AEvento);
// Any of the trimmed CEP, street, number, complement, district, foreign city or region filled.
bool EnderecoEventoInformado(const TDadosEventoNFSe& AEvento);

}  // namespace nfse
