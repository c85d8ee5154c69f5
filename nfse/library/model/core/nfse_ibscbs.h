/*
 * Holds plain data in two trees that a TNFSe carries by value: IBSCBS for the declaration and
 * infNFSe for the authority's answer. Nothing here computes or checks, so totals, rates and
 * amounts are simply what was assigned to them. Repeating groups are owning lists that start
 * empty; since those lists cannot be copied, neither can a struct that contains one. TNFSe::Clear
 * leaves both trees alone, so on a reused note their values and list items stay until the caller
 * resets them.
 */
#pragma once

#include <QString>

#include "dfe/codes/core/conversao.h"
#include "nfse/library/model/core/nfse_colecao.h"
#include "nfse/library/model/core/nfse_pessoas.h"
#include "nfse/library/model/core/nfse_valores.h"

// The national layout's IBS/CBS group of the DPS (TIBSCBSDPS: what the issuer declares) and
// the authority's block of the NFS-e (TinfNFSe: what it adds when it generates the note).

namespace nfse::library {

using dfe::TcCredPres;
using dfe::TCSTIBSCBS;
using dfe::TIndicador;
using dfe::TtpEnteGov;

struct TendNac {
    int cMun = 0;  // IBGE city
    QString CEP;
    QString UF;
    QString xMunicipio;
};

struct TendExt {
    int cPais = 0;
    QString cEndPost;  // postal code
    QString xCidade;
    QString xEstProvReg;  // state, province or region
};

// The national and the foreign part both exist in every address, and no field here says which one
// applies. The street fields are shared by the two.
struct Tender {
    TendNac endNac;
    TendExt endExt;
    QString xLgr;  // street
    QString nro;
    QString xCpl;
    QString xBairro;
    QString UF;
    QString DescricaoMunicipio;
};

struct TDadosdaPessoa {
    QString CNPJCPF;
    QString NIF;
    // Starts as not informed, so an empty NIF comes with no stated reason until one is set.
    TNaoNIF cNaoNIF = TNaoNIF::tnnNaoInformado;
    QString xNome;
    Tender ender;
    QString fone;
    QString email;
    QString IE;
    QString IM;
    QString xPais;
    QString TipoServico;
};

struct Tfornec {
    QString CNPJCPF;
    QString NIF;
    TNaoNIF cNaoNIF = TNaoNIF::tnnNaoInformado;
    QString xNome;
};

// ---- real estate ----
struct TenderImovel {
    // Unlike Tender, this address has no endNac: the postal code and the city code sit directly in
    // it, next to the foreign part.
    QString CEP;
    TendExt endExt;
    QString xLgr;
    QString nro;
    QString xCpl;
    QString xBairro;
    QString UF;
    QString DescricaoMunicipio;
    int CodigoMunicipio = 0;
};

struct TgLocacao {
    // Percentages use Currency too, which keeps four decimal places: 33.33333 is held as 33.3333.
    Currency pCopropriedade;  // co-ownership percent
    Currency vTotOper;
    Currency vDescIncondTot;
    Currency vDescCondTot;
    TDateTime dVencOrig = 0;
};

struct TgAjusteBCLocImoveisCollectionItem {
    // The default is a real code, not a "none" value, so an item fresh from New already states an
    // adjustment type.
    TtpAjusteBCLocImoveis tpAjusteBCLocImoveis = TtpAjusteBCLocImoveis::tabl01;
    QString xTpAjusteBCLocImoveis;
    Currency vAjusteBCLocImoveis;
};
using TgAjusteBCLocImoveisCollection = TNFSeColecao<TgAjusteBCLocImoveisCollectionItem>;

struct TgUnidImobCollectionItem {
    QString inscImobFisc;
    QString cCIB;
    TenderImovel ender;
    // Each unit owns its adjustments; deleting the unit or clearing the list of units frees them,
    // and references to them end there.
    TgAjusteBCLocImoveisCollection gAjusteBCLocImoveis;
};
using TgUnidImobCollection = TNFSeColecao<TgUnidImobCollectionItem>;

struct TDadosimovel {
    QString inscImobFisc;  // property tax registration
    QString cCIB;          // CIB code of the property
    TenderImovel ender;
    // Separate from ender.CodigoMunicipio; nothing here keeps the two equal.
    int cMun = 0;
    TgLocacao gLocacao;
    TgUnidImobCollection gUnidImob;
};

// ---- movable goods, condominium charges, linked payments, referenced notes ----
struct TbensMoveisCollectionItem {
    QString cNCMBemMovel;
    QString xNCMBemMovel;
    int qtdNCMBemMovel = 0;
};
using TbensMoveisCollection = TNFSeColecao<TbensMoveisCollectionItem>;

struct TgDetCobrancaCollectionItem {
    QString tpDetCobranca;
    QString xTpDetCobranca;
    Currency vDetCobranca;
};
using TgDetCobrancaCollection = TNFSeColecao<TgDetCobrancaCollectionItem>;

struct TgCobrancaCollectionItem {
    QString tpCobranca;
    QString xTpCobranca;
    // Stored independently of the details below: with details of 60 and 40 this does not become
    // 100 unless it is assigned.
    Currency vCobranca;
    TgDetCobrancaCollection gDetCobranca;
};
using TgCobrancaCollection = TNFSeColecao<TgCobrancaCollectionItem>;

struct TgDescontoCollectionItem {
    QString tpDesconto;
    Currency vDesconto;
    QString xTpDesconto;
};
using TgDescontoCollection = TNFSeColecao<TgDescontoCollectionItem>;

struct Tcondominios {
    TDateTime dVencOrig = 0;
    TgCobrancaCollection gCobranca;
    TgDescontoCollection gDesconto;
};

struct TpgtoCollectionItem {
    int nPag = 0;
    QString idTransacao;
    QString tpMeioPgto;   // means of payment
    QString CNPJReceb;    // receiver
    QString CNPJBasePSP;  // payment service provider
};
using TpgtoCollection = TNFSeColecao<TpgtoCollectionItem>;

struct TgPgtoVinc {
    TpgtoCollection pgto;
};

struct TgRefNFSeCollectionItem {
    QString refNFSe;
};
using TgRefNFSeCollection = TNFSeColecao<TgRefNFSeCollectionItem>;

// ---- IBS/CBS values ----
struct TdocumentosCollectionItem {
    // The three document forms are all present in each item, without a field here that names the
    // one in use.
    TdFeNacional dFeNacional;
    TdocFiscalOutro docFiscalOutro;
    TdocOutro docOutro;
    Tfornec fornec;
    TDateTime dtEmiDoc = 0;
    TDateTime dtCompDoc = 0;
    TtpReeRepRes tpReeRepRes = TtpReeRepRes::trrr01;
    QString xTpReeRepRes;
    Currency vlrReeRepRes;
};
using TdocumentosCollection = TNFSeColecao<TdocumentosCollectionItem>;

struct TgReeRepRes {
    TdocumentosCollection documentos;
};

struct TgTribRegular {
    // Starting at cstNenhum lets a reader tell a group that was not filled from a chosen code.
    TCSTIBSCBS CSTReg = TCSTIBSCBS::cstNenhum;
    QString cClassTribReg;
};

struct TgDif {
    Currency pDifUF;
    Currency pDifMun;
    Currency pDifCBS;
};

struct TgIBSCBS {
    TCSTIBSCBS CST = TCSTIBSCBS::cstNenhum;
    QString DescricaoCST;
    QString cClassTrib;
    TcCredPres cCredPres = TcCredPres::cpNenhum;
    TgTribRegular gTribRegular;
    TgDif gDif;
};

struct TgIBSCBSAjuste {
    Currency vIBS;
    Currency vCBS;
};

struct Ttrib {
    TgIBSCBS gIBSCBS;
    TgIBSCBSAjuste gIBSCBSAjuste;
};

struct Tvalorestrib {
    TgReeRepRes gReeRepRes;
    Ttrib trib;
    Currency ValorIbsMunicipal;
    Currency Cbs;
    Currency IbsEstadual;
    Currency ValorCbs;
    Currency ValorIbsEstadual;
    Currency IbsMunicipal;
    TnfseSimNao ibsIsento = TnfseSimNao::snNao;
};

struct TIBSCBSDPS {
    TfinNFSe finNFSe = TfinNFSe::fnfsRegular;
    // This default and the tiSim ones below are real answers, so a field left alone reads the same
    // as a deliberate yes.
    TindFinal indFinal = TindFinal::ifSim;
    QString cIndOp;
    TtpOperGovNFSe tpOper = TtpOperGovNFSe::togNenhum;
    TgRefNFSeCollection gRefNFSe;
    TtpEnteGov tpEnteGov = TtpEnteGov::tcgNenhum;
    TindDest indDest = TindDest::idTomadorAdquirenteDestinatarioIguais;
    TDadosdaPessoa dest;
    TDadosimovel imovel;
    TbensMoveisCollection bensMoveis;
    Tcondominios condominios;
    TgPgtoVinc gPgtoVinc;
    Tvalorestrib valores;
    TIndicador OperExterior = TIndicador::tiSim;
    QString OperUF;
    QString OperxCidade;
    TIndicador ConsumoPessoal = TIndicador::tiSim;
    TIndicador IndOpeOne = TIndicador::tiSim;
    // Not linked to the amounts of the same name in valores.gReeRepRes.documentos: adding a
    // document there leaves this unchanged.
    Currency vlrReeRepRes;
    TIdLocalIncidencia IdLocalIncidencia = TIdLocalIncidencia::liMunicipio;
};

// ---- computed IBS/CBS of the NFS-e ----
struct TUF {
    // The state, municipal and federal structs repeat one pattern: a rate, its reduction and the
    // effective rate. All three are stored, and the effective one is not derived here.
    Currency pIBSUF;
    Currency pRedAliqUF;
    Currency pAliqEfetUF;
};

struct TMun {
    Currency pIBSMun;
    Currency pRedAliqMun;
    Currency pAliqEfetMun;
};

struct TFed {
    Currency pCBS;
    Currency pRedAliqCBS;
    Currency pAliqEfetCBS;
};

struct TvaloresIBSCBS {
    Currency vBC;
    Currency vCalcReeRepRes;
    Currency vCalcAjusteBCIBSCBS;
    Currency vCalcAjusteBCLocImoveis;
    TUF uf;
    TMun mun;
    TFed fed;
};

// The counterpart of TgTribRegular: the declaration carries the code and class, this one the
// resulting rates and amounts.
struct TgTribRegularNFSe {
    Currency pAliqEfeRegIBSUF;
    Currency vTribRegIBSUF;
    Currency pAliqEfeRegIBSMun;
    Currency vTribRegIBSMun;
    Currency pAliqEfeRegCBS;
    Currency vTribRegCBS;
};

struct TgTribCompraGov {
    Currency pIBSUF;
    Currency vIBSUF;
    Currency pIBSMun;
    Currency vIBSMun;
    Currency pCBS;
    Currency vCBS;
};

struct TgIBSCredPres {
    Currency pCredPresIBS;
    Currency vCredPresIBS;
};

struct TgIBSUFTot {
    Currency vDifUF;
    Currency vIBSUF;
};

struct TgIBSMunTot {
    Currency vDifMun;
    Currency vIBSMun;
};

struct TgIBS {
    // Held apart from the state and municipal amounts below, so changing vIBSUF or vIBSMun does
    // not update it.
    Currency vIBSTot;
    TgIBSCredPres gIBSCredPres;
    TgIBSUFTot gIBSUFTot;
    TgIBSMunTot gIBSMunTot;
};

struct TgCBSCredPres {
    Currency pCredPresCBS;
    Currency vCredPresCBS;
};

struct TgCBS {
    TgCBSCredPres gCBSCredPres;
    Currency vDifCBS;
    Currency vCBS;
};

struct TtotCIBS {
    Currency vTotNF;
    TgTribRegularNFSe gTribRegular;
    TgTribCompraGov gTribCompraGov;
    TgIBS gIBS;
    TgCBS gCBS;
};

struct TIBSCBSNfse {
    // 0 until assigned, as with the other integer codes here.
    int cLocalidadeIncid = 0;
    QString xLocalidadeIncid;
    Currency pRedutor;
    TvaloresIBSCBS valores;
    TtotCIBS totCIBS;
    QString UFLocalidadeIncid;
};

struct TemitRepres {
    QString indRepres;
    // CNPJ and CPF have a field each here, whereas TDadosdaPessoa and Tfornec keep either in the
    // single CNPJCPF.
    QString CNPJ;
    QString CPF;
};

// The authority's block of the NFS-e.
struct TinfNFSe {
    // TNFSe::LinkNFSe falls back on this for the %ID% placeholder when the caller's parameter has
    // no ID.
    QString ID;
    QString xLocEmi;
    QString xLocPrestacao;
    QString nNFSe;
    int cLocIncid = 0;
    QString xLocIncid;
    QString xTribNac;
    QString xTribMun;
    QString xNBS;
    // Not the verAplic of TNFSe, which Clear empties while this one keeps its text.
    QString verAplic;
    TambGer ambGer = TambGer::agPrefeitura;
    QString verCalcIBSCBS;
    TemitRepres emitRepres;
    TtpEmis tpEmis = TtpEmis::tePadraoNacional;
    TprocEmi procEmi = TprocEmi::peWebService;
    int cStat = 0;
    TDateTime dhProc = 0;
    QString nDFSe;
    TDadosPessoa emit_;  // "emit": the name is a Qt keyword macro
    // The note's general values; the IBS/CBS bases and rates are in IBSCBS.valores, a different
    // type under the same field name.
    TValoresNfse valores;
    TIBSCBSNfse IBSCBS;
    QString UFLocEmi;
    QString UFLocIncid;
};

}  // namespace nfse::library
