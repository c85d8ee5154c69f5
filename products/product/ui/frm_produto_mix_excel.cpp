/*
 * Lets the user keep a list of products and writes it to an xlsx workbook. FMix holds the stored
 * list and FItens is the copy last read from it, with grid row i showing FItens[i]. Adding and
 * removing go to FMix first, then Carregar reads the list again and Exibir redraws the grid, so
 * the two stay aligned. The constructor does not load anything; the list appears after a call to
 * Carregar.
 */
#include "products/product/ui/frm_produto_mix_excel.h"

#include "framework/messages/core/mensagem_control.h"
#include "platform/db/errors.h"
#include "platform/db/write_transaction.h"
#include "platform/ui/dialogo_arquivo.h"
#include "products/search/ui/frm_produto_busca.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace products {

using framework::TMensagemControl;

// Builds the controls inside the base window's data tab, connects them, and stores the default
// ways of choosing a product and a file.
TfrmProdutoMixExcel::TfrmProdutoMixExcel(QWidget* parent, const QString& Definicao)
    : framework::TfrmBasicaCadastroAba(parent), FMix(Definicao) {
    setObjectName(QStringLiteral("frmProdutoMixExcel"));
    setWindowTitle(kTituloMixExcel);
    lbDescTela->setText(kTituloMixExcel);
    btConfirma->setText(QStringLiteral("Gerar arquivo"));
    btConfirma->setToolTip(QStringLiteral("Gerar arquivo (F12)"));
    auto* corpo = new QVBoxLayout(tbsDados);
    auto* barra = new QHBoxLayout;
    btIncluir = new QPushButton(QStringLiteral("Incluir produto"), tbsDados);
    btIncluir->setObjectName(QStringLiteral("btIncluir"));
    btIncluir->setToolTip(QString::fromUtf8("Inicia a inclusão de produto na tela atual."));
    // Inside a QDialog a push button is auto-default unless told otherwise, and Enter pressed in
    // another field could then click it.
    btIncluir->setAutoDefault(false);
    btRemover = new QPushButton(QStringLiteral("Remover produto"), tbsDados);
    btRemover->setObjectName(QStringLiteral("btRemover"));
    btRemover->setToolTip(QStringLiteral("Remove da lista o registro de produto selecionado."));
    btRemover->setAutoDefault(false);
    barra->addWidget(btIncluir);
    barra->addWidget(btRemover);
    barra->addStretch();
    corpo->addLayout(barra);
    grdMix = new QTableWidget(0, 4, tbsDados);
    grdMix->setObjectName(QStringLiteral("grdMix"));
    grdMix->setHorizontalHeaderLabels({QString::fromUtf8("Código"), QString::fromUtf8("Descrição"),
                                       QStringLiteral("Unidade"), QStringLiteral("Pedido")});
    grdMix->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    grdMix->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdMix->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdMix->setSelectionMode(QAbstractItemView::SingleSelection);
    grdMix->verticalHeader()->hide();
    grdMix->setMinimumSize(560, 260);
    corpo->addWidget(grdMix);
    connect(btIncluir, &QPushButton::clicked, this, [this] { IncluirClick(); });
    connect(btRemover, &QPushButton::clicked, this, [this] { RemoverClick(); });
    connect(grdMix, &QTableWidget::currentCellChanged, this, [this] { AtualizarBotoes(); });

    // IncluirClick calls whatever is stored here and does nothing when it is empty, so the search
    // window can be replaced by another source of codes.
    EscolherProduto = [this](int& Codigo) {
        return TfrmProdutoBusca::Selecionar(this, TTipoProdutoBusca::tpbSemRestricao, {}, Codigo);
    };
    // Returns an empty text when the user cancels, which GerarArquivo takes as giving up. The
    // default suffix is added to a name typed without one; a different suffix stays as typed and
    // is checked later.
    EscolherArquivo = [this] {
        QFileDialog dialogo(this, QStringLiteral("Salvar planilha"));
        platform::ui::PrepararDialogoArquivo(dialogo);
        dialogo.setAcceptMode(QFileDialog::AcceptSave);
        dialogo.setNameFilter(QStringLiteral("Pasta de trabalho do Excel (*.xlsx)"));
        dialogo.setDefaultSuffix(QStringLiteral("xlsx"));
        dialogo.selectFile(QStringLiteral("Mercadorias.xlsx"));
        return dialogo.exec() == QDialog::Accepted && !dialogo.selectedFiles().isEmpty()
                   ? dialogo.selectedFiles().first()
                   : QString();
    };
}

TfrmProdutoMixExcel::~TfrmProdutoMixExcel() = default;

// On failure the list is emptied and redrawn before the error is shown, so rows from an earlier
// reading do not stay on screen.
bool TfrmProdutoMixExcel::Carregar() {
    try {
        FItens = FMix.Listar();
    } catch (const std::exception& e) {
        FItens.clear();
        Exibir();
        TMensagemControl::ShowErro(platform::db::ErrorText(e));
        return false;
    }
    Exibir();
    return true;
}

// Rebuilds the rows from FItens and keeps the current position where possible. The table owns the
// cells it is given and deletes those they replace.
void TfrmProdutoMixExcel::Exibir() {
    const int atual = grdMix->currentRow();
    // Rebuilding moves the current cell, which would run AtualizarBotoes halfway through. Signals
    // are therefore held back and the method is called once at the end.
    const QSignalBlocker bloqueio(grdMix);
    grdMix->setRowCount(int(FItens.size()));
    for (int i = 0; i < FItens.size(); ++i) {
        const TItemMixExcel& item = FItens[i];
        const QStringList textos{QStringLiteral("%1").arg(item.Codigo, 6, 10, QChar('0')),
                                 item.Descricao, item.Unidade, QStringLiteral("0")};
        for (int c = 0; c < textos.size(); ++c) {
            auto* celula = new QTableWidgetItem(textos[c]);
            if (c == 0)
                celula->setTextAlignment(Qt::AlignCenter);
            else if (c == 3)
                celula->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grdMix->setItem(i, c, celula);
        }
    }
    // After removing row 4 of five, four items remain and the clamp selects row 3; with no earlier
    // selection, -1 becomes 0. An empty list must skip this, since the upper limit would be -1,
    // below the lower one.
    if (!FItens.isEmpty())
        grdMix->setCurrentCell(std::clamp(atual, 0, int(FItens.size()) - 1), 0);
    AtualizarBotoes();
}

// The row is also compared with FItens because RemoverClick uses it as an index there.
void TfrmProdutoMixExcel::AtualizarBotoes() {
    btRemover->setEnabled(grdMix->currentRow() >= 0 && grdMix->currentRow() < FItens.size());
}

void TfrmProdutoMixExcel::IncluirClick() {
    int codigo = 0;
    if (EscolherProduto && EscolherProduto(codigo) && codigo > 0)
        IncluirProduto(codigo);
}

// A false result means the product is already listed and brings a warning, while an exception
// brings an error; both leave the grid as it was. After a successful addition the list is reloaded
// and the new product's row selected.
void TfrmProdutoMixExcel::IncluirProduto(int Codigo) {
    try {
        if (!FMix.Adicionar(Codigo)) {
            TMensagemControl::ShowAviso(QStringLiteral("Erro"), kProdutoJaAdicionado);
            return;
        }
    } catch (const std::exception& e) {
        TMensagemControl::ShowErro(QStringLiteral("Ocorreu um erro ao adicionar a mercadoria.\n") +
                                   platform::db::ErrorText(e));
        return;
    }
    Carregar();
    // The row is found by code, since the new product need not be the last. If the reload failed,
    // FItens is empty and nothing is selected.
    for (int i = 0; i < FItens.size(); ++i)
        if (FItens[i].Codigo == Codigo)
            grdMix->setCurrentCell(i, 0);
}

void TfrmProdutoMixExcel::RemoverClick() {
    const int i = grdMix->currentRow();
    if (i < 0 || i >= FItens.size())
        return;
    // Any answer other than yes, including closing the question, keeps the product.
    if (TMensagemControl::ShowCaixa(kPerguntaRemoverMix, QStringLiteral("Remover"),
                                    framework::MB_PERGUNTA_NAO_PADRAO) != framework::mrYes)
        return;
    try {
        // Removal goes by product code and not by row number.
        FMix.Remover(FItens[i].Codigo);
    } catch (const std::exception& e) {
        TMensagemControl::ShowErro(
            QStringLiteral("Ocorreu um erro ao excluir o registro selecionado.\n") +
            platform::db::ErrorText(e));
        return;
    }
    Carregar();
}

// Returns true only when the workbook has been written; cancelling or a wrong extension returns
// false, and a failure while listing or writing leaves as an exception.
bool TfrmProdutoMixExcel::GerarArquivo() {
    // The pointer turns null if the widget is destroyed in the meantime, so focus is given back
    // only to one that still exists.
    QPointer<QWidget> foco = QApplication::focusWidget();
    const auto devolverFoco = [&foco] {
        if (foco)
            foco->setFocus();
    };
    const QString arquivo = EscolherArquivo ? EscolherArquivo() : QString();
    if (arquivo.isEmpty()) {
        devolverFoco();
        return false;
    }
    // Upper and lower case are both accepted, so lista.XLSX passes and lista.xls is refused. The
    // buttons are still enabled at this point, so there is nothing to undo.
    if (QFileInfo(arquivo).suffix().compare(QLatin1String("xlsx"), Qt::CaseInsensitive) != 0) {
        TMensagemControl::ShowAviso(kTituloExportacaoMercadorias, kExtensaoXlsx);
        return false;
    }
    pnBotoes->setEnabled(false);
    const auto espera =
        TMensagemControl::IniciarEspera(QStringLiteral("Aguarde gerando o arquivo..."), 0, 0, true);
    const auto encerrar = [this, espera] {
        TMensagemControl::ConcluirEspera(espera);
        pnBotoes->setEnabled(true);
    };
    try {
        // The list is read again so that the workbook holds what is stored now, and the grid is
        // redrawn to show the same rows.
        FItens = FMix.Listar();
        Exibir();
        GravarPlanilhaMix(FItens, arquivo, SenhaProtecaoPlanilhaMix(), [espera](int n, int total) {
            TMensagemControl::AtualizarEtapa(espera, QStringLiteral("Exportando mercadorias"),
                                             QString::fromUtf8("Gerando planilha do mix."), n,
                                             total);
        });
    } catch (...) {
        // The wait must end and the buttons come back on failure too. The error is not shown here
        // but passed on, so the caller has to handle it.
        encerrar();
        throw;
    }
    encerrar();
    TMensagemControl::NotificarSucesso(QStringLiteral("Planilha de mercadorias gerada"),
                                       QFileInfo(arquivo).absoluteFilePath(), 8000);
    // Focus returns after the panel is enabled again, because a widget in a disabled panel cannot
    // take it.
    devolverFoco();
    return true;
}

}  // namespace products
