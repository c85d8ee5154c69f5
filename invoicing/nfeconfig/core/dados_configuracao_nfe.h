#pragma once

#include <QString>

#include "dfe/empresa/core/configuracao_empresa.h"

// The mandatory items of the company's fiscal configuration, as the NF-e window checks them.

namespace invoicing {

// The mandatory items left empty, each "\r\n" + its caption: certificate number, e-mail,
// DANFE orientation, environment type and UF, in this order. With the pages named, each caption
// says where the field is: `paginaEmail` for the e-mail, `paginaGeral` for the others
// ("Email, na página \"Envio de e-mail\"").
QString CamposObrigatoriosNFe(const dfe::TConfiguracaoNFe& c, const QString& paginaGeral = {},
                              const QString& paginaEmail = {});

}  // namespace invoicing
