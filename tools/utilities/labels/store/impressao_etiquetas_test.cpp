// Raw labels through the device layer to a FIFO standing for a label printer's device file,
// and the report mode's one row per label.
#include "tools/utilities/labels/store/impressao_etiquetas.h"

#include "platform/base/text_encoding.h"
#include "platform/db/connection.h"
#include "platform/report/barcode.h"
#include "platform/report/report_painter.h"
#include "platform/report/testing/test_app.h"
#include "testsupport/banco_teste.h"
#include "tools/utilities/labels/core/erro_impressao.h"
#include "tools/utilities/labels/core/modelo_etiqueta.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "bo_caminhos.h"

namespace tools::labels {
namespace {

using platform::base::Currency;

// The template body, without the labels-per-row line that Modelo puts before it. The bars between
// fields make an empty field visible as two bars together.
const QByteArray kModelo =
    "^XA^FO[CODIGO_BARRA]^FS[DESCRICAO1]|[DESCRICAO2]|[VALOR]|[EMPRESA]|[CNPJ]|[UNIDADE]^XZ\r\n";

// Gives each test its own folder, FIFO, printer object and TBD, while the database is created once
// for the suite. The list starts with one label of product 77 and four of product 1234.
class ImpressaoEtiquetas : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        banco_ = new testsupport::BancoTeste();
        platform::db::Connection c(banco_->Params());
        // Replaces the company row if the database already has one with this id. The CNPJ is
        // stored as bare digits, so the punctuation expected in the raw labels can only come from
        // the masking.
        c.ExecSQL(QStringLiteral(
            "update or insert into TBEMPRESA (EMP_IDEMPRESA, EMP_NOMEFANTASIA, EMP_CNPJCPF) "
            "values (1, 'MERCADO SÃO JOÃO', '12345678000195') matching (EMP_IDEMPRESA)"));
    }
    static void TearDownTestSuite() {
        delete banco_;
        banco_ = nullptr;
    }
    void SetUp() override {
        ASSERT_TRUE(pasta_.isValid());
        ASSERT_TRUE(QDir(pasta_.path()).mkpath("dev"));
        ASSERT_TRUE(QDir(pasta_.path()).mkpath("Etiquetas"));
        // The FIFO sits in the folder given below as PastaDispositivos, which is what gets it
        // listed as an installed printer and therefore accepted by Abrir.
        fifo_ = pasta_.filePath("dev/lp0");
        ASSERT_EQ(::mkfifo(QFile::encodeName(fifo_).constData(), 0600), 0);
        // Held open for reading and writing, so the port opens without waiting and what it
        // receives stays in the pipe.
        leitor_ = ::open(QFile::encodeName(fifo_).constData(), O_RDWR | O_NONBLOCK);
        ASSERT_GE(leitor_, 0);
        TDispositivosImpressora d;
        d.PastaDispositivos = pasta_.filePath("dev");
        // Replaces the machine's real serial ports with none, so the printer list does not depend
        // on where the test runs.
        d.PortasSeriais = [] { return QStringList(); };
        d.ServidorImpressao = QStringLiteral("127.0.0.1:1");
        impressora_ = std::make_unique<TImpressora>(d);
        bd_ = std::make_unique<TBD>(banco_->Params());
        // Raw currency values carry four decimals: 189000 is 18,90 and 12345000 is 1.234,50. The
        // long description is chosen to need both description fields, while the other product's
        // fits in one.
        TProdutoEtiqueta cafe{1234,
                              QStringLiteral("CAFÉ TORRADO E MOIDO TRADICIONAL 500G"),
                              QStringLiteral("PC"),
                              Currency::FromRaw(189000),
                              {},
                              {}};
        TProdutoEtiqueta sal{77,
                             QStringLiteral("SAL REFINADO"),
                             QStringLiteral("KG"),
                             Currency::FromRaw(12345000),
                             QStringLiteral("R1"),
                             {}};
        bd_->AdicionarEtiqueta(cafe);
        bd_->AdicionarEtiqueta(sal);
        // Four is one more than the three per row of the raw test, which forces a second row. With
        // the single label of 77 it makes the 5 labels that the report tests count.
        bd_->DefinirQuantidade(1, 4);  // the list is in code order: 77, then 1234
    }
    void TearDown() override {
        // A test that closes the descriptor itself sets it to -1, so it is not closed twice.
        if (leitor_ >= 0) {
            ::close(leitor_);
        }
    }
    // Writes the template file with the given text as its first line, the number of labels per
    // row. Opening for writing truncates the file, so a later call replaces the earlier template.
    void Modelo(const QByteArray& primeira) {
        QFile f(pasta_.filePath("Etiquetas/ZEBRA.txt"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(primeira + "\r\n" + kModelo);
    }
    // Drains the pipe and returns what was sent since the last call. The loop ends because a
    // non-blocking read of an empty pipe returns -1. A blocking one would wait forever, since this
    // descriptor is also a writer and end of file never comes.
    QByteArray Recebido() {
        QByteArray r;
        char buf[4096];
        ssize_t n;
        while ((n = ::read(leitor_, buf, sizeof buf)) > 0) {
            r.append(buf, n);
        }
        return r;
    }
    // Prints through the real port path and records each freeze call, so a test can check both
    // their order and their number.
    void Imprimir(const QString& modelo = QStringLiteral("ZEBRA")) {
        ImprimirEtiquetasTexto(*bd_, *impressora_, pasta_.filePath("Etiquetas"), fifo_, modelo,
                               [this](bool c) { congelamentos_ << c; });
    }

    static testsupport::BancoTeste* banco_;
    QTemporaryDir pasta_;
    QString fifo_;
    int leitor_ = -1;
    std::unique_ptr<TImpressora> impressora_;
    std::unique_ptr<TBD> bd_;
    QList<bool> congelamentos_;
};

testsupport::BancoTeste* ImpressaoEtiquetas::banco_ = nullptr;

TEST_F(ImpressaoEtiquetas, CadaLinhaDeEtiquetasVaiParaAPorta) {
    EXPECT_TRUE(impressora_->ImpressoraInstaladas().contains(fifo_));
    Modelo("3");
    Imprimir();
    // 77 with quantity 1: one row; 1234 with 4 at 3 per row: two rows; Windows-1252 bytes.
    const QByteArray sal = platform::base::EncodeWindows1252(
        QString::fromUtf8("^XA^FO000077^FSSAL REFINADO||1.234,50|MERCADO SÃO JOÃO|"
                          "12.345.678/0001-95|KG^XZ\r\n"));
    // The code is padded to six digits and the price to eight characters, so 18,90 gets three
    // leading spaces while 1.234,50 fills the width. The description breaks at a space, not in the
    // middle of a word.
    const QByteArray cafe = platform::base::EncodeWindows1252(
        QString::fromUtf8("^XA^FO001234^FSCAFÉ TORRADO E MOIDO|TRADICIONAL 500G|   18,90|"
                          "MERCADO SÃO JOÃO|12.345.678/0001-95|PC^XZ\r\n"));
    // Comparing the whole stream checks the list order, the repeated row for 1234 and that nothing
    // else was sent.
    EXPECT_EQ(Recebido(), sal + cafe + cafe);
    EXPECT_FALSE(impressora_->PortaAberta());
    EXPECT_EQ(congelamentos_, (QList<bool>{true, false}));
}

TEST_F(ImpressaoEtiquetas, ModeloRuimParaAntesDeEnviarEFechaAPorta) {
    // A null message stands for the fixed first-line error. In the last case the template written
    // is valid but another name is requested, so the error has to mention the absent file.
    const struct {
        const char* primeira;
        const char* modelo;
        const char* mensagem;
    } casos[] = {
        {"x", "ZEBRA", nullptr},
        {"0", "ZEBRA", nullptr},
        {"3", "FALTA", "FALTA.txt"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.primeira);
        Modelo(c.primeira);
        // The record is shared by the cases, so it is cleared to let each one show its own freeze
        // and unfreeze.
        congelamentos_.clear();
        try {
            Imprimir(QString::fromUtf8(c.modelo));
            // Reached only when printing did not throw, which is itself the failure.
            ADD_FAILURE() << "printed";
        } catch (const EImpressoraErro& e) {
            if (c.mensagem) {
                EXPECT_TRUE(e.Mensagem().contains(QString::fromUtf8(c.mensagem)))
                    << e.Mensagem().toStdString();
            } else {
                EXPECT_EQ(e.Mensagem(), kMensagemPrimeiraLinhaModelo);
            }
        }
        // The pipe stays empty because the labels per row are read before the first send, although
        // the port is already open by then.
        EXPECT_TRUE(Recebido().isEmpty());
        EXPECT_FALSE(impressora_->PortaAberta());
        EXPECT_EQ(congelamentos_, (QList<bool>{true, false}));
    }
}

// Only a listed port opens, and a device that nobody reads fails at once.
TEST_F(ImpressaoEtiquetas, PortaForaDaListaOuSemLeitor) {
    Modelo("1");
    // This path leads to the same FIFO but is spelled differently from the listed name, so it must
    // be refused: the match is on the listed text, not on the file it resolves to.
    EXPECT_THROW(impressora_->Abrir(pasta_.filePath("dev/../dev/lp0")), EImpressoraErro);
    EXPECT_THROW(impressora_->Abrir(QStringLiteral("/etc/passwd")), EImpressoraErro);
    ::close(leitor_);
    // That was the FIFO's only reader, so the port can no longer be opened for writing. The -1
    // tells TearDown there is nothing left to close.
    leitor_ = -1;
    EXPECT_THROW(Imprimir(), EImpressoraErro);
    EXPECT_FALSE(impressora_->PortaAberta());
    // The port is opened before the display is frozen, so a failed opening leaves no freeze call
    // at all.
    EXPECT_TRUE(congelamentos_.isEmpty());
}

TEST_F(ImpressaoEtiquetas, ModoRelatorioUmaLinhaPorEtiqueta) {
    PrepararEtiquetasRelatorio(*bd_, [this](bool c) { congelamentos_ << c; });
    platform::db::MemoryTable& tmp = bd_->tmpEtiqueta();
    ASSERT_EQ(tmp.RecordCount(), 5);
    const int codigo = tmp.FieldIndex("Codigo");
    const int referencia = tmp.FieldIndex("Referencia");
    EXPECT_EQ(tmp.ValueAt(0, codigo).toInt(), 77);
    EXPECT_EQ(tmp.ValueAt(0, referencia).toString(), QStringLiteral("R1"));
    // Row 0 is the single label of 77; rows 1 to 4 are the four copies of 1234.
    for (int i = 1; i < 5; ++i) {
        EXPECT_EQ(tmp.ValueAt(i, codigo).toInt(), 1234);
    }
    EXPECT_EQ(tmp.ValueAt(1, tmp.FieldIndex("ValorVenda")).value<Currency>(),
              Currency::FromRaw(189000));
    // Made again from scratch.
    PrepararEtiquetasRelatorio(*bd_, {});
    // Still 5 and not 10, because the table is emptied before it is filled.
    EXPECT_EQ(tmp.RecordCount(), 5);
    // The second preparation was given an empty function, so only the pair from the first one is
    // recorded.
    EXPECT_EQ(congelamentos_, (QList<bool>{true, false}));
}

// Report mode: the three-column layout printed to PDF gives one label per unit, the texts in
// the page's text and the product codes in its EAN-13 symbols.
TEST_F(ImpressaoEtiquetas, LeiauteDeTresColunasEmPdf) {
    namespace rt = platform::report::testing;
    const QString leiaute = pasta_.filePath("Etiquetas/GONDOLA3.fr3");
    ASSERT_TRUE(QFile::copy(bo_caminhos::LABELS_TESTDATA() + "/GONDOLA3.fr3", leiaute));
    PrepararEtiquetasRelatorio(*bd_, {});
    const platform::report::PreparedReport relatorio = PrepararLeiauteEtiquetas(*bd_, leiaute);
    const QString pdf = pasta_.filePath("etiquetas.pdf");
    platform::report::ExportPdf(relatorio, pdf);
    const QString texto = rt::PdfText(pdf);
    EXPECT_EQ(texto.count(QStringLiteral("SAL REFINADO")), 1) << texto.toStdString();
    EXPECT_EQ(texto.count(QString::fromUtf8("CAFÉ TORRADO")), 4) << texto.toStdString();
    // The company name is on every label, hence 1 + 4 = 5.
    EXPECT_EQ(texto.count(QString::fromUtf8("MERCADO SÃO JOÃO")), 5);
    EXPECT_EQ(texto.count(QStringLiteral("R$ 1.234,50")), 1);
    EXPECT_EQ(texto.count(QStringLiteral("R$ 18,90")), 4);

    const QString base = pasta_.filePath("pagina");
    // The page is turned into an image because the bars can only be checked by reading them back.
    // With -singlefile the output is named exactly pagina.png, without a page number.
    rt::RunTool("pdftoppm", {"-r", "300", "-f", "1", "-l", "1", "-singlefile", "-png", pdf, base});
    ASSERT_TRUE(QFile::exists(base + ".png"));
    // All symbologies are switched off before EAN-13 is switched on, so a chance match in another
    // code cannot add a line.
    QStringList lidos =
        rt::RunTool("zbarimg", {"-q", "--raw", "-Sdisable", "-Sean13.enable", base + ".png"})
            .split('\n', Qt::SkipEmptyParts);
    // The reader's order depends on how it scans the image, so the codes are sorted before the
    // comparison.
    lidos.sort();
    // Builds the full symbol from twelve digits. For 000000001234 the weights 1 and 3 alternate
    // from the left: 1 + 2*3 + 3 + 4*3 = 22, so the check digit is 8 and the code reads
    // 0000000012348.
    auto ean = [](const char* doze) {
        return QString::fromLatin1(doze) +
               QString::number(platform::report::EanCheckDigit(QString::fromLatin1(doze)));
    };
    const QString cafe = ean("000000001234");
    // zbar reports a symbol seen in several places once: one per product.
    EXPECT_EQ(lidos, (QStringList{ean("000000000077"), cafe}))
        << lidos.join(QLatin1Char(',')).toStdString();
}

// A layout file that is missing, or holds an object outside the subset, prints nothing.
TEST_F(ImpressaoEtiquetas, LeiauteRecusadoNaoImprime) {
    // The table is filled first, so the refusals below come from the layout file and not from
    // missing labels.
    PrepararEtiquetasRelatorio(*bd_, {});
    EXPECT_THROW(PrepararLeiauteEtiquetas(*bd_, pasta_.filePath("Etiquetas/FALTA.fr3")),
                 EImpressoraErro);
    QFile modelo(bo_caminhos::LABELS_TESTDATA() + "/GONDOLA3.fr3");
    ASSERT_TRUE(modelo.open(QIODevice::ReadOnly));
    QByteArray xml = modelo.readAll();
    // Only one object's class and name are changed, leaving the rest of a working layout as it
    // was. The error is then expected to give both new values.
    xml.replace("<TfrxLineView Name=\"Line1\"", "<TfrxRichView Name=\"Rico\"");
    const QString leiaute = pasta_.filePath("Etiquetas/RICO.fr3");
    QFile f(leiaute);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(xml);
    // Closing writes out the buffered text before the layout is read back from disk.
    f.close();
    try {
        PrepararLeiauteEtiquetas(*bd_, leiaute);
        ADD_FAILURE() << "printed";
    } catch (const EImpressoraErro& e) {
        EXPECT_TRUE(e.Mensagem().contains(QStringLiteral("Rico (TfrxRichView)")))
            << e.Mensagem().toStdString();
    }
}

}  // namespace
}  // namespace tools::labels
