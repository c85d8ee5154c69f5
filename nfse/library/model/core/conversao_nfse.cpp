/*
 * Converts the NFS-e enumerations to their code strings and back, and counts their members, from
 * code lists expanded by macros. Lookup types pair each code with its value in a TabelaLookup,
 * leave the search to the dfe functions and report through ok. Exact types index an array of codes
 * by ordinal and throw on unknown text. Conversions that need one direction or some cleanup of the
 * input are written by hand after the macro that defines their table.
 */
#include "nfse/library/model/core/conversao_nfse.h"

#include <QStringList>
#include <QVariantList>
#include <array>

#include "dfe/base/core/dfe_exception.h"
#include "dfe/codes/core/conversao.h"
#include "platform/fxutil/texto.h"

namespace nfse::library {

namespace {

// The two parallel tables that the core's generic lookups visit, built once from a list.
struct TabelaLookup {
    // Position links the two lists: the code at index i belongs to the value at index i, so both
    // must grow together.
    QStringList textos;
    QVariantList valores;
};

template <typename E>
struct Par {
    const char* codigo;
    E valor;
};

template <typename E, std::size_t N>
TabelaLookup MontarLookup(const std::array<Par<E>, N>& pares) {
    TabelaLookup t;
    for (const auto& par : pares) {
        t.textos << QString::fromUtf8(par.codigo);
        // Stored as int because CodigoLookup searches with an int QVariant and ValorLookup casts
        // an int back to the enumeration; the three casts have to stay in step.
        t.valores << QVariant(static_cast<int>(par.valor));
    }
    return t;
}

template <typename E>
QString CodigoLookup(E valor, const TabelaLookup& t) {
    return dfe::EnumeradoToStr(QVariant(static_cast<int>(valor)), t.textos, t.valores).toString();
}

// ok is passed on to StrToEnumerado, so the caller must test it before using the returned member.
template <typename E>
E ValorLookup(bool& ok, const QString& s, const TabelaLookup& t) {
    return static_cast<E>(dfe::StrToEnumerado(ok, s, t.textos, t.valores).toInt());
}

// The array index is the ordinal of the enumerator. An ordinal past the end gives an empty string,
// and so does a negative one, which has become a huge std::size_t by then.
template <std::size_t N>
QString CodigoExato(std::size_t ordinal, const std::array<const char*, N>& tabela) {
    return ordinal < N ? QString::fromUtf8(tabela[ordinal]) : QString();
}

// Marked noreturn so that ValorExato can end with this call and no return value.
[[noreturn]] void Invalido(const char* mensagem, const QString& s) {
    throw dfe::EFxException(QString::fromUtf8(mensagem) + s);
}

// Compares whole strings, case and blanks included, and casts the matching index to the
// enumeration. This holds while the enumerators run from 0 without gaps in the order of their code
// list; a gap would give the wrong member with no error. With duplicate codes the first one wins.
template <typename E, std::size_t N>
E ValorExato(const QString& s, const std::array<const char*, N>& tabela, const char* mensagem) {
    for (std::size_t i = 0; i < N; ++i) {
        if (s == QString::fromUtf8(tabela[i]))
            return static_cast<E>(i);
    }
    Invalido(mensagem, s);
}

// Each turns one entry of an NFSE_LIST_ macro into an initializer with its trailing comma.
// NFSE_PAR needs an alias E for the enumeration where it is expanded; NFSE_CODIGO drops the member
// and leaves position as the link.
#define NFSE_PAR(m, codigo) Par<E>{codigo, E::m},
#define NFSE_CODIGO(m, codigo) codigo,

}  // namespace

// Defines the table accessor and the MemberCount of one enumeration. The function-local static
// builds the table on the first call, once even with several threads. The unnamed namespace keeps
// the accessor local, while MemberCount stays outside it so that other sources can link to it.
#define NFSE_DEFINE_TABELA_LOOKUP(Type)                                  \
    namespace {                                                          \
    const TabelaLookup& Tabela_##Type() {                                \
        static const TabelaLookup t = [] {                               \
            using E = Type;                                              \
            return MontarLookup(std::array{NFSE_LIST_##Type(NFSE_PAR)}); \
        }();                                                             \
        return t;                                                        \
    }                                                                    \
    }                                                                    \
    template <>                                                          \
    int MemberCount<Type>() {                                            \
        return static_cast<int>(Tabela_##Type().textos.size());          \
    }

// Adds both converters, for types whose text needs no cleanup; the others use the table macro
// alone.
#define NFSE_DEFINE_LOOKUP(Type, ToStr, StrTo)            \
    NFSE_DEFINE_TABELA_LOOKUP(Type)                       \
    QString ToStr(Type value) {                           \
        return CodigoLookup(value, Tabela_##Type());      \
    }                                                     \
    Type StrTo(bool& ok, const QString& s) {              \
        return ValorLookup<Type>(ok, s, Tabela_##Type()); \
    }

#define NFSE_DEFINE_TABELA_EXATA(Type)                                 \
    namespace {                                                        \
    const std::array kTabela_##Type = {NFSE_LIST_##Type(NFSE_CODIGO)}; \
    }                                                                  \
    template <>                                                        \
    int MemberCount<Type>() {                                          \
        return static_cast<int>(kTabela_##Type.size());                \
    }

// StrTo has no ok parameter here: unknown text throws EFxException with Mensagem followed by that
// text.
#define NFSE_DEFINE_EXACT_MSG(Type, ToStr, StrTo, Mensagem)                  \
    NFSE_DEFINE_TABELA_EXATA(Type)                                           \
    QString ToStr(Type value) {                                              \
        return CodigoExato(static_cast<std::size_t>(value), kTabela_##Type); \
    }                                                                        \
    Type StrTo(const QString& s) {                                           \
        return ValorExato<Type>(s, kTabela_##Type, Mensagem);                \
    }
// #Type puts the enumeration's name in the message: an unknown X given to StrTofinNFSe throws
// "Valor string inválido para TfinNFSe: X".
#define NFSE_DEFINE_EXACT(Type, ToStr, StrTo) \
    NFSE_DEFINE_EXACT_MSG(Type, ToStr, StrTo, "Valor string inválido para " #Type ": ")

NFSE_DEFINE_LOOKUP(TStatusNFSe, StatusNFSeToStr, StrToStatusNFSe)
NFSE_DEFINE_LOOKUP(TTipoEmissao, TipoEmissaoToStr, StrToTipoEmissao)
NFSE_DEFINE_LOOKUP(TEmpreitadaGlobal, EmpreitadaGlobalToStr, StrToEmpreitadaGlobal)
NFSE_DEFINE_LOOKUP(TVersaoNFSe, VersaoNFSeToStr, StrToVersaoNFSe)
NFSE_DEFINE_LOOKUP(TnfseFrete, FreteToStr, StrToFrete)
NFSE_DEFINE_LOOKUP(TnfseCanhoto, CanhotoToStr, StrToCanhoto)
NFSE_DEFINE_LOOKUP(TRegRec, RegRecToStr, StrToRegRec)
NFSE_DEFINE_LOOKUP(TFrmRec, FrmRecToStr, StrToFrmRec)
NFSE_DEFINE_LOOKUP(TOperacao, OperacaoToStr, StrToOperacao)
NFSE_DEFINE_LOOKUP(TUnidade, UnidadeToStr, StrToUnidade)
NFSE_DEFINE_LOOKUP(TtpConsulta, tpConsultaToStr, StrTotpConsulta)
NFSE_DEFINE_LOOKUP(TTipoLancamento, TipoLancamentoToStr, StrToTipoLancamento)
NFSE_DEFINE_LOOKUP(TtpEmit, tpEmitToStr, StrTotpEmit)
NFSE_DEFINE_LOOKUP(TOptanteSN, OptanteSNToStr, StrToOptanteSN)
NFSE_DEFINE_LOOKUP(TRegimeApuracaoSN, RegimeApuracaoSNToStr, StrToRegimeApuracaoSN)
NFSE_DEFINE_LOOKUP(TcMotivo, cMotivoToStr, StrTocMotivo)
NFSE_DEFINE_LOOKUP(TmdPrestacao, mdPrestacaoToStr, StrTomdPrestacao)
NFSE_DEFINE_LOOKUP(TvincPrest, vincPrestToStr, StrTovincPrest)
NFSE_DEFINE_LOOKUP(TmecAFComexP, mecAFComexPToStr, StrTomecAFComexP)
NFSE_DEFINE_LOOKUP(TmecAFComexT, mecAFComexTToStr, StrTomecAFComexT)
NFSE_DEFINE_LOOKUP(TMovTempBens, MovTempBensToStr, StrToMovTempBens)
NFSE_DEFINE_LOOKUP(Tcateg, categToStr, StrTocateg)
NFSE_DEFINE_LOOKUP(Tobjeto, objetoToStr, StrToobjeto)
NFSE_DEFINE_LOOKUP(TcategVeic, categVeicToStr, StrTocategVeic)
NFSE_DEFINE_LOOKUP(Trodagem, rodagemToStr, StrTorodagem)
NFSE_DEFINE_LOOKUP(TtribISSQN, tribISSQNToStr, StrTotribISSQN)
NFSE_DEFINE_LOOKUP(TtpImunidade, tpImunidadeToStr, StrTotpImunidade)
NFSE_DEFINE_LOOKUP(TtpRetISSQN, tpRetISSQNToStr, StrTotpRetISSQN)
NFSE_DEFINE_LOOKUP(TtpBM, tpBMToStr, StrTotpBM)
NFSE_DEFINE_LOOKUP(TtpSusp, tpSuspToStr, StrTotpSusp)
NFSE_DEFINE_LOOKUP(TCST, CSTToStr, StrToCST)
NFSE_DEFINE_LOOKUP(TCSTPis, CSTPisToStr, StrToCSTPis)
NFSE_DEFINE_LOOKUP(TtpRetPisCofins, tpRetPisCofinsToStr, StrTotpRetPisCofins)
NFSE_DEFINE_LOOKUP(TindTotTrib, indTotTribToStr, StrToindTotTrib)
NFSE_DEFINE_LOOKUP(TambGer, ambGerToStr, StrToambGer)
NFSE_DEFINE_LOOKUP(TtpEmis, tpEmisToStr, StrTotpEmis)
NFSE_DEFINE_LOOKUP(TprocEmi, procEmiToStr, StrToprocEmi)
NFSE_DEFINE_LOOKUP(TNaoNIF, NaoNIFToStr, StrToNaoNIF)
NFSE_DEFINE_LOOKUP(TLocalPrestacao, LocalPrestacaoToStr, StrToLocalPrestacao)

NFSE_DEFINE_TABELA_LOOKUP(TParamMunic)
QString ParamMunicToStr(TParamMunic value) {
    return CodigoLookup(value, Tabela_TParamMunic());
}

NFSE_DEFINE_TABELA_LOOKUP(TVersaoNTPadraoNacional)
TVersaoNTPadraoNacional StrToVersaoNTPadraoNacional(bool& ok, const QString& s) {
    // Trims first, so blanks around the version do not matter, unlike in the readers made by
    // NFSE_DEFINE_LOOKUP, which pass the text as it comes.
    return ValorLookup<TVersaoNTPadraoNacional>(ok, s.trimmed(), Tabela_TVersaoNTPadraoNacional());
}
NFSE_DEFINE_TABELA_LOOKUP(TtpPeriodo)
TtpPeriodo StrTotpPeriodo(bool& ok, const QString& s) {
    return ValorLookup<TtpPeriodo>(ok, s, Tabela_TtpPeriodo());
}
NFSE_DEFINE_TABELA_LOOKUP(TtpRetorno)
TtpRetorno StrTotpRetorno(bool& ok, const QString& s) {
    return ValorLookup<TtpRetorno>(ok, s, Tabela_TtpRetorno());
}

// teNenhum is a member without a code: it is counted but never paired.
namespace {
const TabelaLookup& Tabela_TtpEvento() {
    static const TabelaLookup t = [] {
        using E = TtpEvento;
        return MontarLookup(std::array{NFSE_LIST_TtpEvento(NFSE_PAR)});
    }();
    return t;
}
}  // namespace
template <>
int MemberCount<TtpEvento>() {
    // The table is one entry short of the enumeration, so its size cannot serve as the count. The
    // sum relies on teNenhum being the last enumerator and on ordinals that start at 0 without
    // gaps.
    return static_cast<int>(TtpEvento::teNenhum) + 1;
}
QString tpEventoToStr(TtpEvento value) {
    return CodigoLookup(value, Tabela_TtpEvento());
}
TtpEvento StrTotpEvento(bool& ok, const QString& s) {
    // Keeps the digits and puts the e in front, so 101101 and e101101 both search for e101101.
    // Text without digits searches for a bare e.
    const QString codigo = QStringLiteral("e") + platform::fxutil::SomenteNumeros(s);
    return ValorLookup<TtpEvento>(ok, codigo, Tabela_TtpEvento());
}

NFSE_DEFINE_EXACT(TnfseNaturezaOperacao, NaturezaOperacaoToStr, StrToNaturezaOperacao)
NFSE_DEFINE_EXACT(TcMotivoEmisTI, cMotivoEmisTIToStr, StrTocMotivoEmisTI)
NFSE_DEFINE_EXACT(TIdLocalIncidencia, IdLocalIncidenciaToStr, StrToIdLocalIncidencia)
NFSE_DEFINE_EXACT(TfinNFSe, finNFSeToStr, StrTofinNFSe)
NFSE_DEFINE_EXACT(TindDest, indDestToStr, StrToindDest)
NFSE_DEFINE_EXACT(TtipoChaveDFe, tipoChaveDFeToStr, StrTotipoChaveDFe)
NFSE_DEFINE_EXACT(TtpReeRepRes, tpReeRepResToStr, StrTotpReeRepRes)
NFSE_DEFINE_EXACT_MSG(TtpAjusteBCLocImoveis, tpAjusteBCLocImoveisToStr, StrTotpAjusteBCLocImoveis,
                      "Valor string invalido para TtpAjusteBCLocImoveis: ")
NFSE_DEFINE_EXACT_MSG(TtpAjusteBC, tpAjusteBCToStr, StrTotpAjusteBC,
                      "Valor string invalido para TtpAjusteBC: ")
NFSE_DEFINE_EXACT(TtpOperGovNFSe, tpOperGovNFSeToStr, StrTotpOperGovNFSe)

NFSE_DEFINE_TABELA_EXATA(TindFinal)
QString indFinalToStr(TindFinal value) {
    return CodigoExato(static_cast<std::size_t>(value), kTabela_TindFinal);
}
TindFinal StrToindFinal(const QString& s) {
    // A blank indicator reads as ifNao instead of throwing. The trimmed copy serves this test
    // alone; the comparison below takes s as received, blanks included.
    if (s.trimmed().isEmpty())
        return TindFinal::ifNao;
    return ValorExato<TindFinal>(s, kTabela_TindFinal, "Valor string inválido para TindFinal: ");
}

// This enumeration and the next get a reader but no writer, so they use the table macro and not
// NFSE_DEFINE_EXACT, which would define both.
NFSE_DEFINE_TABELA_EXATA(TLogradouroLocalPrestacaoServico)
TLogradouroLocalPrestacaoServico StrToLogradouroLocalPrestacaoServico(const QString& s) {
    return ValorExato<TLogradouroLocalPrestacaoServico>(
        s, kTabela_TLogradouroLocalPrestacaoServico,
        "Valor string inválido para TLogradouroLocalPrestacaoServico: ");
}
NFSE_DEFINE_TABELA_EXATA(TServicoAPIPadraoNacional)
TServicoAPIPadraoNacional StrToServicoAPIPadraoNacional(const QString& s) {
    return ValorExato<TServicoAPIPadraoNacional>(
        s, kTabela_TServicoAPIPadraoNacional,
        "Valor string inválido para TServicoAPIPadraoNacional: ");
}

}  // namespace nfse::library
