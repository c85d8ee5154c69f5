/*
 * Reads one child of an event node into a member, the overload being picked by the member's C++
 * type. The text, integer and currency forms ignore the entry's kind; the double form uses it to
 * choose between date and time, date, and decimal.
 */
#include "transport/shared/events/core/leitor_campos_evento.h"

#include "dfe/xml/core/mensagens_xml.h"
#include "dfe/xml/core/xml_base.h"
#include "transport/shared/events/core/evento_transporte.h"

namespace transport::eventos {

using T = dfe::TFxTipoCampo;

void TLeitorEvento::operator()(const dfe::TFxXmlNode* no, const char* tag, Tipo,
                               QString& valor) const {
    valor = dfe::mensagens::Texto(no, tag);
}

void TLeitorEvento::operator()(const dfe::TFxXmlNode* no, const char* tag, Tipo, int& valor) const {
    valor = dfe::mensagens::Inteiro(no, tag);
}

void TLeitorEvento::operator()(const dfe::TFxXmlNode* no, const char* tag, Tipo,
                               platform::base::Currency& valor) const {
    valor = dfe::mensagens::Moeda(no, tag);
}

void TLeitorEvento::operator()(const dfe::TFxXmlNode* no, const char* tag, Tipo tipo,
                               double& valor) const {
    // A double's table entry must carry a kind, since the optional is dereferenced without a test.
    if (*tipo == T::tcDatHor) {
        valor = DataHoraDe(no, tag);
    } else if (*tipo == T::tcDat) {
        valor = DataDe(no, tag);
    } else {
        const dfe::TFxXmlNode* filho = dfe::mensagens::Filho(no, tag);
        valor = filho ? dfe::ObterConteudoTag(filho, *tipo).toDouble() : 0;
    }
}

}  // namespace transport::eventos
