// Labels to a printer installed as a system print queue: a print server (cupsd) started by
// the test on 127.0.0.1 with a raw queue whose device appends every job to a file. Raw labels
// go through the device layer; a report layout through the system's printing, as PDF.
#include "tools/utilities/labels/store/impressao_etiquetas.h"

#include "platform/base/text_encoding.h"
#include "platform/db/connection.h"
#include "platform/report/testing/test_app.h"
#include "testsupport/banco_teste.h"
#include "tools/utilities/labels/core/erro_impressao.h"
#include "tools/utilities/labels/ui/impressao_relatorio.h"

#include <cups/cups.h>

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>

#include "bo_caminhos.h"

namespace tools::labels {
namespace {

using platform::base::Currency;

const QString kCupsd = QStringLiteral("/usr/sbin/cupsd");
const QString kLpadmin = QStringLiteral("/usr/sbin/lpadmin");
const QString kFila = QStringLiteral("ETIQUETAS");

// ASSERT_TRUE needs a void function and leaves only this helper: a file that cannot be opened
// marks the test as failed while the caller carries on. Empty permissions keep those the file was
// created with.
void Gravar(const QString& caminho, const QByteArray& conteudo,
            QFileDevice::Permissions permissoes = {}) {
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << caminho.toStdString();
    f.write(conteudo);
    f.close();
    if (permissoes) {
        f.setPermissions(permissoes);
    }
}

// The print server of the suite, in a folder of its own, ended with the suite.
class ServidorImpressao {
public:
    // Builds a private CUPS tree, starts cupsd on it and creates the queue. The folders, backend
    // and configuration files must exist before the process starts, and the queue can be added
    // only once the server answers. False means that cupsd did not launch or lpadmin did not
    // succeed.
    bool Iniciar() {
        const QDir d(pasta_.path());
        for (const char* sub : {"spool", "tmp", "cache", "state", "log", "saida", "bin/backend"}) {
            d.mkpath(QLatin1String(sub));
        }
        // Qt permission flags use one hex digit each for owner, user, group and others, so 0x7777
        // lets everyone write. The backend may run under another account than the test and still
        // has to create the output file here.
        QFile::setPermissions(d.filePath("saida"), QFileDevice::Permissions(0x7777));
        // ServerBin points to this private bin folder, so the system's helper programs are linked
        // in beside the test's own backend.
        QFile::link(QStringLiteral("/usr/lib/cups/daemon"), d.filePath("bin/daemon"));
        QFile::link(QStringLiteral("/usr/lib/cups/notifier"), d.filePath("bin/notifier"));
        // The queue's device: a file the job is appended to.
        Gravar(d.filePath("bin/backend/arquivo"),
               "#!/bin/sh\n[ $# -eq 0 ] && exit 0\nalvo=\"${DEVICE_URI#arquivo:}\"\n"
               "if [ -n \"$6\" ]; then cat \"$6\" >> \"$alvo\"; else cat >> \"$alvo\"; fi\n",
               QFileDevice::Permissions(0x7755));
        {
            // Listening on port 0 lets the system pick a free port. The inner scope closes the
            // socket before cupsd needs to bind that port.
            QTcpServer livre;
            livre.listen(QHostAddress::LocalHost, 0);
            porta_ = livre.serverPort();
        }
        Gravar(d.filePath("cupsd.conf"),
               QStringLiteral("Listen 127.0.0.1:%1\nBrowsing No\nWebInterface No\n"
                              "DefaultAuthType None\nLogLevel warn\n"
                              "<Location />\n Order allow,deny\n Allow all\n</Location>\n"
                              "<Policy default>\n <Limit All>\n  Order deny,allow\n  Allow all\n"
                              " </Limit>\n</Policy>\n")
                   .arg(porta_)
                   .toUtf8());
        Gravar(d.filePath("cups-files.conf"),
               QStringLiteral("ServerRoot %1\nRequestRoot %1/spool\nTempDir %1/tmp\n"
                              "CacheDir %1/cache\nStateDir %1/state\nErrorLog %1/log/error_log\n"
                              "AccessLog %1/log/access_log\nPageLog %1/log/page_log\n"
                              "ServerBin %1/bin\nDataDir /usr/share/cups\n")
                   .arg(pasta_.path())
                   .toUtf8());
        cupsd_.setProcessChannelMode(QProcess::MergedChannels);
        // -f keeps cupsd in the foreground, so this QProcess stays attached to the server and can
        // stop it later.
        cupsd_.start(kCupsd,
                     {"-f", "-c", d.filePath("cupsd.conf"), "-s", d.filePath("cups-files.conf")});
        if (!cupsd_.waitForStarted(10000)) {
            return false;
        }
        // A started process is not yet a listening one, so the port is tried until it accepts a
        // connection. If cupsd ends early or 20 s pass, the loop just stops and the lpadmin call
        // decides the result.
        const QDeadlineTimer prazo(20000);
        while (!prazo.hasExpired() && cupsd_.state() == QProcess::Running) {
            QTcpSocket s;
            s.connectToHost(QHostAddress::LocalHost, porta_);
            if (s.waitForConnected(200)) {
                break;
            }
            // Serves as the pause between attempts and also lets QProcess notice that cupsd has
            // ended, since no event loop is running.
            cupsd_.waitForFinished(100);
        }
        QProcess lpadmin;
        // The URI scheme "arquivo" selects the backend script of that name. -E after -p enables
        // the queue and makes it accept jobs; no driver is given, so data passes through
        // unfiltered.
        lpadmin.start(kLpadmin, {"-h", Servidor(), "-p", kFila, "-E", "-v", "arquivo:" + Saida()});
        return lpadmin.waitForFinished(20000) && lpadmin.exitCode() == 0;
    }
    ~ServidorImpressao() {
        if (cupsd_.state() != QProcess::NotRunning) {
            // cupsd gets 10 s to end in an orderly way before it is killed, and is waited for in
            // both cases so that it no longer uses the folder when that is removed.
            cupsd_.terminate();
            if (!cupsd_.waitForFinished(10000)) {
                cupsd_.kill();
                cupsd_.waitForFinished(5000);
            }
        }
    }
    QString Servidor() const { return QStringLiteral("127.0.0.1:%1").arg(porta_); }
    QString Saida() const { return pasta_.filePath("saida/etiquetas.prn"); }
    QString Pasta() const { return pasta_.path(); }
    // What the queue's device holds once it holds `bytes` bytes (or 30 s passed).
    QByteArray Conteudo(qsizetype bytes) const {
        const QDeadlineTimer prazo(30000);
        QByteArray r;
        while (!prazo.hasExpired()) {
            QFile f(Saida());
            if (f.open(QIODevice::ReadOnly)) {
                r = f.readAll();
                if (r.size() >= bytes) {
                    break;
                }
            }
            QThread::msleep(50);
        }
        return r;
    }

private:
    // Declared first and therefore destroyed last, after the process that works inside it.
    QTemporaryDir pasta_;
    QProcess cupsd_;
    quint16 porta_ = 0;
};

// One server and one database serve the whole suite, while each test gets its own folder and
// TImpressora. The output file is shared as well, so bytes from one test remain for the next
// unless it removes them.
class ImpressaoFila : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Missing programs leave servidor_ null with falhou_ false, which SetUp turns into a skip.
        // A server that is present but does not start sets falhou_, which makes each test fail
        // instead.
        if (!QFile::exists(kCupsd) || !QFile::exists(kLpadmin)) {
            return;
        }
        servidor_ = new ServidorImpressao();
        if (!servidor_->Iniciar()) {
            delete servidor_;
            servidor_ = nullptr;
            falhou_ = true;
            return;
        }
        banco_ = new testsupport::BancoTeste();
        platform::db::Connection c(banco_->Params());
        // "update or insert ... matching" leaves company 1 with these values whether or not the
        // database already has it.
        c.ExecSQL(QStringLiteral(
            "update or insert into TBEMPRESA (EMP_IDEMPRESA, EMP_NOMEFANTASIA, EMP_CNPJCPF) "
            "values (1, 'LOJA', '12345678000195') matching (EMP_IDEMPRESA)"));
    }
    static void TearDownTestSuite() {
        delete banco_;
        banco_ = nullptr;
        delete servidor_;
        servidor_ = nullptr;
    }
    void SetUp() override {
        ASSERT_FALSE(falhou_) << "the print server did not start";
        if (!servidor_) {
            GTEST_SKIP() << "no print server (cupsd) on this machine";
        }
        ASSERT_TRUE(pasta_.isValid());
        TDispositivosImpressora d;
        // An empty device folder, no serial ports and the private server keep the machine's own
        // printers out of the list.
        d.PastaDispositivos = pasta_.path();
        d.PortasSeriais = [] { return QStringList(); };
        d.ServidorImpressao = servidor_->Servidor();
        impressora_ = std::make_unique<TImpressora>(d);
    }

    static ServidorImpressao* servidor_;
    static testsupport::BancoTeste* banco_;
    static bool falhou_;
    QTemporaryDir pasta_;
    std::unique_ptr<TImpressora> impressora_;
};

ServidorImpressao* ImpressaoFila::servidor_ = nullptr;
testsupport::BancoTeste* ImpressaoFila::banco_ = nullptr;
bool ImpressaoFila::falhou_ = false;

// A failed print submits nothing; the next one leaves exactly its own bytes, the same that a
// device file receives.
TEST_F(ImpressaoFila, AFilaRecebeOsMesmosBytes) {
    EXPECT_TRUE(impressora_->ImpressoraInstaladas().contains(kFila));
    TBD bd(banco_->Params());
    // Currency counts in ten-thousandths, so the raw value 54900 is 5.49.
    bd.AdicionarEtiqueta({1234,
                          QString::fromUtf8("AÇÚCAR CRISTAL"),
                          QStringLiteral("KG"),
                          Currency::FromRaw(54900),
                          {},
                          {}});
    bd.DefinirQuantidade(0, 4);
    Gravar(pasta_.filePath("ARGOX.txt"),
           "0\r\nN\r\nA[CODIGO_BARRA] [DESCRICAO1] [VALOR]\r\nP1\r\n");
    // The layout whose first line is 0 must raise an error. The device file only grows, so
    // anything sent by this attempt would show up in the exact comparison at the end.
    EXPECT_THROW(ImprimirEtiquetasTexto(bd, *impressora_, pasta_.path(), kFila, "ARGOX", {}),
                 EImpressoraErro);
    EXPECT_FALSE(impressora_->PortaAberta());
    Gravar(pasta_.filePath("ARGOX.txt"),
           "3\r\nN\r\nA[CODIGO_BARRA] [DESCRICAO1] [VALOR]\r\nP1\r\n");
    ImprimirEtiquetasTexto(bd, *impressora_, pasta_.path(), kFila, "ARGOX", {});
    EXPECT_FALSE(impressora_->PortaAberta());
    // Code 1234 becomes 001234, and the value is padded away from the description. In Windows-1252
    // each accented letter takes one byte, so the block has 40 bytes.
    const QByteArray linha = platform::base::EncodeWindows1252(
        QString::fromUtf8("N\r\nA001234 AÇÚCAR CRISTAL     5,49\r\nP1\r\n"));
    // Four labels with 3 on the layout's first line are expected as two blocks, which fits 4 / 3
    // rounded up. The wait is therefore for 80 bytes, and the leading 3 itself is not among them.
    EXPECT_EQ(servidor_->Conteudo(2 * linha.size()), linha + linha);
}

// Report mode: the layout printed on the queue as a system printer reaches its device as the
// PDF of the labels.
TEST_F(ImpressaoFila, LeiauteImpressoNaFilaDoSistema) {
    const QByteArray servidor = servidor_->Servidor().toUtf8();
    // Qt's printing finds its queues through libcups, so the default server must be redirected
    // before the printer is looked up.
    cupsSetServer(servidor.constData());
    // A destructor restores the default server even when an ASSERT leaves the test early.
    struct TRestaurar {
        ~TRestaurar() { cupsSetServer(nullptr); }
    } restaurar;
    TBD bd(banco_->Params());
    bd.AdicionarEtiqueta({77,
                          QStringLiteral("SAL REFINADO"),
                          QStringLiteral("KG"),
                          Currency::FromRaw(54900),
                          {},
                          {}});
    bd.DefinirQuantidade(0, 2);
    PrepararEtiquetasRelatorio(bd, {});
    // The device appends, so output of an earlier test would otherwise stand in front of the PDF.
    QFile::remove(servidor_->Saida());
    ImprimirLeiauteEtiquetas(bd, bo_caminhos::LABELS_TESTDATA() + "/GONDOLA3.fr3", kFila);
    QByteArray pdf;
    const QDeadlineTimer prazo(30000);
    // The size of the PDF is not known in advance. Conteudo(1) returns as soon as there is
    // anything, perhaps only part of the job, so reading goes on until the closing %%EOF mark
    // arrives.
    while (!prazo.hasExpired() && !pdf.contains("%%EOF")) {
        pdf = servidor_->Conteudo(1);
        QThread::msleep(50);
    }
    ASSERT_TRUE(pdf.startsWith("%PDF")) << pdf.left(40).toStdString();
    const QString arquivo = QDir(pasta_.path()).filePath("recebido.pdf");
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(pdf);
    // Closing writes out the buffered bytes before PdfText opens the file by its path.
    f.close();
    const QString texto = platform::report::testing::PdfText(arquivo);
    // Quantity 2 must give two labels, each with the description and the price.
    EXPECT_EQ(texto.count(QStringLiteral("SAL REFINADO")), 2) << texto.toStdString();
    EXPECT_EQ(texto.count(QStringLiteral("R$ 5,49")), 2);
    // A printer the system does not have is refused.
    EXPECT_THROW(ImprimirLeiauteEtiquetas(bd, bo_caminhos::LABELS_TESTDATA() + "/GONDOLA3.fr3",
                                          QStringLiteral("NAO_HA")),
                 EImpressoraErro);
}

// A queue that is not listed is refused before anything is sent.
TEST_F(ImpressaoFila, FilaForaDaListaRecusada) {
    EXPECT_THROW(impressora_->Abrir(QStringLiteral("NAO_HA")), EImpressoraErro);
    EXPECT_FALSE(impressora_->PortaAberta());
}

}  // namespace
}  // namespace tools::labels
