/*
 * Keeps code tables as parallel lists in which one index is one row, and looks rows up by value,
 * code, text or position. Lookups by value and the case-insensitive one by code use the generic
 * conversions; the exact ones share ValorExatoEm, which raises instead of returning a default.
 */
#include "dfe/codes/core/tabela_codigos.h"

#include "dfe/base/core/dfe_exception.h"
#include "dfe/codes/core/conversao.h"

namespace dfe {

TTabelaCodigos::TTabelaCodigos(std::initializer_list<TLinhaCodigo> linhas) {
    for (const TLinhaCodigo& l : linhas) {
        codigos_.append(QString::fromUtf8(l.codigo));
        textos_.append(QString::fromUtf8(l.texto));
        valores_.append(l.valor);
    }
}

// textos_ stays empty here, so TextoPorOrdem gives an empty text for every ordinal and
// ValorExatoTexto raises for every text.
TTabelaCodigos::TTabelaCodigos(const QStringList& codigos, const QList<int>& valores)
    : codigos_(codigos) {
    for (const int v : valores)
        valores_.append(v);
}

QString TTabelaCodigos::Codigo(int valor) const {
    return EnumeradoToStr(valor, codigos_, valores_).toString();
}

QString TTabelaCodigos::Texto(int valor) const {
    return EnumeradoToStr(valor, textos_, valores_).toString();
}

int TTabelaCodigos::Valor(bool& ok, const QString& codigo) const {
    return StrToEnumerado(ok, codigo, codigos_, valores_).toInt();
}

// The ordinal is a row position, not the stored valor; one out of range gives an empty text.
QString TTabelaCodigos::CodigoPorOrdem(int ordinal) const {
    return ordinal >= 0 && ordinal < codigos_.size() ? codigos_.at(ordinal) : QString();
}

QString TTabelaCodigos::TextoPorOrdem(int ordinal) const {
    return ordinal >= 0 && ordinal < textos_.size() ? textos_.at(ordinal) : QString();
}

int TTabelaCodigos::ValorExato(const QString& codigo, const char* tipo) const {
    return ValorExatoEm(codigos_, codigo, tipo);
}

int TTabelaCodigos::ValorExatoTexto(const QString& texto, const char* tipo) const {
    return ValorExatoEm(textos_, texto, tipo);
}

int TTabelaCodigos::ValorExatoEm(const QStringList& lista, const QString& s,
                                 const char* tipo) const {
    for (int i = 0; i < lista.size(); ++i) {
        // Case counts here and the first equal row wins; lista must be index-aligned with
        // valores_.
        if (lista.at(i) == s)
            return valores_.at(i).toInt();
    }
    throw EFxException(
        QStringLiteral("Valor string inválido para %1: %2").arg(QString::fromLatin1(tipo), s));
}

}  // namespace dfe
