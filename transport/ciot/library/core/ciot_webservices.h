#pragma once

#include <QString>
#include <memory>

#include "transport/ciot/library/core/ciot_webservice.h"

// The send request of the CIOT component and the holder of its requests. TCIOTEnviar takes the
// single contract's request, chooses from the integrator and the operation the address, the
// service, the SOAP action, the content type, the namespaces of the envelope and the file
// tags, posts it, cuts the answer out of its envelope, has the reply reader fill RetornoEnvio,
// saves a returned PDF in the download folder and composes the message. Success is the
// answer's Sucesso being exactly "true".

namespace transport::ciot {

class TContratos;
class TRetornoEnvio;

// The operators' namespace roots, as their services' WSDLs declare them.
inline constexpr const char* kNsEFrete = "http://schemas.ipc.adm.br";
inline constexpr const char* kNsPamcard = "http://webservice.pamcard.jee.pamcary.com.br";
// The Pamcard transactional service (its SOAP action ends in "executeRequest").
inline constexpr const char* kNsPamcardTransacional =
    "http://webservice.pamcard.jee.pamcary.com.br/WSTransacional/";

class TCIOTEnviar : public TCIOTWebService {
public:
    TCIOTEnviar(TFxCIOT* owner, TContratos& contratos);
    ~TCIOTEnviar() override;
    QString ClassName() const override { return QStringLiteral("TCIOTEnviar"); }
    // Also a fresh RetornoEnvio.
    void Clear() override;

    TRetornoEnvio& RetornoEnvio() { return *retornoEnvio_; }
    int CodRetorno = 0;
    // Base name of a returned PDF (the service's protocol when empty).
    QString NomePDF;

protected:
    void DefinirServicoEAction() override;
    void DefinirURL() override;
    void DefinirDadosMsg() override;
    void DefinirEnvelopeSoap() override;
    bool TratarResposta() override;
    QString GerarMsgLog() override;
    QString GerarMsgErro(const std::exception& e) override;

private:
    // The first contract's operation (opLogin without a contract).
    TpOperacao Operacao() const;
    void ServicoEFrete(TpOperacao op);
    void ServicoPamcard(TpOperacao op);
    void SalvarPDF();

    TContratos& contratos_;
    std::unique_ptr<TRetornoEnvio> retornoEnvio_;
};

// The ANTT path of an operation (also its service and file tag); empty for one the ANTT has not.
QString CaminhoANTT(TpOperacao op);
// Letters, digits, "-", "_" and "." of a PDF's base name, followed by ".pdf".
QString NomeArquivoPDFCIOT(const QString& base);

class TWebServices {
public:
    explicit TWebServices(TFxCIOT* owner);
    ~TWebServices();
    TWebServices(const TWebServices&) = delete;
    TWebServices& operator=(const TWebServices&) = delete;

    TFxCIOT& FxCIOT() { return *owner_; }
    TCIOTEnviar& CIOTEnviar() { return *enviar_; }
    TCIOTEnvioWebService& EnvioWebService() { return *envioWebService_; }

    // Runs CIOTEnviar with that PDF name; a run that does not succeed raises its message
    // through the component, and gives false when the log handler marks it handled.
    bool Envia(const QString& aNomePDF);

private:
    TFxCIOT* owner_;
    std::unique_ptr<TCIOTEnviar> enviar_;
    std::unique_ptr<TCIOTEnvioWebService> envioWebService_;
};

}  // namespace transport::ciot
