/*
 * Keeps the contents of block 1 in memory as a tree of plain structs, together with the class
 * through which callers fill and write it. TRegistro1001 is the root and owns one list per
 * first-level record; deeper records sit inside their parent, so the parent of a record follows
 * from where it is stored. Callers take a record from a New method, fill it through the pointer,
 * then ask for its children, which attach to the parent added last. Fields common to the PIS and
 * COFINS records come from base structs. The structs neither calculate nor validate what is put in
 * them.
 */
#pragma once

#include <QString>
#include <memory>

#include "platform/base/currency.h"
#include "tools/sped/efd/core/lista_registros.h"
#include "tools/sped/efdcontrib/core/bloco_epc.h"
#include "tools/sped/txt/core/numero_opcional.h"

// Block 1 of the EFD Contribuições file: the complementary records of the period
// (proceedings, base adjustments, credits carried over, late contributions, withholdings, the
// special real-estate regime and the documents of cash-basis companies).
namespace tools::sped::efdcontrib {

using platform::base::Currency;
using tools::sped::NumeroOpcional;
using tools::sped::TDateTime;
using tools::sped::efd::TListaRegistros;

using TRegistro1809 = TRegistroProcesso;

// The twins of PIS and COFINS with the same fields, declared once: the credits carried over
// from earlier periods (1100, 1500), the credits used for a late contribution (1220, 1620)
// and the withholdings at source (1300, 1700).
struct TCreditoPeriodoAnterior {
    int PER_APU_CRED = 0;
    int ORIG_CRED = 0;
    QString CNPJ_SUC;
    int COD_CRED = 0;
    Currency VL_CRED_APU;
    Currency VL_CRED_EXT_APU;
    // Totals and balances are plain fields like the rest. Nothing in the struct derives them from
    // the other amounts, so a caller that changes one amount has to update the totals too.
    Currency VL_TOT_CRED_APU;
    Currency VL_CRED_DESC_PA_ANT;
    Currency VL_CRED_PER_PA_ANT;
    Currency VL_CRED_DCOMP_PA_ANT;
    Currency SD_CRED_DISP_EFD;
    Currency VL_CRED_DESC_EFD;
    Currency VL_CRED_PER_EFD;
    Currency VL_CRED_DCOMP_EFD;
    Currency VL_CRED_TRANS;
    Currency VL_CRED_OUT;
    Currency SLD_CRED_FIM;
};
struct TCreditoDescontado {
    // The three codes are ints and lose any leading zeros, which the writer restores by padding to
    // 6, 2 and 3 digits. For example, ORIG_CRED 1 is written as "01", and a record left at its
    // defaults gives "000000", "00" and "000".
    int PER_APU_CRED = 0;
    int ORIG_CRED = 0;
    int COD_CRED = 0;
    Currency VL_CRED;
};
// The documents of a credit carried over (1101, 1501) but for the contribution's own fields.
struct TDocumentoCreditoAnterior {
    QString COD_PART;
    QString COD_ITEM;
    QString COD_MOD;
    QString SER;
    QString SUB_SER;
    int NUM_DOC = 0;
    TDateTime DT_OPER = 0;
    QString CHV_NFE;
    Currency VL_OPER;
    int CFOP = 0;
    QString NAT_BC_CRED;
    int IND_ORIG_CRED = 0;
    QString COD_CTA;
    QString COD_CCUS;
    QString DESC_COMPL;
    int PER_ESCRIT = 0;
    QString CNPJ;
};
// A late contribution (1200, 1600) but for the credit discounted and the detail records.
struct TContribuicaoExtemporanea {
    // Month and year share one integer: 122023 is written as "122023".
    int PER_APUR_ANT = 0;
    QString NAT_CONT_REC;
    Currency VL_CONT_APUR;
    Currency VL_CONT_DEV;
    Currency VL_OUT_DED;
    Currency VL_CONT_EXT;
    Currency VL_MUL;
    Currency VL_JUR;
    TDateTime DT_RECOL = 0;
};
struct TRetencaoFonte {
    int IND_NAT_RET = 0;
    int PR_REC_RET = 0;
    Currency VL_RET_APU;
    Currency VL_RET_DED;
    Currency VL_RET_PER;
    Currency VL_RET_DCOMP;
    Currency SLD_RET;
};

// The NumeroOpcional fields can be absent, which Currency cannot express: a null one is written as
// an empty field, whereas a zero Currency is written as "0,00". The situation codes are plain
// ints, so an unset CST_PIS still appears, as "00".
struct TRegistro1011 {
    QString REG_REF;
    QString CHAVE_DOC;
    QString COD_PART;
    QString COD_ITEM;
    TDateTime DT_OPER = 0;
    Currency VL_OPER;
    int CST_PIS = 0;
    NumeroOpcional VL_BC_PIS;
    NumeroOpcional ALIQ_PIS;
    NumeroOpcional VL_PIS;
    int CST_COFINS = 0;
    NumeroOpcional VL_BC_COFINS;
    NumeroOpcional ALIQ_COFINS;
    NumeroOpcional VL_COFINS;
    int CST_PIS_SUSP = 0;
    NumeroOpcional VL_BC_PIS_SUSP;
    NumeroOpcional ALIQ_PIS_SUSP;
    NumeroOpcional VL_PIS_SUSP;
    int CST_COFINS_SUSP = 0;
    NumeroOpcional VL_BC_COFINS_SUSP;
    NumeroOpcional ALIQ_COFINS_SUSP;
    NumeroOpcional VL_COFINS_SUSP;
    QString COD_CTA;
    QString COD_CCUS;
    QString DESC_DOC_OPER;
};
struct TRegistro1010 {
    QString NUM_PROC;
    QString ID_SEC_JUD;
    QString ID_VARA;
    int IND_NAT_ACAO = 0;
    QString DESC_DEC_JUD;
    TDateTime DT_SENT_JUD = 0;
    TListaRegistros<TRegistro1011> Registro1011;
};
struct TRegistro1020 {
    QString NUM_PROC;
    int IND_NAT_ACAO = 0;
    TDateTime DT_DEC_ADM = 0;
};
struct TRegistro1050 {
    TDateTime DT_REF = 0;
    // The enum fields of this record start at a real code, so a record whose caller forgets them
    // still carries a valid-looking adjustment and appropriation code.
    TFxTabCodAjBaseCalcContrib IND_AJ_BC = tcaVendasCanceladas;
    QString CNPJ;
    // Set by the caller; it is not summed from the amounts per situation below.
    Currency VL_AJ_TOT;
    Currency VL_AJ_CST01;
    Currency VL_AJ_CST02;
    Currency VL_AJ_CST03;
    Currency VL_AJ_CST04;
    Currency VL_AJ_CST05;
    Currency VL_AJ_CST06;
    Currency VL_AJ_CST07;
    Currency VL_AJ_CST08;
    Currency VL_AJ_CST09;
    Currency VL_AJ_CST49;
    Currency VL_AJ_CST99;
    TFxIndicadorApropAjuste IND_APROP = iaaRefPisCofins;
    QString NUM_REC;
    QString INFO_COMPL;
};
struct TRegistro1102 {
    NumeroOpcional VL_CRED_PIS_TRIB_MI;
    NumeroOpcional VL_CRED_PIS_NT_MI;
    NumeroOpcional VL_CRED_PIS_EXP;
};
struct TRegistro1101 : TDocumentoCreditoAnterior {
    // Also decides whether the 1102 below is written: situations 53 to 56 and 63 to 66 bring it
    // out, while 52, 57, 62 and 67 do not.
    int CST_PIS = 0;
    Currency VL_BC_PIS;
    Currency ALIQ_PIS;
    Currency VL_PIS;
    // Held by value, not in a list, so each 1101 has exactly one and it exists from the start.
    // Filling it is not enough to have it written, since that depends on CST_PIS.
    TRegistro1102 Registro1102;
};
struct TRegistro1100 : TCreditoPeriodoAnterior {
    TListaRegistros<TRegistro1101> Registro1101;
};
// Member order matters here and in TRegistro1610: both are filled by positional brace lists.
// Several neighbours share the type Currency, so swapping two of them would still compile and put
// amounts in the wrong fields.
struct TRegistro1210 {
    QString CNPJ;
    TFxCstPis CST_PIS = stpisValorAliquotaNormal;
    QString COD_PART;
    TDateTime DT_OPER = 0;
    Currency VL_OPER;
    Currency VL_BC_PIS;
    Currency ALIQ_PIS;
    Currency VL_PIS;
    QString COD_CTA;
    QString DESC_COMPL;
};
// Adds no fields, but gives 1220 a type of its own, distinct from TRegistro1620, so the compiler
// keeps the PIS and COFINS lists apart.
struct TRegistro1220 : TCreditoDescontado {};
struct TRegistro1200 : TContribuicaoExtemporanea {
    Currency VL_CRED_PIS_DESC;
    TListaRegistros<TRegistro1210> Registro1210;
    TListaRegistros<TRegistro1220> Registro1220;
};
struct TRegistro1300 : TRetencaoFonte {};
struct TRegistro1502 {
    NumeroOpcional VL_CRED_COFINS_TRIB_MI;
    NumeroOpcional VL_CRED_COFINS_NT_MI;
    NumeroOpcional VL_CRED_COFINS_EXP;
};
struct TRegistro1501 : TDocumentoCreditoAnterior {
    int CST_COFINS = 0;
    Currency VL_BC_COFINS;
    Currency ALIQ_COFINS;
    Currency VL_COFINS;
    TRegistro1502 Registro1502;
};
struct TRegistro1500 : TCreditoPeriodoAnterior {
    TListaRegistros<TRegistro1501> Registro1501;
};
struct TRegistro1610 {
    QString CNPJ;
    TFxCstCofins CST_COFINS = stcofinsValorAliquotaNormal;
    QString COD_PART;
    TDateTime DT_OPER = 0;
    Currency VL_OPER;
    Currency VL_BC_COFINS;
    Currency ALIQ_COFINS;
    Currency VL_COFINS;
    QString COD_CTA;
    QString DESC_COMPL;
};
struct TRegistro1620 : TCreditoDescontado {};
struct TRegistro1600 : TContribuicaoExtemporanea {
    Currency VL_CRED_COFINS_DESC;
    TListaRegistros<TRegistro1610> Registro1610;
    TListaRegistros<TRegistro1620> Registro1620;
};
struct TRegistro1700 : TRetencaoFonte {};
struct TRegistro1800 {
    QString INC_IMOB;
    Currency REC_RECEB_RET;
    Currency REC_FIN_RET;
    Currency BC_RET;
    Currency ALIQ_RET;
    Currency VL_REC_UNI;
    TDateTime DT_REC_UNI = 0;
    QString COD_REC;
    TListaRegistros<TRegistro1809> Registro1809;
};
struct TRegistro1900 {
    QString CNPJ;
    QString COD_MOD;
    QString SER;
    QString SUB_SER;
    TFxCodSitF COD_SIT = csffRegular;
    Currency VL_TOT_REC;
    int QUANT_DOC = 0;
    TFxCstPis CST_PIS = stpisValorAliquotaNormal;
    TFxCstCofins CST_COFINS = stcofinsValorAliquotaNormal;
    // Zero means no code and is written as an empty field, unlike the situation codes, which
    // always show two digits; 5102 is written as it stands.
    int CFOP = 0;
    QString INF_COMPL;
    QString COD_CTA;
};
// IND_MOV from the base struct governs the whole block. With imSemDados only 1001 and 1990 are
// written, even if the lists below hold records.
struct TRegistro1001 : TOpenBlocos {
    TListaRegistros<TRegistro1010> Registro1010;
    TListaRegistros<TRegistro1020> Registro1020;
    TListaRegistros<TRegistro1050> Registro1050;
    TListaRegistros<TRegistro1100> Registro1100;
    TListaRegistros<TRegistro1200> Registro1200;
    TListaRegistros<TRegistro1300> Registro1300;
    TListaRegistros<TRegistro1500> Registro1500;
    TListaRegistros<TRegistro1600> Registro1600;
    TListaRegistros<TRegistro1700> Registro1700;
    TListaRegistros<TRegistro1800> Registro1800;
    TListaRegistros<TRegistro1900> Registro1900;
};

class TBloco_1 : public TBlocoEpc {
public:
    // The call belongs in this body: while the base constructor runs, a virtual call would not
    // reach this class's override, and r1001_ would not be constructed yet.
    TBloco_1() : TBlocoEpc(QChar('1')) { CriaRegistrosDoBloco(); }

    // Despite its name it creates nothing: each call returns the same root, still owned by the
    // block. The first-level methods below do add a record on every call.
    TRegistro1001* Registro1001New() { return r1001_.get(); }
    TRegistro1010* Registro1010New() { return r1001_->Registro1010.New(); }
    TRegistro1020* Registro1020New() { return r1001_->Registro1020.New(); }
    TRegistro1050* Registro1050New() { return r1001_->Registro1050.New(); }
    TRegistro1100* Registro1100New() { return r1001_->Registro1100.New(); }
    TRegistro1200* Registro1200New() { return r1001_->Registro1200.New(); }
    TRegistro1300* Registro1300New() { return r1001_->Registro1300.New(); }
    TRegistro1500* Registro1500New() { return r1001_->Registro1500.New(); }
    TRegistro1600* Registro1600New() { return r1001_->Registro1600.New(); }
    TRegistro1700* Registro1700New() { return r1001_->Registro1700.New(); }
    TRegistro1800* Registro1800New() { return r1001_->Registro1800.New(); }
    TRegistro1900* Registro1900New() { return r1001_->Registro1900.New(); }
    // Under the last parent: raise EFxSPEDPisCofinsException when it is missing.
    TRegistro1011* Registro1011New();
    // Looks only at the last 1100. To give an earlier credit more documents, they must be added
    // before the next 1100 is created.
    TRegistro1101* Registro1101New();
    TRegistro1210* Registro1210New();
    TRegistro1220* Registro1220New();
    TRegistro1501* Registro1501New();
    TRegistro1610* Registro1610New();
    TRegistro1620* Registro1620New();
    TRegistro1809* Registro1809New();
    // The 1102 (1502) of the last 1101 (1501) of the last 1100 (1500).
    TRegistro1102* Registro1102New();
    TRegistro1502* Registro1502New();

    // Pairs each record code with its number of lines, such as "1900" with 2 after two such
    // records are written.
    QList<QPair<QString, int>> Contagens() const override;

protected:
    void WriteRegistros() override;
    void CriaRegistrosDoBloco() override;

private:
    // Sole owner of the record tree, so pointers handed out by the New methods die with it. The
    // inline methods above dereference it unchecked and rely on the constructor having filled it.
    std::unique_ptr<TRegistro1001> r1001_;
};

}  // namespace tools::sped::efdcontrib
