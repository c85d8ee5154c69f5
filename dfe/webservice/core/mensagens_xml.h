#pragma once

#include <QDateTime>
#include <QString>

#include "dfe/codes/core/conversao.h"

namespace dfe {

class TFxXmlNode;

// Small helpers of the message writers and readers: text escaped for concatenated XML, and
// the child lookups by local name (namespace prefix ignored) with "missing reads as empty".
namespace mensagens {

// The five XML special characters replaced by their references.
QString Escapar(const QString& texto);
// "<tag>" + escaped text + "</tag>".
QString Elemento(const QString& tag, const QString& texto);

const TFxXmlNode* Filho(const TFxXmlNode* no, const QString& nome);
QString Texto(const TFxXmlNode* no, const QString& nome);
int Inteiro(const TFxXmlNode* no, const QString& nome);
QDateTime DataHora(const TFxXmlNode* no, const QString& nome);
QString Atributo(const TFxXmlNode* no, const QString& nome);
// The environment of a tpAmb child; the value is left as it was when the text is no code.
void LerAmbiente(const TFxXmlNode* no, TFxTipoAmbiente& ambiente);
// The text left-padded with zeros to the size when not empty and shorter.
QString CompletarZeros(const QString& texto, int tamanho);

}  // namespace mensagens
}  // namespace dfe

namespace dfe::mensagens {
// Text of a file: UTF-8 (with or without byte-order mark) when valid, else Latin-1.
QString DecodificarTexto(const QByteArray& bytes);
}  // namespace dfe::mensagens
