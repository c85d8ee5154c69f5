/*
 * Keeps the block C records in memory as a tree under each establishment and turns them into file
 * lines in passes. Callers build the tree from the top down: a New method appends to the newest
 * parent and returns a pointer to fill in, so a parent must be complete before the next one is
 * started. WriteRegistros walks the tree and releases documents once written, while c010_ and
 * c010Escritos_ carry the establishments and the progress from one pass to the next. In the
 * records, Currency is used for amounts that always have a value and NumeroOpcional where
 * unassigned or null must remain distinguishable from a number.
 */
#pragma once

#include <QString>
#include <functional>
#include <memory>

#include "tools/sped/efdcontrib/core/bloco_epc.h"

// Block C of the EFD Contribuições file: per establishment (C010) the notes of goods with their
// items and complements (C100 and below), the consolidations by item (C180, C190), the
// consumer notes and fiscal printer groups (C380 to C499), the utility bills (C500, C600)
// and the CF-e SAT consolidation (C860).
namespace tools::sped::efdcontrib {

struct TRegistroC110 {
    QString COD_INF, TXT_COMPL;
};
using TRegistroProcessoC = TRegistroProcesso;
using TRegistroC111 = TRegistroProcessoC;
using TRegistroC188 = TRegistroProcessoC;
using TRegistroC198 = TRegistroProcessoC;
// The record starts as an import declaration; the caller changes the kind for other documents. Its
// amounts start at zero and are written as such.
struct TRegistroC120 {
    TFxDoctoImporta COD_DOC_IMP = diImportacao;
    QString NUM_DOC__IMP;
    Currency PIS_IMP, COFINS_IMP;
    QString NUM_ACDRAW;
};
// One item of a C100. Members follow the column order of the line, but the line is driven by
// LayoutC170, so adding a member here writes nothing until the layout lists it.
struct TRegistroC170 {
    QString NUM_ITEM, COD_ITEM, DESCR_COMPL;
    // Optional, like the tax figures below: it distinguishes a quantity never given from one given
    // as a number or as null.
    NumeroOpcional QTD;
    QString UNID;
    Currency VL_ITEM, VL_DESC;
    TFxIndMovFisica IND_MOV = mfSim;
    // Starts as none, unlike the IPI, PIS and COFINS statuses below, which start at a real code.
    // An item that leaves those alone is written as an entry with IPI credit and as taxed at the
    // normal rate.
    TFxCstIcms CST_ICMS = sticmsNenhum;
    QString CFOP, COD_NAT;
    Currency VL_BC_ICMS, ALIQ_ICMS, VL_ICMS, VL_BC_ICMS_ST, ALIQ_ST, VL_ICMS_ST;
    TFxApuracaoIPI IND_APUR = iaMensal;
    TFxCstIpi CST_IPI = stipiEntradaRecuperacaoCredito;
    QString COD_ENQ;
    Currency VL_BC_IPI, ALIQ_IPI, VL_IPI;
    TFxCstPis CST_PIS = stpisValorAliquotaNormal;
    // The tax can be expressed in two ways: a value base with a percentage, or a quantity base
    // with a rate in money. Both pairs have their own columns, and the pair not in use is left
    // unassigned. A null VL_PIS gives an empty column, an unassigned one gives zero.
    NumeroOpcional VL_BC_PIS, ALIQ_PIS_PERC, QUANT_BC_PIS, ALIQ_PIS_R, VL_PIS;
    TFxCstCofins CST_COFINS = stcofinsValorAliquotaNormal;
    NumeroOpcional VL_BC_COFINS, ALIQ_COFINS_PERC, QUANT_BC_COFINS, ALIQ_COFINS_R, VL_COFINS;
    QString COD_CTA;
};
// Summary of a C100 by CFOP and tax status, used where items are not listed. Even the operation
// value is optional here, unlike the item value of C170.
struct TRegistroC175 {
    QString CFOP;
    NumeroOpcional VL_OPR, VL_DESC;
    TFxCstPis CST_PIS = stpisValorAliquotaNormal;
    NumeroOpcional VL_BC_PIS, ALIQ_PIS, QUANT_BC_PIS, ALIQ_PIS_QUANT, VL_PIS;
    TFxCstCofins CST_COFINS = stcofinsValorAliquotaNormal;
    NumeroOpcional VL_BC_COFINS, ALIQ_COFINS, QUANT_BC_COFINS, ALIQ_COFINS_QUANT, VL_COFINS;
    QString COD_CTA, INFO_COMPL;
};
// A document with its complements, items and summaries. It owns its five child lists, so they
// disappear with it when the pass clears the C100 list.
struct TRegistroC100 {
    TFxIndTipoOper IND_OPER = tpEntradaAquisicao;
    TFxEmitente IND_EMIT = edEmissaoPropria;
    QString COD_PART, COD_MOD;
    // The status decides how the document is written: for a cancelled, denied or voided one the
    // writer wipes the dates, the participant and the amounts in this very record.
    TFxCodSit COD_SIT = sdfRegular;
    QString SER, NUM_DOC, CHV_NFE;
    // Zero stands for no date; the writer sets the same value back when a document is annulled.
    TDateTime DT_DOC = 0;
    TDateTime DT_E_S = 0;
    Currency VL_DOC;
    TFxIndPgto IND_PGTO = tpVista;
    Currency VL_DESC, VL_ABAT_NT, VL_MERC;
    // A real choice and not an empty one, so a document without freight has to be given another
    // value.
    TFxIndFrt IND_FRT = tfPorContaEmitente;
    Currency VL_FRT, VL_SEG, VL_OUT_DA, VL_BC_ICMS, VL_ICMS, VL_BC_ICMS_ST, VL_ICMS_ST, VL_IPI,
        VL_PIS, VL_COFINS, VL_PIS_ST, VL_COFINS_ST;
    // Written list by list in this order, so creating a C170 before a C110 does not change the
    // output.
    TListaRegistros<TRegistroC110> RegistroC110;
    TListaRegistros<TRegistroC111> RegistroC111;
    TListaRegistros<TRegistroC120> RegistroC120;
    TListaRegistros<TRegistroC170> RegistroC170;
    TListaRegistros<TRegistroC175> RegistroC175;
};
// The PIS (C181) or COFINS (C185) detail of a consolidation by item.
struct TRegistroC181 {
    TFxCstPis CST_PIS = stpisValorAliquotaNormal;
    QString CFOP;
    Currency VL_ITEM;
    // The total is optional in this record and its C185 twin, whereas VL_ITEM has a definite value
    // even if never set, namely zero.
    NumeroOpcional VL_DESC, VL_BC_PIS, ALIQ_PIS, QUANT_BC_PIS, ALIQ_PIS_QUANT, VL_PIS;
    QString COD_CTA;
};
struct TRegistroC185 {
    TFxCstCofins CST_COFINS = stcofinsValorAliquotaNormal;
    QString CFOP;
    Currency VL_ITEM;
    NumeroOpcional VL_DESC, VL_BC_COFINS, ALIQ_COFINS, QUANT_BC_COFINS, ALIQ_COFINS_QUANT,
        VL_COFINS;
    QString COD_CTA;
};
// Sales of one item over a period, with the PIS and COFINS breakdowns in separate lists. The two
// are independent: nothing here pairs a C181 with a C185 or checks their totals against
// VL_TOT_ITEM.
struct TRegistroC180 {
    QString COD_MOD;
    TDateTime DT_DOC_INI = 0;
    TDateTime DT_DOC_FIN = 0;
    QString COD_ITEM, COD_NCM, EX_IPI;
    Currency VL_TOT_ITEM;
    TListaRegistros<TRegistroC181> RegistroC181;
    TListaRegistros<TRegistroC185> RegistroC185;
    TListaRegistros<TRegistroC188> RegistroC188;
};
struct TRegistroC191 {
    QString CNPJ_CPF_PART;
    TFxCstPis CST_PIS = stpisValorAliquotaNormal;
    // A number here but text in C181, so the two records need different column builders; the
    // layout pads this one to four digits.
    int CFOP = 0;
    Currency VL_ITEM;
    NumeroOpcional VL_DESC, VL_BC_PIS, ALIQ_PIS, QUANT_BC_PIS, ALIQ_PIS_QUANT, VL_PIS;
    QString COD_CTA;
};
struct TRegistroC195 {
    QString CNPJ_CPF_PART;
    TFxCstCofins CST_COFINS = stcofinsValorAliquotaNormal;
    int CFOP = 0;
    Currency VL_ITEM;
    NumeroOpcional VL_DESC, VL_BC_COFINS, ALIQ_COFINS, QUANT_BC_COFINS, ALIQ_COFINS_QUANT;
    // Held as Currency, apart from the optional figures above, so this total has no null or
    // unassigned state and LayoutC195 treats it as a plain amount.
    Currency VL_COFINS;
    QString COD_CTA;
};
struct TRegistroC199 {
    TFxDoctoImporta COD_DOC_IMP = diImportacao;
    QString NUM_DOC__IMP;
    Currency VL_PIS_IMP, VL_COFINS_IMP;
    QString NUM_ACDRAW;
};
// Acquisitions of one item over a reference period. Its details differ from those of C180 in
// naming the participant, and it can also carry import documents.
struct TRegistroC190 {
    QString COD_MOD;
    TDateTime DT_REF_INI = 0;
    TDateTime DT_REF_FIN = 0;
    QString COD_ITEM, COD_NCM, EX_IPI;
    Currency VL_TOT_ITEM;
    TListaRegistros<TRegistroC191> RegistroC191;
    TListaRegistros<TRegistroC195> RegistroC195;
    TListaRegistros<TRegistroC198> RegistroC198;
    TListaRegistros<TRegistroC199> RegistroC199;
};
// Consumer sales notes consolidated by period (C380) with their PIS and COFINS details.
struct TRegistroC381 {
    TFxCstPis CST_PIS = stpisValorAliquotaNormal;
    QString COD_ITEM;
    Currency VL_ITEM;
    // Optional because a product is taxed either by value or by quantity, and the figures of the
    // other way have to be recognisable as not given.
    NumeroOpcional VL_BC_PIS, ALIQ_PIS, QUANT_BC_PIS, ALIQ_PIS_QUANT, VL_PIS;
    QString COD_CTA;
};
struct TRegistroC385 {
    TFxCstCofins CST_COFINS = stcofinsValorAliquotaNormal;
    QString COD_ITEM;
    Currency VL_ITEM;
    NumeroOpcional VL_BC_COFINS, ALIQ_COFINS, QUANT_BC_COFINS, ALIQ_COFINS_QUANT, VL_COFINS;
    QString COD_CTA;
};
// A range of consumer notes in one line: the first and last number, the total and the cancelled
// part. The numbers are integers, so leading zeros typed by a user are not kept.
struct TRegistroC380 {
    QString COD_MOD;
    TDateTime DT_DOC_INI = 0;
    TDateTime DT_DOC_FIN = 0;
    int NUM_DOC_INI = 0;
    int NUM_DOC_FIN = 0;
    Currency VL_DOC, VL_DOC_CANC;
    TListaRegistros<TRegistroC381> RegistroC381;
    TListaRegistros<TRegistroC385> RegistroC385;
};
// Purchases documented by consumer notes (C395) and their items.
struct TRegistroC396 {
    QString COD_ITEM;
    Currency VL_ITEM, VL_DESC;
    TFxNatBcCred NAT_BC_CRED = bccVazio;
    TFxCstPis CST_PIS = stpisValorAliquotaNormal;
    // Plain amounts in this record: a base or rate never set cannot be told from a true zero,
    // unlike in the sales details above.
    Currency VL_BC_PIS, ALIQ_PIS, VL_PIS;
    TFxCstCofins CST_COFINS = stcofinsValorAliquotaNormal;
    Currency VL_BC_COFINS, ALIQ_COFINS, VL_COFINS;
    QString COD_CTA;
};
struct TRegistroC395 {
    QString COD_MOD, COD_PART, SER, SUB_SER, NUM_DOC;
    TDateTime DT_DOC = 0;
    Currency VL_DOC;
    TListaRegistros<TRegistroC396> RegistroC396;
};
// The fiscal printer (C400), its daily reductions (C405) with their PIS and COFINS details.
struct TRegistroC481 {
    TFxCstPis CST_PIS = stpisValorAliquotaNormal;
    Currency VL_ITEM;
    // These five are the fields that the C481 event can have written empty when zero, one flag for
    // each, in the same order as the flags.
    NumeroOpcional VL_BC_PIS, ALIQ_PIS, QUANT_BC_PIS, ALIQ_PIS_QUANT, VL_PIS;
    QString COD_ITEM, COD_CTA;
};
struct TRegistroC485 {
    TFxCstCofins CST_COFINS = stcofinsValorAliquotaNormal;
    Currency VL_ITEM;
    NumeroOpcional VL_BC_COFINS, ALIQ_COFINS, QUANT_BC_COFINS, ALIQ_COFINS_QUANT, VL_COFINS;
    QString COD_ITEM, COD_CTA;
};
// One daily reduction of a printer. The details of its taxes belong to the day, so each new C405
// starts with empty lists.
struct TRegistroC405 {
    TDateTime DT_DOC = 0;
    int CRO = 0;
    int CRZ = 0;
    int NUM_COO_FIN = 0;
    Currency GT_FIN, VL_BRT;
    TListaRegistros<TRegistroC481> RegistroC481;
    TListaRegistros<TRegistroC485> RegistroC485;
};
using TRegistroC489 = TRegistroProcessoC;
struct TRegistroC400 {
    QString COD_MOD, ECF_MOD, ECF_FAB;
    int ECF_CX = 0;
    TListaRegistros<TRegistroC405> RegistroC405;
    // Process references belong to the printer as a whole and sit beside the daily reductions, not
    // inside them.
    TListaRegistros<TRegistroC489> RegistroC489;
};
// The ECF documents consolidated by period (C490).
struct TRegistroC491 {
    QString COD_ITEM;
    TFxCstPis CST_PIS = stpisValorAliquotaNormal;
    int CFOP = 0;
    Currency VL_ITEM;
    NumeroOpcional VL_BC_PIS, ALIQ_PIS, QUANT_BC_PIS, ALIQ_PIS_QUANT, VL_PIS;
    QString COD_CTA;
};
struct TRegistroC495 {
    QString COD_ITEM;
    TFxCstCofins CST_COFINS = stcofinsValorAliquotaNormal;
    int CFOP = 0;
    Currency VL_ITEM;
    NumeroOpcional VL_BC_COFINS, ALIQ_COFINS, QUANT_BC_COFINS, ALIQ_COFINS_QUANT, VL_COFINS;
    QString COD_CTA;
};
using TRegistroC499 = TRegistroProcessoC;
// Replaces the printer-by-printer detail with totals for a period; PIS and COFINS are again kept
// in parallel lists, each subject to its own write event.
struct TRegistroC490 {
    TDateTime DT_DOC_INI = 0;
    TDateTime DT_DOC_FIN = 0;
    QString COD_MOD;
    TListaRegistros<TRegistroC491> RegistroC491;
    TListaRegistros<TRegistroC495> RegistroC495;
    TListaRegistros<TRegistroC499> RegistroC499;
};

// Energy, water, gas and communication notes (C500) and their daily consolidation (C600).
using TRegistroC501 = TRegistroPisConta;
using TRegistroC505 = TRegistroCofinsConta;
using TRegistroC509 = TRegistroProcessoC;
// A single utility or communication bill. The tax details use record types shared beyond this
// block, so a change to those types reaches other records too.
struct TRegistroC500 {
    QString COD_PART, COD_MOD;
    TFxCodSit COD_SIT = sdfRegular;
    QString SER;
    int SUB = 0;
    int NUM_DOC = 0;
    TDateTime DT_DOC = 0;
    TDateTime DT_ENT = 0;
    Currency VL_DOC, VL_ICMS;
    QString COD_INF;
    Currency VL_PIS, VL_COFINS;
    QString CHV_DOCe;  // from layout version 006
    TListaRegistros<TRegistroC501> RegistroC501;
    TListaRegistros<TRegistroC505> RegistroC505;
    TListaRegistros<TRegistroC509> RegistroC509;
};
struct TRegistroC601 {
    TFxCstPis CST_PIS = stpisValorAliquotaNormal;
    Currency VL_ITEM, VL_BC_PIS, ALIQ_PIS, VL_PIS;
    QString COD_CTA;
};
struct TRegistroC605 {
    TFxCstCofins CST_COFINS = stcofinsValorAliquotaNormal;
    Currency VL_ITEM, VL_BC_COFINS, ALIQ_COFINS, VL_COFINS;
    QString COD_CTA;
};
using TRegistroC609 = TRegistroProcessoC;
// Many bills of one municipality and day gathered in one line, which is why it holds quantities of
// consumers and cancellations next to the amounts. Its details use Currency throughout, so each
// amount has a definite value.
struct TRegistroC600 {
    QString COD_MOD;
    int COD_MUN = 0;
    QString SER;
    int SUB = 0;
    int COD_CONS = 0;
    int QTD_CONS = 0;
    int QTD_CANC = 0;
    TDateTime DT_DOC = 0;
    Currency VL_DOC, VL_DESC;
    int CONS = 0;
    Currency VL_FORN, VL_SERV_NT, VL_TERC, VL_DA, VL_BC_ICMS, VL_ICMS, VL_BC_ICMS_ST, VL_ICMS_ST,
        VL_PIS, VL_COFINS;
    TListaRegistros<TRegistroC601> RegistroC601;
    TListaRegistros<TRegistroC605> RegistroC605;
    TListaRegistros<TRegistroC609> RegistroC609;
};
// CF-e SAT coupons one by one (C800): held in the model, never written.
struct TRegistroC810 {
    QString CFOP;
    Currency VL_ITEM;
    QString COD_ITEM;
    TFxCstPis CST_PIS = stpisValorAliquotaNormal;
    NumeroOpcional VL_BC_PIS, ALIQ_PIS, VL_PIS;
    TFxCstCofins CST_COFINS = stcofinsValorAliquotaNormal;
    NumeroOpcional VL_BC_COFINS, ALIQ_COFINS, VL_COFINS;
    QString COD_CTA;
};
struct TRegistroC820 {
    QString CFOP;
    Currency VL_ITEM;
    QString COD_ITEM;
    TFxCstPis CST_PIS = stpisValorAliquotaNormal;
    NumeroOpcional QUANT_BC_PIS, ALIQ_PIS_QUANT, VL_PIS;
    TFxCstCofins CST_COFINS = stcofinsValorAliquotaNormal;
    NumeroOpcional QUANT_BC_COFINS, ALIQ_COFINS_QUANT, VL_COFINS;
    QString COD_CTA;
};
using TRegistroC830 = TRegistroProcessoC;
// Filling these records has no effect on the file or on the counts; sales of this kind reach the
// file through C860.
struct TRegistroC800 {
    QString COD_MOD;
    TFxCodSit COD_SIT = sdfRegular;
    int NUM_CFE = 0;
    TDateTime DT_DOC = 0;
    NumeroOpcional VL_CFE, VL_PIS, VL_COFINS;
    QString CNPJ_CPF, NR_SAT, CHV_CFE;
    NumeroOpcional VL_DESC, VL_MERC, VL_OUT_DA, VL_ICMS, VL_PIS_ST, VL_COFINS_ST;
    TListaRegistros<TRegistroC810> RegistroC810;
    TListaRegistros<TRegistroC820> RegistroC820;
    TListaRegistros<TRegistroC830> RegistroC830;
};
// CF-e SAT coupons consolidated by equipment and day (C860), written from May 2015.
struct TRegistroC870 {
    QString COD_ITEM, CFOP;
    NumeroOpcional VL_ITEM, VL_DESC;
    TFxCstPis CST_PIS = stpisValorAliquotaNormal;
    NumeroOpcional VL_BC_PIS, ALIQ_PIS, VL_PIS;
    TFxCstCofins CST_COFINS = stcofinsValorAliquotaNormal;
    NumeroOpcional VL_BC_COFINS, ALIQ_COFINS, VL_COFINS;
    QString COD_CTA;
};
// The quantity-based sibling of C870: it holds a quantity and a rate per unit for each tax, where
// C870 holds a value base and a percentage. It has no discount field.
struct TRegistroC880 {
    QString COD_ITEM, CFOP;
    NumeroOpcional VL_ITEM;
    TFxCstPis CST_PIS = stpisValorAliquotaNormal;
    NumeroOpcional QUANT_BC_PIS, ALIQ_PIS_QUANT, VL_PIS;
    TFxCstCofins CST_COFINS = stcofinsValorAliquotaNormal;
    NumeroOpcional QUANT_BC_COFINS, ALIQ_COFINS_QUANT, VL_COFINS;
    QString COD_CTA;
};
using TRegistroC890 = TRegistroProcessoC;
// Covers the coupons numbered from DOC_INI to DOC_FIM of one device on one day. Products taxed by
// value go to the C870 list and those taxed by quantity to C880.
struct TRegistroC860 {
    QString COD_MOD;
    int NR_SAT = 0;
    TDateTime DT_DOC = 0;
    int DOC_INI = 0;
    int DOC_FIM = 0;
    TListaRegistros<TRegistroC870> RegistroC870;
    TListaRegistros<TRegistroC880> RegistroC880;
    TListaRegistros<TRegistroC890> RegistroC890;
};

// Called before each C481, C485, C491 or C495 line with the record and five flags: a flag set
// true writes its field empty when zero. The flags start false once per list, so a flag set
// for one record holds for the next ones of the same list unless the handler sets it back.
using TWriteRegistroC481Event =
    std::function<void(TRegistroC481& AC481, bool& ANullVL_BC_PIS, bool& ANullALIQ_PIS,
                       bool& ANullQUANT_BC_PIS, bool& ANullALIQ_PIS_QUANT, bool& ANullVL_PIS)>;
using TWriteRegistroC485Event = std::function<void(
    TRegistroC485& AC485, bool& ANullVL_BC_COFINS, bool& ANullALIQ_COFINS,
    bool& ANullQUANT_BC_COFINS, bool& ANullALIQ_COFINS_QUANT, bool& ANullVL_COFINS)>;
using TWriteRegistroC491Event =
    std::function<void(TRegistroC491& AC491, bool& ANullVL_BC_PIS, bool& ANullALIQ_PIS,
                       bool& ANullQUANT_BC_PIS, bool& ANullALIQ_PIS_QUANT, bool& ANullVL_PIS)>;
using TWriteRegistroC495Event = std::function<void(
    TRegistroC495& AC495, bool& ANullVL_BC_COFINS, bool& ANullALIQ_COFINS,
    bool& ANullQUANT_BC_COFINS, bool& ANullALIQ_COFINS_QUANT, bool& ANullVL_COFINS)>;

// Root of the tree: what is written in the block hangs from one of these. The writer takes the
// lists in ascending code and skips C800; the C860 list is taken when the file period allows it.
struct TRegistroC010 {
    QString CNPJ;
    TFxIndEscrituracao IND_ESCRI = IndEscriConsolidado;
    TListaRegistros<TRegistroC100> RegistroC100;
    TListaRegistros<TRegistroC180> RegistroC180;
    TListaRegistros<TRegistroC190> RegistroC190;
    TListaRegistros<TRegistroC380> RegistroC380;
    TListaRegistros<TRegistroC395> RegistroC395;
    TListaRegistros<TRegistroC400> RegistroC400;
    TListaRegistros<TRegistroC490> RegistroC490;
    TListaRegistros<TRegistroC500> RegistroC500;
    TListaRegistros<TRegistroC600> RegistroC600;
    TListaRegistros<TRegistroC800> RegistroC800;
    TListaRegistros<TRegistroC860> RegistroC860;
};

// The tree of block C and its writer. It relies on the base class for the opening record, the line
// output and the line counts, and supplies the two hooks that differ per block: how to create the
// empty tree and how to write it.
class TBloco_C : public TBlocoEpc {
public:
    // The list has to be created in this constructor: during the base constructor a virtual call
    // would not reach the version of this class, and c010_ would stay null for the first New call.
    TBloco_C() : TBlocoEpc(QChar('C')) { CriaRegistrosDoBloco(); }

    // Gives access to the opening record held by the base; nothing is added to the establishment
    // list.
    TOpenBlocos* RegistroC001New() { return &Abertura(); }
    // Starts a new establishment, which from then on receives all documents and groups created.
    // The pointer refers to a record owned by the list and must not be deleted by the caller.
    TRegistroC010* RegistroC010New() { return c010_->New(); }
    // Under the last record of each ancestor level: raise EFxSPEDPisCofinsException "O
    // registro ... deve ser filho do registro ..." when one is missing, creating nothing.
    TRegistroC100* RegistroC100New();
    // The parent is sought among the documents not yet written, so the complements and items of a
    // C100 have to be added before the pass that writes it.
    TRegistroC110* RegistroC110New();
    TRegistroC111* RegistroC111New();
    TRegistroC120* RegistroC120New();
    TRegistroC170* RegistroC170New();
    TRegistroC175* RegistroC175New();
    TRegistroC180* RegistroC180New();
    TRegistroC181* RegistroC181New();
    TRegistroC185* RegistroC185New();
    TRegistroC188* RegistroC188New();
    TRegistroC190* RegistroC190New();
    TRegistroC191* RegistroC191New();
    TRegistroC195* RegistroC195New();
    TRegistroC198* RegistroC198New();
    TRegistroC199* RegistroC199New();
    TRegistroC380* RegistroC380New();
    TRegistroC381* RegistroC381New();
    TRegistroC385* RegistroC385New();
    TRegistroC395* RegistroC395New();
    TRegistroC396* RegistroC396New();
    TRegistroC400* RegistroC400New();
    TRegistroC405* RegistroC405New();
    // Sits three levels down: by the structure of the records it needs a C010, a C400 and a C405
    // before it.
    TRegistroC481* RegistroC481New();
    TRegistroC485* RegistroC485New();
    TRegistroC489* RegistroC489New();
    TRegistroC490* RegistroC490New();
    TRegistroC491* RegistroC491New();
    TRegistroC495* RegistroC495New();
    TRegistroC499* RegistroC499New();
    TRegistroC500* RegistroC500New();
    TRegistroC501* RegistroC501New();
    TRegistroC505* RegistroC505New();
    TRegistroC509* RegistroC509New();
    TRegistroC600* RegistroC600New();
    TRegistroC601* RegistroC601New();
    TRegistroC605* RegistroC605New();
    TRegistroC609* RegistroC609New();
    TRegistroC800* RegistroC800New();
    TRegistroC810* RegistroC810New();
    TRegistroC820* RegistroC820New();
    TRegistroC830* RegistroC830New();
    TRegistroC860* RegistroC860New();
    TRegistroC870* RegistroC870New();
    TRegistroC880* RegistroC880New();
    TRegistroC890* RegistroC890New();

    // Unbound until a caller assigns a handler. An empty std::function converts to false, and
    // calling it would throw, so the writer has to test it first.
    TWriteRegistroC481Event OnBeforeWriteRegistroC481;
    TWriteRegistroC485Event OnBeforeWriteRegistroC485;
    TWriteRegistroC491Event OnBeforeWriteRegistroC491;
    TWriteRegistroC495Event OnBeforeWriteRegistroC495;

    // Gives out the live list even from a const block, since the constness of the pointer does not
    // extend to what it points to; changes made through it affect the next pass.
    TListaRegistros<TRegistroC010>& RegistroC010() const { return *c010_; }
    // Lines written of each record type since the block was emptied.
    int RegistroCount(const char* registro) const {
        return LinhasDoRegistro(QLatin1String(registro));
    }
    // Fulfils the count report of the base class with the record types of this block, including
    // those still at zero.
    QList<QPair<QString, int>> Contagens() const override;

protected:
    // The establishments added since the last pass with everything below them, or the new
    // children of the last establishment written; what C010 holds is freed once written.
    void WriteRegistros() override;
    void CriaRegistrosDoBloco() override;

private:
    // These lookups return the newest record of a level or throw, so their callers need no null
    // test. The argument names the record being created, for the message.
    TRegistroC010& UltimoC010(const char* filho) const;
    TRegistroC100& UltimoC100(const char* filho) const;
    TRegistroC180& UltimoC180(const char* filho) const;
    TRegistroC190& UltimoC190(const char* filho) const;
    // Splits the work by group so that each method writes and empties its own list; the sequence
    // of the calls fixes the order of the groups in the file.
    void WriteFilhosC010(TRegistroC010& c010);
    void WriteRegistroC100(TRegistroC010& c010);
    void WriteRegistroC180(TRegistroC010& c010);
    void WriteRegistroC190(TRegistroC010& c010);
    void WriteRegistroC380(TRegistroC010& c010);
    void WriteRegistroC395(TRegistroC010& c010);
    void WriteRegistroC400(TRegistroC010& c010);
    void WriteRegistroC490(TRegistroC010& c010);
    void WriteRegistroC500(TRegistroC010& c010);
    void WriteRegistroC600(TRegistroC010& c010);
    void WriteRegistroC860(TRegistroC010& c010);
    // Shared by the record types whose lines have an event. Being a template without a body here,
    // it can be used just in the source file that defines it.
    template <class R, class Evento>
    void WriteComEvento(TListaRegistros<R>& lista, const Evento& evento, const char* codigo);
    TRegistroC380& UltimoC380(const char* filho) const;
    TRegistroC395& UltimoC395(const char* filho) const;
    TRegistroC400& UltimoC400(const char* filho) const;
    TRegistroC405& UltimoC405(const char* filho) const;
    TRegistroC490& UltimoC490(const char* filho) const;
    // The pointer to member selects one of the lists of an establishment, so a single lookup
    // serves several record types.
    template <class R>
    R& Ultimo(TListaRegistros<R> TRegistroC010::*lista, const char* filho, const char* pai) const;

    // Held by pointer so that the whole tree can be dropped and replaced in one step.
    std::unique_ptr<TListaRegistros<TRegistroC010>> c010_;
    // Progress through c010_, kept between passes; it is meaningful just for the current list and
    // is set to zero whenever that is replaced.
    int c010Escritos_ = 0;
};

// The write events of block C, for a form to bind on the file component: each reads and writes
// the event of the same name of the block.
class TEventsBloco_C {
public:
    // Keeps a reference and no copy, so the block must outlive this object. Emptying the block
    // does not disturb it, as that replaces the records and not the block.
    explicit TEventsBloco_C(TBloco_C& bloco) : bloco_(bloco) {}
    QString Name() const { return QStringLiteral("EventsBloco_C"); }
    // Returns the event itself by reference, so assigning to the result binds a handler directly
    // on the block.
    TWriteRegistroC481Event& OnBeforeWriteRegistroC481() {
        return bloco_.OnBeforeWriteRegistroC481;
    }
    TWriteRegistroC485Event& OnBeforeWriteRegistroC485() {
        return bloco_.OnBeforeWriteRegistroC485;
    }
    TWriteRegistroC491Event& OnBeforeWriteRegistroC491() {
        return bloco_.OnBeforeWriteRegistroC491;
    }
    TWriteRegistroC495Event& OnBeforeWriteRegistroC495() {
        return bloco_.OnBeforeWriteRegistroC495;
    }

private:
    // As a reference it cannot be redirected to another block, and it makes this object impossible
    // to assign.
    TBloco_C& bloco_;
};

}  // namespace tools::sped::efdcontrib
