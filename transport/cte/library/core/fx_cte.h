#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>

#include "dfe/dfe/core/fx_dfe.h"
#include "dfe/webservice/core/dfe_comum.h"
#include "transport/cte/library/conversions/core/conversao_cte.h"
#include "transport/cte/library/conversions/core/servicos_cte.h"
#include "transport/cte/library/core/configuracoes_cte.h"
#include "transport/cte/library/core/conhecimentos.h"
#include "transport/cte/library/core/dacte_class.h"
#include "transport/cte/library/events/core/env_evento_cte.h"
#include "transport/cte/library/model/core/cte.h"
#include "transport/shared/component/core/fx_transporte.h"

// The CT-e component: the one object through which the suite works with CT-e, CT-e OS, GTV-e
// and simplified CT-e. It owns the CT-e settings and holds the family's computations others
// call: the status-code tests, the schema identification and naming, the service lookups in
// the endpoint table "FxCTeServicos", the QR-code and consultation addresses and the
// contingency key.

namespace transport::cte {

class TWebServices;

class TFxCTe : public componente::TFxTransporte<TConfiguracoesCTe, TFxCTe, TStatusFxCTe::stCTeEmail,
                                                TStatusFxCTe::stCTeIdle> {
public:
    TFxCTe();
    ~TFxCTe() override;

    TConhecimentos& Conhecimentos() { return *conhecimentos_; }
    TEventoCTe& EventoCTe() { return *eventoCTe_; }
    // Created with empty namespace and tags; the component's operations do not use it.
    dfe::TinutDFe& InutCTe() { return *inutCTe_; }
    TWebServices& WebServices() { return *webServices_; }

    // Signs and validates the loaded documents and sends them (the CT-e OS through its own
    // service; a batch polled for its result), then, with imprimir and a DACTE linked, prints
    // the confirmed ones. The count checks stop before anything is signed; false when a log
    // handler marks such a check handled.
    bool Enviar(const QString& aLote, bool imprimir, bool aSincrono);
    bool Enviar(std::int64_t aLote, bool imprimir, bool aSincrono) {
        return Enviar(QString::number(aLote), imprimir, aSincrono);
    }
    // The situation of a key (the loaded documents dropped first), or of every loaded document
    // in turn; the answer is read from WebServices().Consulta(). True also when nothing was
    // asked because the log handler marked the empty-list check handled.
    bool Consultar(const QString& aChave, bool aExtrairEventos);
    // The authority's confirmation of a protocol read from outside: the situation query of the
    // key must answer the CT-e authorised now (100, or 150 authorised late) with the same
    // protocol number and digest. A cancelled or denied CT-e keeps its authorisation's protocol
    // in the answer and is not confirmed. False with erro naming the answer; the query's own
    // failure raises. The query by key empties the document list.
    bool ConfirmarProtocolo(const QString& aChave, const QString& aProtocolo,
                            const QString& aDigest, QString& erro);
    // Completes the event request (sequence, environment and, from the loaded document of each
    // key, the author, the key and a cancellation's protocol, else a situation query's) and
    // sends it; at most 20 events. False when a log handler marks a failed check handled.
    bool EnviarEvento(std::int64_t idLote);
    // Cancels every loaded document in turn with its situation query's protocol; a failure is
    // raised as EErro with the authority's text, else its own message.
    bool Cancelamento(const QString& aJustificativa, std::int64_t aLote);
    // Voids a range of the configured model (WebServices().Inutiliza).
    bool Inutilizar(const QString& aCNPJ, const QString& aJustificativa, int aAno, int aSerie,
                    int aNumInicial, int aNumFinal);
    // The national distribution for a party, by last NSU or by one NSU; a query by key is
    // refused (the service has none for the CT-e): false when a log handler marks it handled.
    bool DistribuicaoDFe(int acUFAutor, const QString& aCNPJCPF, const QString& aultNSU,
                         const QString& aNSU, const QString& achCTe = QString());
    bool DistribuicaoDFePorUltNSU(int acUFAutor, const QString& aCNPJCPF, const QString& aultNSU);
    bool DistribuicaoDFePorNSU(int acUFAutor, const QString& aCNPJCPF, const QString& aNSU);
    bool DistribuicaoDFePorChaveCTe(int acUFAutor, const QString& aCNPJCPF, const QString& achCTe);

    TFxCTeDACTEClass* DACTE() const { return dacte_; }
    // Links a DACTE (null unlinks); the old one loses its back-link.
    void SetDACTE(TFxCTeDACTEClass* value);
    // Called by a DACTE that goes away.
    void Notification(TFxCTeDACTEClass* removido);

    TStatusFxCTe Status() const { return status_; }
    // Fires OnStatusChange when the value changes.
    void SetStatus(TStatusFxCTe value);
    std::function<void(TFxCTe&)> OnStatusChange;

    // The model prefix of the configured model: "CTe", "GTVe", "CTeOS" or "CTeSimp".
    QString GetNomeModeloDFe() const override;
    QString GetNameSpaceURI() const override;

    static bool cStatProcessado(int aValue) { return aValue == 100 || aValue == 150; }

    // ---- schemas ----
    // The schema base name of a service name ("CTe", "consReciCTe", "EventoCTe"...), empty for
    // an unknown one.
    QString ObterSchemaDoServico(const QString& nomeServico) const override;
    // The schema file of a layout's service in the schema folder (exact version, else the
    // highest one not above it); empty for a layout without a schema.
    QString GerarNomeArqSchema(TLayOutCTe aLayOut, double versaoServico);
    // The modal's or event detail's schema file for a version; empty for version 0.
    QString GerarNomeArqSchemaModal(const QString& aXML, double versaoServico);
    QString GerarNomeArqSchemaEvento(TSchemaCTe aSchemaEventoCTe, double versaoServico);
    // The document schema of the configured model, the voiding or the event schema of a text.
    TSchemaCTe IdentificaSchema(const QString& aXML) const;
    // The modal schema of a document text, by the first modal element inside infModal.
    static TSchemaCTe IdentificaSchemaModal(const QString& aXML);
    static TSchemaCTe IdentificaSchemaEvento(const QString&) { return TSchemaCTe::schErro; }

    // ---- endpoints ----
    // The address and version of a service for the configured model, the server of the
    // emission form and the configured environment, from the configured layout version.
    void LerServicoDeParams(TLayOutCTe layOutServico, double& versao, QString& url);
    // The version of a service as sent ("4.00").
    QString LerVersaoDeParams(TLayOutCTe layOutServico);
    using TFxDFe::LerServicoDeParams;
    using TFxDFe::LerVersaoDeParams;

    // ---- the section of each request (model prefix, server, environment, version) ----
    struct TSecaoServico {
        QString modelo;
        QString uf;
        dfe::TFxTipoAmbiente ambiente = dfe::TFxTipoAmbiente::taHomologacao;
        double versao = 0;
    };
    // Sending and receipts: the first loaded document (null: the configuration).
    TSecaoServico SecaoEnvio(const TCTe* primeiro) const;
    // The situation query of a key: environment of the first loaded document (null: the
    // configuration).
    TSecaoServico SecaoConsulta(const QString& chave, const TCTe* primeiro) const;
    // An event of a key and environment; the presumed-credit requests go to SVRS.
    TSecaoServico SecaoEvento(const QString& chave, dfe::TFxTipoAmbiente ambiente,
                              dfe::TFxTipoEvento tipo) const;
    // Voiding of a model number (57, 64 or 67; another raises "Modelo Inválido: " + number).
    TSecaoServico SecaoInutilizacao(int modelo) const;
    // The registration query of a state (empty: the configured one).
    TSecaoServico SecaoCadastro(const QString& uf) const;
    TSecaoServico SecaoDistribuicao() const;

    // ---- codes derived from a document ----
    QString GerarChaveContingencia(const TCTe& fCTe) const;
    // The QR-code address of infCTeSupl: the authoriser's page, the key and the environment,
    // and in contingency the key signed with the certificate.
    QString GetURLQRCode(const TCTe& fCTe);
    QString GetURLQRCode(int cUF, dfe::TFxTipoAmbiente tipoAmbiente,
                         dfe::TFxTipoEmissao tipoEmissao, const QString& aChaveCTe, double versao);
    // The authoriser's public consultation page.
    QString GetURLConsulta(int cUF, dfe::TFxTipoAmbiente tipoAmbiente, double versao);

    // EnviarEmail, GravarStream, EnviarEmailEvento, ImprimirEvento and ImprimirEventoPDF: the
    // mail status stCTeEmail, the event file "-procEventoCTe.xml" and the linked DACTE.
    // Through the linked DACTE; without one they raise "Componente DACTE não associado.".
    void ImprimirInutilizacao();
    void ImprimirInutilizacaoPDF();
    // The linked DACTE, or EFxCTeException "Componente DACTE não associado.".
    TFxCTeDACTEClass& ExigirDACTE() const;

    // Refuses a certificate of another company or person than the issuer (a CNPJ by its root,
    // a CPF by all 11 digits), and a certificate of the other kind.
    void ConferirCertificadoEmitente(const QString& cnpjCpfEmitente);

private:
    friend TFxTransporte;
    TEventoCTe& EventoDoLote() { return *eventoCTe_; }
    TFxCTeDACTEClass& ImpressaoVinculada() const { return ExigirDACTE(); }

    bool ExecutarDistribuicaoDFe(int acUFAutor, const QString& aCNPJCPF, const QString& aultNSU,
                                 const QString& aNSU, const QString& achCTe);
    // The server part of the section name for the configured emission form.
    QString ObterUFServico() const;

    TFxCTeDACTEClass* dacte_ = nullptr;
    std::unique_ptr<TConhecimentos> conhecimentos_;
    std::unique_ptr<TEventoCTe> eventoCTe_;
    std::unique_ptr<dfe::TinutDFe> inutCTe_;
    std::unique_ptr<TWebServices> webServices_;
    TStatusFxCTe status_ = TStatusFxCTe::stCTeIdle;
};

}  // namespace transport::cte
