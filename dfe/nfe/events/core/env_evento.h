#pragma once

#include <QString>
#include <cstdint>
#include <memory>

#include "dfe/nfe/events/core/evento_nfe.h"
#include "dfe/xml/core/xml_writer.h"

// The NF-e event batch and its request writer: a batch number, the events, and the run that
// turns them into the envEvento of the authorities' event service, with the detail group of
// every event type. Bad data never stops the run: it becomes lines of the alert list and the
// element is still written; the service validates and signs the result.

namespace dfe::nfe {

class TEventoNFe : public TFxXmlWriter {
public:
    TEventoNFe();
    ~TEventoNFe() override;

    std::int64_t idLote = 0;
    TInfEventoCollection Evento;
    QString Versao;  // the versao of envEvento, evento and detEvento
    QString XmlEnvio;

    // Builds envEvento into the document and XmlEnvio (line breaks removed); rewrites every
    // entry's id. Returns true.
    bool GerarXml() override;
    // Appends one entry read from a stored event text (a processed event, a request, an evento
    // or a batch answer): the event with its detail, the signature of the root and the first
    // result. False, appending nothing, when the text is unreadable or holds neither an event
    // nor a result, or when a signed event is in any shape but the layout's (the reason in
    // ErroLeitura).
    bool LerXMLFromString(const QString& aXML);
    QString ErroLeitura;
    // The same from a file, decoded by its byte-order mark or XML declaration (UTF-8 when it
    // names no other); raises EventoException when the file cannot be read.
    bool LerXML(const QString& caminhoArquivo);
    // The request file name of an event type; other types raise EventoException.
    QString ObterNomeArquivo(TFxTipoEvento tpEvento) const;

protected:
    std::unique_ptr<TFxXmlWriterOptions> CriarOpcoes() override;

private:
    using TNo = std::unique_ptr<TFxXmlNode>;
    TNo Gerar_evento(TInfEventoCollectionItem& item);
    TNo Gerar_detEvento(const TInfEvento& ev);
    void Anexar(TFxXmlNode* pai, TNo filho);
    void Limite(int quantidade, int maximo, const char* tag);
    void Cabeca(TFxXmlNode* det, const TInfEvento& ev, char forma, bool tpAutorFixo);
    void Gerar_EPEC(TFxXmlNode* det, const TInfEvento& ev);
    static QString DataHoraOffset(TDateTime valor, const QString& uf);
    static QString UFDoOrgao(int codigo);
};

}  // namespace dfe::nfe
