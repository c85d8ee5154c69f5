// The item dialog's behaviour: showing the item, its grade and firearms, the product choice,
// search, editing and registration, the values kept in step and "Salvar".
#include "framework/messages/core/mensagem_control.h"
#include "platform/base/currency.h"
#include "platform/base/erro.h"
#include "platform/db/connection.h"
#include "platform/db/errors.h"
#include "platform/db/write_transaction.h"
#include "tools/nfeimport/datamodule/store/dtm_conexao.h"
#include "tools/nfeimport/datamodule/store/itens_nota_importacao.h"
#include "tools/nfeimport/wizard/ui/frm_item_cadastro.h"
#include "tools/nfeimport/wizard/ui/modelo_produtos_item.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

namespace tools::nfeimport {

using framework::TMensagemControl;
using platform::base::Currency;
using platform::db::MemoryTable;
namespace t = textos_item_cadastro;

namespace {

// The locale fixes the displayed format whatever the machine's settings: 1234.5 with two decimals
// reads "1.234,50".
const QLocale& Local() {
    static const QLocale local(QLocale::Portuguese, QLocale::Brazil);
    return local;
}

double Numero(const QVariant& v) {
    if (v.metaType() == QMetaType::fromType<Currency>())
        return v.value<Currency>().ToDouble();
    return v.isNull() ? 0 : v.toDouble();
}

QString Texto(const QVariant& v) {
    return v.isNull() ? QString() : v.toString().trimmed();
}

}  // namespace

// The selection is kept by product id and not by index, because a reload can shift the rows.
// exibindo_ gets its former value back instead of plain false, so a call made while the flag is
// already up leaves it up.
void TfrmItemCadastro::CarregarProdutos() {
    const bool antes = exibindo_;
    exibindo_ = true;
    const QVariant atual = cbProduto->currentData();
    if (!produtos_) {
        produtos_ = new TModeloProdutosItem(dtm_.cdsProdutoBusca, cbProduto);
        cbProduto->setModel(produtos_);
    } else {
        produtos_->Recarregar();
    }
    // When the product is no longer listed, findData gives -1 and the combo ends up with no
    // selection.
    cbProduto->setCurrentIndex(cbProduto->findData(atual));
    exibindo_ = antes;
}

// Only a browsed row is opened. A row already being edited or inserted keeps its state, and with
// no current row (RecNo below 0) nothing happens, so callers may call this before each write.
void TfrmItemCadastro::Editar() {
    MemoryTable& m = itens_.tmpMercadoria;
    if (m.State() == MemoryTable::RowState::Browse && m.RecNo() >= 0)
        m.Edit();
}

// Single route for writing one field: it opens the row if needed, stores the value and refreshes
// the buttons. The edits are not repainted, so a caller that wants the new value on screen calls
// Exibir afterwards.
void TfrmItemCadastro::Campo(const QString& campo, const QVariant& valor) {
    Editar();
    itens_.tmpMercadoria.SetValue(campo, valor);
    AtualizarEstado();
}

// Posts the item through the working set's rules; its barcode warnings of this post are
// shown once.
void TfrmItemCadastro::Postar() {
    MemoryTable& m = itens_.tmpMercadoria;
    // A browsed row has nothing pending, so callers can post without checking the state first.
    if (m.State() == MemoryTable::RowState::Browse)
        return;
    // Warnings left from an earlier post are dropped first. If PostarLinha throws, the error goes
    // up to the caller and the warning box is skipped.
    itens_.Avisos.clear();
    itens_.PostarLinha();
    if (!itens_.Avisos.isEmpty()) {
        TMensagemControl::ShowAviso(
            windowTitle(),
            QStringLiteral("Os códigos de barras abaixo já pertencem a outros produtos e não "
                           "foram transferidos:<br>") +
                itens_.Avisos.join(QStringLiteral("<br>")));
        itens_.Avisos.clear();
    }
}

void TfrmItemCadastro::AtualizarEstado() {
    const MemoryTable& m = itens_.tmpMercadoria;
    // "Salvar" is available only while the row has an open edit or insert; a row merely browsed
    // leaves it disabled.
    btSalvar->setEnabled(m.State() != MemoryTable::RowState::Browse);
    // With a grade, the bought quantity is locked and the grade tab appears; without one, the
    // quantity can be typed and the tab is hidden.
    const bool grade = m.Value(QStringLiteral("PossuiGrade")).toBool();
    if (QLineEdit* e = Campos.value(QStringLiteral("QtCompra")))
        e->setReadOnly(grade);
    pcItem->setTabVisible(pcItem->indexOf(tsGrade), grade);
    // With three items, position 0 enables only next and last, position 2 only first and previous.
    // An empty table gives -1, which disables all four.
    const int posicao = m.RecNo();
    btPrimeiro->setEnabled(posicao > 0);
    btAnterior->setEnabled(posicao > 0);
    btProximo->setEnabled(posicao >= 0 && posicao < m.RecordCount() - 1);
    btUltimo->setEnabled(posicao >= 0 && posicao < m.RecordCount() - 1);
}

// Repaints the whole dialog from the current row. It shows whatever rows tmpGrade and
// tmpArmasSerie present at that moment, so they must already be filtered to this item, which
// ExibirGrade does. Both tables are left on their last row afterwards.
void TfrmItemCadastro::Exibir() {
    const bool antes = exibindo_;
    exibindo_ = true;
    const MemoryTable& m = itens_.tmpMercadoria;
    const auto v = [&m](const char* campo) { return m.Value(QString::fromLatin1(campo)); };
    // Padded to three digits: item 7 reads "007".
    lbNumero->setText(QStringLiteral("%1").arg(v("numero").toInt(), 3, 10, QLatin1Char('0')));
    lbCodigo->setText(Texto(v("Codigo")));
    lbDescricaoNota->setText(Texto(v("DescricaoNota")));
    // A product id missing from the list selects nothing, and the description stored in the row is
    // then put in the combo's text instead.
    cbProduto->setCurrentIndex(cbProduto->findData(v("IdProduto").toInt()));
    if (cbProduto->currentIndex() < 0)
        cbProduto->setEditText(Texto(v("DescricaoCadastro")));
    // The stored type picks the format, and for numbers the field name picks the decimals: 2.5
    // reads "2,5000" in a field starting with "Qt" and "2,50" elsewhere. Clearing the modified
    // mark keeps loaded text distinct from what the user types.
    for (auto it = Campos.cbegin(); it != Campos.cend(); ++it) {
        const QVariant valor = m.Value(it.key());
        QString texto;
        if (valor.typeId() == QMetaType::QDate)
            texto = valor.toDate().toString(QStringLiteral("dd/MM/yyyy"));
        else if (valor.metaType() == QMetaType::fromType<Currency>() ||
                 valor.typeId() == QMetaType::Double)
            texto = Local().toString(Numero(valor), 'f',
                                     it.key().startsWith(QLatin1String("Qt")) ? 4 : 2);
        else
            texto = Texto(valor);
        it.value()->setText(texto);
        it.value()->setModified(false);
    }
    for (auto it = Valores.cbegin(); it != Valores.cend(); ++it)
        it.value()->setText(Local().toString(Numero(m.Value(it.key())), 'f', 2));
    // Codes are matched as trimmed text; one that is absent from its list leaves that combo
    // without a selection.
    const auto escolher = [](QComboBox* c, const QVariant& valor) {
        c->setCurrentIndex(c->findData(Texto(valor)));
    };
    escolher(cbUnidade, v("Unidade"));
    escolher(cbCFOP, v("CFOP"));
    escolher(cbCstA, v("cst_a"));
    escolher(cbCstB, v("cst_b"));
    escolher(cbCSOSN, v("CSOSN"));
    escolher(cbSituacao, v("SituacaoTributaria"));
    escolher(cbPisCst, v("pis_cst"));
    escolher(cbCofinsCst, v("cofins_cst"));
    // The grade and firearm rows of the item.
    MemoryTable& g = itens_.tmpGrade;
    gdGrade->setRowCount(g.RecordCount());
    double total = 0;
    for (int r = 0; r < g.RecordCount(); ++r) {
        g.MoveTo(r);
        const double q = Numero(g.Value(QStringLiteral("Quantidade")));
        total += q;
        const QString textos[] = {Texto(g.Value(QStringLiteral("Cor"))),
                                  Texto(g.Value(QStringLiteral("Tamanho"))),
                                  Local().toString(q, 'f', 4)};
        // Colour and size identify the grade row and are locked; only the quantity column stays
        // editable.
        for (int c = 0; c < 3; ++c) {
            auto* item = new QTableWidgetItem(textos[c]);
            if (c < 2)
                item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            gdGrade->setItem(r, c, item);
        }
    }
    lbTotalGrade->setText(Local().toString(total, 'f', 4));
    MemoryTable& a = itens_.tmpArmasSerie;
    // The firearm table may not be open, which counts as no rows and hides its tab below.
    const int armas = a.Active() ? a.RecordCount() : 0;
    gdArmas->setRowCount(armas);
    for (int r = 0; r < armas; ++r) {
        a.MoveTo(r);
        const char* campos[] = {"NSERIE", "NCANO", "DESCR"};
        for (int c = 0; c < 3; ++c)
            gdArmas->setItem(r, c,
                             new QTableWidgetItem(Texto(a.Value(QString::fromLatin1(campos[c])))));
    }
    pcItem->setTabVisible(pcItem->indexOf(tsArmas), armas > 0);
    AtualizarEstado();
    exibindo_ = antes;
}

// Brings grade rows, the PossuiGrade flag and the screen into line for the current item. Pass true
// after the product changes, to replace the rows with those of the new product; pass false to show
// the stored rows with their quantities.
void TfrmItemCadastro::ExibirGrade(bool reconstruir) {
    MemoryTable& m = itens_.tmpMercadoria;
    // Noted before any write, because Editar below changes the state and the row must return to
    // browsing only if it started there.
    const bool navegando = m.State() == MemoryTable::RowState::Browse;
    const int numero = m.Value(QStringLiteral("numero")).toInt();
    // The filter has to come before the rebuild, since the loop below deletes every row that
    // tmpGrade shows.
    itens_.FiltrarDetalhes(numero);
    MemoryTable& g = itens_.tmpGrade;
    if (reconstruir) {
        // Deleting always from the first row avoids tracking positions that shift with each
        // deletion.
        while (g.RecordCount() > 0) {
            g.First();
            g.Delete();
        }
        const int produto = m.Value(QStringLiteral("IdProduto")).toInt();
        const TLista& lista = dtm_.GetItensGrade(produto);
        for (int i = 0; i < lista.Count(); ++i) {
            const TGrade& item = lista.Items(i);
            itens_.NovaGrade(numero, item.IdGrade, item.IdProduto, item.Cor, item.Tamanho);
        }
    }
    pcItem->setTabText(pcItem->indexOf(tsGrade),
                       QStringLiteral("Grade (") + cbProduto->currentText() + QStringLiteral(")"));
    const bool grade = g.RecordCount() > 0;
    // The flag follows the rows actually present: a stored true with no rows is corrected to
    // false. If it already agrees and nothing was rebuilt, the row is left untouched, so plain
    // browsing does not open an edit.
    const bool mudou = m.Value(QStringLiteral("PossuiGrade")).toBool() != grade;
    if (mudou || reconstruir) {
        Editar();
        // QtGrade restarts at 0 after a rebuild because the new rows are created without
        // quantities. The post that follows is the table's own, not Postar, so this upkeep does
        // not run PostarLinha or show warnings.
        m.SetValue(QStringLiteral("PossuiGrade"), grade);
        if (reconstruir)
            m.SetValue(QStringLiteral("QtGrade"), 0.0);
        // A row only browsed goes back to browsing.
        if (navegando)
            m.Post();
    }
    Exibir();
}

// Sums the grade into the item, so rows of 2, 3 and 1 give a QtGrade of 6, the figure Salvar later
// checks. The cursor of tmpGrade ends on the last row.
void TfrmItemCadastro::AtualizarQtGrade() {
    MemoryTable& g = itens_.tmpGrade;
    double total = 0;
    for (int r = 0; r < g.RecordCount(); ++r) {
        g.MoveTo(r);
        total += Numero(g.Value(QStringLiteral("Quantidade")));
    }
    // This write must precede the recalculation: it opens the row, and RecalcularValores does
    // nothing on a browsed one.
    Campo(QStringLiteral("QtGrade"), total);
    RecalcularValores();
}

// The prefix selects the field group: "pis" reads pis_aliquota and pis_bc and writes pis_bc and
// pis_valor. All inputs are read before the first write, so the new base cannot feed into its own
// calculation.
void TfrmItemCadastro::CalcularImposto(const char* prefixo) {
    const QString p = QString::fromLatin1(prefixo);
    MemoryTable& m = itens_.tmpMercadoria;
    const TImpostoItem r = CalcularImpostoItem(Numero(m.Value(p + QStringLiteral("_aliquota"))),
                                               Numero(m.Value(p + QStringLiteral("_bc"))),
                                               Numero(m.Value(QStringLiteral("VlTotal"))));
    Campo(p + QStringLiteral("_bc"), r.Base);
    Campo(p + QStringLiteral("_valor"), r.Valor);
}

void TfrmItemCadastro::RecalcularValores() {
    if (itens_.tmpMercadoria.State() != MemoryTable::RowState::Browse)
        itens_.CalcularValoresUnitariosMercadoria();
}

// Reads the table row, not the widgets, so typed text counts only once it has been written to the
// row. Null numbers become 0 and null texts become empty.
TItemMercadoria TfrmItemCadastro::ItemAtual() const {
    const MemoryTable& m = itens_.tmpMercadoria;
    const auto n = [&m](const char* c) { return Numero(m.Value(QString::fromLatin1(c))); };
    const auto s = [&m](const char* c) { return Texto(m.Value(QString::fromLatin1(c))); };
    TItemMercadoria i;
    i.DescricaoNota = s("DescricaoNota");
    i.VlUnitario = n("VlUnitario");
    i.Unidade = s("Unidade");
    // cst_a is taken as a number and cst_b as text, so a cst_b stored as "00" keeps both digits.
    i.CstA = int(n("cst_a"));
    i.CstB = s("cst_b");
    i.TipoServico = int(n("ISSQN_TipoServico"));
    i.SituacaoTributaria = s("SituacaoTributaria");
    i.BaseIcms = n("pcBaseIcms");
    i.AliquotaIcms = n("pcAliquotaIcms");
    i.NCM = s("NCM");
    i.CEST = s("CEST");
    i.EAN = s("EAN");
    i.CSOSN = s("CSOSN");
    i.QtUnitaria = n("QtUnitaria");
    i.VlDesconto = n("VlDesconto");
    i.VlFrete = n("VlFrete");
    i.VlOutros = n("VlOutros");
    i.VlIpi = n("VlIpi");
    i.VlDifal = n("VlDifal");
    i.VlFCP = n("VlFCP");
    i.VFCPST = n("ICMS_VFCPST");
    i.VlIcmsSt = n("VlIcmsSt");
    i.VlUnitarioMaisImpostos = n("VlUnitarioMaisImpostos");
    i.Codigo = s("Codigo");
    return i;
}

void TfrmItemCadastro::Procurar() {
    TProduto p;
    ProcurarProduto(p);
    // The search hands its choice back through p; an id of 0 or less means no product was chosen,
    // and the item stays as it was.
    if (p.IdProduto <= 0)
        return;
    try {
        Campo(QStringLiteral("IdProduto"), p.IdProduto);
        Campo(QStringLiteral("DescricaoCadastro"), p.Descricao);
        Postar();
    } catch (const platform::base::EErro& e) {
        TMensagemControl::ShowErro(e.Mensagem());
        Exibir();
        return;
    }
    // The rebuild reads IdProduto from the row, so it must follow the writes above. On a failed
    // post it is skipped and the old grade rows remain.
    ExibirGrade(true);
}

// Common end of Alterar and Cadastrar. Only a newly registered product needs the list reloaded and
// its id written; an edited one is already the item's product.
void TfrmItemCadastro::ProdutoEscolhido(const TProduto& produto, bool cadastrado) {
    try {
        if (cadastrado) {
            // The search data is refreshed before the combo reloads from it, so that the new id
            // can be found in the list when Exibir selects it.
            dtm_.AtualizarProdutoBusca();
            CarregarProdutos();
            Campo(QStringLiteral("IdProduto"), produto.IdProduto);
        }
        Campo(QStringLiteral("DescricaoCadastro"), produto.Descricao);
        Campo(QStringLiteral("NCM"), produto.NCM);
        // Two or more grade rows set the flag; one or none clears it.
        const bool grade = dtm_.GetItensGrade(produto.IdProduto).Count() > 1;
        Campo(QStringLiteral("PossuiGrade"), grade);
        Postar();
    } catch (const platform::base::EErro& e) {
        TMensagemControl::ShowErro(e.Mensagem());
        Exibir();
        return;
    }
    // The decision uses the flag as it stands in the row after the post, not the local value
    // computed before it.
    if (itens_.tmpMercadoria.Value(QStringLiteral("PossuiGrade")).toBool())
        ExibirGrade(true);
    else
        Exibir();
}

void TfrmItemCadastro::Alterar() {
    const int produto = itens_.tmpMercadoria.Value(QStringLiteral("IdProduto")).toInt();
    if (produto <= 0) {
        cbProduto->setFocus();
        TMensagemControl::ShowErro(t::kNenhumaMercadoria);
        return;
    }
    TProduto r;
    try {
        // The product record is prefilled with a null entry date here, whereas Cadastrar passes
        // DtEntrada.
        r = AlterarProduto(produto, ProdutoDoItem(ItemAtual(), QDateTime(), IdFornecedor));
    } catch (const platform::base::EErro& e) {
        TMensagemControl::ShowErro(e.Mensagem());
        return;
    }
    // Without a valid id in the result, the item is left unchanged.
    if (r.IdProduto > 0)
        ProdutoEscolhido(r, false);
}

void TfrmItemCadastro::Cadastrar() {
    TProduto r;
    QString erro;
    try {
        r = CadastrarProduto(ProdutoDoItem(ItemAtual(), DtEntrada, IdFornecedor));
    } catch (const platform::base::EErro& e) {
        // The error is kept instead of returning at once, because a transaction still open on the
        // module's connection has to be ended first. r then keeps its default value.
        erro = e.Mensagem();
    }
    // The module's own pending work, if any, follows the registration's outcome (the product
    // itself was written, or not, by the registration's own transaction).
    platform::db::Connection& c = dtm_.sqlConexaoBD();
    try {
        if (c.InTransaction()) {
            if (r.IdProduto >= 1)
                c.Commit();
            else
                c.Rollback();
        }
    } catch (const std::exception& e) {
        // An error from the registration itself takes precedence over one from ending the
        // transaction.
        if (erro.isEmpty())
            erro = platform::db::ErrorText(e);
    }
    // A failed commit also stops here, so the item is not tied to the product in that case.
    if (!erro.isEmpty()) {
        TMensagemControl::ShowErro(erro);
        return;
    }
    if (r.IdProduto >= 1)
        ProdutoEscolhido(r, true);
}

void TfrmItemCadastro::Salvar() {
    const MemoryTable& m = itens_.tmpMercadoria;
    const auto n = [&m](const char* c) { return Numero(m.Value(QString::fromLatin1(c))); };
    // The quantities are checked before posting, so on a mismatch the row stays in edit and the
    // user can correct the grade.
    if (!ItemPodeFechar(m.Value(QStringLiteral("PossuiGrade")).toBool(), n("QtCompra"),
                        n("QtEmbalagem"), n("QtGrade"))) {
        TMensagemControl::ShowErro(t::kDivergenciaGrade);
        return;
    }
    try {
        Postar();
    } catch (const platform::base::EErro& e) {
        TMensagemControl::ShowErro(e.Mensagem());
        Exibir();
        return;
    }
    // Reached only when the post succeeded or there was nothing to post; an error keeps the dialog
    // open.
    FecharCom(QDialog::Accepted);
}

// para is 0 for the first item, 2 for the last, and otherwise an offset, -1 or 1. From position 3
// of 5 items, 1 leads to 4; a further 1 gives 5, which is out of range and ignored.
void TfrmItemCadastro::Navegar(int para) {
    MemoryTable& m = itens_.tmpMercadoria;
    try {
        // Pending edits are posted before the cursor moves. If that fails, the dialog stays on the
        // item and is not repainted, so the typed text remains visible.
        Postar();
    } catch (const platform::base::EErro& e) {
        TMensagemControl::ShowErro(e.Mensagem());
        return;
    }
    const int atual = m.RecNo();
    const int destino = para == 0 ? 0 : para == 2 ? m.RecordCount() - 1 : atual + para;
    // This also covers an empty table, where asking for the last item gives -1.
    if (destino < 0 || destino >= m.RecordCount())
        return;
    m.MoveTo(destino);
    // Moving to another item keeps its stored grade quantities, hence no rebuild.
    ExibirGrade(false);
}

void TfrmItemCadastro::showEvent(QShowEvent* evento) {
    TfrmBasico::showEvent(evento);
    // Centres the dialog on the parent's window: a window of 800 by 600 at (100, 100) has its
    // centre at (499, 399), and a 400 by 300 dialog is moved to (300, 250).
    if (parentWidget())
        move(parentWidget()->window()->geometry().center() - rect().center());
    // Filters the details to the current item and fills the screen, so the cursor of tmpMercadoria
    // must be on the wanted item before the dialog is shown.
    ExibirGrade(false);
    pcItem->setCurrentWidget(tsMercadoria);
    cbProduto->setFocus();
}

bool TfrmItemCadastro::FormKeyDown(QKeyEvent& tecla) {
    QWidget* foco = focusWidget();
    // Enter inside either table is left unhandled here and does not reach the base form's key
    // handling. The isAncestorOf tests include the editor that a table opens within a cell.
    if ((tecla.key() == Qt::Key_Return || tecla.key() == Qt::Key_Enter) && foco &&
        (foco == gdGrade || foco == gdArmas || gdGrade->isAncestorOf(foco) ||
         gdArmas->isAncestorOf(foco)))
        return false;
    // The Delete key clears the expiry date.
    if (tecla.key() == Qt::Key_Delete && foco == Campos.value(QStringLiteral("Validade"))) {
        // A null is stored, not an empty text, and Exibir then repaints the field as blank.
        Campo(QStringLiteral("Validade"), QVariant());
        Exibir();
        return true;
    }
    return TfrmBasico::FormKeyDown(tecla);
}

}  // namespace tools::nfeimport
