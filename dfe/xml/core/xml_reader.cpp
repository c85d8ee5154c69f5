/*
 * Turns the bytes of a file or stream into text kept in arquivo_; parsing is left to LerXml in
 * derived readers. Both loaders decode through Decodificar, but only the path overload evens out
 * line ends. A file that cannot be opened throws, so the bool result is true whenever a loader
 * returns.
 */
#include "dfe/xml/core/xml_reader.h"

#include <QFile>
#include <QIODevice>
#include <QStringDecoder>

#include "dfe/base/core/dfe_exception.h"
#include "dfe/xml/core/xml_base.h"

namespace dfe {

namespace {

QString Decodificar(const QByteArray& bytes) {
    if (auto enc = QStringConverter::encodingForData(bytes)) {
        QStringDecoder decoder(*enc);
        return decoder(bytes);
    }
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8(bytes);
    if (utf8.hasError())
        return QString::fromLatin1(bytes);
    return text;
}

}  // namespace

TFxXmlReader::TFxXmlReader() : document_(std::make_unique<TFxXmlDocument>()) {}

TFxXmlReader::~TFxXmlReader() = default;

QVariant TFxXmlReader::ObterConteudo(const TFxXmlNode* node, TFxTipoCampo tipo) const {
    return ObterConteudoTag(node, tipo);
}

bool TFxXmlReader::CarregarArquivo(const QString& caminhoArquivo) {
    QFile file(caminhoArquivo);
    if (!file.open(QIODevice::ReadOnly))
        throw EFxException(file.errorString());
    QString text = Decodificar(file.readAll());
    if (!text.isEmpty() && text[0] == QChar(0xFEFF))
        text.remove(0, 1);
    // Pairs go before lone CRs, or each CR LF would count as two line ends.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList lines = text.split(QLatin1Char('\n'));
    // Text that ends in a line end splits into one extra empty piece, which would otherwise become
    // a blank line.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    QString joined;
    for (const QString& line : lines)
        joined += line + QLatin1String("\r\n");
    arquivo_ = joined;
    return true;
}

bool TFxXmlReader::CarregarArquivo(QIODevice& stream) {
    arquivo_ = Decodificar(stream.readAll());
    return true;
}

QString TFxXmlReader::ObterCNPJCPF(const TFxXmlNode* node) const {
    return dfe::ObterCNPJCPF(node);
}

}  // namespace dfe
