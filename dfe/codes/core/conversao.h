/*
 * Turns typed values into the short code texts used in fiscal documents, and those texts back into
 * typed values. Rows held in preprocessor lists are expanded into scoped enumerations, whose
 * numeric values are simply the row positions, and for the coded ones a family of conversion
 * functions is declared. Event codes take another route: the same code can belong to several
 * members, so reading one goes through a converter registered under the document kind, which has
 * to happen before the first lookup. Schema names and pairs of parallel arrays have their own
 * lookups at the end. Failure is reported in three ways, by exception, by a bool result or by a
 * fallback value with a flag, so callers must know which form they are using.
 */
#pragma once

#include <QString>
#include <QVariant>
#include <QVector>

// Enumerations shared by every fiscal document family and their code texts. Each enumeration
// is declared from one list (member, code) so that the order of members, which fixes the
// codes, lives in one place. A member whose code is empty stands for "not informed".

namespace dfe {

// Keeps the name of a row and drops its code. The comma after the last member is legal in an
// enumeration, so the lists need no special last row. The codes stay available to any other
// two-argument macro passed as X.
#define DFE_ENUM_MEMBER(m, code) m,

// Position and code agree here, from tiSemGeracao at 0 with "0" to tiSimplificadoTipo2 at 6 with
// "6". That is a property of this list and not a general rule, so convert through the functions
// rather than by casting.
#define DFE_LIST_TFxTipoImpressao(X)                                                              \
    X(tiSemGeracao, "0") X(tiRetrato, "1") X(tiPaisagem, "2") X(tiSimplificado, "3")              \
        X(tiNFCe, "4") X(tiMsgEletronica, "5") X(tiSimplificadoTipo2, "6")
// Codes start at 1 while positions start at 0: taProducao is 0 and gives "1". A value-initialised
// TFxTipoAmbiente is therefore taProducao, so a field of this type should be set explicitly and
// not left at its default.
#define DFE_LIST_TFxTipoAmbiente(X) X(taProducao, "1") X(taHomologacao, "2")
// The code is the position plus one, so teOffLine at position 8 gives "9". Neither "0" nor "10" is
// a code of this list.
#define DFE_LIST_TFxTipoEmissao(X)                                                                \
    X(teNormal, "1") X(teContingencia, "2") X(teSCAN, "3") X(teDPEC, "4") X(teFSDA, "5")          \
        X(teSVCAN, "6") X(teSVCRS, "7") X(teSVCSP, "8") X(teOffLine, "9")
// There is no row with an empty code, so an absent text cannot be represented: it has to be
// handled before converting, or StrToProcessoEmissao raises.
#define DFE_LIST_TFxProcessoEmissao(X)                                                            \
    X(peAplicativoContribuinte, "0") X(peAvulsaFisco, "1") X(peAvulsaContribuinte, "2")          \
        X(peContribuinteAplicativoFisco, "3") X(peProvedorAssinaturaAutorizacao, "4")
// The leading zero is part of the code. The text is compared as a string, so "1" does not match
// mdRodoviario, whose code is "01".
#define DFE_LIST_TModal(X)                                                                        \
    X(mdRodoviario, "01") X(mdAereo, "02") X(mdAquaviario, "03") X(mdFerroviario, "04")           \
        X(mdDutoviario, "05") X(mdMultimodal, "06")
// Position and code run in opposite directions: tiSim is 0 with code "1" and tiNao is 1 with code
// "0". Casting a bool or an integer to TIndicador would invert the meaning.
#define DFE_LIST_TIndicador(X) X(tiSim, "1") X(tiNao, "0")
// Three-state variant of the previous list. Because tieNenhum comes first, tieSim is 1 and tieNao
// is 2, so a TIndicador cannot be cast to a TIndicadorEx: tiSim at 0 would become tieNenhum.
#define DFE_LIST_TIndicadorEx(X) X(tieNenhum, "") X(tieSim, "1") X(tieNao, "0")
// The value-initialised state is snAutorizado, the first row, and no row stands for an unknown
// situation.
#define DFE_LIST_TSituacaoDFe(X)                                                                  \
    X(snAutorizado, "1") X(snDenegado, "2") X(snCancelado, "3") X(snEncerrado, "4")
// An empty text matches neither row, so it is an error here and not a default to tnEntrada.
#define DFE_LIST_TTipoNFe(X) X(tnEntrada, "0") X(tnSaida, "1")
// The empty row sits at the end, which keeps positions 0 to 9 equal to the digits and puts oeVazio
// at 10. A value-initialised field is thus oeNacional and not oeVazio; set oeVazio explicitly when
// the origin is absent.
#define DFE_LIST_TOrigemMercadoria(X)                                                             \
    X(oeNacional, "0") X(oeEstrangeiraImportacaoDireta, "1") X(oeEstrangeiraAdquiridaBrasil, "2") \
        X(oeNacionalConteudoImportacaoSuperior40, "3") X(oeNacionalProcessosBasicos, "4")         \
            X(oeNacionalConteudoImportacaoInferiorIgual40, "5")                                  \
                X(oeEstrangeiraImportacaoDiretaSemSimilar, "6")                                  \
                    X(oeEstrangeiraAdquiridaBrasilSemSimilar, "7")                               \
                        X(oeNacionalConteudoImportacaoSuperior70, "8")                           \
                            X(oeReservadoParaUsoFuturo, "9") X(oeVazio, "")
// Here the empty row comes first, so a value-initialised field already means csosnVazio. The codes
// have gaps, for example csosn900 stands at position 10, so a position cannot be computed from a
// code.
#define DFE_LIST_TCSOSNIcms(X)                                                                    \
    X(csosnVazio, "") X(csosn101, "101") X(csosn102, "102") X(csosn103, "103")                    \
        X(csosn201, "201") X(csosn202, "202") X(csosn203, "203") X(csosn300, "300")               \
            X(csosn400, "400") X(csosn500, "500") X(csosn900, "900")
// One table serves two enumerations: p is pasted in front of the digits, so p##01 becomes pis01 or
// cof01. Digits such as 08 are never evaluated as numbers, since they only form part of a name,
// and the code is written out separately as a string. The jumps in the codes mean that "49" is at
// position 9 and "98" at 31, with the empty row last at 33.
#define DFE_LIST_CST_PISCOFINS(X, p)                                                              \
    X(p##01, "01") X(p##02, "02") X(p##03, "03") X(p##04, "04") X(p##05, "05") X(p##06, "06")     \
        X(p##07, "07") X(p##08, "08") X(p##09, "09") X(p##49, "49") X(p##50, "50")                \
            X(p##51, "51") X(p##52, "52") X(p##53, "53") X(p##54, "54") X(p##55, "55")            \
                X(p##56, "56") X(p##60, "60") X(p##61, "61") X(p##62, "62") X(p##63, "63")        \
                    X(p##64, "64") X(p##65, "65") X(p##66, "66") X(p##67, "67") X(p##70, "70")    \
                        X(p##71, "71") X(p##72, "72") X(p##73, "73") X(p##74, "74")               \
                            X(p##75, "75") X(p##98, "98") X(p##99, "99") X(p##Vazio, "")
// Same rows as TCSTCofins but a distinct type, so the compiler rejects a cof value where a pis
// value is expected, although both would give the same text.
#define DFE_LIST_TCSTPis(X) DFE_LIST_CST_PISCOFINS(X, pis)
#define DFE_LIST_TCSTCofins(X) DFE_LIST_CST_PISCOFINS(X, cof)
// "00" is a real code with its own member, trNaoAplicavel, and is different from an empty text,
// which matches no row.
#define DFE_LIST_TTipoRodado(X)                                                                   \
    X(trNaoAplicavel, "00") X(trTruck, "01") X(trToco, "02") X(trCavaloMecanico, "03")            \
        X(trVAN, "04") X(trUtilitario, "05") X(trOutros, "06")
// As in TTipoRodado, the first row carries "00" and not an empty code, so a value-initialised
// field is written as "00".
#define DFE_LIST_TTipoCarroceria(X)                                                               \
    X(tcNaoAplicavel, "00") X(tcAberta, "01") X(tcFechada, "02") X(tcGraneleira, "03")            \
        X(tcPortaContainer, "04") X(tcSider, "05")
// The ti prefix also appears in TFxTipoImpressao and TIndicador. The enumerations are scoped, so
// the members must be qualified with their type and cannot clash.
#define DFE_LIST_TtpIntegra(X)                                                                    \
    X(tiNaoInformado, "") X(tiPagIntegrado, "1") X(tiPagNaoIntegrado, "2")
// Codes are one digit starting at "1", so the position is one less than the code: utOutros is 6
// and gives "7".
#define DFE_LIST_TUnidTransp(X)                                                                   \
    X(utRodoTracao, "1") X(utRodoReboque, "2") X(utNavio, "3") X(utBalsa, "4")                    \
        X(utAeronave, "5") X(utVagao, "6") X(utOutros, "7")
// ucOutros is "4" here while utOutros in TUnidTransp is "7". A code has meaning only together with
// its type.
#define DFE_LIST_TUnidCarga(X)                                                                    \
    X(ucContainer, "1") X(ucULD, "2") X(ucPallet, "3") X(ucOutros, "4")
// The codes start at "0", so a value-initialised field reads as tpTACAgregado, which is a real
// choice and not an absent one.
#define DFE_LIST_TtpProp(X) X(tpTACAgregado, "0") X(tpTACIndependente, "1") X(tpOutros, "2")
// Each code has a matching unit sign available through UnidMedToSigla. The sign is for output:
// StrToUnidMed accepts the two-digit code, so "UND" would raise.
#define DFE_LIST_TUnidMed(X)                                                                      \
    X(uM3, "00") X(uKG, "01") X(uTON, "02") X(uUNIDADE, "03") X(uLITROS, "04") X(uMMBTU, "05")
// The empty row is last, so a value-initialised field is tnInterior with code "0". Assign tnNenhum
// where the value may be missing.
#define DFE_LIST_TTipoNavegacao(X) X(tnInterior, "0") X(tnCabotagem, "1") X(tnNenhum, "")
// The code jumps from "2" to "9", so inNaoContribuinte is position 2 but gives "9". Writing the
// numeric value of the member instead of its code would produce a wrong document.
#define DFE_LIST_TindIEDest(X)                                                                    \
    X(inContribuinte, "1") X(inIsento, "2") X(inNaoContribuinte, "9")
// RTISSNenhum has the real code "0" and stands last at position 6. The value-initialised member is
// RTISSMicroempresaMunicipal, and an empty text matches nothing.
#define DFE_LIST_TRegTribISSQN(X)                                                                 \
    X(RTISSMicroempresaMunicipal, "1") X(RTISSEstimativa, "2")                                   \
        X(RTISSSociedadeProfissionais, "3") X(RTISSCooperativa, "4") X(RTISSMEI, "5")            \
            X(RTISSMEEPP, "6") X(RTISSNenhum, "0")
// The negative answer is "2" here, unlike TIndicador where it is "0". The two types cannot share a
// conversion: "0" is unknown to this list and "2" is unknown to the other.
#define DFE_LIST_TindIncentivo(X) X(iiSim, "1") X(iiNao, "2")
// With the empty row at 0 the position equals the number in the code, so position 9 gives "09".
// The text must still have two characters, and "9" alone is not recognised.
#define DFE_LIST_TtpNFDebito(X)                                                                   \
    X(tdNenhum, "") X(tdTransferenciaCreditoCooperativa, "01") X(tdAnulacao, "02")                \
        X(tdDebitosNaoProcessadas, "03") X(tdMultaJuros, "04")                                    \
            X(tdTransferenciaCreditoSucessao, "05") X(tdPagamentoAntecipado, "06")                \
                X(tdPerdaEmEstoque, "07") X(tdDesenquadramentodoSN, "08")                         \
                    X(tdRetornoRecusaParcial, "09")
// Shares code texts with TtpNFDebito under other meanings: "02" is tcApropriacaoCreditoPresumido
// here and tdAnulacao there. Choose the conversion by the field being read, not by the look of the
// text.
#define DFE_LIST_TtpNFCredito(X)                                                                  \
    X(tcNenhum, "") X(tcMultaJuros, "01") X(tcApropriacaoCreditoPresumido, "02")                 \
        X(tcRetorno, "03") X(tcReducaoValores, "04") X(tcTransferenciaCreditoSucessao, "05")      \
            X(tcRetornoRecusaParcial, "06")
// The empty row at 0 makes the value-initialised member tcgNenhum, so an untouched field converts
// to an empty text and not to one of the codes "1" to "6".
#define DFE_LIST_TtpEnteGov(X)                                                                    \
    X(tcgNenhum, "") X(tcgUniao, "1") X(tcgEstados, "2") X(tcgDistritoFederal, "3")               \
        X(tcgMunicipios, "4") X(tcgConsorcioPublico, "5") X(tcgComiteGestorIBS, "6")
// Since togNenhum is a row like the others, an empty text converts successfully. A true result
// from TryStrTotpOperGov therefore does not prove that a value was present; compare with togNenhum
// as well.
#define DFE_LIST_TtpOperGov(X)                                                                    \
    X(togNenhum, "") X(togFornecimento, "1") X(togRecebimentoPag, "2")                            \
        X(togFornecimentoPagRealizado, "3") X(togRecebimentoPagFornecPosterior, "4")
// "000" and the empty text are different members, cst000 at 1 and cstNenhum at 0. Three characters
// are required: "00" is unknown. The codes have gaps, with "830" at position 18, so order
// comparisons follow the rows and not a numeric distance.
#define DFE_LIST_TCSTIBSCBS(X)                                                                    \
    X(cstNenhum, "") X(cst000, "000") X(cst010, "010") X(cst011, "011") X(cst200, "200")          \
        X(cst220, "220") X(cst221, "221") X(cst222, "222") X(cst400, "400") X(cst410, "410")      \
            X(cst510, "510") X(cst515, "515") X(cst550, "550") X(cst620, "620")                   \
                X(cst800, "800") X(cst810, "810") X(cst811, "811") X(cst820, "820")               \
                    X(cst830, "830")
// Rows are contiguous, so cp13 is position 13 and gives "13". A further code belongs at the end,
// which leaves existing positions unchanged.
#define DFE_LIST_TcCredPres(X)                                                                    \
    X(cpNenhum, "") X(cp01, "01") X(cp02, "02") X(cp03, "03") X(cp04, "04") X(cp05, "05")         \
        X(cp06, "06") X(cp07, "07") X(cp08, "08") X(cp09, "09") X(cp10, "10") X(cp11, "11")       \
            X(cp12, "12") X(cp13, "13")
// Acceptance has no empty row. A value-initialised field is iaNaoAceite and converts to "0", so an
// absent answer has to be tracked outside this type.
#define DFE_LIST_TIndAceitacao(X) X(iaNaoAceite, "0") X(iaAceite, "1")
// The empty row shifts positions by one against the codes: tcpSemCredito is 1 and gives "0", and
// tcpBensInformaticaOutros is 5 and gives "4". "0" is an informed value and must not be treated as
// missing.
#define DFE_LIST_TTpCredPresIBSZFM(X)                                                             \
    X(tcpNenhum, "") X(tcpSemCredito, "0") X(tcpBensConsumoFinal, "1") X(tcpBensCapital, "2")     \
        X(tcpBensIntermediarios, "3") X(tcpBensInformaticaOutros, "4")
// An empty text reads back as tpaNenhum, so optional input can be passed to StrTotpPagAnt without
// testing for emptiness first.
#define DFE_LIST_TtpPagAnt(X)                                                                     \
    X(tpaNenhum, "") X(tpaPagServicoNaoContinuado, "1") X(tpaPagServicoContinuado, "2")           \
        X(tpaFornecimentoComPagRealizadoAnteriormente, "3")
// There is no empty row, so StrTotpALCZFMCBS raises on an empty text, and a value-initialised
// field converts to "1". Test for presence before converting.
#define DFE_LIST_TtpALCZFMCBS(X) X(tpALCZFMCBSnOpInd, "1") X(tpALCZFMCBSOpInd, "2")
// The tr prefix is shared with TTipoRodado, but trNenhum here has an empty code while
// trNaoAplicavel there has "00".
#define DFE_LIST_TtpRegimeIBSCBS(X)                                                               \
    X(trNenhum, "") X(trSNRegimeRegular, "1") X(trNormalPendenteCRT1SemRegimeRegular, "2")        \
        X(trNormalPendenteCRT2SemRegimeRegular, "3") X(trNormalPendenteCRT12RegimeRegular, "4")
// The third code names both earlier cases together, but these are plain values and not bit flags:
// test for irpIBSCBSICMS as well as irpIBSCBS when asking whether the first case applies.
#define DFE_LIST_TindRefPerda(X)                                                                  \
    X(irpNenhum, "") X(irpIBSCBS, "1") X(irpICMS, "2") X(irpIBSCBSICMS, "3")

// ICMS situation code: member, XML code, internal text, description.
#define DFE_LIST_TCSTIcms(X)                                                                      \
    X(cstVazio, "", "", "VAZIO")                                                                  \
    X(cst00, "00", "00", "00 - TRIBUTAÇÃO NORMAL DO ICMS")                                        \
    X(cst10, "10", "10", "10 - TRIBUTAÇÃO COM COBRANÇA DO ICMS POR SUBST. TRIBUTÁRIA")            \
    X(cst20, "20", "20", "20 - TRIBUTAÇÃO COM REDUÇÃO DE BC DO ICMS")                             \
    X(cst30, "30", "30", "30 - TRIBUTAÇÃO ISENTA E COM COBRANÇA DO ICMS POR SUBST. TRIBUTÁRIA")   \
    X(cst40, "40", "40", "40 - ICMS ISENÇÃO")                                                     \
    X(cst41, "41", "41", "41 - ICMS NÃO TRIBUTADO")                                               \
    X(cst45, "45", "45", "45 - ICMS ISENTO, NÃO TRIBUTADO OU DIFERIDO")                           \
    X(cst50, "50", "50", "50 - ICMS SUSPENSÃO")                                                   \
    X(cst51, "51", "51", "51 - ICMS DIFERIDO")                                                    \
    X(cst60, "60", "60", "60 - ICMS COBRADO POR SUBSTITUIÇÃO TRIBUTÁRIA")                         \
    X(cst70, "70", "70",                                                                          \
      "70 - TRIBUTAÇÃO COM REDUÇÃO DE BC E COBRANÇA DO ICMS POR SUBST. TRIBUTÁRIA")               \
    X(cst80, "80", "80",                                                                          \
      "80 - RESPONSABILIDADE DO RECOLHIMENTO DO ICMS ATRIBUÍDO AO TOMADOR OU 3° POR ST")          \
    X(cst81, "81", "81", "81 - ICMS DEVIDO À OUTRA UF")                                           \
    X(cst90, "90", "90", "90 - ICMS OUTROS")                                                      \
    X(cstICMSOutraUF, "90", "91",                                                                 \
      "90 - ICMS DEVIDO A UF DE ORIGEM DA PRESTACAO, QUANDO DIFERENTE DA UF DO EMITENTE")         \
    X(cstICMSSN, "SN", "SN", "90 - SIMPLES NACIONAL")                                             \
    X(cstPart10, "10", "10part",                                                                  \
      "10 - TRIBUTADA E COM COBRANÇA DO ICMS POR SUBSTITUIÇÃO TRIBUTÁRIA - PARTILHA")             \
    X(cstPart90, "90", "90part", "90 - OUTROS - PARTILHA")                                        \
    X(cstRep41, "41", "41rep", "41 - NÃO TRIBUTADO - REPASSE")                                    \
    X(cstRep60, "60", "60rep", "60 - COBRADO ANTERIORMENTE POR SUBSTITUIÇÃO TRIBUTÁRIA - REPASSE") \
    X(cst02, "02", "02", "02 - Tributação monofásica própria sobre combustíveis")                 \
    X(cst15, "15", "15",                                                                          \
      "15 - Tributação monofásica própria e com responsabilidade pela retenção sobre "            \
      "combustíveis")                                                                             \
    X(cst53, "53", "53", "53 - Tributação monofásica sobre combustíveis com recolhimento diferido") \
    X(cst61, "61", "61", "61 - Tributação monofásica sobre combustíveis cobrada anteriormente")   \
    X(cst01, "01", "01", "01") X(cst12, "12", "12", "12") X(cst13, "13", "13", "13")              \
    X(cst14, "14", "14", "14") X(cst21, "21", "21", "21") X(cst72, "72", "72", "72")              \
    X(cst73, "73", "73", "73") X(cst74, "74", "74", "74") X(cstPart20, "20", "20part", "20")      \
    X(cstICMSPrevisto, "IP", "IP", "IP - Valor do ICMS a incidir no momento do fornecimento futuro.")

// Event types: member and six-digit event code.
#define DFE_LIST_TFxTipoEvento(X)                                                                 \
    X(teNaoMapeado, "-99999") X(teCCe, "110110") X(teCancelamento, "110111")                      \
    X(teManifDestConfirmacao, "210200") X(teManifDestCiencia, "210210")                           \
    X(teManifDestDesconhecimento, "210220") X(teManifDestOperNaoRealizada, "210240")              \
    X(teEncerramento, "110112") X(teEPEC, "110113") X(teInclusaoCondutor, "110114")               \
    X(teMultiModal, "110160") X(teRegistroPassagem, "310620") X(teRegistroPassagemBRId, "510620") \
    X(teEPECNFe, "110140") X(teRegistroCTe, "610600") X(teRegistroPassagemNFeCancelado, "610501") \
    X(teRegistroPassagemNFeRFID, "610550") X(teCTeCancelado, "610601")                            \
    X(teMDFeCancelado, "610611") X(teVistoriaSuframa, "990900") X(tePedProrrog1, "111500")        \
    X(tePedProrrog2, "111501") X(teCanPedProrrog1, "111502") X(teCanPedProrrog2, "111503")        \
    X(teEventoFiscoPP1, "411500") X(teEventoFiscoPP2, "411501") X(teEventoFiscoCPP1, "411502")    \
    X(teEventoFiscoCPP2, "411503") X(teRegistroPassagemNFe, "610500")                             \
    X(teConfInternalizacao, "990910") X(teCTeAutorizado, "000000") X(teMDFeAutorizado, "610610")  \
    X(tePrestDesacordo, "610110") X(teGTV, "110170") X(teMDFeAutorizado2, "310610")               \
    X(teNaoEmbarque, "110115") X(teMDFeCancelado2, "310611") X(teMDFeAutorizadoComCTe, "610614")  \
    X(teRegPasNfeProMDFe, "610510") X(teRegPasNfeProMDFeCte, "610514")                            \
    X(teRegPasAutMDFeComCte, "610554") X(teCancelamentoMDFeAutComCTe, "610615")                   \
    X(teAverbacaoExportacao, "790700") X(teAutCteComplementar, "240130")                          \
    X(teCancCteComplementar, "240131") X(teCTeSubstituicao, "240140") X(teCTeAnulacao, "240150")  \
    X(teLiberacaoEPEC, "240160") X(teLiberacaoPrazoCanc, "240170")                                \
    X(teAutorizadoRedespacho, "440130") X(teautorizadoRedespIntermed, "440140")                   \
    X(teAutorizadoSubcontratacao, "440150") X(teautorizadoServMultimodal, "440160")               \
    X(teCancSubst, "110112") X(teAlteracaoPoltrona, "110116") X(teComprEntrega, "110180")         \
    X(teCancComprEntrega, "110181") X(teInclusaoDFe, "110115")                                    \
    X(teAutorizadoSubstituicao, "240140") X(teAutorizadoAjuste, "240150")                         \
    X(teLiberacaoPrazoCancelado, "240170") X(tePagamentoOperacao, "110116")                       \
    X(teExcessoBagagem, "110117") X(teEncerramentoFisco, "310112")                                \
    X(teComprEntregaNFe, "110130") X(teCancComprEntregaNFe, "110131")                             \
    X(teAtorInteressadoNFe, "110150") X(teComprEntregaCTe, "610130")                              \
    X(teCancComprEntregaCTe, "610131") X(teConfirmaServMDFe, "110117")                            \
    X(teAlteracaoPagtoServMDFe, "110118") X(teCancPrestDesacordo, "610111")                       \
    X(teInsucessoEntregaCTe, "110190") X(teCancInsucessoEntregaCTe, "110191")                     \
    X(teInsucessoEntregaNFe, "110192") X(teCancInsucessoEntregaNFe, "110193")                     \
    X(teConcFinanceira, "110750") X(teCancConcFinanceira, "110751")                               \
    X(teRegistroPassagemMDFe, "510630") X(teCancGenerico, "110001")                               \
    X(tePagIntegLibCredPresAdq, "112110") X(teImporALCZFM, "112120")                              \
    X(tePerecPerdaRouboFurtoTranspContratFornec, "112130")                                        \
    X(teFornecNaoRealizPagAntec, "112140") X(teSolicApropCredPres, "211110")                      \
    X(teDestItemConsPessoal, "211120") X(tePerecPerdaRouboFurtoTranspContratAqu, "211124")        \
    X(teAceiteDebitoApuracaoNotaCredito, "211128") X(teImobilizacaoItem, "211130")                \
    X(teSolicApropCredCombustivel, "211140") X(teSolicApropCredBensServicos, "211150")            \
    X(teManifPedTransfCredIBSSucessao, "212110") X(teManifPedTransfCredCBSSucessao, "212120")     \
    X(teAtualizacaoDataPrevisaoEntrega, "112150") X(teVinculoPgto, "110300")                      \
    X(teCancVinculoPgto, "110301") X(teApropCredIndNFeABI, "211310")                              \
    X(teDesfazAlienacNFeABI, "112320") X(teSolicEstornoApropCredPres, "211111")

// Counterpart of DFE_ENUM_MEMBER for the ICMS rows, which have four fields. The XML code and the
// internal text differ in rows such as cstPart10, with "10" and "10part". Three members, cst10,
// cstPart10 and their like, could not be told apart by XML code alone, which is why the internal
// text has its own column.
#define DFE_ENUM_MEMBER4(m, a, b, c) m,

// Builds the list name by pasting, so Type must be spelled exactly as in its DFE_LIST_ macro. For
// TTipoNFe it expands DFE_LIST_TTipoNFe(DFE_ENUM_MEMBER), which leaves enum class TTipoNFe {
// tnEntrada, tnSaida, };. It suits lists with two fields per row only.
#define DFE_DECLARE_CODED_ENUM(Type) enum class Type { DFE_LIST_##Type(DFE_ENUM_MEMBER) };

// To add an enumeration, write its list, declare it here and then declare its conversions below;
// the conversions name the type, so it has to exist by then. Inserting a row in the middle of a
// list renumbers the later members, which matters to any code that stores or casts positions.
DFE_DECLARE_CODED_ENUM(TFxTipoImpressao)
DFE_DECLARE_CODED_ENUM(TFxTipoAmbiente)
DFE_DECLARE_CODED_ENUM(TFxTipoEmissao)
DFE_DECLARE_CODED_ENUM(TFxProcessoEmissao)
DFE_DECLARE_CODED_ENUM(TModal)
DFE_DECLARE_CODED_ENUM(TIndicador)
DFE_DECLARE_CODED_ENUM(TIndicadorEx)
DFE_DECLARE_CODED_ENUM(TSituacaoDFe)
DFE_DECLARE_CODED_ENUM(TTipoNFe)
DFE_DECLARE_CODED_ENUM(TOrigemMercadoria)
DFE_DECLARE_CODED_ENUM(TCSOSNIcms)
DFE_DECLARE_CODED_ENUM(TCSTPis)
DFE_DECLARE_CODED_ENUM(TCSTCofins)
DFE_DECLARE_CODED_ENUM(TTipoRodado)
DFE_DECLARE_CODED_ENUM(TTipoCarroceria)
DFE_DECLARE_CODED_ENUM(TtpIntegra)
DFE_DECLARE_CODED_ENUM(TUnidTransp)
DFE_DECLARE_CODED_ENUM(TUnidCarga)
DFE_DECLARE_CODED_ENUM(TtpProp)
DFE_DECLARE_CODED_ENUM(TUnidMed)
DFE_DECLARE_CODED_ENUM(TTipoNavegacao)
DFE_DECLARE_CODED_ENUM(TindIEDest)
DFE_DECLARE_CODED_ENUM(TRegTribISSQN)
DFE_DECLARE_CODED_ENUM(TindIncentivo)
DFE_DECLARE_CODED_ENUM(TtpNFDebito)
DFE_DECLARE_CODED_ENUM(TtpNFCredito)
DFE_DECLARE_CODED_ENUM(TtpEnteGov)
DFE_DECLARE_CODED_ENUM(TtpOperGov)
DFE_DECLARE_CODED_ENUM(TCSTIBSCBS)
DFE_DECLARE_CODED_ENUM(TcCredPres)
DFE_DECLARE_CODED_ENUM(TIndAceitacao)
DFE_DECLARE_CODED_ENUM(TTpCredPresIBSZFM)
DFE_DECLARE_CODED_ENUM(TtpPagAnt)
DFE_DECLARE_CODED_ENUM(TtpALCZFMCBS)
DFE_DECLARE_CODED_ENUM(TtpRegimeIBSCBS)
DFE_DECLARE_CODED_ENUM(TindRefPerda)
DFE_DECLARE_CODED_ENUM(TFxTipoEvento)

enum class TCSTIcms { DFE_LIST_TCSTIcms(DFE_ENUM_MEMBER4) };

// Enumerations without a code table.
enum class TModelosDFe {
    // No text is attached to these members and no conversions are declared for them in this
    // header, so their positions are their sole numeric identity. Append new members at the end if
    // positions are kept anywhere.
    mdfBPe, mdfBPeTM, mdfBPeTA, mdfCTe, mdfCTeOS, mdfCTeSimp, mdfGTVe,
    mdfNF3e, mdfNFAg, mdfNFCom, mdfNFe, mdfNFeABI, mdfNFCe, mdfNFGas
};
// Positions must not be used for arithmetic on the names: tcDe10 directly follows tcDe8, so tcDe1
// is 6 and tcDe10 is 14, a distance of 8 and not 9. Use a switch over the members.
enum class TFxTipoCampo {
    tcStr, tcInt, tcInt64, tcDat, tcDatHor, tcEsp, tcDe1, tcDe2, tcDe3, tcDe4, tcDe5, tcDe6,
    tcDe7, tcDe8, tcDe10, tcHor, tcDatCFe, tcHorCFe, tcDatVcto, tcDatHorCFe, tcBool,
    tcStrOrig, tcNumStr, tcDatUSA, tcBoolStr, tcDatBol
};
// A value-initialised field is taSempre. The ta prefix is shared with TFxTipoAmbiente, so the type
// name is needed at each use.
enum class TFxTagAssinatura { taSempre, taNunca, taSomenteSeAssinada, taSomenteParaNaoAssinada };
enum class TPosRecibo { prCabecalho, prRodape, prEsquerda };
enum class TPosReciboLayout { prlPadrao, prlBarra };
// fggNunca is first, which makes it the value-initialised choice; moving it would silently change
// the behaviour of fields left at their default.
enum class TGerargIBSCBSEgTribSN { fggNunca, fggSempre, fggPelasRegrasNT, fggSomentegIBSCBS };
// These rows have no code because the member name itself is the text that StrToSchemaDFe looks
// for. Renaming a member therefore changes which schema file names are recognised: "procNFe"
// followed by a version resolves to schprocNFe through that spelling.
#define DFE_LIST_TSchemaDFe(X)                                                                    \
    X(schresNFe) X(schresEvento) X(schprocNFe) X(schprocEventoNFe) X(schresCTe) X(schprocCTe)     \
        X(schprocCTeOS) X(schprocEventoCTe) X(schresMDFe) X(schprocMDFe) X(schprocEventoMDFe)     \
            X(schresBPe) X(schprocBPe) X(schprocEventoBPe) X(schprocGTVe) X(schprocCTeSimp)
// One-argument form for rows that consist of a name alone.
#define DFE_ENUM_MEMBER1(m) m,
enum class TSchemaDFe { DFE_LIST_TSchemaDFe(DFE_ENUM_MEMBER1) };
// aotNenhum is position 0, so a value-initialised request type asks for neither of the other two.
enum class TFxObterTipo { aotNenhum, aotListaChaves, aotDownloadXml };

// Number of members of a coded enumeration.
template <typename E>
int MemberCount();

// The conversions of one coded enumeration: value to code, code to value without failure
// (False and the value untouched when no code equals the text exactly) and code to value
// raising EFxException "Valor string inválido para <Type>: <text>".
#define DFE_DECLARE_CONVERSIONS(Type, ToStr, TryStrTo, StrTo)                                     \
    QString ToStr(Type value);                                                                    \
    bool TryStrTo(const QString& s, Type& value);                                                 \
    Type StrTo(const QString& s);                                                                 \
    template <>                                                                                   \
    int MemberCount<Type>();

// The function names are passed explicitly because they don't follow mechanically from the type:
// TFxTipoImpressao gives TipoImpressaoToStr and TtpIntegra gives tpIntegraToStr. Each use also
// declares a MemberCount specialisation, which must be visible before the count is first used. The
// general template has no definition here, so a type without a specialisation has no count to
// call. Use the TryStrTo form for input that may be unknown, and test its result, as the value
// keeps its old content on failure.
DFE_DECLARE_CONVERSIONS(TFxTipoImpressao, TipoImpressaoToStr, TryStrToTipoImpressao,
                        StrToTipoImpressao)
DFE_DECLARE_CONVERSIONS(TFxTipoEmissao, TipoEmissaoToStr, TryStrToTipoEmissao, StrToTipoEmissao)
DFE_DECLARE_CONVERSIONS(TFxTipoAmbiente, TipoAmbienteToStr, TryStrToTipoAmbiente,
                        StrToTipoAmbiente)
DFE_DECLARE_CONVERSIONS(TFxProcessoEmissao, ProcessoEmissaoToStr, TryStrToProcessoEmissao,
                        StrToProcessoEmissao)
DFE_DECLARE_CONVERSIONS(TModal, ModalToStr, TryStrToModal, StrToModal)
DFE_DECLARE_CONVERSIONS(TIndicador, IndicadorToStr, TryStrToIndicador, StrToIndicador)
DFE_DECLARE_CONVERSIONS(TIndicadorEx, IndicadorExToStr, TryStrToIndicadorEx, StrToIndicadorEx)
DFE_DECLARE_CONVERSIONS(TSituacaoDFe, SituacaoDFeToStr, TryStrToSituacaoDFe, StrToSituacaoDFe)
DFE_DECLARE_CONVERSIONS(TTipoNFe, TipoNFeToStr, TryStrToTipoNFe, StrToTipoNFe)
DFE_DECLARE_CONVERSIONS(TOrigemMercadoria, OrigemMercadoriaToStr, TryStrToOrigemMercadoria,
                        StrToOrigemMercadoria)
DFE_DECLARE_CONVERSIONS(TCSTIcms, CSTIcmsToStr, TryStrToCSTIcms, StrToCSTIcms)
DFE_DECLARE_CONVERSIONS(TCSOSNIcms, CSOSNIcmsToStr, TryStrToCSOSNIcms, StrToCSOSNIcms)
DFE_DECLARE_CONVERSIONS(TCSTPis, CSTPisToStr, TryStrToCSTPis, StrToCSTPis)
DFE_DECLARE_CONVERSIONS(TCSTCofins, CSTCofinsToStr, TryStrToCSTCofins, StrToCSTCofins)
DFE_DECLARE_CONVERSIONS(TTipoRodado, TipoRodadoToStr, TryStrToTipoRodado, StrToTipoRodado)
DFE_DECLARE_CONVERSIONS(TTipoCarroceria, TipoCarroceriaToStr, TryStrToTipoCarroceria,
                        StrToTipoCarroceria)
DFE_DECLARE_CONVERSIONS(TtpIntegra, tpIntegraToStr, TryStrTotpIntegra, StrTotpIntegra)
DFE_DECLARE_CONVERSIONS(TUnidTransp, UnidTranspToStr, TryStrToUnidTransp, StrToUnidTransp)
DFE_DECLARE_CONVERSIONS(TUnidCarga, UnidCargaToStr, TryStrToUnidCarga, StrToUnidCarga)
DFE_DECLARE_CONVERSIONS(TtpProp, tpPropToStr, TryStrTotpProp, StrTotpProp)
DFE_DECLARE_CONVERSIONS(TUnidMed, UnidMedToStr, TryStrToUnidMed, StrToUnidMed)
DFE_DECLARE_CONVERSIONS(TTipoNavegacao, TipoNavegacaoToStr, TryStrToTipoNavegacao,
                        StrToTipoNavegacao)
DFE_DECLARE_CONVERSIONS(TindIEDest, indIEDestToStr, TryStrToindIEDest, StrToindIEDest)
DFE_DECLARE_CONVERSIONS(TRegTribISSQN, RegTribISSQNToStr, TryStrToRegTribISSQN,
                        StrToRegTribISSQN)
DFE_DECLARE_CONVERSIONS(TindIncentivo, indIncentivoToStr, TryStrToindIncentivo,
                        StrToindIncentivo)
DFE_DECLARE_CONVERSIONS(TtpNFDebito, tpNFDebitoToStr, TryStrTotpNFDebito, StrTotpNFDebito)
DFE_DECLARE_CONVERSIONS(TtpNFCredito, tpNFCreditoToStr, TryStrTotpNFCredito, StrTotpNFCredito)
DFE_DECLARE_CONVERSIONS(TtpEnteGov, tpEnteGovToStr, TryStrTotpEnteGov, StrTotpEnteGov)
DFE_DECLARE_CONVERSIONS(TtpOperGov, tpOperGovToStr, TryStrTotpOperGov, StrTotpOperGov)
DFE_DECLARE_CONVERSIONS(TCSTIBSCBS, CSTIBSCBSToStr, TryStrToCSTIBSCBS, StrToCSTIBSCBS)
DFE_DECLARE_CONVERSIONS(TcCredPres, cCredPresToStr, TryStrTocCredPres, StrTocCredPres)
DFE_DECLARE_CONVERSIONS(TIndAceitacao, IndAceitacaoToStr, TryStrToIndAceitacao,
                        StrToIndAceitacao)
DFE_DECLARE_CONVERSIONS(TTpCredPresIBSZFM, TpCredPresIBSZFMToStr, TryStrToTpCredPresIBSZFM,
                        StrToTpCredPresIBSZFM)
DFE_DECLARE_CONVERSIONS(TtpPagAnt, tpPagAntToStr, TryStrTotpPagAnt, StrTotpPagAnt)
DFE_DECLARE_CONVERSIONS(TtpALCZFMCBS, tpALCZFMCBSToStr, TryStrTotpALCZFMCBS, StrTotpALCZFMCBS)
DFE_DECLARE_CONVERSIONS(TtpRegimeIBSCBS, tpRegimeIBSCBSToStr, TryStrTotpRegimeIBSCBS,
                        StrTotpRegimeIBSCBS)
DFE_DECLARE_CONVERSIONS(TindRefPerda, indRefPerdaToStr, TryStrToindRefPerda, StrToindRefPerda)

// Second texts.
QString ModalToDescricao(TModal value);
// Gives a display sign such as "UND" for uUNIDADE, whose code is "03". It is not the inverse of
// StrToUnidMed.
QString UnidMedToSigla(TUnidMed value);
// Returns the fourth field of the ICMS row. Don't parse a code out of it: the text for cstICMSSN
// begins with "90" although its code is "SN", and cstICMSOutraUF also begins with "90" while its
// internal text is "91". CSTIcmsToStr gives the XML code, so converting cstICMSOutraUF to text and
// back yields cst90.
QString CSTIcmsToDescricao(TCSTIcms value);
// Suffix after "ICMSSN" of the XML group of a simple-national ICMS code.
QString CSOSNIcmsToGrupoICMSSN(TCSOSNIcms value);

// Event types: code, folder name, and the per-family text-to-event registry.
QString TipoEventoToStr(TFxTipoEvento value);
// Depends on the member and not on its code. teEncerramento and teCancSubst both have "110112",
// yet teCancSubst has its own name, "CancelamentoPorSubstituicao". Going through the code first
// would lose that distinction.
QString TipoEventoToNome(TFxTipoEvento value);
template <>
int MemberCount<TFxTipoEvento>();
using TStrToTpEvento = TFxTipoEvento (*)(bool& ok, const QString& s);
// One registry entry, pairing a document kind with the function that reads its event codes. The
// kind is needed because codes repeat: "110115" is both teNaoEmbarque and teInclusaoDFe, and
// "110117" is both teExcessoBagagem and teConfirmaServMDFe. A search by code alone would return
// one of them for the wrong family.
struct TStrToTpEventoDFe {
    // A plain function pointer, so a lambda can be used only if it captures nothing. The default
    // is null, and calling through an entry that was never filled in is undefined.
    TStrToTpEvento StrToTpEventoMethod = nullptr;
    // Kinds that differ only in letter case count as the same one, so "NFe" and "nfe" name a
    // single entry.
    QString NomeDFe;
};
// Registers the converter of a document kind; the first registration of a kind wins.
// Called while the program starts, before any document is processed.
void RegistrarStrToTpEventoDFe(TStrToTpEvento method, const QString& nomeDFe);
// teNaoMapeado when no converter is registered for the kind; ok is written only by the
// registered converter.
TFxTipoEvento StrToTpEventoDFe(bool& ok, const QString& s, const QString& nomeDFe);

// "resNFe_v1.01.xsd" and "schresNFe" both give schresNFe; an unknown name raises.
TSchemaDFe StrToSchemaDFe(const QString& s);
// The result keeps the "sch" prefix and has no version or extension, so it is not a file name.
// StrToSchemaDFe accepts it unchanged, which makes the pair reversible.
QString SchemaDFeToStr(TSchemaDFe value);  // the member name

// Lookups over parallel arrays. StrToEnumerado: the value at the first text equal to s
// ignoring case (ok True), else the first value (ok False). EnumeradoToStr: the text at the
// (last) position whose value equals value, empty when none.
QVariant StrToEnumerado(bool& ok, const QString& s, const QStringList& texts,
                        const QVariantList& values);
// Both lists must have the same order and length, since an index found in one is used in the
// other. With repeated values the two directions differ: for texts "a", "b" and values 5, 5,
// reading "a" gives 5, but writing 5 gives "b", the last position. A missing value yields an empty
// result without any flag, so it can't be told from an entry whose text is empty.
QVariant EnumeradoToStr(const QVariant& value, const QStringList& texts,
                        const QVariantList& values);

}  // namespace dfe
