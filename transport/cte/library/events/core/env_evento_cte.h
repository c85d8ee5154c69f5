#pragma once

#include <QString>
#include <cstdint>
#include <memory>

#include "dfe/xml/core/xml_writer.h"
#include "transport/cte/library/events/core/evento_cte.h"
#include "transport/shared/events/core/evento_transporte.h"

// The CT-e event batch: the entries, the writer of the request eventoCTe (the first entry, with
// the detail group of its type) and the reading of stored event texts back into entries. Bad
// data never stops the writer: it becomes lines of the alert list and the element is written
// anyway; the schema validation of the signed request is what stops a bad event.

namespace transport::cte {

class TEventoCTe : public eventos::TLoteEvento<TEventoCTe, TInfEventoCollection, EventoException> {
public:
    TEventoCTe();
    ~TEventoCTe() override;

    TVersaoCTe VersaoDF = TVersaoCTe::ve400;

    // Writes the request of entry 0 into the document and XmlEnvio (line breaks removed) and
    // stores its identifier in the entry. An empty batch raises the list's index error.
    bool GerarXml() override;
    // The request file name of an event type; other types raise EventoException.
    QString ObterNomeArquivo(dfe::TFxTipoEvento tpEvento) const;
    // Appends one entry filled from an event text (eventoCTe, or procEventoCTe with or without
    // the answer), whatever the reading gives; returns whether the reading succeeded.
    bool LerXMLFromString(const QString& aXML);

private:
    TNo Gerar_infEvento(TInfEvento& ev);
    void Gerar_Grupo(dfe::TFxXmlNode* det, const TInfEvento& ev);
    void Gerar_CCe(dfe::TFxXmlNode* g, const TDetEvento& d);
    void Gerar_PrestDesacordo(dfe::TFxXmlNode* g, const TDetEvento& d);
    void Gerar_pgto(dfe::TFxXmlNode* g, const TDetEvento& d);
    void Gerar_EstornoCredPres(dfe::TFxXmlNode* g, const TDetEvento& d);
    void Gerar_EPEC(dfe::TFxXmlNode* g, const TDetEvento& d);
    void Gerar_GTV(dfe::TFxXmlNode* g, const TDetEvento& d);
    void Gerar_Entrega(dfe::TFxXmlNode* g, const TDetEvento& d);
    void Gerar_Insucesso(dfe::TFxXmlNode* g, const TDetEvento& d);
    // The delivered NF-e keys of a delivery or of a failed one (idChave the key's field id).
    void Gerar_infEntrega(dfe::TFxXmlNode* g, const TDetEvento& d, const char* idChave);
    void Gerar_CredPres(dfe::TFxXmlNode* g, const TDetEvento& d);
    void Gerar_Parte(dfe::TFxXmlNode* g, const TInfRemDest& p);
    void Gerar_IE(dfe::TFxXmlNode* g, const QString& ie, const QString& uf);
    void Gerar_UF(dfe::TFxXmlNode* g, const char* tag, const QString& uf);
    void Limite(int quantidade, int maximo, const char* tag);
};

}  // namespace transport::cte
