/*
 * Makes the reader's whole text its current group, parsing nothing.
 */
#include "transport/ciot/library/xml/core/ciotr.h"

namespace transport::ciot {

bool TCIOTR::LerXml() {
    leitor_.Grupo = leitor_.Arquivo;
    return true;
}

}  // namespace transport::ciot
