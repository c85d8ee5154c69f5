/*
 * Builds a small folder tree under a QTemporaryDir, compresses it with CompactarPasta, then
 * reopens the archive through TZipLeitura and inspects its entries with libzip. The entry count,
 * names, method and sizes are all checked. A second call on the same destination must raise
 * EExportadorXML and leave the archive in place.
 */
#include "tools/xmlexport/export/core/compactacao.h"

#include "platform/os/zip_leitura.h"
#include "tools/xmlexport/base/core/erro_exportador.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

using namespace tools::xmlexport;

// The ASSERT ends only this helper, not the calling test. The QFile closes when it goes out of
// scope, so the bytes are on file before CompactarPasta reads them.
void Gravar(const QString& caminho, const QByteArray& dados) {
    QDir().mkpath(QFileInfo(caminho).absolutePath());
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(dados);
}

TEST(CompactarPasta, EntradasRelativasComOConteudoEDestinoExistenteRecusado) {
    QTemporaryDir dir;
    const QString pasta = dir.filePath(QStringLiteral("MRL_DIR_x"));
    Gravar(pasta + QStringLiteral("/NFS/a-procNFe.xml"), "<a/>");
    Gravar(pasta + QStringLiteral("/NFCE_CANCELADAS/#CANCELADA#_b.xml"), QByteArray(70000, 'x'));
    QDir().mkpath(pasta + QStringLiteral("/NFEntrada"));  // empty: no entry
    const QString zip = dir.filePath(QStringLiteral("MRL_x.zip"));
    CompactarPasta(pasta, zip);

    platform::os::TZipLeitura leitura;
    QString erro;
    ASSERT_TRUE(leitura.Abrir(zip, erro)) << erro.toStdString();
    ASSERT_EQ(zip_get_num_entries(leitura.Zip(), 0), 2);
    QStringList nomes;
    for (zip_uint64_t i = 0; i < 2; ++i) {
        zip_stat_t st;
        ASSERT_EQ(zip_stat_index(leitura.Zip(), i, 0, &st), 0);
        nomes << QString::fromUtf8(st.name);
        EXPECT_EQ(st.comp_method, ZIP_CM_DEFLATE);
        // Entries are expected in name order: "NFCE_..." sorts before "NFS/..." ('C' before 'S'),
        // so index 0 is the 70000-byte file and index 1 the 4 bytes of "<a/>".
        EXPECT_EQ(st.size, i == 0 ? 70000u : 4u);
    }
    EXPECT_EQ(nomes, (QStringList{QStringLiteral("NFCE_CANCELADAS/#CANCELADA#_b.xml"),
                                  QStringLiteral("NFS/a-procNFe.xml")}));

    // An archive already at the destination is never overwritten.
    try {
        CompactarPasta(pasta, zip);
        ADD_FAILURE();
    } catch (const EExportadorXML& e) {
        EXPECT_TRUE(e.Mensagem().startsWith(QStringLiteral("Falha ao compactar ") + zip))
            << e.Mensagem().toStdString();
    }
    EXPECT_TRUE(QFile::exists(zip));
}

}  // namespace
