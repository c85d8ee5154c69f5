/*
 * Drives the contract list and its contracts through a real TFxCIOT, from generating and signing a
 * request to saving, loading, streaming and mailing it. The fixture fixes the clock and points the
 * CIOT folder at a temporary one, so file names can be compared exactly. Two forms of a request
 * are kept apart throughout: the one in memory holds the real credentials, while the one that
 * reaches a file, a stream or a mail must equal MascararCredenciais of it. Order matters inside
 * the tests, because a generation renames NomeArq and empties XMLAssinado, and reading XMLAssinado
 * can itself generate and sign.
 */
#include "transport/ciot/library/core/contratos.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/base/text_encoding.h"
#include "platform/net/smtp_mailer.h"
#include "platform/net/testing/mime_reader.h"
#include "platform/net/testing/smtp_sink.h"
#include "transport/ciot/library/core/fx_ciot.h"
#include "transport/ciot/library/model/core/ciot.h"
#include "transport/ciot/library/testing/erro_ciot_teste.h"
#include "transport/ciot/library/xml/core/ciotw.h"
#include "transport/testing/correio_transporte_teste.h"

namespace transport::ciot {
namespace {

// Expected in front of generated and loaded requests; its length also serves to cut the
// declaration off before two texts are compared.
const QString kDeclaracao = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");

// A file that cannot be opened reads as empty, which would satisfy a check that some text is
// absent. Callers therefore pair such a check with one for text that must be present.
QByteArray Ler(const QString& caminho) {
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Returns void because ASSERT_TRUE needs it; a failed open leaves only this helper and the calling
// test goes on. The file is closed on return, so the bytes can be read back at once.
void Gravar(const QString& caminho, const QByteArray& bytes) {
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A component on a clock the test moves, saving into a temporary CIOT folder, configured for
// the e-Frete login with credentials.
class ContratosCIOT : public ::testing::Test {
protected:
    void SetUp() override {
        qputenv("TZ", "America/Sao_Paulo");
        ASSERT_TRUE(dir_.isValid());
        // The clock reads agora_ at each call, so a test moves time by assigning to it.
        ciot_.Relogio = [this] { return agora_; };
        auto& c = ciot_.Configuracoes();
        c.Arquivos().PathCIOT = dir_.path();
        // With saving off, signing leaves the folder empty; a test that wants files from Assinar
        // turns this on.
        c.Arquivos().Salvar = false;
        c.Geral().Integradora = TCIOTIntegradora::ieFrete;
        c.Geral().Usuario = "usuario";
        c.Geral().Senha = "segredo-senha";
        c.Geral().HashIntegrador = "HASH-INTEGRADOR";
    }

    // Adds a contract to the list on each call and returns a reference into it. The login request
    // carries the user, the password and the integrator hash, which makes it the one to use for
    // the masking checks.
    TContrato& Login() {
        TContrato& c = ciot_.Contratos().Add();
        c.CIOT().Integradora().Operacao = TpOperacao::opLogin;
        return c;
    }
    QString Caminho(const QString& nome) const { return QDir(dir_.path()).filePath(nome); }

    // Members are destroyed in reverse order, so the component goes before the clock value its
    // lambda reads and before the folder it writes to is removed.
    QTemporaryDir dir_;
    QDateTime agora_{QDate(2026, 12, 31), QTime(17, 30, 5)};
    TFxCIOT ciot_;
};

TEST_F(ContratosCIOT, TheListNeedsTheComponent) {
    // Without an owner there are no settings or clock to draw on, so the constructor raises
    // instead of giving a list that fails later.
    EXPECT_EQ(testing::MensagemErro<EFxCIOTException>([] { TContratos lista(nullptr); }),
              "AOwner deve ser do tipo TFxCIOT");
    TContratos& l = ciot_.Contratos();
    TContrato& a = l.Add();
    // Inserting at 0 moves the first contract to index 1 but not in memory: the address checks
    // below show that references to contracts outlive later insertions.
    TContrato& b = l.Insert(0);
    EXPECT_EQ(l.Count(), 2);
    EXPECT_EQ(&l[0], &b);
    EXPECT_EQ(&l[1], &a);
    // The model carries the configured credentials from the start.
    EXPECT_EQ(a.CIOT().Integradora().Usuario, "usuario");
    EXPECT_EQ(a.CIOT().Integradora().Senha, "segredo-senha");
    EXPECT_EQ(a.CIOT().Integradora().Integrador, "HASH-INTEGRADOR");
    EXPECT_EQ(a.Writer().Integradora(), TCIOTIntegradora::ieFrete);
    // A contract that was never sent already counts as confirmed and processed, with an empty
    // message, so these flags alone do not prove that the operator answered.
    EXPECT_TRUE(a.Confirmado());
    EXPECT_TRUE(a.Processado());
    EXPECT_TRUE(a.Msg().isEmpty());
    // The clock as year, month, day, hour, minute and second: 2026-12-31 17:30:05 gives
    // 20261231173005.
    EXPECT_EQ(a.NumID(), "20261231173005");
    l.Clear();
    EXPECT_EQ(l.Count(), 0);
}

TEST_F(ContratosCIOT, GenerationsNameTheFileByTheClockWithoutReplacingOne) {
    TContrato& c = Login();
    // Only the folder of this name survives the generation; the file part is replaced by the
    // clock's digits and "-CIOT.xml".
    c.NomeArq = Caminho("pedido.xml");
    c.GerarXML();
    EXPECT_EQ(c.NomeArq, Caminho("20261231173005-CIOT.xml"));
    // One second later the digits end in 06 instead of 05. Nothing was saved under the first name,
    // so no counter is involved yet.
    agora_ = agora_.addSecs(1);
    c.GerarXML();
    EXPECT_EQ(c.NomeArq, Caminho("20261231173006-CIOT.xml"));

    // In the same second a saved name is not taken again.
    ASSERT_TRUE(c.GravarXML());
    EXPECT_EQ(c.NomeArq, Caminho("20261231173006-CIOT.xml"));
    // The file ending in 06 now exists, so the counter starts at 2. Once the "-2" file is saved as
    // well, the next generation moves on to "-3"; it is files on disk that count, not names handed
    // out.
    c.GerarXML();
    EXPECT_EQ(c.NomeArq, Caminho("20261231173006-2-CIOT.xml"));
    ASSERT_TRUE(c.GravarXML(QStringLiteral("20261231173006-2-CIOT.xml"), dir_.path()));
    c.GerarXML();
    EXPECT_EQ(c.NomeArq, Caminho("20261231173006-3-CIOT.xml"));

    // A name without a folder is renamed into the CIOT folder; a name given is used as given.
    const QString sub = Caminho("sub");
    // The new folder does not exist yet and holds no file, so the plain name is free again
    // although the parent folder has one like it. Names are unique per folder.
    ciot_.Configuracoes().Arquivos().PathCIOT = sub;
    c.NomeArq = "solto.xml";
    c.GerarXML();
    EXPECT_EQ(c.NomeArq, QDir(sub).filePath("20261231173006-CIOT.xml"));
    // Saving under an explicit name adds no counter, and it creates the missing folder.
    ASSERT_TRUE(c.GravarXML(QStringLiteral("20261231173006-CIOT.xml"), sub));
    EXPECT_EQ(c.NomeArq, QDir(sub).filePath("20261231173006-CIOT.xml"));
    // Without NomeArq a generation names nothing.
    TContrato& d = Login();
    d.GerarXML();
    EXPECT_TRUE(d.NomeArq.isEmpty());
}

TEST_F(ContratosCIOT, SavingUsesTheNameTheFolderOrTheCIOTFolder) {
    TContrato& c = Login();
    const QString outra = Caminho("outra");
    // A name with its own folder ignores the folder given.
    ASSERT_TRUE(c.GravarXML(Caminho("proprio.xml"), outra));
    EXPECT_EQ(c.NomeArq, Caminho("proprio.xml"));
    EXPECT_TRUE(QFile::exists(Caminho("proprio.xml")));
    EXPECT_FALSE(QDir(outra).exists());
    // A bare name goes into the folder given, which the check above showed to be missing: the save
    // creates it.
    ASSERT_TRUE(c.GravarXML(QStringLiteral("so-nome.xml"), outra));
    EXPECT_TRUE(QFile::exists(QDir(outra).filePath("so-nome.xml")));
    // With neither a folder in the name nor one given, the configured CIOT folder is used.
    ASSERT_TRUE(c.GravarXML(QStringLiteral("so-nome.xml")));
    EXPECT_EQ(c.NomeArq, Caminho("so-nome.xml"));
    // Without a name the save goes back to the clock's name; the last one used, so-nome.xml, is
    // not kept.
    ASSERT_TRUE(c.GravarXML());
    EXPECT_EQ(c.NomeArq, Caminho("20261231173005-CIOT.xml"));

    // The file read back is the request generated, behind the UTF-8 declaration.
    const QString salvo = QString::fromUtf8(Ler(c.NomeArq));
    EXPECT_TRUE(salvo.startsWith(kDeclaracao));
    // The declaration is cut from both sides so that only the request is compared, and the memory
    // side is masked first because the file never holds the real credentials.
    EXPECT_EQ(salvo.mid(kDeclaracao.size()),
              MascararCredenciais(c.XMLOriginal().mid(kDeclaracao.size())));
    // The user name is not among the masked elements and stays readable in the file.
    EXPECT_TRUE(salvo.contains("<obj:Usuario>usuario</obj:Usuario>"));
}

TEST_F(ContratosCIOT, SignKeepsTheSentFormsAndSavesOnlyWhenAsked) {
    TContrato& c = Login();
    // After signing, XMLOriginal has lost its declaration and XMLAssinado is the same text with it
    // in front. Code that compares or joins the two has to allow for that difference.
    c.Assinar();
    EXPECT_FALSE(c.XMLOriginal().startsWith("<?xml"));
    EXPECT_TRUE(c.XMLOriginal().startsWith("<log:Login>"));
    EXPECT_EQ(c.XMLAssinado(), kDeclaracao + c.XMLOriginal());
    EXPECT_TRUE(QDir(dir_.path()).entryList(QDir::Files).isEmpty());

    ciot_.Configuracoes().Arquivos().Salvar = true;
    // NomeArq is still empty here, so the saved file takes the clock's name.
    c.Assinar();
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files), QStringList({"20261231173005-CIOT.xml"}));
    // The first signing already left the file ending in 05, so the generation inside Assinar turns
    // nome.xml into the "-2" name and the earlier file survives.
    c.NomeArq = Caminho("nome.xml");
    c.Assinar();  // the generation renames it first
    EXPECT_EQ(c.NomeArq, Caminho("20261231173005-2-CIOT.xml"));
    EXPECT_TRUE(QFile::exists(c.NomeArq));

    // Saved copies hold no password or integrator hash; memory and what is sent stay whole.
    for (const QString& nome : QDir(dir_.path()).entryList(QDir::Files)) {
        // Both saved files pass through here. The checks for the asterisks also make sure that the
        // file was really read, since an empty result would pass the two checks for absence.
        const QByteArray salvo = Ler(Caminho(nome));
        EXPECT_FALSE(salvo.contains("segredo-senha")) << nome.toStdString();
        EXPECT_FALSE(salvo.contains("HASH-INTEGRADOR")) << nome.toStdString();
        EXPECT_TRUE(salvo.contains("<obj:Senha>***</obj:Senha>"));
        EXPECT_TRUE(salvo.contains("<obj:Integrador>***</obj:Integrador>"));
    }
    // The logout's token too.
    TContrato& sair = Login();
    sair.CIOT().Integradora().Operacao = TpOperacao::opLogout;
    sair.CIOT().Integradora().Token = "TOKEN-SESSAO";
    ASSERT_TRUE(sair.GravarXML(QStringLiteral("logout.xml")));
    // The token stays in memory, where the request to be sent comes from; only the saved copy
    // loses it.
    EXPECT_TRUE(sair.XMLOriginal().contains("TOKEN-SESSAO"));
    EXPECT_FALSE(Ler(Caminho("logout.xml")).contains("TOKEN-SESSAO"));
    EXPECT_TRUE(Ler(Caminho("logout.xml")).contains("<obj1:Token>***</obj1:Token>"));
    EXPECT_TRUE(c.XMLOriginal().contains("<obj:Senha>segredo-senha</obj:Senha>"));
    EXPECT_TRUE(c.XMLAssinado().contains("HASH-INTEGRADOR"));

    // A generation empties XMLAssinado; reading it signs again.
    c.GerarXML();
    // The order of these three checks is the point. The generation leaves the declaration on
    // XMLOriginal; reading XMLAssinado then signs, which strips it, so the same getter gives a
    // different text before and after.
    EXPECT_TRUE(c.XMLOriginal().startsWith(kDeclaracao));
    EXPECT_TRUE(c.XMLAssinado().startsWith(kDeclaracao));
    EXPECT_FALSE(c.XMLOriginal().startsWith("<?xml"));
}

TEST(MascaraCredenciais, EveryPrefixAndOnlyTheSecretElements) {
    // The element name must match in full after an optional prefix: Token is masked, TokenCompra
    // is not. The content is replaced whole, so "t&amp;" becomes three asterisks; attributes stay,
    // and an empty self-closed element has nothing to mask.
    EXPECT_EQ(MascararCredenciais("<a:Senha>x</a:Senha><obj1:Token>t&amp;</obj1:Token>"
                                  "<Integrador>h</Integrador><Integrador/><x:TokenCompra>c"
                                  "</x:TokenCompra><Senha a=\"1\">s</Senha>"),
              "<a:Senha>***</a:Senha><obj1:Token>***</obj1:Token><Integrador>***</Integrador>"
              "<Integrador/><x:TokenCompra>c</x:TokenCompra><Senha a=\"1\">***</Senha>");
}

TEST_F(ContratosCIOT, TheConfiguredIntegratorOptionsAndEnvironmentAtEachGeneration) {
    TContrato& c = Login();
    auto& conf = ciot_.Configuracoes();
    // The contract was created under e-Frete, so a writer that took its settings only at creation
    // would fail the checks below.
    conf.Geral().Integradora = TCIOTIntegradora::iANTT;
    // The placeholders are filled per alert: "Operacao" for the tag and the message text after the
    // bar. The login raises one because it does not exist for this integrator.
    conf.Geral().FormatoAlerta = "%TAG%|%MSG%";
    c.GerarXML();
    EXPECT_EQ(c.Writer().Integradora(), TCIOTIntegradora::iANTT);
    EXPECT_EQ(c.Alertas(), "Operacao|Operacao nao disponivel para a integradora ANTT.");
    c.CIOT().Integradora().Operacao = TpOperacao::opCancelar;
    c.CIOT().CancelarOperacao().CodigoIdentificacaoOperacao = "C";
    c.CIOT().CancelarOperacao().Motivo = "M";
    // The JSON request gets the declaration too (the send removes it).
    EXPECT_EQ(c.GerarXML(),
              kDeclaracao + R"({"CodigoIdentificacaoOperacao":"C","MotivoCancelamento":"M"})");
    // Alerts belong to the latest generation; the one from the refused login is gone after a
    // request that succeeds.
    EXPECT_TRUE(c.Alertas().isEmpty());

    conf.Geral().Integradora = TCIOTIntegradora::ieFrete;
    conf.Geral().IdentarXML = true;
    c.CIOT().Integradora().Operacao = TpOperacao::opAdicionarViagem;
    // The environment chooses both the code and the layout version: production gives environment 1
    // and version 4, homologation gives 2 and 3. Both passes use the same contract, so the second
    // shows that nothing of the first is kept.
    for (auto [ambiente, versao] : {std::pair{dfe::TFxTipoAmbiente::taProducao, 4},
                                    std::pair{dfe::TFxTipoAmbiente::taHomologacao, 3}}) {
        conf.WebServices().Ambiente = ambiente;
        const QString xml = c.GerarXML();
        EXPECT_EQ(c.Writer().CIOTWClass().Ambiente, versao == 4 ? 1 : 2);
        EXPECT_TRUE(xml.contains("<obj1:Versao>" + QString::number(versao) + "</obj1:Versao>"));
        // Indented output breaks lines with CR LF and uses three spaces for the first level.
        EXPECT_TRUE(xml.contains("\r\n   <obj:AdicionarViagemRequest>")) << xml.toStdString();
    }

    conf.Geral().Integradora = TCIOTIntegradora::iRepom;
    // For this integrator the generation yields no body, and says so with neither an alert nor an
    // error: the result is the bare declaration.
    EXPECT_EQ(c.GerarXML(), kDeclaracao);
    EXPECT_TRUE(c.Alertas().isEmpty());
}

TEST_F(ContratosCIOT, SetXMLOriginalBringsTheTextToUTF8) {
    // Each row gives the text set, the XMLOriginal expected and whether the text counts as signed.
    // A declaration already naming UTF-8 is kept as written, even in lower case, while a missing
    // one or another encoding gets the standard declaration. A Signature element in either
    // spelling marks the text as signed.
    const struct {
        const char* entrada;
        const char* original;
        bool assinado;
    } kCasos[] = {
        {"<CIOT/>", R"(<?xml version="1.0" encoding="UTF-8"?><CIOT/>)", false},
        {R"(<?xml version="1.0" encoding="ISO-8859-1"?><CIOT/>)",
         R"(<?xml version="1.0" encoding="UTF-8"?><CIOT/>)", false},
        {R"(<?xml version="1.0" encoding="utf-8"?><CIOT/>)",
         R"(<?xml version="1.0" encoding="utf-8"?><CIOT/>)", false},
        // "encoding" beyond the first 50 characters does not count.
        {R"(<?xml version="1.0"                    encoding="UTF-8"?><a/>)",
         R"(<?xml version="1.0" encoding="UTF-8"?><a/>)", false},
        {"<CIOT><Signature/></CIOT>",
         R"(<?xml version="1.0" encoding="UTF-8"?><CIOT><Signature/></CIOT>)", true},
        {"<CIOT><signature/></CIOT>",
         R"(<?xml version="1.0" encoding="UTF-8"?><CIOT><signature/></CIOT>)", true},
    };
    // One contract serves all rows, so each call must fully replace what the row before left
    // behind.
    TContrato& c = Login();
    for (const auto& caso : kCasos) {
        c.SetXMLOriginal(QString::fromUtf8(caso.entrada));
        EXPECT_EQ(c.XMLOriginal(), QString::fromUtf8(caso.original)) << caso.entrada;
        // The getter would generate for an unsigned text: only the signed ones are read here.
        if (caso.assinado) {
            EXPECT_EQ(c.XMLAssinado(), c.XMLOriginal()) << caso.entrada;
        }
    }
    // An unsigned text leaves XMLAssinado empty: reading it generates the request.
    c.SetXMLOriginal("<CIOT/>");
    EXPECT_TRUE(c.XMLAssinado().contains("<log:Login>"));
    // A signed text set by hand is returned as it stands: no declaration is added and nothing is
    // generated, because the getter only signs when it finds the text empty.
    c.SetXMLAssinado("fixo");
    EXPECT_EQ(c.XMLAssinado(), "fixo");
}

TEST_F(ContratosCIOT, LoadingSplitsAtTheClosingTag) {
    TContratos& l = ciot_.Contratos();
    // The result tells whether the list holds contracts, not whether the text was good: with an
    // empty list an unclosed text gives false.
    EXPECT_FALSE(l.LoadFromString("<CIOT><a>1</a>"));
    EXPECT_EQ(l.Count(), 0);
    // Each closing tag ends one contract, and the blanks and line breaks between and after them
    // are dropped, so the trailing ones do not become a third contract. Entities such as "&amp;"
    // stay escaped.
    ASSERT_TRUE(l.LoadFromString("<CIOT><a>1</a></CIOT>   \r\n <CIOT><b>&amp;2</b></CIOT>  \n"));
    ASSERT_EQ(l.Count(), 2);
    EXPECT_EQ(l[0].XMLOriginal(), kDeclaracao + "<CIOT><a>1</a></CIOT>");
    EXPECT_EQ(l[1].XMLOriginal(), kDeclaracao + "<CIOT><b>&amp;2</b></CIOT>");
    EXPECT_EQ(l[1].XML(), l[1].XMLOriginal());
    // Contracts already in the list count; a text without the closing tag adds none.
    EXPECT_TRUE(l.LoadFromString("nada"));
    EXPECT_EQ(l.Count(), 2);

    // With the generation asked, the loaded text stays the request.
    l.Clear();
    // The second argument asks for a generation, but the loaded text must not be overwritten by a
    // request built from the empty model.
    ASSERT_TRUE(l.LoadFromString("<CIOT><a>1</a></CIOT>", true));
    EXPECT_EQ(l[0].XMLOriginal(), kDeclaracao + "<CIOT><a>1</a></CIOT>");
}

TEST_F(ContratosCIOT, FilesAndStreamsAreReadAsUTF8OrWindows1252) {
    TContratos& l = ciot_.Contratos();
    const QString utf8 = Caminho("utf8.xml");
    const QString ansi = Caminho("ansi.xml");
    // A byte order mark, then a two-byte "ã" and a three-byte "€". The mark must not end up in the
    // first contract.
    Gravar(utf8, "\xEF\xBB\xBF<CIOT>Jo\xC3\xA3o \xE2\x82\xAC</CIOT><CIOT>2</CIOT>");
    // In Windows-1252 both letters are single bytes that do not form valid UTF-8, which lets the
    // loader tell the encodings apart. The euro sign also separates this code page from Latin-1,
    // which lacks it.
    Gravar(ansi, platform::base::EncodeWindows1252(QString::fromUtf8("<CIOT>João €</CIOT>")));
    // A contract already present keeps its index and its empty name; loading appends, and gives
    // the file's name only to the contracts that came from it.
    l.Add();
    ASSERT_TRUE(l.LoadFromFile(utf8));
    ASSERT_EQ(l.Count(), 3);
    EXPECT_TRUE(l[0].NomeArq.isEmpty());
    EXPECT_EQ(l[1].NomeArq, utf8);
    EXPECT_EQ(l[2].NomeArq, utf8);
    EXPECT_EQ(l[1].XMLOriginal(), kDeclaracao + QString::fromUtf8("<CIOT>João €</CIOT>"));
    ASSERT_TRUE(l.LoadFromFile(ansi));
    EXPECT_EQ(l[3].XMLOriginal(), kDeclaracao + QString::fromUtf8("<CIOT>João €</CIOT>"));
    EXPECT_EQ(l[3].NomeArq, ansi);
    // A missing file raises, unlike a text without contracts, which is reported through the
    // result.
    EXPECT_THROW(l.LoadFromFile(Caminho("falta.xml")), EFxCIOTException);

    // The stream is read from its start, wherever it stands.
    l.Clear();
    QBuffer stream;
    stream.open(QIODevice::ReadWrite);
    // Writing leaves the position at the end, where reading on from the current position would
    // find nothing.
    stream.write("<CIOT>s</CIOT>");
    ASSERT_TRUE(l.LoadFromStream(stream));
    ASSERT_EQ(l.Count(), 1);
    EXPECT_EQ(l[0].XMLOriginal(), kDeclaracao + "<CIOT>s</CIOT>");
    EXPECT_TRUE(l[0].NomeArq.isEmpty());
}

TEST_F(ContratosCIOT, TheStreamHoldsTheMaskedUTF8Request) {
    TContrato& c = Login();
    // The accent is there to be lost: the request is expected to carry the plain letter "a".
    c.CIOT().Integradora().Usuario = "usuário";
    QBuffer stream;
    stream.open(QIODevice::ReadWrite);
    // Old content, with the position at its end, makes the equality below fail if GravarStream
    // appended to the stream instead of replacing what it held.
    stream.write(
        "conteúdo antigo, mais longo que nada ------------------------------------"
        "-------------------------------------------------------------------------"
        "-------------------------------------------------------------------------"
        "-------------------------------------------------------------------------");
    ASSERT_TRUE(c.GravarStream(stream));
    const QString texto = QString::fromUtf8(stream.data());
    EXPECT_EQ(texto, MascararCredenciais(c.XMLOriginal()));
    EXPECT_TRUE(texto.contains(QString::fromUtf8("<obj:Usuario>usuario</obj:Usuario>")));
    EXPECT_FALSE(texto.contains("segredo-senha"));
}

TEST_F(ContratosCIOT, SavingTheListStopsAtTheFirstFailure) {
    TContratos& l = ciot_.Contratos();
    // An empty list counts as saved, since no contract failed.
    EXPECT_TRUE(l.GravarXML(Caminho("vazia.xml")));
    Login();
    Login();
    // The name given applies to each contract in turn, so both end up pointing at the same file.
    ASSERT_TRUE(l.GravarXML(Caminho("todos.xml")));
    EXPECT_EQ(l[0].NomeArq, Caminho("todos.xml"));
    EXPECT_EQ(l[1].NomeArq, Caminho("todos.xml"));

    // A folder that cannot be made (a file stands in its way), the error handled by the log.
    Gravar(Caminho("arquivo"), "x");
    QStringList log;
    // Marking the error as handled turns the exception into a false result; without a handler the
    // same save raises, as the end of the test shows.
    ciot_.OnGerarLog = [&](const QString& linha, bool& tratado) {
        log << linha;
        tratado = true;
    };
    const QString impossivel = Caminho("arquivo/sub/x.xml");
    EXPECT_FALSE(l.GravarXML(impossivel));
    EXPECT_EQ(log.size(), 1);
    EXPECT_TRUE(log.value(0).startsWith("ERRO: ")) << log.value(0).toStdString();
    // The name is stored before the write is tried and is not put back on failure. The second
    // contract keeps its old name, which together with the single log entry shows that it was
    // never reached.
    EXPECT_EQ(l[0].NomeArq, impossivel);
    EXPECT_EQ(l[1].NomeArq, Caminho("todos.xml"));
    ciot_.OnGerarLog = nullptr;
    EXPECT_THROW(l.GravarXML(impossivel), dfe::EFxDFeException);
}

TEST_F(ContratosCIOT, TheINIAndCopyingAreNotAvailable) {
    TContratos& l = ciot_.Contratos();
    // On an empty list the call has no contract to ask and returns an empty text; the same call
    // raises once a contract exists.
    EXPECT_TRUE(l.GerarIni().isEmpty());
    TContrato& c = Login();
    // The list's GerarIni raises with the contract's own message because it hands the work to each
    // contract. The final count shows that neither LoadFromIni nor SetItem changed the list before
    // raising.
    const struct {
        const char* mensagem;
        std::function<void()> chamar;
    } kCasos[] = {
        {"TContrato.GerarCIOTIni, não implementado", [&] { l.GerarIni(); }},
        {"TContrato.GerarCIOTIni, não implementado", [&] { c.GerarCIOTIni(); }},
        {"TContrato.LerArqIni, não implementado", [&] { c.LerArqIni("[x]"); }},
        {"TContrato.LoadFromIni, não implementado", [&] { l.LoadFromIni("[x]"); }},
        {"TContrato.Assign, não implementado", [&] { l.SetItem(0, c); }},
    };
    for (const auto& caso : kCasos)
        EXPECT_EQ(testing::MensagemErro<EFxCIOTException>(caso.chamar),
                  QString::fromUtf8(caso.mensagem))
            << caso.mensagem;
    EXPECT_EQ(l.Count(), 1);
}

TEST_F(ContratosCIOT, MailCarriesTheMaskedRequestAndTheCallersParts) {
    TContrato& c = Login();
    // The mail component is checked before anything else can happen, so this must run while MAIL
    // is still unset.
    EXPECT_EQ(testing::MensagemErro<EFxCIOTException>(
                  [&] { c.EnviarEmail("cliente@example.com", "CIOT"); }),
              "Componente DIZeVavi não associado");
    const QString anexo = Caminho("extra.txt");
    Gravar(anexo, "anexo extra");

    teste::CorreioTransporteTeste correio("ciot@transportadora.com.br");
    platform::net::testing::SmtpSink& sink = correio.sink();
    // MAIL is a plain pointer to an object the test keeps, and the component uses it only while it
    // is set.
    ciot_.MAIL = &correio.mail();
    std::vector<TStatusFxCIOT> status;
    ciot_.OnStatusChange = [&](TFxCIOT& x) { status.push_back(x.Status()); };

    c.EnviarEmail("cliente@example.com", "Pedido CIOT", {"Segue o pedido."}, true,
                  {"copia@example.com"}, {anexo}, {"resposta@example.com"});
    ASSERT_EQ(sink.sessions().size(), 1);
    const auto& sessao = sink.sessions().at(0);
    // The recipient may be recorded with or without angle brackets; either form is accepted.
    EXPECT_TRUE(sessao.recipients.contains("<cliente@example.com>") ||
                sessao.recipients.contains("cliente@example.com"));
    EXPECT_TRUE(sessao.recipients.contains("<copia@example.com>") ||
                sessao.recipients.contains("copia@example.com"));
    const auto msg = platform::net::testing::ReadMime(sessao.data);
    EXPECT_EQ(platform::net::testing::DecodeHeader(msg.Header("Subject")), "Pedido CIOT");
    EXPECT_TRUE(msg.Header("Reply-To").contains("resposta@example.com"));
    QByteArray xml;
    bool extra = false, corpo = false;
    // A std::function rather than auto, because the lambda calls itself to go down into nested
    // parts.
    std::function<void(const platform::net::testing::MimePart&)> percorrer =
        [&](const platform::net::testing::MimePart& p) {
            const QByteArray disp = p.Header("Content-Disposition");
            // Attachments are told apart by the file name in Content-Disposition; the message text
            // is the part without that header. The request's attachment takes the clock's name, as
            // a saved file would.
            if (disp.contains("20261231173005-CIOT.xml"))
                xml = p.body;
            if (disp.contains("extra.txt"))
                extra = p.body == "anexo extra";
            else if (disp.isEmpty() && p.body.contains("Segue o pedido."))
                corpo = true;
            for (const auto& f : p.parts)
                percorrer(f);
        };
    percorrer(msg);
    EXPECT_TRUE(extra);
    EXPECT_TRUE(corpo);
    ASSERT_FALSE(xml.isEmpty());
    EXPECT_EQ(QString::fromUtf8(xml), MascararCredenciais(c.XMLOriginal()));
    // The raw session alone is not enough: an encoded attachment would hide the credentials from a
    // text search, so the decoded one is searched too.
    EXPECT_FALSE(sessao.data.contains("segredo-senha"));
    EXPECT_FALSE(sessao.data.contains("HASH-INTEGRADOR"));
    EXPECT_FALSE(xml.contains("segredo-senha"));
    EXPECT_FALSE(xml.contains("HASH-INTEGRADOR"));
    EXPECT_EQ(status,
              (std::vector<TStatusFxCIOT>{TStatusFxCIOT::stCIOTEmail, TStatusFxCIOT::stCIOTIdle}));

    // A failed send leaves the component idle.
    status.clear();
    // A copy of the working settings with only the port changed, to one where no server is
    // expected, so that the failure comes from the connection.
    platform::net::SmtpSettings morto = correio.mail().settings();
    morto.port = 1;
    platform::net::SmtpMailer falho(morto);
    falho.message().from = {"ciot@transportadora.com.br", "Transportadora"};
    ciot_.MAIL = &falho;
    EXPECT_ANY_THROW(c.EnviarEmail("cliente@example.com", "CIOT"));
    EXPECT_EQ(ciot_.Status(), TStatusFxCIOT::stCIOTIdle);
    // The failing send reports the same two changes as the good one, so a listener cannot tell
    // failure from the status alone; the exception carries that.
    EXPECT_EQ(status,
              (std::vector<TStatusFxCIOT>{TStatusFxCIOT::stCIOTEmail, TStatusFxCIOT::stCIOTIdle}));
    // The mailer is local to this test while the component belongs to the fixture and lives
    // longer, so the pointer is cleared before the mailer goes.
    ciot_.MAIL = nullptr;
}

}  // namespace
}  // namespace transport::ciot
