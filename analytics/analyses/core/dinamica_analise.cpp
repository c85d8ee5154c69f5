/*
 * Serves the pivot table and the bar chart from one finished result without adding anything up.
 * Montar indexes the total, the subtotals and the rows under a text key made of a bit mask of
 * grouping fields and their values; the lookups rebuild the same key from what the pivot asks for.
 * Montar has to run before the lookups, and the chart reuses its labels, so both must be given the
 * same result and the same number of groups.
 */
#include "analytics/analyses/core/dinamica_analise.h"

namespace analytics {
namespace {

// For these fields the label also shows the key, since two records may share a name.
bool CodigoComRotulo(const QString& codigo) {
    static const QStringList codigos = {"VENDEDOR",     "CLIENTE", "PRODUTO",
                                        "DEPARTAMENTO", "MARCA",   "PESSOA"};
    return codigos.contains(codigo);
}

// Zero is not empty: its text is "0". Only null, invalid and empty-text values count.
bool Vazio(const QVariant& v) {
    return v.isNull() || !v.isValid() || v.toString().isEmpty();
}

}  // namespace

// With three groups, mask 5 and the keys "7", "X" and null, the key is "5;V1:7;N;": bit 1 is
// clear, so "X" is skipped. The leading mask keeps different groupings apart, and an empty key
// that is not null gives "V0:;" and not "N;".
QString ChaveSubtotalAnalise(int Mascara, const QVector<TCelulaResultadoAnalise>& Celulas,
                             int Grupos) {
    QString chave = QString::number(Mascara) + u';';
    for (int i = 0; i < Grupos; ++i) {
        if (!(Mascara & (1 << i))) {
            continue;
        }
        // A row shorter than the group count reads as default cells instead of going out of
        // bounds.
        const TCelulaResultadoAnalise c =
            i < Celulas.size() ? Celulas.at(i) : TCelulaResultadoAnalise{};
        if (c.Nulo) {
            chave += QStringLiteral("N;");
        } else {
            chave += u'V' + QString::number(c.Chave.size()) + u':' + c.Chave + u';';
        }
    }
    return chave;
}

void TDinamicaAnalise::Montar(const TResultadoAnalise& Resultado, int Grupos) {
    FColunas = Resultado.Colunas;
    FGrupos = Grupos;
    // Both indexes are emptied first, so the object can be loaded again with another result.
    FSubtotaisPivot.clear();
    FRotulosPivot.clear();
    FSubtotaisPivot.insert(ChaveSubtotalAnalise(0, Resultado.Total.Celulas, Grupos),
                           Resultado.Total);
    for (const auto& s : Resultado.Subtotais) {
        FSubtotaisPivot.insert(ChaveSubtotalAnalise(s.Mascara, s.Linha.Celulas, Grupos), s.Linha);
    }
    // Three groups give 7, all bits set. Without groups this is 0, so a detail row takes the
    // total's key "0;" and replaces it.
    const int todas = (1 << Grupos) - 1;
    for (const auto& l : Resultado.Linhas) {
        FSubtotaisPivot.insert(ChaveSubtotalAnalise(todas, l.Celulas, Grupos), l);
        for (int i = 0; i < Grupos && i < l.Celulas.size(); ++i) {
            const TCelulaResultadoAnalise& c = l.Celulas.at(i);
            // The grouping fields must be the first columns, in the same order as the mask bits.
            const TColunaResultadoAnalise& col = FColunas.at(i);
            QString rotulo = c.Texto;
            if (col.Tipo == TTipoCampoAnalise::tcData) {
                rotulo = FormatarCelulaAnalise(col, c);
            } else if (CodigoComRotulo(col.Codigo)) {
                rotulo = c.Texto + QStringLiteral(" (") + c.Chave + u')';
            }
            // The mask has just this field's bit, so the label depends on the field and its value,
            // not on the rest of the row.
            FRotulosPivot.insert(ChaveSubtotalAnalise(1 << i, l.Celulas, Grupos), rotulo);
        }
    }
}

// Levels may come in any order, because the mask and the cell position follow the column index.
// The levels {2, null} and {0, "7"} give mask 5 and the key "5;V1:7;N;".
std::optional<long double> TDinamicaAnalise::CalcularTotal(
    int Medida, const QVector<TNivelDinamicaAnalise>& Niveis) const {
    QVector<TCelulaResultadoAnalise> celulas(FGrupos);
    int mascara = 0;
    for (const auto& [coluna, valor] : Niveis) {
        // A level that is not a grouping column is left out of the combination.
        if (coluna < 0 || coluna >= FGrupos) {
            continue;
        }
        mascara |= 1 << coluna;
        celulas[coluna].Nulo = Vazio(valor);
        celulas[coluna].Chave = celulas[coluna].Nulo ? QString() : valor.toString();
    }
    const auto it = FSubtotaisPivot.find(ChaveSubtotalAnalise(mascara, celulas, FGrupos));
    // A missing combination and a null measure both give no value, which callers can tell from a
    // real zero.
    if (it == FSubtotaisPivot.end() || Medida >= it->Celulas.size() ||
        it->Celulas.at(Medida).Nulo) {
        return std::nullopt;
    }
    return it->Celulas.at(Medida).Numero;
}

// Fills just the one position that a single-field mask will read; the others stay at their
// defaults.
QVector<TCelulaResultadoAnalise> TDinamicaAnalise::CelulasDe(int Campo,
                                                             const QVariant& Valor) const {
    QVector<TCelulaResultadoAnalise> celulas(FGrupos);
    if (Campo >= 0 && Campo < FGrupos) {
        celulas[Campo].Nulo = Vazio(Valor);
        celulas[Campo].Chave = celulas[Campo].Nulo ? QString() : Valor.toString();
    }
    return celulas;
}

QString TDinamicaAnalise::TextoGrupo(int Campo, const QVariant& Valor,
                                     const QString& Padrao) const {
    if (Campo < 0 || Campo >= FGrupos) {
        return Padrao;
    }
    // Uses the same single-bit key under which Montar stored the label.
    return FRotulosPivot.value(ChaveSubtotalAnalise(1 << Campo, CelulasDe(Campo, Valor), FGrupos),
                               Padrao);
}

QString TDinamicaAnalise::TextoValor(int Medida, const QVariant& Valor) const {
    TCelulaResultadoAnalise c;
    c.Nulo = Vazio(Valor);
    if (!c.Nulo) {
        // The number is set only for a real value; otherwise the null flag alone tells the
        // formatter what to show.
        c.Numero = Valor.toDouble();
    }
    return Medida >= 0 && Medida < FColunas.size() ? FormatarCelulaAnalise(FColunas.at(Medida), c)
                                                   : QString();
}

TMedidasGraficoAnalise MedidasGraficoAnalise(const TResultadoAnalise& Resultado,
                                             const QString& MedidaLayout) {
    TMedidasGraficoAnalise m;
    for (const auto& c : Resultado.Colunas) {
        if (c.Medida) {
            m.Codigos << c.Codigo;
            m.Nomes << c.Nome;
        }
    }
    if (!m.Codigos.isEmpty()) {
        m.Selecionada = 0;
    }
    // The index counts measures only, not result columns, and is -1 when the layout names a
    // measure that is no longer there.
    const int layout = static_cast<int>(m.Codigos.indexOf(MedidaLayout));
    if (!MedidaLayout.isEmpty() && layout >= 0) {
        m.Selecionada = layout;
    }
    return m;
}

TGraficoAnalise MontarGraficoAnalise(const TResultadoAnalise& Resultado, int Grupos,
                                     const QString& Codigo, const TDinamicaAnalise& Dinamica) {
    TGraficoAnalise g;
    // The column is found by code, and its index then reads the same position in each row's cells.
    int m = -1;
    for (int i = 0; i < Resultado.Colunas.size(); ++i) {
        if (Resultado.Colunas.at(i).Codigo == Codigo) {
            m = i;
            break;
        }
    }
    if (m < 0) {
        return g;
    }
    const TColunaResultadoAnalise& col = Resultado.Colunas.at(m);
    g.Serie = col.Nome;
    switch (col.Tipo) {
        case TTipoCampoAnalise::tcInteiro:
            g.FormatoValor = QStringLiteral("#,##0");
            break;
        case TTipoCampoAnalise::tcMoeda:
            g.FormatoValor = QStringLiteral("R$ #,##0.00");
            break;
        case TTipoCampoAnalise::tcPercentual:
            // The quotes make the percent sign literal text in the format.
            g.FormatoValor = QStringLiteral("0.00\"%\"");
            break;
        default:
            g.FormatoValor = QStringLiteral("#,##0.####");
    }
    int omitidos = 0;
    // The limit counts rows read, not bars drawn: if 2 of the first 30 have no value, the chart
    // has 28 bars and later rows do not fill the gap.
    const int limite = std::min<int>(30, static_cast<int>(Resultado.Linhas.size()));
    for (int r = 0; r < limite; ++r) {
        const TLinhaResultadoAnalise& l = Resultado.Linhas.at(r);
        if (l.Celulas.at(m).Nulo) {
            ++omitidos;
            continue;
        }
        QStringList partes;
        for (int i = 0; i < Grupos; ++i) {
            const QString chave = ChaveSubtotalAnalise(1 << i, l.Celulas, Grupos);
            // Prefers the pivot's label, so chart and pivot name a group alike, and formats the
            // cell when there is none.
            partes << (Dinamica.Rotulos().contains(chave)
                           ? Dinamica.Rotulos().value(chave)
                           : FormatarCelulaAnalise(Resultado.Colunas.at(i), l.Celulas.at(i)));
        }
        // Without groups there are no parts to join, so the bar gets a fixed caption.
        g.Barras.push_back(
            {Grupos == 0 ? QStringLiteral("Total") : partes.join(QString::fromUtf8(" · ")),
             static_cast<double>(l.Celulas.at(m).Numero)});
    }
    g.Titulo = col.Nome + QString::fromUtf8(" · até 30 grupos na ordem da visão");
    // Singular and plural need separate texts; with nothing omitted the title gets no note.
    if (omitidos == 1) {
        g.Titulo += QString::fromUtf8(" · 1 grupo sem base omitido");
    } else if (omitidos > 1) {
        g.Titulo += QString::fromUtf8(" · %1 grupos sem base omitidos").arg(omitidos);
    }
    return g;
}

}  // namespace analytics
