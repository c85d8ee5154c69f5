/*
 * Gives a document's tab its item editing: a header form, a grid with its buttons, and the
 * removal, recipe import and keyboard entry of items. MontarCabecalho must run before MontarItens,
 * which adds its group to the FCorpo layout created there. Both removal and import ask first,
 * change the grid and then call ItensAlterados, so that step sees the new rows.
 */
#include "products/documents/ui/frm_documento_itens_cadastro.h"

#include "platform/db/errors.h"
#include "platform/ui/combo_colunas.h"
#include "products/documents/ui/frm_documento_estoque_manutencao.h"

#include <QApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace products {

TfrmDocumentoItensCadastro::TfrmDocumentoItensCadastro(QWidget* parent, TPerguntas Perguntas)
    : framework::TfrmBasicaCadastroAba(parent), FPerguntas(std::move(Perguntas)) {}

QFormLayout* TfrmDocumentoItensCadastro::MontarCabecalho() {
    FCorpo = new QVBoxLayout(tbsDados);
    auto* f = new QFormLayout;
    FCorpo->addLayout(f);
    return f;
}

QTableWidget* TfrmDocumentoItensCadastro::MontarItens(const QString& Titulo,
                                                      const QVector<TBotao>& Botoes,
                                                      const char* NomeGrade,
                                                      const QStringList& Colunas, int ColunaLarga,
                                                      const QSize& Minimo, QWidget* AbaixoDaGrade) {
    auto* grupo = new QGroupBox(Titulo, tbsDados);
    auto* g = new QVBoxLayout(grupo);
    auto* barra = new QHBoxLayout;
    // "Remover item" comes first and "Importar Receita" last, with the caller's buttons between
    // them.
    QVector<TBotao> botoes{{&btRemoverItem, "btRemoverItem", QStringLiteral("Remover item")}};
    botoes += Botoes;
    botoes.append({&btImportarReceita, "btImportarReceita", QStringLiteral("Importar Receita")});
    // Each entry carries the address of the pointer to fill, so btRemoverItem and
    // btImportarReceita are set only after this loop, and the connections below depend on it. With
    // autoDefault off, Enter in a dialog does not press these buttons.
    for (const TBotao& b : botoes) {
        *b.Botao = new QPushButton(b.Texto, grupo);
        (*b.Botao)->setObjectName(QLatin1String(b.Nome));
        (*b.Botao)->setAutoDefault(false);
        barra->addWidget(*b.Botao);
    }
    barra->addStretch();
    g->addLayout(barra);
    FGrade = new QTableWidget(0, int(Colunas.size()), grupo);
    FGrade->setObjectName(QLatin1String(NomeGrade));
    FGrade->setHorizontalHeaderLabels(Colunas);
    FGrade->horizontalHeader()->setSectionResizeMode(ColunaLarga, QHeaderView::Stretch);
    FGrade->verticalHeader()->hide();
    FGrade->setSelectionMode(QAbstractItemView::SingleSelection);
    FGrade->setMinimumSize(Minimo);
    FGrade->installEventFilter(this);
    g->addWidget(FGrade, 1);
    if (AbaixoDaGrade)
        g->addWidget(AbaixoDaGrade);
    lbDica = new QLabel(mensagens_documento::kDica, grupo);
    lbDica->setWordWrap(true);
    g->addWidget(lbDica);
    FCorpo->addWidget(grupo, 1);

    connect(btRemoverItem, &QPushButton::clicked, this, [this] { RemoverItemClick(); });
    connect(btImportarReceita, &QPushButton::clicked, this, [this] { ImportarReceitaClick(); });
    return FGrade;
}

void TfrmDocumentoItensCadastro::RemoverItemClick() {
    // currentRow is -1 when no cell is current, and then nothing is asked or removed.
    const int linha = FGrade->currentRow();
    if (linha < 0 || linha >= FGrade->rowCount())
        return;
    if (!ConfirmarDocumento(FPerguntas.Remover, QStringLiteral("Remover")))
        return;
    FGrade->removeRow(linha);
    ItensAlterados();
}

void TfrmDocumentoItensCadastro::SelecionarProduto(platform::ui::TComboColunas& Combo,
                                                   int Produto) {
    // A product absent from the combo is added under its bare number, so the stored value is still
    // shown: 37 becomes a last row "37" and is selected. A product of 0 with no entry adds nothing
    // and leaves index -1, no selection.
    int indice = Combo.findData(Produto);
    if (indice < 0 && Produto > 0) {
        Combo.AdicionarLinha({QString::number(Produto)}, Produto);
        indice = Combo.count() - 1;
    }
    Combo.setCurrentIndex(indice);
}

void TfrmDocumentoItensCadastro::ImportarReceita(
    const std::function<QVector<TItemDocumento>()>& Carregar) {
    // The recipe is loaded and checked before the question, so a failed load, an empty recipe or a
    // refusal leaves the current items untouched.
    QVector<TItemDocumento> receita;
    try {
        receita = Carregar();
    } catch (const std::exception& e) {
        AvisarValidacao(platform::db::ErrorText(e));
        return;
    }
    if (receita.isEmpty()) {
        AvisarValidacao(mensagens_documento::kSemReceita);
        return;
    }
    if (!ConfirmarDocumento(FPerguntas.Substituir, QStringLiteral("Importar receita")))
        return;
    ExibirItens(receita);
    ItensAlterados();
}

bool TfrmDocumentoItensCadastro::eventFilter(QObject* Objeto, QEvent* Evento) {
    // Down adds an item only from the last row or an empty grid: with 3 rows, row index 2 adds
    // one, while index 1 just moves down. Focus in another widget, such as a cell's editor, keeps
    // the key for itself, and a disabled btConfirma, as after a lost commit, blocks new items.
    if (FGrade && Objeto == FGrade && Evento->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(Evento)->key() == Qt::Key_Down &&
        static_cast<QKeyEvent*>(Evento)->modifiers() == Qt::NoModifier &&
        (!QApplication::focusWidget() || QApplication::focusWidget() == FGrade) &&
        (FGrade->rowCount() == 0 || FGrade->currentRow() == FGrade->rowCount() - 1) &&
        btConfirma->isEnabled()) {
        AdicionarItem();
        // The key is consumed, so the grid does not also move its current cell after the item is
        // added.
        return true;
    }
    return framework::TfrmBasicaCadastroAba::eventFilter(Objeto, Evento);
}

}  // namespace products
