#pragma once

#include <QString>

#include "dfe/codes/core/conversao.h"
#include "dfe/rtc/core/rtc_item.h"
#include "transport/cte/library/model/core/cte_grupo.h"

// The taxes of the CT-e (imp): the ICMS in the variant that SituTrib names, the share of the
// destination state, the federal taxes and the IBS/CBS group. The model does not tie the CST of
// a variant to SituTrib; choosing the variant is the writer's task.

namespace transport::cte {

using dfe::TCSTIcms;

struct TCST00 {
    TCSTIcms CST = TCSTIcms::cstVazio;
    Currency vBC, pICMS, vICMS;
};
struct TCST20 {
    TCSTIcms CST = TCSTIcms::cstVazio;
    Currency pRedBC, vBC, pICMS, vICMS;
    double vICMSDeson = 0;
    QString cBenef;
};
struct TCST45 {
    TCSTIcms CST = TCSTIcms::cstVazio;
    double vICMSDeson = 0;
    QString cBenef;
};
struct TCST60 {
    TCSTIcms CST = TCSTIcms::cstVazio;
    Currency vBCSTRet, vICMSSTRet, pICMSSTRet, vCred;
    double vICMSDeson = 0;
    QString cBenef;
};
struct TCST90 {
    TCSTIcms CST = TCSTIcms::cstVazio;
    Currency pRedBC, vBC, pICMS, vICMS, vCred;
    double vICMSDeson = 0;
    QString cBenef;
};
struct TICMSOutraUF {
    TCSTIcms CST = TCSTIcms::cstVazio;
    Currency pRedBCOutraUF, vBCOutraUF, pICMSOutraUF, vICMSOutraUF;
    double vICMSDeson = 0;
    QString cBenef;
};
struct TICMSSN {
    TCSTIcms CST = TCSTIcms::cstVazio;
    int indSN = 0;
};
// ICMS of a payment made in advance, due at the future supply.
struct TgICMSPrevistoPagtoAntecip {
    double vICMSPrevisto = 0;
};

class TICMS {
public:
    TCSTIcms SituTrib = TCSTIcms::cstVazio;
    CTE_GRUPO(TCST00, ICMS00)
    CTE_GRUPO(TCST20, ICMS20)
    CTE_GRUPO(TCST45, ICMS45)
    CTE_GRUPO(TCST60, ICMS60)
    CTE_GRUPO(TCST90, ICMS90)
    CTE_GRUPO(TICMSOutraUF, ICMSOutraUF)
    CTE_GRUPO(TICMSSN, ICMSSN)
    CTE_GRUPO(TgICMSPrevistoPagtoAntecip, gICMSPrevistoPagtoAntecip)
};

// ICMS share of the state where an interstate service to a final consumer ends.
struct TICMSUFFim {
    Currency vBCUFFim, pFCPUFFim, pICMSUFFim, pICMSInter, pICMSInterPart, vFCPUFFim, vICMSUFFim,
        vICMSUFIni;
};

struct TinfTribFed {
    Currency vPIS, vCOFINS, vIR, vINSS, vCSLL;
};

class TImp {
public:
    CTE_GRUPO(TICMS, ICMS)
    Currency vTotTrib;
    QString infAdFisco;
    CTE_GRUPO(TICMSUFFim, ICMSUFFim)
    CTE_GRUPO(TinfTribFed, infTribFed)
    CTE_GRUPO(dfe::TIBSCBS, IBSCBS)
    double vTotDFe = 0;
};

}  // namespace transport::cte
