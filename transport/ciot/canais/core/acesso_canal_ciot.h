#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QJsonValue>
#include <QString>
#include <functional>

#include "platform/base/date_time.h"
#include "transport/ciot/library/conversions/core/conversao_ciot.h"

namespace transport::ciot {
class TFxCIOT;
}

// What the CIOT channels take from the workstation: the file of the operators' service
// addresses (config.ini [CIOT] ArquivoServicos; the shipped table names no host), where the
// certificates are (the A1 folder, the PKCS#11 module) with the A1 password, and the CA bundle
// the operators' servers are verified against. Also the helpers the channels share.

namespace transport {

struct TAcessoCanalCIOT {
    QString ArquivoServicos;
    QString PastaCertificados;
    QString ModuloPKCS11;
    QString ArquivoCA;
    // The password of the A1 file of that serial number; empty for a token.
    std::function<QByteArray(const QString& numeroSerie)> SenhaCertificado;
};

// Homologation, 30 s, TLS 1.2 with the server verified, saving of requests, replies and files
// off, the address table of the workstation; the certificate by serial number when one is given.
void ConfigurarComponenteCIOT(ciot::TFxCIOT& fx, const TAcessoCanalCIOT& acesso,
                              ciot::TCIOTIntegradora integradora, const QString& numeroSerie = {});
// The address of the layout's service, looked up before anything is reserved; raises the
// lookup's own text when the table has none.
QString ConferirEnderecoCIOT(ciot::TFxCIOT& fx, ciot::TLayOutCIOT layout);
// The raw reply of the last send of the component.
QString RetornoBrutoCIOT(ciot::TFxCIOT& fx);

// An ISO 8601 date and time (local time when it carries no offset) as a TDateTime; false when
// the text is not one.
bool LerDataISO8601CIOT(const QString& texto, platform::base::TDateTime& data);
// A TDateTime written as ISO 8601 and marked as UTC ("...Z"), unchanged.
QString DataISO8601UTCCIOT(platform::base::TDateTime data);

}  // namespace transport
