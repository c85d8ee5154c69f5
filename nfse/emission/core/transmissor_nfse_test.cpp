// The transmitter against the fake of the national service: the authorisation with its number,
// version and XML; the final-rejection rule; a returned NFS-e whose signature is not the
// authority's (not final, nothing to record); the service test; the cancellation request and
// its query; the status texts; the technical note 009 v1.02 test; the message texts.

#include "nfse/emission/core/transmissor_nfse.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "dfe/report/core/testing/saida_gravada.h"
#include "nfse/emission/core/testing/confianca_emissao_teste.h"
#include "nfse/library/danfse/core/testing/danfse_teste.h"
#include "nfse/library/national/core/testing/emissao_nacional_teste.h"
#include "platform/base/excecoes.h"

namespace nfse {
namespace {

using library::TNFSeEventoCollection;

TEST(MensagensNFSe, HeadingOnceAndOneBlockPerEntryWithoutATrailingBreak) {
    TNFSeEventoCollection lista;
    EXPECT_EQ(FormatarMensagensNFSe(lista, QStringLiteral("Erro(s):")), QString());
    lista.New() = {QStringLiteral("E0655"), QStringLiteral("DPS ja utilizada"),
                   QStringLiteral("  Consulte a NFS-e  ")};
    lista.New() = {QStringLiteral("E0312"), QStringLiteral("Data invalida"), QString()};
    EXPECT_EQ(FormatarMensagensNFSe(lista, QStringLiteral("Erro(s):")),
              "Erro(s):\r\n  Codigo: E0655\r\n  Mensagem: DPS ja utilizada\r\n  Correcao: "
              "Consulte a NFS-e\r\n  ---------\r\n  Codigo: E0312\r\n  Mensagem: Data invalida\r\n"
              "  Correcao: \r\n  ---------");
}

TEST(TransmissorNFSe, AMissingComponentIsRefused) {
    const QString msg = QStringLiteral("O componente Fx NFSe nao foi informado.");
    for (const auto& f : std::initializer_list<std::function<void()>>{
             [] { TFxNFSeTransmissor t(nullptr); },
             [] { TFxNFSeTransmissor::VerificarStatus(nullptr); },
             [] { TFxNFSeTransmissor::Cancelar(nullptr, {}, {}, 1, {}); },
             [] { TFxNFSeTransmissor::EstadoAtual(nullptr); },
             [] { SuportaNT009v102(nullptr, {}); }}) {
        try {
            f();
            ADD_FAILURE() << "accepted";
        } catch (const platform::base::EArgumentNilException& e) {
            EXPECT_EQ(QString::fromUtf8(e.what()), msg);
        }
    }
    TFxNFSeTransmissor::Limpar(nullptr);  // nothing to clear
}

class TransmissorNacional : public teste::EmissaoConfiada {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(EmissaoConfiada::SetUp());
        c_.Configuracoes().Geral().Emitente.CNPJ = QStringLiteral("11.222.333/0001-81");
    }
    // The note the preparation leaves, issued by the certificate's company.
    void Preparar() {
        c_.NotasFiscais().Clear();
        library::TNotaFiscal& n = Nota();
        n.NFSe().Prestador.IdentificacaoPrestador.CpfCnpj = QStringLiteral("11.222.333/0001-81");
        // Issued now, while the company's certificate is valid.
        n.NFSe().DataEmissao =
            platform::base::DateTimeToTDateTime(QDateTime::currentDateTime().addSecs(-60));
    }
    // The send of the prepared note whose answer is neither an authorisation nor a final
    // rejection, the refused authorisation named.
    TResultadoEmissaoNFSe TransmitirNaoAceita() {
        Preparar();
        const TResultadoEmissaoNFSe r = TFxNFSeTransmissor(&c_).Transmitir(42);
        EXPECT_FALSE(AutorizacaoConfirmada(r));
        EXPECT_FALSE(r.RejeicaoDefinitiva);
        EXPECT_TRUE(r.MensagensErros.contains(QStringLiteral("nao foi aceita como autorizacao")))
            << r.MensagensErros.toStdString();
        return r;
    }
    library::testing::RespostaNacional Erro(const char* codigo) {
        library::testing::RespostaNacional r;
        r.status = 400;
        r.corpo = QByteArray(R"({"erros":[{"codigo":")") + codigo +
                  R"(","descricao":"Recusada","complemento":""}]})";
        return r;
    }
};

TEST_F(TransmissorNacional, AnAuthorisationCarriesTheNumberVersionAndXml) {
    Preparar();
    TFxNFSeTransmissor t(&c_);
    const TResultadoEmissaoNFSe r = t.Transmitir(42);
    ASSERT_TRUE(AutorizacaoConfirmada(r)) << r.MensagensErros.toStdString();
    ASSERT_EQ(srv_->Autorizadas().size(), 1u);
    EXPECT_FALSE(r.RejeicaoDefinitiva);
    EXPECT_GT(r.NumeroNFSe, 0);
    EXPECT_EQ(r.QuantidadeErros, 0);
    EXPECT_FALSE(r.VersaoAplicativo.isEmpty());
    EXPECT_TRUE(r.XMLNFSe.contains(QString::fromUtf8(srv_->Autorizadas()[0].nfse)));
}

TEST_F(TransmissorNacional, OnlyASingleFinalCodeWithoutALinkIsAFinalRejection) {
    const struct {
        const char* codigo;
        bool definitiva;
    } casos[] = {
        {"E0655", true}, {"E0310", true}, {"E0451", true}, {"E0455", true}, {"E2404", false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.codigo);
        Preparar();
        srv_->Rotear("POST", "/nfse", Erro(c.codigo));
        const TResultadoEmissaoNFSe r = TFxNFSeTransmissor(&c_).Transmitir(42);
        EXPECT_FALSE(r.Sucesso);
        EXPECT_EQ(r.RejeicaoDefinitiva, c.definitiva);
        EXPECT_EQ(r.QuantidadeErros, 1);
        EXPECT_TRUE(r.MensagensErros.startsWith(
            QStringLiteral("Erro(s):\r\n  Codigo: %1").arg(QLatin1String(c.codigo))));
    }
    // Two errors, one of them final: not final.
    Preparar();
    library::testing::RespostaNacional dois = Erro("E0655");
    dois.corpo =
        R"({"erros":[{"codigo":"E0655","descricao":"a"},{"codigo":"E0312","descricao":"b"}]})";
    srv_->Rotear("POST", "/nfse", dois);
    EXPECT_FALSE(TFxNFSeTransmissor(&c_).Transmitir(42).RejeicaoDefinitiva);
    // A cut connection: an error of the transport, never final.
    Preparar();
    library::testing::RespostaNacional queda;
    queda.derrubar = true;
    srv_->Rotear("POST", "/nfse", queda);
    const TResultadoEmissaoNFSe cortada = TFxNFSeTransmissor(&c_).Transmitir(42);
    EXPECT_FALSE(cortada.Sucesso);
    EXPECT_FALSE(cortada.RejeicaoDefinitiva);
}

// The service answers success with an NFS-e signed by an authority nobody here trusts: no
// authorisation, not final (the reservation stays), the check named.
TEST_F(TransmissorNacional, AnNfseOfAnUntrustedSignerIsNoAuthorisation) {
    static dfe::testing::FabricaCertificados desconhecida("AC DESCONHECIDA");
    static dfe::TDFeSSL falsa;
    dfe::testing::PedidoCertificado p;
    p.commonName = "RECEITA FEDERAL NFSE TESTE:00394460005887";
    p.inicioDias = -3650;
    falsa.SetSSLCryptLib(dfe::TSSLCryptLib::cryOpenSSL);
    falsa.SetSSLXmlSignLib(dfe::TSSLXmlSignLib::xsLibXml2);
    falsa.SetDadosPFX(desconhecida.Gerar(p, "1234").pfx);
    falsa.SetSenha("1234");
    srv_->AtenderComoServico([](const QByteArray& nfse) {
        return falsa
            .Assinar(QString::fromUtf8(nfse), QStringLiteral("NFSe"), QStringLiteral("infNFSe"))
            .toUtf8();
    });
    const TResultadoEmissaoNFSe r = TransmitirNaoAceita();
    EXPECT_TRUE(r.MensagensErros.contains(QString::fromUtf8("não tem cadeia")))
        << r.MensagensErros.toStdString();
}

// The service authorises with an NFS-e the library's reader refuses (a name over the layout's
// size in the issuer group) but whose signatures hold: an authorisation, the alert kept.
TEST_F(TransmissorNacional, AnUnreadableButVerifiedNfseIsAnAuthorisationWithTheAlert) {
    srv_->AtenderComoServico([](const QByteArray& nfse) {
        QByteArray x = nfse;
        x.replace("<xNome>Prestadora Ltda</xNome>", "<xNome>" + QByteArray(301, 'A') + "</xNome>");
        return library::teste::AssinarComoAutoridade(x);
    });
    Preparar();
    const TResultadoEmissaoNFSe r = TFxNFSeTransmissor(&c_).Transmitir(42);
    ASSERT_TRUE(AutorizacaoConfirmada(r)) << r.MensagensErros.toStdString();
    EXPECT_TRUE(r.MensagensAlertas.startsWith(QStringLiteral("Alerta(s):\r\n  Codigo: X999")))
        << r.MensagensAlertas.toStdString();
    ASSERT_EQ(srv_->Autorizadas().size(), 1u);
    EXPECT_EQ(r.NumeroNFSe, 1);
    EXPECT_EQ(r.XMLNFSe.toUtf8(), srv_->Autorizadas()[0].nfse);
}

// What the service answers as an authorisation but is not one: the signed infNFSe wrapped
// under a forged one, an NFS-e around another DPS than the one sent, a payload that does not
// unpack. None is final (the reservation stays), the check is named.
TEST_F(TransmissorNacional, ReshapedOrForeignNfseIsNoAuthorisationAndNotFinal) {
    // A DPS the company signed and the service authorised before.
    Preparar();
    c_.NotasFiscais().Items(0).NFSe().IdentificacaoRps.Numero = QStringLiteral("41");
    ASSERT_TRUE(AutorizacaoConfirmada(TFxNFSeTransmissor(&c_).Transmitir(41)));
    const QByteArray nfse41 = srv_->Autorizadas().at(0).nfse;
    const qsizetype i = nfse41.indexOf("<DPS");
    const QByteArray dps41 = nfse41.mid(i, nfse41.indexOf("</DPS>") + 6 - i);

    const struct {
        const char* nome;
        std::function<QByteArray(const QByteArray&)> assinar;
        const char* motivo;
    } casos[] = {
        {"wrapped infNFSe",
         [](const QByteArray& nfse) {
             const QByteArray assinada = library::teste::AssinarComoAutoridade(nfse);
             const qsizetype a = assinada.indexOf("<infNFSe");
             const qsizetype f =
                 assinada.indexOf("</Signature>", assinada.indexOf("</infNFSe>")) + 12;
             QByteArray falsa = assinada.mid(a, assinada.indexOf("</infNFSe>") + 10 - a);
             falsa.replace("<nNFSe>", "<nNFSe>9");
             return assinada.left(a) + falsa + "<x>" + assinada.mid(a, f - a) + "</x>" +
                    assinada.mid(f);
         },
         "Documento assinado recusado"},
        {"another DPS inside",
         [dps41](const QByteArray& nfse) {
             QByteArray x = nfse;
             const qsizetype a = x.indexOf("<DPS");
             x.replace(a, x.indexOf("</DPS>") + 6 - a, dps41);
             return library::teste::AssinarComoAutoridade(x);
         },
         "outra DPS"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        srv_->AtenderComoServico(c.assinar);
        const TResultadoEmissaoNFSe r = TransmitirNaoAceita();
        EXPECT_EQ(r.NumeroNFSe, 0);
        EXPECT_TRUE(r.XMLNFSe.isEmpty());
        EXPECT_TRUE(r.MensagensErros.contains(QString::fromUtf8(c.motivo)))
            << r.MensagensErros.toStdString();
    }
    // Success whose NFS-e does not unpack: the key only, no NFS-e to check.
    srv_->AtenderComoServico(&library::teste::AssinarComoAutoridade);
    srv_->Rotear("POST", "/nfse",
                 [](const library::testing::PedidoNacional& p, const std::smatch&) {
                     library::testing::NotaAutorizada n;
                     n.idDps = "DPS";
                     n.nfse = library::teste::AssinarComoAutoridade(
                         library::testing::ServicoNacionalFake::MontarNfse(p.membro, 7, n.chave));
                     QByteArray corpo = library::testing::ServicoNacionalFake::RespostaEmissao(n);
                     const qsizetype a = corpo.indexOf("\"nfseXmlGZipB64\":\"") + 18;
                     corpo.replace(a, corpo.indexOf('"', a) - a, "AAAAAAAA");
                     library::testing::RespostaNacional r;
                     r.status = 201;
                     r.corpo = corpo;
                     return r;
                 });
    const TResultadoEmissaoNFSe r = TransmitirNaoAceita();
}

// The service authorised, but the component's list lost the NFS-e before it was read: the
// authorisation cannot be recorded, and the error carries the whole result.
TEST_F(TransmissorNacional, AnAuthorisedAnswerThatCannotBeReadIsNotRecorded) {
    Preparar();
    c_.OnStatusChange = [](library::TFxNFSeX& fx) {
        if (fx.Status() == library::TStatusFxNFSe::stNFSeIdle)
            fx.NotasFiscais().Clear();
    };
    try {
        TFxNFSeTransmissor(&c_).Transmitir(42);
        ADD_FAILURE() << "no error";
    } catch (const EAutorizacaoNFSeNaoGravada& e) {
        EXPECT_TRUE(AutorizacaoConfirmada(e.Resultado()));
        EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith(
            QStringLiteral("  O autorizador informou sucesso, mas os dados da NFS-e retornada\r\n"
                           "  pelo Fx nao puderam ser lidos:\r\n\r\n  ")))
            << e.what();
    }
    c_.OnStatusChange = nullptr;
    EXPECT_EQ(srv_->Autorizadas().size(), 1u);
}

TEST_F(TransmissorNacional, CancellationSendsReasonNineForADuplicateAndIsFoundByItsQuery) {
    Preparar();
    const TResultadoEmissaoNFSe emitida = TFxNFSeTransmissor(&c_).Transmitir(42);
    ASSERT_TRUE(AutorizacaoConfirmada(emitida)) << emitida.MensagensErros.toStdString();
    const TResultadoCancelamentoNFSe c =
        TFxNFSeTransmissor::Cancelar(&c_, emitida.XMLNFSe, QStringLiteral("BO1"), 3,
                                     QStringLiteral("  Nota em duplicidade\nlinha dois  "));
    ASSERT_TRUE(c.Sucesso) << c.Erros.toStdString();
    ASSERT_EQ(srv_->Eventos().size(), 1u);
    const QString pedido = QString::fromUtf8(srv_->Eventos()[0].pedido);
    EXPECT_TRUE(pedido.contains(QStringLiteral("<cMotivo>9</cMotivo>"))) << pedido.toStdString();
    EXPECT_TRUE(
        pedido.contains(QStringLiteral("<xMotivo>Nota em duplicidade;linha dois</xMotivo>")))
        << pedido.toStdString();
    EXPECT_TRUE(pedido.contains(QStringLiteral("<tpAmb>1</tpAmb>")));
    EXPECT_TRUE(pedido.contains(QStringLiteral("<nPedRegEvento>1</nPedRegEvento>")) ||
                !pedido.contains(QStringLiteral("nPedRegEvento")));
    QString erro;
    EXPECT_TRUE(
        c_.SSL().Validar(pedido, bo_caminhos::NFSE_SCHEMAS_DIR() + "/pedRegEvento_v1.01.xsd", erro))
        << erro.toStdString();
    EXPECT_TRUE(c_.SSL().VerificarAssinatura(pedido, erro, QStringLiteral("infPedReg")))
        << erro.toStdString();
    EXPECT_FALSE(c.XMLRetorno.isEmpty());

    const TResultadoCancelamentoNFSe consulta =
        TFxNFSeTransmissor::ConsultarCancelamento(&c_, emitida.XMLNFSe);
    EXPECT_TRUE(consulta.Sucesso) << consulta.Erros.toStdString();
    EXPECT_TRUE(consulta.XMLRetorno.contains(QStringLiteral("<pedRegEvento")))
        << consulta.XMLRetorno.toStdString();
    // Another note, authorised and never cancelled: no event.
    Preparar();
    c_.NotasFiscais().Items(0).NFSe().IdentificacaoRps.Numero = QStringLiteral("43");
    const TResultadoEmissaoNFSe outra = TFxNFSeTransmissor(&c_).Transmitir(43);
    ASSERT_TRUE(AutorizacaoConfirmada(outra)) << outra.MensagensErros.toStdString();
    EXPECT_FALSE(consulta.NaoRegistrado);
    // Another note, authorised and never cancelled: the service holds no event of it.
    const TResultadoCancelamentoNFSe nenhum =
        TFxNFSeTransmissor::ConsultarCancelamento(&c_, outra.XMLNFSe);
    EXPECT_FALSE(nenhum.Sucesso);
    EXPECT_TRUE(nenhum.NaoRegistrado) << nenhum.Erros.toStdString();
    ASSERT_EQ(srv_->Eventos().size(), 1u);
    // Any other refusal of the query says nothing of what the service holds.
    srv_->Rotear("GET", "/nfse/.*/eventos.*", Erro("E0001"));
    const TResultadoCancelamentoNFSe outroErro =
        TFxNFSeTransmissor::ConsultarCancelamento(&c_, outra.XMLNFSe);
    EXPECT_FALSE(outroErro.Sucesso);
    EXPECT_FALSE(outroErro.NaoRegistrado);
    EXPECT_FALSE(outroErro.Erros.isEmpty());
}

// The preview of an authorised NFS-e through the linked DANFSe printer: one job on the
// installed output, a preview, marked cancelled when asked.
TEST_F(TransmissorNacional, ThePreviewShowsTheNfseMarkedCancelledWhenAsked) {
    library::teste::GarantirAplicacao();
    Preparar();
    const TResultadoEmissaoNFSe emitida = TFxNFSeTransmissor(&c_).Transmitir(42);
    ASSERT_TRUE(AutorizacaoConfirmada(emitida)) << emitida.MensagensErros.toStdString();
    dfe::testing::SaidaGravada saida;
    library::TFxNFSeXDANFSeRL danfse;
    danfse.SetFxNFSe(&c_);
    danfse.MostraPreview = false;
    for (const bool cancelada : {false, true}) {
        SCOPED_TRACE(cancelada);
        saida.trabalhos.clear();
        TFxNFSeTransmissor::Visualizar(&c_, emitida.XMLNFSe, cancelada);
        ASSERT_EQ(saida.trabalhos.size(), 1u);
        EXPECT_TRUE(saida.trabalhos[0].previa);
        EXPECT_TRUE(danfse.MostraPreview);
        EXPECT_EQ(danfse.Cancelada, cancelada);
        ASSERT_EQ(c_.NotasFiscais().Count(), 1);
        ASSERT_EQ(saida.trabalhos[0].relatorios.size(), 1u);
        const QString texto = library::teste::TextoRelatorio(saida.trabalhos[0].relatorios[0]);
        EXPECT_EQ(texto.contains(QStringLiteral("NFS-e CANCELADA")), cancelada);
    }
    danfse.SetFxNFSe(nullptr);
}

// The service test asks the city's convention parameters: success on a healthy service, the
// service's error text on an error answer, and a failure when the service refuses the
// certificate; the list is cleared and nothing is authorised.
TEST_F(TransmissorNacional, TheServiceTestSucceedsOnAHealthyServiceAndNamesItsErrors) {
    Preparar();
    TResultadoVerificacaoNFSe v = TFxNFSeTransmissor::VerificarStatus(&c_);
    EXPECT_TRUE(v.Sucesso) << v.Erros.toStdString();
    EXPECT_EQ(v.Erros, QString());
    EXPECT_EQ(c_.NotasFiscais().Count(), 0);
    EXPECT_TRUE(srv_->Autorizadas().empty());
    ASSERT_EQ(srv_->Pedidos().size(), 1u);
    EXPECT_EQ(srv_->Pedidos()[0].path, "/parametrizacao/3550308/convenio");

    srv_->Rotear("GET", "/parametrizacao/3550308/convenio",
                 library::testing::RespostaNacional{
                     404, R"({"erro":{"codigo":"E1404","descricao":"Municipio nao conveniado"}})"});
    v = TFxNFSeTransmissor::VerificarStatus(&c_);
    EXPECT_FALSE(v.Sucesso);
    EXPECT_EQ(v.Erros, QStringLiteral("Erro(s):\r\n  Codigo: E1404\r\n  Mensagem: Municipio nao "
                                      "conveniado\r\n  Correcao: \r\n  ---------"));

    // A certificate of an authority the service does not accept.
    static dfe::testing::FabricaCertificados outra("AC QUE O SERVICO NAO ACEITA");
    dfe::testing::PedidoCertificado pedido;
    pedido.commonName = "ESTUDIO LUZ:11222333000181";
    const QByteArray pfx = outra.Gerar(pedido, "1234").pfx;
    c_.SSL().SetDadosPFX(pfx);
    c_.SSL().SetSenha("1234");
    srv_->LimparPedidos();
    v = TFxNFSeTransmissor::VerificarStatus(&c_);
    EXPECT_FALSE(v.Sucesso);
    EXPECT_TRUE(v.Erros.startsWith(QStringLiteral("Erro(s):\r\n  Codigo: X999")))
        << v.Erros.toStdString();
    EXPECT_TRUE(srv_->Pedidos().empty());
}

TEST_F(TransmissorNacional, StatusTextsByTheComponentsState) {
    using S = library::TStatusFxNFSe;
    const struct {
        S status;
        bool espera;
        QString mensagem;
    } casos[] = {
        {S::stNFSeIdle, true, QString()},
        {S::stNFSeRecepcao, false, QStringLiteral("Enviando dados da NFSe...")},
        {S::stNFSeConsulta, false, QStringLiteral("Consultando NFSe...")},
        {S::stNFSeCancelamento, false, QStringLiteral("Enviando cancelamento de NFSe...")},
        {S::stNFSeEmail, false, QStringLiteral("Enviando NFSe por e-mail...")},
        {S::stNFSeConsultaSituacao, false, QStringLiteral("[2] Processando NFSe, aguarde...")},
    };
    for (const auto& c : casos) {
        c_.SetStatus(c.status);
        const TStatusComponenteNFSe s = TFxNFSeTransmissor::EstadoAtual(&c_);
        EXPECT_EQ(s.EmEspera, c.espera);
        EXPECT_EQ(s.Mensagem, c.mensagem);
        EXPECT_EQ(s.CodigoStatus, static_cast<int>(c.status));
        EXPECT_EQ(s.Ambiente, QStringLiteral("Ambiente de Producao"));
    }
    c_.SetStatus(S::stNFSeIdle);
}

TEST_F(TransmissorNacional, TechnicalNote009IsTakenByEnvironmentVersionAndAddress) {
    auto& w = p_->ConfigWebServices();
    const QString v2 = QStringLiteral("https://sefin.nfse.gov.br/SefinNacional/v2");
    const struct {
        dfe::TFxTipoAmbiente ambiente;
        const char* versaoProducao;
        const char* versaoHomologacao;
        QString endereco, configurado;
        bool esperado;
    } casos[] = {
        {dfe::TFxTipoAmbiente::taHomologacao, "0", "009.1.02", QString(), QString(), true},
        {dfe::TFxTipoAmbiente::taHomologacao, "009.1.02", "0", v2, v2, false},
        {dfe::TFxTipoAmbiente::taProducao, "009.1.02", "0", v2, v2.toUpper() + "  ", true},
        {dfe::TFxTipoAmbiente::taProducao, "009.1.02", "0", v2, QString(), false},
        {dfe::TFxTipoAmbiente::taProducao, "0", "009.1.02", v2, v2, false},
        {dfe::TFxTipoAmbiente::taProducao, "009.1.02", "009.1.02", srv_->Url(), v2, false},
    };
    for (const auto& c : casos) {
        c_.Configuracoes().WebServices().Ambiente = c.ambiente;
        w.Producao().VersaoNT = QString::fromLatin1(c.versaoProducao);
        w.Homologacao().VersaoNT = QString::fromLatin1(c.versaoHomologacao);
        w.Producao().GerarNFSe = c.endereco;
        EXPECT_EQ(SuportaNT009v102(&c_, c.configurado), c.esperado)
            << c.versaoProducao << " " << c.versaoHomologacao << " " << c.endereco.toStdString();
    }
}

}  // namespace
}  // namespace nfse
