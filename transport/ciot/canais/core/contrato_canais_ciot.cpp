/*
 * Turns a CIOT draft into the contract structures of the document library, in pieces that a
 * channel combines. A contract is first added to a TFxCIOT with its integrator and operation; the
 * filling functions then each write a separate part of the same TAdicionarOperacao or trip.
 * Vehicles and additional contractors are appended, so filling twice would duplicate them. Input
 * that cannot be declared is refused with EArgumentException.
 */
#include "transport/ciot/canais/core/contrato_canais_ciot.h"

#include "platform/base/excecoes.h"
#include "transport/ciot/library/core/contratos.h"
#include "transport/ciot/library/core/fx_ciot.h"
#include "transport/ciot/library/model/core/ciot.h"

namespace transport {

using namespace transport::ciot;

// The returned reference points into the collection of fx and is valid only while fx keeps the
// contract.
TContrato& NovoContratoCanalCIOT(TFxCIOT& fx, TCIOTIntegradora integradora, TpOperacao operacao) {
    TContrato& c = fx.Contratos().Add();
    c.CIOT().Integradora().Integradora = integradora;
    c.CIOT().Integradora().Operacao = operacao;
    return c;
}

// Also sets the integrator in the general configuration, which the plain variant leaves untouched.
TContrato& NovoContratoOperadorCIOT(TFxCIOT& fx, TCIOTIntegradora integradora,
                                    TpOperacao operacao) {
    fx.Configuracoes().Geral().Integradora = integradora;
    return NovoContratoCanalCIOT(fx, integradora, operacao);
}

int TipoCargaCanalCIOT(const QString& texto) {
    bool ok = false;
    const int tipo = texto.toInt(&ok);
    // Comparing with the number written back refuses other spellings: "07" converts to 7 but
    // differs from "7", so the result is 0, meaning no valid type.
    if (!ok || tipo < 1 || tipo > 12 || texto != QString::number(tipo))
        return 0;
    return tipo;
}

void RecusarMensagensCanalCIOT(const QStringList& mensagens) {
    if (!mensagens.isEmpty())
        throw platform::base::EArgumentException(mensagens.join(QStringLiteral("\r\n")));
}

void PreencherTipoViagemCanalCIOT(TAdicionarOperacao& a, const TRascunhoCIOT& o) {
    if (o.Modalidade == kModalidadeFracionadaCIOT) {
        a.TipoViagem = TpTipoViagem::Fracionado;
        for (const QString& documento : o.ContratantesAdicionais)
            a.ContratantesCargaFracionada().New().CpfOuCnpj = documento;
    } else {
        a.TipoViagem = TpTipoViagem::Padrao;
    }
}

void PreencherCargaCanalCIOT(TAdicionarOperacao& a, const TRascunhoCIOT& o, bool altoDesempenho,
                             bool retornoVazio) {
    a.DataInicioViagem = o.Inicio;
    a.DataFimViagem = o.Fim;
    a.CodigoNCMNaturezaCarga = o.NaturezaCarga.trimmed().toInt();
    a.PesoCarga = o.Peso.ToDouble();
    a.AltoDesempenho = altoDesempenho;
    a.RetornoVazio = retornoVazio;
    a.ComposicaoVeicular = !o.Implementos.isEmpty();
}

void PreencherVeiculosCanalCIOT(TAdicionarOperacao& a, const TRascunhoCIOT& o) {
    // The traction vehicle must come first, followed by the implements in draft order.
    TVeiculoCollectionItem& tracao = a.Veiculos().New();
    tracao.SetPlaca(o.Placa);
    tracao.RNTRC = o.RNTRC;
    tracao.NumeroEixos = o.Eixos;
    for (const TImplementoCIOT& i : o.Implementos) {
        TVeiculoCollectionItem& v = a.Veiculos().New();
        v.SetPlaca(i.Placa);
        v.NumeroEixos = i.Eixos;
        v.RNTRC = i.RNTRC;
    }
}

void PreencherCoordenadasCanalCIOT(TViagemCollectionItem& v, const TRascunhoCIOT& o) {
    // Both ends or neither: a single known point leaves all four fields unset.
    if (CoordenadasInformadasCIOT(o.CoordenadasOrigem) &&
        CoordenadasInformadasCIOT(o.CoordenadasDestino)) {
        v.LatitudeOrigem = o.CoordenadasOrigem.Latitude.Valor;
        v.LongitudeOrigem = o.CoordenadasOrigem.Longitude.Valor;
        v.LatitudeDestino = o.CoordenadasDestino.Latitude.Valor;
        v.LongitudeDestino = o.CoordenadasDestino.Longitude.Valor;
    }
}

int QuilometrosCanalCIOT(Currency distancia) {
    // Integer division drops the fraction, so 120.75 km becomes 120.
    return static_cast<int>(distancia.Raw() / Currency::kScale);
}

void ConferirDeclaracaoUnicaCanalCIOT(const TTentativaCIOT& t, const QString& mensagem) {
    const TRascunhoCIOT& o = t.Operacao;
    // The vehicle count includes the traction vehicle, so one implement requires 2. Events skip
    // these checks.
    if (t.Acao == TAcaoEnvioCIOT::aeDeclarar &&
        (t.Trechos != 1 || t.Pagamentos != 1 || t.Veiculos != o.Implementos.size() + 1 ||
         t.ContratantesAdicionais != o.ContratantesAdicionais.size())) {
        throw platform::base::EArgumentException(mensagem);
    }
}

TTransmissaoComponenteCIOT::TTransmissaoComponenteCIOT() : FFx(std::make_unique<TFxCIOT>()) {}

// Defined here, where TFxCIOT is a complete type and can be destroyed.
TTransmissaoComponenteCIOT::~TTransmissaoComponenteCIOT() = default;

}  // namespace transport
