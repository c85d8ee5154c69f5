#pragma once

#include <QString>

namespace framework {

// The public-IP echo address of the installation: [CONFIG] EnderecoIPPublico of config.ini
// (empty: no echo service, so no Internet check).
QString EnderecoConsultaIPPublico();

// An HTTP GET of the echo address; the body trimmed when the answer is a success (2xx),
// otherwise, and on any failure, an empty text.
QString ConsultarIPPublico();

// True when ConsultarIPPublico gives a non-empty text.
bool InternetDisponivel();

}  // namespace framework
