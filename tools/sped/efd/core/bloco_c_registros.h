#pragma once

#include <QString>

#include "platform/base/currency.h"
#include "tools/sped/efd/core/efd_tipos.h"
#include "tools/sped/efd/core/lista_registros.h"
#include "tools/sped/efd/core/registros_conta.h"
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

// Items of the goods document and their complements.
struct TRegistroC171 {
    QString NUM_TANQUE;
    double QTDE = 0;
};
using TRegistroC171List = TListaRegistros<TRegistroC171>;

struct TRegistroC172 {
    Currency VL_BC_ISSQN, ALIQ_ISSQN, VL_ISSQN;
};
using TRegistroC172List = TListaRegistros<TRegistroC172>;

struct TRegistroC173 {
    QString LOTE_MED;
    double QTD_ITEM = 0;
    TDateTime DT_FAB = 0;
    TDateTime DT_VAL = 0;
    TFxTipoBaseMedicamento IND_MED = bmCalcTabeladoSugerido;
    TFxTipoProduto TP_PROD = tpSimilar;
    Currency VL_TAB_MAX;
};
using TRegistroC173List = TListaRegistros<TRegistroC173>;

struct TRegistroC174 {
    TFxTipoArmaFogo IND_ARM = tafPermitido;
    QString NUM_ARM, DESCR_COMPL;
};
using TRegistroC174List = TListaRegistros<TRegistroC174>;

struct TRegistroC175 {
    TFxIndVeicOper IND_VEIC_OPER = tovVendaPConcess;
    QString CNPJ, UF, CHASSI_VEIC;
};
using TRegistroC175List = TListaRegistros<TRegistroC175>;

struct TRegistroC176 {
    QString COD_MOD_ULT_E, NUM_DOC_ULT_E, SER_ULT_E;
    TDateTime DT_ULT_E = 0;
    QString COD_PART_ULT_E;
    double QUANT_ULT_E = 0, VL_UNIT_ULT_E = 0, VL_UNIT_BC_ST = 0;
    QString CHAVE_NFE_ULT_E, NUM_ITEM_ULT_E;
    Currency VL_UNIT_BC_ICMS_ULT_E, ALIQ_ICMS_ULT_E, VL_UNIT_LIMITE_BC_ICMS_ULT_E,
        VL_UNIT_ICMS_ULT_E, ALIQ_ST_ULT_E, VL_UNIT_RES;
    QString COD_RESP_RET;
    TFxCodMotivoRessarcimento COD_MOT_RES = 0;
    QString CHAVE_NFE_RET, COD_PART_NFE_RET, SER_NFE_RET, NUM_NFE_RET, ITEM_NFE_RET, COD_DA, NUM_DA;
    Currency VL_UNIT_RES_FCP_ST;
};
using TRegistroC176List = TListaRegistros<TRegistroC176>;

struct TRegistroC177 {
    QString COD_SELO_IPI;
    Currency QT_SELO_IPI;
    QString COD_INF_ITEM;
};
using TRegistroC177List = TListaRegistros<TRegistroC177>;

struct TRegistroC178 {
    QString CL_ENQ;
    Currency VL_UNID;
    double QUANT_PAD = 0;
};
using TRegistroC178List = TListaRegistros<TRegistroC178>;

struct TRegistroC179 {
    Currency BC_ST_ORIG_DEST, ICMS_ST_REP, ICMS_ST_COMPL, BC_RET, ICMS_RET;
};
using TRegistroC179List = TListaRegistros<TRegistroC179>;

struct TRegistroC180 {
    QString COD_RESP_RET;
    double QUANT_CONV = 0;
    QString UNID;
    double VL_UNIT_CONV = 0, VL_UNIT_ICMS_OP_CONV = 0, VL_UNIT_BC_ICMS_ST_CONV = 0,
           VL_UNIT_ICMS_ST_CONV = 0, VL_UNIT_FCP_ST_CONV = 0;
    QString COD_DA, NUM_DA;
};
using TRegistroC180List = TListaRegistros<TRegistroC180>;

struct TRegistroC181 {
    QString COD_MOT_REST_COMPL;
    double QUANT_CONV = 0;
    QString UNID, COD_MOD_SAIDA, SERIE_SAIDA, ECF_FAB_SAIDA, NUM_DOC_SAIDA, CHV_DFE_SAIDA;
    TDateTime DT_DOC_SAIDA = 0;
    QString NUM_ITEM_SAIDA;
    double VL_UNIT_CONV_SAIDA = 0;
    NumeroOpcional VL_UNIT_ICMS_OP_ESTOQUE_CONV_SAIDA, VL_UNIT_ICMS_ST_ESTOQUE_CONV_SAIDA,
        VL_UNIT_FCP_ICMS_ST_ESTOQUE_CONV_SAIDA, VL_UNIT_ICMS_NA_OPERACAO_CONV_SAIDA,
        VL_UNIT_ICMS_OP_CONV_SAIDA, VL_UNIT_ICMS_ST_CONV_REST, VL_UNIT_FCP_ST_CONV_REST,
        VL_UNIT_ICMS_ST_CONV_COMPL, VL_UNIT_FCP_ST_CONV_COMPL;
};
using TRegistroC181List = TListaRegistros<TRegistroC181>;

struct TRegistroC170 {
    QString NUM_ITEM, COD_ITEM, DESCR_COMPL;
    double QTD = 0;
    QString UNID;
    Currency VL_ITEM, VL_DESC;
    TFxIndMovFisica IND_MOV = mfSim;
    QString CST_ICMS, CFOP, COD_NAT;
    Currency VL_BC_ICMS, ALIQ_ICMS, VL_ICMS, VL_BC_ICMS_ST, ALIQ_ST, VL_ICMS_ST;
    TFxApuracaoIPI IND_APUR = iaMensal;
    QString CST_IPI, COD_ENQ;
    Currency VL_BC_IPI, ALIQ_IPI, VL_IPI;
    QString CST_PIS;
    Currency VL_BC_PIS, ALIQ_PIS_PERC;
    double QUANT_BC_PIS = 0, ALIQ_PIS_R = 0;
    Currency VL_PIS;
    QString CST_COFINS;
    Currency VL_BC_COFINS, ALIQ_COFINS_PERC;
    double QUANT_BC_COFINS = 0, ALIQ_COFINS_R = 0;
    Currency VL_COFINS;
    QString COD_CTA;
    Currency VL_ABAT_NT;

    TRegistroC171List RegistroC171;
    TRegistroC172List RegistroC172;
    TRegistroC173List RegistroC173;
    TRegistroC174List RegistroC174;
    TRegistroC175List RegistroC175;
    TRegistroC176List RegistroC176;
    TRegistroC177List RegistroC177;
    TRegistroC178List RegistroC178;
    TRegistroC179List RegistroC179;
    TRegistroC180List RegistroC180;
    TRegistroC181List RegistroC181;
};
using TRegistroC170List = TListaRegistros<TRegistroC170>;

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
    TRegistroC170List RegistroC170;
    TRegistroC185List RegistroC185;
    TRegistroC186List RegistroC186;
    TRegistroC190List RegistroC190;
    TRegistroC195List RegistroC195;
};
using TRegistroC100List = TListaRegistros<TRegistroC100>;

// Stock replacement information of an item: C330, and with CST_ICMS and CFOP at the end
// C380, C430 and C480.
struct TRegistroRessarcimentoItem {
    QString COD_MOT_REST_COMPL;
    Currency QUANT_CONV;
    QString UNID;
    Currency VL_UNIT_CONV, VL_UNIT_ICMS_NA_OPERACAO_CONV, VL_UNIT_ICMS_OP_CONV,
        VL_UNIT_ICMS_OP_ESTOQUE_CONV, VL_UNIT_ICMS_ST_ESTOQUE_CONV,
        VL_UNIT_FCP_ICMS_ST_ESTOQUE_CONV;
    NumeroOpcional VL_UNIT_ICMS_ST_CONV_REST, VL_UNIT_FCP_ST_CONV_REST, VL_UNIT_ICMS_ST_CONV_COMPL,
        VL_UNIT_FCP_ST_CONV_COMPL;
};
struct TRegistroRessarcimentoItemCst : TRegistroRessarcimentoItem {
    QString CST_ICMS, CFOP;
};

// Consumer sales notes: the summary C300 and the single notes C350.
struct TRegistroC330 : TRegistroRessarcimentoItem {};
using TRegistroC330List = TListaRegistros<TRegistroC330>;

struct TRegistroC321 {
    QString COD_ITEM;
    double QTD = 0;
    QString UNID;
    Currency VL_ITEM, VL_DESC, VL_BC_ICMS, VL_ICMS, VL_PIS, VL_COFINS;
    TRegistroC330List RegistroC330;
};
using TRegistroC321List = TListaRegistros<TRegistroC321>;

struct TRegistroC320 {
    QString CST_ICMS, CFOP;
    Currency ALIQ_ICMS, VL_OPR, VL_BC_ICMS, VL_ICMS, VL_RED_BC;
    QString COD_OBS;
    TRegistroC321List RegistroC321;
};
using TRegistroC320List = TListaRegistros<TRegistroC320>;

struct TRegistroC310 {
    QString NUM_DOC_CANC;
};
using TRegistroC310List = TListaRegistros<TRegistroC310>;

struct TRegistroC300 {
    QString COD_MOD, SER, SUB, NUM_DOC_INI, NUM_DOC_FIN;
    TDateTime DT_DOC = 0;
    Currency VL_DOC, VL_PIS, VL_COFINS;
    QString COD_CTA;
    TRegistroC310List RegistroC310;
    TRegistroC320List RegistroC320;
};
using TRegistroC300List = TListaRegistros<TRegistroC300>;

struct TRegistroC380 : TRegistroRessarcimentoItemCst {};
using TRegistroC380List = TListaRegistros<TRegistroC380>;

struct TRegistroC370 {
    QString NUM_ITEM, COD_ITEM;
    double QTD = 0;
    QString UNID;
    Currency VL_ITEM, VL_DESC;
    TRegistroC380List RegistroC380;
};
using TRegistroC370List = TListaRegistros<TRegistroC370>;

struct TRegistroC390 {
    QString CST_ICMS, CFOP;
    Currency ALIQ_ICMS, VL_OPR, VL_BC_ICMS, VL_ICMS, VL_RED_BC;
    QString COD_OBS;
};
using TRegistroC390List = TListaRegistros<TRegistroC390>;

struct TRegistroC350 {
    QString SER, SUB_SER, NUM_DOC;
    TDateTime DT_DOC = 0;
    QString CNPJ_CPF;
    Currency VL_MERC, VL_DOC, VL_DESC, VL_PIS, VL_COFINS;
    QString COD_CTA;
    TRegistroC370List RegistroC370;
    TRegistroC390List RegistroC390;
};
using TRegistroC350List = TListaRegistros<TRegistroC350>;

// Fiscal printers (ECF).
struct TRegistroC410 {
    Currency VL_PIS, VL_COFINS;
};
using TRegistroC410List = TListaRegistros<TRegistroC410>;

struct TRegistroC430 : TRegistroRessarcimentoItemCst {};
using TRegistroC430List = TListaRegistros<TRegistroC430>;

struct TRegistroC425 {
    QString COD_ITEM;
    double QTD = 0;
    QString UNID;
    Currency VL_ITEM, VL_PIS, VL_COFINS;
    TRegistroC430List RegistroC430;
};
using TRegistroC425List = TListaRegistros<TRegistroC425>;

struct TRegistroC420 {
    QString COD_TOT_PAR;
    Currency VLR_ACUM_TOT;
    int NR_TOT = 0;
    QString DESCR_NR_TOT;
    TRegistroC425List RegistroC425;
};
using TRegistroC420List = TListaRegistros<TRegistroC420>;

struct TRegistroC465 {
    QString CHV_CFE, NUM_CCF;
};
using TRegistroC465List = TListaRegistros<TRegistroC465>;

struct TRegistroC480 : TRegistroRessarcimentoItemCst {};
using TRegistroC480List = TListaRegistros<TRegistroC480>;

struct TRegistroC470 {
    QString COD_ITEM;
    double QTD = 0, QTD_CANC = 0;
    QString UNID;
    Currency VL_ITEM;
    QString CST_ICMS, CFOP;
    Currency ALIQ_ICMS, VL_PIS, VL_COFINS;
    TRegistroC480List RegistroC480;
};
using TRegistroC470List = TListaRegistros<TRegistroC470>;

struct TRegistroC460 {
    QString COD_MOD;
    TFxCodSit COD_SIT = sdRegular;
    QString NUM_DOC;
    TDateTime DT_DOC = 0;
    Currency VL_DOC, VL_PIS, VL_COFINS;
    QString CPF_CNPJ, NOM_ADQ;
    TRegistroC470List RegistroC470;
    TRegistroC465List RegistroC465;
};
using TRegistroC460List = TListaRegistros<TRegistroC460>;

struct TRegistroC490 {
    QString CST_ICMS, CFOP;
    Currency ALIQ_ICMS, VL_OPR, VL_BC_ICMS, VL_ICMS;
    QString COD_OBS;
};
using TRegistroC490List = TListaRegistros<TRegistroC490>;

struct TRegistroC405 {
    TDateTime DT_DOC = 0;
    int CRO = 0, CRZ = 0, NUM_COO_FIN = 0;
    Currency GT_FIN, VL_BRT;
    TRegistroC410List RegistroC410;
    TRegistroC420List RegistroC420;
    TRegistroC460List RegistroC460;
    TRegistroC490List RegistroC490;
};
using TRegistroC405List = TListaRegistros<TRegistroC405>;

struct TRegistroC400 {
    QString COD_MOD, ECF_MOD, ECF_FAB, ECF_CX;
    TRegistroC405List RegistroC405;
};
class TRegistroC400List : public TListaRegistros<TRegistroC400> {
public:
    // Whether a printer of that manufacturing number (ECF_FAB, exact text) is in the list.
    bool LocalizaRegistro(const QString& pECF_FAB) const {
        for (const auto& r : *this) {
            if (r->ECF_FAB == pECF_FAB) {
                return true;
            }
        }
        return false;
    }
};

struct TRegistroC495 {
    Currency ALIQ_ICMS;
    QString COD_ITEM;
    double QTD = 0, QTD_CANC = 0;
    QString UNID;
    Currency VL_ITEM, VL_DESC, VL_CANC, VL_ACMO, VL_BC_ICMS, VL_ICMS, VL_ISEN, VL_NT, VL_ICMS_ST;
};
using TRegistroC495List = TListaRegistros<TRegistroC495>;

// SAT electronic coupons: the coupon C800 and the summary C860 of one equipment and day.
struct TRegistroC815 {
    QString COD_MOT_REST_COMPL;
    double QUANT_CONV = 0;
    QString UNID;
    double VL_UNIT_CONV = 0;
    NumeroOpcional VL_UNIT_ICMS_NA_OPERACAO_CONV, VL_UNIT_ICMS_OP_CONV,
        VL_UNIT_ICMS_OP_ESTOQUE_CONV, VL_UNIT_ICMS_ST_ESTOQUE_CONV,
        VL_UNIT_FCP_ICMS_ST_ESTOQUE_CONV, VL_UNIT_ICMS_ST_CONV_REST, VL_UNIT_FCP_ST_CONV_REST,
        VL_UNIT_ICMS_ST_CONV_COMPL, VL_UNIT_FCP_ST_CONV_COMPL;
};
using TRegistroC880 = TRegistroC815;

struct TRegistroC810 {
    QString NUM_ITEM, COD_ITEM;
    double QTD = 0;
    QString UNID;
    Currency VL_ITEM;
    QString CST_ICMS, CFOP;
    TRegistroC815 RegistroC815;  // exactly one per item
};
using TRegistroC810List = TListaRegistros<TRegistroC810>;

struct TRegistroC850 {
    QString CST_ICMS, CFOP;
    Currency ALIQ_ICMS, VL_OPR, VL_BC_ICMS, VL_ICMS;
    QString COD_OBS;
};
using TRegistroC850List = TListaRegistros<TRegistroC850>;
using TRegistroC890 = TRegistroC850;
using TRegistroC890List = TRegistroC850List;

struct TRegistroC857 {
    QString COD_AJ, DESCR_COMPL_AJ, COD_ITEM;
    Currency VL_BC_ICMS, ALIQ_ICMS, VL_ICMS, VL_OUTROS;
};
using TRegistroC857List = TListaRegistros<TRegistroC857>;
using TRegistroC897 = TRegistroC857;
using TRegistroC897List = TRegistroC857List;

struct TRegistroC855 {
    QString COD_OBS, TXT_COMPL;
    TRegistroC857List RegistroC857;
};
using TRegistroC855List = TListaRegistros<TRegistroC855>;

struct TRegistroC895 {
    QString COD_OBS, TXT_COMPL;
    TRegistroC897List RegistroC897;
};
using TRegistroC895List = TListaRegistros<TRegistroC895>;

struct TRegistroC800 {
    QString COD_MOD;
    TFxCodSit COD_SIT = sdRegular;
    QString NUM_CFE;
    TDateTime DT_DOC = 0;
    Currency VL_CFE;
    NumeroOpcional VL_PIS, VL_COFINS;
    QString CNPJ_CPF, NR_SAT, CHV_CFE;
    Currency VL_DESC, VL_MERC, VL_OUT_DA, VL_ICMS;
    NumeroOpcional VL_PIS_ST, VL_COFINS_ST;
    TRegistroC810List RegistroC810;
    TRegistroC850List RegistroC850;
    TRegistroC855List RegistroC855;
};
using TRegistroC800List = TListaRegistros<TRegistroC800>;

struct TRegistroC870 {
    QString COD_ITEM;
    double QTD = 0;
    QString UNID, CST_ICMS, CFOP;
    TRegistroC880 RegistroC880;  // exactly one per item
};
using TRegistroC870List = TListaRegistros<TRegistroC870>;

struct TRegistroC860 {
    QString COD_MOD, NR_SAT;
    TDateTime DT_DOC = 0;
    QString DOC_INI, DOC_FIN;
    TRegistroC870List RegistroC870;
    TRegistroC890List RegistroC890;
    TRegistroC895List RegistroC895;
};
using TRegistroC860List = TListaRegistros<TRegistroC860>;

// Utility bills (C500) and their consolidations (C600, C700).
struct TRegistroC510 : TRegistroItemConta {};
using TRegistroC510List = TListaRegistros<TRegistroC510>;

// The fields of an analytic record of a bill or a consolidation (C590, C690, C790).
struct TRegistroAnaliticoConta {
    QString CST_ICMS, CFOP;
    Currency ALIQ_ICMS, VL_OPR, VL_BC_ICMS, VL_ICMS, VL_BC_ICMS_ST, VL_ICMS_ST, VL_RED_BC;
    QString COD_OBS;
};

struct TRegistroC591 {
    Currency VL_FCP_OP, VL_FCP_ST;
};
using TRegistroC591List = TListaRegistros<TRegistroC591>;

struct TRegistroC590 : TRegistroAnaliticoConta {
    TRegistroC591List RegistroC591;
};
using TRegistroC590List = TListaRegistros<TRegistroC590>;

using TRegistroC597 = TRegistroC197;
using TRegistroC597List = TListaRegistros<TRegistroC597>;

struct TRegistroC595 {
    QString COD_OBS, TXT_COMPL;
    TRegistroC597List RegistroC597;
};
using TRegistroC595List = TListaRegistros<TRegistroC595>;

struct TRegistroC500 : TValoresConta {
    TFxIndOper IND_OPER = tpEntradaAquisicao;
    TFxIndEmit IND_EMIT = edEmissaoPropria;
    QString COD_PART, COD_MOD;
    TFxCodSit COD_SIT = sdRegular;
    QString SER, SUB, COD_CONS, NUM_DOC;
    QString CHV_DOCe;
    TFxFinalidadeEmissaoDocumentoEletronico FIN_DOCe = fedcNaoDefinida;
    QString CHV_DOCe_REF;
    TFxIndicadorDestinatarioAcessante IND_DEST = iedaContribuinteICMS;
    QString COD_MUN_DEST, COD_CTA, COD_MOD_DOC_REF, HASH_DOC_REF, SER_DOC_REF, NUM_DOC_REF,
        MES_DOC_REF;
    NumeroOpcional ENER_INJET, OUTRAS_DED;
    TRegistroC510List RegistroC510;
    TRegistroC590List RegistroC590;
    TRegistroC595List RegistroC595;
};
using TRegistroC500List = TListaRegistros<TRegistroC500>;

struct TRegistroC601 {
    QString NUM_DOC_CANC;
};
using TRegistroC601List = TListaRegistros<TRegistroC601>;

struct TRegistroC610 {
    QString COD_CLASS, COD_ITEM;
    double QTD = 0;
    QString UNID;
    Currency VL_ITEM, VL_DESC;
    QString CST_ICMS, CFOP;
    Currency ALIQ_ICMS, VL_BC_ICMS, VL_ICMS, VL_BC_ICMS_ST, VL_ICMS_ST, VL_PIS, VL_COFINS;
    QString COD_CTA;
};
using TRegistroC610List = TListaRegistros<TRegistroC610>;

using TRegistroC690 = TRegistroAnaliticoConta;
using TRegistroC690List = TListaRegistros<TRegistroC690>;

struct TRegistroC600 {
    QString COD_MOD, COD_MUN, SER, SUB, COD_CONS;
    int QTD_CONS = 0, QTD_CANC = 0;
    TDateTime DT_DOC = 0;
    Currency VL_DOC, VL_DESC;
    int CONS = 0;
    Currency VL_FORN, VL_SERV_NT, VL_TERC, VL_DA, VL_BC_ICMS, VL_ICMS, VL_BC_ICMS_ST, VL_ICMS_ST,
        VL_PIS, VL_COFINS;
    TRegistroC690List RegistroC690;
    TRegistroC610List RegistroC610;
    TRegistroC601List RegistroC601;
};
using TRegistroC600List = TListaRegistros<TRegistroC600>;

struct TRegistroC791 {
    QString UF;
    Currency VL_BC_ICMS_ST, VL_ICMS_ST;
};
using TRegistroC791List = TListaRegistros<TRegistroC791>;

struct TRegistroC790 : TRegistroAnaliticoConta {
    TRegistroC791List RegistroC791;
};
using TRegistroC790List = TListaRegistros<TRegistroC790>;

struct TRegistroC700 {
    QString COD_MOD, SER;
    int NRO_ORD_INI = 0, NRO_ORD_FIN = 0;
    TDateTime DT_DOC_INI = 0;
    TDateTime DT_DOC_FIN = 0;
    QString NOM_MEST, CHV_COD_DIG;
    TRegistroC790List RegistroC790;
};
using TRegistroC700List = TListaRegistros<TRegistroC700>;

struct TRegistroC001 : TOpenBlocos {
    TRegistroC001() { IND_MOV = imSemDados; }
    TRegistroC100List RegistroC100;
    TRegistroC300List RegistroC300;
    TRegistroC350List RegistroC350;
    TRegistroC400List RegistroC400;
    TRegistroC495List RegistroC495;
    TRegistroC500List RegistroC500;
    TRegistroC600List RegistroC600;
    TRegistroC700List RegistroC700;
    TRegistroC800List RegistroC800;
    TRegistroC860List RegistroC860;
};

struct TRegistroC990 {
    int QTD_LIN_C = 0;
};

// The check hook of the goods documents: a handler that sets AAbortar skips the document
// and every later one of the same pass until a handler sets it back to false.
using TCheckRegistroEvent = std::function<void(TRegistroC100& ARegistro, bool& AAbortar)>;

}  // namespace tools::sped::efd
