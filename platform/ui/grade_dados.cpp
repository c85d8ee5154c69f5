#include "platform/ui/grade_dados.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QVBoxLayout>

namespace platform::ui {

TVisaoGrade::TVisaoGrade(QWidget* parent) : QTableView(parent) {
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    verticalHeader()->setVisible(false);
    verticalHeader()->setDefaultSectionSize(22);
    horizontalHeader()->setStretchLastSection(true);
    setWordWrap(false);
}

void TVisaoGrade::keyPressEvent(QKeyEvent* evento) {
    auto* modelo = qobject_cast<TModeloTabelaMemoria*>(model());
    const QModelIndex atual = currentIndex();
    const QString texto = evento->text();
    const bool semModificador =
        (evento->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) == Qt::NoModifier;
    if (modelo && semModificador && atual.isValid()) {
        QString busca = FBusca;
        bool tratada = false;
        if (evento->key() == Qt::Key_Escape && !FBusca.isEmpty()) {
            FBusca.clear();
            evento->accept();
            return;
        }
        if (evento->key() == Qt::Key_Backspace && !FBusca.isEmpty()) {
            busca.chop(1);
            tratada = true;
        } else if (!texto.isEmpty() && texto.at(0).isPrint()) {
            if (FColunaBusca != atual.column())
                busca.clear();
            busca += texto;
            tratada = true;
        }
        if (tratada) {
            const int linha =
                busca.isEmpty() ? atual.row()
                                : modelo->LocalizarIncremental(atual.column(), busca, atual.row());
            if (linha >= 0 || busca.isEmpty()) {
                FBusca = busca;
                FColunaBusca = atual.column();
                FBuscando = true;
                setCurrentIndex(modelo->index(linha, atual.column()));
                FBuscando = false;
            }
            evento->accept();
            return;
        }
    }
    QTableView::keyPressEvent(evento);
}

void TVisaoGrade::currentChanged(const QModelIndex& atual, const QModelIndex& anterior) {
    if (!FBuscando && atual.column() != FColunaBusca)
        FBusca.clear();
    else if (!FBuscando && atual.row() != anterior.row())
        FBusca.clear();
    QTableView::currentChanged(atual, anterior);
}

TGradeDados::TGradeDados(platform::db::MemoryTable& Tabela, QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    FLinhaFiltro = new QWidget(this);
    FLayoutFiltro = new QHBoxLayout(FLinhaFiltro);
    FLayoutFiltro->setContentsMargins(0, 0, 0, 0);
    FLayoutFiltro->setSpacing(0);
    FLayoutFiltro->addStretch(1);
    FVisao = new TVisaoGrade(this);
    FModelo = new TModeloTabelaMemoria(Tabela, this);
    FVisao->setModel(FModelo);
    layout->addWidget(FLinhaFiltro);
    layout->addWidget(FVisao, 1);
    connect(FVisao->horizontalHeader(), &QHeaderView::sectionResized, this,
            [this] { AjustarCaixas(); });
    connect(FVisao->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this] { SincronizarCursor(); });
    connect(FVisao, &QTableView::doubleClicked, this, [this] { emit duploClique(); });
    connect(FModelo, &QAbstractItemModel::modelReset, this, [this] { SincronizarCursor(); });
}

void TGradeDados::DefinirColunas(const QVector<TColunaGrade>& Colunas) {
    for (QLineEdit* c : FCaixas)
        delete c;
    FCaixas.clear();
    FModelo->DefinirColunas(Colunas);
    for (int i = 0; i < Colunas.size(); ++i) {
        auto* caixa = new QLineEdit(FLinhaFiltro);
        caixa->setPlaceholderText(Colunas.at(i).Titulo);
        caixa->setClearButtonEnabled(true);
        FLayoutFiltro->insertWidget(i, caixa);
        connect(caixa, &QLineEdit::textChanged, this,
                [this, i](const QString& texto) { FModelo->DefinirFiltro(i, texto.trimmed()); });
        FCaixas << caixa;
        FVisao->setColumnWidth(i, Colunas.at(i).Largura);
    }
    AjustarCaixas();
}

void TGradeDados::AjustarCaixas() {
    for (int i = 0; i < FCaixas.size(); ++i)
        FCaixas.at(i)->setFixedWidth(qMax(10, FVisao->columnWidth(i)));
}

void TGradeDados::Recarregar() {
    const int posicao = FModelo->Tabela().RecNo();
    FModelo->Recarregar();
    int linha = FModelo->LinhaDaPosicao(posicao);
    if (linha < 0 && FModelo->rowCount() > 0)
        linha = 0;
    if (linha >= 0)
        FVisao->setCurrentIndex(FModelo->index(linha, qMax(0, FVisao->currentIndex().column())));
    SincronizarCursor();
}

void TGradeDados::SincronizarCursor() {
    const QModelIndex atual = FVisao->currentIndex();
    const int posicao = atual.isValid() ? FModelo->PosicaoTabela(atual.row()) : -1;
    if (posicao >= 0 && FModelo->Tabela().RecNo() != posicao)
        FModelo->Tabela().MoveTo(posicao);
    emit registroFocado(posicao, FModelo->rowCount());
}

}  // namespace platform::ui
