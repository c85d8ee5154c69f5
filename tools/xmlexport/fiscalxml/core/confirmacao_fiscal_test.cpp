/*
 * Runs the fiscal reply checks against replies, protocols and events built by the nfce_teste
 * helpers, and compares the exact message of each refusal. The fixture builds two keys and one
 * cancellation event once, and its tests read them without changing them. A table drives the main
 * test: each row is wrapped in an envelope, passed to ValidarRetornoConsulta, and then either its
 * error or the resulting record is examined. The other tests cover bad arguments and unreadable
 * replies, event validation called directly, and the key rebuilt from a message.
 */
#include "tools/xmlexport/fiscalxml/core/confirmacao_fiscal.h"

#include "dfe/xml/core/xml_document.h"
#include "tools/xmlexport/base/core/erro_exportador.h"
#include "tools/xmlexport/fiscalxml/core/regras_fiscais.h"
#include "tools/xmlexport/fiscalxml/testing/nfce_teste.h"

#include <gtest/gtest.h>
#include <utility>

namespace {

using namespace tools::xmlexport;
namespace t = tools::xmlexport::teste;

const QString kCancelado =
    QStringLiteral("Evento de cancelamento incompleto ou divergente da nota.");

// The defaulted arguments let a refused row stop after its message; status, protocol and events
// are compared for accepted rows alone.
struct CasoRetorno {
    CasoRetorno(const char* nome_, QString retConsSit_, bool valeNoSchema_, QString erro_,
                int status_ = 0, QString protocolo_ = {}, int eventos_ = 0)
        : nome(nome_),
          retConsSit(std::move(retConsSit_)),
          valeNoSchema(valeNoSchema_),
          erro(std::move(erro_)),
          status(status_),
          protocolo(std::move(protocolo_)),
          eventos(eventos_) {}
    const char* nome;
    QString retConsSit;  // the reply's retConsSitNFe
    // False skips the schema check and does not assert that the schema refuses the reply. Many
    // rows are valid by schema and still refused, because the schema cannot compare a reply with
    // the question asked.
    bool valeNoSchema;   // checked against retConsSitNFe_v4.00.xsd
    QString erro;        // empty: accepted
    int status;
    QString protocolo;
    int eventos;  // procEventoNFe kept in Evento
};

// The strings are held by static pointers so that they are built when the suite starts and
// released when it ends, not for each test.
class RetornoConsulta : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        chave_ = new QString(t::ChaveNFCe());
        outra_ = new QString(t::ChaveNFCe(2));
        // Needs chave_, so it has to come after it.
        cancelamento_ = new QString(t::ProcEvento({*chave_}));
    }
    static void TearDownTestSuite() {
        delete chave_;
        delete outra_;
        delete cancelamento_;
    }
    static QString* chave_;
    static QString* outra_;
    static QString* cancelamento_;
};
QString* RetornoConsulta::chave_ = nullptr;
QString* RetornoConsulta::outra_ = nullptr;
QString* RetornoConsulta::cancelamento_ = nullptr;

TEST_F(RetornoConsulta, TabelaDeRetornos) {
    const QString& k = *chave_;
    // An event type that EventoCancelamento does not accept; placed next to a real cancellation,
    // it must be left out of Evento without an error.
    const QString cartaCorrecao = t::ProcEvento({k, 1, QStringLiteral("110110")});
    // This event and the next differ from an accepted one in a single field of the response, so
    // the refusal can be traced to that field.
    t::Evento e136{k};
    e136.cStatRetorno = 136;
    t::Evento semProt{k};
    semProt.nProtRetorno.clear();
    const QString prot100 = t::ProtNFe(k);
    // Rows whose reply status and protocol status disagree come in both directions, 110 with 100
    // and 100 with 302. The last rows concern finding the reply: two retConsSitNFe under different
    // parents are refused instead of the first being taken, and one without the NF-e namespace
    // does not count as a reply.
    const CasoRetorno casos[] = {
        {"autorizada",
         t::RetConsSit(100, k, prot100),
         true,
         {},
         100,
         QStringLiteral("135250000000001")},
        {"outro_ambiente", t::RetConsSit(100, k, t::ProtNFe(k, 100, 2), {}, 2), true,
         QStringLiteral("Ambiente retornado pela SEFAZ divergente.")},
        {"sem_chNFe",
         t::RetConsSit(100, {}, prot100),
         false,
         {},
         100,
         QStringLiteral("135250000000001")},
        {"outra_chave", t::RetConsSit(100, *outra_, prot100), true,
         QStringLiteral("SEFAZ respondeu a outra chave.")},
        {"protocolo_de_outra_chave", t::RetConsSit(100, k, t::ProtNFe(*outra_)), true,
         QStringLiteral("Protocolo de outra chave ou ambiente.")},
        {"protocolo_de_outro_ambiente", t::RetConsSit(100, k, t::ProtNFe(k, 100, 2)), true,
         QStringLiteral("Protocolo de outra chave ou ambiente.")},
        {"data_invalida",
         t::RetConsSit(100, k,
                       t::ProtNFe(k, 100, 1, QStringLiteral("1"), QStringLiteral("15/01/2025"))),
         false, QStringLiteral("Data de protocolo invalida.")},
        {"denegada_com_autorizacao", t::RetConsSit(110, k, prot100), true,
         QStringLiteral("Situacao da consulta contradiz o protocolo retornado.")},
        {"autorizada_com_denegacao", t::RetConsSit(100, k, t::ProtNFe(k, 302)), true,
         QStringLiteral("Situacao da consulta contradiz o protocolo retornado.")},
        {"denegada",
         t::RetConsSit(302, k, t::ProtNFe(k, 302)),
         true,
         {},
         302,
         QStringLiteral("135250000000001")},
        {"protocolo_rejeitado", t::RetConsSit(100, k, t::ProtNFe(k, 204)), true,
         QStringLiteral("Protocolo sem autorizacao ou denegacao correspondente.")},
        {"autorizada_sem_protocolo", t::RetConsSit(100, k), true,
         QStringLiteral("Retorno fiscal sem protocolo completo.")},
        {"protocolo_sem_nProt", t::RetConsSit(100, k, t::ProtNFe(k, 100, 1, QString())), true,
         QStringLiteral("Retorno fiscal sem protocolo completo.")},
        {"nao_encontrada", t::RetConsSit(217, k), true, {}, 217, {}},
        {"cancelada_com_eventos",
         t::RetConsSit(101, k, prot100, *cancelamento_ + cartaCorrecao),
         true,
         {},
         101,
         QStringLiteral("135250000000001"),
         1},
        {"cancelada_sem_eventos",
         t::RetConsSit(101, k, prot100),
         true,
         {},
         101,
         QStringLiteral("135250000000001"),
         0},
        {"evento_136", t::RetConsSit(101, k, prot100, t::ProcEvento(e136)), true, kCancelado},
        {"evento_sem_nProt", t::RetConsSit(101, k, prot100, t::ProcEvento(semProt)), true,
         kCancelado},
        {"sem_cStat",
         t::RetConsSit(100, k, prot100)
             .replace(QStringLiteral("<cStat>100</cStat><x"), QStringLiteral("<x")),
         false, QStringLiteral("Retorno sem cStat valido.")},
        {"dois_retornos",
         QStringLiteral("<a>") + t::RetConsSit(217, k) + QStringLiteral("</a><b>") +
             t::RetConsSit(217, k) + QStringLiteral("</b>"),
         false, QStringLiteral("Envelope com multiplos elementos fiscais: retConsSitNFe")},
        {"sem_retorno", QStringLiteral("<retConsSitNFe><cStat>100</cStat></retConsSitNFe>"), false,
         QStringLiteral("Envelope nao contem retConsSitNFe fiscal unico.")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        if (c.valeNoSchema) {
            // The schema describes the bare retConsSitNFe, so the check runs on it before the
            // envelope is added.
            EXPECT_EQ(t::ErroSchema(c.retConsSit, "NFe-PL010b/retConsSitNFe_v4.00.xsd"), QString());
        }
        const QString resposta = t::Envelope(c.retConsSit);
        if (!c.erro.isEmpty()) {
            try {
                ValidarRetornoConsulta(resposta, k, 0);
                // Reached only if nothing was thrown. It records a failure without leaving the
                // loop, so the remaining rows still run.
                ADD_FAILURE() << "accepted";
            } catch (const EExportadorXML& e) {
                EXPECT_EQ(e.Mensagem(), c.erro);
            }
            continue;
        }
        const auto r = ValidarRetornoConsulta(resposta, k, 0);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->Status, c.status);
        EXPECT_EQ(r->Chave, k);
        EXPECT_EQ(r->Ambiente, 0);
        EXPECT_EQ(r->Protocolo, c.protocolo);
        // Retorno keeps the text as received, envelope included, not the element cut out of it.
        EXPECT_EQ(r->Retorno, resposta);
        // Relies on the helper writing the reply's status into xMotivo, for instance "Situacao
        // 217".
        EXPECT_EQ(r->Motivo, QStringLiteral("Situacao %1").arg(c.status));
        if (c.protocolo.isEmpty()) {
            EXPECT_TRUE(r->XMLProtocolo.isEmpty());
        } else {
            // Cut out of the envelope with the NF-e namespace and nothing of the SOAP one.
            EXPECT_TRUE(r->XMLProtocolo.startsWith(QStringLiteral(
                "<protNFe versao=\"4.00\" xmlns=\"http://www.portalfiscal.inf.br/nfe\"><infProt>")))
                << r->XMLProtocolo.toStdString();
            // QDateTime compares instants, so 10:00:05 at -03:00 equals 13:00:05 UTC and the test
            // passes in any time zone. The conversion to local time is therefore checked
            // separately through timeSpec.
            EXPECT_EQ(r->DataProtocolo,
                      QDateTime(QDate(2025, 1, 15), QTime(10, 0, 5), Qt::OffsetFromUTC, -3 * 3600));
            EXPECT_EQ(r->DataProtocolo.timeSpec(), Qt::LocalTime);
        }
        // The tag is searched without its closing bracket, so that attributes after the name do
        // not matter.
        EXPECT_EQ(r->Evento.count(QStringLiteral("<procEventoNFe")), c.eventos);
        if (c.eventos) {
            EXPECT_TRUE(r->Evento.contains(QStringLiteral("<tpEvento>110111</tpEvento>")));
            EXPECT_FALSE(r->Evento.contains(QStringLiteral("110110")));
            // Fits rows that keep exactly one event: two concatenated events would have no single
            // root and could not be checked as one document.
            EXPECT_EQ(t::ErroSchema(r->Evento, "NFe-PL010b/procEventoCancNFe_v1.00.xsd"),
                      QString());
            QString msg;
            // The signature must still verify after the event was cut out, wrapped and parsed
            // again, which shows that the signed content came through unchanged.
            EXPECT_TRUE(t::AssinaturaConfere(r->Evento, "infEvento", msg)) << msg.toStdString();
        }
    }
}

TEST_F(RetornoConsulta, ChaveAmbienteERespostasRecusadasAntesDaLeitura) {
    const QString& k = *chave_;
    const QString valido = t::Envelope(t::RetConsSit(217, k));
    // Moves the check digit on by one, with 9 wrapping to 0, so the key keeps its length and
    // digits but fails ChaveValida.
    const QString invalida = k.left(43) + QString::number((k.at(43).digitValue() + 1) % 10);
    // The reply is good in each round, so the refusal can only come from the key or from an
    // environment just outside 0 and 1.
    for (const auto& [chave, ambiente] :
         {std::pair{invalida, 0}, std::pair{k, 2}, std::pair{k, -1}, std::pair{QString(), 0}}) {
        try {
            ValidarRetornoConsulta(valido, chave, ambiente);
            ADD_FAILURE() << ambiente;
        } catch (const EExportadorXML& e) {
            EXPECT_EQ(e.Mensagem(), QStringLiteral("Chave ou ambiente de consulta invalido."));
        }
    }
    // Homologation: tpAmb 2.
    EXPECT_EQ(ValidarRetornoConsulta(
                  t::Envelope(t::RetConsSit(100, k, t::ProtNFe(k, 100, 2), {}, 2)), k, 1)
                  ->Ambiente,
              1);

    // If the entity were expanded, the status would read 100 instead of 217; the DTD has to be
    // refused before that.
    const QString doctype =
        QStringLiteral(
            "<?xml version=\"1.0\"?><!DOCTYPE r [<!ENTITY e "
            "\"100\">]>") +
        t::RetConsSit(217, k).replace(QStringLiteral("<cStat>217"), QStringLiteral("<cStat>&e;"));
    // The entity is declared but not referenced in the body, so the refusal must come from the DTD
    // itself, not from resolving the entity.
    const QString entidade =
        QStringLiteral("<!DOCTYPE r [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>") +
        t::RetConsSit(217, k);
    // Well-formed apart from its size: the comment alone adds 9 * 1024 * 1024 = 9437184
    // characters, so the size limit is what stops it.
    const QString grande =
        t::Envelope(t::RetConsSit(217, k) + QStringLiteral("<!--") +
                    QString(9 * 1024 * 1024, QLatin1Char('x')) + QStringLiteral("-->"));
    const std::pair<QString, QString> recusas[] = {
        {doctype, QString::fromUtf8(dfe::kMensagemDTDRecusado)},
        {entidade, QString::fromUtf8(dfe::kMensagemDTDRecusado)},
        {grande, QStringLiteral("XML acima do tamanho permitido.")},
        {QString(), QStringLiteral("Resposta XML vazia.")},
    };
    for (const auto& [resposta, mensagem] : recusas) {
        try {
            ValidarRetornoConsulta(resposta, k, 0);
            ADD_FAILURE() << mensagem.toStdString();
        } catch (const EExportadorXML& e) {
            EXPECT_EQ(e.Mensagem(), mensagem);
        }
    }
}

TEST_F(RetornoConsulta, EventosDeCancelamento) {
    const QString& k = *chave_;
    // Confirms that the sample is valid by schema before the rest of the test relies on it.
    EXPECT_EQ(t::ErroSchema(*cancelamento_, "NFe-PL010b/procEventoCancNFe_v1.00.xsd"), QString());
    // Covers the second accepted event type and the second accepted status, 155, in one event.
    t::Evento porSubstituicao{k, 1, QStringLiteral("110112"), 1, 155};
    const QString segundo = t::ProcEvento(porSubstituicao);
    // One declaration followed by two events without a common root: this works only if the
    // declaration is removed and the rest is wrapped.
    const QStringList dois = ValidarEventosCancelamento(
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>") + *cancelamento_ + segundo, k,
        0);
    // Must be fatal, because the next lines index the list.
    ASSERT_EQ(dois.size(), 2);
    EXPECT_TRUE(dois[0].contains(QStringLiteral("<tpEvento>110111</tpEvento>")));
    EXPECT_TRUE(dois[1].contains(QStringLiteral("<tpEvento>110112</tpEvento>")));
    // Finding no event is a normal result here, both for empty text and for XML without a
    // procEventoNFe.
    EXPECT_TRUE(ValidarEventosCancelamento(QString(), k, 0).isEmpty());
    EXPECT_TRUE(ValidarEventosCancelamento(QStringLiteral("<outro/>"), k, 0).isEmpty());

    // The request still names the right key; only the response differs, which shows that both
    // halves are compared.
    t::Evento outraChave{k};
    outraChave.chaveRetorno = *outra_;
    t::Evento outroAmbiente{k};
    outroAmbiente.tpAmbRetorno = 2;
    t::Evento homologacao{k, 2};
    const t::Evento recusados[] = {outraChave, outroAmbiente, homologacao,
                                   t::Evento{k, 1, QStringLiteral("110110")}};
    for (const auto& e : recusados) {
        try {
            // The faulty event follows a good one, so the test also shows that one bad event makes
            // the whole call throw and that no partial list comes back.
            ValidarEventosCancelamento(*cancelamento_ + t::ProcEvento(e), k, 0);
            ADD_FAILURE() << e.tpEvento.toStdString();
        } catch (const EExportadorXML& erro) {
            EXPECT_EQ(erro.Mensagem(), kCancelado);
        }
    }
    // The same event was refused above for environment 0; accepted for 1, it proves that the
    // environment was its only fault.
    EXPECT_EQ(ValidarEventosCancelamento(t::ProcEvento(homologacao), k, 1).size(), 1);
}

TEST(ChaveCodigoNumerico, ReconstruidaDaMensagem) {
    const QString chave = t::ChaveNFCe(1, 1, 12345678);
    // Shares its other arguments with chave, so the two keys differ in the numeric code and, where
    // it changes, in the check digit.
    const QString esperada = t::ChaveNFCe(1, 1, 87654321);
    ASSERT_TRUE(ChaveValida(esperada));
    const QString invalida = chave.left(43) + QString::number((chave.at(43).digitValue() + 1) % 10);
    // The first message also holds the whole key and a receipt number, yet only the digits after
    // the quoted phrase may be used. The nine-digit rows test the leading digit against the key's
    // 1, and the rows with ten and seven digits lie just outside the accepted lengths.
    const std::pair<QString, QString> casos[] = {
        {QStringLiteral("Rejeicao: Duplicidade de NF-e com diferenca na Chave de Acesso "
                        "[chNFe:%1][nRec:351000000000001] Codigo Numerico na SEFAZ: 87654321")
             .arg(chave),
         esperada},
        {QStringLiteral("Código Numérico na SEFAZ: 187654321"), esperada},
        {QStringLiteral("codigo   numerico na sefaz:87654321."), esperada},
        {QStringLiteral("Código Numérico na SEFAZ: 987654321"), QString()},
        {QStringLiteral("Codigo Numerico na SEFAZ: 1876543210"), QString()},
        {QStringLiteral("Codigo Numerico na SEFAZ: 8765432"), QString()},
        {QStringLiteral("Duplicidade de NF-e"), QString()},
    };
    for (const auto& [mensagem, resultado] : casos) {
        EXPECT_EQ(ChaveCodigoNumericoSefaz(chave, mensagem), resultado) << mensagem.toStdString();
    }
    // The message is usable, so the empty result comes from the invalid key alone.
    EXPECT_EQ(ChaveCodigoNumericoSefaz(invalida, casos[0].first), QString());
    // Contingency: the ninth digit must be the key's tpEmis.
    const QString contingencia = t::ChaveNFCe(1, 9, 12345678);
    // The number refused for chave above is accepted here, because this key has 9 at index 34: the
    // 9 is dropped and 87654321 becomes the code.
    EXPECT_EQ(ChaveCodigoNumericoSefaz(contingencia, QStringLiteral("Codigo Numerico na SEFAZ: "
                                                                    "987654321")),
              t::ChaveNFCe(1, 9, 87654321));
}

}  // namespace
