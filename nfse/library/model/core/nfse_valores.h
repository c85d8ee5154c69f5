#pragma once

#include <QString>

#include "nfse/library/model/core/nfse_colecao.h"
#include "nfse/library/model/core/nfse_pessoas.h"

// The money of an NFS-e: the service values and taxes (TValores), the national layout's
// municipal, federal and approximate-tax groups, the documents behind deductions and base
// adjustments, and the values the authority computed (TValoresNfse). Decimals are Currency
// (four places; the national layout's have two).

namespace nfse::library {

// Municipal taxation (ISSQN) of the national layout.
struct TtribMun {
    TtribISSQN tribISSQN = TtribISSQN::tiOperacaoTributavel;
    int cPaisResult = 0;           // country where the result of the service is verified
    TtpBM tpBM = TtpBM::tbNenhum;  // municipal benefit
    QString nBM;
    Currency vRedBCBM;
    Currency pRedBCBM;
    TtpSusp tpSusp = TtpSusp::tsNenhum;  // suspended exigibility
    QString nProcesso;
    TtpImunidade tpImunidade = TtpImunidade::timNenhum;
    Currency pAliq;
    TtpRetISSQN tpRetISSQN = TtpRetISSQN::trNaoRetido;
};

// Federal taxation.
struct TtribFed {
    TCST CST = TCST::cstVazio;
    Currency vBCPisCofins;
    Currency pAliqPis;
    Currency pAliqCofins;
    Currency vPis;
    Currency vCofins;
    // Unlike TValores, the first member.
    TtpRetPisCofins tpRetPisCofins = TtpRetPisCofins::trpiscofinscsllNaoRetido;
    Currency vRetCP;
    Currency vRetIRRF;
    Currency vRetCSLL;
    Currency vBCPCP;
    Currency vBCCSLL;
    Currency vBCPIRRF;
};

// Approximate total of taxes.
struct TtotTrib {
    Currency vTotTribFed;
    Currency vTotTribEst;
    Currency vTotTribMun;
    Currency pTotTribFed;
    Currency pTotTribEst;
    Currency pTotTribMun;
    TindTotTrib indTotTrib = TindTotTrib::indSim;
    Currency pTotTribSN;
};

// Values as the authority computed them.
struct TValoresNfse {
    Currency BaseCalculo;
    Currency Aliquota;
    Currency ValorIss;
    Currency ValorLiquidoNfse;
    Currency vCalcDR;  // deductions and reductions
    QString tpBM;      // benefit kind code, as text here
    Currency vCalcBM;
    Currency vTotalRet;
};

// A municipal NFS-e behind a deduction.
struct TNFSeMun {
    QString cMunNFSeMun;
    QString nNFSeMun;
    QString cVerifNFSeMun;
};

// A non-electronic note behind a deduction.
struct TNFNFS {
    QString nNFS;
    QString modNFS;
    QString serieNFS;
};

struct TDocDeducaoCollectionItem {
    QString chNFSe;  // access key of a national NFS-e
    QString chNFe;   // access key of an NF-e
    TNFSeMun NFSeMun;
    TNFNFS NFNFS;
    QString nDocFisc;  // other fiscal document
    QString nDoc;      // non-fiscal document
    TtpDedRed tpDedRed = TtpDedRed::drAlimentacao;
    QString xDescOutDed;  // description when the kind is drOutrasDeducoes
    TDateTime dtEmiDoc = 0;
    Currency vDedutivelRedutivel;
    Currency vDeducaoReducao;
    TInfoPessoa fornec;  // the supplier
};
using TDocDeducaoCollection = TNFSeColecao<TDocDeducaoCollectionItem>;

// An electronic fiscal document of the national environment.
struct TdFeNacional {
    TtipoChaveDFe tipoChaveDFe = TtipoChaveDFe::tcNFSe;
    QString xtipoChaveDFe;
    QString ChaveDFe;
};

struct TdocFiscalOutro {
    int cMunDocFiscal = 0;
    QString nDocFiscal;
    QString xDocFiscal;
};

struct TdocOutro {
    QString nDoc;
    QString xDoc;
};

// A document behind a calculation-base adjustment.
struct TdocAjusteBCCollectionItem {
    TtpAjusteBC tpAjusteBC = TtpAjusteBC::tajbc2;
    QString xTpAjusteBC;
    Currency vTotDoc;
    Currency vAjusteAplic;
    TDateTime dtEmiDoc = 0;
    TDateTime dtCompDoc = 0;
    TdFeNacional dFeNacional;
    TdocFiscalOutro docFiscalOutro;
    TdocOutro docOutro;
    TInfoPessoa fornec;
};
using TdocAjusteBCCollection = TNFSeColecao<TdocAjusteBCCollectionItem>;

// Service values and taxes. The service block sets IssRetido to stNormal.
struct TValores {
    Currency ValorServicos;
    Currency ValorDeducoes;
    Currency ValorPis;
    Currency ValorCofins;
    Currency ValorInss;
    Currency ValorIr;
    Currency ValorCsll;
    Currency ValorCpp;
    TnfseSituacaoTributaria IssRetido = TnfseSituacaoTributaria::stRetencao;
    Currency ValorIss;
    Currency OutrasRetencoes;
    Currency BaseCalculo;
    Currency Aliquota;  // percent
    Currency AliquotaSN;
    Currency AliquotaPis;
    Currency AliquotaCofins;
    Currency AliquotaInss;
    Currency AliquotaIr;
    Currency AliquotaCsll;
    Currency AliquotaCpp;
    Currency OutrosDescontos;
    Currency ValorLiquidoNfse;
    Currency ValorIssRetido;
    Currency DescontoCondicionado;
    Currency DescontoIncondicionado;
    QString JustificativaDeducao;
    QString dsImpostos;
    Currency valorOutrasRetencoes;
    QString DescricaoOutrasRetencoes;
    Currency ValorRepasse;
    Currency ValorDespesasNaoTributaveis;
    Currency ValorTotalRecebido;
    Currency ValorTotalTributos;
    Currency IrrfIndenizacao;
    TnfseSimNao RetidoPis = TnfseSimNao::snSim;
    TnfseSimNao RetidoCofins = TnfseSimNao::snSim;
    TnfseSimNao RetidoInss = TnfseSimNao::snSim;
    TnfseSimNao RetidoIr = TnfseSimNao::snSim;
    TnfseSimNao RetidoCsll = TnfseSimNao::snSim;
    TnfseSimNao RetidoCpp = TnfseSimNao::snSim;
    Currency QtdeDiaria;
    Currency ValorTaxaTurismo;
    Currency ValorRecebido;
    Currency AliquotaDeducoes;
    TDocDeducaoCollection DocDeducao;
    TtribMun tribMun;
    TtribFed tribFed;
    TtotTrib totTrib;
    TTipoDeducao TipoDeducao = TTipoDeducao::tdNenhum;
    Currency RetencoesFederais;
    Currency ValorTotalNotaFiscal;
    Currency totalAproxTrib;
    Currency ValorMulta;
    Currency ValorJuros;
    Currency ValorIPI;
    QString UnidadeServico;
    Currency ValorFinalCobrado;
    Currency ValorInicialCobrado;
    TCSTPis CSTPis = TCSTPis::cstPisVazio;
    TtpRetPisCofins tpRetPisCofins = TtpRetPisCofins::trpcNaoRetido;  // not the first member
    Currency BaseCalculoPisCofins;
    Currency pAjusteBCISSQN;
    Currency vAjusteBCISSQN;
    Currency vAjusteBCIBSCBSComExt;
    TdocAjusteBCCollection docAjusteBC;
};

}  // namespace nfse::library
