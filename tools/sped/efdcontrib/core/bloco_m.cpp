#include "tools/sped/efdcontrib/core/bloco_m.h"

#include "tools/sped/efdcontrib/core/bloco_0.h"
#include "tools/sped/efdcontrib/core/campos_epc.h"

namespace tools::sped::efdcontrib {

using tools::sped::LayoutRegistro;
using tools::sped::MontaLinha;

namespace {

const LayoutRegistro<TRegistroM100>& LayoutM100() {
    using C = CamposEpc<TRegistroM100>;
    using R = TRegistroM100;
    static const LayoutRegistro<R> l{
        QStringLiteral("M100"),
        {C::Texto("COD_CRED", &R::COD_CRED), C::CodigoTabela("IND_CRED_ORI", &R::IND_CRED_ORI),
         C::VN("VL_BC_PIS", &R::VL_BC_PIS), C::V("ALIQ_PIS", &R::ALIQ_PIS, 4),
         C::VN("QUANT_BC_PIS", &R::QUANT_BC_PIS), C::V("ALIQ_PIS_QUANT", &R::ALIQ_PIS_QUANT, 4),
         C::N("VL_CRED", &R::VL_CRED), C::N("VL_AJUS_ACRES", &R::VL_AJUS_ACRES),
         C::N("VL_AJUS_REDUC", &R::VL_AJUS_REDUC), C::N("VL_CRED_DIF", &R::VL_CRED_DIF),
         C::N("VL_CRED_DISP", &R::VL_CRED_DISP),
         C::CodigoTabela("IND_DESC_CRED", &R::IND_DESC_CRED),
         C::VN("VL_CRED_DESC", &R::VL_CRED_DESC), C::N("SLD_CRED", &R::SLD_CRED)}};
    return l;
}

const LayoutRegistro<TRegistroM105>& LayoutM105() {
    using C = CamposEpc<TRegistroM105>;
    using R = TRegistroM105;
    static const LayoutRegistro<R> l{
        QStringLiteral("M105"),
        {C::Codigo("NAT_BC_CRED", &R::NAT_BC_CRED, &NatBcCredParaTexto),
         C::Codigo("CST_PIS", &R::CST_PIS, &CstPisParaTexto),
         C::VN("VL_BC_PIS_TOT", &R::VL_BC_PIS_TOT), C::VN("VL_BC_PIS_CUM", &R::VL_BC_PIS_CUM),
         C::VN("VL_BC_PIS_NC", &R::VL_BC_PIS_NC), C::VN("VL_BC_PIS", &R::VL_BC_PIS),
         C::V("QUANT_BC_PIS_TOT", &R::QUANT_BC_PIS_TOT, 3),
         C::V("QUANT_BC_PIS", &R::QUANT_BC_PIS, 3), C::Texto("DESC_CRED", &R::DESC_CRED)}};
    return l;
}

const LayoutRegistro<TRegistroM110>& LayoutM110() {
    using C = CamposEpc<TRegistroM110>;
    using R = TRegistroM110;
    static const LayoutRegistro<R> l{
        QStringLiteral("M110"),
        {C::CodigoTabela("IND_AJ", &R::IND_AJ), C::N("VL_AJ", &R::VL_AJ),
         C::CodigoTabela("COD_AJ", &R::COD_AJ), C::Texto("NUM_DOC", &R::NUM_DOC),
         C::Texto("DESCR_AJ", &R::DESCR_AJ), C::Data("DT_REF", &R::DT_REF)}};
    return l;
}

const LayoutRegistro<TRegistroM115>& LayoutM115() {
    using C = CamposEpc<TRegistroM115>;
    using R = TRegistroM115;
    static const LayoutRegistro<R> l{
        QStringLiteral("M115"),
        {C::N("DET_VALOR_AJ", &R::DET_VALOR_AJ),
         C::Codigo("CST_PIS", &R::CST_PIS, &CstPisParaTexto), C::N("DET_BC_CRED", &R::DET_BC_CRED),
         C::N("DET_ALIQ", &R::DET_ALIQ), C::Data("DT_OPER_AJ", &R::DT_OPER_AJ),
         C::Texto("DESC_AJ", &R::DESC_AJ), C::Texto("COD_CTA", &R::COD_CTA),
         C::Texto("INFO_COMPL", &R::INFO_COMPL)}};
    return l;
}

const LayoutRegistro<TRegistroM200>& LayoutM200() {
    using C = CamposEpc<TRegistroM200>;
    using R = TRegistroM200;
    static const LayoutRegistro<R> l{
        QStringLiteral("M200"),
        {C::N("VL_TOT_CONT_NC_PER", &R::VL_TOT_CONT_NC_PER),
         C::N("VL_TOT_CRED_DESC", &R::VL_TOT_CRED_DESC),
         C::N("VL_TOT_CRED_DESC_ANT", &R::VL_TOT_CRED_DESC_ANT),
         C::N("VL_TOT_CONT_NC_DEV", &R::VL_TOT_CONT_NC_DEV), C::N("VL_RET_NC", &R::VL_RET_NC),
         C::N("VL_OUT_DED_NC", &R::VL_OUT_DED_NC), C::N("VL_CONT_NC_REC", &R::VL_CONT_NC_REC),
         C::N("VL_TOT_CONT_CUM_PER", &R::VL_TOT_CONT_CUM_PER), C::N("VL_RET_CUM", &R::VL_RET_CUM),
         C::N("VL_OUT_DED_CUM", &R::VL_OUT_DED_CUM), C::N("VL_CONT_CUM_REC", &R::VL_CONT_CUM_REC),
         C::N("VL_TOT_CONT_REC", &R::VL_TOT_CONT_REC)}};
    return l;
}

const LayoutRegistro<TRegistroM205>& LayoutM205() {
    using C = CamposEpc<TRegistroM205>;
    using R = TRegistroM205;
    static const LayoutRegistro<R> l{
        QStringLiteral("M205"),
        {C::Texto("NUM_CAMPO", &R::NUM_CAMPO, 2), C::Texto("COD_REC", &R::COD_REC, 6),
         C::N("VL_DEBITO", &R::VL_DEBITO)}};
    return l;
}

// From layout version 005 the line has the adjustments of the base (15 fields, else 12).
const LayoutRegistro<TRegistroM210>& LayoutM210(bool comAjustesDaBase) {
    using C = CamposEpc<TRegistroM210>;
    using R = TRegistroM210;
    static const auto montar = [](bool ajustes) {
        LayoutRegistro<R> l{
            QStringLiteral("M210"),
            {C::Codigo("COD_CONT", &R::COD_CONT, &CodContParaTexto),
             C::N("VL_REC_BRT", &R::VL_REC_BRT), C::N("VL_BC_CONT", &R::VL_BC_CONT)}};
        if (ajustes) {
            l.campos.push_back(C::N("VL_AJUS_ACRES_BC_PIS", &R::VL_AJUS_ACRES_BC_PIS));
            l.campos.push_back(C::N("VL_AJUS_REDUC_BC_PIS", &R::VL_AJUS_REDUC_BC_PIS));
            l.campos.push_back(C::N("VL_BC_CONT_AJUS", &R::VL_BC_CONT_AJUS));
        }
        for (auto&& c :
             {C::V("ALIQ_PIS", &R::ALIQ_PIS, 4), C::V("QUANT_BC_PIS", &R::QUANT_BC_PIS, 3),
              C::V("ALIQ_PIS_QUANT", &R::ALIQ_PIS_QUANT, 4), C::N("VL_CONT_APUR", &R::VL_CONT_APUR),
              C::N("VL_AJUS_ACRES", &R::VL_AJUS_ACRES), C::N("VL_AJUS_REDUC", &R::VL_AJUS_REDUC),
              C::VN("VL_CONT_DIFER", &R::VL_CONT_DIFER),
              C::VN("VL_CONT_DIFER_ANT", &R::VL_CONT_DIFER_ANT),
              C::N("VL_CONT_PER", &R::VL_CONT_PER)}) {
            l.campos.push_back(c);
        }
        return l;
    };
    static const LayoutRegistro<R> curto = montar(false);
    static const LayoutRegistro<R> longo = montar(true);
    return comAjustesDaBase ? longo : curto;
}

const LayoutRegistro<TRegistroM211>& LayoutM211() {
    using C = CamposEpc<TRegistroM211>;
    using R = TRegistroM211;
    static const LayoutRegistro<R> l{
        QStringLiteral("M211"),
        {C::Codigo("IND_TIP_COOP", &R::IND_TIP_COOP, &IndTipCoopParaTexto),
         C::N("VL_BC_CONT_ANT_EXC_COOP", &R::VL_BC_CONT_ANT_EXC_COOP),
         C::N("VL_EXC_COOP_GER", &R::VL_EXC_COOP_GER), C::N("VL_EXC_ESP_COOP", &R::VL_EXC_ESP_COOP),
         C::N("VL_BC_CONT", &R::VL_BC_CONT)}};
    return l;
}

const LayoutRegistro<TRegistroM215>& LayoutM215() {
    using C = CamposEpc<TRegistroM215>;
    using R = TRegistroM215;
    static const LayoutRegistro<R> l{
        QStringLiteral("M215"),
        {C::CodigoTabela("IND_AJ_BC", &R::IND_AJ_BC), C::N("VL_AJ_BC", &R::VL_AJ_BC),
         C::Codigo("COD_AJ_BC", &R::COD_AJ_BC, &TabCodAjBaseCalcContribParaTexto),
         C::Texto("NUM_DOC", &R::NUM_DOC), C::Texto("DESCR_AJ_BC", &R::DESCR_AJ_BC),
         C::Data("DT_REF", &R::DT_REF), C::Texto("COD_CTA", &R::COD_CTA),
         C::Texto("CNPJ", &R::CNPJ), C::Texto("INFO_COMPL", &R::INFO_COMPL)}};
    return l;
}

const LayoutRegistro<TRegistroM220>& LayoutM220() {
    using C = CamposEpc<TRegistroM220>;
    using R = TRegistroM220;
    static const LayoutRegistro<R> l{
        QStringLiteral("M220"),
        {C::CodigoTabela("IND_AJ", &R::IND_AJ), C::N("VL_AJ", &R::VL_AJ),
         C::CodigoTabela("COD_AJ", &R::COD_AJ), C::Texto("NUM_DOC", &R::NUM_DOC),
         C::Texto("DESCR_AJ", &R::DESCR_AJ), C::Data("DT_REF", &R::DT_REF)}};
    return l;
}

const LayoutRegistro<TRegistroM225>& LayoutM225() {
    using C = CamposEpc<TRegistroM225>;
    using R = TRegistroM225;
    static const LayoutRegistro<R> l{
        QStringLiteral("M225"),
        {C::N("DET_VALOR_AJ", &R::DET_VALOR_AJ),
         C::Codigo("CST_PIS", &R::CST_PIS, &CstPisParaTexto), C::N("DET_BC_CRED", &R::DET_BC_CRED),
         C::N("DET_ALIQ", &R::DET_ALIQ), C::Data("DT_OPER_AJ", &R::DT_OPER_AJ),
         C::Texto("DESC_AJ", &R::DESC_AJ), C::Texto("COD_CTA", &R::COD_CTA),
         C::Texto("INFO_COMPL", &R::INFO_COMPL)}};
    return l;
}

const LayoutRegistro<TRegistroM230>& LayoutM230() {
    using C = CamposEpc<TRegistroM230>;
    using R = TRegistroM230;
    static const LayoutRegistro<R> l{
        QStringLiteral("M230"),
        {C::Texto("CNPJ", &R::CNPJ), C::N("VL_VEND", &R::VL_VEND),
         C::N("VL_NAO_RECEB", &R::VL_NAO_RECEB), C::N("VL_CONT_DIF", &R::VL_CONT_DIF),
         C::N("VL_CRED_DIF", &R::VL_CRED_DIF), C::Texto("COD_CRED", &R::COD_CRED)}};
    return l;
}

const LayoutRegistro<TRegistroM300>& LayoutM300() {
    using C = CamposEpc<TRegistroM300>;
    using R = TRegistroM300;
    static const LayoutRegistro<R> l{
        QStringLiteral("M300"),
        {C::Codigo("COD_CONT", &R::COD_CONT, &CodContParaTexto),
         C::N("VL_CONT_APUR_DIFER", &R::VL_CONT_APUR_DIFER),
         C::CodigoTabela("NAT_CRED_DESC", &R::NAT_CRED_DESC),
         C::N("VL_CRED_DESC_DIFER", &R::VL_CRED_DESC_DIFER),
         C::N("VL_CONT_DIFER_ANT", &R::VL_CONT_DIFER_ANT), C::Texto("PER_APUR", &R::PER_APUR),
         C::Data("DT_RECEB", &R::DT_RECEB)}};
    return l;
}

const LayoutRegistro<TRegistroM400>& LayoutM400() {
    using C = CamposEpc<TRegistroM400>;
    using R = TRegistroM400;
    static const LayoutRegistro<R> l{
        QStringLiteral("M400"),
        {C::Codigo("CST_PIS", &R::CST_PIS, &CstPisParaTexto), C::N("VL_TOT_REC", &R::VL_TOT_REC),
         C::Texto("COD_CTA", &R::COD_CTA), C::Texto("DESC_COMPL", &R::DESC_COMPL)}};
    return l;
}

const LayoutRegistro<TRegistroM410>& LayoutM410() {
    using C = CamposEpc<TRegistroM410>;
    using R = TRegistroM410;
    static const LayoutRegistro<R> l{
        QStringLiteral("M410"),
        {C::Texto("NAT_REC", &R::NAT_REC), C::N("VL_REC", &R::VL_REC),
         C::Texto("COD_CTA", &R::COD_CTA), C::Texto("DESC_COMPL", &R::DESC_COMPL)}};
    return l;
}

const LayoutRegistro<TRegistroM350>& LayoutM350() {
    using C = CamposEpc<TRegistroM350>;
    using R = TRegistroM350;
    static const LayoutRegistro<R> l{
        QStringLiteral("M350"),
        {C::N("VL_TOT_FOL", &R::VL_TOT_FOL), C::N("VL_EXC_BC", &R::VL_EXC_BC),
         C::N("VL_TOT_BC", &R::VL_TOT_BC), C::N("ALIQ_PIS_FOL", &R::ALIQ_PIS_FOL),
         C::N("VL_TOT_CONT_FOL", &R::VL_TOT_CONT_FOL)}};
    return l;
}

const LayoutRegistro<TRegistroM500>& LayoutM500() {
    using C = CamposEpc<TRegistroM500>;
    using R = TRegistroM500;
    static const LayoutRegistro<R> l{
        QStringLiteral("M500"),
        {C::Texto("COD_CRED", &R::COD_CRED), C::CodigoTabela("IND_CRED_ORI", &R::IND_CRED_ORI),
         C::VN("VL_BC_COFINS", &R::VL_BC_COFINS), C::V("ALIQ_COFINS", &R::ALIQ_COFINS, 4),
         C::VN("QUANT_BC_COFINS", &R::QUANT_BC_COFINS),
         C::V("ALIQ_COFINS_QUANT", &R::ALIQ_COFINS_QUANT, 4), C::N("VL_CRED", &R::VL_CRED),
         C::N("VL_AJUS_ACRES", &R::VL_AJUS_ACRES), C::N("VL_AJUS_REDUC", &R::VL_AJUS_REDUC),
         C::N("VL_CRED_DIFER", &R::VL_CRED_DIFER), C::N("VL_CRED_DISP", &R::VL_CRED_DISP),
         C::CodigoTabela("IND_DESC_CRED", &R::IND_DESC_CRED),
         C::VN("VL_CRED_DESC", &R::VL_CRED_DESC), C::N("SLD_CRED", &R::SLD_CRED)}};
    return l;
}

const LayoutRegistro<TRegistroM505>& LayoutM505() {
    using C = CamposEpc<TRegistroM505>;
    using R = TRegistroM505;
    static const LayoutRegistro<R> l{
        QStringLiteral("M505"),
        {C::Codigo("NAT_BC_CRED", &R::NAT_BC_CRED, &NatBcCredParaTexto),
         C::Codigo("CST_COFINS", &R::CST_COFINS, &CstCofinsParaTexto),
         C::VN("VL_BC_COFINS_TOT", &R::VL_BC_COFINS_TOT),
         C::VN("VL_BC_COFINS_CUM", &R::VL_BC_COFINS_CUM),
         C::VN("VL_BC_COFINS_NC", &R::VL_BC_COFINS_NC), C::VN("VL_BC_COFINS", &R::VL_BC_COFINS),
         C::V("QUANT_BC_COFINS_TOT", &R::QUANT_BC_COFINS_TOT, 3),
         C::V("QUANT_BC_COFINS", &R::QUANT_BC_COFINS, 3), C::Texto("DESC_CRED", &R::DESC_CRED)}};
    return l;
}

const LayoutRegistro<TRegistroM510>& LayoutM510() {
    using C = CamposEpc<TRegistroM510>;
    using R = TRegistroM510;
    static const LayoutRegistro<R> l{
        QStringLiteral("M510"),
        {C::CodigoTabela("IND_AJ", &R::IND_AJ), C::N("VL_AJ", &R::VL_AJ),
         C::CodigoTabela("COD_AJ", &R::COD_AJ), C::Texto("NUM_DOC", &R::NUM_DOC),
         C::Texto("DESCR_AJ", &R::DESCR_AJ), C::Data("DT_REF", &R::DT_REF)}};
    return l;
}

const LayoutRegistro<TRegistroM515>& LayoutM515() {
    using C = CamposEpc<TRegistroM515>;
    using R = TRegistroM515;
    static const LayoutRegistro<R> l{
        QStringLiteral("M515"),
        {C::N("DET_VALOR_AJ", &R::DET_VALOR_AJ),
         C::Codigo("CST_COFINS", &R::CST_COFINS, &CstCofinsParaTexto),
         C::N("DET_BC_CRED", &R::DET_BC_CRED), C::N("DET_ALIQ", &R::DET_ALIQ),
         C::Data("DT_OPER_AJ", &R::DT_OPER_AJ), C::Texto("DESC_AJ", &R::DESC_AJ),
         C::Texto("COD_CTA", &R::COD_CTA), C::Texto("INFO_COMPL", &R::INFO_COMPL)}};
    return l;
}

const LayoutRegistro<TRegistroM600>& LayoutM600() {
    using C = CamposEpc<TRegistroM600>;
    using R = TRegistroM600;
    static const LayoutRegistro<R> l{
        QStringLiteral("M600"),
        {C::N("VL_TOT_CONT_NC_PER", &R::VL_TOT_CONT_NC_PER),
         C::N("VL_TOT_CRED_DESC", &R::VL_TOT_CRED_DESC),
         C::N("VL_TOT_CRED_DESC_ANT", &R::VL_TOT_CRED_DESC_ANT),
         C::N("VL_TOT_CONT_NC_DEV", &R::VL_TOT_CONT_NC_DEV), C::N("VL_RET_NC", &R::VL_RET_NC),
         C::N("VL_OUT_DED_NC", &R::VL_OUT_DED_NC), C::N("VL_CONT_NC_REC", &R::VL_CONT_NC_REC),
         C::N("VL_TOT_CONT_CUM_PER", &R::VL_TOT_CONT_CUM_PER), C::N("VL_RET_CUM", &R::VL_RET_CUM),
         C::N("VL_OUT_DED_CUM", &R::VL_OUT_DED_CUM), C::N("VL_CONT_CUM_REC", &R::VL_CONT_CUM_REC),
         C::N("VL_TOT_CONT_REC", &R::VL_TOT_CONT_REC)}};
    return l;
}

const LayoutRegistro<TRegistroM605>& LayoutM605() {
    using C = CamposEpc<TRegistroM605>;
    using R = TRegistroM605;
    static const LayoutRegistro<R> l{
        QStringLiteral("M605"),
        {C::Texto("NUM_CAMPO", &R::NUM_CAMPO, 2), C::Texto("COD_REC", &R::COD_REC, 6),
         C::N("VL_DEBITO", &R::VL_DEBITO)}};
    return l;
}

// From layout version 005 the line has the adjustments of the base (15 fields, else 12).
const LayoutRegistro<TRegistroM610>& LayoutM610(bool comAjustesDaBase) {
    using C = CamposEpc<TRegistroM610>;
    using R = TRegistroM610;
    static const auto montar = [](bool ajustes) {
        LayoutRegistro<R> l{
            QStringLiteral("M610"),
            {C::Codigo("COD_CONT", &R::COD_CONT, &CodContParaTexto),
             C::N("VL_REC_BRT", &R::VL_REC_BRT), C::N("VL_BC_CONT", &R::VL_BC_CONT)}};
        if (ajustes) {
            l.campos.push_back(C::N("VL_AJUS_ACRES_BC_COFINS", &R::VL_AJUS_ACRES_BC_COFINS));
            l.campos.push_back(C::N("VL_AJUS_REDUC_BC_COFINS", &R::VL_AJUS_REDUC_BC_COFINS));
            l.campos.push_back(C::N("VL_BC_CONT_AJUS", &R::VL_BC_CONT_AJUS));
        }
        for (auto&& c :
             {C::V("ALIQ_COFINS", &R::ALIQ_COFINS, 4),
              C::V("QUANT_BC_COFINS", &R::QUANT_BC_COFINS, 3),
              C::V("ALIQ_COFINS_QUANT", &R::ALIQ_COFINS_QUANT, 4),
              C::N("VL_CONT_APUR", &R::VL_CONT_APUR), C::N("VL_AJUS_ACRES", &R::VL_AJUS_ACRES),
              C::N("VL_AJUS_REDUC", &R::VL_AJUS_REDUC), C::VN("VL_CONT_DIFER", &R::VL_CONT_DIFER),
              C::VN("VL_CONT_DIFER_ANT", &R::VL_CONT_DIFER_ANT),
              C::N("VL_CONT_PER", &R::VL_CONT_PER)}) {
            l.campos.push_back(c);
        }
        return l;
    };
    static const LayoutRegistro<R> curto = montar(false);
    static const LayoutRegistro<R> longo = montar(true);
    return comAjustesDaBase ? longo : curto;
}

const LayoutRegistro<TRegistroM611>& LayoutM611() {
    using C = CamposEpc<TRegistroM611>;
    using R = TRegistroM611;
    static const LayoutRegistro<R> l{
        QStringLiteral("M611"),
        {C::Codigo("IND_TIP_COOP", &R::IND_TIP_COOP, &IndTipCoopParaTexto),
         C::N("VL_BC_CONT_ANT_EXC_COOP", &R::VL_BC_CONT_ANT_EXC_COOP),
         C::N("VL_EXC_COOP_GER", &R::VL_EXC_COOP_GER), C::N("VL_EXC_ESP_COOP", &R::VL_EXC_ESP_COOP),
         C::N("VL_BC_CONT", &R::VL_BC_CONT)}};
    return l;
}

const LayoutRegistro<TRegistroM615>& LayoutM615() {
    using C = CamposEpc<TRegistroM615>;
    using R = TRegistroM615;
    static const LayoutRegistro<R> l{
        QStringLiteral("M615"),
        {C::CodigoTabela("IND_AJ_BC", &R::IND_AJ_BC), C::N("VL_AJ_BC", &R::VL_AJ_BC),
         C::Codigo("COD_AJ_BC", &R::COD_AJ_BC, &TabCodAjBaseCalcContribParaTexto),
         C::Texto("NUM_DOC", &R::NUM_DOC), C::Texto("DESCR_AJ_BC", &R::DESCR_AJ_BC),
         C::Data("DT_REF", &R::DT_REF), C::Texto("COD_CTA", &R::COD_CTA),
         C::Texto("CNPJ", &R::CNPJ), C::Texto("INFO_COMPL", &R::INFO_COMPL)}};
    return l;
}

const LayoutRegistro<TRegistroM620>& LayoutM620() {
    using C = CamposEpc<TRegistroM620>;
    using R = TRegistroM620;
    static const LayoutRegistro<R> l{
        QStringLiteral("M620"),
        {C::CodigoTabela("IND_AJ", &R::IND_AJ), C::N("VL_AJ", &R::VL_AJ),
         C::CodigoTabela("COD_AJ", &R::COD_AJ), C::Texto("NUM_DOC", &R::NUM_DOC),
         C::Texto("DESCR_AJ", &R::DESCR_AJ), C::Data("DT_REF", &R::DT_REF)}};
    return l;
}

const LayoutRegistro<TRegistroM625>& LayoutM625() {
    using C = CamposEpc<TRegistroM625>;
    using R = TRegistroM625;
    static const LayoutRegistro<R> l{
        QStringLiteral("M625"),
        {C::N("DET_VALOR_AJ", &R::DET_VALOR_AJ),
         C::Codigo("CST_COFINS", &R::CST_COFINS, &CstCofinsParaTexto),
         C::N("DET_BC_CRED", &R::DET_BC_CRED), C::N("DET_ALIQ", &R::DET_ALIQ),
         C::Data("DT_OPER_AJ", &R::DT_OPER_AJ), C::Texto("DESC_AJ", &R::DESC_AJ),
         C::Texto("COD_CTA", &R::COD_CTA), C::Texto("INFO_COMPL", &R::INFO_COMPL)}};
    return l;
}

const LayoutRegistro<TRegistroM630>& LayoutM630() {
    using C = CamposEpc<TRegistroM630>;
    using R = TRegistroM630;
    static const LayoutRegistro<R> l{
        QStringLiteral("M630"),
        {C::Texto("CNPJ", &R::CNPJ), C::N("VL_VEND", &R::VL_VEND),
         C::N("VL_NAO_RECEB", &R::VL_NAO_RECEB), C::N("VL_CONT_DIF", &R::VL_CONT_DIF),
         C::N("VL_CRED_DIF", &R::VL_CRED_DIF), C::Texto("COD_CRED", &R::COD_CRED)}};
    return l;
}

const LayoutRegistro<TRegistroM700>& LayoutM700() {
    using C = CamposEpc<TRegistroM700>;
    using R = TRegistroM700;
    static const LayoutRegistro<R> l{
        QStringLiteral("M700"),
        {C::Codigo("COD_CONT", &R::COD_CONT, &CodContParaTexto),
         C::N("VL_CONT_APUR_DIFER", &R::VL_CONT_APUR_DIFER),
         C::CodigoTabela("NAT_CRED_DESC", &R::NAT_CRED_DESC),
         C::N("VL_CRED_DESC_DIFER", &R::VL_CRED_DESC_DIFER),
         C::N("VL_CONT_DIFER_ANT", &R::VL_CONT_DIFER_ANT), C::Texto("PER_APUR", &R::PER_APUR),
         C::Data("DT_RECEB", &R::DT_RECEB)}};
    return l;
}

const LayoutRegistro<TRegistroM800>& LayoutM800() {
    using C = CamposEpc<TRegistroM800>;
    using R = TRegistroM800;
    static const LayoutRegistro<R> l{
        QStringLiteral("M800"),
        {C::Codigo("CST_COFINS", &R::CST_COFINS, &CstCofinsParaTexto),
         C::N("VL_TOT_REC", &R::VL_TOT_REC), C::Texto("COD_CTA", &R::COD_CTA),
         C::Texto("DESC_COMPL", &R::DESC_COMPL)}};
    return l;
}

const LayoutRegistro<TRegistroM810>& LayoutM810() {
    using C = CamposEpc<TRegistroM810>;
    using R = TRegistroM810;
    static const LayoutRegistro<R> l{
        QStringLiteral("M810"),
        {C::Texto("NAT_REC", &R::NAT_REC), C::N("VL_REC", &R::VL_REC),
         C::Texto("COD_CTA", &R::COD_CTA), C::Texto("DESC_COMPL", &R::DESC_COMPL)}};
    return l;
}

}  // namespace

void TBloco_M::CriaRegistrosDoBloco() {
    m001_ = std::make_unique<TRegistroM001>();
    UsaAbertura(m001_.get());
}

template <class Lista>
auto& TBloco_M::Ultimo(Lista& lista, const char* filho, const char* pai) const {
    auto* r = lista.Ultimo();
    if (!r) {
        throw SemPai(filho, pai);
    }
    return *r;
}

TRegistroM105* TBloco_M::RegistroM105New() {
    return Ultimo(m001_->RegistroM100, "M105", "M100").RegistroM105.New();
}
TRegistroM110* TBloco_M::RegistroM110New() {
    return Ultimo(m001_->RegistroM100, "M110", "M100").RegistroM110.New();
}
TRegistroM115* TBloco_M::RegistroM115New() {
    auto& m100 = Ultimo(m001_->RegistroM100, "M115", "M110");
    return Ultimo(m100.RegistroM110, "M115", "M110").RegistroM115.New();
}
TRegistroM211* TBloco_M::RegistroM211New() {
    return &Ultimo(m001_->RegistroM200.RegistroM210, "M211", "M210").RegistroM211;
}
TRegistroM215* TBloco_M::RegistroM215New() {
    return Ultimo(m001_->RegistroM200.RegistroM210, "M215", "M210").RegistroM215.New();
}
TRegistroM220* TBloco_M::RegistroM220New() {
    return Ultimo(m001_->RegistroM200.RegistroM210, "M220", "M210").RegistroM220.New();
}
TRegistroM225* TBloco_M::RegistroM225New() {
    auto& m210 = Ultimo(m001_->RegistroM200.RegistroM210, "M225", "M220");
    return Ultimo(m210.RegistroM220, "M225", "M220").RegistroM225.New();
}
TRegistroM230* TBloco_M::RegistroM230New() {
    return Ultimo(m001_->RegistroM200.RegistroM210, "M230", "M210").RegistroM230.New();
}
TRegistroM410* TBloco_M::RegistroM410New() {
    return Ultimo(m001_->RegistroM400, "M410", "M400").RegistroM410.New();
}
TRegistroM505* TBloco_M::RegistroM505New() {
    return Ultimo(m001_->RegistroM500, "M505", "M500").RegistroM505.New();
}
TRegistroM510* TBloco_M::RegistroM510New() {
    return Ultimo(m001_->RegistroM500, "M510", "M500").RegistroM510.New();
}
TRegistroM515* TBloco_M::RegistroM515New() {
    auto& m500 = Ultimo(m001_->RegistroM500, "M515", "M510");
    return Ultimo(m500.RegistroM510, "M515", "M510").RegistroM515.New();
}
TRegistroM611* TBloco_M::RegistroM611New() {
    return &Ultimo(m001_->RegistroM600.RegistroM610, "M611", "M610").RegistroM611;
}
TRegistroM615* TBloco_M::RegistroM615New() {
    return Ultimo(m001_->RegistroM600.RegistroM610, "M615", "M610").RegistroM615.New();
}
TRegistroM620* TBloco_M::RegistroM620New() {
    return Ultimo(m001_->RegistroM600.RegistroM610, "M620", "M610").RegistroM620.New();
}
TRegistroM625* TBloco_M::RegistroM625New() {
    auto& m610 = Ultimo(m001_->RegistroM600.RegistroM610, "M625", "M620");
    return Ultimo(m610.RegistroM620, "M625", "M620").RegistroM625.New();
}
TRegistroM630* TBloco_M::RegistroM630New() {
    return Ultimo(m001_->RegistroM600.RegistroM610, "M630", "M610").RegistroM630.New();
}
TRegistroM810* TBloco_M::RegistroM810New() {
    return Ultimo(m001_->RegistroM800, "M810", "M800").RegistroM810.New();
}

TRegistroM400* TRegistroM001::LocalizaRegistroM400(TFxCstPis ACST_PIS, const QString& ACOD_CTA,
                                                   const QString& ADESC_COMPL) const {
    for (const auto& r : RegistroM400) {
        if (r->CST_PIS == ACST_PIS && r->COD_CTA == ACOD_CTA && r->DESC_COMPL == ADESC_COMPL) {
            return r.get();
        }
    }
    return nullptr;
}

TRegistroM800* TRegistroM001::LocalizaRegistroM800(TFxCstCofins ACST_COFINS,
                                                   const QString& ACOD_CTA,
                                                   const QString& ADESC_COMPL) const {
    for (const auto& r : RegistroM800) {
        if (r->CST_COFINS == ACST_COFINS && r->COD_CTA == ACOD_CTA &&
            r->DESC_COMPL == ADESC_COMPL) {
            return r.get();
        }
    }
    return nullptr;
}

void TBloco_M::WriteRegistros() {
    TRegistroM001& m001 = *m001_;
    const TBloco_0* b0 = Bloco_0();
    const bool cooperativa = b0 && b0->Registro0000().IND_NAT_PJ == indNatPJSocCooperativa;
    const bool ajustesDaBase = !b0 || b0->Registro0000().COD_VER >= vlVersao310;
    WriteApuracaoPis(m001, cooperativa, ajustesDaBase);
    // The payroll contribution only when there is a payroll.
    if (m001.RegistroM350.VL_TOT_FOL > Currency()) {
        Linha(MontaLinha(*this, LayoutM350(), m001.RegistroM350));
    }
    WriteReceitasPis(m001);
    WriteApuracaoCofins(m001, cooperativa, ajustesDaBase);
    WriteReceitasCofins(m001);
}

void TBloco_M::WriteApuracaoPis(TRegistroM001& m001, bool cooperativa, bool ajustesDaBase) {
    for (const auto& m100 : m001.RegistroM100) {
        Linha(MontaLinha(*this, LayoutM100(), *m100));
        for (const auto& x : m100->RegistroM105) {
            Linha(MontaLinha(*this, LayoutM105(), *x));
        }
        for (const auto& m110 : m100->RegistroM110) {
            Linha(MontaLinha(*this, LayoutM110(), *m110));
            for (const auto& x : m110->RegistroM115) {
                Linha(MontaLinha(*this, LayoutM115(), *x));
            }
        }
    }
    TRegistroM200& m200 = m001.RegistroM200;
    Linha(MontaLinha(*this, LayoutM200(), m200));
    for (const auto& x : m200.RegistroM205) {
        Linha(MontaLinha(*this, LayoutM205(), *x));
    }
    for (const auto& m210 : m200.RegistroM210) {
        Linha(MontaLinha(*this, LayoutM210(ajustesDaBase), *m210));
        if (cooperativa) {
            Linha(MontaLinha(*this, LayoutM211(), m210->RegistroM211));
        }
        for (const auto& x : m210->RegistroM215) {
            Linha(MontaLinha(*this, LayoutM215(), *x));
        }
        for (const auto& m220 : m210->RegistroM220) {
            Linha(MontaLinha(*this, LayoutM220(), *m220));
            for (const auto& x : m220->RegistroM225) {
                Linha(MontaLinha(*this, LayoutM225(), *x));
            }
        }
        for (const auto& x : m210->RegistroM230) {
            Linha(MontaLinha(*this, LayoutM230(), *x));
        }
    }
    for (const auto& x : m001.RegistroM300) {
        Linha(MontaLinha(*this, LayoutM300(), *x));
    }
}

void TBloco_M::WriteReceitasPis(TRegistroM001& m001) {
    for (const auto& m400 : m001.RegistroM400) {
        Linha(MontaLinha(*this, LayoutM400(), *m400));
        for (const auto& x : m400->RegistroM410) {
            Linha(MontaLinha(*this, LayoutM410(), *x));
        }
    }
}

TRegistroM410* TRegistroM400::LocalizaRegistroM410(const QString& ANAT_REC, const QString& ACOD_CTA,
                                                   const QString& ADESC_COMPL) const {
    for (const auto& r : RegistroM410) {
        if (r->NAT_REC == ANAT_REC && r->COD_CTA == ACOD_CTA && r->DESC_COMPL == ADESC_COMPL) {
            return r.get();
        }
    }
    return nullptr;
}

void TBloco_M::WriteApuracaoCofins(TRegistroM001& m001, bool cooperativa, bool ajustesDaBase) {
    for (const auto& m100 : m001.RegistroM500) {
        Linha(MontaLinha(*this, LayoutM500(), *m100));
        for (const auto& x : m100->RegistroM505) {
            Linha(MontaLinha(*this, LayoutM505(), *x));
        }
        for (const auto& m110 : m100->RegistroM510) {
            Linha(MontaLinha(*this, LayoutM510(), *m110));
            for (const auto& x : m110->RegistroM515) {
                Linha(MontaLinha(*this, LayoutM515(), *x));
            }
        }
    }
    TRegistroM600& m200 = m001.RegistroM600;
    Linha(MontaLinha(*this, LayoutM600(), m200));
    for (const auto& x : m200.RegistroM605) {
        Linha(MontaLinha(*this, LayoutM605(), *x));
    }
    for (const auto& m210 : m200.RegistroM610) {
        Linha(MontaLinha(*this, LayoutM610(ajustesDaBase), *m210));
        if (cooperativa) {
            Linha(MontaLinha(*this, LayoutM611(), m210->RegistroM611));
        }
        for (const auto& x : m210->RegistroM615) {
            Linha(MontaLinha(*this, LayoutM615(), *x));
        }
        for (const auto& m220 : m210->RegistroM620) {
            Linha(MontaLinha(*this, LayoutM620(), *m220));
            for (const auto& x : m220->RegistroM625) {
                Linha(MontaLinha(*this, LayoutM625(), *x));
            }
        }
        for (const auto& x : m210->RegistroM630) {
            Linha(MontaLinha(*this, LayoutM630(), *x));
        }
    }
    for (const auto& x : m001.RegistroM700) {
        Linha(MontaLinha(*this, LayoutM700(), *x));
    }
}

void TBloco_M::WriteReceitasCofins(TRegistroM001& m001) {
    for (const auto& m400 : m001.RegistroM800) {
        Linha(MontaLinha(*this, LayoutM800(), *m400));
        for (const auto& x : m400->RegistroM810) {
            Linha(MontaLinha(*this, LayoutM810(), *x));
        }
    }
}

TRegistroM810* TRegistroM800::LocalizaRegistroM810(const QString& ANAT_REC, const QString& ACOD_CTA,
                                                   const QString& ADESC_COMPL) const {
    for (const auto& r : RegistroM810) {
        if (r->NAT_REC == ANAT_REC && r->COD_CTA == ACOD_CTA && r->DESC_COMPL == ADESC_COMPL) {
            return r.get();
        }
    }
    return nullptr;
}

QList<QPair<QString, int>> TBloco_M::Contagens() const {
    static const char* const tipos[] = {
        "M100", "M105", "M110", "M115", "M200", "M205", "M210", "M211", "M215", "M220", "M225",
        "M230", "M300", "M350", "M400", "M410", "M500", "M505", "M510", "M515", "M600", "M605",
        "M610", "M611", "M615", "M620", "M625", "M630", "M700", "M800", "M810"};
    QList<QPair<QString, int>> c;
    for (const char* t : tipos) {
        c.append({QLatin1String(t), LinhasDoRegistro(QLatin1String(t))});
    }
    return c;
}

}  // namespace tools::sped::efdcontrib
