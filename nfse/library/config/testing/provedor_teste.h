#pragma once

#include <QStringList>
#include <memory>
#include <set>

#include "dfe/security/core/dfe_ssl.h"
#include "nfse/library/config/core/configuracoes_nfse.h"
#include "nfse/library/config/core/dono_configuracoes_nfse.h"
#include "nfse/library/config/core/provedor_nfse.h"

// Test stand-ins for the NFS-e component and its provider: the component owns a configuration
// and selects a provider for the providers it is told it knows; the provider keeps its
// parameters, answers the version rules it is given and records the versions it was set to.

namespace nfse::library::teste {

// Operations with a result answer with a failure or an empty value, so a test that depends on real
// output has to use another provider. Both size checks are inherited and refuse nothing.
class ProvedorTeste : public IFxNFSeXProvider {
public:
    // The output arguments are left as the caller passed them.
    bool GerarXml(TNFSe&, QString&, QString&) override { return false; }
    bool LerXML(const QString&, TNFSe&, TtpXML&, QString&) override { return false; }
    QString GerarIni(TNFSe&) override { return {}; }
    bool LerIni(const QString&, TNFSe&) override { return false; }
    void GeraLote() override {}
    void Emite() override {}
    void ConsultaSituacao() override {}
    void ConsultaLoteRps() override {}
    void ConsultaNFSeporRps() override {}
    void ConsultaNFSe() override {}
    void ConsultaLinkNFSe() override {}
    void CancelaNFSe() override {}
    void SubstituiNFSe() override {}
    void GerarToken() override {}
    void EnviarEvento() override {}
    void ConsultarEvento() override {}
    void ConsultarDFe() override {}
    void ConsultarParam() override {}
    void ConsultarSeqRps() override {}
    void ObterDANFSE() override {}
    TConfigGeral& ConfigGeral() override { return geral_; }
    TConfigWebServices& ConfigWebServices() override { return webServices_; }
    TConfigMsgDados& ConfigMsgDados() override { return msgDados_; }
    TConfigAssinar& ConfigAssinar() override { return assinar_; }
    TConfigSchemas& ConfigSchemas() override { return schemas_; }
    // Empty, so no schema folder is offered to the code under test.
    QString GetSchemaPath() override { return {}; }
    // Records each call in order, repeats included, and does not consult Suportadas; a test can
    // therefore see a version set without having been asked about.
    void AlteraVersao(TVersaoNFSe v) override { VersoesAlteradas.push_back(v); }
    bool SuportaVersao(TVersaoNFSe v) override { return Suportadas.count(v) > 0; }
    QString SituacaoLoteRpsToStr(TSituacaoLoteRps) override { return {}; }
    // Like the other reading conversions here, it leaves ok untouched and returns the enumerator
    // of value zero, so the result of ok is whatever the caller stored in it.
    TSituacaoLoteRps StrToSituacaoLoteRps(bool&, const QString&) override { return {}; }
    QString SituacaoLoteRpsToDescr(TSituacaoLoteRps) override { return {}; }
    QString SimNaoToStr(TnfseSimNao) override { return {}; }
    TnfseSimNao StrToSimNao(bool&, const QString&) override { return {}; }
    QString SimNaoDescricao(TnfseSimNao) override { return {}; }
    QString SimNaoOpcToStr(TnfseSimNaoOpc) override { return {}; }
    TnfseSimNaoOpc StrToSimNaoOpc(bool&, const QString&) override { return {}; }
    QString RegimeEspecialTributacaoToStr(TnfseRegimeEspecialTributacao) override { return {}; }
    TnfseRegimeEspecialTributacao StrToRegimeEspecialTributacao(bool&, const QString&) override {
        return {};
    }
    QString RegimeEspecialTributacaoDescricao(TnfseRegimeEspecialTributacao) override { return {}; }
    QString SituacaoTributariaToStr(TnfseSituacaoTributaria) override { return {}; }
    TnfseSituacaoTributaria StrToSituacaoTributaria(bool&, const QString&) override { return {}; }
    QString SituacaoTributariaDescricao(TnfseSituacaoTributaria) override { return {}; }
    QString ResponsavelRetencaoToStr(TnfseResponsavelRetencao) override { return {}; }
    TnfseResponsavelRetencao StrToResponsavelRetencao(bool&, const QString&) override { return {}; }
    QString ResponsavelRetencaoDescricao(TnfseResponsavelRetencao) override { return {}; }
    QString NaturezaOperacaoDescricao(TnfseNaturezaOperacao) override { return {}; }
    QString TipoPessoaToStr(TTipoPessoa) override { return {}; }
    TTipoPessoa StrToTipoPessoa(bool&, const QString&) override { return {}; }
    QString ExigibilidadeISSToStr(TnfseExigibilidadeISS) override { return {}; }
    TnfseExigibilidadeISS StrToExigibilidadeISS(bool&, const QString&) override { return {}; }
    QString ExigibilidadeISSDescricao(TnfseExigibilidadeISS) override { return {}; }
    QString TipoRPSToStr(TTipoRPS) override { return {}; }
    TTipoRPS StrToTipoRPS(bool&, const QString&) override { return {}; }
    QString SituacaoTribToStr(TSituacaoTrib) override { return {}; }
    TSituacaoTrib StrToSituacaoTrib(bool&, const QString&) override { return {}; }
    QString TributacaoToStr(TTributacao) override { return {}; }
    TTributacao StrToTributacao(bool&, const QString&) override { return {}; }
    QString TributacaoDescricao(TTributacao) override { return {}; }
    QString TipoDeducaoToStr(TTipoDeducao) override { return {}; }
    TTipoDeducao StrToTipoDeducao(bool&, const QString&) override { return {}; }
    QString DeducaoPorToStr(TDeducaoPor) override { return {}; }
    TDeducaoPor StrToDeducaoPor(bool&, const QString&) override { return {}; }
    QString TipoTributacaoRPSToStr(TTipoTributacaoRPS) override { return {}; }
    TTipoTributacaoRPS StrToTipoTributacaoRPS(bool&, const QString&) override { return {}; }
    QString CondicaoPagToStr(TnfseCondicaoPagamento) override { return {}; }
    TnfseCondicaoPagamento StrToCondicaoPag(bool&, const QString&) override { return {}; }
    QString StatusRPSToStr(TStatusRPS) override { return {}; }
    TStatusRPS StrToStatusRPS(bool&, const QString&) override { return {}; }
    QString tpDedRedToStr(TtpDedRed) override { return {}; }
    TtpDedRed StrTotpDedRed(bool&, const QString&) override { return {}; }

    TnfseProvedor Provedor = TnfseProvedor::proNenhum;
    // Empty in a provider built by hand, which then supports no version; ComponenteTeste fills it
    // at selection.
    std::set<TVersaoNFSe> Suportadas;
    std::vector<TVersaoNFSe> VersoesAlteradas;

private:
    TConfigGeral geral_;
    TConfigWebServices webServices_;
    TConfigMsgDados msgDados_;
    TConfigAssinar assinar_;
    TConfigSchemas schemas_;
};

// The component: its services table is the text given (the shipped table when none is given).
class ComponenteTeste : public dfe::TDonoConfiguracoes, public TDonoConfiguracoesNFSe {
public:
    // The configuration receives this while config_ is still being built. Its constructor may keep
    // the pointer, but must not call back into LerCidades or SetProvider, which both go through
    // config_.
    explicit ComponenteTeste(const QStringList& servicos = {})
        : servicos_(servicos), config_(std::make_unique<TConfiguracoesNFSe>(this)) {}

    TConfiguracoesNFSe& Configuracoes() { return *config_; }
    dfe::TDFeSSL& SSL() override { return ssl_; }
    QString GetNomeModeloDFe() const override { return QStringLiteral("NFSe"); }

    void LerCidades() override {
        // Counts each call, also those that find Params filled and load nothing.
        ++LeiturasCidades;
        dfe::TWebServicesConf& ws = config_->WebServices();
        // Lines already in Params are kept, so a test that wants the table loaded again must clear
        // the list first.
        if (ws.Params.isEmpty()) {
            if (servicos_.isEmpty())
                ws.LerParams();
            else
                ws.Params = servicos_;
        }
    }
    // A provider for the providers of Conhecidos, with the layout of that provider.
    void SetProvider() override {
        // Released before the lookup, so choosing an unknown provider leaves Provider() empty
        // instead of keeping the previous one. Anyone still holding the old shared pointer keeps
        // that object alive.
        provedor_.reset();
        // Counts attempts, not successes: with proNenhum configured, which Conhecidos does not
        // hold by default, the count rises by one and no provider is created.
        ++Selecoes;
        const TnfseProvedor p = config_->Geral().Provedor;
        if (!Conhecidos.count(p))
            return;
        auto novo = std::make_shared<ProvedorTeste>();
        novo->Provedor = p;
        // A copy: changing the component's set afterwards does not reach this provider until
        // SetProvider runs again.
        novo->Suportadas = Suportadas;
        // For example proBetha gets loProprio, and proPadraoNacional alone gets loPadraoNacional.
        novo->ConfigGeral().Layout =
            p == TnfseProvedor::proPadraoNacional ? TLayout::loPadraoNacional : TLayout::loProprio;
        provedor_ = novo;
    }
    std::shared_ptr<IFxNFSeXProvider> Provider() const override { return provedor_; }
    // The cast holds because SetProvider is the one place that assigns provedor_, and it stores a
    // ProvedorTeste. The result is null while none is selected, and the plain pointer does not
    // keep the provider alive across a new selection.
    ProvedorTeste* Provedor() const { return static_cast<ProvedorTeste*>(provedor_.get()); }

    // Add or remove entries before calling SetProvider to make a selection succeed or fail.
    std::set<TnfseProvedor> Conhecidos = {TnfseProvedor::proPadraoNacional, TnfseProvedor::proBetha,
                                          TnfseProvedor::proWebISS};
    std::set<TVersaoNFSe> Suportadas = {TVersaoNFSe::ve100, TVersaoNFSe::ve101, TVersaoNFSe::ve204};
    int LeiturasCidades = 0;
    int Selecoes = 0;

private:
    QStringList servicos_;
    dfe::TDFeSSL ssl_;
    std::shared_ptr<IFxNFSeXProvider> provedor_;
    // Declared last so that the table, the SSL object and the provider pointer exist before the
    // configuration is built with this, and are still there while it is destroyed.
    std::unique_ptr<TConfiguracoesNFSe> config_;
};

}  // namespace nfse::library::teste
