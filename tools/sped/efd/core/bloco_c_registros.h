#pragma once

#include <QString>

#include "platform/base/currency.h"
#include "tools/sped/efd/core/efd_tipos.h"
#include "tools/sped/efd/core/lista_registros.h"
#include "tools/sped/txt/core/fx_txt_class.h"
#include "tools/sped/txt/core/numero_opcional.h"

// The records of block C of the EFD ICMS/IPI file; fields are named after the layout. A
// record owns the lists of its child records.
namespace tools::sped::efd {

using platform::base::Currency;
using tools::sped::NumeroOpcional;
using tools::sped::TDateTime;

// Goods document complements.
struct TRegistroC101 {
    Currency VL_FCP_UF_DEST, VL_ICMS_UF_DEST, VL_ICMS_UF_REM;
};
using TRegistroC101List = TListaRegistros<TRegistroC101>;

struct TRegistroC105 {
    TFxIndTipoOperacaoST OPER = toCombustiveisLubrificantes;
    QString UF;
};
using TRegistroC105List = TListaRegistros<TRegistroC105>;

struct TRegistroC111 {
    QString NUM_PROC;
    TFxOrigemProcesso IND_PROC = opSefaz;
};
using TRegistroC111List = TListaRegistros<TRegistroC111>;

struct TRegistroC112 {
    TFxDoctoArrecada COD_DA = daEstadualArrecadacao;
    QString UF, NUM_DA, COD_AUT;
    Currency VL_DA;
    TDateTime DT_VCTO = 0;
    TDateTime DT_PGTO = 0;
};
using TRegistroC112List = TListaRegistros<TRegistroC112>;

struct TRegistroC113 {
    TFxIndOper IND_OPER = tpEntradaAquisicao;
    TFxIndEmit IND_EMIT = edEmissaoPropria;
    QString COD_PART, COD_MOD, SER, SUB, NUM_DOC;
    TDateTime DT_DOC = 0;
    QString CHV_DOCe;
};
using TRegistroC113List = TListaRegistros<TRegistroC113>;

struct TRegistroC114 {
    QString COD_MOD, ECF_FAB, ECF_CX, NUM_DOC;
    TDateTime DT_DOC = 0;
};
using TRegistroC114List = TListaRegistros<TRegistroC114>;

struct TRegistroC115 {
    TFxTipoTransporte IND_CARGA = ttRodoviario;
    QString CNPJ_COL, IE_COL, CPF_COL, COD_MUN_COL, CNPJ_ENTG, IE_ENTG, CPF_ENTG, COD_MUN_ENTG;
};
using TRegistroC115List = TListaRegistros<TRegistroC115>;

struct TRegistroC116 {
    QString COD_MOD, NR_SAT, CHV_CFE, NUM_CFE;
    TDateTime DT_DOC = 0;
};
using TRegistroC116List = TListaRegistros<TRegistroC116>;

struct TRegistroC110 {
    QString COD_INF, TXT_COMPL;
    TRegistroC111List RegistroC111;
    TRegistroC112List RegistroC112;
    TRegistroC113List RegistroC113;
    TRegistroC114List RegistroC114;
    TRegistroC115List RegistroC115;
    TRegistroC116List RegistroC116;
};
using TRegistroC110List = TListaRegistros<TRegistroC110>;

struct TRegistroC120 {
    TFxDoctoImporta COD_DOC_IMP = diImportacao;
    QString NUM_DOC__IMP;
    Currency PIS_IMP, COFINS_IMP;
    QString NUM_ACDRAW;
};
using TRegistroC120List = TListaRegistros<TRegistroC120>;

struct TRegistroC130 {
    Currency VL_SERV_NT, VL_BC_ISSQN, VL_ISSQN, VL_BC_IRRF, VL_IRRF, VL_BC_PREV, VL_PREV;
};
using TRegistroC130List = TListaRegistros<TRegistroC130>;

struct TRegistroC141 {
    QString NUM_PARC;
    TDateTime DT_VCTO = 0;
    Currency VL_PARC;
};
using TRegistroC141List = TListaRegistros<TRegistroC141>;

struct TRegistroC140 {
    TFxIndEmit IND_EMIT = edEmissaoPropria;
    TFxTipoTitulo IND_TIT = tcDuplicata;
    QString DESC_TIT, NUM_TIT;
    int QTD_PARC = 0;
    Currency VL_TIT;
    TRegistroC141List RegistroC141;
};
using TRegistroC140List = TListaRegistros<TRegistroC140>;

struct TRegistroC160 {
    QString COD_PART, VEIC_ID;
    int QTD_VOL = 0;
    Currency PESO_BRT, PESO_LIQ;
    QString UF_ID;
};
using TRegistroC160List = TListaRegistros<TRegistroC160>;

struct TRegistroC165 {
    QString COD_PART, VEIC_ID, COD_AUT, NR_PASSE, HORA, TEMPER;
    int QTD_VOL = 0;
    Currency PESO_BRT, PESO_LIQ;
    QString NOM_MOT, CPF, UF_ID;
};
using TRegistroC165List = TListaRegistros<TRegistroC165>;

struct TRegistroC185 {
    QString NUM_ITEM, COD_ITEM, CST_ICMS, CFOP, COD_MOT_REST_COMPL;
    double QUANT_CONV = 0;
    QString UNID;
    double VL_UNIT_CONV = 0;
    NumeroOpcional VL_UNIT_ICMS_NA_OPERACAO_CONV, VL_UNIT_ICMS_OP_CONV,
        VL_UNIT_ICMS_OP_ESTOQUE_CONV, VL_UNIT_ICMS_ST_ESTOQUE_CONV,
        VL_UNIT_FCP_ICMS_ST_ESTOQUE_CONV, VL_UNIT_ICMS_ST_CONV_REST, VL_UNIT_FCP_ST_CONV_REST,
        VL_UNIT_ICMS_ST_CONV_COMPL, VL_UNIT_FCP_ST_CONV_COMPL;
};
using TRegistroC185List = TListaRegistros<TRegistroC185>;

struct TRegistroC186 {
    QString NUM_ITEM, COD_ITEM, CST_ICMS, CFOP, COD_MOT_REST_COMPL;
    double QUANT_CONV = 0;
    QString UNID, COD_MOD_ENTRADA, SERIE_ENTRADA, NUM_DOC_ENTRADA, CHV_DFE_ENTRADA;
    TDateTime DT_DOC_ENTRADA = 0;
    QString NUM_ITEM_ENTRADA;
    double VL_UNIT_CONV_ENTRADA = 0, VL_UNIT_ICMS_OP_CONV_ENTRADA = 0,
           VL_UNIT_BC_ICMS_ST_CONV_ENTRADA = 0, VL_UNIT_ICMS_ST_CONV_ENTRADA = 0,
           VL_UNIT_FCP_ST_CONV_ENTRADA = 0;
};
using TRegistroC186List = TListaRegistros<TRegistroC186>;

struct TRegistroC191 {
    Currency VL_FCP_OP, VL_FCP_ST, VL_FCP_RET;
};
using TRegistroC191List = TListaRegistros<TRegistroC191>;

struct TRegistroC190 {
    QString CST_ICMS, CFOP;
    Currency ALIQ_ICMS, VL_OPR, VL_BC_ICMS, VL_ICMS, VL_BC_ICMS_ST, VL_ICMS_ST, VL_RED_BC, VL_IPI;
    QString COD_OBS;
    TRegistroC191List RegistroC191;
};
using TRegistroC190List = TListaRegistros<TRegistroC190>;

struct TRegistroC197 {
    QString COD_AJ, DESCR_COMPL_AJ, COD_ITEM;
    Currency VL_BC_ICMS, ALIQ_ICMS, VL_ICMS, VL_OUTROS;
};
using TRegistroC197List = TListaRegistros<TRegistroC197>;

struct TRegistroC195 {
    QString COD_OBS, TXT_COMPL;
    TRegistroC197List RegistroC197;
};
using TRegistroC195List = TListaRegistros<TRegistroC195>;

// The goods document.
struct TRegistroC100 {
    TFxIndOper IND_OPER = tpEntradaAquisicao;
    TFxIndEmit IND_EMIT = edEmissaoPropria;
    QString COD_PART, COD_MOD;
    TFxCodSit COD_SIT = sdRegular;
    QString SER, NUM_DOC, CHV_NFE;
    TDateTime DT_DOC = 0;
    TDateTime DT_E_S = 0;
    Currency VL_DOC;
    TFxIndPgto IND_PGTO = tpVista;
    Currency VL_DESC, VL_ABAT_NT, VL_MERC;
    TFxIndFrt IND_FRT = tfPorContaEmitente;
    Currency VL_FRT, VL_SEG, VL_OUT_DA, VL_BC_ICMS, VL_ICMS, VL_BC_ICMS_ST, VL_ICMS_ST, VL_IPI,
        VL_PIS, VL_COFINS, VL_PIS_ST, VL_COFINS_ST;

    TRegistroC101List RegistroC101;
    TRegistroC105List RegistroC105;
    TRegistroC110List RegistroC110;
    TRegistroC120List RegistroC120;
    TRegistroC130List RegistroC130;
    TRegistroC140List RegistroC140;
    TRegistroC160List RegistroC160;
    TRegistroC165List RegistroC165;
    TRegistroC185List RegistroC185;
    TRegistroC186List RegistroC186;
    TRegistroC190List RegistroC190;
    TRegistroC195List RegistroC195;
};
using TRegistroC100List = TListaRegistros<TRegistroC100>;

struct TRegistroC001 : TOpenBlocos {
    TRegistroC001() { IND_MOV = imSemDados; }
    TRegistroC100List RegistroC100;
};

struct TRegistroC990 {
    int QTD_LIN_C = 0;
};

// The check hook of the goods documents: a handler that sets AAbortar skips the document
// and every later one of the same pass until a handler sets it back to false.
using TCheckRegistroEvent = std::function<void(TRegistroC100& ARegistro, bool& AAbortar)>;

}  // namespace tools::sped::efd
