/*
 * Builds the key and value pairs that carry one stretch of a trip in a Pamcard message. The keys
 * are assembled first, and each pair then couples a key with its type, its limits and the
 * expression that reads the stretch's value.
 */
#include "transport/ciot/library/xml/core/ciotw_pamcard_trecho.h"

#include "transport/ciot/library/xml/core/ciotw_pamcard_comum.h"

namespace transport::ciot::pamcard {

// chaves_ is declared before pares_, so the keys exist before the pairs take pointers to their
// text. A prefix is joined to each suffix as it stands: "a." gives "a.ibge" and "a.cep", so any
// separator must come with it.
TParesTrecho::TParesTrecho(const char* origem, const char* destino, const char* distancia)
    : chaves_{QByteArray(origem) + "ibge",      QByteArray(origem) + "cep",
              QByteArray(origem) + "latitude",  QByteArray(origem) + "longitude",
              QByteArray(destino) + "ibge",     QByteArray(destino) + "cep",
              QByteArray(destino) + "latitude", QByteArray(destino) + "longitude"},
      pares_{{
          {chaves_[0].constData(), T::tcInt, kNao, 1, 7, CIOT_VALOR(s.OrigemIBGE)},
          {chaves_[1].constData(), T::tcStr, kNao, 1, 8, CIOT_VALOR(Digitos(s.OrigemCEP))},
          {chaves_[2].constData(), T::tcStr, kNao, 1, 10, CIOT_VALOR(s.OrigemLatitude)},
          {chaves_[3].constData(), T::tcStr, kNao, 1, 10, CIOT_VALOR(s.OrigemLongitude)},
          {chaves_[4].constData(), T::tcInt, kNao, 1, 7, CIOT_VALOR(s.DestinoIBGE)},
          {chaves_[5].constData(), T::tcStr, kNao, 1, 8, CIOT_VALOR(Digitos(s.DestinoCEP))},
          {chaves_[6].constData(), T::tcStr, kNao, 1, 10, CIOT_VALOR(s.DestinoLatitude)},
          {chaves_[7].constData(), T::tcStr, kNao, 1, 10, CIOT_VALOR(s.DestinoLongitude)},
          {distancia, T::tcInt, kSim, 1, 9, CIOT_VALOR(s.Distancia)},
      }} {}

}  // namespace transport::ciot::pamcard
