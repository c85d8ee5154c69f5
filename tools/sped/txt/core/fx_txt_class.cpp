/*
 * Turns texts, numbers and dates into delimiter-led fields, gathers finished lines in memory with
 * a tally per record code, and appends them to a file. Integers, and numbers written without a
 * mask, end in the text form of LFill, which cleans, trims and sizes them; masked numbers, dates
 * and DFill build their field directly. Add passes the held lines to WriteBuffer once the chunk
 * size is reached, so a remainder below that size needs an explicit WriteBuffer at the end. The
 * lines and the tally are separate state: writing a chunk empties the first and leaves the second.
 */
#include "tools/sped/txt/core/fx_txt_class.h"

#include <QFile>
#include <QFileInfo>
#include <cmath>

namespace tools::sped {

using platform::base::Currency;

// The index returned is the line's position before any chunk is written; when this call fills the
// chunk, Conteudo is already empty on return. The line is stored and counted before the write, so
// after a failed write it must not be added again. The next Add retries, because the size test is
// "at least", not "equal".
int TFxTXTClass::Add(const QString& AString, bool AddDelimiter) {
    QString linha = trimString_ ? AparaSped(AString) : AString;
    if (linha.isEmpty()) {
        return -1;
    }
    if (AddDelimiter) {
        linha += delimitador_;
    }
    conteudo_.append(linha);
    int indice = static_cast<int>(conteudo_.size()) - 1;
    contagem_[CodigoDaLinha(linha)] += 1;
    if (linhasBuffer_ > 0 && conteudo_.size() >= linhasBuffer_) {
        WriteBuffer();
    }
    return indice;
}

// Gives the tally key: "|C100|1|" starts at 1, finds the next delimiter at 5 and yields "C100".
// Without a second delimiter the rest of the line is the code.
QString TFxTXTClass::CodigoDaLinha(const QString& linha) const {
    // An empty delimiter would match at position 0 and make every code empty, so the whole line is
    // the key.
    if (delimitador_.isEmpty()) {
        return linha;
    }
    qsizetype inicio = linha.startsWith(delimitador_) ? delimitador_.size() : 0;
    qsizetype fim = linha.indexOf(delimitador_, inicio);
    return linha.mid(inicio, fim < 0 ? -1 : fim - inicio);
}

void TFxTXTClass::WriteBuffer() {
    if (nomeArquivo_.isEmpty()) {
        throw EFxTXTClassErro(QStringLiteral("\"NomeArquivo\" não especificado"));
    }
    QByteArray bytes;
    qsizetype tamanho = 0;
    for (const QString& linha : conteudo_) {
        tamanho += linha.size() + 2;
    }
    bytes.reserve(tamanho);
    for (const QString& linha : conteudo_) {
        bytes += CodificarLinhaSped(linha);
        bytes += "\r\n";
    }
    QFile arquivo(nomeArquivo_);
    if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)) {
        throw EFxTXTClassErro(QStringLiteral("Não foi possível abrir o arquivo \"%1\": %2")
                                  .arg(nomeArquivo_, arquivo.errorString()));
    }
    // Taken before the write, since a write can stop halfway: cutting back to this size removes
    // the partial chunk, and a retry does not duplicate lines.
    qint64 tamanhoAntes = arquivo.size();
    bool ok = arquivo.write(bytes) == bytes.size() && arquivo.flush();
    if (!ok) {
        QString erro = arquivo.errorString();
        // The lines stay in Conteudo, so the file goes back to what it held before.
        arquivo.resize(tamanhoAntes);
        arquivo.close();
        throw EFxTXTClassErro(
            QStringLiteral("Não foi possível gravar o arquivo \"%1\": %2").arg(nomeArquivo_, erro));
    }
    arquivo.close();
    // With LinhasBuffer 0 the lines stay, so a second call appends them again unless the caller
    // clears Conteudo.
    if (linhasBuffer_ > 0) {
        conteudo_.clear();
    }
}

// Replaces the held lines with those of the file; the tally is not rebuilt from them.
void TFxTXTClass::LoadFromFile() {
    if (nomeArquivo_.isEmpty()) {
        throw EFxTXTClassErro(QStringLiteral("\"Nome do Arquivo\" não especificado"));
    }
    QFile arquivo(nomeArquivo_);
    if (!arquivo.open(QIODevice::ReadOnly)) {
        throw EFxTXTClassErro(QStringLiteral("Não foi possível abrir o arquivo \"%1\": %2")
                                  .arg(nomeArquivo_, arquivo.errorString()));
    }
    QString texto = QString::fromLatin1(arquivo.readAll());
    texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QStringList linhas = texto.split(QChar('\n'));
    // The final line break leaves an empty last piece: "a\nb\n" splits into "a", "b" and "". An
    // empty file likewise gives no lines.
    if (!linhas.isEmpty() && linhas.last().isEmpty()) {
        linhas.removeLast();
    }
    conteudo_ = linhas;
}

void TFxTXTClass::Reset() {
    conteudo_.clear();
    contagem_.clear();
    if (!nomeArquivo_.isEmpty() && QFileInfo::exists(nomeArquivo_)) {
        QFile::remove(nomeArquivo_);
    }
}

void TFxTXTClass::Check(bool Condicao, const QString& Msg) const {
    if (!Condicao && onError_) {
        onError_(Msg);
    }
}

// Nulo tests the value as given, before cleaning and trimming. Trimming comes before sizing, so
// outer blanks neither use up the width nor get cut in place of text. Size 0 means any length; a
// longer text keeps its first Size characters.
QString TFxTXTClass::LFill(const QString& Value, int Size, bool Nulo, QChar Caracter) const {
    if (Nulo && Value.isEmpty()) {
        return delimitador_;
    }
    // The delimiter and line breaks always leave a text value: they would add a field or a
    // line to the file.
    QString texto = LimparTextoCampo(Value, delimitador_);
    if (trimString_) {
        texto = AparaSped(texto);
    }
    if (Size > 0) {
        if (texto.size() > Size) {
            texto.truncate(Size);
        } else {
            texto = texto.rightJustified(Size, Caracter);
        }
    }
    return delimitador_ + texto;
}

// Takes the same amount twice: the four-decimal one feeds the mask, the double feeds the plain
// digits. A mask other than "#" decides the whole format, and Size and Decimal are then ignored.
QString TFxTXTClass::NumeroComMascara(Currency quatroCasas, double valor, int Size, int Decimal,
                                      bool Nulo, QChar Caracter, const QString& Mascara) const {
    QString mascara = Mascara.isEmpty() ? curMascara_ : Mascara;
    if (Nulo && valor == 0) {
        return delimitador_;
    }
    if (!mascara.isEmpty() && mascara != QLatin1String("#")) {
        return delimitador_ + FormatarComMascara(quatroCasas, mascara);
    }
    QString digitos = FormatarDecimais(valor, Decimal);
    // Drops the decimal separator: "12,50" with Decimal 2 loses index 5 - 2 - 1 = 2 and becomes
    // "1250". With no decimals there is no separator to remove.
    if (Decimal > 0) {
        digitos.remove(digitos.size() - Decimal - 1, 1);
    }
    // Going through an integer drops leading zeros, and an amount that rounds to zero becomes an
    // empty field: 0.001 gives "000", then 0, then the delimiter alone.
    if (Nulo) {
        return LFill(digitos.toLongLong(), Size, Nulo, Caracter);
    }
    return LFill(digitos, Size, false, Caracter);
}

QString TFxTXTClass::LFill(double Value, int Size, int Decimal, bool Nulo, QChar Caracter,
                           const QString& Mascara) const {
    if (!std::isfinite(Value)) {
        throw EFxTXTClassErro(QStringLiteral("Valor numérico inválido."));
    }
    Currency quatroCasas;
    // Callers get the writer's own error type for an amount the conversion refuses.
    try {
        quatroCasas = Currency::FromDoubleBankers(Value);
    } catch (const std::exception&) {
        throw EFxTXTClassErro(QStringLiteral("Valor numérico inválido."));
    }
    return NumeroComMascara(quatroCasas, Value, Size, Decimal, Nulo, Caracter, Mascara);
}

QString TFxTXTClass::LFill(Currency Value, int Size, int Decimal, bool Nulo, QChar Caracter,
                           const QString& Mascara) const {
    return NumeroComMascara(Value, Value.ToDouble(), Size, Decimal, Nulo, Caracter, Mascara);
}

QString TFxTXTClass::LFill(qint64 Value, int Size, bool Nulo, QChar Caracter) const {
    if (Nulo && Value == 0) {
        return delimitador_;
    }
    return LFill(QString::number(Value), Size, false, Caracter);
}

QString TFxTXTClass::LFill(DataSped Value, const QString& Mask, bool Nulo) const {
    if (Nulo && Value.valor == 0) {
        return delimitador_;
    }
    QDate data = platform::base::TDateTimeToDate(Value.valor);
    if (Mask == QLatin1String("ddmmyyyy") && data.year() >= 0 && data.year() <= 9999) {
        // The files' one mask, written without the replacements.
        char digitos[8];
        const int campos[] = {data.day(), data.month(), data.year()};
        digitos[0] = static_cast<char>('0' + campos[0] / 10);
        digitos[1] = static_cast<char>('0' + campos[0] % 10);
        digitos[2] = static_cast<char>('0' + campos[1] / 10);
        digitos[3] = static_cast<char>('0' + campos[1] % 10);
        // Fills the year from its last digit backwards: 2024 puts 4 at index 7 and 2 at index 4,
        // and a short year gets leading zeros.
        for (int i = 0, ano = campos[2]; i < 4; ++i, ano /= 10) {
            digitos[7 - i] = static_cast<char>('0' + ano % 10);
        }
        return delimitador_ + QLatin1String(digitos, 8);
    }
    QString texto = Mask;
    texto.replace(QStringLiteral("yyyy"), QString::number(data.year()).rightJustified(4, '0'));
    texto.replace(QStringLiteral("dd"), QString::number(data.day()).rightJustified(2, '0'));
    texto.replace(QStringLiteral("mm"), QString::number(data.month()).rightJustified(2, '0'));
    return delimitador_ + texto;
}

QString TFxTXTClass::RFill(const QString& Value, int Size, QChar Caracter) const {
    QString texto = LimparTextoCampo(Value, delimitador_);
    if (trimString_) {
        texto = AparaSped(texto);
    }
    if (Size > 0) {
        if (texto.size() > Size) {
            texto.truncate(Size);
        } else {
            texto = texto.leftJustified(Size, Caracter);
        }
    }
    // Runs after the padding and also changes blanks inside the text.
    if (Caracter == QChar('?')) {
        texto.replace(QChar(' '), QChar('?'));
    }
    return delimitador_ + texto;
}

QString TFxTXTClass::DFill(double Value, int Decimal, bool Nulo) const {
    if (Nulo && Value == 0) {
        return delimitador_;
    }
    return delimitador_ + FormatarDecimais(Value, Decimal);
}

QString TFxTXTClass::VLFill(const NumeroOpcional& Value, int Size, int Decimal, QChar Caracter,
                            const QString& Mascara) const {
    // No value gives an empty field, while a zero that is present is written; hence Nulo is false
    // below.
    if (!Value.TemValor()) {
        return delimitador_;
    }
    return LFill(Value.Valor(), Size, Decimal, false, Caracter, Mascara);
}

QString TFxTXTClass::VDFill(const NumeroOpcional& Value, int Decimal) const {
    if (!Value.TemValor()) {
        return delimitador_;
    }
    return DFill(Value.Valor(), Decimal, false);
}

// The old records are released before new ones are created, through the hooks a derived block
// overrides. The file and the period stay as they are.
void TFxSPED::LimpaRegistros() {
    LiberaRegistros();
    Conteudo().clear();
    LimpaContagem();
    CriaRegistros();
}

}  // namespace tools::sped
