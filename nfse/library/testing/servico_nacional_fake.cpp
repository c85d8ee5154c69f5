/*
 * Runs an in-process HTTPS server that plays the national NFS-e service for tests. One handler
 * turns each request into a PedidoNacional, records it, and lets Responder pick the newest
 * matching route, whose RespostaNacional it then sends, delays or drops. AtenderComoServico and
 * AtenderEventos install stateful routes: what a POST authorises or registers is kept in lists
 * that later GETs search. The server thread and the test thread share the routes, lists and
 * counter under mutex_, which is not recursive, so route functions, signers and callbacks run with
 * it released.
 */
#include "nfse/library/testing/servico_nacional_fake.h"

#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <thread>

#include "platform/net/decompression.h"
#include "platform/net/testing/http_fake.h"

namespace nfse::library::testing {

namespace {

// The client certificate's subject in OpenSSL's one-line slash form, such as /C=BR/CN=x. Empty
// when the connection has no TLS session or the client presented no certificate.
std::string SujeitoDoCliente(const httplib::Request& req) {
    if (!req.ssl)
        return {};
    X509* cert = SSL_get1_peer_certificate(req.ssl);
    if (!cert)
        return {};
    // X509_NAME_oneline cuts a longer subject to fit and ends it with a NUL, so at most 511
    // characters come back.
    char nome[512] = {};
    X509_NAME_oneline(X509_get_subject_name(cert), nome, sizeof nome);
    // The get1 call handed over a reference of its own, which must be released here; the subject
    // is already copied into nome by then.
    X509_free(cert);
    return nome;
}

// The first string member whose name ends in "GZipB64" of a JSON object body.
void LerMembro(PedidoNacional& p) {
    // With the callback null and exceptions off, a body that is not JSON yields a discarded value
    // instead of throwing, and the request is still recorded, with its member fields empty.
    const nlohmann::json j = nlohmann::json::parse(p.body, nullptr, false);
    if (j.is_discarded() || !j.is_object())
        return;
    // An nlohmann::json object iterates in name order, so with two matching members the
    // alphabetically first is taken, wherever it stands in the body.
    for (const auto& [nome, valor] : j.items()) {
        // The size test comes before the subtraction, which would wrap for a shorter name. For
        // dpsXmlGZipB64, 13 characters, the suffix starts at 13 - 7 = 6.
        if (!valor.is_string() || nome.size() < 7 || nome.substr(nome.size() - 7) != "GZipB64")
            continue;
        p.nomeMembro = nome;
        p.membroGZip = QByteArray::fromBase64(QByteArray::fromStdString(valor.get<std::string>()));
        try {
            p.membro = platform::net::Descompactar(p.membroGZip);
        } catch (const std::exception&) {
            // A member that does not unpack keeps its name and decoded bytes but an empty content;
            // the POST routes answer that with E0001.
            p.membro.clear();
        }
        return;
    }
}

// A copy of a record list, or its clearing, under the fake's lock.
template <class T>
std::vector<T> Copiar(std::mutex& mutex, const std::vector<T>& lista) {
    // The returned copy is made before the lock is released, so the caller can walk it while the
    // server goes on adding records.
    std::lock_guard lock(mutex);
    return lista;
}

template <class T>
void Limpar(std::mutex& mutex, std::vector<T>& lista) {
    std::lock_guard lock(mutex);
    lista.clear();
}

// The problem document of a path or a key the service does not know.
RespostaNacional RespostaNaoEncontrada() {
    RespostaNacional r;
    r.status = 404;
    r.corpo = ServicoNacionalFake::NaoEncontrado();
    r.tipo = "application/problem+json";
    return r;
}

}  // namespace

ServicoNacionalFake::ServicoNacionalFake(const QString& certFile, const QString& keyFile,
                                         const QString& clientCaFile)
    : http_(std::make_unique<platform::net::testing::HttpFake>(certFile, keyFile, clientCaFile)) {
    // Runs on the server's worker thread for each request. It captures this, so the server must be
    // gone before the fake's members are.
    const auto tratar = [this](const httplib::Request& req, httplib::Response& res) {
        PedidoNacional p;
        p.metodo = req.method;
        // The target keeps the query string, which the route patterns then have to match as well;
        // the bare path is only the fallback.
        p.path = req.target.empty() ? req.path : req.target;
        p.contentType = req.get_header_value("Content-Type");
        p.temSoapAction = req.has_header("SOAPAction");
        p.body = req.body;
        p.certificadoCliente = SujeitoDoCliente(req);
        if (req.method == "POST")
            LerMembro(p);
        {
            // Recorded before any answer is chosen, so a request whose reply is delayed or dropped
            // still shows in Pedidos. The lock ends with this block because Responder takes the
            // same mutex.
            std::lock_guard lock(mutex_);
            pedidos_.push_back(p);
        }
        const RespostaNacional r = Responder(p);
        // The wait is capped at 30 seconds and comes before the drop test, so one reply can do
        // both. With a single worker it also holds up the requests queued behind it.
        if (r.atrasoMs > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(std::min(r.atrasoMs, 30000)));
        if (r.derrubar) {
            // A content provider that fails closes the connection with nothing after the
            // status line's promise.
            res.set_content_provider(1024, "application/json",
                                     [](size_t, size_t, httplib::DataSink&) { return false; });
            return;
        }
        res.status = r.status;
        res.set_content(r.corpo.toStdString(), r.tipo.c_str());
    };
    httplib::Server& s = http_->server();
    // The status line and the body leave in separate writes: without this, Nagle's algorithm
    // holds the body until the client's delayed acknowledgement (some 40 ms a reply).
    s.set_tcp_nodelay(true);
    // One worker: the clients here call one at a time, and a single thread keeps the fake's
    // own memory steady in a long run.
    s.new_task_queue = [] { return new httplib::ThreadPool(1); };
    // The server's own routing is left open: each of the four methods sends any path to tratar,
    // and the choice is made in Responder, so routes can change while the server runs.
    s.Get(".*", tratar);
    s.Post(".*", tratar);
    s.Put(".*", tratar);
    s.Delete(".*", tratar);
    // Started last, once the options and handlers are in place. The constructor body also runs
    // after mutex_ and the lists exist, although they are declared after http_.
    http_->Start();
}

// The server stops before the routes and records its handlers use go.
ServicoNacionalFake::~ServicoNacionalFake() {
    // http_ is the first member declared, so default destruction would take it last, after the
    // mutex and lists; the explicit reset brings it forward.
    http_.reset();
}

// Finds the route for a request and runs it. The match groups in m point into p.path, so p has to
// outlive the call of the route, as it does in the handler.
RespostaNacional ServicoNacionalFake::Responder(const PedidoNacional& p) {
    Rota rota;
    std::smatch m;
    {
        std::lock_guard lock(mutex_);
        // Searched from the newest entry back, so a test can override a service route by adding
        // its own afterwards. The break also keeps m as the winning match left it.
        for (auto it = rotas_.rbegin(); it != rotas_.rend(); ++it) {
            if (it->metodo == p.metodo && std::regex_match(p.path, m, it->padrao)) {
                // The function is copied so that it can run after the lock is released. The
                // service routes lock mutex_ themselves and would deadlock otherwise, and the copy
                // survives a LimparRotas in the meantime.
                rota = it->rota;
                break;
            }
        }
    }
    if (!rota)
        return RespostaNaoEncontrada();
    return rota(p, m);
}

void ServicoNacionalFake::Rotear(const std::string& metodo, const std::string& padrao, Rota rota) {
    std::lock_guard lock(mutex_);
    // The pattern is compiled here, so a malformed one throws std::regex_error at the call that
    // adds it, not when a request arrives.
    rotas_.push_back({metodo, std::regex(padrao), std::move(rota)});
}

void ServicoNacionalFake::Rotear(const std::string& metodo, const std::string& padrao,
                                 RespostaNacional resposta) {
    // The fixed answer is held by value in the route and copied for each request, so it can serve
    // any number of them.
    Rotear(metodo, padrao,
           [resposta](const PedidoNacional&, const std::smatch&) { return resposta; });
}

void ServicoNacionalFake::LimparRotas() {
    // Takes away the service's own routes too: until some are added again, each request gets the
    // 404 document. The requests, notes and events recorded stay.
    Limpar(mutex_, rotas_);
}

std::vector<PedidoNacional> ServicoNacionalFake::Pedidos() const {
    return Copiar(mutex_, pedidos_);
}

void ServicoNacionalFake::LimparPedidos() {
    Limpar(mutex_, pedidos_);
}

QString ServicoNacionalFake::Url(const QString& path) const {
    return http_->Url(path);
}

QByteArray ServicoNacionalFake::NaoEncontrado() {
    return QByteArrayLiteral(
        "{\"type\":\"https://tools.ietf.org/html/rfc7231#section-6.5.4\","
        "\"title\":\"Not Found\",\"status\":404}");
}

namespace {

// The first group of the first place where the pattern occurs in the text, or an empty string when
// it occurs nowhere.
std::string Capturar(const std::string& texto, const char* padrao) {
    std::smatch m;
    return std::regex_search(texto, m, std::regex(padrao)) ? m[1].str() : std::string();
}

// An ordered_json keeps its members in the order they were added, so the body follows the order of
// the code that builds it. The content type stays the default application/json.
RespostaNacional Json(int status, const nlohmann::ordered_json& j) {
    RespostaNacional r;
    r.status = status;
    r.corpo = QByteArray::fromStdString(j.dump());
    return r;
}

// What every reply of the service opens with: the environment, the application's version and
// the processing time.
nlohmann::ordered_json Cabecalho() {
    nlohmann::ordered_json j;
    j["tipoAmbiente"] = 2;
    j["versaoAplicativo"] = "SefinNacional_1.4.0";
    j["dataHoraProcessamento"] = ServicoNacionalFake::kDataHoraProcessamento;
    return j;
}

// The refusal of a message whose document member is missing or does not unpack.
RespostaNacional ErroDescompactar() {
    // Unlike the 404 error objects, this one has the erros list alone, without the members of
    // Cabecalho.
    return Json(400, {{"erros",
                       {{{"codigo", "E0001"},
                         {"descricao", "Documento não pôde ser descompactado."},
                         {"complemento", ""}}}}});
}

RespostaNacional ErroNaoEncontrado(const char* codigo, const std::string& descricao) {
    nlohmann::ordered_json j = Cabecalho();
    // The three name and value pairs become one object, and array() makes it the single element of
    // the list.
    j["erros"] = nlohmann::ordered_json::array(
        {{{"codigo", codigo}, {"descricao", descricao}, {"complemento", ""}}});
    return Json(404, j);
}

}  // namespace

QByteArray ServicoNacionalFake::MontarNfse(const QByteArray& dps, int numero, std::string& chave) {
    std::string texto = dps.toStdString();
    // An XML declaration may stand only at the very start of a document, so it has to go before
    // the DPS is nested. For a 21-character declaration, find gives 19 and the 2 added removes its
    // closing mark too.
    if (texto.rfind("<?xml", 0) == 0)
        texto.erase(0, texto.find("?>") + 2);
    // Of the 42 characters, 0 to 6 are the city, 7 is a single digit carried into the key, and 8
    // to 21 are the inscricao. The rest is not used.
    const std::string id = Capturar(texto, "Id=\"DPS([0-9A-Za-z]{42})\"");
    const std::string cMun = id.substr(0, 7);
    const std::string inscricao = id.substr(8, 14);
    std::string n = std::to_string(numero);
    // Pads to 13 digits, so 7 becomes 0000000000007. An int has at most 10 digits, so for the
    // positive numbers the counter gives the subtraction cannot wrap.
    n.insert(0, 13 - n.size(), '0');
    // The parts add up to 7 + 1 + 1 + 14 + 13 + 4 + 9 + 1 = 50 characters, the length the event
    // routes demand. City 3550308, digit 2 and number 7 give 3550308, 1, 2, the inscricao,
    // 0000000000007 and the fixed tail. Only the number tells apart two notes of one issuer.
    chave = cMun + "1" + id.substr(7, 1) + inscricao + n + "2601" + "000000001" + "1";
    // Only the key, number, city and inscricao vary. Names, address and amounts are fixed whatever
    // the DPS says, so a test must not expect its own values outside the embedded DPS, which goes
    // in unchanged as the last child of infNFSe.
    const std::string nfse =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
        "<NFSe xmlns=\"http://www.sped.fazenda.gov.br/nfse\" versao=\"1.01\">"
        "<infNFSe Id=\"NFS" +
        chave +
        "\">"
        "<xLocEmi>São Paulo</xLocEmi><xLocPrestacao>São Paulo</xLocPrestacao>"
        "<nNFSe>" +
        std::to_string(numero) + "</nNFSe><cLocIncid>" + cMun +
        "</cLocIncid>"
        "<xLocIncid>São Paulo</xLocIncid><xTribNac>Programação</xTribNac>"
        "<verAplic>SefinNac_1.0</verAplic><ambGer>2</ambGer><tpEmis>1</tpEmis>"
        "<procEmi>1</procEmi><cStat>100</cStat><dhProc>" +
        kDataHoraProcessamento +
        "</dhProc>"
        "<nDFSe>" +
        std::to_string(numero) +
        "</nDFSe>"
        "<emit><CNPJ>" +
        inscricao +
        "</CNPJ><xNome>Prestadora Ltda</xNome>"
        "<enderNac><xLgr>Rua P</xLgr><nro>10</nro><xBairro>Centro</xBairro><cMun>" +
        cMun +
        "</cMun><UF>SP</UF><CEP>01001000</CEP></enderNac></emit>"
        "<valores><vBC>100.00</vBC><pAliqAplic>5.00</pAliqAplic><vISSQN>5.00</vISSQN>"
        "<vLiq>100.00</vLiq></valores>" +
        texto + "</infNFSe></NFSe>";
    return QByteArray::fromStdString(nfse);
}

QByteArray ServicoNacionalFake::RespostaEmissao(const NotaAutorizada& nota) {
    nlohmann::ordered_json j = Cabecalho();
    j["idDps"] = nota.idDps;
    j["chaveAcesso"] = nota.chave;
    j["nfseXmlGZipB64"] = platform::net::CompactarGZip(nota.nfse).toBase64().toStdString();
    j["alertas"] = nlohmann::ordered_json::array();
    return QByteArray::fromStdString(j.dump());
}

// Adds the routes to those already there and keeps a copy of the signer in the POST route. Newer
// routes win, so a test's overrides have to be added after this call.
void ServicoNacionalFake::AtenderComoServico(Assinador assinar) {
    Rotear("POST", "/nfse", [this, assinar](const PedidoNacional& p, const std::smatch&) {
        if (p.membro.isEmpty() || p.nomeMembro != "dpsXmlGZipB64")
            return ErroDescompactar();
        NotaAutorizada nota;
        // The prefix is put on even when no Id is found, so idDps has at least three characters,
        // which the substr(3) of the search relies on.
        nota.idDps = "DPS" + Capturar(p.membro.toStdString(), "Id=\"DPS([0-9A-Za-z]{42})\"");
        int numero = 0;
        {
            std::lock_guard lock(mutex_);
            // The counter is raised under the lock, which is released before the signer runs. A
            // DPS sent twice is authorised twice, with two numbers and two keys.
            numero = ++ultimoNumero_;
        }
        // MontarNfse also fills nota.chave, so this has to come before the PDF, which carries the
        // key. The PDF's high bytes are not valid UTF-8, so passing it through text would alter
        // it.
        nota.nfse = assinar(MontarNfse(p.membro, numero, nota.chave));
        nota.pdf = QByteArray("%PDF-1.4\n%\xE2\xE3\xCF\xD3\n") +
                   QByteArray::fromStdString(nota.chave) + QByteArray("\n\xFF\xFE%%EOF\n");
        RespostaNacional r;
        r.status = 201;
        // Built before the note is moved into the list, since the move leaves it without its
        // contents.
        r.corpo = RespostaEmissao(nota);
        std::lock_guard lock(mutex_);
        autorizadas_.push_back(std::move(nota));
        return r;
    });
    // Copies the note out under the lock, so callers work on it with the mutex free. The oldest
    // match wins, so a DPS authorised twice is answered with its first note.
    const auto procurar = [this](const std::string& chave, bool porDps, NotaAutorizada& nota) {
        std::lock_guard lock(mutex_);
        for (const NotaAutorizada& a : autorizadas_) {
            const std::string& id = a.idDps;
            // A DPS is found by its full Id or by the 42 characters without the DPS prefix; a
            // note's key must match exactly.
            const bool igual = porDps ? (id == chave || id.substr(3) == chave) : a.chave == chave;
            if (igual) {
                nota = a;
                return true;
            }
        }
        return false;
    };
    // A query of one authorised note, by its DPS or by its key: the note's members after the
    // reply's header, or the service's error for what it does not know.
    using Membros = std::function<void(const NotaAutorizada&, nlohmann::ordered_json&)>;
    const auto consultar = [this, procurar](const char* padrao, bool porDps, const char* codigo,
                                            const char* falta, Membros membros) {
        // Captures by value because the route outlives this call. codigo and falta are copied as
        // pointers, so they must be string literals, as in the calls below.
        Rotear("GET", padrao, [=](const PedidoNacional&, const std::smatch& m) {
            NotaAutorizada nota;
            if (!procurar(m[1].str(), porDps, nota))
                return ErroNaoEncontrado(codigo, falta + m[1].str());
            nlohmann::ordered_json j = Cabecalho();
            membros(nota, j);
            return Json(200, j);
        });
    };
    consultar("/dps/([^/?]+)", true, "E2404",
              "DPS não encontrada: ", [](const NotaAutorizada& nota, nlohmann::ordered_json& j) {
                  j["idDps"] = nota.idDps;
                  j["chaveAcesso"] = nota.chave;
              });
    // The pattern takes no slash after the key, so it leaves /nfse/{key}/eventos to the event
    // routes.
    consultar("/nfse/([^/?]+)", false, "E2221",
              "NFS-e não encontrada: ", [](const NotaAutorizada& nota, nlohmann::ordered_json& j) {
                  j["chaveAcesso"] = nota.chave;
                  j["nfseXmlGZipB64"] =
                      platform::net::CompactarGZip(nota.nfse).toBase64().toStdString();
              });
    // The city's convention parameters (the connection test asks them).
    Rotear("GET", "/parametrizacao/([0-9]{7})/convenio",
           [](const PedidoNacional&, const std::smatch& m) {
               nlohmann::ordered_json j;
               j["mensagem"] = "Parametros do convenio do municipio " + m[1].str();
               j["parametrosConvenio"] = {{"aderenteAmbienteNacional", 1},
                                          {"aderenteEmissorNacional", 1},
                                          {"situacaoEmissaoPadraoContribuintesRFB", 1}};
               return Json(200, j);
           });
    Rotear("GET", "/danfse/([^/?]+)", [procurar](const PedidoNacional&, const std::smatch& m) {
        NotaAutorizada nota;
        RespostaNacional r;
        if (!procurar(m[1].str(), false, nota))
            return RespostaNaoEncontrada();
        r.corpo = nota.pdf;
        r.tipo = "application/pdf";
        return r;
    });
}

QByteArray ServicoNacionalFake::MontarEvento(const QByteArray& pedido, const std::string& chave,
                                             const std::string& tipo, int nSeq) {
    std::string texto = pedido.toStdString();
    if (texto.rfind("<?xml", 0) == 0)
        texto.erase(0, texto.find("?>") + 2);
    std::string seq = std::to_string(nSeq);
    // Pads the sequence to three digits for the Id, so 2 becomes 002 and the Id is EVT with 50 + 6
    // + 3 = 59 digits. nSeqEvento carries the plain number.
    seq.insert(0, 3 - seq.size(), '0');
    const std::string evento =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
        "<evento xmlns=\"http://www.sped.fazenda.gov.br/nfse\" versao=\"1.01\">"
        "<infEvento Id=\"EVT" +
        chave + tipo + seq + "\"><verAplic>SefinNac_1.0</verAplic><ambGer>2</ambGer><nSeqEvento>" +
        std::to_string(nSeq) + "</nSeqEvento><dhProc>" + kDataHoraProcessamento +
        "</dhProc><nDFSe>7</nDFSe>" + texto + "</infEvento></evento>";
    return QByteArray::fromStdString(evento);
}

// Independent of AtenderComoServico: an event is registered for any 50-digit key in the path,
// without looking for the note among those authorised.
void ServicoNacionalFake::AtenderEventos(Assinador assinar) {
    Rotear("POST", "/nfse/([0-9]{50})/eventos",
           [this, assinar](const PedidoNacional& p, const std::smatch& m) {
               if (p.membro.isEmpty() || p.nomeMembro != "pedidoRegistroEventoXmlGZipB64")
                   return ErroDescompactar();
               EventoRegistrado e;
               e.chave = m[1].str();
               // The type is the last six digits of the request's own Id, after the 50 of the key;
               // the key stored is the one in the path.
               e.tipo = Capturar(p.membro.toStdString(), "Id=\"PRE[0-9]{50}([0-9]{6})\"");
               e.pedido = p.membro;
               {
                   std::lock_guard lock(mutex_);
                   // nSeq starts at 1 and grows by one for each earlier event of the same key and
                   // type, so two earlier ones give 3. The event is stored under a later lock; the
                   // single worker keeps two posts from taking the same number.
                   for (const EventoRegistrado& r : eventos_)
                       if (r.chave == e.chave && r.tipo == e.tipo)
                           ++e.nSeq;
               }
               e.evento = assinar(MontarEvento(p.membro, e.chave, e.tipo, e.nSeq));
               nlohmann::ordered_json j = Cabecalho();
               j["eventoXmlGZipB64"] =
                   platform::net::CompactarGZip(e.evento).toBase64().toStdString();
               std::function<void()> depois;
               {
                   std::lock_guard lock(mutex_);
                   // Stored before the callback runs, so a client that loses the answer can still
                   // find the event with a GET. The reply was built above because the move empties
                   // e.
                   eventos_.push_back(std::move(e));
                   depois = aoRegistrarEvento_;
               }
               // Called with the lock released, so the callback may use Eventos or
               // AoRegistrarEvento. It occupies the only worker, so it must not wait for another
               // request to this fake.
               if (depois)
                   depois();
               return Json(201, j);
           });
    // Type and sequence are optional, but a sequence needs a type before it. Without a type all
    // events of the key are listed, without a sequence all of that type.
    Rotear("GET", "/nfse/([0-9]{50})/eventos(?:/([0-9]{6})(?:/([0-9]{3}))?)?",
           [this](const PedidoNacional&, const std::smatch& m) {
               const bool um = m[3].matched;
               nlohmann::ordered_json lista = nlohmann::ordered_json::array();
               std::lock_guard lock(mutex_);
               for (const EventoRegistrado& e : eventos_) {
                   if (e.chave != m[1].str() || (m[2].matched && e.tipo != m[2].str()) ||
                       (um && e.nSeq != std::stoi(m[3].str())))
                       continue;
                   QByteArray b64 = platform::net::CompactarGZip(e.evento).toBase64();
                   if (um)
                       b64 = b64.toBase64();
                   nlohmann::ordered_json item;
                   item["chaveAcesso"] = e.chave;
                   item["tipoEvento"] = e.tipo;
                   item["numSeqEvento"] = e.nSeq;
                   item["arquivoXml"] = b64.toStdString();
                   lista.push_back(item);
               }
               // Also reached when the key has events but none of the type or sequence asked for.
               if (lista.empty())
                   return ErroNaoEncontrado("E2222", "Evento não encontrado: " + m[1].str());
               nlohmann::ordered_json j = Cabecalho();
               j["eventos"] = lista;
               return Json(200, j);
           });
}

void ServicoNacionalFake::AoRegistrarEvento(std::function<void()> acao) {
    std::lock_guard lock(mutex_);
    // The POST route copies the callback at each event, so a change made while one is running
    // takes effect from the next event.
    aoRegistrarEvento_ = std::move(acao);
}

std::vector<EventoRegistrado> ServicoNacionalFake::Eventos() const {
    return Copiar(mutex_, eventos_);
}

void ServicoNacionalFake::LimparAutorizadas() {
    // The events stay as well, so the sequence of a key's events goes on from where it was.
    Limpar(mutex_, autorizadas_);
}

std::vector<NotaAutorizada> ServicoNacionalFake::Autorizadas() const {
    return Copiar(mutex_, autorizadas_);
}

}  // namespace nfse::library::testing
