/*
 * Builds the register dialogs for departments, brands and sections on top of TfrmBasicaCadastro.
 * Each constructor puts its controls on pgDados; on confirm the base calls Gravar, which hands the
 * typed text and the held connection to a store function and returns the record's key. The section
 * dialog also reads the departments into a combo, with the id as item data, and can open the
 * department dialog over itself, reload the list and select the new entry.
 */
#include "tools/nfeimport/dialogs/ui/frm_cadastros_rapidos.h"

#include "platform/db/query.h"
#include "tools/nfeimport/dialogs/store/cadastros_rapidos.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace tools::nfeimport {

namespace t = textos_cadastros_rapidos;

TfrmCadastroDescricao::TfrmCadastroDescricao(const QString& titulo,
                                             platform::db::Connection& conexao, QWidget* parent,
                                             bool cadRapido, bool cadNovo)
    : TfrmBasicaCadastro(titulo, parent, cadRapido, cadNovo), conexao_(conexao) {
    auto* form = new QFormLayout(pgDados);
    edDescricao = new QLineEdit(pgDados);
    edDescricao->setObjectName(QStringLiteral("edDescricao"));
    // Typing stops at 50 characters, so no longer description reaches Gravar.
    edDescricao->setMaxLength(50);
    form->addRow(t::kRotuloDescricao, edDescricao);
}

// The focus goes back to the field so that the next description can be typed without a click.
void TfrmCadastroDescricao::NovoRegistro() {
    edDescricao->clear();
    edDescricao->setFocus();
}

TfrmDepartamentoCadastro::TfrmDepartamentoCadastro(platform::db::Connection& conexao,
                                                   QWidget* parent, bool cadRapido, bool cadNovo)
    : TfrmCadastroDescricao(t::kDepartamento, conexao, parent, cadRapido, cadNovo) {}

// The text is passed on unchecked: a refused save has to surface as an exception, because the
// returned number is taken as the record's key.
int TfrmDepartamentoCadastro::Gravar() {
    return CadastrarDepartamento(conexao_, edDescricao->text());
}

TfrmMarcaCadastro::TfrmMarcaCadastro(platform::db::Connection& conexao, QWidget* parent,
                                     bool cadRapido, bool cadNovo)
    : TfrmCadastroDescricao(t::kMarca, conexao, parent, cadRapido, cadNovo) {}

int TfrmMarcaCadastro::Gravar() {
    return CadastrarMarca(conexao_, edDescricao->text());
}

TfrmSecaoCadastro::TfrmSecaoCadastro(platform::db::Connection& conexao, QWidget* parent,
                                     bool cadRapido, bool cadNovo, int departamento)
    : TfrmBasicaCadastro(t::kSecao, parent, cadRapido, cadNovo), conexao_(conexao) {
    auto* form = new QFormLayout(pgDados);
    auto* linha = new QHBoxLayout;
    cbDepartamento = new QComboBox(pgDados);
    cbDepartamento->setObjectName(QStringLiteral("cbDepartamento"));
    btNovoDepartamento = new QPushButton(QStringLiteral("+"), pgDados);
    btNovoDepartamento->setToolTip(t::kNovoDepartamento);
    linha->addWidget(cbDepartamento, 1);
    linha->addWidget(btNovoDepartamento);
    form->addRow(t::kRotuloDepartamento, linha);
    edDescricao = new QLineEdit(pgDados);
    edDescricao->setObjectName(QStringLiteral("edDescricao"));
    edDescricao->setMaxLength(50);
    form->addRow(t::kRotuloDescricao, edDescricao);
    // The list is loaded before the selection, as findData only sees items already in the combo.
    // Filling an empty combo also makes its first item current, so selecting 0 on the next line is
    // what leaves it with no department.
    CarregarDepartamentos();
    SelecionarDepartamento(departamento);
    connect(btNovoDepartamento, &QPushButton::clicked, this, [this] { NovoDepartamento(); });
}

// Clearing first keeps a reload from doubling the items; it also drops the current choice, which
// the caller has to set again.
void TfrmSecaoCadastro::CarregarDepartamentos() {
    cbDepartamento->clear();
    platform::db::Query q(conexao_);
    q.SetSQL(
        QStringLiteral("select DEP_IDDEPARTAMENTO, DEP_DESCRICAO from TBDEPARTAMENTO order "
                       "by DEP_DESCRICAO"));
    for (q.Open(); !q.Eof(); q.Next())
        cbDepartamento->addItem(q.Fields(1).AsString(), q.Fields(0).AsInteger());
    q.Close();
}

// An index of -1, nothing chosen, becomes 0.
int TfrmSecaoCadastro::Departamento() const {
    return cbDepartamento->currentIndex() < 0 ? 0 : cbDepartamento->currentData().toInt();
}

// An id that is not in the list gives index -1 from findData, which leaves the combo without a
// choice.
void TfrmSecaoCadastro::SelecionarDepartamento(int departamento) {
    cbDepartamento->setCurrentIndex(cbDepartamento->findData(departamento));
}

void TfrmSecaoCadastro::NovoDepartamento() {
    // Kept because the reload loses it. With department 3 chosen and 7 just registered the combo
    // ends on 7; without a key in the result it goes back to 3.
    const int atual = Departamento();
    // Quick and new, so the dialog closes after one save instead of offering a fresh record.
    TfrmDepartamentoCadastro f(conexao_, this, true, true);
    if (f.exec() != QDialog::Accepted)
        return;
    CarregarDepartamentos();
    const int novo = f.Retorno().isNull() ? 0 : f.Retorno().toInt();
    SelecionarDepartamento(novo > 0 ? novo : atual);
}

int TfrmSecaoCadastro::Gravar() {
    return CadastrarSecao(conexao_, Departamento(), edDescricao->text());
}

// The chosen department stays, so a following section starts out in the same one.
void TfrmSecaoCadastro::NovoRegistro() {
    edDescricao->clear();
}

void TfrmSecaoCadastro::showEvent(QShowEvent* evento) {
    // The base runs first. The zero timer then sets the focus only after this event has been
    // handled, and its context object drops the call if the field is destroyed before that.
    TfrmBasicaCadastro::showEvent(evento);
    // With the department filled, the description is the field to type.
    if (Departamento() > 0)
        QTimer::singleShot(0, edDescricao, [this] { edDescricao->setFocus(); });
}

}  // namespace tools::nfeimport
