#pragma once

#include <QString>

namespace banking {

// The one path from a title's or a beneficiary's text to a remittance text field. The banks'
// layouts take capitals without diacritics: accents are removed with the platform's
// Windows-1252 table (`removerAcentos`, the RemoveAcentosArqRemessa setting; when off, accented
// capitals of the code page stay), letters become capitals, and any character outside the
// record's allowed set (capitals, digits, blank and . , ; : / - ( ) & * % $ @ + = _ ! ? ' #)
// becomes a blank. Control characters (line breaks included) are dropped, as in every field.
// Fields a layout keeps as typed (PIX key, txid, e-mail) do not pass through here.
QString TextoRemessa(const QString& texto, bool removerAcentos = true);

// The text through TextoRemessa, left-aligned, blank-filled and cut to the width, in one pass.
QString CampoTextoRemessa(const QString& texto, int largura, bool removerAcentos = true);

// The same field written into `saida`, which has room for `largura` characters.
void EscreverTextoRemessa(const QString& texto, int largura, bool removerAcentos, QChar* saida);

// True when the character may stand in a remittance text field.
bool CaractereRemessaPermitido(QChar c, bool removerAcentos = true);

}  // namespace banking
