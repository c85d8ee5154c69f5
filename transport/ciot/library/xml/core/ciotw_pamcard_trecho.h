#pragma once

#include <QByteArray>
#include <array>
#include <span>

#include "transport/ciot/library/model/core/ciot.h"
#include "transport/ciot/library/xml/core/ciotw_pamcard.h"

namespace transport::ciot::pamcard {

// The pairs of a stretch of a trip (a pickup and delivery, or a TAC route's origin and
// destination) under the keys of the message that carries it: the origin's and the
// destination's city code, postcode, latitude and longitude, each group after its own prefix
// ("%d" the stretch's number), then the distance.
class TParesTrecho {
public:
    using TPar = TCIOTW_Pamcard::TPar<TColetaEntregaCollectionItem>;

    TParesTrecho(const char* origem, const char* destino, const char* distancia);
    TParesTrecho(const TParesTrecho&) = delete;
    TParesTrecho& operator=(const TParesTrecho&) = delete;

    std::span<const TPar> Pares() const { return pares_; }

private:
    std::array<QByteArray, 8> chaves_;
    std::array<TPar, 9> pares_;
};

}  // namespace transport::ciot::pamcard
