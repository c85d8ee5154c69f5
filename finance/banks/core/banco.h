#pragma once

#include "framework/cadastro/core/cadastro_operacao.h"
#include "framework/cadastro/core/configuracao_gravacao.h"

#include <QString>

namespace finance {

// A bank: its number typed by hand (numeric), name and nickname (what the other bank screens
// show).
struct TDadosBanco {
    QString Codigo;      // BAN_IDBANCO
    QString Descricao;   // BAN_DESCRICAO
    QString Observacao;  // BAN_APELIDO
};

inline const QString kMenuBanco = QStringLiteral("btnCadBanco");
inline constexpr int kLimiteDescricaoBanco = 50;
inline constexpr int kLimiteApelidoBanco = 30;
inline constexpr int kLimiteCodigoBanco = 5;

inline const QString kMsgCodigoBancoInvalido =
    QString::fromUtf8("Informe um código numérico maior que zero.");
inline const QString kMsgApelidoBancoLongo =
    QString::fromUtf8("O apelido do banco deve ter até 30 caracteres.");

// The bank table for the repository and the same as a register definition (its rules).
framework::TConfiguracaoGravacaoFireDAC ConfiguracaoGravacaoBancos();
framework::TDefinicaoCadastro DefinicaoCadastroBancos();

TDadosBanco CriarBanco();
bool BancoIdentificado(const TDadosBanco& Dados);
QString DescreverBanco(const TDadosBanco& Dados);
// Description, code and nickname required (named in that order), description of at most 50;
// a code that is a whole number above zero, kept as its decimal text ("0041" becomes "41");
// a nickname of at most 30. A deletion is not checked.
QString ValidarBanco(framework::TAcaoCadastroSimples Acao, const TDadosBanco& Original,
                     TDadosBanco& Dados);

}  // namespace finance
