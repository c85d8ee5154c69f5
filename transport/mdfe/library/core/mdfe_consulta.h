#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <memory>

#include "dfe/webservice/core/dfe_comum.h"
#include "transport/mdfe/library/conversions/core/mdfe_exception.h"
#include "transport/mdfe/library/core/mdfe_webservice.h"
#include "transport/mdfe/library/events/core/cons_sit_mdfe.h"
#include "transport/mdfe/library/model/core/proc_infra_sa.h"
#include "transport/shared/events/core/evento_transporte.h"
#include "transport/shared/webservice/core/consulta_situacao_transporte.h"

// The situation query of one MDF-e, which also brings the loaded manifest's protocol and events
// up to date and files the events it carries, and the query of an issuer's manifests still
// open.

namespace transport::mdfe {

// The MDF-e's names for the situation queries of the transport families.
struct TFamiliaConsultaMDFe : TFamiliaWebServiceMDFe {
    using Pedido = TConsSitMDFe;
    static constexpr QString TConsSitMDFe::*kChavePedido = &TConsSitMDFe::chMDFe;
    // A cancellation or a closing stands for the manifest's situation.
    static bool EventoDeSituacao(dfe::TFxTipoEvento t) {
        return t == dfe::TFxTipoEvento::teCancelamento || t == dfe::TFxTipoEvento::teEncerramento;
    }
};

class TMDFeConsulta
    : public webservice::TConsultaSituacaoTransporte<TMDFeWebService, TFamiliaConsultaMDFe> {
public:
    TMDFeConsulta(TFxMDFe* owner, TManifestos& manifestos);
    QString ClassName() const override { return QStringLiteral("TMDFeConsulta"); }
    // The key and ExtrairEventos survive.
    void Clear() override;

    QString MDFeChave() const { return chave_; }
    // The digits of the value (everything before the first pair of digits dropped) must be an
    // access key: EFxMDFeException "Chave "<value>" inválida.".
    void SetMDFeChave(const QString& valor) { DefinirChave(valor); }
    bool ExtrairEventos = false;

    QString RetMDFeDFe() const { return retDFe_; }
    const dfe::TProcDFe& protMDFe() const { return protDFe_; }
    const TRetEventoMDFeCollection& procEventoMDFe() const { return procEventoMDFe_; }
    const TProcInfraSA& procInfraSA() const { return procInfraSA_; }

protected:
    void DefinirURL() override;
    bool TratarResposta() override;

private:
    void AtualizarManifesto(TManifesto& m, const TRetConsSitMDFe& ret);
    void GravarEventos(QString texto);

    TManifestos& manifestos_;
    TRetEventoMDFeCollection procEventoMDFe_;
    TProcInfraSA procInfraSA_;
};

class TMDFeConsultaMDFeNaoEnc : public TMDFeWebService, public eventos::TCabecalhoSituacao {
public:
    explicit TMDFeConsultaMDFeNaoEnc(TFxMDFe* owner);
    QString ClassName() const override { return QStringLiteral("TMDFeConsultaMDFeNaoEnc"); }
    // CNPJCPF survives.
    void Clear() override;

    QString CNPJCPF;
    QString Msg() const { return FPMsg; }
    const TRetInfMDFeCollection& InfMDFe() const { return infMDFe_; }

protected:
    void DefinirDadosMsg() override;
    // True only for 111 (open manifests found) and 112 (none open).
    bool TratarResposta() override;
    QString GerarMsgLog() override;
    QString GerarMsgErro(const std::exception& e) override;

private:
    TRetInfMDFeCollection infMDFe_;
};

}  // namespace transport::mdfe
