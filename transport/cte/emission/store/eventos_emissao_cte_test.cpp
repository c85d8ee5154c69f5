// The cancellation, the correction letter and the e-mail of an authorised CT-e against the
// stateful fake authority and the SMTP test sink, on a fresh database.

#include "transport/cte/emission/store/eventos_emissao_cte.h"
#include "transport/cte/emission/store/composicao_envio_cte.h"
#include "transport/cte/emission/store/testing/ambiente_autoridade_cte_teste.h"

#include "transport/cte/tables/store/gravacao_evento_cte.h"
#include "transport/cte/tables/store/leitura_emissao_cte.h"
#include "transport/testing/erro_transporte_teste.h"

#include "platform/base/recusa.h"
#include "platform/db/write_transaction.h"
#include "platform/net/testing/mime_reader.h"
#include "platform/net/testing/smtp_sink.h"
#include "platform/net/testing/test_pki.h"

#include <gtest/gtest.h>

namespace transport {
namespace {

using platform::base::ERecusa;
using teste::AutoridadeCTeFake;
using teste::Erro;
using teste::TratamentoCTe;

// Runs the event functions against the fake authority and a real database. The helpers build on
// one another: Autorizado gives an authorised CT-e, Pedido reads that document's key, protocol and
// XML back from the database, and Cancelar sends the request through the same two steps the
// program uses.
class EventosEmissaoCTeTest : public teste::AmbienteAutoridadeCTe {
protected:
    void SetUp() override {
        AmbienteAutoridadeCTe::SetUp();
        PrepararEnvio();
        // A skip raised in the called set-up does not end this function, so the state is tested
        // before the fake is started.
        if (!IsSkipped())
            Fake();
    }
    // A new CT-e authorised by the fake; its number.
    int Autorizado() {
        // EXPECT and not ASSERT is used below, because ASSERT returns without a value and cannot
        // stand in a function that returns int.
        const int n = InserirCTe();
        EXPECT_EQ(Erro([&] { EnviarCTe(M(), n, 1, cte::TModeloCTe::moCTe); }), "");
        return n;
    }
    // The CT-e must already be authorised, since its key and protocol are read from the AUT_
    // columns.
    TSolicitacaoCancelamentoCTe Pedido(int n) {
        TSolicitacaoCancelamentoCTe s;
        s.Numero = n;
        s.Serie = 1;
        s.Chave = Col(n, "AUT_CHAVE");
        s.Protocolo = Col(n, "AUT_PROTOCOLO");
        s.XML = QString::fromUtf8(banco.XMLGravado(n, 1));
        s.Justificativa = "CT-E EMITIDO EM DUPLICIDADE";
        return s;
    }
    // The cancellation as the tab runs it: a fresh module, pointed at the fake.
    void Cancelar(const TSolicitacaoCancelamentoCTe& s) {
        // Transmission and recording are passed to CancelarCTe as callbacks. Both are the real
        // functions; only the module is supplied by the fixture, through the CriarModulo
        // parameter.
        CancelarCTe(
            s,
            [&](const TSolicitacaoCancelamentoCTe& p, TDadosEventoCTe& e) {
                TransmitirCancelamentoCTe(cte::TModeloCTe::moCTe, p, e,
                                          [&] { return NovoModulo(); });
            },
            [](const TDadosEventoCTe& e, const QString& xml) { PersistirCancelamentoCTe(e, xml); });
    }
    int EventosDoTipo(int n, const char* tipo) {
        return banco
            .Valor("select count(*) from TB_CTE_EVENTO where ID_CTE = ? and TIPO = ?",
                   {n, QString::fromLatin1(tipo)})
            .toInt();
    }
};

// Covers the two statuses with which a cancellation is accepted; both must leave the document in
// status "C" with one "CANC" event that keeps the authority's own code.
TEST_F(EventosEmissaoCTeTest, CancelsAnAuthorisedCTeAndRecordsOneEvent) {
    for (int status : {135, 155}) {
        SCOPED_TRACE(status);
        const int n = Autorizado();
        // Counted before the send, so that the check further down can show the table grew by
        // exactly one batch for this cancellation.
        const int lotes = banco.Valor("select count(*) from TB_CTE_EVENTO_LOTE").toInt();
        // Zero leaves the fake's usual answer in place, which the STATUS check below shows to be
        // 135.
        autoridade->ProximoEvento(status == 155 ? 155 : 0);
        ASSERT_EQ(Erro([&] { Cancelar(Pedido(n)); }), "");
        EXPECT_EQ(Col(n, "ID_STATUS"), "C");
        EXPECT_EQ(EventosDoTipo(n, "CANC"), 1);
        framework::TConsultaComConexao c = framework::AbrirConsultaFireDAC(
            "select SEQUENCIA, LOTE, STATUS, NUMERO_PROTOCOLO, DTHR_PROTOCOLO, OBSERVACAO, XML "
            "from TB_CTE_EVENTO where ID_CTE = ? and TIPO = 'CANC'",
            {n});
        platform::db::Query& q = c.Consulta();
        EXPECT_EQ(q.FieldByName("SEQUENCIA").AsInteger(), 1);
        EXPECT_EQ(q.FieldByName("STATUS").AsInteger(), status);
        EXPECT_FALSE(q.FieldByName("NUMERO_PROTOCOLO").AsString().trimmed().isEmpty());
        EXPECT_TRUE(q.FieldByName("DTHR_PROTOCOLO").AsDateTime().isValid());
        EXPECT_EQ(q.FieldByName("OBSERVACAO").AsString(), "CT-E EMITIDO EM DUPLICIDADE");
        EXPECT_TRUE(q.FieldByName("XML").AsString().contains("infEvento"));
        // The batch was reserved in TB_CTE_EVENTO_LOTE before the send.
        EXPECT_EQ(banco.Valor("select count(*) from TB_CTE_EVENTO_LOTE").toInt(), lotes + 1);
        EXPECT_EQ(q.FieldByName("LOTE").AsString().trimmed(),
                  banco.Valor("select max(LOTE) from TB_CTE_EVENTO_LOTE").toString());
        // Asks the fake itself, which shows that the event reached it and not just that the local
        // record changed.
        EXPECT_EQ(autoridade->Situacao(Pedido(n).Chave.toStdString()), 101);
    }
}

// Separates three outcomes that must not be confused: a rejected event, a refused batch, and an
// accepted batch whose answer lacks the event. None of them may change the document or record an
// event.
TEST_F(EventosEmissaoCTeTest, RefusalsRecordNothingAndUnknownOutcomesArePending) {
    const int n = Autorizado();
    // A rejected event: its code and reason.
    autoridade->ProximoEvento(573);
    // The answer holds an item with 573, so TransmitirCancelamentoCTe returns normally and this
    // message is raised later in CancelarCTe.
    EXPECT_EQ(Erro([&] { Cancelar(Pedido(n)); }),
              "Ocorreu o seguinte erro ao cancelar o Conhecimento Eletrônico:\r\nCódigo: "
              "573\r\nMotivo: Rejeicao: Duplicidade de evento");
    // A refused batch: its batch, environment, authority, status and reason.
    autoridade->ProximoEvento(0, 128);
    // The type matters as well as the text: a refused batch is an ERecusa, unlike the pending
    // exception expected below. The batch number varies, so only the start and end of the text are
    // compared.
    const QString lote = Erro<ERecusa>([&] { Cancelar(Pedido(n)); });
    EXPECT_TRUE(lote.startsWith("Ocorreram erros ao tentar efetuar o cancelamento:\r\nLote: "))
        << lote.toStdString();
    EXPECT_TRUE(
        lote.endsWith("\r\nAmbiente: 2\r\nÓrgão: 35\r\n\r\nStatus: 128\r\nMotivo: Lote "
                      "de evento processado"))
        << lote.toStdString();
    EXPECT_EQ(Col(n, "ID_STATUS"), "E");
    EXPECT_EQ(banco.Eventos(n, 1), 0);
    // Registered, but the answer holds no item: pending.
    autoridade->ProximoEvento(0, -1);
    // The send succeeded and no item matched the key, so semItem is true. The document must stay
    // "E", because the outcome is not known here.
    EXPECT_THROW(Cancelar(Pedido(n)), ECancelamentoCTePendenteConferencia);
    EXPECT_EQ(Col(n, "ID_STATUS"), "E");
    EXPECT_EQ(banco.Eventos(n, 1), 0);

    // Cancelled by another workstation meanwhile: the record fails, one CANC stays.
    const int c = Autorizado();
    // The request is built once and used twice. The second use stands for a workstation that still
    // holds the data from before the cancellation.
    const TSolicitacaoCancelamentoCTe pedido = Pedido(c);
    ASSERT_EQ(Erro([&] { Cancelar(pedido); }), "");
    // Makes the fake accept the repeated event, so that the failure comes from the recording step
    // and not from the authority.
    autoridade->ProximoEvento(135);
    try {
        Cancelar(pedido);
        ADD_FAILURE() << "no error";
    } catch (const ECancelamentoCTePendenteConferencia& e) {
        EXPECT_TRUE(e.Mensagem().startsWith("A SEFAZ registrou o cancelamento no protocolo "))
            << e.Mensagem().toStdString();
    }
    EXPECT_EQ(EventosDoTipo(c, "CANC"), 1);
}

// Follows letters for one CT-e in order, each building on the records left before: an accepted
// one, a refused one, a refused batch, then one accepted as 136. Reordering the steps would change
// the expected counts and sequences.
TEST_F(EventosEmissaoCTeTest, CorrectionLettersAreRecordedWithTheirItems) {
    // The seeded fields hold the two of this letter; the forbidden ones are absent.
    const std::vector<TCampoCartaCorrecaoCTe> campos = CarregarCamposCartaCorrecao();
    ASSERT_GT(campos.size(), 100u);
    // Returns a pointer into campos, or null when the pair is not in the list, so campos must stay
    // unchanged while the pointers are in use.
    const auto campo = [&](const char* g, const char* c) -> const TCampoCartaCorrecaoCTe* {
        for (const auto& x : campos)
            if (x.Grupo == g && x.Campo == c)
                return &x;
        return nullptr;
    };
    ASSERT_TRUE(campo("compl", "xObs"));
    ASSERT_TRUE(campo("rem", "xNome"));
    for (const auto& [g, c] :
         {std::pair{"emit", "CNPJ"}, std::pair{"ide", "cUF"}, std::pair{"ide", "dhEmi"},
          std::pair{"vPrest", "vTPrest"}, std::pair{"ICMS00", "vICMS"}, std::pair{"infQ", "qCarga"},
          std::pair{"infNFe", "chave"}})
        EXPECT_FALSE(campo(g, c)) << g << "/" << c;
    // Strictly rising values show both the order of the query and that no column number repeats.
    for (std::size_t i = 1; i < campos.size(); ++i)
        EXPECT_LT(campos[i - 1].Coluna, campos[i].Coluna);

    const int n = Autorizado();
    TdCTe& m = M();
    TCorrecoesCTe itens;
    // The three entries probe different rules: 250 characters exceed the limit of 200, the second
    // has outer spaces, and the third repeats the same field, which must be kept as a separate
    // item.
    itens.Adicionar(campo("compl", "xObs"), QString(250, 'O'));
    itens.Adicionar(campo("rem", "xNome"), "  REMETENTE CORRIGIDO LTDA  ");
    itens.Adicionar(campo("rem", "xNome"), "REMETENTE CORRIGIDO DE NOVO LTDA");
    TCartaCorrecaoCTe carta;
    carta.Numero = n;
    carta.Serie = 1;
    carta.Chave = Col(n, "AUT_CHAVE");
    carta.XML = QString::fromUtf8(banco.XMLGravado(n, 1));
    carta.Sequencia = 1;
    carta.DataEvento = QDateTime::currentDateTime();
    carta.Observacao = "  CORRECAO DO NOME DO REMETENTE  ";
    // An empty list is refused before anything is sent.
    EXPECT_EQ(Erro([&] { EnviarCartaCorrecaoCTe(m, carta); }),
              "Informe os campos a serem corrigidos.");
    EXPECT_EQ(autoridade->Pedidos("evento"), 0);
    carta.Itens = itens.Itens();
    bool comProgresso = false;
    // The callback has to call f itself, since the letter's result is read as soon as the callback
    // returns.
    ASSERT_EQ(Erro([&] {
                  EnviarCartaCorrecaoCTe(m, carta, [&](const std::function<void()>& f) {
                      comProgresso = true;
                      f();
                  });
              }),
              "");
    EXPECT_TRUE(comProgresso);
    EXPECT_EQ(EventosDoTipo(n, "CCE"), 1);
    // Sent trimmed, in list order.
    ASSERT_EQ(autoridade->Eventos().size(), 1u);
    const std::string ev = autoridade->Eventos()[0];
    const auto a = ev.find("<valorAlterado>REMETENTE CORRIGIDO LTDA</valorAlterado>");
    const auto b = ev.find("<valorAlterado>REMETENTE CORRIGIDO DE NOVO LTDA</valorAlterado>");
    EXPECT_NE(a, std::string::npos);
    EXPECT_NE(b, std::string::npos);
    // Both values belong to rem/xNome, so their positions in the XML show that list order is kept
    // for a repeated field.
    EXPECT_LT(a, b);
    EXPECT_NE(ev.find("<valorAlterado>" + std::string(200, 'O') + "</valorAlterado>"),
              std::string::npos);
    // Stored as typed, the content as its first 200 characters.
    framework::TConsultaComConexao c = framework::AbrirConsultaFireDAC(
        "select CAMPO_GRUPO, CAMPO_CAMPO, CAMPO_CONTEUDO from TB_CTE_EVENTO_CCE_ITENS where "
        "ID_CTE = ? order by ID_ITEM",
        {n});
    platform::db::Query& q = c.Consulta();
    QStringList guardados;
    // Only the content is left untrimmed, so the comparison below can see whether its outer spaces
    // were stored.
    for (; !q.Eof(); q.Next())
        guardados << q.FieldByName("CAMPO_GRUPO").AsString().trimmed() + "/" +
                         q.FieldByName("CAMPO_CAMPO").AsString().trimmed() + "=" +
                         q.FieldByName("CAMPO_CONTEUDO").AsString();
    EXPECT_EQ(guardados, (QStringList{"compl/xObs=" + QString(200, 'O'),
                                      "rem/xNome=  REMETENTE CORRIGIDO LTDA  ",
                                      "rem/xNome=REMETENTE CORRIGIDO DE NOVO LTDA"}));
    // The next letter proposes sequence 2 and the previous observation.
    TDadosCartaCorrecaoCTe ultima = m.GetUltimaCCe(n, 1);
    EXPECT_EQ(ultima.Sequencia, 1);
    EXPECT_EQ(ultima.TextoCarta, "  CORRECAO DO NOME DO REMETENTE  ");

    // A refused letter: recorded "CCR", the proposed sequence unchanged.
    carta.Sequencia = 2;
    autoridade->ProximoEvento(999);
    // The item came back with 999, so the letter is recorded before this exception is raised; the
    // "CCR" count below depends on that order.
    EXPECT_EQ(Erro<ERecusa>([&] { EnviarCartaCorrecaoCTe(m, carta); }),
              "Ocorreu o seguinte erro ao enviar a carta de correção:\r\nCódigo:999\r\nMotivo: "
              "Rejeicao: 999");
    EXPECT_EQ(EventosDoTipo(n, "CCR"), 1);
    // The refused letter carried sequence 2 yet the last letter is still 1, so a "CCR" record does
    // not use up a sequence number.
    EXPECT_EQ(m.GetUltimaCCe(n, 1).Sequencia, 1);
    // A refused batch: its text, nothing recorded.
    autoridade->ProximoEvento(0, 128);
    // Raised before GravarEvento is reached, which is why the total below does not grow.
    const QString lote = Erro<ERecusa>([&] { EnviarCartaCorrecaoCTe(m, carta); });
    EXPECT_TRUE(lote.startsWith("Ocorreram erros ao enviar a Carta de Correção:\r\nLote: "))
        << lote.toStdString();
    EXPECT_TRUE(lote.contains("\r\nOrgao: 35\r\n")) << lote.toStdString();
    // One "CCE" from the first letter and one "CCR" from the refused one.
    EXPECT_EQ(banco.Eventos(n, 1), 2);
    // Accepted as 136: recorded "CCE", the next proposal is 3.
    autoridade->ProximoEvento(136);
    // The letter still carries sequence 2, which is free because the two failed attempts did not
    // take it.
    ASSERT_EQ(Erro([&] { EnviarCartaCorrecaoCTe(m, carta); }), "");
    EXPECT_EQ(m.GetUltimaCCe(n, 1).Sequencia, 2);
}

// Adds a test certificate authority to the event fixture, so that the mail server's certificate
// and the client's trust come from the same source.
class EmailEmissaoCTeTest : public EventosEmissaoCTeTest {
protected:
    platform::net::testing::TestPki pki{"Autoridade SMTP"};
};

TEST_F(EmailEmissaoCTeTest, MailsTheXmlAndPdfWithTheBodyAndTheReadReceipt) {
    // One full send for each way of starting TLS, with its own server, CT-e and module.
    for (const auto tls : {platform::net::testing::SmtpSinkOptions::Tls::Implicit,
                           platform::net::testing::SmtpSinkOptions::Tls::StartTls}) {
        const bool implicito = tls == platform::net::testing::SmtpSinkOptions::Tls::Implicit;
        SCOPED_TRACE(implicito);
        platform::net::testing::SmtpSink sink(OpcoesSink(pki, tls));
        GravarConfiguracaoEmail(sink, implicito ? "S" : "N");
        const int n = Autorizado();
        TdCTe& m = M();
        TEnvioEmailCTe e;
        e.XML = QString::fromUtf8(banco.XMLGravado(n, 1));
        e.Destinatario = "cliente@destino.com.br";
        e.Transportadora = "copia@transteste.com.br";
        e.AnexarPDF = true;
        e.ConfirmarLeitura = true;
        // The test authority has to be added to the module's settings by hand. EnviarEmailCTe runs
        // ConfigurarEmail twice before the send, so the bundle must outlast those calls.
        platform::net::SmtpSettings smtp = m.DIZeVaviCTe().settings();
        smtp.caBundle = pki.CaFile();
        m.DIZeVaviCTe().setSettings(smtp);
        ASSERT_EQ(EnviarEmailCTe(m, e), "");
        ASSERT_EQ(sink.sessions().size(), 1);
        const auto& s = sink.sessions()[0];
        // The copy address must be an envelope recipient too, not merely a header of the message.
        EXPECT_EQ(s.recipients,
                  (QList<QByteArray>{"cliente@destino.com.br", "copia@transteste.com.br"}));
        const platform::net::testing::MimePart msg = platform::net::testing::ReadMime(s.data);
        EXPECT_EQ(platform::net::testing::DecodeHeader(msg.Header("Subject")),
                  "Conhecimento de Transporte eletrônico: TRANSPORTADORA TESTE LTDA");
        EXPECT_TRUE(msg.Header("Disposition-Notification-To").contains("cte@transteste.com.br"))
            << msg.Header("Disposition-Notification-To").toStdString();
        // The texts and the attachments' names of every part.
        QString corpo;
        QStringList anexos;
        // A std::function rather than auto, because the lambda calls itself to walk nested parts.
        std::function<void(const platform::net::testing::MimePart&)> ler =
            [&](const platform::net::testing::MimePart& p) {
                const QByteArray disp = p.Header("Content-Disposition");
                // The marker is 10 characters long, so the name starts at i + 10 and runs to the
                // next quote. In 'attachment; filename="a.xml"' i is 12, the name starts at 22,
                // the quote is at 27, and 27 - 12 - 10 gives 5 characters.
                const qsizetype i = disp.indexOf("filename=\"");
                if (i >= 0)
                    anexos << QString::fromUtf8(
                        disp.mid(i + 10, disp.indexOf('"', i + 10) - i - 10));
                else if (p.parts.isEmpty())
                    corpo += QString::fromUtf8(p.body);
                for (const auto& f : p.parts)
                    ler(f);
            };
        ler(msg);
        // The number is padded with zeros to nine digits: 12 is expected as "Número:000000012".
        EXPECT_TRUE(corpo.contains(QString("Número:%1").arg(n, 9, 10, QChar('0'))))
            << corpo.toStdString();
        EXPECT_TRUE(corpo.contains("Série: 001"));
        const QString chave = Col(n, "AUT_CHAVE");
        // Fixes the order as well as the names: the XML comes first, then the PDF, both named
        // after the access key.
        EXPECT_EQ(anexos, (QStringList{chave + "-cte.xml", chave + "-cte.pdf"}));
        // Drops the module so the next round does not reuse settings that point to this round's
        // server. The reference m must not be used after this.
        modulo.reset();
    }
}

// Goes through the checks in the order in which EnviarEmailCTe makes them, mending one input at a
// time so that the next check is the one to fail.
TEST_F(EmailEmissaoCTeTest, InputAndConfigurationChecksAndAFailedSend) {
    const int n = Autorizado();
    TdCTe& m = M();
    TEnvioEmailCTe e;
    e.XML = QString::fromUtf8(banco.XMLGravado(n, 1));
    e.AnexarPDF = true;
    e.ConfirmarLeitura = true;
    // Blanks alone count as missing, because the address is trimmed before it is tested.
    e.Destinatario = "   ";
    EXPECT_EQ(Erro([&] { EnviarEmailCTe(m, e); }), "Destinatário da mensagem não informado.");
    e.Destinatario = "cliente@@destino";
    EXPECT_EQ(Erro([&] { EnviarEmailCTe(m, e); }),
              "E-mail do destinatário inválido: cliente@@destino.");
    e.Destinatario = "cliente@destino.com.br";
    e.Transportadora = "copia sem arroba";
    EXPECT_EQ(Erro([&] { EnviarEmailCTe(m, e); }),
              "E-mail da transportadora inválido: copia sem arroba.");
    e.Transportadora.clear();
    // The refusals above came before the choices are written, so the stored option must still be
    // false although e asks for the PDF.
    EXPECT_FALSE(framework::ConfigINI().EnvioCTe().AnexarPDF());
    // No SMTP server configured.
    EXPECT_EQ(Erro([&] { EnviarEmailCTe(m, e); }),
              "Configurações para o envio de e-mail ainda não foram feitas, verifique.");
    // A server that does not answer: the failure is returned, the check boxes kept.
    GravarConfiguracao({{"SMTP_SERVIDOR", "127.0.0.1"}, {"SMTP_PORTA", "1"}});
    // With a host set the configuration check passes, and the failed connection must come back as
    // text and not as an exception.
    const QString falha = EnviarEmailCTe(m, e);
    EXPECT_FALSE(falha.isEmpty());
    EXPECT_TRUE(framework::ConfigINI().EnvioCTe().AnexarPDF());
    EXPECT_TRUE(framework::ConfigINI().EnvioCTe().ConfirmarLeitura());
    // An XML that does not load.
    e.XML = "<nada/>";
    // The load runs before the try block, so this failure is raised and not returned.
    EXPECT_EQ(Erro([&] { EnviarEmailCTe(m, e); }), "Não foi possível carregar o XML do CT-e.");
}

}  // namespace
}  // namespace transport
