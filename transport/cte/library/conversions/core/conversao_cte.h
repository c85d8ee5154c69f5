#pragma once

#include <QString>
#include <cstdint>

#include "dfe/codes/core/conversao.h"

// The CT-e's coded fields: each enumeration is one byte, its ordinal its position in the list
// below, and each list gives (member, XML code, printed text; empty where the field has no
// printed text). Two families of conversion:
// - lookup: code to value compares ignoring case, first equal code wins (ok true), else the
//   first member with ok false; value to code or text takes the last entry of the member,
//   empty when there is none; never raises (the core's StrToEnumerado / EnumeradoToStr);
// - indexed (TModeloNF, TclassDuto, TtpContratacao): value to code by ordinal, code to value
//   matching exactly, raising EFxException "Valor string inválido para <Type>: <code>".
// The enumerations the CT-e shares with the other documents (TModal, TCSTIcms, TUnidMed,
// TindIEDest, TtpRegimeIBSCBS, ...) are the core's.

namespace transport::cte {

using dfe::TFxTipoEvento;
using dfe::TModal;

#define CTE_LIST_TModeloNF(X) X(moNF011AAvulsa, "01", "") X(moNFProdutor, "04", "")
#define CTE_LIST_TVersaoCTe(X) X(ve200, "2.00", "") X(ve300, "3.00", "") X(ve400, "4.00", "")
// The simplified CT-e is a model 57 too, so "57" reads as moCTe.
#define CTE_LIST_TModeloCTe(X) \
    X(moCTe, "57", "CTe")      \
    X(moGTVe, "64", "GTVe") X(moCTeOS, "67", "CTeOS") X(moCTeSimp, "57", "CTeSimp")
#define CTE_LIST_TFormaPagamento(X) \
    X(fpPago, "0", "PAGO") X(fpAPagar, "1", "A PAGAR") X(fpOutros, "2", "OUTROS")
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
#define CTE_LIST_TRetira(X) X(rtSim, "0", "") X(rtNao, "1", "")
#define CTE_LIST_TTomador(X)                                                \
    X(tmRemetente, "0", "REMETENTE")                                        \
    X(tmExpedidor, "1", "EXPEDIDOR")                                        \
    X(tmRecebedor, "2", "RECEBEDOR") X(tmDestinatario, "3", "DESTINATARIO") \
        X(tmOutros, "4", "OUTROS")
#define CTE_LIST_TLotacao(X) X(ltNao, "0", "") X(ltSim, "1", "")
#define CTE_LIST_TDirecao(X) \
    X(drNorte, "N", "") X(drLeste, "L", "") X(drSul, "S", "") X(drOeste, "O", "")
#define CTE_LIST_TTipoTrafego(X) \
    X(ttProprio, "0", "") X(ttMutuo, "1", "") X(ttRodoferroviario, "2", "") X(ttRodoviario, "3", "")
#define CTE_LIST_TTipoDataPeriodo(X)                                        \
    X(tdSemData, "0", "")                                                   \
    X(tdNaData, "1", "")                                                    \
    X(tdAteData, "2", "") X(tdApartirData, "3", "") X(tdNoPeriodo, "4", "") \
        X(tdNaoInformado, "-1", "")
#define CTE_LIST_TTipoHorarioIntervalo(X)                                           \
    X(thSemHorario, "0", "")                                                        \
    X(thNoHorario, "1", "")                                                         \
    X(thAteHorario, "2", "") X(thApartirHorario, "3", "") X(thNoIntervalo, "4", "") \
        X(thNaoInformado, "-1", "")
#define CTE_LIST_TTipoDocumento(X) \
    X(tdDeclaracao, "00", "")      \
    X(tdDutoviario, "10", "") X(tdCFeSAT, "59", "") X(tdNFCe, "65", "") X(tdOutros, "99", "")
#define CTE_LIST_TTipoDocumentoAnterior(X)                                             \
    X(daCTRC, "00", "")                                                                \
    X(daCTAC, "01", "")                                                                \
    X(daACT, "02", "") X(daNF7, "03", "") X(daNF27, "04", "") X(daCAN, "05", "")       \
        X(daCTMC, "06", "") X(daATRE, "07", "") X(daDTA, "08", "") X(daCAI, "09", "")  \
            X(daCCPI, "10", "") X(daCA, "11", "") X(daTIF, "12", "") X(daBL, "13", "") \
                X(daOutros, "99", "")
#define CTE_LIST_TTipoPropriedade(X) X(tpProprio, "P", "") X(tpTerceiro, "T", "")
#define CTE_LIST_TTrafegoMutuo(X) X(tmOrigem, "1", "") X(tmDestino, "2", "")
#define CTE_LIST_TindNegociavel(X) X(inNaoNegociavel, "0", "") X(inNegociavel, "1", "")
#define CTE_LIST_TTipoVeiculo(X) X(tvTracao, "0", "") X(tvReboque, "1", "")
#define CTE_LIST_TRspSeg(X)                                                 \
    X(rsRemetente, "0", "REMETENTE")                                        \
    X(rsExpedidor, "1", "EXPEDIDOR")                                        \
    X(rsRecebedor, "2", "RECEBEDOR") X(rsDestinatario, "3", "DESTINATARIO") \
        X(rsEmitenteCTe, "4", "EMITENTE") X(rsTomadorServico, "5", "TOMADOR SERVICO")
#define CTE_LIST_TEspecie(X) \
    X(teNumerario, "1", "") X(teCheque, "2", "") X(teMoeda, "3", "") X(teOutros, "4", "")
#define CTE_LIST_TpInfManu(X)                                                                   \
    X(imCEEAV, "01", "")                                                                        \
    X(imAPCDEA, "02", "")                                                                       \
    X(imSAC, "03", "") X(imAPDENR, "04", "") X(imAPQI, "05", "") X(imGSR, "06", "")             \
        X(imNR, "07", "") X(imAPCC, "08", "") X(imAAGA, "09", "") X(imPI965, "10", "")          \
            X(imPI966, "11", "") X(imPI967, "12", "") X(imPI968, "13", "") X(imPI969, "14", "") \
                X(imPI970, "15", "") X(imOUTRO, "99", "")
#define CTE_LIST_TpUniMed(X) \
    X(umKG, "1", "")         \
    X(umKGG, "2", "") X(umLitros, "3", "") X(umTI, "4", "") X(umUnidades, "5", "")
#define CTE_LIST_TtpFretamento(X) X(tfNenhum, "", "") X(tfEventual, "1", "") X(tpContinuo, "2", "")
#define CTE_LIST_TtpComp(X) \
    X(tcCustodia, "1", "")  \
    X(tcEmbarque, "2", "")  \
    X(tcTempodeespera, "3", "") X(tcMalote, "4", "") X(tcAdValorem, "5", "") X(tcOutros, "6", "")
#define CTE_LIST_TtpNumerario(X) X(tnNacional, "1", "") X(tnEstrangeiro, "2", "")
#define CTE_LIST_TCRT(X)                                             \
    X(crtNenhum, "", "")                                             \
    X(crtSimplesNacional, "1", "")                                   \
    X(crtSimplesExcessoReceita, "2", "") X(crtRegimeNormal, "3", "") \
        X(crtSimplesNacionalMEI, "4", "")
#define CTE_LIST_TtpMotivo(X)                 \
    X(tmNaoEncontrado, "1", "Não Encontrado") \
    X(tmRecusa, "2", "Recusa") X(tmInexistente, "3", "Inexistente") X(tmOutro, "4", "Outro")
#define CTE_LIST_TtpPrest(X) X(tpTotal, "1", "") X(tpParcial, "2", "")
#define CTE_LIST_TclassDuto(X) \
    X(tcdNenhum, "", "") X(tcdGasoduto, "1", "") X(tcdMineroduto, "2", "") X(tcdOleoduto, "3", "")
// The codes of the published pipeline layout (0 point to point, 1 entry capacity, 2 exit
// capacity); the empty code is the absent tag.
#define CTE_LIST_TtpContratacao(X) \
    X(tcNenhum, "", "")            \
    X(tcPontaPonto, "0", "") X(tcCapacidadeEntrada, "1", "") X(tcCapacidadeSaida, "2", "")

#define CTE_ENUM_MEMBER(m, codigo, texto) m,
#define CTE_DECLARE_ENUM(Type) enum class Type : std::uint8_t { CTE_LIST_##Type(CTE_ENUM_MEMBER) };

CTE_DECLARE_ENUM(TModeloNF)
CTE_DECLARE_ENUM(TVersaoCTe)
CTE_DECLARE_ENUM(TModeloCTe)
CTE_DECLARE_ENUM(TFormaPagamento)
CTE_DECLARE_ENUM(TTipoCTe)
CTE_DECLARE_ENUM(TTipoServico)
CTE_DECLARE_ENUM(TRetira)
CTE_DECLARE_ENUM(TTomador)
CTE_DECLARE_ENUM(TLotacao)
CTE_DECLARE_ENUM(TDirecao)
CTE_DECLARE_ENUM(TTipoTrafego)
CTE_DECLARE_ENUM(TTipoDataPeriodo)
CTE_DECLARE_ENUM(TTipoHorarioIntervalo)
CTE_DECLARE_ENUM(TTipoDocumento)
CTE_DECLARE_ENUM(TTipoDocumentoAnterior)
CTE_DECLARE_ENUM(TTipoPropriedade)
CTE_DECLARE_ENUM(TTrafegoMutuo)
CTE_DECLARE_ENUM(TindNegociavel)
CTE_DECLARE_ENUM(TTipoVeiculo)
CTE_DECLARE_ENUM(TRspSeg)
CTE_DECLARE_ENUM(TEspecie)
CTE_DECLARE_ENUM(TpInfManu)
CTE_DECLARE_ENUM(TpUniMed)
CTE_DECLARE_ENUM(TtpFretamento)
CTE_DECLARE_ENUM(TtpComp)
CTE_DECLARE_ENUM(TtpNumerario)
CTE_DECLARE_ENUM(TCRT)
CTE_DECLARE_ENUM(TtpMotivo)
CTE_DECLARE_ENUM(TtpPrest)
CTE_DECLARE_ENUM(TclassDuto)
CTE_DECLARE_ENUM(TtpContratacao)

// Enumerations without a code conversion.
enum class TTamanhoPapel : std::uint8_t { tpA4, tpA4_2vias, tpA5 };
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

// Lookup family.
#define CTE_DECLARE_LOOKUP(Type, ToStr, StrTo) \
    QString ToStr(Type value);                 \
    Type StrTo(bool& ok, const QString& s);

CTE_DECLARE_LOOKUP(TVersaoCTe, VersaoCTeToStr, StrToVersaoCTe)
CTE_DECLARE_LOOKUP(TModeloCTe, ModeloCTeToStr, StrToModeloCTe)
CTE_DECLARE_LOOKUP(TFormaPagamento, FormaPagamentoToStr, StrToFormaPagamento)
CTE_DECLARE_LOOKUP(TTipoCTe, TipoCTeToStr, StrToTipoCTe)
CTE_DECLARE_LOOKUP(TTipoServico, TipoServicoToStr, StrToTipoServico)
CTE_DECLARE_LOOKUP(TRetira, RetiraToStr, StrToRetira)
CTE_DECLARE_LOOKUP(TTomador, TomadorToStr, StrToTomador)
CTE_DECLARE_LOOKUP(TLotacao, LotacaoToStr, StrToLotacao)
CTE_DECLARE_LOOKUP(TDirecao, DirecaoToStr, StrToDirecao)
CTE_DECLARE_LOOKUP(TTipoTrafego, TipoTrafegoToStr, StrToTipoTrafego)
CTE_DECLARE_LOOKUP(TTipoDataPeriodo, TipoDataPeriodoToStr, StrToTipoDataPeriodo)
CTE_DECLARE_LOOKUP(TTipoHorarioIntervalo, TipoHorarioIntervaloToStr, StrToTipoHorarioIntervalo)
CTE_DECLARE_LOOKUP(TTipoDocumento, TipoDocumentoToStr, StrToTipoDocumento)
CTE_DECLARE_LOOKUP(TTipoDocumentoAnterior, TipoDocumentoAnteriorToStr, StrToTipoDocumentoAnterior)
CTE_DECLARE_LOOKUP(TTipoPropriedade, TipoPropriedadeToStr, StrToTipoPropriedade)
CTE_DECLARE_LOOKUP(TTrafegoMutuo, TrafegoMutuoToStr, StrToTrafegoMutuo)
CTE_DECLARE_LOOKUP(TindNegociavel, indNegociavelToStr, StrToindNegociavel)
CTE_DECLARE_LOOKUP(TTipoVeiculo, TipoVeiculoToStr, StrToTipoVeiculo)
CTE_DECLARE_LOOKUP(TRspSeg, RspSegToStr, StrToRspSeg)
CTE_DECLARE_LOOKUP(TEspecie, EspecieToStr, StrToEspecie)
CTE_DECLARE_LOOKUP(TpInfManu, pInfManuToStr, StrTopInfManu)
CTE_DECLARE_LOOKUP(TpUniMed, pUniMedToStr, StrTopUniMed)
CTE_DECLARE_LOOKUP(TtpFretamento, tpFretamentoToStr, StrTotpFretamento)
CTE_DECLARE_LOOKUP(TtpComp, tpCompToStr, StrTotpComp)
CTE_DECLARE_LOOKUP(TtpNumerario, tpNumerarioToStr, StrTotpNumerario)
CTE_DECLARE_LOOKUP(TCRT, CRTCTeToStr, StrToCRTCTe)
CTE_DECLARE_LOOKUP(TtpMotivo, tpMotivoToStr, StrTotpMotivo)
CTE_DECLARE_LOOKUP(TtpPrest, tpPrestToStr, StrTotpPrest)

// The printed texts (empty for a member without one).
QString ModeloCTeToPrefixo(TModeloCTe value);  // the model name: "CTe", "GTVe", "CTeOS", "CTeSimp"
QString FormaPagamentoToDescricao(TFormaPagamento value);
QString TipoCTeToDescricao(TTipoCTe value);
QString TipoServicoToDescricao(TTipoServico value);
QString TomadorToDescricao(TTomador value);
QString RspSegToDescricao(TRspSeg value);
QString tpMotivoToDescricao(TtpMotivo value);

// Indexed family.
#define CTE_DECLARE_INDEXED(Type, ToStr, StrTo) \
    QString ToStr(Type value);                  \
    Type StrTo(const QString& s);

CTE_DECLARE_INDEXED(TModeloNF, ModeloNFToStr, StrToModeloNF)
CTE_DECLARE_INDEXED(TclassDuto, classDutoToStr, StrToclassDuto)
CTE_DECLARE_INDEXED(TtpContratacao, tpContratacaoToStr, StrTotpContratacao)

// Versions: 2, 3 or 4; any other number gives ve200 with ok false.
double VersaoCTeToDbl(TVersaoCTe value);
TVersaoCTe DblToVersaoCTe(bool& ok, double value);
// The attribute versaoModal: empty for a value outside TModal, "3.00" for ve300, "4.00" for
// ve400 and "2.00" for any other version.
QString VersaoModalToStr(TVersaoCTe versao, TModal modal);

}  // namespace transport::cte
