#pragma once

#include "framework/cadastro/core/cadastro_operacao.h"
#include "framework/cadastro/core/configuracao_gravacao.h"
#include "platform/base/currency.h"

#include <QString>

namespace registrations {

struct TDadosParcelamento {
    int Natureza = 0;
    int Quantidade = 0;
    int Intervalo = 0;
    QString TipoJuro;       // "P" percentage, "V" amount
    QString Periodicidade;  // "D" daily, "M" monthly
    bool PrimeiraAVista = false;
    bool DiferencaNaPrimeira = false;
    bool operator==(const TDadosParcelamento&) const = default;
};

// An installment plan; Valor is the interest.
struct TRegistroParcelamento {
    QString Codigo;
    QString Descricao;
    TDadosParcelamento Parcelamento;
    platform::base::Currency Valor;
};

inline const QString kMenuParcelamento = QStringLiteral("btnCadParcelamento");
inline constexpr int kLimiteDescricaoParcelamento = 50;

framework::TDefinicaoCadastro DefinicaoCadastroParcelamentos();

// One instalment every 30 days, percentage per day, the difference in the first one.
TRegistroParcelamento NovoParcelamento();
bool IdentificarParcelamento(const TRegistroParcelamento& Dados);
QString DescreverParcelamento(const TRegistroParcelamento& Dados);
// Description, nature, count, interval, interest type and periodicity required, listed
// together in that order.
QString PrepararParcelamento(framework::TAcaoCadastroSimples Acao,
                             const TRegistroParcelamento& Original, TRegistroParcelamento& Dados);

}  // namespace registrations
