/*
 * Builds the text payload of a PIX QR code out of nested id-length-value fields and closes it with
 * a checksum. Gerar cleans the inputs, refuses incomplete or negative data before writing
 * anything, then appends the fields in ascending id order. CampoEMV writes the fields and enforces
 * the two-digit length, so an oversized value surfaces as ErroPix. Crc16CcittFalse runs last, over
 * the finished text.
 */
#include "platform/fxutil/pix_brcode.h"

#include "platform/fxutil/texto.h"

namespace platform::fxutil {

std::uint16_t Crc16CcittFalse(const QByteArray& dados) {
    std::uint16_t crc = 0xFFFF;
    for (char c : dados) {
        // The byte enters at the top of the register because the bits are taken highest first. The
        // cast to unsigned char keeps bytes above 0x7F from being sign-extended.
        crc ^= static_cast<std::uint16_t>(static_cast<unsigned char>(c) << 8);
        for (int i = 0; i < 8; ++i) {
            crc = (crc & 0x8000) != 0 ? static_cast<std::uint16_t>((crc << 1) ^ 0x1021)
                                      : static_cast<std::uint16_t>(crc << 1);
        }
    }
    return crc;
}

QString CampoEMV(const QString& id, const QString& valor) {
    if (id.size() != 2 || !ApenasDigitos(id)) {
        throw ErroPix("Identificador de campo EMV inválido: " + id.toStdString());
    }
    // The length has two digits, so 99 is the largest that can be written.
    if (valor.size() > 99) {
        throw ErroPix("Campo EMV " + id.toStdString() + " com mais de 99 caracteres.");
    }
    return id + QStringLiteral("%1").arg(valor.size(), 2, 10, QChar('0')) + valor;
}

namespace {

// Accents and repeated blanks go before the cut, so the limit counts final characters. The second
// trim removes a blank the cut may leave at the end.
QString TextoPix(const QString& texto, int limite) {
    return ColapsarEspacos(RemoverAcentos(texto)).trimmed().left(limite).trimmed();
}

}  // namespace

QString PixBrCode::Gerar() const {
    QString url = location.trimmed();
    if (url.startsWith(QLatin1String("https://"), Qt::CaseInsensitive)) {
        url = url.mid(8);
    }
    QString nome = TextoPix(nomeRecebedor, 25);
    QString municipio = TextoPix(cidade, 15);
    if (url.isEmpty() && chave.trimmed().isEmpty()) {
        throw ErroPix("Informe a location (cobrança dinâmica) ou a chave PIX.");
    }
    if (nome.isEmpty() || municipio.isEmpty()) {
        throw ErroPix("Nome do recebedor e cidade são obrigatórios no BR Code.");
    }
    if (valor < platform::base::Currency()) {
        throw ErroPix("Valor do PIX negativo.");
    }

    // The whole account becomes the value of field 26 and must fit 99 characters. This field takes
    // 18 (4 + 14); a 36-character key takes 40 more, which leaves 41, so a description of up to
    // 37. Beyond that CampoEMV raises ErroPix.
    QString conta = CampoEMV(QStringLiteral("00"), QStringLiteral("br.gov.bcb.pix"));
    if (!url.isEmpty()) {
        conta += CampoEMV(QStringLiteral("25"), url);
    } else {
        conta += CampoEMV(QStringLiteral("01"), chave.trimmed());
        QString info = TextoPix(descricao, 99);
        if (!info.isEmpty()) {
            conta += CampoEMV(QStringLiteral("02"), info);
        }
    }

    QString p = CampoEMV(QStringLiteral("00"), QStringLiteral("01"));
    if (pagamentoUnico) {
        p += CampoEMV(QStringLiteral("01"), QStringLiteral("12"));
    }
    p += CampoEMV(QStringLiteral("26"), conta);
    p += CampoEMV(QStringLiteral("52"), QStringLiteral("0000"));
    p += CampoEMV(QStringLiteral("53"), QStringLiteral("986"));
    if (!valor.IsZero()) {
        p += CampoEMV(QStringLiteral("54"), valor.RoundHalfAwayFromZero(2).ToString(2, QChar('.')));
    }
    p += CampoEMV(QStringLiteral("58"), QStringLiteral("BR"));
    p += CampoEMV(QStringLiteral("59"), nome);
    p += CampoEMV(QStringLiteral("60"), municipio);
    QString digitosCep = SomenteNumeros(cep);
    if (!digitosCep.isEmpty()) {
        p += CampoEMV(QStringLiteral("61"), digitosCep);
    }
    // Filtering also strips the default "***" to nothing; the check below puts it back.
    QString id = url.isEmpty() ? SomenteLetrasENumeros(txid).left(25) : QStringLiteral("***");
    if (id.isEmpty()) {
        id = QStringLiteral("***");
    }
    p += CampoEMV(QStringLiteral("62"), CampoEMV(QStringLiteral("05"), id));
    // The checksum covers its own id and length, so "6304" must be in the text before the CRC is
    // computed.
    p += QStringLiteral("6304");
    std::uint16_t crc = Crc16CcittFalse(p.toLatin1());
    return p + QStringLiteral("%1").arg(crc, 4, 16, QChar('0')).toUpper();
}

}  // namespace platform::fxutil
