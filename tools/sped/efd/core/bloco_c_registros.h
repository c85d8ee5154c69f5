/*
 * Models block C as a tree of plain structs, with TRegistroC001 at the root and each document type
 * below it in a list. Callers fill the tree from the top down, and the writers of the block walk
 * it and turn members into fields through separate layouts. Nothing here formats, adds up or
 * checks values, so totals, counts and codes are those the caller stored. Child types are declared
 * before the parents that hold them. Several record types share a struct by alias or by
 * inheritance, so a change to one can reach another branch of the tree.
 */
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
    // Currency members have no initialiser, here and in the other records, and rely on their own
    // default construction. Built-in numbers such as int and double do get a 0, since they would
    // otherwise hold an indeterminate value.
    Currency VL_FCP_UF_DEST, VL_ICMS_UF_DEST, VL_ICMS_UF_REM;
};

struct TRegistroC105 {
    TFxIndTipoOperacaoST OPER = toCombustiveisLubrificantes;
    QString UF;
};

struct TRegistroC111 {
    QString NUM_PROC;
    TFxOrigemProcesso IND_PROC = opSefaz;
};

// Both dates start at 0 and are independent: setting the due date does not set the payment date.
struct TRegistroC112 {
    TFxDoctoArrecada COD_DA = daEstadualArrecadacao;
    QString UF, NUM_DA, COD_AUT;
    Currency VL_DA;
    TDateTime DT_VCTO = 0;
    TDateTime DT_PGTO = 0;
};

// An untouched record counts as an entry of own issue, so both indicators have to be set for any
// other referenced document.
struct TRegistroC113 {
    TFxIndOper IND_OPER = tpEntradaAquisicao;
    TFxIndEmit IND_EMIT = edEmissaoPropria;
    QString COD_PART, COD_MOD, SER, SUB, NUM_DOC;
    TDateTime DT_DOC = 0;
    QString CHV_DOCe;
};

struct TRegistroC114 {
    QString COD_MOD, ECF_FAB, ECF_CX, NUM_DOC;
    TDateTime DT_DOC = 0;
};

// Two groups of four fields, one ending in _COL and one in _ENTG, in the same order. They are
// separate values, and filling one group leaves the other empty.
struct TRegistroC115 {
    TFxTipoTransporte IND_CARGA = ttRodoviario;
    QString CNPJ_COL, IE_COL, CPF_COL, COD_MUN_COL, CNPJ_ENTG, IE_ENTG, CPF_ENTG, COD_MUN_ENTG;
};

struct TRegistroC116 {
    QString COD_MOD, NR_SAT, CHV_CFE, NUM_CFE;
    TDateTime DT_DOC = 0;
};

// These six lists hang on the complementary information, not on the document: a C113 has to be
// added under a C110, and each C110 keeps its own.
struct TRegistroC110 {
    QString COD_INF, TXT_COMPL;
    TListaRegistros<TRegistroC111> RegistroC111;
    TListaRegistros<TRegistroC112> RegistroC112;
    TListaRegistros<TRegistroC113> RegistroC113;
    TListaRegistros<TRegistroC114> RegistroC114;
    TListaRegistros<TRegistroC115> RegistroC115;
    TListaRegistros<TRegistroC116> RegistroC116;
};

struct TRegistroC120 {
    TFxDoctoImporta COD_DOC_IMP = diImportacao;
    QString NUM_DOC__IMP;
    Currency PIS_IMP, COFINS_IMP;
    QString NUM_ACDRAW;
};

struct TRegistroC130 {
    Currency VL_SERV_NT, VL_BC_ISSQN, VL_ISSQN, VL_BC_IRRF, VL_IRRF, VL_BC_PREV, VL_PREV;
};

// One instalment of the C140 that holds it. The number is text, so it is not derived from the
// position in the list.
struct TRegistroC141 {
    QString NUM_PARC;
    TDateTime DT_VCTO = 0;
    Currency VL_PARC;
};

// QTD_PARC is not tied to the list: after adding three C141 records it is still 0 until the caller
// sets it to 3.
struct TRegistroC140 {
    TFxIndEmit IND_EMIT = edEmissaoPropria;
    TFxTipoTitulo IND_TIT = tcDuplicata;
    QString DESC_TIT, NUM_TIT;
    int QTD_PARC = 0;
    Currency VL_TIT;
    TListaRegistros<TRegistroC141> RegistroC141;
};

struct TRegistroC160 {
    QString COD_PART, VEIC_ID;
    int QTD_VOL = 0;
    Currency PESO_BRT, PESO_LIQ;
    QString UF_ID;
};

// Shares the carrier, vehicle, volume and weight members with C160 but is a type of its own, so a
// member added to one does not appear in the other.
struct TRegistroC165 {
    QString COD_PART, VEIC_ID, COD_AUT, NR_PASSE, HORA, TEMPER;
    int QTD_VOL = 0;
    Currency PESO_BRT, PESO_LIQ;
    QString NOM_MOT, CPF, UF_ID;
};

// The converted unit values of an item with ICMS to refund or complement (C185, C815, C880).
struct TConversaoRessarcimento {
    // The quantity and VL_UNIT_CONV are plain doubles that start at 0, while the tax values are
    // NumeroOpcional. This struct is the base of C185 and of C815, so a member added here appears
    // in both, and in C880 as well.
    QString COD_MOT_REST_COMPL;
    double QUANT_CONV = 0;
    QString UNID;
    double VL_UNIT_CONV = 0;
    NumeroOpcional VL_UNIT_ICMS_NA_OPERACAO_CONV, VL_UNIT_ICMS_OP_CONV,
        VL_UNIT_ICMS_OP_ESTOQUE_CONV, VL_UNIT_ICMS_ST_ESTOQUE_CONV,
        VL_UNIT_FCP_ICMS_ST_ESTOQUE_CONV, VL_UNIT_ICMS_ST_CONV_REST, VL_UNIT_FCP_ST_CONV_REST,
        VL_UNIT_ICMS_ST_CONV_COMPL, VL_UNIT_FCP_ST_CONV_COMPL;
};
// Adds the item's identification, which C815 does not need because it sits inside its item.
struct TRegistroC185 : TConversaoRessarcimento {
    QString NUM_ITEM, COD_ITEM, CST_ICMS, CFOP;
};

// Starts like C185 but does not derive from TConversaoRessarcimento: its unit values belong to the
// entry document and are plain doubles, not optional numbers.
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

struct TRegistroC191 {
    Currency VL_FCP_OP, VL_FCP_ST, VL_FCP_RET;
};

// An analytic total is identified by CST_ICMS, CFOP and ALIQ_ICMS, yet nothing here prevents two
// records with the same three values; the caller does the grouping.
struct TRegistroC190 {
    QString CST_ICMS, CFOP;
    Currency ALIQ_ICMS, VL_OPR, VL_BC_ICMS, VL_ICMS, VL_BC_ICMS_ST, VL_ICMS_ST, VL_RED_BC, VL_IPI;
    QString COD_OBS;
    TListaRegistros<TRegistroC191> RegistroC191;
};

// Also serves as C597 through an alias, so a member added here reaches the adjustments of the
// utility bills too.
struct TRegistroC197 {
    QString COD_AJ, DESCR_COMPL_AJ, COD_ITEM;
    Currency VL_BC_ICMS, ALIQ_ICMS, VL_ICMS, VL_OUTROS;
};

struct TRegistroC195 {
    QString COD_OBS, TXT_COMPL;
    TListaRegistros<TRegistroC197> RegistroC197;
};

// Items of the goods document and their complements.
struct TRegistroC171 {
    QString NUM_TANQUE;
    // A double, as the field is written with three decimals through Decimais.
    double QTDE = 0;
};

struct TRegistroC172 {
    Currency VL_BC_ISSQN, ALIQ_ISSQN, VL_ISSQN;
};

// QTD_ITEM is the quantity of this lot and is independent of QTD in the item; an item with several
// lots has one record for each.
struct TRegistroC173 {
    QString LOTE_MED;
    double QTD_ITEM = 0;
    TDateTime DT_FAB = 0;
    TDateTime DT_VAL = 0;
    TFxTipoBaseMedicamento IND_MED = bmCalcTabeladoSugerido;
    TFxTipoProduto TP_PROD = tpSimilar;
    Currency VL_TAB_MAX;
};

struct TRegistroC174 {
    TFxTipoArmaFogo IND_ARM = tafPermitido;
    QString NUM_ARM, DESCR_COMPL;
};

// The default is a sale of the kind tovVendaPConcess; other operations must be set explicitly.
// tovVendaOutros gets a special code when the line is written.
struct TRegistroC175 {
    TFxIndVeicOper IND_VEIC_OPER = tovVendaPConcess;
    QString CNPJ, UF, CHASSI_VEIC;
};

// The members follow the growth of the layout: up to VL_UNIT_BC_ST the oldest form, from
// CHAVE_NFE_ULT_E to NUM_DA those added in 2017, and last the one of version 112. All can be
// filled at any time, and the ones outside the chosen variant are left out of the line without
// notice.
struct TRegistroC176 {
    QString COD_MOD_ULT_E, NUM_DOC_ULT_E, SER_ULT_E;
    TDateTime DT_ULT_E = 0;
    QString COD_PART_ULT_E;
    double QUANT_ULT_E = 0, VL_UNIT_ULT_E = 0, VL_UNIT_BC_ST = 0;
    QString CHAVE_NFE_ULT_E, NUM_ITEM_ULT_E;
    Currency VL_UNIT_BC_ICMS_ULT_E, ALIQ_ICMS_ULT_E, VL_UNIT_LIMITE_BC_ICMS_ULT_E,
        VL_UNIT_ICMS_ULT_E, ALIQ_ST_ULT_E, VL_UNIT_RES;
    QString COD_RESP_RET;
    // Starts at 0 and is turned into text by the writer of the record.
    TFxCodMotivoRessarcimento COD_MOT_RES = 0;
    QString CHAVE_NFE_RET, COD_PART_NFE_RET, SER_NFE_RET, NUM_NFE_RET, ITEM_NFE_RET, COD_DA, NUM_DA;
    Currency VL_UNIT_RES_FCP_ST;
};

// Holds both forms of the record: stamp code and quantity before version 112, COD_INF_ITEM from
// then on. The caller has to fill the members that fit the version of the file.
struct TRegistroC177 {
    QString COD_SELO_IPI;
    Currency QT_SELO_IPI;
    QString COD_INF_ITEM;
};

struct TRegistroC178 {
    QString CL_ENQ;
    Currency VL_UNID;
    double QUANT_PAD = 0;
};

struct TRegistroC179 {
    Currency BC_ST_ORIG_DEST, ICMS_ST_REP, ICMS_ST_COMPL, BC_RET, ICMS_RET;
};

// May be present just under documents whose IND_OPER is not tpSaidaPrestacao, and not in profile
// C; the writer checks this. The unit values are doubles because they are written with six
// decimals.
struct TRegistroC180 {
    QString COD_RESP_RET;
    double QUANT_CONV = 0;
    QString UNID;
    double VL_UNIT_CONV = 0, VL_UNIT_ICMS_OP_CONV = 0, VL_UNIT_BC_ICMS_ST_CONV = 0,
           VL_UNIT_ICMS_ST_CONV = 0, VL_UNIT_FCP_ST_CONV = 0;
    QString COD_DA, NUM_DA;
};

// The counterpart of C180 for the outgoing document, subject to the same check of operation and
// profile, even though its members describe a sale.
struct TRegistroC181 {
    QString COD_MOT_REST_COMPL;
    double QUANT_CONV = 0;
    QString UNID, COD_MOD_SAIDA, SERIE_SAIDA, ECF_FAB_SAIDA, NUM_DOC_SAIDA, CHV_DFE_SAIDA;
    TDateTime DT_DOC_SAIDA = 0;
    QString NUM_ITEM_SAIDA;
    double VL_UNIT_CONV_SAIDA = 0;
    // These nine are optional numbers, unlike VL_UNIT_CONV_SAIDA above them, and are written
    // through a different layout function for that reason.
    NumeroOpcional VL_UNIT_ICMS_OP_ESTOQUE_CONV_SAIDA, VL_UNIT_ICMS_ST_ESTOQUE_CONV_SAIDA,
        VL_UNIT_FCP_ICMS_ST_ESTOQUE_CONV_SAIDA, VL_UNIT_ICMS_NA_OPERACAO_CONV_SAIDA,
        VL_UNIT_ICMS_OP_CONV_SAIDA, VL_UNIT_ICMS_ST_CONV_REST, VL_UNIT_FCP_ST_CONV_REST,
        VL_UNIT_ICMS_ST_CONV_COMPL, VL_UNIT_FCP_ST_CONV_COMPL;
};

// The item is the parent of the complements C171 to C181. Its amounts are stored as given:
// VL_ICMS, for example, is not worked out from VL_BC_ICMS and ALIQ_ICMS.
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
    // PIS can be stated in two ways: VL_BC_PIS with a rate in percent, or QUANT_BC_PIS with
    // ALIQ_PIS_R. Both pairs have a field in the line and nothing here excludes one when the other
    // is filled. COFINS repeats the scheme below.
    Currency VL_BC_PIS, ALIQ_PIS_PERC;
    double QUANT_BC_PIS = 0, ALIQ_PIS_R = 0;
    Currency VL_PIS;
    QString CST_COFINS;
    Currency VL_BC_COFINS, ALIQ_COFINS_PERC;
    double QUANT_BC_COFINS = 0, ALIQ_COFINS_R = 0;
    Currency VL_COFINS;
    QString COD_CTA;
    // Written from version 112 on, as the last field of the line; in earlier versions the value is
    // ignored.
    Currency VL_ABAT_NT;

    // The lists stand in the order in which WriteRegistroC170 writes them, but that order is fixed
    // by the calls there, so a new list needs a call of its own.
    TListaRegistros<TRegistroC171> RegistroC171;
    TListaRegistros<TRegistroC172> RegistroC172;
    TListaRegistros<TRegistroC173> RegistroC173;
    TListaRegistros<TRegistroC174> RegistroC174;
    TListaRegistros<TRegistroC175> RegistroC175;
    TListaRegistros<TRegistroC176> RegistroC176;
    TListaRegistros<TRegistroC177> RegistroC177;
    TListaRegistros<TRegistroC178> RegistroC178;
    TListaRegistros<TRegistroC179> RegistroC179;
    TListaRegistros<TRegistroC180> RegistroC180;
    TListaRegistros<TRegistroC181> RegistroC181;
};

// The goods document.
struct TRegistroC100 {
    // Besides being a field of the document, this decides whether its items may have C180 and C181
    // records. The default is an entry, so a sale has to set it.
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

    // Each list belongs to this one document. The New methods of the item complements look for the
    // last C100 and the last C170 in it, so a document should be finished before the next is
    // added.
    TListaRegistros<TRegistroC101> RegistroC101;
    TListaRegistros<TRegistroC105> RegistroC105;
    TListaRegistros<TRegistroC110> RegistroC110;
    TListaRegistros<TRegistroC120> RegistroC120;
    TListaRegistros<TRegistroC130> RegistroC130;
    TListaRegistros<TRegistroC140> RegistroC140;
    TListaRegistros<TRegistroC160> RegistroC160;
    TListaRegistros<TRegistroC165> RegistroC165;
    TListaRegistros<TRegistroC170> RegistroC170;
    TListaRegistros<TRegistroC185> RegistroC185;
    TListaRegistros<TRegistroC186> RegistroC186;
    TListaRegistros<TRegistroC190> RegistroC190;
    TListaRegistros<TRegistroC195> RegistroC195;
};

// Stock replacement information of an item: C330, and with CST_ICMS and CFOP at the end
// C380, C430 and C480.
struct TRegistroRessarcimentoItem {
    // Resembles TConversaoRessarcimento but stores quantity and unit values as Currency, and has
    // optional numbers just for the four values ending in _REST and _COMPL. The two structs are
    // not interchangeable.
    QString COD_MOT_REST_COMPL;
    Currency QUANT_CONV;
    QString UNID;
    Currency VL_UNIT_CONV, VL_UNIT_ICMS_NA_OPERACAO_CONV, VL_UNIT_ICMS_OP_CONV,
        VL_UNIT_ICMS_OP_ESTOQUE_CONV, VL_UNIT_ICMS_ST_ESTOQUE_CONV,
        VL_UNIT_FCP_ICMS_ST_ESTOQUE_CONV;
    NumeroOpcional VL_UNIT_ICMS_ST_CONV_REST, VL_UNIT_FCP_ST_CONV_REST, VL_UNIT_ICMS_ST_CONV_COMPL,
        VL_UNIT_FCP_ST_CONV_COMPL;
};
// Derives so that the shared members stay first and the two codes come after them.
struct TRegistroRessarcimentoItemCst : TRegistroRessarcimentoItem {
    QString CST_ICMS, CFOP;
};

// Consumer sales notes: the summary C300 and the single notes C350.
struct TRegistroC330 : TRegistroRessarcimentoItem {};

// Fourth level of its branch: C300 holds C320, which holds C321, which holds the C330 records.
struct TRegistroC321 {
    QString COD_ITEM;
    double QTD = 0;
    QString UNID;
    Currency VL_ITEM, VL_DESC, VL_BC_ICMS, VL_ICMS, VL_PIS, VL_COFINS;
    TListaRegistros<TRegistroC330> RegistroC330;
};

struct TRegistroC320 {
    QString CST_ICMS, CFOP;
    Currency ALIQ_ICMS, VL_OPR, VL_BC_ICMS, VL_ICMS, VL_RED_BC;
    QString COD_OBS;
    TListaRegistros<TRegistroC321> RegistroC321;
};

struct TRegistroC310 {
    QString NUM_DOC_CANC;
};

// The range NUM_DOC_INI to NUM_DOC_FIN is text, and the cancelled numbers inside it are listed one
// by one in C310. VL_DOC is not reduced by them here.
struct TRegistroC300 {
    QString COD_MOD, SER, SUB, NUM_DOC_INI, NUM_DOC_FIN;
    TDateTime DT_DOC = 0;
    Currency VL_DOC, VL_PIS, VL_COFINS;
    QString COD_CTA;
    TListaRegistros<TRegistroC310> RegistroC310;
    TListaRegistros<TRegistroC320> RegistroC320;
};

// A struct of its own with nothing added, not an alias, so C380, C430 and C480 remain distinct
// types even though their members are the same.
struct TRegistroC380 : TRegistroRessarcimentoItemCst {};

struct TRegistroC370 {
    QString NUM_ITEM, COD_ITEM;
    double QTD = 0;
    QString UNID;
    Currency VL_ITEM, VL_DESC;
    TListaRegistros<TRegistroC380> RegistroC380;
};

struct TRegistroC390 {
    QString CST_ICMS, CFOP;
    Currency ALIQ_ICMS, VL_OPR, VL_BC_ICMS, VL_ICMS, VL_RED_BC;
    QString COD_OBS;
};

// A single note has two independent branches, the items and the totals by CST_ICMS, CFOP and rate;
// the caller must keep their sums in agreement.
struct TRegistroC350 {
    QString SER, SUB_SER, NUM_DOC;
    TDateTime DT_DOC = 0;
    QString CNPJ_CPF;
    Currency VL_MERC, VL_DOC, VL_DESC, VL_PIS, VL_COFINS;
    QString COD_CTA;
    TListaRegistros<TRegistroC370> RegistroC370;
    TListaRegistros<TRegistroC390> RegistroC390;
};

// Fiscal printers (ECF).
struct TRegistroC410 {
    Currency VL_PIS, VL_COFINS;
};

struct TRegistroC430 : TRegistroRessarcimentoItemCst {};

// Third level under a daily reduction: C405 holds C420, the totaliser, which holds the items sold
// under it.
struct TRegistroC425 {
    QString COD_ITEM;
    double QTD = 0;
    QString UNID;
    Currency VL_ITEM, VL_PIS, VL_COFINS;
    TListaRegistros<TRegistroC430> RegistroC430;
};

struct TRegistroC420 {
    QString COD_TOT_PAR;
    Currency VLR_ACUM_TOT;
    int NR_TOT = 0;
    QString DESCR_NR_TOT;
    TListaRegistros<TRegistroC425> RegistroC425;
};

struct TRegistroC465 {
    QString CHV_CFE, NUM_CCF;
};

struct TRegistroC480 : TRegistroRessarcimentoItemCst {};

// Sold and cancelled quantities are kept apart, and neither is subtracted from the other here.
struct TRegistroC470 {
    QString COD_ITEM;
    double QTD = 0, QTD_CANC = 0;
    QString UNID;
    Currency VL_ITEM;
    QString CST_ICMS, CFOP;
    Currency ALIQ_ICMS, VL_PIS, VL_COFINS;
    TListaRegistros<TRegistroC480> RegistroC480;
};

struct TRegistroC460 {
    QString COD_MOD;
    TFxCodSit COD_SIT = sdRegular;
    QString NUM_DOC;
    TDateTime DT_DOC = 0;
    Currency VL_DOC, VL_PIS, VL_COFINS;
    QString CPF_CNPJ, NOM_ADQ;
    TListaRegistros<TRegistroC470> RegistroC470;
    TListaRegistros<TRegistroC465> RegistroC465;
};

struct TRegistroC490 {
    QString CST_ICMS, CFOP;
    Currency ALIQ_ICMS, VL_OPR, VL_BC_ICMS, VL_ICMS;
    QString COD_OBS;
};

// The counters are ints and start at 0, while document numbers elsewhere in the block are text and
// keep their leading zeros.
struct TRegistroC405 {
    TDateTime DT_DOC = 0;
    int CRO = 0, CRZ = 0, NUM_COO_FIN = 0;
    Currency GT_FIN, VL_BRT;
    TListaRegistros<TRegistroC410> RegistroC410;
    TListaRegistros<TRegistroC420> RegistroC420;
    TListaRegistros<TRegistroC460> RegistroC460;
    TListaRegistros<TRegistroC490> RegistroC490;
};

struct TRegistroC400 {
    QString COD_MOD, ECF_MOD, ECF_FAB, ECF_CX;
    TListaRegistros<TRegistroC405> RegistroC405;
};
// A class and not an alias, because it adds a search to the list. For this reason C400 is missing
// from the macro list at the end, where the same name would be declared twice.
class TRegistroC400List : public TListaRegistros<TRegistroC400> {
public:
    // Whether a printer of that manufacturing number (ECF_FAB, exact text) is in the list.
    bool LocalizaRegistro(const QString& pECF_FAB) const {
        // Goes through the list in order and stops at the first match; an empty list gives false.
        // The comparison is case sensitive, so "ab1" does not find "AB1". It can be asked before
        // adding a printer, as New is not replaced here and the list itself is not keyed by
        // ECF_FAB.
        for (const auto& r : *this) {
            if (r->ECF_FAB == pECF_FAB) {
                return true;
            }
        }
        return false;
    }
};

// Hangs directly on the root and not on a printer, so its quantities and amounts are per item,
// with no link to a C400.
struct TRegistroC495 {
    Currency ALIQ_ICMS;
    QString COD_ITEM;
    double QTD = 0, QTD_CANC = 0;
    QString UNID;
    Currency VL_ITEM, VL_DESC, VL_CANC, VL_ACMO, VL_BC_ICMS, VL_ICMS, VL_ISEN, VL_NT, VL_ICMS_ST;
};

// SAT electronic coupons: the coupon C800 and the summary C860 of one equipment and day.
struct TRegistroC815 : TConversaoRessarcimento {};
using TRegistroC880 = TRegistroC815;

struct TRegistroC810 {
    QString NUM_ITEM, COD_ITEM;
    double QTD = 0;
    QString UNID;
    Currency VL_ITEM;
    QString CST_ICMS, CFOP;
    // Held by value, so it exists as soon as the item does and there is no list to add to. Its
    // members are filled in place.
    TRegistroC815 RegistroC815;  // exactly one per item
};

// Also serves as C890, in the daily summary, through an alias: a change here alters both records.
struct TRegistroC850 {
    QString CST_ICMS, CFOP;
    Currency ALIQ_ICMS, VL_OPR, VL_BC_ICMS, VL_ICMS;
    QString COD_OBS;
};
using TRegistroC890 = TRegistroC850;
using TRegistroC890List = TListaRegistros<TRegistroC850>;

// The same struct is used for C897 under C895, so adjustments of single coupons and of summaries
// share their members.
struct TRegistroC857 {
    QString COD_AJ, DESCR_COMPL_AJ, COD_ITEM;
    Currency VL_BC_ICMS, ALIQ_ICMS, VL_ICMS, VL_OUTROS;
};
using TRegistroC897 = TRegistroC857;
using TRegistroC897List = TListaRegistros<TRegistroC857>;

struct TRegistroC855 {
    QString COD_OBS, TXT_COMPL;
    TListaRegistros<TRegistroC857> RegistroC857;
};

// Same shape as C855, but a separate type; its list of C897 is in fact a list of the C857 struct.
struct TRegistroC895 {
    QString COD_OBS, TXT_COMPL;
    TRegistroC897List RegistroC897;
};

// PIS and COFINS are optional numbers in the coupon, whereas the other amounts are Currency; a
// writer has to treat the two kinds differently.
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
    TListaRegistros<TRegistroC810> RegistroC810;
    TListaRegistros<TRegistroC850> RegistroC850;
    TListaRegistros<TRegistroC855> RegistroC855;
};

// The summary's item has no value or item number, unlike C810, but keeps the same conversion data:
// TRegistroC880 is another name for TRegistroC815.
struct TRegistroC870 {
    QString COD_ITEM;
    double QTD = 0;
    QString UNID, CST_ICMS, CFOP;
    TRegistroC880 RegistroC880;  // exactly one per item
};

struct TRegistroC860 {
    QString COD_MOD, NR_SAT;
    TDateTime DT_DOC = 0;
    QString DOC_INI, DOC_FIN;
    TListaRegistros<TRegistroC870> RegistroC870;
    TRegistroC890List RegistroC890;
    TListaRegistros<TRegistroC895> RegistroC895;
};

// Utility bills (C500) and their consolidations (C600, C700).
struct TRegistroC510 : TRegistroItemConta {};

// The fields of an analytic record of a bill or a consolidation (C590, C690, C790).
struct TRegistroAnaliticoConta {
    // C690 is this struct under another name, while C590 and C790 derive from it to add a list of
    // children. A member added here therefore shows up in all three.
    QString CST_ICMS, CFOP;
    Currency ALIQ_ICMS, VL_OPR, VL_BC_ICMS, VL_ICMS, VL_BC_ICMS_ST, VL_ICMS_ST, VL_RED_BC;
    QString COD_OBS;
};

struct TRegistroC591 {
    Currency VL_FCP_OP, VL_FCP_ST;
};

struct TRegistroC590 : TRegistroAnaliticoConta {
    TListaRegistros<TRegistroC591> RegistroC591;
};

using TRegistroC597 = TRegistroC197;

// Holds records of the C197 struct under the name C597, so code written for one accepts the other.
struct TRegistroC595 {
    QString COD_OBS, TXT_COMPL;
    TListaRegistros<TRegistroC597> RegistroC597;
};

// Part of the bill's members come from the base TValoresConta, so look there too before adding an
// amount. The defaults describe a regular entry of own issue with no purpose defined for the
// electronic document.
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
    TListaRegistros<TRegistroC510> RegistroC510;
    TListaRegistros<TRegistroC590> RegistroC590;
    TListaRegistros<TRegistroC595> RegistroC595;
};

struct TRegistroC601 {
    QString NUM_DOC_CANC;
};

struct TRegistroC610 {
    QString COD_CLASS, COD_ITEM;
    double QTD = 0;
    QString UNID;
    Currency VL_ITEM, VL_DESC;
    QString CST_ICMS, CFOP;
    Currency ALIQ_ICMS, VL_BC_ICMS, VL_ICMS, VL_BC_ICMS_ST, VL_ICMS_ST, VL_PIS, VL_COFINS;
    QString COD_CTA;
};

using TRegistroC690 = TRegistroAnaliticoConta;

// QTD_CONS and CONS are two different integer fields, and QTD_CANC is not linked to the C601 list:
// adding a cancelled document does not raise it.
struct TRegistroC600 {
    QString COD_MOD, COD_MUN, SER, SUB, COD_CONS;
    int QTD_CONS = 0, QTD_CANC = 0;
    TDateTime DT_DOC = 0;
    Currency VL_DOC, VL_DESC;
    int CONS = 0;
    Currency VL_FORN, VL_SERV_NT, VL_TERC, VL_DA, VL_BC_ICMS, VL_ICMS, VL_BC_ICMS_ST, VL_ICMS_ST,
        VL_PIS, VL_COFINS;
    TListaRegistros<TRegistroC690> RegistroC690;
    TListaRegistros<TRegistroC610> RegistroC610;
    TListaRegistros<TRegistroC601> RegistroC601;
};

struct TRegistroC791 {
    QString UF;
    Currency VL_BC_ICMS_ST, VL_ICMS_ST;
};

// Takes all members of the analytic record and adds the amounts per state, one C791 for each UF.
struct TRegistroC790 : TRegistroAnaliticoConta {
    TListaRegistros<TRegistroC791> RegistroC791;
};

// Order numbers are ints here, unlike the text numbers of C300, and the period is a pair of dates
// that are not compared with each other.
struct TRegistroC700 {
    QString COD_MOD, SER;
    int NRO_ORD_INI = 0, NRO_ORD_FIN = 0;
    TDateTime DT_DOC_INI = 0;
    TDateTime DT_DOC_FIN = 0;
    QString NOM_MEST, CHV_COD_DIG;
    TListaRegistros<TRegistroC790> RegistroC790;
};

struct TRegistroC001 : TOpenBlocos {
    // IND_MOV is a member of the base, which a default member initialiser of this struct can't
    // set, hence the constructor. The block counts as having no data until some code changes it;
    // adding to a list below does not do so by itself.
    TRegistroC001() { IND_MOV = imSemDados; }
    TListaRegistros<TRegistroC100> RegistroC100;
    TListaRegistros<TRegistroC300> RegistroC300;
    TListaRegistros<TRegistroC350> RegistroC350;
    TRegistroC400List RegistroC400;
    TListaRegistros<TRegistroC495> RegistroC495;
    TListaRegistros<TRegistroC500> RegistroC500;
    TListaRegistros<TRegistroC600> RegistroC600;
    TListaRegistros<TRegistroC700> RegistroC700;
    TListaRegistros<TRegistroC800> RegistroC800;
    TListaRegistros<TRegistroC860> RegistroC860;
};

// Starts at 0 and is not computed here; the number of lines has to be supplied as the block is
// written.
struct TRegistroC990 {
    int QTD_LIN_C = 0;
};

// The check hook of the goods documents: a handler that sets AAbortar skips the document
// and every later one of the same pass until a handler sets it back to false.
using TCheckRegistroEvent = std::function<void(TRegistroC100& ARegistro, bool& AAbortar)>;

// The lists of the block's records, by record type.
#define BO_EFD_LISTA_C(r) using TRegistro##r##List = TListaRegistros<TRegistro##r>;
// Gives each record type a name for its list: C101 becomes TRegistroC101List. These are aliases,
// not new types, so TRegistroC597List and TRegistroC197List are the same type. Lists for C890 and
// C897 are declared next to their structs instead.
BO_EFD_LISTA_C(C101)
BO_EFD_LISTA_C(C105)
BO_EFD_LISTA_C(C111)
BO_EFD_LISTA_C(C112)
BO_EFD_LISTA_C(C113)
BO_EFD_LISTA_C(C114)
BO_EFD_LISTA_C(C115)
BO_EFD_LISTA_C(C116)
BO_EFD_LISTA_C(C110)
BO_EFD_LISTA_C(C120)
BO_EFD_LISTA_C(C130)
BO_EFD_LISTA_C(C141)
BO_EFD_LISTA_C(C140)
BO_EFD_LISTA_C(C160)
BO_EFD_LISTA_C(C165)
BO_EFD_LISTA_C(C185)
BO_EFD_LISTA_C(C186)
BO_EFD_LISTA_C(C191)
BO_EFD_LISTA_C(C190)
BO_EFD_LISTA_C(C197)
BO_EFD_LISTA_C(C195)
BO_EFD_LISTA_C(C171)
BO_EFD_LISTA_C(C172)
BO_EFD_LISTA_C(C173)
BO_EFD_LISTA_C(C174)
BO_EFD_LISTA_C(C175)
BO_EFD_LISTA_C(C176)
BO_EFD_LISTA_C(C177)
BO_EFD_LISTA_C(C178)
BO_EFD_LISTA_C(C179)
BO_EFD_LISTA_C(C180)
BO_EFD_LISTA_C(C181)
BO_EFD_LISTA_C(C170)
BO_EFD_LISTA_C(C100)
BO_EFD_LISTA_C(C330)
BO_EFD_LISTA_C(C321)
BO_EFD_LISTA_C(C320)
BO_EFD_LISTA_C(C310)
BO_EFD_LISTA_C(C300)
BO_EFD_LISTA_C(C380)
BO_EFD_LISTA_C(C370)
BO_EFD_LISTA_C(C390)
BO_EFD_LISTA_C(C350)
BO_EFD_LISTA_C(C410)
BO_EFD_LISTA_C(C430)
BO_EFD_LISTA_C(C425)
BO_EFD_LISTA_C(C420)
BO_EFD_LISTA_C(C465)
BO_EFD_LISTA_C(C480)
BO_EFD_LISTA_C(C470)
BO_EFD_LISTA_C(C460)
BO_EFD_LISTA_C(C490)
BO_EFD_LISTA_C(C405)
BO_EFD_LISTA_C(C495)
BO_EFD_LISTA_C(C810)
BO_EFD_LISTA_C(C850)
BO_EFD_LISTA_C(C857)
BO_EFD_LISTA_C(C855)
BO_EFD_LISTA_C(C895)
BO_EFD_LISTA_C(C800)
BO_EFD_LISTA_C(C870)
BO_EFD_LISTA_C(C860)
BO_EFD_LISTA_C(C510)
BO_EFD_LISTA_C(C591)
BO_EFD_LISTA_C(C590)
BO_EFD_LISTA_C(C597)
BO_EFD_LISTA_C(C595)
BO_EFD_LISTA_C(C500)
BO_EFD_LISTA_C(C601)
BO_EFD_LISTA_C(C610)
BO_EFD_LISTA_C(C690)
BO_EFD_LISTA_C(C600)
BO_EFD_LISTA_C(C791)
BO_EFD_LISTA_C(C790)
BO_EFD_LISTA_C(C700)
#undef BO_EFD_LISTA_C

}  // namespace tools::sped::efd
