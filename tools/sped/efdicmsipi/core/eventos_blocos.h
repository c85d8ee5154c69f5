#pragma once

#include <QString>

#include "tools/sped/txt/core/fx_txt_class.h"

namespace tools::sped::efd {

using tools::sped::TWriteRegistroEvent;

// One event of an event object: keeps the handler assigned to it and sets the same handler
// on the event of the same name of the block writer. Assigning nullptr clears both.
template <class Tratador>
class TratadorRepassado {
public:
    explicit TratadorRepassado(Tratador& destino) : destino_(destino) {}
    TratadorRepassado(const TratadorRepassado&) = delete;
    TratadorRepassado& operator=(const TratadorRepassado&) = delete;

    TratadorRepassado& operator=(Tratador tratador) {
        proprio_ = tratador;
        destino_ = std::move(tratador);
        return *this;
    }
    const Tratador& Atual() const { return proprio_; }
    explicit operator bool() const { return static_cast<bool>(proprio_); }

private:
    Tratador proprio_;
    Tratador& destino_;
};

using EventoRepassado = TratadorRepassado<TWriteRegistroEvent>;

class TFxSPEDFiscal;

// The base of the event objects: named like the component's property, owned by it.
class TEventosBloco {
public:
    TEventosBloco(TFxSPEDFiscal* owner, const QString& nome) : FOwner(owner), nome_(nome) {}
    virtual ~TEventosBloco() { FOwner = nullptr; }
    TEventosBloco(const TEventosBloco&) = delete;
    TEventosBloco& operator=(const TEventosBloco&) = delete;

    const QString& Name() const { return nome_; }
    TFxSPEDFiscal* Owner() const { return FOwner; }

protected:
    TFxSPEDFiscal* FOwner;

private:
    QString nome_;
};

}  // namespace tools::sped::efd
