#pragma once

#include <QThread>
#include <functional>
#include <memory>
#include <stdexcept>

#include "dfe/dfe/core/fx_dfe.h"

// The fiscal core's component as a transport family (CT-e, MDF-e) has it: its settings of the
// family's kind (Config, made with the component), the wait between receipt queries and the
// status codes both families read alike.

namespace transport::componente {

template <class Config>
class TFxTransporte : public dfe::TFxDFe {
public:
    Config& Configuracoes() { return static_cast<Config&>(TFxDFe::Configuracoes()); }
    const Config& Configuracoes() const {
        return static_cast<const Config&>(
            const_cast<TFxTransporte*>(this)->TFxDFe::Configuracoes());
    }

    // The wait between receipt queries of a batch (milliseconds); a sleep by default.
    std::function<void(unsigned)> AguardarConsultaRecibo = [](unsigned ms) {
        if (ms > 0)
            QThread::msleep(ms);
    };

    static bool cStatConfirmado(int aValue) { return aValue == 100 || aValue == 150; }
    static bool cStatCancelado(int aValue) {
        return aValue == 101 || aValue == 151 || aValue == 155;
    }

protected:
    TFxTransporte() : TFxDFe([](TFxDFe* dono) { return std::make_unique<Config>(dono); }) {}
};

// Links a print component (impressao, now linked to atual) to value, a component of the family's
// kind Fx (any other kind raises erro), both ways: the old component loses its link (obter and
// definir are the component's link getter and setter).
template <class Fx, class Impressao>
void VincularComponente(Impressao* impressao, Fx*& atual, dfe::TFxDFe* value, const char* erro,
                        Impressao* (Fx::*obter)() const, void (Fx::*definir)(Impressao*)) {
    if (value == atual)
        return;
    auto* fx = dynamic_cast<Fx*>(value);
    if (value && !fx)
        throw std::runtime_error(erro);
    if (atual && (atual->*obter)() == impressao)
        (atual->*definir)(nullptr);
    atual = nullptr;
    if (fx)
        (fx->*definir)(impressao);
}

}  // namespace transport::componente
