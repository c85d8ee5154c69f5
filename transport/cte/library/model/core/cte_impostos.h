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

// The situation every variant carries.
struct TCSTDoICMS {
    TCSTIcms CST = TCSTIcms::cstVazio;
};
// The relieved ICMS and the benefit code of the variants that may carry them.
struct TDesoneracaoICMS {
    double vICMSDeson = 0;
    QString cBenef;
};
struct TCST00 : TCSTDoICMS {
    Currency vBC, pICMS, vICMS;
};
struct TCST20 : TCSTDoICMS, TDesoneracaoICMS {
    Currency pRedBC, vBC, pICMS, vICMS;
};
struct TCST45 : TCSTDoICMS, TDesoneracaoICMS {};
struct TCST60 : TCSTDoICMS, TDesoneracaoICMS {
    Currency vBCSTRet, vICMSSTRet, pICMSSTRet, vCred;
};
struct TCST90 : TCSTDoICMS, TDesoneracaoICMS {
    Currency pRedBC, vBC, pICMS, vICMS, vCred;
};
struct TICMSOutraUF : TCSTDoICMS, TDesoneracaoICMS {
    Currency pRedBCOutraUF, vBCOutraUF, pICMSOutraUF, vICMSOutraUF;
};
struct TICMSSN : TCSTDoICMS {
    int indSN = 0;
};
// ICMS of a payment made in advance, due at the future supply.
struct TgICMSPrevistoPagtoAntecip {
    double vICMSPrevisto = 0;
};

class TICMS {
public:
    TCSTIcms SituTrib = TCSTIcms::cstVazio;
    DFE_GRUPO(TCST00, ICMS00)
    DFE_GRUPO(TCST20, ICMS20)
    DFE_GRUPO(TCST45, ICMS45)
    DFE_GRUPO(TCST60, ICMS60)
    DFE_GRUPO(TCST90, ICMS90)
    DFE_GRUPO(TICMSOutraUF, ICMSOutraUF)
    DFE_GRUPO(TICMSSN, ICMSSN)
    DFE_GRUPO(TgICMSPrevistoPagtoAntecip, gICMSPrevistoPagtoAntecip)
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
    DFE_GRUPO(TICMS, ICMS)
    Currency vTotTrib;
    QString infAdFisco;
    DFE_GRUPO(TICMSUFFim, ICMSUFFim)
    DFE_GRUPO(TinfTribFed, infTribFed)
    DFE_GRUPO(dfe::TIBSCBS, IBSCBS)
    double vTotDFe = 0;
};

}  // namespace transport::cte
