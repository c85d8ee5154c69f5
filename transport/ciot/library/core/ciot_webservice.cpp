/*
 * Gives the CIOT requests their common run on top of the fiscal core's template: address lookup,
 * envelope, send and saved files. The steps pass data on in protected fields: DefinirEnvelopeSoap
 * wraps FPDadosMsg into FPEnvelopeSoap, EnviarDados transmits it, and a derived TratarResposta
 * cuts FPRetWS out of FPRetornoWS. Interromper, or an empty address or service, sets
 * interrompido_, which blocks the send until Clear. The certificate switch belongs to the
 * component's SSL object, so a run that turns it off has to turn it on again. The generic request
 * at the end takes its address, action and text from its caller.
 */
#include "transport/ciot/library/core/ciot_webservice.h"

#include <QDateTime>
#include <QRegularExpression>

#include "dfe/base/core/dfe_exception.h"
#include "dfe/util/core/texto_xml.h"
#include "transport/ciot/library/core/contratos.h"
#include "transport/ciot/library/core/fx_ciot.h"

namespace transport::ciot {

namespace {

const QString kCRLF = QStringLiteral("\r\n");

// Salvar turns its utf8 argument on for a text found signed here, whatever its own caller asked
// for.
bool ContemAssinatura(const QString& texto) {
    return texto.contains(QLatin1String("<signature"), Qt::CaseInsensitive);
}

// The transport's failure texts carry the answer: the e-Frete credentials never leave masked.
[[noreturn]] void RelancarMascarado(const dfe::EFxDFeException& e) {
    // Must run inside a catch block: when masking changes nothing, the bare throw passes on the
    // original exception with its own type.
    const QString texto = MascararCredenciais(e.Mensagem());
    if (texto == e.Mensagem())
        throw;
    // A masked text needs a new exception object, so the timeout type is rebuilt by hand; without
    // this test, a caller that handles timeouts apart would see a plain failure.
    if (dynamic_cast<const dfe::EFxDFeExceptionTimeOut*>(&e))
        throw dfe::EFxDFeExceptionTimeOut(texto);
    throw dfe::EFxDFeException(texto);
}

}  // namespace

// Works on the text with two patterns, not an XML parser, so what surrounds the element does not
// matter. The name is escaped because it becomes part of a pattern. The content comes back as
// received, with its entities still encoded.
QString ConteudoElementoCIOT(const QString& texto, const QString& nomeQualificado) {
    const QString nome = QRegularExpression::escape(nomeQualificado);
    const QRegularExpression abre(QStringLiteral("<") + nome + QStringLiteral("(?:\\s[^>]*)?(/?)>"),
                                  QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = abre.match(texto);
    // Group 1 holds the slash of a self-closed element, which has no content and no closing tag to
    // look for.
    if (!m.hasMatch() || !m.captured(1).isEmpty())
        return QString();
    const QRegularExpression fecha(QStringLiteral("</") + nome + QStringLiteral("\\s*>"),
                                   QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch f = fecha.match(texto, m.capturedEnd(0));
    if (!f.hasMatch())
        return QString();
    return texto.mid(m.capturedEnd(0), f.capturedStart(0) - m.capturedEnd(0));
}

// ---- frame ----

TCIOTWebService::TCIOTWebService(TFxCIOT* owner) : TDFeWebService(owner), fxCIOT_(owner) {
    PLayout = TLayOutCIOT::LayeFreteOperacaoTransporte;
    PStatus = TStatusFxCIOT::stCIOTIdle;
    FPHeaderElement.clear();
    FPBodyElement.clear();
    FPMimeType = QStringLiteral("text/xml");
    FPSoapVersion = QStringLiteral("soap");
}

TConfiguracoesCIOT& TCIOTWebService::ConfiguracoesCIOT() const {
    return fxCIOT_->Configuracoes();
}

TCIOTIntegradora TCIOTWebService::Integradora() const {
    return ConfiguracoesCIOT().Geral().Integradora;
}

void TCIOTWebService::Clear() {
    TDFeWebService::Clear();
    PStatus = TStatusFxCIOT::stCIOTIdle;
    interrompido_ = false;
    // Undone here as well, in case the last run ended before FinalizarServico.
    if (fxCIOT_)
        fxCIOT_->SSL().UseCertificateHTTP = true;
}

void TCIOTWebService::Interromper(const QString& msg) {
    FPMsg = msg;
    GerarException(msg);
    // Reached only when GerarException returned because the log handler took the error as handled;
    // otherwise the exception has already left this method.
    interrompido_ = true;
}

// The error hook is copied before the base step, so that a failure inside that step can already
// reach it.
void TCIOTWebService::InicializarServico() {
    if (fxCIOT_->OnTransmitError)
        OnTransmitError = fxCIOT_->OnTransmitError;
    TDFeWebService::InicializarServico();
    // A missing address or service that the log handler let pass sends nothing.
    if (FPURL.isEmpty() || FPServico.isEmpty())
        interrompido_ = true;
    fxCIOT_->SetStatus(PStatus);
}

void TCIOTWebService::FinalizarServico() {
    fxCIOT_->SSL().UseCertificateHTTP = true;
    fxCIOT_->SetStatus(TStatusFxCIOT::stCIOTIdle);
}

// The lookup fills versao and FPURL by reference. FPURL is emptied first, so a lookup that finds
// nothing cannot leave the last run's address behind. The version gets two decimals: 5 becomes
// 5.00.
void TCIOTWebService::DefinirURL() {
    double versao = 0;
    FPVersaoServico.clear();
    FPURL.clear();
    fxCIOT_->LerServicoDeParams(PLayout, versao, FPURL);
    FPVersaoServico = QString::number(versao, 'f', 2);
}

QString TCIOTWebService::GerarVersaoDadosSoap() {
    if (FPVersaoServico.isEmpty())
        FPVersaoServico = fxCIOT_->LerVersaoDeParams(PLayout);
    return QStringLiteral("<versaoDados>") + FPVersaoServico + QStringLiteral("</versaoDados>");
}

// The prefix and the namespace attributes must be set before this runs. Pamcard's extra element
// uses the prefix web, which ServicoPamcard declares in those attributes.
void TCIOTWebService::DefinirEnvelopeSoap() {
    FPDadosMsg = dfe::util::RemoverDeclaracaoXML(FPDadosMsg);
    const TCIOTIntegradora integradora = Integradora();
    if (integradora == TCIOTIntegradora::iANTT) {
        FPEnvelopeSoap = FPDadosMsg;
        return;
    }
    const QString& p = FPSoapVersion;
    const bool pamcard = integradora == TCIOTIntegradora::iPamcard;
    FPEnvelopeSoap = QLatin1Char('<') + p + QStringLiteral(":Envelope ") +
                     FPSoapEnvelopeAtributtes + QLatin1Char('>') + QLatin1Char('<') + p +
                     QStringLiteral(":Header/>") + QLatin1Char('<') + p + QStringLiteral(":Body>") +
                     (pamcard ? QStringLiteral("<web:execute>") : QString()) + FPDadosMsg +
                     (pamcard ? QStringLiteral("</web:execute>") : QString()) +
                     QStringLiteral("</") + p + QStringLiteral(":Body>") + QStringLiteral("</") +
                     p + QStringLiteral(":Envelope>");
}

void TCIOTWebService::EnviarDados() {
    // Cleared ahead of the stop check, so that a stopped run does not show an earlier answer.
    FPRetWS.clear();
    FPRetornoWS.clear();
    if (interrompido_)
        return;
    const TCIOTIntegradora integradora = Integradora();
    dfe::TDFeSSL& ssl = fxCIOT_->SSL();
    // Any one of the four sources counts as a configured certificate; the expiry date is read only
    // when there is one.
    const bool temCertificado = !ssl.NumeroSerie().isEmpty() || !ssl.ArquivoPFX().isEmpty() ||
                                !ssl.DadosPFX().isEmpty() || !ssl.URLPFX().isEmpty();
    if (temCertificado && ConfiguracoesCIOT().Certificados().VerificarValidade) {
        const QDateTime vencimento = ssl.CertDataVenc();
        if (vencimento.isValid() && vencimento < QDateTime::currentDateTime()) {
            Interromper(QStringLiteral("Data de Validade do Certificado já expirou: ") +
                        vencimento.toString(QStringLiteral("dd/MM/yyyy")));
            return;
        }
    }
    // e-Frete authenticates by the integrator hash, user and password inside the request: it
    // goes without a client certificate when none is configured. ANTT and Pamcard need one.
    if (!temCertificado && integradora != TCIOTIntegradora::iANTT &&
        integradora != TCIOTIntegradora::iPamcard)
        ssl.UseCertificateHTTP = false;
    // The transport leaves the ANTT's HTTP status alone, because an error answer may carry JSON
    // that TCIOTEnviar::TratarResposta still has to read; that method judges the status itself.
    FPValidateReturnCode = integradora != TCIOTIntegradora::iANTT;
    // Each UTF-8 byte becomes one character of the string handed over: the letter ã travels as the
    // two characters C3 and A3.
    try {
        // UTF-8 bytes, no XML declaration in front of the envelope.
        Transmitir(QString::fromLatin1(FPEnvelopeSoap.toUtf8()));
    } catch (const dfe::EFxDFeException& e) {
        RelancarMascarado(e);
    }
}

// Two separate settings decide what is written: one for the bare message, one for the whole
// envelope. An empty tag writes neither.
void TCIOTWebService::Salvar(const QString& tag, const QString& texto, const QString& soap,
                             bool utf8) {
    if (tag.isEmpty())
        return;
    const QString prefixo = GerarPrefixoArquivo() + QLatin1Char('-') + tag;
    if (ConfiguracoesCIOT().Geral().Salvar)
        fxCIOT_->Gravar(prefixo + QStringLiteral(".xml"), MascararCredenciais(texto), QString(),
                        utf8 || ContemAssinatura(texto));
    if (ConfiguracoesCIOT().WebServices().Salvar)
        fxCIOT_->Gravar(prefixo + QStringLiteral("-soap.xml"), MascararCredenciais(soap), QString(),
                        utf8 || ContemAssinatura(soap));
}

void TCIOTWebService::SalvarEnvio() {
    Salvar(FPArqEnv, FPDadosMsg, FPEnvelopeSoap, false);
}

void TCIOTWebService::SalvarResposta() {
    Salvar(FPArqResp, FPRetWS, FPRetornoWS, true);
}

// ---- generic request ----

TCIOTEnvioWebService::TCIOTEnvioWebService(TFxCIOT* owner) : TCIOTWebService(owner) {
    PStatus = TStatusFxCIOT::stCIOTEnvioWebService;
}

void TCIOTEnvioWebService::Clear() {
    TCIOTWebService::Clear();
    versao_.clear();
}

void TCIOTEnvioWebService::DefinirURL() {
    FPURL = URLEnvio;
}

void TCIOTEnvioWebService::DefinirServicoEAction() {
    FPServico = SoapActionEnvio;
    FPSoapAction = SoapActionEnvio;
}

// Only the first versao attribute in the text counts, in single or double quotes; without one the
// version is empty.
void TCIOTEnvioWebService::DefinirDadosMsg() {
    static const QRegularExpression versao(QStringLiteral("\\bversao\\s*=\\s*[\"']([^\"']*)[\"']"));
    const QRegularExpressionMatch m = versao.match(XMLEnvio);
    versao_ = m.hasMatch() ? m.captured(1) : QString();
    FPDadosMsg = XMLEnvio;
}

// The body is handed back without judging it, so a refusal by the service also ends as true and
// the caller must read FPRetWS.
bool TCIOTEnvioWebService::TratarResposta() {
    FPRetWS = ConteudoElementoCIOT(FPRetornoWS, FPSoapVersion + QStringLiteral(":Body"));
    return true;
}

QString TCIOTEnvioWebService::GerarMsgErro(const std::exception&) {
    return QStringLiteral("WebService: ") + FPServico + kCRLF +
           QStringLiteral("- Inativo ou Inoperante tente novamente.");
}

QString TCIOTEnvioWebService::GerarVersaoDadosSoap() {
    return QStringLiteral("<versaoDados>") + versao_ + QStringLiteral("</versaoDados>");
}

}  // namespace transport::ciot
