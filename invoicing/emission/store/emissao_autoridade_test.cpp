// The composed emission flow on Firebird, over the real session and NF-e component, against the
// stateful fake authority: what each answer leaves in the note's row, its closing, the archive
// and at the authority.

#include <gtest/gtest.h>

#include <QFile>

#include "invoicing/emission/store/testing/emissao_autoridade_teste.h"
#include "invoicing/notes/store/servicos_nfsaida.h"
#include "platform/fxutil/fuso_horario.h"
#include "testsupport/relay_tcp.h"

namespace invoicing {
namespace {

using platform::base::Currency;
using teste::EmissaoAutoridade;
using teste::Erro;
using teste::kNota;

class EmissaoAutoridadeTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!teste::AutoridadeNFeFake::FerramentasDisponiveis())
            GTEST_SKIP() << "needs xmllint and xmlsec1 (apt-get install libxml2-utils xmlsec1)";
        anterior_ = platform::fxutil::TimeZoneConf::Global();
        e_ = std::make_unique<EmissaoAutoridade>(testsupport::BancoTeste::Modo::Embarcado,
                                                 QStringLiteral("EmissaoAutoridade"));
    }
    void TearDown() override {
        e_.reset();
        platform::fxutil::TimeZoneConf::DefinirGlobal(anterior_);
    }
    std::unique_ptr<EmissaoAutoridade> e_;
    platform::fxutil::TimeZoneConf anterior_;
};

TEST_F(EmissaoAutoridadeTest, Autorizada100FechaArquivaECancela) {
    EmissaoAutoridade& e = *e_;
    const TResultadoEnvioNFSaida r = e.Enviar(e.Fluxo());
    EXPECT_EQ(r.Estado, TEstadoEnvioNFSaida::eeConcluido) << r.Mensagem.toStdString();
    e.ConferirFechadaUmaVez();
    EXPECT_EQ(e.Conta("select count(*) from TB_NFELETRONICA_EVENTO where TIPO = 'ENV'"), 1);
    EXPECT_EQ(e.Conta("select count(*) from TBPRODUTO_NUMSERIE_ARMA where NFS_IDNFSAIDA = 123"), 1);
    const std::string arquivo = e.Arquivo().toStdString();
    EXPECT_EQ(teste::AutoridadeNFeFake::ValidarEsquema(arquivo, "procNFe_v4.00.xsd"), "");
    EXPECT_EQ(teste::AutoridadeNFeFake::VerificarAssinatura(arquivo), "");

    // Cancelled at the authority and recorded once, a later query records nothing more.
    TSolicitacaoCancelamentoNFSaida s;
    s.Nota = kNota;
    s.Chave = e.Dados().Chave;
    s.Protocolo = e.b.Scalar("select NFS_NFE_PROTOCOLO from TBNFSAIDA").toString();
    s.Justificativa = QStringLiteral("Erro de digitação no pedido");
    s.XML = QString::fromUtf8(e.XMLGravado());
    s.ValorEstorno = Currency::FromDoubleBankers(250);
    const TCancelamentoConsultadoNFSaida c =
        e.Fluxo()->Cancelar(s, QStringLiteral("ANA"), QStringLiteral("CX1"), [] { return 31; }, {});
    EXPECT_EQ(c.Evento.Status, 135);
    EXPECT_EQ(e.fake.Situacao(e.Chave()), 101);
    EXPECT_EQ(e.Consultar().Status, 101);
    EXPECT_EQ(e.b.Scalar("select NFS_SITUACAO from TBNFSAIDA").toString(), QStringLiteral("C"));
    EXPECT_EQ(e.Saldo(31), 10);
    EXPECT_EQ(e.Conta("select count(*) from TB_NFELETRONICA_EVENTO where TIPO = 'CANC'"), 1);
    EXPECT_EQ(e.Conta("select count(*) from TBCAIXA"), 2);
    EXPECT_EQ(
        e.Conta("select count(*) from TBCONTAR") + e.Conta("select count(*) from TBCHEQUERECEB"),
        0);
    // A second request is refused by the authority (duplicate event) and writes nothing.
    EXPECT_FALSE(Erro([&] {
                     e.Fluxo()->Cancelar(s, QString(), QString(), [] { return 32; }, {});
                 }).isEmpty());
    EXPECT_EQ(e.Conta("select count(*) from TBCAIXA"), 2);
    EXPECT_TRUE(e.fake.Falhas().empty()) << e.fake.Falhas()[0];
}

// Cancelled after the deadline (155): it counts as a cancellation, undoing the closing once.
TEST_F(EmissaoAutoridadeTest, Cancelamento155ForaDoPrazoDesfazOFechamento) {
    EmissaoAutoridade& e = *e_;
    ASSERT_EQ(e.Enviar(e.Fluxo()).Estado, TEstadoEnvioNFSaida::eeConcluido);
    TSolicitacaoCancelamentoNFSaida s;
    s.Nota = kNota;
    s.Chave = e.Dados().Chave;
    s.Protocolo = e.b.Scalar("select NFS_NFE_PROTOCOLO from TBNFSAIDA").toString();
    s.Justificativa = QStringLiteral("Cancelamento fora do prazo");
    s.XML = QString::fromUtf8(e.XMLGravado());
    s.ValorEstorno = Currency::FromDoubleBankers(250);
    e.fake.ProximoEvento(155);
    const TCancelamentoConsultadoNFSaida c =
        e.Fluxo()->Cancelar(s, QStringLiteral("ANA"), QStringLiteral("CX1"), [] { return 31; }, {});
    EXPECT_EQ(c.Evento.Status, 155);
    EXPECT_EQ(e.b.Scalar("select NFS_SITUACAO from TBNFSAIDA").toString(), QStringLiteral("C"));
    EXPECT_EQ(e.Saldo(31), 10);
    EXPECT_EQ(e.Saldo(32), 10);
    EXPECT_EQ(e.Conta("select count(*) from TB_NFELETRONICA_EVENTO where TIPO = 'CANC' and "
                      "STATUS = 155"),
              1);
    EXPECT_EQ(e.Conta("select count(*) from TBCONTAR") +
                  e.Conta("select count(*) from TBCARTAOCONTROLE") +
                  e.Conta("select count(*) from TBCHEQUERECEB"),
              0);
    EXPECT_EQ(e.Conta("select count(*) from TBPRODUTO_NUMSERIE_ARMA where NFS_IDNFSAIDA is null"),
              1);
    // The query that follows (101 with the event) records nothing again.
    EXPECT_EQ(e.Consultar().Status, 101);
    EXPECT_EQ(e.Conta("select count(*) from TB_NFELETRONICA_EVENTO where TIPO = 'CANC'"), 1);
    EXPECT_EQ(e.Conta("select count(*) from TBCAIXA"), 2);
}

// A denial comes as a failed lot: its status is recorded on the pending lot, and the query
// records "D" with the denial's protocol.
TEST_F(EmissaoAutoridadeTest, DenegacaoFicaNoLotePendenteEAConsultaRegistraD) {
    for (const int status : {110, 301}) {
        SCOPED_TRACE(status);
        e_.reset();
        e_ = std::make_unique<EmissaoAutoridade>(testsupport::BancoTeste::Modo::Embarcado,
                                                 QStringLiteral("EmissaoAutoridade"));
        EmissaoAutoridade& e = *e_;
        e.fake.ProximoEnvio(teste::TratamentoEnvio::Processar, status);
        const TResultadoEnvioNFSaida r = e.Enviar(e.Fluxo());
        EXPECT_EQ(r.Estado, TEstadoEnvioNFSaida::eeErro);
        EXPECT_EQ(e.b.Scalar("select NFS_NFE_STATUS_CODIGO from TBNFSAIDA").toInt(), status);
        e.ConferirPendente();
        EXPECT_EQ(e.Consultar().Status, status);
        EXPECT_EQ(e.b.Scalar("select NFS_SITUACAO from TBNFSAIDA").toString(), QStringLiteral("D"));
        EXPECT_FALSE(
            e.b.Scalar("select NFS_NFE_PROTOCOLO from TBNFSAIDA").toString().trimmed().isEmpty());
        EXPECT_EQ(e.Saldo(31), 10);
    }
}

// A rejection is recorded and frees the note: the corrected note goes again under its number.
TEST_F(EmissaoAutoridadeTest, RejeicaoGravadaENotaCorrigidaVaiDeNovo) {
    EmissaoAutoridade& e = *e_;
    e.fake.ProximoEnvio(teste::TratamentoEnvio::Processar, 225);
    const TResultadoEnvioNFSaida r = e.Enviar(e.Fluxo());
    EXPECT_EQ(r.Estado, TEstadoEnvioNFSaida::eeErro);
    EXPECT_TRUE(r.Mensagem.startsWith(QStringLiteral("225 - "))) << r.Mensagem.toStdString();
    EXPECT_TRUE(r.Mensagem.endsWith(QStringLiteral("Corrija os dados e inicie um novo envio.")));
    EXPECT_EQ(e.b.Scalar("select NFS_NFE_STATUS_CODIGO from TBNFSAIDA").toInt(), 225);
    const TResultadoEnvioNFSaida r2 = e.Enviar(e.Fluxo(), 8);
    EXPECT_EQ(r2.Estado, TEstadoEnvioNFSaida::eeConcluido) << r2.Mensagem.toStdString();
    EXPECT_EQ(e.b.Scalar("select NFS_NFE_LOTE from TBNFSAIDA").toInt(), 8);
    e.ConferirFechadaUmaVez(2);
}

// No answer: the lot stays pending (no new send, no deletion) until a query returns 100 and
// closes the note once.
TEST_F(EmissaoAutoridadeTest, SemRespostaFicaPendenteEAConsultaFechaUmaVez) {
    EmissaoAutoridade& e = *e_;
    e.fake.ProximoEnvio(teste::TratamentoEnvio::PerderResposta);
    const TResultadoEnvioNFSaida r = e.Enviar(e.Fluxo());
    EXPECT_EQ(r.Estado, TEstadoEnvioNFSaida::eeErro);
    EXPECT_TRUE(r.Mensagem.startsWith(QStringLiteral(
        "O lote 7 aguarda confirmação. Use Consultar situação antes de repetir a operação.")))
        << r.Mensagem.toStdString();
    e.ConferirPendente();
    EXPECT_EQ(Erro([&] { e.Enviar(e.Fluxo(), 8); }),
              QStringLiteral("O lote 7 aguarda confirmação. Use Consultar situação antes de "
                             "tentar novo envio."));
    EXPECT_EQ(Erro([&] { ExcluirNFSaida(kNota.Serie, kNota.Numero, e.b.Definicao()); }),
              QStringLiteral("O lote 7 aguarda conferência. Consulte a situação antes de excluir "
                             "a nota."));
    EXPECT_EQ(e.Consultar(true).Status, 100);
    e.ConferirFechadaUmaVez();
    EXPECT_EQ(e.Consultar(true).Status, 100);
    e.ConferirFechadaUmaVez();
}

// The request never arrived: the query finds nothing (217) and offers the pending lot, whose
// stored bytes go again and are authorised.
TEST_F(EmissaoAutoridadeTest, NaoRecebido217ReenviaOsMesmosBytesE100) {
    EmissaoAutoridade& e = *e_;
    e.fake.ProximoEnvio(teste::TratamentoEnvio::NaoReceber);
    e.Enviar(e.Fluxo());
    e.ConferirPendente();
    const QByteArray assinado = e.XMLGravado();
    const TResultadoConsultaNFSaida c = e.Consultar(true);
    EXPECT_EQ(c.Status, 217);
    ASSERT_EQ(c.Lote, QStringLiteral("7"));
    const TResultadoConsultaNFSaida f = e.Fluxo()->Reenviar(
        kNota, e.Dados().Chave, c.Lote, QStringLiteral("ANA"), QStringLiteral("CX1"));
    EXPECT_EQ(f.Status, 100);
    e.ConferirFechadaUmaVez();
    EXPECT_EQ(teste::ElementoNFe(assinado.toStdString()),
              teste::ElementoNFe(e.XMLGravado().toStdString()));
}

// The authority already authorised the key (its answer was lost, and the row's record of the
// lot with it): the new send gets 204, and the query in the same call closes the note.
TEST_F(EmissaoAutoridadeTest, Duplicidade204ConsultaEFecha) {
    EmissaoAutoridade& e = *e_;
    e.fake.ProximoEnvio(teste::TratamentoEnvio::PerderResposta);
    e.Enviar(e.Fluxo());
    e.b.Exec("update TBNFSAIDA set NFS_NFE_LOTE = null, NFS_NFE_STATUS_CODIGO = null");
    const TResultadoEnvioNFSaida r = e.Enviar(e.Fluxo(), 8);
    EXPECT_EQ(r.Estado, TEstadoEnvioNFSaida::eeConsultar) << r.Mensagem.toStdString();
    EXPECT_EQ(r.Consulta.Status, 100);
    e.ConferirFechadaUmaVez(2);
}

// 539: the number is known under another key; the note stays pending with the advice.
TEST_F(EmissaoAutoridadeTest, Duplicidade539PedeConferirAChave) {
    EmissaoAutoridade& e = *e_;
    e.fake.ProximoEnvio(teste::TratamentoEnvio::Processar, 539);
    const TResultadoEnvioNFSaida r = e.Enviar(e.Fluxo());
    EXPECT_EQ(r.Estado, TEstadoEnvioNFSaida::eeErro);
    EXPECT_TRUE(r.Mensagem.startsWith(QStringLiteral("539 - "))) << r.Mensagem.toStdString();
    EXPECT_TRUE(r.Mensagem.endsWith(
        QStringLiteral("Confira a chave já cadastrada na SEFAZ antes de repetir a operação.")));
    e.ConferirPendente();
}

// Two workstations send the same note at once: the second's record before sending meets the
// first's row lock and is refused with the system's text; one transmission reaches the
// authority.
TEST_F(EmissaoAutoridadeTest, DuasEstacoesUmaTransmissao) {
    EmissaoAutoridade& e = *e_;
    TResultadoEnvioNFSaida segunda;
    bool dentro = false;
    DefinirAntesDeConfirmarEmissaoNFSaida([&] {
        if (dentro)
            return;
        dentro = true;
        // The first workstation holds the row, its record not yet committed.
        segunda = e.Enviar(e.Fluxo(), 9);
    });
    const TResultadoEnvioNFSaida primeira = e.Enviar(e.Fluxo());
    DefinirAntesDeConfirmarEmissaoNFSaida({});
    EXPECT_EQ(segunda.Estado, TEstadoEnvioNFSaida::eeErro);
    EXPECT_EQ(segunda.Mensagem, QStringLiteral("A nota está sendo alterada em outra estação. "
                                               "Aguarde e tente novamente."));
    EXPECT_EQ(primeira.Estado, TEstadoEnvioNFSaida::eeConcluido) << primeira.Mensagem.toStdString();
    EXPECT_EQ(e.b.Scalar("select NFS_NFE_LOTE from TBNFSAIDA").toInt(), 7);
    e.ConferirFechadaUmaVez();
}

// On the test server through the TCP relay: the link is cut once a writer's commit was sent.
// The send ends indeterminate, never as a success; before sending, nothing goes out. A query
// afterwards closes the note once.
TEST(EmissaoRelayTest, CommitCortadoEIndeterminadoEAConsultaFechaUmaVez) {
    if (!testsupport::BancoTeste::ServidorDisponivel())
        GTEST_SKIP() << "needs the Firebird server (BO_TEST_FB_*) to cut a TCP link";
    if (!teste::AutoridadeNFeFake::FerramentasDisponiveis())
        GTEST_SKIP() << "needs xmllint and xmlsec1";
    const platform::fxutil::TimeZoneConf anterior = platform::fxutil::TimeZoneConf::Global();
    struct Caso {
        int commit;  // the writer's commit that is cut (1 before sending, 2 the authorisation)
        const char* texto;
        std::size_t enviados;
    } casos[] = {
        {1, "Confira o protocolo da nota 123, série 1, antes de repetir a operação.", 0},
        {2, "Confira a autorização da nota 123, série 1, antes de repetir o fechamento.", 1}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.commit);
        EmissaoAutoridade e(testsupport::BancoTeste::Modo::Servidor,
                            QStringLiteral("EmissaoServidor"));
        EXPECT_TRUE(testsupport::GravacaoForcada(e.b.Params()));
        testsupport::RelayTcp relay(e.b.Params().port);
        platform::db::ConnectionParams via = e.b.Params();
        via.port = relay.Porta();
        teste::RegistrarDefinicao(QStringLiteral("EmissaoRelay"), via);
        int commits = 0;
        DefinirAntesDeConfirmarEmissaoNFSaida([&] {
            if (++commits == c.commit)
                relay.Armar();
        });
        const TResultadoEnvioNFSaida r = e.Enviar(e.Fluxo(QStringLiteral("EmissaoRelay")));
        DefinirAntesDeConfirmarEmissaoNFSaida({});
        EXPECT_TRUE(relay.Cortou());
        EXPECT_EQ(r.Estado, TEstadoEnvioNFSaida::eeErro);
        EXPECT_TRUE(r.Mensagem.startsWith(QString::fromUtf8(c.texto))) << r.Mensagem.toStdString();
        EXPECT_EQ(e.fake.Recebidos(e.Chave()).size(), c.enviados);

        // Whatever the server kept, the query (re-sending only after 217) ends it closed once.
        const TResultadoConsultaNFSaida q = e.Consultar(true);
        if (q.Status == 217) {
            ASSERT_EQ(q.Lote, QStringLiteral("7"));
            EXPECT_EQ(e.Fluxo()
                          ->Reenviar(kNota, e.Dados().Chave, q.Lote, QStringLiteral("ANA"),
                                     QStringLiteral("CX1"))
                          .Status,
                      100);
        } else {
            EXPECT_EQ(q.Status, 100);
        }
        e.ConferirFechadaUmaVez();
        e.Consultar(true);
        e.ConferirFechadaUmaVez();
    }
    platform::fxutil::TimeZoneConf::DefinirGlobal(anterior);
}

}  // namespace
}  // namespace invoicing
