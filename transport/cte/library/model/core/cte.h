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
    CTE_GRUPO(TInfCTe, infCTe)
    CTE_GRUPO(TIde, ide)
    // "compl" is a word of C++ and "emit" one of Qt: these two groups are read as Compl() and
    // Emit().
    CTE_GRUPO(TCompl, Compl)
    CTE_GRUPO(TEmit, Emit)
    CTE_GRUPO(TToma, toma)
    CTE_GRUPO(TRem, rem)
    CTE_GRUPO(TExped, exped)
    CTE_GRUPO(TReceb, receb)
    CTE_GRUPO(TDest, dest)
    CTE_GRUPO(TVPrest, vPrest)
    CTE_GRUPO(TImp, imp)
    CTE_GRUPO(TInfCTeNorm, infCTeNorm)
    CTE_GRUPO(TInfCteComp, infCteComp)
    CTE_GRUPO(TInfCteCompCollection, infCteComp10)
    CTE_GRUPO(TInfCteAnu, infCteAnu)
    CTE_GRUPO(TautXMLCollection, autXML)
    CTE_GRUPO(TinfRespTec, infRespTec)
    CTE_GRUPO(TinfCTeSupl, infCTeSupl)
    CTE_GRUPO(TEnderEmit, origem)
    CTE_GRUPO(TEnderEmit, destino)
    CTE_GRUPO(TdetGTV, detGTV)

private:
    dfe::TProcDFe procCTe_{QString(), QString(), QString(), QString()};

public:
    dfe::TProcDFe& procCTe() { return procCTe_; }
    const dfe::TProcDFe& procCTe() const { return procCTe_; }
    CTE_GRUPO(dfe::TSignature, signature)
    CTE_GRUPO(dfe::TpgtoVinc, pgtoVinc)
    CTE_GRUPO(TInfCarga, infCarga)
    CTE_GRUPO(TdetCollection, det)
    CTE_GRUPO(TinfModal, infModal)
    CTE_GRUPO(TCobr, cobr)
    CTE_GRUPO(TInfCteSub, infCteSub)
    CTE_GRUPO(Ttotal, total)
};

}  // namespace transport::cte
