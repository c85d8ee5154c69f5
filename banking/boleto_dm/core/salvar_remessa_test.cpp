/*
 * Exercises the direct save of a remittance against real files in a temporary folder. The tests
 * cover a normal save, a name already taken, a failure injected while the temporary file is open,
 * and refusals before anything is written. After a save or a failure they also look for leftover
 * temporary files, since a clean folder is part of the contract.
 */
#include "banking/boleto_dm/core/salvar_remessa.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <stdexcept>

#include "banking/boleto/core/fx_boleto.h"
#include "banking/testing/leiaute_teste.h"
#include "platform/base/erro.h"

namespace banking {
namespace {

// A layout that writes nothing and names no file.
class TFxBancoMudo : public TFxBancoClass {
public:
    explicit TFxBancoMudo(TFxBanco* dono) : TFxBancoClass(dono) {
        fpNumero = 999;
        fpNome = QStringLiteral("BANCO MUDO");
    }
    void GerarRegistroHeader400(int, QStringList&) override {}
    void GerarRegistroTransacao400(TFxTitulo&, QStringList&) override {}
    void GerarRegistroTrailler400(QStringList&) override {}
    // With no name and no lines there is nothing to save, which leads to the kFxSemRemessa
    // refusal.
    QString CalcularNomeArquivoRemessa() override { return {}; }
};

// Returns the message of an EErro, or empty text if nothing was raised; other exceptions pass
// through.
QString Falha(const std::function<void()>& f) {
    try {
        f();
    } catch (const platform::base::EErro& e) {
        return e.Mensagem();
    }
    return {};
}

QByteArray Ler(const QString& arquivo) {
    QFile f(arquivo);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList Temporarios(const QString& pasta) {
    return QDir(pasta).entryList({QStringLiteral("*.tmp")}, QDir::Files);
}

class SalvarRemessa : public ::testing::Test {
protected:
    void SetUp() override {
        teste::PrepararBoleto(b);
        // Three levels that do not exist yet, under a folder that is removed with the fixture.
        pasta = dir.filePath(QStringLiteral("remessas/2025/marco"));
        b.DirArqRemessa = pasta;
        b.NomeArqRemessa = QStringLiteral("CB100301.REM");
    }
    teste::LeiauteTesteRegistrado leiaute;
    QTemporaryDir dir;
    QString pasta;
    TFxBoleto b;
};

TEST_F(SalvarRemessa, WritesTheFileIntoAFolderCreatedWithItsParents) {
    const QString arquivo = SalvarArquivoRemessa(b, 17);
    EXPECT_EQ(arquivo, QDir(pasta).filePath(QStringLiteral("CB100301.REM")));
    const QByteArray conteudo = Ler(arquivo);
    EXPECT_FALSE(conteudo.isEmpty());
    EXPECT_TRUE(conteudo.endsWith("\r\n"));
    EXPECT_TRUE(Temporarios(pasta).isEmpty());
}

TEST_F(SalvarRemessa, ASecondFileOfTheSameNameFailsAndTheFirstStays) {
    const QString arquivo = SalvarArquivoRemessa(b, 17);
    const QByteArray primeiro = Ler(arquivo);
    // Changes the title before the second save, so that overwriting the first file would show up
    // in the comparison below.
    b.ListadeBoletos[0].NumeroDocumento = QStringLiteral("9999");
    EXPECT_FALSE(Falha([&] { SalvarArquivoRemessa(b, 18); }).isEmpty());
    EXPECT_EQ(Ler(arquivo), primeiro);
    EXPECT_TRUE(Temporarios(pasta).isEmpty());
}

TEST_F(SalvarRemessa, AFailureAfterTheTemporaryFileOpenedLeavesNeitherFile) {
    QString temporario;
    EXPECT_THROW(SalvarArquivoRemessa(b, 17,
                                      [&] {
                                          const QStringList t = Temporarios(pasta);
                                          // A failed assertion only leaves this hook, so nothing
                                          // is thrown and the outer EXPECT_THROW fails too.
                                          ASSERT_EQ(t.size(), 1);
                                          temporario = t.front();
                                          throw std::runtime_error("disco cheio");
                                      }),
                 std::runtime_error);
    // "{GUID}.tmp": 38 characters with braces.
    EXPECT_EQ(temporario.size(), 38 + 4);
    // No final name stands in front, unlike the temporary names of the two-step path.
    EXPECT_TRUE(temporario.startsWith(QChar('{')));
    EXPECT_TRUE(Temporarios(pasta).isEmpty());
    EXPECT_FALSE(QFile::exists(QDir(pasta).filePath(QStringLiteral("CB100301.REM"))));
}

TEST_F(SalvarRemessa, RefusedWithoutAFolderOrWithoutOutput) {
    b.DirArqRemessa = QStringLiteral("   ");
    EXPECT_EQ(Falha([&] { SalvarArquivoRemessa(b, 17); }), kConfigureDiretorioRemessa);
    // The layout registration is not tied to this test's objects, so the previous factory is kept
    // and put back below. The second component is created after the change so that it gets the
    // silent layout.
    const FabricaLayout anterior = RegistrarLayout(
        cobBancoInter, [](TFxBanco* dono) { return std::make_unique<TFxBancoMudo>(dono); });
    TFxBoleto mudo;
    teste::PrepararBoleto(mudo);
    mudo.DirArqRemessa = pasta;
    EXPECT_EQ(Falha([&] { SalvarArquivoRemessa(mudo, 17); }), kFxSemRemessa);
    RegistrarLayout(cobBancoInter, anterior);
    // Both refusals come before the folder would be created.
    EXPECT_FALSE(QDir(pasta).exists());
}

}  // namespace
}  // namespace banking
