#pragma once

#include <QString>
#include <exception>

#include "nfse/library/component/core/respostas_nfse.h"

// The error and alert items of a response as the service flows and the providers' reply hooks
// add them, and the text of a failure they report.

namespace nfse::library {

void AdicionarErro(TNFSeWebserviceResponse& r, const char* codigo, const QString& descricao);
void AdicionarAlerta(TNFSeWebserviceResponse& r, const char* codigo, const QString& descricao);
// The message of the system's own errors, else what() read as UTF-8.
QString MensagemDe(const std::exception& e);

}  // namespace nfse::library
