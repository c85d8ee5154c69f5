/*
 * Prepares the mailer from the company's row, explains one transmission error, and watches the
 * expiry of the digital certificate. VerificarValidadeCertificado decides whether the certificate
 * can still be used and reports through optional callbacks. AvisarContadorVencimento takes a count
 * of days and mails the accountant on chosen days only, using ConfigurarEmailNFe to set up the
 * mailer.
 */
#include "dfe/empresa/core/parametros_empresa.h"

#include <QRegularExpression>

#include "framework/startup/core/app_log.h"
#include "platform/net/smtp_mailer.h"

namespace dfe {

void ConfigurarEmailNFe(platform::net::SmtpMailer& email, const TConfiguracaoNFe& c,
                        const QString& razaoSocial) {
    // Starts from the mailer's current settings, so those not assigned below keep their values.
    platform::net::SmtpSettings s = email.settings();
    s.host = c.SMTPServidor;
    bool ok = false;
    const int porta = c.SMTPPorta.trimmed().toInt(&ok);
    // An empty, non-numeric, zero or negative port falls back to 25: " 587 " gives 587, "abc"
    // gives 25.
    s.port = ok && porta > 0 ? porta : 25;
    s.user = c.SMTPUsuario;
    s.password = c.SMTPSenha;
    // "S": implicit TLS; anything else: STARTTLS required. The server's certificate is always
    // verified.
    s.ssl = c.SMTPSenhaSegura == QStringLiteral("S");
    // Exactly one of the two modes is on, so there is no setting that sends without TLS.
    s.tls = !s.ssl;
    s.attempts = 3;
    email.setSettings(s);
    // Clearing comes before the format and the sender are set, so that it cannot undo them. For
    // the same reason callers add recipients, subject and body after this function.
    email.Clear();
    email.message().isHtml = false;
    email.message().from = {c.Email, razaoSocial};
}

QString TextoErroTransmissaoNFe(int httpError) {
    // Only this code has a text here; an empty result tells the caller that there is nothing
    // specific to say.
    if (httpError != 12175)
        return QString();
    return QStringLiteral(
        "Sistema Operacional não suporta o protocolo TLS 1.2 exigido pela SEFAZ ou as "
        "configurações de conexão TLS não estão configuradas corretamente para NFC-e. \r\nPor "
        "favor verifique ou entre em contato com nosso suporte técnico.");
}

bool VerificarValidadeCertificado(const QDateTime& vencimento, const QDateTime& agora,
                                  const TAvisosCertificado& avisos) {
    const QString titulo = QStringLiteral("Certificado digital");
    // The comparison is strict, so a certificate is still accepted at the exact moment of its
    // expiry. Returning here also keeps the day count below from being negative.
    if (agora > vencimento) {
        if (avisos.avisar)
            avisos.avisar(titulo,
                          QStringLiteral(
                              "A data de vencimento \"%1\" do certificado digital configurado "
                              "expirou.<br>Providencie um novo certificado digital, enquanto isso "
                              "não será possível efetuar o envio de notas eletrônicas utilizando o "
                              "certificado vencido.")
                              .arg(vencimento.toString(QStringLiteral("dd/MM/yyyy"))));
        return false;
    }
    // Whole days between the expiry and now.
    const int dias = static_cast<int>(agora.msecsTo(vencimento) / (24LL * 60 * 60 * 1000));
    // The division drops the part of a day: 29 days and 23 hours count as 29 and warn, 30 full
    // days do not, and the last 12 hours count as 0.
    if (dias < 30) {
        if (avisos.avisar)
            avisos.avisar(titulo, QStringLiteral(
                                      "<b>Atenção</b><br>Faltam %1 dia(s) para o vencimento do "
                                      "certificado digital, providencie um novo certificado antes "
                                      "do vencimento ou não poderá mais efetuar a emissão de notas "
                                      "eletrônicas.")
                                      .arg(dias));
        // Receives every count from 0 to 29; choosing the days that deserve a mail is left to the
        // receiver, as AvisarContadorVencimento does.
        if (avisos.avisarContador)
            avisos.avisarContador(dias);
    }
    // A near expiry only warns; the result is false for an expired certificate alone.
    return true;
}

bool AvisarContadorVencimento(platform::net::SmtpMailer& email, const TConfiguracaoNFe& c,
                              const QString& razaoSocial, const QString& emailContador, int dias) {
    // Exact matches only: with 14 days left nothing is sent. No record of sent notices is kept
    // here, so a second call on the same day sends again.
    if (dias != 15 && dias != 10 && dias != 5)
        return false;
    // Without an address or a mail server the notice is skipped quietly, with no log entry.
    if (emailContador.trimmed().isEmpty() || c.SMTPServidor.trimmed().isEmpty())
        return false;
    // The notice is secondary to the caller's work, so a failure is logged and becomes false
    // instead of leaving this function.
    try {
        ConfigurarEmailNFe(email, c, razaoSocial);
        // The recipient must be added after the configuration, which clears the mailer.
        email.AddAddress(emailContador.trimmed().toLower());
        email.AddReplyTo(c.Email);
        email.message().subject =
            QStringLiteral("Vencimento do certificado digital: ") + razaoSocial;
        // Lines are joined with "\r\n" because the message was configured as plain text, not HTML.
        const QString corpo =
            QStringList{QStringLiteral("**** AVISO DE VENCIMENTO DO CERTIFICADO DIGITAL ****"),
                        QString(),
                        QStringLiteral("Este é um aviso automático de vencimento do certificado "
                                       "digital da empresa:"),
                        QStringLiteral("Razão Social: ") + razaoSocial,
                        QStringLiteral("Vencimento em: %1 dia(s)").arg(dias),
                        QString(),
                        QStringLiteral("Por favor providencie a renovação do certificado o quanto "
                                       "antes para evitar problemas na emissão dos documentos "
                                       "fiscais.")}
                .join(QStringLiteral("\r\n"));
        email.message().body = corpo;
        // remove() changes the string it is called on, so it works on a copy. Anything between
        // angle brackets goes, even inside the company's name.
        email.message().altBody =
            QString(corpo).remove(QRegularExpression(QStringLiteral("<[^>]*>")));
        email.Send();
        return true;
    } catch (const std::exception& e) {
        framework::RegistrarLogDepuracao(
            QStringLiteral("Erro ao avisar o contador sobre a validade do certificado: ") +
            QString::fromUtf8(e.what()));
        return false;
    }
}

}  // namespace dfe
