/*
 * Turns enumeration members into stored texts or folder names, and texts back into values. Three
 * functions pass straight on to the general conversions; legTipoEventoToNome first filters some
 * event types, and legStrToEnumerado does its own search.
 */
#include "dfe/codes/core/leg_conversao.h"

namespace dfe {

QString legTipoEmissaoToStr(TFxTipoEmissao value) {
    return TipoEmissaoToStr(value);
}

QString legTipoAmbienteToStr(TFxTipoAmbiente value) {
    return TipoAmbienteToStr(value);
}

QString legTipoEventoToNome(TFxTipoEvento value) {
    switch (value) {
        // These members must stop here: the default branch would give them whatever name
        // TipoEventoToNome holds.
        case TFxTipoEvento::teComprEntrega:
        case TFxTipoEvento::teCancComprEntrega:
        case TFxTipoEvento::teInclusaoDFe:
        case TFxTipoEvento::teAutorizadoSubstituicao:
        case TFxTipoEvento::teAutorizadoAjuste:
        case TFxTipoEvento::teLiberacaoPrazoCancelado:
        case TFxTipoEvento::tePagamentoOperacao:
        case TFxTipoEvento::teConfirmaServMDFe:
        case TFxTipoEvento::teAlteracaoPagtoServMDFe:
        case TFxTipoEvento::teInsucessoEntregaNFe:
        case TFxTipoEvento::teCancInsucessoEntregaNFe:
        case TFxTipoEvento::teApropCredIndNFeABI:
        case TFxTipoEvento::teDesfazAlienacNFeABI:
        case TFxTipoEvento::teSolicEstornoApropCredPres:
            return QString();
        default:
            return TipoEventoToNome(value);
    }
}

QVariant legStrToEnumerado(bool& ok, const QString& s, const QStringList& texts,
                           const QVariantList& values) {
    ok = false;
    // Without a match the first value is returned with ok false, or an invalid QVariant when
    // values is empty.
    QVariant result = values.isEmpty() ? QVariant() : values.first();
    // No break on a match: with texts A, B, a and the search text a, index 2 replaces index 0. The
    // shorter list ends the scan.
    for (int i = 0; i < texts.size() && i < values.size(); ++i) {
        if (texts[i].compare(s, Qt::CaseInsensitive) == 0) {
            ok = true;
            result = values[i];
        }
    }
    return result;
}

QVariant legEnumeradoToStr(const QVariant& value, const QStringList& texts,
                           const QVariantList& values) {
    return EnumeradoToStr(value, texts, values);
}

}  // namespace dfe
