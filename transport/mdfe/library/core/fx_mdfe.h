#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>

#include "dfe/dfe/core/fx_dfe.h"
#include "transport/mdfe/library/conversions/core/conversao_mdfe.h"
#include "transport/mdfe/library/conversions/core/servicos_mdfe.h"
#include "transport/mdfe/library/core/configuracoes_mdfe.h"
#include "transport/mdfe/library/core/damdfe_class.h"
#include "transport/mdfe/library/core/manifestos.h"
#include "transport/mdfe/library/events/core/env_evento_mdfe.h"
#include "transport/mdfe/library/model/core/mdfe.h"
#include "transport/shared/component/core/fx_transporte.h"

class QIODevice;

// The MDF-e component: the one object through which the suite works with manifests. It owns
// the MDF-e settings, the manifest list and the event request, links a DAMDFE print component
// and a mail component, and holds the family's computations others call: the status-code
// tests, the schema identification and naming, the service lookups in the endpoint table
// "FxMDFeServicos" and the QR-code and consultation addresses.

namespace transport::mdfe {

class TWebServices;

class TFxMDFe
    : public componente::TFxTransporte<TConfiguracoesMDFe, TFxMDFe, TStatusFxMDFe::stMDFeEmail,
                                       TStatusFxMDFe::stMDFeIdle> {
public:
    TFxMDFe();
    ~TFxMDFe() override;

    TManifestos& Manifestos() { return *manifestos_; }
    TEventoMDFe& EventoMDFe() { return *eventoMDFe_; }
    TWebServices& WebServices() { return *webServices_; }
    // AguardarConsultaRecibo also waits before the first receipt query.

    // Signs and validates the loaded manifest and sends it (WebServices().Envia), then, with
    // imprimir and a DAMDFE linked, prints the confirmed one. The count checks stop before
    // anything is signed; false when a log handler marks such a check handled.
    bool Enviar(const QString& aLote, bool imprimir = false, bool aSincrono = true);
    bool Enviar(std::int64_t aLote, bool imprimir = false, bool aSincrono = true) {
        return Enviar(QString::number(aLote), imprimir, aSincrono);
    }
    // The situation of a key (the loaded manifests dropped first), or of every loaded manifest
    // in turn; the answer is read from WebServices().Consulta(). Always true.
    bool Consultar(const QString& aChave = QString(), bool aExtrairEventos = false);
    // Cancels every loaded manifest with its situation query's protocol; a failure is raised
    // as EErro with the query's or the event answer's text. Always true.
    bool Cancelamento(const QString& aJustificativa, std::int64_t aLote = 0);
    // Completes the event request (sequence, environment and, from the loaded manifest of its
    // key, the author, the key and a cancellation's protocol, else a situation query's) and
    // sends it; one event at most.
    bool EnviarEvento(std::int64_t idLote);
    // The open manifests of an issuer (WebServices().ConsMDFeNaoEnc()).
    bool ConsultarMDFeNaoEnc(const QString& aCNPJCPF);
    bool DistribuicaoDFePorUltNSU(const QString& aCNPJCPF, const QString& aultNSU);
    bool DistribuicaoDFePorNSU(const QString& aCNPJCPF, const QString& aNSU);
    // The service has no query by key: raised without contacting it.
    bool DistribuicaoDFePorChaveMDFe(const QString& aCNPJCPF, const QString& achMDFe);

    TFxMDFeDAMDFeClass* DAMDFE() const { return damdfe_; }
    // Links a DAMDFE (null unlinks); the old one loses its back-link.
    void SetDAMDFE(TFxMDFeDAMDFeClass* value);
    // Called by a DAMDFE that goes away.
    void Notification(TFxMDFeDAMDFeClass* removido);
    // The linked DAMDFE, or EFxMDFeException "Componente DAMDFE não associado.".
    TFxMDFeDAMDFeClass& ExigirDAMDFE() const;

    TStatusFxMDFe Status() const { return status_; }
    // Fires OnStatusChange when the value changes.
    void SetStatus(TStatusFxMDFe value);
    std::function<void(TFxMDFe&)> OnStatusChange;

    QString GetNomeModeloDFe() const override { return QStringLiteral("MDFe"); }
    QString GetNameSpaceURI() const override { return QString::fromLatin1(kNameSpaceMDFe); }

    static bool cStatProcessado(int aValue) {
        return aValue == 100 || aValue == 110 || aValue == 150 || aValue == 301 || aValue == 302;
    }

    // ---- schemas ----
    // The schema base name of a service name ("MDFe", "consSitMDFe", "EventoMDFe"...), empty
    // for an unknown one.
    QString ObterSchemaDoServico(const QString& nomeServico) const override;
    // The schema file of a layout's service in the schema folder (found whatever the case of
    // its first letter); empty for a layout without a schema.
    QString GerarNomeArqSchema(TLayOutMDFe aLayOut, double versaoServico);
    // The modal's or event detail's schema file for a version; empty for version 0.
    QString GerarNomeArqSchemaModal(const QString& aXML, double versaoServico);
    QString GerarNomeArqSchemaEvento(TSchemaMDFe aSchemaEvento, double versaoServico);
    static TSchemaMDFe IdentificaSchema(const QString& aXML);
    // By the first modal element inside infModal; schErro without one.
    static TSchemaMDFe IdentificaSchemaModal(const QString& aXML);
    // The modal element of a modal schema ("rodo", "aereo", "aquav", "ferrov"); empty for any
    // other schema.
    static QString ElementoModal(TSchemaMDFe schema);
    static TSchemaMDFe IdentificaSchemaEvento(const QString&) { return TSchemaMDFe::schErro; }

    // ---- endpoints ----
    // The address and version of a service for the configured state and environment, from the
    // configured layout version.
    void LerServicoDeParams(TLayOutMDFe layOutServico, double& versao, QString& url);
    // The version of a service as sent ("3.00").
    QString LerVersaoDeParams(TLayOutMDFe layOutServico);
    using TFxDFe::LerServicoDeParams;
    using TFxDFe::LerVersaoDeParams;

    // ---- codes derived from a manifest ----
    // The MDF-e has no contingency key: always empty.
    QString GerarChaveContingencia(const TMDFe&) const { return QString(); }
    // The QR-code text of infMDFeSupl: the authority's page, the key and the environment, and
    // in contingency the key signed with the certificate.
    QString GetURLQRCode(const TMDFe& mdfe);
    // The authority's public consultation page of a state and environment.
    QString GetURLConsulta(int cUF, dfe::TFxTipoAmbiente tipoAmbiente, double versao = 0);

    // ---- prints and mail ----
    // EnviarEmail, GravarStream, EnviarEmailEvento, ImprimirEvento and ImprimirEventoPDF: the
    // mail status stMDFeEmail, the event file "-procEventoMDFe.xml" and the linked DAMDFE.

    // Refuses a certificate of another company or person than the issuer.
    void ConferirCertificadoEmitente(const QString& cnpjCpfEmitente);

private:
    friend TFxTransporte;
    TEventoMDFe& EventoDoLote() { return *eventoMDFe_; }
    TFxMDFeDAMDFeClass& ImpressaoVinculada() const { return ExigirDAMDFE(); }

    TFxMDFeDAMDFeClass* damdfe_ = nullptr;
    std::unique_ptr<TManifestos> manifestos_;
    std::unique_ptr<TEventoMDFe> eventoMDFe_;
    std::unique_ptr<TWebServices> webServices_;
    TStatusFxMDFe status_ = TStatusFxMDFe::stMDFeIdle;
};

}  // namespace transport::mdfe
