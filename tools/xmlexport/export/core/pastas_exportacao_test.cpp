/*
 * Runs TPastasExportacao on a real file system, inside a temporary folder that each test gets for
 * itself. The tests cover the computed paths, the preparation of a new and of a used tree, the
 * cases where preparation must stop, and the clean-up. Besides the errors, they check what remains
 * on disk: files outside the tree must survive, and after Limpar the temporary folder must be
 * empty.
 */
#include "tools/xmlexport/export/core/pastas_exportacao.h"

#include "tools/xmlexport/base/core/erro_exportador.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>

namespace {

using namespace tools::xmlexport;

// A fixed GUID lets the expected paths be written out literally.
const QUuid kGuid(QStringLiteral("{0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0}"));

QString Erro(const std::function<void()>& f) {
    try {
        f();
    } catch (const EExportadorXML& e) {
        return e.Mensagem();
    }
    return QStringLiteral("(sem erro)");
}

// The content is irrelevant; the tests look only at whether the file exists.
void Escrever(const QString& caminho) {
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("x");
}

class PastasExportacao : public ::testing::Test {
protected:
    QTemporaryDir tmp;
    // The trailing "/" is needed because TPastasExportacao appends its names directly to this
    // text.
    QString Temporaria() const { return tmp.path() + QLatin1Char('/'); }
};

TEST_F(PastasExportacao, CaminhosDaExecucaoPeloGuid) {
    const TPastasExportacao p(Temporaria(), kGuid);
    const QString raiz =
        Temporaria() + QStringLiteral("MRL_DIR_{0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0}");
    EXPECT_EQ(p.Raiz(), raiz);
    EXPECT_EQ(
        p.SubPastas(),
        QStringList({raiz + QStringLiteral("/NFS"), raiz + QStringLiteral("/NFCE"),
                     raiz + QStringLiteral("/NFCE_CANCELADAS"), raiz + QStringLiteral("/NFEntrada"),
                     raiz + QStringLiteral("/NFCE_INUTILIZACOES"),
                     raiz + QStringLiteral("/NFE_CANCELADAS")}));
    EXPECT_EQ(p.NFCeDenegadas(), raiz + QStringLiteral("/NFCE_DENEGADAS"));
    EXPECT_EQ(p.ZipTemporario(),
              Temporaria() + QStringLiteral("MRL_{0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0}.zip"));
}

TEST_F(PastasExportacao, PrepararCriaARaizSoParaODonoEEsvaziaAsSubPastas) {
    const TPastasExportacao p(Temporaria(), kGuid);
    p.Preparar();
    // Qt reports owner bits (0x7000) apart from those of the current user (0x0700). The mask drops
    // the owner bits, so the comparison covers user, group and others: 0x0700 is expected, with
    // nothing for the last two.
    EXPECT_EQ(QFileInfo(p.Raiz()).permissions() & 0x0777,
              QFile::ReadUser | QFile::WriteUser | QFile::ExeUser);
    for (const QString& pasta : p.SubPastas()) {
        EXPECT_TRUE(QFileInfo(pasta).isDir()) << pasta.toStdString();
    }
    // Preparar leaves the denied folder to be created on demand.
    EXPECT_FALSE(QFileInfo::exists(p.NFCeDenegadas()));

    // A second preparation on the same tree leaves the sub-folders empty; the root opened
    // to others is closed again.
    Escrever(p.NFS() + QStringLiteral("/antigo-procNFe.xml"));
    Escrever(p.NFCeCanceladas() + QStringLiteral("/antigo-evento-1.xml"));
    // Sets the equivalent of 0705, which Preparar has to bring back to 0700 on a root that already
    // exists.
    QFile::setPermissions(p.Raiz(), QFile::ReadUser | QFile::WriteUser | QFile::ExeUser |
                                        QFile::ReadOther | QFile::ExeOther);
    p.Preparar();
    for (const QString& pasta : p.SubPastas()) {
        EXPECT_TRUE(QDir(pasta).isEmpty()) << pasta.toStdString();
    }
    EXPECT_EQ(QFileInfo(p.Raiz()).permissions() & 0x0777,
              QFile::ReadUser | QFile::WriteUser | QFile::ExeUser);
}

TEST_F(PastasExportacao, PrepararParaSemTocarForaDaArvore) {
    // A folder inside a sub-folder is not deleted: the run stops.
    {
        const TPastasExportacao p(Temporaria(), kGuid);
        p.Preparar();
        // The first Preparar built the tree; the nested folder makes the second one fail while it
        // empties NFCE.
        ASSERT_TRUE(QDir().mkpath(p.NFCe() + QStringLiteral("/dentro")));
        EXPECT_EQ(Erro([&] { p.Preparar(); }),
                  QStringLiteral("Erro ao apagar: ") + p.NFCe() + QStringLiteral("/dentro"));
        EXPECT_TRUE(QFileInfo(p.NFCe() + QStringLiteral("/dentro")).isDir());
    }
    // A root that is a link to another folder: nothing there is deleted.
    QTemporaryDir alvo;
    // The target holds an NFS folder on purpose: if the link were followed, the root's "/NFS"
    // would lead to this file and it would be deleted.
    ASSERT_TRUE(QDir().mkpath(alvo.path() + QStringLiteral("/NFS")));
    Escrever(alvo.path() + QStringLiteral("/NFS/alheio.xml"));
    const QUuid outro = QUuid::createUuid();
    const TPastasExportacao p(Temporaria(), outro);
    // The link is created at the path of the run's root and points to the other folder.
    ASSERT_TRUE(QFile::link(alvo.path(), p.Raiz()));
    // Only the start is compared, because the system's error text that follows depends on the
    // platform and its language.
    EXPECT_TRUE(
        Erro([&] { p.Preparar(); }).startsWith(QStringLiteral("Erro ao criar pasta: ") + p.Raiz()));
    EXPECT_TRUE(QFileInfo::exists(alvo.path() + QStringLiteral("/NFS/alheio.xml")));
}

TEST_F(PastasExportacao, LimparRemoveArvoreDenegadasEZip) {
    const TPastasExportacao p(Temporaria(), kGuid);
    p.Preparar();
    // Created by hand, since Preparar does not make it; Limpar must still find and remove it.
    ASSERT_TRUE(QDir().mkpath(p.NFCeDenegadas()));
    Escrever(p.NFCeDenegadas() + QStringLiteral("/x-procNFCe.xml"));
    Escrever(p.NFEntrada() + QStringLiteral("/y-procNFe.xml"));
    Escrever(p.ZipTemporario());
    p.Limpar();
    EXPECT_FALSE(QFileInfo::exists(p.Raiz()));
    EXPECT_FALSE(QFileInfo::exists(p.ZipTemporario()));
    // Nothing else may be left beside the root and the ZIP either.
    EXPECT_TRUE(QDir(tmp.path()).isEmpty());

    // Without a temporary ZIP (a run that never compressed) the clean-up still succeeds.
    p.Preparar();
    p.Limpar();
    EXPECT_TRUE(QDir(tmp.path()).isEmpty());
}

}  // namespace
