/*
 * Lists the bank movements of one account over a period and lets the user add, edit, delete,
 * reconcile and print them. The list window keeps the rows in Lista and the filter that produced
 * them in FFiltroAplicado; reloads, deletion and reconciliation work from that applied filter, not
 * from what the filter editors show. Editing and reconciling happen in separate cards that load
 * their own record from the database and write through the store functions. When a card reports
 * success, the list drops it, reads the statement again and recomputes which actions are enabled.
 * A write whose outcome is unknown sets a flag that blocks repeating it.
 */
#include "finance/banks/ui/frm_banco_movimentos.h"

#include "finance/banks/core/conta_bancaria.h"
#include "finance/banks/store/extrato_bancario.h"
#include "finance/banks/store/movimentos_bancarios.h"
#include "finance/banks/ui/frm_bancos.h"
#include "finance/banks/ui/frm_extrato_bancario.h"
#include "framework/common/core/basico.h"
#include "framework/forms/ui/fra_seletor_cadastro.h"
#include "framework/messages/core/mensagem_control.h"
#include "framework/session/store/usuario.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/base/date_time.h"
#include "platform/db/connection.h"
#include "platform/db/errors.h"
#include "platform/ui/editor_data.h"
#include "platform/ui/grade_dados.h"
#include "registrations/registries/ui/editores_registro.h"

#include <QAction>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QStyledItemDelegate>
#include <QToolBar>
#include <QVBoxLayout>

namespace finance {

using framework::TMensagemControl;
using platform::base::Currency;
using platform::ui::TEditorData;
using registrations::TEditorMoeda;
using registrations::TGrupoOpcoes;
using registrations::TLookupCodigo;
namespace msg = mensagens_movimento;

namespace {

const QString kTituloMovimento = QString::fromUtf8("Movimento bancário");
const QString kTituloExcluir = QStringLiteral("Excluir movimento");
const QString kTituloConciliacao = QString::fromUtf8("Conciliação");
const QString kFormatoValor = QStringLiteral("##,#0.00");

// Pairs each operation's caption with its code, in the order of OperacoesBancarias(); the group
// shows the caption, and its value is the code.
QVector<QPair<QString, QString>> OpcoesOperacao() {
    QVector<QPair<QString, QString>> r;
    for (const auto& o : OperacoesBancarias())
        r.append({QString::fromUtf8(o.Legenda), QString::fromLatin1(o.Codigo)});
    return r;
}

// Asked of the session at each use, so no copy of the user code is kept in the windows.
int UsuarioAtual() {
    return framework::UsuarioSessao().Codigo();
}

// The accounts of the bank screens as a memory table (ID_BANCO_CONTA, BANCO).
void CarregarTabelaContas(platform::db::MemoryTable& Destino) {
    TConsultaExtratoBancarioFireDAC consulta(framework::kDefinicaoConexao);
    const auto contas = consulta.ListarContas();
    platform::db::MemoryTable t;
    platform::db::MemoryField codigo;
    codigo.name = QStringLiteral("ID_BANCO_CONTA");
    codigo.type = platform::db::FieldType::Integer;
    t.AddField(codigo);
    platform::db::MemoryField banco;
    banco.name = QStringLiteral("BANCO");
    // The declared width matches the cut made when rows are appended; change both together.
    banco.size = 160;
    t.AddField(banco);
    t.Open();
    for (const auto& c : contas)
        t.Append({c.Codigo, c.Descricao.left(160)});
    // Assigned only once the table is complete, so a failure while reading leaves the caller's
    // previous list intact.
    Destino = t;
}

// A null column becomes an invalid QDate, which the editor's loading code tests with isValid() to
// tell an open movement from a reconciled one.
QDate DataDe(const platform::db::Field& f) {
    return f.IsNull() ? QDate() : f.AsDate();
}

// The "Conciliado" column in navy (open) or green (reconciled).
class TDelegadoSituacao : public QStyledItemDelegate {
public:
    // Coluna is the zero-based view column that holds the state text, not necessarily the column
    // being painted.
    TDelegadoSituacao(QObject* pai, int Coluna) : QStyledItemDelegate(pai), FColuna(Coluna) {}

protected:
    void initStyleOption(QStyleOptionViewItem* Opcao, const QModelIndex& Indice) const override {
        QStyledItemDelegate::initStyleOption(Opcao, Indice);
        // The state is taken from the same row, whatever cell is being drawn, so the colour
        // reaches every cell this delegate paints.
        const QString s = Indice.sibling(Indice.row(), FColuna).data().toString().trimmed();
        const QColor cor = TfrmBancoContaMovManutencao::CorSituacao(s);
        // A text that CorSituacao does not know yields an invalid colour, and the style's own text
        // colour stays.
        if (cor.isValid())
            Opcao->palette.setColor(QPalette::Text, cor);
    }

private:
    int FColuna;
};

}  // namespace

// ---- Movement editor ----

TfrmBancoContaMovCadastro::TfrmBancoContaMovCadastro(QWidget* parent)
    : framework::TfrmBasicaCadastroAba(parent) {
    setObjectName(QStringLiteral("frmBancoContaMovCadastro"));
    setWindowTitle(QStringLiteral("Banco - Movimento - Cadastro"));
    SetTudoMaisculo(false);
    auto* campos = new QFormLayout(tbsDados);
    edConta = new TLookupCodigo(tbsDados);
    edConta->setObjectName(QStringLiteral("edConta"));
    AcoesConta = new framework::TfraAcoesSeletor(tbsDados);
    AcoesConta->setObjectName(QStringLiteral("AcoesConta"));
    auto* linhaConta = new QWidget(tbsDados);
    auto* lc = new QHBoxLayout(linhaConta);
    lc->setContentsMargins(0, 0, 0, 0);
    lc->addWidget(edConta);
    lc->addWidget(AcoesConta);
    edEmissao = new TEditorData(tbsDados);
    edEmissao->setObjectName(QStringLiteral("edEmissao"));
    edVencimento = new TEditorData(tbsDados);
    edVencimento->setObjectName(QStringLiteral("edVencimento"));
    edDocumento = new QLineEdit(tbsDados);
    edDocumento->setObjectName(QStringLiteral("edDocumento"));
    edDocumento->setMaxLength(kLimiteDocumentoMovimento);
    edHistorico = new QPlainTextEdit(tbsDados);
    edHistorico->setObjectName(QStringLiteral("edHistorico"));
    edHistorico->setMaximumHeight(70);
    connect(edHistorico, &QPlainTextEdit::textChanged, this, [this] {
        // The column's length: what goes beyond it is dropped as typed.
        const QString t = edHistorico->toPlainText();
        if (t.size() > kLimiteHistoricoMovimento) {
            // setPlainText emits textChanged again and re-enters this handler once; by then the
            // text is within the limit, so the recursion ends there.
            edHistorico->setPlainText(t.left(kLimiteHistoricoMovimento));
            // Replacing the text sends the cursor to the start, which would make the next typed
            // character land in front of the text.
            edHistorico->moveCursor(QTextCursor::End);
        }
    });
    edValor = new TEditorMoeda(tbsDados);
    edValor->setObjectName(QStringLiteral("edValor"));
    edDataConciliacao = new TEditorData(tbsDados);
    edDataConciliacao->setObjectName(QStringLiteral("edDataConciliacao"));
    // Shown for information only: the date is set by the reconciliation card, yet Ler() still
    // copies it back so that it is not lost from the record.
    edDataConciliacao->setEnabled(false);
    CXA_IDNATLANCAMENTO = new TLookupCodigo(tbsDados);
    CXA_IDNATLANCAMENTO->setObjectName(QStringLiteral("CXA_IDNATLANCAMENTO"));
    ID_OPERACAO =
        new TGrupoOpcoes(QString::fromUtf8("Tipo Operação"), OpcoesOperacao(), 4, tbsDados);
    ID_OPERACAO->setObjectName(QStringLiteral("ID_OPERACAO"));
    campos->addRow(ID_OPERACAO);
    campos->addRow(QStringLiteral("Conta*"), linhaConta);
    campos->addRow(QString::fromUtf8("Emissão*"), edEmissao);
    campos->addRow(QStringLiteral("Vencimento*"), edVencimento);
    campos->addRow(QStringLiteral("Nu. Documento*"), edDocumento);
    campos->addRow(QString::fromUtf8("Histórico*"), edHistorico);
    campos->addRow(QStringLiteral("Valor R$*"), edValor);
    campos->addRow(QString::fromUtf8("Data Conciliação"), edDataConciliacao);
    campos->addRow(QStringLiteral("Natureza *"), CXA_IDNATLANCAMENTO);
    // This also fires when Carregar sets the operation from code; the handler checks FCarregando
    // to ignore that case.
    connect(ID_OPERACAO, &TGrupoOpcoes::valorAlterado, this,
            [this] { rdbTipoOperacaoPropertiesEditValueChanged(); });
    connect(edConta, &QComboBox::currentIndexChanged, this, [this] { AtualizarAcoesConta(); });
}

// Refilling the combo replaces its items, so a caller that wants to keep the current account must
// read it first and select it again, as AtualizarAoAtivarAba does.
void TfrmBancoContaMovCadastro::CarregarContas() {
    CarregarTabelaContas(Contas);
    PreencherLista(*edConta, Contas, QStringLiteral("ID_BANCO_CONTA"), QStringLiteral("BANCO"));
}

// Refills the natures allowed for the kind of the chosen operation. It depends on ID_OPERACAO and
// FConsulta, so both must be set before the call.
void TfrmBancoContaMovCadastro::CarregarNaturezas() {
    const QString tipo = TipoOperacaoBancaria(ID_OPERACAO->Valor());
    // Read before the list is refilled, so that the selection can be attempted again on the new
    // items.
    const QVariant natureza = CXA_IDNATLANCAMENTO->Codigo();
    auto conexao = framework::CriarConexaoFireDAC();
    platform::db::Query q(*conexao);
    AbrirNaturezasMovimento(q, tipo);
    platform::db::MemoryTable t;
    t.CopyFrom(q);
    q.Close();
    // The member receives a detached copy, so the combo does not depend on the query or on the
    // connection that ends with this method.
    Naturezas = t;
    PreencherLista(*CXA_IDNATLANCAMENTO, Naturezas, QStringLiteral("NTL_IDNATLANCAMENTO"),
                   QStringLiteral("NTL_DESCRICAO"));
    // An editable movement keeps its nature only when it is of the operation's kind.
    CXA_IDNATLANCAMENTO->Selecionar(natureza);
    // In consultation the record cannot be changed, so a code absent from the list is added as an
    // item of its own, with the number as its text: 15 would show as "15". In an editable movement
    // the field is left without a selection instead.
    if (FConsulta && !natureza.isNull() && CXA_IDNATLANCAMENTO->Codigo().isNull()) {
        CXA_IDNATLANCAMENTO->addItem(natureza.toString(), natureza);
        CXA_IDNATLANCAMENTO->setCurrentIndex(CXA_IDNATLANCAMENTO->count() - 1);
    }
}

// Loads an existing movement for a code above zero, or prepares a new one for zero. It throws when
// the data cannot be read, and the caller then discards the card.
void TfrmBancoContaMovCadastro::Carregar(int Codigo) {
    // Silences the operation handler while the fields are filled; the former value comes back on
    // every exit, including an exception.
    const QScopedValueRollback<bool> carregando(FCarregando, true);
    CarregarContas();
    // The defaults for a new movement carry the session user and today's date; for an existing one
    // the values read below replace them.
    TMovimentoBancario m = CriarMovimentoBancario(UsuarioAtual(), QDate::currentDate());
    QString situacao = QStringLiteral("A");
    if (Codigo > 0) {
        auto conexao = framework::CriarConexaoFireDAC();
        platform::db::Query q(*conexao);
        AbrirMovimentoBancario(q, Codigo);
        // The row may have been removed since the list was read, so an empty result is reported
        // instead of opening a blank card.
        if (q.Eof())
            throw platform::db::DbError(msg::kMovimentoIndisponivel);
        m.Codigo = q.FieldByName("ID_BANCO_MOVIMENTO").AsInteger();
        m.Conta = q.FieldByName("ID_CONTA").AsInteger();
        m.Lancamento = DataDe(q.FieldByName("DT_LANCAMENTO"));
        m.Vencimento = DataDe(q.FieldByName("DT_VENCIMENTO"));
        m.Conciliacao = DataDe(q.FieldByName("DT_CONCILIACAO"));
        m.Operacao = q.FieldByName("ID_OPERACAO").AsString().trimmed();
        m.Documento = q.FieldByName("DOCUMENTO").AsString();
        m.Historico = q.FieldByName("HISTORICO").AsString();
        m.Valor = q.FieldByName("VALOR").AsCurrency();
        m.Natureza = q.FieldByName("ID_NATLANCAMENTO").AsInteger();
        m.UsuarioInclusao = q.FieldByName("ID_OPLANCAMENTO").AsInteger();
        situacao = q.FieldByName("SITUACAO").AsString().trimmed();
        q.Close();
    }
    FMovimento = m;
    // Either sign of reconciliation is enough to lock the card: situation "C", or a reconciliation
    // date even if the situation still reads "A". A new movement has code 0 and is never locked.
    FConsulta = m.Codigo > 0 && (situacao == QLatin1String("C") || m.Conciliacao.isValid());
    if (m.Conta > 0)
        edConta->Selecionar(m.Conta);
    edEmissao->DefinirData(m.Lancamento);
    edVencimento->DefinirData(m.Vencimento);
    edDocumento->setText(m.Documento);
    edHistorico->setPlainText(m.Historico);
    edValor->DefinirValor(m.Valor);
    edDataConciliacao->DefinirData(m.Conciliacao);
    ID_OPERACAO->DefinirValor(m.Operacao);
    CXA_IDNATLANCAMENTO->Selecionar(m.Natureza > 0 ? QVariant(m.Natureza) : QVariant());
    lbCodigo->setText(m.Codigo > 0 ? QString::number(m.Codigo) : QString());
    // Disabling the page locks all the fields at once. With the confirm button hidden, closing is
    // what remains, so the cancel button is renamed to match.
    if (FConsulta) {
        tbsDados->setEnabled(false);
        btConfirma->hide();
        btCancela->setText(QStringLiteral("Fechar"));
        DefinirTitulo(QString::fromUtf8("Consultar movimento bancário"), true);
    } else {
        DefinirTitulo(QStringLiteral("Banco/Movimento "), m.Codigo > 0);
    }
    // The three callbacks pick an account from the list, open the selected account in its own
    // window and start a new one. The second checks the code again because the selection may be
    // empty.
    AcoesConta->Configurar(
        kMenuBancoConta,
        [this] {
            edConta->setFocus();
            edConta->showPopup();
        },
        [this] {
            if (edConta->CodigoInteiro() > 0)
                framework::TfrmBasicaManutencao::AbrirRegistroPeloMenu<TfrmBancoContaManutencaoAba>(
                    window(), kMenuBancoConta, edConta->CodigoInteiro());
        },
        [this] {
            framework::TfrmBasicaManutencao::AbrirRegistroPeloMenu<TfrmBancoContaManutencaoAba>(
                window(), kMenuBancoConta, QVariant());
        });
    // Filling the combo may already have triggered this through its signal, but only here are
    // FConsulta, the account and the callbacks all settled.
    AtualizarAcoesConta();
    // Done last because the list depends on the operation and on FConsulta, both set above; the
    // operation handler was silenced, so nothing else has loaded it.
    CarregarNaturezas();
}

void TfrmBancoContaMovCadastro::AtualizarAcoesConta() {
    // The first flag needs an editable card; the second also needs a selected account, since there
    // is nothing to open without one.
    if (AcoesConta)
        AcoesConta->AtualizarAcoes(!FConsulta, !FConsulta && edConta->CodigoInteiro() > 0);
}

void TfrmBancoContaMovCadastro::rdbTipoOperacaoPropertiesEditValueChanged() {
    // While loading, Carregar fetches the natures itself at the end; in consultation the operation
    // cannot change.
    if (FCarregando || FConsulta)
        return;
    try {
        CarregarNaturezas();
    } catch (const std::exception& e) {
        // Reported on the card, because an exception must not travel out through a Qt signal
        // handler.
        ExibirMensagem(platform::db::ErrorText(e));
    }
}

// Rereads the accounts when the user comes back to this tab, since one may have been created or
// changed in the account window meanwhile. The chosen account is read first and selected again
// after the refill.
void TfrmBancoContaMovCadastro::AtualizarAoAtivarAba() {
    framework::TfrmBasicaCadastroAba::AtualizarAoAtivarAba();
    if (FCarregando || FConsulta)
        return;
    const QVariant conta = edConta->Codigo();
    try {
        CarregarContas();
        edConta->Selecionar(conta);
        AtualizarAcoesConta();
    } catch (const std::exception& e) {
        ExibirMensagem(QString::fromUtf8("Falha ao atualizar a lista de contas bancárias. ") +
                       platform::db::ErrorText(e));
    }
}

TMovimentoBancario TfrmBancoContaMovCadastro::Ler() const {
    // Starts from the loaded record so that values without an editor, such as the code and the
    // user who included it, go back to the store unchanged.
    TMovimentoBancario m = FMovimento;
    m.Conta = edConta->CodigoInteiro();
    m.Natureza = CXA_IDNATLANCAMENTO->CodigoInteiro();
    m.Lancamento = edEmissao->Data();
    m.Vencimento = edVencimento->Data();
    m.Conciliacao = edDataConciliacao->Data();
    m.Operacao = ID_OPERACAO->Valor();
    m.Documento = edDocumento->text();
    m.Historico = edHistorico->toPlainText();
    m.Valor = edValor->Valor();
    return m;
}

// Returns true only when the store has confirmed the write, and then Codigo holds the saved
// movement's code. On false the card must stay open.
bool TfrmBancoContaMovCadastro::Salvar(int& Codigo) {
    if (FConsulta || FIndeterminado)
        return false;
    try {
        Codigo = GravarMovimentoBancario(framework::kDefinicaoConexao, Ler(), UsuarioAtual());
        return true;
    } catch (const EGravacaoMovimentoIndeterminada& e) {
        // The store could not tell whether the write took effect, so saving again might record the
        // movement twice. Nothing in this card clears the flag; the user has to close it and check
        // the list.
        FIndeterminado = true;
        btConfirma->setEnabled(false);
        ExibirMensagem(e.Mensagem());
        TMensagemControl::ShowAviso(kTituloMovimento, e.Mensagem());
    } catch (const std::exception& e) {
        // An ordinary failure leaves the confirm button enabled, so the user can correct the data
        // and try again.
        TMensagemControl::ShowAviso(kTituloMovimento, platform::db::ErrorText(e));
    }
    return false;
}

// ---- Reconciliation ----

TfrmBancoContaMovConcilia::TfrmBancoContaMovConcilia(QWidget* parent)
    : framework::TfrmBasicaCadastroAba(parent) {
    setObjectName(QStringLiteral("frmBancoContaMovConcilia"));
    setWindowTitle(QString::fromUtf8("Conciliação de movimento"));
    SetTudoMaisculo(false);
    DefinirTitulo(QString::fromUtf8("Banco/Movimento - Conciliação"), true);
    auto* campos = new QFormLayout(tbsDados);
    edDataConciliacao = new TEditorData(tbsDados);
    edDataConciliacao->setObjectName(QStringLiteral("edDataConciliacao"));
    rgOperacao =
        new TGrupoOpcoes(QString::fromUtf8("Tipo Operação"), OpcoesOperacao(), 4, tbsDados);
    rgOperacao->setEnabled(false);
    edBanco = new QLineEdit(tbsDados);
    edDocumento = new QLineEdit(tbsDados);
    edEmissao = new TEditorData(tbsDados);
    edVencimento = new TEditorData(tbsDados);
    edValor = new TEditorMoeda(tbsDados);
    edHistorico = new QPlainTextEdit(tbsDados);
    edHistorico->setMaximumHeight(70);
    // The reconciliation date stays the one field open to the user; the others just identify the
    // movement being reconciled.
    for (QWidget* w : std::initializer_list<QWidget*>{edBanco, edDocumento, edEmissao, edVencimento,
                                                      edValor, edHistorico})
        w->setEnabled(false);
    campos->addRow(QString::fromUtf8("Data Conciliação"), edDataConciliacao);
    campos->addRow(rgOperacao);
    campos->addRow(QStringLiteral("Conta*"), edBanco);
    campos->addRow(QStringLiteral("Nu. Documento*"), edDocumento);
    campos->addRow(QString::fromUtf8("Emissão*"), edEmissao);
    campos->addRow(QStringLiteral("Vencimento*"), edVencimento);
    campos->addRow(QStringLiteral("Valor R$*"), edValor);
    campos->addRow(QString::fromUtf8("Histórico*"), edHistorico);
}

// Reads the movement afresh for the given account instead of trusting the list's row, which may be
// stale. An empty result means it can no longer be reconciled and raises an error before any field
// is filled.
void TfrmBancoContaMovConcilia::Carregar(int Conta, int Movimento) {
    auto conexao = framework::CriarConexaoFireDAC();
    platform::db::Query q(*conexao);
    AbrirMovimentoParaConciliacao(q, Conta, Movimento);
    if (q.Eof())
        throw platform::db::DbError(msg::kIndisponivelConciliacao);
    platform::db::MemoryTable t;
    t.CopyFrom(q);
    q.Close();
    DadosMovimento = t;
    DadosMovimento.First();
    // Kept for Confirmar, which then acts on the movement shown here even if the list's current
    // row changes.
    FConta = Conta;
    FMovimento = Movimento;
    lbCodigo->setText(DadosMovimento.Value("ID_BANCO_MOVIMENTO").toString());
    rgOperacao->DefinirValor(DadosMovimento.Value("ID_OPERACAO").toString().trimmed());
    edBanco->setText(DadosMovimento.Value("BANCO").toString());
    edDocumento->setText(DadosMovimento.Value("DOCUMENTO").toString());
    edEmissao->DefinirData(DadosMovimento.Value("DT_LANCAMENTO").toDate());
    edVencimento->DefinirData(DadosMovimento.Value("DT_VENCIMENTO").toDate());
    edValor->DefinirValor(DadosMovimento.Value("VALOR").value<Currency>());
    edHistorico->setPlainText(DadosMovimento.Value("HISTORICO").toString());
    // Today is only a suggestion; the user may change it before confirming.
    edDataConciliacao->DefinirData(QDate::currentDate());
}

bool TfrmBancoContaMovConcilia::Confirmar() {
    if (FIndeterminada)
        return false;
    try {
        const QDate d = edDataConciliacao->Data();
        // The chosen day is sent as its first moment, so 10 March becomes 10 March 00:00. An empty
        // or invalid date goes on as a null QDateTime instead of being replaced by today.
        ConciliarMovimentoBancario(framework::kDefinicaoConexao, FConta, FMovimento,
                                   d.isValid() ? d.startOfDay() : QDateTime(), UsuarioAtual());
        return true;
    } catch (const EConciliacaoIndeterminada& e) {
        // The outcome is unknown, so this card refuses any further attempt: the flag stops
        // Confirmar and the button is disabled.
        FIndeterminada = true;
        btConfirma->setEnabled(false);
        ExibirMensagem(e.Mensagem());
        TMensagemControl::ShowAviso(kTituloConciliacao, e.Mensagem());
    } catch (const std::exception& e) {
        TMensagemControl::ShowAviso(kTituloConciliacao, platform::db::ErrorText(e));
        // The date is the only thing the user can correct here, so the focus returns to it for
        // another attempt.
        edDataConciliacao->setFocus();
    }
    return false;
}

// ---- Movements window ----

TfrmBancoContaMovManutencao::TfrmBancoContaMovManutencao(QWidget* parent)
    : framework::TfrmBasicaManutencao(parent) {
    setObjectName(QStringLiteral("frmBancoContaMovManutencao"));
    setWindowTitle(QString::fromUtf8("Movimentos Bancários"));
    gridDados->DefinirColunas({{"DT_VENCIMENTO", QStringLiteral("Vencimento"), 90},
                               {"DOCUMENTO", QStringLiteral("Documento"), 110},
                               {"VALOR", QStringLiteral("Valor"), 100},
                               {"VL_SALDO", QStringLiteral("Saldo"), 100},
                               {"TP_OPERACAO", QStringLiteral("Tipo"), 45},
                               {"ID_OPERACAO", QString::fromUtf8("Operação"), 70},
                               {"HISTORICO", QString::fromUtf8("Histórico"), 260},
                               {"SITUACAO", QStringLiteral("Conciliado"), 75},
                               {"DT_CONCILIACAO", QString::fromUtf8("Data Conciliação"), 100},
                               {"DT_LANCAMENTO", QString::fromUtf8("Emissão"), 90}});
    // 7 is the zero-based position of SITUACAO in the columns defined above; moving or inserting
    // columns before it requires a new index here.
    gridDados->Visao()->setItemDelegate(new TDelegadoSituacao(gridDados, 7));
    // Rows stay in the order in which the statement query delivers them, with each VL_SALDO next
    // to its own movement.
    gridDados->Visao()->setSortingEnabled(false);
    DefinirSelecaoMultipla(true);

    // The account and the period in the filter panel.
    auto* filtro = new QWidget(pnFiltros);
    filtro->setObjectName(QStringLiteral("pnFiltroConta"));
    auto* grade = new QGridLayout(filtro);
    grade->setContentsMargins(0, 0, 0, 0);
    clkBanco = new TLookupCodigo(filtro);
    clkBanco->setObjectName(QStringLiteral("clkBanco"));
    edtDataInicial = new TEditorData(filtro);
    edtDataInicial->setObjectName(QStringLiteral("edtDataInicial"));
    edtDataFinal = new TEditorData(filtro);
    edtDataFinal->setObjectName(QStringLiteral("edtDataFinal"));
    grade->addWidget(new QLabel(QStringLiteral("Banco/Agencia/Conta"), filtro), 0, 0);
    grade->addWidget(clkBanco, 0, 1, 1, 3);
    grade->addWidget(new QLabel(QStringLiteral("Periodo de "), filtro), 1, 0);
    grade->addWidget(edtDataInicial, 1, 1);
    grade->addWidget(new QLabel(QString::fromUtf8("até"), filtro), 1, 2);
    grade->addWidget(edtDataFinal, 1, 3);
    // Puts the account and period ahead of what the base window already has in the panel.
    if (auto* layout = qobject_cast<QVBoxLayout*>(pnFiltros->layout()))
        layout->insertWidget(0, filtro);

    cad_Imprimir = new QAction(QStringLiteral("Imprimir movimentos"), this);
    cad_Imprimir->setObjectName(QStringLiteral("cad_Imprimir"));
    cad_Imprimir->setToolTip(QStringLiteral("Imprimir movimentos"));
    cad_Imprimir->setStatusTip(QString::fromUtf8("Prepara a impressão da movimentação da conta."));
    cad_Conciliar = new QAction(QStringLiteral("Conciliar movimentos"), this);
    cad_Conciliar->setObjectName(QStringLiteral("cad_Conciliar"));
    cad_Conciliar->setToolTip(QStringLiteral("Conciliar movimentos"));
    cad_Conciliar->setStatusTip(
        QString::fromUtf8("Abre a conciliação dos movimentos da conta bancária."));
    // Stays off until LiberarControles finds an open movement on the current row.
    cad_Conciliar->setEnabled(false);
    BarraFerramenta->insertAction(cad_Atualizar, cad_Imprimir);
    BarraFerramenta->addAction(cad_Conciliar);

    // Shows any error as a message, since an exception must not leave a Qt slot. The connections
    // below capture this lambda by value because the local one ends with the constructor.
    const auto executar = [](const std::function<void()>& f) {
        try {
            f();
        } catch (const std::exception& e) {
            TMensagemControl::ShowErro(platform::db::ErrorText(e));
        }
    };
    connect(cad_Novo, &QAction::triggered, this,
            [=, this] { executar([this] { NovoMovimentoClick(); }); });
    connect(cad_Editar, &QAction::triggered, this,
            [=, this] { executar([this] { EditarMovimentoClick(); }); });
    connect(cad_Excluir, &QAction::triggered, this,
            [=, this] { executar([this] { ExcluirMovimentoClick(); }); });
    connect(cad_Atualizar, &QAction::triggered, this,
            [=, this] { executar([this] { AtualizarMovimentosClick(); }); });
    connect(cad_Conciliar, &QAction::triggered, this,
            [=, this] { executar([this] { cad_ConciliarClick(); }); });
    connect(cad_Imprimir, &QAction::triggered, this,
            [=, this] { executar([this] { cad_ImprimirClick(); }); });
    // What may be done depends on the focused row, so the actions are recomputed on each move
    // through the grid.
    connect(gridDados, &platform::ui::TGradeDados::registroFocado, this,
            [this] { LiberarControles(); });
}

TfrmBancoContaMovManutencao::~TfrmBancoContaMovManutencao() = default;

QColor TfrmBancoContaMovManutencao::CorSituacao(const QString& Situacao) {
    // The comparison is exact, including case and the missing accent in "Nao". Other texts return
    // an invalid colour, which the delegate takes as no change.
    if (Situacao == QLatin1String("Nao"))
        return QColor(Qt::darkBlue);  // navy
    if (Situacao == QLatin1String("Sim"))
        return QColor(Qt::darkGreen);
    return {};
}

void TfrmBancoContaMovManutencao::Abrir(framework::TPermissoesCadastroSimples Permissoes,
                                        bool PodeExportar) {
    // The base receives the permissions first, because FormCreate ends in LiberarControles, which
    // consults them.
    framework::TfrmBasicaManutencao::Abrir(Permissoes, PodeExportar);
    ConfigurarExportacao(QString::fromUtf8("Movimentos Bancários"), PodeExportar);
    FormCreate();
}

void TfrmBancoContaMovManutencao::FormCreate() {
    CarregarTabelaContas(Contas);
    PreencherLista(*clkBanco, Contas, QStringLiteral("ID_BANCO_CONTA"), QStringLiteral("BANCO"));
    const QDate hoje = QDate::currentDate();
    // No account is chosen yet, and the period covers 30 days counting today: opened on 30 March,
    // it starts on 1 March.
    FFiltroAplicado = {0, hoje.addDays(-29), hoje};
    ConfigurarBusca(
        QStringLiteral("Buscar por documento ou histórico"),
        {framework::TCampoBusca::Criar(QStringLiteral("DOCUMENTO"), QStringLiteral("Documento"),
                                       framework::TModoBusca::bmContem, QString(), true),
         framework::TCampoBusca::Criar(QStringLiteral("HISTORICO"), QString::fromUtf8("Histórico"),
                                       framework::TModoBusca::bmContem, QString(), true)},
        true, true, {});
    ExibirPeriodoAplicado();
    // With account 0 this sets up the list's columns without showing any movement, so the window
    // opens ready but empty.
    CarregarExtrato(FFiltroAplicado);
    IndicarPeriodoAplicado(FFiltroAplicado.Inicio, FFiltroAplicado.Fim);
    LiberarControles();
}

// Brings the editors back to the filter in force, dropping anything typed but not applied. Account
// 0 means none chosen and maps to the first entry of the combo.
void TfrmBancoContaMovManutencao::ExibirPeriodoAplicado() {
    if (FFiltroAplicado.Conta > 0)
        clkBanco->Selecionar(FFiltroAplicado.Conta);
    else
        clkBanco->setCurrentIndex(0);
    edtDataInicial->DefinirData(FFiltroAplicado.Inicio);
    edtDataFinal->DefinirData(FFiltroAplicado.Fim);
}

void TfrmBancoContaMovManutencao::AplicarPeriodo() {
    AplicarFiltro(clkBanco->CodigoInteiro(), edtDataInicial->Data(), edtDataFinal->Data());
}

// Validates first, so a bad filter throws without touching the list. A period of a single day,
// with both dates equal, is accepted.
void TfrmBancoContaMovManutencao::AplicarFiltro(int Conta, const QDate& Inicio, const QDate& Fim) {
    if (Conta < 1)
        throw framework::EArgumentException(kMsgSelecioneContaBancaria);
    if (!Inicio.isValid() || !Fim.isValid() || Inicio > Fim)
        throw framework::EArgumentException(kMsgPeriodoInvalido);
    const TFiltroExtratoBancario filtro{Conta, Inicio, Fim};
    CarregarExtrato(filtro);
    // Recorded only after the read has succeeded. If it were set earlier and the read failed,
    // deletion and reconciliation would send the new account's code together with a movement of
    // the old list.
    FFiltroAplicado = filtro;
    LiberarControles();
    IndicarPeriodoAplicado(Inicio, Fim);
}

bool TfrmBancoContaMovManutencao::RegistroNoPeriodo(const platform::db::MemoryRow&) const {
    // The statement is read for the period already.
    return true;
}

void TfrmBancoContaMovManutencao::showEvent(QShowEvent* Evento) {
    framework::TfrmBasicaManutencao::showEvent(Evento);
    LiberarControles();
}

void TfrmBancoContaMovManutencao::LimparFiltrosClick() {
    framework::TfrmBasicaManutencao::LimparFiltrosClick();
    // These lines put the initial values back in the editors only; they do not write to
    // FFiltroAplicado or reload the statement.
    const QDate hoje = QDate::currentDate();
    clkBanco->setCurrentIndex(0);
    edtDataFinal->DefinirData(hoje);
    edtDataInicial->DefinirData(hoje.addDays(-29));
}

int TfrmBancoContaMovManutencao::MovimentoAtual() const {
    // Returns 0 when there is no current row, and callers treat anything below 1 as no movement.
    if (!Lista.Active() || Lista.IsEmpty() || Lista.RecNo() < 0)
        return 0;
    return Lista.Value(QStringLiteral("ID_BANCO_MOVIMENTO")).toInt();
}

// Replaces the list with the statement for the filter, keeping the current movement focused when
// it is still there. It throws if the read fails, with Lista and the flags still as they were.
void TfrmBancoContaMovManutencao::CarregarExtrato(const TFiltroExtratoBancario& Filtro) {
    // Must be read before Lista is replaced, as it comes from the current row.
    const int atual = MovimentoAtual();
    platform::db::MemoryTable t;
    {
        // The inner block releases the query and the connection before the list and the grid are
        // rebuilt.
        auto conexao = framework::CriarConexaoFireDAC();
        platform::db::Query q(*conexao);
        AbrirExtratoBancario(q, Filtro);
        t.CopyFrom(q);
        q.Close();
    }
    // A fresh read shows whether the doubtful deletion took effect, so deleting may be allowed
    // again.
    FExclusaoIndeterminada = false;
    // Without an account only the column structure is of use, so the copied table is closed and
    // reopened.
    if (Filtro.Conta < 1) {
        t.Close();
        t.Open();
    }
    Lista = t;
    for (const char* campo : {"VALOR", "VL_SALDO"})
        if (Lista.FieldIndex(QLatin1String(campo)) >= 0)
            Lista.FieldDefRef(QLatin1String(campo)).displayFormat = kFormatoValor;
    // The search has to be applied again because Lista is now a different table; the movement is
    // located after that, and the grid is refreshed last.
    ReaplicarBusca();
    if (atual > 0)
        Lista.Locate({QStringLiteral("ID_BANCO_MOVIMENTO")}, {atual});
    gridDados->Recarregar();
}

void TfrmBancoContaMovManutencao::AtualizarMovimentosClick() {
    // Without an applied account there is nothing to read again, but the actions are still brought
    // up to date.
    if (FFiltroAplicado.Conta > 0)
        CarregarExtrato(FFiltroAplicado);
    LiberarControles();
}

void TfrmBancoContaMovManutencao::LiberarControles() {
    const int movimento = MovimentoAtual();
    const bool editavel = movimento > 0;
    // The test for a current row comes first, so the date is not read from an empty list. A null
    // date means the movement is still open.
    const bool aberto = editavel && Lista.Value(QStringLiteral("DT_CONCILIACAO")).isNull();
    // Editing is offered on any movement, as a reconciled one opens for consultation only.
    // Deleting needs an open movement and no earlier deletion with an unknown outcome.
    AtualizarAcoesCadastro(true, editavel, aberto && !FExclusaoIndeterminada);
    const bool lista = !CadastroExibido();
    // Reconciling changes the movement, so it follows the edit permission; it also needs the list
    // in view rather than a card.
    cad_Conciliar->setEnabled(lista && aberto &&
                              PermiteAcaoCadastro(framework::TAcaoCadastroSimples::csEditar));
    cad_Atualizar->setEnabled(lista && FFiltroAplicado.Conta > 0);
}

// Opens the editor card for a movement, or for a new one when Codigo is 0. Only one card can be
// open at a time, with FFicha pointing to it.
void TfrmBancoContaMovManutencao::AbrirFicha(int Codigo) {
    if (FFicha)
        return;
    auto* ficha = new TfrmBancoContaMovCadastro(this);
    // The card is loaded before it is shown. On failure it is deleted here and FFicha stays null,
    // so another attempt is not blocked; the error goes on to the action's handler.
    try {
        ficha->Carregar(Codigo);
    } catch (...) {
        delete ficha;
        throw;
    }
    FFicha = ficha;
    MostrarCadastro(
        ficha,
        [this] {
            int codigo = 0;
            // A failed save has already told the user why, so the card simply stays open with what
            // was typed.
            if (!FFicha || !FFicha->Salvar(codigo))
                return;
            // Cleared before the card is closed, so that FFicha does not keep pointing to it and a
            // new card can be opened.
            FFicha = nullptr;
            EncerrarCadastro();
            if (FFiltroAplicado.Conta > 0) {
                // The movement is already saved at this point, so a failure to reload is shown as
                // the list's state and not as a failed save.
                try {
                    CarregarExtrato(FFiltroAplicado);
                    // CarregarExtrato goes back to the row that was current before; this moves to
                    // the saved movement instead. If it falls outside the applied account or
                    // period it is not found, and the result is not checked.
                    Lista.Locate({QStringLiteral("ID_BANCO_MOVIMENTO")}, {codigo});
                    gridDados->Recarregar();
                } catch (const std::exception& e) {
                    ExibirEstado(platform::db::ErrorText(e));
                }
            }
            LiberarControles();
        },
        [this] {
            FFicha = nullptr;
            EncerrarCadastro();
            LiberarControles();
        });
    // The card now covers the list, and reconciling must wait until one of the callbacks above
    // recomputes the actions.
    cad_Conciliar->setEnabled(false);
}

void TfrmBancoContaMovManutencao::NovoMovimentoClick() {
    if (!cad_Novo->isEnabled())
        return;
    AbrirFicha(0);
}

void TfrmBancoContaMovManutencao::EditarMovimentoClick() {
    // The enabled state of the action carries the permission and the current row, so it is checked
    // here as well, whatever the route of the call.
    if (!cad_Editar->isEnabled() || MovimentoAtual() < 1)
        return;
    AbrirFicha(MovimentoAtual());
}

void TfrmBancoContaMovManutencao::ExcluirMovimentoClick() {
    if (!cad_Excluir->isEnabled())
        return;
    // The grid allows multiple selection, but deletion acts on the current row alone; refusing
    // avoids doubt about which movement would go.
    if (gridDados->QuantidadeSelecionada() > 1) {
        TMensagemControl::ShowAviso(kTituloExcluir,
                                    QStringLiteral("Selecione somente um movimento."));
        return;
    }
    // The second button is the default, and any answer other than yes leaves the movement alone.
    if (TMensagemControl::ShowConfirmacaoComTitulo(
            kTituloExcluir, QStringLiteral("Deseja excluir o movimento selecionado?"),
            framework::MB_DEFBUTTON2) != framework::mrYes)
        return;
    try {
        // Uses the account of the applied filter, the one the displayed rows belong to, even if
        // another is already picked in the combo.
        ExcluirMovimentoBancario(framework::kDefinicaoConexao, FFiltroAplicado.Conta,
                                 MovimentoAtual());
    } catch (const EExclusaoMovimentoIndeterminada& e) {
        // It is not known whether the movement was removed. The flag keeps deletion off in
        // LiberarControles until a statement is read successfully; the action is disabled directly
        // because this path returns without recomputing.
        FExclusaoIndeterminada = true;
        cad_Excluir->setEnabled(false);
        TMensagemControl::ShowAviso(kTituloExcluir, e.Mensagem());
        return;
    } catch (const std::exception& e) {
        TMensagemControl::ShowErro(platform::db::ErrorText(e));
        return;
    }
    // Kept apart from the deletion, which has already succeeded: a failure here must say that the
    // movement is gone and only the list is out of date.
    try {
        CarregarExtrato(FFiltroAplicado);
    } catch (const std::exception& e) {
        TMensagemControl::ShowAviso(QString::fromUtf8("Movimento excluído"),
                                    msg::kAtualizeSaldo + platform::db::ErrorText(e));
    }
    LiberarControles();
}

void TfrmBancoContaMovManutencao::cad_ConciliarClick() {
    // FConciliacao allows one reconciliation card at a time, as FFicha does for the editor.
    if (!cad_Conciliar->isEnabled() || FConciliacao)
        return;
    auto* aba = new TfrmBancoContaMovConcilia(this);
    try {
        // Loaded before being shown, with the card deleted on failure so that FConciliacao never
        // points to a half-loaded one.
        aba->Carregar(FFiltroAplicado.Conta, MovimentoAtual());
    } catch (...) {
        delete aba;
        throw;
    }
    FConciliacao = aba;
    MostrarCadastro(
        aba,
        [this] {
            // Confirmar has already shown the reason for a failure; the card stays open with its
            // date.
            if (!FConciliacao || !FConciliacao->Confirmar())
                return;
            FConciliacao = nullptr;
            EncerrarCadastro();
            // The reconciliation is done by now, so a failed reload only changes the state shown
            // over the list.
            try {
                CarregarExtrato(FFiltroAplicado);
            } catch (const std::exception& e) {
                ExibirEstado(platform::db::ErrorText(e));
            }
            LiberarControles();
        },
        [this] {
            FConciliacao = nullptr;
            EncerrarCadastro();
            LiberarControles();
        });
    // Stays off while the card is open; confirming or cancelling recomputes it for the current
    // row.
    cad_Conciliar->setEnabled(false);
}

void TfrmBancoContaMovManutencao::cad_ImprimirClick() {
    // The print window is opened for the session user under the same menu code as this window.
    TfrmBancoContaMovImpressao::AbrirPeloMenu<TfrmBancoContaMovImpressao>(
        this, framework::UsuarioSessao(), kMenuBancoMovimento);
}

TfrmBancoContaMovManutencao* TfrmBancoContaMovManutencao::AbrirPeloMenu(QWidget* AOwner) {
    return TfrmBasicaManutencao::AbrirPeloMenu<TfrmBancoContaMovManutencao>(AOwner,
                                                                            kMenuBancoMovimento);
}

}  // namespace finance
