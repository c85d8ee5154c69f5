/*
 * Checks the CT-e writers and readers against a test database: event numbering, cancellation,
 * batch reservation, copying and the reads used for emission. The fixtures hold a BancoCTeTeste,
 * the tests put in the rows they need, call the functions under test and then look at the stored
 * columns directly. Refusals are compared by their full text through Erro, so changing a message
 * in the code breaks a test here. The lost-commit test is the exception in its setup: it needs a
 * real server and sends the connection through a relay that cuts the link.
 */
#include "transport/cte/tables/store/gravacao_evento_cte.h"

#include "transport/cte/tables/store/escrita_cte.h"
#include "transport/cte/tables/store/gravacao_emissao_cte.h"
#include "transport/cte/tables/store/leitura_emissao_cte.h"
#include "transport/cte/tables/store/testing/banco_cte_teste.h"
#include "transport/testing/erro_transporte_teste.h"

#include "platform/base/excecoes.h"
#include "platform/base/recusa.h"
#include "platform/db/errors.h"
#include "platform/db/write_transaction.h"
#include "testsupport/relay_tcp.h"

#include <gtest/gtest.h>

namespace transport {
namespace {

using platform::base::ERecusa;
using platform::db::DbError;
using teste::BancoCTeTeste;
using teste::Erro;

// Builds an event with fixed, complete data, so that a test states just the CT-e number, type and
// description it cares about. The series is fixed at 1, which is why the tests insert their CT-e
// in series 1.
TDadosEventoCTe Evento(int numero, const QString& tipo, const QString& descricao,
                       int sequencia = 1) {
    TDadosEventoCTe e;
    e.Numero = numero;
    e.Serie = 1;
    e.Tipo = tipo;
    e.Descricao = descricao;
    e.Sequencia = sequencia;
    e.Status = 135;
    e.DataEvento = QDateTime(QDate(2027, 1, 2), QTime(8, 0));
    // Three seconds later than DataEvento, so the cancellation test can tell which of the two
    // dates was written to the CT-e.
    e.DataProtocolo = QDateTime(QDate(2027, 1, 2), QTime(8, 0, 3));
    e.Lote = QStringLiteral("12");
    e.Protocolo = QStringLiteral("135270000000100");
    e.Motivo = QStringLiteral("Evento registrado e vinculado a CT-e");
    e.Observacao = QStringLiteral("Correção do peso");
    // The accented letters show whether the XML survives being stored as bytes and decoded again
    // as UTF-8.
    e.XML = QStringLiteral("<procEventoCTe><xMotivo>Registrado çã</xMotivo></procEventoCTe>");
    return e;
}

class EventosCTeTest : public ::testing::Test {
protected:
    // GoogleTest creates a new fixture object for each test, so the tests don't share this member
    // and can reuse the same CT-e numbers.
    BancoCTeTeste banco;
};

TEST_F(EventosCTeTest, NumbersEveryEventOfACTeInOrderWithItsCorrectionItems) {
    banco.InserirCTe(1, 1);
    banco.InserirCTe(2, 1);
    EXPECT_EQ(GravarEventoCTe(Evento(1, "CONS", "Consulta Situação")), 1);
    TDadosEventoCTe carta = Evento(1, "CCE", "Carta de Correção");
    // The column numbers 2, 7, 3 are out of order on purpose: reading back by ID_ITEM must give
    // the order of the list, not an order by column.
    carta.Itens = {{2, "ide", "natOp", "Natureza", "PRESTACAO DE SERVICO"},
                   {7, "infCarga", "vCarga", "Valor da carga", "1500,00"},
                   {3, "compl", "xObs", "Observação", "Entrega no portão 2"}};
    EXPECT_EQ(GravarEventoCTe(carta), 2);
    // A refused letter is an event like the others and takes the next number, 3, while CT-e 2
    // below starts again at 1.
    EXPECT_EQ(GravarEventoCTe(Evento(1, "CCR", "Tentativa de envio de Carta de Correção")), 3);
    EXPECT_EQ(GravarEventoCTe(Evento(2, "CONS", "Consulta Situação")), 1) << "per CT-e";

    // A separate connection reads the items, so they are seen only if the writer has committed
    // them.
    platform::db::Connection c(banco.Params());
    platform::db::Query q(c);
    q.Open(
        "select ID_ITEM, CAMPO_COLUNA, CAMPO_GRUPO, CAMPO_CAMPO, CAMPO_DESCRICAO, "
        "CAMPO_CONTEUDO from TB_CTE_EVENTO_CCE_ITENS where ID_CTE = 1 and ID_EVENTO = 2 "
        "order by ID_ITEM");
    // Row i must match item i of the list. ASSERT stops the test when a row is missing, before the
    // fields of an exhausted query are read.
    for (int i = 0; i < 3; ++i) {
        ASSERT_FALSE(q.Eof());
        EXPECT_EQ(q.Fields(1).AsInteger(), carta.Itens[i].Coluna);
        EXPECT_EQ(q.Fields(2).AsString(), carta.Itens[i].Grupo);
        EXPECT_EQ(q.Fields(3).AsString(), carta.Itens[i].Campo);
        EXPECT_EQ(q.Fields(4).AsString(), carta.Itens[i].Descricao);
        EXPECT_EQ(q.Fields(5).AsString(), carta.Itens[i].Conteudo);
        q.Next();
    }
    // A fourth row would mean that items were written twice or under the wrong event.
    EXPECT_TRUE(q.Eof());
    q.Close();

    // CT-e 9 was never inserted, so the locking select finds no row and the event is refused
    // before anything is written.
    EXPECT_EQ(Erro<ERecusa>([] { GravarEventoCTe(Evento(9, "CONS", "Consulta Situação")); }),
              "O CT-e do evento não foi localizado.");
}

TEST_F(EventosCTeTest, RunsTheExtraStepInTheEventsTransaction) {
    banco.InserirCTe(1, 1);
    // The step changes the CT-e and only then throws, so the test covers two writes to undo: the
    // event inserted before the step and the step's own update.
    EXPECT_EQ(Erro<DbError>([] {
                  PersistirEventoCTe(Evento(1, "CONS", "Consulta Situação"),
                                     [](platform::db::Connection& c) {
                                         c.ExecSQL(
                                             "update TB_CTE set OBS_GERAL = 'PASSO' where "
                                             "ID_CTE = 1");
                                         throw DbError("passo recusado");
                                     });
              }),
              "passo recusado");
    EXPECT_EQ(banco.Eventos(1, 1), 0) << "the event goes with its step";
    EXPECT_TRUE(banco.Coluna(1, 1, "OBS_GERAL").isNull());
    // The same update without the exception shows that the step does take effect, so the null
    // checked above comes from the rollback.
    PersistirEventoCTe(Evento(1, "CONS", "Consulta Situação"), [](platform::db::Connection& c) {
        c.ExecSQL("update TB_CTE set OBS_GERAL = 'PASSO' where ID_CTE = 1");
    });
    EXPECT_EQ(banco.Eventos(1, 1), 1);
    EXPECT_EQ(banco.Coluna(1, 1, "OBS_GERAL").toString(), "PASSO");
}

TEST_F(EventosCTeTest, CancelsOnceWithTheEventsProtocol) {
    banco.InserirCTe(1, 1);
    // Starts with an existing XML in the CT-e, so that the cancellation is seen to replace it
    // rather than fill an empty column.
    banco.Exec("update TB_CTE set ID_STATUS = 'E', AUT_XML = ? where ID_CTE = 1",
               {QByteArray("<cteProc/>")});
    const TDadosEventoCTe canc = Evento(1, "CANC", "Cancelamento");
    EXPECT_EQ(PersistirCancelamentoCTe(canc, "<cteProc><cancelado/></cteProc>"), 1);
    EXPECT_EQ(banco.Coluna(1, 1, "ID_STATUS").toString(), "C");
    EXPECT_EQ(banco.Coluna(1, 1, "AUT_CANCELAMENTO_PROTOCOLO").toString(), canc.Protocolo);
    EXPECT_EQ(banco.Coluna(1, 1, "AUT_CANCELAMENTO_DTHORA").toDateTime(), canc.DataProtocolo);
    EXPECT_EQ(banco.XMLGravado(1, 1), QByteArray("<cteProc><cancelado/></cteProc>"));

    // The second attempt carries another protocol and another XML; if any part of it were kept,
    // the checks below would find the new values.
    TDadosEventoCTe outro = canc;
    outro.Protocolo = QStringLiteral("135270000000999");
    EXPECT_EQ(Erro<ERecusa>([&] { PersistirCancelamentoCTe(outro, "<outro/>"); }),
              "O CT-e não foi localizado ou já estava cancelado. Confira a situação na "
              "manutenção.");
    // The event of the refused attempt was inserted before the CT-e was found to be cancelled, so
    // a count of 1 proves that it was rolled back.
    EXPECT_EQ(banco.Valor("select count(*) from TB_CTE_EVENTO where TIPO = 'CANC'").toInt(), 1);
    EXPECT_EQ(banco.Coluna(1, 1, "AUT_CANCELAMENTO_PROTOCOLO").toString(), canc.Protocolo);
    EXPECT_EQ(banco.XMLGravado(1, 1), QByteArray("<cteProc><cancelado/></cteProc>"));
}

TEST_F(EventosCTeTest, ReservesBatchNumbersPerIssuerAcrossCTe) {
    // A second issuer, so that the calls below can alternate between two CNPJs: the first gets 1,
    // 2 and 3 while the other gets its own 1 in between.
    banco.Exec("insert into TBEMPRESA (EMP_IDEMPRESA, EMP_CNPJCPF) values (2, '98765432000198')");
    EXPECT_EQ(ReservarLoteEventoCTe("12345678000195"), 1);
    EXPECT_EQ(ReservarLoteEventoCTe("12345678000195"), 2);
    EXPECT_EQ(ReservarLoteEventoCTe("98765432000198"), 1);
    EXPECT_EQ(ReservarLoteEventoCTe("12345678000195"), 3);
    // Three reservations for one issuer and one for the other leave four rows, each with its time
    // filled in.
    EXPECT_EQ(
        banco.Valor("select count(*) from TB_CTE_EVENTO_LOTE where DT_HORA is not null").toInt(),
        4);
    // Without a company row there is nothing to lock, so the reservation is refused instead of
    // starting a series for an unknown CNPJ.
    EXPECT_EQ(Erro<ERecusa>([] { ReservarLoteEventoCTe("11111111000191"); }),
              "O CNPJ do emitente do CT-e não foi localizado.");
}

TEST_F(EventosCTeTest, ReadsTheHistoryNewestFirstAndTheLastAcceptedLetter) {
    banco.InserirCTe(1, 1);
    // A CT-e without letters is not an error: the reader returns a default record with sequence 0
    // and an empty XML.
    EXPECT_EQ(ObterUltimaCartaCorrecao(1, 1).Sequencia, 0);
    EXPECT_TRUE(ObterUltimaCartaCorrecao(1, 1).XML.isEmpty());
    TDadosEventoCTe primeira = Evento(1, "CCE", "Carta de Correção", 1);
    primeira.Observacao = "Primeira";
    GravarEventoCTe(primeira);
    TDadosEventoCTe segunda = Evento(1, "CCE", "Carta de Correção", 2);
    segunda.Observacao = "Segunda";
    segunda.XML = "<procEventoCTe>segunda</procEventoCTe>";
    GravarEventoCTe(segunda);
    // This refused letter has a higher event number and sequence than the second one, yet its type
    // is CCR, so the last accepted letter must still be number 2.
    TDadosEventoCTe recusada = Evento(1, "CCR", "Tentativa de envio de Carta de Correção", 3);
    recusada.Observacao = "Recusada";
    GravarEventoCTe(recusada);
    GravarEventoCTe(Evento(1, "CONS", "Consulta Situação"));

    const TDadosCartaCorrecaoCTe carta = ObterUltimaCartaCorrecao(1, 1);
    EXPECT_EQ(carta.Sequencia, 2);
    EXPECT_EQ(carta.TextoCarta, "Segunda");
    EXPECT_EQ(carta.XML, "<procEventoCTe>segunda</procEventoCTe>");

    platform::db::MemoryTable t;
    CarregarEventosCTe(t, 1, 1);
    EXPECT_EQ(t.FieldCount(), 13) << "every column but XML";
    EXPECT_EQ(t.FieldIndex("XML"), -1);
    QList<int> ids;
    // Newest first: the four events written above come back as 4, 3, 2, 1. The loop stops either
    // when a move fails or at the end of the table.
    for (bool ok = t.First(); ok && !t.Eof(); ok = t.Next())
        ids << t.Value("ID_EVENTO").toInt();
    EXPECT_EQ(ids, (QList<int>{4, 3, 2, 1}));
    t.First();
    EXPECT_EQ(t.Value("TIPO").toString(), "CONS");
    EXPECT_EQ(t.Value("OBSERVACAO").toString(), "Correção do peso");
    EXPECT_EQ(t.Value("NUMERO_PROTOCOLO").toString(), "135270000000100");
    EXPECT_EQ(LerXMLEventoCTe(1, 1, 2), "<procEventoCTe>segunda</procEventoCTe>");
    EXPECT_EQ(LerXMLEventoCTe(1, 1, 1),
              "<procEventoCTe><xMotivo>Registrado çã</xMotivo></procEventoCTe>");
    // An event number that does not exist reads as an empty text, not as an exception.
    EXPECT_TRUE(LerXMLEventoCTe(1, 1, 9).isEmpty());
}

TEST_F(EventosCTeTest, ALostCommitAnswerOfAnEventSaysWhereToLook) {
    // Cutting a TCP link needs a database reached over the network, so without a server the test
    // is skipped rather than failed.
    if (!testsupport::BancoTeste::ServidorDisponivel())
        GTEST_SKIP() << "needs the Firebird server (BO_TEST_FB_*) to cut a TCP link";
    // A database of its own in server mode, apart from the fixture's, since the relay has to stand
    // in front of its port.
    BancoCTeTeste servidor(testsupport::BancoTeste::Modo::Servidor);
    servidor.InserirCTe(1, 1);
    servidor.InserirCTe(2, 1);
    const QString historico = QStringLiteral(
        "Não foi possível confirmar a gravação. Consulte o histórico do CT-e antes de repetir a "
        "operação.");
    // Each write runs once and uses data that would otherwise be accepted, so the lost answer is
    // the only thing that can make it fail. The cancellation has CT-e 2 to itself and does not
    // depend on the event written to CT-e 1.
    const std::function<void()> escritas[] = {
        [] { GravarEventoCTe(Evento(1, "CONS", "Consulta Situação")); },
        [] { PersistirCancelamentoCTe(Evento(2, "CANC", "Cancelamento"), "<cteProc/>"); },
        [] { ClonarCTe(1, 1); },
    };
    // Matched to escritas by index: the two event writers send the user to the history, while the
    // copy sends the user to the list of CT-e.
    const QString mensagens[] = {
        historico, historico,
        "Não foi possível confirmar a cópia. Confira a lista de CT-e antes de repetir a "
        "operação."};
    for (int i = 0; i < 3; ++i) {
        // A new relay for each write, because the link of the previous one has been cut. The
        // program's connection definition is then pointed at the relay's port instead of the
        // server's.
        testsupport::RelayTcp relay(servidor.Params().port);
        platform::db::ConnectionParams via = servidor.Params();
        via.port = relay.Porta();
        testsupport::RegistrarDefinicao(framework::kDefinicaoConexao, via);
        // Arming just before the commit lets the lock and the inserts pass normally, so what gets
        // lost is the commit's answer and not an earlier statement.
        escrita_cte::DefinirAntesDeConfirmarCTe([&relay] { relay.Armar(); });
        EXPECT_EQ(Erro<DbError>(escritas[i]), mensagens[i]) << i;
        // The hook holds a reference to relay, which is destroyed at the end of this pass, so it
        // has to be removed first.
        escrita_cte::DefinirAntesDeConfirmarCTe({});
        // Confirms that the link really was cut, so the error checked above did not come from some
        // other failure.
        EXPECT_TRUE(relay.Cortou());
    }
}

class CopiaCTeTest : public ::testing::Test {
protected:
    // Prepares CT-e 1 as an authorised document with all its groups filled in. The authorisation
    // data is there to be dropped by the copy, while the issuer's name, the remarks, the model and
    // the child rows are there to be kept.
    void SetUp() override {
        banco.InserirCTe(1, 1, "2026-06-01 10:00:00");
        banco.Exec(
            "update TB_CTE set ID_STATUS = 'E', AUT_CHAVE = '3526', AUT_XML = ?, "
            "AUT_PROTOCOLO = '1352', AUT_DTHORA = '2026-06-01 10:01:00', AUT_STCODIGO = "
            "100, AUT_STDESCRICAO = 'Autorizado', AUT_CANCELAMENTO_PROTOCOLO = '9', "
            "FUNCIO_EMISSOR_CTE = 'MARIA', OBS_GERAL = 'CARGA FRAGIL', "
            "VL_TOTAL_PRETACAO_SERVICO = 1000, ID_MODELO = 1 where ID_CTE = 1",
            {QByteArray("<cteProc/>")});
        // At least one row for each child table that the copy test compares, since equal counts of
        // zero would prove nothing. The components have two rows, 800 and 200, which lets the test
        // check their sum as well.
        const char* filhos[] = {
            "insert into TB_CTE_FLUXO_PASSAGENS values (1, 1, 'CAMPINAS')",
            "insert into TB_CTE_NFE values (1, 1, '35260612345678000195550010000000011000000010', "
            "'123')",
            "insert into TB_CTE_COMPONENTES values (1, 1, 'FRETE PESO', 800)",
            "insert into TB_CTE_COMPONENTES values (1, 1, 'PEDAGIO', 200)",
            "insert into TB_CTE_CARGA_QUANTIDADES values (1, 1, 2, 'PESO BRUTO', 1250.5)",
            "insert into TB_CTE_SEGURADORA values (1, 1, 5, 'SEGURADORA X', '10', '20', 5000)",
            "insert into TB_CTE_OBS_CONTRIBUINTE values (1, 1, 'PEDIDO', '4512')",
            "insert into TB_CTE_OBS_FISCO values (1, 1, 'REGIME', 'ESPECIAL')",
            "insert into TB_CTE_LACRE values (1, 1, 'L-001')",
            "insert into TB_CTE_ORDEM_COLETA values (1, 1, 77, '1', '2026-05-30', "
            "'12345678000195', 'ISENTO', 'SP', '1133334444', 'INT')",
            "insert into TB_CTE_MOTORISTA values (1, 1, 7, '12345678909', 'ABC1D23')",
            "insert into TB_CTE_NF (ID_CTE, ID_CTE_SERIE, NUMERO, SERIE, ID_MODELO, VL_NF) values "
            "(1, 1, '4500', '1', 1, 300)",
            "insert into TB_CTE_RTC_FEDERAL values (1, 1, 16.5, 76)",
        };
        for (const char* f : filhos)
            banco.Exec(QString::fromLatin1(f));
        // An event of the original, there to show that the copy does not take the history along.
        banco.Exec(
            "insert into TB_CTE_EVENTO (ID_CTE, ID_CTE_SERIE, ID_EVENTO, TIPO) values (1, "
            "1, 1, 'CONS')");
    }
    BancoCTeTeste banco;
};

TEST_F(CopiaCTeTest, CopiesHeaderChildrenAndOwnDebitsOpenAndWithoutKey) {
    // With CT-e 1 and 4 present the copy must get 5: the gap at 2 and 3 is not filled.
    banco.InserirCTe(4, 1);
    // Two seconds of slack, so that the comparison with the stored issue time does not fail on
    // rounding or on a small clock difference.
    const QDateTime antes = QDateTime::currentDateTime().addSecs(-2);
    const TIdentificacaoCTe copia = ClonarCTe(1, 1);
    EXPECT_EQ(copia.Numero, 5) << "the next number of the company's series";
    EXPECT_EQ(copia.Serie, 1);
    EXPECT_EQ(banco.Valor("select EMP_CTEULTNUMERO from TBEMPRESA").toInt(), 5);
    const auto col = [&](const char* c) { return banco.Coluna(5, 1, QString::fromLatin1(c)); };
    EXPECT_EQ(col("ID_STATUS").toString(), "A");
    EXPECT_GE(col("DT_HORA_EMISSAO").toDateTime(), antes) << "issued now";
    EXPECT_EQ(col("FUNCIO_EMISSOR_CTE").toString(), "MARIA");
    EXPECT_EQ(col("OBS_GERAL").toString(), "CARGA FRAGIL");
    EXPECT_EQ(col("ID_MODELO").toInt(), 1);
    // The copy is a new, open document, so nothing of the original's authorisation or cancellation
    // may come with it.
    for (const char* c :
         {"AUT_CHAVE", "AUT_XML", "AUT_PROTOCOLO", "AUT_DTHORA", "AUT_STCODIGO", "AUT_STDESCRICAO",
          "AUT_CANCELAMENTO_DTHORA", "AUT_CANCELAMENTO_PROTOCOLO"})
        EXPECT_TRUE(col(c).isNull()) << c;
    // Compares row counts table by table. A child table added to the copy needs an entry here and
    // a row in SetUp, or it goes unchecked.
    for (const char* t :
         {"TB_CTE_FLUXO_PASSAGENS", "TB_CTE_NFE", "TB_CTE_COMPONENTES", "TB_CTE_CARGA_QUANTIDADES",
          "TB_CTE_SEGURADORA", "TB_CTE_OBS_CONTRIBUINTE", "TB_CTE_OBS_FISCO", "TB_CTE_LACRE",
          "TB_CTE_ORDEM_COLETA", "TB_CTE_MOTORISTA", "TB_CTE_NF", "TB_CTE_RTC_FEDERAL"}) {
        const QString tabela = QString::fromLatin1(t);
        EXPECT_EQ(banco.Valor("select count(*) from " + tabela + " where ID_CTE = 5").toInt(),
                  banco.Valor("select count(*) from " + tabela + " where ID_CTE = 1").toInt())
            << t;
    }
    // 800 + 200 = 1000 shows that the values came along, not just the right number of rows.
    EXPECT_EQ(
        teste::Decimal(banco.Valor("select sum(VALOR) from TB_CTE_COMPONENTES where ID_CTE = 5")),
        1000.0);
    EXPECT_EQ(teste::Decimal(
                  banco.Valor("select COFINS_PROPRIO from TB_CTE_RTC_FEDERAL where ID_CTE = 5")),
              76.0);
    EXPECT_EQ(banco.Valor("select ID_UF from TB_CTE_ORDEM_COLETA where ID_CTE = 5").toString(),
              "SP");
    EXPECT_EQ(banco.Eventos(5, 1), 0) << "events stay with the original";
    EXPECT_EQ(banco.Coluna(1, 1, "ID_STATUS").toString(), "E") << "the original is untouched";
}

// A copy and a creation at the same moment: whichever comes second finds the company row
// locked and is refused at once, so they never share a number.
TEST_F(CopiaCTeTest, ACopyWhileACreationHoldsTheCompanyRowIsRefusedAtOnce) {
    {
        // Plays the part of another user: its transaction keeps the company row locked until the
        // rollback, and the copy attempted meanwhile must fail with a lock conflict rather than
        // wait.
        platform::db::Connection outra(banco.Params());
        outra.StartTransaction(platform::db::WriteTransaction::Options({}));
        outra.ExecScalar("select EMP_IDEMPRESA from TBEMPRESA where EMP_IDEMPRESA = 1 with lock");
        EXPECT_THROW(ClonarCTe(1, 1), platform::db::LockConflictError);
        outra.Rollback();
    }
    {
        platform::db::Connection outra(banco.Params());
        outra.StartTransaction(platform::db::WriteTransaction::Options({}));
        // Now the copy comes first. The procedure is called directly so that its transaction can
        // stay open, with number 2 already taken, while CriarCTe tries to get a number.
        EXPECT_EQ(outra.ExecScalar("select NOVO_NUMERO from PR_CTE_CRIAR_CLONE(1, 1)").toInt(), 2);
        EXPECT_THROW(CriarCTe("JOSE", QDateTime::currentDateTime()),
                     platform::db::LockConflictError);
        // The commit keeps number 2 and frees the company row, so the next creation gets 3 and the
        // copy after it gets 4. The refused attempts used up no number.
        outra.Commit();
    }
    const TIdentificacaoCTe criado = CriarCTe("JOSE", QDateTime::currentDateTime());
    const TIdentificacaoCTe copia = ClonarCTe(1, 1);
    EXPECT_EQ(criado.Numero, 3);
    EXPECT_EQ(copia.Numero, 4);
    EXPECT_EQ(Erro<ERecusa>([] { ClonarCTe(9, 1); }),
              "O CT-e selecionado para cópia não foi localizado.");
}

class LeiturasEmissaoCTeTest : public ::testing::Test {
protected:
    BancoCTeTeste banco;
};

TEST_F(LeiturasEmissaoCTeTest, ReadsTheTaxFiguresWithNullsAsZero) {
    // The CT-e is not inserted yet. A missing row must be refused, as figures of zero would look
    // like a real CT-e without tax.
    EXPECT_EQ(Erro<ERecusa>([] { LerTributacaoCTe(1, 1); }),
              "Os dados tributários do CT-e não foram localizados.");
    banco.InserirCTe(1, 1);
    // The classification is stored with spaces around it to check that it is trimmed. Columns left
    // out here stay null and must read as 0, which the last two checks of this test confirm.
    banco.Exec(
        "update TB_CTE set RTC_CCLASSTRIB = ' 2000 ', RTC_VL_BC_IBSCBS = 880, "
        "RTC_ALIQ_CBS = 8.8, RTC_VL_CBS = 41.81, RTC_VDIF_CBS = 4.65, RTC_VDEV_UF = 0.01, "
        "RTC_EFET_MUN = 0.03 where ID_CTE = 1");
    const TTributacaoEmissaoCTe t = LerTributacaoCTe(1, 1);
    EXPECT_EQ(t.Classificacao, "2000");
    EXPECT_DOUBLE_EQ(t.Base, 880);
    EXPECT_DOUBLE_EQ(t.AliquotaCBS, 8.8);
    EXPECT_DOUBLE_EQ(t.ValorCBS, 41.81);
    EXPECT_DOUBLE_EQ(t.ValorDiferidoCBS, 4.65);
    EXPECT_DOUBLE_EQ(t.ValorDevolvidoUF, 0.01);
    EXPECT_DOUBLE_EQ(t.EfetivaMunicipio, 0.03);
    EXPECT_DOUBLE_EQ(t.AliquotaUF, 0) << "null";
    EXPECT_DOUBLE_EQ(t.ReducaoCBS, 0);
}

TEST_F(LeiturasEmissaoCTeTest, ReadsTheGroupsAndTheDriversWithOrWithoutAVehicle) {
    banco.InserirCTe(1, 1);
    banco.InserirCTe(2, 1);
    banco.Exec(
        "insert into TBCLIENTE (CLI_IDCLIENTE, CLI_RAZAOSOCIAL) values (7, 'JOAO "
        "MOTORISTA')");
    banco.Exec(
        "insert into TBCLIENTE (CLI_IDCLIENTE, CLI_RAZAOSOCIAL) values (8, 'ANA "
        "MOTORISTA')");
    banco.Exec(
        "insert into TBTRANSPORTADORA (TRA_IDTRANSPORTADORA, TRA_RAZAOSOCIAL) values (1, "
        "'TRANSP')");
    banco.Exec(
        "insert into TBTRANSPCARRO (TCAR_PLACA, TCAR_IDTRANSPORTADORA, TCAR_UF, "
        "TCAR_RNTC, TCAR_RENAVAN) values ('ABC1D23', 1, 'MG', '00998877', '12345678901')");
    // Three drivers for three cases: 7 has both a register row and a vehicle, 8 has a plate
    // without a vehicle row, and 99 has no row in TBCLIENTE. The result must hold two, because the
    // register is required and the vehicle is not.
    banco.Exec("insert into TB_CTE_MOTORISTA values (1, 1, 7, '12345678909', 'ABC1D23')");
    banco.Exec("insert into TB_CTE_MOTORISTA values (1, 1, 8, '98765432100', 'XYZ9999')");
    banco.Exec("insert into TB_CTE_MOTORISTA values (1, 1, 99, '11111111111', 'ABC1D23')");
    banco.Exec("insert into TB_CTE_COMPONENTES values (1, 1, 'FRETE', 10)");
    // Belongs to CT-e 2, so that a read of CT-e 1 with its filter missing would return two
    // components instead of one.
    banco.Exec("insert into TB_CTE_COMPONENTES values (2, 1, 'OUTRO', 20)");

    platform::db::Connection c(banco.Params());
    auto motoristas = AbrirGrupoEmissaoCTe(c, TGrupoEmissaoCTe::gmMotoristas, 1, 1);
    EXPECT_EQ(motoristas->RecordCount(), 2) << "a driver missing from the register is left out";
    ASSERT_TRUE(motoristas->Locate({"MOTO_NOME"}, {"JOAO MOTORISTA"}));
    EXPECT_EQ(motoristas->Value("MOTO_CPF_CNPJ").toString(), "12345678909");
    EXPECT_EQ(motoristas->Value("MOTO_CAR_PLACA").toString(), "ABC1D23");
    EXPECT_EQ(motoristas->Value("TCAR_UF").toString(), "MG");
    EXPECT_EQ(motoristas->Value("TCAR_RNTC").toString(), "00998877");
    EXPECT_EQ(motoristas->Value("TCAR_RENAVAN").toString(), "12345678901");
    ASSERT_TRUE(motoristas->Locate({"MOTO_NOME"}, {"ANA MOTORISTA"}));
    EXPECT_EQ(motoristas->Value("MOTO_CAR_PLACA").toString(), "XYZ9999");
    EXPECT_TRUE(motoristas->Value("TCAR_UF").isNull()) << "no vehicle row";

    auto componentes = AbrirGrupoEmissaoCTe(c, TGrupoEmissaoCTe::gmComponentes, 1, 1);
    ASSERT_EQ(componentes->RecordCount(), 1);
    componentes->First();
    EXPECT_EQ(componentes->Value("NOME").toString(), "FRETE");
    EXPECT_GE(componentes->FieldIndex("VALOR"), 0);
    // Paired by index with colunas below: each group must expose a column expected of its table,
    // which catches an enum value that points at the wrong table name.
    const TGrupoEmissaoCTe grupos[] = {TGrupoEmissaoCTe::gmCabecalho,
                                       TGrupoEmissaoCTe::gmPassagens,
                                       TGrupoEmissaoCTe::gmNFe,
                                       TGrupoEmissaoCTe::gmNotas,
                                       TGrupoEmissaoCTe::gmQuantidades,
                                       TGrupoEmissaoCTe::gmSeguros,
                                       TGrupoEmissaoCTe::gmObservacoesContribuinte,
                                       TGrupoEmissaoCTe::gmObservacoesFisco};
    const char* colunas[] = {"AUT_XML",
                             "PASSAGEM",
                             "NFE_PIN",
                             "PESO_TOTAL_EM_KG",
                             "TIPO_MEDIDA",
                             "NUMERO_AVERBACAO",
                             "IDENTIFICADOR_CAMPO",
                             "OBSERVACAO"};
    for (int i = 0; i < 8; ++i) {
        auto g = AbrirGrupoEmissaoCTe(c, grupos[i], 1, 1);
        EXPECT_GE(g->FieldIndex(colunas[i]), 0) << i;
        // Only the header, at index 0, has a row, since no child rows were inserted for the other
        // groups. Their columns must be there even when the result is empty.
        EXPECT_EQ(g->RecordCount(), i == 0 ? 1 : 0) << i;
    }
    // The reader accepts 0 to 9, so 10 is the first value past the range and must be rejected
    // before it is used as an index.
    EXPECT_THROW(AbrirGrupoEmissaoCTe(c, static_cast<TGrupoEmissaoCTe>(10), 1, 1),
                 platform::base::EArgumentException);
}

TEST_F(LeiturasEmissaoCTeTest, LooksUpPlacesTheCompanyAndTheFiscalConfiguration) {
    // Surrounding spaces are ignored and an unknown state gives 0. The city lookups below behave
    // alike, and São Paulo asked for under RJ also gives 0, because the state is part of the
    // match.
    EXPECT_EQ(CodigoIBGEUF(" SP "), 35);
    EXPECT_EQ(CodigoIBGEUF("XX"), 0);
    EXPECT_EQ(CodigoIBGECidade(" São Paulo ", "SP"), 3550308);
    EXPECT_EQ(CodigoIBGECidade("São Paulo", "RJ"), 0);
    EXPECT_EQ(NomeCidadeIBGE(3550308).Nome, "São Paulo");
    EXPECT_EQ(NomeCidadeIBGE(3550308).UF, "SP");
    // An unknown city code gives empty name and state, with no exception.
    EXPECT_TRUE(NomeCidadeIBGE(1).Nome.isEmpty());
    EXPECT_TRUE(NomeCidadeIBGE(1).UF.isEmpty());
    EXPECT_EQ(ObterCNPJEmitente(), "12345678000195");

    EXPECT_FALSE(ExisteConfiguracaoFiscal());
    banco.Exec(
        "insert into TB_NFELETRONICA_CFG (ID_NFELETRONICACFG, EMAIL) values (1, "
        "'fiscal@exemplo.com.br')");
    EXPECT_TRUE(ExisteConfiguracaoFiscal());
    framework::TConsultaComConexao cfg = AbrirConfiguracaoFiscal();
    EXPECT_EQ(cfg->FieldByName("EMAIL").AsString(), "fiscal@exemplo.com.br");

    platform::db::Connection c(banco.Params());
    auto empresa = AbrirEmpresaEmissao(c);
    EXPECT_EQ(empresa->FieldByName("EMP_RNTRC").AsString(), "12345678");
    // The same Query object is closed here and then reused for the client, which
    // AbrirClienteEmissao allows by closing and reopening it.
    empresa->Close();
    banco.Exec("insert into TBCLIENTE (CLI_IDCLIENTE, CLI_RAZAOSOCIAL) values (7, 'CLIENTE')");
    AbrirClienteEmissao(*empresa, 7);
    EXPECT_EQ(empresa->FieldByName("CLI_RAZAOSOCIAL").AsString(), "CLIENTE");
    // Client 8 does not exist. The query must end up open and empty, without the row of client 7
    // left over from the previous call.
    AbrirClienteEmissao(*empresa, 8);
    EXPECT_TRUE(empresa->Eof());
    // With no company row the CNPJ reads as an empty string, so callers must test for empty
    // instead of expecting an exception.
    banco.Exec("delete from TBEMPRESA");
    EXPECT_TRUE(ObterCNPJEmitente().isEmpty());
}

}  // namespace
}  // namespace transport
