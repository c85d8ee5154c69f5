/*
 * Builds compact JSON text piece by piece and reads JSON text back under a nesting limit. The
 * writer keeps one flag per open container and one flag for a pending key, and both decide where
 * commas go, so Inicio and Fim calls must pair up and a value inside an object must follow its
 * Chave. The reading functions turn parse failures into EArgumentoAnalise, while a member that is
 * missing or has the wrong type comes back as nothing.
 */
#include "analytics/analyses/core/json_analise.h"

#include <limits>

#include "analytics/analyses/core/erros_analise.h"

namespace analytics {
namespace {

// Raised inside the parser's callback to stop it; turned into the caller's message.
struct ProfundidadeExcedida {};

}  // namespace

// Keys and values both pass through here. In {"a":1,"b":2} the comma is written before the key
// "b"; the pending-key flag then keeps the value 2 from getting one of its own. At the root no
// container is open, so nothing is written.
void TEscritorJSONAnalise::AntesDoValor() {
    if (depoisDaChave_) {
        depoisDaChave_ = false;
        return;
    }
    if (!vazio_.empty()) {
        if (!vazio_.back()) {
            texto_ += u',';
        }
        vazio_.back() = false;
    }
}

void TEscritorJSONAnalise::InicioObjeto() {
    AntesDoValor();
    texto_ += u'{';
    vazio_.push_back(true);
}

// Needs an open container, since pop_back on an empty vector is undefined. The parent's flag was
// already cleared when this object opened, so the next sibling gets its comma.
void TEscritorJSONAnalise::FimObjeto() {
    vazio_.pop_back();
    texto_ += u'}';
}

void TEscritorJSONAnalise::InicioLista() {
    AntesDoValor();
    texto_ += u'[';
    vazio_.push_back(true);
}

void TEscritorJSONAnalise::FimLista() {
    vazio_.pop_back();
    texto_ += u']';
}

void TEscritorJSONAnalise::Chave(const char* Nome) {
    AntesDoValor();
    Escapar(QString::fromLatin1(Nome));
    texto_ += u':';
    depoisDaChave_ = true;
}

void TEscritorJSONAnalise::Texto(const QString& Valor) {
    AntesDoValor();
    Escapar(Valor);
}

void TEscritorJSONAnalise::Inteiro(qint64 Valor) {
    AntesDoValor();
    texto_ += QString::number(Valor);
}

void TEscritorJSONAnalise::Logico(bool Valor) {
    AntesDoValor();
    texto_ += Valor ? QLatin1String("true") : QLatin1String("false");
}

void TEscritorJSONAnalise::Escapar(const QString& Valor) {
    static const char kHex[] = "0123456789abcdef";
    texto_ += u'"';
    for (const QChar c : Valor) {
        const char16_t u = c.unicode();
        if (u == u'"' || u == u'\\') {
            texto_ += u'\\';
            texto_ += c;
        } else if (u < 0x20 || u > 0x7F) {
            texto_ += QLatin1String("\\u");
            texto_ += QChar(kHex[(u >> 12) & 0xF]);
            texto_ += QChar(kHex[(u >> 8) & 0xF]);
            texto_ += QChar(kHex[(u >> 4) & 0xF]);
            texto_ += QChar(kHex[u & 0xF]);
        } else {
            texto_ += c;
        }
    }
    texto_ += u'"';
}

nlohmann::json LerObjetoJSONAnalise(const QString& Texto, int ProfundidadeMaxima,
                                    const QString& MensagemInvalida) {
    const QByteArray utf8 = Texto.toUtf8();
    // The callback sees each container as it opens, at the depth of its parent, so the text
    // is refused at the first container below the allowed depth.
    const nlohmann::json::parser_callback_t limite =
        [ProfundidadeMaxima](int profundidade, nlohmann::json::parse_event_t evento,
                             nlohmann::json&) {
            // The root opens at depth 0. With a limit of 3, containers at depths 0, 1 and 2 pass
            // and one at depth 3 stops the parse.
            if ((evento == nlohmann::json::parse_event_t::object_start ||
                 evento == nlohmann::json::parse_event_t::array_start) &&
                profundidade >= ProfundidadeMaxima) {
                throw ProfundidadeExcedida{};
            }
            return true;
        };
    nlohmann::json valor;
    try {
        valor = nlohmann::json::parse(utf8.constData(), utf8.constData() + utf8.size(), limite,
                                      /*allow_exceptions=*/true, /*ignore_comments=*/false);
    } catch (const ProfundidadeExcedida&) {
        throw EArgumentoAnalise(MensagemInvalida);
    } catch (const nlohmann::json::exception&) {
        throw EArgumentoAnalise(MensagemInvalida);
    }
    // A list or a bare number is valid JSON and parses, so it has to be refused here.
    if (!valor.is_object()) {
        throw EArgumentoAnalise(MensagemInvalida);
    }
    return valor;
}

const nlohmann::json* MembroJSONAnalise(const nlohmann::json& Objeto, const char* Chave,
                                        bool (nlohmann::json::*Tipo)() const noexcept) {
    const auto it = Objeto.find(Chave);
    if (it == Objeto.end() || !((*it).*Tipo)()) {
        return nullptr;
    }
    // Points into Objeto, so it holds only while that object lives and is not changed.
    return &*it;
}

std::optional<qint64> InteiroJSONAnalise(const nlohmann::json& Valor) {
    // is_number_integer is also true for unsigned values, and the parser stores non-negative
    // integers as unsigned. This branch therefore takes the negatives, and the next one checks the
    // upper bound: 9223372036854775807 passes, one more gives nothing.
    if (Valor.is_number_integer() && !Valor.is_number_unsigned()) {
        return Valor.get<qint64>();
    }
    if (Valor.is_number_unsigned()) {
        const auto u = Valor.get<std::uint64_t>();
        if (u <= static_cast<std::uint64_t>(std::numeric_limits<qint64>::max())) {
            return static_cast<qint64>(u);
        }
    }
    return std::nullopt;
}

}  // namespace analytics
