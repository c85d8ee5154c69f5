/*
 * Drives the real window against a test database and checks its texts, the saved settings, the
 * order of the refusals and complete runs. The fixture shares one database across the tests, but
 * rebuilds the rows, the settings file and the dialog recorder for each. A test sets the window's
 * clock and file chooser, clicks the buttons and then looks at three places: the recorded dialogs,
 * the database and the written file. The clock must be set before show(), because the first show
 * computes the proposed period.
 */
#include "tools/sped/efdcontrib/ui/frm_principal_contribuicoes.h"

#include "framework/messages/core/mensagem_control.h"
#include "framework/startup/core/config_ini.h"
#include "framework/testing/exibidor_teste.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "testsupport/banco_teste.h"
#include "tools/sped/efdcontrib/store/dtm_conexao_contribuicoes.h"
#include "tools/sped/testing/leiaute_efd.h"
#include "tools/sped/testing/verificador_sped.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>

namespace tools::efdcontrib {
namespace {

// A company with an outgoing note and an NFC-e in March 2024.
class JanelaContribuicoes : public ::testing::Test {
protected:
    // One database serves the whole suite, so rows survive from test to test and SetUp has to
    // clear them.
    static void SetUpTestSuite() { banco_ = new testsupport::BancoTeste(); }
    static void TearDownTestSuite() {
        delete banco_;
        banco_ = nullptr;
    }
    // The recorder is installed before any window exists, so messages are collected in Dialogos
    // instead of waiting for a user.
    void SetUp() override {
        exibidor_ = std::make_shared<framework::TExibidorTeste>();
        framework::TMensagemControl::DefinirExibidor(exibidor_);
        c_ = std::make_unique<platform::db::Connection>(banco_->Params());
        // Item tables are emptied before their headers, and TBPRODUTO before the tax settings its
        // rows point to, so the order also holds under foreign keys.
        for (const char* tabela :
             {"TBNFSAIDAITEM", "TBNFSAIDA", "TBCUPOMFISCALITEM", "TBCUPOMFISCAL", "TBPRODUTO",
              "TB_CONFIG_PIS", "TB_CONFIG_COFINS", "TBCLIENTE", "TBEMPRESA", "TB_CONTADOR"}) {
            c_->ExecSQL(QStringLiteral("delete from %1").arg(QLatin1String(tabela)));
        }
        // Rows go in the opposite order to the deletes: tax settings, product, client, then
        // documents with their items. TBUNIDADE and TBCFOP are not emptied above, hence "update or
        // insert". Each of the two items is worth 100 and uses a product at 1.65 % PIS on a full
        // base, so a recalculated item must hold 1.65.
        const char* const comandos[] = {
            "insert into TBEMPRESA (EMP_IDEMPRESA, EMP_RAZAOSOCIAL, EMP_CNPJCPF, EMP_INSCESTRG, "
            "EMP_UF, EMP_CIDADE, EMP_CEP, EMP_ENDERECO, EMP_IND_ATIV, EMP_IND_NAT_PJ, "
            "EMP_SPEDPC_TIPOESCRITURACAO, EMP_SPEDPC_SITUACAOESPECIAL, "
            "EMP_SPEDPC_INCIDENCTRIBUPERIODO, EMP_SPEDPC_METODAPROPRCREDCOMUN, "
            "EMP_SPEDPC_TIPOCONTRAPURPERIODO, EMP_SPEDPC_CRITERIOESCRAPURADOT) values (1, "
            "'Mercado Bom Preço Ltda', '11.222.333/0001-81', '110042490114', 'SP', 'São Paulo', "
            "'01001000', 'Praça', '2', '0', '0', '5', '0', '0', '0', '0')",
            "insert into TB_CONTADOR (ID_CONTADOR, NOME, CPF, CRC, CEP, ENDERECO, CIDADE, UF) "
            "values (1, 'Ana Contadora', '12345678909', '1SP123456', '01001000', 'Rua', "
            "'São Paulo', 'SP')",
            "update or insert into TBUNIDADE (UNI_IDUNIDADE, UNI_DESCRICAO) values ('UN', "
            "'Unidade')",
            "update or insert into TBCFOP (CFOP_IDCFOP, CFOP_DESCRESUMIDA, SPED_CONTRIBUICOES) "
            "values (5102, 'Venda', 'S')",
            "insert into TB_CONFIG_PIS (ID, CST, PC_BC, PC_ALIQUOTA) values (1, '01', 100, 1.65)",
            "insert into TB_CONFIG_COFINS (ID, CST, PC_BC, PC_ALIQUOTA) values (1, '01', 100, "
            "7.6)",
            "insert into TBPRODUTO (PROD_IDPRODUTO, PROD_DESCRICAO, PROD_CODNCM, PROD_IDCSTA, "
            "PROD_IDCSTB, PROD_BASEICMS, PROD_ICMS, PROD_IDUNIDADE, PROD_TIPOITEM, PROD_CFOP, "
            "PROD_CFG_PIS, PROD_CFG_COFINS) values (1, 'Arroz 5kg', '1006.30.21', 0, '00', 100, "
            "18, 'UN', '00', 5102, 1, 1)",
            "insert into TBCLIENTE (CLI_IDCLIENTE, CLI_RAZAOSOCIAL, CLI_TPPESSOA, CLI_CNPJCPF, "
            "CLI_ENDCIDADE, CLI_ENDUF, CLI_ENDERECO) values (21, 'Empório Ltda', 'J', "
            "'33.000.167/0001-01', 'Campinas', 'SP', 'Rua C')",
            "insert into TBNFSAIDA (NFS_IDNFSAIDA, NFS_SERIE, NFS_TIPO, NFS_SITUACAO, "
            "NFS_IDTIPODOCUMENTO, NFS_IDCLIENTE, NFS_DTEMISSAO, NFS_NFE_CHAVE, "
            "NFS_VLRNOTAFISCAL, NFS_VLRPRODUTO) values (1, 1, 'S', 'E', '55', 21, "
            "'2024-03-10 10:00:00', '35240311222333000181550010000000011000000010', 100, 100)",
            "insert into TBNFSAIDAITEM (NFSI_IDNFSAIDA, NFSI_SERIE, NFSI_IDNFSAIDAITEM, "
            "NFSI_IDPRODUTO, NFSI_IDUNIDADE, NFSI_IDCFOP, NFSI_QUANTIDADE, NFSI_VLRTOTAL, "
            "NFSI_IDCSTA, NFSI_IDCSTB) values (1, 1, 1, 1, 'UN', 5102, 1, 100, 0, '00')",
            "insert into TBCUPOMFISCAL (CUF_IDCPFISCAL, CUF_DTEMISSAO, CUF_CANCELADO, "
            "DFE_MODELO, DFE_NUMERO, DFE_SERIE, DFE_CHAVE) values (1, '2024-03-15 09:00:00', "
            "'N', 65, 10, 1, '35240311222333000181650010000000101000000100')",
            "insert into TBCUPOMFISCALITEM (CFI_IDCPFISCAL, CFI_IDITEM, CFI_IDPRODUTO, "
            "CFI_IDUNIDADE, CFI_QUANTIDADE, CFI_VLRTOTAL, CFI_CANCELADO) values (1, 1, 1, 'UN', "
            "1, 100, 'N')",
        };
        for (const char* s : comandos) {
            // Adds the statement's text to a failure message, since the loop alone would not show
            // which insert broke.
            SCOPED_TRACE(s);
            c_->ExecSQL(QString::fromUtf8(s));
        }
        // The folder belongs to this test's own fixture object, so the settings file does not
        // exist yet and no values carry over from another test.
        arquivoIni_ = pasta_.filePath(QStringLiteral("config.ini"));
        config_ = std::make_unique<framework::TConfigINI>(arquivoIni_);
        // Built from the same parameters as c_, so what the window writes can be read back through
        // c_.
        dm_ = std::make_unique<TdtmConexao>(banco_->Params());
    }
    // The exhibitor is set globally; removing it keeps this test's recorder from receiving later
    // messages.
    void TearDown() override { framework::TMensagemControl::DefinirExibidor(nullptr); }

    // Writes ready-made settings with the outgoing notes and NFC-e groups on and the three codes
    // chosen, enough to pass those checks on confirm. It must run before the window is shown,
    // which is when the settings are read. A failed ASSERT in here leaves this helper, not the
    // calling test.
    void Configurar() {
        QFile f(arquivoIni_);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The accented letters are written as UTF-8 bytes and the texts must equal list entries,
        // or the lists open with nothing chosen. The letters following the escapes (o, q, s) are
        // not hex digits, so each escape ends where it should.
        f.write(
            "[SPEDCONTRIBUICOES]\nGerarNFE=0\nGerarNFEP=0\nGerarNFS=1\nGerarNFCE=1\n"
            "CodigoContribuicao=01 - Contribui\xc3\xa7\xc3\xa3o n\xc3\xa3o-cumulativa apurada a "
            "al\xc3\xadquota b\xc3\xa1sica\n"
            "CodigoReceitaPis=691201 - N\xc3\xa3o cumulativo\n"
            "CodigoReceitaCofins=585601 - N\xc3\xa3o cumulativa\n");
    }

    QStringList Itens(const QComboBox* c) const {
        QStringList r;
        for (int i = 0; i < c->count(); ++i) {
            r << c->itemText(i);
        }
        return r;
    }

    // Gives an empty text when no dialog was shown, so a comparison fails with a readable message
    // instead of reading the last element of an empty list.
    QString Ultima() const {
        return exibidor_->Dialogos.isEmpty() ? QString() : exibidor_->Dialogos.last().Mensagem;
    }

    // Returns the first field of the first row, or an empty text when there is no row. Callers
    // multiply amounts by 100 and cast to integer in the SQL, so 1.65 is compared as "165" without
    // depending on how decimals are formatted.
    QString Valor(const char* sql) {
        platform::db::Query q(*c_);
        q.Open(QString::fromUtf8(sql));
        return q.Eof() ? QString() : q.Fields(0).AsString().trimmed();
    }

    static testsupport::BancoTeste* banco_;
    QTemporaryDir pasta_;
    QString arquivoIni_;
    std::shared_ptr<framework::TExibidorTeste> exibidor_;
    std::unique_ptr<platform::db::Connection> c_;
    std::unique_ptr<framework::TConfigINI> config_;
    std::unique_ptr<TdtmConexao> dm_;
};

testsupport::BancoTeste* JanelaContribuicoes::banco_ = nullptr;

// Follows one window from its first show through edits, then opens a second one on the same
// settings to see what was kept.
TEST_F(JanelaContribuicoes, TextosListasPeriodoEConfiguracoes) {
    // A fresh config.ini: the three lists start empty.
    TfrmPrincipal janela(*dm_, *config_);
    // A January date forces the step back over the year's end: the expected period is December
    // 2025, not a month of 2026.
    janela.Hoje = [] { return QDate(2026, 1, 15); };
    janela.show();
    EXPECT_EQ(janela.windowTitle(), QStringLiteral("Geração de SPED Pis/Cofins"));
    EXPECT_EQ(janela.lbDescTela->text(), QStringLiteral("Geração do SPED Pis/Cofins"));
    // The window has to fit on a 1366 by 768 screen even after its layout has grown to the
    // content.
    EXPECT_LE(janela.width(), 1366);
    EXPECT_LE(janela.height(), 768);
    const QStringList meses = Itens(janela.edtMesInicial);
    // An ASSERT rather than an EXPECT, because the lines below index into the list.
    ASSERT_EQ(meses.size(), 12);
    EXPECT_EQ(meses.first(), QStringLiteral("Janeiro"));
    EXPECT_EQ(meses[2], QStringLiteral("Março"));
    EXPECT_EQ(meses.last(), QStringLiteral("Dezembro"));
    const QStringList contribuicao = Itens(janela.edtCodigoContribucaoSocialApurada);
    ASSERT_EQ(contribuicao.size(), 14);
    EXPECT_EQ(contribuicao.first(),
              QStringLiteral("01 - Contribuição não-cumulativa apurada a alíquota básica"));
    EXPECT_EQ(contribuicao.last(),
              QStringLiteral("99 - Contribuição para o PIS/Pasep - Folha de Salários"));
    const QStringList pis = Itens(janela.edtCodigoReceitaPis);
    ASSERT_EQ(pis.size(), 34);
    EXPECT_EQ(pis.first(), QStringLiteral("810902 - Faturamento - PJ em geral (cumulativo)"));
    // Trailing blanks kept: they are the stored values.
    EXPECT_EQ(pis[2], QStringLiteral("810908 - Faturamento - PJ em geral (cumulativo) "));
    EXPECT_EQ(pis.last(), QStringLiteral("763400 - Deposito administrativo"));
    const QStringList cofins = Itens(janela.edtCodigoReceitaCofins);
    ASSERT_EQ(cofins.size(), 32);
    EXPECT_EQ(cofins[3], QStringLiteral("585608 - Não cumulativa "));
    EXPECT_EQ(cofins.last(), QStringLiteral("765000 - Deposito administrativo"));
    for (QComboBox* c : {janela.edtCodigoContribucaoSocialApurada, janela.edtCodigoReceitaPis,
                         janela.edtCodigoReceitaCofins}) {
        // The object name tells which of the three lists failed.
        EXPECT_EQ(c->currentIndex(), -1) << c->objectName().toStdString();
    }
    EXPECT_EQ(janela.chNFE->text(), QStringLiteral("Entradas de Emissão de Terceiros"));
    EXPECT_EQ(janela.chNFEP->text(), QStringLiteral("Entradas de Emissão Própria"));
    EXPECT_EQ(janela.chNFS->text(), QStringLiteral("Notas Fiscal de Saida"));
    EXPECT_EQ(janela.chNFCe->text(), QStringLiteral("NFC-e"));

    // The month before today.
    EXPECT_EQ(janela.edtMesInicial->currentIndex(), 11);
    EXPECT_EQ(janela.edtMesFinal->currentIndex(), 11);
    EXPECT_EQ(janela.edtAno->value(), 2025);
    EXPECT_EQ(janela.edtAno->text(), QStringLiteral("2025"));
    EXPECT_EQ(janela.DataInicial(), QDate(2025, 12, 1));
    EXPECT_EQ(janela.DataFinal(), QDate(2025, 12, 31));

    // The first month is copied into the last.
    janela.edtMesFinal->setCurrentIndex(5);
    janela.edtMesInicial->setCurrentIndex(1);
    EXPECT_EQ(janela.edtMesFinal->currentIndex(), 1);

    // The year's bounds.
    const std::pair<int, bool> anos[] = {{1989, false}, {1990, true}, {2050, true}, {2051, false}};
    for (const auto& [ano, aceito] : anos) {
        SCOPED_TRACE(ano);
        // The recorder keeps earlier dialogs, so each round compares with the count taken just
        // before it.
        const int dialogos = static_cast<int>(exibidor_->Dialogos.size());
        janela.edtAno->setValue(ano);
        // Setting the value in code does not raise editingFinished, so the signal that starts the
        // check is emitted by hand.
        emit janela.edtAno->editingFinished();
        if (aceito) {
            EXPECT_EQ(exibidor_->Dialogos.size(), dialogos);
            EXPECT_EQ(janela.edtAno->value(), ano);
        } else {
            ASSERT_EQ(exibidor_->Dialogos.size(), dialogos + 1);
            EXPECT_EQ(Ultima(), QStringLiteral("Ano digitado inválido"));
            // After a refusal the year goes back to 2025, the year of the month before the fixed
            // date; 1989 or 2051 must not remain.
            EXPECT_NE(janela.edtAno->value(), ano);
        }
    }

    // The codes are stored as they change, the groups as they are ticked.
    janela.edtCodigoReceitaPis->setCurrentIndex(2);
    // The settings file keeps no trailing blank; the entry is found again by its text.
    EXPECT_EQ(config_->SpedContribuicoes().CodigoReceitaPis().trimmed(),
              QStringLiteral("810908 - Faturamento - PJ em geral (cumulativo)"));
    // Index 13 is the last of the 14 entries, which is why the saved text is compared with
    // contribuicao.last().
    janela.edtCodigoContribucaoSocialApurada->setCurrentIndex(13);
    EXPECT_EQ(config_->SpedContribuicoes().CodigoContribuicao(), contribuicao.last());
    janela.edtCodigoReceitaCofins->setCurrentIndex(0);
    EXPECT_EQ(config_->SpedContribuicoes().CodigoReceitaCofins(), cofins.first());
    janela.chNFEP->setChecked(true);
    EXPECT_TRUE(config_->SpedContribuicoes().GerarNFEP());
    // Ticked and then unticked, so that saving is seen for both values and the second window has a
    // definite false to read.
    janela.chNFCe->setChecked(true);
    EXPECT_TRUE(config_->SpedContribuicoes().GerarNFCe());
    janela.chNFCe->setChecked(false);
    EXPECT_FALSE(config_->SpedContribuicoes().GerarNFCe());
    janela.close();

    // A second window reads them back.
    TfrmPrincipal outra(*dm_, *config_);
    outra.Hoje = [] { return QDate(2026, 1, 15); };
    outra.show();
    // This is the entry ending in a blank. The saved text came back without it, so finding index 2
    // shows that the comparison by trimmed text works.
    EXPECT_EQ(outra.edtCodigoReceitaPis->currentIndex(), 2);
    EXPECT_EQ(outra.edtCodigoContribucaoSocialApurada->currentIndex(), 13);
    EXPECT_TRUE(outra.chNFEP->isChecked());
    EXPECT_FALSE(outra.chNFCe->isChecked());
    // The path is not among the saved choices, so a new window starts without one.
    EXPECT_TRUE(outra.edArquivo->text().isEmpty());
}

// Starts from settings that do not exist yet, so no group is ticked and no code chosen. The
// refusals below rely on that state.
TEST_F(JanelaContribuicoes, ChecagensNaOrdemENomeProposto) {
    TfrmPrincipal janela(*dm_, *config_);
    janela.Hoje = [] { return QDate(2024, 4, 10); };
    janela.show();
    QString proposto;
    // Stands in for the file dialog: it records the proposed name and answers with an empty text,
    // as a dismissed dialog would.
    janela.EscolherArquivo = [&](const QString& nome) {
        proposto = nome;
        return QString();
    };
    janela.btProcurar->click();
    EXPECT_EQ(proposto, QStringLiteral("SPEDPISCOFINS_11222333000181_202403_202403"));

    // One stage of the sequence: the change to make, then the message and the focused field
    // expected from the next confirm.
    struct Passo {
        std::function<void()> preparar;
        const char* mensagem;
        QWidget* foco;
    };
    // The path has a lower-case folder, a space and an accented letter, so any rewriting of the
    // chosen text would show in the final comparison.
    const QString escolhido = pasta_.filePath(QStringLiteral("saida/sped março.txt"));
    // The folder has to exist because the path check refuses a missing one; the file itself is not
    // created.
    QDir().mkpath(pasta_.filePath(QStringLiteral("saida")));
    // The stages build on one another: each one mends what the previous confirm complained about
    // and so uncovers the next check. Their order therefore mirrors the order of the checks and
    // cannot be shuffled.
    const Passo passos[] = {
        // An empty file field fails with the path message.
        {[] {}, "Caminho informado para o arquivo  inválido!", janela.edArquivo},
        {[&] {
             janela.EscolherArquivo = [&](const QString&) { return escolhido; };
             janela.btProcurar->click();
             // The first month is set before the last, since changing it overwrites the last. The
             // result is June to March, which must be refused.
             janela.edtMesInicial->setCurrentIndex(5);
             janela.edtMesFinal->setCurrentIndex(2);
         },
         "O Mês Final deve ser maior ou igual ao Mês Inicial", janela.edtMesInicial},
        {[&] { janela.edtMesFinal->setCurrentIndex(5); }, "Selecione o que deve ser Gerado.",
         janela.edArquivo},
        {[&] { janela.chNFS->setChecked(true); }, "Selecione o Código da Contribuição Apurada.",
         janela.edtCodigoContribucaoSocialApurada},
        {[&] { janela.edtCodigoContribucaoSocialApurada->setCurrentIndex(0); },
         "Selecione o Código da Receita do PIS.", janela.edtCodigoReceitaPis},
        {[&] { janela.edtCodigoReceitaPis->setCurrentIndex(0); },
         "Selecione o Código da Receita do COFINS.", janela.edtCodigoReceitaCofins},
    };
    for (const Passo& p : passos) {
        SCOPED_TRACE(p.mensagem);
        p.preparar();
        const int antes = static_cast<int>(exibidor_->Dialogos.size());
        janela.btConfirma->click();
        ASSERT_EQ(exibidor_->Dialogos.size(), antes + 1);
        EXPECT_EQ(Ultima(), QString::fromUtf8(p.mensagem));
        // Focus is only reported in an active window, and a test run may not get one, so the check
        // is waived then.
        EXPECT_TRUE(p.foco->hasFocus() || !janela.isActiveWindow());
        EXPECT_TRUE(janela.isVisible());
    }
    // Nothing was read or changed: the outgoing note's PIS is as stored.
    EXPECT_EQ(Valor("select cast(NFSI_PIS_VLRIMPOSTO * 100 as integer) from TBNFSAIDAITEM"),
              QStringLiteral("0"));
    // The chosen path, lower-case folder included, is used as chosen.
    EXPECT_EQ(janela.edArquivo->text(), escolhido);
}

// The complete way through: corrections, file, list of inconsistencies and closing, with one
// participant whose number is wrong.
TEST_F(JanelaContribuicoes, GeracaoCompletaListaAsChecagensEEncerra) {
    Configurar();
    // A participant whose CNPJ has wrong check digits: the file is still written.
    c_->ExecSQL(QStringLiteral(
        "update TBCLIENTE set CLI_CNPJCPF = '11.111.111/0001-11' where CLI_IDCLIENTE = 21"));
    TfrmPrincipal janela(*dm_, *config_);
    janela.Hoje = [] { return QDate(2024, 4, 10); };
    janela.show();
    const QString escolhido = pasta_.filePath(QStringLiteral("SPEDPISCOFINS.TXT"));
    janela.EscolherArquivo = [&](const QString&) { return escolhido; };
    janela.btProcurar->click();
    // The click returns only after the run has ended, so the window, file and database can be
    // examined directly afterwards.
    janela.btConfirma->click();
    EXPECT_FALSE(janela.isVisible());
    EXPECT_EQ(janela.result(), QDialog::Accepted);
    QFile gerado(escolhido);
    ASSERT_TRUE(gerado.open(QIODevice::ReadOnly));
    // The verifier returns its findings as a list, so an empty list means the file matches the
    // layout.
    EXPECT_EQ(tools::sped::testing::VerificarArquivoSped(
                  gerado.readAll(), tools::sped::testing::LeiauteEfdContribuicoes()),
              QStringList());
    // Exactly two dialogs in a fixed order: the inconsistencies first, then the success message.
    // The ASSERT protects the indexing below.
    ASSERT_EQ(exibidor_->Dialogos.size(), 2);
    EXPECT_TRUE(exibidor_->Dialogos[0].Mensagem.startsWith(
        QStringLiteral("O arquivo foi gerado com as seguintes inconsistências:")));
    // The report shows the number by its digits alone, although the table holds it with
    // punctuation.
    EXPECT_TRUE(exibidor_->Dialogos[0].Mensagem.contains(QStringLiteral("11111111000111")))
        << exibidor_->Dialogos[0].Mensagem.toStdString();
    EXPECT_EQ(exibidor_->Dialogos[1].Mensagem,
              QStringLiteral("Arquivo \"%1\" gerado com exito").arg(escolhido));
    // The corrections were written: the note's PIS at 1.65 %.
    EXPECT_EQ(Valor("select cast(NFSI_PIS_VLRIMPOSTO * 100 as integer) from TBNFSAIDAITEM"),
              QStringLiteral("165"));
}

TEST_F(JanelaContribuicoes, SoNfceRecalculaEEscreveOBloco0) {
    Configurar();
    // Changes one value of the prepared settings and has to come before the window is shown, which
    // reads them once.
    config_->SpedContribuicoes().SetGerarNFS(false);
    TfrmPrincipal janela(*dm_, *config_);
    janela.Hoje = [] { return QDate(2024, 4, 10); };
    janela.show();
    // Confirms the starting point: with the notes still ticked, the missing C170 below would prove
    // nothing.
    ASSERT_FALSE(janela.chNFS->isChecked());
    ASSERT_TRUE(janela.chNFCe->isChecked());
    const QString escolhido = pasta_.filePath(QStringLiteral("nfce.txt"));
    janela.EscolherArquivo = [&](const QString&) { return escolhido; };
    janela.btProcurar->click();
    janela.btConfirma->click();
    EXPECT_EQ(janela.result(), QDialog::Accepted);
    // Both item groups were recalculated.
    EXPECT_EQ(Valor("select cast(NFSI_PIS_VLRIMPOSTO * 100 as integer) from TBNFSAIDAITEM"),
              QStringLiteral("165"));
    EXPECT_EQ(Valor("select cast(PIS_VIMPOSTO * 100 as integer) from TBCUPOMFISCALITEM"),
              QStringLiteral("165"));
    QFile gerado(escolhido);
    ASSERT_TRUE(gerado.open(QIODevice::ReadOnly));
    const QByteArray bytes = gerado.readAll();
    EXPECT_TRUE(bytes.contains("|0140|1|"));
    // The NFC-e appears through a C175 line carrying the item's CFOP 5102, while C170 lines are
    // absent because no notes were chosen.
    EXPECT_TRUE(bytes.contains("|C175|5102|"));
    EXPECT_FALSE(bytes.contains("|C170|"));
}

TEST_F(JanelaContribuicoes, ErroDeUmPassoDeixaAJanelaUsavelEAProximaGeraLimpo) {
    Configurar();
    // Removing this company field makes the run fail partway, after the window's own checks have
    // passed.
    c_->ExecSQL(QStringLiteral("update TBEMPRESA set EMP_IND_ATIV = null"));
    TfrmPrincipal janela(*dm_, *config_);
    janela.Hoje = [] { return QDate(2024, 4, 10); };
    janela.show();
    const QString escolhido = pasta_.filePath(QStringLiteral("sped.txt"));
    janela.EscolherArquivo = [&](const QString&) { return escolhido; };
    janela.btProcurar->click();
    janela.btConfirma->click();
    ASSERT_EQ(exibidor_->Dialogos.size(), 1);
    EXPECT_EQ(Ultima(),
              QStringLiteral("Ocorreu o seguinte erro: \nIndicador de Natureza da Empresa não "
                             "informada."));
    // After an error the window has to stay open with its button and panel enabled, so the user
    // can try again without restarting.
    EXPECT_TRUE(janela.isVisible());
    EXPECT_TRUE(janela.btConfirma->isEnabled());
    EXPECT_TRUE(janela.pnCorpo->isEnabled());
    // A failed run must leave no file behind under the chosen name.
    EXPECT_FALSE(QFile::exists(escolhido));
    c_->ExecSQL(QStringLiteral("update TBEMPRESA set EMP_IND_ATIV = '2'"));
    // The same window, and so the same component object, is used again. Leftovers in it would show
    // as repeated records in the second file.
    janela.btConfirma->click();
    EXPECT_EQ(janela.result(), QDialog::Accepted);
    QFile gerado(escolhido);
    ASSERT_TRUE(gerado.open(QIODevice::ReadOnly));
    const QByteArray bytes = gerado.readAll();
    EXPECT_EQ(tools::sped::testing::VerificarArquivoSped(
                  bytes, tools::sped::testing::LeiauteEfdContribuicoes()),
              QStringList());
    // One company, one accountant: nothing of the failed run came along.
    EXPECT_EQ(bytes.count("\r\n|0140|"), 1);
    EXPECT_EQ(bytes.count("\r\n|0100|"), 1);
}

// Cancels between the two steps: the tax corrections must stay in the database although no file
// results.
TEST_F(JanelaContribuicoes, CancelarDuranteOsBlocosEncerraSemArquivoEMantemAsCorrecoes) {
    Configurar();
    TfrmPrincipal janela(*dm_, *config_);
    janela.Hoje = [] { return QDate(2024, 4, 10); };
    janela.show();
    const QString escolhido = pasta_.filePath(QStringLiteral("SPED.txt"));
    janela.EscolherArquivo = [&](const QString&) { return escolhido; };
    janela.btProcurar->click();
    // Cancel once the blocks have begun (the corrections are done by then).
    QTimer vigia;
    // With an interval of 0 the timer fires whenever events are processed, so it gets its turn
    // inside the run, while the confirm click is still on the stack.
    vigia.setInterval(0);
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        // The label's text is the signal that the blocks have begun. If that wording changes, the
        // cancel is never clicked and the test fails on the results below.
        if (janela.lblGeral->text() == QStringLiteral("Gerando Bloco 0...")) {
            // Stopped before the click, so that a later turn of the event loop does not cancel a
            // second time.
            vigia.stop();
            janela.btCancela->click();
        }
    });
    // Must start before the confirm, because that click does not return until the run is over.
    vigia.start();
    janela.btConfirma->click();
    EXPECT_FALSE(janela.isVisible());
    EXPECT_EQ(janela.result(), QDialog::Rejected);
    EXPECT_FALSE(QFile::exists(escolhido));
    // A cancel is not an error, so no message may have been shown.
    EXPECT_TRUE(exibidor_->Dialogos.isEmpty());
    EXPECT_EQ(Valor("select cast(NFSI_PIS_VLRIMPOSTO * 100 as integer) from TBNFSAIDAITEM"),
              QStringLiteral("165"));
    // Looks for leftovers of the interrupted run in the folder where the file would have gone. The
    // prefix test tolerates other files named after config.ini that may sit beside it.
    for (const QString& f : QDir(pasta_.path()).entryList(QDir::Files)) {
        EXPECT_TRUE(f.startsWith(QStringLiteral("config.ini"))) << f.toStdString();
    }
}

}  // namespace
}  // namespace tools::efdcontrib
