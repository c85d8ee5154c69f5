#include "tools/nfeimport/datamodule/core/correspondencias_fiscais.h"
#include "platform/fxutil/texto.h"

namespace tools::nfeimport {

namespace {

// An edit mask whose literals are not part of the input ("…;0;_"): each "9" takes the next
// character, a blank when the input runs out.
QString Mascarar(const QString& digitos, const QString& mascara) {
    QString r;
    int i = 0;
    for (const QChar m : mascara) {
        if (m == QLatin1Char('9'))
            r += i < digitos.size() ? digitos.at(i++) : QLatin1Char(' ');
        else
            r += m;
    }
    return r;
}

}  // namespace

int IndiceTexto(const QString& texto, const QStringList& lista) {
    const QString alvo = platform::fxutil::MaiusculasASCII(texto);
    for (int i = 0; i < lista.size(); ++i)
        if (platform::fxutil::MaiusculasASCII(lista.at(i)) == alvo)
            return i;
    return -1;
}

int AliquotaInterestadual(const QString& origem, const QString& ufOrigem,
                          const QString& ufDestino) {
    static const QStringList importados = {"1", "2", "3", "8"};
    static const QStringList sulSudeste = {"PR", "SC", "RS", "SP", "MG", "RJ"};
    static const QStringList destinos = {"ES", "AC", "AM", "AP", "RO", "RR", "PA",
                                         "TO", "MT", "MS", "GO", "DF", "MA", "PI",
                                         "BA", "SE", "AL", "PE", "PB", "RN", "CE"};
    if (IndiceTexto(origem, importados) >= 0)
        return 4;
    if (IndiceTexto(ufOrigem, sulSudeste) >= 0 && IndiceTexto(ufDestino, destinos) >= 0)
        return 7;
    return 12;
}

QString FormatarCpfCnpj(const QString& digitos) {
    if (digitos.size() == 11)
        return Mascarar(digitos, QStringLiteral("999.999.999-99"));
    if (digitos.size() == 14)
        return Mascarar(digitos, QStringLiteral("99.999.999/9999-99"));
    return digitos;
}

QString FormatarNCM(const QString& digitos) {
    switch (digitos.size()) {
        case 2:
            return Mascarar(digitos, QStringLiteral("99"));
        case 4:
            return Mascarar(digitos, QStringLiteral("99.99"));
        case 6:
            return Mascarar(digitos, QStringLiteral("99.99.99"));
        case 7:
            return Mascarar(digitos, QStringLiteral("99.99.99.9"));
        case 8:
            return Mascarar(digitos, QStringLiteral("99.99.99.9.9"));
        default:
            return Mascarar(digitos, QStringLiteral("99999999"));
    }
}

QString FormatarCEST(const QString& digitos) {
    return Mascarar(digitos, QStringLiteral("99.999.99"));
}

QString VariantParaTexto(const QVariant& valor) {
    return valor.isNull() ? QString() : valor.toString();
}

int VariantParaInteiro(const QVariant& valor) {
    if (valor.isNull())
        return 0;
    bool ok = false;
    const int v = valor.toString().trimmed().toInt(&ok);
    return ok ? v : 0;
}

}  // namespace tools::nfeimport
