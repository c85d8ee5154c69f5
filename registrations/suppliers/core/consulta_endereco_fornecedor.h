#pragma once

#include "platform/net/cep_service.h"
#include "registrations/suppliers/core/fornecedor_gravacao.h"

#include <QString>
#include <QVector>

namespace registrations {

// One address found by street.
struct TEndereco {
    QString Cep;  // 8 digits
    QString Logradouro;
    QString Bairro;
    QString Cidade;
    QString UnidadeFederativa;
    int CodigoIBGE = 0;
};

// The street search of the address dialogs.
class IConsultaLogradouro {
public:
    virtual ~IConsultaLogradouro() = default;
    // The addresses the service knows for that street in that city.
    virtual QVector<TEndereco> Buscar(const QString& UnidadeFederativa, const QString& Cidade,
                                      const QString& Logradouro) = 0;
};

// The street search on the postal-code component (used, not owned). Street and city are sent
// as plain upper-case letters and digits separated by single blanks.
class TConsultaLogradouroFx : public IConsultaLogradouro {
public:
    explicit TConsultaLogradouroFx(platform::net::CepService& CEP);
    QVector<TEndereco> Buscar(const QString& UnidadeFederativa, const QString& Cidade,
                              const QString& Logradouro) override;

private:
    platform::net::CepService& FServico;
};

// The supplier and carrier tabs' lookup by postal code (component used, not owned): the
// first address, normalised, the street cut to 50 characters and district and city to 30 (the
// columns' sizes).
class TConsultaCEPEnderecoFx : public IConsultaCEPEndereco {
public:
    explicit TConsultaCEPEnderecoFx(platform::net::CepService& Servico);
    bool Consultar(const QString& CEP, TEnderecoConsultadoCEP& Endereco) override;

private:
    platform::net::CepService& FServico;
};
using TConsultaCEPFornecedorFx = TConsultaCEPEnderecoFx;

}  // namespace registrations
