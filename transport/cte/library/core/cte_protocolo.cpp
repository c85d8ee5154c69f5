/*
 * Supplies the CT-e specifics to the shared dfe templates that turn a received protocol into the
 * processed document. AnexarProtocoloCTe passes them accessors and a callback; the callback builds
 * the processed XML and saves it only if building succeeded, so a failed build never reaches the
 * file.
 */
#include "transport/cte/library/core/cte_protocolo.h"

#include "dfe/util/core/dfe_util.h"
#include "dfe/util/core/texto_xml.h"
#include "dfe/webservice/core/protocolo_documento.h"
#include "transport/cte/library/conversions/core/cte_exception.h"
#include "transport/cte/library/core/conhecimentos.h"
#include "transport/cte/library/core/fx_cte.h"

namespace transport::cte {

namespace {

struct TagsProcessado {
    const char* grupo;
    const char* documento;
};

// The processed-document wrapper of each model, as the published schemas name it.
TagsProcessado TagsDoModelo(TModeloCTe modelo) {
    switch (modelo) {
        case TModeloCTe::moCTeOS:
            return {"cteOSProc", "CTeOS"};
        case TModeloCTe::moCTeSimp:
            return {"cteSimpProc", "CTeSimp"};
        case TModeloCTe::moGTVe:
            return {"GTVeProc", "GTVe"};
        // Covers moCTe and also any model value without a case of its own, so a model added later
        // gets cteProc until it has its case here.
        default:
            return {"cteProc", "CTe"};
    }
}

}  // namespace

bool MontarProcessadoCTe(TFxCTe& cte, Conhecimento& doc, const QString& versaoServico,
                         const QString& xmlProtocolo) {
    const TagsProcessado t = TagsDoModelo(cte.Configuracoes().Geral().ModeloDF());
    // The declaration is stripped because the signed XML ends up inside the wrapper element, and
    // an XML declaration is allowed only at the very start of a document.
    return dfe::MontarProcessado(doc, versaoServico, cte.GetNameSpaceURI(),
                                 QString::fromLatin1(t.grupo), QString::fromLatin1(t.documento),
                                 dfe::util::RemoverDeclaracaoXML(doc.XMLAssinado()), xmlProtocolo);
}

void SalvarProcessadoCTe(TFxCTe& cte, Conhecimento& doc) {
    dfe::SalvarProcessado(cte, doc, cte.Configuracoes().Arquivos().SalvarApenasCTeProcessados);
}

Conhecimento* AnexarProtocoloCTe(TFxCTe& cte, TConhecimentos& documentos,
                                 const dfe::TProtDFeCollectionItem& prot,
                                 const QString& versaoServico) {
    // The template argument fixes the exception type a caller has to catch when the digest check
    // fails.
    return dfe::AnexarProtocolo<EFxCTeException>(
        documentos, prot, cte.Configuracoes().Geral().ValidarDigest,
        [](Conhecimento& d) -> dfe::TSignature& { return d.CTe().signature(); },
        [](Conhecimento& d) -> dfe::TProcDFe& { return d.CTe().procCTe(); },
        &TFxCTe::cStatProcessado,
        [&](Conhecimento& d) {
            if (MontarProcessadoCTe(cte, d, versaoServico, prot.XMLprotDFe))
                SalvarProcessadoCTe(cte, d);
        });
}

}  // namespace transport::cte
