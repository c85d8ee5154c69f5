// The trust store of documents from outside: the shipped ICP-Brasil bundle is taken file by
// file against its fingerprints (an edited copy adds nothing), and a signing certificate is
// accepted only when it is the issuer's (CNPJ root or CPF), valid at the document's time and
// chained to a trusted authority; each refusal names its check.
#include "dfe/security/core/confianca_certificados.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <openssl/pem.h>
#include <openssl/x509.h>

#include "bo_caminhos.h"
#include "dfe/security/core/testing/certificados_teste.h"

namespace dfe {
namespace {

// Turns the PEM text returned by the factory into the DER bytes that Verificar takes. Given a null
// pointer, i2d_X509 allocates the buffer itself and returns its length, so the bytes are copied
// into out before OPENSSL_free releases them.
QByteArray Der(const QByteArray& pem) {
    BIO* bio = BIO_new_mem_buf(pem.constData(), static_cast<int>(pem.size()));
    X509* c = PEM_read_bio_X509(bio, nullptr, nullptr, nullptr);
    BIO_free(bio);
    unsigned char* der = nullptr;
    const int len = i2d_X509(c, &der);
    QByteArray out(reinterpret_cast<const char*>(der), len);
    OPENSSL_free(der);
    X509_free(c);
    return out;
}

// The function-local static is created at the first call and shared by both tests, so certificates
// generated at different points chain to the same CA file and folder.
testing::FabricaCertificados& Pki() {
    static testing::FabricaCertificados f;
    return f;
}

TEST(ConfiancaCertificados, TheShippedBundleIsTakenOnlyFileByFileAgainstItsFingerprints) {
    TConfiancaCertificados t;
    t.SetPastaICPBrasil(bo_caminhos::DFE_ICP_BRASIL_DIR());
    // Every listed file is taken.
    EXPECT_TRUE(t.Recusados().isEmpty()) << t.Recusados().join('\n').toStdString();
    QFile lista(bo_caminhos::DFE_ICP_BRASIL_DIR() + QStringLiteral("/certificados.csv"));
    ASSERT_TRUE(lista.open(QIODevice::ReadOnly));
    // The expected count comes from the list itself, less its header line. trimmed drops a final
    // line break, which would otherwise count as one more entry: a header and two entries split
    // into 3 parts and give 2.
    const int listados = static_cast<int>(lista.readAll().trimmed().split('\n').size()) - 1;
    EXPECT_EQ(t.Quantidade(), listados);

    // A copy where one authority's file holds another certificate, one file is missing and
    // one is added beside the list: only the untouched listed files count.
    QTemporaryDir dir;
    // QFile::copy does not create folders, so certs has to exist before the loop fills it.
    ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("certs"))));
    const QDir origem(bo_caminhos::DFE_ICP_BRASIL_DIR());
    const QStringList arquivos =
        QDir(origem.filePath(QStringLiteral("certs"))).entryList(QDir::Files, QDir::Name);
    for (const QString& f : arquivos)
        ASSERT_TRUE(QFile::copy(origem.filePath(QStringLiteral("certs/") + f),
                                dir.filePath(QStringLiteral("certs/") + f)));
    ASSERT_TRUE(QFile::copy(origem.filePath(QStringLiteral("certificados.csv")),
                            dir.filePath(QStringLiteral("certificados.csv"))));
    const QString alterado = dir.filePath(QStringLiteral("certs/ICP-Brasilv5.crt"));
    QFile::remove(alterado);
    QFile ca(Pki().CaFile());
    ASSERT_TRUE(ca.open(QIODevice::ReadOnly));
    // The replacement is a well-formed certificate, so the refusal has to come from the
    // fingerprint and not from a parsing error.
    testing::FabricaCertificados::Gravar(alterado, ca.readAll());
    QFile::remove(dir.filePath(QStringLiteral("certs/ICP-Brasilv6.crt")));
    QFile::copy(Pki().CaFile(), dir.filePath(QStringLiteral("certs/extra.crt")));
    TConfiancaCertificados copia;
    copia.SetPastaICPBrasil(dir.path());
    // v5 fails its fingerprint and v6 is gone, which takes two from the listed count, while
    // extra.crt is not in the list and adds nothing. With 10 entries listed, 8 would remain.
    EXPECT_EQ(copia.Quantidade(), listados - 2);
    const QString r = copia.Recusados().join('\n');
    EXPECT_TRUE(r.contains(QStringLiteral("ICP-Brasilv5.crt: SHA-256 difere do da lista")))
        << r.toStdString();
    EXPECT_TRUE(r.contains(QStringLiteral("ICP-Brasilv6.crt: arquivo ausente"))) << r.toStdString();
    // The test authority written over v5 does not make its leaves trusted.
    const QByteArray folha = Der(Pki().Gerar({}, "x").pem);
    QString motivo;
    // The null QDateTime asks for a check at the present time. Matching the chain message below
    // shows that the missing authority caused the refusal, not the holder or the validity.
    EXPECT_FALSE(copia.Verificar(folha, QStringLiteral("11222333000181"), QDateTime(), motivo));
    EXPECT_TRUE(motivo.contains(QStringLiteral("não tem cadeia"))) << motivo.toStdString();

    // A folder without the list takes nothing from it.
    QFile::remove(dir.filePath(QStringLiteral("certificados.csv")));
    // A new object, so that nothing read earlier through copia can count here.
    TConfiancaCertificados semLista;
    semLista.SetPastaICPBrasil(dir.path());
    EXPECT_EQ(semLista.Quantidade(), 0);
    EXPECT_TRUE(semLista.Recusados().join('\n').contains(QStringLiteral("lista ausente")));
}

TEST(ConfiancaCertificados, TheSigningCertificateMustBeTheIssuersValidAndChained) {
    // An authority whose folder is not given to t, so its certificates fail there on the chain
    // alone.
    testing::FabricaCertificados outraAC;
    // Taken once, so that the hour offsets of all cases count from the same moment.
    const QDateTime agora = QDateTime::currentDateTime();
    struct Caso {
        const char* nome;
        testing::PedidoCertificado pedido;
        bool daOutraAC;
        const char* emissor;
        int horasDocumento;  // the document's time, in hours from now
        const char* motivo;  // empty: accepted
    };
    // The defaults give a certificate valid from yesterday for about a year, with no holder
    // document outside the common name, so a case spells out only what it varies. Starting a day
    // back keeps a document of an hour ago inside the period.
    const auto pedido = [](const char* cn, long inicio = -1, long fim = 365, const char* cnpj = "",
                           const char* cpf = "") {
        testing::PedidoCertificado p;
        p.commonName = cn;
        p.inicioDias = inicio;
        p.fimDias = fim;
        p.outroNomeCNPJ = cnpj;
        p.outroNomeCPF = cpf;
        return p;
    };
    // Each refused case breaks one check and satisfies the others, so the expected text identifies
    // that check. With fimDias 0 the period runs from about 24 hours ago to now: a document at -1
    // hour falls inside it and one at +1 hour outside. In the CPF case the other-name holds 8
    // digits before 12345678909, so the CPF has to be cut out of the field. In the branch case
    // both sides share the root 11222333.
    const Caso casos[] = {
        {"the issuer's own", pedido("EMPRESA TESTE LTDA:11222333000181"), false, "11222333000181",
         0, ""},
        {"a branch of the same company (root compared)",
         pedido("EMPRESA TESTE LTDA:11222333000181"), false, "11.222.333/0002-62", 0, ""},
        {"another company", pedido("EMPRESA TESTE LTDA:11222333000181"), false, "99888777000166", 0,
         "não pertence ao emitente: o titular do certificado é 11222333000181"},
        {"the holder's CNPJ in the other-name only",
         pedido("EMPRESA TESTE LTDA", -1, 365, "11222333000181"), false, "11222333000181", 0, ""},
        {"a person's certificate for a CPF issuer",
         pedido("FULANO DE TAL", -1, 365, "", "0101199012345678909"), false, "12345678909", 0, ""},
        {"no holder document", pedido("SEM DOCUMENTO"), false, "11222333000181", 0,
         "sem o CNPJ ou CPF do titular"},
        {"expired before the document", pedido("EMPRESA TESTE LTDA:11222333000181", -400, -10),
         false, "11222333000181", 0, "fora da validade na data do documento"},
        {"expired now but valid when the document was signed an hour ago",
         pedido("EMPRESA TESTE LTDA:11222333000181", -1, 0), false, "11222333000181", -1, ""},
        {"the same, for a document of an hour later",
         pedido("EMPRESA TESTE LTDA:11222333000181", -1, 0), false, "11222333000181", 1,
         "fora da validade na data do documento"},
        {"not yet valid at the document", pedido("EMPRESA TESTE LTDA:11222333000181", 10, 400),
         false, "11222333000181", 0, "fora da validade"},
        {"issued by an authority nobody trusts", pedido("EMPRESA TESTE LTDA:11222333000181"), true,
         "11222333000181", 0, "não tem cadeia até uma autoridade confiável: "},
    };
    TConfiancaCertificados t;
    t.SetPastaICPBrasil(bo_caminhos::DFE_ICP_BRASIL_DIR());
    t.SetPastaAdicional(Pki().Pasta());
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        testing::FabricaCertificados& ac = c.daOutraAC ? outraAC : Pki();
        const QByteArray der = Der(ac.Gerar(c.pedido, "x").pem);
        QString motivo;
        const bool ok = t.Verificar(der, QString::fromUtf8(c.emissor),
                                    agora.addSecs(3600 * c.horasDocumento), motivo);
        if (*c.motivo == '\0') {
            EXPECT_TRUE(ok) << motivo.toStdString();
        } else {
            EXPECT_FALSE(ok);
            EXPECT_TRUE(motivo.contains(QString::fromUtf8(c.motivo))) << motivo.toStdString();
            // No two moments of the message read alike: a day shown twice carries its times.
            QStringList dias;
            // The lookahead passes over a date followed by a space and a digit, that is, one shown
            // with its time, so only bare days are collected.
            auto it = QRegularExpression(QStringLiteral("\\d\\d/\\d\\d/\\d{4}(?! \\d)"))
                          .globalMatch(motivo);
            while (it.hasNext())
                dias << it.next().captured(0);
            // The set drops repeats, so the sizes differ when a bare day appears twice: two equal
            // days give 2 against 1.
            EXPECT_EQ(dias.size(), QSet<QString>(dias.begin(), dias.end()).size())
                << motivo.toStdString();
        }
    }
    // Without the user's folder the test authority is unknown: only ICP-Brasil counts.
    TConfiancaCertificados soICP;
    soICP.SetPastaICPBrasil(bo_caminhos::DFE_ICP_BRASIL_DIR());
    QString motivo;
    EXPECT_FALSE(soICP.Verificar(Der(Pki().Gerar({}, "x").pem), QStringLiteral("11222333000181"),
                                 agora, motivo));
    EXPECT_TRUE(motivo.contains(QStringLiteral("não é conhecida"))) << motivo.toStdString();
    // The refusal names the folders the authorities come from and what belongs in them.
    EXPECT_TRUE(
        motivo.contains(QStringLiteral("São confiáveis as autoridades da ICP-Brasil, na "
                                       "pasta \"%1\" ao lado do programa, e os "
                                       "certificados de autoridade (arquivos .pem, .crt ou "
                                       ".cer) postos na pasta de confiança (nenhuma "
                                       "configurada: config.ini, seção [WEBSERVICE], chave "
                                       "PastaConfianca).")
                            .arg(QDir::toNativeSeparators(bo_caminhos::DFE_ICP_BRASIL_DIR()))))
        << motivo.toStdString();
    // The folder changes on an object that has already run checks, so this also covers reading the
    // folders again. Its authority did not issue the certificate, so the refusal stays while the
    // text now names the folder.
    soICP.SetPastaAdicional(outraAC.Pasta());
    EXPECT_FALSE(soICP.Verificar(Der(Pki().Gerar({}, "x").pem), QStringLiteral("11222333000181"),
                                 agora, motivo));
    EXPECT_TRUE(motivo.endsWith(QStringLiteral("na pasta de confiança \"%1\".")
                                    .arg(QDir::toNativeSeparators(outraAC.Pasta()))))
        << motivo.toStdString();
    // Bytes that are no certificate get their own exact message, with no holder, period or chain
    // in it.
    EXPECT_FALSE(soICP.Verificar("lixo", QStringLiteral("11222333000181"), agora, motivo));
    EXPECT_EQ(motivo, QStringLiteral("Certificado da assinatura inválido"));
}

}  // namespace
}  // namespace dfe
