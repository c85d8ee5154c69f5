/*
 * Holds the data specific to each means of transport as plain fields and nested groups, with
 * nothing that checks one value against another. The larger groups own lists whose entries may own
 * further groups and lists, as a waterway container owns its seals and its documents. TInfCTeNorm
 * uses all the modal groups, and TinfModal uses TRodo, TAereo and TAquav again, so their fields
 * and defaults serve both places. TPeriCollection also appears outside the air modal, directly in
 * TInfCTeNorm.
 */
#pragma once

#include <QString>

#include "dfe/codes/core/conversao.h"
#include "transport/cte/library/conversions/core/conversao_cte.h"
#include "transport/cte/library/model/core/cte_grupo.h"
#include "transport/shared/documento/core/documento_transporte_logradouro.h"

// The modal groups (infModal): road, road of the CT-e OS, air, waterway, railway, pipeline and
// multimodal. The normal CT-e holds one of each and fills the one of ide.modal; the simplified
// CT-e holds road, air and waterway.

namespace transport::cte {

using dfe::TTipoCarroceria;
using dfe::TTipoNavegacao;
using dfe::TTipoRodado;
using dfe::TtpProp;

// ---- road ----

struct TEmiOCC {
    QString CNPJ, cInt, IE, UF, fone;
};
class TOccCollectionItem {
public:
    QString serie;
    int nOcc = 0;
    TDateTime dEmi = 0;
    DFE_GRUPO(TEmiOCC, emiOcc)
};
using TOccCollection = TListaCTe<TOccCollectionItem>;

struct TValePedCollectionItem {
    QString CNPJForn, nCompra, CNPJPg;
    Currency vValePed;
};
using TValePedCollection = TListaCTe<TValePedCollectionItem>;

// Owner of a vehicle that is not the carrier's.
using TProp = documento::TProprietarioVeiculo;
// Prop exists in every entry, so its presence does not show that the vehicle has another owner.
// Filling it leaves tpProp at tpProprio until the caller changes that too.
class TVeicCollectionItem : public documento::TIdentificacaoVeiculo {
public:
    TTipoPropriedade tpProp = TTipoPropriedade::tpProprio;
    TTipoVeiculo tpVeic = TTipoVeiculo::tvTracao;
    TTipoRodado tpRod = TTipoRodado::trNaoAplicavel;
    TTipoCarroceria tpCar = TTipoCarroceria::tcNaoAplicavel;
    QString UF;
    DFE_GRUPO(TProp, Prop)
};
using TVeicCollection = TListaCTe<TVeicCollectionItem>;

// A seal (of the road modal, of a container, of a transport or cargo unit).
using TLacreCollectionItem = documento::TLacre;
using TLacreCollection = TListaCTe<TLacreCollectionItem>;

using TMotoCollectionItem = documento::TCondutor;
using TMotoCollection = TListaCTe<TMotoCollectionItem>;

class TRodo {
public:
    QString RNTRC;
    TDateTime dPrev = 0;
    TLotacao lota = TLotacao::ltNao;
    QString CIOT;
    DFE_GRUPO(TOccCollection, occ)
    DFE_GRUPO(TValePedCollection, valePed)
    DFE_GRUPO(TVeicCollection, veic)
    DFE_GRUPO(TLacreCollection, lacRodo)
    DFE_GRUPO(TMotoCollection, moto)
};

// ---- road of the CT-e OS ----

struct TPropOS {
    QString CNPJCPF, TAF, NroRegEstadual, xNome, IE, UF;
    // An untouched owner already reads tpTACAgregado, so this value alone cannot show that an
    // owner was given.
    TtpProp tpProp = TtpProp::tpTACAgregado;
};
class TVeicOS {
public:
    QString placa, RENAVAM;
    DFE_GRUPO(TPropOS, prop)
    QString UF;
};
struct TinfFretamento {
    TtpFretamento tpFretamento = TtpFretamento::tfNenhum;
    TDateTime dhViagem = 0;
};
class TRodoOS {
public:
    QString TAF, NroRegEstadual;
    DFE_GRUPO(TVeicOS, veic)
    DFE_GRUPO(TinfFretamento, infFretamento)
};

// ---- air ----

struct TTarifa {
    QString CL, cTar;
    Currency vTar;
};
// The enum is wrapped in a struct so that the list's New() can return an entry whose field is then
// set.
struct TpInfManuCollectionItem {
    TpInfManu nInfManu = TpInfManu::imCEEAV;
};
using TpInfManuCollection = TListaCTe<TpInfManuCollectionItem>;
class TNatCarga {
public:
    QString xDime;
    DFE_GRUPO(TpInfManuCollection, cinfManu)
    QString cIMP;
};

// Dangerous goods (of the air modal and of the normal CT-e).
struct TPeriCollectionItem {
    // The quantities here are text, so adding them up needs a conversion first, unlike the numeric
    // qCarga of TInfQCollectionItem.
    QString nONU, xNomeAE, xClaRisco, grEmb, qTotProd, qVolTipo, pontoFulgor, qTotEmb;
    TpUniMed uniAP = TpUniMed::umKG;
};
using TPeriCollection = TListaCTe<TPeriCollectionItem>;

class TAereo {
public:
    int nMinu = 0;
    QString nOCA;
    TDateTime dPrevAereo = 0;
    QString xLAgEmi, IdT;
    DFE_GRUPO(TTarifa, tarifa)
    DFE_GRUPO(TNatCarga, natCarga)
    DFE_GRUPO(TPeriCollection, peri)
};

// ---- waterway ----

struct TBalsaCollectionItem {
    QString xBalsa;
};
using TBalsaCollection = TListaCTe<TBalsaCollectionItem>;

// The invoice entries of cte_normal.h cannot serve here, because that header includes this one.
// These carry only the reference and unidRat, without delivery dates or units.
struct TInfNFAquavCollectionItem {
    QString serie, nDoc;
    double unidRat = 0;
};
using TInfNFAquavCollection = TListaCTe<TInfNFAquavCollectionItem>;
struct TInfNFeAquavCollectionItem {
    QString chave;
    double unidRat = 0;
};
using TInfNFeAquavCollection = TListaCTe<TInfNFeAquavCollectionItem>;

// Documents carried in a container.
class TInfDocAquav {
public:
    DFE_GRUPO(TInfNFAquavCollection, infNF)
    DFE_GRUPO(TInfNFeAquavCollection, infNFe)
};
class TdetContCollectionItem {
public:
    QString nCont;
    DFE_GRUPO(TLacreCollection, Lacre)
    DFE_GRUPO(TInfDocAquav, infDoc)
};
using TdetContCollection = TListaCTe<TdetContCollectionItem>;

class TAquav {
public:
    Currency vPrest;
    Currency vAFRMM;
    QString nBooking, nCtrl, xNavio;
    DFE_GRUPO(TBalsaCollection, balsa)
    QString nViag;
    TDirecao direc = TDirecao::drNorte;
    QString prtEmb, prtTrans, prtDest;
    TTipoNavegacao tpNav = TTipoNavegacao::tnInterior;
    QString irin;
    DFE_GRUPO(TdetContCollection, detCont)
};

// ---- railway ----

struct TTrafMut {
    // Both fields share one enum and one default but are set independently.
    TTrafegoMutuo respFat = TTrafegoMutuo::tmOrigem;
    TTrafegoMutuo ferrEmi = TTrafegoMutuo::tmOrigem;
    Currency vFrete;
    QString chCTeFerroOrigem;
};
using TEnderFerro = documento::TLogradouroTransporte;
class TFerroEnvCollectionItem {
public:
    QString CNPJ, cInt, IE, xNome;
    DFE_GRUPO(TEnderFerro, enderFerro)
};
using TFerroEnvCollection = TListaCTe<TFerroEnvCollectionItem>;
struct TDetVagCollectionItem {
    // As an int, the number keeps no leading zeros: 007 is held as 7.
    int nVag = 0;
    Currency cap;
    QString tpVag;
    Currency pesoR;
    Currency pesoBC;
};
using TDetVagCollection = TListaCTe<TDetVagCollectionItem>;

class TFerrov {
public:
    TTipoTrafego tpTraf = TTipoTrafego::ttProprio;
    DFE_GRUPO(TTrafMut, trafMut)
    QString fluxo, idTrem;
    // Separate from trafMut().vFrete; setting one does not update the other.
    Currency vFrete;
    DFE_GRUPO(TFerroEnvCollection, ferroEnv)
    DFE_GRUPO(TDetVagCollection, detVag)
};

// ---- pipeline and multimodal ----

struct TDuto {
    Currency vTar;
    // Nothing enforces that dIni comes before dFim, and both start at 0.
    TDateTime dIni = 0;
    TDateTime dFim = 0;
    TDateTime dRefPgto = 0;
    TclassDuto classDuto = TclassDuto::tcdNenhum;
    TtpContratacao tpContratacao = TtpContratacao::tcNenhum;
    QString codPontoEntrada, codPontoSaida, nContrato;
};

struct TMultimodal {
    QString COTM;
    TindNegociavel indNegociavel = TindNegociavel::inNaoNegociavel;
    // These insurance fields belong to the multimodal group alone; the entries of TInfCTeNorm's
    // seg list have their own xSeg, nApol and nAver.
    QString xSeg, CNPJ, nApol, nAver;
};

}  // namespace transport::cte
