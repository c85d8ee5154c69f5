#pragma once

#include <QString>
#include <memory>

#include "platform/base/currency.h"
#include "tools/sped/efd/core/lista_registros.h"
#include "tools/sped/efdcontrib/core/bloco_epc.h"
#include "tools/sped/txt/core/numero_opcional.h"

// Block C of the EFD Contribuições file: per establishment (C010) the notes of goods with their
// items and complements (C100 and below) and the consolidations by item (C180, C190).
namespace tools::sped::efdcontrib {

using platform::base::Currency;
using tools::sped::NumeroOpcional;
using tools::sped::TDateTime;
using tools::sped::efd::TListaRegistros;

struct TRegistroC110 {
    QString COD_INF, TXT_COMPL;
};
// A legal or administrative process (C111, C188, C198).
struct TRegistroProcessoC {
    QString NUM_PROC;
    TFxOrigemProcesso IND_PROC = opJusticaFederal;
};
using TRegistroC111 = TRegistroProcessoC;
using TRegistroC188 = TRegistroProcessoC;
using TRegistroC198 = TRegistroProcessoC;
struct TRegistroC120 {
    TFxDoctoImporta COD_DOC_IMP = diImportacao;
    QString NUM_DOC__IMP;
    Currency PIS_IMP, COFINS_IMP;
    QString NUM_ACDRAW;
};
struct TRegistroC170 {
    QString NUM_ITEM, COD_ITEM, DESCR_COMPL;
    NumeroOpcional QTD;
    QString UNID;
    Currency VL_ITEM, VL_DESC;
    TFxIndMovFisica IND_MOV = mfSim;
    TFxCstIcms CST_ICMS = sticmsNenhum;
    QString CFOP, COD_NAT;
    Currency VL_BC_ICMS, ALIQ_ICMS, VL_ICMS, VL_BC_ICMS_ST, ALIQ_ST, VL_ICMS_ST;
    TFxApuracaoIPI IND_APUR = iaMensal;
    TFxCstIpi CST_IPI = stipiEntradaRecuperacaoCredito;
    QString COD_ENQ;
    Currency VL_BC_IPI, ALIQ_IPI, VL_IPI;
    TFxCstPis CST_PIS = stpisValorAliquotaNormal;
    NumeroOpcional VL_BC_PIS, ALIQ_PIS_PERC, QUANT_BC_PIS, ALIQ_PIS_R, VL_PIS;
    TFxCstCofins CST_COFINS = stcofinsValorAliquotaNormal;
    NumeroOpcional VL_BC_COFINS, ALIQ_COFINS_PERC, QUANT_BC_COFINS, ALIQ_COFINS_R, VL_COFINS;
    QString COD_CTA;
};
struct TRegistroC175 {
    QString CFOP;
    NumeroOpcional VL_OPR, VL_DESC;
    TFxCstPis CST_PIS = stpisValorAliquotaNormal;
    NumeroOpcional VL_BC_PIS, ALIQ_PIS, QUANT_BC_PIS, ALIQ_PIS_QUANT, VL_PIS;
    TFxCstCofins CST_COFINS = stcofinsValorAliquotaNormal;
    NumeroOpcional VL_BC_COFINS, ALIQ_COFINS, QUANT_BC_COFINS, ALIQ_COFINS_QUANT, VL_COFINS;
    QString COD_CTA, INFO_COMPL;
};
struct TRegistroC100 {
    TFxIndTipoOper IND_OPER = tpEntradaAquisicao;
    TFxEmitente IND_EMIT = edEmissaoPropria;
    QString COD_PART, COD_MOD;
    TFxCodSit COD_SIT = sdfRegular;
    QString SER, NUM_DOC, CHV_NFE;
    TDateTime DT_DOC = 0;
    TDateTime DT_E_S = 0;
    Currency VL_DOC;
    TFxIndPgto IND_PGTO = tpVista;
    Currency VL_DESC, VL_ABAT_NT, VL_MERC;
    TFxIndFrt IND_FRT = tfPorContaEmitente;
    Currency VL_FRT, VL_SEG, VL_OUT_DA, VL_BC_ICMS, VL_ICMS, VL_BC_ICMS_ST, VL_ICMS_ST, VL_IPI,
        VL_PIS, VL_COFINS, VL_PIS_ST, VL_COFINS_ST;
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
    Currency VL_COFINS;
    QString COD_CTA;
};
struct TRegistroC199 {
    TFxDoctoImporta COD_DOC_IMP = diImportacao;
    QString NUM_DOC__IMP;
    Currency VL_PIS_IMP, VL_COFINS_IMP;
    QString NUM_ACDRAW;
};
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
struct TRegistroC010 {
    QString CNPJ;
    TFxIndEscrituracao IND_ESCRI = IndEscriConsolidado;
    TListaRegistros<TRegistroC100> RegistroC100;
    TListaRegistros<TRegistroC180> RegistroC180;
    TListaRegistros<TRegistroC190> RegistroC190;
};

class TBloco_C : public TBlocoEpc {
public:
    TBloco_C() : TBlocoEpc(QChar('C')) { CriaRegistrosDoBloco(); }

    TOpenBlocos* RegistroC001New() { return &Abertura(); }
    TRegistroC010* RegistroC010New() { return c010_->New(); }
    // Under the last record of each ancestor level: raise EFxSPEDPisCofinsException "O
    // registro ... deve ser filho do registro ..." when one is missing, creating nothing.
    TRegistroC100* RegistroC100New();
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

    TListaRegistros<TRegistroC010>& RegistroC010() const { return *c010_; }
    // Lines written of each record type since the block was emptied.
    int RegistroCount(const char* registro) const {
        return LinhasDoRegistro(QLatin1String(registro));
    }
    QList<QPair<QString, int>> Contagens() const override;

protected:
    // The establishments added since the last pass with everything below them, or the new
    // children of the last establishment written; what C010 holds is freed once written.
    void WriteRegistros() override;
    void CriaRegistrosDoBloco() override;

private:
    TRegistroC010& UltimoC010(const char* filho) const;
    TRegistroC100& UltimoC100(const char* filho) const;
    TRegistroC180& UltimoC180(const char* filho) const;
    TRegistroC190& UltimoC190(const char* filho) const;
    void WriteFilhosC010(TRegistroC010& c010);
    void WriteRegistroC100(TRegistroC010& c010);
    void WriteRegistroC180(TRegistroC010& c010);
    void WriteRegistroC190(TRegistroC010& c010);

    std::unique_ptr<TListaRegistros<TRegistroC010>> c010_;
    int c010Escritos_ = 0;
};

}  // namespace tools::sped::efdcontrib
