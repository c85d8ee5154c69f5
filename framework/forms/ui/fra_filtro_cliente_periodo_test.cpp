// The customer-and-period filter of the lists, in a list at 1366x768, driven by the keyboard as
// a user fills it: the customer chosen by typing its name, the dates typed, the values read
// back; the search button; and a wrong period refused with the list's period message.
#include "framework/forms/ui/fra_filtro_cliente_periodo.h"

#include "framework/forms/ui/caixa_codigo.h"
#include "framework/forms/ui/frm_basica_manutencao.h"
#include "framework/testing/servico_teste.h"
#include "platform/ui/editor_data.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <stdexcept>

namespace framework {
namespace {

// A list whose panel filters by customer and period; its own rules take the panel's values
// through the base's query and period callbacks.
class TListaClientes : public TfrmBasicaManutencao {
public:
    explicit TListaClientes(TOpcoesFiltroClientePeriodo Opcoes) {
        setWindowTitle(QStringLiteral("Notas"));
        fraFiltro = new TfraFiltroClientePeriodo(*this, std::move(Opcoes));
        // The customers in the code boxes' convention: the empty choice first.
        fraFiltro->cbxCliente->addItem(QString(), QVariant());
        fraFiltro->cbxCliente->addItem(QStringLiteral("ANA PAULA"), 3);
        fraFiltro->cbxCliente->addItem(QStringLiteral("BRUNO LIMA"), 5);
        fraFiltro->cbxCliente->addItem(QStringLiteral("CARLA DIAS"), 7);
        ConfigurarBusca(
            QStringLiteral("Buscar"), {}, false, true,
            [this](const QString&, const QStringList&) { Consultado = fraFiltro->Valores(); });
        ConfigurarPeriodo(fraFiltro->edDataInicial, fraFiltro->edDataFinal, {}, {}, nullptr,
                          {QStringLiteral("DATA")}, 0, {});
        resize(1366, 768);
    }
    using TfrmBasicaManutencao::AlternarFiltrosClick;

    TfraFiltroClientePeriodo* fraFiltro = nullptr;
    TFiltroClientePeriodo Consultado{-1, {}, {}};
};

class FiltroClientePeriodoTest : public ServicoMensagensTest {
protected:
    std::unique_ptr<TListaClientes> Abrir(TOpcoesFiltroClientePeriodo opcoes) {
        auto lista = std::make_unique<TListaClientes>(std::move(opcoes));
        lista->show();
        QApplication::setActiveWindow(lista.get());
        return lista;
    }
    static TOpcoesFiltroClientePeriodo Opcoes() {
        TOpcoesFiltroClientePeriodo o;
        o.Nome = QStringLiteral("pnFiltroNotas");
        o.RotuloPeriodo = QString::fromUtf8("Período de emissão");
        return o;
    }
    static void Tab() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); }
    QString UltimaMensagem() const {
        return janelas_->Dialogos.isEmpty() ? QString() : janelas_->Dialogos.last().Mensagem;
    }
};

TEST_F(FiltroClientePeriodoTest,
       ACustomerAndAPeriodTypedByKeysAreTheFilterAndAWrongPeriodIsRefused) {
    auto lista = Abrir(Opcoes());
    TfraFiltroClientePeriodo& f = *lista->fraFiltro;

    // The panel: first in the list's filter panel, the generic field filter hidden even after
    // the list configured its search.
    EXPECT_EQ(f.objectName(), QStringLiteral("pnFiltroNotas"));
    EXPECT_EQ(f.parentWidget(), lista->pnFiltros);
    EXPECT_EQ(lista->pnFiltros->layout()->indexOf(&f), 0);
    QStringList rotulos;
    for (QLabel* l : f.findChildren<QLabel*>())
        rotulos << l->text();
    EXPECT_EQ(rotulos,
              (QStringList{QStringLiteral("Cliente"), QString::fromUtf8("Período de emissão"),
                           QString::fromUtf8("até")}));
    EXPECT_EQ(f.btProcuraCliente->text(), QStringLiteral("..."));
    EXPECT_TRUE(f.btProcuraCliente->toolTip().isEmpty());
    EXPECT_EQ(f.cbxCliente->maxVisibleItems(), 20);
    EXPECT_TRUE(lista->lsFiltros->isHidden());
    EXPECT_TRUE(lista->cbCampoFiltro->isHidden());

    // "Filtros" opens the panel with the focus on the customer; the name typed chooses it, and
    // Tab goes on to the search button, the start date and the end date.
    lista->AlternarFiltrosClick();
    f.cbxCliente->setFocus();
    ASSERT_TRUE(lista->pnFiltros->isVisible());
    EXPECT_FALSE(lista->edValorFiltro->isVisible());
    QTest::keyClicks(f.cbxCliente, QStringLiteral("BRU"));
    EXPECT_EQ(f.cbxCliente->currentText(), QStringLiteral("BRUNO LIMA"));
    Tab();
    EXPECT_EQ(QApplication::focusWidget(), f.btProcuraCliente);
    Tab();
    EXPECT_EQ(QApplication::focusWidget(), f.edDataInicial);
    QTest::keyClicks(f.edDataInicial, QStringLiteral("01122026"));
    Tab();
    EXPECT_EQ(QApplication::focusWidget(), f.edDataFinal);
    QTest::keyClicks(f.edDataFinal, QStringLiteral("31/12/2026"));
    Tab();
    const TFiltroClientePeriodo v = f.Valores();
    EXPECT_EQ(v.Cliente, 5);
    EXPECT_EQ(v.Inicio, QDate(2026, 12, 1));
    EXPECT_EQ(v.Fim, QDate(2026, 12, 31));

    // "Aplicar" by the keyboard hands the values to the list and closes the panel.
    lista->btAplicarFiltros->setFocus();
    QTest::keyClick(lista->btAplicarFiltros, Qt::Key_Space);
    EXPECT_TRUE(janelas_->Dialogos.isEmpty()) << UltimaMensagem().toStdString();
    EXPECT_EQ(lista->Consultado.Cliente, 5);
    EXPECT_EQ(lista->Consultado.Inicio, QDate(2026, 12, 1));
    EXPECT_EQ(lista->Consultado.Fim, QDate(2026, 12, 31));
    EXPECT_FALSE(lista->pnFiltros->isVisible());
    EXPECT_EQ(lista->PeriodoAplicadoInicio(), QDate(2026, 12, 1));

    // Opened again, it shows what was applied; a start after the end, or one date alone, is
    // refused with the list's period message and the panel stays open.
    lista->AlternarFiltrosClick();
    EXPECT_EQ(f.Valores().Inicio, QDate(2026, 12, 1));
    lista->Consultado = {-1, {}, {}};
    f.edDataInicial->setFocus();
    f.edDataInicial->setSelectedSection(QDateTimeEdit::DaySection);
    QTest::keyClicks(f.edDataInicial, QStringLiteral("02/01/2027"));
    lista->btAplicarFiltros->setFocus();
    QTest::keyClick(lista->btAplicarFiltros, Qt::Key_Space);
    EXPECT_EQ(UltimaMensagem(), QStringLiteral("Informe as duas datas em ordem crescente."));
    EXPECT_EQ(janelas_->Dialogos.last().Titulo, QStringLiteral("Filtros"));
    EXPECT_EQ(lista->Consultado.Cliente, -1) << "a refused period queries nothing";
    EXPECT_TRUE(lista->pnFiltros->isVisible());
    janelas_->Dialogos.clear();
    f.edDataFinal->Limpar();
    QTest::keyClick(lista->btAplicarFiltros, Qt::Key_Space);
    EXPECT_EQ(UltimaMensagem(), QStringLiteral("Informe as duas datas em ordem crescente."));
    EXPECT_EQ(lista->PeriodoAplicadoFim(), QDate(2026, 12, 31)) << "the period in force stays";

    // Clearing empties the three editors; values put back show again, a code no row has
    // showing no customer.
    f.Limpar();
    EXPECT_EQ(f.cbxCliente->currentIndex(), 0);
    EXPECT_EQ(f.Valores().Cliente, 0);
    EXPECT_FALSE(f.Valores().Inicio.isValid());
    EXPECT_FALSE(f.Valores().Fim.isValid());
    f.Exibir({7, QDate(2027, 1, 1), QDate(2027, 1, 2)});
    EXPECT_EQ(f.cbxCliente->currentText(), QStringLiteral("CARLA DIAS"));
    EXPECT_EQ(f.edDataFinal->Data(), QDate(2027, 1, 2));
    f.Exibir({9, {}, {}});
    EXPECT_EQ(f.Valores().Cliente, 0);
    EXPECT_FALSE(f.edDataInicial->Data().isValid());
}

TEST_F(FiltroClientePeriodoTest, TheSearchButtonPutsTheChosenCustomerInTheBox) {
    int resposta = 7;
    bool falhar = false;
    TOpcoesFiltroClientePeriodo o = Opcoes();
    o.RotuloPeriodo = QStringLiteral("De");
    o.DicaProcuraCliente = QStringLiteral("Abre a pesquisa para selecionar cliente.");
    o.NomeProcuraCliente = QStringLiteral("Buscar cliente");
    o.FocarClienteAposProcura = true;
    o.ProcurarCliente = [&] {
        if (falhar)
            throw std::runtime_error("Cadastro de clientes indisponível");
        return resposta;
    };
    auto lista = Abrir(o);
    TfraFiltroClientePeriodo& f = *lista->fraFiltro;
    EXPECT_EQ(f.lbPeriodo->text(), QStringLiteral("De"));
    EXPECT_EQ(f.btProcuraCliente->toolTip(),
              QStringLiteral("Abre a pesquisa para selecionar cliente."));
    EXPECT_EQ(f.btProcuraCliente->accessibleName(), QStringLiteral("Buscar cliente"));
    lista->AlternarFiltrosClick();

    // Space on the button: the chosen customer, and the focus on its box.
    f.btProcuraCliente->setFocus();
    QTest::keyClick(f.btProcuraCliente, Qt::Key_Space);
    EXPECT_EQ(f.Valores().Cliente, 7);
    EXPECT_EQ(QApplication::focusWidget(), f.cbxCliente);
    // A cancelled search keeps the customer; a failed one says why and keeps it too.
    resposta = 0;
    f.btProcuraCliente->setFocus();
    QTest::keyClick(f.btProcuraCliente, Qt::Key_Space);
    EXPECT_EQ(f.Valores().Cliente, 7);
    EXPECT_EQ(QApplication::focusWidget(), f.btProcuraCliente);
    falhar = true;
    QTest::keyClick(f.btProcuraCliente, Qt::Key_Space);
    EXPECT_EQ(UltimaMensagem(), QString::fromUtf8("Cadastro de clientes indisponível"));
    EXPECT_EQ(f.Valores().Cliente, 7);

    // Without the focus option the focus stays on the button.
    TOpcoesFiltroClientePeriodo semFoco = Opcoes();
    semFoco.ProcurarCliente = [] { return 3; };
    auto outra = Abrir(semFoco);
    outra->AlternarFiltrosClick();
    outra->fraFiltro->btProcuraCliente->setFocus();
    QTest::keyClick(outra->fraFiltro->btProcuraCliente, Qt::Key_Space);
    EXPECT_EQ(outra->fraFiltro->Valores().Cliente, 3);
    EXPECT_EQ(QApplication::focusWidget(), outra->fraFiltro->btProcuraCliente);
}

// The convention the lists' code boxes share.
TEST(CaixaCodigo, SelectsByCodeAndReadsTheCodeAsAWholeNumber) {
    QComboBox c;
    c.addItem(QString(), QVariant());
    c.addItem(QStringLiteral("UM"), 1);
    c.addItem(QStringLiteral("DOZE"), QStringLiteral(" 12 "));
    c.addItem(QStringLiteral("XIS"), QStringLiteral("X"));
    SelecionarCodigo(c, 1);
    EXPECT_EQ(c.currentIndex(), 1);
    EXPECT_EQ(CodigoInteiro(c), 1);
    SelecionarCodigo(c, QStringLiteral(" 12 "));
    EXPECT_EQ(CodigoInteiro(c), 12);
    SelecionarCodigo(c, QStringLiteral("X"));
    EXPECT_EQ(CodigoInteiro(c), 0);
    SelecionarCodigo(c, 99);
    EXPECT_EQ(c.currentIndex(), 0);
    EXPECT_EQ(CodigoInteiro(c), 0);
}

}  // namespace
}  // namespace framework
