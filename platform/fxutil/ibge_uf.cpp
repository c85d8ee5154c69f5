/*
 * Holds the fixed table of Brazilian states and converts between abbreviation, IBGE code and name.
 * The lookups scan the same static list from the start, which is cheap at 27 rows, and signal a
 * miss with 0 or an empty string. Abbreviations are compared as given, without trimming or change
 * of case.
 */
#include "platform/fxutil/ibge_uf.h"

namespace platform::fxutil {

// Rows are in alphabetical order of the name, not of the abbreviation, which is why AP precedes
// AM. SiglasUF exposes this order to its callers.
const QList<UnidadeFederativa>& UnidadesFederativas() {
    static const QList<UnidadeFederativa> tabela = {
        {"AC", 12, "Acre"},
        {"AL", 27, "Alagoas"},
        {"AP", 16, "Amapá"},
        {"AM", 13, "Amazonas"},
        {"BA", 29, "Bahia"},
        {"CE", 23, "Ceará"},
        {"DF", 53, "Distrito Federal"},
        {"ES", 32, "Espírito Santo"},
        {"GO", 52, "Goiás"},
        {"MA", 21, "Maranhão"},
        {"MT", 51, "Mato Grosso"},
        {"MS", 50, "Mato Grosso do Sul"},
        {"MG", 31, "Minas Gerais"},
        {"PA", 15, "Pará"},
        {"PB", 25, "Paraíba"},
        {"PR", 41, "Paraná"},
        {"PE", 26, "Pernambuco"},
        {"PI", 22, "Piauí"},
        {"RJ", 33, "Rio de Janeiro"},
        {"RN", 24, "Rio Grande do Norte"},
        {"RS", 43, "Rio Grande do Sul"},
        {"RO", 11, "Rondônia"},
        {"RR", 14, "Roraima"},
        {"SC", 42, "Santa Catarina"},
        {"SP", 35, "São Paulo"},
        {"SE", 28, "Sergipe"},
        {"TO", 17, "Tocantins"},
    };
    return tabela;
}

const QStringList& SiglasUF() {
    static const QStringList siglas = [] {
        QStringList s;
        for (const auto& uf : UnidadesFederativas()) {
            s.append(QLatin1String(uf.sigla));
        }
        return s;
    }();
    return siglas;
}

int CodigoIBGEDaUF(const QString& uf) {
    for (const auto& u : UnidadesFederativas()) {
        if (uf == QLatin1String(u.sigla)) {
            return u.codigoIBGE;
        }
    }
    return 0;
}

QString UFDoCodigoIBGE(int codigo, bool ambienteNacionalComoDF) {
    // Neither code is in the table, so without the flag 90 and 91 give an empty string. The
    // mapping is one-way: "DF" converts back to 53.
    if (ambienteNacionalComoDF && (codigo == 90 || codigo == 91)) {
        return QStringLiteral("DF");
    }
    for (const auto& u : UnidadesFederativas()) {
        if (u.codigoIBGE == codigo) {
            return QLatin1String(u.sigla);
        }
    }
    return {};
}

bool UFValida(const QString& uf, bool aceitarExterior) {
    // Works because no state has code 0. "EX" can pass here and still has no code or name in the
    // other lookups.
    return CodigoIBGEDaUF(uf) != 0 || (aceitarExterior && uf == QLatin1String("EX"));
}

QString NomeDaUF(const QString& uf) {
    for (const auto& u : UnidadesFederativas()) {
        if (uf == QLatin1String(u.sigla)) {
            // Names hold accented letters in UTF-8 and need this conversion; the abbreviations are
            // plain ASCII, so Latin-1 serves them.
            return QString::fromUtf8(u.nome);
        }
    }
    return {};
}

}  // namespace platform::fxutil
