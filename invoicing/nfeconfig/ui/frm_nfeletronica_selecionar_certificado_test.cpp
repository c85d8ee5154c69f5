/*
 * Checks the certificate picker over two sources, a folder of A1 files and a SoftHSM2 token, and
 * its use from the configuration window. The fixtures generate certificates with known names and
 * validity, give a TDFeSSL the folder or the PKCS#11 module plus the password, and the query
 * object lists what that facade finds. The picker tests pass a callback in place of the modal
 * display: it selects rows, clicks the confirm button and returns the dialog's result. The window
 * tests go through config.ini instead, so they redirect it to a temporary file first and put the
 * former path back at the end.
 */
#include "dfe/empresa/ui/frm_nfeletronica_selecionar_certificado.h"

#include <gtest/gtest.h>

#include <libp11.h>
#include <openssl/pkcs12.h>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include "dfe/empresa/store/configuracao_nfe.h"
#include "dfe/empresa/testing/banco_configuracao_teste.h"
#include "dfe/security/core/dfe_ssl.h"
#include "dfe/security/core/testing/certificados_teste.h"
#include "framework/startup/core/config_ini.h"
#include "framework/testing/servico_teste.h"
#include "invoicing/nfeconfig/ui/frm_nfeletronica_config.h"
#include "platform/ui/grade_dados.h"

namespace invoicing {
namespace {

using dfe::testing::CertificadoGerado;
using dfe::testing::FabricaCertificados;

// Makes the row of that serial number current in the picker's grid.
void CertificadosNFeEscolher(dfe::TfrmNFEletronicaSelecionarCertificado& j, const QString& serie) {
    // Find gives a negative number when no row has that serial. The ASSERT then returns from this
    // helper only, and the calling test goes on with the failure recorded.
    const int linha = j.Dados.Find({"NumeroSerie"}, {serie});
    ASSERT_GE(linha, 0);
    // The grid's current index and the dataset's position are both moved to the same row number,
    // so that the view and the data agree on the chosen certificate.
    auto* visao = j.gridDados->Visao();
    visao->setCurrentIndex(visao->model()->index(linha, 0));
    j.Dados.MoveTo(linha);
}

// A test A1 folder with a valid, an expired and a CNPJ-less certificate.
class CertificadosNFe : public framework::ServicoMensagensTest {
protected:
    void SetUp() override {
        if (!QApplication::instance())
            GTEST_SKIP() << "needs the QApplication of the window tests";
        ServicoMensagensTest::SetUp();
        // The two numbers are the validity in days counted from today: -1 to 365 is valid now,
        // -400 to -2 ended two days ago. The digits after the colon in the name are the CNPJ,
        // which the third certificate lacks.
        valido_ = fabrica_.Gerar({"EMPRESA A:11222333000181", "", "", -1, 365}, "senha");
        vencido_ = fabrica_.Gerar({"EMPRESA B:11444777000161", "", "", -400, -2}, "senha");
        semCNPJ_ = fabrica_.Gerar({"PESSOA SEM DOCUMENTO", "", "", -1, 365}, "senha");
        fabrica_.GravarNaPasta(valido_, "a", false);
        fabrica_.GravarNaPasta(vencido_, "b", false);
        fabrica_.GravarNaPasta(semCNPJ_, "c", false);
        ssl_.PastaCertificados = fabrica_.Pasta();
        // The same password the files were generated with; the facade needs it to open them.
        ssl_.SetSenha("senha");
    }
    // Makes the row of that serial number current in the picker's grid.
    static void Escolher(dfe::TfrmNFEletronicaSelecionarCertificado& j, const QString& serie) {
        const int linha = j.Dados.Find({"NumeroSerie"}, {serie});
        ASSERT_GE(linha, 0);
        auto* visao = j.gridDados->Visao();
        visao->setCurrentIndex(visao->model()->index(linha, 0));
        j.Dados.MoveTo(linha);
    }
    FabricaCertificados fabrica_;
    CertificadoGerado valido_, vencido_, semCNPJ_;
    dfe::TDFeSSL ssl_;
};

TEST_F(CertificadosNFe, ListingPickerAndTheRefusalOfAnExpiredCertificate) {
    dfe::TConsultaCertificadosNFeFx consulta(ssl_);
    const auto lista = consulta.Listar();
    // The certificate without a CNPJ is left out.
    ASSERT_EQ(lista.size(), 2u);
    for (const auto& c : lista) {
        EXPECT_EQ(c.Tipo, "A1");
        EXPECT_TRUE(c.NumeroSerie == valido_.numeroSerie || c.NumeroSerie == vencido_.numeroSerie);
    }
    // The number has 13 digits, so a zero is put in front to reach the 14 of a CNPJ:
    // 01222333000181 becomes 01.222.333/0001-81.
    EXPECT_EQ(dfe::FormatarCNPJCertificado("1222333000181"), "01.222.333/0001-81");
    // The expired one is listed but cannot be confirmed; the valid one can.
    int exibicoes = 0;
    // The empty third argument means no filter. The callback stands where the picker would be
    // shown, and returning Accepted makes the call give the serial of the current row.
    const QString serie = dfe::TfrmNFEletronicaSelecionarCertificado::SelecionarCertificado(
        nullptr, consulta, {}, [&](dfe::TfrmNFEletronicaSelecionarCertificado& j) {
            ++exibicoes;
            EXPECT_EQ(j.windowTitle(), "Selecionar Certificado");
            EXPECT_EQ(j.Dados.RecordCount(), 2);
            Escolher(j, vencido_.numeroSerie);
            j.btConfirma->click();
            EXPECT_EQ(janelas_->Dialogos.size(), 1);
            // The lambda returns a value, so the ASSERT macros cannot be used in it. value(0)
            // gives an empty entry instead of reading outside the list if no dialog came up.
            EXPECT_EQ(janelas_->Dialogos.value(0).Mensagem,
                      "O certificado selecionado está vencido.");
            EXPECT_NE(j.result(), QDialog::Accepted);
            Escolher(j, valido_.numeroSerie);
            j.btConfirma->click();
            return j.result();
        });
    EXPECT_EQ(exibicoes, 1);
    EXPECT_EQ(serie, valido_.numeroSerie);
    // A filter that leaves nothing: a warning and no picker.
    janelas_->Dialogos.clear();
    const QString nenhum = dfe::TfrmNFEletronicaSelecionarCertificado::SelecionarCertificado(
        nullptr, consulta, [](const dfe::TCertificadoNFe&) { return false; },
        [&](dfe::TfrmNFEletronicaSelecionarCertificado&) {
            // Must not run: exibicoes stays at 1 below, which proves that an empty selection ends
            // before the picker would be shown.
            ++exibicoes;
            return int(QDialog::Accepted);
        });
    EXPECT_EQ(nenhum, "");
    EXPECT_EQ(exibicoes, 1);
    ASSERT_EQ(janelas_->Dialogos.size(), 1);
    EXPECT_EQ(janelas_->Dialogos[0].Mensagem,
              "Nenhum certificado atende aos critérios de seleção.");
    // A listing that fails: the error, nothing chosen.
    struct Falha : dfe::IConsultaCertificadosNFe {
        std::vector<dfe::TCertificadoNFe> Listar() override {
            throw std::runtime_error("sem leitor");
        }
    } falha;
    janelas_->Dialogos.clear();
    EXPECT_EQ(dfe::TfrmNFEletronicaSelecionarCertificado::SelecionarCertificado(nullptr, falha),
              "");
    ASSERT_EQ(janelas_->Dialogos.size(), 1);
    EXPECT_EQ(janelas_->Dialogos[0].Mensagem,
              "Não foi possível consultar os certificados: sem leitor");
}

TEST_F(CertificadosNFe, TheWindowShowsTheChosenCertificate) {
    QTemporaryDir ini;
    ASSERT_TRUE(ini.isValid());
    // The window under test builds its own certificate facade, so the folder reaches it through
    // config.ini and not through the fixture's ssl_. The file must be in place before the window
    // is created.
    FabricaCertificados::Gravar(
        ini.filePath("config.ini"),
        QStringLiteral("[WEBSERVICE]\nPastaCertificados=%1\n").arg(fabrica_.Pasta()).toUtf8());
    const QString antes = framework::ConfigINI().FileName();
    framework::UsarArquivoConfigINI(ini.filePath("config.ini"));
    dfe::testing::BancoConfiguracao banco;
    {
        TfrmNFEletronicaConfig f(nullptr, banco.Definicao(), dfe::testing::kChave);
        f.Campo("CERTIFICADO_SENHA")->setText("senha");
        emit f.Campo("CERTIFICADO_SENHA")->textEdited("senha");
        // Replaces the picker with a fixed answer, so the click below runs without a modal window.
        f.SelecionarCertificado = [&] { return QString(valido_.numeroSerie); };
        f.ProcurarCertificado->click();
        EXPECT_EQ(f.Campo("CERTIFICADO_NUMERO")->text(), valido_.numeroSerie);
        // The number must reach the session as well as the field, since the session is what gets
        // saved.
        EXPECT_EQ(f.Sessao()->Valor("CERTIFICADO_NUMERO").toString(), valido_.numeroSerie);
        EXPECT_EQ(f.RazaoSocialCertificado->text(), "EMPRESA A");
        EXPECT_EQ(f.CNPJCertificado->text(), "11.222.333/0001-81");
        EXPECT_EQ(f.VencimentoCertificado->text(),
                  QDate::currentDate().addDays(365).toString("dd/MM/yyyy"));
        // A number that no certificate has empties the displays; giving up changes nothing.
        f.Campo("CERTIFICADO_NUMERO")->setText("FFFF");
        emit f.Campo("CERTIFICADO_NUMERO")->textEdited("FFFF");
        EXPECT_EQ(f.RazaoSocialCertificado->text(), "");
        EXPECT_EQ(f.VencimentoCertificado->text(), "");
        // An empty answer means that the user gave up. The session must keep "FFFF" rather than
        // take the empty text as a new number.
        f.SelecionarCertificado = [] { return QString(); };
        f.ProcurarCertificado->click();
        EXPECT_EQ(f.Sessao()->Valor("CERTIFICADO_NUMERO").toString(), "FFFF");
    }
    framework::UsarArquivoConfigINI(antes);
}

// A first setup: no number stored yet and the folder holding only the PKCS#12 files, which
// open with their password. "Procurar..." lists them with the password typed on the page and
// the certificate chosen is shown.
TEST_F(CertificadosNFe, TheFirstSetupsPickerOpensTheFolderWithThePasswordTyped) {
    QTemporaryDir ini;
    ASSERT_TRUE(ini.isValid());
    FabricaCertificados::Gravar(
        ini.filePath("config.ini"),
        QStringLiteral("[WEBSERVICE]\nPastaCertificados=%1\n").arg(fabrica_.Pasta()).toUtf8());
    const QString antes = framework::ConfigINI().FileName();
    framework::UsarArquivoConfigINI(ini.filePath("config.ini"));
    dfe::testing::BancoConfiguracao banco;
    {
        TfrmNFEletronicaConfig f(nullptr, banco.Definicao(), dfe::testing::kChave);
        // The case depends on a first setup, so the test stops here if the new database already
        // gives a number.
        ASSERT_EQ(f.Campo("CERTIFICADO_NUMERO")->text(), "");
        f.Campo("CERTIFICADO_SENHA")->setText("senha");
        emit f.Campo("CERTIFICADO_SENHA")->textEdited("senha");
        QStringList listados;
        // The picker is acted on once it shows.
        QTimer relogio;
        int tentativas = 0;
        // The click on "Procurar..." does not return while the modal picker is open, so the picker
        // is handled from a timer that its event loop keeps running.
        QObject::connect(&relogio, &QTimer::timeout, [&] {
            dfe::TfrmNFEletronicaSelecionarCertificado* picker = nullptr;
            // The test has no pointer to the picker the window creates, so it is looked for among
            // the top-level widgets by type, and taken only once visible.
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* p = qobject_cast<dfe::TfrmNFEletronicaSelecionarCertificado*>(w);
                    p && p->isVisible())
                    picker = p;
            if (!picker) {
                // Limits the wait: with a tick each 50 ms, the timer stops on the 101st tick
                // without a picker, after about five seconds.
                if (++tentativas > 100)
                    relogio.stop();
                return;
            }
            // Stopped before the picker is touched, so that a later tick cannot act on it a second
            // time.
            relogio.stop();
            for (bool ha = picker->Dados.First(); ha; ha = picker->Dados.Next())
                listados << picker->Dados.Value("NumeroSerie").toString();
            if (picker->Dados.Find({"NumeroSerie"}, {valido_.numeroSerie}) >= 0)
                CertificadosNFeEscolher(*picker, valido_.numeroSerie);
            picker->btConfirma->click();
            // If the confirmation was refused the picker is still open. Rejecting it lets the
            // click that opened it return, and the checks below report the failure instead of the
            // test hanging.
            if (picker->isVisible())
                picker->reject();
        });
        // Has to start before the click, which blocks until the picker closes.
        relogio.start(50);
        f.ProcurarCertificado->click();
        EXPECT_TRUE(listados.contains(valido_.numeroSerie)) << listados.join(' ').toStdString();
        EXPECT_EQ(f.Campo("CERTIFICADO_NUMERO")->text(), valido_.numeroSerie);
        EXPECT_EQ(f.RazaoSocialCertificado->text(), "EMPRESA A");
        // Dialogos[0] is evaluated only when the check fails, that is, when the list has at least
        // one entry.
        EXPECT_TRUE(janelas_->Dialogos.isEmpty()) << janelas_->Dialogos[0].Mensagem.toStdString();
    }
    framework::UsarArquivoConfigINI(antes);
}

// A SoftHSM2 token holding a valid and an expired certificate, each with its key: the picker
// lists both as A3 and refuses the expired one.
class CertificadosToken : public framework::ServicoMensagensTest {
protected:
    static constexpr const char* kModulo = "/usr/lib/softhsm/libsofthsm2.so";

    void SetUp() override {
        if (!QApplication::instance())
            GTEST_SKIP() << "needs the QApplication of the window tests";
        // Both parts are needed, the module to read the token and the command-line tool to create
        // it. Without either the tests of this fixture are skipped, not failed.
        if (!QFile::exists(kModulo) || QStandardPaths::findExecutable("softhsm2-util").isEmpty())
            GTEST_SKIP() << "SoftHSM2 não disponível";
        ServicoMensagensTest::SetUp();
        ASSERT_TRUE(dir_.isValid());
        QDir().mkpath(dir_.filePath("tokens"));
        FabricaCertificados::Gravar(
            dir_.filePath("softhsm2.conf"),
            ("directories.tokendir = " + dir_.filePath("tokens") + "\nobjectstore.backend = file\n")
                .toUtf8());
        anterior_ = qgetenv("SOFTHSM2_CONF");
        // Set before the tool starts and before the module is loaded: the child process inherits
        // the variable and the module reads it in this process, so both work on the token folder
        // created above.
        qputenv("SOFTHSM2_CONF", dir_.filePath("softhsm2.conf").toUtf8());
        QProcess p;
        // Creates the token in the first free slot. The user PIN 1234 must match the login in
        // Gravar and the password given to ssl_ below.
        p.start(
            QStandardPaths::findExecutable("softhsm2-util"),
            {"--init-token", "--free", "--label", "NFETOKEN", "--pin", "1234", "--so-pin", "5678"});
        p.waitForFinished(30000);
        ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        // The password "x" protects the generated PKCS#12 data just until Gravar opens it; on the
        // token the PIN takes its place.
        valido_ = fabrica_.Gerar({"EMPRESA TOKEN:11222333000181", "", "", -1, 365}, "x");
        vencido_ = fabrica_.Gerar({"EMPRESA VENCIDA:11444777000161", "", "", -400, -2}, "x");
        ASSERT_TRUE(Gravar({valido_.pfx, vencido_.pfx}));
        ssl_.ModuloPKCS11 = kModulo;
        ssl_.SetSenha("1234");
    }
    // qgetenv gave a null array if the variable was not set, and then it is removed again instead
    // of being left behind as an empty value.
    void TearDown() override {
        if (!anterior_.isNull())
            qputenv("SOFTHSM2_CONF", anterior_);
        else
            qunsetenv("SOFTHSM2_CONF");
    }
    // Each certificate and its key as one object pair of the token, ids 1, 2 ...
    static bool Gravar(const std::vector<QByteArray>& pfxs) {
        PKCS11_CTX* ctx = PKCS11_CTX_new();
        // From here on ok carries the result from step to step: after a failure the short-circuit
        // skips the remaining calls, and the function still reaches its clean-up at the end.
        bool ok = PKCS11_CTX_load(ctx, kModulo) == 0;
        PKCS11_SLOT* leitores = nullptr;
        unsigned int n = 0;
        ok = ok && PKCS11_enumerate_slots(ctx, &leitores, &n) == 0;
        PKCS11_SLOT* slot = ok ? PKCS11_find_token(ctx, leitores, n) : nullptr;
        // The 1 asks for a read-write session, needed to store objects, and the 0 logs in as the
        // user rather than as the security officer.
        ok = slot && PKCS11_open_session(slot, 1) == 0 && PKCS11_login(slot, 0, "1234") == 0;
        unsigned char id = 0;
        for (const QByteArray& pfx : pfxs) {
            if (!ok)
                break;
            BIO* bio = BIO_new_mem_buf(pfx.constData(), static_cast<int>(pfx.size()));
            PKCS12* p12 = d2i_PKCS12_bio(bio, nullptr);
            BIO_free(bio);
            EVP_PKEY* key = nullptr;
            X509* cert = nullptr;
            ok = p12 && PKCS12_parse(p12, "x", &key, &cert, nullptr) == 1;
            PKCS12_free(p12);
            // Increased before storing, so the first pair gets id 1 and the second id 2. The key
            // and its certificate share the id, which is what ties them together, since the label
            // is the same for both pairs.
            ++id;
            char rotulo[] = "nfe";
            ok = ok && PKCS11_store_private_key(slot->token, key, rotulo, &id, 1) == 0 &&
                 PKCS11_store_certificate(slot->token, cert, rotulo, &id, 1, nullptr) == 0;
            // Both are freed on each pass, also after a failed parse, when they are still null and
            // the OpenSSL free functions do nothing.
            EVP_PKEY_free(key);
            X509_free(cert);
        }
        // The slots belong to the loaded module, so they are released first, then the module is
        // unloaded and the context freed last.
        if (leitores)
            PKCS11_release_all_slots(ctx, leitores, n);
        PKCS11_CTX_unload(ctx);
        PKCS11_CTX_free(ctx);
        return ok;
    }
    QTemporaryDir dir_;
    QByteArray anterior_;
    FabricaCertificados fabrica_;
    CertificadoGerado valido_, vencido_;
    dfe::TDFeSSL ssl_;
};

TEST_F(CertificadosToken, PickerOverATokenRefusesTheExpiredCertificate) {
    dfe::TConsultaCertificadosNFeFx consulta(ssl_);
    const auto lista = consulta.Listar();
    // Exactly the two stored pairs: the expired certificate is listed too, since the refusal
    // happens on confirming and not while listing.
    ASSERT_EQ(lista.size(), 2u);
    for (const auto& c : lista) {
        EXPECT_EQ(c.Tipo, "A3");
        EXPECT_TRUE(c.NumeroSerie == valido_.numeroSerie || c.NumeroSerie == vencido_.numeroSerie);
    }
    const QString serie = dfe::TfrmNFEletronicaSelecionarCertificado::SelecionarCertificado(
        nullptr, consulta, {}, [&](dfe::TfrmNFEletronicaSelecionarCertificado& j) {
            CertificadosNFeEscolher(j, vencido_.numeroSerie);
            j.btConfirma->click();
            EXPECT_EQ(janelas_->Dialogos.value(0).Mensagem,
                      "O certificado selecionado está vencido.");
            // The refused confirmation leaves the picker open, so the same window can go on to the
            // valid row.
            EXPECT_NE(j.result(), QDialog::Accepted);
            CertificadosNFeEscolher(j, valido_.numeroSerie);
            j.btConfirma->click();
            return j.result();
        });
    EXPECT_EQ(serie, valido_.numeroSerie);
}

}  // namespace
}  // namespace invoicing
