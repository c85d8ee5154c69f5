#pragma once

#include "platform/base/currency.h"

#include <QString>

namespace serviceorders {

// Which tabs of the general order editor show, from the head.
struct TAbasFichaOSGeral {
    bool Objetos = false;  // "&2  Objetos", " &3  Itens", "&4  Serviços" and
    bool Itens = false;    // "Deslocamento": with a customer and a technician
    bool Servicos = false;
    bool Deslocamento = false;
    bool Cobranca = false;  // "Cobrança" and the card and cheque tabs: paid on credit
    bool Cartao = false;
    bool Cheque = false;
};

TAbasFichaOSGeral AbasFichaOSGeral(int Cliente, int Tecnico, const QString& APrazo);

// "Gerar duplicatas" and "Limpar duplicatas" act only on an order with a total above 0.
inline bool DuplicatasHabilitadas(platform::base::Currency TotalOrdem) {
    return TotalOrdem > platform::base::Currency();
}

}  // namespace serviceorders
