/*
 * Holds each code list once, as a macro that applies X to every entry, and derives the rest from
 * it: CTE_CODIGOS is expanded here into the enumerations and then into the conversion
 * declarations, and again in the .cpp into tables and function bodies. The order of a list is
 * therefore part of its meaning, since it sets the ordinals and the member that a failed lookup
 * falls back to. Lookup readers report failure through ok and still return a member, so ok has to
 * be tested before the value is used; indexed readers raise instead. A new coded type needs its
 * list and one row in CTE_CODIGOS.
 */
#pragma once

#include <QString>
#include <cstdint>

#include "dfe/codes/core/conversao.h"
#include "transport/shared/documento/core/documento_transporte_codigos.h"

// The CT-e's coded fields, built as the transport documents' coded enumerations are
// (documento_transporte_codigos.h): each list below gives (member, XML code, printed text; empty
// where the field has no printed text), and CTE_CODIGOS names each type with its conversions,
// of the lookup family (the core's StrToEnumerado / EnumeradoToStr) or of the indexed one
// (TModeloNF, TclassDuto, TtpContratacao). The enumerations the CT-e shares with the other
// documents (TModal, TCSTIcms, TUnidMed, TindIEDest, TtpRegimeIBSCBS, ...) are the core's.

namespace transport::cte {

using dfe::TFxTipoEvento;
using dfe::TModal;

// The formatter settles on no single layout for these lists: they stay as they are written.
// clang-format off
#define CTE_LIST_TModeloNF(X) X(moNF011AAvulsa, "01", "") X(moNFProdutor, "04", "")
// The code is compared as text, not as a number: "4" and "4.0" are not found and read as ve200
// with ok false.
#define CTE_LIST_TVersaoCTe(X) X(ve200, "2.00", "") X(ve300, "3.00", "") X(ve400, "4.00", "")
// The simplified CT-e is a model 57 too, so "57" reads as moCTe.
#define CTE_LIST_TModeloCTe(X) \
    X(moCTe, "57", "CTe")      \
    X(moGTVe, "64", "GTVe") X(moCTeOS, "67", "CTeOS") X(moCTeSimp, "57", "CTeSimp")
// An unknown code such as "3" reads as fpPago, a real value, so a caller that ignores ok would
// take the freight as paid.
#define CTE_LIST_TFormaPagamento(X) \
    X(fpPago, "0", "PAGO") X(fpAPagar, "1", "A PAGAR") X(fpOutros, "2", "OUTROS")
// Codes and ordinals run together from 0 to 6; a member put in the middle would shift the ordinals
// after it, which the tests spell out.
#define CTE_LIST_TTipoCTe(X)                                                                 \
    X(tcNormal, "0", "NORMAL")                                                               \
    X(tcComplemento, "1", "COMPLEMENTO")                                                     \
    X(tcAnulacao, "2", "ANULAÇÃO") X(tcSubstituto, "3", "SUBSTITUTO") X(tcGTVe, "4", "GTVe") \
        X(tcCTeSimp, "5", "CTe Simplificado")                                                \
            X(tcSubstCTeSimpl, "6", "CTe Simplificado Substituto")
// There is no code "5".
#define CTE_LIST_TTipoServico(X)                                                                   \
    X(tsNormal, "0", "NORMAL")                                                                     \
    X(tsSubcontratacao, "1", "SUBCONTRATAÇÃO")                                                     \
    X(tsRedespacho, "2", "REDESPACHO") X(tsIntermediario, "3", "REDESP. INTERMEDIÁRIO")            \
        X(tsMultimodal, "4", "VINC. A MULTIMODAL") X(tsTranspPessoas, "6", "TRANSP. PESSOAS")      \
            X(tsTranspValores, "7", "TRANSP. VALORES") X(tsExcessoBagagem, "8", "EXCESSO BAGAGEM") \
                X(tsGTV, "9", "GTV")
// Yes is "0" and no is "1" here, the reverse of TLotacao, so neither the code nor the ordinal can
// be used as a truth value.
#define CTE_LIST_TRetira(X) X(rtSim, "0", "") X(rtNao, "1", "")
// The first four members match those of TRspSeg in order and code, but "4" is tmOutros here and
// rsEmitenteCTe there, so a value of one type must not be cast to the other.
#define CTE_LIST_TTomador(X)                                                \
    X(tmRemetente, "0", "REMETENTE")                                        \
    X(tmExpedidor, "1", "EXPEDIDOR")                                        \
    X(tmRecebedor, "2", "RECEBEDOR") X(tmDestinatario, "3", "DESTINATARIO") \
        X(tmOutros, "4", "OUTROS")
// No comes first, so an unknown code such as "2" falls back to ltNao with ok false.
#define CTE_LIST_TLotacao(X) X(ltNao, "0", "") X(ltSim, "1", "")
// The codes are letters read in either case, so "n" gives drNorte. The whole code has to match:
// "NO" is not found, although it starts with a valid letter.
#define CTE_LIST_TDirecao(X) \
    X(drNorte, "N", "NORTE") X(drLeste, "L", "LESTE") X(drSul, "S", "SUL") X(drOeste, "O", "OESTE")
#define CTE_LIST_TTipoTrafego(X) \
    X(ttProprio, "0", "") X(ttMutuo, "1", "") X(ttRodoferroviario, "2", "") X(ttRodoviario, "3", "")
// tdNaoInformado stands last, with ordinal 5 and code "-1". An unknown or empty code does not read
// as it but as tdSemData, the first member, with ok false.
#define CTE_LIST_TTipoDataPeriodo(X)                                        \
    X(tdSemData, "0", "")                                                   \
    X(tdNaData, "1", "")                                                    \
    X(tdAteData, "2", "") X(tdApartirData, "3", "") X(tdNoPeriodo, "4", "") \
        X(tdNaoInformado, "-1", "")
// Follows TTipoDataPeriodo position by position, with the same codes; here too "-1" belongs to
// ordinal 5 and the fallback is the first member, thSemHorario.
#define CTE_LIST_TTipoHorarioIntervalo(X)                                           \
    X(thSemHorario, "0", "")                                                        \
    X(thNoHorario, "1", "")                                                         \
    X(thAteHorario, "2", "") X(thApartirHorario, "3", "") X(thNoIntervalo, "4", "") \
        X(thNaoInformado, "-1", "")
// The codes have gaps, so they cannot be worked out from the ordinal: tdCFeSAT is ordinal 2 and
// writes "59". Both digits are needed in reading, as "0" does not match "00".
#define CTE_LIST_TTipoDocumento(X) \
    X(tdDeclaracao, "00", "")      \
    X(tdDutoviario, "10", "") X(tdCFeSAT, "59", "") X(tdNFCe, "65", "") X(tdOutros, "99", "")
// Codes follow the ordinals up to daBL, 13; daOutros is ordinal 14 but writes "99", and "14" is
// not a code. daBL has a code and no printed text, so its description is empty while its code is
// still written.
#define CTE_LIST_TTipoDocumentoAnterior(X)                                                        \
    X(daCTRC, "00", "CTRC")                                                                       \
    X(daCTAC, "01", "CTAC")                                                                       \
    X(daACT, "02", "ACT") X(daNF7, "03", "NF M7") X(daNF27, "04", "NF M27") X(daCAN, "05", "CAN") \
        X(daCTMC, "06", "CTMC") X(daATRE, "07", "ATRE") X(daDTA, "08", "DTA")                     \
            X(daCAI, "09", "CAI") X(daCCPI, "10", "CCPI") X(daCA, "11", "CA")                     \
                X(daTIF, "12", "TIF") X(daBL, "13", "") X(daOutros, "99", "Outros")
// An unknown letter such as "X" falls back to tpProprio, with ok false.
#define CTE_LIST_TTipoPropriedade(X) X(tpProprio, "P", "") X(tpTerceiro, "T", "")
// Codes start at 1 while ordinals start at 0: tmOrigem is ordinal 0 and writes "1", and the text
// "0" is not found.
#define CTE_LIST_TTrafegoMutuo(X) X(tmOrigem, "1", "") X(tmDestino, "2", "")
// The non-negotiable member comes first and so is what an unknown code such as "2" reads as.
#define CTE_LIST_TindNegociavel(X) X(inNaoNegociavel, "0", "") X(inNegociavel, "1", "")
#define CTE_LIST_TTipoVeiculo(X) X(tvTracao, "0", "") X(tvReboque, "1", "")
// Codes equal the ordinals, 0 to 5. See TTomador before reusing a value between the two types,
// since they part at "4".
#define CTE_LIST_TRspSeg(X)                                                 \
    X(rsRemetente, "0", "REMETENTE")                                        \
    X(rsExpedidor, "1", "EXPEDIDOR")                                        \
    X(rsRecebedor, "2", "RECEBEDOR") X(rsDestinatario, "3", "DESTINATARIO") \
        X(rsEmitenteCTe, "4", "EMITENTE") X(rsTomadorServico, "5", "TOMADOR SERVICO")
// The code is the ordinal plus one, so teOutros is ordinal 3 and writes "4"; both "0" and "5" fall
// back to teNumerario with ok false.
#define CTE_LIST_TEspecie(X) \
    X(teNumerario, "1", "") X(teCheque, "2", "") X(teMoeda, "3", "") X(teOutros, "4", "")
// The code is the ordinal plus one, in two digits, up to imPI970: imPI967 is ordinal 11 and writes
// "12". imOUTRO breaks the run, with ordinal 15 and code "99". The leading zero counts, so "1"
// does not read as "01".
#define CTE_LIST_TpInfManu(X)                                                                   \
    X(imCEEAV, "01", "")                                                                        \
    X(imAPCDEA, "02", "")                                                                       \
    X(imSAC, "03", "") X(imAPDENR, "04", "") X(imAPQI, "05", "") X(imGSR, "06", "")             \
        X(imNR, "07", "") X(imAPCC, "08", "") X(imAAGA, "09", "") X(imPI965, "10", "")          \
            X(imPI966, "11", "") X(imPI967, "12", "") X(imPI968, "13", "") X(imPI969, "14", "") \
                X(imPI970, "15", "") X(imOUTRO, "99", "")
// Codes start at 1, so a numeric cast of the code would land one member too far: "3" is umLitros,
// which has ordinal 2.
#define CTE_LIST_TpUniMed(X) \
    X(umKG, "1", "")         \
    X(umKGG, "2", "") X(umLitros, "3", "") X(umTI, "4", "") X(umUnidades, "5", "")
// The empty code is an entry of its own: "" reads as tfNenhum with ok true, while "0" gives the
// same member with ok false.
#define CTE_LIST_TtpFretamento(X) X(tfNenhum, "", "") X(tfEventual, "1", "") X(tpContinuo, "2", "")
// No member stands for an absent value here, so a failed read gives tcCustodia, which only ok
// separates from a real "1".
#define CTE_LIST_TtpComp(X) \
    X(tcCustodia, "1", "")  \
    X(tcEmbarque, "2", "")  \
    X(tcTempodeespera, "3", "") X(tcMalote, "4", "") X(tcAdValorem, "5", "") X(tcOutros, "6", "")
#define CTE_LIST_TtpNumerario(X) X(tnNacional, "1", "") X(tnEstrangeiro, "2", "")
// crtNenhum holds the empty code, so a missing value is a successful read and writes back as
// empty. That entry also makes the ordinals equal to the numeric codes: crtSimplesNacional is 1.
#define CTE_LIST_TCRT(X)                                             \
    X(crtNenhum, "", "")                                             \
    X(crtSimplesNacional, "1", "")                                   \
    X(crtSimplesExcessoReceita, "2", "") X(crtRegimeNormal, "3", "") \
        X(crtSimplesNacionalMEI, "4", "")
// The fallback is a real reason: an empty or unknown code reads as tmNaoEncontrado, and its
// description would be "Não Encontrado" if ok were ignored.
#define CTE_LIST_TtpMotivo(X)                 \
    X(tmNaoEncontrado, "1", "Não Encontrado") \
    X(tmRecusa, "2", "Recusa") X(tmInexistente, "3", "Inexistente") X(tmOutro, "4", "Outro")
// An empty code is not found here and falls back to tpTotal with ok false.
#define CTE_LIST_TtpPrest(X) X(tpTotal, "1", "") X(tpParcial, "2", "")
// Of the indexed family: "" is valid and reads as tcdNenhum, but "0" and a single blank raise an
// exception instead of falling back to it.
#define CTE_LIST_TclassDuto(X) \
    X(tcdNenhum, "", "") X(tcdGasoduto, "1", "") X(tcdMineroduto, "2", "") X(tcdOleoduto, "3", "")
// The codes of the published pipeline layout (0 point to point, 1 entry capacity, 2 exit
// capacity); the empty code is the absent tag.
#define CTE_LIST_TtpContratacao(X) \
    X(tcNenhum, "", "")            \
    X(tcPontaPonto, "0", "") X(tcCapacidadeEntrada, "1", "") X(tcCapacidadeSaida, "2", "")
// clang-format on

// Every coded type with its writer and reader: L of the lookup family, I of the indexed one.
#define CTE_CODIGOS(L, I)                                                             \
    L(TVersaoCTe, VersaoCTeToStr, StrToVersaoCTe)                                     \
    L(TModeloCTe, ModeloCTeToStr, StrToModeloCTe)                                     \
    L(TFormaPagamento, FormaPagamentoToStr, StrToFormaPagamento)                      \
    L(TTipoCTe, TipoCTeToStr, StrToTipoCTe)                                           \
    L(TTipoServico, TipoServicoToStr, StrToTipoServico)                               \
    L(TRetira, RetiraToStr, StrToRetira)                                              \
    L(TTomador, TomadorToStr, StrToTomador)                                           \
    L(TLotacao, LotacaoToStr, StrToLotacao)                                           \
    L(TDirecao, DirecaoToStr, StrToDirecao)                                           \
    L(TTipoTrafego, TipoTrafegoToStr, StrToTipoTrafego)                               \
    L(TTipoDataPeriodo, TipoDataPeriodoToStr, StrToTipoDataPeriodo)                   \
    L(TTipoHorarioIntervalo, TipoHorarioIntervaloToStr, StrToTipoHorarioIntervalo)    \
    L(TTipoDocumento, TipoDocumentoToStr, StrToTipoDocumento)                         \
    L(TTipoDocumentoAnterior, TipoDocumentoAnteriorToStr, StrToTipoDocumentoAnterior) \
    L(TTipoPropriedade, TipoPropriedadeToStr, StrToTipoPropriedade)                   \
    L(TTrafegoMutuo, TrafegoMutuoToStr, StrToTrafegoMutuo)                            \
    L(TindNegociavel, indNegociavelToStr, StrToindNegociavel)                         \
    L(TTipoVeiculo, TipoVeiculoToStr, StrToTipoVeiculo)                               \
    L(TRspSeg, RspSegToStr, StrToRspSeg)                                              \
    L(TEspecie, EspecieToStr, StrToEspecie)                                           \
    L(TpInfManu, pInfManuToStr, StrTopInfManu)                                        \
    L(TpUniMed, pUniMedToStr, StrTopUniMed)                                           \
    L(TtpFretamento, tpFretamentoToStr, StrTotpFretamento)                            \
    L(TtpComp, tpCompToStr, StrTotpComp)                                              \
    L(TtpNumerario, tpNumerarioToStr, StrTotpNumerario)                               \
    L(TCRT, CRTCTeToStr, StrToCRTCTe)                                                 \
    L(TtpMotivo, tpMotivoToStr, StrTotpMotivo)                                        \
    L(TtpPrest, tpPrestToStr, StrTotpPrest)                                           \
    I(TModeloNF, ModeloNFToStr, StrToModeloNF)                                        \
    I(TclassDuto, classDutoToStr, StrToclassDuto)                                     \
    I(TtpContratacao, tpContratacaoToStr, StrTotpContratacao)

// The list is found by pasting the type's name onto CTE_LIST_, so a list has to be named exactly
// after its type or the build stops. The two function names are taken only to fit the rows of
// CTE_CODIGOS.
#define CTE_ENUM(Type, ToStr, StrTo) DOC_TRANSP_ENUM(Type, CTE_LIST_##Type)
// Both families get the same macro, because an enumeration does not depend on how its codes are
// read. This has to come before the declarations below, whose signatures use these types.
CTE_CODIGOS(CTE_ENUM, CTE_ENUM)

// Enumerations without a code conversion.
enum class TTamanhoPapel : std::uint8_t { tpA4, tpA4_2vias, tpA5 };
// Members have no code text and no list, so nothing here converts them; they are known by name and
// ordinal only.
enum class TStatusFxCTe : std::uint8_t {
    stCTeIdle,
    stCTeStatusServico,
    stCTeRecepcao,
    stCTeRetRecepcao,
    stCTeConsulta,
    stCTeCancelamento,
    stCTeInutilizacao,
    stCTeRecibo,
    stCTeCadastro,
    stCTeEmail,
    stCTeCCe,
    stCTeEvento,
    stCTeDistDFeInt,
    stCTeEnvioWebService
};

// A lookup type gets a reader with a flag, as StrToTipoCTe(ok, "3"); an indexed type gets one
// without, as StrToModeloNF("01"), which raises on a bad code.
CTE_CODIGOS(DOC_TRANSP_DECLARAR_LOOKUP, DOC_TRANSP_DECLARAR_INDEXADO)

// The printed texts (empty for a member without one).
QString ModeloCTeToPrefixo(TModeloCTe value);  // the model name: "CTe", "GTVe", "CTeOS", "CTeSimp"
// The description functions go one way only: no reader turns a printed text back into a member.
QString FormaPagamentoToDescricao(TFormaPagamento value);
QString TipoCTeToDescricao(TTipoCTe value);
// The text follows the member, not the code number: tsTranspPessoas has ordinal 5 and code "6" and
// prints "TRANSP. PESSOAS".
QString TipoServicoToDescricao(TTipoServico value);
QString TomadorToDescricao(TTomador value);
QString RspSegToDescricao(TRspSeg value);
QString DirecaoToDescricao(TDirecao value);
QString TipoDocumentoAnteriorToDescricao(TTipoDocumentoAnterior value);
QString tpMotivoToDescricao(TtpMotivo value);

// Versions: 2, 3 or 4; any other number gives ve200 with ok false.
double VersaoCTeToDbl(TVersaoCTe value);
// ok is written on every call, so the caller need not set it beforehand.
TVersaoCTe DblToVersaoCTe(bool& ok, double value);
// The attribute versaoModal: empty for a value outside TModal, "3.00" for ve300, "4.00" for
// ve400 and "2.00" for any other version.
QString VersaoModalToStr(TVersaoCTe versao, TModal modal);

}  // namespace transport::cte
