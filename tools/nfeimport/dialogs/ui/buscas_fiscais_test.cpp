// The fiscal pickers as the import calls them: a confirmed CEST reaches the callback, a
// cancelled search calls nothing; the NCM tree confirms only codes of 2 or 12 characters; the
// service filter lists only service types holding the typed text, a "%" matching itself.
#include "tools/nfeimport/dialogs/ui/buscas_fiscais.h"

#include "framework/testing/servico_teste.h"
#include "platform/fxutil/chave_sem_acentos.h"
#include "purchasing/entries/testing/banco_compras_teste.h"
#include "tax/seletores/ui/frm_seletores_fiscais.h"
#include "testsupport/janela_modal.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QColor>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace tools::nfeimport {
namespace {

// The database is created once for the whole suite and shared; the tests only read from it, so
// their order does not matter.
class BuscasFiscaisTest : public framework::ServicoMensagensTest {
public:
    static void SetUpTestSuite() {
        banco_ = new purchasing::teste::BancoCompras(QStringLiteral("BuscasFiscaisTeste"));
        // A heading written without points (4 characters) beside the seeded dotted codes.
        banco_->Exec(
            "insert into TB_NCM (ID_NCM, ID_NCM_SESSAO, PARENT_NCM, DESCRICAO, IMAGE_IDX) "
            "values ('2203', 4, '22', 'Cervejas (sem pontos)', 1)");
        // The four codes the NCM test selects also get a row each in TB_IBPT.
        for (const char* codigo : {"22", "2203", "22.03.00", "22.03.00.0.0"})
            banco_->Exec(
                "insert into TB_IBPT (CODIGO, TABELA, EX, DESCRICAO) values (?, 0, '', "
                "'x')",
                {QString::fromLatin1(codigo)});
        // This description and the next differ in a single character, "5%" against "50". A filter
        // that took "%" or "_" as a wildcard would find both rows, one that takes them literally
        // can tell them apart.
        banco_->Exec(
            "insert into TB_TIPO_SERVICO (ID_TIPO_SERVICO, DESCRICAO) values "
            "(9901, 'Taxa de 5% sobre o servico')");
        banco_->Exec(
            "insert into TB_TIPO_SERVICO (ID_TIPO_SERVICO, DESCRICAO) values "
            "(9902, 'Taxa de 50 sobre o servico')");
    }
    static void TearDownTestSuite() {
        delete banco_;
        banco_ = nullptr;
    }
    static purchasing::teste::BancoCompras* banco_;
};
purchasing::teste::BancoCompras* BuscasFiscaisTest::banco_ = nullptr;

TEST_F(BuscasFiscaisTest, OnlyAConfirmedCestReachesTheCallback) {
    // The confirmed case compares with the first CEST in the table, so an empty table would make
    // it meaningless.
    ASSERT_GT(banco_->Inteiro("select count(*) from TB_CEST"), 0);
    int chamadas = 0;
    QVariant valor;
    // Counting the calls tells "never called" from "called with a null value", which the value
    // alone could not.
    const TProcBusca callback = [&](const QVariant& v) {
        ++chamadas;
        valor = v;
    };
    // BuscarCest blocks until its dialog closes, so the key press has to be queued beforehand. The
    // timer fires inside the dialog's own event loop, where the dialog is the active modal widget.
    QTimer::singleShot(0, [] {
        auto* f = qobject_cast<tax::TfrmCESTBusca*>(QApplication::activeModalWidget());
        ASSERT_NE(f, nullptr);
        QTest::keyClick(f, Qt::Key_Escape);
    });
    BuscarCest(banco_->Definicao(), callback);
    EXPECT_EQ(chamadas, 0);

    // Nothing is selected before confirming, so the value returned is that of the row current on
    // opening, expected to be the lowest CEST.
    QTimer::singleShot(0, [] {
        auto* f = qobject_cast<tax::TfrmCESTBusca*>(QApplication::activeModalWidget());
        ASSERT_NE(f, nullptr);
        f->btConfirma->click();
    });
    BuscarCest(banco_->Definicao(), callback);
    EXPECT_EQ(chamadas, 1);
    EXPECT_EQ(valor.toString(), banco_->Texto("select first 1 CEST from TB_CEST order by 1"));
}

// Searches the first column at any depth for the exact text, so "22" does not find "22.03.00";
// null when no item has it.
QTreeWidgetItem* Achar(QTreeWidget* arvore, const QString& codigo) {
    const auto itens = arvore->findItems(codigo, Qt::MatchExactly | Qt::MatchRecursive, 0);
    return itens.isEmpty() ? nullptr : itens.first();
}

TEST_F(BuscasFiscaisTest, TheNCMTreeConfirmsOnlyCodesOfTwoOrTwelveCharacters) {
    // The steps are registered before BuscarNCM is called, because that call returns only once
    // they have closed the dialog.
    testsupport::QuandoModal<tax::TfrmNCMBusca>([](tax::TfrmNCMBusca& j) {
        EXPECT_EQ(j.lbDescTela->text(), QString::fromUtf8("Códigos NCM"));
        EXPECT_EQ(j.btExpandirTudo->toolTip(),
                  QString::fromUtf8("Clique para expandir todos os grupos de códigos"));
        EXPECT_EQ(j.btContrairTudo->toolTip(),
                  QString::fromUtf8("Clique para contrair todos os grupos de códigos"));
        // Section 4 is the one given to the inserted heading "2203"; the codes looked up below are
        // expected in its tree.
        j.cbSecao->setCurrentIndex(j.cbSecao->findData(4));
        // The lengths are 4, 8, 2 and 12 characters. The refused ones come first, so the button is
        // also seen to become enabled again on an accepted code.
        const struct {
            const char* codigo;
            bool confirma;
        } casos[] = {{"2203", false}, {"22.03.00", false}, {"22", true}, {"22.03.00.0.0", true}};
        for (const auto& c : casos) {
            QTreeWidgetItem* item = Achar(j.tvNCM, QString::fromLatin1(c.codigo));
            ASSERT_NE(item, nullptr) << c.codigo;
            j.tvNCM->setCurrentItem(item);
            // After "2203" the button was switched on by force, so for "22.03.00" this also shows
            // that a new selection works out the state afresh.
            EXPECT_EQ(j.btConfirma->isEnabled(), c.confirma) << c.codigo;
            // A refused code is not returned even when Confirmar is forced.
            if (!c.confirma) {
                j.btConfirma->setEnabled(true);
                j.btConfirma->click();
                // Still visible means that the click did not accept the dialog.
                EXPECT_TRUE(j.isVisible()) << c.codigo;
            }
        }
        // Expansion is checked on an inner level and contraction on the chapter, the outermost of
        // these codes.
        j.btExpandirTudo->click();
        EXPECT_TRUE(Achar(j.tvNCM, QStringLiteral("22.03.00"))->isExpanded());
        j.btContrairTudo->click();
        EXPECT_FALSE(Achar(j.tvNCM, QStringLiteral("22"))->isExpanded());
        // Selected again so that the confirmed code does not depend on what collapsing did to the
        // current item.
        j.tvNCM->setCurrentItem(Achar(j.tvNCM, QStringLiteral("22.03.00.0.0")));
        j.btConfirma->click();
    });
    EXPECT_EQ(BuscarNCM(banco_->Definicao()), QStringLiteral("22.03.00.0.0"));

    testsupport::QuandoModal<tax::TfrmNCMBusca>([](tax::TfrmNCMBusca& j) {
        j.cbSecao->setCurrentIndex(j.cbSecao->findData(4));
        // A chapter is a code that could be confirmed, so the empty result comes from the
        // cancelling and not from a refused selection.
        j.tvNCM->setCurrentItem(Achar(j.tvNCM, QStringLiteral("22")));
        QTest::keyClick(&j, Qt::Key_Escape);
    });
    EXPECT_EQ(BuscarNCM(banco_->Definicao()), QString());
}

TEST_F(BuscasFiscaisTest, TheServiceFilterListsOnlyServiceTypesHoldingTheText) {
    // Every row the tree shows: code and description.
    const auto linhas = [](QTreeWidget* arvore) {
        // Without flags the iterator visits hidden items too, so a filter that merely hid rows
        // would still have them counted here.
        QList<QPair<int, QString>> r;
        for (QTreeWidgetItemIterator it(arvore); *it; ++it)
            r.append({(*it)->data(0, Qt::UserRole).toInt(), (*it)->text(1)});
        return r;
    };
    testsupport::QuandoModal<tax::TfrmTipoServicoBusca>([&](tax::TfrmTipoServicoBusca& j) {
        EXPECT_EQ(j.lbDescTela->text(), QString::fromUtf8("Classificação de serviço"));
        const int todas = static_cast<int>(linhas(j.tvServicos).size());
        // A long unfiltered list makes sure that the filters below have something to leave out.
        ASSERT_GT(todas, 40);
        // Groups navy, service types blue.
        QTreeWidgetItem* grupo = Achar(j.tvServicos, QStringLiteral("14"));
        QTreeWidgetItem* tipo = Achar(j.tvServicos, QStringLiteral("14.01"));
        ASSERT_TRUE(grupo && tipo);
        EXPECT_EQ(grupo->foreground(0).color(), QColor(0, 0, 128));
        EXPECT_EQ(tipo->foreground(1).color(), QColor(Qt::blue));

        // One word has a cedilla and the other has no accents; the comparison below ignores
        // accents in both.
        for (const char* palavra : {"Serviços", "rastreamento"}) {
            const QString texto = QString::fromUtf8(palavra);
            j.edFiltro->setText(texto);
            const auto achadas = linhas(j.tvServicos);
            EXPECT_FALSE(achadas.isEmpty()) << palavra;
            for (const auto& [codigo, descricao] : achadas) {
                // Group codes have at most two digits, so a number above 99 is a service type.
                // This shows that groups drop out even when their own description holds the word.
                EXPECT_GT(codigo, 99) << palavra;
                EXPECT_TRUE(platform::fxutil::ContemSemAcentos(descricao, texto))
                    << palavra << descricao.toStdString();
            }
            // Clearing the text must bring back the full list, groups included, before the next
            // word is tried.
            j.edFiltro->clear();
            EXPECT_EQ(linhas(j.tvServicos).size(), todas) << palavra;
        }
        // The typed "%" is the character itself, not a wildcard.
        j.edFiltro->setText(QStringLiteral("5%"));
        const auto porcento = linhas(j.tvServicos);
        // Only "Taxa de 5% sobre o servico" holds the two characters; as a wildcard the "%" would
        // let in 9902 as well.
        ASSERT_EQ(porcento.size(), 1);
        EXPECT_EQ(porcento.at(0).first, 9901);
        // Read as a wildcard, "_" would match both "5% sobre" and "50 sobre"; taken literally it
        // matches nothing.
        j.edFiltro->setText(QStringLiteral("5_ sobre"));
        EXPECT_TRUE(linhas(j.tvServicos).isEmpty());

        // The filter leaves 9901 alone in the tree, which makes it the first top-level item, ready
        // to be confirmed.
        j.edFiltro->setText(QStringLiteral("5% sobre"));
        j.tvServicos->setCurrentItem(j.tvServicos->topLevelItem(0));
        j.btConfirma->click();
    });
    EXPECT_EQ(BuscarTipoServico(banco_->Definicao()), QVariant(9901));

    testsupport::QuandoModal<tax::TfrmTipoServicoBusca>(
        [](tax::TfrmTipoServicoBusca& j) { j.btCancela->click(); });
    // Cancelling gives a null value, which a caller can tell from any real code.
    EXPECT_TRUE(BuscarTipoServico(banco_->Definicao()).isNull());
}

}  // namespace
}  // namespace tools::nfeimport
