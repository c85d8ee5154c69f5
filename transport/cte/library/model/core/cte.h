#pragma once

#include <QString>

#include "dfe/rtc/core/rtc_documento.h"
#include "dfe/webservice/core/dfe_comum.h"
#include "dfe/xml/core/signature.h"
#include "transport/cte/library/model/core/cte_grupo.h"
#include "transport/cte/library/model/core/cte_grupos.h"
#include "transport/cte/library/model/core/cte_gtve_simp.h"
#include "transport/cte/library/model/core/cte_impostos.h"
#include "transport/cte/library/model/core/cte_modal.h"
#include "transport/cte/library/model/core/cte_normal.h"

// One CT-e in memory (CT-e, CT-e OS, GTV-e or simplified CT-e), group by group as layout 4.00
// names them. Every group exists from the document's creation, empty; which ones a document
// fills depends on its kind, and the writer decides what is written. The model checks nothing.

namespace transport::cte {

class TCTe {
public:
    DFE_GRUPO(TInfCTe, infCTe)
    DFE_GRUPO(TIde, ide)
    // "compl" is a word of C++ and "emit" one of Qt: these two groups are read as Compl() and
    // Emit().
    DFE_GRUPO(TCompl, Compl)
    DFE_GRUPO(TEmit, Emit)
    DFE_GRUPO(TToma, toma)
    DFE_GRUPO(TRem, rem)
    DFE_GRUPO(TExped, exped)
    DFE_GRUPO(TReceb, receb)
    DFE_GRUPO(TDest, dest)
    DFE_GRUPO(TVPrest, vPrest)
    DFE_GRUPO(TImp, imp)
    DFE_GRUPO(TInfCTeNorm, infCTeNorm)
    DFE_GRUPO(TInfCteComp, infCteComp)
    DFE_GRUPO(TInfCteCompCollection, infCteComp10)
    DFE_GRUPO(TInfCteAnu, infCteAnu)
    DFE_GRUPO(TautXMLCollection, autXML)
    DFE_GRUPO(TinfRespTec, infRespTec)
    DFE_GRUPO(TinfCTeSupl, infCTeSupl)
    DFE_GRUPO(TEnderEmit, origem)
    DFE_GRUPO(TEnderEmit, destino)
    DFE_GRUPO(TdetGTV, detGTV)

private:
    dfe::TProcDFe procCTe_{QString(), QString(), QString(), QString()};

public:
    dfe::TProcDFe& procCTe() { return procCTe_; }
    const dfe::TProcDFe& procCTe() const { return procCTe_; }
    DFE_GRUPO(dfe::TSignature, signature)
    DFE_GRUPO(dfe::TpgtoVinc, pgtoVinc)
    DFE_GRUPO(TInfCarga, infCarga)
    DFE_GRUPO(TdetCollection, det)
    DFE_GRUPO(TinfModal, infModal)
    DFE_GRUPO(TCobr, cobr)
    DFE_GRUPO(TInfCteSub, infCteSub)
    DFE_GRUPO(Ttotal, total)
};

}  // namespace transport::cte
