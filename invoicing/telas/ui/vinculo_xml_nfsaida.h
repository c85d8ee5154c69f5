#pragma once

#include <QByteArray>

#include "invoicing/notes/store/servicos_nfsaida.h"

namespace dfe::nfe {
class TFxNFe;
}

namespace invoicing {

// The authorisation of an XML file to link to a note, read through the component: the file
// must hold exactly one NF-e ("Selecione um arquivo XML com uma única NF-e."), its signature
// must verify, its protocol must be its own (the protocol's key is the document's Id key and
// its digest the signature's) and its environment the one configured; otherwise an edited or
// foreign file would become the note's authorised XML. The signature is checked as that of a
// document from outside (its certificate the issuer's, chained to a trusted authority), and a
// protocol is confirmed by the authority's situation query (key, protocol and digest) before
// the file counts. Raises platform::db::DbError.
TAutorizacaoXMLNFSaida LerAutorizacaoArquivoNFe(dfe::nfe::TFxNFe& nfe, const QByteArray& bytes);

}  // namespace invoicing
