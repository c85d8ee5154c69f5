#pragma once

#include <QString>

#include "dfe/codes/core/conversao.h"
#include "transport/mdfe/library/model/core/mdfe_grupo.h"
#include "transport/mdfe/library/model/core/mdfe_lacres.h"
#include "transport/shared/documento/core/documento_transporte_unidades.h"

// The documents a manifest carries, by unloading municipality (infDoc): CT-e, paper CT, NF-e,
// paper NF and other MDF-e, each with its transport units (which hold cargo units and seals)
// and dangerous goods.

namespace transport::mdfe {

using dfe::TIndicadorEx;
using dfe::TUnidCarga;
using dfe::TUnidTransp;

using TinfUnidCargaCollectionItem = documento::TUnidadeCarga<Currency>;
using TinfUnidCargaCollection = TListaMDFe<TinfUnidCargaCollectionItem>;

using TinfUnidTranspCollectionItem = documento::TUnidadeTransporte<Currency>;
using TinfUnidTranspCTeCollection = TListaMDFe<TinfUnidTranspCollectionItem>;

// Dangerous goods; the quantities are held as their XML text.
struct TPeriCollectionItem {
    QString nONU, xNomeAE, xClaRisco, grEmb, qTotProd, qVolTipo;
};
using TPeriCTeCollection = TListaMDFe<TPeriCollectionItem>;

struct TinfEntregaParcial {
    Currency qtdTotal, qtdParcial;
};

struct TinfNFePrestParcialCollectionItem {
    QString chNFe;
};
using TinfNFePrestParcialCollection = TListaMDFe<TinfNFePrestParcialCollectionItem>;

class TinfCTeCollectionItem {
public:
    QString chCTe, SegCodBarra;
    QString indReentrega;  // held as its XML text
    DFE_GRUPO(TinfUnidTranspCTeCollection, infUnidTransp)
    DFE_GRUPO(TPeriCTeCollection, peri)
    DFE_GRUPO(TinfEntregaParcial, infEntregaParcial)
    TIndicadorEx indPrestacaoParcial = TIndicadorEx::tieNenhum;
    DFE_GRUPO(TinfNFePrestParcialCollection, infNFePrestParcial)
};
using TinfCTeCollection = TListaMDFe<TinfCTeCollectionItem>;

// A paper CT.
class TinfCTCollectionItem {
public:
    QString nCT;
    int serie = 0;
    int subser = 0;
    TDateTime dEmi = 0;  // date only
    Currency vCarga;
    DFE_GRUPO(TinfUnidTranspCTeCollection, infUnidTransp)
};
using TinfCTCollection = TListaMDFe<TinfCTCollectionItem>;

class TinfNFeCollectionItem {
public:
    QString chNFe, SegCodBarra, indReentrega;
    DFE_GRUPO(TinfUnidTranspCTeCollection, infUnidTransp)
    DFE_GRUPO(TPeriCTeCollection, peri)
};
using TinfNFeCollection = TListaMDFe<TinfNFeCollectionItem>;

// A paper note.
class TinfNFCollectionItem {
public:
    QString CNPJ, UF;
    int nNF = 0;
    int serie = 0;
    TDateTime dEmi = 0;  // date only
    Currency vNF;
    int PIN = 0;
    DFE_GRUPO(TinfUnidTranspCTeCollection, infUnidTransp)
};
using TinfNFCollection = TListaMDFe<TinfNFCollectionItem>;

// Another MDF-e carried.
class TinfMDFeTranspCollectionItem {
public:
    QString chMDFe, indReentrega;
    DFE_GRUPO(TinfUnidTranspCTeCollection, infUnidTransp)
    DFE_GRUPO(TPeriCTeCollection, peri)
};
using TinfMDFeTranspCollection = TListaMDFe<TinfMDFeTranspCollectionItem>;

class TinfMunDescargaCollectionItem {
public:
    int cMunDescarga = 0;
    QString xMunDescarga;
    DFE_GRUPO(TinfCTeCollection, infCTe)
    DFE_GRUPO(TinfCTCollection, infCT)
    DFE_GRUPO(TinfNFeCollection, infNFe)
    DFE_GRUPO(TinfNFCollection, infNF)
    DFE_GRUPO(TinfMDFeTranspCollection, infMDFeTransp)
};
using TinfMunDescargaCollection = TListaMDFe<TinfMunDescargaCollectionItem>;

class TinfDoc {
public:
    DFE_GRUPO(TinfMunDescargaCollection, infMunDescarga)
};

}  // namespace transport::mdfe
