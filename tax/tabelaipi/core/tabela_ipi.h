/*
 * Declares the IPI settings record with the rules, limits and messages that its repository and
 * forms share.
 */
#pragma once

#include "framework/cadastro/core/cadastro_operacao.h"
#include "framework/cadastro/core/configuracao_gravacao.h"
#include "platform/base/currency.h"

#include <QString>

namespace tax {

// A named IPI setting: the CST is the framework's observation, the rate its value.
struct TRegistroTabelaIPI {
    QString Codigo;
    QString Descricao;
    QString Observacao;  // CST, up to two characters
    // Rate in percent, stored in PC_ALIQUOTA.
    platform::base::Currency Valor;
    // Calculation base in percent, stored in PC_BC, which the framework's generic fields do not
    // cover.
    platform::base::Currency BaseCalculo;
};

inline const QString kMenuTabelaIPI = QStringLiteral("btnTabelaIPI");
// Used by the table definition, the validation and the description box, so a change here reaches
// all three.
inline constexpr int kLimiteDescricaoTabela = 50;

framework::TDefinicaoCadastro DefinicaoTabelaIPI();
framework::TDefinicaoCadastro DefinicaoTiposIPI();
TRegistroTabelaIPI NovoRegistroTabelaIPI();
bool TabelaIPIIgual(const TRegistroTabelaIPI& A, const TRegistroTabelaIPI& B);
// Returns the message to show, or an empty string when the record is accepted.
QString ValidarTabelaIPI(framework::TAcaoCadastroSimples Acao, const TRegistroTabelaIPI& Original,
                         TRegistroTabelaIPI& Dados);
bool IdentificarTabelaIPI(const TRegistroTabelaIPI& Dados);
QString DescreverTabelaIPI(const TRegistroTabelaIPI& Dados);

namespace mensagens_tabelas {
inline const QString kCSTLongo = QString::fromUtf8("O CST deve ter até dois caracteres.");
inline const QString kNegativos =
    QString::fromUtf8("A base de cálculo e a alíquota não podem ser negativas.");
}  // namespace mensagens_tabelas

}  // namespace tax
