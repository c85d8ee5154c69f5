#pragma once

#include "framework/cadastro/core/cadastro_operacao.h"
#include "framework/cadastro/core/configuracao_gravacao.h"
#include "platform/base/currency.h"

#include <QString>
#include <QStringList>

namespace finance {

// ---- Cards (TBCARTAO) ----

struct TDadosCartao {
    int Terminal = 0;                      // CRT_IDCARTAOTERMINAL, 0: none
    int Financeira = 0;                    // CRT_IDFINANCEIRA, 0: none
    QString Tipo;                          // CRT_TIPO: "D" debit, "C" credit
    platform::base::Currency Mensalidade;  // CRT_VLRTXMENSAL
    platform::base::Currency OutrasTaxas;  // CRT_VLRTXOUTRAS
    bool operator==(const TDadosCartao&) const = default;
};

struct TRegistroCartao {
    QString Codigo;     // CRT_IDCARTAO
    QString Descricao;  // CRT_DESCRICAO
    TDadosCartao Cartao;
    platform::base::Currency Valor;  // CRT_VLRTXADMINISTRATIVA, the administration fee rate
    bool operator==(const TRegistroCartao&) const = default;
};

// ---- Terminals (TBCARTAOTERMINAL) ----

struct TDadosCartaoTerminal {
    QString Codigo;                  // CTR_IDCARTAOTERMINAL
    QString Descricao;               // CTR_DESCRICAO
    platform::base::Currency Valor;  // CTR_VLRALUGUEL, the monthly rent
    bool operator==(const TDadosCartaoTerminal&) const = default;
};

// ---- Financial companies (TBCARTAOFINANCEIRA) ----

struct TDadosFinanceiraCartao {
    QString CNPJ;               // CNPJ (digits)
    QString InscricaoEstadual;  // IE
    QString Endereco;           // ENDERECO
    QString Numero;             // NUMERO
    QString Complemento;        // COMPLE
    QString Bairro;             // BAIRRO
    int CodigoMunicipio = 0;    // COD_MUN (IBGE), 0: none
    bool operator==(const TDadosFinanceiraCartao&) const = default;
};

struct TRegistroCartaoFinanceira {
    QString Codigo;     // ID
    QString Descricao;  // NOME, the company name
    TDadosFinanceiraCartao FinanceiraCartao;
    QString SiglaUF;  // UF
    bool operator==(const TRegistroCartaoFinanceira&) const = default;
};

inline const QString kMenuCartao = QStringLiteral("btnCadCartao");
inline const QString kMenuCartaoTerminal = QStringLiteral("btnCadTerminal");
inline const QString kMenuCartaoFinanceira = QStringLiteral("btnCadFinanceira");
inline constexpr int kLimiteDescricaoCartao = 50;
inline constexpr int kLimiteDescricaoTerminal = 20;
inline constexpr int kLimiteDescricaoFinanceira = 100;

inline const QString kMsgTipoCartao = QString::fromUtf8("Selecione débito ou crédito.");
inline const QString kMsgLimitesCnpjIe =
    QString::fromUtf8("Confira os limites do CNPJ e da inscrição estadual.");
inline const QString kMsgLimitesEnderecoFinanceira =
    QString::fromUtf8("Confira os limites dos campos do endereço.");
inline const QString kMsgUFInvalida = QString::fromUtf8("Selecione uma UF válida.");
inline const QString kMsgTerminalEmUso =
    QString::fromUtf8("O terminal está no cadastro de um cartão e não pode ser excluído.");
inline const QString kMsgFinanceiraEmUso =
    QString::fromUtf8("A financeira está no cadastro de um cartão e não pode ser excluída.");

framework::TDefinicaoCadastro DefinicaoCadastroCartoes();
framework::TConfiguracaoGravacaoFireDAC ConfiguracaoGravacaoTerminais();
framework::TDefinicaoCadastro DefinicaoCadastroTerminais();
framework::TDefinicaoCadastro DefinicaoCadastroFinanceiras();

TRegistroCartao CriarCartao();  // type "D"
bool CartaoIdentificado(const TRegistroCartao& Dados);
QString DescreverCartao(const TRegistroCartao& Dados);
// "D" "Débito", "C" "Crédito", any other text as stored.
QString ExibirTipoCartao(const QString& Tipo);
// Description (and the type item "Selecione débito ou crédito.") required; a description of at
// most 50. A deletion is not checked.
QString ValidarCartao(framework::TAcaoCadastroSimples Acao, const TRegistroCartao& Original,
                      TRegistroCartao& Dados);

TDadosCartaoTerminal CriarTerminal();
bool TerminalIdentificado(const TDadosCartaoTerminal& Dados);
QString DescreverTerminal(const TDadosCartaoTerminal& Dados);
// The description required, at most 20. A deletion is not checked.
QString ValidarTerminal(framework::TAcaoCadastroSimples Acao, const TDadosCartaoTerminal& Original,
                        TDadosCartaoTerminal& Dados);

TRegistroCartaoFinanceira CriarFinanceira();
bool FinanceiraIdentificada(const TRegistroCartaoFinanceira& Dados);
QString DescreverFinanceira(const TRegistroCartaoFinanceira& Dados);
// The name, CNPJ, state registration, address, number and district required; a name of at most
// 100; then the limits of the CNPJ (14) and state registration (15), of the address fields
// (60, 10, 60, 60) and a UF of exactly two letters when given. A deletion is not checked.
QString ValidarFinanceira(framework::TAcaoCadastroSimples Acao,
                          const TRegistroCartaoFinanceira& Original,
                          TRegistroCartaoFinanceira& Dados);
QString ValidarLimitesFinanceira(const TRegistroCartaoFinanceira& Dados);

}  // namespace finance
