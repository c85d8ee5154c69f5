/*
 * Supplies the common parts of an edit tab and a list window for records owned by a customer. The
 * tab keeps its chosen customer in a one-row memory table: ExibirCodigoECliente writes the row and
 * binds the selector to it, and ClienteEscolhido reads it back. The Criar steps must run first,
 * since the later methods use their widgets unchecked. The list fills one catalogue, Clientes,
 * which its edit tabs share by pointer.
 */
#include "registrations/customers/ui/cadastro_do_cliente.h"

#include "framework/cadastro/store/repositorio_identificacao_cadastro.h"
#include "framework/startup/store/dtm_conn.h"
#include "registrations/customers/ui/frm_cliente_busca.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>

namespace registrations {

TfrmCadastroDoClienteAba::TfrmCadastroDoClienteAba(QWidget* parent)
    : framework::TfrmBasicaCadastroAba(parent) {
    SetTudoMaisculo(false);
    platform::db::MemoryField f;
    f.name = QStringLiteral("ID_CLIENTE");
    f.type = platform::db::FieldType::Integer;
    DadosCliente.AddField(f);
    DadosCliente.Open();
    // SetValue and the selector work on an existing row, so one is added here; its null means no
    // customer chosen.
    DadosCliente.Append({QVariant()});
}

void TfrmCadastroDoClienteAba::CriarCodigo() {
    edCodigo = new QLineEdit(tbsDados);
    edCodigo->setEnabled(false);
    edCodigo->setFixedWidth(80);
}

void TfrmCadastroDoClienteAba::CriarSeletorCliente() {
    fraCliente = new TfraSeletorCliente(tbsDados);
}

// The limit is applied after each change by cutting the end of the text, even when the typing was
// in the middle: with Limite 10, a text of 12 keeps its first 10.
void TfrmCadastroDoClienteAba::CriarObservacao(int Limite) {
    edObservacao = new QPlainTextEdit(tbsDados);
    edObservacao->setTabChangesFocus(true);
    edObservacao->setFixedHeight(100);
    connect(edObservacao, &QPlainTextEdit::textChanged, this, [this, Limite] {
        const QString t = edObservacao->toPlainText();
        if (t.size() > Limite) {
            // Without the block, setPlainText would emit textChanged and enter this handler again.
            const QSignalBlocker b(edObservacao);
            edObservacao->setPlainText(t.left(Limite));
            // setPlainText puts the cursor at the start, so typing would go on in the wrong place.
            edObservacao->moveCursor(QTextCursor::End);
        }
    });
}

void TfrmCadastroDoClienteAba::ExibirCodigoECliente(const QString& Codigo, int Cliente,
                                                    platform::db::MemoryTable* Clientes,
                                                    std::function<void()> RecarregarClientes) {
    FRecarregarClientes = std::move(RecarregarClientes);
    // A code of 0 or less is stored as null, which ClienteEscolhido returns as 0.
    DadosCliente.SetValue(QStringLiteral("ID_CLIENTE"),
                          Cliente > 0 ? QVariant(Cliente) : QVariant());
    // Replaces the CLI_ columns set by the selector's constructor, because this catalogue is read
    // by CODIGO and DESCRICAO.
    fraCliente->DefinirCamposLista(QStringLiteral("CODIGO"), QStringLiteral("DESCRICAO"));
    fraCliente->ConfigurarCatalogo(&DadosCliente, QStringLiteral("ID_CLIENTE"), Clientes,
                                   [this](QObject*) {
                                       if (FRecarregarClientes)
                                           FRecarregarClientes();
                                   },
                                   {});
    edCodigo->setText(Codigo);
    lbCodigo->setText(Codigo);
}

int TfrmCadastroDoClienteAba::ClienteEscolhido() const {
    return DadosCliente.Value(QStringLiteral("ID_CLIENTE")).toInt();
}

void TfrmCadastroDoClienteAba::AtualizarAoAtivarAba() {
    framework::TfrmBasicaCadastroAba::AtualizarAoAtivarAba();
    fraCliente->AtualizarLista();
}

TfrmListaDoClienteAba::TfrmListaDoClienteAba(QWidget* parent, const QString& Nome,
                                             const QString& Titulo, const QString& Dica,
                                             const QString& Ajuda)
    : framework::TfrmBasicaManutencao(parent) {
    setObjectName(Nome);
    setWindowTitle(Titulo);
    men_Utilitario->addSeparator();
    actRelatorio = men_Utilitario->addAction(QStringLiteral("Relatório"));
    actRelatorio->setToolTip(Dica);
    actRelatorio->setStatusTip(Ajuda);
    // The virtual call waits for the click, when the derived window is fully built.
    connect(actRelatorio, &QAction::triggered, this, [this] { AbrirRelatorio(); });
}

platform::ui::TColunaGrade TfrmListaDoClienteAba::ColunaCodigo(int Largura) {
    return {QStringLiteral("CODIGO"), QStringLiteral("Código"), Largura};
}

platform::ui::TColunaGrade TfrmListaDoClienteAba::ColunaCliente(int Largura) {
    return {QStringLiteral("CLIENTE_NOME"), QStringLiteral("Cliente"), Largura};
}

platform::ui::TColunaGrade TfrmListaDoClienteAba::ColunaAtivo(int Largura) {
    return {QStringLiteral("ATIVO_DESCR"), QStringLiteral("Ativo"), Largura};
}

TfrmListaDoClienteAba::~TfrmListaDoClienteAba() {
    // The control's repository was built on *Conexao, so the control is let go before that member
    // is destroyed.
    AdotarControleCadastro(nullptr);
}

void TfrmListaDoClienteAba::CarregarClientes() {
    framework::TConfiguracaoGravacaoFireDAC d;
    d.Titulo = QStringLiteral("Clientes");
    d.Tabela = QStringLiteral("TBCLIENTE");
    d.Chave = QStringLiteral("CLI_IDCLIENTE");
    d.Descricao = QStringLiteral("CLI_RAZAOSOCIAL");
    // This connection lasts for one load; a reload fills the same Clientes object, so the tabs'
    // pointers stay valid.
    platform::db::Connection conexao(framework::kDefinicaoConexao);
    framework::CarregarIdentificacoesCadastro(conexao, d, Clientes);
}

}  // namespace registrations
