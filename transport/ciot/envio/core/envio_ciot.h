#pragma once

#include <QJsonObject>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

#include "dfe/codes/core/tabela_codigos.h"
#include "platform/base/erro.h"
#include "transport/ciot/operacao/core/operacao_ciot.h"

// The sending flow of CIOT declarations, cancellations and closings. Every request is an
// attempt that is never trusted without proof: the channel builds the request, the user
// confirms, the sent data are kept as local evidence, the attempt is reserved in the database,
// sent once, and its outcome counts as confirmed only when the reply proves the CIOT of this
// very attempt. A lost or unprovable reply leaves the attempt reserved until the result query
// settles it.

namespace transport {

enum class TAcaoEnvioCIOT { aeDeclarar, aeCancelar, aeEncerrar };
enum class TEstadoRetornoCIOT { rcIncerto, rcConfirmado, rcRejeitado };

// Actions: value, name ("DECLARAR", "CANCELAR", "ENCERRAR"), the situation the action requires.
const dfe::TTabelaCodigos& TabelaAcaoEnvioCIOT();
// Outcomes: value (the receipt's number), event state ("A_CONFERIR", "CONFIRMADO",
// "REJEITADO").
const dfe::TTabelaCodigos& TabelaEstadoRetornoCIOT();
QString NomeAcaoEnvioCIOT(TAcaoEnvioCIOT acao);
QString SituacaoExigidaCIOT(TAcaoEnvioCIOT acao);
// The operation's situation after a confirmed outcome of the action.
QString SituacaoConfirmadaCIOT(TAcaoEnvioCIOT acao);
QString EstadoEventoCIOT(TEstadoRetornoCIOT estado);

struct TTentativaCIOT {
    TAcaoEnvioCIOT Acao = TAcaoEnvioCIOT::aeDeclarar;
    TRascunhoCIOT Operacao;
    TComplementosDeclaracaoCIOT Complementos;
    TComplementosEFreteCIOT ComplementosEFrete;
    TComplementosPamcardCIOT ComplementosPamcard;
    std::int64_t Evento = 0;
    QString Canal;
    QString Ambiente;
    QString Conta;
    QString Referencia;
    QString Certificado;
    QString Gerador;
    QString RefDados;
    QString CIOT;
    QString Verificador;
    QString Motivo;
    QString Matriz;
    QString Integrador;
    QString ReferenciaDeclaracao;
    QString RefDadosDeclaracao;
    QString RefRetornoDeclaracao;
    QString IdViagemPamcard;
    QString ProtocoloDeclaracao;
    Currency PesoFinal;
    int Veiculos = 0;
    int Trechos = 0;
    int Pagamentos = 0;
    int ContratantesAdicionais = 0;
    int Ano = 0;
    int Usuario = 0;
    TDateTime TentadoEm = 0;
};

struct TRetornoCIOT {
    TEstadoRetornoCIOT Estado = TEstadoRetornoCIOT::rcIncerto;
    QString Codigo;
    QString Mensagem;
    QString CIOT;
    QString Verificador;
    QString Protocolo;
    QString Evidencia;
    QString AvisoTransportador;
    QString ReferenciaOperacao;
    TDateTime DataEvento = 0;
    bool operator==(const TRetornoCIOT&) const = default;
};

// What the declaration tab hands over.
struct TDadosDeclaracaoCIOT {
    QString CanalExibido;
    TComplementosDeclaracaoCIOT ANTT;
    TComplementosEFreteCIOT EFrete;
    TComplementosPamcardCIOT Pamcard;
    bool PagamentoEFreteConferido = false;
    bool PagamentoPamcardConferido = false;
};

// The request of one attempt, ready to go.
class ITransmissaoCIOT {
public:
    virtual ~ITransmissaoCIOT() = default;
    virtual QString DadosEnviados() const = 0;
    virtual TRetornoCIOT Transmitir() = 0;
};

class ICanalCIOT {
public:
    virtual ~ICanalCIOT() = default;
    // May refuse with a rule message.
    virtual std::shared_ptr<ITransmissaoCIOT> Preparar(const TTentativaCIOT& tentativa) = 0;
    virtual TRetornoCIOT Consultar(const TTentativaCIOT& tentativa) = 0;
};

class IRepositorioEnvioCIOT {
public:
    virtual ~IRepositorioEnvioCIOT() = default;
    virtual TTentativaCIOT Carregar(std::int64_t operacao) = 0;
    virtual std::int64_t Reservar(const TTentativaCIOT& tentativa,
                                  const QString& referenciaEvidencia) = 0;
    virtual TTentativaCIOT BuscarPendente(std::int64_t operacao) = 0;
    virtual void RegistrarRetorno(const TTentativaCIOT& tentativa, const TRetornoCIOT& retorno,
                                  bool consulta, const QString& referenciaEvidencia) = 0;
    // The user's own statement on an attempt that no query can settle: a "CONFERENCIA" row,
    // the attempt concluded with the outcome's state (confirmed: the event is registered at the
    // operator; rejected: released without registration), the reservation removed.
    virtual void RegistrarConferencia(const TTentativaCIOT& tentativa,
                                      const TRetornoCIOT& retorno) = 0;
};

class IEvidenciaCIOT {
public:
    virtual ~IEvidenciaCIOT() = default;
    virtual QString Guardar(const QString& conteudo) = 0;
    virtual QString Ler(const QString& referencia) = 0;
    virtual QString GuardarRecibo(const QString& referenciaRevisao, const QString& conteudo) = 0;
    virtual QString LerRecibo(const QString& referenciaRevisao, QString& referencia) = 0;
};

struct TDependenciasEnvioCIOT {
    std::shared_ptr<IRepositorioEnvioCIOT> Repositorio;
    std::shared_ptr<ICanalCIOT> Canal;
    std::shared_ptr<IEvidenciaCIOT> Evidencia;
    static TDependenciasEnvioCIOT Criar(std::shared_ptr<IRepositorioEnvioCIOT> repositorio,
                                        std::shared_ptr<ICanalCIOT> canal,
                                        std::shared_ptr<IEvidenciaCIOT> evidencia);
};

// The outcome is in doubt or the stored data disagree: "Consultar retorno" or a check of the
// operation comes before any repeat.
class EConferenciaCIOTPendente : public platform::base::EErro {
public:
    using EErro::EErro;
};
// The user declined the sending; the draft was saved.
class EEnvioCIOTNaoConfirmado : public platform::base::EErro {
public:
    using EErro::EErro;
};

// framework::EArgumentException "Sem permissão para enviar ou conferir eventos de CIOT." when
// the flag is false or the user code is below 1.
void VerificarPermissaoEnvioCIOT(int usuario, bool podeEnviar);

// One attempt: prepare, confirm, keep the envelope, reserve, transmit once, register. The
// attempt comes back with TentadoEm, Ano, RefDados and Evento filled. `agora` gives the moment
// of the attempt (the clock of the caller).
TRetornoCIOT ExecutarTentativaCIOT(const TDependenciasEnvioCIOT& servicos,
                                   const std::function<bool()>& confirmar,
                                   TTentativaCIOT& tentativa,
                                   const std::function<TDateTime()>& agora = {});

// Turns an outcome the reply does not prove into an uncertain one.
void ConferirRetornoCIOT(const TTentativaCIOT& tentativa, TRetornoCIOT& retorno, bool consulta);
// Checks, keeps the evidence (the local receipt before the database) and registers the
// outcome; any failure there is EConferenciaCIOTPendente.
void RegistrarResultadoCIOT(const TDependenciasEnvioCIOT& servicos, const TTentativaCIOT& tentativa,
                            const QString& referenciaRecibo, bool consulta, TRetornoCIOT& retorno);

// The sent-data envelope and the local receipt (compact JSON, members in the layout's order,
// every character below U+0020 and above U+007F as "\u" and four hexadecimal digits).
QString GerarEnvelopeCIOT(const TTentativaCIOT& tentativa, const QString& dadosEnviados);
QString GerarReciboCIOT(const TTentativaCIOT& tentativa, const TRetornoCIOT& retorno);

// The stored message: at most 500 characters, a confirmed outcome's notice to the carrier
// after "\r\nAviso ao transportador\r\n"; and its inverse.
QString ComporMensagemRetornoCIOT(const TRetornoCIOT& retorno);
QString ExtrairAvisoTransportadorCIOT(const QString& mensagem);

// Tolerant readers: a missing member, a JSON null or a value of another type gives the default.
QString LerTextoJSONCIOT(const QJsonObject& objeto, const QString& nome,
                         const QString& padrao = {});
int LerInteiroJSONCIOT(const QJsonObject& objeto, const QString& nome, int padrao = 0);
double LerNumeroJSONCIOT(const QJsonObject& objeto, const QString& nome, double padrao = 0.0);

}  // namespace transport
