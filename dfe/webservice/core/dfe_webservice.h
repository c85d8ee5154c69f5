#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <exception>
#include <functional>

namespace dfe {

class TFxDFe;
class TConfiguracoes;
class TWebServicesConf;
class TFxXmlWriterOptions;

// Transfer hooks of a request. OnTransmit performs the transfer itself (it gets the envelope,
// address, action and content type and returns the answer and both codes); OnTransmitError is
// told of a failed attempt and may ask for a re-send (retentar) or drop the failure (tratado);
// OnTransmitted receives the envelope sent (as UTF-8 bytes) and the HTTP status.
using TDFeOnTransmit = std::function<void(
    const QString& dados, const QString& url, const QString& soapAction, const QString& mimeType,
    QString& resposta, int& httpResultCode, int& internalErrorCode)>;
using TDFeOnTransmitError = std::function<void(
    int httpError, int internalError, const QString& url, const QString& dadosEnviados,
    const QString& soapAction, bool& retentar, bool& tratado)>;
using TDFeOnTransmitted = std::function<void(const QByteArray& envelope, int httpResultCode)>;

// Base of every SOAP request to a tax-authority web service: Executar runs a fixed sequence
// of steps; a family base fills in the address, the header version and the clean-up, and each
// concrete service the service namespace, the action, the message and the reading of the
// answer. The transfer goes through the owner's security facade.
//
// RetornoWS holds the answer decoded from UTF-8 (Latin-1 when it is not valid UTF-8); the
// envelope goes out as UTF-8 bytes, signed or not. Re-sends asked by OnTransmitError are
// bounded by kMaxReenvios per Executar.
class TDFeWebService {
public:
    static constexpr int kMaxReenvios = 3;

    explicit TDFeWebService(TFxDFe* owner);
    virtual ~TDFeWebService();
    TDFeWebService(const TDFeWebService&) = delete;
    TDFeWebService& operator=(const TDFeWebService&) = delete;

    virtual QString ClassName() const { return QStringLiteral("TDFeWebService"); }
    virtual void Clear();
    // Runs one request; True when the concrete TratarResposta reports success.
    bool Executar();
    // Copies the owner's writer settings into the options of a message writer.
    void AjustarOpcoes(TFxXmlWriterOptions& opcoes) const;
    bool UsaIntegrador() const { return false; }

    QString SoapVersion() const { return FPSoapVersion; }
    QString SoapEnvelopeAtributtes() const { return FPSoapEnvelopeAtributtes; }
    QString HeaderElement() const { return FPHeaderElement; }
    QString BodyElement() const { return FPBodyElement; }
    QString CabMsg() const { return FPCabMsg; }
    QString DadosMsg() const { return FPDadosMsg; }
    QString EnvelopeSoap() const { return FPEnvelopeSoap; }
    QString RetornoWS() const { return FPRetornoWS; }
    QString RetWS() const { return FPRetWS; }
    QString Msg() const { return FPMsg; }
    QString URL() const { return FPURL; }
    QString VersaoServico() const { return FPVersaoServico; }
    QString ArqEnv() const { return FPArqEnv; }
    QString ArqResp() const { return FPArqResp; }
    QString Servico() const { return FPServico; }
    QString SoapAction() const { return FPSoapAction; }
    QString MimeType() const { return FPMimeType; }
    QString AuthorizationHeader() const { return FPAuthorizationHeader; }
    bool ValidateReturnCode() const { return FPValidateReturnCode; }
    // Codes of the last attempt of EnviarDados.
    int HTTPResultCode() const { return httpResultCode_; }
    int InternalErrorCode() const { return internalErrorCode_; }
    // Attempts made by the last EnviarDados (1 without re-sends).
    int Tentativas() const { return tentativas_; }

    TDFeOnTransmit OnTransmit;
    TDFeOnTransmitError OnTransmitError;
    TDFeOnTransmitted OnTransmitted;

protected:
    virtual void FazerLog(const QString& msg, bool exibir);
    virtual void GerarException(const QString& msg, const std::exception* e = nullptr);
    virtual void InicializarServico();
    virtual void DefinirServicoEAction();
    virtual void DefinirURL();
    virtual void DefinirDadosMsg();
    virtual void DefinirDadosIntegrador() {}
    virtual void DefinirEnvelopeSoap();
    virtual void SalvarEnvio();
    virtual void EnviarDados();
    // The send loop of EnviarDados, for a family that prepares its envelope otherwise: the
    // bytes (as Latin-1 characters) through OnTransmit or the facade, OnTransmitError asked after
    // each failed attempt, re-sends bounded by kMaxReenvios; RetornoWS, the codes and the count
    // of attempts as they ended.
    void Transmitir(const QString& bytesEnvio);
    virtual bool TratarResposta();
    virtual void SalvarResposta();
    virtual void FinalizarServico() {}
    virtual void VerificarSemResposta();
    virtual QString GerarNameSpaceWsdl();
    virtual void AssinarXML(const QString& xml, const QString& docElement,
                            const QString& infElement, const QString& signatureNode,
                            const QString& selectionNamespaces, const QString& idSignature,
                            const QString& msgErro);
    virtual QString GerarMsgLog() { return QString(); }
    virtual QString GerarMsgErro(const std::exception&) { return QString(); }
    virtual QString GerarCabecalhoSoap();
    virtual QString GerarVersaoDadosSoap();
    virtual QString GerarUFSoap();
    virtual QString GerarPrefixoArquivo();

    // Raises "<step> não implementado para: <class>" through GerarException.
    void NaoImplementado(const char* passo);
    // Asks for a receipt's result as the settings say: after the first wait
    // (AguardarConsultaRet), again while the answer reads as still in process, at most
    // Tentativas more times, IntervaloTentativas apart (a second at least); aguardar is given
    // each wait in milliseconds.
    void ExecutarComTentativas(const TWebServicesConf& ws,
                               const std::function<void(unsigned)>& aguardar);

    // The event batch to send, written from a copy of the caller's: the batch number, every
    // event's environment set, cOrgao as the event reads it and its signature dropped, the
    // service's version and the owner's writer settings.
    template <class Lote, class Ambiente>
    void EscreverLoteEventos(Lote& lote, const Lote& origem, std::int64_t idLote,
                             Ambiente ambiente) const {
        lote.idLote = idLote;
        lote.Evento = origem.Evento;
        for (int i = 0; i < lote.Evento.Count(); ++i) {
            auto& ev = lote.Evento.Items(i).InfEvento;
            ev.tpAmb = ambiente;
            ev.SetcOrgao(ev.cOrgao());
            lote.Evento.Items(i).signature.Clear();
        }
        lote.Versao = FPVersaoServico;
        AjustarOpcoes(lote.Opcoes());
        lote.GerarXml();
    }

    QString FPSoapVersion;
    QString FPSoapEnvelopeAtributtes;
    QString FPHeaderElement;
    QString FPBodyElement;
    QString FPCabMsg;
    QString FPDadosMsg;
    QString FPEnvelopeSoap;
    QString FPRetornoWS;
    QString FPRetWS;
    QString FPMsg;
    QString FPURL;
    QString FPVersaoServico;
    TConfiguracoes* FPConfiguracoes = nullptr;
    TFxDFe* FPDFeOwner = nullptr;
    QString FPArqEnv;
    QString FPArqResp;
    QString FPServico;
    QString FPSoapAction;
    QString FPMimeType;
    QString FPAuthorizationHeader;
    bool FPValidateReturnCode = true;

private:
    int httpResultCode_ = 0;
    int internalErrorCode_ = 0;
    int tentativas_ = 0;
};

// The text of a web-service answer: UTF-8 when the bytes are valid UTF-8, else Latin-1.
QString DecodificarRespostaWS(const QByteArray& bytes);

// The send loop of the web services with the owner's transmit-error hook. `enviar` is one
// attempt (it resets the reply and the codes itself); `tentativas` counts the attempts from 1.
// After a failure `aoFalhar` may ask to send again (at most kMaxReenvios re-sends; past that
// the failure is raised) or mark it handled: the loop ends and the result is false. With
// neither, `semTratamento` (when given) may raise an exception of its own, else the failure is
// raised again. True when an attempt went through.
bool EnviarComReenvios(int& tentativas, const std::function<void()>& enviar,
                       const std::function<void(bool& retentar, bool& tratado)>& aoFalhar,
                       const std::function<void()>& semTratamento = {});

}  // namespace dfe

namespace dfe {
// The content (inner XML) of the first element of that local name in a SOAP answer, searched
// depth-first; empty when there is none. Raises EFxXmlException for malformed XML.
QString ExtrairConteudoResposta(const QString& retornoWS, const QString& nomeElemento);
}  // namespace dfe
