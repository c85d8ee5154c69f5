#pragma once

#include <QString>

#include "dfe/codes/core/conversao.h"
#include "transport/mdfe/library/conversions/core/conversao_mdfe.h"
#include "transport/mdfe/library/model/core/mdfe_grupo.h"
#include "transport/mdfe/library/model/core/mdfe_lacres.h"

// The modal groups (infModal): road with its ANTT data, vehicles, owners and drivers; air,
// waterway and rail. A manifest holds all four and fills the one of Ide().modal.

namespace transport::mdfe {

using dfe::TTipoCarroceria;
using dfe::TTipoNavegacao;
using dfe::TTipoRodado;
using dfe::TtpProp;
using dfe::TUnidCarga;
using dfe::TUnidTransp;

// ---- road: ANTT ----

struct TinfCIOTCollectionItem {
    QString CIOT, CNPJCPF;
};
using TinfCIOTCollection = TListaMDFe<TinfCIOTCollectionItem>;

// A toll-voucher device; CNPJPg holds the CPFPg of a payer that is a person.
struct TdispCollectionItem {
    QString CNPJForn, CNPJPg, nCompra;
    Currency vValePed;
    TtpValePed tpValePed = TtpValePed::tvpNenhum;
};
using TdispCollection = TListaMDFe<TdispCollectionItem>;

class TvalePed {
public:
    DFE_GRUPO(TdispCollection, disp)
    TcategCombVeic categCombVeic = TcategCombVeic::tcNenhum;
};

struct TinfContrato {
    QString NroContrato;
    Currency vContratoGlobal;
};
class TinfContratanteCollectionItem {
public:
    QString xNome, CNPJCPF, idEstrangeiro;
    DFE_GRUPO(TinfContrato, infContrato)
};
using TinfContratanteCollection = TListaMDFe<TinfContratanteCollectionItem>;

using TCompCollectionItem = documento::TComponenteValor<TComp, TComp::tcValePedagio>;
using TCompCollection = TListaMDFe<TCompCollectionItem>;

struct TInfPrazoCollectionItem {
    int nParcela = 0;
    TDateTime dVenc = 0;  // date only
    Currency vParcela;
};
using TInfPrazoCollection = TListaMDFe<TInfPrazoCollectionItem>;

struct TinfBanc {
    QString codBanco, codAgencia, CNPJIPEF, PIX;
};

// One freight payment (also of the payment events).
class TinfPagCollectionItem {
public:
    QString xNome, CNPJCPF, idEstrangeiro;
    DFE_GRUPO(TCompCollection, Comp)
    Currency vContrato;
    TIndicador indAltoDesemp = TIndicador::tiNao;
    TIndPag indPag = TIndPag::ipVista;
    Currency vAdiant;
    TIndicador indAntecipaAdiant = TIndicador::tiNao;
    DFE_GRUPO(TInfPrazoCollection, infPrazo)
    TtpAntecip tpAntecip = TtpAntecip::taNenhum;
    DFE_GRUPO(TinfBanc, infBanc)
};
using TinfPagCollection = TListaMDFe<TinfPagCollectionItem>;

class TinfANTT {
public:
    QString RNTRC;
    DFE_GRUPO(TinfCIOTCollection, infCIOT)
    DFE_GRUPO(TinfContratanteCollection, infContratante)
    DFE_GRUPO(TvalePed, valePed)
    DFE_GRUPO(TinfPagCollection, infPag)
};

// ---- road: vehicles ----

// Owner of a vehicle that is not the issuer's.
using Tprop = documento::TProprietarioVeiculo;

using TcondutorCollectionItem = documento::TCondutor;
using TcondutorCollection = TListaMDFe<TcondutorCollectionItem>;

// What the traction vehicle and a trailer both have: identification, tare and capacities, the
// owner, the body type and the state.
class TveiculoMDFe : public documento::TIdentificacaoVeiculo {
public:
    DFE_GRUPO(Tprop, prop)
    TTipoCarroceria tpCar = TTipoCarroceria::tcNaoAplicavel;
    QString UF;
};

class TveicTracao : public TveiculoMDFe {
public:
    DFE_GRUPO(TcondutorCollection, condutor)
    TTipoRodado tpRod = TTipoRodado::trNaoAplicavel;
};

class TveicReboqueCollectionItem : public TveiculoMDFe {};
using TveicReboqueCollection = TListaMDFe<TveicReboqueCollectionItem>;

// RNTRC, CIOT and valePed directly under rodo are those of the 1.00 road layout; layout 3.00
// keeps the same data in infANTT.
class Trodo {
public:
    QString RNTRC, CIOT;
    DFE_GRUPO(TinfANTT, infANTT)
    DFE_GRUPO(TveicTracao, veicTracao)
    DFE_GRUPO(TveicReboqueCollection, veicReboque)
    DFE_GRUPO(TvalePed, valePed)
    QString codAgPorto;
    DFE_GRUPO(TlacresCollection, lacRodo)
};

// ---- air ----

struct Taereo {
    QString nac, matr, nVoo, cAerEmb, cAerDes;
    TDateTime dVoo = 0;  // date only
};

// ---- waterway ----

struct TinfTermCarregCollectionItem {
    QString cTermCarreg, xTermCarreg;
};
using TinfTermCarregCollection = TListaMDFe<TinfTermCarregCollectionItem>;
struct TinfTermDescarregCollectionItem {
    QString cTermDescarreg, xTermDescarreg;
};
using TinfTermDescarregCollection = TListaMDFe<TinfTermDescarregCollectionItem>;
struct TinfEmbCombCollectionItem {
    QString cEmbComb, xBalsa;
};
using TinfEmbCombCollection = TListaMDFe<TinfEmbCombCollectionItem>;
struct TinfUnidCargaVaziaCollectionItem {
    QString idUnidCargaVazia;
    TUnidCarga tpUnidCargaVazia = TUnidCarga::ucContainer;
};
using TinfUnidCargaVaziaCollection = TListaMDFe<TinfUnidCargaVaziaCollectionItem>;
struct TinfUnidTranspVaziaCollectionItem {
    QString idUnidTranspVazia;
    TUnidTransp tpUnidTranspVazia = TUnidTransp::utRodoTracao;
};
using TinfUnidTranspVaziaCollection = TListaMDFe<TinfUnidTranspVaziaCollectionItem>;

class Taquav {
public:
    QString CNPJAgeNav, irin, tpEmb, cEmbar, xEmbar, nViagem, cPrtEmb, cPrtDest, prtTrans;
    TTipoNavegacao tpNav = TTipoNavegacao::tnInterior;
    DFE_GRUPO(TinfTermCarregCollection, infTermCarreg)
    DFE_GRUPO(TinfTermDescarregCollection, infTermDescarreg)
    DFE_GRUPO(TinfEmbCombCollection, infEmbComb)
    DFE_GRUPO(TinfUnidCargaVaziaCollection, infUnidCargaVazia)
    DFE_GRUPO(TinfUnidTranspVaziaCollection, infUnidTranspVazia)
    QString MMSI;
};

// ---- rail ----

struct TvagCollectionItem {
    Currency pesoBC, pesoR;
    QString tpVag, serie;
    int nVag = 0;
    int nSeq = 0;
    Currency TU;
};
using TvagCollection = TListaMDFe<TvagCollectionItem>;

// xPref to qVag come from the trem element.
class Tferrov {
public:
    QString xPref;
    TDateTime dhTrem = 0;
    QString xOri, xDest;
    int qVag = 0;
    DFE_GRUPO(TvagCollection, vag)
};

}  // namespace transport::mdfe
