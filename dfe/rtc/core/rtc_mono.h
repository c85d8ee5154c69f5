#pragma once

#include "dfe/rtc/core/rtc_grupo.h"

// Single-phase (fuel) IBS and CBS groups of an item: tax by quantity (ad rem) or by value
// (ad valorem), own, withheld and withheld earlier, and the biofuel difference.

namespace dfe {

// gMonoPadrao (ad rem, IBS)
struct TgMonoPadraoIBSQtde : TRtcGrupo<TgMonoPadraoIBSQtde> {
    Currency qBCMono;
    Currency adRemIBS;
    Currency vIBSMono;
    bool operator==(const TgMonoPadraoIBSQtde&) const = default;
};

// gMonoReten (ad rem, IBS)
struct TgMonoRetenIBSQtde : TRtcGrupo<TgMonoRetenIBSQtde> {
    Currency qBCMonoReten;
    Currency adRemIBSReten;
    Currency vIBSMonoReten;
    bool operator==(const TgMonoRetenIBSQtde&) const = default;
};

// gMonoRet (IBS retained earlier)
struct TgMonoRetIBS : TRtcGrupo<TgMonoRetIBS> {
    Currency qBCMonoRet;   // quantity retained before (written in gMonoRet)
    Currency adRemIBSRet;  // its ad rem rate
    Currency vIBSMonoRet;
    bool operator==(const TgMonoRetIBS&) const = default;
};

// gpBioDiferenca (IBS)
struct TgpBioDiferencaIBS : TRtcGrupo<TgpBioDiferencaIBS> {
    Currency qBCBioComb;  // biofuel quantity
    Currency vIBSDiferenca;
    bool operator==(const TgpBioDiferencaIBS&) const = default;
};

// gMonoPadrao (ad valorem, IBS)
struct TgMonoPadraoIBSAliq : TRtcGrupo<TgMonoPadraoIBSAliq> {
    Currency vBCMono;
    Currency pAliqMonoUF;
    Currency vIBSMonoUF;
    Currency pAliqMonoMun;
    Currency vIBSMonoMun;
    Currency vIBSMono;
    bool operator==(const TgMonoPadraoIBSAliq&) const = default;
};

// gMonoReten (ad valorem, IBS)
struct TgMonoRetenIBSAliq : TRtcGrupo<TgMonoRetenIBSAliq> {
    Currency vBCMonoReten;
    Currency pAliqMonoReten;
    Currency vIBSMonoReten;
    bool operator==(const TgMonoRetenIBSAliq&) const = default;
};

// gMonoPadrao (ad rem, CBS)
struct TgMonoPadraoCBSQtde : TRtcGrupo<TgMonoPadraoCBSQtde> {
    Currency qBCMono;
    Currency adRemCBS;
    Currency vCBSMono;
    bool operator==(const TgMonoPadraoCBSQtde&) const = default;
};

// gMonoReten (ad rem, CBS)
struct TgMonoRetenCBSQtde : TRtcGrupo<TgMonoRetenCBSQtde> {
    Currency qBCMonoReten;
    Currency adRemCBSReten;
    Currency vCBSMonoReten;
    bool operator==(const TgMonoRetenCBSQtde&) const = default;
};

// gMonoRet (CBS retained earlier)
struct TgMonoRetCBS : TRtcGrupo<TgMonoRetCBS> {
    Currency adRemCBSRet;  // ad rem rate of the CBS retained before
    Currency vCBSMonoRet;
    bool operator==(const TgMonoRetCBS&) const = default;
};

// gpBioDiferenca (CBS)
struct TgpBioDiferencaCBS : TRtcGrupo<TgpBioDiferencaCBS> {
    Currency qBCBioComb;
    Currency vCBSDiferenca;
    bool operator==(const TgpBioDiferencaCBS&) const = default;
};

// gMonoPadrao (ad valorem, CBS)
struct TgMonoPadraoCBSAliq : TRtcGrupo<TgMonoPadraoCBSAliq> {
    Currency vBCMono;
    Currency pAliqMonoCBS;
    Currency vCBSMono;
    bool operator==(const TgMonoPadraoCBSAliq&) const = default;
};

// gMonoReten (ad valorem, CBS)
struct TgMonoRetenCBSAliq : TRtcGrupo<TgMonoRetenCBSAliq> {
    Currency vBCMonoReten;
    Currency pAliqMonoReten;
    Currency vCBSMonoReten;
    bool operator==(const TgMonoRetenCBSAliq&) const = default;
};

// gIBSMonoAdRem
struct TgIBSMonoAdRem : TRtcGrupo<TgIBSMonoAdRem> {
    TgMonoPadraoIBSQtde gMonoPadrao;
    TgMonoRetenIBSQtde gMonoReten;
    TgMonoRetIBS gMonoRet;
    TgpBioDiferencaIBS gpBioDiferenca;
    bool operator==(const TgIBSMonoAdRem&) const = default;
};

// gIBSMonoAdValorem
struct TgIBSMonoAdValorem : TRtcGrupo<TgIBSMonoAdValorem> {
    TgMonoPadraoIBSAliq gMonoPadrao;
    TgMonoRetenIBSAliq gMonoReten;
    TgMonoRetIBS gMonoRet;
    TgpBioDiferencaIBS gpBioDiferenca;
    bool operator==(const TgIBSMonoAdValorem&) const = default;
};

// gCBSMonoAdRem
struct TgCBSMonoAdRem : TRtcGrupo<TgCBSMonoAdRem> {
    TgMonoPadraoCBSQtde gMonoPadrao;
    TgMonoRetenCBSQtde gMonoReten;
    TgMonoRetCBS gMonoRet;
    TgpBioDiferencaCBS gpBioDiferenca;
    bool operator==(const TgCBSMonoAdRem&) const = default;
};

// gCBSMonoAdValorem
struct TgCBSMonoAdValorem : TRtcGrupo<TgCBSMonoAdValorem> {
    TgMonoPadraoCBSAliq gMonoPadrao;
    TgMonoRetenCBSAliq gMonoReten;
    TgMonoRetCBS gMonoRet;
    TgpBioDiferencaCBS gpBioDiferenca;
    bool operator==(const TgCBSMonoAdValorem&) const = default;
};

// gIBSCBSMono
// Deferral of the single-phase tax (gMonoDif of the layout in force).
struct TgMonoDif : TRtcGrupo<TgMonoDif> {
    Currency pDifIBS;
    Currency vIBSMonoDif;
    Currency pDifCBS;
    Currency vCBSMonoDif;
    bool operator==(const TgMonoDif&) const = default;
};

struct TgIBSCBSMono : TRtcGrupo<TgIBSCBSMono> {
    TgIBSMonoAdRem gIBSMonoAdRem;
    TgIBSMonoAdValorem gIBSMonoAdValorem;
    TgCBSMonoAdRem gCBSMonoAdRem;
    TgCBSMonoAdValorem gCBSMonoAdValorem;
    TgMonoDif gMonoDif;
    Currency vTotIBSMonoItem;
    Currency vTotCBSMonoItem;
    bool operator==(const TgIBSCBSMono&) const = default;
};

}  // namespace dfe
