#pragma once

#include <QString>

#include "dfe/codes/core/conversao.h"
#include "dfe/empresa/core/parametros_empresa.h"

// The NF-e component every fiscal operation builds from the company's configuration: the
// certificate, web services, folders, the DANFE (tax-reform layout, label mode off, portrait or
// landscape by the company's setting) and the e-mail account; the status texts of its wait
// window.

namespace platform::net {
class SmtpMailer;
}
namespace dfe::nfe {
class TFxNFe;
class TFxNFeDANFeRL;
}  // namespace dfe::nfe

namespace invoicing {

// Applies the configuration to the NF-e component, its DANFE and its e-mail component; the
// folders PDF, ARQUIVOS and TMP are created when missing.
void ConfigurarNFeFx(dfe::nfe::TFxNFe& nfe, dfe::nfe::TFxNFeDANFeRL& danfe,
                     platform::net::SmtpMailer& email, const dfe::TParametrosNFeFx& p);
// The status text of the component's wait window ("" when idle), and with the environment's
// prefix ("" when the text is empty, which closes the window).
QString TextoStatusNFe(int status);
QString TextoProgressoNFe(int status, dfe::TFxTipoAmbiente ambiente);

}  // namespace invoicing
