// The authorisation read from an XML file before it is linked to a note, on documents signed
// with the test certificate: a file of one authorised NF-e is read; two NF-e, a broken
// signature, another note's protocol (key or digest), another environment are refused, and a
// document without a protocol carries none (the link refuses it).
#include "invoicing/screens/ui/vinculo_xml_nfsaida.h"

#include <gtest/gtest.h>

#include "dfe/nfe/core/testing/notas_exemplo.h"
#include "dfe/nfe/core/testing/servico_fake.h"
#include "platform/db/errors.h"
#include "platform/db/write_transaction.h"

namespace invoicing {
namespace {

class VinculoXMLTest : public dfe::nfe::testing::ServicoNFeFake {
protected:
    void SetUp() override { Preparar(QStringLiteral("[NFe_SP_H]\nNfeAutorizacao_4.00=%1/aut\n")); }

    struct Assinada {
        QString nfe, chave, digest;
    };
    // The example NF-e with this number, signed.
    Assinada Assinar(int numero) {
        auto& notas = nfe_.NotasFiscais();
        notas.Clear();
        dfe::nfe::NotaFiscal& n = notas.Add();
        dfe::nfe::testing::PreencherNFe(n.NFe());
        n.NFe().Ide.nNF = numero;
        n.Assinar();
        const QString x = n.XMLAssinado();
        Assinada a;
        a.nfe = x.mid(x.indexOf(QStringLiteral("<NFe")));
        a.nfe.truncate(a.nfe.indexOf(QStringLiteral("</NFe>")) + 6);
        a.chave = n.NFe().infNFe.ID.mid(3, 44);
        a.digest = n.NFe().signature.DigestValue.trimmed();
        return a;
    }
    static QString Protocolo(const QString& chave, const QString& digest) {
        return QStringLiteral(
                   "<protNFe versao=\"4.00\"><infProt><tpAmb>2</tpAmb><verAplic>SP_NFE_PL009_V4"
                   "</verAplic><chNFe>%1</chNFe><dhRecbto>2026-03-02T12:01:00-03:00</dhRecbto>"
                   "<nProt>135260000000001</nProt><digVal>%2</digVal><cStat>100</cStat><xMotivo>"
                   "Autorizado o uso da NF-e</xMotivo></infProt></protNFe>")
            .arg(chave, digest);
    }
    static QByteArray Proc(const QString& nfe, const QString& protocolo) {
        return (QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><nfeProc versao=\"4.00\" "
                               "xmlns=\"http://www.portalfiscal.inf.br/nfe\">") +
                nfe + protocolo + QStringLiteral("</nfeProc>"))
            .toUtf8();
    }
    QString Recusa(const QByteArray& bytes) {
        try {
            LerAutorizacaoArquivoNFe(nfe_, bytes);
        } catch (const std::exception& e) {
            return platform::db::ErrorText(e);
        }
        return QString();
    }
};

TEST_F(VinculoXMLTest, OnlyTheNotesOwnAuthorisedDocumentIsRead) {
    const Assinada a = Assinar(10);
    const Assinada b = Assinar(11);
    const QByteArray proc = Proc(a.nfe, Protocolo(a.chave, a.digest));
    const TAutorizacaoXMLNFSaida x = LerAutorizacaoArquivoNFe(nfe_, proc);
    EXPECT_EQ(x.Numero, 10);
    EXPECT_EQ(x.Serie, 1);
    EXPECT_EQ(x.Chave, a.chave);
    EXPECT_EQ(x.Protocolo, QStringLiteral("135260000000001"));
    EXPECT_EQ(x.Status, 100);
    EXPECT_TRUE(x.RecebidoEm.isValid());
    EXPECT_FALSE(x.CNPJEmitente.isEmpty());

    const QString umaSo = QString::fromUtf8("Selecione um arquivo XML com uma única NF-e.");
    EXPECT_EQ(Recusa("<html/>"), umaSo);
    EXPECT_EQ(Recusa(proc + Proc(b.nfe, Protocolo(b.chave, b.digest))), umaSo);
    // An edited document: its signature no longer verifies.
    QByteArray editada = proc;
    editada.replace("<natOp>VENDA", "<natOp>TROCA");
    ASSERT_NE(editada, proc);
    EXPECT_TRUE(
        Recusa(editada).startsWith(QString::fromUtf8("A assinatura do arquivo XML é inválida.")));
    // The bare note with its signed part moved into a wrapper and a forged one in its place:
    // refused before reading, the reason named.
    const int ini = a.nfe.indexOf(QStringLiteral("<infNFe"));
    const QString assinada = a.nfe.mid(ini, a.nfe.lastIndexOf(QStringLiteral("</NFe>")) - ini);
    QString forjada = assinada.left(assinada.indexOf(QStringLiteral("<Signature")));
    forjada.replace(a.chave, b.chave);
    const QString embrulhada = QString(a.nfe).replace(
        assinada, forjada + QStringLiteral("<x>") + assinada + QStringLiteral("</x>"));
    EXPECT_EQ(Recusa(embrulhada.toUtf8()),
              umaSo + QString::fromUtf8(" Documento assinado recusado: há 2 elementos <infNFe>; "
                                        "o leiaute admite um só"));
    // Another note's protocol: its key, or its digest.
    const QString outro = QString::fromUtf8(
        "O protocolo do arquivo XML não pertence a esta NF-e (chave ou resumo "
        "diferentes).");
    EXPECT_EQ(Recusa(Proc(a.nfe, Protocolo(b.chave, b.digest))), outro);
    EXPECT_EQ(Recusa(Proc(a.nfe, Protocolo(a.chave, b.digest))), outro);
    // No protocol: nothing to link (the link itself refuses a file without authorisation).
    EXPECT_TRUE(LerAutorizacaoArquivoNFe(nfe_, Proc(a.nfe, QString())).Protocolo.isEmpty());
    // Another environment than the one configured.
    nfe_.Configuracoes().WebServices().Ambiente = dfe::TFxTipoAmbiente::taProducao;
    EXPECT_EQ(Recusa(proc),
              QString::fromUtf8("O arquivo XML é de outro ambiente que o configurado para a "
                                "emissão de NF-e."));
}

}  // namespace
}  // namespace invoicing
