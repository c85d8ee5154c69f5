#pragma once

#include "tools/sped/txt/core/layout_registro.h"

// Field tables of the block 0 records that the EFD ICMS/IPI and the EFD Contribuições write
// alike, for any record type with these members; each file gives what differs.
namespace tools::sped::efd {

// 0100, the accountant: FONE and FAX with the sizes the file gives them, FAX empty when
// `faxNulo` and none is typed.
template <class R>
tools::sped::LayoutRegistro<R> LayoutContabilista(int tamanhoFone, int tamanhoFax, bool faxNulo) {
    using C = tools::sped::Campos<R>;
    return {QStringLiteral("0100"),
            {C::Texto("NOME", &R::NOME), C::Texto("CPF", &R::CPF), C::Texto("CRC", &R::CRC),
             C::Texto("CNPJ", &R::CNPJ), C::Texto("CEP", &R::CEP, 8), C::Texto("END", &R::ENDERECO),
             C::Texto("NUM", &R::NUM), C::Texto("COMPL", &R::COMPL), C::Texto("BAIRRO", &R::BAIRRO),
             C::Texto("FONE", &R::FONE, tamanhoFone), C::Texto("FAX", &R::FAX, tamanhoFax, faxNulo),
             C::Texto("EMAIL", &R::EMAIL), C::Inteiro("COD_MUN", &R::COD_MUN, 7)}};
}

// 0150, a participant: one abroad (country other than 1058) writes `municipioExterior` as
// COD_MUN.
template <class R>
tools::sped::LayoutRegistro<R> LayoutParticipante(const QString& municipioExterior) {
    using C = tools::sped::Campos<R>;
    return {
        QStringLiteral("0150"),
        {C::Texto("COD_PART", &R::COD_PART), C::Texto("NOME", &R::NOME),
         C::Texto("COD_PAIS", &R::COD_PAIS), C::Texto("CNPJ", &R::CNPJ), C::Texto("CPF", &R::CPF),
         C::Texto("IE", &R::IE),
         C::Livre("COD_MUN",
                  [municipioExterior](const tools::sped::TFxTXTClass& e, const R& r) {
                      if (r.COD_PAIS != QLatin1String("01058") &&
                          r.COD_PAIS != QLatin1String("1058")) {
                          return e.LFill(municipioExterior);
                      }
                      return e.LFill(r.COD_MUN, 7);
                  }),
         C::Texto("SUFRAMA", &R::SUFRAMA), C::Texto("END", &R::ENDERECO), C::Texto("NUM", &R::NUM),
         C::Texto("COMPL", &R::COMPL), C::Texto("BAIRRO", &R::BAIRRO)}};
}

// 0190, a unit of measure.
template <class R>
const tools::sped::LayoutRegistro<R>& LayoutUnidade() {
    using C = tools::sped::Campos<R>;
    static const tools::sped::LayoutRegistro<R> l{
        QStringLiteral("0190"), {C::Texto("UNID", &R::UNID), C::Texto("DESCR", &R::DESCR)}};
    return l;
}

// 0200, an item: TIPO_ITEM as the file codes it.
template <class R>
tools::sped::LayoutRegistro<R> LayoutItem(tools::sped::CampoSped<R> tipoItem) {
    using C = tools::sped::Campos<R>;
    return {
        QStringLiteral("0200"),
        {C::Texto("COD_ITEM", &R::COD_ITEM), C::Texto("DESCR_ITEM", &R::DESCR_ITEM),
         C::Texto("COD_BARRA", &R::COD_BARRA), C::Texto("COD_ANT_ITEM", &R::COD_ANT_ITEM),
         C::Texto("UNID_INV", &R::UNID_INV), std::move(tipoItem), C::Texto("COD_NCM", &R::COD_NCM),
         C::Texto("EX_IPI", &R::EX_IPI), C::Texto("COD_GEN", &R::COD_GEN),
         C::Texto("COD_LST", &R::COD_LST), C::Valor("ALIQ_ICMS", &R::ALIQ_ICMS, 0, 2)}};
}

// 0400, a nature of operation; 0450, a complementary information.
template <class R>
const tools::sped::LayoutRegistro<R>& LayoutNatureza() {
    using C = tools::sped::Campos<R>;
    static const tools::sped::LayoutRegistro<R> l{
        QStringLiteral("0400"),
        {C::Texto("COD_NAT", &R::COD_NAT), C::Texto("DESCR_NAT", &R::DESCR_NAT)}};
    return l;
}
template <class R>
const tools::sped::LayoutRegistro<R>& LayoutInformacao() {
    using C = tools::sped::Campos<R>;
    static const tools::sped::LayoutRegistro<R> l{
        QStringLiteral("0450"), {C::Texto("COD_INF", &R::COD_INF), C::Texto("TXT", &R::TXT)}};
    return l;
}

// 0600, a cost centre: DT_ALT by the file's date builder `C` (one builder per record type).
template <class C, class R>
const tools::sped::LayoutRegistro<R>& LayoutCentroCusto() {
    static const tools::sped::LayoutRegistro<R> l{
        QStringLiteral("0600"),
        {C::Data("DT_ALT", &R::DT_ALT), C::Texto("COD_CCUS", &R::COD_CCUS),
         C::Texto("CCUS", &R::CCUS)}};
    return l;
}

// 0205, an item's former code or description: DT_INI and the end date (`fim`) by the file's
// date builder `C`.
template <class C, class R, class A>
tools::sped::LayoutRegistro<R> LayoutAlteracaoItem(A fim) {
    return {QStringLiteral("0205"),
            {C::Texto("DESCR_ANT_ITEM", &R::DESCR_ANT_ITEM), C::Data("DT_INI", &R::DT_INI),
             C::Data("DT_FIM", fim), C::Texto("COD_ANT_ITEM", &R::COD_ANT_ITEM)}};
}

// 0206, the fuel code of an item.
template <class R>
const tools::sped::LayoutRegistro<R>& LayoutCombustivel() {
    static const tools::sped::LayoutRegistro<R> l{
        QStringLiteral("0206"), {tools::sped::Campos<R>::Texto("COD_COMB", &R::COD_COMB)}};
    return l;
}

}  // namespace tools::sped::efd
