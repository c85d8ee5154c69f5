#include "transport/ciot/library/conversions/core/conversao_ciot.h"

#include <QByteArray>
#include <QList>
#include <array>
#include <cstddef>
#include <initializer_list>
#include <utility>

#include "dfe/base/core/dfe_exception.h"
#include "dfe/codes/core/conversao.h"
#include "dfe/codes/core/tabela_codigos.h"

namespace transport::ciot {

namespace {

using dfe::TLinhaCodigo;
using dfe::TTabelaCodigos;

constexpr std::size_t ContarMembros(const char* membros) {
    std::size_t n = 1;
    for (const char* c = membros; *c; ++c)
        n += *c == ',';
    return n;
}

template <std::size_t N, std::size_t... I>
TTabelaCodigos TabelaDasLinhas(const std::array<TLinhaCodigo, N>& linhas,
                               std::index_sequence<I...>) {
    return TTabelaCodigos({linhas[I]...});
}

// The table of an enumeration of N members from the text of its members: each one's name is its
// own without its first `prefixo` letters unless `nomes` gives another, and its code is its
// ordinal counted from `primeiroCodigo` (none when negative).
template <std::size_t N>
TTabelaCodigos TabelaDosMembros(const char* membros, int prefixo, int primeiroCodigo,
                                std::initializer_list<std::pair<int, const char*>> nomes = {}) {
    const QList<QByteArray> lista = QByteArray(membros).split(',');
    std::array<QByteArray, N> nome;
    std::array<QByteArray, N> codigo;
    std::array<TLinhaCodigo, N> linhas{};
    for (std::size_t i = 0; i < N; ++i) {
        const int valor = static_cast<int>(i);
        nome[i] = lista.at(valor).trimmed().mid(prefixo);
        for (const auto& [membro, texto] : nomes)
            if (membro == valor)
                nome[i] = texto;
        if (primeiroCodigo >= 0)
            codigo[i] = QByteArray::number(primeiroCodigo + valor);
        linhas[i] = {valor, codigo[i].constData(), nome[i].constData()};
    }
    return TabelaDasLinhas(linhas, std::make_index_sequence<N>());
}

#define CIOT_TABELA(Type, prefixo, primeiroCodigo, ...)                                            \
    const TTabelaCodigos& Tabela##Type() {                                                         \
        static const TTabelaCodigos tabela = TabelaDosMembros<ContarMembros(kTextoMembros##Type)>( \
            kTextoMembros##Type, prefixo, primeiroCodigo, {__VA_ARGS__});                          \
        return tabela;                                                                             \
    }

// (enumeration, letters of the members' prefix, first code or -1, other names)
CIOT_TABELA(TLayOutCIOT, 3, -1)
CIOT_TABELA(TpOperacao, 2, -1)
CIOT_TABELA(tpTipoConta, 2, 0)
CIOT_TABELA(tpTipoEmbalagem, 2, 0)
CIOT_TABELA(TpTipoViagem, 0, 0)
CIOT_TABELA(TpUnidadeDeMedidaDaMercadoria, 2, 0)
CIOT_TABELA(TpViagemTipoDeCalculo, 0, 1)
CIOT_TABELA(TpTipoProporcao, 2, 0, {2, "Absoluto"})
CIOT_TABELA(TpDiferencaFrete, 0, 1)
CIOT_TABELA(TpDiferencaFreteBaseCalculo, 0, 1)
CIOT_TABELA(TpTipoPagamento, 0, 1)
CIOT_TABELA(TpTipoCategoriaPagamento, 3, 1)
CIOT_TABELA(TpEntregaDocumentacao, 2, 0, {0, ""})
CIOT_TABELA(TpTipoRodado, 2, 0)
CIOT_TABELA(TpTipoCarroceria, 2, 0)
CIOT_TABELA(tpTipoPessoa, 2, 0)
CIOT_TABELA(TpTipoProprietario, 2, -1)
CIOT_TABELA(tpEstadoCIOT, 2, -1)
CIOT_TABELA(tpTipoCarga, 0, 0, {0, ""}, {1, "Granel sólido - HML"}, {2, "Granel líquido - HML"},
            {3, "Frigorificada - HML"}, {4, "Conteinerizada - HML"}, {5, "Carga Geral - HML"},
            {6, "Neogranel - HML"}, {7, "Perigosa (granel sólido) - HML"},
            {8, "Perigosa (granel líquido) - HML"}, {9, "Perigosa (carga frigorificada) - HML"},
            {10, "Perigosa (conteinerizada) - HML"}, {11, "Perigosa (carga geral) - HML"},
            {12, "Granel pressurizada - HML"})
CIOT_TABELA(tpTipoDocumentoPamcard, 3, 0)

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
    if (value < 0 || value >= kMembrosTpOperacao)
        throw dfe::EFxException(
            QStringLiteral("Valor inteiro inválido para TpOperacao: %1").arg(value));
    return static_cast<TpOperacao>(value);
}

QString TpOperacaoToStr(TpOperacao value) {
    return TabelaTpOperacao().TextoPorOrdem(static_cast<int>(value));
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
    return TipoCargaToCodigo(value);
}

QStringList TipoCargaDescricoes() {
    return TabelatpTipoCarga().Textos();
}

QString TipoCargaToDescricao(tpTipoCarga value) {
    return TabelatpTipoCarga().TextoPorOrdem(static_cast<int>(value));
}

QString TipoDocumentoPamcardToStr(tpTipoDocumentoPamcard value) {
    return TabelatpTipoDocumentoPamcard().Codigo(static_cast<int>(value));
}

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
