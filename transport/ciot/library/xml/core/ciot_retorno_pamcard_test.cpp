/*
 * Feeds hand-built Pamcard replies to TRetornoEnvio and checks what ends up in its TRetEnvio.
 * Resposta wraps key/value pairs in a SOAP envelope, TLeitura sets the integrator, operation and
 * text before LerXml runs, and the tests read the result back through Ret. Two outcomes are
 * checked apart: the value LerXml returns tells whether the reading got through, while Sucesso
 * tells whether the reply accepted the request. A refused request can therefore be read with true,
 * and a failed reading can leave Sucesso at "true". Each case starts from a fresh TLeitura, so no
 * value carries over between cases.
 */
#include <gtest/gtest.h>

#include <QDate>
#include <QDateTime>
#include <utility>
#include <vector>

#include "platform/base/date_time.h"
#include "transport/ciot/library/xml/core/ciot_retorno.h"

namespace transport::ciot {
namespace {

using platform::base::DateTimeToTDateTime;
using TPares = std::vector<std::pair<const char*, const char*>>;

// Midnight matches the replies, whose dates carry no time: "31/01/2025" is compared with Em(2025,
// 1, 31).
TDateTime Em(int a, int m, int d) {
    return DateTimeToTDateTime(QDateTime(QDate(a, m, d), QTime(0, 0)));
}

// Keys and values go in without escaping, so a caller must write them as XML text, as in "Sucesso
// &amp; ok". The pairs keep their order and their duplicates, which a map would lose. The extra
// text lands after the last pair but still inside the return element, for shapes a pair cannot
// express, such as a key without a value.
QString Resposta(const TPares& pares, const QString& extra = QString()) {
    QString s = QStringLiteral(
        "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>"
        "<ns2:executeResponse xmlns:ns2=\"http://webservice.pamcard.jee\"><return "
        "xmlns:xsi=\"x\">");
    for (const auto& [k, v] : pares)
        s += QStringLiteral("<fields><key>") + QString::fromUtf8(k) +
             QStringLiteral("</key><value>") + QString::fromUtf8(v) +
             QStringLiteral("</value></fields>");
    return s + extra +
           QStringLiteral("</return></ns2:executeResponse></soap:Body></soap:Envelope>");
}

// Owns the reader together with its result, so a reference taken from Ret is valid only while this
// object lives.
struct TLeitura {
    TRetornoEnvio r;
    // Integrator, operation and text must all be in place before LerXml, because the operation
    // decides which keys are taken into the result. The returned flag is not the acceptance: a
    // refusal with code 5 still gives true.
    bool Ler(TpOperacao op, const QString& texto) {
        r.Integradora = TCIOTIntegradora::iPamcard;
        r.Operacao = op;
        r.Leitor().Arquivo = texto;
        return r.LerXml();
    }
    TRetEnvio& Ret() { return r.RetEnvio(); }
};

// Numbered keys count from 1 while the lists count from 0, so viagem.veiculo2.rntrc is expected in
// Veiculos()[1]. The length of a list is announced by its own qtde key.
TEST(LeituraRetornoPamcard, TheTripQueryOfTheChannel) {
    TLeitura l;
    EXPECT_TRUE(l.Ler(TpOperacao::opObterCodigoIOT,
                      Resposta({{"mensagem.codigo", "0"},
                                {"mensagem.descricao", "Sucesso &amp; ok"},
                                {"viagem.digito", "7"},
                                {"viagem.id", "4455"},
                                {"viagem.antt.ciot.numero", "123456789012"},
                                {"viagem.antt.protocolo", "PROT"},
                                {"viagem.antt.ciot.geracao.data", "31/01/2025"},
                                {"viagem.antt.ciot.encerramento.data", "05/02/2025"},
                                {"viagem.antt.ciot.encerramento.protocolo", "ENC"},
                                {"viagem.antt.ciot.cancelamento.data", "06/02/2025"},
                                {"viagem.antt.ciot.cancelamento.protocolo", "CAN"},
                                {"VIAGEM.ID.CLIENTE", "123"},
                                {"viagem.id.cliente", "segundo"},
                                {"viagem.veiculo.qtde", "2"},
                                {"viagem.veiculo1.placa", "ABC-1D23"},
                                {"viagem.veiculo2.placa", "DEF4G56"},
                                {"viagem.veiculo2.rntrc", "12345678"},
                                {"viagem.carga.tipo", "12"},
                                {"viagem.carga.peso", "1500.50"},
                                {"viagem.obter.postos", "S"},
                                {"viagem.obter.uf", "N"},
                                {"viagem.pedagio.idavolta", "1"},
                                {"viagem.pedagio.roteirizar", "true"},
                                {"viagem.parcela.qtde", "1"},
                                {"viagem.parcela1.data", "10/02/2025"},
                                {"viagem.parcela1.tipo", "2"},
                                {"viagem.parcela1.valor", "100.00"},
                                {"viagem.quitacao.desconto.faixa.qtde", "0"}})));
    TRetEnvio& r = l.Ret();
    EXPECT_EQ(r.Sucesso, "true");
    EXPECT_EQ(r.Codigo, "0");
    // The entity is decoded once on the way in, so the expected text has a plain ampersand.
    EXPECT_EQ(r.Mensagem, "Sucesso & ok");
    EXPECT_EQ(r.Digito, "7");
    EXPECT_EQ(r.Id, "4455");
    EXPECT_EQ(r.CodigoIdentificacaoOperacao, "123456789012");
    EXPECT_EQ(r.Protocolo, "PROT");
    // Dates are read day first: 05/02/2025 is the 5th of February, not the 2nd of May.
    EXPECT_DOUBLE_EQ(r.Data, Em(2025, 1, 31));
    EXPECT_DOUBLE_EQ(r.DataEncerramento, Em(2025, 2, 5));
    EXPECT_DOUBLE_EQ(r.DataCancelamento, Em(2025, 2, 6));
    // Cancelled wins over closed.
    EXPECT_EQ(r.EstadoCiot, tpEstadoCIOT::ecCancelado);
    // Keys in any case; the first pair of a key counts.
    EXPECT_EQ(r.IdOperacaoCliente, "123");
    // ASSERT rather than EXPECT, because the next lines index the list and must not run on a
    // shorter one.
    ASSERT_EQ(r.Veiculos().Count(), 2);
    // The hyphen of "ABC-1D23" is dropped from the plate.
    EXPECT_EQ(r.Veiculos()[0].Placa(), "ABC1D23");
    EXPECT_EQ(r.Veiculos()[1].RNTRC, "12345678");
    // The code 12 is accepted here, while 13 makes the same operation fail in the next test.
    EXPECT_EQ(r.CodigoTipoCarga, tpTipoCarga::tpGranelPressurizada);
    EXPECT_DOUBLE_EQ(r.PesoCarga, 1500.5);
    // Flags: only "S" is true.
    EXPECT_TRUE(r.Rota().ObterPostos);
    EXPECT_FALSE(r.Rota().ObterUf);
    // The reply sends "1" for this flag and "true" for the next one, and both must read as false.
    // The ANTT reader differs: there a 1 or the text "True" sets a flag.
    EXPECT_FALSE(r.Pedagio().IdaVolta);
    EXPECT_FALSE(r.Pedagio().Roteirizar);
    ASSERT_EQ(r.Parcelas().Count(), 1);
    EXPECT_DOUBLE_EQ(r.Parcelas()[0].Data, Em(2025, 2, 10));
    EXPECT_EQ(r.Parcelas()[0].Subtipo, 2);
    // An announced count of 0 gives an empty list and does not fail the reading.
    EXPECT_EQ(r.Quitacao().DescontoFaixas().Count(), 0);
    // Grupo holds the pairs rewritten as elements named after their keys, in reply order. The
    // compared prefix stops before the description's text, so this check does not depend on how
    // the ampersand is written there.
    EXPECT_TRUE(l.r.Leitor().Grupo.startsWith(
        "<return><mensagem.codigo>0</mensagem.codigo><mensagem.descricao>"));
}

// Crosses the two outcomes: refusals that read well, readings that fail after an acceptance, and
// replies that fail before Sucesso is set at all.
TEST(LeituraRetornoPamcard, RefusalsFailuresAndMalformedPairs) {
    {
        SCOPED_TRACE("recusa de um contrato");
        TLeitura l;
        // Code 5 gives "false" and keeps the message, but viagem.id is not taken from a refused
        // contract: Id stays empty although the reply carries "1".
        EXPECT_TRUE(l.Ler(TpOperacao::opAdicionar, Resposta({{"mensagem.codigo", "5"},
                                                             {"mensagem.descricao", "Recusado"},
                                                             {"viagem.id", "1"}})));
        EXPECT_EQ(l.Ret().Sucesso, "false");
        EXPECT_EQ(l.Ret().Mensagem, "Recusado");
        EXPECT_EQ(l.Ret().Id, "");
    }
    {
        SCOPED_TRACE("PayParcel recusado enche os documentos");
        TLeitura l;
        // Payments differ from contracts: a refusal still fills the list, since single instalments
        // may have gone through. Here the reply as a whole has code 9, while the first instalment
        // has code 0 and the second has code 7.
        EXPECT_TRUE(l.Ler(TpOperacao::opAdicionarPagamento,
                          Resposta({{"mensagem.codigo", "9"},
                                    {"mensagem.parcela.qtde", "2"},
                                    {"mensagem.parcela1.codigo", "0"},
                                    {"mensagem.parcela1.descricao", "Paga"},
                                    {"mensagem.parcela2.codigo", "7"},
                                    {"mensagem.parcela2.descricao", "Recusada"}})));
        EXPECT_EQ(l.Ret().Sucesso, "false");
        ASSERT_EQ(l.Ret().DocumentoPagamento().Count(), 2);
        // Code and description are joined into one text, so 7 and "Recusada" become "7 -
        // Recusada".
        EXPECT_EQ(l.Ret().DocumentoPagamento()[1].Mensagem, "7 - Recusada");
    }
    {
        SCOPED_TRACE("rota sem id depois do aceite");
        TLeitura l;
        // The empty route id fails the reading, but code 0 was handled before it, so Sucesso is
        // already "true". A caller has to look at both values.
        EXPECT_FALSE(l.Ler(TpOperacao::opIncluirRota,
                           Resposta({{"mensagem.codigo", "0"}, {"viagem.rota.id", ""}})));
        EXPECT_EQ(l.Ret().Sucesso, "true");
    }
    {
        SCOPED_TRACE("tipo de carga 13 depois do aceite");
        TLeitura l;
        // A cargo type of 13 fails the reading without undoing it: the acceptance and the id 44
        // stay in the result.
        EXPECT_FALSE(l.Ler(TpOperacao::opObterCodigoIOT, Resposta({{"mensagem.codigo", "0"},
                                                                   {"viagem.id", "44"},
                                                                   {"viagem.carga.tipo", "13"}})));
        EXPECT_EQ(l.Ret().Sucesso, "true");
        EXPECT_EQ(l.Ret().Id, "44");
    }
    {
        SCOPED_TRACE("sem return");
        TLeitura l;
        // With no return element nothing is judged, so Sucesso stays empty, which is neither
        // "true" nor "false".
        EXPECT_FALSE(l.Ler(TpOperacao::opCancelar, "<soap:Envelope><x/></soap:Envelope>"));
        EXPECT_EQ(l.Ret().Sucesso, "");
    }
    {
        SCOPED_TRACE("declaracao de tipo");
        TLeitura l;
        // The entity stands for "0", so expanding it would turn this reply into an acceptance. The
        // empty Sucesso shows that it was not.
        EXPECT_FALSE(l.Ler(TpOperacao::opCancelar, "<!DOCTYPE r [<!ENTITY e \"0\">]>" +
                                                       Resposta({{"mensagem.codigo", "&e;"}})));
        EXPECT_EQ(l.Ret().Sucesso, "");
    }
    {
        SCOPED_TRACE("valor vazio e chave pendente");
        TLeitura l;
        // An empty value element reads as empty text, and a key with no value is left out without
        // failing the reading. The card number between the two still arrives.
        EXPECT_TRUE(l.Ler(TpOperacao::opIncluirCartaoPortador,
                          Resposta({{"mensagem.codigo", "0"}},
                                   "<fields><key>mensagem.descricao</key><value/></fields>"
                                   "<fields><key>viagem.cartao.numero</key><value>55</value>"
                                   "</fields><fields><key>chave pendente</key></fields>")));
        EXPECT_EQ(l.Ret().Mensagem, "");
        EXPECT_EQ(l.Ret().CartaoNumero, "55");
        EXPECT_FALSE(l.r.Leitor().Grupo.contains("pendente"));
    }
}

// The same kind of value can sit under different keys depending on the operation, so each block
// sends the spelling its own operation expects.
TEST(LeituraRetornoPamcard, ClosingRoutingTollCardAndMinimumFreight) {
    {
        TLeitura l;
        // Closing takes its protocol from encerramento.numero, and the general protocol from
        // viagem.antt.ciot.protocolo, where the trip query above had it under
        // viagem.antt.protocolo.
        EXPECT_TRUE(
            l.Ler(TpOperacao::opEncerrar, Resposta({{"mensagem.codigo", "0"},
                                                    {"viagem.antt.ciot.encerramento.numero", "E1"},
                                                    {"viagem.antt.ciot.numero", "C1"},
                                                    {"viagem.antt.ciot.protocolo", "P1"}})));
        EXPECT_EQ(l.Ret().ProtocoloEncerramento, "E1");
        EXPECT_EQ(l.Ret().CodigoIdentificacaoOperacao, "C1");
        EXPECT_EQ(l.Ret().Protocolo, "P1");
    }
    {
        TLeitura l;
        // Routing announces its toll plazas with pracas.quantidade, while the contract at the end
        // of this test uses praca.qtde. Points, states and stations each bring a qtde of their
        // own, and the single entry numbered 1 becomes index 0.
        EXPECT_TRUE(l.Ler(TpOperacao::opRoteirizar,
                          Resposta({{"mensagem.codigo", "0"},
                                    {"viagem.origem.cidade.nome", "Sao Paulo"},
                                    {"viagem.pedagio.km", "430.1234"},
                                    {"viagem.pedagio.pracas.quantidade", "1"},
                                    {"viagem.pedagio.praca1.nome", "Praca"},
                                    {"viagem.pedagio.praca1.valor", "12.50"},
                                    {"viagem.ponto.qtde", "1"},
                                    {"viagem.ponto1.km", "215.5"},
                                    {"viagem.uf.qtde", "1"},
                                    {"viagem.uf1.sigla", "RJ"},
                                    {"viagem.posto.qtde", "1"},
                                    {"viagem.posto1.endereco.cep", "01001000"}})));
        TRetEnvio& r = l.Ret();
        EXPECT_EQ(r.Rota().OrigemCidadeNome, "Sao Paulo");
        EXPECT_DOUBLE_EQ(r.Pedagio().Km, 430.1234);
        // The counts are asserted before each index, so a list that was not filled ends the test
        // instead of being read out of range.
        ASSERT_EQ(r.Pedagio().Pracas().Count(), 1);
        EXPECT_DOUBLE_EQ(r.Pedagio().Pracas()[0].Valor, 12.5);
        ASSERT_EQ(r.Rota().Pontos().Count(), 1);
        EXPECT_DOUBLE_EQ(r.Rota().Pontos()[0].Km, 215.5);
        ASSERT_EQ(r.Ufs().Count(), 1);
        EXPECT_EQ(r.Ufs()[0].Sigla, "RJ");
        ASSERT_EQ(r.Postos().Count(), 1);
        EXPECT_EQ(r.Postos()[0].Endereco().CEP, "01001000");
    }
    {
        TLeitura l;
        // One key is the beginning of another here. The amounts differ, 30 and 25, so taking
        // viagem.pedagio.valor for the loaded value would show.
        EXPECT_TRUE(l.Ler(TpOperacao::opPagamentoPedagio,
                          Resposta({{"mensagem.codigo", "0"},
                                    {"viagem.pedagio.valor", "30.00"},
                                    {"viagem.pedagio.valor.carregado", "25.00"},
                                    {"viagem.pedagio.protocolo", "TP"}})));
        EXPECT_DOUBLE_EQ(l.Ret().Pedagio().ValorCarregado, 25);
        EXPECT_EQ(l.Ret().Pedagio().Protocolo, "TP");
    }
    {
        TLeitura l;
        // The total and its two parts also share a key prefix; 2000, 1200 and 800 are all
        // different, so a mixed-up key gives a wrong number.
        EXPECT_TRUE(l.Ler(TpOperacao::opConsultarFreteMinimo,
                          Resposta({{"mensagem.codigo", "0"},
                                    {"viagem.frete.minimo.valor", "2000.00"},
                                    {"viagem.frete.minimo.valor.ida", "1200.00"},
                                    {"viagem.frete.minimo.valor.retorno", "800.00"}})));
        EXPECT_DOUBLE_EQ(l.Ret().ValorFreteMinimo, 2000);
        EXPECT_DOUBLE_EQ(l.Ret().ValorFreteMinimoRetorno, 800);
    }
    {
        TLeitura l;
        // No key in this reply carries a state: an accepted contract with a CIOT number is
        // expected to come out as ecEmViagem.
        EXPECT_TRUE(
            l.Ler(TpOperacao::opAdicionar, Resposta({{"mensagem.codigo", "0"},
                                                     {"viagem.id", "77"},
                                                     {"viagem.antt.ciot.numero", "123456789012"},
                                                     {"viagem.antt.ciot.protocolo", "P"},
                                                     {"viagem.pedagio.praca.qtde", "1"},
                                                     {"viagem.pedagio.praca1.seq", "3"}})));
        EXPECT_EQ(l.Ret().Id, "77");
        EXPECT_EQ(l.Ret().EstadoCiot, tpEstadoCIOT::ecEmViagem);
        ASSERT_EQ(l.Ret().Pedagio().Pracas().Count(), 1);
        EXPECT_EQ(l.Ret().Pedagio().Pracas()[0].Seq, 3);
    }
}

}  // namespace
}  // namespace transport::ciot
