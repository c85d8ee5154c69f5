#include "framework/shell/ui/janelas.h"

#include "framework/testing/servico_teste.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QWidget>

namespace framework {
namespace {

// Q_OBJECT gives the form its own class name, which LocalizarJanelaAberta compares; without it the
// form would report itself as a QWidget.
class TfrmClientesTeste : public QWidget {
    Q_OBJECT
public:
    explicit TfrmClientesTeste(QWidget* parent) : QWidget(parent) {
        setWindowTitle(QStringLiteral("Clientes"));
    }
};
class TfrmProdutosTeste : public QWidget {
    Q_OBJECT
public:
    explicit TfrmProdutosTeste(QWidget* parent) : QWidget(parent) {
        setWindowTitle(QStringLiteral("Produtos"));
    }
};
// Stands for the start page: not a work tab.
class TFrmAbertura_new : public QWidget {
    Q_OBJECT
public:
    explicit TFrmAbertura_new(QWidget* parent) : QWidget(parent) {}
};

class JanelasTest : public ServicoMensagensTest {
protected:
    void SetUp() override {
        ServicoMensagensTest::SetUp();
        principal_ = std::make_unique<TfrmPrincipalAbas>();
    }
    void TearDown() override {
        // The main window goes before the base tear-down, and its tabs go with it.
        principal_.reset();
        ServicoMensagensTest::TearDown();
    }
    // Calls AdicionarAba directly, so neither the limit check nor the reuse of an open window gets
    // in the way and several tabs of one class can exist.
    void Abrir(int n) {
        for (int i = 0; i < n; ++i) {
            principal_->AdicionarAba(new TfrmProdutosTeste(principal_.get()));
        }
    }
    std::unique_ptr<TfrmPrincipalAbas> principal_;
};

TEST_F(JanelasTest, TwelveWorkTabsAreTheLimitAndTheStartPageDoesNotCount) {
    principal_->AdicionarAba(new TFrmAbertura_new(principal_.get()));
    Abrir(11);
    EXPECT_EQ(principal_->QuantidadeAbasTrabalho(), 11);
    EXPECT_FALSE(LimiteAbasAtingido());
    // Eleven tabs are open, so the check still passes and this one becomes the twelfth.
    auto* clientes = MostrarJanelaUnica<TfrmClientesTeste>();
    ASSERT_NE(clientes, nullptr);
    EXPECT_EQ(principal_->QuantidadeAbasTrabalho(), 12);
    EXPECT_TRUE(LimiteAbasAtingido());
    // The open window is still found at the limit; a new one is refused silently.
    EXPECT_EQ(MostrarJanelaUnica<TfrmClientesTeste>(), clientes);
    EXPECT_TRUE(janelas_->Dialogos.isEmpty());
    // The list is in creation order, so its last entry is the Clientes tab. Closing hides it at
    // once, and the count drops to 11 without waiting for the deletion.
    principal_->mdiAbas->subWindowList().last()->close();
    EXPECT_FALSE(LimiteAbasAtingido());
    // Back to twelve, so the next check must warn and abort.
    Abrir(1);
    EXPECT_THROW(VerificarLimiteAbas(), EAbort);
    ASSERT_EQ(janelas_->Dialogos.size(), 1);
    EXPECT_EQ(janelas_->Dialogos[0].Titulo, "Limite de abas abertas");
    EXPECT_EQ(janelas_->Dialogos[0].Mensagem,
              QString::fromUtf8("Você atingiu o limite de 12 abas de trabalho. Feche uma aba "
                                "para abrir outra."));
    EXPECT_EQ(principal_->QuantidadeAbasTrabalho(), 12);
}

TEST_F(JanelasTest, WithoutAMainWindowThereIsNoLimitAndNothingOpen) {
    // With the fixture's window gone, JanelaPrincipal returns null, the case each of these calls
    // has to bear.
    principal_.reset();
    EXPECT_FALSE(LimiteAbasAtingido());
    EXPECT_NO_THROW(VerificarLimiteAbas());
    EXPECT_EQ(LocalizarJanelaAberta(QStringLiteral("TfrmClientesTeste")), nullptr);
}

TEST_F(JanelasTest, TabsAreFoundByClassNameAndNumberedPerCaption) {
    auto* primeira = MostrarJanelaUnica<TfrmClientesTeste>();
    EXPECT_EQ(primeira->windowTitle(), QString::fromUtf8("Clientes · 1"));
    // The name is in lower case on purpose: the search must ignore case.
    EXPECT_EQ(LocalizarJanelaAberta(QStringLiteral("tfrmclientesteste")), primeira);
    EXPECT_EQ(LocalizarJanelaAberta<TfrmClientesTeste>(), primeira);
    EXPECT_EQ(LocalizarJanelaAberta<TfrmProdutosTeste>(), nullptr);
    // A second request returns the same window and adds no tab, as the count below confirms.
    EXPECT_EQ(MostrarJanelaUnica<TfrmClientesTeste>(), primeira);
    EXPECT_EQ(principal_->QuantidadeAbasTrabalho(), 1);
    // Numbers never go back: the window opened after the first closed gets 2.
    QPointer<QWidget> vigia(primeira);
    principal_->mdiAbas->subWindowList().first()->close();
    // The closed window may still await its deletion, but Abas already skips it because it is
    // hidden.
    EXPECT_EQ(LocalizarJanelaAberta<TfrmClientesTeste>(), nullptr);
    auto* segunda = MostrarJanelaUnica<TfrmClientesTeste>();
    EXPECT_NE(segunda, nullptr);
    // The count is kept by the main window, not by the tabs, so it survives the closing.
    EXPECT_EQ(segunda->windowTitle(), QString::fromUtf8("Clientes · 2"));
}

TEST(LiberarItensComboTest, FreesTheCarriedObjectsAndClears) {
    QComboBox combo;
    // A QPointer turns null when its object is destroyed, which makes the deletion visible below.
    QPointer<QObject> a(new QObject);
    QPointer<QObject> b(new QObject);
    combo.addItem("a", QVariant::fromValue<QObject*>(a.data()));
    // An item without an object sits between the two, so the loop has to pass over it and go on.
    combo.addItem("sem objeto", 7);
    combo.addItem("b", QVariant::fromValue<QObject*>(b.data()));
    LiberarItensCombo(&combo);
    EXPECT_EQ(combo.count(), 0);
    EXPECT_TRUE(a.isNull());
    EXPECT_TRUE(b.isNull());
}

TEST(NumeracaoAbasTest, CountsPerCaption) {
    TNumeracaoAbas n;
    EXPECT_EQ(n.Numerar("Clientes"), 1);
    EXPECT_EQ(n.Numerar("Produtos"), 1);
    EXPECT_EQ(n.Numerar("Clientes"), 2);
    EXPECT_EQ(TNumeracaoAbas::Legenda("Clientes", 2), QString::fromUtf8("Clientes · 2"));
    // The two TFrmAbertura names are left out, so one of the three counts as a work tab.
    EXPECT_EQ(ContarAbasTrabalho({"TFrmAbertura", "TFrmAbertura_new", "TfrmX"}), 1);
}

}  // namespace
}  // namespace framework

#include "janelas_test.moc"
