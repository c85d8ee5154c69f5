/*
 * Holds the shared behaviour of the crypto, HTTP and XML-signing back-ends, which concrete classes
 * refine by overriding. The crypto part chooses where the certificate comes from, loads it on
 * first need and keeps its data in dados_, with certificadoLido_ telling whether a full load
 * succeeded. The HTTP part keeps request and response in fields around Execute and turns failures
 * into one detailed message. Operations a back-end lacks mostly throw an error naming the class,
 * though the two tree-based signing methods return false.
 */
#include "dfe/security/core/ssl_classes.h"

#include <QFile>
#include <QFileInfo>

#include "dfe/base/core/dfe_exception.h"
#include "dfe/security/core/certificado_empresa.h"
#include "dfe/security/core/dfe_ssl.h"

namespace dfe {

// ---- crypto ----

TDFeSSLCryptClass::TDFeSSLCryptClass(TDFeSSL* owner) : owner_(owner) {}

// Throws on every call, which is why the value-returning methods below can end with it and have no
// return. ClassName is virtual, so the message names the concrete back-end.
void TDFeSSLCryptClass::NaoSuportado(const char* operacao) const {
    throw EFxDFeException(QStringLiteral("\"%1\" não suportado em: %2")
                              .arg(QString::fromLatin1(operacao), ClassName()));
}

QByteArray TDFeSSLCryptClass::GetCertPFXData() {
    return owner_->DadosPFX();
}

void TDFeSSLCryptClass::CarregarCertificadoDeArquivoPFX() {
    const QString file = owner_->ArquivoPFX();
    QFile f(file);
    if (!QFileInfo::exists(file) || !f.open(QIODevice::ReadOnly))
        throw EFxDFeException(QStringLiteral("Arquivo: %1 não encontrado").arg(file));
    // The bytes are handed to the owner because the loader called next takes no argument; the
    // OpenSSL class reads them back from there.
    owner_->SetDadosPFX(f.readAll());
    CarregarCertificadoDeDadosPFX();
}

// Uses the local file while it is good enough and downloads a replacement otherwise. ArquivoPFX
// acts as the cache here and may be empty, in which case each load downloads. A failed download
// throws, even if the local file had loaded.
void TDFeSSLCryptClass::CarregarCertificadoDeURLPFX() {
    const QString arquivo = owner_->ArquivoPFX();
    const QString url = owner_->URLPFX();
    QString cnpjAtual;
    if (!arquivo.isEmpty() && QFileInfo::exists(arquivo)) {
        CarregarCertificadoDeArquivoPFX();
        LerInfoCertificadoCarregado();
        cnpjAtual = dados_.CNPJ;
        const qint64 dias = QDate::currentDate().daysTo(dados_.DataVenc.date());
        const QDate dataArquivo = QFileInfo(arquivo).lastModified().date();
        // With 16 days left the file is kept; with 15 or fewer it is renewed, unless it was
        // written today. Saving a download gives the file today's date, so a server that still
        // offers the old certificate isn't asked again the same day.
        if (dias > 15 || dataArquivo >= QDate::currentDate())
            return;
    }
    const bool usarCert = owner_->UseCertificateHTTP;
    // The flag is off just for this request and is put back on both paths, so an exception can't
    // leave the owner's setting changed.
    owner_->UseCertificateHTTP = false;
    QByteArray dados;
    try {
        dados = owner_->HTTPGet(url);
    } catch (...) {
        owner_->UseCertificateHTTP = usarCert;
        throw;
    }
    owner_->UseCertificateHTTP = usarCert;
    const int code = owner_->HTTPResultCode();
    if (code < 200 || code > 202)
        throw EFxDFeException(
            QStringLiteral("Http erro %1, baixando Certificado de %2").arg(code).arg(url));
    if (dados.isEmpty())
        throw EFxDFeException(QStringLiteral("Certificado obtido de %1 é inválido").arg(url));
    owner_->SetDadosPFX(dados);
    try {
        // Drops what the local file may have loaded before the new bytes are read. Its CNPJ
        // survives in cnpjAtual for the comparison below.
        DescarregarCertificado();
        CarregarCertificadoDeDadosPFX();
        LerInfoCertificadoCarregado();
    } catch (const std::exception&) {
        throw EFxDFeException(QStringLiteral("Certificado obtido de %1 é inválido").arg(url));
    }
    // Runs before the file is touched, so a certificate of another company never overwrites the
    // local copy. Without an earlier file cnpjAtual is empty and there is nothing to compare.
    if (!cnpjAtual.isEmpty() && dados_.CNPJ != cnpjAtual)
        throw EFxDFeException(
            QStringLiteral("CNPJ do Certificado obtido de %1 é diferente do CNPJ atual").arg(url));
    if (!arquivo.isEmpty()) {
        QFile::remove(arquivo);
        QFile out(arquivo);
        if (out.open(QIODevice::WriteOnly))
            out.write(dados);
    }
}

void TDFeSSLCryptClass::CarregarCertificadoDeDadosPFX() {
    throw EFxDFeException(
        QStringLiteral("\"CarregarCertificadoDeDadosPFX\" não implementado em: ") + ClassName());
}

void TDFeSSLCryptClass::CarregarCertificadoDeNumeroSerie() {
    NaoSuportado("CarregarCertificadoDeNumeroSerie");
}

// Leaves certificadoLido_ alone; DescarregarCertificado resets it.
void TDFeSSLCryptClass::Clear() {
    dados_.Clear();
    lista_.Clear();
}

QByteArray TDFeSSLCryptClass::CalcHash(const QByteArray&, TSSLDgst, bool) {
    NaoSuportado("CalcHash");
}

bool TDFeSSLCryptClass::ValidarHash(const QByteArray&, TSSLDgst, const QByteArray&, bool) {
    NaoSuportado("ValidarHash");
}

QByteArray TDFeSSLCryptClass::GerarCMSDestacado(const QByteArray&) {
    NaoSuportado("GerarCMSDestacado");
}

// Clear is virtual, so a back-end's version runs here. Classes that hold handles must override
// this method, free them and then call it, as TDFeOpenSSL does.
void TDFeSSLCryptClass::DescarregarCertificado() {
    Clear();
    certificadoLido_ = false;
}

QString TDFeSSLCryptClass::SelecionarCertificado() {
    NaoSuportado("SelecionarCertificado");
}

void TDFeSSLCryptClass::LerCertificadosStore() {
    NaoSuportado("LerCertificadosStore");
}

bool TDFeSSLCryptClass::CarregarCertificadoPublico(const QByteArray&) {
    NaoSuportado("CarregarCertificadoPublico");
}

// Loads from the first source configured, in the order URL, bytes, file, serial number; a serial
// number is thus ignored while one of the others is set. The steps are virtual, so a back-end
// replaces just the sources it handles differently.
void TDFeSSLCryptClass::CarregarCertificado() {
    DescarregarCertificado();
    Clear();
    if (!owner_->URLPFX().isEmpty())
        CarregarCertificadoDeURLPFX();
    else if (!owner_->DadosPFX().isEmpty())
        CarregarCertificadoDeDadosPFX();
    else if (!owner_->ArquivoPFX().isEmpty())
        CarregarCertificadoDeArquivoPFX();
    else if (!owner_->NumeroSerie().isEmpty())
        CarregarCertificadoDeNumeroSerie();
    else
        throw EFxDFeExceptionSemCertificado(
            QStringLiteral("DadosPFX, ArquivoPFX, URLPFX ou NumeroSerie não especificados !"));
    LerInfoCertificadoCarregado();
    // Comes last on purpose: if a step throws, the flag stays false and the next use tries the
    // whole load again.
    certificadoLido_ = true;
}

void TDFeSSLCryptClass::CarregarCertificadoSeNecessario() {
    if (!certificadoLido_)
        CarregarCertificado();
}

// Goes by the data and not by the flag. After CarregarCertificadoPublico dados_ is filled while
// certificadoLido_ is false, and the readers must show that certificate without loading the
// configured one.
void TDFeSSLCryptClass::CarregarDadosSeNecessario() {
    if (dados_.NumeroSerie.isEmpty())
        CarregarCertificadoSeNecessario();
}

// As with the readers that follow, the first call may open a file or download, and so may throw
// any loading error.
QString TDFeSSLCryptClass::CertNumeroSerie() {
    CarregarDadosSeNecessario();
    return dados_.NumeroSerie;
}
QDateTime TDFeSSLCryptClass::CertDataVenc() {
    CarregarDadosSeNecessario();
    return dados_.DataVenc;
}
QString TDFeSSLCryptClass::CertIssuerName() {
    CarregarDadosSeNecessario();
    return dados_.IssuerName();
}
QString TDFeSSLCryptClass::CertCertificadora() {
    CarregarDadosSeNecessario();
    return dados_.Certificadora;
}
QString TDFeSSLCryptClass::CertSubjectName() {
    CarregarDadosSeNecessario();
    return dados_.SubjectName();
}
QString TDFeSSLCryptClass::CertRazaoSocial() {
    CarregarDadosSeNecessario();
    return dados_.RazaoSocial;
}
QString TDFeSSLCryptClass::CertCNPJ() {
    CarregarDadosSeNecessario();
    return dados_.CNPJ;
}
TSSLTipoCertificado TDFeSSLCryptClass::CertTipo() {
    CarregarDadosSeNecessario();
    return dados_.Tipo;
}

// ---- HTTP ----

TDFeSSLHttpClass::TDFeSSLHttpClass(TDFeSSL* owner) : owner_(owner) {
    Clear();
}

// The new object shares the owner but none of the current request or response.
std::unique_ptr<TDFeSSLHttpClass> TDFeSSLHttpClass::NovaInstancia(TDFeSSL* owner) const {
    return std::make_unique<TDFeSSLHttpClass>(owner);
}

// Forgets the previous answer and its codes but keeps the request fields, which are already set
// when a request is about to run.
void TDFeSSLHttpClass::ConfigConnection() {
    DataResp.clear();
    httpResultCode_ = 0;
    internalErrorCode_ = 0;
}

void TDFeSSLHttpClass::Clear() {
    DataReq.clear();
    DataResp.clear();
    HeaderReq.clear();
    HeaderResp.clear();
    httpResultCode_ = 0;
    internalErrorCode_ = 0;
    URL.clear();
    Method.clear();
    SoapAction.clear();
    MimeType.clear();
}

// Execute takes no arguments, so the method and address travel in the fields.
void TDFeSSLHttpClass::HTTPMethod(const QString& method, const QString& url) {
    Method = method;
    URL = url;
    Execute();
}

// Sends the text by POST, or makes a GET when it is empty, and returns the body. With
// validateReturnCode just 200 to 202 pass, so a 204 becomes an error; without it the caller has to
// look at the status.
QString TDFeSSLHttpClass::Enviar(const QString& conteudoXML, const QString& url,
                                 const QString& soapAction, const QString& mimeType,
                                 const QString& authorizationHeader, bool validateReturnCode) {
    DataReq.clear();
    QString method = QStringLiteral("GET");
    if (!conteudoXML.isEmpty()) {
        DataReq = conteudoXML.toLatin1();  // callers pass text already in its wire encoding
        method = QStringLiteral("POST");
    }
    HeaderReq.clear();
    if (!authorizationHeader.isEmpty())
        HeaderReq << QStringLiteral("Authorization: ") + authorizationHeader;
    SoapAction = soapAction;
    MimeType = mimeType;
    QString resposta;
    try {
        HTTPMethod(method, url);
        // Each byte becomes one character, so nothing is lost and the caller can recover the bytes
        // with toLatin1. A UTF-8 "ã" arrives as two characters until it is decoded.
        resposta = QString::fromLatin1(DataResp);
        // The empty exception just jumps to the handler below, which builds the same full message
        // for a bad status as for a failed connection.
        if (validateReturnCode && (httpResultCode_ < 200 || httpResultCode_ > 202))
            throw EFxDFeException(QString());
    } catch (const std::exception&) {
        // Read again because HTTPMethod may have thrown before the assignment above, with part of
        // an answer already received.
        resposta = QString::fromLatin1(DataResp);
        // The address is filled in last and the body is joined with +. A "%20" or similar in
        // either one would otherwise be taken for a marker by a later arg.
        throw EFxDFeException(QStringLiteral("Erro Interno: %1\r\nErro HTTP: %2\r\nURL: %3")
                                  .arg(internalErrorCode_)
                                  .arg(httpResultCode_)
                                  .arg(url) +
                              QStringLiteral("\r\n") + GetLastErrorDesc() + QStringLiteral("\r\n") +
                              resposta);
    }
    return resposta;
}

// ---- XML signing ----

QString TDFeSSLXmlSignClass::Assinar(const QString&, const QString&, const QString&, const QString&,
                                     const QString&, const QString&, const QString&,
                                     const QString&) {
    throw EFxDFeException(ClassName() + QStringLiteral(".Assinar, não implementado"));
}

// msgErro is emptied before the throw, so the caller doesn't keep a message from an earlier
// validation.
bool TDFeSSLXmlSignClass::Validar(const QString&, const QString&, QString& msgErro) {
    msgErro.clear();
    throw EFxDFeException(QStringLiteral("\"Validar\" não suportado em: ") + ClassName());
}

// Answers false instead of throwing, and leaves both output arguments as they were.
bool TDFeSSLXmlSignClass::AssinarArvore(_xmlDoc*, const QString&, const QString&, QString&,
                                        TXmlDocCompartilhado&) {
    return false;
}

bool TDFeSSLXmlSignClass::ValidarArvoreValida(const _xmlDoc*, const QString&) {
    return false;
}

bool TDFeSSLXmlSignClass::VerificarAssinatura(const QString&, QString& msgErro, const QString&,
                                              const QString&, const QString&, const QString&,
                                              const QString&) {
    msgErro.clear();
    throw EFxDFeException(QStringLiteral("\"ValidarAssinatura\" não suportado em: ") + ClassName());
}

// Searches the text without parsing the XML, so SignatureMethod and Algorithm must be separated by
// exactly one space. The name is what follows the "#": a value ending in "xmldsig-more#rsa-sha256"
// gives dgstSHA256. Names are compared in lower case, and one outside the three known throws.
TSSLDgst TDFeSSLXmlSignClass::ObterDigestAlgorithm(const QString& conteudoXML) const {
    QString algoritmo;
    for (const char* ns :
         {"http://www.w3.org/2000/09/xmldsig#", "http://www.w3.org/2001/04/xmldsig-more#"}) {
        // Both quote styles are valid XML, and the value ends at the same character that opened
        // it. Without a closing quote the rest of the text is taken, which then fails as an
        // unknown algorithm.
        for (const QChar quote : {QLatin1Char('"'), QLatin1Char('\'')}) {
            const QString marca =
                QStringLiteral("SignatureMethod Algorithm=") + quote + QString::fromLatin1(ns);
            const int at = conteudoXML.indexOf(marca);
            if (at >= 0) {
                const int from = at + marca.size();
                const int end = conteudoXML.indexOf(quote, from);
                algoritmo = conteudoXML.mid(from, end < 0 ? -1 : end - from).toLower();
                break;
            }
        }
        // The break above leaves just the loop over quotes; this one stops the search through the
        // namespaces.
        if (!algoritmo.isEmpty())
            break;
    }
    if (algoritmo.isEmpty())
        throw EFxDFeException(
            QStringLiteral("Não foi possivel recuperar o \"Digest Algorithm\" do XML"));
    if (algoritmo == QLatin1String("rsa-sha1"))
        return TSSLDgst::dgstSHA1;
    if (algoritmo == QLatin1String("rsa-sha256"))
        return TSSLDgst::dgstSHA256;
    if (algoritmo == QLatin1String("rsa-sha512"))
        return TSSLDgst::dgstSHA512;
    throw EFxDFeException(QStringLiteral("Digest Algorithm, \"%1\" não suportado").arg(algoritmo));
}

}  // namespace dfe
