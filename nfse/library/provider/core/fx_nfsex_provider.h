#pragma once

#include <QString>
#include <functional>
#include <memory>

#include "nfse/library/component/core/fx_nfsex.h"
#include "nfse/library/config/core/provedor_nfse.h"

// The base of every provider: the five parameter objects with the defaults every authority
// shares (Configuracao) and the addresses of the configured city and provider from the
// services table (CarregarURL), the writer and reader glue, the schema folder, the ABRASF-style
// code conversions and the small text builders derived providers use. Created in two phases
// (Criar): the constructor, then Configuracao, so that the most derived defaults run last.

namespace nfse::library {

class TNFSeWClass;
class TNFSeRClass;
class TFxNFSeXWebservice;
class TNotaFiscal;

// The four hooks of one service: the preparation builds the request into ArquivoEnvio, the
// message hook assembles it from prepared parts (called only by the provider's own
// preparation), the signing hook signs it, the reply hook reads the reply.
#define NFSE_GANCHOS_SERVICO(Nome, Resposta)                                               \
    virtual void Preparar##Nome(Resposta& Response) = 0;                                   \
    virtual void GerarMsgDados##Nome(Resposta& Response, TNFSeParamsResponse& Params) = 0; \
    virtual void Assinar##Nome(Resposta& Response);                                        \
    virtual void TratarRetorno##Nome(Resposta& Response) = 0;

class TFxNFSeXProvider : public IFxNFSeXProvider {
public:
    // Raises EFxDFeException "Componente FxNFSeX não informado" without an owner.
    explicit TFxNFSeXProvider(TFxNFSeX* AOwner);
    ~TFxNFSeXProvider() override;
    TFxNFSeXProvider(const TFxNFSeXProvider&) = delete;
    TFxNFSeXProvider& operator=(const TFxNFSeXProvider&) = delete;

    // A provider of class T for the component, configured.
    template <typename T>
    static std::shared_ptr<T> Criar(TFxNFSeX* AOwner) {
        auto p = std::make_shared<T>(AOwner);
        p->Configuracao();
        return p;
    }

    // ---- one document ----
    bool GerarXml(TNFSe& aNFSe, QString& aXml, QString& aAlerts) override;
    bool LerXML(const QString& aXML, TNFSe& aNFSe, TtpXML& ATipo, QString& aXmlTratado) override;
    QString GerarIni(TNFSe& aNFSe) override;
    bool LerIni(const QString& aINI, TNFSe& aNFSe) override;

    // ---- parameters ----
    TConfigGeral& ConfigGeral() override { return configGeral_; }
    TConfigWebServices& ConfigWebServices() override { return configWebServices_; }
    TConfigMsgDados& ConfigMsgDados() override { return configMsgDados_; }
    TConfigAssinar& ConfigAssinar() override { return configAssinar_; }
    TConfigSchemas& ConfigSchemas() override { return configSchemas_; }
    const QString& DefaultNameSpaceURI() const { return defaultNameSpaceURI_; }

    // Schemas folder + provider folder ("PadraoNacional" with the own interface) + version.
    QString GetSchemaPath() override;

    // Defaults of every authority, then CarregarURL.
    virtual void Configuracao();
    // Addresses, namespaces, actions and parameters of the city and provider.
    virtual void CarregarURL();

    void SetNomeXSD(const QString& aNome);
    void SetXmlNameSpace(const QString& aNameSpace);
    QString GerarCabecalho(const QString& aNameSpace) const;
    // The URL of one service in the configured environment; empty for tmGerarLote and tmTodos.
    QString GetWebServiceURL(TMetodo AMetodo) const;
    virtual QString DefinirIDLote(const QString& ID) const;
    virtual QString DefinirIDCancelamento(const QString& CNPJ, const QString& InscMunic,
                                          const QString& NumNfse) const;
    // <prefixCnpj> (14 characters) or <prefixCpf> of the document's ASCII letters and digits,
    // upper-cased; empty when none.
    static QString GetCpfCnpj(const QString& CpfCnpj, const QString& Prefixo = QString());
    static QString GetInscMunic(const QString& InscMunic, const QString& Prefixo = QString());

    // ---- factories a provider supplies: one writer, reader or transport, the caller's ----
    virtual std::unique_ptr<TNFSeWClass> CriarGeradorXml(TNFSe& aNFSe) = 0;
    virtual std::unique_ptr<TNFSeRClass> CriarLeitorXml(TNFSe& aNFSe) = 0;
    virtual std::unique_ptr<TFxNFSeXWebservice> CriarServiceClient(TMetodo AMetodo) = 0;

    // ---- service flows: prepare, sign, validate, send, read the reply ----
    void GeraLote() override;
    void Emite() override;
    void ConsultaSituacao() override;
    void ConsultaLoteRps() override;
    void ConsultaNFSeporRps() override;
    void ConsultaNFSe() override;
    void ConsultaLinkNFSe() override;
    void CancelaNFSe() override;
    void SubstituiNFSe() override;
    void GerarToken() override;
    void EnviarEvento() override;
    void ConsultarEvento() override;
    void ConsultarDFe() override;
    void ConsultarParam() override;
    void ConsultarSeqRps() override;
    void ObterDANFSE() override;

    // Schema check of the request: X001 for a schema named "***", X800 for a refusal; raises
    // when the schema file is missing.
    virtual void ValidarSchema(TNFSeWebserviceResponse& Response, TMetodo aMetodo);
    // The signer's namespace: that of the method's message.
    void SetNameSpaceURI(TMetodo aMetodo);
    // Last change to the request before sending; the base keeps it.
    virtual QString AjustarArquivoEnvio(const QString& aXml, TMetodo aMetodo);
    // The first tag of one RPS text replaced by the opening tag of the batch element.
    virtual QString PrepararRpsParaLote(const QString& aXml);
    // The Id attribute the signer writes on SignatureValue; empty without IdSignatureValue.
    virtual QString DefinirIDSignature(const QString& aXml, const QString& aElemento,
                                       const QString& aIdAttr);

    NFSE_GANCHOS_SERVICO(Emitir, TNFSeEmiteResponse)
    NFSE_GANCHOS_SERVICO(ConsultaSituacao, TNFSeConsultaSituacaoResponse)
    NFSE_GANCHOS_SERVICO(ConsultaLoteRps, TNFSeConsultaLoteRpsResponse)
    NFSE_GANCHOS_SERVICO(ConsultaNFSeporRps, TNFSeConsultaNFSeporRpsResponse)
    NFSE_GANCHOS_SERVICO(ConsultaNFSe, TNFSeConsultaNFSeResponse)
    NFSE_GANCHOS_SERVICO(ConsultaLinkNFSe, TNFSeConsultaLinkNFSeResponse)
    NFSE_GANCHOS_SERVICO(CancelaNFSe, TNFSeCancelaNFSeResponse)
    NFSE_GANCHOS_SERVICO(SubstituiNFSe, TNFSeSubstituiNFSeResponse)
    NFSE_GANCHOS_SERVICO(GerarToken, TNFSeGerarTokenResponse)
    NFSE_GANCHOS_SERVICO(EnviarEvento, TNFSeEnviarEventoResponse)
    NFSE_GANCHOS_SERVICO(ConsultarEvento, TNFSeConsultarEventoResponse)
    NFSE_GANCHOS_SERVICO(ConsultarDFe, TNFSeConsultarDFeResponse)
    NFSE_GANCHOS_SERVICO(ConsultarParam, TNFSeConsultarParamResponse)
    NFSE_GANCHOS_SERVICO(ConsultarSeqRps, TNFSeConsultarSeqRpsResponse)
    NFSE_GANCHOS_SERVICO(ObterDANFSE, TNFSeObterDANFSEResponse)

    // ---- documents returned by the authority (nothing written while Arquivos.Salvar is off,
    // except the PDF); a name from a reply other than letters, digits, "-" and "_" raises ----
    // The note given reads the XML; without one the list loads it as a new note.
    TNotaFiscal& CarregarXmlNfse(TNotaFiscal* aNota, const QString& aXml);
    void SalvarXmlRps(TNotaFiscal& aNota);
    // Confirmada := true always; saves the NFS-e (its mirror, or the RPS, when empty).
    void SalvarXmlNfse(TNotaFiscal& aNota);
    void SalvarXmlNfseDados(const QString& aNome, const QByteArray& aXml);
    void SalvarPDFNfse(const QString& aNome, const QByteArray& aPDF);
    QString SalvarXmlEvento(const QString& aNome, const QByteArray& aXml, TDateTime aData);
    QString SalvarXmlCancelamento(const QString& aNome, const QString& aXml);

    // ---- the component's response objects ----
    TFxNFSeX& Componente() const { return *owner_; }
    TWebServices& Respostas() const { return owner_->WebService(); }

    // ---- code conversions (ABRASF-style codes) ----
    QString SituacaoLoteRpsToStr(TSituacaoLoteRps t) override;
    TSituacaoLoteRps StrToSituacaoLoteRps(bool& ok, const QString& s) override;
    QString SituacaoLoteRpsToDescr(TSituacaoLoteRps t) override;
    QString SimNaoToStr(TnfseSimNao t) override;
    TnfseSimNao StrToSimNao(bool& ok, const QString& s) override;
    QString SimNaoDescricao(TnfseSimNao t) override;
    QString SimNaoOpcToStr(TnfseSimNaoOpc t) override;
    TnfseSimNaoOpc StrToSimNaoOpc(bool& ok, const QString& s) override;
    QString RegimeEspecialTributacaoToStr(TnfseRegimeEspecialTributacao t) override;
    TnfseRegimeEspecialTributacao StrToRegimeEspecialTributacao(bool& ok,
                                                                const QString& s) override;
    QString RegimeEspecialTributacaoDescricao(TnfseRegimeEspecialTributacao t) override;
    QString SituacaoTributariaToStr(TnfseSituacaoTributaria t) override;
    TnfseSituacaoTributaria StrToSituacaoTributaria(bool& ok, const QString& s) override;
    QString SituacaoTributariaDescricao(TnfseSituacaoTributaria t) override;
    // Raises EFxException for rtPrestador.
    QString ResponsavelRetencaoToStr(TnfseResponsavelRetencao t) override;
    TnfseResponsavelRetencao StrToResponsavelRetencao(bool& ok, const QString& s) override;
    QString ResponsavelRetencaoDescricao(TnfseResponsavelRetencao t) override;
    QString NaturezaOperacaoDescricao(TnfseNaturezaOperacao t) override;
    QString TipoPessoaToStr(TTipoPessoa t) override;
    TTipoPessoa StrToTipoPessoa(bool& ok, const QString& s) override;
    QString ExigibilidadeISSToStr(TnfseExigibilidadeISS t) override;
    TnfseExigibilidadeISS StrToExigibilidadeISS(bool& ok, const QString& s) override;
    QString ExigibilidadeISSDescricao(TnfseExigibilidadeISS t) override;
    QString TipoRPSToStr(TTipoRPS t) override;
    TTipoRPS StrToTipoRPS(bool& ok, const QString& s) override;
    QString SituacaoTribToStr(TSituacaoTrib t) override;
    TSituacaoTrib StrToSituacaoTrib(bool& ok, const QString& s) override;
    QString TributacaoToStr(TTributacao t) override;
    TTributacao StrToTributacao(bool& ok, const QString& s) override;
    QString TributacaoDescricao(TTributacao t) override;
    QString TipoDeducaoToStr(TTipoDeducao t) override;
    TTipoDeducao StrToTipoDeducao(bool& ok, const QString& s) override;
    QString DeducaoPorToStr(TDeducaoPor t) override;
    TDeducaoPor StrToDeducaoPor(bool& ok, const QString& s) override;
    QString TipoTributacaoRPSToStr(TTipoTributacaoRPS t) override;
    TTipoTributacaoRPS StrToTipoTributacaoRPS(bool& ok, const QString& s) override;
    QString CondicaoPagToStr(TnfseCondicaoPagamento t) override;
    TnfseCondicaoPagamento StrToCondicaoPag(bool& ok, const QString& s) override;
    QString StatusRPSToStr(TStatusRPS t) override;
    TStatusRPS StrToStatusRPS(bool& ok, const QString& s) override;
    QString tpDedRedToStr(TtpDedRed t) override;
    TtpDedRed StrTotpDedRed(bool& ok, const QString& s) override;

protected:
    QString FPrefixoTS;  // kept for derived providers

    // The shared signing scheme over one message (nothing when its flag is off); a failure
    // becomes "X801" with the unsigned text kept.
    void AssinarMensagem(TNFSeWebserviceResponse& Response, bool assinar,
                         const TDocElement& elemento);

private:
    struct Envio;
    // Steps 5 to 8 of a flow: the transport made for the call, its trace copied, X999 for a
    // failure, the reply hook after a send.
    void Enviar(TNFSeWebserviceResponse& R, const Envio& envio,
                const std::function<void()>& tratarRetorno);
    void Assinar(TNFSeWebserviceResponse& Response, const QString& docElement,
                 const QString& infElement, const QString& elementoId);

    TFxNFSeX* owner_;
    TConfigGeral configGeral_;
    TConfigWebServices configWebServices_;
    TConfigMsgDados configMsgDados_;
    TConfigAssinar configAssinar_;
    TConfigSchemas configSchemas_;
    QString defaultNameSpaceURI_;
};

}  // namespace nfse::library
