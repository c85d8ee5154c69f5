/*
 * Describes one line of the document as a tree of values: TDetCollectionItem joins the product,
 * its taxes and the line's own remarks, and TDetCollection is the list the document holds. Product
 * and tax groups do not refer to each other, so a new quantity or price leaves the product total
 * and the tax amounts as they were. Groups such as vehicle, fuel or service tax are members rather
 * than pointers, so code has to look at their contents to see whether they apply. The Currency and
 * TDateTime names brought into the namespace also serve nfe.h, which includes this file.
 */
#pragma once

#include <QString>

#include "dfe/codes/core/conversao.h"
#include "dfe/nfe/conversions/core/conversao_nfe.h"
#include "dfe/nfe/model/core/nfe_lista.h"
#include "dfe/rtc/core/rtc_classes.h"
#include "platform/base/currency.h"
#include "platform/base/date_time.h"

// The item of an NF-e (det): product with its specific groups, taxes, returned values and
// observations. Amounts and most quantities are Currency, unit prices and a few values Double,
// dates TDateTime (0: not informed).

namespace dfe::nfe {

using platform::base::Currency;
using platform::base::TDateTime;

struct TAdiCollectionItem : TGrupoNFe<TAdiCollectionItem> {
    // Both numbers start at 0 and are not assigned by position, so the caller numbers the
    // additions and avoids repeats.
    int nAdicao = 0;
    int nSeqAdi = 0;
    QString cFabricante;
    Currency vDescDI;
    QString nDraw;
    bool operator==(const TAdiCollectionItem&) const = default;
};
using TAdiCollection = TListaNFe<TAdiCollectionItem>;

// Import declaration.
struct TDICollectionItem : TGrupoNFe<TDICollectionItem> {
    QString nDi;
    TDateTime dDi = 0;
    QString xLocDesemb, UFDesemb;
    TDateTime dDesemb = 0;
    // Sea transport here, and own account in tpIntermedio below, are real choices used as starting
    // values; a declaration of another kind must set both.
    TTipoViaTransp tpViaTransp = TTipoViaTransp::tvMaritima;
    Currency vAFRMM;
    TTipoIntermedio tpIntermedio = TTipoIntermedio::tiContaPropria;
    QString CNPJ, UFTerceiro, cExportador;
    TAdiCollection adi;
    bool operator==(const TDICollectionItem&) const = default;
};
using TDICollection = TListaNFe<TDICollectionItem>;

struct TdetExportCollectionItem : TGrupoNFe<TdetExportCollectionItem> {
    // The drawback number and the data of the indirect export share one flat entry, so a drawback
    // number that covers several export records is repeated in several entries.
    QString nDraw, nRE, chNFe;
    Currency qExport;
    bool operator==(const TdetExportCollectionItem&) const = default;
};
using TdetExportCollection = TListaNFe<TdetExportCollectionItem>;

struct TRastroCollectionItem : TGrupoNFe<TRastroCollectionItem> {
    QString nLote;
    Currency qLote;
    TDateTime dFab = 0, dVal = 0;
    QString cAgreg;
    bool operator==(const TRastroCollectionItem&) const = default;
};
using TRastroCollection = TListaNFe<TRastroCollectionItem>;

struct TMedCollectionItem : TGrupoNFe<TMedCollectionItem> {
    // Batch number, quantity and dates exist here and in TRastroCollectionItem as well. Nothing
    // keeps the two in step, so a change in one has to be repeated in the other where both are
    // filled.
    QString cProdANVISA, xMotivoIsencao, nLote;
    Currency qLote;
    TDateTime dFab = 0, dVal = 0;
    Currency vPMC;
    bool operator==(const TMedCollectionItem&) const = default;
};
using TMedCollection = TListaNFe<TMedCollectionItem>;

struct TArmaCollectionItem : TGrupoNFe<TArmaCollectionItem> {
    TTipoArma tpArma = TTipoArma::taUsoPermitido;
    QString nSerie, nCano, descr;
    bool operator==(const TArmaCollectionItem&) const = default;
};
using TArmaCollection = TListaNFe<TArmaCollectionItem>;

struct TNVECollectionItem : TGrupoNFe<TNVECollectionItem> {
    QString NVE;
    bool operator==(const TNVECollectionItem&) const = default;
};
using TNVECollection = TListaNFe<TNVECollectionItem>;

struct TCredPresumidoCollectionItem : TGrupoNFe<TCredPresumidoCollectionItem> {
    QString cCredPresumido;
    // Rate and amount are independent: 5 percent of 200.00 is 10.00, which the caller stores in
    // vCredPresumido.
    double pCredPresumido = 0;
    double vCredPresumido = 0;
    bool operator==(const TCredPresumidoCollectionItem&) const = default;
};
using TCredPresumidoCollection = TListaNFe<TCredPresumidoCollectionItem>;

struct TcIdentProdCollectionItem : TGrupoNFe<TcIdentProdCollectionItem> {
    QString cIdentProd;
    bool operator==(const TcIdentProdCollectionItem&) const = default;
};
using TcIdentProdCollection = TListaNFe<TcIdentProdCollectionItem>;

struct TidentProd : TGrupoNFe<TidentProd> {
    TtpIdentProd tpIdentProd = TtpIdentProd::tipNenhum;
    // The list and the single cIdentProd below are separate stores; adding an entry to the list
    // does not fill the string, nor the reverse.
    TcIdentProdCollection cIdentProdLista;
    QString cIdentProd;
    TIndicadorEx indAutomotor = TIndicadorEx::tieNenhum;
    bool operator==(const TidentProd&) const = default;
};

// New vehicle.
struct TveicProd : TGrupoNFe<TveicProd> {
    TTipoOperacao tpOP = TTipoOperacao::toVendaConcessionaria;
    // Codes and measures are text, so leading zeros such as the one in "02" survive. The weights
    // are text as well, unlike the Currency pesoL and pesoB of a transport volume, and need a
    // conversion before any arithmetic.
    QString chassi, cCor, xCor, pot, Cilin, pesoL, pesoB, nSerie, tpComb, nMotor, CMT, dist;
    int anoMod = 0, anoFab = 0;
    QString tpPint;
    int tpVeic = 0, espVeic = 0;
    QString VIN;
    TCondicaoVeiculo condVeic = TCondicaoVeiculo::cvAcabado;
    QString cMod, cCorDENATRAN;
    int lota = 0, tpRest = 0;
    // The fuel type as printed ("02 - GASOLINA"); tpComb itself when it is not 1 to 18.
    QString CombDescricao() const;
    bool operator==(const TveicProd&) const = default;
};

struct TCIDE : TGrupoNFe<TCIDE> {
    Currency qBCProd, vAliqProd, vCIDE;
    bool operator==(const TCIDE&) const = default;
};
struct TICMSComb : TGrupoNFe<TICMSComb> {
    Currency vBCICMS, vICMS, vBCICMSST, vICMSST;
    bool operator==(const TICMSComb&) const = default;
};
struct TICMSInter : TGrupoNFe<TICMSInter> {
    Currency vBCICMSSTDest, vICMSSTDest;
    bool operator==(const TICMSInter&) const = default;
};
struct TICMSCons : TGrupoNFe<TICMSCons> {
    Currency vBCICMSSTCons, vICMSSTCons;
    QString UFcons;
    bool operator==(const TICMSCons&) const = default;
};
// Pump meter.
struct Tencerrante : TGrupoNFe<Tencerrante> {
    int nBico = 0, nBomba = 0, nTanque = 0;
    // Neither reading is checked against the other or against qCom: from 1500 to 1540 the meter
    // advanced by 40, and it is up to the caller that this agrees with the quantity sold.
    Currency vEncIni, vEncFin;
    bool operator==(const Tencerrante&) const = default;
};
struct TorigCombCollectionItem : TGrupoNFe<TorigCombCollectionItem> {
    TindImport indImport = TindImport::iiNacional;
    int cUFOrig = 0;
    // The shares of the entries are not added up here, so a list whose shares do not reach 100
    // goes unnoticed by this type.
    Currency pOrig;
    bool operator==(const TorigCombCollectionItem&) const = default;
};
using TorigCombCollection = TListaNFe<TorigCombCollectionItem>;

// Fuel.
struct TComb : TGrupoNFe<TComb> {
    int cProdANP = 0;
    Currency pMixGN;
    QString descANP;
    Currency pGLP, pGNn, pGNi, vPart;
    QString CODIF;
    Currency qTemp;
    QString UFcons;
    TCIDE CIDE;
    // Not the ICMS of the item's taxes: that one is a TICMS inside TImposto, while this small
    // group belongs to the fuel data, and neither feeds the other.
    TICMSComb ICMS;
    TICMSInter ICMSInter;
    TICMSCons ICMSCons;
    Tencerrante encerrante;
    Currency pBio;
    TorigCombCollection origComb;
    bool operator==(const TComb&) const = default;
};

// Product (prod).
struct TProd : TGrupoNFe<TProd> {
    QString cProd;
    // Stays 0 until set; the position in TDetCollection does not supply it.
    int nItem = 0;
    QString cEAN, xProd, NCM, EXTIPI, CFOP, uCom;
    Currency qCom;
    double vUnCom = 0;
    Currency vProd;
    QString cEANTrib, uTrib;
    // The taxable unit may differ from the commercial one. Two boxes of 12 at 60.00 give qCom 2
    // and vUnCom 60, against qTrib 24 and vUnTrib 5; both products are 120.00, the value the
    // caller stores in vProd.
    Currency qTrib;
    double vUnTrib = 0;
    Currency vFrete, vSeg, vDesc, vOutro;
    // Only marks the item as counting towards the document total; the totals group does not react
    // to it.
    TIndicadorTotal IndTot = TIndicadorTotal::itSomaTotalNFe;
    TDICollection DI;
    QString xPed, nItemPed;
    TdetExportCollection detExport;
    TRastroCollection rastro;
    TveicProd veicProd;
    TMedCollection med;
    TArmaCollection arma;
    TComb comb;
    QString nRECOPI, nFCI;
    TNVECollection NVE;
    QString CEST;
    TIndEscala indEscala = TIndEscala::ieNenhum;
    QString CNPJFab, cBenef, cBarra, cBarraTrib;
    TCredPresumidoCollection CredPresumido;
    TindBemMovelUsado indBemMovelUsado = TindBemMovelUsado::ibmuNenhum;
    TTpCredPresIBSZFM tpCredPresIBSZFM = TTpCredPresIBSZFM::tcpNenhum;
    double vUnComLiq = 0;
    Currency vProdLiq;
    TcAtivSN cAtivSN = TcAtivSN::caNenhum;
    QString nDPI;
    TidentProd identProd;
    bool operator==(const TProd&) const = default;
};

// One object holds every ICMS situation; the writer takes the fields that CST or CSOSN selects.
struct TICMS : TGrupoNFe<TICMS> {
    TOrigemMercadoria orig = TOrigemMercadoria::oeNacional;
    // CST and CSOSN both start empty, so a fresh group selects no situation. Setting one does not
    // reset the other; code that changes the regime of an item has to clear the old code itself.
    TCSTIcms CST = TCSTIcms::cstVazio;
    TCSOSNIcms CSOSN = TCSOSNIcms::csosnVazio;
    TDeterminacaoBaseIcms modBC = TDeterminacaoBaseIcms::dbiMargemValorAgregado;
    // Rates are percentages and the result is stored by the caller: vBC 100.00 with pICMS 18 calls
    // for a vICMS of 18.00. Changing the base or the rate later leaves vICMS as it was.
    Currency pRedBC, vBC, pICMS, vICMS;
    TDeterminacaoBaseIcmsST modBCST = TDeterminacaoBaseIcmsST::dbisPrecoTabelado;
    Currency pMVAST, pRedBCST, vBCST, pICMSST, vICMSST;
    QString UFST;
    Currency pBCOp, vBCSTRet, vICMSSTRet;
    // The preset is a real reason, so it says nothing by itself; read it together with vICMSDeson.
    // The same holds for motDesICMSST and vICMSSTDeson.
    TMotivoDesoneracaoICMS motDesICMS = TMotivoDesoneracaoICMS::mdiTaxi;
    Currency pCredSN, vCredICMSSN, vBCSTDest, vICMSSTDest, vICMSDeson, vICMSOp, pDif, vICMSDif,
        vBCFCP, pFCP, vFCP, vBCFCPST, pFCPST, vFCPST, vBCFCPSTRet, pFCPSTRet, vFCPSTRet, pST,
        pRedBCEfet, vBCEfet, pICMSEfet, vICMSEfet, vICMSSubstituto, vICMSSTDeson;
    TMotivoDesoneracaoICMS motDesICMSST = TMotivoDesoneracaoICMS::mdiTaxi;
    Currency vFCPDif, vFCPEfet, pFCPDif, adRemICMS, vICMSMono, adRemICMSReten, vICMSMonoReten,
        vICMSMonoDif, qBCMonoDif, adRemICMSDif, adRemICMSRet, vICMSMonoRet, qBCMono, qBCMonoReten,
        pRedAdRem;
    TmotRedAdRem motRedAdRem = TmotRedAdRem::motTranspColetivo;
    Currency vICMSMonoOp, qBCMonoRet;
    TIndicadorEx indDeduzDeson = TIndicadorEx::tieNenhum;
    QString cBenefRBC;
    Currency vICMSPrevisto;
    bool operator==(const TICMS&) const = default;
};

struct TIPI : TGrupoNFe<TIPI> {
    QString clEnq, CNPJProd, cSelo;
    int qSelo = 0;
    QString cEnq;
    // Starts at a real situation, unlike the PIS and COFINS codes, which start empty; an untouched
    // IPI group therefore cannot be recognised by its CST.
    TCstIpi CST = TCstIpi::ipi00;
    // Serves two ways of charging: a base and a rate (vBC, pIPI), or units and an amount per unit
    // (qUnid, vUnid). In the second, 10 units at 0.50 give a vIPI of 5.00.
    Currency vBC, qUnid, vUnid, pIPI, vIPI;
    bool operator==(const TIPI&) const = default;
};

struct TII : TGrupoNFe<TII> {
    Currency vBc, vDespAdu, vII, vIOF;
    bool operator==(const TII&) const = default;
};

struct TPIS : TGrupoNFe<TPIS> {
    TCSTPis CST = TCSTPis::pisVazio;
    Currency vBC, pPIS, vPIS, qBCProd, vAliqProd;
    bool operator==(const TPIS&) const = default;
};

struct TPISST : TGrupoNFe<TPISST> {
    // The spelling differs from TPIS: vBc and pPis here, vBC and pPIS there. Code copied between
    // the two groups needs the names adjusted.
    Currency vBc, pPis, qBCProd, vAliqProd, vPIS;
    TIndSomaPISST indSomaPISST = TIndSomaPISST::ispNenhum;
    bool operator==(const TPISST&) const = default;
};

struct TCOFINS : TGrupoNFe<TCOFINS> {
    TCSTCofins CST = TCSTCofins::cofVazio;
    // vBCProd and qBCProd are two separate fields with similar names, and a value stored in one is
    // not seen in the other.
    Currency vBC, pCOFINS, vCOFINS, vBCProd, vAliqProd, qBCProd;
    bool operator==(const TCOFINS&) const = default;
};

struct TCOFINSST : TGrupoNFe<TCOFINSST> {
    Currency vBC, pCOFINS, qBCProd, vAliqProd, vCOFINS;
    TIndSomaCOFINSST indSomaCOFINSST = TIndSomaCOFINSST::iscNenhum;
    bool operator==(const TCOFINSST&) const = default;
};

struct TISSQN : TGrupoNFe<TISSQN> {
    Currency vBC, vAliq, vISSQN;
    int cMunFG = 0;
    QString cListServ;
    TISSQNcSitTrib cSitTrib = TISSQNcSitTrib::ISSQNcSitTribVazio;
    Currency vDeducao, vOutro, vDescIncond, vDescCond;
    // "Yes" is the starting value here and in indIncentivo, so a service without retention or
    // incentive must set both fields.
    TindISSRet indISSRet = TindISSRet::iirSim;
    Currency vISSRet;
    TindISS indISS = TindISS::iiExigivel;
    QString cServico;
    int cMun = 0;
    int cPais = 0;
    QString nProcesso;
    TindIncentivo indIncentivo = TindIncentivo::iiSim;
    bool operator==(const TISSQN&) const = default;
};

struct TICMSUFDest : TGrupoNFe<TICMSUFDest> {
    // Stored results again. With a base of 1000.00, pICMSUFDest 18 and pICMSInter 12, the
    // difference of 6 percent is 60.00; a pICMSInterPart of 100 puts all of it in vICMSUFDest and
    // leaves 0 for vICMSUFRemet.
    Currency vBCUFDest, vBCFCPUFDest, pFCPUFDest, pICMSUFDest, pICMSInter, pICMSInterPart,
        vFCPUFDest, vICMSUFDest, vICMSUFRemet;
    bool operator==(const TICMSUFDest&) const = default;
};

// Taxes of the item (imposto).
struct TImposto : TGrupoNFe<TImposto> {
    Currency vTotTrib;
    // Goods tax and service tax (ISSQN) are both present in each item, and filling one does not
    // empty the other; the choice rests with the code that fills and writes the item.
    TICMS ICMS;
    TIPI IPI;
    TII II;
    TPIS PIS;
    TPISST PISST;
    TCOFINS COFINS;
    TCOFINSST COFINSST;
    TISSQN ISSQN;
    TICMSUFDest ICMSUFDest;
    TgIS ISel;
    TIBSCBS IBSCBS;
    bool operator==(const TImposto&) const = default;
};

struct TobsItem : TGrupoNFe<TobsItem> {
    QString xCampo, xTexto;
    bool operator==(const TobsItem&) const = default;
};

// One item (det).
struct TDetCollectionItem : TGrupoNFe<TDetCollectionItem> {
    TProd Prod;
    TImposto Imposto;
    // pDevol is the returned percentage and vIPIDevol the tax that goes with it: 50 percent of an
    // IPI of 20.00 is 10.00, stored by the caller.
    Currency pDevol, vIPIDevol;
    QString infAdProd;
    // One remark of each kind per item, in contrast to the lists in TInfAdic; a second assignment
    // replaces the first.
    TobsItem obsCont, obsFisco;
    Currency vItem;
    TDFeReferenciadoCollection DFeReferenciado;
    TgPagAntecipadoNFe gPagAntecipado;
    bool operator==(const TDetCollectionItem&) const = default;
};
using TDetCollection = TListaNFe<TDetCollectionItem>;

}  // namespace dfe::nfe
