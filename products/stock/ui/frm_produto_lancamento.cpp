/*
 * Previews what a manual movement would do to a product's balance and hands the movement to
 * LancarEstoqueProduto. Carregar has to run first, as it fills the type list and the balance the
 * preview starts from. Choosing a type or typing a quantity leads to CalcularNovoEstoque, which
 * only updates the screen. Confirming sends the typed quantity and the type code, not the
 * previewed stock. Once a write ends with an unknown outcome, FGravacaoIndeterminada bars further
 * confirmations in this dialog.
 */
#include "products/stock/ui/frm_produto_lancamento.h"

#include "framework/messages/core/mensagem_control.h"
#include "framework/session/store/usuario.h"
#include "framework/startup/core/app_info.h"
#include "platform/base/valor_digitado.h"
#include "platform/db/connection.h"
#include "platform/db/errors.h"
#include "platform/db/query.h"
#include "platform/db/write_transaction.h"
#include "products/stock/store/movimento_estoque.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace products {

using framework::TMensagemControl;
using platform::base::Currency;

// Chops zeros while more than two decimals remain: "12,5000" becomes "12,50" and "12,3450" becomes
// "12,345". The text needs its comma, because indexOf would otherwise give -1 and zeros of the
// whole part could be cut.
QString TextoQuantidadeEstoque(Currency Quantidade) {
    QString texto = Quantidade.ToString(4);
    while (texto.endsWith(QLatin1Char('0')) && texto.indexOf(QLatin1Char(',')) < texto.size() - 3)
        texto.chop(1);
    return texto;
}

TfrmProdutoLancamento::TfrmProdutoLancamento(int Produto, QWidget* parent)
    : framework::TfrmBasicaBranco(parent), FCodProduto(Produto) {
    setObjectName(QStringLiteral("frmProdutoLancamento"));
    setWindowTitle(kTituloLancamentoEstoque);
    lbDescTela->setText(kTituloLancamentoEstoque);
    auto* corpo = new QVBoxLayout(pnCorpo);
    gbProduto = new QGroupBox(QStringLiteral("Produto"), pnCorpo);
    auto* vp = new QVBoxLayout(gbProduto);
    lbDescricao = new QLabel(gbProduto);
    lbDescricao->setObjectName(QStringLiteral("lbDescricao"));
    vp->addWidget(lbDescricao);
    corpo->addWidget(gbProduto);
    auto* f = new QFormLayout;
    cbxTipoMovimento = new QComboBox(pnCorpo);
    cbxTipoMovimento->setObjectName(QStringLiteral("cbxTipoMovimento"));
    cbxTipoMovimento->setMinimumContentsLength(30);
    const auto somenteLeitura = [this](const char* nome) {
        auto* e = new QLineEdit(pnCorpo);
        e->setObjectName(QString::fromLatin1(nome));
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
        e->setAlignment(Qt::AlignRight);
        return e;
    };
    edEstoqueAtual = somenteLeitura("edEstoqueAtual");
    edQuantidade = new QLineEdit(pnCorpo);
    edQuantidade->setObjectName(QStringLiteral("edQuantidade"));
    edQuantidade->setAlignment(Qt::AlignRight);
    edNovoEstoque = somenteLeitura("edNovoEstoque");
    f->addRow(QStringLiteral("Tipo de movimento"), cbxTipoMovimento);
    f->addRow(QStringLiteral("Estoque atual"), edEstoqueAtual);
    f->addRow(QStringLiteral("Quantidade"), edQuantidade);
    f->addRow(QStringLiteral("Novo estoque"), edNovoEstoque);
    corpo->addLayout(f);
    // activated and textEdited fire only on user action, so filling the widgets from code does not
    // start a recalculation or its "no type" error.
    connect(cbxTipoMovimento, &QComboBox::activated, this, [this] { TipoEscolhido(); });
    connect(edQuantidade, &QLineEdit::textEdited, this, [this] { CalcularNovoEstoque(); });
}

TfrmProdutoLancamento::~TfrmProdutoLancamento() = default;

bool TfrmProdutoLancamento::Carregar() {
    try {
        auto tipos = framework::AbrirConsultaFireDAC(QStringLiteral(
            "select TPM_IDTIPOMOVIMENTO, TPM_DESCRICAO, TPM_TIPO from TBTIPOMOVIMENTO where "
            "TPM_SISTEMA = 'N'"));
        FTipos.clear();
        const QSignalBlocker bloqueio(cbxTipoMovimento);
        cbxTipoMovimento->clear();
        // The list and the box grow together, so a box index is also an index into FTipos;
        // TipoEscolhido depends on that.
        while (!tipos->Eof()) {
            FTipos.append({tipos->Fields(0).AsInteger(), tipos->Fields(1).AsString().trimmed(),
                           tipos->Fields(2).AsString().trimmed()});
            cbxTipoMovimento->addItem(FTipos.last().FNome, FTipos.last().FCodigo);
            tipos->Next();
        }
        tipos->Close();
        // Adding the first item to an empty box selects it. The selection is cleared because a
        // type preselected this way would not have reached FTipoMovimento.
        cbxTipoMovimento->setCurrentIndex(-1);
        auto saldo = ConsultarSaldoProduto(FCodProduto);
        // A product without a row leaves the description and FEstoqueAtual as they were, and
        // loading still succeeds.
        if (!saldo->Eof()) {
            lbDescricao->setText(saldo->FieldByName(QStringLiteral("PROD_DESCRICAO")).AsString());
            FEstoqueAtual = saldo->FieldByName(QStringLiteral("SALDO")).AsCurrency();
        }
        saldo->Close();
        edEstoqueAtual->setText(TextoQuantidadeEstoque(FEstoqueAtual));
        return true;
    } catch (const std::exception& e) {
        TMensagemControl::ShowErro(platform::db::ErrorText(e));
        return false;
    }
}

void TfrmProdutoLancamento::TipoEscolhido() {
    const int i = cbxTipoMovimento->currentIndex();
    // A mismatch between index and name falls back to an empty type, whose code 0 means that none
    // is chosen.
    if (i >= 0 && i < FTipos.size() && cbxTipoMovimento->currentText() == FTipos[i].FNome)
        FTipoMovimento = FTipos[i];
    else
        FTipoMovimento = {};
    CalcularNovoEstoque();
}

void TfrmProdutoLancamento::CalcularNovoEstoque() {
    if (FTipoMovimento.FCodigo == 0) {
        cbxTipoMovimento->setFocus();
        TMensagemControl::ShowErro(kInformeTipoLancamento);
        return;
    }
    // Text that gives no value counts as zero, so an entry or exit then previews the current stock
    // unchanged.
    const Currency quantidade =
        platform::base::LerValorDigitado(edQuantidade->text()).value_or(Currency());
    // Kinds other than "E" and "S" take the quantity as the new stock itself. With 10 in stock and
    // 3 typed, "E" shows 13, "S" shows 7 and an adjustment shows 3.
    Currency novo = quantidade;
    if (FTipoMovimento.FTipo == QLatin1String("E"))
        novo = FEstoqueAtual + quantidade;
    else if (FTipoMovimento.FTipo == QLatin1String("S"))
        novo = FEstoqueAtual - quantidade;
    edNovoEstoque->setText(TextoQuantidadeEstoque(novo));
}

void TfrmProdutoLancamento::btConfirmaClick() {
    if (FGravacaoIndeterminada)
        return;
    cbxTipoMovimento->setFocus();
    try {
        const Currency quantidade =
            platform::base::LerValorDigitado(edQuantidade->text()).value_or(Currency());
        // The 0 stands where the grade dialog passes a variation id.
        LancarEstoqueProduto(FCodProduto, FTipoMovimento.FCodigo, framework::UsuarioSessao().Nome(),
                             quantidade.ToDouble(), framework::NomeTerminal(),
                             kObservacaoLancamentoManual, 0, Definicao, AntesDeConfirmar);
        FecharCom(QDialog::Accepted);
    } catch (const EGravacaoEstoqueIndeterminada& e) {
        // The movement may or may not have been stored, so a second try could post it twice. Other
        // errors leave the button enabled for another attempt.
        FGravacaoIndeterminada = true;
        btConfirma->setEnabled(false);
        TMensagemControl::ShowErro(e.Mensagem());
    } catch (const std::exception& e) {
        TMensagemControl::ShowErro(platform::db::ErrorText(e));
    }
}

}  // namespace products
