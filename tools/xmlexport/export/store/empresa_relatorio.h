#pragma once

#include <QString>

namespace platform::db {
class Connection;
}

namespace tools::xmlexport {

// The company data of the summaries' title band ("DBEmpresa").
struct TEmpresaRelatorio {
    QString RazaoSocial;  // EMP_RAZAOSOCIAL
    QString Endereco;     // EMP_ENDERECO
    QString Numero;       // EMP_NUMERO
    QString Complemento;  // EMP_COMPLEMENTO
};

// The company row (EMP_IDEMPRESA 1, bound), read once per export; without the row every
// text is empty.
TEmpresaRelatorio LerEmpresaRelatorio(platform::db::Connection& conexao);

}  // namespace tools::xmlexport
