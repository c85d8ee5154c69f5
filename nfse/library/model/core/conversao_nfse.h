/*
 * Turns the short code texts of NFS-e documents into typed values and back, using one macro list
 * per enumeration as the single source. A list is expanded first with NFSE_MEMBRO to make the enum
 * members, and the conversion functions and MemberCount are then declared per type through the
 * NFSE_DECLARE_ macros. The order of rows fixes the ordinals, the first row is what a failed
 * lookup returns, and a row with an empty code accepts empty text. Inserting, moving or removing a
 * row therefore changes numbers and fallbacks as well as texts. Callers of the lookup functions
 * have to test ok, while callers of the exact ones have to expect an exception.
 */
#pragma once

#include <QString>
#include <cstdint>

#include "nfse/library/model/core/enumerados_nfse.h"

// The coded enumerations of the NFS-e library and their code texts in the XML, JSON and INI
// forms. Each enumeration is one byte, declared from one list of (member, code) in member order,
// so that the conversions and the member count share the rows. Two styles:
// - lookup: value to code gives the code paired with the value (empty when it has none); code to
//   value gives the first code equal to the text ignoring case (ok true), else the first member
//   with ok false; nothing is trimmed unless a function says so; never raises;
// - exact: value to code by ordinal; code to value takes the first code equal to the text (case
//   and spaces count) and raises dfe::EFxException "Valor string inválido para <Type>: <text>"
//   otherwise; an empty text matches a member whose code is empty.
// Names also used by the fiscal core (TCSTPis, TOperacao, TipoEmissaoToStr...) are this
// namespace's own, with other members and codes.

namespace nfse::library {

// ---- lookup style ----
#define NFSE_LIST_TStatusNFSe(X) X(snNormal, "1") X(snCancelado, "2") X(snSubstituido, "3")
// Case is ignored, so "n" and "N" both give teNormalNFSe with ok true. "X" also gives
// teNormalNFSe, but with ok false, so the returned value alone does not prove that the text was
// read.
#define NFSE_LIST_TTipoEmissao(X) X(teNormalNFSe, "N") X(teContigenciaNFSe, "C")
// The codes start at 1 and the ordinals at 0, so EgOutros is ordinal 1 but code "2". Go through
// the conversion functions and do not cast the number.
#define NFSE_LIST_TEmpreitadaGlobal(X) X(EgConstrucaoCivil, "1") X(EgOutros, "2")
// The fallback ntPNNenhuma also has a code of its own: "0" gives it with ok true, an unknown text
// gives it with ok false. The codes are compared as text, so "9.1.01" without the leading zeros
// does not match "009.1.01".
#define NFSE_LIST_TVersaoNTPadraoNacional(X) \
    X(ntPNNenhuma, "0") X(ntPN009v101, "009.1.01") X(ntPN009v102, "009.1.02")
// The code is matched as text and not as a number: "2.01" gives ve201, while "2.1" matches no row
// and gives ve100 with ok false. The ordinals are plain positions, so ve200 is 4 and ve302 is 9. A
// new version placed in the middle shifts the ordinals of those after it.
#define NFSE_LIST_TVersaoNFSe(X)                                                         \
    X(ve100, "1.00")                                                                     \
    X(ve101, "1.01")                                                                     \
    X(ve102, "1.02")                                                                     \
    X(ve103, "1.03") X(ve200, "2.00") X(ve201, "2.01") X(ve202, "2.02") X(ve203, "2.03") \
        X(ve204, "2.04") X(ve302, "3.02")
// No row has an empty code, so an empty text gives tfPrestador with ok false, the same value that
// "0" gives with ok true.
#define NFSE_LIST_TnfseFrete(X) X(tfPrestador, "0") X(tfTomador, "1")
// Ordinals and codes agree here (tcRodape is 2 and "2"), which holds only while the rows stay in
// this order.
#define NFSE_LIST_TnfseCanhoto(X) X(tcNenhum, "0") X(tcCabecalho, "1") X(tcRodape, "2")
// regNenhum has the empty code, so an absent value reads as regNenhum with ok true. An unlisted
// code such as "05" also gives regNenhum, with ok false, and only ok tells the two apart. The two
// digits are part of the code: "2" does not match "02".
#define NFSE_LIST_TRegRec(X)                                                              \
    X(regNenhum, "")                                                                      \
    X(regMovimento, "00")                                                                 \
    X(regCancelado, "02")                                                                 \
    X(regIsento, "03") X(regImune, "04") X(regNaoIncidencia, "07") X(regEstimativa, "08") \
        X(regSocLiberal, "09") X(regSimplesNacional, "11") X(regMEI, "12")
// Ordinals agree with the codes from "03" on but not before: frmNormal is ordinal 1 with code "00"
// and frmRetidoNaFonte is ordinal 2 with code "01". A cast would look right for most rows and be
// wrong for these two. "02" has no row and gives frmNenhum with ok false.
#define NFSE_LIST_TFrmRec(X)                                                      \
    X(frmNenhum, "")                                                              \
    X(frmNormal, "00")                                                            \
    X(frmRetidoNaFonte, "01")                                                     \
    X(frmSimplesNacional, "03") X(frmFixoAnual, "04") X(frmSemRecolhimento, "05") \
        X(frmDevidoOutroMunicipio, "06") X(frmFixoMensal, "07")
// The letters jump from D to J, so the code cannot be computed from the ordinal: toIntermediacao
// is ordinal 4. A letter in the gap, such as "E", gives toSemDeducao with ok false.
#define NFSE_LIST_TOperacao(X)    \
    X(toSemDeducao, "A")          \
    X(toComDeducaoMateriais, "B") \
    X(toImuneIsenta, "C") X(toDevolucaoSimplesRemessa, "D") X(toIntermediacao, "J")
// The code is the ordinal plus one for the whole list. The row for "5" keeps that step even and
// lets a document with unit "5" be read and written back unchanged. Without it "5" would fall back
// to tuHora with ok false.
#define NFSE_LIST_TUnidade(X) \
    X(tuHora, "1")            \
    X(tuQtde, "2")            \
    X(tuMetroQuadrado, "3")   \
    X(tuMetro, "4") X(tuUnidadeMigrada5, "5") X(tuMetroCubico, "6") X(tuQuilo, "7")
// Codes are the ordinal plus one, so tcPorChave is ordinal 6 and code "7". The tc prefix is also
// used by TnfseCanhoto and TtipoChaveDFe, which causes no clash because members are scoped to
// their enum class.
#define NFSE_LIST_TtpConsulta(X)                                                     \
    X(tcPorNumero, "1")                                                              \
    X(tcPorFaixa, "2")                                                               \
    X(tcPorPeriodo, "3")                                                             \
    X(tcServicoPrestado, "4") X(tcServicoTomado, "5") X(tcPorCodigoVerificacao, "6") \
        X(tcPorChave, "7")
// Only the way from text to value is declared for this type, through StrTotpPeriodo. An unreadable
// text gives tpEmissao with ok false.
#define NFSE_LIST_TtpPeriodo(X) X(tpEmissao, "1") X(tpCompetencia, "2")
// The codes are words, and as case is ignored "pdf" gives trPDF just as "PDF" does. An unknown
// format such as "HTML" gives trXml with ok false.
#define NFSE_LIST_TtpRetorno(X) X(trXml, "XML") X(trPDF, "PDF")
// A letter means something only together with its type: "C" is tlCancelado here, teContigenciaNFSe
// in TTipoEmissao and toImuneIsenta in TOperacao. Passing the text to the wrong StrTo function can
// therefore succeed with ok true.
#define NFSE_LIST_TTipoLancamento(X) \
    X(tlDevidoNoMunicPrestador, "N") \
    X(tlDevidoNoMunicTomador, "T")   \
    X(tlSimplesNacional, "P") X(tlIsentoImune, "R") X(tlCancelado, "C")
// An empty or unknown text gives tePrestador with ok false, so a caller that ignores ok treats a
// missing issuer type as the provider.
#define NFSE_LIST_TtpEmit(X) X(tePrestador, "1") X(teTomador, "2") X(teIntermediario, "3")
// The ordinal is one less than the code. Casting the digit 2 would give osnOptanteMEEPP, whose
// code is "3", while StrToOptanteSN gives osnOptanteMEI for "2".
#define NFSE_LIST_TOptanteSN(X) X(osnNaoOptante, "1") X(osnOptanteMEI, "2") X(osnOptanteMEEPP, "3")
// There is no row for "not given": an empty text gives raFederaisMunicipalpeloSN with ok false, so
// ok must be kept where the field may be absent.
#define NFSE_LIST_TRegimeApuracaoSN(X) \
    X(raFederaisMunicipalpeloSN, "1") X(raFederaisSN, "2") X(raFederaisMunicipalforaSN, "3")
// The codes jump from "05" to "99", so cmOutros is ordinal 5. It is not the fallback: an unlisted
// "06" gives cmDesenquadramento with ok false, and a caller who wants cmOutros in that case has to
// set it.
#define NFSE_LIST_TcMotivo(X)   \
    X(cmDesenquadramento, "01") \
    X(cmEnquadramento, "02")    \
    X(cmInclusao, "03") X(cmExclusao, "04") X(cmRejeicao, "05") X(cmOutros, "99")
// The empty code stands last, apart from the fallback. An empty text gives mpNenhum (ordinal 6)
// with ok true, "0" gives mpDesconhecido with ok true, and an unlisted "7" gives mpDesconhecido
// with ok false. Moving mpNenhum to the front would change what unknown texts give.
#define NFSE_LIST_TmdPrestacao(X)                                                                 \
    X(mpDesconhecido, "0")                                                                        \
    X(mpTransfronteirico, "1")                                                                    \
    X(mpConsumoBrasil, "2")                                                                       \
    X(mpMovimentoTempPessoasFisicas, "3") X(mpConsumoExterior, "4") X(mpConsumoConcomitante, "5") \
        X(mpNenhum, "")
// vpDesconhecido is an ordinary row at the end, ordinal 7 with code "9", and not the fallback. An
// unlisted "7" gives vpSemVinculo with ok false, which reads as a definite answer unless ok is
// tested.
#define NFSE_LIST_TvincPrest(X) \
    X(vpSemVinculo, "0")        \
    X(vpControlada, "1")        \
    X(vpControladora, "2")      \
    X(vpColigada, "3") X(vpMatriz, "4") X(vpFilial, "5") X(vpOutro, "6") X(vpDesconhecido, "9")
// mapsDesconhecido comes first, so an unreadable text also gives the unknown member, with ok
// false. The codes have two digits, and a bare "2" does not match "02".
#define NFSE_LIST_TmecAFComexP(X)                                                 \
    X(mapsDesconhecido, "00")                                                     \
    X(mapsNenhum, "01")                                                           \
    X(mapsACC, "02")                                                              \
    X(mapsACE, "03") X(mapsBNDESPos, "04") X(mapsBNDESPre, "05") X(mapsFGE, "06") \
        X(mapsPROEXEqual, "07") X(mapsPROEXFinanc, "08")
// The codes run from "00" to "26" without a gap, so each ordinal equals its code read as a number,
// as long as new rows go at the end. The codes overlap those of TmecAFComexP with other meanings:
// "03" is matsAlugueis here and mapsACE there. The text must go to the function of its own field.
#define NFSE_LIST_TmecAFComexT(X)                                                                 \
    X(matsDesconhecido, "00")                                                                     \
    X(matsNenhum, "01")                                                                           \
    X(matsAdmPublica, "02")                                                                       \
    X(matsAlugueis, "03") X(matsArredondamento, "04") X(matsComissao, "05") X(matsDespesas, "06") \
        X(matsEventosFIFASubsidiaria, "07") X(matsEventosFIFA, "08") X(matsFretes, "09")          \
            X(matsMaterialAeronautico, "10") X(matsPromocaoBens, "11")                            \
                X(matsPromocaoTuristicos, "12") X(matsPromocaoBrasilExt, "13")                    \
                    X(matsPromocaoServicoExt, "14") X(matsRECINE, "15") X(matsRECOPA, "16")       \
                        X(matsPatentes, "17") X(matsREICOMP, "18") X(matsREIDI, "19")             \
                            X(matsREPENEC, "20") X(matsREPES, "21") X(matsRETAERO, "22")          \
                                X(matsRETID, "23") X(matsRoyalties, "24")                         \
                                    X(matsServicosAvaliacao, "25") X(matsZPE, "26")
// The fallback is mtDesconhecido and not mtNao, so an unreadable text is not taken for a "no". The
// code "0" gives the same member with ok true.
#define NFSE_LIST_TMovTempBens(X) \
    X(mtDesconhecido, "0") X(mtNao, "1") X(mtVincDeclImport, "2") X(mtVincDeclExport, "3")
// There is no neutral member: an empty text gives cLocacao with ok false. Callers have to test ok
// before treating the group as filled in.
#define NFSE_LIST_Tcateg(X) \
    X(cLocacao, "1")        \
    X(cSubLocacao, "2") X(cArrendamento, "3") X(cDireitoPassagem, "4") X(cPermissao, "5")
// Same shape as Tcateg, with codes one above the ordinals: oCondutos is ordinal 5 and code "6". An
// empty text gives oFerrovia with ok false.
#define NFSE_LIST_Tobjeto(X) \
    X(oFerrovia, "1")        \
    X(oRodovia, "2") X(oPostes, "3") X(oCabos, "4") X(oDutos, "5") X(oCondutos, "6")
// The codes "00" to "10" follow the ordinals, but they are matched with their leading zero: "1"
// gives cvDesconhecido with ok false, while "01" gives cvAutomovel.
#define NFSE_LIST_TcategVeic(X)                                            \
    X(cvDesconhecido, "00")                                                \
    X(cvAutomovel, "01")                                                   \
    X(cvCaminhao, "02")                                                    \
    X(cvAutomovelComSemiReboque, "03") X(cvCaminhaoComSemiReboque, "04")   \
        X(cvAutomovelComReboque, "05") X(cvCaminhaoComReboque, "06")       \
            X(cvCaminhaoTratorComSemiReboque, "07") X(cvMotocicleta, "08") \
                X(cvVeiculoEspecial, "09") X(cvVeiculoIsento, "10")
// The tr prefix appears in TtpRetorno, TtpRetISSQN and TtpRetPisCofins too, so a member has to be
// written with its type, as in Trodagem::trDupla.
#define NFSE_LIST_Trodagem(X) X(trSimples, "1") X(trDupla, "2")
// The fallback is the taxable case: an empty or unknown text gives tiOperacaoTributavel with ok
// false. Ignoring ok would turn an unread field into a taxed operation.
#define NFSE_LIST_TtribISSQN(X) \
    X(tiOperacaoTributavel, "1") X(tiImunidade, "2") X(tiExportacao, "3") X(tiNaoIncidencia, "4")
// Empty and "0" are different answers here: an empty text gives timNenhum and "0" gives
// timImunidade, both with ok true. Because of the leading empty row the code is the ordinal minus
// one, so timTemplos is ordinal 3 and code "2".
#define NFSE_LIST_TtpImunidade(X) \
    X(timNenhum, "")              \
    X(timImunidade, "0")          \
    X(timPatrimonio, "1")         \
    X(timTemplos, "2") X(timPatrimonioPartidos, "3") X(timLivros, "4") X(timFonogramas, "5")
// An unreadable text gives trNaoRetido with ok false, which has the same value as a real "1". Test
// ok before deciding that nothing was withheld.
#define NFSE_LIST_TtpRetISSQN(X) \
    X(trNaoRetido, "1") X(trRetidoPeloTomador, "2") X(trRetidoPeloIntermediario, "3")
// tbNenhum, with the empty code, stands last, so it answers an empty text but not an unknown one.
// Empty gives tbNenhum with ok true, while "5" gives tbIsencao with ok false. A zero-initialised
// TtpBM is tbIsencao as well, so "no benefit" has to be set explicitly.
#define NFSE_LIST_TtpBM(X) \
    X(tbIsencao, "1")      \
    X(tbReducaoBCperc, "2") X(tbReducaoBCvalor, "3") X(tbAliquota, "4") X(tbNenhum, "")
// The empty row comes first, so a zero-initialised value, an empty text and an unknown text all
// give tsNenhum. Only the unknown text sets ok to false.
#define NFSE_LIST_TtpSusp(X) X(tsNenhum, "") X(tsDecisaoJudicial, "1") X(tsProcessoAdm, "2")
// The codes have gaps, so ordinals soon part from them: cst09 is ordinal 10, cst49 is 11 and cst50
// is 12. cstVazio at ordinal 0 also shifts the first ten by one, cst00 being ordinal 1. Neither a
// cast nor arithmetic on the value gives the code.
#define NFSE_LIST_TCST(X)                                                                         \
    X(cstVazio, "")                                                                               \
    X(cst00, "00")                                                                                \
    X(cst01, "01")                                                                                \
    X(cst02, "02") X(cst03, "03") X(cst04, "04") X(cst05, "05") X(cst06, "06") X(cst07, "07")     \
        X(cst08, "08") X(cst09, "09") X(cst49, "49") X(cst50, "50") X(cst51, "51") X(cst52, "52") \
            X(cst53, "53") X(cst54, "54") X(cst55, "55") X(cst56, "56") X(cst60, "60")            \
                X(cst61, "61") X(cst62, "62") X(cst63, "63") X(cst64, "64") X(cst65, "65")        \
                    X(cst66, "66") X(cst67, "67") X(cst70, "70") X(cst71, "71") X(cst72, "72")    \
                        X(cst73, "73") X(cst74, "74") X(cst75, "75") X(cst98, "98") X(cst99, "99")
// The codes and their order are the same as in TCST, but this is a separate type with its own
// list. A code added to one list does not reach the other, and a value of one type does not
// convert implicitly to the other.
#define NFSE_LIST_TCSTPis(X)                                                                      \
    X(cstPisVazio, "")                                                                            \
    X(cstPis00, "00")                                                                             \
    X(cstPis01, "01")                                                                             \
    X(cstPis02, "02") X(cstPis03, "03") X(cstPis04, "04") X(cstPis05, "05") X(cstPis06, "06")     \
        X(cstPis07, "07") X(cstPis08, "08") X(cstPis09, "09") X(cstPis49, "49") X(cstPis50, "50") \
            X(cstPis51, "51") X(cstPis52, "52") X(cstPis53, "53") X(cstPis54, "54")               \
                X(cstPis55, "55") X(cstPis56, "56") X(cstPis60, "60") X(cstPis61, "61")           \
                    X(cstPis62, "62") X(cstPis63, "63") X(cstPis64, "64") X(cstPis65, "65")       \
                        X(cstPis66, "66") X(cstPis67, "67") X(cstPis70, "70") X(cstPis71, "71")   \
                            X(cstPis72, "72") X(cstPis73, "73") X(cstPis74, "74")                 \
                                X(cstPis75, "75") X(cstPis98, "98") X(cstPis99, "99")
// For "0" to "9" the ordinal equals the digit, and trVazio follows at ordinal 10 with the empty
// code. An empty text thus gives trVazio with ok true, but an unknown one gives
// trpiscofinscsllNaoRetido with ok false. "0" and "2" are distinct members that both say "not
// withheld", so a test for that has to consider both.
#define NFSE_LIST_TtpRetPisCofins(X)                                                      \
    X(trpiscofinscsllNaoRetido, "0")                                                      \
    X(trpcRetido, "1")                                                                    \
    X(trpcNaoRetido, "2")                                                                 \
    X(trpiscofinscsllRetido, "3") X(trpiscofinsRetidocsllNaoRetido, "4")                  \
        X(trPisRetidoCofinsCsllNaoRetido, "5") X(trCofinsRetidoPisCsllNaoRetido, "6")     \
            X(trCofinsCsllRetidoPisNaoRetido, "7") X(trCsllRetidoPisCofinsNaoRetido, "8") \
                X(trPisCsllRetidoCofinsNaoRetido, "9") X(trVazio, "")
// Ordinals match the codes, with 0 for no and 1 for yes. TindFinal has the opposite order, so code
// for one cannot be copied to the other by ordinal.
#define NFSE_LIST_TindTotTrib(X) X(indNao, "0") X(indSim, "1")
// The code is the ordinal plus one: agSistemaNacional is ordinal 1 and code "2". An unreadable
// text gives agPrefeitura with ok false.
#define NFSE_LIST_TambGer(X) X(agPrefeitura, "1") X(agSistemaNacional, "2")
// The te prefix is shared with TTipoEmissao, TtpEmit and TtpEvento, whose codes differ. The enum
// class keeps them apart, and the compiler rejects a member of one where another is expected.
#define NFSE_LIST_TtpEmis(X) X(tePadraoNacional, "1") X(teProprio, "2")
// An empty text is not a known code and gives peWebService with ok false.
#define NFSE_LIST_TprocEmi(X) X(peWebService, "1") X(peWebFisco, "2") X(peAppFisco, "3")
// teNenhum, the last member, has no code.
#define NFSE_LIST_TtpEvento(X)                                                                  \
    X(teCancelamento, "e101101")                                                                \
    X(teCancelamentoSubstituicao, "e105102")                                                    \
    X(teAnaliseParaCancelamento, "e101103")                                                     \
    X(teCancelamentoDeferido, "e105104") X(teCancelamentoIndeferido, "e105105")                 \
        X(teConfirmacaoPrestador, "e202201") X(teConfirmacaoTomador, "e203202")                 \
            X(teConfirmacaoIntermediario, "e204203") X(teConfirmacaoTacita, "e205204")          \
                X(teRejeicaoPrestador, "e202205") X(teRejeicaoTomador, "e203206")               \
                    X(teRejeicaoIntermediario, "e204207") X(teAnulacaoRejeicao, "e205208")      \
                        X(teCancelamentoPorOficio, "e305101") X(teBloqueioPorOficio, "e305102") \
                            X(teDesbloqueioPorOficio, "e305103")
// The digits "0" to "2" equal the ordinals, and tnnNenhum follows at ordinal 3 with the empty
// code. An empty text gives tnnNenhum with ok true, while an unknown "5" gives tnnNaoInformado
// with ok false. The two members are therefore not interchangeable when the value is written back:
// one writes "0", the other nothing.
#define NFSE_LIST_TNaoNIF(X) \
    X(tnnNaoInformado, "0") X(tnnDispensado, "1") X(tnnNaoExigencia, "2") X(tnnNenhum, "")
// A missing text gives lpMunicipio with ok false, the same value as a real "1".
#define NFSE_LIST_TLocalPrestacao(X) X(lpMunicipio, "1") X(lpForaMunicipio, "2")
// The codes are words and are declared only in the direction of text, through ParamMunicToStr.
// Changing the spelling of a code changes what that function returns, even though the member name
// stays the same.
#define NFSE_LIST_TParamMunic(X)                                          \
    X(pmAliquota, "Aliquota")                                             \
    X(pmHistoricoAliquota, "HistoricoAliquota")                           \
    X(pmConvenio, "Convenio")                                             \
    X(pmRegimesEspeciais, "RegimesEspeciais") X(pmRetencoes, "Retencoes") \
        X(pmBeneficios, "Beneficios")

// ---- exact style ----
#define NFSE_LIST_TnfseNaturezaOperacao(X)                                                                                        \
    X(no0, "0")                                                                                                                   \
    X(no1, "1")                                                                                                                   \
    X(no2, "2")                                                                                                                   \
    X(no3, "3") X(no4, "4") X(no5, "5") X(no6, "6") X(no7, "7") X(no8, "8") X(no9, "9")                                           \
        X(no10, "10") X(no11, "11") X(no12, "12") X(no13, "13") X(no14, "14") X(no15, "15") X(                                    \
            no17, "17") X(no18, "18") X(no50, "50") X(no51, "51") X(no52, "52") X(no53, "53")                                     \
            X(no54, "54") X(no55, "55") X(no56, "56") X(no57, "57") X(no58, "58") X(no59, "59") X(                                \
                no60, "60") X(no61, "61") X(no62, "62") X(no63, "63") X(no64, "64") X(no65, "65")                                 \
                X(no66, "66") X(no67, "67") X(no68, "68") X(no69, "69") X(no70, "70") X(                                          \
                    no71, "71") X(no72, "72") X(no78, "78") X(no79, "79") X(no81, "81")                                           \
                    X(no91, "91") X(no101, "101") X(no102, "102") X(no103, "103") X(                                              \
                        no104,                                                                                                    \
                        "1"                                                                                                       \
                        "0"                                                                                                       \
                        "4") X(no105,                                                                                             \
                               "105") X(no106, "106")                                                                             \
                        X(no107,                                                                                                  \
                          "107") X(no108,                                                                                         \
                                   "108") X(no109, "109")                                                                         \
                            X(no110,                                                                                              \
                              "110") X(no111,                                                                                     \
                                       "111") X(no112, "112")                                                                     \
                                X(no113,                                                                                          \
                                  "113") X(no114,                                                                                 \
                                           "114") X(no115, "115")                                                                 \
                                    X(no116,                                                                                      \
                                      "116") X(no117,                                                                             \
                                               "117") X(no118, "118")                                                             \
                                        X(no119,                                                                                  \
                                          "119") X(no121,                                                                         \
                                                   "121") X(no200, "200")                                                         \
                                            X(no201,                                                                              \
                                              "201") X(no202,                                                                     \
                                                       "202") X(no203, "203")                                                     \
                                                X(no300,                                                                          \
                                                  "300") X(no301,                                                                 \
                                                           "301") X(no302, "302")                                                 \
                                                    X(no304,                                                                      \
                                                      "304") X(no305,                                                             \
                                                               "305") X(no400, "400")                                             \
                                                        X(no401,                                                                  \
                                                          "401") X(no501,                                                         \
                                                                   "501") X(no511, "511")                                         \
                                                            X(no512,                                                              \
                                                              "512") X(no515,                                                     \
                                                                       "515") X(no521, "521")                                     \
                                                                X(no522,                                                          \
                                                                  "522") X(no539,                                                 \
                                                                           "539") X(no541, "541")                                 \
                                                                    X(no549,                                                      \
                                                                      "5"                                                         \
                                                                      "4"                                                         \
                                                                      "9") X(no551,                                               \
                                                                             "55"                                                 \
                                                                             "1") X(no601, "601")                                 \
                                                                        X(no602,                                                  \
                                                                          "602") X(no603, "603")                                  \
                                                                            X(no611, "611")                                       \
                                                                                X(no612, "612") X(                                \
                                                                                    no613,                                        \
                                                                                    "61"                                          \
                                                                                    "3") X(no615,                                 \
                                                                                           "61"                                   \
                                                                                           "5") X(no616,                          \
                                                                                                  "616") X(no621,                 \
                                                                                                           "62"                   \
                                                                                                           "1") X(no622,          \
                                                                                                                  "622") X(no701, \
                                                                                                                           "701") \
                                                                                    X(no702, "70"                                 \
                                                                                             "2") X(                              \
                                                                                        no704,                                    \
                                                                                        "70"                                      \
                                                                                        "4") X(no705,                             \
                                                                                               "7"                                \
                                                                                               "0"                                \
                                                                                               "5")                               \
                                                                                        X(no711,                                  \
                                                                                          "71"                                    \
                                                                                          "1") X(no712,                           \
                                                                                                 "712")                           \
                                                                                            X(no901,                              \
                                                                                              "90"                                \
                                                                                              "1") X(no902,                       \
                                                                                                     "902")                       \
                                                                                                X(no911,                          \
                                                                                                  "911") X(no912,                 \
                                                                                                           "912")                 \
                                                                                                    X(no921,                      \
                                                                                                      "921") X(no931,             \
                                                                                                               "931")             \
                                                                                                        X(no951,                  \
                                                                                                          "951") X(no952,         \
                                                                                                                   "952")         \
                                                                                                            X(no971,              \
                                                                                                              "971") X(no981,     \
                                                                                                                       "981")     \
                                                                                                                X(no991,          \
                                                                                                                  "991")          \
                                                                                                                    X(noNenhum,   \
                                                                                                                      "")
// Read by exact match, so "1" and "2" are the only texts accepted. An empty text raises, since no
// row has an empty code.
#define NFSE_LIST_TLogradouroLocalPrestacaoServico(X) X(llpTomador, "1") X(llpPrestador, "2")
// meNenhum has the empty code, so an empty text is valid here and does not raise. A single space
// does raise, because spaces count in the comparison.
#define NFSE_LIST_TcMotivoEmisTI(X) \
    X(meNenhum, "")                 \
    X(meImportacao, "1")            \
    X(meObrigadoEmitir, "2") X(meEmitidoPorRecusa, "3") X(meEmitidoPorRejeitar, "4")
// The codes are service names compared with case: "EnviarEvento" gives sapnEnviarEvento, while
// "enviarevento" raises. Keep the spelling of a code in step with the texts that callers pass or
// store.
#define NFSE_LIST_TServicoAPIPadraoNacional(X)                                  \
    X(sapnConsultarNFSeRPS, "ConsultarNFSeRPS")                                 \
    X(sapnConsultarNFSePorChave, "ConsultarNFSePorChave")                       \
    X(sapnEnviarEvento, "EnviarEvento")                                         \
    X(sapnConsultarEvento, "ConsultarEvento")                                   \
    X(sapnConsultarDFe, "ConsultarDFe") X(sapnConsultarParam, "ConsultarParam") \
        X(sapnObterDANFSE, "ObterDANFSE")
// The codes equal the ordinals, from liMunicipio at 0 to liViaExplorada at 7. As the value is
// turned into its code by ordinal, a new row has to carry its own code in the same place.
#define NFSE_LIST_TIdLocalIncidencia(X)                                  \
    X(liMunicipio, "0")                                                  \
    X(liMunicipioAdquirente, "1")                                        \
    X(liLocalEntrega, "2")                                               \
    X(liLocalPrestacao, "3") X(liLocalEvento, "4") X(liLocalImovel, "5") \
        X(liLocalIncidenciaIBS, "6") X(liViaExplorada, "7")
// fnfsRegular is "0" and there is no empty row, so an absent value raises and is not read as
// regular. Callers with an optional field have to check for empty text first.
#define NFSE_LIST_TfinNFSe(X) X(fnfsRegular, "0") X(fnfsCredito, "1") X(fnfsDebito, "2")
// The order is the reverse of the codes: ifSim is ordinal 0 with code "1" and ifNao is ordinal 1
// with code "0". A cast from a bool or from the digit gives the opposite answer, and a
// zero-initialised TindFinal means yes. Through StrToindFinal a blank text gives ifNao, but " 1"
// raises because it is compared with its space.
#define NFSE_LIST_TindFinal(X) X(ifSim, "1") X(ifNao, "0")
// An empty text raises here, unlike in StrToindFinal, where a blank one gives a default.
#define NFSE_LIST_TindDest(X) \
    X(idTomadorAdquirenteDestinatarioIguais, "0") X(idTomadorAdquirenteIguais, "1")
// tcOutro is ordinal 3 but code "9". It does not collect unknown codes: "4" raises.
#define NFSE_LIST_TtipoChaveDFe(X) X(tcNFSe, "1") X(tcNFe, "2") X(tcCTe, "3") X(tcOutro, "9")
// The last row breaks the run of codes: trrr99 is ordinal 4. The leading zero is part of the
// match, so "1" raises while "01" gives trrr01.
#define NFSE_LIST_TtpReeRepRes(X) \
    X(trrr01, "01") X(trrr02, "02") X(trrr03, "03") X(trrr04, "04") X(trrr99, "99")
// The same five codes as TtpReeRepRes in the same order, but a separate type, so a text read with
// the wrong function would be accepted without an error.
#define NFSE_LIST_TtpAjusteBCLocImoveis(X) \
    X(tabl01, "01") X(tabl02, "02") X(tabl03, "03") X(tabl04, "04") X(tabl99, "99")
// The codes start at "2", skip values and vary from one to three digits without padding. Ordinals
// are mere positions: tajbc2 is 0, tajbc99 is 6, tajbc101 is 7 and tajbc199 is 12. "02" and "1"
// both raise because they match no row exactly.
#define NFSE_LIST_TtpAjusteBC(X)                                                     \
    X(tajbc2, "2")                                                                   \
    X(tajbc5, "5")                                                                   \
    X(tajbc6, "6")                                                                   \
    X(tajbc7, "7") X(tajbc8, "8") X(tajbc9, "9") X(tajbc99, "99") X(tajbc101, "101") \
        X(tajbc102, "102") X(tajbc103, "103") X(tajbc104, "104") X(tajbc105, "105")  \
            X(tajbc199, "199")
// The leading empty row makes an absent value valid and gives it ordinal 0. It also makes the
// other ordinals equal their digits, so togRecebimentoPag is 2 and "2".
#define NFSE_LIST_TtpOperGovNFSe(X)                                     \
    X(togNenhum, "")                                                    \
    X(togFornecimento, "1")                                             \
    X(togRecebimentoPag, "2")                                           \
    X(togFornecimentoRealizado, "3") X(togRecebimentoPagPosterior, "4") \
        X(togFornecimentoRecebimento, "5")

// Keeps the member and drops the code, leaving a comma after each row. The comma after the last
// row is legal in an enum, and in TtpEvento it is needed to separate teNenhum. The list macros are
// not undefined in this header, so code that includes it can expand the same rows with another X,
// for example to build a table of codes. Being macros, their names ignore the namespace.
#define NFSE_MEMBRO(m, codigo) m,
// Type is pasted onto NFSE_LIST_ to find the rows, so the type name has to match the end of the
// list name letter for letter, including lower case as in Tcateg. No member has an explicit value,
// so they count from 0 in row order, and the one-byte base leaves room for 256 of them. The macro
// ends with its own semicolon.
#define NFSE_DECLARE_CODED_ENUM(Type) \
    enum class Type : std::uint8_t { NFSE_LIST_##Type(NFSE_MEMBRO) };

// This first use expands to an enum class with snNormal, snCancelado and snSubstituido as 0, 1 and
// 2, whose codes are "1", "2" and "3". The uses below work the same way, so each list has to be
// defined above its line.
NFSE_DECLARE_CODED_ENUM(TStatusNFSe)
NFSE_DECLARE_CODED_ENUM(TTipoEmissao)
NFSE_DECLARE_CODED_ENUM(TEmpreitadaGlobal)
NFSE_DECLARE_CODED_ENUM(TVersaoNTPadraoNacional)
NFSE_DECLARE_CODED_ENUM(TVersaoNFSe)
NFSE_DECLARE_CODED_ENUM(TnfseFrete)
NFSE_DECLARE_CODED_ENUM(TnfseCanhoto)
NFSE_DECLARE_CODED_ENUM(TRegRec)
NFSE_DECLARE_CODED_ENUM(TFrmRec)
NFSE_DECLARE_CODED_ENUM(TOperacao)
NFSE_DECLARE_CODED_ENUM(TUnidade)
NFSE_DECLARE_CODED_ENUM(TtpConsulta)
NFSE_DECLARE_CODED_ENUM(TtpPeriodo)
NFSE_DECLARE_CODED_ENUM(TtpRetorno)
NFSE_DECLARE_CODED_ENUM(TTipoLancamento)
NFSE_DECLARE_CODED_ENUM(TtpEmit)
NFSE_DECLARE_CODED_ENUM(TOptanteSN)
NFSE_DECLARE_CODED_ENUM(TRegimeApuracaoSN)
NFSE_DECLARE_CODED_ENUM(TcMotivo)
NFSE_DECLARE_CODED_ENUM(TmdPrestacao)
NFSE_DECLARE_CODED_ENUM(TvincPrest)
NFSE_DECLARE_CODED_ENUM(TmecAFComexP)
NFSE_DECLARE_CODED_ENUM(TmecAFComexT)
NFSE_DECLARE_CODED_ENUM(TMovTempBens)
NFSE_DECLARE_CODED_ENUM(Tcateg)
NFSE_DECLARE_CODED_ENUM(Tobjeto)
NFSE_DECLARE_CODED_ENUM(TcategVeic)
NFSE_DECLARE_CODED_ENUM(Trodagem)
NFSE_DECLARE_CODED_ENUM(TtribISSQN)
NFSE_DECLARE_CODED_ENUM(TtpImunidade)
NFSE_DECLARE_CODED_ENUM(TtpRetISSQN)
NFSE_DECLARE_CODED_ENUM(TtpBM)
NFSE_DECLARE_CODED_ENUM(TtpSusp)
NFSE_DECLARE_CODED_ENUM(TCST)
NFSE_DECLARE_CODED_ENUM(TCSTPis)
NFSE_DECLARE_CODED_ENUM(TtpRetPisCofins)
NFSE_DECLARE_CODED_ENUM(TindTotTrib)
NFSE_DECLARE_CODED_ENUM(TambGer)
NFSE_DECLARE_CODED_ENUM(TtpEmis)
NFSE_DECLARE_CODED_ENUM(TprocEmi)
enum class TtpEvento : std::uint8_t { NFSE_LIST_TtpEvento(NFSE_MEMBRO) teNenhum };
// TtpEvento just above is written out by hand because the macro takes members from rows only, and
// teNenhum has none. Its sixteen rows take ordinals 0 to 15 and teNenhum takes 16, so a new event
// row moves teNenhum up by one. A loop up to MemberCount has to allow for that last value without
// a code.
NFSE_DECLARE_CODED_ENUM(TNaoNIF)
NFSE_DECLARE_CODED_ENUM(TLocalPrestacao)
NFSE_DECLARE_CODED_ENUM(TParamMunic)
NFSE_DECLARE_CODED_ENUM(TnfseNaturezaOperacao)
NFSE_DECLARE_CODED_ENUM(TLogradouroLocalPrestacaoServico)
NFSE_DECLARE_CODED_ENUM(TcMotivoEmisTI)
NFSE_DECLARE_CODED_ENUM(TServicoAPIPadraoNacional)
NFSE_DECLARE_CODED_ENUM(TIdLocalIncidencia)
NFSE_DECLARE_CODED_ENUM(TfinNFSe)
NFSE_DECLARE_CODED_ENUM(TindFinal)
NFSE_DECLARE_CODED_ENUM(TindDest)
NFSE_DECLARE_CODED_ENUM(TtipoChaveDFe)
NFSE_DECLARE_CODED_ENUM(TtpReeRepRes)
NFSE_DECLARE_CODED_ENUM(TtpAjusteBCLocImoveis)
NFSE_DECLARE_CODED_ENUM(TtpAjusteBC)
NFSE_DECLARE_CODED_ENUM(TtpOperGovNFSe)

// Number of members of a coded enumeration (TtpEvento counts its uncoded teNenhum).
template <typename E>
int MemberCount();

// Declares the value-to-code function together with the count for the type. The specialisation has
// to be declared before code uses MemberCount for that type, because the general template above
// has no body in this header. The other two macros build on this one, so a type needs just one of
// the three.
#define NFSE_DECLARE_TOSTR(Type, ToStr) \
    QString ToStr(Type value);          \
    template <>                         \
    int MemberCount<Type>();
// Adds the tolerant reader. ok is a reference that receives the outcome, so the caller must supply
// a bool variable, and the returned value means something only after ok has been tested.
#define NFSE_DECLARE_LOOKUP(Type, ToStr, StrTo) \
    NFSE_DECLARE_TOSTR(Type, ToStr)             \
    Type StrTo(bool& ok, const QString& s);
// Adds the strict reader, which has no ok parameter because failure leaves by exception. The
// different signature means that moving a type from one style to the other stops its callers from
// compiling until they handle failure in the new way.
#define NFSE_DECLARE_EXACT(Type, ToStr, StrTo) \
    NFSE_DECLARE_TOSTR(Type, ToStr)            \
    Type StrTo(const QString& s);

// The function names are passed in because they do not follow from the type by one rule:
// TnfseFrete has FreteToStr, and TtpConsulta has tpConsultaToStr and StrTotpConsulta. With a value
// of one of these types, an unqualified ToStr call finds this namespace through its argument. A
// StrTo call takes only a bool and a QString, so it needs the namespace or a using declaration.
NFSE_DECLARE_LOOKUP(TStatusNFSe, StatusNFSeToStr, StrToStatusNFSe)
NFSE_DECLARE_LOOKUP(TTipoEmissao, TipoEmissaoToStr, StrToTipoEmissao)
NFSE_DECLARE_LOOKUP(TEmpreitadaGlobal, EmpreitadaGlobalToStr, StrToEmpreitadaGlobal)
NFSE_DECLARE_LOOKUP(TVersaoNFSe, VersaoNFSeToStr, StrToVersaoNFSe)
NFSE_DECLARE_LOOKUP(TnfseFrete, FreteToStr, StrToFrete)
NFSE_DECLARE_LOOKUP(TnfseCanhoto, CanhotoToStr, StrToCanhoto)
NFSE_DECLARE_LOOKUP(TRegRec, RegRecToStr, StrToRegRec)
NFSE_DECLARE_LOOKUP(TFrmRec, FrmRecToStr, StrToFrmRec)
NFSE_DECLARE_LOOKUP(TOperacao, OperacaoToStr, StrToOperacao)
NFSE_DECLARE_LOOKUP(TUnidade, UnidadeToStr, StrToUnidade)
NFSE_DECLARE_LOOKUP(TtpConsulta, tpConsultaToStr, StrTotpConsulta)
NFSE_DECLARE_LOOKUP(TTipoLancamento, TipoLancamentoToStr, StrToTipoLancamento)
NFSE_DECLARE_LOOKUP(TtpEmit, tpEmitToStr, StrTotpEmit)
NFSE_DECLARE_LOOKUP(TOptanteSN, OptanteSNToStr, StrToOptanteSN)
NFSE_DECLARE_LOOKUP(TRegimeApuracaoSN, RegimeApuracaoSNToStr, StrToRegimeApuracaoSN)
NFSE_DECLARE_LOOKUP(TcMotivo, cMotivoToStr, StrTocMotivo)
NFSE_DECLARE_LOOKUP(TmdPrestacao, mdPrestacaoToStr, StrTomdPrestacao)
NFSE_DECLARE_LOOKUP(TvincPrest, vincPrestToStr, StrTovincPrest)
NFSE_DECLARE_LOOKUP(TmecAFComexP, mecAFComexPToStr, StrTomecAFComexP)
NFSE_DECLARE_LOOKUP(TmecAFComexT, mecAFComexTToStr, StrTomecAFComexT)
NFSE_DECLARE_LOOKUP(TMovTempBens, MovTempBensToStr, StrToMovTempBens)
NFSE_DECLARE_LOOKUP(Tcateg, categToStr, StrTocateg)
NFSE_DECLARE_LOOKUP(Tobjeto, objetoToStr, StrToobjeto)
NFSE_DECLARE_LOOKUP(TcategVeic, categVeicToStr, StrTocategVeic)
NFSE_DECLARE_LOOKUP(Trodagem, rodagemToStr, StrTorodagem)
NFSE_DECLARE_LOOKUP(TtribISSQN, tribISSQNToStr, StrTotribISSQN)
NFSE_DECLARE_LOOKUP(TtpImunidade, tpImunidadeToStr, StrTotpImunidade)
NFSE_DECLARE_LOOKUP(TtpRetISSQN, tpRetISSQNToStr, StrTotpRetISSQN)
NFSE_DECLARE_LOOKUP(TtpBM, tpBMToStr, StrTotpBM)
NFSE_DECLARE_LOOKUP(TtpSusp, tpSuspToStr, StrTotpSusp)
NFSE_DECLARE_LOOKUP(TCST, CSTToStr, StrToCST)
NFSE_DECLARE_LOOKUP(TCSTPis, CSTPisToStr, StrToCSTPis)
NFSE_DECLARE_LOOKUP(TtpRetPisCofins, tpRetPisCofinsToStr, StrTotpRetPisCofins)
NFSE_DECLARE_LOOKUP(TindTotTrib, indTotTribToStr, StrToindTotTrib)
NFSE_DECLARE_LOOKUP(TambGer, ambGerToStr, StrToambGer)
NFSE_DECLARE_LOOKUP(TtpEmis, tpEmisToStr, StrTotpEmis)
NFSE_DECLARE_LOOKUP(TprocEmi, procEmiToStr, StrToprocEmi)
// The text is reduced to its digits and given an "e" in front before the lookup.
NFSE_DECLARE_LOOKUP(TtpEvento, tpEventoToStr, StrTotpEvento)
NFSE_DECLARE_LOOKUP(TNaoNIF, NaoNIFToStr, StrToNaoNIF)
NFSE_DECLARE_LOOKUP(TLocalPrestacao, LocalPrestacaoToStr, StrToLocalPrestacao)
NFSE_DECLARE_TOSTR(TParamMunic, ParamMunicToStr)
template <>
int MemberCount<TVersaoNTPadraoNacional>();
// The count is declared by hand because NFSE_DECLARE_TOSTR would declare a value-to-code function
// along with it, and this type has only a reader.
template <>
int MemberCount<TtpPeriodo>();
// Declared by hand for the same reason as the count of TtpPeriodo.
template <>
int MemberCount<TtpRetorno>();
// Trims the text before the lookup.
TVersaoNTPadraoNacional StrToVersaoNTPadraoNacional(bool& ok, const QString& s);
// The trimming described above stops at StrToVersaoNTPadraoNacional. Here the text is compared as
// it comes, so " 2" gives tpEmissao with ok false and not tpCompetencia.
TtpPeriodo StrTotpPeriodo(bool& ok, const QString& s);
// Not trimmed either: "pdf" gives trPDF, while "PDF " with a trailing space gives trXml with ok
// false.
TtpRetorno StrTotpRetorno(bool& ok, const QString& s);

// The codes are sparse, so a number in a gap raises: "16" has no row between "15" and "17". An
// empty text gives noNenhum, the last row, while " 1" and "01" raise. The ordinals leave the codes
// at the first gap, no17 being ordinal 16, so an integer must not be cast to this type.
NFSE_DECLARE_EXACT(TnfseNaturezaOperacao, NaturezaOperacaoToStr, StrToNaturezaOperacao)
NFSE_DECLARE_EXACT(TcMotivoEmisTI, cMotivoEmisTIToStr, StrTocMotivoEmisTI)
NFSE_DECLARE_EXACT(TIdLocalIncidencia, IdLocalIncidenciaToStr, StrToIdLocalIncidencia)
NFSE_DECLARE_EXACT(TfinNFSe, finNFSeToStr, StrTofinNFSe)
// A text that is empty once trimmed gives ifNao; any other is compared untrimmed.
NFSE_DECLARE_EXACT(TindFinal, indFinalToStr, StrToindFinal)
NFSE_DECLARE_EXACT(TindDest, indDestToStr, StrToindDest)
NFSE_DECLARE_EXACT(TtipoChaveDFe, tipoChaveDFeToStr, StrTotipoChaveDFe)
NFSE_DECLARE_EXACT(TtpReeRepRes, tpReeRepResToStr, StrTotpReeRepRes)
NFSE_DECLARE_EXACT(TtpAjusteBCLocImoveis, tpAjusteBCLocImoveisToStr, StrTotpAjusteBCLocImoveis)
NFSE_DECLARE_EXACT(TtpAjusteBC, tpAjusteBCToStr, StrTotpAjusteBC)
NFSE_DECLARE_EXACT(TtpOperGovNFSe, tpOperGovNFSeToStr, StrTotpOperGovNFSe)
template <>
int MemberCount<TLogradouroLocalPrestacaoServico>();
// As with the count just above, only the reader exists for this type, so the specialisation is
// declared without a ToStr function.
template <>
int MemberCount<TServicoAPIPadraoNacional>();
// "2" gives llpPrestador. An empty text or any other code raises, so check an optional field
// before calling.
TLogradouroLocalPrestacaoServico StrToLogradouroLocalPrestacaoServico(const QString& s);
// Takes the service name exactly as in the list, for example "ConsultarDFe" for sapnConsultarDFe.
// Another case or a stray space raises.
TServicoAPIPadraoNacional StrToServicoAPIPadraoNacional(const QString& s);

// Descriptions shown on the DANFSe.
QString OptanteSNDescricao(TOptanteSN value);
// This is display text for a reader of the printed document. Use ambGerToStr where the "1" or "2"
// of the file is wanted.
QString ambGerDescricao(TambGer value);
// Takes the value and not its code, so a text read from a document has to pass through
// StrTofinNFSe first, which raises on an unknown code.
QString finNFSeDescricao(TfinNFSe value);
// An unknown code whose ok was ignored arrives here as trpiscofinscsllNaoRetido and not as
// trVazio, so it would be described as a real choice and not with the dash.
QString tpRetPisCofinsDescricao(TtpRetPisCofins value);  // "-" for trVazio
// StrTotpEvento does not give teNenhum for an unreadable text but teCancelamento with ok false. To
// show nothing in that case the caller has to test ok and pass teNenhum itself.
QString tpEventoDescricao(TtpEvento value);              // empty for teNenhum

}  // namespace nfse::library
