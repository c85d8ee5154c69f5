#pragma once

#include "framework/cadastro/core/configuracao_gravacao.h"
#include "framework/cadastro/core/identificacao_cadastro.h"

#include <QString>

namespace registrations {

// The code-and-description members of the auxiliary registries: their menu commands
// (the rights keys), table definitions and rules.

inline const QString kMenuMarca = QStringLiteral("btnCadMarca");
inline const QString kMenuUnidade = QStringLiteral("btnCadUnidade");
inline const QString kMenuDepartamento = QStringLiteral("btnCadDepartamento");
inline const QString kMenuPais = QStringLiteral("btnCadPais");
inline const QString kMenuTipoDocumento = QStringLiteral("btnCadTipoDocumento");
inline const QString kMenuCarroCor = QStringLiteral("btnCarroCor");
inline const QString kMenuCarroMarca = QStringLiteral("btnCarroMarca");
inline const QString kMenuCombustivel = QStringLiteral("btnCarroCombustivel");
inline const QString kMenuMecanico = QStringLiteral("btnMecanico");

inline constexpr int kLimiteDescricaoIdentificacao = 50;
inline constexpr int kLimiteDescricaoUnidade = 20;
inline constexpr int kLimiteCodigoUnidade = 3;
inline constexpr int kLimiteDescricaoPais = 60;
inline constexpr int kLimiteCodigoPais = 4;

// Units: the code typed as text (at most three characters).
framework::TConfiguracaoGravacaoFireDAC DefinicaoUnidades();
QString ValidarUnidade(framework::TIdentificacaoCadastro& Dados);

// Departments: generated codes, unique descriptions.
framework::TDefinicaoCadastro DefinicaoCadastroDepartamentos();
QString ValidarDepartamento(framework::TIdentificacaoCadastro& Dados);

// Countries: the BACEN code typed, numeric.
framework::TDefinicaoCadastro DefinicaoCadastroPaises();
// The code must be a number above 0 (rewritten without leading zeros); the description is
// required and at most 60 characters.
QString ValidarPais(framework::TIdentificacaoCadastro& Dados);

// Document types: highest code plus one; rows with INTERNO = "S" may be edited, not deleted.
framework::TConfiguracaoGravacaoFireDAC DefinicaoTiposDocumento();

// The vehicle lookups and the workshop's mechanics.
framework::TDefinicaoCadastro DefinicaoCadastroCoresVeiculo();
framework::TDefinicaoCadastro DefinicaoCadastroMarcasVeiculo();
framework::TDefinicaoCadastro DefinicaoCadastroCombustiveis();
framework::TConfiguracaoGravacaoFireDAC DefinicaoMecanicos();

// The description required and at most 50 characters (no typed code).
QString ValidarDescricao50(framework::TIdentificacaoCadastro& Dados);

// The integer a typed numeric code converts to (after trimming); 0 when it does not.
qint64 CodigoNumerico(const QString& Codigo);

}  // namespace registrations
