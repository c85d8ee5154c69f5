/*
 * Checks the XML that the Pamcard writer produces, from a single key/value pair up to whole
 * requests. Most tests fill a TCIOT, run the writer for one operation, then compare the XML text
 * and the list of alerts, so a value that is reported yet still written can be told apart from one
 * that is dropped. Two tables drive the broad coverage, one for the pair routine and one for full
 * requests. The remaining tests cover limits and invalid identifiers, indentation with repeated
 * generation, and the route through TCIOTW that selects this writer.
 */
#include "transport/ciot/library/xml/core/ciotw_pamcard.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QDateTime>
#include <functional>
#include <utility>
#include <vector>

#include "dfe/base/core/dfe_exception.h"
#include "platform/base/date_time.h"
#include "transport/ciot/library/model/core/ciot.h"
#include "transport/ciot/library/xml/core/testing/ciotw_escrita_teste.h"
#include "transport/ciot/library/xml/core/testing/ciotw_pamcard_exemplo.h"

namespace transport::ciot {
namespace {

using T = dfe::TFxTipoCampo;
using platform::base::DateTimeToTDateTime;
using namespace teste;

// One call of the pair routine and its outcome. valorEscrito has three states: nullptr expects no
// output, "" expects a pair with a self-closed value tag, and other text expects that text inside
// the tag. alerta is dereferenced by the test, so a row without an alert must hold "" and not
// nullptr.
struct TCasoPar {
    const char* nome;
    T tipo;
    int min, max, ocorrencias;
    QVariant valor;
    const char* valorEscrito;  // nullptr: no pair
    const char* alerta;        // "" none
};

// A TDateTime of 0 stands for a date that was not filled in. It must stay above kPares: both are
// initialised at run time in the order they appear in this source, and the date rows copy this
// value.
const QVariant kDataZero = platform::base::TDateTimeToDateTime(0);

// Length and content problems behave differently. A text or integer outside its bounds is reported
// but still written, while a value that cannot be converted is dropped when optional and written
// as 0 when required. 2147483648 is one more than a signed 32-bit integer holds, so tcInt refuses
// it although its 10 digits fit the maximum of 18. A minimum length pads integers, 123 with
// minimum 4 giving 0123, but only raises an alert for text. Zero counts as a real value when the
// field is required and as absent when optional.
const TCasoPar kPares[] = {
    {"texto vazio obrigatorio", T::tcStr, 1, 10, 1, QString(), "", "Nenhum valor informado"},
    {"texto vazio opcional", T::tcStr, 1, 10, 0, QString(), nullptr, ""},
    {"texto em branco opcional", T::tcStr, 1, 10, 0, QStringLiteral("   "), nullptr, ""},
    {"texto em branco obrigatorio", T::tcStr, 1, 10, 1, QStringLiteral("   "), "",
     "Nenhum valor informado"},
    {"texto longo", T::tcStr, 1, 5, 0, QStringLiteral("abcdef"), "abcdef",
     "Tamanho maior que o máximo permitido [abcdef]"},
    {"texto curto", T::tcStr, 3, 5, 0, QStringLiteral("ab"), "ab",
     "Tamanho menor que o mínimo permitido [ab]"},
    {"inteiro zero obrigatorio", T::tcInt, 1, 2, 1, 0, "0", ""},
    {"inteiro zero opcional", T::tcInt, 1, 2, 0, 0, nullptr, ""},
    {"natureza 123", T::tcInt, 4, 4, 1, 123, "0123", ""},
    {"inteiro longo", T::tcInt, 1, 2, 1, 12345, "12345",
     "Tamanho maior que o máximo permitido [12345]"},
    {"inteiro acima de 32 bits opcional", T::tcInt, 1, 18, 0, QStringLiteral("2147483648"), nullptr,
     "Conteúdo inválido"},
    {"inteiro acima de 32 bits obrigatorio", T::tcInt, 1, 18, 1, QStringLiteral("2147483648"), "0",
     "Conteúdo inválido"},
    {"inteiro que nao e numero", T::tcInt, 1, 18, 1, QStringLiteral("abc"), "0",
     "Conteúdo inválido"},
    {"inteiro de 64 bits", T::tcInt64, 1, 14, 0, QStringLiteral("12345678000195"), "12345678000195",
     ""},
    {"inteiro acima de 64 bits", T::tcInt64, 1, 14, 0, QStringLiteral("123456789012345678901"),
     nullptr, "Conteúdo inválido"},
    {"decimal 1500", T::tcDe2, 1, 11, 1, 1500.0, "1500.00", ""},
    {"decimal 2.5 com tres casas", T::tcDe3, 1, 11, 1, 2.5, "2.500", ""},
    {"decimal zero opcional", T::tcDe2, 1, 11, 0, 0.0, nullptr, ""},
    {"decimal zero obrigatorio", T::tcDe2, 1, 11, 1, 0.0, "0.00", ""},
    {"data", T::tcDatVcto, 1, 10, 1, QDateTime(QDate(2025, 1, 31), QTime(8, 0)), "31/01/2025", ""},
    {"data zero opcional", T::tcDatVcto, 1, 10, 0, kDataZero, nullptr, ""},
    {"data zero obrigatoria", T::tcDatVcto, 1, 10, 1, kDataZero, "", "Nenhum valor informado"},
};

TEST(EscritaPamcard, ThePairRoutineByTypeOccurrenceAndBounds) {
    for (const auto& c : kPares) {
        SCOPED_TRACE(c.nome);
        // A new writer for each row, so XML and alerts from one case cannot leak into the next.
        TEscritaPamcard e;
        e.w.GerarCampoChaveValor(c.tipo, QStringLiteral("k.x"), c.min, c.max, c.ocorrencias,
                                 c.valor);
        // The first test is on the pointer and the second on its first character, so nullptr is
        // ruled out before it is read. The empty value needs its own branch because the writer
        // emits a self-closed tag instead of an open and close pair.
        const QString esperado = !c.valorEscrito ? QString()
                                 : *c.valorEscrito
                                     ? QStringLiteral("<fields><key>k.x</key><value>") +
                                           QString::fromUtf8(c.valorEscrito) +
                                           QStringLiteral("</value></fields>")
                                     : QStringLiteral("<fields><key>k.x</key><value/></fields>");
        EXPECT_EQ(e.Xml(), esperado);
        if (*c.alerta) {
            // Exactly one alert is required, so a 21-digit number given to a field of at most 14
            // must report invalid content without a second alert about its length. As an ASSERT, a
            // failure here leaves the test and the rows after it do not run.
            ASSERT_EQ(e.w.Gerador().ListaDeAlertas.size(), 1);
            EXPECT_TRUE(e.Alertas().contains(QString::fromUtf8(c.alerta)))
                << e.Alertas().toStdString();
            // The key is the alert's description.
            EXPECT_TRUE(e.Alertas().contains("value(k.x)")) << e.Alertas().toStdString();
        } else {
            EXPECT_EQ(e.Alertas(), "");
        }
    }
}

// Fills both registration numbers with punctuation, so the requests using it also show that dots,
// slash and hyphen are removed. The branch number contains letters on purpose: FindFreightContract
// expects them kept, as 12ABC678000276, while CloseTACFreightContract and FindMinimumFreight
// expect digits alone, 12678000276.
void Cabecalho(TObjectBase& b) {
    b.MatrizCNPJ = "12.345.678/0001-95";
    b.FilialCNPJ = "12.ABC.678/0002-76";
}

// The expected request: its context and its pairs (no context: the empty request).
struct TPedidoEsperado {
    const char* contexto;
    // Listed in the order the request writes them. The comparison is on the whole text, so a
    // swapped pair fails just as a missing one does.
    TPares pares;
};

// Each row gives a name, the operation, a function that fills the model, a success flag and the
// expected request. The flag is false in the two rows whose data raises an alert, CancelTrip
// without a reason and PayToll with a client id that is not a number. Their XML is still compared
// in full, since an alert does not stop the request from being written.
const TCasoGolden<TPedidoEsperado> kGoldens[] = {
    {"FindFreightContract",
     TpOperacao::opObterCodigoIOT,
     [](TCIOT& c) {
         TObterCodigoOperacaoTransporte& o = c.ObterCodigoOperacaoTransporte();
         Cabecalho(o);
         // Too large for a signed 32-bit integer, yet expected unchanged in the pair, so this id
         // must not be narrowed to int on its way out.
         o.IdOperacaoCliente = "2147483648";
         o.CodigoIdentificacaoOperacao = "123456789012";
         // Three flags are turned on and the rest keep their defaults. The expected pairs show
         // that an unset flag is written as N and not left out.
         o.PedagioObterRota = true;
         o.ObterValores = true;
         o.ObterPostos = true;
     },
     true,
     "FindFreightContract",
     {{"viagem.contratante.documento.numero", "12345678000195"},
      {"viagem.unidade.documento.tipo", "1"},
      {"viagem.unidade.documento.numero", "12ABC678000276"},
      {"viagem.id.cliente", "2147483648"},
      {"viagem.antt.ciot.numero", "123456789012"},
      {"viagem.pedagio.obter.praca", "N"},
      {"viagem.pedagio.obter.rota", "S"},
      {"viagem.obter.favorecido", "N"},
      {"viagem.obter.documento", "N"},
      {"viagem.obter.valores", "S"},
      {"viagem.obter.veiculo", "N"},
      {"viagem.obter.quitacao", "N"},
      {"viagem.obter.uf", "N"},
      {"viagem.obter.postos", "S"}}},
    {"CancelTrip sem motivo",
     TpOperacao::opCancelar,
     [](TCIOT& c) {
         // The reason is left unset. Its pair is still expected, with an empty value, because the
         // field is required.
         c.CancelarOperacao().MatrizCNPJ = "12345678000195";
         c.CancelarOperacao().IdOperacaoIntegradora = "77";
         c.CancelarOperacao().IdOperacaoCliente = "OP1";
     },
     false,
     "CancelTrip",
     {{"viagem.contratante.documento.numero", "12345678000195"},
      {"viagem.id", "77"},
      {"viagem.id.cliente", "OP1"},
      {"viagem.antt.cancelamento.motivo", ""}}},
    {"CloseFreightContract",
     TpOperacao::opEncerrar,
     [](TCIOT& c) {
         // Here the client id precedes the integrator's id, the reverse of CancelTrip. The order
         // belongs to each request and cannot be shared between them.
         TEncerrarOperacao& e = c.EncerrarOperacao();
         e.MatrizCNPJ = "12345678000195";
         e.IdOperacaoIntegradora = "77";
         e.IdOperacaoCliente = "OP1";
         e.CodigoIdentificacaoOperacao = "123456789012";
         e.PesoCarga = 12.5;
     },
     true,
     "CloseFreightContract",
     {{"viagem.contratante.documento.numero", "12345678000195"},
      {"viagem.id.cliente", "OP1"},
      {"viagem.id", "77"},
      {"viagem.antt.ciot.numero", "123456789012"},
      {"viagem.carga.peso", "12.50"}}},
    {"CloseTACFreightContract com rotas e trechos",
     TpOperacao::opEncerrarTacAgregado,
     [](TCIOT& c) {
         TEncerrarOperacao& e = c.EncerrarOperacao();
         Cabecalho(e);
         e.IdOperacaoCliente = "OP1";
         // Route keys are numbered from 1 by position: two items give a count of 2, then rota1
         // with 3 trips and rota2 with 4.
         e.RotasTacAgregado().New().QtdViagens = 3;
         e.RotasTacAgregado().New().QtdViagens = 4;
         // The origin is given by city code and postal code and the destination by coordinates.
         // The parts left unset on either side produce no pairs.
         TColetaEntregaCollectionItem& t = e.OrigensDestinosTacAgregado().New();
         t.OrigemIBGE = 3550308;
         t.OrigemCEP = "01001-000";
         t.DestinoLatitude = "-22.906847";
         t.DestinoLongitude = "-43.172896";
         t.Distancia = 430;
     },
     true,
     "CloseTACFreightContract",
     {{"viagem.contratante.documento.numero", "12345678000195"},
      {"viagem.unidade.documento.tipo", "1"},
      {"viagem.unidade.documento.numero", "12678000276"},
      {"viagem.id.cliente", "OP1"},
      {"viagem.rota.qtde", "2"},
      {"viagem.rota1.quantidade.viagens", "3"},
      {"viagem.rota2.quantidade.viagens", "4"},
      {"viagem.origem1.cidade.ibge", "3550308"},
      {"viagem.origem1.cidade.cep", "01001000"},
      {"viagem.destino1.cidade.latitude", "-22.906847"},
      {"viagem.destino1.cidade.longitude", "-43.172896"},
      {"viagem.distancia1.km", "430"}}},
    {"CloseTACFreightContract so com rotas",
     TpOperacao::opEncerrarTacAgregado,
     [](TCIOT& c) {
         // Routes without any origin or destination item end the request after the trip counts. In
         // the row that follows there are no routes either, and the count is still written, as 0.
         c.EncerrarOperacao().MatrizCNPJ = "12345678000195";
         c.EncerrarOperacao().RotasTacAgregado().New().QtdViagens = 2;
     },
     true,
     "CloseTACFreightContract",
     {{"viagem.contratante.documento.numero", "12345678000195"},
      {"viagem.rota.qtde", "1"},
      {"viagem.rota1.quantidade.viagens", "2"}}},
    {"CloseTACFreightContract sem rotas",
     TpOperacao::opEncerrarTacAgregado,
     [](TCIOT& c) { c.EncerrarOperacao().MatrizCNPJ = "12345678000195"; },
     true,
     "CloseTACFreightContract",
     {{"viagem.contratante.documento.numero", "12345678000195"}, {"viagem.rota.qtde", "0"}}},
    {"PayParcel",
     TpOperacao::opAdicionarPagamento,
     [](TCIOT& c) {
         TAdicionarPagamento& p = c.AdicionarPagamento();
         p.MatrizCNPJ = "12345678000195";
         p.IdOperacaoIntegradora = "77";
         p.CodigoIdentificacaoOperacao = "123456789012";
         // The two payments differ in that only the first has an integrator id. The second
         // therefore has no parcela2.numero pair, yet keeps index 2, which comes from its position
         // and not from its id.
         TPagamentoCollectionItem& a = p.Pagamentos().New();
         a.IdIntegradora = "1";
         a.IdPagamentoCliente = "PG1";
         p.Pagamentos().New().IdPagamentoCliente = "PG2";
     },
     true,
     "PayParcel",
     {{"viagem.contratante.documento.numero", "12345678000195"},
      {"viagem.id", "77"},
      {"viagem.antt.ciot.numero", "123456789012"},
      {"viagem.parcela.qtde", "2"},
      {"viagem.parcela1.numero", "1"},
      {"viagem.parcela1.numero.cliente", "PG1"},
      {"viagem.parcela2.numero.cliente", "PG2"}}},
    {"PayToll",
     TpOperacao::opPagamentoPedagio,
     [](TCIOT& c) {
         TPagamentoPedagio& g = c.PagamentoPedagio();
         g.MatrizCNPJ = "12345678000195";
         g.IdOperacaoIntegradora = "77";
         // PayToll expects a numeric client id, unlike CancelTrip, where OP1 is written as it
         // stands. Here the pair is missing from the expected list and the row's flag is false.
         g.IdOperacaoCliente = "OP1";
         g.CodigoIdentificacaoOperacao = "123456789012";
     },
     false,
     "PayToll",
     {{"viagem.contratante.documento.numero", "12345678000195"},
      {"viagem.id", "77"},
      {"viagem.antt.ciot.numero", "123456789012"}}},
    {"FindMinimumFreight com filial",
     TpOperacao::opConsultarFreteMinimo,
     [](TCIOT& c) {
         TConsultarFreteMinimo& m = c.ConsultarFreteMinimo();
         Cabecalho(m);
         m.VeiculoCategoria = "7";
         m.DistanciaPercorrida = 430;
         // The enumerator is written as its code, 12. The contract type 2 and the N for the empty
         // return come from fields this row does not touch.
         m.TipoCarga = tpTipoCarga::tpGranelPressurizada;
         m.AltoDesempenho = true;
     },
     true,
     "FindMinimumFreight",
     {{"viagem.contratante.documento.numero", "12345678000195"},
      {"viagem.unidade.documento.tipo", "1"},
      {"viagem.unidade.documento.numero", "12678000276"},
      {"viagem.veiculo.categoria", "7"},
      {"viagem.distancia.km", "430"},
      {"viagem.carga.tipo", "12"},
      {"viagem.veiculo.altodesempenho.indicador", "S"},
      {"viagem.contratacao.tipo", "2"},
      {"viagem.retorno.vazio.indicador", "N"}}},
    {"InsertRoute",
     TpOperacao::opIncluirRota,
     [](TCIOT& c) {
         TIncluirRota& i = c.IncluirRota();
         i.MatrizCNPJ = "12345678000195";
         // Only the client's route id is written by this request. The route's own Id has no pair
         // here even when it is filled, which the route group test further down confirms.
         i.Rota().IdCliente = 9;
         i.Rota().Nome = "SP-RJ";
         i.Rota().OrigemCidadeIbge = 3550308;
         i.Rota().OrigemCidadeCep = "01001-000";
         // Set at the destination alone, so the expected S and N show that the two ends are not
         // mixed up. The point, which leaves its own indicator unset, also gets an N.
         i.Rota().DestinoEixoSuspenso = true;
         TRotaPontoCollectionItem& p = i.Rota().Pontos().New();
         p.CidadeNome = "Resende";
         p.CidadeIbge = 3304201;
         // InsertRoute writes the round trip under viagem.rota.idavolta, while Router uses
         // viagem.pedagio.idavolta for its own.
         i.Pedagio().IdaVolta = true;
         i.Pedagio().Caminho = 2;
     },
     true,
     "InsertRoute",
     {{"viagem.contratante.documento.numero", "12345678000195"},
      {"viagem.rota.id.cliente", "9"},
      {"viagem.rota.nome", "SP-RJ"},
      {"viagem.origem.cidade.ibge", "3550308"},
      {"viagem.origem.cidade.cep", "01001000"},
      {"viagem.origem.eixo.indicador", "N"},
      {"viagem.destino.eixo.indicador", "S"},
      {"viagem.ponto.qtde", "1"},
      {"viagem.ponto1.cidade.nome", "Resende"},
      {"viagem.ponto1.cidade.ibge", "3304201"},
      {"viagem.ponto1.eixo.indicador", "N"},
      {"viagem.rota.idavolta", "S"},
      {"viagem.pedagio.caminho", "2"}}},
    {"Router",
     TpOperacao::opRoteirizar,
     [](TCIOT& c) {
         TRoterizar& x = c.Roterizar();
         x.MatrizCNPJ = "12345678000195";
         x.VeiculoCategoria = "7";
         x.VeiculoCategoriaEixoSuspenso = "5";
         // Written straight after the vehicle categories, ahead of the origin and destination
         // pairs. With no points added, Router leaves out the point count as well, unlike the
         // route count of 0 in CloseTACFreightContract.
         x.Rota().Id = 31;
         // The key is singular here, viagem.obter.posto, whereas FindFreightContract writes
         // viagem.obter.postos.
         x.Rota().ObterPostos = true;
         x.Pedagio().ObterPraca = true;
     },
     true,
     "Router",
     {{"viagem.contratante.documento.numero", "12345678000195"},
      {"viagem.veiculo.categoria", "7"},
      {"viagem.veiculo.categoria.eixo.suspenso", "5"},
      {"viagem.rota.id", "31"},
      {"viagem.origem.eixo.indicador", "N"},
      {"viagem.destino.eixo.indicador", "N"},
      {"viagem.pedagio.obter.praca", "S"},
      {"viagem.pedagio.obter.rota", "N"},
      {"viagem.pedagio.idavolta", "N"},
      {"viagem.pedagio.roteirizar.tipo", "1"},
      {"viagem.pedagio.caminho", "0"},
      {"viagem.obter.uf", "N"},
      {"viagem.obter.posto", "S"}}},
    {"InsertCardFreight",
     TpOperacao::opIncluirCartaoPortador,
     [](TCIOT& c) {
         TIncluirCartaoPortador& k = c.IncluirCartaoPortador();
         k.MatrizCNPJ = "12345678000195";
         TPessoa& h = k.Portador();
         // The card hangs from the holder's bank data, but its pairs are split: the number opens
         // the group and the company's pairs close it, after the holder's phone.
         TCartao& cartao = h.InformacoesBancarias().Cartao();
         cartao.Numero = "5555444433332222";
         cartao.EmpresaCNPJ = "98.765.432/0001-98";
         cartao.EmpresaRNTRC = "12.345-678";
         // A CPF yields document type 2, while the branch CNPJ in other rows yields type 1.
         h.CpfOuCnpj = "529.982.247-25";
         h.Rg = "12.345.678-9";
         h.RgUf = "SP";
         // The model keeps this date as a TDateTime, hence the conversion. Day 4 and month 5
         // differ so that 04/05/2010 proves the day comes first.
         h.RgDataEmissao = DateTimeToTDateTime(QDateTime(QDate(2010, 5, 4), QTime(0, 0)));
         h.NomeOuRazaoSocial = "Joao";
         h.Endereco().Rua = "Rua A";
         h.Endereco().Numero = "10";
         h.Endereco().Bairro = "Centro";
         h.Endereco().xMunicipio = "Sao Paulo";
         h.Endereco().Uf = "SP";
         h.Endereco().xPais = "Brasil";
         h.Endereco().CEP = "01001-000";
         // Two digits padded to three, giving 011.
         h.Telefones().Fixo().DDD = 11;
         h.Telefones().Fixo().Numero = 33334444;
     },
     true,
     "InsertCardFreight",
     {{"viagem.contratante.documento.numero", "12345678000195"},
      {"viagem.cartao.numero", "5555444433332222"},
      {"viagem.cartao.portador.documento.tipo", "2"},
      {"viagem.cartao.portador.documento.numero", "52998224725"},
      {"viagem.cartao.portador.rg", "123456789"},
      {"viagem.cartao.portador.uf.rg", "SP"},
      {"viagem.cartao.portador.rg.emissao.data", "04/05/2010"},
      {"viagem.cartao.portador.nome", "Joao"},
      {"viagem.cartao.portador.endereco.logradouro", "Rua A"},
      {"viagem.cartao.portador.endereco.numero", "10"},
      {"viagem.cartao.portador.endereco.bairro", "Centro"},
      {"viagem.cartao.portador.endereco.cidade", "Sao Paulo"},
      {"viagem.cartao.portador.endereco.uf", "SP"},
      {"viagem.cartao.portador.endereco.pais", "Brasil"},
      {"viagem.cartao.portador.endereco.cep", "01001000"},
      {"viagem.cartao.portador.telefone.ddd", "011"},
      {"viagem.cartao.portador.telefone.numero", "33334444"},
      {"viagem.cartao.empresa.cnpj", "98765432000198"},
      {"viagem.cartao.empresa.rntrc", "12345678"}}},
    {"operacao sem pedido Pamcard",
     TpOperacao::opConsultarTipoCarga,
     [](TCIOT&) {},
     true,
     nullptr,
     {}},
};

TEST(EscritaPamcard, GoldenRequests) {
    for (const auto& c : kGoldens) {
        SCOPED_TRACE(c.nome);
        TEscritaPamcard e;
        GerarCaso(e, c);
        // An operation with no Pamcard request still produces the outer element, with nothing
        // inside it.
        EXPECT_EQ(e.Xml(), c.esperado.contexto ? Pedido(c.esperado.contexto, c.esperado.pares)
                                               : QStringLiteral("<arg0></arg0>"));
        // No tag level may remain open in the generator once the request is complete.
        EXPECT_EQ(e.w.Gerador().TagNivel(), "");
    }
}

TEST(EscritaPamcard, EdgeCasesOfTheSecondaryRequests) {
    {
        SCOPED_TRACE("cancelamento sem motivo");
        TEscritaPamcard e;
        EXPECT_FALSE(e.Gerar(TpOperacao::opCancelar));
        EXPECT_TRUE(e.Alertas().contains(
            "value(viagem.antt.cancelamento.motivo) - Nenhum valor informado"));
    }
    {
        SCOPED_TRACE("peso de 1000 no encerramento");
        TEscritaPamcard e;
        e.ciot.EncerrarOperacao().MatrizCNPJ = "12345678000195";
        // The weight is over the length limit but is still written, with two decimals. The alert
        // quotes it as 1000, without them.
        e.ciot.EncerrarOperacao().PesoCarga = 1000;
        EXPECT_FALSE(e.Gerar(TpOperacao::opEncerrar));
        EXPECT_TRUE(e.Xml().contains("<key>viagem.carga.peso</key><value>1000.00</value>"));
        EXPECT_TRUE(e.Alertas().contains("Tamanho maior que o máximo permitido [1000]"));
    }
    {
        SCOPED_TRACE("pedagio com identificadores invalidos");
        TEscritaPamcard e;
        TPagamentoPedagio& g = e.ciot.PagamentoPedagio();
        g.MatrizCNPJ = "12345678000195";
        // Three ways for an identifier to fail: not a number, not a whole number, and 21 digits,
        // beyond 64 bits. Each is dropped with its own alert, which leaves the contractor as the
        // only pair.
        g.IdOperacaoIntegradora = "abc";
        g.IdOperacaoCliente = "12.5";
        g.CodigoIdentificacaoOperacao = "123456789012345678901";
        EXPECT_FALSE(e.Gerar(TpOperacao::opPagamentoPedagio));
        EXPECT_EQ(e.Xml(),
                  Pedido("PayToll", {{"viagem.contratante.documento.numero", "12345678000195"}}));
        EXPECT_EQ(e.w.Gerador().ListaDeAlertas.size(), 3);
        // The closing parenthesis is part of the search text. Without it, viagem.id would also
        // match the alert for viagem.id.cliente.
        for (const char* chave : {"viagem.id)", "viagem.id.cliente)", "viagem.antt.ciot.numero)"})
            EXPECT_TRUE(e.Alertas().contains(QString::fromUtf8(chave) + " - Conteúdo inválido"))
                << chave;
    }
    {
        SCOPED_TRACE("cartao de empresa com CNPJ alfanumerico");
        TEscritaPamcard e;
        // The letters make this number invalid for the card's company, so the pair is dropped. The
        // rest of the request is left blank and may raise alerts too, so the checks look at this
        // key alone.
        e.ciot.IncluirCartaoPortador().Portador().InformacoesBancarias().Cartao().EmpresaCNPJ =
            "12.ABC.345/0001-95";
        e.Gerar(TpOperacao::opIncluirCartaoPortador);
        EXPECT_FALSE(e.Xml().contains("viagem.cartao.empresa.cnpj"));
        EXPECT_TRUE(e.Alertas().contains("value(viagem.cartao.empresa.cnpj) - Conteúdo inválido"));
    }
    {
        SCOPED_TRACE("codigos IBGE de ponto ate 50, de origem ate 7");
        TEscritaPamcard e;
        // Eight digits against a limit of 7 for the origin, and nine digits for the point, which
        // has room for 50. Only the origin may be reported.
        e.ciot.IncluirRota().Rota().OrigemCidadeIbge = 12345678;
        e.ciot.IncluirRota().Rota().Pontos().New().CidadeIbge = 123456789;
        e.Gerar(TpOperacao::opIncluirRota);
        EXPECT_TRUE(e.Xml().contains("<key>viagem.ponto1.cidade.ibge</key><value>123456789"));
        EXPECT_TRUE(e.Alertas().contains(
            "value(viagem.origem.cidade.ibge) - Tamanho maior que o máximo permitido"));
        EXPECT_FALSE(e.Alertas().contains("viagem.ponto1.cidade.ibge"));
    }
    {
        SCOPED_TRACE("grupo da rota: nomes das pontas fora do contrato, ponto ate 7 no contrato");
        const struct {
            TpOperacao op;
            // Returns the route inside the given model by reference, so that filling it changes
            // what Gerar reads. The lambdas need their explicit return type: without it they would
            // return a copy and would not convert to this pointer.
            TRota& (*rota)(TCIOT&);
            // True for the contract request, which leaves out the names of the two ends and limits
            // a point's city code to 7 digits.
            bool contrato;
            bool id;  // Router writes the route's id among its vehicle's pairs
        } kPedidos[] = {
            {TpOperacao::opAdicionar,
             [](TCIOT& c) -> TRota& { return c.AdicionarOperacao().Rota(); }, true, true},
            {TpOperacao::opIncluirRota, [](TCIOT& c) -> TRota& { return c.IncluirRota().Rota(); },
             false, false},
            {TpOperacao::opRoteirizar, [](TCIOT& c) -> TRota& { return c.Roterizar().Rota(); },
             false, true},
        };
        for (const auto& p : kPedidos) {
            SCOPED_TRACE(TpOperacaoToStr(p.op).toStdString());
            TEscritaPamcard e;
            TRota& r = p.rota(e.ciot);
            r.Id = 31;
            r.OrigemCidadeNome = "Sao Paulo";
            r.DestinoPaisNome = "Brasil";
            // Eight digits, one over the contract's limit. All three requests write the code in
            // full, and the contract alone adds an alert.
            r.Pontos().New().CidadeIbge = 12345678;
            e.Gerar(p.op);
            EXPECT_EQ(e.Xml().contains("<key>viagem.rota.id</key>"), p.id);
            EXPECT_EQ(e.Xml().contains("<key>viagem.origem.cidade.nome</key>"), !p.contrato);
            EXPECT_EQ(e.Xml().contains("<key>viagem.destino.pais.nome</key>"), !p.contrato);
            EXPECT_TRUE(e.Xml().contains("<key>viagem.ponto1.cidade.ibge</key><value>12345678<"));
            EXPECT_EQ(e.Alertas().contains("value(viagem.ponto1.cidade.ibge) - Tamanho maior que o "
                                           "máximo permitido"),
                      p.contrato);
        }
    }
    {
        SCOPED_TRACE("texto em branco opcional sem par");
        TEscritaPamcard e;
        // Spaces alone count as empty, so the optional client id gets no pair, just as if it had
        // never been set.
        e.ciot.CancelarOperacao().IdOperacaoCliente = "   ";
        e.ciot.CancelarOperacao().Motivo = "M";
        e.Gerar(TpOperacao::opCancelar);
        EXPECT_FALSE(e.Xml().contains("viagem.id.cliente"));
    }
}

TEST(EscritaPamcard, IndentedRequestAndTheRequestIsWrittenOnce) {
    TEscritaPamcard e;
    // Must be set before Gerar, since it shapes the text as it is written: three spaces for each
    // level and a CRLF after each line.
    e.w.Gerador().Opcoes.IdentarXML = true;
    e.ciot.CancelarOperacao().MatrizCNPJ = "1";
    e.ciot.CancelarOperacao().Motivo = "M";
    EXPECT_TRUE(e.Gerar(TpOperacao::opCancelar));
    // The second run has to replace the first one's output. If it were appended, the text compared
    // below would hold the request twice.
    EXPECT_TRUE(e.Gerar(TpOperacao::opCancelar));
    EXPECT_EQ(e.Xml(),
              "<arg0>\r\n"
              "   <context>CancelTrip</context>\r\n"
              "   <fields>\r\n"
              "      <key>viagem.contratante.documento.numero</key>\r\n"
              "      <value>1</value>\r\n"
              "   </fields>\r\n"
              "   <fields>\r\n"
              "      <key>viagem.antt.cancelamento.motivo</key>\r\n"
              "      <value>M</value>\r\n"
              "   </fields>\r\n"
              "</arg0>\r\n");
}

TEST(EscritaPamcard, TheFramePicksItAndTheFileNameIsNotItsOwn) {
    TCIOT ciot;
    // The frame is built on a pointer to the model, so the operation chosen afterwards on ciot is
    // the one GerarXml uses. ciot has to outlive the frame.
    TCIOTW frame(&ciot);
    // Selects the writer that CIOTWClass returns, so it comes before generation.
    frame.SetIntegradora(TCIOTIntegradora::iPamcard);
    ciot.Integradora().Operacao = TpOperacao::opConsultarTipoCarga;
    EXPECT_TRUE(frame.GerarXml());
    // The empty outer element matches what the Pamcard writer gives for this operation in the
    // golden table, which shows that the frame reached it. Having no request to write still counts
    // as success.
    EXPECT_EQ(frame.CIOTWClass().Gerador().ArquivoFormatoXML, "<arg0></arg0>");
    // Asking this writer for a file name throws instead of returning an empty one, so a caller has
    // to get the name elsewhere.
    EXPECT_THROW(frame.CIOTWClass().ObterNomeArquivo(), dfe::EFxDFeException);
}

}  // namespace
}  // namespace transport::ciot
