#pragma once

#include "tools/sped/txt/core/layout_registro.h"

// Field tables that the assessment records of several blocks share (block E and the other
// assessments of block 1), for any record type with these members.
namespace tools::sped::efd {

// COD_AJ_APUR, DESCR_COMPL_AJ, VL_AJ_APUR (E111, E220, E311, 1921).
template <class R>
tools::sped::LayoutRegistro<R> LayoutAjusteApuracao(const char* codigo) {
    using C = tools::sped::Campos<R>;
    return {
        QString::fromLatin1(codigo),
        {C::Texto("COD_AJ_APUR", &R::COD_AJ_APUR), C::Texto("DESCR_COMPL_AJ", &R::DESCR_COMPL_AJ),
         C::Numero("VL_AJ_APUR", &R::VL_AJ_APUR)}};
}

// COD_INF_ADIC, VL_INF_ADIC, DESCR_COMPL_AJ (E115, 1925).
template <class R>
tools::sped::LayoutRegistro<R> LayoutInformacaoAdicional(const char* codigo) {
    using C = tools::sped::Campos<R>;
    return {QString::fromLatin1(codigo),
            {C::Texto("COD_INF_ADIC", &R::COD_INF_ADIC), C::Numero("VL_INF_ADIC", &R::VL_INF_ADIC),
             C::Texto("DESCR_COMPL_AJ", &R::DESCR_COMPL_AJ)}};
}

}  // namespace tools::sped::efd
