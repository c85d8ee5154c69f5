#pragma once

#include <QString>

#include "dfe/webservice/core/dfe_comum.h"
#include "dfe/xml/core/signature.h"
#include "transport/mdfe/library/model/core/mdfe_documentos.h"
#include "transport/mdfe/library/model/core/mdfe_grupo.h"
#include "transport/mdfe/library/model/core/mdfe_grupos.h"
#include "transport/mdfe/library/model/core/mdfe_lacres.h"
#include "transport/mdfe/library/model/core/mdfe_modal.h"

// One MDF-e (electronic cargo manifest, model 58, layout 3.00) in memory, group by group as the
// layout names them. Every group exists from the document's creation, empty; the four modal
// groups always exist and Ide().modal says which one the document uses. The model checks
// nothing.

namespace transport::mdfe {

// The namespace of the MDF-e messages.
inline constexpr const char* kNameSpaceMDFe = "http://www.portalfiscal.inf.br/mdfe";

class TMDFe {
public:
    DFE_GRUPO(TinfMDFe, infMDFe)
    DFE_GRUPO(TIde, Ide)
    // "emit" is a word of Qt: the issuer is read as Emit().
    DFE_GRUPO(Temit, Emit)
    DFE_GRUPO(Trodo, rodo)
    DFE_GRUPO(Taereo, aereo)
    DFE_GRUPO(Taquav, aquav)
    DFE_GRUPO(Tferrov, ferrov)
    DFE_GRUPO(TinfDoc, infDoc)
    DFE_GRUPO(TSegCollection, seg)
    DFE_GRUPO(Ttot, tot)
    DFE_GRUPO(TlacresCollection, lacres)
    DFE_GRUPO(TautXMLCollection, autXML)
    DFE_GRUPO(TinfAdic, infAdic)
    DFE_GRUPO(TinfRespTec, infRespTec)
    DFE_GRUPO(TinfMDFeSupl, infMDFeSupl)
    DFE_GRUPO(TprodPred, prodPred)

private:
    // The authorised manifest wrapped as mdfeProc.
    dfe::TProcDFe procMDFe_{
        QStringLiteral("3.00"),
        QStringLiteral("xmlns=\"") + QLatin1String(kNameSpaceMDFe) + QLatin1Char('"'),
        QStringLiteral("mdfeProc"), QStringLiteral("MDFe")};

public:
    dfe::TProcDFe& procMDFe() { return procMDFe_; }
    const dfe::TProcDFe& procMDFe() const { return procMDFe_; }
    DFE_GRUPO(dfe::TSignature, signature)
};

}  // namespace transport::mdfe
