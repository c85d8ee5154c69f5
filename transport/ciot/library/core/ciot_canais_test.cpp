#include <gtest/gtest.h>

#include "dfe/base/core/dfe_exception.h"
#include "dfe/util/core/texto_xml.h"
#include "transport/ciot/library/testing/ciot_envio_teste.h"
#include "transport/ciot/library/xml/core/ciot_retorno.h"
#include "transport/ciot/library/xml/core/testing/ciotw_efrete_exemplo.h"

// The road of one transmission as the CIOT channels take it, per operator: a component per
// transmission configured in code, one contract, the request kept as evidence, Enviar with an
// empty PDF name, the raw answer taken (also after a failure) and the parsed result.

namespace transport::ciot {
namespace {

using namespace transport::ciot::testing;
using Op = TpOperacao;

class CanaisCIOT : public CIOTEnvioTeste {};

TEST_F(CanaisCIOT, EFreteLogsOnThenDeclaresWithTheToken) {
    EFreteFake fake(CertServidor(), ChaveServidor(), CaClientes(), false);
    // The logon, with a component of its own; the e-Frete channel configures no certificate.
    Configurar(TCIOTIntegradora::ieFrete, fake.Base(), QString(), QString(), false);
    fake.Resultado("<Versao>1</Versao><Sucesso>true</Sucesso><Token>" + kTokenEFrete.toStdString() +
                   "</Token>");
    Contrato(Op::opLogin).GerarXML();
    ASSERT_TRUE(ciot_->Enviar(QString()));
    const QString token = Enviar().RetornoEnvio().RetEnvio().Token;
    EXPECT_EQ(token, kTokenEFrete);

    // The declaration.
    NovoComponente();
    Configurar(TCIOTIntegradora::ieFrete, fake.Base(), QString(), QString(), false);
    TContrato& c = Contrato(Op::opAdicionar);
    c.CIOT().Integradora().Token = token;
    teste::PreencherComoCanal(c.CIOT().AdicionarOperacao());
    // The evidence is the request sent, without its declaration.
    const QString evidencia = dfe::util::RemoverDeclaracaoXML(c.GerarXML());
    fake.Resultado(
        "<Versao>1</Versao><Sucesso>true</Sucesso><ProtocoloServico>PS-9"
        "</ProtocoloServico><CodigoIdentificacaoOperacao>123456789012/1234"
        "</CodigoIdentificacaoOperacao>");
    ASSERT_TRUE(ciot_->Enviar(QString()));
    const PedidoCIOT p = fake.Pedidos().back();
    EXPECT_EQ(p.path, "/Services/PefServiceV2.asmx");
    EXPECT_NE(p.body.find(evidencia.toStdString()), std::string::npos);
    EXPECT_NE(p.body.find("<obj:Token>" + kTokenEFrete.toStdString() + "</obj:Token>"),
              std::string::npos);
    EXPECT_TRUE(Enviar().RetornoWS().contains(QStringLiteral("123456789012/1234")));
    EXPECT_EQ(Enviar().RetornoEnvio().RetEnvio().CodigoIdentificacaoOperacao,
              QStringLiteral("123456789012/1234"));

    // A refusal raises; the raw answer stays for the channel.
    fake.Resultado(
        "<Versao>1</Versao><Sucesso>false</Sucesso><Excecao><Mensagem>Viagem "
        "duplicada</Mensagem><Codigo>7</Codigo></Excecao>");
    EXPECT_THROW(ciot_->Enviar(QString()), dfe::EFxDFeException);
    EXPECT_TRUE(Enviar().RetornoWS().contains(QStringLiteral("Viagem duplicada")));
    for (const QString& s : {kSenhaEFrete, kHashEFrete, kTokenEFrete})
        EXPECT_FALSE(Log().contains(s));
}

TEST_F(CanaisCIOT, ANTTDeclaresWithTheCertificate) {
    AnttFake fake(CertServidor(), ChaveServidor(), CaClientes());
    Configurar(TCIOTIntegradora::iANTT, QString(), QString(), fake.Base());
    TContrato& c = Contrato(Op::opConsultarSituacaoTransportador);
    TConsultarTransportador& t = c.CIOT().ConsultarTransportador();
    t.CpfCnpjInteressado = QStringLiteral("12345678000195");
    t.CpfCnpjTransportador = QStringLiteral("52998224725");
    t.RNTRCTransportador = QStringLiteral("012345678");
    // The evidence is the request sent, without its declaration.
    const QString evidencia = dfe::util::RemoverDeclaracaoXML(c.GerarXML());
    fake.Resposta({200, "application/json",
                   "{\"Codigo\":[\"110\"],\"Mensagem\":[\"OK\"],\"CpfCnpjTransportador\":"
                   "\"52998224725\",\"RNTRCTransportador\":\"012345678\",\"RNTRCAtivo\":true,"
                   "\"TipoTransportador\":\"TAC\"}"});
    ASSERT_TRUE(ciot_->Enviar(QString()));
    EXPECT_EQ(QString::fromStdString(fake.Pedidos().back().body), evidencia);
    EXPECT_TRUE(fake.Pedidos().back().certificadoCliente);
    TRetEnvio& r = Enviar().RetornoEnvio().RetEnvio();
    EXPECT_EQ(r.Sucesso, QStringLiteral("true"));
    EXPECT_TRUE(r.Proprietario().RNTRCAtivo);

    // An HTTP error raises; its page stays in the raw answer.
    fake.GatewayIndisponivel();
    EXPECT_THROW(ciot_->Enviar(QString()), dfe::EFxDFeException);
    EXPECT_TRUE(Enviar().RetornoWS().contains(QStringLiteral("502 Bad Gateway")));
}

TEST_F(CanaisCIOT, PamcardAnswerIsReadAgainByTheChannel) {
    PamcardFake fake(CertServidor(), ChaveServidor(), CaClientes());
    Configurar(TCIOTIntegradora::iPamcard, QString(), fake.Base(), QString());
    TContrato& c = Contrato(Op::opObterCodigoIOT);
    c.CIOT().ObterCodigoOperacaoTransporte().MatrizCNPJ = QStringLiteral("12.345.678/0001-95");
    c.GerarXML();
    fake.Retorno({{"mensagem.codigo", "0"},
                  {"mensagem.descricao", "Sucesso"},
                  {"viagem.antt.ciot.numero", "123456789012"}});
    ASSERT_TRUE(ciot_->Enviar(QString()));
    const auto pares = PamcardFake::Pares(fake.Pedidos().back().body);
    ASSERT_FALSE(pares.empty());
    EXPECT_EQ(pares.front(), (std::pair<std::string, std::string>{
                                 "viagem.contratante.documento.numero", "12345678000195"}));
    // The channel reads the raw answer with a reader of its own.
    TRetornoEnvio proprio;
    proprio.Integradora = TCIOTIntegradora::iPamcard;
    proprio.Operacao = Op::opObterCodigoIOT;
    proprio.Leitor().Arquivo = Enviar().RetornoWS();
    EXPECT_TRUE(proprio.LerXml());
    EXPECT_EQ(proprio.RetEnvio().Sucesso, QStringLiteral("true"));
    EXPECT_EQ(proprio.RetEnvio().Mensagem, QStringLiteral("Sucesso"));
}

}  // namespace
}  // namespace transport::ciot
