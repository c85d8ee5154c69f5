/*
 * Turns an analysis definition into JSON text and back. Writing streams the members through
 * TEscritorJSONAnalise and checks nothing; reading parses the whole text first, then takes each
 * member through typed helpers that throw on a missing property, a wrong type or a value out of
 * range. A caller therefore gets a complete definition or an exception. Field codes, formula text
 * and the order of the dates aren't checked here. Both directions spell the property names
 * themselves, so a name has to change in both.
 */
#include "analytics/analyses/core/definicao_json.h"

#include "analytics/analyses/core/erros_analise.h"
#include "analytics/analyses/core/json_analise.h"
#include "platform/base/iso8601.h"

namespace analytics {
namespace {

using nlohmann::json;

// Compared with QString::size, so it counts UTF-16 units and not bytes.
constexpr int kTextoMaximo = 65536;
// Applies to each list by itself: rows, columns and measures may have 64 entries each.
constexpr int kCamposMaximos = 64;
// The root object, a list and an object inside it.
constexpr int kProfundidade = 3;

// An empty list is still written, as an empty array, because the reader refuses a definition that
// lacks the property.
void EscreverLista(TEscritorJSONAnalise& e, const char* chave, const QStringList& lista) {
    e.Chave(chave);
    e.InicioLista();
    for (const QString& s : lista) {
        e.Texto(s);
    }
    e.FimLista();
}

// Used for a missing property or one of the wrong type, while ValorDe reports a number that can't
// be accepted. Being noreturn, both let callers use the value straight after the test.
[[noreturn]] void Propriedade(const char* chave) {
    throw EArgumentoAnalise(
        QString::fromUtf8("Definição inválida: propriedade %1.").arg(QString::fromLatin1(chave)));
}

[[noreturn]] void ValorDe(const char* chave) {
    throw EArgumentoAnalise(
        QString::fromUtf8("Definição inválida: valor de %1.").arg(QString::fromLatin1(chave)));
}

// The reference points into the parsed tree and is valid only while that tree lives. The type is
// left to the caller, which lets a block's visao have its own message for a wrong type.
const json& Membro(const json& objeto, const char* chave) {
    const auto it = objeto.find(chave);
    if (it == objeto.end()) {
        Propriedade(chave);
    }
    return *it;
}

// A member of the type asked; a missing one and one of another type alike name the property.
const json& DoTipo(const json& objeto, const char* chave, bool (json::*tipo)() const noexcept) {
    const json* v = MembroJSONAnalise(objeto, chave, tipo);
    if (!v) {
        Propriedade(chave);
    }
    return *v;
}

// Bounds are inclusive and tested before the cast, so the cast to 32 bits can't lose anything. For
// limite, the text "5" is refused as a property and the number 5001 as a value.
qint32 Inteiro(const json& objeto, const char* chave, qint32 minimo, qint32 maximo) {
    const auto n = InteiroJSONAnalise(DoTipo(objeto, chave, &json::is_number));
    if (!n || *n < minimo || *n > maximo) {
        ValorDe(chave);
    }
    return static_cast<qint32>(*n);
}

// An empty text is accepted; only the JSON type is checked.
QString Texto(const json& objeto, const char* chave) {
    return QString::fromStdString(
        DoTipo(objeto, chave, &json::is_string).get_ref<const std::string&>());
}

// Takes only true or false; the numbers 0 and 1 are refused.
bool Logico(const json& objeto, const char* chave) {
    return DoTipo(objeto, chave, &json::is_boolean).get<bool>();
}

const json& Lista(const json& objeto, const char* chave) {
    return DoTipo(objeto, chave, &json::is_array);
}

// An empty list is valid, and order and duplicates are kept. The entries are checked to be
// strings, not to be known field codes.
QStringList Campos(const json& objeto, const char* chave) {
    const json& v = Lista(objeto, chave);
    if (v.size() > kCamposMaximos) {
        throw EArgumentoAnalise(QString::fromUtf8("Definição excede o limite de campos."));
    }
    QStringList lista;
    for (const json& item : v) {
        if (!item.is_string()) {
            throw EArgumentoAnalise(QString::fromUtf8("Lista de campos inválida."));
        }
        lista << QString::fromStdString(item.get_ref<const std::string&>());
    }
    return lista;
}

// A list of objects of at most `maximo` elements; each element read by `ler`.
template <class Ler>
void Objetos(const json& objeto, const char* chave, std::size_t maximo, const char* excesso,
             Ler ler) {
    const json& v = Lista(objeto, chave);
    // Tested before the first element is read, so a list that is too long adds nothing to the
    // definition.
    if (v.size() > maximo) {
        throw EArgumentoAnalise(QString::fromUtf8(excesso));
    }
    for (const json& item : v) {
        if (!item.is_object()) {
            throw EArgumentoAnalise(QString::fromUtf8("Definição contém item inválido."));
        }
        ler(item);
    }
}

}  // namespace

QString SerializarDefinicaoAnalise(const TDefinicaoAnalise& d) {
    using platform::base::DateTimeToISO8601;
    TEscritorJSONAnalise e;
    e.InicioObjeto();
    e.Chave("formato");
    e.Inteiro(d.Formato);
    e.Chave("catalogo");
    e.Inteiro(d.Catalogo);
    e.Chave("conjunto");
    e.Texto(d.Conjunto);
    EscreverLista(e, "linhas", d.Linhas);
    EscreverLista(e, "colunas", d.Colunas);
    EscreverLista(e, "medidas", d.Medidas);
    // Enums are stored by ordinal, so renumbering a member would change the meaning of text
    // already saved.
    e.Chave("apresentacao");
    e.Inteiro(static_cast<int>(d.Apresentacao));
    e.Chave("modoPeriodo");
    e.Inteiro(static_cast<int>(d.ModoPeriodo));
    // Both dates are written in every mode, even where the mode ignores them, since the reader
    // requires the two properties.
    e.Chave("inicio");
    e.Texto(DateTimeToISO8601(d.Periodo.Inicio));
    e.Chave("fim");
    e.Texto(DateTimeToISO8601(d.Periodo.Fim));
    e.Chave("ordenarPor");
    e.Texto(d.OrdenarPor);
    e.Chave("decrescente");
    e.Logico(d.Decrescente);
    e.Chave("limite");
    e.Inteiro(d.Limite);
    e.Chave("filtros");
    e.InicioLista();
    for (const auto& f : d.Filtros) {
        e.InicioObjeto();
        e.Chave("campo");
        e.Texto(f.Campo);
        e.Chave("operador");
        e.Inteiro(static_cast<int>(f.Operador));
        e.Chave("valor");
        e.Texto(f.Valor);
        e.Chave("perguntar");
        e.Logico(f.Perguntar);
        e.FimObjeto();
    }
    e.FimLista();
    e.Chave("formulas");
    e.InicioLista();
    for (const auto& f : d.Formulas) {
        e.InicioObjeto();
        e.Chave("codigo");
        e.Texto(f.Codigo);
        e.Chave("nome");
        e.Texto(f.Nome);
        e.Chave("expressao");
        e.Texto(f.Expressao);
        e.Chave("percentual");
        e.Logico(f.Percentual);
        e.FimObjeto();
    }
    e.FimLista();
    e.Chave("blocos");
    e.InicioLista();
    for (const auto& b : d.Blocos) {
        e.InicioObjeto();
        e.Chave("visao");
        e.Inteiro(b.Visao);
        e.Chave("seguePeriodo");
        e.Logico(b.SeguePeriodo);
        e.FimObjeto();
    }
    e.FimLista();
    e.FimObjeto();
    return e.Resultado();
}

TDefinicaoAnalise DesserializarDefinicaoAnalise(const QString& Texto) {
    using platform::base::ISO8601ToDateTime;
    // The length is tested before parsing, so an oversized text costs no parsing work.
    if (Texto.isEmpty() || Texto.size() > kTextoMaximo) {
        throw EArgumentoAnalise(
            QString::fromUtf8("Definição vazia ou acima de 64 mil caracteres."));
    }
    const json raiz =
        LerObjetoJSONAnalise(Texto, kProfundidade, QString::fromUtf8("Definição JSON inválida."));
    TDefinicaoAnalise d;
    // With both bounds at 1 no other format or catalogue number is read, so text laid out by other
    // rules is refused instead of misread.
    d.Formato = Inteiro(raiz, "formato", 1, 1);
    d.Catalogo = Inteiro(raiz, "catalogo", 1, 1);
    // The parameter Texto hides the function of that name, so the helper has to be called with its
    // namespace.
    d.Conjunto = analytics::Texto(raiz, "conjunto");
    d.Linhas = Campos(raiz, "linhas");
    d.Colunas = Campos(raiz, "colunas");
    d.Medidas = Campos(raiz, "medidas");
    // The upper bounds 2 and 4, and 3 for the filter operator below, are the last ordinals of
    // their enums. They keep the casts within known members and have to grow with them.
    d.Apresentacao = static_cast<TApresentacaoAnalise>(Inteiro(raiz, "apresentacao", 0, 2));
    d.ModoPeriodo = static_cast<TModoPeriodoAnalise>(Inteiro(raiz, "modoPeriodo", 0, 4));
    // The order and limits of the dates aren't tested here; PeriodoEfetivoAnalise does that when
    // it works out the period to run with.
    d.Periodo.Inicio = ISO8601ToDateTime(analytics::Texto(raiz, "inicio"));
    d.Periodo.Fim = ISO8601ToDateTime(analytics::Texto(raiz, "fim"));
    d.OrdenarPor = analytics::Texto(raiz, "ordenarPor");
    d.Decrescente = Logico(raiz, "decrescente");
    d.Limite = Inteiro(raiz, "limite", 1, 5000);
    // The reader appends to d in the order of the array. A throw inside it leaves the whole
    // function, so a half-filled d never reaches the caller.
    Objetos(raiz, "filtros", 20, "Use até vinte filtros por análise.", [&](const json& o) {
        TFiltroAnalise f;
        f.Campo = analytics::Texto(o, "campo");
        f.Operador = static_cast<TOperadorFiltroAnalise>(Inteiro(o, "operador", 0, 3));
        f.Valor = analytics::Texto(o, "valor");
        f.Perguntar = Logico(o, "perguntar");
        d.Filtros << f;
    });
    Objetos(raiz, "formulas", 10, "Use até dez fórmulas por análise.", [&](const json& o) {
        TFormulaAnalise f;
        f.Codigo = analytics::Texto(o, "codigo");
        f.Nome = analytics::Texto(o, "nome");
        f.Expressao = analytics::Texto(o, "expressao");
        f.Percentual = Logico(o, "percentual");
        d.Formulas << f;
    });
    Objetos(raiz, "blocos", 8, "Use até oito blocos por painel.", [&](const json& o) {
        TBlocoPainelAnalise b;
        const json& visao = Membro(o, "visao");
        // Inteiro doesn't fit here because its bounds are 32-bit and a view's id has 64 bits. A
        // value that isn't a number becomes an empty result and gets the same message as a number
        // that can't be converted.
        const auto id = visao.is_number() ? InteiroJSONAnalise(visao) : std::nullopt;
        if (!id) {
            throw EArgumentoAnalise(QString::fromUtf8("Identificador de visão inválido."));
        }
        b.Visao = *id;
        b.SeguePeriodo = Logico(o, "seguePeriodo");
        d.Blocos << b;
    });
    return d;
}

}  // namespace analytics
