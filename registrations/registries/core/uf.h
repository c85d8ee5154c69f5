#pragma once

#include "framework/cadastro/core/cadastro_operacao.h"
#include "framework/cadastro/core/configuracao_gravacao.h"
#include "platform/base/currency.h"

#include <QString>

namespace registrations {

// The IBGE code and the ICMS and FCP percentages of a state.
struct TDadosUnidadeFederativa {
    int CodigoIBGE = 0;
    platform::base::Currency ICMSInterestadual;
    platform::base::Currency ICMSInterno;
    platform::base::Currency FCP;
    bool operator==(const TDadosUnidadeFederativa&) const = default;
};

// A state: its letters (typed, never changed) and name.
struct TRegistroUF {
    QString Codigo;
    QString Descricao;
    TDadosUnidadeFederativa UnidadeFederativa;
};

inline const QString kMenuUF = QStringLiteral("btnCadUF");
inline constexpr int kLimiteDescricaoUF = 30;

framework::TDefinicaoCadastro DefinicaoCadastroUF();

// A rate is acceptable when unchanged, or between 0.01 and the limit (both included).
bool PercentualUFValido(platform::base::Currency Valor, platform::base::Currency Anterior,
                        platform::base::Currency Limite);

TRegistroUF NovoUF();
bool IdentificarUF(const TRegistroUF& Dados);
QString DescreverUF(const TRegistroUF& Dados);
// Only edits; letters and IBGE code unchanged; the rates; then code and description.
QString PrepararUF(framework::TAcaoCadastroSimples Acao, const TRegistroUF& Original,
                   TRegistroUF& Dados);

}  // namespace registrations
