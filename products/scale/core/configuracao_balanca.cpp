/*
 * Reads and writes the scale settings as KEY=value lines and supplies the lists from which they
 * are chosen. Reading starts from the defaults and overlays each usable line, so a damaged file
 * still gives a complete configuration; ranges are left to the callers, apart from the time-out.
 * Writing puts out the full set of keys, so lines with other keys are lost when the file is
 * replaced.
 */
#include "products/scale/core/configuracao_balanca.h"

#include "platform/base/erro.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

namespace products {

namespace {

// The order must match valores in GravarConfiguracaoBalanca, which pairs the two arrays by index.
const char* const kChaves[] = {"MODELO",    "PORTA",    "VELOCIDADE", "DATA_BITS",
                               "STOP_BITS", "PARIDADE", "HAND_SHAKE", "TIME_OUT"};

}  // namespace

const QStringList& ModelosBalanca() {
    static const QStringList modelos{QStringLiteral("Nenhuma"), QStringLiteral("Filizola"),
                                     QStringLiteral("Toledo"), QStringLiteral("Urano")};
    return modelos;
}

const QStringList& PortasBalanca() {
    static const QStringList portas = [] {
        QStringList p;
        for (int i = 1; i <= 10; ++i)
            p << QStringLiteral("COM%1").arg(i);
        return p;
    }();
    return portas;
}

const QList<int>& VelocidadesBalanca() {
    static const QList<int> velocidades{110,  300,   600,   1200,  2400,  4800,
                                        9600, 14400, 19200, 38400, 56000, 57600};
    return velocidades;
}

TConfiguracaoBalanca LerConfiguracaoBalanca(const QString& Arquivo, bool* Existe) {
    TConfiguracaoBalanca c;
    QFile f(Arquivo);
    // False also for a file that exists but cannot be opened.
    const bool existe = f.open(QIODevice::ReadOnly);
    if (Existe)
        *Existe = existe;
    if (!existe)
        return c;
    QStringDecoder decoder("Windows-1252");
    const QString texto = decoder(f.readAll());
    // Splitting at LF and trimming drops the CR, so both line endings work. When a key repeats,
    // its last usable value wins.
    for (QString linha : texto.split(QLatin1Char('\n'))) {
        linha = linha.trimmed();
        const int igual = linha.indexOf(QLatin1Char('='));
        // Skips lines without an equals sign (-1) and lines with an empty key (0), such as "=5".
        if (igual <= 0)
            continue;
        const QString chave = linha.left(igual).trimmed().toUpper();
        const QString valor = linha.mid(igual + 1).trimmed();
        // Handled before the conversion below, which would reject a port name as not numeric.
        if (chave == QLatin1String("PORTA")) {
            c.Porta = valor.isEmpty() ? c.Porta : valor;
            continue;
        }
        bool ok = false;
        const int numero = valor.toInt(&ok);
        // A value that overflows int fails here as well and leaves the field as it was.
        if (!ok)
            continue;
        if (chave == QLatin1String("MODELO"))
            c.Modelo = numero;
        else if (chave == QLatin1String("VELOCIDADE"))
            c.Velocidade = numero;
        else if (chave == QLatin1String("DATA_BITS"))
            c.DataBits = numero;
        else if (chave == QLatin1String("STOP_BITS"))
            c.StopBits = numero;
        else if (chave == QLatin1String("PARIDADE"))
            c.Paridade = numero;
        else if (chave == QLatin1String("HAND_SHAKE"))
            c.HandShake = numero;
        else if (chave == QLatin1String("TIME_OUT"))
            c.TimeOut = numero > 0 ? numero : 1000;
    }
    return c;
}

void GravarConfiguracaoBalanca(const QString& Arquivo, const TConfiguracaoBalanca& Config) {
    const QString valores[] = {QString::number(Config.Modelo),     Config.Porta,
                               QString::number(Config.Velocidade), QString::number(Config.DataBits),
                               QString::number(Config.StopBits),   QString::number(Config.Paridade),
                               QString::number(Config.HandShake),  QString::number(Config.TimeOut)};
    QString texto;
    for (int i = 0; i < 8; ++i)
        texto += QLatin1String(kChaves[i]) + QLatin1Char('=') + valores[i] + QLatin1String("\r\n");
    QStringEncoder encoder("Windows-1252");
    const QByteArray bytes = encoder(texto);
    // QSaveFile writes to a temporary file and puts it in place only on commit, so a failed write
    // leaves the old settings intact.
    QSaveFile f(Arquivo);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit())
        throw platform::base::EErro(QString::fromUtf8("Não foi possível gravar o arquivo %1: %2")
                                        .arg(Arquivo, f.errorString()));
}

}  // namespace products
