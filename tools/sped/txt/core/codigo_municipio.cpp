/*
 * Accepts 9999999 before any lookup, refuses numbers without seven digits and searches the shared
 * table for the others.
 */
#include "tools/sped/txt/core/codigo_municipio.h"

#include "platform/fxutil/ibge_municipios.h"

namespace tools::sped {

bool CodigoMunicipioValido(int codigo) {
    if (codigo == 9999999) {
        return true;
    }
    if (codigo < 1000000 || codigo > 9999999) {
        return false;
    }
    return platform::fxutil::TabelaMunicipios::Compartilhada()->PorCodigo(codigo).has_value();
}

}  // namespace tools::sped
