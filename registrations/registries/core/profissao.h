#pragma once

#include "framework/cadastro/core/configuracao_gravacao.h"

#include <QString>

namespace registrations {

// A profession of the customer card.
struct TDadosProfissao {
    QString Codigo;
    QString Descricao;
};

inline const QString kMenuProfissao = QStringLiteral("btnCadProfissao");
inline constexpr int kLimiteDescricaoProfissao = 50;

framework::TConfiguracaoGravacaoFireDAC DefinicaoProfissoes();
// The description required ("Informe a descrição.") and at most 50 characters.
QString ValidarProfissao(const TDadosProfissao& Dados);

}  // namespace registrations
