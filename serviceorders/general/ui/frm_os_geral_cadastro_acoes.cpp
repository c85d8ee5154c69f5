// The general order editor's actions: objects and their delivery, installments, removals and
// the save.
#include "framework/login/ui/frm_login.h"
#include "framework/messages/core/mensagem_control.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "framework/session/store/usuario.h"
#include "platform/db/errors.h"
#include "serviceorders/general/core/gravacao_os_geral.h"
#include "serviceorders/general/store/caches_ficha_os_geral.h"
#include "serviceorders/general/store/catalogos_os_geral.h"
#include "serviceorders/general/store/inclusao_os_geral_firedac.h"
#include "serviceorders/general/ui/frm_os_geral_cadastro.h"
#include "serviceorders/general/ui/frm_os_geral_cadastro_objeto.h"
#include "serviceorders/general/ui/grade_edicao_os_geral.h"
#include "serviceorders/general/ui/recibo_entrega_objeto.h"

#include <QComboBox>
#include <QLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>

namespace serviceorders {

using platform::db::MemoryTable;
namespace m = mensagens_cadastro_os_geral;

namespace {

// Kept in a function-local static, so one replacement serves every instance of the form. An empty
// std::function tests false, and that is how Salvar knows to use the program's own supervisor
// confirmation; the two accessors below work the same way.
std::function<bool()>& ConfirmacaoSupervisor() {
    static std::function<bool()> f;
    return f;
}
std::function<int(QWidget*)>& ConfirmacaoEntrega() {
    static std::function<int(QWidget*)> f;
    return f;
}
std::function<void(int, int)>& ExibicaoRecibo() {
    static std::function<void(int, int)> f;
    return f;
}

// An object counts as delivered as soon as its current row has a DT_ENTREGA; there is no separate
// flag. It reads the current row, so callers first make sure there is one.
bool Entregue(const MemoryTable& t) {
    const QVariant v = t.Value(QStringLiteral("DT_ENTREGA"));
    return !(v.isNull() || !v.isValid());
}

}  // namespace

// Passing an empty function brings back the default behaviour, since the callers test the stored
// function before using it.
void TfrmOSGeralCadastro::DefinirConfirmacaoSupervisor(std::function<bool()> Confirmar) {
    ConfirmacaoSupervisor() = std::move(Confirmar);
}
void TfrmOSGeralCadastro::DefinirConfirmacaoEntrega(std::function<int(QWidget*)> Confirmar) {
    ConfirmacaoEntrega() = std::move(Confirmar);
}
void TfrmOSGeralCadastro::DefinirExibicaoRecibo(std::function<void(int, int)> Exibir) {
    ExibicaoRecibo() = std::move(Exibir);
}

// Only mrYes counts as consent; any other result of the box is taken as a refusal.
bool TfrmOSGeralCadastro::Perguntar(const QString& Mensagem, const QString& Titulo) {
    return framework::TMensagemControl::ShowCaixa(
               Mensagem, Titulo, framework::MB_PERGUNTA_NAO_PADRAO) == framework::mrYes;
}

void TfrmOSGeralCadastro::Executar(const std::function<void()>& Acao) {
    try {
        Avisando(Acao);
    } catch (const framework::EArgumentException& e) {
        AvisarValidacao(e.Mensagem());
    }
}

// FEntregaObjeto says which kind of editor FEditorObjeto points to, so this and EditorEntrega
// never both return an editor. With no editor open both give null, as qobject_cast accepts a null
// pointer.
TfrmOSGeralCadastroObjeto* TfrmOSGeralCadastro::EditorObjeto() const {
    return FEntregaObjeto ? nullptr : qobject_cast<TfrmOSGeralCadastroObjeto*>(FEditorObjeto);
}

TfrmOSGeralCadastroObjetoEntrega* TfrmOSGeralCadastro::EditorEntrega() const {
    return FEntregaObjeto ? qobject_cast<TfrmOSGeralCadastroObjetoEntrega*>(FEditorObjeto)
                          : nullptr;
}

// A delivered object is frozen: edit, delete and deliver need a row without a delivery date. The
// receipt needs the opposite, plus an order that already has a number; with FOriginal.Codigo at 0
// and a delivered row, all four buttons are off.
void TfrmOSGeralCadastro::AtualizarBotoesObjeto() {
    const bool linha = DadosObjetos.RecNo() >= 0 && !DadosObjetos.IsEmpty();
    const bool entregue = linha && Entregue(DadosObjetos);
    btItemAlterar->setEnabled(linha && !entregue);
    btItemDelete->setEnabled(linha && !entregue);
    btObjetoEntrega->setEnabled(linha && !entregue);
    btObjetoRecibo->setEnabled(entregue && FOriginal.Codigo > 0);
}

// Swaps the form's own panels for the editor inside pnCorpo. Callers must already have put the
// DadosObjetos row in insert or edit and loaded the editor, because ConfirmarObjeto and
// CancelarObjeto finish that pending row.
void TfrmOSGeralCadastro::AbrirEditorObjeto(framework::TfrmBasicaCadastroAba* Editor,
                                            bool Entrega) {
    FEditorObjeto = Editor;
    FEntregaObjeto = Entrega;
    // FEditorObjeto keeps pointing to the editor until FecharEditorObjeto, so closing the widget
    // must not destroy it by itself.
    Editor->setAttribute(Qt::WA_DeleteOnClose, false);
    // Qt::Widget makes it an embedded child instead of a window. Changing the flags hides a
    // widget, hence the explicit show() further down.
    Editor->setWindowFlags(Qt::Widget);
    Editor->ConfigurarAcoes([this] { ConfirmarObjeto(); }, [this] { CancelarObjeto(); });
    pnTop->hide();
    pnBotton->hide();
    scrDados->hide();
    pnCorpo->layout()->addWidget(Editor);
    Editor->show();
    Editor->FocarCampos();
}

void TfrmOSGeralCadastro::FecharEditorObjeto() {
    if (!FEditorObjeto)
        return;
    framework::TfrmBasicaCadastroAba* e = FEditorObjeto;
    // Cleared before the widget goes away, which also lets the click handlers open another editor.
    FEditorObjeto = nullptr;
    FEntregaObjeto = false;
    e->hide();
    // This is reached from the editor's own confirm or cancel action, so an immediate delete would
    // destroy the object whose handler is still running.
    e->deleteLater();
    pnTop->show();
    pnBotton->show();
    scrDados->show();
    grdObjetos->Recarregar();
    AtualizarBotoesObjeto();
    FocarCampos();
}

void TfrmOSGeralCadastro::IncluirObjetoClick() {
    // A null or blank client converts to 0, so it is refused here too. The editor is loaded with
    // this client's number.
    if (Cabecalho.Value(QStringLiteral("ID_CLIENTE")).toInt() < 1)
        throw platform::db::DbError(m::kPrimeiroCliente);
    if (FEditorObjeto)
        return;
    // A row left pending is discarded, not posted, so that the insert starts from the browse
    // state.
    if (DadosObjetos.State() != MemoryTable::RowState::Browse)
        DadosObjetos.Cancel();
    DadosObjetos.Insert();
    // The entry date is stored at midnight: opened at 14:35, the row gets the same day at 00:00.
    DadosObjetos.SetValue(QStringLiteral("DT_ENTRADA"), QDateTime(Agora().date(), QTime(0, 0)));
    auto* editor = new TfrmOSGeralCadastroObjeto(pnCorpo, FDefinicao);
    try {
        editor->Carregar(DadosObjetos, Cabecalho.Value(QStringLiteral("ID_CLIENTE")).toInt());
    } catch (...) {
        // If loading fails, the pending row is undone, or the table would stay in insert with no
        // editor to finish it. The editor is deleted here because AbrirEditorObjeto has not taken
        // it over yet.
        DadosObjetos.Cancel();
        delete editor;
        throw;
    }
    AbrirEditorObjeto(editor, false);
}

void TfrmOSGeralCadastro::EditarObjetoClick() {
    if (FEditorObjeto || DadosObjetos.IsEmpty() || DadosObjetos.RecNo() < 0 ||
        Entregue(DadosObjetos))
        return;
    DadosObjetos.Edit();
    auto* editor = new TfrmOSGeralCadastroObjeto(pnCorpo, FDefinicao);
    try {
        editor->Carregar(DadosObjetos, Cabecalho.Value(QStringLiteral("ID_CLIENTE")).toInt());
    } catch (...) {
        DadosObjetos.Cancel();
        delete editor;
        throw;
    }
    AbrirEditorObjeto(editor, false);
}

void TfrmOSGeralCadastro::EntregarObjetoClick() {
    if (FEditorObjeto || DadosObjetos.IsEmpty() || DadosObjetos.RecNo() < 0 ||
        Entregue(DadosObjetos))
        return;
    // Stays 0 when the login is refused or cancelled, and the method then leaves before touching
    // the row.
    int usuario = 0;
    if (ConfirmacaoEntrega()) {
        usuario = ConfirmacaoEntrega()(this);
    } else {
        framework::TfrmLogin login(this, true, false, QString::fromUtf8("Confirmação da entrega"),
                                   false);
        if (login.exec() == QDialog::Accepted)
            usuario = login.UsuarioConfirmado();
    }
    if (usuario <= 0)
        return;
    // The row enters edit only once a user is confirmed; from here ConfirmarObjeto, CancelarObjeto
    // or the catch below must end that state.
    DadosObjetos.Edit();
    auto* editor = new TfrmOSGeralCadastroObjetoEntrega(pnCorpo);
    try {
        editor->Carregar(DadosObjetos, UsuariosCatalogo, usuario, Agora().date());
    } catch (...) {
        DadosObjetos.Cancel();
        delete editor;
        throw;
    }
    AbrirEditorObjeto(editor, true);
}

// Validates the pending row according to the kind of editor, then posts it and closes the editor.
// A failed check throws before Post, so the editor stays open with the typed values and can be
// corrected.
void TfrmOSGeralCadastro::ConfirmarObjeto() {
    if (FEntregaObjeto) {
        const QVariant data = DadosObjetos.Value(QStringLiteral("DT_ENTREGA"));
        if (data.isNull() || !data.isValid() ||
            DadosObjetos.Value(QStringLiteral("ID_USUARIO_ENTREGA")).toInt() <= 0)
            throw platform::db::DbError(m::kInformeEntrega);
        // Answering no returns to the open editor with the row still pending; it does not cancel
        // the delivery.
        if (!Perguntar(m::kConfirmarEntrega, QStringLiteral("Entrega")))
            return;
    } else {
        if (DadosObjetos.Value(QStringLiteral("ID_CLIENTE_OBJETO")).toInt() <= 0 ||
            DadosObjetos.Value(QStringLiteral("PROBLEMA")).toString().trimmed().isEmpty())
            throw platform::db::DbError(m::kInformeObjetoProblema);
        if (auto* e = EditorObjeto())
            e->PreencherDescricao();
    }
    // Written while the row is still in insert or edit, so the order's number goes in with the
    // same Post.
    DadosObjetos.SetValue(QStringLiteral("ID_OSGERAL"), FOriginal.Codigo);
    DadosObjetos.Post();
    FecharEditorObjeto();
}

void TfrmOSGeralCadastro::CancelarObjeto() {
    if (DadosObjetos.State() != MemoryTable::RowState::Browse)
        DadosObjetos.Cancel();
    FecharEditorObjeto();
}

// Delivered objects cannot be removed. The question addresses the session user by name, through
// the %1 of the message.
void TfrmOSGeralCadastro::RemoverObjetoClick() {
    if (DadosObjetos.IsEmpty() || DadosObjetos.RecNo() < 0 || Entregue(DadosObjetos))
        return;
    if (Perguntar(m::kExcluirObjeto.arg(framework::UsuarioSessao().Nome()),
                  QStringLiteral("Excluir")))
        grdObjetos->ExcluirAtual();
    AtualizarBotoesObjeto();
}

void TfrmOSGeralCadastro::EmitirReciboClick() {
    if (DadosObjetos.IsEmpty() || DadosObjetos.RecNo() < 0)
        return;
    // The receipt is looked up by order and object number, so an order without a number has
    // nothing to show.
    if (!Entregue(DadosObjetos) || FOriginal.Codigo <= 0)
        throw platform::db::DbError(m::kSalveEntrega);
    const int objeto = DadosObjetos.Value(QStringLiteral("ID_CLIENTE_OBJETO")).toInt();
    if (ExibicaoRecibo())
        ExibicaoRecibo()(FOriginal.Codigo, objeto);
    else
        TfrmPreviaReciboEntregaObjeto::Exibir(FOriginal.Codigo, objeto);
}

void TfrmOSGeralCadastro::GerarDuplicatasClick() {
    // Cells still being edited are posted first, so the installments are worked out from what the
    // user sees.
    PostarGrades();
    const QString plano = cbParcelamento->currentData().isNull()
                              ? QString()
                              : cbParcelamento->currentData().toString();
    // An empty plan only moves the focus to the combo; the call goes on, and GerarDuplicatas
    // receives the empty plan.
    if (plano.trimmed().isEmpty())
        cbParcelamento->setFocus();
    FRegras->GerarDuplicatas(plano, CondicoesParcelamento, Cabecalho, DadosProdutos, DadosServicos,
                             DadosDuplicatas, DadosCartoes);
    grdDuplicatas->Recarregar();
    grdCartoes->Recarregar();
    AtualizarBotoesPagamento();
}

void TfrmOSGeralCadastro::LimparDuplicatasClick() {
    if (!Perguntar(m::kLimparDuplicatas, QStringLiteral("Limpar duplicatas")))
        return;
    TRegrasFichaOSGeral::LimparDuplicatas(Cabecalho, DadosDuplicatas, DadosCartoes);
    {
        // Resets the combo without its change signals reaching any handler; the inner block lets
        // them flow again before the grids reload.
        const QSignalBlocker b(cbParcelamento);
        cbParcelamento->setCurrentIndex(0);
    }
    grdDuplicatas->Recarregar();
    grdCartoes->Recarregar();
    AtualizarBotoesPagamento();
}

void TfrmOSGeralCadastro::RemoverItemClick() {
    if (!DadosProdutos.IsEmpty() && Perguntar(m::kRemoverItem, QStringLiteral("Remover")))
        grdItens->ExcluirAtual();
}

void TfrmOSGeralCadastro::RemoverServicoClick() {
    if (!DadosServicos.IsEmpty() && Perguntar(m::kRemoverItem, QStringLiteral("Remover")))
        grdServicos->ExcluirAtual();
}

void TfrmOSGeralCadastro::RemoverDeslocamentoClick() {
    if (!DadosDeslocamentos.IsEmpty() && Perguntar(m::kRemoverItem, QStringLiteral("Remover")))
        grdDeslocamentos->ExcluirAtual();
}

void TfrmOSGeralCadastro::ExcluirDuplicataClick() {
    if (!DadosDuplicatas.IsEmpty() &&
        Perguntar(m::kExcluirRegistro, QStringLiteral("Excluir registro")))
        grdDuplicatas->ExcluirAtual();
    AtualizarBotoesPagamento();
}

void TfrmOSGeralCadastro::ExcluirCartaoClick() {
    if (!DadosCartoes.IsEmpty() &&
        Perguntar(m::kExcluirRegistro, QStringLiteral("Excluir registro")))
        grdCartoes->ExcluirAtual();
    AtualizarBotoesPagamento();
}

void TfrmOSGeralCadastro::ExcluirChequeClick() {
    if (!DadosCheques.IsEmpty() &&
        Perguntar(m::kExcluirRegistro, QStringLiteral("Excluir registro")))
        grdCheques->ExcluirAtual();
}

void TfrmOSGeralCadastro::IncluirCartaoClick() {
    grdCartoes->Incluir();
    AtualizarBotoesPagamento();
}

void TfrmOSGeralCadastro::IncluirChequeClick() {
    grdCheques->Incluir();
}

// The objects grid is left out because its rows are posted by ConfirmarObjeto. Any new editable
// grid has to be added here, or Salvar would read its table without the cell still being typed.
void TfrmOSGeralCadastro::PostarGrades() {
    for (TGradeEdicaoOSGeral* g :
         {grdItens, grdServicos, grdDuplicatas, grdCartoes, grdCheques, grdDeslocamentos})
        g->Postar();
}

// Posts the grids, reads the tables into a draft, checks the charges, clears a restricted client
// with a supervisor and only then stores. Go by the return value: Codigo is untouched on an early
// exit, and a failed insert leaves it at 0.
bool TfrmOSGeralCadastro::Salvar(bool Permitido, int& Codigo) {
    if (!Permitido || FBloqueado)
        return false;
    PostarGrades();
    TRascunhoOSGeral dados;
    LerCachesOSGeral({Cabecalho, DadosProdutos, DadosServicos, DadosObjetos, DadosDuplicatas,
                      DadosCartoes, DadosCheques, DadosDeslocamentos},
                     dados);
    // Stands outside the try below, so an exception thrown here goes to the caller, before any
    // supervisor is asked.
    TRegrasFichaOSGeral::ConferirCobrancas(dados);
    bool supervisor = false;
    // The restriction is looked up only when a client is set. Without the supervisor's approval
    // nothing is stored; with it, the flag is passed on to the entry routines.
    if (dados.Cliente > 0 && ClienteComRestricao(dados.Cliente, FDefinicao)) {
        framework::TMensagemControl::ShowAviso(QStringLiteral("Supervisor"), m::kClienteRestricao);
        supervisor = ConfirmacaoSupervisor() ? ConfirmacaoSupervisor()()
                                             : framework::SolicitarConfirmacaoSupervisor();
        if (!supervisor)
            return false;
    }
    try {
        Codigo = dados.Codigo;
        TRepositorioInclusaoOSGeralFireDAC repositorio(FDefinicao);
        // Number 0 means a new order, whose assigned number comes back from IncluirOSGeral; any
        // other number is an edit, which also receives FOriginal, the order as loaded.
        if (Codigo != 0)
            EditarOSGeral(repositorio, FOriginal, dados, Permitido, supervisor);
        else
            Codigo = IncluirOSGeral(repositorio, dados, Permitido, supervisor);
        return true;
    } catch (const EGravacaoOSGeralIndeterminada& e) {
        // Locks the editor: every later Salvar returns false at its first test. The argument error
        // below leaves the button enabled instead, so the user can correct the data and try again.
        FBloqueado = true;
        btConfirma->setEnabled(false);
        AvisarValidacao(e.Mensagem());
        return false;
    } catch (const framework::EArgumentException& e) {
        AvisarValidacao(e.Mensagem());
        return false;
    }
}

}  // namespace serviceorders
