#pragma once

#include <QString>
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

private:
    TFxNFSeX* owner_;
    TConfigGeral configGeral_;
    TConfigWebServices configWebServices_;
    TConfigMsgDados configMsgDados_;
    TConfigAssinar configAssinar_;
    TConfigSchemas configSchemas_;
    QString defaultNameSpaceURI_;
};

}  // namespace nfse::library
