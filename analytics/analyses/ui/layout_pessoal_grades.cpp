/*
 * Converts between the arrangement of the result table and pivot on screen and a layout that can
 * be stored. Columns are identified in it by code, and widths are scaled to 96 dots per inch. Both
 * directions rely on a position in Colunas being the logical section of the table header and the
 * field index of the pivot, so all three must come from the same result.
 */
#include "analytics/analyses/ui/layout_pessoal_grades.h"

#include <QHeaderView>

namespace analytics {
namespace {

int IndiceDoCodigo(const QVector<TColunaResultadoAnalise>& colunas, const QString& codigo) {
    for (int i = 0; i < colunas.size(); ++i) {
        if (colunas.at(i).Codigo == codigo) {
            return i;
        }
    }
    return -1;
}

}  // namespace

TLayoutPessoalAnalise CapturarLayoutPessoal(const QString& Conjunto, const QString& MedidaGrafico,
                                            TApresentacaoAnalise Apresentacao, int Dpi,
                                            const QVector<TColunaResultadoAnalise>& Colunas,
                                            const TPivotAnalise& Pivot,
                                            const TGradeResultadoAnalise& Grade) {
    TLayoutPessoalAnalise l;
    l.Conjunto = Conjunto;
    l.MedidaGrafico = MedidaGrafico;
    l.Apresentacao = Apresentacao;
    const QHeaderView* h = Grade.horizontalHeader();
    // The table's columns in their current order.
    for (int visual = 0; visual < h->count(); ++visual) {
        const int k = h->logicalIndex(visual);
        // The header can have sections without a column in the result; these are left out of the
        // layout.
        if (k < 0 || k >= Colunas.size()) {
            continue;
        }
        TColunaLayoutAnalise c;
        c.Codigo = Colunas.at(k).Codigo;
        c.Ordem = visual;
        // For example, 300 pixels at 144 dots per inch are stored as 200.
        c.Largura = LarguraPara96(h->sectionSize(k), Dpi);
        c.Visivel = !h->isSectionHidden(k);
        for (int p = 0; p < Grade.Ordenacao.size(); ++p) {
            if (Grade.Ordenacao.at(p).first == k) {
                c.Prioridade = p;
                c.Ordenacao = Grade.Ordenacao.at(p).second == Qt::AscendingOrder
                                  ? TOrdenacaoLayoutAnalise::olCrescente
                                  : TOrdenacaoLayoutAnalise::olDecrescente;
            }
        }
        l.Colunas << c;
    }
    for (int i = 0; i < Colunas.size(); ++i) {
        TEixoLayoutAnalise e;
        e.Codigo = Colunas.at(i).Codigo;
        e.Area = Pivot.AreaDoCampo(i);
        // indexOf gives -1 for a field its area does not list, which is stored as position 0.
        e.Ordem =
            static_cast<qint32>(std::max<qsizetype>(0, Pivot.CamposDaArea(e.Area).indexOf(i)));
        e.Largura = LarguraPara96(150 * Dpi / 96, Dpi);
        e.Visivel = Pivot.CampoVisivel(i);
        l.Eixos << e;
    }
    return l;
}

bool AplicarLayoutPessoal(const TLayoutPessoalAnalise& Layout, TGradeResultadoAnalise& Grade,
                          TPivotAnalise& Pivot, int Dpi,
                          const QVector<TColunaResultadoAnalise>& Colunas) {
    bool completo = true;
    QHeaderView* h = Grade.horizontalHeader();
    Grade.setUpdatesEnabled(false);
    // Sorts are appended below, so old ones would otherwise stay in front of the stored ones.
    Grade.Ordenacao.clear();
    // Goes through the target positions from left to right, whatever the order of the entries.
    // Moving a section left to position p shifts just those from p onwards, so the places already
    // filled stay put.
    for (int p = 0; p <= 26; ++p) {
        for (const auto& c : Layout.Colunas) {
            if (c.Ordem != p) {
                continue;
            }
            const int i = IndiceDoCodigo(Colunas, c.Codigo);
            if (i < 0) {
                completo = false;
                continue;
            }
            h->moveSection(h->visualIndex(i), c.Ordem);
            h->resizeSection(i, LarguraDe96(c.Largura, Dpi));
            h->setSectionHidden(i, !c.Visivel);
        }
    }
    for (int p = 0; p <= 26; ++p) {
        for (const auto& c : Layout.Colunas) {
            const int i = IndiceDoCodigo(Colunas, c.Codigo);
            // The direction is tested too, because an unsorted entry can also carry priority 0.
            // Appending by rising priority makes the list order the sort order.
            if (c.Prioridade == p && c.Ordenacao != TOrdenacaoLayoutAnalise::olNenhuma && i >= 0) {
                Grade.Ordenacao.push_back({i, c.Ordenacao == TOrdenacaoLayoutAnalise::olCrescente
                                                  ? Qt::AscendingOrder
                                                  : Qt::DescendingOrder});
            }
        }
    }
    for (int p = 0; p <= 26; ++p) {
        for (const auto& e : Layout.Eixos) {
            if (e.Ordem != p) {
                continue;
            }
            const int i = IndiceDoCodigo(Colunas, e.Codigo);
            // Visibility is set after a successful move only, so a refused field keeps both its
            // area and its visibility.
            if (i < 0 || !Pivot.MoverCampo(i, e.Area, e.Ordem)) {
                completo = false;
                continue;
            }
            Pivot.DefinirCampoVisivel(i, e.Visivel);
        }
    }
    Grade.setUpdatesEnabled(true);
    return completo;
}

}  // namespace analytics
