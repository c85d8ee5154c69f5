/*
 * Runs the fiscal message configuration and validator through the generic repository and register
 * flow against a test database. One accepted text is read back with plain SQL, then two refused
 * ones must leave the table as it was.
 */
#include "tax/mensagemfiscal/core/mensagem_fiscal.h"

#include "framework/cadastro/store/repositorio_identificacao_cadastro.h"
#include "testsupport/banco_teste.h"

#include <gtest/gtest.h>

namespace tax {
namespace {

using A = framework::TAcaoCadastroSimples;
using R = framework::TConfirmacaoCadastro;

TEST(MensagemFiscalTest, ThreeHundredCharactersAreKeptAndCodesComeFromTheGenerator) {
    testsupport::BancoTeste banco;
    platform::db::Connection conexao(banco.Params());
    // The next code drawn is 42, which the assertions below rely on.
    conexao.ExecSQL("set generator GEN_TBMENSAGEMNF_ID to 41");
    auto repo = std::make_shared<framework::TRepositorioIdentificacaoCadastro>(
        conexao, ConfiguracaoMensagensFiscais());
    framework::TFluxoIdentificacaoCadastro fluxo(
        repo, framework::TPermissoesCadastroSimples::Todas(), ValidarMensagemFiscal);

    // Ç is one character but two bytes in UTF-8, so a limit counted in bytes would refuse this
    // text of exactly 300 characters.
    const QString texto = QString::fromUtf8("Ç") + QString(299, 'x');
    framework::TIdentificacaoCadastro d{QString(), texto};
    QString msg;
    ASSERT_TRUE(fluxo.Iniciar(A::csIncluir, {}));
    ASSERT_EQ(fluxo.Salvar(d, msg), R::ccConfirmada) << msg.toStdString();
    EXPECT_EQ(d.Codigo, "42");
    EXPECT_EQ(conexao
                  .ExecScalar("select MSG_MENSAGEM from TBMENSAGEMNF where "
                              "MSG_IDMENSAGEMNF = 42")
                  .toString(),
              texto);

    framework::TIdentificacaoCadastro longa{QString(), QString(301, 'y')};
    ASSERT_TRUE(fluxo.Iniciar(A::csIncluir, {}));
    EXPECT_EQ(fluxo.Salvar(longa, msg), R::ccRejeitada);
    EXPECT_EQ(msg, QString::fromUtf8("A descrição deve ter até 300 caracteres."));
    // The rejected save leaves the inclusion open, so this attempt needs no new Iniciar. Two
    // spaces count as empty.
    framework::TIdentificacaoCadastro vazia{QString(), "  "};
    EXPECT_EQ(fluxo.Salvar(vazia, msg), R::ccRejeitada);
    EXPECT_EQ(msg, QString::fromUtf8("Preencha os campos obrigatórios:\r\n• Descrição"));
    EXPECT_EQ(conexao.ExecScalar("select count(*) from TBMENSAGEMNF").toInt(), 1);
}

}  // namespace
}  // namespace tax
