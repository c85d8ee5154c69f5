#pragma once

#include "framework/cadastro/core/cadastro_operacao.h"
#include "framework/cadastro/core/configuracao_gravacao.h"

#include <QString>

namespace registrations {

// A section of a department (CodigoPai, fixed once created) with its message for fiscal
// documents (Observacao).
struct TRegistroSecao {
    QString Codigo;
    QString Descricao;
    QString Observacao;
    int CodigoPai = 0;
};

inline const QString kMenuSecao = QStringLiteral("btnCadSecao");
inline constexpr int kLimiteDescricaoSecao = 50;
inline constexpr int kLimiteMensagemSecao = 250;

framework::TDefinicaoCadastro DefinicaoCadastroSecoes();

// A new section in the selected department (0: none).
TRegistroSecao NovaSecao(int Departamento);
bool IdentificarSecao(const TRegistroSecao& Dados);
QString DescreverSecao(const TRegistroSecao& Dados);
// Description (at most 50) and department required; the department unchanged on an edit;
// the message at most 250.
QString PrepararSecao(framework::TAcaoCadastroSimples Acao, const TRegistroSecao& Original,
                      TRegistroSecao& Dados);

}  // namespace registrations
