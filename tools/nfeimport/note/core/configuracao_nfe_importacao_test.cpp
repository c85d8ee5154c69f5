/*
 * Checks the importer's NF-e settings by applying them to real TFxNFe objects and reading them
 * back. The folder test works in a temporary directory and looks at the disk as well as at the
 * paths. The settings test is a table: each case gets a new component, then the fixed settings,
 * then the settings row if it has one, and finally its own check. No web service is called.
 */
#include "tools/nfeimport/note/core/configuracao_nfe_importacao.h"

#include "dfe/nfe/core/fx_nfe.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <optional>

namespace tools::nfeimport {
namespace {

using dfe::nfe::TFxNFe;

// A complete settings row in which no two values are alike, so a field that is skipped or swapped
// with another shows up. The state differs from the fixed "MG" for the same reason.
TOpcoesConsultaNotaImportada Opcoes() {
    TOpcoesConsultaNotaImportada o;
    o.CertificadoNumeroSerie = "4F3A2B";
    o.CertificadoSenha = "segredo";
    o.UF = "PR";
    o.ProxyHost = "proxy.local";
    o.ProxyPorta = "3128";
    o.ProxyUsuario = "px";
    o.ProxySenha = "pxs";
    return o;
}

TEST(ConfiguracaoNFeImportacaoTest, FoldersBesideTheProgram) {
    // The directory and everything created in it are removed when the test ends.
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    TFxNFe nfe;
    // "prog" does not exist yet, so the whole chain of folders has to be created. It is passed
    // without a final "/", which the expected paths below do have.
    const TPastasNFeImportacao p = ConfigurarPastasNFe(nfe, pasta.path() + "/prog");
    const QString docs = pasta.path() + "/prog/DOCUMENTOS/";
    EXPECT_EQ(p.Documentos, docs);
    EXPECT_EQ(p.Arquivos, docs + "ARQUIVOS/");
    for (const char* sub : {"ARQUIVOS", "TMP", "PDF"})
        EXPECT_TRUE(QDir(docs + sub).exists()) << sub;
    const auto& a = nfe.Configuracoes().Arquivos();
    EXPECT_TRUE(a.AdicionarLiteral);
    EXPECT_TRUE(a.EmissaoPathNFe);
    EXPECT_TRUE(a.SepararPorMes());
    EXPECT_TRUE(a.SepararPorCNPJ);
    EXPECT_TRUE(a.SepararPorModelo);
    EXPECT_TRUE(a.Salvar);
    EXPECT_TRUE(a.SalvarEvento);
    EXPECT_EQ(a.PathNFe, docs + "ARQUIVOS/");
    EXPECT_EQ(a.PathInu, docs + "ARQUIVOS/");
    EXPECT_EQ(a.PathEvento, docs + "ARQUIVOS/");
    EXPECT_EQ(a.PathSalvar(), docs + "TMP/");
    // The shipped schemas of the query's layout.
    EXPECT_EQ(a.PathSchemas(), pasta.path() + "/prog/SCHEMAS/NFe/4.00/");
    // A trailing separator changes nothing.
    EXPECT_EQ(PastasNFeImportacao(pasta.path() + "/prog/").Arquivos, p.Arquivos);

    // A folder that cannot be made is not reported here.
    QFile arquivo(pasta.path() + "/ocupado");
    // An ordinary file now stands where the program folder should be, so no folder can be created
    // beneath it. This does not depend on the permissions of the user who runs the tests.
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    arquivo.close();
    TFxNFe outra;
    EXPECT_NO_THROW(ConfigurarPastasNFe(outra, pasta.path() + "/ocupado"));
    // The component still receives the path, although nothing exists there.
    EXPECT_EQ(outra.Configuracoes().Arquivos().PathNFe,
              pasta.path() + "/ocupado/DOCUMENTOS/ARQUIVOS/");
}

TEST(ConfiguracaoNFeImportacaoTest, FixedSettingsAndTheWebServicesOfTheSettingsRow) {
    struct Caso {
        const char* nome;
        std::optional<TOpcoesConsultaNotaImportada> opcoes;  // none: no settings row
        std::function<void(TFxNFe&)> conferir;
    };
    // These paths are only compared as text after being read back.
    TAcessoWebServiceImportacao acesso;
    acesso.PastaCertificados = "/etc/backoffice/certificados";
    acesso.ModuloPKCS11 = "/usr/lib/softhsm/libsofthsm2.so";
    acesso.ArquivoCA = "/etc/ssl/certs/ca-certificates.crt";
    acesso.PastaConfianca = "/etc/backoffice/confianca";
    // Shared by the first two cases. In the second it runs after the settings row has been
    // applied, and so proves that the row leaves these settings alone.
    const auto fixas = [](TFxNFe& n) {
        auto& c = n.Configuracoes();
        EXPECT_EQ(c.Geral().SSLCryptLib(), dfe::TSSLCryptLib::cryWinCrypt);
        EXPECT_EQ(c.Geral().SSLHttpLib(), dfe::TSSLHttpLib::httpOpenSSL);
        EXPECT_EQ(c.Geral().SSLXmlSignLib(), dfe::TSSLXmlSignLib::xsLibXml2);
        EXPECT_EQ(c.Geral().FormatoAlerta, "TAG:%TAGNIVEL% ID:%ID%/%TAG%(%DESCRICAO%) - %MSG%.");
        EXPECT_FALSE(c.Geral().ValidarDigest);
        EXPECT_EQ(c.Geral().VersaoDF(), dfe::nfe::TVersaoDF::ve400);
        EXPECT_EQ(c.Geral().ModeloDF(), dfe::nfe::TModeloDF::moNFe);
        EXPECT_EQ(c.WebServices().QuebradeLinha, "|");
        EXPECT_EQ(c.WebServices().SSLType(), dfe::TSSLType::LT_TLSv1_2);
        EXPECT_EQ(c.WebServices().ArquivoCA(), "/etc/ssl/certs/ca-certificates.crt");
        EXPECT_EQ(c.Certificados().PastaCertificados(), "/etc/backoffice/certificados");
        EXPECT_EQ(c.Certificados().ModuloPKCS11(), "/usr/lib/softhsm/libsofthsm2.so");
        // The trust folder a received note's signer may also chain to, as in backoffice.
        EXPECT_EQ(c.Certificados().PastaConfianca(), "/etc/backoffice/confianca");
    };
    const Caso casos[] = {
        {"no settings row: the fixed settings stay", std::nullopt,
         [&](TFxNFe& n) {
             fixas(n);
             auto& c = n.Configuracoes();
             EXPECT_EQ(c.WebServices().UF(), "MG");
             // The fixed settings say where certificates are looked for but choose none, so
             // without a row there is neither serial number nor password.
             EXPECT_EQ(c.Certificados().NumeroSerie(), "");
             EXPECT_TRUE(c.Certificados().Senha().isEmpty());
             EXPECT_EQ(c.WebServices().ProxyHost(), "");
         }},
        {"settings row", Opcoes(),
         [&](TFxNFe& n) {
             fixas(n);
             auto& c = n.Configuracoes();
             EXPECT_EQ(c.Certificados().NumeroSerie(), "4F3A2B");
             // The password is read back as bytes, although the row holds it as a QString.
             EXPECT_EQ(c.Certificados().Senha(), QByteArray("segredo"));
             EXPECT_EQ(c.Geral().FormaEmissao, dfe::TFxTipoEmissao::teNormal);
             EXPECT_TRUE(c.Geral().Salvar);
             EXPECT_EQ(c.WebServices().UF(), "PR");
             EXPECT_FALSE(c.WebServices().Visualizar);
             EXPECT_EQ(c.WebServices().Ambiente, dfe::TFxTipoAmbiente::taProducao);
             EXPECT_EQ(c.WebServices().TimeOut(), 15000);
             EXPECT_EQ(c.WebServices().AguardarConsultaRet, 5000u);
             EXPECT_EQ(c.WebServices().IntervaloTentativas(), 3000u);
             EXPECT_EQ(c.WebServices().Tentativas(), 10);
             EXPECT_TRUE(c.WebServices().AjustaAguardaConsultaRet);
             EXPECT_EQ(c.WebServices().ProxyHost(), "proxy.local");
             EXPECT_EQ(c.WebServices().ProxyPort(), "3128");
             EXPECT_EQ(c.WebServices().ProxyUser(), "px");
             EXPECT_EQ(c.WebServices().ProxyPass(), "pxs");
         }},
        {"a row without a state keeps MG",
         [] {
             // The lambda is called on the spot: it takes the complete row and changes one field,
             // so the state is the only difference from the case above.
             TOpcoesConsultaNotaImportada o = Opcoes();
             // ConfigurarWebServicesNFe still passes the empty state on; the "MG" of the fixed
             // settings has to survive that call.
             o.UF.clear();
             return o;
         }(),
         [&](TFxNFe& n) { EXPECT_EQ(n.Configuracoes().WebServices().UF(), "MG"); }},
        {"a state in lower case",
         [] {
             TOpcoesConsultaNotaImportada o = Opcoes();
             // Covers both corrections at once: trimming gives "sp" and upper case gives "SP".
             o.UF = " sp ";
             return o;
         }(),
         [&](TFxNFe& n) { EXPECT_EQ(n.Configuracoes().WebServices().UF(), "SP"); }},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // A new component for each case keeps the certificate or proxy of an earlier row from
        // being mistaken for this case's result.
        TFxNFe nfe;
        ConfigurarFixasNFe(nfe, acesso);
        // The row comes second because the fixed settings would put "MG" back over its state.
        if (caso.opcoes)
            ConfigurarWebServicesNFe(nfe, *caso.opcoes);
        caso.conferir(nfe);
    }
}

}  // namespace
}  // namespace tools::nfeimport
