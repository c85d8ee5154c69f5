/*
 * Gives the emission module a constructor and destructor without effects.
 */
#include "invoicing/nfe_dm/core/nf_eletronica.h"

namespace invoicing {

TNFEletronica::TNFEletronica() = default;
TNFEletronica::~TNFEletronica() = default;

}  // namespace invoicing
