/*
 * Supplies line layouts that several blocks share, differing only in the record code. Process
 * references come from one table built on first use and searched by code, while the PIS and COFINS
 * item layouts are assembled anew at each call. The code fields pass through the converters of
 * epc_conversoes, so an unknown situation code throws while the line is being made.
 */
#include "tools/sped/efdcontrib/core/campos_epc.h"

#include <vector>

namespace tools::sped::efdcontrib {

// Only the listed codes are accepted, so a new process record type must be added to the array or
// this throws. The reference returned points into a static table and stays valid for callers to
// keep.
const tools::sped::LayoutRegistro<TRegistroProcesso>& LayoutProcesso(const char* codigo) {
    using C = CamposEpc<TRegistroProcesso>;
    static const std::vector<tools::sped::LayoutRegistro<TRegistroProcesso>> tabelas = [] {
        std::vector<tools::sped::LayoutRegistro<TRegistroProcesso>> v;
        for (const char* c : {"A111", "C111", "C188", "C198", "C489", "C499", "C509", "C609",
                              "C890", "D111", "D209", "D309", "D359", "D509", "D609", "F111",
                              "F129", "F139", "F211", "F509", "F519", "F569", "1809"}) {
            v.push_back(
                {QLatin1String(c),
                 {C::Texto("NUM_PROC", &TRegistroProcesso::NUM_PROC),
                  C::Codigo("IND_PROC", &TRegistroProcesso::IND_PROC, &OrigemProcessoParaTexto)}});
        }
        return v;
    }();
    for (const auto& l : tabelas) {
        if (l.codigo == QLatin1String(codigo)) {
            return l;
        }
    }
    throw EFxSPEDPisCofinsException(
        QStringLiteral("Registro de processo desconhecido: %1").arg(QLatin1String(codigo)));
}

// Returns by value and accepts any code without checking it. The rate has four decimals where the
// amounts have two, and NAT_BC_CRED is empty for bccVazio.
tools::sped::LayoutRegistro<TRegistroPisConta> LayoutPisConta(const char* codigo) {
    using C = CamposEpc<TRegistroPisConta>;
    using R = TRegistroPisConta;
    return {QLatin1String(codigo),
            {C::Codigo("CST_PIS", &R::CST_PIS, &CstPisParaTexto), C::N("VL_ITEM", &R::VL_ITEM),
             C::Codigo("NAT_BC_CRED", &R::NAT_BC_CRED, &NatBcCredParaTexto),
             C::N("VL_BC_PIS", &R::VL_BC_PIS), C::F("ALIQ_PIS", &R::ALIQ_PIS, 4),
             C::N("VL_PIS", &R::VL_PIS), C::Texto("COD_CTA", &R::COD_CTA)}};
}

// Mirrors the field order of LayoutPisConta with the COFINS members, so a change to the shape of
// one line usually concerns the other.
tools::sped::LayoutRegistro<TRegistroCofinsConta> LayoutCofinsConta(const char* codigo) {
    using C = CamposEpc<TRegistroCofinsConta>;
    using R = TRegistroCofinsConta;
    return {
        QLatin1String(codigo),
        {C::Codigo("CST_COFINS", &R::CST_COFINS, &CstCofinsParaTexto), C::N("VL_ITEM", &R::VL_ITEM),
         C::Codigo("NAT_BC_CRED", &R::NAT_BC_CRED, &NatBcCredParaTexto),
         C::N("VL_BC_COFINS", &R::VL_BC_COFINS), C::F("ALIQ_COFINS", &R::ALIQ_COFINS, 4),
         C::N("VL_COFINS", &R::VL_COFINS), C::Texto("COD_CTA", &R::COD_CTA)}};
}

}  // namespace tools::sped::efdcontrib
