#pragma once

#include <QString>
#include <cstdint>

#include "dfe/codes/core/conversao.h"
#include "transport/shared/documento/core/documento_transporte_codigos.h"

// The MDF-e's coded fields, built as the transport documents' coded enumerations are
// (documento_transporte_codigos.h): each list below gives (member, XML code, printed text; empty
// where the field has no printed text), and MDFE_CODIGOS names each type with its conversions,
// every pair of the lookup family (nothing raises). The enumerations the MDF-e shares with the
// other documents (TIndicador, TUnidTransp, TUnidMed, TTipoNavegacao, ...) are the core's.

namespace transport::mdfe {

using dfe::TIndicador;

// The formatter settles on no single layout for these lists: they stay as they are written.
// clang-format off
#define MDFE_LIST_TVersaoMDFe(X) X(ve100, "1.00", "") X(ve300, "3.00", "")
#define MDFE_LIST_TTpEmitenteMDFe(X) \
    X(teTransportadora, "1", "") X(teTranspCargaPropria, "2", "") X(teTranspCTeGlobalizado, "3", "")
#define MDFE_LIST_TModalMDFe(X)                                                               \
    X(moRodoviario, "1", "MODAL RODOVIÁRIO DE CARGA") X(moAereo, "2", "MODAL AÉREO DE CARGA") \
        X(moAquaviario, "3", "MODAL AQUAVIÁRIO DE CARGA")                                     \
            X(moFerroviario, "4", "MODAL FERROVIÁRIO DE CARGA")
// "0" (none) is the absent tpTransp.
#define MDFE_LIST_TTransportadorMDFe(X) \
    X(ttNenhum, "0", "") X(ttETC, "1", "") X(ttTAC, "2", "") X(ttCTC, "3", "")
#define MDFE_LIST_TRspSegMDFe(X) \
    X(rsEmitente, "1", "EMITENTE") X(rsTomadorServico, "2", "TOMADOR SERVICO")
#define MDFE_LIST_TCarga(X)                                                                 \
    X(tcGranelSolido, "01", "")                                                             \
    X(tcGranelLiquido, "02", "")                                                            \
    X(tcFrigorificada, "03", "")                                                            \
    X(tcConteinerizada, "04", "") X(tcCargaGeral, "05", "") X(tcNeogranel, "06", "")        \
        X(tcPerigosaGranelSolido, "07", "") X(tcPerigosaGranelLiquido, "08", "")            \
            X(tcPerigosaCargaFrigorificada, "09", "") X(tcPerigosaConteinerizada, "10", "") \
                X(tcPerigosaCargaGeral, "11", "") X(tcGranelPressurizada, "12", "")
#define MDFE_LIST_TIndPag(X) X(ipVista, "0", "") X(ipPrazo, "1", "")
#define MDFE_LIST_TComp(X)     \
    X(tcValePedagio, "01", "") \
    X(tcImpostos, "02", "") X(tcDespesas, "03", "") X(tcFrete, "04", "") X(tcOutros, "99", "")
// Stored manifests may hold "02" and "03", which layout 3.00a no longer accepts.
#define MDFE_LIST_TtpValePed(X) \
    X(tvpNenhum, "", "")        \
    X(tvpTAG, "01", "") X(tvpCupom, "02", "") X(tvpCartao, "03", "") X(tvpLeituraPlaca, "04", "")
// Not consecutive: "03", "05" and "09" are no category.
#define MDFE_LIST_TcategCombVeic(X)                                                            \
    X(tcNenhum, "", "")                                                                        \
    X(tcVeicCom2Eixos, "02", "")                                                               \
    X(tcVeicCom3Eixos, "04", "")                                                               \
    X(tcVeicCom4Eixos, "06", "") X(tcVeicCom5Eixos, "07", "") X(tcVeicCom6Eixos, "08", "")     \
        X(tcVeicCom7Eixos, "10", "") X(tcVeicCom8Eixos, "11", "") X(tcVeicCom9Eixos, "12", "") \
            X(tcVeicCom10Eixos, "13", "") X(tcVeicComAcima10Eixos, "14", "")
#define MDFE_LIST_TtpAntecip(X)       \
    X(taNenhum, "", "")               \
    X(taNaoPermiteAntecipar, "0", "") \
    X(taPermiteAntecipar, "1", "") X(taPermiteAnteciparComConfirmacao, "2", "")
// clang-format on

// Every coded type with its writer and reader (the versions have a table and no pair of their
// own).
#define MDFE_CODIGOS(L)                                           \
    L(TTpEmitenteMDFe, TpEmitenteToStr, StrToTpEmitente)          \
    L(TModalMDFe, ModalToStr, StrToModal)                         \
    L(TTransportadorMDFe, TransportadorToStr, StrToTransportador) \
    L(TRspSegMDFe, RspSegToStr, StrToRspSeg)                      \
    L(TCarga, CargaToStr, StrToCarga)                             \
    L(TIndPag, IndPagToStr, StrToIndPag)                          \
    L(TComp, CompToStr, StrToComp)                                \
    L(TtpValePed, tpValePedToStr, StrTotpValePed)                 \
    L(TcategCombVeic, categCombVeicToStr, StrTocategCombVeic)     \
    L(TtpAntecip, tpAntecipToStr, StrTotpAntecip)

DOC_TRANSP_ENUM(TVersaoMDFe, MDFE_LIST_TVersaoMDFe)
#define MDFE_ENUM(Type, ToStr, StrTo) DOC_TRANSP_ENUM(Type, MDFE_LIST_##Type)
MDFE_CODIGOS(MDFE_ENUM)

// State of the MDF-e component; no code.
enum class TStatusFxMDFe : std::uint8_t {
    stMDFeIdle,
    stMDFeStatusServico,
    stMDFeRecepcao,
    stMDFeRetRecepcao,
    stMDFeConsulta,
    stMDFeRecibo,
    stMDFeEmail,
    stMDFeEvento,
    stMDFeDistDFeInt,
    stMDFeEnvioWebService
};

MDFE_CODIGOS(DOC_TRANSP_DECLARAR_LOOKUP)
// indAltoDesemp: "1" for tiSim, empty for tiNao; a miss (also "0") gives tiSim with ok false.
DOC_TRANSP_DECLARAR_LOOKUP(TIndicador, IndAltoDesempToStr, StrToIndAltoDesemp)

// The caption of the insurance party on the DAMDFE: "EMITENTE", "TOMADOR SERVICO".
QString RspSegToTexto(TRspSegMDFe value);
// The title of the modal's block on the DAMDFE: "MODAL RODOVIÁRIO DE CARGA" and the like.
QString ModalToTitulo(TModalMDFe value);

// Versions: "1.00" and "3.00", empty outside the enumeration.
QString VersaoMDFeToStr(TVersaoMDFe value);
// As numbers 1.0 and 3.0 (0 outside the enumeration); from a number, any other number gives ve100
// with ok false.
double VersaoMDFeToDbl(TVersaoMDFe value);
TVersaoMDFe DblToVersaoMDFe(bool& ok, double value);
// The versaoModal attribute: the version text for each of the four modals; empty for a value
// outside the two enumerations.
QString VersaoModalMDFe(TVersaoMDFe versao, TModalMDFe modal);

}  // namespace transport::mdfe
