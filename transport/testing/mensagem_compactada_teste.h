#pragma once

// The compressed message of a transport request as the fake servers receive it: Base64 of a
// gzip stream on one line, decoded for the tests that read the document sent.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <string>

#include "platform/net/decompression.h"

namespace transport::teste {

// The Base64 text b64 of the request body `corpo` decoded into xml: one line of Base64 and the
// gzip header checked.
inline ::testing::AssertionResult Descompactar(const QString& b64, const std::string& corpo,
                                               QString& xml) {
    if (b64.contains('\n') || b64.contains('\r') || b64.contains('<'))
        return ::testing::AssertionFailure() << "not one line of Base64: " << corpo;
    const QByteArray gz =
        QByteArray::fromBase64(b64.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (gz.left(10) != QByteArray::fromHex("1f8b08000000000000ff"))
        return ::testing::AssertionFailure() << "gzip header " << gz.left(10).toHex().data();
    xml = QString::fromUtf8(platform::net::Descompactar(gz));
    return ::testing::AssertionSuccess();
}

}  // namespace transport::teste
