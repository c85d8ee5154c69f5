/*
 * Runs the address lookup end to end against a local HTTP server and a test database. A typical
 * test scripts answers by path prefix, puts search values into the customer row, calls the lookup
 * and then checks the row, the message and the logged request paths. The server's handler runs on
 * another thread, so the answers and the log are shared under one mutex. SetUp builds things in
 * the order of their dependence: server, service, lookup, database, card.
 */
#include "registrations/customers/store/endereco_ficha_cliente.h"

#include "platform/net/testing/http_fake.h"
#include "registrations/customers/store/persistencia_ficha_cliente.h"
#include "registrations/customers/testing/banco_ficha_cliente_teste.h"

#include <gtest/gtest.h>

#include <mutex>

namespace registrations {
namespace {

using platform::net::testing::HttpFake;
using B = TBuscaEnderecoFicha;
using E = TEnderecoConsultaFicha;

// The postal code is masked, the district has an accent and a complement is present, so a filled
// row shows what is normalized and what is left out.
constexpr const char* kBahia = R"({
  "cep": "30160-011", "logradouro": "Rua da Bahia", "complemento": "até 1200/1201",
  "bairro": "Funcionários", "localidade": "Belo Horizonte", "uf": "MG", "ibge": "3106200"
})";

// Both entries share street and city and differ in postal code and district, so only the district
// can single one out.
constexpr const char* kDuasRuas = R"([
  {"cep": "30160-011", "logradouro": "Rua da Bahia", "complemento": "", "bairro": "Centro",
   "localidade": "Belo Horizonte", "uf": "MG", "ibge": "3106200"},
  {"cep": "30160-012", "logradouro": "Rua da Bahia", "complemento": "", "bairro": "Lourdes",
   "localidade": "Belo Horizonte", "uf": "MG", "ibge": "3106200"}
])";

// A postal-code service on 127.0.0.1 answering as the public one does, with a log of the
// requests; an answer of status 0 never comes (the request stalls until the test ends).
class EnderecoFichaClienteTest : public ::testing::Test {
protected:
    void SetUp() override {
        fake_.server().Get(".*", [this](const httplib::Request& req, httplib::Response& res) {
            int status = 404;
            std::string corpo;
            {
                // The lock covers only the log and the choice of the answer; it is released before
                // the wait below, so a stalled request does not block Responder or Pedidos.
                std::lock_guard lock(mutex_);
                pedidos_.push_back(req.path);
                // There is no break: when two prefixes match, the one added last wins, and with no
                // match the answer stays 404 with an empty body.
                for (const auto& [prefixo, resposta] : respostas_) {
                    if (req.path.rfind(prefixo, 0) == 0) {
                        status = resposta.first;
                        corpo = resposta.second;
                    }
                }
            }
            if (status == 0) {
                fake_.gate().Wait();
                return;
            }
            res.status = status;
            res.set_content(corpo, "application/json; charset=utf-8");
        });
        fake_.Start();
        servico_ = CriarServicoCEP();
        platform::net::CepSettings s = servico_->settings();
        s.baseUrl = fake_.Url("/ws");
        servico_->setSettings(s);
        consulta_ = std::make_unique<TConsultaCEPFichaClienteFx>(*servico_);

        banco_ = std::make_unique<teste::BancoFichaCliente>();
        ficha_ =
            std::make_unique<TPersistenciaFichaCliente>(teste::BancoFichaCliente::kDefinicao, 0);
        ficha_->Abrir(0, QDateTime::currentDateTime());
        // Known values in the two columns a lookup must not touch.
        ficha_->DefinirValor("CLI_ENDNUMERO", "1500");
        ficha_->DefinirValor("CLI_ENDCOMPLEMENTO", "SALA 2");
    }
    void Responder(const std::string& prefixo, int status, const std::string& corpo) {
        std::lock_guard lock(mutex_);
        respostas_.emplace_back(prefixo, std::make_pair(status, corpo));
    }
    std::vector<std::string> Pedidos() {
        std::lock_guard lock(mutex_);
        return pedidos_;
    }
    bool Preencher(E bloco, B busca, QString& mensagem) {
        return PreencherEnderecoFichaCliente(consulta_.get(), *ficha_, bloco, busca, mensagem);
    }
    QString V(const char* coluna) { return ficha_->Valor(coluna).toString(); }
    // The address columns of the card, to see that a failed lookup changed none.
    QStringList Endereco() {
        QStringList r;
        for (const char* c :
             {"CLI_ENDERECO", "CLI_ENDNUMERO", "CLI_ENDCOMPLEMENTO", "CLI_ENDBAIRRO",
              "CLI_ENDCIDADE", "CLI_ENDUF", "CLI_ENDCEP", "CLI_ENDCOB", "CLI_ENDCOBBAIRRO",
              "CLI_ENDCOBCIDADE", "CLI_ENDCOBUF", "CLI_ENDCOBCEP"})
            r << V(c);
        return r;
    }

    std::mutex mutex_;
    std::vector<std::pair<std::string, std::pair<int, std::string>>> respostas_;
    std::vector<std::string> pedidos_;
    // consulta_ is built on *servico_ and is therefore declared after it, which destroys it first;
    // banco_ and ficha_ follow the same order.
    std::unique_ptr<platform::net::CepService> servico_;
    std::unique_ptr<TConsultaCEPFichaClienteFx> consulta_;
    std::unique_ptr<teste::BancoFichaCliente> banco_;
    std::unique_ptr<TPersistenciaFichaCliente> ficha_;
    HttpFake fake_;  // last: stopped before the members its handler uses go
};

TEST_F(EnderecoFichaClienteTest, TheServiceHasATimeOutAndNoProxy) {
    // A new service is made here because the fixture's one already points to the local server.
    const auto s = CriarServicoCEP();
    EXPECT_EQ(s->settings().http.timeoutMs, 10000);
    EXPECT_TRUE(s->settings().http.proxyHost.isEmpty());
    EXPECT_TRUE(s->settings().baseUrl.startsWith("https://"));
}

TEST_F(EnderecoFichaClienteTest, MaskedAndPlainCodesAskTheSameAndFillTheRow) {
    Responder("/ws/30160011/json/", 200, kBahia);
    for (const char* digitado : {"30160011", "30160-011", "30.160-011", " 30160011 "}) {
        ficha_->DefinirValor("CLI_ENDCEP", digitado);
        // The street is emptied in each round so that the result of the round before cannot pass
        // for a new one.
        ficha_->DefinirValor("CLI_ENDERECO", QVariant());
        QString msg;
        ASSERT_TRUE(Preencher(E::Faturamento, B::PorCEP, msg)) << digitado << msg.toStdString();
        EXPECT_EQ(V("CLI_ENDCEP"), "30160011");
        EXPECT_EQ(V("CLI_ENDERECO"), "RUA DA BAHIA");
        // Text arrives in the row in capitals and without accents: Funcionários becomes
        // FUNCIONARIOS.
        EXPECT_EQ(V("CLI_ENDBAIRRO"), "FUNCIONARIOS");
        EXPECT_EQ(V("CLI_ENDCIDADE"), "BELO HORIZONTE");
        EXPECT_EQ(V("CLI_ENDUF"), "MG");
        EXPECT_EQ(V("CLI_ENDNUMERO"), "1500") << "number and complement are kept";
        EXPECT_EQ(V("CLI_ENDCOMPLEMENTO"), "SALA 2");
    }
    // Four rounds give four requests: an answer is not reused for the next round.
    EXPECT_EQ(Pedidos(), std::vector<std::string>(4, "/ws/30160011/json/"));
    EXPECT_TRUE(V("CLI_ENDCOB").isEmpty()) << "the collection address is another block";

    // The filled row is saved as it is.
    ficha_->DefinirValor("CLI_RAZAOSOCIAL", "ENDERECO");
    TRascunhoFichaCliente dados = ficha_->Rascunho();
    QString msg;
    EXPECT_EQ(ficha_->Gravar(framework::TAcaoCadastroSimples::csIncluir, dados, dados, msg),
              framework::TConfirmacaoCadastro::ccConfirmada)
        << msg.toStdString();
}

TEST_F(EnderecoFichaClienteTest, AMalformedCodeIsRefusedBeforeAnyRequest) {
    // Seven digits, a letter O among the digits, seven digits with a mask, no text and nine
    // digits.
    for (const char* digitado : {"3016001", "3016O011", "30160-01", "", "301600111"}) {
        ficha_->DefinirValor("CLI_ENDCEP", digitado);
        const QStringList antes = Endereco();
        QString msg;
        EXPECT_FALSE(Preencher(E::Faturamento, B::PorCEP, msg)) << digitado;
        EXPECT_EQ(msg, "Informe um CEP com oito dígitos.") << digitado;
        EXPECT_EQ(Endereco(), antes);
    }
    EXPECT_TRUE(Pedidos().empty());
}

TEST_F(EnderecoFichaClienteTest, AnUnknownCodeChangesNothing) {
    // The service reports an unknown code with status 200 and an erro field, so the refusal has to
    // come from the body.
    Responder("/ws/99999999/json/", 200, R"({"erro": true})");
    ficha_->DefinirValor("CLI_ENDCOBCEP", "99999999");
    const QStringList antes = Endereco();
    QString msg;
    EXPECT_FALSE(Preencher(E::Cobranca, B::PorCEP, msg));
    EXPECT_EQ(msg, "Nenhum endereço encontrado para o CEP informado.");
    EXPECT_EQ(Endereco(), antes);
}

TEST_F(EnderecoFichaClienteTest, AStreetSearchFillsOnlyOnASingleAnswer) {
    ficha_->DefinirValor("CLI_ENDCOBUF", "MG");
    ficha_->DefinirValor("CLI_ENDCOBCIDADE", "Belo Horizonte");
    ficha_->DefinirValor("CLI_ENDCOB", "Rua da Bahia");
    Responder("/ws/MG/", 200, kDuasRuas);
    QStringList antes = Endereco();
    QString msg;
    EXPECT_FALSE(Preencher(E::Cobranca, B::PorLogradouro, msg));
    EXPECT_EQ(msg, "Mais de um endereço foi encontrado. Informe o bairro ou consulte pelo CEP.");
    EXPECT_EQ(Endereco(), antes) << "two addresses change nothing";

    // The district narrows the search to one.
    ficha_->DefinirValor("CLI_ENDCOBBAIRRO", "lourdes");
    // The lower-case district still matches Lourdes and leaves 30160-012 of the two entries. msg
    // holds the earlier refusal, which the call clears.
    ASSERT_TRUE(Preencher(E::Cobranca, B::PorLogradouro, msg)) << msg.toStdString();
    EXPECT_EQ(V("CLI_ENDCOBCEP"), "30160012");
    EXPECT_EQ(V("CLI_ENDCOBBAIRRO"), "LOURDES");
    EXPECT_EQ(V("CLI_ENDCOBCIDADE"), "BELO HORIZONTE");
    EXPECT_EQ(V("CLI_ENDCOB"), "RUA DA BAHIA");
    EXPECT_TRUE(V("CLI_ENDCEP").isEmpty()) << "the billing block is untouched";
    EXPECT_EQ(Pedidos().size(), 2u);

    // Savassi is in neither entry. The request still goes out and returns both, so the district is
    // applied to the answer, and the request count rises to three.
    ficha_->DefinirValor("CLI_ENDCOBBAIRRO", "Savassi");
    antes = Endereco();
    EXPECT_FALSE(Preencher(E::Cobranca, B::PorLogradouro, msg));
    EXPECT_EQ(msg, "Nenhum endereço encontrado para a pesquisa.");
    EXPECT_EQ(Endereco(), antes);

    // A city of blanks counts as missing and is refused before the request, so the count stays at
    // three.
    ficha_->DefinirValor("CLI_ENDCOBCIDADE", "  ");
    EXPECT_FALSE(Preencher(E::Cobranca, B::PorLogradouro, msg));
    EXPECT_EQ(msg, "Informe UF, cidade e logradouro para localizar o CEP.");
    EXPECT_EQ(Pedidos().size(), 3u) << "an incomplete search asks nothing";
}

TEST_F(EnderecoFichaClienteTest, ALongStreetIsCutToItsColumn) {
    const std::string rua(80, 'X');
    Responder("/ws/30160011/json/", 200,
              R"({"cep": "30160-011", "logradouro": ")" + rua +
                  R"(", "bairro": "Centro", "localidade": "Belo Horizonte", "uf": "MG"})");
    ficha_->DefinirValor("CLI_ENDCEP", "30160011");
    QString msg;
    ASSERT_TRUE(Preencher(E::Faturamento, B::PorCEP, msg)) << msg.toStdString();
    // The expected width is read from the card rather than written here. It has to be above zero
    // for a cut to happen, and at most 80 for the 80 letters to fill it.
    const int tamanho = ficha_->TamanhoCampo("TBCLIENTE", "CLI_ENDERECO");
    ASSERT_GT(tamanho, 0);
    EXPECT_EQ(V("CLI_ENDERECO"), QString(tamanho, 'X'));
}

TEST_F(EnderecoFichaClienteTest, ASilentServiceEndsInTheTimeOutAndTheRowIsUnchanged) {
    platform::net::CepSettings s = servico_->settings();
    // A short limit keeps the test quick; status 0 below makes the handler stall past it.
    s.http.timeoutMs = 300;
    servico_->setSettings(s);
    Responder("/ws/30160011/json/", 0, "");
    ficha_->DefinirValor("CLI_ENDCEP", "30160011");
    const QStringList antes = Endereco();
    QString msg;
    try {
        // The time-out leaves the call as an exception, before the first write to the row, instead
        // of as false with a message.
        Preencher(E::Faturamento, B::PorCEP, msg);
        ADD_FAILURE() << "no error";
    } catch (const platform::net::CepError& e) {
        EXPECT_EQ(e.kind(), platform::net::CepError::Kind::Timeout);
    }
    EXPECT_EQ(Endereco(), antes);
}

TEST_F(EnderecoFichaClienteTest, WithoutAServiceNothingIsAsked) {
    ficha_->DefinirValor("CLI_ENDCEP", "30160011");
    // The old text shows that the message is cleared before the null service is noticed.
    QString msg = "x";
    EXPECT_FALSE(PreencherEnderecoFichaCliente(nullptr, *ficha_, E::Faturamento, B::PorCEP, msg));
    EXPECT_TRUE(msg.isEmpty());
    EXPECT_TRUE(Pedidos().empty());
}

}  // namespace
}  // namespace registrations
