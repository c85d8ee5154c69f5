#pragma once

#include <QString>
#include <memory>

#include "dfe/xml/core/xml_writer.h"

// Groups the writers of the CT-e and the MDF-e write alike, each family giving the ids of its
// layout.

namespace transport {

// The responsible technician's fields and the ids the family's layout gives them.
struct TRespTecTransporte {
    const char* idCNPJ;
    const char* idContato;
    const char* idEmail;
    const char* idFone;
    const char* idCSRT;
    const char* idHashCSRT;
};

// Fills the technician's group `no` (CNPJ, contact, e-mail and phone) and gives it back; with a
// security code and its id, only the code's hash for the document's key goes in, never the
// code.
std::unique_ptr<dfe::TFxXmlNode> GerarRespTecTransporte(
    dfe::TFxXmlWriter& escritor, std::unique_ptr<dfe::TFxXmlNode> no, const TRespTecTransporte& ids,
    const QString& cnpj, const QString& xContato, const QString& email, const QString& fone,
    int idCSRT, const QString& csrt, const QString& chave);

}  // namespace transport
