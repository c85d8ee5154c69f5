// The editor's three lists: filters and parameters, calculated measures and panel blocks, each
// with its row being edited, and the editing buttons.
#include "analytics/analyses/core/catalogo_analise.h"
#include "analytics/analyses/ui/frm_central_analises_cadastro.h"

namespace analytics {
namespace {

QString U(const char* t) {
    return QString::fromUtf8(t);
}

}  // namespace

// Translates the grid's current row through PosicaoTabela into a position in the table. Without a
// current cell it returns -1, which the click handlers test before touching the table.
int TfrmCentralAnalisesCadastro::LinhaAtual(
    const QTableView* Grade, const platform::ui::TModeloTabelaMemoria* Modelo) const {
    const QModelIndex i = Grade->currentIndex();
    return i.isValid() ? Modelo->PosicaoTabela(i.row()) : -1;
}

// The model is reloaded first, so that a row just added or changed can be found. A position that
// has no grid row leaves the selection alone. The cast requires a grid whose model is a
// TModeloTabelaMemoria.
void TfrmCentralAnalisesCadastro::FocarLinha(QTableView* Grade, int Posicao) {
    auto* modelo = static_cast<platform::ui::TModeloTabelaMemoria*>(Grade->model());
    modelo->Recarregar();
    const int linha = modelo->LinhaDaPosicao(Posicao);
    if (linha >= 0) {
        Grade->setCurrentIndex(modelo->index(linha, 0));
    }
}

// Everything here is derived from three markers: FFiltroEdicao and FBlocoEdicao hold the edited
// position plus one, with 0 for none, and FFormulaEdicao holds the edited code, empty for none.
// Call it after changing a marker. Locking the grid and the remove and move buttons keeps the
// marked position pointing at the same row.
void TfrmCentralAnalisesCadastro::AtualizarBotoes() {
    const bool filtro = FFiltroEdicao > 0;
    gridFiltros->setEnabled(!filtro);
    btEditarFiltro->setEnabled(!filtro);
    btRemoverFiltro->setEnabled(!filtro);
    btCancelarFiltro->setEnabled(filtro);
    btAdicionarFiltro->setText(filtro ? QStringLiteral("Aplicar") : QStringLiteral("Adicionar"));
    const bool formula = !FFormulaEdicao.isEmpty();
    gridFormulas->setEnabled(!formula);
    btEditarFormula->setEnabled(!formula);
    btRemoverFormula->setEnabled(!formula);
    btCancelarFormula->setEnabled(formula);
    btAdicionarFormula->setText(formula ? U("Aplicar alteração") : U("Adicionar medida"));
    const bool bloco = FBlocoEdicao > 0;
    gridBlocos->setEnabled(!bloco);
    btEditarBloco->setEnabled(!bloco);
    btRemoverBloco->setEnabled(!bloco);
    btSubirBloco->setEnabled(!bloco);
    btDescerBloco->setEnabled(!bloco);
    btCancelarBloco->setEnabled(bloco);
    btAdicionarBloco->setText(bloco ? U("Aplicar alteração") : U("Adicionar visão"));
}

// The marker is cleared before the buttons are refreshed, since they are derived from it. The
// field and condition combos keep their choice for the next filter.
void TfrmCentralAnalisesCadastro::EncerrarFiltro() {
    FFiltroEdicao = 0;
    edValorFiltro->clear();
    ckPerguntar->setChecked(false);
    AtualizarBotoes();
}

void TfrmCentralAnalisesCadastro::AdicionarFiltroClick() {
    const int campo = cbCampoFiltro->currentIndex();
    const int operador = cbOperador->currentIndex();
    if (campo < 0 || campo >= FCamposFiltro.size() || operador < 0) {
        AvisarValidacao(U("Selecione o campo e a condição do filtro."));
        return;
    }
    // Only a new filter counts against the limit, so a row can still be edited when there are
    // already 20.
    if (FFiltroEdicao == 0 && Filtros.RecordCount() >= 20) {
        AvisarValidacao(U("Use até 20 filtros na visão salva."));
        return;
    }
    // The order must match both the table columns used by Append and the names in campos below,
    // because SetValue pairs them by index.
    const QVariantList valores = {
        FCamposFiltro.at(campo),   cbCampoFiltro->currentText(), operador,
        cbOperador->currentText(), edValorFiltro->text(),        ckPerguntar->isChecked()};
    // A new filter gives 0 - 1 = -1 and goes to Append; editing the first row gives 1 - 1 = 0 and
    // rewrites that row.
    int posicao = FFiltroEdicao - 1;
    if (posicao >= 0 && Filtros.MoveTo(posicao)) {
        static const char* campos[] = {"CAMPO",         "NOME",  "OPERADOR",
                                       "OPERADOR_NOME", "VALOR", "PERGUNTAR"};
        Filtros.Edit();
        for (int i = 0; i < valores.size(); ++i) {
            Filtros.SetValue(QString::fromLatin1(campos[i]), valores.at(i));
        }
        Filtros.Post();
    } else {
        Filtros.Append(valores);
        posicao = Filtros.RecordCount() - 1;
    }
    EncerrarFiltro();
    // Uses the local position, because EncerrarFiltro has already reset FFiltroEdicao to 0.
    FocarLinha(gridFiltros, posicao);
}

void TfrmCentralAnalisesCadastro::EditarFiltroClick() {
    const int linha = LinhaAtual(gridFiltros, FModeloFiltros);
    if (linha < 0 || FFiltroEdicao > 0) {
        return;
    }
    FFiltroEdicao = linha + 1;
    // A field code that is not in FCamposFiltro gives -1 and leaves the combo without a choice;
    // applying is then refused until a field is picked.
    cbCampoFiltro->setCurrentIndex(
        static_cast<int>(FCamposFiltro.indexOf(Filtros.ValueAt(linha, 0).toString())));
    // The stored operator is the combo index itself, so the order of the combo's items must agree
    // with the saved values.
    cbOperador->setCurrentIndex(Filtros.ValueAt(linha, 2).toInt());
    edValorFiltro->setText(Filtros.ValueAt(linha, 4).toString());
    ckPerguntar->setChecked(Filtros.ValueAt(linha, 5).toBool());
    AtualizarBotoes();
}

void TfrmCentralAnalisesCadastro::CancelarFiltroClick() {
    EncerrarFiltro();
}

// Delete acts on the current record, so MoveTo has to succeed first.
void TfrmCentralAnalisesCadastro::RemoverFiltroClick() {
    const int linha = LinhaAtual(gridFiltros, FModeloFiltros);
    if (linha < 0 || FFiltroEdicao > 0 || !Filtros.MoveTo(linha)) {
        return;
    }
    Filtros.Delete();
    FModeloFiltros->Recarregar();
    AtualizarBotoes();
}

void TfrmCentralAnalisesCadastro::EncerrarFormula() {
    FFormulaEdicao.clear();
    edFormulaNome->clear();
    edExpressao->clear();
    ckPercentual->setChecked(false);
    AtualizarBotoes();
}

void TfrmCentralAnalisesCadastro::AdicionarFormulaClick() {
    const QString nome = edFormulaNome->text().trimmed();
    const QString expressao = edExpressao->toPlainText().trimmed();
    if (nome.isEmpty() || expressao.isEmpty()) {
        AvisarValidacao(U("Informe o nome e a expressão da medida calculada."));
        return;
    }
    if (FFormulaEdicao.isEmpty() && Formulas.RecordCount() >= 10) {
        AvisarValidacao(U("Use até dez medidas calculadas."));
        return;
    }
    // The selection is read before the formulas change and handed to CarregarMedidas afterwards,
    // with this formula's code added.
    QStringList selecionadas = MedidasSelecionadas();
    QString codigo = FFormulaEdicao;
    // The row is found by code, not by position, and the code survives the edit, so expressions
    // that refer to it, such as [F_1], still match after a rename.
    if (!codigo.isEmpty() && Formulas.Locate({QStringLiteral("CODIGO")}, {codigo})) {
        Formulas.Edit();
        Formulas.SetValue(QStringLiteral("NOME"), nome);
        Formulas.SetValue(QStringLiteral("EXPRESSAO"), expressao);
        Formulas.SetValue(QStringLiteral("PERCENTUAL"), ckPercentual->isChecked());
        Formulas.Post();
    } else {
        // Codes of removed formulas are not handed out again while the lists stay loaded.
        int n = 1;
        // Takes the lowest number not yet used: with F_1 and F_3 in the list of used codes, the
        // new formula gets F_2.
        while (FCodigosFormulasUsados.contains(QStringLiteral("F_%1").arg(n))) {
            ++n;
        }
        codigo = QStringLiteral("F_%1").arg(n);
        // RemoverFormulaClick leaves this list untouched, which is what keeps a removed code
        // reserved.
        FCodigosFormulasUsados << codigo;
        Formulas.Append({codigo, nome, expressao, ckPercentual->isChecked()});
    }
    // Applying an edit also selects the measure, even if it was unselected before.
    if (!selecionadas.contains(codigo)) {
        selecionadas << codigo;
    }
    CarregarMedidas(selecionadas);
    FModeloFormulas->Recarregar();
    EncerrarFormula();
}

void TfrmCentralAnalisesCadastro::EditarFormulaClick() {
    const int linha = LinhaAtual(gridFormulas, FModeloFormulas);
    if (linha < 0 || !FFormulaEdicao.isEmpty()) {
        return;
    }
    FFormulaEdicao = Formulas.ValueAt(linha, 0).toString();
    edFormulaNome->setText(Formulas.ValueAt(linha, 1).toString());
    edExpressao->setPlainText(Formulas.ValueAt(linha, 2).toString());
    ckPercentual->setChecked(Formulas.ValueAt(linha, 3).toBool());
    AtualizarBotoes();
}

void TfrmCentralAnalisesCadastro::CancelarFormulaClick() {
    EncerrarFormula();
}

void TfrmCentralAnalisesCadastro::InserirCampoFormulaClick() {
    const int i = cbCampoFormula->currentIndex();
    if (i < 0 || i >= FCamposFormula.size()) {
        return;
    }
    // The code goes in at the cursor, in the bracketed form that expressions use, and replaces any
    // selected text.
    edExpressao->insertPlainText(u'[' + FCamposFormula.at(i) + u']');
    edExpressao->setFocus();
}

void TfrmCentralAnalisesCadastro::RemoverFormulaClick() {
    const int linha = LinhaAtual(gridFormulas, FModeloFormulas);
    if (linha < 0 || !FFormulaEdicao.isEmpty() || !Formulas.MoveTo(linha)) {
        return;
    }
    // This selection may still name the formula about to be deleted; CarregarMedidas receives it
    // only after the row is gone.
    const QStringList selecionadas = MedidasSelecionadas();
    Formulas.Delete();
    FModeloFormulas->Recarregar();
    CarregarMedidas(selecionadas);
    AtualizarBotoes();
}

// Rewrites ORDEM as 1, 2, 3 and so on in table order. The loop moves the current record, so the
// earlier position is restored afterwards, limited to the last row.
void TfrmCentralAnalisesCadastro::RenumerarBlocos() {
    const int atual = Blocos.RecNo();
    for (int i = 0; i < Blocos.RecordCount(); ++i) {
        Blocos.MoveTo(i);
        Blocos.Edit();
        Blocos.SetValue(QStringLiteral("ORDEM"), i + 1);
        Blocos.Post();
    }
    if (atual >= 0) {
        Blocos.MoveTo(std::min(atual, Blocos.RecordCount() - 1));
    }
}

void TfrmCentralAnalisesCadastro::AdicionarBlocoClick() {
    const int k = cbVisaoPainel->currentIndex();
    // No choice in the combo becomes view 0, which means no view in the checks below.
    const qint64 visao = k >= 0 && k < FVisoesPainel.size() ? FVisoesPainel.at(k) : 0;
    // A new block needs a view, but an edited one may go without: it then keeps its stored view
    // and name, and only the period option changes.
    if (visao == 0 && FBlocoEdicao == 0) {
        return;
    }
    if (FBlocoEdicao == 0 && Blocos.RecordCount() >= 8) {
        AvisarValidacao(U("Use até oito visões no painel."));
        return;
    }
    int posicao = FBlocoEdicao - 1;
    if (posicao >= 0 && Blocos.MoveTo(posicao)) {
        Blocos.Edit();
    } else {
        // A provisional row is appended and put in edit, so that new and edited blocks share the
        // assignments below. With two blocks present it gets ORDEM 3 and position 2.
        Blocos.Append({Blocos.RecordCount() + 1, 0, QString(), false});
        posicao = Blocos.RecordCount() - 1;
        Blocos.MoveTo(posicao);
        Blocos.Edit();
    }
    if (visao != 0) {
        Blocos.SetValue(QStringLiteral("VISAO"), visao);
        Blocos.SetValue(QStringLiteral("NOME"), cbVisaoPainel->currentText().left(90));
    }
    Blocos.SetValue(QStringLiteral("SEGUE_PERIODO"), ckSeguePeriodo->isChecked());
    Blocos.Post();
    RenumerarBlocos();
    FBlocoEdicao = 0;
    AtualizarBotoes();
    FocarLinha(gridBlocos, posicao);
}

void TfrmCentralAnalisesCadastro::EditarBlocoClick() {
    const int linha = LinhaAtual(gridBlocos, FModeloBlocos);
    if (linha < 0 || FBlocoEdicao > 0) {
        return;
    }
    FBlocoEdicao = linha + 1;
    // A stored view that is no longer offered gives -1, leaving the combo empty; applying in that
    // state keeps the stored view.
    cbVisaoPainel->setCurrentIndex(
        static_cast<int>(FVisoesPainel.indexOf(Blocos.ValueAt(linha, 1).toLongLong())));
    ckSeguePeriodo->setChecked(Blocos.ValueAt(linha, 3).toBool());
    AtualizarBotoes();
}

// The combo and the period option stay as they are and serve as the starting values of the next
// block.
void TfrmCentralAnalisesCadastro::CancelarBlocoClick() {
    FBlocoEdicao = 0;
    AtualizarBotoes();
}

// Swaps view, name and period option but leaves ORDEM with its row, so no renumbering is needed.
// Both rows are copied before the first write, otherwise the second would receive its own values
// back. The focus goes to B, where the moved block now is.
void TfrmCentralAnalisesCadastro::TrocarBlocos(int A, int B) {
    const QVariantList a = {Blocos.ValueAt(A, 1), Blocos.ValueAt(A, 2), Blocos.ValueAt(A, 3)};
    const QVariantList b = {Blocos.ValueAt(B, 1), Blocos.ValueAt(B, 2), Blocos.ValueAt(B, 3)};
    const auto gravar = [this](int linha, const QVariantList& v) {
        Blocos.MoveTo(linha);
        Blocos.Edit();
        Blocos.SetValue(QStringLiteral("VISAO"), v.at(0));
        Blocos.SetValue(QStringLiteral("NOME"), v.at(1));
        Blocos.SetValue(QStringLiteral("SEGUE_PERIODO"), v.at(2));
        Blocos.Post();
    };
    gravar(A, b);
    gravar(B, a);
    FocarLinha(gridBlocos, B);
}

void TfrmCentralAnalisesCadastro::SubirBlocoClick() {
    const int linha = LinhaAtual(gridBlocos, FModeloBlocos);
    // Zero is the first row and -1 means no row, so this one test refuses both.
    if (linha > 0 && FBlocoEdicao == 0) {
        TrocarBlocos(linha, linha - 1);
    }
}

void TfrmCentralAnalisesCadastro::DescerBlocoClick() {
    const int linha = LinhaAtual(gridBlocos, FModeloBlocos);
    // With three blocks, row 2 is refused because 2 + 1 is not below 3.
    if (linha >= 0 && linha + 1 < Blocos.RecordCount() && FBlocoEdicao == 0) {
        TrocarBlocos(linha, linha + 1);
    }
}

void TfrmCentralAnalisesCadastro::RemoverBlocoClick() {
    const int linha = LinhaAtual(gridBlocos, FModeloBlocos);
    if (linha < 0 || FBlocoEdicao > 0 || !Blocos.MoveTo(linha)) {
        return;
    }
    Blocos.Delete();
    // Renumbering comes before the reload, so the grid shows the sequence without the gap left by
    // the removed block.
    RenumerarBlocos();
    FModeloBlocos->Recarregar();
    AtualizarBotoes();
}

}  // namespace analytics
