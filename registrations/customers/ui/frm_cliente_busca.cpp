/*
 * Implements the modal customer search, the selector that opens it and a read-only view of a
 * customer's credit limit. A search goes from the text box through ExecutarBuscaClientes, which
 * loads Dados, masks the documents and refreshes the grid. Confirming copies the current row's
 * code to FIDCliente, and Pesquisar hands it to the selector, with 0 for no choice. The credit
 * view loads its figures into a table of at most one row, from which Exibir fills and colours the
 * labels.
 */
#include "registrations/customers/ui/frm_cliente_busca.h"

#include "framework/messages/core/mensagem_control.h"
#include "framework/shell/ui/frm_principal_abas.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/db/connection.h"
#include "platform/db/write_transaction.h"
#include "platform/fxutil/formatadores.h"
#include "platform/fxutil/inscricao_estadual.h"
#include "platform/ui/grade_dados.h"
#include "registrations/customers/store/consulta_clientes.h"
#include "registrations/customers/ui/frm_cliente_manutencao.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace registrations {

using framework::TMensagemControl;
using platform::base::Currency;

namespace {

// The locale is fixed, so 1234.5 gives "1.234,50" on any system. Exibir parses this text back with
// the same locale, so the two must change together.
QString TextoMoeda(const Currency& Valor) {
    return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(Valor.ToDouble(), 'f', 2);
}

}  // namespace

TfrmClienteBusca::TfrmClienteBusca(QWidget* parent) : framework::TfrmBasicaBusca(parent) {
    setObjectName(QStringLiteral("frmClienteBusca"));
    setWindowTitle(QStringLiteral("Caixa de Busca"));
    lbDescTela->setText(QStringLiteral("Procurar por Cliente"));
    auto* busca = new QWidget(pnCorpo);
    auto* linha = new QHBoxLayout(busca);
    linha->setContentsMargins(0, 0, 0, 4);
    edBusca = new QLineEdit(busca);
    edBusca->setObjectName(QStringLiteral("edBusca"));
    edBusca->setMaxLength(255);
    edBusca->setPlaceholderText(QStringLiteral("Código, nome, CPF/CNPJ ou RG/IE..."));
    btBuscar = new QPushButton(QStringLiteral("Buscar"), busca);
    btBuscar->setToolTip(QStringLiteral("Buscar"));
    btBuscar->setStatusTip(QStringLiteral("Pesquisa os registros pelo texto informado."));
    // In a dialog, push buttons are auto-default unless told otherwise, and Enter could press this
    // one from elsewhere in the window.
    btBuscar->setAutoDefault(false);
    btLimparBusca = new QPushButton(QStringLiteral("Limpar busca"), busca);
    btLimparBusca->setToolTip(QStringLiteral("Limpar busca"));
    btLimparBusca->setStatusTip(QStringLiteral("Apaga o texto informado no campo de busca."));
    btLimparBusca->setAutoDefault(false);
    linha->addWidget(edBusca, 1);
    linha->addWidget(btBuscar);
    linha->addWidget(btLimparBusca);
    // Places the search row above what the base form put in the body; this relies on the body's
    // layout being a QVBoxLayout.
    qobject_cast<QVBoxLayout*>(pnCorpo->layout())->insertWidget(0, busca);
    connect(btBuscar, &QPushButton::clicked, this, [this] { BuscarClick(); });
    connect(btLimparBusca, &QPushButton::clicked, this, [this] { LimparBuscaClick(); });
    gridDados->DefinirColunas({{"CLI_IDCLIENTE", QStringLiteral("Código"), 70},
                               {"CLI_RAZAOSOCIAL", QStringLiteral("Razão Social"), 220},
                               {"CLI_NOMEFANTASIA", QStringLiteral("Nome Fantasia"), 160},
                               {"CLI_ENDUF", QStringLiteral("UF"), 40},
                               {"CLI_CNPJCPF", QStringLiteral("CNPJ / CPF"), 130},
                               {"CLI_INSCESTRG", QStringLiteral("Inscrição"), 120}});
    // Must exist before the first search below, which dereferences it. Later searches reuse it for
    // as long as the window lives.
    FConexao = std::make_unique<platform::db::Connection>(framework::kDefinicaoConexao);
    // The window opens with the full customer list, as an empty term sets no filter.
    ExecutarBuscaClientes(QString());
}

// Defined here, where Connection is a complete type; the header just forward-declares it, and
// unique_ptr needs the full type to delete it.
TfrmClienteBusca::~TfrmClienteBusca() = default;

// The window lives on the stack for one search, so the code is read from it before it is
// destroyed. Closing it in a way other than confirming gives 0, which callers take as no choice.
int TfrmClienteBusca::Pesquisar() {
    TfrmClienteBusca janela(QApplication::activeWindow());
    if (janela.exec() == QDialog::Accepted)
        return janela.FIDCliente;
    return 0;
}

// Replaces the rows of Dados and leaves the cursor on the first one. The load and the masking
// share one try block, so an error in either ends with an empty grid, one message and false.
bool TfrmClienteBusca::ExecutarBuscaClientes(const QString& Termo) {
    try {
        CarregarConsultaClientes(*FConexao, Dados, Termo.isEmpty() ? 0 : 6, Termo);
        // Shown: the code with six digits, the documents with their masks.
        for (int i = 0; i < Dados.FieldCount(); ++i) {
            auto& f = Dados.FieldDefRef(i);
            f.readOnly = true;
            // The format changes the display alone: code 42 appears as 000042, while the value
            // stays 42 for btConfirmaClick to read.
            if (f.name == QLatin1String("CLI_IDCLIENTE"))
                f.displayFormat = QStringLiteral("000000");
        }
        // Value and SetValue act on the current row, so the loop moves the table's own cursor; the
        // result of First keeps the body from running on an empty table.
        for (bool mais = Dados.First(); mais && !Dados.Eof(); mais = Dados.Next()) {
            const QString documento =
                Dados.Value(QStringLiteral("CLI_CNPJCPF")).toString().trimmed();
            const QString inscricao =
                Dados.Value(QStringLiteral("CLI_INSCESTRG")).toString().trimmed();
            // State registrations are written differently in each state, so the formatter gets the
            // UF along with the number.
            const QString uf = Dados.Value(QStringLiteral("CLI_ENDUF")).toString().trimmed();
            // The mask is written into the row in memory, so 11222333000181 is held as
            // 11.222.333/0001-81 from here on. A blank document is left blank.
            if (!documento.isEmpty())
                Dados.SetValue(QStringLiteral("CLI_CNPJCPF"),
                               platform::fxutil::FormatarCPFouCNPJ(documento));
            if (!inscricao.isEmpty())
                Dados.SetValue(QStringLiteral("CLI_INSCESTRG"),
                               platform::fxutil::FormatarIE(inscricao, uf));
        }
        // The walk ended past the last row; the cursor returns to the top before the grid is told
        // of the change.
        Dados.First();
        DadosAlterados();
        return true;
    } catch (const std::exception& e) {
        // Closing and reopening drops rows that were loaded or masked before the error, yet leaves
        // the table open for the grid. The grid is refreshed before the message appears over it.
        Dados.Close();
        Dados.Open();
        DadosAlterados();
        TMensagemControl::ShowErro(QStringLiteral("Não foi possível consultar os clientes: ") +
                                   platform::db::ErrorText(e));
        return false;
    }
}

void TfrmClienteBusca::BuscarClick() {
    const QString termo = edBusca->text().trimmed();
    // The term is trimmed, so spaces alone also list everyone, without the notice below if there
    // are no customers.
    if (termo.isEmpty()) {
        ExecutarBuscaClientes(QString());
        return;
    }
    // A failed query also leaves Dados empty, so the result is tested first; otherwise its error
    // would be followed by "no customer found".
    if (ExecutarBuscaClientes(termo) && Dados.IsEmpty()) {
        TMensagemControl::ShowInformacao(
            QStringLiteral("Procurar cliente"),
            QStringLiteral("Nenhum cliente encontrado nestas condições."));
        edBusca->setFocus();
    }
}

void TfrmClienteBusca::LimparBuscaClick() {
    edBusca->clear();
    // Clearing the box starts no search by itself, so the full list is loaded explicitly.
    ExecutarBuscaClientes(QString());
    edBusca->setFocus();
}

void TfrmClienteBusca::btConfirmaClick() {
    // With no row selected the click has no effect and the dialog stays open.
    if (!TemRegistroSelecionado())
        return;
    // The code is stored before the base handler ends the dialog, so it is ready when exec returns
    // in Pesquisar.
    FIDCliente = Dados.Value(QStringLiteral("CLI_IDCLIENTE")).toInt();
    FRetorno = FIDCliente;
    framework::TfrmBasicaBusca::btConfirmaClick();
}

void TfrmClienteBusca::btCancelaClick() {
    // Drops a code left by an earlier confirmation.
    FIDCliente = 0;
    framework::TfrmBasicaBusca::btCancelaClick();
}

// Covers the main Return and the keypad Enter while edBusca has the focus; returning true ends the
// handling here. Other keys, and Enter elsewhere, go to the base form.
bool TfrmClienteBusca::FormKeyDown(QKeyEvent& tecla) {
    // Enter in the search box searches; the dialog's default button is not pressed.
    if ((tecla.key() == Qt::Key_Return || tecla.key() == Qt::Key_Enter) && edBusca->hasFocus()) {
        BuscarClick();
        return true;
    }
    return framework::TfrmBasicaBusca::FormKeyDown(tecla);
}

void TfrmClienteBusca::showEvent(QShowEvent* evento) {
    framework::TfrmBasicaBusca::showEvent(evento);
    // Done after the base handler, so that the cursor ends up in the search box whatever that
    // handler focuses.
    edBusca->setFocus();
}

// The customer selector reads no list of its own: the document editors give it theirs.
TfraSeletorCliente::TfraSeletorCliente(QWidget* parent)
    : TfraSeletorRegistro(parent, {QStringLiteral("fraSeletorCliente"),
                                   QStringLiteral("cliente"),
                                   QStringLiteral("CLI_IDCLIENTE"),
                                   QStringLiteral("CLI_RAZAOSOCIAL"),
                                   kMenuClientes,
                                   &VersaoListaClientes,
                                   [](QWidget*) { return TfrmClienteBusca::Pesquisar(); },
                                   &TfrmClienteManutencao::AbrirPeloSeletor,
                                   {}}) {}

TfrmClienteLimiteCreditoShow::TfrmClienteLimiteCreditoShow(QWidget* parent)
    : framework::TfrmBasicaBranco(parent) {
    setObjectName(QStringLiteral("frmClienteLimiteCreditoShow"));
    setWindowTitle(QStringLiteral("Consulta de Limites do Cliente"));
    lbDescTela->setText(QStringLiteral("Consulta de Limites do Cliente"));
    // The order here must match the values in CarregarLimiteCredito's Append. A name that is
    // neither the code nor the company name becomes Numeric.
    for (const char* campo : {"ID_CLIENTE", "RAZAO_SOCIAL", "VALOR_LIMITE", "VALOR_UTILIZADO",
                              "VALOR_VENCIDO", "VALOR_SALDO"}) {
        platform::db::MemoryField f;
        f.name = QString::fromLatin1(campo);
        f.type = f.name == QLatin1String("ID_CLIENTE")     ? platform::db::FieldType::Integer
                 : f.name == QLatin1String("RAZAO_SOCIAL") ? platform::db::FieldType::VarChar
                                                           : platform::db::FieldType::Numeric;
        f.readOnly = true;
        qryLimite.AddField(f);
    }
    auto* corpo = new QVBoxLayout(pnCorpo);
    // The box and label pointers are taken by reference, so each call creates the widgets and sets
    // the members. The order of the calls is the order on screen.
    auto grupo = [this, corpo](const QString& titulo, QGroupBox*& caixa, QLabel*& valor) {
        caixa = new QGroupBox(titulo, pnCorpo);
        valor = new QLabel(caixa);
        valor->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        (new QVBoxLayout(caixa))->addWidget(valor);
        corpo->addWidget(caixa);
    };
    grupo(QStringLiteral("Razão Social"), gbRazaoSocial, lbRazaoSocial);
    // The helper aligns right for amounts; a name reads from the left.
    lbRazaoSocial->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    grupo(QStringLiteral("Saldo R$"), gbSaldo, lbSaldo);
    grupo(QStringLiteral("Valor Utilizado R$"), gbUtilizado, lbUtilizado);
    grupo(QStringLiteral("Limite de Credito R$"), gbLimite, lbLimite);
    grupo(QStringLiteral("Valor Vencido R$"), gbVencido, lbVencido);
    btConfirma->hide();
    btCancela->setText(QStringLiteral("Voltar"));
    btCancela->setToolTip(QStringLiteral("Voltar"));
    btCancela->setStatusTip(QStringLiteral("Retorna à tela anterior da consulta de crédito."));
}

void TfrmClienteLimiteCreditoShow::ExibirLimite(int Cliente) {
    TfrmClienteLimiteCreditoShow janela(nullptr);
    // The figures are loaded before exec, so the window opens already filled.
    janela.CarregarLimiteCredito(Cliente);
    janela.exec();
}

void TfrmClienteLimiteCreditoShow::CarregarLimiteCredito(int Cliente) {
    platform::db::Connection conexao(framework::kDefinicaoConexao);
    // The qualified name is needed because this method hides the free function of the same name.
    // Today's date is the day by which titles count as overdue.
    const TLimiteCreditoCliente limite =
        registrations::CarregarLimiteCredito(conexao, Cliente, QDate::currentDate());
    // Empties the table first, so loading a second customer does not keep the row of the first.
    qryLimite.Close();
    qryLimite.Open();
    // An unknown customer adds no row, and Exibir then shows blanks.
    if (limite.Encontrado)
        qryLimite.Append({limite.Cliente, limite.RazaoSocial, QVariant::fromValue(limite.Limite),
                          QVariant::fromValue(limite.Utilizado),
                          QVariant::fromValue(limite.Vencido), QVariant::fromValue(limite.Saldo)});
    qryLimite.First();
    Exibir();
}

// Without a row the labels stay empty rather than showing 0,00, which would look like a real
// figure.
void TfrmClienteLimiteCreditoShow::Exibir() {
    const bool linha = !qryLimite.IsEmpty();
    auto moeda = [this, linha](const char* campo) {
        return linha ? TextoMoeda(qryLimite.Value(QString::fromLatin1(campo)).value<Currency>())
                     : QString();
    };
    lbRazaoSocial->setText(linha ? qryLimite.Value(QStringLiteral("RAZAO_SOCIAL")).toString()
                                 : QString());
    lbSaldo->setText(moeda("VALOR_SALDO"));
    lbUtilizado->setText(moeda("VALOR_UTILIZADO"));
    lbLimite->setText(moeda("VALOR_LIMITE"));
    lbVencido->setText(moeda("VALOR_VENCIDO"));
    // Read back from the shown text: a negative balance and any overdue amount in red.
    const auto valor = [](const QLabel* l) {
        // "-50,00" gives -50, and an empty label gives 0. The rounded text decides, so a balance
        // that rounds to zero is not red.
        return QLocale(QLocale::Portuguese, QLocale::Brazil).toDouble(l->text());
    };
    const auto pintar = [](QGroupBox* g, QLabel* l, bool vermelho) {
        const QString cor = vermelho ? kCorNegativaLimite : kCorPositivaLimite;
        g->setStyleSheet(QStringLiteral("QGroupBox { color: %1; }").arg(cor));
        l->setStyleSheet(QStringLiteral("color: %1;").arg(cor));
    };
    // Zero is blue in both boxes: the balance turns red below it, the overdue amount above it.
    pintar(gbSaldo, lbSaldo, valor(lbSaldo) < 0);
    pintar(gbVencido, lbVencido, valor(lbVencido) > 0);
}

}  // namespace registrations
