/*
 * Expands the header's CIOT_LIST_ macros into one lookup table per enumeration and defines the
 * public conversions on top of them. The same lists also generate the enumerations, so a member's
 * ordinal and its table row come from the same position. A conversion from a value casts it to int
 * and asks the table for the text or code; one from text asks the table for an ordinal and casts
 * that back. The operations have their own list of names, because their rows hold only a member,
 * and the conversions to plain numbers bypass the tables.
 */
#include "transport/ciot/library/conversions/core/conversao_ciot.h"

#include "dfe/base/core/dfe_exception.h"
#include "dfe/codes/core/conversao.h"
#include "dfe/codes/core/tabela_codigos.h"

namespace transport::ciot {

namespace {

using dfe::TTabelaCodigos;

// One enumeration's rows in ordinal order, as (value, code, name): names are the table's texts.
#define CIOT_LINHA(m, nome, codigo) {static_cast<int>(E::m), codigo, nome},
// The alias E is needed because CIOT_LINHA receives only the member's name and has to qualify it.
// The function-local static builds the table on the first call, once even with concurrent callers,
// so its use does not depend on the initialization order of other files.
#define CIOT_TABELA(Type)                                                   \
    const TTabelaCodigos& Tabela##Type() {                                  \
        using E = Type;                                                     \
        static const TTabelaCodigos tabela({CIOT_LIST_##Type(CIOT_LINHA)}); \
        return tabela;                                                      \
    }

CIOT_TABELA(TLayOutCIOT)
CIOT_TABELA(tpTipoConta)
CIOT_TABELA(tpTipoEmbalagem)
CIOT_TABELA(TpTipoViagem)
CIOT_TABELA(TpUnidadeDeMedidaDaMercadoria)
CIOT_TABELA(TpViagemTipoDeCalculo)
CIOT_TABELA(TpTipoProporcao)
CIOT_TABELA(TpDiferencaFrete)
CIOT_TABELA(TpDiferencaFreteBaseCalculo)
CIOT_TABELA(TpTipoPagamento)
CIOT_TABELA(TpTipoCategoriaPagamento)
CIOT_TABELA(TpEntregaDocumentacao)
CIOT_TABELA(TpTipoRodado)
CIOT_TABELA(TpTipoCarroceria)
CIOT_TABELA(tpTipoPessoa)
CIOT_TABELA(TpTipoProprietario)
CIOT_TABELA(tpEstadoCIOT)
CIOT_TABELA(tpTipoCarga)
CIOT_TABELA(tpTipoDocumentoPamcard)

const QStringList& NomesOperacao() {
// The text is taken from the identifier itself: opLogin becomes "opLogin" and mid(2) leaves
// "Login". Renaming a member therefore changes the text returned, and a member without a
// two-letter prefix would lose part of its name.
#define CIOT_NOME_OPERACAO(m) QStringLiteral(#m).mid(2),
    static const QStringList nomes = {CIOT_LIST_TpOperacao(CIOT_NOME_OPERACAO)};
#undef CIOT_NOME_OPERACAO
    return nomes;
}

}  // namespace

QString LayOutCIOTToServico(TLayOutCIOT value) {
    return TabelaTLayOutCIOT().TextoPorOrdem(static_cast<int>(value));
}

int VersaoCIOTToInt(TVersaoCIOT value) {
    return value == TVersaoCIOT::ve500 ? 5 : 0;
}

double VersaoCIOTToDbl(TVersaoCIOT value) {
    return value == TVersaoCIOT::ve500 ? 5.00 : 0.0;
}

int TpOperacaoToInt(TpOperacao value) {
    return static_cast<int>(value);
}

TpOperacao IntToTpOperacao(int value) {
    // The check must come before the cast: the enumeration is stored in a std::uint8_t, so 256
    // would otherwise wrap to 0 and pass for opLogin.
    if (value < 0 || value >= kMembrosTpOperacao)
        throw dfe::EFxException(
            QStringLiteral("Valor inteiro inválido para TpOperacao: %1").arg(value));
    return static_cast<TpOperacao>(value);
}

QString TpOperacaoToStr(TpOperacao value) {
    const int i = static_cast<int>(value);
    // Only the upper bound needs a test, since the underlying type is unsigned. An ordinal of 36
    // or more, possible through a cast, gives a null string.
    return i < NomesOperacao().size() ? NomesOperacao().at(i) : QString();
}

#define CIOT_DEFINE_NOME(Type, Funcao)                                \
    QString Funcao(Type value) {                                      \
        return Tabela##Type().TextoPorOrdem(static_cast<int>(value)); \
    }

CIOT_DEFINE_NOME(tpTipoConta, TipoContaToStr)
CIOT_DEFINE_NOME(tpTipoEmbalagem, TipoEmbalagemToStr)
CIOT_DEFINE_NOME(TpTipoViagem, TipoViagemToStr)
CIOT_DEFINE_NOME(TpTipoPagamento, TipoPagamentoCIOTToStr)
CIOT_DEFINE_NOME(TpUnidadeDeMedidaDaMercadoria, UnidadeDeMedidaToStr)
CIOT_DEFINE_NOME(TpViagemTipoDeCalculo, ViagemTipoDeCalculoToStr)
CIOT_DEFINE_NOME(TpTipoProporcao, TipoProporcaoToStr)
CIOT_DEFINE_NOME(TpDiferencaFrete, DiferencaFreteToStr)
CIOT_DEFINE_NOME(TpDiferencaFreteBaseCalculo, DiferencaFreteBaseCalculoToStr)
CIOT_DEFINE_NOME(TpTipoCategoriaPagamento, TipoCategoriaPagamentoToStr)
CIOT_DEFINE_NOME(TpEntregaDocumentacao, EntregaDocumentacaoToStr)
CIOT_DEFINE_NOME(TpTipoRodado, TipoRodadoCIOTToStr)
CIOT_DEFINE_NOME(TpTipoCarroceria, TipoCarroceriaCIOTToStr)

#define CIOT_DEFINE_EXATO(Type, Funcao, PorCodigo, Tipo)                                 \
    Type Funcao(const QString& s) {                                                      \
        return static_cast<Type>((PorCodigo ? Tabela##Type().ValorExato(s, Tipo)         \
                                            : Tabela##Type().ValorExatoTexto(s, Tipo))); \
    }

CIOT_DEFINE_EXATO(TpTipoRodado, StrToTipoRodadoCIOT, false, "TpTipoRodado")
CIOT_DEFINE_EXATO(TpTipoCarroceria, StrToTipoCarroceriaCIOT, false, "TpTipoCarroceria")
CIOT_DEFINE_EXATO(TpTipoProprietario, StrToTipoProprietario, false, "TpTipoProprietario")
CIOT_DEFINE_EXATO(tpEstadoCIOT, StrToEstadoCIOT, false, "TpEstadoCIOT")
CIOT_DEFINE_EXATO(tpTipoCarga, StrToTipoCarga, true, "tpTipoCarga")

#define CIOT_DEFINE_CODIGO(Type, Nome)                         \
    QString Nome##ToCodigo(Type value) {                       \
        return Tabela##Type().Codigo(static_cast<int>(value)); \
    }                                                          \
    Type CodigoTo##Nome(bool& ok, const QString& s) {          \
        return static_cast<Type>(Tabela##Type().Valor(ok, s)); \
    }

CIOT_DEFINE_CODIGO(tpTipoConta, TipoConta)
CIOT_DEFINE_CODIGO(tpTipoEmbalagem, TipoEmbalagem)
CIOT_DEFINE_CODIGO(TpTipoViagem, TipoViagem)
CIOT_DEFINE_CODIGO(TpTipoPagamento, TipoPagamento)
CIOT_DEFINE_CODIGO(TpUnidadeDeMedidaDaMercadoria, UnidadeDeMedida)
CIOT_DEFINE_CODIGO(TpViagemTipoDeCalculo, ViagemTipoDeCalculo)
CIOT_DEFINE_CODIGO(TpTipoProporcao, TipoProporcao)
CIOT_DEFINE_CODIGO(TpDiferencaFrete, DiferencaFrete)
CIOT_DEFINE_CODIGO(TpDiferencaFreteBaseCalculo, DiferencaFreteBaseCalculo)
CIOT_DEFINE_CODIGO(TpTipoCategoriaPagamento, TipoCategoriaPagamento)
CIOT_DEFINE_CODIGO(TpEntregaDocumentacao, EntregaDocumentacao)
CIOT_DEFINE_CODIGO(TpTipoRodado, TipoRodado)
CIOT_DEFINE_CODIGO(TpTipoCarroceria, TipoCarroceria)
CIOT_DEFINE_CODIGO(tpTipoPessoa, TipoPessoa)
CIOT_DEFINE_CODIGO(tpTipoCarga, TipoCarga)

QString TipoCargaToStr(tpTipoCarga value) {
    // Gives the code, not the name as the ToStr functions from the macro above do, so that it
    // pairs with StrToTipoCarga, which is defined with PorCodigo true: tpCargaGeral gives "5", and
    // "5" reads back as tpCargaGeral.
    return TipoCargaToCodigo(value);
}

QStringList TipoCargaDescricoes() {
    return TabelatpTipoCarga().Textos();
}

QString TipoCargaToDescricao(tpTipoCarga value) {
    return TabelatpTipoCarga().TextoPorOrdem(static_cast<int>(value));
}

QString TipoDocumentoPamcardToStr(tpTipoDocumentoPamcard value) {
    // The names in this list are all empty, so the code is the only text the table can give.
    return TabelatpTipoDocumentoPamcard().Codigo(static_cast<int>(value));
}

// The ordinals match the codes "0" to "3" in the list, so this is the numeric form of what
// TipoContaToCodigo gives. Reordering the list would break that match.
int TipoContaToInt(tpTipoConta value) {
    return static_cast<int>(value);
}
int TipoChavePixToInt(tpTipoChavePix value) {
    return static_cast<int>(value);
}
int TipoOperacaoPamcardToInt(tpTipoOperacaoPamcard value) {
    return static_cast<int>(value);
}
int IndicadorPagamentoPamcardToInt(tpIndicadorPagamentoPamcard value) {
    return static_cast<int>(value);
}

}  // namespace transport::ciot
