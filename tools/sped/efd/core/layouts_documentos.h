#pragma once

#include <vector>

#include "tools/sped/efd/core/efd_tipos.h"
#include "tools/sped/txt/core/layout_registro.h"

// Field tables that the records of several fiscal documents share (blocks C and D), for any
// record type with these members.
namespace tools::sped::efd {

// A void, denied or voided-number document writes its values empty when zero.
inline bool DocumentoSemValor(TFxCodSit sit) {
    return sit == sdCancelado || sit == sdCanceladoExtemp || sit == sdDoctoDenegado ||
           sit == sdDoctoNumInutilizada;
}

// COD_OBS, TXT_COMPL: the observation of a document (C195, C595, C855, C895, D195, D735).
template <class R>
tools::sped::LayoutRegistro<R> LayoutObservacao(const char* codigo) {
    using C = tools::sped::Campos<R>;
    return {QString::fromLatin1(codigo),
            {C::Texto("COD_OBS", &R::COD_OBS), C::Texto("TXT_COMPL", &R::TXT_COMPL)}};
}

// COD_AJ, DESCR_COMPL_AJ, COD_ITEM, VL_BC_ICMS, ALIQ_ICMS (Size 6), VL_ICMS, VL_OUTROS: the
// adjustment that comes from an observation (C197, C597, C857, C897, D197, D737).
template <class R>
tools::sped::LayoutRegistro<R> LayoutAjusteDocumento(const char* codigo) {
    using C = tools::sped::Campos<R>;
    return {QString::fromLatin1(codigo),
            {C::Texto("COD_AJ", &R::COD_AJ), C::Texto("DESCR_COMPL_AJ", &R::DESCR_COMPL_AJ),
             C::Texto("COD_ITEM", &R::COD_ITEM), C::Numero("VL_BC_ICMS", &R::VL_BC_ICMS),
             C::NumeroLargura("ALIQ_ICMS", &R::ALIQ_ICMS, 6), C::Numero("VL_ICMS", &R::VL_ICMS),
             C::Numero("VL_OUTROS", &R::VL_OUTROS)}};
}

// Appends `mais` to a record's field table.
template <class R>
void AcrescentaCampos(std::vector<tools::sped::CampoSped<R>>& campos,
                      const std::vector<tools::sped::CampoSped<R>>& mais) {
    campos.insert(campos.end(), mais.begin(), mais.end());
}

// DT_DOC to COD_INF of a utility bill (C500) and of the energy sold to others (1500): its
// dates and values.
template <class R>
std::vector<tools::sped::CampoSped<R>> ColunasValoresConta() {
    using C = tools::sped::Campos<R>;
    return {C::Data("DT_DOC", &R::DT_DOC),
            C::Data("DT_E_S", &R::DT_E_S),
            C::Numero("VL_DOC", &R::VL_DOC),
            C::Numero("VL_DESC", &R::VL_DESC),
            C::Numero("VL_FORN", &R::VL_FORN),
            C::Numero("VL_SERV_NT", &R::VL_SERV_NT),
            C::Numero("VL_TERC", &R::VL_TERC),
            C::Numero("VL_DA", &R::VL_DA),
            C::Numero("VL_BC_ICMS", &R::VL_BC_ICMS),
            C::Numero("VL_ICMS", &R::VL_ICMS),
            C::Numero("VL_BC_ICMS_ST", &R::VL_BC_ICMS_ST),
            C::Numero("VL_ICMS_ST", &R::VL_ICMS_ST),
            C::Texto("COD_INF", &R::COD_INF)};
}

// The item of an energy or gas bill (C510) and of the energy sold to others (1510): NUM_ITEM
// and COD_CLASS with the sizes each record gives them (0: as typed).
template <class R>
tools::sped::LayoutRegistro<R> LayoutItemConta(const char* codigo, int tamanhoItem,
                                               int tamanhoClasse) {
    using C = tools::sped::Campos<R>;
    return {QString::fromLatin1(codigo),
            {C::Texto("NUM_ITEM", &R::NUM_ITEM, tamanhoItem),
             C::Texto("COD_ITEM", &R::COD_ITEM),
             C::Texto("COD_CLASS", &R::COD_CLASS, tamanhoClasse),
             C::Decimais("QTD", &R::QTD, 3),
             C::Texto("UNID", &R::UNID),
             C::Numero("VL_ITEM", &R::VL_ITEM),
             C::Numero("VL_DESC", &R::VL_DESC),
             C::Texto("CST_ICMS", &R::CST_ICMS, 3),
             C::Texto("CFOP", &R::CFOP, 4),
             C::Numero("VL_BC_ICMS", &R::VL_BC_ICMS),
             C::Numero("ALIQ_ICMS", &R::ALIQ_ICMS),
             C::Numero("VL_ICMS", &R::VL_ICMS),
             C::Numero("VL_BC_ICMS_ST", &R::VL_BC_ICMS_ST),
             C::Numero("ALIQ_ST", &R::ALIQ_ST),
             C::Numero("VL_ICMS_ST", &R::VL_ICMS_ST),
             C::Inteiro("IND_REC", &R::IND_REC),
             C::Texto("COD_PART", &R::COD_PART),
             C::Numero("VL_PIS", &R::VL_PIS),
             C::Numero("VL_COFINS", &R::VL_COFINS),
             C::Texto("COD_CTA", &R::COD_CTA)}};
}

}  // namespace tools::sped::efd
