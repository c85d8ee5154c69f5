#pragma once

#include <QString>
#include <QStringList>

// Text helpers for XML held as text (web-service replies, saved copies): the declaration, one
// element's content and the character entities. None parses the document or raises.
namespace dfe::util {

// The text unchanged when its first 50 characters, in lower case, hold "encoding" followed by
// "utf-8"; otherwise without its declaration and with the UTF-8 declaration in front.
QString ConverteXMLtoUTF8(const QString& texto);
// The text without its leading XML declaration (unchanged when it has none).
QString RemoverDeclaracaoXML(const QString& texto);
// The content of the first element of that name (with its own tags when manterTags); with
// permitirPrefixo a namespace prefix may stand before the name ("soap:Body"). An empty element
// gives an empty text; empty when the element is absent or not closed.
QString SeparaDados(const QString& texto, const QString& elemento, bool manterTags = false,
                    bool permitirPrefixo = true);
// With decodificar, the XML and HTML character entities ("&amp;", "&lt;", "&gt;", "&quot;",
// "&#39;", "&#45;" and the accented letters) become their characters; with ehUTF8, a text
// held as single bytes that form UTF-8 is decoded from UTF-8 first.
QString ParseText(const QString& texto, bool decodificar = true, bool ehUTF8 = true);

// The elements of that name (unprefixed) as the text holds them, byte for byte, in document
// order, so that what an authority signed or sent can be kept as sent. An element that uses a
// namespace prefix declared outside itself gives an empty entry (its text alone would not be
// well-formed); an element left unclosed ends the list.
QStringList ElementosComoRecebidos(const QString& texto, const QString& nome);

// The content of an element that a reply may wrap again in elements of the same name (unprefixed):
// every such wrapper is taken off; the text trimmed when it does not start with that element,
// empty when a wrapper is not closed.
QString ConteudoSemEnvoltorios(QString xml, const QString& nome);

}  // namespace dfe::util
