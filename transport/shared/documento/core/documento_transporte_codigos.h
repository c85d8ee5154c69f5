#pragma once

#include <QString>
#include <cstdint>
#include <exception>

#include "dfe/codes/core/conversao.h"
#include "dfe/codes/core/tabela_codigos.h"

// The coded enumerations of a transport document family, built from its lists: a type's list
// LISTA(X) gives X(member, XML code, printed text) in member order, and the family's table of
// types names each type with its writer and reader. From them come the enumeration (one byte,
// the ordinal the member's position), its code table and the pair of conversions of its kind:
// - lookup: code to value compares ignoring case, first equal code wins (ok true), else the
//   first member with ok false; value to code takes the last entry of the member, empty when
//   there is none; never raises;
// - indexed: value to code by ordinal, code to value matching exactly, raising EFxException
//   "Valor string inválido para <Type>: <code>".
// Each family's header declares its enumerations and conversions and its source defines the
// tables (Tabela<Type>(), in an unnamed namespace) and the conversions.

#define DOC_TRANSP_MEMBRO(m, codigo, texto) m,
#define DOC_TRANSP_LINHA(m, codigo, texto) {static_cast<int>(E::m), codigo, texto},

#define DOC_TRANSP_ENUM(Type, LISTA) enum class Type : std::uint8_t { LISTA(DOC_TRANSP_MEMBRO) };

#define DOC_TRANSP_TABELA(Type, LISTA)                                      \
    const dfe::TTabelaCodigos& Tabela##Type() {                             \
        using E = Type;                                                     \
        static const dfe::TTabelaCodigos tabela({LISTA(DOC_TRANSP_LINHA)}); \
        return tabela;                                                      \
    }

#define DOC_TRANSP_DECLARAR_LOOKUP(Type, ToStr, StrTo) \
    QString ToStr(Type value);                         \
    Type StrTo(bool& ok, const QString& s);

#define DOC_TRANSP_DEFINIR_LOOKUP(Type, ToStr, StrTo)          \
    QString ToStr(Type value) {                                \
        return Tabela##Type().Codigo(static_cast<int>(value)); \
    }                                                          \
    Type StrTo(bool& ok, const QString& s) {                   \
        return static_cast<Type>(Tabela##Type().Valor(ok, s)); \
    }

#define DOC_TRANSP_DECLARAR_INDEXADO(Type, ToStr, StrTo) \
    QString ToStr(Type value);                           \
    Type StrTo(const QString& s);

#define DOC_TRANSP_DEFINIR_INDEXADO(Type, ToStr, StrTo)                \
    QString ToStr(Type value) {                                        \
        return Tabela##Type().CodigoPorOrdem(static_cast<int>(value)); \
    }                                                                  \
    Type StrTo(const QString& s) {                                     \
        return static_cast<Type>(Tabela##Type().ValorExato(s, #Type)); \
    }

// A printed text: the member's text, empty for a member without one.
#define DOC_TRANSP_DEFINIR_TEXTO(Type, ToTexto)               \
    QString ToTexto(Type value) {                             \
        return Tabela##Type().Texto(static_cast<int>(value)); \
    }

namespace transport::documento {

// The six-digit code of an event type; empty for a type without one.
inline QString CodigoDoTipoEvento(dfe::TFxTipoEvento tipo) {
    try {
        return dfe::TipoEventoToStr(tipo);
    } catch (const std::exception&) {
        return QString();
    }
}

// The number of a version from its code ("3.00" is 3); `semCodigo` for a version without one.
inline double NumeroDaVersao(const QString& codigo, double semCodigo) {
    return codigo.isEmpty() ? semCodigo : codigo.toDouble();
}

}  // namespace transport::documento
