/*
 * Lists the registered users and runs the commands to create, edit and delete them and to change a
 * password. Atualizar copies a query on TBUSUARIO into the memory table Lista, and
 * CodigoSelecionado reads the key of its current row, on which the commands act. The base window
 * reaches the commands through a small controller, and the registration tab comes back through
 * SalvarFicha or FecharFicha. Abrir has to run first, since it creates the connection without
 * which Atualizar does nothing. The session and the current row together decide which actions are
 * enabled.
 */
#include "framework/users/ui/frm_usuario_manutencao.h"

#include "framework/messages/core/mensagem_control.h"
#include "framework/session/store/usuario.h"
#include "framework/shell/core/perfil_usuario.h"
#include "framework/startup/store/dtm_conn.h"
#include "framework/users/store/usuarios.h"
#include "framework/users/ui/frm_usuario_cadastro.h"
#include "framework/users/ui/frm_usuario_senha.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/write_transaction.h"
#include "platform/ui/grade_dados.h"

#include <QAction>
#include <QItemSelectionModel>
#include <QToolBar>

namespace framework {

namespace {

// The command of the list as the base window calls it.
class TControleUsuarios : public IControleCadastro {
public:
    explicit TControleUsuarios(TfrmUsuarioManutencao& janela) : FJanela(janela) {}
    void NovoClick() override { FJanela.cad_NovoExecute(); }
    void EditarClick() override { FJanela.cad_EditarExecute(); }
    void ExcluirClick() override { FJanela.cad_ExcluirExecute(); }
    void AtualizarClick() override { FJanela.Atualizar(); }
    void AtualizarAcoes() override { FJanela.dsDadoGridDataChange(); }
    // The list itself holds no unsaved input, so it never objects to being closed and has no
    // guidance to give.
    bool PodeFecharAba() const override { return true; }
    QString OrientacaoFechamento() const override { return {}; }

private:
    // Not owned. The window must outlive this controller, which its destructor sees to by
    // releasing the controller first.
    TfrmUsuarioManutencao& FJanela;
};

const QString kTituloExcluir = QStringLiteral("Excluir");
const QString kSomenteUmRegistro = QString::fromUtf8("Selecione somente um registro.");

// The session is tested first so that the user is read only when there is one; without a session
// the answer is false.
bool SessaoMaster() {
    return SessaoIniciada() && UsuarioSessao().Master();
}

}  // namespace

TfrmUsuarioManutencao::TfrmUsuarioManutencao(QWidget* parent) : TfrmBasicaManutencao(parent) {
    setObjectName(QStringLiteral("frmUsuarioManutencao"));
    setWindowTitle(QString::fromUtf8("Manutenção de usuarios"));
    // This order is a contract with Atualizar, whose Append passes the values by position. Adding
    // or moving a field here needs the same change there.
    for (const char* campo : {"USU_IDUSUARIO", "USU_NOME", "USU_TIPO", "USU_CONECTADO",
                              "USU_TERMINALIP", "USU_TERMINAL"}) {
        platform::db::MemoryField f;
        f.name = QString::fromLatin1(campo);
        // Only the key is numeric. The type is text because the list stores its description, not
        // the code from the database.
        f.type = f.name == QLatin1String("USU_IDUSUARIO") ? platform::db::FieldType::Integer
                                                          : platform::db::FieldType::VarChar;
        Lista.AddField(f);
    }
    gridDados->DefinirColunas({{"USU_IDUSUARIO", QString::fromUtf8("Código"), 70},
                               {"USU_NOME", QStringLiteral("Nome"), 280},
                               {"USU_TIPO", QStringLiteral("Tipo"), 120},
                               {"USU_CONECTADO", QStringLiteral("Conectado"), 80},
                               {"USU_TERMINALIP", QString::fromUtf8("Endereço IP"), 120},
                               {"USU_TERMINAL", QStringLiteral("Terminal"), 160}});
    cad_AlterarSenha = new QAction(QStringLiteral("Alterar Senha"), this);
    cad_AlterarSenha->setObjectName(QStringLiteral("cad_AlterarSenha"));
    cad_AlterarSenha->setToolTip(QStringLiteral("Alterar senha"));
    cad_AlterarSenha->setStatusTip(
        QString::fromUtf8("Abre a alteração de senha do usuário selecionado."));
    cad_AlterarSenha->setEnabled(false);
    BarraFerramenta->insertAction(cad_Atualizar, cad_AlterarSenha);
    connect(cad_AlterarSenha, &QAction::triggered, this, [this] {
        // An exception must not escape from a slot into the Qt event loop. EAbort ends the command
        // silently, and other errors are shown as a message.
        try {
            cad_AlterarSenhaClick();
        } catch (const EAbort&) {
        } catch (const std::exception& e) {
            TMensagemControl::ShowErro(platform::db::ErrorText(e));
        }
    });
    // Moving to another row changes what may be done, so the actions are worked out again on each
    // focus change.
    connect(gridDados, &platform::ui::TGradeDados::registroFocado, this,
            [this] { dsDadoGridDataChange(); });
}

TfrmUsuarioManutencao::~TfrmUsuarioManutencao() {
    // Releases the controller while this object is still whole. The base destructor runs later,
    // when the controller's reference would point to a window already partly destroyed.
    AdotarControleCadastro(nullptr);
}

void TfrmUsuarioManutencao::Abrir(TPermissoesCadastroSimples Permissoes, bool PodeExportar) {
    TfrmBasicaManutencao::Abrir(Permissoes, PodeExportar);
    // Needed before the Atualizar at the end, which returns at once while there is no connection.
    FConexao = std::make_unique<platform::db::Connection>(kDefinicaoConexao);
    AdotarControleCadastro(std::make_unique<TControleUsuarios>(*this));
    ConfigurarBusca(
        QString::fromUtf8("Buscar por código ou nome"),
        {TCampoBusca::Criar(QStringLiteral("USU_IDUSUARIO"), QString::fromUtf8("Código"),
                            TModoBusca::bmInteiroExato, QString(), true),
         TCampoBusca::Criar(QStringLiteral("USU_NOME"), QStringLiteral("Nome"),
                            TModoBusca::bmContem, QString(), true)});
    ConfigurarExportacao(QString::fromUtf8("Usuários"), PodeExportar);
    Atualizar();
}

TfrmUsuarioManutencao* TfrmUsuarioManutencao::AbrirPeloMenu(QWidget* AOwner) {
    return TfrmBasicaManutencao::AbrirPeloMenu<TfrmUsuarioManutencao>(AOwner,
                                                                      kMenuCadastroUsuarios);
}

// Returns 0 when the table is closed, empty or without a current row, so callers only have to test
// for a code above zero.
int TfrmUsuarioManutencao::CodigoSelecionado() const {
    if (!Lista.Active() || Lista.IsEmpty() || Lista.RecNo() < 0)
        return 0;
    return Lista.Value(QStringLiteral("USU_IDUSUARIO")).toInt();
}

void TfrmUsuarioManutencao::Atualizar(int Localizar) {
    // The current code is read before the table is refilled, or the position would be lost. With
    // user 7 selected, a plain refresh returns to 7, while Atualizar(12) after a save goes to 12.
    const int codigo = Localizar > 0 ? Localizar : CodigoSelecionado();
    if (!FConexao)
        return;
    platform::db::Query q(*FConexao);
    // The query is opened before the table is closed, so if it fails the rows already listed stay
    // in place.
    q.Open(
        QStringLiteral("select USU_IDUSUARIO, USU_NOME, USU_TIPO, USU_CONECTADO, "
                       "USU_TERMINALIP, USU_TERMINAL from TBUSUARIO order by USU_IDUSUARIO"));
    Lista.Close();
    Lista.Open();
    for (; !q.Eof(); q.Next()) {
        auto texto = [&q](const char* campo) {
            const auto& f = q.FieldByName(QString::fromLatin1(campo));
            // A database null stays null instead of becoming an empty text; other values lose the
            // blanks around them.
            return f.IsNull() ? QVariant() : QVariant(f.AsString().trimmed());
        };
        Lista.Append({q.FieldByName(QStringLiteral("USU_IDUSUARIO")).AsInteger(), texto("USU_NOME"),
                      TextoTipoUsuarioLista(q.FieldByName(QStringLiteral("USU_TIPO")).AsString()),
                      texto("USU_CONECTADO"), texto("USU_TERMINALIP"), texto("USU_TERMINAL")});
    }
    q.Close();
    ReaplicarBusca();
    // Gives the cursor a defined row before the key is looked up, as the wanted user may have been
    // deleted meanwhile.
    Lista.First();
    if (codigo > 0)
        Lista.Locate({QStringLiteral("USU_IDUSUARIO")}, {codigo});
    gridDados->Recarregar();
    // The current row may have changed or the list become empty, so the actions are brought into
    // line last.
    dsDadoGridDataChange();
}

// A new user needs only a master session, while edit and delete need a current row as well.
void TfrmUsuarioManutencao::dsDadoGridDataChange() {
    const bool master = SessaoMaster();
    const bool linha = CodigoSelecionado() > 0;
    AtualizarAcoesCadastro(master, master && linha, master && linha);
    // Looser than the others: a user who is not master may change his own password. Whose row it
    // is gets checked in cad_AlterarSenhaClick, when the command runs.
    cad_AlterarSenha->setEnabled(linha && SessaoIniciada() && UsuarioSessao().Codigo() > 0);
}

// The highlighted rows of the grid are separate from the current record of Lista. Several may be
// selected while CodigoSelecionado names just one, so edit and delete ask here first to avoid
// acting on a row the user did not mean.
bool TfrmUsuarioManutencao::MaisDeUmSelecionado() const {
    const auto* selecao = gridDados->Visao()->selectionModel();
    return selecao && selecao->selectedRows().size() > 1;
}

void TfrmUsuarioManutencao::cad_NovoExecute() {
    // The controller calls this method directly, so the state of the action, which carries the
    // master rule, is tested again here.
    if (!cad_Novo->isEnabled())
        return;
    AbrirFicha(0);
}

void TfrmUsuarioManutencao::cad_EditarExecute() {
    if (MaisDeUmSelecionado()) {
        TMensagemControl::ShowInformacao(QStringLiteral("Editar"), kSomenteUmRegistro);
        return;
    }
    const int codigo = CodigoSelecionado();
    if (!cad_Editar->isEnabled() || codigo <= 0)
        return;
    AbrirFicha(codigo);
}

void TfrmUsuarioManutencao::AbrirFicha(int Codigo) {
    // Stops when what is open now cannot be closed, before a second registration is created.
    if (!PodeFechar())
        return;
    auto* ficha = new TfrmUsuarioCadastro(this);
    // The menu and the key go in before Abrir, which raises if it has no menu to build the rights
    // tree from.
    ficha->DefinirMapaMenu(FMapa);
    ficha->DefinirChaveSenhas(FChaveSenhas);
    try {
        ficha->Abrir(Codigo, false);
    } catch (...) {
        // The window is already the parent, so without this a registration that failed to open
        // would stay as a hidden child until the window closes.
        delete ficha;
        throw;
    }
    // Set only after a successful Abrir, so FFicha never points to a registration that was deleted
    // above.
    FFicha = ficha;
    MostrarCadastro(
        ficha, [this] { SalvarFicha(); }, [this] { FecharFicha(); });
}

void TfrmUsuarioManutencao::SalvarFicha() {
    // A refused save leaves the registration open with what was typed, as GravarComAviso has
    // already shown the reason.
    if (!FFicha || !FFicha->GravarComAviso())
        return;
    // Read after the save, because a new user has no code before it, and before FecharFicha, which
    // clears FFicha.
    const int codigo = FFicha->Codigo();
    FecharFicha();
    Atualizar(codigo);
}

void TfrmUsuarioManutencao::FecharFicha() {
    // Cleared before the registration is ended, so nothing called on the way finds a pointer to a
    // closed one.
    FFicha = nullptr;
    EncerrarCadastro();
    dsDadoGridDataChange();
}

void TfrmUsuarioManutencao::cad_ExcluirExecute() {
    if (MaisDeUmSelecionado()) {
        TMensagemControl::ShowInformacao(kTituloExcluir, kSomenteUmRegistro);
        return;
    }
    const int codigo = CodigoSelecionado();
    if (codigo <= 0)
        return;
    // The logged-in user would be left without a registration while the program runs.
    if (SessaoIniciada() && codigo == UsuarioSessao().Codigo()) {
        TMensagemControl::ShowAviso(kTituloExcluir, kExcluirUsuarioConectado);
        return;
    }
    // Anything other than an explicit yes, closing the box included, leaves the user in place.
    if (TMensagemControl::ShowCaixa(
            QString::fromUtf8("Deseja realmente excluir o usuário selecionado?"), kTituloExcluir,
            MB_PERGUNTA_NAO_PADRAO) != mrYes)
        return;
    // The store refuses a session user who is not master.
    switch (ExcluirUsuario(codigo)) {
        case 0:
            Atualizar();
            break;
        // The row was already gone, so the list is refreshed before the notice and no longer shows
        // it when the message appears.
        case 1:
            Atualizar();
            TMensagemControl::ShowAviso(
                kTituloExcluir, QString::fromUtf8("O usuário selecionado já não consta na lista."));
            break;
        // Nothing was deleted and the row is still valid, so the list is not read again.
        case 2:
            TMensagemControl::ShowAviso(kTituloExcluir,
                                        QString::fromUtf8("Registro não pôde ser excluído porque "
                                                          "já está associado a outros registros."));
            break;
        // The outcome is unknown here. The list is reloaded so that the user can see whether the
        // row is still there before trying again.
        default:
            Atualizar();
            TMensagemControl::ShowAviso(kTituloExcluir,
                                        QString::fromUtf8("Não foi possível confirmar a exclusão. "
                                                          "Confira a lista antes de tentar "
                                                          "novamente."));
            break;
    }
}

void TfrmUsuarioManutencao::cad_AlterarSenhaClick() {
    const int codigo = CodigoSelecionado();
    // Repeats the conditions that enable the action, in case the session or the row changed since
    // then.
    if (codigo <= 0 || !SessaoIniciada() || UsuarioSessao().Codigo() <= 0)
        return;
    // With user 5 logged in and not master, row 5 goes on to the dialog and row 8 is refused.
    if (!UsuarioSessao().Master() && codigo != UsuarioSessao().Codigo()) {
        TMensagemControl::ShowCaixa(
            QString::fromUtf8("Somente o usuário master possui direitos de acesso a este usuário."),
            QStringLiteral("Erro."), MB_ICONERROR);
        return;
    }
    TfrmUsuarioSenha senha(this, true, codigo, FChaveSenhas);
    // No refresh follows, since the list's query reads no password column.
    senha.exec();
}

}  // namespace framework
