#pragma once

#include <QString>
#include <QStringList>
#include <memory>

#include "dfe/codes/core/conversao.h"
#include "dfe/xml/core/xml_writer.h"
#include "platform/base/date_time.h"

// Groups the writers of the CT-e and the MDF-e write alike, each family giving the ids of its
// layout.

namespace dfe {
class TProcDFe;
}

namespace transport {

// Fills the technician's group `no` (CNPJ, contact, e-mail and phone) and gives it back; with a
// security code and its id, only the code's hash for the document's key goes in, never the
// code. `ids` are the family's ids of CNPJ, xContato, email, fone, idCSRT and hashCSRT.
std::unique_ptr<dfe::TFxXmlNode> GerarRespTecTransporte(
    dfe::TFxXmlWriter& escritor, std::unique_ptr<dfe::TFxXmlNode> no, const char* const (&ids)[6],
    const QString& cnpj, const QString& xContato, const QString& email, const QString& fone,
    int idCSRT, const QString& csrt, const QString& chave);

// "Conteúdo inválido" for an element that failed its check.
void AlertaInvalido(dfe::TFxXmlWriter& escritor, const char* id, const char* tag,
                    const QString& descricao = QString());

// A state's abbreviation (UF) the group requires, alerted under idAlerta as invalid when it is
// not one.
void AnexarUFConferida(dfe::TFxXmlWriter& escritor, dfe::TFxXmlNode* n, const char* id,
                       const char* idAlerta, const char* tag, const QString& uf,
                       const QString& descricao);

// The lines every address writes, xLgr to UF, from the address's own texts and the municipality
// and state it writes (those may have been completed from the municipality table); `ids` are the
// family's ids of xLgr, nro, xCpl, xBairro, cMun, the invalid municipality's alert, xMun, CEP,
// UF and the invalid state's alert.
void AnexarLogradouro(dfe::TFxXmlWriter& escritor, dfe::TFxXmlNode* n, const char* const (&ids)[10],
                      const QString& xLgr, const QString& nro, const QString& xCpl,
                      const QString& xBairro, int cMun, const QString& xMun, int CEP,
                      const QString& uf);

// The access key of a document from its identification; a numeric code of 0 is drawn once, and
// the code and the check digit the key holds are written back.
QString ChaveAcessoTransporte(int cUF, const QString& cnpjCpf, int serie, int modelo, int& codigo,
                              dfe::TFxTipoEmissao tpEmis, int numero,
                              platform::base::TDateTime dhEmi, int& digito);

// The supplement group `nome` with its QR code, none without one: the markers count in the
// size, and the XML layer writes the text as a CDATA section.
std::unique_ptr<dfe::TFxXmlNode> GerarSuplementoTransporte(dfe::TFxXmlWriter& escritor,
                                                           const char* nome, const char* id,
                                                           const char* tag, const QString& qr,
                                                           const QString& descricao);

// The authorisation protocol `nome` of that version with its infProt, the authority's answer
// written as received, without the element rules: the key under `tagChave`, the receipt time
// with the offset of the issuer's state (cUF) and a numeric status as a number (another one
// trimmed when `statusAparado`).
std::unique_ptr<dfe::TFxXmlNode> GerarProtocoloTransporte(dfe::TFxXmlDocument& doc,
                                                          const char* nome, const QString& versao,
                                                          const char* tagChave,
                                                          const dfe::TProcDFe& p, int cUF,
                                                          bool statusAparado);

// A unit a document is carried in: a transport unit (infUnidTransp) or a cargo unit
// (infUnidCarga).
enum class TUnidadeTransporte { utTransporte, utCarga };

// The ids of a unit's kind, identification and seal number in the family's layout.
struct TIdsUnidade {
    const char* tipo;
    const char* id;
    const char* lacre;
};

// Writes into `n` a unit's kind (its code), identification and seals, each seal in its own
// group (lacUnidTransp or lacUnidCarga).
void AnexarUnidadeTransporte(dfe::TFxXmlWriter& escritor, dfe::TFxXmlNode* n,
                             TUnidadeTransporte unidade, const TIdsUnidade& ids,
                             const QString& tipo, const QString& id, const QStringList& lacres);

// The seal numbers (nLacre) of a family's list of seals, in order.
template <class Lacres>
QStringList NumerosDosLacres(const Lacres& lacres) {
    QStringList numeros;
    for (int i = 0; i < lacres.Count(); ++i)
        numeros.append(lacres.Items(i).nLacre);
    return numeros;
}

}  // namespace transport
