#pragma once

#include <QString>

#include "dfe/webservice/core/dfe_comum.h"

// An authority's protocol given to a loaded CT-e: the protocol's data in procCTe, and for an
// authorisation the processed document (document plus the protocol as the authority sent it)
// as the document's XML, saved where the file settings say. Shared by the sending, the receipt
// polling and the situation query.

namespace transport::cte {

class TFxCTe;
class Conhecimento;
class TConhecimentos;

// The processed document of the signed document and the protocol text, in the wrapper of the
// configured model (cteProc, cteOSProc, cteSimpProc or GTVeProc), made the document's XML.
// False, with the document unchanged, when it cannot be built.
bool MontarProcessadoCTe(TFxCTe& cte, Conhecimento& doc, const QString& versaoServico,
                         const QString& xmlProtocolo);

// With Arquivos.Salvar (and, with SalvarApenasCTeProcessados, only a processed document): the
// file the document was loaded from, when it exists, gets the new XML; the document is saved
// under its own name when that is another file.
void SalvarProcessadoCTe(TFxCTe& cte, Conhecimento& doc);

// One protocol for the first document of its key (none: nothing happens, null returned). A
// digest other than the document's raises EFxCTeException "DigestValue do documento <key> não
// confere." (with Geral.ValidarDigest); the protocol's data go into procCTe, and for 100 or
// 150 the processed document is built and saved.
Conhecimento* AnexarProtocoloCTe(TFxCTe& cte, TConhecimentos& documentos,
                                 const dfe::TProtDFeCollectionItem& prot,
                                 const QString& versaoServico);

}  // namespace transport::cte
