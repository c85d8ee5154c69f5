/*
 * Posts manual stock movements for one variation of a product at a time and stays open for the
 * next. Carregar fills the type box and calls AbrirGrade, which reads the variations into
 * FVariacoes and mirrors them row by row in the grid. The current row then decides the title of
 * the movement box, the variation posted and the note sent with it. After a successful posting
 * AbrirGrade runs again, so the balances shown are read anew and the same variation is selected. A
 * write with an unknown outcome blocks further postings through FGravacaoIndeterminada.
 */
#include "products/stock/ui/frm_produto_lancamento_grade.h"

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
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace products {

using framework::TMensagemControl;
using platform::base::Currency;

namespace {

// "##,#0.00": two decimals with thousands separated by dots.
QString TextoComMilhares(Currency Valor, int Decimais) {
    QString texto = Valor.ToString(Decimais);
    // The sign is set aside while grouping; left in place, "-123,00" would come out as "-.123,00".
    const bool negativo = texto.startsWith(QLatin1Char('-'));
    if (negativo)
        texto.remove(0, 1);
    const int virgula = int(texto.indexOf(QLatin1Char(',')));
    // Dots go in from right to left, so an insertion does not shift the positions still to come.
    // For "1234567,89" the comma is at 7: a dot at 4 gives "1234.567,89", one at 1 gives
    // "1.234.567,89", and the next position, -2, ends the loop.
    for (int i = (virgula < 0 ? int(texto.size()) : virgula) - 3; i > 0; i -= 3)
        texto.insert(i, QLatin1Char('.'));
    return negativo ? QLatin1Char('-') + texto : texto;
}

// A movement refused by the dialog's own checks (shown as the application shows errors).
class ERecusaLancamento : public std::runtime_error {
public:
    explicit ERecusaLancamento(const QString& Texto)
        : std::runtime_error(Texto.toStdString()), FTexto(Texto) {}
    const QString& Texto() const { return FTexto; }

private:
    QString FTexto;
};

}  // namespace

TfrmProdutoLancamentoGrade::TfrmProdutoLancamentoGrade(int Produto, QWidget* parent)
    : framework::TfrmBasicaBranco(parent), FCodProduto(Produto) {
    setObjectName(QStringLiteral("frmProdutoLancamentoGrade"));
    setWindowTitle(kTituloLancamentoGrade);
    lbDescTela->setText(kTituloLancamentoGrade);
    auto* corpo = new QVBoxLayout(pnCorpo);
    gbProduto = new QGroupBox(QStringLiteral("Produto"), pnCorpo);
    auto* vp = new QVBoxLayout(gbProduto);
    lbDescricao = new QLabel(gbProduto);
    lbDescricao->setObjectName(QStringLiteral("lbDescricao"));
    vp->addWidget(lbDescricao);
    corpo->addWidget(gbProduto);

    gbGrade = new QGroupBox(QStringLiteral("Grade"), pnCorpo);
    auto* vg = new QVBoxLayout(gbGrade);
    grdGrade = new QTableWidget(0, 5, gbGrade);
    grdGrade->setObjectName(QStringLiteral("grdGrade"));
    grdGrade->setHorizontalHeaderLabels({QStringLiteral("Cor"), QStringLiteral("Tamanho"),
                                         QStringLiteral("Entradas"), QStringLiteral("Saidas"),
                                         QStringLiteral("Estoque Atual")});
    grdGrade->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    grdGrade->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    grdGrade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdGrade->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdGrade->setSelectionMode(QAbstractItemView::SingleSelection);
    grdGrade->verticalHeader()->hide();
    grdGrade->setMinimumSize(560, 220);
    vg->addWidget(grdGrade);
    lbTotalEstoque = new QLabel(gbGrade);
    lbTotalEstoque->setObjectName(QStringLiteral("lbTotalEstoque"));
    lbTotalEstoque->setAlignment(Qt::AlignRight);
    vg->addWidget(lbTotalEstoque);
    corpo->addWidget(gbGrade);

    gbMovimentacao = new QGroupBox(QString::fromUtf8("Movimentação"), pnCorpo);
    gbMovimentacao->setObjectName(QStringLiteral("gbMovimentacao"));
    auto* f = new QFormLayout(gbMovimentacao);
    cbTipoMovimento = new QComboBox(gbMovimentacao);
    cbTipoMovimento->setObjectName(QStringLiteral("cbTipoMovimento"));
    cbTipoMovimento->setMinimumContentsLength(36);
    edQuantidade = new QLineEdit(gbMovimentacao);
    edQuantidade->setObjectName(QStringLiteral("edQuantidade"));
    edQuantidade->setAlignment(Qt::AlignRight);
    edQuantidade->setText(QStringLiteral("0,000"));
    f->addRow(QStringLiteral("Tipo de movimento"), cbTipoMovimento);
    f->addRow(QStringLiteral("Quantidade"), edQuantidade);
    corpo->addWidget(gbMovimentacao);
    setTabOrder(cbTipoMovimento, edQuantidade);
    setTabOrder(edQuantidade, grdGrade);

    connect(grdGrade, &QTableWidget::currentCellChanged, this, [this] { VariacaoMudou(); });
    // editingFinished comes on Enter or loss of focus, so a half-typed quantity is not reformatted
    // while the user types.
    connect(edQuantidade, &QLineEdit::editingFinished, this, [this] { QuantidadeEditada(); });
}

TfrmProdutoLancamentoGrade::~TfrmProdutoLancamentoGrade() = default;

bool TfrmProdutoLancamentoGrade::Carregar() {
    try {
        auto conexao = framework::CriarConexaoFireDAC(Definicao);
        auto tipos = framework::CriarConsultaFireDAC(*conexao);
        tipos->Open(QStringLiteral(
            "select TPM_IDTIPOMOVIMENTO, TPM_DESCRICAO, TPM_TIPO from TBTIPOMOVIMENTO"));
        FTipos.clear();
        cbTipoMovimento->clear();
        // FTipos and the box are filled in step, because btConfirmaClick uses the box index to
        // find the type's code.
        while (!tipos->Eof()) {
            FTipos.append({tipos->Fields(0).AsInteger(), tipos->Fields(1).AsString().trimmed(),
                           tipos->Fields(2).AsString().trimmed()});
            cbTipoMovimento->addItem(
                QStringLiteral("%1 - %2").arg(FTipos.last().FDescricao, FTipos.last().FTipo),
                FTipos.last().FCodigo);
            tipos->Next();
        }
        tipos->Close();
        auto saldo = ConsultarSaldoProduto(FCodProduto);
        if (!saldo->Eof())
            lbDescricao->setText(saldo->FieldByName(QStringLiteral("PROD_DESCRICAO")).AsString());
        saldo->Close();
        // Zero asks for no particular variation, so the first row is selected. An exception from
        // there is caught below and makes Carregar return false.
        AbrirGrade(0);
    } catch (const std::exception& e) {
        TMensagemControl::ShowErro(platform::db::ErrorText(e));
        return false;
    }
    cbTipoMovimento->setCurrentIndex(FTipos.isEmpty() ? -1 : 0);
    edQuantidade->setFocus();
    edQuantidade->selectAll();
    return true;
}

// Reloads the variations and selects the one whose id is Posicionar, or the first row if that is 0
// or not found. Exceptions pass to the caller, Carregar or btConfirmaClick.
void TfrmProdutoLancamentoGrade::AbrirGrade(std::int64_t Posicionar) {
    auto conexao = framework::CriarConexaoFireDAC(Definicao);
    auto grade = framework::CriarConsultaFireDAC(*conexao);
    grade->Open(QStringLiteral("select ID_GRADE, COR, TAMANHO, QT_ENTRADAS, QT_SAIDAS from "
                               "TB_PRODUTO_GRADE where ID_PRODUTO = :PRODUTO order by ID_GRADE"),
                {FCodProduto});
    FVariacoes.clear();
    while (!grade->Eof()) {
        TVariacao v;
        v.Id = grade->Fields(0).AsLargeInt();
        v.Cor = grade->Fields(1).AsString().trimmed();
        v.Tamanho = grade->Fields(2).AsString().trimmed();
        v.Entradas = grade->Fields(3).AsCurrency();
        v.Saidas = grade->Fields(4).AsCurrency();
        v.Estoque = v.Entradas - v.Saidas;
        FVariacoes.append(v);
        grade->Next();
    }
    grade->Close();
    // With signals blocked, rebuilding the rows does not call VariacaoMudou on a half-filled grid.
    // setCurrentCell is silent too, hence the explicit call at the end.
    const QSignalBlocker bloqueio(grdGrade);
    grdGrade->setRowCount(int(FVariacoes.size()));
    Currency total;
    int linha = FVariacoes.isEmpty() ? -1 : 0;
    for (int i = 0; i < FVariacoes.size(); ++i) {
        const TVariacao& v = FVariacoes[i];
        const QStringList textos{v.Cor, v.Tamanho, TextoComMilhares(v.Entradas, 2),
                                 TextoComMilhares(v.Saidas, 2), TextoComMilhares(v.Estoque, 2)};
        for (int c = 0; c < textos.size(); ++c) {
            auto* item = new QTableWidgetItem(textos[c]);
            if (c >= 2)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grdGrade->setItem(i, c, item);
        }
        total += v.Estoque;
        if (Posicionar != 0 && v.Id == Posicionar)
            linha = i;
    }
    lbTotalEstoque->setText(total.ToString(3));
    // Without variations there is no row to select, and the title falls back to blanks and a zero
    // balance.
    if (linha >= 0)
        grdGrade->setCurrentCell(linha, 0);
    VariacaoMudou();
}

std::int64_t TfrmProdutoLancamentoGrade::GradeAtual() const {
    // The row number serves as index into FVariacoes, which holds as long as the grid keeps the
    // order in which AbrirGrade filled it. With sorting turned on in the grid, the wrong variation
    // could be posted.
    const int i = grdGrade->currentRow();
    return i >= 0 && i < FVariacoes.size() ? FVariacoes[i].Id : 0;
}

// Builds the text for both the title of the movement box and the end of the movement's note, so a
// change of format reaches the notes as well. The leading space separates it from the colon of
// kObservacaoLancamentoGrade. An example is " COR: AZUL, TAMANHO: M, ESTOQUE: 1.234,50".
QString TfrmProdutoLancamentoGrade::RotuloVariacao() const {
    const int i = grdGrade->currentRow();
    if (i < 0 || i >= FVariacoes.size())
        return QStringLiteral(" COR: %1, TAMANHO: %2, ESTOQUE: %3")
            .arg(QString(), QString(), TextoComMilhares(Currency(), 2));
    const TVariacao& v = FVariacoes[i];
    // One arg call with all three values replaces them in a single pass, so a colour containing
    // "%2" is not expanded again.
    return QStringLiteral(" COR: %1, TAMANHO: %2, ESTOQUE: %3")
        .arg(v.Cor, v.Tamanho, TextoComMilhares(v.Estoque, 2));
}

void TfrmProdutoLancamentoGrade::VariacaoMudou() {
    gbMovimentacao->setTitle(RotuloVariacao());
}

// Readable text is rewritten with three decimals and a negative value is refused. Text that gives
// no value stays as typed, and btConfirmaClick counts it as zero.
void TfrmProdutoLancamentoGrade::QuantidadeEditada() {
    const auto q = platform::base::LerValorDigitado(edQuantidade->text());
    if (q && *q < Currency()) {
        // The reset comes before the message: if the message box takes the focus and
        // editingFinished fires again, it finds zero and shows no second error.
        edQuantidade->setText(QStringLiteral("0,000"));
        TMensagemControl::ShowErro(kQuantidadeNaoValidaEditor);
        return;
    }
    if (q)
        edQuantidade->setText(q->ToString(3));
}

void TfrmProdutoLancamentoGrade::btConfirmaClick() {
    if (FGravacaoIndeterminada)
        return;
    if (TMensagemControl::ShowOkCancelar(QString::fromUtf8("Confirmação"),
                                         kConfirmaLancamentoGrade) != framework::mrOk)
        return;
    try {
        const int i = cbTipoMovimento->currentIndex();
        if (i < 0 || i >= FTipos.size() || cbTipoMovimento->currentText().trimmed().isEmpty()) {
            cbTipoMovimento->setFocus();
            throw ERecusaLancamento(mensagens_estoque::kErroTipo);
        }
        const Currency quantidade =
            platform::base::LerValorDigitado(edQuantidade->text()).value_or(Currency());
        // QuantidadeEditada runs only on editingFinished, so the sign is checked again on the text
        // as it stands now.
        if (quantidade < Currency()) {
            edQuantidade->setFocus();
            throw ERecusaLancamento(mensagens_estoque::kQuantidadeInvalida);
        }
        // The id is kept because AbrirGrade rebuilds the rows; it is needed to post and afterwards
        // to find the same variation again.
        const std::int64_t grade = GradeAtual();
        if (grade == 0)
            throw ERecusaLancamento(mensagens_estoque::kGradeNaoEncontrada);
        // The note carries the balance loaded before this movement, as the grid is reloaded only
        // afterwards.
        LancarEstoqueProduto(FCodProduto, FTipos[i].FCodigo, framework::UsuarioSessao().Nome(),
                             quantidade.ToDouble(), framework::NomeTerminal(),
                             kObservacaoLancamentoGrade + RotuloVariacao(), grade, Definicao,
                             AntesDeConfirmar);
        AbrirGrade(grade);
        edQuantidade->setText(QStringLiteral("0,000"));
        edQuantidade->setFocus();
        edQuantidade->selectAll();
    } catch (const ERecusaLancamento& e) {
        // ERecusaLancamento derives from std::runtime_error and must be caught before
        // std::exception, or a plain refusal would be shown under kErroLancamentoGrade.
        TMensagemControl::ShowErro(e.Texto());
    } catch (const EGravacaoEstoqueIndeterminada& e) {
        // Whether the movement was stored is unknown, and posting again could double it. Nothing
        // in this class clears the flag, so another posting needs a new dialog.
        FGravacaoIndeterminada = true;
        btConfirma->setEnabled(false);
        TMensagemControl::ShowErro(e.Mensagem());
    } catch (const std::exception& e) {
        TMensagemControl::ShowErro(kErroLancamentoGrade + QLatin1Char('\n') +
                                   platform::db::ErrorText(e));
    }
}

}  // namespace products
