/*
 * Reads columns of a registry row as the types the typed repositories use, settling how NULL,
 * padding and flags come out.
 */
#include "registrations/registries/store/valores_linha.h"

namespace registrations {

using platform::base::Currency;

Currency MoedaDaLinha(const framework::TLinhaCadastro& Linha, const QString& Nome) {
    const QVariant v = Linha.Valor(Nome);
    if (v.metaType() == QMetaType::fromType<Currency>())
        return v.value<Currency>();
    if (v.isNull())
        return {};
    // Rounded, not truncated: a double can fall just short of the intended decimal, and cutting it
    // would lose one raw unit.
    return Currency::FromRaw(qRound64(v.toDouble() * Currency::kScale));
}

QString TextoDaLinha(const framework::TLinhaCadastro& Linha, const QString& Nome) {
    QString s = Linha.Valor(Nome).toString();
    while (!s.isEmpty() && s.back() == QLatin1Char(' '))
        s.chop(1);
    return s;
}

int InteiroDaLinha(const framework::TLinhaCadastro& Linha, const QString& Nome) {
    return Linha.Valor(Nome).toInt();
}

bool FlagDaLinha(const framework::TLinhaCadastro& Linha, const QString& Nome) {
    return TextoDaLinha(Linha, Nome) == QLatin1String("S");
}

}  // namespace registrations
