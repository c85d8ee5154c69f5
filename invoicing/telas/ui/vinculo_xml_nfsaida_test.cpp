// The authorisation read from an XML file before it is linked to a note, on documents signed
// with the test certificate and authorised by the fake authority: a file of one authorised
// NF-e whose protocol the authority's situation query confirms is read; two NF-e, a broken
// signature, a wrapped one, a certificate not the issuer's or of an authority nobody trusts,
// another note's protocol, a made-up protocol, an authority that cannot be reached and another
// environment are refused, and a document without a protocol carries none (the link refuses
// it).
#include "invoicing/telas/ui/vinculo_xml_nfsaida.h"

#include <gtest/gtest.h>

#include "dfe/nfe/core/testing/notas_exemplo.h"
#include "dfe/nfe/core/testing/servico_fake.h"
#include "invoicing/emission/core/testing/autoridade_nfe_fake.h"
#include "platform/base/date_time.h"
#include "platform/db/errors.h"
#include "platform/db/write_transaction.h"

namespace invoicing {
namespace {

class VinculoXMLTest : public dfe::nfe::testing::ServicoNFeFake {
protected:
    void SetUp() override {
        Preparar(QStringLiteral("[NFe_SP_H]\nNfeAutorizacao_4.00=%1/aut\n"));
        nfe_.Configuracoes().WebServices().Params = autoridade_.Rotas().split('\n');
    }
    teste::AutoridadeNFeFake autoridade_;

    struct Assinada {
        QString nfe, chave, digest, protocolo;
    };
    // The example NF-e with this number, signed; with `autorizar` sent to the fake authority,
    // whose protocol number it then carries.
    Assinada Assinar(int numero, bool autorizar = false) {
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
        if (autorizar) {
            nfe_.Enviar(1, false, true);
            a.protocolo = nfe_.NotasFiscais().Items(0).NFe().procNFe.nProt.trimmed();
            EXPECT_FALSE(a.protocolo.isEmpty());
        }
        return a;
    }
    // The signed note re-signed, as it stands, with another certificate than the
    // installation's (the component's own signing would refuse a certificate of another CNPJ).
    Assinada AssinarCom(const dfe::testing::CertificadoGerado& c, int numero) {
        Assinada a = Assinar(numero);
        QString semAssinatura = a.nfe;
        semAssinatura.truncate(semAssinatura.indexOf(QStringLiteral("<Signature")));
        semAssinatura += QStringLiteral("</NFe>");
        nfe_.SSL().SetDadosPFX(c.pfx);
        nfe_.SSL().SetSenha("outra");
        a.nfe = nfe_.SSL().Assinar(semAssinatura, QStringLiteral("NFe"), QStringLiteral("infNFe"));
        nfe_.SSL().SetDadosPFX(dfe::nfe::testing::Pki().cliente.pfx);
        nfe_.SSL().SetSenha("senha123");
        a.nfe = a.nfe.mid(a.nfe.indexOf(QStringLiteral("<NFe")));
        const int d = a.nfe.indexOf(QStringLiteral("<DigestValue>")) + 13;
        a.digest = a.nfe.mid(d, a.nfe.indexOf(QStringLiteral("</DigestValue>")) - d);
        return a;
    }
    static QString Protocolo(const QString& chave, const QString& digest,
                             const QString& numero = QStringLiteral("135260000000001")) {
        return QStringLiteral(
                   "<protNFe versao=\"4.00\"><infProt><tpAmb>2</tpAmb><verAplic>SP_NFE_PL009_V4"
                   "</verAplic><chNFe>%1</chNFe><dhRecbto>2026-03-02T12:01:00-03:00</dhRecbto>"
                   "<nProt>%3</nProt><digVal>%2</digVal><cStat>100</cStat><xMotivo>"
                   "Autorizado o uso da NF-e</xMotivo></infProt></protNFe>")
            .arg(chave, digest, numero);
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
    const Assinada a = Assinar(10, true);
    const Assinada b = Assinar(11, true);
    const QByteArray proc = Proc(a.nfe, Protocolo(a.chave, a.digest, a.protocolo));
    const TAutorizacaoXMLNFSaida x = LerAutorizacaoArquivoNFe(nfe_, proc);
    EXPECT_EQ(x.Numero, 10);
    EXPECT_EQ(x.Serie, 1);
    EXPECT_EQ(x.Chave, a.chave);
    EXPECT_EQ(x.Protocolo, a.protocolo);
    EXPECT_EQ(x.Status, 100);
    EXPECT_TRUE(x.RecebidoEm.isValid());
    EXPECT_FALSE(x.CNPJEmitente.isEmpty());

    const QString umaSo = QString::fromUtf8("Selecione um arquivo XML com uma única NF-e.");
    EXPECT_EQ(Recusa("<html/>"), umaSo);
    EXPECT_EQ(Recusa(proc + Proc(b.nfe, Protocolo(b.chave, b.digest, b.protocolo))), umaSo);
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
    EXPECT_EQ(Recusa(Proc(a.nfe, Protocolo(b.chave, b.digest, b.protocolo))), outro);
    EXPECT_EQ(Recusa(Proc(a.nfe, Protocolo(a.chave, b.digest, a.protocolo))), outro);
    // No protocol: nothing to link (the link itself refuses a file without authorisation).
    EXPECT_TRUE(LerAutorizacaoArquivoNFe(nfe_, Proc(a.nfe, QString())).Protocolo.isEmpty());
    // A protocol of the right key and digest that the authority never gave.
    const QString naoConfirmado = QString::fromUtf8(
        "A autoridade fiscal não confirmou o protocolo do arquivo XML (chave, protocolo ou "
        "resumo diferentes dos que ela registrou); a nota não foi alterada. Resposta: 100 - ");
    EXPECT_TRUE(Recusa(Proc(a.nfe, Protocolo(a.chave, a.digest, QStringLiteral("135269999999999"))))
                    .startsWith(naoConfirmado));
    // A note the authority never received, with a protocol written by hand.
    const Assinada c = Assinar(12);
    EXPECT_TRUE(
        Recusa(Proc(c.nfe, Protocolo(c.chave, c.digest, QStringLiteral("135269999999999"))))
            .startsWith(QString::fromUtf8("A autoridade fiscal não confirmou o protocolo")));
    // The authority out of reach: nothing confirmed, nothing read.
    dfe::nfe::TFxNFe semAutoridade;
    teste::ConfigurarNFeAutoridade(
        semAutoridade,
        QStringLiteral("[NFe_SP_H]\nNfeConsultaProtocolo_4.00=https://127.0.0.1:1/cons\n"),
        dfe::nfe::testing::Pki().cliente.pfx, dfe::nfe::testing::Pki().servidor.CaFile(),
        dir_.path());
    QString foraDoAr;
    try {
        LerAutorizacaoArquivoNFe(semAutoridade, proc);
    } catch (const std::exception& e) {
        foraDoAr = platform::db::ErrorText(e);
    }
    EXPECT_TRUE(foraDoAr.startsWith(QString::fromUtf8(
        "A autoridade fiscal não pôde confirmar o arquivo XML; a nota não foi alterada. ")))
        << foraDoAr.toStdString();

    // Signed with a certificate of another company, or of the issuer's CNPJ by an authority
    // nobody trusts, with a protocol copied from the signature: refused at the signature.
    dfe::testing::PedidoCertificado outraEmpresa;
    outraEmpresa.commonName = "OUTRA EMPRESA LTDA:99888777000100";
    outraEmpresa.inicioDias = -3650;
    const Assinada alheia =
        AssinarCom(dfe::nfe::testing::Pki().clientes.Gerar(outraEmpresa, "outra"), 13);
    const QString assinaturaInvalida = QString::fromUtf8("A assinatura do arquivo XML é inválida.");
    const QString r1 = Recusa(Proc(
        alheia.nfe, Protocolo(alheia.chave, alheia.digest, QStringLiteral("135269999999999"))));
    EXPECT_TRUE(r1.startsWith(assinaturaInvalida)) << r1.toStdString();
    EXPECT_TRUE(r1.contains(QString::fromUtf8("não pertence ao emitente"))) << r1.toStdString();
    dfe::testing::FabricaCertificados desconhecida;
    dfe::testing::PedidoCertificado mesmoCNPJ;
    mesmoCNPJ.inicioDias = -3650;
    const Assinada forjada2 = AssinarCom(desconhecida.Gerar(mesmoCNPJ, "outra"), 14);
    const QString r2 = Recusa(Proc(forjada2.nfe, Protocolo(forjada2.chave, forjada2.digest,
                                                           QStringLiteral("135269999999999"))));
    EXPECT_TRUE(r2.startsWith(assinaturaInvalida)) << r2.toStdString();
    EXPECT_TRUE(r2.contains(QString::fromUtf8("não tem cadeia até uma autoridade confiável")))
        << r2.toStdString();

    // Another environment than the one configured.
    nfe_.Configuracoes().WebServices().Ambiente = dfe::TFxTipoAmbiente::taProducao;
    EXPECT_EQ(Recusa(proc),
              QString::fromUtf8("O arquivo XML é de outro ambiente que o configurado para a "
                                "emissão de NF-e."));
}

// A note the authority authorised and then cancelled: its situation answer (101) still carries
// the authorisation's own protocol, yet the file is not linked, and the refusal gives the
// authority's text.
TEST_F(VinculoXMLTest, ACancelledNoteIsNotLinked) {
    const Assinada a = Assinar(20, true);
    const QByteArray proc = Proc(a.nfe, Protocolo(a.chave, a.digest, a.protocolo));
    ASSERT_EQ(LerAutorizacaoArquivoNFe(nfe_, proc).Protocolo, a.protocolo);

    auto& eventos = nfe_.EventoNFe();
    eventos.Evento.Clear();
    auto& ev = eventos.Evento.New().InfEvento;
    ev.chNFe = a.chave;
    ev.CNPJ = a.chave.mid(6, 14);
    ev.dhEvento = platform::base::DateTimeToTDateTime(QDateTime::currentDateTime().addSecs(-60));
    ev.tpEvento = dfe::TFxTipoEvento::teCancelamento;
    ev.detEvento.nProt = a.protocolo;
    ev.detEvento.xJust = QStringLiteral("CANCELAMENTO POR ERRO DE DIGITACAO");
    ASSERT_TRUE(nfe_.EnviarEvento(1));
    ASSERT_EQ(autoridade_.Situacao(a.chave.toStdString()), 101);

    const QString recusa = Recusa(proc);
    EXPECT_TRUE(recusa.startsWith(
        QString::fromUtf8("A autoridade fiscal informa que a NF-e do arquivo XML não está "
                          "autorizada; a nota não foi alterada. Resposta: 101 - ")))
        << recusa.toStdString();
}

}  // namespace
}  // namespace invoicing
