/*
 * Shows one row per CST and lets the user type only the CBENEF code, then hands the edited list to
 * the save routine together with the list as loaded. Carregar has to succeed before the dialog is
 * run, since it fills both the grid and FOriginal. The outcome of the save decides what follows: a
 * confirmed one closes the dialog, a rejected one leaves it open for another try, and an
 * indeterminate one locks confirmation for the life of the dialog.
 */
#include "products/product/ui/frm_produto_cbenef_config.h"

#include "framework/messages/core/mensagem_control.h"
#include "platform/db/errors.h"
#include "platform/db/write_transaction.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace products {

using framework::TConfirmacaoCadastro;
using framework::TMensagemControl;

TfrmProdutoCBENEFConfig::TfrmProdutoCBENEFConfig(
    int Produto, std::unique_ptr<IRepositorioBeneficioFiscalProduto> Repositorio, QWidget* parent)
    : framework::TfrmBasicaBranco(parent),
      FIdProduto(Produto),
      FRepositorio(std::move(Repositorio)) {
    setObjectName(QStringLiteral("frmProdutoCBENEFConfig"));
    setWindowTitle(QString::fromUtf8("Benefício fiscal do produto"));
    lbDescTela->setText(kTituloCBenef);
    auto* corpo = new QVBoxLayout(pnCorpo);
    gridCBENEF = new QTableWidget(0, 3, pnCorpo);
    gridCBENEF->setObjectName(QStringLiteral("gridCBENEF"));
    gridCBENEF->setHorizontalHeaderLabels(
        {QStringLiteral("CST"), QString::fromUtf8("Descrição"), QStringLiteral("CBENEF")});
    gridCBENEF->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    gridCBENEF->verticalHeader()->hide();
    gridCBENEF->setMinimumSize(640, 320);
    corpo->addWidget(gridCBENEF);
    lbStatus = new QLabel(pnCorpo);
    lbStatus->setObjectName(QStringLiteral("lbStatus"));
    corpo->addWidget(lbStatus);
}

TfrmProdutoCBENEFConfig::~TfrmProdutoCBENEFConfig() = default;

// The grid is touched only after the read succeeds, so a failed read leaves the earlier rows and
// FOriginal as they were.
bool TfrmProdutoCBENEFConfig::Carregar() {
    try {
        FOriginal = FRepositorio->Carregar(FIdProduto);
    } catch (const std::exception& e) {
        TMensagemControl::ShowErro(platform::db::ErrorText(e));
        return false;
    }
    gridCBENEF->setRowCount(int(FOriginal.size()));
    for (int i = 0; i < FOriginal.size(); ++i) {
        const TBeneficioFiscalProduto& b = FOriginal[i];
        const QStringList textos{b.CST, b.Descricao, b.Codigo};
        for (int c = 0; c < 3; ++c) {
            auto* item = new QTableWidgetItem(textos[c]);
            // CST and description are fixed; only the code is typed.
            if (c < 2)
                item->setFlags(Qt::ItemIsEnabled);
            gridCBENEF->setItem(i, c, item);
        }
    }
    // Puts the cursor on the first code, the one editable column; an empty list has no cell to
    // select.
    if (gridCBENEF->rowCount() > 0)
        gridCBENEF->setCurrentCell(0, 2);
    return true;
}

void TfrmProdutoCBENEFConfig::btConfirmaClick() {
    if (FGravacaoIndeterminada)
        return;
    // Taking focus from an open cell editor makes it commit its text to the item, so this must
    // precede the loop that reads the items.
    try {
        // A code still being typed counts.
        if (QWidget* editor = gridCBENEF->focusWidget())
            editor->clearFocus();
        gridCBENEF->setCurrentItem(nullptr);
        QVector<TBeneficioFiscalProduto> alterado;
        // Entry i lines up with FOriginal[i] as long as the grid is not reordered. A missing code
        // item is read as an empty code.
        for (int i = 0; i < gridCBENEF->rowCount(); ++i)
            alterado.append({gridCBENEF->item(i, 0)->text(), gridCBENEF->item(i, 1)->text(),
                             gridCBENEF->item(i, 2) ? gridCBENEF->item(i, 2)->text() : QString()});
        QString mensagem;
        const TConfirmacaoCadastro r =
            GravarBeneficiosFiscais(*FRepositorio, FIdProduto, FOriginal, alterado, mensagem);
        if (r == TConfirmacaoCadastro::ccConfirmada) {
            FecharCom(QDialog::Accepted);
            return;
        }
        // After an indeterminate outcome the data may or may not have been written, so the flag
        // and the disabled button both block a second save.
        FGravacaoIndeterminada = r == TConfirmacaoCadastro::ccIndeterminada;
        btConfirma->setEnabled(!FGravacaoIndeterminada);
        if (FGravacaoIndeterminada)
            lbStatus->setText(mensagens_beneficio_fiscal::kReabra);
        TMensagemControl::ShowErro(mensagem);
    } catch (const std::exception& e) {
        TMensagemControl::ShowErro(platform::db::ErrorText(e));
    }
}

bool TfrmProdutoCBENEFConfig::ConfigurarCBENF(int AProduto, QWidget* Owner) {
    TfrmProdutoCBENEFConfig d(AProduto,
                              std::make_unique<TRepositorioBeneficioFiscalProdutoFireDAC>(), Owner);
    if (!d.Carregar())
        return false;
    return d.exec() == QDialog::Accepted;
}

}  // namespace products
