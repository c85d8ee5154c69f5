#pragma once

#include "framework/cadastro/core/cadastro_operacao.h"
#include "framework/cadastro/core/configuracao_gravacao.h"
#include "platform/base/currency.h"
#include "tax/tabelaipi/core/tabela_ipi.h"

#include <QString>

namespace tax {

enum class TTributoPisCofins { tpcPis, tpcCofins };

// A named PIS or COFINS setting; the nature of revenue (0 = none, NULL in the table) goes with
// the CSTs 02 to 07.
struct TRegistroTabelaPisCofins {
    QString Codigo;
    QString Descricao;
    int NaturezaReceita = 0;
    QString Observacao;  // CST, up to two characters
    platform::base::Currency Valor;
    platform::base::Currency BaseCalculo;
};

QString MenuTabelaPisCofins(TTributoPisCofins Tributo);
framework::TDefinicaoCadastro DefinicaoTabelaPisCofins(TTributoPisCofins Tributo);
framework::TDefinicaoCadastro DefinicaoTiposCSTPisCofins(TTributoPisCofins Tributo);
// The natures of revenue: OBSERVACAO their CST list ("04,06"), CLASSIFICACAO the official code.
framework::TDefinicaoCadastro DefinicaoNaturezasReceita();

bool CSTUsaNaturezaReceita(const QString& CST);
TRegistroTabelaPisCofins NovoRegistroTabelaPisCofins();
bool TabelaPisCofinsIgual(const TRegistroTabelaPisCofins& A, const TRegistroTabelaPisCofins& B);
QString ValidarTabelaPisCofins(framework::TAcaoCadastroSimples Acao,
                               const TRegistroTabelaPisCofins& Original,
                               TRegistroTabelaPisCofins& Dados);
bool IdentificarTabelaPisCofins(const TRegistroTabelaPisCofins& Dados);
QString DescreverTabelaPisCofins(const TRegistroTabelaPisCofins& Dados);

namespace mensagens_tabelas {
inline const QString kCSTSemNatureza =
    QString::fromUtf8("O CST selecionado não utiliza natureza da receita.");
inline const QString kNaturezaDeOutroCST =
    QString::fromUtf8("A natureza da receita não corresponde ao CST informado.");
}  // namespace mensagens_tabelas

}  // namespace tax
