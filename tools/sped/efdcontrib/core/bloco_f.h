/*
 * Holds block F as a tree: TBloco_F owns a list of F010, an F010 has one list per record type, and
 * some of those records have lists of children. Base structs carry the columns that several
 * records share; the order of members has no bearing on the file, because the layouts name each
 * column. Fill the tree through the New methods, parent first, and then the base class's
 * WriteAbertura reaches WriteRegistros. LimpaRegistros starts the tree again.
 */
#pragma once

#include <QString>
#include <memory>

#include "tools/sped/efdcontrib/core/bloco_epc.h"

// Block F of the EFD Contribuições file: per establishment (F010) the operations no document
// of the other blocks covers (other revenues and credits, fixed assets, opening stock, real
// estate, the presumed-profit revenues, withholdings, deductions and credits of succession
// events), kept whole while the block is written.
namespace tools::sped::efdcontrib {

using TRegistroF111 = TRegistroProcesso;
using TRegistroF129 = TRegistroProcesso;
using TRegistroF139 = TRegistroProcesso;
using TRegistroF211 = TRegistroProcesso;
using TRegistroF509 = TRegistroProcesso;
using TRegistroF519 = TRegistroProcesso;
using TRegistroF559 = TRegistroProcesso;
using TRegistroF569 = TRegistroProcesso;
struct TRegistroF205 {
    Currency VL_CUS_INC_ACUM_ANT;
    Currency VL_CUS_INC_PER_ESC;
    Currency VL_CUS_INC_ACUM;
    Currency VL_EXC_BC_CUS_INC_ACUM;
    Currency VL_BC_CUS_INC;
    TFxCstPis CST_PIS = stpisValorAliquotaNormal;
    Currency ALIQ_PIS;
    Currency VL_CRED_PIS_ACUM;
    Currency VL_CRED_PIS_DESC_ANT;
    Currency VL_CRED_PIS_DESC;
    Currency VL_CRED_PIS_DESC_FUT;
    TFxCstCofins CST_COFINS = stcofinsValorAliquotaNormal;
    Currency ALIQ_COFINS;
    Currency VL_CRED_COFINS_ACUM;
    Currency VL_CRED_COFINS_DESC_ANT;
    Currency VL_CRED_COFINS_DESC;
    Currency VL_CRED_COFINS_DESC_FUT;
};
struct TRegistroF210 {
    Currency VL_CUS_ORC;
    Currency VL_EXC;
    Currency VL_CUS_ORC_AJU;
    Currency VL_BC_CRED;
    TFxCstPis CST_PIS = stpisValorAliquotaNormal;
    Currency ALIQ_PIS;
    Currency VL_CRED_PIS_UTIL;
    TFxCstCofins CST_COFINS = stcofinsValorAliquotaNormal;
    Currency ALIQ_COFINS;
    Currency VL_CRED_COFINS_UTIL;
};
// CST, base, rate and value of PIS, then of COFINS: the operations' columns (F100, F120, F130,
// F200).
struct TColunasPisCofins {
    // The CSTs here start at a real code, not an empty one, so a record whose CST is never set is
    // still written with this one.
    TFxCstPis CST_PIS = stpisValorAliquotaNormal;
    Currency VL_BC_PIS;
    Currency ALIQ_PIS;
    Currency VL_PIS;
    TFxCstCofins CST_COFINS = stcofinsValorAliquotaNormal;
    Currency VL_BC_COFINS;
    Currency ALIQ_COFINS;
    Currency VL_COFINS;
};
// The fixed asset of the credits on depreciation (F120) and on acquisition (F130).
struct TColunasBemImobilizado : TColunasPisCofins {
    TFxNatBcCred NAT_BC_CRED = bccVazio;
    TFxIdentBemImob IDENT_BEM_IMOB = iocEdificacoesBenfeitorias;
    TFxIndOrigCred IND_ORIG_CRED = opcMercadoInterno;
    TFxIndUtilBemImob IND_UTIL_BEM_IMOB = ubiProducaoBensDestinadosVenda;
    QString COD_CTA;
    QString COD_CCUS;
    QString DESC_BEM_IMOB;
};
struct TRegistroF100 : TColunasPisCofins {
    TFxIndTpOperacaoReceita IND_OPER = indRepCustosDespesasEncargos;
    QString COD_PART;
    QString COD_ITEM;
    TDateTime DT_OPER = 0;
    Currency VL_OPER;
    TFxNatBcCred NAT_BC_CRED = bccVazio;
    TFxIndOrigCred IND_ORIG_CRED = opcMercadoInterno;
    QString COD_CTA;
    QString COD_CCUS;
    QString DESC_DOC_OPER;
    TListaRegistros<TRegistroF111> RegistroF111;
};
struct TRegistroF120 : TColunasBemImobilizado {
    Currency VL_OPER_DEP;
    Currency PARC_OPER_NAO_BC_CRED;
    TListaRegistros<TRegistroF129> RegistroF129;
};
struct TRegistroF130 : TColunasBemImobilizado {
    QString MES_OPER_AQUIS;
    Currency VL_OPER_AQUIS;
    Currency PARC_OPER_NAO_BC_CRED;
    Currency VL_BC_CRED;
    TFxIndNrParc IND_NR_PARC = inrIntegral;
    TListaRegistros<TRegistroF139> RegistroF139;
};
struct TRegistroF150 {
    TFxNatBcCred NAT_BC_CRED = bccVazio;
    Currency VL_TOT_EST;
    Currency EST_IMP;
    Currency VL_BC_EST;
    Currency VL_BC_MEN_EST;
    TFxCstPis CST_PIS = stpisValorAliquotaNormal;
    Currency ALIQ_PIS;
    Currency VL_CRED_PIS;
    TFxCstCofins CST_COFINS = stcofinsValorAliquotaNormal;
    Currency ALIQ_COFINS;
    Currency VL_CRED_COFINS;
    QString DESC_EST;
    QString COD_CTA;
};
struct TRegistroF200 : TColunasPisCofins {
    QString IND_OPER;
    QString UNID_IMOB;
    QString IDENT_EMP;
    QString DESC_UNID_IMOB;
    QString NUM_CONT;
    QString CPF_CNPJ_ADQU;
    TDateTime DT_OPER = 0;
    Currency VL_TOT_VEND;
    Currency VL_REC_ACUM;
    Currency VL_TOT_REC;
    Currency PERC_REC_RECEB;
    QString IND_NAT_EMP;
    QString INF_COMP;
    TListaRegistros<TRegistroF210> RegistroF210;
    TListaRegistros<TRegistroF211> RegistroF211;
    // A member and not a list: each F200 has exactly one, which lives as long as its parent, and
    // RegistroF205New returns its address.
    TRegistroF205 RegistroF205;
};
// The columns after the revenue that the consolidations of the presumed-profit regime share
// (F500 and F510 by cash, F550 and F560 by accrual): the CSTs, discounts and values of PIS and
// COFINS, the model, CFOP, account and complement.
struct TColunasReceitaConsolidada {
    TFxCstPis CST_PIS = stpisValorAliquotaNormal;
    Currency VL_DESC_PIS;
    Currency VL_PIS;
    TFxCstCofins CST_COFINS = stcofinsValorAliquotaNormal;
    Currency VL_DESC_COFINS;
    Currency VL_COFINS;
    QString COD_MOD;
    // 0 until set. The layouts of F500, F550 and F560 ask for an empty CFOP to be written empty;
    // the one of F510 does not.
    int CFOP = 0;
    QString COD_CTA;
    QString INFO_COMPL;
};
// F500 and F550: base and rate in percent.
struct TColunasReceitaAliquota : TColunasReceitaConsolidada {
    // Nothing in the block multiplies these: a base of 1000.00 at 0.65 percent makes 6.50, which
    // the caller has to put in VL_PIS.
    Currency VL_BC_PIS;
    Currency ALIQ_PIS;
    Currency VL_BC_COFINS;
    Currency ALIQ_COFINS;
};
// F510 and F560: base in quantity and rate in money per unit.
struct TColunasReceitaQuantidade : TColunasReceitaConsolidada {
    // Here 200 units at 0.05 each make 10.00, again set in VL_PIS by the caller.
    Currency QUANT_BC_PIS;
    Currency ALIQ_PIS_QUANT;
    Currency QUANT_BC_COFINS;
    Currency ALIQ_COFINS_QUANT;
};
struct TRegistroF500 : TColunasReceitaAliquota {
    Currency VL_REC_CAIXA;
    TListaRegistros<TRegistroF509> RegistroF509;
};
struct TRegistroF510 : TColunasReceitaQuantidade {
    Currency VL_REC_CAIXA;
    TListaRegistros<TRegistroF519> RegistroF519;
};
// Hangs directly on F010, beside F500 and F510 and not under them, so no link to one of their
// records is kept.
struct TRegistroF525 {
    Currency VL_REC;
    TFxInd_Rec IND_REC = crCliente;
    QString CNPJ_CPF;
    QString NUM_DOC;
    QString COD_ITEM;
    Currency VL_REC_DET;
    TFxCstPis CST_PIS = stpisValorAliquotaNormal;
    TFxCstCofins CST_COFINS = stcofinsValorAliquotaNormal;
    QString INFO_COMPL;
    QString COD_CTA;
};
struct TRegistroF550 : TColunasReceitaAliquota {
    Currency VL_REC_COMP;
    TListaRegistros<TRegistroF559> RegistroF559;
};
struct TRegistroF560 : TColunasReceitaQuantidade {
    Currency VL_REC_COMP;
    TListaRegistros<TRegistroF569> RegistroF569;
};
struct TRegistroF600 {
    TFxIndNatRetFonte IND_NAT_RET = indRetOrgAutarquiasFundFederais;
    TDateTime DT_RET = 0;
    Currency VL_BC_RET;
    Currency VL_RET;
    QString COD_REC;
    int IND_NAT_REC = 0;  // 0, 1 or 9 (9 writes an empty field)
    QString CNPJ;
    Currency VL_RET_PIS;
    Currency VL_RET_COFINS;
    QString IND_DEC;
};
struct TRegistroF700 {
    TFxIndOrigemDiversas IND_ORI_DED = indCredPreMed;
    TFxIndNatDeducao IND_NAT_DED = indNaoAcumulativa;
    Currency VL_DED_PIS;
    Currency VL_DED_COFINS;
    Currency VL_BC_OPER;
    QString CNPJ;
    QString INF_COMP;
};
struct TRegistroF800 {
    QString IND_NAT_EVEN;
    TDateTime DT_EVEN = 0;
    QString CNPJ_SUCED;
    QString PA_CONT_CRED;
    TFxCodCred COD_CRED = ccRTMIAliqBasica;
    Currency VL_CRED_PIS;
    Currency VL_CRED_COFINS;
    Currency PER_CRED_CIS;
};
// The root of one establishment's records; a list left empty writes nothing. The order of the
// lines is set by WriteRegistros. A new list here also needs a New method, a layout, a step in
// WriteRegistros and a code in Contagens.
struct TRegistroF010 {
    QString CNPJ;
    TListaRegistros<TRegistroF100> RegistroF100;
    TListaRegistros<TRegistroF120> RegistroF120;
    TListaRegistros<TRegistroF130> RegistroF130;
    TListaRegistros<TRegistroF150> RegistroF150;
    TListaRegistros<TRegistroF200> RegistroF200;
    TListaRegistros<TRegistroF500> RegistroF500;
    TListaRegistros<TRegistroF510> RegistroF510;
    TListaRegistros<TRegistroF525> RegistroF525;
    TListaRegistros<TRegistroF550> RegistroF550;
    TListaRegistros<TRegistroF560> RegistroF560;
    TListaRegistros<TRegistroF600> RegistroF600;
    TListaRegistros<TRegistroF700> RegistroF700;
    TListaRegistros<TRegistroF800> RegistroF800;
};

// Adding depends on position: a record goes under the last record of its parent type, so once a
// second F010 is made, the first can be reached only through RegistroF010() or a pointer the
// caller kept. The base class supplies F001, F990 and the line count, and this class the records
// between them and their counts.
class TBloco_F : public TBlocoEpc {
public:
    // A virtual call made in the base constructor would not reach this class's override, so the
    // list is created here.
    TBloco_F() : TBlocoEpc(QChar('F')) { CriaRegistrosDoBloco(); }

    // Returns the opening record that the base class has already made. LimpaRegistros replaces it,
    // so a pointer kept across that call is no longer valid.
    TOpenBlocos* RegistroF001New() { return &Abertura(); }
    // From this call on, the other New methods add to this establishment. The caller fills in the
    // CNPJ, which is checked only when the block is written.
    TRegistroF010* RegistroF010New() { return f010_->New(); }
    // Under the last record of each ancestor level: raise EFxSPEDPisCofinsException when one
    // is missing, creating nothing.
    TRegistroF100* RegistroF100New();
    TRegistroF120* RegistroF120New();
    TRegistroF130* RegistroF130New();
    TRegistroF150* RegistroF150New();
    TRegistroF200* RegistroF200New();
    TRegistroF500* RegistroF500New();
    TRegistroF510* RegistroF510New();
    TRegistroF525* RegistroF525New();
    TRegistroF550* RegistroF550New();
    TRegistroF560* RegistroF560New();
    TRegistroF600* RegistroF600New();
    TRegistroF700* RegistroF700New();
    TRegistroF800* RegistroF800New();
    // From here down two ancestors are needed: F111 goes under the last F100 of the last F010, and
    // an F100 in an earlier F010 does not count.
    TRegistroF111* RegistroF111New();
    TRegistroF129* RegistroF129New();
    TRegistroF139* RegistroF139New();
    TRegistroF210* RegistroF210New();
    TRegistroF211* RegistroF211New();
    TRegistroF509* RegistroF509New();
    TRegistroF519* RegistroF519New();
    TRegistroF559* RegistroF559New();
    TRegistroF569* RegistroF569New();
    // The F205 of the last F200.
    TRegistroF205* RegistroF205New();

    // Gives out the list itself, open to changes even from a const block, since constness stops at
    // the pointer f010_.
    TListaRegistros<TRegistroF010>& RegistroF010() const { return *f010_; }
    QList<QPair<QString, int>> Contagens() const override;

protected:
    // Reached from WriteAbertura only when IND_MOV is imComDados; otherwise the records held give
    // no lines.
    void WriteRegistros() override;
    void CriaRegistrosDoBloco() override;

private:
    // Both lookups throw rather than return null, so the New methods use the result without a
    // test.
    TRegistroF010& UltimoF010(const char* filho) const;
    template <class R>
    R& Ultimo(TListaRegistros<R> TRegistroF010::*lista, const char* filho, const char* pai) const;

    std::unique_ptr<TListaRegistros<TRegistroF010>> f010_;
};

}  // namespace tools::sped::efdcontrib
