/*
 * Two dialogs that change the margin or the sale price of all products in a department and
 * section. The shared base fills the two boxes through its own connection, reloads the sections
 * when the department changes and reports changes through Alterado. Each dialog validates its
 * input, asks for confirmation and passes the database update to Executar, which turns exceptions
 * into messages and a false result. An update whose commit could not be confirmed sets
 * FGravacaoIndeterminada, and from then on neither dialog will apply again.
 */
#include "products/product/ui/frm_produto_atualizacao_comercial.h"

#include "framework/messages/core/mensagem_control.h"
#include "platform/db/connection.h"
#include "platform/db/errors.h"
#include "platform/db/query.h"
#include "platform/db/write_transaction.h"
#include "products/product/store/atualizacao_comercial.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace products {

using framework::TMensagemControl;
using namespace mensagens_atualizacao_comercial;

namespace {

// Fills a box from a query whose first column is the code, kept as item data, and whose second is
// the text shown. Signals are blocked so that rebuilding the list does not set off the change
// handlers. The empty entry goes in before the query runs, so it is there even if the query
// throws.
void Preencher(QComboBox* Combo, platform::db::Connection& Conexao, const QString& SQL,
               const QVariantList& Valores) {
    const QSignalBlocker bloqueio(Combo);
    Combo->clear();
    // The null data of this entry is what Departamento() and Secao() turn into 0, meaning no
    // choice.
    Combo->addItem(QString(), QVariant());
    platform::db::Query q(Conexao);
    q.Open(SQL, Valores);
    while (!q.Eof()) {
        Combo->addItem(q.Fields(1).AsString().trimmed(), q.Fields(0).AsInteger());
        q.Next();
    }
    q.Close();
    Combo->setCurrentIndex(0);
}

}  // namespace

TfrmProdutoAtualizacaoLote::TfrmProdutoAtualizacaoLote(QWidget* parent)
    : framework::TfrmBasicaBranco(parent) {
    btConfirma->setText(QStringLiteral("Aplicar"));
    auto* corpo = new QVBoxLayout(pnCorpo);
    FPainel = new QWidget(pnCorpo);
    auto* f = new QFormLayout(FPainel);
    cbxDepartamento = new QComboBox(FPainel);
    cbxDepartamento->setObjectName(QStringLiteral("cbxDepartamento"));
    cbxSecao = new QComboBox(FPainel);
    cbxSecao->setObjectName(QStringLiteral("cbxSecao"));
    for (QComboBox* c : {cbxDepartamento, cbxSecao}) {
        c->setMinimumContentsLength(30);
        // The filter lets Delete clear a box; see eventFilter.
        c->installEventFilter(this);
    }
    edtPercentual = new QDoubleSpinBox(FPainel);
    edtPercentual->setObjectName(QStringLiteral("edtPercentual"));
    edtPercentual->setLocale(QLocale(QLocale::Portuguese, QLocale::Brazil));
    edtPercentual->setDecimals(2);
    // Negative values are allowed here for the price dialog; the margin dialog narrows the range
    // to start at 0.
    edtPercentual->setRange(-9999.99, 9999.99);
    edtPercentual->setSuffix(QStringLiteral(" %"));
    edtPercentual->setValue(0);
    f->addRow(QStringLiteral("Departamento :"), cbxDepartamento);
    f->addRow(QString::fromUtf8("Seção :"), cbxSecao);
    f->addRow(QStringLiteral("Percentual :"), edtPercentual);
    corpo->addWidget(FPainel);
    // This connection serves the department and section lists only. The update gets Definicao
    // instead, which can therefore still be changed after construction.
    FConexao = framework::CriarConexaoFireDAC(framework::kDefinicaoConexao);
    try {
        Preencher(cbxDepartamento, *FConexao,
                  QStringLiteral("select DEP_IDDEPARTAMENTO, DEP_DESCRICAO from TBDEPARTAMENTO"),
                  {});
        cbxSecao->addItem(QString(), QVariant());
    } catch (const std::exception& e) {
        TMensagemControl::ShowErro(platform::db::ErrorText(e));
    }
    // Sections are reloaded before Alterado runs, because Alterado may read Secao() and must not
    // see a section of the previous department. The reload blocks the section box's signals, so
    // one change of department leads to one Alterado call.
    connect(cbxDepartamento, &QComboBox::currentIndexChanged, this, [this] {
        CarregarSecoes();
        Alterado();
    });
    connect(cbxSecao, &QComboBox::currentIndexChanged, this, [this] { Alterado(); });
    connect(edtPercentual, &QDoubleSpinBox::valueChanged, this, [this] { Alterado(); });
}

// Defined here because the header only forward-declares Connection, and destroying the unique_ptr
// needs the complete type.
TfrmProdutoAtualizacaoLote::~TfrmProdutoAtualizacaoLote() = default;

// Gives 0 for the empty entry and also when no entry is current, as the data is null in both
// cases.
int TfrmProdutoAtualizacaoLote::Departamento() const {
    return cbxDepartamento->currentData().isNull() ? 0 : cbxDepartamento->currentData().toInt();
}

int TfrmProdutoAtualizacaoLote::Secao() const {
    return cbxSecao->currentData().isNull() ? 0 : cbxSecao->currentData().toInt();
}

// The section box is emptied first, so with no department, or after a failed query, no section of
// the earlier department can stay selected.
void TfrmProdutoAtualizacaoLote::CarregarSecoes() {
    const QSignalBlocker bloqueio(cbxSecao);
    cbxSecao->clear();
    cbxSecao->addItem(QString(), QVariant());
    if (cbxDepartamento->currentData().isNull())
        return;
    try {
        Preencher(cbxSecao, *FConexao,
                  QStringLiteral("select SEC_IDSECAO, SEC_DESCRICAO from TBSECAO where "
                                 "SEC_IDDEPARTAMENTO = :DEPARTAMENTO"),
                  {Departamento()});
    } catch (const std::exception& e) {
        TMensagemControl::ShowErro(platform::db::ErrorText(e));
    }
}

bool TfrmProdutoAtualizacaoLote::eventFilter(QObject* Objeto, QEvent* Evento) {
    if (Evento->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(Evento)->key() == Qt::Key_Delete) {
        if (auto* c = qobject_cast<QComboBox*>(Objeto)) {
            // Going to entry 0 emits currentIndexChanged if another entry was current, so clearing
            // the department also empties the sections through the normal handler. Returning true
            // keeps the key from reaching the box.
            c->setCurrentIndex(0);
            return true;
        }
    }
    return framework::TfrmBasicaBranco::eventFilter(Objeto, Evento);
}

// Calls Atualizacao synchronously, so callers may capture locals by reference. The dialog is not
// closed here; callers do that when the result is true.
bool TfrmProdutoAtualizacaoLote::Executar(const std::function<void()>& Atualizacao,
                                          const QString& Erro) {
    try {
        Atualizacao();
        return true;
    } catch (const EAtualizacaoComercialIndeterminada& e) {
        // The commit may or may not have taken effect, and repeating a percentage would compound
        // it: 100 raised by 10 % gives 110, and once more gives 121. The flag is needed besides
        // the disabled button, since Alterado would otherwise enable the button again on the next
        // edit.
        FGravacaoIndeterminada = true;
        btConfirma->setEnabled(false);
        TMensagemControl::ShowErro(e.Mensagem());
    } catch (const std::exception& e) {
        cbxDepartamento->setFocus();
        TMensagemControl::ShowErro(Erro + QLatin1Char('\n') + platform::db::ErrorText(e));
    }
    return false;
}

// ---- margin ---------------------------------------------------------------------------------

TfrmProdutoAtualizaMargem::TfrmProdutoAtualizaMargem(QWidget* parent)
    : TfrmProdutoAtualizacaoLote(parent) {
    setObjectName(QStringLiteral("frmProdutoAtualizaMargem"));
    setWindowTitle(kTituloMargem);
    lbDescTela->setText(kTituloMargem);
    edtPercentual->setRange(0, 9999.99);
    // The base constructor cannot reach this class's override, and no signal has fired yet, so the
    // initial disabled state of the button is set here.
    Alterado();
}

// All the validation of the margin dialog is in this condition, which is why btConfirmaClick
// checks the button's state and has no messages for single fields.
void TfrmProdutoAtualizaMargem::Alterado() {
    btConfirma->setEnabled(!FGravacaoIndeterminada && Departamento() > 0 && Secao() > 0 &&
                           edtPercentual->value() > 0);
}

void TfrmProdutoAtualizaMargem::btConfirmaClick() {
    if (FGravacaoIndeterminada || !btConfirma->isEnabled())
        return;
    if (TMensagemControl::ShowCaixa(kPerguntaMargem, kTituloPergunta,
                                    framework::MB_PERGUNTA_NAO_PADRAO) != framework::mrYes)
        return;
    const int departamento = Departamento();
    const int secao = Secao();
    const double percentual = edtPercentual->value();
    if (Executar(
            [&] {
                AtualizarMargemProdutos(departamento, secao, percentual, Definicao,
                                        AntesDeConfirmar);
            },
            kErroMargem))
        FecharCom(QDialog::Accepted);
}

// ---- price ----------------------------------------------------------------------------------

TfrmProdutoAtualizaPreco::TfrmProdutoAtualizaPreco(QWidget* parent)
    : TfrmProdutoAtualizacaoLote(parent) {
    setObjectName(QStringLiteral("frmProdutoAtualizaPreco"));
    setWindowTitle(kTituloPreco);
    lbDescTela->setText(kTituloPreco);
    // Neither option starts checked, so the user has to choose one. Sharing the group box as
    // parent makes the two buttons exclusive.
    auto* operacao = new QGroupBox(QString::fromUtf8("Operação"), pnCorpo);
    auto* h = new QHBoxLayout(operacao);
    edtAcrescimo = new QRadioButton(QString::fromUtf8("Acréscimo"), operacao);
    edtAcrescimo->setObjectName(QStringLiteral("edtAcrescimo"));
    edtdecrescimo = new QRadioButton(QString::fromUtf8("Decréscimo"), operacao);
    edtdecrescimo->setObjectName(QStringLiteral("edtdecrescimo"));
    h->addWidget(edtAcrescimo);
    h->addWidget(edtdecrescimo);
    pnCorpo->layout()->addWidget(operacao);
}

void TfrmProdutoAtualizaPreco::btConfirmaClick() {
    if (FGravacaoIndeterminada)
        return;
    // Returns nothing, so the checks below can show the message and leave the handler in one
    // return statement. The focus moves first so that the user is on the right field once the
    // message closes.
    const auto recusar = [](QWidget* foco, const QString& mensagem) {
        if (foco)
            foco->setFocus();
        TMensagemControl::ShowErro(mensagem);
    };
    if (cbxDepartamento->currentText().trimmed().isEmpty())
        return recusar(cbxDepartamento, kInformeDepartamento);
    if (cbxSecao->currentText().trimmed().isEmpty())
        return recusar(cbxSecao, kInformeSecao);
    // Only 0 is refused. A negative percentage passes and reverses the operation: lowering by -10
    // % raises by 10 %.
    if (edtPercentual->value() == 0)
        return recusar(edtPercentual, kInformePercentual);
    if (!edtAcrescimo->isChecked() && !edtdecrescimo->isChecked())
        return recusar(nullptr, kInformeOperacao);
    if (TMensagemControl::ShowCaixa(kPerguntaPreco, kTituloPergunta,
                                    framework::MB_PERGUNTA_NAO_PADRAO) != framework::mrYes)
        return;
    const int departamento = Departamento();
    const int secao = Secao();
    // 0 raises and 1 lowers. The checks above guarantee that one of the two buttons is checked, so
    // 1 does mean the decrease.
    const int operacao = edtAcrescimo->isChecked() ? 0 : 1;
    const double percentual = edtPercentual->value();
    // Started only after the user has agreed. Executar returns false instead of letting a
    // std::exception through, so ConcluirEspera is also reached after a failed update, and the
    // wait ends before the dialog closes.
    const auto espera = TMensagemControl::IniciarEspera(kAguardePrecos, 0, 0, true);
    const bool confirmada = Executar(
        [&] {
            AtualizarPrecoProdutos(departamento, secao, operacao, percentual, Definicao,
                                   AntesDeConfirmar);
        },
        kErroPreco);
    TMensagemControl::ConcluirEspera(espera);
    if (confirmada)
        FecharCom(QDialog::Accepted);
}

}  // namespace products
