/*
 * Holds the fixed-value types that the block records use for their indicator fields, plus the base
 * of the opening records. The enums are unscoped, so their members are names of the whole
 * namespace: a new member needs a prefix or ending that no other enum here has used. Position is
 * meaning: inserting, removing or reordering a member renumbers the ones after it and changes what
 * is written for them. Record structs such as TRegistroItemConta hold these types as fields, and
 * DocumentoSemValor in the document layouts decides by TFxCodSit whether zero values are left
 * empty.
 */
#pragma once

// The enumerations of the EFD ICMS/IPI records. Members are numbered from 0 in the order
// given; an indicator written as its ordinal is written with the member's number.
namespace tools::sped::efd {

enum TFxIndMov { imComDados, imSemDados };
// pfNenhum is the last member, number 4, so a zeroed field means pfPerfilA and the absent case has
// to be set by name.
enum TFxIndPerfil { pfPerfilA, pfPerfilB, pfPerfilC, pfPerfilD, pfNenhum };
enum TFxIndAtiv { atIndustrial, atOutros };
// The ordinal is the number in the name less 100: vlVersao100 is 0 and vlVersao119 is 19. Append
// newer versions at the end, so that this relation and any comparison by order keep holding.
enum TFxVersaoLeiauteSPEDFiscal {
    vlVersao100,
    vlVersao101,
    vlVersao102,
    vlVersao103,
    vlVersao104,
    vlVersao105,
    vlVersao106,
    vlVersao107,
    vlVersao108,
    vlVersao109,
    vlVersao110,
    vlVersao111,
    vlVersao112,
    vlVersao113,
    vlVersao114,
    vlVersao115,
    vlVersao116,
    vlVersao117,
    vlVersao118,
    vlVersao119
};
enum TFxCodFin { raOriginal, raSubstituto };
// tiOutras has ordinal 11, directly after tiOutrosInsumos. LayoutItem takes the TIPO_ITEM column
// from its caller rather than writing this number itself.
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
enum TFxIndOper { tpEntradaAquisicao, tpSaidaPrestacao };
enum TFxIndEmit { edEmissaoPropria, edTerceiros };
// The tp prefix is shared with TFxIndOper and TFxTipoProduto, so a name added to one of the three
// must be free in the other two. tpNenhum is 4, not 0.
enum TFxIndPgto { tpVista, tpPrazo, tpOutros, tpSemPagamento, tpNenhum };
enum TFxIndFrt {
    tfPorContaEmitente,
    tfPorContaDestinatario,
    tfPorContaTerceiros,
    tfProprioPorContaRemetente,
    tfProprioPorContaDestinatario,
    tfSemCobrancaFrete,
    tfNenhum
};
enum TFxTipoFreteRedespacho {
    frSemRedespacho,
    frPorContaEmitente,
    frPorContaDestinatario,
    frOutros,
    frNenhum
};
// The absent case opNenhum is number 5; a field left at zero would say opSefaz, so records without
// a process set opNenhum explicitly.
enum TFxOrigemProcesso {
    opSefaz,
    opJusticaFederal,
    opJusticaEstadual,
    opSecexRFB,
    opOutros,
    opNenhum
};
enum TFxIndTipoOperacaoST { toCombustiveisLubrificantes, toLeasingVeiculos, toRecusadeRecebimento };
enum TFxDoctoArrecada { daEstadualArrecadacao, daGNRE };
enum TFxTipoTransporte {
    ttRodoviario,
    ttFerroviario,
    ttRodoFerroviario,
    ttAquaviario,
    ttDutoviario,
    ttAereo,
    ttOutros
};
enum TFxDoctoImporta { diImportacao, diSimplificadaImport, diUnicaImport };
enum TFxTipoTitulo { tcDuplicata, tcCheque, tcPromissoria, tcRecibo, tcOutros };
enum TFxIndMovFisica { mfSim, mfNao };
enum TFxApuracaoIPI { iaMensal, iaDecendial, iaNenhum };
enum TFxTipoBaseMedicamento {
    bmCalcTabeladoSugerido,
    bmCalMargemAgregado,
    bmCalListNegativa,
    bmCalListaPositiva,
    bmCalListNeutra
};
enum TFxTipoProduto { tpSimilar, tpGenerico, tpMarca };
enum TFxTipoArmaFogo { tafPermitido, tafRestrito };
enum TFxIndVeicOper {
    tovVendaPConcess,
    tovFaturaDireta,
    tovVendaDireta,
    tovVendaDConcess,
    tovVendaOutros
};
enum TFxIndRec { trPropria, trTerceiro };
enum TFxTipoVeiculo { tvEmbarcacao, tvEmpuradorRebocador };
enum TFxTipoNavegacao { tnInterior, tnCabotagem };
// DocumentoSemValor names sdCancelado, sdCanceladoExtemp, sdDoctoDenegado and
// sdDoctoNumInutilizada (2 to 5) one by one. A new status whose zero values should be written
// empty must be added there as well.
enum TFxCodSit {
    sdRegular,
    sdExtempRegular,
    sdCancelado,
    sdCanceladoExtemp,
    sdDoctoDenegado,
    sdDoctoNumInutilizada,
    sdFiscalCompl,
    sdExtempCompl,
    sdRegimeEspecNEsp
};
// tipOutra here and tipOutros in TFxIndicadorProcesso differ by one letter and are both 3, so a
// mix-up does not show once either is turned into a number.
enum TFxTipoTarifa { tipExp, tipEnc, tipCI, tipOutra };
enum TFxNaturezaFrete { nfNegociavel, nfNaoNegociavel };
enum TFxIndReceita {
    recServicoPrestado,
    recCobrancaDebitos,
    recVendaMerc,
    recServicoPrePago,
    recOutrasProprias,
    recTerceiroCoFaturamento,
    recTerceiroOutras
};
enum TFxServicoPrestado {
    spTelefonia,
    spComunicacaoDados,
    spTVAssinatura,
    spAcessoInternet,
    spMultimidia,
    spOutros
};
enum TFxMovimentoST { mstSemOperacaoST, mstComOperacaoST };
enum TFxTipoAjuste { ajDebito, ajCredito };
enum TFxOrigemDocto {
    odPorcessoJudicial,
    odProcessoAdminist,
    odPerDcomp,
    odDocumentoFiscal,
    odOutros
};
enum TFxIndProp { piInformante, piInformanteNoTerceiro, piTerceiroNoInformante };
enum TFxTipoDocto {
    docDeclaracaoExportacao,
    docDeclaracaoSimplesExportacao,
    docDeclaracaoUnicaExportacao
};
enum TFxExportacao { exDireta, exIndireta };
enum TFxIndTipoLeiaute { itlSimplificado, itlCompleto, itlRestritoSaldoEstoque };
enum TFxIndEstoque {
    estPropInformantePoder,
    estPropInformanteTerceiros,
    estPropTerceirosInformante
};
enum TFxConhecEmbarque {
    ceAWB,
    ceMAWB,
    ceHAWB,
    ceCOMAT,
    ceRExpressas,
    ceEtiqREspressas,
    ceHrExpressas,
    ceAV7,
    ceBL,
    ceMBL,
    ceHBL,
    ceCTR,
    ceDSIC,
    ceComatBL,
    ceRWB,
    ceHRWB,
    ceTifDta,
    ceCP2,
    ceNaoIATA,
    ceMNaoIATA,
    ceHNaoIATA,
    ceCOutros
};
enum TFxMedicao { medAnalogico, medDigital };
enum TFxMovimentoBens { mbcSI, mbcIM, mbcIA, mbcCI, mbcMC, mbcBA, mbcAT, mbcPE, mbcOT };
// gtNenhum comes first, so it is 0 and gtA1 is 1, up to gtB4b at 14. TValoresConta starts with
// gtNenhum.
enum TFxGrupoTensao {
    gtNenhum,
    gtA1,
    gtA2,
    gtA3,
    gtA3a,
    gtA4,
    gtAS,
    gtB107,
    gtB108,
    gtB209,
    gtB2Rural,
    gtB2Irrigacao,
    gtB3,
    gtB4a,
    gtB4b
};
// There is no member for an absent class: a zeroed field reads as ccComercial.
enum TFxClasseConsumo {
    ccComercial,
    ccConsumoProprio,
    ccIluminacaoPublica,
    ccIndustrial,
    ccPoderPublico,
    ccResidencial,
    ccRural,
    ccServicoPublico
};
// With tlNenhum at 0, the numbers of the others equal their count of phases, 1 to 3.
enum TFxTpLigacao { tlNenhum, tlMonofasico, tlBifasico, tlTrifasico };
enum TFxDispositivo {
    cdaFormSeguranca,
    cdaFSDA,
    cdaNFe,
    cdaFormContinuo,
    cdaBlocos,
    cdaJogosSoltos
};
enum TFxTpAssinante {
    assNenhum,
    assComercialIndustrial,
    assPodrPublico,
    assResidencial,
    assPublico,
    assSemiPublico,
    assOutros
};
enum TFxMotInv {
    miFinalPeriodo,
    miMudancaTributacao,
    miBaixaCadastral,
    miRegimePagamento,
    miDeterminacaoFiscos,
    miControleMercadoriaSujeitaST
};
enum TFxMovimentoDIFAL { mDifalSemOperacaoICMS, mDifalComOperacaoICMS };
enum TFxIndicadorDeducao {
    tidCompensacaoISS,
    tidBeneficioFiscal,
    tidDecisaoAdministrativa,
    tidOutros
};
enum TFxIndicadorProcesso { tipSefin, tipJusticaFederal, tipJusticaEstadual, tipOutros };
enum TFxIndicadorObrigacao { tioISSProprio, tioISSSubstituto, tioISSUniprofissionais };
enum TFxFinalidadeEmissaoDocumentoEletronico {
    fedcNaoDefinida,
    fedcNormal,
    fedcSubstituicao,
    fedcNormalComAjuste
};
enum TFxIndicadorDestinatarioAcessante {
    iedaContribuinteICMS,
    iedaContribuinteIsentoInscricaoCadastroICMS,
    iedaNaoContribuinte
};
// Same numbering as TFxFinalidadeEmissaoDocumentoEletronico, with the undefined case at 0 and the
// normal one at 1, but a separate type: C++ does not convert one into the other implicitly.
enum TFxFinEmissaoFaturaEletronica { ffcNaoDefinida, ffcNormal, ffcSubstituicao, ffcAjuste };
enum TFxTipoFaturamentoDocumentoEletronico {
    tfdeFaturamentoNormal,
    tfdeFaturamentoCentralizado,
    tfdeCofaturamento
};
enum TFxIndicadorFormaPagto { fpgPrePago, fpgPosPago };

// COD_MOT_RES of C176: 0 (none), 1 to 6 and 9; kept as its number.
using TFxCodMotivoRessarcimento = int;

// The base of every opening record (X001): whether the block has data. A fresh object holds
// imComDados; most opening records set imSemDados in their constructors.
class TOpenBlocos {
public:
    // Virtual, so that deleting an opening record through a TOpenBlocos pointer also destroys the
    // members of the derived record.
    virtual ~TOpenBlocos() = default;
    TFxIndMov IND_MOV = imComDados;
};

}  // namespace tools::sped::efd
