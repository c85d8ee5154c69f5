#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include "dfe/codes/core/conversao.h"

// The lookups the configuration classes use for their stored codes.
namespace dfe {

QString legTipoEmissaoToStr(TFxTipoEmissao value);
QString legTipoAmbienteToStr(TFxTipoAmbiente value);
// Folder name of an event type; empty for the event types that have none in this table.
QString legTipoEventoToNome(TFxTipoEvento value);

// As StrToEnumerado / EnumeradoToStr, but the last matching text wins.
QVariant legStrToEnumerado(bool& ok, const QString& s, const QStringList& texts,
                           const QVariantList& values);
QVariant legEnumeradoToStr(const QVariant& value, const QStringList& texts,
                           const QVariantList& values);

}  // namespace dfe
