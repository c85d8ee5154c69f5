// The event service against a local HTTPS SOAP 1.2 fake: routing by the first event (state,
// AN, SVRS), each event signed and checked against its own detail schema, results matched by
// key, type and sequence, the processed event built, validated and saved; the component's
// EnviarEvento with its limits.

#include <gtest/gtest.h>

#include <QDate>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "bo_caminhos.h"
#include "dfe/base/core/dfe_exception.h"
#include "dfe/http/core/dfe_http_curl.h"
#include "dfe/nfe/core/fx_nfe.h"
#include "dfe/nfe/core/testing/servico_fake.h"
#include "dfe/security/core/testing/certificados_teste.h"
#include "dfe/util/core/dfe_util.h"
#include "dfe/webservice/core/testing/soap_fake.h"
#include "platform/base/date_time.h"
#include "platform/fxutil/fuso_horario.h"
#include "platform/net/testing/test_pki.h"

namespace dfe::nfe {
namespace {

using E = TFxTipoEvento;
using testing::Pki;

// Only the sequence number varies here, so Chave(20) and Chave(21) stand for two notes of one
// issuer, state, series and day. The tests rely on equal arguments giving equal keys, because they
// build the expected result and Id from a second call.
QString Chave(int seq = 10) {
    return util::GerarChaveAcesso(35, "11222333000181", 1, -1, 55, 12345678, 1, seq,
                                  QDate(2026, 3, 2));
}

// One event's answer. The key, type and sequence passed in are what tie it to a sent event, so
// they must repeat that event's values; cStat is the event's own status, apart from the batch's.
// The protocol number is fixed, and the first test asserts it.
std::string Resultado(const std::string& chave, const std::string& tipo, int seq, int cStat) {
    return "<retEvento versao=\"1.00\"><infEvento><tpAmb>2</tpAmb><verAplic>SP_EVENTOS_1.0"
           "</verAplic><cOrgao>35</cOrgao><cStat>" +
           std::to_string(cStat) +
           "</cStat><xMotivo>Evento registrado e vinculado a NF-e</xMotivo><chNFe>" + chave +
           "</chNFe><tpEvento>" + tipo + "</tpEvento><xEvento>Evento</xEvento><nSeqEvento>" +
           std::to_string(seq) +
           "</nSeqEvento><dhRegEvento>2026-03-10T10:01:00-03:00</dhRegEvento><nProt>"
           "135260000000099</nProt></infEvento></retEvento>";
}

// Wraps results in the batch answer. The namespace stands on the root, so the fragments from
// Resultado inherit it. The cStat here belongs to the batch: 128 lets the single results be read,
// while the routing test passes 491 with no results to have the whole batch refused.
std::string Lote(const std::string& resultados, int cStat = 128) {
    return "<retEnvEvento xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"1.00\"><idLote>3"
           "</idLote><tpAmb>2</tpAmb><verAplic>SP_EVENTOS_1.0</verAplic><cOrgao>35</cOrgao>"
           "<cStat>" +
           std::to_string(cStat) + "</cStat><xMotivo>Lote de evento processado</xMotivo>" +
           resultados + "</retEnvEvento>";
}

class EventoWS : public testing::ServicoNFeFake {
protected:
    void SetUp() override {
        // Each section gets its own path on the fake server, so the path of a received request
        // shows which authority the component chose.
        Preparar(QStringLiteral(
            "[NFe_SP_H]\nRecepcaoEvento_4.00=%1/sp\n[NFe_AN_H]\n"
            "RecepcaoEvento_4.00=%1/an\n[NFe_SVRS_H]\nRecepcaoEvento_4.00=%1/svrs\n"));
        TConfiguracoesNFe& c = nfe_.Configuracoes();
        c.Arquivos().PathEvento = dir_.filePath("eventos");
        // General saving is off for every test. The first test turns on SalvarEvento alone and
        // still expects files, so event saving must not come to depend on this flag.
        c.Geral().Salvar = false;
        nfe_.AplicarTimeZone();
    }

    // Adds an event to the component's batch and returns a reference to it, so the caller can fill
    // in the detail its type needs. The sequence is left at its default, which the tests answer as
    // 1.
    TInfEvento& Novo(E tipo, const QString& chave = Chave()) {
        TInfEvento& ev = nfe_.EventoNFe().Evento.New().InfEvento;
        ev.tpEvento = tipo;
        ev.chNFe = chave;
        ev.CNPJ = "11222333000181";
        ev.dhEvento = platform::base::DateTimeToTDateTime(QDate(2026, 3, 10), QTime(10, 0));
        return ev;
    }
};

TEST_F(EventoWS, CancellationAndCorrectionOfOneKeyAreRegisteredAndSaved) {
    nfe_.Configuracoes().Arquivos().SalvarEvento = true;
    TInfEvento& canc = Novo(E::teCancelamento);
    canc.detEvento.nProt = "135260000000001";
    canc.detEvento.xJust = "ERRO NA EMISSAO DA NOTA";
    TInfEvento& cce = Novo(E::teCCe);
    cce.detEvento.xCorrecao = "CORRIGIR O ENDERECO DO DESTINATARIO";
    cce.detEvento.SetxCondUso("");
    const std::string k = Chave().toStdString();
    // The results come in the other order: each event takes its own by type.
    srv_->ResponderEnvelope(Lote(Resultado(k, "110110", 1, 135) + Resultado(k, "110111", 1, 135)));
    ASSERT_TRUE(nfe_.EnviarEvento(3));
    const auto p = srv_->Pedidos();
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(p[0].path, "/ws/sp");
    const QString corpo = QString::fromStdString(p[0].body);
    // The 12 is the length of "</envEvento>", so the cut leaves the SOAP envelope out and keeps
    // the closing tag; the schema describes only this element.
    const QString env = corpo.mid(corpo.indexOf("<envEvento"),
                                  corpo.indexOf("</envEvento>") + 12 - corpo.indexOf("<envEvento"));
    EXPECT_TRUE(Valida(env, "envEvento_v1.00.xsd"));
    // One signature for each event: the batch itself is not signed.
    EXPECT_EQ(env.count("<Signature xmlns"), 2);
    // The fake's own answer is checked too, so that the test does not pass on a reply the schema
    // would refuse.
    EXPECT_TRUE(Valida(QString::fromStdString(Lote(Resultado(k, "110111", 1, 135))),
                       "retEnvEvento_v1.00.xsd"));

    TInfEventoCollection& lote = nfe_.EventoNFe().Evento;
    // Item 0 is the cancellation, whose result came second in the answer. Comparing the two
    // tpEvento values proves that results are not paired by position.
    for (int i = 0; i < 2; ++i) {
        const TInfEventoCollectionItem& it = lote.Items(i);
        SCOPED_TRACE(i);
        EXPECT_EQ(it.RetInfEvento.cStat, 135);
        EXPECT_EQ(it.RetInfEvento.tpEvento, it.InfEvento.tpEvento);
        EXPECT_EQ(it.RetInfEvento.nProt, "135260000000099");
        // The types 110111 and 110110 share the digits 11011, so one prefix serves both turns of
        // the loop.
        EXPECT_TRUE(it.InfEvento.id.startsWith("ID11011"));
        const QString xml = QString::fromUtf8(it.RetInfEvento.XML);
        EXPECT_TRUE(xml.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?><procEventoNFe"));
        EXPECT_TRUE(Valida(xml, "procEventoNFe_v1.00.xsd"));
        // Dropping the first two characters removes "ID", leaving type, key and sequence as the
        // start of the file name.
        EXPECT_TRUE(
            it.RetInfEvento.NomeArquivo.endsWith(it.InfEvento.id.mid(2) + "-procEventoNFe.xml"));
        EXPECT_TRUE(QFile::exists(it.RetInfEvento.NomeArquivo));
        const QString exe = QStandardPaths::findExecutable("xmlsec1");
        // The xmlsec1 program is required: without it the test fails rather than skipping the
        // signature check.
        ASSERT_FALSE(exe.isEmpty());
        QProcess x;
        // An outside tool verifies the file as saved, so any change to the signed part between
        // signing and writing shows up. The id-attr option tells it that Id on infEvento is an
        // identifier; without it the signature's reference to that element could not be resolved.
        x.start(exe, {"--verify", "--id-attr:Id", "http://www.portalfiscal.inf.br/nfe:infEvento",
                      "--trusted-pem", Pki().clientes.CaFile(), it.RetInfEvento.NomeArquivo});
        x.waitForFinished(60000);
        EXPECT_EQ(x.exitCode(), 0) << x.readAllStandardError().toStdString();
        QString msg;
        // The component's own verifier must agree with the outside tool on the same text; msg
        // carries its reason when it does not.
        EXPECT_TRUE(nfe_.SSL().VerificarAssinatura(xml, msg, "infEvento")) << msg.toStdString();
    }
}

// The batch is accepted but its event comes back with 573: EnviarEvento still returns true, the
// status is kept on the event, and no processed document is built.
TEST_F(EventoWS, RoutingAndResultsOtherThanRegistered) {
    struct Caso {
        E tipo;
        std::string caminho;
    } casos[] = {{E::teManifDestCiencia, "/ws/an"}, {E::teCCe, "/ws/sp"}};
    for (const Caso& c : casos) {
        // Without this the previous case's event would go out again, and Items(0) below would be
        // the wrong one.
        nfe_.EventoNFe().Evento.Clear();
        TInfEvento& ev = Novo(c.tipo);
        ev.detEvento.xCorrecao = "CORRIGIR O ENDERECO DO DESTINATARIO";
        ev.detEvento.SetxCondUso("");
        // The type code comes from the event itself, so the answer matches in both cases.
        srv_->ResponderEnvelope(
            Lote(Resultado(Chave().toStdString(), ev.TipoEvento().toStdString(), 1, 573)));
        ASSERT_TRUE(nfe_.EnviarEvento(3));
        EXPECT_EQ(srv_->Pedidos().back().path, c.caminho);
        EXPECT_EQ(nfe_.EventoNFe().Evento.Items(0).RetInfEvento.cStat, 573);
        EXPECT_TRUE(nfe_.EventoNFe().Evento.Items(0).RetInfEvento.XML.isEmpty());
    }
    // A batch refused as a whole: false, reported.
    srv_->ResponderEnvelope(Lote("", 491));
    // The event of the loop's last case is still in the batch, so the call gets past the
    // empty-batch check and reaches the server.
    EXPECT_EQ(Mensagem([&] { nfe_.EnviarEvento(3); }), "Lote de evento processado");
}

TEST_F(EventoWS, CorrectionLetterGoesThroughItsHolder) {
    // The letter is filled in its own holder, without a type. The checks below read EventoNFe
    // instead, which shows that sending moves it into the common batch and sets the type there.
    TInfEvento& carta = nfe_.CartaCorrecao().CCe.Evento.New().InfEvento;
    carta.chNFe = Chave();
    carta.CNPJ = "11222333000181";
    carta.dhEvento = platform::base::DateTimeToTDateTime(QDate(2026, 3, 10), QTime(10, 0));
    carta.nSeqEvento = 2;
    carta.detEvento.xCorrecao = "CORRIGIR O ENDERECO DO DESTINATARIO";
    // The result must carry sequence 2 like the letter, or it would not be matched.
    srv_->ResponderEnvelope(Lote(Resultado(Chave().toStdString(), "110110", 2, 135)));
    ASSERT_TRUE(nfe_.EnviarCartaCorrecao(4));
    const TInfEventoCollectionItem& ev = nfe_.EventoNFe().Evento.Items(0);
    EXPECT_EQ(ev.InfEvento.tpEvento, E::teCCe);
    EXPECT_EQ(ev.InfEvento.detEvento.xCondUso(), kXCondUsoCCe);  // the setter's legal text
    // The Id is "ID", the six-digit type, the key and the sequence padded to two digits, so
    // sequence 2 ends in "02".
    EXPECT_EQ(ev.InfEvento.id, "ID110110" + Chave() + "02");
    EXPECT_EQ(ev.RetInfEvento.cStat, 135);
    EXPECT_EQ(srv_->Pedidos().back().path, "/ws/sp");
}

TEST_F(EventoWS, BatchLimitsLoadedNotesAndMissingSchemas) {
    EXPECT_EQ(Mensagem([&] { nfe_.EnviarEvento(1); }), "ERRO: Nenhum Evento adicionado ao Lote");
    // Twenty-one events are one more than the limit.
    for (int i = 0; i < 21; ++i)
        Novo(E::teManifDestCiencia).nSeqEvento = 1;
    EXPECT_EQ(Mensagem([&] { nfe_.EnviarEvento(1); }),
              "ERRO: Conjunto de Eventos transmitidos (máximo de 20) excedido. Quantidade "
              "atual: 21");
    // Neither the empty nor the oversized batch reached the server.
    EXPECT_TRUE(srv_->Pedidos().empty());
    nfe_.EventoNFe().Evento.Clear();

    // Twenty go out in one batch, each matched to its own result.
    std::string resultados;
    for (int i = 0; i < 20; ++i) {
        // Type and sequence are the same for all twenty events, so the key alone tells their
        // results apart.
        Novo(E::teManifDestCiencia, Chave(20 + i));
        resultados += Resultado(Chave(20 + i).toStdString(), "210210", 1, 135);
    }
    srv_->ResponderEnvelope(Lote(resultados));
    ASSERT_TRUE(nfe_.EnviarEvento(2));
    ASSERT_EQ(srv_->Pedidos().size(), 1u);
    EXPECT_EQ(srv_->Pedidos().at(0).path, "/ws/an");
    const QString corpo = QString::fromStdString(srv_->Pedidos().at(0).body);
    const int ini = corpo.indexOf("<envEvento");
    const QString env = corpo.mid(ini, corpo.indexOf("</envEvento>") + 12 - ini);
    EXPECT_EQ(env.count("<evento "), 20);
    EXPECT_TRUE(Valida(env, "envEvento_v1.00.xsd"));
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(nfe_.EventoNFe().Evento.Items(i).RetInfEvento.cStat, 135) << i;
    nfe_.EventoNFe().Evento.Clear();

    // A key not among the loaded notes is refused by name.
    NotaFiscal& n = nfe_.NotasFiscais().Add();
    // The loaded note has sequence 11 and the event below refers to 12, so the key check has a
    // note to compare with and finds no match.
    n.NFe().infNFe.ID = "NFe" + Chave(11);
    Novo(E::teCCe, Chave(12)).detEvento.xCorrecao = "CORRIGIR O ENDERECO";
    EXPECT_EQ(Mensagem([&] { nfe_.EnviarEvento(1); }),
              "Não existe NFe com a chave [" + Chave(12) + "] carregada");
    // The next event uses the default key, sequence 10. With the note still loaded, the key check
    // could refuse it and hide the schema error under test.
    nfe_.NotasFiscais().Clear();
    nfe_.EventoNFe().Evento.Clear();

    // A type whose detail schema neither package holds is refused naming the file.
    TInfEvento& prev = Novo(E::teAtualizacaoDataPrevisaoEntrega);
    prev.detEvento.cOrgaoAutor = 35;
    prev.detEvento.verAplic = "BO";
    prev.detEvento.dPrevEntrega = platform::base::DateToTDateTime(QDate(2026, 4, 1));
    const QString msg = Mensagem([&] { nfe_.EnviarEvento(1); });
    EXPECT_TRUE(msg.contains("e112150_v1.00.xsd")) << msg.toStdString();
    // Still the one request of the twenty-event batch: the unknown key and the missing schema were
    // both refused before sending.
    EXPECT_EQ(srv_->Pedidos().size(), 1u);
}

}  // namespace
}  // namespace dfe::nfe
