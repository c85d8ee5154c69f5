/*
 * Checks both address lookups against a local HTTP server that stands in for the public
 * postal-code service. The fixture points a real service component at that server, so requests and
 * JSON answers take the normal path. A test sets the next body with Responder, runs a lookup, and
 * may then read the recorded request paths through Pedidos.
 */
#include "registrations/suppliers/core/consulta_endereco_fornecedor.h"

#include "platform/net/testing/http_fake.h"
#include "registrations/customers/core/consulta_cep_ficha_cliente.h"

#include <gtest/gtest.h>

#include <QUrl>
#include <mutex>

namespace registrations {
namespace {

using platform::net::testing::HttpFake;

// Street, district and city are all longer than their limits, and the state is in lower case, so
// one answer exercises every cut and the normalising.
constexpr const char* kLonga = R"({
  "cep": "30160-011",
  "logradouro": "Avenida Presidente Juscelino Kubitschek de Oliveira Até o Fim",
  "complemento": "", "bairro": "Conjunto Habitacional São João Batista",
  "localidade": "São José do Vale do Rio Preto de Minas", "uf": "mg", "ibge": "3106200"
})";

// The second address has "x" as its IBGE code to exercise the fallback to 0.
constexpr const char* kDuas = R"([
  {"cep": "30160-011", "logradouro": "Rua da Bahia", "complemento": "", "bairro": "Centro",
   "localidade": "Belo Horizonte", "uf": "MG", "ibge": "3106200"},
  {"cep": "30160-012", "logradouro": "Rua da Bahia", "complemento": "", "bairro": "Lourdes",
   "localidade": "Belo Horizonte", "uf": "MG", "ibge": "x"}
])";

// A postal-code service on 127.0.0.1 answering as the public one does.
class ConsultaEnderecoFornecedorTest : public ::testing::Test {
protected:
    void SetUp() override {
        fake_.server().Get(".*", [this](const httplib::Request& req, httplib::Response& res) {
            // The handler runs on the server's thread while the test changes the body or reads the
            // paths, so all three take the same lock.
            std::lock_guard lock(mutex_);
            pedidos_.push_back(req.path);
            res.status = 200;
            res.set_content(corpo_, "application/json; charset=utf-8");
        });
        fake_.Start();
        servico_ = CriarServicoCEP();
        platform::net::CepSettings s = servico_->settings();
        // The other settings keep their values; only the base address is changed, before the first
        // lookup.
        s.baseUrl = fake_.Url("/ws");
        servico_->setSettings(s);
    }
    void Responder(const std::string& corpo) {
        std::lock_guard lock(mutex_);
        corpo_ = corpo;
    }
    std::vector<std::string> Pedidos() {
        std::lock_guard lock(mutex_);
        return pedidos_;
    }
    HttpFake fake_;
    std::unique_ptr<platform::net::CepService> servico_;
    std::mutex mutex_;
    std::vector<std::string> pedidos_;
    // Until a test calls Responder, the server answers that the postal code is unknown.
    std::string corpo_ = "{\"erro\": true}";
};

TEST_F(ConsultaEnderecoFornecedorTest, ThePostalCodeAdapterNormalisesAndCutsToTheColumns) {
    TConsultaCEPFornecedorFx consulta(*servico_);
    // Filled beforehand so that the failed lookup has something to clear.
    TEnderecoConsultadoFornecedor e{"X", "Y", "Z", "W"};
    EXPECT_FALSE(consulta.Consultar("30160011", e));
    EXPECT_TRUE(e.Logradouro.isEmpty() && e.UF.isEmpty()) << "cleared";

    Responder(kLonga);
    ASSERT_TRUE(consulta.Consultar("30160-011", e));
    EXPECT_EQ(e.UF, "MG");
    EXPECT_EQ(e.Logradouro,
              QString("AVENIDA PRESIDENTE JUSCELINO KUBITSCHEK DE OLIVEIRA ATE O FIM").left(50));
    EXPECT_EQ(e.Logradouro.size(), 50);
    EXPECT_EQ(e.Bairro, "CONJUNTO HABITACIONAL SAO JOAO");
    // The cut falls right after "PRETO", so the 30th character is a blank. It stays because
    // nothing trims the text after the cut.
    EXPECT_EQ(e.Cidade, "SAO JOSE DO VALE DO RIO PRETO ");
}

TEST_F(ConsultaEnderecoFornecedorTest, TheStreetSearchSendsLettersDigitsAndSingleBlanks) {
    Responder(kDuas);
    TConsultaLogradouroFx consulta(*servico_);
    const QVector<TEndereco> r =
        consulta.Buscar("MG", "Belo  Horizonte", "  Rua   da Bahia, n. 1.200 (até) ");
    ASSERT_EQ(Pedidos().size(), 1u);
    // The path arrives percent-encoded and is decoded so that the blanks can be compared.
    const QString pedido = QUrl::fromPercentEncoding(QByteArray::fromStdString(Pedidos()[0]));
    // The comma, the dots and the brackets become blanks and runs of blanks shrink to one, so
    // "1.200" is sent as "1 200".
    EXPECT_TRUE(pedido.contains("/MG/BELO HORIZONTE/RUA DA BAHIA N 1 200 ATE/"))
        << pedido.toStdString();
    ASSERT_EQ(r.size(), 2);
    EXPECT_EQ(r[0].Cep, "30160011");
    EXPECT_EQ(r[0].Logradouro, "Rua da Bahia");
    EXPECT_EQ(r[0].Bairro, "Centro");
    EXPECT_EQ(r[0].Cidade, "Belo Horizonte");
    EXPECT_EQ(r[0].UnidadeFederativa, "MG");
    EXPECT_EQ(r[0].CodigoIBGE, 3106200);
    EXPECT_EQ(r[1].CodigoIBGE, 0) << "not a number";

    // An empty array is a valid answer with no address, and the result is an empty list.
    Responder("[]");
    EXPECT_TRUE(consulta.Buscar("MG", "Belo Horizonte", "Rua Inexistente").isEmpty());
}

}  // namespace
}  // namespace registrations
