#pragma once

#include <QDateTime>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "invoicing/emission/core/situacao_fiscal.h"
#include "invoicing/rules/core/regras_nfsaida.h"
#include "platform/base/currency.h"

// The business flow that takes a stored outgoing note to an authorised NF-e and keeps the
// note's row in step with what the tax authority knows of it: send, consultation, re-send of a
// pending lot, recovery of an authorised XML from the archive and cancellation. The flow never
// touches the database or the NF-e component itself: it is handed a session factory, the
// database callbacks and the cancellation transmitter.
namespace invoicing {

// What the caller knows of the selected note.
struct TNotaEnvioNFSaida {
    TIdentidadeNFSaida Nota;
    QString Tipo;      // "S" exit, "E" entry
    QString Situacao;  // "A", "E", "C", "D"
    QString Chave;     // may be empty
    QDateTime DataEmissao;
};

enum class TEstadoEnvioNFSaida { eeConcluido, eeValidacao, eeConsultar, eeErro };

struct TResultadoConsultaNFSaida {
    int Status = 0;
    QString Chave, Motivo, Mensagem, Lote;
};

struct TResultadoEnvioNFSaida {
    TEstadoEnvioNFSaida Estado = TEstadoEnvioNFSaida::eeConcluido;
    TResultadoConsultaNFSaida Consulta;
    // One line per note.
    QString Autorizadas, NaoAutorizadas, Denegadas;
    QString Detalhe, Mensagem;
};

struct TRespostaTransmissaoNFSaida {
    bool Falhou = false;
    int Status = 0;
    QString Motivo;
};

// What is written to the note's row after a send.
struct TAutorizacaoNFSaida {
    TIdentidadeNFSaida Nota;
    int CodigoNumerico = 0;
    int Status = 0;
    QString Lote, Chave, Protocolo, XML, Motivo;
    QDateTime RecebidoEm;
};

// The document a session holds.
struct TDocumentoFiscalNFSaida {
    TAutorizacaoNFSaida Retorno;
    QDateTime DataEmissao;
    QString Mensagem;
    // The protocol is this signed document's: its key, environment and digest.
    bool ProtocoloCompativel = false;
};

struct TRetornoCancelamentoNFSaida {
    QDateTime DataEvento;
    QString Lote, Motivo, Justificativa, XML;
    int Status = 0;
};

struct TCancelamentoConsultadoNFSaida {
    QString Protocolo;
    QDateTime RecebidoEm;
    TRetornoCancelamentoNFSaida Evento;
};

struct TSolicitacaoCancelamentoNFSaida {
    TIdentidadeNFSaida Nota;
    QString Chave, Protocolo, Justificativa, XML;
    // The cash amount to reverse in the cash book (0 for none).
    platform::base::Currency ValorEstorno;
};

struct TRespostaCancelamentoNFSaida {
    TCancelamentoConsultadoNFSaida Retorno;
    QString XMLNota;
    // Not empty: the transmission failed, with the text to show.
    QString Mensagem;
};

struct TConsultaFiscalNFSaida {
    TResultadoConsultaNFSaida Situacao;
    TDocumentoFiscalNFSaida Documento;
    // The consultation left exactly one document in the session.
    bool TemDocumento = false;
    // The XML consulted already carried a protocol number.
    bool JaTinhaProtocolo = false;
    TCancelamentoConsultadoNFSaida Cancelamento;
};

struct TPreCondicoesEmissaoNFSaida {
    bool CFOPInterestadualEmOperacaoInterna = false;
    bool DestinatarioAusente = false;
    QString CampoEnderecoAusente;  // caption of the first missing address item
    QString CFOPsNaoLiberados;     // comma-separated
};

// The database steps of the flow. A cancellation found by a consultation passes no reversal
// amount (nullopt): the routine reverses the note's own cash entry, as the closing wrote it.
struct TConsultasEmissaoNFSaida {
    std::function<void(const TIdentidadeNFSaida&)> VerificarDisponibilidade;
    std::function<void(const TIdentidadeNFSaida&, TPreCondicoesEmissaoNFSaida&)> LerPreCondicoes;
    std::function<bool()> ExigeEstoque;
    std::function<void(const TIdentidadeNFSaida&)> ValidarEstoque;
    std::function<void(const TIdentidadeNFSaida&, QString&)> LerXML;
    std::function<void(QString&)> LerDocumentoEmitente;
};

struct TGravacaoEmissaoNFSaida {
    std::function<void(const TIdentidadeNFSaida&, const QString& chave, const QByteArray& xml)>
        GuardarXMLRecuperado;
    std::function<void(const TIdentidadeNFSaida&, const QString& lote, const QString& motivo,
                       int status, int codigoNumerico, const QString& xml,
                       const QDateTime& recebidoEm, const QString& protocolo, const QString& chave)>
        GravarRetorno;
    std::function<void(const TAutorizacaoNFSaida&, const QString& usuario, const QString& terminal)>
        GravarAutorizacao;
    std::function<void(const TIdentidadeNFSaida&)> RegistrarDenegacao;
    std::function<void(const TIdentidadeNFSaida&, const QString& usuario, const QString& terminal,
                       const QString& protocolo, const QDateTime& recebidoEm, const QString& xml,
                       std::optional<platform::base::Currency> valorEstorno,
                       const TRetornoCancelamentoNFSaida& evento)>
        RegistrarCancelamento;
    std::function<void(const TIdentidadeNFSaida&, const QString& tipo, const QString& xml,
                       const QString& observacao, const QString& motivo, int status,
                       const QString& protocolo, const QDateTime& dataProtocolo,
                       const QString& lote, const QDateTime& dataEvento, int sequencia,
                       const QString& descricao)>
        RegistrarEvento;
};

using TTransmitirXMLNFSaida = std::function<void(const QString& xml, TRespostaTransmissaoNFSaida&)>;

struct TLotesEmissaoNFSaida {
    std::function<bool(const TIdentidadeNFSaida&, const QString& lote, const QString& motivo,
                       int status)>
        RegistrarRejeicao;
    std::function<void(const TIdentidadeNFSaida&, int status, const QString& chave, QString& lote)>
        LerLotePendente;
    std::function<void(const TIdentidadeNFSaida&, const QString& chave, const QString& lote,
                       TRespostaTransmissaoNFSaida& resposta, bool& gravouRejeicao,
                       const TTransmitirXMLNFSaida& transmitir)>
        ReenviarLotePendente;
    std::function<void(int serie)> AtualizarNumeracao;
};

struct TRegistroEmissaoNFSaida {
    TConsultasEmissaoNFSaida Consultas;
    TGravacaoEmissaoNFSaida Gravacao;
    TLotesEmissaoNFSaida Lotes;
};

using TTransmitirCancelamentoNFSaida = std::function<void(
    const TSolicitacaoCancelamentoNFSaida&, const QString& documentoEmitente, std::int64_t lote,
    const QDateTime& dataEvento, TRespostaCancelamentoNFSaida&)>;

// One operation's hold on a configured NF-e component: one document at a time.
class ISessaoEmissaoNFSaida {
public:
    virtual ~ISessaoEmissaoNFSaida() = default;
    // The bytes of the authorised XML of the note in the archive folder, empty when none (or
    // when the stored XML is already authorised).
    virtual QByteArray LocalizarXMLAutorizado(const TNotaEnvioNFSaida& dados, const QString& xml,
                                              const QString& documentoEmitente) = 0;
    virtual void Preencher(const TNotaEnvioNFSaida& dados) = 0;
    virtual TResultadoEnvioNFSaida AssinarEValidar() = 0;
    virtual TDocumentoFiscalNFSaida DocumentoAtual() = 0;
    // Transmits the loaded document as stored (it is not signed again).
    virtual TRespostaTransmissaoNFSaida Enviar(const QString& lote) = 0;
    virtual TConsultaFiscalNFSaida Consultar(const TNotaEnvioNFSaida& dados,
                                             const QString& xml) = 0;
    virtual void ValidarIdentidadeEAssinatura(const TNotaEnvioNFSaida& dados,
                                              const QString& xml) = 0;
    virtual int ConsultarXMLCarregado() = 0;
    virtual TRespostaTransmissaoNFSaida Reenviar(const QString& xml, const QString& lote) = 0;
};

using TCriarSessaoEmissaoNFSaida = std::function<std::shared_ptr<ISessaoEmissaoNFSaida>()>;
using TGerarLoteNFSaida = std::function<std::int64_t()>;
using TExibirProgressoNFSaida = std::function<void(const QString&)>;

class IFluxoEmissaoNFSaida {
public:
    virtual ~IFluxoEmissaoNFSaida() = default;
    virtual TResultadoEnvioNFSaida Enviar(const TNotaEnvioNFSaida& dados, const QString& usuario,
                                          const QString& terminal,
                                          const TGerarLoteNFSaida& gerarLote,
                                          const TExibirProgressoNFSaida& exibirProgresso,
                                          const std::function<void()>& atualizarLista) = 0;
    virtual TResultadoConsultaNFSaida Consultar(const TNotaEnvioNFSaida& dados, const QString& xml,
                                                const QString& usuario, const QString& terminal,
                                                bool permitirReenvio) = 0;
    virtual TResultadoConsultaNFSaida Reenviar(const TIdentidadeNFSaida& nota, const QString& chave,
                                               const QString& lote, const QString& usuario,
                                               const QString& terminal) = 0;
    virtual bool RecuperarXML(const TNotaEnvioNFSaida& dados) = 0;
    virtual TCancelamentoConsultadoNFSaida Cancelar(
        const TSolicitacaoCancelamentoNFSaida& solicitacao, const QString& usuario,
        const QString& terminal, const TGerarLoteNFSaida& gerarLote,
        const std::function<void()>& antesDeGravar) = 0;
};

// The outcome of a failed transmission: a lot whose status is no final rejection (or whose
// rejection could not be recorded) awaits a consultation; 204 asks for one at once; 539 and the
// rejections are shown with their advice.
TResultadoEnvioNFSaida InterpretarFalhaTransmissao(int status, const QString& motivo,
                                                   const QString& lote, bool gravouRejeicao);

// Where the flow logs what must not change an outcome already stored (an event or the
// numbering failing after an authorisation); the program's log by default.
using TRegistrarFalhaNFSaida = std::function<void(const QString&)>;

class TFluxoEmissaoNFSaida : public IFluxoEmissaoNFSaida {
public:
    TFluxoEmissaoNFSaida(TCriarSessaoEmissaoNFSaida criarSessao, TRegistroEmissaoNFSaida registro,
                         TTransmitirCancelamentoNFSaida transmitirCancelamento,
                         TRegistrarFalhaNFSaida registrarFalha = {});

    TResultadoEnvioNFSaida Enviar(const TNotaEnvioNFSaida& dados, const QString& usuario,
                                  const QString& terminal, const TGerarLoteNFSaida& gerarLote,
                                  const TExibirProgressoNFSaida& exibirProgresso,
                                  const std::function<void()>& atualizarLista) override;
    TResultadoConsultaNFSaida Consultar(const TNotaEnvioNFSaida& dados, const QString& xml,
                                        const QString& usuario, const QString& terminal,
                                        bool permitirReenvio) override;
    TResultadoConsultaNFSaida Reenviar(const TIdentidadeNFSaida& nota, const QString& chave,
                                       const QString& lote, const QString& usuario,
                                       const QString& terminal) override;
    bool RecuperarXML(const TNotaEnvioNFSaida& dados) override;
    TCancelamentoConsultadoNFSaida Cancelar(const TSolicitacaoCancelamentoNFSaida& solicitacao,
                                            const QString& usuario, const QString& terminal,
                                            const TGerarLoteNFSaida& gerarLote,
                                            const std::function<void()>& antesDeGravar) override;

private:
    void ValidarPreCondicoes(const TNotaEnvioNFSaida& dados);
    bool RecuperarXMLAutorizado(const TNotaEnvioNFSaida& dados, ISessaoEmissaoNFSaida& sessao);
    TResultadoEnvioNFSaida TratarRetornoEnvio(const TDocumentoFiscalNFSaida& documento,
                                              const QString& usuario, const QString& terminal);
    void ConfirmarAutorizacao(const TDocumentoFiscalNFSaida& documento, const QString& usuario,
                              const QString& terminal);
    void RegistrarDenegacaoCompleta(const TAutorizacaoNFSaida& retorno);
    void RegistrarEventoNota(const TAutorizacaoNFSaida& retorno, const QString& tipo,
                             const QString& descricao);
    // Runs a step after the outcome is stored: a failure is logged, never returned.
    void DepoisDeGravado(const QString& passo, const std::function<void()>& f);

    const TCriarSessaoEmissaoNFSaida FCriarSessao;
    const TRegistroEmissaoNFSaida FRegistro;
    const TTransmitirCancelamentoNFSaida FTransmitirCancelamento;
    const TRegistrarFalhaNFSaida FRegistrarFalha;
};

std::shared_ptr<IFluxoEmissaoNFSaida> CriarFluxoEmissaoNFSaida(
    TCriarSessaoEmissaoNFSaida criarSessao, TRegistroEmissaoNFSaida registro,
    TTransmitirCancelamentoNFSaida transmitirCancelamento,
    TRegistrarFalhaNFSaida registrarFalha = {});

}  // namespace invoicing
