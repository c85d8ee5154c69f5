#pragma once
// The IBS/CBS of an NFS-e: the rule registered for the classification checked against the
// NFS-e constraints, the three amounts (IBS state, IBS municipal, CBS) on a base, and what is
// stored in the IBS/CBS columns of TB_RPS with a one-line summary for the screen.

#include "platform/base/currency.h"
#include "platform/base/date_time.h"

#include <QString>

namespace nfse {

using platform::base::Currency;

// The rule as used here (percentages in percent).
struct TDadosRegraRTC {
    QString Classificacao;
    QString CST;
    QString IndicadorOperacao;
    QString IndicadorFinal;
    double AliquotaIBSUF = 0;
    double AliquotaIBSMunicipal = 0;
    double AliquotaCBS = 0;
    double ReducaoIBSUF = 0;
    double ReducaoIBSMunicipal = 0;
    double ReducaoCBS = 0;
    double DiferimentoIBSUF = 0;
    double DiferimentoIBSMunicipal = 0;
    double DiferimentoCBS = 0;
    double ReducaoOficialIBS = 0;  // of the classification
    double ReducaoOficialCBS = 0;
    bool CBS_Pendente = false;
};

struct TEntradaCalculoRTC {
    TDadosRegraRTC Regra;
    platform::base::TDateTime Competencia = 0;
    Currency Base;  // the IBS/CBS base, already computed
    QString IndicadorDestinatario;
};

// What is stored with the note: NFSE_CST_IBSCBS, NFSE_CINDOP, NFSE_IND_FINAL,
// NFSE_VL_BC_IBSCBS, NFSE_ALIQ_IBSUF, NFSE_ALIQ_IBSMUN, NFSE_ALIQ_CBS, NFSE_P_RED_IBSUF,
// NFSE_P_RED_IBSMUN, NFSE_P_RED_CBS, NFSE_P_DIF_IBSUF, NFSE_P_DIF_IBSMUN, NFSE_P_DIF_CBS,
// NFSE_VL_IBSUF, NFSE_VL_IBSMUN, NFSE_VL_CBS, in this order.
struct TDadosRTCNota {
    QString CST;
    QString IndicadorOperacao;
    QString IndicadorFinal;
    Currency Base;
    Currency AliquotaIBSUF;
    Currency AliquotaIBSMunicipal;
    Currency AliquotaCBS;
    Currency ReducaoIBSUF;
    Currency ReducaoIBSMunicipal;
    Currency ReducaoCBS;
    Currency DiferimentoIBSUF;
    Currency DiferimentoIBSMunicipal;
    Currency DiferimentoCBS;
    Currency ValorIBSUF;
    Currency ValorIBSMunicipal;
    Currency ValorCBS;

    bool operator==(const TDadosRTCNota&) const = default;
};

struct TResultadoCalculoRTC {
    TDadosRTCNota Dados;
    QString Resumo;
};

// The 73 classifications an NFS-e may carry, matched as whole codes.
bool ClassificacaoRTCPermitidaNFSe(const QString& AClassificacao);

// Raises platform::base::ERecusa with the first failed check; the amount routine's own
// "Valor ou percentual RTC invalido." for a base or percentage out of its range.
TResultadoCalculoRTC CalcularRTCNota(const TEntradaCalculoRTC& AEntrada);

// The rule checks (each raises with its text).
void ValidarValoresClassificacaoSemTributo(const TDadosRegraRTC& ARegra, const QString& ACST);
void ValidarPercentuaisRTC(const TDadosRegraRTC& ARegra);
void ValidarReducaoEDiferimentoRTC(const TDadosRegraRTC& ARegra, const QString& ACST);

}  // namespace nfse
