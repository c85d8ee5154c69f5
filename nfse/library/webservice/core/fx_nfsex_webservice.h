#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <exception>

#include "nfse/library/model/core/enumerados_nfse.h"

// One service call of an NFS-e provider to its tax authority: the request built by a variant
// (envelope, body, content type), saved with its reply, the company certificate applied and
// checked, the request sent through the component's HTTP client or its transmit hook, the
// useful part of the reply extracted, SOAP faults detected and every transport failure wrapped
// in one message. Created by the provider for one call and freed by the flow.

namespace dfe {
class TFxDFe;
class TFxXmlDocument;
class TDFeSSLHttpClass;
}  // namespace dfe

namespace nfse::library {

class TConfiguracoesNFSe;
class TDonoConfiguracoesNFSe;
class TConfigGeral;

class TFxNFSeXWebservice {
public:
    // Marker that stands for the password and the authorization key in saved copies and in
    // ReqHeaders.
    static constexpr const char* kSegredoOculto = "********";

    // The owner is the NFS-e component: a TFxDFe whose configuration is TConfiguracoesNFSe
    // (EFxNFSeException otherwise); its NFS-e owner interface gives the provider and the hooks.
    TFxNFSeXWebservice(dfe::TFxDFe& owner, TMetodo metodo, const QString& url,
                       const QString& method);
    virtual ~TFxNFSeXWebservice();
    TFxNFSeXWebservice(const TFxNFSeXWebservice&) = delete;
    TFxNFSeXWebservice& operator=(const TFxNFSeXWebservice&) = delete;

    QString URL() const { return FPURL; }
    QString BaseURL() const;
    QString MimeType() const { return FPMimeType; }
    QString Envio() const { return FPEnvio; }
    // The request as it may be kept or shown: with the password replaced by the marker when
    // the request holds one.
    QString EnvioMascarado() const { return FPEnvioSalvar.isEmpty() ? FPEnvio : FPEnvioSalvar; }
    // The reply decoded (UTF-8 when valid, else Latin-1); RetornoBytes keeps it as received.
    QString Retorno() const { return FPRetorno; }
    QByteArray RetornoBytes() const { return retornoBytes_; }
    QString Method() const { return FPMethod; }
    QString HtmlRetorno() const { return FHtmlRetorno; }
    TMetodo Metodo() const { return FMetodo; }
    QString Prefixo() const { return FPrefixo; }
    void SetPrefixo(const QString& v) { FPrefixo = v; }
    QString Path() const { return FPath; }
    void SetPath(const QString& v) { FPath = v; }
    QString ReqHeaders() const { return FReqHeaders; }
    void SetReqHeaders(const QString& v) { FReqHeaders = v; }
    bool UseOuterXml() const { return FUseOuterXml; }
    void SetUseOuterXml(bool v) { FUseOuterXml = v; }
    QString ArqEnv() const { return FPArqEnv; }
    QString ArqResp() const { return FPArqResp; }
    // Attempts made by the last exchange (1 without re-sends).
    int Tentativas() const { return tentativas_; }
    // HTTP status of the last reply (0 before a reply or when the transmit hook gave none).
    int HttpResultCode() const { return FPHttpResultCode; }

    QString Executar(const QString& soapAction, const QString& mensagem,
                     const QStringList& responseTags, const QStringList& namespaces);
    QString ExecutarComCabecalho(const QString& soapAction, const QString& mensagem,
                                 const QString& cabecalhoSoap, const QStringList& responseTags,
                                 const QStringList& namespaces);

    // ---- services: the base raises "Serviço %s não implementado para este provedor." ----
    virtual QString Recepcionar(const QString& ACabecalho, const QString& AMSG);
    virtual QString ConsultarLote(const QString& ACabecalho, const QString& AMSG);
    virtual QString ConsultarSituacao(const QString& ACabecalho, const QString& AMSG);
    virtual QString ConsultarNFSePorRps(const QString& ACabecalho, const QString& AMSG);
    virtual QString ConsultarNFSe(const QString& ACabecalho, const QString& AMSG);
    virtual QString ConsultarNFSePorChave(const QString& ACabecalho, const QString& AMSG);
    virtual QString ConsultarNFSePorFaixa(const QString& ACabecalho, const QString& AMSG);
    virtual QString ConsultarNFSeServicoPrestado(const QString& ACabecalho, const QString& AMSG);
    virtual QString ConsultarNFSeServicoTomado(const QString& ACabecalho, const QString& AMSG);
    virtual QString ConsultarLinkNFSe(const QString& ACabecalho, const QString& AMSG);
    virtual QString Cancelar(const QString& ACabecalho, const QString& AMSG);
    virtual QString GerarNFSe(const QString& ACabecalho, const QString& AMSG);
    virtual QString RecepcionarSincrono(const QString& ACabecalho, const QString& AMSG);
    virtual QString SubstituirNFSe(const QString& ACabecalho, const QString& AMSG);
    virtual QString GerarToken(const QString& ACabecalho, const QString& AMSG);
    virtual QString AbrirSessao(const QString& ACabecalho, const QString& AMSG);
    virtual QString FecharSessao(const QString& ACabecalho, const QString& AMSG);
    virtual QString TesteEnvio(const QString& ACabecalho, const QString& AMSG);
    virtual QString EnviarEvento(const QString& ACabecalho, const QString& AMSG);
    virtual QString ConsultarEvento(const QString& ACabecalho, const QString& AMSG);
    virtual QString ConsultarDFe(const QString& ACabecalho, const QString& AMSG);
    virtual QString ConsultarParam(const QString& ACabecalho, const QString& AMSG);
    virtual QString ConsultarSeqRps(const QString& ACabecalho, const QString& AMSG);
    virtual QString ObterDANFSE(const QString& ACabecalho, const QString& AMSG);

    // The entities of a reply text as characters; with decodificar every "&" left becomes
    // "&amp;".
    static QString DecodificarTextoXml(const QString& texto, bool decodificar, bool ehUTF8);

protected:
    virtual void FazerLog(const QString& mensagem, bool exibir);
    virtual void GerarException(const QString& mensagem, const std::exception* e = nullptr);
    virtual QString RemoverEnvelopeSoap(const QString& retorno);
    virtual QString GerarPrefixoArquivo();
    virtual void SalvarEnvio(const QString& envio, const QString& dados);
    virtual void SalvarRetornoWebService(const QString& retorno);
    virtual void SalvarRetornoDadosMsg(const QString& retorno);
    virtual void SetHeaders(dfe::TDFeSSLHttpClass& http);
    virtual QString DefinirMsgEnvio(const QString& mensagem, const QString& soapAction,
                                    const QString& cabecalhoSoap,
                                    const QStringList& namespaces) = 0;
    virtual QString ExtrairRetorno(const QString& retorno, const QStringList& responseTags);
    virtual QString TratarXmlRetornado(const QString& retorno);
    virtual void VerificarErroSoap(const dfe::TFxXmlDocument& documento);
    virtual void VerificarCertificado();
    virtual void EnviarDados(const QString& soapAction);
    virtual void TransmitirHttp(int& httpResultCode, int& internalErrorCode);
    virtual void ConfigurarHttpClient();
    virtual void LevantarExcecaoHttp();

    // ---- for the variants ----
    // Takes the component's HTTP client into FPHttpClient and clears it.
    dfe::TDFeSSLHttpClass& TomarHttpClient();
    TConfiguracoesNFSe& Configuracoes() const { return *FPConfiguracoes; }
    // The provider's general parameters (defaults while no provider is selected).
    const TConfigGeral& ConfigGeral() const;
    // The NFS-e owner interface of the component; null when it has none.
    TDonoConfiguracoesNFSe* DonoNFSe() const { return donoNFSe_; }
    // Plain-text writing of a saved copy (as UTF-8, or the bytes given); false when a handled
    // error stopped it.
    bool GravarTexto(const QString& nome, const QString& texto, const QString& pasta,
                     const QByteArray* bruto = nullptr);

    QString FPrefixo;
    QString FPath;
    QString FHtmlRetorno;
    dfe::TDFeSSLHttpClass* FPHttpClient = nullptr;
    QString FPMethod;
    TMetodo FMetodo;
    QString FPFaultNode, FPFaultCodeNode, FPFaultMsgNode;
    TConfiguracoesNFSe* FPConfiguracoes = nullptr;
    dfe::TFxDFe* FPDFeOwner = nullptr;
    QString FPURL;
    QString FPMimeType;
    QString FPEnvio;
    QString FPRetorno;
    bool FUseOuterXml = true;
    QString FReqHeaders;
    QString FPArqEnv, FPArqResp;
    QString FPMsgOrig;
    // Set by the variant: the request goes out as UTF-8 (else as Windows-1252).
    bool FPEnvioUTF8 = false;
    // The request as saved: the variant's text with the password replaced by the marker;
    // empty when the request holds no secret.
    QString FPEnvioSalvar;
    int FPHttpResultCode = 0;

private:
    [[noreturn]] void NaoImplementado(const char* servico);
    // The reply's bytes as received when the text is the whole reply (a PDF is saved byte for
    // byte); null otherwise.
    const QByteArray* BytesDoRetorno(const QString& texto) const;

    TDonoConfiguracoesNFSe* donoNFSe_ = nullptr;
    QByteArray retornoBytes_;
    int tentativas_ = 0;
};

// The HTML part of a reply: from "<codigo_html>" to the following "</codigo_html>" with
// "&lt;", "&gt;" and "&quot;" as characters; empty when there is none.
QString ExtrairHtmlRetorno(const QString& retorno);

}  // namespace nfse::library
