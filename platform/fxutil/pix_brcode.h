#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <stdexcept>

#include "platform/base/currency.h"

namespace platform::fxutil {

class ErroPix : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// CRC-16/CCITT-FALSE: polynomial 0x1021, initial 0xFFFF, no reflection, no final XOR.
std::uint16_t Crc16CcittFalse(const QByteArray& dados);

// One EMV TLV field: two-digit id, two-digit length, value. Raises ErroPix when the id is not
// two digits or the value exceeds 99 characters.
QString CampoEMV(const QString& id, const QString& valor);

// PIX BR Code (EMV QR Code of the Central Bank). Dynamic when `location` is set (sub-field 25
// of the merchant account, without "https://"; the transaction id is then "***"), static with
// the key otherwise.
struct PixBrCode {
    QString location;                      // URL of the charge (dynamic)
    QString chave;                         // PIX key (static)
    QString descricao;                     // static only: sub-field 02 of the merchant account
    QString txid = QStringLiteral("***");  // static only
    platform::base::Currency valor;        // 0 leaves field 54 out
    QString nomeRecebedor;                 // accents removed, cut to 25
    QString cidade;                        // accents removed, cut to 15
    QString cep;                           // optional field 61
    bool pagamentoUnico = false;           // field 01 = "12"

    // The complete payload ending in "6304" and the CRC as 4 upper-case hex digits.
    QString Gerar() const;
};

}  // namespace platform::fxutil
