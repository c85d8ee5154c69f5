// The service-order report tabs and layouts: offscreen at 1366x768 with a scripted message
// service over the embedded database; each layout written to PDF and read with pdftotext.
#include "serviceorders/reports/ui/frm_os_geral_relatorios.h"

#include "framework/session/store/usuario.h"
#include "framework/testing/banco_suite_teste.h"
#include "framework/testing/exibidor_teste.h"
#include "framework/testing/servico_teste.h"
#include "platform/report/report_engine.h"
#include "platform/report/report_painter.h"
#include "platform/ui/editor_data.h"
#include "serviceorders/general/testing/banco_os_geral_teste.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QPointer>
#include <QProcess>
#include <QTemporaryDir>

namespace serviceorders {
namespace {

// Runs a command-line tool and returns its standard output. A tool that cannot start, takes over
// 60 seconds or exits with a non-zero code gives an empty string, so the text checks of the caller
// fail and nothing crashes here.
QString Ferramenta(const QString& programa, const QStringList& argumentos) {
    QProcess p;
    p.start(programa, argumentos);
    // The wait has to come first, because the exit code has a meaning only once the process has
    // ended.
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Today, moved by the given days, at 10:00. The hour is deliberate data: a period that ends today
// must still take in something that happened during the day, not just at midnight.
QString Hoje(int dias = 0) {
    return QDate::currentDate().addDays(dias).toString(Qt::ISODate) + QStringLiteral(" 10:00");
}

// Two orders of customer 5, both opened today by user 2 with user 3 as technician. Order 1 carries
// goods of 1,200.00 and order 2 a service of 34.50, which gives the sum 1.234,50 expected in the
// listing and in the items report.
class BancoRelatorios : public teste::BancoOSGeral {
public:
    BancoRelatorios()
        : BancoOSGeral(testsupport::BancoTeste::Modo::Embarcado, framework::kDefinicaoConexao) {
        Exec(
            "update or insert into TBEMPRESA (EMP_IDEMPRESA, EMP_RAZAOSOCIAL, EMP_ENDERECO) "
            "values (1, 'OFICINA TECNICA', 'RUA A') matching (EMP_IDEMPRESA)");
        // Makes user 3 a technician, so the "Técnico" choice of the tabs has one person to offer
        // while "Atendente" offers more.
        Exec("update TBUSUARIO set USU_TIPO = 'T' where USU_IDUSUARIO = 3");
        Exec("insert into TBPRODUTO (PROD_IDPRODUTO, PROD_DESCRICAO) values (100, 'BUCHA')");
        Exec("insert into TBTRANSPORTADORA (TRA_IDTRANSPORTADORA) values (1)");
        Exec(
            "insert into TBTRANSPCARRO (TCAR_PLACA, TCAR_IDTRANSPORTADORA, TCAR_DESCRICAO) "
            "values ('AAA1111', 1, 'FIORINO')");
        // Both orders are open ('A'), with no closing date, so a report restricted to closed
        // orders finds nothing here.
        for (int o : {1, 2})
            Exec(
                "insert into TB_OSGERAL (ID_OSGERAL, ID_CLIENTE, ID_USUARIO, ID_TECNICO, "
                "SITUACAO, APRAZO, DT_ENTRADA, DT_CADASTRO) values (?, 5, 2, 3, 'A', 'N', ?, ?)",
                {o, Hoje(), Hoje()});
        // The quantity 2 here and the 1 of the service below make up the 3,00 that the items
        // report must print as its total quantity.
        Exec(
            "insert into TB_OSGERAL_ITEM (ID_OSGERAL, ID_PRODUTO, ID_UNIDADE, QUANTIDADE, "
            "VL_UNITARIO, VL_TOTAL) values (1, 100, 'UN', 2, 600, 1200)");
        Exec(
            "insert into TB_OSGERAL_SERVICO (ID_OSGERAL, ID_PRODUTO, ID_UNIDADE, QUANTIDADE, "
            "VL_UNITARIO, VL_TOTAL) values (2, 100, 'UN', 1, 34.5, 34.5)");
        // Delivered today, so the objects report finds it by delivery for today and finds nothing
        // for tomorrow.
        Exec(
            "insert into TB_OSGERAL_OBJETO (ID_OSGERAL, ID_CLIENTE_OBJETO, PROBLEMA, "
            "OBSERVACAO_ENTREGA, DT_ENTREGA) values (1, 2, 'TELA QUEBRADA', 'ENTREGUE', ?)",
            {Hoje()});
        // The trip has fixed dates, unlike the orders, because its printed text is compared
        // literally. The odometer runs from 10 to 52, hence the 42 expected as the distance.
        Exec(
            "insert into TB_OSGERAL_DESLOCAMENTO (ID_OSGERAL, DT_INICIO, DT_FIM, KM_INICIO, "
            "KM_FIM, CAR_PLACA) values (1, '2026-04-06 08:00', '2026-04-06 10:00', 10, 52, "
            "'AAA1111')");
    }
};

// Joins the embedded database with the scripted message service: banco_ reaches the data and
// janelas_ records the dialogs that a tab would have shown.
class RelatoriosOSGeralTest
    : public framework::teste::TesteComBanco<BancoRelatorios, framework::ServicoMensagensTest> {
protected:
    // The session user has to exist before its layout file and code are set. The layout goes to
    // the temporary folder, so a run leaves no settings behind, and code 2 is the user whose
    // rights the last test changes.
    void SetUp() override {
        framework::ServicoMensagensTest::SetUp();
        framework::CriarUsuarioSessao();
        framework::UsuarioSessao().SetArquivoLayout(pasta_.filePath("layout.ini"));
        framework::UsuarioSessao().SetCodigo(2);
    }
    // Undoes SetUp in reverse: the session user ends before the message service that was set up
    // ahead of it.
    void TearDown() override {
        framework::EncerrarUsuarioSessao();
        framework::ServicoMensagensTest::TearDown();
    }
    // Generates the tab's preview; the PDF text, or the warning's message prefixed by "!".
    QString Gerar(framework::TfrmBasicaRelatorioAba& aba, QString* tamanho = nullptr) {
        // The tabs of these tests live on the stack, so Qt must not delete them when they close.
        aba.setAttribute(Qt::WA_DeleteOnClose, false);
        aba.resize(1366, 768);
        // Dialogs of earlier calls stay in the list, so only a growing count tells that this call
        // was refused. Without the count a second Gerar in the same test would report the old
        // warning again.
        const int antes = janelas_->Dialogos.size();
        aba.GerarClick();
        if (janelas_->Dialogos.size() > antes) {
            EXPECT_EQ(janelas_->Dialogos.last().Titulo, QString::fromUtf8("Relatório"));
            // Returns before the export, since a refused tab has no new report to write. The "!"
            // keeps a warning from being taken for report text.
            return QStringLiteral("!") + janelas_->Dialogos.last().Mensagem;
        }
        const QString arquivo = pasta_.filePath("rel.pdf");
        // Writes the report that GerarClick has already prepared, so the PDF comes from the same
        // data as the preview.
        platform::report::ExportPdf(*aba.Modelo()->Preparado, arquivo);
        if (tamanho) {
            const QString info = Ferramenta("pdfinfo", {arquivo});
            // Cuts out the line with the page size and collapses its blanks, so that callers can
            // look for "595 x 842" whatever the column spacing of pdfinfo.
            const qsizetype i = info.indexOf("Page size:");
            *tamanho = info.mid(i, info.indexOf('\n', i) - i).simplified();
        }
        // The -layout option keeps the columns of a row on one text line, and the final "-" sends
        // the text to standard output.
        return Ferramenta("pdftotext", {"-layout", arquivo, "-"});
    }
    QTemporaryDir pasta_;
};

// Checks the default period first, then narrows it to yesterday until tomorrow, which holds both
// orders on whatever day of the month the test runs.
TEST_F(RelatoriosOSGeralTest, ListingAndItemsPrintTheirCaptionsAndSums) {
    TfrmOSGeralRelatorio listagem;
    const QDate hoje = QDate::currentDate();
    // The default runs from the first to the last day of the month. The last day is found by going
    // to the first of the next month and back one day: 1 May, 1 June, 31 May.
    EXPECT_EQ(listagem.edDataIni->Data(), QDate(hoje.year(), hoje.month(), 1));
    EXPECT_EQ(listagem.edDataFim->Data(),
              QDate(hoje.year(), hoje.month(), 1).addMonths(1).addDays(-1));
    EXPECT_EQ(listagem.windowTitle(), "Listagem Geral de OS");
    listagem.edDataIni->DefinirData(hoje.addDays(-1));
    listagem.edDataFim->DefinirData(hoje.addDays(1));
    QString tamanho;
    QString t = Gerar(listagem, &tamanho);
    for (const char* c :
         {"RELATÓRIO DE ORDEM DE SERVIÇO", "ID", "Situação", "Cliente/Razão Social", "Cadastro",
          "Entrada", "Fechamento", "Atendente", "Técnico", "Valor Total", "CLIENTE LIVRE",
          "1.200,00", "34,50", "Valor Total :", "1.234,50", "Aberto", "USUARIO 2",
          "Situação Todas, pagamento Todos. Período de", "OFICINA TECNICA"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(c))) << c << "\n" << t.toStdString();
    // A4 is 595 x 842 points, so this is portrait. The items report below has the two sides
    // swapped, since its columns need the landscape page.
    EXPECT_TRUE(tamanho.contains("595 x 842")) << tamanho.toStdString();
    EXPECT_EQ(listagem.Modelo()->Dados.variables.value("NomeArquivo"), "RelOSGeral");

    TfrmOSGeralRelatorioItens itens;
    itens.edDataIni->DefinirData(hoje.addDays(-1));
    itens.edDataFim->DefinirData(hoje.addDays(1));
    t = Gerar(itens, &tamanho);
    for (const char* c :
         {"RELATÓRIO DE ITENS E SERVIÇOS DA O.S.", "Código", "Descrição do Produto/Serviço",
          "Unid.", "Quant.", "VL Unit. R$", "Total R$", "Razao Social", "ID OS", "Status", "Pagto",
          "BUCHA", "ABERTA", "A VISTA", "3,00", "1.234,50",
          "Situação Todas, pagamento Todos, tipo Todos. Período de"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(c))) << c << "\n" << t.toStdString();
    EXPECT_TRUE(tamanho.contains("842 x 595")) << tamanho.toStdString();
    // The closing period forces the closed orders and back.
    itens.edtPeriodo->setCurrentIndex(2);
    EXPECT_EQ(itens.edtSituacao->currentText(), "Fechadas");
    EXPECT_FALSE(itens.edtSituacao->isEnabled());
    // Both orders are still open, so the forced "Fechadas" leaves no item and the tab answers with
    // its warning.
    EXPECT_EQ(Gerar(itens), QStringLiteral("!") + mensagens_relatorios_os::kNenhumItem);
    // Leaving the closing period must give the situation back: "Todas" again, and open to the
    // user's choice.
    itens.edtPeriodo->setCurrentIndex(0);
    EXPECT_EQ(itens.edtSituacao->currentText(), "Todas");
    EXPECT_TRUE(itens.edtSituacao->isEnabled());
}

// Goes through the kinds of responsible person and then through the period errors. The warnings
// differ, so each step proves which check stopped the report.
TEST_F(RelatoriosOSGeralTest, ResponsiblePersonRulesAndMessages) {
    TfrmOSGeralRelatorio aba;
    EXPECT_FALSE(aba.cbTecnico->isEnabled());
    aba.edtResponsavel->setCurrentIndex(2);  // Técnico: the technicians only
    EXPECT_TRUE(aba.cbTecnico->isEnabled());
    QStringList pessoas;
    // Starts at 1 because the first entry names no person.
    for (int i = 1; i < aba.cbTecnico->count(); ++i)
        pessoas << aba.cbTecnico->itemText(i);
    EXPECT_EQ(pessoas, QStringList({"USUARIO 3"}));
    // The kind is chosen but no person is, which must be refused rather than read as everybody.
    EXPECT_EQ(Gerar(aba), QStringLiteral("!") + mensagens_relatorios_os::kResponsavel);
    aba.edtResponsavel->setCurrentIndex(1);  // Atendente: every user
    // The first entry plus two users, as "Atendente" is not limited to technicians.
    EXPECT_EQ(aba.cbTecnico->count(), 3);
    aba.cbTecnico->setCurrentIndex(aba.cbTecnico->findData(3));
    EXPECT_EQ(aba.Filtro().Atendente, 3);
    // User 3 is the technician of both orders but the attendant of none. An empty result proves
    // that the filter compares the attendant and not just the person.
    EXPECT_EQ(Gerar(aba), QStringLiteral("!") + mensagens_relatorios_os::kNenhumaOrdem);
    aba.edtResponsavel->setCurrentIndex(0);
    EXPECT_FALSE(aba.cbTecnico->isEnabled());
    EXPECT_EQ(aba.cbTecnico->currentData().toInt(), 0);
    aba.edDataIni->Limpar();
    EXPECT_EQ(Gerar(aba), QStringLiteral("!") + mensagens_relatorios_os::kPeriodo);
    aba.edDataIni->DefinirData(QDate::currentDate().addDays(1));
    aba.edDataFim->DefinirData(QDate::currentDate());
    EXPECT_EQ(Gerar(aba), QStringLiteral("!") + mensagens_relatorios_os::kDataFinalAnterior);
}

// Objects are looked up by their delivery date, trips with and without a period.
TEST_F(RelatoriosOSGeralTest, ObjectsAndTrips) {
    TfrmOSGeralRelatorioObjetos objetos;
    objetos.edtPeriodo->setCurrentIndex(2);  // the object's delivery
    // The same day at both ends still has to find the delivery made at 10:00, so the final day
    // counts in full.
    objetos.edDataIni->DefinirData(QDate::currentDate());
    objetos.edDataFim->DefinirData(QDate::currentDate());
    QString t = Gerar(objetos);
    for (const char* c :
         {"RELATÓRIO DE OBJETOS DA O.S.", "Descrição do Objeto", "Nu. Série", "Modelo",
          "Identificador", "Data de Entrada", "Data de Entrega", "ID O.S.", "Histórico de Entrada",
          "Histórico de Entrega", "OBJETO 2", "TELA QUEBRADA", "ENTREGUE"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(c))) << c << "\n" << t.toStdString();
    objetos.edDataIni->DefinirData(QDate::currentDate().addDays(1));
    objetos.edDataFim->DefinirData(QDate::currentDate().addDays(1));
    EXPECT_EQ(Gerar(objetos), QStringLiteral("!") + mensagens_relatorios_os::kNenhumObjeto);

    TfrmOsGeralRelatorioDesloca viagens;
    EXPECT_FALSE(viagens.edDataIni->Data().isValid()) << "both dates empty at first";
    EXPECT_FALSE(viagens.edDataFim->Data().isValid());
    EXPECT_EQ(viagens.Titulo(), "");
    EXPECT_EQ(viagens.cbVeiculo->itemText(1), "AAA1111 - FIORINO");
    QString tamanho;
    // With both dates empty there is no period, and the trip of April 2026 is listed whatever
    // today is.
    t = Gerar(viagens, &tamanho);
    for (const char* c : {"RELATÓRIO DE DESLOCAMENTO DE VÉICULOS", "Código do Cliente:",
                          "Nome do Cliente:", "Placa Carro", "Técnico", "Data/hora Inicio",
                          "Km Inicial", "Data e Hora Final", "km Final", "Km Percorrida",
                          "Qtde Horas", "06/04/2026 08:00", "AAA1111", "42", "USUARIO 3"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(c))) << c << "\n" << t.toStdString();
    EXPECT_TRUE(tamanho.contains("842 x 595"));
    viagens.edDataIni->DefinirData(QDate(2026, 4, 1));
    // One date alone is refused: the period needs both dates or none.
    EXPECT_EQ(Gerar(viagens), QStringLiteral("!") + mensagens_deslocamentos::kInformeDuasDatas);
    viagens.edDataFim->DefinirData(QDate(2026, 4, 30));
    EXPECT_EQ(viagens.Titulo(), QString::fromUtf8("Período de 01/04/2026 a 30/04/2026."));
}

// Without a row in the rights table the opening functions return null; with an active
// "btnOrdemServicos" each of the four opens its tab.
TEST_F(RelatoriosOSGeralTest, OpenedUnderTheRightOfTheServiceOrders) {
    banco_->Exec("delete from TBUSUARIODIREITO where USD_IDUSUARIO = 2");
    // The code is set again after each change to the rights, before the tabs are tried, and the
    // result has to follow the new rows.
    framework::UsuarioSessao().SetCodigo(2);
    EXPECT_EQ(AbrirRelatorioOSGeral(nullptr), nullptr);
    EXPECT_EQ(AbrirRelatorioDeslocamentosOSGeral(nullptr), nullptr);
    banco_->Exec(
        "insert into TBUSUARIODIREITO (USD_IDUSUARIO, USD_MENU, USD_ATIVO) values (2, "
        "'btnOrdemServicos', 'S')");
    framework::UsuarioSessao().SetCodigo(2);
    for (auto abrir : {&AbrirRelatorioOSGeral, &AbrirRelatorioItensOSGeral,
                       &AbrirRelatorioObjetosOSGeral, &AbrirRelatorioDeslocamentosOSGeral}) {
        // The guarded pointer turns null if the tab is deleted elsewhere, so the delete below
        // cannot free it twice.
        QPointer<framework::TfrmBasicaRelatorioAba> aba = abrir(nullptr);
        ASSERT_NE(aba, nullptr);
        delete aba.data();
    }
    // Takes the right away again, so the row added here does not stay in the database after the
    // test.
    banco_->Exec("delete from TBUSUARIODIREITO where USD_IDUSUARIO = 2");
}

}  // namespace
}  // namespace serviceorders
