#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include "dfe/nfe/core/fx_nfe.h"
#include "dfe/nfe/core/nfe_webservice.h"

// The query of the centralised GTIN registry of the tax authorities (SVRS "ccgConsGTIN"): the
// request consGTIN and the answer retConsGTIN of layout 1.00, sent through the fiscal core's
// SOAP template with the component's certificate. The component's status is the only thing
// the query changes while it runs; it never pumps user events.
namespace dfe::nfe {

// retConsGTIN.
struct TRetConsGTIN {
    QString verAplic, xMotivo, GTIN, tpGTIN, xProd, NCM;
    int cStat = 0;
    QDateTime dhResp;
    QStringList CEST;
};

// The request of one GTIN (8, 12, 13 or 14 digits); no signature.
QString GerarConsGTIN(const QString& gtin);
// Reads a retConsGTIN (bare or inside a SOAP answer); fields absent stay empty.
TRetConsGTIN LerRetConsGTIN(const QString& xml);

class TFxGTIN;

class TNFeConsultaGTIN : public TNFeWebService {
public:
    explicit TNFeConsultaGTIN(TFxGTIN* owner);
    QString ClassName() const override { return QStringLiteral("TNFeConsultaGTIN"); }
    void Clear() override;

    QString GTIN;
    const TRetConsGTIN& Retorno() const { return retorno_; }

protected:
    void DefinirURL() override;
    void DefinirServicoEAction() override;
    void DefinirDadosMsg() override;
    bool TratarResposta() override;
    QString GerarMsgLog() override;

private:
    TFxGTIN* gtin_;
    TRetConsGTIN retorno_;
};

class TFxGTIN : public TFxNFe {
public:
    // The registry's address (the SVRS service every state uses).
    static inline const QString kURLPadrao =
        QStringLiteral("https://dfe-servico.svrs.rs.gov.br/ws/ccgConsGTIN/ccgConsGTIN.asmx");

    TFxGTIN();
    ~TFxGTIN() override;

    // The address of the service; kURLPadrao unless set.
    QString URLConsulta = kURLPadrao;
    // One query; true when the service answered (the answer in Retorno, whatever its status).
    // A GTIN that is not 8, 12, 13 or 14 digits is refused before anything is sent.
    bool Consultar(const QString& gtin);
    const TRetConsGTIN& Retorno() const { return consulta_->Retorno(); }
    TNFeConsultaGTIN& Consulta() { return *consulta_; }

private:
    std::unique_ptr<TNFeConsultaGTIN> consulta_;
};

}  // namespace dfe::nfe
