#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include "platform/base/date_time.h"
#include "tools/sped/txt/core/fx_txt_class.h"

// What the tests of the EFD Contribuições blocks share: dates, expected lines, and a block set
// up as the file component sets it up, collecting its reports.
namespace tools::sped::efdcontrib::teste {

inline tools::sped::TDateTime D(int a, int m, int d) {
    return platform::base::DateToTDateTime(QDate(a, m, d));
}

// A line as the layout writes it: "|" before and after every field.
inline QString L(const QStringList& campos) {
    return QLatin1Char('|') + campos.join(QLatin1Char('|')) + QLatin1Char('|');
}

template <class B>
struct BlocoConfigurado {
    B b;
    QStringList erros;
    explicit BlocoConfigurado(tools::sped::TDateTime inicio = D(2024, 1, 1)) {
        b.SetDelimitador(QStringLiteral("|"));
        b.SetTrimString(true);
        b.SetCurMascara(QStringLiteral("#0.00"));
        b.SetDT_INI(inicio);
        b.SetOnError([this](const QString& m) { erros << m; });
    }
    // One pass of the component: what the block holds so far.
    void Passo() { b.WriteAbertura(); }
    // The opening (a pass) and the closing, and every line the block holds.
    QStringList Escreve() {
        b.WriteAbertura();
        return Fecha();
    }
    QStringList Fecha() {
        b.WriteFechamento();
        return b.Conteudo();
    }
};

}  // namespace tools::sped::efdcontrib::teste
