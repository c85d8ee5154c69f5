/*
 * Runs the product search window and feeds what is chosen into the label list. The search fields
 * go to FBD, which fills the dataset behind FBD.Produtos(); the grid is then reloaded and the add
 * button enabled or disabled to match. Adding takes the dataset's current row, turns it into a
 * label product through FBD and hands it to FEtiquetas. The dataset belongs to FBD and is closed
 * both on leaving and on destruction, so FBD and FEtiquetas, held by reference, must outlive the
 * window.
 */
#include "tools/utilities/labels/ui/frm_produto_adicionar.h"

#include "framework/messages/core/mensagem_control.h"
#include "platform/ui/editor_data.h"
#include "platform/ui/grade_dados.h"
#include "tools/utilities/labels/ui/modelo_etiquetas.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace tools::labels {

using framework::TMensagemControl;

TfrmProdutoAdicionar::TfrmProdutoAdicionar(TBD& bd, TModeloEtiquetas& etiquetas, QWidget* parent)
    : TfrmBasicaBranco(parent), FBD(bd), FEtiquetas(etiquetas) {
    setObjectName(QStringLiteral("frmProdutoAdicionar"));
    lbDescTela->setText(QStringLiteral("Adicionar Produto"));
    btConfirma->setText(QStringLiteral("Adicionar [F12]"));
    btCancela->setText(QStringLiteral("Terminar [Esc]"));
    resize(760, 520);

    auto* corpo = new QVBoxLayout(pnCorpo);
    corpo->setContentsMargins(10, 8, 10, 6);
    gbProcurar = new QGroupBox(QStringLiteral("Procurar"), pnCorpo);
    gbProcurar->setObjectName(QStringLiteral("gbProcurar"));
    auto* procurar = new QVBoxLayout(gbProcurar);
    cxPageControl1 = new QTabWidget(gbProcurar);
    cxPageControl1->setObjectName(QStringLiteral("cxPageControl1"));

    auto* abaTexto = new QWidget(cxPageControl1);
    auto* texto = new QVBoxLayout(abaTexto);
    edtPesquisa = new QLineEdit(abaTexto);
    edtPesquisa->setObjectName(QStringLiteral("edtPesquisa"));
    edtPesquisa->setMaxLength(100);
    lblDica = new QLabel(QStringLiteral("digite e pressione ENTER para buscar"), abaTexto);
    lblDica->setObjectName(QStringLiteral("lblDica"));
    texto->addWidget(edtPesquisa);
    texto->addWidget(lblDica);
    cxPageControl1->addTab(abaTexto,
                           QString::fromUtf8("Descrição, Código de Barras ou Código do Produto"));

    auto* abaData = new QWidget(cxPageControl1);
    auto* data = new QVBoxLayout(abaData);
    edtData = new platform::ui::TEditorData(abaData);
    edtData->setObjectName(QStringLiteral("edtData"));
    data->addWidget(edtData);
    data->addStretch(1);
    cxPageControl1->addTab(abaData, QString::fromUtf8("Data de alteração"));
    procurar->addWidget(cxPageControl1);
    corpo->addWidget(gbProcurar);

    gridProdutos = new platform::ui::TGradeDados(FBD.Produtos(), pnCorpo);
    gridProdutos->setObjectName(QStringLiteral("gridProdutos"));
    gridProdutos->DefinirColunas({
        {QStringLiteral("PROD_IDPRODUTO"), QString::fromUtf8("Código"), 80},
        {QStringLiteral("PROD_DESCRICAO"), QString::fromUtf8("Descrição"), 400},
        {QStringLiteral("PROD_IDUNIDADE"), QStringLiteral("Unid."), 60},
        {QStringLiteral("PROD_VLRUNITARIO"), QString::fromUtf8("Valor Unitário"), 110},
    });
    gridProdutos->ExibirLinhaFiltro(false);
    gridProdutos->PermitirAgrupamento(false);
    corpo->addWidget(gridProdutos, 1);

    setTabOrder(edtPesquisa, edtData);
    setTabOrder(edtData, gridProdutos);
    setTabOrder(gridProdutos, btCancela);
    setTabOrder(btCancela, btConfirma);

    // Search window start: first tab, empty text, today's date.
    cxPageControl1->setCurrentIndex(0);
    // The date is set before dateChanged is connected, otherwise opening the window would already
    // run a search.
    edtData->DefinirData(QDate::currentDate());

    // editingFinished also fires when the field loses focus, so the text is compared with the last
    // one searched. After "sal" and Enter, tabbing away finds "sal" in both and does not search
    // again; an untouched empty field matches the empty initial term.
    connect(edtPesquisa, &QLineEdit::editingFinished, this, [this] {
        if (edtPesquisa->text() != FTermoPesquisado) {
            PesquisarProdutos();
        }
    });
    connect(edtData, &QDateEdit::dateChanged, this, [this] { PesquisarProdutos(); });
    // Switching tabs searches at once with the value already held by the tab now shown.
    connect(cxPageControl1, &QTabWidget::currentChanged, this, [this] { PesquisarProdutos(); });
    connect(gridProdutos, &platform::ui::TGradeDados::duploClique, this,
            [this] { btConfirmaClick(); });
    // No search has run yet, so the button takes its first state from the dataset as it stands.
    DtsProdutoUpdateData();
}

TfrmProdutoAdicionar::~TfrmProdutoAdicionar() {
    FBD.FecharProdutos();
}

// Both the text and the date are passed, and the tab tells FBD which of them counts.
void TfrmProdutoAdicionar::PesquisarProdutos() {
    const bool texto = cxPageControl1->currentIndex() == 0;
    // Stored before the search, so an editingFinished raised later, for instance when an error
    // message takes the focus, does not start the same search again.
    FTermoPesquisado = edtPesquisa->text();
    try {
        FBD.PesquisarProdutos(texto ? TAbaPesquisa::Texto : TAbaPesquisa::DataAlteracao,
                              edtPesquisa->text(), edtData->Data());
    } catch (const platform::base::EErro& e) {
        // After a failure the grid and the button are brought in line with the dataset before the
        // message appears; sorting is left to successful searches.
        gridProdutos->Recarregar();
        DtsProdutoUpdateData();
        TMensagemControl::ShowErro(e.Mensagem());
        return;
    }
    gridProdutos->Recarregar();
    gridProdutos->Ordenar(1);
    DtsProdutoUpdateData();
}

bool TfrmProdutoAdicionar::FocarCampos() {
    QWidget* campo = cxPageControl1->currentIndex() == 0 ? static_cast<QWidget*>(edtPesquisa)
                                                         : static_cast<QWidget*>(edtData);
    campo->setFocus();
    return true;
}

void TfrmProdutoAdicionar::DtsProdutoUpdateData() {
    // Active comes first, so IsEmpty is asked only of an open dataset.
    btConfirma->setEnabled(FBD.Produtos().Active() && !FBD.Produtos().IsEmpty());
}

bool TfrmProdutoAdicionar::FormKeyDown(QKeyEvent& tecla) {
    // Plain Enter in the search text is consumed here and repeats the search even for unchanged
    // text. Ctrl+Enter, and Enter anywhere else, go on to the base form.
    if ((tecla.key() == Qt::Key_Return || tecla.key() == Qt::Key_Enter) &&
        !(tecla.modifiers() & Qt::ControlModifier) && focusWidget() == edtPesquisa) {
        PesquisarProdutos();
        return true;
    }
    return TfrmBasicaBranco::FormKeyDown(tecla);
}

void TfrmProdutoAdicionar::btConfirmaClick() {
    // A double click calls this method directly, bypassing the button, so its disabled state has
    // to be checked here too.
    if (!btConfirma->isEnabled()) {
        return;
    }
    const int posicao = FBD.Produtos().RecNo();
    // A negative RecNo means that no row is current; 0 is a valid position.
    if (posicao < 0) {
        return;
    }
    try {
        FEtiquetas.Adicionar(FBD.ProdutoResultado(posicao));
    } catch (const platform::base::EErro& e) {
        TMensagemControl::ShowErro(e.Mensagem());
    }
}

void TfrmProdutoAdicionar::btCancelaClick() {
    FBD.FecharProdutos();
    TfrmBasicaBranco::btCancelaClick();
}

}  // namespace tools::labels
