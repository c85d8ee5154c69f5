/*
 * Runs TFxDFe against an in-memory service list, a temporary folder and a local mail sink, so no
 * outside service is contacted. The fixture fills the component's settings before each test, and
 * gtest builds a new fixture per test, so folders, handlers and links set in one test do not reach
 * the next. The tests then go through address lookup and its errors, schema lookup, file writing,
 * error raising and mail. Error cases compare the full message text, so a change of wording in the
 * component shows up here.
 */
#include "dfe/dfe/core/fx_dfe.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "dfe/base/core/dfe_exception.h"
#include "platform/net/smtp_mailer.h"
#include "platform/net/testing/smtp_sink.h"

namespace dfe {
namespace {

// Section names join model, UF and an environment letter (H for taHomologacao, P for taProducao);
// keys join the service and a two-decimal version. WSDL and SoapAction name the sections holding
// the namespace and the action, and Usar sends the lookup to another section. AM and PA point at
// each other, RR points at a section that does not exist, and AP exists without the service asked
// for, one for each error tested.
const char* kIni =
    "[NFe_SP_H]\n"
    "NfeStatusServico_4.00=https://sp/status4\n"
    "NfeAutorizacao_3.10=https://sp/aut310\n"
    "NfeAutorizacao_2.00=https://sp/aut200\n"
    "NfeInutilizacao_4.01=https://sp/inut401\n"
    "NfeInutilizacao=https://sp/inut\n"
    "WSDL=WSDL_SP\n"
    "SoapAction=ACAO_SP\n"
    "[WSDL_SP]\n"
    "NfeStatusServico_4.00=http://ns/status\n"
    "[ACAO_SP]\n"
    "NfeStatusServico_4.00=http://acao/status\n"
    "[NFe_AC_P]\n"
    "Usar=NFe_SVRS_P\n"
    "[NFe_SVRS_P]\n"
    "NfeStatusServico_4.00=https://svrs/status\n"
    "[NFe_AM_P]\n"
    "Usar=NFe_PA_P\n"
    "[NFe_PA_P]\n"
    "Usar=NFe_AM_P\n"
    "[NFe_RR_P]\n"
    "Usar=NFe_NADA_P\n"
    "[NFe_AP_P]\n"
    "Outro_4.00=x\n";

class ComponenteDFe : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        dfe.Configuracoes().WebServices().ResourceName = "FxNFeServicos";
        // The lines stand in the settings as a list; ResourceName only has to match what the error
        // texts below quote.
        dfe.Configuracoes().WebServices().Params = QString::fromLatin1(kIni).split('\n');
        dfe.Configuracoes().Arquivos().SetPathSalvar(dir.filePath("salvar"));
        dfe.Configuracoes().Arquivos().SetPathSchemas(dir.filePath("schemas"));
    }
    // Creates empty files, enough for lookups that go by file name. A failed ASSERT_TRUE leaves
    // only this helper, not the calling test, and requires it to return void.
    void CriarSchemas(const QStringList& nomes) {
        QDir().mkpath(dir.filePath("schemas"));
        for (const QString& n : nomes) {
            QFile f(dir.filePath("schemas/" + n));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
    }
    QTemporaryDir dir;
    TFxDFe dfe;
};

TEST_F(ComponenteDFe, ServiceAddressesFollowVersionsAndRedirections) {
    // The version is a variable because the call can write back the one it found.
    double v = 4.00;
    QString url, servico, acao;
    dfe.LerServicoDeParams("NFe", "SP", TFxTipoAmbiente::taHomologacao, "NfeStatusServico", v, url,
                           servico, acao);
    // The three answers come from three sections: the address from NFe_SP_H, the other two from
    // WSDL_SP and ACAO_SP under the same versioned key.
    EXPECT_EQ(url, "https://sp/status4");
    EXPECT_EQ(servico, "http://ns/status");
    EXPECT_EQ(acao, "http://acao/status");
    EXPECT_DOUBLE_EQ(v, 4.00);

    // Only 3.10 and 2.00: the greatest below the asked version.
    EXPECT_DOUBLE_EQ(
        dfe.LerVersaoDeParams("NFe", "SP", TFxTipoAmbiente::taHomologacao, "NfeAutorizacao", 4.00),
        3.10);
    EXPECT_EQ(
        dfe.LerURLDeParams("NFe", "SP", TFxTipoAmbiente::taHomologacao, "NfeAutorizacao", 4.00),
        "https://sp/aut310");
    // Only 4.01: the unversioned key, version 0 (the asked one stays).
    double vi = 4.00;
    dfe.LerServicoDeParams("NFe", "SP", TFxTipoAmbiente::taHomologacao, "NfeInutilizacao", vi, url);
    EXPECT_EQ(url, "https://sp/inut");
    EXPECT_DOUBLE_EQ(vi, 4.00);

    // NFe_AC_P holds nothing but Usar, so the address has to come from NFe_SVRS_P.
    EXPECT_EQ(
        dfe.LerURLDeParams("NFe", "AC", TFxTipoAmbiente::taProducao, "NfeStatusServico", 4.00),
        "https://svrs/status");
}

TEST_F(ComponenteDFe, ServiceErrorsNameSectionAndResource) {
    // Returns the message of the expected exception, or an empty string when nothing is thrown,
    // which then fails the comparison with a non-empty text. Another exception type is not caught
    // and fails the test by itself.
    auto erro = [&](const QString& modelo, const QString& uf, const QString& servico) {
        try {
            dfe.LerURLDeParams(modelo, uf, TFxTipoAmbiente::taProducao, servico, 4.00);
        } catch (const EFxDFeException& e) {
            return e.Mensagem();
        }
        return QString();
    };
    // Production has no SP section in the list, so getting these two messages shows that the empty
    // arguments are refused before a section is looked up.
    EXPECT_EQ(erro("", "SP", "X"), "ModeloDFe não pode ser vazio");
    EXPECT_EQ(erro("NFe", "", "X"), "UF não pode ser vazia");
    // The path is NFe_AM_P, NFe_PA_P, NFe_AM_P: the message names the section met for the second
    // time.
    EXPECT_EQ(
        erro("NFe", "AM", "NfeStatusServico"),
        "Redirecionamento circular detectado: Sessão \"NFe_AM_P\" no arquivo \"FxNFeServicos\"");
    // The section named is the target of the redirection, not NFe_RR_P, where the lookup started.
    EXPECT_EQ(erro("NFe", "RR", "NfeStatusServico"),
              "Sessão \"NFe_NADA_P\", não encontrada no arquivo \"FxNFeServicos\"");
    EXPECT_EQ(erro("NFe", "AP", "NfeStatusServico"),
              "URL para o serviço \"NfeStatusServico\" não encontrada na sessão \"NFe_AP_P\" no "
              "arquivo \"FxNFeServicos\"");
}

TEST_F(ComponenteDFe, SchemaFilesByNameAndVersion) {
    // The other schema and the text file share the folder to show that neither is taken for an nfe
    // schema.
    CriarSchemas({"nfe_v4.00.xsd", "nfe_v3.10.xsd", "consStatServ_v4.00.xsd", "leia.txt"});
    double v = 4.00;
    QString arquivo;
    dfe.LocalizarSchema("nfe", v, arquivo);
    // The expected path is a plain concatenation, so PathSchemas() has to end with a separator
    // although the folder was set without one.
    EXPECT_EQ(arquivo, dfe.Configuracoes().Arquivos().PathSchemas() + "nfe_v4.00.xsd");

    // Another folder: its list is read afresh.
    QDir().mkpath(dir.filePath("outros"));
    for (const char* n : {"nfe_v3.10.xsd", "nfe_v4.01.xsd"}) {
        QFile f(dir.filePath(QString("outros/") + n));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    dfe.Configuracoes().Arquivos().SetPathSchemas(dir.filePath("outros"));
    // With 4.00 asked, 4.01 is too new and 3.10 is the greatest version left; v receives it.
    dfe.LocalizarSchema("nfe", v, arquivo);
    EXPECT_TRUE(arquivo.endsWith("/nfe_v3.10.xsd")) << arquivo.toStdString();
    EXPECT_DOUBLE_EQ(v, 3.10);

    // The folder is created after the path is set but before the lookup, so the exception comes
    // from a folder that exists and has no schema.
    dfe.Configuracoes().Arquivos().SetPathSchemas(dir.filePath("vazia"));
    QDir().mkpath(dir.filePath("vazia"));
    EXPECT_THROW(dfe.LocalizarSchema("nfe", v, arquivo), EFxDFeException);
}

TEST_F(ComponenteDFe, GravarWritesUtf8WithItsDeclaration) {
    // The fixture never creates the salvar folder, so it has to exist by the time the file is
    // written. The two <-> marks in the text must be gone from the file, and the accented letters
    // are compared as UTF-8 bytes.
    ASSERT_TRUE(dfe.Gravar("nota-nfe.xml", "<a>ação<-><-></a>"));
    QFile f(dir.filePath("salvar/nota-nfe.xml"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?><a>ação</a>"));

    // A name with a folder ignores aPath and PathSalvar; another declaration is replaced.
    const QString comPasta = dir.filePath("outra/sub/x.xml");
    ASSERT_TRUE(dfe.Gravar(comPasta, "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><b/>",
                           dir.filePath("ignorada")));
    QFile g(comPasta);
    ASSERT_TRUE(g.open(QIODevice::ReadOnly));
    EXPECT_EQ(g.readAll(), QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?><b/>"));
    EXPECT_FALSE(QDir(dir.filePath("ignorada")).exists());

    // With a bare file name, aPath takes the place of PathSalvar.
    ASSERT_TRUE(dfe.Gravar("y.xml", "<c/>", dir.filePath("apath")));
    EXPECT_TRUE(QFile::exists(dir.filePath("apath/y.xml")));

    // A handled error returns false instead of raising.
    try {
        // No log handler is set yet, so the same call that returns false further down raises here.
        dfe.Gravar("", "<a/>");
        FAIL();
    } catch (const EFxDFeException& e) {
        EXPECT_EQ(e.Mensagem(), "Nome de arquivo não informado");
    }
    QStringList log;
    // Setting tratado to true is what turns the raised error into a false result; the handler gets
    // the line with an "ERRO: " prefix that the exception's own message lacks.
    dfe.OnGerarLog = [&](const QString& linha, bool& tratado) {
        log << linha;
        tratado = true;
    };
    EXPECT_FALSE(dfe.Gravar("", "<a/>"));
    EXPECT_EQ(log, QStringList{"ERRO: Nome de arquivo não informado"});
}

TEST_F(ComponenteDFe, GerarExceptionUsesTheExceptionMessageAlone) {
    const EFxDFeException interna("falha interna");
    try {
        // With no text of its own to add, the raised message must equal the inner one, without
        // prefix or separator.
        dfe.GerarException(QString(), &interna);
        FAIL();
    } catch (const EFxDFeException& e) {
        EXPECT_EQ(e.Mensagem(), "falha interna");
    }
}

TEST_F(ComponenteDFe, EnviarEmailThroughTheMailComponent) {
    try {
        // MAIL has not been linked yet, so the call must fail before any sending.
        dfe.EnviarEmail("cliente@exemplo.com.br", "NF-e");
        FAIL();
    } catch (const EFxDFeException& e) {
        EXPECT_EQ(e.Mensagem(), "Componente DIZeVavi não associado");
    }

    platform::net::testing::SmtpSink sink({});
    platform::net::SmtpSettings s;
    // The mailer has to use the port the sink reports, or the message would not reach it.
    s.port = sink.port();
    platform::net::SmtpMailer mail(s);
    mail.message().from = {"nfe@empresa.com.br", "Empresa"};
    // MAIL takes the address of a local object, so the mailer must stay alive through the sending
    // below.
    dfe.MAIL = &mail;
    const QByteArray xml("<NFe/>");
    dfe.EnviarEmail("cliente@exemplo.com.br", "Sua NF-e", {"<p>Segue a <b>nota</b></p>"},
                    {"copia@exemplo.com.br"}, {}, &xml, "chave-nfe.xml", {},
                    {"oculta@exemplo.com.br"});
    const auto sessoes = sink.sessions();
    ASSERT_EQ(sessoes.size(), 1);
    // One recipient, one copy and one blind copy make three in the same session.
    EXPECT_EQ(sessoes[0].recipients.size(), 3);
    EXPECT_TRUE(sessoes[0].data.contains("chave-nfe.xml"));
    // The blind copy counts among the session's recipients but must not appear in the message
    // data, where the others could read it.
    EXPECT_FALSE(sessoes[0].data.contains("oculta@exemplo.com.br"));
    // The plain alternative is the HTML body with its tags removed.
    EXPECT_EQ(mail.message().altBody, "Segue a nota");
}

}  // namespace
}  // namespace dfe
