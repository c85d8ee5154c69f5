#pragma once

#include <QString>

namespace platform::fxutil {

// Document checks of the registration records (customers, suppliers, carriers, company,
// accountant, migration and NFS-e taker), built on the Fx validators.

// True when the text is a valid CPF (11 characters or fewer after the document-digit extraction)
// or a valid CNPJ (more than 11, the alphanumeric CNPJ included).
bool DocumentoCPFCNPJValido(const QString& documento);

// The state registration checked for the state; `mensagem` receives the validator's text,
// trimmed. True when that text is empty.
bool InscricaoEstadualValida(const QString& inscricao, const QString& uf, QString& mensagem);

// Postal-code check: the trimmed text must be empty, 8 digits, "99999-999" or "99.999-999";
// an empty code passes unless it is required; otherwise the Fx postal-code validator for the
// state gives the message. Returns the message, empty when the code is accepted.
QString ValidarCEP(const QString& cep, const QString& uf, bool obrigatorio);
// Same, with the message as an out argument; true when it is empty.
bool ValidarCEP(const QString& cep, const QString& uf, bool obrigatorio, QString& mensagem);
// True when ValidarCEP, with the code not required, gives no message.
bool CEPValido(const QString& cep, const QString& uf);

}  // namespace platform::fxutil
