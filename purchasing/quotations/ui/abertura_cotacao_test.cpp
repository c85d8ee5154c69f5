// The windows the quotation list opens, opened as the list opens them inside the main window:
// the pivot (an open pivot of the same quotation offered first, another quotation opened
// without asking, a failed load leaving no tab, the tab limit) and the print preview (the
// session's right on the quotation menu, the print chosen, a new tab on every call).
#include "purchasing/quotations/ui/frm_cotacao_demonstrativo.h"
#include "purchasing/quotations/ui/frm_previa_impressao_cotacao.h"

#include "framework/messages/core/mensagem_control.h"
#include "framework/session/store/usuario.h"
#include "framework/shell/core/abas_trabalho.h"
#include "framework/shell/ui/frm_principal_abas.h"
#include "framework/testing/banco_sessao_teste.h"
#include "framework/testing/exibidor_teste.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QMdiSubWindow>

#include <QTableView>
#include <QTemporaryDir>

namespace purchasing {
namespace {

class AberturaCotacaoTest : public ::testing::Test {
protected:
    void SetUp() override {
        exibidor = std::make_shared<framework::TExibidorTeste>();
        framework::TMensagemControl::DefinirExibidor(exibidor);
        banco.Exec(
            "insert into TBPRODUTO (PROD_IDPRODUTO, PROD_DESCRICAO, PROD_IDUNIDADE, PROD_ATIVO) "
            "values (10, 'ARROZ 5KG', 'UN', 'S')");
        banco.Exec(
            "insert into TBFORNECEDOR (FOR_IDFORNECEDOR, FOR_RAZAOSOCIAL) values (1, 'ATACADO "
            "NORTE')");
        for (int c : {1, 2})
            banco.Exec(
                "insert into TB_COTACAO (ID_COTACAO, SITUACAO, DT_CADASTRO, DESCRICAO) values "
                "(?, 'A', '2027-03-10', 'REPOSICAO')",
                {c});
        banco.Exec(
            "insert into TB_COTACAO_PRODUTO (ID_COTACAO, ID_PRODUTO, QT_PEDIDA, ID_UNIDADE, "
            "QT_EMBALAGEM) values (1, 10, 4, 'UN', 1)");
        banco.Exec("insert into TB_COTACAO_FORNECEDOR (ID_COTACAO, ID_FORNECEDOR) values (1, 1)");
        banco.Exec(
            "update TB_COTACAO_ITEM set VL_COTADO = 12.5 where ID_COTACAO = 1 and "
            "ID_FORNECEDOR = 1 and ID_PRODUTO = 10");
    }
    void TearDown() override {
        framework::EncerrarUsuarioSessao();
        framework::TMensagemControl::DefinirExibidor(nullptr);
    }
    // The session of a plain user with these rights on the quotation menu ("S"/"N": access,
    // insert, edit, delete, print).
    void Sessao(const char* acessar) {
        const int usuario =
            banco.InserirUsuario(QStringLiteral("COMPRAS%1").arg(++usuarios), QStringLiteral("x"));
        banco.Direito(usuario, kMenuCotacaoProduto, QLatin1String(acessar), "N", "N", "N", "S");
        framework::EncerrarUsuarioSessao();
        framework::CriarUsuarioSessao();
        framework::UsuarioSessao().SetArquivoLayout(pasta.filePath("layout.ini"));
        framework::IniciarUsuarioSessao(usuario);
    }
    int Perguntas() const { return int(exibidor->Dialogos.size()); }

    framework::teste::BancoSessao banco;
    QTemporaryDir pasta;
    std::shared_ptr<framework::TExibidorTeste> exibidor;
    int usuarios = 0;
};

TEST_F(AberturaCotacaoTest, ThePivotOffersTheOpenOneAndKeepsTheTabLimit) {
    framework::TfrmPrincipalAbas principal;
    TfrmCotacaoDemonstrativo* primeiro = TfrmCotacaoDemonstrativo::Exibir(1);
    ASSERT_TRUE(primeiro);
    EXPECT_EQ(principal.Abas(), QList<QWidget*>{primeiro});
    EXPECT_EQ(primeiro->CodigoCotacao(), 1);
    EXPECT_TRUE(
        primeiro->windowTitle().startsWith(QString::fromUtf8("Demonstrativo da cotação 1")));
    ASSERT_EQ(primeiro->Modelo->rowCount(), 1);
    EXPECT_EQ(primeiro->Modelo->headerData(0, Qt::Horizontal).toString(), "ATACADO NORTE");
    EXPECT_EQ(primeiro->Modelo->data(primeiro->Modelo->index(0, 0)).toString(), "12,50");

    // The same quotation again: Yes shows the open pivot, No opens another one.
    exibidor->ResponderDialogo(framework::mrYes);
    EXPECT_EQ(TfrmCotacaoDemonstrativo::Exibir(1), nullptr);
    EXPECT_EQ(principal.Abas().size(), 1);
    exibidor->ResponderDialogo(framework::mrNo);
    TfrmCotacaoDemonstrativo* segundo = TfrmCotacaoDemonstrativo::Exibir(1);
    ASSERT_TRUE(segundo);
    EXPECT_NE(segundo, primeiro);
    EXPECT_EQ(principal.Abas().size(), 2);

    // Another quotation opens without a question.
    const int perguntas = Perguntas();
    ASSERT_TRUE(TfrmCotacaoDemonstrativo::Exibir(2));
    EXPECT_EQ(Perguntas(), perguntas);
    EXPECT_EQ(principal.Abas().size(), 3);

    // A load that fails adds no tab.
    EXPECT_ANY_THROW(TfrmCotacaoDemonstrativo::Exibir(3, QStringLiteral("DefinicaoInexistente")));
    EXPECT_EQ(principal.Abas().size(), 3);

    // A pivot's tab closes as the user closes it (a tab that stayed would keep the program
    // from ending).
    QWidget* moldura = segundo;
    while (moldura && !qobject_cast<QMdiSubWindow*>(moldura))
        moldura = moldura->parentWidget();
    ASSERT_TRUE(moldura);
    moldura->close();
    QCoreApplication::processEvents();
    EXPECT_EQ(principal.Abas().size(), 2);

    // At the limit of work tabs the warning, and nothing is loaded or opened.
    while (principal.QuantidadeAbasTrabalho() < framework::kLimiteAbas)
        principal.AdicionarAba(new QWidget);
    const int abas = int(principal.Abas().size());
    EXPECT_EQ(TfrmCotacaoDemonstrativo::Exibir(3, QStringLiteral("DefinicaoInexistente")), nullptr);
    EXPECT_EQ(principal.Abas().size(), abas);
    ASSERT_GT(Perguntas(), perguntas);
    EXPECT_EQ(exibidor->Dialogos.last().Mensagem, framework::MensagemLimiteAbas());
}

TEST_F(AberturaCotacaoTest, ThePreviewNeedsTheQuotationMenuAndOpensThePrintChosen) {
    framework::TfrmPrincipalAbas principal;
    Sessao("N");
    EXPECT_EQ(TfrmPreviaImpressaoCotacao::Exibir(&principal, 1, TFormatoRelatorioCotacao::fcMapa),
              nullptr);
    EXPECT_TRUE(principal.Abas().isEmpty());

    Sessao("S");
    struct Caso {
        TFormatoRelatorioCotacao formato;
        const char* titulo;
    };
    const Caso casos[] = {{TFormatoRelatorioCotacao::fcImpressao, "Cotação de preços"},
                          {TFormatoRelatorioCotacao::fcApuracao, "Apuração por fornecedor"},
                          {TFormatoRelatorioCotacao::fcMapa, "Mapa de preços"}};
    int abertas = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.titulo);
        const int perguntas = Perguntas();
        TfrmPreviaImpressaoCotacao* previa =
            TfrmPreviaImpressaoCotacao::Exibir(&principal, 1, c.formato);
        ASSERT_TRUE(previa);
        EXPECT_EQ(previa->Codigo(), 1);
        EXPECT_EQ(previa->Formato(), c.formato);
        EXPECT_TRUE(previa->windowTitle().startsWith(QString::fromUtf8(c.titulo)));
        // Every print of the list is a tab of its own, without a question.
        EXPECT_EQ(principal.Abas().size(), ++abertas);
        EXPECT_EQ(principal.Abas().last(), previa);
        EXPECT_EQ(Perguntas(), perguntas);
    }
}

}  // namespace
}  // namespace purchasing
