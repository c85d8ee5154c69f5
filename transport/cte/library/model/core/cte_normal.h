#pragma once

#include <QString>

#include "dfe/codes/core/conversao.h"
#include "transport/cte/library/conversions/core/conversao_cte.h"
#include "transport/cte/library/model/core/cte_grupo.h"
#include "transport/cte/library/model/core/cte_modal.h"
#include "transport/shared/documento/core/documento_transporte_unidades.h"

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
    DFE_GRUPO(TInfQCollection, infQ)
    Currency vCargaAverb;
};

// ---- documents carried and their units ----

using TinfUnidCargaCollectionItem = documento::TUnidadeCarga<double>;
using TinfUnidCargaCollection = TListaCTe<TinfUnidCargaCollectionItem>;

using TinfUnidTranspCollectionItem = documento::TUnidadeTransporte<double>;
using TinfUnidTranspCollection = TListaCTe<TinfUnidTranspCollectionItem>;

// What a carried document gives of its delivery: the expected date and the units it travels in.
class TEntregaDoDocumento {
public:
    TDateTime dPrev = 0;
    DFE_GRUPO(TinfUnidTranspCollection, infUnidTransp)
    DFE_GRUPO(TinfUnidCargaCollection, infUnidCarga)
};

// Paper invoice.
class TInfNFCollectionItem : public TEntregaDoDocumento {
public:
    QString nRoma, nPed;
    TModeloNF modelo = TModeloNF::moNF011AAvulsa;
    QString serie, nDoc;
    TDateTime dEmi = 0;
    Currency vBC, vICMS, vBCST, vST, vProd, vNF;
    int nCFOP = 0;
    Currency nPeso;
    QString PIN;
};
using TInfNFCollection = TListaCTe<TInfNFCollectionItem>;

// NF-e by key (also the NF-e of a simplified-CT-e entry).
class TInfNFeCollectionItem : public TEntregaDoDocumento {
public:
    QString chave, PIN;
};
using TInfNFeCollection = TListaCTe<TInfNFeCollectionItem>;

// Another document.
class TInfOutrosCollectionItem : public TEntregaDoDocumento {
public:
    TTipoDocumento tpDoc = TTipoDocumento::tdDeclaracao;
    QString descOutros, nDoc;
    TDateTime dEmi = 0;
    Currency vDocFisc;
};
using TInfOutrosCollection = TListaCTe<TInfOutrosCollectionItem>;

// Content declaration by key.
struct TInfDCeCollectionItem {
    QString chave;
};
using TInfDCeCollection = TListaCTe<TInfDCeCollectionItem>;

class TInfDoc {
public:
    DFE_GRUPO(TInfNFCollection, infNF)
    DFE_GRUPO(TInfNFeCollection, infNFe)
    DFE_GRUPO(TInfOutrosCollection, infOutros)
    DFE_GRUPO(TInfDCeCollection, infDCe)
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
    DFE_GRUPO(TIdDocAntPapCollection, idDocAntPap)
    DFE_GRUPO(TIdDocAntEleCollection, idDocAntEle)
};
using TIdDocAntCollection = TListaCTe<TIdDocAntCollectionItem>;

class TEmiDocAntCollectionItem {
public:
    QString CNPJCPF, IE, UF, xNome;
    DFE_GRUPO(TIdDocAntCollection, idDocAnt)
};
using TEmiDocAntCollection = TListaCTe<TEmiDocAntCollectionItem>;

class TDocAnt {
public:
    DFE_GRUPO(TEmiDocAntCollection, emiDocAnt)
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
    DFE_GRUPO(TFat, fat)
    DFE_GRUPO(TDupCollection, dup)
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
    DFE_GRUPO(TRefNF, refNF)
    QString refCte;
};
struct TTomaNaoICMS {
    QString refCteAnu;
};

class TInfCteSub {
public:
    QString chCte, refCteAnu;
    DFE_GRUPO(TTomaICMS, tomaICMS)
    DFE_GRUPO(TTomaNaoICMS, tomaNaoICMS)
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
    DFE_GRUPO(TInfCTeMultimodalCollection, infCTeMultimodal)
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
using TinfGTVeCompCollectionItem = documento::TComponenteValor<TtpComp, TtpComp::tcCustodia>;
using TinfGTVeCompCollection = TListaCTe<TinfGTVeCompCollectionItem>;
class TinfGTVeCollectionItem {
public:
    QString chCTe;
    DFE_GRUPO(TinfGTVeCompCollection, Comp)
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
    DFE_GRUPO(TInfCarga, infCarga)
    DFE_GRUPO(TInfDoc, infDoc)
    DFE_GRUPO(TDocAnt, docAnt)
    DFE_GRUPO(TSegCollection, seg)
    DFE_GRUPO(TRodo, rodo)
    DFE_GRUPO(TRodoOS, rodoOS)
    DFE_GRUPO(TAereo, aereo)
    DFE_GRUPO(TAquav, aquav)
    DFE_GRUPO(TFerrov, ferrov)
    DFE_GRUPO(TDuto, duto)
    DFE_GRUPO(TMultimodal, multimodal)
    DFE_GRUPO(TPeriCollection, peri)
    DFE_GRUPO(TVeicNovosCollection, veicNovos)
    DFE_GRUPO(TCobr, cobr)
    DFE_GRUPO(TInfCteSub, infCteSub)
    DFE_GRUPO(TInfGlobalizado, infGlobalizado)
    DFE_GRUPO(TInfServVinc, infServVinc)
    DFE_GRUPO(TinfDocRefCollection, infDocRef)
    DFE_GRUPO(TInfServico, infServico)
    DFE_GRUPO(TinfGTVeCollection, infGTVe)
    QString refCTeCanc;
};

}  // namespace transport::cte
