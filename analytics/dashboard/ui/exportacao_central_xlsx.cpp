/*
 * Lays a dashboard page out on a spreadsheet grid with zero-based positions: heading in rows 0 to
 * 4, indicators in 5 to 8, column titles in 10 and detail from 11 on. The grid is filled inside
 * the callback given to GravarSubstituindo, which passes it the path to write to. Progress reaches
 * at most 90 while the rows are written, 95 before the grid is closed and 100 once the
 * substitution has returned.
 */
#include "analytics/dashboard/ui/exportacao_central_xlsx.h"

#include <QDir>
#include <QFileInfo>
#include <QUuid>

#include "analytics/dashboard/core/indicadores_central.h"
#include "analytics/dashboard/ui/modelo_detalhe_central.h"
#include "platform/base/gravacao_substituta.h"
#include "platform/ui/planilha_celulas.h"

namespace analytics {
namespace {

// A detail cell's value as the grid holds it: the text of a text column, the day of a date,
// a whole number, or an amount.
QVariant ValorCelula(TFormatoMedidaCentral f, const TCelulaCentral& c) {
    switch (f) {
        case TFormatoMedidaCentral::fmTexto:
            return c.Texto;
        case TFormatoMedidaCentral::fmData:
            return DataDoNumeroCentral(c.Numero);
        case TFormatoMedidaCentral::fmInteiro:
            // The amount goes through a double and is rounded to the nearest whole number, so 2.6
            // becomes 3.
            return qlonglong(qRound64(c.Numero.ToDouble()));
        default:
            return QVariant::fromValue(c.Numero);
    }
}

}  // namespace

void ExportarCentralXLSX(const QString& Arquivo, const TPaginaCentral& Pagina,
                         const QString& Criterios, const TProgressoExportacaoCentral& Progresso) {
    const TDetalheCentral& d = Pagina.Detalhe;
    if (d.Linhas.size() < d.TotalLinhas) {
        throw EArgumentoCentral(
            QString::fromUtf8("A exportação completa exige todos os registros do recorte."));
    }
    // The target is made absolute first because the temporary file takes its folder from it; the
    // UUID keeps two exports into one folder from sharing a name.
    const QString destino = QFileInfo(Arquivo).absoluteFilePath();
    const QString temporario = QFileInfo(destino).absoluteDir().filePath(
                                   QUuid::createUuid().toString(QUuid::WithoutBraces)) +
                               QStringLiteral(".xlsx");
    const QString f = QStringLiteral("dd/MM/yyyy");
    platform::base::GravarSubstituindo(destino, temporario, [&](const QString& caminho) {
        platform::ui::TPlanilhaCelulas p(caminho);
        const int colunas = static_cast<int>(d.Colunas.size());
        for (int c = 0; c < colunas; ++c) {
            p.LarguraPixels(c, 150);
        }
        p.Texto(0, 0, Pagina.Empresa + QString::fromUtf8(" — Central Gerencial — ") + d.Titulo);
        p.Texto(1, 0,
                QString::fromUtf8("Período de ") + Pagina.Periodo.Inicio.toString(f) +
                    QStringLiteral(" a ") + Pagina.Periodo.Fim.toString(f));
        p.Texto(2, 0, Pagina.Contexto);
        p.Texto(3, 0, Criterios);
        p.Texto(4, 0,
                QStringLiteral("Atualizado em ") +
                    Pagina.AtualizadoEm.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")));
        // The four indicators fill rows 5 to 8, which leaves row 9 blank above the column titles.
        for (int i = 0; i < 4; ++i) {
            const TIndicadorCentral& ind = Pagina.Indicadores[i];
            p.Texto(5 + i, 0, ind.Titulo);
            p.Numero(5 + i, 1, ind.Valor.ToDouble(), QStringLiteral("#,##0.00"));
            p.Texto(5 + i, 2, ind.Observacao);
        }
        for (int c = 0; c < colunas; ++c) {
            p.Texto(10, c, d.Colunas.at(c).Titulo);
        }
        const int linhas = static_cast<int>(d.Linhas.size());
        for (int r = 0; r < linhas; ++r) {
            const TLinhaCentral& l = d.Linhas.at(r);
            // Bounded by both counts: a row with fewer cells than there are columns leaves the
            // rest of its line blank.
            for (int c = 0; c < colunas && c < l.Celulas.size(); ++c) {
                const TCelulaCentral& cel = l.Celulas.at(c);
                // A null cell is not written at all, so it stays distinct from a zero.
                if (cel.Nulo) {
                    continue;
                }
                // Typed as the list export types a grid's cell, from the text the grid shows.
                const TColunaCentral& coluna = d.Colunas.at(c);
                const QString exibido = TextoDetalheCentral(Pagina.Secao, coluna, cel, c);
                p.Celula(11 + r, c,
                         platform::ui::CelulaPlanilha(ValorCelula(coluna.Formato, cel), exibido),
                         exibido);
            }
            // Reports at rows 0, 100, 200 and so on. With 250 rows, r = 100 gives 101 * 90 / 250 =
            // 36. The product is taken in 64 bits so that a large row count cannot overflow it.
            if (Progresso && r % 100 == 0) {
                Progresso(static_cast<int>(qint64(r + 1) * 90 / linhas));
            }
        }
        p.CongelarLinhas(11);
        if (Progresso) {
            Progresso(95);
        }
        // Closed inside the callback, before GravarSubstituindo regains control of the file.
        p.Fechar();
    });
    if (Progresso) {
        Progresso(100);
    }
}

}  // namespace analytics
