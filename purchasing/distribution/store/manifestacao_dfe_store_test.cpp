// The manifestation end to end over a local HTTPS SOAP fake of the national event service:
// each request valid by the official envConfRecebto schema and signed, the service's answers as
// a table (registered, duplicate, a batch without an individual result, a batch refused, a
// result of another key, a transport failure), and the answer stored in the row's
// manifestation columns on a real database, again without a second request after a failed
// store.
#include "purchasing/distribution/store/manifestacao_dfe_store.h"

#include "dfe/nfe/core/testing/servico_fake.h"
#include "dfe/util/core/dfe_util.h"
#include "purchasing/distribution/core/fluxo_manifestacao_dfe.h"
#include "purchasing/distribution/store/distribuicao_dfe_store.h"
#include "purchasing/entries/testing/banco_compras_teste.h"

#include <gtest/gtest.h>

namespace purchasing {
namespace {

namespace m = mensagens_manifestacao;
using T = TTipoManifestacaoDFe;

// The same number gives the same key, so the seeded row, the request and the fake's answer meet on
// Chave(); Chave(47) differs from it as another note of the same issuer.
QString Chave(int numero = 46) {
    return dfe::util::GerarChaveAcesso(35, QStringLiteral("11222333000181"), 1, -1, 55, 12345678, 1,
                                       numero, QDate(2027, 3, 2));
}

// The individual result inside a batch answer. The time and protocol are fixed and are the values
// the tests expect back; the reason reads as registered even for 573 or 596, so only the code
// tells the outcomes apart.
std::string Resultado(const QString& chave, const char* tipo, int cStat) {
    return "<retEvento versao=\"1.00\"><infEvento><tpAmb>2</tpAmb><verAplic>AN_1.0</verAplic>"
           "<cOrgao>91</cOrgao><cStat>" +
           std::to_string(cStat) +
           "</cStat><xMotivo>Evento registrado e vinculado a NF-e</xMotivo><chNFe>" +
           chave.toStdString() + "</chNFe><tpEvento>" + tipo +
           "</tpEvento><xEvento>Manifestacao</xEvento><nSeqEvento>1</nSeqEvento>"
           "<dhRegEvento>2027-03-10T10:01:00-03:00</dhRegEvento><nProt>191270000000077</nProt>"
           "</infEvento></retEvento>";
}

// The batch has its own code, apart from that of the result inside it: 128 says the batch was
// processed, not that the event was registered. Empty resultados gives a batch that answers for no
// note.
std::string Lote(const std::string& resultados, int cStat = 128,
                 const char* motivo = "Lote de evento processado") {
    return "<retEnvEvento xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"1.00\"><idLote>7"
           "</idLote><tpAmb>2</tpAmb><verAplic>AN_1.0</verAplic><cOrgao>91</cOrgao><cStat>" +
           std::to_string(cStat) + "</cStat><xMotivo>" + motivo + "</xMotivo>" + resultados +
           "</retEnvEvento>";
}

// Joins the fake event service with a real database: requests go out through nfe_ and are read
// back from srv_, while b holds the row that the answer is stored in.
class ManifestacaoServicoTest : public dfe::nfe::testing::ServicoNFeFake {
protected:
    void SetUp() override {
        qputenv("TZ", "America/Sao_Paulo");
        // The two sections get different paths, so a request sent to the state's service instead
        // of the national one shows in its path.
        Preparar(QStringLiteral(
            "[NFe_SP_H]\nRecepcaoEvento_4.00=%1/sp\n[NFe_AN_H]\nRecepcaoEvento_4.00=%1/an\n"));
        nfe_.AplicarTimeZone();
        // The old protocol and XML are there to be kept or replaced: they show whether a later
        // update touched those columns.
        b.Exec(
            "insert into TB_DOCDFE (DOCCHAVE, NSU, SITUACAO, MANIF_NPROT, MANIF_XML) values (?, "
            "5, 'A', 'ANTERIOR', ?)",
            {Chave(), QByteArray("<anterior/>")});
    }
    // The envEvento of the last request, valid and signed.
    QString UltimoEnvio() {
        // Needs at least one request already received, as back() on an empty list is undefined.
        // The 12 is the length of the closing tag, which the cut must include for the schema and
        // signature checks; without the element the result is empty.
        const QString c = QString::fromStdString(srv_->Pedidos().back().body);
        const qsizetype a = c.indexOf(QStringLiteral("<envEvento"));
        const qsizetype f = c.indexOf(QStringLiteral("</envEvento>"));
        return a < 0 || f < 0 ? QString() : c.mid(a, f + 12 - a);
    }
    void Enviar(T tipo, TRetornoManifestacaoDFe& r, const QString& justificativa = {}) {
        // The CNPJ goes in with punctuation and must leave as 12345678000195. The fixed 10:00 lets
        // the test compare the event time, offset included, as text.
        EnviarManifestacaoDFe(nfe_, Chave(), QStringLiteral("12.345.678/0001-95"), justificativa, r,
                              7, tipo, QDateTime(QDate(2027, 3, 10), QTime(10, 0)));
    }
    QString Coluna(const char* coluna) {
        return b.Texto(QStringLiteral("select %1 from TB_DOCDFE where DOCCHAVE = ?")
                           .arg(QLatin1String(coluna)),
                       {Chave()});
    }
    teste::BancoCompras b{QStringLiteral("ManifestacaoServicoTeste")};
};

// One answer of the service and what the call must make of it. An empty erro means that the call
// must return without raising; the cases with codigo 0 are those that name an error.
struct TCasoEnvio {
    const char* nome;
    T tipo;
    std::string resposta;  // the result content; empty: the fake answers HTTP 500
    int codigo;            // the result's code, 0 when the call raises
    QString erro;          // the start of the raised message
};

TEST_F(ManifestacaoServicoTest, TheServicesAnswersAreJudgedAndEveryRequestIsValidAndSigned) {
    // A refusal is still an answer: 573, 596 and the batch's 215 come back as codes. The call
    // raises only where nothing is known about this note: a processed batch without a result, a
    // result for note 47 when 46 was sent, or HTTP 500.
    const TCasoEnvio casos[] = {
        {"confirmation registered",
         T::mdConfirmacao,
         Lote(Resultado(Chave(), "210200", 135)),
         135,
         {}},
        {"awareness registered without link",
         T::mdCiencia,
         Lote(Resultado(Chave(), "210210", 136)),
         136,
         {}},
        {"duplicate event", T::mdDesconhecimento, Lote(Resultado(Chave(), "210220", 573)), 573, {}},
        {"operation not performed rejected",
         T::mdOperacaoNaoRealizada,
         Lote(Resultado(Chave(), "210240", 596)),
         596,
         {}},
        {"batch 128 without an individual result", T::mdConfirmacao, Lote(""), 0,
         m::kSemResultadoIndividual},
        {"batch 215 refused as a whole",
         T::mdConfirmacao,
         Lote("", 215, "Rejeicao: Falha no schema XML"),
         215,
         {}},
        {"registered for another key", T::mdConfirmacao, Lote(Resultado(Chave(47), "210200", 135)),
         0, m::kChaveDiverge},
        {"transport failure", T::mdConfirmacao, std::string(), 0,
         QStringLiteral("A manifestação ficou sem retorno conclusivo. ")},
    };
    for (const TCasoEnvio& c : casos) {
        SCOPED_TRACE(c.nome);
        if (c.resposta.empty())
            srv_->ResponderEnvelope("falha", 500);
        else
            srv_->ResponderEnvelope(c.resposta);
        // Counted before the call to show that each case sends exactly one request, the HTTP 500
        // included: an event without an answer must not be sent again by itself.
        const std::size_t antes = srv_->Pedidos().size();
        TRetornoManifestacaoDFe r;
        QString erro;
        try {
            Enviar(c.tipo, r, QStringLiteral("MERCADORIA NAO RECEBIDA NO PRAZO"));
        } catch (const EManifestacaoSemRetorno& e) {
            erro = e.Mensagem();
        }
        // An assertion that stops the test, since the checks below read the last request and would
        // otherwise judge the one of the previous case.
        ASSERT_EQ(srv_->Pedidos().size(), antes + 1);
        EXPECT_EQ(srv_->Pedidos().back().path, "/ws/an");
        const QString envio = UltimoEnvio();
        EXPECT_TRUE(Valida(envio, "envConfRecebto_v1.00.xsd"));
        // The event alone against its own schema.
        const qsizetype ie = envio.indexOf(QStringLiteral("<evento "));
        // The event is cut with its closing tag, 9 characters long.
        const qsizetype fe = envio.indexOf(QStringLiteral("</evento>"));
        ASSERT_GE(ie, 0);
        QString evento = envio.mid(ie, fe + 9 - ie);
        // Cut out of the batch, the event loses a namespace it inherited from the parent, and the
        // schema would not recognise it. The first 8 characters, "<evento ", are then replaced by
        // the same opening with the namespace declared.
        if (!evento.contains(QStringLiteral("<evento xmlns")))
            evento.replace(0, 8,
                           QStringLiteral("<evento xmlns=\"http://www.portalfiscal.inf.br/nfe\" "));
        EXPECT_TRUE(Valida(evento, "confRecebto_v1.00.xsd"));
        QString msg;
        // Checked on the request as sent, not on the event altered above, because a changed
        // namespace declaration can change the signed content.
        EXPECT_TRUE(nfe_.SSL().VerificarAssinatura(envio, msg, QStringLiteral("infEvento")))
            << msg.toStdString();
        EXPECT_TRUE(envio.contains("<cOrgao>91</cOrgao>"));
        EXPECT_TRUE(envio.contains("<CNPJ>12345678000195</CNPJ>"));
        EXPECT_TRUE(envio.contains("<dhEvento>2027-03-10T10:00:00-03:00</dhEvento>"))
            << envio.toStdString();
        // Every case passes the justification, but only the operation not performed may carry it
        // in the request.
        EXPECT_EQ(envio.contains("<xJust>MERCADORIA NAO RECEBIDA NO PRAZO</xJust>"),
                  c.tipo == T::mdOperacaoNaoRealizada);
        if (c.erro.isEmpty()) {
            EXPECT_EQ(erro, QString()) << erro.toStdString();
        } else {
            EXPECT_TRUE(erro.startsWith(c.erro)) << erro.toStdString();
        }
        EXPECT_EQ(r.Codigo, c.codigo);
        if (c.codigo == 135 || c.codigo == 136) {
            // These come from the individual result: 10:01 is the registration time given by the
            // service, not the 10:00 of the request.
            EXPECT_EQ(r.Protocolo, "191270000000077");
            EXPECT_EQ(r.DataHora, QDateTime(QDate(2027, 3, 10), QTime(10, 1)));
            EXPECT_TRUE(r.XML.contains("<procEventoNFe")) << r.XML.toStdString();
            EXPECT_TRUE(Valida(r.XML, "procConfRecebtoNFe_v1.00.xsd"));
        }
        if (c.codigo == 215) {
            // With no individual result to read, the reason is the batch's own.
            EXPECT_EQ(r.Motivo, "Rejeicao: Falha no schema XML");
        }
    }
}

TEST_F(ManifestacaoServicoTest, TheAnswerIsStoredAndAFailedStoreIsRepeatedWithoutASecondSend) {
    TSessaoManifestacaoDFe s;
    // Sending and storing are handed over as separate steps, so the request count shows whether
    // the second run called this one again.
    const TEnviarManifestacao enviar = [&](TRetornoManifestacaoDFe& r) { Enviar(T::mdCiencia, r); };
    const TGravarManifestacao gravar = [&](const TRetornoManifestacaoDFe& r) {
        GravarManifestacaoDocumento(Chave(), r.Protocolo, r.Codigo, r.XML, r.Motivo, r.DataHora,
                                    b.Definicao());
    };
    srv_->ResponderEnvelope(Lote(Resultado(Chave(), "210210", 135)));
    // The row is gone between sending and storing.
    b.Exec("delete from TB_DOCDFE");
    try {
        ProcessarManifestacao(s, enviar, gravar);
        ADD_FAILURE() << "stored without its row";
    } catch (const platform::base::EErro& e) {
        // The whole text is compared: the preface, a blank line, then the reason from the row
        // count check.
        EXPECT_EQ(e.Mensagem(), m::kErroGravacao + "\r\n\r\n" + m::kDocumentoAusente);
    }
    // The session keeps the answer in this state, which is what lets the next call store it
    // without sending.
    EXPECT_EQ(s.Estado, TEstadoManifestacaoDFe::emPendenteDeGravacao);
    ASSERT_EQ(srv_->Pedidos().size(), 1u);

    // "Gravar retorno" once the row is back: stored, no second request.
    b.Exec("insert into TB_DOCDFE (DOCCHAVE, NSU, SITUACAO) values (?, 5, 'A')", {Chave()});
    // The same call with the same arguments; only the state in s makes it go straight to the
    // store.
    ProcessarManifestacao(s, enviar, gravar);
    EXPECT_EQ(s.Estado, TEstadoManifestacaoDFe::emGravada);
    EXPECT_EQ(srv_->Pedidos().size(), 1u);
    EXPECT_EQ(Coluna("MANIFESTADO"), "S");
    EXPECT_EQ(Coluna("MANIF_CSTAT"), "135");
    EXPECT_EQ(Coluna("MANIF_NPROT"), "191270000000077");
    // No key is needed in the query, as the table holds just the row inserted above.
    EXPECT_EQ(b.Scalar("select MANIF_DHREGEVENTO from TB_DOCDFE").toDateTime(),
              QDateTime(QDate(2027, 3, 10), QTime(10, 1)));
    const QByteArray xml = b.Scalar("select MANIF_XML from TB_DOCDFE").toByteArray();
    // The list of notes searches the stored bytes for this same element to tell an awareness from
    // the other manifestations.
    EXPECT_TRUE(xml.contains("<tpEvento>210210</tpEvento>")) << xml.toStdString();
    EXPECT_EQ(TextoXMLDistribuido(xml), s.Retorno.XML) << "the result's own bytes";
}

TEST_F(ManifestacaoServicoTest, TheRecordWritesOnlyTheColumnsItIsGiven) {
    // 573 arrives as 9999 with the fixed reason: time, protocol and XML keep their values.
    GravarManifestacaoDocumento(Chave(), {}, 9999, {}, m::kManifestadaFora, {}, b.Definicao());
    // The code and reason change while ANTERIOR and the old XML from SetUp remain; the time stays
    // null because SetUp never gave it one.
    EXPECT_EQ(Coluna("MANIFESTADO"), "S");
    EXPECT_EQ(Coluna("MANIF_CSTAT"), "9999");
    EXPECT_EQ(Coluna("MANIF_XMOTIVO"), m::kManifestadaFora);
    EXPECT_EQ(Coluna("MANIF_NPROT"), "ANTERIOR");
    EXPECT_EQ(b.Scalar("select MANIF_XML from TB_DOCDFE").toByteArray(), "<anterior/>");
    EXPECT_TRUE(b.Scalar("select MANIF_DHREGEVENTO from TB_DOCDFE").isNull());

    // 135 with an empty XML writes it as NULL.
    GravarManifestacaoDocumento(Chave(), QStringLiteral("191270000000078"), 135, {},
                                QStringLiteral("Evento registrado"),
                                QDateTime(QDate(2027, 3, 11), QTime(9, 0)), b.Definicao());
    // The earlier XML is gone although none was given: the code alone brings the column into the
    // update.
    EXPECT_TRUE(b.Scalar("select MANIF_XML from TB_DOCDFE").isNull());
    EXPECT_EQ(Coluna("MANIF_NPROT"), "191270000000078");

    // Another key: nothing written, the reason named.
    try {
        // No row has the key of note 99, so the update reaches zero rows and is refused before the
        // commit.
        GravarManifestacaoDocumento(Chave(99), {}, 135, {}, {}, {}, b.Definicao());
        ADD_FAILURE() << "no row";
    } catch (const platform::base::EErro& e) {
        EXPECT_TRUE(e.Mensagem().contains(m::kDocumentoAusente)) << e.Mensagem().toStdString();
    }
}

}  // namespace
}  // namespace purchasing
