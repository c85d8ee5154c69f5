#pragma once

#include "tools/xmlexport/road/core/passos_roteiro.h"

namespace tools::xmlexport {

class TConexaoPDV;

// The PDV search of the road: the period's NFC-e rows that are not complete, terminal by
// terminal (the connection kept while the terminal does not change), each recovered by
// RecuperarXMLDoPDV with SEFAZ's confirmation; a row's failure is a "Busca PDV pendente" line
// and the next row follows. Rows the terminal sets aside or does not know join the run's
// non-fiscal ids.
void BuscarXMLemPDVs(TContextoRoteiro& contexto, TConexaoPDV& pdv);

}  // namespace tools::xmlexport
