#pragma once

#include "platform/net/cep_service.h"
#include "registrations/customers/core/ficha_cliente.h"

#include <QString>
#include <memory>

namespace registrations {

// The postal-code component of every address lookup: the public service, a 10 s time-out (a
// dead service must not freeze the window) and no proxy.
std::unique_ptr<platform::net::CepService> CriarServicoCEP();

// The customer card's address lookups.
class IConsultaCEPFichaCliente {
public:
    virtual ~IConsultaCEPFichaCliente() = default;
    // The address of a postal code; false when none was found.
    virtual bool Consultar(const QString& CEP, TEnderecoFichaCliente& Endereco) = 0;
    // The addresses of a street (UF, city, street and optionally the district of the search);
    // the result is filled only when exactly one was found. Returns how many were found.
    virtual int BuscarLogradouro(const TEnderecoFichaCliente& Pesquisa,
                                 TEnderecoFichaCliente& Endereco) = 0;
};

// The lookups on the postal-code component (which belongs to the window that created it).
class TConsultaCEPFichaClienteFx : public IConsultaCEPFichaCliente {
public:
    explicit TConsultaCEPFichaClienteFx(platform::net::CepService& Servico);
    bool Consultar(const QString& CEP, TEnderecoFichaCliente& Endereco) override;
    int BuscarLogradouro(const TEnderecoFichaCliente& Pesquisa,
                         TEnderecoFichaCliente& Endereco) override;

private:
    platform::net::CepService& FServico;
};

// The edit tab's lookups: false with the message to show when the input is not enough or
// nothing suits it. Errors of the service (no network, time-out) are raised.
bool ConsultarEnderecoPorCEP(IConsultaCEPFichaCliente& Servico, const QString& CEP,
                             TEnderecoFichaCliente& Endereco, QString& Mensagem);
bool BuscarEnderecoPorLogradouro(IConsultaCEPFichaCliente& Servico,
                                 const TEnderecoFichaCliente& Pesquisa,
                                 TEnderecoFichaCliente& Endereco, QString& Mensagem);

}  // namespace registrations
