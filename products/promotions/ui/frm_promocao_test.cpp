#include "products/promotions/ui/frm_promocao.h"

#include "platform/ui/grade_dados.h"
#include "products/product/ui/janelas_produto_teste.h"

#include <QAction>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace products {
namespace {

using framework::TPermissoesCadastroSimples;

class PromocaoJanelasTest : public teste::JanelasProdutoTest {
protected:
    void SetUp() override {
        teste::JanelasProdutoTest::SetUp();
        Entrar(QStringLiteral("PROMO%1").arg(++usuarios), "S", "S", "S", "S");
    }
    void TearDown() override {
        lista.reset();
        teste::JanelasProdutoTest::TearDown();
    }
    TfrmPromocaoManutencao& AbrirLista(TPermissoesCadastroSimples p, bool exportar) {
        lista.reset(framework::TfrmBasicaManutencao::AbrirJanela<TfrmPromocaoManutencao>(nullptr, p,
                                                                                         exportar));
        lista->setAttribute(Qt::WA_DeleteOnClose, false);
        return *lista;
    }
    static int Promocao(const QString& descricao, const QVector<int>& produtos) {
        const int codigo =
            banco->Scalar("select gen_id(GEN_TBPROMOCAO_ID, 1) from RDB$DATABASE").toInt();
        banco->Exec(
            "insert into TBPROMOCAO (PRM_IDPROMOCAO, PRM_DESCRICAO, PRM_DTVALIDADE, "
            "PRM_IDUSUARIO, PRM_DTCADASTRO) values (:C, :D, '2030-01-01', 1, current_timestamp)",
            {codigo, descricao});
        for (int p : produtos)
            banco->Exec(
                "insert into TBPROMOCAO_ITEM (PRMI_IDPROMOCAO, PRMI_IDPRODUTO, "
                "PRMI_VLRPROMOCIONAL) values (:C, :P, 9.9)",
                {codigo, p});
        return codigo;
    }
    std::unique_ptr<TfrmPromocaoManutencao> lista;
    static inline int usuarios = 0;
};

TEST_F(PromocaoJanelasTest, TheListCountsItemsAndPrintsOnlyWithTheExportRight) {
    EXPECT_EQ(TextoQuantidadeItens(0), "0 item");
    EXPECT_EQ(TextoQuantidadeItens(1), "1 item");
    EXPECT_EQ(TextoQuantidadeItens(2), "2 itens");
    const int a = Produto("PROMO A");
    const int b = Produto("PROMO B");
    const int uma = Promocao("UM ITEM", {a});
    const int duas = Promocao("DOIS ITENS", {a, b});
    for (const bool exportar : {true, false}) {
        auto& j = AbrirLista(TPermissoesCadastroSimples::Todas(), exportar);
        EXPECT_EQ(j.btImprimir->isEnabled(), exportar);
        ASSERT_TRUE(j.Lista.Locate({"PRM_IDPROMOCAO"}, {duas}));
        const int campo = j.Lista.FieldIndex("PRM_QUANTITENS");
        auto* m = j.gridDados->Modelo();
        QStringList textos;
        for (int r = 0; r < m->rowCount(); ++r) {
            const QString descricao = m->data(m->index(r, 1)).toString();
            if (descricao == "UM ITEM" || descricao == "DOIS ITENS")
                textos << descricao + '=' + m->data(m->index(r, 2)).toString();
        }
        textos.sort();
        EXPECT_EQ(textos, (QStringList{"DOIS ITENS=2 itens", "UM ITEM=1 item"})) << campo;
    }
    (void)uma;
}

TEST_F(PromocaoJanelasTest, TheTabSavesAndTheListDeletesAfterAsking) {
    const int a = Produto("PROMO SALVA");
    auto& j = AbrirLista(TPermissoesCadastroSimples::Todas(), true);
    j.cad_Novo->trigger();
    TfrmPromocaoCadastro* aba = j.Cadastro();
    ASSERT_NE(aba, nullptr);
    // Missing fields come back through the tab's notice.
    aba->edDescricao->clear();
    aba->btIncluirProduto->click();
    aba->btConfirma->click();
    ASSERT_NE(j.Cadastro(), nullptr);
    aba->edDescricao->setText("QUEIMA DE ESTOQUE");
    aba->edValidade->setDate(QDate::currentDate().addDays(10));
    aba->DefinirLinha(0, a, "0");
    EXPECT_EQ(aba->grdProdutos->item(0, 2)->text(), "20,00");
    EXPECT_EQ(aba->grdProdutos->item(0, 3)->text(), "10,00");
    aba->btConfirma->click();
    ASSERT_EQ(j.Cadastro(), nullptr) << Mensagens().join(" | ").toStdString();
    const int codigo = j.CodigoSelecionado();
    ASSERT_GE(codigo, 1);
    EXPECT_EQ(banco
                  ->Scalar("select PRMI_VLRPROMOCIONAL from TBPROMOCAO_ITEM where "
                           "PRMI_IDPROMOCAO = :C and PRMI_IDPRODUTO = :P",
                           {codigo, a})
                  .value<Currency>(),
              Currency());

    exibidor->ResponderDialogo(framework::mrNo);
    j.cad_Excluir->trigger();
    EXPECT_EQ(exibidor->Dialogos.last().Mensagem, "Excluir a promoção e seus produtos?");
    EXPECT_EQ(exibidor->Dialogos.last().Titulo, kTituloPromocoes);
    EXPECT_EQ(banco->Scalar("select count(*) from TBPROMOCAO where PRM_IDPROMOCAO = :C", {codigo})
                  .toInt(),
              1);
    exibidor->ResponderDialogo(framework::mrYes);
    j.cad_Excluir->trigger();
    EXPECT_EQ(banco->Scalar("select count(*) from TBPROMOCAO where PRM_IDPROMOCAO = :C", {codigo})
                  .toInt(),
              0)
        << Mensagens().join(" | ").toStdString();
}

}  // namespace
}  // namespace products
