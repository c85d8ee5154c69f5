#pragma once

#include <QString>
#include <initializer_list>
#include <optional>
#include <span>

namespace banking {

// The code tables of the bank layouts: occurrence codes to kinds and back, codes to texts.
// A layout keeps its rows in constant arrays and looks them up through a list of tables,
// searched in order (the format's own table before the one both formats share); the first
// row that matches answers. `Tipo` is the kind the codes stand for (an occurrence kind).
template <typename Tipo>
struct CodigoTipo {
    int codigo;
    Tipo tipo;
};

struct CodigoTexto {
    int codigo;
    const char* texto;  // UTF-8; nullptr: the layout's placeholder text
};

template <typename Tipo>
using TabelasTipo = std::initializer_list<std::span<const CodigoTipo<Tipo>>>;
using TabelasTexto = std::initializer_list<std::span<const CodigoTexto>>;

// The kind of a code, if a table has it.
template <typename Tipo>
std::optional<Tipo> TipoDoCodigo(TabelasTipo<Tipo> tabelas, int codigo) {
    for (const auto& tabela : tabelas) {
        for (const CodigoTipo<Tipo>& linha : tabela) {
            if (linha.codigo == codigo) {
                return linha.tipo;
            }
        }
    }
    return std::nullopt;
}

// The code of a kind (the first row that names it), if a table has it.
template <typename Tipo>
std::optional<int> CodigoDoTipo(TabelasTipo<Tipo> tabelas, Tipo tipo) {
    for (const auto& tabela : tabelas) {
        for (const CodigoTipo<Tipo>& linha : tabela) {
            if (linha.tipo == tipo) {
                return linha.codigo;
            }
        }
    }
    return std::nullopt;
}

// The row of a code's text, if a table has it (its text may be the placeholder).
inline const CodigoTexto* LinhaDoCodigo(TabelasTexto tabelas, int codigo) {
    for (const auto& tabela : tabelas) {
        for (const CodigoTexto& linha : tabela) {
            if (linha.codigo == codigo) {
                return &linha;
            }
        }
    }
    return nullptr;
}

// The text of a code; empty when no table has it or its row holds the placeholder.
inline QString TextoDoCodigo(TabelasTexto tabelas, int codigo) {
    const CodigoTexto* linha = LinhaDoCodigo(tabelas, codigo);
    return linha != nullptr && linha->texto != nullptr ? QString::fromUtf8(linha->texto)
                                                       : QString();
}

// A code as the files write it: at least two digits.
inline QString CodigoDoisDigitos(int codigo) {
    return QString::number(codigo).rightJustified(2, QChar('0'));
}

// The text of a reason in a layout's table: its wording; "NN - Motivo NN" for a code the table
// lists without carrying its wording; "NN - Outros Motivos" for a code it does not list (the
// code whole, at least two digits).
inline QString TextoMotivoOuOutros(std::span<const CodigoTexto> tabela, int codigo) {
    if (const CodigoTexto* linha = LinhaDoCodigo({tabela}, codigo)) {
        return linha->texto != nullptr
                   ? QString::fromUtf8(linha->texto)
                   : QStringLiteral("%1 - Motivo %1").arg(CodigoDoisDigitos(codigo));
    }
    return CodigoDoisDigitos(codigo) + QStringLiteral(" - Outros Motivos");
}

// A code read from a file as a whole number; `padrao` when it is not one ("A1", blanks).
inline int CodigoNumerico(const QString& codigo, int padrao) {
    bool ok = false;
    const int n = codigo.trimmed().toInt(&ok);
    return ok && n >= 0 ? n : padrao;
}

}  // namespace banking
