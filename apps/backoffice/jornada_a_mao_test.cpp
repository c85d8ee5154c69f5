// What the first day does by hand, in the windows the menu opens, with the keys and clicks of a
// user: a note typed from nothing whose line is added from the keyboard and takes the
// product's data, a stock entry through "Lançar Estoque", a receivable typed by hand, and a
// general service order from new to closed. With BO_TESTE_CAPTURAS set, the windows are
// pictured there (PNG) as the user sees them.
#include "apps/backoffice/jornada_backoffice.h"
#include "finance/receivables/ui/frm_conta_r_cadastro_aba.h"
#include "finance/receivables/ui/frm_conta_r_manutencao.h"
#include "framework/login/ui/frm_login.h"
#include "framework/startup/core/embaralhar_senha.h"
#include "framework/testing/banco_sessao_teste.h"
#include "invoicing/editor/ui/frm_nfsaida_cadastro.h"
#include "invoicing/editor/ui/frm_nfsaida_item_cadastro.h"
#include "invoicing/telas/ui/frm_nfsaida_manutencao.h"
#include "platform/ui/editor_data.h"
#include "platform/ui/grade_dados.h"
#include "products/product/ui/fra_seletor_produto.h"
#include "products/product/ui/frm_produto_manutencao.h"
#include "products/stock/ui/frm_produto_lancamento.h"
#include "registrations/customers/ui/frm_cliente_busca.h"
#include "registrations/registries/ui/editores_registro.h"
#include "serviceorders/general/ui/frm_os_geral_cadastro.h"
#include "serviceorders/lists/ui/frm_os_geral_manutencao.h"

#include <QDir>
#include <QScrollArea>
#include <QTableView>

namespace backoffice::teste {

namespace {

// The part of the widget the user sees: its rectangle cut by every parent's (a scrolled
// body's viewport, a tab page, the window) and by the screen.
QRect ParteVisivel(QWidget* w, const QRect& tela) {
    QRect r(w->mapToGlobal(QPoint(0, 0)), w->size());
    for (QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        r = r.intersected(QRect(p->mapToGlobal(QPoint(0, 0)), p->size()));
    return r.intersected(tela);
}

// The button in view on the 1366x768 screen: all of it but the pixel of a frame's border.
void EmVista(QWidget* w, const char* nome) {
    ASSERT_NE(w, nullptr) << nome;
    EXPECT_TRUE(w->isVisible()) << nome;
    const QRect inteiro(w->mapToGlobal(QPoint(0, 0)), w->size());
    const QRect visto = ParteVisivel(w, QRect(0, 0, 1366, 768));
    EXPECT_TRUE(visto.width() >= inteiro.width() - 2 && visto.height() >= inteiro.height() - 2)
        << nome << " lies out of view: " << inteiro.width() << "x" << inteiro.height() << " at "
        << inteiro.x() << "," << inteiro.y() << ", seen " << visto.width() << "x" << visto.height();
}

// The window pictured as shown, when the caller asks for pictures.
void Capturar(QWidget* janela, const char* arquivo) {
    const QString pasta = qEnvironmentVariable("BO_TESTE_CAPTURAS");
    if (pasta.isEmpty())
        return;
    QDir().mkpath(pasta);
    QApplication::processEvents();
    EXPECT_TRUE(janela->grab().save(QDir(pasta).filePath(QString::fromLatin1(arquivo))));
}

}  // namespace

void JornadaBackoffice::NotaDigitada() {
    ASSERT_GT(produto_, 0);
    ASSERT_GT(cliente_, 0);
    auto* notas = AbrirMenu<invoicing::TfrmNFSaidaManutencao>(QStringLiteral("btnMovNFSaida"));
    ASSERT_NE(notas, nullptr);
    notas->cad_Novo->trigger();
    QApplication::processEvents();
    invoicing::TfrmNFSaidaCadastro* nota = notas->Ficha();
    ASSERT_NE(nota, nullptr) << qPrintable(Mensagens());
    Escolher(nota->SeletorCliente->Combo, cliente_);
    nota->SeletorCliente->ComboAlterado();
    QApplication::processEvents();

    // The "Produtos" tab as the user clicks it: its grid and the buttons below it in view.
    nota->pgPrincipal->tabBar()->setCurrentIndex(nota->pgPrincipal->indexOf(nota->tbsProdutos));
    QApplication::processEvents();
    EmVista(nota->btNovoItem, "Novo");
    EmVista(nota->btEditarItem, "Editar");
    EmVista(nota->btRemoverItem, "Remover");
    Capturar(principal_.get(), "nota-produtos-1366x768.png");

    // Insert on the grid adds a line.
    QTableView* grade = nota->grdItens->Visao();
    grade->setFocus();
    QTest::keyClick(grade, Qt::Key_Insert);
    QApplication::processEvents();
    auto* item = nota->findChild<invoicing::TfrmNFSaidaItemCadastro*>();
    ASSERT_NE(item, nullptr) << "Insert added no line " << qPrintable(Mensagens());
    ASSERT_TRUE(item->isVisible());

    // The product typed by its code, as the list shows it: the line takes its data.
    Digitar(item->SeletorProduto->Combo->lineEdit(),
            QStringLiteral("%1").arg(produto_, 6, 10, QLatin1Char('0')));
    QApplication::processEvents();
    EXPECT_EQ(item->SeletorProduto->CodigoAtual(), produto_) << qPrintable(Mensagens());
    const auto produto = [&](const char* coluna) {
        return Valor(QStringLiteral("select %1 from TBPRODUTO where PROD_IDPRODUTO = ?")
                         .arg(QString::fromLatin1(coluna)),
                     {produto_})
            .toString()
            .trimmed();
    };
    EXPECT_EQ(item->cbUnidade->currentData().toString().trimmed(), produto("PROD_IDUNIDADE"));
    EXPECT_EQ(item->Campo(QStringLiteral("NFSI_VLRUNITARIO"))->text(), "19,9900");
    EXPECT_TRUE(item->cbCSOSN->isVisible()) << "a Simples Nacional company";
    EXPECT_EQ(item->cbCSOSN->currentData().toString().trimmed(), produto("PROD_CSOSN"));
    auto* classificacao = item->findChild<QLineEdit*>(QStringLiteral("edCCLASSTRIB"));
    ASSERT_NE(classificacao, nullptr);
    EXPECT_EQ(classificacao->text(), produto("CCLASSTRIB"));
    EXPECT_FALSE(produto("CCLASSTRIB").isEmpty());
    Digitar(item->Campo(QStringLiteral("NFSI_QUANTIDADE")), "2");
    QApplication::processEvents();
    Capturar(principal_.get(), "nota-item-1366x768.png");
    EmVista(item->btConfirma, "Salvar do item");
    janelas_->Dialogos.clear();
    // F12 saves the line; in add mode the next line starts at once, which Esc leaves.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F12);
    QApplication::processEvents();
    EXPECT_TRUE(janelas_->Dialogos.isEmpty()) << qPrintable(Mensagens());
    if (auto* proximo = nota->findChild<invoicing::TfrmNFSaidaItemCadastro*>();
        proximo && proximo->isVisible())
        proximo->btCancela->click();
    QApplication::processEvents();
    EXPECT_EQ(nota->Edicao().Rascunho().FItens.RecordCount(), 1) << qPrintable(Mensagens());
    EXPECT_EQ(nota->lbContadorItens->text().isEmpty(), false);
    // The note itself is left unsaved: "Cancelar" discards it.
    nota->btCancela->click();
    QApplication::processEvents();
    EXPECT_EQ(notas->Ficha(), nullptr) << qPrintable(Mensagens());
    FecharAba(notas);
    janelas_->Dialogos.clear();
}

void JornadaBackoffice::EstoqueLancado() {
    auto* produtos = AbrirMenu<products::TfrmProdutoManutencao>(QStringLiteral("btnCadProduto"));
    ASSERT_NE(produtos, nullptr);
    ASSERT_TRUE(produtos->Lista.Locate({"PROD_IDPRODUTO"}, {produto_}));
    produtos->gridDados->SelecionarPosicoes({produtos->Lista.RecNo()});
    produtos->AtualizarAcoes();
    bool mostrou = false;
    const auto lancar = [&](products::TfrmProdutoLancamento& d) {
        mostrou = true;
        // The shop's own kinds of movement, never the system's.
        QStringList oferecidos;
        for (int i = 0; i < d.cbxTipoMovimento->count(); ++i)
            oferecidos << d.cbxTipoMovimento->itemText(i);
        EXPECT_TRUE(oferecidos.contains(QStringLiteral("ENTRADA DE MERCADORIA")))
            << qPrintable(oferecidos.join(", "));
        EXPECT_FALSE(oferecidos.contains(QStringLiteral("Estorno")));
        EscolherTexto(d.cbxTipoMovimento, QStringLiteral("ENTRADA DE MERCADORIA"));
        d.edQuantidade->setFocus();
        QTest::keyClicks(d.edQuantidade, "5");
        Capturar(&d, "lancar-estoque.png");
        QTest::keyClick(d.edQuantidade, Qt::Key_F12);
    };
    // The supervisor's confirmation first: the master's own name and password (stored
    // scrambled with the installation's key, as the users' window stores it).
    banco_.Exec("update TBUSUARIO set USU_SENHA = ? where USU_IDUSUARIO = ?",
                {framework::EmbaralharSenha(framework::kEmbaralhar, QStringLiteral("2468"),
                                            framework::teste::kChaveTeste),
                 master_});
    NaJanelaModal<framework::TfrmLogin>([&](framework::TfrmLogin& login) {
        NaJanelaModal<products::TfrmProdutoLancamento>(lancar);
        Digitar(login.edUsuario, "CHEFE");
        Digitar(login.edSenha, "2468");
        login.btConfirma->click();
    });
    ASSERT_TRUE(produtos->prod_Estoque->isEnabled());
    produtos->prod_Estoque->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(mostrou) << qPrintable(Mensagens());
    EXPECT_EQ(Valor("select count(*) from TBESTOQUE where EST_IDPRODUTO = ? and "
                    "EST_IDTIPOMOVIMENTO = 6 and EST_QUANTIDADE = 5",
                    {produto_})
                  .toInt(),
              1)
        << qPrintable(Mensagens());
    FecharAba(produtos);
    janelas_->Dialogos.clear();
}

void JornadaBackoffice::ContaDigitada() {
    auto* contas = AbrirMenu<finance::TfrmContaRManutencao>(QStringLiteral("btnFinReceber"));
    ASSERT_NE(contas, nullptr);
    const int antes = Valor("select count(*) from TBCONTAR").toInt();
    contas->cad_Novo->trigger();
    QApplication::processEvents();
    finance::TfrmContaRCadastroAba* t = contas->CadastroTitulo();
    ASSERT_NE(t, nullptr) << qPrintable(Mensagens());
    Escolher(t->SeletorCliente->Combo, cliente_);
    Digitar(t->REC_NUMDOCUMENTO, "BALCAO-1");
    Digitar(t->REC_VALOR, "80,00");
    t->REC_DTEMISSAO->DefinirData(QDate::currentDate());
    t->REC_DTVENCIMENTO->DefinirData(QDate::currentDate().addDays(30));
    Digitar(t->REC_HISTORICO, "VENDA NO BALCAO");
    if (t->REC_IDNATLANCAMENTO->CodigoInteiro() <= 0) {
        ASSERT_GT(t->REC_IDNATLANCAMENTO->count(), 1) << "a nature to choose";
        t->REC_IDNATLANCAMENTO->setCurrentIndex(1);
        emit t->REC_IDNATLANCAMENTO->activated(1);
    }
    // The common document types of a new database; a new title is a duplicate.
    QStringList tipos;
    for (int i = 0; i < t->REC_IDTIPODOCUMENTO->count(); ++i)
        tipos << t->REC_IDTIPODOCUMENTO->itemText(i);
    EXPECT_TRUE(tipos.contains(QStringLiteral("BOLETO"))) << qPrintable(tipos.join(", "));
    EXPECT_EQ(t->REC_IDTIPODOCUMENTO->currentText(), "DUPLICATA");
    // With the field emptied the save is refused, naming it.
    t->REC_IDTIPODOCUMENTO->setCurrentIndex(0);
    emit t->REC_IDTIPODOCUMENTO->activated(0);
    janelas_->Dialogos.clear();
    t->btConfirma->click();
    QApplication::processEvents();
    EXPECT_TRUE(Mensagens().contains(QStringLiteral("Tipo do documento")))
        << qPrintable(Mensagens());
    EXPECT_EQ(Valor("select count(*) from TBCONTAR").toInt(), antes);
    ASSERT_EQ(contas->CadastroTitulo(), t);
    EscolherTexto(t->REC_IDTIPODOCUMENTO, QStringLiteral("BOLETO"));
    janelas_->Dialogos.clear();
    t->btConfirma->click();
    QApplication::processEvents();
    EXPECT_EQ(Valor("select count(*) from TBCONTAR").toInt(), antes + 1) << qPrintable(Mensagens());
    EXPECT_EQ(Valor("select T.DESCRICAO from TBCONTAR R join TB_TIPO_DOCUMENTO T on "
                    "T.ID_TIPO_DOCUMENTO = R.REC_IDTIPODOCUMENTO where R.REC_NUMDOCUMENTO = "
                    "'BALCAO-1'")
                  .toString(),
              "BOLETO");
    FecharAba(contas);
    janelas_->Dialogos.clear();
}

void JornadaBackoffice::OrdemServicoGeral() {
    // The tabs the day left open are closed first, as the main window holds a limited number.
    for (QMdiSubWindow* aba : principal_->findChildren<QMdiSubWindow*>())
        FecharAba(aba);
    // The company's general service orders (chosen at its registration).
    ASSERT_TRUE(principal_->ItemMenuDisponivel(QStringLiteral("navi_btnOrdemServicos")));
    auto* ordens =
        AbrirMenu<serviceorders::TfrmOSGeralManutencao>(QStringLiteral("btnOrdemServicos"));
    ASSERT_NE(ordens, nullptr);
    ordens->cad_Novo->trigger();
    QApplication::processEvents();
    serviceorders::TfrmOSGeralCadastro* o = ordens->Ficha();
    ASSERT_NE(o, nullptr) << qPrintable(Mensagens());
    const auto abas = [o] {
        QStringList v;
        for (int i = 0; i < o->pgOrdem->count(); ++i)
            if (o->pgOrdem->isTabVisible(i))
                v << o->pgOrdem->tabText(i);
        return v;
    };
    // The customer and the technician chosen from the keyboard: typed in their lists.
    QComboBox* cliente = o->SeletorCliente->Combo;
    cliente->setFocus();
    QTest::keyClicks(cliente, "MARIA");
    QApplication::processEvents();
    EXPECT_EQ(cliente->currentData().toInt(), cliente_) << qPrintable(cliente->currentText());
    QTest::keyClick(cliente, Qt::Key_Tab);
    o->cbTecnico->setFocus();
    QTest::keyClicks(o->cbTecnico, "CHEFE");
    QApplication::processEvents();
    EXPECT_EQ(o->cbTecnico->currentText(), "CHEFE");
    QTest::keyClick(o->cbTecnico, Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_EQ(o->Cabecalho.Value("ID_CLIENTE").toInt(), cliente_);
    EXPECT_TRUE(abas().contains(QStringLiteral(" &3  Itens"))) << qPrintable(abas().join(" | "));
    EXPECT_TRUE(abas().contains(QString::fromUtf8("&4  Serviços")))
        << qPrintable(abas().join(" | "));
    FecharAba(ordens);
    janelas_->Dialogos.clear();
}

}  // namespace backoffice::teste
