// The quotation register tabs offscreen over a real database: the item tab (a product chosen
// takes its unit, a product of another item refused, its own kept), importing the products
// under minimum stock twice, the assembly from the purchase suggestion (months outside 1 to
// 12 kept out, every quantity 0 refused before the question, the new quotation stored) and
// the typing tab (terms copied from the register, a supplier already in refused, price rows
// appended, removal with its prices, the edit right needed to save), and Save left disabled
// after a lost commit.
#include "purchasing/quotations/ui/frm_cotacao_cadastro.h"
#include "purchasing/quotations/ui/frm_cotacao_digitacao.h"
#include "purchasing/quotations/ui/frm_cotacao_montar.h"

#include "framework/messages/core/mensagem_control.h"
#include "framework/testing/exibidor_teste.h"
#include "platform/ui/editor_data.h"
#include "products/product/ui/fra_seletor_produto.h"
#include "purchasing/quotations/store/cotacao_firedac.h"
#include "purchasing/quotations/testing/banco_cotacao_teste.h"
#include "purchasing/quotations/testing/telas_cotacao_teste.h"
#include "registrations/registries/ui/editores_registro.h"
#include "registrations/suppliers/ui/frm_fornecedor_busca.h"
#include "registrations/suppliers/ui/frm_fornecedor_manutencao.h"
#include "testsupport/relay_tcp.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QToolButton>

namespace purchasing {
namespace {

using platform::base::Currency;
using teste::M;

Currency V(const char* v) {
    return M(v).value<Currency>();
}

class CadastroCotacaoTest : public ::testing::Test {
protected:
    void SetUp() override {
        exibidor = std::make_shared<framework::TExibidorTeste>();
        framework::TMensagemControl::DefinirExibidor(exibidor);
        banco.ProdutoCotacao(10, "ARROZ 5KG", "0", "0", "UN");
        banco.ProdutoCotacao(11, "FEIJAO 1KG", "0", "0", "CX");
        banco.ProdutoCotacao(12, "LEITE 1L", "10", "40", "CX");
        banco.ProdutoCotacao(13, "MANTEIGA", "4", "8", "UN");
        banco.Fornecedor(1, "ATACADO NORTE");
        banco.Fornecedor(2, "DISTRIBUIDORA SUL");
        banco.Exec(
            "update TBFORNECEDOR set FOR_PRAZOENTREGA = '7 DIAS', FOR_PRAZOPAGAMENTO = 28 "
            "where FOR_IDFORNECEDOR = 2");
    }
    void TearDown() override { framework::TMensagemControl::DefinirExibidor(nullptr); }
    QStringList Avisos() const {
        QStringList r;
        for (const auto& d : exibidor->Dialogos)
            r << d.Mensagem;
        return r;
    }
    bool Avisado(const QString& texto) const {
        for (const QString& m : Avisos())
            if (m.contains(texto))
                return true;
        return false;
    }
    teste::BancoCotacao banco;
    std::shared_ptr<framework::TExibidorTeste> exibidor;
};

TEST_F(CadastroCotacaoTest, ItemsAreChosenReplacedImportedAndStored) {
    TfrmCotacaoCadastro ficha(nullptr, banco.Definicao());
    ficha.setAttribute(Qt::WA_DeleteOnClose, false);
    ficha.Abrir(0);
    ficha.show();
    EXPECT_EQ(ficha.DT_CADASTRO->Data(), QDate::currentDate());
    EXPECT_FALSE(ficha.btItemAlterar->isEnabled());

    // A new item starts with 1, 1 and "UN"; choosing the beans takes their unit.
    ficha.btItemNovoClick();
    TfrmCotacaoCadastroItem* item = ficha.EditorItem();
    ASSERT_TRUE(item);
    EXPECT_FALSE(ficha.gridItens->isVisible());
    EXPECT_EQ(item->ID_UNIDADE->Codigo().toString(), "UN");
    EXPECT_EQ(item->QT_PEDIDA->value(), 1);
    EXPECT_TRUE(teste::Escolher(item->SeletorProduto, 11));
    EXPECT_EQ(item->ID_UNIDADE->Codigo().toString(), "CX");
    item->QT_PEDIDA->setValue(2.5);
    item->QT_EMBALAGEM->setValue(12);
    ficha.ConfirmarItem();
    EXPECT_FALSE(ficha.EditorItem());
    ASSERT_EQ(teste::Linhas(ficha.gridItens), 1);
    EXPECT_EQ(teste::Celula(ficha.gridItens, 0, 0), "FEIJAO 1KG");
    EXPECT_EQ(teste::Celula(ficha.gridItens, 0, 1), "2,5");
    EXPECT_EQ(teste::Celula(ficha.gridItens, 0, 3), "12");

    ficha.btItemNovoClick();
    EXPECT_TRUE(teste::Escolher(ficha.EditorItem()->SeletorProduto, 10));
    ficha.ConfirmarItem();
    ASSERT_EQ(teste::Linhas(ficha.gridItens), 2);

    // The rice's item changed to the beans is refused; kept as rice it is accepted.
    teste::Focar(ficha.gridItens, 1);
    ficha.btItemAlterarClick();
    ASSERT_TRUE(ficha.EditorItem());
    EXPECT_TRUE(teste::Escolher(ficha.EditorItem()->SeletorProduto, 11));
    ficha.ConfirmarItem();
    EXPECT_TRUE(Avisado(mensagens_cadastro_cotacao::kProdutoNaCotacao));
    ASSERT_TRUE(ficha.EditorItem());
    EXPECT_TRUE(teste::Escolher(ficha.EditorItem()->SeletorProduto, 10));
    ficha.EditorItem()->QT_PEDIDA->setValue(3);
    ficha.ConfirmarItem();
    EXPECT_FALSE(ficha.EditorItem());
    EXPECT_EQ(ficha.Rascunho().Itens[1].Quantidade, V("3"));
    // An item without quantity is refused by the item tab.
    ficha.btItemNovoClick();
    EXPECT_TRUE(teste::Escolher(ficha.EditorItem()->SeletorProduto, 13));
    ficha.EditorItem()->QT_PEDIDA->setValue(0);
    ficha.ConfirmarItem();
    EXPECT_TRUE(Avisado(mensagens_cadastro_cotacao::kConfiraItem));
    ficha.FecharEditorItem();

    // Importing the products under minimum stock twice adds them once.
    exibidor->ResponderDialogo(framework::mrYes);
    ficha.btItemImportarClick();
    EXPECT_EQ(ficha.Rascunho().Itens.size(), 4);
    exibidor->ResponderDialogo(framework::mrYes);
    ficha.btItemImportarClick();
    EXPECT_EQ(ficha.Rascunho().Itens.size(), 4);
    EXPECT_EQ(ficha.Rascunho().Itens[2].Produto, 12);
    EXPECT_EQ(ficha.Rascunho().Itens[2].Quantidade, V("10"));

    // A click on a header sorts the rows; the row focused is still its own item.
    auto* cabecalho = ficha.gridItens->Visao()->horizontalHeader();
    emit cabecalho->sectionClicked(0);
    emit cabecalho->sectionClicked(0);
    ASSERT_EQ(teste::Linhas(ficha.gridItens), 4);
    EXPECT_EQ(teste::Celula(ficha.gridItens, 0, 0), "MANTEIGA");
    EXPECT_EQ(teste::Celula(ficha.gridItens, 3, 0), "ARROZ 5KG");
    emit cabecalho->sectionClicked(1);  // by the quantity's value: 2,5 before 10
    EXPECT_EQ(teste::Celula(ficha.gridItens, 0, 1), "2,5");
    EXPECT_EQ(teste::Celula(ficha.gridItens, 3, 1), "10");
    emit cabecalho->sectionClicked(0);
    emit cabecalho->sectionClicked(0);
    teste::Focar(ficha.gridItens, 1);
    ficha.btItemAlterarClick();
    ASSERT_TRUE(ficha.EditorItem());
    EXPECT_EQ(ficha.EditorItem()->SeletorProduto->CodigoAtual(), 12);
    ficha.FecharEditorItem();

    // Removing asks first; the butter is the first row shown and the last item.
    teste::Focar(ficha.gridItens, 0);
    exibidor->ResponderDialogo(framework::mrNo);
    ficha.btItemDeleteClick();
    EXPECT_EQ(ficha.Rascunho().Itens.size(), 4);
    exibidor->ResponderDialogo(framework::mrYes);
    ficha.btItemDeleteClick();
    EXPECT_EQ(ficha.Rascunho().Itens.size(), 3);
    EXPECT_EQ(ficha.Rascunho().Itens.last().Produto, 12);

    // Without a description the save is refused with the record's problems.
    EXPECT_FALSE(ficha.SalvarRascunho());
    EXPECT_TRUE(Avisado(QString::fromUtf8("Descrição")));
    ficha.DESCRICAO->setText(QStringLiteral("REPOSICAO"));
    ASSERT_TRUE(ficha.SalvarRascunho());
    EXPECT_EQ(ficha.CodigoGravado(), 1);
    EXPECT_EQ(banco.Produtos(1), "10:3.00:UN:1.00 11:2.50:CX:12.00 12:10.00:CX:1.00");
}

TEST_F(CadastroCotacaoTest, ImportingWithNothingUnderMinimumWarns) {
    banco.Exec("update TBPRODUTO set PROD_ESTMINIMO = 0");
    TfrmCotacaoCadastro ficha(nullptr, banco.Definicao());
    ficha.setAttribute(Qt::WA_DeleteOnClose, false);
    ficha.Abrir(0);
    exibidor->ResponderDialogo(framework::mrYes);
    ficha.btItemImportarClick();
    ASSERT_FALSE(exibidor->Dialogos.isEmpty());
    EXPECT_EQ(exibidor->Dialogos.last().Titulo, "Importar");
    EXPECT_TRUE(Avisado(mensagens_cadastro_cotacao::kSemItensMinimo));
    EXPECT_TRUE(ficha.Rascunho().Itens.isEmpty());
}

TEST_F(CadastroCotacaoTest, TheAssemblyKeepsMonthsInRangeAndStoresTheQuantitiesTyped) {
    const QDate hoje = QDate::currentDate();
    banco.Movimento(12, "S", "1", hoje.addDays(-10));   // exit this month, stock -1 of 10
    banco.Movimento(13, "E", "3", hoje.addDays(-100));  // stock 2 of 4, exit 50 days ago
    banco.Movimento(13, "S", "1", hoje.addDays(-50));
    TfrmCotacaoMontar montagem(nullptr, banco.Definicao());
    montagem.setAttribute(Qt::WA_DeleteOnClose, false);
    montagem.Abrir();
    ASSERT_EQ(montagem.cdsCotacao.RecordCount(), 1);
    EXPECT_EQ(montagem.lblTotalItens->text(), "Total de itens: 1");
    EXPECT_EQ(montagem.gbxUltimasCompras->title(),
              QString::fromUtf8("Informações sobre o item selecionado [00000012 LEITE 1L]"));
    // Thirteen months: refused, the previous suggestion kept.
    EXPECT_FALSE(montagem.DefinirMeses(13));
    EXPECT_EQ(montagem.lblMensagem->text(), mensagens_montagem_cotacao::kMesesInvalidos);
    EXPECT_EQ(montagem.edtMesesAnalise->value(), 1);
    EXPECT_EQ(montagem.cdsCotacao.RecordCount(), 1);
    montagem.edtMesesAnalise->setValue(2);
    EXPECT_EQ(montagem.cdsCotacao.RecordCount(), 2);

    // Every quantity 0: refused before the question.
    const int antes = int(exibidor->Dialogos.size());
    EXPECT_FALSE(montagem.SalvarRascunho());
    ASSERT_EQ(exibidor->Dialogos.size(), antes + 1);
    EXPECT_TRUE(
        exibidor->Dialogos.last().Mensagem.contains(mensagens_montagem_cotacao::kDigiteQuantidade));

    // A negative quantity, a blank unit or a package of 0 are refused as typed.
    EXPECT_THROW(montagem.AlterarLinha(0, -1, 1, "CX"), platform::db::DbError);
    EXPECT_THROW(montagem.AlterarLinha(0, 1, 1, " "), platform::db::DbError);
    EXPECT_THROW(montagem.AlterarLinha(0, 1, 0, "CX"), platform::db::DbError);
    // Sorted by stock, highest first (a click on the header, another to reverse): the butter
    // (2) before the milk (-1); what is typed goes to the row's own product.
    emit montagem.gridSugestao->horizontalHeader()->sectionClicked(2);
    emit montagem.gridSugestao->horizontalHeader()->sectionClicked(2);
    EXPECT_EQ(montagem.gridSugestao->item(0, 1)->text(), "MANTEIGA");
    montagem.gridSugestao->setCurrentCell(1, 5);
    EXPECT_EQ(montagem.gbxUltimasCompras->title(),
              QString::fromUtf8("Informações sobre o item selecionado [00000012 LEITE 1L]"));
    montagem.AlterarLinha(1, 6, 12, "cx");
    EXPECT_EQ(montagem.gridSugestao->item(1, 8)->text(), "72");
    EXPECT_EQ(montagem.gridSugestao->item(0, 8)->text(), "0");
    exibidor->ResponderDialogo(framework::mrYes);
    ASSERT_TRUE(montagem.SalvarRascunho());
    const int codigo = montagem.CodigoGravado();
    EXPECT_EQ(banco.Texto("select DESCRICAO || ':' || DT_CADASTRO from TB_COTACAO where "
                          "ID_COTACAO = ?",
                          {codigo}),
              "COTACAO AUTOMATICA:" + hoje.toString(Qt::ISODate));
    EXPECT_EQ(banco.Produtos(codigo), "12:6.00:CX:12.00");
}

TEST_F(CadastroCotacaoTest, TheTypingTabKeepsSuppliersAndTheirPrices) {
    banco.Cotacao(1, QDate(2027, 3, 10));
    banco.ProdutoNaCotacao(1, 10, "5");
    banco.ProdutoNaCotacao(1, 11, "2", "12", "CX");
    banco.FornecedorNaCotacao(1, 1);
    TfrmCotacaoDigitacao digitacao(nullptr, banco.Definicao());
    digitacao.setAttribute(Qt::WA_DeleteOnClose, false);
    digitacao.Abrir(1);
    digitacao.show();
    ASSERT_EQ(teste::Linhas(digitacao.gridFornecedores), 1);
    ASSERT_EQ(digitacao.gridPrecos->rowCount(), 2);
    // The order text: without the package at 1, with it at 12.
    EXPECT_EQ(digitacao.gridPrecos->item(0, 2)->text(), "5 UN");
    EXPECT_EQ(digitacao.gridPrecos->item(1, 2)->text(), "2 CX 12");

    // A new supplier: the register's terms come with it.
    digitacao.btnFornecedorNovoClick();
    TfrmCotacaoDigitacaoFornecedor* f = digitacao.EditorFornecedor();
    ASSERT_TRUE(f);
    EXPECT_TRUE(f->SeletorFornecedor->Combo->isEnabled());
    digitacao.ConfirmarFornecedor();
    EXPECT_TRUE(Avisado(mensagens_digitacao::kInformeFornecedor));
    EXPECT_TRUE(teste::Escolher(f->SeletorFornecedor, 2));
    EXPECT_EQ(f->PRAZO_ENTREGA->text(), "7 DIAS");
    EXPECT_EQ(f->PRAZO_PAGAMENTO->text(), "28");
    f->PREFERENCIAL->setChecked(true);
    digitacao.ConfirmarFornecedor();
    EXPECT_FALSE(digitacao.EditorFornecedor());
    EXPECT_EQ(teste::Linhas(digitacao.gridFornecedores), 2);
    EXPECT_EQ(digitacao.Precos.RecordCount(), 4);
    // The supplier already in the quotation is refused.
    digitacao.btnFornecedorNovoClick();
    EXPECT_TRUE(teste::Escolher(digitacao.EditorFornecedor()->SeletorFornecedor, 1));
    digitacao.ConfirmarFornecedor();
    EXPECT_TRUE(Avisado(mensagens_digitacao::kJaNaCotacao));
    digitacao.FecharEditorFornecedor();
    // Editing keeps the supplier fixed.
    teste::Focar(digitacao.gridFornecedores, 1);
    digitacao.btnFornecedorAlterarClick();
    ASSERT_TRUE(digitacao.EditorFornecedor());
    EXPECT_FALSE(digitacao.EditorFornecedor()->SeletorFornecedor->Combo->isEnabled());
    EXPECT_TRUE(digitacao.EditorFornecedor()->PREFERENCIAL->isChecked());
    digitacao.FecharEditorFornecedor();

    // Prices typed for the new supplier (second by name); the first supplier's stay at 0.
    EXPECT_EQ(digitacao.gbPrecos->title(),
              QStringLiteral("Valores cotados para o Fornecedor: DISTRIBUIDORA SUL"));
    // Sorted by description, then reversed: the beans first; each row keeps its product.
    auto* cabecalho = digitacao.gridPrecos->horizontalHeader();
    emit cabecalho->sectionClicked(0);
    emit cabecalho->sectionClicked(0);
    EXPECT_EQ(digitacao.gridPrecos->item(0, 0)->text(), "FEIJAO 1KG");
    digitacao.DefinirPreco(1, V("20.5"), true);
    digitacao.gridPrecos->item(0, 4)->setText(QStringLiteral("1.234,56"));
    // By the price's value, not its text: 20,50 before 1.234,56.
    emit cabecalho->sectionClicked(4);
    EXPECT_EQ(digitacao.gridPrecos->item(0, 0)->text(), "ARROZ 5KG");
    EXPECT_EQ(digitacao.gridPrecos->item(1, 4)->text(), "1.234,56");

    // Without the edit right nothing is stored.
    EXPECT_FALSE(digitacao.SalvarRascunho());
    EXPECT_TRUE(Avisado(mensagens_digitacao::kSemDireito));
    digitacao.DefinirPermissoes(framework::TPermissoesCadastroSimples::Todas());
    ASSERT_TRUE(digitacao.SalvarRascunho());
    EXPECT_EQ(banco.Precos(1), "1:10:0.00:N 1:11:0.00:N 2:10:20.50:S 2:11:1234.56:N");
    EXPECT_EQ(banco.Texto("select PREFERENCIAL || PRAZO_ENTREGA from TB_COTACAO_FORNECEDOR "
                          "where ID_FORNECEDOR = 2"),
              "S7 DIAS");

    // Removing a supplier asks first and takes its prices.
    TfrmCotacaoDigitacao outra(nullptr, banco.Definicao());
    outra.setAttribute(Qt::WA_DeleteOnClose, false);
    outra.DefinirPermissoes(framework::TPermissoesCadastroSimples::Todas());
    outra.Abrir(1);
    teste::Focar(outra.gridFornecedores, 0);
    exibidor->ResponderDialogo(framework::mrYes);
    outra.btnFornecedorExcluirClick();
    EXPECT_EQ(outra.Fornecedores.RecordCount(), 1);
    EXPECT_EQ(outra.Precos.RecordCount(), 2);
    ASSERT_TRUE(outra.SalvarRascunho());
    EXPECT_EQ(banco.Precos(1), "2:10:20.50:S 2:11:1234.56:N");
    // Without any supplier the save is refused.
    outra.Abrir(1);
    teste::Focar(outra.gridFornecedores, 0);
    exibidor->ResponderDialogo(framework::mrYes);
    outra.btnFornecedorExcluirClick();
    EXPECT_FALSE(outra.SalvarRascunho());
    EXPECT_TRUE(Avisado(mensagens_propostas::kSemFornecedor));
}

TEST_F(CadastroCotacaoTest, TheItemTabFindsTheProductByCodeOrBarcode) {
    banco.ProdutoCotacao(14, "OLEO", "0", "0", "UN", {}, false);
    banco.Exec("insert into TBEAN (EAN_CODEAN, EAN_IDPRODUTO) values ('7891234567895', 11)");
    banco.Exec("insert into TBEAN (EAN_CODEAN, EAN_IDPRODUTO) values ('7890000000017', 14)");
    TfrmCotacaoCadastro ficha(nullptr, banco.Definicao());
    ficha.setAttribute(Qt::WA_DeleteOnClose, false);
    ficha.Abrir(0);
    ficha.show();
    ficha.btItemNovoClick();
    TfrmCotacaoCadastroItem* item = ficha.EditorItem();
    ASSERT_TRUE(item);
    // The list shows code, description and stock.
    EXPECT_GE(item->SeletorProduto->Combo->findText("000012 - LEITE 1L (0)"), 0);
    struct Caso {
        const char* texto;
        int produto;
        const char* unidade;
        bool recusado;
    };
    const Caso casos[] = {
        {"7891234567895", 11, "CX", false},  // a barcode
        {"13", 13, "UN", false},             // a code
        {"7890000000017", 13, "UN", true},   // an inactive product's barcode: kept as it was
        {"999999", 13, "UN", true},          // nothing of the kind
        {"000010 - ARROZ 5KG (0)", 10, "UN", false},  // a description of the list
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        item->SeletorProduto->Combo->setEditText(QString::fromUtf8(c.texto));
        item->ProdutoDigitado();
        EXPECT_EQ(item->SeletorProduto->CodigoAtual(), c.produto);
        EXPECT_EQ(item->ID_UNIDADE->Codigo().toString(), c.unidade);
        EXPECT_EQ(item->lblMensagem->text(),
                  c.recusado ? products::kProdutoIndisponivelItem : QString());
        // The picker shows the product chosen.
        EXPECT_EQ(item->SeletorProduto->Combo->currentText(),
                  item->SeletorProduto->Combo->itemText(
                      item->SeletorProduto->Combo->findData(c.produto)));
    }
    ficha.ConfirmarItem();
    EXPECT_EQ(ficha.Rascunho().Itens.size(), 1);
    EXPECT_EQ(ficha.Rascunho().Itens[0].Produto, 10);
}

TEST_F(CadastroCotacaoTest, TheSupplierTabSearchesAndFollowsTheSupplierRegister) {
    banco.Cotacao(1, QDate(2027, 3, 10));
    banco.ProdutoNaCotacao(1, 10, "5");
    TfrmCotacaoDigitacao digitacao(nullptr, banco.Definicao());
    digitacao.setAttribute(Qt::WA_DeleteOnClose, false);
    digitacao.DefinirPermissoes(framework::TPermissoesCadastroSimples::Todas());
    digitacao.Abrir(1);
    digitacao.show();
    digitacao.btnFornecedorNovoClick();
    TfrmCotacaoDigitacaoFornecedor* f = digitacao.EditorFornecedor();
    ASSERT_TRUE(f);
    EXPECT_TRUE(f->SeletorFornecedor->btBuscar->isEnabled());
    EXPECT_GE(f->SeletorFornecedor->Combo->findText("ATACADO NORTE"), 0);

    // Registered after the tab opened and found by the search: the list is reloaded first, the
    // supplier is picked and its terms come with it.
    banco.Fornecedor(3, "CEREAIS LESTE");
    banco.Exec(
        "update TBFORNECEDOR set FOR_PRAZOENTREGA = '15 DIAS', FOR_PRAZOPAGAMENTO = '45' where "
        "FOR_IDFORNECEDOR = 3");
    registrations::TfraSeletorFornecedor::DefinirPesquisa([] { return 3; });
    f->SeletorFornecedor->BuscarClick();
    EXPECT_EQ(f->Ler().Codigo, 3);
    EXPECT_EQ(f->SeletorFornecedor->Combo->currentText(), "CEREAIS LESTE");
    EXPECT_EQ(f->PRAZO_ENTREGA->text(), "15 DIAS");
    EXPECT_EQ(f->PRAZO_PAGAMENTO->text(), "45");
    // A code the register lacks: the selector's warning, the choice kept.
    registrations::TfraSeletorFornecedor::DefinirPesquisa([] { return 99; });
    f->SeletorFornecedor->BuscarClick();
    EXPECT_TRUE(Avisado(framework::kRegistroIndisponivelLista));
    EXPECT_EQ(f->Ler().Codigo, 3);

    // A supplier registered elsewhere appears when the tab is active again.
    banco.Fornecedor(4, "ZETA ATACADISTA");
    registrations::IncrementarVersaoListaFornecedores();
    digitacao.AtualizarAoAtivarAba();
    EXPECT_GE(f->SeletorFornecedor->Combo->findData(4), 0);
    digitacao.ConfirmarFornecedor();
    ASSERT_FALSE(digitacao.EditorFornecedor());
    ASSERT_EQ(teste::Linhas(digitacao.gridFornecedores), 1);
    EXPECT_EQ(teste::Celula(digitacao.gridFornecedores, 0, 1), "CEREAIS LESTE");
    EXPECT_EQ(teste::Celula(digitacao.gridFornecedores, 0, 2), "15 DIAS");

    // Editing keeps the supplier: neither the list nor the search changes it.
    digitacao.btnFornecedorAlterarClick();
    f = digitacao.EditorFornecedor();
    ASSERT_TRUE(f);
    EXPECT_FALSE(f->SeletorFornecedor->Combo->isEnabled());
    EXPECT_FALSE(f->SeletorFornecedor->btBuscar->isEnabled());
    registrations::TfraSeletorFornecedor::DefinirPesquisa([] { return 1; });
    f->SeletorFornecedor->BuscarClick();
    registrations::TfraSeletorFornecedor::DefinirPesquisa({});
    EXPECT_EQ(f->Ler().Codigo, 3);
    digitacao.FecharEditorFornecedor();
    ASSERT_TRUE(digitacao.SalvarRascunho());
    EXPECT_EQ(banco.Precos(1), "3:10:0.00:N");
}

TEST(CadastroCotacaoRelayTest, ALostCommitLeavesSaveDisabled) {
    if (!testsupport::BancoTeste::ServidorDisponivel())
        GTEST_SKIP() << "no Firebird server for the TCP tests";
    auto exibidor = std::make_shared<framework::TExibidorTeste>();
    framework::TMensagemControl::DefinirExibidor(exibidor);
    teste::BancoCotacao banco(QStringLiteral("FichaCotacaoServidor"),
                              testsupport::BancoTeste::Modo::Servidor);
    banco.ProdutoCotacao(10, "ARROZ 5KG");
    EXPECT_TRUE(testsupport::GravacaoForcada(banco.Params()));
    testsupport::RelayTcp relay(banco.Params().port);
    platform::db::ConnectionParams via = banco.Params();
    via.port = relay.Porta();
    teste::RegistrarDefinicao("FichaCotacaoRelay", via);
    TfrmCotacaoCadastro ficha(nullptr, QStringLiteral("FichaCotacaoRelay"));
    ficha.setAttribute(Qt::WA_DeleteOnClose, false);
    ficha.Abrir(0);
    ficha.DESCRICAO->setText(QStringLiteral("REPOSICAO"));
    ficha.btItemNovoClick();
    EXPECT_TRUE(teste::Escolher(ficha.EditorItem()->SeletorProduto, 10));
    ficha.ConfirmarItem();
    DefinirAntesDeConfirmarCotacao([&relay] { relay.Armar(); });
    EXPECT_FALSE(ficha.SalvarRascunho());
    DefinirAntesDeConfirmarCotacao({});
    EXPECT_TRUE(relay.Cortou());
    EXPECT_FALSE(ficha.btConfirma->isEnabled());
    EXPECT_TRUE(ficha.lblMensagem->text().startsWith(
        QString::fromUtf8("Confira a cotação 1 antes de repetir a gravação.")));
    EXPECT_FALSE(ficha.SalvarRascunho());
    framework::TMensagemControl::DefinirExibidor(nullptr);
}

}  // namespace
}  // namespace purchasing
