/*
 * Checks the request text the e-Frete writer produces for its operations, together with the
 * success flag and the alerts a run leaves behind. A test builds its own TEscritaEFrete, fills the
 * ciot model, runs the generation for one operation and reads the text back through Xml(), so the
 * model and the generator's options have to be set before the run. Two tables drive the broad
 * checks: kGoldens compares whole requests, kEnderecos looks for fragments that must or must not
 * appear. A false result does not mean an empty request: the text is written anyway and is
 * compared as well.
 */
#include "transport/ciot/library/xml/core/ciotw_efrete.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QTime>
#include <functional>

#include "platform/base/date_time.h"
#include "transport/ciot/library/model/core/ciot.h"
#include "transport/ciot/library/xml/core/testing/ciotw_escrita_teste.h"

namespace transport::ciot {
namespace {

using namespace teste;

using platform::base::DateTimeToTDateTime;

// A frame holding the e-Frete writer over its own model.
struct TEscritaEFrete : TEscritaIntegradora {
    // The integrator passed here decides which writer the frame holds, and the static_cast to
    // TCIOTW_eFrete in the version test relies on it.
    TEscritaEFrete() : TEscritaIntegradora(TCIOTIntegradora::ieFrete) {}
    // Returns the generator's text as it stands now, by value, so a string taken before another
    // run keeps the old request.
    QString Xml() { return Gerador().ArquivoFormatoXML; }
};

// Fills just the two credentials that most requests carry in their header. Its signature matches
// the table's fill step, so the logout, fleet and route cases pass it directly instead of a
// lambda.
void Credenciais(TCIOT& c) {
    c.Integradora().Token = "T";
    c.Integradora().Integrador = "I";
}

// The expected request is the whole XML text.
const TCasoGolden<const char*> kGoldens[] = {
    {"cancelar, modelo novo", TpOperacao::opCancelar, [](TCIOT&) {}, true,
     "<pef:CancelarOperacaoTransporte><obj:CancelarOperacaoTransporteRequest>"
     "<obj1:Versao>1</obj1:Versao>"
     "</obj:CancelarOperacaoTransporteRequest></pef:CancelarOperacaoTransporte>"},
    {"cancelar", TpOperacao::opCancelar,
     [](TCIOT& c) {
         // The case above sets nothing and gets a request with just Versao, so unset credentials,
         // code and reason drop out without failing the run. Here the same operation has them all,
         // which fixes their order: Token, Integrador and Versao under obj1:, then the body under
         // obj:.
         Credenciais(c);
         c.CancelarOperacao().CodigoIdentificacaoOperacao = "C";
         c.CancelarOperacao().Motivo = "M";
     },
     true,
     "<pef:CancelarOperacaoTransporte><obj:CancelarOperacaoTransporteRequest>"
     "<obj1:Token>T</obj1:Token><obj1:Integrador>I</obj1:Integrador><obj1:Versao>1</obj1:Versao>"
     "<obj:CodigoIdentificacaoOperacao>C</obj:CodigoIdentificacaoOperacao><obj:Motivo>M</"
     "obj:Motivo>"
     "</obj:CancelarOperacaoTransporteRequest></pef:CancelarOperacaoTransporte>"},
    {"login sem token", TpOperacao::opLogin,
     [](TCIOT& c) {
         // This also sets Token to "T", yet the expected login holds no Token element. The login
         // writes its header under obj: rather than the obj1: used by the logout below.
         Credenciais(c);
         c.Integradora().Usuario = "u";
         c.Integradora().Senha = "s";
     },
     true,
     "<log:Login><obj:LoginRequest><obj:Integrador>I</obj:Integrador><obj:Versao>1</obj:Versao>"
     "<obj:Usuario>u</obj:Usuario><obj:Senha>s</obj:Senha></obj:LoginRequest></log:Login>"},
    {"logout", TpOperacao::opLogout, Credenciais, true,
     "<log:Logout><obj:LogoutRequest><obj1:Token>T</obj1:Token><obj1:Integrador>I</obj1:Integrador>"
     "<obj1:Versao>1</obj1:Versao></obj:LogoutRequest></log:Logout>"},
    {"proprietario", TpOperacao::opGravarProprietario,
     [](TCIOT& c) {
         // The run is expected to return false although the whole request is written: an alert
         // about a value does not stop the text.
         Credenciais(c);
         TGravarProprietario& p = c.GravarProprietario();
         p.CNPJ = "12345678000195";
         // The reserved characters must come out escaped: & as &amp;, < as &lt; and > as &gt;, so
         // the name cannot break the element around it.
         p.RazaoSocial = "Transportes & Cia <Ltda>";
         p.RNTRC = "12345678";
         p.Endereco().Bairro = "Centro";
         p.Endereco().Rua = "Rua A";
         p.Endereco().Numero = "10";
         p.Endereco().CEP = "01001000";
         // Seven digits already, so the code goes out unchanged; the driver case below shows a
         // shorter one being padded.
         p.Endereco().CodigoMunicipio = 3550308;
         p.Telefones().Celular().DDD = 11;
         // Nine digits are more than the padding width of eight, so the number is written as it
         // is.
         p.Telefones().Celular().Numero = 987654321;
         p.Telefones().Fax().DDD = 11;
         // Seven digits are padded to eight with a leading zero: 1234567 becomes 01234567. The
         // landline is left unset, and no Fixo element appears between Celular and Fax.
         p.Telefones().Fax().Numero = 1234567;
     },
     false,
     "<prop:Gravar><obj:GravarRequest><obj1:Token>T</obj1:Token><obj1:Integrador>I</"
     "obj1:Integrador>"
     "<obj1:Versao>4</obj1:Versao><obj:CNPJ>12345678000195</obj:CNPJ>"
     "<obj:RazaoSocial>Transportes &amp; Cia &lt;Ltda&gt;</obj:RazaoSocial>"
     "<obj:RNTRC>12345678</obj:RNTRC><obj:Endereco><obj1:Bairro>Centro</obj1:Bairro>"
     "<obj1:Rua>Rua A</obj1:Rua><obj1:Numero>10</obj1:Numero><obj1:CEP>01001000</obj1:CEP>"
     "<obj1:CodigoMunicipio>3550308</obj1:CodigoMunicipio></obj:Endereco><obj:Telefones>"
     "<obj1:Celular><obj1:DDD>11</obj1:DDD><obj1:Numero>987654321</obj1:Numero></obj1:Celular>"
     "<obj1:Fax><obj1:DDD>11</obj1:DDD><obj1:Numero>01234567</obj1:Numero></obj1:Fax>"
     "</obj:Telefones></obj:GravarRequest></prop:Gravar>"},
    {"veiculo sem renavam", TpOperacao::opGravarVeiculo,
     [](TCIOT& c) { c.GravarVeiculo().Placa = "ABC1D23"; }, true,
     "<veic:Gravar><obj:GravarRequest><obj1:Versao>1</obj1:Versao></obj:GravarRequest>"
     "</veic:Gravar>"},
    {"veiculo", TpOperacao::opGravarVeiculo,
     [](TCIOT& c) {
         // The case above sets a plate but no Renavam and gets no Veiculo group at all, with a
         // true result. With the Renavam given, the whole group is written.
         TGravarVeiculo& v = c.GravarVeiculo();
         v.Placa = "ABC1D23";
         v.Renavam = "12345678901";
         v.RNTRC = "R";
         v.NumeroDeEixos = 3;
         v.CodigoMunicipio = 3550308;
         v.Marca = "M";
         v.AnoFabricacao = 2020;
         v.AnoModelo = 2021;
         v.Tara = 5000;
         // CapacidadeM3 is not set in this case, yet the request holds it as 0 right after this
         // value; a zero there is written, not skipped.
         v.CapacidadeKg = 20000;
         // The two enumerations are sent as words, here Truck and Sider, so the expected text also
         // pins their conversion to strings.
         v.TipoRodado = TpTipoRodado::trTruck;
         v.TipoCarroceria = TpTipoCarroceria::tcSider;
     },
     false,
     "<veic:Gravar><obj:GravarRequest><obj1:Versao>1</obj1:Versao><obj:Veiculo>"
     "<obj:Placa>ABC1D23</obj:Placa><obj:Renavam>12345678901</obj:Renavam><obj:RNTRC>R</obj:RNTRC>"
     "<obj:NumeroDeEixos>3</obj:NumeroDeEixos><obj:CodigoMunicipio>3550308</obj:CodigoMunicipio>"
     "<obj:Marca>M</obj:Marca><obj:AnoFabricacao>2020</obj:AnoFabricacao>"
     "<obj:AnoModelo>2021</obj:AnoModelo><obj:Tara>5000</obj:Tara>"
     "<obj:CapacidadeKg>20000</obj:CapacidadeKg><obj:CapacidadeM3>0</obj:CapacidadeM3>"
     "<obj:TipoRodado>Truck</obj:TipoRodado><obj:TipoCarroceria>Sider</obj:TipoCarroceria>"
     "</obj:Veiculo></obj:GravarRequest></veic:Gravar>"},
    {"motorista", TpOperacao::opGravarMotorista,
     [](TCIOT& c) {
         TGravarMotorista& m = c.GravarMotorista();
         m.CPF = "12345678909";
         m.Nome = "N";
         m.CNH = "C";
         // The time of day is kept: the date goes out as 1980-05-17T10:00:00, not cut down to the
         // day.
         m.DataNascimento = DateTimeToTDateTime(QDate(1980, 5, 17), QTime(10, 0, 0));
         // Six digits are padded to the seven of a municipality code: 123456 becomes 0123456. It
         // is the lone address field set, and it is enough to open the Endereco group.
         m.Endereco().CodigoMunicipio = 123456;
         // Just the landline is filled, so Telefones holds a single Fixo, and its eight-digit
         // number needs no padding.
         m.Telefones().Fixo().DDD = 21;
         m.Telefones().Fixo().Numero = 33334444;
     },
     false,
     "<mot:Gravar><obj:GravarRequest><obj1:Versao>2</obj1:Versao><obj:CPF>12345678909</obj:CPF>"
     "<obj:Nome>N</obj:Nome><obj:CNH>C</obj:CNH>"
     "<obj:DataNascimento>1980-05-17T10:00:00</obj:DataNascimento>"
     "<obj:Endereco><obj1:CodigoMunicipio>0123456</obj1:CodigoMunicipio></obj:Endereco>"
     "<obj:Telefones><obj1:Fixo><obj1:DDD>21</obj1:DDD><obj1:Numero>33334444</obj1:Numero>"
     "</obj1:Fixo></obj:Telefones></obj:GravarRequest></mot:Gravar>"},
    {"codigo da operacao", TpOperacao::opObterCodigoIOT,
     [](TCIOT& c) {
         // No credentials are set here, so the header is reduced to Versao and the run still
         // succeeds. The operation's long name wraps both the outer pef: element and the inner
         // obj: request.
         c.ObterCodigoOperacaoTransporte().MatrizCNPJ = "12345678000195";
         c.ObterCodigoOperacaoTransporte().IdOperacaoCliente = "OP-1";
     },
     true,
     "<pef:ObterCodigoIdentificacaoOperacaoTransportePorIdOperacaoCliente>"
     "<obj:ObterCodigoIdentificacaoOperacaoTransportePorIdOperacaoClienteRequest>"
     "<obj1:Versao>1</obj1:Versao><obj:MatrizCNPJ>12345678000195</obj:MatrizCNPJ>"
     "<obj:IdOperacaoCliente>OP-1</obj:IdOperacaoCliente>"
     "</obj:ObterCodigoIdentificacaoOperacaoTransportePorIdOperacaoClienteRequest>"
     "</pef:ObterCodigoIdentificacaoOperacaoTransportePorIdOperacaoCliente>"},
    {"pdf", TpOperacao::opObterPdf,
     [](TCIOT& c) { c.ObterOperacaoTransportePDF().CodigoIdentificacaoOperacao = "123"; }, true,
     "<pef:ObterOperacaoTransportePdf><obj:ObterOperacaoTransportePdfRequest>"
     "<obj1:Versao>1</obj1:Versao>"
     "<obj:CodigoIdentificacaoOperacao>123</obj:CodigoIdentificacaoOperacao>"
     "</obj:ObterOperacaoTransportePdfRequest></pef:ObterOperacaoTransportePdf>"},
    {"retificar sem veiculos", TpOperacao::opRetificar, [](TCIOT&) {}, true,
     "<pef:RetificarOperacaoTransporte><obj:RetificarOperacaoTransporteRequest>"
     "<obj1:Versao>3</obj1:Versao><obj:QuantidadeSaques>0</obj:QuantidadeSaques>"
     "<obj:QuantidadeTransferencias>0</obj:QuantidadeTransferencias>"
     "</obj:RetificarOperacaoTransporteRequest></pef:RetificarOperacaoTransporte>"},
    {"retificar", TpOperacao::opRetificar,
     [](TCIOT& c) {
         // In the case above, a request without vehicles leaves out the Veiculos group but still
         // writes both counts as 0. This one fixes the full order, with the vehicles between the
         // code and the counts.
         TRetificarOperacao& r = c.RetificarOperacao();
         r.CodigoIdentificacaoOperacao = "C";
         // The hyphen must not reach the request: ABC-1D23 is written as ABC1D23, while the second
         // plate, given without one, is unchanged.
         r.Veiculos().New().SetPlaca("ABC-1D23");
         r.Veiculos().New().SetPlaca("XYZ9876");
         r.QuantidadeSaques = 2;
         r.QuantidadeTransferencias = 1;
     },
     true,
     "<pef:RetificarOperacaoTransporte><obj:RetificarOperacaoTransporteRequest>"
     "<obj1:Versao>3</obj1:Versao>"
     "<obj:CodigoIdentificacaoOperacao>C</obj:CodigoIdentificacaoOperacao><ret:Veiculos>"
     "<ret:Veiculo><ret:Placa>ABC1D23</ret:Placa></ret:Veiculo>"
     "<ret:Veiculo><ret:Placa>XYZ9876</ret:Placa></ret:Veiculo></ret:Veiculos>"
     "<obj:QuantidadeSaques>2</obj:QuantidadeSaques>"
     "<obj:QuantidadeTransferencias>1</obj:QuantidadeTransferencias>"
     "</obj:RetificarOperacaoTransporteRequest></pef:RetificarOperacaoTransporte>"},
    {"cancelar pagamento", TpOperacao::opCancelarPagamento,
     [](TCIOT& c) {
         c.CancelarPagamento().CodigoIdentificacaoOperacao = "C";
         // One character passes here, while the alert test further down gives this field "PG-77"
         // and expects the run to fail for its length.
         c.CancelarPagamento().IdPagamentoCliente = "P";
         c.CancelarPagamento().Motivo = "M";
     },
     true,
     "<pef:CancelarPagamento><obj:CancelarPagamentoRequest><obj1:Versao>2</obj1:Versao>"
     "<obj:CodigoIdentificacaoOperacao>C</obj:CodigoIdentificacaoOperacao>"
     "<obj:IdPagamentoCliente>P</obj:IdPagamentoCliente><obj:Motivo>M</obj:Motivo>"
     "</obj:CancelarPagamentoRequest></pef:CancelarPagamento>"},
    {"tipos de carga", TpOperacao::opConsultarTipoCarga, [](TCIOT&) {}, true,
     "<pef:ConsultarTipoCarga><obj:ConsultarTipoCargaRequest><obj1:Versao>1</obj1:Versao>"
     "</obj:ConsultarTipoCargaRequest></pef:ConsultarTipoCarga>"},
    {"data de liberacao", TpOperacao::opAlterarDataLiberacaoPagamento,
     [](TCIOT& c) {
         // The inner element is EditarPagamentoRequest, not the operation's own name with Request
         // added, and the date element is DataLiberacao although the model's field is
         // DataDeLiberacao.
         TAlterarDataLiberacaoPagamento& a = c.AlterarDataLiberacaoPagamento();
         a.CodigoIdentificacaoOperacao = "C";
         a.IdPagamentoCliente = "P";
         // Single-digit parts are padded to two: 5 March 2024 at 14:07:09 goes out as
         // 2024-03-05T14:07:09.
         a.DataDeLiberacao = DateTimeToTDateTime(QDate(2024, 3, 5), QTime(14, 7, 9));
     },
     false,
     "<pef:AlterarDataLiberacaoPagamento><obj:EditarPagamentoRequest><obj1:Versao>1</obj1:Versao>"
     "<obj:CodigoIdentificacaoOperacao>C</obj:CodigoIdentificacaoOperacao>"
     "<obj:IdPagamentoCliente>P</obj:IdPagamentoCliente>"
     "<obj:DataLiberacao>2024-03-05T14:07:09</obj:DataLiberacao>"
     "</obj:EditarPagamentoRequest></pef:AlterarDataLiberacaoPagamento>"},
    {"desembarque", TpOperacao::opRegistrarQtdeMercadoriaDesembarque,
     [](TCIOT& c) {
         auto& r = c.RegistrarQuantidadeDaMercadoriaNoDesembarque();
         r.CodigoIdentificacaoOperacao = "C";
         TNotaFiscalCollectionItem& n = r.NotasFiscais().New();
         n.Numero = "1";
         n.Serie = "2";
         // Quantities carry five decimals whatever the value, so 12.5 becomes 12.50000.
         n.QuantidadeDaMercadoriaNoDesembarque = 12.5;
         // An untouched note still gets its NotaFiscal element. Its empty number and series are
         // left out, but its quantity is written as 0.00000.
         r.NotasFiscais().New();
     },
     false,
     "<pef:RegistrarQuantidadeDaMercadoriaNoDesembarque>"
     "<obj:RegistrarQuantidadeDaMercadoriaNoDesembarqueRequest><obj1:Versao>1</obj1:Versao>"
     "<obj:CodigoIdentificacaoOperacao>C</obj:CodigoIdentificacaoOperacao><reg:NotasFiscais>"
     "<reg:NotaFiscal><reg:Numero>1</reg:Numero><reg:Serie>2</reg:Serie>"
     "<reg:QuantidadeDaMercadoriaNoDesembarque>12.50000</reg:QuantidadeDaMercadoriaNoDesembarque>"
     "</reg:NotaFiscal><reg:NotaFiscal>"
     "<reg:QuantidadeDaMercadoriaNoDesembarque>0.00000</reg:QuantidadeDaMercadoriaNoDesembarque>"
     "</reg:NotaFiscal></reg:NotasFiscais>"
     "</obj:RegistrarQuantidadeDaMercadoriaNoDesembarqueRequest>"
     "</pef:RegistrarQuantidadeDaMercadoriaNoDesembarque>"},
    {"quitacao", TpOperacao::opRegistrarPagamentoQuitacao,
     [](TCIOT& c) { c.RegistrarPagamentoQuitacao().TokenCompra = "ABC123"; }, false,
     "<pef:RegistrarPagamentoQuitacao><obj:RegistrarPagamentoQuitacaoRequest>"
     "<obj1:Versao>1</obj1:Versao><obj:CodigoIdentificacaoOperacao/>"
     "<obj:TokenCompra>ABC123</obj:TokenCompra>"
     "</obj:RegistrarPagamentoQuitacaoRequest></pef:RegistrarPagamentoQuitacao>"},
    {"consultar frota", TpOperacao::opConsultarFrota, Credenciais, true, ""},
    {"incluir rota", TpOperacao::opIncluirRota, Credenciais, true, ""},
};

// Runs the whole table. The comparison is on the exact text, so a changed prefix, order, version
// or default value shows up as a failure of the case that SCOPED_TRACE names. The last two cases
// expect an empty text together with a true result.
TEST(EscritaEFrete, EveryRequestHasItsFramePrefixesAndBody) {
    for (const auto& c : kGoldens) {
        SCOPED_TRACE(c.nome);
        // A new frame for each case keeps one case's model, options and alerts out of the next.
        TEscritaEFrete e;
        GerarCaso(e, c);
        // The expected text is decoded as UTF-8, the encoding to keep if a case with accented
        // letters is added.
        EXPECT_EQ(e.Xml(), QString::fromUtf8(c.esperado));
        // A second run gives the same single request.
        EXPECT_EQ(e.frame.GerarXml(), c.resultado);
        EXPECT_EQ(e.Xml(), QString::fromUtf8(c.esperado));
    }
}

// Compares a nested request with indentation on: three spaces for each level and \r\n after each
// line, the last one included. An element with a value stays on one line; a group gets separate
// lines for its opening and closing tags.
TEST(EscritaEFrete, IndentedRequestsEndEveryLineWithCrLf) {
    TEscritaEFrete e;
    // Must be set before Gerar, since it shapes the text while it is written. The goldens above
    // leave it alone and get one unbroken line.
    e.Gerador().Opcoes.IdentarXML = true;
    e.ciot.RetificarOperacao().Veiculos().New().SetPlaca("ABC1D23");
    EXPECT_TRUE(e.Gerar(TpOperacao::opRetificar));
    EXPECT_EQ(e.Xml(),
              "<pef:RetificarOperacaoTransporte>\r\n"
              "   <obj:RetificarOperacaoTransporteRequest>\r\n"
              "      <obj1:Versao>3</obj1:Versao>\r\n"
              "      <ret:Veiculos>\r\n"
              "         <ret:Veiculo>\r\n"
              "            <ret:Placa>ABC1D23</ret:Placa>\r\n"
              "         </ret:Veiculo>\r\n"
              "      </ret:Veiculos>\r\n"
              "      <obj:QuantidadeSaques>0</obj:QuantidadeSaques>\r\n"
              "      <obj:QuantidadeTransferencias>0</obj:QuantidadeTransferencias>\r\n"
              "   </obj:RetificarOperacaoTransporteRequest>\r\n"
              "</pef:RetificarOperacaoTransporte>\r\n");
    // Back at 0 once the outermost element has closed; a level left over would mean a group was
    // opened without being closed.
    EXPECT_EQ(e.Gerador().Opcoes.NivelIdentacao(), 0);
    EXPECT_EQ(e.Gerador().Prefixo, "pef:");  // left at the root prefix
}

// Addresses and phones mix two prefixes: the group is obj:Endereco but its fields are obj1:. The
// closing tag has to use the group's prefix again, although the last field was written under the
// other one.
TEST(EscritaEFrete, IndentedGroupsCloseUnderThePrefixTheyOpenedWith) {
    TEscritaEFrete e;
    e.Gerador().Opcoes.IdentarXML = true;
    TGravarMotorista& m = e.ciot.GravarMotorista();
    // Nome is left unset and disappears from the request, while the unset birth date stays as an
    // empty DataNascimento element.
    m.CPF = "1";
    m.CNH = "2";
    m.Endereco().Rua = "R";
    m.Endereco().CodigoMunicipio = 3550308;
    m.Telefones().Celular().DDD = 11;
    m.Telefones().Celular().Numero = 987654321;
    EXPECT_FALSE(e.Gerar(TpOperacao::opGravarMotorista));  // CodigoMunicipio, Numero: Len 1-1
    EXPECT_EQ(e.Xml(),
              "<mot:Gravar>\r\n"
              "   <obj:GravarRequest>\r\n"
              "      <obj1:Versao>2</obj1:Versao>\r\n"
              "      <obj:CPF>1</obj:CPF>\r\n"
              "      <obj:CNH>2</obj:CNH>\r\n"
              "      <obj:DataNascimento/>\r\n"
              "      <obj:Endereco>\r\n"
              "         <obj1:Rua>R</obj1:Rua>\r\n"
              "         <obj1:CodigoMunicipio>3550308</obj1:CodigoMunicipio>\r\n"
              "      </obj:Endereco>\r\n"
              "      <obj:Telefones>\r\n"
              "         <obj1:Celular>\r\n"
              "            <obj1:DDD>11</obj1:DDD>\r\n"
              "            <obj1:Numero>987654321</obj1:Numero>\r\n"
              "         </obj1:Celular>\r\n"
              "      </obj:Telefones>\r\n"
              "   </obj:GravarRequest>\r\n"
              "</mot:Gravar>\r\n");
    // The path of open groups has to be empty at the end, as each group opened was also closed.
    // This path is the text that alerts show after TAG.
    EXPECT_EQ(e.Gerador().TagNivel(), "");
}

TEST(EscritaEFrete, TheLoginLeavesTheTokenOutAndTheLogoutWritesIt) {
    TEscritaEFrete e;
    // Only the token is set, so any trace of it in the login text would come from this value.
    e.ciot.Integradora().Token = "TOKEN";
    EXPECT_TRUE(e.Gerar(TpOperacao::opLogin));
    // Searches for the bare word, so the element would be found under whatever prefix it was
    // written.
    EXPECT_FALSE(e.Xml().contains("Token"));
    EXPECT_EQ(e.Xml(),
              "<log:Login><obj:LoginRequest><obj:Versao>1</obj:Versao></obj:LoginRequest>"
              "</log:Login>");
}

// Address and phones of the registrations.
struct TCasoEndereco {
    // Shown through SCOPED_TRACE when the case fails.
    const char* nome;
    // Fills the driver of a new model; what it leaves alone keeps the model's defaults.
    std::function<void(TGravarMotorista&)> preencher;
    // Must never be null: the test reads the first character to tell an empty text from one to
    // look for. The same goes for ausente.
    const char* presente;  // a text the request holds (empty: none)
    const char* ausente;   // a text it must not hold (empty: none)
};

// The deciding fields are the municipality code for the address and the number for a phone. A
// street without a code gives no Endereco, and an area code without a number gives no phone; when
// no phone has a number, the Telefones group goes too. The reverse is not true: a number without
// an area code is written with DDD 0.
const TCasoEndereco kEnderecos[] = {
    {"municipio 0 com rua", [](TGravarMotorista& m) { m.Endereco().Rua = "Rua A"; }, "",
     "Endereco"},
    {"tres telefones 0",
     [](TGravarMotorista& m) {
         m.Telefones().Celular().DDD = 11;
         m.Telefones().Fixo().DDD = 11;
         m.Telefones().Fax().DDD = 11;
     },
     "", "Telefones"},
    {"numero 0 com DDD",
     [](TGravarMotorista& m) {
         // This area code has no number, so Celular must be missing while Fax, with a number but
         // no area code, is written.
         m.Telefones().Celular().DDD = 11;
         m.Telefones().Fax().Numero = 33334444;
     },
     "<obj:Telefones><obj1:Fax><obj1:DDD>0</obj1:DDD><obj1:Numero>33334444</obj1:Numero>"
     "</obj1:Fax></obj:Telefones>",
     "Celular"},
    {"numero de sete digitos",
     [](TGravarMotorista& m) { m.Telefones().Celular().Numero = 9876543; },
     "<obj1:Celular><obj1:DDD>0</obj1:DDD><obj1:Numero>09876543</obj1:Numero></obj1:Celular>", ""},
    {"municipio de seis digitos",
     [](TGravarMotorista& m) {
         // 530010 is padded to 0530010. The street set after it still comes first, as the order is
         // the writer's and not that of the assignments.
         m.Endereco().CodigoMunicipio = 530010;
         m.Endereco().Rua = "Q";
     },
     "<obj:Endereco><obj1:Rua>Q</obj1:Rua><obj1:CodigoMunicipio>0530010</obj1:CodigoMunicipio>"
     "</obj:Endereco>",
     ""},
    {"nascimento zero", [](TGravarMotorista&) {}, "<obj:DataNascimento/>", "Endereco"},
};

// Applies the fragment cases to the driver, then repeats the two omissions once for the owner with
// a full comparison.
TEST(EscritaEFrete, AddressAndPhonesOfTheDriverAndTheOwner) {
    for (const auto& c : kEnderecos) {
        SCOPED_TRACE(c.nome);
        TEscritaEFrete e;
        c.preencher(e.ciot.GravarMotorista());
        // The result is not checked: these cases leave required fields empty, and the interest is
        // in which groups appear.
        e.Gerar(TpOperacao::opGravarMotorista);
        // An empty text skips the check. Without this test contains("") would be true for any
        // request, and the matching check on ausente would fail for each case that leaves it
        // empty.
        if (*c.presente) {
            EXPECT_TRUE(e.Xml().contains(QString::fromUtf8(c.presente))) << e.Xml().toStdString();
        }
        if (*c.ausente) {
            EXPECT_FALSE(e.Xml().contains(QString::fromUtf8(c.ausente))) << e.Xml().toStdString();
        }
    }
    // The owner shares the shape.
    TEscritaEFrete e;
    // A street without a municipality code and an area code without a number: neither group may
    // appear. What remains is the version and the two empty required elements, CNPJ and RNTRC.
    e.ciot.GravarProprietario().Endereco().Rua = "Rua A";
    e.ciot.GravarProprietario().Telefones().Fixo().DDD = 11;
    e.Gerar(TpOperacao::opGravarProprietario);
    EXPECT_EQ(e.Xml(),
              "<prop:Gravar><obj:GravarRequest><obj1:Versao>4</obj1:Versao><obj:CNPJ/>"
              "<obj:RNTRC/></obj:GravarRequest></prop:Gravar>");
}

// An alert normally quotes the offending value. For Token, Senha and Integrador it must show [***]
// instead, while the request itself still carries the real value.
TEST(EscritaEFrete, CredentialsNeverReachTheAlertsInClear) {
    // Forty characters are over the token's limit, which forces an alert about this very field.
    const QString token = QString(40, QLatin1Char('k'));
    TEscritaEFrete e;
    e.ciot.Integradora().Token = token;
    EXPECT_FALSE(e.Gerar(TpOperacao::opCancelar));
    // The masking belongs to the alert text; the request needs the token unchanged.
    EXPECT_TRUE(e.Xml().contains("<obj1:Token>" + token + "</obj1:Token>"));
    EXPECT_EQ(e.Gerador().ListaDeAlertas,
              QStringList({"TAG:<pef:CancelarOperacaoTransporte>"
                           "<obj:CancelarOperacaoTransporteRequest> ID:AP03/obj1:Token() - "
                           "Tamanho maior que o máximo permitido [***]."}));

    TEscritaEFrete login;
    login.ciot.Integradora().Senha = "segredo123";
    login.ciot.Integradora().Integrador = "hash-do-integrador";
    login.ciot.Integradora().Usuario = "joao";
    EXPECT_FALSE(login.Gerar(TpOperacao::opLogin));
    // Joined into one string so that a single search covers all the alerts.
    const QString alertas = login.Gerador().ListaDeAlertas.join('\n');
    // One alert for each of the three values set, so none of the checks below can pass merely
    // because its alert is absent.
    EXPECT_EQ(login.Gerador().ListaDeAlertas.size(), 3);
    EXPECT_FALSE(alertas.contains("segredo123"));
    EXPECT_FALSE(alertas.contains("hash-do-integrador"));
    EXPECT_TRUE(
        alertas.contains("ID:AP04/obj:Senha() - Tamanho maior que o máximo permitido [***]."));
    EXPECT_TRUE(
        alertas.contains("ID:AP04/obj:Integrador() - Tamanho maior que o máximo permitido [***]."));
    // The user name is no secret: its alert quotes it.
    EXPECT_TRUE(
        alertas.contains("ID:AP04/obj:Usuario() - Tamanho maior que o máximo permitido [joao]."));

    // The logout writes the token through its own request, so its masking is checked separately
    // from the cancellation's.
    TEscritaEFrete logout;
    logout.ciot.Integradora().Token = token;
    EXPECT_FALSE(logout.Gerar(TpOperacao::opLogout));
    EXPECT_FALSE(logout.Gerador().ListaDeAlertas.join('\n').contains(token));
}

// Fixes the default alert layout: the path of open groups, the field's ID and prefixed name, its
// description in brackets, the message and the value. It then changes the layout on the same
// generator.
TEST(EscritaEFrete, AnAlertCarriesValueIdPathAndDescription) {
    TEscritaEFrete e;
    e.ciot.CancelarPagamento().IdPagamentoCliente = "PG-77";
    EXPECT_FALSE(e.Gerar(TpOperacao::opCancelarPagamento));
    EXPECT_EQ(
        e.Gerador().ListaDeAlertas,
        QStringList({"TAG:<pef:CancelarPagamento><obj:CancelarPagamentoRequest> "
                     "ID:AP69/obj:IdPagamentoCliente(Identificador do pagamento no sistema do "
                     "Cliente.) - Tamanho maior que o máximo permitido [PG-77]."}));
    // The format comes from the generator's options.
    e.Gerador().Opcoes.FormatoAlerta = "%ID%|%TAG%|%MSG%";
    e.ciot.CancelarPagamento().IdPagamentoCliente.clear();
    // A vehicle without a plate: the Placa element is written empty and raises the one alert
    // expected. That the list holds nothing else also shows that the alert of the first run is
    // gone.
    e.ciot.RetificarOperacao().Veiculos().New();
    EXPECT_FALSE(e.Gerar(TpOperacao::opRetificar));
    EXPECT_EQ(e.Gerador().ListaDeAlertas, QStringList({"AP202|ret:Placa|Nenhum valor informado"}));
    EXPECT_TRUE(e.Xml().contains("<ret:Veiculo><ret:Placa/></ret:Veiculo>"));
}

// The version of the trip request depends on the environment: 4 when Ambiente is 1, otherwise 3.
// The other operations checked at the end have versions of their own.
TEST(EscritaEFrete, TheTripRequestVersionFollowsTheEnvironment) {
    TEscritaEFrete e;
    // Versao() and ObterNomeArquivo() are called on the concrete writer. The reference is kept
    // across several runs, so the frame must go on using the same writer object.
    auto& w = static_cast<TCIOTW_eFrete&>(e.frame.CIOTWClass());
    // The 0 stands for a value that is neither 1 nor 2 and must fall to version 3, as 2 does.
    for (int ambiente : {1, 2, 0}) {
        e.frame.CIOTWClass().Ambiente = ambiente;
        // The model is empty, so the result is ignored; only the start of the text, up to the
        // version, matters here.
        e.Gerar(TpOperacao::opAdicionarViagem);
        const int versao = ambiente == 1 ? 4 : 3;
        EXPECT_EQ(w.Versao(), versao);
        EXPECT_TRUE(
            e.Xml().startsWith("<pef:AdicionarViagem><obj:AdicionarViagemRequest>"
                               "<obj1:Versao>" +
                               QString::number(versao) + "</obj1:Versao>"));
    }
    // Runs after the trip requests on the same writer, so the version must be set anew by each
    // operation and not stay at the 3 of the last loop pass.
    e.Gerar(TpOperacao::opGravarMotorista);
    EXPECT_EQ(w.Versao(), 2);
    e.Gerar(TpOperacao::opRetificar);
    EXPECT_EQ(w.Versao(), 3);
    EXPECT_TRUE(w.ObterNomeArquivo().isEmpty());
}

}  // namespace
}  // namespace transport::ciot
