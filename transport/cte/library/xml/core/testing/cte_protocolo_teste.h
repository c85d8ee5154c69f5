#pragma once

// The authorisation protocol the tests of the CT-e writer and reader put on a document.

#include <QDate>
#include <QDateTime>
#include <QTime>

#include "transport/cte/library/model/core/cte.h"

namespace transport::teste {

// The protocol of a CT-e authorised on 2026-03-02 at 10:31:05 ("Autorizado o uso do CT-e"),
// with the environment, application, key, number, digest and status given.
inline void Protocolar(cte::TCTe& c, dfe::TFxTipoAmbiente tpAmb, const char* verAplic,
                       const char* chave, const char* nProt, const char* digVal,
                       const char* cStat) {
    dfe::TProcDFe& p = c.procCTe();
    p.tpAmb = tpAmb;
    p.verAplic = verAplic;
    p.chDFe = chave;
    p.dhRecbto = QDateTime(QDate(2026, 3, 2), QTime(10, 31, 5));
    p.nProt = nProt;
    p.digVal = digVal;
    p.cStat = cStat;
    p.xMotivo = "Autorizado o uso do CT-e";
}

}  // namespace transport::teste
