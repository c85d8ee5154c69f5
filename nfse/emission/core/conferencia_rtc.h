#pragma once
// The conference of an authorised NFS-e: what the national service returned compared with what
// the RPS holds for the tax reform (classification, CST, indicators, IBS/CBS base and amounts)
// and, in some cases, with the ISSQN base and the event's city of incidence. The outcome is a
// text of divergences, one per line (empty when everything matched); it never raises, since
// the NFS-e is already issued and recorded when it runs.

#include <QString>

#include "platform/base/currency.h"

namespace nfse {

// What the RPS recorded.
struct TRTCGravadaNFSe {
    QString Classificacao;
    QString CST;
    QString IndicadorOperacao;
    QString IndicadorFinal;
    QString IndicadorDestinatario;
    platform::base::Currency Base;
    platform::base::Currency IBSUF;
    platform::base::Currency IBSMunicipio;
    platform::base::Currency CBS;
};

// The divergences between the XML and the recorded values; AMunicipioEvento empty: the city of
// incidence is not compared; ABaseISSQN negative: the ISSQN base is not compared. The XML is
// parsed without DTD or network; one that does not parse, or carries a DOCTYPE, ends the text
// with "Nao foi possivel comparar a RTC do XML retornado: XML de NFS-e invalido.".
QString CompararRTCXML(const QString& AXML, const TRTCGravadaNFSe& AGravada,
                       const QString& AMunicipioEvento, platform::base::Currency ABaseISSQN);

}  // namespace nfse
