#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include "dfe/codes/core/conversao.h"

// Conversion and tidying routines shared by the XML readers and writers.
namespace dfe {

class TFxXmlNode;
class TFxXmlAttribute;
class TFxXmlWriterOptions;
class TSignature;

// The node's trimmed content (empty without a node) converted by the field kind:
// text kinds give QString, integer kinds qint64 (int for tcInt), decimals double, dates
// QDateTime (invalid for no date), times QTime, Booleans bool. Raises EFxException when the
// hours, minutes or date parts of tcHor, tcHorCFe or tcDatBol are not numbers.
QVariant ObterConteudoTag(const TFxXmlNode* node, TFxTipoCampo tipo);
QString ObterConteudoAtributo(const TFxXmlAttribute* attribute);
// The child "CNPJ", or "CPF" when that is blank.
QString ObterCNPJCPF(const TFxXmlNode* node);
void LerSignature(const TFxXmlNode* signatureNode, TSignature& signature);
// The values of a signature just made, as the signed text holds them (not trimmed), back into the
// model: only those the block holds are set (URI, DigestValue, SignatureValue,
// X509Certificate); nothing without a block.
void LerValoresAssinatura(TFxXmlNode* assinatura, TSignature& s);
// The first descendant element of a local name, depth first; none without a node.
TFxXmlNode* Descendente(TFxXmlNode* no, const QString& nome);

// The writer's text treatment (accents, non-printable characters, blanks, line breaks).
QString TratarTextoNo(const QString& text, const TFxXmlWriterOptions& options);
QString NormalizarTextoBooleano(const QString& text);
QString RemoverEspacosEntreTags(const QString& text);
QString RemoverPrefixos(const QString& text, const QStringList& prefixes);
QString RemoverPrefixosConhecidos(const QString& text);
QString RemoverQuebrasDeLinhaXml(const QString& text);

}  // namespace dfe
