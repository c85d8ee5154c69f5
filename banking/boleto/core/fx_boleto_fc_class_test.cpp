/*
 * Tests the print component's defaults, its two-way link, the refusals before printing, the logo
 * and output file paths, and the report texts. ImpressaoContada counts the prints that get past
 * the base checks, and Mensagem turns a thrown EFxBoleto into text that can be compared. The path
 * tests replace PastaPrograma, so the results do not depend on where the test program is
 * installed. Several tests run a table of cases and build or reset their state for each one.
 */
#include "banking/boleto/core/fx_boleto_fc_class.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "banking/boleto/core/fx_boleto.h"
#include "banking/testing/leiaute_teste.h"

namespace banking {
namespace {

// A print component that records that the printing itself was reached.
class ImpressaoContada : public TFxBoletoFCClass {
public:
    void Imprimir() override {
        // The base call comes first: when it throws, the counter below is not reached, so
        // impressoes stays at 0 for a refused print.
        TFxBoletoFCClass::Imprimir();
        ++impressoes;
    }
    int impressoes = 0;
};

// Returns an empty text when f throws nothing, so comparing with a non-empty message also proves
// that the refusal happened. Other exception types pass through and fail the test.
QString Mensagem(const std::function<void()>& f) {
    try {
        f();
    } catch (const EFxBoleto& e) {
        return e.Mensagem();
    }
    return {};
}

void Gravar(const QString& arquivo, const QByteArray& dados) {
    QFile f(arquivo);
    // ASSERT_TRUE needs a function that returns void, and on failure it leaves just this helper;
    // the calling test goes on. The QFile destructor closes the file, so the data can be read back
    // as soon as this returns.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(dados);
}

TEST(BoletoFCClass, DefaultsOfANewPrintComponent) {
    TFxBoletoFCClass fc;
    EXPECT_EQ(fc.FxBoleto(), nullptr);
    EXPECT_EQ(fc.LayOut, lPadrao);
    EXPECT_TRUE(fc.MostrarPreview);
    EXPECT_TRUE(fc.MostrarSetup);
    EXPECT_TRUE(fc.MostrarProgresso);
    EXPECT_EQ(fc.NumCopias, 1);
    EXPECT_EQ(fc.Filtro, fiNenhum);
    EXPECT_TRUE(fc.CalcularNomeArquivoPDFIndividual);
    EXPECT_FALSE(fc.AlterarEscalaPadrao);
    EXPECT_EQ(fc.NovaEscala, 96);
    EXPECT_EQ(fc.MargemSuperior + fc.MargemInferior + fc.MargemEsquerda + fc.MargemDireita, 0);
    EXPECT_EQ(fc.IndiceImprimirIndividual, -1);
    EXPECT_TRUE(fc.DirLogo().isEmpty());
}

TEST(BoletoFCClass, TheLinkGoesBothWaysAndEndsWithEitherSide) {
    TFxBoleto b;
    {
        TFxBoletoFCClass fc;
        fc.SetFxBoleto(&b);
        EXPECT_EQ(b.FxBoletoFC(), &fc);
        // Declared after fc, so it is destroyed before it. By then the link has moved back to b,
        // and it is the end of fc that must clear b's pointer.
        TFxBoleto outro;
        outro.SetFxBoletoFC(&fc);  // moving the print component drops the first link
        EXPECT_EQ(fc.FxBoleto(), &outro);
        EXPECT_EQ(b.FxBoletoFC(), nullptr);
        b.SetFxBoletoFC(&fc);
        EXPECT_EQ(fc.FxBoleto(), &b);
        EXPECT_EQ(outro.FxBoletoFC(), nullptr);
    }
    EXPECT_EQ(b.FxBoletoFC(), nullptr);  // the print component went away
    TFxBoletoFCClass fc;
    {
        TFxBoleto curto;
        curto.SetFxBoletoFC(&fc);
        EXPECT_EQ(fc.FxBoleto(), &curto);
    }
    EXPECT_EQ(fc.FxBoleto(), nullptr);  // the component went away
}

TEST(BoletoFCClass, PrintingIsRefusedBeforeItStartsWhileSomethingIsMissing) {
    teste::LeiauteTesteRegistrado leiaute;
    ImpressaoContada solto;
    EXPECT_EQ(Mensagem([&] { solto.Imprimir(); }),
              QStringLiteral("Componente não está associado a FxBoleto"));

    // Without a print component the refusal comes from TFxBoleto itself. Once fc0 is linked and
    // the list has a title, the missing bank is the next thing reported.
    TFxBoleto semBanco;
    EXPECT_EQ(Mensagem([&] { semBanco.Imprimir(); }),
              QStringLiteral("Nenhum componente \"FxBoletoFC\" associado"));
    ImpressaoContada fc0;
    semBanco.SetFxBoletoFC(&fc0);
    semBanco.CriarTituloNaLista();
    EXPECT_EQ(Mensagem([&] { semBanco.Imprimir(); }),
              QStringLiteral("Banco não definido, impossivel listar boleto"));

    TFxBoleto b;
    teste::PrepararBoleto(b);
    ImpressaoContada fc;
    b.SetFxBoletoFC(&fc);
    struct Caso {
        std::function<void(TFxBoleto&)> estragar;
        const char* mensagem;
    };
    // Each case spoils one item of a prepared component and names the message expected for it.
    const Caso casos[] = {
        {[](TFxBoleto& x) { x.Cedente().Nome.clear(); }, "Nome do cedente não informado"},
        {[](TFxBoleto& x) { x.Cedente().SetConta(QString()); }, "Conta não informada"},
        {[](TFxBoleto& x) { x.Cedente().ContaDigito.clear(); }, "Dígito da conta não informado"},
        {[](TFxBoleto& x) { x.Cedente().SetAgencia(QString()); }, "Agência não informada"},
        {[](TFxBoleto& x) { x.Cedente().AgenciaDigito.clear(); },
         "Dígito da agência não informado"},
        {[](TFxBoleto& x) { x.ListadeBoletos.Clear(); }, "Lista de Boletos está vazia"},
    };
    for (const Caso& c : casos) {
        // A new component for each case keeps one case's damage out of the next, and leaves b
        // intact for the successful print at the end.
        TFxBoleto estragado;
        teste::PrepararBoleto(estragado);
        ImpressaoContada f;
        estragado.SetFxBoletoFC(&f);
        c.estragar(estragado);
        EXPECT_EQ(Mensagem([&] { estragado.Imprimir(); }), QString::fromUtf8(c.mensagem));
        // Zero here shows that the refusal came before the counting override got past the base
        // checks.
        EXPECT_EQ(f.impressoes, 0) << c.mensagem;
    }
    b.Imprimir();
    EXPECT_EQ(fc.impressoes, 1);
}

TEST(BoletoFCClass, LogoFileOfTheBank) {
    QTemporaryDir dir;
    const QString logos = dir.filePath(QStringLiteral("logos"));
    QDir().mkpath(logos);
    const QString sep = QDir::separator();
    TFxBoletoFCClass fc;
    // Replaces the application's folder with the temporary one, which QTemporaryDir removes at the
    // end of the test.
    fc.PastaPrograma = [&] { return dir.path(); };
    // With no logo folder: the program's folder followed by "Logos".
    EXPECT_EQ(fc.ArquivoLogo(1), dir.path() + sep + "Logos" + sep + "001.bmp");
    // The folder is kept without the separators it was given with.
    fc.SetDirLogo(QStringLiteral("  ") + logos + QStringLiteral("/\\//  "));
    EXPECT_EQ(fc.DirLogo(), logos);

    struct Caso {
        bool png, bmp, evento;
        QByteArray esperado;
    };
    const Caso casos[] = {
        {true, true, false, "png"},       // both: the PNG
        {false, true, false, "bmp"},      // the bitmap only
        {false, false, false, "antigo"},  // neither: the picture stays as it was
        {true, true, true, "evento"},     // the event supplies it
    };
    for (const Caso& c : casos) {
        // Both files are removed at the start of each round, so a logo written by an earlier case
        // cannot satisfy a later one.
        QFile::remove(logos + "/001.png");
        QFile::remove(logos + "/001.bmp");
        if (c.png) {
            Gravar(logos + "/001.png", "png");
        }
        if (c.bmp) {
            Gravar(logos + "/001.bmp", "bmp");
        }
        // Starts at a value that no case passes as a bank number, so the 1 checked below must have
        // come through the handler.
        int numero = -1;
        fc.OnObterLogo = nullptr;
        if (c.evento) {
            // The handler refers to this round's numero, so it must be cleared or replaced before
            // CarregaLogo is called in another round, as the reset above does.
            fc.OnObterLogo = [&](QByteArray& p, int banco) {
                numero = banco;
                p = "evento";
            };
        }
        QByteArray logo = "antigo";
        fc.CarregaLogo(logo, 1);
        EXPECT_EQ(logo, c.esperado);
        if (c.evento) {
            EXPECT_EQ(numero, 1);
        }
    }
    Gravar(logos + "/001.png", "png");
    // ArquivoLogo works on files alone and does not call OnObterLogo, so the handler left by the
    // last case plays no part.
    EXPECT_EQ(fc.ArquivoLogo(1), logos + sep + "001.png");
}

TEST(BoletoFCClass, OutputFileName) {
    const QString sep = QDir::separator();
    struct Caso {
        const char* nome;
        const char* esperado;  // "@" stands for the program's folder
    };
    const Caso casos[] = {
        {"", "@/boleto"},
        {"/tmp/saida/", "/tmp/saida/boleto"},
        {"/tmp/saida\\", "/tmp/saida/boleto"},
        {"relatorio.pdf", "@/relatorio.pdf"},
        {"  /tmp/saida/lote.pdf  ", "/tmp/saida/lote.pdf"},
    };
    for (const Caso& c : casos) {
        TFxBoletoFCClass fc;
        int chamadas = 0;
        fc.PastaPrograma = [&] {
            ++chamadas;
            // The final separator is deliberate: Pasta() must strip it, or the default name would
            // come out as "/opt/bo//boleto".
            return QStringLiteral("/opt/bo/");
        };
        fc.SetNomeArquivo(QString::fromUtf8(c.nome));
        QString esperado = QString::fromUtf8(c.esperado);
        esperado.replace(QStringLiteral("@"), QStringLiteral("/opt/bo"));
        esperado.replace(QStringLiteral("/"), sep);
        esperado.replace(sep + sep, sep);
        EXPECT_EQ(fc.NomeArquivo(), esperado) << c.nome;
        // The count after the first call is 1 for names without a folder and 0 for names that
        // bring their own. Comparing with it, instead of with a fixed number, lets one check cover
        // both.
        const int depoisDaPrimeira = chamadas;
        EXPECT_EQ(fc.NomeArquivo(), esperado);
        EXPECT_EQ(chamadas, depoisDaPrimeira) << "worked out once";
    }
}

TEST(BoletoFCClass, ReportTitleAndAcceptance) {
    teste::LeiauteTesteRegistrado leiaute;
    TFxBoleto b;
    teste::PrepararBoleto(b);
    TFxBoletoFCClass fc;
    fc.SetFxBoleto(&b);
    EXPECT_EQ(fc.TituloRelatorio(), QStringLiteral("Boleto - BANCO TESTE Ag:1234-5 Conta:") +
                                        b.Cedente().Conta() + QStringLiteral("-0"));
    TFxTitulo& t = b.ListadeBoletos[0];
    // AceiteTexto reaches the layout through the title's own component, not through the link held
    // by fc.
    t.Aceite = atSim;
    EXPECT_EQ(fc.AceiteTexto(t), QStringLiteral("S"));
    t.Aceite = atNao;
    EXPECT_EQ(fc.AceiteTexto(t), QStringLiteral("N"));
}

}  // namespace
}  // namespace banking
