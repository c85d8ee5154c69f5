/*
 * Takes the company reads through two stages on one database: first without the company row, then
 * with it. The logo file written in the first stage stays in the folder for the second, which
 * shows which source wins.
 */
#include "framework/common/store/empresa.h"

#include "framework/testing/banco_sessao_teste.h"

#include <gtest/gtest.h>
#include <QFile>

namespace framework {
namespace {

using platform::base::Currency;

TEST(EmpresaTest, ReadsTheCompanyRowAndFallsBackToTheLogoFile) {
    teste::BancoSessao banco;
    QTemporaryDir pasta;
    const QString logoArquivo = pasta.path() + "/";
    bool novo = false;
    EXPECT_TRUE(CadastroEmpresaPendente(novo));
    EXPECT_TRUE(novo);
    EXPECT_EQ(ModoOrdemServicoEmpresa(), 0);
    EXPECT_EQ(DFE().GetMARGEM(TTipo_DFE::TCTeMargem).MARGEM_DIREITA, Currency());
    QByteArray logo;
    EXPECT_FALSE(CarregarLogomarcaEmpresa(logo, logoArquivo));
    {
        QFile f(logoArquivo + "logomarca.png");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The explicit length and the bytes above 7F check that the file is read as binary, not as
        // text.
        f.write(QByteArray("\x89PNG\xff", 5));
    }
    EXPECT_TRUE(CarregarLogomarcaEmpresa(logo, logoArquivo));
    EXPECT_EQ(logo, QByteArray("\x89PNG\xff", 5));

    // Only two margins are given, in different document types, so that a mix-up of column prefixes
    // would show.
    banco.Exec(
        "insert into TBEMPRESA (EMP_IDEMPRESA, EMP_RAZAOSOCIAL, EMP_NOMEFANTASIA, "
        "EMP_CNPJCPF, EMP_UTILIZAOS, EMP_LOGOMARCA, EMP_CTE_MARGEM_DIREITA, "
        "EMP_NFE_MARGEM_SUPERIOR) values (1, 'LOJA LTDA', 'LOJA', '12345678000195', 2, "
        ":LOGO, 1.25, 0.5)",
        {QByteArray("\x01\xe9", 2)});
    EXPECT_FALSE(CadastroEmpresaPendente(novo));
    EXPECT_FALSE(novo);
    const auto id = LerIdentificacaoEmpresa();
    EXPECT_EQ(id.RazaoSocial, "LOJA LTDA");
    EXPECT_EQ(id.CNPJCPF, "12345678000195");
    EXPECT_EQ(ModoOrdemServicoEmpresa(), 2);
    // The logomarca.png is still there, but the stored logo takes precedence.
    EXPECT_EQ(LogomarcaEmpresa(logoArquivo), QString::fromLatin1("\x01\xe9", 2));
    const auto cte = DFE().GetMARGEM(TTipo_DFE::TCTeMargem);
    // The raw Currency value counts ten-thousandths: 1.25 is 12500.
    EXPECT_EQ(cte.MARGEM_DIREITA, Currency::FromRaw(12500));
    // This column was left null and reads as zero, although the EMP_NFE_ one holds 0.5.
    EXPECT_EQ(cte.MARGEM_SUPERIOR, Currency());
    EXPECT_EQ(DFE().GetMARGEM(TTipo_DFE::TNFeMargem).MARGEM_SUPERIOR, Currency::FromRaw(5000));
}

}  // namespace
}  // namespace framework
