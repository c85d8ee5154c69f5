/*
 * Declares the data that TCTe exposes at its root as detGTV, det, infModal and total, as fields
 * with defaults and no checks. Repeating data sits in TListaCTe lists, whose entries start with
 * their own empty nested groups. The entries in det reuse TInfNFeCollection and TinfModal reuses
 * the road, air and waterway types, so a change to one of those also reaches infCTeNorm.
 */
#pragma once

#include <QString>

#include "dfe/rtc/core/rtc_item.h"
#include "dfe/rtc/core/rtc_totais.h"
#include "transport/cte/library/model/core/cte_grupo.h"
#include "transport/cte/library/model/core/cte_grupos.h"
#include "transport/cte/library/model/core/cte_modal.h"
#include "transport/cte/library/model/core/cte_normal.h"

// The groups only the GTV-e (detGTV) and the simplified CT-e (det, infModal, total) hold at the
// document's root.

namespace transport::cte {

// ---- GTV-e ----

struct TinfEspecieCollectionItem {
    TEspecie tpEspecie = TEspecie::teNumerario;
    double vEspecie = 0;
    TtpNumerario tpNumerario = TtpNumerario::tnNacional;
    QString xMoedaEstr;
};
using TinfEspecieCollection = TListaCTe<TinfEspecieCollectionItem>;

struct TinfVeiculoCollectionItem {
    QString placa, UF, RNTRC;
};
using TinfVeiculoCollection = TListaCTe<TinfVeiculoCollectionItem>;

class TdetGTV {
public:
    DFE_GRUPO(TinfEspecieCollection, infEspecie)
    double qCarga = 0;
    DFE_GRUPO(TinfVeiculoCollection, infVeiculo)
};

// ---- simplified CT-e ----

struct TinfNFeTranspParcialCollectionItem {
    QString chNFe;
};
using TinfNFeTranspParcialCollection = TListaCTe<TinfNFeTranspParcialCollectionItem>;

// A previous CT-e of an entry.
class TinfDocAntCollectionItem {
public:
    QString chCTe;
    // Adding entries to infNFeTranspParcial does not change this value; code that fills that list
    // must set it as well.
    TtpPrest tpPrest = TtpPrest::tpTotal;
    DFE_GRUPO(TinfNFeTranspParcialCollection, infNFeTranspParcial)
};
using TinfDocAntCollection = TListaCTe<TinfDocAntCollectionItem>;

// One entry per origin and destination.
class TdetCollectionItem {
public:
    int cMunIni = 0;
    QString xMunIni;
    int cMunFim = 0;
    QString xMunFim;
    Currency vPrest, vPrestLiq, vRec;
    DFE_GRUPO(TCompCollection, Comp)
    DFE_GRUPO(dfe::TIBSCBS, IBSCBS)
    DFE_GRUPO(TInfNFeCollection, infNFe)
    DFE_GRUPO(TinfDocAntCollection, infdocAnt)
};
using TdetCollection = TListaCTe<TdetCollectionItem>;

class TinfModal {
public:
    DFE_GRUPO(TRodo, rodo)
    DFE_GRUPO(TAereo, aereo)
    DFE_GRUPO(TAquav, aquav)
};

// These totals are stored, not computed: adding an entry to det or changing its vPrest leaves them
// as they were, so the caller keeps both in step.
class Ttotal {
public:
    Currency vTPrest, vTPrestLiq, vTRec;
    DFE_GRUPO(dfe::TIBSCBSTot, IBSCBSTot)
};

}  // namespace transport::cte
