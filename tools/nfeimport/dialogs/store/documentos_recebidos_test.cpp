// Received documents on a fresh embedded database: only manifested, not imported rows with an
// XML are listed, and a stored signed note with accents reaches the reading unchanged (its
// signature still verifies), while a stored note altered after signing is refused.
#include "tools/nfeimport/dialogs/store/documentos_recebidos.h"

#include "framework/testing/servico_teste.h"
#include "platform/db/connection.h"
#include "platform/db/errors.h"
#include "platform/db/memory_table.h"
#include "purchasing/distribution/store/distribuicao_dfe_store.h"
#include "purchasing/entries/testing/banco_compras_teste.h"
#include "tools/nfeimport/datamodule/store/dtm_conexao.h"
#include "tools/nfeimport/datamodule/store/itens_nota_importacao.h"
#include "tools/nfeimport/datamodule/store/leitura_nfe_importacao.h"
#include "tools/nfeimport/testing/nfe_fornecedor_teste.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace tools::nfeimport {
namespace {

// Names both the test database and the data module built in Ler, so the two have to be given the
// same value.
const QString kDefinicao = QStringLiteral("DocumentosRecebidosTeste");

// Each test gets its own database; Guardar writes rows into it and Ler takes one back through the
// same two functions the importer calls.
class DocumentosRecebidosTest : public framework::ServicoMensagensTest {
protected:
    void SetUp() override {
        framework::ServicoMensagensTest::SetUp();
        banco_ = std::make_unique<purchasing::teste::BancoCompras>(kDefinicao);
        // The importing company carries kCnpjEmpresa. The statement updates row 1 if it is already
        // there and inserts it otherwise.
        banco_->Exec(
            "update or insert into TBEMPRESA (EMP_IDEMPRESA, EMP_RAZAOSOCIAL, EMP_CNPJCPF, EMP_UF, "
            "EMP_REGIMETRIBUTARIO) values (1, 'EMPRESA', ?, 'MG', 'N')",
            {teste::kCnpjEmpresa});
    }
    // Only the key, NSU, flags and XML vary; the emission is the same for all rows, so it gives no
    // order among them.
    void Guardar(const QString& chave, int nsu, const char* manifestado, const char* importado,
                 const QString& xml) {
        banco_->Exec(
            "insert into TB_DOCDFE (DOCCHAVE, NSU, MANIFESTADO, IMPORTADO, EMISSAO, DOCXML) "
            "values (?, ?, ?, ?, '2026-03-02 10:00:00', ?)",
            {chave, nsu, QString::fromLatin1(manifestado), QString::fromLatin1(importado),
             purchasing::BytesXMLDistribuido(xml)});
    }
    // The stored XML of the row of this NSU read into the wizard; the error text, empty when
    // it was read.
    QString Ler(int nsu, TDadosNotaLida* dados = nullptr) {
        platform::db::Connection c(banco_->Params());
        c.Open();
        platform::db::MemoryTable t;
        AbrirDocumentosRecebidos(c, t);
        // Locate also makes the row current, which is what XMLDocumentoRecebido reads below. The
        // marker text keeps a row that was not listed from passing for a successful reading, whose
        // result is empty.
        if (!t.Locate({QStringLiteral("NSU")}, {nsu}))
            return QStringLiteral("(ausente)");
        TAmbienteDtmConexao a;
        a.PastaPrograma = pasta_.path();
        TdtmConexao dtm(kDefinicao, a);
        // The test PKI's folder is added to the trust settings before anything is read with this
        // data module.
        dtm.FxNFe().SSL().Confianca().SetPastaAdicional(dfe::nfe::testing::Pki().clientes.Pasta());
        TItensNotaImportacao itens(dtm);
        TLeituraNFeImportacao leitura(dtm, itens);
        try {
            leitura.CarregarTexto(XMLDocumentoRecebido(t));
        } catch (const platform::db::DbError& e) {
            return e.Mensagem();
        }
        // Reached only when CarregarTexto did not throw, so the caller's struct stays untouched
        // after a refusal.
        if (dados)
            *dados = leitura.Dados();
        return QString();
    }

    QTemporaryDir pasta_;
    std::unique_ptr<purchasing::teste::BancoCompras> banco_;
    teste::AssinadorNFeFornecedor assinador_;
};

TEST_F(DocumentosRecebidosTest, AStoredNoteReachesTheReadingUnchanged) {
    // The note is first built with a plain trade name, which is then exchanged for the accented
    // one. The search text has to match the generated element exactly; the assertion that follows
    // proves the exchange took place.
    const auto a = assinador_.AssinarTrocando(
        assinador_.Assinar([](dfe::nfe::TNFe& n) { n.Emit.xFant = QStringLiteral("CONFECCOES"); }),
        QStringLiteral("<xFant>CONFECCOES</xFant>"),
        QString::fromUtf8("<xFant>CONFECÇÕES SÃO JOÃO</xFant>"));
    ASSERT_TRUE(a.nfe.contains(QString::fromUtf8("SÃO JOÃO")));
    const QString proc = assinador_.Proc(a.nfe, assinador_.Protocolo(a.chave, a.digest));
    ASSERT_EQ(assinador_.ErroEsquema(proc), QString());
    // The unit price goes from 50 to 40 after signing. If the pattern were not found, the copy
    // would still be a valid note and row 2 would prove nothing, hence the check that the texts
    // differ.
    QString alterada = proc;
    alterada.replace(QStringLiteral("<vUnCom>50"), QStringLiteral("<vUnCom>40"));
    ASSERT_NE(alterada, proc);

    // Row 1 is stored with line breaks and blanks around the XML, so reading it also exercises the
    // trimming.
    Guardar(a.chave, 1, "S", "N", QStringLiteral("\r\n  ") + proc + QStringLiteral("\n "));
    Guardar(QStringLiteral("31260311222333000181550010000000021000000021"), 2, "S", "N", alterada);
    // Rows 3 to 5 each miss one condition of the query: 3 is not manifested, 4 is already imported
    // and 5 has no XML.
    Guardar(QStringLiteral("31260311222333000181550010000000031000000031"), 3, "N", "N", proc);
    Guardar(QStringLiteral("31260311222333000181550010000000041000000041"), 4, "S", "S", proc);
    Guardar(QStringLiteral("31260311222333000181550010000000051000000051"), 5, "S", "N", QString());

    platform::db::Connection c(banco_->Params());
    c.Open();
    platform::db::MemoryTable t;
    AbrirDocumentosRecebidos(c, t);
    QList<int> nsus;
    for (bool ha = t.First(); ha && !t.Eof(); ha = t.Next())
        nsus << t.Value(QStringLiteral("NSU")).toInt();
    // With equal emission dates the database may return the rows in either order, so they are
    // sorted before comparing.
    std::sort(nsus.begin(), nsus.end());
    EXPECT_EQ(nsus, (QList<int>{1, 2}));

    TDadosNotaLida dados;
    EXPECT_EQ(Ler(1, &dados), QString());
    EXPECT_EQ(dados.NomeFantasia, QString::fromUtf8("CONFECÇÕES SÃO JOÃO"));
    // Filling the placeholder with nothing leaves the fixed start of the message, so the detail
    // after it is not compared.
    EXPECT_TRUE(Ler(2).startsWith(mensagens_leitura::kAssinatura.arg(QString())))
        << Ler(2).toStdString();
}

}  // namespace
}  // namespace tools::nfeimport
