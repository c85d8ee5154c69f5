#pragma once

#include <QString>

#include "dfe/codes/core/conversao.h"
#include "dfe/rtc/core/rtc_grupo.h"
#include "dfe/rtc/core/rtc_mono.h"

// IBS, CBS and selective-tax (IS) groups of an item. A sub-group is a member created and
// destroyed with its owner and filled in place; an untouched one (Vazio) is a group that the
// writer leaves out.

namespace dfe {

// gDif: deferral
struct TgDif : TRtcGrupo<TgDif> {
    Currency pDif;  // deferral percentage
    Currency vDif;  // deferred amount
    bool operator==(const TgDif&) const = default;
};

// gDevTrib: tax returned
struct TgDevTrib : TRtcGrupo<TgDevTrib> {
    Currency pDevTrib;
    Currency vDevTrib;
    bool operator==(const TgDevTrib&) const = default;
};

// gRed: rate reduction
struct TgRed : TRtcGrupo<TgRed> {
    Currency pRedAliq;   // rate reduction percentage
    Currency pAliqEfet;  // effective rate
    bool operator==(const TgRed&) const = default;
};

// gALCZFMCBS: zero CBS rate in free-trade areas and the Manaus free zone
struct TgALCZFMCBS : TRtcGrupo<TgALCZFMCBS> {
    TtpALCZFMCBS tpALCZFMCBS = TtpALCZFMCBS::tpALCZFMCBSnOpInd;
    QString nProcSuframa;      // process number at the free-zone authority, 8 to 12 characters
    Currency pAliqEfetRegCBS;  // effective rate without the reduction
    Currency vTribRegCBS;
    bool operator==(const TgALCZFMCBS&) const = default;
};

// gIBSUF
struct TgIBSUFValores : TRtcGrupo<TgIBSUFValores> {
    Currency pIBSUF;  // state IBS rate
    TgDif gDif;
    TgDevTrib gDevTrib;
    TgRed gRed;
    Currency vIBSUF;
    bool operator==(const TgIBSUFValores&) const = default;
};

// gIBSMun
struct TgIBSMunValores : TRtcGrupo<TgIBSMunValores> {
    Currency pIBSMun;  // municipal IBS rate
    TgDif gDif;
    TgDevTrib gDevTrib;
    TgRed gRed;
    Currency vIBSMun;
    bool operator==(const TgIBSMunValores&) const = default;
};

// gCBS
struct TgCBSValores : TRtcGrupo<TgCBSValores> {
    Currency pCBS;
    TgDif gDif;
    TgDevTrib gDevTrib;
    TgRed gRed;
    Currency vCBS;
    TgALCZFMCBS gALCZFMCBS;
    // Supply under the transition article 408 of the complementary law 214/25.
    TIndicadorEx indTransicao408 = TIndicadorEx::tieNenhum;
    bool operator==(const TgCBSValores&) const = default;
};

// gTribRegular: the regular taxation that would apply
struct TgTribRegular : TRtcGrupo<TgTribRegular> {
    TCSTIBSCBS CSTReg = TCSTIBSCBS::cstNenhum;
    QString cClassTribReg;
    Currency pAliqEfetRegIBSUF;
    Currency vTribRegIBSUF;
    Currency pAliqEfetRegIBSMun;
    Currency vTribRegIBSMun;
    Currency pAliqEfetRegCBS;
    Currency vTribRegCBS;
    bool operator==(const TgTribRegular&) const = default;
};

// gTribCompraGov: taxation of a government purchase
struct TgTribCompraGov : TRtcGrupo<TgTribCompraGov> {
    Currency pAliqIBSUF;
    Currency vTribIBSUF;
    Currency pAliqIBSMun;
    Currency vTribIBSMun;
    Currency pAliqCBS;
    Currency vTribCBS;
    bool operator==(const TgTribCompraGov&) const = default;
};

// gRedBC: base reductions
struct TgRedBC : TRtcGrupo<TgRedBC> {
    Currency vRedBCIBS;
    Currency vRedBCCBS;
    bool operator==(const TgRedBC&) const = default;
};

// gIBSCBS
struct TgIBSCBS : TRtcGrupo<TgIBSCBS> {
    Currency vBC;
    Currency vIBS;  // IBS of the state plus the municipality
    TgIBSUFValores gIBSUF;
    TgIBSMunValores gIBSMun;
    TgCBSValores gCBS;
    TgTribRegular gTribRegular;
    TgTribCompraGov gTribCompraGov;
    // The four values of the property-operation model (NF-e ABI).
    Currency vOperacIndiv;
    Currency vTornaIndiv;
    Currency vRedAjusteIndiv;
    Currency vRedSocialIndiv;
    TgRedBC gRedBC;
    bool operator==(const TgIBSCBS&) const = default;
};

// gIBSSN
struct TgIBSSN : TRtcGrupo<TgIBSSN> {
    Currency pIBSSN;
    Currency vIBSSN;
    bool operator==(const TgIBSSN&) const = default;
};

// gCBSSN
struct TgCBSSN : TRtcGrupo<TgCBSSN> {
    Currency pCBSSN;
    Currency vCBSSN;
    bool operator==(const TgCBSSN&) const = default;
};

// gTribSN: simple-national regime
struct TTribSN : TRtcGrupo<TTribSN> {
    TgIBSSN gIBSSN;
    TgCBSSN gCBSSN;
    bool operator==(const TTribSN&) const = default;
};

// gTransfCred: credit transfer
struct TgTransfCred : TRtcGrupo<TgTransfCred> {
    Currency vIBS;
    Currency vCBS;
    TDateTime competApur = 0;  // assessment period; only year and month are written
    bool operator==(const TgTransfCred&) const = default;
};

// gAjusteCompet: adjustment of the assessment period
struct TgAjusteCompet : TRtcGrupo<TgAjusteCompet> {
    TDateTime competApur = 0;
    Currency vIBS;
    Currency vCBS;
    bool operator==(const TgAjusteCompet&) const = default;
};

// gEstornoCred, of an item and of the totals
struct TgEstornoCred : TRtcGrupo<TgEstornoCred> {
    Currency vIBSEstCred;  // credits to reverse
    Currency vCBSEstCred;
    TDateTime dPerda = 0;  // date of the perishing, loss, robbery or theft
    bool operator==(const TgEstornoCred&) const = default;
};

// gIBSCredPres or gCBSCredPres
struct TgIBSCBSCredPres : TRtcGrupo<TgIBSCBSCredPres> {
    Currency pCredPres;
    Currency vCredPres;
    Currency vCredPresCondSus;  // presumed credit under a suspensive condition
    bool operator==(const TgIBSCBSCredPres&) const = default;
};

// gCredPresOper: presumed credit of the operation
struct TgCredPresOper : TRtcGrupo<TgCredPresOper> {
    Currency vBCCredPres;
    TcCredPres cCredPres = TcCredPres::cpNenhum;
    TgIBSCBSCredPres gIBSCredPres;
    TgIBSCBSCredPres gCBSCredPres;
    QString xDecPag;  // payment declaration
    bool operator==(const TgCredPresOper&) const = default;
};

// gCredPresIBSZFM: presumed IBS credit of the Manaus free zone
struct TCredPresIBSZFM : TRtcGrupo<TCredPresIBSZFM> {
    TDateTime competApur = 0;
    TTpCredPresIBSZFM tpCredPresIBSZFM = TTpCredPresIBSZFM::tcpNenhum;
    Currency vCredPresIBSZFM;
    bool operator==(const TCredPresIBSZFM&) const = default;
};

// IBSCBS: the item's IBS and CBS
struct TIBSCBS : TRtcGrupo<TIBSCBS> {
    TCSTIBSCBS CST = TCSTIBSCBS::cstNenhum;
    QString cClassTrib;                                // tax classification code, 6 digits
    TIndicadorEx indDoacao = TIndicadorEx::tieNenhum;  // donation
    TgIBSCBS gIBSCBS;
    TgIBSCBSMono gIBSCBSMono;
    TgTransfCred gTransfCred;
    TgAjusteCompet gAjusteCompet;
    TgEstornoCred gEstornoCred;
    TgCredPresOper gCredPresOper;
    TCredPresIBSZFM gCredPresIBSZFM;
    TTribSN gTribSN;
    bool operator==(const TIBSCBS&) const = default;
};

// IS: the selective tax of an item
struct TgIS : TRtcGrupo<TgIS> {
    QString CSTIS;         // 3 characters
    QString cClassTribIS;  // 6 characters
    Currency vBCIS;
    Currency pIS;
    Currency adRemIS;
    QString uTrib;  // taxable unit
    Currency qTrib;
    Currency vIS;
    bool operator==(const TgIS&) const = default;
};

// gIBSCBS of documents without a judicial process
struct TgIBSCBSSemProcJud : TRtcGrupo<TgIBSCBSSemProcJud> {
    Currency vBC;
    Currency vIBSUF;
    Currency vIBSMun;
    Currency vCBS;
    bool operator==(const TgIBSCBSSemProcJud&) const = default;
};

}  // namespace dfe
