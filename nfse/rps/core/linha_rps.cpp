/*
 * Turns the variant cells of a row into text, integers, money and dates, and keeps in-memory rows
 * looked up by column name. The typed readers settle null first, then choose the conversion by the
 * stored type. A value that does not convert to an integer, money or a date reads as zero, just as
 * null does, while an unknown column name in the in-memory rows raises.
 */
#include "nfse/rps/core/linha_rps.h"

#include "platform/base/excecoes.h"

#include <QDateTime>

namespace nfse {

using platform::base::Currency;

void TLinhasMemoriaRPS::Adicionar(const QVariantList& AValores) {
    QVariantList linha = AValores;
    // Short rows are filled with nulls: with three columns, one value gets two nulls after it.
    // Extra values stay in the row, but no column name reaches them.
    while (linha.size() < colunas_.size())
        linha << QVariant();
    linhas_ << linha;
}

QVariant TLinhasMemoriaRPS::Valor(int ALinha, const QString& AColuna) const {
    int coluna = -1;
    for (int i = 0; i < colunas_.size() && coluna < 0; ++i)
        if (colunas_[i].compare(AColuna, Qt::CaseInsensitive) == 0)
            coluna = i;
    if (coluna < 0)
        throw platform::base::EArgumentException(
            QStringLiteral("A coluna %1 nao foi lida.").arg(AColuna));
    return linhas_.at(ALinha).value(coluna);
}

QString TextoDaLinha(const ILinhaRPS& ALinha, const QString& AColuna) {
    const QVariant v = ALinha.Valor(AColuna);
    return v.isNull() ? QString() : v.toString();
}

int InteiroDaLinha(const ILinhaRPS& ALinha, const QString& AColuna) {
    const QVariant v = ALinha.Valor(AColuna);
    if (v.isNull())
        return 0;
    // Dividing by the scale drops the fraction toward zero, so 2.75 gives 2 and -2.75 gives -2.
    if (v.metaType() == QMetaType::fromType<Currency>())
        return static_cast<int>(v.value<Currency>().Raw() / Currency::kScale);
    bool ok = false;
    const int n = v.toInt(&ok);
    return ok ? n : 0;
}

Currency MoedaDaLinha(const ILinhaRPS& ALinha, const QString& AColuna) {
    const QVariant v = ALinha.Valor(AColuna);
    if (v.isNull())
        return {};
    if (v.metaType() == QMetaType::fromType<Currency>())
        return v.value<Currency>();
    switch (v.metaType().id()) {
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Short:
            return Currency::FromInt(v.toLongLong());
        case QMetaType::Double:
        case QMetaType::Float:
            return Currency::FromDoubleBankers(v.toDouble());
        default:
            // Text that does not parse becomes zero and raises nothing.
            return Currency::Parse(v.toString()).value_or(Currency());
    }
}

platform::base::TDateTime DataHoraDaLinha(const ILinhaRPS& ALinha, const QString& AColuna) {
    const QVariant v = ALinha.Valor(AColuna);
    if (v.isNull())
        return 0;
    if (v.metaType().id() == QMetaType::QDate)
        return platform::base::DateToTDateTime(v.toDate());
    const QDateTime dt = v.toDateTime();
    return dt.isValid() ? platform::base::DateTimeToTDateTime(dt) : 0;
}

}  // namespace nfse
