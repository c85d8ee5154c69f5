#pragma once

#include <QString>

#include "platform/base/currency.h"
#include "tools/sped/efd/core/lista_registros.h"
#include "tools/sped/efdcontrib/core/bloco_epc.h"
#include "tools/sped/txt/core/numero_opcional.h"

// The records of block M of the EFD Contribuições file. The PIS/Pasep half (M100 to M410) and
// the COFINS half (M500 to M810) are record for record alike: only the names differ, those
// carrying the tax (VL_BC_PIS, VL_BC_COFINS) and those carrying the record number (M105, M505).
// So the fields named alike live in the shared parts below, and each half's records are
// declared by one definition over the table of what differs.
namespace tools::sped::efdcontrib {

using platform::base::Currency;
using tools::sped::NumeroOpcional;
using tools::sped::TDateTime;
using tools::sped::efd::TListaRegistros;

// The table of what differs between the halves, a row each: the half (0 PIS/Pasep, 1 COFINS),
// the tax its field names carry, its CST type and default, the name of the credit's deferred
// amount, and the hundreds of its credit, contribution, deferred and revenue records.
#define BO_EPC_METADES_BLOCO_M(X)                                           \
    X(0, PIS, TFxCstPis, stpisValorAliquotaNormal, VL_CRED_DIF, 1, 2, 3, 4) \
    X(1, COFINS, TFxCstCofins, stcofinsValorAliquotaNormal, VL_CRED_DIFER, 5, 6, 7, 8)

// The fields named alike in both halves, by record family.

// M100, M500: a credit.
struct TCamposCredito {
    QString COD_CRED;
    TFxIndCredOri IND_CRED_ORI = icoOperProprias;
    Currency VL_CRED, VL_AJUS_ACRES, VL_AJUS_REDUC, VL_CRED_DISP;
    TFxIndDescCred IND_DESC_CRED = idcTotal;
    NumeroOpcional VL_CRED_DESC;
    Currency SLD_CRED;
};

// M105, M505: the base of a credit.
struct TCamposBaseCredito {
    TFxNatBcCred NAT_BC_CRED = bccVazio;
    QString DESC_CRED;
};

// M110, M220, M510, M620: an adjustment.
struct TCamposAjuste {
    TFxIndAJ IND_AJ = indAjReducao;
    Currency VL_AJ;
    TFxCodAj COD_AJ = codAjAcaoJudicial;
    QString NUM_DOC, DESCR_AJ;
    TDateTime DT_REF = 0;
};

// M115, M225, M515, M625: the detail of an adjustment.
struct TCamposDetalheAjuste {
    Currency DET_VALOR_AJ, DET_BC_CRED, DET_ALIQ;
    TDateTime DT_OPER_AJ = 0;
    QString DESC_AJ, COD_CTA, INFO_COMPL;
};

// M200, M600: the contribution of the period.
struct TCamposTotalContribuicao {
    Currency VL_TOT_CONT_NC_PER, VL_TOT_CRED_DESC, VL_TOT_CRED_DESC_ANT, VL_TOT_CONT_NC_DEV,
        VL_RET_NC, VL_OUT_DED_NC, VL_CONT_NC_REC, VL_TOT_CONT_CUM_PER, VL_RET_CUM, VL_OUT_DED_CUM,
        VL_CONT_CUM_REC, VL_TOT_CONT_REC;
};

// M210, M610: the contribution by code.
struct TCamposContribuicao {
    TFxCodCont COD_CONT = ccNaoAcumAliqBasica;
    Currency VL_REC_BRT, VL_BC_CONT, VL_BC_CONT_AJUS, VL_CONT_APUR, VL_AJUS_ACRES, VL_AJUS_REDUC;
    NumeroOpcional VL_CONT_DIFER, VL_CONT_DIFER_ANT;
    Currency VL_CONT_PER;
};

// M400, M800: the revenues not subject to the contribution.
struct TCamposReceitas {
    Currency VL_TOT_REC;
    QString COD_CTA, DESC_COMPL;
};

// The records named alike in both halves and without children, by half, so that each half
// keeps its own record types.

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
    TFxTabCodAjBaseCalcContrib COD_AJ_BC = tcaVendasCanceladas;
    Currency VL_AJ_BC;
    TDateTime DT_REF = 0;
    QString NUM_DOC, DESCR_AJ_BC, COD_CTA, CNPJ, INFO_COMPL;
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

// The first record of a list that matches, or none.
template <class Lista, class Igual>
auto PrimeiroRegistro(const Lista& lista, Igual igual) -> decltype(lista.begin()->get()) {
    for (const auto& r : lista) {
        if (igual(*r)) {
            return r.get();
        }
    }
    return nullptr;
}

// The first M410 (M810) of a list with exactly these values, or none.
template <class Lista>
auto PrimeiraReceitaDetalhe(const Lista& lista, const QString& natRec, const QString& codCta,
                            const QString& descCompl) {
    return PrimeiroRegistro(lista, [&](const auto& r) {
        return r.NAT_REC == natRec && r.COD_CTA == codCta && r.DESC_COMPL == descCompl;
    });
}

// One half's records: the fields named alike come from the shared parts, the rest is named
// after the half's tax (T) and record numbers (P, C, D, R: the hundreds of the credit,
// contribution, deferred and revenue records). Every record type is its own, also where two
// have the same fields (M115 and M225).
#define BO_EPC_REGISTROS_METADE_M(Metade, T, TipoCst, cstPadrao, VL_CRED_DIF_, P, C, D, R)    \
    struct TCampoCst##T {                                                                     \
        TipoCst CST_##T = cstPadrao;                                                          \
    };                                                                                        \
    struct TRegistroM##P##05 : TCamposBaseCredito, TCampoCst##T {                             \
        NumeroOpcional VL_BC_##T##_TOT, VL_BC_##T##_CUM, VL_BC_##T##_NC, VL_BC_##T,           \
            QUANT_BC_##T##_TOT, QUANT_BC_##T;                                                 \
    };                                                                                        \
    struct TRegistroM##P##15 : TCamposDetalheAjuste, TCampoCst##T{};                          \
    struct TRegistroM##P##10 : TCamposAjuste {                                                \
        TListaRegistros<TRegistroM##P##15> RegistroM##P##15;                                  \
    };                                                                                        \
    struct TRegistroM##P##00 : TCamposCredito {                                               \
        NumeroOpcional VL_BC_##T, ALIQ_##T, QUANT_BC_##T, ALIQ_##T##_QUANT;                   \
        Currency VL_CRED_DIF_;                                                                \
        TListaRegistros<TRegistroM##P##05> RegistroM##P##05;                                  \
        TListaRegistros<TRegistroM##P##10> RegistroM##P##10;                                  \
    };                                                                                        \
    using TRegistroM##C##05 = TRegistroDebitoReceita<Metade>;                                 \
    using TRegistroM##C##11 = TRegistroCooperativa<Metade>;                                   \
    using TRegistroM##C##15 = TRegistroAjusteBase<Metade>;                                    \
    struct TRegistroM##C##25 : TCamposDetalheAjuste, TCampoCst##T{};                          \
    struct TRegistroM##C##20 : TCamposAjuste {                                                \
        TListaRegistros<TRegistroM##C##25> RegistroM##C##25;                                  \
    };                                                                                        \
    using TRegistroM##C##30 = TRegistroDiferimento<Metade>;                                   \
    struct TRegistroM##C##10 : TCamposContribuicao {                                          \
        Currency VL_AJUS_ACRES_BC_##T, VL_AJUS_REDUC_BC_##T;                                  \
        NumeroOpcional ALIQ_##T, QUANT_BC_##T, ALIQ_##T##_QUANT;                              \
        TRegistroM##C##11 RegistroM##C##11;                                                   \
        TListaRegistros<TRegistroM##C##15> RegistroM##C##15;                                  \
        TListaRegistros<TRegistroM##C##20> RegistroM##C##20;                                  \
        TListaRegistros<TRegistroM##C##30> RegistroM##C##30;                                  \
    };                                                                                        \
    struct TRegistroM##C##00 : TCamposTotalContribuicao {                                     \
        TListaRegistros<TRegistroM##C##05> RegistroM##C##05;                                  \
        TListaRegistros<TRegistroM##C##10> RegistroM##C##10;                                  \
    };                                                                                        \
    using TRegistroM##D##00 = TRegistroDiferidoAnterior<Metade>;                              \
    using TRegistroM##R##10 = TRegistroReceitaDetalhe<Metade>;                                \
    struct TRegistroM##R##00 : TCamposReceitas, TCampoCst##T {                                \
        TListaRegistros<TRegistroM##R##10> RegistroM##R##10;                                  \
        /* The first of RegistroM410 (M810) with exactly these values, or none. */            \
        TRegistroM##R##10 * LocalizaRegistroM##R##10(const QString& ANAT_REC,                 \
                                                     const QString& ACOD_CTA,                 \
                                                     const QString& ADESC_COMPL) const {      \
            return PrimeiraReceitaDetalhe(RegistroM##R##10, ANAT_REC, ACOD_CTA, ADESC_COMPL); \
        }                                                                                     \
    };

BO_EPC_METADES_BLOCO_M(BO_EPC_REGISTROS_METADE_M)
#undef BO_EPC_REGISTROS_METADE_M

}  // namespace tools::sped::efdcontrib
