// The CIOT attempt repository on a real database: loading, reserving under locks, finding the
// reserved attempt again and registering outcomes, every refusal leaving the rows as they were.
#include "transport/ciot/envio/store/repositorio_envio_ciot.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <functional>
#include <memory>
#include <vector>

#include "platform/base/excecoes.h"
#include "platform/base/recusa.h"
#include "platform/db/connection.h"
#include "platform/db/errors.h"
#include "testsupport/banco_teste.h"
#include "testsupport/relay_tcp.h"
#include "transport/ciot/operacao/store/testing/banco_ciot_teste.h"
#include "transport/ciot/operacao/store/testing/relay_ciot_teste.h"

namespace transport {
namespace {

using platform::base::ERecusa;
using platform::db::Connection;

// Fixture with one company, an ANTT configuration (1), a Pamcard configuration (3) and draft
// operation 10 at revision 3. Tests change rows directly with SQL between repository calls, to
// play the part of another user, then read the tables back to judge what the repository stored.
class RepositorioEnvioCIOTTest : public teste_operacao::TBancoCIOTTeste {
public:
    RepositorioEnvioCIOTTest()
        : TBancoCIOTTeste(QStringLiteral("CIOTEnvioTeste"), QStringLiteral("GEN_TBCIOT_EVENTO")) {}
    void SetUp() override {
        TBancoCIOTTeste::SetUp();
        InserirEmpresa("Transportes SA", "11.222.333/0001-81");
        // The blanks around the credential are deliberate. Carregar must hand back "SERIE1", and
        // the reservation must still see the stored " SERIE1 " as the same credential. The company
        // document is punctuated for the same reason: it comes back as the digits 11222333000181.
        InserirConfiguracao({1, kCanalANTT, "Conta ANTT", " SERIE1 "});
        // The padded company document in this row is expected back trimmed, as the attempt's
        // Matriz.
        InserirConfiguracao(
            {3, kCanalPamcard, "Conta Pamcard", "SERIE3", "S", " 11222333000181 ", ""});
        Operacao(10, 1, "RASCUNHO");
    }
    // Inserts an operation with REVISAO fixed at 3, which later comparisons rely on. A null ciot
    // or dv pointer becomes SQL null, not an empty string, so a draft has no CIOT at all.
    void Operacao(qint64 id, qint64 config, const char* situacao, const char* ciot = nullptr,
                  const char* dv = nullptr) {
        Exec(
            "insert into TBCIOT_OPERACAO (ID_OPERACAO, ID_CONFIG, MODALIDADE, SITUACAO, REVISAO, "
            "CIOT, VERIFICADOR) values (?, ?, 'LOTACAO', ?, 3, ?, ?)",
            {id, config, situacao, ciot ? QVariant(ciot) : QVariant(),
             dv ? QVariant(dv) : QVariant()});
    }
    // Every row the repository writes, to compare before and after a refusal.
    QString Estado() {
        // Joins events, reservations and operations with '#'; right after SetUp it reads
        // "##10RASCUNHO3-". The first two lists need coalesce because list over no rows is null,
        // and one null operand would turn the whole concatenation null. The operations list can do
        // without it, since SetUp inserts operation 10.
        return Scalar(
                   "select coalesce((select list(ID_EVENTO || ACAO || ESTADO || "
                   "coalesce(CODIGO_RETORNO, '-'), '|') from (select * from TBCIOT_EVENTO order "
                   "by ID_EVENTO)), '') || '#' || coalesce((select list(ID_OPERACAO || ':' || "
                   "ID_EVENTO, '|') from TBCIOT_RESERVA), '') || '#' || (select list(ID_OPERACAO "
                   "|| SITUACAO || REVISAO || coalesce(CIOT, '-'), '|') from TBCIOT_OPERACAO) "
                   "from RDB$DATABASE")
            .toString();
    }
    // Runs acao and expects an exception of type E with exactly this text. An exception of an
    // unrelated type is not caught here and fails the test by escaping. After either a refusal or
    // an unexpected success, the state is compared, so a partial write also shows.
    template <typename E>
    void Recusa(const std::function<void()>& acao, const QString& mensagem) {
        // Taken after the test's own SQL edits, so only changes made by acao can make the two
        // snapshots differ.
        const QString antes = Estado();
        try {
            acao();
            ADD_FAILURE() << "aceitou: " << mensagem.toStdString();
        } catch (const E& e) {
            EXPECT_EQ(e.Mensagem().toStdString(), mensagem.toStdString());
        }
        EXPECT_EQ(Estado().toStdString(), antes.toStdString());
    }
    // Loads the operation and fills in what the caller supplies: action, user, reference and time.
    // Tests of the other actions overwrite Acao afterwards. It goes through Carregar, so it must
    // be called before the operation is reserved; after that Carregar refuses.
    TTentativaCIOT Declaracao(qint64 id = 10) {
        TTentativaCIOT t = repositorio.Carregar(id);
        t.Acao = TAcaoEnvioCIOT::aeDeclarar;
        t.Usuario = 7;
        t.Referencia = "123456789012";
        // A fixed instant instead of the clock, so that the stored CRIADO_EM and the year 2027 can
        // be compared exactly.
        t.TentadoEm =
            platform::base::DateTimeToTDateTime(QDateTime(QDate(2027, 1, 1), QTime(10, 30, 0)));
        return t;
    }
    // A reply whose code (40 characters) and protocol (130) are longer than what is kept: the
    // tests expect 32 and 120 in the row. The verifier is left unset, so a confirmation built from
    // it must store null.
    static TRetornoCIOT Retorno(TEstadoRetornoCIOT estado) {
        TRetornoCIOT r;
        r.Estado = estado;
        r.Codigo = QString(40, u'C');
        r.Mensagem = "Mensagem da operadora";
        r.CIOT = "123456789012";
        r.Protocolo = QString(130, u'P');
        return r;
    }

    // One instance serves the whole test. It carries no open transaction from one call to the
    // next, so rows may be edited between calls.
    TRepositorioEnvioCIOT repositorio{kDefinicao};
};

// Follows one declaration from loading to reservation and back through BuscarPendente, which must
// rebuild the attempt from the stored rows, without the object that was reserved.
TEST_F(RepositorioEnvioCIOTTest, CarregaReservaEEncontraATentativa) {
    Exec(
        "insert into TBCIOT_VEICULO (ID_OPERACAO, SEQUENCIA, TIPO_UNIDADE) values (10, 1, "
        "'TRACAO')");
    // A trailer counts as a vehicle too: TRACAO plus IMPLEMENTO gives Veiculos 2.
    Exec(
        "insert into TBCIOT_VEICULO (ID_OPERACAO, SEQUENCIA, TIPO_UNIDADE) values (10, 2, "
        "'IMPLEMENTO')");
    Exec(
        "insert into TBCIOT_PARTE (ID_OPERACAO, SEQUENCIA, PAPEL) values (10, 5, "
        "'CONTRATANTE_ADICIONAL')");
    // A driver is a party but not an additional contractor, so with the row before it
    // ContratantesAdicionais stays 1.
    Exec("insert into TBCIOT_PARTE (ID_OPERACAO, SEQUENCIA, PAPEL) values (10, 6, 'MOTORISTA')");
    TTentativaCIOT t = Declaracao();
    EXPECT_EQ(t.Operacao.Id, 10);
    EXPECT_EQ(t.Operacao.Revisao, 3);
    EXPECT_EQ(t.Canal, "ANTT");
    EXPECT_EQ(t.Ambiente, "H");
    EXPECT_EQ(t.Conta, "Conta ANTT");
    EXPECT_EQ(t.Certificado, "SERIE1");
    EXPECT_EQ(t.Gerador, "11222333000181");
    EXPECT_EQ(t.Matriz, "");
    EXPECT_EQ(t.Veiculos, 2);
    EXPECT_EQ(t.Trechos, 0);
    EXPECT_EQ(t.ContratantesAdicionais, 1);

    const std::int64_t evento = repositorio.Reservar(t, "{EVID-1}");
    EXPECT_EQ(evento, 1001);
    // The expected text reads in column order: operation 10, configuration 1, DECLARAR, RESERVADO,
    // revision 3, user 7, reference type CIOT_BASE, the reference 123456789012, and the evidence
    // reference given to Reservar.
    EXPECT_EQ(Scalar("select ID_OPERACAO || ID_CONFIG || ACAO || ESTADO || REVISAO || ID_USUARIO "
                     "|| TIPO_REFERENCIA || REFERENCIA_CONSULTA || REF_REVISAO_ENVIADA from "
                     "TBCIOT_EVENTO where ID_EVENTO = 1001")
                  .toString(),
              "101DECLARARRESERVADO37CIOT_BASE123456789012{EVID-1}");
    // The creation time is the attempt's own TentadoEm, not the moment of the insert.
    EXPECT_EQ(Scalar("select CRIADO_EM from TBCIOT_EVENTO").toDateTime(),
              QDateTime(QDate(2027, 1, 1), QTime(10, 30, 0)));
    EXPECT_EQ(
        Scalar("select ID_EVENTO || ACAO from TBCIOT_RESERVA where ID_OPERACAO = 10").toString(),
        "1001DECLARAR");

    // Nothing else may start while the attempt is reserved.
    Recusa<EConferenciaCIOTPendente>([&] { repositorio.Reservar(t, "{EVID-2}"); },
                                     "Esta operação já tem uma tentativa. Use Consultar retorno.");
    // Loading is refused as well as reserving: while a reservation exists, BuscarPendente is the
    // way to get at the attempt.
    Recusa<EConferenciaCIOTPendente>([&] { repositorio.Carregar(10); },
                                     "Esta operação já tem uma tentativa. Use Consultar retorno.");

    // A deactivated configuration: no new attempt, but the reserved one is still found.
    Exec("update TBCIOT_CONFIG set ATIVA = 'N' where ID_CONFIG = 1");
    // Both obstacles now apply, the reservation and the inactive configuration, and the
    // configuration text is the one expected. The order of the two checks in Carregar is therefore
    // part of the contract.
    Recusa<ERecusa>([&] { repositorio.Carregar(10); },
                    "A configuração CIOT da operação não está ativa.");
    // An operator may already have received this attempt, so it has to stay reachable after the
    // configuration is switched off; otherwise its outcome could never be registered.
    const TTentativaCIOT p = repositorio.BuscarPendente(10);
    EXPECT_EQ(p.Evento, 1001);
    EXPECT_EQ(p.Acao, TAcaoEnvioCIOT::aeDeclarar);
    EXPECT_EQ(p.Operacao.Id, 10);
    EXPECT_EQ(p.Operacao.Configuracao, 1);
    EXPECT_EQ(p.Operacao.Revisao, 3);
    EXPECT_EQ(p.Operacao.Modalidade, "LOTACAO");
    EXPECT_EQ(p.Referencia, "123456789012");
    // What Reservar took as the evidence reference comes back as RefDados.
    EXPECT_EQ(p.RefDados, "{EVID-1}");
    EXPECT_EQ(p.TentadoEm, t.TentadoEm);
    EXPECT_EQ(p.Ano, 2027);
    EXPECT_EQ(p.Canal, "ANTT");
    EXPECT_EQ(p.Gerador, "11222333000181");
    EXPECT_EQ(p.Certificado, "SERIE1");

    // Operation 11 was never inserted. It gets the same refusal as an operation without a
    // reservation, not a separate "not found" text.
    Recusa<ERecusa>([&] { repositorio.BuscarPendente(11); },
                    "Nenhuma tentativa está reservada para esta operação.");
}

// One change made behind the user's back after loading, and the refusal it must cause.
struct TRecusaReserva {
    const char* nome;
    const char* sql;  // run between Carregar and Reservar
    // Has to restore exactly the seeded values, padding and punctuation included, because the next
    // case starts from the same rows.
    const char* desfazer;
    // Also selects the operation: declaring uses draft 10, the other actions use confirmed 20.
    TAcaoEnvioCIOT acao;
    const char* mensagem;
    bool pendente;  // EConferenciaCIOTPendente rather than a database error
};

// Each case loads an attempt, changes one row and tries to reserve with the values now out of
// date. A refusal leaves no reservation behind, which is what lets the next case load the same
// operation again.
TEST_F(RepositorioEnvioCIOTTest, ReservaRecusadaNaoGravaNada) {
    Operacao(20, 1, "CONFIRMADO", "123456789012", "1234");
    // The manifest starts with an empty key, a state that does not hold back events of operation
    // 20. Only the last case gives it a key without a protocol.
    Exec(
        "insert into TBMDFE (ID_MDFE, ID_SERIE, DATAHORA_EMISSAO, ID_SITUACAO, XML_CHAVE) values "
        "(5, 1, current_timestamp, 'A', '')");
    Exec(
        "insert into TBMDFE_CIOT (ID_MDFE, ID_SERIE, CIOT, ID_OPERACAO_CIOT) values (5, 1, "
        "'123456789012', 20)");
    // The texts separate three sources: the operation row (revision, status, configuration id),
    // the configuration with its company, and the confirmed CIOT with its verifier. Pointing the
    // operation to configuration 3 reports a changed operation, although the configuration differs
    // too.
    const std::vector<TRecusaReserva> casos = {
        {"nova revisão", "update TBCIOT_OPERACAO set REVISAO = 4 where ID_OPERACAO = 10",
         "update TBCIOT_OPERACAO set REVISAO = 3 where ID_OPERACAO = 10",
         TAcaoEnvioCIOT::aeDeclarar, "A operação mudou. Atualize a manutenção antes de transmitir.",
         false},
        {"situação", "update TBCIOT_OPERACAO set SITUACAO = 'CANCELADO' where ID_OPERACAO = 10",
         "update TBCIOT_OPERACAO set SITUACAO = 'RASCUNHO' where ID_OPERACAO = 10",
         TAcaoEnvioCIOT::aeDeclarar, "A operação mudou. Atualize a manutenção antes de transmitir.",
         false},
        {"outra configuração", "update TBCIOT_OPERACAO set ID_CONFIG = 3 where ID_OPERACAO = 10",
         "update TBCIOT_OPERACAO set ID_CONFIG = 1 where ID_OPERACAO = 10",
         TAcaoEnvioCIOT::aeDeclarar, "A operação mudou. Atualize a manutenção antes de transmitir.",
         false},
        {"credencial mudou",
         "update TBCIOT_CONFIG set REF_CREDENCIAL = 'SERIE9' where ID_CONFIG = 1",
         "update TBCIOT_CONFIG set REF_CREDENCIAL = ' SERIE1 ' where ID_CONFIG = 1",
         TAcaoEnvioCIOT::aeDeclarar, "A configuração CIOT mudou. Atualize a manutenção.", false},
        {"conta mudou", "update TBCIOT_CONFIG set ESCOPO_CONTA = 'Outra' where ID_CONFIG = 1",
         "update TBCIOT_CONFIG set ESCOPO_CONTA = 'Conta ANTT' where ID_CONFIG = 1",
         TAcaoEnvioCIOT::aeDeclarar, "A configuração CIOT mudou. Atualize a manutenção.", false},
        {"empresa mudou", "update TBEMPRESA set EMP_CNPJCPF = '11444777000161'",
         "update TBEMPRESA set EMP_CNPJCPF = '11.222.333/0001-81'", TAcaoEnvioCIOT::aeDeclarar,
         "A configuração CIOT mudou. Atualize a manutenção.", false},
        {"desativada", "update TBCIOT_CONFIG set ATIVA = 'N' where ID_CONFIG = 1",
         "update TBCIOT_CONFIG set ATIVA = 'S' where ID_CONFIG = 1", TAcaoEnvioCIOT::aeDeclarar,
         "A configuração CIOT mudou. Atualize a manutenção.", false},
        {"CIOT mudou", "update TBCIOT_OPERACAO set VERIFICADOR = '9999' where ID_OPERACAO = 20",
         "update TBCIOT_OPERACAO set VERIFICADOR = '1234' where ID_OPERACAO = 20",
         TAcaoEnvioCIOT::aeCancelar, "O CIOT confirmado mudou. Confira novamente a operação.",
         false},
        {"MDF-e a conferir",
         "update TBMDFE set XML_CHAVE = '35270111222333000181580010000000051000000051'",
         "update TBMDFE set XML_CHAVE = ''", TAcaoEnvioCIOT::aeEncerrar,
         "Há um MDF-e vinculado com envio a conferir. Consulte a situação do MDF-e antes do "
         "evento de CIOT.",
         true},
    };
    for (const TRecusaReserva& c : casos) {
        SCOPED_TRACE(c.nome);
        const qint64 id = c.acao == TAcaoEnvioCIOT::aeDeclarar ? 10 : 20;
        // Must come before the SQL below. Loaded afterwards, the attempt would already carry the
        // new values and there would be no difference for Reservar to detect.
        TTentativaCIOT t = Declaracao(id);
        t.Acao = c.acao;
        Exec(c.sql);
        // The exception type is a template argument and cannot come from the table, so the flag
        // chooses between two instantiations; false expects ERecusa.
        if (c.pendente) {
            Recusa<EConferenciaCIOTPendente>([&] { repositorio.Reservar(t, "{E}"); }, c.mensagem);
        } else {
            Recusa<ERecusa>([&] { repositorio.Reservar(t, "{E}"); }, c.mensagem);
        }
        Exec(c.desfazer);
    }
    // With a protocol the linked manifest is known: the event may go.
    Exec(
        "update TBMDFE set XML_CHAVE = '35270111222333000181580010000000051000000051', "
        "XML_PROTOCOLO = '135270000000001'");
    // Loaded again after the manifest received its protocol. The same action that was refused in
    // the last case is now accepted, which shows that a key alone blocks and a key with a protocol
    // does not.
    TTentativaCIOT t = Declaracao(20);
    t.Acao = TAcaoEnvioCIOT::aeEncerrar;
    t.Referencia = t.CIOT + t.Verificador;
    repositorio.Reservar(t, "{E}");
    // Closing stores neither reference type nor reference, hence the two dashes. No filter is
    // needed: the nine refused cases stored nothing, so this is the only event.
    EXPECT_EQ(Scalar("select coalesce(TIPO_REFERENCIA, '-') || coalesce(REFERENCIA_CONSULTA, "
                     "'-') || ACAO from TBCIOT_EVENTO")
                  .toString(),
              "--ENCERRAR");
    const TTentativaCIOT p = repositorio.BuscarPendente(20);
    EXPECT_EQ(p.Acao, TAcaoEnvioCIOT::aeEncerrar);
    // The event row holds no reference, so it is composed again from the operation: CIOT
    // 123456789012 followed by verifier 1234.
    EXPECT_EQ(p.Referencia, "1234567890121234");
}

// A row locked by someone else must make Reservar fail at once with the database's lock error,
// rather than wait for the other user or turn it into a refusal text.
TEST_F(RepositorioEnvioCIOTTest, OperacaoTravadaPorOutraConexaoFalhaNaHora) {
    // Loaded before the other connection takes its lock, so that the conflict can only arise in
    // Reservar.
    const TTentativaCIOT t = Declaracao();
    Connection outra(banco.Params());
    platform::db::TransactionOptions opcoes;
    opcoes.wait = false;
    outra.StartTransaction(opcoes);
    // In Firebird "with lock" holds the row until the transaction ends, as an unfinished
    // reservation by another user would.
    outra.ExecScalar("select ID_OPERACAO from TBCIOT_OPERACAO where ID_OPERACAO = 10 with lock");
    EXPECT_THROW(repositorio.Reservar(t, "{E}"), platform::db::LockConflictError);
    outra.Rollback();
    EXPECT_EQ(Scalar("select count(*) from TBCIOT_EVENTO").toInt(), 0);
}

// Takes operation 10 through a whole life: uncertain, confirmed, a rejected cancellation, then an
// accepted one. The steps build on each other's rows, so their order matters.
TEST_F(RepositorioEnvioCIOTTest, RegistraConsultasConfirmacoesERecusas) {
    TTentativaCIOT t = Declaracao();
    t.Evento = repositorio.Reservar(t, "{EVID-1}");

    // An uncertain query: its own row, the attempt and the reservation untouched.
    TRetornoCIOT incerto = Retorno(TEstadoRetornoCIOT::rcIncerto);
    // The third argument says whether the reply came from a query (true) or from the transmission
    // itself (false). A query adds a row of its own that points to the attempt.
    repositorio.RegistrarRetorno(t, incerto, true, "{CONSULTA-1}");
    // Reads as CONSULTAR, A_CONFERIR, origin 1001, revision 3, user 7, no completion time, code
    // cut to 32 characters, protocol cut to 120, then the evidence reference.
    EXPECT_EQ(Scalar("select ACAO || ESTADO || ID_TENTATIVA_ORIGEM || REVISAO || ID_USUARIO || "
                     "coalesce(CONCLUIDO_EM, 'nulo') || char_length(CODIGO_RETORNO) || "
                     "char_length(PROTOCOLO) || REF_EVIDENCIA_RETORNO from TBCIOT_EVENTO where "
                     "ID_EVENTO = 1002")
                  .toString(),
              "CONSULTARA_CONFERIR100137nulo32120{CONSULTA-1}");
    EXPECT_EQ(Scalar("select ESTADO || coalesce(CODIGO_RETORNO, '-') from TBCIOT_EVENTO where "
                     "ID_EVENTO = 1001")
                  .toString(),
              "RESERVADO-");
    EXPECT_EQ(Scalar("select count(*) from TBCIOT_RESERVA").toInt(), 1);

    // An uncertain answer to the transmission marks the attempt to be checked.
    repositorio.RegistrarRetorno(t, incerto, false, "");
    // An uncertain outcome leaves the completion time null and keeps the reference to the data
    // that was sent, which is still needed to check the attempt later.
    EXPECT_EQ(Scalar("select ESTADO || coalesce(CONCLUIDO_EM, 'nulo') || REF_REVISAO_ENVIADA "
                     "from TBCIOT_EVENTO where ID_EVENTO = 1001")
                  .toString(),
              "A_CONFERIRnulo{EVID-1}");
    // A_CONFERIR counts as pending just like RESERVADO, so the attempt can still be found and
    // settled.
    EXPECT_EQ(repositorio.BuscarPendente(10).Evento, 1001);

    // Confirmed after the operation was saved again: refused, reservation kept.
    TRetornoCIOT confirmado = Retorno(TEstadoRetornoCIOT::rcConfirmado);
    confirmado.AvisoTransportador = "Leve o CIOT impresso.";
    Exec("update TBCIOT_OPERACAO set REVISAO = 4 where ID_OPERACAO = 10");
    // The attempt carries revision 3 while the row is at 4. Confirming would attach the CIOT to
    // data that was never sent. The query's own row is held back too, since the snapshot includes
    // events.
    Recusa<ERecusa>([&] { repositorio.RegistrarRetorno(t, confirmado, true, "{R}"); },
                    "A revisão confirmada diverge da operação reservada.");
    Exec("update TBCIOT_OPERACAO set REVISAO = 3 where ID_OPERACAO = 10");

    // Confirmed without verifier: stored null; the operation confirmed, the reservation gone.
    repositorio.RegistrarRetorno(t, confirmado, false, "{EVID-1}-retorno");
    // Status, CIOT, "nulo" for the missing verifier, and the generator's document, all written to
    // the operation by the same registration that closes the event.
    EXPECT_EQ(Scalar("select SITUACAO || CIOT || coalesce(VERIFICADOR, 'nulo') || DOC_GERADOR "
                     "from TBCIOT_OPERACAO where ID_OPERACAO = 10")
                  .toString(),
              "CONFIRMADO123456789012nulo11222333000181");
    EXPECT_FALSE(Scalar("select ALTERADO_EM from TBCIOT_OPERACAO where ID_OPERACAO = 10").isNull());
    EXPECT_EQ(Scalar("select ESTADO || REF_EVIDENCIA_RETORNO from TBCIOT_EVENTO where ID_EVENTO = "
                     "1001")
                  .toString(),
              "CONFIRMADO{EVID-1}-retorno");
    EXPECT_EQ(
        Scalar("select MENSAGEM_RETORNO from TBCIOT_EVENTO where ID_EVENTO = 1001").toString(),
        ComporMensagemRetornoCIOT(confirmado));
    EXPECT_FALSE(Scalar("select CONCLUIDO_EM from TBCIOT_EVENTO where ID_EVENTO = 1001").isNull());
    EXPECT_EQ(Scalar("select count(*) from TBCIOT_RESERVA").toInt(), 0);

    // Registered twice.
    Recusa<ERecusa>([&] { repositorio.RegistrarRetorno(t, confirmado, false, "{R}"); },
                    "Esta tentativa já foi conferida. Atualize a manutenção.");

    // A cancellation confirmed on the operator's date; a rejection keeps the operation.
    Exec("update TBCIOT_OPERACAO set VERIFICADOR = '4321' where ID_OPERACAO = 10");
    TTentativaCIOT c = repositorio.Carregar(10);
    c.Acao = TAcaoEnvioCIOT::aeCancelar;
    c.Usuario = 8;
    c.Referencia = c.CIOT + c.Verificador;
    c.Evento = repositorio.Reservar(c, "{EVID-2}");
    TRetornoCIOT rejeitado = Retorno(TEstadoRetornoCIOT::rcRejeitado);
    repositorio.RegistrarRetorno(c, rejeitado, false, "");
    EXPECT_EQ(Scalar("select SITUACAO from TBCIOT_OPERACAO where ID_OPERACAO = 10").toString(),
              "CONFIRMADO");
    // The id is passed as a parameter because the earlier refusal may have drawn a number, and
    // Firebird generators do not give numbers back on rollback. The empty evidence reference is
    // stored as null.
    EXPECT_EQ(Scalar("select ESTADO || coalesce(REF_EVIDENCIA_RETORNO, 'nulo') from TBCIOT_EVENTO "
                     "where ID_EVENTO = ?",
                     {qint64(c.Evento)})
                  .toString(),
              "REJEITADOnulo");
    EXPECT_EQ(Scalar("select count(*) from TBCIOT_RESERVA").toInt(), 0);

    // A rejection releases the operation, and since it left revision, CIOT and configuration as
    // they were, the attempt already loaded can be reserved again under a new event id.
    c.Evento = repositorio.Reservar(c, "{EVID-3}");
    TRetornoCIOT cancelado = Retorno(TEstadoRetornoCIOT::rcConfirmado);
    // Half an hour after the loaded test time used elsewhere and unlike the clock, so CONCLUIDO_EM
    // can only match if it was taken from the reply's DataEvento.
    cancelado.DataEvento =
        platform::base::DateTimeToTDateTime(QDateTime(QDate(2027, 1, 1), QTime(11, 0, 0)));
    repositorio.RegistrarRetorno(c, cancelado, true, "{CONSULTA-2}");
    EXPECT_EQ(Scalar("select SITUACAO from TBCIOT_OPERACAO where ID_OPERACAO = 10").toString(),
              "CANCELADO");
    EXPECT_EQ(
        Scalar("select CONCLUIDO_EM from TBCIOT_EVENTO where ID_EVENTO = ?", {qint64(c.Evento)})
            .toDateTime(),
        QDateTime(QDate(2027, 1, 1), QTime(11, 0, 0)));
    // Settling through a query writes twice: the attempt itself is closed, and one CONFIRMADO
    // query row remains pointing to it.
    EXPECT_EQ(Scalar("select list(ESTADO, ',') from (select ESTADO from TBCIOT_EVENTO where "
                     "ID_TENTATIVA_ORIGEM = ? order by ID_EVENTO)",
                     {qint64(c.Evento)})
                  .toString(),
              "CONFIRMADO");
}

// When the user checks the outcome with the operator and reports it, the result closes the attempt
// but is also kept in a row of its own, so it can be told apart from an automatic reply.
TEST_F(RepositorioEnvioCIOTTest, ConferenciaDoUsuarioTemLinhaPropria) {
    Operacao(20, 1, "CONFIRMADO", "123456789012", "1234");
    TTentativaCIOT t = Declaracao(20);
    t.Acao = TAcaoEnvioCIOT::aeEncerrar;
    t.Referencia = t.CIOT + t.Verificador;
    t.Evento = repositorio.Reservar(t, "{EVID-1}");
    // Only a settled outcome of an event closes the attempt by the user's check; anything else
    // is a wrong call and stores nothing.
    TRetornoCIOT r;
    r.Estado = TEstadoRetornoCIOT::rcIncerto;
    Recusa<platform::base::EArgumentException>(
        [&] { repositorio.RegistrarConferencia(t, r); },
        "A conferência informada não encerra esta tentativa.");
    r.Estado = TEstadoRetornoCIOT::rcConfirmado;
    // Same event, but as a declaration: even a confirmed result is refused, because this path
    // accepts events only.
    TTentativaCIOT declaracao = t;
    declaracao.Acao = TAcaoEnvioCIOT::aeDeclarar;
    Recusa<platform::base::EArgumentException>(
        [&] { repositorio.RegistrarConferencia(declaracao, r); },
        "A conferência informada não encerra esta tentativa.");
    r.Mensagem = "Evento registrado, conferido pelo usuário no portal da operadora.";
    repositorio.RegistrarConferencia(t, r);
    // Action, state, origin 1001 and user 7, then the user's message unchanged. The id 1002
    // directly follows the attempt, so the two refused calls drew no event number.
    EXPECT_EQ(Scalar("select ACAO || ESTADO || ID_TENTATIVA_ORIGEM || ID_USUARIO || "
                     "MENSAGEM_RETORNO from TBCIOT_EVENTO where ID_EVENTO = 1002")
                  .toString(),
              QString("CONFERENCIACONFIRMADO10017") + r.Mensagem);
    EXPECT_FALSE(Scalar("select CONCLUIDO_EM from TBCIOT_EVENTO where ID_EVENTO = 1002").isNull());
    EXPECT_EQ(Scalar("select ESTADO from TBCIOT_EVENTO where ID_EVENTO = 1001").toString(),
              "CONFIRMADO");
    // The action decides the final status: a confirmed ENCERRAR gives ENCERRADO, where a confirmed
    // cancellation gives CANCELADO.
    EXPECT_EQ(Scalar("select SITUACAO from TBCIOT_OPERACAO where ID_OPERACAO = 20").toString(),
              "ENCERRADO");
    EXPECT_EQ(Scalar("select count(*) from TBCIOT_RESERVA").toInt(), 0);
    Recusa<ERecusa>([&] { repositorio.RegistrarConferencia(t, r); },
                    "Esta tentativa já foi conferida. Atualize a manutenção.");
}

// For Pamcard, Carregar also brings the references of the confirmed declaration, taken from its
// event row.
TEST_F(RepositorioEnvioCIOTTest, PamcardLeADeclaracaoConfirmada) {
    Operacao(30, 3, "CONFIRMADO", "123456789012", nullptr);
    Exec(
        "insert into TBCIOT_EVENTO (ID_EVENTO, ID_OPERACAO, ID_CONFIG, ACAO, ESTADO, "
        "REFERENCIA_CONSULTA, REF_REVISAO_ENVIADA, REF_EVIDENCIA_RETORNO) values (5, 30, 3, "
        "'DECLARAR', 'CONFIRMADO', 'REF-A', '{DADOS-A}', '{DADOS-A}-retorno')");
    // Inserted second but with the lower id 4. The expected REF-A belongs to event 5, so the
    // highest id decides, not the order of insertion.
    Exec(
        "insert into TBCIOT_EVENTO (ID_EVENTO, ID_OPERACAO, ID_CONFIG, ACAO, ESTADO, "
        "REFERENCIA_CONSULTA, REF_REVISAO_ENVIADA, REF_EVIDENCIA_RETORNO) values (4, 30, 3, "
        "'DECLARAR', 'CONFIRMADO', 'REF-VELHA', '{V}', '{V}')");
    const TTentativaCIOT t = repositorio.Carregar(30);
    EXPECT_EQ(t.Matriz, "11222333000181");
    EXPECT_EQ(t.ReferenciaDeclaracao, "REF-A");
    // The sent-data reference of the event becomes RefDadosDeclaracao, and its reply evidence
    // becomes RefRetornoDeclaracao.
    EXPECT_EQ(t.RefDadosDeclaracao, "{DADOS-A}");
    EXPECT_EQ(t.RefRetornoDeclaracao, "{DADOS-A}-retorno");
    // An ANTT operation reads none.
    Operacao(31, 1, "CONFIRMADO", "123456789012", "1234");
    EXPECT_EQ(repositorio.Carregar(31).ReferenciaDeclaracao, "");
}

// Cuts the link around the commit of a reservation. The client cannot know whether the server
// stored the rows, so the error must ask for a check instead of inviting a repeat.
TEST(RepositorioEnvioCIOTServidorTest, CommitSemRespostaEIndeterminado) {
    if (!testsupport::BancoTeste::ServidorDisponivel())
        GTEST_SKIP() << "needs the Firebird server (BO_TEST_FB_*) to cut a TCP link";
    // Seeds its own database, independent of the fixture. The operation row names neither status
    // nor revision, so it depends on the column defaults.
    teste_operacao::TRelayCIOT corte(
        {"insert into TBEMPRESA (EMP_IDEMPRESA, EMP_CNPJCPF) values (1, '11222333000181')",
         "insert into TBCIOT_CONFIG (ID_CONFIG, ID_EMPRESA, CANAL, AMBIENTE, ESCOPO_CONTA, "
         "REF_CREDENCIAL, ATIVA) values (1, 1, 'ANTT', 'H', 'Conta', 'SERIE', 'S')",
         "insert into TBCIOT_OPERACAO (ID_OPERACAO, ID_CONFIG, MODALIDADE) values (10, 1, "
         "'LOTACAO')"},
        QStringLiteral("CIOTEnvioRelay"));
    // The same definition name as the relay above, so that the repository's connection runs
    // through the link that will be cut.
    TRepositorioEnvioCIOT repositorio(QStringLiteral("CIOTEnvioRelay"));
    TTentativaCIOT t = repositorio.Carregar(10);
    t.Usuario = 1;
    t.Referencia = "123456789012";
    // The hook setter is handed over because the break has to happen right before the commit. Any
    // earlier, and the failure would be an ordinary one with nothing stored.
    corte.EsperarCommitSemResposta<EConferenciaCIOTPendente>(
        DefinirAntesDeConfirmarEnvioCIOT, [&] { repositorio.Reservar(t, "{E}"); },
        QString::fromUtf8(
            "Não foi possível confirmar a transação. Confira a tentativa na manutenção "
            "antes de repetir."),
        "reported as reserved");
}

}  // namespace
}  // namespace transport
