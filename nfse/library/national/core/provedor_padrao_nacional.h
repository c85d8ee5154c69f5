#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

#include <nlohmann/json.hpp>

#include "nfse/library/provider/core/provedor_proprio.h"

// The provider of the national NFS-e standard, the only one this system configures: the DPS is
// written, signed, checked against the environment's schema, gzipped, Base64-encoded and posted
// in a JSON object to the national REST service; the queries of a DPS and of an NFS-e by its
// key and the DANFSe download are GETs on paths of the request data; the JSON replies' errors
// and alerts fill the response and the embedded documents are unpacked and read back into the
// component's list. An NFS-e the service authorised is always kept and saved, even when it does
// not read.

namespace nfse::library {

class TFxNFSeProviderPadraoNacional : public TFxNFSeProviderProprio {
public:
    using TFxNFSeProviderProprio::TFxNFSeProviderProprio;

    // The national service's namespace, that of its published schemas.
    static constexpr const char* kNameSpace = "http://www.sped.fazenda.gov.br/nfse";

    void Configuracao() override;
    // The national schema's maxima (dfe::ErroTamanhoNoTexto).
    std::optional<QString> RecusaDeTamanho(QStringView texto) const override;
    std::optional<QString> RecusaDeTamanho(QByteArrayView bytes) const override;

    std::unique_ptr<TNFSeWClass> CriarGeradorXml(TNFSe& aNFSe) override;
    std::unique_ptr<TNFSeRClass> CriarLeitorXml(TNFSe& aNFSe) override;
    // The service address of the method in the configured environment followed by Path; raises
    // EFxDFeException naming the environment when there is none.
    std::unique_ptr<TFxNFSeXWebservice> CriarServiceClient(TMetodo AMetodo) override;

    // Only the issue and events are checked, against the environment version's schema.
    void ValidarSchema(TNFSeWebserviceResponse& Response, TMetodo aMetodo) override;
    // The issue and events: the XML gzipped and Base64-encoded in its JSON member, POST.
    QString AjustarArquivoEnvio(const QString& aXml, TMetodo aMetodo) override;

    // The schema version of the environment: "1.02" under technical note 009.1.02, else the
    // configured version.
    QString VersaoXMLAmbiente();
    // Provider folder, the environment's version folder, then "Producao" or "Homologacao".
    QString GetSchemaPath() override;

    void PrepararEmitir(TNFSeEmiteResponse& Response) override;
    void TratarRetornoEmitir(TNFSeEmiteResponse& Response) override;
    void PrepararConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& Response) override;
    void TratarRetornoConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& Response) override;
    void PrepararObterDANFSE(TNFSeObterDANFSEResponse& Response) override;
    void TratarRetornoObterDANFSE(TNFSeObterDANFSEResponse& Response) override;
    void PrepararConsultaNFSeporChave(TNFSeConsultaNFSeResponse& Response) override;
    void TratarRetornoConsultaNFSeporChave(TNFSeConsultaNFSeResponse& Response) override;
    // The signed pedRegEvento of an event on an issued NFS-e (a cancellation among them).
    void PrepararEnviarEvento(TNFSeEnviarEventoResponse& Response) override;
    void TratarRetornoEnviarEvento(TNFSeEnviarEventoResponse& Response) override;
    // The events of an NFS-e: all, those of one type, or one by type and sequence.
    void PrepararConsultarEvento(TNFSeConsultarEventoResponse& Response) override;
    void TratarRetornoConsultarEvento(TNFSeConsultarEventoResponse& Response) override;
    // The distribution of documents by NSU, of one NFS-e by its key or of a CNPJ's.
    void PrepararConsultarDFe(TNFSeConsultarDFeResponse& Response) override;
    void TratarRetornoConsultarDFe(TNFSeConsultarDFeResponse& Response) override;
    // A city's NFS-e parameters, shown as text lines in the response's Parametros.
    void PrepararConsultarParam(TNFSeConsultarParamResponse& Response) override;
    void TratarRetornoConsultarParam(TNFSeConsultarParamResponse& Response) override;

    QString RegimeEspecialTributacaoToStr(TnfseRegimeEspecialTributacao t) override;
    TnfseRegimeEspecialTributacao StrToRegimeEspecialTributacao(bool& ok,
                                                                const QString& s) override;
    QString RegimeEspecialTributacaoDescricao(TnfseRegimeEspecialTributacao t) override;

    // The errors and alerts of a JSON reply (the list tag, "erros", "erro"; "Alertas",
    // "alertas"), each an array of messages or one message.
    virtual void ProcessarMensagemErrosJson(const nlohmann::json& aJson,
                                            TNFSeWebserviceResponse& Response,
                                            const QString& aListTag);

    // Escaped angle brackets (also doubly escaped) as square brackets.
    static QString TrocarEntidadesPorColchetes(const QString& texto);

    QString Path() const { return FPath; }
    void SetPath(const QString& v) { FPath = v; }
    QString Method() const { return FMethod; }
    void SetMethod(const QString& v) { FMethod = v; }
    QString Chave() const { return FChave; }
    void SetChave(const QString& v) { FChave = v; }

protected:
    QString FPath;
    QString FMethod;
    QString FChave;
    int FpTipoConsultaEvento = 0;

    // A GET of the path, which is also the request text.
    void PrepararGet(TNFSeWebserviceResponse& Response, const QString& caminho);
    // A JSON reply: X201 when empty; else its errors and alerts, Sucesso when there are none,
    // then the service's own reading; a failure past the parse becomes X999.
    void TratarRetornoJson(TNFSeWebserviceResponse& Response,
                           const std::function<void(const nlohmann::json&)>& ler);

private:
    // The returned NFS-e of an issue or a key query read back into the list and saved; an
    // authorised note that does not read is kept as received with one alert. The saved file's
    // name goes to nomeArq.
    void LerNfseRetornada(TNFSeWebserviceResponse& Response, const QByteArray& xml,
                          QString& nomeArq);
    // The embedded document of a JSON member: Base64 decoded and unpacked, or the text itself
    // when it holds "<". Raises when it does not unpack.
    static QByteArray Desempacotar(const QString& valor);
    // The returned NFS-e unpacked into xml; false, with the alert of an authorised NFS-e that
    // does not read, when it does not unpack.
    bool DesempacotarNfse(TNFSeWebserviceResponse& Response, const QString& valor, QByteArray& xml);

    // How an event XML is read into the response: the reply of a registration or of an event
    // query also sets XmlRetorno and the cancellation state.
    enum class LeituraEvento { Registro, Consulta, Distribuicao };
    // An event as returned: its Id, sequence, processing time, note key and type into the
    // response, saved as received under Id + "-procEveNFSe" (under idReserva when its own Id
    // has not the layout's shape). Raises when the text is not XML.
    // In the distribution the event's fields are also copied into its summary item.
    void LerXmlEvento(TNFSeWebserviceResponse& Response, const QByteArray& xml, LeituraEvento modo,
                      const QString& idReserva, TNFSeResumoCollectionItem* item = nullptr);
};

// Registers the providers this library holds with the provider factory (the national one for
// proPadraoNacional, whatever the version or own-interface flag); a second call changes nothing.
void RegistrarProvedoresNFSe();

}  // namespace nfse::library
