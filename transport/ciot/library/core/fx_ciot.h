#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "dfe/dfe/core/fx_dfe.h"
#include "dfe/webservice/core/dfe_webservice.h"
#include "transport/ciot/library/conversions/core/conversao_ciot.h"
#include "transport/ciot/library/core/ciot_exception.h"
#include "transport/ciot/library/core/configuracoes_ciot.h"

// The CIOT component: owns the CIOT settings, the contracts and the requests; sends the single
// contract to the configured operator; the status and the e-mail of a contract go through it.

namespace transport::ciot {

class TContratos;
class TWebServices;

class TFxCIOT : public dfe::TFxDFe {
public:
    TFxCIOT();
    ~TFxCIOT() override;

    TConfiguracoesCIOT& Configuracoes() {
        return static_cast<TConfiguracoesCIOT&>(TFxDFe::Configuracoes());
    }
    TContratos& Contratos() { return *contratos_; }
    TWebServices& WebServices() { return *webServices_; }

    // Sends the single contract (its request generated again); true only when the operator
    // reports success. No contract, more than one, and a run without success raise through
    // GerarException; when the log handler marks the error handled the result is false and,
    // for a wrong count, nothing is sent.
    bool Enviar(const QString& aNomePDF = QString());
    // Told of each failed transfer of a request; may ask for a re-send or drop the failure.
    dfe::TDFeOnTransmitError OnTransmitError;

    TStatusFxCIOT Status() const { return status_; }
    // Fires OnStatusChange only when the value changes.
    void SetStatus(TStatusFxCIOT value);
    std::function<void(TFxCIOT&)> OnStatusChange;

    // The clock of the contracts' file names and NumID (tests set it).
    std::function<QDateTime()> Relogio = [] { return QDateTime::currentDateTime(); };

    QString GetNomeModeloDFe() const override { return QStringLiteral("CIOT"); }
    QString GetNameSpaceURI() const override { return QString(); }
    // No CIOT service has a schema file.
    QString ObterSchemaDoServico(const QString&) const override { return QString(); }

    static bool cStatConfirmado(int aValue) { return aValue == 100 || aValue == 150; }
    static bool cStatProcessado(int aValue) {
        return aValue == 100 || aValue == 110 || aValue == 150 || aValue == 301 || aValue == 302;
    }

    static TSchemaCIOT IdentificaSchema(const QString&) { return TSchemaCIOT::schEnviar; }
    // The schema file of a layout's service: none, since no CIOT service has a schema.
    QString GerarNomeArqSchema(TLayOutCIOT aLayOut, double versaoServico);

    // ---- service addresses (sections "CIOT_XX_P" and "CIOT_XX_H" of "FxCIOTServicos") ----
    // The address of a layout's service for the configured environment, asked at the
    // configured version; the version found (a bare service key keeps the one asked).
    void LerServicoDeParams(TLayOutCIOT layOutServico, double& versao, QString& url);
    // The version of a layout's service, with two decimals and a point ("5.00").
    QString LerVersaoDeParams(TLayOutCIOT layOutServico);
    using TFxDFe::LerServicoDeParams;
    using TFxDFe::LerVersaoDeParams;

    // The base e-mail inside the status stCIOTEmail, back to stCIOTIdle also after a failure.
    void EnviarEmail(const QString& sPara, const QString& sAssunto,
                     const QStringList& sMensagem = {}, const QStringList& sCC = {},
                     const QStringList& anexos = {}, const QByteArray* streamCIOT = nullptr,
                     const QString& nomeArq = QString(), const QStringList& sReplyTo = {},
                     const QStringList& sBCC = {}) override;

private:
    std::unique_ptr<TContratos> contratos_;
    std::unique_ptr<TWebServices> webServices_;
    TStatusFxCIOT status_ = TStatusFxCIOT::stCIOTIdle;
};

}  // namespace transport::ciot
