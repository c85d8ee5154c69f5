#pragma once

#include <QString>
#include <optional>

#include "banking/boleto/core/fx_tipos.h"

// CNAB 240 fields that several banks fill the same way.
namespace banking {

// A branch or account check digit as written: the digit trimmed, "0" when blank.
QString DigitoOuZero(const QString& digito);

// Segment P 61-62, issue and delivery in the FEBRABAN pairs: the beneficiary issues "22", the
// bank issues "11", re-issues "41", does not re-issue "52". A slip the bank pre-issues has no
// pair: empty.
std::optional<QString> EmissaoEntregaFebraban(TFxResponEmissao responsavel);

// The same pair, refusing a slip the bank pre-issues with an error that names the field.
QString EmissaoEntregaFebrabanOuErro(TFxResponEmissao responsavel);

// The type of a PIX key in the PIX records, as the central bank's key directory numbers it:
// CPF "1", CNPJ "2", phone "3", e-mail "4", random key "5"; no type "0".
QString CodigoTipoChavePix(TFxPIXTipoChave tipo);

}  // namespace banking
