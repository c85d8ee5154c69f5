#pragma once

#include <QString>
#include <memory>

#include "dfe/codes/core/conversao.h"
#include "dfe/xml/core/xml_document.h"
#include "dfe/xml/core/xml_writer.h"

// The element infEvento of an event request up to nSeqEvento, the same for the NF-e, the CT-e
// and the MDF-e; each document resolves the values by its own rules and appends what follows.
namespace dfe::util {

// The identification of an event request (NF-e, CT-e, MDF-e), already resolved by the
// document's rules.
struct TCabecalhoEvento {
    QString Id;
    int cOrgao = 0;
    TFxTipoAmbiente tpAmb = TFxTipoAmbiente::taProducao;
    QString autor;  // 14 characters give CNPJ, any other CPF
    const char* tagChave = "";
    QString chave;
    QString alertaChave;  // the alert of a key that fails the access-key check
    QString dhEvento;     // as written
    QString tpEvento;     // six digits
    int nSeqEvento = 0;
};

// The element infEvento with its Id and the children up to nSeqEvento, each through the
// writer's rules; the caller appends the rest (verEvento, detEvento). A short Id, a bad author
// and a bad key become alerts.
std::unique_ptr<TFxXmlNode> GerarInfEvento(TFxXmlWriter& w, const TCabecalhoEvento& c);

}  // namespace dfe::util
