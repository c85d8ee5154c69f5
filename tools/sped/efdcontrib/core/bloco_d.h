/*
 * Declares the structs of the records, with the values of a line and the lists of its children,
 * and the class that owns the tree from D010 down. A caller opens a D010, adds a document, fills
 * it through the returned pointer and then adds its children. No parent is passed, so the order of
 * these calls alone decides where a record lands. Assigning a member checks nothing; the checks
 * run when the block is written.
 */
#pragma once

#include <QString>
#include <memory>

#include "tools/sped/efdcontrib/core/bloco_epc.h"

// Block D of the EFD Contribuições file: per establishment (D010) the transport documents
// (D100) and their consolidations (D200), passenger tickets (D300, D350) and the communication
// documents (D500) and their consolidations (D600), kept whole while the block is written.
namespace tools::sped::efdcontrib {

using TRegistroD111 = TRegistroProcesso;
using TRegistroD209 = TRegistroProcesso;
using TRegistroD309 = TRegistroProcesso;
using TRegistroD359 = TRegistroProcesso;
using TRegistroD509 = TRegistroProcesso;
using TRegistroD609 = TRegistroProcesso;
// A caller who leaves CST_PIS alone still writes a code, 01, whereas NAT_BC_CRED left alone gives
// an empty field.
struct TRegistroD101 {
    TFxNaturezaFrtContratado IND_NAT_FRT = nfcVendaOnusEstVendedor;
    Currency VL_ITEM;
    TFxCstPis CST_PIS = stpisValorAliquotaNormal;
    TFxNatBcCred NAT_BC_CRED = bccVazio;
    Currency VL_BC_PIS, ALIQ_PIS, VL_PIS;
    QString COD_CTA;
};
// Independent of D101: adding one of them to a D100 does not create the other.
struct TRegistroD105 {
    TFxNaturezaFrtContratado IND_NAT_FRT = nfcVendaOnusEstVendedor;
    Currency VL_ITEM;
    TFxCstCofins CST_COFINS = stcofinsValorAliquotaNormal;
    TFxNatBcCred NAT_BC_CRED = bccVazio;
    Currency VL_BC_COFINS, ALIQ_COFINS, VL_COFINS;
    QString COD_CTA;
};
// NUM_DOC and SUB are text here, so 123 stays 123, while in D500 they are integers filled with
// zeros. A date of 0 means not set and is written empty. IND_FRT starts at a real code, so a
// caller who wants that field empty has to set tfNenhum.
struct TRegistroD100 {
    QString IND_OPER;
    TFxIndEmit IND_EMIT = iedfProprio;
    QString COD_PART, COD_MOD;
    TFxCodSit COD_SIT = sdfRegular;
    QString SER, SUB, NUM_DOC, CHV_CTE;
    TDateTime DT_DOC = 0;
    TDateTime DT_A_P = 0;
    QString TP_CT_e, CHV_CTE_REF;
    Currency VL_DOC, VL_DESC;
    TFxIndFrt IND_FRT = tfPorContaEmitente;
    Currency VL_SERV, VL_BC_ICMS, VL_ICMS, VL_NT;
    QString COD_INF, COD_CTA;
    TListaRegistros<TRegistroD101> RegistroD101;
    TListaRegistros<TRegistroD105> RegistroD105;
    TListaRegistros<TRegistroD111> RegistroD111;
};
struct TRegistroD201 {
    TFxCstPis CST_PIS = stpisValorAliquotaNormal;
    Currency VL_ITEM, VL_BC_PIS, ALIQ_PIS, VL_PIS;
    QString COD_CTA;
};
struct TRegistroD205 {
    TFxCstCofins CST_COFINS = stcofinsValorAliquotaNormal;
    Currency VL_ITEM, VL_BC_COFINS, ALIQ_COFINS, VL_COFINS;
    QString COD_CTA;
};
// The document range and CFOP are integers: left at 0 they are written as zeros, not as empty
// fields.
struct TRegistroD200 {
    QString COD_MOD;
    TFxCodSit COD_SIT = sdfRegular;
    QString SER, SUB;
    int NUM_DOC_INI = 0, NUM_DOC_FIN = 0, CFOP = 0;
    TDateTime DT_REF = 0;
    Currency VL_DOC, VL_DESC;
    TListaRegistros<TRegistroD201> RegistroD201;
    TListaRegistros<TRegistroD205> RegistroD205;
    TListaRegistros<TRegistroD209> RegistroD209;
};
// Holds one CST of each contribution, so figures under another CST need another D300.
struct TRegistroD300 {
    QString COD_MOD, SER;
    int SUB = 0, NUM_DOC_INI = 0, NUM_DOC_FIN = 0, CFOP = 0;
    TDateTime DT_REF = 0;
    Currency VL_DOC, VL_DESC;
    TFxCstPis CST_PIS = stpisValorAliquotaNormal;
    Currency VL_BC_PIS, ALIQ_PIS, VL_PIS;
    TFxCstCofins CST_COFINS = stcofinsValorAliquotaNormal;
    Currency VL_BC_COFINS, ALIQ_COFINS, VL_COFINS;
    QString COD_CTA;
    TListaRegistros<TRegistroD309> RegistroD309;
};
// The optional members separate "not assigned" from zero, which the Currency members of D300 do
// not do.
struct TRegistroD350 {
    QString COD_MOD, ECF_MOD, ECF_FAB;
    TDateTime DT_DOC = 0;
    int CRO = 0, CRZ = 0, NUM_COO_FIN = 0;
    Currency GT_FIN, VL_BRT;
    TFxCstPis CST_PIS = stpisValorAliquotaNormal;
    NumeroOpcional VL_BC_PIS, ALIQ_PIS, QUANT_BC_PIS, ALIQ_PIS_QUANT, VL_PIS;
    TFxCstCofins CST_COFINS = stcofinsValorAliquotaNormal;
    NumeroOpcional VL_BC_COFINS, ALIQ_COFINS, QUANT_BC_COFINS, ALIQ_COFINS_QUANT, VL_COFINS;
    QString COD_CTA;
    TListaRegistros<TRegistroD359> RegistroD359;
};
using TRegistroD501 = TRegistroPisConta;
using TRegistroD505 = TRegistroCofinsConta;
// VL_PIS and VL_COFINS are not summed from the D501 and D505 records; the caller has to supply
// them and keep them in agreement.
struct TRegistroD500 {
    TFxIndOper IND_OPER = itoContratado;
    TFxIndEmit IND_EMIT = iedfProprio;
    QString COD_PART, COD_MOD;
    TFxCodSit COD_SIT = sdfRegular;
    QString SER;
    int SUB = 0, NUM_DOC = 0;
    TDateTime DT_DOC = 0;
    TDateTime DT_A_P = 0;
    Currency VL_DOC, VL_DESC, VL_SERV, VL_SERV_NT, VL_TERC, VL_DA, VL_BC_ICMS, VL_ICMS;
    QString COD_INF;
    Currency VL_PIS, VL_COFINS;
    QString CHV_DOC_E;  // from April 2025
    TListaRegistros<TRegistroD501> RegistroD501;
    TListaRegistros<TRegistroD505> RegistroD505;
    TListaRegistros<TRegistroD509> RegistroD509;
};
// An optional number can be unassigned, null or a value. VL_PIS left unassigned is written as 0,00
// and a null one stops the write, while VL_ITEM, VL_DESC and VL_BC_PIS left unassigned give empty
// fields.
struct TRegistroD601 {
    int COD_CLASS = 0;
    NumeroOpcional VL_ITEM, VL_DESC;
    TFxCstPis CST_PIS = stpisValorAliquotaNormal;
    NumeroOpcional VL_BC_PIS, ALIQ_PIS, VL_PIS;
    QString COD_CTA;
};
struct TRegistroD605 {
    int COD_CLASS = 0;
    NumeroOpcional VL_ITEM, VL_DESC;
    TFxCstCofins CST_COFINS = stcofinsValorAliquotaNormal;
    NumeroOpcional VL_BC_COFINS, ALIQ_COFINS, VL_COFINS;
    QString COD_CTA;
};
// The totals are supplied by the caller, as in D500, and not taken from D601 and D605.
struct TRegistroD600 {
    QString COD_MOD;
    int COD_MUN = 0;
    QString SER;
    int SUB = 0;
    TFxIndRec IND_REC = irPropServPrestados;
    int QTD_CONS = 0;
    TDateTime DT_DOC_INI = 0;
    TDateTime DT_DOC_FIN = 0;
    Currency VL_DOC, VL_DESC, VL_SERV, VL_SERV_NT, VL_TERC, VL_DA, VL_BC_ICMS, VL_ICMS, VL_PIS,
        VL_COFINS;
    TListaRegistros<TRegistroD601> RegistroD601;
    TListaRegistros<TRegistroD605> RegistroD605;
    TListaRegistros<TRegistroD609> RegistroD609;
};
// One list per document type, so the order of creation is kept within a type but not between
// types.
struct TRegistroD010 {
    QString CNPJ;
    TListaRegistros<TRegistroD100> RegistroD100;
    TListaRegistros<TRegistroD200> RegistroD200;
    TListaRegistros<TRegistroD300> RegistroD300;
    TListaRegistros<TRegistroD350> RegistroD350;
    TListaRegistros<TRegistroD500> RegistroD500;
    TListaRegistros<TRegistroD600> RegistroD600;
};

// The unique_ptr member makes the class impossible to copy.
class TBloco_D : public TBlocoEpc {
public:
    // A virtual call inside a constructor runs this class's own version, so the list exists before
    // any record is requested. An override in a derived class would not be reached from here.
    TBloco_D() : TBlocoEpc(QChar('D')) { CriaRegistrosDoBloco(); }

    // Adds nothing to the tree. With IND_MOV set to imSemDados, records created below are not
    // written.
    TOpenBlocos* RegistroD001New() { return &Abertura(); }
    // Starts a new establishment; documents created afterwards go under it, and earlier ones can
    // no longer receive children through these methods.
    TRegistroD010* RegistroD010New() { return d010_->New(); }
    // Under the last record of each ancestor level: raise EFxSPEDPisCofinsException when one
    // is missing, creating nothing.
    TRegistroD100* RegistroD100New();
    TRegistroD101* RegistroD101New();
    TRegistroD105* RegistroD105New();
    TRegistroD111* RegistroD111New();
    TRegistroD200* RegistroD200New();
    TRegistroD201* RegistroD201New();
    TRegistroD205* RegistroD205New();
    TRegistroD209* RegistroD209New();
    TRegistroD300* RegistroD300New();
    TRegistroD309* RegistroD309New();
    TRegistroD350* RegistroD350New();
    TRegistroD359* RegistroD359New();
    TRegistroD500* RegistroD500New();
    TRegistroD501* RegistroD501New();
    TRegistroD505* RegistroD505New();
    TRegistroD509* RegistroD509New();
    TRegistroD600* RegistroD600New();
    TRegistroD601* RegistroD601New();
    TRegistroD605* RegistroD605New();
    TRegistroD609* RegistroD609New();

    // Gives a mutable list even from a const block, for reading or changing records already
    // created.
    TListaRegistros<TRegistroD010>& RegistroD010() const { return *d010_; }
    QList<QPair<QString, int>> Contagens() const override;

protected:
    // Writes D010 and what lies below it; the D001 and D990 lines around them do not come from
    // here.
    void WriteRegistros() override;
    void CriaRegistrosDoBloco() override;

private:
    TRegistroD010& UltimoD010(const char* filho) const;
    // Its body is in the .cpp, which works because the methods that call it are defined there too.
    template <class R>
    R& Ultimo(TListaRegistros<R> TRegistroD010::*lista, const char* filho, const char* pai) const;
    // The model check of a document: COD_MOD within the codes the record admits.
    void ConfereModelo(const QString& codMod, const char* codigos, const char* registro);

    // Filled by the constructor, which is why the methods use it without testing for null.
    std::unique_ptr<TListaRegistros<TRegistroD010>> d010_;
};

}  // namespace tools::sped::efdcontrib
