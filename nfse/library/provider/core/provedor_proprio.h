#pragma once

#include "nfse/library/provider/core/fx_nfsex_provider.h"

// The base of the providers with a layout of their own (the national provider derives from
// it): the layout kind, a generic preparation of the issue and the substitution (documents
// written, converted, signed, saved and gathered into the message parameters), the NFS-e query
// split into five kinds, and "not implemented" for every other preparation or message hook, so
// that a derived provider overrides only what its authority offers.

namespace dfe {
class TFxXmlNode;
}

namespace nfse::library {

class TFxNFSeProviderProprio : public TFxNFSeXProvider {
public:
    using TFxNFSeXProvider::TFxNFSeXProvider;

    void Configuracao() override;
    void AlteraVersao(TVersaoNFSe) override {}
    bool SuportaVersao(TVersaoNFSe) override { return true; }

    void PrepararEmitir(TNFSeEmiteResponse& Response) override;
    void GerarMsgDadosEmitir(TNFSeEmiteResponse&, TNFSeParamsResponse&) override {}
    void TratarRetornoEmitir(TNFSeEmiteResponse&) override {}
    void PrepararSubstituiNFSe(TNFSeSubstituiNFSeResponse& Response) override;
    void GerarMsgDadosSubstituiNFSe(TNFSeSubstituiNFSeResponse&, TNFSeParamsResponse&) override;
    void TratarRetornoSubstituiNFSe(TNFSeSubstituiNFSeResponse&) override {}
    void PrepararConsultaNFSe(TNFSeConsultaNFSeResponse& Response) override;
    void GerarMsgDadosConsultaNFSe(TNFSeConsultaNFSeResponse&, TNFSeParamsResponse&) override {}
    void AssinarConsultaNFSe(TNFSeConsultaNFSeResponse& Response) override;
    void TratarRetornoConsultaNFSe(TNFSeConsultaNFSeResponse& Response) override;

    // ---- the five kinds of NFS-e query ----
    virtual void PrepararConsultaNFSeporChave(TNFSeConsultaNFSeResponse& Response);
    virtual void GerarMsgDadosConsultaNFSeporChave(TNFSeConsultaNFSeResponse&,
                                                   TNFSeParamsResponse&) {}
    virtual void AssinarConsultaNFSeporChave(TNFSeConsultaNFSeResponse& Response);
    virtual void TratarRetornoConsultaNFSeporChave(TNFSeConsultaNFSeResponse&) {}
    virtual void PrepararConsultaNFSeporNumero(TNFSeConsultaNFSeResponse& Response);
    virtual void GerarMsgDadosConsultaNFSeporNumero(TNFSeConsultaNFSeResponse&,
                                                    TNFSeParamsResponse&) {}
    virtual void TratarRetornoConsultaNFSeporNumero(TNFSeConsultaNFSeResponse&) {}
    virtual void PrepararConsultaNFSeporFaixa(TNFSeConsultaNFSeResponse& Response);
    virtual void GerarMsgDadosConsultaNFSeporFaixa(TNFSeConsultaNFSeResponse&,
                                                   TNFSeParamsResponse&) {}
    virtual void TratarRetornoConsultaNFSeporFaixa(TNFSeConsultaNFSeResponse&) {}
    virtual void PrepararConsultaNFSeServicoPrestado(TNFSeConsultaNFSeResponse& Response);
    virtual void GerarMsgDadosConsultaNFSeServicoPrestado(TNFSeConsultaNFSeResponse&,
                                                          TNFSeParamsResponse&) {}
    virtual void TratarRetornoConsultaNFSeServicoPrestado(TNFSeConsultaNFSeResponse&) {}
    virtual void PrepararConsultaNFSeServicoTomado(TNFSeConsultaNFSeResponse& Response);
    virtual void GerarMsgDadosConsultaNFSeServicoTomado(TNFSeConsultaNFSeResponse&,
                                                        TNFSeParamsResponse&) {}
    virtual void TratarRetornoConsultaNFSeServicoTomado(TNFSeConsultaNFSeResponse&) {}

    // CR LF and CR to LF, then every LF to the text (unless it is LF); a blank XML unchanged.
    virtual QString AjustarQuebraDeLinha(const QString& xml, const QString& aQuebraDeLinha);
    // Derived providers read their error lists here.
    virtual void ProcessarMensagemErros(const dfe::TFxXmlNode* /*raiz*/, TNFSeWebserviceResponse&,
                                        const QString& /*tagMensagem*/,
                                        const QString& /*tagLista*/) {}

#define NFSE_GANCHOS_NAO_IMPLEMENTADOS(Nome, Resposta)                                  \
    void Preparar##Nome(Resposta& Response) override;                                   \
    void GerarMsgDados##Nome(Resposta& Response, TNFSeParamsResponse& Params) override; \
    void TratarRetorno##Nome(Resposta&) override {}
    NFSE_GANCHOS_NAO_IMPLEMENTADOS(ConsultaSituacao, TNFSeConsultaSituacaoResponse)
    NFSE_GANCHOS_NAO_IMPLEMENTADOS(ConsultaLoteRps, TNFSeConsultaLoteRpsResponse)
    NFSE_GANCHOS_NAO_IMPLEMENTADOS(ConsultaNFSeporRps, TNFSeConsultaNFSeporRpsResponse)
    NFSE_GANCHOS_NAO_IMPLEMENTADOS(ConsultaLinkNFSe, TNFSeConsultaLinkNFSeResponse)
    NFSE_GANCHOS_NAO_IMPLEMENTADOS(CancelaNFSe, TNFSeCancelaNFSeResponse)
    NFSE_GANCHOS_NAO_IMPLEMENTADOS(GerarToken, TNFSeGerarTokenResponse)
    NFSE_GANCHOS_NAO_IMPLEMENTADOS(EnviarEvento, TNFSeEnviarEventoResponse)
    NFSE_GANCHOS_NAO_IMPLEMENTADOS(ConsultarEvento, TNFSeConsultarEventoResponse)
    NFSE_GANCHOS_NAO_IMPLEMENTADOS(ConsultarDFe, TNFSeConsultarDFeResponse)
    NFSE_GANCHOS_NAO_IMPLEMENTADOS(ConsultarParam, TNFSeConsultarParamResponse)
    NFSE_GANCHOS_NAO_IMPLEMENTADOS(ConsultarSeqRps, TNFSeConsultarSeqRpsResponse)
    NFSE_GANCHOS_NAO_IMPLEMENTADOS(ObterDANFSE, TNFSeObterDANFSEResponse)
#undef NFSE_GANCHOS_NAO_IMPLEMENTADOS

protected:
    // The component idle, then EFxDFeException "Serviço <name> não implementado para este
    // provedor.".
    [[noreturn]] void NaoImplementado(const char* nome);
    // The errors of a message with no document (X002) or with more than `maximo` (X003);
    // `documento` names the documents in the second ("RPS", "DPS").
    static void VerificarQuantidade(TNFSeWebserviceResponse& Response, int quantidade, int maximo,
                                    const char* documento);

private:
    // One document as the batch wants it: written, converted to UTF-8, line breaks removed,
    // signed when asked, saved, declaration removed and its first tag the batch element's.
    QString PrepararDocumento(TNotaFiscal& nota, bool assinar, const QString& prefixo2,
                              const QString& idAttr);
    // The message namespace and prefixes of an element, the RPS namespace compared with that of
    // the second one.
    void DefinirNameSpace(const TDocElement& elemento, const TDocElement& comparado,
                          TNFSeParamsResponse& params);
};

}  // namespace nfse::library
