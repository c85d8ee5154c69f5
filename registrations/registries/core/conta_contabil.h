#pragma once

#include "framework/cadastro/core/cadastro_operacao.h"
#include "framework/cadastro/core/configuracao_gravacao.h"

#include <QString>
#include <array>

namespace registrations {

struct TDadosContaContabil {
    int Nivel = 0;
    QString Tipo;      // "A" analytic, "S" synthetic
    QString Natureza;  // "01" ... "05", "09"
    QString CodigoAnalitico;
    QString CodigoRFB;
    QString CNPJ;
    bool operator==(const TDadosContaContabil&) const = default;
};

// An account of the chart of accounts; Descricao is its name.
struct TRegistroContaContabil {
    QString Codigo;
    QString Descricao;
    TDadosContaContabil ContaContabil;
};

inline const QString kMenuContaContabil = QStringLiteral("btnContaContabil");
inline constexpr int kLimiteNomeConta = 60;
inline constexpr int kLimiteCodigoAnalitico = 255;
inline constexpr int kLimiteCodigoRFB = 60;
inline constexpr int kLimiteCNPJConta = 15;

// The account natures of the SPED chart-of-accounts record with their captions.
const std::array<std::pair<const char*, const char*>, 6>& NaturezasContaContabil();
// "Analítica", "Sintética" or "Desconhecido" (exact comparison).
QString ExibirTipo(const QString& Tipo);
// The nature's caption or "Desconhecido" (exact comparison).
QString ExibirNatureza(const QString& Natureza);

framework::TDefinicaoCadastro DefinicaoCadastroContasContabeis();

// Level 1, analytic, nature "09".
TRegistroContaContabil NovaContaContabil();
bool IdentificarContaContabil(const TRegistroContaContabil& Dados);
QString DescreverContaContabil(const TRegistroContaContabil& Dados);
// Type and nature required (both lines when both miss); then the limits of the name, the
// codes and the CNPJ.
QString ValidarContaContabil(const TRegistroContaContabil& Dados, int LimiteNome);
QString PrepararContaContabil(framework::TAcaoCadastroSimples Acao,
                              const TRegistroContaContabil& Original,
                              TRegistroContaContabil& Dados);

}  // namespace registrations
