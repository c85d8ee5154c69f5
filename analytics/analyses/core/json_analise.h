#pragma once

#include <QString>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

namespace analytics {

// The centre's stored JSON texts (definitions and personal layouts): written compact, keys in
// the caller's order, every character outside U+0020..U+007F as "\u" and four hex digits of
// its UTF-16 unit, so the text is plain ASCII.
class TEscritorJSONAnalise {
public:
    void InicioObjeto();
    void FimObjeto();
    void InicioLista();
    void FimLista();
    // The key of the next value inside an object.
    void Chave(const char* Nome);
    void Texto(const QString& Valor);
    void Inteiro(qint64 Valor);
    void Logico(bool Valor);
    const QString& Resultado() const { return texto_; }

private:
    void AntesDoValor();
    void Escapar(const QString& Valor);

    QString texto_;
    std::vector<bool> vazio_;  // per open container: nothing written in it yet
    bool depoisDaChave_ = false;
};

// Parses a JSON text whose nesting goes no deeper than ProfundidadeMaxima containers (the
// parser stops as soon as it goes deeper, so a hostile text cannot grow the memory). A text
// that does not parse, goes too deep or is not an object raises EArgumentoAnalise with
// MensagemInvalida. The caller checks the length first.
nlohmann::json LerObjetoJSONAnalise(const QString& Texto, int ProfundidadeMaxima,
                                    const QString& MensagemInvalida);

// The member of that name when the object holds it with the type asked (&nlohmann::json::
// is_string, is_number, is_boolean, is_array...), else nothing: the readers of the stored texts
// refuse both cases with their own message.
const nlohmann::json* MembroJSONAnalise(const nlohmann::json& Objeto, const char* Chave,
                                        bool (nlohmann::json::*Tipo)() const noexcept);

// The value of a JSON integer (written without a decimal point or an exponent) that fits a
// 64-bit signed integer, else nothing.
std::optional<qint64> InteiroJSONAnalise(const nlohmann::json& Valor);

}  // namespace analytics
