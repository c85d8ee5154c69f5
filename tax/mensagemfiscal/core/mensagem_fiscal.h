#pragma once

#include "framework/cadastro/core/configuracao_gravacao.h"
#include "framework/cadastro/core/identificacao_cadastro.h"

namespace tax {

inline const QString kMenuMensagemNF = QStringLiteral("btnCadMensagemNF");
inline constexpr int kLimiteMensagemFiscal = 300;

// TBMENSAGEMNF: codes from GEN_TBMENSAGEMNF_ID, the text as the description.
framework::TConfiguracaoGravacaoFireDAC ConfiguracaoMensagensFiscais();
// The text is required and holds at most 300 characters.
QString ValidarMensagemFiscal(framework::TIdentificacaoCadastro& Dados);

}  // namespace tax
