#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <optional>

struct _xmlNode;

namespace dfe {

// Checks on the text of a document received from outside, before it is read.

// Null when the bytes are valid UTF-8; else the refusal, naming the element whose text holds
// the first invalid sequence and its byte position.
std::optional<QString> ErroUtf8(const QByteArray& bytes);

// The bytes decoded as UTF-8 (a leading byte-order mark dropped); raises EFxXmlException with
// ErroUtf8's message for invalid UTF-8.
QString DecodificarUtf8Estrito(const QByteArray& bytes);

// The text of a document's bytes read from a file or stream: a byte-order mark means UTF-8, an
// ISO-8859-1 (or Latin-1) declaration Latin-1, UTF-8 (strict, as DecodificarUtf8Estrito)
// otherwise.
QString DecodificarXML(const QByteArray& bytes);

// The declaration counts as UTF-8 when, within the first 50 characters, "encoding" is followed
// by "utf-8".
bool DeclaracaoUTF8(const QString& xml);
// The text with its declaration replaced by <?xml version="1.0" encoding="UTF-8"?> (or one put
// in front) unless it already declares UTF-8.
QString ComDeclaracaoUTF8(const QString& xml);

// The bytes a reader hands to the parser for a document's text: Latin-1 when its declaration
// names ISO-8859-1 (or Latin-1), UTF-8 otherwise; the parser decodes them by the declaration.
QByteArray BytesParaLeitura(const QString& texto);

// The schema's maximum for the text of an element (characters); 0 for none known.
using TTamanhoMaximo = int (*)(const char* elemento);

// A layout's table of maxima: element names in byte order, each with the largest maximum the
// schema gives an element of that name.
struct TTamanhoElemento {
    const char* nome;
    int maximo;
};
// The maximum of the element in the table [inicio, fim), 0 when it has none.
int ProcurarTamanho(const TTamanhoElemento* inicio, const TTamanhoElemento* fim,
                    const char* elemento);

// Null when every text under the node fits: an element the table names within its maximum,
// any other within `maximoGeral` (the signature's contents are left out). Else the refusal,
// naming the element by its path from the node.
std::optional<QString> ErroTamanho(const _xmlNode* raiz, TTamanhoMaximo maximo, int maximoGeral);

// The same refusal, in the same words, taken from the text itself before any parse: one pass
// that keeps only the open elements' names, so that memory stays bounded whatever the size of
// the text. Inside a signature a text may hold at most kMaiorTextoAssinatura characters (a
// certificate is a few thousand). Markup the pass does not follow (a DOCTYPE, an unterminated
// tag, a nesting past the parser's depth) ends it, for the parser to refuse. The bytes are
// counted as UTF-8.
inline constexpr int kMaiorTextoAssinatura = 65536;
std::optional<QString> ErroTamanhoNoTexto(QStringView texto, TTamanhoMaximo maximo,
                                          int maximoGeral);
std::optional<QString> ErroTamanhoNoTexto(QByteArrayView bytes, TTamanhoMaximo maximo,
                                          int maximoGeral);

// The same check, as a reader runs it before its parse: only for a text of more than
// kTextoLidoSemConferir characters, whose parse would cost memory; a shorter one costs the
// parse little, and the check of its tree after the parse gives the same verdict in the same
// words.
inline constexpr qsizetype kTextoLidoSemConferir = 1024 * 1024;
std::optional<QString> ErroTamanhoAntesDoParse(QStringView texto, TTamanhoMaximo maximo,
                                               int maximoGeral);

}  // namespace dfe
