// The divergence grid offscreen over a row of a fresh database: the row's caption and
// navigator, its items and payments with their sums, and a refused action shown by the
// program's error handler with nothing written.
#include "tools/xmlexport/ui/ui/fra_divergencias.h"

#include "framework/testing/servico_teste.h"
#include "platform/base/currency.h"
#include "platform/base/format_settings.h"
#include "platform/db/connection.h"
#include "platform/db/memory_table.h"
#include "platform/db/query.h"
#include "platform/ui/grade_dados.h"
#include "testsupport/banco_teste.h"
#include "tools/xmlexport/base/core/config_exportador.h"
#include "tools/xmlexport/base/core/log_execucao.h"
#include "tools/xmlexport/road/core/tabela_divergencias.h"
#include "tools/xmlexport/road/store/conexao_exportador.h"
#include "tools/xmlexport/ui/ui/delegado_botoes_coluna.h"

#include <gtest/gtest.h>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {

using namespace tools::xmlexport;
using platform::base::Currency;

// One seeded database serves the whole suite; each test has its own connection, row table, options
// and frame. The frame refers to the first two and reads the options through a callback, so they
// are declared before it and TearDown drops the frame first. Tests share the seeded receipt, so a
// new test that really writes would affect the others.
class FraDivergencias : public framework::ServicoMensagensTest {
protected:
    static void SetUpTestSuite() {
        banco_ = new testsupport::BancoTeste();
        platform::db::Connection c(banco_->Params());
        c.Open();
        c.ExecSQL(QStringLiteral(
            "insert into TBCUPOMFISCAL (CUF_IDCPFISCAL, CUF_DTEMISSAO, CUF_CANCELADO, "
            "CUF_VLRDESCONTO, DFE_MODELO, DFE_NUMERO, DFE_SERIE) values (7, "
            "'2025-03-10 10:00:00', 'N', 2.5, 65, 7, 1)"));
        c.ExecSQL(QStringLiteral(
            "insert into TBCUPOMFISCALITEM (CFI_IDCPFISCAL, CFI_IDITEM, CFI_IDPRODUTO, "
            "CFI_VLRTOTAL, CFI_CANCELADO) values (7, 1, 1, 1000.25, 'N')"));
        c.ExecSQL(QStringLiteral(
            "insert into TBCUPOMFISCALITEM (CFI_IDCPFISCAL, CFI_IDITEM, CFI_IDPRODUTO, "
            "CFI_VLRTOTAL, CFI_CANCELADO) values (7, 2, 1, 234.25, 'N')"));
        // The third item is cancelled. Were it not filtered out, the grid would show three rows
        // and a sum of 1333.50 instead of 1234.50.
        c.ExecSQL(QStringLiteral(
            "insert into TBCUPOMFISCALITEM (CFI_IDCPFISCAL, CFI_IDITEM, CFI_IDPRODUTO, "
            "CFI_VLRTOTAL, CFI_CANCELADO) values (7, 3, 1, 99, 'S')"));
        // Paid 1300 with 65.5 of change, a net of 1234.5, the same as the registered total in the
        // row built by SetUp.
        c.ExecSQL(QStringLiteral(
            "insert into TBCUPOMFISCALFINALIZADORA (CFF_IDCPFISCAL, CFF_ITEM, "
            "CFF_IDFINALIZADORA, CFF_VALOR, CFF_TROCO) values (7, 1, 1, 1300, 65.5)"));
    }
    static void TearDownTestSuite() { delete banco_; }
    void SetUp() override {
        ServicoMensagensTest::SetUp();
        platform::base::FormatSettings() = platform::base::TFormatSettings::Brazilian();
        qputenv("MRL_EXPORTADOR_LOG", pasta_.filePath(QStringLiteral("log")).toUtf8());
        QFile f(pasta_.filePath(QStringLiteral("config.ini")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[Config]\r\nBancoServidor=\r\nBancoPorta=\r\nBancoCaminho=" +
                banco_->Params().database.toUtf8() + "\r\n");
        f.close();
        UsarArquivoConfigINI(pasta_.filePath(QStringLiteral("xmlexport.ini")));
        conexao_ = std::make_unique<TConexaoExportador>(pasta_.filePath("config.ini"));
        conexao_->Abrir();
        linhas_ = CriarTabelaDivergencias();
        // The values go in by position, in the order of the table's columns. A registered total of
        // 1234.5 against 10 in the XML makes the row a divergent one; its id 7 ties it to the
        // seeded receipt.
        linhas_->Append({7, QStringLiteral("35250311222333000181650010000000071123456785"),
                         QByteArray("<nfeProc/>"), 7, 1,
                         QVariant::fromValue(*Currency::Parse("1234.5")),
                         QVariant::fromValue(*Currency::Parse("10")),
                         QVariant::fromValue(*Currency::Parse("1234.5")),
                         QVariant::fromValue(*Currency::Parse("10")),
                         QVariant::fromValue(*Currency::Parse("2.5")), QStringLiteral("N")});
        // Puts the table on its row before the frame is built, because the frame's constructor
        // already reads the current record.
        linhas_->First();
        opcoes_.DataInicial = QDate(2025, 3, 1);
        opcoes_.DataFinal = QDate(2025, 3, 31);
        frame_ =
            std::make_unique<TfraDivergencias>(*linhas_, *conexao_, [this] { return opcoes_; });
        frame_->resize(1366, 500);
        frame_->show();
        frame_->Grade->Recarregar();
    }
    void TearDown() override {
        // The frame goes first, as it holds references to the connection and the row table.
        frame_.reset();
        conexao_.reset();
        FecharLog();
        qunsetenv("MRL_EXPORTADOR_LOG");
        ServicoMensagensTest::TearDown();
    }

    static testsupport::BancoTeste* banco_;
    QTemporaryDir pasta_;
    std::unique_ptr<TConexaoExportador> conexao_;
    std::unique_ptr<platform::db::MemoryTable> linhas_;
    TOpcoesProcessamento opcoes_;
    std::unique_ptr<TfraDivergencias> frame_;
};
testsupport::BancoTeste* FraDivergencias::banco_ = nullptr;

TEST_F(FraDivergencias, TheRowShowsItsCaptionItsActiveItemsAndPaymentsWithTheirSums) {
    // The caption uses the Brazilian format set in SetUp: a point between thousands and a comma
    // before the decimals.
    EXPECT_EQ(frame_->Paginas->tabText(0),
              QStringLiteral("DFE: 7, SER: 1, DFE_VALOR R$ 1.234,50, XML_VALOR R$ 10,00"));
    // The constructor writes "0 de 1", so this text also proves that the grid's focus signal
    // reached LinhaMudou.
    EXPECT_EQ(frame_->Navegador->text(), QStringLiteral("1 de 1"));
    EXPECT_EQ(frame_->Paginas->tabText(1), QStringLiteral("Itens"));
    EXPECT_EQ(frame_->Paginas->tabText(2), QStringLiteral("Pagamento"));
    auto& itens = frame_->GradeItens->Modelo()->Tabela();
    EXPECT_EQ(itens.RecordCount(), 2);
    // The footer holds the sums of the active rows (the grid writes them without grouping).
    const int total = itens.FieldIndex(QStringLiteral("CFI_VLRTOTAL"));
    // 1000.25 + 234.25 = 1234.50, the two items that are not cancelled.
    EXPECT_EQ(frame_->GradeItens->TextoRodape(total).toStdString(), "1234,50");
    auto& pagamentos = frame_->GradePagamentos->Modelo()->Tabela();
    EXPECT_EQ(pagamentos.RecordCount(), 1);
    EXPECT_EQ(frame_->GradePagamentos->TextoRodape(pagamentos.FieldIndex("CFF_TROCO")),
              QStringLiteral("65,50"));
    EXPECT_EQ(
        frame_->GradePagamentos->TextoRodape(pagamentos.FieldIndex("CFF_VALOR")).toStdString(),
        "1300,00");
}

TEST_F(FraDivergencias, ARefusedActionIsShownAndNothingIsWritten) {
    opcoes_.ConsultarSemProtocolo = false;
    // First refusal: with the SEFAZ option off, the discount is not corrected.
    frame_->DescontoBotao();
    // The option is turned on again so that the second refusal can come only from the period: the
    // receipt is of 10 March, while the options now cover April.
    opcoes_.ConsultarSemProtocolo = true;
    opcoes_.DataInicial = QDate(2025, 4, 1);
    opcoes_.DataFinal = QDate(2025, 4, 30);
    frame_->PagamentosBotao();
    QStringList erros;
    for (const auto& d : janelas_->Dialogos) {
        erros << d.Mensagem;
    }
    // The full list is compared, so the order counts and an extra box, such as a question for
    // authorisation, would fail the test.
    EXPECT_EQ(erros,
              (QStringList{"Marque Consultar e reconciliar NFC-e na SEFAZ para permitir correcoes.",
                           "Registro fora do periodo selecionado; nenhuma alteracao permitida."}));
    platform::db::Query q(conexao_->Conexao());
    q.Open(QStringLiteral("select CUF_VLRDESCONTO from TBCUPOMFISCAL where CUF_IDCPFISCAL = 7"));
    // Read from the database rather than the grid: the seeded discount of 2.5 is still there,
    // written with the Brazilian comma.
    EXPECT_EQ(q.Fields(0).AsString(), QStringLiteral("2,5"));
}

TEST_F(FraDivergencias, TheColumnButtonsRunTheirActions) {
    auto* visao = frame_->Grade->Visao();
    // Finds the cell on the screen and clicks the middle of the chosen button, using the
    // delegate's own RetanguloBotao, so the test follows any change of the button layout. The
    // click goes to the viewport because that is where an item view receives its mouse events and
    // what visualRect measures from.
    const auto clicar = [&](int coluna, TDelegadoBotoesColuna* delegado, int botao) {
        const QRect celula = visao->visualRect(visao->model()->index(0, coluna));
        QTest::mouseClick(visao->viewport(), Qt::LeftButton, {},
                          delegado->RetanguloBotao(celula, botao).center());
    };
    // Emptied first, so the key found afterwards can only have come from the click.
    QGuiApplication::clipboard()->clear();
    clicar(0, frame_->DelegadoChave, 0);
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              QStringLiteral("35250311222333000181650010000000071123456785"));
    EXPECT_TRUE(janelas_->Dialogos.isEmpty());  // no SEFAZ page configured: no question
    // The discount's button: refused here without the SEFAZ option, the refusal shown.
    clicar(7, frame_->DelegadoDesconto, 0);
    ASSERT_EQ(janelas_->Dialogos.size(), 1);
    EXPECT_EQ(
        janelas_->Dialogos[0].Mensagem,
        QStringLiteral("Marque Consultar e reconciliar NFC-e na SEFAZ para permitir correcoes."));
    // A click on the cell's text is no button.
    const QRect celula = visao->visualRect(visao->model()->index(0, 7));
    // The only button takes the last 24 pixels of the cell, so a point 3 pixels from its left edge
    // falls on the text. The count stays at the one box from the click before.
    QTest::mouseClick(visao->viewport(), Qt::LeftButton, {}, celula.topLeft() + QPoint(3, 3));
    EXPECT_EQ(janelas_->Dialogos.size(), 1);
}

}  // namespace
