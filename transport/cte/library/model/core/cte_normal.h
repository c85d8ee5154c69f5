#pragma once

#include <QString>

#include "dfe/codes/core/conversao.h"
#include "transport/cte/library/conversions/core/conversao_cte.h"
#include "transport/cte/library/model/core/cte_grupo.h"
#include "transport/cte/library/model/core/cte_modal.h"

// What a normal CT-e or a CT-e OS carries besides identification, parties, values and taxes
// (infCTeNorm): cargo, documents, previous documents, insurance, the modal groups, dangerous
// goods, new vehicles, billing, substitution and the references. The simplified CT-e reuses
// TInfCarga, TCobr and TInfCteSub at the document's root.

namespace transport::cte {

using dfe::TUnidCarga;
using dfe::TUnidMed;
using dfe::TUnidTransp;

// ---- cargo ----

struct TInfQCollectionItem {
    TUnidMed cUnid = TUnidMed::uM3;
    QString tpMed;
    Currency qCarga;
};
using TInfQCollection = TListaCTe<TInfQCollectionItem>;

class TInfCarga {
public:
    Currency vCarga;
    QString proPred, xOutCat;
    CTE_GRUPO(TInfQCollection, infQ)
    Currency vCargaAverb;
};

// ---- documents carried and their units ----

class TinfUnidCargaCollectionItem {
public:
    TUnidCarga tpUnidCarga = TUnidCarga::ucContainer;
    QString idUnidCarga;
    CTE_GRUPO(TLacreCollection, lacUnidCarga)
    double qtdRat = 0;
};
using TinfUnidCargaCollection = TListaCTe<TinfUnidCargaCollectionItem>;

class TinfUnidTranspCollectionItem {
public:
    TUnidTransp tpUnidTransp = TUnidTransp::utRodoTracao;
    QString idUnidTransp;
    CTE_GRUPO(TLacreCollection, lacUnidTransp)
    CTE_GRUPO(TinfUnidCargaCollection, infUnidCarga)
    double qtdRat = 0;
};
using TinfUnidTranspCollection = TListaCTe<TinfUnidTranspCollectionItem>;

// Paper invoice.
class TInfNFCollectionItem {
public:
    QString nRoma, nPed;
    TModeloNF modelo = TModeloNF::moNF011AAvulsa;
    QString serie, nDoc;
    TDateTime dEmi = 0;
    Currency vBC, vICMS, vBCST, vST, vProd, vNF;
    int nCFOP = 0;
    Currency nPeso;
    QString PIN;
    TDateTime dPrev = 0;
    CTE_GRUPO(TinfUnidTranspCollection, infUnidTransp)
    CTE_GRUPO(TinfUnidCargaCollection, infUnidCarga)
};
using TInfNFCollection = TListaCTe<TInfNFCollectionItem>;

// NF-e by key (also the NF-e of a simplified-CT-e entry).
class TInfNFeCollectionItem {
public:
    QString chave, PIN;
    TDateTime dPrev = 0;
    CTE_GRUPO(TinfUnidTranspCollection, infUnidTransp)
    CTE_GRUPO(TinfUnidCargaCollection, infUnidCarga)
};
using TInfNFeCollection = TListaCTe<TInfNFeCollectionItem>;

// Another document.
class TInfOutrosCollectionItem {
public:
    TTipoDocumento tpDoc = TTipoDocumento::tdDeclaracao;
    QString descOutros, nDoc;
    TDateTime dEmi = 0;
    Currency vDocFisc;
    TDateTime dPrev = 0;
    CTE_GRUPO(TinfUnidTranspCollection, infUnidTransp)
    CTE_GRUPO(TinfUnidCargaCollection, infUnidCarga)
};
using TInfOutrosCollection = TListaCTe<TInfOutrosCollectionItem>;

// Content declaration by key.
struct TInfDCeCollectionItem {
    QString chave;
};
using TInfDCeCollection = TListaCTe<TInfDCeCollectionItem>;

class TInfDoc {
public:
    CTE_GRUPO(TInfNFCollection, infNF)
    CTE_GRUPO(TInfNFeCollection, infNFe)
    CTE_GRUPO(TInfOutrosCollection, infOutros)
    CTE_GRUPO(TInfDCeCollection, infDCe)
};

// ---- previous transport documents ----

struct TIdDocAntPapCollectionItem {
    TTipoDocumentoAnterior tpDoc = TTipoDocumentoAnterior::daCTRC;
    QString serie, subser, nDoc;
    TDateTime dEmi = 0;
};
using TIdDocAntPapCollection = TListaCTe<TIdDocAntPapCollectionItem>;
struct TIdDocAntEleCollectionItem {
    QString chave, chCTe;
};
using TIdDocAntEleCollection = TListaCTe<TIdDocAntEleCollectionItem>;

class TIdDocAntCollectionItem {
public:
    CTE_GRUPO(TIdDocAntPapCollection, idDocAntPap)
    CTE_GRUPO(TIdDocAntEleCollection, idDocAntEle)
};
using TIdDocAntCollection = TListaCTe<TIdDocAntCollectionItem>;

class TEmiDocAntCollectionItem {
public:
    QString CNPJCPF, IE, UF, xNome;
    CTE_GRUPO(TIdDocAntCollection, idDocAnt)
};
using TEmiDocAntCollection = TListaCTe<TEmiDocAntCollectionItem>;

class TDocAnt {
public:
    CTE_GRUPO(TEmiDocAntCollection, emiDocAnt)
};

// ---- insurance, billing, substitution ----

struct TSegCollectionItem {
    TRspSeg respSeg = TRspSeg::rsRemetente;
    QString xSeg, nApol, nAver;
    Currency vCarga;
};
using TSegCollection = TListaCTe<TSegCollectionItem>;

struct TFat {
    QString nFat;
    Currency vOrig, vDesc, vLiq;
};
struct TDupCollectionItem {
    QString nDup;
    TDateTime dVenc = 0;
    Currency vDup;
};
using TDupCollection = TListaCTe<TDupCollectionItem>;

class TCobr {
public:
    CTE_GRUPO(TFat, fat)
    CTE_GRUPO(TDupCollection, dup)
};

// Paper document issued by the taker.
struct TRefNF {
    QString CNPJCPF, modelo;
    int serie = 0;
    int subserie = 0;
    int nro = 0;
    Currency valor;
    TDateTime dEmi = 0;
};
class TTomaICMS {
public:
    QString refNFe;
    CTE_GRUPO(TRefNF, refNF)
    QString refCte;
};
struct TTomaNaoICMS {
    QString refCteAnu;
};

class TInfCteSub {
public:
    QString chCte, refCteAnu;
    CTE_GRUPO(TTomaICMS, tomaICMS)
    CTE_GRUPO(TTomaNaoICMS, tomaNaoICMS)
    dfe::TIndicador indAlteraToma = dfe::TIndicador::tiNao;
};

// ---- references ----

struct TInfGlobalizado {
    QString xObs;
};

struct TInfCTeMultimodalCollectionItem {
    QString chCTeMultimodal;
};
using TInfCTeMultimodalCollection = TListaCTe<TInfCTeMultimodalCollectionItem>;
class TInfServVinc {
public:
    CTE_GRUPO(TInfCTeMultimodalCollection, infCTeMultimodal)
};

// Service of the CT-e OS.
struct TInfServico {
    QString xDescServ;
    Currency qCarga;
};

// Document referenced by a CT-e OS.
struct TinfDocRefCollectionItem {
    QString nDoc, serie, subserie;
    TDateTime dEmi = 0;
    Currency vDoc;
    QString chBPe;
};
using TinfDocRefCollection = TListaCTe<TinfDocRefCollectionItem>;

// GTV-e referred to by a CT-e OS of value transport.
struct TinfGTVeCompCollectionItem {
    TtpComp tpComp = TtpComp::tcCustodia;
    Currency vComp;
    QString xComp;
};
using TinfGTVeCompCollection = TListaCTe<TinfGTVeCompCollectionItem>;
class TinfGTVeCollectionItem {
public:
    QString chCTe;
    CTE_GRUPO(TinfGTVeCompCollection, Comp)
};
using TinfGTVeCollection = TListaCTe<TinfGTVeCollectionItem>;

struct TVeicNovosCollectionItem {
    QString chassi, cCor, xCor, cMod;
    Currency vUnit;
    Currency vFrete;
};
using TVeicNovosCollection = TListaCTe<TVeicNovosCollectionItem>;

// The groups of the normal CT-e and of the CT-e OS (infCTeNorm).
class TInfCTeNorm {
public:
    CTE_GRUPO(TInfCarga, infCarga)
    CTE_GRUPO(TInfDoc, infDoc)
    CTE_GRUPO(TDocAnt, docAnt)
    CTE_GRUPO(TSegCollection, seg)
    CTE_GRUPO(TRodo, rodo)
    CTE_GRUPO(TRodoOS, rodoOS)
    CTE_GRUPO(TAereo, aereo)
    CTE_GRUPO(TAquav, aquav)
    CTE_GRUPO(TFerrov, ferrov)
    CTE_GRUPO(TDuto, duto)
    CTE_GRUPO(TMultimodal, multimodal)
    CTE_GRUPO(TPeriCollection, peri)
    CTE_GRUPO(TVeicNovosCollection, veicNovos)
    CTE_GRUPO(TCobr, cobr)
    CTE_GRUPO(TInfCteSub, infCteSub)
    CTE_GRUPO(TInfGlobalizado, infGlobalizado)
    CTE_GRUPO(TInfServVinc, infServVinc)
    CTE_GRUPO(TinfDocRefCollection, infDocRef)
    CTE_GRUPO(TInfServico, infServico)
    CTE_GRUPO(TinfGTVeCollection, infGTVe)
    QString refCTeCanc;
};

}  // namespace transport::cte
