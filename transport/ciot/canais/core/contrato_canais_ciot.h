#pragma once

#include <QString>
#include <QStringList>
#include <memory>

#include "transport/ciot/envio/core/envio_ciot.h"
#include "transport/ciot/library/conversions/core/conversao_ciot.h"

namespace transport::ciot {
class TFxCIOT;
class TContrato;
class TAdicionarOperacao;
class TViagemCollectionItem;
}  // namespace transport::ciot

// What the channels share when a draft becomes the library's contract (the kind of trip, the
// load, the vehicles, the coordinates, the whole kilometres) and the frame of a transmission
// over a prepared component of the library.

namespace transport {

// A new contract of the operator's operation. The component is to be set to the operator
// before: the contract's writer follows it.
ciot::TContrato& NovoContratoCanalCIOT(ciot::TFxCIOT& fx, ciot::TCIOTIntegradora integradora,
                                       ciot::TpOperacao operacao);
// The same with the component set to the operator first.
ciot::TContrato& NovoContratoOperadorCIOT(ciot::TFxCIOT& fx, ciot::TCIOTIntegradora integradora,
                                          ciot::TpOperacao operacao);
// The operator's load type "1" to "12" as its number; 0 for any other text.
int TipoCargaCanalCIOT(const QString& texto);
// Refuses with the rules' messages, one a line, when there is any.
void RecusarMensagensCanalCIOT(const QStringList& mensagens);
// A fractioned trip with its additional contractors, any other a standard one.
void PreencherTipoViagemCanalCIOT(ciot::TAdicionarOperacao& a, const TRascunhoCIOT& o);
// The trip's dates, the load's nature and weight, the vehicle composition and the operator's
// high-performance and empty-return flags.
void PreencherCargaCanalCIOT(ciot::TAdicionarOperacao& a, const TRascunhoCIOT& o,
                             bool altoDesempenho, bool retornoVazio);
// The traction and every implement, each with its plate, axles and RNTRC.
void PreencherVeiculosCanalCIOT(ciot::TAdicionarOperacao& a, const TRascunhoCIOT& o);
// The coordinates of the origin and the destination, only when both are given.
void PreencherCoordenadasCanalCIOT(ciot::TViagemCollectionItem& v, const TRascunhoCIOT& o);
// The distance in whole kilometres (the fraction dropped).
int QuilometrosCanalCIOT(Currency distancia);
// A declaration of one stretch, one payment and the checked contractors; refused with the
// operator's text otherwise.
void ConferirDeclaracaoUnicaCanalCIOT(const TTentativaCIOT& t, const QString& mensagem);

// A transmission over the channel's own component: the request as it was written is what was
// sent.
class TTransmissaoComponenteCIOT : public ITransmissaoCIOT {
public:
    TTransmissaoComponenteCIOT();
    ~TTransmissaoComponenteCIOT() override;
    QString DadosEnviados() const override { return FConteudo; }

protected:
    std::unique_ptr<ciot::TFxCIOT> FFx;
    QString FConteudo;
};

}  // namespace transport
