#pragma once

#include "framework/cadastro/core/cadastro_operacao.h"
#include "framework/cadastro/core/configuracao_gravacao.h"
#include "platform/base/currency.h"

#include <QDate>
#include <QString>
#include <array>
#include <optional>

namespace tax {

using platform::base::Currency;

// The 26 values of a rule, each present or absent (NULL in the table), in table order.
struct TDadosRegraRTC {
    std::optional<QDate> DtIniVigencia;
    std::optional<QDate> DtFimVigencia;
    std::optional<QString> CstIbscbs;
    // ALIQ_IBSUF .. P_CREDPRES_CBS, in the order of kPercentuaisRegraRTC.
    std::array<std::optional<Currency>, 15> Percentuais;
    std::optional<QString> IndMonofasico;
    std::optional<QString> CstIs;
    std::optional<QString> CclasstribIs;
    std::optional<QString> Ccredpres;
    std::optional<QString> NfseCindop;
    std::optional<QString> NfseIndFinal;
    std::optional<QString> NfseIndDest;
    std::optional<QString> CbsPendente;
    bool operator==(const TDadosRegraRTC&) const = default;
};

inline const std::array<const char*, 15> kPercentuaisRegraRTC = {
    "ALIQ_IBSUF",      "ALIQ_IBSMUN",      "ALIQ_CBS",      "ALIQ_IS",        "P_RED_IBSUF",
    "P_RED_IBSMUN",    "P_RED_CBS",        "P_DIF_IBSUF",   "P_DIF_IBSMUN",   "P_DIF_CBS",
    "P_DEVTRIB_IBSUF", "P_DEVTRIB_IBSMUN", "P_DEVTRIB_CBS", "P_CREDPRES_IBS", "P_CREDPRES_CBS"};

// A rule: its classification (the key with the start date), description and values.
struct TRegistroRTCRegra {
    QString Codigo;
    QString Descricao;
    TDadosRegraRTC RTCRegra;
    bool operator==(const TRegistroRTCRegra&) const = default;
};

inline const QString kMenuRegrasRTC = QStringLiteral("btnCadRegrasRTC");

namespace mensagens_regra_rtc {
inline const QString kCodigoLongo =
    QString::fromUtf8("A classificação tributária deve ter até 15 caracteres.");
inline const QString kCSTLongo = QString::fromUtf8("O CST IBS/CBS deve ter até três caracteres.");
inline const QString kDescricaoLonga =
    QString::fromUtf8("A descrição deve ter até 250 caracteres.");
inline const QString kFimAntesInicio =
    QString::fromUtf8("O fim da vigência deve ser igual ou posterior ao início.");
// %1 the classification, %2 the start (dd/mm/yyyy).
inline const QString kRegraRepetida =
    QString::fromUtf8("Já existe regra da classificação %1 com início em %2.");
}  // namespace mensagens_regra_rtc

// "Regras da Reforma Tributária" on TB_RTC_REGRA, keyed by the typed classification.
framework::TDefinicaoCadastro DefinicaoRegraRTC();
// All fifteen percentages present and 0, monophasic "N", personal use "0", destination "0",
// CBS pending "N"; dates, CST, selective-tax data, credit code and indicator absent.
TRegistroRTCRegra NovaRegraRTC();
// Required classification, start and CST; then the lengths (untrimmed) and the end not before
// the start. Empty when valid.
QString ValidarRegraRTC(const QString& Codigo, const QString& Descricao,
                        const TDadosRegraRTC& Dados);
QString PrepararRegraRTC(framework::TAcaoCadastroSimples Acao, const TRegistroRTCRegra& Original,
                         TRegistroRTCRegra& Dados);
bool IdentificarRegraRTC(const TRegistroRTCRegra& Dados);
QString DescreverRegraRTC(const TRegistroRTCRegra& Dados);

}  // namespace tax
