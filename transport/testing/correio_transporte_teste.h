#pragma once

// The mail of a transport document component under test: an SMTP sink on 127.0.0.1 and a
// mailer sending to it in one attempt within five seconds, from the given address in the
// name "Transportadora" (or, switched off, to a closed port).

#include <QString>

#include "platform/net/smtp_mailer.h"
#include "platform/net/testing/smtp_sink.h"

namespace transport::teste {

class CorreioTransporteTeste {
public:
    explicit CorreioTransporteTeste(const QString& remetente) : mail_(Configuracao(sink_.port())) {
        mail_.message().from = {remetente, QStringLiteral("Transportadora")};
    }

    platform::net::testing::SmtpSink& sink() { return sink_; }
    platform::net::SmtpMailer& mail() { return mail_; }
    // From now on the mail goes to a port where nothing listens.
    void Desligar() { mail_.setSettings(Configuracao(1)); }

private:
    static platform::net::SmtpSettings Configuracao(int porta) {
        platform::net::SmtpSettings s;
        s.port = porta;
        s.timeoutMs = 5000;
        s.attempts = 1;
        return s;
    }

    platform::net::testing::SmtpSink sink_{{}};
    platform::net::SmtpMailer mail_;
};

}  // namespace transport::teste
