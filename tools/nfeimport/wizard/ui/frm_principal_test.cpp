// The import wizard offscreen on a fresh embedded database with a signed fixture note taken
// from the received documents: page 1's checks (no note, an entry date before the issue, the
// same day), "Voltar" only on page 2, "no" to the supplier question registering nothing, page
// 3 refusing an item without product, a due date before the issue refused, and the import
// writing one open entry with its lines and installment; the same note again stops with the
// entry already made.
#include "tools/nfeimport/wizard/ui/frm_principal.h"

#include "framework/testing/servico_teste.h"
#include "platform/base/currency.h"
#include "platform/db/errors.h"
#include "purchasing/entries/testing/banco_compras_teste.h"
#include "testsupport/relay_tcp.h"
#include "tools/nfeimport/datamodule/store/dtm_conexao.h"
#include "tools/nfeimport/datamodule/store/itens_nota_importacao.h"
#include "tools/nfeimport/datamodule/store/leitura_nfe_importacao.h"
#include "tools/nfeimport/note/store/gravacao_nota_importada_firedac.h"
#include "tools/nfeimport/testing/nfe_fornecedor_teste.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

namespace tools::nfeimport {
namespace {

using P = TPaginaAssistente;
using purchasing::teste::BancoCompras;
namespace t = textos_assistente;

// Names the connection definition of the suite's database; the data module opened by each test
// connects through the same name.
const QString kDefinicao = QStringLiteral("AssistenteImportacao");

// One database serves the whole suite, while the data module, item tables, reader and form are
// rebuilt for each test. Dialogs do not wait for a user: a test queues its answer with
// ResponderDialogo before the step that asks, and reads the text afterwards with UltimaMensagem.
class FrmPrincipalTest : public framework::ServicoMensagensTest {
public:
    static void SetUpTestSuite() {
        banco_ = new BancoCompras(kDefinicao);
        // Preparar takes the database as a parameter so that the relay test can fill a second one
        // in the same way.
        Preparar(*banco_);
    }
    // The company and the two products the fixture note's items are tied to.
    static void Preparar(BancoCompras& b) {
        b.Exec(
            "update or insert into TBEMPRESA (EMP_IDEMPRESA, EMP_RAZAOSOCIAL, EMP_CNPJCPF, EMP_UF, "
            "EMP_REGIMETRIBUTARIO) values (1, 'EMPRESA', '12.345.678/0001-95', 'MG', 'N')");
        // An update only: the row for MG must already exist in the new database.
        b.Exec("update TBUF set UF_ICMS = 18, UF_FCP = 2 where UF_IDUF = 'MG'");
        b.Produto(10, QStringLiteral("CAMISETA CADASTRADA"));
        b.Produto(11, QStringLiteral("BERMUDA CADASTRADA"));
        // Only product 10 gets a bar code. In the tests the note's first item arrives tied to a
        // product and the second does not, which gives page 3 something to refuse.
        b.Exec("insert into TBEAN (EAN_CODEAN, EAN_IDPRODUTO) values ('7891234567895', 10)");
    }
    static void TearDownTestSuite() {
        delete banco_;
        banco_ = nullptr;
    }
    void SetUp() override {
        framework::ServicoMensagensTest::SetUp();
        // Each test starts without entries, supplier or supplier codes.
        LimparEntradas();
        banco_->Exec("delete from TBCODFORNECEDOR");
        banco_->Exec("delete from TBFORNECEDOR");
        Abrir({});
    }
    // Builds the whole chain again and may be called more than once in a test. The arguments are
    // the program's switches by position, "/1" turning one on: "/1" in fifth place is switch 5.
    void Abrir(const QStringList& argumentos, const QString& definicao = kDefinicao) {
        // Released from the form down, since each object holds references to the ones below it,
        // and before the new ones are made, so that two sets never exist together.
        form_.reset();
        leitura_.reset();
        itens_.reset();
        dtm_.reset();
        TAmbienteDtmConexao a;
        a.PastaPrograma = pasta_.path();
        a.Argumentos = argumentos;
        dtm_ = std::make_unique<TdtmConexao>(definicao, a);
        // The folder of the test certificates is added before any note is read.
        dtm_->FxNFe().SSL().Confianca().SetPastaAdicional(
            dfe::nfe::testing::Pki().clientes.Pasta());
        itens_ = std::make_unique<TItensNotaImportacao>(*dtm_);
        leitura_ = std::make_unique<TLeituraNFeImportacao>(*dtm_, *itens_);
        // The base note, unless a test chose its own.
        if (xml_.isEmpty()) {
            const auto n = assinador_.Assinar();
            xml_ = teste::AssinadorNFeFornecedor::Proc(
                n.nfe, teste::AssinadorNFeFornecedor::Protocolo(n.chave, n.digest));
        }
        // A failed ASSERT leaves only this function, not the test; the form is then not created.
        ASSERT_TRUE(xml_.contains(QStringLiteral("<nfeProc")));
        ASSERT_EQ(assinador_.ErroEsquema(xml_), QString());
        CriarForm();
    }
    // Separate from Abrir because a finished import closes the wizard: a test can open a fresh one
    // over the same data module.
    void CriarForm() {
        form_ = std::make_unique<TfrmPrincipal>(*dtm_, *itens_, *leitura_, pasta_.path());
        // The lambda reads xml_ when the button is clicked, so it serves whichever note the test
        // has at that moment.
        form_->EscolherDocumento = [this] { return xml_; };
        // The item dialog: item 2 tied to product 11, both items on the entry CFOP 1102.
        form_->AbrirItens = [this] {
            auto& m = itens_->tmpMercadoria;
            for (const int numero : {1, 2}) {
                // Locate puts the cursor on the item's row, which the edit and PostarLinha then
                // work on.
                ASSERT_TRUE(m.Locate({QStringLiteral("numero")}, {numero}));
                m.Edit();
                if (numero == 2) {
                    m.SetValue(QStringLiteral("IdProduto"), 11);
                    m.SetValue(QStringLiteral("DescricaoCadastro"),
                               QStringLiteral("BERMUDA CADASTRADA"));
                }
                m.SetValue(QStringLiteral("CFOP"), 1102);
                itens_->PostarLinha();
            }
        };
        form_->resize(1040, 580);
        form_->show();
        QApplication::processEvents();
    }
    // The same order as in Abrir: the form goes first and the data module last.
    void TearDown() override {
        form_.reset();
        leitura_.reset();
        itens_.reset();
        dtm_.reset();
        framework::ServicoMensagensTest::TearDown();
    }
    void F12() {
        QTest::keyClick(form_.get(), Qt::Key_F12);
        // Lets the events queued by the key be handled before the test looks at the form.
        QApplication::processEvents();
    }
    // Empty when no dialog has appeared yet, so a comparison fails cleanly instead of reading past
    // an empty list.
    QString UltimaMensagem() {
        return janelas_->Dialogos.isEmpty() ? QString() : janelas_->Dialogos.last().Mensagem;
    }
    // No purchase entry yet (open ones only: each test leaves its entry open or closed).
    void LimparEntradas() {
        banco_->Exec("delete from TBCONTAP");
        // Closed entries are set back to open before the deletion. The header table is the last of
        // the list, after the rows that belong to it.
        banco_->Exec("update TBNFENTRADA set NFE_SITUACAO = 'A'");
        for (const char* tabela : {"TBNFENTRADADUPLICATA", "TBNFENTRADAITEM", "TBNFENTRADA"})
            banco_->Exec(QStringLiteral("delete from %1").arg(QString::fromLatin1(tabela)));
    }
    // Through pages 1 and 2 with the note read, the entry date of the issue and a new supplier.
    void AteProdutos() {
        // The note comes from the received documents, so edArquivo stays empty in the tests that
        // use this path.
        form_->btPesquisar->click();
        ASSERT_EQ(form_->Pagina(), P::Arquivo);
        F12();
        ASSERT_EQ(form_->Pagina(), P::Fornecedor) << UltimaMensagem().toStdString();
        // The answer is queued before the key, since the question appears while F12 is still being
        // handled.
        janelas_->ResponderDialogo(framework::mrYes);
        F12();
        ASSERT_EQ(form_->Pagina(), P::Produtos) << UltimaMensagem().toStdString();
    }

    static BancoCompras* banco_;
    QTemporaryDir pasta_;
    teste::AssinadorNFeFornecedor assinador_;
    QString xml_;
    // Declared in the order they depend on each other, so that their destruction, which runs
    // backwards, also starts with the form.
    std::unique_ptr<TdtmConexao> dtm_;
    std::unique_ptr<TItensNotaImportacao> itens_;
    std::unique_ptr<TLeituraNFeImportacao> leitura_;
    std::unique_ptr<TfrmPrincipal> form_;
};
BancoCompras* FrmPrincipalTest::banco_ = nullptr;

// At the window's own size, on every page, the heading keeps the height of its text and the
// window with its frame fits a 1366x768 screen.
TEST_F(FrmPrincipalTest, TheHeadingKeepsItsHeightOnEveryPage) {
    form_->show();
    auto* cabecalho = form_->findChild<QLabel*>(QStringLiteral("lbCabecalho"));
    ASSERT_NE(cabecalho, nullptr);
    EXPECT_EQ(cabecalho->text(), t::kCabecalho);
    for (int p = 0; p < form_->pcPaginas->count(); ++p) {
        SCOPED_TRACE(p);
        // The stack is moved directly, without MostrarPagina, so pages are measured without a note
        // and without their checks.
        form_->pcPaginas->setCurrentIndex(p);
        // Forces the layout to be computed now; otherwise the heights read below could still be
        // those of the previous page.
        form_->layout()->activate();
        EXPECT_GE(cabecalho->height(), cabecalho->sizeHint().height());
        // 40 pixels are allowed for the title bar and frame, which leaves the form at most 728
        // high; the 16 of the next check leave it at most 1350 wide.
        EXPECT_LE(form_->height() + 40, 768) << form_->height();
        EXPECT_LE(form_->width() + 16, 1366) << form_->width();
    }
}

TEST_F(FrmPrincipalTest, TheFileAndSupplierPages) {
    EXPECT_EQ(form_->windowTitle(), t::kTituloJanela);
    EXPECT_EQ(form_->Pagina(), P::Arquivo);
    EXPECT_EQ(form_->lbPasso->text(), QStringLiteral("Arquivo XML"));
    EXPECT_FALSE(form_->btVoltar->isEnabled());
    EXPECT_GE(form_->minimumWidth(), 960);
    // Without a note the first rule already fails and the page stays.
    F12();
    EXPECT_EQ(form_->Pagina(), P::Arquivo);
    EXPECT_EQ(UltimaMensagem(), t::kSemNota);

    form_->btPesquisar->click();
    EXPECT_EQ(form_->Campos.value(QStringLiteral("Numero"))->text(), QStringLiteral("10"));
    EXPECT_EQ(form_->Campos.value(QStringLiteral("RazaoSocial"))->text(),
              QStringLiteral("EMPRESA TESTE LTDA"));
    // Code 0 shows that the supplier is not registered yet; the same text decides later between
    // registering and updating.
    EXPECT_EQ(form_->Campos.value(QStringLiteral("CodigoFornecedor"))->text(), QStringLiteral("0"));
    const QDateTime emissao = leitura_->Dados().Emissao;
    form_->edDataEntrada->setDateTime(emissao.addDays(-1));
    F12();
    EXPECT_EQ(form_->Pagina(), P::Arquivo);
    EXPECT_EQ(UltimaMensagem(), t::kEntradaAntesEmissao);
    // Cleared, the entry date is asked for.
    form_->btLimparEntrada->click();
    F12();
    EXPECT_EQ(UltimaMensagem(), t::kSemDataEntrada);
    form_->btHojeEntrada->click();
    EXPECT_EQ(form_->edDataEntrada->date(), QDate::currentDate());
    // The day of the issue at midnight may be earlier than the hour of issue, yet it passes,
    // because the check compares dates without their times.
    form_->edDataEntrada->setDateTime(QDateTime(emissao.date(), QTime(0, 0)));
    F12();
    ASSERT_EQ(form_->Pagina(), P::Fornecedor);
    EXPECT_TRUE(form_->btVoltar->isEnabled());
    EXPECT_EQ(form_->lbPainelFornecedor->text(), t::kPainelNovo);
    // Going back only changes the page: the note stays loaded, and the next F12 passes page 1
    // without reading it again.
    form_->btVoltar->click();
    EXPECT_EQ(form_->Pagina(), P::Arquivo);
    F12();
    ASSERT_EQ(form_->Pagina(), P::Fornecedor);

    // "No" registers nothing.
    const int fornecedores = banco_->Inteiro("select count(*) from TBFORNECEDOR");
    janelas_->ResponderDialogo(framework::mrNo);
    F12();
    EXPECT_EQ(form_->Pagina(), P::Fornecedor);
    EXPECT_EQ(UltimaMensagem(), t::kNovoFornecedor);
    // The count from before the question shows that the refusal wrote nothing; the later check
    // expects exactly one more.
    EXPECT_EQ(banco_->Inteiro("select count(*) from TBFORNECEDOR"), fornecedores);
    janelas_->ResponderDialogo(framework::mrYes);
    F12();
    EXPECT_EQ(form_->Pagina(), P::Produtos);
    EXPECT_EQ(UltimaMensagem(), t::kFornecedorCadastrado);
    EXPECT_EQ(banco_->Inteiro("select count(*) from TBFORNECEDOR"), fornecedores + 1);
    // The new key replaces the 0 in the field.
    EXPECT_GT(form_->Campos.value(QStringLiteral("CodigoFornecedor"))->text().toInt(), 0);
    // From page 3 on there is no way back, the supplier being already written.
    EXPECT_FALSE(form_->btVoltar->isEnabled());
}

TEST_F(FrmPrincipalTest, ItemsInstallmentsAndTheImport) {
    LimparEntradas();
    AteProdutos();
    ASSERT_EQ(form_->gdItens->rowCount(), 2);
    // Red marks the item without a product, blue the one already tied.
    EXPECT_EQ(form_->gdItens->item(1, 0)->foreground().color(), QColor(Qt::red));
    EXPECT_EQ(form_->gdItens->item(0, 0)->foreground().color(), QColor(Qt::blue));
    // Refused while item 2 has no product; the message begins with the heading of that list.
    F12();
    EXPECT_EQ(form_->Pagina(), P::Produtos);
    EXPECT_TRUE(UltimaMensagem().startsWith(t::kNaoCadastrados)) << UltimaMensagem().toStdString();
    form_->btAlterarItens->click();
    EXPECT_EQ(form_->gdItens->item(1, 0)->foreground().color(), QColor(Qt::blue));
    F12();
    // One step to page 4, and not to page 5, because this note has installments.
    ASSERT_EQ(form_->Pagina(), P::Duplicatas) << UltimaMensagem().toStdString();
    ASSERT_GE(form_->gdDuplicatas->rowCount(), 1);
    const QDate emissao = leitura_->Dados().Emissao.date();
    // One day before the issue is the nearest refused date. The accepted one, 40 days after it, is
    // looked for in the database at the end.
    EXPECT_FALSE(form_->AlterarVencimento(0, emissao.addDays(-1)));
    EXPECT_EQ(UltimaMensagem(), t::kVencimentoAntesEmissao);
    EXPECT_TRUE(form_->AlterarVencimento(0, emissao.addDays(40)));
    F12();
    ASSERT_EQ(form_->Pagina(), P::Conferencia);
    EXPECT_EQ(form_->btAvancar->text(), QStringLiteral("Importar"));

    // "No" imports nothing; "yes" writes the open entry and ends.
    janelas_->ResponderDialogo(framework::mrNo);
    // Answered with "no": the question is the plain one, as no status was queried in this test.
    F12();
    EXPECT_EQ(UltimaMensagem(), t::kPerguntaImportar);
    EXPECT_EQ(banco_->Inteiro("select count(*) from TBNFENTRADA"), 0);
    janelas_->ResponderDialogo(framework::mrYes);
    F12();
    QApplication::processEvents();
    EXPECT_EQ(UltimaMensagem(), t::kSucesso);
    // The finished import closes the form, which is how success differs from the failures that
    // leave it open.
    EXPECT_FALSE(form_->isVisible());
    EXPECT_EQ(banco_->Inteiro("select count(*) from TBNFENTRADA where NFE_SITUACAO = 'A' and "
                              "NFE_NUMERO = 10"),
              1);
    const int nota = banco_->Inteiro("select NFE_IDNFENTRADA from TBNFENTRADA");
    EXPECT_EQ(
        banco_->Inteiro("select count(*) from TBNFENTRADAITEM where NFEI_IDNFENTRADA = ?", {nota}),
        2);
    // The stored due date is the one typed on page 4, so the import takes the installments from
    // the edited table and not from the note's XML.
    EXPECT_EQ(banco_
                  ->Scalar("select DT_VENCIMENTO from TBNFENTRADADUPLICATA where "
                           "ID_NFENTRADA = ?",
                           {nota})
                  .toDate(),
              emissao.addDays(40));
}

TEST_F(FrmPrincipalTest, TheSameNoteAgainStopsAtTheImport) {
    // SetUp has emptied the entries, so the count is 0 and the block below makes the first entry.
    const int antes = banco_->Inteiro("select count(*) from TBNFENTRADA");
    if (antes == 0) {
        // The note entered first, as the user would have done.
        AteProdutos();
        form_->btAlterarItens->click();
        // The first F12 goes from the items to the installments, the second on to the final page.
        F12();
        F12();
        janelas_->ResponderDialogo(framework::mrYes);
        F12();
        ASSERT_EQ(UltimaMensagem(), t::kSucesso);
        // The first import closed its wizard; the second runs on a new form over the same
        // database.
        CriarForm();
    }
    ASSERT_EQ(banco_->Inteiro("select count(*) from TBNFENTRADA"), 1);
    AteProdutos();
    janelas_->ResponderDialogo(framework::mrYes);
    form_->btAlterarItens->click();
    F12();
    F12();
    ASSERT_EQ(form_->Pagina(), P::Conferencia) << UltimaMensagem().toStdString();
    janelas_->ResponderDialogo(framework::mrYes);
    F12();
    // The duplicate is refused with the general failure text around its own message.
    EXPECT_EQ(UltimaMensagem(), t::kFalhaImportacao.arg(t::kJaDigitada));
    EXPECT_TRUE(form_->isVisible());
    // Nothing was recorded by this try, so the button is given back, unlike in the failures after
    // the entry.
    EXPECT_TRUE(form_->btAvancar->isEnabled());
    EXPECT_EQ(banco_->Inteiro("select count(*) from TBNFENTRADA"), 1);
}

// A note chosen as a file: its archive copy equals the file byte for byte; with switch 5 the
// file is deleted after the entry is recorded, and a note from the received documents has no
// file to delete.
TEST_F(FrmPrincipalTest, TheChosenFileIsArchivedAndDeletedWithSwitchFive) {
    // Only the fifth switch is on: the existing-entry check and page 3's grade rule work as usual,
    // and the entry stays open.
    Abrir({QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"),
           QStringLiteral("/1")});
    const QString arquivo = QDir(pasta_.path()).filePath(QStringLiteral("nota-fornecedor.xml"));
    {
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(xml_.toUtf8());
    }
    form_->EscolherArquivo = [arquivo] { return arquivo; };
    form_->btProcurar->click();
    // The path in the field shows that the reading succeeded, since a failed one clears it.
    ASSERT_EQ(form_->edArquivo->text(), arquivo) << UltimaMensagem().toStdString();
    F12();
    janelas_->ResponderDialogo(framework::mrYes);
    F12();
    ASSERT_EQ(form_->Pagina(), P::Produtos) << UltimaMensagem().toStdString();
    form_->btAlterarItens->click();
    F12();
    F12();
    ASSERT_EQ(form_->Pagina(), P::Conferencia) << UltimaMensagem().toStdString();
    janelas_->ResponderDialogo(framework::mrYes);
    F12();
    EXPECT_EQ(UltimaMensagem(), t::kSucesso);
    EXPECT_FALSE(QFile::exists(arquivo));
    QString chave = leitura_->Dados().Chave;
    // The copy is named by the key without the spaces that the page shows.
    chave.remove(QLatin1Char(' '));
    QStringList copias;
    // Searched through the whole program folder, so that a second copy in another place would also
    // be found and fail the count.
    QDirIterator it(pasta_.path(), {chave + QStringLiteral("-nfe.xml")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        copias << it.next();
    ASSERT_EQ(copias.size(), 1);
    EXPECT_TRUE(copias.at(0).contains(QStringLiteral("/DOCUMENTOS/ARQUIVOS/NFe_RECEBIDA/")))
        << copias.at(0).toStdString();
    QFile copia(copias.at(0));
    ASSERT_TRUE(copia.open(QIODevice::ReadOnly));
    // xml_ encoded as UTF-8 is exactly what the test wrote to the file. The comparison is made
    // with it because the file itself is gone by now.
    EXPECT_EQ(copia.readAll(), xml_.toUtf8());
}

// A writer after whose commit the chosen file can no longer be deleted (a folder of files
// takes its name, which no one may remove as a file, root included).
class TGravacaoArquivoPreso : public TGravacaoNotaImportadaFireDAC {
public:
    TGravacaoArquivoPreso(const QString& definicao, const QString& diretorio, QString arquivo)
        : TGravacaoNotaImportadaFireDAC(definicao, diretorio), FArquivo(std::move(arquivo)) {}
    // The real commit comes first, so the entry is recorded. The file is then replaced by a folder
    // of the same name with a subfolder in it, which makes the wizard's own QFile::remove fail.
    void Confirmar() override {
        TGravacaoNotaImportadaFireDAC::Confirmar();
        QFile::remove(FArquivo);
        QDir().mkpath(FArquivo + QStringLiteral("/preso"));
    }

private:
    QString FArquivo;
};

// The entry recorded, a failed deletion of the file keeps "Importar" disabled with its error.
TEST_F(FrmPrincipalTest, AFailedFileDeletionAfterTheEntryKeepsImportarDisabled) {
    Abrir({QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"),
           QStringLiteral("/1")});
    const QString arquivo = QDir(pasta_.path()).filePath(QStringLiteral("nota-presa.xml"));
    {
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(xml_.toUtf8());
    }
    // Set after Abrir, which makes a new itens_ and would drop a factory given earlier. The wizard
    // is unchanged and only the writer it ends up using differs.
    itens_->CriarGravacao = [arquivo](const QString& definicao, const QString& diretorio) {
        return std::make_unique<TGravacaoArquivoPreso>(definicao, diretorio, arquivo);
    };
    form_->EscolherArquivo = [arquivo] { return arquivo; };
    form_->btProcurar->click();
    F12();
    janelas_->ResponderDialogo(framework::mrYes);
    F12();
    ASSERT_EQ(form_->Pagina(), P::Produtos) << UltimaMensagem().toStdString();
    form_->btAlterarItens->click();
    F12();
    F12();
    ASSERT_EQ(form_->Pagina(), P::Conferencia) << UltimaMensagem().toStdString();
    janelas_->ResponderDialogo(framework::mrYes);
    F12();
    EXPECT_TRUE(form_->isVisible());
    // The entry exists, so another try must not be offered even though the form stays open.
    EXPECT_FALSE(form_->btAvancar->isEnabled());
    // Only contained, since the wizard puts the general failure text around it.
    EXPECT_TRUE(UltimaMensagem().contains(t::kErroDeletarArquivo.arg(arquivo)))
        << UltimaMensagem().toStdString();
    EXPECT_EQ(banco_->Inteiro("select count(*) from TBNFENTRADA"), 1);
    // What now bears the file's name is a folder and is removed as one.
    QDir(arquivo).removeRecursively();
}

// A writer whose commit's answer is lost after the commit took effect.
class TGravacaoRespostaPerdida : public TGravacaoNotaImportadaFireDAC {
public:
    using TGravacaoNotaImportadaFireDAC::TGravacaoNotaImportadaFireDAC;
    // The commit takes effect and only then the error is raised, so the caller sees a failure
    // while the entry is in the database.
    void Confirmar() override {
        TGravacaoNotaImportadaFireDAC::Confirmar();
        throw platform::db::DbError(QStringLiteral("connection lost"));
    }
};

// A lost commit keeps "Importar" disabled with the indeterminate text; the wizard stays open.
TEST_F(FrmPrincipalTest, ALostCommitKeepsImportarDisabled) {
    // No switches are needed: the failure comes from the writer, before any closing or deletion.
    itens_->CriarGravacao = [](const QString& definicao, const QString& diretorio) {
        return std::make_unique<TGravacaoRespostaPerdida>(definicao, diretorio);
    };
    AteProdutos();
    form_->btAlterarItens->click();
    F12();
    F12();
    ASSERT_EQ(form_->Pagina(), P::Conferencia) << UltimaMensagem().toStdString();
    janelas_->ResponderDialogo(framework::mrYes);
    F12();
    EXPECT_TRUE(form_->isVisible());
    EXPECT_FALSE(form_->btAvancar->isEnabled());
    EXPECT_TRUE(UltimaMensagem().contains(QStringLiteral("connection lost")))
        << UltimaMensagem().toStdString();
    // Only the first 30 characters are compared, because the rest of that text varies with its
    // argument. An unknown result must not be announced as a plain failure.
    EXPECT_FALSE(UltimaMensagem().startsWith(t::kFalhaImportacao.left(30)))
        << UltimaMensagem().toStdString();
    // The entry is there in spite of the error shown, which is why a second try would be wrong.
    EXPECT_EQ(banco_->Inteiro("select count(*) from TBNFENTRADA"), 1);
}

// A writer that arms the relay its connection goes through just before the commit: the
// commit reaches the server and its answer is lost.
class TGravacaoRelayArmado : public TGravacaoNotaImportadaFireDAC {
public:
    // The relay is held by reference and has to outlive every writer made with it.
    TGravacaoRelayArmado(const QString& definicao, const QString& diretorio,
                         testsupport::RelayTcp& relay)
        : TGravacaoNotaImportadaFireDAC(definicao, diretorio), FRelay(relay) {}
    // Armed only here, so that the connection and the statements before the commit pass through
    // the relay undisturbed.
    void Confirmar() override {
        FRelay.Armar();
        TGravacaoNotaImportadaFireDAC::Confirmar();
    }

private:
    testsupport::RelayTcp& FRelay;
};

// The same through the test server with its commit answer swallowed by the TCP relay.
TEST_F(FrmPrincipalTest, ACommitCutByTheRelayKeepsImportarDisabled) {
    // The embedded database has no TCP link to cut, so without a server the test is skipped and
    // does not fail.
    if (!testsupport::BancoTeste::ServidorDisponivel())
        GTEST_SKIP() << "needs the Firebird server (BO_TEST_FB_*) to cut a TCP link";
    BancoCompras servidor(QStringLiteral("AssistenteServidor"),
                          testsupport::BancoTeste::Modo::Servidor);
    // This database is separate from the suite's and needs the same company and products.
    Preparar(servidor);
    testsupport::RelayTcp relay(servidor.Params().port);
    platform::db::ConnectionParams via = servidor.Params();
    // The parameters are those of the server except for the port: the wizard connects to the
    // relay, which passes the traffic on.
    via.port = relay.Porta();
    testsupport::RegistrarDefinicao(QStringLiteral("AssistenteRelay"), via);
    // Opened again over the relay's definition; the objects made by SetUp were still on the
    // embedded database.
    Abrir({}, QStringLiteral("AssistenteRelay"));
    itens_->CriarGravacao = [&relay](const QString& definicao, const QString& diretorio) {
        return std::make_unique<TGravacaoRelayArmado>(definicao, diretorio, relay);
    };
    AteProdutos();
    form_->btAlterarItens->click();
    F12();
    F12();
    ASSERT_EQ(form_->Pagina(), P::Conferencia) << UltimaMensagem().toStdString();
    janelas_->ResponderDialogo(framework::mrYes);
    F12();
    // Without this check the test could pass on some other failure, with the link never cut.
    EXPECT_TRUE(relay.Cortou());
    EXPECT_TRUE(form_->isVisible());
    EXPECT_FALSE(form_->btAvancar->isEnabled()) << UltimaMensagem().toStdString();
    EXPECT_FALSE(UltimaMensagem().startsWith(t::kFalhaImportacao.left(30)))
        << UltimaMensagem().toStdString();
    EXPECT_NE(UltimaMensagem(), t::kSucesso);
    // The relay and the server database are locals and end with the test's body, before TearDown
    // runs. What is connected through them has to be released here first.
    form_.reset();
    leitura_.reset();
    itens_.reset();
    dtm_.reset();
}

// The status query against a local HTTPS SOAP fake of the protocol query 4.00 that requires
// the client certificate: the panel by the answer, the request to the supplier's state, no
// change to the database; after a cancellation the import asks naming it, "no" by default.
TEST_F(FrmPrincipalTest, TheStatusQueryAndTheImportQuestion) {
    using dfe::nfe::testing::Pki;
    // The fake presents the server certificate and checks the client's against the given
    // authority.
    dfe::testing::SoapFake srv(Pki().servidor.ServerCertFile(), Pki().servidor.ServerKeyFile(),
                               Pki().clientes.CaFile());
    dfe::nfe::TFxNFe& nfe = dtm_->FxNFe();
    auto& ws = nfe.Configuracoes().WebServices();
    // Points the SP protocol query at the fake. LerParamsIni further down makes the changed
    // parameters take effect, and each later change of Params is followed by it too.
    ws.Params = QStringLiteral("[NFe_SP_H]\nNfeConsultaProtocolo_4.00=%1/sit\n")
                    .arg(srv.Url(QStringLiteral("/ws")))
                    .split('\n');
    ws.Ambiente = dfe::TFxTipoAmbiente::taHomologacao;
    nfe.Configuracoes().Arquivos().SetPathSchemas(bo_caminhos::DFE_SCHEMAS_DIR() + "/NFe/4.00");
    nfe.SSL().SetSSLCryptLib(dfe::TSSLCryptLib::cryOpenSSL);
    nfe.SSL().SetSSLXmlSignLib(dfe::TSSLXmlSignLib::xsLibXml2);
    nfe.SSL().SetDadosPFX(Pki().cliente.pfx);
    nfe.SSL().SetSenha("senha123");
    nfe.SSL().TimeOut = 10000;
    dfe::RegistrarHttpCurl(nfe.SSL());
    // Has to come after the curl class is registered: the cast is to a reference and throws if
    // another HTTP class is in place.
    dynamic_cast<dfe::TDFeHttpCurl&>(nfe.SSL().SSLHttpClass()).ArquivoCA = Pki().servidor.CaFile();
    nfe.LerParamsIni(false);

    // Without a note.
    form_->btSituacao->click();
    // The status button needs a loaded note and stops before any request is sent.
    EXPECT_EQ(UltimaMensagem(), t::kSemNota);
    form_->btPesquisar->click();
    QString chave = leitura_->Dados().Chave;
    chave.remove(QLatin1Char(' '));
    // The XML as read, against which the note is compared after each query and the stored entry at
    // the end.
    const QString xmlLido = nfe.NotasFiscais().Items(0).XMLOriginal();
    // Builds one answer of the service. The reason and the key are filled in by a single call, so
    // a percent sign inside the reason could not be taken for a place to fill.
    const auto resposta = [&](int cStat, const char* motivo) {
        return QStringLiteral(
                   "<retConsSitNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\">"
                   "<tpAmb>2</tpAmb><verAplic>SP_NFE_PL009_V4</verAplic><cStat>%1</cStat>"
                   "<xMotivo>%2</xMotivo><cUF>35</cUF><dhRecbto>2026-03-10T10:00:00-03:00"
                   "</dhRecbto><chNFe>%3</chNFe></retConsSitNFe>")
            .arg(cStat)
            .arg(QString::fromUtf8(motivo), chave);
    };
    // One case for each kind of panel: authorised in blue, denied and cancelled in red, and a
    // rejection shown as a failed query with its status and reason. The cancellation comes last
    // because the import question further down needs it.
    const struct {
        int cStat;
        const char* motivo;
        const char* texto;
        QColor cor;
    } casos[] = {
        {100, "Autorizado o uso da NF-e", "AUTORIZADA", QColor(Qt::blue)},
        {110, "Uso Denegado", "DENEGADA", QColor(Qt::red)},
        {204, "Rejeicao: Duplicidade de NF-e",
         "Não foi possível efetuar a consulta: Status 204 - Rejeicao: Duplicidade de NF-e",
         QColor(Qt::red)},
        {101, "Cancelamento de NF-e homologado", "CANCELADA", QColor(Qt::red)},
    };
    const int fornecedores = banco_->Inteiro("select count(*) from TBFORNECEDOR");
    for (const auto& c : casos) {
        SCOPED_TRACE(c.cStat);
        const QString r = resposta(c.cStat, c.motivo);
        QString erro;
        // The answer made up by the test is checked against the official schema too, so the wizard
        // is not tried on a reply the service could not give.
        ASSERT_TRUE(nfe.SSL().Validar(
            r, bo_caminhos::DFE_SCHEMAS_DIR() + "/NFe-PL010b/retConsSitNFe_v4.00.xsd", erro))
            << erro.toStdString();
        srv.ResponderEnvelope(r.toStdString());
        const auto antes = srv.Pedidos().size();
        form_->btSituacao->click();
        // Exactly one request for each click; a panel filled without asking the service would fail
        // here.
        ASSERT_EQ(srv.Pedidos().size(), antes + 1) << UltimaMensagem().toStdString();
        EXPECT_EQ(form_->lbSituacao->text(), QString::fromUtf8(c.texto));
        EXPECT_EQ(form_->lbSituacao->palette().color(QPalette::Window), c.cor);
        // The request is cut out of the SOAP envelope to be validated alone. The 13 is the length
        // of the closing tag, so the piece ends just after it.
        const QString corpo = QString::fromStdString(srv.Pedidos().back().body);
        const int i = corpo.indexOf(QStringLiteral("<consSitNFe"));
        const QString pedido =
            corpo.mid(i, corpo.indexOf(QStringLiteral("</consSitNFe>")) + 13 - i);
        EXPECT_TRUE(nfe.SSL().Validar(
            pedido, bo_caminhos::DFE_SCHEMAS_DIR() + "/NFe-PL010b/consSitNFe_v4.00.xsd", erro))
            << erro.toStdString();
        EXPECT_TRUE(pedido.contains(chave));
        // The note as read is kept.
        EXPECT_EQ(nfe.NotasFiscais().Items(0).XMLOriginal(), xmlLido);
    }
    // The company is in MG, so SP shows that the state came from the supplier's field.
    EXPECT_EQ(ws.UF(), QStringLiteral("SP"));
    EXPECT_EQ(banco_->Inteiro("select count(*) from TBFORNECEDOR"), fornecedores);

    // A refused connection: the error text.
    {
        // Lives only inside this block: afterwards its address is still in Params but nothing
        // listens there, and the connection is refused.
        dfe::testing::SoapFake parado(Pki().servidor.ServerCertFile(),
                                      Pki().servidor.ServerKeyFile(), Pki().clientes.CaFile());
        const QString url = parado.Url(QStringLiteral("/ws"));
        ws.Params =
            QStringLiteral("[NFe_SP_H]\nNfeConsultaProtocolo_4.00=%1/sit\n").arg(url).split('\n');
        nfe.LerParamsIni(false);
    }
    form_->btSituacao->click();
    EXPECT_TRUE(UltimaMensagem().startsWith(t::kErroConsulta.left(40)))
        << UltimaMensagem().toStdString();
    // The CANCELADA of the previous query is gone, as the panel is cleared before the new one is
    // tried.
    EXPECT_TRUE(form_->lbSituacao->text().isEmpty());
    ws.Params = QStringLiteral("[NFe_SP_H]\nNfeConsultaProtocolo_4.00=%1/sit\n")
                    .arg(srv.Url(QStringLiteral("/ws")))
                    .split('\n');
    nfe.LerParamsIni(false);
    // No new answer is given to the fake, which still holds the last one, the cancellation.
    form_->btSituacao->click();
    ASSERT_EQ(form_->lbSituacao->text(), QStringLiteral("CANCELADA"));

    // The import of a note known cancelled: asked naming it, "no" by default.
    F12();
    janelas_->ResponderDialogo(framework::mrYes);
    F12();
    form_->btAlterarItens->click();
    F12();
    F12();
    ASSERT_EQ(form_->Pagina(), P::Conferencia) << UltimaMensagem().toStdString();
    janelas_->ResponderDialogo(framework::mrNo);
    F12();
    // The question names the panel's text, the status code and the reason. The default button is
    // not visible in this text.
    EXPECT_EQ(UltimaMensagem(), t::kPerguntaImportarAnulada.arg(QStringLiteral("CANCELADA"))
                                    .arg(101)
                                    .arg(QStringLiteral("Cancelamento de NF-e homologado")));
    EXPECT_EQ(banco_->Inteiro("select count(*) from TBNFENTRADA"), 0);
    // The user may still import a cancelled note by answering "yes"; the status changes the
    // question, not the permission.
    janelas_->ResponderDialogo(framework::mrYes);
    F12();
    EXPECT_EQ(UltimaMensagem(), t::kSucesso);
    EXPECT_EQ(banco_->Inteiro("select count(*) from TBNFENTRADA"), 1);
    // The query may alter the loaded note, yet the entry keeps the XML exactly as it was read.
    EXPECT_EQ(banco_->Scalar("select NFE_XML from TBNFENTRADA").toByteArray(), xmlLido.toUtf8());
}

// The switches' edge cases: switch 4 replaces an open entry of the same note; a note without
// installments goes from page 3 to page 5; switch 5 with a received document deletes nothing;
// switch 2 lets an item whose grade quantities are not set pass page 3.
TEST_F(FrmPrincipalTest, SwitchesTwoFourAndFive) {
    // The installments are removed before the signing, since a later change to the note would
    // invalidate its signature.
    const auto n = assinador_.Assinar([](dfe::nfe::TNFe& nota) { nota.Cobr.Dup.Clear(); });
    xml_ = teste::AssinadorNFeFornecedor::Proc(
        n.nfe, teste::AssinadorNFeFornecedor::Protocolo(n.chave, n.digest));
    // The same note twice: the first round makes the entry and the second finds it already there.
    for (int vez = 1; vez <= 2; ++vez) {
        SCOPED_TRACE(vez);
        // Switches 2, 4 and 5 on. The last has nothing to delete, the note being a received
        // document.
        Abrir({QStringLiteral("0"), QStringLiteral("/1"), QStringLiteral("0"), QStringLiteral("/1"),
               QStringLiteral("/1")});
        form_->btPesquisar->click();
        F12();
        // In the second round the supplier is already registered, so this "yes" accepts an update.
        janelas_->ResponderDialogo(framework::mrYes);
        F12();
        ASSERT_EQ(form_->Pagina(), P::Produtos) << UltimaMensagem().toStdString();
        form_->btAlterarItens->click();
        // An item with a grade whose quantities are not set.
        auto& m = itens_->tmpMercadoria;
        ASSERT_TRUE(m.Locate({QStringLiteral("numero")}, {2}));
        m.Edit();
        m.SetValue(QStringLiteral("PossuiGrade"), true);
        // A grade with quantity 0 is the state page 3 refuses when switch 2 is off.
        m.SetValue(QStringLiteral("QtGrade"), 0.0);
        m.Post();
        F12();
        // A single F12 led here from page 3, page 4 having been skipped.
        ASSERT_EQ(form_->Pagina(), P::Conferencia) << UltimaMensagem().toStdString();
        janelas_->ResponderDialogo(framework::mrYes);
        F12();
        EXPECT_EQ(UltimaMensagem(), t::kSucesso);
        // Still one after the second round: the open entry was replaced and not added to.
        EXPECT_EQ(banco_->Inteiro("select count(*) from TBNFENTRADA where NFE_NUMERO = 10"), 1);
    }
    EXPECT_EQ(banco_->Inteiro("select count(*) from TBNFENTRADADUPLICATA"), 0);

    // Without switch 2 the same item stops page 3.
    Abrir({});
    // Opened again without switches over the same xml_, so only the switches differ from the
    // rounds above.
    form_->btPesquisar->click();
    F12();
    janelas_->ResponderDialogo(framework::mrYes);
    F12();
    ASSERT_EQ(form_->Pagina(), P::Produtos) << UltimaMensagem().toStdString();
    form_->btAlterarItens->click();
    // Taken again from itens_, because Abrir has replaced the object whose table was used before.
    auto& m = itens_->tmpMercadoria;
    ASSERT_TRUE(m.Locate({QStringLiteral("numero")}, {2}));
    m.Edit();
    m.SetValue(QStringLiteral("PossuiGrade"), true);
    m.SetValue(QStringLiteral("QtGrade"), 0.0);
    m.Post();
    F12();
    EXPECT_EQ(form_->Pagina(), P::Produtos);
    EXPECT_TRUE(UltimaMensagem().startsWith(t::kSemGrade)) << UltimaMensagem().toStdString();
}

// Switch 3: the entry written open is closed by purchasing's closing, its stock in; when the
// closing refuses an item the entry stays open with the warning.
TEST_F(FrmPrincipalTest, SwitchThreeClosesTheEntry) {
    LimparEntradas();
    // The note as the received documents hold it, not yet imported.
    const QRegularExpressionMatch id =
        QRegularExpression(QStringLiteral("Id=\"NFe(\\d{44})\"")).match(xml_);
    ASSERT_TRUE(id.hasMatch());
    // The 44 digits without the "NFe" prefix, the form in which the received documents are keyed
    // here.
    const QString chave = id.captured(1);
    // Deleted and inserted anew, so that the imported mark starts from the row's initial value
    // whatever ran before.
    banco_->Exec("delete from TB_DOCDFE where DOCCHAVE = ?", {chave});
    banco_->Exec("insert into TB_DOCDFE (DOCCHAVE, SITUACAO, MODELO) values (?, '1', 55)", {chave});
    // The refused round comes first and leaves an open entry. The second imports the same note,
    // which switch 4 allows.
    for (const bool recusada : {true, false}) {
        SCOPED_TRACE(recusada);
        Abrir(
            {QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("/1"), QStringLiteral("/1")});
        AteProdutos();
        form_->btAlterarItens->click();
        if (recusada) {
            // An item of no quantity, which the closing refuses.
            auto& m = itens_->tmpMercadoria;
            // The table is changed directly after the item dialog, so this quantity is the last
            // one written before page 3's check.
            ASSERT_TRUE(m.Locate({QStringLiteral("numero")}, {2}));
            m.Edit();
            m.SetValue(QStringLiteral("QtCompra"), 0.0);
            m.SetValue(QStringLiteral("QtUnitaria"), 0.0);
            m.Post();
        }
        F12();
        F12();
        ASSERT_EQ(form_->Pagina(), P::Conferencia) << UltimaMensagem().toStdString();
        // Read just before the import, so the difference afterwards is due to this import alone.
        const double estoque =
            banco_->Dinheiro("select PROD_QTENTRADAS from TBPRODUTO where PROD_IDPRODUTO = 11")
                .ToDouble();
        janelas_->ResponderDialogo(framework::mrYes);
        F12();
        QApplication::processEvents();
        // The wizard ends in both rounds: a refused closing gives a warning but does not undo the
        // entry or keep the form open.
        EXPECT_FALSE(form_->isVisible()) << UltimaMensagem().toStdString();
        // The entry with the highest key is the one just written.
        const QString situacao = banco_->Texto(
            "select NFE_SITUACAO from TBNFENTRADA where NFE_IDNFENTRADA = (select "
            "max(NFE_IDNFENTRADA) from TBNFENTRADA)");
        const double depois =
            banco_->Dinheiro("select PROD_QTENTRADAS from TBPRODUTO where PROD_IDPRODUTO = 11")
                .ToDouble();
        if (recusada) {
            EXPECT_EQ(situacao, QStringLiteral("A"));
            EXPECT_TRUE(UltimaMensagem().startsWith(QString::fromUtf8(
                "Lançamento da nota eletrônica efetuado, mas a nota não pôde ser fechada e "
                "ficou em aberto:<br>")))
                << UltimaMensagem().toStdString();
            EXPECT_DOUBLE_EQ(depois, estoque);
            // An entry left open does not mark the received document as imported.
            EXPECT_EQ(banco_->Texto("select IMPORTADO from TB_DOCDFE where DOCCHAVE = ?", {chave}),
                      QStringLiteral("N"));
        } else {
            EXPECT_EQ(situacao, QStringLiteral("F"));
            EXPECT_EQ(UltimaMensagem(), t::kSucesso);
            EXPECT_GT(depois, estoque);
            // The payables of its installment.
            EXPECT_EQ(
                banco_->Inteiro(
                    "select count(*) from TBCONTAP C join TBNFENTRADA N on N.NFE_IDNFENTRADA = "
                    "C.PAG_IDNFENTRADA and N.NFE_IDFORNECEDOR = "
                    "C.PAG_IDFORNECEDOR where N.NFE_SITUACAO = 'F'"),
                banco_->Inteiro("select count(*) from TBNFENTRADADUPLICATA"));
            // Without this the comparison above could pass with no payables and no installments at
            // all, 0 being equal to 0.
            EXPECT_GT(banco_->Inteiro("select count(*) from TBCONTAP"), 0);
            // Marked imported in the received documents.
            EXPECT_EQ(banco_->Texto("select IMPORTADO from TB_DOCDFE where DOCCHAVE = ?", {chave}),
                      QStringLiteral("S"));
        }
    }
}

}  // namespace
}  // namespace tools::nfeimport
