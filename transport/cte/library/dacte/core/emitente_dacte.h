#pragma once

#include <QString>

// The issuer's lines of the DACTE header: address, CEP and municipality, CNPJ, state
// registration, telephone, then the printer's site ("SITE: " and the e-mail on the A4; the
// A5 prints the site alone and no e-mail).

namespace transport::cte {

class TCTe;
class TFxCTeDACTeRL;

QString DadosEmitenteDACTe(const TFxCTeDACTeRL& d, const TCTe& c, bool compacto);

}  // namespace transport::cte
