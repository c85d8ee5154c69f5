#pragma once

#include <QDateTime>
#include <QString>
#include <memory>

#include "dfe/webservice/core/dfe_comum.h"
#include "dfe/webservice/core/dfe_webservice.h"
#include "dfe/webservice/core/status_servico.h"
#include "transport/mdfe/library/conversions/core/conversao_mdfe.h"
#include "transport/mdfe/library/conversions/core/mdfe_exception.h"
#include "transport/mdfe/library/conversions/core/servicos_mdfe.h"
#include "transport/mdfe/library/events/core/cons_sit_mdfe.h"
#include "transport/shared/webservice/core/consulta_recibo_transporte.h"
#include "transport/shared/webservice/core/recepcao_transporte.h"
#include "transport/shared/webservice/core/status_servico_transporte.h"
#include "transport/shared/webservice/core/webservice_transporte.h"

// The MDF-e web-service requests on the fiscal core's request template: what every one shares
// (the component's status while it runs, the endpoint of its layout for the configured state
// and environment, the header mdfeCabecMsg with cUF and versaoDados), the service status, the
// generic sender, the synchronous reception of one manifest and the two receipt services of the
// older batch flow.

namespace transport::mdfe {

class TFxMDFe;
class TConfiguracoesMDFe;
class TManifestos;

// The MDF-e's names for the transport families' request frame, which every other request's
// names extend.
struct TFamiliaWebServiceMDFe {
    using Componente = TFxMDFe;
    using Configuracoes = TConfiguracoesMDFe;
    using Lista = TManifestos;
    using Excecao = EFxMDFeException;
    static constexpr const char* kSigla = "MDFe";
    using Status = TStatusFxMDFe;
    using Layout = TLayOutMDFe;
    static constexpr Status kOcioso = TStatusFxMDFe::stMDFeIdle;
    static constexpr Status kEnvio = TStatusFxMDFe::stMDFeEnvioWebService;
    static constexpr Layout kLayoutInicial = TLayOutMDFe::LayMDFeStatusServico;
    static constexpr const char* kCabecalho = "mdfeCabecMsg";
    static constexpr const char* kCorpo = "mdfeDadosMsg";
    static double VersaoConfigurada(const TConfiguracoesMDFe& c);
};

class TMDFeWebService : public webservice::TWebServiceTransporte<TFamiliaWebServiceMDFe> {
public:
    explicit TMDFeWebService(TFxMDFe* owner, TStatusFxMDFe status = TFamiliaWebServiceMDFe::kOcioso,
                             TLayOutMDFe layout = TFamiliaWebServiceMDFe::kLayoutInicial)
        : TWebServiceTransporte(owner, status, layout) {}
    QString ClassName() const override { return QStringLiteral("TMDFeWebService"); }

protected:
    TConfiguracoesMDFe& ConfiguracoesMDFe() const { return ConfiguracoesFamilia(); }
    using TWebServiceTransporte::LocalizarEndereco;
    // The address of a layout of the MDF-e for a state acronym, environment and version.
    void LocalizarEndereco(TLayOutMDFe layout, const QString& uf, dfe::TFxTipoAmbiente ambiente,
                           double versao);
    // The address of a layout of the sending at a version: the state is the first manifest's
    // (else the configured one), the environment the configured one, which the first manifest
    // must have; both are given back as the answer's.
    void LocalizarEnvio(TManifestos& lista, TLayOutMDFe layout, TVersaoMDFe versao, int& cUF,
                        dfe::TFxTipoAmbiente& tpAmb);
};

// The MDF-e's names for the service-status request.
struct TFamiliaStatusMDFe : TFamiliaWebServiceMDFe {
    static constexpr TStatusFxMDFe kStatus = TStatusFxMDFe::stMDFeStatusServico;
    static constexpr TLayOutMDFe kLayout = TLayOutMDFe::LayMDFeStatusServico;
    static constexpr const char* kResultado = "mdfeStatusServicoMDFResult";
    static void AjustarResposta(QString&) {}
    // True only for 107 (service in operation).
    static bool EmOperacao(int cStat) { return cStat == 107; }
};

class TMDFeStatusServico
    : public webservice::TStatusServicoTransporte<TMDFeWebService, TFamiliaStatusMDFe> {
public:
    explicit TMDFeStatusServico(TFxMDFe* owner) : TStatusServicoTransporte(owner) {
        NomearServico("MDFeStatusServico", "/mdfeStatusServicoMDF");
    }
    QString ClassName() const override { return QStringLiteral("TMDFeStatusServico"); }

protected:
    void DefinirDadosMsg() override;
};

// A caller's own message sent unchanged (not signed, not validated) to its own address with
// SoapActionEnvio as its action and service name; the answer is the SOAP body's content.
class TMDFeEnvioWebService
    : public webservice::TEnvioWebServiceTransporte<TMDFeWebService, TFamiliaWebServiceMDFe> {
public:
    using TEnvioWebServiceTransporte::TEnvioWebServiceTransporte;
    QString ClassName() const override { return QStringLiteral("TMDFeEnvioWebService"); }
};

class TManifesto;

// The protocol of an answer given to its manifest (the first of its key): its data in procMDFe
// and, for a processed status, the processed document of the manifest's MDFe element and the
// protocol's own bytes, saved by the file settings. A digest other than the manifest's raises
// "DigestValue do documento <key> não confere." with the manifest unchanged.
TManifesto* AnexarProtocoloMDFe(TFxMDFe& fx, TManifestos& manifestos,
                                const dfe::TProtDFeCollectionItem& prot,
                                const QString& versaoServico);

// The MDF-e's names for the receipt queries of the transport families.
struct TFamiliaReciboMDFe : TFamiliaWebServiceMDFe {
    static constexpr const char* kServico = "MDFeRetRecepcao";
    static constexpr const char* kAcao = "/mdfeRetRecepcao";
    static constexpr const char* kResultado = "mdfeRetRecepcaoResult";
    static constexpr const char* kProtocolo = "protMDFe";
    static constexpr TStatusFxMDFe kRetRecepcao = TStatusFxMDFe::stMDFeRetRecepcao;
    static constexpr TStatusFxMDFe kRecibo = TStatusFxMDFe::stMDFeRecibo;
    static constexpr TLayOutMDFe kLayoutRecibo = TLayOutMDFe::LayMDFeRetRecepcao;
    static constexpr const char* kNaoConfirmados = "Manifesto(s) não confirmado(s):";
    static constexpr bool kAcrescentarNaoConfirmados = true;
    static int Numero(TManifesto& m);
    static dfe::TProcDFe& Processo(TManifesto& m);
    static constexpr auto AnexarProtocolo = &AnexarProtocoloMDFe;
};

// The MDF-e's names for the receptions of the transport families.
struct TFamiliaRecepcaoMDFe : TFamiliaReciboMDFe {
    using RetSincrono = TRetConsSitMDFe;
    // Every reception is synchronous.
    static constexpr bool kSincrono = true;
    static constexpr bool kExigirAutorizado = true;
    static constexpr bool kProtocoloComoRecebido = true;
    static const dfe::TProcDFe& Protocolo(const TRetConsSitMDFe& r) { return r.protMDFe; }
    static QString Chave(const TRetConsSitMDFe& r) { return r.chMDFe; }
    static QString XMLProtocolo(const TRetConsSitMDFe& r) { return r.XMLprotMDFe; }
};

// The synchronous reception of one signed manifest, gzip-compressed and Base64-encoded; an
// authorised answer gives the manifest its protocol and the processed document.
class TMDFeRecepcao
    : public webservice::TRecepcaoTransporte<TMDFeWebService, TFamiliaRecepcaoMDFe> {
public:
    TMDFeRecepcao(TFxMDFe* owner, TManifestos& manifestos)
        : TRecepcaoTransporte(owner, manifestos, TStatusFxMDFe::stMDFeRecepcao,
                              TLayOutMDFe::LayMDFeRecepcao) {
        NomearServico("MDFeRecepcaoSinc", "/mdfeRecepcao");
    }
    QString ClassName() const override { return QStringLiteral("TMDFeRecepcao"); }

    const TRetConsSitMDFe& MDFeRetornoSincrono() const { return *retornoSincrono_; }

    // The most the Base64 message may have (2,048 Kbytes).
    static constexpr qsizetype kLimiteMensagem = 2097152;

protected:
    void InicializarServico() override;
    void DefinirURL() override;
    void DefinirDadosMsg() override;
    bool TratarResposta() override;
    QString GerarMsgLog() override;
    QString GerarPrefixoArquivo() override;

private:
    TVersaoMDFe versaoDF_ = TVersaoMDFe::ve300;
};

// What the receipt poll and the single receipt query share: consReciMDFe of the receipt and the
// reading of retConsReciMDFe with its protocols.
class TMDFeConsultaReciboBase
    : public webservice::TConsultaReciboTransporte<TMDFeWebService, TFamiliaReciboMDFe> {
public:
    using TConsultaReciboTransporte::TConsultaReciboTransporte;

    const dfe::TRetConsReciDFe& MDFeRetorno() const { return *retorno_; }

protected:
    void DefinirURL() override;
};

// Polls a batch receipt: 104 (processed) ends the polling with the protocols given to their
// manifests, 105 (in process) polls again within Tentativas.
class TMDFeRetRecepcao
    : public webservice::TRetRecepcaoTransporte<TMDFeConsultaReciboBase, TFamiliaReciboMDFe> {
public:
    TMDFeRetRecepcao(TFxMDFe* owner, TManifestos& manifestos)
        : TRespostaReciboTransporte(owner, manifestos) {
        Clear();
    }
    QString ClassName() const override { return QStringLiteral("TMDFeRetRecepcao"); }
    // Also empties Protocolo and ChaveMDFe.
    void Clear() override;
    bool Executar();

    QString Protocolo;
    QString ChaveMDFe;
};

// One query of a receipt (true for 104).
class TMDFeRecibo
    : public webservice::TReciboTransporte<TMDFeConsultaReciboBase, TFamiliaReciboMDFe> {
public:
    using TRespostaReciboTransporte::TRespostaReciboTransporte;
    QString ClassName() const override { return QStringLiteral("TMDFeRecibo"); }
};

// The processed document of the manifest's current text (its MDFe element, also out of an
// mdfeProc) and a protocol text, made its XML.
bool MontarProcessadoMDFe(TFxMDFe& fx, TManifesto& m, const QString& versaoServico,
                          const QString& xmlProtocolo);
void SalvarProcessadoMDFe(TFxMDFe& fx, TManifesto& m);
// The MDFe element of a text, from its opening tag to its closing tag.
QString ElementoMDFe(const QString& xml);
// A date and time as the logs show it ("dd/MM/yyyy HH:mm:ss"); empty when invalid.
QString DataHoraMDFe(const QDateTime& d);

}  // namespace transport::mdfe
