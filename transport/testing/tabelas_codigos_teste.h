#pragma once

// The code tables of the transport documents' enumerations seen through ordinals, for the tests
// that walk every row of a table: the table's writer, printed text and reader, its rows as the
// layout gives them, the codes outside it, and the checks every such table passes.

#include <gtest/gtest.h>

#include <QString>
#include <algorithm>
#include <functional>
#include <initializer_list>
#include <ostream>
#include <utility>
#include <vector>

namespace transport::teste {

// One row of a code table as the layout gives it: ordinal, code, printed text.
struct LinhaCodigo {
    int ordinal;
    const char* codigo;
    const char* texto;
};

// One enumeration's code table seen through ordinals.
struct TabelaCodigos {
    const char* nome;
    std::function<QString(int)> paraCodigo;
    std::function<QString(int)> paraTexto;  // empty: the enumeration has no printed text
    std::function<int(bool&, const QString&)> paraValor;
    std::vector<LinhaCodigo> linhas;
    std::vector<const char*> fora;  // codes outside the table: the first row's value, ok false
    int primeiro = 0;               // the value of the table's first row
};

template <typename E>
TabelaCodigos Tabela(const char* nome, QString (*toStr)(E), E (*strTo)(bool&, const QString&),
                     std::vector<LinhaCodigo> linhas, std::vector<const char*> fora,
                     QString (*toTexto)(E) = nullptr) {
    TabelaCodigos t{nome,
                    [toStr](int i) { return toStr(static_cast<E>(i)); },
                    {},
                    [strTo](bool& ok, const QString& s) { return static_cast<int>(strTo(ok, s)); },
                    std::move(linhas),
                    std::move(fora)};
    if (toTexto)
        t.paraTexto = [toTexto](int i) { return toTexto(static_cast<E>(i)); };
    return t;
}

inline void PrintTo(const TabelaCodigos& t, std::ostream* os) {
    *os << t.nome;
}

// Rows of codes alone, numbered from 0.
inline std::vector<LinhaCodigo> Codigos(std::initializer_list<const char*> codigos) {
    std::vector<LinhaCodigo> l;
    int i = 0;
    for (const char* c : codigos)
        l.push_back({i++, c, ""});
    return l;
}

// A row written: its code and, where the enumeration has one, its printed text.
inline void ConferirEscrita(const TabelaCodigos& t, const LinhaCodigo& l) {
    EXPECT_EQ(t.paraCodigo(l.ordinal), QString::fromUtf8(l.codigo)) << l.ordinal;
    if (t.paraTexto) {
        EXPECT_EQ(t.paraTexto(l.ordinal), QString::fromUtf8(l.texto)) << l.ordinal;
    }
}

// The codes outside the table read as the first row's value with the flag cleared; the member
// `alem`, past the table, writes the empty texts.
inline void ConferirForaDaTabela(const TabelaCodigos& t, int alem) {
    for (const char* codigo : t.fora) {
        bool ok = true;
        EXPECT_EQ(t.paraValor(ok, QString::fromUtf8(codigo)), t.primeiro) << codigo;
        EXPECT_FALSE(ok) << codigo;
    }
    EXPECT_TRUE(t.paraCodigo(alem).isEmpty());
    if (t.paraTexto) {
        EXPECT_TRUE(t.paraTexto(alem).isEmpty());
    }
}

// The largest ordinal of the table's rows (0 without rows).
inline int MaiorOrdinal(const TabelaCodigos& t) {
    int maior = 0;
    for (const LinhaCodigo& l : t.linhas)
        maior = std::max(maior, l.ordinal);
    return maior;
}

// Every row written and its code read in its own, lower and upper case (found, the value read
// checked by `conferirValor`), then the codes outside the table and the member `alem`.
inline void ConferirTabela(const TabelaCodigos& t, int alem,
                           const std::function<void(const LinhaCodigo& l, int valor,
                                                    const QString& lido)>& conferirValor) {
    for (const LinhaCodigo& l : t.linhas) {
        ConferirEscrita(t, l);
        const QString codigo = QString::fromUtf8(l.codigo);
        for (const QString& lido : {codigo, codigo.toLower(), codigo.toUpper()}) {
            bool ok = false;
            const int valor = t.paraValor(ok, lido);
            EXPECT_TRUE(ok) << lido.toStdString();
            conferirValor(l, valor, lido);
        }
    }
    ConferirForaDaTabela(t, alem);
}

}  // namespace transport::teste
