#pragma once

#include "framework/forms/ui/frm_basica_cadastro_aba.h"
#include "platform/base/currency.h"

#include <QDateTime>
#include <functional>

namespace finance {

// What the receivables list hands to the settlement of its one chosen title: the title and
// its customer, nature, due date and amounts, and what to do after a confirmed settlement
// (close the tab and reload the list on the title).
struct TBaixaTituloReceber {
    qint64 Titulo = 0;
    int Cliente = 0;
    int Natureza = 0;
    QDateTime Vencimento;
    platform::base::Currency Principal, Juros, Descontos, Total;
    std::function<void()> AoConfirmar;
};

// The settlement tab to embed over the list and its own confirmation.
struct TBaixaEmbutida {
    framework::TfrmBasicaCadastroAba* Aba = nullptr;
    std::function<void()> Confirmar;
};

// The settlement sits above the receivables: the program registers it at start-up.
using TCriarBaixaTituloReceber =
    std::function<TBaixaEmbutida(QWidget* Dono, const TBaixaTituloReceber& Baixa)>;
void RegistrarBaixaTituloReceber(TCriarBaixaTituloReceber Criar);
// The registered settlement's tab, ready to be shown; none (Aba null) while none is registered.
TBaixaEmbutida CriarBaixaTituloReceber(QWidget* Dono, const TBaixaTituloReceber& Baixa);

}  // namespace finance
