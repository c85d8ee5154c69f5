/*
 * Defines the enumerations and declares their conversions from one macro list per coded type, so
 * that members and codes stay side by side. A list takes a macro X and applies it to its pairs:
 * here X yields enumeration members, and the conversion source expands the same list into its
 * search arrays. List order therefore carries meaning: it sets the ordinals of generated
 * enumerations and, in the lookup family, the value returned for unknown text. A new code for a
 * hand-written enumeration has to be added both to the list and to the enumeration. Ordinals are
 * not codes, so convert through the functions rather than by casting.
 */
#pragma once

#include <QString>
#include <cstdint>

#include "dfe/codes/core/conversao.h"

// The NF-e's coded fields and their XML codes. Each enumeration is one byte and its ordinal is
// its position. Two families of conversion:
// - lookup list: one list of (code, value) pairs; value to code takes the last pair holding the
//   value (empty when none), code to value the first code equal to the text ignoring case
//   (ok true), else the first pair's value with ok false; never raises;
// - code table: one code per member, by ordinal; code to value matches exactly and raises
//   EFxException "Valor string inválido para <Type>: <text>" otherwise.
// The lists hold (member, code) in list order; the enumerations are declared from them except
// where a list repeats a member (TCRT) or pairs the empty code with the not-informed ordinal
// 255 (TDeterminacaoBaseIcmsST, TMotivoDesoneracaoICMS, TBandeiraCartao).

namespace dfe::nfe {

// ---- identification, references and issuer ----
#define NFE_LIST_TDestinoOperacao(X) X(doInterna, "1") X(doInterestadual, "2") X(doExterior, "3")
// There is no empty code, so an absent field reads as cfNao with ok false, whereas a real "0"
// gives the same value with ok true.
#define NFE_LIST_TConsumidorFinal(X) X(cfNao, "0") X(cfConsumidorFinal, "1")
// Ordinal and code agree up to 5 and then part: pcOutros has ordinal 6 but writes "9".
#define NFE_LIST_TPresencaComprador(X)                                                           \
    X(pcNao, "0")                                                                                \
    X(pcPresencial, "1") X(pcInternet, "2") X(pcTeleatendimento, "3") X(pcEntregaDomicilio, "4") \
        X(pcPresencialForaEstabelecimento, "5") X(pcOutros, "9")
// The empty code comes first and shifts the ordinals: iiOperacaoSemIntermediador is 1 and writes
// "0". Empty and unknown text both read as iiSemOperacao; ok is true for the empty one and false
// for the other.
#define NFE_LIST_TindIntermed(X) \
    X(iiSemOperacao, "") X(iiOperacaoSemIntermediador, "0") X(iiOperacaoComIntermediador, "1")
// Ordinals run one below the codes: fnDevolucao is 3 and writes "4". Unknown text falls back to
// fnNormal.
#define NFE_LIST_TFinalidadeNFe(X) \
    X(fnNormal, "1")               \
    X(fnComplementar, "2") X(fnAjuste, "3") X(fnDevolucao, "4") X(fnCredito, "5") X(fnDebito, "6")
// Reading ignores case but writing uses the spelling here, so "2d" comes back out as "2D".
#define NFE_LIST_TECFModRef(X) \
    X(ECFModRefVazio, "") X(ECFModRef2B, "2B") X(ECFModRef2C, "2C") X(ECFModRef2D, "2D")
// The order of the two crtRegimeNormal pairs matters. With "" first it is also the fallback for
// unknown text, and with "3" later it writes "3"; if they were swapped, it would write an empty
// code.
#define NFE_LIST_TCRT(X)                                                                \
    X(crtRegimeNormal, "")                                                              \
    X(crtSimplesNacional, "1") X(crtSimplesExcessoReceita, "2") X(crtRegimeNormal, "3") \
        X(crtMEI, "4")
// Belongs to the table family, so a pair's position is its ordinal. Here position and code also
// coincide: iocnNFeEntradaComEmissaoNota is 5 and writes "5". Inserting a pair in the middle
// renumbers those after it.
#define NFE_LIST_TcIndOpCN(X)                                                     \
    X(iocnNenhum, "")                                                             \
    X(iocnContraNotaFixacao, "1") X(iocnContraNotaSimples, "2")                   \
        X(iocnNFeEntradaComplementacao, "3") X(iocnNFeEntradaSemEmissaoNota, "4") \
            X(iocnNFeEntradaComEmissaoNota, "5")

// ---- products and item groups ----
#define NFE_LIST_TIndEscala(X) X(ieRelevante, "S") X(ieNaoRelevante, "N") X(ieNenhum, "")
// The first pair decides the fallback: unknown text gives itNaoSomaTotalNFe, although ordinal 0 of
// the enumeration is itSomaTotalNFe.
#define NFE_LIST_TIndicadorTotal(X) X(itNaoSomaTotalNFe, "0") X(itSomaTotalNFe, "1")
// Codes are two digits and matched exactly, so "1" raises where "01" gives caRevendaMercadorias.
// The jump from "04" to "90" does not show in the ordinals, which go from 4 to 5.
#define NFE_LIST_TcAtivSN(X)                                                \
    X(caNenhum, "")                                                         \
    X(caRevendaMercadorias, "01") X(caOperacoesSemIncidenciaICMS, "02")     \
        X(caVendaMercadorias, "03") X(caOperacoesIndustrializacaoZFM, "04") \
            X(caOperacoesNaoTributaveis, "90")
// The extra text "0" is handled in the reader and not here: a second ibmuNenhum pair would declare
// the member twice and fail to compile.
#define NFE_LIST_TindBemMovelUsado(X) \
    X(ibmuNenhum, "") X(ibmuAquisicao, "1") X(ibmuVenda, "2") X(ibmuRevenda, "3")
// Codes carry no leading zero: "2" is tvFluvial, but "02" matches nothing and gives tvMaritima
// with ok false. Ordinals are one below the codes, so tvEntradaSaidaFicta is 9 and writes "10".
#define NFE_LIST_TTipoViaTransp(X)                                                              \
    X(tvMaritima, "1")                                                                          \
    X(tvFluvial, "2") X(tvLacustre, "3") X(tvAerea, "4") X(tvPostal, "5") X(tvFerroviaria, "6") \
        X(tvRodoviaria, "7") X(tvConduto, "8") X(tvMeiosProprios, "9")                          \
            X(tvEntradaSaidaFicta, "10") X(tvCourier, "11") X(tvEmMaos, "12")                   \
                X(tvPorReboque, "13")
// Without an empty code, an absent field reads as tiContaPropria with ok false.
#define NFE_LIST_TTipoIntermedio(X) X(tiContaPropria, "1") X(tiContaOrdem, "2") X(tiEncomenda, "3")
// Code "0" stands last, so toOutros has ordinal 3. Moving it to the front would renumber the
// members and make it the fallback in place of toVendaConcessionaria.
#define NFE_LIST_TTipoOperacao(X) \
    X(toVendaConcessionaria, "1") X(toFaturamentoDireto, "2") X(toVendaDireta, "3") X(toOutros, "0")
#define NFE_LIST_TCondicaoVeiculo(X) X(cvAcabado, "1") X(cvInacabado, "2") X(cvSemiAcabado, "3")
#define NFE_LIST_TTipoArma(X) X(taUsoPermitido, "0") X(taUsoRestrito, "1")
// The prefix ii is shared with TindIntermed and TindISS; the enumerations are scoped, so the
// type's name has to be written with the member.
#define NFE_LIST_TindImport(X) X(iiNacional, "0") X(iiImportado, "1")
// Nine entries with ordinals 0 to 8. The codes jump after "05", so tipNumeracao is 6 and writes
// "90", and tipSemControle is 8 and writes "99".
#define NFE_LIST_TtpIdentProd(X)                                                                   \
    X(tipNenhum, "")                                                                               \
    X(tipRENAVAM, "01") X(tipTIE_PRPM, "02") X(tipRAB, "03") X(tipIMEI, "04") X(tipNumSerie, "05") \
        X(tipNumeracao, "90") X(tipOutra, "91") X(tipSemControle, "99")
// Ordinals equal the codes from 1 to 7, and tpgNenhum at 0 writes the empty code. Unknown text
// such as "8" raises instead of falling back.
#define NFE_LIST_TtpGuia(X)                                                                   \
    X(tpgNenhum, "")                                                                          \
    X(tpgGTA, "1") X(tpgTTA, "2") X(tpgDTA, "3") X(tpgATV, "4") X(tpgPTV, "5") X(tpgGTV, "6") \
        X(tpgGuiaFlorestal, "7")

// ---- taxes of the item ----
#define NFE_LIST_TDeterminacaoBaseIcms(X) \
    X(dbiMargemValorAgregado, "0")        \
    X(dbiPauta, "1") X(dbiPrecoTabelado, "2") X(dbiValorOperacao, "3") X(dbiNenhum, "")
// Feeds just the conversions; the enumeration is written out below because generating it would
// give dbisNenhum ordinal 7 instead of 255. TDeterminacaoBaseIcms is generated, so its dbiNenhum
// is 4.
#define NFE_LIST_TDeterminacaoBaseIcmsST(X)                                           \
    X(dbisPrecoTabelado, "0")                                                         \
    X(dbisListaNegativa, "1") X(dbisListaPositiva, "2") X(dbisListaNeutra, "3")       \
        X(dbisMargemValorAgregado, "4") X(dbisPauta, "5") X(dbisValordaOperacao, "6") \
            X(dbisNenhum, "")
// The gaps in the codes are not in the ordinals: mdiOlimpiadaRio2016 is 12 and writes "16", and
// mdiSolicitadoFisco is 13 and writes "90". An empty text reads as mdiNenhum with ok true, while
// unknown text gives mdiTaxi with ok false.
#define NFE_LIST_TMotivoDesoneracaoICMS(X)                                                  \
    X(mdiTaxi, "1")                                                                         \
    X(mdiDeficienteFisico, "2") X(mdiProdutorAgropecuario, "3") X(mdiFrotistaLocadora, "4") \
        X(mdiDiplomaticoConsular, "5") X(mdiAmazoniaLivreComercio, "6") X(mdiSuframa, "7")  \
            X(mdiVendaOrgaosPublicos, "8") X(mdiOutros, "9") X(mdiDeficienteCondutor, "10") \
                X(mdiDeficienteNaoCondutor, "11") X(mdiOrgaoFomento, "12")                  \
                    X(mdiOlimpiadaRio2016, "16") X(mdiSolicitadoFisco, "90") X(mdiNenhum, "")
// No pair stands for an absent field: empty text gives motTranspColetivo with ok false, so test ok
// before using the value.
#define NFE_LIST_TmotRedAdRem(X) X(motTranspColetivo, "1") X(motOutros, "9")
// The order is not numeric: ipi99 has ordinal 3 and ipi01 has 4. Comparing members with <
// therefore does not follow the codes, and sorting the list would change the ordinals of existing
// members.
#define NFE_LIST_TCstIpi(X)                                                                       \
    X(ipi00, "00")                                                                                \
    X(ipi49, "49") X(ipi50, "50") X(ipi99, "99") X(ipi01, "01") X(ipi02, "02") X(ipi03, "03")     \
        X(ipi04, "04") X(ipi05, "05") X(ipi51, "51") X(ipi52, "52") X(ipi53, "53") X(ipi54, "54") \
            X(ipi55, "55")
// Not informed and "0" are separate values: ispNenhum writes an empty code, ispPISSTNaoCompoe
// writes "0". Unknown text also gives ispNenhum, with ok false.
#define NFE_LIST_TIndSomaPISST(X) X(ispNenhum, "") X(ispPISSTNaoCompoe, "0") X(ispPISSTCompoe, "1")
#define NFE_LIST_TIndSomaCOFINSST(X) \
    X(iscNenhum, "") X(iscCOFINSSTNaoCompoe, "0") X(iscCOFINSSTCompoe, "1")
// The letters are read in either case, so "r" gives ISSQNcSitTribRETIDA, which writes "R".
#define NFE_LIST_TISSQNcSitTrib(X)                                                          \
    X(ISSQNcSitTribVazio, "")                                                               \
    X(ISSQNcSitTribNORMAL, "N") X(ISSQNcSitTribRETIDA, "R") X(ISSQNcSitTribSUBSTITUTA, "S") \
        X(ISSQNcSitTribISENTA, "I")
// Ordinals are one below the codes: iiExigSuspProcessoAdm is 6 and writes "7". Empty or unknown
// text gives iiExigivel with ok false.
#define NFE_LIST_TindISS(X)                                                            \
    X(iiExigivel, "1")                                                                 \
    X(iiNaoIncidencia, "2") X(iiIsencao, "3") X(iiExportacao, "4") X(iiImunidade, "5") \
        X(iiExigSuspDecisaoJudicial, "6") X(iiExigSuspProcessoAdm, "7")

// ---- transport and payment ----
#define NFE_LIST_TModalidadeFrete(X)                                                \
    X(mfContaEmitente, "0")                                                         \
    X(mfContaDestinatario, "1") X(mfContaTerceiros, "2") X(mfProprioRemetente, "3") \
        X(mfProprioDestinatario, "4") X(mfSemFrete, "9")
// In this table the empty code comes last, unlike the other tables. A zero-initialised value is
// thus ipVista and writes "0"; ipNenhum, at ordinal 3, has to be set explicitly.
#define NFE_LIST_TIndicadorPagamento(X) \
    X(ipVista, "0") X(ipPrazo, "1") X(ipOutras, "2") X(ipNenhum, "")
// Ordinals follow the list and not the codes: fpOutro is 17 and writes "99", and
// fpPagamentoInstantaneoEstatico is 18 and writes "20". Appending at the end keeps existing
// ordinals. Unknown text such as "06" gives fpDinheiro with ok false, so a caller that ignores ok
// would take it for cash.
#define NFE_LIST_TTipoPagamento(X)                                                                \
    X(fpDinheiro, "01")                                                                           \
    X(fpCheque, "02") X(fpCartaoCredito, "03") X(fpCartaoDebito, "04") X(fpCreditoLoja, "05")     \
        X(fpValeAlimentacao, "10") X(fpValeRefeicao, "11") X(fpValePresente, "12") X(             \
            fpValeCombustivel, "13") X(fpDuplicataMercantil, "14") X(fpBoletoBancario, "15")      \
            X(fpDepositoBancario, "16") X(fpPagamentoInstantaneo, "17") X(fpTransfBancario, "18") \
                X(fpProgramaFidelidade, "19") X(fpSemPagamento, "90") X(fpRegimeEspecial, "98")   \
                    X(fpOutro, "99") X(fpPagamentoInstantaneoEstatico, "20")                      \
                        X(fpCreditoEmLojaPorDevolucao, "21") X(fpFalhaHardware, "22")             \
                            X(fpPagamentoPosterior, "91") X(fpPagInstantaneoPIXAutomatico, "23")  \
                                X(fpTEFBookTransfer, "24")
// Ordinals are one below the codes up to bcTicket, which is 26 and writes "27"; bcOutros follows
// at 27 and writes "99". An empty text reads as bcNenhum, and unknown text as bcVisa with ok
// false.
#define NFE_LIST_TBandeiraCartao(X)                                                               \
    X(bcVisa, "01")                                                                               \
    X(bcMasterCard, "02") X(bcAmericanExpress, "03") X(bcSorocred, "04") X(bcDinersClub, "05")    \
        X(bcElo, "06") X(bcHipercard, "07") X(bcAura, "08") X(bcCabal, "09") X(bcAlelo, "10")     \
            X(bcBanesCard, "11") X(bcCalCard, "12") X(bcCredz, "13") X(bcDiscover, "14")          \
                X(bcGoodCard, "15") X(bcGreenCard, "16") X(bcHiper, "17") X(bcJcB, "18")          \
                    X(bcMais, "19") X(bcMaxVan, "20") X(bcPolicard, "21") X(bcRedeCompras, "22")  \
                        X(bcSodexo, "23") X(bcValeCard, "24") X(bcVerocheque, "25") X(bcVR, "26") \
                            X(bcTicket, "27") X(bcOutros, "99") X(bcNenhum, "")

// ---- referenced process ----
#define NFE_LIST_TIndicadorProcesso(X)                                                     \
    X(ipSEFAZ, "0")                                                                        \
    X(ipJusticaFederal, "1") X(ipJusticaEstadual, "2") X(ipSecexRFB, "3") X(ipCONFAZ, "4") \
        X(ipOutros, "9")
// The leading zero counts even in this tolerant family: "08" is taTermoAcordo, but "8" gives
// taNenhum with ok false.
#define NFE_LIST_TtpAto(X)                                                            \
    X(taNenhum, "")                                                                   \
    X(taTermoAcordo, "08") X(taRegimeEspecial, "10") X(taAutorizacaoEspecifica, "12") \
        X(taAjusteSNIEF, "14") X(taConvenioICMS, "15")

// ---- events and CSC administration ----
#define NFE_LIST_TTipoAutor(X)                                                                     \
    X(taEmpresaEmitente, "1")                                                                      \
    X(taEmpresaDestinataria, "2") X(taEmpresa, "3") X(taFisco, "5") X(taRFB, "6") X(taOutros, "9") \
        X(taEmpresaSucessora, "8")
// Empty and unknown text part here: "" gives taNaoInformar with ok true, while "2" gives the first
// pair, taNaoPermite, with ok false.
#define NFE_LIST_TAutorizacao(X) X(taNaoPermite, "0") X(taPermite, "1") X(taNaoInformar, "")
#define NFE_LIST_TtpMotivo(X) \
    X(tmNaoEncontrado, "1") X(tmRecusa, "2") X(tmInexistente, "3") X(tmOutro, "4")
// Codes are the ordinal plus one, so ioRevogaCSC is 2 and writes "3".
#define NFE_LIST_TIndOperacao(X) X(ioConsultaCSC, "1") X(ioNovoCSC, "2") X(ioRevogaCSC, "3")

// Ordinals are implicit, counted from 0 in list order. A list that repeats a member would not
// compile here, which is why TCRT cannot use it.
#define NFE_DECLARE_ENUM(Type) enum class Type : std::uint8_t { NFE_LIST_##Type(DFE_ENUM_MEMBER) };

// These types hold ordinals with no gaps, so a zero-initialised field equals the first pair of its
// list.
NFE_DECLARE_ENUM(TDestinoOperacao)
NFE_DECLARE_ENUM(TConsumidorFinal)
NFE_DECLARE_ENUM(TPresencaComprador)
NFE_DECLARE_ENUM(TindIntermed)
NFE_DECLARE_ENUM(TFinalidadeNFe)
NFE_DECLARE_ENUM(TECFModRef)
// The empty code reads as crtRegimeNormal; crtRegimeNormal writes "3".
enum class TCRT : std::uint8_t {
    // Ordinal 0, hence the value of a zero-initialised field, while a failed read gives
    // crtRegimeNormal.
    crtSimplesNacional,
    crtSimplesExcessoReceita,
    // Declared once although the list names it twice; its ordinal is 2 and its code "3".
    crtRegimeNormal,
    crtMEI
};
NFE_DECLARE_ENUM(TcIndOpCN)
NFE_DECLARE_ENUM(TIndEscala)
// Declared with the summing value first; the list starts with the other one.
enum class TIndicadorTotal : std::uint8_t { itSomaTotalNFe, itNaoSomaTotalNFe };
NFE_DECLARE_ENUM(TcAtivSN)
NFE_DECLARE_ENUM(TindBemMovelUsado)
NFE_DECLARE_ENUM(TTipoViaTransp)
NFE_DECLARE_ENUM(TTipoIntermedio)
NFE_DECLARE_ENUM(TTipoOperacao)
NFE_DECLARE_ENUM(TCondicaoVeiculo)
NFE_DECLARE_ENUM(TTipoArma)
NFE_DECLARE_ENUM(TindImport)
NFE_DECLARE_ENUM(TtpIdentProd)
NFE_DECLARE_ENUM(TtpGuia)
NFE_DECLARE_ENUM(TDeterminacaoBaseIcms)
// The last member of the three types below is the not-informed ordinal 255 (the tag is absent).
enum class TDeterminacaoBaseIcmsST : std::uint8_t {
    // Ordinal 0 is a real code here, so a zero-initialised field would write "0" and not count as
    // absent.
    dbisPrecoTabelado,
    dbisListaNegativa,
    dbisListaPositiva,
    dbisListaNeutra,
    dbisMargemValorAgregado,
    dbisPauta,
    dbisValordaOperacao,
    // The largest value of the byte. It leaves the ordinals from 7 up free, so a member added
    // before it does not change the not-informed value.
    dbisNenhum = 255
};
enum class TMotivoDesoneracaoICMS : std::uint8_t {
    mdiTaxi,
    mdiDeficienteFisico,
    mdiProdutorAgropecuario,
    mdiFrotistaLocadora,
    mdiDiplomaticoConsular,
    mdiAmazoniaLivreComercio,
    mdiSuframa,
    mdiVendaOrgaosPublicos,
    mdiOutros,
    mdiDeficienteCondutor,
    mdiDeficienteNaoCondutor,
    mdiOrgaoFomento,
    // Ordinals stay consecutive across the code gap: this is 12, right after mdiOrgaoFomento at
    // 11.
    mdiOlimpiadaRio2016,
    mdiSolicitadoFisco,
    // Has its own pair in the list with the empty code; an unlisted ordinal such as 14 would also
    // write an empty text.
    mdiNenhum = 255
};
NFE_DECLARE_ENUM(TmotRedAdRem)
NFE_DECLARE_ENUM(TCstIpi)
NFE_DECLARE_ENUM(TIndSomaPISST)
NFE_DECLARE_ENUM(TIndSomaCOFINSST)
NFE_DECLARE_ENUM(TISSQNcSitTrib)
NFE_DECLARE_ENUM(TindISS)
NFE_DECLARE_ENUM(TModalidadeFrete)
NFE_DECLARE_ENUM(TIndicadorPagamento)
NFE_DECLARE_ENUM(TTipoPagamento)
enum class TBandeiraCartao : std::uint8_t {
    bcVisa,
    bcMasterCard,
    bcAmericanExpress,
    bcSorocred,
    bcDinersClub,
    bcElo,
    bcHipercard,
    bcAura,
    bcCabal,
    bcAlelo,
    bcBanesCard,
    bcCalCard,
    bcCredz,
    bcDiscover,
    bcGoodCard,
    bcGreenCard,
    bcHiper,
    bcJcB,
    bcMais,
    bcMaxVan,
    bcPolicard,
    bcRedeCompras,
    bcSodexo,
    bcValeCard,
    bcVerocheque,
    bcVR,
    bcTicket,
    // A card code added in front of this member would move its ordinal from 27; added after it,
    // the existing ordinals stay.
    bcOutros,
    // Must be assigned explicitly, since a zero-initialised field is bcVisa and would write "01".
    bcNenhum = 255
};
NFE_DECLARE_ENUM(TIndicadorProcesso)
NFE_DECLARE_ENUM(TtpAto)
NFE_DECLARE_ENUM(TTipoAutor)
NFE_DECLARE_ENUM(TAutorizacao)
NFE_DECLARE_ENUM(TtpMotivo)
NFE_DECLARE_ENUM(TIndOperacao)

// Enumerations of the library without a code conversion.
enum class TindISSRet : std::uint8_t { iirSim, iirNao };
// Ordinal 0 is fgtNunca, so a zero-initialised setting forces nothing.
enum class TForcarGeracaoTag : std::uint8_t {
    fgtNunca,
    fgtSomenteProducao,
    fgtSomenteHomologacao,
    fgtSempre
};
// Ordinals run from 0 for stIdle to 17 for stObterDFe. With no text form here, a stored value
// depends on this order, so new members fit best at the end.
enum class TStatusFxNFe : std::uint8_t {
    stIdle,
    stNFeStatusServico,
    stNFeRecepcao,
    stNFeRetRecepcao,
    stNFeConsulta,
    stNFeCancelamento,
    stNFeInutilizacao,
    stNFeRecibo,
    stNFeCadastro,
    stNFeEmail,
    stNFeCCe,
    stNFeEvento,
    stConsNFeDest,
    stDownloadNFe,
    stAdmCSCNFCe,
    stDistDFeInt,
    stEnvioWebService,
    stObterDFe
};
enum class TPercentualTributos : std::uint8_t { ptValorProdutos, ptValorNF, ptPersonalizado };
// Zero is idaiSempre here, whereas in TInformacoesDePagamento zero is eipNunca; the two cannot
// share a default taken from a cleared byte.
enum class TImprimeDescAcrescItem : std::uint8_t { idaiSempre, idaiNunca, idaiComValor };
enum class TImprimirUnidQtdeValor : std::uint8_t {
    iuComercial,
    iuTributavel,
    iuComercialETributavel
};
enum class TInformacoesDePagamento : std::uint8_t { eipNunca, eipAdicionais, eipQuadro };

// Lookup-list family.
#define NFE_DECLARE_LOOKUP(Type, ToStr, StrTo) \
    QString ToStr(Type value);                 \
    Type StrTo(bool& ok, const QString& s);

// The reader overwrites ok on success and failure alike, so it needs no initial value, but a
// shared flag keeps just the last result; test it after each call. An added declaration needs its
// matching definition macro in the source, or uses of it fail to link.
NFE_DECLARE_LOOKUP(TDestinoOperacao, DestinoOperacaoToStr, StrToDestinoOperacao)
NFE_DECLARE_LOOKUP(TConsumidorFinal, ConsumidorFinalToStr, StrToConsumidorFinal)
NFE_DECLARE_LOOKUP(TPresencaComprador, PresencaCompradorToStr, StrToPresencaComprador)
NFE_DECLARE_LOOKUP(TindIntermed, indIntermedToStr, StrToindIntermed)
NFE_DECLARE_LOOKUP(TFinalidadeNFe, FinalidadeNFeToStr, StrToFinalidadeNFe)
NFE_DECLARE_LOOKUP(TECFModRef, ECFModRefToStr, StrToECFModRef)
NFE_DECLARE_LOOKUP(TCRT, CRTToStr, StrToCRT)
NFE_DECLARE_LOOKUP(TIndEscala, IndEscalaToStr, StrToIndEscala)
NFE_DECLARE_LOOKUP(TIndicadorTotal, IndicadorTotalToStr, StrToIndicadorTotal)
NFE_DECLARE_LOOKUP(TTipoViaTransp, TipoViaTranspToStr, StrToTipoViaTransp)
NFE_DECLARE_LOOKUP(TTipoIntermedio, TipoIntermedioToStr, StrToTipoIntermedio)
NFE_DECLARE_LOOKUP(TTipoOperacao, TipoOperacaoToStr, StrToTipoOperacao)
NFE_DECLARE_LOOKUP(TCondicaoVeiculo, CondicaoVeiculoToStr, StrToCondicaoVeiculo)
NFE_DECLARE_LOOKUP(TTipoArma, TipoArmaToStr, StrToTipoArma)
NFE_DECLARE_LOOKUP(TindImport, indImportToStr, StrToindImport)
NFE_DECLARE_LOOKUP(TDeterminacaoBaseIcms, DeterminacaoBaseIcmsToStr, StrToDeterminacaoBaseIcms)
NFE_DECLARE_LOOKUP(TDeterminacaoBaseIcmsST, DeterminacaoBaseIcmsSTToStr,
                   StrToDeterminacaoBaseIcmsST)
NFE_DECLARE_LOOKUP(TMotivoDesoneracaoICMS, MotivoDesoneracaoICMSToStr, StrToMotivoDesoneracaoICMS)
NFE_DECLARE_LOOKUP(TmotRedAdRem, motRedAdRemToStr, StrTomotRedAdRem)
NFE_DECLARE_LOOKUP(TCstIpi, CstIpiToStr, StrToCstIpi)
NFE_DECLARE_LOOKUP(TIndSomaPISST, IndSomaPISSTToStr, StrToIndSomaPISST)
NFE_DECLARE_LOOKUP(TIndSomaCOFINSST, IndSomaCOFINSSTToStr, StrToIndSomaCOFINSST)
NFE_DECLARE_LOOKUP(TISSQNcSitTrib, ISSQNcSitTribToStr, StrToISSQNcSitTrib)
NFE_DECLARE_LOOKUP(TindISS, indISSToStr, StrToindISS)
NFE_DECLARE_LOOKUP(TModalidadeFrete, ModalidadeFreteToStr, StrToModalidadeFrete)
NFE_DECLARE_LOOKUP(TTipoPagamento, TipoPagamentoToStr, StrToTipoPagamento)
NFE_DECLARE_LOOKUP(TBandeiraCartao, BandeiraCartaoToStr, StrToBandeiraCartao)
NFE_DECLARE_LOOKUP(TIndicadorProcesso, IndicadorProcessoToStr, StrToIndicadorProcesso)
NFE_DECLARE_LOOKUP(TtpAto, tpAtoToStr, StrTotpAto)
NFE_DECLARE_LOOKUP(TTipoAutor, TipoAutorToStr, StrToTipoAutor)
NFE_DECLARE_LOOKUP(TAutorizacao, AutorizacaoToStr, StrToAutorizacao)
NFE_DECLARE_LOOKUP(TtpMotivo, tpMotivoToStr, StrTotpMotivo)
NFE_DECLARE_LOOKUP(TIndOperacao, IndOperacaoToStr, StrToIndOperacao)

// Code-table family.
#define NFE_DECLARE_TABLE(Type, ToStr, StrTo) \
    QString ToStr(Type value);                \
    Type StrTo(const QString& s);

NFE_DECLARE_TABLE(TIndicadorPagamento, IndicadorPagamentoToStr, StrToIndicadorPagamento)
NFE_DECLARE_TABLE(TtpGuia, tpGuiaToStr, StrTotpGuia)
NFE_DECLARE_TABLE(TcAtivSN, cAtivSNToStr, StrTocAtivSN)
NFE_DECLARE_TABLE(TcIndOpCN, cIndOpCNToStr, StrTocIndOpCN)
// "0" also reads as ibmuNenhum.
NFE_DECLARE_TABLE(TindBemMovelUsado, indBemMovelUsadoToStr, StrToindBemMovelUsado)
NFE_DECLARE_TABLE(TtpIdentProd, tpIdentProdToStr, StrTotpIdentProd)

}  // namespace dfe::nfe
