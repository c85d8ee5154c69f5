#include "registrations/registries/ui/frm_identificacoes.h"

#include "framework/cadastro/store/repositorio_identificacao_cadastro.h"
#include "registrations/registries/core/identificacoes.h"

namespace registrations {

TfrmMarcaCadastroAba::TfrmMarcaCadastroAba(QWidget* parent)
    : TfrmIdentificacaoCadastroAba(parent, kLimiteDescricaoIdentificacao, 0) {
    setObjectName(QStringLiteral("frmMarcaCadastroAba"));
}

TfrmMarcaManutencaoAba::TfrmMarcaManutencaoAba(QWidget* parent)
    : TfrmIdentificacaoManutencaoAba(
          parent, {kMenuMarca, framework::DefinicaoCadastroMarcas(), framework::ValidarMarca, false,
                   [](QWidget* dono) -> framework::TfrmIdentificacaoCadastroAba* {
                       return new TfrmMarcaCadastroAba(dono);
                   }}) {
    setObjectName(QStringLiteral("frmMarcaManutencaoAba"));
}

TfrmMarcaManutencaoAba* TfrmMarcaManutencaoAba::AbrirPeloMenu(QWidget* AOwner) {
    return TfrmBasicaManutencao::AbrirPeloMenu<TfrmMarcaManutencaoAba>(AOwner, kMenuMarca);
}

TfrmUnidadeCadastroAba::TfrmUnidadeCadastroAba(QWidget* parent)
    : TfrmIdentificacaoCadastroAba(parent, kLimiteDescricaoUnidade, kLimiteCodigoUnidade) {
    setObjectName(QStringLiteral("frmUnidadeCadastroAba"));
}

TfrmUnidadeManutencaoAba::TfrmUnidadeManutencaoAba(QWidget* parent)
    : TfrmIdentificacaoManutencaoAba(
          parent, {kMenuUnidade, DefinicaoUnidades(), ValidarUnidade, true,
                   [](QWidget* dono) -> framework::TfrmIdentificacaoCadastroAba* {
                       return new TfrmUnidadeCadastroAba(dono);
                   }}) {
    setObjectName(QStringLiteral("frmUnidadeManutencaoAba"));
}

TfrmUnidadeManutencaoAba* TfrmUnidadeManutencaoAba::AbrirPeloMenu(QWidget* AOwner) {
    return TfrmBasicaManutencao::AbrirPeloMenu<TfrmUnidadeManutencaoAba>(AOwner, kMenuUnidade);
}

TfrmDepartamentoCadastroAba::TfrmDepartamentoCadastroAba(QWidget* parent)
    : TfrmIdentificacaoCadastroAba(parent, kLimiteDescricaoIdentificacao, 0) {
    setObjectName(QStringLiteral("frmDepartamentoCadastroAba"));
}

TfrmDepartamentoManutencaoAba::TfrmDepartamentoManutencaoAba(QWidget* parent)
    : TfrmIdentificacaoManutencaoAba(
          parent, {kMenuDepartamento,
                   framework::ConfiguracaoDaDefinicaoCadastro(DefinicaoCadastroDepartamentos()),
                   ValidarDepartamento, false,
                   [](QWidget* dono) -> framework::TfrmIdentificacaoCadastroAba* {
                       return new TfrmDepartamentoCadastroAba(dono);
                   }}) {
    setObjectName(QStringLiteral("frmDepartamentoManutencaoAba"));
}

TfrmDepartamentoManutencaoAba* TfrmDepartamentoManutencaoAba::AbrirPeloMenu(QWidget* AOwner) {
    return TfrmBasicaManutencao::AbrirPeloMenu<TfrmDepartamentoManutencaoAba>(AOwner,
                                                                              kMenuDepartamento);
}

TfrmPaisCadastroAba::TfrmPaisCadastroAba(QWidget* parent)
    : TfrmIdentificacaoCadastroAba(parent, kLimiteDescricaoPais, kLimiteCodigoPais,
                                   QStringLiteral("BACEN *")) {
    setObjectName(QStringLiteral("frmPaisCadastroAba"));
}

TfrmPaisManutencaoAba::TfrmPaisManutencaoAba(QWidget* parent)
    : TfrmIdentificacaoManutencaoAba(
          parent,
          {kMenuPais, framework::ConfiguracaoDaDefinicaoCadastro(DefinicaoCadastroPaises()),
           ValidarPais, false, [](QWidget* dono) -> framework::TfrmIdentificacaoCadastroAba* {
               return new TfrmPaisCadastroAba(dono);
           }}) {
    setObjectName(QStringLiteral("frmPaisManutencaoAba"));
}

TfrmPaisManutencaoAba* TfrmPaisManutencaoAba::AbrirPeloMenu(QWidget* AOwner) {
    return TfrmBasicaManutencao::AbrirPeloMenu<TfrmPaisManutencaoAba>(AOwner, kMenuPais);
}

TfrmTipoDocumentoCadastroAba::TfrmTipoDocumentoCadastroAba(QWidget* parent)
    : TfrmIdentificacaoCadastroAba(parent, kLimiteDescricaoIdentificacao, 0) {
    setObjectName(QStringLiteral("frmTipoDocumentoCadastroAba"));
}

TfrmTipoDocumentoManutencaoAba::TfrmTipoDocumentoManutencaoAba(QWidget* parent)
    : TfrmIdentificacaoManutencaoAba(
          parent, {kMenuTipoDocumento, DefinicaoTiposDocumento(), ValidarDescricao50, false,
                   [](QWidget* dono) -> framework::TfrmIdentificacaoCadastroAba* {
                       return new TfrmTipoDocumentoCadastroAba(dono);
                   }}) {
    setObjectName(QStringLiteral("frmTipoDocumentoManutencaoAba"));
}

TfrmTipoDocumentoManutencaoAba* TfrmTipoDocumentoManutencaoAba::AbrirPeloMenu(QWidget* AOwner) {
    return TfrmBasicaManutencao::AbrirPeloMenu<TfrmTipoDocumentoManutencaoAba>(AOwner,
                                                                               kMenuTipoDocumento);
}

TfrmCarroCorCadastroAba::TfrmCarroCorCadastroAba(QWidget* parent)
    : TfrmIdentificacaoCadastroAba(parent, kLimiteDescricaoIdentificacao, 0) {
    setObjectName(QStringLiteral("frmCarroCorCadastroAba"));
}

TfrmCarroCorManutencaoAba::TfrmCarroCorManutencaoAba(QWidget* parent)
    : TfrmIdentificacaoManutencaoAba(
          parent, {kMenuCarroCor,
                   framework::ConfiguracaoDaDefinicaoCadastro(DefinicaoCadastroCoresVeiculo()),
                   ValidarDescricao50, false,
                   [](QWidget* dono) -> framework::TfrmIdentificacaoCadastroAba* {
                       return new TfrmCarroCorCadastroAba(dono);
                   }}) {
    setObjectName(QStringLiteral("frmCarroCorManutencaoAba"));
}

TfrmCarroCorManutencaoAba* TfrmCarroCorManutencaoAba::AbrirPeloMenu(QWidget* AOwner) {
    return TfrmBasicaManutencao::AbrirPeloMenu<TfrmCarroCorManutencaoAba>(AOwner, kMenuCarroCor);
}

TfrmCarroMarcaCadastroAba::TfrmCarroMarcaCadastroAba(QWidget* parent)
    : TfrmIdentificacaoCadastroAba(parent, kLimiteDescricaoIdentificacao, 0) {
    setObjectName(QStringLiteral("frmCarroMarcaCadastroAba"));
}

TfrmCarroMarcaManutencaoAba::TfrmCarroMarcaManutencaoAba(QWidget* parent)
    : TfrmIdentificacaoManutencaoAba(
          parent, {kMenuCarroMarca,
                   framework::ConfiguracaoDaDefinicaoCadastro(DefinicaoCadastroMarcasVeiculo()),
                   ValidarDescricao50, false,
                   [](QWidget* dono) -> framework::TfrmIdentificacaoCadastroAba* {
                       return new TfrmCarroMarcaCadastroAba(dono);
                   }}) {
    setObjectName(QStringLiteral("frmCarroMarcaManutencaoAba"));
}

TfrmCarroMarcaManutencaoAba* TfrmCarroMarcaManutencaoAba::AbrirPeloMenu(QWidget* AOwner) {
    return TfrmBasicaManutencao::AbrirPeloMenu<TfrmCarroMarcaManutencaoAba>(AOwner,
                                                                            kMenuCarroMarca);
}

TfrmCombustivelCadastroAba::TfrmCombustivelCadastroAba(QWidget* parent)
    : TfrmIdentificacaoCadastroAba(parent, kLimiteDescricaoIdentificacao, 0) {
    setObjectName(QStringLiteral("frmCombustivelCadastroAba"));
}

TfrmCombustivelManutencaoAba::TfrmCombustivelManutencaoAba(QWidget* parent)
    : TfrmIdentificacaoManutencaoAba(
          parent, {kMenuCombustivel,
                   framework::ConfiguracaoDaDefinicaoCadastro(DefinicaoCadastroCombustiveis()),
                   ValidarDescricao50, false,
                   [](QWidget* dono) -> framework::TfrmIdentificacaoCadastroAba* {
                       return new TfrmCombustivelCadastroAba(dono);
                   }}) {
    setObjectName(QStringLiteral("frmCombustivelManutencaoAba"));
}

TfrmCombustivelManutencaoAba* TfrmCombustivelManutencaoAba::AbrirPeloMenu(QWidget* AOwner) {
    return TfrmBasicaManutencao::AbrirPeloMenu<TfrmCombustivelManutencaoAba>(AOwner,
                                                                             kMenuCombustivel);
}

TfrmMecanicoCadastroAba::TfrmMecanicoCadastroAba(QWidget* parent)
    : TfrmIdentificacaoCadastroAba(parent, kLimiteDescricaoIdentificacao, 0) {
    setObjectName(QStringLiteral("frmMecanicoCadastroAba"));
}

TfrmMecanicoManutencaoAba::TfrmMecanicoManutencaoAba(QWidget* parent)
    : TfrmIdentificacaoManutencaoAba(
          parent, {kMenuMecanico, DefinicaoMecanicos(), ValidarDescricao50, false,
                   [](QWidget* dono) -> framework::TfrmIdentificacaoCadastroAba* {
                       return new TfrmMecanicoCadastroAba(dono);
                   }}) {
    setObjectName(QStringLiteral("frmMecanicoManutencaoAba"));
}

TfrmMecanicoManutencaoAba* TfrmMecanicoManutencaoAba::AbrirPeloMenu(QWidget* AOwner) {
    return TfrmBasicaManutencao::AbrirPeloMenu<TfrmMecanicoManutencaoAba>(AOwner, kMenuMecanico);
}

}  // namespace registrations
