#pragma once

#include <QList>
#include <QString>
#include <cstdint>

#include "platform/base/erro.h"
#include "transport/ciot/operacao/core/operacao_ciot.h"

// The services of the CIOT operation storage that the screens and the sending flow use, and
// the save of a draft with its checks.

namespace transport {

class IConsultaDadosTransporteCIOT {
public:
    virtual ~IConsultaDadosTransporteCIOT() = default;
    virtual TContatoFavorecidoCIOT BuscarContatoFavorecido(const QString& documento) = 0;
    virtual QString BuscarRNTRCContratado(const QString& documento, const QString& placa) = 0;
};

class IConsultaOperacaoCIOT {
public:
    virtual ~IConsultaOperacaoCIOT() = default;
    virtual TRascunhoCIOT Buscar(std::int64_t id) = 0;
    virtual TRascunhoCIOT PrepararDoMDFe(int numero, int serie) = 0;
    virtual bool TemTentativaPendente(std::int64_t id) = 0;
    virtual QList<TManifestoVinculadoCIOT> ManifestosVinculados(std::int64_t id) = 0;
};

class IGravacaoRascunhoCIOT {
public:
    virtual ~IGravacaoRascunhoCIOT() = default;
    virtual TRascunhoCIOTGravado Gravar(const TRascunhoCIOT& dados, int usuario) = 0;
};

// A save whose commit was not confirmed: the operation may or may not have been stored.
class EGravacaoCIOTIndeterminada : public platform::base::EErro {
public:
    using EErro::EErro;
};

// Refuses a user without the right or without a code and a draft that breaks the draft rules
// (framework::EArgumentException, the messages joined with CR LF), then stores it.
TRascunhoCIOTGravado GravarRascunhoCIOT(IGravacaoRascunhoCIOT& gravacao, const TRascunhoCIOT& dados,
                                        int usuario, bool podeGravar);

}  // namespace transport
