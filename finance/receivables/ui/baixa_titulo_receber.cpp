/*
 * Keeps one process-wide factory for the settlement tab, so the receivables can open it without
 * knowing its class; a later registration replaces the earlier one.
 */
#include "finance/receivables/ui/baixa_titulo_receber.h"

namespace finance {

namespace {

TCriarBaixaTituloReceber& Registrada() {
    static TCriarBaixaTituloReceber criar;
    return criar;
}

}  // namespace

void RegistrarBaixaTituloReceber(TCriarBaixaTituloReceber Criar) {
    Registrada() = std::move(Criar);
}

TBaixaEmbutida CriarBaixaTituloReceber(QWidget* Dono, const TBaixaTituloReceber& Baixa) {
    return Registrada() ? Registrada()(Dono, Baixa) : TBaixaEmbutida{};
}

}  // namespace finance
