// The commission tabs on a real database: the five layouts read back from the PDF, the
// filters' defaults and switches and the refusals shown by the tabs (their opening from the
// main menu is tested with the other report tabs of the folder).
#include "analytics/commission/ui/frm_rel_comissao_geral.h"
#include "analytics/commission/ui/frm_rel_comissao_prazo.h"
#include "analytics/reports/testing/banco_vendas_teste.h"
#include "framework/messages/core/mensagem_control.h"
#include "framework/testing/banco_sessao_teste.h"
#include "framework/testing/exibidor_teste.h"
#include "platform/report/report_painter.h"
#include "platform/report/testing/test_app.h"
#include "platform/report/ui/report_preview.h"
#include "platform/ui/editor_data.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QTemporaryDir>
#include <QToolButton>

namespace analytics {
namespace {

// The day of the period's sales and of the settled instalment; it lies inside the March 2025
// period that the tests type into the tabs.
const QDate kDia(2025, 3, 10);

// One database is prepared for the whole suite and the tests just read from it, while the message
// recorder and the PDF folder are new for each test. The amounts inserted here are the source of
// the figures expected on the pages, so changing one means recomputing the other.
class JanelasComissoesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        banco = std::make_unique<framework::teste::BancoSessao>();
        // Built from the connection parameters of the database object, which must therefore exist
        // first.
        vendas = std::make_unique<teste::TVendasTeste>(banco->Params());
        vendas->Empresa();
        // The "update or insert" form lets the row be set whether or not the database already has
        // a payment type with this id.
        vendas->Exec(
            "update or insert into TBFINALIZADORA (FIN_IDFINALIZADORA, FIN_DESCRICAO, FIN_TIPO) "
            "values (1, 'DINHEIRO', '1') matching (FIN_IDFINALIZADORA)");
        vendas->Exec(
            "update or insert into TBFINALIZADORA (FIN_IDFINALIZADORA, FIN_DESCRICAO, FIN_TIPO) "
            "values (5, 'CREDIARIO', '5') matching (FIN_IDFINALIZADORA)");
        produto = vendas->Produto(QStringLiteral("CANETA"));
        // The two rates are cash and term: 2 % of the 50,00 coupon is 1,00 and 5 % of the 80,00
        // Crediário sale is 4,00, which makes the total of 5,00 looked for on the page.
        ana = Pessoa(QStringLiteral("ANA VENDEDORA"), "U", 2, 5);
        // Type "O" puts this person in the agents' box, where "U" puts the seller in the other
        // one. His cash rate is the 3,33 % printed for the consignment.
        agente = Pessoa(QStringLiteral("AGENTE EXTERNO"), "O", 3.33, 0);
        // Sales of the period: a cash coupon of 50,00 and a Crediário sale of 80,00.
        const int c = vendas->Cupom(QDateTime(kDia, QTime(10, 0)), 1, 301);
        // The coupon is created without naming a seller, so she is set afterwards; the commission
        // is credited to her through this column.
        vendas->Exec("update TBCUPOMFISCAL set CUF_IDVENDEDOR = :V where CUF_IDCPFISCAL = :C",
                     {ana, c});
        vendas->ItemCupom(c, 1, produto, 1, 50, 50);
        vendas->PagamentoCupom(c, 1, 1, 50);
        // The id is kept because the analytic page is expected to print it.
        venda = vendas->Venda(QDateTime(kDia, QTime(11, 0)), "F", {}, ana);
        vendas->ItemVenda(venda, 1, produto, 1, 80, 80);
        // Payment type 5 is the Crediário inserted above, so this sale earns the term rate and not
        // the cash one.
        vendas->FinalizadoraVenda(venda, 5, 80);
        // A consignment of the agent: 29,00 at 3,33 %.
        const int cliente = vendas->Cliente(QStringLiteral("CLIENTE DO AGENTE"));
        vendas->Exec(
            "insert into TB_CONDICIONAL (ID_CONDICIONAL, SITUACAO, ID_CLIENTE, ID_TERCEIRO, "
            "DT_CADASTRO) values (77, 'F', :C, :T, :D)",
            {cliente, agente, QDateTime(kDia, QTime(15, 0))});
        // The item is worth 3 x 10 - 1 = 29,00: the discount is taken once from the line, not from
        // each unit.
        vendas->Exec(
            "insert into TB_CONDICIONAL_ITEM (ID_CONDICIONAL, ID_CONDICIONAL_ITEM, ID_PRODUTO, "
            "QUANTIDADE, VALOR_UNITARIO, VALOR_DESCONTO) values (77, 1, :P, 3, 10, 1)",
            {produto});
        // A term note of 300,00 of the seller with one of three instalments settled.
        vendas->Exec(
            "insert into TBNFSAIDA (NFS_IDNFSAIDA, NFS_SERIE, NFS_SITUACAO, NFS_DTEMISSAO, "
            "NFS_IDVENDEDOR, NFS_APRAZO, NFS_VLRNOTAFISCAL) values (4321, 1, 'E', :D, :V, 'S', "
            "300)",
            {QDateTime(QDate(2025, 2, 1), QTime(9, 0)), ana});
        // The instalment, not the note's 300, is the commission base: 5 % of 100 is 5,00. The note
        // was issued on 1 February 2025, before the March period but after the default emission
        // date of 1 June 2023, so the term report accepts it.
        vendas->Exec(
            "insert into TBCONTAR (REC_SITUACAO, REC_VALOR, REC_IDNFSAIDA, REC_NFSERIE, "
            "REC_DTRECEBIMENTO, REC_PARCQUANTIDADE) values ('L', 100, 4321, 1, :D, 3)",
            {kDia});
    }
    static void TearDownTestSuite() {
        // Released in reverse order of creation, because the sales helper was built on the
        // database's connection.
        vendas.reset();
        banco.reset();
    }
    // Inserts an active person and returns the new id. The counter is raised before use, so the
    // first person gets 501 with the nickname P501; the full name is what the tests search for in
    // the boxes.
    static int Pessoa(const QString& nome, const char* tipo, double avista, double aprazo) {
        const int id = ++FPessoa;
        vendas->Exec(
            "insert into TBUSUARIO (USU_IDUSUARIO, USU_APELIDO, USU_NOME, USU_TIPO, USU_ATIVO, "
            "USU_COMISSAOAV, USU_COMISSAOAP) values (:I, :A, :N, :T, 'S', :V, :P)",
            {id, QStringLiteral("P%1").arg(id), nome, QString::fromLatin1(tipo), avista, aprazo});
        return id;
    }
    void SetUp() override {
        // A new recorder per test starts with no dialogs, which the exact dialog counts below
        // depend on.
        exibidor = std::make_shared<framework::TExibidorTeste>();
        framework::TMensagemControl::DefinirExibidor(exibidor);
    }
    // The message control is global, so the recorder is taken out again before the next test
    // installs its own.
    void TearDown() override { framework::TMensagemControl::DefinirExibidor(nullptr); }

    QString Paginas(const framework::TfrmBasicaRelatorioAba& aba, const QString& nome) {
        const auto* preparado = aba.Previa->Report();
        // With no report in the preview the text is empty, so the expectations on it fail with a
        // readable message instead of a null pointer being followed.
        if (!preparado)
            return {};
        // The name becomes the file name, so two calls with one name in the same test would write
        // to the same PDF.
        const QString pdf = pasta.filePath(nome + QStringLiteral(".pdf"));
        platform::report::ExportPdf(*preparado, pdf);
        return platform::report::testing::PdfText(pdf);
    }
    // Looks for each text anywhere on the pages, without regard to its column or row. EXPECT is
    // used so that one run reports every missing text together with the page.
    static void Contem(const QString& texto, const QStringList& esperados) {
        for (const QString& e : esperados)
            EXPECT_TRUE(texto.contains(e)) << qPrintable(e) << "\n" << qPrintable(texto);
    }
    // Flattens the recorded dialogs to "title: message" lines, used as the failure text when an
    // unexpected message appears.
    QStringList Avisos() const {
        QStringList r;
        for (const auto& d : exibidor->Dialogos)
            r << d.Titulo + QStringLiteral(": ") + d.Mensagem;
        return r;
    }
    // Selects by text as a user would; changing the index also fires the signal that makes the
    // general tab switch its person boxes. The ASSERT leaves this helper alone, so the calling
    // test goes on after a missing text.
    static void Escolher(QComboBox* caixa, const QString& texto) {
        const int i = caixa->findText(texto);
        ASSERT_GE(i, 0) << qPrintable(texto);
        caixa->setCurrentIndex(i);
    }

    // Static because SetUpTestSuite runs before any fixture object exists and its results serve
    // all the tests here.
    inline static std::unique_ptr<framework::teste::BancoSessao> banco;
    inline static std::unique_ptr<teste::TVendasTeste> vendas;
    inline static int FPessoa = 500, produto = 0, ana = 0, agente = 0, venda = 0;
    std::shared_ptr<framework::TExibidorTeste> exibidor;
    QTemporaryDir pasta;
};

// Headings shared by the synthetic and the analytic form, so both pages are checked against one
// list.
const QStringList kColunasVendas{
    QStringLiteral("Nome do Colaborador"), QStringLiteral("Tipo"),
    QStringLiteral("Base/N.F. a vista"),   QString::fromUtf8("Comissão"),
    QStringLiteral("Base/N.F. a prazo"),   QStringLiteral("Base/Vendas a vista"),
    QStringLiteral("Base/Vendas a prazo"), QString::fromUtf8("Total da Comissão"),
    QString::fromUtf8("Totalização")};

// Generates both seller forms from the same tab and filter, so what differs between the pages
// comes from the form alone.
TEST_F(JanelasComissoesTest, TheSyntheticAndAnalyticPagesCarryTheColumnsAndTheSums) {
    TfrmRelComissaoGeral aba;
    aba.resize(1366, 768);
    aba.edDataIni->DefinirData(QDate(2025, 3, 1));
    aba.edDataFim->DefinirData(QDate(2025, 3, 31));
    Escolher(aba.cbVendedor, QStringLiteral("ANA VENDEDORA"));
    aba.GerarClick();
    // Checked before the pages are read, so that a refusal shows its message here and not a long
    // list of missing texts.
    ASSERT_TRUE(exibidor->Dialogos.isEmpty()) << qPrintable(Avisos().join('\n'));
    const QString sintetico = Paginas(aba, QStringLiteral("sintetico"));
    Contem(sintetico, kColunasVendas);
    // CP and VD mark the coupon and the sale; the amounts are their bases, the commissions 1,00
    // and 4,00, and the sum 5,00.
    Contem(
        sintetico,
        {QStringLiteral("MERCADO MODELO LTDA"), QString::fromUtf8("RELATÓRIO DE COMISSÃO"),
         QString::fromUtf8("Período de 01/03/2025 a 31/03/2025."), QStringLiteral("ANA VENDEDORA"),
         QStringLiteral("CP"), QStringLiteral("VD"), QStringLiteral("50,00"),
         QStringLiteral("1,00"), QStringLiteral("80,00"), QStringLiteral("4,00"),
         QStringLiteral("5,00"), QStringLiteral("Comissoes"), QString::fromUtf8("Página 1 de 1")});

    Escolher(aba.edtTipoRelatorio, QString::fromUtf8("Analítico"));
    aba.GerarClick();
    ASSERT_TRUE(exibidor->Dialogos.isEmpty()) << qPrintable(Avisos().join('\n'));
    const QString analitico = Paginas(aba, QStringLiteral("analitico"));
    Contem(analitico, kColunasVendas);
    // The sale's number is the detail expected here in addition to the amounts already seen on the
    // synthetic page.
    Contem(analitico, {QStringLiteral("ANA VENDEDORA"), QString::number(venda),
                       QStringLiteral("80,00"), QStringLiteral("5,00")});
}

// Follows one tab through several states, so the order matters: defaults, refusal without an
// agent, the agent's page, then an empty period for the sellers. The dialog list grows across
// these steps and is never cleared.
TEST_F(JanelasComissoesTest, TheOutsideAgentFormSwitchesTheBoxesAndNeedsAnAgent) {
    TfrmRelComissaoGeral aba;
    const QDate hoje = QDate::currentDate();
    EXPECT_EQ(aba.windowTitle(), QString::fromUtf8("Comissões"));
    EXPECT_EQ(aba.edDataIni->Data(), QDate(hoje.year(), hoje.month(), 1));
    EXPECT_EQ(aba.edDataFim->Data(), QDate(hoje.year(), hoje.month(), hoje.daysInMonth()));
    EXPECT_EQ(aba.edtTipoRelatorio->currentText(), QString::fromUtf8("Sintético"));
    // Sellers and agents apart.
    EXPECT_GE(aba.cbVendedor->findText(QStringLiteral("ANA VENDEDORA")), 1);
    EXPECT_LT(aba.cbVendedor->findText(QStringLiteral("AGENTE EXTERNO")), 0);
    EXPECT_EQ(aba.cbTerceiro->findText(QStringLiteral("ANA VENDEDORA")), -1);
    EXPECT_GE(aba.cbTerceiro->findText(QStringLiteral("AGENTE EXTERNO")), 1);
    // isHidden is asked because the tab is never shown: isVisible would be false for both boxes
    // and could not tell them apart.
    EXPECT_FALSE(aba.cbVendedor->isHidden());
    EXPECT_TRUE(aba.cbTerceiro->isHidden());
    EXPECT_TRUE(aba.lbTerceiro->isHidden());

    aba.edDataIni->DefinirData(QDate(2025, 3, 1));
    aba.edDataFim->DefinirData(QDate(2025, 3, 31));
    Escolher(aba.edtTipoRelatorio, QStringLiteral("Terceiros"));
    EXPECT_TRUE(aba.cbVendedor->isHidden());
    EXPECT_TRUE(aba.lbVendedor->isHidden());
    EXPECT_FALSE(aba.cbTerceiro->isHidden());
    aba.GerarClick();
    ASSERT_EQ(exibidor->Dialogos.size(), 1);
    EXPECT_EQ(exibidor->Dialogos[0].Titulo, QString::fromUtf8("Relatório"));
    EXPECT_EQ(exibidor->Dialogos[0].Mensagem, QStringLiteral("Selecione um terceiro."));

    Escolher(aba.cbTerceiro, QStringLiteral("AGENTE EXTERNO"));
    aba.GerarClick();
    // Still the one dialog from the refusal above, which means that this generation added none.
    ASSERT_EQ(exibidor->Dialogos.size(), 1) << qPrintable(Avisos().join('\n'));
    // 3,33 % of 29,00 is 0,9657 and the page must show 0,96, so the commission is cut to cents and
    // not rounded up to 0,97.
    Contem(Paginas(aba, QStringLiteral("terceiros")),
           {QString::fromUtf8("RELATORIO DE COMISSÃO"),
            QString::fromUtf8("Terceiro: AGENTE EXTERNO. Período de 01/03/2025 a 31/03/2025."),
            QStringLiteral("Nome do Cliente"), QStringLiteral("Tipo"), QString::fromUtf8("Número"),
            QStringLiteral("Valor Total R$"), QString::fromUtf8("Comissão %"),
            QString::fromUtf8("Comissão"), QStringLiteral("CLIENTE DO AGENTE"),
            QStringLiteral("CONDICIONAL"), QStringLiteral("77"), QStringLiteral("29,00"),
            QStringLiteral("3,33"), QStringLiteral("0,96"), QStringLiteral("Comissoes")});

    // Back to the sellers: a period without sales says so and keeps the preview.
    Escolher(aba.edtTipoRelatorio, QString::fromUtf8("Sintético"));
    EXPECT_FALSE(aba.cbVendedor->isHidden());
    // No sale was inserted for January 2020, so the query finds nothing for this period.
    aba.edDataIni->DefinirData(QDate(2020, 1, 1));
    aba.edDataFim->DefinirData(QDate(2020, 1, 31));
    aba.GerarClick();
    ASSERT_EQ(exibidor->Dialogos.size(), 2);
    EXPECT_EQ(exibidor->Dialogos[1].Mensagem,
              QString::fromUtf8("Nenhuma comissão encontrada para o período informado."));
    // Printing stays enabled because the agent's report generated earlier is still in the preview.
    EXPECT_TRUE(aba.btImprimir->isEnabled());
}

// Checks the term tab's defaults, then both forms over the settled instalment, and last the two
// date refusals.
TEST_F(JanelasComissoesTest, TheTermCommissionPagesAndItsDateChecks) {
    TfrmRelComissaoPrazo aba;
    const QDate hoje = QDate::currentDate();
    EXPECT_EQ(aba.windowTitle(), QString::fromUtf8("Comissão a Prazo"));
    EXPECT_EQ(aba.edDataIni->Data(), QDate(hoje.year(), hoje.month(), 1));
    EXPECT_EQ(aba.edDataFim->Data(), QDate(hoje.year(), hoje.month(), hoje.daysInMonth()));
    EXPECT_EQ(aba.edEmissao->Data(), QDate(2023, 6, 1));
    EXPECT_GE(aba.cbVendedor->findText(QStringLiteral("ANA VENDEDORA")), 1);
    EXPECT_LT(aba.cbVendedor->findText(QStringLiteral("AGENTE EXTERNO")), 0);

    aba.edDataIni->DefinirData(QDate(2025, 3, 1));
    aba.edDataFim->DefinirData(QDate(2025, 3, 31));
    // No seller is chosen, so this report covers them all and must still name the one with the
    // settled instalment.
    aba.GerarClick();
    ASSERT_TRUE(exibidor->Dialogos.isEmpty()) << qPrintable(Avisos().join('\n'));
    // Texts that both forms must carry; the settlement date and the 100,00 come from the
    // instalment, and 5,00 is its 5 %.
    const QStringList comuns{
        QString::fromUtf8("RELATÓRIO DE COMISSÃO A PRAZO - (CONTAS A RECEBER)"),
        QString::fromUtf8("Quitação de 01/03/2025 a 31/03/2025."),
        QStringLiteral("Nome do Colaborador"),
        QStringLiteral("Data Quitacao"),
        QStringLiteral("Valor Recebido"),
        QString::fromUtf8("Comissão"),
        QString::fromUtf8("Totalização"),
        QStringLiteral("ANA VENDEDORA"),
        QStringLiteral("10/03/2025"),
        QStringLiteral("100,00"),
        QStringLiteral("5,00"),
        QStringLiteral("ComissaoAPrazo")};
    const QString sintetico = Paginas(aba, QStringLiteral("prazo"));
    Contem(sintetico, comuns);
    // The note number is what tells the forms apart: absent here, and required below with the
    // value 4321.
    EXPECT_FALSE(sintetico.contains(QStringLiteral("Numero Nota")));
    Escolher(aba.edtTipoRelatorio, QString::fromUtf8("Analítico"));
    aba.GerarClick();
    ASSERT_TRUE(exibidor->Dialogos.isEmpty()) << qPrintable(Avisos().join('\n'));
    const QString analitico = Paginas(aba, QStringLiteral("prazo_analitico"));
    Contem(analitico, comuns);
    Contem(analitico, {QStringLiteral("Numero Nota"), QStringLiteral("4321")});

    aba.edEmissao->Limpar();
    aba.GerarClick();
    // The emission date is put back first, so that the second refusal can come only from the
    // period, which now ends on 28 February, before its start on 1 March.
    aba.edEmissao->DefinirData(QDate(2023, 6, 1));
    aba.edDataFim->DefinirData(QDate(2025, 2, 28));
    aba.GerarClick();
    // The earlier generations in this test were asserted to show no dialog, so these two refusals
    // sit at indexes 0 and 1.
    ASSERT_EQ(exibidor->Dialogos.size(), 2);
    EXPECT_EQ(exibidor->Dialogos[0].Mensagem,
              QString::fromUtf8("Informe a data inicial de emissão e o período de quitação."));
    EXPECT_EQ(exibidor->Dialogos[1].Mensagem,
              QString::fromUtf8("A data final de quitação deve ser igual ou posterior à inicial."));
}

// Needs no database and so no fixture. The forms run from 0 to 2, and the values tried are the
// neighbours on each side; -1 is also what a combo box returns with nothing selected.
TEST(TdmRelatorioComissoes, AnotherFormIsRefused) {
    for (int tipo : {-1, 3}) {
        try {
            TdmRelatorioComissoes().Carregar({}, tipo, QString());
            FAIL() << "accepted form " << tipo;
        } catch (const framework::ERelatorio& e) {
            EXPECT_EQ(e.Mensagem(), QString::fromUtf8("Formato de relatório inválido."));
        }
    }
}

}  // namespace
}  // namespace analytics
