#pragma once

#include <QString>
#include <memory>

#include "platform/base/currency.h"
#include "tools/sped/efd/core/lista_registros.h"
#include "tools/sped/efdcontrib/core/bloco_epc.h"
#include "tools/sped/txt/core/numero_opcional.h"

// Block M of the EFD Contribuições file: the assessment of PIS/Pasep (M100 to M410) and of
// COFINS (M500 to M810, record for record the twins of the PIS ones), kept whole while the
// block is written.
namespace tools::sped::efdcontrib {

using platform::base::Currency;
using tools::sped::NumeroOpcional;
using tools::sped::TDateTime;
using tools::sped::efd::TListaRegistros;

// The records alike in both halves, by half (0 PIS/Pasep, 1 COFINS), so that each half keeps
// its own record types.

// M205, M605: the contribution due by revenue code.
template <int Metade>
struct TRegistroDebitoReceita {
    QString NUM_CAMPO, COD_REC;
    Currency VL_DEBITO;
};

// M211, M611: the base of a cooperative society.
template <int Metade>
struct TRegistroCooperativa {
    TFxIndTipCoop IND_TIP_COOP = itcProdAgropecuaria;
    Currency VL_BC_CONT_ANT_EXC_COOP, VL_EXC_COOP_GER, VL_EXC_ESP_COOP, VL_BC_CONT;
};

// M215, M615: an adjustment of the base.
template <int Metade>
struct TRegistroAjusteBase {
    TFxIndAJ IND_AJ_BC = indAjReducao;
    Currency VL_AJ_BC;
    TFxTabCodAjBaseCalcContrib COD_AJ_BC = tcaVendasCanceladas;
    QString NUM_DOC, DESCR_AJ_BC;
    TDateTime DT_REF = 0;
    QString COD_CTA, CNPJ, INFO_COMPL;
};

// M230, M630: the deferral details of sales to public bodies.
template <int Metade>
struct TRegistroDiferimento {
    QString CNPJ;
    Currency VL_VEND, VL_NAO_RECEB, VL_CONT_DIF, VL_CRED_DIF;
    QString COD_CRED;
};

// M300, M700: the contribution deferred in earlier periods.
template <int Metade>
struct TRegistroDiferidoAnterior {
    TFxCodCont COD_CONT = ccNaoAcumAliqBasica;
    Currency VL_CONT_APUR_DIFER;
    TFxNatCredDesc NAT_CRED_DESC = ncdAliqBasica;
    Currency VL_CRED_DESC_DIFER, VL_CONT_DIFER_ANT;
    QString PER_APUR;
    TDateTime DT_RECEB = 0;
};

// M410, M810: the detail of the revenues not subject to the contribution.
template <int Metade>
struct TRegistroReceitaDetalhe {
    QString NAT_REC;
    Currency VL_REC;
    QString COD_CTA, DESC_COMPL;
};

// PIS/Pasep.
struct TRegistroM105 {
    TFxNatBcCred NAT_BC_CRED = bccVazio;
    TFxCstPis CST_PIS = stpisValorAliquotaNormal;
    NumeroOpcional VL_BC_PIS_TOT, VL_BC_PIS_CUM, VL_BC_PIS_NC, VL_BC_PIS, QUANT_BC_PIS_TOT,
        QUANT_BC_PIS;
    QString DESC_CRED;
};
struct TRegistroM115 {
    Currency DET_VALOR_AJ;
    TFxCstPis CST_PIS = stpisValorAliquotaNormal;
    Currency DET_BC_CRED, DET_ALIQ;
    TDateTime DT_OPER_AJ = 0;
    QString DESC_AJ, COD_CTA, INFO_COMPL;
};
struct TRegistroM110 {
    TFxIndAJ IND_AJ = indAjReducao;
    Currency VL_AJ;
    TFxCodAj COD_AJ = codAjAcaoJudicial;
    QString NUM_DOC, DESCR_AJ;
    TDateTime DT_REF = 0;
    TListaRegistros<TRegistroM115> RegistroM115;
};
struct TRegistroM100 {
    QString COD_CRED;
    TFxIndCredOri IND_CRED_ORI = icoOperProprias;
    NumeroOpcional VL_BC_PIS, ALIQ_PIS, QUANT_BC_PIS, ALIQ_PIS_QUANT;
    Currency VL_CRED, VL_AJUS_ACRES, VL_AJUS_REDUC, VL_CRED_DIF, VL_CRED_DISP;
    TFxIndDescCred IND_DESC_CRED = idcTotal;
    NumeroOpcional VL_CRED_DESC;
    Currency SLD_CRED;
    TListaRegistros<TRegistroM105> RegistroM105;
    TListaRegistros<TRegistroM110> RegistroM110;
};
using TRegistroM205 = TRegistroDebitoReceita<0>;
using TRegistroM211 = TRegistroCooperativa<0>;
using TRegistroM215 = TRegistroAjusteBase<0>;
struct TRegistroM225 {
    Currency DET_VALOR_AJ;
    TFxCstPis CST_PIS = stpisValorAliquotaNormal;
    Currency DET_BC_CRED, DET_ALIQ;
    TDateTime DT_OPER_AJ = 0;
    QString DESC_AJ, COD_CTA, INFO_COMPL;
};
struct TRegistroM220 {
    TFxIndAJ IND_AJ = indAjReducao;
    Currency VL_AJ;
    TFxCodAj COD_AJ = codAjAcaoJudicial;
    QString NUM_DOC, DESCR_AJ;
    TDateTime DT_REF = 0;
    TListaRegistros<TRegistroM225> RegistroM225;
};
using TRegistroM230 = TRegistroDiferimento<0>;
struct TRegistroM210 {
    TFxCodCont COD_CONT = ccNaoAcumAliqBasica;
    Currency VL_REC_BRT, VL_BC_CONT, VL_AJUS_ACRES_BC_PIS, VL_AJUS_REDUC_BC_PIS, VL_BC_CONT_AJUS;
    NumeroOpcional ALIQ_PIS, QUANT_BC_PIS, ALIQ_PIS_QUANT;
    Currency VL_CONT_APUR, VL_AJUS_ACRES, VL_AJUS_REDUC;
    NumeroOpcional VL_CONT_DIFER, VL_CONT_DIFER_ANT;
    Currency VL_CONT_PER;
    TRegistroM211 RegistroM211;
    TListaRegistros<TRegistroM215> RegistroM215;
    TListaRegistros<TRegistroM220> RegistroM220;
    TListaRegistros<TRegistroM230> RegistroM230;
};
struct TRegistroM200 {
    Currency VL_TOT_CONT_NC_PER, VL_TOT_CRED_DESC, VL_TOT_CRED_DESC_ANT, VL_TOT_CONT_NC_DEV,
        VL_RET_NC, VL_OUT_DED_NC, VL_CONT_NC_REC, VL_TOT_CONT_CUM_PER, VL_RET_CUM, VL_OUT_DED_CUM,
        VL_CONT_CUM_REC, VL_TOT_CONT_REC;
    TListaRegistros<TRegistroM205> RegistroM205;
    TListaRegistros<TRegistroM210> RegistroM210;
};
using TRegistroM300 = TRegistroDiferidoAnterior<0>;
using TRegistroM410 = TRegistroReceitaDetalhe<0>;
struct TRegistroM400 {
    TFxCstPis CST_PIS = stpisValorAliquotaNormal;
    Currency VL_TOT_REC;
    QString COD_CTA, DESC_COMPL;
    TListaRegistros<TRegistroM410> RegistroM410;
    // The first M410 with exactly these values, or none.
    TRegistroM410* LocalizaRegistroM410(const QString& ANAT_REC, const QString& ACOD_CTA,
                                        const QString& ADESC_COMPL) const;
};
struct TRegistroM350 {
    Currency VL_TOT_FOL, VL_EXC_BC, VL_TOT_BC, ALIQ_PIS_FOL, VL_TOT_CONT_FOL;
};

// COFINS.
struct TRegistroM505 {
    TFxNatBcCred NAT_BC_CRED = bccVazio;
    TFxCstCofins CST_COFINS = stcofinsValorAliquotaNormal;
    NumeroOpcional VL_BC_COFINS_TOT, VL_BC_COFINS_CUM, VL_BC_COFINS_NC, VL_BC_COFINS,
        QUANT_BC_COFINS_TOT, QUANT_BC_COFINS;
    QString DESC_CRED;
};
struct TRegistroM515 {
    Currency DET_VALOR_AJ;
    TFxCstCofins CST_COFINS = stcofinsValorAliquotaNormal;
    Currency DET_BC_CRED, DET_ALIQ;
    TDateTime DT_OPER_AJ = 0;
    QString DESC_AJ, COD_CTA, INFO_COMPL;
};
struct TRegistroM510 {
    TFxIndAJ IND_AJ = indAjReducao;
    Currency VL_AJ;
    TFxCodAj COD_AJ = codAjAcaoJudicial;
    QString NUM_DOC, DESCR_AJ;
    TDateTime DT_REF = 0;
    TListaRegistros<TRegistroM515> RegistroM515;
};
struct TRegistroM500 {
    QString COD_CRED;
    TFxIndCredOri IND_CRED_ORI = icoOperProprias;
    NumeroOpcional VL_BC_COFINS, ALIQ_COFINS, QUANT_BC_COFINS, ALIQ_COFINS_QUANT;
    Currency VL_CRED, VL_AJUS_ACRES, VL_AJUS_REDUC, VL_CRED_DIFER, VL_CRED_DISP;
    TFxIndDescCred IND_DESC_CRED = idcTotal;
    NumeroOpcional VL_CRED_DESC;
    Currency SLD_CRED;
    TListaRegistros<TRegistroM505> RegistroM505;
    TListaRegistros<TRegistroM510> RegistroM510;
};
using TRegistroM605 = TRegistroDebitoReceita<1>;
using TRegistroM611 = TRegistroCooperativa<1>;
using TRegistroM615 = TRegistroAjusteBase<1>;
struct TRegistroM625 {
    Currency DET_VALOR_AJ;
    TFxCstCofins CST_COFINS = stcofinsValorAliquotaNormal;
    Currency DET_BC_CRED, DET_ALIQ;
    TDateTime DT_OPER_AJ = 0;
    QString DESC_AJ, COD_CTA, INFO_COMPL;
};
struct TRegistroM620 {
    TFxIndAJ IND_AJ = indAjReducao;
    Currency VL_AJ;
    TFxCodAj COD_AJ = codAjAcaoJudicial;
    QString NUM_DOC, DESCR_AJ;
    TDateTime DT_REF = 0;
    TListaRegistros<TRegistroM625> RegistroM625;
};
using TRegistroM630 = TRegistroDiferimento<1>;
struct TRegistroM610 {
    TFxCodCont COD_CONT = ccNaoAcumAliqBasica;
    Currency VL_REC_BRT, VL_BC_CONT, VL_AJUS_ACRES_BC_COFINS, VL_AJUS_REDUC_BC_COFINS,
        VL_BC_CONT_AJUS;
    NumeroOpcional ALIQ_COFINS, QUANT_BC_COFINS, ALIQ_COFINS_QUANT;
    Currency VL_CONT_APUR, VL_AJUS_ACRES, VL_AJUS_REDUC;
    NumeroOpcional VL_CONT_DIFER, VL_CONT_DIFER_ANT;
    Currency VL_CONT_PER;
    TRegistroM611 RegistroM611;
    TListaRegistros<TRegistroM615> RegistroM615;
    TListaRegistros<TRegistroM620> RegistroM620;
    TListaRegistros<TRegistroM630> RegistroM630;
};
struct TRegistroM600 {
    Currency VL_TOT_CONT_NC_PER, VL_TOT_CRED_DESC, VL_TOT_CRED_DESC_ANT, VL_TOT_CONT_NC_DEV,
        VL_RET_NC, VL_OUT_DED_NC, VL_CONT_NC_REC, VL_TOT_CONT_CUM_PER, VL_RET_CUM, VL_OUT_DED_CUM,
        VL_CONT_CUM_REC, VL_TOT_CONT_REC;
    TListaRegistros<TRegistroM605> RegistroM605;
    TListaRegistros<TRegistroM610> RegistroM610;
};
using TRegistroM700 = TRegistroDiferidoAnterior<1>;
using TRegistroM810 = TRegistroReceitaDetalhe<1>;
struct TRegistroM800 {
    TFxCstCofins CST_COFINS = stcofinsValorAliquotaNormal;
    Currency VL_TOT_REC;
    QString COD_CTA, DESC_COMPL;
    TListaRegistros<TRegistroM810> RegistroM810;
    // The first M810 with exactly these values, or none.
    TRegistroM810* LocalizaRegistroM810(const QString& ANAT_REC, const QString& ACOD_CTA,
                                        const QString& ADESC_COMPL) const;
};

struct TRegistroM001 : TOpenBlocos {
    TListaRegistros<TRegistroM100> RegistroM100;
    TRegistroM200 RegistroM200;
    TListaRegistros<TRegistroM300> RegistroM300;
    TRegistroM350 RegistroM350;
    TListaRegistros<TRegistroM400> RegistroM400;
    TListaRegistros<TRegistroM500> RegistroM500;
    TRegistroM600 RegistroM600;
    TListaRegistros<TRegistroM700> RegistroM700;
    TListaRegistros<TRegistroM800> RegistroM800;
    // The first M400 (M800) with exactly these values, or none.
    TRegistroM400* LocalizaRegistroM400(TFxCstPis ACST_PIS, const QString& ACOD_CTA,
                                        const QString& ADESC_COMPL) const;
    TRegistroM800* LocalizaRegistroM800(TFxCstCofins ACST_COFINS, const QString& ACOD_CTA,
                                        const QString& ADESC_COMPL) const;
};

class TBloco_M : public TBlocoEpc {
public:
    TBloco_M() : TBlocoEpc(QChar('M')) { CriaRegistrosDoBloco(); }

    TRegistroM001* RegistroM001New() { return m001_.get(); }
    TRegistroM100* RegistroM100New() { return m001_->RegistroM100.New(); }
    TRegistroM200* RegistroM200New() { return &m001_->RegistroM200; }
    TRegistroM205* RegistroM205New() { return m001_->RegistroM200.RegistroM205.New(); }
    TRegistroM210* RegistroM210New() { return m001_->RegistroM200.RegistroM210.New(); }
    TRegistroM300* RegistroM300New() { return m001_->RegistroM300.New(); }
    TRegistroM350* RegistroM350New() { return &m001_->RegistroM350; }
    TRegistroM400* RegistroM400New() { return m001_->RegistroM400.New(); }
    TRegistroM500* RegistroM500New() { return m001_->RegistroM500.New(); }
    TRegistroM600* RegistroM600New() { return &m001_->RegistroM600; }
    TRegistroM605* RegistroM605New() { return m001_->RegistroM600.RegistroM605.New(); }
    TRegistroM610* RegistroM610New() { return m001_->RegistroM600.RegistroM610.New(); }
    TRegistroM700* RegistroM700New() { return m001_->RegistroM700.New(); }
    TRegistroM800* RegistroM800New() { return m001_->RegistroM800.New(); }
    // Under the last parent: raise EFxSPEDPisCofinsException when it is missing.
    TRegistroM105* RegistroM105New();
    TRegistroM110* RegistroM110New();
    TRegistroM115* RegistroM115New();
    TRegistroM211* RegistroM211New();
    TRegistroM215* RegistroM215New();
    TRegistroM220* RegistroM220New();
    TRegistroM225* RegistroM225New();
    TRegistroM230* RegistroM230New();
    TRegistroM410* RegistroM410New();
    TRegistroM505* RegistroM505New();
    TRegistroM510* RegistroM510New();
    TRegistroM515* RegistroM515New();
    TRegistroM611* RegistroM611New();
    TRegistroM615* RegistroM615New();
    TRegistroM620* RegistroM620New();
    TRegistroM625* RegistroM625New();
    TRegistroM630* RegistroM630New();
    TRegistroM810* RegistroM810New();

    QList<QPair<QString, int>> Contagens() const override;

protected:
    // With data: the PIS half (M200 always), M350 when there is a payroll, the revenues not
    // subject to PIS, then the COFINS half (M600 always).
    void WriteRegistros() override;
    void CriaRegistrosDoBloco() override;

private:
    template <class Lista>
    auto& Ultimo(Lista& lista, const char* filho, const char* pai) const;
    // One half, 0 PIS/Pasep or 1 COFINS, by the table of what differs between them.
    template <int Metade>
    void WriteApuracao(TRegistroM001& m001, bool cooperativa, bool ajustesDaBase);
    template <int Metade>
    void WriteReceitas(TRegistroM001& m001);

    std::unique_ptr<TRegistroM001> m001_;
};

}  // namespace tools::sped::efdcontrib
