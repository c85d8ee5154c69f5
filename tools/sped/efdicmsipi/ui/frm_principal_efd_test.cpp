/*
 * Drives the window as a user would, through its public widgets, against a test database and an
 * INI file written for each test. Each test sets the clock, opens the window, acts on it and then
 * reads back the widgets, the stored settings, the written file and the recorded messages. The two
 * points where the window reaches outside, the current date and the file dialog, are replaced by
 * lambdas, so no test waits for a person. Message boxes land in a recorder whose list grows
 * through a test, which makes the order of the steps part of what is checked.
 */
#include "tools/sped/efdicmsipi/ui/frm_principal_efd.h"

#include "framework/messages/core/mensagem_control.h"
#include "framework/startup/core/config_ini.h"
#include "framework/testing/exibidor_teste.h"
#include "platform/db/connection.h"
#include "testsupport/banco_teste.h"
#include "tools/sped/testing/impressao_qt.h"
#include "tools/sped/testing/leiaute_efd.h"
#include "tools/sped/testing/verificador_sped.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

namespace tools::efdicmsipi {
namespace {

// The database is created once for the suite, while the rows, the INI file, the message recorder
// and the connection are renewed for each test. A test's window is a local variable and keeps
// references to dm_ and config_, so it is destroyed before them.
class JanelaEfd : public ::testing::Test {
protected:
    static void SetUpTestSuite() { banco_ = new testsupport::BancoTeste(); }
    static void TearDownTestSuite() {
        delete banco_;
        banco_ = nullptr;
    }
    void SetUp() override {
        exibidor_ = std::make_shared<framework::TExibidorTeste>();
        framework::TMensagemControl::DefinirExibidor(exibidor_);
        platform::db::Connection c(banco_->Params());
        // The database outlives each test, so rows left by the previous one are removed here. Item
        // tables come before the tables they belong to, so that a foreign key between them cannot
        // refuse the delete.
        for (const char* tabela : {"TBINVENTARIOITEM", "TBINVENTARIO", "TBNFENTRADAITEM",
                                   "TBNFENTRADA", "TBFORNECEDOR", "TBEMPRESA", "TB_CONTADOR"}) {
            c.ExecSQL(QStringLiteral("delete from %1").arg(QLatin1String(tabela)));
        }
        // The CNPJ is stored with its punctuation so that the proposed file name can show it being
        // stripped. Phone, number and district are left out; a test that needs a complete company
        // has to fill them itself.
        c.ExecSQL(QString::fromUtf8(
            "insert into TBEMPRESA (EMP_IDEMPRESA, EMP_RAZAOSOCIAL, EMP_CNPJCPF, EMP_INSCESTRG, "
            "EMP_UF, EMP_CIDADE, EMP_CEP, EMP_ENDERECO) values (1, 'Mercado Bom Preço Ltda', "
            "'11.222.333/0001-81', '110042490114', 'SP', 'São Paulo', '01001000', 'Praça')"));
        c.ExecSQL(QString::fromUtf8(
            "insert into TB_CONTADOR (ID_CONTADOR, NOME, CPF, CRC, CEP, ENDERECO, CIDADE, UF) "
            "values (1, 'Ana Contadora', '12345678909', '1SP123456', '01001000', 'Rua', "
            "'São Paulo', 'SP')"));
        // The only inventory: its description is what the window's list shows, and its date,
        // 31/12/2025, is what the date field takes when it is chosen.
        c.ExecSQL(QString::fromUtf8(
            "insert into TBINVENTARIO (INV_IDINVENTARIO, INV_SITUACAO, INV_DESCRICAO, "
            "INV_DTINVENTARIO, INV_DTIMPRESSAO, INV_REFMES, INV_REFANO) values (4, 'F', "
            "'Balanço 2025', '2025-12-31', '2026-01-05', 12, 2025)"));
        arquivoIni_ = pasta_.filePath(QStringLiteral("config.ini"));
        QFile f(arquivoIni_);
        // A fatal failure in SetUp makes the test body be skipped, so no test runs on default
        // settings by mistake.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The two code keys hold each other's kind of value on purpose: the MG code sits under the
        // ICMS to pay key and the 090 code under the adjustment key, as the window reads them. The
        // accents are spelled as UTF-8 bytes. The literal is split after \xa9 and \xb5 because the
        // next letters, "d" and "e", are hexadecimal digits and would be taken into the escape.
        f.write(
            "[SPEDFISCAL]\nGerarEntradas=1\nGerarSaidas=0\nGerarCUF=0\nGerarSAT=0\n"
            "GerarNFCE=0\nGerarSaidasA1=0\nGerarInformacoesCartao=0\nPerfil=B - Perfil B\n"
            "CodigoIcmsRecolhidoRecolher=MG029999 - Apura\xc3\xa7\xc3\xa3o do ICMS; Outros "
            "cr\xc3\xa9"
            "ditos para ajuste de apura\xc3\xa7\xc3\xa3o ICMS.\n"
            "CodigoAjusteApuracao=090 - Outras obriga\xc3\xa7\xc3\xb5"
            "es do ICMS\n"
            "CodigoReceita=063-2\n");
        // Closing flushes the buffered text to disk before the settings object is built on the
        // same path.
        f.close();
        config_ = std::make_unique<framework::TConfigINI>(arquivoIni_);
        dm_ = std::make_unique<TdtmConexao>(banco_->Params());
    }
    // The message control is static and outlives the fixture, so this test's recorder is detached
    // from it here.
    void TearDown() override { framework::TMensagemControl::DefinirExibidor(nullptr); }

    // Keeps the list's order and its empty entries, so comparing the result checks both.
    QStringList Itens(const QComboBox* c) const {
        QStringList r;
        for (int i = 0; i < c->count(); ++i) {
            r << c->itemText(i);
        }
        return r;
    }

    static testsupport::BancoTeste* banco_;
    // Removed with its contents when the test ends. It is declared before config_ and dm_, so it
    // is destroyed after them and the INI file exists as long as its reader does.
    QTemporaryDir pasta_;
    QString arquivoIni_;
    std::shared_ptr<framework::TExibidorTeste> exibidor_;
    std::unique_ptr<framework::TConfigINI> config_;
    std::unique_ptr<TdtmConexao> dm_;
};

testsupport::BancoTeste* JanelaEfd::banco_ = nullptr;

TEST_F(JanelaEfd, AbasListasDatasEConfiguracoes) {
    TfrmPrincipal janela(*dm_, *config_);
    // Set after the constructor and before show(), so the default period must be worked out from
    // this date no earlier than the showing. January is used to cross the year: the month before
    // 15/01/2026 is December 2025.
    janela.Hoje = [] { return QDate(2026, 1, 15); };
    janela.show();
    EXPECT_EQ(janela.windowTitle(), QStringLiteral("Geração de SPED Fiscal"));
    EXPECT_LE(janela.width(), 1366);
    EXPECT_LE(janela.height(), 768);
    QStringList abas;
    for (int i = 0; i < janela.pcPrincipal->count(); ++i) {
        abas << janela.pcPrincipal->tabText(i);
    }
    EXPECT_EQ(abas, (QStringList{"Principal", "Inventário", "Ajuste/Benefício/Incentivo",
                                 "ICMS Recolhido ou a Recolher - Operações Próprias", "IPI"}));
    const QStringList ajustes = Itens(janela.cbxAJUcodigo);
    ASSERT_EQ(ajustes.size(), 31);
    EXPECT_EQ(ajustes.first(), QStringLiteral("MG009999 - Apuração do ICMS; Outros débitos para "
                                              "ajuste de apuração ICMS;"));
    EXPECT_EQ(ajustes.last(),
              QStringLiteral("MG059998 - Apuração do ICMS; Débito Especial; ICMS - Outros."));
    const QStringList icms = Itens(janela.cbxCodICMSRecolherRecolhido);
    ASSERT_EQ(icms.size(), 9);
    EXPECT_EQ(icms[7], QStringLiteral("090 - Outras obrigações do ICMS"));
    EXPECT_EQ(Itens(janela.edCodigoIITP),
              (QStringList{"0 - Industrial ou equiparado a industrial", "1 - Outros", ""}));
    // The empty entry comes first, so index 0 means no inventory and the seeded one is index 1.
    EXPECT_EQ(Itens(janela.lcbInventario), (QStringList{"", "Balanço 2025"}));
    EXPECT_EQ(janela.cbxIPIindicadorPeriodo->currentText(), QStringLiteral("0 - Mensal"));
    EXPECT_FALSE(janela.cbxInventarioMotivo->isEnabled());
    EXPECT_EQ(janela.cbxInventarioMotivo->currentText(),
              QStringLiteral("01 - No final do período."));

    // The month before today; the stored options.
    EXPECT_EQ(janela.edtDataInicial->date(), QDate(2025, 12, 1));
    EXPECT_EQ(janela.edtDataFinal->date(), QDate(2025, 12, 31));
    // A widget has the keyboard focus only in an active window, which a test display may not
    // grant; the second half accepts that case.
    EXPECT_TRUE(janela.edtDataInicial->hasFocus() || !janela.isActiveWindow());
    EXPECT_TRUE(janela.ckEntradas->isChecked());
    EXPECT_FALSE(janela.ckSaidas->isChecked());
    EXPECT_EQ(janela.edPerfilAprenstacaoFiscal->currentText(), QStringLiteral("B - Perfil B"));
    EXPECT_TRUE(janela.edArquivo->text().isEmpty());

    // 15/02/2024: the month's last day, the reference month, the due date 15 days later.
    janela.edtDataInicial->setDate(QDate(2024, 2, 15));
    // 2024 is a leap year, so this checks the month's real length: 29 February, and 15 days after
    // the 15th is 1 March. In a common year the due date would fall on 2 March.
    EXPECT_EQ(janela.edtDataFinal->date(), QDate(2024, 2, 29));
    EXPECT_EQ(janela.edtMesReferente->text(), QStringLiteral("02/2024"));
    EXPECT_EQ(janela.edtVENCicms->date(), QDate(2024, 3, 1));
    EXPECT_EQ(janela.edtVENCicms->text(), QStringLiteral("01/03/2024"));

    // The inventory's date follows the choice.
    janela.lcbInventario->setCurrentIndex(1);
    EXPECT_EQ(janela.lcbInventarioData->date(), QDate(2025, 12, 31));

    // The tabs load their codes (crossed keys) when shown; a change is stored at once.
    janela.pcPrincipal->setCurrentIndex(2);
    // This value was stored under CodigoIcmsRecolhidoRecolher, and the 090 code expected on the
    // next tab under CodigoAjusteApuracao. Reading the keys by their names would leave both lists
    // without their stored choice.
    EXPECT_EQ(janela.cbxAJUcodigo->currentText().left(8), QStringLiteral("MG029999"));
    janela.pcPrincipal->setCurrentIndex(3);
    EXPECT_EQ(janela.cbxCodICMSRecolherRecolhido->currentText(),
              QStringLiteral("090 - Outras obrigações do ICMS"));
    EXPECT_EQ(janela.edtCodigoReceita->text(), QStringLiteral("063-2"));
    // The loaded entry is index 7, so choosing 0 is a real change. Qt emits no change signal when
    // the index stays the same, and nothing would then be stored. The adjustment and profile
    // choices below also move away from their loaded entries.
    janela.cbxCodICMSRecolherRecolhido->setCurrentIndex(0);
    EXPECT_EQ(config_->SpedFiscal().CodigoRecolhidoRecolher(),
              QStringLiteral("000 - ICMS a recolher"));
    janela.cbxAJUcodigo->setCurrentIndex(0);
    EXPECT_TRUE(
        config_->SpedFiscal().CodigoAjusteBeneficio().startsWith(QStringLiteral("MG009999")));
    janela.edPerfilAprenstacaoFiscal->setCurrentIndex(2);
    EXPECT_EQ(config_->SpedFiscal().Perfil(), QStringLiteral("C - Perfil C"));

    // A negative adjustment is refused.
    janela.edtAJUvalor->setText(QStringLiteral("-5,00"));
    // setText() does not emit editingFinished, so the signal that Enter or leaving the field would
    // send is emitted by hand to run the validation.
    emit janela.edtAJUvalor->editingFinished();
    ASSERT_FALSE(exibidor_->Dialogos.isEmpty());
    EXPECT_EQ(exibidor_->Dialogos.last().Mensagem, QStringLiteral("Valor não é válido!"));
    EXPECT_EQ(janela.edtAJUvalor->text(), QStringLiteral("0,00"));

    // The check boxes are written when the window closes.
    janela.ckSaidas->setChecked(true);
    janela.ckEntradas->setChecked(false);
    // Unlike the lists above, a check box does not reach the settings at once. Both boxes were
    // flipped from their stored values, 0 and 1, so neither expectation after close() can pass on
    // the old contents.
    EXPECT_FALSE(config_->SpedFiscal().GerarSaidas());
    janela.close();
    EXPECT_TRUE(config_->SpedFiscal().GerarSaidas());
    EXPECT_FALSE(config_->SpedFiscal().GerarEntradas());
}

TEST_F(JanelaEfd, ChecagensNomePropostoEGeracao) {
    TfrmPrincipal janela(*dm_, *config_);
    // Gives the period 01/03/2024 to 31/03/2024, which the proposed name shows as 202403 twice.
    janela.Hoje = [] { return QDate(2024, 4, 10); };
    janela.show();
    // The proposed name by the company's CNPJ (digits only) and the period.
    QString proposto;
    const QString escolhido = pasta_.filePath(QStringLiteral("saida/sped março.txt"));
    // The chosen path has a subfolder, a space and a "ç", so the later run also covers such names.
    // The folder is made here because opening a file for writing does not create it.
    QDir().mkpath(pasta_.filePath(QStringLiteral("saida")));
    // Returning an empty string stands for a dismissed dialog: the proposal is captured, but the
    // file field must stay empty. The missing name check below depends on that.
    janela.EscolherArquivo = [&](const QString& nome) {
        proposto = nome;
        return QString();
    };
    janela.btProcurar->click();
    EXPECT_EQ(proposto, QStringLiteral("SPEDFISCAL_11222333000181_202403_202403"));
    EXPECT_TRUE(janela.edArquivo->text().isEmpty());

    // The two input checks.
    janela.edtDataFinal->setDate(QDate(2024, 2, 1));
    // The end, 01/02/2024, is before the start, 01/03/2024. The file name is missing too, yet just
    // one message appears, so the dates are checked first and the run stops there.
    janela.btConfirma->click();
    ASSERT_EQ(exibidor_->Dialogos.size(), 1);
    EXPECT_EQ(exibidor_->Dialogos.last().Mensagem,
              QStringLiteral("Data Final deve ser maior ou igual Data Inicial."));
    janela.edtDataFinal->setDate(QDate(2024, 3, 31));
    janela.btConfirma->click();
    ASSERT_EQ(exibidor_->Dialogos.size(), 2);
    EXPECT_EQ(exibidor_->Dialogos.last().Mensagem, QStringLiteral("Digite o nome do arquivo"));
    EXPECT_TRUE(janela.isVisible());

    // A period of 2027 stops before any line; an older file stays.
    janela.EscolherArquivo = [&](const QString&) { return escolhido; };
    janela.btProcurar->click();
    EXPECT_EQ(janela.edArquivo->text(), escolhido);
    {
        // The inner scope destroys the QFile, which writes out and closes it before the window
        // works on the same path.
        QFile antigo(escolhido);
        ASSERT_TRUE(antigo.open(QIODevice::WriteOnly));
        antigo.write("antigo");
    }
    // Changing the start also moves the end to 31/01/2027, so the date check passes and the
    // refusal comes from the layout version.
    janela.edtDataInicial->setDate(QDate(2027, 1, 1));
    janela.btConfirma->click();
    ASSERT_EQ(exibidor_->Dialogos.size(), 3);
    EXPECT_EQ(exibidor_->Dialogos.last().Mensagem,
              QStringLiteral("Ocorreu o seguinte erro: \nVersão do layout não implementada!"));
    // After a failed run the same window must accept another try; the March run below relies on
    // this.
    EXPECT_TRUE(janela.btConfirma->isEnabled());
    EXPECT_TRUE(janela.isVisible());
    {
        QFile antigo(escolhido);
        ASSERT_TRUE(antigo.open(QIODevice::ReadOnly));
        EXPECT_EQ(antigo.readAll(), QByteArray("antigo"));
    }

    // March 2024: the file is written, its checks are listed, then the success; the window
    // closes.
    janela.edtDataInicial->setDate(QDate(2024, 3, 1));
    // Setting the start back has also returned the end to 31/03/2024, so this run replaces the
    // older file.
    janela.btConfirma->click();
    EXPECT_FALSE(janela.isVisible());
    EXPECT_EQ(janela.result(), QDialog::Accepted);
    QFile gerado(escolhido);
    ASSERT_TRUE(gerado.open(QIODevice::ReadOnly));
    const QByteArray bytes = gerado.readAll();
    // The verifier returns its complaints as a list, so an empty list means that the file matches
    // the layout.
    EXPECT_EQ(tools::sped::testing::VerificarArquivoSped(bytes,
                                                         tools::sped::testing::LeiauteEfdIcmsIpi()),
              QStringList());
    // Three messages come from the refused attempts. Success alone makes four; with a list of
    // inconsistencies there are five, and the list is at index 3.
    ASSERT_GE(exibidor_->Dialogos.size(), 4);
    // The company row lacks its phone and address details: the component's checks are
    // listed before the success box.
    if (exibidor_->Dialogos.size() == 5) {
        EXPECT_TRUE(exibidor_->Dialogos[3].Mensagem.startsWith(
            QStringLiteral("O arquivo foi gerado com as seguintes inconsistências:")));
    }
    EXPECT_EQ(exibidor_->Dialogos.last().Mensagem,
              QStringLiteral("Arquivo \"%1\" gerado com exito").arg(escolhido));
}

TEST_F(JanelaEfd, CancelarDuranteAGeracaoFechaSemArquivo) {
    TfrmPrincipal janela(*dm_, *config_);
    janela.Hoje = [] { return QDate(2024, 4, 10); };
    janela.show();
    const QString escolhido = pasta_.filePath(QStringLiteral("SPED.txt"));
    janela.EscolherArquivo = [&](const QString&) { return escolhido; };
    janela.btProcurar->click();
    // The cancel is clicked at the run's first progress report.
    QTimer::singleShot(0, janela.btCancela, [&] { janela.btCancela->click(); });
    // The run takes place inside this click(), so the queued cancel can fire only while the run
    // processes events. If it did not, the run would finish and leave a file.
    janela.btConfirma->click();
    EXPECT_FALSE(janela.isVisible());
    EXPECT_EQ(janela.result(), QDialog::Rejected);
    EXPECT_FALSE(QFile::exists(escolhido));
    // A cancel is the user's own choice and shows neither an error nor a success box.
    EXPECT_TRUE(exibidor_->Dialogos.isEmpty());
    // Nothing but the settings (and their lock) in the folder: no temporary file either.
    for (const QString& f : QDir(pasta_.path()).entryList(QDir::Files)) {
        EXPECT_TRUE(f.startsWith(QStringLiteral("config.ini"))) << f.toStdString();
    }
}

// A supplier whose CNPJ has wrong check digits: the file is still written and the check
// message naming it comes before the success box.
TEST_F(JanelaEfd, ParticipanteInvalidoListadoAntesDoSucesso) {
    // The statements run from referenced to referencing rows: unit, CFOP, product, supplier, note,
    // item. The first three use "update or insert" because SetUp does not empty those tables and
    // the rows may already exist. The note's dates, 2 and 3 March 2024, fall in the proposed
    // period, and the INI file has entries switched on. For the supplier's 111111110001 the
    // weighted sum is 46, remainder 2, so the first check digit should be 9; the full pair is 91,
    // not 11.
    platform::db::Connection c(banco_->Params());
    for (const char* s : {
             "update or insert into TBUNIDADE (UNI_IDUNIDADE, UNI_DESCRICAO) values ('UN', "
             "'Unidade')",
             "update or insert into TBCFOP (CFOP_IDCFOP, CFOP_DESCRESUMIDA, SPED_FISCAL) values "
             "(1102, 'Compra', 'S')",
             "update or insert into TBPRODUTO (PROD_IDPRODUTO, PROD_DESCRICAO, PROD_CODNCM, "
             "PROD_IDCSTA, PROD_IDCSTB, PROD_BASEICMS, PROD_ICMS, PROD_IDUNIDADE, PROD_TIPOITEM) "
             "values (1, 'Arroz 5kg', '1006.30.21', 0, '00', 100, 18, 'UN', '00')",
             "insert into TBFORNECEDOR (FOR_IDFORNECEDOR, FOR_TPPESSOA, FOR_RAZAOSOCIAL, "
             "FOR_CNPJCPF, FOR_INSCESTRG, FOR_ENDCIDADE, FOR_ENDUF, FOR_ENDERECO) values (10, "
             "'J', 'Atacado Sul', '11.111.111/0001-11', 'ISENTO', 'São Paulo', 'SP', 'Rua A')",
             "insert into TBNFENTRADA (NFE_IDNFENTRADA, NFE_IDFORNECEDOR, NFE_SITUACAO, "
             "NFE_SPEDFISCAL, NFE_DTEMISSAO, NFE_DTENTRADA, NFE_NUMERO, NFE_IDTIPODOCUMENTO, "
             "NFE_SERIE, NFE_VLRNOTAFISCAL, NFE_VLRPRODUTO) values (1, 10, 'F', 'S', "
             "'2024-03-02', '2024-03-03', 101, '55', '1', 50, 50)",
             "insert into TBNFENTRADAITEM (NFEI_IDNFENTRADA, NFEI_IDNFENTRADAITEM, "
             "NFEI_IDPRODUTO, NFEI_IDUNIDADE, NFEI_IDCSTA, NFEI_IDCSTB, NFEI_IDCFOP, "
             "NFEI_QUANTDIGITADA, NFEI_VLRTOTAL) values (1, 1, 1, 'UN', 0, '00', 1102, 1, 50)",
         }) {
        SCOPED_TRACE(s);
        c.ExecSQL(QString::fromUtf8(s));
    }
    // Without it the company's own fields would add messages of their own.
    c.ExecSQL(QString::fromUtf8(
        "update TBEMPRESA set EMP_FONE = '1133334444', EMP_NUMERO = '100', EMP_BAIRRO = 'Sé'"));
    TfrmPrincipal janela(*dm_, *config_);
    janela.Hoje = [] { return QDate(2024, 4, 10); };
    janela.show();
    const QString escolhido = pasta_.filePath(QStringLiteral("SPEDFISCAL.txt"));
    janela.EscolherArquivo = [&](const QString&) { return escolhido; };
    janela.btProcurar->click();
    janela.btConfirma->click();
    // Inconsistencies are only reported: the run still counts as a success and closes the window.
    EXPECT_EQ(janela.result(), QDialog::Accepted);
    QFile gerado(escolhido);
    ASSERT_TRUE(gerado.open(QIODevice::ReadOnly));
    const QByteArray bytes = gerado.readAll();
    // The participant's code is "F" followed by the supplier's id, 10, and the invalid CNPJ is
    // written as stored, less its punctuation.
    EXPECT_TRUE(bytes.contains("|0150|F10|Atacado Sul|1058|11111111000111|"));
    // Exactly two boxes, the list and then the success, so the whole list comes in a single
    // message.
    ASSERT_EQ(exibidor_->Dialogos.size(), 2);
    const QString aviso = exibidor_->Dialogos[0].Mensagem;
    EXPECT_TRUE(
        aviso.startsWith(QStringLiteral("O arquivo foi gerado com as seguintes inconsistências:")))
        << aviso.toStdString();
    EXPECT_TRUE(aviso.contains(QStringLiteral("11111111000111"))) << aviso.toStdString();
    EXPECT_EQ(exibidor_->Dialogos[1].Mensagem,
              QStringLiteral("Arquivo \"%1\" gerado com exito").arg(escolhido));
}

}  // namespace
}  // namespace tools::efdicmsipi
