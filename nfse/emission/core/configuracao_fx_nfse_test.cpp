// The component and its DANFSe printer as the configuration leaves them, read back setting by
// setting; homologation with both, one or no schema file of technical note 009 v1.02; the
// city-hall logo that does not exist.

#include "nfse/emission/core/configuracao_fx_nfse.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "nfse/library/component/core/fx_nfsex.h"
#include "nfse/library/danfse/core/danfse_rl.h"
#include "nfse/library/national/core/provedor_padrao_nacional.h"
#include "platform/base/erro.h"
#include "platform/base/excecoes.h"

namespace nfse {
namespace {

// Each test gets its own temporary program folder, component and linked printer, with a complete
// set of production parameters that the tests then alter. The folder is declared first and so is
// removed last, after the component and the printer are gone.
class ConfiguracaoFxNFSe : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        // The providers are registered before any configuration runs; the first test checks that
        // the component ends up with one.
        library::RegistrarProvedoresNFSe();
        // Without this link fx_.DANFSE() would not lead to danfse_, and the logos and texts could
        // not be read back from it.
        danfse_.SetFxNFSe(&fx_);
        p_.DiretorioAplicacao = dir_.path();  // without the trailing delimiter
        // The surrounding blanks are deliberate: the number must read back as 4A3F0012.
        p_.NumeroSerieCertificado = QStringLiteral("  4A3F0012  ");
        p_.SenhaCertificado = "segredo";
        p_.ProxyHost = QStringLiteral("proxy.local");
        p_.ProxyPorta = QStringLiteral("3128");
        p_.ProxyUsuario = QStringLiteral("usuario");
        p_.ProxySenha = QStringLiteral("senha-proxy");
        p_.CNPJPrestador = QStringLiteral("11222333000181");
        p_.InscricaoMunicipal = QStringLiteral("12345678");
        p_.RazaoSocialPrestador = QStringLiteral("ESTUDIO LUZ SERVICOS DIGITAIS LTDA");
        p_.CodigoMunicipioPrestador = 3550308;
        p_.CidadePrestador = QString::fromUtf8("São Paulo");
        // Only a path at this point; the file does not exist until a test creates it.
        p_.LogoPrefeitura = dir_.filePath(QStringLiteral("prefeitura.png"));
        // The length is given because the data ends in a zero byte, which a plain C string would
        // lose. Latin-1 maps each byte to one character and back.
        p_.LogoPrestador = QString::fromLatin1(QByteArray("\x89PNG\r\n\x1a\n\xff\x00", 10));
        p_.DescricaoSistema = QStringLiteral("Sistema de Gestao");
        p_.TelefoneSistema = QStringLiteral("(11) 3333-4444");
        p_.VersaoAplicativo = QStringLiteral("1.2.3");
        p_.Producao = true;
        // Mixes both separators, punctuation, blanks, an entry that is too short and empty ones;
        // two CNPJs must remain, as digits only.
        p_.TitularesAutoridade = QStringLiteral(" 00.394.460/0058-87; 123 ,33683111000107;;");
    }
    // Leaves exactly the requested schema files in the folder. A failed ASSERT returns from this
    // helper only, not from the test that called it.
    void CriarSchemas(bool dps, bool evento) {
        const QString pasta =
            dir_.filePath(QStringLiteral("SCHEMAS/NFSe/PadraoNacional/1.02/Homologacao"));
        // Clears what an earlier call created, otherwise the file of one row would satisfy the
        // next.
        QDir(pasta).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(pasta));
        for (const auto& [criar, nome] :
             {std::pair{dps, "DPS_v1.02.xsd"}, std::pair{evento, "pedRegEvento_v1.02.xsd"}}) {
            if (!criar)
                continue;
            QFile f(pasta + QLatin1Char('/') + QLatin1String(nome));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            // A minimal schema is enough, since the configuration looks only at whether the file
            // exists.
            f.write("<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\"/>");
        }
    }
    // Runs the configuration and gives the exception's message, or an empty string on success, so
    // a test can compare either outcome in one line. The exception's type is lost here.
    QString Erro() {
        try {
            ConfigurarFxNFSe(&fx_, &danfse_, p_);
        } catch (const std::exception& e) {
            return QString::fromUtf8(e.what());
        }
        return QString();
    }

    QTemporaryDir dir_;
    library::TFxNFSeX fx_;
    library::TFxNFSeXDANFSeRL danfse_;
    TParametrosConfiguracaoNFSe p_;
};

// Reads every setting back as text and compares it with the parameter or the fixed value it should
// come from.
TEST_F(ConfiguracaoFxNFSe, TheComponentAndThePrinterReadBackAsConfigured) {
    // The file has to exist before the configuration runs, or the path of the logo would be
    // replaced by an empty one.
    QFile logo(p_.LogoPrefeitura);
    ASSERT_TRUE(logo.open(QIODevice::WriteOnly));
    logo.write("png");
    logo.close();
    // Stops the test on an error, as the values read below would then come from an incomplete
    // configuration.
    ASSERT_EQ(Erro(), QString());
    // The parameter has no trailing slash, so the expected paths also show that one was added.
    const QString raiz = dir_.path() + QStringLiteral("/");
    const QString docs = raiz + QStringLiteral("DOCUMENTOS/NFSE");
    auto& cfg = fx_.Configuracoes();
    auto& arq = cfg.Arquivos();
    auto& geral = cfg.Geral();
    auto& ws = cfg.WebServices();
    auto& cert = cfg.Certificados();
    // Flags appear as 0 or 1 and enumerations as their number, which lets one table hold them all.
    // PathSalvar, PathPDF and PathSchemas read back with a trailing slash, although the first two
    // are given without it; PathNFSe and its neighbours stay as given.
    const struct {
        const char* nome;
        QString lido, esperado;
    } casos[] = {
        {"serial", cert.NumeroSerie(), QStringLiteral("4A3F0012")},
        {"senha", QString::fromLatin1(cert.Senha()), QStringLiteral("segredo")},
        {"AdicionarLiteral", QString::number(arq.AdicionarLiteral), "1"},
        {"EmissaoPathNFSe", QString::number(arq.EmissaoPathNFSe), "1"},
        {"SepararPorMes", QString::number(arq.SepararPorMes()), "1"},
        {"SepararPorCNPJ", QString::number(arq.SepararPorCNPJ), "1"},
        {"PathNFSe", arq.PathNFSe, docs},
        {"PathRPS", arq.PathRPS, docs},
        {"PathCan", arq.PathCan, docs + "/CAN"},
        {"PathGer", arq.PathGer, docs + "/GER"},
        {"PathSalvar", arq.PathSalvar(), docs + "/TMP/"},
        {"Salvar arquivos", QString::number(arq.Salvar), "1"},
        {"PathSchemas", arq.PathSchemas(), raiz + "SCHEMAS/NFSe/"},
        {"Provedor", QString::number(static_cast<int>(geral.Provedor)),
         QString::number(static_cast<int>(library::TnfseProvedor::proPadraoNacional))},
        {"LayoutNFSe", QString::number(static_cast<int>(geral.LayoutNFSe)),
         QString::number(static_cast<int>(library::TLayoutNFSe::lnfsPadraoNacionalv101))},
        {"versao", QString::number(static_cast<int>(geral.Versao())),
         QString::number(static_cast<int>(library::TVersaoNFSe::ve101))},
        {"CNPJ", geral.Emitente.CNPJ, p_.CNPJPrestador},
        {"InscMun", geral.Emitente.InscMun, p_.InscricaoMunicipal},
        {"RazSocial", geral.Emitente.RazSocial, p_.RazaoSocialPrestador},
        {"credenciais",
         geral.Emitente.WSUser + geral.Emitente.WSSenha + geral.Emitente.WSFraseSecr +
             geral.Emitente.WSChaveAcesso + geral.Emitente.WSChaveAutoriz,
         QString()},
        {"cripto", QString::number(static_cast<int>(geral.SSLCryptLib())),
         QString::number(static_cast<int>(dfe::TSSLCryptLib::cryWinCrypt))},
        {"assinatura", QString::number(static_cast<int>(geral.SSLXmlSignLib())),
         QString::number(static_cast<int>(dfe::TSSLXmlSignLib::xsLibXml2))},
        {"Salvar geral", QString::number(geral.Salvar), "1"},
        {"Visualizar", QString::number(ws.Visualizar), "1"},
        {"ProxyHost", ws.ProxyHost(), p_.ProxyHost},
        {"ProxyPort", ws.ProxyPort(), p_.ProxyPorta},
        {"ProxyUser", ws.ProxyUser(), p_.ProxyUsuario},
        {"ProxyPass", ws.ProxyPass(), p_.ProxySenha},
        {"Salvar ws", QString::number(ws.Salvar), "1"},
        {"IntervaloTentativas", QString::number(ws.IntervaloTentativas()), "1000"},
        {"AguardarConsultaRet", QString::number(ws.AguardarConsultaRet), "15000"},
        {"AjustaAguardaConsultaRet", QString::number(ws.AjustaAguardaConsultaRet), "1"},
        {"Tentativas", QString::number(ws.Tentativas()), "15"},
        {"TimeOut", QString::number(ws.TimeOut()), "200000"},
        {"TimeOutPorThread", QString::number(ws.TimeOutPorThread()), "0"},
        {"SSLType", QString::number(static_cast<int>(ws.SSLType())),
         QString::number(static_cast<int>(dfe::TSSLType::LT_all))},
        {"Ambiente", QString::number(static_cast<int>(ws.Ambiente)),
         QString::number(static_cast<int>(dfe::TFxTipoAmbiente::taProducao))},
        {"CodigoMunicipio", QString::number(geral.CodigoMunicipio()), "3550308"},
        {"TitularesAutoridade", geral.TitularesAutoridade.join('|'),
         QStringLiteral("00394460005887|33683111000107")},
        {"provider", QString::number(fx_.Provider() != nullptr), "1"},
        {"PathPDF", danfse_.PathPDF(), docs + "/TMP/"},
        {"LogoNFSe", danfse_.LogoNFSe, p_.LogoPrefeitura},
        {"Prestador.Logo", danfse_.Prestador.Logo, p_.LogoPrestador},
        {"Prefeitura", danfse_.Prefeitura, QString::fromUtf8("Prefeitura Municipal de São Paulo")},
        {"TipoDANFSE", QString::number(static_cast<int>(danfse_.TipoDANFSE)),
         QString::number(static_cast<int>(library::TTipoDANFSE::tpPadraoNacional))},
        {"Sistema", danfse_.Sistema,
         QStringLiteral("Sistema de Gestao (11) 3333-4444 versao: 1.2.3")},
    };
    // EXPECT rather than ASSERT, so one run shows all the settings that differ, each by its name.
    for (const auto& c : casos)
        EXPECT_EQ(c.lido, c.esperado) << c.nome;
    // The logo's bytes stay whole, one character per byte.
    EXPECT_EQ(danfse_.Prestador.Logo.toLatin1(), QByteArray("\x89PNG\r\n\x1a\n\xff\x00", 10));
}

// The two logos behave differently: a city-hall file that does not exist empties the field, while
// an empty provider's logo keeps the previous one.
TEST_F(ConfiguracaoFxNFSe, AMissingCityHallLogoOrProvidersLogoIsLeftOut) {
    // A value set beforehand, to show that the configuration does not overwrite it.
    danfse_.Prestador.Logo = QStringLiteral("anterior");
    p_.LogoPrestador.clear();
    ASSERT_EQ(Erro(), QString());
    // The file was not created in this test, so the configured path must not reach the printer.
    EXPECT_EQ(danfse_.LogoNFSe, QString());
    EXPECT_EQ(danfse_.Prestador.Logo, QStringLiteral("anterior"));
    // Without a printer given, the linked one still gets its texts.
    danfse_.SetPathPDF(QStringLiteral("/outra/"));
    // With no printer passed, the PDF folder set just above must survive, while the heading still
    // arrives through the printer linked in SetUp.
    ConfigurarFxNFSe(&fx_, nullptr, p_);
    EXPECT_EQ(danfse_.PathPDF(), QStringLiteral("/outra/"));
    EXPECT_EQ(danfse_.Prefeitura, QString::fromUtf8("Prefeitura Municipal de São Paulo"));
}

// Goes through the four combinations of schema files, then a services table without the note, and
// last production with neither.
TEST_F(ConfiguracaoFxNFSe, HomologationNeedsTheNoteAndBothOfItsSchemas) {
    p_.Producao = false;
    const QString faltam =
        QStringLiteral("Instale os schemas oficiais da NFS-e Nacional v1.02 para homologacao.");
    // One file alone fails with the same message as none; only both together pass.
    const struct {
        bool dps, evento;
        QString erro;
    } casos[] = {
        {false, false, faltam},
        {true, false, faltam},
        {false, true, faltam},
        {true, true, QString()},
    };
    for (const auto& c : casos) {
        CriarSchemas(c.dps, c.evento);
        EXPECT_EQ(Erro(), c.erro) << c.dps << c.evento;
        // Holds for the failing rows too, because the environment is set before the checks raise.
        EXPECT_EQ(fx_.Configuracoes().WebServices().Ambiente, dfe::TFxTipoAmbiente::taHomologacao);
    }
    // A services table whose homologation is not on the note stops before the schemas.
    QFile servicos(dir_.filePath(QStringLiteral("servicos.ini")));
    ASSERT_TRUE(servicos.open(QIODevice::WriteOnly));
    // The table declares the national provider without the note for homologation, plus the one
    // city that the parameters name.
    servicos.write(
        "[PadraoNacional]\nVersao=1.01\nHomVersaoNT=0\nProVersaoNT=0\n"
        "[3550308]\nNome=Sao Paulo\nUF=SP\n");
    servicos.close();
    fx_.Configuracoes().Arquivos().SetIniServicos(servicos.fileName());
    // Drops the parameters loaded by the runs above before the new table is read.
    fx_.Configuracoes().WebServices().Params.clear();
    // Both schema files are still there from the last row, so the message can only come from the
    // check of the note.
    EXPECT_EQ(Erro(), QStringLiteral(
                          "A homologacao da NFS-e Nacional exige Fx com suporte a NT 009 v1.02."));
    // Production checks neither.
    p_.Producao = true;
    // Production must pass with the schemas gone and the services table still without the note.
    CriarSchemas(false, false);
    EXPECT_EQ(Erro(), QString());
}

// Catches by type, which Erro() cannot show, so both the exception class and its text are pinned
// down.
TEST_F(ConfiguracaoFxNFSe, AMissingComponentIsRefused) {
    try {
        // The printer and the parameters are valid, leaving the null component as the only cause.
        ConfigurarFxNFSe(nullptr, &danfse_, p_);
        // Reached only when nothing was thrown; without it the test would pass in silence.
        ADD_FAILURE() << "accepted";
    } catch (const platform::base::EArgumentNilException& e) {
        EXPECT_STREQ(e.what(), "O componente Fx NFSe nao foi informado.");
    }
}

}  // namespace
}  // namespace nfse
