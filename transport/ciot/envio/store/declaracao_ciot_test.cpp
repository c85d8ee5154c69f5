// The entry operations of CIOT sending over the real repositories, a real evidence store in a
// temporary folder and a scripted channel: declaring, cancelling and closing, the result query
// and the user's own settlement of an attempt no query can settle.
#include "transport/ciot/envio/core/declaracao_ciot.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

#include "platform/base/excecoes.h"
#include "platform/base/recusa.h"
#include "platform/db/connection.h"
#include "platform/db/errors.h"
#include "testsupport/banco_teste.h"
#include "transport/ciot/config/store/repositorio_canal_ciot.h"
#include "transport/ciot/envio/core/evidencia_ciot.h"
#include "transport/ciot/envio/store/repositorio_envio_ciot.h"
#include "transport/ciot/operacao/core/testing/rascunhos_ciot_exemplo.h"
#include "transport/ciot/operacao/store/repositorio_ciot.h"
#include "transport/ciot/operacao/store/testing/banco_ciot_teste.h"

namespace transport {
namespace {

using platform::db::Connection;
using TResposta = std::function<TRetornoCIOT(const TTentativaCIOT&)>;

// Declared ahead because TransmissaoTeste keeps a reference to the channel that creates it.
class CanalTeste;

// A prepared request with its own copy of the attempt. It looks up the channel's scripted answer
// only when transmitting, so a test may set that answer at any time before.
class TransmissaoTeste : public ITransmissaoCIOT {
public:
    TransmissaoTeste(CanalTeste& canal, TTentativaCIOT t) : canal_(canal), t_(std::move(t)) {}
    QString DadosEnviados() const override {
        return QStringLiteral("{\"referencia\":\"%1\"}").arg(t_.Referencia);
    }
    TRetornoCIOT Transmitir() override;

private:
    CanalTeste& canal_;
    TTentativaCIOT t_;
};

// Stands in for the operator. It logs each call before answering or failing, so a failed call can
// be seen in the log too, and an empty script throws like a lost connection.
class CanalTeste : public ICanalCIOT {
public:
    std::shared_ptr<ITransmissaoCIOT> Preparar(const TTentativaCIOT& t) override {
        log.append("preparar");
        preparada = t;
        return std::make_shared<TransmissaoTeste>(*this, t);
    }
    TRetornoCIOT Consultar(const TTentativaCIOT& t) override {
        log.append("consultar");
        if (!consulta)
            throw std::runtime_error("operadora fora do ar");
        return consulta(t);
    }

    // Call names in the order they happened; tests clear it to look at a single step.
    QStringList log;
    // Holds the last prepared attempt only. A test comparing two attempts must copy the first
    // before the second is prepared.
    TTentativaCIOT preparada;
    TResposta resposta;  // empty: the transmission fails
    TResposta consulta;  // empty: the query fails
};

// Defined down here because it uses members of CanalTeste, which must be complete by then.
TRetornoCIOT TransmissaoTeste::Transmitir() {
    canal_.log.append("transmitir");
    if (!canal_.resposta)
        throw std::runtime_error("conexão perdida");
    return canal_.resposta(t_);
}

// Confirms whatever is asked. A declaration receives a new number and verifier, while an event
// echoes those the attempt already carries. The attempt's own reference is returned as well, so
// the answer matches the attempt.
TRetornoCIOT Confirma(const TTentativaCIOT& t) {
    TRetornoCIOT r;
    r.Estado = TEstadoRetornoCIOT::rcConfirmado;
    r.CIOT = t.Acao == TAcaoEnvioCIOT::aeDeclarar ? QStringLiteral("123456789012") : t.CIOT;
    r.Verificador = t.Acao == TAcaoEnvioCIOT::aeDeclarar ? QStringLiteral("1234") : t.Verificador;
    r.ReferenciaOperacao = t.Referencia;
    r.Protocolo = "PROT-1";
    r.DataEvento = 46753.5;
    r.Evidencia = "{\"resposta\":\"ok\"}";
    r.Mensagem = "Confirmado pela operadora.";
    return r;
}

// Has the shape of TResposta, so it can script a transmission as well as a query.
TRetornoCIOT Rejeita(const TTentativaCIOT&) {
    TRetornoCIOT r;
    r.Estado = TEstadoRetornoCIOT::rcRejeitado;
    r.Codigo = "204";
    r.Mensagem = "Recusado pela operadora.";
    r.Evidencia = "{\"erro\":204}";
    return r;
}

// Leaves Estado at its default but carries an operator code. That code is what separates "asked
// and found nothing" from an answer that does not come from the operator, as the cases of
// EncerramentoPeloUsuario show.
TRetornoCIOT NadaEncontrado(const TTentativaCIOT&) {
    TRetornoCIOT r;
    r.Codigo = "404";
    r.Mensagem = "Nenhuma operação com esta referência.";
    r.Evidencia = "{\"erro\":404}";
    return r;
}

// The text must be a valid amount, with a comma before the decimals, because the result is
// dereferenced unchecked.
Currency Valor(const char* texto) {
    return *Currency::Parse(QString::fromUtf8(texto));
}

// Sets up a company, an ANTT configuration (1) and an eFrete configuration (2), and wires the
// sending services to the real repository, a real evidence store in a temporary folder and the
// scripted channel. Tests script the channel, call the operations through the helpers and then
// check the tables and the channel's log.
class DeclaracaoCIOTTest : public teste_operacao::TBancoCIOTTeste {
public:
    DeclaracaoCIOTTest()
        : TBancoCIOTTeste(QStringLiteral("CIOTDeclaracaoTeste"),
                          QStringLiteral("GEN_TBCIOT_CONFIG"), 100) {}
    void SetUp() override {
        TBancoCIOTTeste::SetUp();
        InserirEmpresa("Transportes SA", "11222333000181");
        Config(1, "ANTT", "", "");
        Config(2, "EFRETE", "11222333000181", "INT-1");
        // The services share the channel object with the fixture, so answers scripted later in a
        // test still reach them.
        servicos = TDependenciasEnvioCIOT::Criar(
            std::make_shared<TRepositorioEnvioCIOT>(kDefinicao), canal,
            std::make_shared<TEvidenciaCIOTWindows>(pasta.path() + "/evidencias",
                                                    pasta.path() + "/chave"));
        dados.CanalExibido = "ANTT";
        // The surrounding spaces let a test tell the trimmed reference from the complement as
        // typed.
        dados.ANTT.Identificador = " 123456789012 ";
        dados.ANTT.ConfirmouPagamento = true;
    }
    void Config(qint64 id, const char* canal, const char* matriz, const char* integrador) {
        InserirConfiguracao(
            {id, canal, QStringLiteral("Conta %1").arg(id), "SERIE1", "S", matriz, integrador});
    }
    QString Situacao(qint64 id) {
        return Scalar("select SITUACAO from TBCIOT_OPERACAO where ID_OPERACAO = ?", {id})
            .toString();
    }
    // Counts over the whole table. Tests that leave several operations reserved must filter by
    // operation instead.
    int Reservas() { return Scalar("select count(*) from TBCIOT_RESERVA").toInt(); }
    int Eventos() { return Scalar("select count(*) from TBCIOT_EVENTO").toInt(); }

    static TRascunhoCIOT Rascunho(qint64 config = 1) {
        TRascunhoCIOT r = teste_operacao::RascunhoFracionadoExemplo();
        r.Configuracao = config;
        return r;
    }

    // Saves the draft and declares it. `sim` is the user's answer to the confirmation question,
    // and the channel name shown in that question is added to `perguntas`. `gravado` receives the
    // saved id and revision even when the call ends in an exception after saving.
    TRetornoCIOT Declarar(TRascunhoCIOT r, TRascunhoCIOTGravado& gravado, bool sim = true) {
        return GravarEDeclararCIOT(
            repositorio, servicos, r, permissao, dados,
            [this, sim](const QString& nome) {
                perguntas.append(nome);
                return sim;
            },
            gravado);
    }
    // A confirmed operation of the given channel configuration and modality.
    qint64 Confirmada(const char* modalidade, qint64 config = 1) {
        TRascunhoCIOT r = Rascunho(config);
        r.Modalidade = QString::fromLatin1(modalidade);
        const TRascunhoCIOTGravado g = repositorio.Gravar(r, 1);
        // Set directly in the table, so reaching the confirmed state leaves no trace in the
        // channel's log and needs no scripted answer.
        Exec(
            "update TBCIOT_OPERACAO set SITUACAO = 'CONFIRMADO', CIOT = '123456789012', "
            "VERIFICADOR = '1234' where ID_OPERACAO = ?",
            {qint64(g.Id)});
        return g.Id;
    }
    int Revisao(qint64 id) {
        return Scalar("select REVISAO from TBCIOT_OPERACAO where ID_OPERACAO = ?", {id}).toInt();
    }
    // Reads the stored revision right before sending, so the check against a stale revision passes
    // and other refusals can be tested.
    TRetornoCIOT Evento(qint64 id, TAcaoEnvioCIOT acao, const QString& motivo = "Desistência",
                        Currency peso = Currency()) {
        return EnviarEventoCIOT(servicos, Revisao(id), {1, true}, id, acao, motivo, peso);
    }

    QTemporaryDir pasta;
    TRepositorioCIOT repositorio{kDefinicao};
    std::shared_ptr<CanalTeste> canal = std::make_shared<CanalTeste>();
    TDependenciasEnvioCIOT servicos;
    TDadosDeclaracaoCIOT dados;
    // User 1, who may save the draft and may send it, in that order.
    TPermissaoDeclaracaoCIOT permissao{1, true, true};
    QStringList perguntas;
};

// Gives the message of the expected exception, or "<aceito>" when nothing is thrown. Any exception
// that is not an E passes through and fails the test, so a refusal of the wrong type is not
// mistaken for the right one.
template <typename E>
std::string Texto(const std::function<void()>& acao) {
    try {
        acao();
    } catch (const E& e) {
        return e.Mensagem().toStdString();
    }
    return "<aceito>";
}

TEST_F(DeclaracaoCIOTTest, SemDireitoDeEnviarNadaEGravado) {
    permissao.PodeEnviar = false;
    // Starts with values other than the default so that the check below proves they were reset.
    TRascunhoCIOTGravado g{9, 9};
    EXPECT_EQ(Texto<platform::base::EArgumentException>([&] { Declarar(Rascunho(), g); }),
              "Sem permissão para enviar ou conferir eventos de CIOT.");
    EXPECT_EQ(g, TRascunhoCIOTGravado());
    EXPECT_EQ(Scalar("select count(*) from TBCIOT_OPERACAO").toInt(), 0);
    // Now sending is allowed and saving is not, which gives the other message.
    permissao = {1, false, true};
    EXPECT_EQ(Texto<platform::base::EArgumentException>([&] { Declarar(Rascunho(), g); }),
              "Sem permissão para gravar a operação de transporte.");
    EXPECT_TRUE(canal->log.isEmpty());
}

TEST_F(DeclaracaoCIOTTest, RecusaDoUsuarioDeixaORascunhoGravado) {
    TRascunhoCIOTGravado g;
    // The user is asked after the draft is saved and the request built, but before anything is
    // reserved. Saying no therefore keeps the draft and leaves no reservation or event.
    EXPECT_EQ(Texto<EEnvioCIOTNaoConfirmado>([&] { Declarar(Rascunho(), g, false); }),
              "Rascunho salvo. Envio não confirmado.");
    ASSERT_GT(g.Id, 0);
    EXPECT_EQ(Revisao(g.Id), g.Revisao);
    EXPECT_EQ(Situacao(g.Id), "RASCUNHO");
    EXPECT_EQ(perguntas, QStringList({"a ANTT"}));
    EXPECT_EQ(canal->log, QStringList({"preparar"}));
    // Neither count can be negative, so a sum of zero means both tables are empty.
    EXPECT_EQ(Reservas() + Eventos(), 0);
    // The channel received the ANTT complements and the trimmed identifier.
    EXPECT_EQ(canal->preparada.Referencia, "123456789012");
    EXPECT_EQ(canal->preparada.Complementos.Identificador, " 123456789012 ");
    EXPECT_EQ(canal->preparada.Usuario, 1);

    // The saved draft declared again at its new revision, now confirmed.
    canal->resposta = Confirma;
    TRascunhoCIOT r = Rascunho();
    // Id and revision point the draft at the row already saved; the revision must be the one that
    // save returned.
    r.Id = g.Id;
    r.Revisao = g.Revisao;
    const TRetornoCIOT retorno = Declarar(r, g);
    EXPECT_EQ(retorno.Estado, TEstadoRetornoCIOT::rcConfirmado);
    EXPECT_EQ(Situacao(g.Id), "CONFIRMADO");
    EXPECT_EQ(Scalar("select CIOT || VERIFICADOR from TBCIOT_OPERACAO where ID_OPERACAO = ?",
                     {qint64(g.Id)})
                  .toString(),
              "1234567890121234");
    EXPECT_EQ(Reservas(), 0);
}

TEST_F(DeclaracaoCIOTTest, RecusasDaDeclaracao) {
    TRascunhoCIOTGravado g;
    dados.ANTT.ConfirmouPagamento = false;
    EXPECT_EQ(Texto<platform::base::EArgumentException>([&] { Declarar(Rascunho(), g); }),
              "Confirme os dados do pagamento antes de declarar.");
    EXPECT_GT(g.Id, 0);                                // saved first
    EXPECT_EQ(canal->log, QStringList({"preparar"}));  // and the request built
    EXPECT_TRUE(perguntas.isEmpty());
    EXPECT_EQ(Reservas() + Eventos(), 0);

    dados.ANTT.ConfirmouPagamento = true;
    // Configuration 1 is an ANTT channel, so the channel the user was shown no longer agrees with
    // the one in the draft.
    dados.CanalExibido = "EFRETE";
    EXPECT_EQ(Texto<platform::base::EArgumentException>([&] { Declarar(Rascunho(), g); }),
              "O canal da operação mudou. Atualize os canais e confira os dados da declaração.");
    EXPECT_EQ(Reservas() + Eventos(), 0);
}

TEST_F(DeclaracaoCIOTTest, CadaDeclaracaoEFreteTemSuaReferencia) {
    dados.CanalExibido = "EFRETE";
    // Typed values that must not survive: the request takes both from configuration 2, while the
    // packaging typed by the user is kept.
    dados.EFrete.Matriz = "digitada";
    dados.EFrete.Integrador = "digitado";
    dados.EFrete.Embalagem = "CAIXA";
    dados.PagamentoEFreteConferido = true;
    TRascunhoCIOTGravado g;
    EXPECT_THROW(Declarar(Rascunho(2), g, false), EEnvioCIOTNaoConfirmado);
    // Copied now, because the next Declarar overwrites `preparada`.
    const TTentativaCIOT primeira = canal->preparada;
    TRascunhoCIOT r = Rascunho(2);
    r.Id = g.Id;
    r.Revisao = g.Revisao;
    EXPECT_THROW(Declarar(r, g, false), EEnvioCIOTNaoConfirmado);
    const TTentativaCIOT segunda = canal->preparada;
    // The reference is 30 upper-case hexadecimal digits, made anew for each declaration, even of
    // the same operation.
    const QRegularExpression hex(QStringLiteral("\\A[0-9A-F]{30}\\z"));
    EXPECT_TRUE(hex.match(primeira.Referencia).hasMatch()) << primeira.Referencia.toStdString();
    EXPECT_TRUE(hex.match(segunda.Referencia).hasMatch());
    EXPECT_NE(primeira.Referencia, segunda.Referencia);
    EXPECT_EQ(segunda.ComplementosEFrete.Referencia, segunda.Referencia);
    EXPECT_EQ(segunda.ComplementosEFrete.Matriz, "11222333000181");
    EXPECT_EQ(segunda.ComplementosEFrete.Integrador, "INT-1");
    EXPECT_EQ(segunda.ComplementosEFrete.Embalagem, "CAIXA");
    EXPECT_EQ(perguntas, QStringList({"a eFrete", "a eFrete"}));

    // Confirmed only by the reference of this attempt.
    canal->resposta = Confirma;
    // The refused second declaration saved the draft again, so its newest revision has to be taken
    // over before the third.
    r.Revisao = g.Revisao;
    EXPECT_EQ(Declarar(r, g).Estado, TEstadoRetornoCIOT::rcConfirmado);
    // No filter is needed: the two attempts the user declined wrote no event, which leaves only
    // the row of the confirmed one.
    EXPECT_EQ(Scalar("select TIPO_REFERENCIA || REFERENCIA_CONSULTA from TBCIOT_EVENTO").toString(),
              "ID_OPERACAO_CLIENTE" + canal->preparada.Referencia);
}

// One event to send and the refusal expected for it. The weight is kept as text and turned into an
// amount by Valor.
struct TCasoEvento {
    const char* nome;
    const char* modalidade;
    TAcaoEnvioCIOT acao;
    QString motivo;
    const char* peso;
    const char* mensagem;  // empty: accepted
};

TEST_F(DeclaracaoCIOTTest, MotivoEPesoDosEventos) {
    canal->resposta = Rejeita;  // an accepted event is sent and refused: nothing stays reserved
    // The reason is measured after trimming: 500 letters between two spaces pass although the text
    // has 502 characters, and 501 letters do not. A weight of zero is refused for LOTACAO but
    // accepted for FRACIONADA on the ANTT channel, and 12345,675 fails for its third decimal.
    const std::vector<TCasoEvento> casos = {
        {"motivo de 501", "LOTACAO", TAcaoEnvioCIOT::aeCancelar, " " + QString(501, u'm') + " ",
         "0", "Informe o motivo de cancelamento com até 500 caracteres."},
        {"motivo vazio", "LOTACAO", TAcaoEnvioCIOT::aeCancelar, "   ", "0",
         "Informe o motivo de cancelamento com até 500 caracteres."},
        {"motivo de 500", "LOTACAO", TAcaoEnvioCIOT::aeCancelar, " " + QString(500, u'm') + " ",
         "0", ""},
        {"três casas", "LOTACAO", TAcaoEnvioCIOT::aeEncerrar, "", "12345,675",
         "Informe o peso final em kg, maior que zero e com até duas casas decimais."},
        {"peso zero na lotação", "LOTACAO", TAcaoEnvioCIOT::aeEncerrar, "", "0",
         "Informe o peso final em kg, maior que zero e com até duas casas decimais."},
        {"acima do máximo", "LOTACAO", TAcaoEnvioCIOT::aeEncerrar, "", "100000000",
         "Informe o peso final em kg, maior que zero e com até duas casas decimais."},
        {"duas casas", "LOTACAO", TAcaoEnvioCIOT::aeEncerrar, "", "12345,67", ""},
        {"fracionada ANTT sem peso", "FRACIONADA", TAcaoEnvioCIOT::aeEncerrar, "", "0", ""},
        {"declaração", "LOTACAO", TAcaoEnvioCIOT::aeDeclarar, "", "0",
         "Use a declaração para emitir um CIOT."},
    };
    for (const TCasoEvento& c : casos) {
        SCOPED_TRACE(c.nome);
        // Each case gets an operation of its own, so one case cannot affect the state checked in
        // the next.
        const qint64 id = Confirmada(c.modalidade);
        canal->log.clear();
        // A rejection by the operator is returned as a result and not thrown, so an event that was
        // sent reads "<aceito>" here.
        const std::string texto = Texto<platform::base::EArgumentException>(
            [&] { Evento(id, c.acao, c.motivo, Valor(c.peso)); });
        if (*c.mensagem) {
            EXPECT_EQ(texto, c.mensagem);
            // Invalid input is refused before the request is even prepared.
            EXPECT_TRUE(canal->log.isEmpty());
        } else {
            EXPECT_EQ(texto, "<aceito>");
            EXPECT_EQ(canal->log, QStringList({"preparar", "transmitir"}));
            // An event refers to the CIOT number followed by its verifier: 123456789012 and 1234.
            EXPECT_EQ(canal->preparada.Referencia, "1234567890121234");
            EXPECT_EQ(canal->preparada.Motivo, c.motivo.trimmed());
            EXPECT_EQ(canal->preparada.PesoFinal, Valor(c.peso));
        }
        // A rejected event leaves the operation as it was, confirmed and free for another attempt.
        EXPECT_EQ(Situacao(id), "CONFIRMADO");
        EXPECT_EQ(Reservas(), 0);
    }
    // The revision the user reviewed is no longer the stored one.
    const qint64 id = Confirmada("LOTACAO");
    // One below the stored revision stands for a screen loaded before the last change.
    EXPECT_EQ(Texto<platform::base::EArgumentException>([&] {
                  EnviarEventoCIOT(servicos, Revisao(id) - 1, {1, true}, id,
                                   TAcaoEnvioCIOT::aeCancelar, "x", Currency());
              }),
              "A operação mudou após a conferência. Atualize a manutenção e revise novamente.");
    Exec("update TBCIOT_OPERACAO set VERIFICADOR = null where ID_OPERACAO = ?", {id});
    // The helper's default reason is valid and the revision is current, so only the missing
    // verifier can cause this refusal.
    EXPECT_EQ(
        Texto<platform::base::EArgumentException>([&] { Evento(id, TAcaoEnvioCIOT::aeCancelar); }),
        "O evento exige o verificador da ANTT.");
}

TEST_F(DeclaracaoCIOTTest, ConsultaDeRetornoPeloReciboLocal) {
    TRascunhoCIOTGravado g;
    // An exception from the transmission becomes an uncertain result and not an error. The request
    // may have reached the operator, so the reservation stays and blocks a second declaration
    // until the attempt is settled.
    const TRetornoCIOT incerto = Declarar(Rascunho(), g);  // the transmission fails
    EXPECT_EQ(incerto.Estado, TEstadoRetornoCIOT::rcIncerto);
    EXPECT_EQ(Reservas(), 1);

    // The receipt of an earlier version kept the notice inside the message.
    const TTentativaCIOT p = servicos.Repositorio->BuscarPendente(g.Id);
    TRetornoCIOT antigo = Confirma(p);
    antigo.Mensagem =
        "Declaração confirmada pela ANTT.\r\nAviso ao transportador\r\nLeve o CIOT impresso.";
    QString refRecibo;
    // Leaves the state of an answer that was kept as a receipt but not yet recorded in the
    // database. The receipt is filed under the reference of the sent data, which is how the query
    // finds it.
    servicos.Evidencia->GuardarRecibo(p.RefDados, GerarReciboCIOT(p, antigo));

    canal->log.clear();
    const TRetornoCIOT r = ConsultarRetornoCIOT(servicos, g.Id, 1, true);
    EXPECT_TRUE(canal->log.isEmpty());  // the channel is not asked
    EXPECT_EQ(r.Estado, TEstadoRetornoCIOT::rcConfirmado);
    // The message is cut at its notice heading: the text before it stays as the message and the
    // text after it becomes the notice to the carrier.
    EXPECT_EQ(r.Mensagem, "Declaração confirmada pela ANTT.");
    EXPECT_EQ(r.AvisoTransportador, "Leve o CIOT impresso.");
    EXPECT_EQ(Situacao(g.Id), "CONFIRMADO");
    // The event of the original attempt now points to the receipt, whose name is the reference of
    // the sent data plus the suffix.
    EXPECT_EQ(Scalar("select REF_EVIDENCIA_RETORNO from TBCIOT_EVENTO where ID_EVENTO = ?",
                     {qint64(p.Evento)})
                  .toString(),
              p.RefDados + "-retorno");
    EXPECT_EQ(Reservas(), 0);
    // Settling the attempt removed the reservation, so a repeated query has nothing to work on and
    // is refused.
    EXPECT_EQ(
        Texto<platform::base::ERecusa>([&] { ConsultarRetornoCIOT(servicos, g.Id, 1, true); }),
        "Nenhuma tentativa está reservada para esta operação.");
}

TEST_F(DeclaracaoCIOTTest, ConsultaDeRetornoPeloCanal) {
    TRascunhoCIOTGravado g;
    Declarar(Rascunho(), g);
    // The last argument is the permission to send, which querying needs as well.
    EXPECT_EQ(Texto<platform::base::EArgumentException>(
                  [&] { ConsultarRetornoCIOT(servicos, g.Id, 1, false); }),
              "Sem permissão para enviar ou conferir eventos de CIOT.");

    // A failing query is swallowed: a "CONSULTAR" row, the reservation kept.
    canal->log.clear();
    TRetornoCIOT r = ConsultarRetornoCIOT(servicos, g.Id, 1, true);
    EXPECT_EQ(canal->log, QStringList({"consultar"}));
    EXPECT_EQ(r.Estado, TEstadoRetornoCIOT::rcIncerto);
    EXPECT_EQ(r.Mensagem, "A consulta foi inconclusiva. A tentativa original continua reservada.");
    // Joins action and state of each event in order of id: DECLARAR with A_CONFERIR, then
    // CONSULTAR with A_CONFERIR. The query adds a row of its own and leaves the declaration's
    // state as it was.
    EXPECT_EQ(Scalar("select list(ACAO || ESTADO, ',') from (select * from TBCIOT_EVENTO order "
                     "by ID_EVENTO)")
                  .toString(),
              "DECLARARA_CONFERIR,CONSULTARA_CONFERIR");
    EXPECT_EQ(Reservas(), 1);

    // A query never proves a rejection.
    canal->consulta = Rejeita;
    EXPECT_EQ(ConsultarRetornoCIOT(servicos, g.Id, 1, true).Estado, TEstadoRetornoCIOT::rcIncerto);
    EXPECT_EQ(Reservas(), 1);
    // The earlier inconclusive queries do not stand in the way: a later one that finds the
    // operation confirms it and frees the reservation.
    canal->consulta = Confirma;
    EXPECT_EQ(ConsultarRetornoCIOT(servicos, g.Id, 1, true).Estado,
              TEstadoRetornoCIOT::rcConfirmado);
    EXPECT_EQ(Situacao(g.Id), "CONFIRMADO");
    EXPECT_EQ(Reservas(), 0);
}

TEST_F(DeclaracaoCIOTTest, MatrizAlteradaDepoisDaTentativaMantemAReserva) {
    dados.CanalExibido = "EFRETE";
    dados.PagamentoEFreteConferido = true;
    TRascunhoCIOTGravado g;
    Declarar(Rascunho(2), g);
    EXPECT_EQ(Reservas(), 1);
    // Changed behind the reservation's back, straight in the table. Asking the operator under
    // another company could give an answer that does not belong to this attempt, so both the query
    // and the settlement are refused.
    Exec("update TBCIOT_CONFIG set MATRIZ_UNIDADE = '11444777000161' where ID_CONFIG = 2");
    canal->consulta = Confirma;
    EXPECT_EQ(
        Texto<EConferenciaCIOTPendente>([&] { ConsultarRetornoCIOT(servicos, g.Id, 1, true); }),
        "A matriz ou o integrador diverge da tentativa eFrete reservada.");
    // No question callback is supplied, as the refusal comes before the user is asked anything.
    EXPECT_EQ(Texto<EConferenciaCIOTPendente>(
                  [&] { EncerrarTentativaCIOT(servicos, g.Id, 1, true, {}); }),
              "A matriz ou o integrador diverge da tentativa eFrete reservada.");
    // The company still differs at this point, yet the message is about the scope, so the scope is
    // compared first.
    Exec("update TBCIOT_CONFIG set ESCOPO_CONTA = 'Outra conta' where ID_CONFIG = 2");
    EXPECT_EQ(
        Texto<EConferenciaCIOTPendente>([&] { ConsultarRetornoCIOT(servicos, g.Id, 1, true); }),
        "O escopo original da tentativa diverge da configuração atual.");
    EXPECT_EQ(Reservas(), 1);
    // Only the declaration's own event: these refusals write no row, unlike a query that was made
    // and failed.
    EXPECT_EQ(Eventos(), 1);
    EXPECT_FALSE(canal->log.contains("consultar"));
}

// One way of settling a lost attempt: what the operator answers, what the user decides, and what
// must be found in the tables afterwards.
struct TCasoEncerramento {
    const char* nome;
    bool evento;         // a cancellation rather than a declaration
    TResposta consulta;  // the operator's query (declarations)
    // Given as the answer to every question asked during the settlement.
    TDecisaoEncerramentoCIOT decisao;
    const char* erro;               // the refusal, empty when none
    const char* situacao;           // the operation afterwards
    bool reservada;                 // the attempt still reserved afterwards
    const char* estadoConferencia;  // the statement row's state, empty when none
};

TEST_F(DeclaracaoCIOTTest, EncerramentoPeloUsuario) {
    const auto D = TDecisaoEncerramentoCIOT::deCancelar;
    const auto R = TDecisaoEncerramentoCIOT::deRegistrado;
    const auto N = TDecisaoEncerramentoCIOT::deNaoRegistrado;
    // A declaration can be released only after the operator answered that it found nothing and the
    // user agreed. If the query finds the CIOT, the operation is confirmed without a statement
    // row. A cancellation is not queried at all; there the user's word about the portal decides.
    const std::vector<TCasoEncerramento> casos = {
        {"consulta falha",
         false,
         {},
         N,
         "A operadora não respondeu à consulta. A tentativa continua reservada.",
         "RASCUNHO",
         true,
         ""},
        {"consulta sem código da operadora", false,
         [](const TTentativaCIOT&) {
             // No operator code is set, so this page counts as no answer and the attempt must stay
             // reserved, unlike NadaEncontrado with its code 404.
             TRetornoCIOT r;
             r.Evidencia = "<html>502 Bad Gateway</html>";
             return r;
         },
         N, "A operadora não respondeu à consulta. A tentativa continua reservada.", "RASCUNHO",
         true, ""},
        {"consulta acha o CIOT", false, Confirma, N, "", "CONFIRMADO", false, ""},
        {"nada achado e liberada", false, NadaEncontrado, N, "", "RASCUNHO", false, "REJEITADO"},
        {"nada achado, usuário desiste", false, NadaEncontrado, D, "", "RASCUNHO", true, ""},
        {"cancelamento registrado no portal", true, {}, R, "", "CANCELADO", false, "CONFIRMADO"},
        {"cancelamento não registrado", true, {}, N, "", "CONFIRMADO", false, "REJEITADO"},
        {"cancelamento, usuário desiste", true, {}, D, "", "CONFIRMADO", true, ""},
    };
    QList<qint64> reservadas;
    for (const TCasoEncerramento& c : casos) {
        SCOPED_TRACE(c.nome);
        canal->resposta = {};  // every attempt's transmission is lost
        // Clears the query script left by the previous case, so that nothing can settle the
        // attempt while it is being set up.
        canal->consulta = {};
        TRascunhoCIOTGravado g;
        qint64 id = 0;
        if (c.evento) {
            id = Confirmada("LOTACAO");
            Evento(id, TAcaoEnvioCIOT::aeCancelar);
        } else {
            Declarar(Rascunho(), g);
            id = g.Id;
        }
        // Makes sure the lost transmission really left an attempt to settle; otherwise the checks
        // below would prove nothing.
        ASSERT_EQ(servicos.Repositorio->BuscarPendente(id).Operacao.Id, id);
        // Counted after the attempt wrote its own event, so any growth comes from the settlement
        // alone.
        const int antes = Eventos();
        canal->consulta = c.consulta;
        // Drops the calls that created the attempt, so a "transmitir" seen later could only be a
        // second sending.
        canal->log.clear();
        QList<TPerguntaEncerramentoCIOT> perguntado;
        const std::string texto = Texto<EConferenciaCIOTPendente>([&] {
            EncerrarTentativaCIOT(
                servicos, id, 1, true,
                [&](TPerguntaEncerramentoCIOT p, const TTentativaCIOT& t, const QString&) {
                    EXPECT_EQ(t.Operacao.Id, id);
                    perguntado.append(p);
                    return c.decisao;
                });
        });
        EXPECT_EQ(texto, *c.erro ? c.erro : "<aceito>");
        EXPECT_FALSE(canal->log.contains("transmitir"));  // never sent again
        // Declarations go to the operator first; cancellations do not.
        EXPECT_EQ(canal->log.contains("consultar"), !c.evento);
        EXPECT_EQ(Situacao(id), c.situacao);
        // Filtered by operation, because earlier cases leave their attempts reserved on purpose
        // until the end of the test.
        const int reservada =
            Scalar("select count(*) from TBCIOT_RESERVA where ID_OPERACAO = ?", {id}).toInt();
        EXPECT_EQ(reservada, c.reservada ? 1 : 0);
        if (reservada)
            reservadas.append(id);
        // The statement row is read as state and message joined, and coalesce turns the absence of
        // such a row into an empty text. For CONFIRMADO the message speaks of an event seen on the
        // portal, for REJEITADO of an attempt closed without a record.
        EXPECT_EQ(Scalar("select coalesce(list(ESTADO || MENSAGEM_RETORNO), '') from "
                         "TBCIOT_EVENTO where ID_OPERACAO = ? and ACAO = 'CONFERENCIA'",
                         {id})
                      .toString(),
                  !*c.estadoConferencia ? QString()
                  : QString(c.estadoConferencia) == "CONFIRMADO"
                      ? "CONFIRMADOEvento registrado, conferido pelo usuário no portal da "
                        "operadora."
                      : QString(c.estadoConferencia) +
                            "Tentativa encerrada sem registro na operadora, conferida pelo "
                            "usuário.");
        // Giving up or failing leaves no trace in the events, not even the CONSULTAR row that
        // ConsultarRetornoCIOT would write.
        if (c.decisao == D || *c.erro) {
            EXPECT_EQ(Eventos(), antes);  // nothing written
        }
        if (c.evento && !*c.erro) {
            // Exactly one question, and it is the one about the portal.
            EXPECT_EQ(perguntado, QList({TPerguntaEncerramentoCIOT::pePortal}));
        }
        // Of the cases above, only "nada achado e liberada" gets here: a declaration back in draft
        // with nothing reserved.
        if (!c.reservada && !c.evento && QString(c.situacao) == "RASCUNHO") {
            // Released: the operation saves again and can be declared anew.
            canal->resposta = Confirma;
            TRascunhoCIOT r = Rascunho();
            r.Id = id;
            // Read from the table, so the draft carries the revision current after the settlement.
            r.Revisao = Revisao(id);
            EXPECT_EQ(Declarar(r, g).Estado, TEstadoRetornoCIOT::rcConfirmado);
            EXPECT_EQ(Situacao(id), "CONFIRMADO");
        }
    }
    // The attempts left reserved are released once the operator's query answers; with nothing
    // reserved any more, the channel's configuration changes again.
    canal->consulta = NadaEncontrado;
    // Four attempts are left: three declarations, now answered with "nothing found", and one
    // cancellation, released by the user's answer alone.
    for (const qint64 id : reservadas) {
        EncerrarTentativaCIOT(servicos, id, 1, true,
                              [](TPerguntaEncerramentoCIOT, const TTentativaCIOT&, const QString&) {
                                  return TDecisaoEncerramentoCIOT::deNaoRegistrado;
                              });
    }
    EXPECT_EQ(Reservas(), 0);
    TRepositorioCanalCIOT canais(kDefinicao);
    TConfiguracaoCanalCIOT original;
    // The list holds the eFrete configuration as well, so the ANTT one is picked by its id.
    for (const TConfiguracaoCanalCIOT& c : canais.Listar()) {
        if (c.Id == 1)
            original = c;
    }
    TConfiguracaoCanalCIOT nova = original;
    nova.ReferenciaCredencial = "SERIE2";
    // The configuration as loaded goes along with the changed one, so the only difference between
    // the two is the credential.
    canais.Gravar({{original, nova}});
    EXPECT_EQ(Scalar("select REF_CREDENCIAL from TBCIOT_CONFIG where ID_CONFIG = 1").toString(),
              "SERIE2");
}

}  // namespace
}  // namespace transport
