#pragma once

#include <QString>

#include "dfe/codes/core/conversao.h"
#include "dfe/rtc/core/fx_object_list.h"
#include "platform/base/currency.h"
#include "platform/base/date_time.h"

// Conventions of the transport document models: every group is a plain holder of values;
// decimals are Currency (four places), date-times TDateTime (0: not set). A group owns its
// sub-groups and lists for its whole life and hands them out by reference only (the core's
// DFE_GRUPO), so that no two owners ever share one. Lists are the core's owning list: New and Add
// append an empty item and return it, Items(i) reads one, SetItems(i, item) replaces one and
// frees the old, Count counts, Clear frees every item; an index outside 0..Count-1 raises
// std::out_of_range.

namespace transport {

using platform::base::Currency;
using platform::base::TDateTime;

namespace documento {

template <typename T>
using TListaDocumento = dfe::TFxObjectList<T>;

// A seal (of a document, of a vehicle, of a container, of a transport or cargo unit).
struct TLacre {
    QString nLacre;
};

// A road vehicle's driver.
struct TCondutor {
    QString xNome, CPF;
};

// The owner of a road vehicle that is not the carrier's.
struct TProprietarioVeiculo {
    QString CNPJCPF, RNTRC, xNome, IE, UF;
    dfe::TtpProp tpProp = dfe::TtpProp::tpTACAgregado;
};

// What identifies a road vehicle and what it carries: internal code, plate, RENAVAM, tare and
// capacities (kg, m3).
struct TIdentificacaoVeiculo {
    QString cInt, placa, RENAVAM;
    int tara = 0;
    int capKG = 0;
    int capM3 = 0;
};

// A component of a value (of a payment, of a GTV-e): its type, the value and the description.
template <typename Tipo, Tipo inicial>
struct TComponenteValor {
    Tipo tpComp = inicial;
    Currency vComp;
    QString xComp;
};

}  // namespace documento
}  // namespace transport
