/*
 * Lays a result out for a preview whose lines have six column slots. BlocosColunasAnalise splits
 * the column indices into blocks, and LinhasRelatorioAnalise walks the rows once per block, then
 * adds the total, filling headings and cell texts by those indices. Its slots rely on blocks never
 * exceeding six columns.
 */
#include "analytics/analyses/core/blocos_relatorio_analise.h"

#include "analytics/analyses/core/erros_analise.h"

namespace analytics {

QVector<QVector<int>> BlocosColunasAnalise(const QVector<TColunaResultadoAnalise>& Colunas) {
    QVector<int> grupos;
    QVector<int> medidas;
    for (int i = 0; i < Colunas.size(); ++i) {
        (Colunas.at(i).Medida ? medidas : grupos) << i;
    }
    QVector<int> fixas;
    QVector<int> lista;
    int largura = 6;
    // Two groups and nine measures leave a width of 4, and (9 + 3) / 4 gives 3 blocks holding 4, 4
    // and 1 measures.
    if (grupos.size() < 4) {
        fixas = grupos;
        lista = medidas;
        largura = 6 - static_cast<int>(grupos.size());
    } else {
        for (int i = 0; i < Colunas.size(); ++i) {
            lista << i;
        }
    }
    // Rounds up, with at least one block so that a result of grouping columns alone is still
    // printed.
    const int k = std::max<int>(1, (static_cast<int>(lista.size()) + largura - 1) / largura);
    QVector<QVector<int>> blocos;
    for (int b = 0; b < k; ++b) {
        QVector<int> bloco = fixas;
        for (int j = b * largura;
             j < std::min<int>(static_cast<int>(lista.size()), (b + 1) * largura); ++j) {
            bloco << lista.at(j);
        }
        blocos << bloco;
    }
    return blocos;
}

QVector<TLinhaBlocoRelatorioAnalise> LinhasRelatorioAnalise(const TResultadoAnalise& Dados) {
    if (Dados.Colunas.isEmpty()) {
        throw EArgumentoAnalise(QString::fromUtf8("Execute a análise antes de abrir a prévia."));
    }
    const QVector<QVector<int>> blocos = BlocosColunasAnalise(Dados.Colunas);
    QVector<TLinhaBlocoRelatorioAnalise> linhas;
    for (int b = 0; b < blocos.size(); ++b) {
        const QVector<int>& bloco = blocos.at(b);
        // Runs one step past the last row; that extra step prints the total.
        for (int r = 0; r <= Dados.Linhas.size(); ++r) {
            const bool total = r == Dados.Linhas.size();
            const TLinhaResultadoAnalise& linha = total ? Dados.Total : Dados.Linhas.at(r);
            TLinhaBlocoRelatorioAnalise l;
            l.Faixa = b + 1;
            l.Bloco =
                QString::fromUtf8("Bloco de colunas %1/%2 · use Linha para relacionar os blocos")
                    .arg(b + 1)
                    .arg(blocos.size());
            l.Linha = total ? QStringLiteral("Total") : QString::number(r + 1);
            for (int s = 0; s < 6 && s < bloco.size(); ++s) {
                const int c = bloco.at(s);
                const TColunaResultadoAnalise& col = Dados.Colunas.at(c);
                l.H[s] = col.Nome;
                if (total && !col.Medida) {
                    // Without grouping columns slot 0 holds a measure, so this label does not
                    // appear and Linha alone marks the total.
                    l.C[s] = s == 0 ? QStringLiteral("Total do recorte") : QString();
                } else {
                    // A row with fewer cells than columns is completed with default cells instead
                    // of being read past its end.
                    l.C[s] = FormatarCelulaAnalise(col, c < linha.Celulas.size()
                                                            ? linha.Celulas.at(c)
                                                            : TCelulaResultadoAnalise{});
                }
            }
            linhas << l;
        }
    }
    return linhas;
}

}  // namespace analytics
