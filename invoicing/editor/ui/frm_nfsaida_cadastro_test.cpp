// The outgoing-note editor offscreen on a real database: what a new and a stored note offer,
// the header's rules of finality and payment, a client abroad, the natures of the series, a
// sales return's lines only through its origin key, and the save with its refusals.
#include "invoicing/editor/ui/frm_nfsaida_cadastro.h"

#include <gtest/gtest.h>

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include "dfe/util/core/dfe_util.h"
#include "framework/testing/servico_teste.h"
#include "invoicing/editor/ui/frm_nfsaida_item_cadastro.h"
#include "invoicing/notes/store/banco_notas_teste.h"
#include "invoicing/notes/store/rascunho_nfsaida.h"
#include "platform/db/memory_table.h"
#include "products/product/ui/fra_seletor_produto.h"
#include "registrations/customers/ui/frm_cliente_busca.h"

#include <QCoreApplication>

namespace invoicing {
namespace {

using platform::base::Currency;
using platform::db::MemoryTable;

Currency M(const char* v) {
    return *Currency::Parse(QString::fromLatin1(v));
}

const QDate kHoje(2026, 5, 4);

class FrmNFSaidaCadastro : public framework::ServicoMensagensTest {
protected:
    static void SetUpTestSuite() {
        banco_ = std::make_unique<teste::BancoNotas>(testsupport::BancoTeste::Modo::Embarcado,
                                                     framework::kDefinicaoConexao);
        auto& b = *banco_;
        b.Exec("update TBEMPRESA set EMP_UF = 'SP', EMP_REGIMETRIBUTARIO = 'S'");
        b.Exec(
            "insert into TBCLIENTE (CLI_IDCLIENTE, CLI_RAZAOSOCIAL, CLI_CNPJCPF, CLI_ENDUF, "
            "CLI_SITUACAO) values (41, 'CLIENTE', '123', 'SP', 'L')");
        b.Exec(
            "insert into TBCLIENTE (CLI_IDCLIENTE, CLI_RAZAOSOCIAL, CLI_CNPJCPF, CLI_ENDUF, "
            "CLI_SITUACAO) values (42, 'IMPORTADORA', '', 'EX', 'L')");
        b.Exec(
            "insert into TB_RTC_REGRA (CCLASSTRIB, DESCRICAO, DT_INI_VIGENCIA, CST_IBSCBS, "
            "ALIQ_IBSUF, ALIQ_IBSMUN, ALIQ_CBS) values ('000001', 'REGRA', '2026-01-01', '000', "
            "0.1, 0, 0.9)");
        b.Exec(
            "insert into TBPRODUTO (PROD_IDPRODUTO, PROD_DESCRICAO, PROD_IDUNIDADE, CCLASSTRIB, "
            "PROD_ATIVO, PROD_IDCSTB, PROD_ICMS, PROD_BASEICMS, PROD_VLRUNITARIO) values (31, "
            "'CADEIRA', 'UN', '000001', 'S', '00', 18, 100, 50)");
        b.Exec("update or insert into TBCFOP (CFOP_IDCFOP) values (5102) matching (CFOP_IDCFOP)");
        for (const char* t : {"TB_CONFIG_IPI", "TB_CONFIG_PIS", "TB_CONFIG_COFINS"})
            b.Exec(QStringLiteral("update or insert into ") + QString::fromLatin1(t) +
                   QStringLiteral(" (ID, CST, PC_BC, PC_ALIQUOTA) values (1, '99', 0, 0) "
                                  "matching (ID)"));
        b.Exec(
            "insert into TBFINALIZADORA (FIN_IDFINALIZADORA, FIN_DESCRICAO) values (1, "
            "'DINHEIRO')");
    }
    static void TearDownTestSuite() { banco_.reset(); }

    void SetUp() override {
        ServicoMensagensTest::SetUp();
        banco_->Exec("delete from TBNFSAIDA");
        TfrmNFSaidaCadastro::DefinirHoje([] { return kHoje; });
        registrations::TfraSeletorCliente::DefinirPesquisa([] { return 0; });
    }
    void TearDown() override {
        TfrmNFSaidaCadastro::DefinirHoje({});
        TfrmNFSaidaCadastro::DefinirProcuraReferencia({});
        TfrmNFSaidaCadastro::DefinirEscolhaDevolucao({});
        ServicoMensagensTest::TearDown();
    }

    static std::unique_ptr<TfrmNFSaidaCadastro> Janela(bool novo = true, int numero = 0) {
        auto j = std::make_unique<TfrmNFSaidaCadastro>(nullptr, novo, numero, 1);
        j->setAttribute(Qt::WA_DeleteOnClose, false);
        j->resize(1300, 720);
        j->show();
        return j;
    }
    static bool AbaVisivel(TfrmNFSaidaCadastro& j, QWidget* aba) {
        return j.pgPrincipal->isTabVisible(j.pgPrincipal->indexOf(aba));
    }
    static void Clicar(QButtonGroup* g, const char* codigo) {
        for (QAbstractButton* b : g->buttons())
            if (b->property("codigo").toString() == QLatin1String(codigo))
                b->click();
    }
    static QString Cab(TfrmNFSaidaCadastro& j, const char* coluna) {
        return j.Edicao().Rascunho().FCabecalho.Value(QString::fromLatin1(coluna)).toString();
    }
    static void Cliente(TfrmNFSaidaCadastro& j, int codigo) {
        const int i = j.SeletorCliente->Combo->findData(codigo);
        ASSERT_GE(i, 0) << codigo;
        j.SeletorCliente->Combo->setCurrentIndex(i);
        j.SeletorCliente->ComboAlterado();
    }
    static void Linha(TfrmNFSaidaCadastro& j, const char* valor) {
        TRascunhoNFSaidaFireDAC& r = j.Edicao().Rascunho();
        r.IniciarItem(5102);
        r.FItens.SetValue("NFSI_IDPRODUTO", 31);
        r.FItens.SetValue("NFSI_IDUNIDADE", QStringLiteral("UN"));
        r.FItens.SetValue("NFSI_VLRUNITARIO", QVariant::fromValue(M(valor)));
        r.FItens.SetValue("NFSI_VLRTOTAL", QVariant::fromValue(M(valor)));
        r.FItens.SetValue("CCLASSTRIB", QStringLiteral("000001"));
        r.FItens.Post();
        j.CalcularNotaFiscal();
        j.ExibirGrades();
        j.AplicarRegras();
    }

    inline static std::unique_ptr<teste::BancoNotas> banco_;
};

TEST_F(FrmNFSaidaCadastro, ANewNoteFollowsItsFinalityAndPaymentRules) {
    for (const auto& [numero, natureza] :
         {std::pair{1, "VENDA"}, std::pair{2, "REMESSA"}, std::pair{3, "VENDA"}})
        banco_->Exec(
            "insert into TBNFSAIDA (NFS_SERIE, NFS_IDNFSAIDA, NFS_TIPO, NFS_NATUREZAOPERACAO, "
            "NFS_DTEMISSAO) values (1, :N, 'S', :T, :D)",
            {numero, QString::fromLatin1(natureza), QDate(2026, 1, numero).toString(Qt::ISODate)});
    auto j = Janela();
    EXPECT_EQ(j->lbDescTela->text(), QString::fromUtf8("Adicionar nota de saída"));
    EXPECT_FALSE(j->lbCodigo->isVisibleTo(j.get()));
    EXPECT_FALSE(j->edSerie->isReadOnly());
    EXPECT_TRUE(j->edNumero->isReadOnly());
    EXPECT_TRUE(j->btConfirma->isEnabled());
    ASSERT_EQ(j->cbNatureza->count(), 2);
    EXPECT_EQ(j->cbNatureza->itemText(0), QStringLiteral("VENDA"));
    EXPECT_EQ(j->cbNatureza->itemText(1), QStringLiteral("REMESSA"));
    // A new note starts as a normal cash sale: "Pagamento" shows, the credit tabs do not.
    EXPECT_TRUE(AbaVisivel(*j, j->tbsPagamento));
    EXPECT_FALSE(AbaVisivel(*j, j->tbsCobranca));
    EXPECT_FALSE(AbaVisivel(*j, j->tbsImportacao));
    EXPECT_EQ(j->lbContadorItens->text(), QStringLiteral("Nenhum item digitado"));

    Clicar(j->rgFinalidade, "C");
    EXPECT_EQ(Cab(*j, "NFS_FINALIDADE"), QStringLiteral("C"));
    EXPECT_FALSE(j->chkAPrazo->isEnabled());
    EXPECT_FALSE(j->chkInserirCaixa->isEnabled());
    EXPECT_FALSE(j->chkInserirCaixa->isChecked());
    EXPECT_EQ(Cab(*j, "NFS_GERA_FINANCEIRO"), QStringLiteral("N"));
    EXPECT_FALSE(AbaVisivel(*j, j->tbsPagamento));
    EXPECT_FALSE(AbaVisivel(*j, j->tbsCupons));
    Clicar(j->rgFinalidade, "N");
    EXPECT_TRUE(j->chkInserirCaixa->isChecked());
    EXPECT_EQ(Cab(*j, "NFS_GERA_FINANCEIRO"), QStringLiteral("S"));
    EXPECT_TRUE(AbaVisivel(*j, j->tbsPagamento));
    EXPECT_TRUE(AbaVisivel(*j, j->tbsCupons));

    // The two flags exclude each other.
    EXPECT_FALSE(j->chkAPrazo->isEnabled());
    j->chkInserirCaixa->click();
    EXPECT_TRUE(j->chkAPrazo->isEnabled());
    j->chkAPrazo->click();
    EXPECT_EQ(Cab(*j, "NFS_APRAZO"), QStringLiteral("S"));
    EXPECT_EQ(Cab(*j, "NFS_GERA_FINANCEIRO"), QStringLiteral("N"));
    EXPECT_FALSE(j->chkInserirCaixa->isEnabled());
    for (QWidget* aba : {j->tbsCobranca, j->tbsCartao, j->tbsCheque})
        EXPECT_TRUE(AbaVisivel(*j, aba));

    // SVC opens the contingency fields with their labels; back to normal clears them.
    Clicar(j->rgTipoEmissao, "S");
    EXPECT_TRUE(j->edContingenciaJustificativa->isEnabled());
    EXPECT_EQ(j->lbContingenciaJustificativa->text(),
              QString::fromUtf8("Justificativa da contingência"));
    j->edContingenciaJustificativa->setText(QStringLiteral("QUEDA DO SERVICO"));
    emit j->edContingenciaJustificativa->editingFinished();
    EXPECT_EQ(Cab(*j, "NFS_NFE_SCAN_JUSTIF"), QStringLiteral("QUEDA DO SERVICO"));
    Clicar(j->rgTipoEmissao, "N");
    EXPECT_TRUE(Cab(*j, "NFS_NFE_SCAN_JUSTIF").isEmpty());
    EXPECT_FALSE(j->edContingenciaJustificativa->isEnabled());

    // A client abroad: import and export data, destination "Exterior"; a client of the
    // company's state: "Interna".
    Cliente(*j, 42);
    EXPECT_EQ(Cab(*j, "NFS_DESTINO").toInt(), 2);
    EXPECT_EQ(j->cbDestino->currentText(), QStringLiteral("Exterior"));
    EXPECT_TRUE(AbaVisivel(*j, j->tbsImportacao));
    EXPECT_TRUE(AbaVisivel(*j, j->tbsExportacao));
    Cliente(*j, 41);
    EXPECT_EQ(Cab(*j, "NFS_DESTINO").toInt(), 0);
    EXPECT_FALSE(AbaVisivel(*j, j->tbsImportacao));

    // Duplicates over what the note leaves, with the plan chosen.
    Linha(*j, "100");
    EXPECT_EQ(j->edTotalNota->text(), QStringLiteral("100,00"));
    EXPECT_EQ(j->lbContadorItens->text(), QStringLiteral("1 de 1 item(s)"));
    j->btGerarDuplicatas->click();
    ASSERT_FALSE(janelas_->Dialogos.isEmpty());
    EXPECT_EQ(janelas_->Dialogos.last().Mensagem,
              QStringLiteral("Informe o tipo de parcelamento."));
}

TEST_F(FrmNFSaidaCadastro, AStoredEmittedNoteOpensReadOnly) {
    banco_->Exec(
        "insert into TBNFSAIDA (NFS_SERIE, NFS_IDNFSAIDA, NFS_SITUACAO, NFS_TIPO, "
        "NFS_FINALIDADE, NFS_IDTIPODOCUMENTO, NFS_IDCLIENTE, NFS_DTEMISSAO, NFS_DTSAIDA, "
        "NFS_NFE_CHAVE) values (1, 77, 'E', 'S', 'N', '55', 41, '2026-05-02', '2026-05-02', "
        "'35260511222333000181550010000000771123456780')");
    banco_->Exec(
        "insert into TBNFSAIDAITEM (NFSI_SERIE, NFSI_IDNFSAIDA, NFSI_IDNFSAIDAITEM, "
        "NFSI_IDPRODUTO, NFSI_IDUNIDADE, NFSI_QUANTIDADE, NFSI_VLRUNITARIO, NFSI_VLRTOTAL, "
        "NFSI_IDCFOP) values (1, 77, 1, 31, 'UN', 1, 10, 10, 5102)");
    auto j = Janela(false, 77);
    EXPECT_EQ(j->lbDescTela->text(), QString::fromUtf8("Editar nota de saída"));
    EXPECT_EQ(j->windowTitle(), QString::fromUtf8("Emissão de Nota Fiscal - [E]"));
    EXPECT_TRUE(j->lbCodigo->isVisibleTo(j.get()));
    EXPECT_EQ(j->lbCodigo->text(), QStringLiteral("77"));
    EXPECT_TRUE(j->edSerie->isReadOnly());
    EXPECT_TRUE(j->edNumero->isReadOnly());
    EXPECT_FALSE(j->btConfirma->isEnabled());
    EXPECT_FALSE(j->grpNota->isEnabled());
    EXPECT_FALSE(j->grpTipoEmissao->isEnabled());
    EXPECT_FALSE(j->btNovoItem->isEnabled());
    EXPECT_FALSE(j->btRemoverItem->isEnabled());
    EXPECT_TRUE(j->btEditarItem->isEnabled());
    EXPECT_EQ(j->edChave->text(),
              QStringLiteral("3526 0511 2223 3300 0181 5500 1000 0000 7711 2345 6780"));
    EXPECT_EQ(j->lbContadorItens->text(), QStringLiteral("1 de 1 item(s)"));
    EXPECT_THROW(TfrmNFSaidaCadastro(nullptr, false, 78, 1), platform::db::DbError);
}

// A sales return refuses the new-line button, takes its lines through the origin key and keeps
// the key while lines hold it.
TEST_F(FrmNFSaidaCadastro, AReturnTakesItsLinesOnlyThroughTheOriginKey) {
    QString origem;
    {
        const QString c43 = QStringLiteral("35260511222333000181550010000009001123456781").left(43);
        int digito = 0;
        ASSERT_TRUE(dfe::util::CalcularDigitoChaveAcesso(c43, digito));
        origem = c43 + QString::number(digito);
    }
    banco_->Exec(
        "insert into TBNFSAIDA (NFS_SERIE, NFS_IDNFSAIDA, NFS_SITUACAO, NFS_TIPO, "
        "NFS_IDTIPODOCUMENTO, NFS_NFE_CHAVE, NFS_IDCLIENTE, NFS_DTEMISSAO) values (1, 900, 'E', "
        "'S', '55', :K, 41, '2026-05-01')",
        {origem});
    banco_->Exec(
        "insert into TBNFSAIDAITEM (NFSI_SERIE, NFSI_IDNFSAIDA, NFSI_IDNFSAIDAITEM, "
        "NFSI_IDPRODUTO, NFSI_IDUNIDADE, NFSI_QUANTIDADE, NFSI_VLRUNITARIO, NFSI_VLRTOTAL, "
        "NFSI_IDCFOP) values (1, 900, 1, 31, 'UN', 10, 10, 100, 5102)");
    auto j = Janela();
    Cliente(*j, 41);
    Clicar(j->rgTipo, "E");
    Clicar(j->rgFinalidade, "D");
    j->btNovoItem->click();
    ASSERT_EQ(janelas_->Dialogos.size(), 1);
    EXPECT_EQ(janelas_->Dialogos[0].Titulo, QString::fromUtf8("Itens da devolução"));
    EXPECT_EQ(janelas_->Dialogos[0].Mensagem,
              QString::fromUtf8(
                  "Inclua os produtos escolhendo a nota de origem em Notas Referenciadas."));

    QString modelo;
    bool devolucao = false;
    TfrmNFSaidaCadastro::DefinirProcuraReferencia([&](const QString& m, bool d, bool, bool) {
        modelo = m;
        devolucao = d;
        return TfrmNFSaidaCadastro::TReferenciaEscolhida{origem, QStringLiteral("SP"), 900, 1};
    });
    TfrmNFSaidaCadastro::DefinirEscolhaDevolucao([](const QString&, const auto& i, auto& s) {
        TItemSelecionadoDevolucao l;
        l.Origem = i[0];
        l.Quantidade = M("2");
        l.TotalProdutos = M("20");
        s.push_back(l);
        return true;
    });
    j->btAdicionarReferencia->click();
    EXPECT_EQ(modelo, QStringLiteral("55"));
    EXPECT_TRUE(devolucao);
    EXPECT_EQ(j->pgPrincipal->currentWidget(), j->tbsProdutos);
    EXPECT_EQ(j->Edicao().Rascunho().FItens.RecordCount(), 1);
    EXPECT_EQ(j->edTotalNota->text(), QStringLiteral("20,00"));

    janelas_->Dialogos.clear();
    j->btRemoverReferencia->click();
    ASSERT_EQ(janelas_->Dialogos.size(), 1);
    EXPECT_EQ(janelas_->Dialogos[0].Titulo, QStringLiteral("Nota de origem"));
    EXPECT_EQ(
        j->Edicao().Rascunho().ObterDetalhe(TDetalheNFSaida::dnNotasReferenciadas).RecordCount(),
        1);
}

// "Novo" opens the item editor in the note's place; the product fills the line, "Salvar" posts
// it and starts the next, "Cancelar" closes the editor and the note shows the line and totals.
TEST_F(FrmNFSaidaCadastro, TheItemEditorAddsLinesInTheNotesPlace) {
    auto j = Janela();
    Cliente(*j, 41);
    j->btNovoItem->click();
    auto* item = dynamic_cast<TfrmNFSaidaItemCadastro*>(j->EditorAtivo());
    ASSERT_NE(item, nullptr) << (janelas_->Dialogos.isEmpty()
                                     ? std::string()
                                     : janelas_->Dialogos.last().Mensagem.toStdString());
    EXPECT_FALSE(j->pgPrincipal->isVisible());
    EXPECT_EQ(item->lbDescTela->text(), QStringLiteral("Adicionar item"));
    // The save stops silently while the editor is open.
    EXPECT_FALSE(j->Gravar().has_value());
    const int i = item->SeletorProduto->Combo->findData(31);
    ASSERT_GE(i, 0);
    item->SeletorProduto->Combo->setCurrentIndex(i);
    item->SeletorProduto->ComboAlterado();
    EXPECT_EQ(item->Campo(QStringLiteral("NFSI_VLRTOTAL"))->text(), QStringLiteral("50,00"));
    // CST 40 closes and clears the own ICMS.
    item->cbCST->setCurrentIndex(item->cbCST->findData(QStringLiteral("40")));
    emit item->cbCST->activated(item->cbCST->currentIndex());
    EXPECT_FALSE(item->Campo(QStringLiteral("NFSI_VLRALIQUOTA"))->isEnabled());
    EXPECT_EQ(item->Campo(QStringLiteral("NFSI_VLRICMS"))->text(), QStringLiteral("0,00"));
    // A refused typed rate stays out of the line.
    QLineEdit* quantidade = item->Campo(QStringLiteral("NFSI_QUANTIDADE"));
    quantidade->setText(QStringLiteral("2"));
    emit quantidade->editingFinished();
    EXPECT_EQ(item->Campo(QStringLiteral("NFSI_VLRTOTAL"))->text(), QStringLiteral("100,00"));
    item->btConfirma->click();
    EXPECT_EQ(j->Edicao().Rascunho().FItens.RecordCount(), 2);
    EXPECT_EQ(j->edTotalNota->text(), QStringLiteral("100,00"));
    item->btCancela->click();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(j->EditorAtivo(), j.get());
    EXPECT_TRUE(j->pgPrincipal->isVisible());
    EXPECT_EQ(j->Edicao().Rascunho().FItens.RecordCount(), 1);
    EXPECT_EQ(j->lbContadorItens->text(), QStringLiteral("1 de 1 item(s)"));
    EXPECT_EQ(j->edTotalNota->text(), QStringLiteral("100,00"));
}

// The save's refusals go to the validation dialog and keep the note open; a good note is
// stored once and handed to the list.
TEST_F(FrmNFSaidaCadastro, TheSaveRefusesThenStoresTheNoteOnce) {
    auto j = Janela();
    int gravada = 0;
    j->DefinirAoGravar([&](int n) { gravada = n; });
    j->btConfirma->click();
    ASSERT_FALSE(janelas_->Dialogos.isEmpty());
    EXPECT_EQ(janelas_->Dialogos.last().Mensagem,
              QString::fromUtf8("Informe o cliente da Nota de Saída."));
    Cliente(*j, 41);
    j->cbNatureza->setEditText(QStringLiteral("venda"));
    emit j->cbNatureza->lineEdit()->editingFinished();
    EXPECT_EQ(Cab(*j, "NFS_NATUREZAOPERACAO"), QStringLiteral("VENDA"));
    Linha(*j, "100");
    j->edValorPagamento->setText(QStringLiteral("90,00"));
    j->btAdicionarPagamento->click();
    EXPECT_EQ(j->lbDiferenca->text(), QStringLiteral("10,00"));
    EXPECT_EQ(j->edValorPagamento->text(), QStringLiteral("10,00"));
    janelas_->Dialogos.clear();
    j->btConfirma->click();
    ASSERT_FALSE(janelas_->Dialogos.isEmpty());
    EXPECT_EQ(
        janelas_->Dialogos.last().Mensagem,
        QString::fromUtf8("Valor do pagamento diverge do valor total da nota, favor conferir."));
    EXPECT_EQ(gravada, 0);
    j->btAdicionarPagamento->click();
    EXPECT_EQ(j->lbDiferenca->text(), QStringLiteral("0,00"));
    j->btConfirma->click();
    EXPECT_GT(gravada, 0);
    EXPECT_TRUE(j->HouveCadastro());
    EXPECT_FALSE(j->btConfirma->isEnabled());
    EXPECT_EQ(banco_->Scalar("select count(*) from TBNFSAIDAPAGAMENTO").toInt(), 1);
}

}  // namespace
}  // namespace invoicing
