// The return tab as backoffice opens it from the receivables window ("Processar retorno"),
// offscreen on a fresh database: the listing, the reading by keyboard, a file gone before it
// is read, the grid's columns and footer, the scripted confirmation, the success message,
// and the compensated-titles report of its "Relatório".
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "banking/boletos/core/titulo_retorno.h"
#include "banking/boletos/ui/frm_boleto_retorno.h"
#include "banking/boletos/ui/frm_previa_titulos_compensados.h"
#include "banking/bradesco/core/fx_banco_bradesco.h"
#include "banking/testing/arquivo_teste.h"
#include "finance/receivables/ui/frm_conta_r_manutencao.h"
#include "finance/telas/ui/registrar_telas_financeiro.h"
#include "framework/messages/core/mensagem_control.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "framework/session/store/usuario.h"
#include "framework/shell/ui/registro_comandos.h"
#include "framework/testing/banco_sessao_teste.h"
#include "framework/testing/exibidor_teste.h"
#include "platform/ui/grade_dados.h"
#include "platform/ui/modelo_tabela_memoria.h"

namespace finance {
namespace {

using platform::base::Currency;

// A Bradesco CNAB 400 return of liquidations (occurrence 06) of the documents and values,
// written over the layout's own return records.
QByteArray Retorno400(const QVector<std::pair<const char*, qint64>>& pagos) {
    // The sample is split on CRLF with empty parts dropped, so its last line break leaves no blank
    // record: first() is the header, modelo[1] a detail record and last() the trailer.
    const QStringList modelo =
        QString::fromLatin1(banking::testing::ArquivoDeTeste("bradesco/core", "retorno400.ret"))
            .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    QStringList linhas{modelo.first()};
    // Pads with zeros on the left, so 15075 at width 13 becomes 0000000015075. The text must be
    // exactly as long as the field it replaces, or the fields after it shift; a number wider than
    // n is not cut.
    const auto num = [](qint64 v, int n) {
        return QString::number(v).rightJustified(n, QLatin1Char('0'));
    };
    for (const auto& [documento, centavos] : pagos) {
        QString l = modelo[1];
        // The offsets count from zero, so 108 is column 109 of the 400-character record.
        l.replace(108, 2, QStringLiteral("06"));
        l.replace(116, 10, QString::fromLatin1(documento).leftJustified(10));
        // The title's own value stays at 150,00 for every record; only the amount received, at
        // offset 253, follows centavos.
        l.replace(152, 13, num(15000, 13));
        l.replace(253, 13, num(centavos, 13));
        l.replace(295, 6, QStringLiteral("150426"));
        // The header is record 1, so the first detail gets 000002; with two payments the trailer
        // gets 000004.
        l.replace(394, 6, num(linhas.size() + 1, 6));
        linhas << l;
    }
    // Only the sequence number of the trailer is rewritten; the rest stays as in the sample,
    // whatever pagos holds.
    QString trailer = modelo.last();
    trailer.replace(394, 6, num(linhas.size() + 1, 6));
    linhas << trailer;
    // Every record ends with CRLF, the last one too, and Latin-1 keeps one byte per character so
    // that the offsets above are also byte offsets.
    return (linhas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1();
}

// Gives each test its own database session, a temporary return folder and a message display that
// records dialogs and takes scripted answers. Tests write files with Arquivo, open the tab with
// AbrirRetorno and pick a file with Escolher, then look at the grid, the recorded dialogs and the
// database.
class RetornoBoletosTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!QApplication::instance())
            GTEST_SKIP() << "needs the QApplication of the window tests";
        banking::RegistrarLayoutBradesco();
        banco = std::make_unique<framework::teste::BancoSessao>();
        exibidor = std::make_shared<framework::TExibidorTeste>();
        framework::TMensagemControl::DefinirExibidor(exibidor);
        // This belongs to the whole process, so TearDown has to unset it.
        qputenv("BACKOFFICE_CHAVE_SENHAS", framework::teste::kChaveTeste.toUtf8());
        // GERENTE is the login expected on a title settled by this session.
        const int usuario = banco->InserirUsuario("GERENTE", "x", "M");
        framework::CriarUsuarioSessao();
        framework::UsuarioSessao().SetArquivoLayout(pasta.filePath("layout.ini"));
        framework::IniciarUsuarioSessao(usuario);
        // Company 1 is the one the report prints; "matching" makes the statement update the row if
        // the database already has it.
        banco->Exec(
            "update or insert into TBEMPRESA (EMP_IDEMPRESA, EMP_RAZAOSOCIAL, EMP_CNPJCPF, "
            "EMP_ENDERECO, EMP_NUMERO, EMP_BAIRRO, EMP_CIDADE, EMP_UF, EMP_CEP) values (1, "
            "'MERCEARIA SAO JOAO LTDA', '11222333000181', 'RUA DAS FLORES', '100', 'CENTRO', "
            "'OSASCO', 'SP', '06029900') matching (EMP_IDEMPRESA)");
        retornos = pasta.filePath("retorno");
        // The archive folder lies inside the return folder, so the same directory serves to check
        // that folders are not listed and that a processed file is moved.
        ASSERT_TRUE(QDir().mkpath(retornos + "/Bkp"));
        banco->Exec(
            "insert into TB_CONFIG_BOLETO (ID, ID_BANCO, AGENCIA, AGENCIA_DIGITO, CONTA, "
            "CONTA_DIGITO, CODIGO_CEDENTE, CARTEIRA, LAYOUT_CNAB, DIR_ARQ_RETORNO) values (1, "
            "'cobBradesco', '1234', '5', '12345', '6', '4567890', '09', 0, ?)",
            {retornos});
        banco->Exec(
            "insert into TBCLIENTE (CLI_IDCLIENTE, CLI_RAZAOSOCIAL, CLI_CNPJCPF, CLI_TPPESSOA, "
            "CLI_INDIE, CLI_ENDUF, CLI_ESTCIVIL, CLI_SITUACAO, CLI_PRODUTORRURAL, "
            "CLI_FILIAR_CLUBE_TIRO, CLI_SINCRONIZADO) values (7, 'CLIENTE SETE', "
            "'12345678909', 'F', '9', 'SC', 'S', 'L', 'N', 'N', 'S')");
        // Title 11 is open and title 12 already settled, both of 150,00, so that one file yields
        // both a located and a settled row.
        for (const auto& [codigo, situacao] : {std::pair{11, "A"}, std::pair{12, "L"}})
            banco->Exec(
                "insert into TBCONTAR (REC_IDRECEBER, REC_IDCLIENTE, REC_SITUACAO, "
                "REC_DTEMISSAO, REC_DTVENCIMENTO, REC_DTCADASTRO, REC_VALOR, "
                "REC_VALOR_AMORTIZADO, REC_VALOR_RESTANTE, REC_VLRJURO, REC_VLRDESCONTO) "
                "values (?, 7, ?, current_date, current_date, current_timestamp, 150, 0, 0, 0, "
                "0)",
                {codigo, QString::fromLatin1(situacao)});
        // The document numbers are the REC_IDRECEBER of the two titles; 150,00 and 150,75 make the
        // footer's 300,75.
        Arquivo("CB0001.RET", Retorno400({{"11", 15000}, {"12", 15075}}));
        // The registry ends with SetUp; the tests open the window directly and do not run commands
        // from it.
        framework::TRegistroComandos comandos;
        RegistrarTelasFinanceiro(comandos);
    }
    void TearDown() override {
        // GoogleTest calls TearDown even after a skip in SetUp, and then nothing was created.
        if (!banco)
            return;
        // Previa finds one preview at a time; a deleted one leaves the top-level widgets, which
        // ends the loop.
        while (auto* previa = Previa())
            delete previa;
        // The window goes before the services and the session it was opened with.
        janela.reset();
        RegistrarServicosContasReceber({});
        // An exception here must not keep the display and the environment below from being reset
        // for the next test.
        try {
            framework::EncerrarUsuarioSessao();
        } catch (...) {
        }
        framework::TMensagemControl::DefinirExibidor(nullptr);
        qunsetenv("BACKOFFICE_CHAVE_SENHAS");
    }
    // The ASSERT leaves only this helper, not the calling test. A file must be written before the
    // tab opens for the first listing to show it, and an existing file of that name is replaced.
    void Arquivo(const QString& nome, const QByteArray& dados) {
        QFile f(retornos + "/" + nome);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(dados);
    }
    // The receivables window and its return tab.
    banking::TfrmBoletoRetorno* AbrirRetorno() {
        // The unique_ptr owns the window, so deletion on close is turned off; otherwise closing it
        // would delete it a second time.
        janela.reset(TfrmContaRManutencao::AbrirJanela<TfrmContaRManutencao>(
            nullptr, framework::TPermissoesCadastroSimples::Todas(), true));
        janela->setAttribute(Qt::WA_DeleteOnClose, false);
        janela->resize(1366, 768);
        janela->show();
        QCoreApplication::processEvents();
        janela->cad_ProcessarRetorno->trigger();
        QCoreApplication::processEvents();
        // Null when no operation is shown or it is another class, which is why the tests check the
        // result before using it.
        return qobject_cast<banking::TfrmBoletoRetorno*>(janela->OperacaoExibida());
    }
    // Moves to the list's row with the keyboard, which reads the file.
    static void Escolher(banking::TfrmBoletoRetorno& aba, const QString& nome) {
        const auto itens = aba.lstArquivos->findItems(nome, Qt::MatchExactly);
        ASSERT_EQ(itens.size(), 1) << qPrintable(nome);
        // The focus comes before the row is cleared, because a view that gains focus without a
        // current item may pick one itself.
        aba.lstArquivos->setFocus();
        aba.lstArquivos->setCurrentRow(-1);
        const int alvo = aba.lstArquivos->row(itens.first());
        // From no current row the first Down lands on row 0, so row 1 takes two presses. The rows
        // above the target become current on the way.
        for (int i = 0; i <= alvo; ++i)
            QTest::keyClick(aba.lstArquivos, Qt::Key_Down);
        ASSERT_EQ(aba.lstArquivos->currentRow(), alvo);
    }
    // Empty when no dialog was shown, which also lets it be used in failure texts without a check.
    QString UltimaMensagem() const {
        return exibidor->Dialogos.isEmpty() ? QString() : exibidor->Dialogos.last().Mensagem;
    }
    // The tests get no pointer to the preview, so it is looked up by class among the top-level
    // windows; null means none is open.
    static banking::TfrmPreviaTitulosCompensados* Previa() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* p = qobject_cast<banking::TfrmPreviaTitulosCompensados*>(w))
                return p;
        return nullptr;
    }

    // Declared first and so destroyed last: the folder is removed after the window, the display
    // and the database are gone.
    QTemporaryDir pasta;
    QString retornos;
    std::unique_ptr<framework::teste::BancoSessao> banco;
    std::shared_ptr<framework::TExibidorTeste> exibidor;
    std::unique_ptr<TfrmContaRManutencao> janela;
};

TEST_F(RetornoBoletosTest, ListsReadsConfirmsAndProcessesFromTheReceivablesWindow) {
    // A second file, so that one entry is left in the list once CB0001.RET is archived.
    Arquivo("CB0002.RET", Retorno400({{"11", 15000}}));
    banking::TfrmBoletoRetorno* aba = AbrirRetorno();
    ASSERT_NE(aba, nullptr);
    EXPECT_EQ(aba->lbDescTela->text(), QStringLiteral("Boleto - Processa retorno"));
    EXPECT_FALSE(aba->btConfirma->isVisible());
    EXPECT_EQ(aba->btCancela->text(), QStringLiteral("Fechar"));
    EXPECT_EQ(aba->btCancela->toolTip(), QStringLiteral("Fechar (Esc)"));
    EXPECT_EQ(aba->btProcessar->toolTip(), QStringLiteral("Processar retorno"));
    EXPECT_EQ(aba->btImprimir->toolTip(), QString::fromUtf8("Imprimir relatório"));
    // At 1366x768 the whole tab and its buttons are in view; the list has the focus.
    EXPECT_LE(aba->width(), janela->width());
    EXPECT_LE(aba->height(), janela->height());
    for (QPushButton* b : {aba->btCancela, aba->btProcessar, aba->btImprimir})
        EXPECT_TRUE(b->isVisible()) << qPrintable(b->text());
    EXPECT_EQ(QApplication::focusWidget(), aba->lstArquivos);
    // Files only: "Bkp" is not listed; nothing is read until a file is chosen.
    QStringList nomes;
    for (int i = 0; i < aba->lstArquivos->count(); ++i)
        nomes << aba->lstArquivos->item(i)->text();
    // Sorted here because the list's own order is not what is checked.
    nomes.sort();
    EXPECT_EQ(nomes, (QStringList{"CB0001.RET", "CB0002.RET"}));
    EXPECT_FALSE(aba->btProcessar->isEnabled());
    EXPECT_FALSE(aba->btImprimir->isEnabled());
    EXPECT_TRUE(exibidor->Dialogos.isEmpty()) << qPrintable(UltimaMensagem());

    // The visible columns, their captions and the footer's sum.
    Escolher(*aba, QStringLiteral("CB0001.RET"));
    ASSERT_TRUE(aba->Retorno().Carregado()) << qPrintable(UltimaMensagem());
    QStringList titulos;
    auto* modelo = aba->gridTitulos->Modelo();
    for (int c = 0; c < modelo->columnCount(); ++c)
        titulos << modelo->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
    EXPECT_EQ(titulos, (QStringList{"Status", QString::fromUtf8("Número Documento"),
                                    QString::fromUtf8("Data Crédito"), "Valor Recebido", "Cod.",
                                    "Cliente"}));
    ASSERT_EQ(modelo->rowCount(), 2);
    EXPECT_EQ(modelo->index(0, 0).data().toString(), banking::kStatusLocalizado);
    EXPECT_EQ(modelo->index(1, 0).data().toString(), banking::kStatusLiquidado);
    EXPECT_EQ(modelo->index(0, 5).data().toString(), QStringLiteral("CLIENTE SETE"));
    EXPECT_EQ(modelo->index(1, 3).data().toString(), QStringLiteral("150,75"));
    EXPECT_EQ(aba->gridTitulos->TextoRodape(3), QStringLiteral("300,75"));
    EXPECT_TRUE(aba->btProcessar->isEnabled());
    EXPECT_TRUE(aba->btImprimir->isEnabled());

    // No keeps everything as it was; Yes settles, archives and lists again.
    exibidor->ResponderDialogo(framework::mrNo);
    aba->btProcessar->click();
    ASSERT_EQ(exibidor->Dialogos.size(), 1);
    EXPECT_EQ(exibidor->Dialogos[0].Titulo, QStringLiteral("Processar retorno"));
    EXPECT_EQ(exibidor->Dialogos[0].Mensagem,
              QStringLiteral("Confirma o processamento do arquivo CB0001.RET?"));
    EXPECT_EQ(banco->Scalar("select REC_SITUACAO from TBCONTAR where REC_IDRECEBER = 11"),
              QStringLiteral("A"));
    exibidor->ResponderDialogo(framework::mrYes);
    aba->btProcessar->click();
    // The recorded dialogs add up: the refused question, the accepted one and the success message.
    ASSERT_EQ(exibidor->Dialogos.size(), 3) << qPrintable(UltimaMensagem());
    EXPECT_EQ(exibidor->Dialogos[2].Titulo, QString::fromUtf8("Concluído"));
    EXPECT_EQ(exibidor->Dialogos[2].Mensagem, QStringLiteral("Arquivo processado com sucesso."));
    // Joining the two columns checks status and user in one query: L followed by GERENTE.
    EXPECT_EQ(banco->Scalar("select REC_SITUACAO || REC_USUARIO_LIQUIDACAO from TBCONTAR where "
                            "REC_IDRECEBER = 11"),
              QStringLiteral("LGERENTE"));
    EXPECT_TRUE(QFile::exists(retornos + "/Bkp/CB0001.RET"));
    EXPECT_EQ(aba->lstArquivos->count(), 1);
    EXPECT_FALSE(aba->Retorno().Carregado());
    EXPECT_FALSE(aba->btProcessar->isEnabled());

    // Esc closes the tab and the list is back.
    QTest::keyClick(aba, Qt::Key_Escape);
    // Lets a deferred close run before the window is asked for its operation.
    QCoreApplication::processEvents();
    EXPECT_EQ(janela->OperacaoExibida(), nullptr);
}

TEST_F(RetornoBoletosTest, AFileGoneBeforeTheClickAndNoFolderAreShown) {
    banking::TfrmBoletoRetorno* aba = AbrirRetorno();
    ASSERT_NE(aba, nullptr);
    // The file goes after the listing was made, so its name can still be chosen and the failure
    // comes from the reading.
    ASSERT_TRUE(QFile::remove(retornos + "/CB0001.RET"));
    Escolher(*aba, QStringLiteral("CB0001.RET"));
    EXPECT_EQ(UltimaMensagem(), banking::kMsgArquivoRetornoIndisponivel);
    EXPECT_FALSE(aba->Retorno().Carregado());
    EXPECT_FALSE(aba->btProcessar->isEnabled());
    QTest::keyClick(aba, Qt::Key_Escape);
    QCoreApplication::processEvents();

    banco->Exec("update TB_CONFIG_BOLETO set DIR_ARQ_RETORNO = NULL");
    // Cleared so that the message checked below can only come from the second opening.
    exibidor->Dialogos.clear();
    AbrirRetorno();
    EXPECT_EQ(UltimaMensagem(), banking::kMsgInformeDiretorioRetorno);
}

TEST_F(RetornoBoletosTest, TheReportPrintsTheGridAsItStandsAndKeepsItsCurrentRow) {
    // The payment of 0 leaves a file that reads without error but gives no rows to print.
    Arquivo("ZERO.RET", Retorno400({{"11", 0}}));
    banking::TfrmBoletoRetorno* aba = AbrirRetorno();
    ASSERT_NE(aba, nullptr);
    // No file chosen; then a file read whose titles were all of value 0.
    try {
        // Called directly because click() does nothing on a disabled button, and so that the
        // exception reaches the test.
        aba->btImprimirClick();
        ADD_FAILURE() << "printed without a chosen file";
    } catch (const framework::EArgumentException& e) {
        EXPECT_EQ(e.Mensagem(), QStringLiteral("Selecione um arquivo de retorno."));
    }
    EXPECT_EQ(Previa(), nullptr);
    Escolher(*aba, QStringLiteral("ZERO.RET"));
    ASSERT_TRUE(aba->Retorno().Carregado());
    EXPECT_FALSE(aba->btImprimir->isEnabled());
    exibidor->Dialogos.clear();
    aba->btImprimirClick();
    // The preview is opened through the event loop, so pending events have to run before it is
    // looked for.
    QTest::qWait(0);
    QCoreApplication::processEvents();
    ASSERT_NE(Previa(), nullptr);
    EXPECT_EQ(UltimaMensagem(),
              QString::fromUtf8("O arquivo selecionado não contém títulos para impressão."));
    delete Previa();

    // A closed grid does nothing.
    aba->Retorno().Esquecer();
    aba->btImprimirClick();
    EXPECT_EQ(Previa(), nullptr);

    Escolher(*aba, QStringLiteral("CB0001.RET"));
    ASSERT_EQ(aba->Retorno().Titulos().RecordCount(), 2);
    // Moves off the first row, so that a report that walks the rows without returning would be
    // noticed at RecNo.
    aba->Retorno().Titulos().MoveTo(1);
    exibidor->Dialogos.clear();
    aba->btImprimir->click();
    // Two rounds, since events handled in the first may post others.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(aba->Retorno().Titulos().RecNo(), 1);
    banking::TfrmPreviaTitulosCompensados* previa = Previa();
    ASSERT_NE(previa, nullptr);
    EXPECT_TRUE(exibidor->Dialogos.isEmpty()) << qPrintable(UltimaMensagem());
    ASSERT_TRUE(previa->Modelo() && previa->Modelo()->Preparado);
    const QString texto = previa->Modelo()->Preparado->PageText(0);
    for (const char* esperado :
         {"MERCEARIA SAO JOAO LTDA", "Detalhes do arquivo: CB0001.RET", "Localizado.", "Liquidado.",
          "150,00", "150,75", "Total R$", "300,75"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(esperado))) << esperado << "\n"
                                                                 << qPrintable(texto);
    // Deleted so that the last part starts without a preview, while CB0001.RET stays loaded for
    // the second print.
    delete previa;

    // Without company 1 the company query's message is the generation failure.
    banco->Exec("delete from TBEMPRESA");
    exibidor->Dialogos.clear();
    aba->btImprimir->click();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(UltimaMensagem(), QString::fromUtf8("Empresa não encontrada para impressão."));
}

}  // namespace
}  // namespace finance
