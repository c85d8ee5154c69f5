#pragma once
// The provider of the NFS-e as the company row gives it, and the DPS series of an environment.

#include <QString>
#include <cstdint>

#include "platform/base/currency.h"

namespace nfse {

struct TDadosPrestadorNFSe {
    QString CNPJ;
    QString RazaoSocial;
    QString InscricaoMunicipal;
    QString InscricaoEstadual;
    QString Cidade;
    std::int32_t CodigoMunicipio = 0;  // IBGE
    std::int32_t CodigoUF = 0;         // IBGE
    QString Telefone;
    QString Email;
    bool OptanteSimplesNacional = false;
    bool MEI = false;
    platform::base::Currency AliquotaSimplesNacional;
};

// The DPS series: "1" in production; in homologation the configured text (config.ini [NFSE]
// SerieDPSHomologacao), trimmed and kept as typed, which must have at most 5 characters, be
// 1 to 49999 and hold digits only; else ERecusa with the message that says which.
QString SerieDPS(bool AProducao, const QString& ASerieHomologacao);

}  // namespace nfse
