#pragma once

#include <QString>

#include "dfe/rtc/core/rtc_mono.h"
#include "dfe/rtc/core/rtc_totais.h"
#include "platform/base/currency.h"
#include "platform/base/erro.h"

// The monophasic IBS/CBS of liquefied petroleum gas (ANP code 210203001): the own tax by year,
// the check of the snapshot stored with the line and the tax withheld earlier. The functions
// raise ERegraMonofasico with the system's message.
namespace invoicing {

using platform::base::Currency;

class ERegraMonofasico : public platform::base::EErro {
public:
    using EErro::EErro;
};

// The own monophasic tax of an LPG line; the flags tell which of the rule's values were set.
struct TMonoProprioGLP {
    int Ano = 0;
    Currency Base, Quantidade, AliqUF, AliqMun, AliqCBS, AdRemIBS, AdRemCBS;
    bool AliqUFInformada = false, AliqMunInformada = false, AliqCBSInformada = false;
    bool AdRemIBSInformado = false, AdRemCBSInformado = false;
};

// Its snapshot stored with the line (Informada: a row exists).
struct TFotografiaMonoProprioGLP {
    bool Informada = false;
    QString Unidade;
    TMonoProprioGLP Dados;
    Currency ValorIBS, ValorCBS;
};

// The monophasic tax withheld earlier on a line (Informado: a row exists).
struct TMonoRetidoNF {
    bool Informado = false;
    Currency ValorIBS, ValorCBS;
};

// A classification starting "620" is monophasic: only LPG (ANP 210203001) with "620001" or
// "620006" is supported; others pass.
void ValidarMonofasicoSuportado(const QString& classificacao, qint64 codigoANP);

// The IBS ad valorem before 2029 and ad rem from 2029; the CBS ad valorem in 2026 and ad rem
// from 2027; amounts rounded to the cent (Arredondar). `grupo` null: refused.
void CalcularMonoProprioGLP(const TMonoProprioGLP& dados, dfe::TgIBSCBSMono* grupo);

// Recomputes the stored snapshot for the line (year of the note, taxable unit and quantity
// must agree), checks the stored values against it (within 0.001) and adds them to the totals.
void AplicarFotografiaMonoProprioGLP(const TFotografiaMonoProprioGLP& fotografia, int ano,
                                     const QString& unidade, dfe::TgMono* totalMono,
                                     dfe::TgIBSCBSMono* grupo, Currency quantidadeTributavel);

// The tax withheld earlier, in the group of its year; the item's own totals become 0.
void AplicarMonoRetidoGLP(int ano, dfe::TgIBSCBSMono* grupo, Currency valorIBS, Currency valorCBS);
void SomarMonoRetidoTotal(dfe::TgMono* totalMono, Currency valorIBS, Currency valorCBS);

}  // namespace invoicing
