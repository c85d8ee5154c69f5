/*
 * Implements the edit tab and the list tab for professions, records made of a code and a
 * description. Opening the list creates a connection, a repository on it and a controller that
 * ties the list to the editor. The controller gets two callbacks: one builds and fills an edit
 * tab, the other reads the record back from it.
 */
#include "registrations/registries/ui/frm_profissao.h"

#include "framework/startup/store/dtm_conn.h"
#include "platform/db/connection.h"
#include "registrations/registries/store/profissao_cadastro.h"
#include "registrations/registries/ui/editores_registro.h"

namespace registrations {

TfrmProfissaoCadastroAba::TfrmProfissaoCadastroAba(QWidget* parent)
    : TfrmIdentificacaoCadastroAba(parent, kLimiteDescricaoProfissao) {
    setObjectName(QStringLiteral("frmProfissaoCadastroAba"));
}

void TfrmProfissaoCadastroAba::AbrirProfissao(const TDadosProfissao& Registro) {
    AbrirRegistro({Registro.Codigo, Registro.Descricao});
}

TDadosProfissao TfrmProfissaoCadastroAba::LerProfissao() const {
    const framework::TIdentificacaoCadastro id = Ler();
    return {id.Codigo, id.Descricao};
}

TfrmProfissaoManutencaoAba::TfrmProfissaoManutencaoAba(QWidget* parent)
    : framework::TfrmBasicaManutencao(parent) {
    setObjectName(QStringLiteral("frmProfissaoManutencaoAba"));
    gridDados->DefinirColunas({{"CODIGO", QString::fromUtf8("Código"), 90},
                               {"DESCRICAO", QString::fromUtf8("Descrição"), 460}});
}

TfrmProfissaoManutencaoAba::~TfrmProfissaoManutencaoAba() {
    // Releases the controller while Conexao still exists. The base class is destroyed after this
    // class's members, so a controller left there would outlive the connection its repository was
    // built on.
    AdotarControleCadastro(nullptr);
}

void TfrmProfissaoManutencaoAba::Abrir(framework::TPermissoesCadastroSimples Permissoes,
                                       bool PodeExportar) {
    framework::TfrmBasicaManutencao::Abrir(Permissoes, PodeExportar);
    Conexao = std::make_unique<platform::db::Connection>(framework::kDefinicaoConexao);
    // Built on the tab's own connection, so Conexao must be set first.
    auto repositorio = std::make_shared<TRepositorioProfissao>(*Conexao);
    IniciarControleLista<TDadosProfissao>(
        *this, std::make_unique<TControleProfissao>(
                   *this, Lista, repositorio, PodeExportar,
                   [this](const TDadosProfissao& r) -> framework::IEditorCadastro* {
                       // The list is the parent, so Qt's ownership covers the raw pointer returned
                       // here.
                       auto* aba = new TfrmProfissaoCadastroAba(this);
                       aba->AbrirProfissao(r);
                       return aba;
                   },
                   [](framework::IEditorCadastro& e) {
                       // The cast throws std::bad_cast for an editor of another type; the callback
                       // above creates the matching one.
                       return dynamic_cast<TfrmProfissaoCadastroAba&>(e).LerProfissao();
                   }));
}

TfrmProfissaoManutencaoAba* TfrmProfissaoManutencaoAba::AbrirPeloMenu(QWidget* AOwner) {
    return TfrmBasicaManutencao::AbrirPeloMenu<TfrmProfissaoManutencaoAba>(AOwner, kMenuProfissao);
}

}  // namespace registrations
