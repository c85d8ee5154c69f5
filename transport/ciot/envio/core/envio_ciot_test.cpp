/*
 * Checks the sending flow against in-memory fakes of the channel, the repository and the evidence
 * store. The fakes append their calls to one shared log, so a test compares the whole sequence of
 * steps and not just the result. TCenario wires them together, and TentativaANTT with Confirmacao
 * gives a matching attempt and reply that the tests then alter. The remaining tests pin the proof
 * rules, the exact JSON texts, the tolerant readers, the composed message and the code tables.
 */
#include "transport/ciot/envio/core/envio_ciot.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QMap>
#include <functional>
#include <stdexcept>
#include <vector>

#include "platform/base/excecoes.h"

namespace transport {
namespace {

using Log = std::shared_ptr<QStringList>;

// Logs the moment of transmission and then runs the given function, which may return a reply or
// throw. The log entry comes first, so a failed transmission still shows as attempted.
class FakeTransmissao : public ITransmissaoCIOT {
public:
    FakeTransmissao(Log log, QString dados, std::function<TRetornoCIOT()> resposta)
        : log_(std::move(log)), dados_(std::move(dados)), resposta_(std::move(resposta)) {}
    QString DadosEnviados() const override { return dados_; }
    TRetornoCIOT Transmitir() override {
        log_->append("transmitir");
        return resposta_();
    }

private:
    Log log_;
    QString dados_;
    std::function<TRetornoCIOT()> resposta_;
};

class FakeCanal : public ICanalCIOT {
public:
    explicit FakeCanal(Log log) : log_(std::move(log)) {}
    std::shared_ptr<ITransmissaoCIOT> Preparar(const TTentativaCIOT&) override {
        log_->append("preparar");
        // Raised after the log entry, so a refused preparation leaves "preparar" as its trace.
        if (!recusa.isEmpty())
            throw platform::base::EArgumentException(recusa);
        // The data and the reply function are copied here, so a test has to set both on the
        // channel before it runs the attempt.
        return std::make_shared<FakeTransmissao>(log_, dados, resposta);
    }
    TRetornoCIOT Consultar(const TTentativaCIOT&) override { return {}; }

    QString recusa;
    QString dados = QStringLiteral("{\"pedido\":1}");
    // The default reply is uncertain and has no evidence, which is enough for tests that look only
    // at the steps before it.
    std::function<TRetornoCIOT()> resposta = [] { return TRetornoCIOT(); };

private:
    Log log_;
};

// Records reservations and outcomes in the log. Both methods log before they fail on request, so a
// refused call is still visible in the sequence.
class FakeRepositorio : public IRepositorioEnvioCIOT {
public:
    explicit FakeRepositorio(Log log) : log_(std::move(log)) {}
    TTentativaCIOT Carregar(std::int64_t) override { return {}; }
    std::int64_t Reservar(const TTentativaCIOT& t, const QString& ref) override {
        log_->append("reservar:" + ref);
        if (recusarReserva)
            throw std::runtime_error("Esta operação já tem uma tentativa. Use Consultar retorno.");
        // The attempt must already carry the reference of its envelope when it is reserved, and it
        // must be the same one passed as argument.
        EXPECT_EQ(t.RefDados, ref);
        // A fixed event number, which has to reappear at the end of the "registrar" entry and in
        // the attempt after the run.
        return 77;
    }
    TTentativaCIOT BuscarPendente(std::int64_t) override { return {}; }
    void RegistrarRetorno(const TTentativaCIOT& t, const TRetornoCIOT& r, bool consulta,
                          const QString& ref) override {
        // Entry layout: event state, query flag as 0 or 1, evidence reference, event number. An
        // empty reference shows as two colons in a row, as in "registrar:A_CONFERIR:0::77".
        log_->append(QStringLiteral("registrar:%1:%2:%3:%4")
                         .arg(EstadoEventoCIOT(r.Estado))
                         .arg(consulta)
                         .arg(ref)
                         .arg(t.Evento));
        if (falharRegistro)
            throw std::runtime_error("conexão perdida");
        // Assigned only when the registration succeeds; after a forced failure it keeps its
        // default value.
        registrado = r;
    }
    void RegistrarConferencia(const TTentativaCIOT&, const TRetornoCIOT&) override {}

    bool recusarReserva = false;
    bool falharRegistro = false;
    TRetornoCIOT registrado;

private:
    Log log_;
};

// Keeps the texts in a map so that tests can read back what was stored. Envelopes, raw evidence
// and receipts share that map, each under its own reference.
class FakeEvidencia : public IEvidenciaCIOT {
public:
    explicit FakeEvidencia(Log log) : log_(std::move(log)) {}
    QString Guardar(const QString& conteudo) override {
        // Thrown before the log entry, unlike in the repository: a failed write leaves no
        // "guardar" in the log. GuardarRecibo does not look at this flag.
        if (falhar)
            throw std::runtime_error("disco cheio");
        // Numbered from the map size, so the first text of a scenario is {REF-1}. Receipts count
        // too, as they live in the same map.
        const QString ref = QStringLiteral("{REF-%1}").arg(textos.size() + 1);
        log_->append("guardar:" + ref);
        textos.insert(ref, conteudo);
        return ref;
    }
    QString Ler(const QString& referencia) override { return textos.value(referencia); }
    QString GuardarRecibo(const QString& referenciaRevisao, const QString& conteudo) override {
        // The receipt's reference is derived from the envelope's, so {REF-1} leads to
        // {REF-1}-retorno. LerRecibo builds the same name and needs only the envelope's reference.
        const QString ref = referenciaRevisao + "-retorno";
        log_->append("recibo:" + ref);
        // The receipt exists before the database is touched.
        EXPECT_FALSE(log_->join(' ').contains("registrar"));
        textos.insert(ref, conteudo);
        return ref;
    }
    QString LerRecibo(const QString& referenciaRevisao, QString& referencia) override {
        referencia = referenciaRevisao + "-retorno";
        return textos.value(referencia);
    }

    bool falhar = false;
    QMap<QString, QString> textos;

private:
    Log log_;
};

// One independent set of fakes for each run. The log must stay the first member, because members
// are initialised in declaration order and the other three copy its pointer.
struct TCenario {
    Log log = std::make_shared<QStringList>();
    std::shared_ptr<FakeCanal> canal = std::make_shared<FakeCanal>(log);
    std::shared_ptr<FakeRepositorio> repositorio = std::make_shared<FakeRepositorio>(log);
    std::shared_ptr<FakeEvidencia> evidencia = std::make_shared<FakeEvidencia>(log);
    TDependenciasEnvioCIOT Servicos() {
        // The pointers are shared, so a test can still change or inspect a fake after handing the
        // services over.
        return TDependenciasEnvioCIOT::Criar(repositorio, canal, evidencia);
    }
};

// A declaration on the ANTT channel. Its reference equals the CIOT in Confirmacao, which is what
// makes that reply count as proof.
TTentativaCIOT TentativaANTT() {
    TTentativaCIOT t;
    t.Acao = TAcaoEnvioCIOT::aeDeclarar;
    t.Canal = kCanalANTT;
    t.Ambiente = "H";
    t.Conta = "Conta ANTT";
    t.Gerador = "11222333000181";
    t.Referencia = "123456789012";
    return t;
}

// A reply that proves the attempt of TentativaANTT: twelve-digit CIOT, four-digit verifier and
// non-empty evidence. DataEvento stays zero, which a declaration accepts but a cancellation or
// closing does not.
TRetornoCIOT Confirmacao() {
    TRetornoCIOT r;
    r.Estado = TEstadoRetornoCIOT::rcConfirmado;
    r.CIOT = "123456789012";
    r.Verificador = "1234";
    r.Protocolo = "P1";
    r.Evidencia = "{\"ok\":true}";
    r.Mensagem = "Declaração confirmada pela ANTT.";
    return r;
}

// The whole part counts days and .5 is half a day; the year 2028 expected in the attempt is
// derived from it.
const TDateTime kAgora = 46753.5;  // 2028-01-01 12:00

// The successful path, with the clock supplied so that the moment and year can be compared
// exactly.
TEST(ExecutarTentativaCIOT, PreparaConfirmaGuardaReservaTransmiteERegistra) {
    TCenario c;
    c.canal->resposta = [] { return Confirmacao(); };
    TTentativaCIOT t = TentativaANTT();
    const TRetornoCIOT r = ExecutarTentativaCIOT(
        c.Servicos(),
        [&] {
            c.log->append("confirmar");
            return true;
        },
        t, [] { return kAgora; });
    EXPECT_EQ(r.Estado, TEstadoRetornoCIOT::rcConfirmado);
    // The whole order is compared: confirmation comes before anything is stored, the reservation
    // before the transmission, and the receipt before the registration. The 0 marks an outcome
    // that did not come from a query.
    EXPECT_EQ(*c.log, QStringList({"preparar", "confirmar", "guardar:{REF-1}", "reservar:{REF-1}",
                                   "transmitir", "recibo:{REF-1}-retorno",
                                   "registrar:CONFIRMADO:0:{REF-1}-retorno:77"}));
    EXPECT_EQ(t.TentadoEm, kAgora);
    EXPECT_EQ(t.Ano, 2028);
    EXPECT_EQ(t.RefDados, "{REF-1}");
    EXPECT_EQ(t.Evento, 77);
    // The envelope carries the untrimmed request; the receipt is the local-receipt text.
    EXPECT_TRUE(c.evidencia->textos.value("{REF-1}").endsWith(R"("dados":"{\"pedido\":1}"})"));
    // Regenerating the receipt from the returned reply gives the stored text, so the caller and
    // the evidence hold the same checked outcome.
    EXPECT_EQ(c.evidencia->textos.value("{REF-1}-retorno"), GerarReciboCIOT(t, r));
}

// One failure and where it must stop the flow. preparar alters a fresh scenario before the run,
// and log lists the steps expected up to the failure.
struct TFalha {
    const char* nome;
    std::function<void(TCenario&)> preparar;
    bool recusar;          // the confirmation answers no
    const char* mensagem;  // the exception's text, empty when none escapes
    QStringList log;
    const char* registrado;  // the registered event state, empty when nothing
};

// Up to the reservation a failure escapes with its own message and nothing is transmitted. From
// the transmission on, exceptions are turned into an uncertain outcome, even one that is not a
// std::exception, such as the thrown 42. A failed registration is the exception: it reaches the
// caller with the advice to query first.
TEST(ExecutarTentativaCIOT, CadaFalhaNoSeuPasso) {
    const std::vector<TFalha> falhas = {
        {"canal recusa",
         [](TCenario& c) { c.canal->recusa = "Confira a placa da tração."; },
         false,
         "Confira a placa da tração.",
         {"preparar"},
         ""},
        {"dados vazios",
         [](TCenario& c) { c.canal->dados = " \r\n "; },
         false,
         "O canal não gerou dados para a tentativa de CIOT.",
         {"preparar"},
         ""},
        {"usuario recusa",
         [](TCenario&) {},
         true,
         "Rascunho salvo. Envio não confirmado.",
         {"preparar"},
         ""},
        {"evidencia falha",
         [](TCenario& c) { c.evidencia->falhar = true; },
         false,
         "disco cheio",
         {"preparar"},
         ""},
        {"reserva recusada",
         [](TCenario& c) { c.repositorio->recusarReserva = true; },
         false,
         "Esta operação já tem uma tentativa. Use Consultar retorno.",
         {"preparar", "guardar:{REF-1}", "reservar:{REF-1}"},
         ""},
        {"transmissao falha",
         [](TCenario& c) {
             // The reply is lost together with its evidence, so no evidence is stored and the
             // registration carries an empty reference.
             c.canal->resposta = []() -> TRetornoCIOT { throw std::runtime_error("timeout"); };
         },
         false,
         "",
         {"preparar", "guardar:{REF-1}", "reservar:{REF-1}", "transmitir",
          "registrar:A_CONFERIR:0::77"},
         "A_CONFERIR"},
        {"transmissao lanca outra coisa",
         [](TCenario& c) { c.canal->resposta = []() -> TRetornoCIOT { throw 42; }; },
         false,
         "",
         {"preparar", "guardar:{REF-1}", "reservar:{REF-1}", "transmitir",
          "registrar:A_CONFERIR:0::77"},
         "A_CONFERIR"},
        {"registro falha",
         [](TCenario& c) {
             // The reply is a full confirmation, so the receipt is already stored when the
             // database fails. The caller still gets an error and not the confirmed outcome.
             c.canal->resposta = [] { return Confirmacao(); };
             c.repositorio->falharRegistro = true;
         },
         false,
         "O resultado não pôde ser gravado. Use Consultar retorno antes de repetir.",
         {"preparar", "guardar:{REF-1}", "reservar:{REF-1}", "transmitir", "recibo:{REF-1}-retorno",
          "registrar:CONFIRMADO:0:{REF-1}-retorno:77"},
         ""},
    };
    for (const TFalha& f : falhas) {
        SCOPED_TRACE(f.nome);
        // A new scenario for each row keeps the log and the {REF-1} numbering independent of the
        // rows before it.
        TCenario c;
        f.preparar(c);
        TTentativaCIOT t = TentativaANTT();
        QString erro;
        TRetornoCIOT r;
        try {
            // The confirmation is not logged in this test, which is why the expected logs have no
            // "confirmar".
            r = ExecutarTentativaCIOT(
                c.Servicos(), [&] { return !f.recusar; }, t);
        } catch (const EEnvioCIOTNaoConfirmado& e) {
            erro = e.Mensagem();
            EXPECT_TRUE(f.recusar);
        } catch (const EConferenciaCIOTPendente& e) {
            erro = e.Mensagem();
        } catch (const platform::base::EErro& e) {
            erro = e.Mensagem();
        } catch (const std::exception& e) {
            erro = QString::fromUtf8(e.what());
        }
        // When nothing was thrown, erro is still empty and matches the row's empty text.
        EXPECT_EQ(erro, QString::fromUtf8(f.mensagem));
        EXPECT_EQ(*c.log, f.log);
        // An empty literal starts with the terminator, so rows without a registered outcome skip
        // this block.
        if (*f.registrado) {
            EXPECT_EQ(EstadoEventoCIOT(c.repositorio->registrado.Estado),
                      QString::fromUtf8(f.registrado));
            // The text written by the flow itself, which shows that nothing from the failed
            // transmission leaked into the outcome.
            EXPECT_EQ(r.Mensagem,
                      "Não foi possível confirmar a transmissão. Use Consultar retorno.");
            EXPECT_EQ(r.Estado, TEstadoRetornoCIOT::rcIncerto);
        }
    }
}

// Both optional functions are left out: no question is asked, and the moment comes from the system
// clock, so it can only be checked as positive.
TEST(ExecutarTentativaCIOT, SemFuncaoDeConfirmacaoSegueDireto) {
    TCenario c;
    TTentativaCIOT t = TentativaANTT();
    ExecutarTentativaCIOT(c.Servicos(), {}, t);
    EXPECT_EQ(c.log->first(), "preparar");
    EXPECT_EQ(c.log->at(1), "guardar:{REF-1}");
    EXPECT_GT(t.TentadoEm, 0);
}

// The right to send and a user code of at least 1 are both needed. Each refused pair breaks one of
// them, with 0 and -1 on the far side of the limit.
TEST(VerificarPermissaoEnvioCIOT, RecusaSemDireitoOuUsuario) {
    EXPECT_NO_THROW(VerificarPermissaoEnvioCIOT(1, true));
    for (auto [usuario, pode] : {std::pair{1, false}, std::pair{0, true}, std::pair{-1, true}}) {
        try {
            VerificarPermissaoEnvioCIOT(usuario, pode);
            // Reached only if the call returns normally, which would otherwise pass unnoticed.
            ADD_FAILURE();
        } catch (const platform::base::EArgumentException& e) {
            EXPECT_EQ(e.Mensagem(), "Sem permissão para enviar ou conferir eventos de CIOT.");
        }
    }
}

// One reply to be checked. mudar alters the proven reply of Confirmacao, so a row states only what
// differs from it, and mensagemNaoComprovou tells whether the message must be replaced.
struct TConferencia {
    const char* nome;
    TAcaoEnvioCIOT acao;
    QString canal;
    QString referencia;
    std::function<void(TRetornoCIOT&)> mudar;
    bool consulta;
    TEstadoRetornoCIOT esperado;
    bool mensagemNaoComprovou;
};

// Walks the proof rules for declarations, cancellations and closings. Where a row aims at one
// rule, the other values are kept consistent: the eleven-digit CIOT also has an eleven-digit
// reference, so the comparison passes and only the length can refuse it.
TEST(ConferirRetornoCIOT, SoAProvaDaTentativaConfirma) {
    using A = TAcaoEnvioCIOT;
    using E = TEstadoRetornoCIOT;
    // The same CIOT as in Confirmacao. Events use it followed by "1234", a sixteen-digit
    // reference; the row whose reference is the CIOT alone must therefore stay uncertain.
    const QString ciot = "123456789012";
    const auto nada = [](TRetornoCIOT&) {};
    const std::vector<TConferencia> casos = {
        {"antt declaracao", A::aeDeclarar, kCanalANTT, ciot, nada, false, E::rcConfirmado, false},
        {"antt declaracao por consulta", A::aeDeclarar, kCanalANTT, ciot, nada, true,
         E::rcConfirmado, false},
        {"antt outra referencia", A::aeDeclarar, kCanalANTT, "123456789013", nada, false,
         E::rcIncerto, true},
        {"ciot de onze digitos", A::aeDeclarar, kCanalANTT, "12345678901",
         [](TRetornoCIOT& r) { r.CIOT = "12345678901"; }, false, E::rcIncerto, true},
        {"verificador de tres digitos", A::aeDeclarar, kCanalANTT, ciot,
         [](TRetornoCIOT& r) { r.Verificador = "123"; }, false, E::rcIncerto, true},
        {"sem evidencia", A::aeDeclarar, kCanalANTT, ciot,
         [](TRetornoCIOT& r) { r.Evidencia.clear(); }, false, E::rcIncerto, true},
        {"efrete pela referencia", A::aeDeclarar, kCanalEFrete, "ABC",
         [](TRetornoCIOT& r) { r.ReferenciaOperacao = "ABC"; }, false, E::rcConfirmado, false},
        {"efrete sem a referencia", A::aeDeclarar, kCanalEFrete, ciot, nada, false, E::rcIncerto,
         true},
        {"pamcard sem verificador com protocolo", A::aeDeclarar, kCanalPamcard, "55",
         [](TRetornoCIOT& r) {
             // The operation reference matches and the protocol "P1" remains, which is enough to
             // replace the missing verifier on this channel.
             r.ReferenciaOperacao = "55";
             r.Verificador.clear();
         },
         false, E::rcConfirmado, false},
        {"pamcard sem verificador nem protocolo", A::aeDeclarar, kCanalPamcard, "55",
         [](TRetornoCIOT& r) {
             r.ReferenciaOperacao = "55";
             r.Verificador.clear();
             // Without the verifier the protocol was the last proof left, so clearing it turns the
             // same reply uncertain.
             r.Protocolo.clear();
         },
         false, E::rcIncerto, true},
        {"efrete sem verificador", A::aeDeclarar, kCanalEFrete, "ABC",
         [](TRetornoCIOT& r) {
             // The reference matches and the protocol is present, but the exception for a missing
             // verifier does not extend to e-Frete.
             r.ReferenciaOperacao = "ABC";
             r.Verificador.clear();
         },
         false, E::rcIncerto, true},
        {"cancelamento comprovado", A::aeCancelar, kCanalANTT, ciot + "1234",
         [](TRetornoCIOT& r) { r.DataEvento = 46753.4; }, false, E::rcConfirmado, false},
        {"cancelamento com data zero", A::aeCancelar, kCanalANTT, ciot + "1234", nada, false,
         E::rcIncerto, true},
        {"encerramento sem protocolo", A::aeEncerrar, kCanalEFrete, ciot + "1234",
         [](TRetornoCIOT& r) {
             // A valid date is set so that the missing protocol is the only reason for refusal.
             r.DataEvento = 46753.4;
             r.Protocolo.clear();
         },
         false, E::rcIncerto, true},
        {"cancelamento so com o ciot", A::aeCancelar, kCanalPamcard, ciot,
         [](TRetornoCIOT& r) { r.DataEvento = 46753.4; }, false, E::rcIncerto, true},
        {"rejeicao da transmissao", A::aeDeclarar, kCanalANTT, ciot,
         [](TRetornoCIOT& r) { r.Estado = TEstadoRetornoCIOT::rcRejeitado; }, false, E::rcRejeitado,
         false},
        {"rejeicao de consulta", A::aeDeclarar, kCanalANTT, ciot,
         [](TRetornoCIOT& r) { r.Estado = TEstadoRetornoCIOT::rcRejeitado; }, true, E::rcIncerto,
         false},
        {"rejeicao sem evidencia", A::aeCancelar, kCanalANTT, ciot,
         [](TRetornoCIOT& r) {
             r.Estado = TEstadoRetornoCIOT::rcRejeitado;
             // A rejection needs its evidence just as a confirmation does; here the state changes
             // but the message stays.
             r.Evidencia.clear();
         },
         false, E::rcIncerto, false},
        {"incerto fica incerto", A::aeDeclarar, kCanalANTT, ciot,
         [](TRetornoCIOT& r) { r.Estado = TEstadoRetornoCIOT::rcIncerto; }, false, E::rcIncerto,
         false},
    };
    for (const TConferencia& c : casos) {
        SCOPED_TRACE(c.nome);
        TTentativaCIOT t;
        t.Acao = c.acao;
        t.Canal = c.canal;
        t.Referencia = c.referencia;
        TRetornoCIOT r = Confirmacao();
        c.mudar(r);
        // Taken after the row's change and before the check, so a message that should survive is
        // compared with what the check received.
        const QString mensagem = r.Mensagem;
        ConferirRetornoCIOT(t, r, c.consulta);
        EXPECT_EQ(r.Estado, c.esperado);
        // Only a failed confirmation gets the new text. A rejection lowered to uncertain, or a
        // reply that was uncertain from the start, keeps its own.
        EXPECT_EQ(r.Mensagem, c.mensagemNaoComprovou
                                  ? "A resposta não comprovou o CIOT da tentativa original."
                                  : mensagem);
    }
}

// The rows differ in query flag, state, given receipt and evidence, and the log shows which store
// was used and which reference reached the registration.
TEST(RegistrarResultadoCIOT, EvidenciaPorTipoDeResultado) {
    // A query's outcome and an uncertain one keep their evidence text; an outcome answered by
    // the transmission keeps the local receipt; a given receipt reference is used as it is.
    struct {
        const char* nome;
        bool consulta;
        TEstadoRetornoCIOT estado;
        QString recibo;
        QString evidencia;
        QStringList log;
    } casos[] = {
        {"confirmacao",
         false,
         TEstadoRetornoCIOT::rcConfirmado,
         "",
         "{}",
         {"recibo:{D}-retorno", "registrar:CONFIRMADO:0:{D}-retorno:5"}},
        {"consulta",
         true,
         TEstadoRetornoCIOT::rcConfirmado,
         "",
         "{}",
         {"guardar:{REF-1}", "registrar:CONFIRMADO:1:{REF-1}:5"}},
        {"incerto",
         false,
         TEstadoRetornoCIOT::rcIncerto,
         "",
         "{}",
         {"guardar:{REF-1}", "registrar:A_CONFERIR:0:{REF-1}:5"}},
        {"sem evidencia",
         false,
         TEstadoRetornoCIOT::rcIncerto,
         "",
         "",
         {"registrar:A_CONFERIR:0::5"}},
        {"recibo dado",
         true,
         TEstadoRetornoCIOT::rcConfirmado,
         "{D}-retorno",
         "{}",
         {"registrar:CONFIRMADO:1:{D}-retorno:5"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        TCenario cen;
        TTentativaCIOT t = TentativaANTT();
        // The envelope's reference, from which the receipt's name {D}-retorno is built. Raw
        // evidence gets a reference of its own, {REF-1}.
        t.RefDados = "{D}";
        t.Evento = 5;
        TRetornoCIOT r = Confirmacao();
        r.Estado = c.estado;
        // Any non-empty text satisfies the check, so "{}" leaves the confirmed rows confirmed.
        r.Evidencia = c.evidencia;
        RegistrarResultadoCIOT(cen.Servicos(), t, c.recibo, c.consulta, r);
        EXPECT_EQ(*cen.log, c.log);
    }
    // A failing evidence write is pending too, and nothing reaches the database.
    TCenario cen;
    // The uncertain state set below leads to Guardar, the method that obeys this flag. The
    // original error is replaced by the pending one.
    cen.evidencia->falhar = true;
    TTentativaCIOT t = TentativaANTT();
    TRetornoCIOT r = Confirmacao();
    r.Estado = TEstadoRetornoCIOT::rcIncerto;
    EXPECT_THROW(RegistrarResultadoCIOT(cen.Servicos(), t, {}, true, r), EConferenciaCIOTPendente);
    EXPECT_TRUE(cen.log->isEmpty());
}

// Compares whole texts, so a change in member order, spacing or escaping fails. One attempt is
// reused across the channels, and values left over from an earlier step show which members each
// envelope ignores.
TEST(JSONCIOT, EnvelopesPorCanalEAcao) {
    TTentativaCIOT t = TentativaANTT();
    const QString dados = QStringLiteral("{\"x\":\"ç\"}\n");
    EXPECT_EQ(
        GerarEnvelopeCIOT(t, dados),
        R"({"canal":"ANTT","ambiente":"H","conta":"Conta ANTT","gerador":"11222333000181",)"
        R"("referencia":"123456789012","acao":"DECLARAR","dados":"{\"x\":\"\u00E7\"}\u000A"})");

    t.Acao = TAcaoEnvioCIOT::aeEncerrar;
    t.Canal = kCanalEFrete;
    t.Conta = "Conta São";
    t.Referencia = "1234567890121234";
    t.Matriz = "11222333000181";
    t.Integrador = "INT-1";
    // Belongs to the Pamcard envelope and must not appear in this one.
    t.ComplementosPamcard.Unidade = "nao vai";
    // Parsed with a decimal comma but written to the JSON as the number 12345.67.
    t.PesoFinal = *Currency::Parse("12345,67");
    const QString efrete = GerarEnvelopeCIOT(t, "<soap/>");
    EXPECT_EQ(
        efrete,
        R"({"canal":"EFRETE","ambiente":"H","conta":"Conta S\u00E3o","gerador":"11222333000181",)"
        R"("referencia":"1234567890121234","matriz":"11222333000181","integrador":"INT-1",)"
        R"("acao":"ENCERRAR","pesoFinal":12345.67,"dados":"<soap/>"})");
    const QJsonObject lido = QJsonDocument::fromJson(efrete.toUtf8()).object();
    // The weight goes through a double in the JSON, and reading it back must give the same
    // Currency value.
    EXPECT_EQ(Currency::FromDoubleBankers(LerNumeroJSONCIOT(lido, "pesoFinal")), t.PesoFinal);
    EXPECT_EQ(LerTextoJSONCIOT(lido, "conta"), "Conta São");

    // The integrator and the final weight are still set from the closing above; neither may appear
    // in a Pamcard cancellation.
    t.Acao = TAcaoEnvioCIOT::aeCancelar;
    t.Canal = kCanalPamcard;
    t.ComplementosPamcard.Unidade = "11444777000161";
    EXPECT_EQ(
        GerarEnvelopeCIOT(t, "{}"),
        R"({"canal":"PAMCARD","ambiente":"H","conta":"Conta S\u00E3o","gerador":"11222333000181",)"
        R"("referencia":"1234567890121234","matriz":"11222333000181","unidade":"11444777000161",)"
        R"("acao":"CANCELAR","dados":"{}"})");

    t.Acao = TAcaoEnvioCIOT::aeEncerrar;
    // A zero weight must still be written as 0, not dropped.
    t.PesoFinal = Currency();
    EXPECT_TRUE(GerarEnvelopeCIOT(t, "{}").contains(R"("acao":"ENCERRAR","pesoFinal":0,"dados")"));
}

TEST(JSONCIOT, ReciboComAcentosEControles) {
    TTentativaCIOT t = TentativaANTT();
    TRetornoCIOT r = Confirmacao();
    r.Codigo = "0";
    r.Mensagem = "Declaração\tconfirmada\r\n";
    r.AvisoTransportador = "Atenção \"motorista\"";
    r.ReferenciaOperacao = "R1";
    r.DataEvento = 46753.5;
    r.Evidencia = "{\"a\":\"é\"}";
    EXPECT_EQ(
        GerarReciboCIOT(t, r),
        R"({"acao":"DECLARAR","referencia":"123456789012","referenciaOperacao":"R1",)"
        R"("estado":1,"codigo":"0","mensagem":"Declara\u00E7\u00E3o\u0009confirmada\u000D\u000A",)"
        R"("avisoTransportador":"Aten\u00E7\u00E3o \"motorista\"","ciot":"123456789012",)"
        R"("verificador":"1234","protocolo":"P1","data":46753.5,"evidencia":"{\"a\":\"\u00E9\"}"})");
    // Parsing must restore the accents and control characters, so the escaping loses nothing. The
    // default -1 differs from each valid state and would reveal a failed read.
    const QJsonObject lido = QJsonDocument::fromJson(GerarReciboCIOT(t, r).toUtf8()).object();
    EXPECT_EQ(LerTextoJSONCIOT(lido, "mensagem"), r.Mensagem);
    EXPECT_EQ(LerInteiroJSONCIOT(lido, "estado", -1), 1);
    EXPECT_DOUBLE_EQ(LerNumeroJSONCIOT(lido, "data"), 46753.5);
}

// The defaults differ from the stored values, so a fallback can be told from a real read.
TEST(JSONCIOT, LeitoresTolerantes) {
    const QJsonObject o =
        QJsonDocument::fromJson(R"({"t":"x","n":null,"i":7,"f":2.5,"s":"9","b":true})").object();
    EXPECT_EQ(LerTextoJSONCIOT(o, "t", "d"), "x");
    EXPECT_EQ(LerTextoJSONCIOT(o, "n", "d"), "d");
    EXPECT_EQ(LerTextoJSONCIOT(o, "falta", "d"), "d");
    EXPECT_EQ(LerTextoJSONCIOT(o, "i", "d"), "d");
    EXPECT_EQ(LerInteiroJSONCIOT(o, "i", -1), 7);
    // A fraction is not rounded or cut to 2, and below the string "9" is not converted to a
    // number; both give the default.
    EXPECT_EQ(LerInteiroJSONCIOT(o, "f", -1), -1);
    EXPECT_EQ(LerInteiroJSONCIOT(o, "s", -1), -1);
    EXPECT_EQ(LerInteiroJSONCIOT(o, "n", -1), -1);
    EXPECT_DOUBLE_EQ(LerNumeroJSONCIOT(o, "f", -1), 2.5);
    EXPECT_DOUBLE_EQ(LerNumeroJSONCIOT(o, "b", -1), -1);
    EXPECT_DOUBLE_EQ(LerNumeroJSONCIOT(o, "falta", -1), -1);
}

// Covers the length limit, the split between message and notice, and the way back to the notice.
TEST(MensagemRetornoCIOT, AvisoAoTransportador) {
    TRetornoCIOT r = Confirmacao();
    r.Mensagem = QString(600, u'm');
    EXPECT_EQ(ComporMensagemRetornoCIOT(r), QString(500, u'm'));
    r.AvisoTransportador = QString(30, u'a');
    const QString composta = ComporMensagemRetornoCIOT(r);
    EXPECT_EQ(composta.size(), 500);
    // The notice takes 30 characters and the separator 26, which leaves 474 - 30 = 444 for the
    // message.
    EXPECT_EQ(composta, QString(444, u'm') + "\r\nAviso ao transportador\r\n" + QString(30, u'a'));
    EXPECT_EQ(ExtrairAvisoTransportadorCIOT(composta), QString(30, u'a'));
    // Only a confirmation carries the notice.
    r.Estado = TEstadoRetornoCIOT::rcRejeitado;
    // The notice is still set in the reply, but a rejection ignores it and the message gets the
    // full 500 again.
    EXPECT_EQ(ComporMensagemRetornoCIOT(r), QString(500, u'm'));
    // A notice longer than 474 keeps it whole after an empty message part.
    r.Estado = TEstadoRetornoCIOT::rcConfirmado;
    r.AvisoTransportador = QString(480, u'a');
    // 474 - 480 is negative and is raised to zero, so no character of the message remains in front
    // of the separator.
    EXPECT_EQ(ComporMensagemRetornoCIOT(r), "\r\nAviso ao transportador\r\n" + QString(480, u'a'));

    // The known prefix consumes one of the two spaces and trimming removes the other, along with
    // the one at the end.
    EXPECT_EQ(ExtrairAvisoTransportadorCIOT("Declaração confirmada pela ANTT.  Cuidado na via. "),
              "Cuidado na via.");
    // The prefix is compared case-sensitively, and the next check shows that it needs its trailing
    // space as well.
    EXPECT_EQ(ExtrairAvisoTransportadorCIOT("declaração confirmada pela ANTT. x"), "");
    EXPECT_EQ(ExtrairAvisoTransportadorCIOT("Declaração confirmada pela ANTT."), "");
    // Split at the first separator; the second one belongs to the notice and is returned with it.
    EXPECT_EQ(ExtrairAvisoTransportadorCIOT(
                  "a\r\nAviso ao transportador\r\nb\r\nAviso ao transportador\r\nc"),
              "b\r\nAviso ao transportador\r\nc");
}

// Pins the texts the rest of the flow relies on. The situation an action requires differs from the
// one it leads to: a cancellation starts from CONFIRMADO and ends in CANCELADO.
TEST(TabelasEnvioCIOT, AcoesEEstados) {
    using A = TAcaoEnvioCIOT;
    EXPECT_EQ(NomeAcaoEnvioCIOT(A::aeDeclarar), "DECLARAR");
    EXPECT_EQ(NomeAcaoEnvioCIOT(A::aeCancelar), "CANCELAR");
    EXPECT_EQ(NomeAcaoEnvioCIOT(A::aeEncerrar), "ENCERRAR");
    EXPECT_EQ(SituacaoExigidaCIOT(A::aeDeclarar), "RASCUNHO");
    EXPECT_EQ(SituacaoExigidaCIOT(A::aeCancelar), "CONFIRMADO");
    EXPECT_EQ(SituacaoExigidaCIOT(A::aeEncerrar), "CONFIRMADO");
    EXPECT_EQ(SituacaoConfirmadaCIOT(A::aeDeclarar), "CONFIRMADO");
    EXPECT_EQ(SituacaoConfirmadaCIOT(A::aeCancelar), "CANCELADO");
    EXPECT_EQ(SituacaoConfirmadaCIOT(A::aeEncerrar), "ENCERRADO");
    EXPECT_EQ(EstadoEventoCIOT(TEstadoRetornoCIOT::rcIncerto), "A_CONFERIR");
    EXPECT_EQ(EstadoEventoCIOT(TEstadoRetornoCIOT::rcConfirmado), "CONFIRMADO");
    EXPECT_EQ(EstadoEventoCIOT(TEstadoRetornoCIOT::rcRejeitado), "REJEITADO");
}

}  // namespace
}  // namespace transport
