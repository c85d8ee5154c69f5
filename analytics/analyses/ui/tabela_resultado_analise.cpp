/*
 * Shows a query result in a table view with a fixed number of columns. The model copies the result
 * and formats cells on request, while the footer keeps its own texts and values. Logical section t
 * stands for result column t in both, so dragging a column changes only where it is drawn. A new
 * result must reach model and footer separately; PreencherTabelaAnalise does both before painting
 * resumes.
 */
#include "analytics/analyses/ui/tabela_resultado_analise.h"

#include <QDate>
#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>

#include <cmath>

#include "platform/base/date_time.h"

namespace analytics {
namespace {

// Gives null outside the result and also for a row with fewer cells than columns, so data() treats
// a missing cell like a null one. The pointer aims into r and lasts only while r is unchanged.
const TCelulaResultadoAnalise* Celula(const TResultadoAnalise& r, int linha, int coluna) {
    if (linha < 0 || linha >= r.Linhas.size() || coluna < 0 || coluna >= r.Colunas.size()) {
        return nullptr;
    }
    const auto& celulas = r.Linhas.at(linha).Celulas;
    return coluna < celulas.size() ? &celulas.at(coluna) : nullptr;
}

// Sizes are stated for 96 dots per inch: 170 at 144 becomes 170 * 144 / 96 = 255.
int Escalar(int tamanho, int dpi) {
    return static_cast<int>(std::lround(static_cast<double>(tamanho) * dpi / 96.0));
}

}  // namespace

TModeloTabelaAnalise::TModeloTabelaAnalise(int Colunas, QObject* parent)
    : QAbstractTableModel(parent), FColunas(Colunas) {}

void TModeloTabelaAnalise::Mostrar(const TResultadoAnalise& Resultado) {
    beginResetModel();
    FResultado = Resultado;
    endResetModel();
}

int TModeloTabelaAnalise::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(FResultado.Linhas.size());
}

int TModeloTabelaAnalise::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : FColunas;
}

QVariant TModeloTabelaAnalise::data(const QModelIndex& index, int role) const {
    // FColunas can exceed the result's columns, so a valid index may still have no column to
    // describe.
    if (!index.isValid() || index.column() >= FResultado.Colunas.size()) {
        return {};
    }
    const TColunaResultadoAnalise& coluna = FResultado.Colunas.at(index.column());
    const TCelulaResultadoAnalise* c = Celula(FResultado, index.row(), index.column());
    switch (role) {
        case Qt::DisplayRole:
            return c != nullptr && !c->Nulo ? FormatarCelulaAnalise(coluna, *c) : SemBaseAnalise();
        case Qt::EditRole:
            // An invalid variant keeps a missing value distinct from a real 0.
            if (c == nullptr || c->Nulo) {
                return {};
            }
            switch (coluna.Tipo) {
                case TTipoCampoAnalise::tcTexto:
                    return c->Texto;
                case TTipoCampoAnalise::tcData:
                    return platform::base::TDateTimeToDate(static_cast<double>(c->Numero));
                case TTipoCampoAnalise::tcInteiro:
                    // Rounds to the nearest integer, halves away from zero: 12.6 gives 13.
                    return static_cast<qlonglong>(std::llround(static_cast<double>(c->Numero)));
                default:
                    return static_cast<double>(c->Numero);
            }
        case Qt::TextAlignmentRole:
            return coluna.Tipo == TTipoCampoAnalise::tcTexto ||
                           coluna.Tipo == TTipoCampoAnalise::tcData
                       ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                       : QVariant(Qt::AlignRight | Qt::AlignVCenter);
        default:
            return {};
    }
}

QVariant TModeloTabelaAnalise::headerData(int section, Qt::Orientation orientation,
                                          int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    return section >= 0 && section < FResultado.Colunas.size() ? FResultado.Colunas.at(section).Nome
                                                               : QStringLiteral("Coluna");
}

// The footer paints at the header's positions but is a separate widget, so changes of width,
// order, geometry or scroll must trigger its repaint.
TRodapeTabelaAnalise::TRodapeTabelaAnalise(QTableView* Tabela) : QWidget(Tabela), FTabela(Tabela) {
    QHeaderView* h = Tabela->horizontalHeader();
    const auto repintar = [this] { update(); };
    connect(h, &QHeaderView::sectionResized, this, repintar);
    connect(h, &QHeaderView::sectionMoved, this, repintar);
    connect(h, &QHeaderView::geometriesChanged, this, repintar);
    connect(Tabela->horizontalScrollBar(), &QScrollBar::valueChanged, this, repintar);
}

QString TRodapeTabelaAnalise::Texto(int Tag) const {
    return Tag >= 0 && Tag < FTextos.size() ? FTextos.at(Tag) : QString();
}

std::optional<long double> TRodapeTabelaAnalise::Valor(int Tag) const {
    return Tag >= 0 && Tag < FValores.size() ? FValores.at(Tag) : std::nullopt;
}

void TRodapeTabelaAnalise::Recalcular(const TResultadoAnalise& Resultado) {
    // Counts the model's columns, not the result's, so both footer functions are also called with
    // tags past the result.
    const int n = FTabela->model() != nullptr ? FTabela->model()->columnCount() : 0;
    FTextos.clear();
    FValores.clear();
    for (int t = 0; t < n; ++t) {
        FTextos << TextoRodapeAnalise(Resultado, t);
        FValores << ValorRodapeAnalise(Resultado, t);
    }
    update();
}

void TRodapeTabelaAnalise::paintEvent(QPaintEvent* /*event*/) {
    QPainter p(this);
    p.fillRect(rect(), palette().button());
    p.setPen(palette().mid().color());
    p.drawLine(0, 0, width(), 0);
    p.setPen(palette().buttonText().color());
    QFont negrito = font();
    negrito.setBold(true);
    p.setFont(negrito);
    const QHeaderView* h = FTabela->horizontalHeader();
    const int inicio = FTabela->viewport()->x();
    for (int t = 0; t < FTextos.size(); ++t) {
        if (h->isSectionHidden(t) || FTextos.at(t).isEmpty()) {
            continue;
        }
        // The footer is a child of the table, so inicio and x() share its coordinates and their
        // difference maps a viewport position to a footer one. With equal left edges, a section at
        // 200, 100 wide, gets text from 204, 92 wide.
        const QRect celula(inicio + h->sectionViewportPosition(t) - x() + 4, 0,
                           h->sectionSize(t) - 8, height());
        // Only a first column without a value is drawn as a caption on the left; "Sem base" under
        // a later measure stays right.
        const bool texto = !FValores.at(t).has_value() && t == 0;
        p.drawText(celula, (texto ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter,
                   FTextos.at(t));
    }
}

// The footer is built before the body runs because updateGeometries dereferences it.
TGradeResultadoAnalise::TGradeResultadoAnalise(QWidget* parent, int Colunas)
    : QTableView(parent),
      FModelo(new TModeloTabelaAnalise(Colunas, this)),
      FRodape(new TRodapeTabelaAnalise(this)) {
    setModel(FModelo);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    horizontalHeader()->setSectionsMovable(true);
}

void TGradeResultadoAnalise::updateGeometries() {
    const int altura = fontMetrics().height() + 10;
    setViewportMargins(0, 0, 0, altura);
    QTableView::updateGeometries();
    const QRect v = viewport()->geometry();
    // QRect::bottom() is top + height - 1, hence the + 1: a viewport from y 24, 300 high, ends at
    // 323 and the footer starts at 324.
    FRodape->setGeometry(v.left(), v.bottom() + 1, v.width(), altura);
}

void PreencherTabelaAnalise(TGradeResultadoAnalise& Grade, const TResultadoAnalise& Resultado,
                            int Dpi) {
    TModeloTabelaAnalise* modelo = Grade.Modelo();
    QHeaderView* h = Grade.horizontalHeader();
    Grade.setUpdatesEnabled(false);
    for (int t = 0; t < modelo->columnCount(); ++t) {
        // Going left to right, places below t are already final. From the order 4,0,1,2,3, t = 0
        // gives 0,4,1,2,3, t = 1 gives 0,1,4,2,3, and so on until 4 is last.
        h->moveSection(h->visualIndex(t), t);
    }
    Grade.Ordenacao.clear();
    h->setSortIndicatorShown(false);
    modelo->Mostrar(Resultado);
    for (int t = 0; t < modelo->columnCount(); ++t) {
        // Set both ways, since a wider result must bring back columns a narrower one hid. With 27
        // columns and 6 in the result, tags 0 to 5 show.
        const bool visivel = t < Resultado.Colunas.size();
        Grade.setColumnHidden(t, !visivel);
        if (!visivel) {
            continue;
        }
        int largura = 130;
        if (Resultado.Colunas.at(t).Tipo == TTipoCampoAnalise::tcTexto) {
            largura = 170;
        } else if (Resultado.Colunas.at(t).Tipo == TTipoCampoAnalise::tcData) {
            largura = 120;
        }
        Grade.setColumnWidth(t, Escalar(largura, Dpi));
    }
    Grade.Rodape()->Recalcular(Resultado);
    Grade.setUpdatesEnabled(true);
}

}  // namespace analytics
