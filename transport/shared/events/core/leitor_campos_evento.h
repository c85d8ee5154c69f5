#pragma once

#include <QString>
#include <optional>

#include "dfe/codes/core/conversao.h"
#include "dfe/xml/core/mensagens_xml.h"
#include "dfe/xml/core/xml_document.h"
#include "platform/base/currency.h"
#include "transport/shared/events/core/evento_transporte.h"

// How the readers of the CT-e and MDF-e event texts read a group's member from its child, as
// their field tables take it, and the part of an event's infEvento both read alike.

namespace transport::eventos {

// A text, a whole number, a value, and a double by the entry's kind: tcDat a date, tcDatHor a
// date and time (both as day counts), any other a decimal of those places. An absent child
// reads as empty, 0 or no date.
struct TLeitorEvento {
    using Tipo = std::optional<dfe::TFxTipoCampo>;
    void operator()(const dfe::TFxXmlNode* no, const char* tag, Tipo tipo, QString& valor) const;
    void operator()(const dfe::TFxXmlNode* no, const char* tag, Tipo tipo, int& valor) const;
    void operator()(const dfe::TFxXmlNode* no, const char* tag, Tipo tipo,
                    platform::base::Currency& valor) const;
    void operator()(const dfe::TFxXmlNode* no, const char* tag, Tipo tipo, double& valor) const;
};

// A group's members read by one of the readers' field tables (transport::TCampoLido, whose
// loop the call finds beside the table's type) through this reading.
template <class G, class Tabela>
void LerCamposEvento(const dfe::TFxXmlNode* no, G& g, const Tabela& campos) {
    LerCamposTransporte(no, g, campos, TLeitorEvento());
}

// Each of the nodes read by the table into a new entry of the list.
template <class Lista, class Tabela>
void LerItensEvento(const dfe::TFxXmlNodeArray& nos, Lista& lista, const Tabela& campos) {
    for (const dfe::TFxXmlNode* n : nos)
        LerCamposEvento(n, lista.New(), campos);
}

// The document's key (tagChave into chave), the date, the kind (its code through the family's
// conversion, which gives its fallback for an unknown one) and the sequence number of an event.
template <class Evento, class Conversao>
void LerChaveEvento(const dfe::TFxXmlNode* inf, Evento& ev, QString Evento::*chave,
                    const char* tagChave, Conversao conversao) {
    using namespace dfe::mensagens;
    ev.*chave = Texto(inf, tagChave);
    ev.dhEvento = DataHoraDe(inf, "dhEvento");
    bool ok = false;
    ev.tpEvento = conversao(ok, Texto(inf, "tpEvento"));
    ev.nSeqEvento = Inteiro(inf, "nSeqEvento");
}

}  // namespace transport::eventos
