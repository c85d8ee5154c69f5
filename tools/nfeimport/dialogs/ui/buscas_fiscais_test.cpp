// The CEST picker as the import calls it: a confirmed choice reaches the callback, a cancelled
// search calls nothing.
#include "tools/nfeimport/dialogs/ui/buscas_fiscais.h"

#include "framework/testing/servico_teste.h"
#include "purchasing/entries/store/banco_compras_teste.h"
#include "tax/seletores/ui/frm_seletores_fiscais.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace tools::nfeimport {
namespace {

class BuscasFiscaisTest : public framework::ServicoMensagensTest {
public:
    static void SetUpTestSuite() {
        banco_ = new purchasing::teste::BancoCompras(QStringLiteral("BuscasFiscaisTeste"));
    }
    static void TearDownTestSuite() {
        delete banco_;
        banco_ = nullptr;
    }
    static purchasing::teste::BancoCompras* banco_;
};
purchasing::teste::BancoCompras* BuscasFiscaisTest::banco_ = nullptr;

TEST_F(BuscasFiscaisTest, OnlyAConfirmedCestReachesTheCallback) {
    ASSERT_GT(banco_->Inteiro("select count(*) from TB_CEST"), 0);
    int chamadas = 0;
    QVariant valor;
    const TProcBusca callback = [&](const QVariant& v) {
        ++chamadas;
        valor = v;
    };
    QTimer::singleShot(0, [] {
        auto* f = qobject_cast<tax::TfrmCESTBusca*>(QApplication::activeModalWidget());
        ASSERT_NE(f, nullptr);
        QTest::keyClick(f, Qt::Key_Escape);
    });
    BuscarCest(banco_->Definicao(), callback);
    EXPECT_EQ(chamadas, 0);

    QTimer::singleShot(0, [] {
        auto* f = qobject_cast<tax::TfrmCESTBusca*>(QApplication::activeModalWidget());
        ASSERT_NE(f, nullptr);
        f->btConfirma->click();
    });
    BuscarCest(banco_->Definicao(), callback);
    EXPECT_EQ(chamadas, 1);
    EXPECT_EQ(valor.toString(), banco_->Texto("select first 1 CEST from TB_CEST order by 1"));
}

}  // namespace
}  // namespace tools::nfeimport
