/*
 * Abstract contract for everything a provider does to a document and its services, with each
 * operation pure virtual except the two size checks. The document operations fill variables the
 * caller passes in. The service operations take and return nothing, so their input and result
 * travel through the component. The parameter objects come back by reference, so what a caller
 * changes there changes the provider itself. A caller asks whether a version is supported before
 * setting it, since setting one returns no answer.
 */
#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <optional>

#include "nfse/library/config/core/config_geral.h"
#include "nfse/library/config/core/config_mensagens.h"
#include "nfse/library/config/core/config_webservices.h"
#include "nfse/library/model/core/conversao_nfse.h"
#include "nfse/library/model/core/enumerados_nfse.h"

// The provider as the component, the writers, the readers and the transports reach it: the
// document operations, the services, the five parameter objects, the schema folder, the
// version rules and the provider's code conversions, in this order. Providers are held by
// std::shared_ptr<IFxNFSeXProvider>; the provider base implements every operation.

namespace nfse::library {

// Declared but not included: the interface takes TNFSe by reference alone, so the full model
// header is needed just where a document is built or read.
class TNFSe;

class IFxNFSeXProvider {
public:
    // Virtual because providers are destroyed through std::shared_ptr<IFxNFSeXProvider>, which may
    // have been built from a plain interface pointer.
    virtual ~IFxNFSeXProvider() = default;

    // ---- one document ----
    virtual bool GerarXml(TNFSe& aNFSe, QString& aXml, QString& aAlerts) = 0;
    // Besides the document this fills ATipo and aXmlTratado. All three are non-const references,
    // so the caller must own variables for them and read them after the call.
    virtual bool LerXML(const QString& aXML, TNFSe& aNFSe, TtpXML& ATipo, QString& aXmlTratado) = 0;
    virtual QString GerarIni(TNFSe& aNFSe) = 0;
    // Counterpart of GerarIni: here the INI text is the input and aNFSe the output, and the bool
    // is the one sign of success the caller receives.
    virtual bool LerIni(const QString& aINI, TNFSe& aNFSe) = 0;

    // The refusal of a text past the layout's maxima, naming the element, taken from the text
    // (or its bytes) before it is decoded or parsed; none where the provider knows no maxima.
    virtual std::optional<QString> RecusaDeTamanho(QStringView) const { return std::nullopt; }
    // Both overloads share a name, so a provider class that overrides one hides the other for
    // calls made through that class's own type. Override both, or add a using declaration; calls
    // through the interface still reach each of them.
    virtual std::optional<QString> RecusaDeTamanho(QByteArrayView) const { return std::nullopt; }

    // ---- services: each works on the component's response object of its service ----
    virtual void GeraLote() = 0;
    virtual void Emite() = 0;
    virtual void ConsultaSituacao() = 0;
    virtual void ConsultaLoteRps() = 0;
    virtual void ConsultaNFSeporRps() = 0;
    virtual void ConsultaNFSe() = 0;
    virtual void ConsultaLinkNFSe() = 0;
    virtual void CancelaNFSe() = 0;
    virtual void SubstituiNFSe() = 0;
    virtual void GerarToken() = 0;
    virtual void EnviarEvento() = 0;
    virtual void ConsultarEvento() = 0;
    virtual void ConsultarDFe() = 0;
    virtual void ConsultarParam() = 0;
    virtual void ConsultarSeqRps() = 0;
    virtual void ObterDANFSE() = 0;

    // ---- parameters ----
    virtual TConfigGeral& ConfigGeral() = 0;
    // As with the other four parameter objects, the reference belongs to the provider: it must not
    // be kept past the provider's life, for instance across a new selection by the component.
    virtual TConfigWebServices& ConfigWebServices() = 0;
    virtual TConfigMsgDados& ConfigMsgDados() = 0;
    virtual TConfigAssinar& ConfigAssinar() = 0;
    virtual TConfigSchemas& ConfigSchemas() = 0;

    virtual QString GetSchemaPath() = 0;
    // Returns nothing, so a refused version cannot be reported here; SuportaVersao is the call
    // that answers.
    virtual void AlteraVersao(TVersaoNFSe AVersao) = 0;
    virtual bool SuportaVersao(TVersaoNFSe AVersao) = 0;

    // ---- code conversions ----
    virtual QString SituacaoLoteRpsToStr(TSituacaoLoteRps t) = 0;
    // In each reading conversion ok comes first and is an output. The returned enumerator is a
    // normal value even for an unknown code, so the caller must test ok before using it.
    virtual TSituacaoLoteRps StrToSituacaoLoteRps(bool& ok, const QString& s) = 0;
    virtual QString SituacaoLoteRpsToDescr(TSituacaoLoteRps t) = 0;
    virtual QString SimNaoToStr(TnfseSimNao t) = 0;
    virtual TnfseSimNao StrToSimNao(bool& ok, const QString& s) = 0;
    virtual QString SimNaoDescricao(TnfseSimNao t) = 0;
    virtual QString SimNaoOpcToStr(TnfseSimNaoOpc t) = 0;
    virtual TnfseSimNaoOpc StrToSimNaoOpc(bool& ok, const QString& s) = 0;
    virtual QString RegimeEspecialTributacaoToStr(TnfseRegimeEspecialTributacao t) = 0;
    virtual TnfseRegimeEspecialTributacao StrToRegimeEspecialTributacao(bool& ok,
                                                                        const QString& s) = 0;
    virtual QString RegimeEspecialTributacaoDescricao(TnfseRegimeEspecialTributacao t) = 0;
    virtual QString SituacaoTributariaToStr(TnfseSituacaoTributaria t) = 0;
    virtual TnfseSituacaoTributaria StrToSituacaoTributaria(bool& ok, const QString& s) = 0;
    virtual QString SituacaoTributariaDescricao(TnfseSituacaoTributaria t) = 0;
    virtual QString ResponsavelRetencaoToStr(TnfseResponsavelRetencao t) = 0;
    virtual TnfseResponsavelRetencao StrToResponsavelRetencao(bool& ok, const QString& s) = 0;
    virtual QString ResponsavelRetencaoDescricao(TnfseResponsavelRetencao t) = 0;
    // Description alone: this interface has no code conversion in either direction for the
    // operation nature.
    virtual QString NaturezaOperacaoDescricao(TnfseNaturezaOperacao t) = 0;
    virtual QString TipoPessoaToStr(TTipoPessoa t) = 0;
    virtual TTipoPessoa StrToTipoPessoa(bool& ok, const QString& s) = 0;
    virtual QString ExigibilidadeISSToStr(TnfseExigibilidadeISS t) = 0;
    virtual TnfseExigibilidadeISS StrToExigibilidadeISS(bool& ok, const QString& s) = 0;
    virtual QString ExigibilidadeISSDescricao(TnfseExigibilidadeISS t) = 0;
    virtual QString TipoRPSToStr(TTipoRPS t) = 0;
    virtual TTipoRPS StrToTipoRPS(bool& ok, const QString& s) = 0;
    virtual QString SituacaoTribToStr(TSituacaoTrib t) = 0;
    virtual TSituacaoTrib StrToSituacaoTrib(bool& ok, const QString& s) = 0;
    virtual QString TributacaoToStr(TTributacao t) = 0;
    virtual TTributacao StrToTributacao(bool& ok, const QString& s) = 0;
    virtual QString TributacaoDescricao(TTributacao t) = 0;
    virtual QString TipoDeducaoToStr(TTipoDeducao t) = 0;
    virtual TTipoDeducao StrToTipoDeducao(bool& ok, const QString& s) = 0;
    virtual QString DeducaoPorToStr(TDeducaoPor t) = 0;
    virtual TDeducaoPor StrToDeducaoPor(bool& ok, const QString& s) = 0;
    virtual QString TipoTributacaoRPSToStr(TTipoTributacaoRPS t) = 0;
    virtual TTipoTributacaoRPS StrToTipoTributacaoRPS(bool& ok, const QString& s) = 0;
    virtual QString CondicaoPagToStr(TnfseCondicaoPagamento t) = 0;
    virtual TnfseCondicaoPagamento StrToCondicaoPag(bool& ok, const QString& s) = 0;
    virtual QString StatusRPSToStr(TStatusRPS t) = 0;
    virtual TStatusRPS StrToStatusRPS(bool& ok, const QString& s) = 0;
    virtual QString tpDedRedToStr(TtpDedRed t) = 0;
    virtual TtpDedRed StrTotpDedRed(bool& ok, const QString& s) = 0;
};

}  // namespace nfse::library
