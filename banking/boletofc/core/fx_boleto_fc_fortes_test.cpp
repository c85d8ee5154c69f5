/*
 * Checks a bank slip from its single fields up to a printed PDF. A shared fixture gives each test
 * a boleto with one title and a filler bound to it; the tests then change settings or titles and
 * look at the filled texts, the prepared report with its named elements, the progress calls or the
 * settings handed to the print callback. The last test exports a PDF and reads barcode, QR code
 * and text back with command-line tools, which must be installed. Bank digit and locale are
 * process-wide, so the code that changes them puts them back.
 */
#include "banking/boletofc/core/fx_boleto_fc_fortes.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QLocale>
#include <QProcess>
#include <QTemporaryDir>
#include <clocale>

#include "banking/testing/boleto_fc_teste.h"
#include "platform/report/report_painter.h"

namespace banking {
namespace {

using platform::report::PreparedReport;
using testing::Avalista;
using testing::Dia;

// Members are built in this order and destroyed in reverse, so banco is there before b and fc
// exist and outlasts both. SetUp fills b before linking it and adding title "1001", its one title
// unless a test adds more.
class SlipFill : public ::testing::Test {
protected:
    static void SetUpTestSuite() { platform::report::testing::EnsureApplication(); }
    void SetUp() override {
        teste_fc::PrepararSlip(b);
        fc.SetFxBoleto(&b);
        teste_fc::NovoTituloSlip(b, "1001");
    }
    // The digit lives outside the fixture, so a test that left it at 10 would change the bank code
    // seen by the next. This also covers a FillRules case that throws before its own reset.
    void TearDown() override { teste_fc::DigitoBanco() = 7; }

    teste_fc::BancoSlipRegistrado banco;
    TFxBoleto b;
    TFxBoletoFCFortes fc;
};

// One row of the fill table: preparar alters a fresh boleto and title, campo is a member pointer
// to the one field compared, and esperado is its text in UTF-8.
struct CasoCampo {
    const char* caso;
    std::function<void(TFxBoleto&, TFxTitulo&)> preparar;
    QString TCamposBoleto::*campo;
    const char* esperado;
};

TEST_F(SlipFill, FillRules) {
    using C = TCamposBoleto;
    // Rows with an empty lambda test the values given by the set-up helpers. Raw amounts are in
    // ten-thousandths: 12345000 is 1234.5 and must print as 1.234,50, while a zero amount leaves
    // the field blank.
    const CasoCampo casos[] = {
        {"bank digit 7", [](TFxBoleto&, TFxTitulo&) {}, &C::Banco, "341-7"},
        {"bank digit 10",
         [](TFxBoleto& x, TFxTitulo&) {
             // Ten does not fit in one character, so 341 with digit 10 must print as 341-X. The
             // digit is set first because the call below builds the object that reads it.
             teste_fc::DigitoBanco() = 10;
             x.Banco().SetTipoCobranca(cobBradesco);  // a new layout object takes the digit
         },
         &C::Banco, "341-X"},
        {"value 0", [](TFxBoleto&, TFxTitulo& t) { t.SetValorDocumento(Currency()); },
         &C::ValorDocumento, ""},
        {"value 1234.5",
         [](TFxBoleto&, TFxTitulo& t) { t.SetValorDocumento(Currency::FromRaw(12345000)); },
         &C::ValorDocumento, "1.234,50"},
        {"value 1234.5 under a C locale",
         [](TFxBoleto&, TFxTitulo& t) {
             // Both the Qt default and the C runtime locale are switched, so formatting that
             // leaned on either would lose the Brazilian separators.
             QLocale::setDefault(QLocale::c());
             std::setlocale(LC_ALL, "C");
             t.SetValorDocumento(Currency::FromRaw(12345000));
         },
         &C::ValorDocumento, "1.234,50"},
        {"payer CPF", [](TFxBoleto&, TFxTitulo& t) { t.Sacado.CNPJCPF = "12345678909"; },
         &C::DocumentoSacado, "123.456.789-09"},
        {"payer CNPJ with letters",
         [](TFxBoleto&, TFxTitulo& t) { t.Sacado.CNPJCPF = "12ABC34501DE35"; }, &C::DocumentoSacado,
         "12.ABC.345/01DE-35"},
        {"payer document of another length",
         [](TFxBoleto&, TFxTitulo& t) { t.Sacado.CNPJCPF = "12345-6"; }, &C::DocumentoSacado,
         "12345-6"},
        {"no processing date: today", [](TFxBoleto&, TFxTitulo& t) { t.DataProcessamento = 0; },
         &C::DataProcessamento, "10/03/2025"},
        {"processing date", [](TFxBoleto&, TFxTitulo& t) { t.DataProcessamento = Dia(2025, 3, 5); },
         &C::DataProcessamento, "05/03/2025"},
        {"due date", [](TFxBoleto&, TFxTitulo&) {}, &C::Vencimento, "10/04/2025"},
        {"no due date", [](TFxBoleto&, TFxTitulo& t) { t.SetVencimento(0); }, &C::Vencimento, ""},
        {"document date", [](TFxBoleto&, TFxTitulo&) {}, &C::DataDocumento, "10/03/2025"},
        {"guarantor (CPF)",
         [](TFxBoleto&, TFxTitulo& t) {
             testing::DefinirAvalista(t.Sacado.SacadoAvalista, Avalista::Cpf,
                                      {"Barueri", "SP", "06454-000"});
         },
         &C::Avalista, "Carlos Avalista - CPF:  529.982.247-25"},
        {"guarantor's address",
         [](TFxBoleto&, TFxTitulo& t) {
             testing::DefinirAvalista(t.Sacado.SacadoAvalista, Avalista::Cnpj,
                                      {"Barueri", "SP", "06454-000"});
         },
         &C::EnderecoAvalista, "Rua Ômega 7  - Vila Séria, Barueri / SP - 06454-000"},
        {"no guarantor", [](TFxBoleto&, TFxTitulo&) {}, &C::Avalista, ""},
        {"no guarantor's address", [](TFxBoleto&, TFxTitulo&) {}, &C::EnderecoAvalista, ""},
        {"beneficiary CNPJ", [](TFxBoleto&, TFxTitulo&) {}, &C::Cedente,
         "Mercearia São João Ltda - CNPJ: 11.222.333/0001-81"},
        {"beneficiary CPF", [](TFxBoleto& x, TFxTitulo&) { x.Cedente().SetTipoInscricao(pFisica); },
         &C::Cedente, "Mercearia São João Ltda - CPF: 11.222.333/0001-81"},
        {"beneficiary other document",
         [](TFxBoleto& x, TFxTitulo&) { x.Cedente().SetTipoInscricao(pOutras); }, &C::Cedente,
         "Mercearia São João Ltda - DOC.: 11.222.333/0001-81"},
        {"beneficiary's address", [](TFxBoleto&, TFxTitulo&) {}, &C::EnderecoCedente,
         "Rua das Flores,100 Centro, Osasco/SP 06029-900 Fone: (11) 3333-4444"},
        {"beneficiary's address with complement",
         [](TFxBoleto& x, TFxTitulo&) { x.Cedente().Complemento = "Sala 2"; }, &C::EnderecoCedente,
         "Rua das Flores,100 Sala 2 Centro, Osasco/SP 06029-900 Fone: (11) 3333-4444"},
        {"payer's address", [](TFxBoleto&, TFxTitulo&) {}, &C::EnderecoSacado,
         "Rua A 10  - Centro, Osasco / SP - 06029-900"},
        {"currency when blank", [](TFxBoleto&, TFxTitulo& t) { t.EspecieMod = "  "; }, &C::Especie,
         "R$"},
        {"currency as given", [](TFxBoleto&, TFxTitulo& t) { t.EspecieMod = "US$"; }, &C::Especie,
         "US$"},
        {"instructions: the title's lines, then the standard messages",
         [](TFxBoleto&, TFxTitulo& t) {
             t.Mensagem = QStringList{"Linha 1", "Linha 2"};
             t.PercentualMulta = 2;
         },
         &C::Instrucoes,
         "Linha 1\nLinha 2\nCobrar multa de 2,00%  para pagamento após o vencimento."},
        {"instructions without the standard messages",
         [](TFxBoleto& x, TFxTitulo& t) {
             t.Mensagem = QStringList{"Linha 1"};
             t.PercentualMulta = 2;
             x.ImprimirMensagemPadrao = false;
         },
         &C::Instrucoes, "Linha 1"},
        {"acceptance", [](TFxBoleto&, TFxTitulo& t) { t.Aceite = atSim; }, &C::Aceite, "S"},
        {"nosso número", [](TFxBoleto&, TFxTitulo&) {}, &C::NossoNumero, "0000000123"},
        {"beneficiary code", [](TFxBoleto& x, TFxTitulo&) { x.Cedente().SetConta("98765"); },
         &C::CodigoCedente, "1234-5/0000098765-0"},
        {"wallet", [](TFxBoleto&, TFxTitulo&) {}, &C::Carteira, "109"},
        {"payment place", [](TFxBoleto&, TFxTitulo&) {}, &C::LocalPagamento,
         "Pagável em qualquer banco"},
        {"software house", [](TFxBoleto&, TFxTitulo&) {}, &C::SoftwareHouse, "Sistema X"},
        {"no PIX", [](TFxBoleto&, TFxTitulo& t) { t.QrCode.emv = " "; }, &C::Pix, ""},
        {"barcode without due date: factor 0000",
         [](TFxBoleto&, TFxTitulo& t) { t.SetVencimento(0); }, &C::CodigoBarras,
         "3419"
         "1"
         "0000"
         "0000015075"
         "0000000000000000000000123"},
    };
    for (const CasoCampo& c : casos) {
        // A new boleto per row keeps changes from piling up. fc is kept and pointed at the new
        // one, and preparar runs just before PreencherCampos so that the fill sees its change.
        TFxBoleto x;
        teste_fc::PrepararSlip(x);
        TFxTitulo& t = teste_fc::NovoTituloSlip(x, "1001");
        fc.SetFxBoleto(&x);
        fc.SoftwareHouse = QStringLiteral("Sistema X");
        c.preparar(x, t);
        const TCamposBoleto campos = fc.PreencherCampos(t);
        QString esperado = QString::fromUtf8(c.esperado);
        // The row's pieces add up to 4 + 1 + 4 + 10 + 25 = 44 digits, where 0000015075 is the
        // amount 150,75 in cents. The fifth digit, index 4 counted from zero, is taken from the
        // result, so the comparison covers the other 43.
        if (c.campo == &C::CodigoBarras) {
            // The check digit (position 5) is the layout's; the rest is fixed.
            esperado[4] = campos.CodigoBarras.at(4);
        }
        EXPECT_EQ(campos.*(c.campo), esperado) << c.caso;
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
        std::setlocale(LC_ALL, "C.UTF-8");
        teste_fc::DigitoBanco() = 7;
    }
}

// The folder is searched for a file named after the bank number, and the 40 by 10 size proves that
// this file was loaded. The event is then set while the file still exists, so a null picture shows
// that the handler's empty answer wins over the folder.
TEST_F(SlipFill, LogoFromTheLogoFolderOrTheEvent) {
    QTemporaryDir dir;
    QImage logo(40, 10, QImage::Format_RGB32);
    logo.fill(Qt::blue);
    ASSERT_TRUE(logo.save(dir.filePath(QStringLiteral("341.bmp"))));
    fc.SetDirLogo(dir.path() + QStringLiteral("//"));
    const PreparedReport r = fc.Preparar();
    int logos = 0;
    for (const auto& i : r.Page(0).items) {
        if (i.element->name.endsWith(QStringLiteral(".Logo"))) {
            EXPECT_EQ(i.picture.size(), QSize(40, 10)) << i.element->name;
            ++logos;
        }
    }
    EXPECT_EQ(logos, 2);  // the receipt's and the clearing slip's
    int chamadas = 0;
    fc.OnObterLogo = [&](QByteArray& p, int numero) {
        ++chamadas;
        EXPECT_EQ(numero, 341);
        p.clear();
    };
    const PreparedReport semLogo = fc.Preparar();
    for (const auto& i : semLogo.Page(0).items) {
        if (i.element->name.endsWith(QStringLiteral(".Logo"))) {
            EXPECT_TRUE(i.picture.isNull());
        }
    }
    EXPECT_GE(chamadas, 1);
}

TEST_F(SlipFill, TitlesAndSettingsHandedToTheOutput) {
    std::vector<TSaidaBoletoFC> saidas;
    int paginas = 0;
    // Takes the place of a printer or preview window. The settings are copied because s is a
    // reference that need not outlive the call.
    fc.Impressao = [&](const PreparedReport& r, const TSaidaBoletoFC& s) {
        saidas.push_back(s);
        paginas = r.PageCount();
        EXPECT_EQ(r.Name(), s.TituloRelatorio);
    };
    fc.PastaPrograma = [] { return QStringLiteral("/opt/bo"); };
    fc.TituloPreview = QStringLiteral("Boletos do dia");
    fc.PrinterName = QStringLiteral("Balcão");
    fc.NumCopias = 2;
    // Preview is on by default, so the first run goes out as a preview and the second as a direct
    // print; both reach the same callback.
    b.Imprimir();
    fc.MostrarPreview = false;
    b.Imprimir();
    ASSERT_EQ(saidas.size(), 2u);
    EXPECT_EQ(paginas, 1);
    EXPECT_TRUE(saidas[0].MostrarPreview);
    EXPECT_TRUE(saidas[0].TituloRelatorio.isEmpty());  // cleared for the preview
    EXPECT_EQ(saidas[1].TituloRelatorio, QStringLiteral("Boleto - BANCO SLIP Ag:1234-5 Conta:") +
                                             b.Cedente().Conta() + QStringLiteral("-0"));
    for (const TSaidaBoletoFC& s : saidas) {
        EXPECT_EQ(s.TituloTrabalho, QStringLiteral("boleto BANCO SLIP"));
        EXPECT_EQ(s.TituloPreview, QStringLiteral("Boletos do dia"));
        EXPECT_EQ(s.PrinterName, QStringLiteral("Balcão"));
        EXPECT_EQ(s.NumCopias, 2);
        EXPECT_EQ(s.ArquivoPdf, QDir::toNativeSeparators(QStringLiteral("/opt/bo/boleto")));
    }
    // Nothing reaches the output while a check fails.
    b.ListadeBoletos.Clear();
    EXPECT_THROW(b.Imprimir(), EFxBoleto);
    // This boleto has a title but never went through PrepararSlip, so it fails for another reason
    // than the emptied list above.
    TFxBoleto semBanco;
    semBanco.SetFxBoletoFC(&fc);
    semBanco.CriarTituloNaLista();
    EXPECT_THROW(semBanco.Imprimir(), EFxBoleto);
    EXPECT_EQ(saidas.size(), 2u);
}

// Progress is reported once before the first slip and once after each, so three titles give four
// calls.
TEST_F(SlipFill, ProgressWhileTheSlipsArePreparedOnlyWhenAsked) {
    teste_fc::NovoTituloSlip(b, "1002");
    teste_fc::NovoTituloSlip(b, "1003");
    QStringList passos;
    fc.Progresso = [&](int feitos, int total) {
        passos << QStringLiteral("%1/%2").arg(feitos).arg(total);
    };
    fc.Preparar();
    EXPECT_EQ(passos, (QStringList{"0/3", "1/3", "2/3", "3/3"}));
    // A title that cannot be filled still ends the progress.
    passos.clear();
    // Valid indexes are 0 to 2 here, so 7 throws. Printing a single title makes the total 1, and
    // the closing 1/1 must arrive although an exception leaves Preparar.
    fc.IndiceImprimirIndividual = 7;
    EXPECT_THROW(fc.Preparar(), EFxBoleto);
    EXPECT_EQ(passos, (QStringList{"0/1", "1/1"}));
    // Going back to -1 ends the single-title mode; otherwise the next Preparar would throw again.
    fc.IndiceImprimirIndividual = -1;
    passos.clear();
    fc.MostrarProgresso = false;
    fc.Preparar();
    EXPECT_TRUE(passos.isEmpty());
}

// Runs a program to its end and returns its standard output. One that cannot start or needs more
// than 120000 ms, two minutes, gives an empty string, which then fails the caller's content
// checks.
QString Rodar(const QString& programa, const QStringList& argumentos) {
    QProcess p;
    p.start(programa, argumentos);
    if (!p.waitForFinished(120000)) {
        return {};
    }
    return QString::fromUtf8(p.readAllStandardOutput());
}

TEST_F(SlipFill, PdfCarriesTheBarcodeThePixQrCodeAndTheDigitableLine) {
    TFxTitulo& t = b.ListadeBoletos[0];
    const QString pix = QStringLiteral(
        "00020101021226830014br.gov.bcb.pix2561pix.example.com/qr/v2/cobv/"
        "9d36b84fc70b478fb95c12729b90ca255204000053039865406150.755802BR5923Mercearia Sao Joao "
        "Ltda6006Osasco62070503***6304ABCD");
    t.QrCode.emv = pix;
    const TCamposBoleto campos = fc.PreencherCampos(t);
    // Interleaved 2 of 5 encodes digits in pairs, so the length has to be even, as 44 is.
    ASSERT_EQ(campos.CodigoBarras.size(), 44);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("boleto.pdf"));
    platform::report::ExportPdf(fc.Preparar(), pdf);
    // The -singlefile option keeps a page number out of the file name, so the result is exactly
    // pagina.png, the name the next call opens.
    Rodar(QStringLiteral("pdftoppm"),
          {QStringLiteral("-r"), QStringLiteral("300"), QStringLiteral("-png"),
           QStringLiteral("-singlefile"), pdf, dir.filePath(QStringLiteral("pagina"))});
    const QString lido = Rodar(QStringLiteral("zbarimg"),
                               {QStringLiteral("-q"), dir.filePath(QStringLiteral("pagina.png"))});
    const QStringList linhas = lido.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // zbarimg puts the symbol type and a colon before each value. On a list, contains compares
    // whole lines, so one extra or lost character fails the check.
    EXPECT_TRUE(linhas.contains(QStringLiteral("I2/5:") + campos.CodigoBarras)) << lido;
    EXPECT_TRUE(linhas.contains(QStringLiteral("QR-Code:") + pix)) << lido;
    const QString texto = Rodar(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    EXPECT_TRUE(texto.contains(campos.LinhaDigitavel)) << texto;
    for (const char* legenda :
         {"Recibo do Pagador", "Autenticação Mecânica - Ficha de Compensação",
          "Instruções (Texto de responsabilidade do beneficiário.)", "Nosso Número", "150,75"}) {
        EXPECT_TRUE(texto.contains(QString::fromUtf8(legenda))) << legenda;
    }
}

}  // namespace
}  // namespace banking
