#pragma once

#include "platform/base/currency.h"
#include "platform/base/erro.h"

#include <QDateTime>
#include <QString>
#include <QVector>

namespace tax {

using platform::base::Currency;

// A refusal of the IBS/CBS calculations (bad values or percentages, exclusions above the
// services), in the system's words.
class ECalculoRTC : public platform::base::EErro {
public:
    using EErro::EErro;
};

namespace mensagens_rtc {
inline const QString kBaseNegativa = QStringLiteral("Valores da base RTC nao podem ser negativos.");
inline const QString kExclusoesExcedem =
    QStringLiteral("As exclusoes excedem o valor dos servicos.");
inline const QString kValorInvalido = QStringLiteral("Valor ou percentual RTC invalido.");
}  // namespace mensagens_rtc

// One operation indicator (cIndOp) of the national NFS-e layout.
struct TIndicadorOperacaoNFSe {
    QString Codigo;
    QString Descricao;
};

// The 28 operation indicators the rules may carry, in the table's order.
const QVector<TIndicadorOperacaoNFSe>& IndicadoresOperacaoNFSe();

// Amounts subtracted from (Deducoes, never negative) and added to (Ajuste, signed) the base.
struct TValoresAjusteBaseRTC {
    Currency Deducoes;
    Currency Ajuste;
};

// True from 1 January 2026 on (the day of the moment).
bool RTCVigente(const QDateTime& Data);
// Before 1 November 2026 any code; from then only a code of the table, exactly as written.
bool IndicadorOperacaoNFSeAceito(const QString& Codigo, const QDateTime& Data);
// The operation indicator written into a service document for its national service code.
void AjustarClassificacaoTributariaNFSe(const QString& CodigoTributacaoNacional,
                                        const QString& IndicadorRegra, QString& Indicador);
// CST 410 with classification 410004 or 410027 (the export of services).
bool ClassificacaoRTC410Especial(const QString& Classificacao, const QString& CST);
// The ISS the base excludes: none for regime "M"; the withheld ISS for "S" when withheld;
// the ISS for any other regime.
Currency ValorBaseRTCPorTipo(const QString& Regime, bool ISSRetido, Currency ValorISS,
                             Currency ValorISSRetido);
void InicializarValoresBaseRTC(TValoresAjusteBaseRTC& Valores, Currency Deducoes, Currency Ajuste);
// The IBS/CBS base of a service document: services less the unconditional discount and the
// deductions, plus the adjustment; less the ISS (to the cent) from 2026 to 2032 and less PIS and
// COFINS in 2026. Raises ECalculoRTC for negative values or a negative base.
Currency CalcularBaseRTCNFSe(const TValoresAjusteBaseRTC& Valores, Currency ValorServicos,
                             Currency ValorISS, Currency DescontoIncondicionado, Currency ValorPIS,
                             Currency ValorCOFINS, const QDateTime& Competencia);
// The tax in cents on integers: the rate reduced to four decimals, the tax rounded half up to
// the cent, less the deferred share rounded half up on its own. Raises ECalculoRTC for a base
// outside 0..99,999,999,999.9999 or a percentage outside 0..100.
double CalcularValorRTC(double Base, double Aliquota, double PercentualReducao,
                        double PercentualDiferimento);

}  // namespace tax
