/*
 * Lets the user find one supplier in a modal dialog and hands its code to callers. Every search
 * runs through Filtrar, which copies the query rows into the in-memory Dados, closes the
 * connection and then masks documents and registrations. Selecionar drives the whole sequence:
 * connect, first load, modal loop, result; the code it returns is the one btConfirmaClick stored.
 * Conectar has to run before Filtrar, which dereferences FConexao. The selector frame plugs this
 * search, the supplier register and a list query into its base as callbacks.
 */
#include "registrations/suppliers/ui/frm_fornecedor_busca.h"

#include "registrations/suppliers/ui/frm_fornecedor_cadastro.h"

#include "framework/messages/core/mensagem_control.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/db/connection.h"
#include "platform/db/errors.h"
#include "platform/db/query.h"
#include "platform/db/write_transaction.h"
#include "platform/fxutil/formatadores.h"
#include "platform/fxutil/inscricao_estadual.h"
#include "platform/ui/grade_dados.h"
#include "registrations/suppliers/store/consultas_fornecedor.h"
#include "registrations/suppliers/ui/frm_fornecedor_manutencao.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace registrations {

using framework::TMensagemControl;

TfrmFornecedorBusca::TfrmFornecedorBusca(QWidget* parent) : framework::TfrmBasicaBusca(parent) {
    setObjectName(QStringLiteral("frmFornecedorBusca"));
    setWindowTitle(QStringLiteral("Procurar por Fornecedor"));
    lbDescTela->setText(QStringLiteral("Procurar por Fornecedor"));
    auto* busca = new QWidget(pnCorpo);
    auto* linha = new QHBoxLayout(busca);
    linha->setContentsMargins(0, 0, 0, 4);
    edtTermoProcura = new QLineEdit(busca);
    edtTermoProcura->setObjectName(QStringLiteral("edtTermoProcura"));
    edtTermoProcura->setMaxLength(255);
    edtTermoProcura->setPlaceholderText(QString::fromUtf8("Código, nome ou CNPJ/CPF..."));
    btnBuscar = new QPushButton(QStringLiteral("Buscar"), busca);
    btnBuscar->setObjectName(QStringLiteral("btnBuscar"));
    // A QPushButton inside a QDialog is auto-default unless told otherwise, and Enter could then
    // press it in place of the dialog's own default button.
    btnBuscar->setAutoDefault(false);
    btnLimparBusca = new QPushButton(QStringLiteral("Limpar busca"), busca);
    btnLimparBusca->setObjectName(QStringLiteral("btnLimparBusca"));
    btnLimparBusca->setAutoDefault(false);
    linha->addWidget(edtTermoProcura, 1);
    linha->addWidget(btnBuscar);
    linha->addWidget(btnLimparBusca);
    // Index 0 puts the search row above what the base already placed in pnCorpo. The cast relies
    // on that layout being a QVBoxLayout.
    qobject_cast<QVBoxLayout*>(pnCorpo->layout())->insertWidget(0, busca);
    connect(btnBuscar, &QPushButton::clicked, this, [this] { BuscarClick(); });
    connect(btnLimparBusca, &QPushButton::clicked, this, [this] { LimparBuscaClick(); });
    gridDados->DefinirColunas({{"FOR_IDFORNECEDOR", QString::fromUtf8("Código"), 70},
                               {"FOR_RAZAOSOCIAL", QString::fromUtf8("Razão Social"), 300},
                               {"FOR_CNPJCPF", QStringLiteral("CNPJ / CPF"), 140},
                               {"FOR_INSCESTRG", QString::fromUtf8("Inscrição"), 130}});
    resize(720, 480);
}

// Defined here because the unique_ptr needs the complete Connection type to delete it, and the
// header only forward-declares it.
TfrmFornecedorBusca::~TfrmFornecedorBusca() = default;

void TfrmFornecedorBusca::Conectar(const QString& DefinicaoConexao) {
    FConexao = std::make_unique<platform::db::Connection>(DefinicaoConexao);
}

// Codigo is zeroed first, so each false return leaves 0 in it. Only connecting and the first load
// are guarded here: an error there is shown and the dialog never opens.
bool TfrmFornecedorBusca::Selecionar(QWidget* Proprietario, const QString& DefinicaoConexao,
                                     int& Codigo) {
    Codigo = 0;
    TfrmFornecedorBusca janela(Proprietario);
    try {
        janela.Conectar(DefinicaoConexao);
        // The box was just created and is still empty, so this first load lists every supplier.
        janela.Filtrar(janela.edtTermoProcura->text().trimmed());
    } catch (const std::exception& e) {
        TMensagemControl::ShowErro(
            QString::fromUtf8("Não foi possível carregar os fornecedores: ") +
            platform::db::ErrorText(e));
        return false;
    }
    // Accepting is not enough: without a positive code the answer is the same as a cancel.
    if (janela.exec() != QDialog::Accepted || janela.FCodigo <= 0)
        return false;
    Codigo = janela.FCodigo;
    return true;
}

void TfrmFornecedorBusca::Filtrar(const QString& Termo) {
    try {
        platform::db::Query q(*FConexao);
        FiltrarFornecedores(q, Termo);
        // The rows are copied before the query and connection close, so the grid keeps working
        // with no connection held open between searches.
        Dados.CopyFrom(q);
        q.Close();
        FConexao->Close();
    } catch (...) {
        // The old rows are dropped and the grid told, so a failed search does not leave the
        // previous result under the new term. The query is already destroyed here, and the rethrow
        // lets each caller choose its message.
        Dados.Close();
        DadosAlterados();
        FConexao->Close();
        throw;
    }
    // Shown: the code with five digits, the document and the registration with their masks.
    for (int i = 0; i < Dados.FieldCount(); ++i) {
        auto& f = Dados.FieldDefRef(i);
        f.readOnly = true;
        // Masks lengthen the text: 11222333000181 has 14 characters and 11.222.333/0001-81 has 18.
        // The definitions are therefore changed before the loop below writes the masked values.
        f.size = 0;
        // Only the display is padded, 7 showing as 00007; the value stays numeric for
        // btConfirmaClick to read.
        if (f.name == QLatin1String("FOR_IDFORNECEDOR"))
            f.displayFormat = QStringLiteral("00000");
    }
    // Value and SetValue work on the current row, hence the MoveTo for each record. The state is
    // read too because the registration mask depends on it: 0623079040081 in MG becomes
    // 062.307.904/0081. Blank values are left as they are.
    for (int i = 0; i < Dados.RecordCount(); ++i) {
        Dados.MoveTo(i);
        const QString documento = Dados.Value(QStringLiteral("FOR_CNPJCPF")).toString().trimmed();
        const QString inscricao = Dados.Value(QStringLiteral("FOR_INSCESTRG")).toString().trimmed();
        const QString uf = Dados.Value(QStringLiteral("FOR_ENDUF")).toString().trimmed();
        if (!documento.isEmpty())
            Dados.SetValue(QStringLiteral("FOR_CNPJCPF"),
                           platform::fxutil::FormatarCPFouCNPJ(documento));
        if (!inscricao.isEmpty())
            Dados.SetValue(QStringLiteral("FOR_INSCESTRG"),
                           platform::fxutil::FormatarIE(inscricao, uf));
    }
    // The masking loop ends on the last row, so the cursor goes back before the grid is notified.
    Dados.First();
    DadosAlterados();
    gridDados->Ordenar(0);
}

// Filtrar rethrows its errors, and they are turned into a message here because exceptions must not
// escape into Qt's event loop.
void TfrmFornecedorBusca::BuscarClick() {
    try {
        Filtrar(edtTermoProcura->text().trimmed());
    } catch (const std::exception& e) {
        TMensagemControl::ShowErro(
            QString::fromUtf8("Não foi possível consultar os fornecedores: ") +
            platform::db::ErrorText(e));
    }
}

void TfrmFornecedorBusca::LimparBuscaClick() {
    edtTermoProcura->clear();
    BuscarClick();
    edtTermoProcura->setFocus();
}

// With no row selected the base is not called, so the dialog stays open. The code is stored before
// the base call, since that call ends the dialog and Selecionar then reads FCodigo.
void TfrmFornecedorBusca::btConfirmaClick() {
    if (!TemRegistroSelecionado())
        return;
    FCodigo = Dados.Value(QStringLiteral("FOR_IDFORNECEDOR")).toInt();
    FRetorno = FCodigo;
    framework::TfrmBasicaBusca::btConfirmaClick();
}

// Key_Return is the main Enter key and Key_Enter the keypad one. With the focus outside the search
// box, both go on to the base.
bool TfrmFornecedorBusca::FormKeyDown(QKeyEvent& tecla) {
    // Enter in the search box searches; the dialog's default button is not pressed.
    if ((tecla.key() == Qt::Key_Return || tecla.key() == Qt::Key_Enter) &&
        edtTermoProcura->hasFocus()) {
        BuscarClick();
        return true;
    }
    return framework::TfrmBasicaBusca::FormKeyDown(tecla);
}

void TfrmFornecedorBusca::showEvent(QShowEvent* evento) {
    // The base goes first so that the search box has the last word on the focus.
    framework::TfrmBasicaBusca::showEvent(evento);
    edtTermoProcura->setFocus();
}

TfraSeletorFornecedor::TfraSeletorFornecedor(QWidget* parent)
    : TfraSeletorRegistro(
          parent, {QStringLiteral("fraSeletorFornecedor"), QStringLiteral("fornecedor"),
                   QStringLiteral("FOR_IDFORNECEDOR"), QStringLiteral("FOR_RAZAOSOCIAL"),
                   kMenuFornecedores, &VersaoListaFornecedores,
                   [](QWidget*) {
                       int codigo = 0;
                       // The active window owns the dialog; the widget passed to the callback is
                       // ignored. A code of 0 means nothing was chosen.
                       return TfrmFornecedorBusca::Selecionar(QApplication::activeWindow(),
                                                              framework::kDefinicaoConexao, codigo)
                                  ? codigo
                                  : 0;
                   },
                   &TfrmFornecedorManutencao::AbrirPeloSeletor,
                   [](platform::db::Connection& Conexao, platform::db::MemoryTable& Destino) {
                       platform::db::Query q(Conexao);
                       q.Open(
                           QStringLiteral("select FOR_IDFORNECEDOR, FOR_RAZAOSOCIAL, "
                                          "FOR_CNPJCPF from TBFORNECEDOR order by "
                                          "FOR_RAZAOSOCIAL"));
                       // Destino receives its own rows before the query closes.
                       Destino.CopyFrom(q);
                       q.Close();
                   }}) {}

void TfraSeletorFornecedor::ConfigurarFornecedor(platform::db::MemoryTable* Fonte,
                                                 const QString& Campo,
                                                 framework::TNotificacao SelecaoAlterada) {
    ConfigurarLista(Fonte, Campo, std::move(SelecaoAlterada));
}

}  // namespace registrations
