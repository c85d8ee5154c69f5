/*
 * Pins the request text and the alerts of the ANTT writer. Most tests fill the model of a fresh
 * fixture, run one operation and compare the text, so key order and the choice between quoted text
 * and number matter as much as the values. PreencherComoCanal gives a complete declaration, and
 * the other declaration cases change a few fields of it. The remaining tests call the formatting
 * and classification functions directly.
 */
#include "transport/ciot/library/xml/core/ciotw_antt.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QJsonDocument>
#include <QTime>
#include <functional>

#include "platform/base/date_time.h"
#include "transport/ciot/library/model/core/ciot.h"
#include "transport/ciot/library/xml/core/testing/ciotw_escrita_teste.h"

namespace transport::ciot {
namespace {

using namespace antt;
using namespace teste;

// The ANTT writer over its own model, with a clock the test sets.
struct TEscritaANTT : TEscritaIntegradora {
    TEscritaANTT() : TEscritaIntegradora(TCIOTIntegradora::iANTT) {
        // A fixed time makes the default declaration date repeatable: cases that leave
        // DataDeclaracao at zero expect "2025-01-31T10:20:30".
        Writer().Relogio = [] { return QDateTime(QDate(2025, 1, 31), QTime(10, 20, 30)); };
    }
    // The cast holds only while the frame keeps the iANTT integrator chosen in the constructor;
    // another integrator would put a writer of a different class there.
    TCIOTW_ANTT& Writer() { return static_cast<TCIOTW_ANTT&>(frame.CIOTWClass()); }
    QString Json() { return Gerador().ArquivoFormatoXML; }
};

// The declaration as the ANTT channel fills it (lotação, one payment by bank transfer).
void PreencherComoCanal(TAdicionarOperacao& o) {
    o.IdOperacaoCliente = "OP1";
    o.TipoViagem = TpTipoViagem::Padrao;
    // The documents carry punctuation on purpose for the expected texts, which hold only
    // "52998224725" and "12345678000195".
    o.Contratado().CpfOuCnpj = "529.982.247-25";
    // Six digits, so the expected text is padded to "000123456".
    o.Contratado().RNTRC = "12.345-6";
    o.Contratante().CpfOuCnpj = "12.345.678/0001-95";
    o.Destinatario().CpfOuCnpj = "11222333000181";
    o.ValorFrete = 2500;
    o.CodigoNCMNaturezaCarga = 8471;
    o.CodigoTipoCarga = tpTipoCarga::tpCargaGeral;
    o.PesoCarga = 1500.5;
    // The only one of the three indicators set to true, so a swap with the other two would show in
    // the expected text.
    o.ComposicaoVeicular = true;
    TVeiculoCollectionItem& cavalo = o.Veiculos().New();
    cavalo.SetPlaca("ABC1D23");
    cavalo.RNTRC = "12345678";
    cavalo.NumeroEixos = 3;
    TVeiculoCollectionItem& reboque = o.Veiculos().New();
    reboque.SetPlaca("DEF4G56");
    // No RNTRC is set for the second vehicle, so the expected text has no such member for it.
    reboque.NumeroEixos = 2;
    TViagemCollectionItem& v = o.Viagens().New();
    // Both ends get municipality, postal code and coordinates. Coordinates win, and a case can
    // reach a lower kind by blanking one field.
    v.CodigoMunicipioOrigem = 3550308;
    v.CodigoMunicipioDestino = 3304557;
    v.CepOrigem = "01001-000";
    v.CepDestino = "20040-002";
    v.LatitudeOrigem = -23.55052;
    v.LongitudeOrigem = -46.633308;
    v.LatitudeDestino = -22.906847;
    v.LongitudeDestino = -43.172896;
    v.DistanciaPercorrida = 430;
    // Set although the declaration never writes it; its absence from the expected text checks the
    // flag given to GerarViagem.
    v.QtdViagens = 1;
    TPagamentoCollectionItem& p = o.Pagamentos().New();
    // Not payment in instalments, so no number, due date or amount is expected.
    p.IndicadorPagamento = "0";
    p.CpfCnpjCreditado = "52998224725";
    p.CodigoPagamento = "CP1";
    p.TipoPagamento = TpTipoPagamento::TransferenciaBancaria;
    // A current account with no Pix key gives payment type 2, with institution, agency and
    // account.
    PreencherConta(p.InformacoesBancarias(), tpTipoConta::tcContaCorrente);
}

void Parcelar(TAdicionarOperacao& o) {
    // The payment by transfer has to go first, or the list would hold three payments instead of
    // two.
    o.Pagamentos().Clear();
    for (int i = 1; i <= 2; ++i) {
        TPagamentoCollectionItem& p = o.Pagamentos().New();
        p.IndicadorPagamento = "1";
        p.NumeroParcela = i;
        // The two due dates are 10 and 20 February 2025.
        p.DataDeLiberacao = Em(2025, 2, 10 * i);
        p.Valor = 1250;
        p.CpfCnpjCreditado = "52998224725";
        // Outros gives type 5, which carries no bank members.
        p.TipoPagamento = TpTipoPagamento::Outros;
    }
}

// Shows which values are bare numbers (TipoOperacao, TipoPagamento, DistanciaPercorrida) and which
// are quoted, among them the amounts, the axle count and the true or false texts.
const char* const kLotacao =
    R"({"IdOperacaoTransporte":"OP1","TipoOperacao":1,"CpfCnpjContratado":"52998224725",)"
    R"("RNTRCContratado":"000123456","CpfCnpjContratante":"12345678000195",)"
    R"("CpfCnpjDestinatario":"11222333000181","ValorFrete":"2500.00",)"
    R"("DataDeclaracao":"2025-01-31T10:20:30","IndContingencia":"false",)"
    R"("Veiculos":[{"Placa":"ABC1D23","RNTRC":"012345678","NumeroEixos":"3"},)"
    R"({"Placa":"DEF4G56","NumeroEixos":"2"}],)"
    R"("OrigemDestino":[{"Origem":{"LatitudeOrigem":"-23.550520","LongitudeOrigem":"-46.633308"},)"
    R"("Destino":{"LatitudeDestino":"-22.906847","LongitudeDestino":"-43.172896"},)"
    R"("DistanciaPercorrida":430}],)"
    R"("DadosCarga":{"CodigoNaturezaCarga":"8471","PesoCarga":"1500.50","CodigoTipoCarga":"5"},)"
    R"("InfPagamento":[{"TipoPagamento":2,"CodigoInstituicaoFinanceira":"341",)"
    R"("NumeroAgencia":"1234","NumeroConta":"56789-0","CpfCnpjCreditado":"52998224725",)"
    R"("CodigoPagamento":"CP1","IndPagamento":"0"}],)"
    R"("InfIndicadoresOperacionais":{"IndAltoDesempenho":"false","IndRetornoVazio":"false",)"
    R"("ComposicaoVeicular":"true"}})";

// The expected request is the whole JSON text.
const TCasoGolden<const char*> kGoldens[] = {
    {"lotacao", TpOperacao::opAdicionar,
     [](TCIOT& c) { PreencherComoCanal(c.AdicionarOperacao()); }, true, kLotacao},
    {"fracionado", TpOperacao::opAdicionar,
     [](TCIOT& c) {
         TAdicionarOperacao& o = c.AdicionarOperacao();
         PreencherComoCanal(o);
         // Type 2 brings the list of contractors into DadosCarga and removes the indicators block
         // that type 1 has.
         o.TipoViagem = TpTipoViagem::Fracionado;
         o.ContratantesCargaFracionada().New().CpfOuCnpj = "12.345.678/0001-95";
         o.ContratantesCargaFracionada().New().CpfOuCnpj = "529.982.247-25";
         // One zero latitude takes the coordinates away from the origin. The destination still has
         // its own, but the highest kind both share is now the postal code.
         o.Viagens()[0].LatitudeOrigem = 0;
         // A given date replaces the fixture's clock, and the seconds come out as 00.
         o.DataDeclaracao = Em(2025, 2, 1, 7, 5);
     },
     true,
     R"({"IdOperacaoTransporte":"OP1","TipoOperacao":2,"CpfCnpjContratado":"52998224725",)"
     R"("RNTRCContratado":"000123456","CpfCnpjContratante":"12345678000195",)"
     R"("CpfCnpjDestinatario":"11222333000181","ValorFrete":"2500.00",)"
     R"("DataDeclaracao":"2025-02-01T07:05:00","IndContingencia":"false",)"
     R"("Veiculos":[{"Placa":"ABC1D23","RNTRC":"012345678","NumeroEixos":"3"},)"
     R"({"Placa":"DEF4G56","NumeroEixos":"2"}],)"
     R"("OrigemDestino":[{"Origem":{"CepOrigem":"01001000"},"Destino":{"CepDestino":"20040002"},)"
     R"("DistanciaPercorrida":430}],)"
     R"("DadosCarga":{"CodigoNaturezaCarga":"8471","PesoCarga":"1500.50","CodigoTipoCarga":"5",)"
     R"("ContratantesCargFrac":["12345678000195","52998224725"]},)"
     R"("InfPagamento":[{"TipoPagamento":2,"CodigoInstituicaoFinanceira":"341",)"
     R"("NumeroAgencia":"1234","NumeroConta":"56789-0","CpfCnpjCreditado":"52998224725",)"
     R"("CodigoPagamento":"CP1","IndPagamento":"0"}]})"},
    {"TAC agregado em parcelas", TpOperacao::opAdicionar,
     [](TCIOT& c) {
         TAdicionarOperacao& o = c.AdicionarOperacao();
         PreencherComoCanal(o);
         o.TipoViagem = TpTipoViagem::TAC_Agregado;
         // Type 3 must leave the start date out but keep the end date, so both are set.
         o.DataInicioViagem = Em(2025, 2, 1);
         o.DataFimViagem = Em(2025, 3, 1);
         // Nine digits pass unchanged; in the other declarations this optional member is missing
         // because it is not set.
         o.Contratante().RNTRC = "987654321";
         // A single vehicle with nothing but its plate shows that RNTRC and NumeroEixos disappear
         // when unset.
         o.Veiculos().Clear();
         o.Veiculos().New().SetPlaca("ABC1D23");
         Parcelar(o);
     },
     true,
     R"({"IdOperacaoTransporte":"OP1","TipoOperacao":3,"CpfCnpjContratado":"52998224725",)"
     R"("RNTRCContratado":"000123456","CpfCnpjContratante":"12345678000195",)"
     R"("RNTRCContratante":"987654321","ValorFrete":"2500.00",)"
     R"("DataDeclaracao":"2025-01-31T10:20:30","IndContingencia":"false",)"
     R"("DataFimViagem":"2025-03-01","Veiculos":[{"Placa":"ABC1D23"}],)"
     R"("InfPagamento":[{"TipoPagamento":5,"CpfCnpjCreditado":"52998224725","IndPagamento":"1",)"
     R"("NumeroParcela":"1","DataVencimento":"2025-02-10","ValorParcela":"1250.00"},)"
     R"({"TipoPagamento":5,"CpfCnpjCreditado":"52998224725","IndPagamento":"1",)"
     R"("NumeroParcela":"2","DataVencimento":"2025-02-20","ValorParcela":"1250.00"}]})"},
    {"retificacao com locais e carga", TpOperacao::opRetificar,
     [](TCIOT& c) {
         TRetificarOperacao& r = c.RetificarOperacao();
         // The code is copied as it stands, and its slash is expected without an escape.
         r.CodigoIdentificacaoOperacao = "123456789012/1234";
         r.ValorFrete = 2600;
         r.DataFimViagem = Em(2025, 2, 5);
         r.CodigoMunicipioOrigem = 3550308;
         // The postal code is given at one end only, so the shared kind is the municipality and no
         // Cep member is expected.
         r.CepOrigem = "01001-000";
         r.CodigoMunicipioDestino = 3304557;
         // The weight alone is enough to write DadosCarga, with PesoCarga as its only member.
         r.PesoCarga = 12.5;
     },
     true,
     R"({"CodigoIdentificacaoOperacao":"123456789012/1234","ValorFrete":"2600.00",)"
     R"("DataFimViagem":"2025-02-05","OrigemDestino":[{"Origem":{"CodigoMunicipioOrigem":"3550308"},)"
     R"("Destino":{"CodigoMunicipioDestino":"3304557"}}],"DadosCarga":{"PesoCarga":"12.50"}})"},
    {"retificacao so do codigo", TpOperacao::opRetificar,
     [](TCIOT& c) { c.RetificarOperacao().CodigoIdentificacaoOperacao = "C"; }, true,
     R"({"CodigoIdentificacaoOperacao":"C"})"},
    {"cancelamento", TpOperacao::opCancelar,
     [](TCIOT& c) {
         c.CancelarOperacao().CodigoIdentificacaoOperacao = "123456789012/1234";
         // Quotation marks inside the reason must come out escaped, or the text would no longer be
         // valid JSON.
         c.CancelarOperacao().Motivo = "Carga \"cancelada\"";
     },
     true,
     R"({"CodigoIdentificacaoOperacao":"123456789012/1234",)"
     R"("MotivoCancelamento":"Carga \"cancelada\""})"},
    {"encerramento com peso e viagens", TpOperacao::opEncerrar,
     [](TCIOT& c) {
         TEncerrarOperacao& e = c.EncerrarOperacao();
         e.CodigoIdentificacaoOperacao = "C";
         // Expected as "1500.50" under PesoTotalCarga, the name used by the closing.
         e.PesoCarga = 1500.5;
         TViagemCollectionItem& v = e.Viagens().New();
         v.CodigoMunicipioOrigem = 3550308;
         v.CodigoMunicipioDestino = 3304557;
         v.DistanciaPercorrida = 430;
         // Unlike the declaration, the closing writes the number of trips, here as the bare number
         // 3.
         v.QtdViagens = 3;
     },
     true,
     R"({"CodigoIdentificacaoOperacao":"C","OrigemDestino":[{"Origem":)"
     R"({"CodigoMunicipioOrigem":"3550308"},"Destino":{"CodigoMunicipioDestino":"3304557"},)"
     R"("DistanciaPercorrida":430,"QtdViagens":3}],"DadosCarga":{"PesoTotalCarga":"1500.50"}})"},
    {"encerramento sem peso nem viagens", TpOperacao::opEncerrar,
     [](TCIOT& c) { c.EncerrarOperacao().CodigoIdentificacaoOperacao = "C"; }, true,
     R"({"CodigoIdentificacaoOperacao":"C"})"},
    {"situacao do transportador", TpOperacao::opConsultarSituacaoTransportador,
     [](TCIOT& c) {
         // The lower-case letters must survive in capitals: "12ABC345000195".
         c.ConsultarTransportador().CpfCnpjInteressado = "12.abc.345/0001-95";
         c.ConsultarTransportador().CpfCnpjTransportador = "529.982.247-25";
         // Seven digits are padded to "001234567".
         c.ConsultarTransportador().RNTRCTransportador = "123.456-7";
     },
     true,
     R"({"CpfCnpjInteressado":"12ABC345000195","CpfCnpjTransportador":"52998224725",)"
     R"("RNTRCTransportador":"001234567"})"},
    {"frota do transportador", TpOperacao::opConsultarFrota,
     [](TCIOT& c) {
         // The interested party and the RNTRC are left unset, and the query must still show them
         // as empty strings.
         c.ConsultarTransportador().CpfCnpjTransportador = "52998224725";
         c.ConsultarTransportador().Placas().New().SetPlaca("ABC1D23");
         c.ConsultarTransportador().Placas().New().SetPlaca("DEF4G56");
     },
     true,
     R"({"CpfCnpjInteressado":"","CpfCnpjTransportador":"52998224725","RNTRCTransportador":"",)"
     R"("Placas":["ABC1D23","DEF4G56"]})"},
    {"frota sem placas", TpOperacao::opConsultarFrota, [](TCIOT&) {}, true,
     R"({"CpfCnpjInteressado":"","CpfCnpjTransportador":"","RNTRCTransportador":"","Placas":[]})"},
    {"excecao", TpOperacao::opConsultarExcecao,
     [](TCIOT& c) { c.ConsultarTransportador().CpfCnpjTransportador = "529.982.247-25"; }, true,
     R"({"CPFCNPJTransportador":"52998224725"})"},
    {"CIOT gerado", TpOperacao::opConsultarCIOTGerado,
     [](TCIOT& c) {
         c.ObterCodigoOperacaoTransporte().CodigoIdentificacaoOperacao = "C";
         // The year is expected as the number 2025; the next case leaves it at zero and expects no
         // member.
         c.ObterCodigoOperacaoTransporte().AnoDeclaracao = 2025;
     },
     true, R"({"CodigoIdentificacaoOperacao":"C","AnoDeclaracao":2025})"},
    {"codigo IOT sem ano", TpOperacao::opObterCodigoIOT,
     [](TCIOT& c) { c.ObterCodigoOperacaoTransporte().CodigoIdentificacaoOperacao = "C"; }, true,
     R"({"CodigoIdentificacaoOperacao":"C"})"},
    {"login", TpOperacao::opLogin, [](TCIOT&) {}, false, ""},
};

// Runs the table case by case. Comparing the whole text catches a member that is extra, missing or
// out of order.
TEST(EscritaANTT, GoldenBodies) {
    for (const auto& c : kGoldens) {
        SCOPED_TRACE(c.nome);
        // A new fixture for each case, so neither model data nor alerts carry over from the one
        // before.
        TEscritaANTT e;
        GerarCaso(e, c);
        EXPECT_EQ(e.Json(), QString::fromUtf8(c.esperado));
        // The login case expects an empty text, which is not a JSON document, so it is not parsed.
        if (*c.esperado) {
            QJsonParseError erro{};
            // Equality alone would pass if the expected text shared a mistake with the writer;
            // parsing proves that the text is well-formed JSON.
            QJsonDocument::fromJson(e.Json().toUtf8(), &erro);
            EXPECT_EQ(erro.error, QJsonParseError::NoError);
        }
    }
}

// Starts from a valid declaration and spoils one thing at a time, so each case must raise exactly
// its own alert.
TEST(EscritaANTT, EveryAlertWithItsTagMessageAndDescription) {
    const struct {
        const char* nome;
        TpOperacao operacao;
        std::function<void(TAdicionarOperacao&)> preencher;
        // The expected texts end in two full stops: one belongs to the message, the other is added
        // when the alert is put together.
        const char* alerta;
    } kCasos[] = {
        {"operacao", TpOperacao::opLogin, [](TAdicionarOperacao&) {},
         "TAG: ID:/Operacao(Operacao) - Operacao nao disponivel para a integradora ANTT.."},
        {"tipo de operacao", TpOperacao::opAdicionar,
         [](TAdicionarOperacao& o) { o.TipoViagem = TpTipoViagem::Indefinido; },
         "TAG: ID:/TipoOperacao(Tipo de Operacao) - Tipo de viagem invalido para a integradora "
         "ANTT. Utilize Padrao, Fracionado ou TAC_Agregado.."},
        {"id", TpOperacao::opAdicionar, [](TAdicionarOperacao& o) { o.IdOperacaoCliente.clear(); },
         "TAG: ID:/IdOperacaoTransporte(Id da Operacao de Transporte) - O Codigo Identificador "
         "da Operacao de Transporte (IdOperacaoCliente) deve ser informado.."},
        {"veiculos", TpOperacao::opAdicionar, [](TAdicionarOperacao& o) { o.Veiculos().Clear(); },
         "TAG: ID:/Veiculos(Veiculos) - Deve ser informado ao menos um veiculo.."},
        {"pagamentos", TpOperacao::opAdicionar,
         [](TAdicionarOperacao& o) { o.Pagamentos().Clear(); },
         "TAG: ID:/InfPagamento(Informacoes do Pagamento) - Deve ser informado ao menos um "
         "pagamento.."},
        {"contingencia", TpOperacao::opAdicionar,
         [](TAdicionarOperacao& o) { o.IndContingencia = true; },
         "TAG: ID:/JustificativaContingencia(Justificativa da Contingencia) - A justificativa "
         "deve ser informada quando IndContingencia = true.."},
        {"origem e destino", TpOperacao::opAdicionar,
         [](TAdicionarOperacao& o) {
             // The origin keeps only its coordinates and the destination only its municipality,
             // because a zero latitude voids the pair. No kind is left in common.
             TViagemCollectionItem& v = o.Viagens()[0];
             v.CodigoMunicipioOrigem = 0;
             v.CepOrigem.clear();
             v.LatitudeDestino = 0;
             v.CepDestino.clear();
         },
         "TAG: ID:/OrigemDestino(Origem/Destino) - Origem e destino devem ser informados com o "
         "mesmo tipo de localizacao (municipio, CEP ou coordenadas).."},
    };
    for (const auto& c : kCasos) {
        SCOPED_TRACE(c.nome);
        TEscritaANTT e;
        PreencherComoCanal(e.ciot.AdicionarOperacao());
        // Applied after the filling, since it undoes part of it.
        c.preencher(e.ciot.AdicionarOperacao());
        EXPECT_FALSE(e.Gerar(c.operacao));
        // Compares the whole list, so a second alert caused by the same change would also fail the
        // case.
        EXPECT_EQ(e.Gerador().ListaDeAlertas, QStringList{QString::fromUtf8(c.alerta)});
        // The body is built all the same, except for an operation without one.
        EXPECT_EQ(e.Json().isEmpty(), c.operacao == TpOperacao::opLogin);
    }
}

// Three separate declarations: a trip kind the ANTT does not take, a zero freight with the clock's
// date, and payments that carry no ordinary bank transfer.
TEST(EscritaANTT, EdgeCasesOfTheDeclaration) {
    {
        SCOPED_TRACE("frota");
        TEscritaANTT e;
        PreencherComoCanal(e.ciot.AdicionarOperacao());
        // Frota maps to operation type 0, so the result is false but the body is there to inspect.
        e.ciot.AdicionarOperacao().TipoViagem = TpTipoViagem::Frota;
        e.ciot.AdicionarOperacao().DataInicioViagem = Em(2025, 2, 1);
        EXPECT_FALSE(e.Gerar(TpOperacao::opAdicionar));
        const QString j = e.Json();
        EXPECT_TRUE(j.contains(R"("TipoOperacao":0,)"));
        // Type 0 follows the branches for types other than 3, which is why recipient, start date,
        // trips and cargo all appear.
        for (const char* chave : {"CpfCnpjDestinatario", "\"DataInicioViagem\":\"2025-02-01\"",
                                  "OrigemDestino", "DadosCarga"})
            EXPECT_TRUE(j.contains(QString::fromUtf8(chave))) << chave;
        // The indicators belong to type 1 only.
        EXPECT_FALSE(j.contains("InfIndicadoresOperacionais"));
    }
    {
        SCOPED_TRACE("frete zero e data da declaracao pelo relogio");
        TEscritaANTT e;
        PreencherComoCanal(e.ciot.AdicionarOperacao());
        e.ciot.AdicionarOperacao().ValorFrete = 0;
        // Replaces the fixture's clock. DataDeclaracao is still zero, so this time must reach the
        // text.
        e.Writer().Relogio = [] { return QDateTime(QDate(2026, 12, 31), QTime(23, 59, 58)); };
        EXPECT_TRUE(e.Gerar(TpOperacao::opAdicionar));
        EXPECT_TRUE(e.Json().contains(
            R"("ValorFrete":"","DataDeclaracao":"2026-12-31T23:59:58","IndContingencia")"));
    }
    {
        SCOPED_TRACE("pix e eFRETE");
        TEscritaANTT e;
        TAdicionarOperacao& o = e.ciot.AdicionarOperacao();
        PreencherComoCanal(o);
        // The payment is still a bank transfer with account data, but the key makes it type 6 and
        // the bank members must vanish.
        o.Pagamentos()[0].ValorChavePix = "pix@exemplo.com";
        o.Pagamentos()[0].IdentificadorPix = "ID1";
        TPagamentoCollectionItem& cartao = o.Pagamentos().New();
        cartao.TipoPagamento = TpTipoPagamento::eFRETE;
        // Only the hyphen goes; the leading zeros stay, giving "001".
        cartao.InformacoesBancarias().InstituicaoBancaria = "0-01";
        // Present in the model yet missing from the expected text, since type 1 sends no agency.
        cartao.InformacoesBancarias().Agencia = "1";
        // No account is set, so the card number is expected in NumeroConta.
        cartao.InformacoesBancarias().Cartao().Numero = "5555";
        EXPECT_TRUE(e.Gerar(TpOperacao::opAdicionar));
        EXPECT_TRUE(e.Json().contains(
            R"("InfPagamento":[{"TipoPagamento":6,"ChavePix":"pix@exemplo.com",)"
            R"("IdentificadorPix":"ID1","CpfCnpjCreditado":"52998224725","CodigoPagamento":"CP1",)"
            R"("IndPagamento":"0"},{"TipoPagamento":1,"CodigoInstituicaoFinanceira":"001",)"
            R"("NumeroConta":"5555","CpfCnpjCreditado":"","IndPagamento":"0"}])"));
    }
}

// Checks the precedence directly: rows with a key give 6 whatever the type, and the account type
// matters only for bank transfers.
TEST(EscritaANTT, PaymentTypeAndIndicator) {
    const struct {
        const char* pix;
        TpTipoPagamento tipo;
        tpTipoConta conta;
        int esperado;
    } kTipos[] = {
        {"chave", TpTipoPagamento::TransferenciaBancaria, tpTipoConta::tcContaCorrente, 6},
        {"chave", TpTipoPagamento::eFRETE, tpTipoConta::tcIndefinido, 6},
        {"", TpTipoPagamento::eFRETE, tpTipoConta::tcContaPoupanca, 1},
        {"", TpTipoPagamento::Parceiro, tpTipoConta::tcIndefinido, 1},
        {"", TpTipoPagamento::Outros, tpTipoConta::tcContaCorrente, 5},
        {"", TpTipoPagamento::DepositoAgendado, tpTipoConta::tcIndefinido, 5},
        {"", TpTipoPagamento::TransferenciaBancaria, tpTipoConta::tcContaPoupanca, 3},
        {"", TpTipoPagamento::TransferenciaBancaria, tpTipoConta::tcContaPagamentos, 4},
        {"", TpTipoPagamento::TransferenciaBancaria, tpTipoConta::tcContaCorrente, 2},
        {"", TpTipoPagamento::TransferenciaBancaria, tpTipoConta::tcIndefinido, 2},
    };
    for (const auto& c : kTipos) {
        // Built outside a declaration, because the function needs nothing but the payment itself.
        TPagamentoCollectionItem p;
        p.ValorChavePix = c.pix;
        p.TipoPagamento = c.tipo;
        p.InformacoesBancarias().TipoConta = c.conta;
        EXPECT_EQ(ObterTipoPagamento(p), c.esperado) << c.esperado;
    }
    const struct {
        const char* texto;
        int esperado;
    } kIndicadores[] = {{"1", 1}, {"APrazo", 1}, {"aprazo", 1}, {"a prazo", 1}, {"A PRAZO", 1},
                        {"2", 0}, {"0", 0},      {"", 0},       {" 1", 0},      {"AVista", 0}};
    // The words match in any case, but " 1" with a leading space must give 0.
    for (const auto& c : kIndicadores)
        EXPECT_EQ(ObterIndicadorPagamento(QString::fromUtf8(c.texto)), c.esperado) << c.texto;
    EXPECT_EQ(ObterTipoOperacao(TpTipoViagem::Padrao), 1);
    EXPECT_EQ(ObterTipoOperacao(TpTipoViagem::Fracionado), 2);
    EXPECT_EQ(ObterTipoOperacao(TpTipoViagem::TAC_Agregado), 3);
    // Frota and Indefinido both give 0, the value that raises the alert in a declaration.
    EXPECT_EQ(ObterTipoOperacao(TpTipoViagem::Frota), 0);
    EXPECT_EQ(ObterTipoOperacao(TpTipoViagem::Indefinido), 0);
}

// Checks the choice for a single end first, then the choice for a pair through the rectification.
TEST(EscritaANTT, LocationKindsOfTheTripEnds) {
    const TLocalizacaoANTT completo = PreencherLocalizacao(3550308, "01001-000", -23.55, -46.63);
    EXPECT_EQ(completo.Cep, "01001000");
    EXPECT_EQ(ObterTipoLocalizacao(completo), 3);
    // With a zero latitude the postal code is next in line; below, a zero longitude and no postal
    // code leave the municipality.
    EXPECT_EQ(ObterTipoLocalizacao(PreencherLocalizacao(3550308, "01001000", 0, -46.63)), 2);
    EXPECT_EQ(ObterTipoLocalizacao(PreencherLocalizacao(3550308, "", -23.55, 0)), 1);
    // A hyphen has no digits, so it does not count as a postal code and no kind is left.
    EXPECT_EQ(ObterTipoLocalizacao(PreencherLocalizacao(0, "-", 0, 0)), 0);
    // A kind outside 1 to 3 is never present, even at an end with all its data.
    EXPECT_FALSE(LocalizacaoTemTipo(completo, 4));

    const struct {
        const char* nome;
        std::function<void(TRetificarOperacao&)> preencher;
        const char* trecho;
        bool alerta;
    } kCasos[] = {
        {"municipio e CEP contra so CEP",
         [](TRetificarOperacao& r) {
             // The origin has two kinds and the destination one; the shared postal code is used
             // and no alert is raised.
             r.CodigoMunicipioOrigem = 3550308;
             r.CepOrigem = "01001000";
             r.CepDestino = "20040002";
         },
         R"([{"Origem":{"CepOrigem":"01001000"},"Destino":{"CepDestino":"20040002"}}])", false},
        {"coordenadas contra municipio",
         [](TRetificarOperacao& r) {
             // Nothing is shared, so each end appears with its own kind and the alert is expected.
             r.LatitudeOrigem = -23.55052;
             r.LongitudeOrigem = -46.633308;
             r.CodigoMunicipioDestino = 3304557;
         },
         R"([{"Origem":{"LatitudeOrigem":"-23.550520","LongitudeOrigem":"-46.633308"},)"
         R"("Destino":{"CodigoMunicipioDestino":"3304557"}}])",
         true},
        {"latitude zero tira as coordenadas",
         [](TRetificarOperacao& r) {
             // A longitude without a latitude does not count, so the destination's valid
             // coordinates are passed over for the municipality both ends have.
             r.LongitudeOrigem = -46.633308;
             r.CodigoMunicipioOrigem = 3550308;
             r.LatitudeDestino = -22.906847;
             r.LongitudeDestino = -43.172896;
             r.CodigoMunicipioDestino = 3304557;
         },
         R"([{"Origem":{"CodigoMunicipioOrigem":"3550308"},)"
         R"("Destino":{"CodigoMunicipioDestino":"3304557"}}])",
         false},
        {"so a origem", [](TRetificarOperacao& r) { r.CepOrigem = "01001000"; },
         R"([{"Origem":{"CepOrigem":"01001000"},"Destino":{}}])", true},
    };
    for (const auto& c : kCasos) {
        SCOPED_TRACE(c.nome);
        TEscritaANTT e;
        c.preencher(e.ciot.RetificarOperacao());
        // The result is true exactly when no alert is expected.
        EXPECT_EQ(e.Gerar(TpOperacao::opRetificar), !c.alerta);
        // The expected piece runs to the closing bracket of the list, so it also shows that a
        // rectification writes no distance or number of trips.
        EXPECT_TRUE(
            e.Json().contains(QStringLiteral("\"OrigemDestino\":") + QString::fromUtf8(c.trecho)))
            << e.Json().toStdString();
    }
}

// Covers the plain formatting functions, above all the inputs that give empty text and those that
// look as if they might.
TEST(EscritaANTT, ValueKinds) {
    EXPECT_EQ(FormatarRNTRC("12.345-6"), "000123456");
    EXPECT_EQ(FormatarRNTRC("123.456"), "000123456");
    // Eleven digits keep the first nine; the last two are dropped.
    EXPECT_EQ(FormatarRNTRC("12345678901"), "123456789");
    // Letters alone leave no digits, so the result is empty rather than nine zeros.
    EXPECT_EQ(FormatarRNTRC("ABC"), "");
    EXPECT_EQ(FormatarRNTRC(""), "");
    EXPECT_EQ(FormatarCpfCnpj("12.abc.345/0001-95"), "12ABC345000195");
    EXPECT_EQ(FormatarCpfCnpj("529.982.247-25"), "52998224725");
    EXPECT_EQ(FormatarDigitos("0-01 a"), "001");
    EXPECT_EQ(FormatarDecimalOpcional(-23.55052, 6), "-23.550520");
    EXPECT_EQ(FormatarDecimalOpcional(1500.5, 2), "1500.50");
    EXPECT_EQ(FormatarDecimalOpcional(0, 2), "");
    EXPECT_EQ(FormatarInteiroOpcional(0), "");
    // Only zero counts as not given; a negative number is written.
    EXPECT_EQ(FormatarInteiroOpcional(-7), "-7");
    // One minute before midnight stays on the same day, so the time is cut off and not rounded.
    EXPECT_EQ(FormatarData(Em(2025, 1, 31, 23, 59)), "2025-01-31");
    EXPECT_EQ(FormatarData(0), "");
    // Values below zero are treated like zero, not turned into an early date.
    EXPECT_EQ(FormatarData(-1), "");
    EXPECT_EQ(FormatarDataHora(QDateTime(QDate(2025, 1, 2), QTime(3, 4, 5))),
              "2025-01-02T03:04:05");
    EXPECT_EQ(FormatarBooleano(true), "true");
    EXPECT_EQ(FormatarBooleano(false), "false");
}

}  // namespace
}  // namespace transport::ciot
