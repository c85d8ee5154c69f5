#pragma once

#include "platform/db/memory_table.h"

#include <QString>
#include <QVector>

namespace finance {

// One item of the liquidation's nature list.
struct TNaturezaBaixaCartao {
    int Codigo = 0;
    QString Descricao;
};

// The natures and accounts the card liquidation offers, with the preselection of the settings
// of section FECHACARTAO, which keep list positions (not codes).
struct TNaturezasContasCartao {
    platform::db::MemoryTable Naturezas;  // the credit natures by description
    platform::db::MemoryTable Contas;     // every account in key order (ID_BANCO_CONTA, BANCO)
    // The natures offered: those with a code above 0 and a description, trimmed, in order.
    QVector<TNaturezaBaixaCartao> Itens;
    int Natureza = -1;  // position in Itens, -1: none
    int Conta = -1;     // position in Contas, -1: none
};

// Loads the lists and preselects the nature and account at the stored positions when they
// fall inside the lists, else none.
void PrepararNaturezasContas(TNaturezasContasCartao& Destino, int PosicaoNatureza,
                             int PosicaoConta);

}  // namespace finance
