/*
 * Turns an analysis definition into result columns, puts result rows in order and renders cells
 * and footers as display text. The column order set by MontarColunasAnalise is the index the other
 * functions use to reach a cell, so the cells of a row must follow the same sequence.
 * FormatarCelulaAnalise chooses the format from the column type, and TextoRodapeAnalise goes
 * through it so that a total reads like the cells above it.
 */
#include "analytics/analyses/core/resultado_analise.h"

#include <QDate>

#include "platform/report/display_format.h"

namespace analytics {

QString SemBaseAnalise() {
    return QStringLiteral("Sem base");
}

QVector<TColunaResultadoAnalise> MontarColunasAnalise(const TDefinicaoAnalise& Definicao) {
    const TConjuntoAnalise conjunto = ConjuntoAnalise(Definicao.Conjunto);
    QVector<TColunaResultadoAnalise> colunas;
    // Grouping codes come before measures, which lets CompararLinhasAnalise treat cells 0 to
    // Grupos-1 as the row's keys.
    for (const QString& codigo : Definicao.Linhas + Definicao.Colunas + Definicao.Medidas) {
        TColunaResultadoAnalise c;
        c.Codigo = codigo;
        if (ConjuntoPossuiCampo(conjunto, codigo)) {
            const TCampoAnalise campo = CampoDoConjunto(conjunto, codigo);
            c.Nome = campo.Nome;
            c.Tipo = campo.Tipo;
            c.Medida = campo.Medida;
        } else {
            // A code absent from the dataset is taken as a calculated measure. If no formula
            // matches either, the column stays a decimal measure with an empty name.
            c.Medida = true;
            c.Tipo = TTipoCampoAnalise::tcDecimal;
            for (const auto& f : Definicao.Formulas) {
                if (f.Codigo == codigo) {
                    c.Nome = f.Nome;
                    c.Tipo = f.Percentual ? TTipoCampoAnalise::tcPercentual
                                          : TTipoCampoAnalise::tcDecimal;
                    break;
                }
            }
        }
        colunas << c;
    }
    return colunas;
}

int CompararLinhasAnalise(const TLinhaResultadoAnalise& A, const TLinhaResultadoAnalise& B,
                          int Indice, bool Numerica, bool Decrescente, int Grupos) {
    const TCelulaResultadoAnalise& a = A.Celulas.at(Indice);
    const TCelulaResultadoAnalise& b = B.Celulas.at(Indice);
    // Decided before Decrescente is looked at, so a null cell goes last in both directions. With
    // two nulls r stays 0 and the keys decide.
    if (a.Nulo != b.Nulo) {
        return a.Nulo ? 1 : -1;
    }
    int r = 0;
    if (!a.Nulo) {
        if (Numerica) {
            r = a.Numero < b.Numero ? -1 : (a.Numero > b.Numero ? 1 : 0);
        } else {
            r = QString::compare(a.Texto, b.Texto, Qt::CaseInsensitive);
            // Only the sign of the comparison has meaning, so it is reduced to -1, 0 or 1 before
            // it may be negated.
            r = r < 0 ? -1 : (r > 0 ? 1 : 0);
        }
        if (Decrescente) {
            r = -r;
        }
    }
    // Keys compare as text and ignore Decrescente: with equal values, key "10" comes before key
    // "9". Both rows need at least Grupos cells.
    for (int i = 0; r == 0 && i < Grupos; ++i) {
        r = QString::compare(A.Celulas.at(i).Chave, B.Celulas.at(i).Chave, Qt::CaseSensitive);
    }
    return r;
}

QString FormatarCelulaAnalise(const TColunaResultadoAnalise& Coluna,
                              const TCelulaResultadoAnalise& Celula) {
    using platform::report::FormatFloat;
    if (Celula.Nulo) {
        return SemBaseAnalise();
    }
    static const platform::base::TFormatSettings br = platform::base::TFormatSettings::Brazilian();
    const double n = static_cast<double>(Celula.Numero);
    switch (Coluna.Tipo) {
        case TTipoCampoAnalise::tcTexto:
            return Celula.Texto;
        case TTipoCampoAnalise::tcInteiro:
            return FormatFloat(QStringLiteral("#,##0"), n, br);
        case TTipoCampoAnalise::tcMoeda:
            return FormatFloat(QStringLiteral("R$ #,##0.00"), n, br);
        case TTipoCampoAnalise::tcPercentual:
            return FormatFloat(QStringLiteral("0.00\"%\""), n, br);
        case TTipoCampoAnalise::tcData: {
            // The number holds a date as a day value. A date that cannot be built gives empty
            // text, not "Sem base".
            const QDate d = platform::base::TDateTimeToDate(n);
            return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
        }
        case TTipoCampoAnalise::tcDecimal:
            return FormatFloat(QStringLiteral("#,##0.####"), n, br);
    }
    return Celula.Texto;
}

std::optional<long double> ValorRodapeAnalise(const TResultadoAnalise& R, int Tag) {
    // The bounds tests must precede the at() calls. Total is measured separately because a result
    // can have columns and no total cells.
    if (Tag < 0 || Tag >= R.Colunas.size() || !R.Colunas.at(Tag).Medida ||
        Tag >= R.Total.Celulas.size() || R.Total.Celulas.at(Tag).Nulo) {
        return std::nullopt;
    }
    return R.Total.Celulas.at(Tag).Numero;
}

QString TextoRodapeAnalise(const TResultadoAnalise& R, int Tag) {
    if (Tag < 0 || Tag >= R.Colunas.size()) {
        return {};
    }
    const TColunaResultadoAnalise& c = R.Colunas.at(Tag);
    if (c.Medida) {
        // A total without its cell reads as one without value.
        TCelulaResultadoAnalise semValor;
        semValor.Nulo = true;
        return FormatarCelulaAnalise(
            c, Tag < R.Total.Celulas.size() ? R.Total.Celulas.at(Tag) : semValor);
    }
    return Tag == 0 ? QStringLiteral("Total do recorte") : QString();
}

}  // namespace analytics
