// The analysis centre's pivot over 5,000 groups of three grouping fields: building it (the
// subtotal and label dictionaries, the table and every total looked up) and moving one field
// from the rows to the columns, goal under 300 ms each, beside filling a plain table model
// with the same rows (run offscreen).
#include "analytics/analyses/ui/pivot_analise.h"
#include "bench/medicao_banco.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QStandardItemModel>
#include <cstdio>

namespace {

using analytics::TCelulaResultadoAnalise;
using analytics::TTipoCampoAnalise;

// Makes a grouping cell whose text differs from its key: key "7" shows "Nome 7".
TCelulaResultadoAnalise G(const QString& chave) {
    TCelulaResultadoAnalise c;
    c.Chave = chave;
    c.Texto = QStringLiteral("Nome ") + chave;
    return c;
}

// 50 sellers x 10 months x 10 departments, with every partial grouping of the database.
analytics::TResultadoAnalise Resultado() {
    analytics::TResultadoAnalise r;
    // The order here fixes the cell positions used everywhere below: 0 seller, 1 department, 2
    // month, 3 value.
    r.Colunas = {{"VENDEDOR", "Vendedor", TTipoCampoAnalise::tcTexto, false},
                 {"DEPARTAMENTO", "Departamento", TTipoCampoAnalise::tcTexto, false},
                 {"MES", "Mes", TTipoCampoAnalise::tcTexto, false},
                 {"VALOR", "Valor vendido", TTipoCampoAnalise::tcMoeda, true}};
    // Bit i of the mask keeps grouping column i, and a cleared bit leaves that cell null. Mask 5
    // (binary 101) keeps seller and month and drops the department.
    const auto linha = [](int v, int d, int m, int mascara) {
        analytics::TLinhaResultadoAnalise l;
        l.Celulas.resize(4);
        // Listed in column order, since the loop uses one index for both. Padding the month to two
        // digits makes text order equal calendar order: "2025-09" comes before "2025-10".
        const QString chaves[3] = {QString::number(v), QString::number(d),
                                   QStringLiteral("2025-%1").arg(m, 2, 10, QChar(u'0'))};
        for (int i = 0; i < 3; ++i) {
            if (mascara & (1 << i)) {
                l.Celulas[i] = G(chaves[i]);
            } else {
                l.Celulas[i].Nulo = true;
            }
        }
        // Gives each full group its own value, from 1 (seller 0, department 0, month 1) to 5000
        // (seller 49, department 9, month 10).
        l.Celulas[3].Numero = v * 100 + d * 10 + m;
        return l;
    };
    // Mask 7 keeps all three fields, which gives 50 x 10 x 10 = 5,000 rows.
    for (int v = 0; v < 50; ++v)
        for (int d = 0; d < 10; ++d)
            for (int m = 1; m <= 10; ++m)
                r.Linhas << linha(v, d, m, 7);
    // Masks 1 to 6 are the partial groupings; 7 is the rows above and 0 is the grand total below.
    // They yield 50 + 10 + 500 + 10 + 500 + 100 = 1,170 subtotals.
    for (int mascara = 1; mascara < 7; ++mascara) {
        QSet<QString> vistos;
        for (int v = 0; v < 50; ++v)
            for (int d = 0; d < 10; ++d)
                for (int m = 1; m <= 10; ++m) {
                    // Many combinations collapse into one subtotal, so the joined keys tell which
                    // were already added. With mask 1, all 100 combinations of seller 7 give
                    // "7||||". The first one supplies the value (701 here), so a subtotal is not
                    // the sum of its rows.
                    const auto l = linha(v, d, m, mascara);
                    QString k;
                    for (const auto& c : l.Celulas)
                        k += c.Chave + u'|';
                    if (!vistos.contains(k)) {
                        vistos.insert(k);
                        r.Subtotais << analytics::TSubtotalResultadoAnalise{mascara, l};
                    }
                }
    }
    r.Total.Celulas.resize(4);
    r.Total.Celulas[3].Numero = 1;
    return r;
}

}  // namespace

int main(int argc, char** argv) {
    // Must precede the QApplication, which picks its platform plugin while it is constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const analytics::TResultadoAnalise r = Resultado();
    analytics::TPivotAnalise pivot;
    QElapsedTimer t;
    t.start();
    pivot.Carregar(r, 3, 2);  // sellers and departments on the rows, months on the columns
    const double montar = bench::Ms(t);
    // Row and column counts are read now because moving the field changes the same table; the
    // counts after the move are read when printing.
    const int linhasMontadas = pivot.Tabela->rowCount();
    const int colunasMontadas = pivot.Tabela->columnCount();
    t.restart();
    // Field 1 is the department, leaving seller alone on the rows.
    pivot.MoverCampo(1, analytics::TAreaLayoutAnalise::alColuna, 1);
    const double mover = bench::Ms(t);
    t.restart();
    // Created after the restart, so the model's allocation counts too. The model takes ownership
    // of each item set in it.
    QStandardItemModel modelo(r.Linhas.size(), 4);
    for (int i = 0; i < r.Linhas.size(); ++i) {
        for (int c = 0; c < 4; ++c) {
            const auto& cel = r.Linhas[i].Celulas[c];
            modelo.setItem(
                i, c, new QStandardItem(c < 3 ? cel.Texto : QString::number(double(cel.Numero))));
        }
    }
    const double simples = bench::Ms(t);
    std::printf(
        "tabela dinamica de %d grupos (tres agrupamentos, %d subtotais): montar %.0f ms "
        "(%d x %d celulas; meta 300 ms), mover um campo das linhas para as colunas %.0f ms "
        "(%d x %d; meta 300 ms); um modelo de tabela simples com as mesmas linhas %.0f ms\n",
        int(r.Linhas.size()), int(r.Subtotais.size()), montar, linhasMontadas, colunasMontadas,
        mover, pivot.Tabela->rowCount(), pivot.Tabela->columnCount(), simples);
    return 0;
}
