/*
 * Holds the data of block D in memory as plain structs between the moment a caller fills them and
 * the moment the block writes them. Each record is a set of fields plus, where the layout nests, a
 * list per kind of child, so a tree is walked from a top record such as D100 or D700 down its
 * lists. Child structs are declared before their parents, since a parent has their list type as a
 * member. The structs do not validate or format; only TCfopLimpo changes a value as it is
 * assigned.
 */
#pragma once

#include <QString>

#include "platform/base/currency.h"
#include "tools/sped/efd/core/efd_tipos.h"
#include "tools/sped/efd/core/lista_registros.h"
#include "tools/sped/txt/core/fx_txt_class.h"

// The records of block D of the EFD ICMS/IPI file; fields are named after the layout. A
// record owns the lists of its child records.
namespace tools::sped::efd {

using platform::base::Currency;
using tools::sped::TDateTime;

// A CFOP as the analytic records keep it: an assigned text loses every blank and every one of
// the characters ( ) , - . / (an assigned "1.353" is kept as "1353").
class TCfopLimpo {
public:
    TCfopLimpo() = default;
    // Goes through the assignment operator, so the cleaning is written once and a constructed
    // value follows the same rule as an assigned one. Not explicit, so a QString can be passed
    // where a TCfopLimpo is expected.
    TCfopLimpo(const QString& valor) { *this = valor; }
    TCfopLimpo(const char* valor) { *this = QString::fromUtf8(valor); }
    TCfopLimpo& operator=(const QString& valor);
    // Needed for literals: without it, assigning one would be ambiguous between a conversion to
    // QString and a conversion to TCfopLimpo.
    TCfopLimpo& operator=(const char* valor) { return *this = QString::fromUtf8(valor); }
    // Lets the field be passed wherever a QString is expected, so code that reads CFOP need not
    // know that this record uses a special type.
    operator QString() const { return valor_; }
    // Returns a reference into the object, valid only while the record lives; the conversion above
    // gives an independent copy.
    const QString& Texto() const { return valor_; }
    // The other text is compared as it stands, without cleaning: a field assigned "1.353" equals
    // "1353" but not "1.353".
    bool operator==(const QString& outro) const { return valor_ == outro; }

private:
    // Set through operator= or by copying another TCfopLimpo, so it holds text that has already
    // been cleaned.
    QString valor_;
};

// ---- D100 and its records ------------------------------------------------------------------

struct TRegistroD101 {
    Currency VL_FCP_UF_DEST, VL_ICMS_UF_DEST, VL_ICMS_UF_REM;
};
using TRegistroD101List = TListaRegistros<TRegistroD101>;

struct TRegistroD120 {
    QString COD_MUN_ORIG, COD_MUN_DEST, VEIC_ID, UF_ID;
};
using TRegistroD120List = TListaRegistros<TRegistroD120>;

struct TRegistroD110 {
    int NUN_ITEM = 0;  // the item number (NUM_ITEM of the layout)
    QString COD_ITEM;
    Currency VL_SERV, VL_OUT;
    // Hangs from the item and not from the D100, so an item must exist before its D120.
    TRegistroD120List RegistroD120;
};
using TRegistroD110List = TListaRegistros<TRegistroD110>;

struct TRegistroD130 {
    QString COD_PART_CONSG, COD_PART_RED;
    // Enum fields in these structs carry an initializer because an enum without one could hold an
    // indeterminate value. The default is an ordinary member, so a record cannot tell "never set"
    // from "set to this".
    TFxTipoFreteRedespacho IND_FRT_RED = frSemRedespacho;
    QString COD_MUN_ORIG, COD_MUN_DEST, VEIC_ID;
    Currency VL_LIQ_FRT, VL_SEC_CAT, VL_DESP, VL_PEDG, VL_OUT, VL_FRT;
    QString UF_ID;
};
using TRegistroD130List = TListaRegistros<TRegistroD130>;

struct TRegistroD140 {
    QString COD_PART_CONSG, COD_MUN_ORIG, COD_MUN_DEST;
    TFxTipoVeiculo IND_VEIC = tvEmbarcacao;
    QString VEIC_ID;
    TFxTipoNavegacao IND_NAV = tnInterior;
    QString VIAGEM;
    Currency VL_FRT_LIQ, VL_DESP_PORT, VL_DESP_CAR_DESC, VL_OUT, VL_FRT_BRT, VL_FRT_MM;
};
using TRegistroD140List = TListaRegistros<TRegistroD140>;

struct TRegistroD150 {
    QString COD_MUN_ORIG, COD_MUN_DEST, VEIC_ID, VIAGEM;
    TFxTipoTarifa IND_TFA = tipExp;
    Currency VL_PESO_TX, VL_TX_TERR, VL_TX_RED, VL_OUT, VL_TX_ADV;
};
using TRegistroD150List = TListaRegistros<TRegistroD150>;

struct TRegistroD161 {
    TFxTipoTransporte IND_CARGA = ttRodoviario;
    QString CNPJ_COL, IE_COL, COD_MUN_COL, CNPJ_ENTG, IE_ENTG, COD_MUN_ENTG;
};
using TRegistroD161List = TListaRegistros<TRegistroD161>;

struct TRegistroD162 {
    QString COD_MOD, SER, NUM_DOC;
    // Dates start at 0, which stands for a date not filled in.
    TDateTime DT_DOC = 0;
    Currency VL_DOC, VL_MERC;
    // Built-in integers need the explicit zero; Currency and QString have constructors of their
    // own and go without.
    int QTD_VOL = 0;
    Currency PESO_BRT, PESO_LIQ;
};
using TRegistroD162List = TListaRegistros<TRegistroD162>;

struct TRegistroD160 {
    QString DESPACHO, CNPJ_CPF_REM, IE_REM, COD_MUN_ORI, CNPJ_CPF_DEST, IE_DEST, COD_MUN_DEST;
    // Two independent lists: D161 and D162 are siblings, so neither needs the other to exist.
    TRegistroD161List RegistroD161;
    TRegistroD162List RegistroD162;
};
using TRegistroD160List = TListaRegistros<TRegistroD160>;

struct TRegistroD170 {
    QString COD_PART_CONSG, COD_PART_RED, COD_MUN_ORIG, COD_MUN_DEST, OTM;
    TFxNaturezaFrete IND_NAT_FRT = nfNegociavel;
    Currency VL_LIQ_FRT, VL_GRIS, VL_PDG, VL_OUT, VL_FRT;
    QString VEIC_ID, UF_ID;
};
using TRegistroD170List = TListaRegistros<TRegistroD170>;

struct TRegistroD180 {
    QString NUM_SEQ;
    TFxIndEmit IND_EMIT = edEmissaoPropria;
    QString CNPJ_EMIT, UF_EMIT, IE_EMIT, COD_MUN_ORIG, CNPJ_CPF_TOM, UF_TOM, IE_TOM, COD_MUN_DEST,
        COD_MOD, SER, SUB, NUM_DOC;
    TDateTime DT_DOC = 0;
    Currency VL_DOC;
};
using TRegistroD180List = TListaRegistros<TRegistroD180>;

struct TRegistroD190 {
    QString CST_ICMS;
    // The analytic record of D100 is the one that cleans its CFOP. The other records of this block
    // keep CFOP as a plain QString, so "5.303" assigned there keeps its dot.
    TCfopLimpo CFOP;
    Currency ALIQ_ICMS, VL_OPR, VL_BC_ICMS, VL_ICMS, VL_RED_BC;
    QString COD_OBS;
};
using TRegistroD190List = TListaRegistros<TRegistroD190>;

struct TRegistroD197 {
    // Also the type of D737, through an alias further down, so a field added or changed here
    // changes both records.
    QString COD_AJ, DESCR_COMPL_AJ, COD_ITEM;
    Currency VL_BC_ICMS, ALIQ_ICMS, VL_ICMS, VL_OUTROS;
};
using TRegistroD197List = TListaRegistros<TRegistroD197>;

struct TRegistroD195 {
    QString COD_OBS, TXT_COMPL;
    TRegistroD197List RegistroD197;
};
using TRegistroD195List = TListaRegistros<TRegistroD195>;

struct TRegistroD100 {
    TFxIndOper IND_OPER = tpEntradaAquisicao;
    TFxIndEmit IND_EMIT = edEmissaoPropria;
    QString COD_PART, COD_MOD;
    TFxCodSit COD_SIT = sdRegular;
    QString SER, SUB, NUM_DOC, CHV_CTE;
    TDateTime DT_DOC = 0;
    TDateTime DT_A_P = 0;
    QString TP_CT_e, CHV_CTE_REF;
    Currency VL_DOC, VL_DESC;
    TFxIndFrt IND_FRT = tfPorContaEmitente;
    Currency VL_SERV, VL_BC_ICMS, VL_ICMS, VL_NT;
    QString COD_INF, COD_CTA, COD_MUN_ORIG, COD_MUN_DEST;
    // Ten child lists, one for each record type directly below D100. Deeper levels hang from the
    // children: D120 from D110, D161 and D162 from D160, D197 from D195.
    TRegistroD101List RegistroD101;
    TRegistroD110List RegistroD110;
    TRegistroD130List RegistroD130;
    TRegistroD140List RegistroD140;
    TRegistroD150List RegistroD150;
    TRegistroD160List RegistroD160;
    TRegistroD170List RegistroD170;
    TRegistroD180List RegistroD180;
    TRegistroD190List RegistroD190;
    TRegistroD195List RegistroD195;
};
using TRegistroD100List = TListaRegistros<TRegistroD100>;

// ---- Passenger transport: D300, D350 and D400 ----------------------------------------------

// A cancelled ticket or document (D301, D411).
struct TRegistroD301 {
    // D411 is an alias and not a type of its own, so a change here reaches D300 and D410 alike,
    // and overloads or template specializations cannot tell the two records apart.
    QString NUM_DOC_CANC;
};
using TRegistroD301List = TListaRegistros<TRegistroD301>;
using TRegistroD411 = TRegistroD301;
using TRegistroD411List = TListaRegistros<TRegistroD411>;

// A breakdown by municipality of origin (D310, D420).
struct TRegistroD310 {
    // D420 is the same type. It sits directly under D400, while D310 sits under D300.
    QString COD_MUN_ORIG;
    Currency VL_SERV, VL_BC_ICMS, VL_ICMS;
};
using TRegistroD310List = TListaRegistros<TRegistroD310>;
using TRegistroD420 = TRegistroD310;
using TRegistroD420List = TListaRegistros<TRegistroD420>;

struct TRegistroD300 {
    QString COD_MOD, SER, SUB, NUM_DOC_INI, NUM_DOC_FIN, CST_ICMS, CFOP;
    Currency ALIQ_ICMS;
    TDateTime DT_DOC = 0;
    Currency VL_OPR, VL_DESC, VL_SERV, VL_SEG, VL_OUT_DESP, VL_BC_ICMS, VL_ICMS, VL_RED_BC;
    QString COD_OBS, COD_CTA;
    TRegistroD301List RegistroD301;
    TRegistroD310List RegistroD310;
};
using TRegistroD300List = TListaRegistros<TRegistroD300>;

struct TRegistroD360 {
    Currency VL_PIS, VL_COFINS;
};
using TRegistroD360List = TListaRegistros<TRegistroD360>;

struct TRegistroD370 {
    QString COD_MUN_ORIG;
    Currency VL_SERV;
    int QTD_BILH = 0;
    Currency VL_BC_ICMS, VL_ICMS;
};
using TRegistroD370List = TListaRegistros<TRegistroD370>;

struct TRegistroD365 {
    QString COD_TOT_PAR;
    Currency VLR_ACUM_TOT;
    QString NR_TOT, DESCR_NR_TOT;
    // The deepest branch of this group: D350 holds D355, which holds D365, which holds D370.
    TRegistroD370List RegistroD370;
};
using TRegistroD365List = TListaRegistros<TRegistroD365>;

struct TRegistroD390 {
    QString CST_ICMS, CFOP;
    Currency ALIQ_ICMS, VL_OPR, VL_BC_ISSQN, ALIQ_ISSQN, VL_ISSQN, VL_BC_ICMS, VL_ICMS;
    QString COD_OBS;
};
using TRegistroD390List = TListaRegistros<TRegistroD390>;

struct TRegistroD355 {
    TDateTime DT_DOC = 0;
    int CRO = 0, CRZ = 0, NUM_COO_FIN = 0;
    Currency GT_FIN, VL_BRT;
    // Three sibling lists below one day: D360 and D390 have no children, while D365 has its own
    // list of D370.
    TRegistroD360List RegistroD360;
    TRegistroD365List RegistroD365;
    TRegistroD390List RegistroD390;
};
using TRegistroD355List = TListaRegistros<TRegistroD355>;

struct TRegistroD350 {
    QString COD_MOD, ECF_MOD, ECF_FAB, ECF_CX;
    TRegistroD355List RegistroD355;
};
using TRegistroD350List = TListaRegistros<TRegistroD350>;

struct TRegistroD410 {
    QString COD_MOD, SER, SUB, NUM_DOC_INI, NUM_DOC_FIN;
    TDateTime DT_DOC = 0;
    QString CST_ICMS, CFOP;
    Currency ALIQ_ICMS, VL_OPR, VL_DESC, VL_SERV, VL_BC_ICMS, VL_ICMS;
    TRegistroD411List RegistroD411;
};
using TRegistroD410List = TListaRegistros<TRegistroD410>;

struct TRegistroD400 {
    QString COD_PART, COD_MOD;
    TFxCodSit COD_SIT = sdRegular;
    QString SER, SUB, NUM_DOC;
    TDateTime DT_DOC = 0;
    Currency VL_DOC, VL_DESC, VL_SERV, VL_BC_ICMS, VL_ICMS, VL_PIS, VL_COFINS;
    QString COD_CTA;
    // D410 and D420 both belong to the D400 itself; only D410 has children, the cancelled
    // documents of its range.
    TRegistroD410List RegistroD410;
    TRegistroD420List RegistroD420;
};
using TRegistroD400List = TListaRegistros<TRegistroD400>;

// ---- Communication and telecommunication: D500, D600 and D695 -----------------------------

struct TRegistroD510 {
    // Class as text, so leading zeros are kept: "0101" is written as "0101". The class of D610 is
    // an int and has none to keep.
    QString NUM_ITEM, COD_ITEM, COD_CLASS;
    Currency QTD;
    QString UNID;
    Currency VL_ITEM, VL_DESC;
    QString CST_ICMS, CFOP;
    // The base comes before the rate here, while D610 has the rate first. The written lines follow
    // the same two orders, so the two item records cannot share one field sequence.
    Currency VL_BC_ICMS, ALIQ_ICMS, VL_ICMS, VL_BC_ICMS_UF, VL_ICMS_UF;
    TFxIndReceita IND_REC = recServicoPrestado;
    QString COD_PART;
    // Zero amounts of an item are written as "0,00", although the same two fields of the parent
    // D500 are left empty.
    Currency VL_PIS, VL_COFINS;
    QString COD_CTA;
};
using TRegistroD510List = TListaRegistros<TRegistroD510>;

struct TRegistroD530 {
    TFxServicoPrestado IND_SERV = spTelefonia;
    TDateTime DT_INI_SERV = 0;
    TDateTime DT_FIN_SERV = 0;
    QString PER_FISCAL, COD_AREA, TERMINAL;
};
using TRegistroD530List = TListaRegistros<TRegistroD530>;

struct TRegistroD590 {
    QString CST_ICMS, CFOP;
    // Close to D690 but not interchangeable with it: the fifth and sixth amounts are the _ST pair
    // here and the _UF pair there.
    Currency ALIQ_ICMS, VL_OPR, VL_BC_ICMS, VL_ICMS, VL_BC_ICMS_ST, VL_ICMS_ST, VL_RED_BC;
    QString COD_OBS;
};
using TRegistroD590List = TListaRegistros<TRegistroD590>;

struct TRegistroD500 {
    TFxIndOper IND_OPER = tpEntradaAquisicao;
    TFxIndEmit IND_EMIT = edEmissaoPropria;
    QString COD_PART, COD_MOD;
    TFxCodSit COD_SIT = sdRegular;
    QString SER, SUB, NUM_DOC;
    TDateTime DT_DOC = 0;
    TDateTime DT_A_P = 0;
    // Zeros in these eight amounts are written as "0,00" in a regular document and left empty in a
    // void one. A nonzero amount is written in either case.
    Currency VL_DOC, VL_DESC, VL_SERV, VL_SERV_NT, VL_TERC, VL_DA, VL_BC_ICMS, VL_ICMS;
    QString COD_INF;
    Currency VL_PIS, VL_COFINS;
    QString COD_CTA;
    // The default is written as an empty field, so a bill without a subscriber type needs no
    // assignment; assResidencial, for example, is written as 3.
    TFxTpAssinante TP_ASSINANTE = assNenhum;
    // Written in this order: items, then D530, then D590, with the D510 events around the item
    // list even when it is empty.
    TRegistroD510List RegistroD510;
    TRegistroD530List RegistroD530;
    TRegistroD590List RegistroD590;
};
using TRegistroD500List = TListaRegistros<TRegistroD500>;

// The items of a consolidation by class, with the fields of the layout guide.
struct TRegistroD610 {
    int COD_CLASS = 0;
    QString COD_ITEM;
    Currency QTD;
    QString UNID;
    Currency VL_ITEM, VL_DESC;
    QString CST_ICMS, CFOP;
    Currency ALIQ_ICMS, VL_BC_ICMS, VL_ICMS, VL_BC_ICMS_UF, VL_ICMS_UF, VL_RED_BC, VL_PIS,
        VL_COFINS;
    QString COD_CTA;
};
using TRegistroD610List = TListaRegistros<TRegistroD610>;

// The analytic record of a consolidation (D690, D696).
struct TRegistroD690 {
    // D600 uses this struct as it is, while D696 derives from it to add a child list. A field
    // added here therefore reaches both records.
    QString CST_ICMS, CFOP;
    Currency ALIQ_ICMS, VL_OPR, VL_BC_ICMS, VL_ICMS, VL_BC_ICMS_UF, VL_ICMS_UF, VL_RED_BC;
    QString COD_OBS;
};
using TRegistroD690List = TListaRegistros<TRegistroD690>;

struct TRegistroD600 {
    QString COD_MOD, COD_MUN, SER;
    // Kept as numbers and given their width on output: SUB three digits, COD_CONS two, QTD_CONS
    // none, so 2, 1 and 100 become "002", "01" and "100".
    int SUB = 0, COD_CONS = 0, QTD_CONS = 0;
    TDateTime DT_DOC = 0;
    Currency VL_DOC, VL_DESC, VL_SERV, VL_SERV_NT, VL_TERC, VL_DA, VL_BC_ICMS, VL_ICMS, VL_PIS,
        VL_COFINS;
    // Neither list, nor the D600 itself, can be written in profile A, where the block raises an
    // exception on reaching this group.
    TRegistroD610List RegistroD610;
    TRegistroD690List RegistroD690;
};
using TRegistroD600List = TListaRegistros<TRegistroD600>;

struct TRegistroD697 {
    // Not limited here: the text is cut to two letters in the written line, so "MGX" comes out as
    // "MG".
    QString UF;
    Currency VL_BC_ICMS, VL_ICMS;
};
using TRegistroD697List = TListaRegistros<TRegistroD697>;

// A derived struct instead of an alias like D411, because the record needs a list that D690 does
// not have. The inherited fields are written as in D690.
struct TRegistroD696 : TRegistroD690 {
    TRegistroD697List RegistroD697;
};
using TRegistroD696List = TListaRegistros<TRegistroD696>;

struct TRegistroD695 {
    QString COD_MOD, SER;
    int NRO_ORD_INI = 0, NRO_ORD_FIN = 0;
    TDateTime DT_DOC_INI = 0;
    TDateTime DT_DOC_FIN = 0;
    QString NOM_MEST, CHV_COD_DIG;
    TRegistroD696List RegistroD696;
};
using TRegistroD695List = TListaRegistros<TRegistroD695>;

// ---- Electronic communication invoices: D700 and D750 -------------------------------------

// The fund amount of an analytic record (D731, D761).
struct TRegistroD731 {
    // One type for D731 and D761, which hang from D730 and D760. The parent's list decides which
    // of the two records an object is.
    Currency VL_FCP_OP;
};
using TRegistroD731List = TListaRegistros<TRegistroD731>;
using TRegistroD761 = TRegistroD731;
using TRegistroD761List = TListaRegistros<TRegistroD761>;

// The analytic record of an invoice or a consolidation (D730, D760).
struct TRegistroAnaliticoFatura {
    // Shared by inheritance, so D730 and D760 stay separate types with their own child lists while
    // a change to the analytic fields is made once.
    QString CST_ICMS, CFOP;
    Currency ALIQ_ICMS, VL_OPR, VL_BC_ICMS, VL_ICMS, VL_RED_BC;
    QString COD_OBS;
};

struct TRegistroD730 : TRegistroAnaliticoFatura {
    TRegistroD731List RegistroD731;
};
using TRegistroD730List = TListaRegistros<TRegistroD730>;

struct TRegistroD760 : TRegistroAnaliticoFatura {
    TRegistroD761List RegistroD761;
};
using TRegistroD760List = TListaRegistros<TRegistroD760>;

using TRegistroD737 = TRegistroD197;
using TRegistroD737List = TListaRegistros<TRegistroD737>;

// Has the same fields as D195 but is a type of its own; only its child D737 is shared with the
// D100 group, as an alias of D197.
struct TRegistroD735 {
    QString COD_OBS, TXT_COMPL;
    TRegistroD737List RegistroD737;
};
using TRegistroD735List = TListaRegistros<TRegistroD735>;

struct TRegistroD700 {
    TFxIndOper IND_OPER = tpEntradaAquisicao;
    TFxIndEmit IND_EMIT = edEmissaoPropria;
    QString COD_PART, COD_MOD;
    // The default, regular, is one of the two situations the D700 check accepts, 00 and 08.
    // Another value, such as 02, produces a message but does not stop the line.
    TFxCodSit COD_SIT = sdRegular;
    QString SER, NUM_DOC;
    TDateTime DT_DOC = 0;
    TDateTime DT_E_S = 0;
    Currency VL_DOC, VL_DESC, VL_SERV, VL_SERV_NT, VL_TERC, VL_DA, VL_BC_ICMS, VL_ICMS;
    QString COD_INF;
    Currency VL_PIS, VL_COFINS;
    QString CHV_DOCe;
    // How the default is written depends on the layout version: empty in 116 and 117, "0" in 118.
    TFxFinEmissaoFaturaEletronica FIN_DOCe = ffcNaoDefinida;
    TFxTipoFaturamentoDocumentoEletronico TIP_FAT = tfdeFaturamentoNormal;
    QString COD_MOD_DOC_REF, CHV_DOCe_REF, HASH_DOC_REF, SER_DOC_REF, NUM_DOC_REF, MES_DOC_REF,
        COD_MUN_DEST;
    // Has a place in the line from version 118 on, as the last of 32 fields, and is empty when
    // zero; versions 116 and 117 end at COD_MUN_DEST.
    Currency DED;
    TRegistroD730List RegistroD730;
    TRegistroD735List RegistroD735;
};
using TRegistroD700List = TListaRegistros<TRegistroD700>;

struct TRegistroD750 {
    QString COD_MOD, SER;
    TDateTime DT_DOC = 0;
    // An amount and not an int as in D600, so it is written with decimals: 10 becomes "10,00".
    Currency QTD_CONS;
    // The default is prepaid, so a postpaid consolidation must set fpgPosPago, which is written as
    // 1.
    TFxIndicadorFormaPagto IND_PREPAGO = fpgPrePago;
    // VL_DESC comes after VL_TERC here but second in D700. The D750 line has the same order, so
    // code copied from one record to the other must move it.
    Currency VL_DOC, VL_SERV, VL_SERV_NT, VL_TERC, VL_DESC, VL_DA, VL_BC_ICMS, VL_ICMS, VL_PIS,
        VL_COFINS, DED;
    // Goes with its D750: writing from version 116 on removes the records from the D001 list, so
    // data needed later must be read first. Below 116 they stay in the list.
    TRegistroD760List RegistroD760;
};
using TRegistroD750List = TListaRegistros<TRegistroD750>;

}  // namespace tools::sped::efd
