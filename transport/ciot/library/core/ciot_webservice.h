#pragma once

#include <QString>

#include "dfe/webservice/core/dfe_webservice.h"
#include "transport/ciot/library/conversions/core/conversao_ciot.h"

// What every request of the CIOT component shares, on the fiscal core's request template: the
// component's status while it runs, the address of its layout in the configured environment,
// the operator's wrapping (the ANTT JSON as it is, e-Frete and Pamcard in a SOAP 1.1 envelope
// with an empty header), the send without an XML declaration in front, and the saved request
// and answer files with the e-Frete credentials masked. A handled error on the way (an expired
// certificate, a missing address, the operator's HTTP error) stops the run: nothing more is
// sent and the run ends false with that error as its message.
//
// The generic request TCIOTEnvioWebService sends a ready text to a given address with a given
// action.

namespace transport::ciot {

class TFxCIOT;
class TConfiguracoesCIOT;

// The SOAP 1.1 envelope namespace.
inline constexpr const char* kNsSoap11 = "http://schemas.xmlsoap.org/soap/envelope/";

class TCIOTWebService : public dfe::TDFeWebService {
public:
    explicit TCIOTWebService(TFxCIOT* owner);
    QString ClassName() const override { return QStringLiteral("TCIOTWebService"); }
    void Clear() override;

    TStatusFxCIOT Status() const { return PStatus; }
    TLayOutCIOT Layout() const { return PLayout; }

protected:
    TConfiguracoesCIOT& ConfiguracoesCIOT() const;
    TCIOTIntegradora Integradora() const;
    void InicializarServico() override;
    // The address and version of PLayout through the component's lookup.
    void DefinirURL() override;
    void DefinirEnvelopeSoap() override;
    void EnviarDados() override;
    void SalvarEnvio() override;
    void SalvarResposta() override;
    void FinalizarServico() override;
    QString GerarVersaoDadosSoap() override;

    // Raises through the component; when its log handler marks the error handled, the run is
    // stopped instead (Interrompido) with the text as its message.
    void Interromper(const QString& msg);
    bool Interrompido() const { return interrompido_; }

    TFxCIOT* fxCIOT_;
    TStatusFxCIOT PStatus = TStatusFxCIOT::stCIOTIdle;
    TLayOutCIOT PLayout = TLayOutCIOT::LayeFreteOperacaoTransporte;

private:
    void Salvar(const QString& tag, const QString& texto, const QString& soap, bool utf8);
    bool interrompido_ = false;
};

// A ready text sent unchanged to URLEnvio with the action SoapActionEnvio (also its service);
// the answer is the content of the envelope's body.
class TCIOTEnvioWebService : public TCIOTWebService {
public:
    explicit TCIOTEnvioWebService(TFxCIOT* owner);
    QString ClassName() const override { return QStringLiteral("TCIOTEnvioWebService"); }
    void Clear() override;

    QString XMLEnvio;
    QString URLEnvio;
    QString SoapActionEnvio;
    // The attribute "versao" of the last text sent.
    QString Versao() const { return versao_; }

protected:
    void DefinirServicoEAction() override;
    void DefinirURL() override;
    void DefinirDadosMsg() override;
    bool TratarResposta() override;
    QString GerarMsgErro(const std::exception& e) override;
    QString GerarVersaoDadosSoap() override;

private:
    QString versao_;
};

// The content of the first element of that qualified name ("soap:Body"), the name compared
// without regard to case; empty when it is absent or not closed.
QString ConteudoElementoCIOT(const QString& texto, const QString& nomeQualificado);

}  // namespace transport::ciot
