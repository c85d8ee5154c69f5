/*
 * Turns the Params text of an INI section into a list of "name=value" items and answers lookups on
 * it. LoadParams feeds SetAsString, which adds to the list, and the lookups search it through Item
 * from the front, so an item added earlier hides a later one of the same name.
 */
#include "nfse/library/config/core/config_geral.h"

#include "platform/base/mem_ini_file.h"

namespace nfse::library {

void TFxNFSeXConfigParams::SetAsString(const QString& texto) {
    if (texto == asString_)
        return;
    asString_ = texto.trimmed();
    if (asString_.isEmpty())
        return;
    QString itens = asString_;
    itens.replace(QLatin1Char(':'), QLatin1Char('='));
    itens_.append(itens.split(QLatin1Char('|')));
}

// The pointer leads into itens_, so it must not be kept across a SetAsString call.
const QString* TFxNFSeXConfigParams::Item(const QString& aParam) const {
    const QString nome = aParam.trimmed();
    for (const QString& item : itens_) {
        const qsizetype igual = item.indexOf(QLatin1Char('='));
        const QString n = igual < 0 ? item : item.left(igual);
        if (n.compare(nome, Qt::CaseInsensitive) == 0)
            return &item;
    }
    return nullptr;
}

bool TFxNFSeXConfigParams::TemParametro(const QString& aParam) const {
    return Item(aParam) != nullptr;
}

QString TFxNFSeXConfigParams::ValorParametro(const QString& aParam) const {
    const QString* item = Item(aParam);
    if (!item)
        return QString();
    const qsizetype igual = item->indexOf(QLatin1Char('='));
    // Later "=" signs stay in the value: "A:b:c" is stored as "A=b=c" and gives "b=c".
    return igual < 0 ? QString() : item->mid(igual + 1);
}

bool TFxNFSeXConfigParams::ParamTemValor(const QString& aParam, const QString& aValor) const {
    return ValorParametro(aParam).toLower().contains(aValor.toLower());
}

void TConfigGeral::LoadParams(const platform::base::TMemIniFile& aINI, const QString& aSessao) {
    params_.SetAsString(aINI.ReadString(aSessao, QStringLiteral("Params"), QString()));
}

}  // namespace nfse::library
