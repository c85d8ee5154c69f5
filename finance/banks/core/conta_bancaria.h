#pragma once

#include "framework/cadastro/core/cadastro_operacao.h"
#include "framework/cadastro/core/configuracao_gravacao.h"

#include <QString>

namespace finance {

// The data of a company bank account beside its code and number.
struct TDadosContaBancaria {
    int Banco = 0;               // ID_BANCO (BAN_IDBANCO)
    int NaturezaLancamento = 0;  // ID_NAT_LANCAMENTO
    QString Tipo;                // TIPO: "C" current, "P" savings, "I" investment, "O" internal
    QString Agencia;             // AGENCIA
    QString Gerente;             // GERENTE
    QString Telefone;            // TELEFONE (digits)
    bool operator==(const TDadosContaBancaria&) const = default;
};

struct TRegistroBancoConta {
    QString Codigo;     // ID_BANCO_CONTA
    QString Descricao;  // NUMERO
    TDadosContaBancaria ContaBancaria;
};

inline const QString kMenuBancoConta = QStringLiteral("btnCadBancoConta");
inline constexpr int kLimiteAgencia = 10;
inline constexpr int kLimiteNumeroConta = 20;
inline constexpr int kLimiteGerente = 50;
inline constexpr int kLimiteTelefone = 20;

inline const QString kMsgTipoContaInvalido =
    QString::fromUtf8("Selecione um tipo de conta válido.");
inline const QString kMsgLimitesAgenciaNumero =
    QString::fromUtf8("Confira os limites da agência e do número da conta.");
inline const QString kMsgLimitesGerenteTelefone =
    QString::fromUtf8("Confira os limites do nome do gerente e do telefone.");

framework::TDefinicaoCadastro DefinicaoCadastroContasBancarias();

TDadosContaBancaria CriarDadosContaBancaria();
TRegistroBancoConta CriarRegistroBancoConta();
bool RegistroBancoContaIdentificado(const TRegistroBancoConta& Dados);
QString DescreverRegistroBancoConta(const TRegistroBancoConta& Dados);
// The caption of an account type ("Conta Corrente", ...); another value as stored.
QString ExibirTipoConta(const QString& Tipo);

// Bank, nature, type, branch and number required (in that order); the type exactly C, P, I or
// O; a branch of at most 10 and a number within the limit; a manager of at most 50 and a
// phone of at most 20 characters.
QString ValidarContaBancaria(const TDadosContaBancaria& Conta, const QString& Numero,
                             int LimiteNumero);
QString ValidarRegistroBancoConta(framework::TAcaoCadastroSimples Acao,
                                  const TRegistroBancoConta& Original, TRegistroBancoConta& Dados);

}  // namespace finance
