/*
 * Implements three modal pickers: a tree of NCM codes by section, a flat CEST list and a tree of
 * service types. Each opens its own connection, loads rows into memory tables through the store
 * functions and shows load errors in a message. The two trees are rebuilt from scratch on a new
 * section or filter text, and their items carry the code and a flag saying whether it may be
 * chosen. That flag drives the confirm button and is tested again on confirming, when the code
 * goes into FRetorno.
 */
#include "tax/seletores/ui/frm_seletores_fiscais.h"

#include "framework/common/core/basico.h"
#include "framework/messages/core/mensagem_control.h"
#include "platform/db/write_transaction.h"
#include "platform/ui/grade_dados.h"
#include "tax/seletores/store/consultas_seletores.h"

#include <QApplication>
#include <QCloseEvent>
#include <QColor>
#include <QComboBox>
#include <QFont>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

#include <QHash>

namespace tax {

using framework::TMensagemControl;

namespace {

// Reuses the vertical layout the panel already has, or installs one without margins. The panel
// must have either no layout or a QVBoxLayout, because Qt does not replace a layout already
// installed on a widget.
QVBoxLayout* LayoutCorpo(QWidget* corpo) {
    auto* layout = qobject_cast<QVBoxLayout*>(corpo->layout());
    if (!layout) {
        layout = new QVBoxLayout(corpo);
        layout->setContentsMargins(0, 0, 0, 0);
    }
    return layout;
}

// Both roles are stored on column 0. The code is a string in the NCM tree and an integer in the
// service tree.
constexpr int kPapelCodigo = Qt::UserRole;
constexpr int kPapelSelecionavel = Qt::UserRole + 1;

}  // namespace

// --- NCM ------------------------------------------------------------------------------------

TfrmNCMBusca::TfrmNCMBusca(QWidget* parent, const QString& Definicao)
    : framework::TfrmBasicaSeletor(parent) {
    setObjectName(QStringLiteral("frmNCMBusca"));
    setWindowTitle(QStringLiteral("Códigos NCM"));
    lbDescTela->setText(QStringLiteral("Códigos NCM"));
    resize(760, 520);
    auto* layout = LayoutCorpo(pnCorpo);
    auto* topo = new QHBoxLayout;
    auto* rotulo = new QLabel(QStringLiteral("Seção"), pnCorpo);
    cbSecao = new QComboBox(pnCorpo);
    cbSecao->setObjectName(QStringLiteral("cbSecao"));
    btExpandirTudo = new QPushButton(QStringLiteral("Expandir tudo"), pnCorpo);
    btExpandirTudo->setObjectName(QStringLiteral("btExpandirTudo"));
    btContrairTudo = new QPushButton(QStringLiteral("Contrair tudo"), pnCorpo);
    btContrairTudo->setObjectName(QStringLiteral("btContrairTudo"));
    btExpandirTudo->setToolTip(QStringLiteral("Clique para expandir todos os grupos de códigos"));
    btContrairTudo->setToolTip(QStringLiteral("Clique para contrair todos os grupos de códigos"));
    // Push buttons in a QDialog are auto-default, so without this the Enter key could expand or
    // contract the tree instead of confirming.
    for (auto* b : {btExpandirTudo, btContrairTudo})
        b->setAutoDefault(false);
    topo->addWidget(rotulo);
    topo->addWidget(cbSecao, 1);
    topo->addWidget(btExpandirTudo);
    topo->addWidget(btContrairTudo);
    layout->addLayout(topo);
    tvNCM = new QTreeWidget(pnCorpo);
    tvNCM->setObjectName(QStringLiteral("tvNCM"));
    tvNCM->setHeaderLabels({QStringLiteral("Código"), QStringLiteral("Descrição")});
    tvNCM->setColumnWidth(0, 140);
    layout->addWidget(tvNCM, 1);

    connect(btExpandirTudo, &QPushButton::clicked, tvNCM, &QTreeWidget::expandAll);
    connect(btContrairTudo, &QPushButton::clicked, tvNCM, &QTreeWidget::collapseAll);
    // Deeper levels are indented further, so the code column is fitted again after each expansion,
    // with 10 pixels to spare: a fitted width of 150 becomes 160.
    connect(tvNCM, &QTreeWidget::itemExpanded, this, [this] {
        tvNCM->resizeColumnToContents(0);
        tvNCM->setColumnWidth(0, tvNCM->columnWidth(0) + 10);
    });
    connect(tvNCM, &QTreeWidget::currentItemChanged, this, [this] { AtualizarConfirma(); });
    // A double click reaches the handler even when the confirm button is disabled; the handler
    // itself ignores nodes that may not be chosen.
    connect(tvNCM, &QTreeWidget::itemDoubleClicked, this, [this] { btConfirmaClick(); });

    FConexao = std::make_unique<platform::db::Connection>(Definicao);
    try {
        CarregarSecoesNCM(*FConexao, Secoes);
        for (bool mais = Secoes.First(); mais && !Secoes.Eof(); mais = Secoes.Next()) {
            const int numero = Secoes.Value(QStringLiteral("ID_NCM_SESSAO")).toInt();
            // The text is only for display; the section number goes along as item data, which
            // SecaoChange passes to the query.
            cbSecao->addItem(framework::NumeroRomano(numero) + QStringLiteral(" - ") +
                                 Secoes.Value(QStringLiteral("DESCRICAO")).toString(),
                             numero);
        }
    } catch (const std::exception& e) {
        TMensagemControl::ShowErro(platform::db::ErrorText(e));
    }
    // Connected only after the combo is filled: Qt makes the first item added current by itself,
    // which would otherwise load a tree in the middle of the loop.
    connect(cbSecao, &QComboBox::currentIndexChanged, this, [this] { SecaoChange(); });
    if (cbSecao->count() > 0) {
        cbSecao->setCurrentIndex(0);
        // The index is normally 0 already, so setCurrentIndex sends no signal and the first tree
        // has to be loaded by hand.
        SecaoChange();
    }
    // Covers the case of no sections, where SecaoChange was not called and the button must still
    // be turned off.
    AtualizarConfirma();
}

TfrmNCMBusca::~TfrmNCMBusca() = default;

QString TfrmNCMBusca::Buscar() {
    TfrmNCMBusca janela(nullptr);
    if (janela.exec() == QDialog::Accepted)
        return janela.Retorno().toString();
    return {};
}

// Rebuilds the whole tree for the section chosen in the combo. The old items go first, so a failed
// load leaves an empty tree rather than the codes of the previous section.
void TfrmNCMBusca::SecaoChange() {
    tvNCM->clear();
    if (cbSecao->currentIndex() < 0) {
        AtualizarConfirma();
        return;
    }
    try {
        CarregarArvoreNCM(*FConexao, Arvore, cbSecao->currentData().toInt());
    } catch (const std::exception& e) {
        // The table is closed and the button turned off before the message opens, so the window
        // already matches the empty tree while the user reads it.
        Arvore.Close();
        AtualizarConfirma();
        TMensagemControl::ShowErro(platform::db::ErrorText(e));
        return;
    }
    // Maps each code to its item, so that a child finds its parent without searching the tree.
    QHash<QString, QTreeWidgetItem*> nos;
    for (bool mais = Arvore.First(); mais && !Arvore.Eof(); mais = Arvore.Next()) {
        // Code and parent are both trimmed, since they are compared as hash keys and the code's
        // length decides whether it may be chosen.
        const QString codigo = Arvore.Value(QStringLiteral("ID_NCM")).toString().trimmed();
        const QString pai = Arvore.Value(QStringLiteral("PARENT_NCM")).toString().trimmed();
        // Rows come in code order, so a parent is always created before its children.
        QTreeWidgetItem* painel = nos.value(pai);
        // The hash gives null for an empty or absent parent, and the row then becomes a top-level
        // node. A row with PARENT_NCM "01" goes under the item made for "01".
        auto* item = painel ? new QTreeWidgetItem(painel) : new QTreeWidgetItem(tvNCM);
        item->setText(0, codigo);
        item->setText(1, Arvore.Value(QStringLiteral("DESCRICAO")).toString());
        item->setData(0, kPapelCodigo, codigo);
        // The flag is worked out once here, so the button and the handler only read it. Ancestors
        // present just to complete a branch have NO_IBPT 0 and cannot be chosen.
        item->setData(
            0, kPapelSelecionavel,
            NCMSelecionavel(codigo, Arvore.Value(QStringLiteral("NO_IBPT")).toInt() == 1));
        nos.insert(codigo, item);
    }
    Arvore.First();
    if (tvNCM->topLevelItemCount() > 0)
        tvNCM->setCurrentItem(tvNCM->topLevelItem(0));
    // Needed for an empty tree, where no item is made current and so no signal updates the button.
    AtualizarConfirma();
}

void TfrmNCMBusca::AtualizarConfirma() {
    const QTreeWidgetItem* atual = tvNCM->currentItem();
    btConfirma->setEnabled(atual && atual->data(0, kPapelSelecionavel).toBool());
}

// Tests the flag again because double clicks do not pass through the button. FRetorno is filled
// before the base handler runs, so the value is in place when the base confirms.
void TfrmNCMBusca::btConfirmaClick() {
    const QTreeWidgetItem* atual = tvNCM->currentItem();
    if (!atual || !atual->data(0, kPapelSelecionavel).toBool())
        return;
    FRetorno = atual->data(0, kPapelCodigo).toString();
    framework::TfrmBasicaSeletor::btConfirmaClick();
}

// --- CEST -----------------------------------------------------------------------------------

TfrmCESTBusca::TfrmCESTBusca(QWidget* parent) : framework::TfrmBasicaBusca(parent) {
    setObjectName(QStringLiteral("frmCESTBusca"));
    setWindowTitle(QStringLiteral("Caixa de Busca"));
    lbDescTela->setText(QStringLiteral("Procurar por código CEST..."));
}

TfrmCESTBusca::~TfrmCESTBusca() = default;

// Must run before the dialog is shown, since the constructor only sets titles. The connection is
// created inside the try, so a failure to create it is reported like a failed query.
bool TfrmCESTBusca::Carregar(const QString& Definicao) {
    try {
        FConexao = std::make_unique<platform::db::Connection>(Definicao);
        CarregarCEST(*FConexao, Dados);
        // The code is shown as 99.999.99; the stored value has no points.
        platform::db::MemoryField exibido;
        exibido.name = QStringLiteral("CEST_EXIBIDO");
        // Nine characters: seven digits and two points.
        exibido.size = 9;
        exibido.readOnly = true;
        // The extra column is added after the load, next to the fields the query brought, and then
        // filled row by row.
        Dados.AddField(exibido);
        for (bool mais = Dados.First(); mais && !Dados.Eof(); mais = Dados.Next()) {
            const QString c = Dados.Value(QStringLiteral("CEST")).toString().trimmed();
            // "0100100" becomes "01.001.00" from its first two, next three and last two digits. A
            // value of another length is shown as stored.
            Dados.SetValue(QStringLiteral("CEST_EXIBIDO"),
                           c.size() == 7 ? c.left(2) + QLatin1Char('.') + c.mid(2, 3) +
                                               QLatin1Char('.') + c.mid(5)
                                         : c);
        }
        // The loop ran to the end of the table, so it goes back to the first row before the grid
        // is set up.
        Dados.First();
        // The grid shows the formatted column under the title CEST, while the plain CEST field
        // stays in the table for Selecionar to return.
        gridDados->DefinirColunas(
            {{QStringLiteral("CEST_EXIBIDO"), QStringLiteral("CEST"), 90},
             {QStringLiteral("DESCRICAO"), QStringLiteral("Descrição"), 560}});
        DadosAlterados();
        return true;
    } catch (const std::exception& e) {
        TMensagemControl::ShowErro(QStringLiteral("Não foi possível carregar os códigos CEST: ") +
                                   platform::db::ErrorText(e));
        return false;
    }
}

// Codigo is written only after a confirmation; on a failed load or a cancel it keeps the caller's
// value. The code comes from the row Dados is on when the dialog closes.
bool TfrmCESTBusca::Selecionar(QWidget* Owner, const QString& Definicao, QString& Codigo) {
    TfrmCESTBusca janela(Owner);
    if (!janela.Carregar(Definicao))
        return false;
    if (janela.exec() != QDialog::Accepted)
        return false;
    Codigo = janela.Dados.Value(QStringLiteral("CEST")).toString().trimmed();
    return true;
}

// --- service types --------------------------------------------------------------------------

TfrmTipoServicoBusca::TfrmTipoServicoBusca(QWidget* parent, const QString& Definicao)
    : framework::TfrmBasicaSeletor(parent) {
    setObjectName(QStringLiteral("frmTipoServicoBusca"));
    setWindowTitle(QStringLiteral("Classificação de serviço"));
    lbDescTela->setText(QStringLiteral("Classificação de serviço"));
    resize(760, 520);
    auto* layout = LayoutCorpo(pnCorpo);
    auto* topo = new QHBoxLayout;
    topo->addWidget(new QLabel(QStringLiteral("Filtrar por descrição"), pnCorpo));
    edFiltro = new QLineEdit(pnCorpo);
    edFiltro->setObjectName(QStringLiteral("edFiltro"));
    edFiltro->setMaxLength(200);
    topo->addWidget(edFiltro, 1);
    layout->addLayout(topo);
    tvServicos = new QTreeWidget(pnCorpo);
    tvServicos->setObjectName(QStringLiteral("tvServicos"));
    tvServicos->setHeaderLabels({QStringLiteral("Código"), QStringLiteral("Descrição")});
    tvServicos->setColumnWidth(0, 90);
    layout->addWidget(tvServicos, 1);
    // Each change of the text runs the query again and rebuilds the tree. Trimming means that
    // spaces alone count as no filter.
    connect(edFiltro, &QLineEdit::textChanged, this,
            [this](const QString& t) { Carregar(t.trimmed()); });
    connect(tvServicos, &QTreeWidget::currentItemChanged, this, [this] { AtualizarConfirma(); });
    connect(tvServicos, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) {
        if (item && item->data(0, kPapelSelecionavel).toBool())
            btConfirmaClick();
    });
    // Carregar uses the connection without a null check, so it must exist before the first load
    // and before any change to the filter text.
    FConexao = std::make_unique<platform::db::Connection>(Definicao);
    Carregar(QString());
}

TfrmTipoServicoBusca::~TfrmTipoServicoBusca() = default;

// Rebuilds the tree from the service rows that match the filter; an empty filter brings groups and
// subitems. The first top-level node becomes current, whether or not it may be chosen.
void TfrmTipoServicoBusca::Carregar(const QString& Filtro) {
    tvServicos->clear();
    try {
        CarregarTiposServico(*FConexao, Dados, Filtro);
    } catch (const std::exception& e) {
        Dados.Close();
        AtualizarConfirma();
        TMensagemControl::ShowErro(platform::db::ErrorText(e));
        return;
    }
    QHash<int, QTreeWidgetItem*> nos;
    QFont grupo = tvServicos->font();
    grupo.setBold(true);
    for (bool mais = Dados.First(); mais && !Dados.Eof(); mais = Dados.Next()) {
        const int codigo = Dados.Value(QStringLiteral("ID_TIPO_SERVICO")).toInt();
        const QVariant pai = Dados.Value(QStringLiteral("PARENT_ID"));
        // A null parent gives a top-level node, and so does a parent not in the hash. That is why
        // filtered subitems, whose groups were left out by the query, appear as a flat list.
        QTreeWidgetItem* painel = pai.isNull() ? nullptr : nos.value(pai.toInt());
        auto* item = painel ? new QTreeWidgetItem(painel) : new QTreeWidgetItem(tvServicos);
        item->setText(0, TextoCodigoServico(codigo));
        item->setText(1, Dados.Value(QStringLiteral("DESCRICAO")).toString());
        item->setData(0, kPapelCodigo, codigo);
        // Here the choice depends on IMAGE_IDX being 1, not on the code or on having children.
        item->setData(0, kPapelSelecionavel, Dados.Value(QStringLiteral("IMAGE_IDX")).toInt() == 1);
        // Items are kept by code so the loop below can set fonts once the tree is complete; only
        // then does childCount() tell groups from subitems.
        nos.insert(codigo, item);
    }
    // Groups are drawn bold, subitems plain.
    if (!FCoresPorTipo)
        for (QTreeWidgetItem* item : std::as_const(nos))
            if (item->childCount() > 0)
                for (int c = 0; c < 2; ++c)
                    item->setFont(c, grupo);
    Colorir();
    Dados.First();
    if (tvServicos->topLevelItemCount() > 0)
        tvServicos->setCurrentItem(tvServicos->topLevelItem(0));
    AtualizarConfirma();
}

// Fonts and colours are given to items as the tree is built, so the flag alone would not change
// those on screen. Loading again with the current text keeps the user's filter.
void TfrmTipoServicoBusca::UsarCoresPorTipo() {
    FCoresPorTipo = true;
    Carregar(edFiltro->text().trimmed());
}

void TfrmTipoServicoBusca::Colorir() {
    if (!FCoresPorTipo)
        return;
    // The iterator visits nested items as well as top-level ones. The colour follows the
    // selectable flag, unlike the bold font, which depends on having children.
    for (QTreeWidgetItemIterator it(tvServicos); *it; ++it) {
        const QColor cor =
            (*it)->data(0, kPapelSelecionavel).toBool() ? QColor(Qt::blue) : QColor(0, 0, 128);
        for (int c = 0; c < 2; ++c)
            (*it)->setForeground(c, cor);
    }
}

void TfrmTipoServicoBusca::AtualizarConfirma() {
    const QTreeWidgetItem* atual = tvServicos->currentItem();
    btConfirma->setEnabled(atual && atual->data(0, kPapelSelecionavel).toBool());
}

// The flag is tested here too, so no path can confirm a group. FRetorno gets the number, not the
// text shown: 705 for "07.05".
void TfrmTipoServicoBusca::btConfirmaClick() {
    const QTreeWidgetItem* atual = tvServicos->currentItem();
    if (!atual || !atual->data(0, kPapelSelecionavel).toBool())
        return;
    FRetorno = atual->data(0, kPapelCodigo).toInt();
    framework::TfrmBasicaSeletor::btConfirmaClick();
}

// Releases the loaded rows when the window closes. FRetorno is unaffected, as it holds its own
// copy of the code.
void TfrmTipoServicoBusca::closeEvent(QCloseEvent* evento) {
    Dados.Close();
    framework::TfrmBasicaSeletor::closeEvent(evento);
}

}  // namespace tax
