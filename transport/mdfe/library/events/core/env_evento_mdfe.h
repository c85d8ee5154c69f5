#pragma once

#include <QString>
#include <cstdint>
#include <memory>

#include "dfe/xml/core/xml_writer.h"
#include "transport/mdfe/library/events/core/evento_mdfe.h"
#include "transport/shared/events/core/evento_transporte.h"

// The MDF-e event request: the entries, the writer of eventoMDFe (the first entry, with the
// detail group of its kind) and the loading of stored event texts back into entries. Bad data
// never stops the writer: it becomes alerts and the element is written anyway.

namespace transport::mdfe {

class TEventoMDFe
    : public eventos::TLoteEvento<TEventoMDFe, TInfEventoCollection, EventoException> {
public:
    TEventoMDFe();
    ~TEventoMDFe() override;

    // Writes the request of entry 0 into the document and XmlEnvio (no line breaks) and stores
    // its Id in the entry. An empty list raises the list's index error.
    bool GerarXml() override;
    // The key of entry 0 as stored + the suffix of the kind; other kinds raise EventoException.
    QString ObterNomeArquivo(dfe::TFxTipoEvento tpEvento) const;
    // Reads one stored event (eventoMDFe, evento or procEventoMDFe) and appends it to Evento
    // when the reading succeeded; a failed reading appends nothing (a half-read entry would
    // print or mail as a real event). The result is the reader's.
    bool LerXMLFromString(const QString& aXML);

private:
    void Gerar_Grupo(dfe::TFxXmlNode* det, const TInfEvento& ev);
    void Gerar_infPag(dfe::TFxXmlNode* g, const TinfPagCollection& pagamentos);
    void Limite(int quantidade, const char* tag);
};

}  // namespace transport::mdfe
