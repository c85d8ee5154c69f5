#pragma once

#include "framework/cadastro/core/cadastro_operacao.h"
#include "framework/cadastro/core/configuracao_gravacao.h"

#include <QString>

namespace registrations {

// A city: its IBGE municipality code (typed), name, state letters and country (BACEN code;
// 0 = none, stored as NULL).
struct TRegistroCidade {
    QString Codigo;
    QString Descricao;
    int CodigoPais = 0;
    QString SiglaUF;
};

inline const QString kMenuCidade = QStringLiteral("btnCadCidade");
inline constexpr int kLimiteDescricaoCidade = 50;
inline constexpr int kLimiteCodigoCidade = 7;

framework::TDefinicaoCadastro DefinicaoCadastroCidades();

// A new city in the selected state.
TRegistroCidade NovaCidade(const QString& SiglaUF);
bool IdentificarCidade(const TRegistroCidade& Dados);
QString DescreverCidade(const TRegistroCidade& Dados);
// Description, code and state required; the code a number from 1 to 9999999, saved without
// leading zeros.
QString PrepararCidade(framework::TAcaoCadastroSimples Acao, const TRegistroCidade& Original,
                       TRegistroCidade& Dados);

}  // namespace registrations
