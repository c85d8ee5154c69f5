/*
 * Runs three dialogs that edit tax code correspondences: PIS/COFINS CSTs, CFOPs and fiscal
 * situations. The first two share a base that loads one table into cached rows and shows them in a
 * grid; each cell carries its record number, so an edit finds its row again. An accepted edit goes
 * to the cache and then through AposAlteracao, which writes at once from the menu and leaves the
 * change cached in the settings centre. The third dialog works on a memory table and replaces the
 * stored table as a whole on confirmation. All three raise FPreenchendo while code fills the
 * widgets, because their change handlers would otherwise take the filling for typing.
 */
#include "tax/correspondencia/ui/frm_correspondencias.h"

#include "framework/messages/core/mensagem_control.h"
#include "framework/settings/store/gravacao_correspondencias.h"
#include "framework/settings/ui/registro_editores_configuracao.h"
#include "framework/shell/ui/registro_comandos.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/db/connection_definitions.h"
#include "platform/db/query.h"
#include "platform/db/write_transaction.h"
#include "tax/correspondencia/core/correspondencia.h"

#include "platform/db/errors.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace tax {

using framework::TMensagemControl;
namespace m = mensagens_correspondencia;

namespace {

// Returns the body's vertical layout and makes it on the first call. Later calls get the same one,
// so widgets stack in the order they are added.
QVBoxLayout* LayoutCorpo(QWidget* corpo) {
    auto* layout = qobject_cast<QVBoxLayout*>(corpo->layout());
    if (!layout) {
        layout = new QVBoxLayout(corpo);
        layout->setContentsMargins(0, 0, 0, 0);
    }
    return layout;
}

// Builds an empty grid and adds it to the body with stretch 1, so it takes the spare height. The
// body is its Qt parent and owns it.
QTableWidget* NovaGrade(QWidget* corpo, const QStringList& titulos) {
    auto* g = new QTableWidget(0, titulos.size(), corpo);
    g->setObjectName(QStringLiteral("grid"));
    g->setHorizontalHeaderLabels(titulos);
    g->horizontalHeader()->setStretchLastSection(true);
    g->verticalHeader()->hide();
    LayoutCorpo(corpo)->addWidget(g, 1);
    return g;
}

// The record number travels in Qt::UserRole because grid lines and cached rows can drift apart. A
// value of -1 marks a line that has no cached row yet.
QTableWidgetItem* Celula(const QString& texto, bool editavel, int registro = -1) {
    auto* item = new QTableWidgetItem(texto);
    if (!editavel)
        item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    item->setData(Qt::UserRole, registro);
    return item;
}

// Null and blank fields both become an empty string, and the padding of fixed-width columns is
// trimmed, so results can be compared with typed text.
QString TextoCampo(const QVariant& v) {
    return v.isNull() ? QString() : v.toString().trimmed();
}

}  // namespace

// --- cached dialogs -------------------------------------------------------------------------

TfrmCorrespondenciaCache::TfrmCorrespondenciaCache(QWidget* parent, const QString& Definicao,
                                                   const QString& Tabela, const QStringList& Chave,
                                                   const QString& Select)
    : framework::TfrmBasicaBranco(parent), FTabela(Tabela, Chave), FSelect(Select) {
    // Nothing is loaded here: Preencher is pure virtual in this class and the grid does not exist
    // yet. Each derived constructor makes its grid first and then calls Carregar.
    FTabela.SetWhereMode(platform::db::WhereMode::AllColumns);
    btConfirma->hide();
    btCancela->setText(QStringLiteral("Fechar"));
    FConexao = std::make_unique<platform::db::Connection>(Definicao);
}

TfrmCorrespondenciaCache::~TfrmCorrespondenciaCache() = default;

// Reads the rows again and rebuilds the grid from them. Errors from the load pass to the caller,
// since only the derived constructors wrap this call.
void TfrmCorrespondenciaCache::Carregar() {
    FTabela.Load(*FConexao, FSelect);
    FPreenchendo = true;
    Preencher();
    FPreenchendo = false;
}

// The flag goes up before the load, and from then on AposAlteracao stops writing. A dialog for
// which this is not called keeps writing each change at once.
void TfrmCorrespondenciaCache::PrepararNaCentral() {
    FNaCentral = true;
    Carregar();
}

// Joins the fields of the rows not deleted, each prefixed with its length, so that different
// contents cannot run together. The values "1" and "12" give "1:12:12" while "11" and "2" give
// "2:111:2"; without the lengths both would read "112".
QString TfrmCorrespondenciaCache::AssinaturaDados() const {
    QString r;
    for (int i = 0; i < FTabela.RowCount(); ++i) {
        if (FTabela.State(i) == platform::db::RowState::Deleted)
            continue;
        for (const QString& f : FTabela.Fields()) {
            const QString t = TextoCampo(FTabela.Value(i, f));
            r += QString::number(t.size()) + QLatin1Char(':') + t;
        }
    }
    return r;
}

// Turns a failure into a shown message and a false result, so AposAlteracao can decide what to do
// next without catching anything.
bool TfrmCorrespondenciaCache::GravarConfiguracao() {
    try {
        framework::GravarCorrespondenciasCache(*FConexao, FTabela, [](bool) {});
        return true;
    } catch (const std::exception& e) {
        TMensagemControl::ShowErro(platform::db::ErrorText(e));
        return false;
    }
}

// Goes back to the rows as loaded without querying the database, then rebuilds the grid from the
// cache.
void TfrmCorrespondenciaCache::DescartarAlteracoes() {
    FTabela.CancelChanges();
    FPreenchendo = true;
    Preencher();
    FPreenchendo = false;
}

framework::IEditorConfiguracao::TCorrespondenciasCache
TfrmCorrespondenciaCache::CorrespondenciasCache() {
    // Outside the centre there is nothing to hand over, because changes are written as they are
    // made. Inside it the pointers stay owned by this dialog and are valid only while it lives.
    if (!FNaCentral)
        return {};
    return {FConexao.get(), &FTabela};
}

// Called last by the methods that change a row. On failure the grid is rebuilt and its old items
// are deleted, so callers must not use item pointers or line numbers taken before this call.
void TfrmCorrespondenciaCache::AposAlteracao() {
    // Cleared on each change, so PostarPendentes sees the outcome of the row it has just posted
    // and not of an earlier one.
    FGravacaoFalhou = false;
    if (FNaCentral)
        return;
    if (!GravarConfiguracao()) {
        FGravacaoFalhou = true;
        FTabela.CancelChanges();
        Carregar();
    }
}

// --- PIS/COFINS -----------------------------------------------------------------------------

TfrmConfigCorrespondenciaPisCofins::TfrmConfigCorrespondenciaPisCofins(QWidget* parent,
                                                                       const QString& Definicao)
    : TfrmCorrespondenciaCache(parent, Definicao, QStringLiteral("TB_CONFIG_CORR_PISCOFINS"),
                               {QStringLiteral("CST_ORIGINAL")},
                               QStringLiteral("select CST_ORIGINAL, CST_FINAL from "
                                              "TB_CONFIG_CORR_PISCOFINS")) {
    setObjectName(QStringLiteral("frmConfigCorrespondenciaPisCofins"));
    setWindowTitle(QStringLiteral("Configurar Correspondência Pis/Cofins"));
    lbDescTela->setText(QStringLiteral("Configurar Correspondência Pis/Cofins"));
    grid = NovaGrade(pnCorpo, {QStringLiteral("CST Original"), QStringLiteral("CST Final")});
    // Fires for typing and for setText alike. Only column 1 is editable, and changes made by code
    // are ignored through FPreenchendo.
    connect(grid, &QTableWidget::cellChanged, this, [this](int linha, int coluna) {
        if (FPreenchendo || coluna != 1)
            return;
        QString mensagem;
        if (!DefinirCSTFinal(linha, grid->item(linha, 1)->text(), mensagem))
            TMensagemControl::ShowAviso(windowTitle(), mensagem);
    });
    // A failed load is shown and construction still completes, leaving the dialog with an empty
    // grid instead of throwing at whoever opens it.
    try {
        Carregar();
    } catch (const std::exception& e) {
        TMensagemControl::ShowErro(platform::db::ErrorText(e));
    }
}

QString TfrmConfigCorrespondenciaPisCofins::GetCstCorrespondente(int CST) {
    return tax::GetCstCorrespondente(
        platform::db::ConnectionDefinitions::Global().Resolve(framework::kDefinicaoConexao), CST);
}

bool TfrmConfigCorrespondenciaPisCofins::CstPisCofinsValido(int CST) {
    return tax::CstPisCofinsValido(CST);
}

// Grid line and cached row have the same number here, as this dialog neither adds nor deletes
// rows. The number is stored in the cells all the same, and DefinirCSTFinal reads it from there.
void TfrmConfigCorrespondenciaPisCofins::Preencher() {
    grid->setRowCount(0);
    for (int i = 0; i < FTabela.RowCount(); ++i) {
        const int l = grid->rowCount();
        grid->insertRow(l);
        grid->setItem(l, 0, Celula(TextoCampo(FTabela.Value(i, "CST_ORIGINAL")), false, i));
        grid->setItem(l, 1, Celula(TextoCampo(FTabela.Value(i, "CST_FINAL")), true, i));
    }
}

bool TfrmConfigCorrespondenciaPisCofins::DefinirCSTFinal(int Linha, const QString& Texto,
                                                         QString& Mensagem) {
    const int registro = grid->item(Linha, 0)->data(Qt::UserRole).toInt();
    QString cst = Texto;
    // Normalizing rewrites cst in place: "1" comes back as "01", and the cell, the cache and the
    // table all receive that form. A refused code such as "48" leaves the cached value untouched.
    const bool valido = NormalizarCSTFinal(cst, Mensagem);
    // The cell is corrected under the flag, since setText would otherwise fire cellChanged and
    // enter this method again.
    FPreenchendo = true;
    if (!valido)
        grid->item(Linha, 1)->setText(TextoCampo(FTabela.Value(registro, "CST_FINAL")));
    else
        grid->item(Linha, 1)->setText(cst);
    FPreenchendo = false;
    if (!valido)
        return false;
    // An empty code is stored as null and not as an empty string. True is returned once the code
    // is accepted; a failed write is reported by AposAlteracao and does not change the result.
    FTabela.SetValue(registro, QStringLiteral("CST_FINAL"), cst.isEmpty() ? QVariant() : cst);
    AposAlteracao();
    return true;
}

// --- CFOP -----------------------------------------------------------------------------------

TFrmConfigCorrespondenciaCFOP::TFrmConfigCorrespondenciaCFOP(QWidget* parent,
                                                             const QString& Definicao)
    : TfrmCorrespondenciaCache(parent, Definicao, QStringLiteral("TB_CONFIG_CORR_CFOP"),
                               {QStringLiteral("CFOP_FORNECEDOR")},
                               QStringLiteral("select CFOP_FORNECEDOR, CFOP_ENTRADA from "
                                              "TB_CONFIG_CORR_CFOP")) {
    setObjectName(QStringLiteral("frmConfigCorrespondenciaCFOP"));
    setWindowTitle(QStringLiteral("Correspondência de CFOP"));
    lbDescTela->setText(QStringLiteral("Correspondência de CFOP"));
    auto* botoes = new QHBoxLayout;
    btIncluir = new QPushButton(QStringLiteral("Incluir"), pnCorpo);
    btExcluir = new QPushButton(QStringLiteral("Excluir"), pnCorpo);
    for (auto* b : {btIncluir, btExcluir}) {
        // Without this, Enter pressed in the dialog could trigger one of these buttons and add or
        // delete a row.
        b->setAutoDefault(false);
        botoes->addWidget(b);
    }
    botoes->addStretch(1);
    // The buttons go into the body's layout before the grid is made, which places them above it.
    LayoutCorpo(pnCorpo)->addLayout(botoes);
    grid = NovaGrade(pnCorpo, {QStringLiteral("CFOP Fornecedor"), QStringLiteral("CFOP Entrada")});
    // Adds a line that exists only in the grid. Its cells carry -1, so no cached row appears until
    // both codes are typed and DefinirCFOPs appends one.
    connect(btIncluir, &QPushButton::clicked, this, [this] {
        FPreenchendo = true;
        const int l = grid->rowCount();
        grid->insertRow(l);
        grid->setItem(l, 0, Celula(QString(), true, -1));
        grid->setItem(l, 1, Celula(QString(), true, -1));
        FPreenchendo = false;
        grid->setCurrentCell(l, 0);
    });
    connect(btExcluir, &QPushButton::clicked, this, [this] {
        if (grid->currentRow() >= 0)
            ExcluirLinha(grid->currentRow());
    });
    connect(grid, &QTableWidget::cellChanged, this, [this](int linha, int) {
        if (FPreenchendo)
            return;
        const QString f = grid->item(linha, 0) ? grid->item(linha, 0)->text().trimmed() : QString();
        const QString e = grid->item(linha, 1) ? grid->item(linha, 1)->text().trimmed() : QString();
        if (f.isEmpty() || e.isEmpty())
            return;  // posted once both are typed
        QString mensagem;
        // Text that is not a number becomes 0 through toInt and is refused. Unlike the PIS/COFINS
        // grid, a refused line keeps what was typed, and closing the dialog checks it again.
        if (!DefinirCFOPs(linha, f.toInt(), e.toInt(), mensagem))
            TMensagemControl::ShowAviso(windowTitle(), mensagem);
    });
    try {
        Carregar();
    } catch (const std::exception& e) {
        TMensagemControl::ShowErro(platform::db::ErrorText(e));
    }
}

void TFrmConfigCorrespondenciaCFOP::Preencher() {
    grid->setRowCount(0);
    for (int i = 0; i < FTabela.RowCount(); ++i) {
        if (FTabela.State(i) == platform::db::RowState::Deleted)
            continue;
        const int l = grid->rowCount();
        grid->insertRow(l);
        grid->setItem(l, 0, Celula(TextoCampo(FTabela.Value(i, "CFOP_FORNECEDOR")), true, i));
        grid->setItem(l, 1, Celula(TextoCampo(FTabela.Value(i, "CFOP_ENTRADA")), true, i));
    }
}

bool TFrmConfigCorrespondenciaCFOP::DefinirCFOPs(int Linha, int CFOPFornecedor, int CFOPEntrada,
                                                 QString& Mensagem) {
    // Validation comes first, so a refused pair changes neither the cache nor the grid.
    Mensagem = ValidarCorrespondenciaCFOP(CFOPFornecedor, CFOPEntrada);
    if (!Mensagem.isEmpty())
        return false;
    // A line outside the grid, or one still marked -1, gets a new cached row; any other line
    // updates the row it came from.
    int registro = Linha >= 0 && Linha < grid->rowCount() && grid->item(Linha, 0)
                       ? grid->item(Linha, 0)->data(Qt::UserRole).toInt()
                       : -1;
    if (registro < 0)
        registro = FTabela.AppendRow();
    FTabela.SetValue(registro, QStringLiteral("CFOP_FORNECEDOR"), CFOPFornecedor);
    FTabela.SetValue(registro, QStringLiteral("CFOP_ENTRADA"), CFOPEntrada);
    // The line remembers its record, so the next edit updates it instead of appending another. If
    // 5102/1102 was appended as record 0, typing 2102 over 1102 changes record 0. setData also
    // fires cellChanged, hence the flag.
    if (Linha >= 0 && Linha < grid->rowCount()) {
        FPreenchendo = true;
        for (int c = 0; c < 2; ++c)
            if (grid->item(Linha, c))
                grid->item(Linha, c)->setData(Qt::UserRole, registro);
        FPreenchendo = false;
    }
    AposAlteracao();
    return true;
}

// Catches what the change handler left alone, namely lines with only one code. It stops at the
// first line that fails; lines posted before it stay posted.
bool TFrmConfigCorrespondenciaCFOP::PostarPendentes(QString& Mensagem) {
    Mensagem.clear();
    for (int linha = 0; linha < grid->rowCount(); ++linha) {
        const auto texto = [&](int c) {
            return grid->item(linha, c) ? grid->item(linha, c)->text().trimmed() : QString();
        };
        const QString f = texto(0), e = texto(1);
        const int registro =
            grid->item(linha, 0) ? grid->item(linha, 0)->data(Qt::UserRole).toInt() : -1;
        if (registro < 0 && f.isEmpty() && e.isEmpty())
            continue;  // a new row nothing was typed in
        // An unchanged stored line is skipped and causes no write. Clearing the supplier's code of
        // 5102/1102 makes the texts differ, so that line goes on to be validated and is refused.
        if (registro >= 0 && f == TextoCampo(FTabela.Value(registro, "CFOP_FORNECEDOR")) &&
            e == TextoCampo(FTabela.Value(registro, "CFOP_ENTRADA")))
            continue;
        if (!DefinirCFOPs(linha, f.toInt(), e.toInt(), Mensagem)) {
            // Puts the cursor on the code to be filled in: with "5102" and a blank entry code it
            // goes to column 1, with no valid supplier's code to column 0.
            grid->setCurrentCell(linha, f.toInt() > 0 ? 1 : 0);
            return false;
        }
        // DefinirCFOPs answers true for an accepted pair even when the write failed, so the flag
        // has to be checked as well. The loop cannot go on, because the grid it was walking has
        // been rebuilt.
        if (FGravacaoFalhou)  // shown already; the rows were read again
            return false;
    }
    return true;
}

// The base handler runs only when nothing is pending. An empty message means the error was already
// shown, so no second one appears.
void TFrmConfigCorrespondenciaCFOP::btCancelaClick() {
    QString mensagem;
    if (!PostarPendentes(mensagem)) {
        if (!mensagem.isEmpty())
            TMensagemControl::ShowAviso(windowTitle(), mensagem);
        return;
    }
    TfrmCorrespondenciaCache::btCancelaClick();
}

void TFrmConfigCorrespondenciaCFOP::ExcluirLinha(int Linha) {
    // The record number is read before the line goes away. A line that was never posted carries -1
    // and just leaves the grid, with nothing deleted or written.
    const int registro = grid->item(Linha, 0)->data(Qt::UserRole).toInt();
    if (registro >= 0)
        FTabela.DeleteRow(registro);
    FPreenchendo = true;
    grid->removeRow(Linha);
    FPreenchendo = false;
    if (registro >= 0)
        AposAlteracao();
}

// --- CST/CSOSN ------------------------------------------------------------------------------

TFrmConfigCorrespondenciaSituacaoFiscal::TFrmConfigCorrespondenciaSituacaoFiscal(
    QWidget* parent, const QString& Definicao,
    std::unique_ptr<TGravacaoCorrespondenciaCST> Gravacao)
    : framework::TfrmBasicaBranco(parent), FDefinicao(Definicao) {
    setObjectName(QStringLiteral("frmConfigCorrespondenciaSituacaoFiscal"));
    setWindowTitle(QStringLiteral("Correspondência de Situação Fiscal"));
    lbDescTela->setText(QStringLiteral("Correspondência de Situação Fiscal"));
    btConfirma->setText(QStringLiteral("Salvar"));
    // An unknown definition leaves default parameters instead of failing in the constructor. No
    // connection is opened here; FormShow opens one when it loads.
    FBanco = platform::db::ConnectionDefinitions::Global().Exists(Definicao)
                 ? platform::db::ConnectionDefinitions::Global().Resolve(Definicao)
                 : platform::db::ConnectionParams();
    // The writer can be passed in, which lets a caller replace how the commit is done. It must
    // exist before AtualizarSalvar, which asks it for its state.
    FGravacao =
        Gravacao ? std::move(Gravacao) : std::make_unique<TGravacaoCorrespondenciaCST>(FBanco);
    grid = NovaGrade(
        pnCorpo, {QStringLiteral("CST/CSOSN"), QString::fromUtf8("Descrição da Situação Fiscal"),
                  QStringLiteral("Simples?"), QStringLiteral("CST Entrada"),
                  QStringLiteral("CSOSN Entrada")});
    AtualizarSalvar();
}

TFrmConfigCorrespondenciaSituacaoFiscal::~TFrmConfigCorrespondenciaSituacaoFiscal() = default;

// Reloads everything and forgets unsaved choices. It has to run before the dialog is of use, since
// the constructor loads nothing, and it also serves to discard changes and to prepare the dialog
// for the centre.
void TFrmConfigCorrespondenciaSituacaoFiscal::FormShow() {
    FPreenchendo = true;
    grid->setRowCount(0);
    try {
        platform::db::Connection conexao(FBanco);
        CarregarCorrespondenciasFiscais(conexao, TmpCorrFiscal);
        // Both lists start with an empty entry, so that a situation can be left without an entry
        // code.
        FCSTs = QStringList{QString()};
        FCSOSNs = QStringList{QString()};
        platform::db::Query q(conexao);
        q.Open(QStringLiteral("select CSTB_IDCSTB from TBCSTB order by 1"));
        for (; !q.Eof(); q.Next())
            FCSTs << q.Fields(0).AsString().trimmed();
        q.Close();
        q.Open(QStringLiteral("select ID_CSOSN from TB_CSOSN order by 1"));
        for (; !q.Eof(); q.Next())
            FCSOSNs << q.Fields(0).AsString().trimmed();
        q.Close();
    } catch (const std::exception& e) {
        FPreenchendo = false;
        TMensagemControl::ShowErro(platform::db::ErrorText(e));
        return;
    }
    // Lines are added in the order of the memory table, so grid line l is the record that
    // MoveTo(l) reaches. DefinirEntrada relies on this; sorting the grid would break it.
    for (bool mais = TmpCorrFiscal.First(); mais && !TmpCorrFiscal.Eof();
         mais = TmpCorrFiscal.Next()) {
        const int l = grid->rowCount();
        grid->insertRow(l);
        auto* cst = Celula(TextoCampo(TmpCorrFiscal.Value("CST")), false, l);
        cst->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->setItem(l, 0, cst);
        grid->setItem(l, 1, Celula(TextoCampo(TmpCorrFiscal.Value("DESCRICAO")), false, l));
        auto* simples = Celula(QString(), false, l);
        // The box is for display only: the check state draws it, and removing the flag keeps the
        // user from toggling it.
        simples->setFlags(simples->flags() & ~Qt::ItemIsUserCheckable);
        simples->setCheckState(TextoCampo(TmpCorrFiscal.Value("SIMPLES_NACIONAL")) ==
                                       QLatin1String("S")
                                   ? Qt::Checked
                                   : Qt::Unchecked);
        grid->setItem(l, 2, simples);
        const QString entradas[] = {TextoCampo(TmpCorrFiscal.Value("CST_ENTRADA")),
                                    TextoCampo(TmpCorrFiscal.Value("CSOSN_ENTRADA"))};
        for (int c = 0; c < 2; ++c) {
            auto* combo = new QComboBox(grid);
            combo->addItems(c == 0 ? FCSTs : FCSOSNs);
            combo->setCurrentText(entradas[c]);
            // The line number is captured by value. Both lookups are read whichever one changed,
            // because DefinirEntrada stores the two codes together.
            connect(combo, &QComboBox::currentTextChanged, this, [this, l] {
                if (FPreenchendo)
                    return;
                auto* a = qobject_cast<QComboBox*>(grid->cellWidget(l, 3));
                auto* b = qobject_cast<QComboBox*>(grid->cellWidget(l, 4));
                DefinirEntrada(l, a->currentText(), b->currentText());
            });
            grid->setCellWidget(l, 3 + c, combo);
        }
    }
    TmpCorrFiscal.First();
    FPreenchendo = false;
    FAlterado = false;
    AtualizarSalvar();
}

void TFrmConfigCorrespondenciaSituacaoFiscal::DefinirEntrada(int Linha, const QString& CST,
                                                             const QString& CSOSN) {
    if (!TmpCorrFiscal.MoveTo(Linha))
        return;
    TmpCorrFiscal.SetValue(QStringLiteral("CST_ENTRADA"), CST);
    TmpCorrFiscal.SetValue(QStringLiteral("CSOSN_ENTRADA"), CSOSN);
    // Setting the first lookup would otherwise fire its handler while the second still shows the
    // old code. With 90/101 on screen and 00/blank requested, that nested call would store 00/101
    // over the values just set.
    FPreenchendo = true;
    if (auto* a = qobject_cast<QComboBox*>(grid->cellWidget(Linha, 3)))
        a->setCurrentText(CST);
    if (auto* b = qobject_cast<QComboBox*>(grid->cellWidget(Linha, 4)))
        b->setCurrentText(CSOSN);
    FPreenchendo = false;
    FAlterado = true;
    AtualizarSalvar();
}

// Needs an unsaved change and a writer whose last outcome is known. After a commit with no answer,
// further edits do not bring the button back.
void TFrmConfigCorrespondenciaSituacaoFiscal::AtualizarSalvar() {
    btConfirma->setEnabled(FAlterado && !FGravacao->Indeterminada());
}

// Reads records by index, so the table's current record does not move. Only the key and the two
// entry codes count, which are the fields that get written; lengths separate them as in the cached
// dialogs.
QString TFrmConfigCorrespondenciaSituacaoFiscal::AssinaturaDados() const {
    QString r;
    for (int i = 0; i < TmpCorrFiscal.TotalRecordCount(); ++i)
        for (const char* f : {"CST", "CST_ENTRADA", "CSOSN_ENTRADA"}) {
            const QString t = TextoCampo(
                TmpCorrFiscal.RecordValue(i, TmpCorrFiscal.FieldIndex(QLatin1String(f))));
            r += QString::number(t.size()) + QLatin1Char(':') + t;
        }
    return r;
}

void TFrmConfigCorrespondenciaSituacaoFiscal::GravarCorrespondencias() {
    // Refused before anything is read or written, since the earlier write may have reached the
    // database.
    if (FGravacao->Indeterminada())
        throw platform::db::DbError(m::kConfiraAntesDeRepetir);
    QVector<TCorrespondenciaCST> linhas;
    // Collecting the lines moves the current record, so its position is kept and restored. Lines
    // with both codes blank are collected too.
    const int posicao = TmpCorrFiscal.RecNo();
    setEnabled(false);
    for (bool mais = TmpCorrFiscal.First(); mais && !TmpCorrFiscal.Eof();
         mais = TmpCorrFiscal.Next())
        linhas.append({TextoCampo(TmpCorrFiscal.Value("CST")),
                       TextoCampo(TmpCorrFiscal.Value("CST_ENTRADA")),
                       TextoCampo(TmpCorrFiscal.Value("CSOSN_ENTRADA"))});
    TmpCorrFiscal.MoveTo(posicao);
    setEnabled(true);
    try {
        FGravacao->Gravar(linhas);
    } catch (...) {
        // The failure may have made the outcome unknown, so the button is recomputed before the
        // error goes on. FAlterado stays true, and after an ordinary failure the user can save
        // again.
        AtualizarSalvar();
        throw;
    }
    FAlterado = false;
    AtualizarSalvar();
}

bool TFrmConfigCorrespondenciaSituacaoFiscal::GravarConfiguracao() {
    try {
        GravarCorrespondencias();
        return true;
    } catch (const std::exception& e) {
        TMensagemControl::ShowErro(platform::db::ErrorText(e));
        return false;
    }
}

void TFrmConfigCorrespondenciaSituacaoFiscal::btConfirmaClick() {
    // Checked before the question, so the user is not asked to confirm a write that would be
    // refused.
    if (FGravacao->Indeterminada())
        return;
    if (TMensagemControl::ShowConfirmacao(m::kDesejaGravar, framework::MB_DEFBUTTON2) !=
        framework::mrYes)
        return;
    // The base handler, which accepts and closes the dialog, runs only after a successful write.
    // On failure the dialog stays open with the choices intact.
    if (GravarConfiguracao())
        framework::TfrmBasicaBranco::btConfirmaClick();
}

void RegistrarEditoresCorrespondencia(framework::TRegistroEditoresConfiguracao& Registro) {
    using framework::TEditor;
    // Each entry is a factory that passes ownership to the caller. The cached editors start in
    // write-at-once mode and change only when PrepararNaCentral is called.
    Registro.Registrar(TEditor::edPisCofins, [](QWidget* dono) -> std::unique_ptr<QWidget> {
        return std::make_unique<TfrmConfigCorrespondenciaPisCofins>(dono);
    });
    Registro.Registrar(TEditor::edCfop, [](QWidget* dono) -> std::unique_ptr<QWidget> {
        return std::make_unique<TFrmConfigCorrespondenciaCFOP>(dono);
    });
    Registro.Registrar(TEditor::edSituacoesFiscais, [](QWidget* dono) -> std::unique_ptr<QWidget> {
        return std::make_unique<TFrmConfigCorrespondenciaSituacaoFiscal>(dono);
    });
}

void RegistrarComandosCorrespondencia(framework::TRegistroComandos& Comandos) {
    Comandos.Registrar(QStringLiteral("btnConfigCorrespondenciaPisCofins"), [] {
        TfrmConfigCorrespondenciaPisCofins janela(nullptr);
        janela.exec();
    });
    Comandos.Registrar(QStringLiteral("btnConfigCorrespondenciaCFOP"), [] {
        TFrmConfigCorrespondenciaCFOP janela(nullptr);
        janela.exec();
    });
    Comandos.Registrar(QStringLiteral("btnConfigCorrespondenciaCSitFiscal"), [] {
        TFrmConfigCorrespondenciaSituacaoFiscal janela(nullptr);
        // This dialog has to be loaded explicitly before exec, whereas the other two load in their
        // constructors.
        janela.FormShow();
        janela.exec();
    });
}

}  // namespace tax
