#pragma once

#include "registrations/customers/core/consulta_cep_ficha_cliente.h"

#include <QString>

namespace registrations {

class TPersistenciaFichaCliente;

// The address blocks of the card that have lookup buttons.
enum class TEnderecoConsultaFicha { Faturamento, Cobranca };
// "Consultar CEP" looks the block's postal code up; "Buscar logradouro" its street.
enum class TBuscaEnderecoFicha { PorCEP, PorLogradouro };

// The four address buttons of the edit tab: builds the search from the customer row, asks the
// service and, when it succeeds, writes postal code, UF, city, district and street into the
// block's columns (each cut to its column; number and complement kept). False with the
// message to show when the lookup did not succeed; false with no message and nothing asked
// without a service. Errors of the service are raised and leave the row unchanged.
bool PreencherEnderecoFichaCliente(IConsultaCEPFichaCliente* Servico,
                                   TPersistenciaFichaCliente& Persistencia,
                                   TEnderecoConsultaFicha Bloco, TBuscaEnderecoFicha Busca,
                                   QString& Mensagem);

}  // namespace registrations
