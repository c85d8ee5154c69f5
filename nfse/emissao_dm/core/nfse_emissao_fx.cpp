/*
 * Defines the module's constructor and destructor out of line, both defaulted.
 */
#include "nfse/emissao_dm/core/nfse_emissao_fx.h"

namespace nfse {

TdmNFSeEmissaoFx::TdmNFSeEmissaoFx() = default;
TdmNFSeEmissaoFx::~TdmNFSeEmissaoFx() = default;

}  // namespace nfse
