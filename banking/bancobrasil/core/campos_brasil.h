#pragma once

#include <QString>
#include <QStringView>
#include <cstdint>

#include "banking/cnab/core/fx_boleto_erro.h"

// Field helpers of the Banco do Brasil record writers.
namespace banking::bancobrasil {

inline std::int64_t InteiroOuZero(const QString& texto) {
    bool ok = false;
    const qint64 n = texto.trimmed().toLongLong(&ok);
    return ok && n >= 0 ? n : 0;
}

// The last `largura` characters of a value taken as stored (agency, account, carteira):
// zero-filled when shorter; the characters a longer value drops must be zeros, else the
// number would be another one.
inline QString Ultimos(const QString& valor, int largura, const char* campo) {
    const QString v = valor.trimmed();
    if (v.size() <= largura) {
        return v.rightJustified(largura, QChar('0'));
    }
    for (QChar ch : QStringView(v).left(v.size() - largura)) {
        if (ch != QChar('0')) {
            throw EFxBoleto(QStringLiteral("O campo %1 excede %2 posições: %3")
                                .arg(QString::fromUtf8(campo))
                                .arg(largura)
                                .arg(v));
        }
    }
    return v.right(largura);
}

}  // namespace banking::bancobrasil
