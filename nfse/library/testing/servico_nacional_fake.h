#pragma once

// Test-only fake of the national NFS-e REST service on 127.0.0.1: HTTPS (cpp-httplib) with the
// platform's test PKI, requiring a client certificate of the authority given. Every request is
// recorded (method, path, content type, SOAPAction, body, the client certificate's subject, and
// for a POSTed JSON member ending in "GZipB64" its Base64 decoded and the result gunzipped).
// Each route answers with a scripted status, body, content type and delay, or drops the
// connection once the request has arrived; a request no route takes gets the service's
// not-found object. The provider's tests add the routes and the documents the routes answer.

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>
#include <mutex>
#include <regex>
#include <string>
#include <vector>

namespace platform::net::testing {
class HttpFake;
}

namespace nfse::library::testing {

struct PedidoNacional {
    std::string metodo, path, contentType, body;
    bool temSoapAction = false;
    std::string certificadoCliente;  // subject of the certificate the client presented
    std::string nomeMembro;          // the member whose Base64 was decoded, when one was
    QByteArray membroGZip;           // its Base64 decoded (the gzip member as sent)
    QByteArray membro;               // and gunzipped (empty when it did not unpack)
};

struct RespostaNacional {
    int status = 200;
    QByteArray corpo;
    std::string tipo = "application/json";
    int atrasoMs = 0;       // bounded wait before answering (time-out tests)
    bool derrubar = false;  // closes the connection without an answer
};

// An answer of that status, body and content type, at once.
inline RespostaNacional Resposta(int status, const QByteArray& corpo,
                                 const std::string& tipo = "application/json") {
    RespostaNacional r;
    r.status = status;
    r.corpo = corpo;
    r.tipo = tipo;
    return r;
}

// A note the fake authorised.
struct NotaAutorizada {
    std::string idDps, chave;
    QByteArray nfse;  // the NFS-e as answered (signed by the signer given)
    QByteArray pdf;   // its DANFSe
};

// An event the fake registered on one of its notes.
struct EventoRegistrado {
    std::string chave;  // the note's access key
    std::string tipo;   // the six digits of the event code
    int nSeq = 1;       // sequence among the events of that type
    QByteArray pedido;  // the pedRegEvento as received
    QByteArray evento;  // the event as answered (signed by the signer given)
};

class ServicoNacionalFake {
public:
    // Signs an NFS-e (over infNFSe) as the national authority would.
    using Assinador = std::function<QByteArray(const QByteArray&)>;

    using Rota = std::function<RespostaNacional(const PedidoNacional&, const std::smatch&)>;

    ServicoNacionalFake(const QString& certFile, const QString& keyFile,
                        const QString& clientCaFile);
    ~ServicoNacionalFake();
    ServicoNacionalFake(const ServicoNacionalFake&) = delete;
    ServicoNacionalFake& operator=(const ServicoNacionalFake&) = delete;

    // The route of a method and a path pattern (the whole path, query string included);
    // routes added later win over earlier ones of the same pattern.
    void Rotear(const std::string& metodo, const std::string& padrao, Rota rota);
    void Rotear(const std::string& metodo, const std::string& padrao, RespostaNacional resposta);
    void LimparRotas();

    std::vector<PedidoNacional> Pedidos() const;
    void LimparPedidos();
    // "https://127.0.0.1:<port>" followed by the path.
    QString Url(const QString& path = QString()) const;

    // The service's answer to a key it does not know.
    static QByteArray NaoEncontrado();

    // The national service's own routes: POST /nfse authorises the DPS received (the NFS-e of
    // MontarNfse around it, signed by the signer, numbered from 1, gzipped and Base64-encoded
    // in the reply); GET /dps/{id}, /nfse/{key} and /danfse/{key} answer what it authorised,
    // an unknown one with a 404 error object (an unknown DPS with E2404, the service's
    // answer for a DPS that has no NFS-e; the DANFSe with the not-found object); GET
    // /parametrizacao/{city}/convenio answers the city's convention parameters.
    void AtenderComoServico(Assinador assinar);
    std::vector<NotaAutorizada> Autorizadas() const;
    // Forgets what was authorised (the numbering goes on).
    void LimparAutorizadas();
    // The NFS-e of the national layout around a signed DPS (its declaration dropped), number
    // numero; chave receives its 50-digit access key.
    static QByteArray MontarNfse(const QByteArray& dps, int numero, std::string& chave);
    // The reply members of an authorised issue, in the service's order.
    static QByteArray RespostaEmissao(const NotaAutorizada& nota);
    // The event routes: POST /nfse/{key}/eventos registers the pedRegEvento received (the
    // event of MontarEvento around it, signed by the signer, gzipped and Base64-encoded in the
    // reply); GET /nfse/{key}/eventos[/{type}[/{seq}]] lists what it registered, each event
    // gzipped and Base64-encoded (Base64-encoded once more for one event by type and sequence).
    void AtenderEventos(Assinador assinar);
    // Runs on the fake's thread once an event is registered, before its answer leaves (a test
    // loses the answer by stalling there past the client's time-out); empty for none.
    void AoRegistrarEvento(std::function<void()> acao);
    std::vector<EventoRegistrado> Eventos() const;
    // The event of the national layout around a pedRegEvento (its declaration dropped).
    static QByteArray MontarEvento(const QByteArray& pedido, const std::string& chave,
                                   const std::string& tipo, int nSeq);
    static constexpr const char* kDataHoraProcessamento = "2026-01-15T10:00:05-03:00";

private:
    struct Entrada {
        std::string metodo;
        std::regex padrao;
        Rota rota;
    };
    RespostaNacional Responder(const PedidoNacional& p);

    std::unique_ptr<platform::net::testing::HttpFake> http_;
    mutable std::mutex mutex_;
    std::vector<PedidoNacional> pedidos_;
    std::vector<Entrada> rotas_;
    std::vector<NotaAutorizada> autorizadas_;
    std::vector<EventoRegistrado> eventos_;
    int ultimoNumero_ = 0;
    std::function<void()> aoRegistrarEvento_;
};

}  // namespace nfse::library::testing
