/*
 * Turns INI texts into typed values and builds the names of numbered sections. Both regional date
 * readers share one parser: a fixed pattern picks the parts out of the trimmed text, QDate and
 * QTime reject impossible values, and the output is written last, so a failed reading leaves the
 * caller's variable as it was. The date and decimal readings of the class fetch the key as text
 * first, so an absent key arrives as an empty text and ends as the default.
 */
#include "nfse/library/model/core/leitura_ini.h"

#include <QDate>
#include <QRegularExpression>
#include <QTime>
#include <optional>

#include "platform/fxutil/conversao.h"

namespace nfse::library {

namespace {

bool Ler(const QString& texto, TDateTime& valor, bool comHora) {
    static const QRegularExpression soData(
        QStringLiteral(R"(^(\d{1,2})/(\d{1,2})/(\d{2}|\d{4})$)"));
    static const QRegularExpression dataHora(QStringLiteral(
        R"(^(\d{1,2})/(\d{1,2})/(\d{2}|\d{4})(?:\s+(\d{1,2}):(\d{2})(?::(\d{2}))?)?$)"));
    const QRegularExpressionMatch m = (comHora ? dataHora : soData).match(texto.trimmed());
    if (!m.hasMatch())
        return false;
    int ano = m.captured(3).toInt();
    // Two-digit years turn at 50: 49 becomes 2049 and 50 becomes 1950. Four digits are taken as
    // written.
    if (m.captured(3).size() == 2)
        ano += ano < 50 ? 2000 : 1900;
    const QDate data(ano, m.captured(2).toInt(), m.captured(1).toInt());
    if (!data.isValid())
        return false;
    QTime hora(0, 0);
    // Group 4 has no length when the optional time is missing, and the hour then stays at
    // midnight.
    if (comHora && m.capturedLength(4) > 0) {
        hora = QTime(m.captured(4).toInt(), m.captured(5).toInt(),
                     m.capturedLength(6) > 0 ? m.captured(6).toInt() : 0);
        if (!hora.isValid())
            return false;
    }
    valor = platform::base::DateTimeToTDateTime(data, hora);
    return true;
}

}  // namespace

bool LerDataHoraRegional(const QString& texto, TDateTime& valor) {
    return Ler(texto, valor, true);
}

bool LerDataRegional(const QString& texto, TDateTime& valor) {
    return Ler(texto, valor, false);
}

QString SecaoNumerada(const QString& prefixo, int numero, int largura) {
    // Padding never cuts: 100 with width 2 gives three digits.
    return prefixo + QString::number(numero).rightJustified(largura, QLatin1Char('0'));
}

int MaiorNumero(int largura) {
    // Width 3 multiplies up to 1000 and returns 999; a 32-bit int overflows from width 10.
    int n = 1;
    for (int i = 0; i < largura; ++i)
        n *= 10;
    return n - 1;
}

bool TLeituraIni::TemChave(const QString& secao, const char* chave) const {
    return ini_.ValueExists(secao, QLatin1String(chave));
}

QString TLeituraIni::Texto(const QString& secao, const char* chave, const QString& padrao) const {
    return ini_.ReadString(secao, QLatin1String(chave), padrao);
}

int TLeituraIni::Inteiro(const QString& secao, const char* chave, int padrao) const {
    return ini_.ReadInteger(secao, QLatin1String(chave), padrao);
}

Currency TLeituraIni::Decimal(const QString& secao, const char* chave) const {
    const std::optional<double> v = platform::fxutil::ConverterDecimal(Texto(secao, chave));
    return v ? Currency::FromDoubleBankers(*v) : Currency();
}

TDateTime TLeituraIni::Data(const QString& secao, const char* chave, TDateTime padrao) const {
    TDateTime valor = 0;
    return LerDataRegional(Texto(secao, chave), valor) ? valor : padrao;
}

TDateTime TLeituraIni::DataHora(const QString& secao, const char* chave, TDateTime padrao) const {
    TDateTime valor = 0;
    return LerDataHoraRegional(Texto(secao, chave), valor) ? valor : padrao;
}

}  // namespace nfse::library
