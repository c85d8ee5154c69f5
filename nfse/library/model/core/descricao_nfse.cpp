/*
 * Turns five NFS-e enumerations into Portuguese display texts. Each function passes the numeric
 * value of its argument and a constant table to TextoPorOrdem, which does the bounds check and the
 * UTF-8 decoding. The tables are matched by position only, so reordering or inserting an enum
 * member means changing the table in the same place.
 */
#include "nfse/library/model/core/conversao_nfse.h"

#include <array>

namespace nfse::library {

namespace {

// N comes from the table itself, so the bound follows when a text is added. A negative enum value
// becomes a huge std::size_t and therefore also ends in outro instead of indexing the array.
template <std::size_t N>
QString TextoPorOrdem(std::size_t ordinal, const std::array<const char*, N>& textos,
                      const char* outro = "") {
    return QString::fromUtf8(ordinal < N ? textos[ordinal] : outro);
}

}  // namespace

QString OptanteSNDescricao(TOptanteSN value) {
    // The array size is deduced from the initialisers; the value 2 gives "ME/EPP" and 3 would give
    // an empty text.
    static constexpr std::array textos = {"Não", "MEI", "ME/EPP"};
    return TextoPorOrdem(static_cast<std::size_t>(value), textos);
}

QString ambGerDescricao(TambGer value) {
    static constexpr std::array textos = {"Prefeitura", "Sistema Nacional"};
    return TextoPorOrdem(static_cast<std::size_t>(value), textos);
}

QString finNFSeDescricao(TfinNFSe value) {
    static constexpr std::array textos = {"Regular", "Crédito", "Débito"};
    return TextoPorOrdem(static_cast<std::size_t>(value), textos);
}

// In member order up to trPisCsllRetidoCofinsNaoRetido; trVazio has no text of its own.
QString tpRetPisCofinsDescricao(TtpRetPisCofins value) {
    static constexpr std::array textos = {"PIS/COFINS/CSLL Não Retidos",
                                          "PIS/COFINS Retidos",
                                          "PIS/COFINS Não Retidos",
                                          "PIS/COFINS/CSLL Retidos",
                                          "PIS/COFINS Retidos, CSLL Não Retido",
                                          "PIS Retido, COFINS/CSLL Não Retido",
                                          "COFINS Retido, PIS/CSLL Não Retido",
                                          "PIS Não Retido, COFINS/CSLL Retidos",
                                          "PIS/COFINS Não Retidos, CSLL Retido",
                                          "COFINS Não Retido, PIS/CSLL Retidos"};
    // The table fills ordinals 0 to 9, so trVazio, at ordinal 10, gets the "-".
    return TextoPorOrdem(static_cast<std::size_t>(value), textos, "-");
}

QString tpEventoDescricao(TtpEvento value) {
    static constexpr std::array textos = {
        "Cancelamento de NFS-e",
        "Cancelamento de NFS-e por Substituição",
        "Solicitação de Análise Fiscal para Cancelamento de NFS-e",
        "Cancelamento de NFS-e Deferido por Análise Fiscal",
        "Cancelamento de NFS-e Indeferido por Análise Fiscal",
        "Manifestação de NFS-e - Confirmação do Prestador",
        "Manifestação de NFS-e - Confirmação do Tomador",
        "Manifestação de NFS-e - Confirmação do Intermediário",
        "Confirmação Tácita",
        "Manifestação de NFS-e - Rejeição do Prestador",
        "Manifestação de NFS-e - Rejeição do Tomador",
        "Manifestação de NFS-e - Rejeição do Intermediário",
        "Anulação da Rejeição",
        "Cancelamento de NFS-e por Ofício",
        "Bloqueio de NFS-e por Ofício",
        "Desbloqueio de NFS-e por Ofício"};
    // Sixteen texts cover ordinals 0 to 15; teNenhum, at 16, falls to the default empty text.
    return TextoPorOrdem(static_cast<std::size_t>(value), textos);
}

}  // namespace nfse::library
