#include "tax/classefiscal/ui/frm_classe_fiscal.h"

#include "framework/messages/core/mensagem_control.h"
#include "framework/testing/banco_sessao_teste.h"
#include "framework/testing/exibidor_teste.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>

namespace tax {
namespace {

class TelaClasseFiscalTest : public ::testing::Test {
protected:
    void SetUp() override {
        banco = std::make_unique<framework::teste::BancoSessao>();
        exibidor = std::make_shared<framework::TExibidorTeste>();
        framework::TMensagemControl::DefinirExibidor(exibidor);
        banco->Exec("insert into TBEMPRESA (EMP_IDEMPRESA, EMP_REGIMETRIBUTARIO) values (1, 'N')");
        banco->Exec(
            "insert into TB_IBPT (CODIGO, TABELA, EX, DESCRICAO) values "
            "('22.03.00.0.0', 0, '', 'Cerveja')");
        banco->Exec(
            "update TBCFOP set CFOP_DESCRESUMIDA = 'VENDA' where CFOP_IDCFOP in (5102, "
            "1102)");
    }
    void TearDown() override { framework::TMensagemControl::DefinirExibidor(nullptr); }
    static void Escolher(QComboBox* c, const QString& codigo) {
        const int i = c->findData(codigo);
        ASSERT_GE(i, 0) << codigo.toStdString();
        c->setCurrentIndex(i);
    }
    std::unique_ptr<framework::teste::BancoSessao> banco;
    std::shared_ptr<framework::TExibidorTeste> exibidor;
};

TEST_F(TelaClasseFiscalTest, ANewClassIsAdjustedStoredAndItsKeyIsFixedOnEdit) {
    std::unique_ptr<TfrmClasseFiscalManutencaoAba> j(new TfrmClasseFiscalManutencaoAba);
    j->Abrir(framework::TPermissoesCadastroSimples::Todas(), false);
    EXPECT_EQ(j->Catalogos[catNCM].TotalRecordCount(), 1) << "only NCMs of the IBPT table";
    j->cad_Novo->trigger();
    auto* aba = dynamic_cast<TfrmClasseFiscalCadastroAba*>(j->CadastroExibido());
    ASSERT_NE(aba, nullptr);
    EXPECT_EQ(aba->cbICMS->currentData().toString(), "00");
    EXPECT_EQ(aba->edBaseICMS->value(), 100.0);
    EXPECT_FALSE(aba->cbCSOSN->isEnabled()) << "regime N";
    EXPECT_TRUE(aba->cbIPI->isEnabled());

    Escolher(aba->cbNCM, "22.03.00.0.0");
    Escolher(aba->cbCFOP, "1102");
    EXPECT_TRUE(aba->Entrada());
    EXPECT_GE(aba->cbIPI->findData("00"), 0);
    EXPECT_LT(aba->cbIPI->findData("50"), 0) << "exit codes hidden for an entry CFOP";
    Escolher(aba->cbIPI, "00");
    Escolher(aba->cbCFOP, "5102");
    EXPECT_EQ(aba->cbIPI->currentData().toString(), "") << "a hidden CST of IPI is cleared";
    EXPECT_GE(aba->cbIPI->findData("99"), 0);
    Escolher(aba->cbUF, "SP");

    Escolher(aba->cbICMS, "10");
    aba->edBaseST->setValue(100);
    aba->edAliquotaST->setValue(18);
    aba->edMVA->setValue(40);
    Escolher(aba->cbICMS, "90");
    EXPECT_EQ(aba->edMVA->value(), 0.0) << "choosing 90 clears the substitution fields";
    Escolher(aba->cbICMS, "40");
    EXPECT_FALSE(aba->edAliquotaICMS->isEnabled());
    EXPECT_FALSE(aba->edBaseST->isEnabled());
    aba->edAliquotaICMS->setValue(18);  // left behind by hand
    aba->btConfirma->click();
    EXPECT_EQ(j->CadastroExibido(), nullptr) << exibidor->Dialogos.size();
    EXPECT_EQ(banco
                  ->Scalar("select NCM || '|' || CFOP || '|' || UF || '|' || ICMS_CST || '|' || "
                           "IPI_CST || '|' || cast(ICMS_ALIQUOTA as integer) || '|' || "
                           "cast(ICMS_BASE_CALCULO as integer) from TB_CLASSE_FISCAL")
                  .toString(),
              "22.03.00.0.0|5102|SP|40|  |0|0");

    // Editing: NCM, CFOP and UF stay as stored.
    j->Lista.First();
    j->cad_Editar->trigger();
    aba = dynamic_cast<TfrmClasseFiscalCadastroAba*>(j->CadastroExibido());
    ASSERT_NE(aba, nullptr);
    EXPECT_FALSE(aba->cbNCM->isEnabled());
    EXPECT_FALSE(aba->cbCFOP->isEnabled());
    EXPECT_FALSE(aba->cbUF->isEnabled());
    EXPECT_EQ(aba->Ler().ClasseFiscal.CFOP, 5102);
}

TEST_F(TelaClasseFiscalTest, TheSimplifiedRegimeAsksForTheCSOSN) {
    banco->Exec("update TBEMPRESA set EMP_REGIMETRIBUTARIO = 'S'");
    std::unique_ptr<TfrmClasseFiscalManutencaoAba> j(new TfrmClasseFiscalManutencaoAba);
    j->Abrir(framework::TPermissoesCadastroSimples::Todas(), false);
    j->cad_Novo->trigger();
    auto* aba = dynamic_cast<TfrmClasseFiscalCadastroAba*>(j->CadastroExibido());
    ASSERT_NE(aba, nullptr);
    EXPECT_TRUE(aba->Simples());
    EXPECT_TRUE(aba->cbCSOSN->isEnabled());
    EXPECT_FALSE(aba->cbIPI->isEnabled());
    Escolher(aba->cbNCM, "22.03.00.0.0");
    Escolher(aba->cbCFOP, "5102");
    Escolher(aba->cbUF, "SP");
    aba->btConfirma->click();
    EXPECT_NE(j->CadastroExibido(), nullptr) << "refused";
    EXPECT_EQ(banco->Scalar("select count(*) from TB_CLASSE_FISCAL").toInt(), 0);
}

}  // namespace
}  // namespace tax
