#pragma once

#include <QString>

// The street address every address of a transport document holds; each family's address adds
// what its layout has beyond it (country, phone, e-mail).

namespace transport::documento {

struct TLogradouroTransporte {
    QString xLgr, nro, xCpl, xBairro;
    int cMun = 0;
    QString xMun;
    int CEP = 0;
    QString UF;
};

}  // namespace transport::documento
