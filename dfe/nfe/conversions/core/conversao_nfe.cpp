/*
 * Turns enumeration values into XML codes and back, with two pairs of template helpers that hold
 * the logic. Two macros expand the header's lists a second time, now into constant arrays, and
 * wrap the helpers in the functions the header declares. Lookup functions compare stored values,
 * so their enumerations may be ordered differently from the list; table functions use the array
 * index as the ordinal, so there both orders must agree. TindBemMovelUsado is written out by hand
 * because its reader accepts one extra text.
 */
#include "dfe/nfe/conversions/core/conversao_nfe.h"

#include <array>

#include "dfe/base/core/dfe_exception.h"

namespace dfe::nfe {

namespace {

// The code comes first here while the lists give the member first; NFE_PAR swaps the two.
template <typename E>
struct Par {
    const char* codigo;
    E valor;
};

// Value to code: the last pair holding the value wins; empty when none does.
template <typename E, std::size_t N>
QString CodigoDaLista(E valor, const std::array<Par<E>, N>& lista) {
    // Stays empty for a value outside the list, such as an unlisted byte cast to the enumeration.
    const char* codigo = "";
    // There is no early exit, because a value listed twice must take its later code:
    // crtRegimeNormal first picks up the empty code, then "3" overwrites it.
    for (const auto& par : lista) {
        if (par.valor == valor)
            codigo = par.codigo;
    }
    return QString::fromUtf8(codigo);
}

// Code to value: the first code equal to the text ignoring case (same length, no trimming);
// otherwise the first pair's value with ok false.
template <typename E, std::size_t N>
E ValorDaLista(bool& ok, const QString& s, const std::array<Par<E>, N>& lista) {
    ok = false;
    for (const auto& par : lista) {
        const QString codigo = QString::fromUtf8(par.codigo);
        // An empty or null text has size 0, so it matches a list's empty code with ok true. In
        // TECFModRef "2b" gives ECFModRef2B, while "2B " has size 3 and fails.
        if (codigo.size() == s.size() && codigo.compare(s, Qt::CaseInsensitive) == 0) {
            ok = true;
            return par.valor;
        }
    }
    // The fallback is an ordinary member, so ok is what tells it from a match: "7" read as TCRT
    // gives crtRegimeNormal with ok false.
    return lista.front().valor;
}

// The bound matters because a one-byte enumeration can hold up to 255 and the longest table has
// nine codes; a value beyond the table gives a null text instead of a read past the array.
template <std::size_t N>
QString CodigoDaTabela(std::size_t ordinal, const std::array<const char*, N>& tabela) {
    return ordinal < N ? QString::fromUtf8(tabela[ordinal]) : QString();
}

// The matching index is cast straight to the enumeration: in TcAtivSN "90" sits at index 5, which
// is caOperacoesNaoTributaveis. Case and leading zeros count, so "1" does not match "01".
template <typename E, std::size_t N>
E ValorDaTabela(const QString& s, const std::array<const char*, N>& tabela, const char* tipo) {
    for (std::size_t i = 0; i < N; ++i) {
        if (s == QString::fromUtf8(tabela[i]))
            return static_cast<E>(i);
    }
    // Both arguments go into one arg call, which substitutes in a single pass, so a rejected text
    // that itself contains "%1" appears unchanged in the message.
    throw EFxException(
        QStringLiteral("Valor string inválido para %1: %2").arg(QString::fromLatin1(tipo), s));
}

// Needs an alias E in scope where it expands. The trailing comma separates the elements and is
// allowed after the last one.
#define NFE_PAR(m, codigo) Par<E>{codigo, E::m},
#define NFE_CODIGO(m, codigo) codigo,

}  // namespace

// The lambda exists to give NFE_PAR its alias E, and it runs once to fill the array, whose length
// is deduced from the list. Use it inside dfe::nfe, so the functions match their declarations.
#define NFE_DEFINE_LOOKUP(Type, ToStr, StrTo)        \
    namespace {                                      \
    const auto kLista_##Type = [] {                  \
        using E = Type;                              \
        return std::array{NFE_LIST_##Type(NFE_PAR)}; \
    }();                                             \
    }                                                \
    QString ToStr(Type value) {                      \
        return CodigoDaLista(value, kLista_##Type);  \
    }                                                \
    Type StrTo(bool& ok, const QString& s) {         \
        return ValorDaLista(ok, s, kLista_##Type);   \
    }

// Suits an enumeration generated from the same list, with no gaps in its ordinals. #Type puts the
// type's name into the exception text.
#define NFE_DEFINE_TABLE(Type, ToStr, StrTo)                                    \
    namespace {                                                                 \
    const std::array kTabela_##Type = {NFE_LIST_##Type(NFE_CODIGO)};            \
    }                                                                           \
    QString ToStr(Type value) {                                                 \
        return CodigoDaTabela(static_cast<std::size_t>(value), kTabela_##Type); \
    }                                                                           \
    Type StrTo(const QString& s) {                                              \
        return ValorDaTabela<Type>(s, kTabela_##Type, #Type);                   \
    }

// Types with a hand-written enumeration belong in this group, since searching by value copes with
// a repeated member, a different order or the ordinal 255.
NFE_DEFINE_LOOKUP(TDestinoOperacao, DestinoOperacaoToStr, StrToDestinoOperacao)
NFE_DEFINE_LOOKUP(TConsumidorFinal, ConsumidorFinalToStr, StrToConsumidorFinal)
NFE_DEFINE_LOOKUP(TPresencaComprador, PresencaCompradorToStr, StrToPresencaComprador)
NFE_DEFINE_LOOKUP(TindIntermed, indIntermedToStr, StrToindIntermed)
NFE_DEFINE_LOOKUP(TFinalidadeNFe, FinalidadeNFeToStr, StrToFinalidadeNFe)
NFE_DEFINE_LOOKUP(TECFModRef, ECFModRefToStr, StrToECFModRef)
NFE_DEFINE_LOOKUP(TCRT, CRTToStr, StrToCRT)
NFE_DEFINE_LOOKUP(TIndEscala, IndEscalaToStr, StrToIndEscala)
NFE_DEFINE_LOOKUP(TIndicadorTotal, IndicadorTotalToStr, StrToIndicadorTotal)
NFE_DEFINE_LOOKUP(TTipoViaTransp, TipoViaTranspToStr, StrToTipoViaTransp)
NFE_DEFINE_LOOKUP(TTipoIntermedio, TipoIntermedioToStr, StrToTipoIntermedio)
NFE_DEFINE_LOOKUP(TTipoOperacao, TipoOperacaoToStr, StrToTipoOperacao)
NFE_DEFINE_LOOKUP(TCondicaoVeiculo, CondicaoVeiculoToStr, StrToCondicaoVeiculo)
NFE_DEFINE_LOOKUP(TTipoArma, TipoArmaToStr, StrToTipoArma)
NFE_DEFINE_LOOKUP(TindImport, indImportToStr, StrToindImport)
NFE_DEFINE_LOOKUP(TDeterminacaoBaseIcms, DeterminacaoBaseIcmsToStr, StrToDeterminacaoBaseIcms)
NFE_DEFINE_LOOKUP(TDeterminacaoBaseIcmsST, DeterminacaoBaseIcmsSTToStr, StrToDeterminacaoBaseIcmsST)
NFE_DEFINE_LOOKUP(TMotivoDesoneracaoICMS, MotivoDesoneracaoICMSToStr, StrToMotivoDesoneracaoICMS)
NFE_DEFINE_LOOKUP(TmotRedAdRem, motRedAdRemToStr, StrTomotRedAdRem)
NFE_DEFINE_LOOKUP(TCstIpi, CstIpiToStr, StrToCstIpi)
NFE_DEFINE_LOOKUP(TIndSomaPISST, IndSomaPISSTToStr, StrToIndSomaPISST)
NFE_DEFINE_LOOKUP(TIndSomaCOFINSST, IndSomaCOFINSSTToStr, StrToIndSomaCOFINSST)
NFE_DEFINE_LOOKUP(TISSQNcSitTrib, ISSQNcSitTribToStr, StrToISSQNcSitTrib)
NFE_DEFINE_LOOKUP(TindISS, indISSToStr, StrToindISS)
NFE_DEFINE_LOOKUP(TModalidadeFrete, ModalidadeFreteToStr, StrToModalidadeFrete)
NFE_DEFINE_LOOKUP(TTipoPagamento, TipoPagamentoToStr, StrToTipoPagamento)
NFE_DEFINE_LOOKUP(TBandeiraCartao, BandeiraCartaoToStr, StrToBandeiraCartao)
NFE_DEFINE_LOOKUP(TIndicadorProcesso, IndicadorProcessoToStr, StrToIndicadorProcesso)
NFE_DEFINE_LOOKUP(TtpAto, tpAtoToStr, StrTotpAto)
NFE_DEFINE_LOOKUP(TTipoAutor, TipoAutorToStr, StrToTipoAutor)
NFE_DEFINE_LOOKUP(TAutorizacao, AutorizacaoToStr, StrToAutorizacao)
NFE_DEFINE_LOOKUP(TtpMotivo, tpMotivoToStr, StrTotpMotivo)
NFE_DEFINE_LOOKUP(TIndOperacao, IndOperacaoToStr, StrToIndOperacao)

NFE_DEFINE_TABLE(TIndicadorPagamento, IndicadorPagamentoToStr, StrToIndicadorPagamento)
NFE_DEFINE_TABLE(TtpGuia, tpGuiaToStr, StrTotpGuia)
NFE_DEFINE_TABLE(TcAtivSN, cAtivSNToStr, StrTocAtivSN)
NFE_DEFINE_TABLE(TcIndOpCN, cIndOpCNToStr, StrTocIndOpCN)
NFE_DEFINE_TABLE(TtpIdentProd, tpIdentProdToStr, StrTotpIdentProd)

namespace {
const std::array kTabela_TindBemMovelUsado = {NFE_LIST_TindBemMovelUsado(NFE_CODIGO)};
}
QString indBemMovelUsadoToStr(TindBemMovelUsado value) {
    return CodigoDaTabela(static_cast<std::size_t>(value), kTabela_TindBemMovelUsado);
}
// The test for "0" must come before the table search, which has no such code and would raise. An
// empty text needs no special case: it is the table's entry 0.
TindBemMovelUsado StrToindBemMovelUsado(const QString& s) {
    // Documents that wrote the not-informed value as "0" read back as not informed.
    if (s == QLatin1String("0"))
        return TindBemMovelUsado::ibmuNenhum;
    return ValorDaTabela<TindBemMovelUsado>(s, kTabela_TindBemMovelUsado, "TindBemMovelUsado");
}

}  // namespace dfe::nfe
