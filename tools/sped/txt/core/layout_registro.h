#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <utility>
#include <vector>

#include "tools/sped/txt/core/fx_txt_class.h"

// Record layouts as field tables: per record (and layout variant) the fields in order, each
// with its fill operation. One builder, MontaLinha, writes every record of a SPED file from
// its table; the tests read the lines back by the same field names.
namespace tools::sped {

template <class R>
struct CampoSped {
    QString nome;
    std::function<QString(const TFxTXTClass&, const R&)> preencher;
};

template <class R>
struct LayoutRegistro {
    QString codigo;  // REG, the line's first field
    std::vector<CampoSped<R>> campos;

    QStringList NomesCampos() const {
        QStringList nomes{QStringLiteral("REG")};
        for (const auto& c : campos) {
            nomes << c.nome;
        }
        return nomes;
    }
};

// The line of one record without its closing delimiter (Add appends it): |REG|field|...
template <class R>
QString MontaLinha(const TFxTXTClass& escritor, const LayoutRegistro<R>& layout, const R& r) {
    QString linha = escritor.LFill(layout.codigo);
    linha.reserve(16 * static_cast<qsizetype>(layout.campos.size() + 1));
    for (const auto& campo : layout.campos) {
        linha += campo.preencher(escritor, r);
    }
    return linha;
}

// The field builders of record type R. Every accessor is a pointer to a member of R or a
// callable taking the record, so a table row names the field and how it is filled.
template <class R>
struct Campos {
    using Campo = CampoSped<R>;

    // A field filled by its own rule (a choice between fill operations).
    template <class F>
    static Campo Livre(const char* nome, F preencher) {
        return {QString::fromLatin1(nome), preencher};
    }
    // LFill of a text (defaults: Size 0, Nulo false, Caracter "0").
    template <class A>
    static Campo Texto(const char* nome, A acesso, int Size = 0, bool Nulo = false,
                       QChar Caracter = QChar('0')) {
        return {QString::fromLatin1(nome),
                [acesso, Size, Nulo, Caracter](const TFxTXTClass& e, const R& r) {
                    return e.LFill(QString(std::invoke(acesso, r)), Size, Nulo, Caracter);
                }};
    }
    // LFill of an integer (an enumeration is written as its ordinal).
    template <class A>
    static Campo Inteiro(const char* nome, A acesso, int Size = 0, bool Nulo = false,
                         QChar Caracter = QChar('0')) {
        return {QString::fromLatin1(nome),
                [acesso, Size, Nulo, Caracter](const TFxTXTClass& e, const R& r) {
                    return e.LFill(static_cast<qint64>(std::invoke(acesso, r)), Size, Nulo,
                                   Caracter);
                }};
    }
    // LFill of a date, mask "ddmmyyyy", empty when there is no date.
    template <class A>
    static Campo Data(const char* nome, A acesso) {
        return {QString::fromLatin1(nome), [acesso](const TFxTXTClass& e, const R& r) {
                    return e.LFill(DataSped{std::invoke(acesso, r)});
                }};
    }
    // LFill of a number (the mask of the writer unless one is given).
    template <class A>
    static Campo Numero(const char* nome, A acesso, int Decimal = 2, bool Nulo = false,
                        const QString& Mascara = {}) {
        return {QString::fromLatin1(nome),
                [acesso, Decimal, Nulo, Mascara](const TFxTXTClass& e, const R& r) {
                    return e.LFill(std::invoke(acesso, r), 0, Decimal, Nulo, QChar('0'), Mascara);
                }};
    }
    // LFill of a number with a width (it matters only without a mask).
    template <class A>
    static Campo NumeroLargura(const char* nome, A acesso, int Size, int Decimal = 2,
                               bool Nulo = false, const QString& Mascara = {}) {
        return {QString::fromLatin1(nome),
                [acesso, Size, Decimal, Nulo, Mascara](const TFxTXTClass& e, const R& r) {
                    return e.LFill(std::invoke(acesso, r), Size, Decimal, Nulo, QChar('0'),
                                   Mascara);
                }};
    }
    // DFill: exactly Decimal decimals.
    template <class A>
    static Campo Decimais(const char* nome, A acesso, int Decimal, bool Nulo = false) {
        return {QString::fromLatin1(nome),
                [acesso, Decimal, Nulo](const TFxTXTClass& e, const R& r) {
                    return e.DFill(static_cast<double>(std::invoke(acesso, r)), Decimal, Nulo);
                }};
    }
    // VLFill of an optional number.
    template <class A>
    static Campo Valor(const char* nome, A acesso, int Size = 0, int Decimal = 2,
                       QChar Caracter = QChar('0'), const QString& Mascara = {}) {
        return {QString::fromLatin1(nome),
                [acesso, Size, Decimal, Caracter, Mascara](const TFxTXTClass& e, const R& r) {
                    return e.VLFill(std::invoke(acesso, r), Size, Decimal, Caracter, Mascara);
                }};
    }
    // VDFill of an optional number.
    template <class A>
    static Campo ValorDecimais(const char* nome, A acesso, int Decimal) {
        return {QString::fromLatin1(nome), [acesso, Decimal](const TFxTXTClass& e, const R& r) {
                    return e.VDFill(std::invoke(acesso, r), Decimal);
                }};
    }
};

}  // namespace tools::sped
