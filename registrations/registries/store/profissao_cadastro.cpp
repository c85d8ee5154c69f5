/*
 * Connects the profession record to the register framework through a repository, a save flow and a
 * list controller. The controller builds the flow around the repository it is handed and reads the
 * editor through a function received at construction, so no concrete form is named here. The flow
 * leaves the rules themselves to ValidarProfissao.
 */
#include "registrations/registries/store/profissao_cadastro.h"

namespace registrations {

using framework::TCamposCadastro;

TRepositorioProfissao::TRepositorioProfissao(platform::db::Connection& Conexao)
    : TRepositorioCodigoDescricao(Conexao, DefinicaoProfissoes()) {}

// Compares field by field: a field added to the record must be added here too, or a change in it
// alone would go unnoticed.
bool TRepositorioProfissao::Iguais(const TDadosProfissao& A, const TDadosProfissao& B) const {
    return A.Codigo == B.Codigo && A.Descricao == B.Descricao;
}

bool TFluxoGravacaoProfissao::Identificar(const TDadosProfissao& Dados) {
    return !Dados.Codigo.isEmpty();
}

// The original record is left unnamed because no rule here compares against it; a delete returns
// the empty, passing answer without validating.
QString TFluxoGravacaoProfissao::Preparar(framework::TAcaoCadastroSimples Acao,
                                          const TDadosProfissao&, TDadosProfissao& Dados) {
    if (Acao == framework::TAcaoCadastroSimples::csExcluir)
        return {};
    return ValidarProfissao(Dados);
}

TControleProfissao::TControleProfissao(
    framework::IJanelaListaCadastro& Form, platform::db::MemoryTable& Lista,
    std::shared_ptr<framework::IRepositorioListaCadastro<TDadosProfissao>> Repositorio,
    bool PodeExportar, framework::TCriarEditorCadastro<TDadosProfissao> Criar,
    framework::TLerEditorCadastro<TDadosProfissao> Ler)
    : TControleGravacaoCadastro(Form, Lista, std::move(Repositorio), PodeExportar, false,
                                std::move(Criar)),
      FLer(std::move(Ler)) {}

std::unique_ptr<framework::TFluxoGravacaoCadastro<TDadosProfissao>> TControleProfissao::CriarFluxo(
    std::shared_ptr<framework::IRepositorioGravacaoCadastro<TDadosProfissao>> Repositorio,
    framework::TPermissoesCadastroSimples Permissoes) {
    return std::make_unique<TFluxoGravacaoProfissao>(std::move(Repositorio), Permissoes);
}

TDadosProfissao TControleProfissao::NovoRegistro() {
    return {};
}

TDadosProfissao TControleProfissao::LerEditor(framework::IEditorCadastro& Editor) {
    return FLer(Editor);
}

QString TControleProfissao::DescreverRegistro(const TDadosProfissao& Dados) {
    return Dados.Descricao;
}

}  // namespace registrations
