/*
 * Common ground for search windows with a quick-text bar, a floating filter panel and a grid over
 * the in-memory Dados. A derived constructor calls the building methods in order, bar before
 * InserirBarra and panel before its rows, and declares the fields. Afterwards the bar's buttons
 * and the Enter key lead to the virtual Procurar, whose implementation loads Dados and ends in
 * ConcluirCarga or FalhaBusca.
 */
#include "invoicing/editor/ui/frm_procura_com_filtros.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "framework/messages/core/mensagem_control.h"
#include "platform/db/write_transaction.h"
#include "platform/ui/editor_data.h"
#include "platform/ui/grade_dados.h"

namespace invoicing {

TfrmProcuraComFiltros::TfrmProcuraComFiltros(QWidget* parent, const QString& Nome,
                                             const QString& Titulo)
    : framework::TfrmBasicaBusca(parent) {
    setObjectName(Nome);
    setWindowTitle(Titulo);
    lbDescTela->setText(Titulo);
    SetTudoMaisculo(false);
}

// Returns the row so that a derived window can append its own buttons. The search and clear
// buttons are connected here; btFiltros is left for the derived class to connect.
QHBoxLayout* TfrmProcuraComFiltros::MontarBarra(int Maximo, const QString& Dica) {
    FBarra = new QWidget(pnCorpo);
    auto* linha = new QHBoxLayout(FBarra);
    linha->setContentsMargins(0, 0, 0, 4);
    edtTermoProcura = new QLineEdit(FBarra);
    edtTermoProcura->setObjectName(QStringLiteral("edtTermoProcura"));
    edtTermoProcura->setMaxLength(Maximo);
    edtTermoProcura->setPlaceholderText(Dica);
    btProcura = new QPushButton(QStringLiteral("Buscar"), FBarra);
    btLimparBusca = new QPushButton(QStringLiteral("Limpar busca"), FBarra);
    btFiltros = new QPushButton(QStringLiteral("Filtros"), FBarra);
    linha->addWidget(edtTermoProcura, 1);
    for (QPushButton* b : {btProcura, btLimparBusca, btFiltros})
        linha->addWidget(b);
    connect(btProcura, &QPushButton::clicked, this, [this] { Procurar(true); });
    connect(btLimparBusca, &QPushButton::clicked, this, [this] { btLimparBuscaClick(); });
    return linha;
}

// Positions 0 and 1 put the bar and then the given line above whatever the body already holds.
// MontarBarra must have run, as it creates FBarra.
void TfrmProcuraComFiltros::InserirBarra(QLabel* Linha) {
    if (auto* corpo = qobject_cast<QVBoxLayout*>(pnCorpo->layout())) {
        corpo->insertWidget(0, FBarra);
        corpo->insertWidget(1, Linha);
    }
}

QFormLayout* TfrmProcuraComFiltros::MontarPainelFiltros() {
    // The panel is a child of the window and joins no layout, so it floats over the content
    // instead of pushing it down. That is also why the background is filled: otherwise the widgets
    // beneath would show through.
    pnFiltros = new QFrame(this);
    pnFiltros->setObjectName(QStringLiteral("pnFiltros"));
    pnFiltros->setFrameShape(QFrame::StyledPanel);
    pnFiltros->setAutoFillBackground(true);
    return new QFormLayout(pnFiltros);
}

// Needs pnFiltros as parent, so it comes after MontarPainelFiltros. The dates are left for the
// derived class to set.
void TfrmProcuraComFiltros::LinhaPeriodo(QFormLayout* Form) {
    edtDataInicial = new platform::ui::TEditorData(pnFiltros);
    edtDataFinal = new platform::ui::TEditorData(pnFiltros);
    for (QDateEdit* d : {edtDataInicial, edtDataFinal}) {
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        d->setCalendarPopup(true);
    }
    auto* periodo = new QHBoxLayout();
    periodo->addWidget(edtDataInicial);
    periodo->addWidget(new QLabel(QStringLiteral("a"), pnFiltros));
    periodo->addWidget(edtDataFinal);
    Form->addRow(QStringLiteral("Período"), periodo);
}

void TfrmProcuraComFiltros::BotoesFiltros(QFormLayout* Form) {
    auto* botoes = new QHBoxLayout();
    btLimparFiltros = new QPushButton(QStringLiteral("Limpar filtros"), pnFiltros);
    btCancelarFiltros = new QPushButton(QStringLiteral("Cancelar"), pnFiltros);
    btAplicar = new QPushButton(QStringLiteral("Aplicar"), pnFiltros);
    for (QPushButton* b : {btLimparFiltros, btCancelarFiltros, btAplicar})
        botoes->addWidget(b);
    Form->addRow(botoes);
}

// Meant to run once per window, because each call adds its fields to those already in Dados. The
// dataset is opened last, with all fields in place and no rows.
void TfrmProcuraComFiltros::DefinirCampos(std::initializer_list<TCampoProcura> Campos) {
    for (const TCampoProcura& c : Campos) {
        platform::db::MemoryField f;
        f.name = QString::fromLatin1(c.Nome);
        f.type = c.Tipo;
        f.size = c.Tamanho;
        f.readOnly = true;
        // A field declared without a format has a null pointer here and keeps the default display.
        if (c.Formato)
            f.displayFormat = QString::fromLatin1(c.Formato);
        Dados.AddField(f);
    }
    Dados.Open();
}

// Closing and reopening drops the rows of the previous search. The grid is refreshed before the
// message, so no outdated result stays behind it.
void TfrmProcuraComFiltros::FalhaBusca(const std::exception& Erro) {
    Dados.Close();
    Dados.Open();
    DadosAlterados();
    framework::TMensagemControl::ShowErro(platform::db::ErrorText(Erro));
}

void TfrmProcuraComFiltros::ConcluirCarga(bool Encontrou) {
    // Appending leaves the dataset on the last row, so it is moved back to the first before the
    // grid is refreshed.
    Dados.First();
    DadosAlterados();
    // An empty model has no row 0 to make current, hence the condition.
    if (Encontrou)
        gridDados->Visao()->setCurrentIndex(gridDados->Visao()->model()->index(0, 0));
}

void TfrmProcuraComFiltros::btLimparBuscaClick() {
    edtTermoProcura->clear();
    // Searches without the "nothing found" message, as the user asked to clear the text and not to
    // find something.
    Procurar(false);
    edtTermoProcura->setFocus();
}

bool TfrmProcuraComFiltros::FormKeyDown(QKeyEvent& tecla) {
    // Plain Enter in the quick text starts a search and is reported as handled, so the base form
    // does not act on it as well. In any other field, or with a modifier, the key keeps the base
    // behaviour.
    if ((tecla.key() == Qt::Key_Return || tecla.key() == Qt::Key_Enter) &&
        tecla.modifiers() == Qt::NoModifier && focusWidget() == edtTermoProcura) {
        Procurar(true);
        return true;
    }
    return framework::TfrmBasicaBusca::FormKeyDown(tecla);
}

}  // namespace invoicing
