#pragma once

#include "framework/cadastro/core/cadastro_operacao.h"
#include "framework/cadastro/core/configuracao_gravacao.h"

#include <QString>

namespace registrations {

// A customer group.
struct TDadosClienteGrupo {
    QString Codigo;
    QString Descricao;
    QString Observacao;
};

inline const QString kMenuClienteGrupo = QStringLiteral("btnCadClienteGrupo");
inline constexpr int kLimiteDescricaoClienteGrupo = 100;

// Generated numeric codes, duplicate descriptions allowed, the observation a text blob.
framework::TConfiguracaoGravacaoFireDAC DefinicaoClienteGrupo();

TDadosClienteGrupo NovoClienteGrupo();
bool IdentificarClienteGrupo(const TDadosClienteGrupo& Dados);
QString DescreverClienteGrupo(const TDadosClienteGrupo& Dados);
// Nothing for a delete; otherwise the description is required and at most 100 characters.
QString PrepararClienteGrupo(framework::TAcaoCadastroSimples Acao,
                             const TDadosClienteGrupo& Original, TDadosClienteGrupo& Dados);

}  // namespace registrations
