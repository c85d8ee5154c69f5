/*
 * Supplies the list tab and the register tab shared by registries that have just a code and a
 * description. What differs between registries arrives in TMembroIdentificacao, from which Abrir
 * builds a connection, a repository over it and a controller that creates the register tab on
 * demand. The controller fills that tab through AbrirRegistro and reads it back through Ler. The
 * connection has to outlive the controller, which governs the order of both opening and
 * destruction.
 */
#include "framework/forms/ui/frm_identificacao_cadastro.h"

#include "framework/cadastro/store/repositorio_identificacao_cadastro.h"
#include "framework/forms/ui/enter_confirma.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/db/connection.h"
#include "platform/ui/grade_dados.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

namespace framework {

TfrmIdentificacaoCadastroAba::TfrmIdentificacaoCadastroAba(QWidget* parent, int LimiteDescricao,
                                                           int LimiteCodigo,
                                                           const QString& RotuloCodigo)
    : TfrmBasicaCadastroAba(parent) {
    setObjectName(QStringLiteral("frmIdentificacaoCadastroAba"));
    // Texts here keep the case they are typed in.
    SetTudoMaisculo(false);
    auto* campos = new QFormLayout(tbsDados);
    edCodigo = new QLineEdit(tbsDados);
    edCodigo->setObjectName(QStringLiteral("edCodigo"));
    edCodigo->setFixedWidth(80);
    // A limit of zero means the code isn't typed: the field stays visible but disabled, and still
    // shows the code of an opened record.
    if (LimiteCodigo > 0)
        edCodigo->setMaxLength(LimiteCodigo);
    else
        edCodigo->setEnabled(false);
    edDescricao = new QLineEdit(tbsDados);
    edDescricao->setObjectName(QStringLiteral("edDescricao"));
    // The limit holds for setText as well as for typing: with 50, a 51st character doesn't enter
    // the field.
    edDescricao->setMaxLength(LimiteDescricao);
    campos->addRow(RotuloCodigo, edCodigo);
    campos->addRow(QString::fromUtf8("Descrição *"), edDescricao);
    // The description is the last field: Enter there saves.
    ConfirmarComEnter(edDescricao);
}

void TfrmIdentificacaoCadastroAba::AbrirRegistro(const TIdentificacaoCadastro& Registro) {
    edCodigo->setText(Registro.Codigo);
    lbCodigo->setText(Registro.Codigo);
    edDescricao->setText(Registro.Descricao);
}

// The description isn't trimmed, so a text of two spaces reaches the validation as two spaces.
TIdentificacaoCadastro TfrmIdentificacaoCadastroAba::Ler() const {
    return {edCodigo->text().trimmed(), edDescricao->text()};
}

TfrmIdentificacaoManutencaoAba::TfrmIdentificacaoManutencaoAba(QWidget* parent,
                                                               TMembroIdentificacao Membro)
    : TfrmBasicaManutencao(parent), FMembro(std::move(Membro)) {
    gridDados->DefinirColunas({{"CODIGO", QString::fromUtf8("Código"), 90},
                               {"DESCRICAO", QString::fromUtf8("Descrição"), 460}});
}

// Conexao is a member of this class and would be destroyed before the base part that holds the
// controller, leaving the repository with a dangling reference. Dropping the controller first
// prevents that.
TfrmIdentificacaoManutencaoAba::~TfrmIdentificacaoManutencaoAba() {
    // The controller uses the connection through its repository.
    AdotarControleCadastro(nullptr);
}

void TfrmIdentificacaoManutencaoAba::Abrir(TPermissoesCadastroSimples Permissoes,
                                           bool PodeExportar) {
    TfrmBasicaManutencao::Abrir(Permissoes, PodeExportar);
    Conexao = std::make_unique<platform::db::Connection>(kDefinicaoConexao);
    auto repositorio =
        std::make_shared<TRepositorioIdentificacaoCadastro>(*Conexao, FMembro.Definicao);
    auto controle = std::make_unique<TControleIdentificacaoCadastro>(
        *this, Lista, repositorio, PodeExportar, FMembro.CodigoTexto, FMembro.Validar,
        TClasseCadastroAbaFireDAC(
            [this]() -> IEditorCadastro* { return FMembro.CriarCadastro(this); }));
    // The plain pointer is taken before the move below. Moving hands over the ownership and not
    // the object, so the closures and the last call can go on using it.
    auto* c = controle.get();
    ConfigurarComportamentoCadastro([c] { return c->PodeFecharAba(); },
                                    [c] { return c->OrientacaoFechamento(); });
    connect(gridDados, &platform::ui::TGradeDados::registroFocado, this,
            [c] { c->AtualizarAcoes(); });
    // The window owns the controller before Iniciar runs, so a failure there doesn't leave it
    // without an owner.
    AdotarControleCadastro(std::move(controle));
    c->Iniciar();
}

}  // namespace framework
