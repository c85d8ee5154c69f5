/*
 * Lets the user pick a CNAE subclass from a tree that is reloaded from the database whenever the
 * filter text changes. Each change runs ListarCNAE on the form's own query, CarregarArvore turns
 * the rows into items, and the confirm button then follows the current item. Only an item whose
 * image index is 1 can be confirmed. Its code goes to FRetorno before the dialog closes, and
 * PesquisarCNAE reads it from there.
 */
#include "framework/cnae/ui/frm_cnae_busca.h"

#include "framework/cnae/core/codigo_cnae.h"
#include "framework/cnae/store/cnae.h"
#include "framework/messages/core/mensagem_control.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/db/errors.h"
#include "platform/db/query.h"
#include "platform/ui/fontes.h"

#include <QApplication>
#include <QGroupBox>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <exception>

namespace framework {

namespace {

const QColor kCorGrupo(0x00, 0x00, 0xFF);  // nodes with children
const QColor kCorFolha(0x00, 0x00, 0x80);  // leaves, navy

}  // namespace

TfrmCNAEBusca::TfrmCNAEBusca(QWidget* parent) : TfrmBasicaBranco(parent) {
    setObjectName(QStringLiteral("frmCNAEBusca"));
    setWindowTitle(objectName());
    resize(700, 480);
    lbDescTela->setText(QString::fromUtf8("Classificação Nacional de Atividade Econômica"));

    auto* corpo = new QVBoxLayout(pnCorpo);
    corpo->setContentsMargins(8, 8, 8, 8);
    gbFiltro = new QGroupBox(QString::fromUtf8("Filtrar por descrição"), pnCorpo);
    gbFiltro->setObjectName(QStringLiteral("gbFiltro"));
    auto* filtro = new QVBoxLayout(gbFiltro);
    edtDescricao = new QLineEdit(gbFiltro);
    edtDescricao->setObjectName(QStringLiteral("edtDescricao"));
    filtro->addWidget(edtDescricao);
    corpo->addWidget(gbFiltro);

    trvCNAE = new QTreeWidget(pnCorpo);
    trvCNAE->setObjectName(QStringLiteral("trvCNAE"));
    trvCNAE->setColumnCount(2);
    trvCNAE->setHeaderHidden(true);
    trvCNAE->setEditTriggers(QAbstractItemView::NoEditTriggers);
    trvCNAE->setSelectionMode(QAbstractItemView::SingleSelection);
    trvCNAE->setUniformRowHeights(true);
    trvCNAE->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    trvCNAE->header()->setStretchLastSection(true);
    corpo->addWidget(trvCNAE, 1);

    connect(edtDescricao, &QLineEdit::textChanged, this,
            [this] { edtDescricaoPropertiesChange(); });
    connect(trvCNAE, &QTreeWidget::currentItemChanged, this, [this] { trvCNAESelectionChanged(); });
    connect(trvCNAE, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* item) { trvCNAEDblClick(item); });
    // Closes the query as soon as the dialog ends, however it ends; the destructor repeats this
    // for a form that is destroyed without having finished.
    connect(this, &QDialog::finished, this, [this] { FecharConsulta(); });

    // The query works on this connection, so FConexao has to outlive it; the order of the two
    // members in the class sees to that on destruction.
    FConexao = CriarConexaoFireDAC();
    qryCNAE = CriarConsultaFireDAC(*FConexao);
    // The edit is still empty and has signalled no change, so the first load, of the whole tree,
    // is started by hand.
    edtDescricaoPropertiesChange();
}

TfrmCNAEBusca::~TfrmCNAEBusca() {
    FecharConsulta();
}

void TfrmCNAEBusca::FecharConsulta() {
    if (qryCNAE) {
        qryCNAE->Close();
    }
}

void TfrmCNAEBusca::edtDescricaoPropertiesChange() {
    if (qryCNAE) {
        try {
            // Text made only of blanks becomes an empty filter and lists the whole tree.
            ListarCNAE(*qryCNAE, edtDescricao->text().trimmed());
            CarregarArvore();
        } catch (const platform::db::DbError& e) {
            // On failure the tree is emptied as well, so that no row of the previous filter stays
            // on screen to be chosen. The next change of the text tries again.
            FecharConsulta();
            trvCNAE->clear();
            TMensagemControl::ShowErro(e.Mensagem());
        } catch (const std::exception& e) {
            FecharConsulta();
            trvCNAE->clear();
            TMensagemControl::ShowErro(QString::fromUtf8(e.what()));
        }
    }
    // CarregarArvore blocks the tree's signals, so the button has to be brought up to date here,
    // after success and failure alike.
    trvCNAESelectionChanged();
}

// Builds the tree from the query's rows: a row hangs under the row whose code is its
// PARENT_ID; one whose parent is -1 or absent (a filtered subclass) stands at the top.
void TfrmCNAEBusca::CarregarArvore() {
    // Keeps currentItemChanged from firing while the tree is cleared and only partly built.
    const QSignalBlocker bloqueio(trvCNAE);
    trvCNAE->clear();
    const QIcon iconeGrupo = style()->standardIcon(QStyle::SP_DirIcon);
    const QIcon iconeFolha = style()->standardIcon(QStyle::SP_FileIcon);
    // Rows are linked in a second pass, once all codes are known, so a child may come before its
    // parent in the query.
    QHash<int, QTreeWidgetItem*> porCodigo;
    QList<QPair<QTreeWidgetItem*, int>> itens;
    for (; !qryCNAE->Eof(); qryCNAE->Next()) {
        const int codigo = qryCNAE->FieldByName(QStringLiteral("ID_CNAE")).AsInteger();
        const int imagem = qryCNAE->FieldByName(QStringLiteral("IMAGE_IDX")).AsInteger();
        auto* item = new QTreeWidgetItem();
        item->setText(0, TextoCodigoCNAE(codigo));
        item->setText(1, qryCNAE->FieldByName(QStringLiteral("DESCRICAO")).AsString());
        item->setData(0, kPapelCodigo, codigo);
        item->setData(0, kPapelImagem, imagem);
        item->setIcon(0, imagem == 1 ? iconeFolha : iconeGrupo);
        porCodigo.insert(codigo, item);
        itens.append({item, qryCNAE->FieldByName(QStringLiteral("PARENT_ID")).AsInteger()});
    }
    QList<QTreeWidgetItem*> topo;
    for (const auto& [item, pai] : itens) {
        // A subclass whose division was filtered out finds no owner and goes to the top. The test
        // against the item itself keeps a row that names its own code as parent from becoming its
        // own child.
        QTreeWidgetItem* dono = pai == -1 ? nullptr : porCodigo.value(pai, nullptr);
        if (dono && dono != item) {
            dono->addChild(item);
        } else {
            topo.append(item);
        }
    }
    trvCNAE->addTopLevelItems(topo);
    QFont fonteFolha = platform::ui::FontePixels(QStringLiteral("Tahoma"), 11);
    // Colours wait until the links exist, because childCount decides them. The icon and the right
    // to confirm depend on IMAGE_IDX instead, so a division without listed subclasses would look
    // like a leaf and still not be selectable.
    for (const auto& [item, pai] : itens) {
        Q_UNUSED(pai);
        const bool grupo = item->childCount() > 0;
        for (int coluna = 0; coluna < 2; ++coluna) {
            item->setForeground(coluna, grupo ? kCorGrupo : kCorFolha);
            if (!grupo) {
                item->setFont(coluna, fonteFolha);
            }
        }
    }
    // The first row is the current one, as the query stands on it after opening.
    trvCNAE->setCurrentItem(itens.isEmpty() ? nullptr : itens.first().first);
}

bool TfrmCNAEBusca::FolhaAtual() const {
    const QTreeWidgetItem* item = trvCNAE->currentItem();
    // The query must be open too, so nothing counts as a leaf after a failed load or once the
    // dialog has finished.
    return qryCNAE && qryCNAE->Active() && item && item->data(0, kPapelImagem).toInt() == 1;
}

void TfrmCNAEBusca::trvCNAESelectionChanged() {
    btConfirma->setEnabled(FolhaAtual());
}

void TfrmCNAEBusca::trvCNAEDblClick(QTreeWidgetItem* item) {
    // Goes through the button, so a double click takes the same path as a confirmation and does
    // nothing while the button is disabled.
    if (item && item == trvCNAE->currentItem() && item->data(0, kPapelImagem).toInt() == 1) {
        btConfirma->click();
    }
}

void TfrmCNAEBusca::btConfirmaClick() {
    // Tested again here, so that a call arriving by another way than the enabled button cannot
    // return a group's code.
    if (!btConfirma->isEnabled() || !FolhaAtual()) {
        return;
    }
    FRetorno = trvCNAE->currentItem()->data(0, kPapelCodigo).toInt();
    FecharCom(QDialog::Accepted);
}

qint64 PesquisarCNAE(QWidget* parent) {
    TfrmCNAEBusca dialogo(parent);
    // Retorno is read while the dialog still exists; a cancelled search, or one without a value,
    // falls through to 0.
    if (dialogo.exec() == QDialog::Accepted && dialogo.Retorno().isValid()) {
        return dialogo.Retorno().toLongLong();
    }
    return 0;
}

}  // namespace framework
