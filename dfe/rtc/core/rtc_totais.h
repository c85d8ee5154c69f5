/*
 * Holds the document's total groups as nested values that TRtcGrupo copies and compares whole.
 * TDFeRTCXmlReader fills TIBSCBSTot and TISTot from the XML. Nothing here adds up the items, so a
 * total is whatever figure was put into it. A total with every field at its default is Vazio and
 * counts as absent.
 */
#pragma once

#include "dfe/rtc/core/rtc_grupo.h"
#include "dfe/rtc/core/rtc_item.h"

// IBS, CBS and selective-tax totals of a document.

namespace dfe {

// gIBSUF of the totals
struct TgIBSUFTot : TRtcGrupo<TgIBSUFTot> {
    Currency vDif;
    Currency vDevTrib;
    Currency vIBSUF;
    bool operator==(const TgIBSUFTot&) const = default;
};

// gIBSMun of the totals
struct TgIBSMunTot : TRtcGrupo<TgIBSMunTot> {
    Currency vDif;
    Currency vDevTrib;
    Currency vIBSMun;
    bool operator==(const TgIBSMunTot&) const = default;
};

// gIBS
struct TgIBS : TRtcGrupo<TgIBS> {
    // The XML tag is gIBSUF, without the Tot ending; likewise gIBSMunTot is read from gIBSMun.
    TgIBSUFTot gIBSUFTot;
    TgIBSMunTot gIBSMunTot;
    Currency vIBS;
    Currency vCredPres;
    Currency vCredPresCondSus;
    bool operator==(const TgIBS&) const = default;
};

// gCBS of the totals
struct TgCBS : TRtcGrupo<TgCBS> {
    Currency vDif;
    Currency vDevTrib;
    Currency vCBS;
    Currency vCredPres;
    Currency vCredPresCondSus;
    bool operator==(const TgCBS&) const = default;
};

// gMono
struct TgMono : TRtcGrupo<TgMono> {
    Currency vIBSMono;
    Currency vCBSMono;
    Currency vIBSMonoReten;
    Currency vCBSMonoReten;
    Currency vIBSMonoRet;
    Currency vCBSMonoRet;
    bool operator==(const TgMono&) const = default;
};

// gTribSN of the totals
struct TgTribSN : TRtcGrupo<TgTribSN> {
    Currency vIBSSN;
    Currency vCBSSN;
    bool operator==(const TgTribSN&) const = default;
};

// IBSCBSTot
struct TIBSCBSTot : TRtcGrupo<TIBSCBSTot> {
    Currency vBCIBSCBS;
    TgIBS gIBS;
    TgCBS gCBS;
    TgMono gMono;
    // The item's type serves here too, but in a total the reader fills just its two amounts.
    TgEstornoCred gEstornoCred;
    TgTribSN gTribSN;
    bool operator==(const TIBSCBSTot&) const = default;
};

// ISTot
struct TISTot : TRtcGrupo<TISTot> {
    Currency vIS;
    bool operator==(const TISTot&) const = default;
};

}  // namespace dfe
