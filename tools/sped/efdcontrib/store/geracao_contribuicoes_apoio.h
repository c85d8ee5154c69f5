#pragma once

// What the block writers of the EFD Contribuições generation share across their files: the
// row reader, the integer readings with their messages and the tax-situation tables.

#include <QString>
#include <array>
#include <utility>
#include <vector>

#include "platform/base/date_time.h"
#include "platform/base/erro.h"
#include "platform/db/fields_by_name.h"
#include "platform/db/query.h"
#include "tools/sped/efdcontrib/core/epc_conversoes.h"
#include "tools/sped/efdcontrib/core/fx_sped_pis_cofins.h"

namespace tools::efdcontrib::apoio {

using platform::base::Currency;
using platform::base::DateToTDateTime;
using platform::base::EErro;
using platform::db::Connection;
using platform::db::Query;
using namespace tools::sped::efdcontrib;

// The columns of the current row of a query.
class Linha {
public:
    explicit Linha(const Query& q) : campos_(q) {}
    QString S(const char* c) const { return Campo(c).AsString(); }
    QString T(const char* c) const { return S(c).trimmed(); }
    bool Nulo(const char* c) const { return Campo(c).IsNull(); }
    Currency M(const char* c) const {
        const auto& f = Campo(c);
        return f.IsNull() ? Currency() : f.AsCurrency();
    }
    double F(const char* c) const {
        const auto& f = Campo(c);
        return f.IsNull() ? 0.0 : f.AsFloat();
    }
    TDateTime D(const char* c) const {
        const auto& f = Campo(c);
        return f.IsNull() ? 0 : DateToTDateTime(f.AsDate());
    }
    // An integer column: null is 0.
    int I(const char* c) const {
        const auto& f = Campo(c);
        return f.IsNull() ? 0 : f.AsInteger();
    }

private:
    const platform::db::Field& Campo(const char* c) const { return campos_(c); }

    platform::db::FieldsByName campos_;
};

inline QString MensagemInteiro(const QString& texto) {
    return QStringLiteral("\"%1\" não é um valor inteiro válido").arg(texto);
}

// A column's text as an integer: null is 0, a text that is no number the conversion error.
inline int InteiroDoTexto(const QString& texto, bool nulo) {
    if (nulo) {
        return 0;
    }
    bool ok = false;
    const int n = texto.trimmed().toInt(&ok);
    if (!ok) {
        throw EErro(MensagemInteiro(texto));
    }
    return n;
}

// A column read as an integer, as above.
inline int Inteiro(const Query& q, const char* coluna) {
    const auto& f = q.FieldByName(QLatin1String(coluna));
    return f.IsNull() ? 0 : InteiroDoTexto(f.AsString(), false);
}

// The same, with the message of the company's setting for a text that is no number.
inline int InteiroOuMensagem(const Query& q, const char* coluna, const QString& mensagem) {
    try {
        return Inteiro(q, coluna);
    } catch (const EErro&) {
        throw EErro(mensagem);
    }
}

inline int Flag(bool marcado) {
    return marcado ? 1 : 0;
}

// The PIS/COFINS situations a group keeps, by code: a kept code gives its situation, any
// other the group's default. Worked out once per code, not per line.
class Situacoes {
public:
    explicit Situacoes(const std::initializer_list<int>& mantidos) {
        ordinais_.fill(-1);
        for (const int m : mantidos) {
            const QString texto = QString::number(m).rightJustified(2, QChar('0'));
            for (int i = 0; i < static_cast<int>(stpisNenhum); ++i) {
                if (CstPisParaTexto(static_cast<TFxCstPis>(i)) == texto) {
                    ordinais_[static_cast<std::size_t>(m)] = i;
                    break;
                }
            }
        }
    }
    template <class E>
    E De(int codigo, E padrao) const {
        const int o =
            codigo >= 0 && codigo < 100 ? ordinais_[static_cast<std::size_t>(codigo)] : -1;
        return o < 0 ? padrao : static_cast<E>(o);
    }

private:
    std::array<int, 100> ordinais_{};
};

constexpr std::initializer_list<int> kCstEntradas = {50, 51, 52, 53, 54, 55, 56, 60, 61, 62, 63,
                                                     64, 65, 66, 67, 70, 71, 72, 73, 74, 75, 98};
constexpr std::initializer_list<int> kCstSaidas = {1, 2, 3, 4, 5, 6, 7, 8, 9, 49};
inline const Situacoes kSituacoesEntradas(kCstEntradas);
inline const Situacoes kSituacoesSaidas(kCstSaidas);

// The ICMS situation of an incoming item by the two digits after its origin.
inline TFxCstIcms CstIcmsEntrada(const QString& cst) {
    const QString digitos = cst.trimmed().mid(1, 2);
    bool ok = false;
    int codigo = digitos.toInt(&ok);
    if (!ok) {
        codigo = 0;
    }
    // The situations of origin 0 are the ordinals 1 to 11 of the ICMS table.
    static const int situacoes[] = {0, 10, 20, 30, 40, 41, 50, 51, 60, 70, 90};
    for (int i = 0; i < static_cast<int>(std::size(situacoes)); ++i) {
        if (situacoes[i] == codigo) {
            return 1 + i;
        }
    }
    throw EErro(QStringLiteral("CST %1 não tratado, favor contactar suporte técnico").arg(digitos));
}

inline constexpr TFxCstIcms kIcmsTributadaIntegralmente = 1;

}  // namespace tools::efdcontrib::apoio
