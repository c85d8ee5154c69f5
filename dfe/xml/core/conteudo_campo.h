#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>

#include "dfe/codes/core/conversao.h"

// Field contents as both generators of the fiscal core write them: the XML writer (AddNode)
// and the older field generator (TGerador::wCampo).
namespace dfe::campo {

// Zero-filled on the left up to the size; longer texts stay as they are.
QString PadLeft(const QString& s, int size);
// True for a non-empty text of the digits 0-9 only.
bool SoDigitos(const QString& s);
// The value as a date-time: a date at midnight, a time on the zero date.
QDateTime ComoDataHora(const QVariant& v);
// Decimal places of the decimal kinds (tcDe1 to tcDe8 and tcDe10); -1 for every other kind.
// Every writer and reader takes the places from here; a generator that leaves one decimal kind
// unformatted says so where it calls this.
int CasasDecimais(TFxTipoCampo tipo);
// The zero date of the layouts (and no date at all) counts as empty.
bool DataVazia(const QDate& d);

struct TConteudoCampo {
    QString texto;
    bool vazio = false;
    bool invalido = false;  // tcEsp holding something other than digits
};

// The content of the kinds both generators format alike: tcStr, tcEsp, tcStrOrig, tcNumStr,
// tcInt, tcInt64, tcDat, tcDatCFe, tcDatVcto, tcDatHor, tcHor and tcHorCFe. False for any
// other kind (decimals, Booleans and the kinds each generator treats its own way).
bool FormatarConteudoComum(TFxTipoCampo tipo, const QVariant& valor, int min, int ocorrencia,
                           TConteudoCampo& campo);

}  // namespace dfe::campo
