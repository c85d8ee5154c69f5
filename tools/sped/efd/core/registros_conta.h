#pragma once

#include <QString>

#include "platform/base/currency.h"
#include "tools/sped/efd/core/efd_tipos.h"
#include "tools/sped/txt/core/fx_txt_class.h"

// The members that the utility bills of block C (C500, C510) and the energy sold to others of
// block 1 (1500, 1510) have alike.
namespace tools::sped::efd {

// An item of the bill (C510, 1510).
struct TRegistroItemConta {
    QString NUM_ITEM, COD_ITEM, COD_CLASS;
    double QTD = 0;
    QString UNID;
    platform::base::Currency VL_ITEM, VL_DESC;
    QString CST_ICMS, CFOP;
    platform::base::Currency VL_BC_ICMS, ALIQ_ICMS, VL_ICMS, VL_BC_ICMS_ST, ALIQ_ST, VL_ICMS_ST;
    TFxIndRec IND_REC = trPropria;
    QString COD_PART;
    platform::base::Currency VL_PIS, VL_COFINS;
    QString COD_CTA;
};

// The bill's dates and values, from DT_DOC to COD_GRUPO_TENSAO (C500, 1500).
struct TValoresConta {
    tools::sped::TDateTime DT_DOC = 0;
    tools::sped::TDateTime DT_E_S = 0;
    platform::base::Currency VL_DOC, VL_DESC, VL_FORN, VL_SERV_NT, VL_TERC, VL_DA, VL_BC_ICMS,
        VL_ICMS, VL_BC_ICMS_ST, VL_ICMS_ST;
    QString COD_INF;
    platform::base::Currency VL_PIS, VL_COFINS;
    TFxTpLigacao TP_LIGACAO = tlNenhum;
    TFxGrupoTensao COD_GRUPO_TENSAO = gtNenhum;
};

}  // namespace tools::sped::efd
