// The GTIN registry query against a local HTTPS SOAP fake: the request is a consGTIN valid
// against the official schema inside the SOAP 1.2 envelope with the service's action, the
// answer's fields are read, an answer without status is no answer, a malformed GTIN is refused
// before anything is sent; and the product screens' GTIN module over that client gives the
// registry's answer as the screens read it, its status reaching the progress callback only,
// and writes the product's validation flag.
#include "invoicing/nfe_dm/store/modulo_gtin_nfe.h"

#include <gtest/gtest.h>

#include "bo_caminhos.h"
#include "dfe/http/core/dfe_http_curl.h"
#include "dfe/nfe/conversions/core/nfe_exception.h"
#include "dfe/nfe/core/testing/servico_fake.h"
#include "invoicing/notes/testing/banco_notas_teste.h"

namespace invoicing {
namespace {

using namespace dfe;
using namespace dfe::nfe;

// Builds the registry's answer around a status and reason. The product fields go in through extra,
// after dhResp; left out, the answer is that of a GTIN not found. The first literal is wrapped in
// std::string so that the + signs join strings, not pointers.
std::string RetGTIN(int cStat, const char* motivo, const char* extra = "") {
    return std::string(
               "<retConsGTIN versao=\"1.00\" xmlns=\"http://www.portalfiscal.inf.br/nfe\">"
               "<verAplic>SVRS202301</verAplic><cStat>") +
           std::to_string(cStat) + "</cStat><xMotivo>" + motivo +
           "</xMotivo><dhResp>2026-03-10T10:00:00-03:00</dhResp>" + extra + "</retConsGTIN>";
}

// Gives each test its own HTTPS fake, client and temporary directory. The fake keeps the requests
// it received and estados_ the client's status changes, so a test can check what was sent as well
// as what was read.
class ConsultaGTIN : public ::testing::Test {
protected:
    void SetUp() override {
        auto& pki = dfe::nfe::testing::Pki();
        // The two ends are set up crosswise: the fake holds the server's certificate and the
        // clients' CA, while the client below gets its own PFX and the server's CA.
        srv_ = std::make_unique<dfe::testing::SoapFake>(
            pki.servidor.ServerCertFile(), pki.servidor.ServerKeyFile(), pki.clientes.CaFile());
        TConfiguracoesNFe& c = gtin_.Configuracoes();
        c.WebServices().Ambiente = TFxTipoAmbiente::taHomologacao;
        c.Arquivos().SetPathSchemas(bo_caminhos::DFE_SCHEMAS_DIR() + "/NFe/4.00");
        c.Arquivos().SetPathSalvar(dir_.path());
        c.Geral().Salvar = false;
        gtin_.SSL().SetSSLCryptLib(TSSLCryptLib::cryOpenSSL);
        gtin_.SSL().SetSSLXmlSignLib(TSSLXmlSignLib::xsLibXml2);
        gtin_.SSL().SetDadosPFX(pki.cliente.pfx);
        gtin_.SSL().SetSenha("senha123");
        gtin_.SSL().TimeOut = 10000;
        // Has to come before the cast on the next statement: a cast to a reference throws
        // std::bad_cast when the HTTP class in place is not the curl one.
        RegistrarHttpCurl(gtin_.SSL());
        dynamic_cast<TDFeHttpCurl&>(gtin_.SSL().SSLHttpClass()).ArquivoCA = pki.servidor.CaFile();
        // Sends the query to the fake instead of the service; the address comes from srv_, which
        // therefore has to exist by now.
        gtin_.URLConsulta = srv_->Url("/ws/ccgConsGTIN/ccgConsGTIN.asmx");
        gtin_.OnStatusChange = [this](TFxNFe& c) { estados_.push_back(c.Status()); };
    }

    // Body of the latest request. At least one must have arrived, as back() on an empty list is
    // undefined.
    QString Corpo() const { return QString::fromStdString(srv_->Pedidos().back().body); }

    QTemporaryDir dir_;
    std::unique_ptr<dfe::testing::SoapFake> srv_;
    TFxGTIN gtin_;
    std::vector<TStatusFxNFe> estados_;
};

// Follows one successful query from end to end: the fields read, the transport headers, the
// request's XML against the schema, and the status changes.
TEST_F(ConsultaGTIN, PedidoValidoERespostaLida) {
    // CEST comes twice, so the reading has to collect a list and not keep just one value.
    srv_->ResponderEnvelope(RetGTIN(9490, "Consulta realizada com sucesso",
                                    "<GTIN>7891000315507</GTIN><tpGTIN>13</tpGTIN><xProd>LEITE "
                                    "CONDENSADO</xProd><NCM>04029900</NCM><CEST>1702300</CEST>"
                                    "<CEST>1702400</CEST>"));
    // The blanks around the code are accepted, and the request this call produces is the one
    // validated below.
    ASSERT_TRUE(gtin_.Consultar(" 7891000315507 "));
    const TRetConsGTIN& r = gtin_.Retorno();
    EXPECT_EQ(r.cStat, 9490);
    EXPECT_EQ(r.xMotivo, "Consulta realizada com sucesso");
    EXPECT_EQ(r.GTIN, "7891000315507");
    EXPECT_EQ(r.tpGTIN, "13");
    EXPECT_EQ(r.xProd, "LEITE CONDENSADO");
    EXPECT_EQ(r.NCM, "04029900");
    EXPECT_EQ(r.CEST, QStringList({"1702300", "1702400"}));
    EXPECT_EQ(r.dhResp, QDateTime::fromString("2026-03-10T10:00:00-03:00", Qt::ISODate));

    const auto pedido = srv_->Pedidos().back();
    EXPECT_EQ(pedido.path, "/ws/ccgConsGTIN/ccgConsGTIN.asmx");
    EXPECT_NE(pedido.contentType.find("application/soap+xml"), std::string::npos);
    // The comparison is case-sensitive: the service's namespace writes ccgConsGtin, while the
    // method and the path write ccgConsGTIN.
    EXPECT_NE(pedido.soapAction.find("wsdl/ccgConsGtin/ccgConsGTIN"), std::string::npos)
        << pedido.soapAction;
    const QString corpo = Corpo();
    EXPECT_TRUE(corpo.contains(
        "<nfeDadosMsg xmlns=\"http://www.portalfiscal.inf.br/nfe/wsdl/ccgConsGtin\">"));
    // The tag is searched without its closing bracket because attributes follow the name.
    const int i = corpo.indexOf("<consGTIN");
    // 11 is the length of the closing tag, so the cut includes it: with the start at 200 and the
    // closing tag at 260, 71 characters are taken. The schema describes this element alone, so the
    // SOAP envelope has to be gone before validating.
    const QString cons = corpo.mid(i, corpo.indexOf("</consGTIN>") + 11 - i);
    QString erro;
    EXPECT_TRUE(gtin_.SSL().Validar(
        cons, bo_caminhos::DFE_SCHEMAS_DIR() + "/NFe-PL010b/consGTIN_v1.00.xsd", erro))
        << erro.toStdString() << cons.toStdString();
    // The status during the query, idle again afterwards.
    ASSERT_FALSE(estados_.empty());
    EXPECT_EQ(estados_.front(), TStatusFxNFe::stEnvioWebService);
    EXPECT_EQ(gtin_.Status(), TStatusFxNFe::stIdle);
}

// Separates three outcomes: an answer with a status, an answer without one, and a code refused by
// an exception.
TEST_F(ConsultaGTIN, GTINNaoEncontradoSemStatusEFormatoInvalido) {
    srv_->ResponderEnvelope(RetGTIN(9494, "GTIN inexistente no CCG"));
    // True means that the registry answered with a status, not that it knows the GTIN; the caller
    // has to look at cStat for that.
    EXPECT_TRUE(gtin_.Consultar("78912347"));
    EXPECT_EQ(gtin_.Retorno().cStat, 9494);
    EXPECT_TRUE(gtin_.Retorno().xProd.isEmpty());
    // An answer without its status is no answer.
    srv_->ResponderEnvelope("<outra>nada</outra>");
    EXPECT_FALSE(gtin_.Consultar("78912347"));
    // A malformed GTIN never leaves.
    const size_t antes = srv_->Pedidos().size();
    // The cases are an empty text, 7 digits (one below the shortest GTIN, 8), 15 digits (one above
    // the longest, 14), a letter among eight characters, and markup.
    for (const char* g : {"", "1234567", "789123456789012", "78912A47", "<GTIN>"}) {
        SCOPED_TRACE(g);
        EXPECT_THROW(gtin_.Consultar(QString::fromLatin1(g)), EFxNFeException);
    }
    // An unchanged count shows that the refusal happens before any traffic.
    EXPECT_EQ(srv_->Pedidos().size(), antes);
}

// Runs the module as the product screens use it, except that the client is set up by hand:
// ConfigurarConsultaGTIN would load the stored NF-e settings over the fake's address and
// certificates.
TEST(ModuloGTINNFe, ConsultaPeloFakeEStatusDoProduto) {
    auto& pki = dfe::nfe::testing::Pki();
    dfe::testing::SoapFake srv(pki.servidor.ServerCertFile(), pki.servidor.ServerKeyFile(),
                               pki.clientes.CaFile());
    teste::BancoNotas banco;
    // The flag starts as 'N', so the 'S' expected at the end can only come from the module's
    // update.
    banco.Exec(
        "insert into TBPRODUTO (PROD_IDPRODUTO, PROD_DESCRICAO, PROD_VALIDOU_GTIN) values (5, "
        "'LEITE', 'N')");
    // The module gets the test database's definition, which is where AtualizarStatusGtinProduto
    // writes.
    TModuloGTINNFe m(banco.Definicao());
    TFxGTIN& fx = m.Componente();
    fx.Configuracoes().WebServices().Ambiente = TFxTipoAmbiente::taHomologacao;
    fx.Configuracoes().Geral().Salvar = false;
    fx.SSL().SetSSLCryptLib(TSSLCryptLib::cryOpenSSL);
    fx.SSL().SetDadosPFX(pki.cliente.pfx);
    fx.SSL().SetSenha("senha123");
    RegistrarHttpCurl(fx.SSL());
    dynamic_cast<TDFeHttpCurl&>(fx.SSL().SSLHttpClass()).ArquivoCA = pki.servidor.CaFile();
    fx.URLConsulta = srv.Url("/gtin");
    QStringList progresso;
    // Assigning after construction works because the module's status handler looks the callback up
    // at each change. OnStatusChange itself must stay untouched here, since the module uses it to
    // feed this callback.
    m.AoProgressoGTIN() = [&](const QString& t) { progresso << t; };
    srv.ResponderEnvelope(
        "<retConsGTIN versao=\"1.00\" xmlns=\"http://www.portalfiscal.inf.br/nfe\"><verAplic>A"
        "</verAplic><cStat>9490</cStat><xMotivo>Consulta realizada com sucesso</xMotivo><dhResp>"
        "2026-03-10T10:00:00-03:00</dhResp><GTIN>7891000315507</GTIN><tpGTIN>13</tpGTIN><xProd>"
        "LEITE</xProd><NCM>04012010</NCM><CEST>1701700</CEST></retConsGTIN>");
    ASSERT_TRUE(m.FxGTIN1().Consultar("7891000315507"));
    // Consultar has already copied the client's answer into the module's own record, so this has
    // to follow the query.
    const products::TRespostaGTIN r = m.FxGTIN1().Resposta();
    EXPECT_EQ(r.CodigoStatus, products::kStatusGTINConsultaSucesso);
    EXPECT_EQ(r.DescricaoProduto, "LEITE");
    EXPECT_EQ(r.NCM, "04012010");
    // The module joins the CEST codes with a comma and a blank; a single code stays bare, while
    // two would read "1702300, 1702400".
    EXPECT_EQ(r.CEST, "1701700");
    EXPECT_EQ(r.TipoGTIN, "13");
    // Stops the test here if no status came through, as last() needs a non-empty list.
    ASSERT_FALSE(progresso.isEmpty());
    EXPECT_TRUE(progresso.last().isEmpty());  // idle again: the wait window closes
    m.AtualizarStatusGtinProduto(5, true);
    // Read back from the database itself, so the check covers the stored value and the mapping of
    // true to "S".
    EXPECT_EQ(
        banco.Scalar("select PROD_VALIDOU_GTIN from TBPRODUTO where PROD_IDPRODUTO = 5").toString(),
        "S");
}

}  // namespace
}  // namespace invoicing
