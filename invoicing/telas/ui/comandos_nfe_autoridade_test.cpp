// The list's commands that talk to the authority on their own, over the local HTTPS SOAP fake
// and a real database: the web-service status texts, the inutilização (102 recorded, a refusal
// shown and nothing recorded, a failed exchange keeping "Enviar" off) and the correction letter
// (its request valid against the newest schema package and signed, 136 recorded like 135 with
// its sequence). Each request the fake receives is checked against its official schema.
#include "invoicing/telas/ui/frm_nfsaida_manutencao.h"

#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>

#include "dfe/nfe/core/testing/notas_exemplo.h"
#include "dfe/nfe/core/testing/servico_fake.h"
#include "framework/messages/core/mensagem_control.h"
#include "framework/testing/exibidor_teste.h"
#include "invoicing/emission/core/testing/autoridade_nfe_fake.h"
#include "invoicing/nfeconfig/store/sessao_nfe_fx.h"
#include "invoicing/notes/testing/banco_notas_teste.h"
#include "invoicing/telas/ui/frm_nfeletronica_operacoes.h"
#include "platform/db/write_transaction.h"
#include "platform/ui/grade_dados.h"

namespace invoicing {
namespace {

// Returns the text strictly between the first a and the first b after it. For "<chNFe>35</chNFe>"
// with the two tags as markers, i is 0, a has 7 characters and f is 9, so the length is 9 - 0 - 7
// = 2 and the result is "35". A missing marker gives an empty string, the same as an empty
// element.
std::string Entre(const std::string& t, const std::string& a, const std::string& b) {
    const auto i = t.find(a);
    if (i == std::string::npos)
        return {};
    // The search starts after the opening marker, so an earlier b is never matched and the length
    // cannot go negative.
    const auto f = t.find(b, i + a.size());
    return f == std::string::npos ? std::string() : t.substr(i + a.size(), f - i - a.size());
}

// Runs the real list window against the fake. A test sets cStat_ and motivo_ before a click to
// choose the next answer, then reads the last dialog, the stored rows and the captured requests.
// Inutilização and event requests are captured; status queries are not.
class ComandosNFeAutoridade : public dfe::nfe::testing::ServicoNFeFake {
protected:
    void SetUp() override {
        framework::TMensagemControl::Encerrar();
        janelas_ = std::make_shared<framework::TExibidorTeste>();
        // Dialogs go to janelas_ from here on, so a test can give the answers and read the
        // messages.
        framework::TMensagemControl::DefinirExibidor(janelas_);
        banco_ = std::make_unique<teste::BancoNotas>(testsupport::BancoTeste::Modo::Embarcado,
                                                     framework::kDefinicaoConexao);
        banco_->Exec("insert into TB_NFELETRONICA_CFG (ID_NFELETRONICACFG) values (1)");
        // Client 5 is the one the note of the correction letter test refers to.
        banco_->Exec(
            "insert into TBCLIENTE (CLI_IDCLIENTE, CLI_RAZAOSOCIAL, CLI_SITUACAO) values (5, "
            "'CLIENTE', 'L')");
        Preparar(
            QStringLiteral("[NFe_SP_H]\nNfeStatusServico_4.00=%1/status\n"
                           "NfeInutilizacao_4.00=%1/inut\nRecepcaoEvento_4.00=%1/evento\n"));
        // The last path segment of each route (status, inut, evento) is what Atender switches on,
        // so the two have to change together.
        rotas_ = QStringLiteral(
                     "[NFe_SP_H]\nNfeStatusServico_4.00=%1/status\n"
                     "NfeInutilizacao_4.00=%1/inut\nRecepcaoEvento_4.00=%1/evento\n")
                     .arg(srv_->Url("/ws"));
        // Atender reads cStat_, motivo_ and semResposta_ when a request arrives, which lets a test
        // change the answer between clicks.
        srv_->Responder(
            [this](const httplib::Request& req, httplib::Response& res) { Atender(req, res); });
        TfrmNFSaidaManutencao::TServicos s;
        // The factory captures the fixture and reads rotas_ and dir_ when it is called, so each
        // session it makes points at the fake and uses the test certificates.
        s.CriarSessao = [this] {
            auto sessao = std::make_unique<TSessaoNFeFx>();
            teste::ConfigurarNFeAutoridade(sessao->FxNFe, rotas_,
                                           dfe::nfe::testing::Pki().cliente.pfx,
                                           dfe::nfe::testing::Pki().servidor.CaFile(), dir_.path());
            return sessao;
        };
        TfrmNFSaidaManutencao::DefinirServicos(s);
    }
    void TearDown() override {
        // The services are set through a static call and their factory holds this fixture's
        // pointer. They are cleared before the fixture is destroyed, or a later window could call
        // into a dead object.
        TfrmNFSaidaManutencao::DefinirServicos({});
        framework::TMensagemControl::DefinirExibidor(nullptr);
        ServicoNFeFake::TearDown();
    }

    // Builds the service's own reply in corpo and wraps it in one SOAP envelope at the end. The
    // simulated failure is the one path that returns before the wrapping.
    void Atender(const httplib::Request& req, httplib::Response& res) {
        // A path of "/ws/inut" has its last slash at 3, so substr(4) gives "inut".
        const std::string servico = req.path.substr(req.path.rfind('/') + 1);
        std::string corpo;
        // The tMed of 3 and the xObs text are what the two status messages in the first test
        // expect to find.
        if (servico == "status") {
            corpo =
                "<retConsStatServ xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\">"
                "<tpAmb>2</tpAmb><verAplic>SP</verAplic><cStat>" +
                std::to_string(cStat_) + "</cStat><xMotivo>" + motivo_ +
                "</xMotivo><cUF>35</cUF><dhRecbto>2026-03-10T10:20:30-03:00</dhRecbto>"
                "<tMed>3</tMed><xObs>retorno previsto</xObs></retConsStatServ>";
        } else if (servico == "inut") {
            // Entre drops both markers, so they are put back. The opening marker has no ">", which
            // keeps the attributes of the tag in the cut text. The request stays as it was sent,
            // which the signature check relies on. A body without the element gives a broken
            // fragment that cannot pass the schema.
            const std::string inut =
                "<inutNFe" + Entre(req.body, "<inutNFe", "</inutNFe>") + "</inutNFe>";
            pedidos_.push_back(inut);
            // The result is stored instead of asserted here, so the test body decides when to
            // check it.
            esquemas_.push_back(Valida(QString::fromStdString(inut), "inutNFe_v4.00.xsd"));
            // The request is already captured at this point, so a failed exchange still counts in
            // pedidos_.
            if (semResposta_) {
                res.status = 500;
                return;
            }
            // The series and the range 10 to 12 are fixed and do not follow the request; the
            // refused request for 20 to 21 gets them too. Only the status and reason vary.
            corpo =
                "<retInutNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\">"
                "<infInut><tpAmb>2</tpAmb><verAplic>SP</verAplic><cStat>" +
                std::to_string(cStat_) + "</cStat><xMotivo>" + motivo_ +
                "</xMotivo><cUF>35</cUF><ano>26</ano><CNPJ>11222333000181</CNPJ><mod>55"
                "</mod><serie>1</serie><nNFIni>10</nNFIni><nNFFin>12</nNFFin><dhRecbto>"
                "2026-03-10T10:00:00-03:00</dhRecbto><nProt>135260000000555</nProt>"
                "</infInut></retInutNFe>";
        } else {
            const std::string env =
                "<envEvento" + Entre(req.body, "<envEvento", "</envEvento>") + "</envEvento>";
            pedidos_.push_back(env);
            esquemas_.push_back(Valida(QString::fromStdString(env), "envCCe_v1.00.xsd"));
            // Two statuses travel here: the batch is always 128, while cStat_ is the event's own
            // result. The key and the sequence are copied from the request, so the reply refers to
            // the letter that was sent.
            corpo =
                "<retEnvEvento xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"1.00\">"
                "<idLote>1</idLote><tpAmb>2</tpAmb><verAplic>SP</verAplic><cOrgao>35"
                "</cOrgao><cStat>128</cStat><xMotivo>Lote de evento processado</xMotivo>"
                "<retEvento versao=\"1.00\"><infEvento><tpAmb>2</tpAmb><verAplic>SP"
                "</verAplic><cOrgao>35</cOrgao><cStat>" +
                std::to_string(cStat_) + "</cStat><xMotivo>" + motivo_ + "</xMotivo><chNFe>" +
                Entre(env, "<chNFe>", "</chNFe>") +
                "</chNFe><tpEvento>110110</tpEvento><nSeqEvento>" +
                Entre(env, "<nSeqEvento>", "</nSeqEvento>") +
                "</nSeqEvento><dhRegEvento>2026-03-10T10:01:00-03:00</dhRegEvento><nProt>"
                "135260000000888</nProt></infEvento></retEvento></retEnvEvento>";
        }
        res.set_content(
            "<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope xmlns:soap="
            "\"http://www.w3.org/2003/05/soap-envelope\"><soap:Body><nfeResultMsg>" +
                corpo + "</nfeResultMsg></soap:Body></soap:Envelope>",
            "application/soap+xml");
    }

    std::unique_ptr<TfrmNFSaidaManutencao> Abrir() {
        auto l = std::make_unique<TfrmNFSaidaManutencao>();
        // The unique_ptr owns the window. With delete-on-close left on, a close would destroy it
        // and the pointer would delete it again.
        l->setAttribute(Qt::WA_DeleteOnClose, false);
        l->Abrir(framework::TPermissoesCadastroSimples::Todas(), true);
        l->resize(1366, 768);
        l->show();
        return l;
    }
    // With no dialog shown yet the result is empty, so a comparison fails with a readable text
    // instead of last() running on an empty list.
    QString UltimaMensagem() const {
        return janelas_->Dialogos.isEmpty() ? QString() : janelas_->Dialogos.last().Mensagem;
    }

    std::shared_ptr<framework::TExibidorTeste> janelas_;
    std::unique_ptr<teste::BancoNotas> banco_;
    QString rotas_;
    int cStat_ = 107;
    std::string motivo_ = "Servico em Operacao";
    bool semResposta_ = false;
    std::vector<std::string> pedidos_;
    // Grows together with pedidos_: entry i is the schema result of request i.
    std::vector<::testing::AssertionResult> esquemas_;
};

// The steps share one window and one database, so the order matters: the single row recorded by
// the 102 is the baseline that the refusal and the failed exchange must leave at 1.
TEST_F(ComandosNFeAutoridade, WebServiceStatusAndInutilizacao) {
    auto l = Abrir();
    l->btnNFEletronicaStatusClick();
    EXPECT_EQ(UltimaMensagem(),
              QString::fromUtf8("Código:107\rMensagem: Servico em Operacao\rTempo médio: 3 "
                                "segundo(s)"));
    // For 109 the wording changes: the reason is labelled "Motivo" and the xObs text takes the
    // place of the average time.
    cStat_ = 109;
    motivo_ = "Servico Paralisado sem Previsao";
    l->btnNFEletronicaStatusClick();
    EXPECT_EQ(UltimaMensagem(), QString::fromUtf8("Código:109\rMotivo: Servico Paralisado sem "
                                                  "Previsao\rretorno previsto"));

    // 102: recorded.
    l->btnNFEletronicaInutilizarClick();
    auto* aba = qobject_cast<TfrmNFEletronicaInutilizacao*>(l->CadastroExibido());
    // The cast gives null when another tab, or none, is shown; the assertion stops the test before
    // the fields are touched.
    ASSERT_NE(aba, nullptr);
    aba->edSerie->setValue(1);
    aba->edNumeroInicial->setValue(10);
    aba->edNumeroFinal->setValue(12);
    aba->edJustificativa->setPlainText("NUMERACAO PULADA POR FALHA");
    cStat_ = 102;
    motivo_ = "Inutilizacao de numero homologado";
    // The answer has to be given before the click, because the question is asked while the click
    // is being handled.
    janelas_->ResponderDialogo(framework::mrYes);
    aba->btConfirma->click();
    EXPECT_EQ(UltimaMensagem(),
              QString::fromUtf8("Inutilização da numeração efetuada com sucesso."));
    EXPECT_EQ(l->CadastroExibido(), nullptr);
    EXPECT_EQ(banco_->Scalar("select count(*) from TB_NFELETRONICA_INUTILIZACAO").toInt(), 1);
    // The two status queries are not captured, so the inutilização is request 0.
    ASSERT_EQ(pedidos_.size(), 1u);
    EXPECT_TRUE(esquemas_[0]);
    EXPECT_EQ(teste::AutoridadeNFeFake::VerificarAssinatura(pedidos_[0], "infInut"), "");

    // A refusal: shown, nothing recorded, "Enviar" on again.
    l->btnNFEletronicaInutilizarClick();
    // The first tab was closed by the success, so the pointer is fetched again from the newly
    // opened one.
    aba = qobject_cast<TfrmNFEletronicaInutilizacao*>(l->CadastroExibido());
    ASSERT_NE(aba, nullptr);
    aba->edNumeroInicial->setValue(20);
    aba->edNumeroFinal->setValue(21);
    aba->edJustificativa->setPlainText("NUMERACAO PULADA POR FALHA");
    cStat_ = 241;
    motivo_ = "Rejeicao: Um numero da faixa ja foi utilizado";
    janelas_->ResponderDialogo(framework::mrYes);
    aba->btConfirma->click();
    EXPECT_TRUE(UltimaMensagem().contains(
        QString::fromUtf8("Código: 241\r\nMotivo: Rejeicao: Um numero da faixa ja foi utilizado")))
        << UltimaMensagem().toStdString();
    EXPECT_TRUE(aba->btConfirma->isEnabled());
    EXPECT_EQ(banco_->Scalar("select count(*) from TB_NFELETRONICA_INUTILIZACAO").toInt(), 1);
    // The exchange fails: "Enviar" stays off until the tab is opened again.
    semResposta_ = true;
    // The refusal left the tab open with the range 20 to 21 still filled in, so only the answer to
    // the question is given again.
    janelas_->ResponderDialogo(framework::mrYes);
    aba->btConfirma->click();
    EXPECT_FALSE(aba->btConfirma->isEnabled());
    EXPECT_TRUE(aba->btCancela->isEnabled());
    EXPECT_EQ(banco_->Scalar("select count(*) from TB_NFELETRONICA_INUTILIZACAO").toInt(), 1);
}

TEST_F(ComandosNFeAutoridade, CorrectionLetterRecordedWithItsSequence) {
    // An authorised note: the example NF-e signed with the test certificate.
    auto& notas = nfe_.NotasFiscais();
    dfe::nfe::NotaFiscal& n = notas.Add();
    dfe::nfe::testing::PreencherNFe(n.NFe());
    n.Assinar();
    // The Id is "NFe" followed by the 44-digit access key; mid(3, 44) drops the prefix.
    const QString chave = n.NFe().infNFe.ID.mid(3, 44);
    banco_->Exec(
        "insert into TBNFSAIDA (NFS_SERIE, NFS_IDNFSAIDA, NFS_SITUACAO, NFS_IDCLIENTE, "
        "NFS_DTEMISSAO, NFS_TIPO, NFS_NFE_CHAVE, NFS_NFE_PROTOCOLO, NFS_NFE_XML) values (1, 10, "
        "'E', 5, current_timestamp, 'S', ?, '135260000000001', ?)",
        {chave, n.XMLAssinado().toUtf8()});
    // A letter with sequence 1 already exists, so the tab is expected to propose 2 and to start
    // from the earlier text.
    banco_->Exec(
        "insert into TB_NFELETRONICA_EVENTO (ID_NFSAIDA, SERIE, SEQUENCIA, TIPO, OBSERVACAO) "
        "values (10, 1, 1, 'CCE', 'O PESO CORRETO E 10 KG')");
    auto l = Abrir();
    // Locate moves the list to the note, and RecNo then gives the position the grid selects. The
    // actions are refreshed last, once the selection is in place.
    ASSERT_TRUE(l->Lista.Locate({"NFS_IDNFSAIDA"}, {10}));
    l->gridDados->Recarregar();
    l->gridDados->SelecionarPosicoes({l->Lista.RecNo()});
    l->AtualizarAcoesNota();
    l->btnNFEletronicaCartaCorrecaoClick();
    auto* carta = qobject_cast<TfrmNFEletronicaCartaCorrecao*>(l->CadastroExibido());
    ASSERT_NE(carta, nullptr);
    EXPECT_EQ(carta->edSequencia->value(), 2);
    EXPECT_EQ(carta->edCorrecao->toPlainText(), QStringLiteral("O PESO CORRETO E 10 KG"));
    carta->edCorrecao->setPlainText("O PESO CORRETO E 10 KG E A COR E AZUL");
    cStat_ = 136;
    motivo_ = "Evento registrado, mas nao vinculado a NF-e";
    carta->btConfirma->click();
    EXPECT_EQ(UltimaMensagem(), QString::fromUtf8("Carta de correção enviada com sucesso!"))
        << UltimaMensagem().toStdString();
    EXPECT_EQ(l->CadastroExibido(), nullptr);
    ASSERT_EQ(pedidos_.size(), 1u);
    EXPECT_TRUE(esquemas_[0]);
    EXPECT_EQ(teste::AutoridadeNFeFake::VerificarAssinatura(pedidos_[0], "infEvento"), "");
    // One string checks four columns. In SQL a null operand makes the whole concatenation null, so
    // a single missing value fails the comparison. The protocol is the one the fake returned.
    EXPECT_EQ(banco_
                  ->Scalar("select SEQUENCIA || '|' || STATUS || '|' || NUMERO_PROTOCOLO || '|' "
                           "|| OBSERVACAO from TB_NFELETRONICA_EVENTO where TIPO = 'CCE' and "
                           "SEQUENCIA = 2")
                  .toString(),
              QStringLiteral("2|136|135260000000888|O PESO CORRETO E 10 KG E A COR E AZUL"));
}

}  // namespace
}  // namespace invoicing
