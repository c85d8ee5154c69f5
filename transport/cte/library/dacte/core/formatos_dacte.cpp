/*
 * Turns the values of a CT-e into the text its layouts print. The document functions first strip
 * the input to letters and digits, or to digits alone, then cut it at fixed positions through one
 * of two masks that rely on their caller for the length. Postal codes and telephones go on to the
 * shared dfe formatters, and both date-and-time overloads end in the QDateTime one. Amounts carry
 * explicit Brazilian settings, so the process locale has no say in them.
 */
#include "transport/cte/library/dacte/core/formatos_dacte.h"

#include "dfe/report/core/formatos_impressao.h"
#include "platform/base/format_settings.h"
#include "platform/fxutil/texto.h"
#include "platform/report/display_format.h"
#include "transport/cte/library/model/core/cte.h"

namespace transport::cte {
namespace {

// Needs exactly 11 characters: the separators are added whatever the length, so a shorter text
// would leave them standing with nothing between.
QString MascaraCPF(const QString& d) {
    return d.left(3) + '.' + d.mid(3, 3) + '.' + d.mid(6, 3) + '-' + d.mid(9, 2);
}

// Needs exactly 14 characters, cut 2-3-3-4-2; a character past the fourteenth would be dropped.
QString MascaraCNPJ(const QString& d) {
    return d.left(2) + '.' + d.mid(2, 3) + '.' + d.mid(5, 3) + '/' + d.mid(8, 4) + '-' +
           d.mid(12, 2);
}

}  // namespace

QString FormatarNumeroCTe(int numero) {
    const QString d = QString::number(numero).rightJustified(9, '0');
    QString out;
    for (qsizetype i = 0; i < d.size(); ++i) {
        // Counts the digits still to come, so groups form from the right: nine digits take dots at
        // i = 3 and 6. A ten-digit number is not cut by the padding and gives 1.234.567.890.
        if (i > 0 && (d.size() - i) % 3 == 0) {
            out += '.';
        }
        out += d.at(i);
    }
    return out;
}

QString FormatarCNPJCPFDACTe(const QString& documento) {
    const QString d = platform::fxutil::SomenteLetrasENumeros(documento);
    if (d.size() == 11) {
        return MascaraCPF(d);
    }
    if (d.size() == 14) {
        return MascaraCNPJ(d);
    }
    // Returns the argument and not the stripped d, so "123-45" keeps its hyphen.
    return documento;
}

QString FormatarCNPJDACTe(const QString& documento) {
    const QString d = platform::fxutil::SomenteLetrasENumeros(documento);
    // Too long a text keeps its last 14 characters; the 13 of "1222333000181" gain a zero and
    // print as 01.222.333/0001-81.
    return MascaraCNPJ(d.size() >= 14 ? d.right(14) : d.rightJustified(14, '0'));
}

QString FormatarCPFDACTe(const QString& documento) {
    // Letters are dropped here, unlike in the CNPJ form, before the length is measured.
    const QString d = platform::fxutil::SomenteNumeros(documento);
    return MascaraCPF(d.size() >= 11 ? d.right(11) : d.rightJustified(11, '0'));
}

QString FormatarCEPDACTe(int cep) {
    return dfe::FormatarCEPImpresso(QString::number(cep < 0 ? 0 : cep));
}

QString FormatarFoneDACTe(const QString& fone) {
    return dfe::FormatarFoneImpresso(fone);
}

QString FormatarDataHoraDACTe(const QDateTime& momento) {
    return momento.isValid() ? momento.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")) : QString();
}

QString FormatarDataHoraDACTe(platform::base::TDateTime momento) {
    // Zero means no moment and has to be caught before the conversion, which would hand on a
    // QDateTime to be judged by its own validity.
    if (momento == 0) {
        return QString();
    }
    return FormatarDataHoraDACTe(platform::base::TDateTimeToDateTime(momento));
}

QString FormatarDataDACTe(platform::base::TDateTime momento) {
    if (momento == 0) {
        return QString();
    }
    return platform::base::TDateTimeToDateTime(momento).date().toString(
        QStringLiteral("dd/MM/yyyy"));
}

QString FormatarValorDACTe(const QString& padrao, platform::base::Currency valor) {
    return platform::report::FormatFloat(padrao, valor,
                                         platform::base::TFormatSettings::Brazilian());
}

QString FormatarValorDACTe(const QString& padrao, double valor) {
    return platform::report::FormatFloat(padrao, valor,
                                         platform::base::TFormatSettings::Brazilian());
}

bool CTeSimplificado(const TCTe& c) {
    return c.ide().tpCTe == TTipoCTe::tcCTeSimp || c.ide().tpCTe == TTipoCTe::tcSubstCTeSimpl;
}

QString MunicipioDACTe(const QString& xMun, const QString& uf, int cMun) {
    return xMun + QStringLiteral(" - ") + uf + QStringLiteral(" - ") + QString::number(cMun);
}

}  // namespace transport::cte
