// The received-document search offscreen on a fresh embedded database: only manifested,
// not imported documents with an XML, the columns in order, newest NSU first, Esc handing
// back nothing and "Selecionar" the current document's XML trimmed and byte for byte.
#include "tools/nfeimport/dialogs/ui/frm_dfe_busca.h"

#include "framework/testing/servico_teste.h"
#include "platform/db/connection.h"
#include "platform/ui/grade_dados.h"
#include "platform/ui/modelo_tabela_memoria.h"
#include "purchasing/distribution/store/distribuicao_dfe_store.h"
#include "purchasing/entries/testing/banco_compras_teste.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace tools::nfeimport {
namespace {

using purchasing::teste::BancoCompras;

// The accents, the ampersand and the long dash, which Latin-1 lacks, would reveal a wrong
// conversion anywhere between the database and the result.
const QString kNotaAcentuada =
    QString::fromUtf8("<nfeProc><xNome>AÇÃO & CIA — São João</xNome></nfeProc>");

// The rows are inserted once for the suite and only read by the tests; connection and dialog are
// new for each test, so no filter, current row or result carries over.
class FrmDFeBuscaTest : public framework::ServicoMensagensTest {
public:
    static void SetUpTestSuite() {
        banco_ = new BancoCompras(QStringLiteral("DFeBuscaTeste"));
        // Five rows of which only NSU 5 and 9 may be listed: 7 is not manifested, 8 is already
        // imported and 6 has no XML. They are not in NSU order, so the sort is tested too.
        const struct {
            const char* chave;
            int nsu;
            const char* manifestado;
            const char* importado;
            QString xml;
        } linhas[] = {
            {"31260311222333000181550010000000051000000051", 5, "S", "N",
             QStringLiteral("<nfeProc>cinco</nfeProc>")},
            {"31260311222333000181550010000000091000000091", 9, "S", "N",
             QStringLiteral("  \r\n\t") + kNotaAcentuada + QStringLiteral("\r\n  ")},
            {"31260311222333000181550010000000071000000071", 7, "N", "N",
             QStringLiteral("<nfeProc>sete</nfeProc>")},
            {"31260311222333000181550010000000081000000081", 8, "S", "S",
             QStringLiteral("<nfeProc>oito</nfeProc>")},
            {"31260311222333000181550010000000061000000061", 6, "S", "N", QString()},
        };
        // The NSU doubles as the document number, and the XML is stored as the bytes
        // BytesXMLDistribuido makes of it.
        for (const auto& l : linhas)
            banco_->Exec(
                "insert into TB_DOCDFE (DOCCHAVE, NSU, SITUACAO, MANIFESTADO, IMPORTADO, MODELO, "
                "SERIE, NUMERO, CNPJCPF, RAZAOSOCIAL, OPERACAO, EMISSAO, VALOR, DOCXML) values "
                "(?, ?, '1', ?, ?, 55, 1, ?, '11222333000181', 'FORNECEDOR', '1', "
                "'2026-03-02 10:00:00', 100, ?)",
                {QString::fromLatin1(l.chave), l.nsu, QString::fromLatin1(l.manifestado),
                 QString::fromLatin1(l.importado), l.nsu, purchasing::BytesXMLDistribuido(l.xml)});
    }
    static void TearDownTestSuite() {
        delete banco_;
        banco_ = nullptr;
    }
    void SetUp() override {
        framework::ServicoMensagensTest::SetUp();
        conexao_ = std::make_unique<platform::db::Connection>(banco_->Params());
        conexao_->Open();
        form_ = std::make_unique<TfrmDFeBusca>(*conexao_);
        form_->resize(1366, 768);
        // Showing is what loads the list, so each test starts with the rows in place and the first
        // one current.
        form_->show();
        QApplication::processEvents();
    }
    // The dialog goes before the connection, to which it holds a reference.
    void TearDown() override {
        form_.reset();
        conexao_.reset();
        framework::ServicoMensagensTest::TearDown();
    }
    // The NSU of each shown row, in order.
    QList<int> NsusExibidos() {
        QList<int> r;
        auto* modelo = form_->Grade()->Modelo();
        for (int i = 0; i < modelo->rowCount(); ++i)
            r << modelo->data(modelo->index(i, 0)).toInt();
        return r;
    }

    static BancoCompras* banco_;
    std::unique_ptr<platform::db::Connection> conexao_;
    std::unique_ptr<TfrmDFeBusca> form_;
};
BancoCompras* FrmDFeBuscaTest::banco_ = nullptr;

TEST_F(FrmDFeBuscaTest, ListsTheImportableDocumentsWithTheirColumns) {
    EXPECT_EQ(form_->windowTitle(), QStringLiteral("Documentos fiscais recebidos"));
    EXPECT_EQ(form_->lbDescTela->text(), QStringLiteral("Documentos fiscais recebidos"));
    EXPECT_EQ(form_->btConfirma->text(), QStringLiteral("Selecionar"));
    // Shows the selection and the descending order at once.
    EXPECT_EQ(NsusExibidos(), (QList<int>{9, 5}));

    const QStringList titulos = {
        "Nu.NSU", "Manifestado", "SITUACAO",  "Operação",     "Modelo",  "Série",
        "Número", "Emissão",     "Valor",     "Razão Social", "CNPJCPF", "IERG",
        "Chave",  "Evento Data", "Protocolo", "Cod.Status",   "Motivo"};
    auto* modelo = form_->Grade()->Modelo();
    // Asserted, not just expected, so that the loop does not ask for headers of columns that are
    // not there.
    ASSERT_EQ(modelo->columnCount(), titulos.size());
    for (int i = 0; i < titulos.size(); ++i)
        EXPECT_EQ(modelo->headerData(i, Qt::Horizontal).toString(), titulos.at(i)) << i;
    EXPECT_EQ(form_->Grade()->CaixaFiltro(0)->toolTip(),
              QStringLiteral("Clique na coluna para adicionar um filtro personalizado"));
    EXPECT_EQ(form_->Busca()->placeholderText(),
              QStringLiteral("Digite o texto que deseja buscar..."));
    // Modelo with two digits, Série with three.
    EXPECT_EQ(modelo->data(modelo->index(0, 4)).toString(), QStringLiteral("55"));
    // Stored as 1 and padded to three digits for display.
    EXPECT_EQ(modelo->data(modelo->index(0, 5)).toString(), QStringLiteral("001"));
    // Stored as 2026-03-02 10:00:00; the grid shows the day first and leaves out the time.
    EXPECT_EQ(modelo->data(modelo->index(0, 7)).toString(), QStringLiteral("02/03/2026"));

    // The find panel, wildcards and case ignored.
    QTest::keyClicks(form_->Busca(), QStringLiteral("0000000051*"));
    // The ten digits occur inside the key of NSU 5, followed by nine more; the key of NSU 9 has
    // 0000000091 in that place.
    EXPECT_EQ(NsusExibidos(), (QList<int>{5}));
    form_->Busca()->clear();
    // Clearing the box fires textChanged with an empty text, which turns the filter off and brings
    // both rows back.
    EXPECT_EQ(NsusExibidos(), (QList<int>{9, 5}));
}

TEST_F(FrmDFeBuscaTest, EscHandsBackNothing) {
    // The key is sent to the dialog itself and has to end in the cancel path, which resets the
    // result.
    QTest::keyClick(form_.get(), Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_FALSE(form_->isVisible());
    EXPECT_FALSE(form_->Resultado().Localizado);
    EXPECT_TRUE(form_->Resultado().XML_String.isEmpty());
}

TEST_F(FrmDFeBuscaTest, SelectHandsTheXmlTrimmedAndUnchanged) {
    // The first row is NSU 9, whose XML is stored with blanks and line breaks around it.
    form_->btConfirma->click();
    QApplication::processEvents();
    EXPECT_FALSE(form_->isVisible());
    ASSERT_TRUE(form_->Resultado().Localizado);
    // Compared as UTF-8 bytes: the surrounding blanks, tab and line breaks are gone, while the
    // text inside has to be identical.
    EXPECT_EQ(form_->Resultado().XML_String.toUtf8(), kNotaAcentuada.toUtf8());

    // Another row chosen by the keyboard.
    form_->show();
    QApplication::processEvents();
    form_->Grade()->Visao()->setFocus();
    // One step down from NSU 9, the first row, reaches NSU 5.
    QTest::keyClick(form_->Grade()->Visao(), Qt::Key_Down);
    // F12 confirms from the keyboard, whichever control has the focus.
    QTest::keyClick(form_.get(), Qt::Key_F12);
    QApplication::processEvents();
    ASSERT_TRUE(form_->Resultado().Localizado);
    // The second choice replaces the XML left by the first confirm.
    EXPECT_EQ(form_->Resultado().XML_String, QStringLiteral("<nfeProc>cinco</nfeProc>"));
}

}  // namespace
}  // namespace tools::nfeimport
