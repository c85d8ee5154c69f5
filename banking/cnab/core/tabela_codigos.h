#pragma once

#include <QString>
#include <algorithm>
#include <array>
#include <cstddef>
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

// A list of tables searched in order: written in place (`{kProprios, kComuns}`), or kept as a
// constant array of spans when a table is put together from segments that several banks share
// (`constexpr std::span<const CodigoTexto> kTabela[] = {kProprios, kComuns};`). A bank's own
// rows go first where they override a shared one.
template <typename Tipo>
using TabelasTipo = std::initializer_list<std::span<const CodigoTipo<Tipo>>>;
using TabelasTexto = std::initializer_list<std::span<const CodigoTexto>>;
template <typename Tipo>
using SegmentosTipo = std::span<const std::span<const CodigoTipo<Tipo>>>;
using SegmentosTexto = std::span<const std::span<const CodigoTexto>>;

// The rows of `tabela` from the one with code `primeiro` through the next one with code
// `ultimo`, as they stand: a run of a shared table (or of another of the bank's own) that a table
// lists again. Empty when `tabela` lacks either code.
template <typename Linha>
constexpr std::span<const Linha> Trecho(std::span<const Linha> tabela, int primeiro, int ultimo) {
    for (std::size_t i = 0; i < tabela.size(); ++i) {
        if (tabela[i].codigo != primeiro) {
            continue;
        }
        for (std::size_t j = i; j < tabela.size(); ++j) {
            if (tabela[j].codigo == ultimo) {
                return tabela.subspan(i, j - i + 1);
            }
        }
        break;
    }
    return {};
}

template <typename Linha, std::size_t N>
constexpr std::span<const Linha> Trecho(const Linha (&tabela)[N], int primeiro, int ultimo) {
    return Trecho(std::span<const Linha>(tabela), primeiro, ultimo);
}

// The lists of segments one after the other: a table that lists another whole after (or
// before) rows of its own.
template <typename Linha, std::size_t... N>
constexpr std::array<std::span<const Linha>, (N + ...)> Juntar(
    const std::span<const Linha> (&... listas)[N]) {
    std::array<std::span<const Linha>, (N + ...)> junta{};
    std::size_t i = 0;
    ((std::copy(std::begin(listas), std::end(listas), junta.begin() + i), i += N), ...);
    return junta;
}

// The kind of a code, if a table has it.
template <typename Tipo>
std::optional<Tipo> TipoDoCodigo(SegmentosTipo<Tipo> tabelas, int codigo) {
    for (const auto& tabela : tabelas) {
        for (const CodigoTipo<Tipo>& linha : tabela) {
            if (linha.codigo == codigo) {
                return linha.tipo;
            }
        }
    }
    return std::nullopt;
}

template <typename Tipo>
std::optional<Tipo> TipoDoCodigo(TabelasTipo<Tipo> tabelas, int codigo) {
    return TipoDoCodigo<Tipo>(SegmentosTipo<Tipo>(tabelas.begin(), tabelas.size()), codigo);
}

// The code of a kind (the first row that names it), if a table has it.
template <typename Tipo>
std::optional<int> CodigoDoTipo(SegmentosTipo<Tipo> tabelas, Tipo tipo) {
    for (const auto& tabela : tabelas) {
        for (const CodigoTipo<Tipo>& linha : tabela) {
            if (linha.tipo == tipo) {
                return linha.codigo;
            }
        }
    }
    return std::nullopt;
}

template <typename Tipo>
std::optional<int> CodigoDoTipo(TabelasTipo<Tipo> tabelas, Tipo tipo) {
    return CodigoDoTipo<Tipo>(SegmentosTipo<Tipo>(tabelas.begin(), tabelas.size()), tipo);
}

// The row of a code's text, if a table has it (its text may be the placeholder).
inline const CodigoTexto* LinhaDoCodigo(SegmentosTexto tabelas, int codigo) {
    for (const auto& tabela : tabelas) {
        for (const CodigoTexto& linha : tabela) {
            if (linha.codigo == codigo) {
                return &linha;
            }
        }
    }
    return nullptr;
}

inline const CodigoTexto* LinhaDoCodigo(TabelasTexto tabelas, int codigo) {
    return LinhaDoCodigo(SegmentosTexto(tabelas.begin(), tabelas.size()), codigo);
}

// The text of a code; empty when no table has it or its row holds the placeholder.
inline QString TextoDoCodigo(SegmentosTexto tabelas, int codigo) {
    const CodigoTexto* linha = LinhaDoCodigo(tabelas, codigo);
    return linha != nullptr && linha->texto != nullptr ? QString::fromUtf8(linha->texto)
                                                       : QString();
}

inline QString TextoDoCodigo(TabelasTexto tabelas, int codigo) {
    return TextoDoCodigo(SegmentosTexto(tabelas.begin(), tabelas.size()), codigo);
}

// A code as the files write it: at least two digits.
inline QString CodigoDoisDigitos(int codigo) {
    // Written for every title of a remittance: the codes 00 to 99 are made once and shared.
    static const std::array<QString, 100> kCodigos = [] {
        std::array<QString, 100> codigos;
        for (int i = 0; i < 100; ++i) {
            codigos[i] = QString::number(i).rightJustified(2, QChar('0'));
        }
        return codigos;
    }();
    if (codigo >= 0 && codigo < 100) {
        return kCodigos[codigo];
    }
    return QString::number(codigo).rightJustified(2, QChar('0'));
}

// The text of a reason in a layout's table: its wording; "NN - Motivo NN" for a code the table
// lists without carrying its wording; "NN - Outros Motivos" for a code it does not list (the
// code whole, at least two digits).
inline QString TextoMotivoOuOutros(SegmentosTexto tabelas, int codigo) {
    if (const CodigoTexto* linha = LinhaDoCodigo(tabelas, codigo)) {
        return linha->texto != nullptr
                   ? QString::fromUtf8(linha->texto)
                   : QStringLiteral("%1 - Motivo %1").arg(CodigoDoisDigitos(codigo));
    }
    return CodigoDoisDigitos(codigo) + QStringLiteral(" - Outros Motivos");
}

inline QString TextoMotivoOuOutros(std::span<const CodigoTexto> tabela, int codigo) {
    return TextoMotivoOuOutros(SegmentosTexto(&tabela, 1), codigo);
}

// A code read from a file as a whole number; `padrao` when it is not one ("A1", blanks).
inline int CodigoNumerico(const QString& codigo, int padrao) {
    bool ok = false;
    const int n = codigo.trimmed().toInt(&ok);
    return ok && n >= 0 ? n : padrao;
}

}  // namespace banking
