/*
 * Builds the two customer group tabs: a form that turns a record into widgets and back, and the
 * list window that opens it. Abrir creates the connection, the repository and the controller in
 * that order, since each one needs the one before. The controller receives two callbacks, one that
 * makes an editor for a record and one that reads the typed record back, plus the validation
 * functions it saves through.
 */
#include "registrations/customergroups/ui/frm_cliente_grupo.h"

#include "framework/startup/store/dtm_conn.h"
#include "platform/db/connection.h"
#include "platform/ui/grade_dados.h"
#include "registrations/customergroups/store/repositorio_cliente_grupo.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace registrations {

using framework::IEditorCadastro;

TfrmClienteGrupoCadastroAba::TfrmClienteGrupoCadastroAba(QWidget* parent)
    : framework::TfrmBasicaCadastroAba(parent) {
    setObjectName(QStringLiteral("frmClienteGrupoCadastroAba"));
    SetTudoMaisculo(false);
    auto* campos = new QFormLayout(tbsDados);
    edCodigo = new QLineEdit(tbsDados);
    edCodigo->setObjectName(QStringLiteral("edCodigo"));
    // The user cannot type a code because new keys come from the generator. Ler still returns the
    // text, so an edit keeps the code of its row.
    edCodigo->setEnabled(false);
    edCodigo->setFixedWidth(80);
    edDescricao = new QLineEdit(tbsDados);
    edDescricao->setObjectName(QStringLiteral("edDescricao"));
    // The same constant drives the check in PrepararClienteGrupo, so the field and the rule stay
    // at one limit.
    edDescricao->setMaxLength(kLimiteDescricaoClienteGrupo);
    edObservacao = new QPlainTextEdit(tbsDados);
    edObservacao->setObjectName(QStringLiteral("edObservacao"));
    edObservacao->setFixedSize(530, 100);
    // Tab moves to the next field instead of inserting a tab character into the text.
    edObservacao->setTabChangesFocus(true);
    campos->addRow(QString::fromUtf8("Código"), edCodigo);
    campos->addRow(QString::fromUtf8("Descrição *"), edDescricao);
    campos->addRow(QString::fromUtf8("Observação"), edObservacao);
}

void TfrmClienteGrupoCadastroAba::AbrirRegistro(const TDadosClienteGrupo& Registro) {
    edCodigo->setText(Registro.Codigo);
    lbCodigo->setText(Registro.Codigo);
    edDescricao->setText(Registro.Descricao);
    edObservacao->setPlainText(Registro.Observacao);
}

TDadosClienteGrupo TfrmClienteGrupoCadastroAba::Ler() const {
    TDadosClienteGrupo d;
    d.Codigo = edCodigo->text().trimmed();
    d.Descricao = edDescricao->text();
    d.Observacao = edObservacao->toPlainText();
    return d;
}

TfrmClienteGrupoManutencaoAba::TfrmClienteGrupoManutencaoAba(QWidget* parent)
    : framework::TfrmBasicaManutencao(parent) {
    setObjectName(QStringLiteral("frmClienteGrupoManutencaoAba"));
    gridDados->DefinirColunas({{"CODIGO", QString::fromUtf8("Código"), 90},
                               {"DESCRICAO", QString::fromUtf8("Descrição"), 460}});
}

// Members are destroyed after this body but before the base class, so a controller left to the
// base would outlive Conexao.
TfrmClienteGrupoManutencaoAba::~TfrmClienteGrupoManutencaoAba() {
    // The controller uses the connection through its repository.
    AdotarControleCadastro(nullptr);
}

void TfrmClienteGrupoManutencaoAba::Abrir(framework::TPermissoesCadastroSimples Permissoes,
                                          bool PodeExportar) {
    framework::TfrmBasicaManutencao::Abrir(Permissoes, PodeExportar);
    Conexao = std::make_unique<platform::db::Connection>(framework::kDefinicaoConexao);
    auto repositorio = CriarRepositorio(*Conexao);
    auto controle = std::make_unique<framework::TControleCadastroTipado<TDadosClienteGrupo>>(
        *this, Lista, repositorio, PodeExportar, false,
        [this](const TDadosClienteGrupo& registro) -> IEditorCadastro* {
            auto* aba = new TfrmClienteGrupoCadastroAba(this);
            aba->AbrirRegistro(registro);
            return aba;
        },
        [](IEditorCadastro& editor) {
            // The reference cast throws std::bad_cast for another editor type; the callback above
            // creates only this one.
            return dynamic_cast<TfrmClienteGrupoCadastroAba&>(editor).Ler();
        },
        NovoClienteGrupo, PrepararClienteGrupo, IdentificarClienteGrupo, DescreverClienteGrupo);
    // The move below empties controle, so the callbacks and Iniciar use this raw pointer, which is
    // valid while the window holds the controller.
    auto* c = controle.get();
    ConfigurarComportamentoCadastro([c] { return c->PodeFecharAba(); },
                                    [c] { return c->OrientacaoFechamento(); });
    connect(gridDados, &platform::ui::TGradeDados::registroFocado, this,
            [c] { c->AtualizarAcoes(); });
    AdotarControleCadastro(std::move(controle));
    c->Iniciar();
}

std::shared_ptr<TRepositorioClienteGrupoTipado> TfrmClienteGrupoManutencaoAba::CriarRepositorio(
    platform::db::Connection& Conexao) {
    // The parameter hides the member of the same name; Abrir passes the window's own connection,
    // so both are the same object there.
    return std::make_shared<TRepositorioClienteGrupoTipado>(Conexao);
}

TfrmClienteGrupoManutencaoAba* TfrmClienteGrupoManutencaoAba::AbrirPeloMenu(QWidget* AOwner) {
    return framework::TfrmBasicaManutencao::AbrirPeloMenu<TfrmClienteGrupoManutencaoAba>(
        AOwner, kMenuClienteGrupo);
}

}  // namespace registrations
