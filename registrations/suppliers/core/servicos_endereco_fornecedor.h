#pragma once

#include "platform/net/cep_service.h"

#include <QString>
#include <functional>
#include <memory>

namespace registrations {

// The outside services of the supplier and carrier address editors: the postal-code
// component, the Internet check before a postal-code lookup and the opener of e-mail and web
// addresses. Each may be replaced (tests use fakes); an empty function restores the program's
// own.
using TFabricaServicoCEP = std::function<std::unique_ptr<platform::net::CepService>()>;
void DefinirFabricaServicoCEP(TFabricaServicoCEP Fabrica);
// A new postal-code component (CriarServicoCEP unless replaced).
std::unique_ptr<platform::net::CepService> NovoServicoCEP();

void DefinirVerificacaoInternet(std::function<bool()> Verificacao);
bool InternetDisponivelEndereco();

// Opens the e-mail (Email true) or web address; the framework's launcher by default, which
// refuses anything but http, https and mailto.
void DefinirAbridorEndereco(std::function<void(bool Email, const QString& Endereco)> Abridor);
void AbrirEnderecoContato(bool Email, const QString& Endereco);

}  // namespace registrations
