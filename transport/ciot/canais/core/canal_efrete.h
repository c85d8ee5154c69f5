#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "transport/ciot/canais/core/acesso_canal_ciot.h"
#include "transport/ciot/canais/core/contrato_canais_ciot.h"
#include "transport/ciot/config/core/canal_ciot.h"
#include "transport/ciot/envio/core/envio_ciot.h"

namespace transport::ciot {
class TFxCIOT;
}

// The channel "EFRETE": declares, cancels and closes operations through the e-Frete operator's
// SOAP services, in homologation only, through the CIOT document library. Every single request
// logs in first with the integration login, kept outside the program (the user's owner-only
// secrets file) and in memory only while one request runs; the token goes only into the request
// after the login and leaves memory with it. Of a reply only a compact summary is kept.

namespace transport {

// The e-Frete login as stored: the user and the password's UTF-16 bytes.
struct TSegredoEFreteCIOT {
    QString Usuario;
    QByteArray Segredo;
};
// No login is stored under the target.
class ECredencialEFreteAusente : public platform::base::EErro {
public:
    using EErro::EErro;
};
// Reads the login stored under a target; ECredencialEFreteAusente when there is none, any other
// exception when the store cannot be read.
using TLerSegredoEFreteCIOT = std::function<TSegredoEFreteCIOT(const QString& alvo)>;
// The store of the suite: target + ".usuario" and target + ".senha" in the user's secrets file
// (refused when others may read it).
TSegredoEFreteCIOT LerSegredoArquivoEFrete(const QString& alvo, const QString& arquivo = {});

// "MRL/CIOT/eFrete/H/" + the configuration's credential reference.
QString AlvoCredencialEFrete(const QString& referencia);
// The login of the reference, checked.
TCredencialEFreteCIOT LerCredencialEFrete(const QString& referencia,
                                          const TLerSegredoEFreteCIOT& ler);

using TLerCredencialEFreteCIOT = std::function<TCredencialEFreteCIOT(const QString& referencia)>;
// Sends a prepared component and returns the raw reply.
using TEnvioPedidoEFrete = std::function<QString(ciot::TFxCIOT& fx)>;

class TCanalCIOTEFrete : public ICanalCIOT {
public:
    TCanalCIOTEFrete(TLerCredencialEFreteCIOT lerCredencial, TEnvioPedidoEFrete enviar,
                     TAcessoCanalCIOT acesso);
    std::shared_ptr<ITransmissaoCIOT> Preparar(const TTentativaCIOT& tentativa) override;
    TRetornoCIOT Consultar(const TTentativaCIOT& tentativa) override;

private:
    TLerCredencialEFreteCIOT FLerCredencial;
    TEnvioPedidoEFrete FEnviar;
    TAcessoCanalCIOT acesso_;
};

class TTransmissaoEFrete : public TTransmissaoComponenteCIOT {
public:
    TTransmissaoEFrete(const TTentativaCIOT& tentativa, const TCredencialEFreteCIOT& credencial,
                       TEnvioPedidoEFrete enviar, const TAcessoCanalCIOT& acesso);
    ~TTransmissaoEFrete() override;
    TRetornoCIOT Transmitir() override;

private:
    TCredencialEFreteCIOT FCredencial;
    QString FReferencia;
    TAcaoEnvioCIOT FAcao;
    TEnvioPedidoEFrete FEnviar;
};

void ConfigurarEFrete(ciot::TFxCIOT& fx, const TTentativaCIOT& tentativa,
                      const TAcessoCanalCIOT& acesso);
void MontarDeclaracaoEFrete(ciot::TFxCIOT& fx, const TRascunhoCIOT& operacao,
                            const TComplementosEFreteCIOT& complementos);
void MontarEventoEFrete(ciot::TFxCIOT& fx, const TTentativaCIOT& tentativa,
                        const QString& integrador);
void MontarConsultaEFrete(ciot::TFxCIOT& fx, const QString& matriz, const QString& integrador,
                          const QString& referencia);
// Logs in with a component of its own, then sends the prepared request with the token; the
// request's contracts are cleared at the end, whatever happened.
QString AutenticarEEnviarEFrete(ciot::TFxCIOT& fx, const QString& usuario, const QString& senha,
                                const TEnvioPedidoEFrete& enviar);
QString EnviarPedidoEFrete(ciot::TFxCIOT& fx);
TRetornoCIOT TransmitirPedidoEFrete(ciot::TFxCIOT& fx, const TCredencialEFreteCIOT& credencial,
                                    const TEnvioPedidoEFrete& enviar, TAcaoEnvioCIOT acao,
                                    bool consulta, const QString& referencia);
TRetornoCIOT InterpretarRetornoEFrete(const QString& resposta, bool consulta, TAcaoEnvioCIOT acao);
// The summary kept as evidence of a confirmed reply.
QString ResumoEvidenciaEFrete(TAcaoEnvioCIOT acao, const QString& referencia, bool consulta,
                              const TRetornoCIOT& retorno);
QStringList ListarEmbalagensEFrete();

}  // namespace transport
