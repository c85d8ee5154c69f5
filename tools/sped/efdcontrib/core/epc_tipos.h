/*
 * Gives the coded fields of the records a typed form in memory. A value carries no code itself:
 * its ordinal is the index into a code table, so inserting, removing or moving a member shifts the
 * codes of those after it unless the table changes too. The enumerations are unscoped, so their
 * members share one namespace, need distinct names and convert silently to int. The ICMS situation
 * is the exception, kept as a bare ordinal.
 */
#pragma once

#include "tools/sped/efd/core/efd_tipos.h"

// The enumerations of the EFD Contribuições records. Members are numbered from 0 in the order
// given; the conversions of epc_conversoes.h give the code each one writes.
namespace tools::sped::efdcontrib {

// The opening indicator and the opening record are the same in both SPED files.
using tools::sped::efd::imComDados;
using tools::sped::efd::imSemDados;
using tools::sped::efd::TFxIndMov;
using tools::sped::efd::TOpenBlocos;

// Seven values for six codes: vlVersao101 and vlVersao200 both write "002", so the code in a file
// does not tell these two apart.
enum TFxVersaoLeiauteSPEDContribuicoes {
    vlVersao100,
    vlVersao101,
    vlVersao200,
    vlVersao201,
    vlVersao202,
    vlVersao310,
    vlVersao320
};
enum TFxTipoEscrit { tpEscrOriginal, tpEscrRetificadora };
// The last member writes an empty field. Its name has no type prefix, yet it is taken for the
// whole namespace.
enum TFxIndSitEsp {
    indSitAbertura,
    indSitCisao,
    indSitFusao,
    indSitIncorporacao,
    indSitEncerramento,
    indNenhum
};
enum TFxIndNatPJ {
    indNatPJSocEmpresariaGeral,
    indNatPJSocCooperativa,
    indNatPJEntExclusivaFolhaSal,
    indNatPJSocEmpresariaGeralSCP,
    indNatPJSocCooperativaSCP,
    indNatPJSocContaParticante,
    indNatPJNenhum
};
// The codes follow the ordinals up to 4; indAtivoOutros is ordinal 5 but writes "9".
enum TFxIndAtiv {
    indAtivIndustrial,
    indAtivPrestadorServico,
    indAtivComercio,
    indAtivoFincanceira,
    indAtivoImobiliaria,
    indAtivoOutros
};
// The codes start at 1, so the code is the ordinal plus one: codEscrOpIncNaoCumulativo is 0 and
// writes "1".
enum TFxCodIncTrib { codEscrOpIncNaoCumulativo, codEscrOpIncCumulativo, codEscrOpIncAmbos };
enum TFxIndAproCred { indMetodoApropriacaoDireta, indMetodoDeRateioProporcional };
enum TFxCodTipoCont { codIndTipoConExclAliqBasica, codIndTipoAliqEspecificas };
// Writes "1", "2" and "9": the last member is ordinal 2, so adding one to the ordinal would give
// the wrong code.
enum TFxIndRegCum {
    codRegimeCaixa,
    codRegimeCompetEscritConsolidada,
    codRegimeCompetEscritDetalhada
};
// Two-digit codes equal to the ordinal up to "10"; tiOutras is ordinal 11 and writes "99".
enum TFxTipoItem {
    tiMercadoriaRevenda,
    tiMateriaPrima,
    tiEmbalagem,
    tiProdutoProcesso,
    tiProdutoAcabado,
    tiSubproduto,
    tiProdutoIntermediario,
    tiMaterialConsumo,
    tiAtivoImobilizado,
    tiServicos,
    tiOutrosInsumos,
    tiOutras
};
enum TFxIndOper { itoContratado, itoPrestado };
enum TFxIndEmit { iedfProprio, iedfTerceiro };
enum TFxIndPgto { tpVista, tpPrazo, tpSemPagamento, tpNenhum };
// The empty value comes first here, which makes each later ordinal equal to its code:
// bccAqBensRevenda is 1 and writes "01", bccEstoqueAberturaBens is 18 and writes "18". A zero
// value therefore means an empty field.
enum TFxNatBcCred {
    bccVazio,
    bccAqBensRevenda,
    bccAqBensUtiComoInsumo,
    bccAqServUtiComoInsumo,
    bccEnergiaEletricaTermica,
    bccAluguelPredios,
    bccAluguelMaqEquipamentos,
    bccArmazenagemMercadoria,
    bccConArrendamentoMercantil,
    bccMaqCredDepreciacao,
    bccMaqCredAquisicao,
    bccAmortizacaoDepreciacaoImoveis,
    bccDevolucaoSujeita,
    bccOutrasOpeComDirCredito,
    bccAtTransporteSubcontratacao,
    bccAtImobCustoIncorrido,
    bccAtImobCustoOrcado,
    bccAtPresServ,
    bccEstoqueAberturaBens
};
// The empty value comes last, so a zero value is opcMercadoInterno and writes "0", not an empty
// field.
enum TFxIndOrigCred { opcMercadoInterno, opcImportacao, opcVazio };
// There is no code "02": iocInstalacoes is ordinal 1 and writes "03". iocOutros writes "99".
enum TFxIdentBemImob {
    iocEdificacoesBenfeitorias,
    iocInstalacoes,
    iocMaquinas,
    iocEquipamentos,
    iocVeiculos,
    iocOutros
};
enum TFxIndUtilBemImob {
    ubiProducaoBensDestinadosVenda,
    ubiPrestacaoServicos,
    ubiLocacaoTerceiros,
    ubiOutros
};
// The order is that of the codes, not of the length: inr6Meses follows inr48Meses and writes "5".
enum TFxIndNrParc { inrIntegral, inr12Meses, inr24Meses, inr48Meses, inr6Meses, inrOutra };
enum TFxIndTipoOper { tpEntradaAquisicao, tpSaidaPrestacao };
enum TFxEmitente { edEmissaoPropria, edTerceiros };
enum TFxIndFrt {
    tfPorContaEmitente,
    tfPorContaDestinatario,
    tfPorContaTerceiros,
    tfProprioPorContaEmitente,
    tfProprioPorContaDestinatario,
    tfSemCobrancaFrete,
    tfNenhum
};
// The codes have gaps: ordinals 0, 1 and 2 write "1", "3" and "9", and opNenhum writes an empty
// field.
enum TFxOrigemProcesso { opJusticaFederal, opSecexRFB, opOutros, opNenhum };
enum TFxDoctoImporta { diImportacao, diSimplificadaImport };
// mfSim is 0 and so counts as false in a condition; compare with the member by name.
enum TFxIndMovFisica { mfSim, mfNao };
enum TFxApuracaoIPI { iaMensal, iaDecendial, iaVazio };
// Has no table: the ordinal itself, padded to two digits, is the code. sdfCancelado is 2 and
// writes "02", so the order of the members is fixed by the layout.
enum TFxCodSit {
    sdfRegular,
    sdfExtRegular,
    sdfCancelado,
    sdfExtCancelado,
    sdfDenegado,
    sdfInutilizado,
    sdfComplementar,
    sdfExtComplementar,
    sdfEspecial
};
// A shorter list with ordinals of its own: csfCancelado is 1 where sdfCancelado is 2, though both
// write "02". Casting between the two types would change the situation.
enum TFxCodSitF { csffRegular, csfCancelado, csfOutros };
enum TFxNaturezaFrtContratado {
    nfcVendaOnusEstVendedor,
    nfcVendaOnusAdquirente,
    nfcCompraGeraCred,
    nfcCompraNaoGeraCred,
    nfcTransfAcabadosPJ,
    nfcTransfNaoAcabadosPJ,
    nfcOutras
};
// ncgOutras is ordinal 5 and writes "09". TextoParaNaturezaConta reads these codes back, so both
// directions must change together.
enum TFxNaturezaConta { ncgAtivo, ncgPassivo, ncgLiquido, ncgResultado, ncgCompensacao, ncgOutras };
// Entries and exits each end in a catch-all: stipiOutrasEntradas is ordinal 6 and writes "49",
// stipiSaidaTributada is 7 and writes "50", stipiOutrasSaidas is 13 and writes "99".
enum TFxCstIpi {
    stipiEntradaRecuperacaoCredito,
    stipiEntradaTributradaZero,
    stipiEntradaIsenta,
    stipiEntradaNaoTributada,
    stipiEntradaImune,
    stipiEntradaComSuspensao,
    stipiOutrasEntradas,
    stipiSaidaTributada,
    stipiSaidaTributadaZero,
    stipiSaidaIsenta,
    stipiSaidaNaoTributada,
    stipiSaidaImune,
    stipiSaidaComSuspensao,
    stipiOutrasSaidas,
    stipiVazio
};

// The PIS and the COFINS situation codes share one list of situations; the two enumerations
// differ only in their prefix.
#define BO_EPC_CST_PIS_COFINS(P)                                                                  \
    P##ValorAliquotaNormal, P##ValorAliquotaDiferenciada, P##QtdeAliquotaUnidade,                 \
        P##MonofaticaAliquotaZero, P##ValorAliquotaPorST, P##AliquotaZero, P##IsentaContribuicao, \
        P##SemIncidenciaContribuicao, P##SuspensaoContribuicao, P##OutrasOperacoesSaida,          \
        P##OperCredExcRecTribMercInt, P##OperCredExcRecNaoTribMercInt,                            \
        P##OperCredExcRecExportacao, P##OperCredRecTribNaoTribMercInt,                            \
        P##OperCredRecTribMercIntEExportacao, P##OperCredRecNaoTribMercIntEExportacao,            \
        P##OperCredRecTribENaoTribMercIntEExportacao, P##CredPresAquiExcRecTribMercInt,           \
        P##CredPresAquiExcRecNaoTribMercInt, P##CredPresAquiExcExcRecExportacao,                  \
        P##CredPresAquiRecTribNaoTribMercInt, P##CredPresAquiRecTribMercIntEExportacao,           \
        P##CredPresAquiRecNaoTribMercIntEExportacao,                                              \
        P##CredPresAquiRecTribENaoTribMercIntEExportacao, P##OutrasOperacoes_CredPresumido,       \
        P##OperAquiSemDirCredito, P##OperAquiComIsensao, P##OperAquiComSuspensao,                 \
        P##OperAquiAliquotaZero, P##OperAqui_SemIncidenciaContribuicao, P##OperAquiPorST,         \
        P##OutrasOperacoesEntrada, P##OutrasOperacoes, P##Nenhum
// The prefix is pasted onto each name of the list, so a search for a full name such as
// stpisAliquotaZero finds its uses but not its declaration here.
enum TFxCstPis { BO_EPC_CST_PIS_COFINS(stpis) };
// Equal situations have equal ordinals in both types: OperAquiPorST is 30 in each. A situation
// added to the list enters both, and moves Nenhum away from 33.
enum TFxCstCofins { BO_EPC_CST_PIS_COFINS(stcofins) };
#undef BO_EPC_CST_PIS_COFINS

// A short list whose ordinals do not match the two above: zero rate is 1 here and writes "06",
// while stpisAliquotaZero is 5.
enum TFxCstPisCofins {
    stpiscofinsOperTribuComAliqBasica,
    stpiscofinsOperTribuAliqZero,
    stpiscofinsOperIsentaContribuicao,
    stpiscofinsOperSemIncidenciaContribuicao,
    stpiscofinsOperComSuspensaoContribuicao,
    stpiscofinsOutrasOperacoesSaida,
    stpiscofinsOutrasDespesas,
    stpiscofinsNenhum
};
// 122 situations; the records keep the ordinal and epc_conversoes.h holds the codes.
using TFxCstIcms = int;
// Zero writes an empty field. As the type is a plain int, the compiler does not stop a wrong
// ordinal; the conversion raises from 122 on.
constexpr TFxCstIcms sticmsNenhum = 0;

enum TFxLocalExecServico { lesExecutPais, lesExecutExterior };
// With the empty value first, the ordinal is the table number: codIndTabI is 1 and writes "01",
// codIndiTabXII is 12 and writes "12".
enum TFxIndCodIncidencia {
    codIndiTabNaoTem,
    codIndTabI,
    codIndTabII,
    codIndTabIII,
    codIndTabIV,
    codIndTabV,
    codIndTabVI,
    codIndTabVII,
    codIndTabVIII,
    codIndTabIX,
    codIndTabX,
    codIndTabXI,
    codIndiTabXII
};
// Writes the letters "S" and "A", which TextoParaIndCTA reads back.
enum TFxIndCTA { indCTASintetica, indCTAnalitica };
enum TFxIndEscrituracao { IndEscriConsolidado, IndEscriIndividualizado };
enum TFxIndAJ { indAjReducao, indAjAcressimo };
// The last three members, ordinals 6 to 8, write an empty field, so a record that holds one shows
// no adjustment code in the file.
enum TFxCodAj {
    codAjAcaoJudicial,
    codAjProAdministrativo,
    codAjLegTributaria,
    codAjEspRTI,
    codAjOutrasSituacaoes,
    codAjEstorno,
    codAjCPRBAdocaoRegCaixa,
    codAjCPRBDiferValRecPer,
    codAjCPRBAdicValDifPerAnt
};
enum TFxNatCredDesc {
    ncdAliqBasica,
    ncdAliqDiferenciada,
    ncdAliqUnidProduto,
    ncdPresAgroindustria
};
// Three groups by first digit, of nine, eight and nine members: "101" starts at ordinal 0, "201"
// at 9 and "301" at 17. The groups differ inside, as "109" has no "209" beside it and "307" stands
// in the last group alone, so a code cannot be computed from the group and a position.
enum TFxCodCred {
    ccRTMIAliqBasica,
    ccRTMIAliqDiferenciada,
    ccRTMIAliqUnidProduto,
    ccRTMIEstAbertura,
    ccRTMIAquiEmbalagem,
    ccRTMIPreAgroindustria,
    ccRTMIImportacao,
    ccRTMIAtivImobiliaria,
    ccRTMIOutros,
    ccRNTMIAliqBasica,
    ccRNTMIAliqDiferenciada,
    ccRNTMIAliqUnidProduto,
    ccRNTMIEstAbertura,
    ccRNTMIAquiEmbalagem,
    ccRNTMIPreAgroindustria,
    ccRNTMIImportacao,
    ccRNTMIOutros,
    ccREAliqBasica,
    ccREAliqDiferenciada,
    ccREAliqUnidProduto,
    ccREEstAbertura,
    ccREAquiEmbalagem,
    ccREPreAgroindustria,
    ccREPreAgroindustriaPCR,
    ccREImportacao,
    ccREOutros
};
enum TFxIndTipCoop {
    itcProdAgropecuaria,
    itcConsumo,
    itcCredito,
    itcEletRural,
    itcTransCargas,
    itcMedicos,
    itcOutras
};
enum TFxIndCredOri { icoOperProprias, icoEvenFusaoCisao };
enum TFxIndRec {
    irPropServPrestados,
    irPropCobDebitos,
    irPropServPrePagAnterior,
    irPropServPrePagAtual,
    irPropServOutrosComunicacao,
    irCFaturamento,
    irServAFaturar,
    irNaoAcumulativa,
    irTerceiros,
    irOutras
};
enum TFxIndDescCred { idcTotal, idcParcial };
// The codes jump between groups: ccAcumAliqBasica is ordinal 6 and writes "51". The cc prefix is
// shared with TFxCodCred, so a new name must be free in both.
enum TFxCodCont {
    ccNaoAcumAliqBasica,
    ccNaoAcumAliqDiferenciada,
    ccNaoAcumAliqUnidProduto,
    ccNaoAcumAliqBasicaAtivImobiliaria,
    ccApuradaPorST,
    ccApuradaPorSTManaus,
    ccAcumAliqBasica,
    ccAcumAliqDiferenciada,
    ccAcumAliqUnidProduto,
    ccAcumAliqBasicaAtivImobiliaria,
    ccApuradaAtivImobiliaria,
    ccApuradaSCPNaoCumulativa,
    ccApuradaSCPCumulativa,
    ccPISPasepSalarios
};
enum TFxIndNatRetFonte {
    indRetOrgAutarquiasFundFederais,
    indRetEntAdmPublicaFederal,
    indRetPesJuridicasDireitoPri,
    indRecolhimentoSociedadeCoop,
    indRetFabricanteMaqVeiculos,
    indOutrasRetencoes
};
enum TFxIndOrigemDiversas {
    indCredPreMed,
    indCredAdmRegCumulativoBeb,
    indContribSTZFM,
    indSTNaoOCFatoGeradorPres,
    indOutrasDeducoes
};
enum TFxIndNatDeducao { indNaoAcumulativa, indAcumulativa };
// Has no table: the ordinal as plain decimal text is the code, so indRepReceitaNaoAuferida writes
// "2".
enum TFxIndTpOperacaoReceita {
    indRepCustosDespesasEncargos,
    indRepReceitaAuferida,
    indRepReceitaNaoAuferida
};
// Not to be confused with TFxIndRec, which writes one digit from "0" to "9"; this one writes "01"
// to "05" and then "99".
enum TFxInd_Rec {
    crCliente,
    crAdministradora,
    crTituloDeCredito,
    crDocumentoFiscal,
    crItemVendido,
    crOutros
};
// The codes come in pairs far from the ordinals: tcaICMSaRecolher is 2 and writes "21",
// tcaICMSDestacado is 3 and writes "25". A value beyond the list raises.
enum TFxTabCodAjBaseCalcContrib {
    tcaVendasCanceladas,
    tcaDevolucoesVendas,
    tcaICMSaRecolher,
    tcaICMSDestacado,
    tcaOutrVlrsDecJudicial,
    tcaOutrVlrsSemDecJudicial
};
enum TFxIndicadorApropAjuste { iaaRefPisCofins, iaaUnicaPISPasep, iaaRefUnicaCofins };

}  // namespace tools::sped::efdcontrib
