/*
 * Drives three fiscal code pickers, NCM, CEST and service type, from the seed rows up to the value
 * a caller receives. A suite-wide database gets five IBPT rows, and the NCM tree is then expected
 * to show just the branches leading to them. The tests work the forms' own widgets, either on a
 * local instance or, for the static calls that open a modal form, in a callback handed to
 * QuandoModal before the call. Each fixture test gets a fresh message displayer, which catches
 * dialogs for checking. The last test needs no database and checks the rules for choosable nodes
 * and for service code text.
 */
#include "tax/seletores/ui/frm_seletores_fiscais.h"

#include "framework/messages/core/mensagem_control.h"
#include "framework/testing/banco_sessao_teste.h"
#include "framework/testing/exibidor_teste.h"
#include "tax/seletores/store/consultas_seletores.h"
#include "testsupport/janela_modal.h"
#include "testsupport/qt/digitar_texto.h"

#include "platform/ui/grade_dados.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace tax {
namespace {

// One database for the suite: the seeds are only read, the IBPT rows are the fixture.
class SeletoresFiscaisTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        banco = new framework::teste::BancoSessao();
        // The mix matters: two full codes, a chapter ("22"), a third full code and a middle level
        // ("84.71.30"). The chapter and the middle level both have an IBPT row, yet only the
        // chapter may be confirmed, which the NCM test relies on.
        for (const char* codigo :
             {"22.03.00.0.0", "22", "22.04.10.1.0", "84.71.30.1.2", "84.71.30"})
            banco->Exec(
                "insert into TB_IBPT (CODIGO, TABELA, EX, DESCRICAO) values (:C, 0, '', "
                "'x')",
                {QString(codigo)});
    }
    static void TearDownTestSuite() {
        delete banco;
        banco = nullptr;
    }
    void SetUp() override {
        exibidor = std::make_shared<framework::TExibidorTeste>();
        // The displayer is registered globally, so a new one for each test starts with an empty
        // Dialogos list. The fixture keeps its own pointer to read that list.
        framework::TMensagemControl::DefinirExibidor(exibidor);
    }
    void TearDown() override { framework::TMensagemControl::DefinirExibidor(nullptr); }

    // The match is exact, so "22" does not find "22.03", and recursive, since without that flag Qt
    // looks only at top-level items. An absent code gives null, which some tests expect.
    static QTreeWidgetItem* Achar(QTreeWidget* arvore, const QString& codigo) {
        const auto itens = arvore->findItems(codigo, Qt::MatchExactly | Qt::MatchRecursive, 0);
        return itens.isEmpty() ? nullptr : itens.first();
    }
    // Climbs from the item to its root and prepends each code, so the path reads root first. A
    // null item gives an empty list, so a missing code fails the comparison instead of crashing.
    static QStringList Caminho(QTreeWidgetItem* item) {
        QStringList r;
        for (; item; item = item->parent())
            r.prepend(item->text(0));
        return r;
    }

    // Static because gtest builds a new fixture object for each test, while the database has to
    // outlast them.
    static framework::teste::BancoSessao* banco;
    std::shared_ptr<framework::TExibidorTeste> exibidor;
};

framework::teste::BancoSessao* SeletoresFiscaisTest::banco = nullptr;

TEST_F(SeletoresFiscaisTest, EverySeededNodeHasItsParentsAndASection) {
    // Each query returns one number. Those expecting 0 count the rows that break a rule, so a
    // failure also tells how many are wrong.
    const struct {
        const char* nome;
        const char* sql;
        int esperado;
    } verificacoes[] = {
        {"full codes",
         "select count(*) from TB_NCM where char_length(ID_NCM) = 12 and IMAGE_IDX = 1", 10515},
        {"a parent missing",
         "select count(*) from TB_NCM N where N.PARENT_NCM is not null and not exists (select 1 "
         "from TB_NCM P where P.ID_NCM = N.PARENT_NCM and P.ID_NCM_SESSAO = N.ID_NCM_SESSAO)",
         0},
        {"a parent not a prefix",
         "select count(*) from TB_NCM N where N.PARENT_NCM is not null and N.ID_NCM not starting "
         "with N.PARENT_NCM || '.'",
         0},
        {"roots other than chapters",
         "select count(*) from TB_NCM where PARENT_NCM is null and char_length(ID_NCM) <> 2", 0},
        {"lengths other than 2, 5, 8, 10, 12",
         "select count(*) from TB_NCM where char_length(ID_NCM) not in (2, 5, 8, 10, 12)", 0},
        {"sections", "select count(*) from TB_NCM_SESSAO", 21},
        {"sections without nodes",
         "select count(*) from TB_NCM_SESSAO S where not exists (select 1 from TB_NCM N where "
         "N.ID_NCM_SESSAO = S.ID_NCM_SESSAO)",
         0},
        {"chapter 22 in section IV",
         "select ID_NCM_SESSAO from TB_NCM where ID_NCM = '22.03.00.0.0'", 4},
        {"chapter 97 in section XXI", "select ID_NCM_SESSAO from TB_NCM where ID_NCM = '97'", 21},
        {"an ancestor shows its code",
         "select count(*) from TB_NCM where ID_NCM = '22.03' and DESCRICAO = '22.03'", 1},
        {"CEST codes", "select count(*) from TB_CEST where char_length(CEST) = 7", 1018},
        {"service groups", "select count(*) from TB_TIPO_SERVICO where ID_TIPO_SERVICO < 100", 40},
        {"subitems", "select count(*) from TB_TIPO_SERVICO where ID_TIPO_SERVICO > 99", 200},
        {"subitem 11.05", "select count(*) from TB_TIPO_SERVICO where ID_TIPO_SERVICO = 1105", 1},
        {"a subitem without group",
         "select count(*) from PR_TIPO_SERVICO_TREEVIEW T where T.PARENT_ID is not null and not "
         "exists (select 1 from TB_TIPO_SERVICO G where G.ID_TIPO_SERVICO = T.PARENT_ID)",
         0},
    };
    // EXPECT lets the loop go on after a mismatch, so one run reports every wrong seed by its
    // name.
    for (const auto& v : verificacoes)
        EXPECT_EQ(banco->Scalar(QString::fromUtf8(v.sql)).toInt(), v.esperado) << v.nome;
}

TEST_F(SeletoresFiscaisTest, NCMTreeHoldsOnlyBranchesToIBPTCodes) {
    TfrmNCMBusca janela;
    EXPECT_EQ(janela.windowTitle(), QString::fromUtf8("Códigos NCM"));
    ASSERT_EQ(janela.cbSecao->count(), 21);
    EXPECT_TRUE(janela.cbSecao->itemText(3).startsWith("IV - Produtos das ind"));
    EXPECT_EQ(janela.cbSecao->currentIndex(), 0);
    EXPECT_EQ(janela.tvNCM->topLevelItemCount(), 0) << "section I has no IBPT code";
    EXPECT_FALSE(janela.btConfirma->isEnabled());

    // Combo positions start at 0, so 3 is section IV and the 15 used below is section XVI.
    janela.cbSecao->setCurrentIndex(3);
    // The IBPT rows of this section all lie under chapter 22, so its other chapters must be left
    // out.
    ASSERT_EQ(janela.tvNCM->topLevelItemCount(), 1);
    // The three middle codes have no IBPT row; they appear because they lead to one that has.
    EXPECT_EQ(Caminho(Achar(janela.tvNCM, "22.03.00.0.0")),
              (QStringList{"22", "22.03", "22.03.00", "22.03.00.0", "22.03.00.0.0"}));
    EXPECT_NE(Achar(janela.tvNCM, "22.04.10.1.0"), nullptr);
    EXPECT_EQ(Achar(janela.tvNCM, "22.02.10.0.0"), nullptr) << "not in the IBPT table";

    // Confirming needs both an IBPT row and the right level, a chapter or a full code. "22.03"
    // fails on both counts, "84.71.30" has the row but is a middle level, and "84" is a chapter
    // without a row.
    const struct {
        const char* secao;
        const char* codigo;
        bool confirma;
    } casos[] = {{"3", "22.03.00.0.0", true},  {"3", "22", true},
                 {"3", "22.03", false},        {"15", "84.71.30", false},
                 {"15", "84.71.30.1.2", true}, {"15", "84", false}};
    for (const auto& c : casos) {
        // The tree shows one section at a time, so the section is set before the item is looked
        // up.
        janela.cbSecao->setCurrentIndex(QString(c.secao).toInt());
        QTreeWidgetItem* item = Achar(janela.tvNCM, c.codigo);
        ASSERT_NE(item, nullptr) << c.codigo;
        janela.tvNCM->setCurrentItem(item);
        EXPECT_EQ(janela.btConfirma->isEnabled(), c.confirma) << c.codigo;
    }
    // Relies on the last case having left section 15 selected. If the table ended with another
    // section, the lookups of "84.71.30" and "84" here would return null.
    janela.btExpandirTudo->click();
    EXPECT_TRUE(Achar(janela.tvNCM, "84.71.30")->isExpanded());
    janela.btContrairTudo->click();
    EXPECT_FALSE(Achar(janela.tvNCM, "84")->isExpanded());

    // Has to be set up before Buscar, which does not return until the modal form is closed.
    testsupport::QuandoModal<TfrmNCMBusca>([](TfrmNCMBusca& j) {
        j.cbSecao->setCurrentIndex(15);
        j.tvNCM->setCurrentItem(Achar(j.tvNCM, "84.71.30.1.2"));
        j.btConfirma->click();
    });
    EXPECT_EQ(TfrmNCMBusca::Buscar(), "84.71.30.1.2");
    testsupport::QuandoModal<TfrmNCMBusca>([](TfrmNCMBusca& j) { j.btCancela->click(); });
    // Cancelling is told to the caller by an empty code. QString() compares equal to any empty
    // string, so null or empty both pass.
    EXPECT_EQ(TfrmNCMBusca::Buscar(), QString());
}

TEST_F(SeletoresFiscaisTest, CESTIsReturnedWithoutPoints) {
    testsupport::QuandoModal<TfrmCESTBusca>([](TfrmCESTBusca& j) {
        EXPECT_EQ(j.lbDescTela->text(), QString::fromUtf8("Procurar por código CEST..."));
        ASSERT_EQ(j.Dados.RecordCount(), 1018);
        j.Dados.First();
        EXPECT_EQ(j.Dados.Value("CEST_EXIBIDO").toString(), "01.001.00");
        // The form confirms the grid's current row, so row 0 is selected explicitly. It is the
        // record just checked: shown as "01.001.00", returned as "0100100".
        j.gridDados->Visao()->setCurrentIndex(j.gridDados->Modelo()->index(0, 0));
        j.btConfirma->click();
    });
    QString codigo;
    EXPECT_TRUE(TfrmCESTBusca::Selecionar(nullptr, "DtmConn_Firebird", codigo));
    EXPECT_EQ(codigo, "0100100");

    testsupport::QuandoModal<TfrmCESTBusca>([](TfrmCESTBusca& j) { j.btCancela->click(); });
    // The variable still holds the code from the first call; clearing it lets the later check show
    // that cancelling writes nothing.
    codigo.clear();
    EXPECT_FALSE(TfrmCESTBusca::Selecionar(nullptr, "DtmConn_Firebird", codigo));
    EXPECT_TRUE(codigo.isEmpty());

    EXPECT_FALSE(TfrmCESTBusca::Selecionar(nullptr, "SemDefinicao", codigo))
        << "a list that cannot be loaded is not shown";
    // Only the fixed start of the message is compared, not the detail after the colon.
    ASSERT_FALSE(exibidor->Dialogos.isEmpty());
    EXPECT_TRUE(exibidor->Dialogos.last().Mensagem.startsWith(
        QString::fromUtf8("Não foi possível carregar os códigos CEST: ")));
}

TEST_F(SeletoresFiscaisTest, ServiceTypesFilterToSubitemsAndOnlySubitemsAreChosen) {
    TfrmTipoServicoBusca janela;
    EXPECT_EQ(janela.windowTitle(), QString::fromUtf8("Classificação de serviço"));
    EXPECT_EQ(janela.tvServicos->topLevelItemCount(), 40);
    QTreeWidgetItem* grupo = Achar(janela.tvServicos, "14");
    ASSERT_NE(grupo, nullptr);
    EXPECT_EQ(grupo->text(1), QString::fromUtf8("Serviços relativos a bens de terceiros"));
    janela.tvServicos->setCurrentItem(grupo);
    EXPECT_FALSE(janela.btConfirma->isEnabled()) << "a group is never chosen";
    // Clicking a disabled Qt button does nothing, so the dialog's result keeps its initial 0.
    janela.btConfirma->click();
    EXPECT_EQ(janela.result(), 0);

    QTreeWidgetItem* item = Achar(janela.tvServicos, "14.01");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->parent(), grupo);
    janela.tvServicos->setCurrentItem(item);
    EXPECT_TRUE(janela.btConfirma->isEnabled());

    // The surrounding spaces must not count. A filtered list is flat: subitem 11.05 stands at the
    // top level without its group.
    janela.edFiltro->setText("  rastreamento ");
    ASSERT_EQ(janela.tvServicos->topLevelItemCount(), 1);
    EXPECT_EQ(janela.tvServicos->topLevelItem(0)->text(0), "11.05");
    janela.edFiltro->setText("Serviços");
    for (int i = 0; i < janela.tvServicos->topLevelItemCount(); ++i)
        EXPECT_GT(janela.tvServicos->topLevelItem(i)->data(0, Qt::UserRole).toInt(), 99);
    EXPECT_GT(janela.tvServicos->topLevelItemCount(), 0);

    // Typed wildcards match only themselves (no description holds them); clearing lists all.
    for (const char* curinga : {"%", "_", "Servi_os", "%Servi"}) {
        janela.edFiltro->setText(QString::fromLatin1(curinga));
        EXPECT_EQ(janela.tvServicos->topLevelItemCount(), 0) << curinga;
    }
    janela.edFiltro->clear();
    EXPECT_EQ(janela.tvServicos->topLevelItemCount(), 40);

    janela.edFiltro->setText(QString::fromUtf8("Análise e desenvolvimento"));
    ASSERT_EQ(janela.tvServicos->topLevelItemCount(), 1);
    janela.tvServicos->setCurrentItem(janela.tvServicos->topLevelItem(0));
    janela.btConfirma->click();
    EXPECT_EQ(janela.result(), QDialog::Accepted);
    // The result is the number, not the text shown: 101 stands for "01.01".
    EXPECT_EQ(janela.Retorno().toInt(), 101);
}

// Typed as a user types: the box turns the keys into capitals, and the description is found
// whatever the case and the accents typed.
TEST_F(SeletoresFiscaisTest, ServiceTypesAreFoundByTypedTextIgnoringCaseAndAccents) {
    TfrmTipoServicoBusca janela;
    janela.resize(1366, 768);
    // A widget takes keyboard focus only in an active window, so the form is shown and activated
    // before typing.
    janela.show();
    QApplication::setActiveWindow(&janela);
    const QString esperado = QString::fromUtf8("Análise e desenvolvimento de sistemas");
    // The second column is what the box must display. Accents stay as typed, so "ANALISE" has to
    // find "Análise" without being corrected in the box.
    const struct {
        const char* digitado;
        const char* caixa;
    } casos[] = {
        {"desenvolvimento de sistemas", "DESENVOLVIMENTO DE SISTEMAS"},
        {"ANÁLISE E DESENVOLVIMENTO", "ANÁLISE E DESENVOLVIMENTO"},
        {"analise e desenvolvimento de sistemas", "ANALISE E DESENVOLVIMENTO DE SISTEMAS"},
        {"Análise e", "ANÁLISE E"},
    };
    for (const auto& c : casos) {
        // Empties the box first, or the next text would be added to the previous one.
        janela.edFiltro->clear();
        janela.edFiltro->setFocus();
        testsupport::DigitarTexto(janela.edFiltro, QString::fromUtf8(c.digitado));
        EXPECT_EQ(janela.edFiltro->text(), QString::fromUtf8(c.caixa)) << c.digitado;
        QStringList achados;
        for (int i = 0; i < janela.tvServicos->topLevelItemCount(); ++i)
            achados << janela.tvServicos->topLevelItem(i)->text(0) + " " +
                           janela.tvServicos->topLevelItem(i)->text(1);
        // Joining the hits checks their number, code and description at once, and a failure prints
        // any extra hit.
        EXPECT_EQ(achados.join(" | ").toStdString(), ("01.01 " + esperado).toStdString())
            << c.digitado;
    }
    janela.edFiltro->clear();
    testsupport::DigitarTexto(janela.edFiltro, QStringLiteral("sistemas inexistentes"));
    EXPECT_EQ(janela.tvServicos->topLevelItemCount(), 0);
    EXPECT_FALSE(janela.btConfirma->isEnabled());
}

TEST(CodigosSeletoresTest, ChoosableNodesAndServiceCodes) {
    // The same rule without a form: for both "22" and the full code the IBPT flag decides, while
    // the levels between are refused even with it.
    const struct {
        const char* codigo;
        bool ibpt;
        bool selecionavel;
    } nos[] = {{"22", true, true},
               {"22", false, false},
               {"22.03", true, false},
               {"22.03.00", true, false},
               {"22.03.00.0", true, false},
               {"22.03.00.0.0", true, true},
               {"22.03.00.0.0", false, false}};
    for (const auto& n : nos)
        EXPECT_EQ(NCMSelecionavel(n.codigo, n.ibpt), n.selecionavel) << n.codigo << n.ibpt;
    // An id above 99 splits into two pairs of digits, so 102 gives "01.02". A group has no second
    // pair: 7 gives "07".
    EXPECT_EQ(TextoCodigoServico(1401), "14.01");
    EXPECT_EQ(TextoCodigoServico(102), "01.02");
    EXPECT_EQ(TextoCodigoServico(7), "07");
    EXPECT_EQ(TextoCodigoServico(4001), "40.01");
}

}  // namespace
}  // namespace tax
