/*
 * Checks how TRetornoEnvio turns replies of the e-Frete and ANTT integrators into a TRetEnvio, and
 * that Repom and no integrator yield nothing. The e-Frete cases are SOAP texts built by Soap and
 * Resultado, the ANTT cases are JSON. TLeitura sets integrator, operation and text, runs LerXml
 * and exposes the result through Ret. The two readers fail differently: e-Frete keeps what it had
 * read before the stop, while the ANTT failures here leave the result as it was before the call.
 */
#include "transport/ciot/library/xml/core/ciot_retorno.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QDateTime>
#include <functional>

#include "platform/base/date_time.h"

namespace transport::ciot {
namespace {

using platform::base::DateTimeToTDateTime;

// The time defaults to midnight, for values that are a date alone, such as 2026-12-31.
TDateTime Em(int a, int m, int d, int h = 0, int min = 0, int s = 0) {
    return DateTimeToTDateTime(QDateTime(QDate(a, m, d), QTime(h, min, s)));
}

// Keeps reader and result together for one case. Ret may be used before Ler as well, which lets a
// test plant a value and see whether the reading leaves it alone.
struct TLeitura {
    TRetornoEnvio r;
    // The operation defaults to opAdicionar, the one whose response element Resultado writes; the
    // ANTT cases pass another when the expected fields depend on it.
    bool Ler(TCIOTIntegradora i, const QString& texto, TpOperacao op = TpOperacao::opAdicionar) {
        r.Integradora = i;
        r.Operacao = op;
        r.Leitor().Arquivo = texto;
        return r.LerXml();
    }
    TRetEnvio& Ret() { return r.RetEnvio(); }
};

// The body goes in as raw XML. Cases that need a missing or different response element call this
// directly instead of going through Resultado.
QString Soap(const QString& corpo) {
    return QStringLiteral(
               "<?xml version=\"1.0\" encoding=\"utf-8\"?><s:Envelope "
               "xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>") +
           corpo + QStringLiteral("</s:Body></s:Envelope>");
}

// Adds the response and result elements that the e-Frete reading looks for, so that a case only
// has to write the content of the result.
QString Resultado(const QString& conteudo) {
    return Soap(
        QStringLiteral("<AdicionarOperacaoTransporteResponse><AdicionarOperacaoTransporteResult>") +
        conteudo +
        QStringLiteral(
            "</AdicionarOperacaoTransporteResult></AdicionarOperacaoTransporteResponse>"));
}

// One reply with mixed spellings on purpose: dates with a T, with a space and without a time;
// flags as "true", "True" and "1"; an empty TipoCarroceria; and no mobile phone.
// CodigoIdentificacaoOperacao and IdPagamentoCliente appear both at the top and inside
// AlterarDataLiberacaoPagamentoResult, so a reader that ignored nesting would mix them up.
const char* const kCompleto =
    "<Versao>1</Versao><Sucesso>true</Sucesso><ProtocoloServico>PS1</ProtocoloServico>"
    "<Token>TK</Token><Pdf>JVBERi0xLjQ=</Pdf>"
    "<CodigoIdentificacaoOperacao>123456789012/1234</CodigoIdentificacaoOperacao>"
    "<Data>2025-01-31T10:20:30</Data><Protocolo>P1</Protocolo>"
    "<DataRetificacao>2025-02-01 08:00:00</DataRetificacao>"
    "<QuantidadeViagens>2</QuantidadeViagens><QuantidadePagamentos>3</QuantidadePagamentos>"
    "<IdPagamentoCliente>PG &amp; 1</IdPagamentoCliente><ValorLiquido>10.50</ValorLiquido>"
    "<ValorQuebra>1.25</ValorQuebra><ValorDiferencaDeFrete>0.75</ValorDiferencaDeFrete>"
    "<EstadoCiot>Encerrado</EstadoCiot>"
    "<Proprietario><CNPJ>12345678000195</CNPJ><RazaoSocial>Transp</RazaoSocial>"
    "<RNTRC>123</RNTRC><Tipo>ETC</Tipo><TACouEquiparado>True</TACouEquiparado>"
    "<DataValidadeRNTRC>2026-12-31</DataValidadeRNTRC><RNTRCAtivo>1</RNTRCAtivo>"
    "<Endereco><Bairro>Centro</Bairro><Rua>Rua A</Rua><Numero>10</Numero>"
    "<CEP>01001000</CEP><CodigoMunicipio>3550308</CodigoMunicipio></Endereco>"
    "<Telefones><Fixo><DDD>11</DDD><Numero>33334444</Numero></Fixo></Telefones>"
    "</Proprietario>"
    "<Veiculo><Placa>ABC1D23</Placa><Renavam>R</Renavam><NumeroDeEixos>3</NumeroDeEixos>"
    "<TipoRodado>Truck</TipoRodado><TipoCarroceria></TipoCarroceria></Veiculo>"
    "<Motorista><CPF>52998224725</CPF><Nome>Joao</Nome><CNH>1</CNH>"
    "<DataNascimento>1980-05-04</DataNascimento></Motorista>"
    "<DocumentoViagem><string>D1</string><string>D2</string></DocumentoViagem>"
    "<DocumentoPagamento><string>G1</string></DocumentoPagamento>"
    "<TipoCargas><TipoCarga><CodigoTipoCarga>5</CodigoTipoCarga>"
    "<DescricaoTipoCarga>5</DescricaoTipoCarga></TipoCarga>"
    "<TipoCarga><CodigoTipoCarga>7</CodigoTipoCarga>"
    "<DescricaoTipoCarga>Carga Geral</DescricaoTipoCarga></TipoCarga></TipoCargas>"
    "<AlterarDataLiberacaoPagamentoResult><CodigoIdentificacaoOperacao>C</"
    "CodigoIdentificacaoOperacao>"
    "<IdPagamentoCliente>PG2</IdPagamentoCliente><DataLiberacao>2025-03-01</DataLiberacao>"
    "</AlterarDataLiberacaoPagamentoResult>"
    "<Excecao><Mensagem>Aviso</Mensagem><Codigo>9</Codigo></Excecao>";

TEST(LeituraRetornoEFrete, EveryValueAndGroupOfTheResult) {
    TLeitura l;
    EXPECT_TRUE(l.Ler(TCIOTIntegradora::ieFrete, Resultado(QString::fromUtf8(kCompleto))));
    TRetEnvio& r = l.Ret();
    EXPECT_EQ(r.Versao, 1);
    EXPECT_EQ(r.Sucesso, "true");
    EXPECT_EQ(r.ProtocoloServico, "PS1");
    EXPECT_EQ(r.Token, "TK");
    // Pdf travels as Base64 and is stored decoded, as bytes.
    EXPECT_EQ(r.PDF, QByteArray("%PDF-1.4"));
    EXPECT_EQ(r.CodigoIdentificacaoOperacao, "123456789012/1234");
    EXPECT_DOUBLE_EQ(r.Data, Em(2025, 1, 31, 10, 20, 30));
    EXPECT_EQ(r.Protocolo, "P1");
    EXPECT_DOUBLE_EQ(r.DataRetificacao, Em(2025, 2, 1, 8));
    EXPECT_EQ(r.QuantidadeViagens, 2);
    EXPECT_EQ(r.QuantidadePagamentos, 3);
    // The outer value must survive the nested one: "PG & 1" here, "PG2" only in
    // AlterarDataLiberacaoPagamento below.
    EXPECT_EQ(r.IdPagamentoCliente, "PG & 1");
    EXPECT_DOUBLE_EQ(r.ValorLiquido, 10.5);
    EXPECT_DOUBLE_EQ(r.ValorQuebra, 1.25);
    EXPECT_DOUBLE_EQ(r.ValorDiferencaDeFrete, 0.75);
    EXPECT_EQ(r.EstadoCiot, tpEstadoCIOT::ecEncerrado);
    EXPECT_EQ(r.Proprietario().CNPJ, "12345678000195");
    EXPECT_EQ(r.Proprietario().Tipo, TpTipoProprietario::tpETC);
    EXPECT_TRUE(r.Proprietario().TACouEquiparado);
    EXPECT_DOUBLE_EQ(r.Proprietario().DataValidadeRNTRC, Em(2026, 12, 31));
    EXPECT_TRUE(r.Proprietario().RNTRCAtivo);
    EXPECT_EQ(r.Proprietario().Endereco().Rua, "Rua A");
    EXPECT_EQ(r.Proprietario().Endereco().CodigoMunicipio, 3550308);
    EXPECT_EQ(r.Proprietario().Telefones().Fixo().Numero, 33334444);
    // The reply has no mobile phone, and the missing group leaves the number at 0 without stopping
    // the reading.
    EXPECT_EQ(r.Proprietario().Telefones().Celular().Numero, 0);
    EXPECT_EQ(r.Veiculo().Placa, "ABC1D23");
    EXPECT_EQ(r.Veiculo().NumeroDeEixos, 3);
    EXPECT_EQ(r.Veiculo().TipoRodado, TpTipoRodado::trTruck);
    // An empty TipoCarroceria means "not applicable" and is no error, unlike an empty
    // TACouEquiparado in the next test.
    EXPECT_EQ(r.Veiculo().TipoCarroceria, TpTipoCarroceria::tcNaoAplicavel);
    EXPECT_EQ(r.Motorista().CPF, "52998224725");
    EXPECT_DOUBLE_EQ(r.Motorista().DataNascimento, Em(1980, 5, 4));
    ASSERT_EQ(r.DocumentoViagem().Count(), 2);
    // The plain string items have no field of their own; their text goes into Mensagem.
    EXPECT_EQ(r.DocumentoViagem()[1].Mensagem, "D2");
    ASSERT_EQ(r.DocumentoPagamento().Count(), 1);
    ASSERT_EQ(r.TipoCarga().Count(), 2);
    // The description is read as a type code: the text "5" gives tpCargaGeral, while the words
    // "Carga Geral" in the second item do not.
    EXPECT_EQ(r.TipoCarga()[0].Descricao, tpTipoCarga::tpCargaGeral);
    // A description text leaves "not applicable" and the reading goes on.
    EXPECT_EQ(r.TipoCarga()[1].Codigo, 7);
    EXPECT_EQ(r.TipoCarga()[1].Descricao, tpTipoCarga::tpNaoAplicavel);
    EXPECT_EQ(r.AlterarDataLiberacaoPagamento().IdPagamentoCliente, "PG2");
    EXPECT_DOUBLE_EQ(r.AlterarDataLiberacaoPagamento().DataDeLiberacao, Em(2025, 3, 1));
    // Message and code come from the Excecao group, which is read even though Sucesso is "true".
    EXPECT_EQ(r.Mensagem, "Aviso");
    EXPECT_EQ(r.Codigo, "9");
}

// Shows how far a reading gets before it stops. Fields are filled along the way, so what is set or
// still empty afterwards marks the place.
TEST(LeituraRetornoEFrete, AnswersThatStopTheReading) {
    // Without a numeric Versao nothing after it is taken, so Sucesso stays empty although the
    // reply says "true". An empty TACouEquiparado stops later: Sucesso and the CNPJ "1" are kept,
    // and the driver is never reached. A response without its result element is no failure, it
    // returns true with nothing filled.
    const struct {
        const char* nome;
        QString texto;
        // What LerXml is expected to return, not whether the request was accepted.
        bool resultado;
        const char* sucesso;
        const char* cnpj;
        // Whether the driver's CPF gets filled; the driver comes last in these replies, so it
        // tells if the reading went on to the end.
        bool motorista;
    } kCasos[] = {
        {"sem resposta", Soap("<Outro/>"), false, "", "", false},
        {"resposta sem resultado", Soap("<LoginResponse><Nada/></LoginResponse>"), true, "", "",
         false},
        {"sem versao", Resultado("<Sucesso>true</Sucesso>"), false, "", "", false},
        {"versao nao numerica", Resultado("<Versao>x</Versao><Sucesso>true</Sucesso>"), false, "",
         "", false},
        {"TACouEquiparado vazio",
         Resultado("<Versao>1</Versao><Sucesso>true</Sucesso><Proprietario><CNPJ>1</CNPJ>"
                   "<Tipo>TAC</Tipo><TACouEquiparado></TACouEquiparado><RNTRCAtivo>true"
                   "</RNTRCAtivo></Proprietario><Motorista><CPF>2</CPF></Motorista>"),
         false, "true", "1", false},
        {"declaracao de tipo",
         QStringLiteral("<!DOCTYPE x [<!ENTITY e \"v\">]>") +
             Resultado("<Versao>1</Versao><Sucesso>&e;</Sucesso>"),
         false, "", "", false},
        {"Pdf vazio", Resultado("<Versao>2</Versao><Pdf></Pdf><Motorista><CPF>2</CPF></Motorista>"),
         true, "", "", true},
    };
    for (const auto& c : kCasos) {
        SCOPED_TRACE(c.nome);
        TLeitura l;
        EXPECT_EQ(l.Ler(TCIOTIntegradora::ieFrete, c.texto), c.resultado);
        EXPECT_EQ(l.Ret().Sucesso, QString::fromUtf8(c.sucesso));
        EXPECT_EQ(l.Ret().Proprietario().CNPJ, QString::fromUtf8(c.cnpj));
        // Holds for all the cases. In the TACouEquiparado one the reply does say true, but only
        // after the empty flag that ends the reading.
        EXPECT_FALSE(l.Ret().Proprietario().RNTRCAtivo);
        EXPECT_EQ(!l.Ret().Motorista().CPF.isEmpty(), c.motorista);
        // An empty Pdf element gives empty bytes and lets the reading go on, as the driver read
        // after it shows.
        EXPECT_TRUE(l.Ret().PDF.isEmpty());
    }
}

// Lists of codes and messages are joined with " | ", and a single value is taken as it is. Order
// matters for Sucesso: 110 ahead of 999 gives "true", 999 ahead of 110 gives "false". Code 111
// counts as success too.
TEST(LeituraRetornoANTT, CodesMessagesAndProblemReports) {
    // A number becomes its own digits, down to the lowest 64-bit integer, and fractions such as
    // 0.25 stay as written. A problem report has no Codigo: its status takes that place, and
    // title, detail and the errors object as compact JSON are joined with spaces into the message.
    const struct {
        const char* nome;
        const char* json;
        const char* codigo;
        const char* mensagem;
        const char* sucesso;
    } kCasos[] = {
        {"110 e 999", R"({"Codigo":["110","999"],"Mensagem":["Ok","Aviso"],"Protocolo":"P"})",
         "110 | 999", "Ok | Aviso", "true"},
        {"999 e 110", R"({"Codigo":["999","110"],"Mensagem":"Erro"})", "999 | 110", "Erro",
         "false"},
        {"111", R"({"Codigo":111,"Mensagem":"Ja declarado"})", "111", "Ja declarado", "true"},
        {"numeros no limite", R"({"Codigo":-9223372036854775808,"Mensagem":[0.25,2.5]})",
         "-9223372036854775808", "0.25 | 2.5", "false"},
        {"problema",
         R"({"status":400,"title":"Bad Request","detail":"Campo invalido",)"
         R"("errors":{"Placa":["obrigatoria"]}})",
         "400", R"(Bad Request Campo invalido {"Placa":["obrigatoria"]})", "false"},
    };
    for (const auto& c : kCasos) {
        SCOPED_TRACE(c.nome);
        TLeitura l;
        EXPECT_TRUE(l.Ler(TCIOTIntegradora::iANTT, QString::fromUtf8(c.json)));
        EXPECT_EQ(l.Ret().Codigo, QString::fromUtf8(c.codigo));
        EXPECT_EQ(l.Ret().Mensagem, QString::fromUtf8(c.mensagem));
        EXPECT_EQ(l.Ret().Sucesso, QString::fromUtf8(c.sucesso));
    }
    // Answers a reader cannot take, among them whole numbers past a 64-bit integer at any depth.
    for (const char* texto :
         {"", "   ", "<html>erro</html>", "[1,2]", "<!DOCTYPE x><x/>", R"({"Codigo":1e20})",
          R"({"Codigo":"110","Mensagem":-1e20})", R"({"Codigo":9223372036854775808})",
          R"({"Codigo":"110","Resultado":{"Itens":[{"Valor":1e300}]}})"}) {
        SCOPED_TRACE(texto);
        TLeitura l;
        // Planted before the reading, so the check below can tell an untouched result from one
        // that was cleared. Several of these texts carry the code "110", which must not get
        // through either, even when the oversized number sits deep in a part that has no field in
        // the result.
        l.Ret().Codigo = "antes";
        EXPECT_FALSE(l.Ler(TCIOTIntegradora::iANTT, QString::fromUtf8(texto)));
        EXPECT_EQ(l.Ret().Codigo, "antes");
        EXPECT_EQ(l.Ret().Sucesso, "");
    }
}

// The same JSON name can fill different fields depending on the operation, Protocolo above all, so
// each block pairs a reply with its operation.
TEST(LeituraRetornoANTT, ValuesByOperation) {
    {
        TLeitura l;
        EXPECT_TRUE(l.Ler(TCIOTIntegradora::iANTT,
                          R"({"Codigo":"110","IdOperacaoTransporte":123456789012,)"
                          R"("CodigoVerificador":"1234","AvisoTransportador":"Aviso"})"));
        // The JSON number is past 32 bits and must arrive as its plain digits, with no exponent
        // and no cut.
        EXPECT_EQ(l.Ret().CodigoIdentificacaoOperacao, "123456789012");
        EXPECT_EQ(l.Ret().CodigoVerificador, "1234");
        EXPECT_EQ(l.Ret().AvisoTransportador, "Aviso");
    }
    {
        TLeitura l;
        EXPECT_TRUE(l.Ler(TCIOTIntegradora::iANTT,
                          R"({"Codigo":"110","Protocolo":"PC","CodigoIdentificacaoOperacao":"C",)"
                          R"("DataCancelamento":"2025-02-01T08:09:10.123-03:00"})",
                          TpOperacao::opCancelar));
        // Fraction and offset are dropped without converting: 08:09:10.123-03:00 stays 08:09:10 as
        // written.
        EXPECT_DOUBLE_EQ(l.Ret().DataCancelamento, Em(2025, 2, 1, 8, 9, 10));
        // One Protocolo fills two fields on a cancellation, this one and ProtocoloServico.
        EXPECT_EQ(l.Ret().ProtocoloCancelamento, "PC");
        EXPECT_EQ(l.Ret().ProtocoloServico, "PC");
    }
    {
        TLeitura l;
        EXPECT_TRUE(
            l.Ler(TCIOTIntegradora::iANTT,
                  R"({"Codigo":"110","Protocolo":"PE","DataEncerramento":"2025-02-02T18:00:00Z"})",
                  TpOperacao::opEncerrar));
        // The Z does not shift the time either: 18:00 stays 18:00 whatever the local zone is.
        EXPECT_DOUBLE_EQ(l.Ret().DataEncerramento, Em(2025, 2, 2, 18));
        EXPECT_EQ(l.Ret().ProtocoloEncerramento, "PE");
    }
    {
        TLeitura l;
        EXPECT_TRUE(l.Ler(TCIOTIntegradora::iANTT,
                          R"({"Codigo":"110","DataRetificacao":"2025-02-03 07:00:00"})",
                          TpOperacao::opRetificar));
        // A space between date and time is accepted as well as the T.
        EXPECT_DOUBLE_EQ(l.Ret().DataRetificacao, Em(2025, 2, 3, 7));
    }
    {
        TLeitura l;
        // Loose values on purpose: " etc " needs trimming and ignores case, and flags come as the
        // text "True", the number 1, a JSON true and the text "false". The last one must read as
        // false, not as true for being a non-empty text.
        EXPECT_TRUE(l.Ler(
            TCIOTIntegradora::iANTT,
            R"({"Codigo":"110","CpfCnpjTransportador":"52998224725",)"
            R"("RNTRCTransportador":"000123456","NomeRazaoSocialTransportador":"Joao",)"
            R"("RNTRCAtivo":"True","TipoTransportador":" etc ","EquiparadoTAC":1,)"
            R"("Frota":[{"PlacaVeiculo":"ABC-1D23","SituacaoVeiculoFrotaTransportador":true},)"
            R"({"PlacaVeiculo":"DEF4G56","SituacaoVeiculoFrotaTransportador":"false"}]})",
            TpOperacao::opConsultarFrota));
        const TGravarProprietario& p = l.Ret().Proprietario();
        EXPECT_EQ(p.CNPJ, "52998224725");
        EXPECT_EQ(p.RazaoSocial, "Joao");
        EXPECT_TRUE(p.RNTRCAtivo);
        EXPECT_EQ(p.Tipo, TpTipoProprietario::tpETC);
        EXPECT_TRUE(p.TACouEquiparado);
        // Asserted because both entries are indexed below.
        ASSERT_EQ(l.Ret().Veiculos().Count(), 2);
        EXPECT_EQ(l.Ret().Veiculos()[0].Placa(), "ABC1D23");
        EXPECT_TRUE(l.Ret().Veiculos()[0].SituacaoVeiculo);
        EXPECT_FALSE(l.Ret().Veiculos()[1].SituacaoVeiculo);
    }
    {
        TLeitura l;
        // Planted so the check can see that an unknown type, "XYZ", keeps the earlier value
        // instead of resetting it or failing the reading.
        l.Ret().Proprietario().Tipo = TpTipoProprietario::tpCTC;
        EXPECT_TRUE(l.Ler(TCIOTIntegradora::iANTT, R"({"Codigo":"110","TipoTransportador":"XYZ"})",
                          TpOperacao::opConsultarSituacaoTransportador));
        EXPECT_EQ(l.Ret().Proprietario().Tipo, TpTipoProprietario::tpCTC);
        EXPECT_EQ(l.Ret().Veiculos().Count(), 0);
    }
    {
        TLeitura l;
        // Here the carrier's data sits one level down, inside Retorno, and Flag as the text "1"
        // sets Excecao.
        EXPECT_TRUE(l.Ler(TCIOTIntegradora::iANTT,
                          R"({"Codigo":"110","Retorno":{"CpfCnpjTransportador":"123","Flag":"1"}})",
                          TpOperacao::opConsultarExcecao));
        EXPECT_EQ(l.Ret().Proprietario().CNPJ, "123");
        EXPECT_TRUE(l.Ret().Excecao);
    }
    {
        TLeitura l;
        // This query brings the identification code under its own name, while the declaration at
        // the top of this test takes it from IdOperacaoTransporte.
        EXPECT_TRUE(l.Ler(TCIOTIntegradora::iANTT,
                          R"({"Codigo":"110","CodigoIdentificacaoOperacao":"C9"})",
                          TpOperacao::opConsultarCIOTGerado));
        EXPECT_EQ(l.Ret().CodigoIdentificacaoOperacao, "C9");
    }
}

// The text would be a valid e-Frete reply, so the false result comes from the integrator and not
// from the content.
TEST(LeituraRetorno, RepomAndNoIntegratorReadNothing) {
    for (TCIOTIntegradora i : {TCIOTIntegradora::iRepom, TCIOTIntegradora::iNone}) {
        TLeitura l;
        EXPECT_FALSE(l.Ler(i, Resultado("<Versao>1</Versao><Sucesso>true</Sucesso>")));
        EXPECT_EQ(l.Ret().Sucesso, "");
        // Grupo still receives the whole text, unreduced, even though nothing is read from it.
        EXPECT_EQ(l.r.Leitor().Grupo, l.r.Leitor().Arquivo);
    }
}

}  // namespace
}  // namespace transport::ciot
