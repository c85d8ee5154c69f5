#include "transport/ciot/library/xml/core/ciotw_pamcard_trecho.h"

#include "transport/ciot/library/xml/core/ciotw_pamcard_comum.h"

namespace transport::ciot::pamcard {

namespace {

using CE = TColetaEntregaCollectionItem;

}  // namespace

#define EF_V(expr) [](const CE& i) -> QVariant { return expr; }
TParesTrecho::TParesTrecho(const char* origem, const char* destino, const char* distancia)
    : chaves_{QByteArray(origem) + "ibge",      QByteArray(origem) + "cep",
              QByteArray(origem) + "latitude",  QByteArray(origem) + "longitude",
              QByteArray(destino) + "ibge",     QByteArray(destino) + "cep",
              QByteArray(destino) + "latitude", QByteArray(destino) + "longitude"},
      pares_{{
          {chaves_[0].constData(), T::tcInt, kNao, 1, 7, EF_V(i.OrigemIBGE)},
          {chaves_[1].constData(), T::tcStr, kNao, 1, 8, EF_V(Digitos(i.OrigemCEP))},
          {chaves_[2].constData(), T::tcStr, kNao, 1, 10, EF_V(i.OrigemLatitude)},
          {chaves_[3].constData(), T::tcStr, kNao, 1, 10, EF_V(i.OrigemLongitude)},
          {chaves_[4].constData(), T::tcInt, kNao, 1, 7, EF_V(i.DestinoIBGE)},
          {chaves_[5].constData(), T::tcStr, kNao, 1, 8, EF_V(Digitos(i.DestinoCEP))},
          {chaves_[6].constData(), T::tcStr, kNao, 1, 10, EF_V(i.DestinoLatitude)},
          {chaves_[7].constData(), T::tcStr, kNao, 1, 10, EF_V(i.DestinoLongitude)},
          {distancia, T::tcInt, kSim, 1, 9, EF_V(i.Distancia)},
      }} {}
#undef EF_V

}  // namespace transport::ciot::pamcard
